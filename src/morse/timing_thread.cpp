#include "morse/timing_thread.h"

#if defined(_WIN32)
#include <windows.h>
#include <timeapi.h>
#if defined(_MSC_VER)
#pragma comment(lib, "winmm.lib")
#endif
#elif defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#endif

namespace vc {

void prepareTimingThread() {
#if defined(_WIN32)
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
#elif defined(__linux__)
  // The default 50 us of timer slack would be added to every edge.
  prctl(PR_SET_TIMERSLACK, 1UL);
  // A low real-time priority: the thread sleeps nearly all the time and wakes for a few
  // microseconds per edge, so it can't starve anything. Refused without the right to it.
  sched_param parameters{};
  parameters.sched_priority = 10;
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters);
#endif
}

FineTimerResolution::FineTimerResolution() {
#if defined(_WIN32)
  timeBeginPeriod(1);
#endif
}

FineTimerResolution::~FineTimerResolution() {
#if defined(_WIN32)
  timeEndPeriod(1);
#endif
}

}  // namespace vc
