#pragma once
// What the program tells the operator about how its Morse is timed: at start on standard
// error, and in the tooltip of the Morse key hints.

#include <string>

#include "morse/timing_thread.h"

namespace vc {

// "Morse timing: real-time priority (SCHED_RR 10 from RealtimeKit)"; with what refused a
// better priority, when something did: "...; RealtimeKit: not running (package rtkit)".
std::string timingNote(const TimingPriority& priority);

// The note, and at normal priority what that means for the Morse and how to grant better.
std::string timingTooltip(const TimingPriority& priority);

}  // namespace vc
