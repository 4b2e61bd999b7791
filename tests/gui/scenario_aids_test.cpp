// The operating aids through the real window: the partial check beside the entry row while a
// callsign is typed, the rate line, and the rate graph and chapters-needed windows opened from
// the View menu with the keyboard.

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedBarSeries>
#include <QTest>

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
  // Waits until the window of this name is in front and has the keyboard.
  QWidget* windowInFront(const char* name) {
    QWidget* window = run->widget(name);
    if (!window) return nullptr;
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    return window;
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
  QWidget* graph = windowInFront("frmRateGraph");
  ASSERT_NE(graph, nullptr);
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
  EXPECT_GE(picture.width(), 400);
  EXPECT_GE(picture.height(), 300);
  // The bar stands in the picture in its own colour.
  const QRgb barColour = series->barSets()[0]->color().rgb();
  int barPixels = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) barPixels += picture.pixel(x, y) == barColour;
  EXPECT_GT(barPixels, 1000);
  EXPECT_EQ(graph->findChild<QLabel*>("lblRatePictureSaved")->text(), "Saved as VC1XYZ2026-rate.png");
}

TEST_F(AidsScenarioTest, EscClosesTheRateGraphAndTheKeyboardGoesBackToTheCallsign) {
  chooseFromMenu(Qt::Key_V, Qt::Key_G);
  ASSERT_NE(windowInFront("frmRateGraph"), nullptr);
  run->key(Qt::Key_Escape);
  EXPECT_FALSE(run->widget("frmRateGraph")->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(run->mainWindow()));
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));
  logContact("K9AA", "", "", "016", "AL");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").size(), 4u);
}

TEST_F(AidsScenarioTest, ChaptersNeededListsAnUnworkedChapterAndNotAWorkedOne) {
  chooseFromMenu(Qt::Key_V, Qt::Key_D);
  QWidget* window = windowInFront("frmChaptersNeeded");
  ASSERT_NE(window, nullptr);
  const QStringList phone = itemsOf(window->findChild<QListWidget*>("lstPhoneNeeded"));
  EXPECT_TRUE(phone.contains("012  Rivermoor Chapter"));
  EXPECT_FALSE(phone.join('|').contains("013  ")) << "worked on phone";
  EXPECT_EQ(window->findChild<QLabel*>("lblPhoneNeeded")->text(), "Phone: 117 needed");
  EXPECT_TRUE(itemsOf(window->findChild<QListWidget*>("lstCWNeeded")).contains("013  Birchcrest Chapter"));
  run->key(Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace vc::test
