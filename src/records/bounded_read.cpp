#include "records/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace vc {
namespace {

FileError notRegularFile(const std::string& name) {
  return {error_number::pathAccess, "Path/File access error on " + name + " (not a regular file)"};
}

std::string sizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (std::size_t{1} << 10) && bytes % (std::size_t{1} << 10) == 0)
    return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

FileError tooLarge(const std::string& name, std::size_t limit) {
  return {error_number::pathAccess,
          "Path/File access error on " + name + " (larger than the " + sizeText(limit) + " such a file may hold)"};
}

}  // namespace

Result<std::string> readRegularFile(const std::filesystem::path& path, const std::string& name, std::size_t limit) {
  Result<std::string> result;
  const std::string where = path.string();
  // Looked at before it is opened: opening a device can act on it (a serial port raises its
  // lines), and opening a pipe waits for a writer.
  struct stat status {};
  if (::stat(where.c_str(), &status) != 0) {
    result.error = errorFromErrno(errno, name);
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    result.error = notRegularFile(name);
    return result;
  }
  // Something else may take the file's place between the look and the open: the open does not
  // wait for it, and what was opened is looked at again.
  int fd = ::open(where.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.error = errorFromErrno(errno, name);
    return result;
  }
  if (::fstat(fd, &status) != 0) result.error = errorFromErrno(errno, name);
  else if (!S_ISREG(status.st_mode)) result.error = notRegularFile(name);
  else if (static_cast<std::uintmax_t>(status.st_size) > limit) result.error = tooLarge(name, limit);
  if (!result.ok()) {
    ::close(fd);
    return result;
  }
  // Read straight into a buffer of the file's size, one byte more to see the end at once (the
  // checks on every Tab read whole files, so a copy per chunk would be felt). A file that grows
  // while it is read is read up to its limit and one byte past it, to tell that it went over.
  std::string& bytes = result.value;
  bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > limit) {
        result.error = tooLarge(name, limit);
        break;
      }
      bytes.resize(std::min(bytes.size() + (std::size_t{1} << 16), limit + 1));
    }
    ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = errorFromErrno(errno, name);
      break;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (result.ok()) bytes.resize(filled);
  else bytes.clear();
  return result;
}

}  // namespace vc
