#pragma once
// "NoGreeting.txt": one quoted word, "YES" to show the start message at the next start, "NO"
// not to; any other content shows it.

#include <string>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kStartMessageFlagFile = "NoGreeting.txt";

// The one value the file holds ("" when it is empty).
Result<std::string> readStartMessageFlag(const DataFolder& folder);

// Rewrites the file whole with the word in double quotes.
Failure storeStartMessageFlag(const DataFolder& folder, const std::string& word);

}  // namespace vc
