#pragma once
// The main window's Morse sending: the speed, the keyer thread, the sender and the keying
// port. It outlives any one load of the main window; loading resets it.

#include "morse/event_pump.h"
#include "morse/key_line.h"
#include "morse/keyer.h"
#include "morse/keying_port.h"
#include "morse/morse_timing.h"
#include "morse/priority_broker.h"
#include "morse/sender.h"

namespace vc {

struct Keying {
  // `broker`, when given, is asked for the keyer thread's priority where the system refuses it.
  Keying(KeyLine& line, KeyingPort& keyingPort, EventPump& pump, PriorityBroker* broker = nullptr);

  MorseTiming timing;
  Keyer keyer;
  Sender sender;
  KeyingPort& port;
};

// The first step of loading the main window: no port is open (unloading closed it), the
// calibration is made afresh, the speed is 13 wpm and `stopsend` is 0.
void resetKeying(Keying& keying);

}  // namespace vc
