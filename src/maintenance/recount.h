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

// What a rebuild from the log came to.
struct TallyRebuild {
  // The first chapter of the log the table does not vouch for; then nothing was changed.
  std::optional<std::string> invalidChapter;
  // Every list file and "BonusCall.txt" holds what the log says; a file that could not be
  // written has been reported.
  bool filesWritten = false;
};

// The recount's rebuild from the log's bytes, without its messages: counters, worked-chapter
// lists and their files, "BonusCall.txt" and the chapter totals, as the recount leaves them.
TallyRebuild rebuildTallies(Context& ctx, const std::vector<ChapterRecord>& chapterTable, std::string_view log);

// The worked-chapter list files and "BonusCall.txt" alone rebuilt from the log's bytes, as the
// recount writes them; the window is left as it is, for the files to be loaded afterwards.
TallyRebuild rebuildListFiles(Context& ctx, const std::vector<ChapterRecord>& chapterTable, std::string_view log);

}  // namespace vc
