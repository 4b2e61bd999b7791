#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "records/chapter_table.h"
#include "records/history_file.h"
#include "records/login_record.h"
#include "records/qso_log.h"
#include "records/start_message_flag.h"
#include "records/text_file.h"
#include "records/worked_chapters.h"
#include "support/form_driver.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

// What text editors on Windows put at the start of a file they save as UTF-8.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

const std::string kLogLine = "\"K1ABC   \",\"59  \",\"59  \",\"012\",\"SAM    \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n";

// A mark at the start of any data file is no part of its first record: every reader gives what
// it gives for the same file without one.
TEST(ByteOrderMarkTest, EveryReaderPassesOverAMarkAtTheStart) {
  struct Case {
    std::string file, bytes;
    std::function<std::string(const DataFolder&)> read;
  };
  const Case cases[] = {
      {"vcqsolog.txt", kLogLine + kLogLine,
       [](const DataFolder& folder) {
         std::string calls;
         ReadQsoLog(folder, [&](const QsoRecord& record, int) {
           calls += record.Callsign + "|";
           return true;
         });
         return calls;
       }},
      {"vcqsolog.txt", kLogLine + kLogLine,
       [](const DataFolder& folder) { return std::to_string(CountLogLines(folder).value); }},
      {"VCChapters.txt", "\"001\",\"One\"\r\n\"999\",\"End\"\r\n",
       [](const DataFolder& folder) { return readChapterTable(folder).value.front().number; }},
      {"Chapsworked.txt", "\"012\"\r\n",
       [](const DataFolder& folder) { return readWorkedChapterFile(folder, ChapterMode::Phone).value.front(); }},
      {"LogOnFile.txt", "\"VC2ABC\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"2024\",5,\"\"\r\n",
       [](const DataFolder& folder) { return readLoginRecord(folder).value.callsign; }},
      {"NoGreeting.txt", "\"NO\"\r\n", [](const DataFolder& folder) { return readStartMessageFlag(folder).value; }},
      {"vchistory.txt", "\"K1ABC\",\"012\",\"SAM\"\r\n",
       [](const DataFolder& folder) {
         Result<std::string> bytes = readWholeFile(folder, kHistoryFile);
         HistoryLookup lookup = findHistoryRecord(bytes.value, "K1ABC");
         return lookup.found ? std::string((*lookup.found)[2]) : "<not found>";
       }},
      {"BonusCall.txt", "\"K1ABC\"\r\n",
       [](const DataFolder& folder) { return readWholeFile(folder, "BonusCall.txt").value; }},
      {"CWbuffRecord.txt", "\"CQ\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
       [](const DataFolder& folder) { return readWholeFile(folder, "CWbuffRecord.txt").value; }},
  };
  for (const Case& c : cases) {
    TempFolder plain, marked;
    plain.write(c.file, c.bytes);
    marked.write(c.file, kByteOrderMark + c.bytes);
    const std::string expected = c.read(DataFolder(plain.path()));
    ASSERT_FALSE(expected.empty()) << c.file;
    EXPECT_EQ(c.read(DataFolder(marked.path())), expected) << c.file;
  }
}

TEST(ByteOrderMarkTest, OnlyAMarkAtTheVeryStartIsPassedOver) {
  TempFolder temp;
  const DataFolder folder(temp.path());
  const struct {
    std::string bytes, read;
  } cases[] = {
      {kByteOrderMark, ""},
      {kByteOrderMark + kByteOrderMark + "x", kByteOrderMark + "x"},
      {" " + kByteOrderMark, " " + kByteOrderMark},
      {"\xEF\xBB", "\xEF\xBB"},
  };
  for (const auto& c : cases) {
    temp.write("BonusCall.txt", c.bytes);
    EXPECT_EQ(readWholeFile(folder, "BonusCall.txt").value, c.read) << c.bytes;
  }
}

// The list a text editor saved is loaded with its first chapter as it is, so logging that
// chapter again neither lists nor counts it twice; and the rewritten list carries no mark.
TEST(ByteOrderMarkTest, AListSavedByAnEditorCountsItsFirstChapterOnce) {
  FormDriver driver;
  driver.folder.write("LogOnFile.txt", "\"VC2ABC\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"2024\",5,\"\"\r\n");
  driver.folder.write("Chapsworked.txt", kByteOrderMark + "\"012\"\r\n\"007\"\r\n");
  driver.folder.write("vcqsolog.txt", kLogLine);
  driver.startNormally();

  EXPECT_EQ(driver.form().lstChptrswrked.items, (std::vector<std::string>{"007", "012"}));
  EXPECT_EQ(driver.form().counters.chptot, 2);

  driver.op.clear();
  driver.command("mnuRecount");
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n");
}

}  // namespace
}  // namespace vc::test
