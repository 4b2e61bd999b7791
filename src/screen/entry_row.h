#pragma once
// Screen operations on the entry row that many commands share.

#include "screen/main_form.h"

namespace vc {

// Empties the entry row for the next contact: fields and the new-chapter notice text emptied,
// the band and mode reminder stopped (black on yellow), the cursor back to the first field,
// the previous-contacts view emptied and hidden, the recent log shown, the new-chapter flag
// reset. Date, time, band, mode, the counters view and the tallies stay as they are.
void ClearInput(MainForm& form);

// The cursor to the first field: the date while date and time are typed by hand (Timer2
// running), otherwise the callsign.
void CursorSet(MainForm& form);

// View > Log: the recent log in front, the previous contacts and the counters hidden.
void showLogView(MainForm& form);

// Both drop-down boxes black on yellow.
void setBandModeIdleColours(MainForm& form);

}  // namespace vc
