// Design of one beam point through the design driver: the worked example (b 30, h 50, r 5,
// C30/37, B500, EN 1992-1-1 with the German annex), the input test, the host applications
// and the ratio flag. Derivations of the section values are in the core's tests
// (tests/stbnch/calc_15_test.cpp); here they arrive at the point.
#include "bemess/stab_bemessung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "bemess/btn015bem.h"
#include "nad/nad.h"
#include "rcsection/qm.h"
#include "rcsection/safety.h"
#include "support/testenv.h"
#include "ui/dbgalloc.h"

namespace {

class PunktTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    unsetenv("VARBX_APP");
    Reset_Stahlbeton_Bemessung();
    p_.beton_klasse = 4;  // C30/37
    p_.schubbemessung = 1;
    p_.rissnachweis = 0;
    p_.strebenwinkel_min = 1;
    p_.h = 50.0;
    p_.b = 30.0;
    p_.r = 5.0;
    p_.d_stab = 16.0;
    p_.d_druck = 16.0;
    p_.wk = 0.3;
    p_.M = 150.0;
    p_.V = 200.0;
  }
  void TearDown() override {
    unsetenv("VARBX_APP");
    Reset_Stahlbeton_Bemessung();
    TempDirTest::TearDown();
  }
  void Host(const char* app) {
    setenv("VARBX_APP", app, 1);
    Reset_Stahlbeton_Bemessung();
  }
  Stab_BemPunkt p_{};
};

// A_s 8.1265 cm² (M 150, eps_s 14.42 per mille on the inclined branch). Shear with the
// German annex: the compression bars' cover c_v,l = 5 - 1.6 / 2 = 4.2 cm bounds the lever arm,
// z <= max(d - c_v,l - 30 mm, d - 2 c_v,l) = max(378, 366) = 378 mm (NA 6.2.3 (1));
// V_Rd,cc = 0.24 30^(1/3) 300 378 = 84.57 kN, cot theta = 1.2 / (1 - 84.57 / 200) = 2.0791,
// a_sw = 200 000 / (434.78 378 2.0791) = 5.853 cm²/m; a_sw,min = 0.16 f_ctm / f_yk b =
// 2.781 cm²/m, ratio 8.1265 / 1500 = 0.5418 %. A fixed strut angle of 40°: a_sw = 200 000 /
// (378 · 434.78 · cot 40°) = 10.211 cm²/m. (A fixed c_v,l of 3 cm gave z 390 and 5.541.)
// V_Rd,max = 300 378 0.75 17 / (2.0791 + 1 / 2.0791) = 564.8 kN (6.9, NA nu_1 = 0.75).
TEST_F(PunktTest, WorkedExample) {
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, 0);
  EXPECT_NEAR(p_.as_unten, 8.1265, 2e-3);
  EXPECT_NEAR(p_.as_oben, 0.0, 1e-9);
  EXPECT_NEAR(p_.asw, 5.853, 2e-3);
  EXPECT_NEAR(p_.vrd_max, 564.8, 0.05);
  EXPECT_NEAR(p_.asw_min, 0.16 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500.0 * 3000.0, 1e-3);
  EXPECT_NEAR(p_.grad, 8.1265 / 1500.0 * 100.0, 2e-4);
  EXPECT_DOUBLE_EQ(p_.as_min, 0.0);
  p_.strebenwinkel_min = 0;
  Calc_Stab_Bemessung(&p_);
  const double cot40 = 1.0 / std::tan(40.0 * std::numbers::pi / 180.0);
  EXPECT_NEAR(p_.asw, 200000.0 / (378.0 * 500.0 / 1.15 * cot40) * 10.0, 2e-3);
  EXPECT_NEAR(p_.asw, 10.211, 2e-3);
}

// A narrow beam with heavy shear under the German annex: b 20, h 40, r 4 (d 360 mm), C30/37,
// M 50 kNm, no compression bars given (c_v,l = r = 40 mm). Bending: mu = 50e6 / (200 360²
// 17) = 0.1135, x/d = 0.149, z = d (1 - k_a x/d) = 337.6 mm above the bound d - c_v,l -
// 30 = 290 mm (NA 6.2.3 (1)), so z = 290 mm.
// The bound of (6.5) takes the annex's nu = 0.675 (NDP 6.2.2 (6)): 0.5 200 360 0.675 17 =
// 413.1 kN; with the recommended 0.6 (1 - 30/250) = 0.528 it was 323.1 kN, below V_Rd,max.
// V_Rd,cc = 0.24 30^(1/3) 200 290 = 43.253 kN, cot theta = 1.2 / (1 - 43.253 / V_Ed) (NA
// (6.7aDE)); V_0 = 200 290 0.75 17 = 739.5 kN; V_Rd,max = V_0 / (cot + tan) (6.9);
// a_sw = V_Ed / (290 434.78 cot) (6.8):
//   V 320: cot 1.38755, V_Rd,max 350.77, a_sw 18.291 cm²/m
//   V 340: cot 1.37491, V_Rd,max 351.77, a_sw 19.613
//   V 360: cot 1.36391 gives V_Rd,max 352.63 < 360, so the strut is made steeper:
//          sin 2 theta = 2 360 / 739.5, cot 1.26139, a_sw 22.635
//   V 370: above V_0 / 2 = 369.75 (theta 45°): not designable, the struts fail.
//   V 320 held near a support whose face carries 340 kN: the angle of the stirrups (cot
//          1.38755, from V 320) serves the struts at the face too, V_Rd,max 350.77 >= 340,
//          a_sw as for V 320 (the face's own cot 1.37491 would give 18.459);
//   ... whose face carries 355 kN: 350.77 < 355, the strut is made steeper until V_Rd,max =
//          355: sin 2 theta = 2 355 / 739.5, cot 1.33280, a_sw 19.042;
//   V 200 held near a support whose face carries 370 kN: the struts are checked with the
//          face shear (6.2.1 (8)) and fail as above; the point says so.
// The minimum 0.16 f_ctm / f_yk b_w = 1.854 cm²/m does not govern.
TEST_F(PunktTest, ShearUpToTheStrutLimitOfTheGermanAnnex) {
  struct Fall {
    double V, V_rand, asw;  // asw -1.0: not designable
    int flags;
    double vrd_max;  // 0: not asserted
  } faelle[] = {{320.0, 0.0, 18.291, 0, 350.77},
                {340.0, 0.0, 19.613, 0, 351.77},
                {360.0, 0.0, 22.635, STAB_BEM_STEILER, 360.0},
                {370.0, 0.0, -1.0, STAB_BEM_SCHUB | STAB_BEM_STREBE, 0.0},
                {320.0, 340.0, 18.291, 0, 350.77},
                {320.0, 355.0, 19.042, STAB_BEM_STEILER, 355.0},
                {200.0, 370.0, -1.0, STAB_BEM_SCHUB | STAB_BEM_STREBE | STAB_BEM_STREBE_RAND, 0.0}};
  p_.b = 20.0;
  p_.h = 40.0;
  p_.r = 4.0;
  p_.d_druck = 0.0;
  p_.M = 50.0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.V);
    p_.V = f.V;
    p_.V_rand = f.V_rand;
    Calc_Stab_Bemessung(&p_);
    EXPECT_NEAR(p_.asw, f.asw, 2e-3);
    EXPECT_EQ(p_.flags, f.flags);
    if (f.vrd_max > 0.0) {
      EXPECT_NEAR(p_.vrd_max, f.vrd_max, 0.01);
    }
    if (f.asw < 0.0) {
      EXPECT_DOUBLE_EQ(p_.asw_min, -1.0);
    }
    EXPECT_GT(p_.as_unten, 0.0);  // the bending design stands
  }
}

// x/d of a statically indeterminate beam (moments of the linear-elastic analysis, no
// redistribution): at most 0.45 up to C50/60 under the German annex (NCI 5.4 (NA.5)),
// compression reinforcement beyond; a determinate beam designs up to the yield strain of the
// steel. C20/25 (f_cd = 0.85 20 / 1.5 = 11.333), b 25, h 45, r 5 (d 0.40 m, d_2 0.05 m),
// M -220 kNm (top in tension). Parabola-rectangle block at eps_c = -3.5 per mille: F_c =
// 17/21 b x f_cd at k_a x = 99/238 x; the tension layer of the block on B500's design line,
// sigma = 434.78 + 21.739 (eps - 2.174) / 22.826 N/mm² above the yield strain 2.174 per mille
// (f_tk,cal 525 at eps_ud 25, NA 3.2.7); the moment beyond the block as a couple of both
// layers at f_yd = 434.78 N/mm² (both have yielded).
//   x/d 0.45: x 0.18 m, F_c 412.86 kN, z 0.32513 m, M_c 134.23 kNm, eps_s1 = 3.5 0.22 / 0.18
//     = 4.278 (436.79 N/mm²); the couple 85.77 kNm on d - d_2 = 0.35 m: 245.06 kN
//     (eps_s2 = 3.5 0.13 / 0.18 = 2.528 > 2.174). A_s2 = 245.06 / 434.78 = 5.636 cm²,
//     A_s1 = 412.86 / 436.79 + 5.636 = 9.452 + 5.636 = 15.088 cm².
//   yield limit, x/d = 3.5 / (3.5 + 2.174) = 0.6169: F_c 565.94 kN at 434.78, M_c 168.29
//     kNm; the couple 51.71 / 0.35 = 147.75 kN (eps_s2 2.791): A_s2 3.398 cm², A_s1 =
//     13.017 + 3.398 = 16.415 cm².
// Second path: the section's failure factor under M with the designed areas (both layers on
// the design line with its hardening) is 1.0: 1.0013 and 1.0001, the couple at f_yd leaving
// a little to spare.
// With the recommended values (no national annex) an indeterminate beam keeps the yield
// limit: EN 1992-1-1 5.4 sets no limit of x/d, 5.5 (4) only where moments are redistributed.
TEST_F(PunktTest, CompressionZoneOfAnIndeterminateBeam) {
  struct Fall {
    int unbestimmt;
    double oben, unten;
  } faelle[] = {{1, 15.088, 5.636}, {0, 16.415, 3.398}};
  p_.beton_klasse = 2;  // C20/25
  p_.b = 25.0;
  p_.h = 45.0;
  p_.M = -220.0;
  p_.V = 10.0;
  Qm_Struct qm{};
  Init_Qm(&qm);
  qm.h = 0.45;
  qm.zBot[0] = 0.45;
  qm.bTop[0] = qm.bBot[0] = qm.b0[0] = 0.25;
  qm.zRef = 0.225;
  qm.zLayerTop = 0.05;
  qm.zLayerBot = 0.40;
  qm.concrete.fc = 0.85 * 20.0 / 1.5 * 1000.0;  // kN/m²
  const double fyd = 500.0 / 1.15 * 1000.0;
  for (Qm_Stahllinie& law : qm.steel)
    law = {fyd, 1.05, 0.025, 0.0, 2.0e8, fyd, 1.05, 0.025, 2.0e8, 0, 0};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.unbestimmt);
    p_.statisch_unbestimmt = f.unbestimmt;
    Calc_Stab_Bemessung(&p_);
    // The bottom layer under the hogging moment is the compression reinforcement.
    EXPECT_EQ(p_.flags, STAB_BEM_DRUCK_UNTEN);
    EXPECT_NEAR(p_.as_oben, f.oben, 2e-3);
    EXPECT_NEAR(p_.as_unten, f.unten, 2e-3);
    const double areas[2] = {p_.as_oben * 1e-4, p_.as_unten * 1e-4}, depths[2] = {0.05, 0.40};
    double lambda = 0.0, oben, unten;
    ASSERT_EQ(Calc_Sicherheit(&qm, areas, depths, 2, 0.0, p_.M, 0, &lambda, &oben, &unten), 0);
    EXPECT_NEAR(lambda, 1.0, 0.002);
    EXPECT_NEAR(unten, -0.0035, 1e-6);  // the concrete fails first
  }

  // The recommended values (the standard set over the shipped annex): the same design for an
  // indeterminate beam as for a determinate one.
  Get_NAD_EC2();
  Reset_NAD();
  p_.statisch_unbestimmt = 0;
  Calc_Stab_Bemessung(&p_);
  const double oben = p_.as_oben, unten = p_.as_unten;
  EXPECT_GT(unten, 0.0);
  p_.statisch_unbestimmt = 1;
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.as_oben, oben);
  EXPECT_EQ(p_.as_unten, unten);
  Reset_NAD_Module();
}

// Both signs of the moment at 4.0 m of two spans of 6 m (C20/25, 20/60, r 5: d 0.55, d_2
// 0.05; indeterminate, x/d <= 0.45), each designed on its own: only the sagging one relies
// on compression bars, though the hogging one needs more steel in the same top layer.
//   M_Ed = 255.0 kNm above M_lim = 0.29610 · 0.20 · 0.55² · 11 333 = 203.02 kNm (parabola-
//     rectangle, alpha_R 0.80952, k_a 0.41597, F_c,lim 454.14 kN): the couple ΔM / (d - d_2)
//     = 51.98 / 0.50 = 103.96 kN at f_yd 434.78 (eps_s2 = 3.5 (0.2475 - 0.05) / 0.2475 = 2.79
//     per mille yields): A_s2 = 2.391 cm² on top, the compression bars; bottom F_c,lim at
//     eps_s1 = 4.28 per mille on the design line of B500A (k 1.05 at eps_ud 25 per mille:
//     436.79 N/mm²) 10.397 cm² plus the couple's 2.391 = 12.788 cm² (10.45 + 2.39 = 12.84
//     with a horizontal branch).
//   M_Ed = -62.5 kNm (1.0 · 50 + 1.5 · (-75), p on the other span): mu = 0.0912 below mu_lim,
//     eps_s 25 per mille, xi 0.1194, z 0.5228 m: top A_s = 62.5 / (0.5228 · 456.52) =
//     2.618 cm² of tension steel, more than the 2.391 cm² of compression bars.
TEST_F(PunktTest, EachSignOfTheMomentSaysWhetherItReliesOnCompressionBars) {
  struct Fall {
    double M, oben, unten;
    int flags;
  } faelle[] = {{255.0, 2.391, 12.788, STAB_BEM_DRUCK_OBEN}, {-62.5, 2.618, 0.0, 0}};
  p_.beton_klasse = 2;  // C20/25
  p_.b = 20.0;
  p_.h = 60.0;
  p_.V = 10.0;
  p_.statisch_unbestimmt = 1;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.M);
    p_.M = f.M;
    Calc_Stab_Bemessung(&p_);
    EXPECT_EQ(p_.flags, f.flags);
    EXPECT_NEAR(p_.as_oben, f.oben, 2e-3);
    EXPECT_NEAR(p_.as_unten, f.unten, 2e-3);
  }
}

// The cover of the compression bars follows the axis distance and their diameter, never
// below 1 cm: r 5, Ø16 -> 4.2; r 3, Ø25 -> 1.75; r 1.2, Ø28 -> 1.0 (not -0.2); no bar -> r.
// With r 3 and Ø25 the bound max(450 - 17.5 - 30, 450 - 35) = 415 mm lies above 0.9 d (kernel
// z about 404 mm), so the kernel's z stays: the larger bound of a thin cover does not bind.
TEST_F(PunktTest, CompressionCoverFromTheJob) {
  struct Fall {
    double r, d, c;
  } faelle[] = {{5.0, 16.0, 4.2}, {3.0, 25.0, 1.75}, {1.2, 28.0, 1.0}, {4.0, 0.0, 4.0}};
  for (const Fall& f : faelle) {
    p_.r = f.r;
    p_.d_druck = f.d;
    EXPECT_NEAR(Druckbewehrung_Deckung(&p_), f.c, 1e-12) << f.r << " " << f.d;
  }
}

// M 20: the row needs 0.989 cm², the robustness minimum M_cr / (f_yk z) = 1.646 cm² governs.
// M = V = 0: nothing to design.
TEST_F(PunktTest, SmallAndZeroMoments) {
  p_.M = 20.0;
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, 0);
  EXPECT_NEAR(p_.as_unten, 1.646, 1e-3);
  p_.M = -20.0;
  Calc_Stab_Bemessung(&p_);
  EXPECT_NEAR(p_.as_oben, 1.646, 1e-3);
  EXPECT_NEAR(p_.as_unten, 0.0, 1e-9);
  p_.M = p_.V = 0.0;
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, 0);
  for (double v : {p_.as_oben, p_.as_unten, p_.asw, p_.as_min, p_.asw_min, p_.grad})
    EXPECT_DOUBLE_EQ(v, 0.0);
  // |V| < 0.01 with a moment: designed with V = 0.01 kN, the stirrups at the minimum.
  p_.M = 50.0;
  p_.V = 0.0;
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, 0);
  EXPECT_GT(p_.as_unten, 0.0);
  EXPECT_NEAR(p_.asw, p_.asw_min, 1e-9);
}

TEST_F(PunktTest, InputTest) {
  struct Fall {
    const char* name;
    void (*aendern)(Stab_BemPunkt&);
    int eingabe;
  };
  const Fall faelle[] = {
      {"axis distance at its limit", [](Stab_BemPunkt& p) { p.r = 0.5 * p.h - 0.09; }, 0},
      {"axis distance beyond", [](Stab_BemPunkt& p) { p.r = 0.5 * p.h - 0.089; }, 1},
      {"small crack width, check off", [](Stab_BemPunkt& p) { p.wk = 0.005; }, 0},
      {"small crack width, check on", [](Stab_BemPunkt& p) { p.wk = 0.005, p.rissnachweis = 1; },
       1},
      {"no height", [](Stab_BemPunkt& p) { p.h = 0.05; }, 1},
      {"no bar", [](Stab_BemPunkt& p) { p.d_stab = 0.0; }, 1},
      {"moment not finite",
       [](Stab_BemPunkt& p) { p.M = std::numeric_limits<double>::quiet_NaN(); }, 1},
      {"width not finite", [](Stab_BemPunkt& p) { p.b = std::numeric_limits<double>::infinity(); },
       1},
      {"last concrete class C50/60", [](Stab_BemPunkt& p) { p.beton_klasse = 8; }, 0},
      {"concrete class before the list", [](Stab_BemPunkt& p) { p.beton_klasse = -1; }, 1},
      {"concrete class past the list", [](Stab_BemPunkt& p) { p.beton_klasse = 9; }, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Stab_BemPunkt p = p_;
    f.aendern(p);
    EXPECT_EQ(Check_Stab_BemPunkt(&p), f.eingabe);
    Calc_Stab_Bemessung(&p);
    if (f.eingabe) {
      EXPECT_EQ(p.flags, STAB_BEM_EINGABE);
      EXPECT_DOUBLE_EQ(p.as_unten, 0.0);
    } else {
      EXPECT_EQ(p.flags & STAB_BEM_EINGABE, 0);
    }
  }
}

// 20 × 20, r 3, M 120 kNm needs about 34 cm², 8.5 % of the section: flag 0x10.
TEST_F(PunktTest, RatioAboveEightPercent) {
  p_.h = p_.b = 20.0;
  p_.r = 3.0;
  p_.M = 120.0;
  p_.V = 0.0;
  Calc_Stab_Bemessung(&p_);
  EXPECT_TRUE(p_.flags & STAB_BEM_GRAD);
  EXPECT_EQ(p_.flags & (STAB_BEM_BIEGUNG | STAB_BEM_EINGABE), 0);
  EXPECT_NEAR(p_.grad, (p_.as_oben + p_.as_unten) / 400.0 * 100.0, 1e-12);
  EXPECT_GT(p_.grad, 8.001);
  EXPECT_LT(p_.grad, 9.0);
  // Derived in tests/stbnch/calc_15_test.cpp (MaximumRatioExceeded): bottom 20.360 cm² at
  // eps_s1 = eps_yd, top 13.712..13.722 cm², together 34.08 cm² = 8.52 % of 400 cm².
  EXPECT_NEAR(p_.as_unten, 20.360, 0.002);
  EXPECT_NEAR(p_.as_oben, 13.717, 0.007);
  EXPECT_NEAR(p_.grad, 8.52, 0.005);
}

// The crack check on (the job's default): the minimum reinforcement for restraint of a beam,
// EN 1992-1-1 (7.1) A_s = k_c k f_ct,eff A_ct / sigma_s with DIN EN 1992-1-1/NA: bending of a
// rectangle, k_c = 0.4 (7.2), A_ct = b h / 2, k = 0.8 up to min(b, h) = 30 cm, 0.52 from
// 80 cm, linear between (slab strips: h); f_ct,eff = 0.65 f_ctm (the design's factor);
// sigma_s = sqrt(w_k 3.48e6 / phi_s*) (Table 7.2DE) at phi_s* = phi 2.9 / f_ct,eff, the lower
// bound of the modified diameter (7.7.1DE), which governs these sections; sigma_s <= f_yk.
// The axis distance does not enter.
//   30/50 C30/37 Ø16 w 0.3: f 1.8827, phi* 24.645, sigma 205.82, A_s = 0.4 0.8 1.8827 750 /
//     205.82 = 2.1954 cm² (centric restraint with A_c,eff from the axis distance gave 4.1164)
//   30/60 C30/37 Ø16 w 0.3 r 3: A_ct 900, 2.6345
//   100/20 slab strip C25/30 Ø10 w 0.2: f 1.6672, phi* 17.394, sigma 200.03, A_ct 1000, 2.6671
//   40/80 C40/50 Ø20 w 0.4: f 2.2807, k = 0.8 (1 - 10 0.007) = 0.744, phi* 25.430, sigma
//     233.96, A_ct 1600, 4.6418
//   25/45 C20/25 Ø12 w 0.3 r 4: f 1.4368, phi* 24.221, sigma 207.61, A_ct 562.5, 1.2457
// The first raises the top; the bottom's bending area stays.
TEST_F(PunktTest, CrackCheckMinimum) {
  p_.rissnachweis = 1;
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, 0);
  EXPECT_NEAR(p_.as_min, 2.1954, 2e-4);
  EXPECT_NEAR(p_.as_oben, 2.1954, 2e-4);
  EXPECT_NEAR(p_.grad, (8.1265 + 2.1954) / 1500.0 * 100.0, 2e-4);
  EXPECT_NEAR(p_.as_unten, 8.1265, 2e-3);
  EXPECT_NEAR(p_.asw, 5.853, 2e-3);
  struct Fall {
    int klasse, platte;
    double b, h, r, d, wk, as_min;
  } faelle[] = {
      {4, 0, 30.0, 60.0, 3.0, 16.0, 0.3, 2.6345}, {3, 1, 100.0, 20.0, 3.0, 10.0, 0.2, 2.6671},
      {6, 0, 40.0, 80.0, 6.0, 20.0, 0.4, 4.6418}, {2, 0, 25.0, 45.0, 4.0, 12.0, 0.3, 1.2457},
      {4, 0, 30.0, 60.0, 8.0, 16.0, 0.3, 2.6345},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.as_min);
    p_.beton_klasse = f.klasse;
    p_.plattenstreifen = f.platte;
    p_.b = f.b;
    p_.h = f.h;
    p_.r = f.r;
    p_.d_stab = f.d;
    p_.wk = f.wk;
    p_.M = 20.0;
    p_.V = 20.0;
    Calc_Stab_Bemessung(&p_);
    EXPECT_EQ(p_.flags & STAB_BEM_RISS, 0);
    EXPECT_NEAR(p_.as_min, f.as_min, 2e-4);
  }
}

// Largest longitudinal spacing of the stirrups. German annex, Table NA.9.1 (up to C50/60):
// V_Ed <= 0.3 V_Rd,max: 0.7 h <= 30 cm; <= 0.6: 0.5 h <= 30 cm; above: 0.25 h <= 20 cm.
// h 60: 30, 30, 15; h 40: 28, 20, 10; h 100: 30, 30, 20. An unknown V_Rd,max takes the last
// row. Without the annex 0.75 d (EN 1992-1-1 (9.6N)): d 55 -> 41.25.
TEST(Buegelabstand, LargestSpacing) {
  struct Fall {
    double h, V, Vmax, s;
  } faelle[] = {
      {60, 100, 500, 30},  {60, 150, 500, 30}, {60, 250, 500, 30}, {60, 301, 500, 15},
      {40, 100, 500, 28},  {40, 200, 500, 20}, {40, 400, 500, 10}, {100, 100, 500, 30},
      {100, 400, 500, 20}, {60, 100, 0, 15},
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Buegelabstand_Max(f.h, f.h - 5.0, f.V, f.Vmax, true), f.s, 1e-12)
        << f.h << " " << f.V << " " << f.Vmax;
  EXPECT_NEAR(Buegelabstand_Max(60.0, 55.0, 300.0, 500.0, false), 41.25, 1e-12);
}

TEST_F(PunktTest, HostApplications) {
  // 94: symmetric design, slab strip, no shear design.
  Host("94");
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, 0);
  EXPECT_NEAR(p_.as_oben, p_.as_unten, 1e-9);
  EXPECT_GT(p_.as_oben + p_.as_unten, 8.1265);  // never less than the free design
  EXPECT_DOUBLE_EQ(p_.asw, 0.0);
  // 50 designs no concrete: every value cannot be determined.
  Host("50");
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, STAB_BEM_BIEGUNG | STAB_BEM_SCHUB);
  for (double v : {p_.as_oben, p_.as_unten, p_.asw, p_.asw_min, p_.grad}) EXPECT_DOUBLE_EQ(v, -1.0);
}

// Repeated pairs come from the cache with the same outputs.
TEST_F(PunktTest, SamePairSameAnswer) {
  Calc_Stab_Bemessung(&p_);
  const Stab_BemPunkt erst = p_;
  p_.M = 20.0;
  Calc_Stab_Bemessung(&p_);
  p_.M = 150.0;
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, erst.flags);
  EXPECT_DOUBLE_EQ(p_.as_unten, erst.as_unten);
  EXPECT_DOUBLE_EQ(p_.asw, erst.asw);
  EXPECT_DOUBLE_EQ(p_.grad, erst.grad);
}

// EN 1992-1-1 5.8.8.3: e2 = K_phi K1 (1/r0) l0² / pi², 1/r0 = eps_yd / (0.45 d).
//   lambda 50, l0 5 m, d 0.35 m, f_ck 30, eps_yd 2.174 per mille:
//   e2 = 0.002174 / 0.1575 · 25 / pi² = 34.96 mm;
//   phi_ef 2: beta = 0.35 + 30/200 - 50/150 = 0.1667, K_phi = 1.333: 46.62 mm;
//   lambda 30 with the reduction (German rules, or DIN 1045-1): K1 = 30/10 - 2.5 = 0.5;
//   lambda 40: K1 = 1.0; l0 = 0: e2 = 0.
TEST(ZweiteOrdnung, NominalCurvature) {
  const double eyd = 500.0 / 1.15 / 200000.0;
  const double e2 = eyd / (0.45 * 0.35) * 25.0 / (std::numbers::pi * std::numbers::pi);
  EXPECT_NEAR(e2, 0.03496, 1e-5);
  EXPECT_NEAR(Calc_e2_Stuetze(1, 0, 50.0, 5.0, 30.0, 0.0, eyd, 0.35), e2, 1e-12);
  EXPECT_NEAR(Calc_e2_Stuetze(1, 0, 50.0, 5.0, 30.0, 2.0, eyd, 0.35), e2 * (1.0 + 2.0 / 6.0),
              1e-12);
  EXPECT_NEAR(Calc_e2_Stuetze(1, 0, 50.0, 5.0, 30.0, 2.0, eyd, 0.35), 0.04662, 1e-5);
  EXPECT_NEAR(Calc_e2_Stuetze(1, 1, 30.0, 5.0, 30.0, 0.0, eyd, 0.35), 0.5 * e2, 1e-12);
  EXPECT_NEAR(Calc_e2_Stuetze(1, 1, 40.0, 5.0, 30.0, 0.0, eyd, 0.35), e2, 1e-12);
  // DIN 1045-1 8.6.5: c = 1/9.6 instead of 1/pi².
  EXPECT_NEAR(Calc_e2_Stuetze(0, 0, 40.0, 5.0, 30.0, 0.0, eyd, 0.35),
              e2 * std::numbers::pi * std::numbers::pi / 9.6, 1e-12);
  EXPECT_DOUBLE_EQ(Calc_e2_Stuetze(1, 0, 0.0, 0.0, 30.0, 0.0, eyd, 0.35), 0.0);
  // Below lambda 25 the reduced K1 = lambda / 10 - 2.5 would be negative (lambda 20: -0.5) and
  // lower the moment: K1 stays at 0, no second-order share.
  EXPECT_DOUBLE_EQ(Calc_e2_Stuetze(1, 1, 20.0, 5.0, 30.0, 0.0, eyd, 0.35), 0.0);
  EXPECT_DOUBLE_EQ(Calc_e2_Stuetze(0, 0, 20.0, 5.0, 30.0, 0.0, eyd, 0.35), 0.0);
  EXPECT_NEAR(Calc_e2_Stuetze(0, 0, 25.0, 5.0, 30.0, 0.0, eyd, 0.35), 0.0, 1e-15);
}

TEST_F(PunktTest, ShearDesignOffAndOutOfMemory) {
  p_.schubbemessung = 0;
  Calc_Stab_Bemessung(&p_);
  EXPECT_EQ(p_.flags, 0);
  EXPECT_DOUBLE_EQ(p_.asw, 0.0);
  EXPECT_DOUBLE_EQ(p_.asw_min, 0.0);
  EXPECT_NEAR(p_.as_unten, 8.1265, 2e-3);
  // No options record: nothing designed, and the point says so.
  p_.schubbemessung = 1;
  p_.M = 151.0;
  Reset_Stab_Bemessung();
  Set_Dbg_Alloc_Fehler(0);
  Calc_Stab_Bemessung(&p_);
  Set_Dbg_Alloc_Fehler(-1);
  EXPECT_EQ(p_.flags, STAB_BEM_BIEGUNG | STAB_BEM_SCHUB);
  for (double v : {p_.as_oben, p_.as_unten, p_.asw, p_.asw_min, p_.grad}) EXPECT_DOUBLE_EQ(v, -1.0);
}

}  // namespace
