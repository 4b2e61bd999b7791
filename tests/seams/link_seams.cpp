#include "seams/link_seams.h"

#include <hamlib/rig.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <set>

namespace vc::test::seams {
namespace {

std::mutex mutex;
FileCall crashCall = FileCall::Rename;
std::string crashName;
std::set<RIG*> alive, opened;
int made = 0;

void crashIfAt(FileCall call, const char* path) {
  if (!crashName.empty() && call == crashCall && std::filesystem::path(path).filename() == crashName)
    ::_exit(kCrashed);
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
RIG* __real_rig_init(rig_model_t model);
int __real_rig_cleanup(RIG* rig);
int __real_rig_open(RIG* rig);
int __real_rig_close(RIG* rig);

int __wrap_rename(const char* from, const char* to) {
  seams::crashIfAt(FileCall::Rename, to);
  return __real_rename(from, to);
}

int __wrap_unlink(const char* path) {
  seams::crashIfAt(FileCall::Unlink, path);
  return __real_unlink(path);
}

RIG* __wrap_rig_init(rig_model_t model) {
  RIG* rig = __real_rig_init(model);
  std::lock_guard lock(seams::mutex);
  if (rig) {
    seams::alive.insert(rig);
    ++seams::made;
  }
  return rig;
}

int __wrap_rig_cleanup(RIG* rig) {
  {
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
