/*
 * Ties the sent report and name fields to their focus and key events through the handler table.
 * Entering the report field either fills both reports or clears the row, and leaving it pads the
 * sent report.
 */
#include "entry/report_entry.h"

#include "entry/band_mode.h"
#include "entry/bonus_claims.h"
#include "entry/callsign_form.h"
#include "entry/number_entry.h"
#include "records/number_pattern.h"
#include "records/number_text.h"
#include "records/windows1252.h"
#include "screen/entry_row.h"

namespace vc {
namespace {

// Replaces both reports whenever the sent report field is entered with a valid callsign, even
// values typed earlier: PHN gives 59, any other mode 599.
void fillDefaultReports(MainForm& form) {
  const char* report = form.cboMode.text() == "PHN" ? "59" : "599";
  for (TextBox* field : {&form.txtYears, &form.txtRptRcv}) {
    field->text = report;
    field->selectAll();  // typing replaces the default
  }
}

void enterReportField(Context& ctx) {
  MainForm& form = ctx.form;
  setClearEnabled(form, true);
  if (callsignFormValid(form.txtCallsign.text)) {
    fillDefaultReports(form);
  } else {
    ctx.op.message("Invalid Callsign");
    ClearInput(form);
  }
}

// The reminder starts first, so an empty chapter skips only the bonus notice.
void enterNameField(MainForm& form) {
  startBandModeReminder(form);
  if (form.txtChapter.text.empty()) return;
  if (wholeNumberDigits(form.txtChapter.text) == "599" && form.BonusTim == "ON") showBonusNotice(form);
}

std::optional<char> upperCaseKey(Context&, char typed) { return upperCase1252(typed); }

}  // namespace

void registerReportEntryHandlers(HandlerTable& table) {
  table.gotFocus["txtYears"] = enterReportField;
  table.keyPress["txtYears"] = upperCaseKey;
  table.keyUpIn["txtYears"] = [](Context& ctx) { checkNumberEntry(ctx, ctx.form.txtYears); };
  table.lostFocus["txtYears"] = [](Context& ctx) {
    TextBox& sent = ctx.form.txtYears;
    // An empty report stays empty; 5 becomes 05.
    if (!sent.text.empty()) sent.text = formatWithLeadingZeros(sent.text, 2);
  };

  table.gotFocus["txtName"] = [](Context& ctx) { enterNameField(ctx.form); };
  table.keyPress["txtName"] = upperCaseKey;
}

}  // namespace vc
