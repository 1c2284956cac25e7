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

// sigma_com,Ed of a plate is its largest compression on the centre line or a face at its
// (moved) ends; a plate in tension has none.
TEST_F(ProfilPunkteTest, LargestCompressionOfAPlate) {
  PROFIL_TABLES& T = Profil_Tables;
  T.line_count = 1;
  T.plate_kind[0] = kPlate_Internal;
  T.plate_points[0][0] = 0;
  T.plate_points[0][1] = 30;
  const double sigma[6] = {-10.0, -12.0, -8.0, 5.0, 6.0, 4.0};  // kN/cm²: centre, faces
  for (int k = 0; k < 3; ++k) T.sigma[k] = sigma[k], T.sigma[30 + k] = sigma[3 + k];
  Profil_Plate plate;
  EXPECT_EQ(Get_Profil_Plate_Of(&T, 0, nullptr, &plate), kPlate_Internal);
  EXPECT_DOUBLE_EQ(plate.sigma_com, 120.0);
  EXPECT_DOUBLE_EQ(plate.sigma_first, -100.0);
  // Moved inward by half its length: (-12 + 6) / 2 on the first end's face.
  T.plate_reduction[0][0] = 0.5;
  Get_Profil_Plate_Of(&T, 0, nullptr, &plate);
  EXPECT_DOUBLE_EQ(plate.sigma_com, 30.0);
  for (int k = 0; k < 6; ++k) T.sigma[k < 3 ? k : 27 + k] = 1.0;
  Get_Profil_Plate_Of(&T, 0, nullptr, &plate);
  EXPECT_EQ(plate.sigma_com, 0.0);
  EXPECT_EQ(Get_Profil_Plate_Of(&T, 1, nullptr, &plate), kPlate_None);
  EXPECT_EQ(plate.sigma_com, 0.0);
}

// The plastic field at the ends of a plate's width c: a wall from (0, 0) to (0, 10) cm, t = 1,
// c/t = 6, in the field e = z - 8 (the plastic neutral axis at z = 8). An outstand free at its
// first point takes c from there: z = 0 to 6, e = -8 and -2 (wholly compressed, where the
// whole wall would have given -8 and +2); free at its last point z = 4 to 10: -4 and +2; an
// internal part centred, z = 2 to 8: -6 and 0. Moved inward by 0.1 of its length at the
// first end, the outstand's c runs from z = 1: -7 and -1.
TEST_F(ProfilPunkteTest, PlasticValuesAtTheEndsOfThePlatesWidth) {
  PROFIL_TABLES& T = Profil_Tables;
  T.line_count = 1;
  T.plate_points[0][0] = 0;
  T.plate_points[0][1] = 30;
  T.z[30] = 10.0;
  T.t[0] = T.t[30] = 1.0;
  T.plate_ct[0] = 6.0;
  const Profil_Plastic_Field f = {-8.0, 0.0, 1.0};
  const struct {
    int kind;
    double r1, first, last;
  } kCases[] = {{kPlate_Free_First, 0.0, -8.0, -2.0},
                {kPlate_Free_Last, 0.0, -4.0, 2.0},
                {kPlate_Internal, 0.0, -6.0, 0.0},
                {kPlate_Free_First, 0.1, -7.0, -1.0}};
  for (const auto& c : kCases) {
    T.plate_kind[0] = c.kind;
    T.plate_reduction[0][0] = c.r1;
    Profil_Plate plate;
    EXPECT_EQ(Get_Profil_Plate_Of(&T, 0, &f, &plate), c.kind);
    EXPECT_NEAR(plate.plastic_first, c.first, 1e-12);
    EXPECT_NEAR(plate.plastic_last, c.last, 1e-12);
  }
  // A width longer than the plate: the whole plate.
  T.plate_reduction[0][0] = 0.0;
  T.plate_ct[0] = 12.0;
  Profil_Plate plate;
  Get_Profil_Plate_Of(&T, 0, &f, &plate);
  EXPECT_NEAR(plate.plastic_last, 2.0, 1e-12);
  EXPECT_TRUE(Profil_Plate_Upright_Of(&T, 0));
}

// An equal angle of two walls 10 cm long and 1 cm thick along y and z from the heel, under
// stresses sigma = y + z (kN/cm², bending about the axis across its line of symmetry): each
// wall spreads its 10 cm² evenly over u = (y + z) / sqrt2 from -0.354 to 7.425 (its length
// and half its thickness across), so the equal-area axis halves both, y + z = 5: the field is
// e = 10 (y + z) - 50 N/mm². Without a gradient (a uniform stress) there is no field.
TEST_F(ProfilPunkteTest, PlasticFieldOfAnAngleInInclinedBending) {
  PROFIL_TABLES& T = Profil_Tables;
  T.line_count = 2;
  T.y[30] = 10.0;  // line 0: (0, 0) to (10, 0)
  T.z[63] = 10.0;  // line 1: (0, 0) to (0, 10)
  for (int p : {0, 30, 33, 63}) {
    T.t[p] = 1.0;
    T.sigma[p] = T.y[p] + T.z[p];
  }
  Profil_Plastic_Field f;
  ASSERT_EQ(Get_Profil_Plastic_Field(&T, &f), 1);
  EXPECT_NEAR(f.gy, 10.0, 1e-9);
  EXPECT_NEAR(f.gz, 10.0, 1e-9);
  EXPECT_NEAR(f.s0, -50.0, 1e-9);
  for (int p : {0, 30, 33, 63}) T.sigma[p] = 3.0;
  EXPECT_EQ(Get_Profil_Plastic_Field(&T, &f), 0);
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
