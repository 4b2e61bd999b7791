#pragma once
// The keying line on a real serial port: Qt Serial Port opens and closes it, and the DTR line
// is set through the port's system handle, since the keyer sets it from its own thread.

#include <QSerialPort>
#include <mutex>
#include <utility>

#include "morse/key_line.h"
#include "morse/keying_port.h"

namespace vc::gui {

class SerialKeyLine : public KeyLine, public KeyingPort {
 public:
  SerialKeyLine();
  ~SerialKeyLine() override;

  // --- KeyingPort, from the window's thread ---
  bool isOpen() const override;
  // Opens the device named for the port number, applies the settings, makes the system turn
  // DTR off whenever the port is closed (also when the program dies), and turns DTR off at
  // once: most systems turn it on when a port opens, which would key the transmitter. A
  // device whose DTR can't be set (a pseudo-terminal has none) is no keying port and is
  // closed again.
  bool open(int portNumber) override;
  // Turns DTR off, then closes.
  bool close() override;

  // --- KeyLine, from the keyer's thread; nothing happens while no port is open ---
  void keyDown(Clock::time_point due) override;
  void keyUp(Clock::time_point due) override;

 private:
  bool dropDtrWhenClosed();  // with mutex_ held
  bool setDtr(bool on);      // with mutex_ held

  mutable std::mutex mutex_;
  QSerialPort port_;
  decltype(std::declval<QSerialPort&>().handle()) handle_{};
  bool open_ = false;
};

}  // namespace vc::gui
