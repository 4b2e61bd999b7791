#pragma once
// File names as the program holds them (Windows-1252 bytes) and as the system holds them.
// Where a path is bytes (POSIX) a name is written in UTF-8, the encoding the desktop reads, and
// a byte of a name that is no UTF-8 is read back as it is. Where a path is UTF-16 (Windows)
// every character is converted on its own, never through the C library's idea of
// the local code page: a folder named in any script ("Jürgen", "Юрий") then holds the program's
// files, and a name found there reads back in the program's code page.

#include <filesystem>
#include <string>

namespace vc {

// The path of the file named `name` (relative; append it to a folder).
std::filesystem::path pathOfName(const std::string& name);

// The name or path as the program's text, for comparing with its own names and for messages;
// characters Windows-1252 can't hold become "?".
std::string nameOfPath(const std::filesystem::path& path);

}  // namespace vc
