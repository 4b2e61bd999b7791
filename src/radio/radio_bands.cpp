#include "radio/radio_bands.h"

#include <array>
#include <utility>

namespace vc {
namespace {

struct BandEdges {
  double lowHz, highHz;
};

// The widest edges any region allots the band, in box order, so a radio anywhere in the world
// is seen on its band.
constexpr std::array<BandEdges, 8> kBands{{
    {1'800'000, 2'000'000},      // 160
    {3'500'000, 4'000'000},      // 80
    {7'000'000, 7'300'000},      // 40
    {14'000'000, 14'350'000},    // 20
    {21'000'000, 21'450'000},    // 15
    {28'000'000, 29'700'000},    // 10
    {50'000'000, 54'000'000},    // 6
    {144'000'000, 148'000'000},  // 2
}};

constexpr int kPhone = 0, kCw = 1, kDigital = 2;

constexpr std::array<std::pair<std::string_view, int>, 11> kModes{{
    {"USB", kPhone},
    {"LSB", kPhone},
    {"AM", kPhone},
    {"FM", kPhone},
    {"CW", kCw},
    {"CWR", kCw},
    {"RTTY", kDigital},
    {"RTTYR", kDigital},
    {"PKTUSB", kDigital},
    {"PKTLSB", kDigital},
    {"PKTFM", kDigital},
}};

}  // namespace

std::optional<int> bandIndexForFrequency(double frequencyHz) {
  for (std::size_t i = 0; i < kBands.size(); ++i)
    if (frequencyHz >= kBands[i].lowHz && frequencyHz <= kBands[i].highHz) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> modeIndexForRadioMode(std::string_view mode) {
  for (auto [name, index] : kModes)
    if (name == mode) return index;
  return std::nullopt;
}

}  // namespace vc
