// The radio met through the real window: a real rigctld in front of Hamlib's dummy radio,
// reached through Hamlib's network model, while the operator types as usual.

#include <QComboBox>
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

  QString shown(const char* box) { return qobject_cast<QComboBox*>(run->widget(box))->currentText(); }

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
  // F4 long enough to be still going out when Esc comes, however busy the machine.
  folder.write("CWbuffRecord.txt", "\"E\",\"E\",\"E\",\"UR CALL? UR CALL? UR CALL? UR CALL? UR CALL?\",\"E\",\"E\","
                                   "\"E\",\"E\",\"E\"\r\n");
  startWithRadio(true);
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): L 'currVFO' 'KEYSPD' '13' ''"));
  run->type("w0aw");
  run->key(Qt::Key_F9);
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): b 'currVFO' ' W0AW' '' ''")) << rigctld.trace();

  run->clickMenu({"CWspeed", "25 wpm"});
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): L 'currVFO' 'KEYSPD' '25' ''"));
  run->clickMenu({"SndCW", "SndF4"});
  EXPECT_TRUE(rigctld.waitForCommand("rigctl(d): b 'currVFO' ' UR CALL? UR CALL? UR CALL? UR CALL? UR CALL?' '' ''"));

  // Hamlib's dummy radio can't stop its CW; the line says so.
  run->key(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return run->radioLine().endsWith("this radio can't stop its CW: Esc stops nothing"); },
                              5000))
      << run->radioLine().toStdString();
  EXPECT_TRUE(run->keying.line.edges().empty()) << "the serial key line stays up";
  EXPECT_TRUE(run->boxes().empty());
}

// 40 m chosen by hand while the radio is on 20 m: the radio's next tuning, even within its band
// or of its mode alone, brings its band back, so no contact is checked for a band not in use.
TEST_F(RadioScenarioTest, RadiosNextTuningBringsItsBandBackWithItsMode) {
  startWithRadio(false);
  ASSERT_TRUE(rigctld.rigctl("F 14250000"));
  ASSERT_TRUE(rigctld.rigctl("M USB 2400"));
  ASSERT_TRUE(lineSays("Radio: 14.250 MHz USB")) << run->radioLine().toStdString();
  logContact("K1ABC", "", "", "012", "SAM");

  run->key(Qt::Key_F4, Qt::ControlModifier);
  ASSERT_EQ(shown("cboBand"), "40");
  ASSERT_TRUE(rigctld.rigctl("M CW 500"));
  ASSERT_TRUE(lineSays("Radio: 14.250 MHz CW")) << run->radioLine().toStdString();
  EXPECT_EQ(shown("cboBand"), "20");
  EXPECT_EQ(shown("cboMode"), "CW");
  run->typeAndTab("K1ABC");  // a new mode: no dupe; the row is filled from the contact on phone
  run->key(Qt::Key_Insert);

  run->key(Qt::Key_F4, Qt::ControlModifier);
  run->key(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(rigctld.rigctl("F 14030000"));
  ASSERT_TRUE(lineSays("Radio: 14.030 MHz CW")) << run->radioLine().toStdString();
  logContact("W1AW", "", "", "013", "BOB");

  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 ", "20 ", "PHN"),
                logLine("K1ABC   ", "599 ", "599 ", "012", "SAM    ", "09/18/2021", "19:35 ", "20 ", "CW "),
                logLine("W1AW    ", "599 ", "599 ", "013", "BOB    ", "09/18/2021", "19:35 ", "20 ", "CW "),
            }));
  EXPECT_TRUE(run->boxes().empty()) << "no dupe question";
}

// The radio line's notes on the row last while they are true; an Esc that closed the login
// window, or that came while nothing was going out, asks nothing of the radio.
TEST_F(RadioScenarioTest, RadioLineTellsThePresentAndOnlyEscWhileCwGoesOutReachesTheRadio) {
  // F1: half a minute of CW at 13 wpm.
  folder.write("CWbuffRecord.txt", "\"CQ VC PARTY CQ VC PARTY DE VC1XYZ VC1XYZ K\",\"E\",\"E\",\"E\",\"E\",\"E\","
                                   "\"E\",\"E\",\"E\"\r\n");
  startWithRadio(true);
  ASSERT_TRUE(rigctld.rigctl("F 14025000"));
  ASSERT_TRUE(rigctld.rigctl("M CW 500"));
  ASSERT_TRUE(lineSays("Radio: 14.025 MHz CW")) << run->radioLine().toStdString();

  run->typeAndTab("K1ABC");
  ASSERT_TRUE(rigctld.rigctl("F 7025000"));
  EXPECT_TRUE(lineSays("Radio: 7.025 MHz CW \u2014 the row is checked again for 40 CW at the next Tab or Insert"))
      << run->radioLine().toStdString();
  run->typeAndTab("");
  EXPECT_EQ(run->radioLine(), "Radio: 7.025 MHz CW \u2014 the row was checked again for 40 CW");
  run->key(Qt::Key_F2, Qt::ControlModifier);  // 20 m by hand: the note named 40 m
  EXPECT_EQ(run->radioLine(), "Radio: 7.025 MHz CW");
  run->typeAndTab("");
  run->typeAndTab("012");
  run->type("SAM");
  run->key(Qt::Key_Insert);
  EXPECT_EQ(run->radioLine(), "Radio: 7.025 MHz CW");
  logContact("W1AW", "", "", "013", "BOB");
  EXPECT_EQ(run->radioLine(), "Radio: 7.025 MHz CW");

  // Esc closing the login window, then Esc with nothing going out: the radio is not asked to
  // stop. F1 goes out through the radio; whatever an Esc asked of it has been tried by then.
  run->clickMenu({"LogIn", "Show Login"});
  ASSERT_TRUE(run->loginWindow()->isVisible());
  run->key(Qt::Key_Escape);
  ASSERT_FALSE(run->loginWindow()->isVisible());
  run->key(Qt::Key_Escape);
  run->key(Qt::Key_F1);
  ASSERT_TRUE(rigctld.waitForCommand("rigctl(d): b 'currVFO' ' CQ VC PARTY CQ VC PARTY DE VC1XYZ VC1XYZ K' '' ''"))
      << rigctld.trace();
  run->wait(500);
  EXPECT_EQ(run->radioLine(), "Radio: 7.025 MHz CW");

  // Esc while it goes out: the radio is asked; Hamlib's dummy radio can't stop, and says so.
  run->key(Qt::Key_Escape);
  EXPECT_TRUE(lineSays("Radio: 7.025 MHz CW \u2014 this radio can't stop its CW: Esc stops nothing"))
      << run->radioLine().toStdString();

  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "599 ", "599 ", "012", "SAM    ", "09/18/2021", "19:35 ", "20 ", "CW "),
                logLine("W1AW    ", "599 ", "599 ", "013", "BOB    ", "09/18/2021", "19:35 ", "20 ", "CW "),
            }));
  EXPECT_TRUE(run->boxes().empty());
}

}  // namespace
}  // namespace vc::test
