/*
 * A non-empty environment setting wins over the system's own port name; any port number but 1
 * reads the second variable.
 */
#include "gui/serial_device_names.h"

#include <QtGlobal>

namespace vc::gui {

QString serialDeviceName(int portNumber) {
  const QString setting = qEnvironmentVariable(portNumber == 1 ? "VCWINLOG_PORT1" : "VCWINLOG_PORT2");
  if (!setting.isEmpty()) return setting;
#ifdef Q_OS_WIN
  return QStringLiteral("COM%1").arg(portNumber);
#else
  return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
}

}  // namespace vc::gui
