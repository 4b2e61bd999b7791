#include "app/log_contact.h"

#include <algorithm>

#include "entry/log_view.h"
#include "maintenance/rebuild_mark.h"
#include "records/bonus_calls.h"
#include "records/qso_log.h"
#include "records/text_file.h"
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

// True when it failed.
bool report(Context& ctx, const Failure& failure) {
  if (failure) reportError(ctx.op, *failure, own_line::logContact);
  return failure.has_value();
}

// Whether logging the record writes a list after the log: the bonus calls or a worked-chapter
// list.
bool listsFollow(const MainForm& f, const QsoRecord& record) {
  if (record.Comment == kDupeMarker) return false;
  return record.Comment == kBonusClaimMarker || (f.N == 1 && chapterModeOfModeBox(f.cboMode.text()));
}

// Whether the contact may be appended. A log the program would not read (too large, not a
// file) takes no contact either, refused in the words its reading uses; a missing one is made
// by the append. The mark is laid before a contact whose lists follow it, naming the log as it
// stands.
bool readyToLog(Context& ctx, const QsoRecord& record, std::optional<RebuildMark>& mark) {
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  if (!log.ok() && log.error->number != error_number::fileNotFound) return !report(ctx, log.error);
  if (!listsFollow(ctx.form, record)) return true;
  mark.emplace(ctx.folder, MarkedChange::Contact, log.value);
  return !report(ctx, mark->failure());
}

// A chapter found new at chapter entry goes to the list of the mode the contact is logged
// under. The mode may have been switched since, so the chapter is checked against that list
// again: a chapter stands in each list once.
// True when its list file could not be written.
bool recordNewChapter(Context& ctx, const QsoRecord& record) {
  MainForm& f = ctx.form;
  std::optional<ChapterMode> mode = chapterModeOfModeBox(f.cboMode.text());
  if (!mode || f.N != 1) return false;
  ListBox& list = f.workedList(*mode);
  if (std::find(list.items.begin(), list.items.end(), f.txtChapter.text) != list.items.end()) return false;
  const bool failed = report(ctx, appendWorkedChapter(ctx.folder, *mode, record.Chapter));
  list.add(f.txtChapter.text);
  takeChapterTotal(f, *mode);
  return failed;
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

  // From the log's append to the last list's the two disagree; a crash between leaves the
  // mark, and so does a list that could not be written.
  std::optional<RebuildMark> mark;
  if (!readyToLog(ctx, record, mark)) return;
  // A contact that is not in the log is neither recorded nor counted: the row keeps it, and
  // Insert logs it once the log can be written again.
  if (report(ctx, AppendQso(ctx.folder, record))) return;
  if (record.Comment == kDupeMarker) {
    ClearInput(f);
    DisplayLog(ctx);
    return;
  }
  bool listMissed = false;
  if (record.Comment == kBonusClaimMarker) listMissed = report(ctx, appendBonusCall(ctx.folder, record.Callsign));
  listMissed = recordNewChapter(ctx, record) || listMissed;
  if (listMissed && mark) mark->keep();
  f.N = 0;
  clearEntryFields(f);
  countContact(ctx, record);
  DisplayLog(ctx);
}

}  // namespace vc
