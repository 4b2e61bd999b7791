#include "morse/keying_note.h"

#include "morse/timing_note.h"

namespace vc {

void showKeyingNote(MainForm& form, Keying& keying) {
  std::string note;  // in Windows-1252: 0x97 is the em dash
  if (keying.keyer.lineFailed())
    note = "Keying port " + keying.port.deviceName() + " gone \x97 CW not sent";
  else if (keying.port.isOpen())
    note = timingWarning(keying.keyer.timingPriority());
  form.lblKeyingNote.caption = note;
  form.lblKeyingNote.visible = !note.empty();
}

}  // namespace vc
