/*
 * Resets and switches the main form's entry row and views by changing the form's fields directly.
 * ClearInput builds on clearEntryFields, which ends by placing the cursor through CursorSet.
 */
#include "screen/entry_row.h"

#include "screen/focus.h"

namespace vc {
namespace {

// Both drop-down boxes black on yellow: the band and mode reminder is off.
void setBandModeIdleColours(MainForm& form) {
  for (ComboBox* box : {&form.cboBand, &form.cboMode}) {
    box->fore = colours::black;
    box->back = colours::yellow;
  }
}

}  // namespace

void CursorSet(MainForm& form) { returnFocus(form, form.Timer2.enabled ? form.txtDate : form.txtCallsign); }

void clearEntryFields(MainForm& form) {
  for (TextBox* field : {&form.txtCallsign, &form.txtYears, &form.txtRptRcv, &form.txtChapter, &form.txtName,
                         &form.txtComment})
    field->text.clear();
  // The timer is stopped along with the recolouring, so the reminder ends in its idle colours.
  form.Timer3.enabled = false;
  setBandModeIdleColours(form);
  CursorSet(form);
}

void ClearInput(MainForm& form) {
  clearEntryFields(form);
  form.txtNewChap.text.clear();
  form.txtPrevCon.text.clear();
  form.txtPrevCon.visible = false;
  form.txtRecentLog.visible = true;
  form.N = 0;
}

void setClearEnabled(MainForm& form, bool enabled) { form.menu.at("mnuClear").enabled = enabled; }

// Changes visibility alone: the previous-contacts text stays, which ClearInput would empty.
void showLogView(MainForm& form) {
  form.txtRecentLog.visible = true;
  form.txtPrevCon.visible = false;
  form.frmCounters.visible = false;
}

}  // namespace vc
