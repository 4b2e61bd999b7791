/*
 * Checks how the program turns the computer's local time into the UTC date and time of a contact,
 * and how the operator switches to typing them by hand. A login record carries the UTC offset, a
 * fake clock supplies the local time, and a timer tick makes the form fill its boxes. One test
 * follows the date on into the log and the Cabrillo export under a day-first locale. The last
 * group turns the clock off and on and follows the timers, the tab order and the selected text.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>

#include "app/clock.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

// The offset is the eleventh field and goes in without quotes, as text, so a case can pass "5.5"
// or "-14". Callsign and year reappear in the name of the exported file, VC1XYZ2026.log.
std::string loginWithOffset(const std::string& offset) {
  return "\"VC1XYZ\",\"012\",\"\",\"\",\"599\",\"ANN\",\"\",\"\",\"\",\"2026\"," + offset + ",\"\"\r\n";
}

struct ClockCase {
  const char* offset;
  LocalDateTime local;
  const char* date;
  const char* time;
};

class ClockTick : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTick, FillsTheUtcDateAndTime) {
  const ClockCase& c = GetParam();
  FormDriver driver;
  // The record must exist before the start, when the offset is read. The fake time can be set
  // afterwards, because the boxes are checked only after the tick.
  driver.folder.write("LogOnFile.txt", loginWithOffset(c.offset));
  driver.startNormally();
  driver.clock.time = c.local;

  driver.tick(driver.form().Timer1);
  EXPECT_EQ(driver.form().txtDate.text, c.date);
  EXPECT_EQ(driver.form().txtTime.text, c.time);
}

// The offset is the number of hours added to local time, so places west of Greenwich have positive
// values. With 5, 18:59:30 gives 23:59 and 19:00 gives 00:00 of the next day. A fraction is
// dropped: 5.5 turns 09:05 into 14:05. The cases cross month, year and leap-day ends in both
// directions, and 30 moves the date by two days, from 12/31 20:00 to 01/02 02:00.
INSTANTIATE_TEST_SUITE_P(
    Offsets, ClockTick,
    ::testing::Values(
        ClockCase{"5", {2021, 9, 18, 18, 59, 30}, "09/18/2021", "23:59"},
        ClockCase{"5", {2021, 9, 18, 19, 0, 0}, "09/19/2021", "00:00"},
        ClockCase{"5", {2021, 9, 18, 21, 7, 0}, "09/19/2021", "02:07"},
        ClockCase{"5", {2021, 9, 30, 20, 30, 0}, "10/01/2021", "01:30"},
        ClockCase{"5", {2021, 12, 31, 20, 30, 0}, "01/01/2022", "01:30"},
        ClockCase{"5", {2024, 2, 28, 20, 30, 0}, "02/29/2024", "01:30"},
        ClockCase{"5", {2023, 2, 28, 20, 30, 0}, "03/01/2023", "01:30"},
        ClockCase{"1", {2021, 9, 18, 22, 59, 0}, "09/18/2021", "23:59"},
        ClockCase{"1", {2021, 9, 18, 23, 0, 0}, "09/19/2021", "00:00"},
        ClockCase{"8", {2021, 9, 18, 15, 59, 0}, "09/18/2021", "23:59"},
        ClockCase{"8", {2021, 9, 18, 16, 0, 0}, "09/19/2021", "00:00"},
        ClockCase{"5.5", {2021, 9, 18, 9, 5, 0}, "09/18/2021", "14:05"},
        // Offset 0: the local date and time, the date written as at every other offset.
        ClockCase{"0", {2021, 9, 8, 7, 5, 0}, "09/08/2021", "07:05"},
        ClockCase{"0", {2026, 12, 16, 23, 59, 0}, "12/16/2026", "23:59"},
        // Further west than eight hours, and east of UTC.
        ClockCase{"10", {2021, 9, 18, 13, 15, 0}, "09/18/2021", "23:15"},
        ClockCase{"10", {2021, 9, 18, 14, 0, 0}, "09/19/2021", "00:00"},
        ClockCase{"-2", {2021, 1, 1, 1, 30, 0}, "12/31/2020", "23:30"},
        ClockCase{"-2", {2021, 1, 1, 2, 0, 0}, "01/01/2021", "00:00"},
        ClockCase{"-14", {2021, 3, 1, 5, 0, 0}, "02/28/2021", "15:00"},
        ClockCase{"30", {2021, 12, 31, 20, 0, 0}, "01/02/2022", "02:00"}));

// The C library's locale for as long as it lives, as a desktop program takes it from the
// environment (Qt's application object calls setlocale(LC_ALL, "")).
class LocaleGuard {
 public:
  // The current locale's name is copied into a string before the change, because a later setlocale
  // call may overwrite the storage its pointer refers to.
  explicit LocaleGuard(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
    // setlocale returns null and leaves the locale as it was when the name is not installed, so
    // active tells the test whether the change took effect.
    active = std::setlocale(LC_ALL, name) != nullptr;
  }
  // Runs on an early return from a skip or a failed assertion too, so the locale does not leak
  // into later tests.
  ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
  bool active = false;

 private:
  std::string saved_;
};

TEST(OffsetZero, UnderADayFirstLocaleTodayIsLoggedMonthFirstAndExportedAsThatDay) {
#ifdef _WIN32
  LocaleGuard locale("English_United Kingdom.1252");
  if (!locale.active) GTEST_SKIP() << "this Windows C library has no British English locale";
#else
  LocaleGuard locale("en_GB.UTF-8");
  ASSERT_TRUE(locale.active) << "the en_GB.UTF-8 locale is missing; scripts/prepare.sh generates it";
#endif
  // The locale's short date puts the day first (and, on Linux, shortens the year): what offset 0
  // once logged.
  std::tm december{};
  // A tm counts years from 1900 and months from 0, so 11 is December.
  december.tm_year = 2026 - 1900, december.tm_mon = 11, december.tm_mday = 16;
  char shortDate[32];
  ASSERT_GT(std::strftime(shortDate, sizeof shortDate, "%x", &december), 0u);
  // Confirms that the locale really writes the day first; without that, the test would pass
  // without proving anything. Day 16 can't be taken for a month, and comparing six characters
  // leaves out the year, whose length varies.
  ASSERT_EQ(std::string(shortDate).substr(0, 6), "16/12/") << shortDate;

  FormDriver driver;
  driver.folder.write("LogOnFile.txt", loginWithOffset("0"));
  driver.startNormally();
  // One reading serves both the fake clock and the expected texts, so midnight passing during the
  // test can't make them differ.
  const LocalDateTime today = SystemClock().now();  // the computer's own clock, read once
  driver.clock.time = today;
  driver.tick(driver.form().Timer1);
  char monthFirst[16], isoDay[16];
  std::snprintf(monthFirst, sizeof monthFirst, "%02d/%02d/%04d", today.month, today.day, today.year);
  std::snprintf(isoDay, sizeof isoDay, "%04d-%02d-%02d", today.year, today.month, today.day);
  EXPECT_EQ(driver.form().txtDate.text, monthFirst);

  for (const char* text : {"VC1AB", "59", "59", "012", "BOB"}) {
    driver.type(text);
    driver.tab();
  }
  driver.insert();
  EXPECT_NE(driver.folder.read("vcqsolog.txt").find(std::string("\"PHN\",\"") + monthFirst + "\""), std::string::npos)
      << driver.folder.read("vcqsolog.txt");

  driver.command("mnuExportCabrillo");
  const std::string cabrillo = driver.folder.read("VC1XYZ2026.log");
  EXPECT_NE(cabrillo.find(std::string("QSO: 14000 PH ") + isoDay + " "), std::string::npos) << cabrillo;
}

TEST(CutOverHour, IsSetForOffsetsOneToEightAndKeptForOthers) {
  for (int offset = -2; offset <= 10; ++offset) {
    SCOPED_TRACE(offset);
    FormDriver driver;
    driver.folder.write("LogOnFile.txt", loginWithOffset(std::to_string(offset)));
    driver.startNormally();
    driver.tick(driver.form().Timer1);
    // For offsets 1 to 8 this is the local hour at which the UTC day changes: offset 5 gives 19,
    // matching the 19:00 case above. The other offsets leave it at 0.
    EXPECT_EQ(driver.form().cuthr, offset >= 1 && offset <= 8 ? 24 - offset : 0);
  }
}

class DateTimeSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.startNormally();
    // With the normal start's offset, 09:35 local shows as 14:35 UTC, the time expected once the
    // clock is back on.
    driver.clock.time = {2021, 9, 18, 9, 35, 0};
    driver.tick(form().Timer1);
  }
  MainForm& form() { return driver.form(); }
  // The fields the cursor rests in, Tab after Tab, from where it is now; `stops` of them.
  std::vector<std::string> tabOrder(int stops) {
    std::vector<std::string> order;
    for (int i = 0; i < stops; ++i) {
      // The name is recorded before the Tab, so after the call the cursor stands one stop beyond
      // the last name returned. Callers check that stop to show that the cycle closes.
      order.push_back(driver.focusName());
      driver.tab();
    }
    return order;
  }
  FormDriver driver;
};

TEST_F(DateTimeSwitch, OffEmptiesDateAndTimeAndPutsThemFirstInTheTabOrder) {
  driver.command("mnuOFF");
  EXPECT_EQ(form().txtDate.text, "");
  EXPECT_EQ(form().txtTime.text, "");
  EXPECT_EQ(driver.focusName(), "txtDate");
  EXPECT_FALSE(form().Timer1.enabled);
  EXPECT_TRUE(form().Timer2.enabled);
  EXPECT_EQ(form().Timer2.intervalMs, 1000);
  EXPECT_FALSE(form().menu.at("mnuClear").enabled);

  // "&Clear" can't be chosen while greyed.
  driver.click(form().txtCallsign);
  driver.type("VC1AB");
  // The command is sent although the menu item is disabled, and the callsign must survive it.
  driver.command("mnuClear");
  EXPECT_EQ(form().txtCallsign.text, "VC1AB");

  // With a callsign of valid form the cursor passes the report field.
  driver.click(form().txtDate);
  EXPECT_EQ(tabOrder(8), (std::vector<std::string>{"txtDate", "txtTime", "txtCallsign", "txtYears", "txtRptRcv",
                                                   "txtChapter", "txtName", "txtComment"}));
  EXPECT_EQ(driver.focusName(), "txtDate");
}

TEST_F(DateTimeSwitch, TypedDateAndTimeStayForTheNextContact) {
  driver.command("mnuOFF");
  // The texts go in tab order, starting in the date box, where switching the clock off leaves the
  // cursor.
  for (const char* text : {"09/17/2021", "23:10", "VC1AB", "59", "59", "012"}) {
    driver.type(text);
    driver.tab();
  }
  driver.insert();

  // The typed time is padded to six characters in the log, while the box keeps the five that were
  // typed.
  EXPECT_NE(driver.folder.read("vcqsolog.txt").find("\"09/17/2021\",\"23:10 \""), std::string::npos);
  EXPECT_EQ(form().txtDate.text, "09/17/2021");
  EXPECT_EQ(form().txtTime.text, "23:10");
  EXPECT_EQ(driver.focusName(), "txtDate");
  // A clock tick can't come: the clock timer is stopped.
  EXPECT_FALSE(form().Timer1.enabled);
}

TEST_F(DateTimeSwitch, EnteringTheBoxesSelectsWhatTypingReplaces) {
  driver.command("mnuOFF");
  driver.type("09/17/2021");
  driver.tab();
  driver.type("14:35");
  driver.shiftTab();
  EXPECT_EQ(form().txtDate.selStart, 0);
  EXPECT_EQ(form().txtDate.selLength, 10);
  driver.type("09/18/2021");
  EXPECT_EQ(form().txtDate.text, "09/18/2021");

  driver.tab();
  // Coming back to the time selects just the minutes, from position 3 for two characters. Typing
  // 40 therefore turns 14:35 into 14:40 and keeps the hour.
  EXPECT_EQ(form().txtTime.selStart, 3);
  EXPECT_EQ(form().txtTime.selLength, 2);
  driver.type("40");
  EXPECT_EQ(form().txtTime.text, "14:40");
}

TEST_F(DateTimeSwitch, OnBringsTheClockBack) {
  driver.command("mnuOFF");
  driver.command("mnuON");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  EXPECT_TRUE(form().Timer1.enabled);
  EXPECT_FALSE(form().Timer2.enabled);
  EXPECT_TRUE(form().menu.at("mnuClear").enabled);
  // Date and time leave the tab order again, so the cycle below has six stops where it had eight
  // with the clock off.
  EXPECT_FALSE(form().txtDate.tabStop);
  EXPECT_FALSE(form().txtTime.tabStop);

  driver.tick(form().Timer1);
  EXPECT_EQ(form().txtDate.text, "09/18/2021");
  EXPECT_EQ(form().txtTime.text, "14:35");

  driver.type("VC1AB");  // a callsign of valid form, so the cursor passes the report field
  EXPECT_EQ(tabOrder(6), (std::vector<std::string>{"txtCallsign", "txtYears", "txtRptRcv", "txtChapter", "txtName",
                                                   "txtComment"}));
  EXPECT_EQ(driver.focusName(), "txtCallsign");
}

}  // namespace
}  // namespace vc::test
