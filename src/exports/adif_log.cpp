#include "exports/adif_log.h"

#include <charconv>
#include <string>

#include "records/text_file.h"

namespace vc {
namespace {

// "<NAME:length>value ", the value in ASCII; an empty value is left out. The ASCII form has
// one byte for each byte of the value, so the length is the value's own.
void field(std::string& out, std::string_view name, std::string_view value) {
  if (value.empty()) return;
  out += '<';
  out += name;
  out += ':';
  char length[24];
  out.append(length, std::to_chars(length, length + sizeof length, value.size()).ptr);
  out += '>';
  appendAscii(out, value);
  out += ' ';
}

std::string_view adifMode(ExportMode mode, const AdifStation& station) {
  switch (mode) {
    case ExportMode::Phone: return "SSB";
    case ExportMode::Cw: return "CW";
    case ExportMode::Digital: return station.digitalMode;
  }
  return "";
}

// The fields of the station's own side and the contest, the same in every record.
std::string ownFields(const AdifStation& station) {
  std::string fields;
  field(fields, "STX_STRING", trimmedView(station.login.chapterNumber));
  field(fields, "MY_NAME", trimmedView(station.login.name));
  field(fields, "CONTEST_ID", station.contestId);
  field(fields, "STATION_CALLSIGN", trimmedView(station.login.callsign));
  return fields;
}

void record(std::string& out, const ExportedContact& contact, const AdifStation& station,
            std::string_view stationFields) {
  field(out, "CALL", contact.callsign);
  field(out, "QSO_DATE", std::string_view(contact.date, sizeof contact.date));
  field(out, "TIME_ON", std::string_view(contact.time, sizeof contact.time));
  field(out, "BAND", contact.band->adifBand);
  field(out, "MODE", adifMode(contact.mode, station));
  field(out, "RST_SENT", contact.sent.report);
  field(out, "RST_RCVD", contact.received.report);
  field(out, "NAME", contact.received.name);
  field(out, "SRX_STRING", contact.received.chapter);
  out += stationFields;
  if (!isCommentMarker(contact.comment)) field(out, "COMMENT", contact.comment);
  out += "<EOR>";
  out += kLineEnd;
}

// Header text before the first field, in ASCII: a "<" there would open a field, so it is
// written "&lt;".
void headerText(std::string& out, std::string_view text) {
  for (char c : asAscii(text)) {
    if (c == '<') out += "&lt;";
    else out += c;
  }
}

}  // namespace

Result<ExportedLog> adifLog(const AdifStation& station, std::string_view logBytes) {
  Result<ExportedLog> result;
  if ((result.error = exportableStation(station.login))) return result;
  std::string& out = result.value.text;
  // A record is about three times as long as the log line it comes from.
  out.reserve(3 * logBytes.size() + 1024);
  headerText(out, "ADIF export of the log of ");
  headerText(out, trimmedView(station.login.callsign));
  out += kLineEnd;
  field(out, "ADIF_VER", "3.1.4");
  field(out, "PROGRAMID", station.programName);
  field(out, "PROGRAMVERSION", station.programVersion);
  field(out, "CREATED_TIMESTAMP", station.createdTimestamp);
  out += "<EOH>";
  out += kLineEnd;
  const std::string stationFields = ownFields(station);
  result.error = forEachExportedContact(logBytes, station.login, [&](const ExportedContact& contact) {
    record(out, contact, station, stationFields);
    ++result.value.contacts;
  });
  return result;
}

}  // namespace vc
