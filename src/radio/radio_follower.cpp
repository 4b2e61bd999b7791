/*
 * Turns the radio's reports into choices in the band and mode boxes and into the text of the radio
 * line. connect() and chooseRadio() settle which settings hold, and use() starts over with them.
 * follow() then takes in each report and ends in show(), which builds the line anew from the kept
 * state. Without attach() first, connect() does nothing.
 */
#include "radio/radio_follower.h"

#include "entry/band_mode.h"
#include "entry/row_recheck.h"
#include "morse/keying.h"
#include "radio/radio_bands.h"
#include "radio/radio_settings_file.h"
#include "screen/error_message.h"

namespace vc {
namespace {

constexpr std::string_view kSaveSettings = "This error occurred saving the radio settings";
constexpr std::string_view kReadSettings = "This error occurred reading the radio settings; no radio is followed";

// "40 CW"
std::string named(const BandAndMode& chosen) { return chosen.band + " " + chosen.mode; }

}  // namespace

void RadioFollower::attach(Radio& radio, RadioChooser& chooser, std::optional<RadioSettings> forThisRun,
                           Keying& keying) {
  radio_ = &radio;
  chooser_ = &chooser;
  keying_ = &keying;
  forThisRun_ = std::move(forThisRun);
}

void RadioFollower::connect(Context& ctx) {
  if (!radio_) return;
  if (forThisRun_) return use(ctx, *forThisRun_);
  Result<RadioSettings> kept = readRadioSettings(ctx.folder);
  if (!kept.ok()) reportError(ctx.op, *kept.error, kReadSettings);
  // After a failed read the value still holds the defaults, which are off, so no radio is used.
  use(ctx, kept.value);
}

void RadioFollower::use(Context& ctx, const RadioSettings& settings) {
  settings_ = settings;
  heard_ = false;
  chosenByRadio_.reset();
  recheckedFor_.reset();
  line_ = {settings.inUse() ? connectingState(place()) : "", {}};
  radio_->use(settings_);
  // Set before speedChanged() runs, so that call already finds the radio Morse now goes to, or
  // none.
  keying_->radio = settings.inUse() && settings.cw ? radio_ : nullptr;
  keying_->speedChanged();
  show(ctx.form);
}

void RadioFollower::show(MainForm& form) const {
  form.lblRadio.visible = settings_.inUse();
  // Works on a copy: the notes on the boxes and the row are worked out at each call and vanish
  // once untrue, while line_ keeps the CW notes.
  RadioLine line{line_.state, {}};
  if (heard_ && !band_) line.note("outside the contest bands: band stays " + form.cboBand.text());
  if (heard_ && !mode_) line.note("mode by hand");
  for (const std::string& note : line_.notes) line.note(note);
  if (std::string note = rowNote(form); !note.empty()) line.note(note);
  form.lblRadio.caption = line.text();
}

std::string RadioFollower::rowNote(const MainForm& form) const {
  const BandAndMode now = form.bandAndMode();
  // An empty chosenByRadio_ equals no choice, so nothing is said of the row before the radio has
  // chosen.
  if (now != chosenByRadio_) return "";
  if (rowRecheckDue(form)) return "the row is checked again for " + named(now) + " at the next Tab or Insert";
  if (now == recheckedFor_) return "the row was checked again for " + named(now);
  return "";
}

void RadioFollower::follow(Context& ctx, const RadioReport& report) {
  MainForm& form = ctx.form;
  // Tested first because a CW note leaves reached false: the next branch would take it for a lost
  // radio.
  if (!report.morseProblem.empty()) {
    line_.note(report.morseProblem);
  } else if (!report.reached) {
    // Makes the next reading count as a new tuning even at the same frequency and mode.
    heard_ = false;
    line_ = {notAnsweringState(place(), report.problem), {}};
  } else if (!heard_ || report.frequencyHz != frequencyHz_ || report.mode != radioMode_) {
    // Tuned anew: the boxes take the radio's band and mode, both, over any choice by hand. A
    // frequency or mode the boxes have no entry for leaves that box as it is.
    heard_ = true;
    frequencyHz_ = report.frequencyHz;
    radioMode_ = report.mode;
    band_ = bandIndexForFrequency(report.frequencyHz);
    mode_ = modeIndexForRadioMode(report.mode);
    if (band_) selectBand(form, *band_);
    if (mode_) selectMode(form, *mode_);
    // Read back from the boxes, so a box left alone counts too: at 10.1 MHz CW with 40 showing,
    // this holds 40 CW.
    chosenByRadio_ = form.bandAndMode();
    line_ = {tunedState(report.frequencyHz, report.mode), {}};
  }
  show(form);
}

void RadioFollower::refresh(MainForm& form) {
  if (!radio_) return;
  if (!callsignChecked(form)) recheckedFor_.reset();
  show(form);
}

void RadioFollower::rowRechecked(MainForm& form) {
  recheckedFor_ = form.bandAndMode();
  show(form);
}

void RadioFollower::windowReloaded(Context& ctx) {
  recheckedFor_.reset();
  if (heard_) {
    if (band_) selectBand(ctx.form, *band_);
    if (mode_) selectMode(ctx.form, *mode_);
    chosenByRadio_ = ctx.form.bandAndMode();
  }
  show(ctx.form);
}

void RadioFollower::chooseRadio(Context& ctx) {
  if (!chooser_) return;
  std::optional<RadioSettings> chosen = chooser_->choose(settings_);
  if (!chosen) return;
  // The new choice ends the settings given for this run, and is used below even when saving it
  // fails.
  forThisRun_.reset();
  if (Failure failure = writeRadioSettings(ctx.folder, *chosen)) reportError(ctx.op, *failure, kSaveSettings);
  use(ctx, *chosen);
}

}  // namespace vc
