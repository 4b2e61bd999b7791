#pragma once
// A log line as the program writes it: each fixed field at its width between double quotes and
// followed by a comma, then the comment between double quotes. Nearly every line of a log has
// this layout, and reading one takes one check of its head; the check is compiled into each
// loop that reads a log, as it runs for every line.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "records/qso_record.h"

namespace vc::written_layout {

inline constexpr std::size_t kFixedFields = QsoRecord::kFieldCount - 1;

// The head is everything before the comment's own bytes.
inline constexpr std::size_t kWrittenHead = QsoRecord::kFixedWidthsTotal + 3 * kFixedFields + 1;

// The head looked at through two arrays of its bytes. A head byte XORed with its key is zero
// exactly where the layout has its quote or comma, or where a field holds a stray double quote:
// the key is the quote or comma where one belongs, a double quote elsewhere. `marks` is 0xFF
// where a quote or comma belongs, so the bytes of a good head are zero where marked and only
// there. The fields' bytes lie between the marks.
struct WrittenHead {
  std::array<unsigned char, kWrittenHead> keys{}, marks{};
  std::array<std::size_t, kFixedFields> valueStarts{};
};

inline constexpr WrittenHead kHead = [] {
  WrittenHead head;
  head.keys.fill('"');
  auto mark = [&](std::size_t at, char c) {
    head.keys[at] = static_cast<unsigned char>(c);
    head.marks[at] = 0xFF;
  };
  std::size_t pos = 0;
  for (std::size_t i = 0; i < kFixedFields; ++i) {
    const std::size_t width = QsoRecord::kFixedWidths[i];
    mark(pos, '"');
    head.valueStarts[i] = pos + 1;
    mark(pos + width + 1, '"');
    mark(pos + width + 2, ',');
    pos += width + 3;
  }
  mark(pos, '"');
  return head;
}();

// Sixteen bytes looked at in one step: the compiler's vector type, one SSE2 register on x86.
// Comparing two gives -1 in every byte where they are equal and 0 elsewhere.
using Bytes16 = signed char __attribute__((vector_size(16)));

inline Bytes16 sixteenBytes(const void* at) {
  Bytes16 bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

// Where the sixteen-byte steps over the head start: every sixteenth byte, the last step
// overlapping the one before so that it ends with the head.
inline constexpr std::size_t kHeadSteps = (kWrittenHead + 15) / 16;
inline constexpr std::array<std::size_t, kHeadSteps> kStepStarts = [] {
  static_assert(kWrittenHead >= 16);
  std::array<std::size_t, kHeadSteps> starts{};
  for (std::size_t i = 0; i < kHeadSteps; ++i) starts[i] = std::min(16 * i, kWrittenHead - 16);
  return starts;
}();

// True when the head at `at` has every quote and comma in its place and no other double quote
// or line end. The head's bytes must be there to read; where the line ends need not be known.
// It runs for every line of the log: sixteen bytes a step, not byte after byte.
[[gnu::always_inline]] inline bool headHasWrittenLayout(const char* at) {
  Bytes16 wrong{};
#pragma GCC unroll 8
  for (std::size_t start : kStepStarts) {
    const Bytes16 bytes = sixteenBytes(at + start);
    wrong |= (((bytes ^ sixteenBytes(kHead.keys.data() + start)) == 0) != sixteenBytes(kHead.marks.data() + start)) |
             (bytes == '\n');
  }
  std::uint64_t halves[2];
  std::memcpy(halves, &wrong, sizeof halves);
  return (halves[0] | halves[1]) == 0;
}

// Where a line of the written layout ends, after its closing quote, and where the next line
// starts; `end` is 0 for a line of any other layout. Two numbers, which stay in registers: a
// LineAt made here and copied out would be read back as one piece before its two stores land.
struct WrittenLineEnd {
  std::size_t end = 0, next = 0;
};

// The end of the line of the written layout that starts at `start`, cut as lineAt() would cut
// it. The line's end and its comment's closing quote are found in one pass: the head is checked
// in place first, then the comment is read to its first double quote, which must end the line.
[[gnu::always_inline]] inline WrittenLineEnd writtenLayoutLineEnd(std::string_view bytes, std::size_t start) {
  if (bytes.size() - start <= kWrittenHead || !headHasWrittenLayout(bytes.data() + start)) return {};
  // Comments are a few bytes long: a plain loop beats a library call.
  std::size_t close = start + kWrittenHead;
  while (close < bytes.size() && bytes[close] != '"' && bytes[close] != '\n') ++close;
  if (close == bytes.size() || bytes[close] != '"') return {};
  const std::size_t end = close + 1, left = bytes.size() - end;
  if (left == 0 || (left == 1 && bytes[end] == '\r')) return {end, bytes.size()};
  if (bytes[end] == '\n') return {end, end + 1};
  if (bytes[end] == '\r' && bytes[end + 1] == '\n') return {end, end + 2};
  return {};
}

// The fields of a line of the written layout, each at its place in the head. Each is set on its
// own, not copied from a list: a copy in wide steps of pointers just stored waits for the
// stores.
inline QsoFields writtenLayoutFields(std::string_view line) {
  const char* at = line.data();
  const auto& starts = kHead.valueStarts;
  return {{at + starts[0]}, {at + starts[1]}, {at + starts[2]}, {at + starts[3]}, {at + starts[4]},
          {at + starts[5]}, {at + starts[6]}, {at + starts[7]}, {at + starts[8]},
          line.substr(kWrittenHead, line.size() - kWrittenHead - 1)};
}

}  // namespace vc::written_layout
