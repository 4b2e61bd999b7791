#pragma once
// Whole-file operations on the data folder. Each call opens, works and closes; no handle is
// kept between operator actions, so the operator may copy the files while the program runs.

#include <string>
#include <string_view>
#include <vector>

#include "records/bounded_read.h"
#include "records/data_folder.h"
#include "records/file_error.h"
#include "records/system_file.h"

namespace vc {

inline constexpr std::string_view kLineEnd = "\r\n";

// What a text editor on Windows puts at the start of a file it saves as UTF-8. The program's
// files are Windows-1252 and never start with it; a file that does was saved by an editor.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The file's bytes, less a UTF-8 byte-order mark at its start. A missing file is an error
// (number 53); anything but a regular file, or one larger than `sizeLimit`, is refused
// unread (number 75).
Result<std::string> readWholeFile(const DataFolder& folder, const std::string& name,
                                  std::size_t sizeLimit = size_limit::dataFile);

// Appends `lines` (each ended by CR LF) and puts them on disk before returning; creates the
// file when it is missing. A last line without its line end is ended first, in the same
// write. A failed append leaves the file exactly as it was.
Failure appendToFile(const DataFolder& folder, const std::string& name, std::string_view lines);

// Which file a replacement lands on: the one the folder holds under the name in any letter case
// (a data file), or one spelt exactly as given (a file named for someone else to find).
enum class Spelling { AsInFolder, Exactly };

// Replaces the file with `bytes`: written to a work file first, put on disk, then renamed over
// the old one, so a failure never leaves a half-written file behind. The work file is created
// new under a name of its own beside the file, so a file or link already in the folder is
// never written through.
Failure replaceFile(const DataFolder& folder, const std::string& name, std::string_view bytes,
                    Spelling spelling = Spelling::AsInFolder);

// Several files replaced together, each as replaceFile does, with one wait for the disk in
// place of one per file. Each file's new bytes go to a work file beside it; sync() puts every
// work file on disk at once; install() then renames a work file over its file. Until then the
// files are untouched, and a work file never installed is removed when the batch ends.
class FileReplacements {
 public:
  explicit FileReplacements(const DataFolder& folder) : folder_(folder) {}
  FileReplacements(const FileReplacements&) = delete;
  FileReplacements& operator=(const FileReplacements&) = delete;
  ~FileReplacements();

  // Writes the file's work file; a failure is kept for install().
  void write(const std::string& name, std::string_view bytes, Spelling spelling = Spelling::AsInFolder);
  // Waits until every work file written is on disk.
  void sync();
  // Renames the file's work file over the file, after sync() when that has not run yet.
  // Returns the first failure in writing, syncing or renaming it; a file never written here is
  // left as it is.
  Failure install(const std::string& name);

 private:
  struct WorkFile {
    std::string name;
    std::filesystem::path target;
    std::filesystem::path work;
    system_file::OpenFile file;
    Failure failure;
    bool installed = false;
  };
  void finish(WorkFile& file);

  const DataFolder& folder_;
  std::vector<WorkFile> files_;
  bool synced_ = false;
};

// Opens the file for appending and closes it at once: creates an empty file when missing and
// leaves an existing one unchanged.
Failure touchFile(const DataFolder& folder, const std::string& name);

// Deletes the file; a missing file is an error (number 53).
Failure removeFile(const DataFolder& folder, const std::string& name);

// The line of `bytes` that starts at `start`, without its line end (CR LF, or a lone LF), and
// where the next line starts. A last line without a line end is a line too.
struct LineAt {
  std::string_view line;
  std::size_t next;
};
inline LineAt lineAt(std::string_view bytes, std::size_t start) {
  std::size_t end = bytes.find('\n', start);
  const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
  if (end == std::string_view::npos) end = bytes.size();
  const std::size_t stop = (end > start && bytes[end - 1] == '\r') ? end - 1 : end;
  return {bytes.substr(start, stop - start), next};
}

// Calls visit(line, lineNumber) for every line of `bytes` (lineAt()), numbered from 1. An empty
// text has no lines. visit returns false to stop early.
template <class Visit>
void forEachLine(std::string_view bytes, Visit&& visit) {
  int lineNumber = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    const LineAt at = lineAt(bytes, start);
    if (!visit(at.line, ++lineNumber)) return;
    start = at.next;
  }
}

}  // namespace vc
