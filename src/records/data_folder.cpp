#include "records/data_folder.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace vc {
bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path DataFolder::file(const std::string& name) const {
  std::filesystem::path exact = root_ / name;
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    if (sameNameIgnoringCase(entry.path().filename().string(), name)) return entry.path();
  }
  return exact;
}

std::vector<std::filesystem::path> DataFolder::otherSpellings(const std::string& name) const {
  std::vector<std::filesystem::path> others;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    const std::string found = entry.path().filename().string();
    if (found != name && sameNameIgnoringCase(found, name)) others.push_back(entry.path());
  }
  return others;
}

}  // namespace vc
