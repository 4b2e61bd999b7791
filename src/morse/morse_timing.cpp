/*
 * Turns the measured duration of a counting loop into the tick values that give the length of a
 * Morse unit. Until calibrateFrom has run, Timing_Adjust and TimeTick are 0 and unitLength returns
 * zero. Later speed changes here go through chooseSpeed, which keeps swpm and TimeTick in step.
 */
#include "morse/morse_timing.h"

#include <algorithm>
#include <cmath>

namespace vc {
namespace {

constexpr std::int16_t kStartWordsPerMinute = 13;
constexpr std::int32_t kCalibrationSteps = 5'500'000;

}  // namespace

double roundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

void MorseTiming::Set_Timing_Adjust(std::int16_t value) { Timing_Adjust = value; }

void MorseTiming::set_speed(std::int32_t wpm) {
  // The quotient is a whole number, so small values round coarsely: 935 at 99 wpm is 9.44 and
  // becomes 9.
  TimeTick = static_cast<std::int16_t>(
      roundHalfEven(static_cast<double>(Timing_Adjust) / static_cast<double>(wpm)));
}

void MorseTiming::chooseSpeed(std::int16_t wpm) {
  swpm = wpm;
  set_speed(swpm);
}

void MorseTiming::increaseSpeed() {
  // The cap is applied before narrowing to 16 bits: 90 gives 112.5, rounded to 112, then held at
  // 99.
  const double faster = std::min(roundHalfEven(swpm * 1.25), double{kMaxWordsPerMinute});
  chooseSpeed(static_cast<std::int16_t>(faster));
}

void MorseTiming::decreaseSpeed() {
  // From 2 the rounding gives 2 again, so the speed never reaches 0.
  chooseSpeed(static_cast<std::int16_t>(roundHalfEven(swpm * 0.75)));
}

void MorseTiming::calibrateFrom(double elapsedHundredths) {
  speed = speedForElapsedHundredths(elapsedHundredths);
  swpm = kStartWordsPerMinute;
  // Must precede set_speed, which divides Timing_Adjust.
  Set_Timing_Adjust(speed);
  set_speed(kStartWordsPerMinute);
}

std::chrono::nanoseconds MorseTiming::unitLength() const {
  // Also keeps the division below from dividing by zero.
  if (TimeTick <= 0 || Timing_Adjust <= 0) return std::chrono::nanoseconds{0};
  const double seconds = 1.2 * TimeTick / Timing_Adjust;
  return std::chrono::nanoseconds{std::llround(seconds * 1e9)};
}

// The first two bounds are inclusive, the rest exclusive: 17 gives 4050, but 20 falls through to
// 3125.
std::int16_t speedForElapsedHundredths(double p) {
  if (p <= 14) return 4500;
  if (p <= 17) return 4050;
  if (p < 20) return 3575;
  if (p < 24) return 3125;
  if (p < 28) return 2650;
  if (p < 31) return 2200;
  if (p < 35) return 1950;
  if (p < 38) return 1700;
  if (p < 42) return 1450;
  if (p < 46) return 1200;
  return 935;
}

double timeCountingLoop() {
  using Clock = std::chrono::steady_clock;
  // A volatile counter keeps every step a real load and store the compiler can't remove.
  volatile std::int32_t step = 0;
  const Clock::time_point start = Clock::now();
  while (step < kCalibrationSteps) step = step + 1;
  const Clock::time_point end = Clock::now();
  return std::chrono::duration<double>(end - start).count() * 100.0;
}

void calibrate(MorseTiming& timing) { timing.calibrateFrom(timeCountingLoop()); }

}  // namespace vc
