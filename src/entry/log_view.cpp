#include "entry/log_view.h"

#include "records/qso_log.h"
#include "records/text_file.h"
#include "screen/error_message.h"

namespace vc {
namespace {

constexpr int kRecentLines = 9;
constexpr std::string_view kShowLogLine = "This error occurred showing the Log";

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
  // One read serves both the count and the records.
  Result<std::string> bytes = readWholeFile(ctx.folder, kLogFile);
  if (!bytes.ok()) {
    reportError(ctx.op, *bytes.error, kShowLogLine);
    return;
  }
  int lines = 0;
  forEachLine(bytes.value, [&](std::string_view, int) { return ++lines < kMaxLogLines; });
  const int firstShown = lines - (kRecentLines - 1);
  Failure badLine = readQsoRecords(bytes.value, [&](const QsoRecord& record, int lineNumber) {
    if (lineNumber >= firstShown) form.txtRecentLog.text += recentLogLine(record);
    form.scratch = record;
    return true;
  });
  if (badLine) reportError(ctx.op, *badLine, kShowLogLine);
}

}  // namespace vc
