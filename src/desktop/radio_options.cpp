/*
 * Adds the radio options to the parser and turns their parsed values into settings for one run.
 * The options must be added before the parser runs, as they are looked up afterwards by the same
 * names. The model decides whether there is a radio at all.
 */
#include "desktop/radio_options.h"

namespace vc::desktop {
namespace {

const QString kModel = QStringLiteral("radio-model");
const QString kPort = QStringLiteral("radio-port");
const QString kSpeed = QStringLiteral("radio-speed");
const QString kCw = QStringLiteral("radio-cw");

// Text that is no whole number, or too large for an int, is refused like zero and negatives:
// "9600" gives 9600, "0" and "fast" give nothing.
std::optional<int> positiveNumber(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

void addRadioOptions(QCommandLineParser& parser) {
  parser.addOption({kModel, QStringLiteral("Radio for this run: Hamlib's model number (2: a rigctld)."), QStringLiteral("N")});
  parser.addOption({kPort, QStringLiteral("The radio's device, or host:port of a rigctld."), QStringLiteral("PORT")});
  parser.addOption({kSpeed, QStringLiteral("The radio's serial speed in baud."), QStringLiteral("BAUD")});
  parser.addOption({kCw, QStringLiteral("Send Morse through the radio's own keyer, not the serial key line.")});
}

std::optional<RadioSettings> radioSettingsFrom(const QCommandLineParser& parser, QString& error) {
  // Without a model the other options have nothing to apply to, so they are an error; with none of
  // them given, error stays untouched.
  if (!parser.isSet(kModel)) {
    if (parser.isSet(kPort) || parser.isSet(kSpeed)) error = QStringLiteral("--radio-port and --radio-speed need --radio-model");
    else if (parser.isSet(kCw)) error = QStringLiteral("--radio-cw needs --radio-model");
    return std::nullopt;
  }
  RadioSettings settings;
  settings.off = false;
  const std::optional<int> model = positiveNumber(parser.value(kModel));
  if (!model) {
    error = QStringLiteral("--radio-model needs Hamlib's model number");
    return std::nullopt;
  }
  settings.model = *model;
  // The port is passed on unchecked, and is empty when the option was not given.
  settings.port = parser.value(kPort).toStdString();
  settings.cw = parser.isSet(kCw);
  // Without this option the speed keeps the default of RadioSettings.
  if (parser.isSet(kSpeed)) {
    const std::optional<int> speed = positiveNumber(parser.value(kSpeed));
    if (!speed) {
      error = QStringLiteral("--radio-speed needs a speed in baud");
      return std::nullopt;
    }
    settings.speed = *speed;
  }
  return settings;
}

}  // namespace vc::desktop
