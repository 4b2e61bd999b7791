#include "entry/row_recheck.h"

#include <algorithm>

#include "entry/dupe_check.h"
#include "records/qso_log.h"
#include "records/qso_record.h"
#include "records/text_file.h"
#include "records/worked_chapters.h"

namespace vc {
namespace {

std::string defaultReport(const std::string& mode) { return mode == "PHN" ? "59" : "599"; }

void takeNewDefaultReports(MainForm& form, const std::string& modeChecked) {
  const std::string before = defaultReport(modeChecked), now = defaultReport(form.cboMode.text());
  for (TextBox* report : {&form.txtYears, &form.txtRptRcv})
    if (report->text == before) report->text = now;
}

// A chapter is checked once its field was left with three digits; the flag then says whether
// it is new in the mode now chosen.
void takeNewChapterFlag(MainForm& form) {
  if (form.chpfocck == "yes" || form.txtChapter.text.size() != 3) return;
  const std::optional<ChapterMode> mode = chapterModeOfModeBox(form.cboMode.text());
  if (!mode) return;
  const std::vector<std::string>& worked = form.workedList(*mode).items;
  form.N = std::find(worked.begin(), worked.end(), form.txtChapter.text) == worked.end() ? 1 : 0;
}

// The dupe mark made for the earlier band or mode goes; the comment is then what the chapter
// check gives the row, the non-member mark for chapter 599.
void dropDupeMark(MainForm& form) {
  if (form.txtComment.text != kDupeMarker) return;
  form.txtComment.text = form.txtChapter.text == "599" ? std::string(kNonMemberMarker) : std::string();
}

}  // namespace

bool callsignChecked(const MainForm& form) { return !form.txtCallsign.text.empty() && form.focus != &form.txtCallsign; }

void rowCheckedNow(MainForm& form) { form.rowCheckedUnder = form.bandAndMode(); }

bool rowRecheckDue(const MainForm& form) {
  return form.rowCheckedUnder && *form.rowCheckedUnder != form.bandAndMode();
}

void recheckRow(Context& ctx) {
  MainForm& form = ctx.form;
  if (!rowRecheckDue(form)) return;
  const std::string modeChecked = form.rowCheckedUnder->mode;
  rowCheckedNow(form);
  dropDupeMark(form);
  CkBandMode(ctx, readWholeFile(ctx.folder, kLogFile));
  if (form.txtCallsign.text.empty()) return;  // not going on with a dupe empties the row
  takeNewDefaultReports(form, modeChecked);
  takeNewChapterFlag(form);
}

void settleRowRecheck(MainForm& form) {
  if (!callsignChecked(form)) form.rowCheckedUnder.reset();
}

}  // namespace vc
