// Stress evaluation of the profile module: force combinations of the stress modes,
// extremes, plate end stresses and the plates copied from the solver's grouping.
#include "steel/profil_punkte.h"

#include <gtest/gtest.h>

#include <cmath>

#include "steel_fixture.h"
#include "zelkextr/dwqb_points.h"

namespace {

class ProfilPunkteTest : public SteelTest {
 protected:
  // One point whose factors read the forces back: sigma = My + 10 Mz, tau = Vy + 10 Vz + 100 T.
  static void One_Point(int mode) {
    PROFIL_TABLES& T = Profil_Tables;
    T.point_count = 1;
    T.mode = mode;
    T.f_My[0] = 1.0;
    T.f_Mz[0] = 10.0;
    T.f_Vy[0] = 1.0;
    T.f_Vz[0] = 10.0;
    T.f_T[0] = 100.0;
  }
};

TEST_F(ProfilPunkteTest, ForceCombinationsOfTheStressModes) {
  One_Point(7);
  Calc_Profil_Point_Stresses(0, 0, 0, 0, 3, 4, 0, 0);  // M = 5 about y
  EXPECT_DOUBLE_EQ(Profil_Tables.sigma[0], 5.0);
  One_Point(5);
  Calc_Profil_Point_Stresses(0, 3, 4, -2, 0, 0, 0, 0);  // V = 5 along z, T = 2
  EXPECT_DOUBLE_EQ(Profil_Tables.tau[0], 50.0 + 200.0);
  One_Point(0);  // after a failure
  Calc_Profil_Point_Stresses(1, 2, 3, 4, 5, 6, 7, 8);
  EXPECT_EQ(Profil_Tables.sigma[0], 0.0);
  EXPECT_EQ(Profil_Tables.tau[0], 0.0);
  // Mode 4 with a principal angle of 0.0005: no coupling, no rotation.
  One_Point(4);
  Profil_Tables.reference[0] = 0.0005;
  Profil_Tables.cos_alpha = std::cos(0.0005);
  Profil_Tables.sin_alpha = std::sin(0.0005);
  Calc_Profil_Point_Stresses(0, 0, 1, 0, 2, 0, 0, 0);
  EXPECT_DOUBLE_EQ(Profil_Tables.sigma[0], 2.0);
  EXPECT_DOUBLE_EQ(Profil_Tables.tau[0], 10.0);
  // Mode 2 turns moments and shear forces by the angle.
  double N = 0, Vy = 1, Vz = 0, T = 0, My = 1, Mz = 0, Tw = 0, B = 0;
  Transform_Profil_Forces(&N, &Vy, &Vz, &T, &My, &Mz, &Tw, &B, std::atan(1.0) * 2.0, 2);
  EXPECT_NEAR(Vy, 0.0, 1e-12);
  EXPECT_NEAR(Vz, -1.0, 1e-12);
  EXPECT_NEAR(Mz, -1.0, 1e-12);
  Transform_Profil_Forces(&N, &Vy, &Vz, &T, &My, &Mz, &Tw, &B, 0.0, 9);
  EXPECT_EQ(Vz, 0.0);
}

TEST_F(ProfilPunkteTest, ExtremesAndComparisonStress) {
  One_Point(1);
  Calc_Profil_Point_Stresses(0, 0, 0, 0, 3, 0, 0, 0);
  const PROFIL_STRESS_EXTREMES& X = Profil_Stress_Extremes;
  // One point is its own minimum and maximum.
  EXPECT_EQ(X.sigma_min, 3.0);
  EXPECT_EQ(X.sigma_max, 3.0);
  EXPECT_EQ(X.i_sigma_abs, 0);
  PROFIL_TABLES& T = Profil_Tables;
  T.point_count = 3;
  const double fM[3] = {-2.0, 1.0, 2.0}, fV[3] = {0.0, 1.0, 0.0};
  for (int p = 0; p < 3; ++p) T.f_My[p] = fM[p], T.f_Vz[p] = fV[p], T.f_Mz[p] = T.f_Vy[p] = 0;
  Calc_Profil_Point_Stresses(0, 0, 1, 0, 1, 0, 0, 0);
  EXPECT_EQ(X.i_sigma_min, 0);
  EXPECT_EQ(X.i_sigma_max, 2);
  EXPECT_EQ(X.i_sigma_abs, 2);  // equal absolute values: the maximum's point
  EXPECT_DOUBLE_EQ(X.sigma_v_max, 2.0);
  EXPECT_DOUBLE_EQ(T.sigma_v[1], 2.0);  // sqrt(1 + 3)
}

TEST_F(ProfilPunkteTest, PlateEndStresses) {
  PROFIL_TABLES& T = Profil_Tables;
  T.line_count = 2;
  T.plate_kind[0] = 2;
  T.plate_ct[0] = 0.4;
  T.plate_points[0][0] = 0;
  T.plate_points[0][1] = 30;
  T.sigma[0] = -10.0;
  T.sigma[30] = 10.0;
  T.plate_kind[1] = -2;
  double ct, s1, s2;
  EXPECT_EQ(Get_Profil_Plate_Stresses(0, &ct, &s1, &s2), 2);
  EXPECT_EQ(ct, 1.0);  // at least 1
  EXPECT_EQ(s1, -100.0);
  EXPECT_EQ(s2, 100.0);
  T.plate_reduction[0][0] = 0.25;
  Get_Profil_Plate_Stresses(0, nullptr, &s1, &s2);
  EXPECT_EQ(s1, -50.0);
  EXPECT_EQ(s2, 100.0);
  EXPECT_EQ(Get_Profil_Plate_Stresses(1, &ct, &s1, &s2), -2);
  EXPECT_EQ(Get_Profil_Plate_Stresses(2, &ct, &s1, &s2), -2);
  EXPECT_EQ(s1, 0.0);
}

// The solver's plates of a channel: two outstands, each joined at one end, and the web.
TEST_F(ProfilPunkteTest, PlatesCopiedFromTheSolver) {
  DWQB_Check_Switch = 1;
  const float y[4] = {-10, 0, 0, -10}, z[4] = {-10, -10, 10, 10};
  for (int i = 0; i < 4; ++i) Add_DWQB_Node(i + 1, y[i], z[i]);
  Add_DWQB_Straight_Line(1, 1, 2, 1.0);
  Add_DWQB_Straight_Line(2, 2, 3, 1.0);
  Add_DWQB_Straight_Line(3, 3, 4, 1.0);
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  ASSERT_EQ(Export_DWQB_Control(), 0);
  ASSERT_EQ(Fill_DWQB_Line_Points(), 0);
  ASSERT_EQ(Copy_DWQB_Plates(), 0);
  const PROFIL_TABLES& T = Profil_Tables;
  EXPECT_EQ(T.plate_kind[0], kPlate_Free_First);  // free at its start
  EXPECT_EQ(T.plate_kind[1], kPlate_Internal);
  EXPECT_EQ(T.plate_kind[2], kPlate_Free_Last);
  EXPECT_EQ(T.plate_points[1][0], 33);
  // An unknown line id stops the copy.
  DWQB_Control.line_id[2] = 99;
  EXPECT_EQ(Copy_DWQB_Plates(), 11);
  // A single free wall is no plate.
  Reset_DWQB();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Straight_Line(1, 1, 2, 1.0);
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  ASSERT_EQ(Export_DWQB_Control(), 0);
  ASSERT_EQ(Copy_DWQB_Plates(), 0);
  EXPECT_EQ(T.plate_kind[0], kPlate_None);
}

TEST_F(ProfilPunkteTest, ClearingKeepsThePlateRows) {
  Profil_Tables.plate_kind[3] = 2;
  Profil_Tables.point_count = 7;
  Profil_Tables.f_My[2] = 1.0;
  Clear_Profil_Tables();
  EXPECT_EQ(Profil_Tables.point_count, 0);
  EXPECT_EQ(Profil_Tables.f_My[2], 0.0);
  EXPECT_EQ(Profil_Tables.cos_alpha, 1.0);
  EXPECT_EQ(Profil_Tables.plate_kind[3], 2);
}

}  // namespace
