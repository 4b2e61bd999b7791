// The keyer thread's priority and sleeps on Windows (see timing_thread.h).
#include <windows.h>
#include <timeapi.h>

#include "morse/timing_thread.h"

#if defined(_MSC_VER)
#pragma comment(lib, "winmm.lib")
#endif

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace vc {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

TimingPriority prepareTimingThread(RealTimeRequest) {
  // Time-critical is the highest priority of the normal class, open to every user; the
  // real-time class is all or nothing for the whole process, so it is not asked for.
  if (SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL))
    return {TimingPriority::Kind::Raised, "time-critical thread"};
  return {};
}

// A high-resolution waitable timer (Windows 10 1803 and later) wakes within about half a
// millisecond; an ordinary one on the 1 ms tick FineTimerResolution asks for, within two. The
// timer is set that far short of the edge, and the thread spins the rest of the way.
struct EdgeSleeper::State {
  HANDLE timer = nullptr;
  HANDLE woken = nullptr;  // resets itself when a wait sees it
  Clock::duration spin{};
};

EdgeSleeper::EdgeSleeper() : state_(std::make_unique<State>()) {
  state_->timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  state_->spin = std::chrono::microseconds(700);
  if (state_->timer == nullptr) {
    state_->timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    state_->spin = std::chrono::milliseconds(2);
  }
  state_->woken = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

EdgeSleeper::~EdgeSleeper() {
  if (state_->timer != nullptr) CloseHandle(state_->timer);
  if (state_->woken != nullptr) CloseHandle(state_->woken);
}

void EdgeSleeper::sleepUntil(Clock::time_point deadline, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  const Clock::time_point timerEnd = deadline - state_->spin;
  Clock::time_point now = Clock::now();
  bool woken = false;
  if (timerEnd > now && state_->timer != nullptr) {
    LARGE_INTEGER due{};  // negative: relative, in units of 100 ns
    due.QuadPart = -std::chrono::duration_cast<std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>>(timerEnd - now).count();
    if (SetWaitableTimer(state_->timer, &due, 0, nullptr, nullptr, FALSE)) {
      HANDLE either[] = {state_->woken, state_->timer};
      woken = WaitForMultipleObjects(2, either, FALSE, INFINITE) == WAIT_OBJECT_0;
    }
  } else {
    woken = WaitForSingleObject(state_->woken, 0) == WAIT_OBJECT_0;
  }
  // The last stretch: a time-critical thread spinning for under a millisecond or two.
  while (!woken && Clock::now() < deadline) YieldProcessor();
  lock.lock();
}

void EdgeSleeper::wake() { SetEvent(state_->woken); }

FineTimerResolution::FineTimerResolution() { timeBeginPeriod(1); }

FineTimerResolution::~FineTimerResolution() { timeEndPeriod(1); }

}  // namespace vc
