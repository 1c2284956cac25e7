// Timber check after EN 1995-1-1 against hand calculations, and the failures of the steel
// and concrete checks reaching the beam's results.
#include "beam/checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "beam/beam_fixture.h"
#include "bemess/stab_bemessung.h"

namespace {

using CheckTest = BeamTest;

// Single span 4 m, C24, b/h = 18/26 cm, service class 2, medium-term, g = 4, p = 2 kN/m.
//   M_d = 1.35 g L²/8 + 1.5 p L²/8 = 1.35 * 8 + 1.5 * 4 = 16.8 kNm at mid-span
//   W = b h² / 6 = 0.18 * 0.26² / 6 = 2.028e-3 m³ -> sigma_m,d = 8.284 N/mm²
//   h = 260 mm >= 150 mm: kh = 1.0; f_m,d = kmod f_m,k / gamma_M = 0.8 * 24 / 1.3 = 14.769 N/mm²
//   sigma_m,d / f_m,d = 16.8 / (2.028e-3 * 0.8 * 24000 / 1.3) = 0.56090
// Shear at the ends: V_d = 16.8 kN, kcr = 2.0 / 4.0 = 0.5, tau_d = 1.5 V_d / (kcr b h) =
// 1.077 N/mm², f_v,d = 0.8 * 4 / 1.3 = 2.462 N/mm² -> 0.4375; permanent alone: 0.4808.
TEST_F(CheckTest, TimberBendingUtilisationC24) {
  Spans({4.0});
  JobData.g = 4.0;
  JobData.p = 2.0;
  ASSERT_EQ(JobData.nutzungsklasse, 1);
  ASSERT_EQ(JobData.kled, 2);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_NEAR(Beam_Results.kh, 1.0, 0.0);
  EXPECT_NEAR(Beam_Results.ausn_max, 16.8 / (2.028e-3 * 0.8 * 24000.0 / 1.3), 1e-9);
  EXPECT_NEAR(Beam_Results.ausn_max, 0.56090, 1e-5);
  EXPECT_NEAR(At(Beam_Results.kurven[0], Beam_Results.ausn, 2.0), Beam_Results.ausn_max, 1e-12);
  EXPECT_NEAR(Beam_Results.ausn[0], 1.5 * 16.8 / (0.5 * 0.18 * 0.26) / (0.8 * 4000 / 1.3), 1e-9);
  EXPECT_EQ(Beam_Results.ausn_n, Beam_Results.kurven[0].n);
  EXPECT_EQ(Beam_Results.ausn_fehler, 0);
}

TEST_F(CheckTest, TimberSizeFactor) {
  struct Fall {
    int gruppe;
    double h_cm, kh;
  };
  const Fall faelle[] = {
      {HOLZ_NADEL, 10.0, std::pow(1.5, 0.2)},  // 1.084
      {HOLZ_NADEL, 20.0, 1.0},
      {HOLZ_LAUB, 5.0, std::pow(3.0, 0.2)},  // 1.246
      {HOLZ_LAUB, 3.0, 1.3},                 // (150/30)^0.2 = 1.380, capped
      {HOLZ_BSH, 30.0, std::pow(2.0, 0.1)},  // 1.072
      {HOLZ_BSH, 5.0, 1.1},                  // capped
      {HOLZ_BSH, 60.0, 1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "group " << f.gruppe << ", h " << f.h_cm);
    Reset_JobData();
    JobData.holz_gruppe = f.gruppe;
    JobData.holz_klasse = 2;
    JobData.h = f.h_cm;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    EXPECT_NEAR(Beam_Results.kh, f.kh, 1e-12);
  }
}

// kh of solid timber, EN 1995-1-1 3.2(3), holds for rho_k <= 700 kg/m³ only. Single span
// 2 m, b = 10 cm, g = 1 kN/m (no self-weight, no live load), bending alone, service class 2,
// kmod = 0.6 (permanent), gamma_M = 1.3:
//   M_d = 1.35 g L² / 8 = 0.675 kNm; W = b h² / 6
//   h = 10 cm: W = 1.6667e-4 m³, sigma_m,d = 4.05 N/mm²; h = 4 cm: W = 2.6667e-5 m³, 25.3125
//   D70 (rho_k 900, f_m,k 70): kh = 1.0 -> f_m,d = 0.6 * 70 / 1.3 = 32.3077
//       h 10 cm: 4.05 / 32.3077 = 0.125357;  h 4 cm: 25.3125 / 32.3077 = 0.783482
//   D60 (rho_k 700): kh = (150/100)^0.2 = 1.084472 -> f_m,d = 30.0316, 4.05 / f_m,d = 0.134857
//   C24 (rho_k 350): kh 1.084472 -> f_m,d = 0.6 * 24 * 1.084472 / 1.3 = 12.0126 -> 0.337147
//   GL24h (EN 14080): kh = min((600/100)^0.1, 1.1) = 1.1 -> f_m,d = 12.1846 -> 0.332386
TEST_F(CheckTest, SizeFactorOnlyUpToDensity700) {
  struct Fall {
    const char* name;
    int gruppe, klasse;
    double h_cm, kh, ausnutzung;
  } faelle[] = {
      {"D70 h 10", HOLZ_LAUB, 7, 10.0, 1.0, 0.125357},
      {"D70 h 4", HOLZ_LAUB, 7, 4.0, 1.0, 0.783482},
      {"D60 h 10", HOLZ_LAUB, 6, 10.0, 1.084472, 0.134857},
      {"C24 h 10", HOLZ_NADEL, 5, 10.0, 1.084472, 0.337147},
      {"GL24h h 10", HOLZ_BSH, 2, 10.0, 1.1, 0.332386},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Reset_JobData();
    Spans({2.0});
    JobData.holz_gruppe = f.gruppe;
    JobData.holz_klasse = f.klasse;
    JobData.h = f.h_cm;
    JobData.b = 10.0;
    JobData.g = 1.0;
    JobData.p = 0.0;
    JobData.holz_schub = 0;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    EXPECT_NEAR(Beam_Results.kh, f.kh, 1e-6);
    EXPECT_NEAR(Beam_Results.ausn_max, f.ausnutzung, 2e-6);
  }
}

TEST_F(CheckTest, HardwoodShearAloneWithKcr067) {
  // D30 (f_v,k = 4.0), bending check off: V_d = 1.35 * 8 + 1.5 * 4 = 16.8 kN at the ends,
  // kcr = 0.67 whatever f_v,k.
  Spans({4.0});
  JobData.g = 4.0;
  JobData.p = 2.0;
  JobData.holz_gruppe = HOLZ_LAUB;
  JobData.holz_klasse = 2;
  JobData.holz_biegung = 0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const double u = 1.5 * 16.8 / (0.67 * 0.18 * 0.26) / (0.8 * 4000.0 / 1.3);
  EXPECT_NEAR(Beam_Results.ausn_max, u, 1e-9);
  EXPECT_NEAR(Beam_Results.ausn[0], u, 1e-9);
  // Mid-span has no shear: with the bending check off its utilisation is 0.
  EXPECT_NEAR(At(Beam_Results.kurven[0], Beam_Results.ausn, 2.0), 0.0, 1e-9);
}

TEST_F(CheckTest, PermanentLoadInServiceClass3UsesKmod05) {
  Spans({4.0});
  JobData.g = 4.0;
  JobData.nutzungsklasse = 2;
  JobData.holz_schub = 0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_NEAR(Beam_Results.ausn_max, 1.35 * 8.0 / 2.028e-3 / (0.5 * 24000.0 / 1.3), 1e-9);
}

// Span 6 m with a 2 m cantilever, per-span loads g = 10 on both, p = 30 on the cantilever
// only, C24 18/26, service class 2, medium-term, bending alone. At x = 5 m (R_A = 30 - 20/6 =
// 26.6667 from g, -60/6 = -10 from p): M0 = 26.6667 * 5 - 5 * 25 = 8.3333, M_p = -50.
//   permanent alone: 1.35 * 8.3333 = 11.25 with kmod 0.6: 1.3 * 11.25 / (W 0.6 * 24000) = 0.5008
//   the cantilever's load relieving the span, EN 1990 (6.10) with gamma_G,inf 1.0 on the
//   sagging permanent moment: M_d = 8.3333 - 1.5 * 50 = -66.6667 kNm, a combination with live
//   load, so kmod 0.8 (medium-term): 1.3 * 66.6667 / (2.028e-3 * 0.8 * 24000) = 2.22578
//   (with 1.35 on the permanent moment it was -63.75 kNm: 2.12841)
TEST_F(CheckTest, TimberReadsTheMinimumWithGammaGInfAtTheLiveLoadsKmod) {
  Feld_Mit_Belastetem_Kragarm();
  JobData.holz_schub = 0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_NEAR(At(Beam_Results.kurven[0], Beam_Results.ausn, 5.0), 2.225783, 1e-6);
}

TEST_F(CheckTest, TimberCheckThatCannotBeMadeSaysSo) {
  Spans({4.0});
  JobData.h = 10.0;  // kh 1.084 in the check that can be made
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  ASSERT_GT(Beam_Results.kh, 1.0);
  JobData.kled = 5;  // no such load-duration class
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_EQ(Beam_Results.ausn_fehler, 1);
  EXPECT_DOUBLE_EQ(Beam_Results.ausn_max, -1.0);
  for (double u : Beam_Results.ausn) EXPECT_DOUBLE_EQ(u, -1.0);
  // No size factor of the earlier check stands as this check's.
  EXPECT_DOUBLE_EQ(Beam_Results.kh, -1.0);
}

TEST_F(CheckTest, SteelPointsThatCannotBeCheckedAreFlagged) {
  // The steel check cannot be made (unknown profile): never 0 %.
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  JobData.material = MATERIAL_STAHL;
  std::snprintf(JobData.profil, sizeof JobData.profil, "XY999");
  Check_Stahl();
  EXPECT_EQ(Beam_Results.ausn_n, Beam_Results.kurven[0].n);
  EXPECT_EQ(Beam_Results.ausn_fehler, 1);
  EXPECT_DOUBLE_EQ(Beam_Results.ausn_max, -1.0);
  for (double u : Beam_Results.ausn) EXPECT_DOUBLE_EQ(u, -1.0);
}

class ConcreteCheckTest : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    JobData.material = MATERIAL_STAHLBETON;
    JobData.g = 10.0;
  }
};

TEST_F(ConcreteCheckTest, RejectedInputIsNeverZeroReinforcement) {
  JobData.r = 14.0;  // axis distance beyond half the height of 26 cm
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  ASSERT_EQ(r.bem_n, r.kurven[0].n);
  for (int i = 0; i < r.bem_n; ++i) {
    EXPECT_TRUE(r.bem_flags[i] & BEM_EINGABE);
    EXPECT_DOUBLE_EQ(r.bem_as_oben[i], -1.0);
    EXPECT_DOUBLE_EQ(r.bem_as_unten[i], -1.0);
    EXPECT_DOUBLE_EQ(r.bem_asw[i], -1.0);
  }
  EXPECT_TRUE(r.bem_flags_alle & BEM_EINGABE);
  EXPECT_DOUBLE_EQ(r.bem_as_unten_max, -1.0);
  EXPECT_DOUBLE_EQ(r.bem_asw_max, -1.0);
  EXPECT_DOUBLE_EQ(r.bem_grad_max, -1.0);
  EXPECT_DOUBLE_EQ(r.bem_as_min, -1.0);
}

TEST_F(ConcreteCheckTest, FailedDesignsReachTheBeamFlags) {
  // A host application that does not design concrete (50): every loaded point reports
  // bending, shear and crack design as not determined.
  setenv("VARBX_APP", "50", 1);
  Reset_Stahlbeton_Bemessung();
  const int rc = Calc_Durchlauftraeger();
  unsetenv("VARBX_APP");
  Reset_Stahlbeton_Bemessung();
  ASSERT_EQ(rc, 1);
  const Beam_Results_Struct& r = Beam_Results;
  EXPECT_EQ(r.bem_flags_alle, BEM_BIEGUNG | BEM_SCHUB | BEM_RISS);
  EXPECT_EQ(r.schub_fehler, 1);
  EXPECT_EQ(r.grad_fehler, 0);
  EXPECT_DOUBLE_EQ(r.bem_as_unten_max, -1.0);
  EXPECT_DOUBLE_EQ(r.bem_as_min, -1.0);
  int i = Point_At(r.kurven[0], 2.0);
  ASSERT_GE(i, 0);
  EXPECT_EQ(r.bem_flags[i], BEM_BIEGUNG | BEM_SCHUB | BEM_RISS);
  EXPECT_DOUBLE_EQ(r.bem_as_unten[i], -1.0);
}

}  // namespace
