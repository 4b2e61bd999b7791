// File > Export Cabrillo and File > Export ADIF on a full log (32,767 contacts), each as a
// ratio to one raw read of the log's bytes measured in the same run: the whole command (read,
// build, write through a work file, put on disk) and the text alone.
//
//   bench_exports [--benchmark_repetitions=N] [--data_dir=PATH]

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "bench_station.h"
#include "exports/adif_log.h"
#include "exports/cabrillo_log.h"
#include "records/login_record.h"
#include "records/qso_log.h"
#include "records/text_file.h"

namespace {

using namespace vc::bench;

// A station's folder with a full log over every band and mode, with a few dupes, bonus claims
// and free comments, and callsigns carrying Ø.
void makeFolder(const std::filesystem::path& folder) {
  writeRegisteredStation(folder, "\"012\",\"Kestrelfield\"\r\n\"999\",\"Non-member\"\r\n");
  writeFile(folder / "vcqsolog.txt",
            generatedLog(kFullLog, {"160", "80 ", "40 ", "30 ", "20 ", "17 ", "15 ", "12 ", "10 ", "6  ", "2  "},
                         "K\xD8", [](std::mt19937&) { return std::string("012"); }));
}

Station& station() {
  static Station s("vcwinlog-bench-exports", makeFolder);
  return s;
}

void BM_RawReadOfTheLog(benchmark::State& state) { rawReadOfTheLog(state, station()); }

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
  const vc::CabrilloCategories categories;
  for (auto _ : state) {
    vc::Result<vc::ExportedLog> text = vc::cabrilloLog({login, "VC-QSO-PARTY", 0, "VCWinLog", categories}, log);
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

}  // namespace

int main(int argc, char** argv) { return runWithRatios(argc, argv, {{"BM_RawReadOfTheLog", "to one raw read"}}); }
