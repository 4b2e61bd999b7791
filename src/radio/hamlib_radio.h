#pragma once
// The radio through Hamlib: one worker thread opens the chosen radio, asks it for its
// frequency and mode every poll interval, and reports each change. A radio that can't be
// opened or stops answering is reported once, then opened again every retry interval until it
// answers. Every Hamlib call happens on the worker thread, so the caller never waits on it.
//
// Hamlib waits for a silent radio as long as the model's driver says, up to ten seconds and
// several tries for a rigctld; the worker cuts that to a fraction of a second and one more
// try, so a radio that stops answering is reported within about two seconds of the poll.
//
// CW given to the radio goes out between two polls, in the order given. Texts given while the
// radio does not answer are dropped and reported, never kept for later.

#include <chrono>
#include <functional>
#include <memory>

#include "radio/radio.h"

namespace vc {

// How often the worker asks an answering radio, and tries again one that doesn't answer.
struct PollIntervals {
  std::chrono::milliseconds poll{200};
  std::chrono::milliseconds retry{2000};
};

class HamlibRadio : public Radio {
 public:
  // Called on the worker thread, never after the radio has been destroyed.
  using Reporter = std::function<void(const RadioReport&)>;

  explicit HamlibRadio(Reporter reporter, PollIntervals intervals = {});
  // Stops the worker and returns once it has closed the radio, or after a quarter of a second:
  // a worker still waiting on a silent radio is left to finish that call, close and free the
  // radio on its own, so the program never waits on the radio to end.
  ~HamlibRadio() override;
  HamlibRadio(const HamlibRadio&) = delete;
  HamlibRadio& operator=(const HamlibRadio&) = delete;

  void use(const RadioSettings& settings) override;
  std::string modelName(int model) const override;
  void sendMorse(std::string text) override;
  void stopMorse() override;
  void setKeyerSpeed(int wordsPerMinute) override;

  // Hamlib's longest wait for one answer, and its tries after the first, for the worker's calls.
  static constexpr std::chrono::milliseconds kAnswerTimeout{600};
  static constexpr int kRetries = 1;

  // Workers still running, including those left to finish on their own; for tests.
  static int runningWorkers();

 private:
  struct Shared;  // what the radio and its worker share; the worker keeps it while it runs
  static void work(std::shared_ptr<Shared> shared);
  std::shared_ptr<Shared> shared_;
};

}  // namespace vc
