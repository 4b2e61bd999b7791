/*
 * Checks how radio settings are written to and read from radio.ini in a temporary data folder. The
 * exact bytes are compared as well as the values read back, so the line order and the CRLF endings
 * are part of the format.
 */
#include <gtest/gtest.h>

#include "radio/radio_settings_file.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

TEST(RadioSettingsFileTest, NoFileMeansNoRadio) {
  TempFolder folder;
  const Result<RadioSettings> read = readRadioSettings(DataFolder(folder.path()));
  // A missing file is a successful read that yields the defaults, not an error.
  EXPECT_TRUE(read.ok());
  const RadioSettings& settings = read.value;
  EXPECT_EQ(settings, RadioSettings{});
  EXPECT_FALSE(settings.inUse());
}

TEST(RadioSettingsFileTest, WrittenSettingsReadBackAndTheFileIsPlainLines) {
  TempFolder folder;
  const DataFolder data(folder.path());
  const RadioSettings settings{2, "localhost:4532", 19200, false};
  // The write returns something that tests true on failure, hence ASSERT_FALSE.
  ASSERT_FALSE(writeRadioSettings(data, settings));
  EXPECT_EQ(folder.read("radio.ini"), "model=2\r\nport=localhost:4532\r\nspeed=19200\r\noff=no\r\n");
  EXPECT_EQ(readRadioSettings(data).value, settings);

  const RadioSettings off{1035, "/dev/ttyUSB0", 0, true};
  ASSERT_FALSE(writeRadioSettings(data, off));
  EXPECT_EQ(readRadioSettings(data).value, off);

  // CW through the radio adds a line of its own; without it the file is as it always was.
  const RadioSettings cw{3073, "/dev/ttyUSB1", 19200, false, true};
  ASSERT_FALSE(writeRadioSettings(data, cw));
  EXPECT_EQ(folder.read("radio.ini"), "model=3073\r\nport=/dev/ttyUSB1\r\nspeed=19200\r\noff=no\r\ncw=yes\r\n");
  EXPECT_EQ(readRadioSettings(data).value, cw);
  folder.write("radio.ini", "model=3073\r\ncw=no\r\noff=no\r\n");
  EXPECT_FALSE(readRadioSettings(data).value.cw);
}

TEST(RadioSettingsFileTest, LinesItCannotReadKeepTheirDefaults) {
  TempFolder folder;
  // The file is found despite its different letter case, and bare LF endings are accepted. A bad
  // value costs only its own line: the port after "model=twelve" is still read.
  folder.write("Radio.INI", "model=twelve\nport=/dev/ttyS0\nspeed=-5\ncolour=red\nnonsense\noff=no\n");
  const RadioSettings settings = readRadioSettings(DataFolder(folder.path())).value;
  EXPECT_EQ(settings, (RadioSettings{0, "/dev/ttyS0", 0, false}));
  // The port is set and off is false, but with the model left at 0 no radio is in use.
  EXPECT_FALSE(settings.inUse());
}

}  // namespace
}  // namespace vc::test
