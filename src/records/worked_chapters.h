#pragma once
// The worked-chapter lists: per mode, a file with one quoted chapter per line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/counters.h"
#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

enum class ChapterMode { Phone, CW, Digital };

inline constexpr std::array<ChapterMode, 3> kChapterModes = {ChapterMode::Phone, ChapterMode::CW,
                                                             ChapterMode::Digital};

// The list of the mode box's text ("PHN", "CW", "DIG"); none for any other text.
std::optional<ChapterMode> chapterModeOfModeBox(const std::string& modeBoxText);
// The list of a record's mode key ("PHN", "CW ", "DIG"); none for any other key.
std::optional<ChapterMode> chapterModeOfModeKey(std::string_view modeKey);

const std::string& workedChapterFile(ChapterMode mode);

// chptot, ochptot or dchptot.
std::int16_t& chapterTotal(Counters& counters, ChapterMode mode);

// The values of the mode's file, one per line, as they stand (quotes removed).
Result<std::vector<std::string>> readWorkedChapterFile(const DataFolder& folder, ChapterMode mode);

// Appends the chapter as one quoted line, on disk before it returns.
Failure appendWorkedChapter(const DataFolder& folder, ChapterMode mode, const std::string& chapter);

}  // namespace vc
