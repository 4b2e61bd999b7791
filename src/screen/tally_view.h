#pragma once
// The tallies on screen: the counter grid, the totals line, the chapter totals and the score.

#include <vector>

#include "records/counters.h"
#include "records/qso_record.h"
#include "screen/context.h"
#include "screen/main_form.h"

namespace vc {

enum class ScoreFormula { AllContactsTimesAllChapters, SumOfModeProducts };

// Sets the mode's chapter total to the number of entries in its worked-chapter list; a list
// longer than a total can count holds it at 32767.
void takeChapterTotal(MainForm& form, ChapterMode mode);

// Writes the 36 grid counters, each in signed form, into their boxes.
void ShowCounters(MainForm& form);

// Counting the log's contacts into the counters: the one counting step of SetCounters, for a
// command that reads the log for its own purposes in the same pass. A log longer than the
// counters can hold would repeat the same overflow for every further contact; the operator is
// told once per scan.
class CountingScan {
 public:
  // Counting adds to `start`.
  explicit CountingScan(const Counters& start) : counters_(start) {}

  // Counts the record unless it is marked "DUPE".
  void add(const QsoFields& record);

  // A failure to report at the end: the first log line that could not be read, or a log that
  // could not be read at all.
  void fail(const FileError& failure);

  // Ends the scan into the form: the counted contacts with the chapter totals taken from the
  // worked-chapter lists, then ttot; each failure reported in the counters' own error message;
  // the grid shown.
  void finish(Context& ctx);

 private:
  Counters counters_;
  std::vector<FileError> failures_;
  bool overflowNoted_ = false;
};

// Adds every counted record of the log (all but those marked "DUPE") to the counters, the
// chapter totals taken from the worked-chapter lists, then ttot and the grid. It does not zero
// the counters first. A log that can't be read counts nothing; each failure is reported in the
// counters' own error message, a counter held at its limit once per scan.
void SetCounters(Context& ctx);

// Copies the grid's mode totals into the totals line, writes the score in plain digits and the
// three chapter totals in signed form.
void ShowTotals(MainForm& form, ScoreFormula formula);

}  // namespace vc
