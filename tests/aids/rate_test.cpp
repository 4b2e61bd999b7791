/*
 * Checks the path from logged date and time texts to the figures on screen. minuteOf turns a date
 * and time into a count of minutes, or nothing when they can't be read; rateAt and hourlyCounts
 * work on contacts carrying such minutes and a band index. Expected values are built from kDay
 * plus an offset, so 600 means 10:00 that day. The last test covers the scale of the graph's count
 * axis.
 */
#include "aids/rate.h"

#include <gtest/gtest.h>

#include <optional>

#include "aids/hourly_counts.h"

namespace vc {
namespace {

// 18 September 2021, 00:00 UTC, in minutes.
constexpr std::int64_t kDay = 18888LL * 24 * 60;

TEST(ContactTimeTest, DatesAsTheClockAndShortDatesWriteThemAndHoursAndMinutes) {
  struct Case {
    const char* date;
    const char* time;
    std::optional<std::int64_t> minute;
  };
  // The separator decides the order of the parts: month first with slashes, day first with dots,
  // year first with dashes. Mixed separators and a three-digit year are refused, while spaces
  // around the text and a one-digit hour are accepted.
  const Case cases[] = {
      {"09/18/2021", "14:35 ", kDay + 14 * 60 + 35},
      {"09/18/21", "14:35", kDay + 14 * 60 + 35},
      {"18.09.2021", "00:00", kDay},
      {"2021-09-18", "23:59", kDay + 23 * 60 + 59},
      {"09/19/2021", "0:05", kDay + 24 * 60 + 5},
      {"  09/18/2021", "14:35", kDay + 14 * 60 + 35},
      {"02/29/2021", "14:35", std::nullopt},  // not in the calendar
      {"13/18/2021", "14:35", std::nullopt},
      {"09/18/2021", "24:00", std::nullopt},
      {"09/18/2021", "14:60", std::nullopt},
      {"09/18/2021", "1435", std::nullopt},
      {"09-18/2021", "14:35", std::nullopt},
      {"09/18/202", "14:35", std::nullopt},
      {"", "14:35", std::nullopt},
      {"09/18/2021", "", std::nullopt},
      {"Sep 18 2021", "14:35", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(minuteOf(c.date, c.time), c.minute) << c.date << " " << c.time;
}

// Gives contacts at the listed minutes of the day, all on band index 3, in the order listed.
std::vector<TimedContact> at(std::initializer_list<int> minutes) {
  std::vector<TimedContact> contacts;
  for (int m : minutes) contacts.push_back({kDay + m, 3});
  return contacts;
}

TEST(RateTest, TheLastTenContactsPerHourAndTheLastSixtyMinutes) {
  struct Case {
    const char* what;
    std::vector<TimedContact> contacts;
    int now;
    int contacts10, perHour, lastHour;
  };
  // The rate is the number of contacts, at most the last ten, times 60 over the minutes from the
  // oldest of them to now. Contacts at 570, 580 and 590 seen at 600 give 3 * 60 / 30 = 6. A span
  // of zero counts as one minute, hence 180. One contact after 240 minutes gives 0.25, shown as 0.
  // The contact at 700 counts towards the ten but not towards the last hour.
  const Case cases[] = {
      {"none", {}, 600, 0, 0, 0},
      {"three in this minute: timed as one minute", at({600, 600, 600}), 600, 3, 180, 3},
      {"three over half an hour", at({570, 580, 590}), 600, 3, 6, 3},
      {"ten in ten minutes, more before", at({0, 1, 2, 590, 591, 592, 593, 594, 595, 596, 597, 598, 599}), 600, 10,
       60, 10},
      {"an hour ago is out of the last sixty minutes", at({540, 541, 599}), 600, 3, 3, 2},
      {"idle for two hours", at({360}), 600, 1, 0, 0},
      {"a contact later than now", at({590, 700}), 600, 2, 12, 1},
      {"out of time order", at({599, 570, 590}), 600, 3, 6, 3},
  };
  for (const Case& c : cases) {
    const Rate rate = rateAt(c.contacts, kDay + c.now);
    EXPECT_EQ(rate.contacts, c.contacts10) << c.what;
    EXPECT_EQ(rate.perHour, c.perHour) << c.what;
    EXPECT_EQ(rate.lastHour, c.lastHour) << c.what;
  }
}

TEST(RateTest, TheLineSaysTheRateTheContactsItSpansAndTheLastHour) {
  EXPECT_EQ(rateLine({3, 180, 3}), "Rate: 180/h over the last 3 contacts    Last 60 min: 3");
  EXPECT_EQ(rateLine({1, 60, 1}), "Rate: 60/h over the last 1 contact    Last 60 min: 1");
  // A rate with no contacts gets its own sentence instead of zeros.
  EXPECT_EQ(rateLine({}), "Rate: no contacts yet");
}

TEST(HourlyCountsTest, EveryHourFromTheFirstContactToTheLastStackedByBand) {
  const std::vector<TimedContact> contacts = {
      {kDay + 22 * 60 + 5, 3}, {kDay + 22 * 60 + 59, 3}, {kDay + 22 * 60 + 30, 0},
      {kDay + 24 * 60 + 1, 7},  // 00:01 the next day
      {kDay + 23 * 60, -1},     // no band of the box: left out
  };
  // The contact at 23:00 has no band, yet hour 23 still gets a bar, an empty one, because it lies
  // between the first and last counted hours.
  const std::vector<HourBars> bars = hourlyCounts(contacts);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].label, "22");
  EXPECT_EQ(bars[0].day, "09/18");
  EXPECT_EQ(bars[1].label, "23");
  EXPECT_EQ(bars[1].day, "");
  EXPECT_EQ(bars[2].label, "00");
  EXPECT_EQ(bars[2].day, "09/19");
  EXPECT_EQ(bars[0].byBand, (std::array<int, kGraphBands>{1, 0, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(bars[1].byBand, (std::array<int, kGraphBands>{}));
  EXPECT_EQ(bars[2].byBand, (std::array<int, kGraphBands>{0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(HourlyCountsTest, OnlyTheLastHoursAreShownOfALongerSpan) {
  // The contacts are out of time order on purpose, and the first lies too far back to be shown.
  const std::vector<TimedContact> contacts = {{kDay, 1}, {kDay + 100 * 60, 1}, {kDay + 99 * 60, 2}};
  const std::vector<HourBars> bars = hourlyCounts(contacts);
  ASSERT_EQ(bars.size(), static_cast<std::size_t>(kGraphHours));
  EXPECT_EQ(bars.back().byBand[1], 1);
  EXPECT_EQ(bars[bars.size() - 2].byBand[2], 1);
  // The last bar is hour 100 counted from kDay. With 48 bars the first is 100 - 48 + 1 = 53, which
  // is 05:00 two days after kDay, as the list of days below expects.
  EXPECT_EQ(bars.front().hour, 18888LL * 24 + 100 - kGraphHours + 1);
  // With no contact on a band there is no first hour to start from, so no bars result.
  EXPECT_TRUE(hourlyCounts({{kDay, -1}}).empty());
  // The first bar and each midnight name their day.
  std::vector<std::string> days;
  for (const HourBars& bar : bars)
    if (!bar.day.empty()) days.push_back(bar.label + " " + bar.day);
  EXPECT_EQ(days, (std::vector<std::string>{"05 09/20", "00 09/21", "00 09/22"}));
}

TEST(HourlyCountsTest, TheCountAxisIsMarkedInWholeStepsOfOneTwoOrFive) {
  struct Case {
    int highest, top, step;
  };
  // Each step is the smallest of 1, 2 or 5 times a power of ten that reaches the highest count in
  // at most ten steps, and the top is that count rounded up to a whole step. For 21, a step of 2
  // would take eleven, so it is 5 and the top 25. A highest count of 0 still gets a top of 1.
  const Case cases[] = {{0, 1, 1},     {1, 1, 1},     {7, 7, 1},       {10, 10, 1},   {11, 12, 2},
                        {19, 20, 2},   {20, 20, 2},   {21, 25, 5},     {50, 50, 5},   {51, 60, 10},
                        {99, 100, 10}, {101, 120, 20}, {480, 500, 50}, {1001, 1200, 200}};
  for (const Case& c : cases) {
    const CountAxis axis = countAxis(c.highest);
    EXPECT_EQ(axis.top, c.top) << c.highest;
    EXPECT_EQ(axis.step, c.step) << c.highest;
  }
}

}  // namespace
}  // namespace vc
