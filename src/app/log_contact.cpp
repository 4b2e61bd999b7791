#include "app/log_contact.h"

#include <algorithm>

#include "entry/log_view.h"
#include "records/bonus_calls.h"
#include "records/qso_log.h"
#include "screen/entry_row.h"
#include "screen/error_message.h"
#include "screen/tally_view.h"

namespace vc {
namespace {

bool refused(Context& ctx) {
  MainForm& f = ctx.form;
  const char* refusal = nullptr;
  if (f.txtCallsign.text.empty() || f.txtYears.text.empty() || f.txtRptRcv.text.empty() || f.txtChapter.text.empty())
    refusal = "You Must complete all Input to Log a Contact";
  else if (f.chpfocck == "yes")
    refusal = "You must press Tab to check Chapter status before logging contact";
  else if (f.txtChapter.text.size() < 3)
    refusal = "You Must PRESS TAB before you PRESS INSERT";
  if (refusal) ctx.op.message(refusal);
  return refusal != nullptr;
}

QsoRecord recordFromEntryRow(const MainForm& f) {
  return QsoRecord::fromValues({f.txtCallsign.text, f.txtYears.text, f.txtRptRcv.text, f.txtChapter.text,
                                f.txtName.text, f.cboBand.text(), f.cboMode.text(), f.txtDate.text, f.txtTime.text,
                                f.txtComment.text});
}

void report(Context& ctx, const Failure& failure) {
  if (failure) reportError(ctx.op, *failure, own_line::logContact);
}

// A chapter found new at chapter entry goes to the list of the mode the contact is logged
// under. The mode may have been switched since, so the chapter is checked against that list
// again: a chapter stands in each list once.
void recordNewChapter(Context& ctx, const QsoRecord& record) {
  MainForm& f = ctx.form;
  std::optional<ChapterMode> mode = chapterModeOfModeBox(f.cboMode.text());
  if (!mode || f.N != 1) return;
  ListBox& list = f.workedList(*mode);
  if (std::find(list.items.begin(), list.items.end(), f.txtChapter.text) != list.items.end()) return;
  report(ctx, appendWorkedChapter(ctx.folder, *mode, record.Chapter));
  list.add(f.txtChapter.text);
  takeChapterTotal(f, *mode);
}

void countContact(Context& ctx, const QsoRecord& record) {
  MainForm& f = ctx.form;
  if (f.Counting != "Yes") return;
  for (const FileError& failure : CountContact(f.counters, record.Band, record.Mode)) report(ctx, failure);
  report(ctx, recomputeTotal(f.counters));
  ShowCounters(f);
}

}  // namespace

void LogContact(Context& ctx) {
  if (refused(ctx)) return;
  MainForm& f = ctx.form;
  const QsoRecord record = recordFromEntryRow(f);

  // A contact that is not in the log is neither recorded nor counted: the row keeps it, and
  // Insert logs it once the log can be written again.
  if (Failure failure = AppendQso(ctx.folder, record)) return report(ctx, failure);
  if (record.Comment == kDupeMarker) {
    ClearInput(f);
    DisplayLog(ctx);
    return;
  }
  if (record.Comment == kBonusClaimMarker) report(ctx, appendBonusCall(ctx.folder, record.Callsign));
  recordNewChapter(ctx, record);
  f.N = 0;
  clearEntryFields(f);
  countContact(ctx, record);
  DisplayLog(ctx);
}

}  // namespace vc
