#include <windows.h>

#include "support/file_faults.h"

namespace vc::test {

// Taking every write permission away sets the file's read-only attribute: Windows then refuses
// to write, replace or delete it, whoever asks. The handle held meanwhile refuses every writer
// as a program holding the file would, where the attribute alone is not enough (wine as root).
ReadOnlyFile::ReadOnlyFile(std::filesystem::path file)
    : file_(std::move(file)), savedPerms_(std::filesystem::status(file_).permissions()) {
  namespace fs = std::filesystem;
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  HANDLE holder = CreateFileW(file_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  holder_ = reinterpret_cast<std::intptr_t>(holder);
}

ReadOnlyFile::~ReadOnlyFile() {
  HANDLE holder = reinterpret_cast<HANDLE>(holder_);
  if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
  std::filesystem::permissions(file_, savedPerms_);
}

}  // namespace vc::test
