/*
 * Drives the entry form through its menu commands, boxes and timer, and checks how band and mode
 * show on it. The mode decides which of two sets of chapter controls is visible: the CW set, which
 * phone shares, or the digital set. A menu command switches the set at once, while a choice in the
 * box waits until the cursor leaves it. The later tests follow the band and mode reminder, which
 * Timer3 flashes from the name field until the row is logged or cleared.
 */
#include "entry/entry_fixture.h"

namespace vc::test {
namespace {

class BandModeTest : public EntryTest {
 protected:
  // Shown and hidden are separate checks, not opposites: with only some of the four controls
  // visible, both are false. The tests ask for one set shown and the other hidden, so a
  // half-switched form fails.
  bool cwSetShown() {
    return form().lblCWChapsWrk.visible && form().lstCWChapswrked.visible && form().lblCWChapTot.visible &&
           form().txtOChptot.visible;
  }
  bool digitalSetShown() {
    return form().lblDigChapWrk.visible && form().lstDigChapsWrk.visible && form().labDigitalChapsWrked.visible &&
           form().txtDigChapTot.visible;
  }
  bool digitalSetHidden() {
    return !form().lblDigChapWrk.visible && !form().lstDigChapsWrk.visible && !form().labDigitalChapsWrked.visible &&
           !form().txtDigChapTot.visible;
  }
  bool cwSetHidden() {
    return !form().lblCWChapsWrk.visible && !form().lstCWChapswrked.visible && !form().lblCWChapTot.visible &&
           !form().txtOChptot.visible;
  }
  // Text colour first, then background.
  std::pair<Colour, Colour> colours(const ComboBox& box) { return {box.fore, box.back}; }
};

TEST_F(BandModeTest, ModeCommandsSwitchTheChapterSetAtOnce) {
  driver.command("mnuDigitalMode");
  EXPECT_EQ(form().cboMode.text(), "DIG");
  EXPECT_TRUE(digitalSetShown());
  EXPECT_TRUE(cwSetHidden());
  EXPECT_TRUE(form().lstChptrswrked.visible);

  driver.command("mnuPhoneMode");
  EXPECT_EQ(form().cboMode.text(), "PHN");
  EXPECT_TRUE(cwSetShown());
  EXPECT_TRUE(digitalSetHidden());

  // Back to digital first, so that the CW command has a set to switch; phone already shows the
  // same one.
  driver.command("mnuDigitalMode");
  driver.command("mnuCWMode");
  EXPECT_EQ(form().cboMode.text(), "CW");
  EXPECT_TRUE(cwSetShown());
  EXPECT_TRUE(digitalSetHidden());
}

TEST_F(BandModeTest, BandCommandsSelectTheirBand) {
  const std::pair<const char*, const char*> cases[] = {{"mnuBandMode160", "160"}, {"mnuBandMode80", "80"},
                                                       {"mnuBandMode40", "40"},   {"mnuBandMode20", "20"},
                                                       {"mnuBandMode15", "15"},   {"mnuBandMode10", "10"},
                                                       {"mnuBandMode6", "6"},     {"mnuBandMode2", "2"}};
  for (auto [command, band] : cases) {
    driver.command(command);
    EXPECT_EQ(form().cboBand.text(), band) << command;
  }
  // Eight band changes have left the mode alone.
  EXPECT_EQ(form().cboMode.text(), "PHN");
}

TEST_F(BandModeTest, ModeChosenInTheBoxSwitchesTheSetWhenTheCursorLeaves) {
  // The choice alone leaves the old set in place; the click into the callsign field is what
  // switches it.
  driver.choose(form().cboMode, "DIG");
  EXPECT_TRUE(cwSetShown());
  EXPECT_TRUE(digitalSetHidden());
  driver.click(form().txtCallsign);
  EXPECT_TRUE(digitalSetShown());
  EXPECT_TRUE(cwSetHidden());

  driver.choose(form().cboMode, "CW");
  driver.click(form().txtCallsign);
  EXPECT_TRUE(cwSetShown());
  EXPECT_TRUE(digitalSetHidden());
}

TEST_F(BandModeTest, ReminderFlashesFromTheNameFieldUntilTheContactIsLogged) {
  driver.command("mnupromptON");
  typeUpToName("W1AW", "12");
  ASSERT_TRUE(form().Timer3.enabled);
  EXPECT_EQ(form().Timer3.intervalMs, 500);

  const std::pair<Colour, Colour> quiet{Colour::systemWindowText(), colours::paleYellow};
  const std::pair<Colour, Colour> alert{colours::red, colours::green};
  // The first tick gives the quiet colours and each later one changes over, so four ticks make two
  // full flashes at 500 ms a step.
  for (const auto& expected : {quiet, alert, quiet, alert}) {
    driver.tick(form().Timer3);
    EXPECT_EQ(colours(form().cboBand), expected);
    EXPECT_EQ(colours(form().cboMode), expected);
  }

  driver.click(form().txtComment);
  driver.click(form().txtName);  // entering again changes nothing
  // The fifth tick, quiet again, follows on from the alert colours of the fourth.
  driver.tick(form().Timer3);
  EXPECT_EQ(colours(form().cboBand), quiet);

  driver.insert();
  EXPECT_FALSE(form().Timer3.enabled);
  // The resting colours are not the quiet half of the flash: the background is yellow here and
  // pale yellow there.
  const std::pair<Colour, Colour> idle{colours::black, colours::yellow};
  EXPECT_EQ(colours(form().cboBand), idle);
  EXPECT_EQ(colours(form().cboMode), idle);
}

TEST_F(BandModeTest, PromptOffDuringAFlashStopsItOnlyWithTheNextClearedRow) {
  typeUpToName("W1AW", "12");
  EXPECT_FALSE(form().Timer3.enabled);  // the reminder is off at start
  driver.command("mnuClear");

  driver.command("mnupromptON");
  typeUpToName("W1AW", "12");
  driver.command("mnupromptOFF");
  // Switching the prompt off leaves a running timer alone. Clearing the row stops it, and the next
  // row then reaches the name field without starting it again.
  EXPECT_TRUE(form().Timer3.enabled);
  driver.command("mnuClear");
  EXPECT_FALSE(form().Timer3.enabled);
  typeUpToName("K1ABC", "12");
  EXPECT_FALSE(form().Timer3.enabled);
}

}  // namespace
}  // namespace vc::test
