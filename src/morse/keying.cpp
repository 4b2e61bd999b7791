#include "morse/keying.h"

namespace vc {

Keying::Keying(KeyLine& line, KeyingPort& keyingPort, EventPump& pump, PriorityBroker* broker)
    : keyer(line, RealTimeRequest::Ask, broker), sender(timing, keyer, pump), port(keyingPort) {}

void resetKeying(Keying& keying) {
  if (keying.port.isOpen()) keying.port.close();
  calibrate(keying.timing);
  keying.sender.clearStop();
}

}  // namespace vc
