// Sending the function-key messages as the operator does: F1 to F10 and the "SndCW" menu, Esc,
// and keys and commands handled while a message goes out. What was keyed is read back from the
// recording key line.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/keying_measure.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

class MessageKeys : public ::testing::Test {
 protected:
  MessageKeys() { driver.startNormally(); }

  void setMessage(const std::string& editCommand, const std::string& text) {
    driver.op.type(text);
    driver.op.answer(false);
    driver.command(editCommand);
  }
  // Units of 5 ms keep the tests short and let the keying be read back on a busy machine, whose
  // late wake-ups lengthen what they fall in; 120 wpm (10 ms) leaves a scripted key press time
  // enough to land inside the character it is meant for.
  void keyAt(int wordsPerMinute) { keying().timing.set_speed(wordsPerMinute); }
  std::string keyed() {
    const std::string text = decodeKeying(driver.keying.line.edges(), keying().timing.unitLength());
    driver.keying.line.clear();
    return text;
  }
  std::function<bool()> afterKeyDowns(std::size_t count) {
    return [this, count] { return driver.keying.line.keyDowns() >= count; };
  }
  Keying& keying() { return driver.keying.keying; }

  FormDriver driver;
};

TEST_F(MessageKeys, EachKeyAndMenuEntrySendsItsSource) {
  struct Source {
    Key key;
    const char* sendCommand;
    const char* editCommand;
    const char* text;
  };
  const Source sources[] = {
      {Key::F1, "mnuSndF1", "mnuF1", "A"},   {Key::F2, "mnuSndF2", "mnuF2", "B"},
      {Key::F3, "mnuSndF3", "mnuF3", "C"},   {Key::F4, "mnuSndF4", "mnuF4", "D"},
      {Key::F5, "mnuSndF5", "mnuF5", "5"},   {Key::F6, "mnuSndF6", "mnuF6", "6"},
      {Key::F7, "mnuSndF7", "mnuF7", "?"},   {Key::F8, "mnuSndF8", "mnuF8", "/"},
      {Key::F10, "mnuSndF10", "mnuF10input", "0"},
  };
  for (const Source& source : sources) setMessage(source.editCommand, source.text);
  driver.type("K");  // the callsign field has the focus
  keyAt(240);

  for (const Source& source : sources) {
    driver.press(source.key);
    EXPECT_EQ(keyed(), source.text) << source.sendCommand;
    driver.command(source.sendCommand);
    EXPECT_EQ(keyed(), source.text) << source.sendCommand;
  }
  driver.press(Key::F9);
  EXPECT_EQ(keyed(), "K");
  driver.command("mnuSndF9");
  EXPECT_EQ(keyed(), "K");
  EXPECT_FALSE(driver.keying.port.isOpen()) << "sent with no port open, as with one";
}

TEST_F(MessageKeys, F9WithAnEmptyCallsignSendsNothing) {
  keyAt(1000);
  driver.press(Key::F9);
  EXPECT_TRUE(driver.keying.line.edges().empty());
}

TEST_F(MessageKeys, EscWhileNothingIsSentDoesNotStopTheNextMessage) {
  setMessage("mnuF3", "SOS");
  keyAt(240);
  driver.press(Key::Escape);
  driver.press(Key::F3);
  EXPECT_EQ(keyed(), "SOS");
}

// While F1 sends "TTTT" (or "TT" with F2 holding "EE"), the operator acts as its first T
// goes out; a busy machine may let the action land one T later. `heard` gives what is keyed
// when it lands after `k` Ts.
TEST_F(MessageKeys, KeysAndCommandsHandledWhileAMessageGoesOut) {
  struct Case {
    const char* name;
    const char* f1;
    std::function<void(FormDriver&)> act;
    std::function<std::string(std::size_t k)> heard;
  };
  const auto ts = [](std::size_t k) { return std::string(k, 'T'); };
  const Case cases[] = {
      {"Esc stops it after the character being sent", "TTTT",
       [](FormDriver& d) { d.press(Key::Escape); }, ts},
      {"another key sends its message first", "TT", [](FormDriver& d) { d.press(Key::F2); },
       [ts](std::size_t k) {
         k = std::min<std::size_t>(k, 2);
         return ts(k) + "EE" + ts(2 - k);
       }},
      {"Exit stops it",  "TTTT",
       [](FormDriver& d) {
         d.op.answer(true);
         d.command("mnuExit");
       },
       ts},
  };
  setMessage("mnuF2", "EE");
  keyAt(120);
  for (const Case& c : cases) {
    setMessage("mnuF1", c.f1);
    std::size_t keyedAtAction = 0;
    driver.keying.pump.when(afterKeyDowns(1), [this, &c, &keyedAtAction] {
      keyedAtAction = driver.keying.line.keyDowns();
      c.act(driver);
    });
    driver.press(Key::F1);
    const std::string text = keyed();
    EXPECT_TRUE(text == c.heard(keyedAtAction) || text == c.heard(keyedAtAction + 1))
        << c.name << ": " << text << " after " << keyedAtAction;
  }
  EXPECT_TRUE(driver.session().endRequested());
}

}  // namespace
}  // namespace vc::test
