/*
 * Checks the arithmetic that turns a speed in words per minute into the length of a Morse unit. A
 * calibration value from a table, picked by how long a counting loop took, is divided by the speed
 * to give a whole TimeTick, and the unit is worked back from that tick and the same value. Most
 * cases fix the calibration by hand, so their numbers hold on any machine; the last also times the
 * real loop.
 */
#include "morse/morse_timing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

vc::MorseTiming calibratedAs(std::int16_t speed) {
  vc::MorseTiming timing;
  timing.speed = speed;
  // The adjustment has to be in place before a speed is chosen, because the tick is worked out
  // from it: 4500 / 13 = 346.15 gives 346.
  timing.Set_Timing_Adjust(speed);
  timing.chooseSpeed(13);
  return timing;
}

TEST(MorseTiming, TimeTickIsTheQuotientRoundedHalfToEven) {
  struct Case {
    std::int16_t speed;
    std::int32_t wpm;
    std::int16_t timeTick;
  };
  const Case cases[] = {
      {4500, 13, 346}, {4500, 10, 450}, {3125, 10, 312},  // 312.5 goes to the even 312
      {935, 2, 468},                                       // 467.5 goes to the even 468
      {4500, 36, 125}, {4500, 9000, 0},                    // 0.5 goes to 0
  };
  for (const Case& c : cases) {
    vc::MorseTiming timing = calibratedAs(c.speed);
    timing.set_speed(c.wpm);
    EXPECT_EQ(timing.TimeTick, c.timeTick) << c.speed << " / " << c.wpm;
  }
}

TEST(MorseTiming, UnitIsOnePointTwoTimeTicksOverTimingAdjustSeconds) {
  vc::MorseTiming timing = calibratedAs(4500);
  EXPECT_EQ(timing.TimeTick, 346);
  const std::chrono::duration<double, std::milli> unit = timing.unitLength();
  // 1.2 * 346 / 4500 s is 92.267 ms, slightly under the exact 1.2 / 13 s because the tick was
  // rounded down.
  EXPECT_NEAR(unit.count(), 92.267, 0.001);
  // The calibration only changes the rounding: 13 wpm stays near 1.2 / 13 s on any machine.
  EXPECT_NEAR(std::chrono::duration<double>(calibratedAs(935).unitLength()).count(), 1.2 / 13,
              0.001);
  timing.set_speed(10000);
  EXPECT_EQ(timing.TimeTick, 0);
  EXPECT_EQ(timing.unitLength().count(), 0);
}

// Applies one step repeatedly and returns the speed after each. The tick is compared with 4500 /
// swpm, so the timing passed in must be calibrated at 4500.
std::vector<int> repeat(vc::MorseTiming& timing, void (vc::MorseTiming::*step)(), int times) {
  std::vector<int> speeds;
  for (int i = 0; i < times; ++i) {
    (timing.*step)();
    speeds.push_back(timing.swpm);
    EXPECT_EQ(timing.TimeTick, static_cast<std::int16_t>(
                                   vc::roundHalfEven(4500.0 / timing.swpm)));
  }
  return speeds;
}

TEST(MorseTiming, QuarterStepsFromThirteen) {
  vc::MorseTiming faster = calibratedAs(4500);
  EXPECT_EQ(repeat(faster, &vc::MorseTiming::increaseSpeed, 7),
            (std::vector<int>{16, 20, 25, 31, 39, 49, 61}));
  vc::MorseTiming slower = calibratedAs(4500);
  EXPECT_EQ(repeat(slower, &vc::MorseTiming::decreaseSpeed, 7),
            (std::vector<int>{10, 8, 6, 4, 3, 2, 2}));
}

// A quarter up from 2 is 2.5 and a quarter down is 1.5; both round to the even 2, so neither step
// can leave it.
TEST(MorseTiming, QuarterStepsAtTwoStayAtTwo) {
  for (auto step : {&vc::MorseTiming::increaseSpeed, &vc::MorseTiming::decreaseSpeed}) {
    vc::MorseTiming timing = calibratedAs(4500);
    timing.chooseSpeed(2);
    (timing.*step)();
    EXPECT_EQ(timing.swpm, 2);
  }
}

TEST(MorseTiming, IncreaseStopsAtTheCeilingWithoutWrapping) {
  vc::MorseTiming timing = calibratedAs(4500);
  timing.chooseSpeed(61);
  EXPECT_EQ(repeat(timing, &vc::MorseTiming::increaseSpeed, 5),
            (std::vector<int>{76, 95, 99, 99, 99}));
}

TEST(MorseTiming, CalibrationTableHasNoGapsAndExactBounds) {
  struct Case {
    double hundredths;
    std::int16_t speed;
  };
  // At 14 and 17 the bound itself still belongs to the faster row; from 20 on it already belongs
  // to the slower one.
  const Case cases[] = {
      {-8000000, 4500},  // the clock passed midnight during the loop
      {0.55, 4500},     {14, 4500},      {14.001, 4050}, {17, 4050},   {17.001, 3575},
      {19.999, 3575},   {20, 3125},      {23.999, 3125}, {24, 2650},   {27.999, 2650},
      {28, 2200},       {31, 1950},      {35, 1700},     {38, 1450},   {41.999, 1450},
      {42, 1200},       {45.999, 1200},  {46, 935},      {1000, 935},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vc::speedForElapsedHundredths(c.hundredths), c.speed) << c.hundredths;
  }
}

TEST(MorseTiming, CalibrationSetsEveryValueForThirteenWordsPerMinute) {
  vc::MorseTiming timing;
  // Starts away from 13 to show that calibrating resets the speed too.
  timing.swpm = 40;
  timing.calibrateFrom(21.5);
  EXPECT_EQ(timing.speed, 3125);
  EXPECT_EQ(timing.Timing_Adjust, 3125);
  EXPECT_EQ(timing.swpm, 13);
  EXPECT_EQ(timing.TimeTick, 240);  // 240.38

  const double measured = vc::timeCountingLoop();
  EXPECT_GT(measured, 0.1);  // over a millisecond: the loop was not optimised away
  // The row depends on the machine here, but even the smallest, 935 / 13, gives a tick of 72.
  vc::calibrate(timing);
  EXPECT_EQ(timing.swpm, 13);
  EXPECT_EQ(timing.Timing_Adjust, timing.speed);
  EXPECT_NE(timing.TimeTick, 0);
}

}  // namespace
