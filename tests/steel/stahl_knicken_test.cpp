// Flexural buckling after EN 1993-1-1 6.3.1 (gamma_M1 1.0): slenderness, buckling curves of
// Table 6.2, reduction factor and utilisation, on section values set by hand (EN 10365 values)
// and through the section check with the buckling options.
#include "steel/stahl_knicken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "steel/stahl_flags.h"
#include "steel_fixture.h"

namespace {

class BucklingTest : public SteelTest {
 protected:
  // A rolled I of the table (kind 1) in the grade row, with the section values A, I_y, I_z
  // [cm², cm⁴], the box h x b and the thickest wall t [cm]; beta 1 and the lengths [m].
  static Stahl_Section Member(const char* name, int32_t row, double A, double Iy, double Iz,
                              double h, double b, double t, double Ly, double Lz) {
    Reset_DWQB();
    double* S = DWQB_Section_Values;
    S[kDWQB_A] = A;
    S[kDWQB_Iy] = S[kDWQB_I1] = Iy;
    S[kDWQB_Iz] = S[kDWQB_I2] = Iz;
    S[kDWQB_Y_Min] = -0.5 * b, S[kDWQB_Y_Max] = 0.5 * b;
    S[kDWQB_Z_Min] = -0.5 * h, S[kDWQB_Z_Max] = 0.5 * h;
    S[kDWQB_T_Max] = t;
    S[kDWQB_Alpha] = 0.0;
    Stahl_Section s{};
    s.grade = row;
    s.shape = 0;
    s.table_code = 1;
    std::snprintf(s.name, sizeof s.name, "    %s", name);
    s.d[kSlot_Buckling] = 1.0f;
    s.d[kSlot_Buckling + 1] = static_cast<float>(Ly);
    s.d[kSlot_Buckling + 2] = 1.0f;
    s.d[kSlot_Buckling + 3] = static_cast<float>(Lz);
    return s;
  }
  static double Buckle(const Stahl_Section& s, int bits, double N, int* computed = nullptr) {
    const Stahl_Mode mode = {kCode_EC3, 0};
    double u = -1.0;
    const int b = Check_Stahl_Buckling(&mode, bits, N, 1.0, &s, s.name, s.d, &u, 0);
    if (computed) *computed = b;
    return u;
  }
};

// lambda_1 = pi sqrt(21000 / f_y); lambda = L / (sqrt(I / A) lambda_1); phi = 0.5 (1 + alpha
// (lambda - 0.2) + lambda²); chi = 1 / (phi + sqrt(phi² - lambda²)); u = -N / (chi A f_y).
TEST_F(BucklingTest, SlendernessCurveAndReductionFactor) {
  // IPE 300, S235 (A 53.81, I_y 8356, I_z 603.8; h/b 2.0, t_f 10.7 mm): lambda_1 = 93.91.
  // About z, 3 m: i_z 3.3498, lambda 0.9536, curve b (0.34): phi 1.0828, chi 0.6267,
  // N_b,Rd = 0.6267 x 1264.5 = 792.4 kN. About y, 6 m: i_y 12.461, lambda 0.5127, curve a
  // (0.21): phi 0.6658, chi 0.9203.
  const Stahl_Section ipe =
      Member("IPE300", 0x10005, 53.81, 8356.0, 603.8, 30.0, 15.0, 1.07, 6.0, 3.0);
  EXPECT_NEAR(Buckle(ipe, kCheck_Buckling_2, -792.4), 1.0, 2e-4);
  EXPECT_NEAR(Buckle(ipe, kCheck_Buckling_1, -1000.0), 1000.0 / (0.9203 * 53.81 * 23.5), 2e-4);
  int bits = 0;
  EXPECT_NEAR(Buckle(ipe, kCheck_Buckling_1 | kCheck_Buckling_2, -500.0, &bits), 500.0 / 792.4,
              2e-4);
  EXPECT_EQ(bits, kCheck_Buckling_1 | kCheck_Buckling_2);
  // HE 200 B, S355 (A 78.08, I_y 5696, I_z 2003; h/b 1.0, t_f 15 mm): lambda_1 = 76.41. About
  // z, 4 m: i_z 5.0649, lambda 1.0336, curve c (0.49): chi 0.5207, N_b,Rd = 0.5207 x 2771.8 =
  // 1443.3 kN, N -1000: 0.693. About y, 4 m: i_y 8.5411, lambda 0.6129, curve b: chi 0.8305.
  const Stahl_Section heb =
      Member("HE200B", 0x10007, 78.08, 5696.0, 2003.0, 20.0, 20.0, 1.5, 4.0, 4.0);
  EXPECT_NEAR(Buckle(heb, kCheck_Buckling_2, -1000.0), 0.693, 5e-4);
  EXPECT_NEAR(Buckle(heb, kCheck_Buckling_2, -1443.3), 1.0, 2e-4);
  EXPECT_NEAR(Buckle(heb, kCheck_Buckling_1, -1000.0), 1000.0 / (0.8305 * 2771.8), 2e-4);
  // S460 N/NL (row 12; f_y 460 up to 40 mm): curve a for both
  // axes; lambda_z = 400 / (5.0649 x 67.12) = 1.1766, chi 0.5450.
  const Stahl_Section s460 =
      Member("HE200B", 0x1000c, 78.08, 5696.0, 2003.0, 20.0, 20.0, 1.5, 4.0, 4.0);
  const Stahl_Mode ec3 = {kCode_EC3, 0};
  const double fy460 = Get_Material_fy(&ec3, 0x1000c, 15.0) / 10.0;
  const double lambda =
      400.0 / (std::sqrt(2003.0 / 78.08) * 4.0 * std::atan(1.0) * std::sqrt(21000.0 / fy460));
  const double phi = 0.5 * (1.0 + 0.21 * (lambda - 0.2) + lambda * lambda);
  const double chi = 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda));
  EXPECT_NEAR(Buckle(s460, kCheck_Buckling_2, -1000.0), 1000.0 / (chi * 78.08 * fy460), 1e-9);
  EXPECT_EQ(fy460, 46.0);
  EXPECT_NEAR(chi, 0.5450, 2e-4);
}

// A rolled I turned in the beam by 90 degrees buckles in the plane about its own z-z axis and
// out of the plane about its y-y axis, each on that axis' curve of Table 6.2 (h/b > 1.2, t_f
// <= 40 mm: y-y curve a, z-z curve b). Turned IPE 300, S235: in the plane 3 m, i_z 3.3498,
// lambda 0.9536, curve b: chi 0.6267, N -300: 300 / (0.6267 x 1264.5) = 0.3786 (curve a would
// give phi 0.5 (1 + 0.21 x 0.7536 + 0.9094) = 1.0338, chi 0.6978, 0.3400). Out of the plane
// 6 m, i_y 12.461, lambda 0.5127, curve a: chi 0.9203, N -1000: 0.8594 (curve b: phi 0.6846,
// chi 0.8786, 0.9000).
TEST_F(BucklingTest, TurnedProfileBucklesOnTheCurvesOfItsOwnAxes) {
  Stahl_Section turned =
      Member("IPE300", 0x10005, 53.81, 603.8, 8356.0, 15.0, 30.0, 1.07, 3.0, 6.0);
  turned.name[0] = '-';
  EXPECT_NEAR(Buckle(turned, kCheck_Buckling_1, -300.0), 300.0 / (0.6267 * 53.81 * 23.5), 3e-4);
  EXPECT_NEAR(Buckle(turned, kCheck_Buckling_2, -1000.0), 1000.0 / (0.9203 * 53.81 * 23.5), 3e-4);
}

TEST_F(BucklingTest, EdgeCases) {
  const Stahl_Section ipe =
      Member("IPE300", 0x10005, 53.81, 8356.0, 603.8, 30.0, 15.0, 1.07, 6.0, 3.0);
  // No compression: 0 with the requested bits.
  int bits = 0;
  EXPECT_EQ(Buckle(ipe, kCheck_Buckling, 0.0, &bits), 0.0);
  EXPECT_EQ(bits, kCheck_Buckling);
  EXPECT_EQ(Buckle(ipe, kCheck_Buckling_1, 100.0, &bits), 0.0);
  EXPECT_EQ(bits, kCheck_Buckling_1);
  // No length: lambda 0, chi 1, u = -N / N_pl,d.
  Stahl_Section stub = Member("IPE300", 0x10005, 53.81, 8356.0, 603.8, 30.0, 15.0, 1.07, 0.0, 0.0);
  EXPECT_NEAR(Buckle(stub, kCheck_Buckling, -500.0), 500.0 / (53.81 * 23.5), 1e-12);
  // lambda <= 0.2: chi 1.
  EXPECT_EQ(Calc_Buckling_Chi(0.5 * (1.0 + 0.34 * (0.2 - 0.2) + 0.04), 0.2), 1.0);
  EXPECT_EQ(Calc_Buckling_Chi(0.5 * (1.0 + 0.49 * (0.1 - 0.2) + 0.01), 0.1), 1.0);
  // A second moment of at most 1e-8 or no area skips the axis (no division by zero).
  Stahl_Section flat = Member("IPE300", 0x10005, 53.81, 8356.0, 1e-9, 30.0, 15.0, 1.07, 6.0, 3.0);
  EXPECT_NEAR(Buckle(flat, kCheck_Buckling, -500.0, &bits), 500.0 / (0.9203 * 53.81 * 23.5), 2e-4);
  EXPECT_EQ(bits, kCheck_Buckling_1);
  Stahl_Section empty = Member("IPE300", 0x10005, 0.0, 8356.0, 603.8, 30.0, 15.0, 1.07, 6.0, 3.0);
  EXPECT_EQ(Buckle(empty, kCheck_Buckling, -500.0, &bits), 0.0);
  EXPECT_EQ(bits, 0);
}

// EN 1993-1-1 Table 6.2 (with Table 6.1's alpha).
TEST_F(BucklingTest, CurvesOfTable6_2) {
  constexpr int32_t S235 = 0x10005, S355 = 0x10007, S460 = 0x1000c;
  const struct {
    int weak;
    double h_b, t;
    int hollow_1, hollow_2;
    int32_t material;
    int kind, table;
    int curve;
  } kCases[] = {
      {0, 2.0, 10.7, 0, 0, S235, 1, 1, kCurve_a},   // rolled I, h/b > 1.2, t_f <= 40: y-y a
      {1, 2.0, 10.7, 0, 0, S235, 1, 1, kCurve_b},   //   z-z b
      {0, 2.0, 10.7, 0, 0, S460, 1, 1, kCurve_a0},  //   S460 a0
      {1, 2.0, 10.7, 0, 0, S460, 1, 1, kCurve_a0},
      {0, 2.0, 60.0, 0, 0, S355, 1, 1, kCurve_b},      // 40 < t_f <= 100: y-y b
      {1, 2.0, 60.0, 0, 0, S355, 1, 1, kCurve_c},      //   z-z c
      {1, 2.0, 60.0, 0, 0, S460, 1, 1, kCurve_a},      //   S460 a
      {0, 2.0, 120.0, 0, 0, S355, 1, 1, kCurve_None},  // beyond the table
      {0, 1.0, 15.0, 0, 0, S355, 1, 1, kCurve_b},      // h/b <= 1.2, t_f <= 100: y-y b
      {1, 1.0, 15.0, 0, 0, S355, 1, 1, kCurve_c},      //   z-z c
      {1, 1.0, 15.0, 0, 0, S460, 1, 1, kCurve_a},      //   S460 a
      {1, 1.0, 120.0, 0, 0, S355, 1, 1, kCurve_d},     // t_f > 100: d
      {1, 1.0, 120.0, 0, 0, S460, 1, 1, kCurve_c},     //   S460 c
      {0, 1.0, 5.0, 0, 0, S235, 4, 1, kCurve_c},       // cold-formed hollow: c
      {0, 1.0, 5.0, 1, 0, S235, 7, 1, kCurve_a},       // hot finished: a
      {0, 1.0, 5.0, 1, 0, S460, 7, 1, kCurve_a0},      //   S460 a0
      {0, 1.0, 10.0, 0, 0, S235, 5, 1, kCurve_b},      // angle: b
      {0, 1.0, 10.0, 0, 0, S235, 3, 1, kCurve_c},      // U, T and solid: c
      {0, 1.0, 10.0, 0, 0, S235, 2, 1, kCurve_c},
      {0, 1.0, 10.0, 0, 0, S235, 11, 1, kCurve_c},
      {0, 1.0, 10.0, 0, 0, S235, 9, 1, kCurve_None},
      {0, 1.0, 20.0, 0, 0, S235, 1, 0, kCurve_b},  // welded I, t_f <= 40: y-y b
      {1, 1.0, 20.0, 0, 0, S235, 1, 0, kCurve_c},  //   z-z c
      {0, 1.0, 50.0, 0, 0, S235, 1, 0, kCurve_c},  // t_f > 40: y-y c
      {1, 1.0, 50.0, 0, 0, S235, 1, 0, kCurve_d},  //   z-z d
      {0, 1.0, 10.0, 0, 0, S235, 7, 0, kCurve_c},  // welded box, tube: c
      {0, 1.0, 10.0, 0, 1, S235, 7, 0, kCurve_a},
      {0, 1.0, 10.0, 0, 0, S235, 6, 0, kCurve_None},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Select_Buckling_Curve(c.weak, c.h_b, c.t, c.hollow_1, c.hollow_2, c.material, c.kind,
                                    c.table),
              c.curve)
        << c.kind << " " << c.h_b << " " << c.t << " " << c.weak;
  }
  const double kAlpha[] = {0.13, 0.21, 0.34, 0.49, 0.76};
  const char* kNames[] = {"a0", "a", "b", "c", "d"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Get_Imperfection_Factor(k), kAlpha[k]);
    EXPECT_STREQ(Get_Buckling_Curve_Name(k), kNames[k]);
  }
  EXPECT_EQ(Get_Imperfection_Factor(kCurve_None), 0.76);
  EXPECT_STREQ(Get_Buckling_Curve_Name(kCurve_None), "?");
}

// Through the section check: option word 4 with the buckling bits (0x100 in the plane, 0x200
// out of it) and the member lengths; the IPE 300 from the profile table.
TEST_F(BucklingTest, SectionCheckRunsTheBucklingCheck) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
  Stahl_Section s{};
  Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &s, 1);
  s.d[kSlot_Options + 3] = static_cast<float>(0x300 << 16) + 0.1f;
  s.d[kSlot_Buckling] = 1.0f;
  s.d[kSlot_Buckling + 1] = 6.0f;
  s.d[kSlot_Buckling + 2] = 1.0f;
  s.d[kSlot_Buckling + 3] = 3.0f;
  const Stahl_Mode mode = {kCode_EC3, 0};
  Stahl_Check_Result record;
  const double forces[8] = {-500.0, 0, 0, 0, 0, 0, 0, 0};
  double buckling = -1.0;
  const int32_t status = _Check_Stahl_Section(&mode, forces, &s, s.name, s.d, 1.0, 1.0, nullptr,
                                              &buckling, &record, 0, 0, nullptr, nullptr);
  EXPECT_EQ(status & kCheck_Buckling, kCheck_Buckling_1 | kCheck_Buckling_2);
  EXPECT_NEAR(buckling, 500.0 / 792.4, 0.005);  // the table's A and I_z
  EXPECT_NEAR(record.buckling, buckling, 0.0);
  EXPECT_GE(record.overall, buckling);
}

}  // namespace
