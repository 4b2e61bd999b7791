/*
 * Keeps the contact tallies in named fields and reaches them by row and column through a table of
 * member pointers. CountContact turns two keys into a cell and raises that cell, its band total
 * and its mode total. The grand total is not touched there: recomputeTotal derives it from the
 * mode totals and has to run after counting. Counters stop at 32767 and report an overflow instead
 * of wrapping.
 */
#include "records/counters.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace vc {
namespace {

// The first eight keys stand in the order of the rows of kGrid; "2  " is a ninth key without a row
// of its own.
constexpr std::array<std::uint32_t, 9> kBandKeys = {keyNumber("160"), keyNumber("80 "), keyNumber("40 "),
                                                    keyNumber("20 "), keyNumber("15 "), keyNumber("10 "),
                                                    keyNumber("6  "), keyNumber("UV "), keyNumber("2  ")};
constexpr std::array<std::uint32_t, 3> kModeKeys = {keyNumber("CW "), keyNumber("PHN"), keyNumber("DIG")};
constexpr int kUvRow = 7;

// Rows of counters in declaration order; column 3 is the band total.
constexpr std::array<std::array<std::int16_t Counters::*, kModeColumns>, kBandRows> kGrid = {{
    {&Counters::c160, &Counters::p160, &Counters::d160, &Counters::t160},
    {&Counters::c80, &Counters::p80, &Counters::d80, &Counters::t80},
    {&Counters::c40, &Counters::p40, &Counters::d40, &Counters::t40},
    {&Counters::c20, &Counters::p20, &Counters::d20, &Counters::t20},
    {&Counters::c15, &Counters::p15, &Counters::d15, &Counters::t15},
    {&Counters::c10, &Counters::p10, &Counters::d10, &Counters::t10},
    {&Counters::c6, &Counters::p6, &Counters::d6, &Counters::t6},
    {&Counters::cuv, &Counters::puv, &Counters::duv, &Counters::tuv},
    {&Counters::ctot, &Counters::ptot, &Counters::dtot, &Counters::ttot},
}};

Failure addOne(std::int16_t& counter) {
  if (counter == std::numeric_limits<std::int16_t>::max()) {
    return FileError{error_number::overflow, "Overflow"};
  }
  ++counter;
  return std::nullopt;
}

}  // namespace

std::int16_t& gridCell(Counters& counters, int bandRow, int modeColumn) { return counters.*kGrid[bandRow][modeColumn]; }

std::int16_t gridCell(const Counters& counters, int bandRow, int modeColumn) {
  return counters.*kGrid[bandRow][modeColumn];
}

void ZeroCounters(Counters& counters) { counters = Counters{}; }

std::vector<FileError> CountContact(Counters& counters, std::string_view bandKey, std::string_view modeKey) {
  // keyPosition counts from 1, so an unknown key ends as -1 here. "UV " is at position 8 and gives
  // row 7; "2  " is at position 9, gives 8 and is pulled back to 7, because row 8 holds the mode
  // totals.
  const int row = std::min(keyPosition(kBandKeys, keyNumber(bandKey)) - 1, kUvRow);
  const int column = keyPosition(kModeKeys, keyNumber(modeKey)) - 1;
  std::vector<FileError> failures;
  // A record with an unknown band or mode adds to no counter, and the empty list looks the same as
  // a successful count.
  if (row < 0 || column < 0) return failures;
  for (std::int16_t* counter : {&gridCell(counters, row, column), &gridCell(counters, row, kModeColumns - 1),
                                &gridCell(counters, kBandRows - 1, column)}) {
    if (Failure failure = addOne(*counter)) failures.push_back(*failure);
  }
  return failures;
}

Failure recomputeTotal(Counters& counters) {
  // Added as int: three mode totals of 32767 make 98301, which an int16_t could not hold.
  const int sum = counters.ctot + counters.dtot + counters.ptot;
  if (sum > std::numeric_limits<std::int16_t>::max()) {
    counters.ttot = std::numeric_limits<std::int16_t>::max();
    return FileError{error_number::overflow, "Overflow"};
  }
  counters.ttot = static_cast<std::int16_t>(sum);
  return std::nullopt;
}

std::int64_t clockModeScore(const Counters& c) {
  // One operand of each sum is widened first, so both the additions and the product run in 64
  // bits.
  return (std::int64_t{c.ctot} + c.ptot + c.dtot) * (std::int64_t{c.chptot} + c.ochptot + c.dchptot);
}

std::int64_t manualModeScore(const Counters& c) {
  // chptot goes with the phone contacts and ochptot with the CW ones.
  return std::int64_t{c.ptot} * c.chptot + std::int64_t{c.ctot} * c.ochptot + std::int64_t{c.dtot} * c.dchptot;
}

std::string signedNumberText(std::int64_t value) {
  // The magnitude in unsigned arithmetic, which holds that of the most negative value too.
  const auto bits = static_cast<std::uint64_t>(value);
  // For -5, bits is 2^64 - 5, and 0 - bits wraps round to 5.
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? 0 - bits : bits);
}

}  // namespace vc
