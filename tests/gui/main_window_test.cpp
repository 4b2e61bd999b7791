// The real Qt window on the offscreen platform: keys typed into the real widgets reach the
// model through the key preview, and Insert logs the contact.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QAction>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "app/session.h"
#include "gui/app_view.h"
#include "support/fixed_clock.h"
#include "support/scripted_operator.h"
#include "support/station_files.h"
#include "support/temp_folder.h"
#include "support/test_keying.h"

namespace vc::test {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeRegisteredStation(folder);
    session = std::make_unique<Session>(DataFolder(folder.path()), op, clock, keying.keying);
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
  TestKeying keying;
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

TEST_F(MainWindowTest, TypedZeroBecomesSlashedZeroAndQuotesAreRefused) {
  type("k0\"ab");
  EXPECT_EQ(session->form().txtCallsign.text, "K\xD8" "AB");
  EXPECT_EQ(field("txtCallsign")->text(), QString::fromUtf8("KØAB"));
}

TEST_F(MainWindowTest, MenuShortcutsWorkFromAFieldAndHiddenEntriesKeepTheirs) {
  int overrides = 0;
  session->form().txtComment.text = "VEV";
  view->sync();
  QTest::keyClick(window(), Qt::Key_X, Qt::ControlModifier);  // Explain VC, not the field's Cut
  QTest::keyClick(window(), Qt::Key_F11, Qt::ControlModifier);  // History Override, a hidden entry
  for (const ShownMessage& shown : op.shown) overrides += shown.text == "You must enter a Chapter Number";
  EXPECT_EQ(session->form().txtComment.text, "BNVC");
  EXPECT_EQ(overrides, 1);
}

TEST_F(MainWindowTest, AClickIntoAFieldIsAFocusMoveOfTheModel) {
  type("W1AW");
  QTest::mouseClick(field("txtName"), Qt::LeftButton);
  EXPECT_EQ(session->form().focus, &session->form().txtName);
  // Leaving the callsign ran its check: nothing is known of W1AW, so the hint is showing.
  EXPECT_NE(session->form().txtPrevCon.text.find("No previous contact or history"), std::string::npos);
  EXPECT_TRUE(view->mainWindow()->findChild<QWidget*>("txtPrevCon")->isVisible());
}

TEST_F(MainWindowTest, TheViewsShowWhatTheMenuChooses) {
  auto visible = [&](const char* name) { return view->mainWindow()->findChild<QWidget*>(name)->isVisible(); };
  auto choose = [&](const QString& caption) {
    for (QAction* action : view->mainWindow()->menuBar()->findChildren<QAction*>())
      if (action->text() == caption) return action->trigger();
    FAIL() << caption.toStdString();
  };
  choose("Cou&nters");
  EXPECT_TRUE(visible("frmCounters"));
  EXPECT_FALSE(visible("txtRecentLog"));
  EXPECT_TRUE(visible("txt160CW"));
  choose("&Log");
  EXPECT_FALSE(visible("frmCounters"));
  EXPECT_TRUE(visible("txtRecentLog"));
}

TEST_F(MainWindowTest, FileMenuExportsThroughItsAccessKeys) {
  const struct {
    Qt::Key accessKey;
    const char* file;
    const char* message;
  } cases[] = {
      {Qt::Key_C, "VC1XYZ2026.log", "The Cabrillo log has been written to File VC1XYZ2026.log with 0 contacts."},
      {Qt::Key_A, "VC1XYZ2026.adi", "The ADIF log has been written to File VC1XYZ2026.adi with 0 contacts."},
  };
  for (const auto& c : cases) {
    op.clear();
    QTest::keyClick(window(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), c.accessKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !op.shown.empty(); }));
    EXPECT_EQ(op.shown.front().text, c.message);
    EXPECT_TRUE(folder.exists(c.file)) << c.file;
  }
}

}  // namespace
}  // namespace vc::test

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
