#pragma once
// The line format shared by every data file: values in double quotes (numbers may stand
// without), separated by single commas, each line ended by CR LF, nothing escaped.

#include <string>
#include <string_view>
#include <vector>

namespace vc {

struct LineValues {
  std::vector<std::string> values;
  bool wellFormed = true;  // false when a quoted value has no closing quote
};

// Reads the values of one line (without its line end):
// - spaces before a value are skipped;
// - a value opened by a double quote runs to the next double quote, spaces kept, and whatever
//   follows it up to the next comma is skipped;
// - any other value runs to the next comma, without surrounding spaces.
// An empty line holds no values.
LineValues splitValues(std::string_view line);

// The same reading without copying: the views point into `line`. Returns false when a quoted
// value has no closing quote.
bool splitValueViews(std::string_view line, std::vector<std::string_view>& values);

// The text between double quotes.
std::string inQuotes(std::string_view text);

// The values, each between double quotes, separated by commas, ended by CR LF.
std::string quotedLine(const std::vector<std::string>& values);

std::string trimmed(std::string_view text);
// The same without copying: a view into `text`. Written here, as it runs for every field of
// every record a reader looks at.
inline std::string_view trimmedView(std::string_view text) {
  std::size_t first = 0, end = text.size();
  while (first < end && text[first] == ' ') ++first;
  // Blanks alone: an empty view that still points into the text, as every value does.
  while (end > first && text[end - 1] == ' ') --end;
  return text.substr(first, end - first);
}

}  // namespace vc
