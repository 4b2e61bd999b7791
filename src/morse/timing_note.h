#pragma once
// What the program tells the operator about how its Morse is timed: at start on standard
// error, in the tooltip of the Morse key hints and, at normal priority, on a line beside them.

#include <string>

#include "morse/timing_thread.h"

namespace vc {

// "Morse timing: real-time priority (SCHED_RR 10 from RealtimeKit)"; with what refused a
// better priority, when something did: "...; RealtimeKit: not running (package rtkit)".
std::string timingNote(const TimingPriority& priority);

// The note, and at normal priority what that means for the Morse and how to grant better.
std::string timingTooltip(const TimingPriority& priority);

// At normal priority, the line the window shows while a keying port is open, in Windows-1252:
// "Morse timing: normal priority — may key wrong on a busy machine; see README". Else "".
std::string timingWarning(const TimingPriority& priority);

}  // namespace vc
