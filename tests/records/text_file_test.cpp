#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "records/file_name.h"
#include "records/text_file.h"
#include "support/file_faults.h"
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
#if defined(_WIN32)
  GTEST_SKIP() << kNoSymbolicLinks;
#endif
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

TEST(FileReplacementsTest, FilesStandingAtWorkFileNamesAreLeftAlone) {
  TempFolder temp;
  temp.write("A.txt", "old a");
  temp.write("A.txt.new", "someone else's");
  temp.write("B.txt.new", "someone else's");
  DataFolder folder(temp.path());
  EXPECT_FALSE(replaceFile(folder, "A.txt", "new a"));
  EXPECT_FALSE(replaceFile(folder, "B.txt", "new b"));
  EXPECT_EQ(temp.read("A.txt") + "|" + temp.read("B.txt"), "new a|new b");
  EXPECT_EQ(temp.read("A.txt.new") + "|" + temp.read("B.txt.new"), "someone else's|someone else's");
  EXPECT_EQ(namesIn(temp), (std::vector<std::string>{"A.txt", "A.txt.new", "B.txt", "B.txt.new"}));
}

// Every file is written and read as bytes: a line end reaches the disk as the program wrote it
// (never CR CR LF), a lone LF stays one, and a Ctrl-Z inside a file is a byte like any other.
TEST(TextFileBytesTest, LineEndsAreWrittenOnceAndReadBackAsTheyAre) {
  TempFolder temp;
  DataFolder folder(temp.path());
  ASSERT_FALSE(appendToFile(folder, "log.txt", "\"A\"\r\n"));
  ASSERT_FALSE(appendToFile(folder, "log.txt", "\"B\"\r\n\"C\"\r\n"));
  ASSERT_FALSE(replaceFile(folder, "list.txt", "\"1\"\r\n\"2\"\r\n"));
  ASSERT_FALSE(replaceFile(folder, "unix.txt", "x\ny\n"));
  EXPECT_EQ(temp.read("log.txt"), "\"A\"\r\n\"B\"\r\n\"C\"\r\n");
  EXPECT_EQ(temp.read("list.txt"), "\"1\"\r\n\"2\"\r\n");
  EXPECT_EQ(temp.read("unix.txt"), "x\ny\n");

  const std::string raw = "a\r\nb\x1A" "c\r\r\n\xD8\n";
  temp.write("raw.txt", raw);
  EXPECT_EQ(readWholeFile(folder, "raw.txt").value, raw);
  ASSERT_FALSE(appendToFile(folder, "raw.txt", "d\r\n"));
  EXPECT_EQ(readWholeFile(folder, "raw.txt").value, raw + "d\r\n");
}

// Lines that end in a carriage return alone, as some editors save them, are read as CR LF, and
// so are those the program appended to such a file; a file whose first line ends otherwise is
// read as it stands.
TEST(TextFileBytesTest, LinesEndedByACarriageReturnAloneReadAsCrLf) {
  TempFolder temp;
  DataFolder folder(temp.path());
  const struct {
    std::string onDisk, read;
  } cases[] = {
      {"a\rb\rc", "a\r\nb\r\nc"},
      {"\"1\"\r\"2\"\r", "\"1\"\r\n\"2\"\r\n"},
      {"\xEF\xBB\xBF" "a\rb\r", "a\r\nb\r\n"},
      {"a\r", "a\r\n"},
      {"a\rb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
      {"a\nb\rc\n", "a\nb\rc\n"},
      {"a\r\nb\rc", "a\r\nb\rc"},
      {"abc", "abc"},
      {"", ""},
  };
  for (const auto& c : cases) {
    temp.write("file.txt", c.onDisk);
    EXPECT_EQ(readWholeFile(folder, "file.txt").value, c.read) << c.onDisk;
  }
  temp.write("list.txt", "\"1\"\r\"2\"\r");
  ASSERT_FALSE(appendToFile(folder, "list.txt", "\"3\"\r\n"));
  EXPECT_EQ(temp.read("list.txt"), "\"1\"\r\"2\"\r\n\"3\"\r\n");
  EXPECT_EQ(readWholeFile(folder, "list.txt").value, "\"1\"\r\n\"2\"\r\n\"3\"\r\n");
}

// A replacement lands on a file that is there, again and again, and leaves nothing beside it.
TEST(TextFileReplaceTest, AnExistingFileIsReplacedEveryTime) {
  TempFolder temp;
  temp.write("Chapsworked.txt", "old");
  temp.write("VC1ABC2024.txt", "old summary");
  DataFolder folder(temp.path());
  for (const std::string bytes : {"\"001\"\r\n", "\"001\"\r\n\"002\"\r\n", ""}) {
    SCOPED_TRACE(bytes);
    ASSERT_FALSE(replaceFile(folder, "CHAPSWORKED.TXT", bytes));
    EXPECT_EQ(temp.read("Chapsworked.txt"), bytes);
    ASSERT_FALSE(replaceFile(folder, "VC1ABC2024.txt", bytes + "summary", Spelling::Exactly));
    EXPECT_EQ(temp.read("VC1ABC2024.txt"), bytes + "summary");
  }
  EXPECT_EQ(namesIn(temp), (std::vector<std::string>{"Chapsworked.txt", "VC1ABC2024.txt"}));
}

// The folder may be named in any script: every file operation works in it, and a name found
// there (with an Ø, in the folder's own letter case) reads back as the program spells it.
TEST(TextFileFolderTest, AFolderNamedInAnyScriptHoldsTheFiles) {
  for (const char8_t* folderName : {u8"Jürgen", u8"Юрий Ø", u8"北京"}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(folderName));
    TempFolder temp;
    const std::filesystem::path root = temp.path() / folderName;
    std::filesystem::create_directory(root);
    DataFolder folder(root);

    ASSERT_FALSE(appendToFile(folder, "vcqsolog.txt", "\"K1A\"\r\n"));
    ASSERT_FALSE(replaceFile(folder, "BonusCall.txt", "\"K1B\"\r\n"));
    ASSERT_FALSE(replaceFile(folder, "VC\xD8" "ABC2024.txt", "summary\r\n", Spelling::Exactly));
    ASSERT_FALSE(touchFile(folder, "NoGreeting.txt"));
    EXPECT_EQ(readWholeFile(folder, "VCQSOLOG.TXT").value, "\"K1A\"\r\n");
    EXPECT_EQ(readWholeFile(folder, "bonuscall.txt").value, "\"K1B\"\r\n");
    EXPECT_EQ(readWholeFile(folder, "vc\xD8" "abc2024.TXT").value, "summary\r\n");
    EXPECT_EQ(nameOfPath(folder.file("vcqsolog.TXT").filename()), "vcqsolog.txt");
    EXPECT_EQ(nameOfPath(folder.file("vc\xD8" "abc2024.txt").filename()), "VC\xD8" "ABC2024.txt");
    EXPECT_EQ(nameOfPath(folder.file("vcqsolog.txt")), nameOfPath(root / "vcqsolog.txt"));
    ASSERT_FALSE(removeFile(folder, "NOGREETING.TXT"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), std::filesystem::directory_iterator()), 3);
  }
}

}  // namespace
}  // namespace vc::test
