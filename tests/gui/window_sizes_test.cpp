// The main window on the screens it meets: a 1024x768 screen, a 1366x768 laptop, and that laptop
// at 150 % (the window then has the room of a 910x512 screen). After a session of contacts, with
// calls in the partial check, the function-key messages showing and the radio line at its longest,
// every caption, field, list entry and menu must be whole, apart from its neighbours and in the
// window's font, with the log in view and with the counters; every menu stays on the bar, and the
// one the keyboard walks to is highlighted.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <chrono>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

using namespace std::chrono_literals;

struct Screen {
  const char* name;
  QSize room;  // what a maximised window has inside its frame and title bar
};

const Screen kScreens[] = {
    {"1024x768", {1024, 746}},
    {"1366x768", {1366, 746}},
    {"1366x768 at 150%", {910, 494}},
};

QString nameOf(const QWidget* widget) { return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName(); }

// Room for text on either side of a list entry, as the style draws it.
int entryMargins(const QWidget* widget) { return 2 * (widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1); }

// What of a text does not fit its widget, one line for each fault.
class Fit {
 public:
  void check(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) checkLabel(label);
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) checkLineEdit(edit);
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) checkComboBox(combo);
    if (auto* list = qobject_cast<const QListWidget*>(widget)) checkList(list);
    if (auto* view = qobject_cast<const QPlainTextEdit*>(widget)) checkView(view);
  }
  void fault(const QWidget* widget, const QString& what) { faults_ += nameOf(widget) + ": " + what + "\n"; }
  const QString& faults() const { return faults_; }

 private:
  void checkLabel(const QLabel* label) {
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    for (const QString& word : label->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      if (metrics.horizontalAdvance(word) > room.width())
        fault(label, QString("\"%1\" needs %2 px, has %3").arg(word).arg(metrics.horizontalAdvance(word)).arg(room.width()));
    const int height = metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text()).height();
    if (height > room.height())
      fault(label, QString("\"%1\" needs %2 px of height, has %3").arg(label->text()).arg(height).arg(room.height()));
  }
  void checkLineEdit(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // The line edit keeps two pixels free on each side of its text.
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).adjusted(2, 0, -2, 0);
    const QFontMetrics metrics(edit->font());
    if (metrics.horizontalAdvance(edit->text()) > room.width())
      fault(edit, QString("\"%1\" needs %2 px, has %3").arg(edit->text()).arg(metrics.horizontalAdvance(edit->text())).arg(room.width()));
    if (metrics.height() > room.height())
      fault(edit, QString("a line needs %1 px of height, has %2").arg(metrics.height()).arg(room.height()));
  }
  void checkComboBox(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    for (int i = 0; i < combo->count(); ++i)
      if (metrics.horizontalAdvance(combo->itemText(i)) > room.width())
        fault(combo, QString("\"%1\" needs %2 px, has %3").arg(combo->itemText(i)).arg(metrics.horizontalAdvance(combo->itemText(i))).arg(room.width()));
  }
  void checkList(const QListWidget* list) {
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
      const QRect place = list->visualItemRect(list->item(i));
      const int needed = metrics.horizontalAdvance(list->item(i)->text()) + entryMargins(list);
      if (needed > place.width())
        fault(list, QString("\"%1\" needs %2 px, has %3").arg(list->item(i)->text()).arg(needed).arg(place.width()));
    }
    // The first entry stands whole inside the list, whatever the scroll bars take.
    if (list->count() > 0 && !list->viewport()->rect().contains(list->visualItemRect(list->item(0))))
      fault(list, QString("the first entry is cut off by the list's edge"));
  }
  void checkView(const QPlainTextEdit* view) {
    const QFontMetrics metrics(view->font());
    for (QTextBlock line = view->document()->begin(); line.isValid(); line = line.next())
      if (metrics.horizontalAdvance(line.text()) > view->viewport()->width())
        fault(view, QString("\"%1\" needs %2 px, has %3").arg(line.text()).arg(metrics.horizontalAdvance(line.text())).arg(view->viewport()->width()));
  }

  QString faults_;
};

// Whether the bar draws the entry in the highlight colour: a third of its place or more.
bool drawnHighlighted(QMenuBar* bar, QAction* entry) {
  const QImage image = bar->grab(bar->actionGeometry(entry)).toImage();
  const QColor highlight = bar->palette().color(QPalette::Highlight);
  int highlighted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == highlight) ++highlighted;
  return highlighted * 3 >= image.width() * image.height();
}

class WindowSizesTest : public ScenarioTest {
 protected:
  // A radio that is not there: the radio line tells so at its longest, naming the place and the
  // trouble. The session logs contacts with one-, two- and three-digit chapters, so the chapter
  // list holds each kind, and leaves part of a call typed, so the partial check lists calls.
  void runSession() {
    writeRegisteredStation(folder);
    // Thirty stations of earlier years the partial check lists for "VC".
    std::string history;
    for (char a = 'A'; a <= 'C'; ++a)
      for (char b = 'A'; b <= 'J'; ++b) history += "\"VC9A" + std::string{a, b} + "\",\"012\",\"SAM\"\r\n";
    folder.write("vchistory.txt", history);
    run = std::make_unique<WindowScenario>(folder);
    run->useRadio({2, "127.0.0.1:9", 0, false, false}, {50ms, 300ms});
    run->start();
    run->wait(1100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run->radioLine().startsWith("Radio: not answering"); }, 10000))
        << run->radioLine().toStdString();
    logContact("VC1AA", "59", "59", "1", "ANN");
    logContact("VC2BB", "59", "59", "12", "BOB");
    logContact("VC3CC", "59", "59", "120", "CAL");
    logContact("VC4DD", "59", "59", "45", "DON");
    // A keying port open: the function-key messages show below the entry row.
    run->keying.port.present = {1};
    run->clickMenu({"SetPort", "SetPort-1"});
    run->type("VC");
    ASSERT_EQ(fileLines(folder, "vcqsolog.txt").size(), 4u);
    ASSERT_GT(static_cast<QListWidget*>(run->widget("lstPartialCheck"))->count(), 0);
  }

  QWidget* canvas() const { return run->mainWindow()->centralWidget(); }

  void resizeTo(const Screen& screen) {
    QMainWindow* window = run->mainWindow();
    window->showNormal();
    window->resize(screen.room);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == screen.room; }));
    run->wait(20);  // the resize has reached every widget
  }

  // The controls on the canvas the operator sees now.
  std::vector<QWidget*> shownControls() const {
    std::vector<QWidget*> shown;
    for (QWidget* widget : canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (widget->isVisible()) shown.push_back(widget);
    return shown;
  }

  // Texts that don't fit, fonts not of the window's size, and controls that overlap.
  QString faultsOnScreen() const {
    const int fontPixels = canvas()->font().pixelSize();
    Fit fit;
    const std::vector<QWidget*> shown = shownControls();
    for (QWidget* control : shown) {
      fit.check(control);
      for (QWidget* inside : control->findChildren<QWidget*>())  // the counters' grid
        if (inside->isVisible()) fit.check(inside);
      // A fixed-pitch list or view keeps its family and takes the window's size.
      const int pixels = QFontInfo(control->font()).pixelSize();
      if (pixels != fontPixels) fit.fault(control, QString("font of %1 px in a window of %2 px").arg(pixels).arg(fontPixels));
    }
    for (std::size_t a = 0; a < shown.size(); ++a)
      for (std::size_t b = a + 1; b < shown.size(); ++b)
        if (shown[a]->geometry().intersects(shown[b]->geometry())) fit.fault(shown[a], "overlaps " + nameOf(shown[b]));
    return fit.faults();
  }

  // An entry of the View menu, by its access key.
  void chooseView(Qt::Key accessKey) {
    run->key(Qt::Key_V, Qt::AltModifier);
    run->key(accessKey);
  }
};

TEST_F(WindowSizesTest, EveryCaptionFieldAndListEntryIsWholeApartAndInTheWindowsFont) {
  runSession();
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    resizeTo(screen);
    EXPECT_EQ(faultsOnScreen().toStdString(), "") << "with the log in view";
    chooseView(Qt::Key_N);  // Cou&nters
    ASSERT_TRUE(run->widget("frmCounters")->isVisible());
    EXPECT_EQ(faultsOnScreen().toStdString(), "") << "with the counters in view";
    chooseView(Qt::Key_L);  // &Log
    ASSERT_TRUE(run->widget("txtRecentLog")->isVisible());
  }
}

// The partial check lists up to 30 calls; a dozen and more of them are in view at once.
TEST_F(WindowSizesTest, ThePartialCheckShowsADozenCallsAtOnce) {
  runSession();
  auto* list = static_cast<QListWidget*>(run->widget("lstPartialCheck"));
  ASSERT_EQ(list->count(), 30);
  for (const Screen& screen : {kScreens[0], kScreens[1]}) {
    SCOPED_TRACE(screen.name);
    resizeTo(screen);
    int inView = 0;
    for (int row = 0; row < list->count(); ++row)
      inView += list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
    EXPECT_GE(inView, 12);
  }
}

// The login window is drawn at a size of its own; every caption in it is whole.
TEST_F(WindowSizesTest, TheLoginWindowsCaptionsAreWhole) {
  runSession();
  run->clickMenu({"LogIn", "Show Login"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return run->loginWindow()->isVisible(); }));
  Fit fit;
  for (QWidget* widget : run->loginWindow()->findChildren<QWidget*>())
    if (widget->isVisible()) fit.check(widget);
  EXPECT_EQ(fit.faults().toStdString(), "");
  run->key(Qt::Key_Escape);
}

TEST_F(WindowSizesTest, EveryMenuIsOnTheBarAndWalkedToInTheWindowsFont) {
  runSession();
  QMenuBar* bar = run->mainWindow()->menuBar();
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    resizeTo(screen);
    auto* extension = bar->findChild<QToolButton*>("qt_menubar_ext_button");
    EXPECT_FALSE(extension && extension->isVisible()) << "menus are folded away behind the extension button";
    const QList<QAction*> menus = bar->actions();
    for (QAction* menu : menus) {
      if (menu->isVisible()) EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << menu->text().toStdString();
    }
    EXPECT_EQ(bar->font().pixelSize(), canvas()->font().pixelSize());

    // Alt highlights the first menu; Left from there goes round to the last, E&Xit, which has
    // no menu to open and is highlighted all the same.
    run->altAlone();
    QAction* file = bar->activeAction();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(drawnHighlighted(bar, file));
    run->key(Qt::Key_Left);
    QAction* exit = bar->activeAction();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), "E&Xit");
    EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(exit)));
    EXPECT_TRUE(drawnHighlighted(bar, exit));
    EXPECT_FALSE(drawnHighlighted(bar, file));
    run->key(Qt::Key_Left);
    run->key(Qt::Key_Down);
    auto* timers = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(timers, nullptr) << "the menu left of E&Xit did not open";
    EXPECT_EQ(timers->title(), "Timers");
    // An open menu is in the bar's font, and every entry has the room of its caption.
    EXPECT_EQ(QFontInfo(timers->font()).pixelSize(), bar->font().pixelSize());
    const QFontMetrics metrics(timers->font());
    for (QAction* entry : timers->actions())
      EXPECT_GE(timers->actionGeometry(entry).width(), metrics.horizontalAdvance(QString(entry->text()).remove('&')))
          << entry->text().toStdString();
    run->key(Qt::Key_Escape);
    run->key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Out of the menus, the next key goes into the callsign again, also once the closed menu's
    // late events have come in.
    run->wait(50);
    const QString call = run->field("txtCallsign")->text();
    run->type("9");
    EXPECT_EQ(run->field("txtCallsign")->text(), call + "9");
  }
}

}  // namespace
}  // namespace vc::test
