#include "exports/cabrillo_log.h"

#include <array>
#include <string>

#include "records/text_file.h"

namespace vc {
namespace {

// Column widths of the QSO: line (kCabrilloQsoTemplate). A longer value widens its column on
// that line only; the words stay in their order.
constexpr std::size_t kFrequencyWidth = 5, kCallsignWidth = 13, kReportWidth = 3, kChapterWidth = 3,
                      kNameWidth = 10;

std::string_view modeColumn(ExportMode mode) {
  switch (mode) {
    case ExportMode::Phone: return "PH";
    case ExportMode::Cw: return "CW";
    case ExportMode::Digital: return "DG";
  }
  return "";
}

// Spaces after what was appended from `start` on, up to `width` columns.
void padFrom(std::string& out, std::size_t start, std::size_t width) {
  const std::size_t written = out.size() - start;
  if (written < width) out.append(width - written, ' ');
}

// `text` in ASCII in `width` columns, spaces after it.
void leftAligned(std::string& out, std::size_t width, std::string_view text) {
  const std::size_t start = out.size();
  appendAscii(out, text);
  padFrom(out, start, width);
}

// `text` in ASCII in `width` columns, spaces before it.
void rightAligned(std::string& out, std::size_t width, std::string_view text) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  appendAscii(out, text);
}

// One side's callsign and exchange: "call rst ch name", the name as one word.
void side(std::string& out, std::string_view callsign, const Exchange& exchange) {
  leftAligned(out, kCallsignWidth, callsign);
  out += ' ';
  rightAligned(out, kReportWidth, exchange.report);
  out += ' ';
  leftAligned(out, kChapterWidth, exchange.chapter);
  out += ' ';
  const std::size_t nameStart = out.size();
  appendNameToken(out, exchange.name);
  padFrom(out, nameStart, kNameWidth);
}

void qsoLine(std::string& out, const ExportedContact& contact, std::string_view ownCallsign) {
  out += "QSO: ";
  rightAligned(out, kFrequencyWidth, contact.band->cabrilloFrequency);
  out += ' ';
  out += modeColumn(contact.mode);
  out += ' ';
  out.append(contact.date, 4).append(1, '-').append(contact.date + 4, 2).append(1, '-').append(contact.date + 6, 2);
  out += ' ';
  out.append(contact.time, 4);
  out += ' ';
  side(out, ownCallsign, contact.sent);
  out += ' ';
  side(out, contact.callsign, contact.received);
  // The last column is the worked station's name, and a line ends without spaces.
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

void header(std::string& out, const CabrilloStation& station, std::string_view mode) {
  const LoginRecord& login = station.login;
  const CabrilloCategories& categories = station.categories;
  headerLine(out, "START-OF-LOG", "3.0");
  headerLine(out, "CONTEST", station.contestId);
  headerLine(out, "CALLSIGN", trimmedView(login.callsign));
  headerLine(out, "LOCATION", login.state);
  headerLine(out, "CATEGORY-OPERATOR", "SINGLE-OP");
  headerLine(out, "CATEGORY-ASSISTED", categories.assisted);
  headerLine(out, "CATEGORY-BAND", categories.band);
  headerLine(out, "CATEGORY-MODE", mode);
  headerLine(out, "CATEGORY-POWER", categories.power);
  headerLine(out, "CATEGORY-TRANSMITTER", categories.transmitter);
  headerLine(out, "CLAIMED-SCORE", std::to_string(station.claimedScore));
  headerLine(out, "CLUB", login.chapterName);
  headerLine(out, "NAME", login.name);
  headerLine(out, "ADDRESS", login.address);
  headerLine(out, "ADDRESS-CITY", login.city);
  headerLine(out, "ADDRESS-STATE-PROVINCE", login.state);
  headerLine(out, "ADDRESS-POSTALCODE", login.zip);
  headerLine(out, "EMAIL", login.email);
  headerLine(out, "CREATED-BY", station.createdBy);
}

}  // namespace

Result<ExportedLog> cabrilloLog(const CabrilloStation& station, std::string_view logBytes) {
  Result<ExportedLog> result;
  if ((result.error = exportableStation(station.login))) return result;
  const std::string_view ownCallsign = trimmedView(station.login.callsign);
  // The header names the modes the lines hold, so the lines are written first.
  std::string qsoLines;
  // A QSO: line is about a third longer than the log line it comes from.
  qsoLines.reserve(logBytes.size() + logBytes.size() / 2);
  std::array<bool, 3> modesSeen{};  // by ExportMode
  result.error = forEachExportedContact(logBytes, station.login, [&](const ExportedContact& contact) {
    modesSeen[static_cast<int>(contact.mode)] = true;
    qsoLine(qsoLines, contact, ownCallsign);
    ++result.value.contacts;
  });
  if (!result.ok()) return result;

  std::string& out = result.value.text;
  out.reserve(qsoLines.size() + 1024);
  header(out, station, categoryMode(modesSeen));
  out += qsoLines;
  headerLine(out, "END-OF-LOG", "");
  return result;
}

}  // namespace vc
