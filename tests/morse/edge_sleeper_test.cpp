// The keyer's sleeps to the edges of the Morse: one ends at its deadline, and the keyer
// closing ends one at once.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "morse/timing_thread.h"

namespace vc::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(EdgeSleeperTest, SleepsUntilTheDeadlineHasCome) {
  EdgeSleeper sleeper;
  std::mutex mutex;
  std::unique_lock lock(mutex);
  for (const milliseconds wait : {milliseconds(0), milliseconds(3), milliseconds(20)}) {
    const Clock::time_point deadline = Clock::now() + wait;
    int sleeps = 0;
    while (Clock::now() < deadline) {
      sleeper.sleepUntil(deadline, lock);
      ++sleeps;
    }
    EXPECT_TRUE(lock.owns_lock());
    EXPECT_LE(sleeps, 3) << wait.count() << " ms";  // an early return is rare, not the rule
  }
}

TEST(EdgeSleeperTest, AWakeEndsALongSleepAtOnce) {
  EdgeSleeper sleeper;
  std::mutex mutex;
  bool closing = false;
  const Clock::time_point start = Clock::now();
  std::thread keyer([&] {
    std::unique_lock lock(mutex);
    const Clock::time_point deadline = start + std::chrono::seconds(60);
    while (!closing && Clock::now() < deadline) sleeper.sleepUntil(deadline, lock);
  });
  std::this_thread::sleep_for(milliseconds(30));
  {
    std::lock_guard lock(mutex);
    closing = true;
  }
  sleeper.wake();
  keyer.join();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
}  // namespace vc::test
