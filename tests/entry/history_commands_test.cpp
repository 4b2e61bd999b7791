/*
 * Sends the history commands to the entry form and checks both what lands in vchistory.txt and
 * vcqsolog.txt and what the operator is shown. A test calls start() to set up the files, types a
 * station so that its look-up runs, then sends a menu command. form().WritHist carries the outcome
 * of that look-up to the add command: it is 1 while adding is permitted and 0 once a station has
 * been added. The answer to the question about logging has to be set before the command is sent,
 * because the command asks while it runs.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "entry/callsign_fixture.h"

namespace vc::test {
namespace {

class HistoryCommandsTest : public CallsignFixture {
 protected:
  // An unknown station typed through to the name field: callsign, reports, chapter, name.
  // The default reports are kept; the cursor ends in the name field.
  void typeUnknownStation(const std::string& chapter, const std::string& name) {
    // The form turns this into upper case with \xD8 for the zero, so the tests expect K\xD8
    // followed by ABC.
    enterCallsign("k0abc");
    driver.tab();
    driver.tab();
    driver.type(chapter);
    driver.tab();
    driver.type(name);
  }
  std::string history() { return driver.folder.read("vchistory.txt"); }
};

TEST_F(HistoryCommandsTest, AddingIsRefusedForAKnownStationAndWithoutAChapter) {
  // The literal is split after \xD8 because A, B and C are hex digits too and would be read as
  // part of the escape.
  start(logLine("K\xD8" "ABC", "012", "SAM", "40"));
  enterCallsign("k0abc");
  driver.command("mnuHistFileAdd");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"Callsign is already in the Log or History File"});
  EXPECT_EQ(driver.op.shown[0].title, std::nullopt);
  EXPECT_EQ(history(), "");

  driver.command("mnuClear");
  driver.op.clear();
  enterCallsign("W9ZZZ");
  driver.command("mnuHistFileAdd");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"You must enter a Chapter Number"});
  EXPECT_EQ(driver.focusName(), "txtChapter");
  EXPECT_EQ(history(), "");
  // A refusal for want of a chapter does not use up the permission, so the operator can fill in
  // the chapter and choose the command again.
  EXPECT_EQ(form().WritHist, 1);
}

TEST_F(HistoryCommandsTest, AnAddedStationIsWrittenAndYesLogsTheContactAsInsertWould) {
  start();
  typeUnknownStation("012", "");
  driver.op.answer(true);
  driver.command("mnuHistFileAdd");

  EXPECT_EQ(history(), "\"K\xD8" "ABC\",\"012\",\"\"\r\n");
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_EQ(driver.op.shown[0].text, "Do you wish to log this contact?");
  EXPECT_TRUE(driver.op.shown[0].question);
  EXPECT_EQ(driver.op.shown[0].title, std::nullopt);
  EXPECT_EQ(driver.op.shown[0].icon, Icon::Question);
  EXPECT_EQ(form().WritHist, 0);
  // Eleven bytes are the opening quote, the callsign padded to eight, the closing quote and the
  // comma.
  EXPECT_EQ(driver.folder.read("vcqsolog.txt").substr(0, 11), "\"K\xD8" "ABC   \",");
  EXPECT_EQ(form().txtCallsign.text, "");

  // The permission is used up: the next station found nowhere has to earn it again.
  driver.op.clear();
  driver.command("mnuHistFileAdd");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"Callsign is already in the Log or History File"});
}

TEST_F(HistoryCommandsTest, NoClearsTheRowAndTheOverrideAddsEvenAKnownStation) {
  start();
  typeUnknownStation("012", "SAM");
  driver.op.answer(false);
  driver.command("mnuHistFileAdd");
  EXPECT_EQ(form().txtCallsign.text, "");
  EXPECT_EQ(form().txtChapter.text, "");
  // No stops the logging, not the add: the history line is already written, which the look-up
  // below relies on.
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"), "");

  // Now known, the station fills the row from the history file; the hidden override skips the
  // permission test, so it can go in twice.
  enterCallsign("k0abc");
  ASSERT_EQ(form().txtName.text, "SAM");
  driver.op.clear();
  driver.op.answer(false);
  ASSERT_FALSE(form().menu.at("mnuHistoryOverride").visible);
  driver.command("mnuHistoryOverride");
  EXPECT_EQ(history(), "\"K\xD8" "ABC\",\"012\",\"SAM\"\r\n\"K\xD8" "ABC\",\"012\",\"SAM\"\r\n");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"Do you wish to log this contact?"});
}

TEST_F(HistoryCommandsTest, AFailedAppendIsReportedAndThePermissionKept) {
  start();
  typeUnknownStation("012", "SAM");
  // A directory under the file's name makes the append fail. It comes after the typing, so the
  // look-up still reads a normal file, and the file has to go first or the directory could not be
  // created.
  std::filesystem::remove(driver.folder.path() / "vchistory.txt");
  std::filesystem::create_directory(driver.folder.path() / "vchistory.txt");
  driver.command("mnuHistFileAdd");
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_FALSE(driver.op.shown[0].question);
  EXPECT_NE(driver.op.shown[0].text.find("This error occurred adding the station to the History File\r\n"),
            std::string::npos);
  EXPECT_EQ(form().WritHist, 1);
  EXPECT_EQ(form().txtCallsign.text, "K\xD8" "ABC");
}

TEST_F(HistoryCommandsTest, TheLookUpIsSwitchedFromTheMenu) {
  start();
  driver.command("mnuHistoryFileOff");
  EXPECT_EQ(form().HistoryFile, "Off");
  driver.command("mnuHistoryFileOn");
  EXPECT_EQ(form().HistoryFile, "On");
  EXPECT_EQ(driver.op.texts(), (std::vector<std::string>{"Search of the History File is turned OFF",
                                                         "Search of the History File is turned ON"}));
  EXPECT_EQ(driver.op.shown[0].title, std::nullopt);
}

}  // namespace
}  // namespace vc::test
