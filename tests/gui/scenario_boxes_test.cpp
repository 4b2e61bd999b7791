// Message boxes as the operator meets them: what stands behind them, what keeps running while
// they are up, how wide they are and what their titles say.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <cmath>
#include <set>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

// K1ABC worked before on the band and mode the program starts with.
const std::string kEarlierContact = logLine("K1ABC   ", "57  ", "55  ", "012", "SAM    ", "09/18/2021", "18:00 ");

TEST_F(ScenarioTest, TheScreenBehindABoxShowsWhatLedToIt) {
  startRegistered();
  run->answerOk([this](const SeenBox& box) {
    EXPECT_EQ(box.text, "Invalid Callsign");
    // Leaving the callsign already put the previous-contacts view up.
    EXPECT_TRUE(run->widget("txtPrevCon")->isVisible());
  });
  run->typeAndTab("123");
}

TEST_F(ScenarioTest, NoticeTimerFlashAndClockRunWhileABoxIsUp) {
  startRegistered();
  // Prompt > ON, through the menu bar: the band and mode reminder flashes from the name field.
  run->key(Qt::Key_F, Qt::AltModifier);
  for (int i = 0; i < 12; ++i) run->key(Qt::Key_Right);
  run->key(Qt::Key_Return);
  run->typeAndTab("K1ABC");
  run->typeAndTab("57");
  run->typeAndTab("55");
  run->typeAndTab("012");  // a new chapter: the notice comes up for two seconds
  QWidget* notice = run->widget("txtNewChap");
  ASSERT_TRUE(notice->isVisible());
  QMainWindow* window = run->mainWindow();

  run->answerOk([&](const SeenBox&) {
    EXPECT_TRUE(notice->isVisible());
    run->clock.time.minute = 36;
    std::set<QRgb> bandColours;
    for (int waited = 0; waited < 2500; waited += 100) {
      bandColours.insert(run->widget("cboBand")->palette().color(QPalette::Base).rgb());
      run->wait(100);
    }
    EXPECT_FALSE(notice->isVisible());
    EXPECT_GE(bandColours.size(), 2u) << "the band and mode reminder flashes";
    EXPECT_EQ(run->field("txtTime")->text(), "19:36");
  });
  run->clickMenu({"&HistoryFile", "History File On"});
  EXPECT_EQ(run->mainWindow(), window);
  EXPECT_EQ(run->focused(), run->field("txtName"));
}

TEST_F(ScenarioTest, TimerTicksUnderTheDupeQuestionLeaveItsAnswerToDecide) {
  folder.write("vcqsolog.txt", kEarlierContact + "\r\n");
  startRegistered();
  run->answer({BoxAnswer::Action::No, {}, [this](const SeenBox& box) {
                 EXPECT_TRUE(box.question);
                 EXPECT_TRUE(box.title.trimmed().isEmpty()) << box.title.toStdString();
                 run->wait(1500);
               }});
  run->typeAndTab("K1ABC");
  EXPECT_EQ(run->field("txtCallsign")->text(), "");
  EXPECT_EQ(run->field("txtYears")->text(), "");
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));
}

TEST_F(ScenarioTest, AfterTheLoginTheStartMessageStandsBeforeTheMainWindow) {
  startFirstRunAndTypeTheStation();
  run->answer({BoxAnswer::Action::No, {}, [this](const SeenBox&) {
                 EXPECT_FALSE(run->loginWindow()->isVisible());
                 EXPECT_TRUE(run->mainWindow()->isVisible());
                 auto* station = qobject_cast<QLabel*>(run->widget("Label12"));
                 ASSERT_NE(station, nullptr);
                 EXPECT_EQ(station->text(), " VC1ABC - - 2026");
               }});
  QTest::mouseClick(run->widget("cmdLoginData"), Qt::LeftButton);
}

TEST_F(ScenarioTest, TheStartMessageKeepsItsLinesWhole) {
  folder.write("NoGreeting.txt", "\"YES\"\r\n");
  writeRegisteredStation(folder);
  run = std::make_unique<WindowScenario>(folder);
  run->answerNo();
  run->start();
  ASSERT_EQ(run->boxes().size(), 1u);
  EXPECT_TRUE(run->boxes()[0].text.startsWith("VERY IMPORTANT!!!"));
  EXPECT_FALSE(run->boxes()[0].wrapped);
}

TEST_F(ScenarioTest, TheGreetingsParagraphsWrapInsideTheBox) {
  folder.addShippedChapterTable();
  run = std::make_unique<WindowScenario>(folder);
  run->answerOk();  // the greeting
  run->answerOk();  // what comes next
  run->start();
  ASSERT_GE(run->boxes().size(), 1u);
  EXPECT_TRUE(run->boxes()[0].text.startsWith("Welcome to VCWinLog"));
  EXPECT_TRUE(run->boxes()[0].wrapped);
  EXPECT_FALSE(run->boxes()[0].cutOff);
}

TEST_F(ScenarioTest, ABoxWithoutATitleOfItsOwnShowsNone) {
  startRegistered();
  run->answerOk();
  run->typeAndTab("123");
  ASSERT_EQ(run->boxes().size(), 1u);
  EXPECT_TRUE(run->boxes()[0].title.trimmed().isEmpty()) << run->boxes()[0].title.toStdString();
}

// WCAG's contrast ratio of two colours: 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's caption is drawn on: that of the nearest widget that fills its own.
QColor backgroundOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->autoFillBackground()) return w->palette().color(QPalette::Window);
  return widget->palette().color(QPalette::Window);
}

TEST_F(ScenarioTest, EveryCaptionOfTheMainWindowIsReadable) {
  startRegistered();
  run->clickMenu({"&View", "Cou&nters"});
  QMainWindow* window = run->mainWindow();
  int captions = 0;
  for (QLabel* label : window->centralWidget()->findChildren<QLabel*>()) {
    if (label->text().trimmed().isEmpty()) continue;
    ++captions;
    EXPECT_GE(contrast(label->palette().color(QPalette::WindowText), backgroundOf(label)), 4.5)
        << label->text().toStdString();
  }
  for (QGroupBox* frame : window->centralWidget()->findChildren<QGroupBox*>()) {
    ++captions;
    EXPECT_GE(contrast(frame->palette().color(QPalette::WindowText), backgroundOf(frame)), 4.5)
        << frame->title().toStdString();
  }
  EXPECT_GT(captions, 20);
}

}  // namespace
}  // namespace vc::test
