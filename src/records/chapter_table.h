#pragma once
// The supplied chapter table "VCChapters.txt": chapter number (three digits) and name per line,
// the closing record 999 last. The program never writes it.

#include <optional>
#include <string>
#include <vector>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kChapterTableFile = "VCChapters.txt";
inline const std::string kClosingChapter = "999";

struct ChapterRecord {
  std::string number;
  std::string name;
};

// Every record in file order.
Result<std::vector<ChapterRecord>> readChapterTable(const DataFolder& folder);

// The record the reading stops on: the first whose number equals `chapter` exactly, or, when
// none does, the last record of the table (the closing record 999). A table without records
// gives none: it can't vouch for any chapter.
std::optional<ChapterRecord> lookUpChapter(const std::vector<ChapterRecord>& table, const std::string& chapter);

// The closing record: the number 999.
bool isClosingRecord(const ChapterRecord& record);

// Whether the record a lookup stopped on vouches for the chapter: it holds the chapter and is
// not the closing record. A chapter the table does not hold is invalid whatever the table's
// last record is.
bool vouchesFor(const ChapterRecord& found, const std::string& chapter);

// The failure that reports a table without a single record.
FileError emptyChapterTable();

}  // namespace vc
