// The band and mode boxes of the real window following a real rigctld (Hamlib's dummy radio
// behind it), reached through Hamlib's network model and tuned with rigctl.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/session.h"
#include "gui/app_view.h"
#include "gui/qt_operator.h"
#include "gui/radio_dialog.h"
#include "gui/radio_link.h"
#include "support/fixed_clock.h"
#include "support/recording_radio.h"
#include "support/rigctld_process.h"
#include "support/station_files.h"
#include "support/temp_folder.h"
#include "support/test_keying.h"

namespace vc::test {
namespace {

using namespace std::chrono_literals;

constexpr int kNetworkModel = 2;

class RadioWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rigctld.start());
    writeRegisteredStation(folder);
    session = std::make_unique<Session>(DataFolder(folder.path()), op, clock, keying.keying);
    view = std::make_unique<gui::AppView>(*session);
    link = std::make_unique<gui::RadioLink>(*session, *view, PollIntervals{50ms, 300ms});
    session->attachRadio(link->radio(), dialog, RadioSettings{kNetworkModel, rigctld.address(), 0, false});
    view->open();
    session->start();
    view->sync();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->mainWindow()));
  }

  QWindow* window() { return view->mainWindow()->windowHandle(); }
  QString radioLine() { return view->mainWindow()->findChild<QLabel*>("lblRadio")->text(); }
  QAction* radioEntry() {
    for (QAction* action : view->mainWindow()->findChildren<QAction*>())
      if (action->text() == "Radio...") return action;
    return nullptr;
  }
  QString box(const char* name) { return view->mainWindow()->findChild<QComboBox*>(name)->currentText(); }
  bool boxesShow(const char* band, const char* mode) {
    return QTest::qWaitFor([&] { return box("cboBand") == band && box("cboMode") == mode; }, 3000);
  }
  void tune(const char* frequency, const char* mode) {
    ASSERT_TRUE(rigctld.rigctl(std::string("F ") + frequency));
    ASSERT_TRUE(rigctld.rigctl(std::string("M ") + mode + " 0"));
  }
  void typeAndTab(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window(), *c);
    QTest::keyClick(window(), Qt::Key_Tab);
  }
  // Runs `whileOpen` once a message box is open, then closes it with Enter. Watches without
  // waiting, so the box may open inside any event loop.
  void whenABoxOpens(std::function<void(QMessageBox*)> whileOpen) {
    watcher.setInterval(20);
    watcher.callOnTimeout([this, whileOpen] {
      auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!message) return;
      watcher.stop();
      whileOpen(message);
      QTest::keyClick(message, Qt::Key_Enter);
    });
    watcher.start();
  }

  RigctldProcess rigctld;
  TempFolder folder;
  gui::QtOperator op{[this] { return view ? view->activeWindow() : nullptr; }};
  gui::RadioDialog dialog{[this] { return view ? view->activeWindow() : nullptr; }};
  FixedClock clock;
  TestKeying keying;
  std::unique_ptr<Session> session;
  std::unique_ptr<gui::AppView> view;
  std::unique_ptr<gui::RadioLink> link;
  QTimer watcher;
};

TEST_F(RadioWindowTest, BoxesFollowTheRadioAndTheContactIsLoggedOnItsBand) {
  tune("14025000", "CW");
  EXPECT_TRUE(boxesShow("20", "CW"));
  tune("7074000", "PKTUSB");
  EXPECT_TRUE(boxesShow("40", "DIG"));
  EXPECT_TRUE(view->mainWindow()->findChild<QWidget*>("lstDigChapsWrk")->isVisible());
  tune("3790000", "LSB");
  ASSERT_TRUE(boxesShow("80", "PHN"));

  typeAndTab("K1ABC");
  typeAndTab("59");
  typeAndTab("59");
  typeAndTab("012");
  for (char c : std::string("SAM")) QTest::keyClick(window(), c);
  QTest::keyClick(window(), Qt::Key_Insert);
  EXPECT_EQ(folder.read("vcqsolog.txt").substr(0, 53),
            "\"K1ABC   \",\"59  \",\"59  \",\"012\",\"SAM    \",\"80 \",\"PHN\",");
}

TEST_F(RadioWindowTest, ChangeWhileAMessageBoxIsOpenShowsOnceTheBoxIsClosed) {
  tune("14025000", "USB");
  ASSERT_TRUE(boxesShow("20", "PHN"));
  QString bandWhileOpen;
  whenABoxOpens([&](QMessageBox*) {
    tune("21030000", "CW");
    QTest::qWait(500);  // several polls; their reports arrive behind the box
    bandWhileOpen = box("cboBand");
  });
  QTest::keyClick(window(), Qt::Key_Insert);  // an empty row: refused with a message box
  EXPECT_EQ(bandWhileOpen, "20");
  EXPECT_TRUE(boxesShow("15", "CW"));
}

TEST_F(RadioWindowTest, StoppedRigctldShowsInTheRadioLineAndTheWindowStaysResponsive) {
  tune("14025000", "CW");
  ASSERT_TRUE(boxesShow("20", "CW"));
  EXPECT_EQ(radioLine(), "Radio: 14.025 MHz CW");
  rigctld.stop();
  const QString lost = "Radio: not answering (Hamlib NET rigctl, " + QString::fromStdString(rigctld.address());
  ASSERT_TRUE(QTest::qWaitFor([&] { return radioLine().startsWith(lost); }, 5000)) << radioLine().toStdString();
  EXPECT_TRUE(radioLine().endsWith(QString::fromUtf8(") \u2014 band and mode by hand"))) << radioLine().toStdString();

  // Retried in the background, never a box: the window goes on taking keys at once.
  QTest::qWait(1000);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (char c : std::string("W1AW")) QTest::keyClick(window(), c);
  EXPECT_EQ(view->mainWindow()->findChild<QLineEdit*>("txtCallsign")->text(), "W1AW");

  // Back again: followed once more.
  ASSERT_TRUE(rigctld.start());
  tune("7020000", "CW");
  EXPECT_TRUE(boxesShow("40", "CW"));
  EXPECT_EQ(radioLine(), "Radio: 7.020 MHz CW");
}

TEST_F(RadioWindowTest, RadioWindowChoosesAModelByTypingAndKeepsTheChoice) {
  tune("28500000", "USB");
  ASSERT_TRUE(boxesShow("10", "PHN"));
  QAction* radioEntry = this->radioEntry();
  ASSERT_NE(radioEntry, nullptr);

  QString shownModel;
  QTimer::singleShot(0, [&] {
    QDialog* window = nullptr;
    QTest::qWaitFor([&] { return (window = qobject_cast<QDialog*>(QApplication::activeModalWidget())); }, 5000);
    ASSERT_NE(window, nullptr);
    auto* model = window->findChild<QComboBox*>("radioModel");
    shownModel = model->currentText();
    // The model is typed, as an operator searching the list does; the dummy radio needs no port.
    model->lineEdit()->selectAll();
    QTest::keyClicks(model->lineEdit(), "Hamlib Dummy (1)");
    window->findChild<QLineEdit*>("radioPort")->clear();
    window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  radioEntry->trigger();

  EXPECT_TRUE(shownModel.endsWith("(2)")) << shownModel.toStdString();
  EXPECT_EQ(folder.read("radio.ini"), "model=1\r\nport=\r\nspeed=0\r\noff=no\r\n");
  // The dummy radio starts on 145 MHz FM.
  EXPECT_TRUE(boxesShow("2", "PHN"));
}

TEST_F(RadioWindowTest, OffIsAChoiceOfItsOwnAndChoosingARadioTurnsItOn) {
  auto chooseInTheRadioWindow = [&](const QString& typed, QString* shown) {
    QTimer::singleShot(0, [&, typed, shown] {
      QDialog* dialog = nullptr;
      (void)QTest::qWaitFor([&] { return (dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())); }, 5000);
      ASSERT_NE(dialog, nullptr);
      auto* model = dialog->findChild<QComboBox*>("radioModel");
      *shown = model->currentText();
      model->lineEdit()->selectAll();
      QTest::keyClicks(model->lineEdit(), typed);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    radioEntry()->trigger();
  };
  QString shown;
  chooseInTheRadioWindow("Off", &shown);
  EXPECT_EQ(folder.read("radio.ini").substr(0, 8), "model=2\r");
  EXPECT_NE(folder.read("radio.ini").find("off=yes\r\n"), std::string::npos);
  EXPECT_FALSE(view->mainWindow()->findChild<QLabel*>("lblRadio")->isVisible());

  chooseInTheRadioWindow("Hamlib Dummy (1)", &shown);
  EXPECT_EQ(shown, "Off");
  EXPECT_EQ(folder.read("radio.ini"), "model=1\r\nport=" + rigctld.address() + "\r\nspeed=0\r\noff=no\r\n");
  EXPECT_TRUE(QTest::qWaitFor([&] { return radioLine() == "Radio: 145.000 MHz FM"; }, 3000)) << radioLine().toStdString();
}

// As the README has it: part of the name typed, Tab to the port, the port typed, Enter. OK takes
// the first model of the narrowed list; a text no model holds keeps the window open and says so
// in a line of its own, with no box over it.
TEST_F(RadioWindowTest, OkTakesTheModelThePartTypedNamesAndSaysSoWhenNoneHoldsIt) {
  QString noMatchLine;
  bool stillOpenAfterNoMatch = false;
  QTimer::singleShot(0, [&] {
    QDialog* dialog = nullptr;
    (void)QTest::qWaitFor([&] { return (dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())); }, 5000);
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->findChild<QComboBox*>("radioModel");
    auto* noMatch = dialog->findChild<QLabel*>("radioNoMatch");
    // The window opens with the model's text to type over, once it has the keyboard.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->lineEdit()->hasFocus(); }, 3000));
    QTest::keyClicks(model->lineEdit(), "qqzz");
    QTest::keyClick(model->lineEdit(), Qt::Key_Return);
    stillOpenAfterNoMatch = QApplication::activeModalWidget() == dialog;
    if (noMatch->isVisible()) noMatchLine = noMatch->text();
    // The text is selected again: typing replaces it.
    QTest::keyClicks(model->lineEdit(), "net");
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();  // the narrowed list, left unused
    QTest::keyClick(model->lineEdit(), Qt::Key_Tab);
    auto* port = dialog->findChild<QLineEdit*>("radioPort");
    EXPECT_EQ(QApplication::focusWidget(), port);
    port->selectAll();
    QTest::keyClicks(port, QString::fromStdString(rigctld.address()));
    QTest::keyClick(port, Qt::Key_Return);
  });
  radioEntry()->trigger();

  EXPECT_TRUE(stillOpenAfterNoMatch);
  EXPECT_EQ(noMatchLine, "No model in the list holds \"qqzz\".") << noMatchLine.toStdString();
  EXPECT_EQ(folder.read("radio.ini"), "model=2\r\nport=" + rigctld.address() + "\r\nspeed=0\r\noff=no\r\n");
  tune("14025000", "CW");
  EXPECT_TRUE(boxesShow("20", "CW"));
}

}  // namespace
}  // namespace vc::test
