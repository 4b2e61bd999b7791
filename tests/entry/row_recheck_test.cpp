// The entry row checked again when the band or mode changes by hand after the callsign's
// checks: before anything is logged, the dupe check, the report defaults the operator left and
// the new-chapter flag follow the band and mode the contact is logged under.

#include <functional>

#include "entry/entry_fixture.h"

namespace vc::test {
namespace {

class HandRecheckTest : public EntryTest {
 protected:
  // W1AW worked on 40 m phone, then typed again on 20 m phone: no dupe there, so the row is
  // filled from that contact and the cursor rests in the name.
  void workedOn40ThenCheckedOn20() {
    driver.command("mnuBandMode40");
    logContact("W1AW", "012");
    driver.command("mnuBandMode20");
    field("W1AW");
    ASSERT_EQ(driver.focusName(), "txtName");
    ASSERT_EQ(dupeQuestions(), 0);
  }

  // Chapter 012 worked on phone; W1AW with 012 checked on phone, then `change` chooses CW.
  void expectChapterRecordedForCwAfter(const std::function<void()>& change) {
    logContact("K1ABC", "012", "SAM");
    typeUpToName("W1AW", "012");  // worked on phone already: not new
    ASSERT_EQ(form().N, 0);
    change();
    driver.type("BOB");
    driver.insert();

    ASSERT_EQ(logLines().size(), 2u);
    EXPECT_EQ(logLines()[1],
              "\"W1AW    \",\"599 \",\"599 \",\"012\",\"BOB    \",\"20 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"");
    EXPECT_EQ(form().lstCWChapswrked.items, std::vector<std::string>{"012"});
    EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"012\"\r\n");
    EXPECT_EQ(form().counters.ochptot, 1);
    EXPECT_EQ(form().counters.c20, 1);
    EXPECT_TRUE(driver.op.shown.empty());
  }

  // W1AW checked on 20 m, where it is no dupe, then 40 m chosen (Ctrl+F4), where it is.
  void expectDupeQuestionAtInsertAfterTheBandChange(bool goOn) {
    workedOn40ThenCheckedOn20();
    driver.command("mnuBandMode40");
    EXPECT_EQ(dupeQuestions(), 0) << "asked at the next Tab or Insert, not at the change";
    driver.op.answer(goOn);
    driver.insert();

    EXPECT_EQ(dupeQuestions(), 1);
    EXPECT_EQ(driver.op.shown.size(), 1u) << "no refusal of a row emptied by No";
    EXPECT_EQ(form().txtCallsign.text, "");
    EXPECT_EQ(driver.focusName(), "txtCallsign");
    EXPECT_EQ(form().counters.ptot, 1) << "the dupe is not counted";
  }
};

TEST_F(HandRecheckTest, ChapterWorkedOnPhoneIsRecordedForCwWhenTheCwCommandFollowsItsCheck) {
  expectChapterRecordedForCwAfter([this] { driver.command("mnuCWMode"); });
}

TEST_F(HandRecheckTest, ChapterWorkedOnPhoneIsRecordedForCwWhenTheModeBoxFollowsItsCheck) {
  expectChapterRecordedForCwAfter([this] {
    driver.choose(form().cboMode, "CW");
    driver.click(form().txtName);
  });
}

TEST_F(HandRecheckTest, ChapterWorkedOnPhoneIsRecordedForCwWhenAKeyingPortOpensAfterItsCheck) {
  expectChapterRecordedForCwAfter([this] {
    driver.keying.port.present = {1};
    driver.command("cmmPort1");  // opening a port chooses CW
  });
}

TEST_F(HandRecheckTest, BandChosenByHandWhereTheStationIsADupeIsLoggedAsDupeOnYes) {
  expectDupeQuestionAtInsertAfterTheBandChange(true);
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(logLines()[1], "\"W1AW    \",\"59  \",\"59  \",\"012\",\"BOB    \",\"40 \",\"PHN\",\"09/18/2021\","
                           "\"14:35 \",\"DUPE\"");
}

TEST_F(HandRecheckTest, BandChosenByHandWhereTheStationIsADupeLogsNothingOnNo) {
  expectDupeQuestionAtInsertAfterTheBandChange(false);
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(HandRecheckTest, DefaultReportsLeftAloneFollowTheModeAndTypedOnesStay) {
  field("K1ABC");
  field("57");  // typed over the phone default
  field("");    // the phone default kept
  driver.command("mnuCWMode");
  field("012");  // the Tab leaving the chapter runs the checks for CW first
  EXPECT_EQ(form().txtYears.text, "57");
  EXPECT_EQ(form().txtRptRcv.text, "599");
  EXPECT_EQ(form().N, 1);
  driver.type("SAM");
  driver.insert();
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_EQ(logLines()[0],
            "\"K1ABC   \",\"57  \",\"599 \",\"012\",\"SAM    \",\"20 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"");

  // Back to phone: a CW default left alone becomes the phone one.
  field("W1AW");
  driver.command("mnuPhoneMode");
  driver.tab();
  EXPECT_EQ(form().txtYears.text, "59");
  EXPECT_EQ(form().txtRptRcv.text, "59");
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(HandRecheckTest, BandAndModeChangedAndChangedBackAskNothingAgain) {
  logContact("W1AW", "012");
  driver.op.answer(true);
  field("W1AW");
  ASSERT_EQ(form().txtComment.text, "DUPE");
  driver.command("mnuBandMode40");
  driver.command("mnuCWMode");
  driver.command("mnuPhoneMode");
  driver.command("mnuBandMode20");
  driver.insert();
  EXPECT_EQ(dupeQuestions(), 1);
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(logLines()[1].substr(logLines()[1].size() - 6), "\"DUPE\"");
}

TEST_F(HandRecheckTest, DupeMarkGoesWhenTheNewBandIsNoDupeAndTheNonMemberMarkComesBack) {
  logContact("N3HIS", "599");
  driver.op.answer(true);
  field("N3HIS");  // the row is filled from the first contact, chapter 599 checked again
  ASSERT_EQ(form().txtComment.text, "DUPE");
  driver.command("mnuBandMode40");
  driver.tab();
  EXPECT_EQ(form().txtComment.text, "VEV");
  driver.press(Key::F12);
  EXPECT_EQ(form().txtComment.text, "BNVC");
  driver.insert();
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(logLines()[1].substr(logLines()[1].size() - 6), "\"BNVC\"");
  EXPECT_EQ(form().counters.ptot, 2);
  EXPECT_EQ(dupeQuestions(), 1);
}

TEST_F(HandRecheckTest, ChangeBeforeTheCallsignFieldIsLeftLeavesTheCheckToThatField) {
  logContact("W1AW", "012");
  driver.command("mnuBandMode40");
  driver.type("W1AW");
  driver.command("mnuBandMode20");
  driver.tab();  // the callsign's own checks, for 20 m: the dupe question once
  EXPECT_EQ(dupeQuestions(), 1);
  EXPECT_EQ(form().txtCallsign.text, "") << "answered No";
}

}  // namespace
}  // namespace vc::test
