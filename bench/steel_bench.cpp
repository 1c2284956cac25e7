// The steel check of one result point as the beam analysis asks for it, elastic and plastic
// (partial internal forces with the load-increase iteration): the cached section (every call
// after the first of an analysis) and a first call that computes the section anew (model,
// solver, stress points, plates and shape factors), both for HE220B with the c/t limits
// checked; and a whole analysis of a six-span steel beam with the plastic method, as after
// every edit of the job. The first call and the whole beam also as the window computes them
// with the host's profile manager installed: the manager's model of the record (exact
// outlines with the root radii) on the solver's outline path.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "six_span_beam.h"
#include "steel/profil_modul.h"
#include "steel/stahl_check.h"
#include "steel/tsv_plates.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

namespace {

// The profile manager installed for the life of the scope (an EXEC folder of its own holding
// "Seltrix.exe"), or nothing when off; the profile state is read anew either way.
class Manager_Scope {
 public:
  explicit Manager_Scope(bool on) {
    Reset_Profil_State();
    Reset_Profilmanager();
    Invalidate_Profil_Cache();
    if (!on) return;
    char folder[] = "/tmp/varbx-bench-XXXXXX";
    if (!mkdtemp(folder)) return;
    exec_ = folder;
    if (std::FILE* f = std::fopen((exec_ + "/Seltrix.exe").c_str(), "w")) std::fclose(f);
    setenv("EXEC", exec_.c_str(), 1);
    Enable_Profilmanager();
  }
  ~Manager_Scope() {
    Reset_Profil_State();
    Reset_Profilmanager();
    Invalidate_Profil_Cache();
    if (exec_.empty()) return;
    unsetenv("EXEC");
    std::error_code ec;
    std::filesystem::remove_all(exec_, ec);
  }
  Manager_Scope(const Manager_Scope&) = delete;
  Manager_Scope& operator=(const Manager_Scope&) = delete;

 private:
  std::string exec_;
};

// method 1 plastic, 2 elastic.
void Steel_Beam_Check(int method) {
  Set_Stahl_Check_Options(method, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.0);
  Set_Stahl_Profile(0, "HE220B");
}

void BM_Utilization_Cached(benchmark::State& state) {
  Steel_Beam_Check(static_cast<int>(state.range(0)));
  Get_Stahl_Utilization(0.0, 50.0, 20.0);
  double M = 0.0;
  for (auto _ : state) {
    M = M < 100.0 ? M + 1.0 : 0.0;
    benchmark::DoNotOptimize(Get_Stahl_Utilization(0.0, M, 20.0 + 0.5 * M));
  }
}
BENCHMARK(BM_Utilization_Cached)
    ->ArgName("method")
    ->Arg(2)
    ->Arg(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_Utilization_First_Call(benchmark::State& state) {
  const Manager_Scope manager(state.range(1) != 0);
  Steel_Beam_Check(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Invalidate_Profil_Cache();
    Reset_TSV_Plates();
    benchmark::DoNotOptimize(Get_Stahl_Utilization(0.0, 50.0, 20.0));
  }
}
BENCHMARK(BM_Utilization_First_Call)
    ->ArgNames({"method", "manager"})
    ->Args({2, 0})
    ->Args({1, 0})
    ->Args({2, 1})
    ->Args({1, 1})
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Six spans of HE220B with six point loads (three times the timber beam's): model, solution,
// envelopes and the steel check of every result point in five combinations.
void BM_Six_Span_Steel_Beam(benchmark::State& state) {
  const Manager_Scope manager(state.range(1) != 0);
  Six_Span_Beam(MATERIAL_STAHL, 3.0);
  JobData.stahl_methode = static_cast<int>(state.range(0));
  JobData.stahl_ct = 1;
  std::snprintf(JobData.profil, sizeof JobData.profil, "%s", "HE220B");
  Calc_Durchlauftraeger();
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Durchlauftraeger());
  // What was checked: the result points (five calls each) and the beam's largest utilisation.
  state.counters["points"] = Beam_Results.ausn_n;
  state.counters["max_u"] = Beam_Results.ausn_max;
}
BENCHMARK(BM_Six_Span_Steel_Beam)
    ->ArgNames({"method", "manager"})
    ->Args({2, 0})
    ->Args({1, 0})
    ->Args({2, 1})
    ->Args({1, 1})
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
