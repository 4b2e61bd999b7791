// The partial check per keystroke on the largest log the format allows (32,767 contacts of
// 16,000 stations) and a history file of 100,000 stations: the text of the callsign field
// handed to the session as the view hands each edit, and the list it shows made anew. Each
// median is also given as a ratio to one in-memory pass over all 116,000 calls looking for the
// same text, measured in the same run.
//
//   bench_partial_check [--benchmark_repetitions=N] [--data_dir=PATH]

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "aids/operating_aids.h"
#include "bench_station.h"

namespace {

using namespace vc::bench;

void makeFolder(const std::filesystem::path& folder) {
  writeRegisteredStation(folder, "\"012\",\"Kestrelfield\"\r\n\"999\",\"End\"\r\n");
  writeRealisticLogAndHistory(folder);
}

Station& station() {
  static Station s("vcwinlog-bench-partial", makeFolder);
  return s;
}

// Every call the two files know, as a plain list.
const std::vector<std::string>& allCalls() {
  static const std::vector<std::string> calls = [] {
    std::vector<std::string> all;
    for (int n = 0; n < kLoggedStations; ++n) all.push_back(realisticCallsign(n));
    for (int n = 0; n < kHistoryStations; ++n) all.push_back(realisticCallsign(kFirstHistoryOnlyStation + n));
    return all;
  }();
  return calls;
}

// What the operator types, key by key: a station of the log, one of the history, one neither
// knows, and one that differs by a character from a logged station.
const std::vector<std::string>& keystrokes() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all;
    for (const std::string& call : {realisticCallsign(1234), realisticCallsign(kFirstHistoryOnlyStation + 54321),
                                    std::string("ZZ9ZZZ"), realisticCallsign(777).substr(0, 4) + "Q"})
      for (std::size_t length = 1; length <= call.size(); ++length) all.push_back(call.substr(0, length));
    return all;
  }();
  return texts;
}

// The baseline: the calls holding each typed text, found by looking at every call.
void BM_OnePassOverAllCalls(benchmark::State& state) {
  const std::vector<std::string>& calls = allCalls();
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string& typed = keystrokes()[next++ % keystrokes().size()];
    int holding = 0;
    for (const std::string& call : calls) holding += call.find(typed) != std::string::npos;
    benchmark::DoNotOptimize(holding);
  }
}

void BM_PartialCheckPerKeystroke(benchmark::State& state) {
  Station& s = station();
  vc::TextBox& callsign = s.session.form().txtCallsign;
  std::size_t next = 0;
  for (auto _ : state) s.session.textEdited(callsign, keystrokes()[next++ % keystrokes().size()]);
  s.session.textEdited(callsign, realisticCallsign(1234).substr(1));
  if (s.session.form().lstPartialCheck.items.empty()) state.SkipWithError("the partial check listed nothing");
}

// The most calls a two-character text is found in: every station with prefix AA, and more.
void BM_PartialCheckCommonPair(benchmark::State& state) {
  Station& s = station();
  vc::TextBox& callsign = s.session.form().txtCallsign;
  int round = 0;
  for (auto _ : state) s.session.textEdited(callsign, ++round % 2 ? "AA" : "K1");
}

// Reading both files whole into the index, as the start does.
void BM_IndexBuiltFromBothFiles(benchmark::State& state) {
  Station& s = station();
  for (auto _ : state) {
    vc::OperatingAids aids;
    aids.followFiles(s.folder);
    benchmark::DoNotOptimize(&aids);
  }
}

BENCHMARK(BM_OnePassOverAllCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartialCheckPerKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartialCheckCommonPair)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexBuiltFromBothFiles)->Unit(benchmark::kMicrosecond);  // one unit for every ratio

}  // namespace

int main(int argc, char** argv) {
  return runWithRatios(argc, argv, {{"BM_OnePassOverAllCalls", "to one pass over all calls"}});
}
