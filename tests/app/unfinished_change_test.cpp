// A contact logged, a correction, recount or deletion of the log cut off by a real crash (the
// process ends at the write, sync, rename or removal that would come next), and the next start
// that puts the lists right and tells the operator what became of the change.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "maintenance/rebuild_mark.h"
#include "seams/link_seams.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

using seams::FileCall;

const std::string kListsRebuilt =
    "The last change to the Log did not reach the chapter lists.  The chapter lists and the bonus calls have been "
    "rebuilt from the Log.";
const std::string kContactNotLogged =
    "VCWinLog stopped while logging the last contact, before it reached the Log: that contact was not logged.  "
    "Log it again.";
const std::string kChangeNotMade =
    "VCWinLog stopped during the last change to the Log, before the change reached it: the Log is as it was.  "
    "Make the change again.";
const char* const kListFiles[] = {"Chapsworked.txt", "CWchapsworked.txt", "DIGchapswrk.txt", "BonusCall.txt"};

std::string logLine(const std::string& call, const std::string& chapter, const std::string& mode,
                    const std::string& comment = "") {
  std::string padded = call;
  padded.resize(8, ' ');
  return "\"" + padded + "\",\"59  \",\"59  \",\"" + chapter + "\",\"SAM    \",\"20 \",\"" + mode +
         "\",\"09/18/2021\",\"14:35 \",\"" + comment + "\"\r\n";
}

const std::string kLog = logLine("K1AAA", "012", "PHN") + logLine("K1BBB", "003", "CW ", "BNVC") +
                         logLine("K1CCC", "045", "DIG") + logLine("K1DDD", "020", "PHN");

class UnfinishedChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.folder.write("vcqsolog.txt", kLog);
    driver.startNormally();
    driver.command("mnuRecount");  // the lists agree with the log
    driver.op.clear();
  }

  // Runs `change` in a child process that ends at the call on `name` as a crash would; true
  // when it ended there.
  static bool crashDuring(FileCall call, const std::string& name, const std::function<void()>& change) {
    const pid_t child = ::fork();
    if (child == 0) {
      seams::crashAt(call, name);
      change();
      ::_exit(0);  // the change never came to the call
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == seams::kCrashed;
  }

  std::vector<std::string> listFiles() const {
    std::vector<std::string> bytes;
    for (const char* name : kListFiles) bytes.push_back(driver.folder.read(name));
    return bytes;
  }
  std::vector<std::string> workFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(driver.folder.path()))
      if (entry.path().extension() == ".new") names.push_back(entry.path().filename().string());
    return names;
  }
  bool marked() const { return driver.folder.exists(kRebuildMarkFile); }

  // What a recount of the log as it stands writes.
  std::vector<std::string> recountedFiles() {
    driver.command("mnuRecount");
    return listFiles();
  }

  // Puts the folder back as SetUp left it.
  void restore(const std::vector<std::string>& lists) {
    driver.folder.write("vcqsolog.txt", kLog);
    for (std::size_t i = 0; i < lists.size(); ++i) driver.folder.write(kListFiles[i], lists[i]);
    std::filesystem::remove(driver.folder.path() / kRebuildMarkFile);
  }

  // A non-member, new on phone, whose bonus is claimed: Insert writes the log, then the bonus
  // calls, then the phone list.
  void logClaimedNonMember() {
    driver.form().txtDate.text = "09/18/2021";
    driver.form().txtTime.text = "14:35";
    for (const char* text : {"K1EEE", "59", "59", "599", "SAM"}) {
      driver.type(text);
      driver.tab();
    }
    driver.command("mnuExplainVC");
    driver.insert();
  }

  void retype(TextBox& box, const std::string& text) {
    driver.click(box);
    box.selectAll();
    driver.type(text);
  }

  FormDriver driver;
};

TEST_F(UnfinishedChangeTest, ACorrectionCutOffAfterTheLogsRenameIsFinishedAtTheNextStart) {
  const std::vector<std::string> before = listFiles();
  ASSERT_TRUE(crashDuring(FileCall::Rename, "Chapsworked.txt", [this] {
    driver.command("mnuEditContact");
    retype(driver.contactEdit().txtEditChapter, "013");
    driver.command("cmdEditSave");
  }));
  // What the crash left: the corrected log, the lists of the old one, their work files.
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"), kLog.substr(0, kLog.rfind("\"K1DDD")) + logLine("K1DDD", "013", "PHN"));
  EXPECT_EQ(listFiles(), before);
  EXPECT_TRUE(marked());
  EXPECT_FALSE(workFiles().empty());

  driver.start();
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kListsRebuilt});
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n\"013\"\r\n");
  EXPECT_EQ(driver.form().lstChptrswrked.items, (std::vector<std::string>{"012", "013"}));
  EXPECT_EQ(driver.form().counters.chptot, 2);
  EXPECT_FALSE(marked());
  EXPECT_EQ(workFiles(), std::vector<std::string>{});
  const std::vector<std::string> rebuilt = listFiles();
  EXPECT_EQ(rebuilt, recountedFiles());

  // Told once: the start after that is an ordinary one.
  driver.op.clear();
  driver.start();
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{});
  EXPECT_EQ(listFiles(), rebuilt);
}

TEST_F(UnfinishedChangeTest, ARecountCutOffBetweenTwoListsIsFinishedAtTheNextStart) {
  // Lists that the log no longer supports, as a recount is run to mend.
  driver.folder.write("Chapsworked.txt", "\"050\"\r\n");
  driver.folder.write("CWchapsworked.txt", "\"051\"\r\n");
  driver.folder.write("BonusCall.txt", "");
  ASSERT_TRUE(crashDuring(FileCall::Rename, "CWchapsworked.txt", [this] { driver.command("mnuRecount"); }));
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n\"020\"\r\n");
  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"051\"\r\n");

  driver.start();
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kListsRebuilt});
  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"003\"\r\n");
  EXPECT_EQ(driver.folder.read("BonusCall.txt"), "\"K1BBB\"\r\n");
  EXPECT_EQ(driver.form().lstCWChapswrked.items, std::vector<std::string>{"003"});
  EXPECT_FALSE(marked());
  EXPECT_EQ(workFiles(), std::vector<std::string>{});
}

TEST_F(UnfinishedChangeTest, ADeletionCutOffAfterTheLogLeavesNoListsOfIt) {
  driver.op.answer(true);
  driver.op.answer(true);
  ASSERT_TRUE(crashDuring(FileCall::Unlink, "CWchapsworked.txt", [this] { driver.command("mnuDeleteLog"); }));
  EXPECT_FALSE(driver.folder.exists("vcqsolog.txt"));
  EXPECT_EQ(driver.folder.read("CWchapsworked.txt"), "\"003\"\r\n");

  driver.op.answers.clear();
  driver.start();
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kListsRebuilt});
  for (const char* name : kListFiles) EXPECT_EQ(driver.folder.read(name), "") << name;
  EXPECT_EQ(driver.form().counters.ochptot, 0);
  EXPECT_FALSE(marked());
}

TEST_F(UnfinishedChangeTest, ListsThatCannotFollowAnInvalidChapterAreRebuiltOnceItIsCorrected) {
  // A chapter the table does not know, put in the log by hand.
  const std::string log = kLog + logLine("K1EEE", "777", "PHN") + logLine("K1FFF", "030", "PHN");
  driver.folder.write("vcqsolog.txt", log);
  driver.start();
  driver.op.clear();
  const std::vector<std::string> before = listFiles();

  // A correction of another contact can't rebuild the lists past it.
  driver.command("mnuEditContact");
  retype(driver.contactEdit().txtEditName, "BOB");
  driver.command("cmdEditSave");
  ASSERT_EQ(driver.op.texts().size(), 1u);
  EXPECT_NE(driver.op.texts()[0].find("The Chapter  777 in your log is invalid!"), std::string::npos);
  EXPECT_EQ(listFiles(), before);
  EXPECT_TRUE(marked());

  // Each start says so until it is corrected; then the lists follow the log and no start says more.
  driver.op.clear();
  driver.start();
  ASSERT_EQ(driver.op.texts().size(), 1u);
  EXPECT_NE(driver.op.texts()[0].find("the Chapter  777 in your log is invalid!"), std::string::npos);
  EXPECT_EQ(listFiles(), before);
  driver.op.clear();
  driver.session().lineDoubleClicked(driver.form().txtRecentLog, 4);
  ASSERT_EQ(driver.contactEdit().txtEditCallsign.text, "K1EEE");
  retype(driver.contactEdit().txtEditChapter, "031");
  driver.command("cmdEditSave");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{});
  EXPECT_FALSE(marked());
  EXPECT_EQ(driver.folder.read("Chapsworked.txt"), "\"012\"\r\n\"020\"\r\n\"031\"\r\n\"030\"\r\n");
  driver.start();
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{});
}

TEST_F(UnfinishedChangeTest, AnInsertCutOffAtAnyWriteLeavesListsThatTheNextStartRebuildsAndSaysSo) {
  const struct {
    FileCall call;
    const char* name;
    bool logged;           // the contact is in the log after the crash
    const char* told;      // what the next start says; none when nothing had changed
  } kills[] = {
      {FileCall::Write, "vcqsolog.rebuild", false, nullptr},
      {FileCall::Write, "vcqsolog.txt", false, kContactNotLogged.c_str()},
      {FileCall::Sync, "vcqsolog.txt", true, kListsRebuilt.c_str()},
      {FileCall::Write, "BonusCall.txt", true, kListsRebuilt.c_str()},
      {FileCall::Sync, "BonusCall.txt", true, kListsRebuilt.c_str()},
      {FileCall::Write, "Chapsworked.txt", true, kListsRebuilt.c_str()},
      {FileCall::Sync, "Chapsworked.txt", true, kListsRebuilt.c_str()},
      {FileCall::Unlink, "vcqsolog.rebuild", true, kListsRebuilt.c_str()},
  };
  const std::string loggedLine = logLine("K1EEE", "599", "PHN", "BNVC");
  const std::vector<std::string> before = listFiles();
  for (const auto& kill : kills) {
    const std::string which = std::string(kill.name) + (kill.call == FileCall::Write ? " write" : " other");
    restore(before);
    driver.start();
    driver.op.clear();
    ASSERT_TRUE(crashDuring(kill.call, kill.name, [this] { logClaimedNonMember(); })) << which;
    ASSERT_EQ(driver.folder.read("vcqsolog.txt"), kill.logged ? kLog + loggedLine : kLog) << which;

    driver.start();
    EXPECT_EQ(driver.op.texts(), kill.told ? std::vector<std::string>{kill.told} : std::vector<std::string>{})
        << which;
    EXPECT_FALSE(marked()) << which;
    EXPECT_EQ(workFiles(), std::vector<std::string>{}) << which;
    const std::vector<std::string> rebuilt = listFiles();
    EXPECT_EQ(rebuilt[0], kill.logged ? "\"012\"\r\n\"020\"\r\n\"599\"\r\n" : "\"012\"\r\n\"020\"\r\n") << which;
    EXPECT_EQ(rebuilt[3], kill.logged ? "\"K1BBB\"\r\n\"K1EEE\"\r\n" : "\"K1BBB\"\r\n") << which;
    EXPECT_EQ(driver.form().counters.chptot, kill.logged ? 3 : 2) << which;
    EXPECT_EQ(rebuilt, recountedFiles()) << which;
  }
}

TEST_F(UnfinishedChangeTest, AChangeCutOffBeforeTheLogIsSaidNotToHaveBeenMade) {
  const std::vector<std::string> before = listFiles();
  ASSERT_TRUE(crashDuring(FileCall::Rename, "vcqsolog.txt", [this] {
    driver.command("mnuEditContact");
    retype(driver.contactEdit().txtEditChapter, "013");
    driver.command("cmdEditSave");
  }));
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"), kLog);
  EXPECT_TRUE(marked());
  driver.start();
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kChangeNotMade});
  EXPECT_EQ(listFiles(), before);
  EXPECT_FALSE(marked());

  driver.op.clear();
  driver.op.answer(true);
  driver.op.answer(true);
  ASSERT_TRUE(crashDuring(FileCall::Unlink, "vcqsolog.txt", [this] { driver.command("mnuDeleteLog"); }));
  driver.op.answers.clear();
  driver.start();
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kChangeNotMade});
  EXPECT_EQ(driver.folder.read("vcqsolog.txt"), kLog);
  EXPECT_EQ(listFiles(), before);
  EXPECT_FALSE(marked());
}

}  // namespace
}  // namespace vc::test
