#pragma once
// The operator's choice of radio, kept in "radio.ini" in the data folder between runs:
// one "name=value" line each for model, port, speed and off, and "cw=yes" when Morse goes out
// through the radio's own keyer.

#include "radio/radio.h"
#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline constexpr const char* kRadioSettingsFile = "radio.ini";

// The kept settings; no radio (off) when the file is missing, or with the failure when it can't
// be read. Lines it doesn't know and numbers it can't read leave those settings at their
// defaults.
Result<RadioSettings> readRadioSettings(const DataFolder& folder);

Failure writeRadioSettings(const DataFolder& folder, const RadioSettings& settings);

}  // namespace vc
