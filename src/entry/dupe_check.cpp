/*
 * Searches the log for the typed callsign, narrows the hits to the chosen band and mode in a
 * callback, and lets the operator's answer decide what becomes of the row.
 */
#include "entry/dupe_check.h"

#include <optional>

#include "entry/checked_read.h"
#include "records/line_format.h"
#include "records/qso_log_search.h"
#include "screen/entry_row.h"
#include "screen/error_message.h"

namespace vc {
namespace {

std::string dupeQuestion(const std::string& typedCallsign, const QsoRecord& first) {
  return typedCallsign + "  " + first.Name + "  " + " is a Dupe this Band & Mode worked " + first.QsoDate + " " +
         first.QsoTime + "  Do You wish to continue?";
}

}  // namespace

void CkBandMode(Context& ctx, const Result<std::string>& log) {
  MainForm& f = ctx.form;
  const std::string* bytes = bytesOrReport(ctx, log, own_line::dupeCheck);
  if (!bytes) return;
  const std::string band = f.cboBand.text(), mode = f.cboMode.text();
  std::optional<QsoRecord> dupe;
  // Returning true moves on to the next record and false ends the search, so dupe keeps the first
  // match.
  Failure badLine = findQsoRecords(*bytes, trimmedView(f.txtCallsign.text), [&](const QsoRecord& record) {
    if (trimmedView(record.Band) != trimmedView(band) || trimmedView(record.Mode) != trimmedView(mode)) return true;
    dupe = record;
    return false;
  });
  // A bad line is reported but does not end the check: a dupe already held is still asked about.
  if (badLine) reportError(ctx.op, *badLine, own_line::dupeCheck);
  if (!dupe) return;
  if (ctx.op.ask(dupeQuestion(f.txtCallsign.text, *dupe), std::string(), Icon::Question, /*defaultNo=*/true))
    f.txtComment.text = std::string(kDupeMarker);
  else
    ClearInput(f);
}

}  // namespace vc
