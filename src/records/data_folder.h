#pragma once
// The program's working folder. Data files are named by the program in more than one letter
// case ("CWBuffRecord.txt" and "CWbuffRecord.txt" are one file), so every name is resolved
// against what is really in the folder without regard to case.

#include <filesystem>
#include <string>
#include <vector>

namespace vc {

// True when the two file names are one name, letter case aside.
bool sameNameIgnoringCase(const std::string& a, const std::string& b);

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  // The path of the file that matches `name` ignoring case; when none exists, the path the
  // file gets when it is created under `name`.
  std::filesystem::path file(const std::string& name) const;
  const std::filesystem::path& root() const { return root_; }
  // The path of a file spelt exactly `name`, whatever else is in the folder.
  std::filesystem::path exactly(const std::string& name) const;
  // The files whose names match `name` ignoring case but are spelt otherwise.
  std::vector<std::filesystem::path> otherSpellings(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace vc
