#pragma once

#include <chrono>

namespace vc {

// The line that keys the transmitter: down is transmitting, up is silent.
//
// The keyer calls it from its own thread, one call at a time, as soon after `due` (the moment
// the change belongs to) as the system wakes it; a line that acts at once ignores `due`. An
// implementation must accept the calls whether or not its device is open.
class KeyLine {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~KeyLine() = default;
  virtual void keyDown(Clock::time_point due) = 0;
  virtual void keyUp(Clock::time_point due) = 0;
  // Called just before the change of a late edge: the keying from that edge on has moved
  // later by `delay`, so `due` is that much after the edge's first deadline. For a line that
  // reports on the keying; the others ignore it.
  virtual void movedLater(Clock::duration delay) { (void)delay; }
};

}  // namespace vc
