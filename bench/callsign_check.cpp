// How long the operator waits after Tab in the callsign field, and for the log view and the log
// search, on the largest log the format allows (32,767 contacts) and a history file of 100,000
// stations. Each figure is also given as a ratio to reading the same files' bytes once, timed
// in the same iterations, so the figures mean something on a shared, noisy machine.
//
//   build/bench_callsign_check --benchmark_repetitions=7 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench_station.h"
#include "entry/callsign_entry.h"
#include "entry/log_view.h"
#include "entry/searches.h"
#include "records/history_file.h"
#include "records/login_record.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "screen/context.h"

namespace vc {
namespace {

using bench::kFirstHistoryOnlyStation;
using bench::kHistoryStations;
const auto callsignOf = bench::realisticCallsign;

class QuietOperator : public Operator {
 public:
  void message(const std::string&, const Title&, Icon, bool) override {}
  bool ask(const std::string&, const Title&, Icon, bool) override { return true; }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
  void beep() override {}
};

class NoWindow : public WindowControl {
 public:
  void sendKey(Key) override {}
  void endProgram() override {}
  void reloadMainWindow() override {}
};

// The data folder with the generated files, made once for the whole run.
class BenchFolder {
 public:
  BenchFolder() : root_(std::filesystem::temp_directory_path() / "vcwinlog-bench-callsign"), folder_(root_) {
    std::filesystem::create_directories(root_);
    bench::writeRealisticLogAndHistory(root_);
    LoginRecord station;
    station.callsign = "VC1XYZ";
    station.chapterNumber = "012";
    std::ofstream(root_ / kLoginFile, std::ios::binary) << station.toLine();
  }
  ~BenchFolder() { std::filesystem::remove_all(root_); }
  const DataFolder& folder() const { return folder_; }

 private:
  std::filesystem::path root_;
  DataFolder folder_;
};

const BenchFolder& benchFolder() {
  static BenchFolder folder;
  return folder;
}

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times `work` in each iteration and, in the same iteration, one raw read of `files`; reports
// the work's time, the read's time and their ratio.
void measure(benchmark::State& state, const std::vector<std::string>& files, const std::function<void(Context&)>& prepare,
             const std::function<void(Context&)>& work) {
  const DataFolder& folder = benchFolder().folder();
  QuietOperator op;
  NoWindow window;
  MainForm form;
  LoginForm login;
  ContactEditForm contactEdit;
  Context ctx{form, login, folder, op, window, contactEdit};
  form.cboBand.index = 7;  // "2": no contact of the log is on 2 m, so no dupe question
  form.cboMode.index = 0;
  double workSeconds = 0, readSeconds = 0;
  for (auto _ : state) {
    prepare(ctx);
    const double seconds = secondsOf([&] { work(ctx); });
    state.SetIterationTime(seconds);
    workSeconds += seconds;
    readSeconds += secondsOf([&] {
      for (const std::string& file : files) benchmark::DoNotOptimize(readWholeFile(folder, file).value.data());
    });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms"] = workSeconds / n * 1e3;
  state.counters["raw_read_ms"] = readSeconds / n * 1e3;
  state.counters["ratio_to_raw_read"] = workSeconds / readSeconds;
}

void exitCheck(benchmark::State& state, const std::string& callsign) {
  measure(
      state, {kLogFile, kHistoryFile},
      [&](Context& ctx) {
        MainForm& f = ctx.form;
        for (TextBox* field : {&f.txtYears, &f.txtRptRcv, &f.txtChapter, &f.txtName, &f.txtComment, &f.txtPrevCon})
          field->text.clear();
        f.txtCallsign.text = callsign;
        f.pendingAdvances.clear();
      },
      callsignExitCheck);
}

void BM_ExitCheck_UnknownStation(benchmark::State& state) { exitCheck(state, "ZZ9ZZZ"); }
void BM_ExitCheck_StationWorkedTwice(benchmark::State& state) { exitCheck(state, callsignOf(1234)); }
void BM_ExitCheck_LastStationOfHistory(benchmark::State& state) {
  exitCheck(state, callsignOf(kFirstHistoryOnlyStation + kHistoryStations - 1));
}

void BM_DisplayLog(benchmark::State& state) {
  measure(state, {kLogFile}, [](Context&) {}, DisplayLog);
}

void searchLog(benchmark::State& state, const std::string& pattern) {
  HandlerTable table;
  registerSearchHandlers(table);
  const Handler search = table.commands.at("mnuSearchLog");
  measure(state, {kLogFile}, [&](Context& ctx) { ctx.form.txtCallsign.text = pattern; }, search);
}

void BM_SearchLog_Prefix(benchmark::State& state) { searchLog(state, "K1"); }
void BM_SearchLog_Wildcards(benchmark::State& state) { searchLog(state, "*A?C*"); }
void BM_SearchLog_EverythingListed(benchmark::State& state) { searchLog(state, ""); }

BENCHMARK(BM_ExitCheck_UnknownStation)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitCheck_StationWorkedTwice)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitCheck_LastStationOfHistory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayLog)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLog_Prefix)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLog_Wildcards)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLog_EverythingListed)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vc

BENCHMARK_MAIN();
