#include "radio/radio_follower.h"

#include "entry/band_mode.h"
#include "morse/keying.h"
#include "radio/radio_bands.h"
#include "radio/radio_settings_file.h"
#include "radio/row_recheck.h"
#include "screen/error_message.h"

namespace vc {
namespace {

constexpr std::string_view kSaveSettings = "This error occurred saving the radio settings";
constexpr std::string_view kReadSettings = "This error occurred reading the radio settings; no radio is followed";

// The callsign's checks have run: it was typed and its field left.
bool callsignChecked(const MainForm& form) { return !form.txtCallsign.text.empty() && form.focus != &form.txtCallsign; }

std::string bandAndMode(const MainForm& form) { return form.cboBand.text() + " " + form.cboMode.text(); }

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
  use(ctx, kept.value);
}

void RadioFollower::use(Context& ctx, const RadioSettings& settings) {
  settings_ = settings;
  heard_ = false;
  modeChecked_.reset();
  recheckNote_.clear();
  line_ = {settings.inUse() ? connectingState(place()) : "", {}};
  radio_->use(settings_);
  keying_->radio = settings.inUse() && settings.cw ? radio_ : nullptr;
  keying_->speedChanged();
  show(ctx.form);
}

void RadioFollower::show(MainForm& form) const {
  form.lblRadio.visible = settings_.inUse();
  form.lblRadio.caption = line_.text();
}

void RadioFollower::follow(Context& ctx, const RadioReport& report) {
  MainForm& form = ctx.form;
  if (!report.morseProblem.empty()) {
    line_.note(report.morseProblem);
  } else if (!report.reached) {
    heard_ = false;
    line_ = {notAnsweringState(place(), report.problem), {}};
    if (modeChecked_) line_.note(recheckNote_);
  } else {
    const std::string bandAndModeBefore = bandAndMode(form), modeBefore = form.cboMode.text();
    const std::optional<int> band = bandIndexForFrequency(report.frequencyHz);
    const std::optional<int> mode = modeIndexForRadioMode(report.mode);
    // A frequency or mode the boxes have no entry for leaves them as they are.
    if (band && (!heard_ || band != band_)) selectBand(form, *band);
    if (mode && (!heard_ || mode != mode_)) selectMode(form, *mode);
    heard_ = true;
    band_ = band;
    mode_ = mode;
    line_ = {tunedState(report.frequencyHz, report.mode), {}};
    if (!band) line_.note("outside the contest bands: band stays " + form.cboBand.text());
    if (!mode) line_.note("mode by hand");
    if (bandAndMode(form) != bandAndModeBefore && callsignChecked(form)) {
      if (!modeChecked_) modeChecked_ = modeBefore;
      recheckNote_ = "the row is checked again for " + bandAndMode(form) + " at the next Tab or Insert";
    }
    if (modeChecked_) line_.note(recheckNote_);
  }
  show(form);
}

void RadioFollower::rowSettled(MainForm& form) {
  if (!modeChecked_ || callsignChecked(form)) return;
  modeChecked_.reset();
  line_.dropNote(recheckNote_);
  recheckNote_.clear();
  show(form);
}

void RadioFollower::recheckRow(Context& ctx) {
  if (!modeChecked_) return;
  const std::string modeChecked = *modeChecked_;
  modeChecked_.reset();
  line_.dropNote(recheckNote_);
  recheckNote_ = "the row was checked again for " + bandAndMode(ctx.form);
  line_.note(recheckNote_);
  recheckRowForBandAndMode(ctx, modeChecked);
  show(ctx.form);
}

void RadioFollower::windowReloaded(Context& ctx) {
  modeChecked_.reset();
  if (heard_) {
    if (band_) selectBand(ctx.form, *band_);
    if (mode_) selectMode(ctx.form, *mode_);
  }
  show(ctx.form);
}

void RadioFollower::chooseRadio(Context& ctx) {
  if (!chooser_) return;
  std::optional<RadioSettings> chosen = chooser_->choose(settings_);
  if (!chosen) return;
  forThisRun_.reset();
  if (Failure failure = writeRadioSettings(ctx.folder, *chosen)) reportError(ctx.op, *failure, kSaveSettings);
  use(ctx, *chosen);
}

}  // namespace vc
