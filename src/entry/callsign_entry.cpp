#include "entry/callsign_entry.h"

#include "entry/checked_read.h"
#include "entry/dupe_check.h"
#include "entry/history_commands.h"
#include "entry/row_recheck.h"
#include "records/line_format.h"
#include "records/login_record.h"
#include "records/qso_log.h"
#include "records/qso_log_search.h"
#include "records/text_file.h"
#include "records/windows1252.h"
#include "screen/error_message.h"
#include "screen/focus.h"
#include "screen/station_values.h"

namespace vc {
namespace {

std::optional<char> callsignKeyPress(Context& ctx, char typed) {
  if (typed == '\r') {
    ctx.op.message("You must press TAB to change Input Boxes");
    return std::nullopt;
  }
  return callsignCharacter(typed);
}

// The station's own callsign from the login record; the read also refreshes the window's copy
// of the own chapter, the UTC offset and the e-mail address. Empty when the record can't be read.
std::string readOwnCallsign(Context& ctx) {
  Result<LoginRecord> login = readLoginRecord(ctx.folder);
  if (!login.ok()) {
    reportError(ctx.op, *login.error, own_line::loginFileRead);
    return {};
  }
  takeStationValues(ctx.form, login.value);
  return login.value.callsign;
}

std::string previousContactLine(const QsoRecord& r) {
  return "  " + r.QsoDate + "  " + r.QsoTime + "  " + r.Callsign + " " + r.RptSent + "  " + r.RptRcv + "  " +
         r.Chapter + " " + r.Name + " " + r.Band + " " + r.Mode + " " + r.Comment + "\r\n";
}

void refuseOwnCallsign(MainForm& f, Operator& op) {
  op.message("W A K E   U P!  Y O U  C A N 'T  W O R K  Y O U R S E L F!", std::string("Invalid"), Icon::Exclamation);
  for (TextBox* field : {&f.txtCallsign, &f.txtYears, &f.txtRptRcv}) field->text.clear();
  returnFocus(f, f.txtCallsign);
}

// The previous-contact check: lists every earlier contact with the station in the
// previous-contacts view, oldest first, and fills the entry row from the latest of them. `log`
// is the log file as read for this callsign check.
void CkPrevCon(Context& ctx, const Result<std::string>& log) {
  MainForm& f = ctx.form;
  if (f.txtCallsign.text.empty()) return;
  f.txtPrevCon.text.clear();
  const std::string* bytes = bytesOrReport(ctx, log, own_line::previousContacts);
  if (!bytes) return;
  bool filled = false;
  Failure badLine = findQsoRecords(*bytes, trimmedView(f.txtCallsign.text), [&](const QsoRecord& r) {
    f.txtPrevCon.text += previousContactLine(r);
    f.txtYears.text = r.RptSent;
    f.txtRptRcv.text = r.RptRcv;
    f.txtChapter.text = r.Chapter;
    f.txtName.text = r.Name;
    filled = true;
    return true;
  });
  // The row now holds the latest contact: the cursor passes through the chapter field, so its
  // check runs on the chapter filled in, and rests in the name field.
  if (filled) {
    advanceFocus(f, f.txtChapter);
    advanceFocus(f, f.txtName);
  }
  if (badLine) reportError(ctx.op, *badLine, own_line::previousContacts);
  f.txtRecentLog.visible = false;
  f.txtPrevCon.visible = true;
}

}  // namespace

char callsignCharacter(char typed) { return typed == '0' ? kSlashedZero : upperCase1252(typed); }

void callsignExitCheck(Context& ctx) {
  MainForm& f = ctx.form;
  const std::string ownCallsign = readOwnCallsign(ctx);
  if (f.txtCallsign.text.empty()) return;
  if (f.txtCallsign.text == ownCallsign) {
    refuseOwnCallsign(f, ctx.op);
    return;
  }
  rowCheckedNow(f);
  // The dupe and the previous-contact checks go through the same log: it is read once for both.
  const Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  CkBandMode(ctx, log);  // its No answer empties the row
  if (!f.txtCallsign.text.empty()) CkPrevCon(ctx, log);
  if (f.HistoryFile == "On" && f.txtPrevCon.text.empty() && !f.txtCallsign.text.empty()) CkHistory(ctx);
  if (f.txtChapter.text.empty() && f.txtPrevCon.text.empty()) {
    f.txtPrevCon.text =
        "     No previous contact or history for this station\r\n"
        "     Enter all information and Press F11\r\n"
        "     to add info to History file";
    f.WritHist = 1;
  }
}

void registerCallsignEntryHandlers(HandlerTable& table) {
  table.keyPress["txtCallsign"] = callsignKeyPress;
  table.lostFocus["txtCallsign"] = callsignExitCheck;
}

}  // namespace vc
