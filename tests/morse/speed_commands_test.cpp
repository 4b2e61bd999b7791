// The "CWspeed" menu on a started window: each entry sets the speed and the unit for it.

#include <gtest/gtest.h>

#include <set>

#include "support/form_driver.h"

namespace vc::test {
namespace {

class SpeedCommands : public ::testing::Test {
 protected:
  SpeedCommands() { driver.startNormally(); }
  MorseTiming& timing() { return driver.keying.keying.timing; }
  // The calibration differs between machines, so the expected tick comes from the window's own
  // Timing_Adjust. The cast keeps the fraction that integer division would drop before rounding.
  std::int16_t tickFor(int wpm) {
    return static_cast<std::int16_t>(roundHalfEven(static_cast<double>(timing().Timing_Adjust) / wpm));
  }

  FormDriver driver;
};

TEST_F(SpeedCommands, StartUpCalibratesForThirteenWordsPerMinute) {
  EXPECT_EQ(timing().swpm, 13);
  EXPECT_EQ(timing().Timing_Adjust, timing().speed);
  // Start-up may land on any row of the calibration table, depending on the machine.
  const std::set<int> tableSpeeds = {4500, 4050, 3575, 3125, 2650, 2200, 1950, 1700, 1450, 1200, 935};
  EXPECT_EQ(tableSpeeds.count(timing().speed), 1u) << timing().speed;
  EXPECT_EQ(timing().TimeTick, tickFor(13));
  EXPECT_EQ(driver.keying.keying.sender.stopsend(), 0);
}

TEST_F(SpeedCommands, FixedSpeeds) {
  for (int wpm : {10, 13, 15, 18, 20, 22, 25}) {
    // 40 is none of the menu's speeds, so an entry that did nothing would show, even the one for
    // 13.
    timing().chooseSpeed(40);
    driver.command("mnu" + std::to_string(wpm) + "wpm");
    EXPECT_EQ(timing().swpm, wpm);
    EXPECT_EQ(timing().TimeTick, tickFor(wpm));
  }
}

TEST_F(SpeedCommands, QuarterStepsUpAndDown) {
  std::vector<int> speeds;
  for (const char* command : {"mnuCWincrease", "mnuCWincrease", "mnuCWdecrease", "mnuCWdecrease", "mnuCWdecrease"}) {
    driver.command(command);
    speeds.push_back(timing().swpm);
    EXPECT_EQ(timing().TimeTick, tickFor(timing().swpm));
  }
  // Each step works on the rounded speed, so down does not undo up: 20 falls to 15, not 16, then
  // 11.25 gives 11 and 8.25 gives 8.
  EXPECT_EQ(speeds, (std::vector<int>{16, 20, 15, 11, 8}));
}

}  // namespace
}  // namespace vc::test
