#pragma once
// The main window's Morse sending: the speed, the keyer thread, the sender and the keying
// port. It outlives any one load of the main window; loading resets it.

#include <chrono>

#include "morse/event_pump.h"
#include "morse/key_line.h"
#include "morse/keyer.h"
#include "morse/keying_port.h"
#include "morse/morse_timing.h"
#include "morse/priority_broker.h"
#include "morse/radio_morse.h"
#include "morse/sender.h"

namespace vc {

struct Keying {
  // `broker`, when given, is asked for the keyer thread's priority where the system refuses it.
  Keying(KeyLine& line, KeyingPort& keyingPort, EventPump& pump, PriorityBroker* broker = nullptr,
         RealTimeRequest request = RealTimeRequest::Ask);

  MorseTiming timing;
  Keyer keyer;
  Sender sender;
  KeyingPort& port;
  // While set, every send goes to this radio's own keyer as text, and the key line stays up.
  RadioMorse* radio = nullptr;

  // Sends the text through the radio or the key line; returns once it has gone out (key line)
  // or was handed to the radio. A keying port whose device went away during an earlier send
  // is opened again first; while it can't be, nothing is sent.
  void send(std::string text);
  // Esc: stops the key line's sending, and the radio's while CW given to it may still be
  // going out; an Esc with nothing going out asks nothing of the radio.
  void stop();
  // Gives the radio the speed now chosen; nothing without a radio.
  void speedChanged();

 private:
  // The radio can't be asked whether it is still sending: its CW is taken to go out from the
  // moment it is given (after what it was given before) at the speed chosen, and to end by
  // then, give or take the time the radio takes to start.
  static constexpr std::chrono::seconds kRadioStartAllowance{1};
  std::chrono::steady_clock::time_point radioSendsUntil_{};
};

// The first step of loading the main window: no port is open (unloading closed it) and none
// has gone away, the calibration is made afresh, the speed is 13 wpm (the radio's too) and
// `stopsend` is 0.
void resetKeying(Keying& keying);

}  // namespace vc
