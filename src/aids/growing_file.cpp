#include "aids/growing_file.h"

#include <functional>
#include <string_view>

#include "records/text_file.h"

namespace vc {
namespace {

std::size_t hashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

}  // namespace

std::optional<GrowingFile::Change> GrowingFile::look(const DataFolder& folder) {
  const std::filesystem::path path = folder.file(name_);
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  std::filesystem::file_time_type time{};
  if (error) {
    size = 0;
  } else {
    time = std::filesystem::last_write_time(path, error);
  }
  if (seen_ && size == fileSize_ && time == fileTime_) return std::nullopt;

  Result<std::string> read = readWholeFile(folder, name_);
  std::string bytes = read.ok() ? std::move(read.value) : std::string();
  Change change;
  // Bytes added after the ones read before are an append; any other change starts over.
  const bool appended = seen_ && bytes.size() >= readSize_ &&
                        hashOf(std::string_view(bytes).substr(0, readSize_)) == readHash_;
  change.fromTheTop = !appended;
  change.bytes = appended ? bytes.substr(readSize_) : bytes;
  seen_ = true;
  fileSize_ = size;
  fileTime_ = time;
  readSize_ = bytes.size();
  readHash_ = hashOf(bytes);
  return change;
}

}  // namespace vc
