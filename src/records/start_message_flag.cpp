/*
 * Reads and rewrites a one-word settings file; each store replaces the whole content.
 */
#include "records/start_message_flag.h"

#include "records/line_format.h"
#include "records/text_file.h"
#include "records/value_file.h"

namespace vc {

Result<std::string> readStartMessageFlag(const DataFolder& folder) {
  Result<std::string> result;
  result.error = forEachValueLine(folder, kStartMessageFlagFile, size_limit::settingsFile,
                                  [&](std::vector<std::string>& values) {
    // Without a value the result stays the empty string; further values on the line are ignored.
    if (!values.empty()) result.value = std::move(values.front());
    return false;  // the first line holds the word
  });
  return result;
}

Failure storeStartMessageFlag(const DataFolder& folder, const std::string& word) {
  return replaceFile(folder, kStartMessageFlagFile, quotedLine({word}));
}

}  // namespace vc
