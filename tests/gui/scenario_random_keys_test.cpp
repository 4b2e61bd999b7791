// An impatient operator at the keyboard: thousands of keys chosen at random (with a fixed seed,
// so the same keys come on every run) through the real windows, every box answered as it comes.
// The program must still be running and answering at the end, and every line of its log must be
// a contact of the log's format.

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

struct Press {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Letters, digits, the entry row's keys, arrows and pages, Alt and Ctrl with letters, and the
// function keys with and without Ctrl.
std::vector<Press> keyboard() {
  std::vector<Press> keys;
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) {
    keys.push_back({static_cast<Qt::Key>(k), Qt::NoModifier});
    keys.push_back({static_cast<Qt::Key>(k), Qt::AltModifier});
    keys.push_back({static_cast<Qt::Key>(k), Qt::ControlModifier});
  }
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) {
    // Digits go in more often than the rest: most of the row is numbers.
    keys.push_back({static_cast<Qt::Key>(k), Qt::NoModifier});
    keys.push_back({static_cast<Qt::Key>(k), Qt::NoModifier});
  }
  for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) {
    keys.push_back({static_cast<Qt::Key>(k), Qt::NoModifier});
    keys.push_back({static_cast<Qt::Key>(k), Qt::ControlModifier});
  }
  for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Insert,
                    Qt::Key_Insert, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                    Qt::Key_PageDown, Qt::Key_Space})
    keys.push_back({k, Qt::NoModifier});
  keys.push_back({Qt::Key_Backtab, Qt::ShiftModifier});
  return keys;
}

// A contact line of the log: ten quoted values, the fixed ones at their widths.
bool wellFormed(const std::string& line) {
  static const QRegularExpression contact(
      R"(^"[^"]{8}","[^"]{4}","[^"]{4}","[^"]{3}","[^"]{7}","[^"]{3}","[^"]{3}","[^"]{10}","[^"]{6}","[^"]*"$)");
  return contact.match(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()))).hasMatch();
}

int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Presses a queue of keys one after the other as fast as the window takes them. An impatient
// operator doesn't wait for a message to go out either: while the program sends Morse it handles
// the window's keys, and the next ones are pressed then, from inside the sending. A function key
// may start another message over the first; with three going out the operator presses Esc in its
// place, which stops them. The seed fixes the keys and their order; where within a message a key
// lands, and so whether a function key meets three messages, follows the clock.
class ImpatientTypist {
 public:
  ImpatientTypist(WindowScenario& run, std::deque<Press> keys) : run_(run), keys_(std::move(keys)) {}
  // The sending may hold a key press of ours after we are gone; it finds nothing to do then.
  ~ImpatientTypist() { *alive_ = false; }
  ImpatientTypist(const ImpatientTypist&) = delete;
  ImpatientTypist& operator=(const ImpatientTypist&) = delete;

  // Presses every key; false when the program ended on the way.
  bool pressAll() {
    pressWhileSending();
    while (keysLeft()) pressNext(0);
    return !ended_;
  }
  // The last keys pressed, to name what led to a failure.
  const std::string& lastKeys() const { return lastKeys_; }
  int pressedWhileSending() const { return pressedWhileSending_; }

 private:
  bool keysLeft() const { return !keys_.empty() && !ended_; }
  // One key at the next moment the sending lets the window have its events; each such key
  // sets up the next first, for a message that key starts in turn.
  void pressWhileSending() {
    run_.keying.pump.when([this, alive = alive_] { return *alive && keysLeft(); },
                          [this] {
                            ++pressedWhileSending_;
                            pressWhileSending();
                            // The messages going out: the first, and one more for each key
                            // pressed from inside a message that is still running.
                            pressNext(++keysInsideMessages_);
                            --keysInsideMessages_;
                          });
  }
  void pressNext(int messagesGoingOut) {
    const Press next = keys_.front();
    keys_.pop_front();
    const bool startsAMessage = next.modifiers == Qt::NoModifier && next.key >= Qt::Key_F1 && next.key <= Qt::Key_F10;
    press(startsAMessage && messagesGoingOut >= kMostMessages ? Press{Qt::Key_Escape, Qt::NoModifier} : next);
  }
  void press(const Press& key) {
    lastKeys_ += QKeySequence(key.key | key.modifiers).toString().toStdString() + " ";
    if (lastKeys_.size() > 400) lastKeys_.erase(0, lastKeys_.size() - 400);
    run_.key(key.key, key.modifiers);
    ended_ = !run_.mainWindow()->isVisible() && !run_.loginWindow()->isVisible();
  }

  static constexpr int kMostMessages = 3;
  WindowScenario& run_;
  std::deque<Press> keys_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool ended_ = false;
  std::string lastKeys_;
  int pressedWhileSending_ = 0;
  int keysInsideMessages_ = 0;
};

// Presses `presses` random keys of the seed into the running program, answering every box, and
// checks that it still runs, answers a command and has a well-formed log.
void pressRandomKeys(WindowScenario& run, const TempFolder& folder, unsigned seed, int presses) {
  std::mt19937 random(seed);
  // Exit and the deletions are kept out: their questions are answered No. Other questions get
  // either answer, input boxes a few characters or Cancel.
  run.answerEveryBox([&](const SeenBox& box) {
    if (box.question) {
      const bool keptOut = box.text.contains("Exit") || box.text.contains("elete");
      return BoxAnswer{!keptOut && random() % 2 ? BoxAnswer::Action::Yes : BoxAnswer::Action::No, {}, {}};
    }
    if (box.input)
      return random() % 2 ? BoxAnswer{BoxAnswer::Action::Type, QString::number(random() % 100), {}}
                          : BoxAnswer{BoxAnswer::Action::Cancel, {}, {}};
    return BoxAnswer{};
  });
  const std::vector<Press> keys = keyboard();
  std::deque<Press> toPress;
  for (int i = 0; i < presses; ++i) toPress.push_back(keys[random() % keys.size()]);
  // Then out of every menu and window; Esc also stops a message still going out.
  for (int i = 0; i < 6; ++i) toPress.push_back({Qt::Key_Escape, Qt::NoModifier});
  ImpatientTypist typist(run, std::move(toPress));
  if (!typist.pressAll()) FAIL() << "the program ended after: " << typist.lastKeys();
  const std::string pressed = typist.lastKeys();

  ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << pressed;
  ASSERT_TRUE(run.mainWindow()->isVisible()) << pressed;
  const std::size_t boxesBefore = run.boxes().size();
  run.key(Qt::Key_R, Qt::ControlModifier);
  ASSERT_GT(run.boxes().size(), boxesBefore) << "Recount did not answer after: " << pressed;
  const QString answer = run.boxes().back().text;
  EXPECT_TRUE(answer.startsWith("RECOUNT has completed") || answer.startsWith("You have nothing to Re-Count"))
      << answer.toStdString();

  const std::vector<std::string> lines = fileLines(folder, "vcqsolog.txt");
  for (const std::string& line : lines) EXPECT_TRUE(wellFormed(line)) << line;
  ::testing::Test::RecordProperty("contacts", static_cast<int>(lines.size()));
  ::testing::Test::RecordProperty("boxes", static_cast<int>(run.boxes().size()));
  ::testing::Test::RecordProperty("keysWhileSending", typist.pressedWhileSending());
}

// VC_RANDOM_KEYS_SEED and VC_RANDOM_KEYS=20000 make another or a longer session.
TEST_F(ScenarioTest, AnImpatientOperatorsRandomKeysLeaveTheProgramRunningAndTheLogWellFormed) {
  startRegistered();
  pressRandomKeys(*run, folder, static_cast<unsigned>(fromEnvironment("VC_RANDOM_KEYS_SEED", 20261216)),
                  fromEnvironment("VC_RANDOM_KEYS", 3000));
}

// This seed once left the history-add box open: with the menu bar still highlighted after Alt+V
// Alt+C, the Enter that answered the box F11 brought up was handed to the bar.
TEST_F(ScenarioTest, AnImpatientOperatorsRandomKeysOfSeed11) {
  startRegistered();
  pressRandomKeys(*run, folder, 11, 5000);
}

}  // namespace
}  // namespace vc::test
