// An impatient operator at the keyboard: thousands of keys chosen at random (with a fixed seed,
// so a failure comes back on every run) through the real windows, every box answered as it comes.
// The program must still be running and answering at the end, and every line of its log must be
// a contact of the log's format.

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <cstdlib>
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

TEST_F(ScenarioTest, AnImpatientOperatorsRandomKeysLeaveTheProgramRunningAndTheLogWellFormed) {
  startRegistered();
  std::mt19937 random(static_cast<unsigned>(fromEnvironment("VC_RANDOM_KEYS_SEED", 20261216)));
  // A few hundred keys keep the test run short; VC_RANDOM_KEYS=5000 makes a longer session.
  const int presses = fromEnvironment("VC_RANDOM_KEYS", 300);
  // Exit and the deletions are kept out: their questions are answered No. Other questions get
  // either answer, input boxes a few characters or Cancel.
  run->answerEveryBox([&](const SeenBox& box) {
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
  std::string pressed;  // the last keys, to name what led to a failure
  for (int i = 0; i < presses; ++i) {
    const Press press = keys[random() % keys.size()];
    pressed += QKeySequence(press.key | press.modifiers).toString().toStdString() + " ";
    if (pressed.size() > 400) pressed.erase(0, pressed.size() - 400);
    run->key(press.key, press.modifiers);
    if (!run->mainWindow()->isVisible() && !run->loginWindow()->isVisible())
      FAIL() << "the program ended after: " << pressed;
  }

  // Out of every menu and window, the program answers a command.
  for (int i = 0; i < 6; ++i) run->key(Qt::Key_Escape);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << pressed;
  ASSERT_TRUE(run->mainWindow()->isVisible()) << pressed;
  const std::size_t boxesBefore = run->boxes().size();
  run->key(Qt::Key_R, Qt::ControlModifier);
  ASSERT_GT(run->boxes().size(), boxesBefore) << "Recount did not answer after: " << pressed;
  const QString answer = run->boxes().back().text;
  EXPECT_TRUE(answer.startsWith("RECOUNT has completed") || answer.startsWith("You have nothing to Re-Count"))
      << answer.toStdString();

  const std::vector<std::string> lines = fileLines(folder, "vcqsolog.txt");
  for (const std::string& line : lines) EXPECT_TRUE(wellFormed(line)) << line;
  RecordProperty("contacts", static_cast<int>(lines.size()));
  RecordProperty("boxes", static_cast<int>(run->boxes().size()));
}

}  // namespace
}  // namespace vc::test
