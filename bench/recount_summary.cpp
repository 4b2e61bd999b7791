// The recount and the summary on a full log (32,767 contacts) with a 1,000-chapter table, each
// as a ratio to one raw read of the log's bytes measured in the same run. A second baseline,
// one parse of every record, shows what any reader of the log costs at least. Two more show
// what waiting for the disk costs in the same folder: four list-sized files replaced together
// as the recount replaces its files, and one file of the summary's size replaced.
//
//   bench_recount_summary [--benchmark_repetitions=N] [--data_dir=PATH]
//
// The data folder defaults to the system's temporary folder; on a RAM-backed folder
// (--data_dir=/dev/shm) the figures leave out the disk's flush time.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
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
#include "records/text_file.h"
#include "support/test_keying.h"

namespace {

constexpr int kLogRecords = 32767;
constexpr int kTableChapters = 1000;  // 000 to 998 and the closing 999

class SilentOperator : public vc::Operator {
 public:
  void message(const std::string&, const vc::Title&, vc::Icon, bool) override {}
  bool ask(const std::string&, const vc::Title&, vc::Icon, bool) override { return false; }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
  void beep() override {}
};

std::string threeDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A station's folder with a full log: contacts spread over bands, modes and chapters, a few
// dupes and bonus claims.
void makeFolder(const std::filesystem::path& folder) {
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

std::filesystem::path gDataDir = std::filesystem::temp_directory_path();

Station& station() {
  static Station s(gDataDir / ("vcwinlog-bench-" + std::to_string(::getpid())));
  return s;
}

void BM_RawReadOfTheLog(benchmark::State& state) {
  Station& s = station();
  for (auto _ : state) {
    vc::Result<std::string> bytes = vc::readWholeFile(s.folder, vc::kLogFile);
    benchmark::DoNotOptimize(bytes.value.data());
  }
}

void BM_ParseEveryRecord(benchmark::State& state) {
  Station& s = station();
  for (auto _ : state) {
    int records = 0;
    vc::ReadQsoLog(s.folder, [&](const vc::QsoRecord&, int) { return ++records > 0; });
    benchmark::DoNotOptimize(records);
  }
}

void BM_Recount(benchmark::State& state) {
  Station& s = station();
  for (auto _ : state) s.session.command("mnuRecount");
  if (s.session.form().counters.ttot == 0) state.SkipWithError("the recount counted nothing");
}

void BM_SummaryToFile(benchmark::State& state) {
  Station& s = station();
  for (auto _ : state) s.session.command("mnuToFile");
  if (!std::filesystem::exists(s.path / "VC1XYZ2026.txt")) state.SkipWithError("no summary file");
}

void BM_FourListFilesPutOnDisk(benchmark::State& state) {
  Station& s = station();
  const std::string bytes(1000 * std::string("\"000\"\r\n").size(), 'x');
  for (auto _ : state) {
    vc::FileReplacements replacements(s.folder);
    for (int i = 0; i < 4; ++i) replacements.write("flush" + std::to_string(i) + ".txt", bytes);
    replacements.sync();
    for (int i = 0; i < 4; ++i) replacements.install("flush" + std::to_string(i) + ".txt");
  }
}

void BM_SummarySizedFilePutOnDisk(benchmark::State& state) {
  Station& s = station();
  const std::string bytes(std::filesystem::file_size(s.path / "vcqsolog.txt") * 5 / 4, 'x');
  for (auto _ : state) vc::replaceFile(s.folder, "flush.txt", bytes);
}

BENCHMARK(BM_RawReadOfTheLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseEveryRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourListFilesPutOnDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummarySizedFilePutOnDisk)->Unit(benchmark::kMillisecond);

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
  void printRatios() const {
    const auto raw = medians_.find("BM_RawReadOfTheLog");
    const auto parse = medians_.find("BM_ParseEveryRecord");
    if (raw == medians_.end() || parse == medians_.end()) return;
    std::printf("\nMedians as ratios (real time / CPU time):\n%-30s %20s %20s\n", "", "to one raw read",
                "to one parse");
    for (const auto& [name, time] : medians_) {
      std::printf("%-30s %9.1fx / %6.1fx %9.1fx / %6.1fx\n", name.c_str(), time.real / raw->second.real,
                  time.cpu / raw->second.cpu, time.real / parse->second.real, time.cpu / parse->second.cpu);
    }
  }

 private:
  struct Times {
    double real = 0, cpu = 0;
  };
  std::map<std::string, Times> medians_;
};

}  // namespace

int main(int argc, char** argv) {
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
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
