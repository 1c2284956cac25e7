// The plastic cross-section check by partial internal forces: the core on three plates, tubes
// and solid rectangles, the load-increase iteration, the plate model of rolled profiles and
// shapes, the report, and the beam's plastic utilisation.
//
// Worked numbers follow the method's rules on the three-plate idealisation of the section
// (flanges b x t_f at the flange centre lines, web h_w = h - t_f of a rolled I); the EN 1993-1-1
// values quoted in the comments show how far the idealisation (no root fillets, web reduced by
// von Mises from any shear) lies from the code's formulas. Units: cm, kN, kNcm, kN/cm².
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "app/jobdata.h"
#include "steel/stahl_flags.h"
#include "steel/tsv_core.h"
#include "steel/tsv_iteration.h"
#include "steel/tsv_plates.h"
#include "steel_fixture.h"

namespace {

// A band of the load-increase result: the exact 1/lambda* at its low end, and at most that
// divided by 0.995 (the iteration accepts a utilisation of 0.995 ... 1 at its load factor).
struct Band {
  double lo, hi;
};
Band Of(double u) { return {u, u / 0.995}; }

// A doubly symmetric I of three plates, flanges b x t_f at z = -/+ h_w / 2.
TSV_Input I_Plates(double b, double tf, double tw, double hw) {
  TSV_Input in{};
  in.plate_class = kTSV_Class_Two_Flanges;
  in.bo = in.bu = b;
  in.to = in.tu = tf;
  in.hw = hw;
  in.tw = tw;
  in.zu = 0.5 * hw;
  in.zo = -0.5 * hw;
  return in;
}

// IPE 300 (EN 10365: h 300, b 150, t_w 7.1, t_f 10.7 mm), rolled: h_w = h - t_f = 28.93 cm.
const TSV_Input kIPE300 = I_Plates(15.0, 1.07, 0.71, 30.0 - 1.07);
// HE 200 B (h 200, b 200, t_w 9, t_f 15 mm): h_w = 18.5 cm.
const TSV_Input kHEB200 = I_Plates(20.0, 1.5, 0.9, 20.0 - 1.5);
constexpr double kS235 = 23.5, kS355 = 35.5;

TSV_Result Core(const TSV_Input& in, double fy, const TSV_Forces& F) {
  const TSV_Material m = {fy, fy};
  TSV_Result r;
  EXPECT_EQ(Calc_TSV_Core(&F, &m, &in, &r, nullptr), 1);
  return r;
}

TSV_Result Iterate(const TSV_Input& in, double fy, const TSV_Forces& F) {
  const TSV_Material m = {fy, fy};
  TSV_Result r;
  EXPECT_NE(Calc_TSV_Iteration(&F, &m, &in, &r), 0);
  return r;
}

// N, V_z, M_y (kN, kN, kNm) and M_z (kNm) as forces of the method.
TSV_Forces Forces(double N, double Vz, double My, double Mz = 0.0) {
  TSV_Forces F{};
  F.N = N;
  F.Vz = Vz;
  F.My = 100.0 * My;
  F.Mz = 100.0 * Mz;
  return F;
}

class TsvTest : public SteelTest {};

// Plastic capacities of the plates:
//   IPE 300, S235: N_pl,f = 15 x 1.07 x 23.5 = 377.18 kN, N_pl,w = 28.93 x 0.71 x 23.5 = 482.70 kN,
//   M_pl = 2 x 377.18 x 14.465 + 28.93 x 482.70 / 4 = 10,911.9 + 3491.1 = 14,402.8 kNcm
//   (EN W_pl,y f_y = 628.4 x 23.5 = 147.67 kNm with the root fillets).
//   HE 200 B, S355: N_pl,f = 20 x 1.5 x 35.5 = 1065 kN, N_pl,w = 18.5 x 0.9 x 35.5 = 591.08 kN,
//   N_pl = 2721.1 kN, M_pl = 2 x 1065 x 9.25 + 18.5 x 591.08 / 4 = 22,436.2 kNcm
//   (EN A f_y = 78.08 x 35.5 = 2771.8 kN, W_pl,y f_y = 642.5 x 35.5 = 228.09 kNm).
TEST_F(TsvTest, ThreePlateCoreAndLoadIncreaseOfRolledISections) {
  const double tau_R235 = kS235 / std::sqrt(3.0);  // 13.568 kN/cm²
  const struct Case {
    const char* what;
    const TSV_Input* in;
    double fy;
    TSV_Forces F;
    double core_U;  // U of the core for the unscaled forces
    Band result;    // U after the load increase
  } kCases[] = {
      // M/M_pl = 10,000 / 14,402.8; U_My grows in proportion with the load.
      {"IPE300 M", &kIPE300, kS235, Forces(0, 0, 100), 0.6943, Of(0.6943)},
      // Overloaded but every step passed: 20,000 / 14,402.8 = 1.3886, found again by the
      // search downwards.
      {"IPE300 2M", &kIPE300, kS235, Forces(0, 0, 200), 1.3886, Of(1.3886)},
      // tau = 200 / (28.93 x 0.71) = 9.737, U_tau,s = 9.737 / 13.568 = 0.7177, rho = sqrt(1 -
      // 0.7177²) = 0.6964, N_pl,w = 482.70 x 0.6964 = 336.15 kN, M_b = 10,911.9 + 28.93 x
      // 336.15 / 4 = 13,342.9 kNcm, U_My = 0.7495. Under lambda the web shrinks:
      // 10,000 lambda = 10,911.9 + 3491.1 sqrt(1 - 0.51503 lambda²) at lambda* = 1.2470,
      // U = 0.8019 (EN 6.2.8: V_pl,Rd = 348.4 kN, rho 0.022, M_V,Rd 146.95 kNm, 0.681).
      {"IPE300 M+V", &kIPE300, kS235, Forces(0, 200, 100), 0.7495, Of(0.8019)},
      // N -200, V 100: U_tau,s 0.3588, rho 0.9334, N_pl,w 450.55; N lies within the web:
      // M_b = 10,911.9 + 28.93 (450.55² - 200²) / (4 x 450.55) = 13,528.2, U_My 0.9610;
      // lambda* 1.0354, U 0.9658.
      {"IPE300 N+M+V", &kIPE300, kS235, Forces(-200, 100, 130), 0.9610, Of(0.9658)},
      // U_tau = 150 / (18.5 x 0.9) / 20.496 = 0.4396, rho 0.8982, N_pl,w 530.91; N range
      // +-(2 x 1065 + 530.91) = +-2660.9, U_N = 800 / 2660.9 = 0.3007; N -800 beyond the
      // web's 530.91: M_b = 9.25 x 1065 + 9.25 (1065 - 269.09) = 17,213.5, U_My 0.6971;
      // lambda* 1.2510, U 0.7994 (EN (6.36) unscaled: M_N,y,Rd 183.5 kNm, 0.654).
      {"HEB200 N+M+V", &kHEB200, kS355, Forces(-800, 150, 120), 0.6971, Of(0.7994)},
      // 2000 / 2721.1 = 0.7350.
      {"HEB200 N", &kHEB200, kS355, Forces(-2000, 0, 0), 0.7350, Of(0.7350)},
      // Each flange takes M_z / 2 = 2000 kNcm of its M_pl = 20 x 1065 / 4 = 5325: 0.3756.
      {"HEB200 Mz", &kHEB200, kS355, Forces(0, 0, 0, 40), 0.3756, Of(0.3756)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const TSV_Result core = Core(*c.in, c.fy, c.F);
    EXPECT_EQ(core.flags & 0x100001f, 0x100001f);
    EXPECT_NEAR(core.U, c.core_U, 1e-4);
    const TSV_Result r = Iterate(*c.in, c.fy, c.F);
    EXPECT_TRUE(r.flags & kTSV_U_Set);
    EXPECT_GE(r.U, c.result.lo - 1e-4);
    EXPECT_LE(r.U, c.result.hi + 1e-4);
    // The record describes the unscaled forces.
    EXPECT_NEAR(r.U_My, core.U_My, 1e-12);
  }

  const TSV_Result v = Core(kIPE300, kS235, Forces(0, 200, 100));
  EXPECT_NEAR(v.tau_R, tau_R235, 1e-12);
  EXPECT_NEAR(v.U_tau_s, 0.7177, 1e-4);
  EXPECT_NEAR(v.rho_s, 0.6964, 1e-4);
  EXPECT_NEAR(v.Ns_max, 336.15, 0.01);
  EXPECT_NEAR(v.No_max, 377.18, 0.01);
  EXPECT_NEAR(v.M_max, 13342.9, 0.1);
  EXPECT_NEAR(v.M_min, -13342.9, 0.1);

  const TSV_Result h = Core(kHEB200, kS355, Forces(-800, 150, 120));
  EXPECT_NEAR(h.U_tau, 0.4396, 1e-4);
  EXPECT_NEAR(h.rho_s, 0.8982, 1e-4);
  EXPECT_NEAR(h.N_max, 2660.9, 0.05);
  EXPECT_NEAR(h.N_min, -2660.9, 0.05);
  EXPECT_NEAR(h.U_N, 0.3007, 1e-4);
  EXPECT_NEAR(h.My_s_max, 17213.5, 0.1);

  // Full plastic capacity without shear: 14,402.8 kNcm and 22,436.2 kNcm.
  EXPECT_NEAR(Core(kIPE300, kS235, Forces(0, 0, 0)).M_max, 14402.8, 0.1);
  EXPECT_NEAR(Core(kHEB200, kS355, Forces(0, 0, 0)).M_max, 22436.2, 0.1);
  EXPECT_NEAR(Core(kHEB200, kS355, Forces(0, 0, 0)).N_max, 2721.1, 0.05);
}

// V_z 700 on HE 200 B: tau = 700 / 16.65 = 42.04 > tau_R 20.50, U_tau = 2.051: the core stops
// at the shear step; the load increase finds the factor at which the web just carries the
// shear, so the section's utilisation is 1/lambda = 2.051 ... 2.062.
TEST_F(TsvTest, OverloadStoppedAtTheShearStepIsMeasuredByTheLoadFactor) {
  const TSV_Forces F = Forces(0, 700, 0);
  const TSV_Result core = Core(kHEB200, kS355, F);
  EXPECT_EQ(core.flags & kTSV_Steps, 0);
  EXPECT_FALSE(core.flags & kTSV_U_Set);
  EXPECT_NEAR(core.U_tau, 2.051, 1e-3);
  EXPECT_NEAR(Get_TSV_Utilization(&core), 2.051, 1e-3);  // the largest step reached
  const TSV_Result r = Iterate(kHEB200, kS355, F);
  EXPECT_TRUE(r.flags & kTSV_U_Set);
  EXPECT_GE(r.U, 2.0512);
  EXPECT_LE(r.U, 2.0512 / 0.995);
  EXPECT_NEAR(Get_TSV_Utilization(&r), r.U, 0.0);
}

// Round sections: N_pl = pi (r_a² - r_i²) f_y, M_pl = (4/3)(r_a³ - r_i³) f_y and the
// interaction n + (2/pi) asin(m) = 1. Solid rectangles: n² + m = 1 nested about both axes.
TEST_F(TsvTest, TubesAndSolidRectangles) {
  // CHS 168.3 x 5, S235: r_a 8.415, r_i 7.915 cm: N_pl = pi x 8.165 x 23.5 = 602.80 kN,
  // M_pl = 4/3 x 100.03 x 23.5 = 3134.3 kNcm.
  TSV_Input chs{};
  chs.plate_class = kTSV_Class_Tube;
  chs.hw = 16.83;
  chs.tw = 0.5;
  const TSV_Result n0 = Core(chs, kS235, Forces(0, 0, 0));
  EXPECT_NEAR(n0.N_max, 602.80, 0.01);
  EXPECT_NEAR(n0.M_max, 3134.3, 0.1);
  // M 20 kNm: m = 0.6381 (> n + (2/pi) asin(m) = 0.4406).
  EXPECT_NEAR(Core(chs, kS235, Forces(0, 0, 20)).U, 0.6381, 1e-4);
  const TSV_Result m20 = Iterate(chs, kS235, Forces(0, 0, 20));
  EXPECT_GE(m20.U, 0.6381 - 1e-4);
  EXPECT_LE(m20.U, 0.6381 / 0.995 + 1e-4);
  // N -301.4 (n 0.5), M 15: 0.5 + (2/pi) asin(0.47858) = 0.8177; under lambda
  // 0.5 lambda + (2/pi) asin(0.47858 lambda) = 1 at lambda* = 1.2121: U 0.8250.
  const TSV_Forces nm = Forces(-301.4, 0, 15);
  EXPECT_NEAR(Core(chs, kS235, nm).U, 0.8177, 1e-4);
  const TSV_Result r = Iterate(chs, kS235, nm);
  EXPECT_GE(r.U, 0.8250 - 1e-4);
  EXPECT_LE(r.U, 0.8250 / 0.995 + 1e-4);

  // Solid 200 x 100, S235: N_pl = 200 x 23.5 = 4700 kN, M_pl,y = 4700 x 20 / 4 = 23,500,
  // M_pl,z = 11,750 kNcm. M_y 100, M_z 30 kNm: k_y = 10,000 / 47,000, k_z = 3000 / 23,500;
  // U_My = 2 k_y = 0.4255, U = k_z + sqrt(U_My² + k_z²) = 0.5719; no load increase.
  TSV_Input rect{};
  rect.plate_class = kTSV_Class_Rectangle;
  rect.hw = 20.0;
  rect.tw = 10.0;
  const TSV_Material m = {kS235, kS235};
  const TSV_Forces F = Forces(0, 0, 100, 30);
  TSV_Result a;
  int load_increase = -1;
  ASSERT_EQ(Calc_TSV_Core(&F, &m, &rect, &a, &load_increase), 1);
  EXPECT_EQ(load_increase, 0);
  EXPECT_NEAR(a.U, 0.5719, 1e-4);
  EXPECT_NEAR(a.U_My, 0.4255, 1e-4);
  EXPECT_NEAR(Iterate(rect, kS235, F).U, a.U, 0.0);
  // The same turned: sides exchanged, M_y 30 and M_z 100.
  TSV_Input turned = rect;
  turned.hw = 10.0;
  turned.tw = 20.0;
  const TSV_Result b = Core(turned, kS235, Forces(0, 0, 30, 100));
  EXPECT_NEAR(b.U, a.U, 1e-12);
  EXPECT_NEAR(b.U_My, a.U_MS, 1e-12);
  EXPECT_NEAR(b.U_MS, a.U_My, 1e-12);
}

TEST_F(TsvTest, RangeUtilisation) {
  const struct {
    double a, b, x, u;
  } kCases[] = {
      {-10, 10, 5, 0.5}, {0, 10, 10, 1.0},  {0, 10, 15, 2.0},
      {-10, 10, 0, 0.0}, {5, 5, 5, 1000.0}, {10, 0, 5, 1000.0},
  };
  for (const auto& c : kCases) EXPECT_DOUBLE_EQ(Calc_Range_Utilization(c.a, c.b, c.x), c.u);
}

TEST_F(TsvTest, EdgeCasesOfTheCore) {
  // No forces: every step passes with 0.
  const TSV_Result zero = Iterate(kIPE300, kS235, Forces(0, 0, 0));
  EXPECT_EQ(zero.flags & 0x100001f, 0x100001f);
  EXPECT_EQ(zero.U, 0.0);
  EXPECT_EQ(Get_TSV_Utilization(&zero), 0.0);
  // Without input the result keeps its template: steps not reached are -1.
  TSV_Result t;
  const TSV_Material m = {kS235, kS235};
  ASSERT_EQ(Calc_TSV_Core(nullptr, &m, &kIPE300, &t, nullptr), 1);
  EXPECT_EQ(t.flags, 0);
  EXPECT_EQ(t.U_My, -1.0);
  EXPECT_EQ(t.rho_s, -1.0);
  EXPECT_EQ(t.rho_o, 0.0);
  EXPECT_EQ(Calc_TSV_Core(nullptr, &m, &kIPE300, nullptr, nullptr), 0);

  // A web whose shear utilisation is exactly 1 has no plastic capacity left; the flanges carry
  // the moment alone. Web 4 x 0.25 (area 1), V_z = tau_R; flanges 10 x 1 at +-2: M_b = 2 x 2 x
  // 235 = 940 kNcm, so M 470 kNcm is U_My 0.5 and the shear governs with exactly 1.
  const TSV_Input small = I_Plates(10.0, 1.0, 0.25, 4.0);
  TSV_Forces F{};
  F.Vz = kS235 / std::sqrt(3.0);
  F.My = 470.0;
  const TSV_Result w = Iterate(small, kS235, F);
  ASSERT_EQ(w.U_tau_s, 1.0);
  EXPECT_EQ(w.rho_s, 0.0);
  EXPECT_EQ(w.Ns_max, 0.0);
  EXPECT_EQ(w.flags & kTSV_Steps, kTSV_Steps);
  EXPECT_DOUBLE_EQ(w.M_max, 940.0);
  EXPECT_DOUBLE_EQ(w.U_My, 0.5);
  EXPECT_EQ(w.U, 1.0);

  // A flange whose shear utilisation is exactly 1 cannot take a moment in its plane: flanges
  // 4 x 0.25 at +-2, V_y = 2 tau_R puts tau_R on each; M_z 100 kNcm fails the flange step.
  const TSV_Input flanges = I_Plates(4.0, 0.25, 0.5, 4.0);
  TSV_Forces G{};
  G.Vy = 2.0 * kS235 / std::sqrt(3.0);
  G.Mz = 100.0;
  const TSV_Result f = Core(flanges, kS235, G);
  ASSERT_EQ(f.U_tau_o, 1.0);
  EXPECT_TRUE(f.flags & kTSV_Shear);
  EXPECT_FALSE(f.flags & kTSV_Flange_Bending);
  EXPECT_GT(f.U_MS_o, 1.0);
  EXPECT_GT(Iterate(flanges, kS235, G).U, 1.0);
}

// A utilisation within the band 0.995 ... 1 is taken as it is: M = 0.997 M_pl.
TEST_F(TsvTest, UtilisationWithinTheBandIsNotIterated) {
  const double Mpl = Core(kIPE300, kS235, Forces(0, 0, 0)).M_max;
  TSV_Forces F{};
  F.My = 0.997 * Mpl;
  const TSV_Result r = Iterate(kIPE300, kS235, F);
  EXPECT_DOUBLE_EQ(r.U, 0.997);
  EXPECT_DOUBLE_EQ(r.U, Core(kIPE300, kS235, F).U);
}

// Brent's method: status codes of the particulars.
TEST_F(TsvTest, RootSearchStatus) {
  // U(lambda) = lambda M / M_pl on the IPE 300 about y: root of U - 0.9975 at 0.9975 M_pl / M.
  const TSV_Forces F = Forces(0, 0, 100);
  const TSV_Material m = {kS235, kS235};
  TSV_Result r;
  TSV_Root_Context c = {&F, &m, &kIPE300, &r, 0.9975};
  int error = -1;
  const double f1 = TSV_Load_Factor_Residual(1.0, &c, &error);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(f1, 0.6943 - 0.9975, 1e-4);
  const double f2 = TSV_Load_Factor_Residual(2.0, &c, &error);
  int status = 0;
  double f = 1.0;
  const double root = Zero_Brent_TSV(1.0, f1, 2.0, f2, TSV_Load_Factor_Residual, 100, 1e-12, 0.0025,
                                     &c, &status, &f);
  EXPECT_GE(status, 1);
  EXPECT_LE(std::fabs(f), 0.0025);
  EXPECT_NEAR(root, 0.9975 * 14402.8 / 10000.0, 0.004);
  const struct {
    double b, fb;
    int max_iter, status;
  } kFailures[] = {
      {2.0, -0.1, 100, -3},  // no sign change
      {2.0, f2, 0, -2},      // no iterations allowed
      {2.0, f2, 1, -2},      // not enough
  };
  for (const auto& k : kFailures) {
    const double x = Zero_Brent_TSV(1.0, f1, k.b, k.fb, TSV_Load_Factor_Residual, k.max_iter, 1e-12,
                                    0.0025, &c, &status, &f);
    EXPECT_EQ(status, k.status);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(f, 0.0);
  }
  // A shear beyond the web's capacity is an error of the function.
  const TSV_Forces V = Forces(0, 700, 0);
  TSV_Root_Context cv = {&V, &m, &kHEB200, &r, 0.9975};
  EXPECT_EQ(TSV_Load_Factor_Residual(1.0, &cv, &error), 10.0);
  EXPECT_EQ(error, 1);
  Zero_Brent_TSV(0.1, -0.5, 0.9, 0.5, TSV_Load_Factor_Residual, 100, 1e-12, 0.0025, &cv, &status,
                 &f);
  EXPECT_EQ(status, -4);
}

// The plate model of the shipped rolled profiles and of shapes given by dimensions.
class TsvPlatesTest : public SteelTest {
 protected:
  // The member section of a rolled profile (turned with '-'); the plate model with options.
  static int Rolled(const char* name, bool turned, int options, Stahl_Section* s) {
    Beam_Options(2, 0);
    EXPECT_EQ(Set_Stahl_Profile(0, name), 1) << name;
    Make_Stahl_Section(&Stahl_Profile_Def, 0.0, s, 1);
    if (turned) s->name[0] = '-';
    return Make_TSV_Plates(1, s, s->d, s->name, options);
  }
  static int Shape(int code, std::initializer_list<float> dims, int options, Stahl_Section* s) {
    *s = Stahl_Section{};
    s->state = kStahl_Section_Ready;
    s->grade = 0x10005;
    s->shape = code;
    std::memcpy(s->name, "    ", 4);
    int i = 0;
    for (float v : dims) s->d[kSlot_Dimensions + i++] = v;
    return Make_TSV_Plates(1, s, s->d, s->name, options);
  }
  static const float* P(Stahl_Section& s) { return Get_TSV_Plate_Values(s.d); }
  static int Class(const Stahl_Section& s) { return Get_TSV_Plate_Word(s.d) & 0xf; }
};

TEST_F(TsvPlatesTest, RolledAndGivenIAndTheFlagWord) {
  Stahl_Section s;
  ASSERT_EQ(Rolled("IPE300", false, 1, &s), kTSV_Plates_Built);
  EXPECT_EQ(Get_TSV_Plate_Word(s.d), 0x1000013);  // valid, model 1, three plates
  const float* p = P(s);
  // b 15, t_f 1.07 at z = -/+ (30 - 1.07) / 2 = 14.465, web 28.93 x 0.71 at the origin.
  const float want[14] = {0, 0, 0, -14.465f, 0, 0, 0, 14.465f, 15, 1.07f, 28.93f, 0.71f, 15, 1.07f};
  for (int i = 0; i < 14; ++i) EXPECT_NEAR(p[i], want[i], 1e-5) << i;
  // Shape factors: the three plates' W_pl = 14,402.8 / 23.5 = 612.88 cm³ over the table's
  // W_el,y = 557.07: alpha_y = 1.1002; about z the flanges alone, 2 x 15² x 1.07 / 4 = 120.38,
  // over W_el,z 80.50: 1.4953 (each found as 1/U, so within 0.995 of it).
  EXPECT_LE(p[kTSV_Shape_Factor_Y], 612.88 / 557.07 + 1e-4);
  EXPECT_GE(p[kTSV_Shape_Factor_Y], 0.995 * 612.88 / 557.07 - 1e-4);
  EXPECT_LE(p[kTSV_Shape_Factor_Z], 1.4953 + 1e-4);
  EXPECT_GE(p[kTSV_Shape_Factor_Z], 0.995 * 1.4953 - 1e-4);
  // The same I given by its dimensions: the web between the flanges, h - 2 t_f = 27.86.
  ASSERT_EQ(Shape(1, {30.0f, 15.0f, 0.71f, 1.07f}, 1, &s), kTSV_Plates_Built);
  EXPECT_EQ(Class(s), 3);
  EXPECT_NEAR(P(s)[10], 27.86f, 1e-5);
  EXPECT_NEAR(P(s)[7], 14.465f, 1e-5);
  // The shape factors are kept for an unchanged section and grade: the same numbers.
  Stahl_Section again;
  ASSERT_EQ(Rolled("IPE300", false, 1, &again), kTSV_Plates_Built);
  const float alpha_y = P(again)[kTSV_Shape_Factor_Y];
  Reset_TSV_Plates();
  ASSERT_EQ(Rolled("IPE300", false, 1, &again), kTSV_Plates_Built);
  EXPECT_EQ(P(again)[kTSV_Shape_Factor_Y], alpha_y);
}

// Option bit 2: equivalent plates of a rolled I that hold the table's area and plastic moduli
// (root fillets included): A = h_w t_w + 2 b t, W_pl,y = h_w² t_w / 4 + 2 b t z_u, W_pl,z =
// 2 b² t / 4 (the web's own share about z left out, as in the fillet-free plates).
TEST_F(TsvPlatesTest, EquivalentPlatesHoldTheTableValues) {
  const Table t = Lookup("IPE300");
  const double A = t.w[4], Wy = t.w[17], Wz = t.w[22];
  Stahl_Section s;
  ASSERT_EQ(Rolled("IPE300", false, 3, &s), kTSV_Plates_Built);
  const float* p = P(s);
  const double hw = p[10], tw = p[11], b = p[8], tf = p[9], zu = p[7];
  EXPECT_NEAR(hw * tw + 2.0 * b * tf, A, 1e-4 * A);
  EXPECT_NEAR(hw * hw * tw / 4.0 + 2.0 * b * tf * zu, Wy, 1e-4 * Wy);
  EXPECT_NEAR(2.0 * b * b * tf / 4.0, Wz, 1e-4 * Wz);
  EXPECT_EQ(p[12], p[8]);
  EXPECT_EQ(p[3], -p[7]);
  // More than the plain plates (the fillets): A 53.81 > 51.88, W_pl,y 628 > 613 cm³.
  EXPECT_GT(Wy, 612.88);
}

// Option word 1 (the beam's): angles and Z rejected, U only turned, T only unturned, hollow
// rectangles always; without it the other way round for U, L, Z and hollow rectangles.
TEST_F(TsvPlatesTest, ShapesTheMethodCoversByOption) {
  const struct {
    const char* name;
    bool turned;
    int options;
    int plate_class;  // 0 rejected
  } kRolled[] = {
      {"L100X10", false, 1, 0},   {"L100X10", false, 0, 2}, {"UPN200", false, 1, 0},
      {"UPN200", true, 1, 2},     {"UPN200", false, 0, 3},  {"T100", false, 1, 2},
      {"T100", true, 1, 0},       {"QR100X5", false, 1, 3}, {"QR100X5", false, 0, 0},
      {"RO168.3X5", false, 1, 1}, {"HE200B", true, 1, 2},   {"HE200B", true, 0, 3},
  };
  for (const auto& c : kRolled) {
    Stahl_Section s;
    const int rc = Rolled(c.name, c.turned, c.options, &s);
    SCOPED_TRACE(std::string(c.name) + (c.turned ? " turned" : ""));
    EXPECT_EQ(rc, c.plate_class ? kTSV_Plates_Built : kTSV_Not_Covered);
    EXPECT_EQ(Class(s), c.plate_class);
    if (!c.plate_class) {
      EXPECT_EQ(Get_TSV_Plate_Word(s.d), 0);
      for (int i = 0; i < kTSV_Plate_Values; ++i) EXPECT_EQ(P(s)[i], 0.0f);
    }
  }
  // Plates of the hollow rectangle and the tube: QR 100 x 5 as flanges 10 x 0.5 at -/+4.75
  // and its two webs as one 9 x 1.0; RO 168.3 x 5 as D 16.83, wall 0.5.
  Stahl_Section s;
  Rolled("QR100X5", false, 1, &s);
  EXPECT_NEAR(P(s)[10], 9.0f, 1e-5);
  EXPECT_NEAR(P(s)[11], 1.0f, 1e-5);
  EXPECT_NEAR(P(s)[7], 4.75f, 1e-5);
  Rolled("RO168.3X5", false, 1, &s);
  EXPECT_NEAR(P(s)[10], 16.83f, 1e-5);
  EXPECT_NEAR(P(s)[11], 0.5f, 1e-5);
  // A turned I (option word 1): the flanges form a web of b x 2 t_f, the web a flange of
  // (h - t_f) x t_w at mid-height. HE 200 B: 20 x 3.0 and 18.5 x 0.9.
  Rolled("HE200B", true, 1, &s);
  EXPECT_NEAR(P(s)[10], 20.0f, 1e-5);
  EXPECT_NEAR(P(s)[11], 3.0f, 1e-5);
  EXPECT_NEAR(P(s)[12], 18.5f, 1e-5);
  EXPECT_NEAR(P(s)[13], 0.9f, 1e-5);

  const struct {
    int code;
    std::initializer_list<float> dims;
    int options;
    int plate_class;
  } kShapes[] = {
      {5, {10, 10, 1, 1}, 1, 0},
      {5, {10, 10, 1, 1}, 0, 2},
      {6, {20, 8, 1, 1}, 1, 0},
      {6, {20, 8, 1, 1}, 0, 3},
      {4, {20, 10, 1, 1}, 0, 0},
      {4, {20, 10, 1, 1}, 1, 3},
      {7, {16.83f, 0, 0.5f}, 1, 1},
      {11, {20, 10}, 1, 15},
      {12, {5, 0}, 1, 14},
      {14, {30, 15, 0.71f, 1.07f}, 0, 0},
      {99, {}, 1, 0},
      {42, {}, 1, 0},
  };
  for (const auto& c : kShapes) {
    SCOPED_TRACE(c.code);
    const int rc = Shape(c.code, c.dims, c.options, &s);
    EXPECT_EQ(rc, c.plate_class ? kTSV_Plates_Built : kTSV_Not_Covered);
    EXPECT_EQ(Class(s), c.plate_class);
  }
  // The round bar's wall is its radius; the flat bar's sides are its two dimensions.
  Shape(12, {5, 0}, 1, &s);
  EXPECT_NEAR(P(s)[11], 2.5f, 1e-6);
  EXPECT_EQ(Make_TSV_Plates(1, nullptr, s.d, s.name, 1), kTSV_Not_Covered);
}

std::string Printed(const TSV_Result& r) {
  return Capture_Stream([&](std::FILE* f) { EXPECT_EQ(Print_TSV_Result(f, "   ", &r), 1); });
}

// The report of the IPE 300 under M_y 100 kNm and V_z 200 kN (the core's result for these
// forces; values derived above): code page 850 with the list font's symbols (0xD6 tau,
// 0xC1 rho, 0xF3 <=, 0x88 before a result, 0xCC sigma) and the subscript markup 0xCE.
TEST_F(TsvTest, ReportOfAnISectionWithShear) {
  const TSV_Result r = Core(kIPE300, kS235, Forces(0, 200, 100));
  const std::string want =
      "   Teilschnittgr\x94\xE1"
      "en Gurt oben:  V\xCE\\o\xCEr = 0.00 kN,  M\xCE\\xp,o\xCEr = 0.00 kNm,  M\xCE\\Sa,o\xCEr = "
      "0.00 kNm\n"
      "   Teilschnittgr\x94\xE1"
      "en Gurt unten:  V\xCE\\u\xCEr = 0.00 kN,  M\xCE\\xp,u\xCEr = 0.00 kNm,  M\xCE\\Sa,u\xCEr = "
      "0.00 kNm\n"
      "   Teilschnittgr\x94\xE1"
      "en Steg:  V\xCE\\s\xCEr = 200.00 kN,  M\xCE\\xp,s\xCEr = 0.00 kNm\n"
      "   Teilschnittgr\x94\xE1"
      "en Hauptbiegung (Schwerpunkt):  N = 0.00 kN,  M\xCE\\y,s\xCEr = 100.00 kNm\n"
      "   Ausnutzung aus Schub:  U\xCE\\\xD6,o\xCEr = 0.000,  U\xCE\\\xD6,u\xCEr = 0.000,  "
      "U\xCE\\\xD6,s\xCEr = 0.718  \x88  U\xCE\\\xD6\xCEr = 0.718\n"
      "   Reduktionsfaktoren der Streckgrenzen:   \xC1\xCE\\y,\xD6,o\xCEr = 1.000,  "
      "\xC1\xCE\\y,\xD6,u\xCEr = 1.000,  \xC1\xCE\\y,\xD6,s\xCEr = 0.696\n"
      "   Ausnutzung aus Gurtbiegung M\xCE\\Sa\xCEr:   U\xCE\\MS,o\xCEr = 0.000,  "
      "U\xCE\\MS,u\xCEr = 0.000  \x88  U\xCE\\MS\xCEr = 0.000\n"
      "   Grenznormalkr\x84"
      "fte Gurt oben:  -377.18 kN \xF3 N\xCE\\o\xCEr \xF3 377.18 kN\n"
      "   Grenznormalkr\x84"
      "fte Gurt unten:  -377.18 kN \xF3 N\xCE\\u\xCEr \xF3 377.18 kN\n"
      "   Grenznormalkr\x84"
      "fte Steg:  -336.15 kN \xF3 N\xCE\\s\xCEr \xF3 336.15 kN\n"
      "   Ausnutzung Normalkraft:  -1090.50 kN \xF3 N \xF3 1090.50 kN  \x88  U\xCE\\N\xCEr = "
      "0.000\n"
      "   Ausnutzung y-Moment (Schwerpunkt):  -133.43 kNm \xF3 M\xCE\\y,s\xCEr \xF3 133.43 kNm  "
      "\x88  U\xCE\\My\xCEr = 0.749\n"
      "   Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1"
      "en:  U\xCE\\\xCC,pl\xCEr = 0.749\n";
  EXPECT_EQ(Printed(r), want);
  EXPECT_EQ(Print_TSV_Result(nullptr, "", &r), 0);
  EXPECT_EQ(Print_TSV_Result(stdout, "", nullptr), 0);
}

// A T section (upper flange and web) has no lower-flange items; the shear list starts with the
// upper flange without a separator.
TEST_F(TsvTest, ReportOfATSectionHasNoLowerFlange) {
  TSV_Input t{};
  t.plate_class = kTSV_Class_One_Flange;
  t.bo = 10.0, t.to = 1.1, t.zo = -4.45;  // T100: flange at the top
  t.hw = 8.9, t.tw = 1.1, t.zw = 0.55;
  t.yr = 0.0, t.zr = 0.55;
  const TSV_Result r = Iterate(t, kS235, Forces(0, 20, 5));
  ASSERT_TRUE(r.flags & kTSV_Upper);
  ASSERT_FALSE(r.flags & kTSV_Lower);
  const std::string s = Printed(r);
  EXPECT_EQ(s.find("unten"), std::string::npos) << s;
  EXPECT_EQ(s.find(",u\xCEr"), std::string::npos) << s;
  EXPECT_NE(s.find("Ausnutzung aus Schub:  U\xCE\\\xD6,o\xCEr"), std::string::npos) << s;
  EXPECT_NE(s.find("Gurtbiegung M\xCE\\Sa\xCEr:   U\xCE\\MS,o\xCEr"), std::string::npos) << s;
}

// The beam's plastic method through its interface (plastic default, partial factor 1.0) gives
// the resistances of EN 1993-1-1 6.2 with the fillets (the plain plates above gave M_pl
// 144.03 kNm for the IPE 300, 0.6943 and 0.8019, and 191.98 kNm for the HE 220 B).
// IPE 300: M_pl = 628.4 x 23.5 = 147.67 kNm, M 100: 0.6772. With V 200: V_pl = 25.68 x 23.5 /
// sqrt3 = 348.4 kN; the load increase meets (6.30) at lambda with rho = (400 lambda / 348.4 -
// 1)² and 100 lambda = (628.4 - rho x 27.86² x 0.71 / 4) x 0.235: lambda 1.3701, U 0.7299;
// the limit moment under V 200 (rho 0.0218): 147.67 - 0.0218 x 137.77 x 0.235 = 146.97 kNm.
// HE 220 B: W_pl,y 827 cm³, M_pl 194.35 kNm, M 100: 0.5145.
TEST_F(TsvTest, BeamInterfaceGivesThePlasticUtilisation) {
  const struct {
    const char* profile;
    double M, V;
    Band u;
    double M_limit;  // kNm
  } kCases[] = {
      {"IPE300", 100.0, 0.0, Of(0.6772), 147.67},
      {"IPE300", 100.0, 200.0, Of(0.7299), 146.97},
      {"IPE300", -100.0, 200.0, Of(0.7299), 146.97},
      {"HE220B", 100.0, 0.0, Of(0.5145), 194.35},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.profile) + " M " + std::to_string(c.M) + " V " +
                 std::to_string(c.V));
    Beam_Options(1, 0);
    ASSERT_EQ(Set_Stahl_Profile(0, c.profile), 1);
    const double u = Get_Stahl_Utilization(0.0, c.M, c.V);
    EXPECT_GE(u, c.u.lo - 1e-4);
    EXPECT_LE(u, c.u.hi + 1e-4);
    const Point p = Check(c.M, c.V);
    EXPECT_TRUE(p.status & kStatus_Limit_Moment);
    EXPECT_FALSE(p.status & kStatus_Plastic_Failed);
    EXPECT_NEAR(p.r[kResult_M_Limit], c.M_limit, 0.005 * c.M_limit);
    EXPECT_EQ(p.r[kResult_Utilisation], u);
  }
}

}  // namespace

namespace {

// What the output list can read about each utilisation: the method that ran, why the plastic
// method did not, and whether the c/t ratio governed.
TEST_F(TsvTest, AccountOfTheMethodThatRan) {
  const struct {
    const char* profile;
    int method, ct;
    double M, V;
    int plastic, reason;
  } kCases[] = {
      {"IPE300", 1, 0, 100.0, 200.0, 1, kStahl_Plastic_Ran},
      {"L100X10", 1, 0, 5.0, 10.0, 0, kStahl_Plastic_Shape},
      {"IPE300", 2, 0, 100.0, 200.0, 0, kStahl_Plastic_Ran},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.profile);
    Beam_Options(c.method, c.ct);
    ASSERT_EQ(Set_Stahl_Profile(0, c.profile), 1);
    Stahl_Utilization_Info info;
    const double u = Get_Stahl_Utilization_Info(0.0, c.M, c.V, &info);
    EXPECT_EQ(info.plastic_asked, c.method == 1 ? 1 : 0);
    EXPECT_EQ(info.plastic, c.plastic);
    EXPECT_EQ(info.reason, c.reason);
    EXPECT_EQ(info.utilisation, u);
    EXPECT_EQ(info.stress, u);
    EXPECT_EQ(info.ct_governs, 0);
    EXPECT_EQ(info.limit_moment > 0.0, c.plastic == 1);
    EXPECT_EQ(Get_Stahl_Last_Utilization_Info().utilisation, u);
    EXPECT_EQ(Get_Stahl_Utilization(0.0, c.M, c.V), u);
  }
  EXPECT_NE(std::string(Get_Stahl_Plastic_Reason_Text(kStahl_Plastic_Shape)).find("erfasst"),
            std::string::npos);
  for (int r = kStahl_Plastic_Shape; r <= kStahl_Plastic_Unknown + 1; ++r) {
    EXPECT_GT(std::string(Get_Stahl_Plastic_Reason_Text(r)).size(), 10u) << r;
  }
  EXPECT_STREQ(Get_Stahl_Plastic_Reason_Text(kStahl_Plastic_Ran), "");

  // A turned RHS 400 x 200 x 10 in S460 N/NL under M 300 kNm: well within its capacity, but
  // its 400 mm wall in compression is beyond the class limits (c/t = 36 > 38 eps = 27.2 of
  // class 2, EN 1993-1-1 Table 5.2): the section is checked elastically (5.5.2, 6.2.1 (5)) and
  // its c/t ratio to the class-3 limit governs and is the utilisation.
  Beam_Options(1, 1);
  ASSERT_EQ(Set_Stahl_Profile(7, "RR400X200X10"), 1);
  JobData.profil_klasse = 1;
  JobData.profil_gedreht = 1;
  Stahl_Utilization_Info info;
  const double u = Get_Stahl_Utilization_Info(0.0, 300.0, 0.0, &info);
  JobData.profil_klasse = JobData.profil_gedreht = 0;
  EXPECT_EQ(info.plastic, 0);
  EXPECT_EQ(info.reason, kStahl_Plastic_Class3);
  EXPECT_EQ(info.ct_governs, 1);
  EXPECT_GT(info.ct, info.stress);
  EXPECT_EQ(u, info.ct);
  EXPECT_EQ(info.required_class, 3);
}

// The section check writes the method's report into its report stream.
TEST_F(TsvTest, SectionCheckReportsTheMethod) {
  Beam_Options(1, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
  const std::string s = Capture_Stream([](std::FILE* f) {
    Set_Stahl_Report_Stream(f);
    Check(100.0, 200.0);
    Set_Stahl_Report_Stream(nullptr);
  });
  EXPECT_NE(s.find("   Teilschnittgr\x94\xE1"
                   "en Steg:  V\xCE\\s\xCEr = 200.00 kN"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("Ausnutzung aus Laststeigerung"), std::string::npos) << s;
  EXPECT_EQ(s.find("elastisch"), std::string::npos) << s;
}

}  // namespace

namespace {

// The elastic variant (option word 4 without the plastic rule) takes the moments to the
// elastic limit: M_z times 0.8 alpha_z when alpha_z > 1.25 (IPE 300: 1.4953), M_y unchanged
// for alpha_y = 1.10 <= 1.25.
TEST_F(TsvTest, ElasticVariantScalesTheMomentsByTheShapeFactors) {
  Beam_Options(1, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
  Stahl_Section s{};
  ASSERT_EQ(Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &s, 1), kTSV_Plates_Built);
  const double alpha_z = Get_TSV_Plate_Values(s.d)[kTSV_Shape_Factor_Z];
  ASSERT_GT(alpha_z, 1.25);
  const Stahl_Mode mode = {kCode_EC3, 0};
  const double forces[8] = {0.0, 0.0, 0.0, 0.0, 50.0, 10.0, 0.0, 0.0};
  const auto Run_Check = [&](int32_t rules) {
    s.d[kSlot_Options + 3] = static_cast<float>(rules << 16) + 0.1f;
    Stahl_Check_Result record;
    _Check_Stahl_Section(&mode, forces, &s, s.name, s.d, 1.0, 1.0, nullptr, nullptr, &record, 0, 0,
                         nullptr, nullptr);
    EXPECT_TRUE(record.flags_start & kCheck_TSV);
    return record;
  };
  const Stahl_Check_Result plastic = Run_Check(0x1000);
  EXPECT_TRUE(plastic.flags_start & kCheck_Plastic_Variant);
  EXPECT_NEAR(plastic.tsv.MSa_o, 500.0, 1e-9);  // each flange M_z / 2 [kNcm]
  EXPECT_NEAR(plastic.tsv.My_s, 5000.0, 1e-9);
  const Stahl_Check_Result elastic = Run_Check(0);
  EXPECT_FALSE(elastic.flags_start & kCheck_Plastic_Variant);
  EXPECT_NEAR(elastic.tsv.MSa_o, 500.0 * 0.8 * alpha_z, 1e-3);
  EXPECT_NEAR(elastic.tsv.My_s, 5000.0, 1e-9);
}

}  // namespace

namespace {

// The beam's profile turned by 90 degrees: HE 200 B bends about its weak axis. Its flanges
// form the web of the plate model (20 x 2 x 1.5), its web a plate at mid-height: M_pl =
// 20² x 3.0 / 4 x 23.5 = 300 cm³ x 23.5 = 70.5 kNm (EN W_pl,z 305.8 cm³ with the web and the
// fillets); M 35.25 kNm: 0.5.
TEST_F(TsvTest, TurnedProfileBendsAboutItsWeakAxis) {
  JobData.profil_klasse = 1;
  JobData.profil_gedreht = 1;
  Beam_Options(1, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE200B"), 1);
  Stahl_Utilization_Info info;
  const double u = Get_Stahl_Utilization_Info(0.0, 35.25, 0.0, &info);
  JobData.profil_klasse = JobData.profil_gedreht = 0;
  EXPECT_EQ(info.plastic, 1);
  EXPECT_GE(u, 0.5 - 1e-4);
  EXPECT_LE(u, 0.5 / 0.995 + 1e-4);
  EXPECT_NEAR(info.limit_moment, 70.5, 0.01);
}

}  // namespace

namespace {

// The layouts of the tube and of the solid rectangle (core results of the cases above: CHS
// 168.3 x 5 under M 20 kNm, N_pl 602.80 kN, M_pl 31.34 kNm, U 0.638; solid 200 x 100 under
// M_y 100, M_z 30 kNm, U_My 0.426, U 0.572, no load increase and so no closing line).
TEST_F(TsvTest, ReportOfTubesAndRectangles) {
  TSV_Input chs{};
  chs.plate_class = kTSV_Class_Tube;
  chs.hw = 16.83;
  chs.tw = 0.5;
  EXPECT_EQ(Printed(Core(chs, kS235, Forces(0, 0, 20))),
            "   Ausnutzung aus Schub:  V = 0.00 kN,  M\xCE\\xp\xCEr = 0.00 kNm  \x88  "
            "U\xCE\\\xD6\xCEr = 0.000\n"
            "   Reduktionsfaktor der Streckgrenze:  \xC1\xCE\\y,\xD6\xCEr = 1.000\n"
            "   Ausnutzung Normalkraft:  -602.80 kN \xF3 N \xF3 602.80 kN,  N = 0.00 kN  \x88  "
            "U\xCE\\N\xCEr = 0.000\n"
            "   Ausnutzung Moment:  -31.34 kNm \xF3 M \xF3 31.34 kNm,  M = 20.00 kNm  \x88  "
            "U\xCE\\My\xCEr = 0.638\n"
            "   Ausnutzung aus Teilschnittgr\x94\xE1"
            "enverfahren:  U\xCE\\\xCC\xCEr = 0.638\n"
            "   Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1"
            "en:  U\xCE\\\xCC,pl\xCEr = 0.638\n");
  TSV_Input rect{};
  rect.plate_class = kTSV_Class_Rectangle;
  rect.hw = 20.0;
  rect.tw = 10.0;
  EXPECT_EQ(Printed(Core(rect, kS235, Forces(0, 0, 100, 30))),
            "   Ausnutzung aus Schub:  V = 0.00 kN,  M\xCE\\xp\xCEr = 0.00 kNm  \x88  "
            "U\xCE\\\xD6\xCEr = 0.000\n"
            "   Ausnutzung aus y-Biegung:  N = 0.00 kN,  M\xCE\\y\xCEr = 100.00 kNm  \x88  "
            "U\xCE\\My\xCEr = 0.426\n"
            "   Ausnutzung aus y/z-Biegung:  M\xCE\\z\xCEr = 30.00 kNm,  U\xCE\\My\xCEr = 0.426  "
            "\x88  U\xCE\\Myz\xCEr = 0.572\n"
            "   Ausnutzung aus Schub und Biegung:  U\xCE\\\xCC\xCEr = 0.572\n");
}

}  // namespace
