// The radio given on the command line for one run.

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QStringList>

#include "desktop/radio_options.h"

namespace vc::test {
namespace {

// The settings and the error are checked separately, because no settings can mean two things: no
// radio options were given, which is fine, or the options given were wrong, which must leave an
// error text.
TEST(RadioOptionsTest, CommandLineGivesTheRadioForThisRunOrSaysWhatIsWrong) {
  struct Case {
    QStringList arguments;
    std::optional<RadioSettings> settings;
    bool error;
  };
  // A model is enough by itself, leaving the port empty and the speed 0. A port, a speed or
  // --radio-cw without a model is an error, and so is a model of 0 or one that isn't a number.
  const Case cases[] = {
      {{}, std::nullopt, false},
      {{"--radio-model", "2", "--radio-port", "localhost:4532"}, RadioSettings{2, "localhost:4532", 0, false}, false},
      {{"--radio-model", "1035", "--radio-port", "/dev/ttyUSB0", "--radio-speed", "38400"},
       RadioSettings{1035, "/dev/ttyUSB0", 38400, false}, false},
      {{"--radio-model", "1"}, RadioSettings{1, "", 0, false}, false},
      {{"--radio-port", "/dev/ttyUSB0"}, std::nullopt, true},
      {{"--radio-speed", "9600"}, std::nullopt, true},
      {{"--radio-model", "FT-991"}, std::nullopt, true},
      {{"--radio-model", "0"}, std::nullopt, true},
      {{"--radio-model", "2", "--radio-speed", "fast"}, std::nullopt, true},
      {{"--radio-model", "2", "--radio-port", "localhost:4532", "--radio-cw"},
       RadioSettings{2, "localhost:4532", 0, false, true}, false},
      {{"--radio-cw"}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    QCommandLineParser parser;
    desktop::addRadioOptions(parser);
    // Parsing succeeds even for "FT-991" or "fast", since the parser knows only the option names;
    // the values are judged in radioSettingsFrom.
    ASSERT_TRUE(parser.parse(QStringList{"vcwinlog"} + c.arguments));
    QString error;
    EXPECT_EQ(desktop::radioSettingsFrom(parser, error), c.settings) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(!error.isEmpty(), c.error) << c.arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace vc::test
