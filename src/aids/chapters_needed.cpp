/*
 * Subtracts each mode's worked chapters from the chapter table, and words the list lines and
 * captions for the result. Numbers are compared as trimmed text, so "12" and "012" are different
 * chapters.
 */
#include "aids/chapters_needed.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "records/line_format.h"

namespace vc {
namespace {

constexpr std::string_view kNonMemberChapter = "599";
// The chapter field takes 88 as the operator's way to clear the row, so 088 is never worked.
constexpr std::string_view kClearRowChapter = "088";

}  // namespace

std::array<std::vector<ChapterRecord>, 3> chaptersNeeded(const std::vector<ChapterRecord>& table,
                                                         const std::array<std::vector<std::string>, 3>& worked) {
  std::array<std::vector<ChapterRecord>, 3> needed;
  for (std::size_t mode = 0; mode < needed.size(); ++mode) {
    // Holds views into worked and table, not copies; both outlive it. It starts empty for each
    // mode, so a chapter worked on one mode is still needed on the others.
    std::unordered_set<std::string_view> done;
    for (const std::string& chapter : worked[mode]) done.insert(trimmedView(chapter));
    for (const ChapterRecord& chapter : table) {
      const std::string_view number = trimmedView(chapter.number);
      if (number == kNonMemberChapter || number == kClearRowChapter || isClosingRecord(chapter) ||
          done.contains(number))
        continue;
      needed[mode].push_back(chapter);
      // With 012, 045, 012 in the table and 045 worked, the first 012 is listed and the second
      // skipped.
      done.insert(number);  // a number the table holds twice is needed once
    }
  }
  return needed;
}

std::string neededChapterLine(const ChapterRecord& chapter) {
  return std::string(trimmedView(chapter.number)) + "  " + std::string(trimmedView(chapter.name));
}

std::string neededCaption(ChapterMode mode, std::size_t count) {
  const char* name = mode == ChapterMode::Phone ? "Phone" : mode == ChapterMode::CW ? "CW" : "Digital";
  return std::string(name) + ": " + std::to_string(count) + " needed";
}

}  // namespace vc
