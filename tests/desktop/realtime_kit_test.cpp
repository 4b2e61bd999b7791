// The real program, started by an ordinary user, asks a real RealtimeKit for its keyer thread:
// rtkit-daemon on a system bus with polkitd, granting the user through a polkit rule as an
// operator's desktop session would. Needs root to bring those services up and to start the
// program as another user; it skips, saying why, only where that can't be done at all.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <optional>

#include "support/station_files.h"
#include "support/temp_folder.h"

#ifndef VC_PROGRAM
#define VC_PROGRAM "vcwinlog"
#endif

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const QString kServices = QStringLiteral(VC_SOURCE_DIR "/scripts/realtime-kit-services.sh");
constexpr const char* kGrantedUser = "nobody";
constexpr const char* kRefusedUser = "daemon";  // an ordinary account with no rule of its own

// Runs of this test on one machine share the system bus and the polkit rule: one at a time.
class MachineWideTurn {
 public:
  MachineWideTurn() : file_(open("/run/lock/vcwinlog-realtime-kit-test.lock", O_CREAT | O_RDWR, 0600)) {
    if (file_ >= 0) flock(file_, LOCK_EX);
  }
  ~MachineWideTurn() {
    if (file_ >= 0) close(file_);
  }

 private:
  int file_;
};

struct ScriptRun {
  int exitCode;
  std::string error;
};

ScriptRun runServices(const QStringList& arguments) {
  QProcess script;
  script.start(kServices, arguments);
  if (!script.waitForFinished(60000)) {
    script.kill();
    script.waitForFinished();
    return {-1, "timed out"};
  }
  return {script.exitCode(), script.readAllStandardError().toStdString()};
}

// dbus-daemon, polkitd and rtkit-daemon, each started unless it was running already, with a
// rule granting RealtimeKit's actions to `user`; all gone again with the object.
class RealtimeKitServices {
 public:
  RealtimeKitServices(const fs::path& state, const std::string& user)
      : state_(QString::fromStdString(state.string())),
        started_(runServices({"start", state_, QString::fromStdString(user)})) {}
  ~RealtimeKitServices() { runServices({"stop", state_}); }
  const ScriptRun& started() const { return started_; }

 private:
  QString state_;
  ScriptRun started_;
};

struct Account {
  uid_t uid;
  gid_t gid;
};

std::optional<Account> account(const char* name) {
  const passwd* entry = getpwnam(name);
  if (!entry) return std::nullopt;
  return Account{entry->pw_uid, entry->pw_gid};
}

// What the running program said about its keyer and what the kernel says of that thread.
struct KeyerSeen {
  std::string note;  // the program's line on standard error
  int policy = -1;   // SCHED_OTHER, SCHED_RR...
  int priority = -1;
};

// The kernel thread named "vckeyer" in the process, if there is one.
std::optional<pid_t> keyerThread(qint64 process) {
  for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(process) / "task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name == "vckeyer") return static_cast<pid_t>(std::stol(task.path().filename().string()));
  }
  return std::nullopt;
}

// Starts the program as `user` on the offscreen platform in a folder of that user's, with its
// own copy of the program so that the user needs no way into the build folder; waits for its
// line on the keyer's priority, looks at the keyer thread, and ends the program.
KeyerSeen runProgramAs(const char* user, const Account& who, const TempFolder& scratch) {
  const fs::path home = scratch.path() / user;
  const fs::path data = home / "data";
  const fs::path runtime = home / "runtime";
  fs::create_directories(data);
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  TempFolder station;
  writeRegisteredStation(station);
  for (const auto& file : fs::directory_iterator(station.path())) fs::copy_file(file.path(), data / file.path().filename());
  const fs::path program = scratch.path() / "vcwinlog";
  if (!fs::exists(program)) fs::copy_file(VC_PROGRAM, program);
  for (const fs::path& owned : {home, data, runtime}) EXPECT_EQ(chown(owned.c_str(), who.uid, who.gid), 0);
  for (const auto& file : fs::directory_iterator(data)) EXPECT_EQ(chown(file.path().c_str(), who.uid, who.gid), 0);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
  environment.insert("HOME", QString::fromStdString(home.string()));
  // The sanitizers' suppression files name Hamlib's faults, which this run never meets, and
  // lie in the source folder, which the user may not be able to read.
  environment.remove("ASAN_OPTIONS");
  environment.remove("LSAN_OPTIONS");
  QProcess running;
  running.setProcessEnvironment(environment);
  running.start("setpriv", {"--reuid=" + QString::number(who.uid), "--regid=" + QString::number(who.gid),
                            "--clear-groups", "--", QString::fromStdString(program.string()), "--dir",
                            QString::fromStdString(data.string())});
  KeyerSeen seen;
  QByteArray error;
  const QDeadlineTimer deadline(60000);
  while (!deadline.hasExpired() && running.state() != QProcess::NotRunning) {
    running.waitForReadyRead(100);
    error += running.readAllStandardError();
    const qsizetype at = error.indexOf("Morse timing:");
    if (at >= 0 && error.indexOf('\n', at) > at) {
      seen.note = error.mid(at, error.indexOf('\n', at) - at).toStdString();
      break;
    }
  }
  if (const auto thread = keyerThread(running.processId())) {
    seen.policy = sched_getscheduler(*thread) & ~SCHED_RESET_ON_FORK;
    sched_param parameters{};
    if (sched_getparam(*thread, &parameters) == 0) seen.priority = parameters.sched_priority;
  }
  running.kill();
  running.waitForFinished();
  EXPECT_FALSE(seen.note.empty()) << "no line on the keyer's priority; standard error:\n" << error.toStdString();
  return seen;
}

TEST(RealtimeKit, GivesTheKeyerThreadOfAnOrdinaryUserRealTimeWhereAPolkitRuleGrantsIt) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to start the system bus, polkitd and rtkit-daemon";
  const auto granted = account(kGrantedUser);
  const auto refused = account(kRefusedUser);
  if (!granted || !refused) GTEST_SKIP() << "no accounts " << kGrantedUser << " and " << kRefusedUser;
  const MachineWideTurn turn;
  TempFolder scratch;
  const RealtimeKitServices services(scratch.path() / "services", kGrantedUser);
  if (services.started().exitCode == 3) GTEST_SKIP() << "RealtimeKit can't run here: " << services.started().error;
  ASSERT_EQ(services.started().exitCode, 0) << services.started().error;

  const KeyerSeen allowed = runProgramAs(kGrantedUser, *granted, scratch);
  EXPECT_EQ(allowed.note, "Morse timing: real-time priority (SCHED_RR 10 from RealtimeKit)");
  EXPECT_EQ(allowed.policy, SCHED_RR);
  EXPECT_EQ(allowed.priority, 10);

  // No rule, no desktop session: polkit says no, and the program keys at normal priority.
  const KeyerSeen denied = runProgramAs(kRefusedUser, *refused, scratch);
  EXPECT_EQ(denied.note, "Morse timing: normal priority (nice 0); RealtimeKit: access denied (Operation not permitted)");
  EXPECT_EQ(denied.policy, SCHED_OTHER);
}

}  // namespace
}  // namespace vc::test
