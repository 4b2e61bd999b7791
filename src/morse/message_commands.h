#pragma once
// The function-key messages at work: F1 to F8 and F10 send their message boxes, F9 the
// callsign field, Esc stops sending (all on the key's release, as the "SndCW" menu does on a
// click), and the "CW/IN" menu replaces a message and offers to save all nine.

#include "morse/keying.h"
#include "screen/handlers.h"

namespace vc {

// The text shown when an edited message holds a double quote, which the message file can't
// store; the message box keeps its text.
inline constexpr const char* kQuoteInMessage =
    "A CW message can't hold a double quote (\"). The message was not changed.";

void registerMessageCommands(HandlerTable& table, Keying& keying);

}  // namespace vc
