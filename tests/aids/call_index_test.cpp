/*
 * Checks the one-edit comparison by itself, then the index that searches calls by fragment and by
 * nearness. The fixture fills the index from two sources, history and log, because forgetting the
 * log must drop what came from it alone. Searches return ids, which texts turns into sorted call
 * texts, so the expected lists are alphabetical and say nothing about the order the index returns.
 */
#include "aids/call_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vc {
namespace {

// Sorting makes the comparison independent of search order. Duplicates are kept, so a call
// returned twice fails the test.
std::vector<std::string> texts(const CallIndex& index, const std::vector<CallIndex::Id>& ids) {
  std::vector<std::string> found;
  for (CallIndex::Id id : ids) found.push_back(index.call(id).text);
  std::sort(found.begin(), found.end());
  return found;
}

TEST(OneEditApartTest, OneCharacterChangedAddedOrMissing) {
  struct Case {
    const char* a;
    const char* b;
    bool oneApart;
  };
  // Equal texts are not one apart, and neither are two swapped neighbours: K1ACB differs from
  // K1ABC in two places. KK1ABCC has one character too many at each end, which makes two edits.
  const Case cases[] = {
      {"K1ABC", "K1ABD", true},   {"K1ABC", "K1AB", true},    {"K1ABC", "K1ABCD", true}, {"K1ABC", "W1ABC", true},
      {"K1ABC", "1ABC", true},    {"K1ABC", "K1XABC", true},  {"K1ABC", "K1ABC", false}, {"K1ABC", "K1ACB", false},
      {"K1ABC", "K2ABD", false},  {"K1ABC", "K1A", false},    {"K1ABC", "KK1ABCC", false}, {"", "K", true},
  };
  for (const Case& c : cases) {
    // Both argument orders are tried, since a missing character seen from one side is an added one
    // from the other.
    EXPECT_EQ(oneEditApart(c.a, c.b), c.oneApart) << c.a << " / " << c.b;
    EXPECT_EQ(oneEditApart(c.b, c.a), c.oneApart) << c.b << " / " << c.a;
  }
}

class CallIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The literal with \xD8 is split because A, B and C are hex digits and would otherwise be read
    // as part of the escape.
    for (const char* call : {"K1ABC", "W1ABD", "N7XYZ", "K1AB", "AA1ABA", "K\xD8" "ABC"}) index.addHistoryCall(call);
    // W1ABC is known from the log alone, while K1ABC is in both sources; the forgetting test
    // depends on this difference.
    index.addLogContact("W1ABC", bandModeSlot(3, 0));
    index.addLogContact("K1ABC", bandModeSlot(3, 1));
  }
  CallIndex index;
};

TEST_F(CallIndexTest, CallsHoldingAFragmentAreFoundWhereverItStands) {
  struct Case {
    const char* fragment;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"1AB", {"AA1ABA", "K1AB", "K1ABC", "W1ABC", "W1ABD"}},
      {"AB", {"AA1ABA", "K1AB", "K1ABC", "K\xD8" "ABC", "W1ABC", "W1ABD"}},
      {"XYZ", {"N7XYZ"}},
      {"ABA", {"AA1ABA"}},
      {"K1ABC", {"K1ABC"}},
      {"\xD8" "A", {"K\xD8" "ABC"}},
      {"QQ", {}},
      {"1ABCD", {}},
      {"K", {}},  // one character is too little to look for
  };
  for (const Case& c : cases) EXPECT_EQ(texts(index, index.containing(c.fragment)), c.calls) << c.fragment;
}

TEST_F(CallIndexTest, CallsOneAwayAreFoundWhereverTheChangeStands) {
  index.addHistoryCall("K1ABCD");
  index.addHistoryCall("XK1ABC");
  index.addHistoryCall("K1XBC");
  struct Case {
    const char* typed;
    std::vector<std::string> calls;
  };
  // The typed call itself is left out, being zero edits away. For K1ABC, the call with the \xD8
  // byte counts as one change, that byte standing in place of the 1. K1ABD finds K1ABCD by leaving
  // out the C.
  const Case cases[] = {
      {"K1ABC", {"K1AB", "K1ABCD", "K1XBC", "K\xD8" "ABC", "W1ABC", "XK1ABC"}},
      {"K1ABD", {"K1AB", "K1ABC", "K1ABCD", "W1ABD"}},
      {"N7XY", {"N7XYZ"}},
      {"K1A", {"K1AB"}},
      {"1ABC", {"K1ABC", "W1ABC"}},
      {"K1", {}},  // two characters are too little
  };
  for (const Case& c : cases) EXPECT_EQ(texts(index, index.oneAway(c.typed)), c.calls) << c.typed;
}

TEST_F(CallIndexTest, TheLogMarksBandAndModeAndCanBeForgottenWithoutTheHistory) {
  const CallIndex::Call& k1abc = index.call(index.containing("K1ABC").front());
  EXPECT_TRUE(k1abc.workedOn(bandModeSlot(3, 1)));
  EXPECT_FALSE(k1abc.workedOn(bandModeSlot(3, 0)));
  // Slot -1 stands for no band and mode, so it answers false even for a call in the log.
  EXPECT_FALSE(k1abc.workedOn(-1));
  EXPECT_EQ(k1abc.logContacts, 1u);

  index.forgetLog();
  // W1ABC came from the log alone: it is no longer known; K1ABC stays from the history.
  EXPECT_EQ(texts(index, index.containing("1ABC")), (std::vector<std::string>{"K1ABC"}));
  // W1ABD is in the index but equals the typed text, and its one neighbour, W1ABC, went with the
  // log.
  EXPECT_EQ(texts(index, index.oneAway("W1ABD")), (std::vector<std::string>{}));
  EXPECT_FALSE(index.call(index.containing("K1ABC").front()).workedOn(bandModeSlot(3, 1)));

  // A contact without a valid slot still makes its call findable.
  index.addLogContact("W1ABC", -1);
  EXPECT_EQ(texts(index, index.containing("W1AB")), (std::vector<std::string>{"W1ABC", "W1ABD"}));
}

TEST_F(CallIndexTest, ACallHoldingAPieceTwiceIsListedOnce) {
  // AB stands at positions 0 and 3 of this call.
  index.addHistoryCall("AB1AB");
  EXPECT_EQ(texts(index, index.containing("AB")),
            (std::vector<std::string>{"AA1ABA", "AB1AB", "K1AB", "K1ABC", "K\xD8" "ABC", "W1ABC", "W1ABD"}));
}

TEST_F(CallIndexTest, CallsAddedAfterASearchAreFoundByTheNext) {
  // This search has to come before the additions: it shows that anything prepared for one search
  // does not hide calls added later, from either source.
  EXPECT_EQ(texts(index, index.oneAway("N7XYY")), (std::vector<std::string>{"N7XYZ"}));
  index.addLogContact("N7XYA", 0);
  index.addHistoryCall("A7XYY");
  EXPECT_EQ(texts(index, index.oneAway("N7XYY")), (std::vector<std::string>{"A7XYY", "N7XYA", "N7XYZ"}));
  EXPECT_EQ(texts(index, index.containing("7XY")), (std::vector<std::string>{"A7XYY", "N7XYA", "N7XYZ"}));
}

}  // namespace
}  // namespace vc
