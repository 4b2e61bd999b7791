// The Hamlib radio against Hamlib itself: its dummy radio in the same process, and a real
// rigctld reached through Hamlib's network model.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "radio/hamlib_models.h"
#include "radio/hamlib_radio.h"
#include "seams/link_seams.h"
#include "support/rigctld_process.h"

namespace vc::test {
namespace {

using namespace std::chrono_literals;

constexpr int kDummyModel = 1, kNetworkModel = 2;

// Collects the reports the worker thread makes.
class Reports {
 public:
  void add(const RadioReport& report) {
    {
      std::lock_guard lock(mutex_);
      reports_.push_back(report);
    }
    changed_.notify_all();
  }
  // Waits until there are `count` reports; returns them.
  std::vector<RadioReport> waitFor(std::size_t count, std::chrono::milliseconds limit = 5s) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [&] { return reports_.size() >= count; });
    return reports_;
  }
  std::size_t size() {
    std::lock_guard lock(mutex_);
    return reports_.size();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<RadioReport> reports_;
};

constexpr PollIntervals kFast{20ms, 100ms};

TEST(HamlibRadioTest, DummyRadioInProcessReportsItsTuningOnceUntilItChanges) {
  Reports reports;
  HamlibRadio radio([&reports](const RadioReport& r) { reports.add(r); }, kFast);
  radio.use({kDummyModel, "", 0, false});
  std::vector<RadioReport> seen = reports.waitFor(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].reached) << seen[0].problem;
  EXPECT_GT(seen[0].frequencyHz, 0);
  EXPECT_FALSE(seen[0].mode.empty());

  // Polled many times since: nothing changed, nothing more reported.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(reports.size(), 1u);

  // Off: no radio, nothing reported; on again: its tuning is reported afresh.
  radio.use({kDummyModel, "", 0, true});
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(reports.size(), 1u);
  radio.use({kDummyModel, "", 0, false});
  EXPECT_EQ(reports.waitFor(2).size(), 2u);
}

TEST(HamlibRadioTest, RadioThatCannotBeOpenedIsReportedOnceThenTriedAgain) {
  const int closedPort = freeLocalPort();
  Reports reports;
  HamlibRadio radio([&reports](const RadioReport& r) { reports.add(r); }, kFast);
  radio.use({kNetworkModel, "127.0.0.1:" + std::to_string(closedPort), 0, false});
  std::vector<RadioReport> seen = reports.waitFor(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].reached);
  EXPECT_FALSE(seen[0].problem.empty());
  std::this_thread::sleep_for(500ms);  // several retries
  EXPECT_EQ(reports.size(), 1u);

  radio.use({999999, "", 0, false});
  seen = reports.waitFor(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].problem, "Hamlib has no radio model 999999");
}

TEST(HamlibRadioTest, RigctldTunedWithRigctlIsFollowedLostOnceAndFoundAgain) {
  RigctldProcess rigctld;
  ASSERT_TRUE(rigctld.start());
  Reports reports;
  HamlibRadio radio([&reports](const RadioReport& r) { reports.add(r); }, kFast);
  radio.use({kNetworkModel, rigctld.address(), 0, false});
  ASSERT_EQ(reports.waitFor(1).size(), 1u);
  ASSERT_TRUE(reports.waitFor(1)[0].reached) << reports.waitFor(1)[0].problem;

  ASSERT_TRUE(rigctld.rigctl("F 14025000"));
  ASSERT_TRUE(rigctld.rigctl("M CW 500"));
  bool tuned = false;
  for (auto start = std::chrono::steady_clock::now(); !tuned && std::chrono::steady_clock::now() - start < 5s;) {
    std::vector<RadioReport> seen = reports.waitFor(reports.size() + 1, 200ms);
    tuned = seen.back().reached && seen.back().frequencyHz == 14'025'000 && seen.back().mode == "CW";
  }
  EXPECT_TRUE(tuned);

  const std::size_t before = reports.size();
  rigctld.stop();
  std::vector<RadioReport> seen = reports.waitFor(before + 1);
  ASSERT_EQ(seen.size(), before + 1);
  EXPECT_FALSE(seen.back().reached);
  // Hamlib's name for the error, without the trace of its calls.
  EXPECT_FALSE(seen.back().problem.empty());
  EXPECT_EQ(seen.back().problem.find("rig_"), std::string::npos) << seen.back().problem;
  EXPECT_EQ(seen.back().problem.find('\n'), std::string::npos) << seen.back().problem;
  std::this_thread::sleep_for(500ms);  // several retries, none reported
  EXPECT_EQ(reports.size(), before + 1);

  // A rigctld back on the port is found again; the dummy radio starts afresh.
  ASSERT_TRUE(rigctld.start());
  seen = reports.waitFor(before + 2);
  ASSERT_EQ(seen.size(), before + 2);
  EXPECT_TRUE(seen.back().reached);
}

TEST(HamlibRadioTest, ClosingTheRadioWhileItIsUnreachableEndsPromptly) {
  const auto start = std::chrono::steady_clock::now();
  {
    HamlibRadio radio([](const RadioReport&) {}, {200ms, 10s});
    radio.use({kNetworkModel, "127.0.0.1:" + std::to_string(freeLocalPort()), 0, false});
    std::this_thread::sleep_for(200ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// Hamlib keeps what it needs for a radio from rig_init to rig_cleanup: a radio that is replaced,
// lost, never reached or open when the program ends is closed and freed all the same.
TEST(HamlibRadioTest, EveryRadioHamlibMadeIsClosedAndFreedWhateverBecameOfIt) {
  ASSERT_EQ(seams::radiosAlive(), 0);
  const int madeBefore = seams::radiosMade();
  const int workersBefore = HamlibRadio::runningWorkers();
  RigctldProcess rigctld;
  ASSERT_TRUE(rigctld.start());
  {
    Reports reports;
    HamlibRadio radio([&reports](const RadioReport& r) { reports.add(r); }, kFast);
    radio.use({kDummyModel, "", 0, false});
    ASSERT_TRUE(reports.waitFor(1).back().reached);
    EXPECT_EQ(seams::radiosOpen(), 1);
    radio.use({kNetworkModel, rigctld.address(), 0, false});
    ASSERT_TRUE(reports.waitFor(2).back().reached);
    EXPECT_EQ(seams::radiosOpen(), 1);
    EXPECT_EQ(seams::radiosAlive(), 1);

    rigctld.stop();
    ASSERT_FALSE(reports.waitFor(3).back().reached);
    std::this_thread::sleep_for(500ms);  // several tries that fail
    EXPECT_EQ(seams::radiosOpen(), 0);
    EXPECT_LE(seams::radiosAlive(), 1);  // the one being tried, at most
    radio.use({999999, "", 0, false});
    ASSERT_EQ(reports.waitFor(4).size(), 4u);
    radio.use({kDummyModel, "", 0, false});
    ASSERT_TRUE(reports.waitFor(5).back().reached);
  }  // ends with a radio open
  // The worker closes and frees its radio on its own, after the radio object is gone.
  for (auto start = std::chrono::steady_clock::now();
       HamlibRadio::runningWorkers() > workersBefore && std::chrono::steady_clock::now() - start < 5s;)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(seams::radiosOpen(), 0);
  EXPECT_EQ(seams::radiosAlive(), 0);
  EXPECT_GE(seams::radiosMade() - madeBefore, 5);  // the failed tries were made and freed too
}

std::ptrdiff_t positionOf(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

// The radio following a real rigctld, answering once before the test goes on.
class RigctldRadioTest : public ::testing::Test {
 protected:
  void open(bool cwThroughTheRadio, PollIntervals intervals = kFast, int keyerSpeed = 25) {
    ASSERT_TRUE(rigctld.start());
    radio = std::make_unique<HamlibRadio>([this](const RadioReport& r) { reports.add(r); }, intervals);
    radio->setKeyerSpeed(keyerSpeed);
    radio->use({kNetworkModel, rigctld.address(), 0, false, cwThroughTheRadio});
    ASSERT_TRUE(reports.waitFor(1)[0].reached) << reports.waitFor(1)[0].problem;
  }

  RigctldProcess rigctld;
  Reports reports;
  std::unique_ptr<HamlibRadio> radio;
};

TEST_F(RigctldRadioTest, CwReachesRigctldAsSendMorseAfterTheKeyerSpeed) {
  open(true);
  HamlibRadio& radio = *this->radio;
  radio.sendMorse("CQ TEST");
  ASSERT_TRUE(rigctld.waitForCommand("rigctl(d): b 'currVFO' ' CQ TEST' '' ''")) << rigctld.trace();
  const std::vector<std::string> commands = rigctld.commands();
  EXPECT_LT(positionOf(commands, "rigctl(d): L 'currVFO' 'KEYSPD' '25' ''"),
            positionOf(commands, "rigctl(d): b 'currVFO' ' CQ TEST' '' ''"));

  radio.setKeyerSpeed(31);
  radio.sendMorse("DE K9VC");
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): L 'currVFO' 'KEYSPD' '31' ''"));
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): b 'currVFO' ' DE K9VC' '' ''"));
  for (const RadioReport& report : reports.waitFor(1)) EXPECT_EQ(report.morseProblem, "");

  // Hamlib's dummy radio behind rigctld can't stop its CW: said once, not at every Esc.
  radio.stopMorse();
  std::vector<RadioReport> seen = reports.waitFor(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].morseProblem, "this radio can't stop its CW: Esc stops nothing");
  radio.stopMorse();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(reports.size(), 2u);
}

// "+ 25%" and at once F1, with the next poll far off: the speed wakes the radio's worker, so
// the radio has it before the text, and also when no text follows.
TEST_F(RigctldRadioTest, SpeedChangeReachesTheRadioAtOnceAndBeforeTheNextText) {
  open(true, {30s, 30s});
  HamlibRadio& radio = *this->radio;
  ASSERT_TRUE(rigctld.waitForCommand("rigctl(d): L 'currVFO' 'KEYSPD' '25' ''"));

  radio.setKeyerSpeed(31);
  radio.sendMorse("CQ");
  ASSERT_TRUE(rigctld.waitForCommand("rigctl(d): b 'currVFO' ' CQ' '' ''")) << rigctld.trace();
  const std::vector<std::string> commands = rigctld.commands();
  EXPECT_LT(positionOf(commands, "rigctl(d): L 'currVFO' 'KEYSPD' '31' ''"),
            positionOf(commands, "rigctl(d): b 'currVFO' ' CQ' '' ''"));

  radio.setKeyerSpeed(38);
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): L 'currVFO' 'KEYSPD' '38' ''", 10000)) << rigctld.trace();
}

TEST_F(RigctldRadioTest, WithoutCwThroughTheRadioItsKeyerSpeedIsLeftAlone) {
  open(false);
  std::this_thread::sleep_for(200ms);
  for (const std::string& line : rigctld.commands()) EXPECT_EQ(line.find("KEYSPD"), std::string::npos) << line;
}

TEST_F(RigctldRadioTest, HungRadioIsReportedWithinTwoSecondsAndItsCwIsNotKeptForLater) {
  open(true, {100ms, 300ms});
  HamlibRadio& radio = *this->radio;

  rigctld.freeze();
  const auto frozen = std::chrono::steady_clock::now();
  radio.sendMorse("LOST");
  std::vector<RadioReport> seen = reports.waitFor(2, 10s);
  const auto noticed = std::chrono::steady_clock::now() - frozen;
  ASSERT_GE(seen.size(), 2u);
  EXPECT_FALSE(seen[1].reached);
  // One poll interval, then Hamlib's wait for the answer and its one more try (a busy machine
  // may add to the wait, but nothing like the ten seconds and five tries of Hamlib's own).
  EXPECT_LT(noticed, 2 * HamlibRadio::kAnswerTimeout + 1500ms);
  seen = reports.waitFor(3, 2s);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].morseProblem, "CW not sent: the radio is not answering");

  // Back again: found, and the CW given while it hung is not sent late.
  rigctld.thaw();
  seen = reports.waitFor(4, 10s);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[3].reached);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(rigctld.trace().find("LOST"), std::string::npos);
}

TEST_F(RigctldRadioTest, DestroyingTheRadioWhileItHangsReturnsAtOnceAndTheWorkerCleansUpLater) {
  const int workersBefore = HamlibRadio::runningWorkers();
  open(false, {50ms, 300ms});
  rigctld.freeze();
  std::this_thread::sleep_for(150ms);  // a poll is waiting on the silent radio
  const std::size_t reportsBefore = reports.size();
  const auto start = std::chrono::steady_clock::now();
  radio.reset();
  const auto closing = std::chrono::steady_clock::now() - start;
  EXPECT_LT(closing, 1s);
  // The worker finishes its call, closes and frees the radio on its own.
  bool finished = false;
  for (auto start = std::chrono::steady_clock::now(); !finished && std::chrono::steady_clock::now() - start < 5s;) {
    finished = HamlibRadio::runningWorkers() <= workersBefore;
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(reports.size(), reportsBefore) << "nothing reported once the radio was destroyed";
}

TEST(HamlibModelsTest, ListHoldsTheDummyAndNetworkModelsSortedByName) {
  const std::vector<RadioModel> models = hamlibModels();
  ASSERT_GT(models.size(), 100u);
  auto find = [&](int number) {
    return std::find_if(models.begin(), models.end(), [number](const RadioModel& m) { return m.number == number; });
  };
  ASSERT_NE(find(kDummyModel), models.end());
  ASSERT_NE(find(kNetworkModel), models.end());
  EXPECT_NE(find(kDummyModel)->name.find("Dummy"), std::string::npos);
  EXPECT_TRUE(std::is_sorted(models.begin(), models.end(),
                             [](const RadioModel& a, const RadioModel& b) { return a.name < b.name; }));
}

}  // namespace
}  // namespace vc::test
