#pragma once
// The serial port whose DTR line keys the transmitter, as the main window uses it: open port
// 1 or 2, close it, ask whether one is open. The line itself is set through the KeyLine.

#include <string>

namespace vc {

class KeyingPort {
 public:
  virtual ~KeyingPort() = default;

  virtual bool isOpen() const = 0;
  // Opens port 1 or 2 at 9600 baud, no parity, 8 data bits, 1 stop bit, with the keying line
  // off and RTS off too (interfaces put the transmitter's PTT on RTS). False when the port
  // doesn't exist, is in use or can't take the settings.
  virtual bool open(int portNumber) = 0;
  // Closes the open port, leaving the keying line and RTS off. False when no port was open or closing
  // failed.
  virtual bool close() = 0;
  // Closes the port if it is open and opens the one last opened again: its device went away
  // and may be back. False when it can't be opened (or none was ever opened).
  virtual bool reopen() = 0;
  // The system's name of the port last opened: "/dev/ttyUSB0", "COM1".
  virtual std::string deviceName() const = 0;
};

}  // namespace vc
