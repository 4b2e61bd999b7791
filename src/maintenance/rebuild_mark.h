#pragma once
// The mark a change to the log and its lists leaves in the folder while it runs. Logging a
// contact appends it to the log and then to its lists; correcting a contact, a recount and
// deleting the log replace or remove the log and then its lists, one file after another. A
// crash in between leaves lists that belong to another log, and nothing in them tells. The
// mark does: it is on disk before the first file changes and gone after the last, so a start
// that finds it knows the lists can't be trusted and rebuilds them. It also names the change
// and the log as it stood before it, so that start can tell whether the change reached the log.

#include <optional>
#include <string>
#include <string_view>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kRebuildMarkFile = "vcqsolog.rebuild";

enum class MarkedChange { Contact, Correction, Recount, Deletion };

class RebuildMark {
 public:
  // Puts the mark on disk, naming the change and the log's bytes before it (none when the log
  // could not be read, or the change leaves the log as it is); failure() tells when it could
  // not, and then the change must not start. A disk too full for the mark's line still takes
  // an empty mark, which tells only that the lists are to be rebuilt. A contact logged while a
  // mark stands leaves that mark as it is, to be rebuilt from at the next start.
  RebuildMark(const DataFolder& folder, MarkedChange change, std::optional<std::string_view> logBefore);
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

// What the mark left behind tells of the cut-off change, given the log as it stands now.
struct MarkedOutcome {
  std::optional<MarkedChange> change;  // none for an empty mark or one of another program
  bool logAsBefore = false;            // the log still holds the bytes it held before the change
};
MarkedOutcome markedOutcome(const DataFolder& folder, std::string_view logNow);

// Removes a mark left behind, once the lists have been rebuilt.
void clearRebuildMark(const DataFolder& folder);

}  // namespace vc
