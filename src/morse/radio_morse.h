#pragma once
// A radio that keys CW itself from text sent over its control cable: the radio's own keyer
// does the timing, so no key line is involved. Every call returns at once; the radio works
// through what it was given on a thread of its own.

#include <string>
#include <string_view>

namespace vc {

class RadioMorse {
 public:
  virtual ~RadioMorse() = default;
  // Sends the text as CW, after whatever the radio is still sending.
  virtual void sendMorse(std::string text) = 0;
  // Stops the radio's sending and drops the texts that have not gone out yet.
  virtual void stopMorse() = 0;
  // The radio's keyer speed in words per minute, now and whenever the radio is opened anew.
  virtual void setKeyerSpeed(int wordsPerMinute) = 0;
};

// The text as the key line would key it, in the characters a radio's keyer knows: letters in
// capitals, the slashed zero as the digit, the backslash as the slash; characters the
// Morse table lacks are left out.
std::string radioMorseText(std::string_view text);

}  // namespace vc
