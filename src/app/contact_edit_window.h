#pragma once
// "&Edit Contact": the window that corrects or removes one logged contact. Saving or removing
// writes the log anew and rebuilds every tally from it as the recount does.

#include "screen/handlers.h"

namespace vc {

// Opens the window on the contact a line of the recent-log view or of a log search's result
// names. A line that names no contact opens nothing.
void openContactEditAt(Context& ctx, const TextBox& view, int row);

// Opens the window on the log search's hit marked from the keyboard; false when none is marked.
bool openMarkedSearchHit(Context& ctx);

void registerContactEditHandlers(HandlerTable& table);

}  // namespace vc
