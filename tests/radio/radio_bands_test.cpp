#include <gtest/gtest.h>

#include <optional>

#include "radio/radio_bands.h"

namespace vc::test {
namespace {

TEST(RadioBandsTest, FrequenciesMapToTheirBandAndEdgesAreInside) {
  const std::pair<double, std::optional<int>> cases[] = {
      {1'800'000, 0},   {1'840'000, 0},   {2'000'000, 0},   {1'799'999, std::nullopt},
      {3'500'000, 1},   {3'799'000, 1},   {4'000'000, 1},   {4'000'001, std::nullopt},
      {7'000'000, 2},   {7'074'000, 2},   {7'300'000, 2},   {10'136'000, std::nullopt},
      {14'000'000, 3},  {14'025'000, 3},  {14'350'000, 3},  {14'350'001, std::nullopt},
      {18'100'000, std::nullopt},         {21'000'000, 4},  {21'450'000, 4},
      {24'915'000, std::nullopt},         {28'000'000, 5},  {29'700'000, 5},
      {50'313'000, 6},  {54'000'000, 6},  {70'200'000, std::nullopt},
      {144'000'000, 7}, {145'000'000, 7}, {148'000'000, 7}, {432'100'000, std::nullopt},
      {0, std::nullopt},
  };
  for (auto [frequency, band] : cases) EXPECT_EQ(bandIndexForFrequency(frequency), band) << frequency;
}

TEST(RadioBandsTest, RadioModesMapToPhoneCwOrDigital) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"USB", 0},    {"LSB", 0},    {"AM", 0},     {"FM", 0},     {"CW", 1},          {"CWR", 1},
      {"RTTY", 2},   {"RTTYR", 2},  {"PKTUSB", 2}, {"PKTLSB", 2}, {"PKTFM", 2},       {"WFM", std::nullopt},
      {"", std::nullopt}, {"usb", std::nullopt}, {"CW ", std::nullopt}, {"NONE", std::nullopt},
  };
  for (auto [mode, index] : cases) EXPECT_EQ(modeIndexForRadioMode(mode), index) << mode;
}

}  // namespace
}  // namespace vc::test
