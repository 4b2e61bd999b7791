#pragma once
// Builds text the way a line printer lays it out: items placed by column (columns count from
// 1), numbers with a sign position and a trailing space, 14-column print zones, and lines
// left open so that the next statement continues them.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace vc {

class LinePrinter {
 public:
  // Makes room for about `bytes` bytes at once, so that a long text is built without moving.
  void reserve(std::size_t bytes);

  // Pads with spaces up to column n; when the line is already past column n, ends it and pads
  // the new line with n - 1 spaces.
  LinePrinter& tab(int column) {
    if (column_ > column) endLine();
    pad(column - column_);
    return *this;
  }
  // Writes the text unchanged, trailing spaces included.
  LinePrinter& text(std::string_view item) {
    put(room(item.size()), item);
    column_ += static_cast<int>(item.size());
    return *this;
  }
  // A sign position (a space, or "-" when negative), the digits, then one space.
  LinePrinter& number(std::int64_t value) {
    // Written from the right into a buffer that holds the longest number.
    char item[24];
    char* first = item + sizeof item;
    *--first = ' ';
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
      *--first = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    *--first = value < 0 ? '-' : ' ';
    return text(std::string_view(first, static_cast<std::size_t>(item + sizeof item - first)));
  }
  // Pads to the start of the next print zone; zones start at columns 1, 15, 29, ...
  LinePrinter& nextZone();
  // Ends the line with CR LF; on an empty line this makes a blank line.
  LinePrinter& endLine() {
    put(room(2), "\r\n");
    column_ = 1;
    return *this;
  }
  LinePrinter& blankLines(int count);
  // A line holding only a form feed.
  LinePrinter& formFeed();

  // The text so far, spaces owed to a last tab included.
  std::string_view bytes() {
    room(0);
    return std::string_view(buffer_.get(), size_);
  }

 private:
  // Items are a few bytes long and a listing holds tens of thousands of them, so they are
  // copied here in whole words rather than by a library call each, and the spaces before an
  // item are owed until the item comes, to be written together with it. Every write is given
  // this much room behind it for the words to land in.
  static constexpr std::size_t kSlack = 16;
  static constexpr char kSpaces[] = "                ";

  // Writes the spaces owed and returns where the next `count` bytes go, with kSlack bytes of
  // room behind them.
  char* room(std::size_t count) {
    const std::size_t needed = spacesOwed_ + count + kSlack;
    if (capacity_ - size_ < needed) growTo(std::max(2 * capacity_, size_ + needed));
    char* at = buffer_.get() + size_;
    if (spacesOwed_ <= 16)
      std::memcpy(at, kSpaces, 16);  // what lies past the spaces is room, written over next
    else
      std::memset(at, ' ', spacesOwed_);
    at += spacesOwed_;
    size_ += spacesOwed_ + count;
    spacesOwed_ = 0;
    return at;
  }
  void growTo(std::size_t capacity);

  static void put(char* to, std::string_view item) {
    const char* from = item.data();
    const std::size_t n = item.size();
    if (n > 16) {
      std::memcpy(to, from, n);
    } else if (n >= 8) {  // two words that overlap in the middle
      copyWord<8>(to, from);
      copyWord<8>(to + n - 8, from + n - 8);
    } else if (n >= 4) {
      copyWord<4>(to, from);
      copyWord<4>(to + n - 4, from + n - 4);
    } else {
      for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
  }
  template <std::size_t Size>
  static void copyWord(char* to, const char* from) {
    char word[Size];
    std::memcpy(word, from, Size);
    std::memcpy(to, word, Size);
  }

  void pad(int count) {
    if (count <= 0) return;
    spacesOwed_ += static_cast<std::size_t>(count);
    column_ += count;
  }

  // The text is the buffer's first size_ bytes; the rest is room, left unset until written.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  std::size_t spacesOwed_ = 0;
  int column_ = 1;
};

}  // namespace vc
