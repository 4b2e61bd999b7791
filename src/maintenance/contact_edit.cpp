#include "maintenance/contact_edit.h"

#include <array>
#include <filesystem>
#include <set>
#include <system_error>

#include "records/line_format.h"
#include "records/number_pattern.h"
#include "records/qso_log.h"
#include "records/system_file.h"
#include "records/text_file.h"

namespace vc {
namespace {

// No line of the log holds `lineNumber`.
FileError missingLine(int lineNumber) {
  return FileError{error_number::inputPastEnd,
                   "Input past end of file: line " + std::to_string(lineNumber) + " of " + kLogFile};
}

// A line that is not a contact: the log is left as it is, so that it can be mended by hand.
FileError unreadableLine(int lineNumber) {
  return FileError{error_number::inputPastEnd, "Line " + std::to_string(lineNumber) + " of " + kLogFile +
                                                   " is not a contact of ten values in double quotes; the Log was "
                                                   "not changed"};
}

// Where each line of the log starts and ends (line end included), every line read as a
// contact; the first line that is not one is the failure.
struct LineSpan {
  std::size_t start = 0, end = 0;
};

// Calls visit(fields, line, span) for every line of the log read as a contact; the first line
// that is not one is the failure and nothing more is visited.
template <class Visit>
Failure forEachContactLine(std::string_view log, Visit&& visit) {
  Failure failure;
  QsoLineReader reader;
  QsoFields fields;
  std::size_t start = 0;
  forEachLine(log, [&](std::string_view line, int lineNumber) {
    if (!reader.read(line, fields)) {
      failure = unreadableLine(lineNumber);
      return false;
    }
    const std::size_t offset = static_cast<std::size_t>(line.data() - log.data());
    const std::size_t next = log.find('\n', offset + line.size());
    const LineSpan span{start, next == std::string_view::npos ? log.size() : next + 1};
    start = span.end;
    return visit(fields, line, span, lineNumber);
  });
  return failure;
}

Failure findLine(std::string_view log, int wanted, LineSpan& span, QsoRecord* record) {
  bool found = false;
  Failure failure = forEachContactLine(log, [&](const QsoFields& fields, std::string_view, LineSpan lineSpan, int n) {
    if (n == wanted) {
      span = lineSpan;
      found = true;
      if (record) record->assign(fields);
    }
    return true;
  });
  if (!failure && !found) failure = missingLine(wanted);
  return failure;
}

// A fixed field's value as the program compares it: without padding, a report sent with at
// least two digits and a chapter with three, so "059" and "59" are one report.
std::string valueOf(std::size_t field, std::string_view text) {
  if (field == 1) return formatWithLeadingZeros(trimmedView(text), 2);
  if (field == 3) return formatThreeDigits(trimmedView(text));
  return trimmed(text);
}

// The replacement with every value the correction leaves as it was taken from the logged record,
// so the bytes of a value typed by hand ("099", a leading space) stay as they are.
QsoRecord keptUntouched(const QsoRecord& logged, QsoRecord replacement) {
  const std::array<const std::string*, 9> before = {&logged.Callsign, &logged.RptSent, &logged.RptRcv,
                                                    &logged.Chapter,  &logged.Name,    &logged.Band,
                                                    &logged.Mode,     &logged.QsoDate, &logged.QsoTime};
  const std::array<std::string*, 9> after = {&replacement.Callsign, &replacement.RptSent, &replacement.RptRcv,
                                             &replacement.Chapter,  &replacement.Name,    &replacement.Band,
                                             &replacement.Mode,     &replacement.QsoDate, &replacement.QsoTime};
  for (std::size_t i = 0; i < before.size(); ++i)
    if (valueOf(i, *before[i]) == valueOf(i, *after[i])) *after[i] = *before[i];
  return replacement;
}

bool sameRecord(const QsoRecord& a, const QsoRecord& b) {
  return a.Callsign == b.Callsign && a.RptSent == b.RptSent && a.RptRcv == b.RptRcv && a.Chapter == b.Chapter &&
         a.Name == b.Name && a.Band == b.Band && a.Mode == b.Mode && a.QsoDate == b.QsoDate &&
         a.QsoTime == b.QsoTime && a.Comment == b.Comment;
}

// The comment a contact gets when it stops being a dupe: what the chapter check gives its
// chapter, the non-member mark for 599.
std::string_view commentOfACountedContact(std::string_view chapter) {
  return trimmedView(chapter) == "599" ? kNonMemberMarker : std::string_view();
}

// The line with its comment replaced: only the comment's bytes when it stands in quotes, the
// whole line as the program writes it otherwise.
void appendWithComment(std::string& out, std::string_view line, std::string_view lineWithEnd,
                       const QsoFields& fields, std::string_view comment) {
  const char* at = fields.Comment.data();
  const bool inLine = at > line.data() && at + fields.Comment.size() < line.data() + line.size();
  if (inLine && at[-1] == '"' && at[fields.Comment.size()] == '"') {
    const std::size_t start = static_cast<std::size_t>(at - lineWithEnd.data());
    out.append(lineWithEnd.substr(0, start)).append(comment).append(lineWithEnd.substr(start + fields.Comment.size()));
    return;
  }
  QsoRecord record;
  record.assign(fields);
  record.Comment = comment;
  out += record.toLogLine();
}

}  // namespace

Result<std::string> remarkedDupes(std::string_view log, const std::set<std::string>& callsigns) {
  Result<std::string> result;
  std::string& out = result.value;
  out.reserve(log.size() + 16);
  std::set<std::string> worked;  // callsign, band and mode of each contact counted so far
  std::size_t copiedTo = 0;
  result.error = forEachContactLine(log, [&](const QsoFields& fields, std::string_view line, LineSpan span, int) {
    const std::string callsign = trimmed(fields.Callsign);
    if (!callsigns.contains(callsign)) return true;
    const bool dupe =
        !worked.insert(callsign + '\n' + trimmed(fields.Band) + '\n' + trimmed(fields.Mode)).second;
    if (dupe == (fields.Comment == kDupeMarker)) return true;
    out.append(log.substr(copiedTo, span.start - copiedTo));
    appendWithComment(out, line, log.substr(span.start, span.end - span.start), fields,
                      dupe ? kDupeMarker : commentOfACountedContact(fields.Chapter));
    copiedTo = span.end;
    return true;
  });
  out.append(log.substr(copiedTo));
  return result;
}

Result<std::string> correctedLog(std::string_view log, const ContactCorrection& correction) {
  Result<std::string> result;
  LineSpan span;
  QsoRecord logged;
  if (Failure failure = findLine(log, correction.lineNumber, span, &logged)) {
    result.error = failure;
    return result;
  }
  std::set<std::string> callsigns = {trimmed(logged.Callsign)};
  std::string replacement;
  if (correction.replacement) {
    const QsoRecord record = keptUntouched(logged, *correction.replacement);
    replacement = sameRecord(record, logged) ? std::string(log.substr(span.start, span.end - span.start))
                                             : record.toLogLine();
    callsigns.insert(trimmed(record.Callsign));
  }
  std::string corrected;
  corrected.reserve(log.size() + replacement.size());
  corrected.append(log.substr(0, span.start)).append(replacement).append(log.substr(span.end));
  // The line's own line end is kept with its bytes; a last line without one gets one when it is
  // written anew.
  return remarkedDupes(corrected, callsigns);
}

Result<QsoRecord> contactOnLine(std::string_view log, int lineNumber) {
  Result<QsoRecord> result;
  LineSpan span;
  result.error = findLine(log, lineNumber, span, &result.value);
  return result;
}

int lastLineNumber(std::string_view log) {
  int last = 0;
  forEachLine(log, [&](std::string_view, int lineNumber) {
    last = lineNumber;
    return true;
  });
  return last;
}

Failure replaceLog(const DataFolder& folder, std::string_view previous, std::string_view corrected,
                   const std::function<void()>& onDisk) {
  namespace fs = std::filesystem;
  // The previous log becomes the backup as it stands, by a second name for its bytes: no copy,
  // so the correction needs room for the corrected log alone. A file system without links gets
  // a copy instead.
  const fs::path log = folder.file(kLogFile), backup = folder.file(kLogBackupFile),
                 link = folder.file(kLogBackupLinkFile);
  std::error_code error;
  fs::remove(link, error);
  fs::create_hard_link(log, link, error);
  const bool linked = !error;
  FileReplacements files(folder);
  if (!linked) files.write(kLogBackupFile, previous);
  files.write(kLogFile, corrected);
  files.sync();
  if (onDisk) onDisk();
  // The backup is in place before the log is replaced, so it always holds the log as it was.
  Failure failure;
  if (linked) {
    failure = system_file::replaceWith(link, backup, kLogBackupFile);
  } else {
    failure = files.install(kLogBackupFile);
  }
  if (linked) fs::remove(link, error);
  if (failure) return failure;
  return files.install(kLogFile);
}

}  // namespace vc
