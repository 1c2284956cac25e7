// One reinforcement design of a beam section (b 30, h 50 cm, layers at 4 and 45 cm below the
// top, C30/37 with alpha_cc 0.85, B500): the design of one beam result point, run several
// times per point after every edit.
#include <benchmark/benchmark.h>

#include "rcsection/design.h"
#include "rcsection/geometry.h"

namespace {

Qm_Struct Beam_Section() {
  Qm_Material_Auszug m{};
  m.beton[0] = Qm_Beton_Auszug{0.85 * 30.0 / 1.5, -2.0, -3.5, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
  const Qm_Bewehrung_Auszug b500{500.0 / 1.15, 500.0 / 1.15, 25.0, 3.0, 200000.0};
  m.bewehrung[0] = m.bewehrung[1] = b500;
  Qm_Struct qm{};
  Init_Qm(&qm);
  Set_Qm_Geometrie(&qm, 0, 50.0, 30.0, 0, 0, 0, 0, 4.0, 5.0, 25.0, &m);
  return qm;
}

void Design(benchmark::State& state, double N, double M, double gamma) {
  Qm_Struct qm = Beam_Section();
  QmBemessungRes res{};
  int code = Calc_Qm_Bemessung(&qm, N, M, gamma, 0, &res);
  for (auto _ : state) {
    code = Calc_Qm_Bemessung(&qm, N, M, gamma, 0, &res);
    benchmark::DoNotOptimize(res);
  }
  state.counters["code"] = code;
  state.counters["As_cm2"] = res.AsTotal * 1e4;
}

// Bending: 200 kNm, the lower layer yields (11.5 cm²).
void BM_Calc_Qm_Bemessung_Biegung(benchmark::State& state) { Design(state, 0.0, 200.0, 1.0); }
BENCHMARK(BM_Calc_Qm_Bemessung_Biegung)->Repetitions(10)->ReportAggregatesOnly(true);

// Bending with compression reinforcement: 400 kNm.
void BM_Calc_Qm_Bemessung_Druckbewehrung(benchmark::State& state) {
  Design(state, 0.0, 400.0, 1.0);
}
BENCHMARK(BM_Calc_Qm_Bemessung_Druckbewehrung)->Repetitions(10)->ReportAggregatesOnly(true);

// Compressive force between the layers with the DIN 1045 (1988) factors: the plane scan.
void BM_Calc_Qm_Bemessung_Druckkraft(benchmark::State& state) { Design(state, -3000.0, 60.0, 0.0); }
BENCHMARK(BM_Calc_Qm_Bemessung_Druckkraft)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
