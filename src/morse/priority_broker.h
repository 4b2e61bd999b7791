#pragma once
// Someone outside the program who can raise a thread's priority where the program's own
// rights don't reach: on Linux desktops RealtimeKit on the system bus, which audio programs
// ask as well. The program's start-up provides one; the keyer thread asks it only after the
// system refused the thread's own request.

#include <cstdint>
#include <string>

namespace vc {

class PriorityBroker {
 public:
  // What the broker grants at most, and what it requires first.
  struct Limits {
    int maxRealTimePriority = 0;
    int minNiceLevel = 0;
    // The process's RLIMIT_RTTIME must be set and no higher than this.
    std::int64_t realTimeMicrosecondsMax = 0;
  };
  // Granted, or refused with the broker's own words ("Access denied", "not running"...).
  struct Reply {
    bool granted = false;
    std::string refusal;
  };

  virtual ~PriorityBroker() = default;

  // How the operator knows it: "RealtimeKit".
  virtual std::string name() const = 0;
  virtual Reply readLimits(Limits& limits) = 0;
  // Round-robin real-time scheduling for one thread (a kernel thread id) of a process.
  virtual Reply makeRealTime(std::uint64_t process, std::uint64_t thread, int priority) = 0;
  // A lower nice value for one thread of a process.
  virtual Reply makeHighPriority(std::uint64_t process, std::uint64_t thread, int niceLevel) = 0;
};

}  // namespace vc
