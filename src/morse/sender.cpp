#include "morse/sender.h"

#include "morse/element_table.h"

namespace vc {

Sender::Sender(const MorseTiming& timing, Keyer& keyer, EventPump& pump)
    : timing_(timing), keyer_(keyer), pump_(pump) {}

void Sender::send(std::string text) {
  clearStop();
  Send_String(std::move(text));
}

void Sender::stop() {
  stopsend_ = 1;
  if (keyer_.withdraw()) ++withdrawals_;
}

void Sender::Send_String(std::string text) {
  const std::size_t length = text.size();
  ++depth_;
  for (std::size_t position = 0; position < length; ++position) {
    if (stopsend_ == 1 || keyer_.lineFailed()) break;
    Send_Character(text[position]);
    pump_.processEvents(Keyer::Clock::now());
  }
  --depth_;
  if (depth_ == 0) waitForKeyingToEnd();
}

// Hands the character to the keyer and pumps events until it has started. If something run
// by the pump withdraws it first, it is handed over again unless sending has been stopped.
void Sender::Send_Character(char character) {
  const std::string_view elements = elementString(character);
  if (elements.empty()) return;
  for (;;) {
    std::chrono::nanoseconds unit = timing_.unitLength();
    // A pending character still waiting here belongs to a send this one interrupts.
    if (keyer_.handOver(elements, unit)) ++withdrawals_;
    const std::uint64_t withdrawalsBefore = withdrawals_;
    for (;;) {
      const auto start = keyer_.pendingStart();
      if (withdrawals_ != withdrawalsBefore) break;
      if (!start) return;
      pump_.processEvents(*start);
      if (withdrawals_ == withdrawalsBefore && timing_.unitLength() != unit) {
        unit = timing_.unitLength();
        keyer_.retimePending(unit);
      }
    }
    if (stopsend_ == 1) return;
  }
}

void Sender::waitForKeyingToEnd() {
  for (;;) {
    const Keyer::Clock::time_point end = keyer_.busyUntil();
    if (Keyer::Clock::now() >= end) break;
    pump_.processEvents(end);
  }
  keyer_.waitUntilIdle();
}

}  // namespace vc
