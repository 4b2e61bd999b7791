// Keying precision: sends "PARIS PARIS ..." at several speeds through the sender and the
// keyer thread into a recording key line, and compares every edge with the deadline the keyer
// held for it. A plain sleep_until loop on a thread prepared like the keyer's gives the
// machine's own wake-up delay as the baseline.
//
// Usage: bench_keying [RUNS] [--no-realtime] [--user NAME] [--busy N] [--stall MS]
//   RUNS           runs per speed (default 3); figures are medians over the runs, except
//                  max (the worst run) and the shortest and longest mark and space (the
//                  worst run)
//   --no-realtime  never ask for real-time scheduling, as a run by an ordinary user without
//                  real-time rights gets (the keyer then takes the best ordinary priority)
//   --user NAME    started as root, runs as the ordinary user NAME and asks RealtimeKit for
//                  the keyer thread's priority where the system refuses it, as the program
//                  does (scripts/realtime-kit-services.sh start DIR NAME brings RealtimeKit up
//                  with a polkit rule for NAME)
//   --busy N       N processes spinning on the CPU beside the keyer for the whole run
//   --stall MS     halfway through every send, another process stops this one (SIGSTOP) and
//                  lets it go on (SIGCONT) MS milliseconds later
//
// Columns, per speed:
//   edge error     how late each change of the line was made after the deadline the keyer
//                  held for it until then (a late edge moves the deadlines after it; the
//                  move itself counts once, at that edge): median, p99, max in ms
//   total, ideal   the send's wall time and the text's length at the ideal unit; dev% is their
//                  difference (a stall adds its own length)
//   min, max mark/space  the shortest and the longest key-down and key-up on the line, each
//                  as a fraction of its own length: a dot's or a one-unit gap's length in units
//   heard          the sends a listener reads as the text sent, from the times the line
//                  really changed, out of all sends
//   cpu %          the process's CPU time over the wall time of the send (busy processes are
//                  others, not counted)

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "desktop/realtime_kit.h"
#include "morse/brokered_priority.h"
#include "morse/element_table.h"
#include "morse/event_pump.h"
#include "morse/keyer.h"
#include "morse/morse_timing.h"
#include "morse/sender.h"
#include "morse/timing_thread.h"
#include "support/keying_decode.h"
#include "support/recording_key_line.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Options {
  int runs = 3;
  vc::RealTimeRequest realTime = vc::RealTimeRequest::Ask;
  std::string user;
  int busyProcesses = 0;
  int stallMs = 0;
  vc::PriorityBroker* broker = nullptr;
};

// A window with nothing to do: the pump only sleeps.
class IdlePump : public vc::EventPump {
 public:
  void processEvents(Clock::time_point deadline) override {
    std::this_thread::sleep_until(deadline);
  }
};

// Processes that spin until killed.
class BusyProcesses {
 public:
  explicit BusyProcesses(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t child = fork();
      if (child == 0) {
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (child > 0) children_.push_back(child);
    }
  }
  ~BusyProcesses() {
    for (pid_t child : children_) kill(child, SIGKILL);
    for (pid_t child : children_) waitpid(child, nullptr, 0);
  }

 private:
  std::vector<pid_t> children_;
};

// Stops this process after `after` for `length`, from a child process: a stopped process
// can't let itself go on.
class Stall {
 public:
  Stall(std::chrono::nanoseconds after, std::chrono::milliseconds length) {
    if (length.count() <= 0) return;
    const pid_t parent = getpid();
    child_ = fork();
    if (child_ == 0) {
      std::this_thread::sleep_for(after);
      kill(parent, SIGSTOP);
      std::this_thread::sleep_for(length);
      kill(parent, SIGCONT);
      _exit(0);
    }
  }
  ~Stall() {
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }

 private:
  pid_t child_ = -1;
};

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const std::size_t index = static_cast<std::size_t>(fraction * (values.size() - 1) + 0.5);
  return values[index];
}

double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

struct IdealEdge {
  long unitsFromStart;
  bool down;
};

// The changes of the line a text makes, in units from its start.
std::vector<IdealEdge> idealEdges(const std::string& text) {
  std::vector<IdealEdge> edges;
  long position = 0;
  bool down = false;
  for (char character : text) {
    for (char unit : vc::elementString(character)) {
      const bool wantDown = unit == '1';
      if (wantDown != down) edges.push_back({position, wantDown});
      down = wantDown;
      ++position;
    }
  }
  return edges;
}

long textUnits(const std::string& text) {
  long units = 0;
  for (char character : text) units += static_cast<long>(vc::elementString(character).size());
  return units;
}

struct RunFigures {
  std::vector<double> errorsMs;
  double totalSeconds;
  double idealSeconds;
  double cpuShare;
  double shortestMark;   // fraction of its own length
  double shortestSpace;
  double longestMark;
  double longestSpace;
  bool heardAsSent;
};

RunFigures sendParis(int wordsPerMinute, double secondsWanted, const Options& options) {
  vc::MorseTiming timing;
  vc::calibrate(timing);
  timing.chooseSpeed(static_cast<std::int16_t>(wordsPerMinute));
  const std::chrono::nanoseconds unit = timing.unitLength();
  const long wordUnits = textUnits("PARIS ");
  const int words = std::max(1, static_cast<int>(secondsWanted / (wordUnits * unit.count() / 1e9)));
  std::string text;
  for (int i = 0; i < words; ++i) text += "PARIS ";

  vc::test::RecordingKeyLine line;
  line.reserve(words * 40);
  vc::Keyer keyer(line, options.realTime, options.broker);
  IdlePump pump;
  vc::Sender sender(timing, keyer, pump);
  // In the program the keyer thread starts with the window, long before the first message.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  const auto idealLength = unit * textUnits(text);
  const double cpuBefore = processCpuSeconds();
  const Clock::time_point start = Clock::now();
  {
    const Stall stall(idealLength / 2, std::chrono::milliseconds(options.stallMs));
    sender.send(text);
  }
  const Clock::time_point end = Clock::now();
  const double cpuUsed = processCpuSeconds() - cpuBefore;

  const std::vector<IdealEdge> ideal = idealEdges(text);
  const auto edges = line.edges();
  if (edges.size() != ideal.size()) {
    std::fprintf(stderr, "%d wpm: %zu edges keyed, %zu expected\n", wordsPerMinute,
                 edges.size(), ideal.size());
    std::exit(1);
  }
  RunFigures figures{{}, 0, 0, 0, 1e9, 1e9, 0, 0, false};
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (i > 0) {
      const long gapUnits = ideal[i].unitsFromStart - ideal[i - 1].unitsFromStart;
      const double length = std::chrono::duration<double>(edges[i].made - edges[i - 1].made) /
                            std::chrono::duration<double>(unit * gapUnits);
      double& shortest = ideal[i - 1].down ? figures.shortestMark : figures.shortestSpace;
      double& longest = ideal[i - 1].down ? figures.longestMark : figures.longestSpace;
      shortest = std::min(shortest, length);
      longest = std::max(longest, length);
    }
    // The deadline the keyer held for the edge: a late edge before it moved it later.
    figures.errorsMs.push_back(Milliseconds(edges[i].made - edges[i].due).count());
  }
  // The text less its last word gap, which no edge ends.
  figures.heardAsSent = vc::test::decodeHeard(edges, unit) + " " == text;
  const double wall = std::chrono::duration<double>(end - start).count();
  figures.totalSeconds = wall;
  figures.idealSeconds = std::chrono::duration<double>(idealLength).count();
  figures.cpuShare = cpuUsed / wall;
  return figures;
}

// Wake-ups at a steady pace with nothing but sleep_until, on a thread like the keyer's.
std::vector<double> baselineWakeErrors(std::chrono::nanoseconds pace, int wakes, const Options& options) {
  std::vector<double> errors;
  std::thread sleeper([&] {
    const vc::TimingPriority got = vc::prepareTimingThread(options.realTime);
    if (options.broker) vc::raiseThroughBroker(*options.broker, options.realTime, got);
    Clock::time_point deadline = Clock::now();
    for (int i = 0; i < wakes; ++i) {
      deadline += pace;
      std::this_thread::sleep_until(deadline);
      errors.push_back(Milliseconds(Clock::now() - deadline).count());
    }
  });
  sleeper.join();
  return errors;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--no-realtime") == 0) {
      options.realTime = vc::RealTimeRequest::DoNotAsk;
    } else if (std::strcmp(argv[i], "--user") == 0 && hasValue) {
      options.user = argv[++i];
    } else if (std::strcmp(argv[i], "--busy") == 0 && hasValue) {
      options.busyProcesses = std::max(0, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--stall") == 0 && hasValue) {
      options.stallMs = std::max(0, std::atoi(argv[++i]));
    } else if (argv[i][0] != '-') {
      options.runs = std::max(1, std::atoi(argv[i]));
    } else {
      std::fprintf(stderr, "usage: bench_keying [RUNS] [--no-realtime] [--user NAME] [--busy N] [--stall MS]\n");
      std::exit(2);
    }
  }
  return options;
}

// What the keyer thread is given, found the way the keyer finds it.
std::string keyerPriority(const Options& options) {
  vc::test::RecordingKeyLine line;
  const vc::Keyer keyer(line, options.realTime, options.broker);
  const vc::TimingPriority priority = keyer.timingPriority();
  return priority.describe() + (priority.refusal.empty() ? "" : "; " + priority.refusal);
}

// Becomes the ordinary user `name` for good, as the program runs for an operator.
void becomeUser(const std::string& name) {
  const passwd* user = getpwnam(name.c_str());
  if (!user || setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0) {
    std::fprintf(stderr, "bench_keying: can't run as %s (run it as root)\n", name.c_str());
    std::exit(2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options = parseOptions(argc, argv);
  // Qt D-Bus, which reaches RealtimeKit, wants an application object.
  std::unique_ptr<QCoreApplication> application;
  std::unique_ptr<vc::desktop::RealtimeKit> realtimeKit;
  if (!options.user.empty()) {
    becomeUser(options.user);
    application = std::make_unique<QCoreApplication>(argc, argv);
    realtimeKit = std::make_unique<vc::desktop::RealtimeKit>();
    options.broker = realtimeKit.get();
  }
  const int speeds[] = {13, 25, 40, 60};
  constexpr double kSecondsPerSpeed = 4.0;
  vc::FineTimerResolution timerResolution;
  std::printf("keyer thread%s%s: %s; %d busy process%s; stall %d ms mid-send\n",
              options.user.empty() ? "" : " of ", options.user.c_str(),
              keyerPriority(options).c_str(), options.busyProcesses,
              options.busyProcesses == 1 ? "" : "es", options.stallMs);
  const BusyProcesses busy(options.busyProcesses);

  std::vector<double> baseline;
  std::vector<std::vector<RunFigures>> figures(std::size(speeds));
  for (int run = 0; run < options.runs; ++run) {
    const std::vector<double> wakes =
        baselineWakeErrors(std::chrono::milliseconds(20), 50, options);
    baseline.insert(baseline.end(), wakes.begin(), wakes.end());
    for (std::size_t s = 0; s < std::size(speeds); ++s) {
      figures[s].push_back(sendParis(speeds[s], kSecondsPerSpeed, options));
    }
  }

  const double baselineP99 = percentile(baseline, 0.99);
  std::printf("%4s %7s %6s %9s %8s %8s %8s %8s %8s %7s %8s %7s %8s %5s %6s %8s\n", "wpm", "unit ms",
              "edges", "median ms", "p99 ms", "max ms", "total s", "ideal s", "dev %", "minmark", "minspace",
              "maxmark", "maxspace", "heard", "cpu %", "p99/base");
  for (std::size_t s = 0; s < std::size(speeds); ++s) {
    std::vector<double> medians, p99s, total, ideal, deviation, cpu;
    double worst = 0, shortestMark = 1e9, shortestSpace = 1e9, longestMark = 0, longestSpace = 0;
    std::size_t edges = 0, heard = 0;
    for (const RunFigures& f : figures[s]) {
      medians.push_back(median(f.errorsMs));
      p99s.push_back(percentile(f.errorsMs, 0.99));
      worst = std::max(worst, percentile(f.errorsMs, 1.0));
      edges += f.errorsMs.size();
      total.push_back(f.totalSeconds);
      ideal.push_back(f.idealSeconds);
      deviation.push_back((f.totalSeconds - f.idealSeconds) / f.idealSeconds * 100.0);
      cpu.push_back(f.cpuShare * 100.0);
      shortestMark = std::min(shortestMark, f.shortestMark);
      shortestSpace = std::min(shortestSpace, f.shortestSpace);
      longestMark = std::max(longestMark, f.longestMark);
      longestSpace = std::max(longestSpace, f.longestSpace);
      heard += f.heardAsSent ? 1 : 0;
    }
    vc::MorseTiming timing;
    vc::calibrate(timing);
    timing.chooseSpeed(static_cast<std::int16_t>(speeds[s]));
    const std::string heardOf = std::to_string(heard) + "/" + std::to_string(figures[s].size());
    std::printf("%4d %7.2f %6zu %9.3f %8.3f %8.3f %8.4f %8.4f %8.4f %7.3f %8.3f %7.3f %8.3f %5s %6.3f %8.2f\n",
                speeds[s], Milliseconds(timing.unitLength()).count(), edges, median(medians),
                median(p99s), worst, median(total), median(ideal), median(deviation), shortestMark,
                shortestSpace, longestMark, longestSpace, heardOf.c_str(), median(cpu),
                median(p99s) / baselineP99);
  }
  std::printf("baseline, sleep_until alone every 20 ms (%zu wakes): median %.3f ms, p99 %.3f ms, max %.3f ms\n",
              baseline.size(), median(baseline), baselineP99, percentile(baseline, 1.0));
  std::printf("%d run%s\n", options.runs, options.runs == 1 ? "" : "s");
  return 0;
}
