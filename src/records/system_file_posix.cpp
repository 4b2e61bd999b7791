// The file calls of POSIX systems (see system_file.h).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "records/system_file.h"

namespace vc::system_file {
namespace {

int descriptor(const OpenFile& file) { return static_cast<int>(file.handle()); }

Result<OpenFile> openWith(const std::filesystem::path& path, int flags, const std::string& name) {
  Result<OpenFile> opened;
  // O_CLOEXEC keeps the descriptor out of programs started by exec. The mode 0644 counts only when
  // `flags` holds O_CREAT and creates the file.
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) opened.error = errorFromErrno(errno, name);
  else opened.value = OpenFile(fd);
  return opened;
}

}  // namespace

Failure OpenFile::close(const std::string& name) {
  if (!isOpen()) return std::nullopt;
  const int fd = descriptor(*this);
  // Marked closed before the call, so that the destructor can't close the same number again after
  // a failure, when it may already belong to another file.
  handle_ = kClosed;
  if (::close(fd) != 0) return errorFromErrno(errno, name);
  return std::nullopt;
}

void OpenFile::closeQuietly() {
  if (isOpen()) ::close(descriptor(*this));
  handle_ = kClosed;
}

Result<OpenFile> openToRead(const std::filesystem::path& path, const std::string& name) {
  return openWith(path, O_RDONLY | O_NONBLOCK, name);
}

Result<OpenFile> openToAppend(const std::filesystem::path& path, const std::string& name) {
  // Reading is needed as well as appending: the caller looks at the last byte through this same
  // descriptor.
  return openWith(path, O_RDWR | O_CREAT | O_APPEND | O_NONBLOCK, name);
}

Result<OpenFile> createNew(const std::filesystem::path& path, const std::string& name, bool& nameTaken) {
  Result<OpenFile> created;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  nameTaken = fd < 0 && errno == EEXIST;
  if (fd < 0) created.error = errorFromErrno(errno, name);
  else created.value = OpenFile(fd);
  return created;
}

bool isRegularFile(OpenFile& file) {
  struct stat status {};
  // Asks about the open descriptor, not the path, so a rename in between can't change the answer.
  // A failed fstat counts as not regular.
  return ::fstat(descriptor(file), &status) == 0 && S_ISREG(status.st_mode);
}

Result<std::string> readAtMost(OpenFile& file, std::size_t most, const std::string& name) {
  Result<std::string> result;
  const int fd = descriptor(file);
  // Read straight into a buffer of the file's size (one byte more, to see the end at once);
  // the checks on every Tab read whole files, so a copy per chunk would be felt.
  std::string& bytes = result.value;
  struct stat status {};
  // The size is only a hint, 0 when unknown. A 100-byte file gets a buffer of 101: the first read
  // normally brings 100 bytes, the second returns 0 and ends the loop without growing the buffer.
  std::size_t expected = ::fstat(fd, &status) == 0 && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
  bytes.resize(std::min(expected + 1, most));
  std::size_t filled = 0;
  while (filled < most) {
    // Reached when the file holds more than the hint said. Without more room the read would ask
    // for zero bytes, and its 0 would pass for the end of the file.
    if (filled == bytes.size()) bytes.resize(std::min(bytes.size() + (std::size_t{1} << 16), most));
    ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = errorFromErrno(errno, name);
      break;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  // Drops the unused room; after an error the bytes read so far stay in the value beside the
  // error.
  bytes.resize(filled);
  return result;
}

Result<std::uint64_t> sizeOf(OpenFile& file, const std::string& name) {
  Result<std::uint64_t> size;
  struct stat status {};
  if (::fstat(descriptor(file), &status) != 0) size.error = errorFromErrno(errno, name);
  else size.value = static_cast<std::uint64_t>(status.st_size);
  return size;
}

Result<char> byteAt(OpenFile& file, std::uint64_t offset, const std::string& name) {
  Result<char> byte;
  ssize_t got = 0;
  do got = ::pread(descriptor(file), &byte.value, 1, static_cast<off_t>(offset));
  while (got < 0 && errno == EINTR);
  // A result of 0 means the offset is at or past the end; errno is not set then, so EIO is
  // reported.
  if (got != 1) byte.error = errorFromErrno(got < 0 ? errno : EIO, name);
  return byte;
}

Failure writeAll(OpenFile& file, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    ssize_t written = ::write(descriptor(file), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errorFromErrno(errno, name);
    }
    // A write may take only part of the bytes, so the loop goes on with the rest. After a failure
    // the part already written stays in the file; appendToFile cuts it off again.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

Failure truncate(OpenFile& file, std::uint64_t size, const std::string& name) {
  if (::ftruncate(descriptor(file), static_cast<off_t>(size)) != 0) return errorFromErrno(errno, name);
  return std::nullopt;
}

// Offset 0 and length 0 cover the whole file. The result is dropped because this is only a head
// start: putDataOnDisk does the waiting and reports failures.
void startWriteBack([[maybe_unused]] OpenFile& file) {
#if defined(__linux__)
  ::sync_file_range(descriptor(file), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

Failure putOnDisk(OpenFile& file, const std::string& name) {
  if (::fsync(descriptor(file)) != 0) return errorFromErrno(errno, name);
  return std::nullopt;
}

Failure putDataOnDisk(OpenFile& file, const std::string& name) {
  // Unlike fsync, this may leave out details not needed to read the bytes back, such as the
  // modification time.
  if (::fdatasync(descriptor(file)) != 0) return errorFromErrno(errno, name);
  return std::nullopt;
}

Failure replaceWith(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& name) {
  // Rename works only within one file system, which holds here because work files are created
  // beside their target.
  if (::rename(from.c_str(), to.c_str()) != 0) return errorFromErrno(errno, name);
  return std::nullopt;
}

Failure remove(const std::filesystem::path& path, const std::string& name) {
  if (::unlink(path.c_str()) != 0) return errorFromErrno(errno, name);
  return std::nullopt;
}

}  // namespace vc::system_file
