#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <vector>

#include "morse/key_line.h"

namespace vc::test {

// A key line that remembers every change: when it was due and when it was made. The due
// times show what the keyer decided, exactly; the times made add the system's wake-up delay.
// Header-only, so the keying benchmark can use it as well as the tests.
class RecordingKeyLine : public vc::KeyLine {
 public:
  struct Edge {
    Clock::time_point due;
    Clock::time_point made;
    bool down;
  };

  void keyDown(Clock::time_point due) override { record(due, true); }
  void keyUp(Clock::time_point due) override { record(due, false); }

  std::vector<Edge> edges() const {
    std::lock_guard lock(mutex_);
    return edges_;
  }
  std::size_t keyDowns() const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const Edge& edge : edges_) count += edge.down ? 1 : 0;
    return count;
  }
  void reserve(std::size_t count) {
    std::lock_guard lock(mutex_);
    edges_.reserve(count);
  }
  void clear() {
    std::lock_guard lock(mutex_);
    edges_.clear();
  }

 private:
  void record(Clock::time_point due, bool down) {
    const Clock::time_point made = Clock::now();
    std::lock_guard lock(mutex_);
    edges_.push_back({due, made, down});
  }

  mutable std::mutex mutex_;
  std::vector<Edge> edges_;
};

}  // namespace vc::test
