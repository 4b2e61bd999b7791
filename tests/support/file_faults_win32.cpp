#include "support/file_faults.h"

namespace vc::test {

// Taking every write permission away sets the file's read-only attribute: the system then
// refuses to write, replace or delete it, whoever asks.
ReadOnlyFile::ReadOnlyFile(std::filesystem::path file)
    : file_(std::move(file)), savedPerms_(std::filesystem::status(file_).permissions()) {
  namespace fs = std::filesystem;
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

ReadOnlyFile::~ReadOnlyFile() { std::filesystem::permissions(file_, savedPerms_); }

}  // namespace vc::test
