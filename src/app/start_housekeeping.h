#pragma once
// What a crash leaves in the data folder, put right when the program starts: work files that
// never took their file's name are removed, and a change to the log that stopped before its
// lists followed is finished by rebuilding the lists from the log.

#include "records/login_record.h"
#include "screen/context.h"

namespace vc {

// Removes the work files left beside the program's own files and the station's summary,
// exports and rate picture, and the second name of the log a correction leaves, and no other
// file.
void sweepWorkFiles(const DataFolder& folder, const LoginRecord& station);

// When logging a contact, a correction, recount or deletion of the log was cut off, rebuilds
// the worked-chapter list files and the bonus-call file from the log before they are loaded,
// and tells the operator once what became of the change: not in the log, or in the log with
// the lists rebuilt. The chapter table must be there.
void finishUnfinishedRebuild(Context& ctx);

}  // namespace vc
