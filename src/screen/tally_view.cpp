/*
 * Tallies go from the log file to the form in one pass. SetCounters hands each parsed record to a
 * CountingScan, which counts into its own copy and gathers failures as it goes. The form's
 * counters are replaced in finish, which then reports the failures and refills the grid boxes.
 * ShowTotals reads those boxes as well as the counters, so it has to run after ShowCounters.
 */
#include "screen/tally_view.h"

#include <algorithm>
#include <limits>
#include <string>

#include "records/qso_log.h"
#include "records/text_file.h"
#include "records/worked_chapters.h"
#include "screen/error_message.h"

namespace vc {

void takeChapterTotal(MainForm& form, ChapterMode mode) {
  // The clamp works in int, before the narrowing cast: casting a count of 40000 directly would
  // give -25536.
  chapterTotal(form.counters, mode) =
      static_cast<std::int16_t>(std::min(form.workedList(mode).count(), int{std::numeric_limits<std::int16_t>::max()}));
}

void ShowCounters(MainForm& form) {
  for (int row = 0; row < kBandRows; ++row)
    for (int column = 0; column < kModeColumns; ++column)
      form.gridBox(row, column).text = signedNumberText(gridCell(form.counters, row, column));
}

void CountingScan::add(const QsoFields& record) {
  if (record.Comment != kDupeMarker)
    for (const FileError& failure : CountContact(counters_, record.Band, record.Mode)) fail(failure);
}

void CountingScan::fail(const FileError& failure) {
  if (failure.number == error_number::overflow) {
    if (overflowNoted_) return;
    overflowNoted_ = true;
  }
  failures_.push_back(failure);
}

void CountingScan::finish(Context& ctx) {
  MainForm& form = ctx.form;
  // This replaces the form's counters as a whole, so the chapter totals must be taken after it.
  // recomputeTotal comes before the reporting loop so that its failure can still join the list.
  form.counters = counters_;
  for (ChapterMode mode : kChapterModes) takeChapterTotal(form, mode);
  if (Failure failure = recomputeTotal(form.counters)) fail(*failure);
  for (const FileError& failure : failures_) reportError(ctx.op, failure, own_line::counters);
  ShowCounters(form);
}

void SetCounters(Context& ctx) {
  CountingScan scan(ctx.form.counters);
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  Failure unread = log.error;
  if (log.ok()) {
    unread = readQsoFields(log.value, [&](const QsoFields& record, int) {
      scan.add(record);
      return true;
    });
  }
  // Records already handed to the scan stay counted when a later line fails.
  if (unread) scan.fail(*unread);
  scan.finish(ctx);
}

void ShowTotals(MainForm& form, ScoreFormula formula) {
  // The bottom grid row holds the mode totals: column 0 CW, 1 phone, 2 digital.
  constexpr int totalsRow = kBandRows - 1;
  form.txtTotPhnCts.text = form.gridBox(totalsRow, 1).text;
  form.txtTotCWcts.text = form.gridBox(totalsRow, 0).text;
  form.TxtTotDigCont.text = form.gridBox(totalsRow, 2).text;
  const Counters& c = form.counters;
  form.txtTotScore.text =
      std::to_string(formula == ScoreFormula::AllContactsTimesAllChapters ? clockModeScore(c) : manualModeScore(c));
  form.txtTotChap.text = signedNumberText(c.chptot);
  form.txtOChptot.text = signedNumberText(c.ochptot);
  form.txtDigChapTot.text = signedNumberText(c.dchptot);
}

}  // namespace vc
