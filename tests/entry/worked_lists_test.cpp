/*
 * Checks how a chapter worked for the first time is recorded: in the file, the list box and the
 * counter of the mode it is logged under. Typing up to the name runs the chapter check, which sets
 * form().N to 1 for a new chapter; Insert then records the chapter and puts N back to 0. The tests
 * change the mode, the comment or the list file between these two steps, because the state at
 * Insert decides what is written.
 */
#include <filesystem>

#include "entry/entry_fixture.h"
#include "records/counters.h"

namespace vc::test {
namespace {

class WorkedListsTest : public EntryTest {};

TEST_F(WorkedListsTest, NewChaptersGoToTheListOfTheirMode) {
  // Pointers to members let one loop body check the list and the counter of each mode.
  struct Case {
    const char* modeCommand;
    const char* file;
    ListBox MainForm::*list;
    std::int16_t Counters::*total;
    std::vector<std::string> shown;
  };
  // The phone and CW boxes show the chapters sorted, the digital box in the order worked: 7, 3, 12
  // stays 007, 003, 012.
  const Case cases[] = {
      {"mnuPhoneMode", "Chapsworked.txt", &MainForm::lstChptrswrked, &Counters::chptot, {"003", "007", "012"}},
      {"mnuCWMode", "CWchapsworked.txt", &MainForm::lstCWChapswrked, &Counters::ochptot, {"003", "007", "012"}},
      {"mnuDigitalMode", "DIGchapswrk.txt", &MainForm::lstDigChapsWrk, &Counters::dchptot, {"007", "003", "012"}},
  };
  int call = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modeCommand);
    driver.command(c.modeCommand);
    // The counter runs on across the modes, so the nine contacts use K1AA to K1AI and no callsign
    // comes twice.
    for (const char* chapter : {"7", "3", "12"}) logContact("K1A" + std::string(1, static_cast<char>('A' + call++)), chapter);
    EXPECT_EQ(driver.folder.read(c.file), "\"007\"\r\n\"003\"\r\n\"012\"\r\n");  // in the order worked
    EXPECT_EQ((form().*c.list).items, c.shown);
    EXPECT_EQ(form().counters.*c.total, 3);
  }
  EXPECT_EQ(form().lstChptrswrked.columns, 24);
  EXPECT_EQ(form().lstCWChapswrked.columns, 24);
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(WorkedListsTest, NewChapterOnCwChangesOnlyTheCwListAndMovesTheScore) {
  driver.command("mnuCWMode");
  logContact("W1AW", "12");
  const std::int64_t before = clockModeScore(form().counters);
  logContact("K1ABC", "3");
  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"012\"\r\n\"003\"\r\n");
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "");
  EXPECT_EQ(driver.folder.read("DIGchapswrk.txt"), "");
  EXPECT_TRUE(form().lstChptrswrked.items.empty());
  EXPECT_TRUE(form().lstDigChapsWrk.items.empty());
  EXPECT_EQ(form().counters.ochptot, 2);
  EXPECT_EQ(form().counters.chptot, 0);
  // Two contacts with two chapters give 4; one contact with one chapter gives 1 in the last test.
  EXPECT_EQ(clockModeScore(form().counters), 2 * 2);
  EXPECT_GT(clockModeScore(form().counters), before);
}

TEST_F(WorkedListsTest, ChapterIsNewOnlyTheFirstTimeInARow) {
  logContact("W1AW", "12");
  logContact("K1ABC", "12");
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"012"});
  EXPECT_EQ(form().counters.chptot, 1);
}

TEST_F(WorkedListsTest, DupeAddsNoChapterEvenWhenNew) {
  typeUpToName("W1AW", "12");
  ASSERT_EQ(form().N, 1);
  // From the name, Tab goes to the comment. The DUPE typed there overrides the N already set, and
  // Insert resets N without recording the chapter.
  driver.tab();
  driver.type("DUPE");
  driver.insert();
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "");
  EXPECT_TRUE(form().lstChptrswrked.items.empty());
  EXPECT_EQ(form().counters.chptot, 0);
  EXPECT_EQ(form().N, 0);
}

TEST_F(WorkedListsTest, ChapterStillRecordedWithCountingOffOrNoticeOff) {
  driver.command("mnuNewChapTimeroff");
  // Switches off the contact count alone: ptot stays 0 while the chapter total still goes up.
  form().Counting = "No";
  logContact("W1AW", "12");
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(form().counters.chptot, 1);
  EXPECT_EQ(form().counters.ptot, 0);
}

TEST_F(WorkedListsTest, DeletedListFileIsCreatedAgainWithTheNewChapter) {
  logContact("W1AW", "3");
  std::filesystem::remove(driver.folder.path() / "Chapsworked.txt");
  typeUpToName("K1ABC", "12");
  ASSERT_EQ(driver.op.texts().size(), 1u);  // the check could not read the list: reported, cursor back
  ASSERT_EQ(driver.focusName(), "txtChapter");
  driver.folder.write("Chapsworked.txt", "");  // the operator restores it
  driver.op.clear();
  // Runs the chapter check again, now with a readable file, and lets the cursor go on to the name.
  driver.tab();
  driver.type("AL");
  std::filesystem::remove(driver.folder.path() / "Chapsworked.txt");  // gone again before Insert
  driver.insert();
  EXPECT_TRUE(driver.op.shown.empty());
  // The new file holds just the chapter of this contact. The list box and the counter live in
  // memory, so they still include 003 from before the file was removed.
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(form().lstChptrswrked.items, (std::vector<std::string>{"003", "012"}));
  EXPECT_EQ(form().counters.chptot, 2);
}

// The chapter was found new for CW; the mode is switched to phone before Insert, and the phone
// list already holds it: it is not added a second time.
TEST_F(WorkedListsTest, ModeSwitchedBeforeInsertNeverListsAChapterTwice) {
  logContact("W1AW", "12");
  driver.command("mnuCWMode");
  typeUpToName("K1ABC", "12");
  ASSERT_EQ(form().N, 1);
  driver.command("mnuPhoneMode");
  // N is still 1 from the CW check, so Insert cannot go by the flag alone: it has to find 012 in
  // the phone list, and the CW file stays empty because the contact is no longer CW.
  driver.insert();
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "");
  EXPECT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"012"});
  EXPECT_EQ(form().counters.chptot, 1);
  EXPECT_EQ(form().N, 0);
}

// With the shipped chapter table: a contact with a new chapter is announced, logged, listed and
// scored; a non-member is claimed and lands in the bonus file.
TEST_F(WorkedListsTest, OperatorLogsANewChapterAndAClaimedNonMember) {
  // Needed before the chapter is typed, as the notice checked below names the chapter as well as
  // its number.
  driver.folder.addShippedChapterTable();
  typeUpToName("W1AW", "12");
  EXPECT_EQ(form().txtNewChap.text, "Rivermoor Chapter,Chapter 012 is a NEW CHAPTER!");
  driver.type("HIRAM");
  driver.insert();
  // The timer is fired by hand, so the test does not wait for the notice to disappear.
  driver.tick(form().tmrNewChap);
  EXPECT_FALSE(form().txtNewChap.visible);
  EXPECT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"012"});
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(form().counters.chptot, 1);
  EXPECT_EQ(clockModeScore(form().counters), 1);

  typeUpToName("K1ABC", "599");
  // Claims the non-member before Insert. K1ABC alone goes to the bonus file, and 599 still counts
  // as a new chapter, which brings the score to 4.
  driver.press(Key::F12);
  driver.insert();
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"K1ABC\"\r\n");
  EXPECT_EQ(form().lstChptrswrked.items, (std::vector<std::string>{"012", "599"}));
  EXPECT_EQ(clockModeScore(form().counters), 2 * 2);
  EXPECT_TRUE(driver.op.shown.empty());
}

}  // namespace
}  // namespace vc::test
