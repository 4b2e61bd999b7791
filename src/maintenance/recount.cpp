#include "maintenance/recount.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "records/bonus_calls.h"
#include "records/chapter_table.h"
#include "records/line_format.h"
#include "records/number_pattern.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "screen/error_message.h"
#include "screen/tally_view.h"

namespace vc {
namespace {

constexpr std::string_view kNothingToRecount = "You have nothing to Re-Count";
constexpr std::string_view kRecountCompleted = "RECOUNT has completed  Click OK to continue";

void report(Context& ctx, const FileError& failure) { reportError(ctx.op, failure, own_line::counters); }

std::string invalidChapterText(const std::string& chapter) {
  return "The Chapter  " + chapter + " in your log is invalid! The program will close.  Correct your log and try again.";
}

// The table is read once. A lookup stops on the first record holding the chapter, or runs to
// the table's last record; it is invalid when the record it stops on is the closing one.
class ChapterVouch {
 public:
  explicit ChapterVouch(const std::vector<ChapterRecord>& table)
      : absentPasses_(!table.empty() && table.back().number != kClosingChapter) {
    for (const ChapterRecord& record : table) numbers_.insert(record.number);
  }

  bool valid(const std::string& chapter) const {
    return numbers_.contains(chapter) ? chapter != kClosingChapter : absentPasses_;
  }

 private:
  std::unordered_set<std::string> numbers_;
  bool absentPasses_;  // a table without any records vouches for nothing
};

// What the log says the lists and the bonus-call file hold: each (chapter, mode) pair of the
// counted records once, in the order of first appearance; one line per bonus claim.
struct RebuiltLists {
  std::array<std::vector<std::string>, kChapterModes.size()> chapters;
  std::string bonusCalls;
};

// One pass over the log checks every record's chapter, duplicates included, and gathers the
// lists in memory; nothing is written until the whole log has passed.
class ListRebuild {
 public:
  explicit ListRebuild(const ChapterVouch& vouch) : vouch_(vouch) {}

  // False at the first chapter the table does not vouch for.
  bool take(const QsoRecord& record) {
    std::string chapter = formatThreeDigits(record.Chapter);
    if (!vouch_.valid(chapter)) {
      invalidChapter = std::move(chapter);
      return false;
    }
    if (record.Comment == kDupeMarker) return true;
    if (record.Comment == kBonusClaimMarker) lists.bonusCalls += quotedLine({trimmed(record.Callsign)});
    // A record of any other mode is in no list; its chapter is listed as the log writes it.
    if (std::optional<ChapterMode> mode = chapterModeOfModeKey(record.Mode)) {
      const auto index = static_cast<std::size_t>(*mode);
      if (seen_[index].insert(record.Chapter).second) lists.chapters[index].push_back(record.Chapter);
    }
    return true;
  }

  RebuiltLists lists;
  std::optional<std::string> invalidChapter;

 private:
  const ChapterVouch& vouch_;
  std::array<std::unordered_set<std::string>, kChapterModes.size()> seen_;
};

// A missing log is an empty one. A line that can't be read is passed over here and reported
// when the counters are rebuilt.
Failure readLog(const DataFolder& folder, ListRebuild& rebuild) {
  Result<std::string> bytes = readWholeFile(folder, kLogFile);
  if (!bytes.ok()) return bytes.error->number == error_number::fileNotFound ? std::nullopt : bytes.error;
  readQsoRecords(bytes.value, [&](const QsoRecord& record, int) { return rebuild.take(record); });
  return std::nullopt;
}

void writeFiles(Context& ctx, const RebuiltLists& lists) {
  const std::array<std::string, 4> files = {workedChapterFile(ChapterMode::Phone), workedChapterFile(ChapterMode::CW),
                                            workedChapterFile(ChapterMode::Digital), kBonusCallFile};
  for (const std::string& file : files)
    if (Failure failure = removeFile(ctx.folder, file)) report(ctx, *failure);
  for (ChapterMode mode : kChapterModes) {
    std::string bytes;
    for (const std::string& chapter : lists.chapters[static_cast<std::size_t>(mode)]) bytes += quotedLine({chapter});
    if (Failure failure = replaceFile(ctx.folder, workedChapterFile(mode), bytes)) report(ctx, *failure);
  }
  if (Failure failure = replaceFile(ctx.folder, kBonusCallFile, lists.bonusCalls)) report(ctx, *failure);
  if (Failure failure = touchFile(ctx.folder, kLogFile)) report(ctx, *failure);
}

void showLists(MainForm& form, const RebuiltLists& lists) {
  for (ChapterMode mode : kChapterModes) {
    ListBox& list = form.workedList(mode);
    list.clear();
    for (const std::string& chapter : lists.chapters[static_cast<std::size_t>(mode)]) list.add(chapter);
  }
  form.N = 0;
}

}  // namespace

void Recount(Context& ctx) {
  if (ctx.form.txtTotScore.text == "0") {
    ctx.op.message(std::string(kNothingToRecount));
    return;
  }
  // Everything is read and checked before anything is changed, so an invalid chapter leaves
  // the lists and the bonus-call file as they were.
  Result<std::vector<ChapterRecord>> table = readChapterTable(ctx.folder);
  if (!table.ok()) return report(ctx, *table.error);
  const ChapterVouch vouch(table.value);
  ListRebuild rebuild(vouch);
  if (Failure failure = readLog(ctx.folder, rebuild)) return report(ctx, *failure);
  if (rebuild.invalidChapter) {
    ctx.op.message(invalidChapterText(*rebuild.invalidChapter));
    ctx.window.endProgram();
    return;
  }

  ZeroCounters(ctx.form.counters);
  writeFiles(ctx, rebuild.lists);
  showLists(ctx.form, rebuild.lists);
  // Counting every contact of the log into the zeroed block takes the chapter totals from the
  // rebuilt lists.
  SetCounters(ctx);
  ctx.op.message(std::string(kRecountCompleted));
}

}  // namespace vc
