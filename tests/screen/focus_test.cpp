/*
 * Checks the order of focus events when handlers ask for further moves while a move is under way.
 * The form's focus is moved by moveFocus, which calls RecordingHandlers; its scripted reactions
 * call advanceFocus, returnFocus or ClearInput, and the tests compare the recorded events with the
 * final focus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "screen/entry_row.h"
#include "screen/focus.h"

namespace vc::test {
namespace {

// Records the order of focus events and runs a scripted reaction to some of them.
class RecordingHandlers : public FocusHandlers {
 public:
  void gotFocus(Control& c) override { handle("got " + c.name); }
  void lostFocus(Control& c) override { handle("lost " + c.name); }

  std::vector<std::string> events;
  std::map<std::string, std::function<void()>> reactions;

 private:
  void handle(const std::string& event) {
    // Recorded before the reaction runs, so the list keeps the order in which events began.
    events.push_back(event);
    if (auto it = reactions.find(event); it != reactions.end()) it->second();
  }
};

class FocusTest : public ::testing::Test {
 protected:
  // Sets the focus directly, so no event is recorded for the starting field.
  void SetUp() override { form.focus = &form.txtCallsign; }
  void tab() { moveFocus(form, *nextTabStop(form.controls(), form.focus, false), handlers); }
  MainForm form;
  RecordingHandlers handlers;
};

TEST_F(FocusTest, TabFollowsTheEntryRowAndWraps) {
  std::vector<std::string> visited;
  // The row has six stops, so the sixth tab comes back to txtCallsign and the seventh repeats
  // txtYears.
  for (int i = 0; i < 7; ++i) {
    tab();
    visited.push_back(form.focus->name);
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"txtYears", "txtRptRcv", "txtChapter", "txtName", "txtComment",
                                               "txtCallsign", "txtYears"}));
}

TEST_F(FocusTest, MovesOnRequestedWhileLeavingRunAfterThePendingMove) {
  // Both requests wait: the tab to txtYears finishes first, then the focus goes to txtChapter and
  // txtName in the order asked.
  handlers.reactions["lost txtCallsign"] = [&] {
    advanceFocus(form, form.txtChapter);
    advanceFocus(form, form.txtName);
  };
  tab();
  EXPECT_EQ(handlers.events, (std::vector<std::string>{"lost txtCallsign", "got txtYears", "lost txtYears",
                                                       "got txtChapter", "lost txtChapter", "got txtName"}));
  EXPECT_EQ(form.focus, &form.txtName);
}

TEST_F(FocusTest, PuttingTheCursorBackCancelsThePendingMoveAndLaterMoves) {
  handlers.reactions["lost txtCallsign"] = [&] {
    advanceFocus(form, form.txtChapter);
    // Drops both the tab to txtYears and the queued move to txtChapter, so neither field gets an
    // event.
    returnFocus(form, form.txtCallsign);
  };
  tab();
  EXPECT_EQ(handlers.events, (std::vector<std::string>{"lost txtCallsign", "got txtCallsign"}));
  EXPECT_EQ(form.focus, &form.txtCallsign);
}

TEST_F(FocusTest, ClearingTheRowFromAGotFocusHandlerSendsTheCursorHome) {
  handlers.reactions["got txtYears"] = [&] { ClearInput(form); };
  form.txtCallsign.text = "12AB";
  tab();
  EXPECT_EQ(form.focus, &form.txtCallsign);
  EXPECT_EQ(form.txtCallsign.text, "");
  EXPECT_EQ(handlers.events.back(), "got txtCallsign");
}

TEST_F(FocusTest, HandlersThatSendTheFocusBackAndForthCannotHangTheWindow) {
  // These two reactions would go on for ever; moveFocus has to give up by itself for the test to
  // end.
  handlers.reactions["got txtYears"] = [&] { returnFocus(form, form.txtRptRcv); };
  handlers.reactions["got txtRptRcv"] = [&] { returnFocus(form, form.txtYears); };
  tab();
  EXPECT_LT(handlers.events.size(), 200u);
}

}  // namespace
}  // namespace vc::test
