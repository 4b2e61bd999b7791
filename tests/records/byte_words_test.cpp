#include "records/byte_words.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vc::byte_words {
namespace {

// Every byte value at every place of a word, among neighbours of every kind (a zero, the
// character looked for, a digit, a byte above 127), is marked exactly when it is what the mark
// says: a carry from a neighbour or a high bit must never make or spoil a mark.
TEST(ByteWordsTest, MarksEachByteByItsOwnValueWhateverItsNeighbours) {
  const unsigned char neighbours[] = {0x00, '"', ' ', '0', '9', ':', '/', 0x7F, 0x80, 0xB0, 0xFF};
  const char looked[] = {'"', ' ', ',', '\n'};
  for (unsigned char neighbour : neighbours) {
    for (int place = 0; place < 8; ++place) {
      for (int value = 0; value < 256; ++value) {
        unsigned char bytes[8];
        for (unsigned char& b : bytes) b = neighbour;
        bytes[place] = static_cast<unsigned char>(value);
        const std::uint64_t word = eightBytes(bytes);
        std::uint64_t expectedDigits = 0, expectedZeros = 0;
        for (int i = 0; i < 8; ++i) {
          const std::uint64_t mark = std::uint64_t{0x80} << (8 * i);
          if (bytes[i] >= '0' && bytes[i] <= '9') expectedDigits |= mark;
          if (bytes[i] == 0) expectedZeros |= mark;
        }
        ASSERT_EQ(digitMarks(word), expectedDigits) << "byte " << value << " at " << place << " among " << +neighbour;
        ASSERT_EQ(zeroMarks(word), expectedZeros) << "byte " << value << " at " << place << " among " << +neighbour;
        for (char c : looked) {
          std::uint64_t expected = 0;
          for (int i = 0; i < 8; ++i)
            if (bytes[i] == static_cast<unsigned char>(c)) expected |= std::uint64_t{0x80} << (8 * i);
          ASSERT_EQ(marksOf(word, c), expected) << "byte " << value << " at " << place << " looking for " << +c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vc::byte_words
