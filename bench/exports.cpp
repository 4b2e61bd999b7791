// File > Export Cabrillo and File > Export ADIF on a full log (32,767 contacts), each as a
// ratio to one raw read of the log's bytes measured in the same run: the whole command (read,
// build, write through a work file, put on disk) and the text alone.
//
//   bench_exports [--benchmark_repetitions=N] [--data_dir=PATH]
//
// The data folder defaults to the system's temporary folder; on a RAM-backed folder
// (--data_dir=/dev/shm) the figures leave out the disk's flush time.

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
#include "exports/adif_log.h"
#include "exports/cabrillo_log.h"
#include "records/login_record.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "support/test_keying.h"

namespace {

constexpr int kLogRecords = 32767;

class SilentOperator : public vc::Operator {
 public:
  void message(const std::string& text, const vc::Title&, vc::Icon, bool) override { last = text; }
  bool ask(const std::string&, const vc::Title&, vc::Icon, bool) override { return false; }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
  void beep() override {}
  std::string last;
};

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A station's folder with a full log over every band and mode, with a few dupes, bonus claims
// and free comments, and callsigns carrying Ø.
void makeFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  writeFile(folder / "VCChapters.txt", "\"012\",\"Kestrelfield\"\r\n\"999\",\"Non-member\"\r\n");
  writeFile(folder / "LogOnFile.txt",
            "\"VC1XYZ\",\"012\",\"1 Main St\",\"VC\",\"599\",\"ANN\",\"Kestrelfield Chapter\",\"Corvale\",\"12345\","
            "\"2026\",5,\"ann@example.org\"\r\n");
  writeFile(folder / "NoGreeting.txt", "\"NO\"\r\n");

  const char* bands[] = {"160", "80 ", "40 ", "30 ", "20 ", "17 ", "15 ", "12 ", "10 ", "6  ", "2  "};
  const char* modes[] = {"PHN", "CW ", "DIG"};
  std::mt19937 random(7);
  std::string log;
  for (int i = 0; i < kLogRecords; ++i) {
    vc::QsoRecord r;
    r.Callsign = vc::fitWidth("K\xD8" + std::to_string(i), vc::QsoRecord::kCallsignWidth);
    r.RptSent = vc::fitWidth("599", vc::QsoRecord::kRptSentWidth);
    r.RptRcv = vc::fitWidth("579", vc::QsoRecord::kRptRcvWidth);
    r.Chapter = "012";
    r.Name = vc::fitWidth("SAM", vc::QsoRecord::kNameWidth);
    r.Band = bands[random() % 11];
    r.Mode = modes[random() % 3];
    r.QsoDate = "09/18/2021";
    r.QsoTime = "14:35 ";
    const unsigned kind = random() % 50;
    r.Comment = kind == 0 ? "DUPE" : kind == 1 ? "BNVC" : kind == 2 ? "good signal, from the lake" : "";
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
  static Station s(gDataDir / ("vcwinlog-bench-exports-" + std::to_string(::getpid())));
  return s;
}

void BM_RawReadOfTheLog(benchmark::State& state) {
  Station& s = station();
  for (auto _ : state) {
    vc::Result<std::string> bytes = vc::readWholeFile(s.folder, vc::kLogFile);
    benchmark::DoNotOptimize(bytes.value.data());
  }
}

void exportCommand(benchmark::State& state, const char* command, const char* fileName) {
  Station& s = station();
  for (auto _ : state) s.session.command(command);
  if (!std::filesystem::exists(s.path / fileName) || s.op.last.find(" 32767 contacts") == std::string::npos)
    state.SkipWithError(("no full export: " + s.op.last).c_str());
}

void BM_ExportCabrillo(benchmark::State& state) { exportCommand(state, "mnuExportCabrillo", "VC1XYZ2026.log"); }
void BM_ExportAdif(benchmark::State& state) { exportCommand(state, "mnuExportAdif", "VC1XYZ2026.adi"); }

void BM_CabrilloTextOnly(benchmark::State& state) {
  Station& s = station();
  const std::string log = vc::readWholeFile(s.folder, vc::kLogFile).value;
  const vc::LoginRecord login = vc::readLoginRecord(s.folder).value;
  for (auto _ : state) {
    vc::Result<vc::ExportedLog> text = vc::cabrilloLog({login, "VC-QSO-PARTY", 0, "VCWinLog"}, log);
    benchmark::DoNotOptimize(text.value.text.data());
  }
}

void BM_AdifTextOnly(benchmark::State& state) {
  Station& s = station();
  const std::string log = vc::readWholeFile(s.folder, vc::kLogFile).value;
  const vc::LoginRecord login = vc::readLoginRecord(s.folder).value;
  for (auto _ : state) {
    vc::Result<vc::ExportedLog> text =
        vc::adifLog({login, "VC-QSO-PARTY", "RTTY", "VCWinLog", "1.0", "20260101 000000"}, log);
    benchmark::DoNotOptimize(text.value.text.data());
  }
}

BENCHMARK(BM_RawReadOfTheLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCabrillo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAdif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CabrilloTextOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdifTextOnly)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's median (or its only run) for the ratios.
class RatioToRawReadReporter : public benchmark::ConsoleReporter {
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
    if (raw == medians_.end()) return;
    std::printf("\nMedians as ratios to one raw read of the log (real time / CPU time):\n");
    for (const auto& [name, time] : medians_)
      std::printf("%-24s %9.1fx / %6.1fx\n", name.c_str(), time.real / raw->second.real, time.cpu / raw->second.cpu);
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
  RatioToRawReadReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
