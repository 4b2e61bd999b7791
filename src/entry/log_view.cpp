#include "entry/log_view.h"

#include "entry/checked_read.h"
#include "records/qso_log.h"
#include "records/qso_log_search.h"
#include "screen/error_message.h"

namespace vc {
namespace {

std::string recentLogLine(const QsoRecord& r) {
  return r.QsoDate + "  " + r.QsoTime + r.Callsign + "  " + r.RptSent + "  " + r.RptRcv + "  " + r.Chapter + " " +
         r.Name + " " + r.Band + " " + r.Mode + " " + r.Comment + "\r\n";
}

}  // namespace

void DisplayLog(Context& ctx) {
  MainForm& form = ctx.form;
  form.txtPrevCon.visible = false;
  form.txtRecentLog.visible = true;
  form.txtRecentLog.text.clear();
  std::optional<std::string> bytes = readOrReport(ctx, kLogFile, own_line::showLog);
  if (!bytes) return;
  // Only the last nine lines are shown, so only they are parsed, however long the log.
  Failure badLine = readLastQsoRecords(*bytes, kRecentLogLines, [&](const QsoRecord& record) {
    form.txtRecentLog.text += recentLogLine(record);
    return true;
  });
  if (badLine) reportError(ctx.op, *badLine, own_line::showLog);
}

}  // namespace vc
