// On Windows another program (a virus scanner, a sync client) may hold a data file open
// without sharing it for a moment; the program waits a little for it rather than fail at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "records/text_file.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

// The file opened by "another program" that shares it with nobody, until the guard goes.
class HeldFile {
 public:
  explicit HeldFile(const std::filesystem::path& path)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldFile() { release(); }
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
  void release() {
    if (held()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

TEST(HeldFileTest, AFileHeldForAMomentIsWaitedFor) {
  struct Case {
    const char* what;
    std::function<Failure(const DataFolder&)> operation;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"append", [](const DataFolder& f) { return appendToFile(f, "vcqsolog.txt", "\"B\"\r\n"); }, "\"A\"\r\n\"B\"\r\n"},
      {"replace", [](const DataFolder& f) { return replaceFile(f, "vcqsolog.txt", "\"C\"\r\n"); }, "\"C\"\r\n"},
      {"read", [](const DataFolder& f) { return readWholeFile(f, "vcqsolog.txt").error; }, "\"A\"\r\n"},
      {"remove", [](const DataFolder& f) { return removeFile(f, "vcqsolog.txt"); }, "<missing>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    temp.write("vcqsolog.txt", "\"A\"\r\n");
    HeldFile other(temp.path() / "vcqsolog.txt");
    ASSERT_TRUE(other.held());
    std::thread letGo([&other] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      other.release();
    });
    const Failure failed = c.operation(DataFolder(temp.path()));
    letGo.join();
    EXPECT_FALSE(failed) << failed->description;
    EXPECT_EQ(temp.read("vcqsolog.txt"), c.after);
  }
}

TEST(HeldFileTest, AFileHeldOnIsReportedAndLeftAsItWas) {
  TempFolder temp;
  temp.write("vcqsolog.txt", "\"A\"\r\n");
  DataFolder folder(temp.path());
  Failure appended, replaced;
  {
    HeldFile other(temp.path() / "vcqsolog.txt");
    ASSERT_TRUE(other.held());
    appended = appendToFile(folder, "vcqsolog.txt", "\"B\"\r\n");
    replaced = replaceFile(folder, "vcqsolog.txt", "\"C\"\r\n");
  }
  ASSERT_TRUE(appended);
  EXPECT_EQ(appended->number, error_number::permissionDenied);
  EXPECT_EQ(appended->description, "Permission denied: vcqsolog.txt");
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->number, error_number::permissionDenied);
  EXPECT_EQ(temp.read("vcqsolog.txt"), "\"A\"\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path())) ++files;
  EXPECT_EQ(files, 1);  // no work file left behind
}

}  // namespace
}  // namespace vc::test
