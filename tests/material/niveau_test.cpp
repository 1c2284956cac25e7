// Material values of a check level: the value sets per level, creep and shrinkage, and the
// save-and-restore pair around a check.
#include "material/niveau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "material/stbmat.h"
#include "nad/nadec2.h"
#include "support/testenv.h"

namespace {

class CheckLevel : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Init_StahlBeton_Struct(&r_);
    ASSERT_EQ(Make_StahlBeton_Struct(&r_, 1, 2), 0);
    Derive(9, 0);
  }
  void TearDown() override {
    Reset_Nachweis_Niveau_Polynom(&r_);
    Free_StahlBeton_Struct(&r_);
    TempDirTest::TearDown();
  }
  // A DIN 1045-1 record (gamma_c 1.5, gamma_s 1.15, B500B) of a grade, derived.
  void Derive(int grade, int en) {
    Reset_StahlBeton_Struct(&r_);
    r_.new_codes = 1;
    r_.en1992_1 = en;
    r_.gamma_c = 1.5;
    r_.gamma_s = 1.15;
    b().grade = grade;
    b().rho = 2200;
    r_.bewehrung[0].type = r_.bewehrung[1].type = 4;
    Calc_StahlBeton_Werte(&r_, 0);
  }
  StahlBeton_Struct r_;
  Beton_Struct& b() { return r_.beton[0]; }
  Bewehrung_Struct& w() { return r_.bewehrung[0]; }
};

TEST_F(CheckLevel, Level4ChangesOnlyTheFactors) {
  r_.check_level = 4;
  std::vector<unsigned char> beton(sizeof(Beton_Struct)), bew(2 * sizeof(Bewehrung_Struct));
  std::memcpy(beton.data(), r_.beton, beton.size());
  std::memcpy(bew.data(), r_.bewehrung, bew.size());
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.3, 1.1, 0), 1);
  EXPECT_EQ(std::memcmp(beton.data(), r_.beton, beton.size()), 0);
  EXPECT_EQ(std::memcmp(bew.data(), r_.bewehrung, bew.size()), 0);
  EXPECT_EQ(r_.gamma_c, 1.3);
  EXPECT_EQ(r_.gamma_s, 1.1);
  // Variant 1: the neutral factors of a DIN record, and alpha 1.0.
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.3, 1.1, 1), 1);
  EXPECT_EQ(r_.gamma_c, 1.0);
  EXPECT_EQ(r_.gamma_s, 1.0);
  EXPECT_EQ(b().alpha, 1.0);
  b().alpha = reinterpret_cast<Beton_Struct*>(beton.data())->alpha;
  EXPECT_EQ(std::memcmp(beton.data(), r_.beton, beton.size()), 0);
}

TEST_F(CheckLevel, Level2LinearBranchWithTheReducedModulus) {
  // B25 under DIN 1045-1: E_cm 30000, f_ck 20, alpha 0.85; gamma_c 1.5:
  // f_cd = 0.85 x 20 / 1.5 = 11.333, E' = 30000 / 1.5 = 20000, eps_c2 = -f_cd / E' = -0.5667.
  Derive(1, 0);
  ASSERT_EQ(b().E_cm, 30000.0);
  double f_ctm = b().f_ctm;
  r_.check_level = 2;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0), 1);
  EXPECT_NEAR(b().f_cd, 0.85 * 20.0 / 1.5, 1e-12);
  EXPECT_NEAR(b().E_cm, 20000.0, 1e-9);
  EXPECT_NEAR(b().eps_c2, -b().f_cd / 20000.0 * 1000.0, 1e-12);
  EXPECT_EQ(b().eps_cu2, -3.5);
  EXPECT_EQ(b().n, 1.0);
  EXPECT_EQ(b().law, 0);
  EXPECT_EQ(b().grade, kBetonFrei);
  EXPECT_NEAR(b().f_ctm, f_ctm / 1.5, 1e-12);
}

TEST_F(CheckLevel, Level3SlopeFromTheModulusRatio) {
  r_.check_level = 3;
  r_.modulus_ratio = 15.0;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0), 1);
  double slope = 200000.0 / 15.0 / 1.5;
  double f_cd = 0.85 * 30.0 / 1.5;
  EXPECT_NEAR(b().E_cm, slope, 1e-9);
  EXPECT_NEAR(b().eps_c2, -f_cd / slope * 1000.0, 1e-12);
  // A slope so flat that the branch would end beyond eps_cu2 stops at eps_cu2.
  Reset_Nachweis_Niveau_Polynom(&r_);
  r_.modulus_ratio = 1000.0;
  Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0);
  EXPECT_EQ(b().eps_c2, b().eps_cu2);
}

TEST_F(CheckLevel, BilinearDiagramWithoutASlope) {
  // Level 3 without a modulus ratio: DIN 1045-1 table, C30/37 eps_c3 -1.35, eps_cu3 -3.5;
  // E' = f_cd / 1.35 per mille.
  r_.check_level = 3;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0), 1);
  double f_cd = 0.85 * 30.0 / 1.5;
  EXPECT_EQ(b().eps_c2, -1.35);
  EXPECT_EQ(b().eps_cu2, -3.5);
  EXPECT_NEAR(b().E_cm, f_cd / 1.35 * 1000.0, 1e-9);
  // Level 2 of an EN record whose modulus is missing: EN 1992-1-1 eps_c3 1.75.
  Reset_Nachweis_Niveau_Polynom(&r_);
  Derive(9, 1);
  b().E_cm = 0.0;
  r_.check_level = 2;
  Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0);
  EXPECT_EQ(b().eps_c2, -1.75);
  EXPECT_NEAR(b().E_cm, b().f_cd / 1.75 * 1000.0, 1e-9);
}

TEST_F(CheckLevel, Level1NonlinearCurve) {
  // C30/37 of DIN 1045-1: eps_c1 -2.3, eps_cu1 -3.5 (Table 9); f_c = f_cm / gamma_c,
  // k = -E eps_c1 / (alpha_i f_c) with E = E_cm / gamma_c.
  double E_cm = b().E_cm;
  r_.check_level = 1;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0), 1);
  double f_c = 38.0 / 1.5;
  EXPECT_NEAR(b().f_cd, f_c, 1e-12);
  EXPECT_EQ(b().eps_c2, -2.3);
  EXPECT_EQ(b().eps_cu2, -3.5);
  EXPECT_EQ(b().law, 1);
  EXPECT_EQ(b().grade, kBetonFrei);
  double alpha_i = 0.8 + 0.2 * f_c / 88.0;
  EXPECT_NEAR(b().n, E_cm / 1.5 * 2.3 / (alpha_i * f_c * 1000.0), 1e-12);
  // EN 1992-1-1 3.1.5 with gamma 1: k = 1.05 E_cm |eps_c1| / f_cm.
  Reset_Nachweis_Niveau_Polynom(&r_);
  Derive(9, 1);
  r_.check_level = 1;
  Set_Nachweis_Niveau_Polynom(&r_, 1.0, 1.0, 0);
  double eps_c1 = 0.7 * std::pow(38.0, 0.31);
  EXPECT_NEAR(b().eps_c2, -eps_c1, 1e-12);
  EXPECT_NEAR(b().n, 1.05 * 22000.0 * std::pow(3.8, 0.3) * eps_c1 / 38.0 / 1000.0, 1e-12);
}

TEST_F(CheckLevel, DesignValuesAndReinforcement) {
  double E_cm = b().E_cm, f_ctm = b().f_ctm;
  w().f_tk = 999.0;  // B500B: derived again from f_yk
  r_.check_level = 0;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.2, 1.0, 0), 1);
  EXPECT_NEAR(b().f_cd, 0.85 * 30.0 / 1.2, 1e-12);
  EXPECT_NEAR(b().E_cm, E_cm / 1.2, 1e-9);
  EXPECT_NEAR(b().f_ctm, f_ctm / 1.2, 1e-12);
  EXPECT_EQ(b().law, 0);
  EXPECT_EQ(b().grade, kBetonFrei);
  EXPECT_EQ(w().f_yd, 500.0);
  EXPECT_EQ(w().f_tk, 540.0);
  EXPECT_EQ(w().f_td, 540.0);
  EXPECT_EQ(w().eps_uk, 50.0);
  EXPECT_EQ(w().eps_lim, 2.5);  // f_yd / E_s
  EXPECT_EQ(r_.gamma_c, 1.2);
  EXPECT_EQ(r_.gamma_s, 1.0);
}

TEST_F(CheckLevel, CreepAndShrinkage) {
  double eps_c2 = b().eps_c2, eps_cu2 = b().eps_cu2, E_cm = b().E_cm;
  b().phi = 1.5;
  b().eps_cs = -0.35;
  r_.check_level = 4;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0), 1);
  EXPECT_NEAR(b().eps_c2, 2.5 * eps_c2, 1e-12);
  EXPECT_NEAR(b().eps_cu2, 2.5 * eps_cu2, 1e-12);
  EXPECT_NEAR(b().E_cm, E_cm / 2.5, 1e-9);
  EXPECT_EQ(b().eps_imposed, 0.35);
  Reset_Nachweis_Niveau_Polynom(&r_);
  // Swelling imposes nothing.
  b().phi = 0.0;
  b().eps_cs = 0.1;
  Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0);
  EXPECT_EQ(b().eps_imposed, 0.0);
  EXPECT_EQ(b().E_cm, E_cm);
}

TEST_F(CheckLevel, ResetRestoresTheDesignValues) {
  for (int level : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    Derive(9, 1);
    r_.check_level = level;
    r_.modulus_ratio = 10.0;
    Beton_Struct beton = b();
    Bewehrung_Struct bew = w();
    ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.1, 1.0, 1), 1);
    EXPECT_EQ(Is_Nachweis_Niveau_Gesetzt(), 1);
    ASSERT_EQ(Reset_Nachweis_Niveau_Polynom(&r_), 1);
    EXPECT_EQ(Is_Nachweis_Niveau_Gesetzt(), 0);
    EXPECT_EQ(b().grade, beton.grade);
    EXPECT_STREQ(b().name, beton.name);
    EXPECT_EQ(b().f_cd, beton.f_cd);
    EXPECT_EQ(b().alpha, beton.alpha);
    EXPECT_EQ(b().eps_c2, beton.eps_c2);
    EXPECT_EQ(b().eps_cu2, beton.eps_cu2);
    EXPECT_EQ(b().n, beton.n);
    EXPECT_EQ(b().E_cm, beton.E_cm);
    EXPECT_EQ(b().f_ctm, beton.f_ctm);
    EXPECT_EQ(b().law, beton.law);
    EXPECT_EQ(w().f_yd, bew.f_yd);
    EXPECT_EQ(w().f_td, bew.f_td);
    EXPECT_DOUBLE_EQ(w().eps_lim, bew.eps_lim);
    EXPECT_EQ(r_.gamma_c, 1.5);
    EXPECT_EQ(r_.gamma_s, 1.15);
  }
}

TEST_F(CheckLevel, ResetRestoresAUserDefinedConcrete) {
  // A free grade keeps given values through a derivation; its design strength and imposed
  // strain must come back as they were before the check.
  Reset_StahlBeton_Struct(&r_);
  r_.new_codes = 1;
  r_.gamma_c = 1.5;
  r_.gamma_s = 1.15;
  b().grade = kBetonFrei;
  b().f_ck = 33.0;
  b().rho = 2200.0;
  b().eps_cs = -0.3;
  Calc_StahlBeton_Werte(&r_, 0);
  double f_cd = b().f_cd;
  r_.check_level = 1;
  Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0);
  EXPECT_NE(b().f_cd, f_cd);
  EXPECT_EQ(b().eps_imposed, 0.3);
  Reset_Nachweis_Niveau_Polynom(&r_);
  EXPECT_EQ(b().f_cd, f_cd);
  EXPECT_EQ(b().eps_imposed, 0.0);
  EXPECT_EQ(b().law, 0);
}

TEST_F(CheckLevel, SecondSetSavesTheSwitchedValues) {
  double E_cm = b().E_cm;
  r_.check_level = 0;
  Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0);
  Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0);
  EXPECT_NEAR(b().E_cm, E_cm / 2.25, 1e-9);
  Reset_Nachweis_Niveau_Polynom(&r_);
  EXPECT_NEAR(b().E_cm, E_cm / 1.5, 1e-9);  // the values of the first switch
  EXPECT_EQ(b().grade, kBetonFrei);
}

TEST_F(CheckLevel, LaterRecordWithMoreItemsIsSavedWhole) {
  r_.check_level = 0;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 0), 1);
  StahlBeton_Struct big;
  Init_StahlBeton_Struct(&big);
  ASSERT_EQ(Make_StahlBeton_Struct(&big, 1, 6), 0);
  big.new_codes = 1;
  big.gamma_c = 1.5;
  big.gamma_s = 1.15;
  big.beton[0].grade = 9;
  for (int i = 0; i < 6; ++i) big.bewehrung[i].type = 13;
  for (int i = 0; i < 6; ++i)
    Set_StahlBeton_Material(&big, 1, i, 400.0 + 10 * i, 450.0 + 10 * i, 0, 25, 200000, 0, 0);
  Calc_StahlBeton_Werte(&big, 0);
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&big, 1.0, 1.0, 0), 1);
  for (int i = 0; i < 6; ++i) big.bewehrung[i].f_yk = 1.0;  // spoil what was saved
  ASSERT_EQ(Reset_Nachweis_Niveau_Polynom(&big), 1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(big.bewehrung[i].f_yk, 400.0 + 10 * i) << i;
    EXPECT_NEAR(big.bewehrung[i].f_yd, (400.0 + 10 * i) / 1.15, 1e-9) << i;
  }
  Free_StahlBeton_Struct(&big);
}

TEST_F(CheckLevel, FatigueFactorsOfTheAnnexForVariant1) {
  Derive(9, 1);
  r_.ec2->fatigue_factor_1 = 1.1;
  r_.ec2->fatigue_factor_2 = 1.05;
  r_.check_level = 0;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&r_, 1.5, 1.15, 1), 1);
  EXPECT_EQ(r_.gamma_c, 1.1);
  EXPECT_EQ(r_.gamma_s, 1.05);
  EXPECT_NEAR(b().f_cd, 30.0 / 1.1, 1e-12);  // alpha 1.0
  EXPECT_NEAR(w().f_yd, 500.0 / 1.05, 1e-9);
}

TEST_F(CheckLevel, NothingSavedNothingRestored) {
  double f_cd = b().f_cd;
  EXPECT_EQ(Reset_Nachweis_Niveau_Polynom(&r_), 0);
  EXPECT_EQ(b().f_cd, f_cd);
  EXPECT_EQ(Set_Nachweis_Niveau_Polynom(nullptr, 1.5, 1.15, 0), 0);
  EXPECT_EQ(Is_Nachweis_Niveau_Gesetzt(), 0);
}

}  // namespace
