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

// The log's records; a missing log is an empty one. A line that can't be read is passed over
// and reported once.
Result<std::vector<QsoRecord>> readLogRecords(Context& ctx) {
  Result<std::vector<QsoRecord>> records;
  Result<std::string> bytes = readWholeFile(ctx.folder, kLogFile);
  if (!bytes.ok()) {
    if (bytes.error->number != error_number::fileNotFound) records.error = bytes.error;
    return records;
  }
  Failure badLine = readQsoRecords(bytes.value, [&](const QsoRecord& record, int) {
    records.value.push_back(record);
    return true;
  });
  if (badLine) report(ctx, *badLine);
  return records;
}

// The first chapter, as the number pattern writes it, that the table does not vouch for.
std::optional<std::string> firstInvalidChapter(const std::vector<QsoRecord>& records, const ChapterVouch& vouch) {
  for (const QsoRecord& record : records) {
    std::string chapter = formatThreeDigits(record.Chapter);
    if (!vouch.valid(chapter)) return chapter;
  }
  return std::nullopt;
}

// What the log says the lists and the bonus-call file hold: each (chapter, mode) pair of the
// counted records once, in the order of first appearance; one line per bonus claim.
struct RebuiltLists {
  std::array<std::vector<std::string>, kChapterModes.size()> chapters;
  std::string bonusCalls;
};

RebuiltLists rebuildLists(const std::vector<QsoRecord>& records) {
  RebuiltLists lists;
  std::array<std::unordered_set<std::string>, kChapterModes.size()> seen;
  for (const QsoRecord& record : records) {
    if (record.Comment == kDupeMarker) continue;
    if (record.Comment == kBonusClaimMarker) lists.bonusCalls += quotedLine({trimmed(record.Callsign)});
    std::optional<ChapterMode> mode = chapterModeOfModeKey(record.Mode);
    if (!mode) continue;
    const auto index = static_cast<std::size_t>(*mode);
    if (seen[index].insert(record.Chapter).second) lists.chapters[index].push_back(record.Chapter);
  }
  return lists;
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
    chapterTotal(form.counters, mode) = static_cast<std::int16_t>(list.count());
  }
  form.N = 0;
}

void countRecords(Context& ctx, const std::vector<QsoRecord>& records) {
  for (const QsoRecord& record : records) {
    if (record.Comment == kDupeMarker) continue;
    for (const FileError& failure : CountContact(ctx.form.counters, record.Band, record.Mode)) report(ctx, failure);
  }
  if (Failure failure = recomputeTotal(ctx.form.counters)) report(ctx, *failure);
  ShowCounters(ctx.form);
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
  Result<std::vector<QsoRecord>> records = readLogRecords(ctx);
  if (!records.ok()) return report(ctx, *records.error);
  if (std::optional<std::string> invalid = firstInvalidChapter(records.value, ChapterVouch(table.value))) {
    ctx.op.message(invalidChapterText(*invalid));
    ctx.window.endProgram();
    return;
  }

  ZeroCounters(ctx.form.counters);
  const RebuiltLists lists = rebuildLists(records.value);
  writeFiles(ctx, lists);
  showLists(ctx.form, lists);
  countRecords(ctx, records.value);
  ctx.op.message(std::string(kRecountCompleted));
}

}  // namespace vc
