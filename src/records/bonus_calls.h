#pragma once
// "BonusCall.txt": one claimed callsign per line, in double quotes, in the order logged. A
// station stands in it once, however many of its contacts claim the bonus.

#include <string>
#include <string_view>
#include <vector>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kBonusCallFile = "BonusCall.txt";

// The callsigns the file's bytes hold, in order, each station once: a file written by an
// earlier version may hold a station more than once.
std::vector<std::string> claimedCallsigns(std::string_view bytes);

// Appends the callsign, without surrounding spaces, as one quoted line, unless the file holds
// it already. A missing file is created.
Failure appendBonusCall(const DataFolder& folder, const std::string& callsign);

}  // namespace vc
