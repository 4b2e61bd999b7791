/*
 * Runs the menu command mnuToFile in a temporary folder and checks what it leaves there: the
 * summary's bytes, the messages shown and the files beside it. A test writes its input files,
 * starts the program, drops the start-up messages, gives the command and then reads the folder.
 * Where the sheet needs counted chapters and scores, mnuRecount runs before it. Fixture tests
 * begin with one common login; a table that varies the login or breaks the folder builds a new
 * driver for each case, so that nothing carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "reports/summary_file.h"
#include "support/file_faults.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

// Twelve fields, the eleventh without quotes. The first (VC2ABC) and the tenth (2024) together
// give the summary its name, so summary() and kDoneMessage must change with them.
const std::string kLogin =
    "\"VC2ABC\",\"123\",\"12 Elm Street\",\"ON\",\"59\",\"ALICE\",\"Kestrelfield Chapter\",\"Maplegate\",\"K1A 0B1\","
    "\"2024\",5,\"alice@example.org\"\r\n";
const std::string kDoneMessage = "Your DODAV Results for 2024 has been printed to File VC2ABC2024.txt";

// Reads in binary mode, so that CR LF line ends are compared byte for byte. A file that can't be
// opened gives an empty string, not an error.
std::string golden(const std::string& name) {
  std::ifstream in(std::filesystem::path(VC_SOURCE_DIR) / "tests" / "reports" / "golden" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Builds one log record of ten quoted fields with a fixed date. Nothing is padded or escaped here:
// callers pass fields already filled to their width, such as "W1      " for a call.
std::string logLine(const std::string& call, const std::string& sent, const std::string& received,
                    const std::string& chapter, const std::string& name, const std::string& band,
                    const std::string& mode, const std::string& time, const std::string& comment) {
  return "\"" + call + "\",\"" + sent + "\",\"" + received + "\",\"" + chapter + "\",\"" + name + "\",\"" + band +
         "\",\"" + mode + "\",\"09/18/2021\",\"" + time + "\",\"" + comment + "\"\r\n";
}

// The lines of a file, without their CR LF.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The condition finds the next CR LF and the step skips its two bytes. Text after the last CR LF
  // is dropped: "a\r\nb" gives only "a".
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

// The line that starts with `prefix` once leading spaces are skipped; "" when none.
std::string lineStarting(const std::string& bytes, const std::string& prefix) {
  // The first match wins, and it is returned with its leading spaces so that callers can check
  // columns. The prefix "1. " finds "     1. K1A" but not "11. ".
  for (const std::string& line : linesOf(bytes)) {
    std::size_t text = line.find_first_not_of(' ');
    // An empty or blank line has no first character to compare at; without the npos test, compare
    // would throw out_of_range.
    if (text != std::string::npos && line.compare(text, prefix.size(), prefix) == 0) return line;
  }
  return "";
}

class SummaryFileTest : public ::testing::Test {
 protected:
  // The login and the chapter table must be in place before the program starts. The log is left to
  // each test, which writes it before calling startAndClear.
  void SetUp() override {
    driver.folder.write("LogOnFile.txt", kLogin);
    driver.folder.addShippedChapterTable();
  }
  // Start-up may show messages of its own; clearing them lets a test compare the whole list of
  // texts with what its command showed.
  void startAndClear() {
    driver.startNormally();
    driver.op.clear();
  }
  // Holds only for the login in kLogin. Tests that write another login read their file by its own
  // name.
  std::string summary() const { return driver.folder.read("VC2ABC2024.txt"); }

  FormDriver driver;
};

// With no contacts and no claims, the whole sheet can be compared with a stored file. The work
// file VCLogOut.txt must be gone afterwards.
TEST_F(SummaryFileTest, EmptyLogGivesTheBareSheetUnderTheStationsName) {
  driver.folder.write("vcqsolog.txt", "");
  startAndClear();
  driver.command("mnuToFile");

  EXPECT_EQ(summary(), golden("empty_log.txt"));
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kDoneMessage});
  EXPECT_FALSE(driver.folder.exists("VCLogOut.txt"));
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "");
}

TEST_F(SummaryFileTest, SmallLogAfterRecountMatchesTheLayout) {
  // 100 CW contacts over seven chapters (one long comment), three claimed non-members on
  // phone, one digital contact and one dupe.
  const std::string chapters[] = {"007", "003", "012", "001", "045", "100", "020"};
  std::string log;
  // The chapter index runs 0 to 6 and starts again: contact 1 gets "007", contact 8 gets "007"
  // again. As 100 is 14 times 7 plus 2, the first two chapters occur 15 times and the others 14.
  for (int i = 1; i <= 100; ++i) {
    std::string call = "W" + std::to_string(i);
    // Fills the call with spaces to eight characters, the width the other calls in this log have.
    call.resize(8, ' ');
    log += logLine(call, "599 ", "599 ", chapters[(i - 1) % 7], "BOB    ", "20 ", "CW ", "14:35 ",
                   i == 37 ? "Nice signal today" : "");
  }
  log += logLine("VE3AAA  ", "59  ", "59  ", "599", "CARL   ", "40 ", "PHN", "15:00 ", "BNVC");
  log += logLine("G4BBB   ", "59  ", "57  ", "599", "DAVE   ", "40 ", "PHN", "15:05 ", "BNVC");
  log += logLine("DL5CCC  ", "59  ", "59  ", "599", "ERNA   ", "80 ", "PHN", "15:10 ", "BNVC");
  log += logLine("JA1DDD  ", "599 ", "599 ", "012", "FUMI   ", "20 ", "DIG", "16:00 ", "");
  // Repeats contact 1 in call, chapter, band and mode; only the time and the DUPE comment differ.
  log += logLine("W1      ", "599 ", "599 ", "007", "BOB    ", "20 ", "CW ", "16:30 ", "DUPE");
  driver.folder.write("vcqsolog.txt", log);
  startAndClear();
  driver.command("mnuRecount");
  // Drops whatever the recount showed, so that the check below sees the summary's message alone.
  driver.op.clear();

  driver.command("mnuToFile");

  EXPECT_EQ(summary(), golden("small_log.txt"));
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kDoneMessage});
  // Walking the lists leaves each one's last entry selected.
  EXPECT_EQ(driver.form().lstCWChapswrked.selected, 6);
  // The seven CW chapters end at index 6. The three phone contacts all bear chapter 599 and there
  // is a single digital contact, so in these two lists the last entry is also the first.
  EXPECT_EQ(driver.form().lstChptrswrked.selected, 0);
  EXPECT_EQ(driver.form().lstDigChapsWrk.selected, 0);
}

TEST_F(SummaryFileTest, TwelveClaimsCountTenForAHundredPoints) {
  driver.folder.write("vcqsolog.txt", "");
  std::string calls;
  // K1K and K2L are the eleventh and twelfth claims: they must neither be listed nor add points.
  for (const char* call : {"K1A", "K2B", "K3C", "K4D", "K5E", "K6F", "K7G", "K8H", "K9I", "K0J", "K1K", "K2L"})
    calls += "\"" + std::string(call) + "\"\r\n";
  driver.folder.write("BonusCall.txt", calls);
  startAndClear();
  driver.command("mnuToFile");

  const std::string sheet = summary();
  // Ten claims fill two rows of five. At 10 points each they reach the maximum of 100.
  EXPECT_EQ(lineStarting(sheet, "1. "),
            "     1. K1A        2. K2B        3. K3C        4. K4D        5. K5E");
  EXPECT_EQ(lineStarting(sheet, "6. "),
            "     6. K6F        7. K7G        8. K8H        9. K9I        10. K0J");
  // Columns 16 and 53; the number has its sign position and trailing space.
  EXPECT_EQ(lineStarting(sheet, "Bonus Points"), std::string(15, ' ') + "Bonus Points" + std::string(25, ' ') + " 100 ");
  // The log is empty, so the party score is 0 and the final score is the bonus alone: 0 + 100 =
  // 100.
  EXPECT_EQ(lineStarting(sheet, "Total DODAV"), "  Total DODAV Party Score" + std::string(27, ' ') + " 0 ");
  EXPECT_EQ(lineStarting(sheet, "Total Score Plus"),
            "     Total Score Plus Bonus Points (Max 100) equals Final Score:  100");
  // The first claim past the tenth must not appear anywhere on the sheet.
  EXPECT_EQ(sheet.find("K1K"), std::string::npos);
}

TEST_F(SummaryFileTest, StationStandingTwiceInAnOlderBonusFileCountsOnce) {
  driver.folder.write("vcqsolog.txt", "");
  // Three lines name two stations, so the bonus is 20 points and not 30.
  driver.folder.write("BonusCall.txt", "\"N3HIS\"\r\n\"K1A\"\r\n\"N3HIS\"\r\n");
  startAndClear();
  driver.command("mnuToFile");

  const std::string sheet = summary();
  // The repeated call keeps its first place, and the unused places 3 to 5 are still printed with
  // their numbers and spacing.
  EXPECT_EQ(lineStarting(sheet, "1. "), "     1. N3HIS      2. K1A        3.            4.            5. ");
  EXPECT_EQ(lineStarting(sheet, "Bonus Points"), std::string(15, ' ') + "Bonus Points" + std::string(25, ' ') + " 20 ");
}

TEST_F(SummaryFileTest, FromRecordThousandTheDateMovesToItsOwnLine) {
  std::string log;
  // The contacts are all alike because only the record number matters here: 999 is the last that
  // fits before the date and 1000 the first that doesn't.
  for (int i = 1; i <= 1000; ++i) log += logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "20 ", "PHN", "14:35 ", "");
  driver.folder.write("vcqsolog.txt", log);
  startAndClear();
  driver.command("mnuToFile");

  const std::string sheet = summary();
  // Date at column 7, then time 19, station 26, reports 38 and 43, chapter 49, name 54, band
  // 65, mode 69 and the empty comment at 74.
  const std::string rest = std::string("09/18/2021") + "  " + "14:35 " + " " + "K1ABC   " + "    " + "59  " + " " +
                           "59  " + "  " + "012" + "  " + "SAM    " + "    " + "20 " + " " + "PHN" + "  " + "\r\n";
  // The number item starts at column 2 with its sign position.
  EXPECT_NE(sheet.find("\r\n  999 " + rest), std::string::npos);
  // The number 999 fills columns 3 to 5 and its trailing space column 6, so the date can start at
  // column 7. With 1000 the trailing space takes column 7, and the date goes to column 7 of the
  // next line, after six spaces.
  EXPECT_TRUE(sheet.ends_with("\r\n  1000 \r\n      " + rest));
}

// The total, 240 times 240 = 57600, is beyond 32767, the largest signed 16-bit number. Each mode
// alone gives 120 times 120 = 14400.
TEST_F(SummaryFileTest, ScoresPast16BitsArePrintedWhole) {
  // 120 phone and 120 CW contacts, each with its own chapter: 240 contacts times 240 chapters.
  std::string log;
  for (const char* mode : {"PHN", "CW "}) {
    // Running to 121 with 88 left out gives 120 chapters. Both modes use the same ones, and each
    // mode counts them for itself, which makes 240.
    for (int chapter = 1; chapter <= 121; ++chapter) {
      if (chapter == 88) continue;  // 88 clears the entry row: no chapter bears it
      std::string number = std::to_string(chapter);
      // Fills with zeros to three digits: 7 becomes "007". The count can't go below zero, as no
      // number here has more than three digits.
      number.insert(0, 3 - number.size(), '0');
      log += logLine("K1ABC   ", "59  ", "59  ", number, "SAM    ", "20 ", mode, "14:35 ", "");
    }
  }
  driver.folder.write("vcqsolog.txt", log);
  startAndClear();
  driver.command("mnuRecount");
  driver.op.clear();
  driver.command("mnuToFile");

  const std::string sheet = summary();
  // Both three-digit numbers run past the next tab, so the phone line wraps twice.
  EXPECT_NE(sheet.find("\r\n  PH QSOs:    120 \r\n" + std::string(17, ' ') + "X   PH Chapters    120 \r\n" +
                       std::string(39, ' ') + "Equals PH Score:     14400 \r\n"),
            std::string::npos);
  // Record 240 of the log also starts with "240 ". The totals line is found because it stands
  // before the log and lineStarting returns the first match.
  EXPECT_EQ(lineStarting(sheet, "240 "), std::string(17, ' ') + " 240  X  PH+CW+DIG Chptrs: 240  Equals Total Score" +
                                             "    57600 ");
  EXPECT_EQ(lineStarting(sheet, "Total Score Plus"),
            "     Total Score Plus Bonus Points (Max 100) equals Final Score:  57600");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kDoneMessage});
}

TEST_F(SummaryFileTest, SecondRunReplacesTheFileWhateverTheCaseOfItsName) {
#if defined(_WIN32)
  // GTEST_SKIP returns from the test body, so nothing below it runs on Windows.
  GTEST_SKIP() << kNoTwoSpellings;
#endif
  driver.folder.write("vcqsolog.txt", "");
  driver.folder.write("vc2abc2024.TXT", "an older summary");
  startAndClear();
  driver.command("mnuToFile");
  ASSERT_EQ(summary(), golden("empty_log.txt"));
  // Where letter case counts, both spellings could stand side by side; the older one must be gone,
  // not just joined by the new file.
  EXPECT_FALSE(driver.folder.exists("vc2abc2024.TXT"));

  // The log changes after start-up, so the second run must read it again from the folder and
  // replace the first summary instead of adding to it.
  driver.folder.write("vcqsolog.txt", logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "20 ", "PHN", "14:35 ", ""));
  driver.command("mnuToFile");

  EXPECT_TRUE(summary().ends_with("Com\r\n"
                                  "  1   09/18/2021  14:35  K1ABC       59   59    012  SAM        20  PHN  \r\n"));
  // The messages aren't cleared between the runs, so one from each is expected.
  EXPECT_EQ(driver.op.texts(), (std::vector<std::string>{kDoneMessage, kDoneMessage}));
}

// The organisers receive the file by its name: it is spelt as the login spells the callsign
// and the year, and an older file spelt otherwise gives way to it.
TEST_F(SummaryFileTest, TheFileIsNamedAsTheLoginSpellsTheCallsign) {
#if defined(_WIN32)
  GTEST_SKIP() << kNoTwoSpellings;
#endif
  driver.folder.write("LogOnFile.txt",
                      "\"ve3Abc\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"2024\",5,\"\"\r\n");
  driver.folder.write("vcqsolog.txt", "");
  // Two older files, each spelt differently from ve3Abc2024.txt and from each other: both must go,
  // not only the first one found.
  driver.folder.write("VE3ABC2024.txt", "an older summary");
  driver.folder.write("ve3abc2024.TXT", "another older summary");
  startAndClear();
  driver.command("mnuToFile");

  EXPECT_EQ(driver.op.texts(),
            std::vector<std::string>{"Your DODAV Results for 2024 has been printed to File ve3Abc2024.txt"});
  EXPECT_NE(driver.folder.read("ve3Abc2024.txt").find("Call Sign ve3Abc"), std::string::npos);
  EXPECT_FALSE(driver.folder.exists("VE3ABC2024.txt"));
  EXPECT_FALSE(driver.folder.exists("ve3abc2024.TXT"));
}

TEST_F(SummaryFileTest, AnOlderFileSpeltOtherwiseStaysUntilTheNewOneIsWhole) {
#if defined(_WIN32)
  GTEST_SKIP() << kNoFileSizeLimit;
#else
  driver.folder.write("vcqsolog.txt", "");
  driver.folder.write("vc2abc2024.TXT", "an older summary");
  startAndClear();
  {
    // The limit is lifted at the end of this block, before the checks. The sheet is longer than
    // 100 bytes, so its write fails partway.
    FileSizeLimit diskFull(100);
    driver.command("mnuToFile");
  }

  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_TRUE(driver.op.shown[0].text.starts_with("An unexpected error as occurred: "));
  // The older file may go only once the new one is complete, so after a failed write it must still
  // hold its text.
  EXPECT_EQ(driver.folder.read("vc2abc2024.TXT"), "an older summary");
  EXPECT_FALSE(driver.folder.exists("VC2ABC2024.txt"));
#endif
}

// A callsign and year that spell one of the program's own files would have the summary
// replace it; the command refuses and leaves every file as it was.
TEST(SummaryFileClash, ANameOfTheProgramsOwnFilesIsRefused) {
  // Most names differ from the program's file in letter case, so the comparison must ignore case.
  // The "CW" and "chapsworked" row clashes only when callsign and year are joined, so checking the
  // callsign alone would miss it.
  const struct {
    std::string callsign, year, finalName, programFile;
  } cases[] = {
      {"VCQSOLOG", "", "VCQSOLOG.txt", "vcqsolog.txt"},
      {"VCCHAPTERS", "", "VCCHAPTERS.txt", "VCChapters.txt"},
      {"LOGONFILE", "", "LOGONFILE.txt", "LogOnFile.txt"},
      {"CHAPSWORKED", "", "CHAPSWORKED.txt", "Chapsworked.txt"},
      {"CW", "chapsworked", "CWchapsworked.txt", "CWchapsworked.txt"},
      {"DIGCHAPSWRK", "", "DIGCHAPSWRK.txt", "DIGchapswrk.txt"},
      {"BONUSCALL", "", "BONUSCALL.txt", "BonusCall.txt"},
      {"VCHISTORY", "", "VCHISTORY.txt", "vchistory.txt"},
      {"NOGREETING", "", "NOGREETING.txt", "NoGreeting.txt"},
      {"CWBUFFRECORD", "", "CWBUFFRECORD.txt", "CWbuffRecord.txt"},
  };
  for (const auto& c : cases) {
    FormDriver driver;
    driver.folder.write("LogOnFile.txt", "\"" + c.callsign + "\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"" +
                                             c.year + "\",5,\"\"\r\n");
    driver.folder.write("vcqsolog.txt", logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "20 ", "PHN", "14:35 ", ""));
    driver.folder.write("BonusCall.txt", "\"K1ABC\"\r\n");
    driver.startNormally();
    // Maps each file name to its bytes. Comparing the maps from before and after the command shows
    // a file that was added, removed or changed.
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(driver.folder.path()))
      before[entry.path().filename().string()] = driver.folder.read(entry.path().filename().string());
    driver.op.clear();
    driver.command("mnuToFile");

    EXPECT_EQ(driver.op.texts(),
              std::vector<std::string>{"The summary can't be written to File " + c.finalName +
                                       ": that is the program's own file " + c.programFile +
                                       ". Correct the callsign or the contest year in the login and try again."})
        << c.callsign;
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(driver.folder.path()))
      after[entry.path().filename().string()] = driver.folder.read(entry.path().filename().string());
    EXPECT_EQ(after, before) << c.callsign;
  }
}

// Links left where a fixed work name could be are never written through.
TEST_F(SummaryFileTest, LinksPlantedAtWorkNamesAreNotFollowed) {
#if defined(_WIN32)
  GTEST_SKIP() << kNoSymbolicLinks;
#endif
  TempFolder outside;
  outside.write("elsewhere.txt", "not the program's");
  // The links cover the work file, its own ".new" file and the summary's ".new" file. Opening one
  // of them for writing through the link would change elsewhere.txt.
  for (const char* work : {"VCLogOut.txt", "VCLogOut.txt.new", "VC2ABC2024.txt.new"})
    std::filesystem::create_symlink(outside.path() / "elsewhere.txt", driver.folder.path() / work);
  driver.folder.write("vcqsolog.txt", "");
  startAndClear();
  driver.command("mnuToFile");

  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kDoneMessage});
  EXPECT_EQ(outside.read("elsewhere.txt"), "not the program's");
  EXPECT_EQ(summary(), golden("empty_log.txt"));
  // Renaming a link into place would leave the summary itself a link, so the final name must be a
  // file of its own.
  EXPECT_FALSE(std::filesystem::is_symlink(driver.folder.path() / "VC2ABC2024.txt"));
}

TEST(SummaryFileName, CharactersThatCouldLeaveTheFolderAreReplaced) {
  // Each replaced character becomes one underscore, so "../../etc" gets six. A dot inside a name
  // stays, as in "K1.ABC", but one at the start or the end of the callsign is replaced. Bytes 81
  // and 9D have no character in Windows-1252 and are replaced, while D8 is a letter and stays. The
  // literals are split after such bytes because a hex escape would take a following "A" as one
  // more digit.
  const struct {
    std::string callsign, year, name;
  } cases[] = {
      {"VC2ABC", "2024", "VC2ABC2024.txt"},
      {"VE3/K1ABC", "2024", "VE3_K1ABC2024.txt"},
      {"..\\K1ABC", "2024", "___K1ABC2024.txt"},
      {"../../etc", "", "______etc.txt"},
      {"K1ABC.", "", "K1ABC_.txt"},
      {"K1.ABC", "20:24", "K1.ABC20_24.txt"},
      {"K1*?<>|\"", "2024", "K1______2024.txt"},
      {"K1\tAB", "2024", "K1_AB2024.txt"},
      {".K1ABC", "2024", "_K1ABC2024.txt"},
      {"K1\x81" "AB\x9D", "2024", "K1_AB_2024.txt"},
      {"VE\xD8" "ABC", "2024", "VE\xD8" "ABC2024.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(summaryFileName(c.callsign, c.year), c.name) << c.callsign;
}

// The operator's callsign is Windows-1252 text; the folder names the file in UTF-8, and the
// message names it as the operator wrote it.
TEST_F(SummaryFileTest, ACallsignBeyondAsciiNamesTheFileInUtf8) {
  const struct {
    std::string callsign, nameOnDisk;
  } cases[] = {
      {"VE\xD8" "ABC", "VE\xC3\x98" "ABC2024.txt"},                      // Ø
      {"\x80\x8A\x9F\xA0\xFF", "\xE2\x82\xAC\xC5\xA0\xC5\xB8\xC2\xA0\xC3\xBF" "2024.txt"},  // € Š Ÿ NBSP ÿ
  };
  for (const auto& c : cases) {
    FormDriver local;
    local.folder.write("LogOnFile.txt", "\"" + c.callsign + "\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"2024\",5,\"\"\r\n");
    local.folder.write("vcqsolog.txt", "");
    local.startNormally();
    local.op.clear();
    local.command("mnuToFile");

    EXPECT_EQ(local.op.texts(),
              std::vector<std::string>{"Your DODAV Results for 2024 has been printed to File " + c.callsign + "2024.txt"});
    // Collects every name that ends in the year, so a second file under the Windows-1252 spelling
    // would show up too.
    std::vector<std::string> summaries;
    for (const auto& entry : std::filesystem::directory_iterator(local.folder.path()))
      if (entry.path().filename().string().ends_with("2024.txt")) summaries.push_back(entry.path().filename().string());
    EXPECT_EQ(summaries, std::vector<std::string>{c.nameOnDisk});
    // Only the file name is turned into UTF-8; inside the sheet the callsign keeps its
    // Windows-1252 bytes.
    EXPECT_NE(local.folder.read(c.nameOnDisk).find("Call Sign " + c.callsign), std::string::npos);
  }
}

TEST_F(SummaryFileTest, ALoginWithoutCallsignAndYearIsRefused) {
  // The year is a single space, which must count as no year.
  driver.folder.write("LogOnFile.txt", "\"\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\" \",5,\"\"\r\n");
  driver.folder.write("vcqsolog.txt", "");
  startAndClear();
  driver.command("mnuToFile");

  EXPECT_EQ(driver.op.texts(),
            std::vector<std::string>{"The summary can't be written to File: the login holds no callsign and no "
                                     "contest year. Enter them in the login and try again."});
  EXPECT_EQ(driver.op.shown[0].icon, Icon::Exclamation);
  // An empty callsign and year would give the bare name ".txt", so no file name in the folder may
  // start with a dot.
  for (const auto& entry : std::filesystem::directory_iterator(driver.folder.path()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(SummaryFileTest, FailureEndsTheCommandAndLeavesNoFile) {
  const std::string ownLine = "This error occurred writing the Summary to File\r\n";
  struct Case {
    const char* what;
    // Runs after start-up, so that the program starts normally and only the command meets the
    // fault.
    std::function<void(TempFolder&)> breakIt;
    std::string description;
  };
  const Case cases[] = {
      {"no login", [](TempFolder& f) { std::filesystem::remove(f.path() / "LogOnFile.txt"); },
       "Error number: 53\r\n"},
      {"no log", [](TempFolder& f) { std::filesystem::remove(f.path() / "vcqsolog.txt"); }, "Error number: 53\r\n"},
      {"bad log line", [](TempFolder& f) { f.write("vcqsolog.txt", "\"K1ABC\",\"59\"\r\n"); }, "Line 1 of vcqsolog.txt"},
      {"final name taken by a folder",
       [](TempFolder& f) { std::filesystem::create_directory(f.path() / "VC2ABC2024.txt"); }, "Error number: "},
  };
  for (const Case& c : cases) {
    FormDriver local;
    local.folder.write("LogOnFile.txt", kLogin);
    local.startNormally();
    c.breakIt(local.folder);
    local.op.clear();
    local.command("mnuToFile");

    // ASSERT ends the test here if there is no message, because the next line reads the first one.
    ASSERT_EQ(local.op.shown.size(), 1u) << c.what;
    const std::string& text = local.op.shown[0].text;
    EXPECT_TRUE(text.starts_with("An unexpected error as occurred: \r\n")) << c.what;
    EXPECT_NE(text.find(c.description), std::string::npos) << c.what << ": " << text;
    EXPECT_TRUE(text.ends_with(ownLine)) << c.what;
    EXPECT_FALSE(local.folder.exists("VCLogOut.txt")) << c.what;
    // Asks for a regular file, not for mere existence: in the last case a folder stands at this
    // name and stays there.
    EXPECT_FALSE(std::filesystem::is_regular_file(local.folder.path() / "VC2ABC2024.txt")) << c.what;
    EXPECT_FALSE(local.session().endRequested()) << c.what;
  }
}

}  // namespace
}  // namespace vc::test
