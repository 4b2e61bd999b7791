#pragma once
// A station's folder with a full log (32,767 contacts) and a 1,000-chapter table, loaded into a
// running session, for the benchmarks on large logs; and the run that keeps each benchmark's
// median for the ratios a benchmark prints.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/session.h"
#include "records/qso_log.h"
#include "support/test_keying.h"

namespace bench {

inline constexpr int kLogRecords = 32767;
inline constexpr int kTableChapters = 1000;  // 000 to 998 and the closing 999

class SilentOperator : public vc::Operator {
 public:
  void message(const std::string&, const vc::Title&, vc::Icon, bool) override {}
  bool ask(const std::string&, const vc::Title&, vc::Icon, bool) override { return false; }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
  void beep() override {}
};

inline std::string threeDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A station's folder with a full log: contacts spread over bands, modes and chapters, a few
// dupes and bonus claims.
inline void makeFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::string table;
  for (int n = 0; n < kTableChapters; ++n) table += "\"" + threeDigits(n) + "\",\"Chapter " + threeDigits(n) + "\"\r\n";
  writeFile(folder / "VCChapters.txt", table);
  writeFile(folder / "LogOnFile.txt",
            "\"VC1XYZ\",\"012\",\"1 Main St\",\"VC\",\"599\",\"ANN\",\"Kestrelfield Chapter\",\"Corvale\",\"12345\","
            "\"2026\",5,\"ann@example.org\"\r\n");
  writeFile(folder / "NoGreeting.txt", "\"NO\"\r\n");

  const char* bands[] = {"160", "80 ", "40 ", "20 ", "15 ", "10 ", "6  ", "2  "};
  const char* modes[] = {"PHN", "CW ", "DIG"};
  std::mt19937 random(7);
  std::string log;
  for (int i = 0; i < kLogRecords; ++i) {
    vc::QsoRecord r;
    r.Callsign = vc::fitWidth("K" + std::to_string(i), vc::QsoRecord::kCallsignWidth);
    r.RptSent = vc::fitWidth("599", vc::QsoRecord::kRptSentWidth);
    r.RptRcv = vc::fitWidth("579", vc::QsoRecord::kRptRcvWidth);
    r.Chapter = threeDigits(static_cast<int>(random() % (kTableChapters - 1)));
    r.Name = vc::fitWidth("SAM", vc::QsoRecord::kNameWidth);
    r.Band = bands[random() % 8];
    r.Mode = modes[random() % 3];
    r.QsoDate = "09/18/2021";
    r.QsoTime = "14:35 ";
    const unsigned kind = random() % 50;
    r.Comment = kind == 0 ? "DUPE" : kind == 1 ? "BNVC" : kind == 2 ? "good signal from the lake" : "";
    log += r.toLogLine();
  }
  writeFile(folder / "vcqsolog.txt", log);
}

struct Station {
  std::filesystem::path path;
  vc::DataFolder folder;
  SilentOperator op;
  vc::SystemClock clock;
  vc::test::TestKeying keying;  // nothing is sent
  vc::Session session;

  explicit Station(const std::filesystem::path& where)
      : path(where), folder((makeFolder(where), where)), session(folder, op, clock, keying.keying) {
    session.start();
  }
  ~Station() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

inline std::filesystem::path gDataDir = std::filesystem::temp_directory_path();

inline Station& station() {
  static Station s(gDataDir / ("vcwinlog-bench-" + std::to_string(::getpid())));
  return s;
}

// Prints as usual and keeps each benchmark's median (or its only run).
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real = 0, cpu = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : !medians_.contains(name))
        medians_[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
  }
  const std::map<std::string, Times>& medians() const { return medians_; }

 private:
  std::map<std::string, Times> medians_;
};

// Runs the benchmarks with `--data_dir=PATH` taken for the station's folder.
inline void runBenchmarks(int argc, char** argv, MedianReporter& reporter) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--data_dir="))
      gDataDir = arg.substr(std::string("--data_dir=").size());
    else
      args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}

}  // namespace bench
