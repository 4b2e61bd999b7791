/*
 * Converts log records into the checked form the export formats share, and refuses a value they
 * can't carry with an error that names the log line or the login file. exportableStation covers
 * the station's own values, which are the same for every contact; exportedContact runs once per
 * record and refills one ExportedContact. That contact carries state between records: the date
 * last read and the station's side of the exchange. Its texts are views, not copies, so the record
 * must outlive their use. appendAscii and appendNameToken turn those views into output text.
 */
#include "exports/exported_contact.h"

#include <array>
#include <optional>

#include "records/calendar.h"
#include "records/quoted_value.h"
#include "records/line_format.h"
#include "records/qso_log.h"

namespace vc {
namespace {

// The bands the band box offers, and the WARC bands a hand-edited log may hold.
constexpr std::array<ExportBand, 11> kBands{{{"160", "1800", "160m"},
                                             {"80 ", "3500", "80m"},
                                             {"40 ", "7000", "40m"},
                                             {"30 ", "10100", "30m"},
                                             {"20 ", "14000", "20m"},
                                             {"17 ", "18068", "17m"},
                                             {"15 ", "21000", "15m"},
                                             {"12 ", "24890", "12m"},
                                             {"10 ", "28000", "10m"},
                                             {"6  ", "50", "6m"},
                                             {"2  ", "144", "2m"}}};

// Windows-1252 bytes 192 to 255 by their base letter; Ø (216) is the callsigns' zero.
constexpr std::string_view kLettersFrom192 = "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";

// Callers pass the trimmed value, so a field of spaces gets the "holds no" wording and anything
// else is quoted in the message.
FileError refused(std::string_view where, std::string_view what, std::string_view value) {
  if (value.empty())
    return FileError{error_number::typeMismatch,
                     std::string(where) + " holds no " + std::string(what) + " and can't be exported"};
  return FileError{error_number::typeMismatch, std::string(where) + " holds the " + std::string(what) + " " +
                                                   quotedValue(value) + " that can't be exported"};
}

std::string logLine(int lineNumber) { return "Line " + std::to_string(lineNumber) + " of " + kLogFile; }

// The three numbers of a date split at `separator`, in the order written.
std::optional<std::array<std::string_view, 3>> dateParts(std::string_view date, char separator) {
  // Exactly two separators are needed: "3/9/2024" gives "3", "9" and "2024", while "3/9" and
  // "3/9/20/24" give nothing. Parts may be empty here; readDate's digit counts refuse them.
  const std::size_t first = date.find(separator);
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = date.find(separator, first + 1);
  if (second == std::string_view::npos || date.find(separator, second + 1) != std::string_view::npos)
    return std::nullopt;
  return std::array<std::string_view, 3>{date.substr(0, first), date.substr(first + 1, second - first - 1),
                                         date.substr(second + 1)};
}

void writeDigits(char* out, int value, int count) {
  // Fills from the last digit back, so 7 in two places gives "07". No closing null is written, and
  // a value with more digits than `count` would lose its leading ones; the callers pass only
  // values already checked to fit.
  for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
}

// The date's day of the calendar; each form has one order of its numbers, and the year has
// four digits, so no date is read as a day it might not mean.
std::optional<CalendarDay> readDate(std::string_view text) {
  std::string_view yearText, monthText, dayText;
  // The separator decides the order: "03/09/2024", "2024-03-09" and "09.03.2024" are all 9 March.
  if (auto slashed = dateParts(text, '/')) {
    monthText = (*slashed)[0], dayText = (*slashed)[1], yearText = (*slashed)[2];
  } else if (auto dashed = dateParts(text, '-')) {
    yearText = (*dashed)[0], monthText = (*dashed)[1], dayText = (*dashed)[2];
  } else if (auto dotted = dateParts(text, '.')) {
    dayText = (*dotted)[0], monthText = (*dotted)[1], yearText = (*dotted)[2];
  } else {
    return std::nullopt;
  }
  const std::optional<int> year = digitsValue(yearText, 4, 4), month = digitsValue(monthText, 1, 2),
                           day = digitsValue(dayText, 1, 2);
  // The digit counts refuse a two-digit year, so no century is ever assumed, and isCalendarDay
  // refuses a day such as 2/30/2024.
  if (!year || !month || !day || !isCalendarDay({*year, *month, *day})) return std::nullopt;
  return CalendarDay{*year, *month, *day};
}

std::optional<TimeOfDay> readTime(std::string_view text) {
  const std::size_t colon = text.find(':');
  // Without a colon the last two characters are the minutes, so "705" and "0705" both read as
  // 7:05, as does "7:05". A text of two characters or fewer without a colon leaves the hour empty
  // and is refused below.
  const std::size_t hourDigits = colon != std::string_view::npos ? colon : text.size() >= 2 ? text.size() - 2 : 0;
  const std::size_t minuteStart = colon != std::string_view::npos ? colon + 1 : hourDigits;
  const std::optional<int> hour = digitsValue(text.substr(0, hourDigits), 1, 2),
                           minute = digitsValue(text.substr(minuteStart), 2, 2);
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return TimeOfDay{*hour, *minute};
}

// The limit of nine digits keeps the value within an int; an empty text fails too.
bool isDigits(std::string_view text) { return digitsValue(text, 1, 9).has_value(); }

char asciiOf(char c) {
  // Where char is signed, Ø would be negative and end as "?". As an unsigned byte it is 216 and
  // picks position 24 of the table, the "0".
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 32 && byte < 127) return c;
  if (byte >= 192) return kLettersFrom192[byte - 192];
  return '?';
}

}  // namespace

Failure exportableStation(const LoginRecord& login) {
  const std::string_view callsign = trimmedView(login.callsign), chapter = trimmedView(login.chapterNumber);
  // A space inside the callsign would add a word to every QSO: line, whose columns are split at
  // spaces.
  if (callsign.empty() || callsign.find(' ') != std::string_view::npos)
    return refused(kLoginFile, "station callsign", callsign);
  if (!isDigits(chapter)) return refused(kLoginFile, "station's chapter number", chapter);
  return std::nullopt;
}

// Fields are filled in turn up to the first failure, after which the contact mixes this record
// with the one before and must not be used.
Failure exportedContact(const QsoFields& record, int lineNumber, ExportedContact& contact) {
  const std::string_view bandKey = record.Band;
  // The contact is reused, so without this reset an unknown key would silently keep the previous
  // record's band. Keys are compared with their padding ("80 ", not "80"); trimming is only for
  // the message.
  contact.band = nullptr;
  for (const ExportBand& band : kBands)
    if (band.key == bandKey) contact.band = &band;
  if (!contact.band) return refused(logLine(lineNumber), "band", trimmedView(bandKey));

  const std::string_view modeKey = record.Mode;
  if (modeKey == "PHN") {
    contact.mode = ExportMode::Phone;
  } else if (modeKey == "CW ") {
    contact.mode = ExportMode::Cw;
  } else if (modeKey == "DIG") {
    contact.mode = ExportMode::Digital;
  } else {
    return refused(logLine(lineNumber), "mode", trimmedView(modeKey));
  }

  // A log holds the contacts of a few days in order: most dates are the one before.
  if (std::string_view(record.QsoDate) != contact.dateField) {
    const std::string_view dateText = trimmedView(record.QsoDate);
    const std::optional<CalendarDay> date = readDate(dateText);
    if (!date) return refused(logLine(lineNumber), "date", dateText);
    writeDigits(contact.date, date->year, 4);
    writeDigits(contact.date + 4, date->month, 2);
    writeDigits(contact.date + 6, date->day, 2);
    // Remembered only after the date has been accepted and its digits written, so an equal field
    // in the next record can reuse contact.date. It is a copy because the comparison outlives this
    // record.
    contact.dateField = record.QsoDate;
  }
  const std::string_view timeText = trimmedView(record.QsoTime);
  const std::optional<TimeOfDay> time = readTime(timeText);
  if (!time) return refused(logLine(lineNumber), "time", timeText);
  writeDigits(contact.time, time->hour, 2);
  writeDigits(contact.time + 2, time->minute, 2);

  contact.callsign = trimmedView(record.Callsign);
  if (contact.callsign.empty() || contact.callsign.find(' ') != std::string_view::npos)
    return refused(logLine(lineNumber), "callsign", contact.callsign);
  contact.sent.report = trimmedView(record.RptSent);
  // The text is checked but not replaced by its number, so leading zeros go out as logged.
  if (!isDigits(contact.sent.report)) return refused(logLine(lineNumber), "report sent", contact.sent.report);
  contact.received.report = trimmedView(record.RptRcv);
  if (!isDigits(contact.received.report))
    return refused(logLine(lineNumber), "report received", contact.received.report);
  contact.received.chapter = trimmedView(record.Chapter);
  if (!isDigits(contact.received.chapter))
    return refused(logLine(lineNumber), "chapter", contact.received.chapter);
  // Not checked, since appendNameToken can write a name that is empty or holds spaces.
  contact.received.name = trimmedView(record.Name);
  contact.comment = record.Comment;
  return std::nullopt;
}

// For a line that gave no fields at all; refused() is for a single bad value in a line that did.
FileError unexportableLine(int lineNumber) {
  return FileError{error_number::inputPastEnd, logLine(lineNumber) +
                                                   " is not a contact of ten values in double quotes; nothing was "
                                                   "exported"};
}

bool isCommentMarker(std::string_view comment) {
  // The match is exact, so a marker with more text after it counts as free text.
  return comment == kDupeMarker || comment == kNonMemberMarker || comment == kBonusClaimMarker;
}

void appendAscii(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += text;
  // Starts at the old end, so text already in `out` is left as it was.
  for (std::size_t i = start; i < out.size(); ++i) out[i] = asciiOf(out[i]);
}

std::string asAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendAscii(out, text);
  return out;
}

void appendNameToken(std::string& out, std::string_view name) {
  name = trimmedView(name);
  if (name.empty()) {
    // Appending nothing would leave a line split at spaces one word short.
    out += kEmptyNameToken;
    return;
  }
  std::size_t start = 0;
  while (start < name.size()) {
    const std::size_t space = name.find(' ', start);
    appendAscii(out, name.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
    if (space == std::string_view::npos) break;
    out += '-';
    // Skips the rest of a run of spaces: in "MARY  ANN" the space is found at 4 and the next word
    // starts at 6, with one "-" between them. The name was trimmed above, so a word follows each
    // space and no "-" ends the token.
    start = name.find_first_not_of(' ', space);
  }
}

}  // namespace vc
