#include "exports/adif_log.h"

#include <array>
#include <cstdint>
#include <string>

#include "records/text_file.h"

namespace vc {
namespace {

// "<NAME:length>value ", the value in ASCII; an empty value is left out. `opening` is the
// field's "<NAME:". Always compiled into the record: called, it would take the pen from memory
// and put it back for every field.
template <std::size_t N>
[[gnu::always_inline]] inline void field(TextPen& out, const char (&opening)[N], std::string_view value) {
  if (value.empty()) return;
  out.putLiteral(opening);
  out.putNumber(value.size());
  out.put('>');
  out.putAscii(value);
  out.put(' ');
}

// A field's opening, "<NAME:0>", as the words of its bytes (first byte lowest), the length's
// digit at `lengthAt`.
struct FieldOpening {
  std::array<std::uint64_t, 2> words{};
  std::size_t size = 0, lengthAt = 0;
};

template <std::size_t N>
consteval FieldOpening fieldOpening(const char (&opening)[N]) {
  static_assert(N + 1 <= 16);
  FieldOpening result;
  const auto setByte = [&](std::size_t at, char c) {
    result.words[at / 8] |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * (at % 8));
  };
  for (std::size_t i = 0; i + 1 < N; ++i) setByte(i, opening[i]);
  result.lengthAt = N - 1;
  setByte(N - 1, '0');
  setByte(N, '>');
  result.size = N + 1;
  return result;
}

// A field as field() above writes it, for a value of the log already in ASCII, whose length is
// a single digit: the opening with its length goes out as one or two words, the value as one.
template <FieldOpening kOpening>
[[gnu::always_inline]] inline void field(TextPen& out, const ShortText& value) {
  static_assert(ShortText::kMostBytes < 10);
  if (value.empty()) return;
  const std::uint64_t length = std::uint64_t{value.size} << (8 * (kOpening.lengthAt % 8));
  if constexpr (kOpening.size <= 8) {
    out.putWord(kOpening.words[0] | length, kOpening.size);
  } else {
    out.putWord(kOpening.words[0] | (kOpening.lengthAt < 8 ? length : 0), 8);
    out.putWord(kOpening.words[1] | (kOpening.lengthAt < 8 ? 0 : length), kOpening.size - 8);
  }
  out.put(value);
  out.put(' ');
}

// A field on its own, in the header.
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

// The most bytes a field's frame takes: the longest opening ("<STATION_CALLSIGN:"), the value's
// length in digits, ">" and the space after the value.
constexpr std::size_t kMostFieldFrame = sizeof "<STATION_CALLSIGN:" - 1 + TextPen::kMostNumberDigits + 2;

// The fields of a record that its log line does not spell out: its band and mode, for every
// band and mode, and the station's chapter and name, the contest and the station's callsign,
// the same in all.
struct RecordPieces {
  std::array<BlockText, kBandAndModeCount> bandAndMode;
  BlockText ownFields;
};

RecordPieces recordPieces(const AdifStation& station) {
  RecordPieces pieces;
  for (std::size_t band = 0; band < kExportBands.size(); ++band) {
    for (std::size_t modeNumber = 0; modeNumber < kExportModeCount; ++modeNumber) {
      const auto mode = static_cast<ExportMode>(modeNumber);
      const std::string_view modeText = adifMode(mode, station);
      pieces.bandAndMode[bandAndModeIndex(band, mode)] =
          writtenOnce(2 * kMostFieldFrame + ShortText::kMostBytes + modeText.size(), [&](TextPen& pen) {
            field<fieldOpening("<BAND:")>(pen, kExportBands[band].adifBand);
            field(pen, "<MODE:", modeText);
          });
    }
  }
  const std::string_view chapter = trimmedView(station.login.chapterNumber), name = trimmedView(station.login.name),
                         callsign = trimmedView(station.login.callsign);
  pieces.ownFields = writtenOnce(
      4 * kMostFieldFrame + chapter.size() + name.size() + station.contestId.size() + callsign.size(),
      [&](TextPen& pen) {
        field(pen, "<STX_STRING:", chapter);
        field(pen, "<MY_NAME:", name);
        field(pen, "<CONTEST_ID:", station.contestId);
        field(pen, "<STATION_CALLSIGN:", callsign);
      });
  return pieces;
}

// The most bytes record() writes for the contact: six fields, each with its frame and a value
// from a fixed field of the log (none longer than the widest field, the date's), the band and
// mode, the comment, the station's own fields and the record's end.
std::size_t mostRecordBytes(const ExportedContact& contact, const RecordPieces& pieces) {
  constexpr std::size_t kFields = 6;
  return kFields * (kMostFieldFrame + QsoRecord::kQsoDateWidth) + pieces.bandAndMode[contact.bandAndMode()].size() +
         kMostFieldFrame + contact.comment.size() + pieces.ownFields.size() + sizeof "<EOR>" + kLineEnd.size();
}

void record(TextPen& out, const ExportedContact& contact, const RecordPieces& pieces) {
  field<fieldOpening("<CALL:")>(out, contact.callsign);
  out.putLiteral("<QSO_DATE:8>");
  out.putBytes<sizeof contact.date>(contact.date);
  out.putLiteral(" <TIME_ON:4>");
  out.putBytes<sizeof contact.time>(contact.time);
  out.put(' ');
  out.put(pieces.bandAndMode[contact.bandAndMode()]);
  field<fieldOpening("<RST_SENT:")>(out, contact.sentReport);
  field<fieldOpening("<RST_RCVD:")>(out, contact.received.report);
  field<fieldOpening("<NAME:")>(out, contact.received.name);
  field<fieldOpening("<SRX_STRING:")>(out, contact.received.chapter);
  out.put(pieces.ownFields);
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
  ExportText& text = result.value.bytes;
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
  const RecordPieces pieces = recordPieces(station);
  result.error = forEachExportedContact(logBytes, [&](const ExportedContact& contact) {
    out.write(mostRecordBytes(contact, pieces), [&](TextPen& pen) { record(pen, contact, pieces); });
    ++result.value.contacts;
  });
  out.finish();
  return result;
}

}  // namespace vc
