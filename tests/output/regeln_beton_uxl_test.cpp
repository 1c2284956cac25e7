// The concrete page states every rule that decides its verdict: the strut angle of the shear
// design with and without the shear reduction near the supports, where and to what the struts
// were made steeper, the lever arm of the shear design, the resistance of a slab strip without
// links, the whole stretch of the compression bars and the x/d limit behind them, and the
// supports the support width belongs to. C20/25 (f_ck 20, f_cd = 0.85 · 20 / 1.5 = 11.333
// N/mm²) and B500A (f_yd = 434.78 N/mm²), EN 1992-1-1 with the German annex; every expected
// value derived by hand from the clause, the beams' forces by the three-moment equation with
// EN 1990 (6.10) (1.35 g on every span, 1.5 p on the spans that raise the value).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "beam/envelopes.h"
#include "list_support.h"
#include "nad/nad.h"
#include "output/bemessung_uxl.h"
#include "output/system_uxl.h"

namespace {

std::string Index(const char* name, const char* index) {
  return std::string(name) + "\xCE\\" + index + "\xCEr";
}

const std::string kV = Index("V", "Ed");
const std::string kVmax = Index("V", "Rd,max");
const std::string kCot = "cot \xB0";

// The end of the strut-angle line: the struts made steeper up to 45 degrees.
const std::string kSteiler = ", steilere Druckstreben bis " + Fest(kVmax + " = " + kV) + " (" +
                             Fest("\xB0 \xF3 45\xF8") + ")";

// The lever-arm line of a section with the bound z_grenze (cm) and the cover c_v,l (cm).
std::string Hebelarm(const char* z_grenze, const char* c_vl) {
  const std::string c = Index("c", "v,l");
  return " Querkraftbemessung mit z = Hebelarm der Biegebemessung, höchstens max(" +
         Fest("d - 2" + c) + "; " + Fest("d - " + c + " - 30 mm") +
         ") = " + Fest(std::string(z_grenze) + " cm") + " mit " + Fest(c + " = " + c_vl + " cm") +
         " (DIN EN 1992-1-1/NA 6.2.3(1))";
}

class ConcreteRules : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    JobData.material = MATERIAL_STAHLBETON;
    JobData.eigengewicht_auto = 0;
    JobData.rissnachweis = 0;
    JobData.schubbemessung = 1;
    JobData.strebenwinkel_min = 1;
    JobData.plattenstreifen = 0;
    JobData.stab_oben = JobData.stab_unten = 3;  // 12 mm
    JobData.stab_buegel = 1;
  }
  // C20/25, h 50, b 25, r 5 (d 450 mm), supports 20 cm wide.
  static void Balken_50_25(double g, double p, bool reduktion) {
    JobData.beton_klasse = 2;
    JobData.h = 50.0;
    JobData.b = 25.0;
    JobData.r = 5.0;
    JobData.auflagerbreite = 20.0;
    JobData.g = g;
    JobData.p = p;
    JobData.schubreduktion = reduktion ? 1 : 0;
  }
  static std::string System() {
    EXPECT_EQ(Calc_Durchlauftraeger(), 1);
    return Capture(Write_System_to_UXL);
  }
  static std::string Schub() { return Capture(Write_Schubbewehrung_to_UXL); }
};

// Two spans of 6 m, 50/25, g 38, p 32 kN/m, no shear reduction, strut angle minimised:
//   V_Ed at B (axis) = 5/8 (1.35 · 38 + 1.5 · 32) 6 = 5/8 · 99.3 · 6 = 372.375 kN; over B the
//   moment needs compression bars, x/d = 0.45: z = d (1 - k_a 0.45) = 450 (1 - 99/238 · 0.45)
//   = 365.77 mm, below the annex's bound max(450 - 2 · 44; 450 - 44 - 30) = 376 mm (c_v,l =
//   50 - 12 / 2 = 44 mm).
//   (6.7aDE): V_Rd,cc = 0.24 · 20^(1/3) · 250 · 365.77 = 59.576 kN, cot theta = 1.2 / (1 -
//   59.576 / 372.375) = 1.4285; V_0 = b z nu_1 f_cd = 250 · 365.77 · 0.75 · 11.333 = 777.26
//   kN, V_Rd,max = 777.26 / (1.4285 + 1 / 1.4285) = 365.16 kN < 372.375 (6.9): the struts are
//   made steeper, sin 2 theta = 2 · 372.375 / 777.26, cot theta = 1.3423 (theta = 36.69°);
//   a_sw = 372 375 / (365.77 · 434.78 · 1.3423) = 17.44 cm²/m (6.8).
TEST_F(ConcreteRules, StrutAngleWithoutShearReductionAndItsSteeperStruts) {
  Balken_50_25(38.0, 32.0, false);
  Spans({6.0, 6.0});
  const std::string s = System();
  EXPECT_TRUE(Has_Line(s, " " + kCot + " nach DIN EN 1992-1-1/NA (6.7aDE) mit " + kV +
                              " der Stelle (am Lager in der Lagerachse); reicht " + kVmax +
                              " nicht" + kSteiler))
      << s;
  EXPECT_TRUE(Has_Line(s, Hebelarm("37.6", "4.4")));
  // Without the reduction the width rounds the moment over B only.
  EXPECT_TRUE(Contains(s, ", Auflagerbreite der Innenlager " + Fest("a=20.0 cm") + ")"));
  const Beam_Results_Struct& r = Beam_Results;
  int an_B = 0;
  for (int i = 0; i < r.bem_n; ++i) {
    if (std::fabs(r.bem_x[i] - 6.0) > 1e-3) continue;
    ++an_B;
    EXPECT_NEAR(
        std::fmax(std::fabs(Beam_Envelopes.d_max.Q[i]), std::fabs(Beam_Envelopes.d_min.Q[i])),
        372.375, 0.01);
    EXPECT_NE(r.bem_flags[i] & BEM_STEILER, 0);
    EXPECT_NEAR(r.bem_cot_steiler[i], 1.3423, 5e-4);
    EXPECT_NEAR(r.bem_asw[i], 17.44, 0.01);
  }
  EXPECT_EQ(an_B, 2);  // the end of span 1 and the start of span 2
  const std::string q = Schub();
  EXPECT_TRUE(Has_Line(q, " steilere Druckstreben an B: " + Fest(kCot + " = 1.342"))) << q;
  EXPECT_TRUE(Contains(q,
                       "\xAE"
                       "17.4 cm\xFD/m\xAF"));
}

// Three spans 5.5 + 6.5 + 5.5 m, 50/25, g 42, p 38 kN/m, shear reduction on (supports 20 cm:
// the stirrups take V_Ed at a/2 + d = 0.55 m from a support's axis, the struts V_Ed at its
// face, 0.10 m), strut angle minimised; z = 365.77 mm over B as above (x/d = 0.45).
//   Three-moment equation, p on spans 1 and 2: left of B V_Ed = 381.28 kN at the face (x =
//   5.40) and 330.12 kN at 4.95 m; (6.7aDE) with 330.12: V_Rd,cc = 59.576 kN, cot theta =
//   1.2 / (1 - 59.576 / 330.12) = 1.4642, V_Rd,max = 777.26 / (1.4642 + 0.6830) = 361.99 kN
//   < 381.28 at the face: sin 2 theta = 2 · 381.28 / 777.26, cot theta = 1.2165 (theta =
//   39.42°); a_sw = 330 116 / (365.77 · 434.78 · 1.2165) = 17.06 cm²/m.
//   Right of B (p on spans 1 and 2 as well): 378.998 kN at the face, 327.83 kN at 6.05 m:
//   cot theta (6.7aDE) 1.4665, V_Rd,max 361.79 < 379.00: cot theta = 1.2523, a_sw = 16.46.
//   C mirrors B. With the annex's bound z = 376 mm instead of 365.77 a checking engineer gets
//   smaller links; the page names the lever arm it takes.
TEST_F(ConcreteRules, SteeperStrutsNamedBySupportAndSide) {
  Balken_50_25(42.0, 38.0, true);
  Spans({5.5, 6.5, 5.5});
  const std::string s = System();
  EXPECT_TRUE(Has_Line(s, Hebelarm("37.6", "4.4")));
  // The shear force is held near every support, the end supports too: the width is theirs.
  EXPECT_TRUE(Contains(s, ", Auflagerbreite aller Lager " + Fest("a=20.0 cm") + ")"));
  EXPECT_TRUE(Has_Line(s, " " + kCot + " nach DIN EN 1992-1-1/NA (6.7aDE) mit " + kV +
                              " im Abstand a/2 + d, derselbe Winkel für " + kVmax +
                              " am Lagerrand; reicht " + kVmax + " dort nicht" + kSteiler));
  const Beam_Results_Struct& r = Beam_Results;
  EXPECT_NEAR(r.bem_asw_max, 17.06, 0.01);
  for (int i = 0; i < r.bem_n; ++i) {
    SCOPED_TRACE(r.bem_x[i]);
    if (r.bem_x[i] > 4.96 && r.bem_x[i] < 5.5) {
      EXPECT_NEAR(r.bem_cot_steiler[i], 1.2165, 5e-4);
    }
    if (r.bem_x[i] > 5.5 && r.bem_x[i] < 6.04) {
      EXPECT_NEAR(r.bem_cot_steiler[i], 1.2523, 5e-4);
    }
  }
  const std::string q = Schub();
  EXPECT_TRUE(Has_Line(q, " steilere Druckstreben an B: " + Fest("links " + kCot + " = 1.217") +
                              ", " + Fest("rechts " + kCot + " = 1.252") +
                              "; an C: " + Fest("links " + kCot + " = 1.252") + ", " +
                              Fest("rechts " + kCot + " = 1.217")))
      << q;
  EXPECT_TRUE(Contains(q,
                       "\xAE"
                       "17.1 cm\xFD/m\xAF"));

  // Under g 20 and p 15 (q_d = 49.5 kN/m) the largest shear at a support's face is 165.78 kN
  // (right of B); z is at least 365.77 mm and cot theta at most 3.0 (the annex's upper limit),
  // so V_Rd,max >= 777.26 / (3 + 1/3) = 233.2 kN: no strut is made steeper and the page says
  // nothing more.
  Balken_50_25(20.0, 15.0, true);
  System();
  EXPECT_EQ(Beam_Results.bem_flags_alle & BEM_STEILER, 0);
  EXPECT_FALSE(Contains(Schub(), "steilere Druckstreben an"));
}

// Where the struts fail beside a support, the note states only angles of points that carry
// links, each that of the point's own links, and names the point.
// Three spans 5.5 + 6.5 + 5.5 m, 50/25 (d 450 mm), g 42, p 38 kN/m, no shear reduction, crack
// check on. Three-moment equation with p on spans 1 and 2 (q_d 113.7 kN/m there, 56.7 on span
// 3): 24 M_B + 6.5 M_C = -113.7 (5.5³ + 6.5³) / 4 = -12 535.4, 6.5 M_B + 24 M_C = -(113.7 ·
// 6.5³ + 56.7 · 5.5³) / 4 = -10 164.6: M_B = -439.87, M_C = -304.39 kNm. Left of B V_A =
// 113.7 · 2.75 - 439.87 / 5.5 = 232.70 kN, V_Ed = 232.70 - 113.7 x: 392.65 kN at the axis,
// 381.28 at 5.40 m; right of B 113.7 · 3.25 + (439.87 - 304.39) / 6.5 = 390.37 kN at the axis,
// 379.00 at 5.60 m. Over B the hogging moment needs compression bars, x/d = 0.45: z = 450 (1 -
// 99/238 · 0.45) = 365.77 mm; V_0 = b z nu_1 f_cd = 250 · 365.77 · 0.75 · 11.333 = 777.26 kN.
//   Axis: 392.65 > V_0 / 2 = 388.63 kN, no strut angle carries it (6.9): no links at x = 5.50.
//   5.40 m: (6.7aDE) V_Rd,cc = 0.24 · 20^(1/3) · 250 · 365.77 = 59.58 kN, cot theta = 1.2 / (1 -
//   59.58 / 381.28) = 1.4222, V_Rd,max = 777.26 / (1.4222 + 0.7031) = 365.7 < 381.28: sin 2
//   theta = 2 · 381.28 / 777.26 = 0.98109, cot theta = 1.2165; a_sw = 381 280 / (365.77 ·
//   434.78 · 1.2165) = 19.71 cm²/m (with cot theta = 1.205 a checking engineer gets 19.90).
//   5.60 m: sin 2 theta = 2 · 379.00 / 777.26 = 0.97522, cot theta = 1.2523, a_sw = 19.03.
//   C mirrors B about 8.75 m.
// One span of 4 m, 30/25, r 4 (d 260 mm), g 10, p 40 kN/m, G 60, P 120 kN at 2 m, no shear
// reduction: q_d = 73.5 kN/m, F_d = 261 kN, V_Ed = 277.5 - 73.5 x left of the load, M_Ed(1.0)
// = 277.5 - 36.75 = 240.75 kNm. A determinate beam, x/d up to the steel's yield, 3.5 / (3.5 +
// 2.174) = 0.6169: z = 260 (1 - 99/238 · 0.6169) = 193.29 mm, below the bound max(260 - 2 ·
// 34; 260 - 34 - 30) = 196 mm; V_0 = 250 · 193.29 · 0.75 · 11.333 = 410.74 kN.
//   0.90 m: V_Ed = 211.35 > V_0 / 2 = 205.37 kN, nor any point nearer A: no links at 0.00 to
//   0.90 m.
//   1.00 m: V_Ed = 204.0 kN, V_Rd,cc = 0.24 · 2.7144 · 250 · 193.29 = 31.48 kN, cot theta =
//   1.2 / (1 - 31.48 / 204.0) = 1.4190, V_Rd,max = 410.74 / (1.4190 + 0.7047) = 193.4 < 204.0:
//   sin 2 theta = 408.0 / 410.74, cot theta = 1.1226; a_sw = 204 000 / (193.29 · 434.78 ·
//   1.1226) = 21.62 cm²/m. The angle belongs to x = 1.00 m, not to A; B mirrors A.
TEST_F(ConcreteRules, SteeperStrutsBesideAFailingSupportAreThoseOfTheirPoints) {
  const auto bei = [](double x) {
    const Beam_Results_Struct& r = Beam_Results;
    for (int i = 0; i < r.bem_n; ++i)
      if (std::fabs(r.bem_x[i] - x) < 1e-3) return i;
    ADD_FAILURE() << "no point at x = " << x;
    return 0;
  };
  const auto seite = [](const char* wo, const char* cot, const char* x) {
    return Fest(std::string(wo) + " " + kCot + " = " + cot) + " bei " + Fest(x);
  };
  Balken_50_25(42.0, 38.0, false);
  JobData.rissnachweis = 1;
  JobData.stab_riss = 3;
  JobData.wk = 0.3;
  Spans({5.5, 6.5, 5.5});
  System();
  const Beam_Results_Struct& r = Beam_Results;
  for (int i = 0; i < r.bem_n; ++i) {
    if (std::fabs(r.bem_x[i] - 5.5) > 1e-3) continue;
    EXPECT_NE(r.bem_flags[i] & BEM_SCHUB, 0);
    EXPECT_DOUBLE_EQ(r.bem_cot_steiler[i], 0.0);  // no links, no angle behind them
  }
  EXPECT_NEAR(r.bem_cot_steiler[bei(5.4)], 1.2165, 5e-4);
  EXPECT_NEAR(r.bem_asw[bei(5.4)], 19.71, 0.01);
  EXPECT_NEAR(r.bem_cot_steiler[bei(5.6)], 1.2523, 5e-4);
  EXPECT_NEAR(r.bem_asw[bei(5.6)], 19.03, 0.01);
  std::string q = Schub();
  EXPECT_TRUE(Has_Line(q, " steilere Druckstreben an B: " + seite("links", "1.217", "x = 5.40 m") +
                              ", " + seite("rechts", "1.252", "x = 5.60 m") +
                              "; an C: " + seite("links", "1.252", "x = 11.90 m") + ", " +
                              seite("rechts", "1.217", "x = 12.10 m")))
      << q;
  EXPECT_TRUE(Contains(q, "Lager B, " + Fest("x = 5.50 m") + ": " + kV + " > " + kVmax));
  EXPECT_TRUE(Contains(q,
                       "\xAE"
                       "19.7 cm\xFD/m\xAF"));

  JobData.h = 30.0;
  JobData.r = 4.0;
  JobData.g = 10.0;
  JobData.p = 40.0;
  JobData.rissnachweis = 0;
  Spans({4.0});
  Point(0, 0, 2.0, 60.0, 120.0);
  System();
  for (int i = 0; i <= bei(0.9); ++i) EXPECT_NE(r.bem_flags[i] & BEM_SCHUB, 0) << r.bem_x[i];
  EXPECT_NEAR(r.bem_cot_steiler[bei(1.0)], 1.1226, 5e-4);
  EXPECT_NEAR(r.bem_asw[bei(1.0)], 21.62, 0.01);
  q = Schub();
  EXPECT_TRUE(Has_Line(q, " steilere Druckstreben an A: " + seite("rechts", "1.123", "x = 1.00 m") +
                              "; an B: " + seite("links", "1.123", "x = 3.00 m")))
      << q;
  EXPECT_TRUE(Contains(q, "Lager A, " + Fest("x = 0.00 bis 0.90 m") + ": "));
}

// The compression bars of the same three-span beam cover the whole stretch they are needed
// in. M_lim at x/d = 0.45 (parabola-rectangle block, alpha_R = 17/21, k_a = 99/238; EN
// 1992-1-1 3.1.7): 17/21 · 0.45 (1 - 99/238 · 0.45) · 0.25 · 0.45² · 11 333 = 169.89 kNm.
//   Span 1 (p on spans 1 and 3): M_Ed,max = 155.04 at 0.70, 172.64 at 0.80, 171.94 at 3.80,
//   154.29 at 3.90: needed over 0.784 to 3.812 m, the design points 0.80 to 3.80 m; printed out
//   to 0.70 and 3.90 m, the neighbouring points that need none.
//   Over B (p on spans 1 and 2): M_Ed,min = -161.36 at 4.60, -178.19 at 4.70, -194.47 at 6.20,
//   -165.61 at 6.30: needed over 4.651 to 6.280 m (the points 4.70 to 6.20 m), printed 4.60 to
//   6.30 m.
//   Span 2 (p on span 2): 163.60 at 7.40, 178.39 at 7.50, and symmetrically 10.10 and 10.00:
//   needed over 7.442 to 10.058 m, printed 7.40 to 10.10 m. Span 3 and C mirror span 1 and B
//   about 8.75 m.
TEST_F(ConcreteRules, CompressionBarsCoverTheirWholeStretch) {
  Balken_50_25(42.0, 38.0, true);
  Spans({5.5, 6.5, 5.5});
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const std::string s = Capture(Write_Laengsbewehrung_to_UXL);
  EXPECT_TRUE(Has_Line(
      s, " Druckbewehrung (Bewehrung auf der Druckseite, x/d \xF3 0.45): obere Lage im Feld bei " +
             Fest("x = 0.70 bis 3.90 m") + ", " + Fest("x = 7.40 bis 10.10 m") + ", " +
             Fest("x = 13.60 bis 16.80 m") + "; untere Lage über Lagern bei " +
             Fest("x = 4.60 bis 6.30 m") + ", " + Fest("x = 11.20 bis 12.90 m") +
             " (je Bereich bis zu den benachbarten Bemessungsstellen ohne Druckbewehrung)"))
      << s;
}

// A determinate beam holds x/d at the yield limit of the steel, and the note says so. One
// span of 6.5 m, C20/25, h 60, b 30, r 6 (d 540, d_2 60 mm), g 18, p 10 kN/m, F_1 60 / 40 kN at
// 3.25 m, F_2 30 / 20 kN at 0.5 m, no shear reduction:
//   q_d = 39.3 kN/m, F_1d = 141, F_2d = 70.5 kN; R_A = 39.3 · 3.25 + 141 · 0.5 + 70.5 · 6 /
//   6.5 = 263.30 kN; M_Ed(3.25) = 263.30 · 3.25 - 39.3 · 3.25² / 2 - 70.5 · 2.75 = 454.29 kNm.
//   x/d = 3.5 / (3.5 + 2.174) = 0.6169 (eps_s = eps_yd): M_lim = 17/21 · 0.6169 (1 - 99/238
//   · 0.6169) · 0.30 · 0.54² · 11 333 = 368.06 kNm, F_c = 17/21 · 0.6169 · 300 · 540 · 11.333
//   = 916.9 kN; the rest as a couple of both layers at f_yd: A_s2 = (454.29 - 368.06) /
//   (0.48 · 434.78) = 4.13 cm², A_s1 = 916.9 / 434.78 + 4.13 = 25.22 cm². (With x/d <= 0.45 a
//   checking engineer gets 23.0 and 7.7 cm².)
TEST_F(ConcreteRules, DeterminateBeamNamesTheYieldLimitOfItsCompressionZone) {
  JobData.beton_klasse = 2;
  JobData.h = 60.0;
  JobData.b = 30.0;
  JobData.r = 6.0;
  JobData.g = 18.0;
  JobData.p = 10.0;
  JobData.schubreduktion = 0;
  Spans({6.5});
  Point(0, 0, 3.25, 60.0, 40.0);
  Point(1, 0, 0.5, 30.0, 20.0);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  EXPECT_DOUBLE_EQ(r.bem_xd_grenze, 0.0);
  EXPECT_NEAR(r.bem_as_unten_max, 25.22, 0.02);
  EXPECT_NEAR(r.bem_as_oben_max, 4.13, 0.02);
  const std::string s = Capture(Write_Laengsbewehrung_to_UXL);
  EXPECT_TRUE(Contains(s, " Druckbewehrung (Bewehrung auf der Druckseite, x/d \xF3 0.617 bei " +
                              Fest("\xBE\xCE\\s\xCEr = \xBE\xCE\\yd\xCEr") +
                              "): obere Lage im Feld bei "))
      << s;
  EXPECT_FALSE(Contains(Capture(Write_System_to_UXL), "x/d"));  // no basis line of a limit
}

// A slab strip: C25/30, b 100, h 20, r 3 (d 170 mm), one span of 4 m. v_min = 0.0525 / 1.5 ·
// 2.0^1.5 · 25^0.5 = 0.495 N/mm² (k = 1 + sqrt(200 / 170) > 2.0; NA (6.3aDE)), v_min b d =
// 84.15 kN; the lever arm's bound max(170 - 2 · 24; 170 - 24 - 30) = 122 mm (c_v,l = 30 - 6).
//   g 16, p 12: V_Ed at A = (1.35 · 16 + 1.5 · 12) · 4 / 2 = 79.2 kN <= 84.15: no links.
//   g 16, p 16: V_Ed at A = 91.2 kN; at A no bending bars, V_Rd,c = v_min b d: links there.
TEST_F(ConcreteRules, SlabStripNamesItsResistanceWithoutLinks) {
  JobData.beton_klasse = 3;
  JobData.plattenstreifen = 1;
  JobData.h = 20.0;
  JobData.b = 100.0;
  JobData.r = 3.0;
  JobData.schubreduktion = 0;
  JobData.g = 16.0;
  JobData.p = 12.0;
  Spans({4.0});
  const std::string regel =
      " Platte ohne Schubbewehrung, solange " + kV + " \xF3 " + Index("V", "Rd,c") +
      " (EN 1992-1-1 6.2.2(1)) mit " + Index("\xCB", "l") +
      " der an der Stelle erforderlichen Zugbewehrung, mindestens " + Index("v", "min") +
      " · b · d = " + Fest("84.1 kN") + " (" + Fest(Index("v", "min") + " = 0.495 N/mm²") +
      " nach DIN EN 1992-1-1/NA (6.3aDE))";
  std::string s = System();
  EXPECT_TRUE(Has_Line(s, regel)) << s;
  EXPECT_TRUE(Has_Line(s, Hebelarm("12.2", "2.4")));
  EXPECT_TRUE(Contains(Schub(), " rechnerisch ist keine Schubbewehrung erforderlich"));
  JobData.p = 16.0;
  s = System();
  EXPECT_TRUE(Has_Line(s, regel));
  EXPECT_GT(Beam_Results.bem_asw[0], 0.0);
  EXPECT_FALSE(Contains(Schub(), "rechnerisch ist keine"));
  // A beam is no slab: no such line.
  JobData.plattenstreifen = 0;
  EXPECT_FALSE(Contains(System(), "Platte ohne"));
}

// With the annex's code 0 (the Eurocode's own rules with the annex's values) the strut angle's
// upper limit is the annex's cot theta <= 3.0 (NDP 6.2.3 (2)), the lever arm that of the bending
// design without the German bound, and v_min that of (6.3N), 0.035 k^1.5 f_ck^0.5 with k =
// 1 + sqrt(200 / 450) = 1.667: 0.035 · 2.152 · 4.472 = 0.337 N/mm², v_min b d = 0.337 · 250 ·
// 450 = 37.9 kN (the beam of the first test taken as a slab strip).
TEST_F(ConcreteRules, EurocodeRulesNameTheirOwnLimits) {
  std::string annex = Read_File(Source_Path("data/NAD/Deutschland.NAD"));
  annex.replace(annex.find("\xAF 1\n"), 4, "\xAF 0\n");
  std::filesystem::create_directories(dir_ + "/code0/NAD");
  Write_File(dir_ + "/code0/NAD/Deutschland.NAD", annex);
  const std::string data = std::getenv("DATA");
  setenv("DATA", (dir_ + "/code0").c_str(), 1);
  Reset_NAD_Module();
  Balken_50_25(38.0, 32.0, false);
  JobData.plattenstreifen = 1;
  Spans({6.0, 6.0});
  const std::string s = System();
  // Built by appending: GCC 12's Release build warns (-Wrestrict) on a literal + a temporary.
  std::string strebe = " ";
  strebe += Fest(kCot + " = 3.00") + " (EN 1992-1-1 6.2.3(2)); reicht " + kVmax + " für " + kV +
            " der Stelle (am Lager in der Lagerachse) nicht" + kSteiler;
  EXPECT_TRUE(Has_Line(s, strebe)) << s;
  EXPECT_TRUE(Has_Line(
      s, " Querkraftbemessung mit z = Hebelarm der Biegebemessung (EN 1992-1-1 6.2.3(1))"));
  EXPECT_TRUE(Contains(s, " · b · d = " + Fest("37.9 kN") + " (" +
                              Fest(Index("v", "min") + " = 0.337 N/mm²") +
                              " nach dem NA zu EN 1992-1-1 6.2.2(1))\n"));
  EXPECT_DOUBLE_EQ(Beam_Results.bem_z_grenze, 0.0);
  setenv("DATA", data.c_str(), 1);
  Reset_NAD_Module();
}

}  // namespace
