#pragma once
// Every command of the Morse keying: the "SetPort", "CWspeed", "SndCW" and "CW/IN" menus and
// the function keys.

#include "morse/keying.h"
#include "screen/handlers.h"

namespace vc {

void registerKeyingHandlers(HandlerTable& table, Keying& keying);

}  // namespace vc
