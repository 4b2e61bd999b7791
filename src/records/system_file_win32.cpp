// The file calls of Windows (see system_file.h): wide paths, so a folder named in any script
// works; binary handles, so CR LF is written once; CREATE_NEW for work files; FlushFileBuffers;
// SetEndOfFile to take back a torn append; MoveFileExW for every replacement.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "records/system_file.h"
#include "records/windows1252.h"

namespace vc::system_file {
namespace {

HANDLE handleOf(const OpenFile& file) { return reinterpret_cast<HANDLE>(file.handle()); }

// The system's own words for an error the operator has no number for.
std::string describe(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
      0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string words;
  for (DWORD i = 0; i < length; ++i) words += from1252Unicode(static_cast<char16_t>(text[i]));
  LocalFree(text);
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' ' || words.back() == '.'))
    words.pop_back();
  return words.empty() ? "error " + std::to_string(error) : words;
}

FileError errorFromSystem(DWORD error, const std::string& name) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return errorFromErrno(ENOENT, name);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return errorFromErrno(EACCES, name);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return errorFromErrno(ENOSPC, name);
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
      return errorFromErrno(EIO, name);
    default:
      return {error_number::pathAccess, "Path/File access error on " + name + " (" + describe(error) + ")"};
  }
}

FileError lastError(const std::string& name) { return errorFromSystem(GetLastError(), name); }

// Another program (a virus scanner, a sync or backup client) often holds a file for a moment
// after it changed; a call refused for that reason is made again for about half a second.
// Renaming or deleting a file someone holds is refused as "access denied" too.
enum class Refusal { SharingOnly, SharingOrDenied };

template <class Call>
bool retryWhileHeld(Refusal refusal, Call call) {
  constexpr int kTries = 10;
  constexpr DWORD kPauseMs = 50;
  for (int attempt = 1;; ++attempt) {
    if (call()) return true;
    const DWORD error = GetLastError();
    const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                      (refusal == Refusal::SharingOrDenied && error == ERROR_ACCESS_DENIED);
    if (!held || attempt == kTries) {
      SetLastError(error);
      return false;
    }
    Sleep(kPauseMs);
  }
}

// Others may read, write, rename and delete the file meanwhile, as they can on POSIX systems:
// the operator may copy the files while the program runs.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Result<OpenFile> openWith(const std::filesystem::path& path, DWORD access, DWORD disposition, const std::string& name) {
  Result<OpenFile> opened;
  HANDLE handle = INVALID_HANDLE_VALUE;
  retryWhileHeld(Refusal::SharingOnly, [&] {
    handle = CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return handle != INVALID_HANDLE_VALUE;
  });
  if (handle == INVALID_HANDLE_VALUE) opened.error = lastError(name);
  else opened.value = OpenFile(reinterpret_cast<std::intptr_t>(handle));
  return opened;
}

}  // namespace

Failure OpenFile::close(const std::string& name) {
  if (!isOpen()) return std::nullopt;
  HANDLE handle = handleOf(*this);
  handle_ = kClosed;
  if (!CloseHandle(handle)) return lastError(name);
  return std::nullopt;
}

void OpenFile::closeQuietly() {
  if (isOpen()) CloseHandle(handleOf(*this));
  handle_ = kClosed;
}

Result<OpenFile> openToRead(const std::filesystem::path& path, const std::string& name) {
  return openWith(path, GENERIC_READ, OPEN_EXISTING, name);
}

Result<OpenFile> openToAppend(const std::filesystem::path& path, const std::string& name) {
  return openWith(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, name);
}

Result<OpenFile> createNew(const std::filesystem::path& path, const std::string& name, bool& nameTaken) {
  // CREATE_NEW fails on any name in use, a link included, and never opens what is there.
  Result<OpenFile> created = openWith(path, GENERIC_WRITE, CREATE_NEW, name);
  const DWORD error = GetLastError();
  nameTaken = !created.ok() && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS);
  return created;
}

bool isRegularFile(OpenFile& file) { return GetFileType(handleOf(file)) == FILE_TYPE_DISK; }

Result<std::string> readAtMost(OpenFile& file, std::size_t most, const std::string& name) {
  Result<std::string> result;
  std::string& bytes = result.value;
  LARGE_INTEGER size{};
  const std::size_t expected = GetFileSizeEx(handleOf(file), &size) && size.QuadPart > 0
                                   ? static_cast<std::size_t>(size.QuadPart) : 0;
  bytes.resize(std::min(expected + 1, most));  // one byte more, to see the end at once
  std::size_t filled = 0;
  while (filled < most) {
    if (filled == bytes.size()) bytes.resize(std::min(bytes.size() + (std::size_t{1} << 16), most));
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(handleOf(file), bytes.data() + filled, wanted, &got, nullptr)) {
      result.error = lastError(name);
      break;
    }
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
  return result;
}

Result<std::uint64_t> sizeOf(OpenFile& file, const std::string& name) {
  Result<std::uint64_t> result;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handleOf(file), &size)) result.error = lastError(name);
  else result.value = static_cast<std::uint64_t>(size.QuadPart);
  return result;
}

Result<char> byteAt(OpenFile& file, std::uint64_t offset, const std::string& name) {
  Result<char> byte;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  if (!ReadFile(handleOf(file), &byte.value, 1, &got, &at)) byte.error = lastError(name);
  else if (got != 1) byte.error = errorFromErrno(EIO, name);
  return byte;
}

// Every write goes to the end of the file, as with O_APPEND.
Failure writeAll(OpenFile& file, std::string_view bytes, const std::string& name) {
  if (!SetFilePointerEx(handleOf(file), LARGE_INTEGER{}, nullptr, FILE_END)) return lastError(name);
  while (!bytes.empty()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(handleOf(file), bytes.data(), wanted, &written, nullptr)) return lastError(name);
    if (written == 0) return errorFromErrno(ENOSPC, name);
    bytes.remove_prefix(written);
  }
  return std::nullopt;
}

Failure truncate(OpenFile& file, std::uint64_t size, const std::string& name) {
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  if (!SetFilePointerEx(handleOf(file), end, nullptr, FILE_BEGIN) || !SetEndOfFile(handleOf(file)))
    return lastError(name);
  return std::nullopt;
}

void startWriteBack(OpenFile&) {}  // Windows has no call that starts writing without waiting

Failure putOnDisk(OpenFile& file, const std::string& name) {
  if (!FlushFileBuffers(handleOf(file))) return lastError(name);
  return std::nullopt;
}

Failure putDataOnDisk(OpenFile& file, const std::string& name) { return putOnDisk(file, name); }

Failure replaceWith(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& name) {
  // WRITE_THROUGH: the call returns once the new name is on disk, as a rename followed by a
  // wait for the folder would.
  if (!retryWhileHeld(Refusal::SharingOrDenied, [&] {
        return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
      }))
    return lastError(name);
  return std::nullopt;
}

Failure remove(const std::filesystem::path& path, const std::string& name) {
  if (!retryWhileHeld(Refusal::SharingOrDenied, [&] { return DeleteFileW(path.c_str()) != 0; }))
    return lastError(name);
  return std::nullopt;
}

}  // namespace vc::system_file
