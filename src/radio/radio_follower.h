#pragma once
// The band and mode boxes follow the radio: whenever the radio is tuned anew, its band and mode
// are both chosen in the boxes, just as the operator's band and mode commands choose them. The
// operator may still choose by hand; the radio's next change wins, band and mode alike.
//
// What the radio is doing shows in the radio line of the main window, never in a message box:
// where it is tuned, that it doesn't answer (the boxes are then the operator's), a frequency
// outside the contest bands, CW it could not send or stop, and a row checked again for the
// band and mode the radio chose (entry/row_recheck.h). A note stands only while it is true:
// the notes on the row go with the row and with a band or mode chosen by hand.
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

  // After every event: the radio line follows the row and the boxes.
  void refresh(MainForm& form);
  // The row's checks ran again for the band and mode now chosen.
  void rowRechecked(MainForm& form);

 private:
  void use(Context& ctx, const RadioSettings& settings);
  void show(MainForm& form) const;
  // What the line says of the row: a check due or made again for the band and mode the radio
  // chose; "" once the boxes hold another choice.
  std::string rowNote(const MainForm& form) const;
  // The radio in use, as the radio line names it: "Hamlib NET rigctl, localhost:4532".
  std::string place() const { return radioPlace(settings_, radio_->modelName(settings_.model)); }

  Radio* radio_ = nullptr;
  RadioChooser* chooser_ = nullptr;
  Keying* keying_ = nullptr;
  std::optional<RadioSettings> forThisRun_;
  RadioSettings settings_;
  // What the radio last reported; nothing yet since it was (re)connected while !heard_.
  bool heard_ = false;
  double frequencyHz_ = 0;
  std::string radioMode_;
  std::optional<int> band_, mode_;  // the boxes' entries for them, where they have one
  // The radio's state and the notes on its CW.
  RadioLine line_;
  // The band and mode the boxes took at the radio's last change.
  std::optional<BandAndMode> chosenByRadio_;
  // The band and mode the row was last checked again for, while its callsign stands checked.
  std::optional<BandAndMode> recheckedFor_;
};

}  // namespace vc
