// The keyboard as the operator uses it: function keys with and without Ctrl, Shift and Alt,
// the menu bar walked with Alt and the arrows, and Enter on a button.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

// Every function-key message is one dit, so a message sent shows at once on the key line.
class FunctionKeyTest : public ScenarioTest {
 protected:
  void SetUp() override {
    folder.write("CWbuffRecord.txt", "\"E\",\"E\",\"E\",\"E\",\"E\",\"E\",\"E\",\"E\",\"E\"\r\n");
    startRegistered();
    run->keying.port.present = {1};
    run->clickMenu({"SetPort", "SetPort-1"});
  }
};

TEST_F(FunctionKeyTest, APlainFunctionKeySendsItsMessage) {
  run->key(Qt::Key_F1);
  EXPECT_GT(run->keying.line.keyDowns(), 0u);
}

TEST_F(FunctionKeyTest, FunctionKeysAndEscWithCtrlShiftOrAltSendNoMorse) {
  const Qt::KeyboardModifiers combinations[] = {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier,
                                                Qt::ControlModifier | Qt::ShiftModifier};
  std::vector<Qt::Key> keys{Qt::Key_Escape};
  for (int f = Qt::Key_F1; f <= Qt::Key_F12; ++f) keys.push_back(static_cast<Qt::Key>(f));
  for (Qt::KeyboardModifiers modifiers : combinations) {
    for (Qt::Key key : keys) {
      SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
      // Ctrl+F11 stands for a hidden menu entry whose box is answered, once for each press.
      if (key == Qt::Key_F11 && modifiers == Qt::ControlModifier) {
        run->answerOk();
        run->answerOk();
      }
      // Released with the modifier still down, and with the modifier let go first.
      run->key(key, modifiers);
      run->press(key, modifiers);
      run->release(key, Qt::NoModifier);
      EXPECT_EQ(run->keying.line.keyDowns(), 0u);
      // F12 would claim the bonus into the comment.
      EXPECT_EQ(run->field("txtComment")->text(), "");
    }
  }
}

TEST_F(FunctionKeyTest, CtrlFunctionKeysChangeTheBandWithoutSendingMorse) {
  auto* band = qobject_cast<QComboBox*>(run->widget("cboBand"));
  ASSERT_NE(band, nullptr);
  const std::pair<Qt::Key, const char*> bands[] = {{Qt::Key_F1, "10"}, {Qt::Key_F5, "15"}, {Qt::Key_F2, "20"},
                                                   {Qt::Key_F4, "40"}, {Qt::Key_F8, "80"}, {Qt::Key_F6, "160"}};
  for (const auto& [key, shown] : bands) {
    run->key(key, Qt::ControlModifier);
    EXPECT_EQ(band->currentText(), shown);
  }
  EXPECT_EQ(run->keying.line.keyDowns(), 0u);
}

TEST_F(ScenarioTest, TheMenuBarIsWalkedWithTheArrowsToPrintToFile) {
  startRegistered();
  run->key(Qt::Key_F, Qt::AltModifier);
  auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->title(), "&File");
  for (int i = 0; i < 14; ++i) {
    run->key(Qt::Key_Right);
    // On "&Clear", which has no menu, the operator takes a second: the clock ticks meanwhile.
    if (i == 0) run->wait(1100);
  }
  open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->title(), "Print");

  run->answerOk();  // the summary has been written
  run->type("F");
  ASSERT_FALSE(run->boxes().empty());
  EXPECT_TRUE(run->boxes().back().text.startsWith("Your DODAV Results for 2026 has been printed to File"))
      << run->boxes().back().text.toStdString();
  EXPECT_TRUE(folder.exists("VC1XYZ2026.txt"));
}

TEST_F(ScenarioTest, TheMenuBarTakesTheKeysAfterAltAlone) {
  startRegistered();
  run->altAlone();
  // Right from "&File" to "&Clear", then on to "&View", whose menu Down opens.
  run->key(Qt::Key_Right);
  run->key(Qt::Key_Right);
  run->key(Qt::Key_Down);
  auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->title(), "&View");
  run->key(Qt::Key_Escape);
  run->key(Qt::Key_Escape);
}

TEST_F(ScenarioTest, FirstRunThroughTheLoginWindowWithEnter) {
  startFirstRunAndTypeTheStation();
  ASSERT_EQ(run->focused(), run->widget("cmdLoginData"));

  run->answerNo();  // the start message of the normal start that follows
  run->key(Qt::Key_Return);

  EXPECT_EQ(folder.read("LogOnFile.txt"),
            "\"VC1ABC\",\"007\",\"1 Main St\",\"VC\",\"59\",\"ANN\",\"Falconridge\",\"Corvale\",\"12345\",\"2026\",5,"
            "\"ann@example.org\"\r\n");
  EXPECT_FALSE(run->loginWindow()->isVisible());
  EXPECT_TRUE(run->mainWindow()->isVisible());
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));
}

}  // namespace
}  // namespace vc::test
