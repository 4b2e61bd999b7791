#pragma once
// The program's command line: the data folder it names, or the answer (help, version, an error)
// that ends the program before any window opens.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "desktop/data_folder_choice.h"
#include "radio/radio.h"

namespace vc::desktop {

struct LaunchRequest {
  std::optional<std::filesystem::path> folder;  // set when the program is to run there
  std::optional<RadioSettings> radio;            // a radio for this run, over the kept choice
  int exitCode = 0;                              // otherwise the program ends with this code,
  QString output;                                // after this text on standard output
  QString error;                                 // or this one line on standard error
};

// Reads `arguments` (the program's name first): `--dir PATH` runs in PATH, `--home` in the
// operator's own folder (made ready first), neither in the current folder;
// `--radio-model N --radio-port PORT [--radio-speed BAUD]` name a radio for this run.
LaunchRequest readCommandLine(const QStringList& arguments, const FolderPlaces& places);

// Reads the command line before the window system is touched, so that help, the version and
// refusals need no display. The window system's own options (-platform, -style, -session ...)
// are passed over: the application object takes them when the program runs.
LaunchRequest readBeforeWindows(int& argc, char** argv);

// Prints the request's output and error and returns its exit code.
int answer(const LaunchRequest& request);

}  // namespace vc::desktop
