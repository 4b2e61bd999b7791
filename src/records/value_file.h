#pragma once
// Reading a small data file of values (the shared line format) line by line.

#include <string>
#include <string_view>
#include <vector>

#include "records/data_folder.h"
#include "records/file_error.h"
#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {

// Reads the file whole and hands the values of each line, in file order, to `visit`, which
// takes them as a std::vector<std::string>& and returns false to stop. When the file can't be
// read, nothing is visited and the failure is returned.
template <class Visit>
Failure forEachValueLine(const DataFolder& folder, const std::string& name, std::size_t sizeLimit, Visit&& visit) {
  Result<std::string> bytes = readWholeFile(folder, name, sizeLimit);
  if (!bytes.ok()) return bytes.error;
  forEachLine(bytes.value, [&](std::string_view line, int) {
    LineValues values = splitValues(line);
    return visit(values.values);
  });
  return std::nullopt;
}

}  // namespace vc
