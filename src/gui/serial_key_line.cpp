#include "gui/serial_key_line.h"

#include "gui/cp1252.h"
#include "gui/serial_device_names.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace vc::gui {

bool ControlLines::set(Handle handle, Line line, bool on) {
#ifdef Q_OS_WIN
  const DWORD function = line == Line::Dtr ? (on ? SETDTR : CLRDTR) : (on ? SETRTS : CLRRTS);
  return EscapeCommFunction(handle, function) != 0;
#else
  int bits = line == Line::Dtr ? TIOCM_DTR : TIOCM_RTS;
  return ioctl(handle, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
#endif
}

ControlLines& SerialKeyLine::systemLines() {
  static ControlLines lines;
  return lines;
}

SerialKeyLine::SerialKeyLine(ControlLines& lines) : lines_(lines) {}

SerialKeyLine::~SerialKeyLine() { close(); }

bool SerialKeyLine::isOpen() const {
  std::lock_guard lock(mutex_);
  return open_;
}

bool SerialKeyLine::open(int portNumber) {
  std::lock_guard lock(mutex_);
  if (open_) return false;
  return openLocked(portNumber);
}

bool SerialKeyLine::close() {
  std::lock_guard lock(mutex_);
  if (!open_) return false;
  closeLocked();
  return true;
}

bool SerialKeyLine::reopen() {
  std::lock_guard lock(mutex_);
  if (open_) closeLocked();
  return lastPortNumber_ != 0 && openLocked(lastPortNumber_);
}

std::string SerialKeyLine::deviceName() const {
  std::lock_guard lock(mutex_);
  return toCp1252(serialDeviceName(lastPortNumber_));
}

bool SerialKeyLine::keyDown(Clock::time_point) {
  std::lock_guard lock(mutex_);
  return !open_ || setLine(ControlLines::Line::Dtr, true);
}

bool SerialKeyLine::keyUp(Clock::time_point) {
  std::lock_guard lock(mutex_);
  return !open_ || setLine(ControlLines::Line::Dtr, false);
}

bool SerialKeyLine::openLocked(int portNumber) {
  lastPortNumber_ = portNumber;
  port_.setPortName(serialDeviceName(portNumber));
  if (!port_.open(QIODevice::WriteOnly)) return false;
  handle_ = port_.handle();
  // The settings come first: on Windows each settings call rewrites the line state, DTR and
  // RTS included, so a line turned off before them could be on again after.
  const bool settled = port_.setBaudRate(QSerialPort::Baud9600) && port_.setParity(QSerialPort::NoParity) &&
                       port_.setDataBits(QSerialPort::Data8) && port_.setStopBits(QSerialPort::OneStop) &&
                       dropLinesWhenClosed() && setLine(ControlLines::Line::Dtr, false) &&
                       setLine(ControlLines::Line::Rts, false);
  if (!settled) {
    port_.close();
    return false;
  }
  open_ = true;
  return true;
}

// A device that has gone refuses both changes; it is closed all the same.
void SerialKeyLine::closeLocked() {
  setLine(ControlLines::Line::Dtr, false);
  setLine(ControlLines::Line::Rts, false);
  port_.close();
  open_ = false;
}

// A port left at -hupcl by an earlier program keeps DTR and RTS up when it is closed, and so
// does the system when this program dies with the key down: the transmitter would stay keyed.
// With HUPCL the system's last close of the port, however it comes, turns both off. Windows
// turns them off when the port's handle is closed.
bool SerialKeyLine::dropLinesWhenClosed() {
#ifdef Q_OS_WIN
  return true;
#else
  termios settings{};
  if (tcgetattr(handle_, &settings) != 0) return false;
  settings.c_cflag |= HUPCL;
  return tcsetattr(handle_, TCSANOW, &settings) == 0;
#endif
}

bool SerialKeyLine::setLine(ControlLines::Line line, bool on) { return lines_.set(handle_, line, on); }

}  // namespace vc::gui
