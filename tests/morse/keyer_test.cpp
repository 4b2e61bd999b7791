#include "morse/keyer.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "support/keying_measure.h"
#include "support/recording_key_line.h"

namespace {

using vc::test::SteadyClock;
using vc::test::expectSegments;
using std::chrono::milliseconds;

constexpr std::chrono::nanoseconds kUnit = milliseconds(10);
// A first character long enough (half a second) that the calls made while it plays surely
// come before its end, even on a busy machine.
constexpr std::chrono::nanoseconds kLongUnit = 10 * kUnit;

class KeyerTest : public ::testing::Test {
 protected:
  std::vector<double> keyed() {
    while (const auto pending = keyer.pendingStart()) std::this_thread::sleep_until(*pending);
    keyer.waitUntilIdle();
    const auto edges = line.edges();
    vc::test::expectNeverEarly(edges);
    return vc::test::segmentsInUnits(edges, keyer.busyUntil(), kUnit);
  }

  vc::test::RecordingKeyLine line;
  vc::Keyer keyer{line};
};

TEST_F(KeyerTest, PendingCharacterStartsExactlyWhenThePlayingOneEnds) {
  keyer.handOver("111000x", kLongUnit);  // T
  EXPECT_FALSE(keyer.handOver("1000x", kUnit));  // E, handed over while T plays
  const std::optional<SteadyClock::time_point> start = keyer.pendingStart();
  ASSERT_TRUE(start);
  EXPECT_EQ(*start, keyer.busyUntil());
  expectSegments(keyed(), {30, 40, 1, 4});
}

TEST_F(KeyerTest, WithdrawalWinsBeforeTheDeadlineOnly) {
  keyer.handOver("1000x", kLongUnit);
  keyer.handOver("111000x", kUnit);
  EXPECT_TRUE(keyer.withdraw());
  EXPECT_FALSE(keyer.pendingStart());

  keyer.handOver("111000x", kUnit);
  // On a busy machine a late edge of the E moves the T's start later; and mingw's sleeps may
  // end a little early. The clock decides: once it has reached the start, wherever that went,
  // the T is keyed.
  while (const std::optional<SteadyClock::time_point> start = keyer.pendingStart())
    std::this_thread::sleep_until(*start);
  EXPECT_FALSE(keyer.withdraw());
  expectSegments(keyed(), {10, 40, 3, 4});
}

TEST_F(KeyerTest, ReplacingAndRetimingThePendingCharacter) {
  keyer.handOver("1000x", kLongUnit);
  keyer.handOver("111000x", kUnit);
  EXPECT_TRUE(keyer.handOver("101000x", kUnit));  // I takes the place of T
  EXPECT_TRUE(keyer.retimePending(2 * kUnit));
  expectSegments(keyed(), {10, 40, 2, 2, 2, 8});
}

TEST_F(KeyerTest, LateCharacterStartsWhenItArrivesWithoutCatchingUp) {
  keyer.handOver("1000x", kUnit);
  const SteadyClock::time_point idleUntil = SteadyClock::now() + 10 * kUnit;
  while (SteadyClock::now() < idleUntil) std::this_thread::sleep_until(idleUntil);
  const SteadyClock::time_point before = SteadyClock::now();
  keyer.handOver("1000x", kUnit);
  const SteadyClock::time_point after = SteadyClock::now();
  const std::vector<double> segments = keyed();
  const auto edges = line.edges();
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_GE(edges[2].due, before);
  EXPECT_LE(edges[2].due, after);
  // As planned: a wake-up late on a busy machine moves the rest later; nothing is cut short
  // to catch up.
  EXPECT_NEAR(segments[2], 1, 0.01);
  EXPECT_NEAR(segments[3], 4, 0.01);
}

TEST(Keyer, ClosingInTheMiddleOfADashLeavesTheKeyUp) {
  vc::test::RecordingKeyLine line;
  {
    vc::Keyer keyer{line};
    keyer.handOver("111000x", milliseconds(200));
    while (line.keyDowns() == 0) std::this_thread::sleep_for(milliseconds(1));
  }
  const auto edges = line.edges();
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_FALSE(edges.back().down);
  EXPECT_LT(edges.back().due, edges.front().due + 3 * milliseconds(200)) << "before the dash's end";
}

}  // namespace
