#pragma once
// The partial check at the keyboard, from the callsign field: Down and Up walk a highlight
// through the calls of the list (the heading over the calls one away is passed over), Enter
// takes the highlighted call into the field, Esc drops the highlight.

#include "screen/keys.h"
#include "screen/main_form.h"

namespace vc {

// Applies `key` to the partial check; true when it used the key up. Down starts at the first
// call and stops at the last; Up from the first call drops the highlight. Enter with nothing
// highlighted and Esc are left to do what they do in the field as well.
bool partialCheckKey(MainForm& form, Key key);

}  // namespace vc
