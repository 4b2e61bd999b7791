#include "records/line_search.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace vc {
namespace {

// Sixteen bytes compared at once, four blocks to a step. The filter keeps the positions where
// both the first and the last byte of the needle stand at the right distance; only a step with
// such a position is looked at byte by byte. Written with the compiler's vector extensions, so
// it needs no processor-specific header.
using Block = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kBlock = sizeof(Block);
constexpr std::size_t kStep = 4 * kBlock;
using Mask = decltype(std::declval<Block>() == std::declval<Block>());  // all bits set where two blocks agree

Block loadBlock(const char* at) {
  Block block;
  std::memcpy(&block, at, kBlock);
  return block;
}

Block filled(char c) {
  Block block;
  for (std::size_t i = 0; i < kBlock; ++i) block[i] = static_cast<unsigned char>(c);
  return block;
}

bool anySet(Mask mask) {
  std::uint64_t halves[2];
  std::memcpy(halves, &mask, kBlock);
  return (halves[0] | halves[1]) != 0;
}

// Whether the needle stands at `at`, its first byte known to agree.
bool standsAt(const char* at, std::string_view needle) { return std::memcmp(at, needle.data(), needle.size()) == 0; }

}  // namespace

std::size_t findBytes(std::string_view bytes, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= bytes.size() ? from : std::string_view::npos;
  if (from >= bytes.size() || bytes.size() - from < needle.size()) return std::string_view::npos;
  const char* data = bytes.data();
  const std::size_t starts = bytes.size() - needle.size() + 1;  // positions a match can start at
  const std::size_t tail = needle.size() - 1;
  const Block first = filled(needle.front());
  const Block last = filled(needle.back());
  auto candidates = [&](std::size_t at) {
    return (loadBlock(data + at) == first) & (loadBlock(data + at + tail) == last);
  };
  std::size_t at = from;
  for (; at + kStep <= starts; at += kStep) {
    if (!anySet(candidates(at) | candidates(at + kBlock) | candidates(at + 2 * kBlock) | candidates(at + 3 * kBlock)))
      continue;
    for (std::size_t i = at; i < at + kStep; ++i)
      if (data[i] == needle.front() && standsAt(data + i, needle)) return i;
  }
  for (; at < starts; ++at)
    if (data[at] == needle.front() && standsAt(data + at, needle)) return at;
  return std::string_view::npos;
}

std::string_view lineAround(std::string_view bytes, std::size_t offset) {
  std::size_t start = 0;
  if (offset > 0) {
    std::size_t previousEnd = bytes.rfind('\n', offset - 1);
    if (previousEnd != std::string_view::npos) start = previousEnd + 1;
  }
  std::size_t end = bytes.find('\n', offset);
  if (end == std::string_view::npos) end = bytes.size();
  if (end > start && bytes[end - 1] == '\r') --end;
  return bytes.substr(start, end - start);
}

int lineNumberAt(std::string_view bytes, std::size_t offset) {
  int number = 1;
  for (std::size_t at = bytes.find('\n'); at < offset && at != std::string_view::npos; at = bytes.find('\n', at + 1))
    ++number;
  return number;
}

std::vector<std::string_view> lastLines(std::string_view bytes, std::size_t count) {
  std::vector<std::string_view> lines;
  if (bytes.empty()) return lines;
  // A line end at the very end closes the last line rather than opening an empty one.
  std::size_t end = bytes.back() == '\n' ? bytes.size() - 1 : bytes.size();
  while (lines.size() < count) {
    std::string_view line = lineAround(bytes, end);
    lines.push_back(line);
    std::size_t start = static_cast<std::size_t>(line.data() - bytes.data());
    if (start == 0) break;
    end = start - 1;  // the line end of the line before
  }
  return {lines.rbegin(), lines.rend()};
}

}  // namespace vc
