// The command line picks the data folder, or ends the program with help, the version or one
// line of error before any window opens; the menu start makes the operator's own folder ready.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QStringList>
#include <filesystem>

#include "desktop/command_line.h"
#include "support/temp_folder.h"

namespace vc::desktop {
namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch tree and the three paths that readCommandLine chooses between.
// The terminal and share folders exist from the start, but user/VCWinLog does not, so a test can
// tell from the disk whether a start created the operator's folder.
class CommandLine : public ::testing::Test {
 protected:
  CommandLine() {
    fs::create_directories(scratch.path() / "terminal");
    fs::create_directories(scratch.path() / "share");
    scratch.write("share/VCChapters.txt", "\"001\",\"Supplied\"\r\n");
    // The order is current folder, operator's folder, supplied table. A test may change a member
    // before calling read(), which passes places as it stands at that moment.
    places = {scratch.path() / "terminal", scratch.path() / "user" / "VCWinLog",
              scratch.path() / "share" / "VCChapters.txt"};
  }

  LaunchRequest read(QStringList arguments) const {
    // The list begins with the program's name, as QCoreApplication::arguments() does, so the tests
    // write only what an operator would type after it.
    arguments.prepend("vcwinlog");
    return readCommandLine(arguments, places);
  }
  QString inScratch(const char* name) const { return QString::fromStdString((scratch.path() / name).string()); }

  test::TempFolder scratch;
  FolderPlaces places;
};

// Every refusal has the same shape: no folder, exit code 2, nothing for standard output and one
// line of error. Only the reason differs from case to case.
TEST_F(CommandLine, RefusesWithOneLineAndExitCodeTwo) {
  // An existing path that is no folder, so that the "not a folder" case is told apart from "no
  // such folder".
  scratch.write("terminal/notes.txt", "x");
  // An empty value after --dir counts as a folder that doesn't exist, not as a request for the
  // current folder. In the last case each option would do alone, since the terminal folder exists;
  // only the pair is refused.
  const struct {
    QStringList arguments;
    const char* reason;
  } cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'"},
      {{"-x"}, "Unknown option 'x'"},
      {{"--dir"}, "Missing value after '--dir'"},
      {{"--dir", inScratch("absent")}, "no such folder"},
      {{"--dir", ""}, "no such folder"},
      {{"--dir", inScratch("terminal/notes.txt")}, "not a folder"},
      {{"contest"}, "unexpected argument 'contest'"},
      {{"--home", "--dir", inScratch("terminal")}, "--dir and --home cannot be used together"},
  };
  // None of these cases creates anything, so they can share one scratch folder and run in any
  // order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const LaunchRequest request = read(c.arguments);
    EXPECT_FALSE(request.folder);
    EXPECT_EQ(request.exitCode, 2);
    EXPECT_TRUE(request.output.isEmpty());
    EXPECT_TRUE(request.error.startsWith("vcwinlog: ")) << request.error.toStdString();
    EXPECT_TRUE(request.error.contains(c.reason)) << request.error.toStdString();
    // One line break in the whole text, together with the check that the text ends in one, proves
    // that the message is a single complete line.
    EXPECT_EQ(request.error.count('\n'), 1);
    EXPECT_TRUE(request.error.endsWith('\n'));
  }
  EXPECT_FALSE(fs::exists(places.home)) << "a refused start leaves the operator's folder alone";
}

TEST_F(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  for (const char* option : {"--help", "-h"}) {
    const LaunchRequest help = read({option});
    EXPECT_FALSE(help.folder);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.error.isEmpty());
    for (const char* mentioned : {"Usage:", "--dir <folder>", "--home", "--version", "~/VCWinLog"})
      EXPECT_TRUE(help.output.contains(mentioned)) << mentioned;
  }
  for (const char* option : {"--version", "-v"}) {
    const LaunchRequest version = read({option});
    EXPECT_FALSE(version.folder);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.error.isEmpty());
    // Three numbers with dots between them are required: "vcwinlog 1.2.3" and a line break
    // matches, "vcwinlog 1.2" does not.
    EXPECT_TRUE(QRegularExpression("^vcwinlog \\d+\\.\\d+\\.\\d+\\n$").match(version.output).hasMatch())
        << version.output.toStdString();
  }
}

TEST_F(CommandLine, ATerminalStartWorksInTheCurrentFolderOrTheOneNamed) {
  // With no arguments the current folder is the answer.
  EXPECT_EQ(read({}).folder, places.current);
  fs::create_directories(scratch.path() / "contest");
  // Both spellings must give the same folder: the value as an argument of its own, and the value
  // joined to the option by an equals sign.
  for (const QStringList& arguments : {QStringList{"--dir", inScratch("contest")},
                                       QStringList{"--dir=" + inScratch("contest")}}) {
    const LaunchRequest request = read(arguments);
    EXPECT_EQ(request.exitCode, 0);
    EXPECT_EQ(request.folder, scratch.path() / "contest");
  }
  EXPECT_FALSE(fs::exists(scratch.path() / "contest" / "VCChapters.txt")) << "only the menu start copies the table";
  EXPECT_FALSE(fs::exists(places.home));
}

TEST_F(CommandLine, TheMenuStartCreatesTheOperatorsFolderWithTheSuppliedTable) {
  // Neither "user" nor "user/VCWinLog" exists yet, so both levels have to be created before the
  // table can be copied.
  const LaunchRequest request = read({"--home"});
  EXPECT_EQ(request.exitCode, 0);
  EXPECT_TRUE(request.error.isEmpty());
  EXPECT_EQ(request.folder, places.home);
  EXPECT_EQ(scratch.read("user/VCWinLog/VCChapters.txt"), "\"001\",\"Supplied\"\r\n");
  EXPECT_TRUE(fs::is_empty(places.current)) << "nothing in the launcher's folder";

  // A contact log written between two starts must come through the second one unchanged.
  scratch.write("user/VCWinLog/vcqsolog.txt", "a contact\r\n");
  EXPECT_EQ(read({"--home"}).folder, places.home) << "the second start finds the folder as it was left";
  EXPECT_EQ(scratch.read("user/VCWinLog/vcqsolog.txt"), "a contact\r\n");
}

TEST_F(CommandLine, TheMenuStartKeepsTheOperatorsOwnTableInAnyLetterCase) {
  fs::create_directories(places.home);
  // The table differs from the supplied one in name case and in content, so either a second file
  // beside it or an overwritten one would show below.
  scratch.write("user/VCWinLog/vcchapters.TXT", "\"002\",\"Own\"\r\n");
  EXPECT_EQ(read({"--home"}).folder, places.home);
  EXPECT_EQ(scratch.read("user/VCWinLog/vcchapters.TXT"), "\"002\",\"Own\"\r\n");
  EXPECT_FALSE(fs::exists(places.home / "VCChapters.txt"));
}

TEST_F(CommandLine, TheMenuStartWithoutAnInstalledTableLeavesTheMissingTableToStartUp) {
  // An empty path stands for a machine with no supplied table. The folder is still created and the
  // start still accepted, with nothing copied.
  places.suppliedTable.clear();
  EXPECT_EQ(read({"--home"}).folder, places.home);
  EXPECT_TRUE(fs::is_directory(places.home));
  EXPECT_TRUE(fs::is_empty(places.home));
}

TEST_F(CommandLine, TheMenuStartRefusesAFileInThePlaceOfItsFolder) {
  // The file takes the name of the parent folder, "user", so "user/VCWinLog" can't be created
  // beneath it. The failure has to come back as a refusal in the request, not as an exception.
  scratch.write("user", "not a folder");
  const LaunchRequest request = read({"--home"});
  EXPECT_FALSE(request.folder);
  EXPECT_EQ(request.exitCode, 2);
  EXPECT_TRUE(request.error.startsWith("vcwinlog: cannot create ")) << request.error.toStdString();
  EXPECT_EQ(request.error.count('\n'), 1);
}

TEST_F(CommandLine, RefusesAFolderItCannotWriteIn) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const fs::path locked = scratch.path() / "locked";
  fs::create_directories(locked);
  // Read and execute without write: the folder can be found and entered, but nothing can be
  // created in it.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const LaunchRequest request = read({"--dir", inScratch("locked")});
  // The same locked folder now serves the menu start, where the refusal comes from failing to
  // create VCWinLog inside it.
  places.home = locked / "VCWinLog";
  const LaunchRequest home = read({"--home"});
  // Both requests have been answered by now, so write permission can come back before the checks.
  fs::permissions(locked, fs::perms::owner_all);

  EXPECT_EQ(request.exitCode, 2);
  EXPECT_TRUE(request.error.contains("folder not writable")) << request.error.toStdString();
  EXPECT_EQ(home.exitCode, 2);
  EXPECT_TRUE(home.error.startsWith("vcwinlog: cannot create ")) << home.error.toStdString();
}

}  // namespace
}  // namespace vc::desktop
