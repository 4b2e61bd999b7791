/*
 * Turns the category settings text into validated header values. Each line is split at its first
 * equals sign, its name is looked up in a table that pairs a destination field with its allowed
 * values, and its value is stored only if listed there. The first refused line stops the parse
 * with an error that quotes it.
 */
#include "exports/cabrillo_categories.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "records/line_format.h"
#include "records/quoted_value.h"
#include "records/text_file.h"

namespace vc {
namespace {

using Values = std::initializer_list<std::string_view>;

// The values Cabrillo 3.0 allows on each line.
const Values kPowers = {"HIGH", "LOW", "QRP"};
const Values kTransmitters = {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"};
const Values kAssisted = {"ASSISTED", "NON-ASSISTED"};
const Values kBands = {"ALL",  "160M", "80M",  "40M",  "20M",  "15M",  "10M",  "6M",  "4M",          "2M",
                       "222",  "432",  "902",  "1.2G", "2.3G", "3.4G", "5.7G", "10G", "24G",         "47G",
                       "75G",  "122G", "134G", "241G", "LIGHT", "VHF-3-BAND", "VHF-FM-ONLY"};

// Changes only ASCII a to z and leaves other bytes alone, whatever the locale.
std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

FileError refusedLine(int lineNumber, std::string_view line, std::string_view why) {
  return FileError{error_number::typeMismatch, "Line " + std::to_string(lineNumber) + " of " +
                                                   kCabrilloCategoriesFile + ", " + quotedValue(line) + ", " +
                                                   std::string(why)};
}

}  // namespace

Result<CabrilloCategories> parseCabrilloCategories(std::string_view text) {
  Result<CabrilloCategories> result;
  CabrilloCategories& categories = result.value;
  // Each Setting points into result.value, so storing a value fills the result directly. The
  // allowed lists are initializer_list copies that share the arrays of the namespace constants,
  // which outlive the call.
  struct Setting {
    std::string_view name;
    std::string* value;
    Values allowed;
  };
  const std::array<Setting, 4> settings = {{{"power", &categories.power, kPowers},
                                            {"transmitter", &categories.transmitter, kTransmitters},
                                            {"assisted", &categories.assisted, kAssisted},
                                            {"band", &categories.band, kBands}}};
  forEachLine(text, [&](std::string_view line, int lineNumber) {
    const std::string_view content = trimmedView(line);
    if (content.empty() || content.front() == '#' || content.front() == ';') return true;
    const std::size_t equals = content.find('=');
    // A line without an equals sign gets an empty name, which matches no setting and is refused
    // below, so equals is a real position by the time the value is cut out.
    const std::string name = equals == std::string_view::npos ? "" : upperCase(trimmedView(content.substr(0, equals)));
    auto setting = std::find_if(settings.begin(), settings.end(),
                                [&](const Setting& s) { return upperCase(s.name) == name; });
    if (setting == settings.end()) {
      result.error = refusedLine(lineNumber, content, "is not one of power=, transmitter=, assisted=, band=");
      return false;
    }
    // "Power = high" gives the name POWER and the value HIGH. Nothing after the equals sign gives
    // an empty value, which no list holds. A repeated name overwrites the earlier value.
    const std::string value = upperCase(trimmedView(content.substr(equals + 1)));
    if (std::find(setting->allowed.begin(), setting->allowed.end(), value) == setting->allowed.end()) {
      std::string allowed;
      for (std::string_view each : setting->allowed) allowed += (allowed.empty() ? "" : ", ") + std::string(each);
      result.error = refusedLine(lineNumber, content, "holds none of the values " + allowed);
      return false;
    }
    *setting->value = value;
    return true;
  });
  return result;
}

Result<CabrilloCategories> readCabrilloCategories(const DataFolder& folder) {
  Result<std::string> text = readWholeFile(folder, kCabrilloCategoriesFile, size_limit::settingsFile);
  if (!text.ok()) {
    // Only a missing file counts as no settings; other read errors go back to the caller.
    if (text.error->number == error_number::fileNotFound) return {};
    return {{}, text.error};
  }
  return parseCabrilloCategories(text.value);
}

}  // namespace vc
