// VCWinLog: a contest logger for the Varden Corvale QSO Party.
// Usage: vcwinlog [--dir PATH | --home]   (the data folder; the current folder by default)
//                 [--radio-model N --radio-port PORT [--radio-speed BAUD] [--radio-cw]]   (a radio for this run)

#include <QApplication>
#include <iostream>
#include <string>

#include "app/clock.h"
#include "app/session.h"
#include "desktop/command_line.h"
#include "desktop/realtime_kit.h"
#include "gui/app_view.h"
#include "gui/qt_event_pump.h"
#include "gui/qt_operator.h"
#include "gui/radio_dialog.h"
#include "gui/radio_link.h"
#include "gui/serial_key_line.h"
#include "morse/keying.h"
#include "morse/timing_note.h"

int main(int argc, char* argv[]) {
  const vc::desktop::LaunchRequest request = vc::desktop::readBeforeWindows(argc, argv);
  if (!request.folder) return vc::desktop::answer(request);
  QApplication application(argc, argv);
  QApplication::setDesktopFileName("vcwinlog");  // ties the window to the menu entry and its icon

  vc::gui::AppView* view = nullptr;
  vc::gui::QtOperator op([&view] { return view ? view->prepareForBox() : nullptr; });
  vc::SystemClock clock;
  // The serial port outlives the keyer that sets its line; it closes when the program ends.
  vc::gui::SerialKeyLine serialPort;
  vc::gui::QtEventPump eventPump;
  // Where the system won't give the keyer thread real-time priority itself, RealtimeKit may.
  vc::desktop::RealtimeKit realtimeKit;
  vc::Keying keying{serialPort, serialPort, eventPump, &realtimeKit};
  vc::Session session{vc::DataFolder(*request.folder), op, clock, keying};
  const vc::TimingPriority timingPriority = keying.keyer.timingPriority();
  std::cerr << "vcwinlog: " << vc::timingNote(timingPriority) << "\n";
  vc::gui::AppView appView(session, vc::timingTooltip(timingPriority));
  view = &appView;
  // The radio is closed first when the program ends, before the view it reports to goes.
  vc::gui::RadioDialog radioDialog([&view] { return view->activeWindow(); });
  vc::gui::RadioLink radioLink(session, appView);
  session.attachRadio(radioLink.radio(), radioDialog, request.radio);
  // Loading the main window runs the start-up sequence before anything is on screen.
  session.start();
  if (session.endRequested()) return 0;
  appView.open();
  return application.exec();
}
