/*
 * Checks what a start makes of the folder it finds: a first run without LogOnFile.txt, a normal
 * run with station details, log and chapter lists, files that are damaged or can't be read or
 * written, and the flag in NoGreeting.txt that governs the start message. Tests put their files
 * into driver.folder before starting and then read the recorded messages, the form and the files.
 * prepareNormalStart and start are called apart where something has to happen in between, such as
 * taking the chapter table away. Many of the failures are made by putting a folder where a file
 * belongs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/contact_lines.h"
#include "support/file_faults.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

// The flag as the program writes it, with quotes and CR LF. The tests compare the whole file with
// these two, so the form matters as well as the word.
const std::string kYes = "\"YES\"\r\n";
const std::string kNo = "\"NO\"\r\n";
const std::string kStartMessageTitle = "IMPORTANT!!!  READ THIS CAREFULLY!!!  ";

// No LogOnFile.txt means a first run. The main form exists but stays hidden behind the login
// window, and the data files are created empty so that later starts find them. The flag file gets
// YES, so the start message will come up at the first normal start. LogOnFile.txt itself must not
// be created here, or the next start would no longer be a first run.
TEST(FirstRun, GreetsOpensTheLoginWindowAndCreatesTheDataFiles) {
  FormDriver driver;
  driver.folder.addShippedChapterTable();
  driver.start();

  ASSERT_EQ(driver.op.texts(),
            (std::vector<std::string>{
                "Welcome to VCWinLog.  This program was created by the VCWinLog developers, VC1LOG, for use by "
                "friends to log contacts in the annual Varden Corvale QSO Party.  No warranty or other guarantee is "
                "offered.  Users should be aware that this program is used at their own risk.  It would be a "
                "mistake to use the program without reading the associated documentation. While every effort was "
                "made to make the program intuitive in operation, there are some functions that are not obvious. "
                "It would be wise to experiment with the program in a non-contest environment.  In addition to the "
                "VCWinLog program, the VCChapters file is required and a History file is optional.  You must load "
                "the additional files to the same folder where the program is loaded.  Questions and/or other "
                "feedback can be sent to: vcwinlog@example.org",
                "You will now input information used by VCWinLog for logging and printing reports"}));
  EXPECT_FALSE(driver.op.shown[0].question);
  // Just the welcome is checked for being system modal; neither box is a question, so no answer
  // has to be queued before the start.
  EXPECT_TRUE(driver.op.shown[0].systemModal);
  EXPECT_FALSE(driver.op.shown[1].question);
  EXPECT_FALSE(driver.form().visible);
  EXPECT_TRUE(driver.login().visible);
  EXPECT_EQ(driver.focusName(), "txtCallsignLogin");
  EXPECT_FALSE(driver.session().endRequested());

  for (const char* name : {"BonusCall.txt", "vchistory.txt", "Chapsworked.txt", "CWchapsworked.txt",
                           "DIGchapswrk.txt", "vcqsolog.txt"})
    EXPECT_EQ(driver.folder.read(name), "") << name;
  EXPECT_EQ(driver.folder.read("NoGreeting.txt"), kYes);
  EXPECT_FALSE(driver.folder.exists("LogOnFile.txt"));
  EXPECT_FALSE(driver.folder.exists("CWbuffRecord.txt"));
  // The caption is a blank, the callsign, " - - " and the year. With both values still empty, that
  // leaves two blanks, the dashes and a blank.
  EXPECT_EQ(driver.form().Label12.caption, "  - - ");
  EXPECT_EQ(driver.form().txtTotOtrCts.text, "0");
}

TEST(FirstRun, WithoutTheChapterTableTheProgramEndsAfterTellingWhy) {
  FormDriver driver;
  driver.start();

  // The first two boxes are the welcome and the note about the station details; the missing table
  // is reported after them. Unlike a normal start that fails, this one leaves the login window
  // visible although the end has been requested.
  ASSERT_EQ(driver.op.shown.size(), 3u);
  EXPECT_EQ(driver.op.shown[2].text,
            "The VCChapters File is not found.You must copy\r\nthe VCChapters.txt file to  the same folder that "
            "has\r\nVCWinLog.");
  EXPECT_TRUE(driver.login().visible);
  EXPECT_TRUE(driver.session().endRequested());
}

TEST(NormalStart, AnUnreadableChapterTableEndsTheProgramWithItsDescription) {
  FormDriver driver;
  driver.prepareNormalStart();
  std::filesystem::remove(driver.folder.path() / "VCChapters.txt");
  // A folder of that name exists but can't be read as a table. That leads to the critical box with
  // a description and a beep, not to the advice to copy the file that a missing table gets.
  std::filesystem::create_directory(driver.folder.path() / "VCChapters.txt");
  driver.start();

  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_EQ(driver.op.shown[0].icon, Icon::Critical);
  EXPECT_NE(driver.op.shown[0].text.find("VCChapters.txt"), std::string::npos);
  EXPECT_EQ(driver.op.beeps, 1);
  EXPECT_TRUE(driver.session().endRequested());
}

// Callsign, year, offset, chapter and e-mail come from the station file of a normal start; band,
// mode and the switches are the program's own defaults. Other tests lean on these defaults, for
// example on 20 and PHN in the logged lines.
TEST(NormalStart, TakesTheStationDetailsAndSetsTheDefaults) {
  FormDriver driver;
  driver.startNormally();
  MainForm& form = driver.form();

  EXPECT_TRUE(driver.op.shown.empty());
  EXPECT_TRUE(form.visible);
  EXPECT_FALSE(driver.login().visible);
  EXPECT_EQ(form.Label12.caption, " VC1XYZ - - 2026");
  EXPECT_EQ(form.txtTotOtrCts.text, "5");
  EXPECT_EQ(form.uHr, 5);
  EXPECT_EQ(form.ownChapter, "012");
  EXPECT_EQ(form.emailadr, "ann@example.org");
  EXPECT_EQ(form.cboBand.text(), "20");
  EXPECT_EQ(form.cboMode.text(), "PHN");
  EXPECT_EQ(form.Counting, "Yes");
  EXPECT_EQ(form.HistoryFile, "On");
  EXPECT_EQ(form.Prompt, "OFF");
  EXPECT_EQ(form.BonusTim, "ON");
  EXPECT_EQ(form.NewChapTim, "ON");
  EXPECT_TRUE(form.Timer1.enabled);
  EXPECT_EQ(form.Timer1.intervalMs, 1000);
  EXPECT_FALSE(form.Timer2.enabled);
  EXPECT_TRUE(form.txtRecentLog.visible);
  EXPECT_FALSE(form.txtPrevCon.visible);
  EXPECT_FALSE(form.frmCounters.visible);
  EXPECT_FALSE(form.txtNewChap.visible);
  // The totals line fills with the first clock tick.
  EXPECT_EQ(form.txtTotScore.text, "");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  // The flag stays at NO, which is also why no box was shown above.
  EXPECT_EQ(driver.folder.read("NoGreeting.txt"), kNo);
}

TEST(NormalStart, RecentLogShowsTheLastNineOfThirtyLines) {
  FormDriver driver;
  std::string log;
  for (int line = 1; line <= 30; ++line) log += contactLine("VC1A" + std::to_string(line), "20 ", "PHN");
  driver.folder.write("vcqsolog.txt", log);
  driver.startNormally();

  std::string expected;
  // The callsign keeps its padding to eight characters and two blanks follow, so VC1A22 has four
  // blanks behind it. The line ends in a blank because the comment, which would come next, is
  // empty.
  for (int line = 22; line <= 30; ++line)
    expected += "  09/18/2021  14:35 VC1A" + std::to_string(line) + "    59   59   012 SAM      20  PHN \r\n";
  EXPECT_EQ(driver.form().txtRecentLog.text, expected);
  EXPECT_EQ(driver.form().gridBox(3, 1).text, " 30");
}

TEST(NormalStart, AShortLogIsShownWholeWithItsComments) {
  FormDriver driver;
  // The comma in "a, b" is part of the comment and must not split it into two fields. The mode CW
  // carries its padding blank, so two blanks stand before the comment in the view.
  driver.folder.write("vcqsolog.txt", contactLine("VC1A", "20 ", "PHN") + contactLine("VC1B", "40 ", "CW ", "a, b"));
  driver.startNormally();
  EXPECT_EQ(driver.form().txtRecentLog.text,
            "  09/18/2021  14:35 VC1A      59   59   012 SAM      20  PHN \r\n"
            "  09/18/2021  14:35 VC1B      59   59   012 SAM      40  CW  a, b\r\n");
}

// The second line has a quote that is never closed. The damage must stay within that line: VC1A
// before it and VC1C after it are still counted, which makes 2, and VC1C still shows in the view.
TEST(NormalStart, ABrokenLogLineIsReportedOnceAndPassedOver) {
  FormDriver driver;
  driver.folder.write("vcqsolog.txt",
                      contactLine("VC1A", "20 ", "PHN") + "\"VC1B\",\"broken\r\n" + contactLine("VC1C", "20 ", "PHN"));
  driver.startNormally();

  // Once by the counters, once by the view: each reader says what it passed over.
  ASSERT_EQ(driver.op.shown.size(), 2u);
  EXPECT_NE(driver.op.shown[0].text.find("Line 2 of vcqsolog.txt"), std::string::npos);
  EXPECT_NE(driver.op.shown[0].text.find("This error occurred reading the Log to reset counters"), std::string::npos);
  EXPECT_EQ(driver.form().gridBox(3, 1).text, " 2");
  EXPECT_NE(driver.form().txtRecentLog.text.find("VC1C"), std::string::npos);
}

// Short numbers are filled up on loading, so 5 without quotes becomes 005 and "12" becomes 012.
// The phone and CW lists come out sorted, while the digital one keeps the order of its file.
// Duplicates are kept and counted: 003 stands twice in the CW file, so its five lines give ochptot
// 5.
TEST(NormalStart, WorkedChapterListsLoadWithThreeDigits) {
  FormDriver driver;
  driver.folder.write("Chapsworked.txt", "\"007\"\r\n\"003\"\r\n\"012\"\r\n");
  driver.folder.write("CWchapsworked.txt", "\"007\"\r\n\"003\"\r\n5\r\n\"12\"\r\n\"003\"\r\n");
  driver.folder.write("DIGchapswrk.txt", "\"007\"\r\n\"003\"\r\n\"012\"\r\n");
  driver.startNormally();
  MainForm& form = driver.form();

  EXPECT_EQ(form.lstChptrswrked.items, (std::vector<std::string>{"003", "007", "012"}));
  EXPECT_EQ(form.lstCWChapswrked.items, (std::vector<std::string>{"003", "003", "005", "007", "012"}));
  EXPECT_EQ(form.lstDigChapsWrk.items, (std::vector<std::string>{"007", "003", "012"}));
  EXPECT_EQ(form.counters.chptot, 3);
  EXPECT_EQ(form.counters.ochptot, 5);
  EXPECT_EQ(form.counters.dchptot, 3);
}

TEST(NormalStart, AnUnreadableListIsReportedOnceAndTheOthersStillLoad) {
  FormDriver driver;
  // The folder makes the phone list unreadable. The CW list is loaded after a failure like this
  // only if the start goes on past it, hence the check of its one entry.
  std::filesystem::create_directory(driver.folder.path() / "Chapsworked.txt");
  driver.folder.write("CWchapsworked.txt", "\"007\"\r\n");
  driver.startNormally();

  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_NE(driver.op.shown[0].text.find("Chapsworked.txt"), std::string::npos);
  EXPECT_NE(driver.op.shown[0].text.find("This error occurred starting VCWinLog"), std::string::npos);
  EXPECT_EQ(driver.form().lstCWChapswrked.items, (std::vector<std::string>{"007"}));
  EXPECT_EQ(driver.form().counters.ochptot, 1);
}

// Both the counters and the recent view read the log, and with a broken line each of them reports
// for itself. When there is no usable file at all, the operator should see one box, and the start
// still ends with zero totals and the cursor in the callsign.
TEST(NormalStart, ALogThatCannotBeCreatedIsReportedOnce) {
  FormDriver driver;
  std::filesystem::create_directory(driver.folder.path() / "vcqsolog.txt");
  driver.startNormally();

  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_NE(driver.op.shown[0].text.find("vcqsolog.txt"), std::string::npos);
  EXPECT_EQ(driver.form().gridBox(8, 3).text, " 0");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
}

// A log that can be read still has its contacts counted, here 2, so this is a warning with its own
// text rather than an error, and the program stays open. The message gives the full path because
// the operator has to find the file to change its permissions.
TEST(NormalStart, ALogThatCanBeReadButNotWrittenIsCountedAndNamedOnce) {
  FormDriver driver;
  driver.prepareNormalStart();
  driver.folder.write("vcqsolog.txt", contactLine("VC1A", "20 ", "PHN") + contactLine("VC1B", "40 ", "CW "));
  {
    // Made read-only after the contacts are in, and just for the length of the start.
    ReadOnlyFile unwritable(driver.folder.path() / "vcqsolog.txt");
    driver.start();
  }

  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_EQ(driver.op.shown[0].text, "VCWinLog can't write to the Log file\r\n" +
                                         (driver.folder.path() / "vcqsolog.txt").string() +
                                         "\r\n(Permission denied: vcqsolog.txt).\r\nThe contacts in it are "
                                         "counted, but no contact can be logged until the file can be written.");
  EXPECT_EQ(driver.op.shown[0].icon, Icon::Exclamation);
  EXPECT_EQ(driver.form().gridBox(8, 3).text, " 2");
  EXPECT_NE(driver.form().txtRecentLog.text.find("VC1B"), std::string::npos);
  EXPECT_FALSE(driver.session().endRequested());
}

// On a file system that tells capitals from small letters, a lookup by exact name would miss these
// three files. The last check matters most there: a new, empty vcqsolog.txt beside the real log
// would split the contacts over two files.
TEST(NormalStart, FindsDataFilesWhateverTheirLetterCase) {
  FormDriver driver;
  driver.folder.write("logonfile.TXT",
                      "\"VC1XYZ\",\"012\",\"\",\"\",\"599\",\"ANN\",\"\",\"\",\"\",\"2026\",5,\"\"\r\n");
  driver.folder.write("VCQSOLOG.TXT", contactLine("VC1A", "20 ", "PHN"));
  driver.folder.write("chapsworked.txt", "\"007\"\r\n");
  driver.startNormally();

  EXPECT_EQ(driver.form().Label12.caption, " VC1XYZ - - 2026");
  EXPECT_EQ(driver.form().gridBox(3, 1).text, " 1");
  EXPECT_EQ(driver.form().lstChptrswrked.items, (std::vector<std::string>{"007"}));
  EXPECT_FALSE(driver.folder.exists("vcqsolog.txt"));
}

// --- The start message ---

struct StartMessageCase {
  const char* flagFile;  // nullptr: missing
  bool shown;
};

class StartMessageFlag : public ::testing::TestWithParam<StartMessageCase> {};

TEST_P(StartMessageFlag, ShownUnlessTheFlagFileHoldsNo) {
  FormDriver driver;
  // Written before the preparation, which leaves a file that is already there alone; otherwise its
  // own flag would replace the one under test.
  if (GetParam().flagFile) driver.folder.write("NoGreeting.txt", GetParam().flagFile);
  driver.prepareNormalStart();
  // Queued for the one question that may come. Where the flag is NO, nothing asks and the answer
  // stays unused.
  driver.op.answer(true);
  driver.start();

  if (!GetParam().shown) {
    EXPECT_TRUE(driver.op.shown.empty());
    return;
  }
  ASSERT_EQ(driver.op.shown.size(), 1u);
  const ShownMessage& shown = driver.op.shown[0];
  EXPECT_TRUE(shown.question);
  EXPECT_EQ(shown.icon, Icon::Question);
  EXPECT_EQ(shown.title, kStartMessageTitle);
  EXPECT_EQ(shown.text,
            "VERY IMPORTANT!!! READ THIS INFORMATION!!! \r\n\r\nThe Program starts in a default logging operation "
            "\r\nwith the BAND on 20 Meters and the MODE on Phone\r\nYou may change the Band or Mode at any time.  "
            "Contacts\r\nwill be logged by pressing the INSERT key.\r\n \r\nTo use VCWINLOG to send Morse Code, you "
            "must open the\r\nCOM Port.  Click SetPort on the Menu and click on SetPort1\r\nYou may also select "
            "Port 2 if your computer is so equipped.\r\n \r\nWARNING!!!  DO NOT CLICK ON SETPORT IF YOUR COMPUTER "
            "DOES NOT\r\nHAVE A 9 OR 25 PIN SERIAL PORT.  OR.. YOU HAVE A USB TO SERIAL ADAPTER\r\nUNEXPECTED "
            "RESULTS MAY OCCUR.\r\n\r\n\r\nALWAYS SHOW THIS MESSAGE WHEN PROGRAM STARTS   ");
  // A yes writes the flag anew in its full form, so the rows that began with an empty file, "no"
  // or "NO " end with a proper YES too.
  EXPECT_EQ(driver.folder.read("NoGreeting.txt"), kYes);
}

// NO counts with or without quotes, but the match is exact: small letters, a blank behind the word
// or an empty file bring the message up. A damaged flag therefore shows the message instead of
// hiding it.
INSTANTIATE_TEST_SUITE_P(Contents, StartMessageFlag,
                         ::testing::Values(StartMessageCase{"\"NO\"\r\n", false}, StartMessageCase{"NO\r\n", false},
                                           StartMessageCase{"\"YES\"\r\n", true}, StartMessageCase{"\"no\"\r\n", true},
                                           StartMessageCase{"", true}, StartMessageCase{"\"NO \"\r\n", true}));

TEST(StartMessage, AnsweringNoTurnsItOffAndResetTurnsItBackOn) {
  FormDriver driver;
  driver.folder.write("NoGreeting.txt", kYes);
  driver.prepareNormalStart();
  driver.op.answer(false);
  driver.start();
  EXPECT_EQ(driver.folder.read("NoGreeting.txt"), kNo);

  // Stands for the next start of the program. It works on a copy of the first folder, so the NO
  // written there by the first driver is what keeps its start silent. The copy already holds the
  // station details and the chapter table, so a plain start is enough.
  FormDriver second;
  // File by file: mingw's library refuses to copy a folder onto one that exists.
  for (const auto& entry : std::filesystem::directory_iterator(driver.folder.path()))
    std::filesystem::copy_file(entry.path(), second.folder.path() / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  second.start();
  EXPECT_TRUE(second.op.shown.empty());

  // The reset takes effect through the file alone: the message is not shown now, just announced
  // for the next start.
  second.command("mnuResetMsg");
  EXPECT_EQ(second.folder.read("NoGreeting.txt"), kYes);
  EXPECT_EQ(second.op.texts(),
            (std::vector<std::string>{"The START MESSAGE will be shown the next time you start VCWINLOG"}));
}

TEST(StartMessage, ResetThatCannotWriteSaysSoInsteadOfConfirming) {
  FormDriver driver;
  driver.startNormally();
  std::filesystem::remove(driver.folder.path() / "NoGreeting.txt");
  std::filesystem::create_directory(driver.folder.path() / "NoGreeting.txt");
  // With something inside it, the folder can't be removed as an empty one to make room for the
  // flag file, so the write has to fail.
  std::filesystem::create_directory(driver.folder.path() / "NoGreeting.txt" / "keep");

  driver.command("mnuResetMsg");
  // Exactly one box: the error has to replace the confirmation, since a promise to show the
  // message next time would be wrong when the flag wasn't stored.
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_NE(driver.op.shown[0].text.find("An unexpected error as occurred: "), std::string::npos);
}

}  // namespace
}  // namespace vc::test
