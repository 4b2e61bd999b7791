/*
 * Runs the "mnuDeleteLog" command through the form driver and checks what remains on disk, in the
 * tallies and on the form. The fixture seeds a log and its companion lists before startup, so a
 * test begins with totals to lose. Answers are queued on driver.op before the command, and the
 * messages shown are read back from it afterwards. The tests cover a refusal at either question, a
 * full deletion, a second one in the same run, and one that fails partway.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/form_driver.h"

namespace vc::test {
namespace {

const std::string kFirstQuestion = "Are you sure you want to Delete the QSOLOG  and associated files?";
const std::string kSecondQuestion = "Are you REALLY SURE you want to Delete the QSOLOG?  You will LOSE YOUR LOG!";
// files() returns contents in this order, and expectEmptied() relies on it: the bonus file must
// stay last.
const std::vector<std::string> kFiles = {"vcqsolog.txt", "Chapsworked.txt", "CWchapsworked.txt", "DIGchapswrk.txt",
                                         "BonusCall.txt"};

class LogDeletionTest : public ::testing::Test {
 protected:
  // One contact per mode, each with its own band and chapter, and chapter lists that agree with
  // them. The files must be written before startNormally() for the program to start with them.
  void SetUp() override {
    driver.folder.write("vcqsolog.txt",
                        "\"K1AAA   \",\"59  \",\"59  \",\"012\",\"SAM    \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n"
                        "\"K1AAB   \",\"599 \",\"599 \",\"007\",\"TOM    \",\"40 \",\"CW \",\"09/18/2021\",\"14:40 \",\"\"\r\n"
                        "\"K1AAC   \",\"599 \",\"599 \",\"599\",\"UTE    \",\"15 \",\"DIG\",\"09/18/2021\",\"14:50 \",\"BNVC\"\r\n");
    driver.folder.write("Chapsworked.txt", "\"012\"\r\n");
    driver.folder.write("CWchapsworked.txt", "\"007\"\r\n");
    driver.folder.write("DIGchapswrk.txt", "\"599\"\r\n");
    driver.folder.write("BonusCall.txt", "\"K1AAC\"\r\n");
    driver.startNormally();
    driver.tick(form().Timer1);
    // Drops whatever startup showed, so op.texts() holds the deletion's messages alone.
    driver.op.clear();
  }
  MainForm& form() { return driver.form(); }
  std::vector<std::string> files() const {
    std::vector<std::string> bytes;
    for (const std::string& name : kFiles) bytes.push_back(driver.folder.read(name));
    return bytes;
  }
  // Both answers are queued first because the command asks its two questions while it runs.
  void deleteLog() {
    driver.op.answer(true);
    driver.op.answer(true);
    driver.command("mnuDeleteLog");
  }
  // Everything rests on an empty log.
  void expectEmptied() {
    // Four files are back but empty, while the bonus file is gone: read() gives "<missing>" for
    // it, which tells absent from empty.
    EXPECT_EQ(files(), (std::vector<std::string>{"", "", "", "", "<missing>"}));
    for (int row = 0; row < kBandRows; ++row)
      for (int column = 0; column < kModeColumns; ++column) EXPECT_EQ(form().gridBox(row, column).text, " 0");
    for (ChapterMode mode : kChapterModes) EXPECT_TRUE(form().workedList(mode).items.empty());
    EXPECT_EQ((std::vector<int>{form().counters.chptot, form().counters.ochptot, form().counters.dchptot}),
              (std::vector<int>{0, 0, 0}));
    // These boxes are blank only until the next Timer1 tick, which writes " 0" into txtOChptot, so
    // call this before ticking.
    EXPECT_EQ(form().txtTotChap.text, "");
    EXPECT_EQ(form().txtOChptot.text, "");
    EXPECT_EQ(form().txtDigChapTot.text, "");
    EXPECT_EQ(form().txtRecentLog.text, "");
    EXPECT_FALSE(driver.session().endRequested());
  }

  FormDriver driver;
};

TEST_F(LogDeletionTest, NoAtEitherQuestionChangesNothing) {
  const std::vector<std::string> before = files();
  const std::string score = form().txtTotScore.text;
  const std::string recent = form().txtRecentLog.text;
  ASSERT_EQ(score, "9");  // three contacts times three chapters, before anything is deleted

  // With 0 the first question gets the No and the second is not asked; with 1 the answers are Yes,
  // then No, and both appear.
  for (int yesAnswers : {0, 1}) {
    driver.op.clear();
    for (int i = 0; i < yesAnswers; ++i) driver.op.answer(true);
    driver.op.answer(false);
    driver.command("mnuDeleteLog");

    std::vector<std::string> asked(1, kFirstQuestion);
    if (yesAnswers == 1) asked.push_back(kSecondQuestion);
    EXPECT_EQ(driver.op.texts(), asked);
    for (const ShownMessage& question : driver.op.shown) {
      EXPECT_TRUE(question.question);
      EXPECT_EQ(question.icon, Icon::Question);
      EXPECT_EQ(question.title, std::nullopt);
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(form().counters.ttot, 3);
    EXPECT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"012"});
    EXPECT_EQ(form().txtRecentLog.text, recent);
  }
}

TEST_F(LogDeletionTest, YesTwiceEmptiesTheLogAndZeroesEveryTally) {
  deleteLog();

  EXPECT_EQ(driver.op.texts(), (std::vector<std::string>{kFirstQuestion, kSecondQuestion}));
  expectEmptied();
  driver.tick(form().Timer1);
  EXPECT_EQ(form().txtTotScore.text, "0");
  EXPECT_EQ(form().txtOChptot.text, " 0");
}

TEST_F(LogDeletionTest, SecondDeletionInOneRunFindsTheBonusFileGoneAndCarriesOn) {
  deleteLog();
  driver.op.clear();
  deleteLog();

  // Just the two questions: the missing bonus file raised no message.
  EXPECT_EQ(driver.op.texts(), (std::vector<std::string>{kFirstQuestion, kSecondQuestion}));
  expectEmptied();
}

TEST_F(LogDeletionTest, FileThatCannotBeDeletedStopsTheDeletionAndEndsTheProgram) {
  // A folder where the CW list should be: unlink refuses it.
  std::filesystem::remove(driver.folder.path() / "CWchapsworked.txt");
  std::filesystem::create_directory(driver.folder.path() / "CWchapsworked.txt");

  deleteLog();

  // Two questions, then the failure at index 2; the assert stops the test before a shorter list is
  // indexed.
  ASSERT_EQ(driver.op.shown.size(), 3u);
  const ShownMessage& failure = driver.op.shown[2];
  EXPECT_EQ(failure.icon, Icon::Critical);
  EXPECT_FALSE(failure.question);
  EXPECT_NE(failure.text.find("CWchapsworked.txt"), std::string::npos) << failure.text;
  EXPECT_EQ(driver.op.beeps, 1);
  EXPECT_TRUE(driver.session().endRequested());
  // Deleted before the failure, left in place after it, nothing created again.
  EXPECT_FALSE(driver.folder.exists("vcqsolog.txt"));
  EXPECT_FALSE(driver.folder.exists("Chapsworked.txt"));
  EXPECT_EQ(driver.folder.read("DIGchapswrk.txt"), "\"599\"\r\n");
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"K1AAC\"\r\n");
}

}  // namespace
}  // namespace vc::test
