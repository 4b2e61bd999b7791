/*
 * Checks the ways of reading a log held in memory: the records of one station, the last few
 * records, and the values of every readable line. Each hands its finds to a callback and returns
 * the broken line it met, if there was one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/qso_log_search.h"

namespace vc::test {
namespace {

std::string line(const std::string& call, const std::string& name) {
  return QsoRecord::fromValues({call, "59", "59", "012", name, "20", "PHN", "09/18/2021", "14:35", ""}).toLogLine();
}

TEST(QsoLogSearchTest, FindsTheStationsRecordsOnlyAndReportsTheFirstBrokenCandidate) {
  const std::string bytes = line("K1ABC", "ONE") + line("K1ABCD", "LONGER") + line("XK1ABC", "PREFIXED") +
                            "\"K1ABC\",\"broken\r\n" + line("W1AW", "OTHER") + "\"W1AW\" stray\"\r\n" +
                            "  K1ABC  ,59,59,012,TWO,20,PHN,09/18/2021,14:35,\r\n";
  std::vector<std::string> names;
  Failure badLine = findQsoRecords(bytes, "K1ABC", [&](const QsoRecord& r) {
    names.push_back(r.Name);
    return true;
  });
  EXPECT_EQ(names, (std::vector<std::string>{"ONE    ", "TWO    "}));
  ASSERT_TRUE(badLine);
  EXPECT_EQ(badLine->description, "Line 4 of vcqsolog.txt is not a contact of ten values in double quotes and was passed over");
}

TEST(QsoLogSearchTest, TheLastLinesAreReadWithoutTheRest) {
  std::string bytes = "not a contact at all\r\n";
  for (int i = 1; i <= 12; ++i) bytes += line("K" + std::to_string(i), "N");
  std::vector<std::string> calls;
  Failure badLine = readLastQsoRecords(bytes, 9, [&](const QsoRecord& r) {
    calls.push_back(r.Callsign);
    return true;
  });
  EXPECT_FALSE(badLine);
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls.front(), "K4      ");
  EXPECT_EQ(calls.back(), "K12     ");

  std::vector<std::string> values;
  badLine = readQsoLineValues(bytes, [&](const std::vector<std::string_view>& v) { values.emplace_back(v[0]); });
  EXPECT_EQ(values.size(), 12u);
  ASSERT_TRUE(badLine);
  EXPECT_EQ(badLine->description, "Line 1 of vcqsolog.txt is not a contact of ten values in double quotes and was passed over");
}

}  // namespace
}  // namespace vc::test
