// A failed system call as the operator reads it: what happened, and to which file.

#include "records/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace vc::test {
namespace {

TEST(ErrorFromErrno, SaysWhatHappened) {
  const struct {
    int err;
    int number;
    std::string description;
  } cases[] = {
      {ENOENT, error_number::fileNotFound, "File not found: VC1XYZ2026.log"},
      {EACCES, error_number::permissionDenied, "Permission denied: VC1XYZ2026.log"},
      {EPERM, error_number::permissionDenied, "Permission denied: VC1XYZ2026.log"},
      // A file system mounted read-only is not a question of anyone's permission.
      {EROFS, error_number::pathAccess, "Read-only file system: VC1XYZ2026.log can't be written"},
      {ENOSPC, error_number::diskFull, "Disk full writing VC1XYZ2026.log"},
      {EIO, error_number::deviceIo, "Device I/O error on VC1XYZ2026.log"},
  };
  for (const auto& c : cases) {
    const FileError error = errorFromErrno(c.err, "VC1XYZ2026.log");
    EXPECT_EQ(error.number, c.number) << c.description;
    EXPECT_EQ(error.description, c.description);
  }
}

}  // namespace
}  // namespace vc::test
