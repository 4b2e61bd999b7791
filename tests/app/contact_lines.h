#pragma once
// Log lines for tests, written out byte for byte as the log holds them.

#include <string>

namespace vc::test {

// One contact with fixed reports (59), chapter 012 unless given, name SAM, 09/18/2021 at 14:35.
// The band and mode are written exactly as given, so a test can write keys with or without
// padding.
inline std::string contactLine(const std::string& callsign, const std::string& band, const std::string& mode,
                               const std::string& comment = "", const std::string& chapter = "012") {
  std::string call = callsign;
  call.resize(8, ' ');
  return "\"" + call + "\",\"59  \",\"59  \",\"" + chapter + "\",\"SAM    \",\"" + band + "\",\"" + mode +
         "\",\"09/18/2021\",\"14:35 \",\"" + comment + "\"\r\n";
}

}  // namespace vc::test
