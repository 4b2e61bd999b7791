#pragma once
// A full disk and a file that can't be written, made real for as long as a guard lives, so
// that the program meets them through its ordinary file calls.

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace vc::test {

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

// The file can be read but not written; every other file in its folder stays as it was.
// Permissions are checked as an ordinary user meanwhile, for a root process writes any file
// whatever its mode.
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
};

}  // namespace vc::test
