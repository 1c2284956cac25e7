// Concrete and reinforcement values by code against the published tables: EN 1992-1-1
// Table 3.1 and 11.3, DIN 1045-1 Table 9, the reinforcement types of DIN 488 / EN 1992-1-1
// Annex C, and the closed forms of the codes.
#include "material/stbwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr int kEN = kFamilieEN;
constexpr int kDIN = kFamilieDIN;

// EN 1992-1-1 Table 3.1, C12/15 to C90/105, as published (rounded).
struct Tabelle31 {
  int grade;
  double f_ck, f_cm, f_ctm, E_cm_GPa;
  double eps_c1, eps_cu1, eps_c2, eps_cu2, n, eps_c3, eps_cu3;
};

const Tabelle31 kTabelle31[] = {
    {5, 12, 20, 1.6, 27, 1.8, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {6, 16, 24, 1.9, 29, 1.9, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {7, 20, 28, 2.2, 30, 2.0, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {8, 25, 33, 2.6, 31, 2.1, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {9, 30, 38, 2.9, 33, 2.2, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {10, 35, 43, 3.2, 34, 2.25, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {11, 40, 48, 3.5, 35, 2.3, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {12, 45, 53, 3.8, 36, 2.4, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {13, 50, 58, 4.1, 37, 2.45, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {14, 55, 63, 4.2, 38, 2.5, 3.2, 2.2, 3.1, 1.75, 1.8, 3.1},
    {15, 60, 68, 4.4, 39, 2.6, 3.0, 2.3, 2.9, 1.6, 1.9, 2.9},
    {16, 70, 78, 4.6, 41, 2.7, 2.8, 2.4, 2.7, 1.45, 2.0, 2.7},
    {17, 80, 88, 4.8, 42, 2.8, 2.8, 2.5, 2.6, 1.4, 2.2, 2.6},
    {18, 90, 98, 5.0, 44, 2.8, 2.8, 2.6, 2.6, 1.4, 2.3, 2.6},
};

TEST(BetonWerte, En1992Table31) {
  for (const Tabelle31& r : kTabelle31) {
    SCOPED_TRACE(Get_Beton_Name(r.grade));
    double f_ck = Get_Beton_fck(kEN, r.grade);
    EXPECT_EQ(f_ck, r.f_ck);
    EXPECT_DOUBLE_EQ(Get_Beton_fcm(kEN, f_ck, 2200), r.f_cm);
    EXPECT_NEAR(Get_Beton_fctm(kEN, r.grade, f_ck, 2200, 0.0), r.f_ctm, 0.05);
    double E_c0 = 0.0;
    double E_cm = Get_Beton_Ecm(kEN, r.grade, f_ck, 2200, &E_c0);
    EXPECT_NEAR(E_cm / 1000.0, r.E_cm_GPa, 0.5);
    EXPECT_NEAR(E_c0, 1.05 * E_cm, 1e-9);  // EN 1992-1-1 3.1.4 (2): E_c = 1.05 E_cm
    double cu = 0.0;
    EXPECT_NEAR(-Get_Beton_eps_c1(kEN, r.grade, f_ck, 2200, &cu), r.eps_c1, 0.05);
    EXPECT_NEAR(-cu, r.eps_cu1, 0.05);
    EXPECT_NEAR(-Get_Beton_eps_c2(kEN, r.grade, f_ck, 2200, &cu), r.eps_c2, 0.05);
    EXPECT_NEAR(-cu, r.eps_cu2, 0.05);
    EXPECT_NEAR(Get_Beton_n(kEN, r.grade, f_ck), r.n, 0.015);
    EXPECT_NEAR(-Get_Beton_eps_c3(kEN, r.grade, f_ck, 2200, &cu), r.eps_c3, 0.05);
    EXPECT_NEAR(-cu, r.eps_cu3, 0.05);
  }
}

TEST(BetonWerte, En1992C30Exactly) {
  // C30/37: f_cm = 38, f_ctm = 0.3 x 30^(2/3) = 2.8965, E_cm = 22000 x 3.8^0.3 = 32837,
  // eps_c1 = 0.7 x 38^0.31 = 2.1619 per mille.
  EXPECT_EQ(Get_Beton_fcm(kEN, 30, 2200), 38.0);
  EXPECT_NEAR(Get_Beton_fctm(kEN, 9, 30, 2200, 0), 2.90, 0.005);
  EXPECT_NEAR(Get_Beton_Ecm(kEN, 9, 30, 2200, nullptr), 32837, 0.5);
  EXPECT_NEAR(Get_Beton_eps_c1(kEN, 9, 30, 2200, nullptr), -2.16, 0.005);
  // k = 1.05 E_cm |eps_c1| / f_cm (3.14)
  double k = 1.05 * 32836.57 * 2.16189e-3 / 38.0;
  EXPECT_NEAR(Get_Beton_k(kEN, 38.0, Get_Beton_Ecm(kEN, 9, 30, 2200, nullptr), -2.16189), k, 1e-4);
}

TEST(BetonWerte, En1992HighStrengthClosedForms) {
  // C70/85: n = 1.4 + 23.4 x 0.2^4, eps_c2 = 2.0 + 0.085 x 20^0.53, eps_cu2 = 2.6 + 35 x 0.2^4
  EXPECT_NEAR(Get_Beton_n(kEN, 16, 70), 1.43744, 1e-12);
  double cu = 0;
  EXPECT_NEAR(Get_Beton_eps_c2(kEN, 16, 70, 2200, &cu), -(2.0 + 0.085 * std::pow(20.0, 0.53)),
              1e-12);
  EXPECT_NEAR(cu, -2.656, 1e-12);
  // f_ck 60: eps_cu3 = 2.6 + 35 x 0.3^4 = 2.8835
  Get_Beton_eps_c3(kEN, 15, 60, 2200, &cu);
  EXPECT_NEAR(cu, -2.8835, 1e-12);
  EXPECT_NEAR(Get_Beton_fctm(kEN, 15, 60, 2200, 0), 2.12 * std::log(7.8), 1e-12);
  // A negative family counts as EN.
  EXPECT_EQ(Get_Beton_n(-1, 16, 70), Get_Beton_n(kEN, 16, 70));
}

TEST(BetonWerte, LightweightAfterEn1992Section11) {
  // LC30/33 of density 1800: eta_1 = 0.4 + 0.6 x 1800/2200 = 0.890909, eta_E = (1800/2200)^2
  const double eta1 = 0.4 + 0.6 * 1800.0 / 2200.0;
  EXPECT_NEAR(Get_Beton_eta1(1800), eta1, 1e-12);
  EXPECT_EQ(Get_Beton_eta1(2001), 1.0);
  // 11.3.1: f_lcm = f_lck + 8, also below LC20/22 (LC16/18: 24, LC20/22: 28)
  EXPECT_EQ(Get_Beton_fcm(kEN, 30, 1800), 38.0);
  EXPECT_EQ(Get_Beton_fcm(kEN, 16, 1600), 24.0);
  EXPECT_EQ(Get_Beton_fcm(kEN, 20, 1600), 28.0);
  EXPECT_EQ(Get_Beton_fcm(kDIN, 10, 2200), 10.0);  // below 12: f_ck itself
  EXPECT_EQ(Get_Beton_fcm(kFamilieDIN1988, 25, 2200), 30.0);
  EXPECT_NEAR(Get_Beton_fctm(kEN, 9, 30, 1800, 0), 0.3 * std::pow(30.0, 2.0 / 3.0) * eta1, 1e-12);
  double E_lcm = 22000.0 * std::pow(3.8, 0.3) * std::pow(1800.0 / 2200.0, 2);
  EXPECT_NEAR(Get_Beton_Ecm(kEN, 9, 30, 1800, nullptr), E_lcm, 1e-9);
  // 11.3.5: eps_lcu2 = eps_cu2 eta_1
  double cu = 0;
  EXPECT_NEAR(Get_Beton_eps_c2(kEN, 9, 30, 1800, &cu), -2.0, 1e-12);
  EXPECT_NEAR(cu, -3.5 * eta1, 1e-12);
  // ... but never below eps_c2: density 800 gives eta_1 = 0.618, 3.5 x 0.618 = 2.16 > 2.0;
  // for C55/67 (eps_c2 2.1995) it holds eps_cu2 at eps_c2.
  double c2 = Get_Beton_eps_c2(kEN, 14, 55, 800, &cu);
  EXPECT_NEAR(cu, std::min(c2, -3.125 * Get_Beton_eta1(800)), 1e-9);
  EXPECT_LE(cu, c2);
  // eps_lc1 = f_lcm / E_lcm for both strains of the nonlinear diagram
  EXPECT_NEAR(Get_Beton_eps_c1(kEN, 9, 30, 1800, &cu), -38.0 / E_lcm * 1000.0, 1e-12);
  EXPECT_EQ(cu, Get_Beton_eps_c1(kEN, 9, 30, 1800, nullptr));
  // DIN 1045-1: the table ultimate strain limited to -3.5 eta_1.
  Get_Beton_eps_c2(kDIN, 9, 30, 1800, &cu);
  EXPECT_NEAR(cu, -3.5 * eta1, 1e-12);
}

TEST(BetonWerte, Din1045Table9ModuliFollowTheFormula) {
  // DIN 1045-1 Table 9, E_cm in N/mm^2 (rounded to 100), and the formula of 9.1.3:
  // E_c0m = 9500 (f_ck + 8)^(1/3), E_cm = alpha_i E_c0m.
  const double published[15] = {21800, 23400, 24900, 26700, 28300, 29900, 31400, 32800,
                                34300, 35700, 37000, 39700, 42300, 43800, 45200};
  for (int g = 5; g <= 19; ++g) {
    double f_ck = Get_Beton_fck(kDIN, g);
    double E_c0 = 0.0;
    double E_cm = Get_Beton_Ecm(kDIN, g, f_ck, 2200, &E_c0);
    EXPECT_NEAR(E_cm, published[g - 5], 60.0) << Get_Beton_Name(g);
    EXPECT_NEAR(E_c0, 9500.0 * std::cbrt(f_ck + 8.0), 1e-9);
  }
  // alpha_i = 0.8 + 0.2 f_cm / 88, within 0.8 and 1.0
  EXPECT_EQ(Get_Beton_alpha_i(kDIN, 0.0), 0.8);
  EXPECT_NEAR(Get_Beton_alpha_i(kDIN, 38.0), 0.8 + 0.2 * 38.0 / 88.0, 1e-15);
  EXPECT_EQ(Get_Beton_alpha_i(kDIN, 108.0), 1.0);
  EXPECT_EQ(Get_Beton_alpha_i(kFamilieOENORM, 38.0), 1.0);
}

TEST(BetonWerte, TableFamiliesReadTheGradeTable) {
  // Families 1 and 3 take n and the strains from the DIN 1045-1 table; C60/75 of the table:
  // eps_c2 -2.06, eps_cu2 -2.7, n 1.9, eps_c1 -2.7, eps_cu1 -3.3, eps_c3 -1.4.
  for (int fam : {kDIN, kFamilieOENORM}) {
    double cu = 0;
    EXPECT_EQ(Get_Beton_eps_c2(fam, 15, 60, 2200, &cu), -2.06);
    EXPECT_EQ(cu, -2.7);
    EXPECT_EQ(Get_Beton_n(fam, 15, 60), 1.9);
    EXPECT_EQ(Get_Beton_eps_c1(fam, 15, 60, 2200, &cu), -2.7);
    EXPECT_EQ(cu, -3.3);
    EXPECT_EQ(Get_Beton_eps_c3(fam, 15, 60, 2200, &cu), -1.4);
    // Old grades: -2.0 and -3.5, n 2.
    EXPECT_EQ(Get_Beton_eps_c2(fam, 2, 28, 2200, &cu), -2.0);
    EXPECT_EQ(cu, -3.5);
    EXPECT_EQ(Get_Beton_n(fam, 2, 28), 2.0);
  }
  // A free grade (30) takes the row of its f_ck: 62 lies between C60 and C70, the first row
  // whose f_ck + 0.1 exceeds it is C70/85.
  EXPECT_EQ(Get_Beton_n(kDIN, kBetonFrei, 62.0), 1.8);
  // ÖNORM reads E_cm and f_ctm of its grades from the table.
  EXPECT_EQ(Get_Beton_Ecm(kFamilieOENORM, 25, 30, 2200, nullptr), 32500.0);
  EXPECT_EQ(Get_Beton_fctm(kFamilieOENORM, 25, 30, 2200, 0), 3.0);
  EXPECT_NEAR(Get_Beton_Ecm(kFamilieOENORM, kBetonFrei, 30, 2200, nullptr),
              22000.0 * std::pow(3.8, 0.3), 1e-9);
}

TEST(BetonWerte, OldGradesOfDin1045_1988) {
  const double beta_wn[5] = {15, 25, 35, 45, 55}, f_ck[5] = {12, 20, 28, 33, 36};
  const double E[5] = {26000, 30000, 34000, 37000, 39000}, beta_r[5] = {10.5, 17.5, 23, 27, 30};
  for (int g = 0; g < 5; ++g) {
    EXPECT_EQ(Get_Beton_fck(kFamilieDIN1988, g), beta_wn[g]);
    EXPECT_EQ(Get_Beton_fck(kDIN, g), f_ck[g]);
    EXPECT_EQ(Get_Beton_E_alt(g), E[g]);
    EXPECT_EQ(Get_Beton_betaR(g), beta_r[g]);
    EXPECT_EQ(Get_Beton_Ecm(kFamilieDIN1988, g, beta_wn[g], 2200, nullptr), E[g]);
    EXPECT_NEAR(Get_Beton_fctm(kFamilieDIN1988, g, 0, 2200, 0),
                0.25 * std::pow(beta_wn[g], 2.0 / 3), 1e-12);
  }
  EXPECT_EQ(Get_Beton_fck(kFamilieDIN1988, 9), 0.0);
  EXPECT_EQ(Get_Beton_fctm(kFamilieDIN1988, 9, 30, 2200, 1.23), 1.23);
  EXPECT_EQ(Get_Beton_fck(kEN, kBetonFrei), 0.0);
  EXPECT_EQ(Get_Beton_fck(kEN, -1), 0.0);
}

TEST(BetonWerte, NamesAndCubeStrengths) {
  EXPECT_STREQ(Get_Beton_Name(0), " B15");
  EXPECT_STREQ(Get_Beton_Name(9), " C30/37");
  EXPECT_STREQ(Get_Beton_Name(19), " C100/115");
  EXPECT_STREQ(Get_Beton_Name(24), " \x99-C30/37");  // Ö in code page 850
  EXPECT_STREQ(Get_Beton_Name(30), " frei");
  EXPECT_STREQ(Get_Beton_Name(77), " frei");
  EXPECT_EQ(Get_Beton_Name(-1), nullptr);
  EXPECT_EQ(Get_Beton_fck_cube(9, 0), 37.0);
  EXPECT_EQ(Get_Beton_fck_cube(19, 0), 115.0);
  EXPECT_EQ(Get_Beton_fck_cube(29, 0), 60.0);
  EXPECT_EQ(Get_Beton_fck_cube(9, 1), 33.0);   // LC30/33
  EXPECT_EQ(Get_Beton_fck_cube(17, 1), 88.0);  // LC80/88
  EXPECT_EQ(Get_Beton_fck_cube(18, 1), 0.0);
  EXPECT_EQ(Get_Beton_fck_cube(2, 0), 0.0);
}

TEST(BetonWerte, RowOfAFreeGrade) {
  struct Case {
    double f_ck;
    int grade;
  } cases[] = {{30.0, 9},  {30.0005, 9}, {13.0, 6},   {11.0, 5},   {11.3, 20},
               {41.3, 28}, {100.05, 19}, {101.0, 19}, {500.0, 19}, {0.0, 5}};
  for (const Case& c : cases) EXPECT_EQ(Get_Beton_Index_fck(c.f_ck), c.grade) << c.f_ck;
}

TEST(BetonWerte, SmallFactors) {
  EXPECT_NEAR(Get_Beton_fct_eff_min(kFamilieDIN1988, 0), 0.25 * std::pow(35.0, 2.0 / 3.0), 1e-12);
  EXPECT_EQ(Get_Beton_fct_eff_min(kEN, 1), 2.5);
  EXPECT_EQ(Get_Beton_fct_eff_min(kDIN, 0), 3.0);
  EXPECT_EQ(Get_Beton_Schubfaktor(25, 30), 0.28);
  EXPECT_EQ(Get_Beton_Schubfaktor(20, 11.3), 0.18);
  EXPECT_NEAR(Get_Beton_Schubfaktor(9, 27), 0.27, 1e-12);
  EXPECT_EQ(Get_Beton_k(kEN, 0.0, 30000, -2.0), -1.0);
  // k is at least 1 / alpha_i
  EXPECT_NEAR(Get_Beton_k(kEN, 38.0, 1000.0, -1.0), 1.05, 1e-12);
}

TEST(BetonWerte, PartialFactorOfPlainConcrete) {
  // DIN 1045-1 5.3.3: w = 1.1 - 0.002 f_ck, at most 1
  EXPECT_NEAR(Get_Gamma_c_unbewehrt(0, 30, 1.5), 1.8, 1e-12);
  EXPECT_NEAR(Get_Gamma_c_unbewehrt(0, 60, 1.5), 1.8 / 0.98, 1e-12);
  EXPECT_NEAR(Get_Gamma_c_unbewehrt(1, 30, 1.5), 1.55, 1e-12);
  EXPECT_NEAR(Get_Gamma_c_unbewehrt(-1, 80, 1.5), 1.55 / 0.94, 1e-12);
  EXPECT_NEAR(Get_Gamma_c_unbewehrt(2, 30, 1.5), 1.8, 1e-12);
  EXPECT_EQ(Get_Gamma_c_unbewehrt(3, 30, 1.5), 1.0);
  EXPECT_EQ(Get_Gamma_c_unbewehrt(0, 600, 1.37), 1.37);
}

TEST(BewehrungWerte, EveryType) {
  struct Typ {
    int type;
    const char* name;
    double f_yk, E_s, ratio, eps_uk, ductility;
  } types[] = {
      {0, " BSt 220/340", 220, 210000, 1.0, 5.0, 0},
      {1, " BSt 420", 420, 210000, 1.0, 5.0, 0},
      {2, " BSt 500", 500, 210000, 1.0, 5.0, 0},
      {3, " B500A    ", 500, 200000, 1.05, 25, 0},
      {4, " B500B    ", 500, 200000, 1.08, 50, 1},
      {6, " Gitterträger", 420, 200000, 1.0, 25, 0},
      {7, " B550A    ", 550, 200000, 1.05, 25, 0},
      {8, " B550B    ", 550, 200000, 1.08, 50, 1},
      {9, " B600A    ", 600, 200000, 1.05, 25, 0},
      {10, " B600B    ", 600, 200000, 1.08, 50, 1},
      {11, " \x99-BSt 550", 550, 200000, 1.0, 20, 0},
      {12, " \x99-BSt 600", 600, 200000, 1.0, 20, 0},
  };
  for (const Typ& t : types) {
    SCOPED_TRACE(t.type);
    EXPECT_STREQ(Get_Bewehrung_Name(t.type), t.name);
    EXPECT_EQ(Get_Bewehrung_fyk(t.type), t.f_yk);
    EXPECT_EQ(Get_Bewehrung_Es(t.type), t.E_s);
    double eps_uk = -7.0;
    EXPECT_NEAR(Get_Bewehrung_ftk(t.type, t.f_yk, &eps_uk), t.ratio * t.f_yk, 1e-9);
    EXPECT_EQ(eps_uk, t.eps_uk);
    EXPECT_EQ(Get_Bewehrung_Duktilitaet(t.type), t.ductility);
  }
  // The glass-fibre bar: E_s 60000, f_tk = f_yk; its eps_uk follows from f_yd in the record.
  EXPECT_STREQ(Get_Bewehrung_Name(kBewehrungGFK), " GFK-Stab");
  EXPECT_EQ(Get_Bewehrung_fyk(kBewehrungGFK), 580.0);
  EXPECT_EQ(Get_Bewehrung_Es(kBewehrungGFK), 60000.0);
  double eps_uk = -7.0;
  EXPECT_EQ(Get_Bewehrung_ftk(kBewehrungGFK, 580.0, &eps_uk), 580.0);
  EXPECT_EQ(eps_uk, -7.0);
  // User-defined types: nothing from the tables.
  EXPECT_STREQ(Get_Bewehrung_Name(13), " frei");
  EXPECT_EQ(Get_Bewehrung_fyk(13), 0.0);
  EXPECT_EQ(Get_Bewehrung_Es(20), 0.0);
  EXPECT_EQ(Get_Bewehrung_ftk(13, 450.0, &eps_uk), 450.0);
  EXPECT_EQ(eps_uk, -7.0);
  EXPECT_EQ(Get_Bewehrung_Duktilitaet(-1), 0.0);
  EXPECT_EQ(Get_Bewehrung_Name(-1), nullptr);
}

}  // namespace
