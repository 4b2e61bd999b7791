// The partial check walked from the callsign field: which line each key leaves highlighted,
// whether the key is used up, and what Enter puts into the field.

#include "aids/partial_check_keys.h"

#include <gtest/gtest.h>

#include "aids/partial_check.h"

namespace vc {
namespace {

class PartialCheckKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.txtCallsign.text = "K1AB";
    form.lstPartialCheck.items = {"K1AB", "K1ABC     DUPE", std::string(kOneAwayHeading), "K1AD"};
  }
  // Presses the keys in turn; the highlighted row after them, and whether the last was used.
  std::pair<int, bool> press(const std::vector<Key>& keys) {
    bool used = false;
    for (Key key : keys) used = partialCheckKey(form, key);
    return {form.lstPartialCheck.selected, used};
  }
  MainForm form;
};

TEST_F(PartialCheckKeysTest, ArrowsWalkTheCallsPassingOverTheHeading) {
  struct Case {
    std::vector<Key> keys;
    int highlighted;
    bool used;
  };
  const Case cases[] = {
      {{Key::Down}, 0, true},
      {{Key::Down, Key::Down}, 1, true},
      {{Key::Down, Key::Down, Key::Down}, 3, true},                      // over the heading
      {{Key::Down, Key::Down, Key::Down, Key::Down}, 3, true},           // stays on the last
      {{Key::Down, Key::Down, Key::Down, Key::Up}, 1, true},             // back over the heading
      {{Key::Down, Key::Up}, -1, true},                                  // up from the first: none
      {{Key::Up}, -1, false},                                            // nothing to walk back from
      {{Key::Down, Key::Down, Key::Escape}, -1, false},                  // Esc goes on to the window
      {{Key::Escape}, -1, false},
      {{Key::Enter}, -1, false},                                         // left to "press TAB"
  };
  for (const Case& c : cases) {
    form.lstPartialCheck.selected = -1;
    const auto [highlighted, used] = press(c.keys);
    EXPECT_EQ(highlighted, c.highlighted) << "after " << c.keys.size() << " keys ending " << static_cast<int>(c.keys.back());
    EXPECT_EQ(used, c.used) << "after " << c.keys.size() << " keys";
    EXPECT_EQ(form.txtCallsign.text, "K1AB");
  }
}

TEST_F(PartialCheckKeysTest, EnterTakesTheHighlightedCallWithoutItsWorkedMark) {
  const int requestsBefore = form.txtCallsign.selectionRequests;
  EXPECT_EQ(press({Key::Down, Key::Down, Key::Enter}), std::make_pair(-1, true));
  EXPECT_EQ(form.txtCallsign.text, "K1ABC");
  // The cursor stands after the call, so typing goes on at its end.
  EXPECT_EQ(form.txtCallsign.selStart, 5);
  EXPECT_EQ(form.txtCallsign.selLength, 0);
  EXPECT_GT(form.txtCallsign.selectionRequests, requestsBefore);
}

TEST_F(PartialCheckKeysTest, AnEmptyListOrOneWithOnlyTheHeadingHasNothingToWalk) {
  for (const std::vector<std::string>& items : {std::vector<std::string>{}, {std::string(kOneAwayHeading)}}) {
    form.lstPartialCheck.items = items;
    form.lstPartialCheck.selected = -1;
    EXPECT_EQ(press({Key::Down}), std::make_pair(-1, false));
    EXPECT_EQ(press({Key::Enter}), std::make_pair(-1, false));
  }
}

}  // namespace
}  // namespace vc
