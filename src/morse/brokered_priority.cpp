#include "morse/brokered_priority.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#endif

namespace vc {

#if defined(__linux__)
namespace {

// RealtimeKit grants real-time only to a process whose RLIMIT_RTTIME is set (at most its
// limit): a real-time thread that runs that long without sleeping is then stopped by the
// kernel. The keyer sleeps between edges and never comes near it. The limit can only go down.
bool limitRealTimeRun(std::int64_t microsecondsMax) {
  rlimit limit{};
  if (microsecondsMax <= 0 || getrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
  const auto most = static_cast<rlim_t>(microsecondsMax);
  limit.rlim_cur = std::min(limit.rlim_cur, most);
  limit.rlim_max = std::min(limit.rlim_max, most);
  return setrlimit(RLIMIT_RTTIME, &limit) == 0;
}

// What the thread has now, in the system's terms, as the broker may give another policy or
// priority than asked.
std::string realTimeDetail() {
  int policy = SCHED_OTHER;
  sched_param parameters{};
  if (pthread_getschedparam(pthread_self(), &policy, &parameters) != 0) return {};
  policy &= ~SCHED_RESET_ON_FORK;
  if (policy != SCHED_RR && policy != SCHED_FIFO) return {};
  return std::string(policy == SCHED_RR ? "SCHED_RR " : "SCHED_FIFO ") +
         std::to_string(parameters.sched_priority);
}

std::string refusal(const PriorityBroker& broker, const std::string& words) {
  return broker.name() + ": " + words;
}

}  // namespace

TimingPriority raiseThroughBroker(PriorityBroker& broker, RealTimeRequest request, TimingPriority got) {
  if (got.kind == TimingPriority::Kind::RealTime) return got;
  const bool wantRealTime = request == RealTimeRequest::Ask;
  if (!wantRealTime && got.kind == TimingPriority::Kind::Raised) return got;

  PriorityBroker::Limits limits;
  if (const PriorityBroker::Reply reply = broker.readLimits(limits); !reply.granted) {
    got.refusal = refusal(broker, reply.refusal);
    return got;
  }
  const auto process = static_cast<std::uint64_t>(getpid());
  const auto thread = static_cast<std::uint64_t>(syscall(SYS_gettid));
  const std::string from = " from " + broker.name();

  if (wantRealTime) {
    const int priority = std::min(kTimingRealTimePriority, limits.maxRealTimePriority);
    if (!limitRealTimeRun(limits.realTimeMicrosecondsMax)) {
      got.refusal = refusal(broker, "RLIMIT_RTTIME could not be set");
    } else if (const auto reply = broker.makeRealTime(process, thread, priority); !reply.granted) {
      got.refusal = refusal(broker, reply.refusal);
    } else if (const std::string detail = realTimeDetail(); !detail.empty()) {
      return {TimingPriority::Kind::RealTime, detail + from};
    }
  }
  if (got.kind == TimingPriority::Kind::Raised) return got;

  const int niceLevel = std::max(kTimingNiceLevel, limits.minNiceLevel);
  if (const auto reply = broker.makeHighPriority(process, thread, niceLevel); !reply.granted) {
    if (got.refusal.empty()) got.refusal = refusal(broker, reply.refusal);
    return got;
  }
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
  if (now == -1 && errno != 0) return got;
  return {TimingPriority::Kind::Raised, "nice " + std::to_string(now) + from};
}

#else

TimingPriority raiseThroughBroker(PriorityBroker&, RealTimeRequest, TimingPriority got) { return got; }

#endif

}  // namespace vc
