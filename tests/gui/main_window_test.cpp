// The real Qt window on the offscreen platform: keys typed into the real widgets reach the
// model through the key preview, and Insert logs the contact.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "app/session.h"
#include "gui/app_view.h"
#include "records/login_record.h"
#include "support/fixed_clock.h"
#include "support/scripted_operator.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.addShippedChapterTable();
    LoginRecord station;
    station.callsign = "VC1XYZ";
    station.chapterNumber = "012";
    station.report = "599";
    station.name = "ANN";
    station.contestYear = "2026";
    folder.write("LogOnFile.txt", station.toLine());
    folder.write("NoGreeting.txt", "\"NO\"\r\n");
    session = std::make_unique<Session>(DataFolder(folder.path()), op, clock);
    view = std::make_unique<gui::AppView>(*session);
    view->open();
    session->start();
    view->sync();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->mainWindow()));
  }

  QWindow* window() { return view->mainWindow()->windowHandle(); }
  QLineEdit* field(const char* name) { return view->mainWindow()->findChild<QLineEdit*>(name); }
  void type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window(), *c);
  }
  void typeAndTab(const char* text) {
    type(text);
    QTest::keyClick(window(), Qt::Key_Tab);
  }

  TempFolder folder;
  ScriptedOperator op;
  FixedClock clock;
  std::unique_ptr<Session> session;
  std::unique_ptr<gui::AppView> view;
};

TEST_F(MainWindowTest, ContactTypedThroughTheWidgetsIsLoggedWithInsert) {
  session->form().txtDate.text = "09/18/2021";
  session->form().txtTime.text = "14:35";
  view->sync();
  ASSERT_EQ(QApplication::focusWidget(), field("txtCallsign"));

  typeAndTab("K1ABC");
  typeAndTab("59");
  typeAndTab("59");
  typeAndTab("012");
  type("SAM");
  QTest::keyClick(window(), Qt::Key_Insert);

  EXPECT_EQ(folder.read("vcqsolog.txt"),
            "\"K1ABC   \",\"59  \",\"59  \",\"012\",\"SAM    \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n");
  EXPECT_EQ(field("txtCallsign")->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), field("txtCallsign"));
}

}  // namespace
}  // namespace vc::test

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
