// What the keyer thread asks of Windows, and that what it reports is what it got.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "morse/timing_thread.h"

namespace vc::test {
namespace {

TEST(TimingThreadWindows, TheThreadIsTimeCriticalWhetherOrNotRealTimeIsAsked) {
  for (const auto request : {RealTimeRequest::Ask, RealTimeRequest::DoNotAsk}) {
    TimingPriority reported;
    int priority = THREAD_PRIORITY_ERROR_RETURN;
    std::thread([&] {
      reported = prepareTimingThread(request);
      priority = GetThreadPriority(GetCurrentThread());
    }).join();
    EXPECT_EQ(priority, THREAD_PRIORITY_TIME_CRITICAL);
    EXPECT_EQ(reported.describe(), "raised priority (time-critical thread)");
  }
}

}  // namespace
}  // namespace vc::test
