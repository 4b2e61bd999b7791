#pragma once
// The computer's local clock and calendar, behind an interface so tests run on a fixed time.

namespace vc {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;
};

// The real clock, read through the C library.
class SystemClock : public Clock {
 public:
  LocalDateTime now() const override;
};

}  // namespace vc
