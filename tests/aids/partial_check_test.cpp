#include "aids/partial_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

using Lines = std::vector<std::string>;
const int k20Phone = bandModeSlot(3, 0);
const int k40Cw = bandModeSlot(2, 1);

class PartialCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* call : {"W1ABD", "K1ABC", "N7XYZ", "KA1ABZ", "W1ABC", "K1AB", "K1AD"}) index.addHistoryCall(call);
    index.addLogContact("W1ABC", k20Phone);
    index.addLogContact("K1ABC", k40Cw);
  }
  CallIndex index;
};

TEST_F(PartialCheckTest, CallsHoldingTheTextComeMostUsefulFirstAndWorkedOnesAreMarked) {
  struct Case {
    const char* typed;
    int slot;
    Lines lines;
  };
  const Case cases[] = {
      // The text itself, calls beginning with it, then calls the log holds, then the history's.
      {"K1AB", k20Phone, {"K1AB", "K1ABC", "- N+1 -", "K1AD"}},
      {"1AB", k20Phone, {"K1ABC", "W1ABC     DUPE", "K1AB", "KA1ABZ", "W1ABD"}},
      {"1AB", k40Cw, {"K1ABC     DUPE", "W1ABC", "K1AB", "KA1ABZ", "W1ABD"}},
      {"1AB", -1, {"K1ABC", "W1ABC", "K1AB", "KA1ABZ", "W1ABD"}},
      {"  xyz ", k20Phone, {}},
      {" XY ", k20Phone, {"N7XYZ"}},
      {"N", k20Phone, {}},
      {"", k20Phone, {}},
      // Nothing holds it; the calls one away may be what was meant.
      {"W1ABE", k20Phone, {"- N+1 -", "W1ABC     DUPE", "W1ABD"}},
  };
  for (const Case& c : cases) EXPECT_EQ(partialCheckLines(index, c.typed, c.slot), c.lines) << c.typed;
}

TEST_F(PartialCheckTest, ACallOneAwayThatHoldsTheTextIsListedOnceAmongThoseHoldingIt) {
  // K1ABC holds K1AB and is one away from it; K1AD is one away only.
  const Lines lines = partialCheckLines(index, "K1AB", -1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "K1ABC"), 1);
  EXPECT_EQ(lines.back(), "K1AD");
}

// 52 calls hold K1AB (K1ABA..K1ABZ, AK1AB..ZK1AB); 25 more are one away from it without
// holding it (K1AA, K1AC..K1AZ).
class PartialCheckLimitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (char c = 'A'; c <= 'Z'; ++c) {
      index.addHistoryCall(std::string("K1AB") + c);
      index.addHistoryCall(c + std::string("K1AB"));
      if (c != 'B') index.addHistoryCall(std::string("K1A") + c);
    }
  }
  CallIndex index;
};

TEST_F(PartialCheckLimitTest, ALongListOfCallsHoldingTheTextLeavesLinesForTheCallsOneAway) {
  const Lines lines = partialCheckLines(index, "K1AB", -1);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kPartialCheckLines));
  EXPECT_EQ(lines[0], "K1ABA");  // calls beginning with the text come first
  EXPECT_EQ(lines[21], kOneAwayHeading);
  EXPECT_EQ(lines[22], "K1AA");
  EXPECT_EQ(lines[29], "K1AI");
}

TEST_F(PartialCheckLimitTest, AShortListOfCallsHoldingTheTextLeavesTheRestToTheCallsOneAway) {
  // Only K1AC holds K1AC; one away are K1AA, K1AD..K1AZ and K1ABC, 25 calls, all listed.
  const Lines lines = partialCheckLines(index, "K1AC", -1);
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "K1AC");
  EXPECT_EQ(lines[1], kOneAwayHeading);
}

}  // namespace
}  // namespace vc
