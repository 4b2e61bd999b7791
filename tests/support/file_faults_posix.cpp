#include "support/file_faults.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace vc::test {
namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
  // Crossing the limit also raises SIGXFSZ, which would end the test run.
  savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &saved_);
  rlimit limited = saved_;
  limited.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, savedSignal_);
}

ReadOnlyFile::ReadOnlyFile(std::filesystem::path file)
    : file_(std::move(file)), savedPerms_(std::filesystem::status(file_).permissions()) {
  namespace fs = std::filesystem;
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  if (::geteuid() != 0) return;
  // The folder and its other files become the ordinary user's, the file stays root's.
  const fs::path folder = file_.parent_path();
  ::chown(folder.c_str(), kNobody, kNobody);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path() != file_) ::chown(entry.path().c_str(), kNobody, kNobody);
  ::setfsuid(kNobody);
  asOrdinaryUser_ = true;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (asOrdinaryUser_) ::setfsuid(0);
  std::filesystem::permissions(file_, savedPerms_);
}

}  // namespace vc::test
