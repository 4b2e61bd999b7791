// What a crash or a planted file leaves in the folder, met by the start: a pipe, a device or a
// huge file in a data file's place is named once and the program starts without it; work files
// of the program's own files are gone afterwards.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "records/bounded_read.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

enum class Plant { Pipe, LinkToDevZero, Huge };

void plant(const TempFolder& folder, const std::string& name, Plant what, std::size_t limit) {
  const std::filesystem::path path = folder.path() / name;
  std::filesystem::remove(path);
  switch (what) {
    case Plant::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    case Plant::LinkToDevZero: std::filesystem::create_symlink("/dev/zero", path); break;
    case Plant::Huge:
      // Past the limit without the disk space: a hole the size of the limit, then a byte.
      { std::ofstream(path) << ""; }
      std::filesystem::resize_file(path, limit + 1);
      break;
  }
}

std::size_t mentioning(const std::vector<std::string>& texts, const std::string& name) {
  return static_cast<std::size_t>(
      std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(name) != std::string::npos; }));
}

TEST(PlantedDataFile, IsNamedOnceAndTheProgramStartsWithoutIt) {
  const struct {
    const char* name;
    std::size_t limit;
  } files[] = {{"LogOnFile.txt", size_limit::settingsFile}, {"CWbuffRecord.txt", size_limit::settingsFile},
               {"NoGreeting.txt", size_limit::settingsFile}, {"vcqsolog.txt", size_limit::dataFile},
               {"Chapsworked.txt", size_limit::dataFile},   {"BonusCall.txt", size_limit::dataFile},
               {"vchistory.txt", size_limit::dataFile}};
  for (const auto& file : files) {
    for (Plant what : {Plant::Pipe, Plant::LinkToDevZero, Plant::Huge}) {
      const std::string which = std::string(file.name) + " #" + std::to_string(static_cast<int>(what));
      FormDriver driver;
      driver.prepareNormalStart();
      driver.folder.write("vcqsolog.txt", "");
      plant(driver.folder, file.name, what, file.limit);
      driver.start();

      EXPECT_FALSE(driver.session().endRequested()) << which;
      const std::vector<std::string> texts = driver.op.texts();
      // Files read only later (the bonus calls, the history) are not read at the start at all.
      const bool readAtStart = std::string(file.name) != "BonusCall.txt" && std::string(file.name) != "vchistory.txt";
      EXPECT_EQ(mentioning(texts, file.name), readAtStart ? 1u : 0u) << which;
      if (readAtStart) {
        EXPECT_NE(mentioning(texts, what == Plant::Huge ? "(larger than the" : "(not a regular file)"), 0u) << which;
      }
      // A login record that can't be read is no login: the station's details are asked for.
      EXPECT_EQ(driver.login().visible, std::string(file.name) == "LogOnFile.txt") << which;
    }
  }
}

TEST(PlantedDataFile, TheFunctionKeyMessagesFallBackToTheirDefaults) {
  FormDriver driver;
  driver.prepareNormalStart();
  plant(driver.folder, "CWbuffRecord.txt", Plant::LinkToDevZero, 0);
  driver.start();
  ASSERT_EQ(driver.op.texts().size(), 1u);
  EXPECT_EQ(driver.op.texts()[0],
            "An unexpected error as occurred: \r\nError number: 75\r\nDescription: Path/File access error on "
            "CWbuffRecord.txt (not a regular file)\r\nThis error occurred reading the CW messages\r\n");
  EXPECT_EQ(driver.form().txtF1.text, "DE VC1XYZ K");
}

TEST(LeftoverWorkFiles, AreGoneAfterAStartAndEverythingElseStays) {
  FormDriver driver;
  driver.prepareNormalStart();
  driver.folder.write("vcqsolog.txt", "");
  const std::vector<std::string> leftovers = {"vcqsolog.txt.Ab3dE9gH.new", "vcqsolog.bak.x1y2z3w4.new",
                                              "LogOnFile.txt.abcdefgh.new", "radio.ini.00000000.new",
                                              "VC1XYZ2026.txt.QwErTy12.new", "vcqsolog.rebuild.abcdefgh.new",
                                              // the exports and the rate graph's picture
                                              "VC1XYZ2026.log.Ab3dE9gH.new", "vc1xyz2026.adi.0a1b2c3d.new",
                                              "VC1XYZ2026-rate.png.zz99yy88.new",
                                              // the log's second name while it becomes the backup
                                              "vcqsolog.bak.link"};
  for (const std::string& name : leftovers) driver.folder.write(name, "a copy");
  const std::vector<std::string> others = {"VC1XYZ2026.txt", "notes.txt.Ab3dE9gH.new", "vcqsolog.txt.short.new",
                                           "VC1XYZ2026.log", "VC1XYZ2026.adi", "VC1XYZ2026-rate.png",
                                           "W9ABC2026.log.Ab3dE9gH.new", "VC1XYZ2026.log.Ab3dE9gH.old",
                                           "VC1XYZ2026.png.Ab3dE9gH.new", "vcqsolog.bak.link.Ab3dE9gH.new"};
  for (const std::string& name : others) driver.folder.write(name, "mine");
  driver.start();

  for (const std::string& name : leftovers) EXPECT_FALSE(driver.folder.exists(name)) << name;
  for (const std::string& name : others) EXPECT_EQ(driver.folder.read(name), "mine") << name;
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{});
}

TEST(LeftoverWorkFiles, ABackupLinkNameThatIsNoFileOfOursStays) {
  FormDriver driver;
  driver.prepareNormalStart();
  driver.folder.write("vcqsolog.txt", "");
  driver.folder.write("notes.txt", "mine");
  std::filesystem::create_symlink(driver.folder.path() / "notes.txt", driver.folder.path() / "vcqsolog.bak.link");
  driver.start();
  EXPECT_TRUE(std::filesystem::is_symlink(driver.folder.path() / "vcqsolog.bak.link"));
  EXPECT_EQ(driver.folder.read("notes.txt"), "mine");
}

}  // namespace
}  // namespace vc::test
