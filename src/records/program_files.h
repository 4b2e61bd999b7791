#pragma once
// Every file the program keeps in its data folder, so that a name made from the operator's
// input (the summary's) can be kept from landing on one of them.

#include <optional>
#include <string>
#include <vector>

namespace vc {

// The function-key message file, kept by the keyer's messages.
inline const std::string kMessageFile = "CWbuffRecord.txt";

// The names the program creates its data files under.
const std::vector<std::string>& programFiles();

// The program's file that `name` would be, letter case aside; none when it is no such file.
std::optional<std::string> programFileNamed(const std::string& name);

}  // namespace vc
