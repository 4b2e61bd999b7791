#pragma once
// Appends an export's text to a string through a cursor. The string is grown in large steps and
// the pieces are copied straight to the cursor: a record of a few dozen small pieces then costs
// a few copies, not a few dozen appends each keeping the string's length and end mark.

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace vc {

// Plain ASCII for every byte: printable ASCII as it is, Ø (216) the digit zero, the accented
// Windows-1252 letters their base letter, any other byte above 127 or below 32 a "?".
extern const std::array<char, 256> kAsciiOfByte;

class TextCursor {
 public:
  // Writes after the text `out` already holds; `out` holds exactly the text written once
  // finish() has run.
  explicit TextCursor(std::string& out);
  TextCursor(const TextCursor&) = delete;
  TextCursor& operator=(const TextCursor&) = delete;

  void put(char c) {
    *room(1) = c;
    ++at_;
  }
  void put(std::string_view text) {
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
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
    std::memcpy(room(N), bytes, N);
    at_ += N;
  }
  void fill(char c, std::size_t count) {
    char* at = room(count);
    std::memset(at, c, count);
    at_ += count;
  }
  // The text in plain ASCII (kAsciiOfByte), one byte for one byte.
  void putAscii(std::string_view text) {
    char* at = room(text.size());
    for (char c : text) *at++ = kAsciiOfByte[static_cast<unsigned char>(c)];
    at_ += text.size();
  }
  // A number in decimal digits; one digit, the common length of a field's length, is written
  // directly.
  void putNumber(std::size_t value) {
    if (value < 10) put(static_cast<char>('0' + value));
    else putLongNumber(value);
  }

  // The number of bytes written through this cursor and before it.
  std::size_t written() const { return at_; }
  // The last byte written; there must be one.
  char last() const { return begin_[at_ - 1]; }
  void dropLast() { --at_; }

  // Cuts `out` to the text written.
  void finish() { out_.resize(at_); }

 private:
  // Where `count` more bytes go; the cursor moves on only once they are written.
  char* room(std::size_t count) {
    if (end_ - at_ < count) grow(count);
    return begin_ + at_;
  }
  void grow(std::size_t count);
  void putLongNumber(std::size_t value);

  std::string& out_;
  char* begin_;
  std::size_t at_, end_;
};

}  // namespace vc
