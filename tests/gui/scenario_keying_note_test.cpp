// The line beside the Morse key hints, as the operator meets it through a session of contacts:
// a warning while a keying port is open and the keyer has only normal priority, and a keying
// port whose device goes away in the middle of a message. Neither ever comes as a box.

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <sys/resource.h>

#include <algorithm>

#include "gui/qt_event_pump.h"
#include "gui/scenario_fixture.h"
#include "support/watched_serial_port.h"

namespace vc::test {
namespace {

// Every message a run of dashes, so it lasts long enough to be cut; F2 a single dit.
const char* const kMessages = "\"TTTTTTTTTT\",\"E\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// The keyer thread of an operator without RealtimeKit or a limits.d grant: it does not ask for
// real-time and may not lower its nice value, so it keys at normal priority.
class NoPriorityGrant {
 public:
  NoPriorityGrant() {
    getrlimit(RLIMIT_NICE, &old_);
    rlimit none = old_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_NICE, &none);
  }
  ~NoPriorityGrant() { setrlimit(RLIMIT_NICE, &old_); }

 private:
  rlimit old_{};
};

class KeyingNoteTest : public ScenarioTest {
 protected:
  // Starts the program with its Morse through `keying`, and logs a first contact.
  void startWith(Keying& keying) {
    writeRegisteredStation(folder);
    folder.write("CWbuffRecord.txt", kMessages);
    run = std::make_unique<WindowScenario>(folder, &keying);
    run->start();
    run->wait(1100);
    logContact("VC1AA", "59", "59", "1", "ANN");
  }
  void TearDown() override {
    ScenarioTest::TearDown();
    run.reset();  // before the keying the test made goes
    unsetenv("VCWINLOG_PORT1");
  }
  // The line as the operator reads it; empty while it is hidden.
  QString note() const {
    auto* label = qobject_cast<QLabel*>(run->widget("lblKeyingNote"));
    return label && label->isVisible() ? label->text() : QString();
  }
  // Controls shown on the canvas that the line covers.
  QStringList covered() const {
    QWidget* line = run->widget("lblKeyingNote");
    QStringList names;
    QWidget* canvas = run->mainWindow()->centralWidget();
    for (QWidget* other : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (other != line && other->isVisible() && other->geometry().intersects(line->geometry()))
        names << other->objectName();
    return names;
  }
};

TEST_F(KeyingNoteTest, AtNormalPriorityTheLineWarnsWhileAKeyingPortIsOpen) {
  const NoPriorityGrant noGrant;
  RecordingKeyLine line;
  FakeKeyingPort port;
  ScriptedPump pump;
  Keying keying{line, port, pump, nullptr, RealTimeRequest::DoNotAsk};
  const TimingPriority priority = keying.keyer.timingPriority();
  ASSERT_EQ(priority.kind, TimingPriority::Kind::Normal) << priority.describe();
  startWith(keying);
  EXPECT_EQ(note(), "") << "no port open";

  port.present = {1};
  run->clickMenu({"SetPort", "SetPort-1"});
  const QString warning =
      QString::fromUtf8("Morse timing: normal priority \u2014 may key wrong on a busy machine; see README");
  EXPECT_EQ(note(), warning);
  // A line of its own, whole, on each screen the window meets: 1366x768 at 150 % (the room of
  // 910x512), 1024x768, and last 1366x768, where the session goes on.
  for (const QSize room : {QSize(910, 494), QSize(1024, 746), QSize(1366, 746)}) {
    SCOPED_TRACE(QString("%1x%2").arg(room.width()).arg(room.height()).toStdString());
    run->mainWindow()->showNormal();
    run->mainWindow()->resize(room);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run->mainWindow()->size() == room; }));
    run->wait(20);
    EXPECT_EQ(covered(), QStringList());
    auto* label = qobject_cast<QLabel*>(run->widget("lblKeyingNote"));
    const QRect space = label->contentsRect();
    const QRect needed = QFontMetrics(label->font()).boundingRect(space, Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.height(), space.height());
    EXPECT_LE(needed.width(), space.width());
  }
  run->key(Qt::Key_F2);
  EXPECT_EQ(line.keyDowns(), 1u) << "the keying goes on as before";
  logContact("VC2BB", "59", "59", "12", "BOB");
  EXPECT_EQ(note(), warning);

  run->clickMenu({"SetPort", "Disable Port"});
  EXPECT_EQ(note(), "");
  logContact("VC3CC", "59", "59", "120", "CAL");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").size(), 3u);
  EXPECT_TRUE(run->boxes().empty());
}

// The keying port is a pseudo-terminal whose other end closes while F1's dashes go out, as a
// USB adapter pulled out would.
TEST_F(KeyingNoteTest, APortThatGoesAwayMidMessageStopsItAndTheNextKeyTriesItAgain) {
  auto terminal = std::make_unique<PseudoTerminal>();
  ASSERT_TRUE(terminal->made());
  setenv("VCWINLOG_PORT1", terminal->name().c_str(), 1);
  WatchedControlLines lines;
  gui::SerialKeyLine serialPort(lines);
  gui::QtEventPump pump;
  Keying keying{serialPort, serialPort, pump};
  startWith(keying);
  run->clickMenu({"SetPort", "SetPort-1"});
  ASSERT_TRUE(serialPort.isOpen());
  run->clickMenu({"CWspeed", "25 wpm"});
  const QString quiet = note();  // what the line says with the port open: the priority's warning or nothing

  // The device goes once the first dash is on the air.
  std::size_t changesBeforeGone = 0;
  QTimer watch;
  watch.setInterval(1);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const auto changes = lines.changes();
    if (changes.empty() || !changes.back().on) return;
    watch.stop();
    changesBeforeGone = changes.size();
    terminal->closeOtherEnd();
  });
  watch.start();
  run->key(Qt::Key_F1);  // returns once the message has stopped
  ASSERT_GT(changesBeforeGone, 0u);
  const auto changes = lines.changes();
  ASSERT_EQ(changes.size(), changesBeforeGone + 1) << "stopped at the first change refused";
  EXPECT_FALSE(changes.back().made);
  const QString gone =
      QString::fromStdString("Keying port " + terminal->name()) + QString::fromUtf8(" gone \u2014 CW not sent");
  EXPECT_EQ(note(), gone);

  // The operator logs on; the line keeps saying it.
  logContact("VC2BB", "59", "59", "12", "BOB");
  EXPECT_EQ(note(), gone);

  // The next key tries the port again: still gone, nothing keyed, and the line says so again.
  lines.clear();
  run->key(Qt::Key_F2);
  for (const WatchedControlLines::Change& change : lines.changes()) EXPECT_FALSE(change.on && change.made);
  EXPECT_EQ(note(), gone);

  // Plugged in again (the port names the new device): the next key opens it and sends.
  terminal = std::make_unique<PseudoTerminal>();
  setenv("VCWINLOG_PORT1", terminal->name().c_str(), 1);
  lines.clear();
  run->key(Qt::Key_F2);
  const auto resent = lines.changes();
  EXPECT_TRUE(std::any_of(resent.begin(), resent.end(), [](const auto& c) { return c.on && c.made; }));
  EXPECT_TRUE(serialPort.isOpen());
  EXPECT_EQ(note(), quiet);
  EXPECT_TRUE(run->boxes().empty());
}

}  // namespace
}  // namespace vc::test
