// Appending to the log when the disk fills up during the write, and after a hand edit that
// left the last line without its line end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/qso_log.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

// Only the callsign varies, so each log line has the same length as long as the callsign fits its
// padded field of eight characters.
QsoRecord contact(const std::string& call) {
  return QsoRecord::fromValues({call, "59", "59", "123", "SAM", "20", "PHN", "09/18/2021", "14:35", ""});
}

// A line that can't be read as a record fails the test here, so a fragment left by a broken append
// doesn't go unnoticed.
std::vector<std::string> callsignsIn(const DataFolder& folder) {
  std::vector<std::string> calls;
  Failure badLine = ReadQsoLog(folder, [&](const QsoRecord& record, int) {
    calls.push_back(record.Callsign);
    return true;
  });
  EXPECT_FALSE(badLine) << badLine->description;
  return calls;
}

const std::string kFirstLine = contact("K1AAA").toLogLine();

TEST(LogAppendTest, AnAppendCutShortByAFullDiskLeavesTheLogAsItWas) {
#if defined(_WIN32)
  GTEST_SKIP() << kNoFileSizeLimit;
#else
  struct Case {
    const char* what;
    std::string log;
    std::uintmax_t room;  // bytes the disk still takes
  };
  // A full line takes 79 bytes, so room for 40 stops the write inside the new line. In the last
  // case the log is 77 bytes long and the 2 free bytes take just the missing CR LF; that must be
  // undone as well.
  const std::vector<Case> cases = {
      {"part of the line stored", kFirstLine, 40},
      {"nothing stored", kFirstLine, 0},
      {"only the first byte stored", kFirstLine, 1},
      {"the end of the last line stored, not the new line", kFirstLine.substr(0, kFirstLine.size() - 2), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    temp.write("vcqsolog.txt", c.log);
    DataFolder folder(temp.path());
    Failure failed;
    {
      // The limit is the old size plus the room, 79 + 40 = 119 in the first case. The inner block
      // ends it before the log is read and appended to again, and the result is declared outside
      // so that it outlives the block.
      FileSizeLimit fullDisk(c.log.size() + c.room);
      failed = AppendQso(folder, contact("K1BBB"));
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(temp.read("vcqsolog.txt"), c.log);

    // Space freed: the next contact stands on its own line.
    ASSERT_FALSE(AppendQso(folder, contact("K1CCC")));
    EXPECT_EQ(callsignsIn(folder), (std::vector<std::string>{"K1AAA   ", "K1CCC   "}));
    EXPECT_EQ(CountLogLines(folder).value, 2);
  }
#endif
}

TEST(LogAppendTest, ALastLineWithoutItsLineEndIsEndedBeforeTheNewLine) {
  const std::string newLine = contact("K1BBB").toLogLine();
  const std::string unended = kFirstLine.substr(0, kFirstLine.size() - 2);
  struct Case {
    const char* what;
    std::string log, after;
  };
  // A lone CR is completed to one CR LF, not followed by a second pair, while a line ended by LF
  // alone keeps it and gets no CR.
  const std::vector<Case> cases = {
      {"empty log", "", newLine},
      {"every line ended", kFirstLine, kFirstLine + newLine},
      {"no line end", unended, kFirstLine + newLine},
      {"a lone CR", unended + "\r", kFirstLine + newLine},
      {"LF alone already ends the line", unended + "\n", unended + "\n" + newLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    temp.write("vcqsolog.txt", c.log);
    DataFolder folder(temp.path());
    ASSERT_FALSE(AppendQso(folder, contact("K1BBB")));
    EXPECT_EQ(temp.read("vcqsolog.txt"), c.after);
  }
}

}  // namespace
}  // namespace vc::test
