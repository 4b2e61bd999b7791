#pragma once
// A full disk and a file that can't be written, made real for as long as a guard lives, so
// that the program meets them through its ordinary file calls.

#include <cstdint>
#include <filesystem>

#if !defined(_WIN32)
#include <sys/resource.h>

#include <csignal>
#endif

namespace vc::test {

// Why a test that fills the disk with a FileSizeLimit is skipped on Windows.
inline constexpr const char* kNoFileSizeLimit = "Windows has no per-process file size limit to fill the disk with";

// Why a test that plants symbolic links is skipped on Windows.
inline constexpr const char* kNoSymbolicLinks =
    "a symbolic link needs a privilege on Windows; FileReplacementsTest.FilesStandingAtWorkFileNamesAreLeftAlone "
    "covers plain files standing at work file names";

// Why a test of file names that differ in letter case only is skipped on Windows.
inline constexpr const char* kNoTwoSpellings =
    "a Windows folder can't hold two names that differ in letter case only, and wine keeps the old "
    "spelling on a rename over a name spelt otherwise; a Windows runner checks case-only renames";

#if !defined(_WIN32)
// No file may grow past `bytes` bytes: a write that crosses the limit stores the bytes that
// fit and the next write fails, as on a disk that fills up during the write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uintmax_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = nullptr;
};
#endif

// The file can be read but not written; every other file in its folder stays as it was.
// On POSIX systems permissions are checked as an ordinary user meanwhile, for a root process
// writes any file whatever its mode. On Windows the file gets the read-only attribute and is
// held open meanwhile, shared for reading only, as another program may hold it (wine as root
// would write through the attribute alone).
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::filesystem::path file);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

 private:
  std::filesystem::path file_;
  std::filesystem::perms savedPerms_;
  bool asOrdinaryUser_ = false;
  std::intptr_t holder_ = -1;  // Windows: the handle that shares the file for reading only
};

}  // namespace vc::test
