// The built program started as a terminal and the applications menu start it: answers and
// refusals come before any window, and the menu start works in the operator's own folder.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <filesystem>

#include "support/temp_folder.h"

#ifndef VC_PROGRAM
// Used when the build names no program; QProcess then looks the bare name up on the PATH.
#define VC_PROGRAM "vcwinlog"
#endif

namespace vc::test {
namespace {

namespace fs = std::filesystem;

QString inFolder(const TempFolder& folder, const char* name) {
  return QString::fromStdString((folder.path() / name).string());
}

// The offscreen platform, with a runtime folder of its own so that Qt has nothing to warn about.
QProcessEnvironment offscreen(const TempFolder& scratch) {
  // The XDG rules want this folder to belong to the user with access for nobody else. A warning
  // from Qt about it would land on standard error, where the tests expect either nothing or
  // exactly one line.
  const fs::path runtime = scratch.path() / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
  return environment;
}

// What a run left behind: its exit code and the two streams kept apart, because the tests check
// which of them an answer went to.
struct Finished {
  int exitCode;
  QString output;
  QString error;
};

// Started with the offscreen platform, or with no window system at all.
Finished run(const QStringList& arguments, bool withoutDisplay = false) {
  // Holds the runtime folder and is declared before the process, so it outlives it.
  TempFolder scratch;
  QProcess program;
  QProcessEnvironment environment = offscreen(scratch);
  if (withoutDisplay) {
    // QT_QPA_PLATFORM was set by offscreen() just above and has to go as well, or Qt would still
    // have a platform to start on.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
  }
  program.setProcessEnvironment(environment);
  program.start(VC_PROGRAM, arguments);
  // Runs made through here are expected to end by themselves. One still going after 20 seconds is
  // killed and waited for, and the failure is recorded without leaving the function, so the
  // caller's checks still show what was printed.
  if (!program.waitForFinished(20000)) {
    program.kill();
    program.waitForFinished();
    ADD_FAILURE() << "still running: a window opened";
  }
  return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(ProgramStart, RefusalsEndWithOneLineOnStandardErrorAndExitCodeTwo) {
  TempFolder scratch;
  scratch.write("notes.txt", "x");
  // The cases without a display show that the refusal doesn't depend on a window system. Those
  // with -platform and -style put Qt's own options first: these must not be reported as unknown,
  // while --bogus after them still is.
  const struct {
    QStringList arguments;
    bool withoutDisplay;
  } cases[] = {
      {{"--bogus"}, false},
      {{"--bogus"}, true},
      {{"-x"}, true},
      {{"-platform", "offscreen", "--bogus"}, false},
      {{"-style=fusion", "--bogus"}, true},
      {{"--dir", inFolder(scratch, "absent")}, false},
      {{"--dir", inFolder(scratch, "absent")}, true},
      {{"--dir", inFolder(scratch, "notes.txt")}, false},
      {{"extra"}, true},
  };
  for (const auto& [arguments, withoutDisplay] : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString() + (withoutDisplay ? " without a display" : ""));
    const Finished finished = run(arguments, withoutDisplay);
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_TRUE(finished.output.isEmpty());
    EXPECT_TRUE(finished.error.startsWith("vcwinlog: ")) << finished.error.toStdString();
    EXPECT_EQ(finished.error.count('\n'), 1) << finished.error.toStdString();
  }
}

TEST(ProgramStart, HelpAndVersionPrintAndEndWithOrWithoutADisplay) {
  for (bool withoutDisplay : {false, true}) {
    SCOPED_TRACE(withoutDisplay ? "without a display" : "offscreen");
    const Finished help = run({"--help"}, withoutDisplay);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.contains("--dir <folder>")) << help.output.toStdString();
    EXPECT_TRUE(help.error.isEmpty()) << help.error.toStdString();
    const Finished version = run({"--version"}, withoutDisplay);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.output.startsWith("vcwinlog ")) << version.output.toStdString();
  }
  // Qt's own option and its value come before --version and must not hide it or be taken for a
  // stray argument.
  const Finished withQtsOwnOption = run({"-platform", "offscreen", "--version"});
  EXPECT_EQ(withQtsOwnOption.exitCode, 0) << withQtsOwnOption.error.toStdString();
  EXPECT_TRUE(withQtsOwnOption.output.startsWith("vcwinlog "));
}

// As the desktop entry starts it: from a folder of the launcher's, with --home, on a machine
// where the chapter table is installed as shared data.
TEST(ProgramStart, FromTheMenuItRunsInTheOperatorsOwnFolder) {
  TempFolder scratch;
  fs::create_directories(scratch.path() / "home");
  fs::create_directories(scratch.path() / "launcher");
  fs::create_directories(scratch.path() / "share" / "vcwinlog");
  scratch.addShippedChapterTable();
  // The shipped table is moved, not copied, so that the only one in the scratch tree lies where
  // shared data is installed.
  fs::rename(scratch.path() / "VCChapters.txt", scratch.path() / "share" / "vcwinlog" / "VCChapters.txt");

  QProcess program;
  QProcessEnvironment environment = offscreen(scratch);
  environment.insert("HOME", inFolder(scratch, "home"));
  // XDG_DATA_HOME and XDG_DATA_DIRS from the tester's session could lead to another chapter table.
  // With the first removed and the second replaced, the lookup stays inside the scratch tree.
  environment.remove("XDG_DATA_HOME");
  environment.insert("XDG_DATA_DIRS", inFolder(scratch, "share"));
  program.setProcessEnvironment(environment);
  // The launcher's folder is empty at the start, so anything written to the working directory
  // shows up in the last check.
  program.setWorkingDirectory(inFolder(scratch, "launcher"));
  program.start(VC_PROGRAM, {"--home"});

  const fs::path table = scratch.path() / "home" / "VCWinLog" / "VCChapters.txt";
  // The program is meant to keep running, so there is no end to wait for. The table's appearance
  // is the signal, looked for every 50 ms for up to 20 seconds.
  for (QDeadlineTimer deadline(20000); !fs::exists(table) && !deadline.hasExpired();) QTest::qWait(50);
  ASSERT_TRUE(fs::exists(table)) << program.readAllStandardError().toStdString();
  // Half a second more catches a program that copies the table and then ends. qWait also runs the
  // event loop, which lets QProcess notice such an end before its state is read.
  QTest::qWait(500);
  EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
  program.kill();
  program.waitForFinished();

  EXPECT_EQ(scratch.read("home/VCWinLog/VCChapters.txt"), scratch.read("share/vcwinlog/VCChapters.txt"));
  EXPECT_TRUE(fs::is_empty(scratch.path() / "launcher"));
}

}  // namespace
}  // namespace vc::test
