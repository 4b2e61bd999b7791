#pragma once
// The keying as tests measure it: what the keyer planned, from the due times, against what
// a text should key.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morse/element_table.h"
#include "support/keying_decode.h"
#include "support/recording_key_line.h"

namespace vc::test {

// How long the keyer planned the segment after `edge` to last, to `next` (its next edge or
// the end): a late edge lengthens the segment it begins by the delay it moved the keying;
// that is left out, so a busy machine doesn't disturb it.
inline SteadyClock::duration plannedAfter(const RecordingKeyLine::Edge& edge, SteadyClock::time_point next) {
  return next - edge.moved - edge.due;
}

// The keying the keyer planned, as lengths in units taken from the due times: key down,
// key up, key down, ..., the last key up running to `end`.
inline std::vector<double> segmentsInUnits(const Edges& edges, SteadyClock::time_point end,
                                             std::chrono::nanoseconds unit) {
  std::vector<double> segments;
  for (std::size_t i = 1; i < edges.size(); ++i)
    segments.push_back(inUnits(plannedAfter(edges[i - 1], edges[i].due), unit));
  if (!edges.empty()) segments.push_back(inUnits(plannedAfter(edges.back(), end), unit));
  return segments;
}

// What a text should key, in the same form, for a text that begins with a keyed element.
inline std::vector<double> idealSegments(const std::string& text) {
  std::string units;
  for (char character : text) units += vc::elementString(character);
  std::vector<double> segments;
  char previous = '0';
  for (char unit : units) {
    const char level = unit == '1' ? '1' : '0';
    if (level != previous || segments.empty()) segments.push_back(0);
    segments.back() += 1;
    previous = level;
  }
  return segments;
}

// Compares the keying the keyer planned with what the text should key, element for element:
// every key down and every gap inside a character has exactly its length. A character ends in
// a gap that may come out longer, never shorter: a character handed over late (the sending
// thread woke late on a busy machine) starts when it arrives, and nothing after it is
// squeezed to catch up.
inline void expectSegments(const std::vector<double>& actual, const std::vector<double>& ideal) {
  ASSERT_EQ(actual.size(), ideal.size()) << ::testing::PrintToString(actual);
  for (std::size_t i = 0; i < ideal.size(); ++i) {
    const bool characterEnd = i % 2 == 1 && ideal[i] >= 3;
    if (characterEnd)
      EXPECT_GE(actual[i], ideal[i] - 0.01) << "segment " << i << " of " << ::testing::PrintToString(actual);
    else
      EXPECT_NEAR(actual[i], ideal[i], 0.01) << "segment " << i << " of " << ::testing::PrintToString(actual);
  }
}

// The line never changed before its time.
inline void expectNeverEarly(const Edges& edges) {
  for (const auto& edge : edges) EXPECT_GE(edge.made, edge.due);
}

// The characters the keyer planned, read from the due times. A character handed over late
// only lengthens the gap before it, so a gap of any length ends a character and no space is
// read: a busy machine can't make one up. expectSegments() proves the word gaps.
inline std::string decodeKeying(const Edges& edges, std::chrono::nanoseconds unit) {
  std::vector<double> segments;
  for (std::size_t i = 1; i < edges.size(); ++i)
    segments.push_back(inUnits(plannedAfter(edges[i - 1], edges[i].due), unit));
  std::string text = decodeSegments(segments);
  std::erase(text, ' ');
  return text;
}

}  // namespace vc::test
