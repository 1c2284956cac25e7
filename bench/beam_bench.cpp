// One analysis of a six-span timber beam with six point loads: model, solution, curves,
// envelopes and the timber check, as after every edit of the job.
#include <benchmark/benchmark.h>

#include "app/jobdata.h"
#include "beam/analysis.h"

namespace {

void Six_Span_Timber_Beam() {
  Reset_JobData();
  JobData.material = MATERIAL_HOLZ;
  JobData.n_felder_m1 = 5;
  const double L[] = {4.0, 5.5, 3.0, 6.0, 4.5, 5.0};
  for (int i = 0; i < 6; ++i) JobData.L[i] = L[i];
  JobData.lager_links = LAGER_EINGESPANNT;
  JobData.g = 4.0;
  JobData.p = 2.0;
  JobData.n_einzellasten = 6;
  for (int k = 0; k < 6; ++k) JobData.last[k] = {k, 0.4 * L[k], 6.0 + k, 3.0 + k};
}

void BM_Calc_Durchlauftraeger(benchmark::State& state) {
  Six_Span_Timber_Beam();
  Calc_Durchlauftraeger();
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Durchlauftraeger());
}
BENCHMARK(BM_Calc_Durchlauftraeger)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
