#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "morse/key_line.h"
#include "morse/priority_broker.h"
#include "morse/timing_thread.h"

namespace vc {

// Plays element strings on a key line from a thread of its own, every edge at an absolute
// deadline on the steady clock, so neither the window's work nor the thread's wake-up delays
// add up from one element or character to the next.
//
// Every element keeps its length. Each edge is timed from the moment the line has changed,
// read when the change returns: when that is later than a small tolerance after its deadline
// (the thread woke late on a busy machine or in a stopped process, or the change itself was
// held up), everything not yet keyed moves later by the delay. The element before the edge
// comes out longer, and none after it is shortened to catch up.
//
// Characters are handed over one at a time. A character handed over while another one plays
// is pending: it starts exactly when the playing one ends. Until that moment it can still be
// withdrawn or replaced, and whether it has started is decided by the clock alone, so a
// withdrawal made before the deadline always wins and one made after it never does. A
// character handed over while nothing plays starts at once.
//
// A change the line refuses (its device has gone) ends the keying there: the rest of the
// character and every one handed over are dropped, and nothing is keyed until the failure is
// cleared.
class Keyer {
 public:
  using Clock = std::chrono::steady_clock;

  // The thread asks the system for its priority, then `broker` (when given) for a better one;
  // the constructor returns once it has its answer.
  explicit Keyer(KeyLine& line, RealTimeRequest request = RealTimeRequest::Ask,
                 PriorityBroker* broker = nullptr);
  ~Keyer();
  Keyer(const Keyer&) = delete;
  Keyer& operator=(const Keyer&) = delete;

  // Queues a character behind the ones that have started. Replaces a pending character that
  // has not started; returns true when it did. Takes nothing while the line has failed.
  bool handOver(std::string_view elements, std::chrono::nanoseconds unit);
  // Drops the pending character if it has not started; returns true when it did.
  bool withdraw();
  // Gives the pending character a new unit length if it has not started; returns true when it did.
  bool retimePending(std::chrono::nanoseconds unit);

  // When the pending character starts; empty when none is pending.
  std::optional<Clock::time_point> pendingStart();
  // When the last started character ends; keying is over once the clock has passed it.
  Clock::time_point busyUntil();
  // Blocks until the thread has played every started character. After busyUntil() has
  // passed, that is only the thread's own wake-up delay.
  void waitUntilIdle();

  // Keeps the pending character from starting and waits until every started character has
  // been keyed to its end, so the line is up and stays up until the hold ends: the window
  // changes the keying port there, between two characters. Blocks for at most one character.
  class Hold {
   public:
    explicit Hold(Keyer& keyer);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Keyer& keyer_;
  };

  // Whether the line refused a change since the failure was last cleared.
  bool lineFailed();
  // Lets the keyer key again, once the line's device is back.
  void clearLineFailure();

  // How far the system let the keyer thread raise its priority.
  TimingPriority timingPriority() const { return timingPriority_; }

  // An edge made later than this after its deadline moves the rest of the keying later.
  static std::chrono::nanoseconds lateTolerance(std::chrono::nanoseconds unit);

 private:
  struct Character {
    std::string elements;
    std::chrono::nanoseconds unit;
    Clock::time_point start;
    Clock::time_point edge(std::size_t index) const {
      return start + unit * static_cast<std::chrono::nanoseconds::rep>(index);
    }
    Clock::time_point end() const { return edge(elements.size()); }
  };

  void commitDue(Clock::time_point now);
  void run(RealTimeRequest request, PriorityBroker* broker);
  void play(Character character, std::unique_lock<std::mutex>& lock);
  void moveLaterIfLate(Character& playing, Clock::time_point deadline, Clock::time_point changed);
  void dropEverythingAfterAFailedChange();
  void hold();
  void release();
  bool sleepUntil(Clock::time_point deadline, std::unique_lock<std::mutex>& lock);

  KeyLine& line_;
  FineTimerResolution timerResolution_;
  std::mutex mutex_;
  std::condition_variable handedOver_;  // wakes the thread while it has nothing to play
  EdgeSleeper edges_;                    // woken when the keyer closes
  std::condition_variable wentIdle_;
  std::condition_variable prepared_;
  bool ready_ = false;
  bool playing_ = false;
  std::optional<Character> pending_;
  std::deque<Character> started_;
  Clock::time_point endOfStarted_{};
  bool held_ = false;
  bool lineFailed_ = false;
  bool closing_ = false;
  TimingPriority timingPriority_;
  std::thread thread_;
};

}  // namespace vc
