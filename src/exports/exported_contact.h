#pragma once
// A logged contact in the forms the exchange formats (Cabrillo, ADIF) share: the band by its
// edge and its ADIF name, the mode, the date and time as digits, the exchange of both sides,
// every text in plain ASCII.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "exports/short_text.h"
#include "exports/text_cursor.h"
#include "records/file_error.h"
#include "records/line_format.h"
#include "records/login_record.h"
#include "records/qso_log.h"
#include "records/qso_record.h"

namespace vc {

struct ExportBand {
  std::string_view key;                // the band key in the log
  std::string_view cabrilloFrequency;  // the lower edge in kHz, or the band in MHz from 50 MHz up
  ShortText adifBand;
};

// The bands the band box offers, and the WARC bands a hand-edited log may hold.
inline constexpr std::array<ExportBand, 11> kExportBands{{{"160", "1800", shortText("160m")},
                                                          {"80 ", "3500", shortText("80m")},
                                                          {"40 ", "7000", shortText("40m")},
                                                          {"30 ", "10100", shortText("30m")},
                                                          {"20 ", "14000", shortText("20m")},
                                                          {"17 ", "18068", shortText("17m")},
                                                          {"15 ", "21000", shortText("15m")},
                                                          {"12 ", "24890", shortText("12m")},
                                                          {"10 ", "28000", shortText("10m")},
                                                          {"6  ", "50", shortText("6m")},
                                                          {"2  ", "144", shortText("2m")}}};

enum class ExportMode { Phone, Cw, Digital };
inline constexpr std::size_t kExportModeCount = 3;

// Each band with each mode, numbered: for the text an export writes the same for both.
inline constexpr std::size_t kBandAndModeCount = kExportBands.size() * kExportModeCount;
constexpr std::size_t bandAndModeIndex(std::size_t band, ExportMode mode) {
  return band * kExportModeCount + static_cast<std::size_t>(mode);
}

// The worked station's side of this contest's exchange as a log line gives it: a signal
// report and the chapter number (599 for a non-member), digits, and the operator's name, which
// may be empty or hold spaces; all in plain ASCII.
struct ReceivedExchange {
  ShortText report, chapter, name;
};

// The bytes of a log field a value was last read from, once one was.
template <std::size_t Width>
struct LastReadField {
  char bytes[Width];
  bool read = false;

  bool holds(FixedField<Width> field) const { return read && std::memcmp(bytes, field.chars, Width) == 0; }
  void remember(FixedField<Width> field) {
    std::memcpy(bytes, field.chars, Width);
    read = true;
  }
};

struct ExportedContact {
  const ExportBand* band = nullptr;  // in kExportBands
  ExportMode mode = ExportMode::Phone;
  char date[8];  // yyyymmdd
  char time[4];  // hhmm, UTC
  ShortText callsign;    // the station worked, in plain ASCII
  ShortText sentReport;  // digits; the rest of the station's side is the login record's
  ReceivedExchange received;
  std::string_view comment;  // as in the log
  // The number of its band and mode (bandAndModeIndex).
  std::size_t bandAndMode() const {
    return bandAndModeIndex(static_cast<std::size_t>(band - kExportBands.data()), mode);
  }
  // The log fields the date and reports were last read from: a log holds the contacts of a few
  // days in order, and nearly all give the same reports, so most of these fields equal the one
  // before and are not read again.
  LastReadField<QsoRecord::kQsoDateWidth> dateReadFrom;
  LastReadField<QsoRecord::kRptSentWidth> sentReportReadFrom;
  LastReadField<QsoRecord::kRptRcvWidth> receivedReportReadFrom;
};

// The station's own values every contact carries: a callsign without spaces inside and a
// chapter number of digits, or the failure naming the login file.
Failure exportableStation(const LoginRecord& login);

// Converts one record; a band key, mode key, date, time, callsign, report or chapter the
// formats can't carry is a failure naming the log line, never a guess. Dates are read as
// mm/dd/yyyy (also with a one-digit month or day), yyyy-mm-dd or dd.mm.yyyy, with a four-digit
// year and only when they name a day of the calendar; times as hh:mm or hhmm. Numbers are
// digits only: a sign is refused.
Failure exportedContact(const QsoFields& record, int lineNumber, ExportedContact& contact);

// The failure for a log line that is not a contact: the export stops there and writes nothing.
FileError unexportableLine(int lineNumber);

// Reads the log and hands every contact to visit(contact) in log order. Stops at the first
// line that is not a contact or can't be converted and returns it as the failure; the caller's
// text is then incomplete and must not be written.
template <class Visit>
Failure forEachExportedContact(std::string_view logBytes, Visit&& visit) {
  Failure failure;
  ExportedContact contact;
  forEachQsoLine(logBytes, [&](const QsoFields* fields, int lineNumber) {
    if (!fields) failure = unexportableLine(lineNumber);
    else failure = exportedContact(*fields, lineNumber, contact);
    if (failure) return false;
    visit(static_cast<const ExportedContact&>(contact));
    return true;
  });
  return failure;
}

// An exported file's text and the number of contacts it holds.
struct ExportedLog {
  ExportText bytes;
  std::int64_t contacts = 0;

  std::string_view text() const { return textOf(bytes); }
};

// True for a comment that is one of the log's markers rather than free text.
bool isCommentMarker(std::string_view comment);

// `text` in plain ASCII, one byte for one byte (kAsciiOfByte).
std::string asAscii(std::string_view text);

// Writes a name as one word, for formats whose columns are split at spaces: in ASCII, each run
// of spaces inside it as one "-" ("MARY ANN" gives "MARY-ANN"), and an empty name as
// kEmptyNameToken. The word is never longer than the name, or than kEmptyNameToken.
inline constexpr std::string_view kEmptyNameToken = "-";
void putNameToken(TextPen& out, std::string_view name);
// The same for a name already trimmed and in ASCII: a name of one word is copied in one step.
inline void putNameToken(TextPen& out, const ShortText& name) {
  if (name.empty() || name.holdsSpace()) putNameToken(out, name.view());
  else out.put(name);
}

}  // namespace vc
