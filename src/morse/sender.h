#pragma once

#include <cstdint>
#include <string>

#include "morse/event_pump.h"
#include "morse/keyer.h"
#include "morse/morse_timing.h"

namespace vc {

// Sends text as Morse, one character at a time, while the window goes on handling its events.
//
// The keyer plays each character on its own thread; the sender hands it the next character
// while the current one plays and meanwhile runs the event pump. Whatever the pump runs
// before the current character ends takes effect before the next one starts:
//   - stop() (Esc): nothing after the character now playing is keyed;
//   - a speed change: the rest of the text goes at the new speed;
//   - another send: its text follows the character now playing, and the interrupted text
//     goes on afterwards unless sending was stopped meanwhile.
// A key line that refuses a change (its port has gone) stops every text being sent there.
class Sender {
 public:
  Sender(const MorseTiming& timing, Keyer& keyer, EventPump& pump);

  // A send command: clears `stopsend` and sends a copy of the text.
  void send(std::string text);
  // Esc: sets `stopsend`, so the text being sent stops before its next character.
  void stop();
  void clearStop() { stopsend_ = 0; }

  // Sends the text character by character, checking `stopsend` and the line before each one
  // and running the event pump after each one. Characters the table lacks send nothing. The outermost
  // send returns when the keying has ended; a send started inside the pump returns once its
  // last character has started, so the text it interrupted follows without a gap.
  void Send_String(std::string text);

  std::int16_t stopsend() const { return stopsend_; }

 private:
  void Send_Character(char character);
  void waitForKeyingToEnd();

  const MorseTiming& timing_;
  Keyer& keyer_;
  EventPump& pump_;
  std::int16_t stopsend_ = 0;
  int depth_ = 0;
  // Counts characters withdrawn from the keyer before they started, by stop() or by a send
  // started in the pump taking their place; a waiting character learns its fate from it.
  std::uint64_t withdrawals_ = 0;
};

}  // namespace vc
