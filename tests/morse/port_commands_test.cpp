// The "SetPort" menu as the operator uses it, with a port layer in which only the port numbers
// a test names exist.

#include <gtest/gtest.h>

#include <map>

#include "morse/timing_note.h"
#include "support/form_driver.h"
#include "support/keying_measure.h"

namespace vc::test {
namespace {

using Places = std::map<std::string, Placement>;

// The comment row, the INS hint and the station label, as each layout leaves them.
const Places kPlain = {{"Label10", {3000, 7560, 2300, 300}},
                       {"txtComment", {5520, 7520, 6120, 420}},
                       {"txtINS", {360, 7560, 2400, 360}},
                       {"Label12", {11840, 7560, 3180, 300}}};
const Places kKeying = {{"Label10", {360, 7560, 2400, 300}},
                        {"txtComment", {3360, 7480, 7695, 320}},
                        {"txtINS", {360, 8040, 2400, 360}},
                        {"Label12", {11640, 7560, 3375, 300}}};

class PortCommands : public ::testing::Test {
 protected:
  PortCommands() { driver.startNormally(); }

  Places places() {
    Places now;
    for (const auto& [name, place] : kPlain) now[name] = driver.form().control(name)->place;
    return now;
  }
  // Message boxes, their labels and the two hint boxes: all shown, or all hidden.
  void expectMessageBoxes(bool shown) {
    for (const char* name : {"txtF1", "txtF5", "txtF8", "txtF10", "lblF1", "lblF8", "lblF10", "txtF1F8", "txtF9"})
      EXPECT_EQ(driver.form().control(name)->visible, shown) << name;
  }
  std::string mode() { return driver.form().cboMode.text(); }
  FakeKeyingPort& port() { return driver.keying.port; }

  FormDriver driver;
};

TEST_F(PortCommands, StartUpShowsThePlainLayout) {
  EXPECT_EQ(places(), kPlain);
  expectMessageBoxes(false);
  EXPECT_FALSE(port().isOpen());
}

TEST_F(PortCommands, OpeningSwitchesTheModeBoxToCWAndShowsTheMessages) {
  port().present = {1, 2};
  driver.command("mnuDigitalMode");
  const bool digitalListShown = driver.form().lstDigChapsWrk.visible;

  driver.command("cmmPort2");

  EXPECT_EQ(port().openPort, 2);
  EXPECT_EQ(mode(), "CW");
  EXPECT_EQ(driver.form().lstDigChapsWrk.visible, digitalListShown);  // only the box changed
  EXPECT_EQ(places(), kKeying);
  expectMessageBoxes(true);
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(PortCommands, MissingPortSaysSoAndChangesNothing) {
  driver.command("cmmPort1");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"No Serial Port found or this port bad"});
  EXPECT_FALSE(driver.op.shown[0].question);
  EXPECT_EQ(mode(), "PHN");
  EXPECT_EQ(places(), kPlain);
  expectMessageBoxes(false);

  driver.op.clear();
  driver.command("cmmPort2");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"No Serial Port2 found or this port bad"});
}

TEST_F(PortCommands, FailingToOpenAnotherPortLeavesNoneOpenAndTheKeyingLayout) {
  port().present = {1};
  driver.command("cmmPort1");
  driver.command("cmmPort2");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"No Serial Port2 found or this port bad"});
  EXPECT_FALSE(port().isOpen());
  EXPECT_EQ(places(), kKeying);
  expectMessageBoxes(true);
}

TEST_F(PortCommands, ChoosingTheOpenPortAgainReopensIt) {
  port().present = {1};
  driver.command("cmmPort1");
  driver.command("cmmPort1");
  EXPECT_EQ(port().opens, 2);
  EXPECT_EQ(port().openPort, 1);
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(PortCommands, DisablePortBringsBackThePlainLayoutButKeepsTheCommentTop) {
  port().present = {1};
  driver.command("cmmPort1");
  driver.command("mnudisablePort");

  EXPECT_FALSE(port().isOpen());
  EXPECT_EQ(mode(), "PHN");
  expectMessageBoxes(false);
  Places expected = kPlain;
  expected["txtComment"].top = 7480;  // the plain layout names no top for it
  EXPECT_EQ(places(), expected);
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(PortCommands, DisablePortWithNoPortOpenSaysSoAndChangesNothing) {
  driver.choose(driver.form().cboMode, "DIG");
  driver.command("mnudisablePort");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"NO PORT OPEN"});
  EXPECT_EQ(mode(), "DIG");
  EXPECT_EQ(places(), kPlain);
}

// The port's device goes away while F1 sends "EEEE" and comes back later. The line beside the
// hints says so, never a box; each later F-key tries the port again before it sends.
TEST_F(PortCommands, PortGoneMidMessageIsSaidBesideTheHintsAndTheNextKeyTriesItAgain) {
  port().present = {1};
  driver.command("cmmPort1");
  driver.op.type("EEEE");
  driver.op.answer(false);
  driver.command("mnuF1");
  driver.op.clear();
  driver.keying.keying.timing.chooseSpeed(240);
  const Label& note = driver.form().lblKeyingNote;
  const std::string normalNote = timingWarning(driver.keying.keying.keyer.timingPriority());
  EXPECT_EQ(note.caption, normalNote);
  EXPECT_EQ(note.visible, !normalNote.empty());
  auto& line = driver.keying.line;
  const std::string gone = "Keying port COM1 gone \x97 CW not sent";

  line.failFromEdge(3);  // the second E's key down
  driver.press(Key::F1);
  EXPECT_EQ(line.edges().size(), 3u);
  EXPECT_EQ(line.refused(), 1u) << "stopped at the first change refused";
  EXPECT_TRUE(note.visible);
  EXPECT_EQ(note.caption, gone);

  port().present.clear();  // still gone at the next key
  line.restore();
  driver.press(Key::F2);
  EXPECT_EQ(port().reopens, 1);
  EXPECT_FALSE(port().isOpen());
  EXPECT_EQ(line.edges().size(), 3u);
  EXPECT_EQ(note.caption, gone);

  port().present = {1};  // plugged in again
  line.clear();
  driver.press(Key::F1);
  EXPECT_EQ(port().reopens, 2);
  EXPECT_EQ(port().openPort, 1);
  EXPECT_EQ(decodeKeying(line.edges(), driver.keying.keying.timing.unitLength()), "EEEE");
  EXPECT_EQ(note.caption, normalNote);

  // Gone again, and the operator disables the port: there is nothing left to say.
  line.failFromEdge(0);
  driver.press(Key::F1);
  EXPECT_EQ(note.caption, gone);
  driver.command("mnudisablePort");
  EXPECT_FALSE(note.visible);
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{});
}

// "TTT" goes out from F1 on port 1, and the command is chosen while the second T's dash is
// keyed (on a busy machine, perhaps only once the third has started). It takes effect when the
// T being keyed has ended, with the line up; the rest follows on whatever port is open then,
// and no element is shorter than its length.
TEST_F(PortCommands, CommandDuringASendWaitsForTheCharacterBeingKeyed) {
  for (const char* command : {"cmmPort2", "mnudisablePort", "cmmPort1"}) {
    SCOPED_TRACE(command);
    port().present = {1, 2};
    driver.command("cmmPort1");
    driver.op.type("TTT");
    driver.op.answer(false);
    driver.command("mnuF1");
    driver.keying.keying.timing.chooseSpeed(120);
    const std::chrono::nanoseconds unit = driver.keying.keying.timing.unitLength();
    auto& line = driver.keying.line;
    line.clear();
    port().changes.clear();
    std::size_t keyedAtCommand = 0;
    driver.keying.pump.when([&line] { return line.keyDowns() >= 2; },
                            [this, command, &line, &keyedAtCommand] {
                              keyedAtCommand = line.keyDowns();
                              driver.command(command);
                            });

    driver.press(Key::F1);

    const Edges edges = line.edges();
    EXPECT_EQ(decodeKeying(edges, unit), "TTT");
    const std::vector<double> ideal = idealSegments("TTT");
    const std::vector<double> made = madeSegmentsInUnits(edges, unit);
    ASSERT_EQ(made.size() + 1, ideal.size());
    for (std::size_t i = 0; i < made.size(); ++i)
      EXPECT_GE(made[i], 0.9 * ideal[i]) << "segment " << i << " of " << ::testing::PrintToString(made);
    ASSERT_FALSE(port().changes.empty());
    for (const FakeKeyingPort::Change& change : port().changes) {
      const auto before = std::count_if(edges.begin(), edges.end(),
                                        [&change](const auto& edge) { return edge.made <= change.at; });
      // Each T has two edges: the port changed between two Ts, after the ones that had started.
      const auto keyedBefore = static_cast<std::size_t>(before / 2);
      ASSERT_EQ(before % 2, 0) << "the port changed inside a T";
      ASSERT_TRUE(keyedBefore == keyedAtCommand || keyedBefore == keyedAtCommand + 1)
          << "the port changed after " << keyedBefore << " Ts, the command came after " << keyedAtCommand;
      EXPECT_GE(change.at, edges[before - 1].due + 4 * unit) << "before the T being keyed had ended";
    }
    EXPECT_TRUE(driver.keying.pump.scriptDone());
  }
}

}  // namespace
}  // namespace vc::test
