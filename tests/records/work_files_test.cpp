// Work files left behind by a crash: the program's own, and only those, are found and removed.

#include "records/work_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "records/text_file.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

// A work file's name is the file's own name in any letter case, a dot, eight letters or digits,
// and .new in lower case. Seven or nine characters, a hyphen among them, or anything before the
// name rules it out.
TEST(WorkFileName, NamesTheWorkFilesOfOneFileAndNothingElse) {
  const struct {
    const char* candidate;
    bool workFile;
  } cases[] = {
      {"vcqsolog.txt.Ab3dE9gH.new", true},  {"VCQSOLOG.TXT.abcdefgh.new", true},
      {"vcqsolog.txt.12345678.new", true},  {"vcqsolog.txt.Ab3dE9g.new", false},
      {"vcqsolog.txt.Ab3dE9gHi.new", false}, {"vcqsolog.txt.Ab3-E9gH.new", false},
      {"vcqsolog.txt.Ab3dE9gH.NEW", false},  {"vcqsolog.txt.Ab3dE9gH.old", false},
      {"vcqsolog.txtXAb3dE9gH.new", false},  {"vcqsolog.bak.Ab3dE9gH.new", false},
      {"xvcqsolog.txt.Ab3dE9gH.new", false}, {"vcqsolog.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isWorkFileOf(c.candidate, "vcqsolog.txt"), c.workFile) << c.candidate;
  // Ties the maker of names to the test that recognises them: if the two drifted apart, files left
  // by a crash would no longer be found. Twenty draws are made because the middle part is random.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(isWorkFileOf(randomWorkFileName("BonusCall.txt").string(), "BonusCall.txt"));
}

// A name that fits is not enough: the entry must also be a plain file and belong to one of the
// files passed in.
TEST(LeftoverWorkFiles, OnlyPlainWorkFilesOfTheNamedFilesAreRemoved) {
  TempFolder outside;
  outside.write("target.txt", "someone else's");
  TempFolder temp;
  const std::vector<std::string> removedNames = {"vcqsolog.txt.Ab3dE9gH.new", "VCQSOLOG.TXT.zzzzzzzz.new",
                                                 "Chapsworked.txt.q1w2e3r4.new"};
  for (const std::string& name : removedNames) temp.write(name, "a copy of the log");
  // Each of these misses by one thing: no middle part, seven characters instead of eight, a file
  // not in the list passed below, and a further ending after .new.
  const std::vector<std::string> kept = {"vcqsolog.txt", "vcqsolog.txt.Ab3dE9g.new", "notes.txt.Ab3dE9gH.new",
                                         "Chapsworked.txt.q1w2e3r4.new.txt"};
  for (const std::string& name : kept) temp.write(name, "kept");
  // Both dirdirdi and linklink have eight letters, so these two names fit the pattern and only the
  // kind of entry keeps them.
  std::filesystem::create_directory(temp.path() / "vcqsolog.txt.dirdirdi.new");
  std::filesystem::create_symlink(outside.path() / "target.txt", temp.path() / "vcqsolog.txt.linklink.new");

  std::vector<std::string> removed = removeLeftoverWorkFiles(DataFolder(temp.path()), {"vcqsolog.txt", "Chapsworked.txt"});

  // Sorted on both sides, since a folder's entries come in no fixed order.
  std::sort(removed.begin(), removed.end());
  std::vector<std::string> expected = removedNames;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(removed, expected);
  for (const std::string& name : removedNames) EXPECT_FALSE(temp.exists(name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(temp.read(name), "kept") << name;
  EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "vcqsolog.txt.dirdirdi.new"));
  // is_symlink() looks at the link itself, so this shows the link still stands; the next check
  // shows its target was not touched through it.
  EXPECT_TRUE(std::filesystem::is_symlink(temp.path() / "vcqsolog.txt.linklink.new"));
  EXPECT_EQ(outside.read("target.txt"), "someone else's");
}

}  // namespace
}  // namespace vc::test
