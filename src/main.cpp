// VCWinLog: a contest logger for the Varden Corvale QSO Party.
// Usage: vcwinlog [--dir PATH]   (the data folder; the current folder by default)
//                 [--radio-model N --radio-port PORT [--radio-speed BAUD]]   (a radio for this run)

#include <QApplication>
#include <QCommandLineParser>
#include <filesystem>
#include <iostream>

#include "app/clock.h"
#include "app/session.h"
#include "gui/app_view.h"
#include "gui/qt_event_pump.h"
#include "gui/qt_operator.h"
#include "gui/radio_dialog.h"
#include "gui/radio_link.h"
#include "gui/radio_options.h"
#include "gui/serial_key_line.h"
#include "morse/keying.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("The data folder."), QStringLiteral("PATH"));
  parser.addOption(dirOption);
  vc::gui::addRadioOptions(parser);
  const char* usage = "usage: vcwinlog [--dir PATH] [--radio-model N --radio-port PORT [--radio-speed BAUD]]\n";
  if (!parser.parse(QApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
    std::cerr << usage;
    return 2;
  }
  QString radioError;
  const std::optional<vc::RadioSettings> radioForThisRun = vc::gui::radioSettingsFrom(parser, radioError);
  if (!radioError.isEmpty()) {
    std::cerr << "vcwinlog: " << radioError.toStdString() << "\n" << usage;
    return 2;
  }
  std::filesystem::path folder =
      parser.isSet(dirOption) ? std::filesystem::path(parser.value(dirOption).toStdString()) : std::filesystem::current_path();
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
  vc::gui::AppView appView(session);
  view = &appView;
  // The radio is closed first when the program ends, before the view it reports to goes.
  vc::gui::RadioDialog radioDialog([&view] { return view->activeWindow(); });
  vc::gui::RadioLink radioLink(session, appView);
  session.attachRadio(radioLink.radio(), radioDialog, radioForThisRun);
  // Loading the main window runs the start-up sequence before anything is on screen.
  session.start();
  if (session.endRequested()) return 0;
  appView.open();
  return application.exec();
}
