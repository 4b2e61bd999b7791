#pragma once

#include <chrono>
#include <cstdint>

namespace vc {

// The sending speed and the length of one Morse unit.
//
// `speed` is picked once at start-up from how long a fixed counting loop takes; it becomes
// `Timing_Adjust`, and `TimeTick` = `Timing_Adjust` / words per minute. A unit lasts
// 1.2 x `TimeTick` / `Timing_Adjust` seconds on the steady clock, which is the textbook
// 1.2 / wpm seconds up to the rounding of `TimeTick` (4500 at 13 wpm: 346, 92.27 ms).
struct MorseTiming {
  // The highest speed "+ 25%" reaches; beyond it a unit is shorter than any keyed
  // transmitter follows, and the 16-bit speed could otherwise grow until it wrapped.
  static constexpr std::int16_t kMaxWordsPerMinute = 99;

  std::int16_t speed = 0;
  std::int32_t Timing_Adjust = 0;
  std::int16_t swpm = 13;
  std::int16_t TimeTick = 0;

  void Set_Timing_Adjust(std::int16_t value);
  // `TimeTick` = `Timing_Adjust` / wpm, a half rounded to the even neighbour. wpm >= 1.
  void set_speed(std::int32_t wpm);

  // The "CWspeed" menu: a fixed speed, "+ 25%" and "-  25%".
  void chooseSpeed(std::int16_t wpm);
  void increaseSpeed();
  void decreaseSpeed();

  // Start-up calibration from a measured loop time, in hundredths of a second.
  void calibrateFrom(double elapsedHundredths);

  std::chrono::nanoseconds unitLength() const;
};

// Rounds to the nearest integer, a half going to the even neighbour.
double roundHalfEven(double value);

// The calibration table: `speed` for the elapsed time of the counting loop.
std::int16_t speedForElapsedHundredths(double elapsedHundredths);

// Times 5,500,000 steps of a counting loop; returns hundredths of a second.
double timeCountingLoop();

// The first step of start-up: time the loop and set every timing value from it, ready for
// 13 words per minute.
void calibrate(MorseTiming& timing);

}  // namespace vc
