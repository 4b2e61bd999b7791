#pragma once
// The "CWspeed" menu: seven fixed speeds, "+ 25%" and "-  25%". A change made while a message
// goes out applies from its next character.

#include "morse/keying.h"
#include "screen/handlers.h"

namespace vc {

void registerSpeedCommands(HandlerTable& table, Keying& keying);

}  // namespace vc
