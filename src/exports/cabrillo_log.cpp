#include "exports/cabrillo_log.h"

#include <algorithm>
#include <array>
#include <string>

#include "records/text_file.h"

namespace vc {
namespace {

// Column widths of the QSO: line (kCabrilloQsoTemplate). A longer value widens its column on
// that line only; the words stay in their order.
constexpr std::size_t kFrequencyWidth = 5, kCallsignWidth = 13, kReportWidth = 3, kChapterWidth = 3,
                      kNameWidth = 10;

constexpr std::string_view modeColumn(ExportMode mode) {
  switch (mode) {
    case ExportMode::Phone: return "PH";
    case ExportMode::Cw: return "CW";
    case ExportMode::Digital: return "DG";
  }
  return "";
}

// "QSO: " and the frequency and mode columns, for every band (in kExportBands) and mode: each
// line starts with a copy of one of these, of a length known where compiled.
constexpr std::size_t kLineStartWidth = sizeof "QSO: 14000 PH " - 1;
constexpr auto kLineStarts = [] {
  std::array<std::array<char, kLineStartWidth>, kExportBands.size() * kExportModeCount> starts{};
  for (std::size_t band = 0; band < kExportBands.size(); ++band) {
    for (std::size_t mode = 0; mode < kExportModeCount; ++mode) {
      std::array<char, kLineStartWidth>& start = starts[band * kExportModeCount + mode];
      const std::string_view frequency = kExportBands[band].cabrilloFrequency,
                             modeText = modeColumn(static_cast<ExportMode>(mode));
      std::string_view("QSO:").copy(start.data(), 4);
      for (std::size_t i = 4; i < kLineStartWidth; ++i) start[i] = ' ';
      frequency.copy(start.data() + 5 + kFrequencyWidth - frequency.size(), frequency.size());
      modeText.copy(start.data() + 5 + kFrequencyWidth + 1, modeText.size());
    }
  }
  return starts;
}();
static_assert(std::all_of(kExportBands.begin(), kExportBands.end(),
                          [](const ExportBand& band) { return band.cabrilloFrequency.size() <= kFrequencyWidth; }));

const std::array<char, kLineStartWidth>& lineStart(const ExportedContact& contact) {
  const auto band = static_cast<std::size_t>(contact.band - kExportBands.data());
  return kLineStarts[band * kExportModeCount + static_cast<std::size_t>(contact.mode)];
}

// `text`, already ASCII, padded with spaces to `width` columns.
void padded(TextPen& out, std::size_t width, std::string_view text) {
  out.put(text);
  if (text.size() < width) out.fill(' ', width - text.size());
}

// `text` in ASCII, padded with spaces to `width` columns.
void paddedAscii(TextPen& out, std::size_t width, std::string_view text) {
  out.putAscii(text);
  if (text.size() < width) out.fill(' ', width - text.size());
}

// `text`, already ASCII, after spaces up to `width` columns.
void alignedRight(TextPen& out, std::size_t width, std::string_view text) {
  if (text.size() < width) out.fill(' ', width - text.size());
  out.put(text);
}

// The name's column ends the line on the worked station's side, and a line ends without spaces:
// the name is then left unpadded.
enum class NameColumn { Padded, EndsTheLine };

// The words of one side after its report: the chapter (digits) and the name as one word.
void chapterAndName(TextPen& out, const Exchange& exchange, NameColumn nameColumn) {
  padded(out, kChapterWidth, exchange.chapter);
  out.put(' ');
  const char* nameStart = out.at();
  putNameToken(out, exchange.name);
  const std::size_t nameLength = static_cast<std::size_t>(out.at() - nameStart);
  if (nameColumn == NameColumn::Padded && nameLength < kNameWidth) out.fill(' ', kNameWidth - nameLength);
}

// The most bytes chapterAndName() writes: each word at its column's width or its own length,
// and the space between.
std::size_t mostChapterAndNameBytes(const Exchange& exchange) {
  return std::max(kChapterWidth, exchange.chapter.size()) + 1 +
         std::max({kNameWidth, exchange.name.size(), kEmptyNameToken.size()});
}

// The station's own side, the same on every line but for its report: the callsign column
// before the report, the chapter and name after it.
struct SentColumns {
  std::string callsign, chapterAndName;
};

SentColumns sentColumns(std::string_view ownCallsign, const Exchange& sent) {
  SentColumns columns;
  TextCursor callsign(columns.callsign);
  callsign.write(std::max(kCallsignWidth, ownCallsign.size()) + 1, [&](TextPen& pen) {
    paddedAscii(pen, kCallsignWidth, ownCallsign);
    pen.put(' ');
  });
  callsign.finish();
  TextCursor chapterAndNameColumns(columns.chapterAndName);
  chapterAndNameColumns.write(mostChapterAndNameBytes(sent) + 2, [&](TextPen& pen) {
    pen.put(' ');
    chapterAndName(pen, sent, NameColumn::Padded);
    pen.put(' ');
  });
  chapterAndNameColumns.finish();
  return columns;
}

// The most bytes qsoLine() writes with the station's columns `sent`: the template's columns,
// each widened to the longest value a log's fixed field or the band table can give it, and the
// line end.
std::size_t mostQsoLineBytes(const SentColumns& sent) {
  constexpr std::size_t kMostReportColumn = std::max(kReportWidth, QsoRecord::kRptSentWidth);
  constexpr std::size_t kMostWorkedColumns =
      std::max(kCallsignWidth, QsoRecord::kCallsignWidth) + 1 + kMostReportColumn + 1 +
      std::max(kChapterWidth, QsoRecord::kChapterWidth) + 1 + std::max(kNameWidth, QsoRecord::kNameWidth);
  return kLineStartWidth + sizeof "2021-09-18 1435 " - 1 + sent.callsign.size() +
         kMostReportColumn + sent.chapterAndName.size() + kMostWorkedColumns + kLineEnd.size();
}

void qsoLine(TextPen& out, const ExportedContact& contact, const SentColumns& sent) {
  out.putBytes<kLineStartWidth>(lineStart(contact).data());
  out.putBytes<4>(contact.date);
  out.put('-');
  out.putBytes<2>(contact.date + 4);
  out.put('-');
  out.putBytes<2>(contact.date + 6);
  out.put(' ');
  out.putBytes<4>(contact.time);
  out.put(' ');
  out.put(sent.callsign);
  alignedRight(out, kReportWidth, contact.sent.report);
  out.put(sent.chapterAndName);
  paddedAscii(out, kCallsignWidth, contact.callsign);
  out.put(' ');
  alignedRight(out, kReportWidth, contact.received.report);
  out.put(' ');
  chapterAndName(out, contact.received, NameColumn::EndsTheLine);
  out.put(kLineEnd);
}

void headerLine(TextCursor& out, std::string_view tag, std::string_view value) {
  out.write(tag.size() + 2 + value.size() + kLineEnd.size(), [&](TextPen& pen) {
    pen.put(tag);
    pen.put(':');
    if (!value.empty()) {
      pen.put(' ');
      pen.putAscii(value);
    }
    pen.put(kLineEnd);
  });
}

// CW, SSB or DIGI when the log holds one mode only, MIXED otherwise (an empty log too).
std::string_view categoryMode(const std::array<bool, kExportModeCount>& modesSeen) {
  const int seen = modesSeen[0] + modesSeen[1] + modesSeen[2];
  if (seen != 1) return "MIXED";
  if (modesSeen[static_cast<int>(ExportMode::Phone)]) return "SSB";
  if (modesSeen[static_cast<int>(ExportMode::Cw)]) return "CW";
  return "DIGI";
}

// The header from the login record and the categories, naming `mode` as the category mode;
// returns where that name starts in the text.
std::size_t header(TextCursor& out, const CabrilloStation& station, std::string_view mode) {
  const LoginRecord& login = station.login;
  const CabrilloCategories& categories = station.categories;
  headerLine(out, "START-OF-LOG", "3.0");
  headerLine(out, "CONTEST", station.contestId);
  headerLine(out, "CALLSIGN", trimmedView(login.callsign));
  headerLine(out, "LOCATION", login.state);
  headerLine(out, "CATEGORY-OPERATOR", "SINGLE-OP");
  headerLine(out, "CATEGORY-ASSISTED", categories.assisted);
  headerLine(out, "CATEGORY-BAND", categories.band);
  const std::size_t modeAt = out.size() + sizeof "CATEGORY-MODE: " - 1;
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
  return modeAt;
}

}  // namespace

Result<ExportedLog> cabrilloLog(const CabrilloStation& station, std::string_view logBytes) {
  Result<ExportedLog> result;
  const LoginRecord& login = station.login;
  if ((result.error = exportableStation(login))) return result;
  std::string& text = result.value.text;
  // A QSO: line is about a third longer than the log line it comes from.
  text.reserve(logBytes.size() + logBytes.size() / 2 + 2048);
  TextCursor out(text);
  // The header names the modes the lines hold, known only once all are read. It is written
  // first with the modes of the lines read so far, and its mode is rewritten whenever a line
  // brings a new one: at most three times, moving only the lines before that one, where putting
  // the header in front at the end would move the whole text.
  std::array<bool, kExportModeCount> modesSeen{};  // by ExportMode
  std::string_view modeWritten = categoryMode(modesSeen);
  const std::size_t modeAt = header(out, station, modeWritten);
  const SentColumns sent =
      sentColumns(trimmedView(login.callsign), {"", trimmedView(login.chapterNumber), trimmedView(login.name)});
  const std::size_t mostLineBytes = mostQsoLineBytes(sent);
  result.error = forEachExportedContact(logBytes, login, [&](const ExportedContact& contact) {
    bool& seen = modesSeen[static_cast<int>(contact.mode)];
    if (!seen) {
      seen = true;
      const std::string_view mode = categoryMode(modesSeen);
      out.rewrite(modeAt, modeWritten.size(), mode);
      modeWritten = mode;
    }
    out.write(mostLineBytes, [&](TextPen& pen) { qsoLine(pen, contact, sent); });
    ++result.value.contacts;
  });
  if (!result.ok()) return result;
  headerLine(out, "END-OF-LOG", "");
  out.finish();
  return result;
}

}  // namespace vc
