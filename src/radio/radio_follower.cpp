#include "radio/radio_follower.h"

#include "entry/band_mode.h"
#include "radio/radio_bands.h"
#include "radio/radio_settings_file.h"
#include "screen/error_message.h"

namespace vc {
namespace {

constexpr std::string_view kSaveSettings = "This error occurred saving the radio settings";
constexpr std::string_view kReadSettings = "This error occurred reading the radio settings; no radio is followed";

}  // namespace

void RadioFollower::attach(Radio& radio, RadioChooser& chooser, std::optional<RadioSettings> forThisRun) {
  radio_ = &radio;
  chooser_ = &chooser;
  forThisRun_ = std::move(forThisRun);
}

void RadioFollower::connect(Context& ctx) {
  if (!radio_) return;
  if (forThisRun_) return use(*forThisRun_);
  Result<RadioSettings> kept = readRadioSettings(ctx.folder);
  if (!kept.ok()) reportError(ctx.op, *kept.error, kReadSettings);
  use(kept.value);
}

void RadioFollower::use(const RadioSettings& settings) {
  settings_ = settings;
  heard_ = false;
  lossShown_ = false;
  radio_->use(settings_);
}

void RadioFollower::follow(Context& ctx, const RadioReport& report) {
  if (!report.reached) {
    heard_ = false;
    if (lossShown_) return;
    lossShown_ = true;
    ctx.op.message("The radio can't be reached: " + report.problem + "\r\n" +
                       "The band and mode boxes follow it again as soon as it answers.",
                   "Radio", Icon::Exclamation);
    return;
  }
  lossShown_ = false;
  const std::optional<int> band = bandIndexForFrequency(report.frequencyHz);
  const std::optional<int> mode = modeIndexForRadioMode(report.mode);
  // A frequency or mode the boxes have no entry for leaves them as they are.
  if (band && (!heard_ || band != band_)) selectBand(ctx.form, *band);
  if (mode && (!heard_ || mode != mode_)) selectMode(ctx.form, *mode);
  heard_ = true;
  band_ = band;
  mode_ = mode;
}

void RadioFollower::windowReloaded(Context& ctx) {
  if (!heard_) return;
  if (band_) selectBand(ctx.form, *band_);
  if (mode_) selectMode(ctx.form, *mode_);
}

void RadioFollower::chooseRadio(Context& ctx) {
  if (!chooser_) return;
  std::optional<RadioSettings> chosen = chooser_->choose(settings_);
  if (!chosen) return;
  forThisRun_.reset();
  if (Failure failure = writeRadioSettings(ctx.folder, *chosen)) reportError(ctx.op, *failure, kSaveSettings);
  use(*chosen);
}

}  // namespace vc
