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
  const bool settled = setDtr(false) && port_.setBaudRate(QSerialPort::Baud9600) &&
                       port_.setParity(QSerialPort::NoParity) && port_.setDataBits(QSerialPort::Data8) &&
                       port_.setStopBits(QSerialPort::OneStop);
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

bool SerialKeyLine::setDtr(bool on) {
#ifdef Q_OS_WIN
  return EscapeCommFunction(handle_, on ? SETDTR : CLRDTR) != 0;
#else
  int bits = TIOCM_DTR;
  return ioctl(handle_, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
#endif
}

}  // namespace vc::gui
