#pragma once
// The radio given on the command line for one run, over the kept choice:
//   --radio-model N --radio-port PORT [--radio-speed BAUD] [--radio-cw]

#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "radio/radio.h"

namespace vc::desktop {

void addRadioOptions(QCommandLineParser& parser);

// The settings for this run, or std::nullopt when none were given. A number that can't be
// read, or a port or speed without a model, is an error: `error` says which.
std::optional<RadioSettings> radioSettingsFrom(const QCommandLineParser& parser, QString& error);

}  // namespace vc::desktop
