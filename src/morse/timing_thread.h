#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace vc {

// What the keyer thread got from the system: the operator can see it (the program says it
// at start and under the Morse hint box), since it decides how exactly elements are timed.
struct TimingPriority {
  enum class Kind {
    RealTime,  // scheduled before all ordinary work: edges within a fraction of a millisecond
    Raised,    // an ordinary thread at a better priority than the program's others
    Normal,    // an ordinary thread like any other
  };
  TimingPriority() = default;
  TimingPriority(Kind kind, std::string detail, std::string refusal = {})
      : kind(kind), detail(std::move(detail)), refusal(std::move(refusal)) {}

  Kind kind = Kind::Normal;
  std::string detail;  // the system's own terms: "SCHED_FIFO 10", "nice -5"
  // Why no better one was given, when something was asked and said no: "RealtimeKit: access
  // denied (Operation not permitted)". Empty when nothing refused.
  std::string refusal;

  // "real-time priority (SCHED_FIFO 10)", "raised priority (nice -5)", ...
  std::string describe() const;
};

enum class RealTimeRequest { Ask, DoNotAsk };

// The real-time priority the keyer thread asks for: a low one, since the thread sleeps nearly
// all the time and wakes for a few microseconds per edge, so it can't starve anything.
inline constexpr int kTimingRealTimePriority = 10;
// The nice value it asks a broker for where real-time is refused, as a limits.d grant gives.
inline constexpr int kTimingNiceLevel = -10;

// Asks the system to wake the calling thread as close to its deadlines as it allows: the
// keyer sleeps to each edge of the Morse and should not be held back by ordinary work.
// Real-time scheduling where the operator's rights permit (unless told not to ask);
// otherwise the best ordinary priority the rights allow. On Linux the thread's timer slack
// goes to its minimum either way. Each step that is refused leaves the thread as it was.
TimingPriority prepareTimingThread(RealTimeRequest request = RealTimeRequest::Ask);

// Sleeps the keyer thread to each edge of the Morse; another thread may cut a sleep short.
// Where the system's ordinary sleep is coarse (Windows), it sleeps on a high-resolution timer
// to just short of the edge and spins the rest of the way.
class EdgeSleeper {
 public:
  EdgeSleeper();
  ~EdgeSleeper();
  EdgeSleeper(const EdgeSleeper&) = delete;
  EdgeSleeper& operator=(const EdgeSleeper&) = delete;

  // Sleeps with `lock` released until `deadline` or a wake(); may return sooner, so the
  // caller looks at the clock and its own state again.
  void sleepUntil(std::chrono::steady_clock::time_point deadline, std::unique_lock<std::mutex>& lock);
  // Ends the sleep in progress. The waker changes what the sleeper checks under the lock
  // first, and the sleeper checks it before each sleep, so no wake falls between the two.
  void wake();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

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
