/*
 * Maps an errno value to one of the program's error numbers, with a message that names the file.
 * Codes without a case of their own become a path access error carrying the system's own text.
 */
#include "records/file_error.h"

#include <cerrno>
#include <cstring>

namespace vc {

FileError errorFromErrno(int err, const std::string& fileName) {
  switch (err) {
    case ENOENT:
      return {error_number::fileNotFound, "File not found: " + fileName};
    case EACCES:
    case EPERM:
      return {error_number::permissionDenied, "Permission denied: " + fileName};
    // Shares its number with the default case; only the description tells the two apart.
    case EROFS:
      return {error_number::pathAccess, "Read-only file system: " + fileName + " can't be written"};
    case ENOSPC:
#if defined(EDQUOT)  // not on Windows
    case EDQUOT:
#endif
      return {error_number::diskFull, "Disk full writing " + fileName};
    case EIO:
      return {error_number::deviceIo, "Device I/O error on " + fileName};
    default:
      return {error_number::pathAccess, "Path/File access error on " + fileName + " (" + std::strerror(err) + ")"};
  }
}

}  // namespace vc
