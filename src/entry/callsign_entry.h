#pragma once
// The callsign field: its key rules, and the checks that run when the operator leaves it.

#include <string>

#include "records/file_error.h"
#include "screen/handlers.h"

namespace vc {

// The previous-contact check: lists every earlier contact with the station in the
// previous-contacts view, oldest first, and fills the entry row from the latest of them. `log`
// is the log file as read for this callsign check.
void CkPrevCon(Context& ctx, const Result<std::string>& log);

// Leaving the callsign field: the own callsign is refused; then the dupe check, the
// previous-contact check, the history look-up, and the invitation to add an unknown station
// to the history file.
void callsignExitCheck(Context& ctx);

void registerCallsignEntryHandlers(HandlerTable& table);

}  // namespace vc
