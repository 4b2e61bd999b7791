/*
 * Exercises the dupe question asked when Tab leaves the callsign field and the log holds the same
 * callsign on the same band and mode. Yes keeps the row, marks its comment DUPE and lets the later
 * checks run; No empties the row and skips them. The answer has to be queued before the Tab,
 * because the question comes up during it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "entry/callsign_fixture.h"

namespace vc::test {
namespace {

// Name and time differ between the two contacts, so the text of the question shows which one it
// was taken from.
const std::string kWorkedTwiceOn20Phone = logLine("K1TST", "012", "SAM", "20", "PHN", "14:35") +
                                          logLine("K1TST", "012", "BOB", "20", "PHN", "15:00", "DUPE");

class DupeCheckTest : public CallsignFixture {
 protected:
  // K1TST worked twice on 20 m phone; the row has the comment VEV when K1TST is entered again.
  void enterTheDupeAnswering(bool yes) {
    start(kWorkedTwiceOn20Phone);
    // Filled before the callsign, so the tests can see the answer replace or empty it.
    driver.typeInto(form().txtComment, "VEV");
    driver.op.answer(yes);
    enterCallsign("K1TST");
  }
};

TEST_F(DupeCheckTest, OnlyTheSameCallsignBandAndModeAskTheQuestion) {
  struct Case {
    const char* what;
    std::string log;
    std::string typed, band, mode;
    bool asked;
  };
  // The eight-character column keeps only VC1ABCDE of VC1ABCDEFG, so the full callsign no longer
  // matches it. Letter case counts as well: k1tst in the log is not K1TST.
  const std::vector<Case> cases = {
      {"same band and mode", kWorkedTwiceOn20Phone, "K1TST", "20", "PHN", true},
      {"another band", kWorkedTwiceOn20Phone, "K1TST", "40", "PHN", false},
      {"another mode", kWorkedTwiceOn20Phone, "K1TST", "20", "CW", false},
      {"an empty log", "", "K1TST", "20", "PHN", false},
      {"80 m, whose band key is padded", logLine("K1TST", "012", "SAM", "80", "CW"), "K1TST", "80", "CW", true},
      {"a callsign logged cut to eight characters", logLine("VC1ABCDEFG", "012", "SAM"), "VC1ABCDEFG", "20", "PHN", false},
      {"a callsign written in small letters by another tool", logLine("k1tst", "012", "SAM"), "K1TST", "20", "PHN", false},
  };
  for (const Case& c : cases) {
    // Each case needs a window started over its own log, so the fixture's driver is left unused
    // here.
    FormDriver fresh;
    fresh.folder.write("vcqsolog.txt", c.log);
    fresh.folder.write("vchistory.txt", "");
    fresh.startNormally();
    // Band and mode are set before the callsign, since the check compares with what is chosen at
    // the Tab.
    fresh.choose(fresh.form().cboBand, c.band);
    fresh.choose(fresh.form().cboMode, c.mode);
    fresh.op.answer(true);
    fresh.typeInto(fresh.form().txtCallsign, c.typed);
    fresh.tab();
    // The dupe check runs first, so its question would be the first message. The test for an empty
    // list must precede the index.
    const bool asked = !fresh.op.shown.empty() && fresh.op.shown[0].question;
    EXPECT_EQ(asked, c.asked) << c.what;
  }
}

TEST_F(DupeCheckTest, TheQuestionNamesTheFirstContactAndYesMarksTheCommentDupe) {
  enterTheDupeAnswering(true);

  ASSERT_EQ(driver.op.shown.size(), 1u);
  const ShownMessage& question = driver.op.shown[0];
  // SAM and 14:35 come from the first contact, with the log's padding still on them: seven
  // characters for the name, six for the time.
  EXPECT_EQ(question.text,
            "K1TST" "  " "SAM    " "  " " is a Dupe this Band & Mode worked " "09/18/2021" " " "14:35 "
            "  Do You wish to continue?");
  EXPECT_TRUE(question.question);
  // The title is given but empty, unlike messages that have none.
  EXPECT_EQ(question.title, std::optional<std::string>(""));
  EXPECT_EQ(question.icon, Icon::Question);
  EXPECT_TRUE(question.defaultNo);
  EXPECT_EQ(form().txtComment.text, "DUPE");
  EXPECT_EQ(form().txtCallsign.text, "K1TST");
  EXPECT_EQ(std::count(form().txtPrevCon.text.begin(), form().txtPrevCon.text.end(), '\n'), 2)
      << "the previous contacts are listed after the question";
}

TEST_F(DupeCheckTest, NoEmptiesTheRowAndSkipsTheOtherChecks) {
  enterTheDupeAnswering(false);

  EXPECT_EQ(driver.op.shown.size(), 1u);
  // The comment is among the emptied fields, although VEV was typed before the question came up.
  for (TextBox* field : {&form().txtCallsign, &form().txtYears, &form().txtRptRcv, &form().txtChapter,
                         &form().txtName, &form().txtComment})
    EXPECT_EQ(field->text, "") << field->name;
  EXPECT_EQ(driver.focusName(), "txtCallsign");
  // The list of previous contacts would have replaced the recent log, so this pair shows that the
  // later check did not run.
  EXPECT_FALSE(form().txtPrevCon.visible);
  EXPECT_TRUE(form().txtRecentLog.visible);
}

}  // namespace
}  // namespace vc::test
