// A reinforced-concrete beam designed end to end: two spans of 6 m, 30/60 cm, axis distance
// 5 cm (d 55), C30/37, B500, g = p = 25 kN/m, no self-weight, no support width, no shear
// reduction, crack check off, strut angle minimised. EN 1992-1-1 with the German annex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "beam/beam_fixture.h"
#include "beam/checks.h"
#include "bemess/btn015bem.h"
#include "bemess/stab_bemessung.h"
#include "nad/nad.h"

namespace {

constexpr double kFcd = 0.85 * 30.0 / 1.5;
constexpr double kFyd = 500.0 / 1.15, kFtd = 525.0 / 1.15, kEyd = kFyd / 200.0;

// Rectangle at eps_c = -3.5 per mille (alpha_R 17/21, k_a 99/238), steel on the inclined
// branch up to eps_uk 25 per mille: x/d and A_s (cm²) for M (kNm) on b, d (m).
struct Block {
  double xi, As;
};
Block Rechteck(double M, double b, double d) {
  const double aR = 17.0 / 21.0, ka = 99.0 / 238.0;
  const double mu = M * 1e-3 / (b * d * d * kFcd);
  const double xi = (1.0 - std::sqrt(1.0 - 4.0 * ka * mu / aR)) / (2.0 * ka);
  const double eps = 3.5 * (1.0 - xi) / xi;
  const double sigma = kFyd + (kFtd - kFyd) * (eps - kEyd) / (25.0 - kEyd);
  return {xi, aR * xi * b * d * kFcd / sigma * 1e4};
}

// Stirrups after EN 1992-1-1 6.2.3 with the German annex (cm²/m): z = min(d (1 - k_a xi),
// max(d - c_v,l - 30 mm, d - 2 c_v,l)) in mm, V_Rd,cc = 0.24 f_ck^(1/3) b_w z,
// cot theta = 1.2 / (1 - V_Rd,cc / V_Ed) within 1.0 .. 3.0, a_sw = V_Ed / (z f_ywd cot theta), at
// least 0.16 f_ctm / f_yk b_w.
double Buegel(double V, double z_mm) {
  const double vrdcc = 0.24 * std::cbrt(30.0) * 300.0 * z_mm * 1e-3;
  const double cot = std::clamp(1.2 / (1.0 - vrdcc / V), 1.0, 3.0);
  const double asw = V * 1e3 / (z_mm * kFyd * cot) * 10.0;
  const double mindest = 0.16 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500.0 * 3000.0;
  return std::max(asw, mindest);
}

class StahlbetonTraeger : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    JobData.material = MATERIAL_STAHLBETON;
    Spans({6.0, 6.0});
    JobData.h = 60.0;
    JobData.b = 30.0;
    JobData.r = 5.0;
    JobData.beton_klasse = 4;  // C30/37
    JobData.g = JobData.p = 25.0;
    JobData.eigengewicht_auto = 0;
    JobData.auflagerbreite = 0.0;
    JobData.schubreduktion = 0;
    JobData.rissnachweis = 0;
    JobData.schubbemessung = 1;
    JobData.strebenwinkel_min = 1;
  }
};

// Field x = 2.4 m: M_Ed = 1.35 g (2.25 x - x²/2) + 1.5 p (2.625 x - x²/2) = 213.30 kNm.
// Interior support: M_Ed = -(1.35 + 1.5) 25 · 6² / 8 = -320.63 kNm, V_Ed = 5/8 · 71.25 · 6 =
// 267.19 kN; the compression bars (Ø12 of the job, axis distance 5) have the cover c_v,l =
// 5 - 0.6 = 4.4 cm, so z <= max(55 - 4.4 - 3, 55 - 8.8) = 47.6 cm caps z = 55 (1 - k_a xi) =
// 48.31 cm: cot theta 1.9952, a_sw 6.4706 cm²/m (6.312 with the fixed c_v,l of 3 cm).
// End support: V_Ed = 3/8 · 33.75 · 6 + 7/16 · 37.5 · 6 = 174.38 kN, z 47.6: the design
// 2.8086 cm²/m at cot theta 3 lies above the minimum 2.781.
// Largest stirrup spacing: V_Rd,max = 300 476 0.75 17 / (1.9952 + 1 / 1.9952) = 729.3 kN at
// the largest V_Ed 267.19 kN: 0.366 V_Rd,max, Table NA.9.1 row 2, min(0.5 · 60, 30) = 30 cm.
TEST_F(StahlbetonTraeger, TwoSpansEndToEnd) {
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  const Beam_Curve_Set& k = r.kurven[0];
  EXPECT_EQ(r.bem_flags_alle, 0);
  const double x = 2.4;
  const double Mf = 1.35 * 25.0 * (2.25 * x - x * x / 2) + 1.5 * 25.0 * (2.625 * x - x * x / 2);
  ASSERT_NEAR(Mf, 213.30, 0.01);
  const Block feld = Rechteck(Mf, 0.30, 0.55);
  EXPECT_NEAR(At(k, r.bem_as_unten, x), feld.As, 2e-3);
  EXPECT_NEAR(feld.As, 9.391, 1e-3);
  const double Ms = 71.25 * 36.0 / 8.0;
  const Block stuetze = Rechteck(Ms, 0.30, 0.55);
  EXPECT_NEAR(stuetze.As, 15.056, 1e-3);
  EXPECT_NEAR(At(k, r.bem_as_oben, 6.0), stuetze.As, 2e-3);
  const double z = 550.0 * (1.0 - 99.0 / 238.0 * stuetze.xi);
  EXPECT_NEAR(z, 483.1, 0.1);
  const double asw_stuetze = Buegel(5.0 / 8.0 * 71.25 * 6.0, std::min(z, 476.0));
  EXPECT_NEAR(asw_stuetze, 6.4706, 2e-3);
  EXPECT_NEAR(At(k, r.bem_asw, 6.0), asw_stuetze, 2e-3);
  EXPECT_NEAR(At(k, r.bem_asw, 0.0), Buegel(174.38, 476.0), 2e-3);
  EXPECT_NEAR(At(k, r.bem_asw, 0.0), 2.8086, 1e-3);
  EXPECT_NEAR(r.bem_s_max, 30.0, 1e-12);
  EXPECT_NEAR(r.bem_as_oben_max, stuetze.As, 2e-3);
  EXPECT_NEAR(r.bem_as_unten_max, feld.As, 5e-3);
  EXPECT_NEAR(r.bem_asw_max, asw_stuetze, 2e-3);
  EXPECT_NEAR(r.bem_grad_max, stuetze.As / 1800.0 * 100.0, 2e-4);
  EXPECT_NEAR(r.bem_grad_max, 0.836, 1e-3);
  for (int i = 0; i < r.bem_n; ++i) EXPECT_EQ(r.bem_flags[i], 0) << r.bem_x[i];
}

// The crack check on, Ø16, w_k 0.3: the beam's minimum reinforcement for restraint is that of
// a bent rectangle with the German annex, EN 1992-1-1 (7.1): k_c 0.4, k 0.8 (min(b, h) = 30),
// f_ct,eff = 0.65 · 2.8965 = 1.8827, A_ct = 30 · 60 / 2 = 900, phi_s* = 16 · 2.9 / 1.8827 =
// 24.645 (lower bound of (7.7.1DE)), sigma_s = sqrt(0.3 · 3.48e6 / 24.645) = 205.82 (Table
// 7.2DE): A_s = 0.4 · 0.8 · 1.8827 · 900 / 205.82 = 2.6345 cm², the list's label "2.6 cm²".
// The axis distance does not change it (8 cm instead of 5).
TEST_F(StahlbetonTraeger, CrackMinimumOfTheList) {
  JobData.rissnachweis = 1;
  JobData.wk = 0.3;
  JobData.stab_riss = 5;  // 16 mm
  for (double r : {5.0, 8.0}) {
    JobData.r = r;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    EXPECT_NEAR(Beam_Results.bem_as_min, 2.6345, 2e-4) << r;
  }
}

// The crack minimum of a deep beam with a small axis distance, 40/120 cm, r 3 cm, Ø16,
// w_k 0.3, f_ct,eff = 0.65 · 2.8965 = 1.8827: k_c 0.4, k = 0.8 (1 - (40 - 30) 0.007) = 0.744
// (the smaller side 40 cm), A_ct = 40 · 120 / 2 = 2400, the tensile zone before cracking h_cr
// = 60 cm. DIN EN 1992-1-1/NA (7.7.1DE): k_c k h_cr / (4 (h - d)) = 0.4 · 0.744 · 60 / 12 =
// 1.488 > 1, so phi_s = phi_s* · 1.488 · f_ct,eff / 2.9 (the upper branch), phi_s* = 16 · 2.9 /
// (1.8827 · 1.488) = 16.563, sigma_s = sqrt(0.3 · 3.48e6 / 16.563) = 251.06 (Table 7.2DE):
// A_s = 0.4 · 0.744 · 1.8827 · 2400 / 251.06 = 5.3561 cm² (the lower bound alone, phi_s* =
// 24.645 and sigma_s 205.82, gave 6.5335 cm²).
TEST_F(StahlbetonTraeger, CrackMinimumOfADeepBeamTakesTheUpperBranch) {
  JobData.rissnachweis = 1;
  JobData.wk = 0.3;
  JobData.stab_riss = 5;  // 16 mm
  JobData.h = 120.0;
  JobData.b = 40.0;
  JobData.r = 3.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_NEAR(Beam_Results.bem_as_min, 5.3561, 2e-4);
}

// Span 6 m with a 3 m cantilever (otherwise the beam above): the cantilever's live load
// relieves the span, and EN 1990 (6.10) with Table A1.2(B) Note 3 takes the sagging permanent
// moment at gamma_G,inf 1.0 there. With R_A = 75 - 112.5/6 = 56.25 from g, 75 from p on the
// span and -112.5/6 = -18.75 from p on the cantilever, M(x) = R_A x - w x² / 2:
//   x = 3: M0 = 56.25, M_p,cantilever = -56.25: M_d,min = 56.25 - 1.5 * 56.25 = -28.125
//   x = 4: M0 = 225 - 200 = 25, M_p,cantilever = -75: M_d,min = 25 - 112.5 = -87.5 kNm
//   (with 1.35 on the permanent moment: -8.4375 and -78.75)
// Top reinforcement at x = 4 (d 55 cm), steel at its strain limit 25 per mille (stress
// f_tk / gamma_s = 456.52), concrete beyond 2 per mille: alpha_R = 1 - 2 / (3 eps_c), k_a =
// (eps_c (3 eps_c - 4) + 2) / (2 eps_c (3 eps_c - 2)), x = eps_c d / (eps_c + 25);
// M = alpha_R b x f_cd (d - k_a x) = 87.5 kNm -> eps_c = 2.26385 per mille, alpha_R 0.70552,
// k_a 0.38349, x/d 0.083035 -> A_s = alpha_R b x f_cd / 456.52 = 3.5995 cm² (3.2306 cm² for
// the old 78.75 kNm; at x = 3 both are below the robustness minimum of the top face).
// The support B: M_d,max = 1.0 * -112.5 (not -151.875); M_d,min = 1.35 * -112.5 - 1.5 * 112.5
// = -320.625 kNm, the same top reinforcement as the interior support of two 6 m spans.
TEST_F(StahlbetonTraeger, CantileverReliefDesignedWithGammaGInf) {
  Spans({6.0, 3.0});
  Supports(LAGER_GELAGERT, LAGER_KRAGARM);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  const Beam_Curve_Set& k = r.kurven[0];
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  EXPECT_NEAR(At(e.d_min, e.d_min.M, 3.0), -28.125, 1e-6);
  EXPECT_NEAR(At(e.d_min, e.d_min.M, 4.0), -87.5, 1e-6);
  EXPECT_NEAR(At(e.d_max, e.d_max.M, 6.0), -112.5, 1e-6);
  EXPECT_NEAR(At(k, r.bem_as_oben, 4.0), 3.5995, 2e-3);
  EXPECT_NEAR(At(k, r.bem_as_oben, 6.0), Rechteck(320.625, 0.30, 0.55).As, 2e-3);
}

// A short heavy beam with the shear force held near the supports: one span of 2 m, pinned,
// 30/60, r 5 (d 550), C30/37, support width a 20 cm, compression bars Ø12 (c_v,l = 5 - 0.6 =
// 4.4 cm). Design shear force q_d = 1.35 g + 1.5 p; V(x) = q_d (1 - x). The stirrups are
// designed for V held at c_s = a/2 + d = 0.65 m: 0.35 q_d; the struts must carry the shear at
// the face, a/2 = 0.1 m from the axis: 0.9 q_d (EN 1992-1-1 6.2.1 (8)).
// At the end support M = 0, z = min(0.9 d, d - c_v,l - 30 mm) = 476 mm (NA 6.2.3 (1));
// V_0 = 300 476 0.75 17 = 1820.7 kN, V_Rd,max(45°) = V_0 / 2 = 910.35 kN (6.9, nu_1 0.75);
// V_Rd,cc = 0.24 30^(1/3) 300 476 = 106.49 kN, cot theta = 1.2 / (1 - V_Rd,cc / V_Ed) (NA
// (6.7aDE)); a_sw = V_Ed / (476 434.78 cot theta) (6.8).
//   g 300, p 350: q_d 930, stirrups for 325.5 kN at cot 1.78349 (8.819 cm²/m before), whose
//     V_Rd,max = V_0 / (cot + tan) = 776.69 kN lies below the face's 837 kN; the strut is made
//     steeper, sin 2 theta = 2 837 / 1820.7: cot 1.51536, a_sw = 10.379 cm²/m.
//   g 500, p 300: q_d 1125, the face's 1012.5 kN lies above V_Rd,max(45°) 910.35 kN: the
//     points of both zones (x < 0.65 m, x > 1.35 m) are not designable (before: 11.567 cm²/m
//     at the end support for 393.75 kN); the others are (V(0.7) = 337.5 kN).
TEST_F(StahlbetonTraeger, StrutsCarryTheShearAtTheSupportFace) {
  Spans({2.0});
  JobData.auflagerbreite = 20.0;
  JobData.schubreduktion = 1;
  JobData.stab_oben = JobData.stab_unten = 3;  // 12 mm
  const Beam_Results_Struct& r = Beam_Results;
  const Beam_Curve_Set& k = r.kurven[0];
  JobData.g = 300.0;
  JobData.p = 350.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_EQ(r.schub_fehler, 0);
  EXPECT_NEAR(At(k, r.bem_asw, 0.0001), 10.379, 2e-3);
  EXPECT_NEAR(At(k, r.bem_asw, 1.9999), 10.379, 2e-3);

  JobData.g = 500.0;
  JobData.p = 300.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_EQ(r.schub_fehler, 1);
  EXPECT_DOUBLE_EQ(r.bem_asw_max, -1.0);
  for (int i = 0; i < r.bem_n; ++i) {
    SCOPED_TRACE(r.bem_x[i]);
    const bool zone = r.bem_x[i] < 0.65 || r.bem_x[i] > 1.35;
    EXPECT_EQ(r.bem_flags[i] & BEM_SCHUB, zone ? BEM_SCHUB : 0);
    if (zone) {
      EXPECT_DOUBLE_EQ(r.bem_asw[i], -1.0);
    } else {
      EXPECT_GT(r.bem_asw[i], 0.0);
    }
    EXPECT_GE(r.bem_as_unten[i], 0.0);  // the bending design stands
  }
}

// The same hogging moment over a support, once in a continuous beam and once over the
// support of a span with a cantilever: C20/25, 25/45, r 5 (d 0.40, d_2 0.05), g 30, p 20,
// no support width. Two spans of 5 m: M_Ed = -(1.35 30 + 1.5 20) 5² / 8 = -220.3125 kNm at
// the interior support. A cantilever of 2.5 m before a span of 5 m: M_Ed = -(1.35 30 + 1.5
// 20) 2.5² / 2 = -220.3125 kNm over the support (the span's live load adds nothing there).
// The continuous beam is statically indeterminate, its elastic moments need x/d <= 0.45
// (DIN EN 1992-1-1/NA NCI 5.4 (NA.5)); the cantilever's are fixed by equilibrium and keep
// the yield limit x/d = 3.5 / (3.5 + 2.174) = 0.6169. Block and couple as the design of a
// point takes them (stab_bemessung_test, CompressionZoneOfAnIndeterminateBeam):
//   x/d 0.45: M_c 134.23 kNm, F_c 412.86 kN at 436.79 N/mm²; couple (220.3125 - 134.23) /
//     0.35 = 245.95 kN at f_yd 434.78: bottom 5.657 cm², top 9.452 + 5.657 = 15.109 cm².
//   x/d 0.6169: M_c 168.29 kNm, F_c 565.94 kN at 434.78; couple 52.02 / 0.35 = 148.63 kN:
//     bottom 3.419 cm², top 13.017 + 3.419 = 16.435 cm².
TEST_F(StahlbetonTraeger, CompressionZoneLimitOfTheContinuousBeam) {
  JobData.beton_klasse = 2;  // C20/25
  JobData.h = 45.0;
  JobData.b = 25.0;
  JobData.g = 30.0;
  JobData.p = 20.0;
  struct Fall {
    const char* name;
    int links;
    double L1, x_stuetze, oben, unten;
  } faelle[] = {{"two spans", LAGER_GELAGERT, 5.0, 5.0, 15.109, 5.657},
                {"cantilever and span", LAGER_KRAGARM, 2.5, 2.5, 16.435, 3.419}};
  const Beam_Results_Struct& r = Beam_Results;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spans({f.L1, 5.0});
    Supports(f.links, LAGER_GELAGERT);
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    const Beam_Curve_Set& k = r.kurven[0];
    EXPECT_NEAR(At(k, Beam_Envelopes.d_min.M, f.x_stuetze), -220.3125, 1e-9);
    EXPECT_NEAR(At(k, r.bem_as_oben, f.x_stuetze), f.oben, 2e-3);
    EXPECT_NEAR(At(k, r.bem_as_unten, f.x_stuetze), f.unten, 2e-3);
    const int i = Point_At(k, f.x_stuetze);
    ASSERT_GE(i, 0);
    // The bottom bars over the support are compression bars, and the point says so.
    EXPECT_EQ(r.bem_flags[i], BEM_DRUCK_UNTEN);
  }
}

// The minimum reinforcement belongs to the section, wherever the beam's first design point
// lies: with a cantilever of 2 m at either end (its free end carries no force and is not
// designed) the crack minimum stays 2.6345 cm² (above) and the minimum stirrups 0.16 f_ctm /
// f_yk b_w = 0.16 · 2.8965 / 500 · 30 · 100 = 2.781 cm²/m (DIN EN 1992-1-1/NA (9.5aDE)).
TEST_F(StahlbetonTraeger, MinimumReinforcementWithACantileverAtEitherEnd) {
  JobData.rissnachweis = 1;
  JobData.wk = 0.3;
  JobData.stab_riss = 5;  // 16 mm
  const double asw_min = 0.16 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500.0 * 3000.0;
  ASSERT_NEAR(asw_min, 2.781, 1e-3);
  struct Fall {
    const char* name;
    std::vector<double> spans;
    int links, rechts;
  } faelle[] = {{"no cantilever", {6.0, 6.0}, LAGER_GELAGERT, LAGER_GELAGERT},
                {"left cantilever", {2.0, 6.0, 6.0}, LAGER_KRAGARM, LAGER_GELAGERT},
                {"right cantilever", {6.0, 6.0, 2.0}, LAGER_GELAGERT, LAGER_KRAGARM}};
  for (const Fall& f : faelle) {
    JobData.n_felder_m1 = static_cast<int>(f.spans.size()) - 1;
    for (size_t k = 0; k < f.spans.size(); ++k) JobData.L[k] = f.spans[k];
    JobData.lager_links = f.links;
    JobData.lager_rechts = f.rechts;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1) << f.name;
    EXPECT_NEAR(Beam_Results.bem_as_min, 2.6345, 2e-4) << f.name;
    EXPECT_NEAR(Beam_Results.bem_asw_min, asw_min, 2e-3) << f.name;
  }
}

}  // namespace

namespace {

// The design results of one analysis, every per-point value and the beam's summaries.
struct Stand {
  std::vector<double> oben, unten, asw;
  std::vector<int> flags;
  double as_min, asw_min, grad;
};

Stand Analysieren() {
  EXPECT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  return Stand{r.bem_as_oben, r.bem_as_unten, r.bem_asw,     r.bem_flags,
               r.bem_as_min,  r.bem_asw_min,  r.bem_grad_max};
}

// Bit for bit: a remembered design must give the very same doubles, not close ones.
bool Gleich(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}
bool Gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Gleich(const Stand& a, const Stand& b) {
  return Gleich(a.oben, b.oben) && Gleich(a.unten, b.unten) && Gleich(a.asw, b.asw) &&
         a.flags == b.flags && Gleich(a.as_min, b.as_min) && Gleich(a.asw_min, b.asw_min) &&
         Gleich(a.grad, b.grad);
}

// The six spans and six point loads of the benchmark (about 290 points).
void Sechs_Felder() {
  JobData.n_felder_m1 = 5;
  const double L[] = {4.0, 5.5, 3.0, 6.0, 4.5, 5.0};
  for (int i = 0; i < 6; ++i) JobData.L[i] = L[i];
  JobData.n_einzellasten = 6;
  for (int k = 0; k < 6; ++k) JobData.last[k] = {k, 0.4 * L[k], 6.0 + k, 3.0 + k};
}

// Puts back what the tests below change beyond the job: reuse, host and annex.
class SechsFeldTraeger : public StahlbetonTraeger {
 protected:
  void SetUp() override {
    StahlbetonTraeger::SetUp();
    Sechs_Felder();
  }
  void TearDown() override {
    Set_Bemessung_Cache(true);
    unsetenv("VARBX_APP");
    Reset_NAD_Module();
    Reset_Stahlbeton_Bemessung();
    StahlbetonTraeger::TearDown();
  }
};

// The reuse of designs (points with the same pair, the options of the section, the
// cracking-row design, the derived material, the crack task that checks the minimum
// reinforcement only) leaves every result as it is: the six-span beam of the benchmark with
// six point loads, designed with and without reuse, bit for bit, with the crack check off
// and on.
TEST_F(StahlbetonTraeger, ReuseOfDesignsChangesNoResult) {
  Sechs_Felder();
  auto lauf = [](bool reuse) {
    Set_Bemessung_Cache(reuse);
    return Analysieren();
  };
  for (int riss : {0, 1}) {
    SCOPED_TRACE(riss);
    JobData.rissnachweis = riss;
    const Stand ohne = lauf(false);
    const Stand mit = lauf(true);
    const Stand nochmal = lauf(true);  // the second analysis takes everything remembered
    ASSERT_GT(ohne.oben.size(), 200u);
    EXPECT_TRUE(Gleich(ohne, mit));
    EXPECT_TRUE(Gleich(ohne, nochmal));
    if (riss) {
      // The crack minimum reaches the beam: 0.8 f_ct,eff A_ct / sigma_s is above zero.
      EXPECT_GT(mit.as_min, 0.0);
    }
  }
  Set_Bemessung_Cache(true);
}

// Every input a remembered design depends on, changed between two analyses of one run: the
// second analysis gives bit for bit what a fresh run gives (everything forgotten, nothing
// reused), and it differs from the first, so that a stale design would be seen.
TEST_F(SechsFeldTraeger, RememberedDesignsFollowEveryChangedInput) {
  struct Aenderung {
    const char* was;
    void (*tun)();
  };
  const Aenderung aenderungen[] = {
      {"height", [] { JobData.h = 50.0; }},
      {"width", [] { JobData.b = 25.0; }},
      {"axis distance", [] { JobData.r = 6.0; }},
      {"concrete class", [] { JobData.beton_klasse = 5; }},
      {"shear design off", [] { JobData.schubbemessung = 0; }},
      {"fixed strut angle", [] { JobData.strebenwinkel_min = 0; }},
      {"crack check off", [] { JobData.rissnachweis = 0; }},
      {"bar choice", [] { JobData.stab_riss += 2; }},
      {"crack width", [] { JobData.wk = 0.2; }},
      // The active annex becomes the recommended Eurocode values (no German rules).
      {"annex", [] { Reset_NAD(); }},
      // A host designing columns: symmetric reinforcement, no shear. The driver takes a new
      // host number when it is set up again.
      {"host",
       [] {
         setenv("VARBX_APP", "94", 1);
         Reset_Btn015_Bemessung();
       }},
  };
  const JobData_Struct start = JobData;
  for (const Aenderung& a : aenderungen) {
    SCOPED_TRACE(a.was);
    JobData = start;
    JobData.rissnachweis = 1;
    unsetenv("VARBX_APP");
    Reset_NAD_Module();
    Reset_Stahlbeton_Bemessung();
    const Stand vorher = Analysieren();
    a.tun();
    const Stand danach = Analysieren();
    Reset_Stahlbeton_Bemessung();
    Set_Bemessung_Cache(false);
    const Stand frisch = Analysieren();
    Set_Bemessung_Cache(true);
    EXPECT_TRUE(Gleich(danach, frisch));
    EXPECT_FALSE(Gleich(vorher, frisch));
  }
}

}  // namespace
