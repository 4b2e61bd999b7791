#pragma once
// The window's events while a message is being sent: Qt's own event processing, waiting for
// the next event or the deadline, whichever comes first.

#include "morse/event_pump.h"

namespace vc::gui {

class QtEventPump : public EventPump {
 public:
  void processEvents(std::chrono::steady_clock::time_point deadline) override;
};

}  // namespace vc::gui
