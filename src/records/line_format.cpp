#include "records/line_format.h"

namespace vc {

namespace {

// Where `c` next stands in `line` at or after `from`, or the line's length. Values are a few
// characters long, so a plain loop beats a library call per value.
std::size_t nextOf(std::string_view line, char c, std::size_t from) {
  while (from < line.size() && line[from] != c) ++from;
  return from;
}

}  // namespace

bool splitValueViews(std::string_view line, std::vector<std::string_view>& values) {
  values.clear();
  bool wellFormed = true;
  if (line.empty()) return wellFormed;
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos < line.size() && line[pos] == '"') {
      std::size_t close = nextOf(line, '"', pos + 1);
      if (close == line.size()) wellFormed = false;
      values.push_back(line.substr(pos + 1, close - pos - 1));
      pos = nextOf(line, ',', close);
    } else {
      std::size_t end = nextOf(line, ',', pos);
      values.push_back(trimmedView(line.substr(pos, end - pos)));
      pos = end;
    }
    if (pos >= line.size()) return wellFormed;
    ++pos;  // the comma
  }
}

LineValues splitValues(std::string_view line) {
  std::vector<std::string_view> views;
  LineValues result;
  result.wellFormed = splitValueViews(line, views);
  result.values.assign(views.begin(), views.end());
  return result;
}

std::string inQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

std::string quotedLine(const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += inQuotes(values[i]);
  }
  out += "\r\n";
  return out;
}

std::string trimmed(std::string_view text) { return std::string(trimmedView(text)); }

}  // namespace vc
