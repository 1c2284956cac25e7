// Creep, shrinkage and strength development against hand derivations after EN 1992-1-1
// Annex B and 3.1.4 and DIN 1045-1, and against EN 1992-1-1 Table 3.2.
#include "material/kriech.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kEN = 4;
constexpr int kDIN = 1;

class Kriechen : public ::testing::Test {
 protected:
  void TearDown() override { Set_Kriech_Norm(1); }
};

TEST_F(Kriechen, EnWorkedCaseBeamInsideLoadedAt28Days) {
  // C30/37 (f_cm 38), beam 300 x 500 mm: h0 = 2 * 150000 / 1600 = 187.5 mm, RH 50 %,
  // CEM 42.5 N (class N, alpha = 0), loaded at 28 days, t = 70 years.
  //   35/38 = 0.921053: alpha_1 = 0.944059, alpha_2 = 0.983687, alpha_3 = 0.959715
  //   phi_RH = (1 + 0.5 / (0.1 * 187.5^(1/3)) * 0.944059) * 0.983687 = 1.794945
  //   beta(f_cm) = 16.76 / sqrt(38) = 2.718831
  //   t0 = 28 (alpha 0), beta(t0) = 1 / (0.1 + 28^0.2) = 0.488450
  //   beta_H = 1.5 (1 + 0.6^18) 187.5 + 250 * 0.959715 = 521.2073 (< 1500 alpha_3)
  //   beta_c = (25522 / (521.2073 + 25522))^0.3 = 0.993954
  //   phi = 1.794945 * 2.718831 * 0.488450 * 0.993954 = 2.369295
  // (EN 1992-1-1 Figure 3.1 reads about 2.4 for these inputs.)
  Set_Kriech_Norm(kEN);
  EXPECT_NEAR(Calc_Kriechzahl(50.0, 2, 187.5, 28.0, 25550.0, 38.0), 2.369295, 2e-6);
  EXPECT_EQ(Get_Kriech_Fehler(), 0);
  // The same under EN 1992-2.
  Set_Kriech_Norm(21);
  EXPECT_NEAR(Calc_Kriechzahl(50.0, 2, 187.5, 28.0, 25550.0, 38.0), 2.369295, 2e-6);
}

TEST_F(Kriechen, EnEarlyLoadingRapidCementBelowFcm35) {
  // f_cm 28 (< 35: alpha_1..3 = 1), RH 80, h0 300, CEM 42.5 R (alpha = 1), t0 = 7, t = 365.
  //   phi_RH = 1 + 0.2 / (0.1 * 300^(1/3)) = 1.298760
  //   beta(f_cm) = 16.76 / sqrt(28) = 3.167342
  //   t0 = 7 (9 / (2 + 7^1.2) + 1)^1 = 12.109318, beta(t0) = 1 / (0.1 + 12.109318^0.2) = 0.572496
  //   beta_H = 1.5 (1 + 0.96^18) 300 + 250 = 915.8215
  //   beta_c = (358 / (915.8215 + 358))^0.3 = 0.683333
  //   phi = 1.298760 * 3.167342 * 0.572496 * 0.683333 = 1.609271
  Set_Kriech_Norm(kEN);
  EXPECT_NEAR(Calc_Kriechzahl(80.0, 3, 300.0, 7.0, 365.0, 28.0), 1.609271, 2e-6);
}

TEST_F(Kriechen, DinWorkedCaseSlowCement) {
  // DIN 1045-1: C25/30 (f_cm 33), RH 70, h0 250, CEM 32.5 N (slow, alpha = -1), t0 14, 70 y.
  //   35/33: alpha_1 = 1.042048, alpha_2 = 1.011838, alpha_3 = 1.029857 (also below f_cm 35)
  //   phi_RH = (1 + 0.3 / (0.1 * 250^(1/3)) * 1.042048) * 1.011838 = 1.513957
  //   beta(f_cm) = 16.76 / sqrt(33) = 2.917542
  //   t0 = 14 (9 / (2 + 14^1.2) + 1)^-1 = 10.372332, beta(t0) = 0.589441
  //   beta_H = 1.5 (1 + 0.84^18) 250 + 250 * 1.029857 = 648.7220
  //   beta_c = (25536 / (648.7220 + 25536))^0.3 = 0.992502
  //   phi = 2.584057
  Set_Kriech_Norm(kDIN);
  EXPECT_NEAR(Calc_Kriechzahl(70.0, 0, 250.0, 14.0, 25550.0, 33.0), 2.584057, 2e-6);
}

TEST_F(Kriechen, StrengthFactorsBelowFcm35DifferBetweenTheRuleSets) {
  // EN: f_cm 28 and 35 share phi_RH and beta_H (alphas 1); their ratio is the ratio of
  // beta(f_cm) = 16.76 / sqrt(f_cm).
  Set_Kriech_Norm(kEN);
  double phi28 = Calc_Kriechzahl(60.0, 2, 200.0, 28.0, 10000.0, 28.0);
  double phi35 = Calc_Kriechzahl(60.0, 2, 200.0, 28.0, 10000.0, 35.0);
  EXPECT_NEAR(phi28 / phi35, std::sqrt(35.0 / 28.0), 1e-12);
  // DIN: f_cm 28 gives alpha_1 = 1.25^0.7 in phi_RH, alpha_2 = 1.25^0.2, alpha_3 = 1.25^0.5.
  Set_Kriech_Norm(kDIN);
  double a1 = std::pow(1.25, 0.7), a2 = std::pow(1.25, 0.2), a3 = std::pow(1.25, 0.5);
  double phi_rh = (1.0 + 0.4 / (0.1 * std::cbrt(200.0)) * a1) * a2;
  double beta_h = std::min(1.5 * (1.0 + std::pow(0.72, 18.0)) * 200.0 + 250.0 * a3, 1500.0 * a3);
  double beta_c = std::pow(9972.0 / (beta_h + 9972.0), 0.3);
  double expect = phi_rh * 16.76 / std::sqrt(28.0) / (0.1 + std::pow(28.0, 0.2)) * beta_c;
  EXPECT_NEAR(Calc_Kriechzahl(60.0, 2, 200.0, 28.0, 10000.0, 28.0), expect, 1e-12);
}

TEST_F(Kriechen, TimeLimitsAndDegenerateInputs) {
  for (int code : {kEN, kDIN}) {
    Set_Kriech_Norm(code);
    // t beyond 70 years counts as 70 years, for creep and shrinkage.
    EXPECT_EQ(Calc_Kriechzahl(50.0, 2, 200.0, 28.0, 30000.0, 38.0),
              Calc_Kriechzahl(50.0, 2, 200.0, 28.0, 25550.0, 38.0));
    EXPECT_EQ(Calc_Schwinddehnung(50.0, 2, 200.0, 7.0, 30000.0, 38.0, 30.0),
              Calc_Schwinddehnung(50.0, 2, 200.0, 7.0, 25550.0, 38.0, 30.0));
    // Loading after t: no creep yet.
    EXPECT_EQ(Calc_Kriechzahl(50.0, 2, 200.0, 100.0, 50.0, 38.0), 0.0);
    // No notional size or no strength: 0.
    EXPECT_EQ(Calc_Kriechzahl(50.0, 2, 0.001, 28.0, 1000.0, 38.0), 0.0);
    EXPECT_EQ(Calc_Kriechzahl(50.0, 2, 200.0, 28.0, 1000.0, 0.0), 0.0);
    EXPECT_EQ(Calc_Schwinddehnung(50.0, 2, 0.0, 7.0, 1000.0, 38.0, 30.0), 0.0);
    // Unknown cement class or negative ages: -1.0 and the error word.
    EXPECT_EQ(Calc_Kriechzahl(50.0, 6, 200.0, 28.0, 1000.0, 38.0), -1.0);
    EXPECT_NE(Get_Kriech_Fehler(), 0);
    EXPECT_EQ(Calc_Schwinddehnung(50.0, -1, 200.0, 7.0, 1000.0, 38.0, 30.0), -1.0);
    EXPECT_NE(Get_Kriech_Fehler(), 0);
    EXPECT_EQ(Calc_Kriechzahl(50.0, 2, 200.0, -1.0, 1000.0, 38.0), -1.0);
    EXPECT_NE(Get_Kriech_Fehler(), 0);
    // A good call clears the word.
    EXPECT_GT(Calc_Kriechzahl(50.0, 2, 200.0, 28.0, 1000.0, 38.0), 0.0);
    EXPECT_EQ(Get_Kriech_Fehler(), 0);
  }
}

TEST_F(Kriechen, EnWorkedCaseShrinkage) {
  // C30/37 (f_ck 30, f_cm 38), h0 187.5 mm, RH 50, CEM 42.5 N (alpha_ds1 4, alpha_ds2 0.12),
  // drying from 7 days, t = 70 years.
  //   eps_ca = 2.5 (30 - 10) 10^-3 per mille * (1 - exp(-0.2 sqrt(25550))) = 0.050000
  //   beta_RH = 1.55 (1 - 0.5^3) = 1.35625
  //   eps_cd,0 = 0.85 (220 + 440) exp(-0.12 * 3.8) 10^-3 * 1.35625 = 0.482241
  //   beta_ds = 25543 / (25543 + 0.04 * 187.5^1.5) = 0.995996
  //   k_h = 1.0 + 87.5/100 (0.85 - 1.0) = 0.86875
  //   eps_cd = 0.995996 * 0.86875 * 0.482241 = 0.417269
  //   eps_cs = -(0.050000 + 0.417269) = -0.467269
  Set_Kriech_Norm(kEN);
  EXPECT_NEAR(Calc_Schwinddehnung(50.0, 2, 187.5, 7.0, 25550.0, 38.0, 30.0), -0.467269, 1e-6);
}

TEST_F(Kriechen, EnDryingShrinkageMatchesTable32) {
  // EN 1992-1-1 Table 3.2: nominal drying shrinkage eps_cd,0 in per mille, CEM class N.
  // With h0 = 100 (k_h 1.0), f_ck 10 (no autogenous part) and drying for 70 years
  // (beta_ds = 25550 / (25550 + 40) = 0.99844) the result is -eps_cd,0 within the table's
  // rounding.
  struct Row {
    double f_cm;    // f_ck + 8
    double eps[5];  // RH 20, 40, 60, 80, 90
  };
  const Row rows[] = {
      {28.0, {0.62, 0.58, 0.49, 0.30, 0.17}},  // C20/25
      {48.0, {0.48, 0.46, 0.38, 0.24, 0.13}},  // C40/50
      {68.0, {0.38, 0.36, 0.30, 0.19, 0.10}},  // C60/75
      {88.0, {0.30, 0.28, 0.24, 0.15, 0.08}},  // C80/95
      {98.0, {0.27, 0.25, 0.21, 0.13, 0.07}},  // C90/105
  };
  const double rh[5] = {20.0, 40.0, 60.0, 80.0, 90.0};
  Set_Kriech_Norm(kEN);
  for (const Row& r : rows)
    for (int k = 0; k < 5; ++k)
      EXPECT_NEAR(-Calc_Schwinddehnung(rh[k], 2, 100.0, 0.0, 25550.0, r.f_cm, 10.0), r.eps[k],
                  0.0051)
          << r.f_cm << " RH " << rh[k];
  // RH 100: no drying.
  EXPECT_EQ(Calc_Schwinddehnung(100.0, 2, 100.0, 0.0, 25550.0, 38.0, 10.0), 0.0);
}

TEST_F(Kriechen, EnPartsVanishWhenNotActive) {
  Set_Kriech_Norm(kEN);
  // f_ck below 10: no autogenous part; drying only.
  double dry = Calc_Schwinddehnung(50.0, 2, 200.0, 7.0, 1000.0, 38.0, 8.0);
  EXPECT_EQ(dry, Calc_Schwinddehnung(50.0, 2, 200.0, 7.0, 1000.0, 38.0, 10.0));
  // t_s equal to t: no drying part, only the autogenous one.
  double t = 1000.0;
  double eps_ca = 2.5 * 20.0 * 1e-3 * (1.0 - std::exp(-0.2 * std::sqrt(t)));
  EXPECT_NEAR(Calc_Schwinddehnung(50.0, 2, 200.0, t, t, 38.0, 30.0), -eps_ca, 1e-12);
  EXPECT_NEAR(Calc_Schwinddehnung(50.0, 2, 200.0, 2000.0, t, 38.0, 30.0), -eps_ca, 1e-12);
}

TEST_F(Kriechen, DinWorkedCaseShrinkage) {
  // DIN 1045-1: C25/30 (f_cm 33), RH 70, h0 250, CEM 42.5 R (alpha_as 600, alpha_ds1 6,
  // alpha_ds2 0.12), drying from 3 days, t = 70 years.
  //   eps_cas,0 = 600 (33/93)^2.5 10^-3 = 0.045002; eps_cas = 0.045002 (1 - exp(-0.2 sqrt(25550)))
  //   eps_cds,0 = (220 + 660) exp(-0.12 * 3.3) 10^-3 = 0.592246
  //   beta_s1 = min((35/33)^0.1, 1) = 1; beta_RH = 1.55 (1 - 0.7^3) = 1.01835
  //   beta_ds = sqrt(25547 / (350 * 2.5^2 + 25547)) = 0.959754
  //   eps_cds = 0.592246 * 1.01835 * 0.959754 = 0.578840
  //   eps_cs = -(0.045002 + 0.578840) = -0.623842
  Set_Kriech_Norm(kDIN);
  EXPECT_NEAR(Calc_Schwinddehnung(70.0, 3, 250.0, 3.0, 25550.0, 33.0, 25.0), -0.623842, 1e-6);
  // f_ck does not enter the DIN rules.
  EXPECT_EQ(Calc_Schwinddehnung(70.0, 3, 250.0, 3.0, 25550.0, 33.0, 90.0),
            Calc_Schwinddehnung(70.0, 3, 250.0, 3.0, 25550.0, 33.0, 25.0));
}

TEST_F(Kriechen, DinSwellingInWetAirIsAnExtension) {
  // RH 99.5 >= 99 beta_s1 (beta_s1 = 1 for f_cm 33): beta_RH = +0.25, swelling.
  //   eps_cds = 0.592246 * 0.25 * 0.959754 = 0.142103 (extension)
  //   eps_cs = -0.045002 + 0.142103 = +0.097101
  Set_Kriech_Norm(kDIN);
  EXPECT_NEAR(Calc_Schwinddehnung(99.5, 3, 250.0, 3.0, 25550.0, 33.0, 25.0), 0.097101, 1e-6);
  // RH 99 with f_cm 30 (beta_s1 = min((35/30)^0.1, 1) = 1) is in the swelling range too:
  // only the autogenous shortening is left over against a larger extension.
  double eps = Calc_Schwinddehnung(99.0, 3, 250.0, 3.0, 25550.0, 30.0, 20.0);
  double eps_ca0 = 600.0 * std::pow(30.0 / 90.0, 2.5) * 1e-3;
  double swell = 880.0 * std::exp(-0.36) * 1e-3 * 0.25 * std::sqrt(25547.0 / (2187.5 + 25547.0));
  EXPECT_NEAR(eps, -eps_ca0 * (1.0 - std::exp(-0.2 * std::sqrt(25550.0))) + swell, 1e-12);
  EXPECT_GT(eps, 0.0);
  // Just below the limit the drying shortening applies.
  EXPECT_LT(Calc_Schwinddehnung(98.9, 3, 250.0, 3.0, 25550.0, 30.0, 20.0), 0.0);
}

TEST_F(Kriechen, SizeCoefficientTable33) {
  struct Case {
    double h0, kh;
  } cases[] = {{0.0, 0.0},    {50.0, 1.0},   {100.0, 1.0},   {150.0, 0.925}, {200.0, 0.85},
               {250.0, 0.80}, {300.0, 0.75}, {400.0, 0.725}, {500.0, 0.70},  {800.0, 0.70}};
  for (const Case& c : cases) EXPECT_NEAR(Calc_Schwinden_kh(c.h0), c.kh, 1e-12) << c.h0;
}

TEST_F(Kriechen, StrengthDevelopment) {
  for (int code : {kEN, 21, kDIN, 0}) {
    Set_Kriech_Norm(code);
    for (int cls = 0; cls < kZementKlassen; ++cls) EXPECT_DOUBLE_EQ(Calc_Beta_cc(cls, 28.0), 1.0);
  }
  // EN 1992-1-1 (3.2) at 7 days: exp(s (1 - sqrt(4))) = exp(-s).
  Set_Kriech_Norm(kEN);
  const double s[kZementKlassen] = {0.38, 0.25, 0.25, 0.20, 0.20, 0.20};
  for (int cls = 0; cls < kZementKlassen; ++cls)
    EXPECT_DOUBLE_EQ(Calc_Beta_cc(cls, 7.0), std::exp(-s[cls])) << cls;
  Set_Kriech_Norm(kDIN);
  EXPECT_DOUBLE_EQ(Calc_Beta_cc(0, 7.0), std::exp(-0.2));
  EXPECT_EQ(Calc_Beta_cc(0, 0.0), -1.0);
  EXPECT_NE(Get_Kriech_Fehler(), 0);
  EXPECT_EQ(Calc_Beta_cc(9, 7.0), -1.0);
}

TEST_F(Kriechen, CementGroups) {
  const char* letters[kZementKlassen] = {"S", "N", "N", "R", "R", "R"};
  for (int cls = 0; cls < kZementKlassen; ++cls)
    EXPECT_STREQ(Get_Zement_Buchstabe(cls), letters[cls]);
  EXPECT_EQ(Get_Zement_Gruppe(-1), -1);
  EXPECT_EQ(Get_Zement_Gruppe(6), -1);
  EXPECT_STREQ(Get_Zement_Buchstabe(6), "?");
}

}  // namespace
