#pragma once
// The operating aids kept up to date with the window: the partial check beside the entry
// row, the rate line, and the rate graph and chapters-needed windows while they are open.
// They follow the log and the history file as those grow (a contact logged, a station added
// with F11) and read them anew when they were rewritten (a contact corrected, the log deleted).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "aids/call_index.h"
#include "aids/contact_time.h"
#include "aids/growing_file.h"
#include "records/history_file.h"
#include "records/qso_log.h"
#include "screen/context.h"

namespace vc {

class OperatingAids {
 public:
  // Takes in what the log and the history file gained since the last call. Only a look at
  // each file's size and time when neither changed.
  void followFiles(const DataFolder& folder);
  // Shows each aid whose input changed since it was last shown: the text typed into the
  // callsign field, the band and mode, the log, the minute on the clock, a window opened.
  void show(Context& ctx);
  // The main window was loaded again: every aid is shown anew.
  void windowReloaded() { shown_ = {}; }

 private:
  void takeLog(const GrowingFile::Change& change);
  void showPartialCheck(MainForm& form);
  void showRate(MainForm& form);
  void showRateGraph(MainForm& form);
  void showChaptersNeeded(Context& ctx);

  GrowingFile log_{kLogFile};
  GrowingFile history_{kHistoryFile};
  CallIndex calls_;
  std::vector<TimedContact> contacts_;  // in log order; contacts without a time left out
  int callsRevision_ = 0;               // counts the changes to calls_
  int logRevision_ = 0;                 // counts the changes to contacts_

  // What each aid was last shown for.
  struct Shown {
    std::optional<std::string> typed;
    int slot = -1, callsRevision = -1;
    int rateLogRevision = -1;
    std::optional<std::int64_t> rateNow;
    int graphLogRevision = -1;
    bool graphVisible = false;
    int chaptersOpenings = -1;
    std::vector<int> workedCounts;
  } shown_;
};

}  // namespace vc
