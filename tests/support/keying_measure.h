#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morse/element_table.h"
#include "support/recording_key_line.h"

namespace vc::test {

using SteadyClock = std::chrono::steady_clock;
using Edges = std::vector<vc::test::RecordingKeyLine::Edge>;

inline double inUnits(SteadyClock::duration length, std::chrono::nanoseconds unit) {
  return std::chrono::duration<double>(length) / std::chrono::duration<double>(unit);
}

// The keying the keyer planned, as lengths in units taken from the due times: key down,
// key up, key down, ..., the last key up running to `end`. A late edge lengthens what it ends
// by the delay it moved the keying; that is left out, so a busy machine doesn't disturb it.
inline std::vector<double> segmentsInUnits(const Edges& edges, SteadyClock::time_point end,
                                             std::chrono::nanoseconds unit) {
  std::vector<double> segments;
  for (std::size_t i = 1; i < edges.size(); ++i) {
    segments.push_back(inUnits(edges[i].due - edges[i].moved - edges[i - 1].due, unit));
  }
  if (!edges.empty()) segments.push_back(inUnits(end - edges.back().due, unit));
  return segments;
}

// The keying as it reached the line, from the times the changes were made: every segment
// but the last key up, which no change ends.
inline std::vector<double> madeSegmentsInUnits(const Edges& edges, std::chrono::nanoseconds unit) {
  std::vector<double> segments;
  for (std::size_t i = 1; i < edges.size(); ++i)
    segments.push_back(inUnits(edges[i].made - edges[i - 1].made, unit));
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

inline void expectSegments(const std::vector<double>& actual, const std::vector<double>& ideal) {
  ASSERT_EQ(actual.size(), ideal.size()) << ::testing::PrintToString(actual);
  for (std::size_t i = 0; i < ideal.size(); ++i) {
    EXPECT_NEAR(actual[i], ideal[i], 0.01) << "segment " << i << " of "
                                          << ::testing::PrintToString(actual);
  }
}

// The line really changed at the due times: never before, and mostly within a unit after
// (a loaded machine may add a few milliseconds now and then; the keying benchmark measures
// the precision).
inline void expectMadeOnTime(const Edges& edges, std::chrono::nanoseconds unit) {
  if (edges.empty()) return;
  std::vector<SteadyClock::duration> lateness;
  for (const auto& edge : edges) {
    EXPECT_GE(edge.made, edge.due);
    lateness.push_back(edge.made - edge.due);
  }
  std::nth_element(lateness.begin(), lateness.begin() + lateness.size() / 2, lateness.end());
  EXPECT_LT(lateness[lateness.size() / 2], unit);
}

// Reads the keyed text back from the planned lengths: one unit on is a dot, three a dash; a gap of
// one unit joins the elements of a character, four end it and twelve end a word. A character
// handed over late only lengthens its gap, so gaps are read as at least so long.
inline std::string decodeKeying(const Edges& edges, std::chrono::nanoseconds unit) {
  static const std::map<std::string, char> characters = [] {
    std::map<std::string, char> byElements;
    for (int byte = 0; byte < 256; ++byte) {
      const std::string_view elements = elementString(static_cast<char>(byte));
      if (elements.size() > 4 && elements.front() == '1')  // the first of a pair wins: '0', '/'
        byElements.emplace(std::string(elements.substr(0, elements.size() - 4)), static_cast<char>(byte));
    }
    return byElements;
  }();
  std::string text, elements;
  auto endCharacter = [&] {
    const auto found = characters.find(elements);
    text += found == characters.end() ? '#' : found->second;
    elements.clear();
  };
  for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
    const auto planned = [&edges](std::size_t end) { return edges[end].due - edges[end].moved - edges[end - 1].due; };
    elements += std::lround(inUnits(planned(i + 1), unit)) >= 2 ? "111" : "1";
    if (i + 2 >= edges.size()) break;
    const double gap = inUnits(planned(i + 2), unit);
    if (gap < 2) {
      elements += '0';
      continue;
    }
    endCharacter();
    if (gap >= 8) text += ' ';
  }
  if (!elements.empty()) endCharacter();
  return text;
}

}  // namespace vc::test
