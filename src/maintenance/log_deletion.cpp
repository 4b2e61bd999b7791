#include "maintenance/log_deletion.h"

#include <array>
#include <string>

#include "maintenance/rebuild_mark.h"
#include "records/bonus_calls.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "records/worked_chapters.h"
#include "screen/error_message.h"
#include "screen/tally_view.h"

namespace vc {
namespace {

constexpr std::string_view kFirstQuestion = "Are you sure you want to Delete the QSOLOG  and associated files?";
constexpr std::string_view kSecondQuestion =
    "Are you REALLY SURE you want to Delete the QSOLOG?  You will LOSE YOUR LOG!";

// In the order they are deleted. The first four come back empty at once; the bonus-call file
// only with the next claim or the next start.
std::array<std::string, 5> deletedFiles() {
  return {kLogFile, workedChapterFile(ChapterMode::Phone), workedChapterFile(ChapterMode::CW),
          workedChapterFile(ChapterMode::Digital), kBonusCallFile};
}
constexpr std::size_t kRecreatedFiles = 4;

// False when a file could not be deleted for any reason but its absence.
bool deleteFiles(Context& ctx) {
  for (const std::string& file : deletedFiles()) {
    Failure failure = removeFile(ctx.folder, file);
    if (failure && failure->number != error_number::fileNotFound) {
      endAfterFailure(ctx, *failure);
      return false;
    }
  }
  return true;
}

bool recreateFiles(Context& ctx) {
  const std::array<std::string, 5> files = deletedFiles();
  for (std::size_t i = 0; i < kRecreatedFiles; ++i) {
    if (Failure failure = touchFile(ctx.folder, files[i])) {
      endAfterFailure(ctx, *failure);
      return false;
    }
  }
  return true;
}

void zeroTallies(Context& ctx) {
  MainForm& form = ctx.form;
  ZeroCounters(form.counters);
  SetCounters(ctx);
  for (ChapterMode mode : kChapterModes) {
    form.workedList(mode).clear();
    chapterTotal(form.counters, mode) = 0;
  }
  // The clock's next refresh writes the zeros.
  for (TextBox* total : {&form.txtTotChap, &form.txtOChptot, &form.txtDigChapTot}) total->text.clear();
}

}  // namespace

void DeleteLog(Context& ctx) {
  if (!ctx.op.ask(std::string(kFirstQuestion))) return;
  if (!ctx.op.ask(std::string(kSecondQuestion))) return;
  // The log goes first; lists left behind by a crash are emptied at the next start, which
  // tells by the log whether it was deleted.
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  std::optional<std::string_view> logBefore;
  if (log.ok()) logBefore = log.value;
  RebuildMark mark(ctx.folder, MarkedChange::Deletion, logBefore);
  if (mark.failure()) return endAfterFailure(ctx, *mark.failure());
  if (!deleteFiles(ctx)) return mark.keep();
  ctx.form.txtRecentLog.text.clear();
  if (!recreateFiles(ctx)) return mark.keep();
  zeroTallies(ctx);
}

}  // namespace vc
