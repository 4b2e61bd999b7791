#include "maintenance/recount.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "maintenance/rebuild_mark.h"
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

// The table is read once. A chapter is valid when the table holds it and it is not the closing
// record's number; a chapter the table does not hold is invalid whatever the table ends with.
class ChapterVouch {
 public:
  explicit ChapterVouch(const std::vector<ChapterRecord>& table) {
    for (const ChapterRecord& record : table) numbers_.insert(record.number);
  }

  bool valid(const std::string& chapter) const { return numbers_.contains(chapter) && chapter != kClosingChapter; }

 private:
  std::unordered_set<std::string> numbers_;
};

// What the recount has learnt about one chapter as the log writes it.
struct ChapterEntry {
  enum class Check : std::uint8_t { NotYet, Valid, Invalid };
  Check check = Check::NotYet;
  std::array<bool, kChapterModes.size()> listed{};
};

// One entry per chapter text of the log, found without hashing for the usual three digits and
// through a map for any other text.
class ChapterBook {
 public:
  ChapterEntry& entry(std::string_view chapter) {
    if (chapter.size() == 3 && isDigit(chapter[0]) && isDigit(chapter[1]) && isDigit(chapter[2]))
      return digits_[static_cast<std::size_t>((chapter[0] - '0') * 100 + (chapter[1] - '0') * 10 + (chapter[2] - '0'))];
    return others_[std::string(chapter)];
  }

 private:
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  std::array<ChapterEntry, 1000> digits_{};
  std::unordered_map<std::string, ChapterEntry> others_;
};

// What the log says the lists and the bonus-call file hold: each (chapter, mode) pair of the
// counted records once, in the order of first appearance; each station that claimed the bonus
// once, at its first claim.
struct RebuiltLists {
  std::array<std::vector<std::string>, kChapterModes.size()> chapters;
  std::string bonusCalls;
};

// Checks every record's chapter, duplicates included, and gathers the lists in memory; nothing
// is written until the whole log has passed.
class ListRebuild {
 public:
  explicit ListRebuild(const ChapterVouch& vouch) : vouch_(vouch) {}

  // False at the first chapter the table does not vouch for.
  bool take(const QsoFields& record) {
    ChapterEntry& entry = book_.entry(record.Chapter);
    if (entry.check == ChapterEntry::Check::NotYet)
      entry.check = vouch_.valid(formatThreeDigits(record.Chapter)) ? ChapterEntry::Check::Valid
                                                                    : ChapterEntry::Check::Invalid;
    if (entry.check == ChapterEntry::Check::Invalid) {
      invalidChapter = formatThreeDigits(record.Chapter);
      return false;
    }
    if (record.Comment == kDupeMarker) return true;
    if (record.Comment == kBonusClaimMarker) {
      std::string callsign = trimmed(record.Callsign);
      if (claimed_.insert(callsign).second) lists.bonusCalls += quotedLine({std::move(callsign)});
    }
    // A record of any other mode is in no list; its chapter is listed as the log writes it.
    if (std::optional<ChapterMode> mode = chapterModeOfModeKey(record.Mode)) {
      const auto index = static_cast<std::size_t>(*mode);
      if (!entry.listed[index]) {
        entry.listed[index] = true;
        lists.chapters[index].emplace_back(record.Chapter);
      }
    }
    return true;
  }

  RebuiltLists lists;
  std::optional<std::string> invalidChapter;

 private:
  const ChapterVouch& vouch_;
  ChapterBook book_;
  std::unordered_set<std::string> claimed_;
};

// The new files are written and put on disk, with one wait for the disk for all four, and each
// is then renamed over its old one: at every moment each file holds either its old lists or its
// new ones, whole, and a file whose new one can't be written keeps the old. True when every
// file took its new lists.
bool writeFiles(Context& ctx, const RebuiltLists& lists) {
  const std::array<std::string, 4> files = {workedChapterFile(ChapterMode::Phone), workedChapterFile(ChapterMode::CW),
                                            workedChapterFile(ChapterMode::Digital), kBonusCallFile};
  FileReplacements replacements(ctx.folder);
  for (ChapterMode mode : kChapterModes) {
    std::string bytes;
    for (const std::string& chapter : lists.chapters[static_cast<std::size_t>(mode)]) {
      bytes += inQuotes(chapter);
      bytes += kLineEnd;
    }
    replacements.write(workedChapterFile(mode), bytes);
  }
  replacements.write(kBonusCallFile, lists.bonusCalls);
  replacements.sync();
  bool written = true;
  for (const std::string& file : files) {
    if (Failure failure = replacements.install(file)) {
      report(ctx, *failure);
      written = false;
    }
  }
  if (Failure failure = touchFile(ctx.folder, kLogFile)) report(ctx, *failure);
  return written;
}

bool holdsContact(std::string_view log) {
  bool found = false;
  readQsoFields(log, [&](const QsoFields&, int) {
    found = true;
    return false;  // one is enough
  });
  return found;
}

void showLists(MainForm& form, const RebuiltLists& lists) {
  for (ChapterMode mode : kChapterModes) form.workedList(mode).replaceAll(lists.chapters[static_cast<std::size_t>(mode)]);
  form.N = 0;
}

}  // namespace

TallyRebuild rebuildTallies(Context& ctx, const std::vector<ChapterRecord>& chapterTable, std::string_view log) {
  // One pass checks the chapters, gathers the lists and counts every contact from zero.
  const ChapterVouch vouch(chapterTable);
  ListRebuild rebuild(vouch);
  CountingScan counting(Counters{});
  Failure unreadLine = readQsoFields(log, [&](const QsoFields& record, int) {
    if (!rebuild.take(record)) return false;
    counting.add(record);
    return true;
  });
  if (rebuild.invalidChapter) return {rebuild.invalidChapter, false};
  if (unreadLine) counting.fail(*unreadLine);

  const bool written = writeFiles(ctx, rebuild.lists);
  showLists(ctx.form, rebuild.lists);
  // The chapter totals come from the rebuilt lists.
  counting.finish(ctx);
  return {std::nullopt, written};
}

TallyRebuild rebuildListFiles(Context& ctx, const std::vector<ChapterRecord>& chapterTable, std::string_view log) {
  const ChapterVouch vouch(chapterTable);
  ListRebuild rebuild(vouch);
  readQsoFields(log, [&](const QsoFields& record, int) { return rebuild.take(record); });
  if (rebuild.invalidChapter) return {rebuild.invalidChapter, false};
  return {std::nullopt, writeFiles(ctx, rebuild.lists)};
}

void Recount(Context& ctx) {
  // Everything is read and checked before anything is changed, so an invalid chapter leaves
  // the lists and the bonus-call file as they were. A missing log is an empty one.
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  if (!log.ok() && log.error->number != error_number::fileNotFound) return report(ctx, *log.error);
  // A score of 0 is no reason to refuse: contacts whose worked-chapter files were lost show it,
  // and then a recount is what is needed.
  if (!holdsContact(log.value)) {
    ctx.op.message(std::string(kNothingToRecount));
    return;
  }
  Result<std::vector<ChapterRecord>> table = readChapterTable(ctx.folder);
  if (!table.ok()) return report(ctx, *table.error);
  // A table without records vouches for no chapter; the log is not to blame for that.
  if (table.value.empty()) return report(ctx, emptyChapterTable());

  // The lists are replaced one file after another; a crash on the way leaves the mark.
  RebuildMark mark(ctx.folder, MarkedChange::Recount, std::nullopt);
  if (mark.failure()) return report(ctx, *mark.failure());
  const TallyRebuild rebuilt = rebuildTallies(ctx, table.value, log.value);
  if (rebuilt.invalidChapter) {
    ctx.op.message(invalidChapterText(*rebuilt.invalidChapter));
    ctx.window.endProgram();
    return;
  }
  if (!rebuilt.filesWritten) mark.keep();
  ctx.op.message(std::string(kRecountCompleted));
}

}  // namespace vc
