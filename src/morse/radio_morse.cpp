#include "morse/radio_morse.h"

#include <map>

#include "morse/element_table.h"

namespace vc {
namespace {

// The plain character of each keying the table holds: the text a radio's keyer is given
// for a character is the one that the key line would key the same way.
const std::map<std::string_view, char>& plainCharacters() {
  static const std::map<std::string_view, char> characters = [] {
    std::map<std::string_view, char> byElements;
    for (char c : std::string_view(" ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,?/-")) byElements.emplace(elementString(c), c);
    return byElements;
  }();
  return characters;
}

}  // namespace

std::string radioMorseText(std::string_view text) {
  std::string plain;
  for (char c : text) {
    const std::string_view elements = elementString(c);
    if (elements.empty()) continue;
    plain += plainCharacters().at(elements);
  }
  return plain;
}

}  // namespace vc
