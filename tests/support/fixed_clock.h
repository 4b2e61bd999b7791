#pragma once
// A clock standing still at a time the test chooses.

#include "app/clock.h"

namespace vc::test {

class FixedClock : public Clock {
 public:
  LocalDateTime time{2021, 9, 18, 14, 35, 0};
  LocalDateTime now() const override { return time; }
};

}  // namespace vc::test
