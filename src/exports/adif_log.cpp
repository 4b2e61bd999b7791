#include "exports/adif_log.h"

#include <charconv>
#include <string>

#include "records/text_file.h"

namespace vc {
namespace {

// "<NAME:length>value", the value in ASCII; an empty value is left out. The ASCII form has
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

void record(std::string& out, const ExportedContact& contact, const AdifStation& station) {
  field(out, "CALL", contact.callsign);
  field(out, "QSO_DATE", std::string_view(contact.date, sizeof contact.date));
  field(out, "TIME_ON", std::string_view(contact.time, sizeof contact.time));
  field(out, "BAND", contact.band->adifBand);
  field(out, "MODE", adifMode(contact.mode, station));
  field(out, "RST_SENT", contact.rptSent);
  field(out, "RST_RCVD", contact.rptRcv);
  field(out, "NAME", contact.name);
  field(out, "SRX_STRING", contact.chapter);
  field(out, "STX_STRING", station.login.chapterNumber);
  field(out, "CONTEST_ID", station.contestId);
  field(out, "STATION_CALLSIGN", station.login.callsign);
  if (!isCommentMarker(contact.comment)) field(out, "COMMENT", contact.comment);
  out += "<EOR>";
  out += kLineEnd;
}

}  // namespace

Result<ExportedLog> adifLog(const AdifStation& station, std::string_view logBytes) {
  Result<ExportedLog> result;
  std::string& out = result.value.text;
  // A record is about twice as long as the log line it comes from.
  out.reserve(2 * logBytes.size() + 1024);
  out += "ADIF export of the log of ";
  appendAscii(out, station.login.callsign);
  out += kLineEnd;
  field(out, "ADIF_VER", "3.1.4");
  field(out, "PROGRAMID", station.programName);
  field(out, "PROGRAMVERSION", station.programVersion);
  field(out, "CREATED_TIMESTAMP", station.createdTimestamp);
  out += "<EOH>";
  out += kLineEnd;
  result.error = forEachExportedContact(logBytes, [&](const ExportedContact& contact) {
    record(out, contact, station);
    ++result.value.contacts;
  });
  return result;
}

}  // namespace vc
