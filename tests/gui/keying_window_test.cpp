// Morse keying through the real window: the port menu with no serial port present, and
// function keys sent while the window keeps handling its events.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/session.h"
#include "gui/app_view.h"
#include "gui/qt_event_pump.h"
#include "gui/serial_key_line.h"
#include "morse/keying.h"
#include "support/fixed_clock.h"
#include "support/keying_measure.h"
#include "support/recording_key_line.h"
#include "support/scripted_operator.h"
#include "support/station_files.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

class KeyingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VCWINLOG_PORT1", (folder.path() / "ttyNONE").c_str(), 1);
    writeRegisteredStation(folder);
    session = std::make_unique<Session>(DataFolder(folder.path()), op, clock, keying);
    view = std::make_unique<gui::AppView>(*session);
    view->open();
    session->start();
    view->sync();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->mainWindow()));
  }
  void TearDown() override { unsetenv("VCWINLOG_PORT1"); }

  QWindow* window() { return view->mainWindow()->windowHandle(); }
  QLineEdit* field(const char* name) { return view->mainWindow()->findChild<QLineEdit*>(name); }
  void setF1(const std::string& text) {
    op.type(text);
    op.answer(false);
    session->command("mnuF1");
    view->sync();
  }
  std::string keyed() { return decodeKeying(line.edges(), keying.timing.unitLength()); }

  TempFolder folder;
  ScriptedOperator op;
  FixedClock clock;
  gui::SerialKeyLine serialPort;
  RecordingKeyLine line;  // what the keyer keys, with or without an open port
  gui::QtEventPump pump;
  Keying keying{line, serialPort, pump};
  std::unique_ptr<Session> session;
  std::unique_ptr<gui::AppView> view;
};

// The operator finds out how the Morse is timed by pointing at either hint of the keys.
TEST_F(KeyingWindowTest, TheMorseHintsTellWhichPriorityTheKeyerGot) {
  const std::string note = "Morse timing: " + keying.keyer.timingPriority().describe();
  view = std::make_unique<gui::AppView>(*session, note);
  view->open();
  view->sync();
  for (const char* hint : {"txtF1F8", "txtF9"}) {
    ASSERT_NE(field(hint), nullptr) << hint;
    EXPECT_EQ(field(hint)->toolTip().toStdString(), note) << hint;
  }
  EXPECT_NE(note.find("priority"), std::string::npos);
}

TEST_F(KeyingWindowTest, SetPortWithoutASerialPortSaysSoAndNothingElseChanges) {
  session->command("cmmPort1");
  view->sync();
  EXPECT_EQ(op.texts(), std::vector<std::string>{"No Serial Port found or this port bad"});
  EXPECT_FALSE(serialPort.isOpen());
  EXPECT_EQ(session->form().cboMode.text(), "PHN");
  EXPECT_FALSE(field("txtF1")->isVisible());
}

// Ctrl+F1 is the band change to 10 m; letting it go sends nothing.
TEST_F(KeyingWindowTest, F1ReleasedWithCtrlHeldSendsNothing) {
  setF1("EE");
  keying.timing.set_speed(1000);
  QTest::keyPress(window(), Qt::Key_F1, Qt::ControlModifier);
  QTest::keyRelease(window(), Qt::Key_F1, Qt::ControlModifier);
  EXPECT_EQ(keyed(), "");
  EXPECT_EQ(session->form().cboBand.text(), "10");
}

// Esc is pressed once the first character is on the air, however late a busy machine gets
// there: the character under way ends and at most the one already handed to the keyer follows.
TEST_F(KeyingWindowTest, EscPressedWhileAMessageGoesOutStopsIt) {
  setF1("TTTTTTTT");
  keying.timing.set_speed(60);  // 20 ms units: a T lasts 140 ms with its gap
  std::size_t keyDownsAtEsc = 0;
  QTimer watch;
  watch.setInterval(1);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (line.keyDowns() == 0) return;
    watch.stop();
    keyDownsAtEsc = line.keyDowns();
    QTest::keyClick(window(), Qt::Key_Escape);
  });
  watch.start();
  QTest::keyClick(window(), Qt::Key_F1);
  ASSERT_GE(keyDownsAtEsc, 1u);
  EXPECT_LE(line.keyDowns(), keyDownsAtEsc + 1);
  EXPECT_EQ(keyed(), std::string(line.keyDowns(), 'T'));
  EXPECT_EQ(keying.sender.stopsend(), 1);
}

}  // namespace
}  // namespace vc::test
