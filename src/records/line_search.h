#pragma once
// Finding lines in a data file's bytes quickly. The callsign checks read whole files on every
// Tab, so they look for the callsign's bytes first and parse only the lines that hold them:
// a line that does not hold the callsign can't be a record of that station.

#include <cstddef>
#include <string_view>
#include <vector>

namespace vc {

// Where `needle` first stands in `bytes` at or after `from`; npos when nowhere. An empty
// needle stands at `from`.
std::size_t findBytes(std::string_view bytes, std::string_view needle, std::size_t from = 0);

// The line of `bytes` that holds the byte at `offset`, without its line end (lines as
// forEachLine reads them).
std::string_view lineAround(std::string_view bytes, std::size_t offset);

// The number, counted from 1, of the line of `bytes` that holds the byte at `offset`.
int lineNumberAt(std::string_view bytes, std::size_t offset);

// Calls visit(line) for every line of `bytes` that holds `needle`, in file order, each line
// once, without its line end; visit returns false to stop. An empty needle visits every line.
// A needle holding a line break stands in no line.
template <class Visit>
void forEachLineHolding(std::string_view bytes, std::string_view needle, Visit&& visit) {
  if (needle.find_first_of("\r\n") != std::string_view::npos) return;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t hit = findBytes(bytes, needle, from);
    if (hit == std::string_view::npos) return;
    std::string_view line = lineAround(bytes, hit);
    if (!visit(line)) return;
    std::size_t end = bytes.find('\n', static_cast<std::size_t>(line.data() - bytes.data()) + line.size());
    if (end == std::string_view::npos) return;
    from = end + 1;
  }
}

// The last `count` lines of `bytes` in file order (all of them when there are fewer), each
// without its line end.
std::vector<std::string_view> lastLines(std::string_view bytes, std::size_t count);

}  // namespace vc
