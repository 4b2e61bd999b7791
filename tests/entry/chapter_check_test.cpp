/*
 * Exercises the check that runs when Tab leaves the chapter field. The number is padded to three
 * digits, looked up in VCChapters.txt and compared with the chapters already worked in the current
 * mode; a new one sets N and shows the notice. An empty field takes the station's own chapter, and
 * 88 clears the row instead. When the check refuses or fails, the cursor stays in the chapter
 * field, which blocks both Insert and the Clear command until a chapter passes.
 */
#include <filesystem>
#include <functional>

#include "entry/entry_fixture.h"
#include "records/chapter_table.h"
#include "screen/error_message.h"

namespace vc::test {
namespace {

class ChapterCheckTest : public EntryTest {
 protected:
  // Replaces whatever the chapter field holds, as the operator does by selecting it first.
  void retypeChapter(const std::string& text) {
    // Without the selection the typed digits would join those already in the field.
    form().txtChapter.selectAll();
    driver.type(text);
  }
  // The own chapter as the station's login record holds it: every reading of the record (the
  // callsign check among them) takes it from there.
  void setOwnChapter(const std::string& chapter) {
    // Reading the record first keeps its other values; only the chapter changes.
    LoginRecord station = readLoginRecord(DataFolder(driver.folder.path())).value;
    station.chapterNumber = chapter;
    driver.folder.write("LogOnFile.txt", station.toLine());
  }
  // From the chapter field the row is cleared with 88, elsewhere with the Clear command.
  void clearRow() {
    // The Clear command is disabled while the chapter field has the cursor, so after a refusal
    // typing 88 is the way out.
    if (driver.focusName() == "txtChapter") {
      retypeChapter("88");
      driver.tab();
    } else {
      driver.command("mnuClear");
    }
  }
};

// The expected text is built with the program's own commonErrorText, so these tests pin the number
// and description rather than the wording around them.
std::string chapterFileError(int number, const std::string& description) {
  return commonErrorText(FileError{number, description}, own_line::chapterCheck);
}

TEST_F(ChapterCheckTest, TableOfChapters) {
  driver.folder.write("Chapsworked.txt", "\"003\"\r\n");
  // One typed chapter and the state expected after Tab; empty strings mean no notice, no message
  // or no comment.
  struct Case {
    const char* typed;
    const char* field;    // txtChapter afterwards
    std::int16_t N;
    const char* notice;   // txtNewChap, "" when none was shown
    const char* message;  // "" when none
    const char* focus;
    const char* comment;
  };
  // 12 becomes 012, which is in the table and not yet worked, so N is 1 and the notice names
  // ALPHA. 3 becomes 003, already in Chapsworked.txt, so N is 0. 999 has a record but is refused
  // just like 998 and 005, which have none.
  const Case cases[] = {
      {"12", "012", 1, "ALPHA,Chapter 012 is a NEW CHAPTER!", "", "txtName", ""},
      {"3", "003", 0, "", "", "txtName", ""},  // worked on phone already
      {"003", "003", 0, "", "", "txtName", ""},
      {"", "007", 1, "Home Chapter,Chapter 007 is a NEW CHAPTER!", "", "txtName", ""},  // the own chapter
      {"599", "599", 1, "Non-member,Chapter 599 is a NEW CHAPTER!", "", "txtName", "VEV"},
      {"999", "", 0, "", "999 is an invalid Chapter Number", "txtChapter", ""},
      {"998", "", 0, "", "998 is an invalid Chapter Number", "txtChapter", ""},
      {"5", "", 0, "", "005 is an invalid Chapter Number", "txtChapter", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed '") + c.typed + "'");
    driver.op.clear();
    typeUpToName("W1AW", c.typed);
    EXPECT_EQ(form().txtChapter.text, c.field);
    EXPECT_EQ(form().N, c.N);
    EXPECT_EQ(form().txtNewChap.text, c.notice);
    // The first character is a null only for an empty string, so box and timer are expected on
    // exactly when there is a notice.
    EXPECT_EQ(form().txtNewChap.visible, *c.notice != '\0');
    EXPECT_EQ(form().tmrNewChap.enabled, *c.notice != '\0');
    EXPECT_EQ(driver.op.texts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(driver.focusName(), c.focus);
    EXPECT_EQ(form().txtComment.text, c.comment);
    // This flag and the Clear command follow the cursor: "yes" and disabled while it is held in
    // the chapter field, "no" and enabled once it has moved on.
    EXPECT_EQ(form().chpfocck, c.focus == std::string("txtChapter") ? "yes" : "no");
    EXPECT_EQ(form().menu.at("mnuClear").enabled, c.focus != std::string("txtChapter"));
    // Clearing the row leaves the notice box visible, so the timer has to hide it before the next
    // case. The row must be cleared too, as a worked chapter would not lower an N left at 1.
    driver.tick(form().tmrNewChap);
    clearRow();
  }
}

TEST_F(ChapterCheckTest, WithoutTheClosingRecordAnUnknownChapterIsStillRefused) {
  // The table ends at 012 with no 999 behind it, so the search for 998 runs to the end of the file
  // and must give the usual refusal, not a read error.
  driver.folder.write("VCChapters.txt", "\"003\",\"Birch\"\r\n\"012\",\"ALPHA\"\r\n");
  typeUpToName("W1AW", "998");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"998 is an invalid Chapter Number"});
  EXPECT_EQ(driver.focusName(), "txtChapter");
  EXPECT_EQ(form().N, 0);

  retypeChapter("12");  // the last record itself is still a chapter
  driver.op.clear();
  driver.tab();
  EXPECT_TRUE(driver.op.shown.empty());
  EXPECT_EQ(driver.focusName(), "txtName");
  EXPECT_EQ(form().txtNewChap.text, "ALPHA,Chapter 012 is a NEW CHAPTER!");
}

TEST_F(ChapterCheckTest, EveryChapterOfTheShippedTableIsAccepted) {
  // Replaces the fixture's small table before the first look-up.
  driver.folder.addShippedChapterTable();
  const std::vector<ChapterRecord> table = readChapterTable(DataFolder(driver.folder.path())).value;
  // Guards the loop: over an empty or cut table it would pass while proving little.
  ASSERT_GT(table.size(), 100u);
  for (const ChapterRecord& record : table) {
    // The closing record is refused as a chapter, as the table of cases shows.
    if (record.number == "999") continue;
    SCOPED_TRACE(record.number);
    driver.op.clear();
    // Nothing is logged between the rounds, so the same callsign never becomes a dupe.
    typeUpToName("W1AW", record.number);
    EXPECT_TRUE(driver.op.shown.empty());
    EXPECT_EQ(driver.focusName(), "txtName");
    EXPECT_EQ(form().txtCallsign.text, "W1AW");
    EXPECT_EQ(form().txtChapter.text, record.number);
    driver.tick(form().tmrNewChap);
    clearRow();
  }
}

TEST_F(ChapterCheckTest, EightyEightClearsTheRowWithoutLookingAnythingUp) {
  driver.folder.write("VCChapters.txt", "");  // would fail any lookup
  // 88 is taken as a command before any padding or look-up; otherwise the empty table would raise
  // an error.
  typeUpToName("W1AW", "88");
  EXPECT_TRUE(driver.op.shown.empty());
  EXPECT_EQ(form().txtCallsign.text, "");
  EXPECT_EQ(form().txtYears.text, "");
  EXPECT_EQ(form().txtChapter.text, "");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  EXPECT_TRUE(form().menu.at("mnuClear").enabled);
  EXPECT_EQ(form().chpfocck, "no");
}

TEST_F(ChapterCheckTest, NewForCwButWorkedOnPhone) {
  // This file lists the chapters worked on phone and is not consulted in CW, so 012 is new there
  // and known after the switch back.
  driver.folder.write("Chapsworked.txt", "\"012\"\r\n");
  driver.command("mnuCWMode");
  typeUpToName("W1AW", "12");
  EXPECT_EQ(form().N, 1);
  EXPECT_EQ(form().txtNewChap.text, "ALPHA,Chapter 012 is a NEW CHAPTER!");
  EXPECT_TRUE(form().txtNewChap.visible);

  driver.command("mnuClear");
  driver.tick(form().tmrNewChap);
  driver.command("mnuPhoneMode");
  typeUpToName("W1AW", "12");
  EXPECT_EQ(form().N, 0);
  EXPECT_EQ(form().txtNewChap.text, "");
  EXPECT_FALSE(form().txtNewChap.visible);
}

TEST_F(ChapterCheckTest, EarlierNewChapterFlagStandsWhenTheChapterIsChangedAfterwards) {
  driver.folder.write("Chapsworked.txt", "\"003\"\r\n");
  typeUpToName("W1AW", "12");
  ASSERT_EQ(form().N, 1);
  driver.shiftTab();  // back into the chapter field
  // A refused chapter empties the field but does not lower N, so the 1 set by 012 is still there.
  retypeChapter("999");
  driver.tab();
  EXPECT_EQ(form().N, 1);
  EXPECT_EQ(form().txtChapter.text, "");
  driver.type("3");
  driver.tab();
  EXPECT_EQ(form().N, 1);  // a worked chapter leaves the flag as it was
  EXPECT_EQ(driver.focusName(), "txtName");
}

TEST_F(ChapterCheckTest, NewChapterWithoutNoticeWhenTheNoticeIsSwitchedOff) {
  // Only the display is switched off; N is still set.
  driver.command("mnuNewChapTimeroff");
  typeUpToName("W1AW", "12");
  EXPECT_EQ(form().N, 1);
  EXPECT_FALSE(form().txtNewChap.visible);
  EXPECT_EQ(form().txtNewChap.text, "");
  EXPECT_FALSE(form().tmrNewChap.enabled);
}

TEST_F(ChapterCheckTest, InsertFromTheChapterFieldIsRefusedUntilTheCheckRan) {
  field("W1AW");
  field("");
  field("");
  // Typed without the Tab that would run the check, so Insert has to refuse although the number is
  // a good one.
  driver.type("12");
  driver.insert();
  EXPECT_EQ(driver.op.texts(),
            std::vector<std::string>{"You must press Tab to check Chapter status before logging contact"});
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"), "");
}

// A step that fails is reported once, the check ends, and the cursor goes back into the chapter
// field, where Insert is refused: the chapter can't be logged without its check.
TEST_F(ChapterCheckTest, FailedStepIsReportedOnceAndKeepsTheChapterUnverified) {
  // arrange spoils a single input of the check; message is the one error expected from it.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* typed;
    std::string message;
  };
  // A missing file gives error 53 and a table without a record 62. The last case leaves the field
  // empty, so the own chapter X7 is taken and fails as a number with 13.
  const Case cases[] = {
      {"table missing", [this] { std::filesystem::remove(driver.folder.path() / "VCChapters.txt"); },
       "12", chapterFileError(53, "File not found: VCChapters.txt")},
      {"table without records", [this] { driver.folder.write("VCChapters.txt", ""); }, "12",
       chapterFileError(62, "Input past end of file: VCChapters.txt")},
      {"phone list missing", [this] { std::filesystem::remove(driver.folder.path() / "Chapsworked.txt"); },
       "12", chapterFileError(53, "File not found: Chapsworked.txt")},
      {"own chapter not a number", [this] { setOwnChapter("X7"); }, "",
       chapterFileError(13, "Type mismatch")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The inputs are restored before each case, since the one before removed or emptied something;
    // arrange must come after this.
    driver.folder.write("VCChapters.txt", kSmallChapterTable);
    driver.folder.write("Chapsworked.txt", "");
    setOwnChapter("007");
    c.arrange();
    driver.op.clear();

    typeUpToName("W1AW", c.typed);
    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(driver.focusName(), "txtChapter");
    EXPECT_EQ(form().N, 0);
    EXPECT_FALSE(form().txtNewChap.visible);

    // Emptied so that the single message counted below is the refusal of Insert.
    driver.op.clear();
    driver.insert();
    EXPECT_EQ(driver.op.texts().size(), 1u);
    EXPECT_EQ(driver.folder.read("vcqsolog.txt"), "");
    clearRow();
  }
}

TEST_F(ChapterCheckTest, OwnChapterMissingAsksForAChapter) {
  // With no own chapter to fall back on, an empty field brings a request for a number, not the
  // type mismatch that X7 causes.
  setOwnChapter("");
  typeUpToName("W1AW", "");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"You MUST enter a chapter number and PRESS TAB"});
  EXPECT_EQ(driver.op.shown[0].title, std::nullopt);
  EXPECT_EQ(driver.focusName(), "txtChapter");
}

}  // namespace
}  // namespace vc::test
