#include "exports/adif_log.h"

#include <string>

#include "records/text_file.h"

namespace vc {
namespace {

// How a field's value is written: converted to ASCII, or as it is when it is plain ASCII
// already (digits, a band, a mode), which spares the conversion.
enum class ValueText { ToAscii, Ascii };

// "<NAME:length>value ", the value in ASCII; an empty value is left out. The ASCII form has
// one byte for each byte of the value, so the length is the value's own. `opening` is the
// field's "<NAME:". Always compiled into the record: called, it would take the pen from memory
// and put it back for every field, and its byte after byte.
template <std::size_t N>
[[gnu::always_inline]] inline void field(TextPen& out, const char (&opening)[N], std::string_view value,
                                         ValueText valueText = ValueText::ToAscii) {
  if (value.empty()) return;
  out.putLiteral(opening);
  out.putNumber(value.size());
  out.put('>');
  if (valueText == ValueText::Ascii) out.put(value);
  else out.putAscii(value);
  out.put(' ');
}

// The same field on its own, in the header.
template <std::size_t N>
void field(TextCursor& out, const char (&opening)[N], std::string_view value) {
  out.write(N + TextPen::kMostNumberDigits + 2 + value.size(), [&](TextPen& pen) { field(pen, opening, value); });
}

std::string_view adifMode(ExportMode mode, const AdifStation& station) {
  switch (mode) {
    case ExportMode::Phone: return "SSB";
    case ExportMode::Cw: return "CW";
    case ExportMode::Digital: return station.digitalMode;
  }
  return "";
}

// The fields every record ends with, the same in all: the station's chapter and name, the
// contest and the station's callsign.
std::string stationFields(const AdifStation& station) {
  std::string fields;
  TextCursor out(fields);
  field(out, "<STX_STRING:", trimmedView(station.login.chapterNumber));
  field(out, "<MY_NAME:", trimmedView(station.login.name));
  field(out, "<CONTEST_ID:", station.contestId);
  field(out, "<STATION_CALLSIGN:", trimmedView(station.login.callsign));
  out.finish();
  return fields;
}

// The most bytes a field's frame takes in a record: the longest opening ("<SRX_STRING:"), the
// value's length in digits, ">" and the space after the value.
constexpr std::size_t kMostFieldFrame = sizeof "<SRX_STRING:" - 1 + TextPen::kMostNumberDigits + 2;

// The most bytes record() writes for the contact: ten fields, each with its frame and a value
// from a fixed field of the log (none longer than the widest field, the date's), then the mode,
// the comment, the station's own fields and the record's end.
std::size_t mostRecordBytes(const ExportedContact& contact, std::string_view mode, std::string_view ownFields) {
  constexpr std::size_t kFields = 10;
  return kFields * (kMostFieldFrame + QsoRecord::kQsoDateWidth) + mode.size() + contact.comment.size() +
         ownFields.size() + sizeof "<EOR>" + kLineEnd.size();
}

void record(TextPen& out, const ExportedContact& contact, std::string_view mode, std::string_view ownFields) {
  field(out, "<CALL:", contact.callsign);
  out.putLiteral("<QSO_DATE:8>");
  out.putBytes<sizeof contact.date>(contact.date);
  out.putLiteral(" <TIME_ON:4>");
  out.putBytes<sizeof contact.time>(contact.time);
  out.put(' ');
  field(out, "<BAND:", contact.band->adifBand, ValueText::Ascii);
  field(out, "<MODE:", mode);
  field(out, "<RST_SENT:", contact.sent.report, ValueText::Ascii);
  field(out, "<RST_RCVD:", contact.received.report, ValueText::Ascii);
  field(out, "<NAME:", contact.received.name);
  field(out, "<SRX_STRING:", contact.received.chapter, ValueText::Ascii);
  out.put(ownFields);
  if (!isCommentMarker(contact.comment)) field(out, "<COMMENT:", contact.comment);
  out.putLiteral("<EOR>");
  out.put(kLineEnd);
}

// Header text before the first field, in ASCII: a "<" there would open a field, so it is
// written "&lt;".
void headerText(TextCursor& out, std::string_view text) {
  out.write(text.size() * (sizeof "&lt;" - 1), [&](TextPen& pen) {
    for (char c : asAscii(text)) {
      if (c == '<') pen.putLiteral("&lt;");
      else pen.put(c);
    }
  });
}

}  // namespace

Result<ExportedLog> adifLog(const AdifStation& station, std::string_view logBytes) {
  Result<ExportedLog> result;
  if ((result.error = exportableStation(station.login))) return result;
  std::string& text = result.value.text;
  // A record is about three times as long as the log line it comes from; room reserved once
  // is not filled again when the text grows.
  text.reserve(3 * logBytes.size() + 1024);
  TextCursor out(text);
  headerText(out, "ADIF export of the log of ");
  headerText(out, trimmedView(station.login.callsign));
  out.put(kLineEnd);
  field(out, "<ADIF_VER:", "3.1.4");
  field(out, "<PROGRAMID:", station.programName);
  field(out, "<PROGRAMVERSION:", station.programVersion);
  field(out, "<CREATED_TIMESTAMP:", station.createdTimestamp);
  out.put("<EOH>");
  out.put(kLineEnd);
  const std::string ownFields = stationFields(station);
  result.error = forEachExportedContact(logBytes, station.login, [&](const ExportedContact& contact) {
    const std::string_view mode = adifMode(contact.mode, station);
    out.write(mostRecordBytes(contact, mode, ownFields),
              [&](TextPen& pen) { record(pen, contact, mode, ownFields); });
    ++result.value.contacts;
  });
  out.finish();
  return result;
}

}  // namespace vc
