#pragma once
// How the radio's frequency and mode map to the entries of the band and mode boxes.

#include <optional>
#include <string_view>

namespace vc {

// The band box index (0 "160" to 7 "2") of the amateur band holding the frequency;
// std::nullopt outside them.
std::optional<int> bandIndexForFrequency(double frequencyHz);

// The mode box index (0 "PHN", 1 "CW", 2 "DIG") for a mode named as Hamlib names it;
// std::nullopt for a mode the boxes have no entry for.
std::optional<int> modeIndexForRadioMode(std::string_view mode);

}  // namespace vc
