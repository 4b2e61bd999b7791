#pragma once
// The tallies: contacts by band and mode and chapters worked per mode, rebuilt from the log.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "records/file_error.h"

namespace vc {

struct Counters {
  std::int16_t c160 = 0, p160 = 0, d160 = 0, t160 = 0;
  std::int16_t c80 = 0, p80 = 0, d80 = 0, t80 = 0;
  std::int16_t c40 = 0, p40 = 0, d40 = 0, t40 = 0;
  std::int16_t c20 = 0, p20 = 0, d20 = 0, t20 = 0;
  std::int16_t c15 = 0, p15 = 0, d15 = 0, t15 = 0;
  std::int16_t c10 = 0, p10 = 0, d10 = 0, t10 = 0;
  std::int16_t c6 = 0, p6 = 0, d6 = 0, t6 = 0;
  std::int16_t cuv = 0, puv = 0, duv = 0, tuv = 0;
  std::int16_t ctot = 0, ptot = 0, dtot = 0, ttot = 0;
  std::int16_t chptot = 0, ochptot = 0, dchptot = 0;
};

// Grid rows and columns in screen order: bands 160 to U/V then the totals row; modes CW, PHN,
// DIG then the totals column.
inline constexpr int kBandRows = 9;   // 8 bands + TOT
inline constexpr int kModeColumns = 4;  // CW, PHN, DIG, TOT

// The counter of one grid cell; row kBandRows-1 is the mode totals, column kModeColumns-1 the
// band totals.
std::int16_t& gridCell(Counters& counters, int bandRow, int modeColumn);
std::int16_t gridCell(const Counters& counters, int bandRow, int modeColumn);

void ZeroCounters(Counters& counters);

// A record's three-character band or mode key as one number, so that keys compare without a
// library call; a key of any other length gives kNoKey, which no key equals.
inline constexpr std::uint32_t kNoKey = 0xFFFFFFFF;
inline constexpr std::uint32_t keyNumber(std::string_view key) {
  if (key.size() != 3) return kNoKey;
  return static_cast<std::uint32_t>(static_cast<unsigned char>(key[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(key[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(key[2])) << 16;
}

// Where `key` stands in `keys`, counted from 1; 0 when it is not there. Found by adding rather
// than branching: a log mixes bands and modes freely, and a wrongly guessed branch per record
// would cost more than the comparisons.
template <std::size_t N>
int keyPosition(const std::array<std::uint32_t, N>& keys, std::uint32_t key) {
  int position = 0;
  for (std::size_t i = 0; i < N; ++i) position += static_cast<int>(keys[i] == key) * static_cast<int>(i + 1);
  return position;
}

// Adds one record by its band and mode keys (compared exactly, padding included). A 2 m
// contact (band key "2  ") counts in the U/V row. Each of the three additions stands alone:
// one that would pass 32767 keeps 32767 and is returned as a failure, the others still happen.
std::vector<FileError> CountContact(Counters& counters, std::string_view bandKey, std::string_view modeKey);

// ttot = ctot + dtot + ptot, held at 32767 when the sum is larger (returned as a failure).
Failure recomputeTotal(Counters& counters);

// The score while the clock fills date and time: all contacts times all chapters.
std::int64_t clockModeScore(const Counters& counters);
// The score while date and time are typed: the sum of the per-mode products.
std::int64_t manualModeScore(const Counters& counters);

// A counter as the grid shows it: a blank (or "-") then the digits.
std::string signedNumberText(std::int64_t value);

}  // namespace vc
