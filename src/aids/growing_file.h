#pragma once
// Follows a data file that the program only appends to: at each look, what was added since
// the last one, or the whole file when it was rewritten, replaced or removed meanwhile.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "records/data_folder.h"

namespace vc {

class GrowingFile {
 public:
  explicit GrowingFile(std::string name) : name_(std::move(name)) {}

  struct Change {
    bool fromTheTop = false;  // `bytes` is the whole file: forget what was read before
    std::string bytes;        // what was added, or the whole file
  };
  // Nothing when the file's size and time are as they were at the last look (and, where the
  // system keeps whole seconds, its bytes too). A file that can't be read counts as empty.
  std::optional<Change> look(const DataFolder& folder);
  // The next look reads the whole file.
  void forget() { seen_ = false; }

 private:
  std::string name_;
  bool seen_ = false;
  std::uintmax_t fileSize_ = 0;
  std::filesystem::file_time_type fileTime_{};
  std::filesystem::file_time_type lookedAt_{};  // when the file was last read
  std::size_t readSize_ = 0;  // the bytes taken so far, a byte-order mark left out
  std::size_t readHash_ = 0;  // of those bytes
};

}  // namespace vc
