// Section geometry by shape and the stress-strain plot of a law.
#include "rcsection/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "rcfixture.h"
#include "rcsection/laws.h"
#include "support/testenv.h"

namespace {

// C30/37 with alpha_cc 0.85 and gamma_c 1.5; B500B (lower layer) and B500A (upper layer).
void Material(StahlBeton_Struct* m) {
  m->net_section = 1;
  Beton_Struct& c = m->beton[0];
  c.f_cd = 17.0;
  c.eps_c2 = -2.0;
  c.eps_cu2 = -3.5;
  c.n = 2.0;
  Bewehrung_Struct& b = m->bewehrung[0];
  b.f_yd = 434.78;
  b.f_td = 469.57;
  b.eps_uk = 50.0;
  b.eps_lim = 25.0;
  b.E_s = 200000.0;
  Bewehrung_Struct& a = m->bewehrung[1];
  a = b;
  a.f_td = 456.52;
  a.eps_uk = 25.0;
  a.eps_lim = 20.0;
}

Qm_Struct Fresh() {
  Qm_Struct qm{};
  Init_Qm(&qm);
  return qm;
}

}  // namespace

TEST(Set_Qm_Geometrie, Rectangle) {
  Qm_Struct qm = Fresh();
  Werkstoff w;
  Material(&w.r);
  ASSERT_EQ(Set_Qm_Geometrie(&qm, 0, 50, 30, 0, 0, 0, 0, 4, 5, -1.0, &w.r), 1);
  EXPECT_EQ(qm.nStrips, 1);
  EXPECT_EQ(qm.zTop[0], 0.0);
  EXPECT_DOUBLE_EQ(qm.zBot[0], 0.5);
  EXPECT_DOUBLE_EQ(qm.bTop[0], 0.3);
  EXPECT_DOUBLE_EQ(qm.b0[0], 0.3);
  EXPECT_EQ(qm.bSlope[0], 0.0);
  EXPECT_DOUBLE_EQ(qm.h, 0.5);
  EXPECT_DOUBLE_EQ(qm.zRef, -0.01);
  EXPECT_DOUBLE_EQ(qm.zLayerTop, 0.04);
  EXPECT_DOUBLE_EQ(qm.zLayerBot, 0.45);
  EXPECT_EQ(qm.nBars, 2);
  EXPECT_DOUBLE_EQ(qm.barZ[0], 0.45);
  EXPECT_DOUBLE_EQ(qm.barZ[1], 0.04);
  EXPECT_EQ(qm.barArea[0], 0.0);
  EXPECT_EQ(qm.barArea[1], 0.0);
  EXPECT_EQ(qm.circleMark, 0.0);
  EXPECT_EQ(qm.designPar2, 100.0);
  // Laws: concrete in kN/m² and plain strains; without f_ctm no tension.
  EXPECT_DOUBLE_EQ(qm.concrete.fc, 17000.0);
  EXPECT_DOUBLE_EQ(qm.concrete.eps_cu, -0.0035);
  EXPECT_DOUBLE_EQ(qm.concrete.eps_c2, -0.002);
  EXPECT_EQ(qm.concrete.fct, 0.0);
  EXPECT_EQ(qm.concrete.curveType, 0);
  // Law 1 (upper layer) from reinforcement item 1, laws 2 to 4 from item 0.
  EXPECT_DOUBLE_EQ(qm.steel[0].eps_u_t, 0.025);
  EXPECT_DOUBLE_EQ(qm.steel[0].eps_lim, 0.020);
  EXPECT_DOUBLE_EQ(qm.steel[0].k_t, 456.52 / 434.78);
  for (int i = 1; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(qm.steel[i].eps_u_t, 0.05);
    EXPECT_DOUBLE_EQ(qm.steel[i].eps_u_c, 0.05);
    EXPECT_DOUBLE_EQ(qm.steel[i].fy_t, 434780.0);
    EXPECT_DOUBLE_EQ(qm.steel[i].fy_c, 434780.0);
    EXPECT_DOUBLE_EQ(qm.steel[i].E_t, 2.0e8);
    EXPECT_DOUBLE_EQ(qm.steel[i].k_t, 469.57 / 434.78);
    EXPECT_EQ(qm.steel[i].subtractConcrete, 1);
  }
}

TEST(Set_Qm_Geometrie, TAndIAndTension) {
  Werkstoff w;
  Material(&w.r);
  w.r.beton[0].f_ctm = 2.9;
  w.r.beton[0].f_ctk005 = 0.7 * 2.9;  // the mean value, not the fractile, is the law's
  w.r.beton[0].eps_ctu = 0.2;
  w.r.beton[0].eps_ct = 0.1;
  w.r.beton[0].law = 1;
  Qm_Struct qm = Fresh();
  ASSERT_EQ(Set_Qm_Geometrie(&qm, 1, 60, 25, 15, 100, 0, 0, 4, 5, 20.0, &w.r), 1);
  EXPECT_EQ(qm.nStrips, 2);
  EXPECT_DOUBLE_EQ(qm.zBot[0], 0.15);
  EXPECT_DOUBLE_EQ(qm.bTop[0], 1.0);
  EXPECT_DOUBLE_EQ(qm.zTop[1], 0.15);
  EXPECT_DOUBLE_EQ(qm.zBot[1], 0.6);
  EXPECT_DOUBLE_EQ(qm.bBot[1], 0.25);
  EXPECT_DOUBLE_EQ(qm.zRef, 0.2);
  EXPECT_DOUBLE_EQ(qm.concrete.fct, 2900.0);
  EXPECT_DOUBLE_EQ(qm.concrete.eps_ct_u, 0.0002);
  EXPECT_EQ(qm.concrete.curveType, 1);
  ASSERT_EQ(Set_Qm_Geometrie(&qm, 2, 60, 25, 15, 100, 10, 40, 4, 5, 20.0, &w.r), 1);
  EXPECT_EQ(qm.nStrips, 3);
  EXPECT_DOUBLE_EQ(qm.zBot[1], 0.5);
  EXPECT_DOUBLE_EQ(qm.zTop[2], 0.5);
  EXPECT_DOUBLE_EQ(qm.zBot[2], 0.6);
  EXPECT_DOUBLE_EQ(qm.bTop[2], 0.4);
  // Gross area from the strips under uniform compression at the plateau.
  double N, M;
  Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, -0.003, -0.003, 0, &N, &M);
  EXPECT_NEAR(N, -17000.0 * (0.15 + 0.35 * 0.25 + 0.04), 1e-9);
}

TEST(Set_Qm_Geometrie, CircleAndUnknownShapes) {
  Werkstoff w;
  Material(&w.r);
  Qm_Struct qm = Fresh();
  ASSERT_EQ(Set_Qm_Geometrie(&qm, 3, 30, 0, 10, 0, 0, 0, 4, 5, -1.0, &w.r), 1);
  EXPECT_EQ(qm.nStrips, 64);
  EXPECT_DOUBLE_EQ(qm.rBarsOuter, 0.25);
  EXPECT_DOUBLE_EQ(qm.rBarsInner, 0.14);
  EXPECT_EQ(qm.circleMark, -1.0);
  EXPECT_EQ(qm.zLayerTop, 0.0);
  EXPECT_EQ(qm.zLayerBot, 0.0);
  EXPECT_DOUBLE_EQ(qm.zRef, qm.h / 2);  // the centre, not zRefCm
  EXPECT_GT(qm.circleOffset, 0.0);
  // The next section of another shape in the same record has no circle offset.
  ASSERT_EQ(Set_Qm_Geometrie(Init_Qm(&qm), 0, 50, 30, 0, 0, 0, 0, 4, 5, 25.0, &w.r), 1);
  EXPECT_EQ(qm.circleOffset, 0.0);
  for (const int shape : {4, -1}) {
    Qm_Struct fresh = Fresh();
    const Qm_Struct before = fresh;
    EXPECT_EQ(Set_Qm_Geometrie(&fresh, shape, 50, 30, 0, 0, 0, 0, 4, 5, 25.0, &w.r), 0);
    EXPECT_EQ(std::memcmp(&fresh, &before, sizeof fresh), 0);
  }
}

// The chain from grade numbers: C30/37 and B500B under DIN 1045-1 (gamma_c 1.5, gamma_s
// 1.15, alpha 0.85) give f_cd = 17 N/mm², f_yd = 434.8 N/mm² and f_td / f_yd = 540 / 500.
TEST(Set_Qm_Geometrie, DerivedMaterialRecord) {
  Werkstoff w;
  w.r.new_codes = 1;
  w.r.gamma_c = 1.5;
  w.r.gamma_s = 1.15;
  w.r.beton[0].grade = 9;
  w.r.beton[0].rho = 2200;
  w.r.bewehrung[0].type = w.r.bewehrung[1].type = 4;
  ASSERT_EQ(Calc_StahlBeton_Werte(&w.r, 0), 0);
  Qm_Struct qm = Fresh();
  ASSERT_EQ(Set_Qm_Geometrie(&qm, 0, 50, 30, 0, 0, 0, 0, 4, 5, 25.0, &w.r), 1);
  EXPECT_NEAR(qm.concrete.fc, 17000.0, 1e-9);
  EXPECT_DOUBLE_EQ(qm.concrete.eps_c2, -0.002);
  EXPECT_DOUBLE_EQ(qm.concrete.eps_cu, -0.0035);
  // B500B under DIN 1045-1: the record keeps eps_uk = 50 per mille; the design line ends
  // at eps_ud = 25 per mille (DIN 1045-1 9.2.4, DIN EN 1992-1-1/NA NDP 3.2.7(2)) with
  // f_tk,cal = 525 N/mm² there: k = 525 / 500 = 1.05 (B500B's own line would give 1.038182).
  EXPECT_DOUBLE_EQ(w.r.bewehrung[0].eps_uk, 50.0);
  EXPECT_DOUBLE_EQ(w.r.bewehrung[0].eps_ud, 25.0);
  for (const Qm_Stahllinie& law : qm.steel) {
    EXPECT_NEAR(law.fy_t, 500000.0 / 1.15, 1e-6);
    EXPECT_NEAR(law.k_t, 1.05, 1e-12);
    EXPECT_DOUBLE_EQ(law.E_t, 2.0e8);
    EXPECT_DOUBLE_EQ(law.eps_u_t, 0.025);
  }
}

// A material record without the items the laws come from builds no section.
TEST(Set_Qm_Geometrie, MaterialWithoutItems) {
  StahlBeton_Struct r;
  Init_StahlBeton_Struct(&r);
  ASSERT_EQ(Make_StahlBeton_Struct(&r, 1, 1), 0);
  Qm_Struct qm = Fresh();
  const Qm_Struct before = qm;
  EXPECT_EQ(Set_Qm_Geometrie(&qm, 0, 50, 30, 0, 0, 0, 0, 4, 5, 25.0, &r), 0);
  EXPECT_EQ(Set_Qm_Geometrie(&qm, 0, 50, 30, 0, 0, 0, 0, 4, 5, 25.0, nullptr), 0);
  EXPECT_EQ(std::memcmp(&qm, &before, sizeof qm), 0);
  Free_StahlBeton_Struct(&r);
}

// A record whose design values were never derived (f_cd, f_yd 0) builds no laws: the design
// would otherwise divide by f_yd = 0 and give areas that are not numbers.
TEST(Set_Qm_Geometrie, MaterialNotDerived) {
  StahlBeton_Struct r;
  Init_StahlBeton_Struct(&r);
  ASSERT_EQ(Make_StahlBeton_Struct(&r, 1, 2), 0);
  Qm_Struct qm = Fresh();
  const Qm_Struct before = qm;
  EXPECT_EQ(Set_Qm_Geometrie(&qm, 0, 50, 30, 0, 0, 0, 0, 4, 5, 25.0, &r), 0);
  EXPECT_EQ(std::memcmp(&qm, &before, sizeof qm), 0);
  Material(&r);
  EXPECT_EQ(Set_Qm_Geometrie(&qm, 0, 50, 30, 0, 0, 0, 0, 4, 5, 25.0, &r), 1);
  Free_StahlBeton_Struct(&r);
}

class PlotTest : public TempDirTest {};

TEST_F(PlotTest, ConcreteLawBlock) {
  const Qm_Betonlinie law{17000.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
  std::FILE* f = std::fopen("plot.txt", "wb");
  ASSERT_NE(f, nullptr);
  Print_Qm_Spannungsdehnungslinie(f, 16.0, 3.0, 0.5, &law, nullptr, "Beton", -0.02, 0.02);
  std::fclose(f);
  std::istringstream in(Read_File("plot.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[0], "#SHOWXYPLOT");
  EXPECT_EQ(lines[1], "0 1 0");
  EXPECT_EQ(lines[2], " Spannungsdehnungslinie Beton");
  EXPECT_EQ(lines[3], "0 2.00 16.00 3.00");
  int n = 0;
  double from = 0, to = 0;
  ASSERT_EQ(std::sscanf(lines[4].c_str(), "%d %lf %lf", &n, &from, &to), 3);
  EXPECT_EQ(n, 1142);  // step 0.035 ‰ over 40 ‰
  EXPECT_EQ(from, -20.0);
  EXPECT_EQ(to, 20.0);
  ASSERT_EQ(lines.size(), 5u + n + 9u + n);
  const size_t text = 5 + n;
  EXPECT_EQ(lines[text], "64 1");
  EXPECT_EQ(lines[text + 1], "0 2 2");
  EXPECT_EQ(lines[text + 2], " \xCC in MN/m\xCE/2\xCEr");
  EXPECT_EQ(lines[text + 3], " \xBE in \x89");
  EXPECT_EQ(lines[text + 4], " min \xCC = -17.0");
  double maxS = 1.0;  // the sample next to the zero strain
  ASSERT_EQ(std::sscanf(lines[text + 5].c_str(), " max \xCC = %lf", &maxS), 1);
  EXPECT_LE(maxS, 0.0);
  EXPECT_GT(maxS, -0.6);
  EXPECT_EQ(lines[text + 7], "0 0 0");
  EXPECT_EQ(lines[text + 8], "0");
  // Values: 0 below -3.535 ‰ and above 0.035 ‰, the plateau in between.
  for (int k = 0; k < n; ++k) {
    double x1, x2, v1, v2;
    ASSERT_EQ(std::sscanf(lines[5 + k].c_str(), "-1 %lf -1 %lf", &x1, &x2), 2);
    ASSERT_EQ(std::sscanf(lines[text + 9 + k].c_str(), "%lf %lf", &v1, &v2), 2);
    if (x1 < -3.536 || x1 > 0.036) {
      EXPECT_EQ(v1, 0.0) << x1;
    }
    if (x1 < -2.0 && x1 > -3.5) {
      EXPECT_EQ(v1, -17.0) << x1;
    }
  }
}

TEST_F(PlotTest, NullStreamAndEmptyRange) {
  Print_Qm_Spannungsdehnungslinie(nullptr, 16.0, 3.0, 0.5, nullptr, nullptr, "x", -0.02, 0.02);
  const Qm_Stahllinie law{435000.0, 1.0, 0.0, 0.003, 2e8, 435000.0, 1.0, 0.0, 2e8, 0, 0};
  std::FILE* f = std::fopen("plot.txt", "wb");
  ASSERT_NE(f, nullptr);
  Print_Qm_Spannungsdehnungslinie(f, 16.0, 3.0, 0.5, nullptr, &law, "Bewehrung", -0.02, 0.02);
  std::fclose(f);
  EXPECT_EQ(Read_File("plot.txt"), "");
}
