/*
 * Checks the view of recent contacts: its columns, its limit of nine records and its handling of a
 * line that cannot be read. Two tests write earlier contacts to the log and let Insert redisplay
 * it; the last one calls DisplayLog itself on the driver's context.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "entry/callsign_fixture.h"
#include "entry/log_view.h"
#include "records/text_file.h"

namespace vc::test {
namespace {

class LogViewTest : public CallsignFixture {
 protected:
  // A log of `earlier` contacts K1 .. Kn, then one more logged with Insert, which redisplays it.
  void logAfter(int earlier) {
    std::string log;
    for (int i = 1; i <= earlier; ++i) log += logLine("K" + std::to_string(i), "012", "SAM");
    start(log);
    // The row is filled by assignment, not by Tab from field to field, so the reports stay at 59
    // as set here.
    form().txtDate.text = "09/18/2021";
    form().txtTime.text = "15:00";
    form().txtCallsign.text = "W1AW";
    form().txtYears.text = "59";
    form().txtRptRcv.text = "59";
    form().txtChapter.text = "012";
    form().txtName.text = "BOB";
    driver.insert();
  }
};

TEST_F(LogViewTest, ThreeRecordsAreAllShownInTheirColumns) {
  logAfter(2);
  EXPECT_EQ(form().txtRecentLog.text,
            "09/18/2021  14:35 K1        599   579   012 SAM     20  PHN \r\n"
            "09/18/2021  14:35 K2        599   579   012 SAM     20  PHN \r\n"
            "09/18/2021  15:00 W1AW      59    59    012 BOB     20  PHN \r\n");
  EXPECT_TRUE(form().txtRecentLog.visible);
  EXPECT_FALSE(form().txtPrevCon.visible);
}

TEST_F(LogViewTest, TwentyRecordsShowTheLastNine) {
  // 19 earlier contacts and the inserted one make 20, so the last nine are K12 to K19 and W1AW.
  logAfter(19);
  std::vector<std::string> calls;
  forEachLine(form().txtRecentLog.text, [&](std::string_view line, int) {
    // The date takes 10 columns, the gap 2, the time 5 and a space 1, so the callsign starts at 18
    // and is 8 wide.
    calls.emplace_back(line.substr(18, 8));
    return true;
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"K12     ", "K13     ", "K14     ", "K15     ", "K16     ", "K17     ",
                                             "K18     ", "K19     ", "W1AW    "}));
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(LogViewTest, ABrokenLineAmongTheLastNineIsLeftOutAndReportedOnce) {
  start(logLine("K1", "012", "SAM") + "\"K2\" broken\r\n" + logLine("K3", "012", "SAM"));
  Context ctx = driver.context();
  DisplayLog(ctx);
  EXPECT_EQ(std::count(form().txtRecentLog.text.begin(), form().txtRecentLog.text.end(), '\n'), 2);
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_NE(driver.op.shown[0].text.find("Line 2 of vcqsolog.txt"), std::string::npos);
}

}  // namespace
}  // namespace vc::test
