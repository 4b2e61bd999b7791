#include <gtest/gtest.h>

#include <vector>

#include "records/line_format.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

QsoRecord contact(std::string call, std::string name, std::string comment, std::string band = "20", std::string mode = "PHN") {
  return QsoRecord::fromValues({call, "59", "59", "123", name, band, mode, "09/18/2021", "14:35", comment});
}

std::vector<QsoRecord> readAll(const DataFolder& folder, Failure* failure = nullptr) {
  std::vector<QsoRecord> records;
  Failure result = ReadQsoLog(folder, [&](const QsoRecord& r, int) {
    records.push_back(r);
    return true;
  });
  if (failure) *failure = result;
  return records;
}

struct LineCase {
  const char* what;
  QsoRecord record;
  std::string line;
};

TEST(LogFileTest, RecordsAreWrittenInTheQuotedFixedWidthFormatAndReadBackWhole) {
  const std::vector<LineCase> cases = {
      {"the example contact", contact("TEST1", "SAM", ""),
       "\"TEST1   \",\"59  \",\"59  \",\"123\",\"SAM    \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n"},
      {"long callsign and name are cut", contact("VC1ABCDEFG", "BARTHOLOMEW", "", "6", "CW"),
       "\"VC1ABCDE\",\"59  \",\"59  \",\"123\",\"BARTHOL\",\"6  \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"\r\n"},
      {"a comment with commas", contact("K\xD8" "ABC", "SAM", "QRP, 5W, portable"),
       "\"K\xD8" "ABC   \",\"59  \",\"59  \",\"123\",\"SAM    \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"QRP, 5W, portable\"\r\n"},
  };
  for (const LineCase& c : cases) {
    TempFolder temp;
    DataFolder folder(temp.path());
    ASSERT_FALSE(AppendQso(folder, c.record)) << c.what;
    EXPECT_EQ(temp.read("vcqsolog.txt"), c.line) << c.what;
    std::vector<QsoRecord> back = readAll(folder);
    ASSERT_EQ(back.size(), 1u) << c.what;
    EXPECT_EQ(back[0].toLogLine(), c.line) << c.what;
  }
}

TEST(LogFileTest, ReadingFollowsTheLineRulesWhateverThePadding) {
  TempFolder temp;
  // Unpadded values, an unquoted number, spaces around values and a last line without its end.
  temp.write("vcqsolog.txt",
             "\"W1AW\",\"599\",\"599\",12 ,\"BOB\",\"40\",\"CW\",\"01/02/2022\",\"3:04\",\"\"\r\n"
             "  \"K1A\" ,\"59\",\"57\",\"005\",\"\",\"160\",\"DIG\",\"x\",\"y\",\"last\"");
  DataFolder folder(temp.path());
  Failure failure;
  std::vector<QsoRecord> records = readAll(folder, &failure);
  EXPECT_FALSE(failure);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Chapter, "12 ");
  EXPECT_EQ(records[0].Band, "40 ");
  EXPECT_EQ(records[0].Mode, "CW ");
  EXPECT_EQ(records[0].QsoTime, "3:04  ");
  EXPECT_EQ(records[1].Callsign, "K1A     ");
  EXPECT_EQ(records[1].Name, "       ");
  EXPECT_EQ(records[1].Comment, "last");
  EXPECT_EQ(CountLogLines(folder).value, 2);
}

TEST(LogFileTest, AMalformedLineIsNamedAndShiftsNoOtherRecord) {
  TempFolder temp;
  DataFolder folder(temp.path());
  AppendQso(folder, contact("FIRST", "ANN", ""));
  appendToFile(folder, "vcqsolog.txt", "\"BROKEN\",\"59\",\"oops\r\n");
  AppendQso(folder, contact("THIRD", "CAT", "note"));
  Failure failure;
  std::vector<QsoRecord> records = readAll(folder, &failure);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Callsign, "THIRD   ");
  EXPECT_EQ(records[1].Comment, "note");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->description.find("Line 2"), std::string::npos);
  EXPECT_EQ(CountLogLines(folder).value, 3);
}

// Lines in and near the layout the program writes. Whichever way a line is taken, the record
// must be the one the general reading rules give, and a line they refuse must be refused.
TEST(LogFileTest, EveryLineReadsAsTheGeneralRulesReadIt) {
  const std::string head = "\"K1ABC   \",\"599 \",\"579 \",\"123\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",";
  const std::vector<std::string> lines = {
      head + "\"\"",                                  // as written, no comment
      head + "\"DUPE\"",                              //
      head + "\"QRP, 5W, portable\"",                 // commas inside the comment
      head + "\"a \"quoted\" word\"",                 // quotes inside the comment
      head + "\"open",                                // the comment never closed
      head + "\"\",\"eleventh\"",                     // one value too many
      head + "\"x\" tail",                             // bytes after the closing quote
      head + "\"\"\"",                                // a stray quote at the end
      head + "\"" + std::string(300, 'c') + "\"",    // a comment longer than the rest
      "\"K1A\"BC  \",\"599 \",\"579 \",\"123\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"",  // quote in a field
      "\"K1ABC   \";\"599 \",\"579 \",\"123\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"",  // no comma
      "\"K1ABC   \",\"599 \",\"579 \",\"12,\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"",  // comma in a field
      "\"K1ABC   \", \"599 \",\"579 \",\"123\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"",  // a space before a value
      "\"K1ABC\",\"599\",\"579\",\"123\",\"SAM\",\"80\",\"CW\",\"09/18/2021\",\"14:35\",\"\"",  // unpadded
      "\"K1ABCDEFGH\",\"5999\",\"579 \",\"1234\",\"SAMUEL_J\",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"",  // too wide
      "\"K1ABC   \",\"599 \",\"579 \",123,\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"",  // a bare number
      "\"K1ABC   \",,\"579 \",\"123\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"",  // an empty bare value
      "\"K1ABC   \",\"599 \",\"579 \",   ,\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",",  // blanks, nothing
      "\"K1ABC   \",\"599 \",\"579 \",\"123\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \"",  // nine values
      "\"K1ABC   \",\"599 \"",                        //
      "",                                             //
      "\"",                                           //
  };
  for (const std::string& line : lines) {
    const LineValues expected = splitValues(line);
    const bool readable = expected.wellFormed && expected.values.size() == QsoRecord::kFieldCount;
    QsoRecord record;
    record.Comment = "left over from an earlier line";
    ASSERT_EQ(parseQsoLine(line, record), readable) << line;
    if (readable) {
      EXPECT_EQ(record.toLogLine(), QsoRecord::fromValues(expected.values).toLogLine()) << line;
    }
  }
}

// A line of the written layout is cut from the log and checked in one pass; every log must
// still be cut into the lines forEachLine() gives, each read as the general rules read it,
// whatever stands at or near the end of a line.
TEST(LogFileTest, EveryLogIsCutIntoTheLinesForEachLineGives) {
  const std::string head = "\"K1ABC   \",\"599 \",\"579 \",\"123\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",";
  const std::string line = head + "\"DUPE\"";
  const std::vector<std::string> logs = {
      line + "\r\n" + line + "\r\n",  // as written
      line + "\n" + line,              // a lone LF, a last line without a line end
      line + "\r",                     // a last line ended by a lone CR
      line + "\r\r\n" + line,          // two CRs
      line + "\rX\r\n" + line,         // a CR inside the line
      line + " \r\n" + line,           // a space after the closing quote
      line + "\"\r\n" + line,          // a quote after the closing quote
      head + "\"DU\nPE\"\r\n" + line,   // an LF inside the comment
      head + "\"DU\rPE\"\r\n" + line,   // a CR inside the comment
      head + "\"DUPE\r\n" + line,       // the comment closed on the next line only
      head + "\"\"",                     // an empty comment at the very end
      head + "\"",                       // the comment opened at the very end
      head,                              // the head alone
      head.substr(0, 30),                // the log cut short inside the head
      "\"K1\nBC   \"" + head.substr(10) + "\"\"\r\n" + line,  // an LF inside a field of the head
      "\"K1\rBC   \"" + head.substr(10) + "\"\"\r\n" + line,  // a CR inside a field of the head
      "\n\r\n" + line,                   // empty lines
  };
  for (const std::string& log : logs) {
    std::vector<std::string> expected, seen;
    forEachLine(log, [&](std::string_view text, int lineNumber) {
      const LineValues values = splitValues(text);
      const bool readable = values.wellFormed && values.values.size() == QsoRecord::kFieldCount;
      expected.push_back(std::to_string(lineNumber) + " " +
                         (readable ? QsoRecord::fromValues(values.values).toLogLine() : "refused"));
      return true;
    });
    forEachQsoLine(log, [&](const QsoFields* fields, int lineNumber) {
      QsoRecord record;
      if (fields) record.assign(*fields);
      seen.push_back(std::to_string(lineNumber) + " " + (fields ? record.toLogLine() : "refused"));
      return true;
    });
    EXPECT_EQ(seen, expected) << log;
  }
}

TEST(LogFileTest, FieldsComePaddedWithTheirLineNumber) {
  // Padded values come from the reader's own room, which the next line reuses.
  const std::string bytes =
      "\"A\",\"1\",\"2\",\"3\",\"N\",\"B\",\"M\",\"D\",\"T\",\"first\"\r\n"
      "\"K1ABC   \",\"599 \",\"579 \",\"123\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"\r\n"
      "\"broken\r\n"
      "\"W\",\"5\",\"5\",\"9\",\"Z\",\"40\",\"DIG\",\"x\",\"y\",\"last\"";
  std::vector<std::string> seen;
  Failure failure = readQsoFields(bytes, [&](const QsoFields& f, int lineNumber) {
    seen.push_back(std::to_string(lineNumber) + "|" + std::string(f.Callsign) + "|" + std::string(f.Chapter) + "|" +
                   std::string(f.Band) + "|" + std::string(f.Mode) + "|" + std::string(f.QsoTime) + "|" +
                   std::string(f.Comment));
    return true;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"1|A       |3  |B  |M  |T     |first", "2|K1ABC   |123|80 |CW |14:35 |",
                                            "4|W       |9  |40 |DIG|y     |last"}));
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->description.find("Line 3"), std::string::npos);
}

TEST(LogFileTest, AnEmptyOrMissingLogHoldsNothing) {
  TempFolder temp;
  DataFolder folder(temp.path());
  EXPECT_EQ(CountLogLines(folder).error->number, 53);
  touchFile(folder, "vcqsolog.txt");
  EXPECT_EQ(CountLogLines(folder).value, 0);
  EXPECT_TRUE(readAll(folder).empty());
}

TEST(LogFileTest, DataFilesAreFoundWithoutRegardToCase) {
  TempFolder temp;
  temp.write("VCQSOLOG.TXT", "");
  DataFolder folder(temp.path());
  AppendQso(folder, contact("TEST1", "SAM", ""));
  EXPECT_EQ(temp.read("vcqsolog.txt"), "<missing>");
  EXPECT_EQ(CountLogLines(folder).value, 1);
}

}  // namespace
}  // namespace vc::test
