/*
 * Exercises what happens when Tab leaves the callsign field: the own-callsign test first, then the
 * dupe check, the list of previous contacts and the history look-up. Each test gives start() the
 * log and history contents, and start() must come first because it writes both files and opens the
 * window over them. enterCallsign() then types and tabs, and the tests read the messages, the
 * filled row and the cursor position. A station found in a file leaves the cursor in the name
 * field, an unknown one in the first report field.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "entry/callsign_fixture.h"
#include "records/login_record.h"

namespace vc::test {
namespace {

// Shown when neither the log nor the history supplies the station. There is no line break at the
// end, and the comparison is exact.
const std::string kHints =
    "     No previous contact or history for this station\r\n"
    "     Enter all information and Press F11\r\n"
    "     to add info to History file";

class CallsignEntryTest : public CallsignFixture {};

TEST_F(CallsignEntryTest, TypedZerosBecomeSlashedAndLettersCapitalsWhileEnterIsRefused) {
  start();
  // The trailing \r stands for Enter: it brings up the message, adds nothing to the field and does
  // not move the cursor.
  driver.typeInto(form().txtCallsign, "k0abc\r");
  EXPECT_EQ(form().txtCallsign.text, "K\xD8" "ABC");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"You must press TAB to change Input Boxes"});
  // No title was given at all, which differs from a title that is an empty string.
  EXPECT_EQ(driver.op.shown[0].title, std::nullopt);
  EXPECT_EQ(driver.focusName(), "txtCallsign");
}

TEST_F(CallsignEntryTest, TheOwnCallsignIsRefusedButNotTheSameCallWrittenWithADigitZero) {
  // The own callsign is put in the log on the default band and mode, so a dupe question or a list
  // would give away a check that still ran.
  start(logLine("VC1XYZ", "012", "ANN"));
  // The reports are filled beforehand to show that the refusal empties more than the callsign.
  form().txtYears.text = "59";
  form().txtRptRcv.text = "59";
  enterCallsign("VC1XYZ");
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_EQ(driver.op.shown[0].text, "W A K E   U P!  Y O U  C A N 'T  W O R K  Y O U R S E L F!");
  EXPECT_EQ(driver.op.shown[0].title, std::optional<std::string>("Invalid"));
  EXPECT_EQ(driver.op.shown[0].icon, Icon::Exclamation);
  EXPECT_EQ(form().txtCallsign.text, "");
  EXPECT_EQ(form().txtYears.text, "");
  EXPECT_EQ(form().txtRptRcv.text, "");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  EXPECT_FALSE(form().txtPrevCon.visible) << "no other check ran";

  // A login record written with the digit zero never equals a callsign typed in the row.
  LoginRecord station = readLoginRecord(DataFolder(driver.folder.path())).value;
  station.callsign = "VC0XYZ";
  driver.folder.write("LogOnFile.txt", station.toLine());
  driver.op.clear();
  enterCallsign("vc0xyz");
  EXPECT_EQ(form().txtCallsign.text, "VC\xD8XYZ");
  // The hints come from the end of the checks, so this callsign went through them like that of an
  // unknown station.
  EXPECT_EQ(form().txtPrevCon.text, kHints);
}

TEST_F(CallsignEntryTest, AStationWorkedTwiceIsListedOldestFirstAndTheRowTakesTheLatestContact) {
  // The two K1ABC contacts differ in band, mode, chapter and name, so the asserts can tell which
  // one filled the row: 012 and SAM come from the later, 005 and AL from the earlier.
  start(logLine("K1ABC", "005", "AL", "20", "CW", "14:00") + logLine("W1AW", "123", "BOB") +
        logLine("K1ABC", "012", "SAM", "40", "PHN", "15:10", "QRP"));
  enterCallsign("K1ABC ");  // trailing spaces still match the padded callsign

  EXPECT_TRUE(driver.op.shown.empty()) << "not a dupe on 20 m phone";
  EXPECT_EQ(form().txtPrevCon.text,
            "  09/18/2021  14:00   K1ABC    599   579   005 AL      20  CW  \r\n"
            "  09/18/2021  15:10   K1ABC    599   579   012 SAM     40  PHN QRP\r\n");
  EXPECT_TRUE(form().txtPrevCon.visible);
  EXPECT_FALSE(form().txtRecentLog.visible);
  EXPECT_EQ(form().txtChapter.text, "012");
  EXPECT_EQ(form().txtName.text, "SAM    ");
  // The report field was entered first: its defaults replace the copied reports.
  EXPECT_EQ(form().txtYears.text, "59");
  EXPECT_EQ(form().txtRptRcv.text, "59");
  // Then the chapter check ran on the chapter filled in: 012 is new on phone.
  EXPECT_EQ(form().chpfocck, "no");
  EXPECT_EQ(form().N, 1);
  EXPECT_EQ(form().txtNewChap.text, "Rivermoor Chapter,Chapter 012 is a NEW CHAPTER!");
  EXPECT_EQ(driver.focusName(), "txtName");
  // A station that was found is not marked for the history file; an unknown one sets this to 1.
  EXPECT_EQ(form().WritHist, 0);

  // The row is complete: Insert logs the contact with the latest name.
  driver.insert();
  EXPECT_TRUE(driver.op.shown.empty());
  // The logged reports are the defaults 59, not the 599 and 579 of the earlier contacts.
  EXPECT_NE(driver.folder.read("vcqsolog.txt").find("\"K1ABC   \",\"59  \",\"59  \",\"012\",\"SAM    \",\"20 \""),
            std::string::npos);
}

TEST_F(CallsignEntryTest, AStationInTheHistoryFileFillsTheRowFromItsFirstRecord) {
  // The history holds the station twice with different data. The first record wins here, whereas
  // in the log the latest contact does.
  start(logLine("W1AW", "123", "BOB"), "\"W1AW\",\"001\",\"AL\"\r\n\"K\xD8" "ABC\",\"012\",\"SAM\"\r\n\"K\xD8" "ABC\",\"099\",\"TOM\"\r\n");
  enterCallsign("k0abc");
  EXPECT_TRUE(driver.op.shown.empty());
  EXPECT_EQ(form().txtPrevCon.text, "     The input data below is from the History File");
  EXPECT_TRUE(form().txtPrevCon.visible);
  EXPECT_EQ(form().txtChapter.text, "012");
  // Unlike a name copied from the log, which arrives padded to seven characters, this one has no
  // blanks behind it.
  EXPECT_EQ(form().txtName.text, "SAM");
  EXPECT_EQ(form().N, 1) << "the chapter check ran on the chapter from the history file";
  EXPECT_EQ(driver.focusName(), "txtName");
  EXPECT_EQ(form().WritHist, 0);
}

TEST_F(CallsignEntryTest, AStationTheChecksDoNotKnowIsInvitedIntoTheHistoryFile) {
  start(logLine("W1AW", "123", "BOB"), "\"K1ABC\",\"012\",\"SAM\"\r\n");
  // In neither file; then known to the history file only, with the look-up switched off.
  for (const char* callsign : {"W9ZZZ", "K1ABC"}) {
    enterCallsign(callsign);
    EXPECT_TRUE(driver.op.shown.empty()) << callsign;
    EXPECT_EQ(form().txtPrevCon.text, kHints) << callsign;
    EXPECT_TRUE(form().txtPrevCon.visible) << callsign;
    EXPECT_EQ(form().txtChapter.text, "") << callsign;
    EXPECT_EQ(form().WritHist, 1) << callsign;
    EXPECT_EQ(driver.focusName(), "txtYears") << callsign;
    driver.command("mnuClear");
    // Set back by hand so that the second pass has to raise it itself; a 1 left by W9ZZZ would
    // satisfy the check for K1ABC.
    form().WritHist = 0;
    // Takes effect for the second pass only, where K1ABC is in the history file but must still
    // count as unknown.
    driver.command("mnuHistoryFileOff");
    driver.op.clear();
  }
}

TEST_F(CallsignEntryTest, EachCheckReportsItsFailedReadOnceAndTheOthersStillRun) {
  start();
  // The files go only after start(), so the window opens normally and the failures come from the
  // checks.
  std::filesystem::remove(driver.folder.path() / "vcqsolog.txt");
  std::filesystem::remove(driver.folder.path() / "vchistory.txt");
  enterCallsign("K1ABC");
  const std::vector<std::string> texts = driver.op.texts();
  // One message for each of the three checks, in the order they run; a failed read does not stop
  // the next check.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0],
            "An unexpected error as occurred: \r\nError number: 53\r\nDescription: File not found: vcqsolog.txt\r\n"
            "This error occurred checking Log for Dupes\r\n");
  EXPECT_NE(texts[1].find("This error occurred checking Log for Previous Contacts\r\n"), std::string::npos);
  EXPECT_NE(texts[2].find("File not found: vchistory.txt\r\nThis error occurred checking History File\r\n"),
            std::string::npos);
  EXPECT_EQ(form().txtPrevCon.text, kHints);
}

TEST_F(CallsignEntryTest, ABrokenLineOfTheStationIsReportedOncePerCheckAndTheGoodOnesStillServe) {
  start(logLine("K1ABC", "012", "SAM", "40") + "\"K1ABC\",\"599\"\r\n" + "\"W1AW\" broken\r\n" +
        logLine("K1ABC", "013", "TOM", "15"));
  enterCallsign("K1ABC");
  const std::vector<std::string> texts = driver.op.texts();
  ASSERT_EQ(texts.size(), 2u);
  const std::string brokenLine = "Description: Line 2 of vcqsolog.txt is not a contact of ten values in double quotes and was passed over\r\n";
  EXPECT_NE(texts[0].find(brokenLine + "This error occurred checking Log for Dupes\r\n"), std::string::npos);
  EXPECT_NE(texts[1].find(brokenLine + "This error occurred checking Log for Previous Contacts\r\n"), std::string::npos);
  // Each listed contact ends in one line break, so two means that both good contacts are shown.
  EXPECT_EQ(std::count(form().txtPrevCon.text.begin(), form().txtPrevCon.text.end(), '\n'), 2);
  // TOM stands after the broken line, so reading went on past it.
  EXPECT_EQ(form().txtName.text, "TOM    ");
}

}  // namespace
}  // namespace vc::test
