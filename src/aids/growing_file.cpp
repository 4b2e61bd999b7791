#include "aids/growing_file.h"

#include <functional>
#include <string_view>

#include "records/text_file.h"

namespace vc {
namespace {

std::size_t hashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// Some systems keep a file's time in whole seconds (Windows through its C library, FAT
// drives): a file rewritten to the same size within the second of the last look shows the
// same size and time as then. Until the file's time is clearly older than that look, its bytes
// decide. Times finer than a second never end on a whole one by chance, so elsewhere the
// size and time alone still do.
bool mayHideARewrite(std::filesystem::file_time_type time, std::filesystem::file_time_type lookedAt) {
  using namespace std::chrono_literals;
  return time.time_since_epoch() % 1s == std::filesystem::file_time_type::duration::zero() && lookedAt - time < 2s;
}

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
  const bool sameSizeAndTime = seen_ && size == fileSize_ && time == fileTime_;
  if (sameSizeAndTime && !mayHideARewrite(time, lookedAt_)) return std::nullopt;
  lookedAt_ = std::filesystem::file_time_type::clock::now();

  Result<std::string> read = readWholeFile(folder, name_);
  std::string bytes = read.ok() ? std::move(read.value) : std::string();
  if (sameSizeAndTime && bytes.size() == readSize_ && hashOf(bytes) == readHash_) return std::nullopt;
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
