/*
 * Runs the searches of the log and of the history file from the menu and compares the text they
 * leave in txtPrevCon. The callsign field supplies the search: with wildcards it is a pattern for
 * the whole callsign, without them a prefix. WildcardPattern is also tested alone, for cases that
 * callsigns do not reach. The remaining tests fix the line layouts, what stays visible beside the
 * results, and the single message after a failed read or a broken line.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "entry/callsign_fixture.h"
#include "entry/wildcard_pattern.h"
#include "records/text_file.h"

namespace vc::test {
namespace {

class SearchesTest : public CallsignFixture {
 protected:
  // Types into the callsign field (without leaving it) and chooses the search.
  void searchFor(const std::string& typed, const std::string& command) {
    // Assigned as it stands, so a trailing space, a pattern or an empty text reaches the search
    // unchanged.
    form().txtCallsign.text = typed;
    driver.command(command);
  }
  // The first word of each line of the view.
  std::vector<std::string> listedCallsigns() {
    std::vector<std::string> calls;
    forEachLine(form().txtPrevCon.text, [&](std::string_view line, int) {
      // Log lines are indented, so the leading spaces are skipped first. Each line needs a
      // character other than a space: on a blank one the position would be npos and substr would
      // throw.
      std::string_view rest = line.substr(line.find_first_not_of(' '));
      calls.emplace_back(rest.substr(0, rest.find(' ')));
      return true;
    });
    return calls;
  }
};

TEST_F(SearchesTest, TheCallsignFieldIsAPatternOrAPrefix) {
  std::string log;
  // The calls are near misses for one another: KAB has no digit, \xD8 is a letter and not a digit,
  // K1ABCDEF is longer than K1ABC, and k1abc differs from it in case alone.
  for (const char* call : {"K1ABC", "K1XY", "W1AB", "KAB", "K2ABC", "N\xD8" "ABC", "K1ABCDEF", "W9Z", "k1abc"})
    log += logLine(call, "012", "SAM");
  start(log);
  struct Case {
    std::string typed;
    std::vector<std::string> listed;
  };
  // K1 lists K1ABCDEF as a prefix, but K?ABC does not, since the pattern has to reach the end. For
  // ?#* the second character must be a digit, which drops KAB and the call with \xD8. [!K]* takes
  // k1abc because case counts.
  const std::vector<Case> cases = {
      {"K1", {"K1ABC", "K1XY", "K1ABCDEF"}},
      {"*AB*", {"K1ABC", "W1AB", "KAB", "K2ABC", "N\xD8" "ABC", "K1ABCDEF"}},
      {"K?ABC", {"K1ABC", "K2ABC"}},
      {"?#*", {"K1ABC", "K1XY", "W1AB", "K2ABC", "K1ABCDEF", "W9Z", "k1abc"}},
      {"[A-C]*", {}},
      {"[J-L]#*", {"K1ABC", "K1XY", "K2ABC", "K1ABCDEF"}},
      {"[!K]*", {"W1AB", "N\xD8" "ABC", "W9Z", "k1abc"}},
      {"?#ABC", {"K1ABC", "K2ABC"}},
      {"?\xD8" "ABC", {"N\xD8" "ABC"}},
      // With a space typed after it, the callsign no longer starts longer ones; it still matches itself.
      {"K1ABC ", {"K1ABC"}},
      {"Q", {}},
      {"", {"K1ABC", "K1XY", "W1AB", "KAB", "K2ABC", "N\xD8" "ABC", "K1ABCDEF", "W9Z", "k1abc"}},
  };
  for (const Case& c : cases) {
    searchFor(c.typed, "mnuSearchLog");
    // An empty result shows a sentence instead of lines, so the text is compared whole and not
    // split into callsigns.
    if (c.listed.empty())
      EXPECT_EQ(form().txtPrevCon.text, "   No previous contact with this station") << c.typed;
    else
      EXPECT_EQ(listedCallsigns(), c.listed) << c.typed;
  }
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST(WildcardPatternTest, ListsRangesRunsAndLiteralBrackets) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  // *ABC on ABABC makes the star grow: taking nothing fails at the third character, taking AB
  // leaves ABC. In brackets ? and * stand for themselves, as does a hyphen at the end; a reversed
  // range matches nothing, an empty list takes no character, and an unclosed bracket is literal.
  const std::vector<Case> cases = {
      {"*", "", true},          {"", "", true},           {"", "A", false},         {"A*C*E", "ABCDCE", true},
      {"A*C*E", "ABCDCEF", false}, {"*ABC", "ABABC", true}, {"#", "\xD8", false},     {"[!A-C]", "D", true},
      {"[!A-C]", "B", false},   {"[A-]", "-", true},      {"[C-A]", "B", false},    {"A[]B", "AB", true},
      {"[?]", "?", true},       {"[?]", "X", false},      {"[*]", "AB", false},     {"A[B", "A[B", true},
      {"k1abc", "K1ABC", false}, {"[\xC0-\xDE]", "\xD8", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WildcardPattern(c.pattern).matches(c.text), c.matches) << c.pattern << " on " << c.text;
}

TEST_F(SearchesTest, LogSearchLinesShowTheValuesAsTheyStandWithBandAndModeTogether) {
  start(logLine("K1ABC", "012", "SAM", "160", "PHN", "14:35", "VEV") + logLine("K1ABC", "005", "AL", "80", "CW"));
  // Shown beforehand to prove that the search leaves the counters open, while mnuLog below hides
  // them along with the results.
  form().frmCounters.visible = true;
  driver.typeInto(form().txtCallsign, "K1ABC");
  driver.command("mnuSearchLog");
  EXPECT_EQ(form().txtPrevCon.text,
            "  K1ABC    599  579  012 SAM     160PHN 09/18/2021 14:35  VEV\r\n"
            "  K1ABC    599  579  005 AL      80 CW  09/18/2021 14:35  \r\n");
  EXPECT_TRUE(form().txtPrevCon.visible);
  EXPECT_TRUE(form().txtRecentLog.visible);
  EXPECT_TRUE(form().frmCounters.visible);
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  EXPECT_EQ(form().txtCallsign.text, "K1ABC");

  driver.command("mnuLog");
  EXPECT_FALSE(form().frmCounters.visible);
  EXPECT_FALSE(form().txtPrevCon.visible);
}

TEST_F(SearchesTest, HistorySearchListsCallsignChapterAndName) {
  start("", "\"K1ABC\",\"012\",\"SAM\"\r\n\"W1AW\",\"123\",\"BOB\"\r\n\"K1XY\",\" \",\"\"\r\n");
  searchFor("K1", "mnuSearchHistory");
  // K1XY has a blank chapter and an empty name: gap of 3, the blank, gap of 3, and one space for
  // the name.
  EXPECT_EQ(form().txtPrevCon.text, "K1ABC   012   SAM\r\n" "K1XY" "   " " " "   " "\r\n");
  EXPECT_TRUE(form().txtPrevCon.visible);
  searchFor("N1", "mnuSearchHistory");
  EXPECT_EQ(form().txtPrevCon.text, "No History found");
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(SearchesTest, AFailedReadOrABrokenLineIsReportedOnce) {
  start(logLine("K1ABC", "012", "SAM") + "\"K1XY\",\"59\"\r\n" + "\"K1Q\"\r\n");
  searchFor("K1", "mnuSearchLog");
  EXPECT_EQ(listedCallsigns(), std::vector<std::string>{"K1ABC"});
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_NE(driver.op.shown[0].text.find("Line 2 of vcqsolog.txt"), std::string::npos);
  EXPECT_NE(driver.op.shown[0].text.find("This error occurred searching the Log\r\n"), std::string::npos);

  driver.op.clear();
  std::filesystem::remove(driver.folder.path() / "vchistory.txt");
  searchFor("K1", "mnuSearchHistory");
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_NE(driver.op.shown[0].text.find("This error occurred searching the History File\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vc::test
