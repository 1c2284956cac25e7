// One reinforcement design of a beam section (b 30, h 50 cm, layers at 4 and 45 cm below the
// top, C30/37 with alpha_cc 0.85, B500) with free and with equal layer areas, of a circular
// column (r 30 cm, 32 bars), and the strain plane of the beam under given forces: the work of
// one beam result point, run several times per point after every edit.
#include <benchmark/benchmark.h>

#include "material/stbmat.h"
#include "rcsection/dehnung.h"
#include "rcsection/design.h"
#include "rcsection/geometry.h"

namespace {

// Section of shape 0 (rectangle) or 3 (circle) with the design values of C30/37 and B500.
Qm_Struct Section(int shape, double d1, double d2) {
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
  Set_Qm_Geometrie(&qm, shape, d1, d2, 0, 0, 0, 0, shape == 3 ? 5.0 : 4.0, 5.0, 25.0, &m);
  Free_StahlBeton_Struct(&m);
  return qm;
}

Qm_Struct Beam_Section() { return Section(0, 50.0, 30.0); }

void Design(benchmark::State& state, double N, double M, double gamma, int mode = 0) {
  Qm_Struct qm = mode == 3 ? Section(3, 30.0, 0.0) : Beam_Section();
  QmBemessungRes res{};
  int code = Calc_Qm_Bemessung(&qm, N, M, gamma, mode, &res);
  for (auto _ : state) {
    code = Calc_Qm_Bemessung(&qm, N, M, gamma, mode, &res);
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

// Equal layer areas, bending: 200 kNm (2 x 11.1 cm²).
void BM_Calc_Qm_Bemessung_Gleich_Biegung(benchmark::State& state) {
  Design(state, 0.0, 200.0, 1.0, 1);
}
BENCHMARK(BM_Calc_Qm_Bemessung_Gleich_Biegung)->Repetitions(10)->ReportAggregatesOnly(true);

// Equal layer areas, compression with bending and the DIN 1045 (1988) factors.
void BM_Calc_Qm_Bemessung_Gleich_Druck(benchmark::State& state) {
  Design(state, -1000.0, 150.0, 0.0, 1);
}
BENCHMARK(BM_Calc_Qm_Bemessung_Gleich_Druck)->Repetitions(10)->ReportAggregatesOnly(true);

// Circular column with 32 bars, compression with bending.
void BM_Calc_Qm_Bemessung_Kreis(benchmark::State& state) { Design(state, -2000.0, 150.0, 0.0, 3); }
BENCHMARK(BM_Calc_Qm_Bemessung_Kreis)->Repetitions(10)->ReportAggregatesOnly(true);

// Strain plane of the beam with 4 and 12 cm² under N and M (solved by the hybrid method).
void BM_Calc_Dehnungszustand(benchmark::State& state) {
  const Qm_Struct qm = Beam_Section();
  const double areas[2] = {4e-4, 12e-4}, depths[2] = {0.04, 0.45};
  double top = 0.0, bot = 0.0;
  int code = 0;
  for (auto _ : state) {
    code = Calc_Dehnungszustand(&qm, areas, depths, 2, -300.0, 150.0, 0, &top, &bot);
    benchmark::DoNotOptimize(top);
  }
  state.counters["code"] = code;
  state.counters["epsTop_permille"] = top * 1000.0;
}
BENCHMARK(BM_Calc_Dehnungszustand)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
