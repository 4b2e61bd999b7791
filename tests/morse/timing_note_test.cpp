// What the operator is told about the keyer's priority, on standard error and in the tooltip.

#include "morse/timing_note.h"

#include <gtest/gtest.h>

namespace {

using Kind = vc::TimingPriority::Kind;

TEST(TimingNote, OnlyNormalPriorityWarnsOfBusyMachinesAndSaysHowToGrantBetter) {
  const struct {
    vc::TimingPriority priority;
    std::string note;
    bool advice;
  } cases[] = {
      {{Kind::RealTime, "SCHED_FIFO 10", {}}, "Morse timing: real-time priority (SCHED_FIFO 10)", false},
      {{Kind::RealTime, "SCHED_RR 10 from RealtimeKit", {}},
       "Morse timing: real-time priority (SCHED_RR 10 from RealtimeKit)", false},
      {{Kind::Raised, "nice -10", "RealtimeKit: access denied (Operation not permitted)"},
       "Morse timing: raised priority (nice -10); RealtimeKit: access denied (Operation not permitted)", false},
      {{Kind::Normal, "nice 0", "RealtimeKit: not running (package rtkit)"},
       "Morse timing: normal priority (nice 0); RealtimeKit: not running (package rtkit)", true},
      {{Kind::Normal, "nice 0", {}}, "Morse timing: normal priority (nice 0)", true},
  };
  for (const auto& [priority, note, advice] : cases) {
    SCOPED_TRACE(note);
    EXPECT_EQ(vc::timingNote(priority), note);
    const std::string tooltip = vc::timingTooltip(priority);
    EXPECT_EQ(tooltip.rfind(note + (advice ? "\n" : ""), 0), 0u) << tooltip;
    EXPECT_EQ(tooltip.find("busy machine") != std::string::npos, advice) << tooltip;
    // The line beside the hints, in Windows-1252 (0x97 is the em dash).
    EXPECT_EQ(vc::timingWarning(priority),
              advice ? "Morse timing: normal priority \x97 may key wrong on a busy machine; see README" : "");
#if defined(__linux__)
    // Both ways to grant it: RealtimeKit in a desktop session, and a limits.d entry.
    const bool grants = tooltip.find("package rtkit) and run") != std::string::npos &&
                        tooltip.find("/etc/security/limits.d") != std::string::npos;
    EXPECT_EQ(grants, advice) << tooltip;
#endif
  }
}

}  // namespace
