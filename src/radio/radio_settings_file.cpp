/*
 * Reads and writes the radio settings as "name=value" lines. Reading starts from the defaults and
 * overwrites just what a line gives, so a short or damaged file still yields usable settings;
 * writing replaces the whole file.
 */
#include "radio/radio_settings_file.h"

#include <charconv>
#include <string>
#include <string_view>

#include "records/text_file.h"

namespace vc {
namespace {

// Takes a number only when the whole text is one, not negative and within int: "4800" is stored,
// while "48x", "-1" and "" leave the old value.
void readNumber(std::string_view text, int& into) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && value >= 0) into = value;
}

}  // namespace

Result<RadioSettings> readRadioSettings(const DataFolder& folder) {
  Result<RadioSettings> result;
  RadioSettings& settings = result.value;
  Result<std::string> bytes = readWholeFile(folder, kRadioSettingsFile, size_limit::settingsFile);
  if (!bytes.ok()) {
    // A missing file is no error: the defaults go back, with the radio off.
    if (bytes.error->number != error_number::fileNotFound) result.error = bytes.error;
    return result;
  }
  forEachLine(bytes.value, [&settings](std::string_view line, int) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return true;
    // Split at the first '=', so a port may itself hold one.
    const std::string_view name = line.substr(0, equals), value = line.substr(equals + 1);
    if (name == "model") readNumber(value, settings.model);
    if (name == "port") settings.port = std::string(value);
    if (name == "speed") readNumber(value, settings.speed);
    // Just an exact "no" turns the radio on; any other value keeps it off.
    if (name == "off") settings.off = value != "no";
    if (name == "cw") settings.cw = value == "yes";
    return true;
  });
  return result;
}

Failure writeRadioSettings(const DataFolder& folder, const RadioSettings& settings) {
  std::string bytes;
  for (const std::string& line :
       {"model=" + std::to_string(settings.model), "port=" + settings.port, "speed=" + std::to_string(settings.speed),
        std::string("off=") + (settings.off ? "yes" : "no")}) {
    bytes += line;
    bytes += kLineEnd;
  }
  // Written only when chosen, so a file without CW through the radio stays as it always was.
  if (settings.cw) {
    bytes += "cw=yes";
    bytes += kLineEnd;
  }
  return replaceFile(folder, kRadioSettingsFile, bytes);
}

}  // namespace vc
