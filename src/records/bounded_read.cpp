#include "records/bounded_read.h"

#include <cstdint>
#include <system_error>

#include "records/system_file.h"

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
  // Looked at before it is opened: opening a device can act on it (a serial port raises its
  // lines). A missing file is left to the open, which names the failure.
  std::error_code ec;
  const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
  if (!ec && type != std::filesystem::file_type::regular) {
    result.error = notRegularFile(name);
    return result;
  }
  // Something else may take the file's place between the look and the open: the open does not
  // wait for it, and what was opened is looked at again.
  Result<system_file::OpenFile> file = system_file::openToRead(path, name);
  if (!file.ok()) {
    result.error = file.error;
    return result;
  }
  if (!system_file::isRegularFile(file.value)) {
    result.error = notRegularFile(name);
    return result;
  }
  Result<std::uint64_t> size = system_file::sizeOf(file.value, name);
  if (!size.ok()) {
    result.error = size.error;
    return result;
  }
  if (size.value > limit) {
    result.error = tooLarge(name, limit);
    return result;
  }
  // A file that grows while it is read is read up to one byte past its limit, to tell that it
  // went over.
  result = system_file::readAtMost(file.value, limit + 1, name);
  if (result.ok() && result.value.size() > limit) result.error = tooLarge(name, limit);
  if (!result.ok()) result.value.clear();
  return result;
}

}  // namespace vc
