/*
 * Covers the window that stores the station's own details in LogOnFile.txt: the first run, where
 * it opens by itself, the later visits from the menu, and the command that deletes the file.
 * Values go in by typing and Tab or through the session's textEdited; a successful submit writes
 * one line, hides the window and restarts the main one, which takes callsign, chapter, e-mail and
 * UTC offset from it. The session's generation tells a restart from none: it is 0 after the first
 * start and 1 after one submit. A refused or failed submit shows as one message with the window
 * still open. The table-driven suite near the end walks through the answers to the two delete
 * questions and the states the file can be in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/form_driver.h"

namespace vc::test {
namespace {

const std::string kAskDelete = "Are you sure you want to delete the Log In File?";
const std::string kAskReallyDelete =
    "Are you REALLY SURE you want to Delete the Log In File?  You will need to re-register!";

// The first run: the login window is open and the cursor is in its callsign box.
class FirstLogin : public ::testing::Test {
 protected:
  // The chapter table has to be there, because a start without it ends the program. No
  // LogOnFile.txt is written, and that makes this a first run. The welcome boxes are cleared so
  // that tests count just the messages they cause themselves.
  void SetUp() override {
    driver.folder.addShippedChapterTable();
    driver.start();
    driver.op.clear();
  }
  LoginForm& login() { return driver.login(); }

  // Types each value into the box the cursor is in, then Tab, in the window's tab order.
  void fillInTabOrder(const std::vector<std::string>& values) {
    for (const std::string& value : values) {
      driver.type(value);
      driver.tab();
    }
  }
  void fillAll(const std::string& utc) {
    // The tab order is not the order in the file: the name is typed third and stored sixth, the
    // address typed fifth and stored third, the e-mail typed ninth and stored last. The callsign
    // in small letters and the two-digit chapter are there to be corrected on the way in.
    fillInTabOrder({"vc1abc", "12", "Sam Smith", "Rivermoor Chapter", "1 Main Street", "Corvale", "VC", "00012",
                    "sam@example.org", "59", "2021", utc});
  }

  FormDriver driver;
};

TEST_F(FirstLogin, SubmitWritesTheOneLineFileAndRestartsTheMainWindow) {
  fillAll("5");
  // The corrections show in the boxes before Submit is pressed, so the operator sees what will be
  // stored.
  EXPECT_EQ(login().txtCallsignLogin.text, "VC1ABC");
  EXPECT_EQ(login().txtChapNoLogin.text, "012");
  EXPECT_EQ(driver.focusName(), "cmdLoginData");
  driver.op.answer(true);  // the start message of the restarted window
  driver.command("cmdLoginData");

  // The offset is the one field written without quotes, as a number. The zip code is text, which
  // keeps the leading zeros of 00012.
  EXPECT_EQ(driver.folder.read("LogOnFile.txt"),
            "\"VC1ABC\",\"012\",\"1 Main Street\",\"VC\",\"59\",\"Sam Smith\",\"Rivermoor Chapter\",\"Corvale\","
            "\"00012\",\"2021\",5,\"sam@example.org\"\r\n");
  EXPECT_FALSE(login().visible);
  EXPECT_EQ(login().txtNameLogin.text, "Sam Smith");  // hidden, not emptied
  EXPECT_EQ(driver.session().generation(), 1);
  // Fetched after the submit, so that the checks below look at the restarted window.
  MainForm& form = driver.form();
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(form.Label12.caption, " VC1ABC - - 2021");
  EXPECT_EQ(form.txtTotOtrCts.text, "5");
  EXPECT_EQ(form.ownChapter, "012");
  EXPECT_EQ(form.emailadr, "sam@example.org");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  // A normal start now: the flag file made on the first run asks for the start message.
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_EQ(driver.op.shown[0].title, std::string("IMPORTANT!!!  READ THIS CAREFULLY!!!  "));

  // Show Login brings the submitted values back.
  driver.command("mnuShowLogin");
  EXPECT_TRUE(login().visible);
  EXPECT_EQ(login().txtNameLogin.text, "Sam Smith");
  EXPECT_EQ(login().txtUTC.text, "5");
}

TEST_F(FirstLogin, TheOffsetIsStoredAsAWholeNumberOfHours) {
  // Fractions go down to the hour below, not toward zero: 5.5 gives 5, but -3.5 gives -4. Blanks
  // around the number and a plus sign are accepted. The stored value is searched with a comma on
  // both sides, so that a 5 inside some other field can't match.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"5", ",5,"}, {"-3", ",-3,"}, {"5.5", ",5,"}, {"-3.5", ",-4,"}, {" 7 ", ",7,"}, {"+2", ",2,"}, {"0", ",0,"}};
  // A successful submit restarts the main window, which would ask its start message on each pass;
  // the NO flag keeps the list of shown boxes empty.
  driver.folder.write("NoGreeting.txt", "\"NO\"\r\n");
  for (const auto& [typed, stored] : cases) {
    driver.session().textEdited(login().txtUTC, typed);
    driver.command("cmdLoginData");
    EXPECT_NE(driver.folder.read("LogOnFile.txt").find(stored), std::string::npos) << typed;
    EXPECT_TRUE(driver.op.shown.empty()) << typed;
    // The submit has hidden the window, so it is opened again for the next value.
    driver.command("mnuShowLogin");
  }
}

// Just a plain decimal number of hours passes. 5abc starts like a number, 1e3 and 0x10 are numbers
// in other notations, and 99999 is a whole number but far beyond any offset in hours; all of them
// are refused.
TEST_F(FirstLogin, AnOffsetThatIsNotANumberIsRefused) {
  for (const std::string typed : {"", "   ", "abc", "5abc", "1e3", "0x10", "99999", "."}) {
    driver.op.clear();
    driver.session().textEdited(login().txtUTC, typed);
    driver.command("cmdLoginData");
    ASSERT_EQ(driver.op.shown.size(), 1u) << typed;
    EXPECT_EQ(driver.op.shown[0].text,
              "Please enter your UTC offset as a number of hours: the hours you add to your local time to get UTC "
              "(5 for a station five hours behind UTC, -2 for a station two hours ahead).");
    // These three checks hold on each pass because no value before was accepted; one that slipped
    // through would leave a file and a higher generation behind.
    EXPECT_FALSE(driver.folder.exists("LogOnFile.txt")) << typed;
    EXPECT_TRUE(login().visible);
    EXPECT_EQ(driver.session().generation(), 0);
  }
}

// A number comes out with at least three digits: 12 and 5 gain zeros, 0123 loses one. 1234 keeps
// its four digits, and what isn't a number, such as 12a or an empty box, stays as typed.
TEST_F(FirstLogin, ChapterNumbersTakeThreeDigitsOnLeavingTheBox) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"12", "012"}, {"0123", "123"}, {"5", "005"}, {"1234", "1234"}, {"12a", "12a"}, {"", ""}};
  for (const auto& [typed, shown] : cases) {
    // The previous pass left its text in the box and the cursor beyond it, so both are put back
    // before typing.
    driver.click(login().txtChapNoLogin);
    login().txtChapNoLogin.text.clear();
    driver.type(typed);
    driver.tab();
    EXPECT_EQ(login().txtChapNoLogin.text, shown) << typed;
  }
}

// The two are kept out in different ways: line breaks in edited text are dropped and the rest is
// kept, while a typed quote is turned away with a beep. One beep in total means that the line
// break made none. Either character would upset a record that is one line of quoted fields.
TEST_F(FirstLogin, LineBreaksAndQuotesNeverReachTheBoxes) {
  driver.session().textEdited(login().txtCallsignLogin, "VC1\r\nABC");
  EXPECT_EQ(login().txtCallsignLogin.text, "VC1ABC");
  driver.type("\"");
  EXPECT_EQ(login().txtCallsignLogin.text, "VC1ABC");
  EXPECT_EQ(driver.op.beeps, 1);
}

TEST_F(FirstLogin, AFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
  // A folder in the file's place makes the write fail, and the folder inside it keeps it from
  // being removed as an empty one.
  std::filesystem::create_directories(driver.folder.path() / "LogOnFile.txt" / "inside");
  fillAll("5");
  driver.command("cmdLoginData");

  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_NE(driver.op.shown[0].text.find("This error occurred writing the LogIn File"), std::string::npos);
  EXPECT_TRUE(login().visible);
  EXPECT_EQ(driver.session().generation(), 0);
}

// --- A station that has logged in before ---

TEST(ShowLogin, FillsTheBoxesFromTheFileAndRefreshesTheStationValues) {
  FormDriver driver;
  driver.folder.write("LogOnFile.txt",
                      "\"VC1XYZ\",\"034\",\"2 High St\",\"VC\",\"599\",\"ANN\",\"Glenford\",\"Corvale\",\"123\","
                      "\"2026\",-3.5,\"ann@example.org\"\r\n");
  driver.startNormally();
  // The file changes while the program runs: chapter 034 becomes 035, the offset -3.5 becomes 7
  // and the e-mail is new. The menu command therefore has to read the file again instead of
  // showing what the start took from it, and uHr, ownChapter and emailadr in the main window must
  // follow.
  driver.folder.write("LogOnFile.txt",
                      "\"VC1XYZ\",\"035\",\"2 High St\",\"VC\",\"599\",\"ANN\",\"Glenford\",\"Corvale\",\"123\","
                      "\"2026\",7,\"new@example.org\"\r\n");
  driver.command("mnuShowLogin");

  LoginForm& login = driver.login();
  EXPECT_TRUE(login.visible);
  EXPECT_EQ(login.txtCallsignLogin.text, "VC1XYZ");
  EXPECT_EQ(login.txtChapNoLogin.text, "035");
  EXPECT_EQ(login.txtAddrLogin.text, "2 High St");
  EXPECT_EQ(login.txtChapNamLogIn.text, "Glenford");
  EXPECT_EQ(login.txtZipLogin.text, "123");
  EXPECT_EQ(login.txtConYrLogin.text, "2026");
  EXPECT_EQ(login.txtUTC.text, "7");
  EXPECT_EQ(login.txtEmail.text, "new@example.org");
  EXPECT_EQ(driver.form().uHr, 7);
  EXPECT_EQ(driver.form().ownChapter, "035");
  EXPECT_EQ(driver.form().emailadr, "new@example.org");
}

// Closing the window (Escape, its close button) stores nothing and leaves the entry row as it was.
TEST(ShowLogin, ClosingTheWindowStoresNothing) {
  FormDriver driver;
  const std::string stored =
      "\"VC1XYZ\",\"034\",\"2 High St\",\"VC\",\"599\",\"ANN\",\"Glenford\",\"Corvale\",\"123\",\"2026\",5,"
      "\"ann@example.org\"\r\n";
  driver.folder.write("LogOnFile.txt", stored);
  driver.startNormally();
  driver.typeInto(driver.form().txtCallsign, "K1ABC");
  driver.command("mnuShowLogin");
  // Leaves an unsaved edit in the window, which the close has to drop.
  driver.type("VC9");
  driver.command("frmVCLogInClose");

  EXPECT_FALSE(driver.login().visible);
  EXPECT_EQ(driver.folder.read("LogOnFile.txt"), stored);
  EXPECT_EQ(driver.session().generation(), 0);  // no restart, the row is kept
  EXPECT_EQ(driver.form().txtCallsign.text, "K1ABC");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  driver.command("mnuShowLogin");  // the stored details again
  EXPECT_EQ(driver.login().txtCallsignLogin.text, "VC1XYZ");
}

// Before the first details are stored there is no other window: the login window stays.
TEST_F(FirstLogin, TheFirstLoginWindowStaysWhenClosed) {
  driver.command("frmVCLogInClose");
  EXPECT_TRUE(login().visible);
  EXPECT_FALSE(driver.folder.exists("LogOnFile.txt"));
}

// Reading goes down to the hour below just as submitting does, so a -3.5 already in the file gives
// the same -4 as a typed one.
TEST(ShowLogin, ANegativeFractionalOffsetReadsAsTheHourBelow) {
  FormDriver driver;
  driver.folder.write("LogOnFile.txt", "\"VC1XYZ\",\"034\",\"\",\"\",\"599\",\"ANN\",\"\",\"\",\"\",\"2026\",-3.5,\"\"\r\n");
  driver.startNormally();
  EXPECT_EQ(driver.form().uHr, -4);
  EXPECT_EQ(driver.form().txtTotOtrCts.text, "-4");
}

// Typing can't put a quote into a box, but loading the file can, so Submit has to check again
// before it writes. The message names the box by its label, and the old file must stay as it was.
TEST(ShowLogin, AValueTheFileCannotHoldIsRefusedAtSubmit) {
  FormDriver driver;
  // Edited by hand: an unquoted chapter name with quotes inside.
  driver.folder.write("LogOnFile.txt",
                      "\"VC1XYZ\",\"034\",\"\",\"\",\"599\",\"ANN\",Old \"Mill\" Chapter,\"\",\"\",\"2026\",5,\"\"\r\n");
  driver.startNormally();
  const std::string before = driver.folder.read("LogOnFile.txt");
  driver.command("mnuShowLogin");
  driver.command("cmdLoginData");

  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_EQ(driver.op.shown[0].text,
            "Double quotes and line breaks can't be stored in the LogIn File.  Please remove them from the box "
            "\"Enter your Chapter Name:\".");
  EXPECT_EQ(driver.folder.read("LogOnFile.txt"), before);
  EXPECT_TRUE(driver.login().visible);
}

// "Delete LogIn File": two questions, then the file removed and the program ended; every other
// way out leaves the station's file (or an empty one) and the login window open.
enum class LoginFileBefore { Present, Gone, Folder };
// Empty and Absent are told apart because some answers leave a new file of no length where there
// was none. Any is for the case with a folder in the file's place, where there is no content to
// compare.
enum class LoginFileAfter { Kept, Empty, Absent, Any };
// Stands in the table for the box that describes the failure: checked by its icon and file name.
const std::string kCritical = "(a critical-error box naming LogOnFile.txt)";

// One path through the command. The answers go to the questions in order; texts lists all boxes
// expected, the questions included, so it can be longer than answers. The last member says whether
// the program asks to end.
struct DeleteLoginCase {
  const char* name;
  LoginFileBefore before;
  std::vector<bool> answers;
  std::vector<std::string> texts;
  LoginFileAfter after;
  bool ends;
};

class DeleteLogin : public ::testing::TestWithParam<DeleteLoginCase> {};

TEST_P(DeleteLogin, AsksTwiceAndDeletesOnlyOnTwoYeses) {
  const DeleteLoginCase& c = GetParam();
  FormDriver driver;
  driver.startNormally();
  const std::string station = driver.folder.read("LogOnFile.txt");
  const std::filesystem::path file = driver.folder.path() / "LogOnFile.txt";
  if (c.before != LoginFileBefore::Present) std::filesystem::remove(file);
  // The file was removed one line earlier for this case too, since a folder can't be created where
  // a file still stands.
  if (c.before == LoginFileBefore::Folder) std::filesystem::create_directories(file / "inside");
  // Hidden beforehand, so that the check at the end proves that the command itself opened the
  // window.
  driver.login().visible = false;
  // The answers are queued first because the boxes appear, and take them, while the command runs.
  for (bool yes : c.answers) driver.op.answer(yes);

  driver.command("mnuDelLogIn");

  // Has to stop the test on a mismatch, because the loop below uses positions in texts to index
  // the shown boxes.
  ASSERT_EQ(driver.op.shown.size(), c.texts.size()) << ::testing::PrintToString(driver.op.texts());
  for (std::size_t i = 0; i < c.texts.size(); ++i) {
    if (c.texts[i] == kCritical) {
      EXPECT_EQ(driver.op.shown[i].icon, Icon::Critical);
      EXPECT_NE(driver.op.shown[i].text.find("LogOnFile.txt"), std::string::npos) << driver.op.shown[i].text;
    } else {
      EXPECT_EQ(driver.op.shown[i].text, c.texts[i]);
    }
  }
  EXPECT_EQ(driver.op.shown[0].icon, Icon::Question);
  EXPECT_EQ(driver.op.shown[0].title, std::nullopt);
  // The beep belongs to the critical box, which of these cases just the one with the folder gets.
  EXPECT_EQ(driver.op.beeps, c.before == LoginFileBefore::Folder ? 1 : 0);
  switch (c.after) {
    case LoginFileAfter::Kept: EXPECT_EQ(driver.folder.read("LogOnFile.txt"), station); break;
    case LoginFileAfter::Empty: EXPECT_EQ(driver.folder.read("LogOnFile.txt"), ""); break;
    case LoginFileAfter::Absent: EXPECT_FALSE(driver.folder.exists("LogOnFile.txt")); break;
    case LoginFileAfter::Any: break;
  }
  EXPECT_EQ(driver.session().endRequested(), c.ends);
  if (!c.ends) EXPECT_TRUE(driver.login().visible);
}

const std::string kRestart = "Click OK. You will then have to re-start the program";

// With the file gone, the command leaves an empty one behind even after two yeses, and the program
// goes on. The function at the end names each test after its row, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, DeleteLogin,
    ::testing::Values(
        DeleteLoginCase{"No", LoginFileBefore::Present, {false}, {kAskDelete}, LoginFileAfter::Kept, false},
        DeleteLoginCase{"YesThenNo", LoginFileBefore::Present, {true, false}, {kAskDelete, kAskReallyDelete},
                        LoginFileAfter::Kept, false},
        DeleteLoginCase{"YesTwice", LoginFileBefore::Present, {true, true},
                        {kAskDelete, kAskReallyDelete, kRestart}, LoginFileAfter::Absent, true},
        DeleteLoginCase{"NoWithTheFileGoneCreatesItEmpty", LoginFileBefore::Gone, {false}, {kAskDelete},
                        LoginFileAfter::Empty, false},
        DeleteLoginCase{"YesTwiceWithTheFileGoneSaysSo", LoginFileBefore::Gone, {true, true},
                        {kAskDelete, kAskReallyDelete, "The File is not found."}, LoginFileAfter::Empty, false},
        DeleteLoginCase{"AnyOtherFailureEndsAfterItsDescription", LoginFileBefore::Folder, {true, true},
                        {kAskDelete, kAskReallyDelete, kCritical}, LoginFileAfter::Any, true}),
    [](const ::testing::TestParamInfo<DeleteLoginCase>& info) { return std::string(info.param.name); });

TEST(DeleteLoginThenStart, TheNextStartGreetsAsOnTheFirstRun) {
  FormDriver driver;
  driver.startNormally();
  driver.op.answer(true);
  driver.op.answer(true);
  driver.command("mnuDelLogIn");
  ASSERT_TRUE(driver.session().endRequested());

  // Drops the two delete questions and the restart notice, so that the first box checked below
  // comes from the new start.
  driver.op.clear();
  driver.start();
  ASSERT_FALSE(driver.op.shown.empty());
  EXPECT_EQ(driver.op.shown[0].text.rfind("Welcome to VCWinLog.", 0), 0u);
  EXPECT_TRUE(driver.login().visible);
}

}  // namespace
}  // namespace vc::test
