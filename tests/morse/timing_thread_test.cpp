// What the keyer thread asks of the system, and that what it reports is what it got.

#include "morse/timing_thread.h"

#include <gtest/gtest.h>

#include <thread>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Observed {
  vc::TimingPriority reported;
  // -1 is no scheduling policy, so a failed query cannot pass for a real one.
  int policy = -1;
  long timerSlack = -1;
  int nice = 0;
};

// Policy, timer slack and nice value belong to the calling thread, so they are set and read back
// inside one new thread, and the test runner's own thread keeps its priority. The join comes
// before the return because the thread writes to the local result.
Observed prepareOnANewThread(vc::RealTimeRequest request) {
  Observed observed;
  std::thread([&] {
    observed.reported = vc::prepareTimingThread(request);
    sched_param parameters{};
    pthread_getschedparam(pthread_self(), &observed.policy, &parameters);
    observed.timerSlack = prctl(PR_GET_TIMERSLACK);
    // Linux keeps a nice value for each thread, hence the thread id where a process id is usual.
    observed.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
  }).join();
  return observed;
}

TEST(TimingThread, ReportsThePriorityTheThreadReallyHasAndTheSmallestTimerSlack) {
  for (const auto request : {vc::RealTimeRequest::Ask, vc::RealTimeRequest::DoNotAsk}) {
    const Observed got = prepareOnANewThread(request);
    EXPECT_LE(got.timerSlack, 1);  // real-time threads have none at all
    const bool realTime = got.reported.kind == vc::TimingPriority::Kind::RealTime;
    // Whether a request is granted depends on the machine, so either outcome passes as long as the
    // report and the policy agree.
    EXPECT_EQ(got.policy == SCHED_FIFO, realTime) << got.reported.describe();
    if (!realTime) {
      EXPECT_EQ(got.reported.describe(), std::string(got.reported.kind == vc::TimingPriority::Kind::Raised
                                                         ? "raised priority (nice "
                                                         : "normal priority (nice ") +
                                             std::to_string(got.nice) + ")");
    }
  }
}

TEST(TimingThread, WithoutAskingForRealTimeTheThreadStaysAnOrdinaryOne) {
  const Observed got = prepareOnANewThread(vc::RealTimeRequest::DoNotAsk);
  EXPECT_NE(got.reported.kind, vc::TimingPriority::Kind::RealTime);
  // The nice value may still have been raised, which leaves the policy as it was.
  EXPECT_EQ(got.policy, SCHED_OTHER);
}

}  // namespace
#endif
