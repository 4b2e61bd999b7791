/*
 * Ties each chapter mode to its list file and its counter, and reads and extends those files. A
 * mode comes from the mode box's text or a record's key, then selects the file name, which reading
 * and appending share, and the total. The total is handed out by reference for the caller to
 * change; appending a chapter does not touch it.
 */
#include "records/worked_chapters.h"

#include "records/line_format.h"
#include "records/text_file.h"
#include "records/value_file.h"

namespace vc {

std::optional<ChapterMode> chapterModeOfModeBox(const std::string& modeBoxText) {
  if (modeBoxText == "PHN") return ChapterMode::Phone;
  if (modeBoxText == "CW") return ChapterMode::CW;
  if (modeBoxText == "DIG") return ChapterMode::Digital;
  return std::nullopt;
}

std::optional<ChapterMode> chapterModeOfModeKey(std::string_view modeKey) {
  // In the order of ChapterMode.
  constexpr std::array<std::uint32_t, 3> kListKeys = {keyNumber("PHN"), keyNumber("CW "), keyNumber("DIG")};
  // Indexed by the result of keyPosition(): 0 is no match, 1 to 3 the keys above, so "CW " at 2
  // gives CW. Reordering one list alone would mix up the modes.
  constexpr std::array<std::optional<ChapterMode>, 4> kByPosition = {std::nullopt, ChapterMode::Phone, ChapterMode::CW,
                                                                     ChapterMode::Digital};
  return kByPosition[static_cast<std::size_t>(keyPosition(kListKeys, keyNumber(modeKey)))];
}

const std::string& workedChapterFile(ChapterMode mode) {
  static const std::array<std::string, 3> names = {"Chapsworked.txt", "CWchapsworked.txt", "DIGchapswrk.txt"};
  // The mode's number is the index, so the names must stay in the order of ChapterMode.
  return names[static_cast<int>(mode)];
}

std::int16_t& chapterTotal(Counters& counters, ChapterMode mode) {
  switch (mode) {
    case ChapterMode::Phone:
      return counters.chptot;
    case ChapterMode::CW:
      return counters.ochptot;
    case ChapterMode::Digital:
      break;
  }
  return counters.dchptot;
}

Result<std::vector<std::string>> readWorkedChapterFile(const DataFolder& folder, ChapterMode mode) {
  Result<std::vector<std::string>> result;
  result.error = forEachValueLine(folder, workedChapterFile(mode), size_limit::dataFile,
                                  [&](std::vector<std::string>& values) {
    // Only a line's first value is kept, and a line without values adds nothing.
    if (!values.empty()) result.value.push_back(std::move(values.front()));
    return true;
  });
  return result;
}

Failure appendWorkedChapter(const DataFolder& folder, ChapterMode mode, const std::string& chapter) {
  return appendToFile(folder, workedChapterFile(mode), inQuotes(chapter) + std::string(kLineEnd));
}

}  // namespace vc
