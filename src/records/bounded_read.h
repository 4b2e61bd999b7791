#pragma once
// Reading a data file whole, within bounds. Only a regular file is read, and only up to a size
// that fits its kind, so that whatever stands in a data file's place (a pipe, a device, a link
// to /dev/zero, a stray copy of something huge) never holds up the program or fills its memory.

#include <cstddef>
#include <filesystem>
#include <string>

#include "records/file_error.h"

namespace vc {

// How large a file of each kind may be before the program takes it for something else.
namespace size_limit {
// The log and the files that grow with it or with the years (its backup, the history file, the
// worked-chapter lists, the bonus calls, the chapter table): the log's 32,767 contacts with long
// comments fit many times over.
inline constexpr std::size_t dataFile = std::size_t{64} << 20;
// Files of a few lines: the login record, the function-key messages, the radio settings, the
// start-message flag.
inline constexpr std::size_t settingsFile = std::size_t{64} << 10;
}  // namespace size_limit

// The bytes of the file at `path`, which failures call `name`. A missing file is error 53. A
// file that is not a regular file, or holds more than `limit` bytes, is refused (error 75)
// without being waited on and without more than `limit` bytes being read.
Result<std::string> readRegularFile(const std::filesystem::path& path, const std::string& name, std::size_t limit);

}  // namespace vc
