/*
 * Gives a test a randomly named directory under the system's temporary path and moves bytes in and
 * out in binary mode, so line ends stay as written. Reads and existence checks share one directory
 * listing that compares spelling. fileLines then splits what read returns.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>

#ifndef VC_SOURCE_DIR
#define VC_SOURCE_DIR "."
#endif

namespace vc::test {
namespace {

// A test names a file by the bytes a Linux folder shows, UTF-8; Windows gets the same characters.
std::filesystem::path utf8Path(const std::string& name) { return std::u8string(name.begin(), name.end()); }

}  // namespace

TempFolder::TempFolder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("vcwinlog-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / utf8Path(name), std::ios::binary) << bytes;
}

// For "a/b.txt" this lists "a" and looks for "b.txt"; a directory that cannot be listed gives
// false.
bool TempFolder::holdsExactly(const std::string& name) const {
  std::error_code ec;
  const std::filesystem::path path = utf8Path(name);
  for (const auto& entry : std::filesystem::directory_iterator(path_ / path.parent_path(), ec))
    if (entry.path().filename() == path.filename()) return true;
  return false;
}

std::string TempFolder::read(const std::string& name) const {
  if (!holdsExactly(name)) return "<missing>";
  std::ifstream in(path_ / utf8Path(name), std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool TempFolder::exists(const std::string& name) const { return holdsExactly(name); }

void TempFolder::addShippedChapterTable() const {
  std::filesystem::copy_file(std::filesystem::path(VC_SOURCE_DIR) / "data" / "VCChapters.txt", path_ / "VCChapters.txt",
                             std::filesystem::copy_options::overwrite_existing);
}

// A final CRLF adds no empty line, but an inner one does: "a\r\n\r\nb\r\n" gives "a", "", "b". An
// empty file gives no lines, a missing one the single line "<missing>".
std::vector<std::string> fileLines(const TempFolder& folder, const std::string& name) {
  std::vector<std::string> lines;
  const std::string bytes = folder.read(name);
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find("\r\n", from);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

}  // namespace vc::test
