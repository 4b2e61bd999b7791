/*
 * Builds the texts of the radio line: one function for each state the radio can be in, and
 * RadioLine to join a state with its notes.
 */
#include "radio/radio_line.h"

#include <algorithm>
#include <cstdio>

namespace vc {
namespace {

// The space after \x97 also ends the hex escape.
constexpr const char* kDash = " \x97 ";  // an em dash in Windows-1252

}  // namespace

std::string radioPlace(const RadioSettings& settings, std::string modelName) {
  if (modelName.empty()) modelName = "model " + std::to_string(settings.model);
  return settings.port.empty() ? modelName : modelName + ", " + settings.port;
}

std::string RadioLine::text() const {
  std::string line = state;
  for (const std::string& part : notes) line += kDash + part;
  return line;
}

void RadioLine::note(const std::string& text) {
  // A note already standing is not added again, so several CW texts failing alike show one note.
  if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
}


std::string tunedState(double frequencyHz, const std::string& mode) {
  char megahertz[32];
  // Rounded to the nearest kilohertz: 7025400 Hz gives "7.025 MHz".
  std::snprintf(megahertz, sizeof megahertz, "%.3f MHz", frequencyHz / 1e6);
  std::string state = std::string("Radio: ") + megahertz;
  if (!mode.empty()) state += " " + mode;
  return state;
}

std::string notAnsweringState(const std::string& place, const std::string& problem) {
  return "Radio: not answering (" + place + ": " + problem + ")" + kDash + "band and mode by hand";
}

std::string connectingState(const std::string& place) { return "Radio: connecting to " + place; }

}  // namespace vc
