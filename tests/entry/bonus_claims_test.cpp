/*
 * Follows a chapter 599 contact from the VEV marker in the comment, through the claim that turns
 * it into BNVC, to the callsign line that Insert adds to BonusCall.txt. The tests type rows
 * through the EntryTest helpers and then compare the form, the counters and the files. A claim
 * lives only in the comment until Insert, so clearing the row drops it. The notice and its timer
 * are covered apart from the claim, as switching the notice off leaves F12 working.
 */
#include "entry/entry_fixture.h"

namespace vc::test {
namespace {

class BonusClaimTest : public EntryTest {};

// The leading blanks belong to the text, as the box is compared with it character for character.
const char* const kBonusNotice = "          Press F-12 to claim VEV Bonus";

TEST_F(BonusClaimTest, OnlyTheNonMemberMarkerCanBeClaimed) {
  // Each pair is the comment before and after a claim. Only an exact VEV changes: small letters or
  // one trailing blank are enough to leave it alone, and a claimed BNVC stays BNVC.
  const std::pair<const char*, const char*> cases[] = {
      {"VEV", "BNVC"}, {"BNVC", "BNVC"}, {"vev", "vev"}, {"", ""}, {"VEV ", "VEV "}, {"nice chat", "nice chat"}};
  for (const char* claim : {"F12", "mnuExplainVC"}) {
    for (auto [comment, after] : cases) {
      SCOPED_TRACE(std::string(claim) + " on '" + comment + "'");
      form().txtComment.text = comment;
      // The std::string on one side makes this compare characters; two const char pointers would
      // compare addresses.
      if (claim == std::string("F12"))
        driver.press(Key::F12);
      else
        driver.command(claim);
      EXPECT_EQ(form().txtComment.text, after);
    }
  }
}

TEST_F(BonusClaimTest, NonMemberIsClaimedAndLandsInTheBonusFile) {
  // The literal is split after \xD8 because A, B and C are hex digits and would be read as part of
  // the escape.
  typeUpToName("K\xD8" "ABC", "599");
  EXPECT_EQ(form().txtComment.text, "VEV");
  EXPECT_EQ(form().txtbonusclaim.text, kBonusNotice);
  EXPECT_TRUE(form().txtbonusclaim.visible);
  EXPECT_TRUE(form().tmrbonus.enabled);
  EXPECT_EQ(form().tmrbonus.intervalMs, 2000);

  driver.type("JO");
  driver.press(Key::F12);
  EXPECT_EQ(form().txtComment.text, "BNVC");
  driver.insert();

  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"K\xD8" "ABC\"\r\n");
  // The log pads its values to fixed widths: the five-character callsign gets three blanks to
  // reach eight, JO five to reach seven, and the time one to reach six. The comment is written
  // unpadded.
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"),
            "\"K\xD8" "ABC   \",\"59  \",\"59  \",\"599\",\"JO     \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"BNVC\"\r\n");
  EXPECT_TRUE(driver.op.shown.empty());

  // One tick both hides the notice and stops the timer, so it fires once per showing.
  driver.tick(form().tmrbonus);
  EXPECT_FALSE(form().txtbonusclaim.visible);
  EXPECT_FALSE(form().tmrbonus.enabled);
}

TEST_F(BonusClaimTest, UnclaimedNonMemberAndClearedClaimWriteNoBonus) {
  // This contact is logged with VEV still in the comment; the next one is claimed but cleared
  // before Insert. Neither may reach the bonus file.
  logContact("W1AW", "599");
  typeUpToName("K1ABC", "599");
  driver.press(Key::F12);
  driver.command("mnuClear");
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "");
}

TEST_F(BonusClaimTest, EveryLoggedClaimIsOneLine) {
  // The calls differ because a repeated station would raise the dupe question and gain no second
  // bonus line.
  const std::vector<std::string> calls = {"K1AA", "K1AB", "K1AC", "K1AD", "K1AE", "K1AF",
                                          "K1AG", "K1AH", "K1AI", "K1AJ", "K1AK"};
  std::string expected;
  for (const std::string& call : calls) {
    typeUpToName(call, "599");
    driver.press(Key::F12);
    driver.insert();
    // Lines are expected in logging order, so the comparison covers order as well as number.
    expected += "\"" + call + "\"\r\n";
  }
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), expected);
}

TEST_F(BonusClaimTest, DupeOfANonMemberStaysADupeAndClaimsNothing) {
  typeUpToName("N3HIS", "599");
  driver.type("JO");
  driver.press(Key::F12);
  driver.insert();

  // Worked again on the same band and mode, going on at the question: the row is filled from
  // the first contact and its chapter 599 checked after the dupe check.
  driver.op.answer(true);
  field("N3HIS");
  // The filled row puts the cursor in the name field; the Shift+Tab below reaches the chapter only
  // from there.
  ASSERT_EQ(driver.focusName(), "txtName");
  EXPECT_EQ(form().txtComment.text, "DUPE");
  driver.press(Key::F12);
  driver.command("mnuExplainVC");
  EXPECT_EQ(form().txtComment.text, "DUPE");
  driver.shiftTab();  // the chapter typed and checked again
  field("599");
  EXPECT_EQ(form().txtComment.text, "DUPE");
  driver.insert();

  ASSERT_EQ(logLines().size(), 2u);
  // The last six characters are the four letters of the comment and its two quotes; the line break
  // is not part of the line.
  EXPECT_EQ(logLines()[1].substr(logLines()[1].size() - 6), "\"DUPE\"");
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"N3HIS\"\r\n");
  // The dupe adds a log line but no count: two lines in the log, both counters still 1.
  EXPECT_EQ(form().counters.ptot, 1);
  EXPECT_EQ(form().counters.chptot, 1);
}

TEST_F(BonusClaimTest, StationClaimedOnSeveralBandsStandsInTheBonusFileOnce) {
  typeUpToName("N3HIS", "599");
  driver.press(Key::F12);
  driver.insert();
  // On 40 m the row is filled from the contact on 20.
  driver.command("mnuBandMode40");
  field("N3HIS");
  // The first contact was logged as BNVC, yet the new row starts at VEV again, so each band needs
  // its own claim.
  ASSERT_EQ(form().txtComment.text, "VEV");
  driver.press(Key::F12);
  driver.insert();
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"N3HIS\"\r\n");
  // Both contacts count, although the bonus file names the station once.
  EXPECT_EQ(form().counters.ptot, 2);
  ASSERT_EQ(logLines().size(), 2u);
  for (const std::string& line : logLines()) EXPECT_EQ(line.substr(line.size() - 6), "\"BNVC\"");

  // A file an earlier version wrote with the station twice gains no third line.
  driver.folder.write("BonusCall.txt", "\"N3HIS\"\r\n\"N3HIS\"\r\n");
  driver.command("mnuBandMode80");
  field("N3HIS");
  driver.press(Key::F12);
  driver.insert();
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"N3HIS\"\r\n\"N3HIS\"\r\n");
  EXPECT_EQ(driver.op.shown.size(), 0u);
}

TEST_F(BonusClaimTest, BonusNoticeSwitchedOffShowsNothingButF12StillClaims) {
  driver.command("mnuBonusTimeroff");
  typeUpToName("K1ABC", "599");
  EXPECT_FALSE(form().txtbonusclaim.visible);
  EXPECT_FALSE(form().tmrbonus.enabled);
  driver.press(Key::F12);
  EXPECT_EQ(form().txtComment.text, "BNVC");

  driver.command("mnuBonusTimerOn");
  // Leaving the name field and entering it again is what brings up the notice here.
  driver.click(form().txtComment);
  driver.click(form().txtName);
  EXPECT_TRUE(form().txtbonusclaim.visible);
}

TEST_F(BonusClaimTest, NoticeShownAgainHidesWhenTheRunningIntervalEnds) {
  typeUpToName("K1ABC", "599");
  driver.click(form().txtComment);
  driver.click(form().txtName);
  EXPECT_TRUE(form().tmrbonus.enabled);
  // The second showing adds no interval of its own: a single tick is enough.
  driver.tick(form().tmrbonus);
  EXPECT_FALSE(form().txtbonusclaim.visible);
  EXPECT_FALSE(form().tmrbonus.enabled);
}

TEST_F(BonusClaimTest, SwitchingOffLeavesAShownNoticeToItsTimer) {
  typeUpToName("K1ABC", "599");
  // 599 is unworked here, so the new chapter notice is up together with the bonus notice.
  ASSERT_TRUE(form().txtNewChap.visible);
  driver.command("mnuBonusTimeroff");
  driver.command("mnuNewChapTimeroff");
  EXPECT_TRUE(form().txtbonusclaim.visible);
  EXPECT_TRUE(form().txtNewChap.visible);
  driver.tick(form().tmrbonus);
  driver.tick(form().tmrNewChap);
  EXPECT_FALSE(form().txtbonusclaim.visible);
  EXPECT_FALSE(form().txtNewChap.visible);
}

TEST_F(BonusClaimTest, NewChapterNoticeOutlivesTheClearedRowUntilItsTick) {
  typeUpToName("K1ABC", "12");
  ASSERT_TRUE(form().txtNewChap.visible);
  EXPECT_EQ(form().tmrNewChap.intervalMs, 2000);
  driver.command("mnuClear");
  // Clearing empties the text but leaves the box visible; only the tick hides it.
  EXPECT_EQ(form().txtNewChap.text, "");
  EXPECT_TRUE(form().txtNewChap.visible);
  driver.tick(form().tmrNewChap);
  EXPECT_FALSE(form().txtNewChap.visible);
  EXPECT_FALSE(form().tmrNewChap.enabled);
}

}  // namespace
}  // namespace vc::test
