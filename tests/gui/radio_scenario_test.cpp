// The radio met through the real window: a real rigctld in front of Hamlib's dummy radio,
// reached through Hamlib's network model, while the operator types as usual.

#include <QLineEdit>
#include <QTest>

#include "gui/scenario_fixture.h"
#include "support/rigctld_process.h"

namespace vc::test {
namespace {

using namespace std::chrono_literals;

constexpr int kNetworkModel = 2;

class RadioScenarioTest : public ScenarioTest {
 protected:
  void startWithRadio(bool cwThroughTheRadio) {
    ASSERT_TRUE(rigctld.start());
    writeRegisteredStation(folder);
    run = std::make_unique<WindowScenario>(folder);
    run->useRadio({kNetworkModel, rigctld.address(), 0, false, cwThroughTheRadio}, {50ms, 300ms});
    run->start();
    run->wait(1100);
  }
  bool lineSays(const QString& text) {
    return QTest::qWaitFor([&] { return run->radioLine() == text; }, 5000);
  }

  RigctldProcess rigctld;
};

TEST_F(RadioScenarioTest, RadioThatHangsMidRowIsToldInItsLineAndTheContactIsLoggedAsTyped) {
  startWithRadio(false);
  ASSERT_TRUE(rigctld.rigctl("F 14025000"));
  ASSERT_TRUE(rigctld.rigctl("M CW 500"));
  ASSERT_TRUE(lineSays("Radio: 14.025 MHz CW")) << run->radioLine().toStdString();

  run->typeAndTab("K1ABC");
  run->typeAndTab("");
  rigctld.freeze();  // the radio hangs while the operator goes on typing
  run->typeAndTab("57");
  run->type("01");
  const QString lost = "Radio: not answering (Hamlib NET rigctl, " + QString::fromStdString(rigctld.address()) +
                       ": Communication timed out) \u2014 band and mode by hand";
  EXPECT_TRUE(lineSays(lost)) << run->radioLine().toStdString();
  run->typeAndTab("2");
  run->type("sam");
  run->key(Qt::Key_Insert);

  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "599 ", "57  ", "012", "SAM    ", "09/18/2021", "19:35 ", "20 ", "CW "),
            }));
  EXPECT_TRUE(run->boxes().empty());
  EXPECT_EQ(run->radioLine(), lost);
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));

  // Answering again: followed once more.
  rigctld.thaw();
  ASSERT_TRUE(rigctld.rigctl("F 7025000"));
  EXPECT_TRUE(lineSays("Radio: 7.025 MHz CW")) << run->radioLine().toStdString();
}

TEST_F(RadioScenarioTest, MorseGoesThroughTheRadiosKeyerAtTheProgramsSpeedAndTheKeyLineStaysUp) {
  startWithRadio(true);
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): L 'currVFO' 'KEYSPD' '13' ''"));
  run->type("w0aw");
  run->key(Qt::Key_F9);
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): b 'currVFO' ' W0AW' '' ''")) << rigctld.trace();

  run->clickMenu({"CWspeed", "25 wpm"});
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): L 'currVFO' 'KEYSPD' '25' ''"));
  run->clickMenu({"SndCW", "SndF4"});
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): b 'currVFO' ' UR CALL?' '' ''"));

  // Hamlib's dummy radio can't stop its CW; the line says so.
  run->key(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return run->radioLine().endsWith("this radio can't stop its CW: Esc stops nothing"); },
                              5000))
      << run->radioLine().toStdString();
  EXPECT_TRUE(run->keying.line.edges().empty()) << "the serial key line stays up";
  EXPECT_TRUE(run->boxes().empty());
}

}  // namespace
}  // namespace vc::test
