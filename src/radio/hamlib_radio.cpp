#include "radio/hamlib_radio.h"

#include <hamlib/rig.h>

#include <string>

#include "radio/hamlib_models.h"

namespace vc {
namespace {

// Hamlib's name for an error code, without the trace of its last calls that rigerror() adds.
std::string problemText(int code) {
  std::string text = rigerror2(code);
  text = text.substr(0, text.find('\n'));
  return text;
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
    if (!settings.port.empty()) rig_set_conf(rig, rig_token_lookup(rig, "rig_pathname"), settings.port.c_str());
    if (settings.speed > 0)
      rig_set_conf(rig, rig_token_lookup(rig, "serial_speed"), std::to_string(settings.speed).c_str());
    if (int code = rig_open(rig); code != RIG_OK) {
      rig_cleanup(rig);
      return problemText(code);
    }
    rig_ = rig;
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

  void close() {
    if (!rig_) return;
    rig_close(rig_);
    rig_cleanup(rig_);
    rig_ = nullptr;
  }

 private:
  RIG* rig_ = nullptr;
};

bool sameTuning(const RadioReport& a, const RadioReport& b) {
  return a.frequencyHz == b.frequencyHz && a.mode == b.mode;
}

}  // namespace

HamlibRadio::HamlibRadio(Reporter reporter, PollIntervals intervals)
    : reporter_(std::move(reporter)), intervals_(intervals), worker_([this] {
        prepareHamlib();
        work();
      }) {}

HamlibRadio::~HamlibRadio() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void HamlibRadio::use(const RadioSettings& settings) {
  {
    std::lock_guard lock(mutex_);
    next_ = settings;
  }
  wake_.notify_all();
}

void HamlibRadio::work() {
  Connection connection;
  RadioSettings settings;
  std::optional<RadioReport> last;  // the last reading reported since the radio last answered
  bool lossReported = false;
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (next_) {
      settings = *next_;
      next_.reset();
      lock.unlock();
      connection.close();
      lock.lock();
      last.reset();
      lossReported = false;
      continue;
    }
    if (!settings.inUse()) {
      wake_.wait(lock, [this] { return stop_ || next_; });
      continue;
    }
    lock.unlock();
    RadioReport report;
    if (!connection.isOpen()) report.problem = connection.open(settings);
    if (connection.isOpen()) report = connection.read();
    if (!report.reached) connection.close();
    if (report.reached) {
      lossReported = false;
      if (!last || !sameTuning(*last, report)) {
        last = report;
        reporter_(report);
      }
    } else {
      last.reset();
      if (!lossReported) {
        lossReported = true;
        reporter_(report);
      }
    }
    lock.lock();
    wake_.wait_for(lock, report.reached ? intervals_.poll : intervals_.retry, [this] { return stop_ || next_; });
  }
  lock.unlock();
  connection.close();
}

}  // namespace vc
