/*
 * Registers the speed menu commands; each updates the shared timing first, then calls
 * speedChanged.
 */
#include "morse/speed_commands.h"

#include <cstdint>
#include <string>

namespace vc {

void registerSpeedCommands(HandlerTable& table, Keying& keying) {
  for (std::int16_t wpm : {10, 13, 15, 18, 20, 22, 25}) {
    // Captures wpm by value because the loop variable ends before the command runs; keying is a
    // reference and must outlive the table.
    table.commands["mnu" + std::to_string(wpm) + "wpm"] = [&keying, wpm](Context&) {
      keying.timing.chooseSpeed(wpm);
      keying.speedChanged();
    };
  }
  table.commands["mnuCWincrease"] = [&keying](Context&) {
    keying.timing.increaseSpeed();
    keying.speedChanged();
  };
  table.commands["mnuCWdecrease"] = [&keying](Context&) {
    keying.timing.decreaseSpeed();
    keying.speedChanged();
  };
}

}  // namespace vc
