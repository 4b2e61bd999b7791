#include "records/qso_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {
namespace {

constexpr std::size_t kFixedFields = QsoRecord::kFieldCount - 1;

// Where each fixed field's bytes start, and the comment: a record's fields.
struct FieldStarts {
  std::array<const char*, kFixedFields> fixed;
  std::string_view comment;

  QsoFields fields() const {
    return {{fixed[0]}, {fixed[1]}, {fixed[2]}, {fixed[3]}, {fixed[4]}, {fixed[5]}, {fixed[6]}, {fixed[7]}, {fixed[8]},
            comment};
  }
};

// A line as the program writes it: each fixed field at its width between double quotes and
// followed by a comma, then the comment between double quotes. The head is everything before
// the comment's own bytes.
constexpr std::size_t kWrittenHead = QsoRecord::kFixedWidthsTotal + 3 * kFixedFields + 1;

// The head looked at through two arrays of its bytes. A head byte XORed with its key is zero
// exactly where the layout has its quote or comma, or where a field holds a stray double quote:
// the key is the quote or comma where one belongs, a double quote elsewhere. `marks` is 0xFF
// where a quote or comma belongs, so the bytes of a good head are zero where marked and only
// there. The fields' bytes lie between the marks.
struct WrittenHead {
  std::array<unsigned char, kWrittenHead> keys{}, marks{};
  std::array<std::size_t, kFixedFields> valueStarts{};
};

constexpr WrittenHead kHead = [] {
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

Bytes16 sixteenBytes(const void* at) {
  Bytes16 bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

// Where the sixteen-byte steps over the head start: every sixteenth byte, the last step
// overlapping the one before so that it ends with the head.
constexpr std::size_t kHeadSteps = (kWrittenHead + 15) / 16;
constexpr std::array<std::size_t, kHeadSteps> kStepStarts = [] {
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

// True when the line has exactly the written layout: the head's, and no other double quote in
// the line than the comment's closing one at its end. The general reading would then give the
// values of writtenLayoutFields().
bool hasWrittenLayout(std::string_view line) {
  if (line.size() < kWrittenHead + 1 || line.back() != '"' || !headHasWrittenLayout(line.data())) return false;
  const std::string_view comment = line.substr(kWrittenHead, line.size() - kWrittenHead - 1);
  return comment.find('"') == std::string_view::npos;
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
WrittenLineEnd writtenLayoutLineEnd(std::string_view bytes, std::size_t start) {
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
QsoFields writtenLayoutFields(std::string_view line) {
  const char* at = line.data();
  const auto& starts = kHead.valueStarts;
  return {{at + starts[0]}, {at + starts[1]}, {at + starts[2]}, {at + starts[3]}, {at + starts[4]},
          {at + starts[5]}, {at + starts[6]}, {at + starts[7]}, {at + starts[8]},
          line.substr(kWrittenHead, line.size() - kWrittenHead - 1)};
}

}  // namespace

Failure AppendQso(const DataFolder& folder, const QsoRecord& record) {
  return appendToFile(folder, kLogFile, record.toLogLine());
}

Result<int> CountLogLines(const DataFolder& folder) {
  Result<int> result;
  Result<std::string> bytes = readWholeFile(folder, kLogFile);
  if (!bytes.ok()) {
    result.error = bytes.error;
    return result;
  }
  int lines = 0;
  forEachLine(bytes.value, [&](std::string_view, int) { return ++lines <= kMaxLogLines; });
  if (lines > kMaxLogLines) {
    result.error = FileError{error_number::overflow, "Overflow: the log holds more than 32767 lines"};
    lines = kMaxLogLines;
  }
  result.value = lines;
  return result;
}

bool splitQsoLine(std::string_view line, std::vector<std::string_view>& values) {
  return splitValueViews(line, values) && values.size() == QsoRecord::kFieldCount;
}

LineAt QsoLineReader::readLineAt(std::string_view bytes, std::size_t start, QsoFields& fields, bool& isContact) {
  if (const WrittenLineEnd written = writtenLayoutLineEnd(bytes, start); written.end != 0) {
    const std::string_view line(bytes.data() + start, written.end - start);
    fields = writtenLayoutFields(line);
    isContact = true;
    return {line, written.next};
  }
  const LineAt any = lineAt(bytes, start);
  isContact = read(any.line, fields);
  return any;
}

bool QsoLineReader::read(std::string_view line, QsoFields& fields) {
  if (hasWrittenLayout(line)) {
    fields = writtenLayoutFields(line);
    return true;
  }
  if (!splitQsoLine(line, values_)) return false;
  // A value at least as wide as its field is cut in place; a narrower one is padded here.
  FieldStarts starts;
  char* padded = padded_;
  for (std::size_t i = 0; i < kFixedFields; ++i) {
    const std::size_t width = QsoRecord::kFixedWidths[i];
    const std::string_view value = values_[i];
    starts.fixed[i] = value.data();
    if (value.size() >= width) continue;
    std::memcpy(padded, value.data(), value.size());
    std::memset(padded + value.size(), ' ', width - value.size());
    starts.fixed[i] = padded;
    padded += width;
  }
  starts.comment = values_[kFixedFields];
  fields = starts.fields();
  return true;
}

bool parseQsoLine(std::string_view line, QsoRecord& record) {
  thread_local QsoLineReader reader;
  QsoFields fields;
  if (!reader.read(line, fields)) return false;
  record.assign(fields);
  return true;
}

FileError malformedLogLine(int lineNumber) {
  return FileError{error_number::inputPastEnd, "Line " + std::to_string(lineNumber) + " of " + kLogFile +
                                                   " is not a contact of ten values in double quotes and was passed over"};
}

Failure readQsoRecords(std::string_view bytes, const std::function<bool(const QsoRecord&, int lineNumber)>& visit) {
  QsoRecord record;
  return readQsoFields(bytes, [&](const QsoFields& fields, int lineNumber) {
    record.assign(fields);
    return visit(record, lineNumber);
  });
}

Failure ReadQsoLog(const DataFolder& folder, const std::function<bool(const QsoRecord&, int lineNumber)>& visit) {
  Result<std::string> bytes = readWholeFile(folder, kLogFile);
  if (!bytes.ok()) return bytes.error;
  return readQsoRecords(bytes.value, visit);
}

}  // namespace vc
