#include "gui/serial_key_line.h"

#include "gui/serial_device_names.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace vc::gui {

SerialKeyLine::SerialKeyLine() = default;

SerialKeyLine::~SerialKeyLine() { close(); }

bool SerialKeyLine::isOpen() const {
  std::lock_guard lock(mutex_);
  return open_;
}

bool SerialKeyLine::open(int portNumber) {
  std::lock_guard lock(mutex_);
  if (open_) return false;
  port_.setPortName(serialDeviceName(portNumber));
  if (!port_.open(QIODevice::WriteOnly)) return false;
  handle_ = port_.handle();
  // The settings come first: on Windows each settings call rewrites the line state, DTR
  // included, so a DTR turned off before them could be on again after.
  const bool settled = port_.setBaudRate(QSerialPort::Baud9600) && port_.setParity(QSerialPort::NoParity) &&
                       port_.setDataBits(QSerialPort::Data8) && port_.setStopBits(QSerialPort::OneStop) &&
                       dropDtrWhenClosed() && setDtr(false);
  if (!settled) {
    port_.close();
    return false;
  }
  open_ = true;
  return true;
}

bool SerialKeyLine::close() {
  std::lock_guard lock(mutex_);
  if (!open_) return false;
  setDtr(false);
  port_.close();
  open_ = false;
  return true;
}

void SerialKeyLine::keyDown(Clock::time_point) {
  std::lock_guard lock(mutex_);
  if (open_) setDtr(true);
}

void SerialKeyLine::keyUp(Clock::time_point) {
  std::lock_guard lock(mutex_);
  if (open_) setDtr(false);
}

// A port left at -hupcl by an earlier program keeps DTR up when it is closed, and so does the
// system when this program dies with the key down: the transmitter would stay keyed. With
// HUPCL the system's last close of the port, however it comes, turns DTR off. Windows turns
// DTR off when the port's handle is closed.
bool SerialKeyLine::dropDtrWhenClosed() {
#ifdef Q_OS_WIN
  return true;
#else
  termios settings{};
  if (tcgetattr(handle_, &settings) != 0) return false;
  settings.c_cflag |= HUPCL;
  return tcsetattr(handle_, TCSANOW, &settings) == 0;
#endif
}

bool SerialKeyLine::setDtr(bool on) {
#ifdef Q_OS_WIN
  return EscapeCommFunction(handle_, on ? SETDTR : CLRDTR) != 0;
#else
  int bits = TIOCM_DTR;
  return ioctl(handle_, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
#endif
}

}  // namespace vc::gui
