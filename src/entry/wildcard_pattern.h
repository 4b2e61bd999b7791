#pragma once
// The callsign patterns of the searches: "?" any one character, "*" any run of characters
// (also none), "#" any one digit, "[list]" any one character of the list and "[!list]" any one
// character not in it (a range written with "-" between its ends), every other character
// itself. Letter case counts; characters compare by their Windows-1252 codes.

#include <bitset>
#include <string_view>
#include <vector>

namespace vc {

class WildcardPattern {
 public:
  // A "[" without its "]" stands for itself. "[]" stands for nothing (matches no character
  // and takes none up); a range whose ends are the wrong way round holds no character.
  explicit WildcardPattern(std::string_view pattern);

  // True when the whole of `text` matches the whole pattern.
  bool matches(std::string_view text) const;

 private:
  struct Step {
    bool anyRun = false;           // "*"
    std::bitset<256> characters;   // otherwise: the characters this one position accepts
  };
  std::vector<Step> steps_;
};

}  // namespace vc
