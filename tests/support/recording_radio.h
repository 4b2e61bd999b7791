#pragma once
// A radio for tests that remembers which settings it was told to use, and a radio window that
// answers from a script.

#include <optional>
#include <string>
#include <vector>

#include "radio/radio.h"

namespace vc::test {

class RecordingRadio : public Radio {
 public:
  void use(const RadioSettings& settings) override { used.push_back(settings); }
  // The one model whose name the tests read, as Hamlib gives it.
  std::string modelName(int model) const override { return model == 2 ? "Hamlib NET rigctl" : ""; }
  void sendMorse(std::string text) override { sent.push_back(std::move(text)); }
  void stopMorse() override { ++stops; }
  void setKeyerSpeed(int wordsPerMinute) override { speeds.push_back(wordsPerMinute); }
  std::vector<RadioSettings> used;
  std::vector<std::string> sent;
  int stops = 0;
  std::vector<int> speeds;
};

class ScriptedRadioChooser : public RadioChooser {
 public:
  std::optional<RadioSettings> choose(const RadioSettings& current) override {
    shown.push_back(current);
    return answer;
  }
  std::vector<RadioSettings> shown;    // what the window showed each time
  std::optional<RadioSettings> answer;  // std::nullopt: cancelled
};

inline RadioReport tunedTo(double frequencyHz, const char* mode) { return {true, frequencyHz, mode, "", ""}; }
inline RadioReport unreachable(const char* problem) { return {false, 0, "", problem, ""}; }
inline RadioReport morseProblem(const char* problem) { return {false, 0, "", "", problem}; }

}  // namespace vc::test
