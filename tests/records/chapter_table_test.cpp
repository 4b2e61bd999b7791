/*
 * Writes chapter tables into a temporary folder, reads them back with readChapterTable and looks
 * chapters up in the records it returns. The lookup goes down the records in file order and ends
 * on the first match or on the closing record 999. A chapter that isn't listed therefore still
 * gives a record, and isClosingRecord is what tells this from a real hit. Only a table without
 * records gives nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "records/chapter_table.h"
#include "support/temp_folder.h"

namespace vc {
namespace {

class ChapterTableTest : public ::testing::Test {
 protected:
  // A failed read is marked with EXPECT because ASSERT can't be used in a function that returns a
  // value.
  std::vector<ChapterRecord> tableOf(const std::string& bytes) {
    folder.write("VCChapters.txt", bytes);
    Result<std::vector<ChapterRecord>> table = readChapterTable(DataFolder(folder.path()));
    EXPECT_TRUE(table.ok());
    return table.value;
  }

  test::TempFolder folder;
};

// The comma inside "Fifth, East" must stay in the name, and 999 must stay last for the misses to
// end on it.
const char* const kTable =
    "\"001\",\"First\"\r\n"
    "\"005\",\"Fifth, East\"\r\n"
    "\"012\",\"ALPHA\"\r\n"
    "\"012\",\"Second twelve\"\r\n"
    "\"599\",\"Non-member\"\r\n"
    "\"999\",\"End of table\"\r\n";

TEST_F(ChapterTableTest, LookupStopsOnTheMatchOrOnTheClosingRecord) {
  const std::vector<ChapterRecord> table = tableOf(kTable);
  struct Case {
    const char* chapter;
    const char* number;
    const char* name;
    bool invalid;
  };
  const Case cases[] = {
      {"012", "012", "ALPHA", false},  // the third record; the later 012 is never reached
      {"005", "005", "Fifth, East", false},
      {"599", "599", "Non-member", false},
      {"998", "999", "End of table", true},  // not in the table: the reading ends on the closing record
      {"999", "999", "End of table", true},
      {"12", "999", "End of table", true},  // compared as text, three digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    std::optional<ChapterRecord> found = lookUpChapter(table, c.chapter);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, c.number);
    EXPECT_EQ(found->name, c.name);
    EXPECT_EQ(isClosingRecord(*found), c.invalid);
  }
}

TEST_F(ChapterTableTest, TableWithoutRecordsVouchesForNoChapter) {
  EXPECT_FALSE(lookUpChapter(tableOf(""), "012"));
}

TEST_F(ChapterTableTest, MissingTableIsReportedAsFileNotFound) {
  Result<std::vector<ChapterRecord>> table = readChapterTable(DataFolder(folder.path()));
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error->number, error_number::fileNotFound);
}

TEST_F(ChapterTableTest, ShippedTableServes) {
  folder.addShippedChapterTable();
  const std::vector<ChapterRecord> table = readChapterTable(DataFolder(folder.path())).value;
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table.back().number, "999");
  std::set<std::string> numbers;
  for (const ChapterRecord& record : table) {
    // Lookups compare text, so a number stored as 12 would never match 012.
    EXPECT_EQ(record.number.size(), 3u) << record.number;
    EXPECT_FALSE(record.name.empty()) << record.number;
    EXPECT_TRUE(numbers.insert(record.number).second) << "twice: " << record.number;
  }
  EXPECT_TRUE(numbers.count("599"));
  EXPECT_FALSE(isClosingRecord(*lookUpChapter(table, "001")));
  EXPECT_FALSE(isClosingRecord(*lookUpChapter(table, "121")));
  // 121 is listed and 122 is not; adding chapter 122 to the shipped table means moving this
  // boundary.
  EXPECT_TRUE(isClosingRecord(*lookUpChapter(table, "122")));
}

}  // namespace
}  // namespace vc
