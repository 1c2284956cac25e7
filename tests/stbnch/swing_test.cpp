// Fatigue of the rectangle b 30, h 50 cm, axis distances 5 cm (d 45) with the check material
// (parabola f_c 17, E_s 200000, f_yd 500), German annex.
#include "stbnch/swing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gerissen.h"
#include "material/kriech.h"
#include "stbnch/btn015.h"
#include "stbnch/nwcalc_15.h"
#include "werkstoff.h"

namespace {

double Parabel(double eps) {  // per mille, compression positive; N/mm²
  const double e = std::min(eps / 2.0, 1.0);
  return 17.0 * (1.0 - (1.0 - e) * (1.0 - e));
}

// Steel stress (N/mm²) and top concrete compression of the cracked section under M.
void Gerissen(double As, double M, double* sigma, double* c) {
  double x, et;
  Gerissen_Parabel(30.0, 45.0, As, M, &x, &et);
  *sigma = 200.0 * et * (45.0 - x) / x;
  *c = Parabel(et);
}

// The bottom area whose range sigma(130) - sigma(30) is 152.17 N/mm² (bisection).
double As_Schwingbreite(double range) {
  double lo = 5.0, hi = 40.0;
  for (int i = 0; i < 25; ++i) {
    const double As = 0.5 * (lo + hi);
    double s1, s2, c;
    Gerissen(As, 130.0, &s1, &c);
    Gerissen(As, 30.0, &s2, &c);
    (s1 - s2 > range ? lo : hi) = As;
  }
  return 0.5 * (lo + hi);
}

class SwingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pruef_Werkstoff(&m_);
    Pruef_Norm(&m_, true);
    Init_Swing_Data(&d_);
    d_.b = 30.0;
    d_.h = 50.0;
    d_.aTop = d_.aBot = 5.0;
    d_.material = &m_;
    d_.dSigmaRsd = 175.0 / 1.15;  // 152.17, DIN EN 1992-1-1/NA Table 6.3DE, straight bars
    d_.fcdFat = 14.96;
    d_.steelOn = d_.concreteOn = 1;
    d_.as[0] = 12.0;
    Zeilen({30.0, 130.0});
  }
  void TearDown() override { Free_StahlBeton_Struct(&m_); }
  void Zeilen(std::vector<double> M) {
    M_ = M;
    N_.assign(M.size(), 0.0);
    V_.assign(M.size(), 0.0);
    d_.rowCount = static_cast<int>(M.size());
    d_.rowN = N_.data(), d_.rowM = M_.data(), d_.rowV = V_.data();
  }
  StahlBeton_Struct m_{};
  Swing_Data d_{};
  std::vector<double> N_, M_, V_;
};

}  // namespace

// EN 1992-1-1 (6.76), German set (k1 1.0, alpha_cc 0.85, gamma_c 1.5), f_ck 30:
// 1.0 · 1.0 · 17 · (1 - 30/250) = 14.96; at t0 = 7 days beta_cc = exp(s (1 - 2)):
// class R (s 0.20) 12.25, N (0.25) 11.65, S (0.38) 10.23.
TEST(Calc_fcd_fat, Table) {
  EXPECT_NEAR(Calc_fcd_fat(1.0, 1.0, 0.85, 30.0, 1.5), 14.96, 1e-9);
  const int norm = Get_Kriech_Norm();
  Set_Kriech_Norm(4);
  struct Fall {
    int zement;
    double fcd;
  };
  for (const Fall f : {Fall{3, 12.25}, Fall{2, 11.65}, Fall{0, 10.23}}) {
    EXPECT_NEAR(Calc_fcd_fat(1.0, Calc_Beta_cc(f.zement, 7.0), 0.85, 30.0, 1.5), f.fcd, 0.005)
        << f.zement;
  }
  Set_Kriech_Norm(norm);
}

// The concrete criteria with c_max 10.62, c_min 2.68, f_cd,fat 14.96: (6.72) E = 0.7099,
// R = 0.2524, 0.7099 + 0.43 sqrt(0.7476) = 1.0817; (6.77) limit 0.5 + 0.45 · 0.17914 = 0.5806,
// utilisation 1.2227; the cap 0.9 (0.8 from f_ck 54.9) voids the right side above it.
TEST(Schwing_Beton, Criteria) {
  EXPECT_NEAR(Schwing_Beton_672(2.68, 10.62, 14.96), 1.0817, 1e-4);
  EXPECT_NEAR(Schwing_Beton_672(0.0, 0.0, 14.96), 0.0, 1e-12);  // R = 1
  const Schwing_677 r = Schwing_Beton_677(2.68, 10.62, 14.96, 30.0);
  EXPECT_NEAR(r.E, 0.7099, 1e-4);
  EXPECT_NEAR(r.grenze, 0.5806, 1e-4);
  EXPECT_NEAR(r.ausnutzung, 1.2227, 1e-4);
  // c_min 14: 0.5 + 0.45 · 14 / 14.96 = 0.9211 above 0.9; c_min 10.5: 0.8158, below 0.9 but
  // above 0.8 from f_ck 54.9.
  EXPECT_DOUBLE_EQ(Schwing_Beton_677(14.0, 14.5, 14.96, 30.0).ausnutzung, -1.0);
  EXPECT_NEAR(Schwing_Beton_677(10.5, 12.0, 14.96, 54.8).ausnutzung, (12.0 / 14.96) / 0.81584,
              1e-4);
  EXPECT_DOUBLE_EQ(Schwing_Beton_677(10.5, 12.0, 14.96, 54.9).ausnutzung, -1.0);
}

// Rows M 30 and 130 from A_s 12: the bottom grows until the range sigma(130) - sigma(30) of
// the cracked section stays within 152.17 (17.285 cm², solved independently); the concrete
// criterion of the last areas is reported, nothing raised for it.
TEST_F(SwingTest, SteelRangeRaisesTheBottom) {
  const double soll = As_Schwingbreite(175.0 / 1.15);
  ASSERT_NEAR(soll, 17.285, 0.005);
  ASSERT_EQ(Schwingnachweis(1, &d_), 0);
  EXPECT_GE(d_.as[0], soll);
  EXPECT_LE(d_.as[0], soll * 1.005);
  EXPECT_DOUBLE_EQ(d_.as[1], 0.0);
  EXPECT_LE(d_.sigmaSMax[0] - d_.sigmaSMin[0], 175.0 / 1.15 * 1.0000002);
  double s130, c130, s30, c30;
  Gerissen(12.0, 130.0, &s130, &c130);
  Gerissen(12.0, 30.0, &s30, &c30);
  EXPECT_NEAR(d_.sigmaSMax0[0], s130, 0.05);  // with the 12 cm² handed in
  EXPECT_NEAR(d_.sigmaSMin0[0], s30, 0.05);
  Gerissen(d_.as[0], 130.0, &s130, &c130);
  Gerissen(d_.as[0], 30.0, &s30, &c30);
  EXPECT_NEAR(d_.cMax, c130, 0.005);
  EXPECT_NEAR(d_.cMin, c30, 0.005);
  EXPECT_NEAR(d_.cMax, 10.62, 0.05);
  EXPECT_NEAR(d_.cMin, 2.68, 0.02);
  EXPECT_NEAR(d_.concUtil, Schwing_Beton_672(d_.cMin, d_.cMax, 14.96), 1e-9);
  EXPECT_GT(d_.concUtil, 1.0);  // reported only
  d_.kind = 1;
  d_.as[0] = 12.0;
  ASSERT_EQ(Schwingnachweis(1, &d_), 0);
  EXPECT_NEAR(d_.concValue, d_.cMax / 14.96, 1e-9);
  EXPECT_NEAR(d_.concLimit, 0.5 + 0.45 * d_.cMin / 14.96, 1e-9);
  EXPECT_NEAR(d_.concUtil, 1.222, 0.01);
}

// Equal rows: nothing to check; one row: -3.0 (reported as -1.0 by the section check).
TEST_F(SwingTest, RowsWithoutRange) {
  Zeilen({80.0, 80.0});
  ASSERT_EQ(Schwingnachweis(1, &d_), 0);
  EXPECT_DOUBLE_EQ(d_.as[0], 12.0);
  EXPECT_DOUBLE_EQ(d_.sigmaSMax0[0], 0.0);
  Zeilen({80.0});
  EXPECT_EQ(Schwingnachweis(1, &d_), 1);
  EXPECT_DOUBLE_EQ(d_.as[0], -1.0);
}

// Stirrup stress factor z (cot theta_fat + cot alpha) sin alpha with tan theta_fat =
// sqrt(tan theta) below 1 (EN 1992-1-1 6.8.2): z 40.5 cm, theta 40°: tan 0.8391, sqrt 0.9160,
// f = 40.5 · 1.09167 = 44.213 cm, so V 200 kN on a_sw 10 cm²/m: sigma_sw = 452.36 N/mm²;
// theta 45°: f = z; theta 30°: tan theta_fat = sqrt(0.57735) = 0.7598.
TEST(Schwing_Buegelfaktor, Table) {
  EXPECT_NEAR(1000.0 * 200.0 / (Schwing_Buegelfaktor(40.5, 40.0, 90.0) * 10.0), 452.36, 0.01);
  EXPECT_NEAR(Schwing_Buegelfaktor(40.5, 45.0, 90.0), 40.5, 1e-9);
  EXPECT_NEAR(Schwing_Buegelfaktor(40.5, 45.0, 0.0), 40.5, 1e-9);  // alpha not given: 90°
  EXPECT_NEAR(Schwing_Buegelfaktor(1.0, 30.0, 90.0), 1.0 / 0.7598, 1e-4);
  // Inclined stirrups at 45°, theta 45°: z (1 + 1) sin 45° = 1.4142 z.
  EXPECT_NEAR(Schwing_Buegelfaktor(1.0, 45.0, 45.0), std::sqrt(2.0), 1e-9);
}

// Members without shear reinforcement, EN 1992-1-1 (6.78), (6.79), R 100 kN:
// V 20 / 80: 0.8 / (0.5 + 0.45 · 0.2) = 1.356; alternating -30 / 60: 0.6 / (0.5 - 0.3) = 3.0;
// alternating beyond 0.499 R: not verifiable; equal forces and r >= 0.999: nothing.
TEST(Schwing_Ohne_Querkraftbewehrung, Table) {
  struct Fall {
    double vMin, vMax, u;
  };
  for (const Fall f : {Fall{20, 80, 0.8 / 0.59}, Fall{-30, 60, 3.0}, Fall{-50, 60, -1.0},
                       Fall{80, 80, 0.0}, Fall{79.95, 80, 0.0}, Fall{80, 20, 0.8 / 0.59}}) {
    EXPECT_NEAR(Schwing_Ohne_Querkraftbewehrung(f.vMin, 100, f.vMax, 100, 30).ausnutzung, f.u, 1e-9)
        << f.vMin << " " << f.vMax;
  }
}

// The driver on a work record: f_cd,fat of the material (German set, gamma_c,fat 1.5) with
// beta_cc of the concrete's own cement class under the EN rules, whatever rules were set
// before (class 32.5 N, t0 7: 10.23); the rows raise the bottom; a set of one row gives -3.0;
// with the shear part on, a member without stirrups under the damage-equivalent method is not
// verifiable (-1.0, no stirrup area).
TEST_F(SwingTest, DriverOfTheCore) {
  Btn015_Struct w;
  ASSERT_EQ(Copy_StahlBeton_Struct(&m_, &w.material), 0);
  w.material.check_level = 1;
  w.material.ec2->alpha_cc = 0.85;
  w.material.ec2->k1_fatigue = 1.0;
  const double dims[8] = {50, 0, 0, 30, 0, 0, 5, 5};
  std::copy(dims, dims + 8, w.dims);
  w.fatigueSwitch = 2;
  w.fatigueSteel = w.fatigueConcrete = 1;
  w.fatigueIncrease = 1;
  w.fatigueGammaC = 1.5;
  w.fatigueGammaS = 1.15;
  w.fatigueRange = 175.0;
  w.fatigueSet.rows.assign(2, Last15{});
  w.fatigueSet.rows[0].M = 30.0;
  w.fatigueSet.rows[1].M = 130.0;
  w.fatigueSet.rowCount = 2;
  const int norm = Get_Kriech_Norm();
  Set_Kriech_Norm(1);  // another code's rules were last in use
  double as[4] = {12.0, 0.0, 0.0, 0.0};
  auto lauf = [&]() {
    return Schwingnachweis_15(&w, &w.fatigueSet, 0, 0, 30, 50, nullptr, nullptr, 1, 2, as, nullptr,
                              nullptr, nullptr);
  };
  EXPECT_EQ(lauf(), 0);
  EXPECT_NEAR(w.fcdFat, 14.96, 1e-9);
  EXPECT_DOUBLE_EQ(w.material.gamma_c, m_.gamma_c);  // restored
  EXPECT_GE(as[0], 17.285);
  EXPECT_LE(as[0], 17.285 * 1.005);
  EXPECT_GT(w.fatConcUtil[0], 1.0);
  EXPECT_NEAR(w.fatCMax[0], 1000.0 * 10.62, 50.0);
  w.material.beton[0].cement_class = 0;
  w.fatigueT0 = 7;
  as[0] = 12.0;
  EXPECT_EQ(lauf(), 0);
  EXPECT_NEAR(w.fcdFat, 10.23, 0.005);
  EXPECT_EQ(Get_Kriech_Norm(), 1);  // restored
  // Shear part on, no stirrups, damage-equivalent checks: not verifiable, -1.0.
  w.fatigueShearOn = 1;
  w.fatigueSet.rows[0].V = 50.0;
  w.fatigueSet.rows[1].V = 150.0;
  as[0] = 12.0;
  EXPECT_EQ(lauf(), 0);
  EXPECT_DOUBLE_EQ(w.fatShearUtil[0], -1.0);
  EXPECT_DOUBLE_EQ(w.fatAsw[0], 0.0);
  w.fatigueShearOn = 0;
  w.fatShearUtil[0] = 0.0;
  w.fatigueSet.rowCount = 1;
  as[0] = 12.0;
  EXPECT_EQ(lauf(), 0);
  EXPECT_DOUBLE_EQ(as[0], -3.0);
  Set_Kriech_Norm(norm);
  Free_StahlBeton_Struct(&w.material);
}
