#include "morse/element_table.h"

#include <array>

namespace vc {
namespace {

struct Row {
  unsigned char character;
  std::string_view elements;
};

// International Morse code. A character ends in four units of key up; the space adds eight
// more, so words are twelve units apart.
constexpr Row kRows[] = {
    {' ', "0000000x"},
    {'A', "10111000x"},
    {'B', "111010101000x"},
    {'C', "11101011101000x"},
    {'D', "1110101000x"},
    {'E', "1000x"},
    {'F', "101011101000x"},
    {'G', "111011101000x"},
    {'H', "1010101000x"},
    {'I', "101000x"},
    {'J', "1011101110111000x"},
    {'K', "111010111000x"},
    {'L', "101110101000x"},
    {'M', "1110111000x"},
    {'N', "11101000x"},
    {'O', "11101110111000x"},
    {'P', "10111011101000x"},
    {'Q', "1110111010111000x"},
    {'R', "1011101000x"},
    {'S', "10101000x"},
    {'T', "111000x"},
    {'U', "1010111000x"},
    {'V', "101010111000x"},
    {'W', "101110111000x"},
    {'X', "11101010111000x"},
    {'Y', "1110101110111000x"},
    {'Z', "11101110101000x"},
    {'0', "1110111011101110111000x"},
    {0xD8, "1110111011101110111000x"},  // slashed zero, sent as the digit
    {'1', "10111011101110111000x"},
    {'2', "101011101110111000x"},
    {'3', "1010101110111000x"},
    {'4', "10101010111000x"},
    {'5', "101010101000x"},
    {'6', "11101010101000x"},
    {'7', "1110111010101000x"},
    {'8', "111011101110101000x"},
    {'9', "11101110111011101000x"},
    {'.', "10111010111010111000x"},
    {',', "1110111010101110111000x"},
    {'?', "101011101110101000x"},
    {'/', "1110101011101000x"},
    {'\\', "1110101011101000x"},  // sent as the slash
    {'-', "1110101010111000x"},
};

constexpr std::array<std::string_view, 256> buildIndex() {
  std::array<std::string_view, 256> index{};
  for (const Row& row : kRows) index[row.character] = row.elements;
  return index;
}

constexpr std::array<std::string_view, 256> kIndex = buildIndex();

// Windows-1252 upper case: ASCII letters, the accented letters of the Latin-1 block (but not
// the division sign), and the four letters whose capitals sit in the 0x80 row.
constexpr unsigned char upperCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A: return 0x8A;  // s with caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z with caron
    case 0xFF: return 0x9F;  // y with diaeresis
    default: return c;
  }
}

}  // namespace

std::string_view elementString(char character) {
  return kIndex[upperCase(static_cast<unsigned char>(character))];
}

}  // namespace vc
