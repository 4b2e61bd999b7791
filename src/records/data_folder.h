#pragma once
// The program's working folder. Data files are named by the program in more than one letter
// case ("CWBuffRecord.txt" and "CWbuffRecord.txt" are one file), so every name is resolved
// against what is really in the folder without regard to case.

#include <filesystem>
#include <string>

namespace vc {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  // The path of the file that matches `name` ignoring case; when none exists, the path the
  // file gets when it is created under `name`.
  std::filesystem::path file(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace vc
