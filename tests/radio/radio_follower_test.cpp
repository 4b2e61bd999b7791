// The band and mode boxes following the radio, driven as the operator and the radio would.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "entry/entry_fixture.h"
#include "support/recording_radio.h"

namespace vc::test {
namespace {

class RadioFollowerTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    driver.session().attachRadio(radio, chooser, std::nullopt);
  }

  void report(const RadioReport& r) { driver.session().radioReport(r); }
  bool digitalSetShown() { return form().lstDigChapsWrk.visible && !form().lstCWChapswrked.visible; }

  RecordingRadio radio;
  ScriptedRadioChooser chooser;
};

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

TEST_F(RadioFollowerTest, FrequencyOrModeWithoutAnEntryLeavesTheBoxAsItIs) {
  report(tunedTo(7'030'000, "CW"));
  report(tunedTo(10'116'000, "WFM"));
  EXPECT_EQ(form().cboBand.text(), "40");
  EXPECT_EQ(form().cboMode.text(), "CW");

  // Back on a band after a frequency outside them is a change of band.
  driver.command("mnuBandMode20");
  report(tunedTo(7'031'000, "CW"));
  EXPECT_EQ(form().cboBand.text(), "40");
}

TEST_F(RadioFollowerTest, OperatorsChoiceStandsUntilTheRadioChangesBandOrMode) {
  report(tunedTo(14'025'000, "CW"));
  driver.command("mnuBandMode40");
  driver.command("mnuPhoneMode");

  // Tuning within the band, or to a mode of the same kind, is no change of band or mode.
  report(tunedTo(14'031'500, "CWR"));
  EXPECT_EQ(form().cboBand.text(), "40");
  EXPECT_EQ(form().cboMode.text(), "PHN");

  report(tunedTo(21'031'500, "CWR"));
  EXPECT_EQ(form().cboBand.text(), "15");
  EXPECT_EQ(form().cboMode.text(), "PHN");

  report(tunedTo(21'080'000, "PKTUSB"));
  EXPECT_EQ(form().cboMode.text(), "DIG");
  EXPECT_TRUE(digitalSetShown());

  // The mode box chosen by hand: the radio's next change of mode wins all the same.
  driver.choose(form().cboMode, "CW");
  driver.click(form().txtCallsign);
  report(tunedTo(21'300'000, "USB"));
  EXPECT_EQ(form().cboMode.text(), "PHN");
}

TEST_F(RadioFollowerTest, ContactAfterTheRadioChangedBandIsLoggedOnTheNewBand) {
  report(tunedTo(7'012'000, "CW"));
  logContact("W1AW", "012");
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"),
            "\"W1AW    \",\"599 \",\"599 \",\"012\",\"BOB    \",\"40 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"\r\n");
}

TEST_F(RadioFollowerTest, ReportArrivingWhileAMessageBoxIsOpenWaitsUntilItCloses) {
  int boxesOpen = 0, mostOpen = 0;
  std::string bandWhileOpen;
  driver.op.whileShown = [&] {
    ++boxesOpen;
    mostOpen = std::max(mostOpen, boxesOpen);
    if (driver.op.shown.size() == 1) {
      report(tunedTo(3'520'000, "CW"));
      report(unreachable("Connection refused"));
      bandWhileOpen = form().cboBand.text();
    }
    --boxesOpen;
  };
  driver.insert();  // an empty row: refused with a message box

  EXPECT_EQ(bandWhileOpen, "20");
  EXPECT_EQ(form().cboBand.text(), "80");
  EXPECT_EQ(form().cboMode.text(), "CW");
  ASSERT_EQ(driver.op.shown.size(), 2u);
  EXPECT_EQ(driver.op.shown[0].text, "You Must complete all Input to Log a Contact");
  EXPECT_EQ(driver.op.shown[1].text,
            "The radio can't be reached: Connection refused\r\n"
            "The band and mode boxes follow it again as soon as it answers.");
  EXPECT_EQ(mostOpen, 1);  // the radio's box opened after the first had closed
}

TEST_F(RadioFollowerTest, LostRadioIsReportedOnceUntilItAnswersAgain) {
  report(unreachable("IO error"));
  report(unreachable("IO error"));
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_EQ(driver.op.shown[0].title, "Radio");
  EXPECT_EQ(driver.op.shown[0].icon, Icon::Exclamation);

  // Back again: its band and mode are taken even where they equal those before the loss.
  report(tunedTo(14'025'000, "CW"));
  driver.command("mnuBandMode40");
  report(unreachable("IO error"));
  EXPECT_EQ(driver.op.shown.size(), 2u);
  report(tunedTo(14'025'000, "CW"));
  EXPECT_EQ(form().cboBand.text(), "20");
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
  ASSERT_EQ(radio.used.size(), 1u);  // attached after start-up: the kept choice, none yet
  EXPECT_FALSE(radio.used[0].inUse());

  chooser.answer = RadioSettings{2, "localhost:4532", 0, false};
  driver.command("mnuRadio");
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0], RadioSettings{});
  EXPECT_EQ(radio.used.back(), *chooser.answer);
  EXPECT_EQ(driver.folder.read("radio.ini"), "model=2\r\nport=localhost:4532\r\nspeed=0\r\noff=no\r\n");

  chooser.answer.reset();  // cancelled: nothing changes
  driver.command("mnuRadio");
  EXPECT_EQ(chooser.shown.back(), (RadioSettings{2, "localhost:4532", 0, false}));
  EXPECT_EQ(radio.used.size(), 2u);
  EXPECT_EQ(driver.folder.read("radio.ini"), "model=2\r\nport=localhost:4532\r\nspeed=0\r\noff=no\r\n");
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
}

}  // namespace
}  // namespace vc::test
