#include "morse/timing_thread.h"

#include <condition_variable>

// Windows' part is timing_thread_win32.cpp.
#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#endif

namespace vc {

std::string TimingPriority::describe() const {
  const char* name = kind == Kind::RealTime ? "real-time priority"
                     : kind == Kind::Raised ? "raised priority"
                                            : "normal priority";
  return detail.empty() ? name : std::string(name) + " (" + detail + ")";
}

#if defined(__linux__)
namespace {

bool becomeRealTime(int priority) {
  sched_param parameters{};
  parameters.sched_priority = priority;
  return pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters) == 0;
}

// An ordinary user may use real-time priorities up to RLIMIT_RTPRIO (limits.conf "rtprio");
// a privileged one any.
bool tryRealTime(TimingPriority& got) {
  int priority = kTimingRealTimePriority;
  if (!becomeRealTime(priority)) {
    rlimit limit{};
    if (getrlimit(RLIMIT_RTPRIO, &limit) != 0 || limit.rlim_cur < 1) return false;
    priority = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, kTimingRealTimePriority));
    if (!becomeRealTime(priority)) return false;
  }
  got = {TimingPriority::Kind::RealTime, "SCHED_FIFO " + std::to_string(priority)};
  return true;
}

// Lowers the thread's nice value as far as RLIMIT_NICE (limits.conf "nice") lets an ordinary
// user: the lowest permitted value is 20 minus the limit. Linux keeps a nice value per thread.
TimingPriority bestOrdinaryPriority() {
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int current = getpriority(PRIO_PROCESS, thread);
  if (current == -1 && errno != 0) return {};
  rlimit limit{};
  if (getrlimit(RLIMIT_NICE, &limit) == 0) {
    const rlim_t ceiling = std::min<rlim_t>(limit.rlim_cur, 40);
    const int lowest = std::max(-20, 20 - static_cast<int>(ceiling));
    if (lowest < current && setpriority(PRIO_PROCESS, thread, lowest) == 0)
      return {TimingPriority::Kind::Raised, "nice " + std::to_string(lowest)};
  }
  return {TimingPriority::Kind::Normal, "nice " + std::to_string(current)};
}

}  // namespace
#endif

#if !defined(_WIN32)
TimingPriority prepareTimingThread(RealTimeRequest request) {
#if defined(__linux__)
  // The default 50 us of timer slack would be added to every edge.
  prctl(PR_SET_TIMERSLACK, 1UL);
  // Named so that it can be found among the program's threads (top -H, chrt -p).
  pthread_setname_np(pthread_self(), "vckeyer");
  TimingPriority got;
  if (request == RealTimeRequest::Ask && tryRealTime(got)) return got;
  return bestOrdinaryPriority();
#else
  (void)request;
  return {};
#endif
}

// The condition variable's timed wait sleeps to the nanosecond the system allows.
struct EdgeSleeper::State {
  std::condition_variable woken;
};

EdgeSleeper::EdgeSleeper() : state_(std::make_unique<State>()) {}

EdgeSleeper::~EdgeSleeper() = default;

void EdgeSleeper::sleepUntil(std::chrono::steady_clock::time_point deadline, std::unique_lock<std::mutex>& lock) {
  state_->woken.wait_until(lock, deadline);
}

void EdgeSleeper::wake() { state_->woken.notify_all(); }

FineTimerResolution::FineTimerResolution() = default;

FineTimerResolution::~FineTimerResolution() = default;
#endif

}  // namespace vc
