/*
 * Turns each radio report into a queued call that updates the session first, so that the view then
 * mirrors the new state.
 */
#include "gui/radio_link.h"

#include "app/session.h"
#include "gui/app_view.h"

namespace vc::gui {

RadioLink::RadioLink(Session& session, AppView& view, PollIntervals intervals)
    : session_(session),
      view_(view),
      radio_(
          [this](const RadioReport& report) {
            // The report is captured by copy because the call runs after this callback has
            // returned.
            QMetaObject::invokeMethod(this, [this, report] { deliver(report); }, Qt::QueuedConnection);
          },
          intervals) {}

void RadioLink::deliver(const RadioReport& report) {
  session_.radioReport(report);
  view_.sync();
}

}  // namespace vc::gui
