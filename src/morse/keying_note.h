#pragma once
// The line beside the Morse key hints: what the operator must know about the keying now,
// said in the window itself and never in a box.

#include "morse/keying.h"
#include "screen/main_form.h"

namespace vc {

// A keying port whose device went away mid-Morse, until a send or a port command tries it
// again: "Keying port /dev/ttyUSB0 gone — CW not sent". Else, while a port is open and the
// keyer thread has only normal priority, that its Morse may come out wrong. Hidden otherwise.
void showKeyingNote(MainForm& form, Keying& keying);

}  // namespace vc
