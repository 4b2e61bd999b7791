#include "morse/keying.h"

namespace vc {

Keying::Keying(KeyLine& line, KeyingPort& keyingPort, EventPump& pump, PriorityBroker* broker,
               RealTimeRequest request)
    : keyer(line, request, broker), sender(timing, keyer, pump), port(keyingPort) {}

void Keying::send(std::string text) {
  if (radio) {
    sender.clearStop();
    radio->sendMorse(radioMorseText(text));
    return;
  }
  if (keyer.lineFailed()) {
    const Keyer::Hold betweenCharacters(keyer);
    if (!port.reopen()) return;
    keyer.clearLineFailure();
  }
  sender.send(std::move(text));
}

void Keying::stop() {
  sender.stop();
  if (radio) radio->stopMorse();
}

void Keying::speedChanged() {
  if (radio) radio->setKeyerSpeed(timing.swpm);
}

void resetKeying(Keying& keying) {
  if (keying.port.isOpen()) keying.port.close();
  keying.keyer.clearLineFailure();
  calibrate(keying.timing);
  keying.sender.clearStop();
  keying.speedChanged();
}

}  // namespace vc
