#pragma once
// The Hamlib radio joined to the window: its worker thread's reports reach the session on the
// window's thread as queued events, and the view then shows what changed. The window never
// waits on the radio. Destroying the link closes the radio before anything it reports to goes.

#include <QObject>

#include "radio/hamlib_radio.h"

namespace vc {
class Session;
}

namespace vc::gui {

class AppView;

class RadioLink : public QObject {
 public:
  RadioLink(Session& session, AppView& view, PollIntervals intervals = {});

  Radio& radio() { return radio_; }

 private:
  void deliver(const RadioReport& report);  // on the window's thread

  Session& session_;
  AppView& view_;
  HamlibRadio radio_;  // last: its worker stops before the rest goes
};

}  // namespace vc::gui
