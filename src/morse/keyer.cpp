#include "morse/keyer.h"

#include <algorithm>

#include "morse/brokered_priority.h"
#include "morse/timing_thread.h"

namespace vc {

Keyer::Keyer(KeyLine& line, RealTimeRequest request, PriorityBroker* broker)
    : line_(line), thread_([this, request, broker] { run(request, broker); }) {
  std::unique_lock lock(mutex_);
  prepared_.wait(lock, [this] { return ready_; });
}

Keyer::~Keyer() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  handedOver_.notify_all();
  edges_.wake();
  wentIdle_.notify_all();
  thread_.join();
}

bool Keyer::handOver(std::string_view elements, std::chrono::nanoseconds unit) {
  bool replaced = false;
  {
    std::lock_guard lock(mutex_);
    if (lineFailed_) return false;
    const Clock::time_point now = Clock::now();
    commitDue(now);
    replaced = pending_.has_value();
    // Late or idle: start now rather than catch up on the time already lost.
    pending_ = Character{std::string(elements), unit, std::max(now, endOfStarted_)};
  }
  handedOver_.notify_all();
  return replaced;
}

bool Keyer::withdraw() {
  std::lock_guard lock(mutex_);
  commitDue(Clock::now());
  const bool withdrawn = pending_.has_value();
  pending_.reset();
  return withdrawn;
}

bool Keyer::retimePending(std::chrono::nanoseconds unit) {
  std::lock_guard lock(mutex_);
  commitDue(Clock::now());
  if (!pending_) return false;
  pending_->unit = unit;
  return true;
}

std::optional<Keyer::Clock::time_point> Keyer::pendingStart() {
  std::lock_guard lock(mutex_);
  commitDue(Clock::now());
  if (!pending_) return std::nullopt;
  return pending_->start;
}

Keyer::Clock::time_point Keyer::busyUntil() {
  std::lock_guard lock(mutex_);
  commitDue(Clock::now());
  return endOfStarted_;
}

Keyer::Hold::Hold(Keyer& keyer) : keyer_(keyer) { keyer_.hold(); }

Keyer::Hold::~Hold() { keyer_.release(); }

void Keyer::hold() {
  std::unique_lock lock(mutex_);
  commitDue(Clock::now());  // a character whose start has come is keyed to its end
  held_ = true;
  wentIdle_.wait(lock, [this] { return closing_ || (started_.empty() && !playing_); });
}

// The held character starts now if its time went by during the hold: the gap before it only
// grows.
void Keyer::release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
    if (pending_) pending_->start = std::max(pending_->start, Clock::now());
  }
  handedOver_.notify_all();
}

bool Keyer::lineFailed() {
  std::lock_guard lock(mutex_);
  return lineFailed_;
}

void Keyer::clearLineFailure() {
  std::lock_guard lock(mutex_);
  lineFailed_ = false;
}

std::chrono::nanoseconds Keyer::lateTolerance(std::chrono::nanoseconds unit) {
  return std::min<std::chrono::nanoseconds>(std::chrono::milliseconds(1), unit / 20);
}

void Keyer::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  wentIdle_.wait(lock, [this] {
    commitDue(Clock::now());
    return closing_ || (started_.empty() && !playing_);
  });
}

// A pending character whose start has come is started, whoever looks first: the thread that
// plays it or a caller that would otherwise withdraw or replace it.
void Keyer::commitDue(Clock::time_point now) {
  if (!pending_ || held_ || pending_->start > now) return;
  endOfStarted_ = pending_->end();
  started_.push_back(std::move(*pending_));
  pending_.reset();
}

void Keyer::run(RealTimeRequest request, PriorityBroker* broker) {
  TimingPriority priority = prepareTimingThread(request);
  if (broker) priority = raiseThroughBroker(*broker, request, priority);
  std::unique_lock lock(mutex_);
  timingPriority_ = priority;
  ready_ = true;
  prepared_.notify_all();
  while (!closing_) {
    commitDue(Clock::now());
    if (!started_.empty()) {
      const Character character = std::move(started_.front());
      started_.pop_front();
      playing_ = true;
      play(character, lock);
      playing_ = false;
      if (started_.empty()) wentIdle_.notify_all();
    } else if (pending_ && !held_) {
      handedOver_.wait_until(lock, pending_->start);
    } else {
      handedOver_.wait(lock);
    }
  }
}

// Sets the line at every change between key down and key up and holds it to the end of the
// character; repeated units of the same kind need no call.
void Keyer::play(Character character, std::unique_lock<std::mutex>& lock) {
  bool down = false;  // every character ends in key up, so each one starts from there
  for (std::size_t i = 0; i < character.elements.size(); ++i) {
    const bool wantDown = character.elements[i] == '1';
    if (wantDown == down) continue;
    const Clock::time_point deadline = character.edge(i);
    if (!sleepUntil(deadline, lock)) break;
    lock.unlock();
    const bool made = wantDown ? line_.keyDown(deadline) : line_.keyUp(deadline);
    // The line has changed by now; a hold-up before the change must not shorten what follows.
    const Clock::time_point changed = Clock::now();
    lock.lock();
    if (!made) return dropEverythingAfterAFailedChange();
    moveLaterIfLate(character, deadline, changed);
    down = wantDown;
  }
  if (down) {  // only when closing cut the character short
    lock.unlock();
    line_.keyUp(Clock::now());
    lock.lock();
    return;
  }
  sleepUntil(character.end(), lock);
}

// Within the tolerance the deadline stands, so wake-up delays don't add up over a message.
// Past it, the edge counts as made when the line had changed: the playing character, the
// started ones behind it and the pending one all move later by the delay.
void Keyer::moveLaterIfLate(Character& playing, Clock::time_point deadline, Clock::time_point changed) {
  const Clock::duration delay = changed - deadline;
  if (delay <= lateTolerance(playing.unit)) return;
  playing.start += delay;
  for (Character& next : started_) next.start += delay;
  if (pending_) pending_->start += delay;
  endOfStarted_ += delay;
  line_.movedLater(delay);
}

// A line that refused one change would refuse the next as well, and a message with holes in
// it is no message: nothing more goes to the line until the failure is cleared.
void Keyer::dropEverythingAfterAFailedChange() {
  lineFailed_ = true;
  started_.clear();
  pending_.reset();
  endOfStarted_ = Clock::now();
}

// Returns false when the keyer is closing.
bool Keyer::sleepUntil(Clock::time_point deadline, std::unique_lock<std::mutex>& lock) {
  while (!closing_ && Clock::now() < deadline) edges_.sleepUntil(deadline, lock);
  return !closing_;
}

}  // namespace vc
