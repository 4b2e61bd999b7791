// Morse through the radio's own keyer: with it chosen, every send goes to the radio as text,
// the speed follows the program's, and the key line stays up.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "radio/radio_fixture.h"

namespace vc::test {
namespace {

class RadioKeyingTest : public RadioFollowerTest {
 protected:
  RadioSettings settings() const override { return {kNetworkModel, "localhost:4532", 0, false, true}; }
};

TEST_F(RadioKeyingTest, EverySendGoesToTheRadioInTheCharactersTheKeyLineWouldKey) {
  form().txtF1.text = "cq de k9vc/p\\2 ~#";  // lower case, a backslash, characters Morse lacks
  form().txtF10.text = "TU 5NN";
  driver.press(Key::F1);
  driver.command("mnuSndF10");
  driver.type("W0AW");  // the callsign field keys the zero as Ø
  ASSERT_EQ(form().txtCallsign.text, "W\xD8" "AW");
  driver.press(Key::F9);
  form().txtF3.text = "NAME IS \xF8LE";  // a lower-case slashed o keys as the zero, too
  driver.press(Key::F3);
  EXPECT_EQ(radio.sent, (std::vector<std::string>{"CQ DE K9VC/P/2 ", "TU 5NN", "W0AW", "NAME IS 0LE"}));
  EXPECT_TRUE(driver.keying.line.edges().empty()) << "the key line stays up";

  driver.press(Key::Escape);
  EXPECT_EQ(radio.stops, 1);
}

TEST_F(RadioKeyingTest, EscAsksTheRadioToStopOnlyWhileItsCwMayBeGoingOut) {
  driver.press(Key::Escape);
  EXPECT_EQ(radio.stops, 0) << "nothing was sent";

  form().txtF1.text = "CQ VC PARTY CQ VC PARTY DE K9VC K9VC K";  // half a minute at 13 wpm
  driver.press(Key::F1);
  driver.press(Key::Escape);
  EXPECT_EQ(radio.stops, 1);
  driver.press(Key::Escape);
  EXPECT_EQ(radio.stops, 1) << "stopped already";

  // "E" takes half a second at 13 wpm; a second more is allowed for the radio to start.
  form().txtF2.text = "E";
  driver.press(Key::F2);
  std::this_thread::sleep_for(std::chrono::milliseconds(1700));
  driver.press(Key::Escape);
  EXPECT_EQ(radio.stops, 1) << "gone out long ago";
  EXPECT_EQ(radio.sent.size(), 2u);
}

TEST_F(RadioKeyingTest, RadioKeyerTakesTheSpeedAtOnceAndAtEveryChange) {
  ASSERT_FALSE(radio.speeds.empty());
  EXPECT_EQ(radio.speeds.back(), 13);  // the start-up speed, given as the radio is chosen
  driver.command("mnu25wpm");
  EXPECT_EQ(radio.speeds.back(), 25);
  driver.command("mnuCWincrease");
  EXPECT_EQ(radio.speeds.back(), 31);
  driver.command("mnuCWdecrease");
  EXPECT_EQ(radio.speeds.back(), 23);
  // A main window loaded anew starts at 13 words per minute, the radio too.
  driver.session().reloadMainWindow();
  driver.command("mnupromptOFF");
  EXPECT_EQ(radio.speeds.back(), 13);
}

TEST_F(RadioKeyingTest, WithoutCwThroughTheRadioTheKeyLineKeysAndTheRadioIsLeftAlone) {
  chooser.answer = RadioSettings{kNetworkModel, "localhost:4532", 0, false, false};
  driver.command("mnuRadio");
  const std::size_t speedsBefore = radio.speeds.size();
  form().txtF1.text = "E";
  driver.press(Key::F1);
  driver.command("mnu20wpm");
  driver.press(Key::Escape);
  EXPECT_TRUE(radio.sent.empty());
  EXPECT_EQ(radio.stops, 0);
  EXPECT_EQ(radio.speeds.size(), speedsBefore);
  EXPECT_EQ(driver.keying.line.keyDowns(), 1u);
}

}  // namespace
}  // namespace vc::test
