// The recount and the summary on a full log (32,767 contacts) with a 1,000-chapter table, each
// as a ratio to one raw read of the log's bytes measured in the same run. A second baseline,
// one parse of every record, shows what any reader of the log costs at least. Two more show
// what waiting for the disk costs in the same folder: four list-sized files replaced together
// as the recount replaces its files, and one file of the summary's size replaced.
//
//   bench_recount_summary [--benchmark_repetitions=N] [--data_dir=PATH]

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_station.h"
#include "records/qso_log.h"
#include "records/text_file.h"

namespace {

using namespace vc::bench;

Station& station() {
  static Station s("vcwinlog-bench", makeFullLogFolder);
  return s;
}

void BM_RawReadOfTheLog(benchmark::State& state) { rawReadOfTheLog(state, station()); }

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

}  // namespace

int main(int argc, char** argv) {
  return runWithRatios(argc, argv, {{"BM_RawReadOfTheLog", "to one raw read"}, {"BM_ParseEveryRecord", "to one parse"}});
}
