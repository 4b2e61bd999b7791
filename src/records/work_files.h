#pragma once
// The work files that new bytes are written to before they take a file's name: beside the file,
// named after it, "<file>.<eight letters or digits>.new". A crash between writing one and
// renaming it leaves it behind, a whole copy of the file each time; the next start removes it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/data_folder.h"

namespace vc {

// A work file's path beside `target`, its eight characters drawn at random.
std::filesystem::path randomWorkFileName(const std::filesystem::path& target);

// True when `candidate` names a work file of the file `name` (letter case aside, as the folder
// may spell the file otherwise).
bool isWorkFileOf(std::string_view candidate, std::string_view name);

// Removes every work file of the files `names` that the folder holds, and nothing else: a
// name of that form that is not a plain file (a folder, a link) is no work file of ours and
// stays. A file that can't be removed stays too. Returns the names of the files removed.
std::vector<std::string> removeLeftoverWorkFiles(const DataFolder& folder, const std::vector<std::string>& names);

}  // namespace vc
