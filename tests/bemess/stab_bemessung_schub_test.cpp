// What the shear design of a beam point took, for the list to name: the strut angle and
// whether the struts were made steeper, the lever arm, v_min and the resistance without shear
// reinforcement of a slab strip; and the x/d at which the tension steel yields. EN 1992-1-1
// with the German annex, every expected value derived by hand from the clause.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bemess/stab_bemessung.h"
#include "support/testenv.h"

namespace {

class PunktSchubTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    unsetenv("VARBX_APP");
    Reset_Stahlbeton_Bemessung();
    p_.schubbemessung = 1;
    p_.strebenwinkel_min = 1;
    p_.statisch_unbestimmt = 1;
    p_.d_stab = 12.0;
    p_.wk = 0.3;
  }
  void TearDown() override {
    Reset_Stahlbeton_Bemessung();
    TempDirTest::TearDown();
  }
  Stab_BemPunkt p_{};
};

// The narrow beam of the strut-limit test of the point design: C30/37, b 20, h 40, r 4 (d 360
// mm), no compression bars given (c_v,l = r = 40 mm), M 50 kNm. z = min(337.6, max(360 - 80;
// 360 - 40 - 30)) = 290 mm (NA 6.2.3 (1)); V_Rd,cc = 0.24 30^(1/3) 200 290 = 43.253 kN;
// V_0 = 200 290 0.75 17 = 739.5 kN.
//   V 320: cot theta = 1.2 / (1 - 43.253 / 320) = 1.38755 (NA (6.7aDE)), V_Rd,max = V_0 /
//     (1.38755 + 1 / 1.38755) = 350.77 kN: the angle stands.
//   V 360: (6.7aDE) gives 1.36391 and V_Rd,max 352.63 < 360, so the struts are made steeper:
//     sin 2 theta = 2 360 / 739.5 = 0.97363, theta = 38.413°, cot theta = 1.26139.
//   V 320 with 355 kN at the support's face: sin 2 theta = 2 355 / 739.5, cot 1.33280.
//   V 370 > V_0 / 2 (theta 45°): the struts fail, no angle.
TEST_F(PunktSchubTest, StrutAngleAndLeverArmOfTheShearDesign) {
  p_.beton_klasse = 4;  // C30/37
  p_.b = 20.0;
  p_.h = 40.0;
  p_.r = 4.0;
  p_.d_druck = 0.0;
  p_.M = 50.0;
  const struct {
    double V, V_rand, cot;  // cot -1.0: the struts fail
    bool steiler;
  } kFaelle[] = {{320.0, 0.0, 1.38755, false},
                 {360.0, 0.0, 1.26139, true},
                 {320.0, 355.0, 1.33280, true},
                 {370.0, 0.0, -1.0, false}};
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(testing::Message() << "V " << f.V << ", V at the face " << f.V_rand);
    p_.V = f.V;
    p_.V_rand = f.V_rand;
    Calc_Stab_Bemessung(&p_);
    EXPECT_NEAR(p_.cot_theta, f.cot, 5e-5);
    EXPECT_EQ((p_.flags & STAB_BEM_STEILER) != 0, f.steiler);
    if (f.cot > 0.0) {
      EXPECT_NEAR(p_.z_schub, 29.0, 1e-9);
    } else {
      EXPECT_DOUBLE_EQ(p_.z_schub, -1.0);
    }
  }
}

// A slab strip takes no shear reinforcement while V_Ed <= V_Rd,c of EN 1992-1-1 6.2.2 (1)
// (6.2a), with rho_l of the tension bars its bending design requires at the point, and at
// least v_min b d (6.2b). C25/30, b 100, h 20, r 3 (d 170 mm), f_cd = 0.85 25 / 1.5 = 14.167
// N/mm²: k = 1 + sqrt(200 / 170) = 2.085, at most 2.0; v_min = 0.0525 / 1.5 2.0^1.5 25^0.5 =
// 0.49497 N/mm² (NA (6.3aDE), d <= 600 mm): v_min b d = 84.146 kN.
//   M 0: no tension bars, V_Rd,c = 84.146 kN.
//   M 120 kNm: mu = 120e6 / (1000 170² 14.167) = 0.29310; the parabola-rectangle block
//     (alpha_R 17/21, k_a 99/238) gives x/d = 0.44411, eps_s = 3.5 0.55589 / 0.44411 = 4.381
//     per mille, sigma_s = 434.78 + 21.739 (4.381 - 2.174) / 22.826 = 436.88 N/mm² (NA
//     3.2.7 (2)), F_c = 17/21 0.44411 1000 170 14.167 = 865.83 kN, A_s = 19.818 cm²;
//     rho_l = 1981.8 / 170 000 = 1.1658 %, V_Rd,c = 0.15 / 1.5 2.0 (116.58 25 / 100)^(1/3)
//     1000 170 = 104.632 kN (C_Rd,c of the annex 0.15 / gamma_c).
//   M 60 kNm: mu = 0.14655, x/d = 0.19721, eps_s = 14.247 per mille, sigma_s = 446.28 N/mm²,
//     A_s = 17/21 0.19721 170 000 14.167 / 446.28 = 8.615 cm², rho_l = 0.507 %: v = 0.10 2.0
//     (100 0.00507 25)^(1/3) = 0.466 N/mm² < v_min, so V_Rd,c is v_min b d there too.
TEST_F(PunktSchubTest, SlabStripShearWithoutLinks) {
  p_.beton_klasse = 3;  // C25/30
  p_.plattenstreifen = 1;
  p_.b = 100.0;
  p_.h = 20.0;
  p_.r = 3.0;
  p_.d_druck = 12.0;
  const struct {
    double M, V;
    bool buegel;
  } kFaelle[] = {{0.0, 84.0, false},    {0.0, 84.3, true},    {-120.0, 84.3, false},
                 {120.0, 104.4, false}, {120.0, 104.9, true}, {-120.0, 104.4, false},
                 {-120.0, 104.9, true}, {60.0, 84.3, true}};
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(testing::Message() << "M " << f.M << ", V " << f.V);
    p_.M = f.M;
    p_.V = f.V;
    Calc_Stab_Bemessung(&p_);
    EXPECT_EQ(p_.flags & STAB_BEM_SCHUB, 0);
    EXPECT_EQ(p_.asw > 0.0, f.buegel) << p_.asw;
    EXPECT_NEAR(p_.v_min, 0.49497, 5e-6);
  }
}

// x/d at which the tension steel reaches its yield strain: eps_cu2 3.5 per mille at the edge,
// eps_yd = 500 / 1.15 / 200 000 = 2.1739 per mille, x/d = 3.5 / (3.5 + 2.1739) = 0.61686
// (EN 1992-1-1 6.1 (2)); the same for every class up to C50/60 (eps_cu2 3.5 per mille).
TEST_F(PunktSchubTest, YieldLimitOfTheCompressionZone) {
  p_.b = 30.0;
  p_.h = 60.0;
  p_.r = 6.0;
  p_.d_druck = 12.0;
  p_.M = 100.0;
  p_.V = 50.0;
  for (int klasse : {0, 2, 8}) {
    for (int unbestimmt : {0, 1}) {
      p_.beton_klasse = klasse;
      p_.statisch_unbestimmt = unbestimmt;
      Calc_Stab_Bemessung(&p_);
      EXPECT_NEAR(p_.xd_fliessen, 3.5 / (3.5 + 500.0 / 1.15 / 200.0), 1e-9) << klasse;
      EXPECT_DOUBLE_EQ(p_.xd_grenze, unbestimmt ? 0.45 : 0.0);
    }
  }
}

}  // namespace
