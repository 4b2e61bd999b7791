#pragma once
// Screen operations on the entry row that many commands share.

#include "screen/main_form.h"

namespace vc {

// Ready for the next contact: the six typed fields (callsign to comment) emptied, the band and
// mode reminder stopped (black on yellow), the cursor back to the first field. Date, time, band
// and mode stay as they are.
void clearEntryFields(MainForm& form);

// Empties the entry row: clearEntryFields, and besides empties the new-chapter notice text,
// empties and hides the previous-contacts view, shows the recent log and resets the new-chapter
// flag. The counters view, the bonus notice and the tallies stay as they are.
void ClearInput(MainForm& form);

// The cursor to the first field: the date while date and time are typed by hand (Timer2
// running), otherwise the callsign.
void CursorSet(MainForm& form);

// The "&Clear" command offered or greyed.
void setClearEnabled(MainForm& form, bool enabled);

// View > Log: the recent log in front, the previous contacts and the counters hidden.
void showLogView(MainForm& form);

}  // namespace vc
