#pragma once
// The "&Search" menu: every log record, or every history record, whose callsign matches the
// text of the callsign field, listed in the previous-contacts view.

#include <optional>

#include "screen/handlers.h"

namespace vc {

// The log search's hits at the keyboard: Ctrl+Down and Ctrl+Up mark the next or previous hit
// of the view (the first with none marked), selecting its line; Esc drops the mark. A view that
// no longer shows the search's hits has none to mark.
void markSearchHit(MainForm& form, int step);
void dropSearchHitMark(MainForm& form);
// The row of the marked hit in the view, while the view still shows the search's hits.
std::optional<int> markedSearchHit(const MainForm& form);

void registerSearchHandlers(HandlerTable& table);

}  // namespace vc
