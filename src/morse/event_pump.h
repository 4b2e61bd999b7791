#pragma once

#include <chrono>

namespace vc {

// Lets the window handle its events while text is being sent: keys, menu commands and timer
// ticks all run inside processEvents, and may start another send or stop this one.
class EventPump {
 public:
  virtual ~EventPump() = default;
  // Processes the pending window events. When there are none, waits for some, but not past
  // `deadline`; returns at once when the deadline has already passed.
  virtual void processEvents(std::chrono::steady_clock::time_point deadline) = 0;
};

}  // namespace vc
