#pragma once
// A failed file operation as the operator is told about it: a number and a description, in the
// style of the error numbers contest operators know from the program's earlier versions.

#include <optional>
#include <string>

namespace vc {

struct FileError {
  int number = 0;
  std::string description;
};

// Error numbers the program reports.
namespace error_number {
inline constexpr int overflow = 6;
inline constexpr int typeMismatch = 13;
inline constexpr int fileNotFound = 53;
inline constexpr int deviceIo = 57;
inline constexpr int diskFull = 61;
inline constexpr int inputPastEnd = 62;
inline constexpr int permissionDenied = 70;
inline constexpr int pathAccess = 75;
}  // namespace error_number

// Translates the errno of a failed system call into the operator's form.
FileError errorFromErrno(int err, const std::string& fileName);

// A value, or the failure that prevented it.
template <class T>
struct Result {
  T value{};
  std::optional<FileError> error;
  bool ok() const { return !error.has_value(); }
};

using Failure = std::optional<FileError>;

}  // namespace vc
