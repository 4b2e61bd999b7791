#pragma once

namespace vc {

// Asks the system to wake the calling thread as close to its deadlines as it allows: the
// keyer sleeps to each edge of the Morse and should not be held back by ordinary work.
// Raises the thread's priority where the operator's rights permit and sharpens the timers;
// each step that is refused is skipped, leaving the thread as it was.
void prepareTimingThread();

// Windows wakes sleeping threads on a 15.6 ms tick unless a program asks for 1 ms; this asks
// for as long as it lives. Elsewhere it does nothing.
class FineTimerResolution {
 public:
  FineTimerResolution();
  ~FineTimerResolution();
  FineTimerResolution(const FineTimerResolution&) = delete;
  FineTimerResolution& operator=(const FineTimerResolution&) = delete;
};

}  // namespace vc
