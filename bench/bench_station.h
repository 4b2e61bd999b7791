#pragma once
// What the full-log benchmarks share: a station's folder with the program running on it, and
// a run that reports each benchmark's median as a ratio to baselines measured in the same run.
//
// Each benchmark takes --data_dir=PATH besides Google Benchmark's own flags. The data folder
// defaults to the system's temporary folder; on a RAM-backed folder (--data_dir=/dev/shm) the
// figures leave out the disk's flush time.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/session.h"
#include "support/test_keying.h"

namespace vc::bench {

// Answers No, cancels every input box, and keeps the last message for a check after the runs.
class SilentOperator : public Operator {
 public:
  void message(const std::string& text, const Title&, Icon, bool) override { last = text; }
  bool ask(const std::string&, const Title&, Icon, bool) override { return false; }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
  void beep() override {}
  std::string last;
};

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::filesystem::path& dataDir() {
  static std::filesystem::path dir = std::filesystem::temp_directory_path();
  return dir;
}

// A folder filled by `makeFolder` under the data folder, with the program started on it;
// removed afterwards.
struct Station {
  std::filesystem::path path;
  DataFolder folder;
  SilentOperator op;
  SystemClock clock;
  test::TestKeying keying;  // nothing is sent
  Session session;

  Station(const std::string& name, const std::function<void(const std::filesystem::path&)>& makeFolder)
      : path(dataDir() / (name + "-" + std::to_string(::getpid()))),
        folder((makeFolder(path), path)),
        session(folder, op, clock, keying.keying) {
    session.start();
  }
  ~Station() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// Prints as usual and keeps each benchmark's median (or its only run) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : !medians_.contains(name))
        medians_[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
  }
  // Every median as a ratio to each baseline, real time / CPU time.
  void printRatios(const std::vector<std::pair<std::string, std::string>>& baselines) const {
    std::printf("\nMedians as ratios (real time / CPU time):\n%-30s", "");
    for (const auto& [name, label] : baselines) {
      if (!medians_.contains(name)) return;
      std::printf(" %20s", label.c_str());
    }
    std::printf("\n");
    for (const auto& [name, time] : medians_) {
      std::printf("%-30s", name.c_str());
      for (const auto& baseline : baselines) {
        const Times& base = medians_.at(baseline.first);
        std::printf(" %9.1fx / %6.1fx", time.real / base.real, time.cpu / base.cpu);
      }
      std::printf("\n");
    }
  }

 private:
  struct Times {
    double real = 0, cpu = 0;
  };
  std::map<std::string, Times> medians_;
};

// Runs the registered benchmarks and prints the ratios to the baselines (benchmark name and
// the column's label).
inline int runWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& baselines) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--data_dir="))
      dataDir() = arg.substr(std::string("--data_dir=").size());
    else
      args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios(baselines);
  benchmark::Shutdown();
  return 0;
}

}  // namespace vc::bench
