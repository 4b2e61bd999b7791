// Keying precision: sends "PARIS PARIS ..." at several speeds through the sender and the
// keyer thread into a recording key line, and compares every edge with its ideal time,
// counted from the moment the send began. A plain sleep_until loop on a thread prepared like
// the keyer's gives the machine's own wake-up delay as the baseline.
//
// Usage: bench_keying [RUNS]   (default 3)
// Edge errors are pooled over the runs (a run at 13 wpm has only 28 edges); total duration
// and CPU share are medians over the runs.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "morse/element_table.h"
#include "morse/event_pump.h"
#include "morse/keyer.h"
#include "morse/morse_timing.h"
#include "morse/sender.h"
#include "morse/timing_thread.h"
#include "support/recording_key_line.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A window with nothing to do: the pump only sleeps.
class IdlePump : public vc::EventPump {
 public:
  void processEvents(Clock::time_point deadline) override {
    std::this_thread::sleep_until(deadline);
  }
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

// Offsets, in units from the start of the text, at which the key goes down or up.
std::vector<long> idealEdgeUnits(const std::string& text) {
  std::vector<long> edges;
  long position = 0;
  bool down = false;
  for (char character : text) {
    for (char unit : vc::elementString(character)) {
      const bool wantDown = unit == '1';
      if (wantDown != down) edges.push_back(position);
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
};

RunFigures sendParis(int wordsPerMinute, double secondsWanted) {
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
  vc::Keyer keyer(line);
  IdlePump pump;
  vc::Sender sender(timing, keyer, pump);
  // In the program the keyer thread starts with the window, long before the first message.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  const double cpuBefore = processCpuSeconds();
  const Clock::time_point start = Clock::now();
  sender.send(text);
  const Clock::time_point end = Clock::now();
  const double cpuUsed = processCpuSeconds() - cpuBefore;

  const std::vector<long> ideal = idealEdgeUnits(text);
  const auto edges = line.edges();
  if (edges.size() != ideal.size()) {
    std::fprintf(stderr, "%d wpm: %zu edges keyed, %zu expected\n", wordsPerMinute,
                 edges.size(), ideal.size());
    std::exit(1);
  }
  std::vector<double> errors;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Clock::time_point idealTime = start + unit * ideal[i];
    errors.push_back(std::abs(Milliseconds(edges[i].made - idealTime).count()));
  }
  const double wall = std::chrono::duration<double>(end - start).count();
  return {errors, wall, std::chrono::duration<double>(unit * textUnits(text)).count(),
          cpuUsed / wall};
}

// Wake-ups at a steady pace with nothing but sleep_until, on a thread like the keyer's.
std::vector<double> baselineWakeErrors(std::chrono::nanoseconds pace, int wakes) {
  std::vector<double> errors;
  std::thread sleeper([&] {
    vc::prepareTimingThread();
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

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int speeds[] = {13, 25, 40, 60};
  constexpr double kSecondsPerSpeed = 4.0;
  vc::FineTimerResolution timerResolution;

  std::vector<double> baseline;
  std::vector<std::vector<RunFigures>> figures(std::size(speeds));
  for (int run = 0; run < runs; ++run) {
    const std::vector<double> wakes = baselineWakeErrors(std::chrono::milliseconds(20), 50);
    baseline.insert(baseline.end(), wakes.begin(), wakes.end());
    for (std::size_t s = 0; s < std::size(speeds); ++s) {
      figures[s].push_back(sendParis(speeds[s], kSecondsPerSpeed));
    }
  }

  const double baselineP99 = percentile(baseline, 0.99);
  std::printf("%4s %8s %6s %10s %10s %9s %9s %10s %7s %9s\n", "wpm", "unit ms", "edges",
              "median ms", "p99 ms", "total s", "ideal s", "total dev%", "cpu %", "p99/base");
  for (std::size_t s = 0; s < std::size(speeds); ++s) {
    std::vector<double> errors, total, ideal, deviation, cpu;
    for (const RunFigures& f : figures[s]) {
      errors.insert(errors.end(), f.errorsMs.begin(), f.errorsMs.end());
      total.push_back(f.totalSeconds);
      ideal.push_back(f.idealSeconds);
      deviation.push_back((f.totalSeconds - f.idealSeconds) / f.idealSeconds * 100.0);
      cpu.push_back(f.cpuShare * 100.0);
    }
    vc::MorseTiming timing;
    vc::calibrate(timing);
    timing.chooseSpeed(static_cast<std::int16_t>(speeds[s]));
    std::printf("%4d %8.2f %6zu %10.3f %10.3f %9.4f %9.4f %10.4f %7.3f %9.2f\n", speeds[s],
                Milliseconds(timing.unitLength()).count(), errors.size(), median(errors),
                percentile(errors, 0.99), median(total), median(ideal), median(deviation),
                median(cpu), percentile(errors, 0.99) / baselineP99);
  }
  std::printf("baseline, sleep_until alone every 20 ms (%zu wakes): median %.3f ms, p99 %.3f ms\n",
              baseline.size(), median(baseline), baselineP99);
  std::printf("%d run%s\n", runs, runs == 1 ? "" : "s");
  return 0;
}
