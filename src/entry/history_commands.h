#pragma once
// The history file at work: the look-up on leaving the callsign field and the "&HistoryFile"
// menu (switch the look-up on or off, add the station in the entry row).

#include "screen/handlers.h"

namespace vc {

// Looks the callsign of the entry row up in the history file. On the first record of that
// station: says so in the previous-contacts view, puts the record's chapter and name into the
// row and sends the cursor through the chapter field (whose check then runs) into the name field.
void CkHistory(Context& ctx);

void registerHistoryHandlers(HandlerTable& table);

}  // namespace vc
