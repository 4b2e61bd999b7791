// The keyboard through a whole session: menus opened and left, the band commands, keys that
// reach the window after a menu has been closed.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <functional>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

// A menu opened with Alt+letter and closed with Escape hands the keyboard back: the next
// Alt+letter opens its menu, a shortcut runs its command and typing goes into the entry row.
TEST_F(ScenarioTest, KeysAfterAMenuWasClosedDoWhatTheyDo) {
  startRegistered();
  logContact("K1ABC", "", "", "012", "SAM");

  run->key(Qt::Key_F, Qt::AltModifier);
  auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->title(), "&File");
  run->key(Qt::Key_Escape);
  run->key(Qt::Key_V, Qt::AltModifier);
  open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->title(), "&View");
  run->key(Qt::Key_Escape);
  run->key(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  run->answerOk();
  run->key(Qt::Key_R, Qt::ControlModifier);  // Recount
  ASSERT_FALSE(run->boxes().empty());
  EXPECT_TRUE(run->boxes().back().text.startsWith("RECOUNT has completed"));
  logContact("W1AW", "56", "", "013", "BOB");

  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 "),
                logLine("W1AW    ", "56  ", "59  ", "013", "BOB    ", "09/18/2021", "19:35 "),
            }));
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));
}

// However a menu was opened and left, the next key finds the program running: a table of the
// ways in and out of the menus, each followed by each kind of key.
TEST_F(ScenarioTest, AnyKeyAfterAnyWayOutOfTheMenusLeavesTheProgramRunning) {
  startRegistered();
  const std::vector<std::pair<const char*, std::function<void()>>> waysOut = {
      {"Alt+F Esc", [&] { run->key(Qt::Key_F, Qt::AltModifier); run->key(Qt::Key_Escape); }},
      {"Alt+F Esc Esc", [&] { run->key(Qt::Key_F, Qt::AltModifier); run->key(Qt::Key_Escape); run->key(Qt::Key_Escape); }},
      {"Alt+F Right (Clear)", [&] { run->key(Qt::Key_F, Qt::AltModifier); run->key(Qt::Key_Right); }},
      {"Alt alone", [&] { run->altAlone(); }},
      {"Alt alone Down Esc", [&] { run->altAlone(); run->key(Qt::Key_Down); run->key(Qt::Key_Escape); }},
      {"click View Esc", [&] { run->clickMenu({"&View"}); run->key(Qt::Key_Escape); }},
  };
  const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> nextKeys = {
      {Qt::Key_V, Qt::AltModifier}, {Qt::Key_W, Qt::ControlModifier}, {Qt::Key_F9, Qt::NoModifier},
      {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}};
  for (const auto& [way, leave] : waysOut) {
    for (const auto& [key, modifiers] : nextKeys) {
      SCOPED_TRACE(std::string(way) + " then " + QKeySequence(key | modifiers).toString().toStdString());
      leave();
      run->key(key, modifiers);
      for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) run->key(Qt::Key_Escape);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_EQ(run->field("txtCallsign")->text(), "");
      EXPECT_TRUE(run->unexpected().empty());
    }
  }
  // Out of the menus for good, the entry row takes a whole contact.
  run->key(Qt::Key_Escape);
  run->key(Qt::Key_Escape);
  run->key(Qt::Key_P, Qt::ControlModifier);  // back to phone after Ctrl+W
  ASSERT_EQ(run->focused(), run->field("txtCallsign"));
  logContact("K1ABC", "", "", "012", "SAM");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 ")}));
}

// A shortcut's box that comes up while the menu bar is highlighted takes its own keys: Enter
// answers it, and the bar gets nothing of it. Each way of leaving the bar highlighted, then F11.
TEST_F(ScenarioTest, ABoxThatComesUpWhileTheMenuBarIsHighlightedTakesItsOwnKeys) {
  startRegistered();
  const std::vector<std::pair<const char*, std::function<void()>>> highlighted = {
      {"Alt alone", [&] { run->altAlone(); }},
      {"Alt+F Right (Clear)", [&] { run->key(Qt::Key_F, Qt::AltModifier); run->key(Qt::Key_Right); }},
      {"Alt+V Alt+C (Clear)", [&] { run->key(Qt::Key_V, Qt::AltModifier); run->key(Qt::Key_C, Qt::AltModifier); }},
  };
  for (const auto& [way, highlight] : highlighted) {
    SCOPED_TRACE(way);
    highlight();
    const std::size_t boxesBefore = run->boxes().size(), leftOpenBefore = run->unexpected().size();
    run->answerOk();
    run->key(Qt::Key_F11);  // History File Add
    EXPECT_EQ(run->boxes().size(), boxesBefore + 1);
    EXPECT_EQ(run->unexpected().size(), leftOpenBefore) << "Enter did not answer the box";
    for (int i = 0; i < 3 && run->mainWindow()->menuBar()->activeAction(); ++i) run->key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  ASSERT_EQ(run->focused(), run->field("txtCallsign"));
  logContact("K1ABC", "", "", "012", "SAM");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 ")}));
}

// Every band of the box has its Ctrl+function key, 6 m and 2 m included.
TEST_F(ScenarioTest, EveryBandIsChosenFromTheKeyboard) {
  startRegistered();
  run->key(Qt::Key_F3, Qt::ControlModifier);
  logContact("K1ABC", "", "", "012", "SAM");
  run->key(Qt::Key_F7, Qt::ControlModifier);
  logContact("W1AW", "", "", "013", "BOB");
  run->key(Qt::Key_F6, Qt::ControlModifier);
  logContact("N2XYZ", "", "", "014", "TOM");

  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 ", "6  "),
                logLine("W1AW    ", "59  ", "59  ", "013", "BOB    ", "09/18/2021", "19:35 ", "2  "),
                logLine("N2XYZ   ", "59  ", "59  ", "014", "TOM    ", "09/18/2021", "19:35 ", "160"),
            }));
}

// Shift+Tab back into a filled field selects it as Tab does: what is typed replaces it.
TEST_F(ScenarioTest, ShiftTabBackIntoAFieldSelectsIt) {
  startRegistered();
  logContact("K1ABC", "", "", "012", "SAM");
  run->typeAndTab("W1AW");
  run->typeAndTab("57");
  run->tab();
  run->typeAndTab("12");
  run->key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(run->focused(), run->field("txtChapter"));
  run->typeAndTab("13");
  run->type("BOB");
  for (int i = 0; i < 3; ++i) run->key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(run->focused(), run->field("txtYears"));
  run->typeAndTab("56");
  run->key(Qt::Key_Insert);

  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 "),
                logLine("W1AW    ", "56  ", "59  ", "013", "BOB    ", "09/18/2021", "19:35 "),
            }));
}

// "LogIn > Show Login" is left with Escape or the window's close button, storing nothing; the
// keyboard goes back to the entry row, where the contact goes on.
TEST_F(ScenarioTest, TheLoginWindowClosesWithEscapeAndItsCloseButton) {
  startRegistered();
  const std::string stored = folder.read("LogOnFile.txt");
  run->typeAndTab("K1ABC");
  run->clickMenu({"LogIn", "Show Login"});
  ASSERT_TRUE(run->loginWindow()->isVisible());
  run->type("ZZ");
  run->key(Qt::Key_Escape);
  EXPECT_FALSE(run->loginWindow()->isVisible());
  EXPECT_EQ(run->focused(), run->field("txtYears"));

  run->clickMenu({"LogIn", "Show Login"});
  ASSERT_TRUE(run->loginWindow()->isVisible());
  run->type("YY");
  run->loginWindow()->close();  // the window manager's close button, or Alt+F4
  EXPECT_FALSE(run->loginWindow()->isVisible());
  EXPECT_EQ(run->focused(), run->field("txtYears"));

  run->typeAndTab("57");
  run->tab();
  run->typeAndTab("012");
  run->type("SAM");
  run->key(Qt::Key_Insert);
  EXPECT_EQ(folder.read("LogOnFile.txt"), stored);
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{logLine("K1ABC   ", "57  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 ")}));
}

// The second of five contacts, corrected from the keyboard alone: the edit window opens on the
// last, Page Up steps back, Tab selects the name, which the typing replaces, and Enter saves.
TEST_F(ScenarioTest, TheSecondOfFiveContactsIsCorrectedFromTheKeyboard) {
  startRegistered();
  logContact("K1ABC", "", "", "012", "SAM");
  logContact("W1AW", "", "", "013", "BOB");
  logContact("N2XYZ", "", "", "014", "TOM");
  logContact("K3QRP", "", "", "015", "ANN");
  logContact("W4DX", "", "", "016", "JOE");

  run->key(Qt::Key_V, Qt::AltModifier);
  run->type("E");
  auto* position = qobject_cast<QLabel*>(run->widget("lblEditPosition"));
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->text(), "contact 5 of 5");
  for (int i = 0; i < 3; ++i) run->key(Qt::Key_PageUp);
  EXPECT_EQ(position->text(), "contact 2 of 5");
  EXPECT_EQ(run->field("txtEditCallsign")->text(), "W1AW");
  for (int i = 0; i < 4; ++i) run->tab();
  ASSERT_EQ(run->focused(), run->field("txtEditName"));
  run->key(Qt::Key_Q, Qt::AltModifier);  // no access key: types nothing
  run->type("robert");
  EXPECT_EQ(run->field("txtEditName")->text(), "ROBERT");
  run->key(Qt::Key_Return);

  EXPECT_FALSE(run->widget("lblEditPosition")->isVisible());
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 "),
                logLine("W1AW    ", "59  ", "59  ", "013", "ROBERT ", "09/18/2021", "19:35 "),
                logLine("N2XYZ   ", "59  ", "59  ", "014", "TOM    ", "09/18/2021", "19:35 "),
                logLine("K3QRP   ", "59  ", "59  ", "015", "ANN    ", "09/18/2021", "19:35 "),
                logLine("W4DX    ", "59  ", "59  ", "016", "JOE    ", "09/18/2021", "19:35 "),
            }));
  // Back in the entry row, the next contact goes on.
  logContact("K5ZZ", "", "", "017", "SUE");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").size(), 6u);
}

// Ctrl+Home and Ctrl+End reach the first and the last contact of the log in one key each.
TEST_F(ScenarioTest, TheFirstAndTheLastContactAreOneKeyAwayInTheEditWindow) {
  startRegistered();
  const char* calls[] = {"K1ABC", "W1AW", "N2XYZ", "K3QRP", "W4DX", "K5ZZ"};
  for (int i = 0; i < 6; ++i) logContact(calls[i], "", "", std::to_string(12 + i).c_str(), "SAM");

  run->key(Qt::Key_V, Qt::AltModifier);
  run->type("E");
  auto* position = qobject_cast<QLabel*>(run->widget("lblEditPosition"));
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->text(), "contact 6 of 6");
  run->key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(position->text(), "contact 1 of 6");
  EXPECT_EQ(run->field("txtEditCallsign")->text(), "K1ABC");
  run->key(Qt::Key_PageDown);
  EXPECT_EQ(position->text(), "contact 2 of 6");
  run->key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(position->text(), "contact 6 of 6");
  EXPECT_EQ(run->field("txtEditCallsign")->text(), "K5ZZ");
  // Home and End alone still move the cursor in the field.
  run->key(Qt::Key_Home);
  EXPECT_EQ(position->text(), "contact 6 of 6");
  EXPECT_EQ(run->field("txtEditCallsign")->cursorPosition(), 0);
  run->key(Qt::Key_Escape);
  EXPECT_FALSE(position->isVisible());
  logContact("W6AB", "", "", "020", "SUE");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").size(), 7u);
}

// A log search from the keyboard: Alt+S and Enter search the log for what the callsign field
// holds, Ctrl+Down walks to a hit (its line is selected in the view), and Enter opens it in the
// edit window.
TEST_F(ScenarioTest, ALogSearchsHitOpensInTheEditWindowWithEnter) {
  startRegistered();
  const char* calls[] = {"K1ABC", "W1AW", "N2XYZ", "W1XY", "W4DX"};
  for (int i = 0; i < 5; ++i) logContact(calls[i], "", "", std::to_string(12 + i).c_str(), "SAM");

  run->type("W");
  run->key(Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  run->key(Qt::Key_Return);  // Search Log, the menu's first entry
  auto* view = qobject_cast<QPlainTextEdit*>(run->widget("txtPrevCon"));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isVisible());
  ASSERT_EQ(view->document()->blockCount(), 4);  // three hits and the empty line after them
  run->key(Qt::Key_Down, Qt::ControlModifier);
  run->key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_TRUE(view->textCursor().selectedText().contains("W1XY")) << view->textCursor().selectedText().toStdString();
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));
  run->key(Qt::Key_Return);
  auto* position = qobject_cast<QLabel*>(run->widget("lblEditPosition"));
  ASSERT_NE(position, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return position->isVisible(); }));
  EXPECT_EQ(position->text(), "contact 4 of 5");
  EXPECT_EQ(run->field("txtEditCallsign")->text(), "W1XY");
  run->key(Qt::Key_Escape);
  EXPECT_FALSE(position->isVisible());

  // Back in the row, the next contact goes on; Enter there says to press Tab again.
  run->key(Qt::Key_Backspace);
  logContact("K5ZZ", "", "", "017", "SUE");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").size(), 6u);
  run->type("K6");
  run->answerOk();
  run->key(Qt::Key_Return);
  ASSERT_EQ(run->boxes().size(), 1u);
  EXPECT_EQ(run->boxes()[0].text, "You must press TAB to change Input Boxes");
}

}  // namespace
}  // namespace vc::test
