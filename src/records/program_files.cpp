/*
 * Lists the names of the program's own data files and looks a name up among them without regard to
 * letter case.
 */
#include "records/program_files.h"

#include "records/bonus_calls.h"
#include "records/chapter_table.h"
#include "records/data_folder.h"
#include "records/history_file.h"
#include "records/login_record.h"
#include "records/qso_log.h"
#include "records/start_message_flag.h"
#include "records/worked_chapters.h"

namespace vc {

const std::vector<std::string>& programFiles() {
  // Built on the first call and kept, so later calls return the same list.
  static const std::vector<std::string> files = {
      kLogFile,         kChapterTableFile,
      workedChapterFile(ChapterMode::Phone), workedChapterFile(ChapterMode::CW), workedChapterFile(ChapterMode::Digital),
      kHistoryFile,     kLoginFile,
      kStartMessageFlagFile, kBonusCallFile,
      kMessageFile,
  };
  return files;
}

std::optional<std::string> programFileNamed(const std::string& name) {
  // A match gives back the list's spelling, not the caller's.
  for (const std::string& file : programFiles())
    if (sameNameIgnoringCase(file, name)) return file;
  return std::nullopt;
}

}  // namespace vc
