/*
 * Covers both directions of the history file: records appended to vchistory.txt, and lookups in
 * bytes held in memory. A lookup passes over lines that don't have three values, takes the first
 * record whose whole callsign matches, and returns the bad line it met beside the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/history_file.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

TEST(HistoryFileTest, RecordsAreAppendedAsThreeQuotedValuesWithoutSurroundingSpaces) {
  TempFolder temp;
  DataFolder folder(temp.path());
  // The literal is split after \xD8 because a hex escape takes in every hex digit after it, and A,
  // B and C are such digits.
  ASSERT_FALSE(appendHistoryRecord(folder, {"K\xD8" "ABC ", " 012", "SAM"}));
  ASSERT_FALSE(appendHistoryRecord(folder, {"W1AW", "123", ""}));
  EXPECT_EQ(temp.read("vchistory.txt"), "\"K\xD8" "ABC\",\"012\",\"SAM\"\r\n\"W1AW\",\"123\",\"\"\r\n");
}

TEST(HistoryFileTest, TheFirstRecordOfAStationWinsAndValuesMayStandWithoutQuotes) {
  const std::string bytes =
      "\"K1ABCD\",\"001\",\"AL\"\r\n"
      " K1ABC , 012 ,\"SAM\"\r\n"
      "\"K1ABC\",\"099\",\"BOB\"\r\n";
  HistoryLookup lookup = findHistoryRecord(bytes, "K1ABC");
  ASSERT_TRUE(lookup.found);
  EXPECT_EQ((*lookup.found)[1], "012");
  EXPECT_EQ((*lookup.found)[2], "SAM");
  EXPECT_FALSE(lookup.badLine);
  EXPECT_FALSE(findHistoryRecord(bytes, "K1AB").found);
}

TEST(HistoryFileTest, ALineThatIsNotARecordIsPassedOverAndReportedOnce) {
  const std::string bytes =
      "\"W1AW\",\"123\",\"BOB\"\r\n"
      "\"K1ABC\",\"012\"\r\n"
      "\"K1ABC\",\"013\",\"SAM\",\"extra\"\r\n"
      "\"K1ABC\",\"014\",\"TOM\"\r\n";
  HistoryLookup lookup = findHistoryRecord(bytes, "K1ABC");
  ASSERT_TRUE(lookup.found);
  EXPECT_EQ((*lookup.found)[1], "014");
  ASSERT_TRUE(lookup.badLine);
  EXPECT_EQ(lookup.badLine->description,
            "Line 2 of vchistory.txt is not a record of callsign, chapter and name and was passed over");

  std::vector<std::string> callsigns;
  Failure badLine = readHistoryRecords(bytes, [&](const HistoryValues& v) { callsigns.emplace_back(v[0]); });
  EXPECT_EQ(callsigns, (std::vector<std::string>{"W1AW", "K1ABC"}));
  ASSERT_TRUE(badLine);
  EXPECT_EQ(badLine->description, lookup.badLine->description);
}

}  // namespace
}  // namespace vc::test
