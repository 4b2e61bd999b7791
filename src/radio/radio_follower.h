#pragma once
// The band and mode boxes follow the radio: a new band or mode on the radio is chosen in the
// boxes just as the operator's band and mode commands choose it. The operator may still choose
// by hand; the radio's next change of band or mode wins. A radio that can't be reached is
// reported once, until it answers again.

#include <optional>

#include "radio/radio.h"
#include "screen/context.h"

namespace vc {

class RadioFollower {
 public:
  // The radio, the window that chooses it, and settings given for this run only, which stand
  // over the kept ones until the operator chooses again.
  void attach(Radio& radio, RadioChooser& chooser, std::optional<RadioSettings> forThisRun);
  bool attached() const { return radio_ != nullptr; }

  // Start-up: talks to the chosen radio, if any.
  void connect(Context& ctx);
  // The radio's report.
  void follow(Context& ctx, const RadioReport& report);
  // The main window was loaded anew: its boxes take the radio's band and mode again.
  void windowReloaded(Context& ctx);
  // The "Radio..." command: the operator chooses the radio; the choice is kept.
  void chooseRadio(Context& ctx);

 private:
  void use(const RadioSettings& settings);

  Radio* radio_ = nullptr;
  RadioChooser* chooser_ = nullptr;
  std::optional<RadioSettings> forThisRun_;
  RadioSettings settings_;
  // What the radio last reported; nothing yet since it was (re)connected while !heard_.
  bool heard_ = false;
  std::optional<int> band_, mode_;
  bool lossShown_ = false;
};

}  // namespace vc
