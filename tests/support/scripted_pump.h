#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "morse/event_pump.h"

namespace vc::test {

// An event pump with no window: it sleeps until the deadline and, like a window whose
// operator presses a key at a chosen moment, runs a scripted action as soon as its condition
// holds. An action may send text itself, re-entering the pump.
class ScriptedPump : public vc::EventPump {
 public:
  using Clock = std::chrono::steady_clock;

  void when(std::function<bool()> ready, std::function<void()> action) {
    script_.push_back({std::move(ready), std::move(action)});
  }
  bool scriptDone() const { return script_.empty(); }

  void processEvents(Clock::time_point deadline) override {
    for (;;) {
      if (runFirstReadyAction()) return;
      const Clock::time_point now = Clock::now();
      if (now >= deadline) return;
      std::this_thread::sleep_until(std::min(deadline, now + std::chrono::microseconds(200)));
    }
  }

 private:
  struct Step {
    std::function<bool()> ready;
    std::function<void()> action;
  };

  bool runFirstReadyAction() {
    const auto step = std::find_if(script_.begin(), script_.end(),
                                   [](const Step& s) { return s.ready(); });
    if (step == script_.end()) return false;
    const std::function<void()> action = std::move(step->action);
    script_.erase(step);  // before running it: the action may re-enter the pump
    action();
    return true;
  }

  std::vector<Step> script_;
};

}  // namespace vc::test
