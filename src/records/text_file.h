#pragma once
// Whole-file operations on the data folder. Each call opens, works and closes; no handle is
// kept between operator actions, so the operator may copy the files while the program runs.

#include <string>
#include <string_view>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline constexpr std::string_view kLineEnd = "\r\n";

// The file's bytes. A missing file is an error (number 53).
Result<std::string> readWholeFile(const DataFolder& folder, const std::string& name);

// Appends `bytes` in one write and puts them on disk before returning; creates the file when
// it is missing.
Failure appendToFile(const DataFolder& folder, const std::string& name, std::string_view bytes);

// Replaces the file with `bytes`: written to a work file first, put on disk, then renamed over
// the old one, so a failure never leaves a half-written file behind.
Failure replaceFile(const DataFolder& folder, const std::string& name, std::string_view bytes);

// Opens the file for appending and closes it at once: creates an empty file when missing and
// leaves an existing one unchanged.
Failure touchFile(const DataFolder& folder, const std::string& name);

// Deletes the file; a missing file is an error (number 53).
Failure removeFile(const DataFolder& folder, const std::string& name);

// Calls visit(line, lineNumber) for every line of `bytes`, numbered from 1, without its line
// end (CR LF, or a lone LF). A last line without a line end is a line too; an empty text has
// no lines. visit returns false to stop early.
template <class Visit>
void forEachLine(std::string_view bytes, Visit&& visit) {
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::size_t stop = (end > start && bytes[end - 1] == '\r') ? end - 1 : end;
    if (!visit(bytes.substr(start, stop - start), ++lineNumber)) return;
    start = next;
  }
}

}  // namespace vc
