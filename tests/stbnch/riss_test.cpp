// Crack control of one section: minimum reinforcement (EN 1992-1-1 7.3.2, DIN EN 1992-1-1/NA,
// ÖNORM B 4700), the limiting-diameter and crack-width rules, the raising loop under load and
// the crack check of the section design core. Rectangle b 30, h 50, axis distances 5 cm, Ø16,
// w_k 0.3 mm, C30/37 (f_ctm 2.9, E_cm 32837), E_s 200000, parabola f_c 17 N/mm², unless said.
#include "stbnch/riss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "gerissen.h"
#include "material/stbmat.h"
#include "nad/nadec2.h"
#include "stbnch/btn015.h"
#include "stbnch/nwcalc_15.h"
#include "werkstoff.h"

namespace {

class RissTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pruef_Werkstoff(&m_);
    Norm(false);
    Init_Riss_Data(&r_);
    r_.shape = 0;
    r_.bw = 30.0;
    r_.h = 50.0;
    r_.axisDist[0] = r_.axisDist[1] = 5.0;
    r_.cover[0] = r_.cover[1] = 4.2;
    r_.material = &m_;
    r_.method = r_.methodMin = 1;
    r_.wk[0] = r_.wk[1] = 0.3;
    r_.crit[0] = r_.crit[1] = 16.0;
    r_.fctFactorMin = r_.fctFactorLoad = 1.0;
  }
  void TearDown() override { Free_StahlBeton_Struct(&m_); }
  void Norm(bool german) { Pruef_Norm(&m_, german); }
  StahlBeton_Struct m_{};
  Riss_Data r_{};
};

double Parabel(double eps) {  // f_c 17, eps_c2 -2 per mille
  if (eps >= 0.0) return 0.0;
  const double e = std::min(-eps / 2.0, 1.0);
  return -17.0 * (1.0 - (1.0 - e) * (1.0 - e));
}

double Kurve_3_14(double eps) {  // EN 1992-1-1 (3.14): f_cm 38, eps_c1 -2.162, k 1.962
  if (eps >= 0.0) return 0.0;
  const double eta = eps / -2.162, k = 1.962;
  return -38.0 * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
}

}  // namespace

// Minimum reinforcement per face, A_s = k_c k f_ct,eff A_ct / sigma_s (EN 1992-1-1 (7.1)):
//   EN, bending: k = 1 - (50 - 30) 0.007 = 0.86, k_c 0.4, A_ct = 30 · 25 = 750, ds* 16 ->
//     sigma_s 240 (Table 7.2N, w 0.3): 0.4 · 0.86 · 2.9 · 750 / 240 = 3.1175;
//     w 0.2: sigma_s 200 -> 3.741; w 0.25: between the rows, 220 -> 3.4009;
//   EN, centric, h 80: k 0.65, k_c 1, A_ct = 30 · 80 / 2 = 1200: 0.65 · 2.9 · 1200 / 240 = 9.425;
//   German, bending: k = 0.8 (DIN EN 1992-1-1/NA), sigma_s = sqrt(3.48e6 · 0.3 / 16) = 255.44
//     (7.7.1DE): 0.4 · 0.8 · 2.9 · 750 / 255.44 = 2.7247;
//   German, centric, f_ct,eff = 0.65 · 2.8965 = 1.8827: ds* = 16 · 2.9 / 1.8827 = 24.645,
//     sigma_s = sqrt(3.48e6 · 0.3 / 24.645) = 205.82, h_c,ef = 3.0 · 5 (NA.5, h/d1 = 10,
//     doubled 20), A_c,eff 450: max(450 · 1.8827 / 205.82, 0.8 · 1.8827 · 750 / 500) = 4.1164
//     (7.5.1DE), below 0.8 · 1.8827 · 750 / 205.82 = 5.488;
//   EN, slab h 20, d1 3, Ø10, bending: (7.6N) ds* = 10 · 2 · 3 / (0.4 · 10) = 15 mm ->
//     sigma_s = 280 - 40 · 3 / 4 = 250: 0.4 · 1.0 · 2.9 · (100 · 10) / 250 = 4.64;
//   German, sigma_s never above f_yk = 500 (EN 1992-1-1 7.3.2 (2)), so a thin bar or a wide
//     crack never gives less than k_c k f_ct,eff A_ct / f_yk:
//     bending, Ø6, w 1.0: sqrt(3.48e6 · 1.0 / 6) = 761.6 -> 500: 0.4 · 0.8 · 2.9 · 750 / 500
//     = 1.392;
//     centric, Ø6, w 1.0, f_ct,eff 1.8827: ds* 9.242, sqrt(3.48e6 / 9.242) = 613.6 -> 500:
//     max(450 · 1.8827 / 500, 0.8 · 1.8827 · 750 / 500) = 2.2592 = k f_ct,eff A_ct / f_yk.
//   German, the upper branch of (7.7.1DE), phi_s = phi_s* k_c k h_cr / (4 (h - d)) f_ct,eff /
//     2.9 where k_c k h_cr / (4 (h - d)) exceeds 1 (in the rows above it is 0.4 · 0.8 · 25 / 20
//     = 0.4 and 1 · 0.8 · 25 / 20 = 1.0, so the lower bound holds there), f_ct,eff 1.8827:
//     bending, h 120, b 40, d 3: k = 0.8 (1 - (40 - 30) 0.007) = 0.744, x = h_cr = 60,
//     A_ct = 40 · 60 = 2400, factor 0.4 · 0.744 · 60 / 12 = 1.488, phi_s* = 24.645 / 1.488 =
//     16.563, sigma_s = sqrt(3.48e6 · 0.3 / 16.563) = 251.06:
//     0.4 · 0.744 · 1.8827 · 2400 / 251.06 = 5.3561 (the lower bound alone: 6.5335);
//     centric, h 50, d 3: h_cr = h / 2 = 25 (the layer's half), factor 1 · 0.8 · 25 / 12 =
//     1.6667, phi_s* = 14.787, sigma_s = 265.71; h_c,ef = (2.5 + 0.05 (2 · 50 / 3 - 10)) 3
//     = 11 (NA.5), A_c,eff 330: max(330 · 1.8827 / 265.71, 2.2592) = 2.3383 (7.5.1DE), below
//     0.8 · 1.8827 · 750 / 265.71 = 4.2514 (the lower bound alone: 3.0187).
TEST_F(RissTest, MinimumReinforcement) {
  struct Fall {
    const char* name;
    bool german;
    int restraint;
    double h, b, d, ds, w, fctm, factor, As, k, kc, act, sigma;
  };
  const Fall faelle[] = {
      {"EN bending w 0.3", false, 0, 50, 30, 5, 16, 0.3, 2.9, 1.0, 3.1175, 0.86, 0.4, 750, 240},
      {"EN bending w 0.2", false, 0, 50, 30, 5, 16, 0.2, 2.9, 1.0, 3.741, 0.86, 0.4, 750, 200},
      {"EN bending w 0.25", false, 0, 50, 30, 5, 16, 0.25, 2.9, 1.0, 3.4009, 0.86, 0.4, 750, 220},
      {"EN centric h 80", false, 1, 80, 30, 5, 16, 0.3, 2.9, 1.0, 9.425, 0.65, 1.0, 1200, 240},
      {"German bending", true, 0, 50, 30, 5, 16, 0.3, 2.9, 1.0, 2.7247, 0.8, 0.4, 750, 255.44},
      {"German centric", true, 1, 50, 30, 5, 16, 0.3, 2.8965, 0.65, 4.1164, 0.8, 1.0, 750, 205.82},
      {"EN slab, (7.6N)", false, 0, 20, 100, 3, 10, 0.3, 2.9, 1.0, 4.64, 1.0, 0.4, 1000, 250},
      {"German bending, f_yk", true, 0, 50, 30, 5, 6, 1.0, 2.9, 1.0, 1.392, 0.8, 0.4, 750, 500},
      {"German centric, f_yk", true, 1, 50, 30, 5, 6, 1.0, 2.8965, 0.65, 2.2592, 0.8, 1.0, 750,
       500},
      {"German bending, (7.7.1DE) upper", true, 0, 120, 40, 3, 16, 0.3, 2.8965, 0.65, 5.3561, 0.744,
       0.4, 2400, 251.06},
      {"German centric, (7.7.1DE) upper", true, 1, 50, 30, 3, 16, 0.3, 2.8965, 0.65, 2.3383, 0.8,
       1.0, 750, 265.71},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Norm(f.german);
    m_.beton[0].f_ctm = f.fctm;
    r_.h = f.h;
    r_.bw = f.b;
    r_.slab = f.b > 4.0 * f.h;
    r_.axisDist[0] = r_.axisDist[1] = f.d;
    r_.crit[0] = r_.crit[1] = f.ds;
    r_.wk[0] = r_.wk[1] = f.w;
    r_.fctFactorMin = f.factor;
    r_.restraint = f.restraint;
    const double fct = f.factor * f.fctm;
    r_.nRestraint = f.restraint == 1 ? fct * f.b * f.h / 10.0 : 0.0;  // N_cr = f A_c
    r_.n = r_.m = 0.0;
    r_.as[0] = r_.as[1] = 0.0;
    ASSERT_EQ(Rissnachweis(&r_), 0);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(r_.asMin[i], f.As, 2e-4 * f.As);
      EXPECT_NEAR(r_.act[i], f.act, 1e-9);
      EXPECT_NEAR(r_.kc[i], f.kc, 1e-12);
      EXPECT_NEAR(r_.sigmaSMin[i], f.sigma, 0.01);
    }
    EXPECT_NEAR(r_.k, f.k, 1e-12);
    EXPECT_NEAR(r_.fctEffMin, fct, 1e-12);
  }
}

// k chosen by the user but not given: 1.0 (EN bending as above: 3.1175 / 0.86 = 3.625),
// never a zero minimum.
TEST_F(RissTest, UserFactorNotGiven) {
  r_.kSelect = 2;
  ASSERT_EQ(Rissnachweis(&r_), 0);
  EXPECT_DOUBLE_EQ(r_.k, 1.0);
  EXPECT_NEAR(r_.asMin[0], 0.4 * 2.9 * 750.0 / 240.0, 1e-9);
}

// ÖNORM B 4700, bending, h 30, b 100, d 3, Ø12 (k_c' = max(1, 15 / (5 · 3)) = 1), f_ck 25,
// w 0.2: rho_30 = 0.32, rho_15 = 0.48, at W 20: 0.32 + 0.16 · 10 / 15 = 0.42667 %,
// k = 0.8: A_s = 0.8 · 0.0042667 · 100 · 15 = 5.12 cm².
TEST_F(RissTest, MinimumReinforcementOenorm) {
  m_.en1992_1 = 0;
  m_.oenorm = 1;
  m_.beton[0].f_ck = 25.0;
  r_.h = 30.0;
  r_.bw = 100.0;
  r_.axisDist[0] = r_.axisDist[1] = 3.0;
  r_.crit[0] = r_.crit[1] = 12.0;
  r_.wk[0] = r_.wk[1] = 0.2;
  ASSERT_EQ(Rissnachweis(&r_), 0);
  EXPECT_NEAR(r_.asMin[0], 5.12, 1e-3);
  EXPECT_NEAR(r_.asMin[1], 5.12, 1e-3);
  EXPECT_DOUBLE_EQ(r_.k, 0.8);
}

// Depth factor of h_c,ef (DIN EN 1992-1-1/NA 7.3.2 (NA.5)).
TEST(Get_Riss_Beiwert, Table) {
  struct Fall {
    double a, b;
    int kind, flag;
    double F;
  };
  const Fall faelle[] = {
      {40, 4, 1, 0, 2.5},   // q 10: 0.25 · 10
      {40, 4, 1, 1, 3.0},   // centric: q 20, 2.5 + 0.05 · 10
      {100, 1, 1, 0, 5.0},  // q 100 beyond 60
      {20, 4, 2, 0, 2.5},   // another method: 2.5
      {20, 4, 1, 0, 1.25},  // q 5: 0.25 · 5
      {50, 5, 1, 1, 3.0},   // the beam: h 50, d1 5, centric
      {40, 4, 1, 2, 2.5},   // no restraint kind
  };
  for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(Get_Riss_Beiwert(f.a, f.b, f.kind, f.flag), f.F);
}

// EN 1992-1-1 Table 7.2N, forward and inverse, with its extension and limits.
TEST(Riss_Tabelle, Table72N) {
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Spannung(30, 16), 240.0);
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Spannung(20, 16), 200.0);
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Spannung(25, 16), 220.0);  // between the rows
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Spannung(50, 16), 280.0);  // 0.5 mm reads the 0.4 mm row
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Spannung(30, 14), 260.0);  // 280 - 40 · 2 / 4
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Spannung(30, 3), 450.0);   // no extrapolation below Ø5
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Spannung(20, 3), 400.0);   // the row's smallest diameter, 4
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Spannung(30, 41), -6.0);   // beyond the table
  double hoch = 0.0;
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Durchmesser(30, 240, &hoch), 16.0);
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Durchmesser(30, 30, &hoch), 40.0);
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Durchmesser(30, 20, &hoch), 40.0);
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Durchmesser(30, 460, &hoch), -1.0);
  EXPECT_DOUBLE_EQ(hoch, 450.0);
  EXPECT_DOUBLE_EQ(Riss_Tabelle_Durchmesser(20, 420, &hoch), -1.0);  // no diameter at 450
  EXPECT_DOUBLE_EQ(hoch, 400.0);
}

// Limiting diameter under load, sigma_s 240, w 0.3, f 2.9, k_t 0.4, A_c,eff 250:
//   EN: ds* 16 (Table 7.2N); A_s 5: X = max(0.6 · 0.02 · 240, 2.9) = 2.9 -> 16;
//       A_s 10: X = 0.6 · 0.04 · 240 = 5.76 -> 16 · 5.76 / 2.9 = 31.78 where (7.6N) allows
//       more (h 100, d1 3: k_c h_cr / (2 (h - d)) = 0.4 · 50 / 6 = 3.33), but 16 where it
//       does not (h 50, d1 5: 0.4 · 25 / 10 = 1.0);
//   German: ds* = 30 · 0.06 · 200000 · 2.9 / 240² = 18.125 (7.7.1DE), no ratio factor.
TEST(Riss_Durchmesser_EN, Criteria) {
  struct Fall {
    const char* name;
    bool german;
    double as, hcr, d, crit;
  };
  const Fall faelle[] = {
      {"EN, A_s 5", false, 5, 50, 3, 16.0},
      {"EN, A_s 10, h 100", false, 10, 50, 3, 16.0 * 5.76 / 2.9},
      {"EN, A_s 10, h 50", false, 10, 25, 5, 16.0},
      {"German", true, 10, 25, 5, 18.125},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    double hoch = 0.0;
    EXPECT_NEAR(Riss_Durchmesser_EN(f.german, 30, 240, 2.9, 200000, 0.4, f.as, 250, false, 0.4,
                                    f.hcr, f.d, &hoch),
                f.crit, 1e-9);
  }
}

// DIN 1045-1 (131): w 0.3, E_s 200000, sigma_s 300: ds* = 0.3 · 6 · 200000 · 3 / 90000 = 12.0.
TEST(Riss_ds_DIN, Value) { EXPECT_DOUBLE_EQ(Riss_ds_DIN(0.3, 200000.0, 300.0), 12.0); }

// Permissible steel strain (method 0), 1.0 per mille under M 150: the bottom grows until
// sigma_s = E_s · 1.0 per mille = 200 N/mm², on the cracked section 19.88 cm² (solved
// independently), approached from above within the last raise.
TEST_F(RissTest, PermissibleSteelStrain) {
  const double soll = Gerissen_As(30.0, 45.0, 150.0, 200.0, 200000.0, Parabel);
  ASSERT_NEAR(soll, 19.88, 0.01);
  r_.method = r_.methodMin = 0;
  r_.restraint = 2;
  r_.crit[0] = r_.crit[1] = 1.0;
  r_.m = 150.0;
  ASSERT_EQ(Rissnachweis(&r_), 0);
  EXPECT_GE(r_.as[0], soll);
  EXPECT_LE(r_.as[0], soll * 1.01);
  EXPECT_NEAR(r_.crit[0], r_.sigmaS[0] / 200.0, 1e-12);  // the strain of the final state
  EXPECT_LE(r_.crit[0], 1.0000001);
}

// EN 1992-1-1 7.3.4, sigma_s 250, A_s 10, A_c,eff 375 (rho_eff 0.026667), c 30 mm, Ø16,
// w 0.3, k_t 0.4, alpha_e = 200000 / 32837 = 6.0907:
//   X = 250 - 0.4 (6.0907 + 37.5) 2.9 = 199.43 -> eps_sm - eps_cm = 0.99717 per mille;
//   EN (k1 0.8, k2 0.5, k3 3.4, k4 0.425): s_r,max = 102 + 0.17 · 16 / 0.026667 = 204 mm,
//     w_k = 0.2034; limiting Ø = (0.3 · 200000 / 199.43 - 102) · 0.026667 / 0.17 = 31.19;
//   German (k3 0, k4 1/3.6, k1 = k2 = 1): s_r,max = 16 / (3.6 · 0.026667) = 166.7,
//     w_k = 0.1662, limiting Ø = 300.85 · 0.026667 · 3.6 = 28.88.
TEST(Riss_Methode4, CrackWidth) {
  const Riss_Breite en = Riss_Methode4(4, false, false, 250, 0.3, 16, 30, 10, 375, 200000, 32837,
                                       2.9, 0.4, 0.8, 0.5, 3.4, 0.425);
  EXPECT_NEAR(en.srMax, 204.0, 0.01);
  EXPECT_NEAR(en.epsDiff, 0.99717, 1e-5);
  EXPECT_NEAR(en.wk, 0.2034, 1e-4);
  EXPECT_NEAR(en.crit, 31.19, 0.01);
  const Riss_Breite de = Riss_Methode4(4, true, false, 250, 0.3, 16, 30, 10, 375, 200000, 32837,
                                       2.9, 0.4, 0.8, 0.5, 0.0, 1.0 / 3.6);
  EXPECT_NEAR(de.srMax, 166.67, 0.01);
  EXPECT_NEAR(de.wk, 0.1662, 1e-4);
  EXPECT_NEAR(de.crit, 28.88, 0.01);
}

// Load pass, German annex, M 150 kNm, nothing given: the bottom grows until the limiting
// diameter (7.7.1DE) reaches Ø16, i.e. sigma_s <= sqrt(3.48e6 · 0.3 / 16) = 255.44; the
// cracked section with the parabola needs A_s = 15.33 cm² for that stress (solved here
// independently). The raising steps approach it from above. Top: compressed, 0.
TEST_F(RissTest, LoadPassRaisesTheTensionLayer) {
  Norm(true);
  const double soll = Gerissen_As(30.0, 45.0, 150.0, 255.44, 200000.0, Parabel);
  ASSERT_NEAR(soll, 15.33, 0.01);
  // The same solve for check level 1 (EN 1992-1-1 (3.14)) and f_ctm 2.8965: sigma_s = 255.29,
  // 14.59 cm², the value the core's crack task reaches (calc_15_test.cpp).
  EXPECT_NEAR(Gerissen_As(30.0, 45.0, 150.0, 255.29, 200000.0, Kurve_3_14), 14.59, 0.01);
  r_.restraint = 2;
  r_.m = 150.0;
  ASSERT_EQ(Rissnachweis(&r_), 0);
  EXPECT_GE(r_.as[0], soll);
  EXPECT_LE(r_.as[0], soll * 1.01);
  EXPECT_DOUBLE_EQ(r_.as[1], 0.0);
  EXPECT_LE(r_.sigmaS[0], 255.44);
  EXPECT_GE(r_.crit[0], 16.0);
  EXPECT_LT(r_.epsTop, 0.0);
  // Check only: the given area stays, the criterion reports the limit of that state.
  r_.raiseMode = 0;
  r_.as[0] = 10.0;
  r_.as[1] = 0.0;
  r_.crit[0] = r_.crit[1] = 16.0;
  ASSERT_EQ(Rissnachweis(&r_), 0);
  EXPECT_DOUBLE_EQ(r_.as[0], 10.0);
  EXPECT_NEAR(r_.crit[0], Riss_ds_DE(30, 200000, r_.sigmaS[0]), 1e-9);
  EXPECT_LT(r_.crit[0], 16.0);
}

// Failures: each leaves its code in as[0] and result 1; the load results are cleared.
TEST_F(RissTest, Failures) {
  struct Fall {
    const char* name;
    std::function<void(Riss_Data&, StahlBeton_Struct&)> setzen;
    double code;
  };
  const Fall faelle[] = {
      {"no section model", [](Riss_Data& r, StahlBeton_Struct&) { r.shape = 4; }, -1.0},
      {"glass-fibre bars, diameter method",
       [](Riss_Data&, StahlBeton_Struct& m) { m.bewehrung[0].type = 5; }, -1.0},
      {"reinforcement beyond the concrete area",
       [](Riss_Data& r, StahlBeton_Struct&) { r.as[0] = 1000.0, r.as[1] = 600.0; }, -2.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TearDown();  // a fresh material and record for each case
    SetUp();
    r_.m = 50.0;
    f.setzen(r_, m_);
    EXPECT_EQ(Rissnachweis(&r_), 1);
    EXPECT_DOUBLE_EQ(r_.as[0], f.code);
    EXPECT_DOUBLE_EQ(r_.sigmaS[0], 0.0);
    EXPECT_DOUBLE_EQ(r_.crit[0], 0.0);
  }
  TearDown();
  SetUp();
  // A reduced diameter beyond Table 7.2N: ds* = 40 · 2.9 / 2.0 = 58 mm -> -6.0 in asMin[0].
  r_.crit[0] = r_.crit[1] = 40.0;
  r_.fctFactorMin = 2.0 / 2.9;
  EXPECT_EQ(Rissnachweis(&r_), 0);
  EXPECT_DOUBLE_EQ(r_.asMin[0], -6.0);
  EXPECT_DOUBLE_EQ(r_.k, 0.0);
  EXPECT_DOUBLE_EQ(r_.act[0], 0.0);
}

// --- the crack check of the section design core -------------------------------------------

namespace {

class RissKernTest : public RissTest {
 protected:
  void SetUp() override {
    RissTest::SetUp();
    Norm(true);
    ASSERT_EQ(Copy_StahlBeton_Struct(&m_, &w_.material), 0);
    w_.elementType = 0;
    const double d[8] = {50, 0, 0, 30, 0, 0, 5, 5};
    std::copy(d, d + 8, w_.dims);
    w_.concreteArea = 0.15;
    w_.crackSwitch = 2;
    w_.crackMethod = 1;
    w_.crackMinMode = 0;  // bending restraint
    w_.crackDesign = 1;
    w_.crackNoTable = 1;
    for (double& c : w_.crackDiameter) c = 16.0;
    w_.wkDefault = w_.wkLimit = 0.3;
    w_.crackFctFactor = w_.crackFctFactorLoad = 1.0;
    Init_Result_15(&w_);
  }
  void TearDown() override {
    Free_StahlBeton_Struct(&w_.material);
    RissTest::TearDown();
  }
  void Zeilen(std::initializer_list<double> M) {
    w_.crackSet.rows.assign(M.size(), Last15{});
    int i = 0;
    for (double m : M) w_.crackSet.rows[i++].M = m;
    w_.crackSet.rowCount = static_cast<int>(M.size());
  }
  int Lauf() {
    for (int i = 0; i < 4; ++i) limit_[i] = asMin_[i] = asWidth_[i] = 0.0;
    return Rissnachweis_15(&w_, &w_.crackSet, 30, 50, 0, nullptr, nullptr, 1, 2, as_, limit_,
                           asMin_, asWidth_, load_, nullptr, nullptr);
  }
  Btn015_Struct w_;
  double as_[4] = {0, 0, 0, 0}, limit_[4], asMin_[4], asWidth_[4], load_[2];
};

}  // namespace

// No minimum and no load pass: the layers come back unchanged and unraised.
TEST_F(RissKernTest, NothingToDo) {
  w_.crackMinMode = 2;
  w_.crackNoTable = 0;
  as_[0] = 3.0;
  EXPECT_EQ(Lauf(), 0);
  EXPECT_DOUBLE_EQ(as_[0], 3.0);
  EXPECT_DOUBLE_EQ(as_[1], 0.0);
  EXPECT_EQ(w_.crackRow[0], -1);
  EXPECT_EQ(w_.crackRow[1], -1);
}

// Two rows: M 50 needs less than M 150 (15.33 cm², see LoadPassRaisesTheTensionLayer); the
// larger area and its details are kept, with its row; the top gets the bending minimum
// 2.7247 cm² (German annex, see MinimumReinforcement).
TEST_F(RissKernTest, LoadRowsAndMinimum) {
  Zeilen({50.0, 150.0});
  EXPECT_EQ(Lauf(), 0);
  EXPECT_GE(as_[0], 15.33);
  EXPECT_LE(as_[0], 15.33 * 1.01);
  EXPECT_EQ(w_.crackRow[0], 1);
  EXPECT_NEAR(w_.crackSigmaS[0], 255.44, 2.6);
  EXPECT_NEAR(as_[1], 2.7247, 2e-4);
  EXPECT_EQ(w_.crackRow[1], 0);  // the minimum raised the top
  EXPECT_NEAR(w_.crackAsMin[1], 2.7247, 2e-4);
  EXPECT_NEAR(w_.crackAsWidth[0], as_[0], 1e-12);
  EXPECT_NEAR(w_.crackK, 0.8, 1e-12);
  EXPECT_NEAR(w_.crackFctEffLoad, 2.9, 1e-12);
  EXPECT_NEAR(w_.crackLimit[0], 16.0, 0.2);
}

// A load criterion that cannot be met fails the check, even with a valid minimum: result 1
// and the code in the first layer; the minimum stays reported and the failing layer's
// crack-width slot carries the code.
TEST_F(RissKernTest, FailedLoadCriterionFailsTheCheck) {
  Zeilen({100.0});
  as_[0] = 1600.0;  // beyond A_c 1500: -2.0
  EXPECT_EQ(Lauf(), 1);
  EXPECT_DOUBLE_EQ(as_[0], -2.0);
  EXPECT_NEAR(w_.crackAsMin[0], 2.7247, 2e-4);
  EXPECT_DOUBLE_EQ(w_.crackAsWidth[0], -2.0);
  EXPECT_EQ(w_.crackRow[0], 0);
  // A minimum outside Table 7.2N (EN, ds* 58 mm) fails the check with its own code.
  w_.material.ec2->annex_code = 0;
  w_.crackNoTable = 0;
  w_.crackFctFactor = 2.0 / 2.9;
  for (double& c : w_.crackDiameter) c = 40.0;
  as_[0] = 0.0;
  EXPECT_EQ(Lauf(), 1);
  EXPECT_DOUBLE_EQ(as_[0], -6.0);
}

// The other shapes under load (German annex, M 100): a T section's flange counts with the web
// plus three top axis distances, 30 + 3 · 5 = 45 cm (written back); a circle of radius 30 cm
// with its 32 bars is raised until its weighted steel stress keeps Ø16 (sigma_s <= 255.44).
TEST_F(RissTest, TeeAndCircleUnderLoad) {
  Norm(true);
  r_.restraint = 2;
  r_.m = 100.0;
  r_.shape = 1;
  r_.bf = 200.0;
  r_.hf = 15.0;
  ASSERT_EQ(Rissnachweis(&r_), 0);
  EXPECT_DOUBLE_EQ(r_.bf, 45.0);
  EXPECT_GT(r_.as[0], 0.0);
  EXPECT_LE(r_.sigmaS[0], 255.44);
  EXPECT_GE(r_.crit[0], 16.0);
  Init_Riss_Data(&r_);
  r_.material = &m_;
  r_.method = r_.methodMin = 1;
  r_.restraint = 2;
  r_.shape = 3;
  r_.h = 30.0;  // radius
  r_.axisDist[0] = r_.axisDist[1] = 5.0;
  r_.crit[0] = r_.crit[1] = 16.0;
  r_.wk[0] = r_.wk[1] = 0.3;
  r_.fctFactorLoad = 1.0;
  r_.m = 100.0;
  ASSERT_EQ(Rissnachweis(&r_), 0);
  EXPECT_GT(r_.as[0], 1.0);
  EXPECT_DOUBLE_EQ(r_.as[1], 0.0);
  EXPECT_GT(r_.sigmaS[0], 0.0);
  EXPECT_LE(r_.sigmaS[0], 255.44);
}

// The cover of the crack spacing is the real one: axis distance 5.8 cm less half of Ø16 gives
// c = 50 mm, so s_r,max = k3 c + k1 k2 k4 ds / rho_eff holds 3.4 · 50 = 170 mm of cover
// term (EN 1992-1-1 (7.11), bending: k1 0.8, k2 0.5, k4 0.425), not 3.4 · 30 = 102 of a cover
// cut at 3 cm (rule at sigma_s 250, A_s 10, A_c,eff 375: w_k 0.271 against 0.203).
TEST_F(RissKernTest, CrackSpacingWithTheRealCover) {
  const Riss_Breite c50 = Riss_Methode4(4, false, false, 250, 0.3, 16, 50, 10, 375, 200000, 32837,
                                        2.9, 0.4, 0.8, 0.5, 3.4, 0.425);
  EXPECT_NEAR(c50.wk, 0.2712, 1e-4);
  w_.material.ec2->annex_code = 0;
  w_.material.ec2->k3_crack = 3.4;
  w_.material.ec2->k4_crack = 0.425;
  w_.crackMethod = 4;
  w_.crackMinMode = 2;
  w_.dims[6] = w_.dims[7] = 5.8;
  Zeilen({150.0});
  EXPECT_EQ(Lauf(), 0);
  ASSERT_GT(as_[0], 0.0);
  const double rho = as_[0] / w_.crackAcEff[0];
  EXPECT_NEAR(w_.crackSrMax[0] - 0.8 * 0.5 * 0.425 * 16.0 / rho, 170.0, 1e-6);
  EXPECT_LE(w_.crackWkCalc[0], 0.3 + 1e-9);
}

// DIN 1045 (1988) 17.6.2, class 0 (table row 0), B 25, bending restraint, Ø16, d1 5:
// f = 0.25 · 25^(2/3) = 2.1375 (not below 2.1: ds* = 16), h / (10 d1) = 1: ds* 16 lies
// between 16 (350 N/mm²) and 25 (280): sigma_s = 350; A_ct = 30 · 25 = 750 and
// A_s = 0.4 · 2.1375 / 350 · 750 = 1.8321 cm² per face.
TEST_F(RissTest, MinimumReinforcementOldCode) {
  m_.new_codes = 0;
  m_.en1992_1 = 0;
  m_.beton[0].grade = 1;  // B 25
  ASSERT_EQ(Rissnachweis(&r_), 0);
  const double f = 0.25 * std::pow(25.0, 2.0 / 3.0);
  EXPECT_NEAR(r_.fctEffMin, f, 1e-12);
  EXPECT_NEAR(r_.asMin[0], 0.4 * f / 350.0 * 750.0, 1e-9);
  EXPECT_NEAR(r_.asMin[0], 1.8321, 1e-4);
  EXPECT_DOUBLE_EQ(r_.k, 0.83);
}
