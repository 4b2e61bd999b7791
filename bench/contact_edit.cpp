// Correcting one contact of a full log (32,767 contacts): the edit window opened on the last
// contact, its chapter changed and saved, which writes the whole log anew beside a backup and
// rebuilds every tally. Reported as a ratio to one raw read of the log plus one durable write
// of a log-sized file, measured in the same run: what any correction must cost at least.
//
//   bench_contact_edit [--benchmark_repetitions=N] [--data_dir=PATH]

#include <benchmark/benchmark.h>

#include "bench_station.h"
#include "maintenance/contact_edit.h"
#include "records/text_file.h"

namespace {

using namespace vc::bench;

Station& station() {
  static Station s("vcwinlog-bench-edit", makeFullLogFolder);
  return s;
}

void BM_ReadAndDurableWrite(benchmark::State& state) {
  Station& s = station();
  for (auto _ : state) {
    vc::Result<std::string> bytes = vc::readWholeFile(s.folder, vc::kLogFile);
    if (vc::replaceFile(s.folder, "flush.txt", bytes.value)) state.SkipWithError("the write failed");
  }
}

void BM_CorrectOneContact(benchmark::State& state) {
  Station& s = station();
  vc::ContactEditForm& edit = s.session.contactEdit();
  int round = 0;
  for (auto _ : state) {
    s.session.command("mnuEditContact");
    // The generated callsigns ("K32766") don't pass the callsign form rule; this one does.
    edit.txtEditCallsign.text = "K1ABC";
    edit.txtEditChapter.text = ++round % 2 ? "007" : "008";
    s.session.command("cmdEditSave");
    if (edit.visible) state.SkipWithError("the correction was refused");
  }
  if (s.session.form().counters.ttot == 0) state.SkipWithError("the tallies were not rebuilt");
}

BENCHMARK(BM_ReadAndDurableWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectOneContact)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWithRatios(argc, argv, {{"BM_ReadAndDurableWrite", "to a read + durable write"}});
}
