#include "app/contact_edit_window.h"

#include <array>
#include <optional>

#include "entry/callsign_entry.h"
#include "entry/contact_check.h"
#include "entry/log_view.h"
#include "entry/number_entry.h"
#include "entry/searches.h"
#include "maintenance/contact_edit.h"
#include "maintenance/rebuild_mark.h"
#include "maintenance/recount.h"
#include "records/line_format.h"
#include "records/number_pattern.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "records/windows1252.h"
#include "screen/error_message.h"

namespace vc {
namespace {

constexpr std::string_view kOwnLine = "This error occurred correcting the Log";

void report(Context& ctx, const FileError& failure) { reportError(ctx.op, failure, kOwnLine); }

void close(ContactEditForm& edit) {
  edit.visible = false;
  edit.lineNumber = 0;
  edit.logAsRead.clear();
}

// The window's fields in the order of the values of a contact.
std::array<TextBox*, 8> textFields(ContactEditForm& e) {
  return {&e.txtEditCallsign, &e.txtEditRptSent, &e.txtEditRptRcv, &e.txtEditChapter,
          &e.txtEditName,     &e.txtEditDate,    &e.txtEditTime,   &e.txtEditComment};
}

void select(ComboBox& box, const std::string& text) {
  box.index = -1;
  for (std::size_t i = 0; i < box.items.size(); ++i)
    if (box.items[i] == text) box.index = static_cast<int>(i);
}

void show(ContactEditForm& e, const ContactValues& v) {
  const std::array<const std::string*, 8> values = {&v.callsign, &v.rptSent, &v.rptRcv, &v.chapter,
                                                    &v.name,     &v.date,    &v.time,   &v.comment};
  auto fields = textFields(e);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i]->text = *values[i];
    fields[i]->select(0, 0);
  }
  select(e.cboEditBand, v.band);
  select(e.cboEditMode, v.mode);
}

ContactValues typedValues(ContactEditForm& e) {
  return {e.txtEditCallsign.text, e.txtEditRptSent.text,  e.txtEditRptRcv.text,  e.txtEditChapter.text,
          e.txtEditName.text,     e.cboEditBand.text(),   e.cboEditMode.text(),  e.txtEditDate.text,
          e.txtEditTime.text,     e.txtEditComment.text};
}

Control& fieldOf(ContactEditForm& e, ContactField field) {
  switch (field) {
    case ContactField::Callsign: return e.txtEditCallsign;
    case ContactField::RptSent: return e.txtEditRptSent;
    case ContactField::RptRcv: return e.txtEditRptRcv;
    case ContactField::Chapter: return e.txtEditChapter;
    case ContactField::Name: return e.txtEditName;
    case ContactField::Band: return e.cboEditBand;
    case ContactField::Mode: return e.cboEditMode;
    case ContactField::Date: return e.txtEditDate;
    case ContactField::Time: return e.txtEditTime;
    case ContactField::Comment: break;
  }
  return e.txtEditComment;
}

// A field the operator enters has its whole text selected, so typing replaces it.
void selectOnEntry(Control* control) {
  if (auto* box = dynamic_cast<TextBox*>(control)) box->selectAll();
}

// Opens the window on the contact of a log line; none for the log's last contact.
void openContactEdit(Context& ctx, std::optional<int> lineNumber) {
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  if (!log.ok()) return report(ctx, *log.error);
  const int line = lineNumber.value_or(lastLineNumber(log.value));
  if (line == 0) {
    ctx.op.message("There is no contact in the Log to correct.");
    return;
  }
  // Every line is read here, so a log the program can't read whole is never rewritten.
  Result<QsoRecord> contact = contactOnLine(log.value, line);
  if (!contact.ok()) return report(ctx, *contact.error);
  ContactEditForm& e = ctx.contactEdit;
  show(e, valuesOf(contact.value));
  e.lineNumber = line;
  e.lblEditPosition.caption =
      "contact " + std::to_string(line) + " of " + std::to_string(lastLineNumber(log.value));
  e.logAsRead = std::move(log.value);
  if (!e.visible) e.focus = &e.txtEditCallsign;
  selectOnEntry(e.focus);
  e.visible = true;
}

// Whether a field shows something other than the contact as the log holds it.
bool changedSinceShown(ContactEditForm& e) {
  Result<QsoRecord> logged = contactOnLine(e.logAsRead, e.lineNumber);
  return !logged.ok() || typedValues(e) != valuesOf(logged.value);
}

// Page Up and Page Down (the log's previous or next contact), Ctrl+Home and Ctrl+End (its first
// or last): the contact on line `target` in place of the one shown. Going there saves nothing;
// a correction not yet saved is left only when the operator says so.
void goToContact(Context& ctx, int target) {
  ContactEditForm& e = ctx.contactEdit;
  if (!e.visible || target == e.lineNumber) return;
  if (target < 1 || target > lastLineNumber(e.logAsRead)) return;
  if (changedSinceShown(e) &&
      !ctx.op.ask("This contact has been changed and not saved.  Leave it without saving the changes?"))
    return;
  openContactEdit(ctx, target);
}

// Writes the log with the correction, rebuilds the tallies from it and shows its latest
// contacts. The log must be as the window read it.
void applyCorrection(Context& ctx, const ContactCorrection& correction, const std::vector<ChapterRecord>& table) {
  ContactEditForm& e = ctx.contactEdit;
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  if (!log.ok()) return report(ctx, *log.error);
  if (log.value != e.logAsRead) {
    ctx.op.message("The Log has changed since this contact was opened.  The contact was not changed; open it again.",
                   std::nullopt, Icon::Exclamation);
    close(e);
    DisplayLog(ctx);
    return;
  }
  Result<std::string> corrected = correctedLog(log.value, correction);
  if (!corrected.ok()) return report(ctx, *corrected.error);
  // A save that changes nothing writes nothing.
  if (corrected.value == log.value) return close(e);
  // From the log's rename to the lists' the two disagree; a crash between leaves the mark.
  RebuildMark mark(ctx.folder, MarkedChange::Correction, log.value);
  if (mark.failure()) return report(ctx, *mark.failure());
  if (Failure failure = replaceLog(ctx.folder, log.value, corrected.value)) return report(ctx, *failure);
  close(e);
  const TallyRebuild rebuilt = rebuildTallies(ctx, table, corrected.value);
  if (!rebuilt.filesWritten) mark.keep();
  if (rebuilt.invalidChapter)
    ctx.op.message("The Chapter  " + *rebuilt.invalidChapter +
                       " in your log is invalid!  The counters and chapter lists are rebuilt when it is corrected.",
                   std::nullopt, Icon::Exclamation);
  DisplayLog(ctx);
}

std::optional<std::vector<ChapterRecord>> chapterTable(Context& ctx) {
  Result<std::vector<ChapterRecord>> table = readChapterTable(ctx.folder);
  if (table.ok()) return std::move(table.value);
  reportError(ctx.op, *table.error, own_line::chapterCheck);
  return std::nullopt;
}

void saveContact(Context& ctx) {
  ContactEditForm& e = ctx.contactEdit;
  if (!e.visible) return;
  std::optional<std::vector<ChapterRecord>> table = chapterTable(ctx);
  if (!table) return;
  std::variant<QsoRecord, ContactRefusal> checked = checkedContact(typedValues(e), *table);
  if (auto* refusal = std::get_if<ContactRefusal>(&checked)) {
    ctx.op.message(refusal->message);
    e.focus = &fieldOf(e, refusal->field);
    return;
  }
  applyCorrection(ctx, ContactCorrection{e.lineNumber, std::get<QsoRecord>(checked)}, *table);
}

void deleteContact(Context& ctx) {
  ContactEditForm& e = ctx.contactEdit;
  if (!e.visible) return;
  // The question names the contact as it stands in the log, whatever has been typed over it.
  Result<QsoRecord> logged = contactOnLine(e.logAsRead, e.lineNumber);
  if (!logged.ok()) return report(ctx, *logged.error);
  const QsoRecord& r = logged.value;
  if (!ctx.op.ask("Delete the contact with " + trimmed(r.Callsign) + " on " + trimmed(r.Band) + " " + trimmed(r.Mode) +
                  " from the Log?"))
    return;
  std::optional<std::vector<ChapterRecord>> table = chapterTable(ctx);
  if (!table) return;
  applyCorrection(ctx, ContactCorrection{e.lineNumber, std::nullopt}, *table);
}

std::optional<char> upperCaseKey(Context&, char typed) { return upperCase1252(typed); }

}  // namespace

void openContactEditAt(Context& ctx, const TextBox& view, int row) {
  MainForm& f = ctx.form;
  if (row < 0) return;
  if (&view == &f.txtPrevCon) {
    if (f.txtPrevCon.text != f.searchResultText || row >= static_cast<int>(f.searchResultLines.size())) return;
    openContactEdit(ctx, f.searchResultLines[static_cast<std::size_t>(row)]);
    return;
  }
  if (&view != &f.txtRecentLog) return;
  // The view shows the log's last lines, one row each.
  const int rows = lastLineNumber(f.txtRecentLog.text);
  if (row >= rows) return;
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  if (!log.ok()) return report(ctx, *log.error);
  openContactEdit(ctx, lastLineNumber(log.value) - rows + row + 1);
}

bool openMarkedSearchHit(Context& ctx) {
  const std::optional<int> row = markedSearchHit(ctx.form);
  if (!row) return false;
  openContactEditAt(ctx, ctx.form.txtPrevCon, *row);
  return true;
}

void registerContactEditHandlers(HandlerTable& table) {
  table.commands["mnuEditContact"] = [](Context& ctx) { openContactEdit(ctx, std::nullopt); };
  table.commands["cmdEditSave"] = saveContact;
  table.commands["cmdEditDelete"] = deleteContact;
  table.commands["cmdEditCancel"] = [](Context& ctx) { close(ctx.contactEdit); };
  table.commands["cmdEditPrevious"] = [](Context& ctx) { goToContact(ctx, ctx.contactEdit.lineNumber - 1); };
  table.commands["cmdEditNext"] = [](Context& ctx) { goToContact(ctx, ctx.contactEdit.lineNumber + 1); };
  table.commands["cmdEditFirst"] = [](Context& ctx) { goToContact(ctx, 1); };
  table.commands["cmdEditLast"] = [](Context& ctx) { goToContact(ctx, lastLineNumber(ctx.contactEdit.logAsRead)); };
  for (const char* field : {"txtEditCallsign", "txtEditRptSent", "txtEditRptRcv", "txtEditChapter", "txtEditName",
                            "txtEditDate", "txtEditTime", "txtEditComment"})
    table.gotFocus[field] = [](Context& ctx) { selectOnEntry(ctx.contactEdit.focus); };

  table.keyPress["txtEditCallsign"] = [](Context&, char typed) -> std::optional<char> {
    return callsignCharacter(typed);
  };
  table.keyPress["txtEditRptSent"] = upperCaseKey;
  table.keyPress["txtEditName"] = upperCaseKey;
  table.keyUpIn["txtEditRptSent"] = [](Context& ctx) { refuseNonNumber(ctx.op, ctx.contactEdit.txtEditRptSent); };
  table.keyUpIn["txtEditChapter"] = [](Context& ctx) { refuseNonNumber(ctx.op, ctx.contactEdit.txtEditChapter); };
  table.lostFocus["txtEditRptSent"] = [](Context& ctx) {
    TextBox& sent = ctx.contactEdit.txtEditRptSent;
    if (!sent.text.empty()) sent.text = formatWithLeadingZeros(sent.text, 2);
  };
  table.lostFocus["txtEditChapter"] = [](Context& ctx) {
    TextBox& chapter = ctx.contactEdit.txtEditChapter;
    if (!chapter.text.empty()) chapter.text = formatThreeDigits(chapter.text);
  };
}

}  // namespace vc
