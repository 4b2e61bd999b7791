// The band and mode boxes following the radio, driven as the operator and the radio would.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "radio/radio_fixture.h"

namespace vc::test {
namespace {

TEST_F(RadioFollowerTest, BandAndModeBoxesTakeTheRadiosBandAndMode) {
  struct Case {
    double frequencyHz;
    const char* mode;
    const char* band;
    const char* boxMode;
  };
  const Case cases[] = {
      {1'830'000, "LSB", "160", "PHN"}, {3'560'000, "CW", "80", "CW"},    {7'074'000, "PKTUSB", "40", "DIG"},
      {14'025'000, "CWR", "20", "CW"},  {21'080'000, "RTTY", "15", "DIG"}, {28'400'000, "USB", "10", "PHN"},
      {50'110'000, "AM", "6", "PHN"},   {145'500'000, "FM", "2", "PHN"},   {144'360'000, "PKTFM", "2", "DIG"},
      {7'040'000, "RTTYR", "40", "DIG"}, {3'580'000, "PKTLSB", "80", "DIG"},
  };
  for (const Case& c : cases) {
    report(tunedTo(c.frequencyHz, c.mode));
    EXPECT_EQ(form().cboBand.text(), c.band) << c.frequencyHz;
    EXPECT_EQ(form().cboMode.text(), c.boxMode) << c.mode;
    // The chapter set changes with the mode at once, as the mode commands change it.
    EXPECT_EQ(digitalSetShown(), std::string(c.boxMode) == "DIG") << c.mode;
  }
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(RadioFollowerTest, FrequencyOutsideTheBandsKeepsTheBandAndTheRadioLineSaysSo) {
  report(tunedTo(7'030'000, "CW"));
  for (double outside : {5'330'500.0, 10'116'000.0, 0.0}) {
    report(tunedTo(outside, ""));
    EXPECT_EQ(form().cboBand.text(), "40") << outside;
    EXPECT_EQ(form().cboMode.text(), "CW") << outside;
  }
  EXPECT_EQ(radioLine(), "Radio: 0.000 MHz \x97 outside the contest bands: band stays 40 \x97 mode by hand");
  report(tunedTo(10'116'000, "CW"));
  EXPECT_EQ(radioLine(), "Radio: 10.116 MHz CW \x97 outside the contest bands: band stays 40");

  // A band chosen by hand: the note names it.
  driver.command("mnuBandMode20");
  EXPECT_EQ(radioLine(), "Radio: 10.116 MHz CW \x97 outside the contest bands: band stays 20");
  driver.command("mnuBandMode40");
  report(tunedTo(7'031'000, "CW"));
  EXPECT_EQ(form().cboBand.text(), "40");
  EXPECT_EQ(radioLine(), "Radio: 7.031 MHz CW");
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(RadioFollowerTest, RadiosNextTuningWinsBandAndModeAlike) {
  struct Step {
    const char* byHand;  // the operator's command first
    double frequencyHz;
    const char* mode;
    const char* band;
    const char* boxMode;
  };
  const Step steps[] = {
      {"", 14'250'000, "USB", "20", "PHN"},
      // 40 by hand while the radio is on 20: tuned within 20 and to CW, the radio's band comes back too.
      {"mnuBandMode40", 14'250'000, "CW", "20", "CW"},
      // Tuned within the band, the mode unchanged: its band and mode, both.
      {"mnuPhoneMode", 14'031'500, "CW", "20", "CW"},
      {"mnuBandMode80", 14'031'500, "CWR", "20", "CW"},
      {"mnuBandMode40", 21'300'000, "USB", "15", "PHN"},
      {"mnuDigitalMode", 21'080'000, "PKTUSB", "15", "DIG"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.frequencyHz);
    if (*step.byHand) driver.command(step.byHand);
    report(tunedTo(step.frequencyHz, step.mode));
    EXPECT_EQ(form().cboBand.text(), step.band);
    EXPECT_EQ(form().cboMode.text(), step.boxMode);
    EXPECT_EQ(digitalSetShown(), std::string(step.boxMode) == "DIG");
  }

  // The mode box chosen by hand: the radio's next tuning wins all the same.
  driver.choose(form().cboMode, "CW");
  driver.click(form().txtCallsign);
  report(tunedTo(21'300'000, "USB"));
  EXPECT_EQ(form().cboMode.text(), "PHN");

  // The same tuning told again is no change: a choice by hand stands until the radio moves.
  driver.command("mnuBandMode40");
  report(tunedTo(21'300'000, "USB"));
  EXPECT_EQ(form().cboBand.text(), "40");
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(RadioFollowerTest, ContactAfterTheRadioChangedBandIsLoggedOnTheNewBand) {
  report(tunedTo(7'012'000, "CW"));
  logContact("W1AW", "012");
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"),
            "\"W1AW    \",\"599 \",\"599 \",\"012\",\"BOB    \",\"40 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"\r\n");
}

TEST_F(RadioFollowerTest, ReportArrivingWhileAMessageBoxIsOpenWaitsUntilItCloses) {
  std::string bandWhileOpen, lineWhileOpen;
  driver.op.whileShown = [&] {
    report(tunedTo(3'520'000, "CW"));
    report(unreachable("Connection refused"));
    bandWhileOpen = form().cboBand.text();
    lineWhileOpen = radioLine();
  };
  driver.insert();  // an empty row: refused with a message box

  EXPECT_EQ(bandWhileOpen, "20");
  EXPECT_EQ(lineWhileOpen, "Radio: connecting to Hamlib NET rigctl, localhost:4532");
  EXPECT_EQ(form().cboBand.text(), "80");
  EXPECT_EQ(form().cboMode.text(), "CW");
  // The lost radio shows in its line; the one box is the operator's own.
  ASSERT_EQ(driver.op.texts(), std::vector<std::string>{"You Must complete all Input to Log a Contact"});
  EXPECT_EQ(radioLine(),
            "Radio: not answering (Hamlib NET rigctl, localhost:4532: Connection refused) \x97 band and mode by hand");
}

TEST_F(RadioFollowerTest, RadioLineTellsTheRadiosStateAndNeverABox) {
  report(tunedTo(14'025'000, "CW"));
  EXPECT_EQ(radioLine(), "Radio: 14.025 MHz CW");
  EXPECT_TRUE(form().lblRadio.visible);
  report(unreachable("IO error"));
  EXPECT_EQ(radioLine(),
            "Radio: not answering (Hamlib NET rigctl, localhost:4532: IO error) \x97 band and mode by hand");
  // The boxes are the operator's while the radio is silent.
  driver.command("mnuBandMode40");
  EXPECT_EQ(form().cboBand.text(), "40");

  // Back again: its band and mode are taken even where they equal those before the loss.
  report(tunedTo(14'025'000, "CW"));
  EXPECT_EQ(form().cboBand.text(), "20");
  EXPECT_EQ(radioLine(), "Radio: 14.025 MHz CW");
  report(morseProblem("this radio can't stop its CW: Esc stops nothing"));
  EXPECT_EQ(radioLine(), "Radio: 14.025 MHz CW \x97 this radio can't stop its CW: Esc stops nothing");
  EXPECT_TRUE(driver.op.shown.empty());

  // A model Hamlib lacks, on no port, is named by its number.
  chooser.answer = RadioSettings{999999, "", 0, false};
  driver.command("mnuRadio");
  EXPECT_EQ(radioLine(), "Radio: connecting to model 999999");
  report(unreachable("Hamlib has no radio model 999999"));
  EXPECT_EQ(radioLine(),
            "Radio: not answering (model 999999: Hamlib has no radio model 999999) \x97 band and mode by hand");

  // Off: no line at all.
  chooser.answer = RadioSettings{999999, "", 0, true};
  driver.command("mnuRadio");
  EXPECT_FALSE(form().lblRadio.visible);
}

TEST_F(RadioFollowerTest, ReloadedMainWindowTakesTheRadiosBandAndModeAgain) {
  report(tunedTo(7'074'000, "PKTUSB"));
  driver.session().reloadMainWindow();
  driver.command("mnupromptOFF");
  EXPECT_EQ(driver.session().generation(), 1);
  EXPECT_EQ(form().cboBand.text(), "40");
  EXPECT_EQ(form().cboMode.text(), "DIG");
  EXPECT_TRUE(digitalSetShown());
}

TEST_F(RadioFollowerTest, RadioWindowChoiceIsKeptAndUsedAtOnce) {
  const RadioSettings forThisRun{kNetworkModel, "localhost:4532", 0, false};
  ASSERT_EQ(radio.used.size(), 1u);  // attached after start-up: the one given for this run
  EXPECT_EQ(radio.used[0], forThisRun);

  const RadioSettings chosen{kNetworkModel, "localhost:4533", 0, false, true};
  chooser.answer = chosen;
  driver.command("mnuRadio");
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0], forThisRun);
  EXPECT_EQ(radio.used.back(), chosen);
  EXPECT_EQ(driver.folder.read("radio.ini"), "model=2\r\nport=localhost:4533\r\nspeed=0\r\noff=no\r\ncw=yes\r\n");

  chooser.answer.reset();  // cancelled: nothing changes
  driver.command("mnuRadio");
  EXPECT_EQ(chooser.shown.back(), chosen);
  EXPECT_EQ(radio.used.size(), 2u);
  EXPECT_EQ(driver.folder.read("radio.ini"), "model=2\r\nport=localhost:4533\r\nspeed=0\r\noff=no\r\ncw=yes\r\n");
}

TEST(RadioStartTest, StartUpUsesTheKeptChoiceOrTheOneGivenForThisRun) {
  const RadioSettings kept{1, "", 0, false}, forThisRun{2, "localhost:4999", 0, false};
  for (bool given : {false, true}) {
    FormDriver driver;
    driver.folder.write("radio.ini", "model=1\r\nport=\r\nspeed=0\r\noff=no\r\n");
    driver.prepareNormalStart();
    RecordingRadio radio;
    ScriptedRadioChooser chooser;
    driver.start();
    driver.session().attachRadio(radio, chooser, given ? std::optional(forThisRun) : std::nullopt);
    ASSERT_EQ(radio.used.size(), 1u);
    EXPECT_EQ(radio.used[0], given ? forThisRun : kept);
    // The choice for one run is shown in the radio window but never written.
    driver.command("mnuRadio");
    EXPECT_EQ(chooser.shown.back(), given ? forThisRun : kept);
    EXPECT_EQ(driver.folder.read("radio.ini"), "model=1\r\nport=\r\nspeed=0\r\noff=no\r\n");
  }
}

TEST(RadioStartTest, SettingsThatAreNoFileAreNamedOnceAndNoRadioIsFollowed) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows has no named pipes or /dev/zero to plant in a data file's place";
#else
  for (bool pipe : {true, false}) {
    FormDriver driver;
    const std::filesystem::path settings = driver.folder.path() / "radio.ini";
    if (pipe) ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0);
    else std::filesystem::create_symlink("/dev/zero", settings);
    driver.prepareNormalStart();
    RecordingRadio radio;
    ScriptedRadioChooser chooser;
    driver.start();
    driver.session().attachRadio(radio, chooser, std::nullopt);

    EXPECT_EQ(radio.used, std::vector<RadioSettings>{RadioSettings{}});
    EXPECT_EQ(driver.op.texts(),
              std::vector<std::string>{"An unexpected error as occurred: \r\nError number: 75\r\nDescription: "
                                       "Path/File access error on radio.ini (not a regular file)\r\nThis error "
                                       "occurred reading the radio settings; no radio is followed\r\n"});
    // The operator's next choice takes the file's place.
    chooser.answer = RadioSettings{1, "", 0, false};
    driver.command("mnuRadio");
    EXPECT_EQ(driver.folder.read("radio.ini"), "model=1\r\nport=\r\nspeed=0\r\noff=no\r\n");
  }
#endif
}

}  // namespace
}  // namespace vc::test
