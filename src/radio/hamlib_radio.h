#pragma once
// The radio through Hamlib: one worker thread opens the chosen radio, asks it for its
// frequency and mode every poll interval, and reports each change. A radio that can't be
// opened or stops answering is reported once, then opened again every retry interval until it
// answers. Every Hamlib call happens on the worker thread, so the caller never waits on it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "radio/radio.h"

namespace vc {

// How often the worker asks an answering radio, and tries again one that doesn't answer.
struct PollIntervals {
  std::chrono::milliseconds poll{200};
  std::chrono::milliseconds retry{2000};
};

class HamlibRadio : public Radio {
 public:
  // Called on the worker thread.
  using Reporter = std::function<void(const RadioReport&)>;

  explicit HamlibRadio(Reporter reporter, PollIntervals intervals = {});
  // Closes the radio and stops the worker; waits at most for the Hamlib call under way.
  ~HamlibRadio() override;
  HamlibRadio(const HamlibRadio&) = delete;
  HamlibRadio& operator=(const HamlibRadio&) = delete;

  void use(const RadioSettings& settings) override;

 private:
  void work();

  Reporter reporter_;
  PollIntervals intervals_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<RadioSettings> next_;  // settings the worker has not taken up yet
  bool stop_ = false;
  std::thread worker_;  // last: starts once everything it uses is there
};

}  // namespace vc
