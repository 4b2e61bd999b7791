#pragma once
// Keying read back as a listener hears it: lengths in units and the text they spell.
// Header-only and free of the test framework, so the keying benchmark can use it as well.

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "morse/element_table.h"
#include "support/recording_key_line.h"

namespace vc::test {

using SteadyClock = std::chrono::steady_clock;
using Edges = std::vector<vc::test::RecordingKeyLine::Edge>;

inline double inUnits(SteadyClock::duration length, std::chrono::nanoseconds unit) {
  return std::chrono::duration<double>(length) / std::chrono::duration<double>(unit);
}

// The keying as it reached the line, from the times the changes were made: every segment
// but the last key up, which no change ends.
inline std::vector<double> madeSegmentsInUnits(const Edges& edges, std::chrono::nanoseconds unit) {
  std::vector<double> segments;
  for (std::size_t i = 1; i < edges.size(); ++i)
    segments.push_back(inUnits(edges[i].made - edges[i - 1].made, unit));
  return segments;
}

// Reads text back from keying given as lengths in units, key down first: one unit on is a
// dot, three a dash; a gap of one unit joins the elements of a character, four end it and
// twelve end a word. A character handed over late only lengthens its gap, so gaps are read as
// at least so long.
inline std::string decodeSegments(const std::vector<double>& segments) {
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
  for (std::size_t i = 0; i < segments.size(); i += 2) {
    elements += std::lround(segments[i]) >= 2 ? "111" : "1";
    if (i + 1 >= segments.size()) break;
    const double gap = segments[i + 1];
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

// The text a listener hears, read from the times the line really changed.
inline std::string decodeHeard(const Edges& edges, std::chrono::nanoseconds unit) {
  return decodeSegments(madeSegmentsInUnits(edges, unit));
}

}  // namespace vc::test
