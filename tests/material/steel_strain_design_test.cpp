// A reinforced-concrete section designed with the material record of EN 1992-1-1 and the
// German annex: where the steel strain governs, the design stops at eps_ud = 25 per mille
// with f_tk,cal = 525 N/mm² for B500B too, checked against a hand integration of the
// parabola-rectangle block.
#include <gtest/gtest.h>

#include "material/stbmat.h"
#include "nad/nad.h"
#include "rcsection/design.h"
#include "rcsection/geometry.h"
#include "rcsection/qm.h"
#include "support/testenv.h"

namespace {

class SteelStrainDesign : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Reset_NAD_Module();
    Init_StahlBeton_Struct(&r_);
    ASSERT_EQ(Make_StahlBeton_Struct(&r_, 1, 2), 0);
  }
  void TearDown() override {
    Free_StahlBeton_Struct(&r_);
    TempDirTest::TearDown();
  }
  StahlBeton_Struct r_;
};

// b/h = 30/50 cm, d = 45 cm, C30/37 (grade 9), B500B, M_Ed = 60 kNm, N = 0.
// German annex: gamma_c 1.5, gamma_s 1.15, alpha_cc 0.85 -> f_cd = 17.0 N/mm²,
// f_yd = 434.78 N/mm², eps_ud = 25 per mille; DIN EN 1992-1-1/NA NDP 3.2.7(2) ends the
// rising branch there at f_tk,cal = 525 N/mm² for every B500:
//   sigma_s = 525 / 1.15 = 456.522 N/mm²
// (B500B's own k = 1.08 line to 50 per mille would give only 451.383 N/mm² at 25 per mille).
// Steel strain governs (the plane eps_c = -3.5 / eps_s = 25 per mille carries 97.4 kNm, so
// at 60 kNm the concrete stays below 3.5 per mille): with eps_s = 25 per mille, find
// eps_c (per mille, 2 < eps_c <= 3.5) such that
//   x = eps_c / (eps_c + 25) d,  alpha_R = (3 eps_c - 2) / (3 eps_c),
//   k_a = (eps_c (3 eps_c - 4) + 2) / (2 eps_c (3 eps_c - 2)),
//   F_c = alpha_R b x f_cd,  M = F_c (d - k_a x) = 60 kNm.
// Bisection: eps_c = 2.30640, x = 0.038009 m, alpha_R = 0.710949, k_a = 0.384854,
//   F_c = 137.813 kN, z = 0.435372 m, A_s = F_c / sigma_s = 3.0188 cm² (3.0531 on B500B's
//   own line).
// (Designed to the characteristic 50 per mille instead, the section would need about 3 %
// less steel.)
TEST_F(SteelStrainDesign, B500BStopsAt25PerMilleWithTheGermanAnnex) {
  r_.new_codes = 1;
  r_.en1992_1 = 1;
  r_.gamma_c = 1.5;  // EN 1992-1-1 Table 2.1N, persistent and transient situations
  r_.gamma_s = 1.15;
  r_.beton[0].grade = 9;
  r_.beton[0].rho = 2200;
  r_.bewehrung[0].type = r_.bewehrung[1].type = 4;
  ASSERT_EQ(Calc_StahlBeton_Werte(&r_, 1), 0);
  ASSERT_EQ(NAD_Not_Loaded(), nullptr);
  ASSERT_NEAR(r_.beton[0].f_cd, 17.0, 1e-9);
  ASSERT_NEAR(r_.bewehrung[0].f_yd, 500.0 / 1.15, 1e-9);
  EXPECT_EQ(r_.bewehrung[0].eps_uk, 50.0);
  EXPECT_EQ(r_.bewehrung[0].eps_ud, 25.0);

  Qm_Struct qm{};
  Init_Qm(&qm);
  ASSERT_EQ(Set_Qm_Geometrie(&qm, 0, 50, 30, 0, 0, 0, 0, 5, 5, 25.0, &r_), 1);
  ASSERT_DOUBLE_EQ(qm.zLayerBot, 0.45);
  QmBemessungRes res{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 60.0, 1.0, 0, &res), 0);
  EXPECT_NEAR(res.epsLayerBot * 1000.0, 25.0, 1e-3);
  EXPECT_NEAR(res.epsTop * 1000.0, -2.30640, 2e-3);
  EXPECT_NEAR(res.As2 * 1e4, 3.0188, 2e-3);
  EXPECT_NEAR(res.As1, 0.0, 1e-12);
}

}  // namespace
