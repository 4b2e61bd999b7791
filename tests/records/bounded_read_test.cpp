// Reading data files within bounds: whatever stands in a data file's place is refused at once,
// named, and never read past the size its kind may have.

#include "records/bounded_read.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <future>

#include "records/text_file.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

using namespace std::chrono_literals;

// Reads the file on another thread and waits a few seconds for the answer. A read stuck on a
// pipe is set free by opening the pipe's other end, and the test fails instead of hanging.
Result<std::string> readWithoutWaiting(const DataFolder& folder, const std::string& name, std::size_t limit) {
  auto reading = std::async(std::launch::async, [&] { return readWholeFile(folder, name, limit); });
  if (reading.wait_for(5s) == std::future_status::timeout) {
    ADD_FAILURE() << name << ": the read waits on what stands there";
    int writer = ::open(folder.file(name).c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  return reading.get();
}

TEST(BoundedRead, WhatIsNoRegularFileIsRefusedAtOnceAndNamed) {
  TempFolder temp;
  const DataFolder folder(temp.path());
  ASSERT_EQ(::mkfifo((temp.path() / "radio.ini").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", temp.path() / "LogOnFile.txt");
  std::filesystem::create_directory(temp.path() / "CWbuffRecord.txt");
  ASSERT_EQ(::mkfifo((temp.path() / "pipe").c_str(), 0644), 0);
  std::filesystem::create_symlink(temp.path() / "pipe", temp.path() / "vcqsolog.txt");

  const std::pair<const char*, std::size_t> cases[] = {{"radio.ini", size_limit::settingsFile},
                                                       {"LogOnFile.txt", size_limit::settingsFile},
                                                       {"CWbuffRecord.txt", size_limit::settingsFile},
                                                       {"vcqsolog.txt", size_limit::dataFile}};
  for (const auto& [name, limit] : cases) {
    Result<std::string> read = readWithoutWaiting(folder, name, limit);
    ASSERT_FALSE(read.ok()) << name;
    EXPECT_EQ(read.error->number, error_number::pathAccess) << name;
    EXPECT_EQ(read.error->description, "Path/File access error on " + std::string(name) + " (not a regular file)");
    EXPECT_EQ(read.value, "") << name;
  }
}

TEST(BoundedRead, AFileLargerThanItsKindMayBeIsRefusedUnread) {
  TempFolder temp;
  const DataFolder folder(temp.path());
  const std::size_t small = size_limit::settingsFile;
  temp.write("radio.ini", std::string(small, 'x'));
  temp.write("LogOnFile.txt", std::string(small + 1, 'x'));
  // A log one byte past its limit, without the disk space: the read must not take it in.
  { std::ofstream(temp.path() / "vcqsolog.txt"); }
  std::filesystem::resize_file(temp.path() / "vcqsolog.txt", size_limit::dataFile + 1);

  Result<std::string> atLimit = readWholeFile(folder, "radio.ini", small);
  ASSERT_TRUE(atLimit.ok());
  EXPECT_EQ(atLimit.value.size(), small);

  Result<std::string> over = readWholeFile(folder, "LogOnFile.txt", small);
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.error->description, "Path/File access error on LogOnFile.txt (larger than the 64 KB such a file may hold)");
  Result<std::string> log = readWholeFile(folder, "vcqsolog.txt");
  ASSERT_FALSE(log.ok());
  EXPECT_EQ(log.error->description, "Path/File access error on vcqsolog.txt (larger than the 64 MB such a file may hold)");
  EXPECT_EQ(log.value, "");
}

TEST(BoundedRead, ALinkToAFileIsReadThroughAndAMissingFileIsNotFound) {
  TempFolder temp;
  const DataFolder folder(temp.path());
  temp.write("real.txt", "\xEF\xBB\xBF\"K1ABC\"\r\n");
  std::filesystem::create_symlink(temp.path() / "real.txt", temp.path() / "BonusCall.txt");

  Result<std::string> linked = readWholeFile(folder, "BonusCall.txt");
  ASSERT_TRUE(linked.ok());
  EXPECT_EQ(linked.value, "\"K1ABC\"\r\n");
  Result<std::string> missing = readWholeFile(folder, "vchistory.txt");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error->number, error_number::fileNotFound);
}

}  // namespace
}  // namespace vc::test
