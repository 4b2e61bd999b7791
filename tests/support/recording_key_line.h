#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "morse/key_line.h"

namespace vc::test {

// A key line that remembers every change: when it was due and when it was made, and how much
// a late edge moved the keying after it. The due times less the moves show what the keyer
// planned, exactly; the due times are when the keyer set each change, and the times made add
// the system's wake-up delay and any hold-up of the change itself.
// Header-only, so the keying benchmark can use it as well as the tests.
class RecordingKeyLine : public vc::KeyLine {
 public:
  struct Edge {
    Clock::time_point due;
    Clock::time_point made;
    bool down;
    Clock::duration moved{};  // how much later the keying after this edge moved, if it was late
  };

  bool keyDown(Clock::time_point due) override { return record(due, true); }
  bool keyUp(Clock::time_point due) override { return record(due, false); }
  void movedLater(Clock::duration delay) override {
    std::lock_guard lock(mutex_);
    if (!edges_.empty()) edges_.back().moved += delay;
  }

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
  // Holds the calling thread for `length` right after the edge with this index (from 0) is
  // made, as a busy machine or a stopped process holds the keyer: its next wake-up is late.
  void stallAfterEdge(std::size_t index, Clock::duration length) {
    std::lock_guard lock(mutex_);
    stallIndex_ = index;
    stallLength_ = length;
  }
  // Refuses every change from the one with this index (from 0) on, as a port whose device
  // went away does; until restore(). Refused changes are not recorded.
  void failFromEdge(std::size_t index) {
    std::lock_guard lock(mutex_);
    failFrom_ = index;
    refused_ = 0;
  }
  void restore() { failFromEdge(static_cast<std::size_t>(-1)); }
  // The changes refused since failFromEdge().
  std::size_t refused() const {
    std::lock_guard lock(mutex_);
    return refused_;
  }
  // Holds every `every`-th key down for `length` before the line changes, as a slow driver
  // or a thread preempted between reading the clock and changing the line would.
  void holdKeyDowns(std::size_t every, Clock::duration length) {
    std::lock_guard lock(mutex_);
    holdEvery_ = every;
    holdLength_ = length;
  }

 private:
  bool record(Clock::time_point due, bool down) {
    if (down && holdsThisKeyDown()) std::this_thread::sleep_for(holdLength_);
    const Clock::time_point made = Clock::now();
    Clock::duration stall{};
    {
      std::lock_guard lock(mutex_);
      if (edges_.size() >= failFrom_) {
        ++refused_;
        return false;
      }
      if (edges_.size() == stallIndex_) stall = stallLength_;
      edges_.push_back({due, made, down});
    }
    if (stall > Clock::duration::zero()) std::this_thread::sleep_for(stall);
    return true;
  }
  bool holdsThisKeyDown() {
    std::lock_guard lock(mutex_);
    return holdEvery_ > 0 && ++keyDownsSeen_ % holdEvery_ == 0;
  }

  mutable std::mutex mutex_;
  std::vector<Edge> edges_;
  std::size_t stallIndex_ = static_cast<std::size_t>(-1);
  Clock::duration stallLength_{};
  std::size_t failFrom_ = static_cast<std::size_t>(-1);
  std::size_t refused_ = 0;
  std::size_t holdEvery_ = 0;
  std::size_t keyDownsSeen_ = 0;
  Clock::duration holdLength_{};
};

}  // namespace vc::test
