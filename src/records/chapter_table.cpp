/*
 * Loads the chapter table into memory and answers lookups by a linear scan. A lookup without a
 * match still returns the table's last record, so its result has to pass vouchesFor before it
 * counts as proof that the chapter exists.
 */
#include "records/chapter_table.h"

#include <cstdlib>

#include "records/value_file.h"

namespace vc {

Result<std::vector<ChapterRecord>> readChapterTable(const DataFolder& folder) {
  Result<std::vector<ChapterRecord>> result;
  result.error = forEachValueLine(folder, kChapterTableFile, size_limit::dataFile,
                                  [&](std::vector<std::string>& values) {
    if (values.empty()) return true;
    // A line with a single value gets an empty name, and values past the second are dropped.
    values.resize(2);
    result.value.push_back({std::move(values[0]), std::move(values[1])});
    return true;
  });
  return result;
}

std::optional<ChapterRecord> lookUpChapter(const std::vector<ChapterRecord>& table, const std::string& chapter) {
  for (const ChapterRecord& record : table)
    if (record.number == chapter) return record;
  if (table.empty()) return std::nullopt;
  return table.back();
}

bool isClosingRecord(const ChapterRecord& record) {
  char* end = nullptr;
  // Compared as a number, so "0999" closes the table too; end stays at the start when there are no
  // digits.
  long number = std::strtol(record.number.c_str(), &end, 10);
  return end != record.number.c_str() && number == 999;
}

bool vouchesFor(const ChapterRecord& found, const std::string& chapter) {
  return found.number == chapter && !isClosingRecord(found);
}

FileError emptyChapterTable() {
  return {error_number::inputPastEnd, "Input past end of file: " + kChapterTableFile};
}

}  // namespace vc
