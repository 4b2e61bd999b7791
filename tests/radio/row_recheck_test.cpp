// The entry row checked again when the radio, not the operator, changes the band or mode
// under a callsign already checked.

#include <gtest/gtest.h>

#include "radio/radio_fixture.h"

namespace vc::test {
namespace {

class RowRecheckTest : public RadioFollowerTest {
 protected:
  std::vector<std::string> log() { return lines(driver.folder.read("vcqsolog.txt")); }
  static std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> result;
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", start);
      result.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    return result;
  }
  // W1AW logged on 40 m CW, then typed again with the radio on 20 m CW and its field left: no
  // dupe there, so the row is filled from the contact on 40 and the cursor rests in the name.
  void workedOn40ThenCheckedOn20() {
    report(tunedTo(7'030'000, "CW"));
    logContact("W1AW", "012");
    report(tunedTo(14'025'000, "CW"));
    driver.type("W1AW");
    driver.tab();
  }
  bool dupeQuestionAsked() {
    for (const ShownMessage& shown : driver.op.shown)
      if (shown.question && shown.text.find("is a Dupe this Band & Mode") != std::string::npos) return true;
    return false;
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
  EXPECT_TRUE(dupeQuestionAsked());
  ASSERT_EQ(driver.op.shown.size(), 1u);
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[1],
            "\"W1AW    \",\"599 \",\"599 \",\"012\",\"BOB    \",\"40 \",\"CW \",\"09/18/2021\",\"14:35 \",\"DUPE\"");
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW \x97 the row was checked again for 40 CW");
}

TEST_F(RowRecheckTest, NotGoingOnWithTheDupeEmptiesTheRowAndTheInsertLogsNothing) {
  workedOn40ThenCheckedOn20();
  report(tunedTo(7'031'000, "CW"));
  driver.op.answer(false);
  driver.insert();
  EXPECT_TRUE(dupeQuestionAsked());
  EXPECT_EQ(driver.op.shown.size(), 1u) << "no refusal of the emptied row";
  EXPECT_EQ(log().size(), 1u);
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
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0],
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
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[1], "\"W1AW    \",\"599 \",\"599 \",\"012\",\"BOB    \",\"40 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"");
  EXPECT_EQ(form().counters.c40, 1) << "counted: no dupe on 40";
}

TEST_F(RowRecheckTest, OperatorsOwnCommandsAndAnUncheckedCallsignRepeatNoCheck) {
  workedOn40ThenCheckedOn20();
  driver.command("mnuBandMode40");  // the operator's own choice: no check is repeated
  driver.insert();
  EXPECT_FALSE(dupeQuestionAsked());
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[1].substr(41, 12), "\"40 \",\"CW \",");

  // The radio moving while the cursor is still in the callsign field: leaving it checks.
  driver.type("W1AW");
  report(tunedTo(7'032'000, "CW"));
  EXPECT_EQ(radioLine(), "Radio: 7.032 MHz CW");
  driver.tab();
  EXPECT_TRUE(dupeQuestionAsked());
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
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[1].substr(41, 12), "\"20 \",\"CW \",");
  EXPECT_EQ(form().lstCWChapswrked.items, std::vector<std::string>{"012"});
  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"012\"\r\n");
}

}  // namespace
}  // namespace vc::test
