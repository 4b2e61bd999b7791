/*
 * Resolves a data file name against what the folder really holds. Except on Windows, file() tries
 * the exact spelling first; then it scans the folder ignoring case, and falls back to the exact
 * path so that a new file can be created there. Entries are compared as nameOfPath gives them, in
 * the program's own encoding.
 */
#include "records/data_folder.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <type_traits>

#include "records/file_name.h"

namespace vc {
namespace {

// On Windows a name in any letter case opens the file, so a hit says nothing of how the folder
// spells it; the folder is asked instead.
constexpr bool kExistsIgnoresCase = std::is_same_v<std::filesystem::path::value_type, wchar_t>;

}  // namespace

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, so a char above 127 has to
           // be cast first.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path DataFolder::exactly(const std::string& name) const { return root_ / pathOfName(name); }

std::filesystem::path DataFolder::file(const std::string& name) const {
  std::filesystem::path exact = exactly(name);
  std::error_code ec;
  if (!kExistsIgnoresCase && std::filesystem::exists(exact, ec)) return exact;
  // A folder that can't be opened sets ec and gives an empty range, so the exact path is returned.
  // Entries come in no set order: with several spellings present, the one met first wins.
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    if (sameNameIgnoringCase(nameOfPath(entry.path().filename()), name)) return entry.path();
  }
  return exact;
}

std::vector<std::filesystem::path> DataFolder::otherSpellings(const std::string& name) const {
  std::vector<std::filesystem::path> others;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    const std::string found = nameOfPath(entry.path().filename());
    if (found != name && sameNameIgnoringCase(found, name)) others.push_back(entry.path());
  }
  return others;
}

}  // namespace vc
