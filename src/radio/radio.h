#pragma once
// The radio as the window model sees it: told which radio to talk to, it reports what the
// radio is tuned to, or that it can't be reached. Talking to a radio can take hundreds of
// milliseconds, so an implementation works on its own thread and never makes the caller wait.

#include <optional>
#include <string>

#include "morse/radio_morse.h"

namespace vc {

struct RadioSettings {
  int model = 0;     // the radio's model number in Hamlib's list; 0: none chosen
  std::string port;  // device path, or host:port of a rigctld
  int speed = 0;     // serial speed in baud; 0: the model's own
  bool off = true;   // no radio is used, whatever the other settings say
  bool cw = false;   // Morse goes out through the radio's own keyer instead of the key line

  bool inUse() const { return !off && model > 0; }
  bool operator==(const RadioSettings&) const = default;
};

// One report from the radio: where it is tuned, or why it can't be reached.
struct RadioReport {
  bool reached = false;
  double frequencyHz = 0;
  std::string mode;     // Hamlib's name of the radio's mode: "USB", "CWR", "PKTUSB", ...
  std::string problem;  // when not reached: what went wrong, in the radio library's words
  // Not empty on a report about CW given to the radio: why it was not sent, stopped or set
  // to its speed. Such a report says nothing of the tuning.
  std::string morseProblem;
};

class Radio : public RadioMorse {
 public:
  virtual ~Radio() = default;
  // Talks to the radio the settings name from now on (none when they are not in use), and
  // returns at once; reports follow whenever what the radio is tuned to changes.
  virtual void use(const RadioSettings& settings) = 0;
  // The maker and model of a model number as the radio library names it, e.g. "Hamlib NET
  // rigctl"; "" for a number it doesn't know.
  virtual std::string modelName(int model) const = 0;
};

// The window where the operator chooses the radio.
class RadioChooser {
 public:
  virtual ~RadioChooser() = default;
  // Shows `current`; returns the operator's choice, or std::nullopt when cancelled.
  virtual std::optional<RadioSettings> choose(const RadioSettings& current) = 0;
};

}  // namespace vc
