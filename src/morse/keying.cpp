/*
 * Sends text along one of two paths: to the radio's own keyer when one is set, otherwise through
 * the sender to the keyer thread. The radio path estimates when sending ends from the element
 * table, and a stop relies on that estimate.
 */
#include "morse/keying.h"

#include <algorithm>

#include "morse/element_table.h"

namespace vc {
namespace {

// How long the text takes to key at the speed chosen, its closing gaps included.
std::chrono::nanoseconds keyingTime(std::string_view text, const MorseTiming& timing) {
  std::size_t units = 0;
  for (char c : text) units += elementString(c).size();
  return timing.unitLength() * static_cast<std::int64_t>(units);
}

}  // namespace

Keying::Keying(KeyLine& line, KeyingPort& keyingPort, EventPump& pump, PriorityBroker* broker,
               RealTimeRequest request)
    : keyer(line, request, broker), sender(timing, keyer, pump), port(keyingPort) {}

void Keying::send(std::string text) {
  if (radio) {
    sender.clearStop();
    std::string plain = radioMorseText(text);
    const auto now = std::chrono::steady_clock::now();
    // New text queues behind what is still going out: with 3 s left, another 2 s puts the end 5 s
    // from now.
    radioSendsUntil_ = std::max(radioSendsUntil_, now) + keyingTime(plain, timing);
    radio->sendMorse(std::move(plain));
    return;
  }
  if (keyer.lineFailed()) {
    // Keeps the line up while the port is reopened, and ends before the send below. A failed
    // reopen leaves the failure set, so the next send tries again.
    const Keyer::Hold betweenCharacters(keyer);
    if (!port.reopen()) return;
    keyer.clearLineFailure();
  }
  sender.send(std::move(text));
}

void Keying::stop() {
  sender.stop();
  if (!radio || std::chrono::steady_clock::now() >= radioSendsUntil_ + kRadioStartAllowance) return;
  radio->stopMorse();
  radioSendsUntil_ = {};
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
