#include "exports/exported_contact.h"

#include <array>
#include <charconv>
#include <optional>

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

FileError unreadable(int lineNumber, std::string_view what, std::string_view value) {
  return FileError{error_number::typeMismatch, "Line " + std::to_string(lineNumber) + " of " + kLogFile + " holds " +
                                                   std::string(what) + " \"" + std::string(value) +
                                                   "\" that can't be exported"};
}

std::optional<int> number(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The date's three numbers split at `separator`, in the order written.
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

bool readDate(std::string_view text, char (&date)[8]) {
  std::string_view yearText, monthText, dayText;
  if (auto slashed = dateParts(text, '/')) {
    monthText = (*slashed)[0], dayText = (*slashed)[1], yearText = (*slashed)[2];
  } else if (auto dashed = dateParts(text, '-')) {
    yearText = (*dashed)[0], monthText = (*dashed)[1], dayText = (*dashed)[2];
  } else if (auto dotted = dateParts(text, '.')) {
    dayText = (*dotted)[0], monthText = (*dotted)[1], yearText = (*dotted)[2];
  } else {
    return false;
  }
  const std::optional<int> year = number(yearText), month = number(monthText), day = number(dayText);
  if (!year || !month || !day || (yearText.size() != 4 && yearText.size() != 2) || monthText.size() > 2 ||
      dayText.size() > 2 || *month < 1 || *month > 12 || *day < 1 || *day > 31)
    return false;
  writeDigits(date, yearText.size() == 2 ? 2000 + *year : *year, 4);
  writeDigits(date + 4, *month, 2);
  writeDigits(date + 6, *day, 2);
  return true;
}

bool readTime(std::string_view text, char (&time)[4]) {
  const std::size_t colon = text.find(':');
  std::string_view hourText = colon == std::string_view::npos ? text.substr(0, text.size() >= 2 ? text.size() - 2 : 0)
                                                              : text.substr(0, colon);
  std::string_view minuteText = colon == std::string_view::npos ? text.substr(hourText.size()) : text.substr(colon + 1);
  const std::optional<int> hour = number(hourText), minute = number(minuteText);
  if (!hour || !minute || hourText.size() > 2 || minuteText.size() != 2 || *hour > 23 || *minute > 59) return false;
  writeDigits(time, *hour, 2);
  writeDigits(time + 2, *minute, 2);
  return true;
}

}  // namespace

Failure exportedContact(const QsoFields& record, int lineNumber, ExportedContact& contact) {
  const std::string_view bandKey = record.Band;
  contact.band = nullptr;
  for (const ExportBand& band : kBands)
    if (band.key == bandKey) contact.band = &band;
  if (!contact.band) return unreadable(lineNumber, "the band", trimmedView(bandKey));

  const std::string_view modeKey = record.Mode;
  if (modeKey == "PHN") {
    contact.mode = ExportMode::Phone;
  } else if (modeKey == "CW ") {
    contact.mode = ExportMode::Cw;
  } else if (modeKey == "DIG") {
    contact.mode = ExportMode::Digital;
  } else {
    return unreadable(lineNumber, "the mode", trimmedView(modeKey));
  }

  const std::string_view date = trimmedView(record.QsoDate), time = trimmedView(record.QsoTime);
  if (!readDate(date, contact.date)) return unreadable(lineNumber, "the date", date);
  if (!readTime(time, contact.time)) return unreadable(lineNumber, "the time", time);

  contact.callsign = trimmedView(record.Callsign);
  contact.rptSent = trimmedView(record.RptSent);
  contact.rptRcv = trimmedView(record.RptRcv);
  contact.chapter = trimmedView(record.Chapter);
  contact.name = trimmedView(record.Name);
  contact.comment = record.Comment;
  return std::nullopt;
}

bool isCommentMarker(std::string_view comment) {
  return comment == kDupeMarker || comment == kNonMemberMarker || comment == kBonusClaimMarker;
}

void appendAscii(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out.push_back(c);
    } else if (byte >= 192) {
      out.push_back(kLettersFrom192[byte - 192]);
    } else {
      out.push_back('?');
    }
  }
}

std::string asAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendAscii(out, text);
  return out;
}

}  // namespace vc
