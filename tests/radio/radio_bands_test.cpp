/*
 * Checks the two lookups that turn a radio's tuning into box choices: frequency in hertz to a band
 * index, and Hamlib's mode name to phone, CW or digital. Both return an empty optional when
 * nothing fits. The mode test takes its names from the linked Hamlib itself, so a mode that Hamlib
 * names but the table lacks makes it fail.
 */
#include <gtest/gtest.h>

#include <hamlib/rig.h>

#include <map>
#include <optional>
#include <string>

#include "radio/radio_bands.h"

namespace vc::test {
namespace {

TEST(RadioBandsTest, FrequenciesMapToTheirBandAndEdgesAreInside) {
  // Both ends of a band belong to it, and one hertz beyond does not: 4'000'000 gives 1, 4'000'001
  // gives nullopt. Frequencies between the bands, such as 10'136'000, are not rounded to a
  // neighbour.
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

TEST(RadioBandsTest, EveryModeHamlibNamesIsPhoneCwOrDigital) {
  constexpr int kPhone = 0, kCw = 1, kDigital = 2;
  const std::map<std::string, int> expected = {
      {"AM", kPhone},        {"CW", kCw},           {"USB", kPhone},       {"LSB", kPhone},     {"RTTY", kDigital},
      {"FM", kPhone},        {"WFM", kPhone},       {"CWR", kCw},          {"RTTYR", kDigital}, {"AMS", kPhone},
      {"PKTLSB", kDigital},  {"PKTUSB", kDigital},  {"FM-D", kDigital},    {"ECSSUSB", kPhone}, {"ECSSLSB", kPhone},
      {"FAX", kDigital},     {"SAM", kPhone},       {"SAL", kPhone},       {"SAH", kPhone},     {"DSB", kPhone},
      {"FMN", kPhone},       {"AM-D", kDigital},    {"P25", kPhone},       {"D-STAR", kPhone},  {"DPMR", kPhone},
      {"NXDN-VN", kPhone},   {"NXDN-N", kPhone},    {"DCR", kPhone},       {"AMN", kPhone},     {"PSK", kDigital},
      {"PSKR", kDigital},    {"C4FM", kPhone},      {"PKTFMN", kDigital},  {"SP" "EC", kPhone},  {"IQ", kPhone},  // "SP" "EC" is Hamlib's spectrum mode
      {"CWN", kCw},          {"ISBUSB", kPhone},    {"ISBLSB", kPhone},
  };
  // Hamlib's own list: every mode bit it has a name for.
  int named = 0;
  // Each pass tests a single bit of the mode mask; bits for which Hamlib returns an empty name are
  // skipped.
  for (int bit = 0; bit < 64; ++bit) {
    const std::string name = rig_strrmode(rmode_t{1} << bit);
    if (name.empty()) continue;
    ++named;
    // Must be an ASSERT: it leaves the test before expected.at(name) below could throw for a
    // missing name.
    ASSERT_TRUE(expected.count(name)) << "a mode of Hamlib's without an expected entry: " << name;
    EXPECT_EQ(modeIndexForRadioMode(name), expected.at(name)) << name;
  }
  // Without this the loop would pass even if Hamlib named no mode at all.
  EXPECT_GT(named, 30);

  // The packet modes by their names before Hamlib 4.5; nothing else is known.
  EXPECT_EQ(modeIndexForRadioMode("PKTFM"), kDigital);
  EXPECT_EQ(modeIndexForRadioMode("PKTAM"), kDigital);
  // Matching is exact: lower case or a trailing space is enough to make a name unknown.
  for (const char* unknown : {"", "usb", "CW ", "NONE"}) EXPECT_EQ(modeIndexForRadioMode(unknown), std::nullopt) << unknown;
}

}  // namespace
}  // namespace vc::test
