#include "app/startup.h"

#include "app/login_window.h"
#include "app/start_housekeeping.h"
#include "app/start_message.h"
#include "entry/log_view.h"
#include "morse/keying.h"
#include "morse/message_file.h"
#include "morse/port_commands.h"
#include "records/bonus_calls.h"
#include "records/chapter_table.h"
#include "records/file_name.h"
#include "records/history_file.h"
#include "records/login_record.h"
#include "records/number_pattern.h"
#include "records/qso_log.h"
#include "records/qso_log_search.h"
#include "records/text_file.h"
#include "screen/error_message.h"
#include "screen/focus.h"
#include "screen/station_values.h"
#include "screen/tally_view.h"

namespace vc {
namespace {

void setDefaults(MainForm& form) {
  ZeroCounters(form.counters);
  form.HistoryFile = "On";
  form.Counting = "Yes";
  form.Prompt = "OFF";
  form.BonusTim = "ON";
  form.NewChapTim = "ON";
  form.frmCounters.visible = false;
  form.txtPrevCon.visible = false;
  form.txtNewChap.visible = false;
}

void showStation(MainForm& form, const LoginRecord& station) {
  form.Label12.caption = " " + station.callsign + " - - " + station.contestYear;
  form.txtTotOtrCts.text = std::to_string(form.uHr);
  form.Timer1.intervalMs = 1000;
  form.Timer1.enabled = true;
  form.cboBand.index = 3;  // "20"
  form.cboMode.index = 0;  // "PHN"
}

// Opening for appending creates a missing file and leaves an existing one as it is. Failures
// here pass silently: each file is created again, or its absence reported, where it is used.
void createMissingFiles(const DataFolder& folder) {
  for (const std::string* name : {&kBonusCallFile, &kHistoryFile, &workedChapterFile(ChapterMode::Phone),
                                  &workedChapterFile(ChapterMode::CW), &workedChapterFile(ChapterMode::Digital)})
    touchFile(folder, *name);
}

// The program can't check chapters without the table; without it the program ends.
bool chapterTablePresent(Context& ctx) {
  Result<std::string> table = readWholeFile(ctx.folder, kChapterTableFile);
  if (table.ok()) return true;
  if (table.error->number == error_number::fileNotFound) {
    ctx.op.message(
        "The VCChapters File is not found.You must copy\r\nthe VCChapters.txt file to  the same folder that "
        "has\r\nVCWinLog.");
    ctx.window.endProgram();
  } else {
    endAfterFailure(ctx, *table.error);
  }
  return false;
}

void loadWorkedChapterLists(Context& ctx) {
  for (ChapterMode mode : kChapterModes) {
    Result<std::vector<std::string>> chapters = readWorkedChapterFile(ctx.folder, mode);
    if (!chapters.ok()) {
      reportError(ctx.op, *chapters.error, own_line::startUp);
      continue;
    }
    ListBox& list = ctx.form.workedList(mode);
    for (const std::string& chapter : chapters.value) list.add(formatThreeDigits(chapter));
    takeChapterTotal(ctx.form, mode);
  }
}

std::string startUpLogLine(const QsoRecord& r) {
  return "  " + r.QsoDate + "  " + r.QsoTime + r.Callsign + "  " + r.RptSent + " " + r.RptRcv + " " + r.Chapter +
         " " + r.Name + "  " + r.Band + " " + r.Mode + " " + r.Comment + "\r\n";
}

// The last nine records of the log (all of them when there are fewer).
void showRecentLog(Context& ctx) {
  MainForm& form = ctx.form;
  form.txtRecentLog.visible = true;
  Result<std::string> bytes = readWholeFile(ctx.folder, kLogFile);
  if (!bytes.ok()) {
    reportError(ctx.op, *bytes.error, own_line::startUp);
    return;
  }
  Failure badLine = readLastQsoRecords(bytes.value, kRecentLogLines, [&](const QsoRecord& record) {
    form.txtRecentLog.text += startUpLogLine(record);
    return true;
  });
  if (badLine) reportError(ctx.op, *badLine, own_line::startUp);
}

// Creates a missing log. A log that can be read but not written still holds contacts: they
// are counted and shown, and the operator learns now, not at the next Insert, that no contact
// can be logged. A log that can't be read (missing and not to be made, not a file, far too
// large) is reported once, and the tallies and the recent log stay empty. True when the log
// can be read.
bool checkLog(Context& ctx) {
  Failure unwritable = touchFile(ctx.folder, kLogFile);
  if (Result<std::string> log = readWholeFile(ctx.folder, kLogFile); !log.ok()) {
    const bool missing = log.error->number == error_number::fileNotFound;
    reportError(ctx.op, missing && unwritable ? *unwritable : *log.error, own_line::startUp);
    return false;
  }
  if (!unwritable) return true;
  ctx.op.message("VCWinLog can't write to the Log file\r\n" + nameOfPath(ctx.folder.file(kLogFile)) + "\r\n(" +
                     unwritable->description + ").\r\nThe contacts in it are counted, but no contact can be "
                     "logged until the file can be written.",
                 std::nullopt, Icon::Exclamation);
  return true;
}

}  // namespace

void runStartUp(Context& ctx, Keying& keying) {
  MainForm& form = ctx.form;
  resetKeying(keying);
  setDefaults(form);

  // No readable login record: the first run, on which the station's details are collected. A
  // record that is there but can't be read (not a file, far too large) is reported first.
  Result<LoginRecord> login = readLoginRecord(ctx.folder);
  const bool firstRun = !login.ok();
  if (firstRun && login.error->number != error_number::fileNotFound)
    reportError(ctx.op, *login.error, own_line::loginFileRead);
  const LoginRecord station = firstRun ? LoginRecord{} : login.value;
  if (firstRun) {
    greetNewStation(ctx.op);
    form.visible = false;
    showLoginWindow(ctx.login);
  } else {
    takeStationValues(form, station);
  }
  showStation(form, station);
  sweepWorkFiles(ctx.folder, station);
  createMissingFiles(ctx.folder);
  if (!chapterTablePresent(ctx)) return;
  ensureStartMessageFlag(ctx);
  const bool logReadable = checkLog(ctx);
  if (logReadable) finishUnfinishedRebuild(ctx);
  loadWorkedChapterLists(ctx);
  loadMessages(ctx, station);
  if (logReadable) {
    SetCounters(ctx);
    showRecentLog(ctx);
  } else {
    ShowCounters(form);
  }
  if (!firstRun) offerStartMessage(ctx);
  applyPlainLayout(form);
  returnFocus(form, form.txtCallsign);
}

}  // namespace vc
