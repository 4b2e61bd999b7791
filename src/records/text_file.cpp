#include "records/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "records/bounded_read.h"
#include "records/work_files.h"

namespace vc {
namespace {

Failure writeAll(int fd, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errorFromErrno(errno, name);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

// What a file of `size` bytes needs before a line can follow it: nothing when it is empty or
// ends in LF, the LF after a lone CR, a whole CR LF after a last line without a line end (a
// file edited by hand often ends so, and the new line must not be glued to that last one).
Result<std::string_view> lineEndOwed(int fd, off_t size, const std::string& name) {
  Result<std::string_view> owed;
  if (size == 0) return owed;
  char last = 0;
  ssize_t got = 0;
  do got = ::pread(fd, &last, 1, size - 1);
  while (got < 0 && errno == EINTR);
  if (got != 1) owed.error = errorFromErrno(got < 0 ? errno : EIO, name);
  else if (last == '\r') owed.value = "\n";
  else if (last != '\n') owed.value = kLineEnd;
  return owed;
}

// Creates a new, empty work file beside `target`, under a name no other file has, and returns
// its descriptor (or -1 with errno set). The file is made by this call and no other: whatever
// stands at a name already, a file or a link planted there, is never opened or followed.
int createWorkFile(const std::string& target, std::string& work) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    work = randomWorkFileName(target);
    int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  work.clear();  // no work file of ours to remove later
  return -1;
}

}  // namespace

Result<std::string> readWholeFile(const DataFolder& folder, const std::string& name, std::size_t sizeLimit) {
  Result<std::string> result = readRegularFile(folder.file(name), name, sizeLimit);
  if (result.value.starts_with(kUtf8ByteOrderMark)) result.value.erase(0, kUtf8ByteOrderMark.size());
  return result;
}

Failure appendToFile(const DataFolder& folder, const std::string& name, std::string_view lines) {
  int fd = ::open(folder.file(name).string().c_str(), O_RDWR | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return errorFromErrno(errno, name);
  struct stat status {};
  Failure failure;
  if (::fstat(fd, &status) != 0) failure = errorFromErrno(errno, name);
  Result<std::string_view> owed;
  if (!failure) failure = (owed = lineEndOwed(fd, status.st_size, name)).error;
  if (!failure) {
    std::string bytes(owed.value);
    bytes += lines;
    failure = writeAll(fd, bytes, name);
    if (!failure && ::fsync(fd) != 0) failure = errorFromErrno(errno, name);
    // A full disk may take part of the bytes before it refuses the rest: that part is taken
    // back, so the file is as it was and the next append does not land on a torn line.
    if (failure && ::ftruncate(fd, status.st_size) == 0) ::fsync(fd);
  }
  // Once the bytes are on disk the append has happened; a complaint from close must not make
  // the operator append them a second time.
  ::close(fd);
  return failure;
}

Failure replaceFile(const DataFolder& folder, const std::string& name, std::string_view bytes, Spelling spelling) {
  FileReplacements replacement(folder);
  replacement.write(name, bytes, spelling);
  return replacement.install(name);
}

void FileReplacements::write(const std::string& name, std::string_view bytes, Spelling spelling) {
  WorkFile& file = files_.emplace_back();
  file.name = name;
  file.target = (spelling == Spelling::Exactly ? folder_.exactly(name) : folder_.file(name)).string();
  file.fd = createWorkFile(file.target, file.work);
  if (file.fd < 0) {
    file.failure = errorFromErrno(errno, name);
    return;
  }
  file.failure = writeAll(file.fd, bytes, name);
  synced_ = false;
}

// Every work file's data is handed to the disk before the first wait, so that one journal
// commit covers them all and the waits after the first find their files written already.
void FileReplacements::sync() {
#if defined(__linux__)
  for (WorkFile& file : files_)
    if (file.fd >= 0 && !file.failure) ::sync_file_range(file.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  for (WorkFile& file : files_) {
    if (file.fd < 0) continue;
    if (!file.failure && ::fdatasync(file.fd) != 0) file.failure = errorFromErrno(errno, file.name);
    finish(file);
  }
  synced_ = true;
}

void FileReplacements::finish(WorkFile& file) {
  if (::close(file.fd) != 0 && !file.failure) file.failure = errorFromErrno(errno, file.name);
  file.fd = -1;
}

Failure FileReplacements::install(const std::string& name) {
  if (!synced_) sync();
  for (WorkFile& file : files_) {
    if (file.name != name || file.installed) continue;
    file.installed = true;
    if (!file.failure && ::rename(file.work.c_str(), file.target.c_str()) != 0)
      file.failure = errorFromErrno(errno, name);
    if (file.failure && !file.work.empty()) ::unlink(file.work.c_str());
    return file.failure;
  }
  return std::nullopt;
}

FileReplacements::~FileReplacements() {
  for (WorkFile& file : files_) {
    if (file.fd >= 0) finish(file);
    if (!file.installed && !file.work.empty()) ::unlink(file.work.c_str());
  }
}

Failure touchFile(const DataFolder& folder, const std::string& name) {
  int fd = ::open(folder.file(name).string().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return errorFromErrno(errno, name);
  ::close(fd);
  return std::nullopt;
}

Failure removeFile(const DataFolder& folder, const std::string& name) {
  if (::unlink(folder.file(name).string().c_str()) != 0) return errorFromErrno(errno, name);
  return std::nullopt;
}

}  // namespace vc
