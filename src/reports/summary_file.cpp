#include "reports/summary_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "records/bonus_calls.h"
#include "records/line_format.h"
#include "records/login_record.h"
#include "records/program_files.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "records/windows1252.h"
#include "reports/summary_sheet.h"
#include "screen/error_message.h"

namespace vc {
namespace {

constexpr std::string_view kSummaryOwnLine = "This error occurred writing the Summary to File";
constexpr std::string_view kCharactersRefusedInNames = "/\\:*?\"<>|";

bool refusedInName(unsigned char c) {
  return c < 32 || c == 127 || kCharactersRefusedInNames.find(static_cast<char>(c)) != std::string_view::npos ||
         unicodeOf1252(static_cast<char>(c)) == kNoCharacter;
}

constexpr std::string_view kNoStationText =
    "The summary can't be written to File: the login holds no callsign and no contest year. Enter them in the "
    "login and try again.";

// The callsign and year name the summary after one of the program's own files: writing it
// would replace that file.
std::string nameClashText(const std::string& finalName, const std::string& programFile) {
  return "The summary can't be written to File " + finalName + ": that is the program's own file " + programFile +
         ". Correct the callsign or the contest year in the login and try again.";
}

// The walk through a list leaves its last entry selected.
void selectLastEntries(MainForm& form) {
  for (ChapterMode mode : kChapterModes) {
    ListBox& list = form.workedList(mode);
    if (list.count() > 0) list.selected = list.count() - 1;
  }
}

// An older file of the final name spelt in another letter case gives way to the new one once
// that is whole, so that one file of the name is left, spelt as the login spells it. A folder
// of that name is no summary and stays.
void removeOtherSpellings(const DataFolder& folder, const std::string& finalName) {
  const std::filesystem::path placed = folder.exactly(finalName);
  for (const std::filesystem::path& other : folder.otherSpellings(finalName)) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(other, ec))) continue;
    // Where letter case is not told apart, the other spelling is the new file itself.
    if (std::filesystem::equivalent(other, placed, ec)) continue;
    std::filesystem::remove(other, ec);
  }
}

// Prints the whole file's text; a failure to read an input stops it.
Failure printSummary(Context& ctx, const LoginRecord& login, LinePrinter& out) {
  Result<std::vector<std::string>> claims = readBonusClaims(ctx.folder);
  if (!claims.ok()) return claims.error;
  Result<std::string> log = readWholeFile(ctx.folder, kLogFile);
  if (!log.ok()) return log.error;

  MainForm& form = ctx.form;
  // A listing line is about as long as its log line; the room for a quarter more covers the
  // sheet, the longest comments and the record numbers that wrap.
  out.reserve(log.value.size() + log.value.size() / 4 + (1 << 16));
  writeSummarySheet(out, {login, form.counters, form.lstCWChapswrked.items, form.lstChptrswrked.items,
                          form.lstDigChapsWrk.items, claims.value});
  std::int64_t recordNumber = 0;
  return readQsoFields(log.value, [&](const QsoFields& record, int) {
    writeListingLine(out, ++recordNumber, record);
    return true;
  });
}

}  // namespace

Result<std::vector<std::string>> readBonusClaims(const DataFolder& folder) {
  Result<std::vector<std::string>> claims;
  if (Failure failure = touchFile(folder, kBonusCallFile)) {
    claims.error = failure;
    return claims;
  }
  Result<std::string> bytes = readWholeFile(folder, kBonusCallFile);
  if (!bytes.ok()) {
    claims.error = bytes.error;
    return claims;
  }
  claims.value = claimedCallsigns(bytes.value);
  if (claims.value.size() > kMaxBonusClaims) claims.value.resize(kMaxBonusClaims);
  return claims;
}

std::string stationFileName(std::string_view callsign, std::string_view year, std::string_view extension) {
  const std::string asGiven = std::string(callsign) + std::string(year) + std::string(extension);
  const std::size_t extensionDot = asGiven.size() - extension.size();
  std::string name = asGiven;
  for (std::size_t i = 0; i < extensionDot; ++i) {
    // A dot before another, or first (which hides a file on Linux).
    const bool strayDot = asGiven[i] == '.' && (i == 0 || asGiven[i - 1] == '.' || asGiven[i + 1] == '.');
    if (refusedInName(static_cast<unsigned char>(asGiven[i])) || strayDot) name[i] = '_';
  }
  return name;
}

std::string summaryFileName(std::string_view callsign, std::string_view year) {
  return stationFileName(callsign, year, ".txt");
}

void SummaryToFile(Context& ctx) {
  Result<LoginRecord> login = readLoginRecord(ctx.folder);
  if (!login.ok()) return reportError(ctx.op, *login.error, kSummaryOwnLine);
  // Without either the file would be ".txt", hidden and named for no one.
  if (trimmed(login.value.callsign).empty() && trimmed(login.value.contestYear).empty())
    return ctx.op.message(std::string(kNoStationText), std::nullopt, Icon::Exclamation);
  // The folder holds the name in the system's encoding (file_name.h).
  const std::string finalName = summaryFileName(login.value.callsign, login.value.contestYear);
  if (std::optional<std::string> clash = programFileNamed(finalName))
    return ctx.op.message(nameClashText(finalName, *clash), std::nullopt, Icon::Exclamation);
  LinePrinter text;
  if (Failure failure = printSummary(ctx, login.value, text)) return reportError(ctx.op, *failure, kSummaryOwnLine);
  selectLastEntries(ctx.form);

  if (Failure failure = replaceFile(ctx.folder, finalName, text.bytes(), Spelling::Exactly))
    return reportError(ctx.op, *failure, kSummaryOwnLine);
  removeOtherSpellings(ctx.folder, finalName);

  ctx.op.message("Your DODAV Results for " + login.value.contestYear + " has been printed to File " + finalName);
}

void registerReportHandlers(HandlerTable& table) { table.commands["mnuToFile"] = SummaryToFile; }

}  // namespace vc
