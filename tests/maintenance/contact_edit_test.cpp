#include "maintenance/contact_edit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "app/contact_lines.h"
#include "records/qso_log.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

const std::string kFirst = contactLine("K1AAA", "20 ", "PHN");
const std::string kSecond = contactLine("K1BBB", "40 ", "CW ", "a comment, with a comma");
const std::string kThird = contactLine("K1CCC", "80 ", "DIG", "DUPE");
const std::string kLog = kFirst + kSecond + kThird;

QsoRecord corrected() {
  return QsoRecord::fromValues({"W1XYZ", "57", "55", "007", "BOB", "15", "CW", "09/19/2021", "01:02", "fixed"});
}

const std::string kCorrectedLine =
    "\"W1XYZ   \",\"57  \",\"55  \",\"007\",\"BOB    \",\"15 \",\"CW \",\"09/19/2021\",\"01:02 \",\"fixed\"\r\n";

TEST(CorrectedLog, ReplacesOrRemovesOneLineAndKeepsEveryOtherByteForByte) {
  struct Case {
    int line;
    bool remove;
    std::string expected;
  };
  const Case cases[] = {
      {1, false, kCorrectedLine + kSecond + kThird},
      {2, false, kFirst + kCorrectedLine + kThird},
      {3, false, kFirst + kSecond + kCorrectedLine},
      {1, true, kSecond + kThird},
      {2, true, kFirst + kThird},
      {3, true, kFirst + kSecond},
  };
  for (const Case& c : cases) {
    ContactCorrection correction{c.line, c.remove ? std::nullopt : std::optional<QsoRecord>(corrected())};
    Result<std::string> result = correctedLog(kLog, correction);
    ASSERT_TRUE(result.ok()) << c.line;
    EXPECT_EQ(result.value, c.expected) << "line " << c.line << (c.remove ? " removed" : " replaced");
  }
}

TEST(CorrectedLog, LinesWrittenByOtherToolsStayAsTheyAre) {
  // No padding, a lone LF and no line end on the last line: all readable, all kept.
  const std::string loose = "\"K1AAA\",\"59\",\"59\",\"12\",\"SAM\",\"20\",\"PHN\",\"09/18/2021\",\"14:35\",\"\"\n";
  const std::string lastWithoutEnd = "\"K1CCC\",\"59\",\"59\",\"012\",\"SAM\",\"20\",\"PHN\",\"09/18/2021\",\"14:35\",\"\"";
  Result<std::string> result = correctedLog(loose + kSecond + lastWithoutEnd, {2, corrected()});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value, loose + kCorrectedLine + lastWithoutEnd);
  // The corrected last line gets the line end every line of the log should have.
  result = correctedLog(loose + lastWithoutEnd, {2, corrected()});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value, loose + kCorrectedLine);
}

TEST(CorrectedLog, RefusesALogWithAnUnreadableLineAnywhere) {
  const std::string broken = "\"K1ZZZ\",\"59\",\"oops\r\n";
  const std::pair<std::string, std::string> logs[] = {{broken + kFirst + kSecond, "Line 1 "},
                                                      {kFirst + kSecond + broken, "Line 3 "},
                                                      {kFirst + broken + kSecond, "Line 2 "}};
  for (const auto& [log, named] : logs) {
    for (int line : {1, 3}) {
      Result<std::string> result = correctedLog(log, {line, corrected()});
      ASSERT_FALSE(result.ok());
      EXPECT_TRUE(result.error->description.starts_with(named)) << result.error->description;
      EXPECT_FALSE(contactOnLine(log, line).ok());
    }
  }
}

TEST(CorrectedLog, RefusesALineTheLogDoesNotHold) {
  for (int line : {0, 4, -1}) EXPECT_FALSE(correctedLog(kLog, {line, std::nullopt}).ok()) << line;
  EXPECT_FALSE(correctedLog("", {1, std::nullopt}).ok());
}

TEST(ContactOnLine, ReadsTheRecordOfThatLine) {
  Result<QsoRecord> record = contactOnLine(kLog, 2);
  ASSERT_TRUE(record.ok());
  EXPECT_EQ(record.value.Callsign, "K1BBB   ");
  EXPECT_EQ(record.value.Comment, "a comment, with a comma");
  EXPECT_EQ(lastLineNumber(kLog), 3);
  EXPECT_EQ(lastLineNumber(""), 0);
}

TEST(ReplaceLog, PutsTheNewLogInPlaceAndKeepsTheOldAsBackup) {
  TempFolder folder;
  folder.write(kLogFile, kLog);
  folder.write(kLogBackupFile, "an older backup\r\n");
  const std::string next = kFirst + kThird;
  ASSERT_FALSE(replaceLog(DataFolder(folder.path()), kLog, next));
  EXPECT_EQ(folder.read(kLogFile), next);
  EXPECT_EQ(folder.read(kLogBackupFile), kLog);
  // Nothing else is left in the folder.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
}

// The program dies once the new log is on disk and before it is renamed into place.
TEST(ReplaceLog, ACrashBeforeTheRenameLeavesTheOldLogWhole) {
#if defined(_WIN32)
  // Windows has no fork: the crash is a death test's child, which runs this test again from
  // the start; it finds the parent's folder through the environment.
  constexpr const char* kParentsFolder = "VCWINLOG_CRASH_FOLDER";
  const char* inherited = std::getenv(kParentsFolder);
  std::optional<TempFolder> own;
  if (!inherited) {
    own.emplace();
    own->write(kLogFile, kLog);
    _putenv_s(kParentsFolder, own->path().string().c_str());
  }
  const std::filesystem::path root = inherited ? std::filesystem::path(inherited) : own->path();
  EXPECT_EXIT(
      {
        replaceLog(DataFolder(root), kLog, kFirst, [] { std::_Exit(0); });
        std::_Exit(1);  // the crash never came
      },
      ::testing::ExitedWithCode(0), "");
  _putenv_s(kParentsFolder, "");
  const TempFolder& folder = *own;
#else
  TempFolder folder;
  folder.write(kLogFile, kLog);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    replaceLog(DataFolder(folder.path()), kLog, kFirst, [] { ::_exit(0); });
    ::_exit(1);  // the crash never came
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
#endif
  EXPECT_EQ(folder.read(kLogFile), kLog);
  // The next correction goes through over whatever the crash left behind.
  ASSERT_FALSE(replaceLog(DataFolder(folder.path()), kLog, kFirst));
  EXPECT_EQ(folder.read(kLogFile), kFirst);
  EXPECT_EQ(folder.read(kLogBackupFile), kLog);
}

TEST(CorrectedLog, AValueLeftAsItWasKeepsItsBytes) {
  // Typed by hand: a leading space in the callsign, "099" for the report, a lone LF.
  const std::string handTyped = "\" K1AAA\",\"099\",\"59\",\"12\",\"SAM\",\"15\",\"PHN\",\"09/18/2021\",\"14:35\",\"\"\n";
  const std::string log = kFirst + handTyped + kSecond;
  // The edit window shows the values without padding, and leaving the report field writes "99".
  const QsoRecord asShown =
      QsoRecord::fromValues({"K1AAA", "99", "59", "012", "SAM", "15", "PHN", "09/18/2021", "14:35", ""});
  Result<std::string> unchanged = correctedLog(log, {2, asShown});
  ASSERT_TRUE(unchanged.ok());
  EXPECT_EQ(unchanged.value, log);

  QsoRecord renamed = asShown;
  renamed.Name = fitWidth("SAMMY", QsoRecord::kNameWidth);
  Result<std::string> corrected = correctedLog(log, {2, renamed});
  ASSERT_TRUE(corrected.ok());
  EXPECT_EQ(corrected.value,
            kFirst + "\" K1AAA  \",\"099 \",\"59  \",\"12 \",\"SAMMY  \",\"15 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n" +
                kSecond);
}

TEST(CorrectedLog, DupeMarksOfTheCallsignsTouchedAreWhatLoggingInOrderGives) {
  const std::string other = contactLine("K1OTH", "20 ", "PHN");
  const std::string otherMarkedByHand = contactLine("K1OTH", "40 ", "PHN", "DUPE");  // not ours to mend
  struct Case {
    const char* what;
    std::string log;
    ContactCorrection correction;
    std::string expected;
  };
  auto record = [](const std::string& call, const std::string& band, const std::string& comment = "",
                   const std::string& chapter = "012") {
    return QsoRecord::fromValues({call, "59", "59", chapter, "SAM", band, "PHN", "09/18/2021", "14:35", comment});
  };
  const Case cases[] = {
      {"a callsign corrected into a copy of an earlier contact",
       contactLine("K1AAA", "20 ", "PHN") + other + contactLine("K1BBB", "20 ", "PHN", "a note") + otherMarkedByHand,
       {3, record("K1AAA", "20", "a note")},
       contactLine("K1AAA", "20 ", "PHN") + other + contactLine("K1AAA", "20 ", "PHN", "DUPE") + otherMarkedByHand},
      {"a dupe moved to another band",
       contactLine("K1AAA", "20 ", "PHN") + contactLine("K1AAA", "20 ", "PHN", "DUPE") + other,
       {2, record("K1AAA", "40", "DUPE")},
       contactLine("K1AAA", "20 ", "PHN") + contactLine("K1AAA", "40 ", "PHN") + other},
      {"the first of two moved away: the second counts, and a non-member is marked again",
       contactLine("K1AAA", "20 ", "PHN") + other + contactLine("K1AAA", "20 ", "PHN", "DUPE"),
       {1, record("K1AAA", "15")},
       contactLine("K1AAA", "15 ", "PHN") + other + contactLine("K1AAA", "20 ", "PHN")},
      {"the first of two removed",
       contactLine("K1AAA", "20 ", "PHN") + other + contactLine("K1AAA", "20 ", "PHN", "DUPE"),
       {1, std::nullopt},
       other + contactLine("K1AAA", "20 ", "PHN")},
      {"the callsign a contact had loses its dupe too",
       contactLine("K1AAA", "20 ", "PHN") + contactLine("K1AAA", "20 ", "PHN", "DUPE"),
       {1, record("K1ZZZ", "20")},
       contactLine("K1ZZZ", "20 ", "PHN") + contactLine("K1AAA", "20 ", "PHN")},
  };
  for (const Case& c : cases) {
    Result<std::string> result = correctedLog(c.log, c.correction);
    ASSERT_TRUE(result.ok()) << c.what;
    EXPECT_EQ(result.value, c.expected) << c.what;
  }
  // A non-member that stops being a dupe gets the mark the chapter check gives it.
  const std::string nonMember = "\"K1AAA   \",\"59  \",\"59  \",\"599\",\"SAM    \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",";
  Result<std::string> result =
      correctedLog(nonMember + "\"\"\r\n" + nonMember + "\"DUPE\"\r\n", {1, std::nullopt});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value, nonMember + "\"VEV\"\r\n");
}

TEST(RemarkedDupes, ChangesOnlyTheCommentsBytesOfALineTypedByHand) {
  const std::string first = "\"K1AAA\", \"59\",\"59\",\"012\",\"SAM\",\"20\",\"PHN\",\"09/18/2021\",\"14:35\",\"\"\n";
  const std::string second = "\"K1AAA\", \"59\",\"59\",\"012\",\"SAM\",\"20\",\"PHN\",\"09/18/2021\",\"14:50\",\"hi\"";
  Result<std::string> result = remarkedDupes(first + second, {"K1AAA"});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value,
            first + "\"K1AAA\", \"59\",\"59\",\"012\",\"SAM\",\"20\",\"PHN\",\"09/18/2021\",\"14:50\",\"DUPE\"");
  // A log whose marks are right is given back as it is.
  Result<std::string> again = remarkedDupes(result.value, {"K1AAA"});
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.value, result.value);
}

TEST(ReplaceLog, TheBackupIsTheOldLogsOwnFileNotACopy) {
  TempFolder folder;
  folder.write(kLogFile, kLog);
  // A second name kept for the old log's own file tells it from a copy afterwards.
  const std::filesystem::path oldLog = folder.path() / "old-log-witness";
  std::filesystem::create_hard_link(folder.path() / kLogFile, oldLog);
  ASSERT_FALSE(replaceLog(DataFolder(folder.path()), kLog, kFirst));
  // The old log's bytes were never written again: the save needed room for the new log alone.
  EXPECT_TRUE(std::filesystem::equivalent(folder.path() / kLogBackupFile, oldLog));
  EXPECT_FALSE(std::filesystem::equivalent(folder.path() / kLogFile, oldLog));
  std::set<std::string> names;  // no second name for the old log left over
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{kLogFile, kLogBackupFile, "old-log-witness"}));
  EXPECT_EQ(folder.read(kLogBackupFile), kLog);
  EXPECT_EQ(folder.read(kLogFile), kFirst);
}

TEST(ReplaceLog, AFailedWriteLeavesTheLogAsItWas) {
  TempFolder folder;
  folder.write(kLogFile, kLog);
  // A folder where the backup has to go: it can't be written, so nothing is replaced.
  std::filesystem::create_directory(folder.path() / kLogBackupFile);
  EXPECT_TRUE(replaceLog(DataFolder(folder.path()), kLog, kFirst));
  EXPECT_EQ(folder.read(kLogFile), kLog);
}

}  // namespace
}  // namespace vc::test
