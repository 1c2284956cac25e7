// Closed-form bar values against the textbook results: St. Venant torsion of rectangles
// (I_T = beta a b³, W_T = alpha a b², e.g. Timoshenko and Goodier), circles and rings.
#include "steel/profil_param.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

TEST(RectTorsion, SeriesSolutionOfRectangles) {
  struct Case {
    double a, b, IT, WT;
  } cases[] = {
      {1.0, 1.0, 0.14058, 0.20817},   // beta = 0.141, alpha = 0.208
      {2.0, 1.0, 0.45736, 0.49176},   // beta = 0.229, alpha = 0.246
      {1.0, 2.0, 0.45736, 0.49176},   // sides in either order
      {10.0, 1.0, 3.12325, 3.12325},  // beta = alpha = 0.312
      {0.0, 1.0, 0.0, 0.0},          {1.0, -2.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    double IT = -1.0;
    const double WT = Calc_Rect_Torsion(c.a, c.b, &IT);
    EXPECT_NEAR(IT, c.IT, 1e-5) << c.a << " x " << c.b;
    EXPECT_NEAR(WT, c.WT, 1e-5) << c.a << " x " << c.b;
  }
  // Very slender: cosh overflows, the results stay finite and approach a b³ / 3.
  double IT;
  const double WT = Calc_Rect_Torsion(100.0, 1.0, &IT);
  EXPECT_TRUE(std::isfinite(WT));
  EXPECT_NEAR(IT, 100.0 / 3.0 * (1.0 - 0.63 / 100.0), 1e-3);
}

TEST(ParamProfil, RectangleOfAFlatBar) {
  const float d[2] = {10.0f, 2.0f};  // width 10 along y, height 2 along z
  double r[kParam_Count];
  Calc_Param_Profil_Values(1, d, r, kParam_Count);
  EXPECT_DOUBLE_EQ(r[kParam_A], 20.0);
  EXPECT_DOUBLE_EQ(r[kParam_Iy], 10.0 * 8.0 / 12.0);
  EXPECT_DOUBLE_EQ(r[kParam_Iz], 2.0 * 1000.0 / 12.0);
  EXPECT_DOUBLE_EQ(r[kParam_Wy_Lower], 10.0 * 4.0 / 6.0);
  EXPECT_DOUBLE_EQ(r[kParam_Wy_Upper], -10.0 * 4.0 / 6.0);
  EXPECT_DOUBLE_EQ(r[kParam_Wz_Pos], 2.0 * 100.0 / 6.0);
  EXPECT_DOUBLE_EQ(r[kParam_Av_Z], 40.0 / 3.0);
  double IT;
  EXPECT_DOUBLE_EQ(r[kParam_WT], Calc_Rect_Torsion(10.0, 2.0, &IT));
  EXPECT_DOUBLE_EQ(r[kParam_IT], IT);
  EXPECT_EQ(r[kParam_Ys], 0.0);
  EXPECT_EQ(r[kParam_Zs], 1.0);
  EXPECT_EQ(r[kParam_Y_Min], -5.0);
  EXPECT_EQ(r[kParam_Y_Max], 5.0);
  EXPECT_EQ(r[kParam_Z_Min], 0.0);
  EXPECT_EQ(r[kParam_Z_Max], 2.0);
}

TEST(ParamProfil, SolidBarAndRing) {
  double r[kParam_Count];
  const float solid[2] = {2.0f, 0.0f};
  Calc_Param_Profil_Values(4, solid, r, kParam_Count);
  EXPECT_DOUBLE_EQ(r[kParam_A], kPi);
  EXPECT_DOUBLE_EQ(r[kParam_Iy], kPi / 4.0);
  EXPECT_DOUBLE_EQ(r[kParam_Iz], kPi / 4.0);
  EXPECT_DOUBLE_EQ(r[kParam_IT], kPi / 2.0);
  EXPECT_DOUBLE_EQ(r[kParam_WT], kPi / 2.0);
  EXPECT_DOUBLE_EQ(r[kParam_Av_Z], 0.75 * kPi);
  EXPECT_DOUBLE_EQ(r[kParam_Zs], 1.0);
  const float ring[2] = {2.0f, 1.0f};
  Calc_Param_Profil_Values(4, ring, r, kParam_Count);
  const double A = kPi * (1.0 - 0.25);
  EXPECT_DOUBLE_EQ(r[kParam_A], A);
  EXPECT_DOUBLE_EQ(r[kParam_Iy], kPi * (1.0 - 1.0 / 16.0) / 4.0);
  EXPECT_DOUBLE_EQ(r[kParam_Av_Y], 0.5 * A);
}

// T and I sections of rectangles: centroid and second moment by the parallel-axis rule.
TEST(ParamProfil, TAndUnequalI) {
  double r[kParam_Count];
  const float t[4] = {10.0f, 9.0f, 1.0f, 1.0f};  // flange 10 x 1, web 9 x 1
  Calc_Param_Profil_Values(2, t, r, kParam_Count);
  EXPECT_DOUBLE_EQ(r[kParam_A], 19.0);
  const double zs = (10.0 * 0.5 + 9.0 * 5.5) / 19.0;  // from the flange face
  EXPECT_DOUBLE_EQ(r[kParam_Zs], zs);
  const double Iy =
      10.0 / 12.0 + 10.0 * (zs - 0.5) * (zs - 0.5) + 729.0 / 12.0 + 9.0 * (5.5 - zs) * (5.5 - zs);
  EXPECT_NEAR(r[kParam_Iy], Iy, 1e-9);
  EXPECT_NEAR(r[kParam_Wy_Lower], Iy / (10.0 - zs), 1e-9);
  EXPECT_NEAR(r[kParam_Wy_Upper], -Iy / zs, 1e-9);
  const float i[6] = {1.0f, 10.0f, 8.0f, 1.0f, 1.0f, 10.0f};  // symmetric I 10 high
  Calc_Param_Profil_Values(3, i, r, kParam_Count);
  EXPECT_DOUBLE_EQ(r[kParam_Zs], 5.0);
  const double I = 2.0 * (10.0 / 12.0 + 10.0 * 4.5 * 4.5) + 512.0 / 12.0;
  EXPECT_NEAR(r[kParam_Iy], I, 1e-9);
  // tau_max = V S / (I t_w) with S = 4²/2 + 10 x 4.5 of the lower half.
  EXPECT_NEAR(r[kParam_Av_Z], I / (8.0 + 45.0), 1e-9);
}

TEST(ParamProfil, CountAndOtherForms) {
  const float d[13] = {0.002f, 3e-6f, 4e-6f, 1e-7f, 0.1f, 0.2f, 0, 0, 0, 5e-5f, 0, 0, 0};
  double r[20];
  for (double& v : r) v = -7.0;
  Calc_Param_Profil_Values(99, d, r, 20);
  EXPECT_NEAR(r[kParam_A], 20.0, 1e-4);
  EXPECT_NEAR(r[kParam_Iy], 300.0, 1e-3);
  EXPECT_NEAR(r[kParam_Wy_Lower], 50.0, 1e-3);  // given modulus
  EXPECT_NEAR(r[kParam_Wy_Upper], -300.0 / 10.0, 1e-3);
  EXPECT_EQ(r[17], 0.0);
  EXPECT_EQ(r[19], 0.0);
  for (double& v : r) v = -7.0;
  Calc_Param_Profil_Values(1, d, r, 3);
  EXPECT_EQ(r[3], -7.0);
  Calc_Param_Profil_Values(5, d, r, 2);  // four values whatever the count
  EXPECT_NEAR(r[0], 20.0, 1e-4);
  EXPECT_EQ(r[1], 0.0);
  EXPECT_NEAR(r[2], 0.1, 1e-6);
  EXPECT_NEAR(r[3], 4.0, 1e-4);
}

}  // namespace
