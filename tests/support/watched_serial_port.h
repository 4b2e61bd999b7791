#pragma once
// A serial port for the keying tests: a pseudo-terminal stands for the device, and the control
// lines the serial key line sets on it are watched. A pseudo-terminal has no DTR or RTS, but it
// answers for its device all the same: once its other end has closed, every call on it fails,
// as on a USB adapter pulled out.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "gui/serial_key_line.h"

namespace vc::test {

class PseudoTerminal {
 public:
  PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
    if (master_ >= 0 && (grantpt(master_) != 0 || unlockpt(master_) != 0)) closeOtherEnd();
    if (master_ >= 0) name_ = ptsname(master_);
  }
  ~PseudoTerminal() { closeOtherEnd(); }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool made() const { return !name_.empty(); }
  // The device the program opens: "/dev/pts/3".
  const std::string& name() const { return name_; }
  // The device goes: the program's end is hung up and its name disappears.
  void closeOtherEnd() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

 private:
  int master_;
  std::string name_;
};

class WatchedControlLines : public gui::ControlLines {
 public:
  struct Change {
    Line line;
    bool on;
    bool made;  // false: refused, the device had gone
  };

  bool set(Handle handle, Line line, bool on) override {
    termios settings{};
    const bool present = tcgetattr(handle, &settings) == 0;
    std::lock_guard lock(mutex_);
    changes_.push_back({line, on, present});
    return present;
  }

  std::vector<Change> changes() const {
    std::lock_guard lock(mutex_);
    return changes_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    changes_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Change> changes_;
};

}  // namespace vc::test
