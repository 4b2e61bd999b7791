/*
 * Builds the Cabrillo or ADIF text of the log and writes it to the data folder, on one path where
 * the two formats differ only by their ExportFormat. exportLog reads the login record and the log,
 * passes both to the format's build function and replaces the file only once the whole text
 * exists. A step that fails is reported with the format's own last line and ends the command.
 * exportFileNames takes its extensions from the same two constants, so its list agrees with the
 * files written.
 */
#include "exports/export_commands.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "exports/adif_log.h"
#include "exports/cabrillo_categories.h"
#include "exports/cabrillo_log.h"
#include "records/calendar_time.h"
#include "records/file_name.h"
#include "records/line_format.h"
#include "records/program_settings.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "reports/summary_file.h"
#include "reports/summary_sheet.h"
#include "screen/error_message.h"

namespace vc {
namespace {

struct ExportFormat {
  std::string_view title;      // as the operator's message names it
  std::string_view extension;
  std::string_view ownLine;    // the common error message's last line
  // Returns the complete text with its contact count, or an error, in which case nothing of the
  // text is used.
  std::function<Result<ExportedLog>(Context&, const LoginRecord&, std::string_view logBytes)> build;
};

// The current UTC time as ADIF writes it, yyyymmdd hhmmss.
std::string utcTimestamp() {
  const std::tm utc = utcCalendarTime(std::time(nullptr));
  char text[32];
  // strftime returns the length without the closing null, 15 for "20240309 070502", so the string
  // holds just the text.
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d %H%M%S", &utc);
  return std::string(text, length);
}

std::string createdBy() {
  return std::string(settings::programName) + " " + std::string(settings::programVersion);
}

Result<ExportedLog> buildCabrillo(Context& ctx, const LoginRecord& login, std::string_view logBytes) {
  // The claimed score is the summary's final score: the tallies on screen plus the bonus.
  Result<std::vector<std::string>> claims = readBonusClaims(ctx.folder);
  // A failure to read the claims ends the export, as the score would otherwise go out without its
  // bonus.
  if (!claims.ok()) return Result<ExportedLog>{{}, claims.error};
  Result<CabrilloCategories> categories = readCabrilloCategories(ctx.folder);
  if (!categories.ok()) return Result<ExportedLog>{{}, categories.error};
  // CabrilloStation holds only a view of this string and references to the login record and the
  // categories, so all of them must live until cabrilloLog returns.
  const std::string program = createdBy();
  return cabrilloLog(
      {login, settings::contestId, finalScore(ctx.form.counters, claims.value.size()), program, categories.value},
      logBytes);
}

Result<ExportedLog> buildAdif(Context&, const LoginRecord& login, std::string_view logBytes) {
  const std::string timestamp = utcTimestamp();
  return adifLog({login, settings::contestId, settings::digitalModeAdif, settings::programName,
                  settings::programVersion, timestamp},
                 logBytes);
}

const ExportFormat kCabrillo{"Cabrillo", ".log", "This error occurred exporting the Cabrillo log", buildCabrillo};
const ExportFormat kAdif{"ADIF", ".adi", "This error occurred exporting the ADIF log", buildAdif};

void exportLog(Context& ctx, const ExportFormat& format) {
  Result<LoginRecord> login = readLoginRecord(ctx.folder);
  if (!login.ok()) return reportError(ctx.op, *login.error, format.ownLine);
  // The callsign becomes part of the file's name, so a blank one is refused for both formats
  // before the log is read.
  if (trimmedView(login.value.callsign).empty())
    return reportError(ctx.op, {error_number::fileNotFound, kLoginFile + " holds no station callsign"},
                       format.ownLine);
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  if (!log.ok()) return reportError(ctx.op, *log.error, format.ownLine);

  Result<ExportedLog> exported = format.build(ctx, login.value, log.value);
  // No export file has been touched yet, so one from an earlier export survives a log line that is
  // refused.
  if (!exported.ok()) return reportError(ctx.op, *exported.error, format.ownLine);
  const std::string name = exportFileName(login.value, format.extension);
  if (Failure failure = replaceFile(ctx.folder, name, exported.value.text))
    return reportError(ctx.op, *failure, format.ownLine);

  const std::int64_t contacts = exported.value.contacts;
  // Only a count of one takes the singular; zero gives "0 contacts."
  ctx.op.message("The " + std::string(format.title) + " log has been written to File " +
                 nameOfPath(ctx.folder.file(name).filename()) + " with " + std::to_string(contacts) +
                 (contacts == 1 ? " contact." : " contacts."));
}

}  // namespace

// Named as the file's own header names the station: in ASCII, Ø as the digit zero.
std::string exportFileName(const LoginRecord& station, std::string_view extension) {
  // Both values are trimmed first, which keeps the padding of the login record's fields out of the
  // name.
  return stationFileName(asAscii(trimmedView(station.callsign)), asAscii(trimmedView(station.contestYear)), extension);
}

std::vector<std::string> exportFileNames(const LoginRecord& station) {
  return {exportFileName(station, kCabrillo.extension), exportFileName(station, kAdif.extension)};
}

void ExportCabrillo(Context& ctx) { exportLog(ctx, kCabrillo); }
void ExportAdif(Context& ctx) { exportLog(ctx, kAdif); }

void registerExportHandlers(HandlerTable& table) {
  table.commands["mnuExportCabrillo"] = ExportCabrillo;
  table.commands["mnuExportAdif"] = ExportAdif;
}

}  // namespace vc
