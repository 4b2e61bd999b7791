/*
 * Checks what Insert does with the entry row: the line appended to vcqsolog.txt, the chapter and
 * bonus files that follow it, the counters and grid, and whether the row is cleared or kept. The
 * fixture starts the program in the driver's own folder and puts in a set date and time; a test
 * then fills the row, calls insert and reads back files, form fields and message boxes. typeRow
 * goes through the boxes with Tab and so runs the chapter check, while tests that assign the boxes
 * directly skip it and must supply finished values. The failure tests make a file read-only for
 * one block and then look at what is left for a later Insert or start.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_faults.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

// The line typeRow("K1ABC") gives on the start defaults, 20 and PHN. Fields are padded with blanks
// to set widths: the callsign to eight, the reports to four, the name to seven, the band to three
// and the time to six, so K1ABC gets three blanks and SAM four. The last field is the empty
// comment.
const std::string kLoggedK1ABC =
    "\"K1ABC   \",\"59  \",\"59  \",\"012\",\"SAM    \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n";

class LogContactTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no log line, counter or list entry carries
  // over from another one.
  void SetUp() override {
    driver.startNormally();
    useTypedDateAndTime();
  }
  MainForm& form() { return driver.form(); }

  // Date and time as the clock would have filled them, without waiting for its tick.
  void useTypedDateAndTime() {
    // Both values must match the date and time columns of kLoggedK1ABC, or the byte comparisons
    // fail.
    form().txtDate.text = "09/18/2021";
    form().txtTime.text = "14:35";
  }

  // Callsign, report sent, report received, chapter and name, each field left with Tab.
  void typeRow(const std::string& call, const std::string& chapter = "012", const std::string& name = "SAM") {
    // The text goes to whichever box has the cursor, so it must be in the callsign box on entry.
    // Tabbing through also brings N to 1 when the chapter is new for the current mode.
    for (const std::string& text : {call, std::string("59"), std::string("59"), chapter, name}) {
      driver.type(text);
      driver.tab();
    }
  }

  std::string log() { return driver.folder.read("vcqsolog.txt"); }

  FormDriver driver;
};

// Clearing is partial: callsign, chapter and name are emptied, while date and band stay for the
// next contact. N was 1 after the new chapter was typed and must be back at 0, so that the flag
// doesn't carry over into the next row.
TEST_F(LogContactTest, TypedContactLandsInTheLogByteForByteAndTheRowIsCleared) {
  typeRow("K1ABC");
  driver.insert();

  EXPECT_EQ(log(), kLoggedK1ABC);
  EXPECT_EQ(form().txtCallsign.text, "");
  EXPECT_EQ(form().txtChapter.text, "");
  EXPECT_EQ(form().txtName.text, "");
  EXPECT_EQ(form().txtDate.text, "09/18/2021");
  EXPECT_EQ(form().cboBand.text(), "20");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  EXPECT_EQ(form().N, 0);
  EXPECT_NE(form().txtRecentLog.text.find("K1ABC"), std::string::npos);
}

TEST_F(LogContactTest, IncompleteOrUncheckedRowsAreRefusedAndNothingIsWritten) {
  // A row describes one spoiled field: arrange runs after a complete entry has been set up, and
  // message is the single box expected for it.
  struct Refusal {
    const char* what;
    std::function<void()> arrange;
    std::string message;
  };
  const std::vector<Refusal> refusals = {
      {"no chapter", [&] { form().txtChapter.text.clear(); }, "You Must complete all Input to Log a Contact"},
      {"no report received", [&] { form().txtRptRcv.text.clear(); }, "You Must complete all Input to Log a Contact"},
      {"cursor still in the chapter field", [&] { form().chpfocck = "yes"; },
       "You must press Tab to check Chapter status before logging contact"},
      {"chapter not formatted", [&] { form().txtChapter.text = "12"; }, "You Must PRESS TAB before you PRESS INSERT"},
  };
  for (const Refusal& refusal : refusals) {
    // The complete entry is set again on each pass because the previous arrange left its damage
    // behind. No Tab is pressed here, so chpfocck has to be put to "no" by hand, the state in
    // which the cursor has left the chapter box.
    form().txtCallsign.text = "K1ABC";
    // txtYears holds the report sent, whatever its name suggests; together with txtRptRcv it fills
    // the two report columns of the log.
    form().txtYears.text = form().txtRptRcv.text = "59";
    form().txtChapter.text = "012";
    form().chpfocck = "no";
    refusal.arrange();
    driver.op.clear();
    driver.insert();
    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{refusal.message}) << refusal.what;
    EXPECT_FALSE(driver.op.shown[0].title.has_value()) << refusal.what;
    EXPECT_EQ(log(), "") << refusal.what;
    EXPECT_EQ(form().txtCallsign.text, "K1ABC") << refusal.what;
  }
}

// Unlike the chapter and the report received, the name may stay empty; the log then gets seven
// blanks in its column.
TEST_F(LogContactTest, AnEmptyNameIsLogged) {
  form().txtCallsign.text = "K1ABC";
  form().txtYears.text = form().txtRptRcv.text = "59";
  form().txtChapter.text = "012";
  driver.insert();
  EXPECT_EQ(log(), "\"K1ABC   \",\"59  \",\"59  \",\"012\",\"       \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n");
}

// N is 1, which would normally record 012 as a new chapter, so the DUPE comment alone has to hold
// back the phone total, the chapter file and the list. The row and N are still reset as after a
// counted contact.
TEST_F(LogContactTest, ADupeIsLoggedButNeitherCountedNorRecorded) {
  typeRow("K1ABC");
  form().N = 1;
  form().txtComment.text = "DUPE";
  driver.insert();

  EXPECT_NE(log().find("\"DUPE\"\r\n"), std::string::npos);
  EXPECT_EQ(form().counters.ptot, 0);
  EXPECT_EQ(driver.folder.read("Chapsworked.txt").find("012"), std::string::npos);
  EXPECT_EQ(form().lstChptrswrked.count(), 0);
  EXPECT_EQ(form().N, 0);
  EXPECT_EQ(form().txtCallsign.text, "");
}

// BNVC in the comment makes the claim. The log pads callsigns to eight characters, but
// BonusCall.txt must get just the five of this one.
TEST_F(LogContactTest, AClaimedBonusGoesToTheBonusFileWithoutPadding) {
  // The literal is split after \xD8 because a hex escape swallows all hex digits that follow it,
  // and A, B and C are hex digits.
  typeRow("K\xD8" "ABC", "599");
  form().txtComment.text = "BNVC";
  driver.insert();
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"K\xD8" "ABC\"\r\n");
  EXPECT_EQ(form().counters.ptot, 1);
}

// What counts is the mode at Insert, not the one at chapter entry. 012 is typed as new under
// phone, but the contact is logged as CW, where 012 is already listed: ctot goes to 1 while
// ochptot, file and list stay at one entry. The second half logs 003 under DIG, where it really is
// new.
TEST_F(LogContactTest, ANewChapterGoesToTheListOfTheModeItIsLoggedUnderOnce) {
  // The start has already loaded the lists, so file, list and counter have to be set together to
  // pass for one worked chapter.
  driver.folder.write("CWchapsworked.txt", "\"012\"\r\n");
  form().lstCWChapswrked.add("012");
  form().counters.ochptot = 1;

  typeRow("K1ABC");
  form().N = 1;  // found new for phone at chapter entry
  driver.choose(form().cboMode, "CW");  // then switched to CW before Insert
  driver.insert();

  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(form().lstCWChapswrked.count(), 1);
  EXPECT_EQ(form().counters.ochptot, 1);
  EXPECT_EQ(form().counters.ctot, 1);
  EXPECT_EQ(form().N, 0);

  driver.choose(form().cboMode, "DIG");
  // typeRow types where the cursor is, so it goes back to the callsign after the mode box was
  // used.
  driver.click(form().txtCallsign);
  typeRow("W1AW", "003");
  form().N = 1;
  driver.insert();
  EXPECT_EQ(driver.folder.read("DIGchapswrk.txt"), "\"003\"\r\n");
  EXPECT_EQ(form().counters.dchptot, 1);
}

TEST_F(LogContactTest, WithCountingOffTheContactIsLoggedButNotCounted) {
  form().Counting = "No";
  typeRow("K1ABC");
  driver.insert();
  EXPECT_EQ(log(), kLoggedK1ABC);
  EXPECT_EQ(form().counters.ptot, 0);
  EXPECT_EQ(form().gridBox(3, 1).text, " 0");
}

// One contact raises three counters: its band and mode, its band, and the overall total. Grid
// boxes show a blank followed by the number.
TEST_F(LogContactTest, CountingShowsTheContactInTheGrid) {
  typeRow("K1ABC");
  driver.insert();
  EXPECT_EQ(form().counters.p20, 1);
  EXPECT_EQ(form().counters.t20, 1);
  EXPECT_EQ(form().counters.ttot, 1);
  EXPECT_EQ(form().gridBox(3, 1).text, " 1");   // txt20PHN
  EXPECT_EQ(form().gridBox(8, 3).text, " 1");   // txtTOTTOT
}

// A failed append must leave no trace: row, N, counters, lists and the two follower files stand as
// before Insert. That is what lets the same key repeat the contact without counting it or its
// chapter twice.
TEST_F(LogContactTest, AFailedAppendKeepsTheRowAndTheContactIsLoggedOnceTheLogCanBeWritten) {
  typeRow("K1ABC");  // 012 is new on phone
  ASSERT_EQ(form().N, 1);
  form().txtComment.text = "BNVC";
  driver.op.clear();
  {
    // Write access comes back when this object leaves the block, which the second Insert depends
    // on.
    ReadOnlyFile unwritable(driver.folder.path() / "vcqsolog.txt");
    driver.insert();
  }

  ASSERT_EQ(driver.op.shown.size(), 1u);
  const std::string& text = driver.op.shown.front().text;
  // rfind with position 0 can match at the very start and nowhere else, so this is a prefix test.
  EXPECT_EQ(text.rfind("An unexpected error as occurred: \r\nError number: 70\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nThis error occurredd writing QSO to Log\r\n"), std::string::npos);
  EXPECT_EQ(log(), "");
  EXPECT_EQ(form().txtCallsign.text, "K1ABC");
  EXPECT_EQ(form().txtChapter.text, "012");
  EXPECT_EQ(form().txtName.text, "SAM");
  EXPECT_EQ(form().txtComment.text, "BNVC");
  EXPECT_EQ(form().N, 1);
  EXPECT_EQ(form().counters.ptot, 0);
  EXPECT_EQ(form().lstChptrswrked.count(), 0);
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "");
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "");

  // The log can be written again: the same Insert logs the contact, once.
  driver.op.clear();
  driver.insert();
  EXPECT_TRUE(driver.op.shown.empty());
  // The last three characters are the closing quote, CR and LF; they are cut off so that the
  // comment can go between the quotes.
  EXPECT_EQ(log(), kLoggedK1ABC.substr(0, kLoggedK1ABC.size() - 3) + "BNVC\"\r\n");
  EXPECT_EQ(form().txtCallsign.text, "");
  EXPECT_EQ(form().counters.ptot, 1);
  EXPECT_EQ(form().counters.chptot, 1);
  EXPECT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"012"});
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"K1ABC\"\r\n");
}

// The lists can be derived from the log, so a list that fails doesn't undo the logged contact.
// vcqsolog.rebuild stays behind as a mark, and the next start that finds it builds the lists from
// the log, here 012 and 020, and removes the mark.
TEST_F(LogContactTest, AListThatCannotBeWrittenLeavesTheListsToBeRebuiltAtTheNextStart) {
  typeRow("K1ABC");  // 012 is new on phone
  ASSERT_EQ(form().N, 1);
  driver.op.clear();
  {
    ReadOnlyFile unwritable(driver.folder.path() / "Chapsworked.txt");
    driver.insert();
  }
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_NE(driver.op.shown.front().text.find("This error occurredd writing QSO to Log"), std::string::npos);
  EXPECT_EQ(log(), kLoggedK1ABC);
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "");
  EXPECT_TRUE(driver.folder.exists("vcqsolog.rebuild"));

  // A later contact whose lists are written leaves the mark standing: the first one's chapter
  // is still missing from its list.
  driver.op.clear();
  typeRow("K1DEF", "020");
  ASSERT_EQ(form().N, 1);
  driver.insert();
  EXPECT_TRUE(driver.op.shown.empty());
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"020\"\r\n");
  EXPECT_TRUE(driver.folder.exists("vcqsolog.rebuild"));

  driver.start();
  const std::string rebuilt =
      "The last change to the Log did not reach the chapter lists.  The chapter lists and the bonus calls have been "
      "rebuilt from the Log.";
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{rebuilt});
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n\"020\"\r\n");
  EXPECT_EQ(form().counters.chptot, 2);
  EXPECT_FALSE(driver.folder.exists("vcqsolog.rebuild"));
}

// 64 << 20 is 67,108,864 bytes, and the file is made one byte longer than that. Insert must name
// the limit, keep the row and write no bonus call for a contact that the log didn't take.
TEST_F(LogContactTest, ALogLargerThanALogMayBeTakesNoContact) {
  // Put in the log's place while the program runs: far past any log, most of it a hole.
  std::filesystem::resize_file(driver.folder.path() / "vcqsolog.txt", (std::uintmax_t{64} << 20) + 1);
  for (const char* comment : {"", "BNVC"}) {  // with and without a list to follow
    form().txtCallsign.text = "K1ABC";
    form().txtYears.text = form().txtRptRcv.text = "59";
    form().txtChapter.text = "012";
    form().txtComment.text = comment;
    form().chpfocck = "no";
    driver.op.clear();
    driver.insert();
    ASSERT_EQ(driver.op.texts().size(), 1u) << comment;
    EXPECT_NE(driver.op.texts()[0].find("Description: Path/File access error on vcqsolog.txt (larger than the 64 MB "
                                        "such a file may hold)\r\nThis error occurredd writing QSO to Log"),
              std::string::npos)
        << driver.op.texts()[0];
    // Comparing sizes is enough here, since even one appended line would make the file longer.
    EXPECT_EQ(std::filesystem::file_size(driver.folder.path() / "vcqsolog.txt"), (std::uintmax_t{64} << 20) + 1);
    EXPECT_EQ(form().txtCallsign.text, "K1ABC") << comment;
    EXPECT_EQ(driver.folder.read("BonusCall.txt"), "") << comment;
  }
}

}  // namespace
}  // namespace vc::test
