// Stress-strain laws: built-in grades, limits, the bilinear steel law, segment tables and
// the stresses of the code laws they stand for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "section/integration.h"
#include "section/xmasque.h"

namespace {

constexpr double FMAX = kBTN_FMAX;

// A law of its own on the stack (its table built by the caller).
BTN_Spannungsdehnungslinie Linie(uint32_t art, uint32_t variante, std::initializer_list<double> p) {
  BTN_Spannungsdehnungslinie l{};
  Init_BTN_Header(&l, &BTN_Typ_Spannungsdehnungslinie, 1, 0);
  l.typ = BTN_Typwort(art, variante);
  int i = 0;
  for (double v : p) l.par[i++] = v;
  return l;
}

double Sigma(const BTN_Spannungsdehnungslinie& l, double eps) {
  double s = -1.0;
  EXPECT_EQ(Calc_BTN_Spannung(&l, eps, &s), 1);
  return s;
}

TEST(BtnLaws, BuiltInGradesByName) {
  EXPECT_EQ(Count_BTN_Standardlinien(), 25);
  const BTN_Spannungsdehnungslinie* l = Find_BTN_Standardlinie("C50/60");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(Get_BTN_Nummer(l), -5060);
  EXPECT_EQ(l->typ, 0x8001u);
  EXPECT_EQ(Find_BTN_Standardlinie("c50/60"), nullptr);
  EXPECT_EQ(Get_BTN_Standardlinie("BSt 500 SB"), Get_BTN_Standardlinie_Index(24));
  EXPECT_EQ(Get_BTN_Standardlinie("C100/115")->par[kBTN_exponent], 1.55);
  // A copy keeps numbers and count, gets its own name and is numbered on insertion.
  BTN_Spannungsdehnungslinie* c = Copy_BTN_Spannungsdehnungslinie(Find_BTN_Standardlinie("B35"));
  EXPECT_EQ(Get_BTN_Nummer(c), -35);
  EXPECT_EQ(Get_BTN_Interne_Nummer(c), 0);
  EXPECT_EQ(Get_BTN_Referenzen(c), 1);
  EXPECT_STREQ(c->name, "B35");
  EXPECT_NE(c->name, Find_BTN_Standardlinie("B35")->name);
  Destroy_BTN_Spannungsdehnungslinie(c);
  EXPECT_EQ(Create_BTN_Spannungsdehnungslinie(1, 1, "x", nullptr), nullptr);
}

TEST(BtnLaws, LimitStrainsByKind) {
  double lo, hi;
  EXPECT_EQ(Get_BTN_Linie_Grenzdehnungen(Find_BTN_Standardlinie("B35"), &lo, &hi), 1);
  EXPECT_EQ(lo, -3.5);
  EXPECT_EQ(hi, 3.4028234663852886e38);
  EXPECT_EQ(Get_BTN_Linie_Grenzdehnungen(Find_BTN_Standardlinie("BSt 500 S"), &lo, &hi), 2);
  EXPECT_EQ(lo, -5.0);
  EXPECT_EQ(hi, 5.0);
  BTN_Spannungsdehnungslinie k7 = Linie(7, 0, {0, 0, 0, 0, -2.0});
  EXPECT_EQ(Get_BTN_Linie_Grenzdehnungen(&k7, &lo, &hi), 1);
  EXPECT_EQ(lo, -2.0);
  k7.par[kBTN_epsu] = 2.0;
  EXPECT_EQ(Get_BTN_Linie_Grenzdehnungen(&k7, &lo, &hi), 2);
  EXPECT_EQ(hi, 2.0);
  EXPECT_EQ(Get_BTN_Linie_Grenzdehnungen(nullptr, &lo, &hi), 0);
}

TEST(BtnLaws, BilinearSteelReachesTheStrengthAtTheLimitStrain) {
  struct Fall {
    double E, f, eps_u, h;
    double betaD, eps_y, eps_u_out, steigung;
  } faelle[] = {
      {200000, 500, 0, 0, 500000, 2.5, 150, 0},        // eps_u 0 means 150
      {200000, 500, 2, 0, 500000, 2.0, 2, 0},          // E raised to 250000: yield at eps_u
      {200000, 434.78, 25, 0, 434780, 2.1739, 25, 0},  // B500 f_yd
      // Hardening 1000 kN/m² per mille: 200000 eps_y = 500000 - 1000 (25 - eps_y).
      {200000, 500, 25, 1000, 200000 * 475000.0 / 199000, 475000.0 / 199000, 25, 1000},
      {200000, 500, 25, 1e9, 0, 0, 25, 0.9999 * 200000},  // cut to 0.9999 E
      {200000, 500, 25, -5, 500000, 2.5, 25, 0},          // a negative slope is 0
  };
  for (const Fall& f : faelle) {
    double p[kBTN_AnzParameter];
    ASSERT_EQ(Calc_BTN_Stahlparameter(f.E, f.f, f.eps_u, f.h, p), 1);
    EXPECT_EQ(p[kBTN_epsu], f.eps_u_out);
    EXPECT_NEAR(p[kBTN_steigung], f.steigung, 1e-9);
    EXPECT_EQ(p[kBTN_exponent], 1.0);
    EXPECT_EQ(p[kBTN_betaD], p[kBTN_betaZ]);
    EXPECT_EQ(p[kBTN_epsD], -p[kBTN_epsZ]);
    if (f.steigung < 1e5) {
      EXPECT_NEAR(p[kBTN_betaD], f.betaD, 1e-6 * f.betaD);
      EXPECT_NEAR(p[kBTN_epsZ], f.eps_y, 1e-4);
    }
    // Whatever the slope, the hardening line reaches f at eps_u.
    EXPECT_NEAR(p[kBTN_betaD] + p[kBTN_steigung] * (p[kBTN_epsu] - p[kBTN_epsZ]), 1000 * f.f,
                1e-6 * 1000 * f.f);
  }
  EXPECT_EQ(Calc_BTN_Stahlparameter(1, 1, 1, 0, nullptr), 0);
}

void Expect_Segment(const BTN_Linienabschnitt& s, double bis, int32_t form, double a, double b,
                    double inv) {
  EXPECT_EQ(s.bis, bis);
  EXPECT_EQ(s.form, form);
  EXPECT_DOUBLE_EQ(s.a, a);
  EXPECT_DOUBLE_EQ(s.b, b);
  EXPECT_DOUBLE_EQ(s.inv, inv);
}

TEST(BtnLaws, SegmentTablesOfTheBuiltInLaws) {
  BTN_Spannungsdehnungslinie l = *Find_BTN_Standardlinie("B35");
  ASSERT_EQ(Calc_BTN_Linienabschnitte(&l, nullptr), 1);
  // Plateau to -2 (also beyond -3.5), parabola from -2 to 0, no stress above.
  ASSERT_EQ(l.satz.anzahl, 3);
  Expect_Segment(l.satz.abschnitte[0], -2.0, kBTN_Form_Konstant, -23000, 0, 1.0);
  Expect_Segment(l.satz.abschnitte[1], 0.0, kBTN_Form_Parabel, 0, -23000, -0.5);
  Expect_Segment(l.satz.abschnitte[2], FMAX, kBTN_Form_Keine, 0, 0, 1.0);
  EXPECT_EQ(Sigma(l, -10.0), -23000.0);
  EXPECT_EQ(Sigma(l, 1.0), 0.0);

  l = *Find_BTN_Standardlinie("C60/75");
  Calc_BTN_Linienabschnitte(&l, nullptr);
  EXPECT_EQ(l.satz.abschnitte[1].form, kBTN_Form_Potenz);
  EXPECT_EQ(l.satz.abschnitte[1].param, 1.9);
  // σ = -30000 (1 - (1 - 1/2.06)^1.9) at -1 per mille, DIN 1045-1 (65).
  EXPECT_NEAR(Sigma(l, -1.0), -30000.0 * (1.0 - std::pow(1.0 - 1.0 / 2.06, 1.9)), 1e-9);

  // BSt 500 S: the straight halves through 0 have the slope 500000/2.381 both and merge.
  l = *Find_BTN_Standardlinie("BSt 500 S");
  Calc_BTN_Linienabschnitte(&l, nullptr);
  ASSERT_EQ(l.satz.anzahl, 3);
  Expect_Segment(l.satz.abschnitte[0], -2.381, kBTN_Form_Konstant, -500000, 0, 1.0);
  EXPECT_EQ(l.satz.abschnitte[1].bis, 2.381);
  EXPECT_EQ(l.satz.abschnitte[1].form, kBTN_Form_Linear);
  EXPECT_DOUBLE_EQ(l.satz.abschnitte[1].b * l.satz.abschnitte[1].inv, 500000 / 2.381);
  Expect_Segment(l.satz.abschnitte[2], FMAX, kBTN_Form_Konstant, 500000, 0, 1.0);
  EXPECT_NEAR(Sigma(l, -1.0), -500000 / 2.381, 1e-9);
  EXPECT_EQ(Sigma(l, 7.0), 500000.0);
}

TEST(BtnLaws, OptionsOfTheTable) {
  BTN_Spannungsdehnungslinie l = *Find_BTN_Standardlinie("B35");
  // Exponent 10000: rigid-plastic, two constants split at 0 (no tension strength left for
  // concrete? betaZ = betaD on the built-in laws, so +23000 above 0).
  l.par[kBTN_exponent] = 10000.0;
  Calc_BTN_Linienabschnitte(&l, nullptr);
  ASSERT_EQ(l.satz.anzahl, 2);
  Expect_Segment(l.satz.abschnitte[0], 0.0, kBTN_Form_Konstant, -23000, 0, 1.0);
  Expect_Segment(l.satz.abschnitte[1], FMAX, kBTN_Form_Konstant, 23000, 0, 1.0);

  // Residual slope r = (23000 + 23000) 0.01 / (2 + 0) = 230 beyond -3.5.
  l = *Find_BTN_Standardlinie("B35");
  BTN_Querschnittsoptionen o = {kBTN_Opt_Reststeifigkeit, 0.01};
  Calc_BTN_Linienabschnitte(&l, &o);
  ASSERT_EQ(l.satz.anzahl, 4);
  EXPECT_EQ(l.satz.abschnitte[0].bis, -3.5);
  EXPECT_EQ(l.satz.abschnitte[0].form, kBTN_Form_Linear);
  EXPECT_DOUBLE_EQ(l.satz.abschnitte[0].b, 230.0);
  EXPECT_DOUBLE_EQ(Sigma(l, -4.5), -23000.0);  // Calc_BTN_Spannung takes default options
  double s, Et;
  Calc_BTN_Abschnittsspannung(&l.satz, -4.5, &s, &Et);
  EXPECT_DOUBLE_EQ(s, -23000.0 - 230.0);
  EXPECT_DOUBLE_EQ(Et, 230.0);
  o.flags |= kBTN_Opt_NichtBeton;
  Calc_BTN_Linienabschnitte(&l, &o);
  EXPECT_EQ(l.satz.anzahl, 3);
  EXPECT_EQ(l.satz.abschnitte[0].form, kBTN_Form_Konstant);

  // Option bit 12 zeroes the pre-strain plane.
  l.par[kBTN_epsV] = 0.4;
  l.par[kBTN_vorkappa] = 2.0;
  Calc_BTN_Linienabschnitte(&l, nullptr);
  EXPECT_EQ(l.satz.vordehnung.eps0, 0.4);
  EXPECT_EQ(l.satz.vordehnung.kappa, 2.0);
  o = {kBTN_Opt_KeineVordehnung, 0.0};
  Calc_BTN_Linienabschnitte(&l, &o);
  EXPECT_EQ(l.satz.vordehnung.eps0, 0.0);
  EXPECT_EQ(l.satz.vordehnung.kappa, 0.0);
  EXPECT_EQ(Calc_BTN_Linienabschnitte(nullptr, &o), 0);
}

TEST(BtnLaws, CodeCurvesOfTheVariants) {
  // Variant 1, EN 1992-1-1 (3.14) for C30/37: f_cm 38, eps_c1 = 0.7 f_cm^0.31 = 2.1619 per
  // mille, E_cm 32837, k = 1.05 E_cm |eps_c1| / f_cm = 1.96153; eta = eps/eps_c1.
  // sigma(-1) = -38 (k eta - eta²)/(1 + (k - 2) eta) = -26.825 MPa, sigma(eps_c1) = -38.
  BTN_Spannungsdehnungslinie v1 = Linie(kBTN_Beton, 1, {38000, 0, -2.1619, 0, -3.5, 0, 1.96153});
  EXPECT_NEAR(Sigma(v1, -1.0), -26825.0, 1.0);
  EXPECT_NEAR(Sigma(v1, -2.1619), -38000.0, 1e-9);
  // Variant 3 keeps the peak beyond eps_c1 (shape 4 is limited at u = 1): -38 MPa at -3 per
  // mille, where (3.14) itself has fallen to -31.967 MPa.
  BTN_Spannungsdehnungslinie v3 = Linie(kBTN_Beton, 3, {38000, 0, -2.1619, 0, -3.5, 0, 1.96153});
  EXPECT_NEAR(Sigma(v3, -1.0), -26825.0, 1.0);
  EXPECT_NEAR(Sigma(v3, -3.0), -38000.0, 1e-9);
  // Variant 2, EN 1992-1-2 3.2.2: sigma = 3 eps f_c / (eps_c1 (2 + (eps/eps_c1)³)); f_c 30,
  // eps_c1 2.5 per mille: at -1.25 per mille 30 x 1.5 / 2.125 = 21.176 MPa.
  BTN_Spannungsdehnungslinie v2 = Linie(kBTN_Beton, 2, {30000, 0, -2.5, 0, -20, 0, 1.0});
  EXPECT_NEAR(Sigma(v2, -1.25), -30000.0 * 1.5 / 2.125, 1e-9);
  EXPECT_NEAR(Sigma(v2, -2.5), -30000.0, 1e-9);
  // Variant 4: the same rise, then straight down to 0 at eps_cu1 = 20: halfway -15 MPa.
  BTN_Spannungsdehnungslinie v4 = Linie(kBTN_Beton, 4, {30000, 0, -2.5, 0, -20, 0, 1.0});
  EXPECT_NEAR(Sigma(v4, -11.25), -15000.0, 1e-9);
  EXPECT_EQ(Sigma(v4, -25.0), 0.0);
  // Variant 5, EN 1992-1-2 Table 3.1 steel: f_sy 390, f_sp 180, E_s 120000, eps_sy 20,
  // eps_st 150, eps_su 200 per mille. With c = (f_sy - f_sp)² / ((eps_sy - eps_sp) E_s -
  // 2 (f_sy - f_sp)) = 24.5, a² = (eps_sy - eps_sp)(eps_sy - eps_sp + c/E_s), b² = c (eps_sy
  // - eps_sp) E_s + c²: sigma = f_sp - c + (b/a) sqrt(a² - (eps_sy - eps)²).
  BTN_Spannungsdehnungslinie v5 =
      Linie(kBTN_Stahl, 5, {390000, 180000, 20, 150, 200, 0, 0, 120000});
  const double eps[] = {2, 5, 10, 15, 20};
  const double sig[] = {214.665, 294.185, 353.233, 381.370, 390.0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(Sigma(v5, eps[i]), 1000 * sig[i], 1.0) << eps[i];
    EXPECT_NEAR(Sigma(v5, -eps[i]), -1000 * sig[i], 1.0) << eps[i];
  }
  EXPECT_NEAR(Sigma(v5, 1.0), 120000.0, 1e-9);  // elastic below eps_sp = 1.5
  EXPECT_NEAR(Sigma(v5, 100.0), 390000.0, 1e-9);
  EXPECT_NEAR(Sigma(v5, 175.0), 390000.0, 1e-9);
  // Variant 6 falls from f_sy at eps_st 150 to 0 at eps_su 200: 195 MPa at 175.
  BTN_Spannungsdehnungslinie v6 =
      Linie(kBTN_Stahl, 6, {390000, 180000, 20, 150, 200, 0, 0, 120000});
  EXPECT_NEAR(Sigma(v6, 175.0), 195000.0, 1e-9);
  EXPECT_NEAR(Sigma(v6, -175.0), -195000.0, 1e-9);
  EXPECT_EQ(Sigma(v6, 250.0), 0.0);
  // Variant 5 with f_sp >= f_sy: no arc; the plateau f_sp from eps_t = f_sp / E_s on.
  BTN_Spannungsdehnungslinie p5 =
      Linie(kBTN_Stahl, 5, {300000, 360000, 20, 150, 200, 0, 0, 120000});
  Calc_BTN_Linienabschnitte(&p5, nullptr);
  for (int i = 0; i < p5.satz.anzahl; ++i) EXPECT_NE(p5.satz.abschnitte[i].form, kBTN_Form_Ellipse);
  EXPECT_NEAR(Sigma(p5, 3.0), 360000.0, 1e-9);
  EXPECT_NEAR(Sigma(p5, 2.0), 240000.0, 1e-9);
}

}  // namespace
