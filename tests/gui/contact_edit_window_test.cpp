// Correcting a logged contact through the real windows: the View menu walked from the
// keyboard, a double click on a line of the recent log, keys typed into the edit window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include "app/session.h"
#include "gui/app_view.h"
#include "support/fixed_clock.h"
#include "support/scripted_operator.h"
#include "support/station_files.h"
#include "support/temp_folder.h"
#include "support/test_keying.h"

namespace vc::test {
namespace {

std::string logLine(const std::string& call, const std::string& band, const std::string& comment = "") {
  std::string padded = call;
  padded.resize(8, ' ');
  return "\"" + padded + "\",\"59  \",\"59  \",\"012\",\"SAM    \",\"" + band +
         "\",\"PHN\",\"09/18/2021\",\"14:35 \",\"" + comment + "\"\r\n";
}

class ContactEditWindowTest : public ::testing::Test {
 protected:
  void open(const std::string& log) {
    folder.write("vcqsolog.txt", log);
    writeRegisteredStation(folder);
    session = std::make_unique<Session>(DataFolder(folder.path()), op, clock, keying.keying);
    view = std::make_unique<gui::AppView>(*session);
    view->open();
    session->start();
    session->tick("Timer1");
    view->sync();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->mainWindow()));
  }

  QWindow* mainWindow() { return view->mainWindow()->windowHandle(); }
  QWidget* editWindow() { return view->contactEditWindow(); }
  template <class W>
  W* editWidget(const char* name) { return editWindow()->findChild<W*>(name); }

  // Alt+V, then E: the View menu's last entry, from the keyboard.
  void editContactFromTheMenu() {
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->mainWindow()));
    QTest::keyClick(mainWindow(), Qt::Key_V, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_E);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editWindow()));
  }

  // Keys go to whichever widget of the edit window has the focus.
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
  }
  void type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
  }
  void tabs(int count) {
    for (int i = 0; i < count; ++i) key(Qt::Key_Tab);
  }

  TempFolder folder;
  ScriptedOperator op;
  FixedClock clock;
  TestKeying keying;
  std::unique_ptr<Session> session;
  std::unique_ptr<gui::AppView> view;
};

TEST_F(ContactEditWindowTest, ATypoInACallsignIsCorrectedAndTheSummaryShowsIt) {
  open(logLine("K1AAA", "20 ") + logLine("W1XZY", "40 "));
  editContactFromTheMenu();
  ASSERT_EQ(QApplication::focusWidget(), editWidget<QLineEdit>("txtEditCallsign"));
  EXPECT_EQ(editWidget<QLineEdit>("txtEditCallsign")->text(), "W1XZY");
  EXPECT_EQ(editWidget<QAbstractButton>("cmdEditSave")->text(), "&Save");

  key(Qt::Key_A, Qt::ControlModifier);
  type("w1xyz");
  key(Qt::Key_Return);

  EXPECT_FALSE(editWindow()->isVisible());
  EXPECT_EQ(folder.read("vcqsolog.txt"), logLine("K1AAA", "20 ") + logLine("W1XYZ", "40 "));
  EXPECT_EQ(folder.read("vcqsolog.bak"), logLine("K1AAA", "20 ") + logLine("W1XZY", "40 "));
  const QString recent = view->mainWindow()->findChild<QPlainTextEdit*>("txtRecentLog")->toPlainText();
  EXPECT_TRUE(recent.contains("W1XYZ"));
  EXPECT_FALSE(recent.contains("W1XZY"));

  for (QAction* action : view->mainWindow()->menuBar()->findChildren<QAction*>())
    if (action->text() == "To&File") action->trigger();
  const std::string summary = folder.read("VC1XYZ2026.txt");
  EXPECT_NE(summary.find("W1XYZ"), std::string::npos) << summary;
  EXPECT_EQ(summary.find("W1XZY"), std::string::npos);
}

TEST_F(ContactEditWindowTest, ADupeMovedToItsRightBandCountsAtOnce) {
  open(logLine("K1AAA", "20 ") + logLine("K1AAA", "20 ", "DUPE"));
  ASSERT_EQ(session->form().counters.ttot, 1);

  // A double click on the recent log's second line opens the dupe.
  auto* recent = view->mainWindow()->findChild<QPlainTextEdit*>("txtRecentLog");
  const QRect second = recent->cursorRect(QTextCursor(recent->document()->findBlockByNumber(1)));
  QTest::mouseDClick(recent->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editWindow()));
  EXPECT_EQ(session->contactEdit().lineNumber, 2);
  EXPECT_EQ(editWidget<QLineEdit>("txtEditComment")->text(), "DUPE");

  tabs(5);  // callsign, sent, received, chapter, name: on to the band
  ASSERT_EQ(QApplication::focusWidget(), editWidget<QComboBox>("cboEditBand"));
  key(Qt::Key_Up);  // 20 to 40
  key(Qt::Key_Return);
  // On a band of its own the contact is no dupe: the mark goes and it is counted.
  EXPECT_EQ(folder.read("vcqsolog.txt"), logLine("K1AAA", "20 ") + logLine("K1AAA", "40 "));
  EXPECT_EQ(session->form().counters.ttot, 2);
  EXPECT_EQ(session->form().counters.p40, 1);
  view->sync();
  EXPECT_EQ(view->mainWindow()->findChild<QLineEdit*>("txtTOTTOT")->text(), " 2");
}

TEST_F(ContactEditWindowTest, EscapeClosesTheWindowAndChangesNothing) {
  const std::string log = logLine("K1AAA", "20 ");
  open(log);
  editContactFromTheMenu();
  type("X");
  key(Qt::Key_Escape);
  EXPECT_FALSE(editWindow()->isVisible());
  EXPECT_EQ(folder.read("vcqsolog.txt"), log);
  EXPECT_FALSE(folder.exists("vcqsolog.bak"));
  EXPECT_TRUE(op.shown.empty());
}

TEST_F(ContactEditWindowTest, ARefusedChapterKeepsTheWindowOpenWithTheCursorInIt) {
  const std::string log = logLine("K1AAA", "20 ");
  open(log);
  editContactFromTheMenu();
  tabs(3);
  key(Qt::Key_A, Qt::ControlModifier);
  type("998");
  key(Qt::Key_Return);
  ASSERT_EQ(op.texts(), std::vector<std::string>{"998 is an invalid Chapter Number"});
  EXPECT_TRUE(editWindow()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), editWidget<QLineEdit>("txtEditChapter"));
  EXPECT_EQ(folder.read("vcqsolog.txt"), log);
}

TEST_F(ContactEditWindowTest, EnterOnTheDeleteButtonAsksAndRemovesTheContact) {
  open(logLine("K1AAA", "20 ") + logLine("K1BBB", "40 "));
  editContactFromTheMenu();
  tabs(11);
  ASSERT_EQ(QApplication::focusWidget(), editWidget<QAbstractButton>("cmdEditDelete"));
  op.answer(true);
  key(Qt::Key_Return);
  ASSERT_EQ(op.texts(), std::vector<std::string>{"Delete the contact with K1BBB on 40 PHN from the Log?"});
  EXPECT_FALSE(editWindow()->isVisible());
  EXPECT_EQ(folder.read("vcqsolog.txt"), logLine("K1AAA", "20 "));
  EXPECT_EQ(session->form().counters.ttot, 1);
}

}  // namespace
}  // namespace vc::test
