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

void padTo(std::string& out, std::size_t start, std::size_t width) {
  const std::size_t written = out.size() - start;
  if (written < width) out.append(width - written, ' ');
}

void padded(std::string& out, std::size_t width, std::string_view asciiText, bool alignRight = false) {
  const std::size_t fill = asciiText.size() < width ? width - asciiText.size() : 0;
  if (alignRight) out.append(fill, ' ');
  appendAscii(out, asciiText);
  if (!alignRight) out.append(fill, ' ');
}

// The words of one side after its report: the chapter and the name as one word.
void chapterAndName(std::string& out, const Exchange& exchange) {
  padded(out, kChapterWidth, exchange.chapter);
  out += ' ';
  const std::size_t nameStart = out.size();
  appendNameToken(out, exchange.name);
  padTo(out, nameStart, kNameWidth);
}

// The station's own side, the same on every line but for its report: the callsign column
// before the report, the chapter and name after it.
struct SentColumns {
  std::string callsign, chapterAndName;
};

SentColumns sentColumns(std::string_view ownCallsign, const Exchange& sent) {
  SentColumns columns;
  padded(columns.callsign, kCallsignWidth, ownCallsign);
  columns.callsign += ' ';
  columns.chapterAndName += ' ';
  chapterAndName(columns.chapterAndName, sent);
  columns.chapterAndName += ' ';
  return columns;
}

void qsoLine(std::string& out, const ExportedContact& contact, const SentColumns& sent) {
  out += "QSO: ";
  padded(out, kFrequencyWidth, contact.band->cabrilloFrequency, true);
  out += ' ';
  out += modeColumn(contact.mode);
  out += ' ';
  out.append(contact.date, 4).append(1, '-').append(contact.date + 4, 2).append(1, '-').append(contact.date + 6, 2);
  out += ' ';
  out.append(contact.time, 4);
  out += ' ';
  out += sent.callsign;
  padded(out, kReportWidth, contact.sent.report, true);
  out += sent.chapterAndName;
  padded(out, kCallsignWidth, contact.callsign);
  out += ' ';
  padded(out, kReportWidth, contact.received.report, true);
  out += ' ';
  chapterAndName(out, contact.received);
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
  const LoginRecord& login = station.login;
  if ((result.error = exportableStation(login))) return result;
  const std::string_view ownCallsign = trimmedView(login.callsign);
  std::string qsoLines;
  // A QSO: line is about a third longer than the log line it comes from.
  qsoLines.reserve(logBytes.size() + logBytes.size() / 2);
  std::array<bool, 3> modesSeen{};  // by ExportMode
  const SentColumns sent = sentColumns(ownCallsign, {"", trimmedView(login.chapterNumber), trimmedView(login.name)});
  result.error = forEachExportedContact(logBytes, login, [&](const ExportedContact& contact) {
    modesSeen[static_cast<int>(contact.mode)] = true;
    qsoLine(qsoLines, contact, sent);
    ++result.value.contacts;
  });
  if (!result.ok()) return result;

  const CabrilloCategories& categories = station.categories;
  std::string& out = result.value.text;
  out.reserve(qsoLines.size() + 1024);
  headerLine(out, "START-OF-LOG", "3.0");
  headerLine(out, "CONTEST", station.contestId);
  headerLine(out, "CALLSIGN", ownCallsign);
  headerLine(out, "LOCATION", login.state);
  headerLine(out, "CATEGORY-OPERATOR", "SINGLE-OP");
  headerLine(out, "CATEGORY-ASSISTED", categories.assisted);
  headerLine(out, "CATEGORY-BAND", categories.band);
  headerLine(out, "CATEGORY-MODE", categoryMode(modesSeen));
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
  out += qsoLines;
  headerLine(out, "END-OF-LOG", "");
  return result;
}

}  // namespace vc
