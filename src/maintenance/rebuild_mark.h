#pragma once
// The mark a change to the log and its lists leaves in the folder while it runs. Correcting a
// contact, a recount and deleting the log replace or remove the log and then its lists, one
// file after another; a crash in between leaves lists that belong to another log, and nothing
// in them tells. The mark does: it is on disk before the first file changes and gone after the
// last, so a start that finds it knows the lists can't be trusted and rebuilds them.

#include <string>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kRebuildMarkFile = "vcqsolog.rebuild";

class RebuildMark {
 public:
  // Puts the mark on disk; failure() tells when it could not, and then the change must not
  // start.
  explicit RebuildMark(const DataFolder& folder);
  // Removes the mark, unless keep() was called: the lists agree with the log again.
  ~RebuildMark();
  RebuildMark(const RebuildMark&) = delete;
  RebuildMark& operator=(const RebuildMark&) = delete;

  const Failure& failure() const { return failure_; }
  // The change stopped with the log and its lists apart (a list that could not be written, a
  // log whose lists can't be rebuilt yet): the next start tries again.
  void keep() { kept_ = true; }

 private:
  const DataFolder& folder_;
  Failure failure_;
  bool kept_ = false;
};

// True when a change to the log and its lists was cut off: the mark is still there.
bool rebuildMarked(const DataFolder& folder);

// Removes a mark left behind, once the lists have been rebuilt.
void clearRebuildMark(const DataFolder& folder);

}  // namespace vc
