#pragma once
// The Morse keying as tests use it: a recording key line, a port that opens only the port
// numbers a test says exist, and a scripted event pump.

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "morse/keying.h"
#include "support/recording_key_line.h"
#include "support/scripted_pump.h"

namespace vc::test {

class FakeKeyingPort : public KeyingPort {
 public:
  // When a port opened or closed, on the clock the recording key line uses.
  struct Change {
    std::chrono::steady_clock::time_point at;
    int openPort;  // 0 after closing
  };

  bool isOpen() const override { return openPort != 0; }
  bool open(int portNumber) override {
    ++opens;
    lastPort = portNumber;
    if (present.count(portNumber) == 0) return false;
    openPort = portNumber;
    changes.push_back({std::chrono::steady_clock::now(), openPort});
    return true;
  }
  bool close() override {
    if (openPort == 0) return false;
    openPort = 0;
    changes.push_back({std::chrono::steady_clock::now(), openPort});
    return true;
  }
  bool reopen() override {
    ++reopens;
    close();
    return lastPort != 0 && open(lastPort);
  }
  std::string deviceName() const override { return "COM" + std::to_string(lastPort); }

  std::set<int> present;  // no serial port unless a test adds one
  int openPort = 0;
  int opens = 0;
  int reopens = 0;
  int lastPort = 0;
  std::vector<Change> changes;
};

struct TestKeying {
  RecordingKeyLine line;
  FakeKeyingPort port;
  ScriptedPump pump;
  Keying keying{line, port, pump};
};

}  // namespace vc::test
