#include "screen/tally_view.h"

#include <string>

namespace vc {

void ShowCounters(MainForm& form) {
  for (int row = 0; row < kBandRows; ++row)
    for (int column = 0; column < kModeColumns; ++column)
      form.gridBox(row, column).text = signedNumberText(gridCell(form.counters, row, column));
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
