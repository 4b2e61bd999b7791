#pragma once
// The band and mode boxes follow the radio: a new band or mode on the radio is chosen in the
// boxes just as the operator's band and mode commands choose it. The operator may still choose
// by hand; the radio's next change of band or mode wins.
//
// What the radio is doing shows in the radio line of the main window, never in a message box:
// where it is tuned, that it doesn't answer (the boxes are then the operator's), a frequency
// outside the contest bands, CW it could not send or stop, and a row checked again.
//
// A band or mode the radio changes under a callsign already checked would log the contact
// under checks made for another band or mode, so the row's checks for the new ones run again
// at the operator's next Tab or Insert, before anything is logged. Changes the operator makes
// with the band and mode commands repeat no check.
//
// With "Send CW through the radio" chosen, every Morse send goes to the radio's own keyer.

#include <optional>
#include <string>

#include "radio/radio.h"
#include "radio/radio_line.h"
#include "screen/context.h"

namespace vc {

struct Keying;

class RadioFollower {
 public:
  // The radio, the window that chooses it, settings given for this run only, which stand over
  // the kept ones until the operator chooses again, and the keying the radio may take over.
  void attach(Radio& radio, RadioChooser& chooser, std::optional<RadioSettings> forThisRun, Keying& keying);
  bool attached() const { return radio_ != nullptr; }

  // Start-up: talks to the chosen radio, if any.
  void connect(Context& ctx);
  // The radio's report.
  void follow(Context& ctx, const RadioReport& report);
  // The main window was loaded anew: its boxes and radio line take the radio's state again.
  void windowReloaded(Context& ctx);
  // The "Radio..." command: the operator chooses the radio; the choice is kept.
  void chooseRadio(Context& ctx);

  // After every event: a row emptied, or the cursor back in the callsign field whose leaving
  // checks it anew, needs no second check.
  void rowSettled(MainForm& form);
  // Whether the radio changed the band or mode under the checked callsign of the row.
  bool rowRecheckDue() const { return modeChecked_.has_value(); }
  // Runs the row's checks for the band and mode now chosen; says so in the radio line.
  void recheckRow(Context& ctx);

 private:
  void use(Context& ctx, const RadioSettings& settings);
  void show(MainForm& form) const;
  // The radio in use, as the radio line names it: "Hamlib NET rigctl, localhost:4532".
  std::string place() const { return radioPlace(settings_, radio_->modelName(settings_.model)); }

  Radio* radio_ = nullptr;
  RadioChooser* chooser_ = nullptr;
  Keying* keying_ = nullptr;
  std::optional<RadioSettings> forThisRun_;
  RadioSettings settings_;
  // What the radio last reported; nothing yet since it was (re)connected while !heard_.
  bool heard_ = false;
  std::optional<int> band_, mode_;
  RadioLine line_;
  // The mode the row's callsign was checked under, while its checks are due again.
  std::optional<std::string> modeChecked_;
  std::string recheckNote_;
};

}  // namespace vc
