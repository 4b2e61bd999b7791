#include "exports/cabrillo_log.h"

#include <array>
#include <string>

#include "records/text_file.h"

namespace vc {
namespace {

// Column widths of the QSO: line, as in the Cabrillo template.
constexpr std::size_t kFrequencyWidth = 5, kCallsignWidth = 13, kReportWidth = 3, kExchangeWidth = 6;

std::string_view modeColumn(ExportMode mode) {
  switch (mode) {
    case ExportMode::Phone: return "PH";
    case ExportMode::Cw: return "CW";
    case ExportMode::Digital: return "DG";
  }
  return "";
}

void padded(std::string& out, std::size_t width, std::string_view asciiText, bool alignRight = false) {
  const std::size_t fill = asciiText.size() < width ? width - asciiText.size() : 0;
  if (alignRight) out.append(fill, ' ');
  appendAscii(out, asciiText);
  if (!alignRight) out.append(fill, ' ');
}

void qsoLine(std::string& out, const ExportedContact& contact, const CabrilloStation& station) {
  out += "QSO: ";
  padded(out, kFrequencyWidth, contact.band->cabrilloFrequency, true);
  out += ' ';
  out += modeColumn(contact.mode);
  out += ' ';
  out.append(contact.date, 4).append(1, '-').append(contact.date + 4, 2).append(1, '-').append(contact.date + 6, 2);
  out += ' ';
  out.append(contact.time, 4);
  out += ' ';
  padded(out, kCallsignWidth, station.login.callsign);
  out += ' ';
  padded(out, kReportWidth, contact.rptSent, true);
  out += ' ';
  padded(out, kExchangeWidth, station.login.chapterNumber);
  out += ' ';
  padded(out, kCallsignWidth, contact.callsign);
  out += ' ';
  padded(out, kReportWidth, contact.rptRcv, true);
  out += ' ';
  padded(out, kExchangeWidth, contact.chapter);
  out += ' ';
  appendAscii(out, contact.name);
  while (out.back() == ' ') out.pop_back();
  out += kLineEnd;
}

void headerLine(std::string& out, std::string_view tag, std::string_view value) {
  out += tag;
  out += ':';
  if (!value.empty()) {
    out += ' ';
    appendAscii(out, value);
  }
  out += kLineEnd;
}

// CW, SSB or DIGI when the log holds one mode only, MIXED otherwise (an empty log too).
std::string_view categoryMode(const std::array<bool, 3>& modesSeen) {
  const int seen = modesSeen[0] + modesSeen[1] + modesSeen[2];
  if (seen != 1) return "MIXED";
  if (modesSeen[static_cast<int>(ExportMode::Phone)]) return "SSB";
  if (modesSeen[static_cast<int>(ExportMode::Cw)]) return "CW";
  return "DIGI";
}

}  // namespace

Result<ExportedLog> cabrilloLog(const CabrilloStation& station, std::string_view logBytes) {
  Result<ExportedLog> result;
  std::string qsoLines;
  // A QSO: line is about as long as the log line it comes from.
  qsoLines.reserve(logBytes.size() + logBytes.size() / 8);
  std::array<bool, 3> modesSeen{};  // by ExportMode
  result.error = forEachExportedContact(logBytes, [&](const ExportedContact& contact) {
    modesSeen[static_cast<int>(contact.mode)] = true;
    qsoLine(qsoLines, contact, station);
    ++result.value.contacts;
  });
  if (!result.ok()) return result;

  const LoginRecord& login = station.login;
  std::string& out = result.value.text;
  out.reserve(qsoLines.size() + 1024);
  headerLine(out, "START-OF-LOG", "3.0");
  headerLine(out, "CONTEST", station.contestId);
  headerLine(out, "CALLSIGN", login.callsign);
  headerLine(out, "LOCATION", login.state);
  headerLine(out, "CATEGORY-OPERATOR", "SINGLE-OP");
  headerLine(out, "CATEGORY-BAND", "ALL");
  headerLine(out, "CATEGORY-MODE", categoryMode(modesSeen));
  headerLine(out, "CATEGORY-TRANSMITTER", "ONE");
  headerLine(out, "CLAIMED-SCORE", std::to_string(station.claimedScore));
  headerLine(out, "CLUB", login.chapterName);
  headerLine(out, "NAME", login.name);
  headerLine(out, "ADDRESS", login.address);
  headerLine(out, "ADDRESS-CITY", login.city);
  headerLine(out, "ADDRESS-STATE-PROVINCE", login.state);
  headerLine(out, "ADDRESS-POSTALCODE", login.zip);
  headerLine(out, "EMAIL", login.email);
  headerLine(out, "CREATED-BY", station.createdBy);
  out += qsoLines;
  headerLine(out, "END-OF-LOG", "");
  return result;
}

}  // namespace vc
