#pragma once
// What the full-log benchmarks share: a station's folder with the program running on it (a full
// log generated to order, or the standard one with a 1,000-chapter table), and a run that
// reports each benchmark's median as a ratio to baselines measured in the same run.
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
#include <random>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/session.h"
#include "records/history_file.h"
#include "records/qso_log.h"
#include "records/qso_record.h"
#include "records/text_file.h"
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

inline constexpr int kFullLog = 32767;        // the most contacts the log format allows
inline constexpr int kTableChapters = 1000;  // 000 to 998 and the closing 999

inline std::string threeDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The login record of VC1XYZ (year 2026), the start message switched off, and the chapter table.
inline void writeRegisteredStation(const std::filesystem::path& folder, const std::string& chapterTable) {
  std::filesystem::create_directories(folder);
  writeFile(folder / "VCChapters.txt", chapterTable);
  writeFile(folder / "LogOnFile.txt",
            "\"VC1XYZ\",\"012\",\"1 Main St\",\"VC\",\"599\",\"ANN\",\"Kestrelfield Chapter\",\"Corvale\",\"12345\","
            "\"2026\",5,\"ann@example.org\"\r\n");
  writeFile(folder / "NoGreeting.txt", "\"NO\"\r\n");
}

// A full log: `records` contacts spread at random over `bands` and the three modes, callsigns
// `callPrefix` and the contact's number, chapters from chapterOf(random), and about one in
// fifty each a dupe, a bonus claim or a free comment with a comma.
inline std::string generatedLog(int records, const std::vector<std::string>& bands, const std::string& callPrefix,
                                const std::function<std::string(std::mt19937&)>& chapterOf) {
  const char* modes[] = {"PHN", "CW ", "DIG"};
  std::mt19937 random(7);
  std::string log;
  for (int i = 0; i < records; ++i) {
    QsoRecord r;
    r.Callsign = fitWidth(callPrefix + std::to_string(i), QsoRecord::kCallsignWidth);
    r.RptSent = fitWidth("599", QsoRecord::kRptSentWidth);
    r.RptRcv = fitWidth("579", QsoRecord::kRptRcvWidth);
    r.Chapter = chapterOf(random);
    r.Name = fitWidth("SAM", QsoRecord::kNameWidth);
    r.Band = bands[random() % bands.size()];
    r.Mode = modes[random() % 3];
    r.QsoDate = "09/18/2021";
    r.QsoTime = "14:35 ";
    const unsigned kind = random() % 50;
    r.Comment = kind == 0 ? "DUPE" : kind == 1 ? "BNVC" : kind == 2 ? "good signal, from the lake" : "";
    log += r.toLogLine();
  }
  return log;
}

// The standard full-log folder: a 1,000-chapter table and a full log spread over eight bands,
// the three modes and every chapter but the closing one.
inline void makeFullLogFolder(const std::filesystem::path& folder) {
  std::string table;
  for (int n = 0; n < kTableChapters; ++n) table += "\"" + threeDigits(n) + "\",\"Chapter " + threeDigits(n) + "\"\r\n";
  writeRegisteredStation(folder, table);
  const auto anyChapter = [](std::mt19937& random) {
    return threeDigits(static_cast<int>(random() % (kTableChapters - 1)));
  };
  writeFile(folder / "vcqsolog.txt",
            generatedLog(kFullLog, {"160", "80 ", "40 ", "20 ", "15 ", "10 ", "6  ", "2  "}, "K", anyChapter));
}

// A distinct, realistic callsign for every station number: prefix, digit (Ø for zero), suffix.
inline std::string realisticCallsign(int station) {
  static const char* const prefixes[] = {"K", "W", "N", "AA", "KB", "VE", "G", "DL", "JA", "VK"};
  std::string call = prefixes[station % 10];
  const int digit = (station / 10) % 10;
  call += digit == 0 ? '\xD8' : static_cast<char>('0' + digit);
  for (int rest = station / 100, letters = 0; letters < 3; ++letters, rest /= 26) call += static_cast<char>('A' + rest % 26);
  return call;
}

inline constexpr int kLoggedStations = 16000;  // so most stations are worked about twice
inline constexpr int kHistoryStations = 100000;
inline constexpr int kFirstHistoryOnlyStation = 20000;

// A full log of realistic callsigns, stations 0 to 15,999 spread over seven bands (never 2 m)
// and the three modes, and a history file of stations 20,000 to 119,999.
inline void writeRealisticLogAndHistory(const std::filesystem::path& folder) {
  std::string log;
  static const char* const bands[] = {"160", "80", "40", "20", "15", "10", "6"};
  static const char* const modes[] = {"PHN", "CW", "DIG"};
  for (int i = 0; i < kFullLog; ++i) {
    const int station = static_cast<int>((static_cast<long long>(i) * 7919) % kLoggedStations);
    log += QsoRecord::fromValues({realisticCallsign(station), "59", "59", std::to_string(100 + station % 400), "SAM",
                                  bands[i % 7], modes[(i / 7) % 3], "09/18/2021", "14:35", i % 50 ? "" : "VEV"})
               .toLogLine();
  }
  std::string history;
  for (int i = 0; i < kHistoryStations; ++i)
    history += historyLine({realisticCallsign(kFirstHistoryOnlyStation + i), std::to_string(100 + i % 400), "BOB"});
  writeFile(folder / kLogFile, log);
  writeFile(folder / kHistoryFile, history);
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

// The baseline: the log's bytes read once.
inline void rawReadOfTheLog(benchmark::State& state, const Station& s) {
  for (auto _ : state) {
    Result<std::string> bytes = readWholeFile(s.folder, kLogFile);
    benchmark::DoNotOptimize(bytes.value.data());
  }
}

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
