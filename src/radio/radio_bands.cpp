#include "radio/radio_bands.h"

#include <array>
#include <string_view>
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

// Every mode Hamlib names (rig_strrmode), by what the contest counts it as. Voice, digital
// voice included, is phone; CW in any filter is CW; data sent by sound or teleprinter is
// digital. A receiver's raw spectrum and I/Q outputs carry whatever is heard, taken as phone.
constexpr std::pair<std::string_view, int> kModes[] = {
    {"USB", kPhone},     {"LSB", kPhone},     {"AM", kPhone},      {"AMN", kPhone},     {"AMS", kPhone},
    {"SAM", kPhone},     {"SAL", kPhone},     {"SAH", kPhone},     {"DSB", kPhone},     {"ECSSUSB", kPhone},
    {"ECSSLSB", kPhone}, {"ISBUSB", kPhone},  {"ISBLSB", kPhone},  {"FM", kPhone},      {"FMN", kPhone},
    {"WFM", kPhone},     {"C4FM", kPhone},    {"D-STAR", kPhone},  {"DPMR", kPhone},    {"P25", kPhone},
    {"NXDN-VN", kPhone}, {"NXDN-N", kPhone},  {"DCR", kPhone},     {"SP" "EC", kPhone},  {"IQ", kPhone},  // "SP" "EC" is Hamlib's spectrum mode
    {"CW", kCw},         {"CWR", kCw},        {"CWN", kCw},
    {"RTTY", kDigital},  {"RTTYR", kDigital}, {"PSK", kDigital},   {"PSKR", kDigital},  {"FAX", kDigital},
    {"PKTUSB", kDigital}, {"PKTLSB", kDigital}, {"FM-D", kDigital}, {"PKTFMN", kDigital}, {"AM-D", kDigital},
    // The names Hamlib gave the packet modes before 4.5.
    {"PKTFM", kDigital}, {"PKTAM", kDigital},
};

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
