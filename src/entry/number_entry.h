#pragma once
// The number-only fields of the entry row (report sent, chapter).

#include "screen/context.h"

namespace vc {

// Run on every key released in the field: a field that holds text which is not a whole number
// shows "Invalid Entry", is emptied and keeps the cursor. An empty field passes.
void checkNumberEntry(Context& ctx, TextBox& field);

// The same check for a field whose cursor stays where it is: true when the field was refused
// ("Invalid Entry" shown, the field emptied).
bool refuseNonNumber(Operator& op, TextBox& field);

}  // namespace vc
