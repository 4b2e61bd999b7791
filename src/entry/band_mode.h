#pragma once
// Band and mode selection: the "Task" menu's mode and band commands, the chapter set that goes
// with the mode, and the reminder that flashes both boxes before a contact is logged.

#include "screen/handlers.h"

namespace vc {

// Selects the band box entry, as the band commands do.
void selectBand(MainForm& form, int index);

// Selects the mode box entry and shows the chapter set of the mode at once, as the mode
// commands do.
void selectMode(MainForm& form, int index);

// Starts the flashing of the band and mode boxes when the "Prompt" switch is on; a running
// reminder goes on as it is. It runs until the entry row is cleared.
void startBandModeReminder(MainForm& form);

// Mode and band commands, the mode box losing the focus, the reminder tick, the "Prompt" menu.
void registerBandModeHandlers(HandlerTable& table);

}  // namespace vc
