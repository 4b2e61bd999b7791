#pragma once

#include <chrono>

namespace vc {

// The line that keys the transmitter: down is transmitting, up is silent.
//
// The keyer calls it from its own thread, one call at a time, as soon after `due` (the moment
// the change belongs to) as the system wakes it; a line that acts at once ignores `due`. An
// implementation must accept the calls whether or not its device is open. A change returns
// false only when the line could not be changed (its device has gone): the keyer then stops.
class KeyLine {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~KeyLine() = default;
  virtual bool keyDown(Clock::time_point due) = 0;
  virtual bool keyUp(Clock::time_point due) = 0;
  // Called right after a change that was made late (the thread woke late, or the change
  // itself took long): the keying after it has moved later by `delay`, counted from the `due`
  // of that change. For a line that reports on the keying; the others ignore it.
  virtual void movedLater(Clock::duration delay) { (void)delay; }
};

}  // namespace vc
