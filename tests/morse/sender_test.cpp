#include "morse/sender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "support/keying_measure.h"
#include "support/scripted_pump.h"
#include "support/recording_key_line.h"

namespace {

using vc::test::SteadyClock;
using vc::test::expectSegments;
using vc::test::idealSegments;

// 120 wpm: units of about 10 ms keep the tests short. The keying is read from the due times,
// which a busy machine doesn't disturb: it can only lengthen the gap before a character
// handed over late. The scripted operator acts at the start of a character and so has the
// whole character, 40 ms or more, before the next one is due; a busy machine may wake it
// after that, and then its action lands one character later.
constexpr std::int16_t kTestWordsPerMinute = 120;

class SenderTest : public ::testing::Test {
 protected:
  SenderTest() {
    timing.calibrateFrom(0.5);
    timing.chooseSpeed(kTestWordsPerMinute);
    unit = timing.unitLength();
  }

  // Sends as an operator's command would and returns the keying in units.
  std::vector<double> send(const std::string& text) {
    sender.send(text);
    const auto edges = line.edges();
    vc::test::expectNeverEarly(edges);
    return vc::test::segmentsInUnits(edges, keyer.busyUntil(), unit);
  }
  std::function<bool()> afterKeyDowns(std::size_t count) {
    return [this, count] { return line.keyDowns() >= count; };
  }

  vc::test::RecordingKeyLine line;
  vc::Keyer keyer{line};
  vc::MorseTiming timing;
  vc::test::ScriptedPump pump;
  vc::Sender sender{timing, keyer, pump};
  std::chrono::nanoseconds unit{};
};

TEST_F(SenderTest, WordGapIsTwelveUnitsAndEachCharacterEndsInFour) {
  expectSegments(send("E E"), {1, 12, 1, 4});
}

TEST_F(SenderTest, ParisWithItsSpaceLastsFiftyNineUnitsWithoutGaps) {
  const std::vector<double> keyed = send("PARIS ");
  expectSegments(keyed, idealSegments("PARIS "));
  double total = 0;
  for (double segment : keyed) total += segment;
  EXPECT_NEAR(total, 59, 0.01);
}

TEST_F(SenderTest, LowerCaseAndSignsOutsideTheTableKeyLikeTheUpperCaseText) {
  expectSegments(send("e!=\"e"), idealSegments("EE"));
}

// "At once" is far below a second even on a busy machine; a send that waited for anything
// would take longer.
constexpr auto kAtOnce = std::chrono::seconds(1);

TEST_F(SenderTest, EmptyTextSendsNothingAndReturnsAtOnce) {
  timing.chooseSpeed(5);  // a character would take more than a second
  const SteadyClock::time_point start = SteadyClock::now();
  sender.send("");
  EXPECT_LT(SteadyClock::now() - start, kAtOnce);
  EXPECT_TRUE(line.edges().empty());
}

TEST_F(SenderTest, ZeroLengthUnitSendsWithoutDelay) {
  timing.set_speed(10000);  // TimeTick rounds to 0
  ASSERT_EQ(timing.TimeTick, 0);
  const SteadyClock::time_point start = SteadyClock::now();
  sender.send("EEE");
  EXPECT_LT(SteadyClock::now() - start, kAtOnce);
  EXPECT_EQ(line.keyDowns(), 3u);
}

TEST_F(SenderTest, EscFinishesTheCharacterBeingKeyedAndSendsNothingAfterIt) {
  pump.when(afterKeyDowns(2), [this] { sender.stop(); });
  expectSegments(send("EEEE"), {1, 4, 1, 4});
  EXPECT_EQ(sender.stopsend(), 1);
}

TEST_F(SenderTest, SlowWindowWorkDuringACharacterDelaysNothing) {
  pump.when(afterKeyDowns(1), [this] { std::this_thread::sleep_for(5 * unit); });
  expectSegments(send("TTT"), idealSegments("TTT"));
}

TEST_F(SenderTest, EscWhileIdleDoesNotStopTheNextSend) {
  sender.stop();
  expectSegments(send("EE"), idealSegments("EE"));
  EXPECT_EQ(sender.stopsend(), 0);
}

// Chosen as the second E goes out: the Es after it go at the new speed (after the third,
// where a busy machine woke the sender once the third had started).
TEST_F(SenderTest, SpeedChangeAppliesToTheRestOfTheText) {
  std::size_t keyedAtChange = 0;
  pump.when(afterKeyDowns(2), [this, &keyedAtChange] {
    keyedAtChange = line.keyDowns();
    timing.chooseSpeed(kTestWordsPerMinute / 2);
  });
  const std::vector<double> keyed = send("EEEE");
  const double slower = static_cast<double>(timing.unitLength().count()) / unit.count();
  ASSERT_EQ(keyed.size(), 8u) << ::testing::PrintToString(keyed);
  ASSERT_GE(keyedAtChange, 2u);
  ASSERT_LT(keyedAtChange, 4u);
  // The E handed over before the change had either started (old speed) or was retimed.
  const bool nextHadStarted = std::abs(keyed[2 * keyedAtChange] - 1) < 0.01;
  const std::size_t atOldSpeed = keyedAtChange + (nextHadStarted ? 1 : 0);
  std::vector<double> ideal;
  for (std::size_t e = 0; e < 4; ++e) {
    const double length = e < atOldSpeed ? 1 : slower;
    ideal.insert(ideal.end(), {length, 4 * length});
  }
  expectSegments(keyed, ideal);
}

// The port's device goes away at the fourth change of "EEEE": the text stops there, at the
// first change refused, with no try at any later one; until the failure is cleared nothing
// more is keyed, and afterwards the line keys again.
TEST_F(SenderTest, LineThatRefusesAChangeStopsTheTextThereUntilCleared) {
  line.failFromEdge(3);
  sender.send("EEEE");
  EXPECT_EQ(line.edges().size(), 3u);
  EXPECT_EQ(line.refused(), 1u);
  EXPECT_TRUE(keyer.lineFailed());
  EXPECT_LE(keyer.busyUntil(), SteadyClock::now()) << "nothing is left to key";

  line.restore();
  sender.send("E");
  EXPECT_EQ(line.edges().size(), 3u) << "a failed line keys nothing until the failure is cleared";
  EXPECT_EQ(line.refused(), 0u);

  keyer.clearLineFailure();
  line.clear();
  expectSegments(send("EE"), idealSegments("EE"));
}

// The keyer thread held for 100 ms, as a busy machine or a stopped process holds it: the
// edge after the stall comes late, and the whole rest of the text moves later with it. The
// element the stall fell in was already on the air and comes out longer; none is cut.
class StalledKeyerTest : public SenderTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(StalledKeyerTest, NoElementIsCutAndOnlyTheStalledSegmentGrows) {
  const std::size_t stallAfter = GetParam();
  timing.chooseSpeed(60);  // 20 ms units: the stall spans several elements
  unit = timing.unitLength();
  const std::chrono::milliseconds stall(100);
  line.stallAfterEdge(stallAfter, stall);

  sender.send("RRR");

  const auto edges = line.edges();
  const std::vector<double> ideal = idealSegments("RRR");
  const std::vector<double> planned = vc::test::segmentsInUnits(edges, keyer.busyUntil(), unit);
  ASSERT_EQ(planned.size(), ideal.size()) << ::testing::PrintToString(planned);
  // The plan was kept whole, only later: the segment the stall fell in grew by the move, to
  // the stall's length; every other one has its own length, from the time its edge was set.
  expectSegments(planned, ideal);
  const auto& late = edges[stallAfter + 1];
  EXPECT_GE(late.due - edges[stallAfter].due, stall);
  EXPECT_EQ(vc::test::decodeKeying(edges, unit), "RRR");
  const std::vector<double> made = vc::test::madeSegmentsInUnits(edges, unit);
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_GE(made[i], 0.9 * ideal[i]) << "segment " << i << " of " << ::testing::PrintToString(made);
  }
  for (const auto& edge : edges) EXPECT_GE(edge.made, edge.due);
}

// In a dot, in a gap inside the character, and in the gap before the next character, which
// moves the character waiting to start as well.
INSTANTIATE_TEST_SUITE_P(Sender, StalledKeyerTest, ::testing::Values(0u, 1u, 5u));

// Every 7th key down held for 120 ms (12 units) before the line changes, as a slow driver or
// the keyer thread preempted between reading the clock and setting the line would hold it:
// each element is timed from the moment the line changed, so a held dot is still a whole
// dot. Only the gap before a held key down grows, by the hold.
TEST_F(SenderTest, ChangeHeldUpBeforeTheLineMovesShortensNoElement) {
  line.holdKeyDowns(7, std::chrono::milliseconds(120));
  const std::string text = "PARIS PARIS";
  sender.send(text);

  const auto edges = line.edges();
  const std::vector<double> ideal = idealSegments(text);
  const std::vector<double> made = vc::test::madeSegmentsInUnits(edges, unit);
  ASSERT_EQ(made.size() + 1, ideal.size()) << "the last key up is ended by no edge";
  for (std::size_t i = 0; i < made.size(); ++i)
    EXPECT_GE(made[i], 0.95 * ideal[i]) << "segment " << i << " of " << ::testing::PrintToString(made);
  // The keyer moved the rest of the keying later after each of the four held key downs.
  const auto movedByTheHold = std::count_if(edges.begin(), edges.end(), [](const auto& edge) {
    return edge.down && edge.moved >= std::chrono::milliseconds(100);
  });
  EXPECT_GE(movedByTheHold, 4);
  expectSegments(vc::test::segmentsInUnits(edges, keyer.busyUntil(), unit), ideal);
}

// The outer send keys "TTT"; at the start of one of its characters the operator starts
// another send of "EEE" (after Esc, when `escFirst`), and may press Esc later.
struct NestedCase {
  const char* name;
  std::size_t nestedAfterKeyDowns;
  bool escFirst;  // Esc and then the other send, handled in the same pass of the pump
  std::size_t escAfterKeyDowns;  // 0: no Esc later
  std::string expected;  // as heard when each action lands in the character it was meant for
};

class NestedSendTest : public SenderTest, public ::testing::WithParamInterface<NestedCase> {};

// Each character here has one key down, so the key downs count the characters keyed. An action
// meant for the start of a character lands there, or one character later where a busy machine
// woke the sender after the next one had started: the texts keep their order either way.
TEST_P(NestedSendTest, RunsToItsEndBeforeTheInterruptedTextGoesOn) {
  const NestedCase& c = GetParam();
  std::size_t keyedAtNested = 0, keyedAtEsc = 0;
  pump.when(afterKeyDowns(c.nestedAfterKeyDowns), [this, &c, &keyedAtNested] {
    keyedAtNested = line.keyDowns();
    if (c.escFirst) sender.stop();
    sender.send("EEE");
  });
  if (c.escAfterKeyDowns != 0) {
    pump.when(afterKeyDowns(c.escAfterKeyDowns), [this, &keyedAtEsc] {
      keyedAtEsc = line.keyDowns();
      sender.stop();
    });
  }
  const std::vector<double> keyed = send("TTT");
  EXPECT_TRUE(pump.scriptDone());

  std::vector<std::string> possible;
  for (std::size_t nestedAt : {keyedAtNested, keyedAtNested + 1}) {
    std::string heard = "TTT";
    heard.insert(std::min<std::size_t>(nestedAt, 3), "EEE");
    if (c.escAfterKeyDowns == 0) {
      possible.push_back(heard);
      continue;
    }
    for (std::size_t stoppedAfter : {keyedAtEsc, keyedAtEsc + 1})
      possible.push_back(heard.substr(0, stoppedAfter));
  }
  if (keyedAtNested == c.nestedAfterKeyDowns && keyedAtEsc == c.escAfterKeyDowns)
    EXPECT_NE(std::find(possible.begin(), possible.end(), c.expected), possible.end());
  const std::string heard = vc::test::decodeKeying(line.edges(), unit);
  ASSERT_NE(std::find(possible.begin(), possible.end(), heard), possible.end())
      << heard << " is none of " << ::testing::PrintToString(possible);
  expectSegments(keyed, idealSegments(heard));
}

INSTANTIATE_TEST_SUITE_P(
    Sender, NestedSendTest,
    ::testing::Values(
        NestedCase{"DuringTheFirstCharacter", 1, false, 0, "TEEETT"},
        NestedCase{"DuringTheLastCharacter", 3, false, 0, "TTTEEE"},
        NestedCase{"AfterEscTheOtherSendClearsTheStop", 1, true, 0, "TEEETT"},
        NestedCase{"EscInsideStopsBothTexts", 1, false, 3, "TEE"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
