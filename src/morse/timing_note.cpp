/*
 * Builds the operator's texts about keyer priority from one TimingPriority. The tooltip extends
 * the note, while the warning stands alone and is empty unless the priority is normal.
 */
#include "morse/timing_note.h"

namespace vc {

std::string timingNote(const TimingPriority& priority) {
  std::string note = "Morse timing: " + priority.describe();
  if (!priority.refusal.empty()) note += "; " + priority.refusal;
  return note;
}

std::string timingTooltip(const TimingPriority& priority) {
  std::string tooltip = timingNote(priority);
  // Real-time and raised priority need no advice, so their tooltip is just the note.
  if (priority.kind != TimingPriority::Kind::Normal) return tooltip;
  tooltip += "\nOn a busy machine the keying may suffer: an element can come out longer than it should, "
             "and a dot held too long is heard as a dash.";
#if defined(__linux__)
  tooltip += "\nTo grant real-time priority, install RealtimeKit (package rtkit) and run the program in "
             "a local desktop session, or give the operator's group rtprio 10 in /etc/security/limits.d "
             "(see the README).";
#endif
  return tooltip;
}

std::string timingWarning(const TimingPriority& priority) {
  if (priority.kind != TimingPriority::Kind::Normal) return {};
  // The space after \x97 ends the hex escape; a hex digit there would be read as part of it.
  return "Morse timing: normal priority \x97 may key wrong on a busy machine; see README";
}

}  // namespace vc
