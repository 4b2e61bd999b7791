// The files written for the organisers and other programs are named from the station's callsign
// and the contest year: the summary (To File), the Cabrillo log and the ADIF log, each in the data
// folder itself whatever characters the login holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "exports/export_fixture.h"
#include "records/file_name.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

struct NamingCase {
  const char* name;
  const char* callsign;
  const char* year;
  // The names the three commands write, in the order To File, Export Cabrillo, Export ADIF.
  std::vector<std::string> written;
};

class StationFileNames : public ::testing::TestWithParam<NamingCase> {};

// The names in the folder as the program spells them (Windows-1252).
std::set<std::string> entriesOf(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(nameOfPath(entry.path().filename()));
  return names;
}

TEST_P(StationFileNames, EachCommandWritesOneFileInTheDataFolderAndNamesIt) {
  const NamingCase& c = GetParam();
  FormDriver driver;
  driver.folder.write("LogOnFile.txt", std::string("\"") + c.callsign + "\",\"123\",\"\",\"\",\"59\",\"ALICE\",\"\",\"\",\"\",\"" +
                                           c.year + "\",5,\"\"\r\n");
  driver.folder.write("vcqsolog.txt", exportLogLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "20 ", "PHN",
                                                    "09/18/2021", "14:35 ", ""));
  driver.folder.addShippedChapterTable();
  driver.startNormally();
  const std::set<std::string> before = entriesOf(driver.folder.path());

  const std::vector<std::string> commands = {"mnuToFile", "mnuExportCabrillo", "mnuExportAdif"};
  for (std::size_t i = 0; i < commands.size(); ++i) {
    driver.op.clear();
    driver.command(commands[i]);
    ASSERT_EQ(driver.op.texts().size(), 1u) << commands[i];
    const std::string said = driver.op.texts()[0];
    EXPECT_NE(said.find(" File " + c.written[i]), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::exists(driver.folder.path() / pathOfName(c.written[i]))) << c.written[i];
  }
  // The name is cleaned, the summary's text is not.
  std::ifstream summary(driver.folder.path() / pathOfName(c.written[0]), std::ios::binary);
  const std::string summaryText{std::istreambuf_iterator<char>(summary), std::istreambuf_iterator<char>()};
  EXPECT_NE(summaryText.find(std::string("Call Sign ") + c.callsign), std::string::npos);

  // Nothing else appeared: no folder made of a slash, no work file, no summary left unnamed.
  std::set<std::string> added;
  for (const std::string& entry : entriesOf(driver.folder.path()))
    if (!before.contains(entry)) added.insert(entry);
  EXPECT_EQ(added, std::set<std::string>(c.written.begin(), c.written.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Logins, StationFileNames,
    ::testing::Values(
        NamingCase{"Plain", "VC2ABC", "2024", {"VC2ABC2024.txt", "VC2ABC2024.log", "VC2ABC2024.adi"}},
        // A slash would name a folder, a colon is refused on Windows: both become "_".
        NamingCase{"SlashAndColon", "VE3/VC2ABC", "20:24",
                   {"VE3_VC2ABC20_24.txt", "VE3_VC2ABC20_24.log", "VE3_VC2ABC20_24.adi"}},
        // The summary keeps the login's spelling; the exports name the station as their header
        // does, in ASCII with Ø as the digit zero.
        NamingCase{"LowerCase", "ve3Abc", "2024", {"ve3Abc2024.txt", "ve3Abc2024.log", "ve3Abc2024.adi"}},
        NamingCase{"SlashedZero", "VC\xD8" "ABC", "2024",
                   {"VC\xD8" "ABC2024.txt", "VC0ABC2024.log", "VC0ABC2024.adi"}}),
    [](const ::testing::TestParamInfo<NamingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vc::test
