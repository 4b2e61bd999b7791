/*
 * Seeds a test folder with log and chapter files, starts the form on it through FormDriver and
 * compares the counters, the grid boxes and the score with fixed figures. Seeded files have to be
 * written before startNormally, since the start is what reads them into the counters. The grid is
 * already filled after the start, but the score box stays empty until a timer ticks. One test
 * skips the form and calls CountContact directly, to see which additions fail at the limit. The
 * last group types contacts through the form itself, with counting switched on or off.
 */
#include <gtest/gtest.h>

#include "app/contact_lines.h"
#include "records/counters.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

// Grid rows and columns in screen order.
constexpr int kUV = 7, kTotalRow = 8;
// Each total sits right after the last real row or column, so the full grid is 9 rows by 4 columns
// and loops have to run up to and including the totals.
constexpr int kCW = 0, kPHN = 1, kDIG = 2, kTotalColumn = 3;

// Numbering restarts at 0 on each call, so logs joined from two calls repeat callsigns such as
// VC1A0. The expected totals count those repeats, because only the comment "DUPE" keeps a contact
// out.
std::string lines(int count, const std::string& band, const std::string& mode) {
  std::string log;
  for (int i = 0; i < count; ++i) log += contactLine("VC1A" + std::to_string(i), band, mode);
  return log;
}

// Entries are distinct and start at 101: a count of 3 gives "101", "102" and "103", each quoted on
// a line of its own.
std::string chapterFile(int count) {
  std::string file;
  for (int chapter = 1; chapter <= count; ++chapter) file += "\"" + std::to_string(100 + chapter) + "\"\r\n";
  return file;
}

// --- Which counter a logged contact lands in ---

struct Classification {
  const char* band;
  const char* mode;
  const char* comment;
  int row, column;  // -1: no counter
};

class CounterClassification : public ::testing::TestWithParam<Classification> {};

TEST_P(CounterClassification, OneRecordCountsInItsCellItsBandTotalAndItsModeTotal) {
  const Classification& c = GetParam();
  FormDriver driver;
  driver.folder.write("vcqsolog.txt", contactLine("VC1A", c.band, c.mode, c.comment));
  driver.startNormally();

  for (int row = 0; row < kTotalRow + 1; ++row) {
    for (int column = 0; column < kTotalColumn + 1; ++column) {
      // A counted contact shows in four boxes: its cell, its band total, its mode total and the
      // grand total. For "80 " and "PHN" those are (1,1), (1,3), (8,1) and (8,3). With row -1 all
      // 36 boxes must stay at zero.
      const bool counted = c.row >= 0 && (row == c.row || row == kTotalRow) && (column == c.column || column == kTotalColumn);
      EXPECT_EQ(driver.form().gridBox(row, column).text, counted ? " 1" : " 0")
          << "row " << row << " column " << column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CounterClassification,
    ::testing::Values(Classification{"160", "CW ", "", 0, kCW}, Classification{"160", "DIG", "", 0, kDIG},
                      Classification{"80 ", "PHN", "", 1, kPHN}, Classification{"40 ", "CW ", "", 2, kCW},
                      Classification{"15 ", "DIG", "", 4, kDIG}, Classification{"10 ", "PHN", "", 5, kPHN},
                      Classification{"6  ", "DIG", "", 6, kDIG}, Classification{"UV ", "CW ", "", kUV, kCW},
                      // 2 m contacts count in the U/V column.
                      Classification{"2  ", "PHN", "", kUV, kPHN},
                      // Readers pad every field, so keys written without their blanks still match...
                      Classification{"80", "CW", "", 1, kCW}, Classification{"6", "PHN", "", 6, kPHN},
                      // ...but a leading blank or another letter case never does.
                      Classification{" 80", "PHN", "", -1, -1}, Classification{"20 ", "phn", "", -1, -1},
                      Classification{"12 ", "PHN", "", -1, -1},
                      // Only the exact marker keeps a contact out of the tallies.
                      Classification{"20 ", "PHN", "DUPE", -1, -1}, Classification{"20 ", "PHN", "dupe", 3, kPHN},
                      Classification{"20 ", "PHN", "DUPE ", 3, kPHN}, Classification{"20 ", "PHN", "BNVC", 3, kPHN}));

// The 160 row gives 2 + 1 = 3 and the 20 row 3, so the grand total is 6 whether added by band or
// by mode (1 + 2 + 3). The "DUPE" line would make d20 4 if it were counted.
TEST(Counters, TotalsAddUpAcrossBandsAndModes) {
  FormDriver driver;
  driver.folder.write("vcqsolog.txt", lines(2, "160", "PHN") + lines(1, "160", "CW ") + lines(3, "20 ", "DIG") +
                                          contactLine("VC9Z", "20 ", "DIG", "DUPE"));
  driver.startNormally();
  const Counters& c = driver.form().counters;

  EXPECT_EQ(c.t160, 3);
  EXPECT_EQ(c.p160, 2);
  EXPECT_EQ(c.d20, 3);
  EXPECT_EQ(c.t20, 3);
  EXPECT_EQ(c.ctot, 1);
  EXPECT_EQ(c.ptot, 2);
  EXPECT_EQ(c.dtot, 3);
  EXPECT_EQ(c.ttot, 6);
  EXPECT_EQ(driver.form().gridBox(kTotalRow, kTotalColumn).text, " 6");
}

// --- The score ---

struct ScoreCase {
  int phoneContacts, cwContacts, phoneChapters, cwChapters;
  const char* clockScore;   // all contacts times all chapters
  const char* manualScore;  // the sum of the per-mode products
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Score, EachClockTimerKeepsItsOwnFormula) {
  const ScoreCase& c = GetParam();
  FormDriver driver;
  driver.folder.write("vcqsolog.txt", lines(c.phoneContacts, "20 ", "PHN") + lines(c.cwContacts, "40 ", "CW "));
  driver.folder.write("Chapsworked.txt", chapterFile(c.phoneChapters));
  driver.folder.write("CWchapsworked.txt", chapterFile(c.cwChapters));
  driver.startNormally();
  MainForm& form = driver.form();
  // Starting fills the counters but not the score; the box stays empty until the first tick.
  EXPECT_EQ(form.txtTotScore.text, "");

  driver.tick(form.Timer1);
  EXPECT_EQ(form.txtTotScore.text, c.clockScore);
  EXPECT_EQ(form.txtTotPhnCts.text, " " + std::to_string(c.phoneContacts));
  EXPECT_EQ(form.txtTotCWcts.text, " " + std::to_string(c.cwContacts));
  EXPECT_EQ(form.TxtTotDigCont.text, " 0");
  EXPECT_EQ(form.txtTotChap.text, " " + std::to_string(c.phoneChapters));
  EXPECT_EQ(form.txtOChptot.text, " " + std::to_string(c.cwChapters));
  EXPECT_EQ(form.txtDigChapTot.text, " 0");

  // The formula goes with the timer that ticks: Timer2 is ticked after mnuOFF, Timer1 again after
  // mnuON. Coming back to the first figure shows that the manual score leaves nothing behind.
  driver.command("mnuOFF");
  driver.tick(form.Timer2);
  EXPECT_EQ(form.txtTotScore.text, c.manualScore);

  driver.command("mnuON");
  driver.tick(form.Timer1);
  EXPECT_EQ(form.txtTotScore.text, c.clockScore);
  EXPECT_TRUE(driver.op.shown.empty());
}

// In the second case the clock score is (200 + 100) x (200 + 150) = 105000 and the manual one 200
// x 200 + 100 x 150 = 55000. Both exceed 32767, where a counter stops, yet no error may be shown.
INSTANTIATE_TEST_SUITE_P(Tallies, Score,
                         ::testing::Values(ScoreCase{10, 4, 5, 3, "112", "62"},  // (10 + 4) x (5 + 3); 10 x 5 + 4 x 3
                                           // Past the range of the counters.
                                           ScoreCase{200, 100, 200, 150, "105000", "55000"}));

// With no log file at all the start still succeeds. Counters carry a leading blank (" 0"), the
// score does not ("0").
TEST(EmptyLog, ShowsZeroEverywhere) {
  FormDriver driver;
  driver.startNormally();
  driver.tick(driver.form().Timer1);
  for (int row = 0; row <= kTotalRow; ++row)
    for (int column = 0; column <= kTotalColumn; ++column) EXPECT_EQ(driver.form().gridBox(row, column).text, " 0");
  EXPECT_EQ(driver.form().txtTotScore.text, "0");
  EXPECT_EQ(driver.form().txtTotPhnCts.text, " 0");
}

// --- Counters at their limit ---

TEST(CounterLimit, AnAdditionPastTheLimitKeepsTheLimitAndTheOtherAdditionsGoOn) {
  Counters c;
  // One below overflow for a signed 16-bit count, so the next contact fails in this cell only. The
  // band and mode totals start from 0 and still go up, which leaves them out of step with the
  // cell.
  c.c20 = 32767;
  std::vector<FileError> failures = CountContact(c, "20 ", "CW ");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].number, 6);
  EXPECT_EQ(c.c20, 32767);
  EXPECT_EQ(c.t20, 1);
  EXPECT_EQ(c.ctot, 1);
}

// Three records go past 32767, and they overflow the cell as well as its totals, yet the operator
// sees a single message.
TEST(CounterLimit, ALogLongerThanTheCountersCanHoldIsReportedOnceAtStartUp) {
  FormDriver driver;
  driver.folder.write("vcqsolog.txt", lines(32770, "20 ", "PHN"));
  driver.startNormally();

  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_EQ(driver.op.shown[0].text,
            "An unexpected error as occurred: \r\nError number: 6\r\nDescription: Overflow\r\n"
            "This error occurred reading the Log to reset counters\r\n");
  EXPECT_EQ(driver.form().counters.p20, 32767);
  EXPECT_EQ(driver.form().gridBox(kTotalRow, kTotalColumn).text, " 32767");
}

// One entry more than the total can hold: the list keeps all 32768, only the total stops at 32767.
TEST(CounterLimit, AChapterListLongerThanATotalCanHoldKeepsTheTotalAtTheLimit) {
  FormDriver driver;
  driver.folder.write("DIGchapswrk.txt", chapterFile(32768));
  driver.startNormally();
  driver.tick(driver.form().Timer1);

  EXPECT_EQ(driver.form().lstDigChapsWrk.count(), 32768);
  EXPECT_EQ(driver.form().counters.dchptot, 32767);
  EXPECT_EQ(driver.form().txtDigChapTot.text, " 32767");
}

// --- Counting on and off, and the counters view ---

class CountingSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.startNormally();
    driver.form().txtDate.text = "09/18/2021";
    driver.form().txtTime.text = "14:35";
  }
  // Expects the cursor in the callsign field. Each Tab moves to the next field, so the texts must
  // stay in field order; Insert is then pressed with the name left untyped.
  void logContact(const std::string& call) {
    for (const std::string& text : {call, std::string("59"), std::string("59"), std::string("012")}) {
      driver.type(text);
      driver.tab();
    }
    driver.insert();
  }
  FormDriver driver;
};

TEST_F(CountingSwitch, ContactsLoggedWhileOffAreCountedAtTheNextStart) {
  driver.command("mnuCountOff");
  logContact("VC1AAA");
  EXPECT_EQ(driver.form().counters.ptot, 0);
  EXPECT_EQ(driver.form().gridBox(3, kPHN).text, " 0");

  driver.command("mnuCountOn");
  logContact("VC1BBB");
  EXPECT_EQ(driver.form().counters.ptot, 1);
  EXPECT_TRUE(driver.op.shown.empty());

  // A second start on the same folder counts from the log again, so the contact logged while
  // counting was off now joins the other: 1 becomes 2.
  driver.start();
  EXPECT_EQ(driver.form().counters.ptot, 2);
  EXPECT_EQ(driver.form().gridBox(3, kPHN).text, " 2");
}

TEST_F(CountingSwitch, TwoMetreContactsKeepTheirKeyAndCountInTheUVColumn) {
  driver.choose(driver.form().cboBand, "2");
  // Choosing a band works on another control, so the cursor is put back where logContact begins to
  // type.
  driver.click(driver.form().txtCallsign);
  logContact("VC1AAA");
  // The log keeps the band as "2  ", padded to three characters; only the tally places it in the
  // U/V row.
  EXPECT_NE(driver.folder.read("vcqsolog.txt").find("\"2  \",\"PHN\""), std::string::npos);
  EXPECT_EQ(driver.form().gridBox(kUV, kPHN).text, " 1");
  EXPECT_EQ(driver.form().gridBox(kUV, kTotalColumn).text, " 1");
}

TEST(CountersView, ShowsTheGridAndTheLogViewBringsTheLogBack) {
  FormDriver driver;
  driver.startNormally();
  MainForm& form = driver.form();

  driver.command("mnuCounters");
  EXPECT_TRUE(form.frmCounters.visible);
  EXPECT_FALSE(form.txtRecentLog.visible);
  EXPECT_FALSE(form.txtPrevCon.visible);

  driver.command("mnuLog");
  EXPECT_FALSE(form.frmCounters.visible);
  EXPECT_TRUE(form.txtRecentLog.visible);
}

}  // namespace
}  // namespace vc::test
