/*
 * Runs the recount command through a form driver and checks what becomes of the chapter lists, the
 * bonus calls, the counters and the messages. The fixture writes lists that disagree with the log,
 * so a rebuilt list can be told from one left alone. A test then writes the log, starts the
 * program and sends mnuRecount. Either the lists are rebuilt and completion is reported, or a
 * message says why the files stay as they were; an invalid chapter also asks the program to end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/file_faults.h"
#include "support/form_driver.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

const std::string kCompleted = "RECOUNT has completed  Click OK to continue";

// Builds one log record of ten quoted fields ending in CR LF. Callers pad the values themselves,
// the call to eight characters and chapter, band and mode to three, so a test can also pass a
// short "A1".
std::string logLine(const std::string& call, const std::string& chapter, const std::string& band,
                    const std::string& mode, const std::string& comment = "") {
  return "\"" + call + "\",\"59  \",\"59  \",\"" + chapter + "\",\"SAM    \",\"" + band + "\",\"" + mode +
         "\",\"09/18/2021\",\"14:35 \",\"" + comment + "\"\r\n";
}

class RecountTest : public ::testing::Test {
 protected:
  // googletest calls this on a fresh fixture before each test. No log here contains 050, 051, 052
  // or OLDCALL, so finding one afterwards means that the old list survived.
  void SetUp() override {
    driver.folder.addShippedChapterTable();
    driver.folder.write("LogOnFile.txt", "\"VC2ABC\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"2024\",5,\"\"\r\n");
    // Lists and bonus calls that the log no longer supports.
    driver.folder.write("Chapsworked.txt", "\"050\"\r\n");
    driver.folder.write("CWchapsworked.txt", "\"051\"\r\n");
    driver.folder.write("DIGchapswrk.txt", "\"052\"\r\n");
    driver.folder.write("BonusCall.txt", "\"OLDCALL\"\r\n");
  }
  // The files are in place before the start because the program fills its list boxes then: after a
  // recount that stops, 050 is still in lstChptrswrked. Clearing op leaves only the messages of
  // the command under test.
  void startWithLog(const std::string& log) {
    driver.folder.write("vcqsolog.txt", log);
    driver.startNormally();
    driver.op.clear();
  }
  MainForm& form() { return driver.form(); }
  std::vector<std::string> files() const {
    std::vector<std::string> bytes;
    for (const char* name : {"Chapsworked.txt", "CWchapsworked.txt", "DIGchapswrk.txt", "BonusCall.txt", "vcqsolog.txt"})
      bytes.push_back(driver.folder.read(name));
    return bytes;
  }

  FormDriver driver;
};

// Ten of the twelve lines are counted; the DUPE and the RTY contact drop out. Phone has K1AAA,
// K1AAB, K1AAD and the 599 contact twice, which makes 5; CW has 3 and DIG 2.
TEST_F(RecountTest, RebuildsEveryTallyFromTheLog) {
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN") +               //
               logLine("K1AAB   ", "012", "40 ", "PHN") +               // chapter already on phone
               logLine("K1AAC   ", "012", "20 ", "CW ") +               // same chapter, new mode
               logLine("K1AAD   ", "007", "80 ", "PHN") +               //
               logLine("K1AAE   ", "045", "15 ", "DIG") +               //
               logLine("K1AAF   ", "003", "15 ", "DIG") +               //
               logLine("K1AAG   ", "12 ", "20 ", "CW ") +               // accepted as 012, listed as written
               logLine("K1AAH   ", "003", "20 ", "PHN", "DUPE") +       // neither listed nor counted
               logLine("K\xD8" "ABC   ", "599", "10 ", "PHN", "BNVC") +  //
               logLine("K\xD8" "ABC   ", "599", "10 ", "PHN", "BNVC") +  // a second claim, no second line
               logLine("K1AAI   ", "020", "2  ", "CW ") +               // 2 m counts in the U/V column
               logLine("K1AAJ   ", "021", "20 ", "RTY"));               // no list, no count
  form().N = 1;
  const std::string logBefore = driver.folder.read("vcqsolog.txt");

  driver.command("mnuRecount");

  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kCompleted});
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n\"007\"\r\n\"599\"\r\n");
  // "12 " passes as chapter 012 but is listed as written, so it stands beside "012" as an entry of
  // its own and adds to the chapter count.
  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"012\"\r\n\"12 \"\r\n\"020\"\r\n");
  EXPECT_EQ(driver.folder.read("DIGchapswrk.txt"), "\"045\"\r\n\"003\"\r\n");
  // The literal is split after \xD8 because a hex escape takes in the hex digits that follow it,
  // and A, B and C are hex digits.
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"K\xD8" "ABC\"\r\n");
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"), logBefore);

  // The files keep the log's order, but the phone and CW boxes are sorted as text, which puts "12
  // " after "020". The digital box isn't sorted: 045 stays before 003.
  EXPECT_EQ(form().lstChptrswrked.items, (std::vector<std::string>{"007", "012", "599"}));
  EXPECT_EQ(form().lstCWChapswrked.items, (std::vector<std::string>{"012", "020", "12 "}));
  EXPECT_EQ(form().lstDigChapsWrk.items, (std::vector<std::string>{"045", "003"}));

  const Counters& c = form().counters;
  EXPECT_EQ((std::vector<int>{c.ptot, c.ctot, c.dtot, c.ttot}), (std::vector<int>{5, 3, 2, 10}));
  EXPECT_EQ((std::vector<int>{c.chptot, c.ochptot, c.dchptot}), (std::vector<int>{3, 3, 2}));
  // t20 is p20 + c20, 1 + 2 = 3, without the DUPE on 20 m. p10 is 2 because the repeated bonus
  // contact still counts.
  EXPECT_EQ((std::vector<int>{c.p20, c.c20, c.d15, c.cuv, c.t20, c.p10}), (std::vector<int>{1, 2, 2, 1, 3, 2}));
  EXPECT_EQ(form().gridBox(8, 3).text, " 10");  // txtTOTTOT
  EXPECT_EQ(form().gridBox(7, 0).text, " 1");   // txtUVCW
  EXPECT_EQ(form().gridBox(0, 0).text, " 0");   // txt160CW
  EXPECT_EQ(form().N, 0);
}

// Recounting twice must give the same result as once; counters that weren't reset first would show
// 2 contacts here.
TEST_F(RecountTest, StartsFromZeroEveryTime) {
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN"));
  driver.command("mnuRecount");
  driver.command("mnuRecount");

  EXPECT_EQ(form().counters.ptot, 1);
  EXPECT_EQ(form().counters.ttot, 1);
  EXPECT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"012"});
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
}

// Three logs without a usable contact give the same single message and leave the lists alone. The
// broken line has two fields instead of ten, and here it brings no error message of its own.
TEST_F(RecountTest, ALogWithoutAnyContactIsNothingToRecount) {
  const struct {
    const char* what;
    std::optional<std::string> log;
  } cases[] = {{"empty log", ""}, {"missing log", std::nullopt}, {"only a broken line", "\"K1AAB\",\"59\"\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormDriver local;
    local.folder.write("Chapsworked.txt", "\"050\"\r\n");
    local.folder.write("BonusCall.txt", "\"OLDCALL\"\r\n");
    local.startNormally();
    if (c.log) local.folder.write("vcqsolog.txt", *c.log);
    else std::filesystem::remove(local.folder.path() / "vcqsolog.txt");
    local.op.clear();

    local.command("mnuRecount");

    EXPECT_EQ(local.op.texts(), std::vector<std::string>{"You have nothing to Re-Count"});
    EXPECT_EQ(local.folder.read("Chapsworked.txt") + local.folder.read("BonusCall.txt"), "\"050\"\r\n\"OLDCALL\"\r\n");
    EXPECT_EQ(local.form().lstChptrswrked.items, std::vector<std::string>{"050"});
  }
}

// Whether there is something to recount must be decided from the log, not from the score: with the
// three chapter lists empty the score shows 0 although a contact is logged.
TEST_F(RecountTest, ContactsWhoseListsWereLostAreRecountedThoughTheScoreShowsZero) {
  for (const char* list : {"Chapsworked.txt", "CWchapsworked.txt", "DIGchapswrk.txt"}) driver.folder.write(list, "");
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN"));
  driver.tick(form().Timer1);
  ASSERT_EQ(form().txtTotScore.text, "0");

  driver.command("mnuRecount");

  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kCompleted});
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"012"});
  EXPECT_EQ(form().counters.chptot, 1);
  driver.tick(form().Timer1);
  EXPECT_NE(form().txtTotScore.text, "0");
}

// The log holds a good contact with a bonus call, then the bad chapter, then another bad one, 997.
// The single message shows that checking stops at the first, and the unchanged lists show that
// nothing was written for the good contact.
TEST_F(RecountTest, FirstInvalidChapterEndsTheProgramWithEveryFileAsBefore) {
  // The second value is the chapter as the message prints it: "  5" becomes 005, and "A1", which
  // is no number, gets a blank to make three characters. 999 is refused although the table holds a
  // record for it.
  const struct {
    std::string chapter, named;
  } cases[] = {{"998", "998"}, {"999", "999"}, {"  5", "005"}, {"A1", "A1 "}};
  for (const auto& c : cases) {
    FormDriver local;
    local.folder.write("Chapsworked.txt", "\"050\"\r\n");
    local.folder.write("BonusCall.txt", "\"OLDCALL\"\r\n");
    local.folder.write("vcqsolog.txt", logLine("K1AAA   ", "012", "20 ", "PHN", "BNVC") +
                                           logLine("K1AAB   ", c.chapter, "20 ", "CW ") +
                                           logLine("K1AAC   ", "997", "20 ", "CW "));
    // A short table, so that 005 is missing from it.
    local.folder.write("VCChapters.txt", "\"012\",\"Twelve\"\r\n\"599\",\"Non-member\"\r\n\"999\",\"End\"\r\n");
    local.startNormally();
    local.op.clear();
    const std::string lists = local.folder.read("Chapsworked.txt") + local.folder.read("BonusCall.txt");

    local.command("mnuRecount");

    EXPECT_EQ(local.op.texts(), std::vector<std::string>{"The Chapter  " + c.named +
                                                         " in your log is invalid! The program will close.  "
                                                         "Correct your log and try again."})
        << c.chapter;
    EXPECT_TRUE(local.session().endRequested()) << c.chapter;
    EXPECT_EQ(local.folder.read("Chapsworked.txt") + local.folder.read("BonusCall.txt"), lists) << c.chapter;
  }
}

// Without a 999 record the search for 998 runs to the end of the table. That must give the
// invalid-chapter message and not a read error, while 013 in the last record is still found.
TEST_F(RecountTest, WithoutTheClosingRecordAnUnknownChapterIsStillInvalid) {
  driver.folder.write("VCChapters.txt", "\"012\",\"Twelve\"\r\n\"013\",\"Thirteen\"\r\n");
  startWithLog(logLine("K1AAA   ", "013", "20 ", "PHN") + logLine("K1AAB   ", "998", "20 ", "PHN"));
  const std::string lists = driver.folder.read("Chapsworked.txt") + driver.folder.read("BonusCall.txt");
  driver.command("mnuRecount");

  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"The Chapter  998 in your log is invalid! The program will "
                                                        "close.  Correct your log and try again."});
  EXPECT_TRUE(driver.session().endRequested());
  EXPECT_EQ(driver.folder.read("Chapsworked.txt") + driver.folder.read("BonusCall.txt"), lists);
}

// An empty table and one of blank lines both give error 62. Unlike an invalid chapter, this
// doesn't ask the program to end, so one driver serves for both rounds.
TEST_F(RecountTest, AChapterTableWithoutRecordsIsReportedAndNothingChanges) {
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN"));
  for (const char* table : {"", "\r\n\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(table));
    driver.folder.write("VCChapters.txt", table);
    const std::vector<std::string> before = files();
    driver.op.clear();
    driver.command("mnuRecount");

    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{
                                     "An unexpected error as occurred: \r\nError number: 62\r\nDescription: Input past "
                                     "end of file: VCChapters.txt\r\nThis error occurred reading the Log to reset "
                                     "counters\r\n"});
    EXPECT_EQ(files(), before);
    EXPECT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"050"});
    EXPECT_FALSE(driver.session().endRequested());
  }
}

// A missing list is no error: BonusCall.txt is made anew, and is empty because the only contact
// has no BNVC comment.
TEST_F(RecountTest, MissingFilesAreMadeAgainWithoutAMessage) {
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN"));
  std::filesystem::remove(driver.folder.path() / "BonusCall.txt");
  driver.command("mnuRecount");

  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kCompleted});
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "");
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
}

// Each list is replaced by renaming its new file over it, never by deleting it first: when
// the new files can't be written whole (here the disk fills), the old ones are all still there.
TEST_F(RecountTest, ListsTheNewFilesCantReplaceKeepWhatTheyHeld) {
#if defined(_WIN32)
  GTEST_SKIP() << kNoFileSizeLimit;
#else
  // The log gives each of the four lists at least two entries. A chapter entry with its quotes and
  // CR LF takes 7 bytes and a bonus call such as K1AAG 9, so one fits into 10 bytes and two don't.
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN") + logLine("K1AAB   ", "007", "20 ", "PHN") +
               logLine("K1AAC   ", "012", "20 ", "CW ") + logLine("K1AAD   ", "013", "20 ", "CW ") +
               logLine("K1AAE   ", "045", "15 ", "DIG") + logLine("K1AAF   ", "046", "15 ", "DIG") +
               logLine("K1AAG   ", "599", "15 ", "DIG", "BNVC") + logLine("K1AAH   ", "599", "15 ", "DIG", "BNVC"));
  const std::vector<std::string> before = files();
  {
    FileSizeLimit diskFull(10);  // room for one list entry, not for two
    driver.command("mnuRecount");
  }

  ASSERT_EQ(driver.op.texts().size(), 5u);
  // One error for each list shows that a failure on one doesn't keep the next from being tried.
  // The fifth message is counted but not compared.
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(driver.op.texts()[i].ends_with("This error occurred reading the Log to reset counters\r\n")) << i;
  EXPECT_EQ(files(), before);
#endif
}

// A link left where a fixed work name could be (another program, an older version) is never
// written through: the lists land in the folder and the file it points to stays as it is.
TEST_F(RecountTest, LinksPlantedBesideTheListsAreNotFollowed) {
#if defined(_WIN32)
  GTEST_SKIP() << kNoSymbolicLinks;
#endif
  TempFolder outside;
  outside.write("elsewhere.txt", "not the program's");
  const char* lists[] = {"Chapsworked.txt", "CWchapsworked.txt", "DIGchapswrk.txt", "BonusCall.txt"};
  for (const char* list : lists)
    std::filesystem::create_symlink(outside.path() / "elsewhere.txt", driver.folder.path() / (std::string(list) + ".new"));
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN", "BNVC"));
  driver.command("mnuRecount");

  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kCompleted});
  EXPECT_EQ(outside.read("elsewhere.txt"), "not the program's");
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"K1AAA\"\r\n");
  // A rename moves a link itself, not its target, so a list made by renaming a planted link would
  // show up here as a link.
  for (const char* list : lists) EXPECT_FALSE(std::filesystem::is_symlink(driver.folder.path() / list)) << list;
}

// A broken line costs only itself: it is reported by its number, and the contacts before and after
// it are still counted.
TEST_F(RecountTest, UnreadableLogLineIsPassedOverAndReportedOnce) {
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN") + "\"K1AAB\",\"59\"\r\n" + logLine("K1AAC   ", "007", "20 ", "PHN"));
  driver.command("mnuRecount");

  ASSERT_EQ(driver.op.texts().size(), 2u);
  EXPECT_TRUE(driver.op.texts()[0].starts_with("An unexpected error as occurred: \r\nError number: 62\r\n"));
  EXPECT_NE(driver.op.texts()[0].find("Line 2 of vcqsolog.txt"), std::string::npos);
  EXPECT_EQ(driver.op.texts()[1], kCompleted);
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n\"007\"\r\n");
  EXPECT_EQ(form().counters.ptot, 2);
}

// The counters stop at 32767, the largest signed 16-bit value. 32770 contacts are three too many,
// yet the overflow is reported once and the list is still written.
TEST_F(RecountTest, ALogLongerThanTheCountersCanHoldIsReportedOnce) {
  std::string log;
  for (int i = 0; i < 32770; ++i) log += logLine("K1AAA   ", "012", "20 ", "PHN");
  startWithLog(log);
  driver.command("mnuRecount");

  EXPECT_EQ(driver.op.texts(), (std::vector<std::string>{
                                   "An unexpected error as occurred: \r\nError number: 6\r\nDescription: Overflow\r\n"
                                   "This error occurred reading the Log to reset counters\r\n",
                                   kCompleted}));
  EXPECT_EQ(form().counters.p20, 32767);
  EXPECT_EQ(form().counters.ttot, 32767);
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
}

// The table is removed after the start, so it is the recount that meets the missing file, error
// 53. The files and the running program are left alone.
TEST_F(RecountTest, UnreadableChapterTableStopsBeforeAnythingChanges) {
  startWithLog(logLine("K1AAA   ", "012", "20 ", "PHN"));
  std::filesystem::remove(driver.folder.path() / "VCChapters.txt");
  const std::vector<std::string> before = files();
  driver.command("mnuRecount");

  ASSERT_EQ(driver.op.texts().size(), 1u);
  EXPECT_TRUE(driver.op.texts()[0].starts_with("An unexpected error as occurred: \r\nError number: 53\r\n"));
  EXPECT_EQ(files(), before);
  EXPECT_FALSE(driver.session().endRequested());
}

}  // namespace
}  // namespace vc::test
