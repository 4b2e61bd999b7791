// The serial key line on devices that can't key a transmitter. Tests never open a real serial
// port (on these machines /dev/ttyS0 is the system console): a missing device and a
// pseudo-terminal, which opens but has no DTR line, prove the error paths.

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "gui/serial_device_names.h"
#include "gui/serial_key_line.h"
#include "support/temp_folder.h"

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

}  // namespace
}  // namespace vc::test
