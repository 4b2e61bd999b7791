#include "gui/qt_event_pump.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace vc::gui {

void QtEventPump::processEvents(std::chrono::steady_clock::time_point deadline) {
  const auto now = std::chrono::steady_clock::now();
  if (deadline <= now) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer's event ends the wait at the deadline if nothing else has by then.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(static_cast<int>(std::min<long long>(wait, std::numeric_limits<int>::max())));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace vc::gui
