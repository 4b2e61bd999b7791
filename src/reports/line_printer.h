#pragma once
// Builds text the way a line printer lays it out: items placed by column (columns count from
// 1), numbers with a sign position and a trailing space, 14-column print zones, and lines
// left open so that the next statement continues them.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

namespace vc {

// A number as the printer writes it: a sign position (a space, or "-" when negative), the
// digits, then one space.
class NumberText {
 public:
  explicit NumberText(std::int64_t value);
  NumberText(const NumberText&) = delete;
  NumberText& operator=(const NumberText&) = delete;
  std::string_view text() const { return std::string_view(chars_ + first_, sizeof chars_ - first_); }

 private:
  char chars_[24];  // the longest number with its sign and space; written from the right
  std::size_t first_ = sizeof chars_;
};

class LinePrinter {
 public:
  // Makes room for about `bytes` bytes at once, so that a long text is built without moving.
  void reserve(std::size_t bytes);

  // Pads with spaces up to column n; when the line is already past column n, ends it and pads
  // the new line with n - 1 spaces.
  LinePrinter& tab(int column) {
    Cursor cursor = cursorWithRoom(kRowEnd);
    tabTo(cursor, column);
    cursor_ = cursor;
    return *this;
  }
  // Writes the text unchanged, trailing spaces included.
  LinePrinter& text(std::string_view item) {
    Cursor cursor = cursorWithRoom(item.size());
    write(cursor, item);
    cursor_ = cursor;
    return *this;
  }
  // The number as NumberText writes it.
  LinePrinter& number(std::int64_t value) { return text(NumberText(value).text()); }

  // An item at a column: tab(column), then text(item).
  struct Placed {
    int column;
    std::string_view item;
  };
  // Places the items in turn as tab() and text() would, in one statement: a listing's many rows
  // are built with one look at the room left per row, each item's placing written out.
  template <class... Items>
  LinePrinter& row(const Items&... items) {
    static_assert((std::is_same_v<Items, Placed> && ...));
    // At most a line end, the padding to the column and the item itself for each.
    const std::size_t most =
        (0 + ... + (kRowEnd + static_cast<std::size_t>(std::max(items.column, 1)) + items.item.size()));
    Cursor cursor = cursorWithRoom(most);
    ((tabTo(cursor, items.column), write(cursor, items.item)), ...);
    cursor_ = cursor;
    return *this;
  }

  // Pads to the start of the next print zone; zones start at columns 1, 15, 29, ...
  LinePrinter& nextZone();
  // Ends the line with CR LF; on an empty line this makes a blank line.
  LinePrinter& endLine() {
    Cursor cursor = cursorWithRoom(kRowEnd);
    endLine(cursor);
    cursor_ = cursor;
    return *this;
  }
  LinePrinter& blankLines(int count);
  // A line holding only a form feed.
  LinePrinter& formFeed();

  // The text so far, spaces owed to a last tab included.
  std::string_view bytes();

 private:
  // Where the text stands: the next byte, the spaces owed before the next item and the column
  // after them. Spaces are owed until the item comes, to be written with it. The printer works
  // on a copy of the cursor and stores it back at the end of each statement, so that the bytes
  // it writes can't be taken to change its own state and make it read that again per item.
  struct Cursor {
    char* at;
    std::size_t spacesOwed;
    int column;
  };

  // Items are a few bytes long and a listing holds tens of thousands of them, so they are
  // copied here in whole words rather than by a library call each. Every write is given this
  // much room behind it for the words to land in.
  static constexpr std::size_t kSlack = 16;
  static constexpr std::size_t kRowEnd = 2;  // CR LF

  // The cursor, with room for `count` bytes after the spaces owed.
  Cursor cursorWithRoom(std::size_t count) {
    const std::size_t needed = cursor_.spacesOwed + count + kSlack;
    if (capacity_ - used() < needed) growTo(std::max(2 * capacity_, used() + needed));
    return cursor_;
  }
  std::size_t used() const { return static_cast<std::size_t>(cursor_.at - buffer_.get()); }
  void growTo(std::size_t capacity);

  static void tabTo(Cursor& cursor, int column) {
    if (cursor.column > column) endLine(cursor);
    if (column > cursor.column) {
      cursor.spacesOwed += static_cast<std::size_t>(column - cursor.column);
      cursor.column = column;
    }
  }
  static void endLine(Cursor& cursor) {
    write(cursor, "\r\n");
    cursor.column = 1;
  }
  static void write(Cursor& cursor, std::string_view item) {
    if (cursor.spacesOwed <= 16)
      std::memcpy(cursor.at, "                ", 16);  // what lies past the spaces is room, written over next
    else
      std::memset(cursor.at, ' ', cursor.spacesOwed);
    cursor.at += cursor.spacesOwed;
    cursor.spacesOwed = 0;
    put(cursor.at, item);
    cursor.at += item.size();
    cursor.column += static_cast<int>(item.size());
  }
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

  // The text is the buffer's bytes up to the cursor; the rest is room, left unset until written.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  Cursor cursor_ = {nullptr, 0, 1};
};

}  // namespace vc
