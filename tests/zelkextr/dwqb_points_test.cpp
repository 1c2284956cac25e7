// Stress points and point results of the older cell path, plates.
#include "zelkextr/dwqb_points.h"

#include <cmath>

#include "zelkextr/dwqb_fixture.h"
#include "zelkextr/dwqb_plates.h"

namespace {

int Point(int line, int station, int k) { return 33 * line + 3 * station + k; }

// IPE 300 computed with the steel-check switch (exact wall rectangles) and its stress
// points filled from the exported control tables.
void Fill_Ipe300_Points() {
  DWQB_Check_Switch = 1;
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  ASSERT_EQ(Export_DWQB_Control(), 0);
  ASSERT_EQ(Fill_DWQB_Line_Points(), 0);
}

}  // namespace

TEST_F(DwqbTest, StationPointsLieOnTheCentreLineAndTheFaces) {
  DWQB_Check_Switch = 1;
  Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  ASSERT_EQ(Export_DWQB_Control(), 0);
  ASSERT_EQ(Fill_DWQB_Line_Points(), 0);
  const PROFIL_TABLES& T = Profil_Tables;
  EXPECT_EQ(T.line_count, 1);
  EXPECT_EQ(T.station_count, 11);
  EXPECT_EQ(T.point_count, 33);
  const double expected[3][2] = {{5, 0}, {5, 0.5}, {5, -0.5}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(T.y[Point(0, 5, k)], expected[k][0]);
    EXPECT_DOUBLE_EQ(T.z[Point(0, 5, k)], expected[k][1]);
    EXPECT_EQ(T.t[Point(0, 5, k)], 1.0);
  }
}

// Unit stresses of an IPE 300 (check switch on: exact wall rectangles) against the
// elementary formulas, with the hand values of the section test:
//   sigma = M / W_el at the flange tips, W_el,y = I_y / (h/2), W_el,z = I_z / (b/2)
//   sigma = N / A everywhere
//   tau = t T / I_T at the faces of an open wall
//   sigma_w = B omega / I_w, omega = +-b hs/4 at the tips
TEST_F(DwqbTest, FlangeTipUnitStressesEqualTheElasticModuli) {
  using namespace ipe300;
  ASSERT_NO_FATAL_FAILURE(Fill_Ipe300_Points());
  const PROFIL_TABLES& T = Profil_Tables;
  const double Iy =
      2 * (b * tf * tf * tf / 12 + b * tf * (hs / 2) * (hs / 2)) + tw * hs * hs * hs / 12;
  const double Iz = 2 * tf * b * b * b / 12 + hs * tw * tw * tw / 12;
  const double Wy = Iy / (h / 2), Wz = Iz / (b / 2);
  const double A = 2 * b * tf + hs * tw;
  const double IT = (2 * b * tf * tf * tf + hs * tw * tw * tw) / 3;
  const double Iw = tf * b * b * b * hs * hs / 24;
  // Line 1 runs from the top-left tip towards the web: station 0 is the tip, k = 1 the
  // face on the left of +y, i.e. the top face at z = h/2.
  const int top_tip = Point(0, 0, 1);
  EXPECT_NEAR(T.y[top_tip], -b / 2, 1e-12);
  EXPECT_NEAR(T.z[top_tip], h / 2, 1e-6);  // float node tables
  EXPECT_NEAR(T.f_My[top_tip], 1 / Wy, 1e-6 / Wy);
  EXPECT_NEAR(T.f_Mz[top_tip], 1 / Wz, 1e-6 / Wz);
  EXPECT_NEAR(T.f_N[top_tip], 1 / A, 1e-12);
  // The node tables hold floats: thicknesses and coordinates to about 1e-7.
  EXPECT_NEAR(T.f_T[top_tip], -tf / IT, 1e-6 * tf / IT);
  EXPECT_NEAR(T.f_T[Point(0, 0, 2)], tf / IT, 1e-6 * tf / IT);
  EXPECT_NEAR(std::fabs(T.f_B[top_tip]), b * hs / 4 / Iw, 1e-9 * b * hs / 4 / Iw);
  // Line 4 runs from the bottom-left tip to the web: its k = 2 face is the bottom face.
  const int bottom_tip = Point(3, 0, 2);
  EXPECT_NEAR(T.z[bottom_tip], -h / 2, 1e-6);
  EXPECT_NEAR(T.f_My[bottom_tip], -1 / Wy, 1e-6 / Wy);
  // The bimoment stresses of the two left tips have opposite signs (the flanges bend in
  // opposite senses), as have the two tips of one flange.
  EXPECT_LT(T.f_B[top_tip] * T.f_B[bottom_tip], 0.0);
  EXPECT_LT(T.f_B[top_tip] * T.f_B[Point(1, 10, 1)], 0.0);
  // Web at the neutral axis: tau = V S / (I t) with the thin-line S and I of the flows.
  const double Iy_thin = 2 * b * tf * (hs / 2) * (hs / 2) + tw * hs * hs * hs / 12;
  const double S_na = b * tf * hs / 2 + tw * (hs / 2) * (hs / 2) / 2;
  EXPECT_NEAR(std::fabs(T.f_Vz[Point(2, 5, 0)]), S_na / (Iy_thin * tw),
              1e-6 * S_na / (Iy_thin * tw));
  EXPECT_NEAR(T.f_Vy[Point(2, 5, 0)], 0.0, 1e-12);  // V_y runs through the flanges
  // Reference values of the header.
  EXPECT_EQ(T.reference[0], 0.0);
  EXPECT_EQ(T.cos_alpha, 1.0);
}

TEST_F(DwqbTest, PointResultAgreesWithTheStationTable) {
  using namespace ipe300;
  ASSERT_NO_FATAL_FAILURE(Fill_Ipe300_Points());
  const PROFIL_TABLES& T = Profil_Tables;
  for (int line = 0; line < 5; ++line) {
    for (int W : {0, 3, 10}) {
      for (int k = 0; k < 3; ++k) {
        const int p = Point(line, W, k);
        DWQB_POINT_RESULT r;
        ASSERT_EQ(Calc_DWQB_Point_Result(line + 1, T.y[p], T.z[p], 0, 1, 0, 0, 1, 0, 2, 0, 0, &r),
                  1);
        SCOPED_TRACE(testing::Message() << "line " << line + 1 << " W " << W << " k " << k);
        EXPECT_NEAR(r.s, 0.2 * W - 1, 1e-6);
        EXPECT_NEAR(r.v, k == 0 ? 0.0 : k == 1 ? 1.0 : -1.0, 1e-6);
        EXPECT_NEAR(r.f_N, T.f_N[p], 1e-12);
        EXPECT_NEAR(r.f_M1, T.f_My[p], 1e-9);
        EXPECT_NEAR(r.f_M2, T.f_Mz[p], 1e-9);
        EXPECT_NEAR(r.tau_V1, T.f_Vy[p], 1e-7);
        EXPECT_NEAR(r.tau_V2, T.f_Vz[p], 1e-7);
        EXPECT_NEAR(r.tau_T, T.f_T[p], 1e-6);  // v from the float node tables
        EXPECT_NEAR(r.omega, T.omega[p], 1e-4);
        EXPECT_NEAR(r.f_B, T.f_B[p], 1e-9);
        EXPECT_NEAR(r.tau_Tw, T.f_Tw[p], 1e-7);
      }
    }
  }
  // A point beyond the wall is projected with v limited to 1.
  DWQB_POINT_RESULT r;
  ASSERT_EQ(Calc_DWQB_Point_Result(1, -b / 2, hs / 2 + 5, 0, 1, 0, 0, 1, 0, 2, 0, 0, &r), 1);
  EXPECT_EQ(r.v, 1.0);
  // The pole given absolutely at the shear centre (the origin) changes nothing; a pole
  // 2 cm higher adds (z_R - z_M)(y - y_M) = 2 (-b/2) at the top-left tip.
  DWQB_POINT_RESULT at_M, above;
  Calc_DWQB_Point_Result(1, -b / 2, hs / 2, 0, 1, 0, 0, 1, 0, 0, 0, 0, &at_M);
  Calc_DWQB_Point_Result(1, -b / 2, hs / 2, 0, 1, 0, 0, 1, 0, 0, 0, 2, &above);
  EXPECT_NEAR(std::fabs(at_M.omega), b * hs / 4, 1e-9);
  EXPECT_NEAR(above.omega - at_M.omega, 2 * (-b / 2), 1e-9);
  // Moment axes turned by 90 degrees from y: M_1 acts about z, M_2 about -y.
  DWQB_POINT_RESULT turned;
  Calc_DWQB_Point_Result(1, -b / 2, hs / 2, 0x6, 1, 0, 0, 0, 2 * std::atan(1.0), 2, 0, 0, &turned);
  EXPECT_NEAR(turned.f_M1, at_M.f_M2, 1e-12);
  EXPECT_NEAR(turned.f_M2, -at_M.f_M1, 1e-12);
  EXPECT_EQ(turned.tau_V1, 0.0);  // flags 0x2 | 0x4: no shear, no warping
  EXPECT_EQ(turned.s, 0.0);
  // Unknown line or no record.
  EXPECT_EQ(Calc_DWQB_Point_Result(99, 0, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, &r), 0);
  EXPECT_EQ(r.pole_kind, 2);
  EXPECT_EQ(r.line_id, 0);
  EXPECT_EQ(Calc_DWQB_Point_Result(1, 0, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, nullptr), 0);
}

// A normal force at a reference point off the centroid adds its moments:
// f_N = 1/A - (zeta/I_1) r_zeta - (eta/I_2) r_eta.
TEST_F(DwqbTest, NormalForceAtAReferencePoint) {
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  double f[3];
  ASSERT_EQ(_Normal_Stress_Factors(3, 4, 1, 1, 2, 1, 0, f), 1);
  const double A = V(kDWQB_A), I1 = V(kDWQB_I1), I2 = V(kDWQB_I2);
  EXPECT_NEAR(f[0], 1 / A - 4 / I1 * 2 - 3 / I2 * 1, 1e-15);
  EXPECT_NEAR(f[1], 4 / I1, 1e-15);
  EXPECT_NEAR(f[2], -3 / I2, 1e-15);
  double y = 1, z = 1;
  EXPECT_EQ(_Reference_Point(7, &y, &z), 0);
  EXPECT_EQ(y, 1.0);
}

TEST_F(DwqbTest, ClosedCellTorsionStressAtThePoints) {
  // Hollow section 20 x 10, t = 1 (see the section test): q_T = (2 A_m / int ds/t) / I_T;
  // the faces add -+ t / I_T of the open wall.
  Build_Hollow_Section();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  ASSERT_EQ(Export_DWQB_Control(), 0);
  ASSERT_EQ(Fill_DWQB_Line_Points(), 0);
  const double IT = 4 * 200.0 * 200.0 / 60 + 20;
  const double qT = 400.0 / 60 / IT;
  for (int line = 0; line < 4; ++line) {
    EXPECT_NEAR(std::fabs(Profil_Tables.f_T[Point(line, 4, 0)]), qT, 1e-12);
    EXPECT_NEAR(Profil_Tables.f_T[Point(line, 4, 2)] - Profil_Tables.f_T[Point(line, 4, 1)], 2 / IT,
                1e-12);
  }
}

TEST_F(DwqbTest, FillRefusesLinesTheModelDoesNotHold) {
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  ASSERT_EQ(Export_DWQB_Control(), 0);
  DWQB_Control.line_id[2] = 42;
  EXPECT_EQ(Fill_DWQB_Line_Points(), 10);
  DWQB_Control.line_id[2] = 3;
  DWQB_Control.line_start[2] = 100;
  EXPECT_EQ(Fill_DWQB_Line_Points(), 10);
}

// IPE of five walls: the web joins the flange halves, so every half is a plate of its own
// (free at the tip, joined at the web) and the web is joined at both ends.
TEST_F(DwqbTest, PlatesOfAnIpe) {
  using namespace ipe300;
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  struct Expect_Plate {
    int id, kind;
    double c, t;
  } cases[] = {{1, kDWQB_Plate_Joined_End, b / 2, tf},
               {2, kDWQB_Plate_Joined_Start, b / 2, tf},
               {3, kDWQB_Plate_Joined_Both, hs, tw},
               {4, kDWQB_Plate_Joined_End, b / 2, tf},
               {5, kDWQB_Plate_Joined_Start, b / 2, tf}};
  for (const Expect_Plate& e : cases) {
    int kind, first, last, sf, ef;
    double r1, r2, c, t;
    ASSERT_EQ(Get_DWQB_Plate_Values(e.id, &kind, &first, &sf, &r1, &last, &ef, &r2, &c, &t), 1);
    EXPECT_EQ(kind, e.kind) << e.id;
    EXPECT_EQ(first, e.id - 1);
    EXPECT_EQ(last, e.id - 1);
    EXPECT_EQ(sf, 0);
    EXPECT_EQ(ef, 1);  // the plate's end node is the line's end node, not its start
    EXPECT_DOUBLE_EQ(c, e.c);
    EXPECT_DOUBLE_EQ(t, e.t);
    EXPECT_EQ(r1, 0.0);
    EXPECT_EQ(r2, 0.0);
  }
  EXPECT_EQ(Get_DWQB_Plate_Values(9, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr),
            0);
}

TEST_F(DwqbTest, PlatesOfAHollowSection) {
  Build_Hollow_Section(1.0, 0.5);
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_EQ(Calc_DWQB_Plates(0, 0), 4);
  for (int id = 1; id <= 4; ++id) {
    int kind;
    double c, t;
    Get_DWQB_Plate_Values(id, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &c, &t);
    EXPECT_EQ(kind, kDWQB_Plate_Joined_Both);
    EXPECT_DOUBLE_EQ(c, id % 2 ? 20.0 : 10.0);
    EXPECT_DOUBLE_EQ(t, id % 2 ? 1.0 : 0.5);
  }
}

// Collinear walls through a node of two line ends form one plate, whichever of them comes
// first in the list; its further lines carry the negated kind. Here the run bends by
// 0.02 rad at node 2, well within the tolerance of 0.1 rad.
TEST_F(DwqbTest, CollinearWallsFormOnePlate) {
  for (int order = 0; order < 2; ++order) {
    SCOPED_TRACE(order);
    Clean();
    DWQB_Check_Switch = 1;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 20, 0.2);
    Add_DWQB_Node(4, 20, 10.2);  // a joined end at node 3
    if (order == 0) {
      Add_DWQB_Straight_Line(1, 1, 2, 1.0);
      Add_DWQB_Straight_Line(2, 2, 3, 2.0);
    } else {
      Add_DWQB_Straight_Line(2, 2, 3, 2.0);
      Add_DWQB_Straight_Line(1, 1, 2, 1.0);
    }
    Add_DWQB_Straight_Line(3, 3, 4, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Calc_DWQB_Plates(0, 0), 2);
    const DWQB_LINE* first = Get_DWQB_First_Line();
    const DWQB_LINE* second = first->next;
    EXPECT_EQ(std::abs(first->plate_kind), std::abs(second->plate_kind));
    EXPECT_EQ(first->plate_kind, -second->plate_kind);
    EXPECT_NEAR(first->plate_c, 10 + std::sqrt(100.04), 1e-12);
    // Area-weighted thickness (10 1 + 10.002 2) / 20.002.
    EXPECT_NEAR(first->plate_t, (10 + 2 * std::sqrt(100.04)) / (10 + std::sqrt(100.04)), 1e-12);
    // Free at node 1, joined at node 3.
    const int kind = std::abs(first->plate_kind);
    EXPECT_TRUE(kind == kDWQB_Plate_Joined_End || kind == kDWQB_Plate_Joined_Start);
  }
}
