/*
 * Calls ClearInput, CursorSet and showLogView on a bare MainForm and checks the fields, timers and
 * views they leave. No focus events run here: the cursor's target is read from pendingReturn.
 */
#include <gtest/gtest.h>

#include "screen/entry_row.h"

namespace vc::test {
namespace {

// Gives what ClearInput must reset a different value first, so that the checks can't pass on a new
// form's defaults.
void fillRow(MainForm& form) {
  for (TextBox* field : {&form.txtCallsign, &form.txtYears, &form.txtRptRcv, &form.txtChapter, &form.txtName,
                         &form.txtComment, &form.txtNewChap, &form.txtPrevCon})
    field->text = "x";
  form.txtDate.text = "09/18/2021";
  form.txtTime.text = "14:35";
  form.Timer3.enabled = true;
  form.cboBand.back = colours::green;
  form.N = 1;
}

TEST(EntryRowTest, ClearInputEmptiesTheRowAndKeepsDateTimeBandModeAndViews) {
  MainForm form;
  fillRow(form);
  form.cboBand.index = 1;
  // The counters view must stay visible through ClearInput, which hides only the previous
  // contacts; showLogView hides both.
  form.frmCounters.visible = true;
  form.txtPrevCon.visible = true;
  form.txtRecentLog.visible = false;

  ClearInput(form);

  for (TextBox* field : {&form.txtCallsign, &form.txtYears, &form.txtRptRcv, &form.txtChapter, &form.txtName,
                         &form.txtComment, &form.txtNewChap, &form.txtPrevCon})
    EXPECT_EQ(field->text, "") << field->name;
  EXPECT_EQ(form.txtDate.text, "09/18/2021");
  EXPECT_EQ(form.txtTime.text, "14:35");
  EXPECT_EQ(form.cboBand.text(), "80");
  EXPECT_FALSE(form.Timer3.enabled);
  EXPECT_EQ(form.cboBand.fore, colours::black);
  EXPECT_EQ(form.cboBand.back, colours::yellow);
  EXPECT_EQ(form.N, 0);
  EXPECT_FALSE(form.txtPrevCon.visible);
  EXPECT_TRUE(form.txtRecentLog.visible);
  EXPECT_TRUE(form.frmCounters.visible);
  EXPECT_EQ(form.pendingReturn, &form.txtCallsign);
}

TEST(EntryRowTest, CursorSetChoosesTheDateWhileDateAndTimeAreTyped) {
  MainForm form;
  // With Timer1 off and Timer2 on the cursor goes to the date; the form in the test above, which
  // leaves both alone, sends it to the callsign.
  form.Timer1.enabled = false;
  form.Timer2.enabled = true;
  CursorSet(form);
  EXPECT_EQ(form.pendingReturn, &form.txtDate);
}

TEST(EntryRowTest, TheLogViewHidesTheOtherTwo) {
  MainForm form;
  form.frmCounters.visible = form.txtPrevCon.visible = true;
  form.txtRecentLog.visible = false;
  showLogView(form);
  EXPECT_TRUE(form.txtRecentLog.visible);
  EXPECT_FALSE(form.txtPrevCon.visible);
  EXPECT_FALSE(form.frmCounters.visible);
}

}  // namespace
}  // namespace vc::test
