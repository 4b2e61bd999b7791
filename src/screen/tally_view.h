#pragma once
// The tallies on screen: the counter grid, the totals line, the chapter totals and the score.

#include "screen/main_form.h"

namespace vc {

enum class ScoreFormula { AllContactsTimesAllChapters, SumOfModeProducts };

// Writes the 36 grid counters, each in signed form, into their boxes.
void ShowCounters(MainForm& form);

// Copies the grid's mode totals into the totals line, writes the score in plain digits and the
// three chapter totals in signed form.
void ShowTotals(MainForm& form, ScoreFormula formula);

}  // namespace vc
