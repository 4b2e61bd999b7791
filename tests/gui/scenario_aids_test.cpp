// The operating aids through the real window: the partial check beside the entry row while a
// callsign is typed, the rate line, and the rate graph and chapters-needed windows opened from
// the View menu with the keyboard.

#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

QStringList itemsOf(QWidget* widget) {
  QStringList items;
  if (auto* list = qobject_cast<QListWidget*>(widget))
    for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
  return items;
}

class AidsScenarioTest : public ScenarioTest {
 protected:
  // Three contacts on 20 m phone, none of them a station of the history file.
  void SetUp() override {
    folder.write("vchistory.txt", "\"K1ABC\",\"012\",\"SAM\"\r\n\"N7XYZ\",\"020\",\"TIM\"\r\n");
    startRegistered();
    logContact("W1ABD", "", "", "013", "BOB");
    logContact("G4XYZ", "", "", "014", "TOM");
    logContact("VE3AA", "", "", "015", "JOE");
  }

  // Opens a menu of the bar with Alt and its access key, then chooses an entry by its own.
  void chooseFromMenu(Qt::Key menuKey, Qt::Key entryKey) {
    run->key(menuKey, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    run->key(entryKey);
  }
  // The window of this name once it shows; the keyboard stays in the main window's callsign
  // field meanwhile.
  QWidget* windowShown(const char* name) {
    QWidget* window = run->widget(name);
    if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
    run->wait(50);  // a window system that activated it has been overruled
    EXPECT_EQ(QApplication::activeWindow(), run->mainWindow()) << name << " took the keyboard";
    EXPECT_EQ(run->focused(), run->field("txtCallsign"));
    return window;
  }
  // The operator goes over to an aid window (Alt+Tab, a click), to use its own keys. (Not
  // QTest::qWaitForWindowActive: a window counts as active there while its owner is.)
  QWidget* goTo(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }) ? window : nullptr;
  }
  // Where a widget of the main window stands on the screen.
  QRect onScreen(const char* name) {
    QWidget* widget = run->widget(name);
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  }
  // The controls of the entry row and the aids beside it that the operator must see.
  QStringList rowControlsCoveredBy(const QWidget* window) {
    QStringList covered;
    for (const char* name : {"txtDate", "txtTime", "txtCallsign", "txtYears", "txtRptRcv", "txtChapter", "txtName",
                             "cboBand", "cboMode", "txtComment", "lstPartialCheck", "txtNewChap", "lblCallsign"})
      if (window->frameGeometry().intersects(onScreen(name))) covered << name;
    return covered;
  }
};

TEST_F(AidsScenarioTest, ThePartialCheckListsCallsHoldingWhatIsTypedAndMarksWorkedOnes) {
  run->type("1");
  EXPECT_EQ(itemsOf(run->widget("lstPartialCheck")), QStringList{});
  run->type("AB");
  const QStringList listed = itemsOf(run->widget("lstPartialCheck"));
  EXPECT_TRUE(listed.contains("K1ABC")) << listed.join('|').toStdString();
  EXPECT_TRUE(listed.contains("W1ABD     DUPE")) << "logged on 20 m phone a moment ago";
  EXPECT_FALSE(listed.join('|').contains("N7XYZ"));
  EXPECT_TRUE(run->widget("lstPartialCheck")->isVisible());

  // On another band the station is not worked yet.
  run->key(Qt::Key_F4, Qt::ControlModifier);  // BandMode40
  EXPECT_TRUE(itemsOf(run->widget("lstPartialCheck")).contains("W1ABD"));
  EXPECT_EQ(run->focused(), run->field("txtCallsign")) << "the list never takes the keyboard";
}

TEST_F(AidsScenarioTest, TheRateLineCountsTheContactsJustLogged) {
  auto* rate = qobject_cast<QLabel*>(run->widget("lblRate"));
  ASSERT_NE(rate, nullptr);
  EXPECT_TRUE(rate->isVisible());
  EXPECT_EQ(rate->text(), "Rate: 180/h over the last 3 contacts    Last 60 min: 3");
}

TEST_F(AidsScenarioTest, TheRateGraphOpensFromTheViewMenuAndSavesAPictureOfItsBars) {
  chooseFromMenu(Qt::Key_V, Qt::Key_G);
  QWidget* graph = windowShown("frmRateGraph");
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(goTo(graph), graph);
  auto* chartView = graph->findChild<QChartView*>("chtRate");
  ASSERT_NE(chartView, nullptr);
  auto* series = qobject_cast<QStackedBarSeries*>(chartView->chart()->series().value(0));
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->count(), 1);  // 20 m alone
  EXPECT_EQ(series->barSets()[0]->label(), "20 m");
  EXPECT_EQ(series->barSets()[0]->at(0), 3);

  run->key(Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return folder.exists("VC1XYZ2026-rate.png"); }, 5000));
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(QByteArray::fromStdString(folder.read("VC1XYZ2026-rate.png")), "PNG"));
  // The picture is the chart as drawn: the window takes half the room above the entry row of
  // the test's small screen (800x600), and the chart all of the window but its margins.
  auto* chart = graph->findChild<QChartView*>("chtRate");
  EXPECT_EQ(picture.size(), chart->size());
  EXPECT_GE(picture.width(), 320);
  EXPECT_GE(picture.height(), 200);
  // The bar stands in the picture in its own colour.
  const QRgb barColour = series->barSets()[0]->color().rgb();
  int barPixels = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) barPixels += picture.pixel(x, y) == barColour;
  EXPECT_GT(barPixels, 1000);
  EXPECT_EQ(graph->findChild<QLabel*>("lblRatePictureSaved")->text(), "Saved as VC1XYZ2026-rate.png");
}

// The count axis is marked at whole numbers a person reads at a glance (1, 2 or 5 times a power
// of ten), and the day the bars stand on is named under them.
TEST_F(AidsScenarioTest, TheRateGraphCountsInWholeStepsAndNamesTheDay) {
  chooseFromMenu(Qt::Key_V, Qt::Key_G);
  QWidget* graph = windowShown("frmRateGraph");
  ASSERT_NE(graph, nullptr);
  QChart* chart = graph->findChild<QChartView*>("chtRate")->chart();
  QValueAxis* counts = nullptr;
  QCategoryAxis* days = nullptr;
  for (QAbstractAxis* axis : chart->axes()) {
    // A category axis is a value axis too: tell them apart first.
    if (auto* category = qobject_cast<QCategoryAxis*>(axis)) days = category;
    else if (auto* value = qobject_cast<QValueAxis*>(axis)) counts = value;
  }
  ASSERT_NE(counts, nullptr);
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(counts->min(), 0);
  EXPECT_GE(counts->max(), 3);
  ASSERT_GE(counts->tickCount(), 2);
  const double step = (counts->max() - counts->min()) / (counts->tickCount() - 1);
  double unit = 1;
  while (step >= unit * 10) unit *= 10;
  EXPECT_TRUE(step == unit || step == 2 * unit || step == 5 * unit) << step;
  ASSERT_EQ(days->categoriesLabels().size(), 1);  // the three contacts of the fixture, one day
  EXPECT_TRUE(days->categoriesLabels()[0].contains('/')) << days->categoriesLabels()[0].toStdString();
}

TEST_F(AidsScenarioTest, EscClosesTheRateGraphAndTheKeyboardGoesBackToTheCallsign) {
  chooseFromMenu(Qt::Key_V, Qt::Key_G);
  QWidget* graph = windowShown("frmRateGraph");
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(goTo(graph), graph);
  run->key(Qt::Key_Escape);
  EXPECT_FALSE(run->widget("frmRateGraph")->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(run->mainWindow()));
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));
  logContact("K9AA", "", "", "016", "AL");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").size(), 4u);
}

TEST_F(AidsScenarioTest, ChaptersNeededListsAnUnworkedChapterAndNotAWorkedOne) {
  chooseFromMenu(Qt::Key_V, Qt::Key_D);
  QWidget* window = windowShown("frmChaptersNeeded");
  ASSERT_NE(window, nullptr);
  const QStringList phone = itemsOf(window->findChild<QListWidget*>("lstPhoneNeeded"));
  EXPECT_TRUE(phone.contains("012  Rivermoor Chapter"));
  EXPECT_FALSE(phone.join('|').contains("013  ")) << "worked on phone";
  EXPECT_EQ(window->findChild<QLabel*>("lblPhoneNeeded")->text(), "Phone: 117 needed");
  EXPECT_TRUE(itemsOf(window->findChild<QListWidget*>("lstCWNeeded")).contains("013  Birchcrest Chapter"));
  ASSERT_EQ(goTo(window), window);
  run->key(Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

// Both windows open from the View menu beside the entry row, never over it, and the typing
// goes on in the row: contacts are logged while they are up, and they follow them. The menu
// entry that opened each closes it again.
TEST_F(AidsScenarioTest, AidWindowsOpenBesideTheEntryRowAndLeaveTheKeyboardThere) {
  run->type("K9");
  chooseFromMenu(Qt::Key_V, Qt::Key_G);
  QWidget* graph = windowShown("frmRateGraph");
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(run->field("txtCallsign")->text(), "K9") << "the row kept what was typed";
  run->type("AA");
  EXPECT_EQ(run->field("txtCallsign")->text(), "K9AA");
  chooseFromMenu(Qt::Key_V, Qt::Key_D);
  QWidget* needed = windowShown("frmChaptersNeeded");
  ASSERT_NE(needed, nullptr);
  EXPECT_TRUE(graph->isVisible());
  EXPECT_EQ(rowControlsCoveredBy(graph), QStringList{});
  EXPECT_EQ(rowControlsCoveredBy(needed), QStringList{});

  run->tab();
  run->typeAndTab("");
  run->typeAndTab("");
  run->typeAndTab("016");
  run->type("AL");
  run->key(Qt::Key_Insert);
  logContact("K8BB", "", "", "017", "BO");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").size(), 5u);
  auto* series = qobject_cast<QStackedBarSeries*>(graph->findChild<QChartView*>("chtRate")->chart()->series().value(0));
  ASSERT_NE(series, nullptr);
  EXPECT_EQ(series->barSets()[0]->at(0), 5);
  EXPECT_EQ(needed->findChild<QLabel*>("lblPhoneNeeded")->text(), "Phone: 115 needed");

  chooseFromMenu(Qt::Key_V, Qt::Key_G);
  EXPECT_FALSE(graph->isVisible());
  EXPECT_TRUE(needed->isVisible());
  chooseFromMenu(Qt::Key_V, Qt::Key_D);
  EXPECT_FALSE(needed->isVisible());
  run->type("W2");
  EXPECT_EQ(run->field("txtCallsign")->text(), "W2");
}

// The partial check walked with the keyboard: a history of 26 calls that begin K1AB, one of
// them worked already. Down and Up walk the highlight through the list, which scrolls with it;
// Enter takes the call into the field and the contact goes on from there; Esc drops the
// highlight; Enter with nothing highlighted still says to press Tab.
class PartialCheckKeysScenarioTest : public ScenarioTest {
 protected:
  void SetUp() override {
    std::string history;
    for (char last = 'A'; last <= 'Z'; ++last) history += "\"K1AB" + std::string(1, last) + "\",\"012\",\"SAM\"\r\n";
    folder.write("vchistory.txt", history);
    startRegistered();
    // The history check would fill the rows from the file; the calls are all this test wants.
    run->answerOk();  // "Search of the History File is turned OFF"
    run->clickMenu({"&HistoryFile", "History File Off"});
    logContact("K1ABA", "", "", "012", "SAM");
  }
  QListWidget* list() { return static_cast<QListWidget*>(run->widget("lstPartialCheck")); }
  QString highlighted() { return list()->currentRow() < 0 ? QString() : list()->currentItem()->text(); }
  bool highlightInView() {
    return list()->viewport()->rect().contains(list()->visualItemRect(list()->currentItem()));
  }
};

TEST_F(PartialCheckKeysScenarioTest, ArrowsWalkTheListEnterTakesTheCallEscDropsIt) {
  run->type("K1AB");
  ASSERT_EQ(itemsOf(list()).value(0), "K1ABA     DUPE");
  ASSERT_EQ(itemsOf(list()).value(1), "K1ABB");
  EXPECT_EQ(highlighted(), "");

  for (int i = 0; i < 20; ++i) run->key(Qt::Key_Down);
  EXPECT_EQ(highlighted(), "K1ABT");
  EXPECT_TRUE(highlightInView()) << "the list scrolls with the highlight";
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));
  EXPECT_EQ(run->field("txtCallsign")->text(), "K1AB");
  run->key(Qt::Key_Escape);
  EXPECT_EQ(highlighted(), "");
  EXPECT_EQ(run->field("txtCallsign")->text(), "K1AB");

  // Back at the top: the worked call is highlighted first, then the next.
  run->key(Qt::Key_Down);
  run->key(Qt::Key_Down);
  run->key(Qt::Key_Down);
  run->key(Qt::Key_Up);
  EXPECT_EQ(highlighted(), "K1ABB");
  EXPECT_TRUE(highlightInView());
  run->key(Qt::Key_Return);
  EXPECT_EQ(run->field("txtCallsign")->text(), "K1ABB");
  EXPECT_EQ(highlighted(), "") << "the list now shows what the field holds";
  run->type("/P");  // the cursor stands after the call taken
  EXPECT_EQ(run->field("txtCallsign")->text(), "K1ABB/P");
  run->key(Qt::Key_Backspace);
  run->key(Qt::Key_Backspace);
  run->tab();
  run->typeAndTab("");
  run->typeAndTab("");
  run->typeAndTab("013");
  run->type("TOM");
  run->key(Qt::Key_Insert);

  // Enter with nothing highlighted keeps its old word.
  run->type("K1ABZ");
  run->answerOk();
  run->key(Qt::Key_Return);
  ASSERT_EQ(run->boxes().size(), 2u);  // after the one that said the history check is off
  EXPECT_EQ(run->boxes()[1].text, "You must press TAB to change Input Boxes");
  run->tab();
  run->typeAndTab("");
  run->typeAndTab("");
  run->typeAndTab("014");
  run->type("ZED");
  run->key(Qt::Key_Insert);

  const std::vector<std::string> log = fileLines(folder, "vcqsolog.txt");
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].substr(0, 10), "\"K1ABB   \"");
  EXPECT_EQ(log[2].substr(0, 10), "\"K1ABZ   \"");
}

}  // namespace
}  // namespace vc::test
