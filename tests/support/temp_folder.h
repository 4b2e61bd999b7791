#pragma once
// A fresh folder for one test, removed afterwards.

#include <filesystem>
#include <string>
#include <vector>

namespace vc::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes a file byte for byte.
  void write(const std::string& name, const std::string& bytes) const;
  // The file's bytes; "<missing>" when no file is spelt exactly `name` (where letter case is not
  // told apart, as on Windows, another spelling opens the file but is not it).
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Copies the chapter table shipped with the program into the folder.
  void addShippedChapterTable() const;

 private:
  bool holdsExactly(const std::string& name) const;
  std::filesystem::path path_;
};

// The lines of a data file, without their line ends.
std::vector<std::string> fileLines(const TempFolder& folder, const std::string& name);

}  // namespace vc::test
