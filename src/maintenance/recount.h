#pragma once
// Counters > Recount: every tally rebuilt from the log alone, after every chapter in the log
// has been checked against the chapter table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/chapter_table.h"
#include "screen/context.h"

namespace vc {

// Rebuilds the counters, the three worked-chapter lists with their files and "BonusCall.txt".
// A chapter the table does not vouch for ends the program before any file is touched. Refused
// when the log holds no contact.
void Recount(Context& ctx);

// The recount's rebuild from the log's bytes, without its messages: counters, worked-chapter
// lists and their files, "BonusCall.txt" and the chapter totals, as the recount leaves them.
// Returns the first chapter of the log the table does not vouch for, and then changes nothing.
std::optional<std::string> rebuildTallies(Context& ctx, const std::vector<ChapterRecord>& chapterTable,
                                          std::string_view log);

}  // namespace vc
