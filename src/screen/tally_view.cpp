#include "screen/tally_view.h"

#include <algorithm>
#include <limits>
#include <string>

#include "records/qso_log.h"
#include "screen/error_message.h"

namespace vc {

void takeChapterTotal(MainForm& form, ChapterMode mode) {
  chapterTotal(form.counters, mode) =
      static_cast<std::int16_t>(std::min(form.workedList(mode).count(), int{std::numeric_limits<std::int16_t>::max()}));
}

void ShowCounters(MainForm& form) {
  for (int row = 0; row < kBandRows; ++row)
    for (int column = 0; column < kModeColumns; ++column)
      form.gridBox(row, column).text = signedNumberText(gridCell(form.counters, row, column));
}

void SetCounters(Context& ctx) {
  MainForm& form = ctx.form;
  Counters& counters = form.counters;
  for (ChapterMode mode : kChapterModes) takeChapterTotal(form, mode);

  // A log longer than the counters can hold would repeat the same overflow for every further
  // contact; the operator is told once.
  bool overflowReported = false;
  auto report = [&](const FileError& failure) {
    if (failure.number == error_number::overflow) {
      if (overflowReported) return;
      overflowReported = true;
    }
    reportError(ctx.op, failure, own_line::counters);
  };
  Failure unread = ReadQsoLog(ctx.folder, [&](const QsoRecord& record, int) {
    if (record.Comment != kDupeMarker)
      for (const FileError& failure : CountContact(counters, record.Band, record.Mode)) report(failure);
    return true;
  });
  if (unread) report(*unread);
  if (Failure failure = recomputeTotal(counters)) report(*failure);
  ShowCounters(form);
}

void ShowTotals(MainForm& form, ScoreFormula formula) {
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
