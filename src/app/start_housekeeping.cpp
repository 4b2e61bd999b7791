#include "app/start_housekeeping.h"

#include <filesystem>
#include <system_error>

#include "aids/aid_commands.h"
#include "exports/export_commands.h"
#include "maintenance/contact_edit.h"
#include "maintenance/rebuild_mark.h"
#include "maintenance/recount.h"
#include "radio/radio_settings_file.h"
#include "records/chapter_table.h"
#include "records/line_format.h"
#include "records/program_files.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "records/windows1252.h"
#include "records/work_files.h"
#include "reports/summary_file.h"
#include "screen/error_message.h"

namespace vc {
namespace {

// The mark is left by a crash, or kept by a change that could not rebuild the lists after it.
constexpr std::string_view kListsRebuilt =
    "The last change to the Log did not reach the chapter lists.  The chapter lists and the bonus calls have "
    "been rebuilt from the Log.";
// A crash before the log itself changed: what the operator did is not in the log.
constexpr std::string_view kContactNotLogged =
    "VCWinLog stopped while logging the last contact, before it reached the Log: that contact was not logged.  "
    "Log it again.";
constexpr std::string_view kChangeNotMade =
    "VCWinLog stopped during the last change to the Log, before the change reached it: the Log is as it was.  "
    "Make the change again.";

std::string_view unfinishedChangeText(const MarkedOutcome& outcome) {
  if (!outcome.logAsBefore) return kListsRebuilt;
  if (outcome.change == MarkedChange::Contact) return kContactNotLogged;
  if (outcome.change == MarkedChange::Correction || outcome.change == MarkedChange::Deletion) return kChangeNotMade;
  return kListsRebuilt;
}

// The log's second name, left by a correction cut off while the log became the backup: a plain
// file (another name for the log's bytes, or a copy), never a link or a folder someone put there.
void removeLeftoverBackupLink(const DataFolder& folder) {
  std::error_code error;
  const std::filesystem::path link = folder.file(kLogBackupLinkFile);
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(link, error)))
    std::filesystem::remove(link, error);
}

std::string invalidChapterText(const std::string& chapter) {
  return "The last change to the Log did not reach the chapter lists, and they can't be rebuilt from it: the "
         "Chapter  " +
         chapter + " in your log is invalid!  The counters and chapter lists are rebuilt when it is corrected.";
}

}  // namespace

void sweepWorkFiles(const DataFolder& folder, const LoginRecord& station) {
  std::vector<std::string> names = programFiles();
  names.insert(names.end(), {kLogBackupFile, kRadioSettingsFile, kRebuildMarkFile});
  if (!station.callsign.empty() || !station.contestYear.empty())
    names.push_back(summaryFileName(station.callsign, station.contestYear));
  if (!trimmedView(station.callsign).empty()) {
    for (const std::string& name : exportFileNames(station)) names.push_back(name);
    names.push_back(ratePictureFileName(station));
  }
  removeLeftoverWorkFiles(folder, names);
  removeLeftoverBackupLink(folder);
}

void finishUnfinishedRebuild(Context& ctx) {
  if (!rebuildMarked(ctx.folder)) return;
  // Until both can be read the mark stays, and the next start tries again.
  Result<std::vector<ChapterRecord>> table = readChapterTable(ctx.folder);
  if (!table.ok()) return reportError(ctx.op, *table.error, own_line::startUp);
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  if (!log.ok()) return reportError(ctx.op, *log.error, own_line::startUp);
  const MarkedOutcome outcome = markedOutcome(ctx.folder, log.value);
  const TallyRebuild rebuilt = rebuildListFiles(ctx, table.value, log.value);
  if (rebuilt.invalidChapter)
    return ctx.op.message(invalidChapterText(*rebuilt.invalidChapter), std::nullopt, Icon::Exclamation);
  if (!rebuilt.filesWritten) return;  // each file that could not be written was reported
  clearRebuildMark(ctx.folder);
  ctx.op.message(std::string(unfinishedChangeText(outcome)), std::nullopt, Icon::Exclamation);
}

}  // namespace vc
