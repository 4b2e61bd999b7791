// VCWinLog: a contest logger for the Varden Corvale QSO Party.
// Usage: vcwinlog [--dir PATH]   (the data folder; the current folder by default)

#include <QApplication>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/clock.h"
#include "app/session.h"
#include "gui/app_view.h"
#include "gui/qt_event_pump.h"
#include "gui/qt_operator.h"
#include "gui/serial_key_line.h"
#include "morse/keying.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  std::filesystem::path folder = std::filesystem::current_path();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
      folder = argv[++i];
    } else {
      std::cerr << "usage: vcwinlog [--dir PATH]\n";
      return 2;
    }
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::cerr << "vcwinlog: " << folder << " is not a folder\n";
    return 2;
  }

  vc::gui::AppView* view = nullptr;
  vc::gui::QtOperator op([&view] { return view ? view->activeWindow() : nullptr; });
  vc::SystemClock clock;
  // The serial port outlives the keyer that sets its line; it closes when the program ends.
  vc::gui::SerialKeyLine serialPort;
  vc::gui::QtEventPump eventPump;
  vc::Keying keying{serialPort, serialPort, eventPump};
  vc::Session session{vc::DataFolder(std::filesystem::absolute(folder)), op, clock, keying};
  const std::string timingNote = "Morse timing: " + keying.keyer.timingPriority().describe();
  std::cerr << "vcwinlog: " << timingNote << "\n";
  vc::gui::AppView appView(session, timingNote);
  view = &appView;
  // Loading the main window runs the start-up sequence before anything is on screen.
  session.start();
  if (session.endRequested()) return 0;
  appView.open();
  return application.exec();
}
