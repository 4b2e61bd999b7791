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
  std::array<std::array<char, kLineStartWidth>, kBandAndModeCount> starts{};
  for (std::size_t band = 0; band < kExportBands.size(); ++band) {
    for (std::size_t mode = 0; mode < kExportModeCount; ++mode) {
      std::array<char, kLineStartWidth>& start = starts[bandAndModeIndex(band, static_cast<ExportMode>(mode))];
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

// The station's own side, the same on every line but for its report: the callsign column
// before the report, the chapter and name after it.
struct SentColumns {
  BlockText callsign, chapterAndName;
};

SentColumns sentColumns(std::string_view ownCallsign, std::string_view chapter, std::string_view name) {
  SentColumns columns;
  columns.callsign = writtenOnce(std::max(kCallsignWidth, ownCallsign.size()) + 1, [&](TextPen& pen) {
    paddedAscii(pen, kCallsignWidth, ownCallsign);
    pen.put(' ');
  });
  columns.chapterAndName = writtenOnce(
      std::max(kChapterWidth, chapter.size()) + std::max(kNameWidth, name.size()) + 4, [&](TextPen& pen) {
        pen.put(' ');
        padded(pen, kChapterWidth, chapter);
        pen.put(' ');
        const char* nameStart = pen.at();
        putNameToken(pen, name);
        const std::size_t nameLength = static_cast<std::size_t>(pen.at() - nameStart);
        if (nameLength < kNameWidth) pen.fill(' ', kNameWidth - nameLength);
        pen.put(' ');
      });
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
  out.putBytes<kLineStartWidth>(kLineStarts[contact.bandAndMode()].data());
  out.putBytes<4>(contact.date);
  out.put('-');
  out.putBytes<2>(contact.date + 4);
  out.put('-');
  out.putBytes<2>(contact.date + 6);
  out.put(' ');
  out.putBytes<4>(contact.time);
  out.put(' ');
  out.put(sent.callsign);
  out.put(contact.sentReport.alignedRight(kReportWidth));
  out.put(sent.chapterAndName);
  // A log's callsign field is narrower than the column: the column is the word and spaces.
  static_assert(QsoRecord::kCallsignWidth <= ShortText::kMostBytes && ShortText::kMostBytes < kCallsignWidth);
  out.putBytes<ShortText::kMostBytes>(contact.callsign.chars);
  out.fill(' ', kCallsignWidth - ShortText::kMostBytes + 1);
  out.put(contact.received.report.alignedRight(kReportWidth));
  out.put(' ');
  // The same for the chapter, whose field is as wide as its column.
  static_assert(QsoRecord::kChapterWidth == kChapterWidth);
  out.putBytes<kChapterWidth>(contact.received.chapter.chars);
  out.put(' ');
  // The name's column ends the line, and a line ends without spaces: the name is not padded.
  putNameToken(out, contact.received.name);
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
  ExportText& text = result.value.bytes;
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
      sentColumns(trimmedView(login.callsign), trimmedView(login.chapterNumber), trimmedView(login.name));
  const std::size_t mostLineBytes = mostQsoLineBytes(sent);
  result.error = forEachExportedContact(logBytes, [&](const ExportedContact& contact) {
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
