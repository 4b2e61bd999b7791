#pragma once
// "BonusCall.txt": one claimed callsign per line, in double quotes, in the order logged.

#include <string>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kBonusCallFile = "BonusCall.txt";

// Appends the callsign, without surrounding spaces, as one quoted line.
Failure appendBonusCall(const DataFolder& folder, const std::string& callsign);

}  // namespace vc
