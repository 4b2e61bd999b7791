/*
 * Makes, recognises and clears the temporary files that new bytes pass through. The name
 * randomWorkFileName builds is the form isWorkFileOf tests, and both take its length and ending
 * from the same constants, so a change of form must reach both. removeLeftoverWorkFiles walks the
 * folder once and deletes only plain files whose names pass that test.
 */
#include "records/work_files.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <system_error>

#include "records/file_name.h"

namespace vc {
namespace {

constexpr std::size_t kRandomLength = 8;
constexpr std::string_view kExtension = ".new";

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::filesystem::path randomWorkFileName(const std::filesystem::path& target) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Each thread seeds a generator of its own once, so concurrent callers share no state.
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string suffix(kRandomLength, ' ');
  for (char& c : suffix) c = kLetters[random() % kLetters.size()];
  std::filesystem::path work = target;
  work += "." + suffix + std::string(kExtension);
  return work;
}

bool isWorkFileOf(std::string_view candidate, std::string_view name) {
  // For a seven-character name this is 7 + 1 + 8 + 4 = 20; checking it first keeps the positions
  // read below in range.
  const std::size_t length = name.size() + 1 + kRandomLength + kExtension.size();
  if (candidate.size() != length || !candidate.ends_with(kExtension)) return false;
  if (!sameNameIgnoringCase(std::string(candidate.substr(0, name.size())), std::string(name))) return false;
  const std::string_view random = candidate.substr(name.size() + 1, kRandomLength);
  return candidate[name.size()] == '.' &&
         std::all_of(random.begin(), random.end(), [](char c) { return isLetterOrDigit(c); });
}

std::vector<std::string> removeLeftoverWorkFiles(const DataFolder& folder, const std::vector<std::string>& names) {
  std::vector<std::string> removed;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.root(), ec)) {
    const std::string found = nameOfPath(entry.path().filename());
    bool leftover = false;
    for (const std::string& name : names) leftover = leftover || isWorkFileOf(found, name);
    if (!leftover) continue;
    std::error_code statusError, removeError;
    // The status is the entry's own, so a link to a regular file is not followed and stays.
    if (!std::filesystem::is_regular_file(entry.symlink_status(statusError))) continue;
    if (std::filesystem::remove(entry.path(), removeError)) removed.push_back(found);
  }
  return removed;
}

}  // namespace vc
