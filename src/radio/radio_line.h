#pragma once
// The words of the main window's radio line: what the radio is tuned to or why it can't be
// reached, then what the program did about it. The line is read at a glance, so each part
// is short and the parts are joined by dashes.

#include <string>
#include <vector>

#include "radio/radio.h"

namespace vc {

struct RadioLine {
  std::string state;               // "Radio: 7.025 MHz CW", "Radio: not answering (...) ..."
  std::vector<std::string> notes;  // "outside the contest bands: band stays 40", ...

  // The whole line in Windows-1252, parts joined by an em dash.
  std::string text() const;
  void note(const std::string& text);
};

// The radio as the operator chose it: its model's name ("model 2" when the radio library has
// none) and, where it has one, its port: "Hamlib NET rigctl, localhost:4532".
std::string radioPlace(const RadioSettings& settings, std::string modelName);
// "Radio: 7.025 MHz CW"; the mode as Hamlib names it.
std::string tunedState(double frequencyHz, const std::string& mode);
// "Radio: not answering (Hamlib NET rigctl, localhost:4532: IO error) — band and mode by hand"
std::string notAnsweringState(const std::string& place, const std::string& problem);
// "Radio: connecting to Hamlib NET rigctl, localhost:4532"
std::string connectingState(const std::string& place);

}  // namespace vc
