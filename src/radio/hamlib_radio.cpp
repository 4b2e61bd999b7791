#include "radio/hamlib_radio.h"

#include <hamlib/rig.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "radio/hamlib_models.h"

namespace vc {
namespace {

std::atomic<int> workersRunning{0};

// Hamlib's name for an error code, without the trace of its last calls that rigerror() adds.
std::string problemText(int code) {
  std::string text = rigerror2(code);
  text = text.substr(0, text.find('\n'));
  return text;
}

bool unsupported(int code) { return code == -RIG_ENAVAIL || code == -RIG_ENIMPL; }

void setConf(RIG* rig, const char* name, const std::string& value) {
  rig_set_conf(rig, rig_token_lookup(rig, name), value.c_str());
}

// One open radio; all of it on the worker thread.
class Connection {
 public:
  ~Connection() { close(); }

  bool isOpen() const { return rig_ != nullptr; }

  // Returns the problem, or "" once open.
  std::string open(const RadioSettings& settings) {
    RIG* rig = rig_init(settings.model);
    if (!rig) return "Hamlib has no radio model " + std::to_string(settings.model);
    if (!settings.port.empty()) setConf(rig, "rig_pathname", settings.port);
    if (settings.speed > 0) setConf(rig, "serial_speed", std::to_string(settings.speed));
    const int timeout = std::min(rig->caps->timeout, static_cast<int>(HamlibRadio::kAnswerTimeout.count()));
    setConf(rig, "timeout", std::to_string(std::max(timeout, 1)));
    setConf(rig, "retry", std::to_string(std::min(rig->caps->retry, HamlibRadio::kRetries)));
    if (int code = rig_open(rig); code != RIG_OK) {
      rig_cleanup(rig);
      return problemText(code);
    }
    // Every poll asks the radio itself: an answer from Hamlib's cache would hide a silent radio.
    rig_set_cache_timeout_ms(rig, HAMLIB_CACHE_ALL, 0);
    rig_ = rig;
    speedSet_ = 0;
    toldNoStop_ = toldNoSpeed_ = false;
    return "";
  }

  RadioReport read() {
    RadioReport report;
    freq_t frequency = 0;
    rmode_t mode = RIG_MODE_NONE;
    pbwidth_t width = 0;
    int code = rig_get_freq(rig_, RIG_VFO_CURR, &frequency);
    if (code == RIG_OK) code = rig_get_mode(rig_, RIG_VFO_CURR, &mode, &width);
    if (code != RIG_OK) {
      report.problem = problemText(code);
      return report;
    }
    report.reached = true;
    report.frequencyHz = frequency;
    report.mode = rig_strrmode(mode);
    return report;
  }

  // Each returns what the operator should be told, or "".
  std::string sendMorse(const std::string& text) {
    if (!rig_->caps->send_morse) return "this radio can't send CW from text: nothing sent";
    if (text.empty()) return "";
    const int code = rig_send_morse(rig_, RIG_VFO_CURR, text.c_str());
    return code == RIG_OK ? "" : "CW not sent: " + problemText(code);
  }

  std::string stopMorse() {
    const int code = rig_->caps->stop_morse ? rig_stop_morse(rig_, RIG_VFO_CURR) : -RIG_ENAVAIL;
    if (code == RIG_OK) return "";
    if (!unsupported(code)) return "CW not stopped: " + problemText(code);
    if (toldNoStop_) return "";
    toldNoStop_ = true;
    return "this radio can't stop its CW: Esc stops nothing";
  }

  // Sets the keyer speed unless the radio has it since it was opened.
  std::string setKeyerSpeed(int wordsPerMinute) {
    if (speedSet_ == wordsPerMinute) return "";
    speedSet_ = wordsPerMinute;
    value_t value{};
    value.i = wordsPerMinute;
    const int code = rig_has_set_level(rig_, RIG_LEVEL_KEYSPD) ? rig_set_level(rig_, RIG_VFO_CURR, RIG_LEVEL_KEYSPD, value)
                                                                : -RIG_ENAVAIL;
    if (code == RIG_OK) return "";
    if (!unsupported(code)) return "keyer speed not set: " + problemText(code);
    if (toldNoSpeed_) return "";
    toldNoSpeed_ = true;
    return "this radio's keyer speed is set on the radio";
  }

  void close() {
    if (!rig_) return;
    rig_close(rig_);
    rig_cleanup(rig_);
    rig_ = nullptr;
  }

 private:
  RIG* rig_ = nullptr;
  int speedSet_ = 0;  // the keyer speed the radio was given since it was opened; 0: none
  bool toldNoStop_ = false, toldNoSpeed_ = false;
};

bool sameTuning(const RadioReport& a, const RadioReport& b) {
  return a.frequencyHz == b.frequencyHz && a.mode == b.mode;
}

// The CW the worker takes over in one pass.
struct MorseWork {
  bool stop = false;
  std::deque<std::string> texts;
  std::optional<int> speed;  // kept: a radio opened anew is given it again
  bool newSpeed = false;     // changed since the last pass: the worker wakes to give it at once
};

}  // namespace

struct HamlibRadio::Shared {
  Reporter reporter;
  PollIntervals intervals;
  std::mutex mutex;
  std::condition_variable wake;      // new settings, CW or the end for the worker
  std::condition_variable finished;  // the worker has closed the radio
  std::optional<RadioSettings> next;  // settings the worker has not taken up yet
  MorseWork morse;
  bool answering = false;  // the radio answered the last poll
  bool stop = false;
  bool done = false;

  bool hasWork() const { return stop || next || morse.stop || !morse.texts.empty() || morse.newSpeed; }
  // With the mutex held, so no report starts once the radio is being destroyed.
  void report(const RadioReport& report) {
    if (!stop) reporter(report);
  }
  // CW for a radio that doesn't answer is dropped at once: it would go out late, if ever.
  void dropMorse() {
    RadioReport note;
    note.morseProblem = "CW not sent: the radio is not answering";
    report(note);
  }
};

HamlibRadio::HamlibRadio(Reporter reporter, PollIntervals intervals) : shared_(std::make_shared<Shared>()) {
  shared_->reporter = std::move(reporter);
  shared_->intervals = intervals;
  ++workersRunning;
  std::thread(work, shared_).detach();
}

HamlibRadio::~HamlibRadio() {
  std::unique_lock lock(shared_->mutex);
  shared_->stop = true;
  shared_->wake.notify_all();
  shared_->finished.wait_for(lock, std::chrono::milliseconds(250), [this] { return shared_->done; });
}

int HamlibRadio::runningWorkers() { return workersRunning; }

std::string HamlibRadio::modelName(int model) const { return hamlibModelName(model); }

void HamlibRadio::use(const RadioSettings& settings) {
  std::lock_guard lock(shared_->mutex);
  shared_->next = settings;
  shared_->wake.notify_all();
}

void HamlibRadio::sendMorse(std::string text) {
  std::lock_guard lock(shared_->mutex);
  if (!shared_->answering) return shared_->dropMorse();
  shared_->morse.texts.push_back(std::move(text));
  shared_->wake.notify_all();
}

void HamlibRadio::stopMorse() {
  std::lock_guard lock(shared_->mutex);
  shared_->morse.texts.clear();
  shared_->morse.stop = true;
  shared_->wake.notify_all();
}

void HamlibRadio::setKeyerSpeed(int wordsPerMinute) {
  std::lock_guard lock(shared_->mutex);
  shared_->morse.speed = wordsPerMinute;
  shared_->morse.newSpeed = true;
  shared_->wake.notify_all();
}

void HamlibRadio::work(std::shared_ptr<Shared> shared) {
  prepareHamlib();
  Shared& s = *shared;
  Connection connection;
  RadioSettings settings;
  std::optional<RadioReport> last;  // the last reading reported since the radio last answered
  bool lossReported = false;
  std::unique_lock lock(s.mutex);
  while (!s.stop) {
    if (s.next) {
      settings = *s.next;
      s.next.reset();
      lock.unlock();
      connection.close();
      lock.lock();
      last.reset();
      lossReported = false;
      s.answering = false;
      continue;
    }
    MorseWork morse{std::exchange(s.morse.stop, false), std::exchange(s.morse.texts, {}), s.morse.speed};
    s.morse.newSpeed = false;  // this pass gives it
    if (!s.answering && !morse.texts.empty()) {
      morse.texts.clear();
      s.dropMorse();
    }
    if (!settings.inUse()) {
      s.wake.wait(lock, [&s] { return s.hasWork(); });
      continue;
    }
    lock.unlock();
    RadioReport report;
    std::string morseProblem;
    if (!connection.isOpen()) report.problem = connection.open(settings);
    if (connection.isOpen()) report = connection.read();
    if (report.reached) {
      // Esc first, then the speed, so the texts given since go out at the new one.
      if (morse.stop) morseProblem = connection.stopMorse();
      if (settings.cw && morse.speed) {
        if (std::string problem = connection.setKeyerSpeed(*morse.speed); !problem.empty()) morseProblem = problem;
      }
      for (const std::string& text : morse.texts)
        if (std::string problem = connection.sendMorse(text); !problem.empty()) morseProblem = problem;
    } else {
      connection.close();
    }
    lock.lock();
    s.answering = report.reached;
    if (report.reached) {
      lossReported = false;
      if (!last || !sameTuning(*last, report)) {
        last = report;
        s.report(report);
      }
    } else {
      last.reset();
      if (!lossReported) {
        lossReported = true;
        s.report(report);
      }
    }
    if (!report.reached && !morse.texts.empty()) s.dropMorse();
    if (!morseProblem.empty()) {
      RadioReport note;
      note.morseProblem = morseProblem;
      s.report(note);
    }
    s.wake.wait_for(lock, report.reached ? s.intervals.poll : s.intervals.retry, [&s] { return s.hasWork(); });
  }
  lock.unlock();
  connection.close();
  lock.lock();
  --workersRunning;
  s.done = true;
  s.finished.notify_all();
}

}  // namespace vc
