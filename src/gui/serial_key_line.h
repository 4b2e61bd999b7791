#pragma once
// The keying line on a real serial port: Qt Serial Port opens and closes it, and the DTR line
// is set through the port's system handle, since the keyer sets it from its own thread.

#include <QSerialPort>
#include <mutex>
#include <string>
#include <utility>

#include "morse/key_line.h"
#include "morse/keying_port.h"

namespace vc::gui {

// A port's DTR and RTS lines as the system sets them, through the port's handle. The serial
// key line makes every change of a line here, so a test can watch them on a device that has
// no such lines.
class ControlLines {
 public:
  using Handle = decltype(std::declval<QSerialPort&>().handle());
  enum class Line { Dtr, Rts };

  virtual ~ControlLines() = default;
  // False when the system refused: the device has no such line, or it has gone.
  virtual bool set(Handle handle, Line line, bool on);
};

class SerialKeyLine : public KeyLine, public KeyingPort {
 public:
  explicit SerialKeyLine(ControlLines& lines = systemLines());
  ~SerialKeyLine() override;

  // --- KeyingPort, from the window's thread ---
  bool isOpen() const override;
  // Opens the device named for the port number, applies the settings, makes the system turn
  // DTR and RTS off whenever the port is closed (also when the program dies), and turns both
  // off at once: most systems turn them on when a port opens, and on DTR that keys the
  // transmitter; so does RTS on the many interfaces that put the transmitter's PTT there. A
  // device whose lines can't be set (a pseudo-terminal has none) is no keying port and is
  // closed again.
  bool open(int portNumber) override;
  // Turns DTR and RTS off, then closes.
  bool close() override;
  bool reopen() override;
  std::string deviceName() const override;

  // --- KeyLine, from the keyer's thread; nothing happens while no port is open. A change
  // fails when the port's device has gone (a USB adapter pulled out). ---
  bool keyDown(Clock::time_point due) override;
  bool keyUp(Clock::time_point due) override;

 private:
  static ControlLines& systemLines();
  // Each with mutex_ held.
  bool openLocked(int portNumber);
  void closeLocked();
  bool dropLinesWhenClosed();
  bool setLine(ControlLines::Line line, bool on);

  ControlLines& lines_;
  mutable std::mutex mutex_;
  QSerialPort port_;
  ControlLines::Handle handle_{};
  bool open_ = false;
  int lastPortNumber_ = 0;  // the port last opened; 0: none yet
};

}  // namespace vc::gui
