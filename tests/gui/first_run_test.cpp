// A new station through the real windows: the login window comes up on the first run, its
// boxes are typed into, Submit Data brings back the main window with the station's call.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "app/session.h"
#include "gui/app_view.h"
#include "support/fixed_clock.h"
#include "support/scripted_operator.h"
#include "support/temp_folder.h"
#include "support/test_keying.h"

namespace vc::test {
namespace {

TEST(FirstRunWindows, TheLoginWindowCollectsTheStationAndTheMainWindowComesBack) {
  TempFolder folder;
  folder.addShippedChapterTable();
  ScriptedOperator op;
  FixedClock clock;
  TestKeying keying;
  Session session(DataFolder(folder.path()), op, clock, keying.keying);
  gui::AppView view(session);
  view.open();
  session.start();
  view.sync();

  QWidget* login = view.loginWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(login));
  EXPECT_FALSE(view.mainWindow()->isVisible());
  auto* callsign = login->findChild<QLineEdit*>("txtCallsignLogin");
  ASSERT_NE(callsign, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), callsign);

  QWindow* window = login->windowHandle();
  for (const char* text : {"vc1abc", "7", "ANN", "Falconridge", "1 Main St", "Corvale", "VC", "12345",
                           "ann@example.org", "59", "2026", "5"}) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
    QTest::keyClick(window, Qt::Key_Tab);
  }
  EXPECT_EQ(callsign->text(), "VC1ABC");
  EXPECT_EQ(login->findChild<QLineEdit*>("txtChapNoLogin")->text(), "007");

  op.answer(false);  // the start message of the normal start that follows
  auto* submit = login->findChild<QPushButton*>("cmdLoginData");
  ASSERT_NE(submit, nullptr);
  QTest::mouseClick(submit, Qt::LeftButton);

  EXPECT_EQ(folder.read("LogOnFile.txt"),
            "\"VC1ABC\",\"007\",\"1 Main St\",\"VC\",\"59\",\"ANN\",\"Falconridge\",\"Corvale\",\"12345\",\"2026\",5,"
            "\"ann@example.org\"\r\n");
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.mainWindow()));
  EXPECT_FALSE(login->isVisible());
  auto* station = view.mainWindow()->findChild<QLabel*>("Label12");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->text(), " VC1ABC - - 2026");
  EXPECT_EQ(QApplication::focusWidget(), view.mainWindow()->findChild<QLineEdit*>("txtCallsign"));
}

}  // namespace
}  // namespace vc::test
