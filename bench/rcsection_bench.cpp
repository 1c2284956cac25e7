// One reinforcement design of a beam section (b 30, h 50 cm, layers at 4 and 45 cm below the
// top, C30/37 with alpha_cc 0.85, B500): the design of one beam result point, run several
// times per point after every edit.
#include <benchmark/benchmark.h>

#include "material/stbmat.h"
#include "rcsection/design.h"
#include "rcsection/geometry.h"

namespace {

Qm_Struct Beam_Section() {
  StahlBeton_Struct m;
  Init_StahlBeton_Struct(&m);
  Make_StahlBeton_Struct(&m, 1, 2);
  Beton_Struct& c = m.beton[0];
  c.f_cd = 0.85 * 30.0 / 1.5;
  c.eps_c2 = -2.0;
  c.eps_cu2 = -3.5;
  c.n = 2.0;
  for (int i = 0; i < 2; ++i) {
    Bewehrung_Struct& b = m.bewehrung[i];  // B500
    b.f_yd = b.f_td = 500.0 / 1.15;
    b.eps_uk = 25.0;
    b.eps_lim = 3.0;
    b.E_s = 200000.0;
  }
  Qm_Struct qm{};
  Init_Qm(&qm);
  Set_Qm_Geometrie(&qm, 0, 50.0, 30.0, 0, 0, 0, 0, 4.0, 5.0, 25.0, &m);
  Free_StahlBeton_Struct(&m);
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
