// The general section model on the reference section of the concrete design: a rectangle
// b 0.30 x h 0.50 m of "C30/37" (f_cd 17000 kN/m²) with 4 bars Ø20 at 5 and at 45 cm below
// the top (B500, f_yd 434.78 N/mm², eps_u 25 per mille).
#include <benchmark/benchmark.h>

#include <cmath>

#include "section/bemessung.h"
#include "section/integration.h"
#include "section/xmasque.h"

namespace {

BTN_Querschnitt* Reference_Section() {
  BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
  BTN_Spannungsdehnungslinie* c = Copy_BTN_Spannungsdehnungslinie(Find_BTN_Standardlinie("C30/37"));
  c->par[kBTN_betaD] = c->par[kBTN_betaZ] = 17000.0;
  Insert_BTN_Spannungsdehnungslinie(q, c);
  double par[kBTN_AnzParameter];
  Calc_BTN_Stahlparameter(200000.0, 434.78, 25.0, 0.0, par);
  BTN_Spannungsdehnungslinie* s = Create_BTN_Spannungsdehnungslinie(2, kBTN_Stahl, "B500", par);
  Insert_BTN_Spannungsdehnungslinie(q, s);
  BTN_Querschnittsgruppe* f = Create_BTN_Querschnittsflaeche(1, c);
  const double pts[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
  BTN_Querschnittsknoten* k[4];
  for (int i = 0; i < 4; ++i) {
    k[i] = Create_BTN_Querschnittsknoten(i + 1, pts[i][0], pts[i][1]);
    Insert_BTN_Querschnittsknoten(q, k[i]);
  }
  for (int i = 0; i < 4; ++i) {
    BTN_Querschnittskante* e = Create_BTN_Querschnittskante(i + 1, k[i], k[(i + 1) % 4], 0.0);
    Insert_BTN_Querschnittskante(q, e);
    Add_BTN_Flaechenkante(f, e);
  }
  Insert_BTN_Querschnittsgruppe(q, f);
  BTN_Querschnittsgruppe* b = Create_BTN_Querschnittspunktgruppe(2, s);
  const double a = 3.14159265358979323846e-4;  // Ø20: pi 0.01² m²
  for (double z : {0.20, -0.20}) {
    for (double y : {-0.1, -0.1 / 3, 0.1 / 3, 0.1}) {
      BTN_Querschnittsknoten* n = Create_BTN_Querschnittsknoten(10, y, z);
      Insert_BTN_Querschnittsknoten(q, n);
      Add_BTN_Querschnittspunkt(b, n, a);
    }
  }
  Insert_BTN_Querschnittsgruppe(q, b);
  return q;
}

// Forces and tangent at a skew plane: -3.5 per mille at the top corner, the bottom bars
// in the yield plateau.
void BM_Tangentenmatrix(benchmark::State& state) {
  BTN_Querschnitt* q = Reference_Section();
  const BTN_Dehnungsebene p = {4.2, -0.5, 20.0, 0.0};
  BTN_Schnittgroessen_Tangente t;
  for (auto _ : state) {
    Calc_BTN_Tangentenmatrix(q, &p, 1.0, &t);
    benchmark::DoNotOptimize(t);
  }
  Destroy_BTN_Querschnitt(q);
}
BENCHMARK(BM_Tangentenmatrix)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// Ultimate load factor under N and a biaxial moment.
void BM_Traglast_Biaxial(benchmark::State& state) {
  BTN_Querschnitt* q = Reference_Section();
  const BTN_Schnittgroessen S = {-800.0, -150.0, 40.0, 0.0};
  BTN_Traglast_Ergebnis r;
  for (auto _ : state) {
    Calc_BTN_Traglast(q, &S, 1.0, nullptr, &r, 0);
    benchmark::DoNotOptimize(r);
  }
  Destroy_BTN_Querschnitt(q);
}
BENCHMARK(BM_Traglast_Biaxial)->Repetitions(5)->ReportAggregatesOnly(true);

// Mode 4 of the current-section check: the bottom bars as variable reinforcement for
// My -150 kNm with the required factor 1.0.
void BM_Querschnittsnachweis_Modus4(benchmark::State& state) {
  BTN_Querschnitt* q = Reference_Section();
  BTN_Querschnittsgruppe* staebe = Get_BTN_Querschnittsgruppe(q, 1);
  const BTN_Gruppenoption v = {1, 1.0};
  Swap_BTN_Gruppenoption(staebe, &v, nullptr);
  Set_BTN_Aktueller_Querschnitt(q, 1, 1);
  const BTN_Nachweis_Eingabe in = {0.0, -150.0, 0.0, 1.0, 0.0, 40.0};
  static BTN_Nachweis_Ergebnis r;
  for (auto _ : state) {
    Calc_BTN_Querschnittsnachweis(4, &in, &r);
    benchmark::DoNotOptimize(r);
  }
  Release_BTN_Aktueller_Querschnitt();
  Destroy_BTN_Querschnitt(q);
}
BENCHMARK(BM_Querschnittsnachweis_Modus4)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
