/*
 * Stands between the program and the real file and Hamlib calls. The linker sends each wrapped
 * call to its __wrap_ function, which checks for a set crash point or updates the radio sets and
 * passes the call on to __real_. Tests set the crash point with crashAt and read the sets through
 * the counting functions.
 */
#include "seams/link_seams.h"

#include <hamlib/rig.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace vc::test::seams {
namespace {

std::mutex mutex;
FileCall crashCall = FileCall::Rename;
std::string crashName;
std::set<RIG*> alive, opened;
int made = 0;

// True when `file` is the file `crashName` or one of its work files.
bool isCrashFile(const std::string& file) {
  if (file == crashName) return true;
  // The 13 characters are a dot, eight of any kind and ".new".
  return file.size() == crashName.size() + 13 && file.starts_with(crashName + ".") && file.ends_with(".new");
}

void crashIfAt(FileCall call, const char* path) {
  // _exit runs no destructors or exit handlers and flushes no stream buffers, so unsaved data is
  // lost as in a crash.
  if (!crashName.empty() && call == crashCall && isCrashFile(std::filesystem::path(path).filename().string()))
    ::_exit(kCrashed);
}

// Writes and syncs name a descriptor: its path is asked of the system, only while a crash is
// set for that call.
void crashIfAtDescriptor(FileCall call, int fd) {
  if (crashName.empty() || call != crashCall) return;
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  // readlink adds no terminating zero, so one byte is kept free for it.
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  if (length <= 0) return;
  path[length] = '\0';
  crashIfAt(call, path);
}

}  // namespace

void crashAt(FileCall call, const std::string& name) {
  crashCall = call;
  crashName = name;
}

int radiosAlive() {
  std::lock_guard lock(mutex);
  return static_cast<int>(alive.size());
}

int radiosOpen() {
  std::lock_guard lock(mutex);
  return static_cast<int>(opened.size());
}

int radiosMade() {
  std::lock_guard lock(mutex);
  return made;
}

}  // namespace vc::test::seams

using vc::test::seams::FileCall;
namespace seams = vc::test::seams;

extern "C" {

int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_fsync(int fd);
int __real_fdatasync(int fd);
RIG* __real_rig_init(rig_model_t model);
int __real_rig_cleanup(RIG* rig);
int __real_rig_open(RIG* rig);
int __real_rig_close(RIG* rig);

int __wrap_rename(const char* from, const char* to) {
  // Checked before the real call, so the target still has its old content when the process ends.
  seams::crashIfAt(FileCall::Rename, to);
  return __real_rename(from, to);
}

int __wrap_unlink(const char* path) {
  seams::crashIfAt(FileCall::Unlink, path);
  return __real_unlink(path);
}

ssize_t __wrap_write(int fd, const void* bytes, size_t count) {
  seams::crashIfAtDescriptor(FileCall::Write, fd);
  return __real_write(fd, bytes, count);
}

int __wrap_fsync(int fd) {
  seams::crashIfAtDescriptor(FileCall::Sync, fd);
  return __real_fsync(fd);
}

int __wrap_fdatasync(int fd) {
  seams::crashIfAtDescriptor(FileCall::Sync, fd);
  return __real_fdatasync(fd);
}

RIG* __wrap_rig_init(rig_model_t model) {
  RIG* rig = __real_rig_init(model);
  std::lock_guard lock(seams::mutex);
  // A failed rig_init returns null, which is not counted.
  if (rig) {
    seams::alive.insert(rig);
    ++seams::made;
  }
  return rig;
}

int __wrap_rig_cleanup(RIG* rig) {
  {
    // Removed before the radio is freed: afterwards another thread's rig_init could get the same
    // address, and a late erase would drop that new radio.
    std::lock_guard lock(seams::mutex);
    seams::alive.erase(rig);
  }
  return __real_rig_cleanup(rig);
}

int __wrap_rig_open(RIG* rig) {
  const int code = __real_rig_open(rig);
  std::lock_guard lock(seams::mutex);
  if (code == RIG_OK) seams::opened.insert(rig);
  return code;
}

int __wrap_rig_close(RIG* rig) {
  {
    std::lock_guard lock(seams::mutex);
    seams::opened.erase(rig);
  }
  return __real_rig_close(rig);
}

}  // extern "C"
