// Concrete and reinforcement material record: life cycle, normalisation and derivation,
// partial factors and the limit of the compression zone.
#include "material/stbmat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "material/matmode.h"
#include "nad/nad.h"
#include "nad/nadec2.h"
#include "support/testenv.h"

namespace {

class Material : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Init_StahlBeton_Struct(&r_);
    ASSERT_EQ(Make_StahlBeton_Struct(&r_, 1, 2), 0);
  }
  void TearDown() override {
    Free_StahlBeton_Struct(&r_);
    Set_StahlBeton_Modus(0);
    TempDirTest::TearDown();
  }
  // A record under DIN 1045-1 with gamma_c 1.5 and gamma_s 1.15.
  void Din(int grade, int type) {
    r_.new_codes = 1;
    r_.gamma_c = 1.5;
    r_.gamma_s = 1.15;
    r_.beton[0].grade = grade;
    r_.beton[0].rho = 2200;
    r_.bewehrung[0].type = r_.bewehrung[1].type = type;
  }
  void En(int grade, int type) {
    Din(grade, type);
    r_.en1992_1 = 1;
  }
  StahlBeton_Struct r_;
  Beton_Struct& b() { return r_.beton[0]; }
  Bewehrung_Struct& w() { return r_.bewehrung[0]; }
};

TEST_F(Material, OldGradeUnderDin1045_1988) {
  r_.new_codes = 0;
  b().grade = 2;
  w().type = 9;  // the old code knows BSt 220 to BSt 500 only
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 1), 0);
  EXPECT_STREQ(b().name, " B35");
  EXPECT_EQ(b().f_ck, 35.0);
  EXPECT_EQ(b().f_cd, 23.0);  // beta_R
  EXPECT_EQ(b().E_cm, 34000.0);
  EXPECT_NEAR(b().f_ctm, 0.25 * std::pow(35.0, 2.0 / 3.0), 1e-12);
  EXPECT_EQ(b().f_ctk005, b().f_ctm);
  EXPECT_EQ(b().f_cm, 40.0);
  EXPECT_EQ(r_.gamma_c, 1.0);
  EXPECT_EQ(w().type, 2);
  EXPECT_STREQ(w().name, " BSt 500");
  EXPECT_EQ(w().eps_lim, 3.0);
  EXPECT_EQ(w().eps_uk, 5.0);
  EXPECT_EQ(r_.xi, 0.0);
}

TEST_F(Material, En1992C30NormalAndLightweight) {
  En(9, 4);
  b().rho = 2400;
  b().alpha = 0.85;
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 0);
  EXPECT_STREQ(b().name, " C30/37");
  EXPECT_EQ(b().rho, 2200.0);
  EXPECT_EQ(b().lightweight, 0);
  EXPECT_EQ(b().f_cm, 38.0);
  EXPECT_NEAR(b().f_ctm, 0.3 * std::pow(30.0, 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(b().f_ctk005, 0.7 * b().f_ctm, 1e-12);
  EXPECT_NEAR(b().E_cm, 22000.0 * std::pow(3.8, 0.3), 1e-9);
  EXPECT_NEAR(b().f_cd, 0.85 * 30.0 / 1.5, 1e-12);  // EN 1992-1-1 (3.15)
  EXPECT_EQ(b().eps_c2, -2.0);
  EXPECT_EQ(b().eps_cu2, -3.5);
  EXPECT_EQ(b().n, 2.0);
  EXPECT_EQ(b().eta_1, 1.0);

  b().rho = 1800;
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 0);
  EXPECT_EQ(b().lightweight, 1);
  EXPECT_STREQ(b().name, " C30/37");
  EXPECT_NEAR(b().eta_1, 0.4 + 0.6 * 1800.0 / 2200.0, 1e-12);
  EXPECT_NEAR(b().eps_cu2, -3.5 * b().eta_1, 1e-12);
}

TEST_F(Material, EveryReinforcementTypeWithItsDesignValues) {
  struct Typ {
    int type;
    const char* name;
    double f_yk, f_tk, eps_uk, E_s;
  } types[] = {
      {0, " BSt 220/340", 220, 220, 5.0, 210000},  {1, " BSt 420", 420, 420, 5.0, 210000},
      {2, " BSt 500", 500, 500, 5.0, 210000},      {3, " B500A    ", 500, 525, 25, 200000},
      {4, " B500B    ", 500, 540, 50, 200000},     {6, " Gitterträger", 420, 420, 25, 200000},
      {7, " B550A    ", 550, 577.5, 25, 200000},   {8, " B550B    ", 550, 594, 50, 200000},
      {9, " B600A    ", 600, 630, 25, 200000},     {10, " B600B    ", 600, 648, 50, 200000},
      {11, " \x99-BSt 550", 550, 550, 20, 200000}, {12, " \x99-BSt 600", 600, 600, 20, 200000},
  };
  for (const Typ& t : types) {
    SCOPED_TRACE(t.type);
    Reset_StahlBeton_Struct(&r_);
    Din(9, t.type);
    EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 0);
    EXPECT_STREQ(w().name, t.name);
    EXPECT_EQ(w().f_yk, t.f_yk);
    EXPECT_EQ(w().f_y, t.f_yk);
    EXPECT_NEAR(w().f_tk, t.f_tk, 1e-9);
    EXPECT_EQ(w().eps_uk, t.eps_uk);
    EXPECT_EQ(w().E_s, t.E_s);
    EXPECT_NEAR(w().f_yd, t.f_yk / 1.15, 1e-9);  // f_yd = f_yk / gamma_s
    EXPECT_NEAR(w().f_td, t.f_tk / 1.15, 1e-9);
    // Without a given x/d the limit is the yield strain, within eps_uk.
    EXPECT_NEAR(w().eps_lim, std::min(t.f_yk / 1.15 * 1000.0 / t.E_s, t.eps_uk), 1e-12);
  }
  // B500B: f_yd = 434.78, f_tk = 540, eps_uk 50.
  Reset_StahlBeton_Struct(&r_);
  Din(9, 4);
  Calc_StahlBeton_Werte(&r_, 0);
  EXPECT_NEAR(w().f_yd, 434.78, 0.005);
}

TEST_F(Material, GlassFibreBarTakesItsOwnSituation) {
  Din(9, kBewehrungGFK);
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 0);
  EXPECT_STREQ(w().name, " GFK-Stab");
  EXPECT_EQ(r_.gamma_s, 2.0);
  EXPECT_EQ(r_.situation, 2);
  EXPECT_EQ(w().f_yd, 290.0);
  EXPECT_EQ(w().f_tk, 580.0);
  EXPECT_NEAR(w().eps_uk, 290.0 * 1000.0 / 60000.0, 1e-12);
  EXPECT_EQ(w().eps_lim, w().eps_uk);
}

TEST_F(Material, StrainLimitFromAGivenDepthOfTheCompressionZone) {
  // x/d 0.45 with eps_cu2 -3.5: eps_lim = (1 - 1/0.45) (-3.5) = 4.2778, within eps_uk 25.
  Din(9, 3);
  r_.xi = 0.45;
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 0);
  EXPECT_NEAR(w().eps_lim, 35.0 / 9.0 * 1.1, 1e-12);
  EXPECT_EQ(r_.xi, 0.45);
  // x/d 0.1: 31.5 is cut to eps_uk 25 and reported; x/d follows the cut limit.
  r_.xi = 0.1;
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 1);
  EXPECT_EQ(w().eps_lim, 25.0);
  EXPECT_NEAR(r_.xi, 3.5 / 28.5, 1e-12);
  // Not given: the yield strain and the x/d that belongs to it.
  r_.xi = 0.0;
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 0);
  double eps_yd = 500.0 / 1.15 / 200.0;
  EXPECT_NEAR(w().eps_lim, eps_yd, 1e-12);
  EXPECT_NEAR(r_.xi, 3.5 / (eps_yd + 3.5), 1e-12);
  // At least 1: no strain limit.
  r_.xi = 1.2;
  Calc_StahlBeton_Werte(&r_, 0);
  EXPECT_EQ(w().eps_lim, 0.0);
  EXPECT_EQ(r_.xi, 1.0);
}

TEST_F(Material, UserDefinedConcreteKeepsGivenValues) {
  En(kBetonFrei, 4);
  b().f_ck = 33.0;
  b().E_cm = 30000.0;
  b().alpha = 1.0;
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 0);
  EXPECT_STREQ(b().name, " frei");
  EXPECT_EQ(b().E_cm, 30000.0);
  EXPECT_NEAR(b().f_ctm, 0.3 * std::pow(33.0, 2.0 / 3.0), 1e-12);
  EXPECT_EQ(b().f_cm, 41.0);
  EXPECT_EQ(b().n, 2.0);
  EXPECT_EQ(b().f_cd, 22.0);
  // Strains that were not given come from the code (a zero strain would end the parabola at
  // the origin).
  EXPECT_EQ(b().eps_c2, -2.0);
  EXPECT_EQ(b().eps_cu2, -3.5);
  // Given values stay, also an exponent between 1 and 2.
  Reset_StahlBeton_Struct(&r_);
  En(kBetonFrei, 4);
  Set_StahlBeton_Material(&r_, 0, 0, 60.0, 51.0, -2.2, -3.0, 1.6, 35000.0, 4.0);
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 0);
  EXPECT_EQ(b().alpha, 0.85);
  EXPECT_EQ(b().eps_c2, -2.2);
  EXPECT_EQ(b().eps_cu2, -3.0);
  EXPECT_EQ(b().n, 1.6);
  EXPECT_EQ(b().E_cm, 35000.0);
  EXPECT_EQ(b().f_ctm, 4.0);
  EXPECT_EQ(b().f_cm, 68.0);
  EXPECT_NEAR(b().f_cd, 51.0 / 1.5, 1e-12);
  // A given exponent below 1 becomes 1.
  b().n = 0.5;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(b().n, 1.0);
}

TEST_F(Material, UserDefinedReinforcement) {
  Din(9, 13);
  Set_StahlBeton_Material(&r_, 1, 0, 450.0, 0.0, 0.0, 30.0, 0.0, 0.0, 0.0);
  Set_StahlBeton_Material(&r_, 1, 1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Calc_StahlBeton_Werte(&r_, 0), 1);  // item 1 has no f_yk
  EXPECT_STREQ(w().name, " frei");
  EXPECT_EQ(w().E_s, 200000.0);
  EXPECT_EQ(w().f_y, 450.0);
  EXPECT_EQ(w().f_tk, 450.0);
  EXPECT_EQ(w().eps_uk, 30.0);
  EXPECT_NEAR(w().f_yd, 450.0 / 1.15, 1e-12);
  EXPECT_NEAR(w().eps_lim, 450.0 / 1.15 / 200.0, 1e-12);
  EXPECT_EQ(Set_StahlBeton_Material(&r_, 1, 2, 1, 1, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(Set_StahlBeton_Material(&r_, 7, 0, 1, 1, 1, 1, 1, 1, 1), 0);
}

TEST_F(Material, NormalisationOfCodesGradesAndTypes) {
  struct Case {
    const char* what;
    int new_codes, din_fb, oenorm, en1, en2;
    int grade, type;
    int grade_after, type_after;
  } cases[] = {
      {"DIN 1045 (1988)", 0, 0, 0, 0, 0, 9, 4, 1, 2},
      {"negative new-codes flag", -3, 1, 0, 1, 0, 3, 1, 3, 1},
      {"ÖNORM above free", 1, 0, 1, 0, 0, 35, 20, 22, 12},
      {"ÖNORM high strength", 1, 0, 1, 0, 0, 15, 6, 29, 11},
      {"DIN 1045-1 above free", 2, 0, 0, 0, 0, 35, 20, 7, 3},
      {"EN negative numbers", 1, 0, 0, 1, 0, -4, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_StahlBeton_Struct(&r_);
    r_.new_codes = c.new_codes;
    r_.din_fb102 = c.din_fb;
    r_.oenorm = c.oenorm;
    r_.en1992_1 = c.en1;
    r_.en1992_2 = c.en2;
    r_.gamma_c = 1.5;
    r_.gamma_s = 1.15;
    b().grade = c.grade;
    w().type = c.type;
    EXPECT_EQ(Check_StahlBeton_Struct(&r_), 0);
    EXPECT_EQ(b().grade, c.grade_after);
    EXPECT_EQ(w().type, c.type_after);
    EXPECT_EQ(r_.new_codes, c.new_codes > 0 ? 1 : 0);
    if (c.new_codes <= 0) {
      EXPECT_EQ(r_.din_fb102 + r_.oenorm + r_.en1992_1 + r_.en1992_2, 0);
      EXPECT_EQ(r_.gamma_c, 1.0);
      EXPECT_EQ(r_.gamma_s, 1.0);
    }
  }
}

TEST_F(Material, CodeNumberAndFamily) {
  struct Case {
    int new_codes, din_fb, oenorm, en1, en2;
    int norm, family;
  } cases[] = {{0, 1, 1, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 2, 1},
               {1, 0, 1, 0, 0, 3, 3}, {1, 0, 0, 1, 0, 4, 4}, {1, 0, 0, 0, 1, 21, 4},
               {1, 0, 0, 1, 1, 4, 4}, {1, 0, 1, 0, 1, 21, 4}};
  for (const Case& c : cases) {
    r_.new_codes = c.new_codes;
    r_.din_fb102 = c.din_fb;
    r_.oenorm = c.oenorm;
    r_.en1992_1 = c.en1;
    r_.en1992_2 = c.en2;
    EXPECT_EQ(Get_StahlBeton_Norm(&r_), c.norm);
    EXPECT_EQ(Get_StahlBeton_Familie(&r_), c.family);
  }
  EXPECT_EQ(Get_StahlBeton_Norm(nullptr), -1);
}

TEST_F(Material, DensityAndLightweightFlag) {
  struct Case {
    int norm_flags;  // 0 DIN 1045-1, 1 EN 1992-1-1, 2 EN 1992-2, 3 DIN-Fb 102
    int lw;
    double rho;
    int lw_after;
    double rho_after;
  } cases[] = {
      {0, 0, 500, 1, 800},       {0, 1, 2100, 1, 2000}, {0, 0, 2100, 0, 2200},
      {0, 0, 1500, 1, 1500},     {1, 0, 2400, 0, 2200}, {1, 0, 0, 0, 2200},
      {1, 1, 0, 1, 800},         {2, 1, 1500, 0, 2200}, {3, 1, 1500, 0, 2200},
      {1, 0, 2000.5, 1, 2000.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.norm_flags << " " << c.rho);
    Reset_StahlBeton_Struct(&r_);
    r_.new_codes = 1;
    r_.en1992_1 = c.norm_flags == 1;
    r_.en1992_2 = c.norm_flags == 2;
    r_.din_fb102 = c.norm_flags == 3;
    b().grade = 9;
    b().lightweight = c.lw;
    b().rho = c.rho;
    Check_StahlBeton_Struct(&r_);
    EXPECT_EQ(b().lightweight, c.lw_after);
    EXPECT_EQ(b().rho, c.rho_after);
  }
}

TEST_F(Material, AlphaCcFromTheRecordsAnnexBlock) {
  r_.new_codes = 1;
  r_.en1992_1 = 1;
  r_.ec2->alpha_cc = 0.91;
  r_.ec2->alpha_lcc = 0.81;
  r_.ec2->alpha_cc_br = 0.71;
  b().grade = 9;
  b().rho = 2200;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(b().alpha, 0.91);
  b().alpha = 0;
  b().rho = 1600;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(b().alpha, 0.81);
  r_.en1992_1 = 0;
  r_.en1992_2 = 1;
  b().alpha = 0;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(b().alpha, 0.71);
  r_.en1992_2 = 0;
  b().alpha = 0;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(b().alpha, 0.85);
  b().alpha = 0.95;  // given
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(b().alpha, 0.95);
}

// Design ultimate strain eps_ud, EN 1992-1-1 3.2.7(2): 25 per mille for every reinforcing
// steel with the German annex (DIN EN 1992-1-1/NA NDP 3.2.7(2)) and under DIN 1045-1
// (9.2.4); 0.9 eps_uk, the recommended value, under EN without an annex (annex code 0);
// never above eps_uk. The record keeps the characteristic eps_uk.
TEST_F(Material, DesignUltimateStrainByCode) {
  // Stress at eps_ud. German rules (the annex, DIN 1045-1 9.2.4): every B500 ends its rising
  // branch at f_tk,cal = 525 N/mm², 525 / 1.15 = 456.52 N/mm², B500B too (its own k = 1.08
  // line gives only 451.38 at 25 per mille). EN without an annex: on the line from
  // (f_yd / E_s, f_yd) = (2.1739 per mille, 434.78) to (eps_uk, k f_yk / gamma_s):
  //   B500B at 45 per mille: 434.78 + (469.57 - 434.78) (45 - 2.1739) / (50 - 2.1739) = 465.93
  //   B500A at 22.5 per mille: 434.78 + (456.52 - 434.78) (22.5 - 2.1739) / (25 - 2.1739)
  //     = 454.14
  // B600B, not a B500, keeps its own line under the German annex: f_yd 521.74, f_td 563.48,
  //   521.74 + 41.74 (25 - 2.6087) / (50 - 2.6087) = 541.46. BSt 500 (k 1.0, eps_uk 5): 434.78.
  struct Fall {
    const char* name;
    int type;
    bool en, annex;
    double eps_uk, eps_ud, sigma;
  } faelle[] = {
      {"B500B, EN with the German annex", 4, true, true, 50.0, 25.0, 456.52},
      {"B500A, EN with the German annex", 3, true, true, 25.0, 25.0, 456.52},
      {"B600B, EN with the German annex", 10, true, true, 50.0, 25.0, 541.46},
      {"B500B, DIN 1045-1", 4, false, false, 50.0, 25.0, 456.52},
      {"B500B, EN recommended", 4, true, false, 50.0, 45.0, 465.93},
      {"B500A, EN recommended", 3, true, false, 25.0, 22.5, 454.14},
      {"BSt 500, DIN 1045-1", 2, false, false, 5.0, 5.0, 434.78},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Reset_StahlBeton_Struct(&r_);
    if (f.en)
      En(9, f.type);
    else
      Din(9, f.type);
    Calc_StahlBeton_Werte(&r_, f.en ? 1 : 0);
    if (f.en) r_.ec2->annex_code = f.annex ? 1 : 0;
    Calc_StahlBeton_Werte(&r_, 0);
    EXPECT_EQ(w().eps_uk, f.eps_uk);
    EXPECT_EQ(w().eps_ud, f.eps_ud);
    EXPECT_LE(w().eps_lim, w().eps_ud);
    EXPECT_NEAR(Get_Bewehrung_ftud(w()), f.sigma, 0.005);
  }
  w().eps_ud = 0.0;  // not derived: the characteristic end
  EXPECT_DOUBLE_EQ(Get_Bewehrung_ftud(w()), w().f_td);
}

TEST_F(Material, AnnexBlockFollowsTheCode) {
  // EN with the take-annex flag: a copy of the active annex's block.
  const NAD_EC2_Data* active = Get_NAD_EC2();
  ASSERT_NE(active, nullptr);
  En(9, 4);
  r_.ec2->alpha_cc = 0.123;
  Calc_StahlBeton_Werte(&r_, 1);
  EXPECT_EQ(r_.ec2->alpha_cc, active->alpha_cc);
  EXPECT_EQ(r_.ec2->crdc, active->crdc);
  EXPECT_NEAR(b().f_cd, active->alpha_cc * 30.0 / 1.5, 1e-12);
  // Without the flag the block stays.
  r_.ec2->alpha_cc = 0.123;
  b().alpha = 0.0;
  Calc_StahlBeton_Werte(&r_, 0);
  EXPECT_EQ(r_.ec2->alpha_cc, 0.123);
  EXPECT_EQ(b().alpha, 0.123);
  // Not an EN code: the initial values of family 1.
  NAD_EC2_Data family1{};
  Init_NAD_EC2(1, &family1);
  r_.en1992_1 = 0;
  Calc_StahlBeton_Werte(&r_, 1);
  EXPECT_EQ(r_.ec2->alpha_cc, family1.alpha_cc);
  EXPECT_EQ(r_.ec2->nu_1, family1.nu_1);
}

TEST_F(Material, DinFbSwitchesTheModeWordOff) {
  Set_StahlBeton_Modus(1);
  r_.new_codes = 1;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(Get_StahlBeton_Modus(), 1);
  r_.din_fb102 = 1;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(Get_StahlBeton_Modus(), 0);
}

TEST_F(Material, FactorsNotGivenComeFromTheAnnexFatigueFactors) {
  r_.new_codes = 1;
  r_.en1992_1 = 1;
  r_.ec2->fatigue_factor_1 = 1.1;
  r_.ec2->fatigue_factor_2 = 1.05;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(r_.gamma_c, 1.1);
  EXPECT_EQ(r_.gamma_s, 1.05);
  r_.gamma_c = r_.gamma_s = 0.0;
  r_.en1992_1 = 0;
  Check_StahlBeton_Struct(&r_);
  EXPECT_EQ(r_.gamma_c, 1.0);
  EXPECT_EQ(r_.gamma_s, 1.0);
}

TEST_F(Material, NonlinearValuesWithTheCommonFactor) {
  // DIN 1045-1 8.5.1: gamma_R = 1.3 (persistent situation); C30/37 becomes f_ck 26 with the
  // strains of the nonlinear diagram; B500: f_yk x 1.3/1.15, f_yd = f_yk / 1.3 = 500 / 1.15.
  Din(9, 4);
  b().alpha = 0.85;
  r_.nonlinear = 1;
  Calc_StahlBeton_Werte(&r_, 0);
  EXPECT_NEAR(b().f_ck, 26.0, 1e-12);
  EXPECT_EQ(b().eps_c2, -2.3);
  EXPECT_EQ(b().eps_cu2, -3.5);
  EXPECT_NEAR(b().f_cd, 0.85 * 26.0 / 1.3, 1e-12);
  EXPECT_NEAR(b().f_cm, 38.0 * 1.3 / 1.5, 1e-12);
  EXPECT_NEAR(w().f_yk, 500.0 * 1.3 / 1.15, 1e-9);
  EXPECT_NEAR(w().f_yd, 500.0 / 1.15, 1e-9);
  EXPECT_NEAR(w().f_td, 540.0 / 1.15, 1e-9);
  EXPECT_EQ(r_.gamma_c, 1.3);
  EXPECT_EQ(r_.gamma_s, 1.3);
  // Accidental situation: gamma_R 1.1. With gamma_c 1.0 nothing changes.
  Reset_StahlBeton_Struct(&r_);
  Din(9, 4);
  r_.nonlinear = 1;
  r_.situation = 1;
  Calc_StahlBeton_Werte(&r_, 0);
  EXPECT_EQ(r_.gamma_c, 1.1);
  r_.gamma_c = r_.gamma_s = 1.0;
  Calc_StahlBeton_Werte(&r_, 0);
  EXPECT_EQ(b().f_ck, 30.0);
  EXPECT_EQ(r_.gamma_c, 1.0);
}

TEST_F(Material, MakeCopyAndFree) {
  En(9, 4);
  r_.xi = 0.3;
  Calc_StahlBeton_Werte(&r_, 1);
  StahlBeton_Struct copy;
  Init_StahlBeton_Struct(&copy);
  ASSERT_EQ(Copy_StahlBeton_Struct(&r_, &copy), 0);
  EXPECT_EQ(copy.n_beton, 1);
  EXPECT_EQ(copy.n_bewehrung, 2);
  EXPECT_NE(copy.beton, r_.beton);
  EXPECT_NE(copy.ec2, r_.ec2);
  EXPECT_STREQ(copy.beton[0].name, " C30/37");
  EXPECT_EQ(copy.beton[0].f_cd, b().f_cd);
  EXPECT_EQ(copy.beton[0].E_cm, b().E_cm);
  for (int i = 0; i < 2; ++i) {
    EXPECT_STREQ(copy.bewehrung[i].name, r_.bewehrung[i].name);
    EXPECT_EQ(copy.bewehrung[i].f_yd, r_.bewehrung[i].f_yd);
    EXPECT_EQ(copy.bewehrung[i].eps_lim, r_.bewehrung[i].eps_lim);
  }
  EXPECT_EQ(copy.ec2->alpha_cc, r_.ec2->alpha_cc);
  EXPECT_EQ(copy.ec2->crdc, r_.ec2->crdc);
  EXPECT_STREQ(copy.ec2->exposure_names[3], r_.ec2->exposure_names[3]);
  EXPECT_EQ(copy.xi, r_.xi);
  EXPECT_EQ(copy.gamma_c, 1.5);
  copy.beton[0].f_ck = 99.0;
  EXPECT_EQ(b().f_ck, 30.0);
  // Copies into itself and with null pointers are refused.
  EXPECT_EQ(Copy_StahlBeton_Struct(&r_, &r_), 1);
  EXPECT_EQ(Copy_StahlBeton_Struct(nullptr, &copy), 1);
  EXPECT_EQ(Copy_StahlBeton_Struct(&r_, nullptr), 1);
  Free_StahlBeton_Struct(&copy);
  EXPECT_EQ(copy.beton, nullptr);
  EXPECT_EQ(copy.ec2, nullptr);
  EXPECT_EQ(copy.n_beton, 0);
  Free_StahlBeton_Struct(&copy);
  Free_StahlBeton_Struct(nullptr);
  EXPECT_EQ(Make_StahlBeton_Struct(nullptr, 1, 1), 1);
  // A new Make resets everything and fills the block with the family-1 values.
  ASSERT_EQ(Make_StahlBeton_Struct(&r_, 3, 0), 0);
  EXPECT_EQ(r_.n_beton, 3);
  EXPECT_EQ(r_.n_bewehrung, 0);
  EXPECT_EQ(r_.bewehrung, nullptr);
  EXPECT_EQ(r_.gamma_c, 0.0);
  EXPECT_EQ(r_.beton[2].f_ck, 0.0);
  NAD_EC2_Data family1{};
  Init_NAD_EC2(1, &family1);
  EXPECT_EQ(r_.ec2->alpha_cc, family1.alpha_cc);
  EXPECT_EQ(r_.ec2->gamma_c[3], family1.gamma_c[3]);
  EXPECT_EQ(r_.ec2->joint_c[0], family1.joint_c[0]);
  EXPECT_STREQ(r_.ec2->situation_names[1], family1.situation_names[1]);
}

TEST_F(Material, ResetKeepsArraysAndBlock) {
  En(9, 4);
  Calc_StahlBeton_Werte(&r_, 0);
  Beton_Struct* beton = r_.beton;
  NAD_EC2_Data* ec2 = r_.ec2;
  double alpha_cc = r_.ec2->alpha_cc;
  Reset_StahlBeton_Struct(&r_);
  EXPECT_EQ(r_.beton, beton);
  EXPECT_EQ(r_.ec2, ec2);
  EXPECT_EQ(r_.ec2->alpha_cc, alpha_cc);
  EXPECT_EQ(r_.n_bewehrung, 2);
  EXPECT_EQ(r_.en1992_1, 0);
  EXPECT_EQ(b().f_cd, 0.0);
  EXPECT_STREQ(b().name, "");
  EXPECT_STREQ(w().name, "");
}

TEST_F(Material, PartialFactorsByCode) {
  double gc = 7, gs = 7;
  Get_Teilsicherheitsbeiwerte(kNormDIN1988, 30, 0, &gc, &gs, nullptr);
  EXPECT_EQ(gc, 1.0);
  EXPECT_EQ(gs, 1.0);
  // DIN 1045-1 Table 2 with 1 / (1.1 - f_ck/500) for high strength
  Get_Teilsicherheitsbeiwerte(kNormDIN, 60, 0, &gc, &gs, nullptr);
  EXPECT_NEAR(gc, 1.5 / 0.98, 1e-12);
  EXPECT_EQ(gs, 1.15);
  Get_Teilsicherheitsbeiwerte(kNormDINFb, 30, 1, &gc, &gs, nullptr);
  EXPECT_EQ(gc, 1.3);
  EXPECT_EQ(gs, 1.0);
  gc = 1.4;
  gs = 1.05;
  Get_Teilsicherheitsbeiwerte(kNormDIN, 70, 2, &gc, &gs, nullptr);
  EXPECT_NEAR(gc, 1.4 / 0.96, 1e-12);
  EXPECT_EQ(gs, 1.05);
  Get_Teilsicherheitsbeiwerte(kNormDIN, 30, 3, &gc, &gs, nullptr);
  EXPECT_EQ(gc, 1.0);
  // EN 1992-1-1 Table 2.1N without a block, and with the Eurocode block.
  Get_Teilsicherheitsbeiwerte(kNormEN, 30, 0, &gc, &gs, nullptr);
  EXPECT_EQ(gc, 1.5);
  EXPECT_EQ(gs, 1.15);
  Get_Teilsicherheitsbeiwerte(kNormEN2, 30, 1, &gc, &gs, nullptr);
  EXPECT_EQ(gc, 1.2);
  EXPECT_EQ(gs, 1.0);
  gc = 1.7;
  Get_Teilsicherheitsbeiwerte(kNormEN, 30, 2, &gc, &gs, nullptr);
  EXPECT_EQ(gc, 1.7);
  NAD_EC2_Data block{};
  Init_NAD_EC2(4, &block);
  block.gamma_c[0] = 1.55;
  block.gamma_s[3] = 1.01;
  block.fatigue_factor_1 = 1.35;
  Get_Teilsicherheitsbeiwerte(kNormEN, 30, 0, &gc, &gs, &block);
  EXPECT_EQ(gc, 1.55);
  Get_Teilsicherheitsbeiwerte(kNormEN, 30, 1, &gc, &gs, &block);
  EXPECT_EQ(gs, 1.01);
  Get_Teilsicherheitsbeiwerte(kNormEN, 30, 3, &gc, &gs, &block);
  EXPECT_EQ(gc, 1.35);
  Get_Teilsicherheitsbeiwerte(kNormEN, 30, -1, &gc, nullptr, &block);
  EXPECT_EQ(gc, 1.35);
}

TEST_F(Material, LimitOfTheCompressionZone) {
  En(9, 4);
  Calc_StahlBeton_Werte(&r_, 0);
  EXPECT_EQ(Limit_Druckzonenhoehe(&r_, 0.6), 0.45);
  EXPECT_EQ(Limit_Druckzonenhoehe(&r_, 0.0005), 0.45);
  EXPECT_EQ(Limit_Druckzonenhoehe(&r_, 0.3), 0.3);
  b().f_ck = 55.0;
  EXPECT_EQ(Limit_Druckzonenhoehe(&r_, 0.6), 0.35);
  r_.en1992_1 = 0;
  r_.en1992_2 = 1;
  EXPECT_EQ(Limit_Druckzonenhoehe(&r_, 0.6), 0.23);
  b().f_ck = 30.0;
  EXPECT_EQ(Limit_Druckzonenhoehe(&r_, 0.6), 0.3);
  b().lightweight = 1;
  EXPECT_EQ(Limit_Druckzonenhoehe(&r_, 0.25), 0.23);
  r_.new_codes = 0;
  EXPECT_EQ(Limit_Druckzonenhoehe(&r_, 0.6), 0.6);
  StahlBeton_Struct empty;
  Init_StahlBeton_Struct(&empty);
  empty.new_codes = 1;
  EXPECT_EQ(Limit_Druckzonenhoehe(&empty, 0.6), 0.6);
}

// x/d of a statically indeterminate member designed for the moments of a linear-elastic
// analysis: under the German annex (NCI 5.4 (NA.5)) 0.45 up to C50/60, 0.35 from C55/67 and
// for lightweight concrete; none (0.0) with the recommended values (5.4 sets none, 5.5 (4)
// binds redistributed moments only) and under the other codes.
TEST_F(Material, CompressionZoneOfElasticIndeterminateMembers) {
  En(9, 4);
  Calc_StahlBeton_Werte(&r_, 0);
  r_.ec2->annex_code = 1;
  EXPECT_EQ(Druckzonengrenze_Elastisch(&r_), 0.45);
  b().f_ck = 55.0;
  EXPECT_EQ(Druckzonengrenze_Elastisch(&r_), 0.35);
  b().f_ck = 30.0;
  b().lightweight = 1;
  EXPECT_EQ(Druckzonengrenze_Elastisch(&r_), 0.35);
  b().lightweight = 0;
  r_.ec2->annex_code = 0;
  EXPECT_EQ(Druckzonengrenze_Elastisch(&r_), 0.0);
  r_.ec2->annex_code = 1;
  r_.en1992_1 = 0;  // DIN 1045-1
  EXPECT_EQ(Druckzonengrenze_Elastisch(&r_), 0.0);
  EXPECT_EQ(Druckzonengrenze_Elastisch(nullptr), 0.0);
}

}  // namespace
