// The serial key line on devices that can't key a transmitter. Tests never open a real serial
// port (on these machines /dev/ttyS0 is the system console): a missing device and a
// pseudo-terminal, which opens but has no DTR line, prove the error paths; with its control
// lines watched, a pseudo-terminal shows which lines the key line sets, and when its other end
// closes it is a device that goes away.

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdlib>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

#include "gui/serial_device_names.h"
#include "gui/serial_key_line.h"
#include "support/temp_folder.h"
#include "support/watched_serial_port.h"

namespace vc::test {
namespace {

// Names the device of a port for the length of a test.
class PortSetting {
 public:
  PortSetting(const char* variable, const std::string& device) : variable_(variable) {
    if (const char* old = std::getenv(variable)) old_ = old;
    setenv(variable, device.c_str(), 1);
  }
  ~PortSetting() {
    if (old_)
      setenv(variable_, old_->c_str(), 1);
    else
      unsetenv(variable_);
  }

 private:
  const char* variable_;
  std::optional<std::string> old_;
};

TEST(SerialDeviceNames, FirstTwoSerialPortsUnlessTheEnvironmentNamesOthers) {
  {
    PortSetting none1("VCWINLOG_PORT1", "");
    PortSetting none2("VCWINLOG_PORT2", "");
    EXPECT_EQ(gui::serialDeviceName(1), "/dev/ttyS0");
    EXPECT_EQ(gui::serialDeviceName(2), "/dev/ttyS1");
  }
  PortSetting usb("VCWINLOG_PORT2", "/dev/ttyUSB0");
  EXPECT_EQ(gui::serialDeviceName(2), "/dev/ttyUSB0");
}

TEST(SerialKeyLine, MissingDeviceDoesNotOpenAndTheLineDoesNothing) {
  TempFolder folder;
  PortSetting missing("VCWINLOG_PORT1", (folder.path() / "ttyNONE").string());
  gui::SerialKeyLine line;
  EXPECT_FALSE(line.open(1));
  EXPECT_FALSE(line.isOpen());
  line.keyDown(KeyLine::Clock::now());
  line.keyUp(KeyLine::Clock::now());
  EXPECT_FALSE(line.close()) << "closing with no port open fails";
}

TEST(SerialKeyLine, DeviceWithoutADtrLineIsClosedAgain) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  PortSetting terminal("VCWINLOG_PORT1", ptsname(master));

  gui::SerialKeyLine line;
  EXPECT_FALSE(line.open(1));
  EXPECT_FALSE(line.isOpen());
  EXPECT_FALSE(line.close());
  close(master);
}

// The lines as set, in order: "D1" DTR on, "R0" RTS off; a refused change ends in "!".
std::string setLines(const WatchedControlLines& lines) {
  std::string text;
  for (const WatchedControlLines::Change& change : lines.changes()) {
    if (!text.empty()) text += ' ';
    text += change.line == gui::ControlLines::Line::Dtr ? 'D' : 'R';
    text += change.on ? '1' : '0';
    if (!change.made) text += '!';
  }
  return text;
}

// The system raises DTR and RTS when a port opens; interfaces put PTT on RTS, so a transmitter
// would stay keyed as long as the port is open. Both go down at once and RTS is never raised;
// both go down again at close and when the program ends with the port open.
TEST(SerialKeyLine, OpeningLowersRtsWithDtrAndNothingRaisesRtsUntilTheEnd) {
  PseudoTerminal terminal;
  ASSERT_TRUE(terminal.made());
  PortSetting device("VCWINLOG_PORT1", terminal.name());
  WatchedControlLines lines;
  {
    gui::SerialKeyLine line(lines);
    ASSERT_TRUE(line.open(1));
    EXPECT_EQ(setLines(lines), "D0 R0");
    EXPECT_TRUE(line.keyDown(KeyLine::Clock::now()));
    EXPECT_TRUE(line.keyUp(KeyLine::Clock::now()));
    EXPECT_TRUE(line.close());
    EXPECT_EQ(setLines(lines), "D0 R0 D1 D0 D0 R0");

    lines.clear();
    ASSERT_TRUE(line.open(1));
    EXPECT_TRUE(line.keyDown(KeyLine::Clock::now()));
  }  // the program ends with the key down
  EXPECT_EQ(setLines(lines), "D0 R0 D1 D0 R0");
}

// A USB adapter pulled out mid-Morse: the next change fails and says so; opening the port again
// fails while the device is away and works once one is back under the port's name.
TEST(SerialKeyLine, DeviceThatGoesAwayFailsTheNextChangeAndReopeningTriesItAgain) {
  auto terminal = std::make_unique<PseudoTerminal>();
  ASSERT_TRUE(terminal->made());
  PortSetting device("VCWINLOG_PORT1", terminal->name());
  WatchedControlLines lines;
  gui::SerialKeyLine line(lines);
  ASSERT_TRUE(line.open(1));
  EXPECT_EQ(line.deviceName(), terminal->name());
  ASSERT_TRUE(line.keyDown(KeyLine::Clock::now()));

  terminal->closeOtherEnd();
  EXPECT_FALSE(line.keyUp(KeyLine::Clock::now()));
  EXPECT_EQ(setLines(lines), "D0 R0 D1 D0!");
  EXPECT_TRUE(line.isOpen()) << "the window closes it, or opens it again";

  EXPECT_FALSE(line.reopen());
  EXPECT_FALSE(line.isOpen());
  EXPECT_TRUE(line.keyDown(KeyLine::Clock::now())) << "no port open: nothing to refuse";

  terminal = std::make_unique<PseudoTerminal>();
  PortSetting pluggedIn("VCWINLOG_PORT1", terminal->name());
  lines.clear();
  EXPECT_TRUE(line.reopen());
  EXPECT_TRUE(line.isOpen());
  EXPECT_EQ(line.deviceName(), terminal->name());
  EXPECT_TRUE(line.keyDown(KeyLine::Clock::now()));
  EXPECT_EQ(setLines(lines), "D0 R0 D1");
}

TEST(SerialKeyLine, ReopenWithNoPortEverOpenedFails) {
  gui::SerialKeyLine line;
  EXPECT_FALSE(line.reopen());
  EXPECT_FALSE(line.isOpen());
}

}  // namespace
}  // namespace vc::test
