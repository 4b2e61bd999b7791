#include "radio/radio_line.h"

#include <algorithm>
#include <cstdio>

#include "radio/hamlib_models.h"

namespace vc {
namespace {

constexpr const char* kDash = " \x97 ";  // an em dash in Windows-1252

// The radio as the operator chose it: its model and, where it has one, its port.
std::string radioPlace(const RadioSettings& settings) {
  std::string name = hamlibModelName(settings.model);
  if (name.empty()) name = "model " + std::to_string(settings.model);
  return settings.port.empty() ? name : name + ", " + settings.port;
}

}  // namespace

std::string RadioLine::text() const {
  std::string line = state;
  for (const std::string& part : notes) line += kDash + part;
  return line;
}

void RadioLine::note(const std::string& text) {
  if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
}

void RadioLine::dropNote(const std::string& text) { notes.erase(std::remove(notes.begin(), notes.end(), text), notes.end()); }

std::string tunedState(double frequencyHz, const std::string& mode) {
  char megahertz[32];
  std::snprintf(megahertz, sizeof megahertz, "%.3f MHz", frequencyHz / 1e6);
  std::string state = std::string("Radio: ") + megahertz;
  if (!mode.empty()) state += " " + mode;
  return state;
}

std::string notAnsweringState(const RadioSettings& settings, const std::string& problem) {
  return "Radio: not answering (" + radioPlace(settings) + ": " + problem + ")" + kDash + "band and mode by hand";
}

std::string connectingState(const RadioSettings& settings) { return "Radio: connecting to " + radioPlace(settings); }

}  // namespace vc
