#include "records/start_message_flag.h"

#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {

Result<std::string> readStartMessageFlag(const DataFolder& folder) {
  Result<std::string> result;
  Result<std::string> bytes = readWholeFile(folder, kStartMessageFlagFile);
  if (!bytes.ok()) {
    result.error = bytes.error;
    return result;
  }
  forEachLine(bytes.value, [&](std::string_view line, int) {
    LineValues values = splitValues(line);
    if (!values.values.empty()) result.value = values.values.front();
    return false;
  });
  return result;
}

Failure storeStartMessageFlag(const DataFolder& folder, const std::string& word) {
  return replaceFile(folder, kStartMessageFlagFile, quotedLine({word}));
}

}  // namespace vc
