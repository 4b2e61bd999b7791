// The entry row checked again when the radio changes the band or mode under a callsign
// already checked, and what the radio line says of it.

#include <gtest/gtest.h>

#include "radio/radio_fixture.h"

namespace vc::test {
namespace {

class RowRecheckTest : public RadioFollowerTest {
 protected:
  // W1AW logged on 40 m CW, then typed again with the radio on 20 m CW and its field left: no
  // dupe there, so the row is filled from the contact on 40 and the cursor rests in the name.
  void workedOn40ThenCheckedOn20() {
    report(tunedTo(7'030'000, "CW"));
    logContact("W1AW", "012");
    report(tunedTo(14'025'000, "CW"));
    driver.type("W1AW");
    driver.tab();
  }
};

TEST_F(RowRecheckTest, BandTheRadioChangedUnderACheckedCallsignIsDupeCheckedAtInsert) {
  workedOn40ThenCheckedOn20();
  ASSERT_EQ(driver.focusName(), "txtName");
  report(tunedTo(7'031'000, "CW"));
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW \x97 the row is checked again for 40 CW at the next Tab or Insert");
  EXPECT_TRUE(driver.op.shown.empty()) << "nothing is asked behind the operator's back";

  driver.op.answer(true);
  driver.insert();
  EXPECT_EQ(dupeQuestions(), 1);
  ASSERT_EQ(driver.op.shown.size(), 1u);
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(logLines()[1],
            "\"W1AW    \",\"599 \",\"599 \",\"012\",\"BOB    \",\"40 \",\"CW \",\"09/18/2021\",\"14:35 \",\"DUPE\"");
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW") << "the note went with the row it spoke of";
}

TEST_F(RowRecheckTest, NotesOnTheRowStandWhileTheyAreTrue) {
  workedOn40ThenCheckedOn20();
  report(tunedTo(7'031'000, "CW"));
  const std::string due = "Radio: 7.031 MHz CW \x97 the row is checked again for 40 CW at the next Tab or Insert";
  ASSERT_EQ(radioLine(), due);
  // Back by hand to the band the row was checked for: nothing is due.
  driver.command("mnuBandMode20");
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW");
  driver.command("mnuBandMode40");
  EXPECT_EQ(radioLine(), due);

  driver.op.answer(true);
  driver.tab();
  EXPECT_EQ(dupeQuestions(), 1);
  EXPECT_EQ(form().txtComment.text, "DUPE");
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW \x97 the row was checked again for 40 CW");
  // Another mode by hand: the note named a band and mode no longer chosen.
  driver.command("mnuPhoneMode");
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW");
  driver.command("mnuCWMode");
  driver.insert();
  EXPECT_EQ(dupeQuestions(), 1) << "checked for 40 CW already";
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(logLines()[1].substr(logLines()[1].size() - 6), "\"DUPE\"");

  // The next contacts hear nothing of the one before.
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW");
  logContact("K1ABC", "012");
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW");
  EXPECT_EQ(dupeQuestions(), 1);
}

TEST_F(RowRecheckTest, NotGoingOnWithTheDupeEmptiesTheRowAndTheInsertLogsNothing) {
  workedOn40ThenCheckedOn20();
  report(tunedTo(7'031'000, "CW"));
  driver.op.answer(false);
  driver.insert();
  EXPECT_EQ(dupeQuestions(), 1);
  EXPECT_EQ(driver.op.shown.size(), 1u) << "no refusal of the emptied row";
  EXPECT_EQ(logLines().size(), 1u);
  EXPECT_EQ(form().txtCallsign.text, "");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
}

TEST_F(RowRecheckTest, ModeTheRadioChangedTakesItsDefaultReportsAtTabAndKeepsTypedOnes) {
  report(tunedTo(14'250'000, "USB"));
  field("K1ABC");
  field("57");  // typed over the phone default
  field("");    // the phone default kept
  field("012");
  ASSERT_EQ(driver.focusName(), "txtName");
  report(tunedTo(14'025'000, "CW"));
  driver.type("SAM");
  driver.tab();
  EXPECT_EQ(form().txtYears.text, "57");
  EXPECT_EQ(form().txtRptRcv.text, "599");
  EXPECT_EQ(driver.focusName(), "txtComment");
  driver.insert();
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_EQ(logLines()[0],
            "\"K1ABC   \",\"57  \",\"599 \",\"012\",\"SAM    \",\"20 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"");
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(RowRecheckTest, DupeMarkForTheEarlierBandGoesWhenTheNewBandIsNoDupe) {
  report(tunedTo(14'025'000, "CW"));
  logContact("W1AW", "012");
  driver.op.answer(true);
  driver.type("W1AW");
  driver.tab();
  ASSERT_EQ(form().txtComment.text, "DUPE");
  report(tunedTo(7'031'000, "CW"));
  driver.insert();
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(logLines()[1], "\"W1AW    \",\"599 \",\"599 \",\"012\",\"BOB    \",\"40 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"");
  EXPECT_EQ(form().counters.c40, 1) << "counted: no dupe on 40";
}

TEST_F(RowRecheckTest, RadioMovingWhileTheCallsignIsTypedLeavesTheCheckToItsField) {
  report(tunedTo(7'030'000, "CW"));
  logContact("W1AW", "012");
  report(tunedTo(14'025'000, "CW"));
  driver.type("W1AW");
  report(tunedTo(7'032'000, "CW"));
  EXPECT_EQ(radioLine(), "Radio: 7.032 MHz CW");
  driver.tab();
  EXPECT_EQ(dupeQuestions(), 1);
  EXPECT_EQ(driver.op.shown.size(), 1u);
}

TEST_F(RowRecheckTest, RowEmptiedBeforeTheNextTabNeedsNoCheck) {
  report(tunedTo(14'025'000, "CW"));
  driver.type("K1ABC");
  driver.tab();
  report(tunedTo(7'031'000, "CW"));
  ASSERT_NE(radioLine().find("checked again"), std::string::npos);
  driver.command("mnuClear");
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW");
  driver.type("K2XYZ");
  driver.tab();
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW");
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(RowRecheckTest, ChapterWorkedOnPhoneIsNewOnCwWhenTheRadioMovesTheRowToCw) {
  report(tunedTo(14'250'000, "USB"));
  logContact("K1ABC", "012", "SAM");
  ASSERT_EQ(form().lstChptrswrked.items, std::vector<std::string>{"012"});
  typeUpToName("W1AW", "012");  // worked on phone already: not new
  ASSERT_EQ(form().N, 0);
  report(tunedTo(14'025'000, "CW"));
  driver.type("BOB");
  driver.insert();
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(logLines()[1].substr(41, 12), "\"20 \",\"CW \",");
  EXPECT_EQ(form().lstCWChapswrked.items, std::vector<std::string>{"012"});
  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"012\"\r\n");
}

}  // namespace
}  // namespace vc::test
