#pragma once
// The chapters still needed: per mode, the chapters of the chapter table not yet worked.

#include <array>
#include <string>
#include <vector>

#include "records/chapter_table.h"
#include "records/worked_chapters.h"

namespace vc {

// Per mode in kChapterModes order, the table's chapters in table order that the mode's worked
// list (its chapters as listed, spaces around them left out) does not hold. The non-member
// pseudo-chapter 599, chapter 088 (which the chapter field takes as clearing the row) and the
// table's closing record are not chapters to need.
std::array<std::vector<ChapterRecord>, 3> chaptersNeeded(const std::vector<ChapterRecord>& table,
                                                         const std::array<std::vector<std::string>, 3>& worked);

// "012  Kestrelfield Chapter": a needed chapter as its list shows it.
std::string neededChapterLine(const ChapterRecord& chapter);

// "Phone: 37 needed": the caption over a mode's list.
std::string neededCaption(ChapterMode mode, std::size_t count);

}  // namespace vc
