#pragma once
// The system's file calls under text_file.cpp, one implementation per system side by side:
// system_file_posix.cpp and system_file_win32.cpp. Every call takes the name the operator
// knows the file by, for the failure it may return. Files are read and written as bytes:
// nothing is translated on the way, so CR LF goes to the disk exactly as the program writes it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/file_error.h"

namespace vc::system_file {

// An open file, closed when it goes.
class OpenFile {
 public:
  OpenFile() = default;
  explicit OpenFile(std::intptr_t handle) : handle_(handle) {}
  OpenFile(OpenFile&& other) noexcept : handle_(other.handle_) { other.handle_ = kClosed; }
  OpenFile& operator=(OpenFile&& other) noexcept {
    if (this != &other) {
      closeQuietly();
      handle_ = other.handle_;
      other.handle_ = kClosed;
    }
    return *this;
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { closeQuietly(); }

  bool isOpen() const { return handle_ != kClosed; }
  // The system's handle (a descriptor or a HANDLE).
  std::intptr_t handle() const { return handle_; }
  // Closes the file now; once the bytes are on disk a complaint from here is the only failure.
  Failure close(const std::string& name);

 private:
  // -1 is no descriptor on POSIX and INVALID_HANDLE_VALUE on Windows.
  static constexpr std::intptr_t kClosed = -1;
  void closeQuietly();
  std::intptr_t handle_ = kClosed;
};

// Neither open waits: a pipe or device put in a file's place is opened at once (and then
// refused by whoever reads it), never waited on for a writer.
Result<OpenFile> openToRead(const std::filesystem::path& path, const std::string& name);
// Opens for reading and writing, creating an empty file when it is missing; every write goes
// to the end of the file.
Result<OpenFile> openToAppend(const std::filesystem::path& path, const std::string& name);
// Creates the file, which must not exist in any form: whatever stands at the name already, a
// file or a link, is never opened or followed; `nameTaken` tells that case from other failures.
Result<OpenFile> createNew(const std::filesystem::path& path, const std::string& name, bool& nameTaken);

// Whether what was opened is a plain file on a disk, not a pipe, device or console.
bool isRegularFile(OpenFile& file);
// The file's bytes from where the file stands to its end, or its first `most` bytes.
Result<std::string> readAtMost(OpenFile& file, std::size_t most, const std::string& name);
Result<std::uint64_t> sizeOf(OpenFile& file, const std::string& name);
// The byte at `offset`, which must lie inside the file.
Result<char> byteAt(OpenFile& file, std::uint64_t offset, const std::string& name);
Failure writeAll(OpenFile& file, std::string_view bytes, const std::string& name);
// Cuts the file back to `size` bytes.
Failure truncate(OpenFile& file, std::uint64_t size, const std::string& name);

// Hands the file's written bytes to the disk without waiting for them, where the system can.
void startWriteBack(OpenFile& file);
// Waits until the file's bytes and everything about it are on disk.
Failure putOnDisk(OpenFile& file, const std::string& name);
// Waits until the file's bytes (and its size) are on disk.
Failure putDataOnDisk(OpenFile& file, const std::string& name);

// Renames `from` over `to`, which may exist; the replacement is whole or not made.
Failure replaceWith(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& name);
Failure remove(const std::filesystem::path& path, const std::string& name);

}  // namespace vc::system_file
