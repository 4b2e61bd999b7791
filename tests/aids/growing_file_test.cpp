// Following a file the program appends to: appends come as what was added, rewrites as the
// whole file, even where the system keeps file times in whole seconds.

#include "aids/growing_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/temp_folder.h"

namespace vc::test {
namespace {

using namespace std::chrono_literals;

class GrowingFileTest : public ::testing::Test {
 protected:
  // Writes the file and gives it `time`, as a file system that keeps whole seconds would.
  void writeAt(const std::string& bytes, std::filesystem::file_time_type time) {
    folder.write("log.txt", bytes);
    std::filesystem::last_write_time(folder.path() / "log.txt", time);
  }
  static std::filesystem::file_time_type thisSecond() {
    return std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now());
  }

  TempFolder folder;
  DataFolder data{folder.path()};
  GrowingFile file{"log.txt"};
};

TEST_F(GrowingFileTest, AnAppendComesAsWhatWasAddedAndAnUnchangedFileAsNothing) {
  writeAt("AAAA\r\n", thisSecond() - 10s);
  ASSERT_TRUE(file.look(data));
  EXPECT_FALSE(file.look(data));
  writeAt("AAAA\r\nBBBB\r\n", thisSecond() - 5s);
  const std::optional<GrowingFile::Change> change = file.look(data);
  ASSERT_TRUE(change);
  EXPECT_FALSE(change->fromTheTop);
  EXPECT_EQ(change->bytes, "BBBB\r\n");
}

// A contact corrected to a callsign of the same length, within the second of the last look:
// same size, same whole-second time, other bytes.
TEST_F(GrowingFileTest, ARewriteOfTheSameSizeInTheSameWholeSecondIsSeen) {
  const std::filesystem::file_time_type second = thisSecond();
  writeAt("W1ABF\r\n", second);
  ASSERT_TRUE(file.look(data));
  EXPECT_FALSE(file.look(data)) << "the same bytes are no change";
  writeAt("W1ABE\r\n", second);
  const std::optional<GrowingFile::Change> change = file.look(data);
  ASSERT_TRUE(change);
  EXPECT_TRUE(change->fromTheTop);
  EXPECT_EQ(change->bytes, "W1ABE\r\n");
}

}  // namespace
}  // namespace vc::test
