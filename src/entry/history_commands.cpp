#include "entry/history_commands.h"

#include "entry/checked_read.h"
#include "records/history_file.h"
#include "records/line_format.h"
#include "screen/entry_row.h"
#include "screen/error_message.h"
#include "screen/focus.h"

namespace vc {
namespace {

// The add command after its permission test: the chapter is required, the record is appended,
// the permission is used up, and the operator may log the contact at once.
void addStationToHistory(Context& ctx) {
  MainForm& f = ctx.form;
  if (f.txtChapter.text.empty()) {
    ctx.op.message("You must enter a Chapter Number");
    returnFocus(f, f.txtChapter);
    return;
  }
  if (Failure failure = appendHistoryRecord(ctx.folder, {f.txtCallsign.text, f.txtChapter.text, f.txtName.text})) {
    reportError(ctx.op, *failure, own_line::historyAdd);
    return;
  }
  f.WritHist = 0;
  if (ctx.op.ask("Do you wish to log this contact?"))
    ctx.window.sendKey(Key::Insert);
  else
    ClearInput(f);
}

}  // namespace

void CkHistory(Context& ctx) {
  MainForm& f = ctx.form;
  std::optional<std::string> history = readOrReport(ctx, kHistoryFile, own_line::historyCheck);
  if (!history) return;
  HistoryLookup lookup = findHistoryRecord(*history, trimmedView(f.txtCallsign.text));
  if (lookup.badLine) reportError(ctx.op, *lookup.badLine, own_line::historyCheck);
  if (!lookup.found) return;
  const HistoryValues& record = *lookup.found;
  f.txtPrevCon.text = "     The input data below is from the History File";
  f.txtChapter.text = record[1] == " " ? std::string() : std::string(record[1]);
  f.txtName.text = std::string(record[2]);
  advanceFocus(f, f.txtChapter);
  advanceFocus(f, f.txtName);
}

void registerHistoryHandlers(HandlerTable& table) {
  table.commands["mnuHistoryFileOn"] = [](Context& ctx) {
    ctx.form.HistoryFile = "On";
    ctx.op.message("Search of the History File is turned ON");
  };
  table.commands["mnuHistoryFileOff"] = [](Context& ctx) {
    ctx.form.HistoryFile = "Off";
    ctx.op.message("Search of the History File is turned OFF");
  };
  table.commands["mnuHistFileAdd"] = [](Context& ctx) {
    if (ctx.form.WritHist != 1) {
      ctx.op.message("Callsign is already in the Log or History File");
      return;
    }
    addStationToHistory(ctx);
  };
  // Adds even a station the log or the history file already knows.
  table.commands["mnuHistoryOverride"] = addStationToHistory;
}

}  // namespace vc
