#pragma once
// A logged contact in the forms the exchange formats (Cabrillo, ADIF) share: the band by its
// edge and its ADIF name, the mode, the date and time as digits, the exchange of both sides.

#include <cstdint>
#include <string>
#include <string_view>

#include "records/file_error.h"
#include "records/line_format.h"
#include "records/login_record.h"
#include "records/qso_log.h"
#include "records/qso_record.h"

namespace vc {

struct ExportBand {
  std::string_view key;                // the band key in the log
  std::string_view cabrilloFrequency;  // the lower edge in kHz, or the band in MHz from 50 MHz up
  std::string_view adifBand;
};

enum class ExportMode { Phone, Cw, Digital };

// This contest's exchange as one station gives it: a signal report, the chapter number (599 for
// a non-member) and the operator's name. The report and chapter are digits; the name may be
// empty or hold spaces. Without padding, as the log or login record holds them.
struct Exchange {
  std::string_view report, chapter, name;
};

struct ExportedContact {
  const ExportBand* band = nullptr;
  ExportMode mode = ExportMode::Phone;
  char date[8];  // yyyymmdd
  std::string dateField;  // the log field the date was read from
  char time[4];  // hhmm, UTC
  std::string_view callsign;  // the station worked, without padding
  // Sent: the report of the log line, the chapter and name of the login record. Received: the
  // report, chapter and name of the log line.
  Exchange sent, received;
  std::string_view comment;  // as in the log
};

// The station's own values every contact carries: a callsign without spaces inside and a
// chapter number of digits, or the failure naming the login file.
Failure exportableStation(const LoginRecord& login);

// Converts one record; a band key, mode key, date, time, callsign, report or chapter the
// formats can't carry is a failure naming the log line, never a guess. Dates are read as
// mm/dd/yyyy (also with a one-digit month or day), yyyy-mm-dd or dd.mm.yyyy, with a four-digit
// year and only when they name a day of the calendar; times as hh:mm or hhmm. Numbers are
// digits only: a sign is refused. `contact.sent` keeps the station's chapter and name.
Failure exportedContact(const QsoFields& record, int lineNumber, ExportedContact& contact);

// The failure for a log line that is not a contact: the export stops there and writes nothing.
FileError unexportableLine(int lineNumber);

// Reads the log and hands every contact, with the login record's side of the exchange, to
// visit(contact) in log order. Stops at the first line that is not a contact or can't be
// converted and returns it as the failure; the caller's text is then incomplete and must not
// be written.
template <class Visit>
Failure forEachExportedContact(std::string_view logBytes, const LoginRecord& login, Visit&& visit) {
  Failure failure;
  ExportedContact contact;
  contact.sent.chapter = trimmedView(login.chapterNumber);
  contact.sent.name = trimmedView(login.name);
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
  std::string text;
  std::int64_t contacts = 0;
};

// True for a comment that is one of the log's markers rather than free text.
bool isCommentMarker(std::string_view comment);

// Appends `text` in plain ASCII, one byte for one byte: Ø becomes the digit zero, the accented
// Windows-1252 letters their base letter, any other byte above 127 or below 32 a "?".
void appendAscii(std::string& out, std::string_view text);
std::string asAscii(std::string_view text);

// Appends a name as one word, for formats whose columns are split at spaces: in ASCII, each run
// of spaces inside it as one "-" ("MARY ANN" gives "MARY-ANN"), and an empty name as
// kEmptyNameToken.
inline constexpr std::string_view kEmptyNameToken = "-";
void appendNameToken(std::string& out, std::string_view name);

}  // namespace vc
