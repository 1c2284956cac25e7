// Shear and torsion design of a section: V_Rd,c, V_Rd,max, stirrups, minimum reinforcement,
// torsion, joint, DIN 1045 (1988) shear ranges, the principal compressive stress check and
// the dispatcher's checks. Every expected value is worked out by hand in its comment.
#include "rcsection/schub.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "material/stbmat.h"
#include "nad/nad.h"
#include "nad/nadec2.h"
#include "rcsection/sectionhelpers.h"
#include "schubfixture.h"
#include "support/testenv.h"

namespace {

// f_ywd of B500: 500 / 1.15.
constexpr double kFywd = 500.0 / 1.15;

// Rectangle b x h (cm), effective depth d, lever arm z = zRatio d, bending in the usual sense
// (bottom in tension), stirrups B500 (type index 2), vertical.
void Rechteck(Schub_Data* s, StahlBeton_Struct* m, double b, double h, double d, double zRatio,
              double V) {
  Init_Schub_Data(s);
  s->material = m;
  s->shape = 0;
  s->bw = b;
  s->h = h;
  s->d = d;
  s->aTop = s->aBot = h - d;
  s->zRatio = zRatio;
  s->xi = 0.3;
  s->sectA = b * h;
  s->sectValue2 = b * h * h * h / 12.0;
  s->sectDepth = h / 2.0;
  s->M = 100.0;
  s->V = s->V0 = V;
  s->stirrupGrade = 2;
}

}  // namespace

TEST(Schub, InitSetsTheDefaults) {
  Schub_Data s;
  std::memset(&s, 0x5a, sizeof s);
  Init_Schub_Data(&s);
  EXPECT_EQ(s.alpha, 90.0);
  EXPECT_EQ(s.sigmaSl, 300.0);
  EXPECT_EQ(s.jointBeta, 1.0);
  EXPECT_EQ(s.circleFactor, 1.0);
  EXPECT_EQ(s.strutFactor, 1.0);
  EXPECT_EQ(s.vminOn, 1);
  EXPECT_EQ(s.jointRoughness, 2);
  EXPECT_EQ(s.V, 0.0);
  EXPECT_EQ(s.material, nullptr);
  EXPECT_EQ(s.asw[2], 0.0);
}

// V_Rd,c of EN 1992-1-1 (6.2a/b), b 300 mm, rho_l 1 %, N = 0, V_Ed far below V_Rd,c:
// k = 1 + sqrt(200/d); EN recommended C_Rd,c = 0.18/1.5 = 0.12, v_min = 0.035 k^1.5 sqrt(f_ck);
// German annex C_Rd,c = 0.15/1.5 = 0.10, v_min = kappa_1/1.5 k^1.5 sqrt(f_ck) (6.3aDE).
// fck 20, d 200: k 2, v = 0.12 2 (20)^(1/3) = 0.6514 > v_min 0.4427; 0.6514 300 200 = 39.09 kN.
// fck 30, d 450: k 1.6667, v = 0.2 30^(1/3) = 0.6214; 83.90 kN.
// fck 40, d 800: k 1.5, v = 0.18 40^(1/3) = 0.6156; 147.74 kN.
// German: 5/6 of each (v above v_min throughout): 32.57, 69.91, 123.12 ...
TEST(Schub, VRdcTableRecommendedAndGerman) {
  struct Fall {
    double fck, d, en, de;
  } const cases[] = {{20, 200, 39.09, 32.57}, {20, 450, 73.29, 61.07}, {20, 800, 117.26, 97.72},
                     {30, 200, 44.74, 37.29}, {30, 450, 83.90, 69.91}, {30, 800, 134.23, 111.86},
                     {40, 200, 49.25, 41.04}, {40, 450, 92.34, 76.95}, {40, 800, 147.74, 123.12}};
  for (bool german : {false, true}) {
    for (const Fall& c : cases) {
      Werkstoff w;
      Beton_Normal(&w.r, c.fck, german);
      Schub_Data s;
      const double dcm = c.d / 10.0;
      Rechteck(&s, &w.r, 30.0, dcm + 5.0, dcm, 0.9, 1.0);
      s.asl = 0.01 * 30.0 * dcm;  // rho_l 1 %
      const int flags = Schubbemessung(1, &s);
      EXPECT_EQ(flags & kSchubFehler, 0);
      EXPECT_NEAR(s.vRes[0], german ? c.de : c.en, 0.01) << c.fck << " " << c.d << " " << german;
      EXPECT_NEAR(s.vAux[0], 1.0, 1e-9);
      EXPECT_EQ(s.asw[0], 0.0);
    }
  }
}

// EN 1992-1-1 with the recommended values, C30/37 (f_cd = 30/1.5 = 20), b 300, d 450, z 405:
// nu = 0.6 (1 - 30/250) = 0.528; V_Rd,max = 300 405 0.528 20 / (cot + tan):
// cot 1 (theta 45): 1 283 040 / 2 = 641.5 kN; cot 2.5: 1 283 040 / 2.9 = 442.4 kN.
// V_Ed 200 kN at cot 2.5: A_sw/s = 200 000 / (405 434.78 2.5) = 0.4543 mm²/mm = 4.543 cm²/m.
// rho_w,min = 0.08 sqrt(30) / 500 = 0.000876 (9.5N); A_sw,min = 0.000876 300 = 2.629 cm²/m.
TEST(Schub, RecommendedStrutAndStirrups) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 200.0);
  s.asl = 10.0;
  s.shearOption = 1;
  int flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, 0);
  EXPECT_NEAR(s.z, 40.5, 1e-9);
  EXPECT_NEAR(1.0 / std::tan(s.thetaRes * M_PI / 180.0), 2.5, 1e-9);
  EXPECT_NEAR(s.strutLimit, 442.4, 0.05);
  EXPECT_NEAR(s.asw[0], 4.543, 0.001);
  EXPECT_NEAR(s.aswMin, 0.08 * std::sqrt(30.0) / 500.0 * 300.0 * 10.0, 1e-9);
  EXPECT_NEAR(s.aswCalc, 4.543, 0.001);
  // V_Rd,c for A_sl 10 cm²: rho 0.00741, v = 0.12 1.6667 (22.22)^(1/3) = 0.5623 N/mm²,
  // 0.5623 300 450 = 75.9 kN; additional tensile force 0.5 200 2.5 = 250 kN (6.18).
  EXPECT_NEAR(s.vRes[0], 75.9, 0.05);
  EXPECT_NEAR(s.sigmaStrut, 250.0, 1e-9);
  EXPECT_EQ(s.shearRange[0], 1);  // r1 = 1.0 for the recommended values

  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 200.0);
  s.asl = 10.0;
  s.thetaDeg = 45.0;
  flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, 0);
  EXPECT_NEAR(s.strutLimit, 641.5, 0.05);
  EXPECT_NEAR(s.asw[0], 200000.0 / (405.0 * kFywd) * 10.0, 1e-9);

  EXPECT_NEAR(Calc_Mindestschubbewehrung(kNormEN, 30.0, 2.9, 500.0, w.r.ec2), 0.000876, 5e-7);
  EXPECT_EQ(Calc_Mindestschubbewehrung(kNormDIN1988, 30.0, 2.9, 500.0, w.r.ec2), 0.0);
  EXPECT_EQ(Calc_Mindestschubbewehrung(kNormEN, 30.0, 2.9, 0.0, w.r.ec2), 0.0);
  // ÖNORM B 4700: 0.15 f_ctm / f_yk.
  EXPECT_NEAR(Calc_Mindestschubbewehrung(kNormOENORM, 30.0, 2.9, 500.0, w.r.ec2), 0.00087, 1e-12);
}

// V_Ed,max above V_Rd,max at cot 2.5 but below V_0/2 = 641.5 kN: the strut gets steeper until
// V_Rd,max = V_Ed (sin 2 theta = 2 V_Ed / V_0); above V_0/2 the section fails.
TEST(Schub, SteeperStrutUpToFortyFiveDegrees) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 500.0);
  s.asl = 10.0;
  int flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, kSchubSteiler);
  const double theta = std::asin(2.0 * 500000.0 / 1283040.0) / 2.0;
  EXPECT_NEAR(s.thetaRes, theta * 180.0 / M_PI, 1e-9);
  EXPECT_NEAR(s.strutLimit, 500.0, 1e-9);
  EXPECT_NEAR(s.asw[0], 500000.0 * std::tan(theta) / (405.0 * kFywd) * 10.0, 1e-9);

  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 650.0);
  s.asl = 10.0;
  flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, kSchubVersagen | kSchubFehler);
  EXPECT_EQ(s.asw[0], 0.0);
  EXPECT_NEAR(s.strutLimit, 442.4, 0.05);
}

// German annex, C30/37 (f_cd = 0.85 30 / 1.5 = 17), b 300, d 450, z/d 0.919 capped by the
// cover c = 30 mm: z <= d - 2c = 390 mm (NA 6.2.3 (1)). V_Ed 200 kN, A_sl 8.1265 cm².
// V_Rd,cc = 0.24 30^(1/3) 300 390 = 87.25 kN (6.7bDE); cot = 1.2 / (1 - 87.25/200) = 2.1286
// (6.7aDE); A_sw/s = 200 000 / (434.78 390 2.1286) = 5.541 cm²/m; V_Rd,max = 300 390 0.75 17
// / (2.1286 + 1/2.1286) = 574.1 kN; V_Rd,c: rho 0.00602, v = 0.1 1.6667 (18.06)^(1/3) =
// 0.4372, 59.03 kN; A_sw,min = 0.16 2.8965/500 300 = 2.781 cm²/m.
// Given 40°: A_sw/s = 200 000 / (434.78 390 1.19175) = 9.897, V_Rd,max 1 491 750 / (1.19175
// + 0.83910) = 734.5 kN.
TEST(Schub, GermanAnnexBeam) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, true);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.919, 200.0);
  s.asl = 8.1265;
  s.cvl = 3.0;
  s.shearOption = 1;
  int flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, 0);
  EXPECT_NEAR(s.z, 39.0, 1e-9);
  const double cot = 1.0 / std::tan(s.thetaRes * M_PI / 180.0);
  EXPECT_NEAR(cot, 2.1286, 1e-4);
  EXPECT_NEAR(s.asw[0], 5.541, 0.001);
  EXPECT_NEAR(s.strutLimit, 574.1, 0.05);
  EXPECT_NEAR(s.vRes[0], 59.03, 0.01);
  EXPECT_NEAR(s.aswMin, 2.781, 0.001);
  EXPECT_NEAR(s.fctd, 0.85 * 0.7 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 1.5, 1e-12);
  // German ranges: r1 0.3, r2 0.6 of V_Rd,max: 200 > 0.3 574.1 = 172.2, <= 344.5: range 2.
  EXPECT_EQ(s.shearRange[0], 2);

  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.919, 200.0);
  s.asl = 8.1265;
  s.cvl = 3.0;
  s.thetaDeg = 40.0;
  flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, 0);
  EXPECT_NEAR(s.asw[0], 9.897, 0.001);
  EXPECT_NEAR(s.strutLimit, 734.5, 0.05);
  EXPECT_NEAR(s.thetaRes, 40.0, 1e-9);

  // kappa_1 of (6.3aDE): 0.0525 up to d 600, 0.045 at 700, 0.0375 from 800; with rho_l 0 the
  // v_min governs: v_min = kappa_1/1.5 k^1.5 sqrt(30) (flag 0x10000).
  for (double d : {700.0, 900.0}) {
    Rechteck(&s, &w.r, 30.0, d / 10.0 + 5.0, d / 10.0, 0.9, 1.0);
    s.asl = 0.0;
    flags = Schubbemessung(1, &s);
    EXPECT_EQ(flags, kSchubVmin);
    const double k = 1.0 + std::sqrt(200.0 / d);
    const double kappa = d < 800.0 ? 0.045 : 0.0375;
    EXPECT_NEAR(s.vRes[0], kappa / 1.5 * std::pow(k, 1.5) * std::sqrt(30.0) * 300.0 * d / 1000.0,
                1e-9);
  }
  EXPECT_NEAR(Calc_Mindestschubbewehrung(kNormEN, 30, 2.9, 500, w.r.ec2), 0.000928, 1e-12);
}

// V = 100 kN for the strut and the joint, V0 = 60 kN for the stirrups: the stirrups follow
// 60 kN; V0 = 120 kN raises everything but the joint to 120 kN.
TEST(Schub, V0DrivesTheStirrupsVDrivesTheStrut) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  for (double v0 : {60.0, 120.0}) {
    Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 100.0);
    s.V0 = v0;
    s.asl = 0.0;
    s.vminOn = 0;  // V_Rd,c = 0: stirrups for every force
    s.jointCheck = 1;
    s.jointRoughness = 1;
    EXPECT_EQ(Schubbemessung(1, &s) & kSchubFehler, 0);
    EXPECT_NEAR(s.asw[0], v0 * 1000.0 / (405.0 * kFywd * 2.5) * 10.0, 1e-9);
    EXPECT_NEAR(s.sigmaStrut, 0.5 * v0 * 2.5, 1e-9);
    EXPECT_NEAR(s.vEdi, 100000.0 / 405.0, 1e-9);
  }
}

// Stirrup angle: 0 is vertical, 89.5° counts as vertical, 45°..89° are designed as given;
// 30° and 135° are no stirrups of EN 1992-1-1 6.2.3 (1): refused (0x29), no design.
TEST(Schub, StirrupAngleOutsideFortyFiveToNinetyIsRefused) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  struct Fall {
    double alpha;
    int flags;
    double written;
  } const cases[] = {{0.0, 0, 90.0},     {89.5, 0, 90.0},     {45.0, 0, 45.0},
                     {60.0, 0, 60.0},    {30.0, 0x29, 30.0},  {135.0, 0x29, 135.0},
                     {95.0, 0x29, 95.0}, {-10.0, 0x29, -10.0}};
  for (const Fall& c : cases) {
    Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 200.0);
    s.asl = 10.0;
    s.thetaDeg = 45.0;
    s.alpha = c.alpha;
    EXPECT_EQ(Schubbemessung(1, &s), c.flags) << c.alpha;
    EXPECT_EQ(s.alpha, c.written) << c.alpha;
    if (c.flags) {
      EXPECT_EQ(s.asw[0], 0.0);
      EXPECT_EQ(s.strutLimit, -1.0);
    }
  }
  // 60° at 45°: A_sw/s = V / (z f_ywd (1 + cot 60) sin 60) (6.13).
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 200.0);
  s.asl = 10.0;
  s.thetaDeg = 45.0;
  s.alpha = 60.0;
  Schubbemessung(1, &s);
  const double a = 60.0 * M_PI / 180.0;
  EXPECT_NEAR(s.asw[0], 200000.0 / (405.0 * kFywd * (1.0 + 1.0 / std::tan(a)) * std::sin(a)) * 10.0,
              1e-9);

  // Resistance of given stirrups (6.13): (cot theta + cot alpha) A_sw/s f_ywd z sin alpha.
  s.alpha = 90.0;
  s.thetaRes = 45.0;
  s.z = 40.5;
  EXPECT_NEAR(Calc_Schubtragfaehigkeit(&s, 10.0, 0), 10.0 * 0.1 * kFywd * 405.0 * 1e-3, 1e-9);
  EXPECT_EQ(Calc_Schubtragfaehigkeit(&s, 0.0, 0), 0.0);
  s.alpha = 30.0;
  EXPECT_EQ(Calc_Schubtragfaehigkeit(&s, 10.0, 0), -1.0);
  s.alpha = 89.5;
  EXPECT_NEAR(Calc_Schubtragfaehigkeit(&s, 10.0, 0), 10.0 * 0.1 * kFywd * 405.0 * 1e-3, 1e-9);
  EXPECT_EQ(s.alpha, 89.5);
  s.alpha = 90.0;
  s.stirrupGrade = 14;
  EXPECT_EQ(Calc_Schubtragfaehigkeit(&s, 10.0, 0), -1.0);
}

// Slab of the first kind under the German rules, b/h = 30 (wide): with stirrups required
// the minimum keeps 0.6 of the beam value (NA 9.3.2 (2)); without, none. Never negative.
TEST(Schub, WideSlabMinimumStaysPositive) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, true);
  Schub_Data s;
  for (double v : {2000.0, 10.0}) {
    Rechteck(&s, &w.r, 600.0, 20.0, 17.0, 0.9, v);
    s.memberKind = 1;
    s.shearOption = 1;
    s.asl = 0.0;
    Schubbemessung(1, &s);
    const double beam = 0.16 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500.0 * 6000.0 * 10.0;
    EXPECT_NEAR(s.aswMin, v > 100.0 ? 0.6 * beam : 0.0, 1e-9) << v;
    EXPECT_GE(s.aswMin, 0.0);
  }
  // b/h = 4.5 with stirrups: 1.0 - 0.4 (4.5 - 4) = 0.8 of the beam value.
  Rechteck(&s, &w.r, 90.0, 20.0, 17.0, 0.9, 300.0);
  s.memberKind = 1;
  s.shearOption = 1;
  s.asl = 0.0;
  Schubbemessung(1, &s);
  EXPECT_NEAR(s.aswMin, 0.8 * 0.16 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500.0 * 900.0 * 10.0, 1e-9);
}

// Torsion, EN recommended, 30 x 60 cm, T 30 kNm, V 0, theta 45°: t = A/u = 1800/180 = 10 cm,
// A_k = 500 200 = 100 000 mm², u_k = 1400 mm; T_Rd,max = 2 0.528 20 100 100 000 0.5 =
// 105.6 kNm (6.30); A_sw/s = 30e6 / (434.78 2e5 1) = 0.3450 mm²/mm = 3.450 cm²/m;
// A_sl = 3.450 1400 0.001 = 4.830 cm² (6.28).
TEST(Schub, TorsionRecommended) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 0.0);
  s.T = 30.0;
  s.thetaDeg = 45.0;
  int flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, 0);
  EXPECT_NEAR(s.tef, 10.0, 1e-9);
  EXPECT_NEAR(s.zWall, 50.0, 1e-9);
  EXPECT_NEAR(s.TRdMax, 105.6, 1e-9);
  EXPECT_NEAR(s.aswT[0], 3.450, 0.0005);
  EXPECT_NEAR(s.aslT[0], 4.830, 0.0005);
  EXPECT_EQ(s.ratioVT[0], -1.0);  // no strut check of shear without shear

  // With V 100 kN: T_Rd,c = 2 A_k t f_ctd nu = 14.3 kNm < T, so steel; (6.29) linear:
  // 30/105.6 + 100/V_Rd,max with V_Rd,max = 20 300 495 0.528 / 2 = 784.08 kN.
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 100.0);
  s.T = 30.0;
  s.thetaDeg = 45.0;
  s.asl = 10.0;
  flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, 0);
  EXPECT_NEAR(s.ratioVT[0], 30.0 / 105.6 + 100.0 / 784.08, 1e-9);
}

// German rules: the interaction takes the squares; a small torsion moment with
// T <= b V / 4.5 and V + 4.5 T / b <= V_Rd,c needs no torsion steel (NA 6.3.2 (5)).
TEST(Schub, TorsionGerman) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, true);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 100.0);
  s.T = 30.0;
  s.thetaDeg = 45.0;
  s.asl = 10.0;
  int flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags & kSchubFehler, 0);
  // German torsion wall t = a_top + a_bot = 10 cm.
  EXPECT_NEAR(s.tef, 10.0, 1e-9);
  const double rT = 30.0 / s.TRdMax, rV = 100.0 / s.strutLimit;
  EXPECT_NEAR(s.ratioVT[0], rT * rT + rV * rV, 1e-12);
  // T_Rd,max = 2 0.525 17 100 1e5 0.5 = 89.25 kNm (nu = 0.525 nu_2 of the annex, NDP 6.3.2
  // (4), nu_2 = 1.0 for C30/37; alpha_cc 0.85).
  EXPECT_NEAR(s.TRdMax, 89.25, 1e-9);

  // b V / 4.5 = 300 50 000 / 4.5 = 3.33 kNm > 2 kNm; V + 4.5 T/b = 80 kN; V_Rd,c with
  // rho 2 %: 0.1 1.603 (60)^(1/3) 300 550 = 103.6 kN > 80 kN.
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 50.0);
  s.T = 2.0;
  s.asl = 0.02 * 30.0 * 55.0;
  flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags & (kSchubTorsionFrei | kSchubFehler), kSchubTorsionFrei);
  EXPECT_EQ(s.aswT[0], 0.0);
  EXPECT_NEAR(s.TLimit, 300.0 * 50000.0 / 4.5 / 1e6, 1e-12);
  EXPECT_NEAR(s.VLimit, 80.0, 1e-9);
}

// A torsion moment above T_Rd,max at cot 2.5 (2 0.528 20 100 1e5 = 211.2 kNm times
// k_s = 1/2.9: 72.8 kNm) but below T_Rd,max,0 / 2 = 105.6 kNm: the strut is made steeper once
// (sin 2 theta = 2 T / T_Rd,max,0) and the web runs a second pass at that angle.
TEST(Schub, TorsionSteeperStrutRestartsTheWebOnce) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 0.0);
  s.asl = 10.0;
  s.T = 90.0;
  EXPECT_EQ(Schubbemessung(1, &s), kSchubSteiler);
  const double theta = std::asin(2.0 * 90.0 / 211.2) / 2.0;
  const double cot = 1.0 / std::tan(theta);
  EXPECT_NEAR(s.thetaRes, theta * 180.0 / M_PI, 1e-9);
  EXPECT_NEAR(s.TRdMax, 90.0, 1e-9);
  EXPECT_NEAR(s.aswT[0], 90e6 / (kFywd * 2e5 * cot) * 10.0, 1e-9);
  EXPECT_NEAR(s.aslT[0], cot * cot * s.aswT[0] * 1400.0 * 0.001, 1e-9);

  // With shear as well the web's V_Rd,max is taken at the new angle (second pass):
  // 20 300 495 0.528 / (cot + tan); the struts are then fully used by torsion alone, so the
  // interaction (6.29) fails.
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 50.0);
  s.asl = 10.0;
  s.T = 90.0;
  EXPECT_EQ(Schubbemessung(1, &s), kSchubSteiler | kSchubInteraktion | kSchubFehler);
  EXPECT_NEAR(s.strutLimit, 20.0 * 300.0 * 495.0 * 0.528 / (cot + 1.0 / cot) / 1000.0, 1e-9);
  EXPECT_NEAR(s.ratioVT[0], 1.0 + 50.0 / s.strutLimit, 1e-9);

  // Beyond T_Rd,max,0 / 2 no angle helps: torsion failure.
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 50.0);
  s.asl = 10.0;
  s.T = 110.0;
  EXPECT_EQ(Schubbemessung(1, &s) & (kSchubTorsionVersagen | kSchubFehler),
            kSchubTorsionVersagen | kSchubFehler);
  EXPECT_EQ(s.aswT[0], 0.0);
}

// Joint under the German rules, rough (c 0.40, mu 0.70, nu 0.50), b_i 300, z 405, V 200 kN:
// v_Edi = 200 000 / 405 = 493.8 N/mm; v_Rdi,c = 0.40 f_ctd b_i with f_ctd = 0.85 0.7 2.8965
// / 1.5 = 1.1489: 137.9 N/mm; A_s = (493.8 - 137.9) / (434.78 1.2 0.7) = 9.746 cm²/m;
// v_Rdi,max = 0.5 0.50 17 300 = 1275 N/mm (6.25 with NA).
TEST(Schub, JointGerman) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, true);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 200.0);
  s.asl = 10.0;
  s.jointCheck = 1;
  s.jointRoughness = 1;
  int flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags & kSchubFehler, 0);
  EXPECT_NEAR(s.zJoint, 40.5, 1e-9);
  EXPECT_NEAR(s.vEdi, 493.8, 0.05);
  EXPECT_NEAR(s.vRdiC, 137.9, 0.05);
  EXPECT_NEAR(s.asJoint, 9.746, 0.001);
  EXPECT_NEAR(s.vRdiMax, 1275.0, 1e-9);
  EXPECT_NEAR(s.jointThetaRes, 45.0, 1e-9);
  EXPECT_EQ(s.jointRange, 2);  // 0.3 1275 = 382.5 < 493.8 <= 0.6 1275
  const double r = Calc_Schubtragfaehigkeit(&s, s.asJoint, 1);
  EXPECT_NEAR(r, 1.2 * 0.7 * s.asJoint * kFywd * 0.1, 1e-9);

  // Joint width larger than the web is cut to it; tension across the joint drops friction
  // (flag 0x80000) for host applications other than 50 and 125.
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 200.0);
  s.asl = 10.0;
  s.jointCheck = 1;
  s.jointRoughness = 1;
  s.jointWidth = 50.0;
  s.jointNormalForce = -100.0;  // compression 100 kN/m: sigma_n = 0.333 N/mm²
  Schubbemessung(1, &s);
  EXPECT_NEAR(s.vRdiC, 137.9 + 0.7 * 100.0, 0.05);
}

// DIN 1045 (1988) table 13, B 25 (tau012 0.75, tau02 1.8, tau03 3.0), BSt 420 stirrups,
// b_w 30, z = 0.875 50 = 43.75, V = 100 kN (load factor 1.75, so V_s = 100):
// tau0 = 100 / (30 43.75) 10 = 0.762 N/mm², range 2; full coverage A_sw = 0.762 1.75 30 100
// / 420 = 9.52 cm²/m; reduced: tau = max(0.4 0.762, 0.762²/1.8) = 0.3226, 4.03 cm²/m.
TEST(SchubDIN1988, ShearRangesOfTable13) {
  Werkstoff w;
  Beton_DIN1988(&w.r, 1);
  Schub_Data s;
  for (int option : {0, 1}) {
    Rechteck(&s, &w.r, 30.0, 55.0, 50.0, 0.0, 100.0);
    s.asl = 1.75;
    s.stirrupGrade = 1;
    s.shearOption = option;
    const int flags = Schubbemessung(0, &s);
    EXPECT_EQ(flags, 0);
    EXPECT_NEAR(s.z, 43.75, 1e-12);
    EXPECT_NEAR(s.vRes[0], 0.762, 0.0005);
    EXPECT_EQ(s.shearRange[0], 2);
    EXPECT_NEAR(s.asw[0], option ? 4.03 : 9.52, 0.005);
    EXPECT_NEAR(s.strutLimit, 1.8, 1e-12);
  }
  // tau0 = 2.0 between tau02 and tau03: h 25 cannot use range 3 (0x09, limit tau02); h 30 can:
  // A_sw = 2.0 1.75 30 100 / 420 = 25.0 cm²/m.
  struct Fall {
    double h, d;
    int flags, range;
  } const cases[] = {{25.0, 22.0, 0x09, 2}, {30.0, 27.0, 0, 3}};
  for (const Fall& c : cases) {
    Rechteck(&s, &w.r, 30.0, c.h, c.d, 0.0, 2.0 * 30.0 * 0.875 * c.d / 10.0);
    s.asl = 1.75;
    s.stirrupGrade = 1;
    EXPECT_EQ(Schubbemessung(0, &s), c.flags) << c.h;
    EXPECT_EQ(s.shearRange[0], c.range);
    EXPECT_NEAR(s.strutLimit, c.flags ? 1.8 : 3.0, 1e-12);
    EXPECT_NEAR(s.asw[0], c.flags ? 0.0 : 25.0, 1e-9);
  }
}

// A stirrup type outside the table is refused (0x09), and the precast reduction of the
// limits does not stay in the table for the next design.
TEST(SchubDIN1988, BadStirrupTypeAndPrecastRowOnACopy) {
  Werkstoff w;
  Beton_DIN1988(&w.r, 1);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 55.0, 50.0, 0.0, 100.0);
  s.asl = 1.75;
  s.stirrupGrade = 14;
  EXPECT_EQ(Schubbemessung(0, &s), 0x09);
  EXPECT_EQ(s.asw[0], 0.0);

  // Precast: tau02 becomes 0.7 0.75 = 0.525 and tau03 the old 1.8; tau0 0.762 lies in range
  // 3, lowered by one to 2.
  Rechteck(&s, &w.r, 30.0, 55.0, 50.0, 0.0, 100.0);
  s.asl = 1.75;
  s.stirrupGrade = 1;
  s.jointCheck = 1;
  EXPECT_EQ(Schubbemessung(0, &s), 0);
  EXPECT_EQ(s.shearRange[0], 2);
  EXPECT_NEAR(s.strutLimit, 1.8, 1e-12);
  Rechteck(&s, &w.r, 30.0, 55.0, 50.0, 0.0, 100.0);
  s.asl = 1.75;
  s.stirrupGrade = 1;
  EXPECT_EQ(Schubbemessung(0, &s), 0);
  EXPECT_NEAR(s.strutLimit, 1.8, 1e-12);
  EXPECT_EQ(s.shearRange[0], 2);
}

// St. Venant values: d/b = 2.5 lies halfway between 2.0 and 3.0: alpha = (0.229 + 0.263)/2 =
// 0.246, beta = (0.246 + 0.267)/2 = 0.2565; W_T = beta b² d, I_T = alpha b³ d. From d/b 10 on
// both are 1/3 (0.333); below 1 the square's values.
TEST(SchubDIN1988, RectangleTorsionValues) {
  double WT, IT;
  Calc_Rechteck_Torsionswerte(20.0, 50.0, &WT, &IT);
  EXPECT_NEAR(WT, 0.2565 * 400.0 * 50.0, 1e-9);
  EXPECT_NEAR(IT, 0.246 * 8000.0 * 50.0, 1e-9);
  Calc_Rechteck_Torsionswerte(10.0, 100.0, &WT, &IT);
  EXPECT_NEAR(WT, 0.333 * 100.0 * 100.0, 1e-9);
  Calc_Rechteck_Torsionswerte(30.0, 20.0, &WT, &IT);
  EXPECT_NEAR(WT, 0.208 * 900.0 * 20.0, 1e-9);
}

// A fully compressed section whose stresses cannot be evaluated (a trapezoid has no standard
// values) is a shear failure, not tau0 = 0.
TEST(SchubDIN1988, UnevaluatedStressesFailTheShearDesign) {
  Werkstoff w;
  Beton_DIN1988(&w.r, 1);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 55.0, 50.0, 0.0, 100.0);
  s.shape = 4;
  s.bfTop = 40.0;
  s.asl = 1.75;
  s.stirrupGrade = 1;
  s.N = -500.0;
  s.xi = 0.0;
  EXPECT_EQ(Schubbemessung(0, &s) & 0x09, 0x09);
}

// Principal compressive stress check: f_cd 20, eta_1 1: sigma_2 = -20.005 passes and is set to
// the limit, -20.02 fails and keeps its value; DIN 1045 (1988): beta_R / 2.1 = 21 / 2.1 = 10.
// A centric force N on 30 x 50 gives sigma = 10 N / 1500 N/mm².
TEST(SchubHauptdruck, LimitAndTolerance) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  struct Fall {
    double sigma;
    int flags;
    double strut;
  } const cases[] = {{0.0, 0, 0.0}, {-20.005, 0, 20.0}, {-20.02, 0x09, 20.02}};
  for (const Fall& c : cases) {
    Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 0.0);
    s.M = 0.0;
    s.N = c.sigma * 1500.0 / 10.0;
    s.checkMode = -1;
    EXPECT_EQ(Schubbemessung(1, &s), c.flags) << c.sigma;
    EXPECT_NEAR(s.strutLimit, 20.0, 1e-12);
    EXPECT_NEAR(s.sigmaStrut, c.strut, 1e-9);
  }
  Werkstoff alt;
  Beton_DIN1988(&alt.r, 1);
  alt.r.beton[0].f_cd = 21.0;
  Rechteck(&s, &alt.r, 30.0, 50.0, 45.0, 0.9, 0.0);
  s.checkMode = -1;
  EXPECT_EQ(Schubbemessung(0, &s), 0);
  EXPECT_NEAR(s.strutLimit, 10.0, 1e-12);

  // A polygon has no stresses: not shown to be safe.
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 50.0);
  s.shape = 4;
  s.checkMode = -1;
  EXPECT_EQ(Schubbemessung(1, &s), 0x09);
}

// The stress evaluation hands an I section on as the T of its top flange (higher stresses).
TEST(SchubHauptdruck, ISectionIsCheckedAsItsTopT) {
  double a[4], b[4];
  EXPECT_EQ(Get_Hauptspannungen(2, 60, 20, 10, 80, 10, 1, 1, 1, -300, 150, -120, &a[0], &a[1],
                                &a[2], &a[3]),
            0);
  Calc_Hauptspannungen(1, 60, 20, 10, 80, 0, 0, -300, 150, 120, &b[0], &b[3], &b[2], &b[1]);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(a[i], b[i]) << i;
  EXPECT_EQ(Get_Hauptspannungen(4, 60, 20, 10, 80, 10, 1, 1, 1, -300, 150, -120, &a[0], &a[1],
                                &a[2], &a[3]),
            1);
  EXPECT_EQ(a[0], 0.0);
}

// The dispatcher: invalid dimensions give 0x01 with the bits of the actions present and no
// design; the results stay at their reset values.
TEST(SchubDispatcher, InvalidInputAndResetValues) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 50.0);
  s.h = 0.0;
  s.asw[0] = 7.0;
  EXPECT_EQ(Schubbemessung(1, &s), 0x09);
  EXPECT_EQ(s.asw[0], 0.0);
  EXPECT_EQ(s.vRes[0], -1.0);
  EXPECT_EQ(s.strutLimit, -1.0);
  EXPECT_EQ(s.vEdi, -1.0);
  s.T = 10.0;
  EXPECT_EQ(Schubbemessung(1, &s), 0x69);
  EXPECT_EQ(s.TRdMax, -1.0);

  // A circle needs no top axis distance.
  Rechteck(&s, &w.r, 60.0, 60.0, 55.0, 0.9, 50.0);
  s.shape = 3;
  s.hfTop = 30.0;
  s.aTop = 0.0;
  EXPECT_EQ(Schubbemessung(1, &s) & kSchubFehler, 0);

  // DIN 1045 (1988) knows only the old grades.
  Werkstoff neu;
  Beton_DIN1988(&neu.r, 5);
  Rechteck(&s, &neu.r, 30.0, 50.0, 45.0, 0.0, 50.0);
  EXPECT_EQ(Schubbemessung(0, &s) & kSchubFehler, kSchubFehler);
}

// A dimension or force that is not a finite number is invalid input: the design fails with the
// results at their reset values, never NaN stirrups under flags 0. A NaN force counts as
// acting (shear 0x08, torsion 0x20 and their interaction 0x40).
TEST(SchubDispatcher, NonFiniteInputFails) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  struct Fall {
    const char* name;
    void (*setzen)(Schub_Data&, double);
    double wert;
    int flags;
  };
  const Fall faelle[] = {
      {"V", [](Schub_Data& s, double x) { s.V = s.V0 = x; }, nan, 0x09},
      {"V0 only", [](Schub_Data& s, double x) { s.V0 = x; }, inf, 0x09},
      {"h", [](Schub_Data& s, double x) { s.h = x; }, nan, 0x09},
      {"bw", [](Schub_Data& s, double x) { s.bw = x; }, inf, 0x09},
      {"d", [](Schub_Data& s, double x) { s.d = x; }, nan, 0x09},
      {"N", [](Schub_Data& s, double x) { s.N = x; }, nan, 0x09},
      {"M", [](Schub_Data& s, double x) { s.M = x; }, -inf, 0x09},
      {"asl", [](Schub_Data& s, double x) { s.asl = x; }, nan, 0x09},
      {"strut angle", [](Schub_Data& s, double x) { s.thetaDeg = x; }, nan, 0x09},
      {"T", [](Schub_Data& s, double x) { s.T = x; }, nan, 0x69},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Werkstoff w;
    Beton_Normal(&w.r, 30.0, true);
    Schub_Data s;
    Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.919, 200.0);
    s.asl = 8.1265;
    f.setzen(s, f.wert);
    EXPECT_EQ(Schubbemessung(1, &s), f.flags);
    EXPECT_EQ(s.asw[0], 0.0);
    EXPECT_EQ(s.vRes[0], -1.0);
    EXPECT_EQ(s.strutLimit, -1.0);
    EXPECT_EQ(s.thetaRes, -1.0);
  }
}

// An inverted T (the wide part at the bottom) is designed upside down.
TEST(SchubDispatcher, InvertedTee) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &w.r, 100.0, 60.0, 55.0, 0.9, 50.0);
  s.shape = 1;
  s.bfTop = 20.0;
  s.hfTop = 15.0;
  s.aTop = 3.0;
  s.aBot = 5.0;
  s.sectDepth = 40.0;
  Schubbemessung(1, &s);
  EXPECT_EQ(s.bw, 20.0);
  EXPECT_EQ(s.bfTop, 100.0);
  EXPECT_EQ(s.hfTop, 45.0);
  EXPECT_EQ(s.aTop, 5.0);
  EXPECT_EQ(s.aBot, 3.0);
  EXPECT_EQ(s.sectDepth, 20.0);
}

// Flange connection of a T beam, EN recommended values, flange 130 x 15 cm on a web 30 cm,
// z = 0.9 55 = 49.5 cm, flange in compression (M > 0), dM 200 kNm over dx 1 m:
// Delta F = 200e6 / 495 500 / (300 + 1000) = 155 400 N (overhang 500 mm of 1300 mm);
// v_Ed = Delta F / (h_f dx) = 1.036 N/mm² > k f_ctd = 0.4 1.3517 (6.2.4 (6)), so steel:
// A_sf/s_f = 155 400 / (434.78 1000 1.2) = 2.978 cm²/m (6.21, cot theta_f 1.2); strut
// nu f_cd sin cos = 0.528 20 / (1/1.2 + 1.2) = 5.193 N/mm² (6.22). EN results per area:
// kN/cm² (N/mm² / 10).
TEST(Schub, FlangeConnectionOfATee) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 100.0);
  s.shape = 1;
  s.bfTop = 130.0;
  s.hfTop = 15.0;
  s.asl = 10.0;
  s.dx = 1.0;
  s.dM = 200.0;
  EXPECT_EQ(Schubbemessung(1, &s) & kSchubFehler, 0);
  const double dF = 200e6 / 495.0 * 500.0 / 1300.0;
  EXPECT_NEAR(s.asw[1], dF * 10.0 / (kFywd * 1000.0 * 1.2), 1e-9);
  EXPECT_NEAR(s.vAux[1], 1.2, 1e-12);
  EXPECT_NEAR(s.vTors[1], dF / (150.0 * 1000.0) / 10.0, 1e-9);
  EXPECT_NEAR(s.vRes[1], 0.528 * 20.0 / (1.0 / 1.2 + 1.2) / 10.0, 1e-9);

  // M = 0: neither flange is in compression or tension; the flange results stay 0.
  Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 100.0);
  s.shape = 1;
  s.bfTop = 130.0;
  s.hfTop = 15.0;
  s.asl = 10.0;
  s.dx = 1.0;
  s.dM = 200.0;
  s.M = 0.0;
  Schubbemessung(1, &s);
  EXPECT_EQ(s.asw[1], 0.0);
  EXPECT_EQ(s.vRes[1], 0.0);
  EXPECT_EQ(s.vTors[1], 0.0);
}

// Family values from the codes: DIN-Fb 102 4.3.2.4.4 limits cot theta to 4/7 .. 7/4; the
// German annex reduces nu by nu_2 = 1.1 - f_ck/500 for C70 (0.96); DIN 1045-1 takes f_ctd of
// plain concrete, gamma_c 1.8 (0.7 f_ctm / 1.8) and C_Rd,c 0.10 in its own variant;
// ÖNORM B 4700 caps k_s at 0.7 and bounds ranges 1 and 2 by 0.2 and 2/3 of V_Rd,max.
TEST(Schub, FamilyValues) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Init_NAD_EC2(1, w.r.ec2);
  w.r.en1992_1 = 0;
  w.r.din_fb102 = 1;
  Schub_Familie f = Schub_Familienwerte(&w.r, w.r.ec2, false);
  EXPECT_EQ(f.code, kNormDINFb);
  EXPECT_NEAR(f.cotMin, 4.0 / 7.0, 1e-15);
  EXPECT_NEAR(f.cotMax, 1.75, 1e-15);
  EXPECT_NEAR(f.fctd, 0.7 * w.r.beton[0].f_ctm / 1.8, 1e-12);
  EXPECT_NEAR(f.CRdc, 0.10, 1e-12);
  EXPECT_EQ(f.r1, 0.3);

  w.r.din_fb102 = 0;
  w.r.oenorm = 1;
  f = Schub_Familienwerte(&w.r, w.r.ec2, false);
  EXPECT_EQ(f.code, kNormOENORM);
  EXPECT_EQ(f.ksCap, 0.7);
  EXPECT_EQ(f.r1, 0.2);
  EXPECT_NEAR(f.r2, 2.0 / 3.0, 1e-15);

  Werkstoff de;
  Beton_Normal(&de.r, 70.0, true);
  f = Schub_Familienwerte(&de.r, de.r.ec2, true);
  EXPECT_NEAR(f.nu2, 0.96, 1e-12);
  EXPECT_NEAR(f.cotMin, 0.5773503, 1e-12);  // inclined stirrups: theta up to 60°

  // EN 1992-2 takes the bridge set; lightweight concrete its own C_Rd,c (EN 1992-1-1 11.6.1:
  // 0.15 / gamma_c) and k1.
  Werkstoff br;
  Beton_Normal(&br.r, 30.0, false);
  br.r.en1992_1 = 0;
  br.r.en1992_2 = 1;
  br.r.ec2->crdc_br = 0.21;
  f = Schub_Familienwerte(&br.r, br.r.ec2, false);
  EXPECT_EQ(f.code, kNormEN2);
  EXPECT_NEAR(f.CRdc, 0.14, 1e-12);
  br.r.en1992_2 = 0;
  br.r.en1992_1 = 1;
  br.r.beton[0].lightweight = 1;
  f = Schub_Familienwerte(&br.r, br.r.ec2, false);
  EXPECT_NEAR(f.CRdc, 0.10, 1e-12);
}

// Uncracked member (EN 1992-1-1 12.6.3): 30 x 50 cm under N = -300 kN, V 50 kN: sigma_cp =
// 2 N/mm², largest principal tension (-2 + sqrt(4 + 4 0.5²))/2 = 0.118 < f_ctd,pl, so
// uncracked. Plain concrete works with f_ctd,pl = alpha_ct,pl 0.7 f_ctm / gamma_c (12.1),
// recommended alpha_ct,pl 0.8: 0.8 0.7 2.8965 / 1.5 = 1.0814 (the alpha_ct 1.0 of reinforced
// members gave 1.3517). sigma_c,lim = 20 - 2 sqrt(1.0814 21.0814) = 10.45 > 2, so
// f_cvd = sqrt(f_ctd² + sigma f_ctd) = 1.8254 (12.6.3 (12.7)); V_Rd = f_cvd A_cc / k with the
// recommended k = 1.5: 1.8254 150 000 / 1.5 = 182.54 kN; no stirrups, no minimum.
TEST(Schub, UncrackedMemberByPrincipalStresses) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.0, 50.0);
  s.M = 0.0;
  s.N = -300.0;
  s.xi = 1.2;  // the whole section compressed (x = 54 cm > h)
  s.plainConcrete = 1;
  s.shearOption = 1;
  const int flags = Schubbemessung(1, &s);
  EXPECT_EQ(flags, kSchubUngerissen);
  const double fctd = 0.8 * 0.7 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 1.5;
  const double fcvd = std::sqrt(fctd * fctd + 2.0 * fctd);
  EXPECT_NEAR(s.fctd, fctd, 1e-12);
  EXPECT_NEAR(s.vRes[0], fcvd * 150000.0 / 1.5 / 1000.0, 1e-9);
  EXPECT_NEAR(s.vRes[0], 182.54, 0.01);
  EXPECT_NEAR(s.z, 2.0 / 3.0 * 50.0, 1e-12);  // fully compressed: z = 2/3 h
  EXPECT_EQ(s.asw[0], 0.0);
  EXPECT_EQ(s.aswMin, 0.0);
}

// DIN 1045-1 (70a) with the plain-concrete factor (mode word 0): v_min = kappa_1 / gamma_c
// sqrt(k³ f_ck) with kappa_1 = 0.0525 - 0.000075 (d - 600) = 0.045 at d 700 mm; with no
// longitudinal steel v_min governs: k = 1 + sqrt(200/700) = 1.5345, v_min = 0.045/1.5
// sqrt(1.5345³ 30) = 0.3124 N/mm², V_Rd,c = 0.3124 300 700 = 65.6 kN.
TEST(Schub, DinVminWithKappa1) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Init_NAD_EC2(1, w.r.ec2);
  w.r.en1992_1 = 0;  // DIN 1045-1
  w.r.beton[0].f_cd = 0.85 * 30.0 / 1.5;
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 75.0, 70.0, 0.9, 1.0);
  s.asl = 0.0;
  EXPECT_EQ(Schubbemessung(1, &s), kSchubVmin);
  const double k = 1.0 + std::sqrt(200.0 / 700.0);
  EXPECT_NEAR(s.vRes[0], 0.045 / 1.5 * std::sqrt(k * k * k * 30.0) * 300.0 * 700.0 / 1000.0, 1e-9);
  EXPECT_NEAR(s.vRes[0], 65.6, 0.05);
}

// Torsion wall thickness t_ef by family (EN 1992-1-1 6.3.2 (1), DIN 1045-1 10.4.1):
// DIN 1045-1, 30 x 60, a = 10 + 10 = 20 cm exceeds half the width (15 cm), so t = 30 - 20 =
// 10 cm; German annex a_top + a_bot = 5 + 5 = 10 cm; a box takes its thinnest wall (top slab
// 8 cm) although A/u = 60 45 / 210 = 12.9 cm.
TEST(Schub, TorsionWallThickness) {
  struct Fall {
    int family;  // 0 DIN 1045-1, 1 EN recommended, 2 EN German
    int shape;
    double a, t;
  } const cases[] = {{0, 0, 10.0, 10.0}, {2, 0, 5.0, 10.0}, {1, 4, 5.0, 8.0}};
  for (const Fall& c : cases) {
    Werkstoff w;
    Beton_Normal(&w.r, 30.0, c.family == 2);
    if (c.family == 0) {
      Init_NAD_EC2(1, w.r.ec2);
      w.r.en1992_1 = 0;
    }
    Schub_Data s;
    Rechteck(&s, &w.r, 30.0, 60.0, 60.0 - c.a, 0.9, 50.0);
    s.aTop = s.aBot = c.a;
    s.T = 10.0;
    s.asl = 10.0;
    if (c.shape == 4) {
      s.shape = 4;
      s.bw = s.bfTop = 100.0;
      s.tWeb1 = 20.0;
      s.tWeb2 = 25.0;
      s.tSlabTop = 8.0;
      s.tSlabBot = 20.0;
    }
    Schubbemessung(1, &s);
    EXPECT_NEAR(s.tef, c.t, 1e-9) << c.family << " " << c.shape;
  }
}

// DIN 1045 (1988) 17.5.6, B 25 (tau02 1.8), 30 x 50 cm, a 5 cm, no shear: W_T = beta b² d with
// d/b = 1.667, beta = 0.231 + 0.015/3 = 0.236, W_T = 10 620 cm³. T = 3.8232 kNm gives tau_T =
// 0.36 = 0.2 tau02 < 0.25 tau02: no torsion steel (0x10). T = 6 kNm (tau_T 0.565): core
// (30 - 10)(50 - 10) = 800 cm², A_sw/s = 1.75 600 kNcm / (2 800 42 kN/cm²) = 1.5625 cm²/m,
// A_sl = 1.5625 2 (20 + 40) 0.01 = 1.875 cm².
TEST(SchubDIN1988, TorsionWithTheCore) {
  Werkstoff w;
  Beton_DIN1988(&w.r, 1);
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.0, 0.0);
  s.asl = 1.75;
  s.stirrupGrade = 1;
  s.T = 0.2 * 1.8 * (0.231 + 0.015 / 3.0) * 900.0 * 50.0 / 1000.0;
  EXPECT_EQ(Schubbemessung(0, &s), kSchubTorsionFrei);
  EXPECT_NEAR(s.vTors[0], 0.36, 1e-9);
  EXPECT_EQ(s.aswT[0], 0.0);

  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.0, 0.0);
  s.asl = 1.75;
  s.stirrupGrade = 1;
  s.T = 6.0;
  EXPECT_EQ(Schubbemessung(0, &s), 0);
  EXPECT_NEAR(s.aswT[0], 1.5625, 1e-9);
  EXPECT_NEAR(s.aslT[0], 1.875, 1e-9);
}

// ÖNORM B 4700: V_Rd,c = b d (tau_Rd (1.2 + 40 rho) - 0.15 sigma_cp) with tau_Rd = 0.09
// f_ck^(1/3) for a grade outside the Austrian table: C30/37 tau_Rd = 0.2796, rho = 10/(30 45)
// = 0.0074: 0.2796 1.4963 300 450 = 56.5 kN.
TEST(Schub, OenormConcreteShare) {
  Werkstoff w;
  Beton_Normal(&w.r, 30.0, false);
  Init_NAD_EC2(1, w.r.ec2);
  w.r.en1992_1 = 0;
  w.r.oenorm = 1;
  Schub_Data s;
  Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.9, 1.0);
  s.asl = 10.0;
  Schubbemessung(1, &s);
  const double tau = 0.09 * std::cbrt(30.0);
  EXPECT_NEAR(s.vRes[0], 300.0 * 450.0 * tau * (1.2 + 40.0 * 10.0 / 1350.0) / 1000.0, 1e-9);
  EXPECT_NEAR(s.vRes[0], 56.5, 0.05);
}

namespace {

// The shipped annex and the German column of the annex defaults: the blocks these tests
// design with, each as the German rules read it.
class StrutLimitGerman : public TempDirTest {
 protected:
  std::array<const NAD_EC2_Data*, 2> Shipped_And_German_Column() {
    Reset_NAD_Module();
    const NAD_EC2_Data* shipped = Get_NAD_EC2();
    EXPECT_EQ(NAD_Not_Loaded(), nullptr);
    EXPECT_NE(shipped->annex_code, 0);
    Init_NAD_EC2(1, &german_column_);
    german_column_.annex_code = 1;
    return {shipped, &german_column_};
  }

 private:
  NAD_EC2_Data german_column_{};
};

// C f_ck of the German rules with the annex block given: f_cd = 0.85 f_ck / 1.5.
void Beton_Mit_Annex(StahlBeton_Struct* r, double fck, const NAD_EC2_Data* block) {
  Beton_Normal(r, fck, true);
  *r->ec2 = *block;
  r->beton[0].f_cd = 0.85 * fck / 1.5;
}

// V_Rd,max = b_w z nu_1 f_cd / (cot theta + tan theta), EN 1992-1-1 (6.9) with alpha_cw 1.
// German annex NDP 6.2.3 (3): nu_1 = 0.75 nu_2, nu_2 = 1.0 up to C50/60, 1.1 - f_ck/500
// above; no (1 - f_ck/250). f_cd = 0.85 f_ck / 1.5; b_w 300, z 390 mm (d 450, c_v,l 30),
// theta 40° (cot 1.19175, tan 0.83910, sum 2.03085):
//   C20/25: 300 390 0.75 11.333 / 2.03085 = 489.7 kN
//   C30/37: 300 390 0.75 17.0   / 2.03085 = 734.5 kN
//   C50/60: 300 390 0.75 28.333 / 2.03085 = 1224.2 kN
//   C70/85: nu_2 = 0.96, 300 390 0.72 39.667 / 2.03085 = 1645.4 kN
// The recommended set keeps nu_1 = 0.6 (1 - f_ck/250): C30/37 300 390 0.528 20 / 2.03085 =
// 608.4 kN (alpha_cc 1.0). Both the shipped annex file and the German column of the annex
// defaults give the German value.
TEST_F(StrutLimitGerman, ShippedAnnexAndGermanColumn) {
  struct Fall {
    double fck, vrdmax;
  } faelle[] = {{20.0, 489.7}, {30.0, 734.5}, {50.0, 1224.2}, {70.0, 1645.4}};
  for (const NAD_EC2_Data* block : Shipped_And_German_Column()) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.fck);
      Werkstoff w;
      Beton_Mit_Annex(&w.r, f.fck, block);
      Schub_Data s;
      Rechteck(&s, &w.r, 30.0, 50.0, 45.0, 0.919, 200.0);
      s.asl = 8.1265;
      s.cvl = 3.0;
      s.thetaDeg = 40.0;
      Schubbemessung(1, &s);
      EXPECT_NEAR(s.z, 39.0, 1e-9);
      EXPECT_NEAR(s.strutLimit, f.vrdmax, 0.05);
    }
  }
  Werkstoff en;
  Beton_Normal(&en.r, 30.0, false);
  Schub_Data s;
  Rechteck(&s, &en.r, 30.0, 50.0, 45.0, 0.866667, 200.0);
  s.thetaDeg = 40.0;
  Schubbemessung(1, &s);
  EXPECT_NEAR(s.z, 39.0, 1e-4);
  EXPECT_NEAR(s.strutLimit, 608.4, 0.05);
}

// Torsion struts of the shipped annex, EN 1992-1-1 (6.30) with nu = 0.525 nu_2 (NA NDP 6.3.2
// (4)), as it stands (not times 1 - f_ck/250), nu_2 = 1.0 up to C50/60 and 1.1 - f_ck/500
// above. 30 x 60 cm, a_top = a_bot = 5 cm: t = 10 cm (NA 6.3.2 (1)), A_k = 500 200 =
// 100 000 mm²; pure torsion takes theta 45° (k_s 0.5): T_Rd,max = 2 nu f_cd t A_k 0.5 =
// nu f_cd 1e7 Nmm, f_cd = 0.85 f_ck / 1.5:
//   C30/37: 0.525 17.0   10 = 89.25 kNm
//   C50/60: 0.525 28.333 10 = 148.75 kNm
//   C70/85: 0.525 0.96 39.667 10 = 199.92 kNm
// (The recommended 0.6 (1 - f_ck/250) of the annex before gave 89.76, 136.0 and 164.5 kNm; the
// switch to "as it stands" with 0.6 would have given 102.0, 170.0 and 228.5: above the annex.)
// The German column of the annex defaults agrees.
TEST_F(StrutLimitGerman, TorsionStrutsOfTheShippedAnnex) {
  struct Fall {
    double fck, trdmax;
  } faelle[] = {{30.0, 89.25}, {50.0, 148.75}, {70.0, 199.92}};
  for (const NAD_EC2_Data* block : Shipped_And_German_Column()) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.fck);
      Werkstoff w;
      Beton_Mit_Annex(&w.r, f.fck, block);
      Schub_Data s;
      Rechteck(&s, &w.r, 30.0, 60.0, 55.0, 0.9, 0.0);
      s.T = 30.0;
      s.asl = 10.0;
      EXPECT_EQ(Schubbemessung(1, &s) & kSchubFehler, 0);
      EXPECT_NEAR(s.tef, 10.0, 1e-9);
      EXPECT_NEAR(s.thetaRes, 45.0, 1e-9);
      EXPECT_NEAR(s.TRdMax, f.trdmax, 0.005);
    }
  }
}

}  // namespace
