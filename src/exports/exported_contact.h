#pragma once
// A logged contact in the forms the exchange formats (Cabrillo, ADIF) share: the band by its
// edge and its ADIF name, the mode, the date and time as digits, every text in plain ASCII.

#include <cstdint>
#include <string>
#include <string_view>

#include "records/file_error.h"
#include "records/qso_log.h"
#include "records/qso_record.h"

namespace vc {

struct ExportBand {
  std::string_view key;                // the band key in the log
  std::string_view cabrilloFrequency;  // the lower edge in kHz, or the band in MHz from 50 MHz up
  std::string_view adifBand;
};

enum class ExportMode { Phone, Cw, Digital };

struct ExportedContact {
  const ExportBand* band = nullptr;
  ExportMode mode = ExportMode::Phone;
  char date[8];  // yyyymmdd
  char time[4];  // hhmm, UTC
  std::string_view callsign, rptSent, rptRcv, chapter, name;  // without padding, as in the log
  std::string_view comment;                                    // as in the log
};

// Converts one record; a band key, mode key, date or time the formats can't carry is a failure
// naming the log line, never a guess. Dates are read as mm/dd/yyyy (also with one-digit month
// or day, or a two-digit year of this century), yyyy-mm-dd or dd.mm.yyyy; times as hh:mm or hhmm.
Failure exportedContact(const QsoFields& record, int lineNumber, ExportedContact& contact);

// Reads the log and hands every contact to visit(contact) in log order. Returns the first line
// that is not a contact or can't be converted as the failure (reading stops at a line that
// can't be converted); the caller's text is then incomplete and must not be written.
template <class Visit>
Failure forEachExportedContact(std::string_view logBytes, Visit&& visit) {
  Failure unconverted;
  ExportedContact contact;
  const Failure unreadableLine = readQsoFields(logBytes, [&](const QsoFields& record, int lineNumber) {
    unconverted = exportedContact(record, lineNumber, contact);
    if (unconverted) return false;
    visit(static_cast<const ExportedContact&>(contact));
    return true;
  });
  // A line passed over by the reader stands before the one that stopped it.
  return unreadableLine ? unreadableLine : unconverted;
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

}  // namespace vc
