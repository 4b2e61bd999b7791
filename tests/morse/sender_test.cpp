#include "morse/sender.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/keying_measure.h"
#include "support/scripted_pump.h"
#include "support/recording_key_line.h"

namespace {

using vc::test::SteadyClock;
using vc::test::expectSegments;
using vc::test::idealSegments;

// 120 wpm: units of about 10 ms keep the tests short. The keying is read from the due times,
// which a busy machine doesn't disturb; the scripted operator acts at the start of a
// character and so has the whole character, 40 ms or more, before the next one is due.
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
    vc::test::expectMadeOnTime(edges, unit);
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

TEST_F(SenderTest, EmptyTextSendsNothingAndReturnsAtOnce) {
  const SteadyClock::time_point start = SteadyClock::now();
  sender.send("");
  EXPECT_LT(SteadyClock::now() - start, std::chrono::milliseconds(50));
  EXPECT_TRUE(line.edges().empty());
}

TEST_F(SenderTest, ZeroLengthUnitSendsWithoutDelay) {
  timing.set_speed(10000);  // TimeTick rounds to 0
  ASSERT_EQ(timing.TimeTick, 0);
  const SteadyClock::time_point start = SteadyClock::now();
  sender.send("EEE");
  EXPECT_LT(SteadyClock::now() - start, std::chrono::milliseconds(50));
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

TEST_F(SenderTest, SpeedChangeAppliesToTheRestOfTheText) {
  pump.when(afterKeyDowns(2), [this] { timing.chooseSpeed(kTestWordsPerMinute / 2); });
  const std::vector<double> keyed = send("EEEE");
  const double slower = static_cast<double>(timing.unitLength().count()) / unit.count();
  expectSegments(keyed, {1, 4, 1, 4, slower, 4 * slower, slower, 4 * slower});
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
  std::size_t grownGaps = 0;
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i) + " of " + ::testing::PrintToString(made));
    EXPECT_GE(made[i], 0.95 * ideal[i]);
    const bool gap = i % 2 == 1;
    if (gap && made[i] > ideal[i] + 10) ++grownGaps;
  }
  EXPECT_GE(grownGaps, 4u) << "the gaps before the four held key downs took the hold";
  EXPECT_EQ(vc::test::decodeKeying(edges, unit), text) << "the plan moved later whole";
}

struct NestedCase {
  const char* name;
  std::size_t nestedAfterKeyDowns;
  bool escFirst;  // Esc and then the other send, handled in the same pass of the pump
  std::size_t escAfterKeyDowns;  // 0: no Esc later
  std::string expected;
};

class NestedSendTest : public SenderTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedSendTest, RunsToItsEndBeforeTheInterruptedTextGoesOn) {
  const NestedCase& c = GetParam();
  pump.when(afterKeyDowns(c.nestedAfterKeyDowns), [this, &c] {
    if (c.escFirst) sender.stop();
    sender.send("EEE");
  });
  if (c.escAfterKeyDowns != 0) {
    pump.when(afterKeyDowns(c.escAfterKeyDowns), [this] { sender.stop(); });
  }
  expectSegments(send("TTT"), idealSegments(c.expected));
  EXPECT_TRUE(pump.scriptDone());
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
