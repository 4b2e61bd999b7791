#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "records/text_file.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

std::vector<std::string> namesIn(const TempFolder& temp) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileReplacementsTest, FilesChangeOnlyWhenInstalledAndNoWorkFileStays) {
  TempFolder temp;
  temp.write("A.txt", "old a");
  temp.write("B.txt", "old b");
  DataFolder folder(temp.path());
  {
    FileReplacements batch(folder);
    batch.write("A.txt", "new a");
    batch.write("B.txt", "new b");
    batch.write("C.txt", "new c");
    batch.sync();
    EXPECT_EQ(temp.read("A.txt") + "|" + temp.read("B.txt"), "old a|old b");
    EXPECT_FALSE(batch.install("A.txt"));
    EXPECT_FALSE(batch.install("C.txt"));
  }
  // B was never installed: it keeps its bytes and its work file is gone.
  EXPECT_EQ(temp.read("A.txt") + "|" + temp.read("B.txt") + "|" + temp.read("C.txt"), "new a|old b|new c");
  EXPECT_EQ(namesIn(temp), (std::vector<std::string>{"A.txt", "B.txt", "C.txt"}));
}

TEST(FileReplacementsTest, AFailureStaysWithItsOwnFile) {
  TempFolder temp;
  temp.write("ok.txt", "old");
  DataFolder folder(temp.path());
  FileReplacements batch(folder);
  batch.write("no such folder/x.txt", "lost");
  batch.write("ok.txt", "new");
  Failure failed = batch.install("no such folder/x.txt");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->description, "File not found: no such folder/x.txt");
  EXPECT_FALSE(batch.install("ok.txt"));
  EXPECT_EQ(temp.read("ok.txt"), "new");
  EXPECT_EQ(namesIn(temp), std::vector<std::string>{"ok.txt"});
}

TEST(FileReplacementsTest, ASingleReplacementKeepsTheNameTheFileHas) {
  TempFolder temp;
  temp.write("BONUSCALL.TXT", "old");
  DataFolder folder(temp.path());
  EXPECT_FALSE(replaceFile(folder, "BonusCall.txt", "\"K1A\"\r\n"));
  EXPECT_EQ(namesIn(temp), std::vector<std::string>{"BONUSCALL.TXT"});
  EXPECT_EQ(temp.read("BONUSCALL.TXT"), "\"K1A\"\r\n");
}

// Each work file is made new under a name of its own: a file or link already standing at a
// name a work file could take is neither written nor followed.
TEST(FileReplacementsTest, WorkFilesAreMadeNewBesideTheFile) {
  TempFolder temp, outside;
  outside.write("elsewhere.txt", "not the program's");
  temp.write("A.txt", "old a");
  std::filesystem::create_symlink(outside.path() / "elsewhere.txt", temp.path() / "A.txt.new");
  std::filesystem::create_symlink(outside.path() / "elsewhere.txt", temp.path() / "B.txt.new");
  DataFolder folder(temp.path());
  {
    FileReplacements batch(folder);
    batch.write("A.txt", "new a");
    batch.write("B.txt", "new b");
    const std::vector<std::string> during = namesIn(temp);
    EXPECT_EQ(during.size(), 5u);  // A.txt and the two links, and a work file of each file's own
    EXPECT_FALSE(batch.install("A.txt"));
    EXPECT_FALSE(batch.install("B.txt"));
  }
  EXPECT_EQ(outside.read("elsewhere.txt"), "not the program's");
  EXPECT_EQ(temp.read("A.txt") + "|" + temp.read("B.txt"), "new a|new b");
  EXPECT_FALSE(std::filesystem::is_symlink(temp.path() / "A.txt"));
  EXPECT_EQ(namesIn(temp), (std::vector<std::string>{"A.txt", "A.txt.new", "B.txt", "B.txt.new"}));
}

}  // namespace
}  // namespace vc::test
