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

#include <cstdio>
#include <filesystem>
#include <string>

#include "full_log_station.h"
#include "records/qso_log.h"
#include "records/text_file.h"

namespace {

using namespace bench;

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

void printRatios(const MedianReporter& reporter) {
  const auto& medians = reporter.medians();
  const auto raw = medians.find("BM_RawReadOfTheLog");
  const auto parse = medians.find("BM_ParseEveryRecord");
  if (raw == medians.end() || parse == medians.end()) return;
  std::printf("\nMedians as ratios (real time / CPU time):\n%-30s %20s %20s\n", "", "to one raw read",
              "to one parse");
  for (const auto& [name, time] : medians) {
    std::printf("%-30s %9.1fx / %6.1fx %9.1fx / %6.1fx\n", name.c_str(), time.real / raw->second.real,
                time.cpu / raw->second.cpu, time.real / parse->second.real, time.cpu / parse->second.cpu);
  }
}

}  // namespace

int main(int argc, char** argv) {
  MedianReporter reporter;
  runBenchmarks(argc, argv, reporter);
  printRatios(reporter);
  return 0;
}
