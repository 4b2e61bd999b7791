#include "exports/exported_contact.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "records/calendar.h"
#include "records/quoted_value.h"
#include "records/line_format.h"
#include "records/qso_log.h"

namespace vc {
namespace {

static_assert(std::all_of(kExportBands.begin(), kExportBands.end(),
                          [](const ExportBand& band) { return band.key.size() == QsoRecord::kBandWidth; }));

// A band or mode key's three bytes as one number, compared in one step.
static_assert(QsoRecord::kBandWidth == 3 && QsoRecord::kModeWidth == 3);
constexpr std::uint32_t keyNumber(const char* key) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(key[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(key[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(key[2])) << 16;
}

constexpr std::array<std::uint32_t, kExportBands.size()> kBandKeys = [] {
  std::array<std::uint32_t, kExportBands.size()> keys{};
  for (std::size_t i = 0; i < kExportBands.size(); ++i) keys[i] = keyNumber(kExportBands[i].key.data());
  return keys;
}();

// The mode keys in the order of ExportMode.
constexpr std::array<std::uint32_t, kExportModeCount> kModeKeys = {keyNumber("PHN"), keyNumber("CW "),
                                                                   keyNumber("DIG")};
static_assert(static_cast<int>(ExportMode::Phone) == 0 && static_cast<int>(ExportMode::Cw) == 1 &&
              static_cast<int>(ExportMode::Digital) == 2);

// The one mode key a mode field can be by its first byte, or kModeKeys.size(): the keys start
// with different letters, so the field is then compared with that key alone, and the mode is
// found with no branch on which one it is (a log's modes come in no order).
constexpr std::array<std::uint8_t, 256> kModeOfFirstByte = [] {
  std::array<std::uint8_t, 256> modes{};
  modes.fill(kModeKeys.size());
  for (std::size_t i = 0; i < kModeKeys.size(); ++i) {
    const std::uint32_t firstByte = kModeKeys[i] & 0xFF;
    if (modes[firstByte] != kModeKeys.size()) throw "two mode keys start with the same letter";
    modes[firstByte] = static_cast<std::uint8_t>(i);
  }
  return modes;
}();

// The mode of the key, or kModeKeys.size().
std::size_t modeOfKey(FixedField<QsoRecord::kModeWidth> key) {
  const std::size_t mode = kModeOfFirstByte[static_cast<unsigned char>(key.chars[0])];
  return mode < kModeKeys.size() && kModeKeys[mode] == keyNumber(key.chars) ? mode : kModeKeys.size();
}

// The band keys by a slot that a key's first two bytes name: the low four bits of the first
// and the low five of the second tell the keys apart (checked where compiled), so a key is found
// with one look-up and one comparison. A search through the keys would guess wrong where to
// stop for most contacts, a log's bands coming in no order.
constexpr std::size_t kBandSlots = 16 * 32;
constexpr std::size_t bandSlot(std::uint32_t key) { return (key & 0x0F) << 5 | (key >> 8 & 0x1F); }

constexpr std::array<std::uint8_t, kBandSlots> kBandOfSlot = [] {
  std::array<std::uint8_t, kBandSlots> bands{};
  bands.fill(kBandKeys.size());
  for (std::size_t band = 0; band < kBandKeys.size(); ++band) {
    std::uint8_t& slot = bands[bandSlot(kBandKeys[band])];
    if (slot != kBandKeys.size()) throw "two band keys share a slot";
    slot = static_cast<std::uint8_t>(band);
  }
  return bands;
}();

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
  const std::size_t first = date.find(separator);
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = date.find(separator, first + 1);
  if (second == std::string_view::npos || date.find(separator, second + 1) != std::string_view::npos)
    return std::nullopt;
  return std::array<std::string_view, 3>{date.substr(0, first), date.substr(first + 1, second - first - 1),
                                         date.substr(second + 1)};
}

void writeDigits(char* out, int value, int count) {
  for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
}

// The date's day of the calendar; each form has one order of its numbers, and the year has
// four digits, so no date is read as a day it might not mean.
std::optional<CalendarDay> readDate(std::string_view text) {
  if (std::optional<CalendarDay> inLogForm = readLogDate(text)) return inLogForm;  // as the clock writes it
  std::string_view yearText, monthText, dayText;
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
  if (!year || !month || !day || !isCalendarDay({*year, *month, *day})) return std::nullopt;
  return CalendarDay{*year, *month, *day};
}

std::optional<TimeOfDay> readTime(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::size_t hourDigits = colon != std::string_view::npos ? colon : text.size() >= 2 ? text.size() - 2 : 0;
  const std::size_t minuteStart = colon != std::string_view::npos ? colon + 1 : hourDigits;
  const std::optional<int> hour = digitsValue(text.substr(0, hourDigits), 1, 2),
                           minute = digitsValue(text.substr(minuteStart), 2, 2);
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return TimeOfDay{*hour, *minute};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A time field as the clock writes it, "hh:mm ", copied as its digits; false for any other
// form, which readTime then reads.
bool copyLogTime(std::string_view field, char* digits) {
  static_assert(QsoRecord::kQsoTimeWidth == 6);
  if (field[2] != ':' || field[5] != ' ' || !isDigit(field[0]) || !isDigit(field[1]) || !isDigit(field[3]) ||
      !isDigit(field[4]) || field[0] > '2' || (field[0] == '2' && field[1] > '3') || field[3] > '5')
    return false;
  digits[0] = field[0], digits[1] = field[1], digits[2] = field[3], digits[3] = field[4];
  return true;
}

const ExportBand* bandOfKey(FixedField<QsoRecord::kBandWidth> field) {
  const std::uint32_t key = keyNumber(field.chars);
  const std::size_t band = kBandOfSlot[bandSlot(key)];
  return band < kBandKeys.size() && kBandKeys[band] == key ? &kExportBands[band] : nullptr;
}

// Reads a report field into `report` unless it holds the bytes the report was read from; false
// when it is not digits.
template <std::size_t Width>
[[gnu::always_inline]] inline bool readReport(FixedField<Width> field, LastReadField<Width>& readFrom,
                                              ShortText& report) {
  if (readFrom.holds(field)) return true;
  const ShortText read = trimmedShortText(field);
  if (!read.isDigits()) return false;
  report = read;
  readFrom.remember(field);
  return true;
}

}  // namespace

Failure exportableStation(const LoginRecord& login) {
  const std::string_view callsign = trimmedView(login.callsign), chapter = trimmedView(login.chapterNumber);
  if (callsign.empty() || callsign.find(' ') != std::string_view::npos)
    return refused(kLoginFile, "station callsign", callsign);
  if (!digitsValue(chapter, 1, 9)) return refused(kLoginFile, "station's chapter number", chapter);
  return std::nullopt;
}

Failure exportedContact(const QsoFields& record, int lineNumber, ExportedContact& contact) {
  contact.band = bandOfKey(record.Band);
  if (!contact.band) return refused(logLine(lineNumber), "band", trimmedView(record.Band));

  const std::size_t mode = modeOfKey(record.Mode);
  if (mode == kModeKeys.size()) return refused(logLine(lineNumber), "mode", trimmedView(record.Mode));
  contact.mode = static_cast<ExportMode>(mode);

  if (!contact.dateReadFrom.holds(record.QsoDate)) {
    const std::string_view dateText = trimmedView(record.QsoDate);
    const std::optional<CalendarDay> date = readDate(dateText);
    if (!date) return refused(logLine(lineNumber), "date", dateText);
    writeDigits(contact.date, date->year, 4);
    writeDigits(contact.date + 4, date->month, 2);
    writeDigits(contact.date + 6, date->day, 2);
    contact.dateReadFrom.remember(record.QsoDate);
  }
  if (!copyLogTime(record.QsoTime, contact.time)) {
    const std::string_view timeText = trimmedView(record.QsoTime);
    const std::optional<TimeOfDay> time = readTime(timeText);
    if (!time) return refused(logLine(lineNumber), "time", timeText);
    writeDigits(contact.time, time->hour, 2);
    writeDigits(contact.time + 2, time->minute, 2);
  }

  // The text fields are trimmed and checked as words; a refusal names the field's own bytes.
  const ShortText callsign = trimmedShortText(record.Callsign);
  if (callsign.empty() || callsign.holdsSpace())
    return refused(logLine(lineNumber), "callsign", trimmedView(record.Callsign));
  contact.callsign = callsign.ascii();
  if (!readReport(record.RptSent, contact.sentReportReadFrom, contact.sentReport))
    return refused(logLine(lineNumber), "report sent", trimmedView(record.RptSent));
  if (!readReport(record.RptRcv, contact.receivedReportReadFrom, contact.received.report))
    return refused(logLine(lineNumber), "report received", trimmedView(record.RptRcv));
  contact.received.chapter = trimmedShortText(record.Chapter);
  if (!contact.received.chapter.isDigits()) return refused(logLine(lineNumber), "chapter", trimmedView(record.Chapter));
  contact.received.name = trimmedShortText(record.Name).ascii();
  contact.comment = record.Comment;
  return std::nullopt;
}

FileError unexportableLine(int lineNumber) {
  return FileError{error_number::inputPastEnd, logLine(lineNumber) +
                                                   " is not a contact of ten values in double quotes; nothing was "
                                                   "exported"};
}

bool isCommentMarker(std::string_view comment) {
  return comment == kDupeMarker || comment == kNonMemberMarker || comment == kBonusClaimMarker;
}

std::string asAscii(std::string_view text) {
  std::string out(text.size(), ' ');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = kAsciiOfByte[static_cast<unsigned char>(text[i])];
  return out;
}

void putNameToken(TextPen& out, std::string_view name) {
  name = trimmedView(name);
  if (name.empty()) {
    out.put(kEmptyNameToken);
    return;
  }
  // Written through a copy of the pen, handed back at the end: moved on per byte, the pen
  // itself would be stored per byte, as a written byte might be the pen.
  TextPen pen = out;
  bool afterSpace = false;  // trimmed: a space here is inside the name
  for (char c : name) {
    if (c == ' ') {
      afterSpace = true;
      continue;
    }
    if (afterSpace) pen.put('-');
    afterSpace = false;
    pen.put(kAsciiOfByte[static_cast<unsigned char>(c)]);
  }
  out = pen;
}

}  // namespace vc
