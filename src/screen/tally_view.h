#pragma once
// The tallies on screen: the counter grid, the totals line, the chapter totals and the score.

#include "screen/context.h"
#include "screen/main_form.h"

namespace vc {

enum class ScoreFormula { AllContactsTimesAllChapters, SumOfModeProducts };

// Sets the mode's chapter total to the number of entries in its worked-chapter list; a list
// longer than a total can count holds it at 32767.
void takeChapterTotal(MainForm& form, ChapterMode mode);

// Writes the 36 grid counters, each in signed form, into their boxes.
void ShowCounters(MainForm& form);

// Adds every counted record of the log (all but those marked "DUPE") to the counters, the
// chapter totals taken from the worked-chapter lists, then ttot and the grid. It does not zero
// the counters first. A log that can't be read counts nothing; each failure is reported in the
// counters' own error message, a counter held at its limit once per scan.
void SetCounters(Context& ctx);

// Copies the grid's mode totals into the totals line, writes the score in plain digits and the
// three chapter totals in signed form.
void ShowTotals(MainForm& form, ScoreFormula formula);

}  // namespace vc
