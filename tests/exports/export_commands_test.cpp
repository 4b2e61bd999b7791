// File > Export Cabrillo and File > Export ADIF as the operator meets them: the files in the
// data folder under the station's name, the message, and the failures that leave no file.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "exports/export_fixture.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

// Runs the export commands through the form and checks the operator's messages and the files left
// in the data folder. The fixture writes the login record, the log of twelve contacts and the
// bonus file before it starts the program, then clears the messages. Tests change those files,
// give a command by its menu name and read back the messages and the exports, whose names join the
// record's callsign and year. A failure must show exactly one message, so earlier ones are cleared
// before a command that is expected to fail. Comparing the folder's names before and after shows
// whether a command left anything behind.
const std::string kLogin =
    "\"VC2ABC\",\"123\",\"12 Elm Street\",\"ON\",\"59\",\"ALICE\",\"Kestrelfield Chapter\",\"Maplegate\",\"K1A 0B1\","
    "\"2024\",5,\"alice@example.org\"\r\n";

// Lists subfolders as well as files. A set compares equal whatever order the folder is read in, so
// two listings can be compared directly.
std::set<std::string> filesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The number at the end of the line that starts with `prefix` once leading spaces are skipped.
std::string lastWordOfLine(const std::string& text, const std::string& prefix) {
  // The prefix is searched for anywhere in the text, and its first occurrence counts.
  const std::size_t at = text.find(prefix);
  if (at == std::string::npos) return "<none>";
  const std::size_t end = text.find("\r\n", at);
  // Searching backwards from the line's end finds its last space, so "CLAIMED-SCORE: 0" gives "0".
  // The line end is left out of the result.
  const std::size_t space = text.rfind(' ', end);
  return text.substr(space + 1, end - space - 1);
}

class ExportCommandsTest : public ::testing::Test {
 protected:
  // The files must be in place before the program starts. The messages are cleared last, so that
  // anything shown while starting isn't counted among those of the command under test.
  void SetUp() override {
    driver.folder.write("LogOnFile.txt", kLogin);
    driver.folder.write("vcqsolog.txt", smallExportLog());
    driver.folder.write("BonusCall.txt", "\"VE3AAA\"\r\n");
    driver.startNormally();
    driver.op.clear();
  }

  // The failure's message: the common error message, ending with the command's own line.
  void expectFailureNamed(const std::string& named, const std::string& ownLine) {
    // Checked first because the text below is read by index. A failure here leaves this helper but
    // not the test that called it.
    ASSERT_EQ(driver.op.texts().size(), 1u);
    const std::string text = driver.op.texts()[0];
    EXPECT_TRUE(text.starts_with("An unexpected error as occurred: ")) << text;
    EXPECT_NE(text.find(named), std::string::npos) << text;
    EXPECT_NE(text.find(ownLine), std::string::npos) << text;
  }

  // Google Test makes a new fixture object for each test, so messages and form state don't carry
  // over from one test to the next.
  FormDriver driver;
};

TEST_F(ExportCommandsTest, CabrilloClaimsTheSummarysFinalScore) {
  // The recount comes first, then the summary that is read below as VC2ABC2024.txt. Both run
  // before the export, and their messages are cleared so that just the export's is compared.
  driver.command("mnuRecount");
  driver.command("mnuToFile");
  driver.op.clear();
  driver.command("mnuExportCabrillo");

  const std::string cabrillo = driver.folder.read("VC2ABC2024.log");
  EXPECT_EQ(driver.op.texts(),
            std::vector<std::string>{"The Cabrillo log has been written to File VC2ABC2024.log with 12 contacts."});
  const std::string finalScore = lastWordOfLine(driver.folder.read("VC2ABC2024.txt"), "equals Final Score:");
  // A score of zero on both sides would match even if nothing had been counted, so the log must
  // give a real one.
  EXPECT_NE(finalScore, "0");
  EXPECT_EQ(lastWordOfLine(cabrillo, "CLAIMED-SCORE:"), finalScore);
  // Apart from the score, the file is the one the log gives.
  std::string withScore = cabrillo;
  withScore.replace(withScore.find("CLAIMED-SCORE: ") + 15, finalScore.size(), "1234");
  // Everything before the score is compared as one text, which fixes the order of the lines. With
  // no category settings in the folder these are the defaults, and the log's phone and CW contacts
  // make the mode MIXED.
  EXPECT_EQ(withScore.substr(0, withScore.find("\r\nCLAIMED")),
            std::string("START-OF-LOG: 3.0\r\nCONTEST: VC-QSO-PARTY\r\nCALLSIGN: VC2ABC\r\nLOCATION: ON\r\n"
                        "CATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-ASSISTED: NON-ASSISTED\r\nCATEGORY-BAND: ALL\r\n"
                        "CATEGORY-MODE: MIXED\r\nCATEGORY-POWER: LOW\r\nCATEGORY-TRANSMITTER: ONE"));
  EXPECT_NE(cabrillo.find("QSO:  1800 PH 2021-09-18 1435 VC2ABC         59 123 ALICE      K1ABC          59 012 SAM\r\n"),
            std::string::npos);
}

TEST_F(ExportCommandsTest, AdifIsWrittenWithTheTimeOfTheExport) {
  driver.command("mnuExportAdif");

  EXPECT_EQ(driver.op.texts(),
            std::vector<std::string>{"The ADIF log has been written to File VC2ABC2024.adi with 12 contacts."});
  const std::string adif = driver.folder.read("VC2ABC2024.adi");
  std::smatch stamp;
  // The time comes from the clock, so just its form can be matched: eight digits, a space and six
  // digits, 15 characters in all. As the width is fixed, comparing two stamps as text also
  // compares them in time.
  ASSERT_TRUE(std::regex_search(adif, stamp, std::regex("<CREATED_TIMESTAMP:15>(\\d{8} \\d{6}) ")));
  EXPECT_GE(stamp[1].str(), "20240101 000000");
  EXPECT_NE(adif.find("<CALL:5>W0XYZ <QSO_DATE:8>20210918 <TIME_ON:4>1440 <BAND:3>80m <MODE:2>CW "),
            std::string::npos);
  EXPECT_EQ(filesIn(driver.folder.path()).count("VC2ABC2024.log"), 0u);
}

// The log is replaced after the program has started, and the message counts 1 contact instead of
// 12, so the export must take the log as it is when the command runs.
TEST_F(ExportCommandsTest, OneContactIsCountedInTheSingular) {
  driver.folder.write("vcqsolog.txt", exportLogLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "20 ", "PHN",
                                                    "09/18/2021", "14:35 ", ""));
  driver.command("mnuExportCabrillo");
  EXPECT_EQ(driver.op.texts(),
            std::vector<std::string>{"The Cabrillo log has been written to File VC2ABC2024.log with 1 contact."});
}

TEST_F(ExportCommandsTest, AnExportReplacesTheFileWhateverTheCaseOfItsName) {
  driver.folder.write("vc2abc2024.ADI", "an older export");
  driver.command("mnuExportAdif");

  EXPECT_TRUE(driver.folder.read("vc2abc2024.ADI").starts_with("ADIF export of the log of VC2ABC\r\n"));
  // The names are taken from the folder's listing, which gives their real spelling. Asking whether
  // the file exists would succeed for either spelling where the file system ignores case.
  EXPECT_EQ(filesIn(driver.folder.path()).count("VC2ABC2024.adi"), 0u);
  EXPECT_EQ(driver.op.texts().back(), "The ADIF log has been written to File vc2abc2024.ADI with 12 contacts.");
}

// The file name gets the same ASCII form of the callsign as the text, with Ø as 0. The literal is
// split after the byte D8 because the letters A, B and C that follow are hexadecimal digits and
// would be read as part of the escape.
TEST_F(ExportCommandsTest, TheFilesAreNamedFromTheCallsignTheyExport) {
  // Ø is byte 216 in the login record: not a character a file name may hold as it stands.
  driver.folder.write("LogOnFile.txt",
                      "\"VC\xD8" "ABC\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"2024\",5,\"\"\r\n");
  driver.command("mnuExportCabrillo");
  driver.command("mnuExportAdif");
  EXPECT_EQ(driver.op.texts(),
            (std::vector<std::string>{"The Cabrillo log has been written to File VC0ABC2024.log with 12 contacts.",
                                      "The ADIF log has been written to File VC0ABC2024.adi with 12 contacts."}));
  EXPECT_TRUE(driver.folder.read("VC0ABC2024.log").starts_with("START-OF-LOG: 3.0\r\nCONTEST: VC-QSO-PARTY\r\n"
                                                               "CALLSIGN: VC0ABC\r\n"));
  EXPECT_NE(driver.folder.read("VC0ABC2024.adi").find("<STATION_CALLSIGN:6>VC0ABC "), std::string::npos);
  // The cast matters where char is signed: a byte above 127 would be negative there and pass the
  // comparison.
  for (const std::string& name : filesIn(driver.folder.path()))
    for (char c : name) EXPECT_LT(static_cast<unsigned char>(c), 128) << name;
}

// The settings file is found although its name is in other capitals than the message uses. It is
// changed between two exports of one run, and the second answers to the new text, so each export
// must read it afresh.
TEST_F(ExportCommandsTest, TheCategoryLinesComeFromTheirSettingsFile) {
  driver.folder.write("Cabrillo.INI", "power=HIGH\r\nband=20m\r\n");
  driver.command("mnuExportCabrillo");
  const std::string cabrillo = driver.folder.read("VC2ABC2024.log");
  EXPECT_NE(cabrillo.find("\r\nCATEGORY-BAND: 20M\r\n"), std::string::npos) << cabrillo;
  EXPECT_NE(cabrillo.find("\r\nCATEGORY-POWER: HIGH\r\n"), std::string::npos);
  EXPECT_NE(cabrillo.find("\r\nCATEGORY-TRANSMITTER: ONE\r\n"), std::string::npos);

  // A value no robot takes: nothing is written, and the message names the line.
  driver.folder.write("Cabrillo.INI", "power=HIGH\r\nband=21m\r\n");
  driver.op.clear();
  driver.command("mnuExportCabrillo");
  expectFailureNamed("Line 2 of cabrillo.ini, \"band=21m\", holds none of the values ALL,",
                     "This error occurred exporting the Cabrillo log");
  // The refused export leaves the file of the earlier, good one as it was, byte for byte.
  EXPECT_EQ(driver.folder.read("VC2ABC2024.log"), cabrillo);
}

TEST_F(ExportCommandsTest, ALongLineInTheSettingsFileIsRefusedInAMessageOfSensibleLength) {
  struct Case {
    const char* what;
    std::string text;
    std::string named;
  };
  // At 5000 bytes the value is well within the 64 KB limit, so it reaches the parser and is
  // refused there. The other case holds 1,048,576 bytes, which is over the limit. The quoted part
  // stops at 60 bytes: the 5 of "band=" and 55 of the value, followed by three dots.
  const std::string longValue(5000, 'X');
  const Case cases[] = {
      // Read as the other settings files are: a file past their size is refused unread.
      {"a line of a megabyte", "band=" + std::string(1 << 20, 'X') + "\r\n",
       "Path/File access error on cabrillo.ini (larger than the 64 KB such a file may hold)"},
      // A line within the size is quoted in part.
      {"a line of five thousand bytes", "band=" + longValue + "\r\n",
       "Line 1 of cabrillo.ini, \"band=" + longValue.substr(0, 55) + "...\", holds none of the values ALL,"},
  };
  for (const Case& c : cases) {
    driver.folder.write("cabrillo.ini", c.text);
    driver.op.clear();
    driver.command("mnuExportCabrillo");
    expectFailureNamed(c.named, "This error occurred exporting the Cabrillo log");
    EXPECT_LT(driver.op.texts()[0].size(), 600u) << c.what;
    EXPECT_FALSE(driver.folder.exists("VC2ABC2024.log")) << c.what;
  }
}

// The record may be absent, empty or hold a callsign of spaces alone. The last two get the same
// message, since a blank callsign counts as none.
TEST_F(ExportCommandsTest, WithoutALoginRecordNothingIsWritten) {
  const struct {
    std::string loginFile, named;
  } cases[] = {
      {"<missing>", "LogOnFile.txt"},
      {"", "holds no station callsign"},
      {"\"  \",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"2024\",5,\"\"\r\n", "holds no station callsign"},
  };
  for (const auto& c : cases) {
    // Takes away the record left by the fixture or the case before. After the first case there is
    // nothing to remove, which std::filesystem::remove reports by returning false and not by an
    // error.
    std::filesystem::remove(driver.folder.path() / "LogOnFile.txt");
    if (c.loginFile != "<missing>") driver.folder.write("LogOnFile.txt", c.loginFile);
    const std::set<std::string> before = filesIn(driver.folder.path());
    for (const char* command : {"mnuExportCabrillo", "mnuExportAdif"}) {
      driver.op.clear();
      driver.command(command);
      expectFailureNamed(c.named, "This error occurred exporting the");
    }
    EXPECT_EQ(filesIn(driver.folder.path()), before);
  }
}

TEST_F(ExportCommandsTest, AnUnreadableLogLineLeavesTheEarlierExportAlone) {
  driver.command("mnuExportCabrillo");
  driver.command("mnuExportAdif");
  const std::string cabrillo = driver.folder.read("VC2ABC2024.log"), adif = driver.folder.read("VC2ABC2024.adi");
  driver.folder.write("vcqsolog.txt", smallExportLog() + "\"K1ABC   \",\"59\r\n" + smallExportLog());
  const std::set<std::string> before = filesIn(driver.folder.path());

  // Nothing is passed over: the export stops at the line and says that nothing was written.
  const std::string named =
      "Description: Line 13 of vcqsolog.txt is not a contact of ten values in double quotes; nothing was exported\r\n";
  driver.op.clear();
  driver.command("mnuExportCabrillo");
  expectFailureNamed(named, "This error occurred exporting the Cabrillo log");
  driver.op.clear();
  driver.command("mnuExportAdif");
  expectFailureNamed(named, "This error occurred exporting the ADIF log");
  EXPECT_EQ(driver.op.texts()[0].find("passed over"), std::string::npos);

  EXPECT_EQ(driver.folder.read("VC2ABC2024.log"), cabrillo);
  EXPECT_EQ(driver.folder.read("VC2ABC2024.adi"), adif);
  EXPECT_EQ(filesIn(driver.folder.path()), before);
}

TEST_F(ExportCommandsTest, AFailedWriteIsReportedAndLeavesNoWorkFile) {
  // A folder standing where the file goes: the file can't be put in its place.
  std::filesystem::create_directory(driver.folder.path() / "VC2ABC2024.log");
  // The listing already holds the folder that stands in the way, so the comparison at the end
  // shows both that this folder is still there and that no work file stays beside it.
  const std::set<std::string> before = filesIn(driver.folder.path());

  driver.command("mnuExportCabrillo");

  expectFailureNamed("VC2ABC2024.log", "This error occurred exporting the Cabrillo log");
  EXPECT_EQ(filesIn(driver.folder.path()), before);
}

}  // namespace
}  // namespace vc::test
