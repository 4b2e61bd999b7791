#pragma once
// Writes an export's text. The text is written a record at a time: the cursor
// makes room once for the longest the record can be, and a pen writes the record's pieces into
// that room with no check per piece. The pen's place is a plain pointer the compiler keeps in a
// register, so a record of a few dozen small pieces costs a few dozen copies and nothing more.

#include <array>
#include <cassert>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exports/short_text.h"

namespace vc {

// Makes a vector's new elements without setting them: a vector of bytes then grows, as a text
// is written, without every byte being set once before it is written.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnfilledAllocator<U>;
  };
  UnfilledAllocator() = default;
  template <class U>
  UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

// An export's text.
using ExportText = std::vector<char, UnfilledAllocator<char>>;
inline std::string_view textOf(const ExportText& text) { return {text.data(), text.size()}; }

// A piece written on every record, as the station's own fields: kept with spare bytes after
// it, it is copied in whole blocks of 32 bytes, where a copy of a length known only when the
// program runs would be a call.
class BlockText {
 public:
  static constexpr std::size_t kBlock = 32;

  BlockText() = default;
  explicit BlockText(std::string_view text) : bytes_(text), size_(text.size()) { bytes_.resize(size_ + kBlock); }

  const char* data() const { return bytes_.data(); }
  std::size_t size() const { return size_; }

 private:
  std::string bytes_;
  std::size_t size_ = 0;
};

// Writes pieces of text one after the other into room made for them beforehand.
class TextPen {
 public:
  explicit TextPen(char* at) : at_(at) {}

  void put(char c) { *at_++ = c; }
  void put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  // Pieces whose length is known where they are compiled (a tag, a fixed-width field): copied
  // without a call.
  template <std::size_t N>
  void putLiteral(const char (&literal)[N]) {
    putBytes<N - 1>(literal);
  }
  template <std::size_t N>
  void putBytes(const char* bytes) {
    std::memcpy(at_, bytes, N);
    at_ += N;
  }
  // The first `count` of the eight bytes of `word` (first byte lowest): all eight are written,
  // and the place moves on by count.
  void putWord(std::uint64_t word, std::size_t count) {
    short_text::storeWord(word, at_);
    at_ += count;
  }
  // A short text in one step: its whole word is copied, and the place moves on by its length.
  void put(const ShortText& text) {
    putBytes<ShortText::kMostBytes>(text.chars);
    at_ -= ShortText::kMostBytes - text.size;
  }
  // The blocks reach at most BlockText::kBlock - 1 bytes past the text, into the room's spare
  // bytes; what follows writes over them.
  void put(const BlockText& text) {
    for (std::size_t i = 0; i < text.size(); i += BlockText::kBlock)
      std::memcpy(at_ + i, text.data() + i, BlockText::kBlock);
    at_ += text.size();
  }
  void fill(char c, std::size_t count) {
    std::memset(at_, c, count);
    at_ += count;
  }
  // The text in plain ASCII (kAsciiOfByte), one byte for one byte. The place is moved on once:
  // moved on per byte it would be stored per byte, as a written byte might be the pen itself.
  void putAscii(std::string_view text) {
    char* at = at_;
    for (char c : text) *at++ = kAsciiOfByte[static_cast<unsigned char>(c)];
    at_ = at;
  }
  // A number in decimal digits; one digit, the common length of a field's length, is written
  // directly.
  void putNumber(std::size_t value) {
    if (value < 10) put(static_cast<char>('0' + value));
    else putLongNumber(value);
  }
  static constexpr std::size_t kMostNumberDigits = 20;

  // Where the next byte goes.
  const char* at() const { return at_; }

 private:
  void putLongNumber(std::size_t value);

  char* at_;
};

// The text being written, and where in it the next record goes.
class TextCursor {
 public:
  // Writes after the text `out` already holds; `out` holds exactly the text written once
  // finish() has run.
  explicit TextCursor(ExportText& out);
  TextCursor(const TextCursor&) = delete;
  TextCursor& operator=(const TextCursor&) = delete;

  // Calls write(pen) with room for `most` bytes: the most the pieces it writes can take. A
  // further kSpareBytes are room too, for a piece copied whole and then partly written over
  // (TextPen::put of a ShortText or a BlockText).
  static constexpr std::size_t kSpareBytes = 32;
  static_assert(kSpareBytes >= ShortText::kMostBytes && kSpareBytes >= BlockText::kBlock - 1);
  template <class Write>
  void write(std::size_t most, Write&& write) {
    char* start = room(most + kSpareBytes);
    TextPen pen(start);
    write(pen);
    assert(static_cast<std::size_t>(pen.at() - start) <= most);
    at_ += static_cast<std::size_t>(pen.at() - start);
  }
  // A piece on its own: a line of a header, text written once.
  void put(std::string_view text) {
    write(text.size(), [&](TextPen& pen) { pen.put(text); });
  }

  // How many bytes the text holds so far.
  std::size_t size() const { return at_; }

  // Replaces the `count` bytes written at `at` with `text`, moving whatever was written after
  // them: for a piece of an early line that only later text decides.
  void rewrite(std::size_t at, std::size_t count, std::string_view text);

  // Cuts `out` to the text written.
  void finish() { out_.resize(at_); }

 private:
  // Where `count` more bytes go; the cursor moves on only once they are written.
  char* room(std::size_t count) {
    if (out_.size() - at_ < count) grow(count);
    return out_.data() + at_;
  }
  void grow(std::size_t count);

  ExportText& out_;
  std::size_t at_;
};

// A piece written once, by write(pen) with room for `most` bytes, to be copied into every record.
template <class Write>
BlockText writtenOnce(std::size_t most, Write&& write) {
  ExportText text;
  TextCursor out(text);
  out.write(most, write);
  out.finish();
  return BlockText(textOf(text));
}

}  // namespace vc
