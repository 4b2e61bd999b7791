#pragma once
// Which device the program's port 1 and port 2 name. By default the first two serial ports of
// the system (COM1 and COM2 on Windows, /dev/ttyS0 and /dev/ttyS1 elsewhere); the environment
// variables VCWINLOG_PORT1 and VCWINLOG_PORT2 name another device, such as a USB adapter
// (/dev/ttyUSB0, COM5).

#include <QString>

namespace vc::gui {

QString serialDeviceName(int portNumber);

}  // namespace vc::gui
