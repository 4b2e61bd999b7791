#pragma once
// A real rigctld in front of Hamlib's dummy radio, on a free local port, for the tests that
// reach it through Hamlib's network model; and rigctl to turn its dial.

#include <string>
#include <sys/types.h>
#include <vector>

namespace vc::test {

class RigctldProcess {
 public:
  RigctldProcess();  // picks a free port; not started yet
  ~RigctldProcess();
  RigctldProcess(const RigctldProcess&) = delete;
  RigctldProcess& operator=(const RigctldProcess&) = delete;

  // Starts rigctld -m 1 and waits until it takes connections; false when it doesn't. Its own
  // trace of every command it receives (-vvvvv) goes to a file that trace() reads.
  bool start();
  // Ends it and waits for it.
  void stop();
  // Stops it dead, as a radio that hangs: connections stay open and nothing answers from the
  // moment freeze() returns. And on.
  void freeze();
  void thaw();

  // Everything rigctld has traced since it first started.
  std::string trace() const;
  // The lines of the trace with a command received ("rigctl(d): b 'currVFO' 'CQ' '' ''").
  std::vector<std::string> commands() const;
  // Waits until the trace holds the command line; true when it came within `limitMs`.
  bool waitForCommand(const std::string& line, int limitMs = 5000) const;

  int port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  // Runs rigctl against it with these arguments (e.g. "F 14025000"); true when it succeeded.
  bool rigctl(const std::string& arguments) const;

 private:
  int port_ = 0;
  pid_t pid_ = 0;
  bool frozen_ = false;
  std::string traceFile_;
};

// The number of a local TCP port no one listens on.
int freeLocalPort();

}  // namespace vc::test
