// The steel check of one result point as the beam analysis asks for it: the cached section
// (every call after the first of an analysis) and a first call that computes the section
// anew (model, solver, stress points), both for HE220B with the c/t limits checked.
#include <benchmark/benchmark.h>

#include "steel/profil_modul.h"
#include "steel/stahl_check.h"

namespace {

void Steel_Beam_Check() {
  Set_Stahl_Check_Options(2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.0);
  Set_Stahl_Profile(0, "HE220B");
}

void BM_Utilization_Cached(benchmark::State& state) {
  Steel_Beam_Check();
  Get_Stahl_Utilization(0.0, 50.0, 20.0);
  double M = 0.0;
  for (auto _ : state) {
    M = M < 100.0 ? M + 1.0 : 0.0;
    benchmark::DoNotOptimize(Get_Stahl_Utilization(0.0, M, 20.0));
  }
}
BENCHMARK(BM_Utilization_Cached)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_Utilization_First_Call(benchmark::State& state) {
  Steel_Beam_Check();
  for (auto _ : state) {
    Invalidate_Profil_Cache();
    benchmark::DoNotOptimize(Get_Stahl_Utilization(0.0, 50.0, 20.0));
  }
}
BENCHMARK(BM_Utilization_First_Call)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
