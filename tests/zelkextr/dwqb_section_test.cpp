// Section values of the older cell path against thin-walled theory (centre-line model):
// open I and channel sections, closed single- and two-cell boxes.
#include <cmath>

#include "zelkextr/dwqb_fixture.h"
#include "zelkextr/dwqb_older.h"

namespace {

constexpr double kRel = 1e-9;

void Expect_Rel(double actual, double expected, double rel = kRel) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-12) << "expected " << expected;
}

// The flow array q of the line with the id at station k.
double Station_Flow(int id, int which, int k) {
  double wa, wb, qt;
  const double *q_Vy, *q_Vz, *q_w;
  EXPECT_EQ(Get_DWQB_Line_Arrays(id, &wa, &wb, &qt, &q_Vy, &q_Vz, &q_w), 1);
  return (which == 0 ? q_Vy : which == 1 ? q_Vz : q_w)[k];
}

}  // namespace

using ipe300::b;
using ipe300::h;
using ipe300::hs;
using ipe300::tf;
using ipe300::tw;

// Thin-line values (no wall-thickness terms), control word 0, no check switch:
//   A   = 2 b tf + hs tw                   = 32.1 + 20.5403        = 52.6403 cm²
//   I_y = 2 b tf (hs/2)² + tw hs³ / 12     = 6716.48 + 1432.58     = 8149.06 cm⁴
//   I_z = 2 tf b³ / 12                     = 601.875 cm⁴
//   W_y = I_y / (hs/2) = 563.37 cm³, W_z = I_z / (b/2) = 80.25 cm³
//   I_T = (2 b tf³ + hs tw³) / 3           = 12.2504 + 3.4515      = 15.702 cm⁴
//   I_w = tf b³ hs² / 24                   = 1.07 3375 836.945/24  = 125934 cm⁶
//   omega at a flange tip: +-b hs / 4 = 108.49 cm²
//   plastic: W_pl,y = b tf hs + tw hs²/4 = 464.33 + 148.56 = 612.89 cm³, W_pl,z = tf b²/2
TEST_F(DwqbTest, Ipe300ThinLineValuesFollowTheClosedForms) {
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  const double A = 2 * b * tf + hs * tw;
  const double Iy = 2 * b * tf * (hs / 2) * (hs / 2) + tw * hs * hs * hs / 12;
  const double Iz = 2 * tf * b * b * b / 12;
  Expect_Rel(V(kDWQB_A), A);
  EXPECT_EQ(V(kDWQB_Ys), 0.0);  // exactly, by the 1e-10 rule
  EXPECT_EQ(V(kDWQB_Zs), 0.0);
  Expect_Rel(V(kDWQB_Iy), Iy);
  Expect_Rel(V(kDWQB_Iz), Iz);
  EXPECT_NEAR(V(kDWQB_Iyz), 0.0, 1e-9);
  EXPECT_EQ(V(kDWQB_Alpha), 0.0);
  Expect_Rel(V(kDWQB_I1), Iy);
  Expect_Rel(V(kDWQB_I2), Iz);
  Expect_Rel(V(kDWQB_Ip), Iy + Iz);
  Expect_Rel(V(kDWQB_W1_Max), Iy / (hs / 2));
  Expect_Rel(V(kDWQB_W1_Min), -Iy / (hs / 2));
  Expect_Rel(V(kDWQB_W2_Max), Iz / (b / 2));
  Expect_Rel(V(kDWQB_W2_Min), -Iz / (b / 2));
  Expect_Rel(V(kDWQB_IT), (2 * b * tf * tf * tf + hs * tw * tw * tw) / 3);
  EXPECT_EQ(V(kDWQB_YM), 0.0);
  EXPECT_EQ(V(kDWQB_ZM), 0.0);
  Expect_Rel(V(kDWQB_Iw), tf * b * b * b * hs * hs / 24, 1e-9);
  Expect_Rel(V(kDWQB_Iw_S), V(kDWQB_Iw));
  Expect_Rel(V(kDWQB_Omega_Max), b * hs / 4);
  Expect_Rel(V(kDWQB_Omega_Min), -b * hs / 4);
  EXPECT_NEAR(V(kDWQB_R1), 0.0, 1e-9);  // doubly symmetric: no asymmetry integrals
  EXPECT_NEAR(V(kDWQB_R2), 0.0, 1e-9);
  Expect_Rel(V(kDWQB_Ip_A), (Iy + Iz) / A);
  EXPECT_EQ(DWQB_Cell_Count, 0);
  // Box with wall thickness and the largest thickness.
  Expect_Rel(V(kDWQB_Z_Max), h / 2);
  Expect_Rel(V(kDWQB_Z_Min), -h / 2);
  Expect_Rel(V(kDWQB_Y_Max), b / 2);
  EXPECT_EQ(V(kDWQB_T_Max), tf);
  // Plastic axes on the axes of symmetry.
  EXPECT_NEAR(V(kDWQB_Ypl), 0.0, 1e-9);
  EXPECT_NEAR(V(kDWQB_Zpl), 0.0, 1e-9);
  Expect_Rel(V(kDWQB_Wpl_Y), b * tf * hs + tw * hs * hs / 4);
  Expect_Rel(V(kDWQB_Wpl_Z), tf * b * b / 2);
}

// Web shear flow for a unit V_z at the neutral axis: S/I_y with
// S = b tf hs/2 + tw (hs/2)²/2 = 232.16 + 74.28 = 306.44 cm³ -> 0.037605 /cm;
// at the junction the web carries both flange flows: 2 (b/2) tf (hs/2) / I_y.
TEST_F(DwqbTest, Ipe300ShearFlowsFollowTheFirstMoment) {
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  const double Iy = 2 * b * tf * (hs / 2) * (hs / 2) + tw * hs * hs * hs / 12;
  const double S_na = b * tf * hs / 2 + tw * (hs / 2) * (hs / 2) / 2;
  Expect_Rel(std::fabs(Station_Flow(3, 1, 5)), S_na / Iy, 1e-12);
  Expect_Rel(std::fabs(Station_Flow(3, 1, 0)), b * tf * hs / 2 / Iy, 1e-12);
  // A flange half's flow runs from 0 at the tip to (b/2) tf (hs/2) / I_y at the web.
  EXPECT_NEAR(Station_Flow(1, 1, 0), 0.0, 1e-15);
  Expect_Rel(std::fabs(Station_Flow(1, 1, 10)), b / 2 * tf * hs / 2 / Iy, 1e-12);
  // The extremes cover both shear forces: for V_y a flange half carries at the web
  // (b/2) tf (b/4) / I_z = 6 / (8 b) = 0.05 /cm, more than the web's 0.0376 for V_z.
  const double Iz = 2 * tf * b * b * b / 12;
  Expect_Rel(std::max(-V(kDWQB_Flow_Min), V(kDWQB_Flow_Max)), b / 2 * tf * b / 4 / Iz, 1e-12);
  Expect_Rel(std::max(-V(kDWQB_Stress_Min), V(kDWQB_Stress_Max)),
             std::max(S_na / Iy / tw, b / 2 * tf * b / 4 / Iz / tf), 1e-12);
}

// With the steel-check switch the wall rectangles count (exact second moments) and the
// extreme fibres lie on the outer faces:
//   I_y = 2 (b tf³/12 + b tf (hs/2)²) + tw hs³/12, W_el,y = I_y / (h/2)
//   I_z = 2 tf b³/12 + hs tw³/12,                  W_el,z = I_z / (b/2)
TEST_F(DwqbTest, Ipe300WithCheckSwitchUsesWallRectangles) {
  DWQB_Check_Switch = 1;
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  const double Iy =
      2 * (b * tf * tf * tf / 12 + b * tf * (hs / 2) * (hs / 2)) + tw * hs * hs * hs / 12;
  const double Iz = 2 * tf * b * b * b / 12 + hs * tw * tw * tw / 12;
  Expect_Rel(V(kDWQB_I1), Iy);
  Expect_Rel(V(kDWQB_I2), Iz);
  Expect_Rel(V(kDWQB_W1_Max), Iy / (h / 2));
  Expect_Rel(V(kDWQB_W1_Min), -Iy / (h / 2));
  Expect_Rel(V(kDWQB_W2_Max), Iz / (b / 2));
  // The thin-line moments stay the basis of the shear flows.
  Expect_Rel(Older_Path_Values.Iyy, 2 * b * tf * (hs / 2) * (hs / 2) + tw * hs * hs * hs / 12);
}

// Channel, every wall t = 1 cm, web h = 20 along z at y = 0, flanges b = 10 towards +y.
//   A = 40 cm², y_s = 2 (10 1 5) / 40 = 2.5 cm
//   I_y = 2 b t (h/2)² + t h³/12 = 2000 + 666.67 = 2666.67 cm⁴
//   shear centre e = 3 b² tf / (6 b tf + h tw) = 300 / 80 = 3.75 cm from the web, on the
//   side away from the flanges: y_M = -3.75
//   I_w = tf b³ h² / 12 (3 b tf + 2 h tw) / (6 b tf + h tw) = 33333.3 70/80 = 29166.7 cm⁶
//   I_T = sum L t³ / 3 = 40/3
TEST_F(DwqbTest, ChannelShearCentreAndWarpingConstant) {
  Build({{1, 10, 10}, {2, 0, 10}, {3, 0, -10}, {4, 10, -10}},
        {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}});
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  const double b = 10, h = 20, t = 1;
  Expect_Rel(V(kDWQB_A), 40.0);
  Expect_Rel(V(kDWQB_Ys), 2.5);
  Expect_Rel(V(kDWQB_I1), 2 * b * t * 100 + t * h * h * h / 12);
  Expect_Rel(V(kDWQB_YM), -3 * b * b * t / (6 * b * t + h * t), 1e-9);
  EXPECT_EQ(V(kDWQB_ZM), 0.0);
  Expect_Rel(V(kDWQB_Iw),
             t * b * b * b * h * h / 12 * (3 * b * t + 2 * h * t) / (6 * b * t + h * t), 1e-9);
  Expect_Rel(V(kDWQB_IT), 40.0 / 3);
  // About the centroid the warping constant is larger by (y_M - y_s) I_zw.
  EXPECT_GT(V(kDWQB_Iw_S), V(kDWQB_Iw));
}

// Closed rectangular hollow section, centre line 20 x 10 cm, t = 1 cm, corners (+-10, +-5):
//   Bredt: A_m = 200 cm², int ds/t = 60 -> 4 A_m² / 60 = 2666.67 cm⁴
//   open-wall share sum L t³/3 = 60/3 = 20 -> I_T = 2686.67 cm⁴
//   cell flow per unit torque q = (2 A_m / int ds/t) / I_T = 6.6667 / 2686.67
//   warping (flanges b = 20, t_f; webs h = 10, t_w):
//   omega at a corner = b h/4 (h t_f - b t_w)/(b t_w + h t_f) = 50 (10 - 20)/30 = -16.667
//   I_w = (b² h²/24) (h t_f - b t_w)² (b t_f + h t_w) / (b t_w + h t_f)² = 5555.6 cm⁶
TEST_F(DwqbTest, RectangularHollowSectionBredtAndWarping) {
  Build_Hollow_Section();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_EQ(DWQB_Cell_Count, 1);
  const double Am = 200, ds_t = 60, open = 60.0 / 3;
  const double IT = 4 * Am * Am / ds_t + open;
  Expect_Rel(V(kDWQB_IT), IT);
  Expect_Rel(Older_Path_Values.J, IT);
  Expect_Rel(std::fabs(Older_Path_Values.q_cell[0]), 2 * Am / ds_t);
  Expect_Rel(V(kDWQB_Torsion_Max), 2 * Am / ds_t / IT);  // same flow on every wall
  Expect_Rel(V(kDWQB_Torsion_Min), 2 * Am / ds_t / IT);
  const double b = 20, h = 10;
  Expect_Rel(V(kDWQB_Omega_Max), std::fabs(b * h / 4 * (h - b) / (b + h)), 1e-9);
  Expect_Rel(V(kDWQB_Omega_Min), -std::fabs(b * h / 4 * (h - b) / (b + h)), 1e-9);
  Expect_Rel(V(kDWQB_Iw), b * b * h * h / 24 * (h - b) * (h - b) * (b + h) / ((b + h) * (b + h)),
             1e-9);
  EXPECT_EQ(V(kDWQB_YM), 0.0);
  EXPECT_EQ(V(kDWQB_ZM), 0.0);
  // The shear flows of a closed cell are single-valued: int q/t ds around the cell is 0.
  for (int which = 0; which < 3; ++which) {
    double sum = 0;
    for (int id = 1; id <= 4; ++id) {
      const DWQB_LINE* line = Find_DWQB_Line(id);
      const double* q = which == 0 ? line->q_Vy : which == 1 ? line->q_Vz : line->q_omega;
      sum += Integrate_Flow_By_Thickness(line, q);
    }
    EXPECT_NEAR(sum, 0.0, 1e-12) << "flow " << which;
  }
}

// A square box of side a and thickness t (one cell): q_c = 2 a² / (4 a / t) and
// J = 4 a t³/3 + 2 a² q_c; uniform thickness: free of warping (I_w = 0).
TEST_F(DwqbTest, SquareBoxIsFreeOfWarping) {
  const double a = 10, t = 0.5;
  Build({{1, 0, 0}, {2, a, 0}, {3, a, a}, {4, 0, a}},
        {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}});
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  const double qc = 2 * a * a / (4 * a / t);
  Expect_Rel(V(kDWQB_IT), 4 * a * t * t * t / 3 + 2 * a * a * qc);
  EXPECT_EQ(V(kDWQB_Iw), 0.0);
  Expect_Rel(V(kDWQB_YM), a / 2);
  Expect_Rel(V(kDWQB_ZM), a / 2);
}

// Two cells 10 x 10 side by side (outer box 20 x 10, middle web), t = 1: by symmetry the
// cells carry equal torsion flows and the middle web none, so the closed share is Bredt's
// of the outer box, 4 (200)² / 60 = 2666.67, and the open share sum L t³/3 = 70/3.
TEST_F(DwqbTest, TwoCellBoxCouplesTheCellsThroughTheSharedWeb) {
  Build_Two_Cells();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_EQ(DWQB_Cell_Count, 2);
  Expect_Rel(V(kDWQB_IT), 4 * 200.0 * 200.0 / 60 + 70.0 / 3, 1e-9);
  EXPECT_NEAR(Find_DWQB_Line(7)->q_torsion, 0.0, 1e-15);
  EXPECT_NEAR(Older_Path_Values.q_cell[0], Older_Path_Values.q_cell[1], 1e-12);
}

// Two coincident walls between the same pair of nodes act as one wall of their summed
// thickness: the hollow section 20 x 10 with its bottom wall (t = 1) split into two walls
// of t = 0.5 has the same closed-cell torsion share, warping constant, shear centre and
// shear-deformation integrals, and each half carries half the flow. Only the open-wall
// share changes: 20 1³/3 becomes 2 (20 0.5³/3).
TEST_F(DwqbTest, TwoWallsBetweenTheSameNodesActAsOne) {
  const Node_Def box[] = {{1, -10, -5}, {2, 10, -5}, {3, 10, 5}, {4, -10, 5}};
  auto build = [&](std::initializer_list<Wall_Def> walls) {
    Clean();
    for (const Node_Def& n : box) Add_DWQB_Node(n.id, n.y, n.z);
    for (const Wall_Def& w : walls) Add_DWQB_Straight_Line(w.id, w.start, w.end, w.t);
    EXPECT_EQ(Calc_DWQB_Section(), 0);
  };
  build({{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 1, 1.0}});
  const double IT = V(kDWQB_IT), Iw = V(kDWQB_Iw), def_y = V(kDWQB_Shear_Def_Y),
               def_z = V(kDWQB_Shear_Def_Z), q_bottom = Station_Flow(1, 0, 3),
               q_web = Station_Flow(2, 1, 7);
  const double open_change = 2 * 20 * 0.125 / 3 - 20.0 / 3;
  for (int reversed = 0; reversed < 2; ++reversed) {
    SCOPED_TRACE(reversed);
    if (reversed) {
      build({{1, 1, 2, 0.5}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 1, 1.0}, {5, 2, 1, 0.5}});
    } else {
      build({{1, 1, 2, 0.5}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 1, 1.0}, {5, 1, 2, 0.5}});
    }
    EXPECT_EQ(DWQB_Cell_Count, 2);
    Expect_Rel(V(kDWQB_IT), IT + open_change, 1e-12);
    Expect_Rel(V(kDWQB_Iw), Iw, 1e-9);
    EXPECT_NEAR(V(kDWQB_YM), 0.0, 1e-9);
    EXPECT_NEAR(V(kDWQB_ZM), 0.0, 1e-9);
    Expect_Rel(V(kDWQB_Shear_Def_Y), def_y, 1e-9);  // 2 (q/2)² / (t/2) = q² / t
    Expect_Rel(V(kDWQB_Shear_Def_Z), def_z, 1e-9);
    Expect_Rel(Station_Flow(1, 0, 3), q_bottom / 2, 1e-9);
    Expect_Rel(Station_Flow(5, 0, reversed ? 7 : 3), (reversed ? -1 : 1) * q_bottom / 2, 1e-9);
    Expect_Rel(Station_Flow(2, 1, 7), q_web, 1e-9);
  }
}

// An angle of two walls meeting at one node: the shear centre is the corner and there is
// no warping.
TEST_F(DwqbTest, AngleHasNoWarping) {
  Build({{1, 0, 10}, {2, 0, 0}, {3, 10, 0}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_NEAR(V(kDWQB_YM), 0.0, 1e-9);
  EXPECT_NEAR(V(kDWQB_ZM), 0.0, 1e-9);
  EXPECT_EQ(V(kDWQB_Iw), 0.0);
  EXPECT_NEAR(V(kDWQB_Omega_Min), 0.0, 1e-9);
  EXPECT_NEAR(V(kDWQB_Omega_Max), 0.0, 1e-9);
  // Equal legs: principal axes at 45 degrees, alpha in [-pi/4, pi/4].
  EXPECT_NEAR(std::fabs(V(kDWQB_Alpha)), std::atan(1.0), 1e-12);
}

// A section turned by 60 degrees keeps its principal moments; alpha stays in
// [-pi/4, pi/4] with I_1 about the axis turned by alpha from y.
TEST_F(DwqbTest, TurnedSectionKeepsItsPrincipalMoments) {
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  const double I1 = V(kDWQB_I1), I2 = V(kDWQB_I2), Iw = V(kDWQB_Iw), IT = V(kDWQB_IT);
  Clean();
  ipe300::Build();
  const double pi = 4 * std::atan(1.0);
  DWQB_MOVE turn = {0, 0, pi / 3};
  Move_DWQB_Nodes(&turn);
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  const double alpha = V(kDWQB_Alpha);
  EXPECT_LE(std::fabs(alpha), pi / 4 + 1e-12);
  EXPECT_NEAR(std::fabs(alpha), pi / 6, 1e-9);  // the strong axis now lies at 60 degrees
  Expect_Rel(std::max(V(kDWQB_I1), V(kDWQB_I2)), I1, 1e-9);
  Expect_Rel(std::min(V(kDWQB_I1), V(kDWQB_I2)), I2, 1e-9);
  Expect_Rel(V(kDWQB_Iw), Iw, 1e-9);
  Expect_Rel(V(kDWQB_IT), IT, 1e-12);
  // I_1 belongs to the axis at alpha: I_y = c² I_1 + s² I_2.
  const double c = std::cos(alpha), s = std::sin(alpha);
  Expect_Rel(V(kDWQB_Iy), c * c * V(kDWQB_I1) + s * s * V(kDWQB_I2), 1e-9);
}

// Given values: control bit 0x2 keeps area, centroid and principal values; 0x4 the
// torsion constant; 0x8 the warping constant (ordinates scaled by sqrt(given/computed));
// 0x10 two non-zero plastic moduli.
TEST_F(DwqbTest, GivenValuesAreKept) {
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  const double Iw = V(kDWQB_Iw), w_max = V(kDWQB_Omega_Max), IT = V(kDWQB_IT);
  Clean();
  ipe300::Build();
  DWQB_Section_Values[kDWQB_A] = 53.8;
  DWQB_Section_Values[kDWQB_I1] = 8356;
  DWQB_Section_Values[kDWQB_I2] = 604;
  DWQB_Section_Values[kDWQB_W1_Max] = 557;
  DWQB_Section_Values[kDWQB_IT] = 20.1;
  DWQB_Section_Values[kDWQB_Iw] = 2 * Iw;
  DWQB_Section_Values[kDWQB_Wpl_Y] = 628;
  DWQB_Section_Values[kDWQB_Wpl_Z] = 125;
  DWQB_Control.control = kDWQB_Control_Keep_Area | kDWQB_Control_Keep_IT | kDWQB_Control_Keep_Iw |
                         kDWQB_Control_Keep_Wpl;
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_EQ(V(kDWQB_A), 53.8);
  EXPECT_EQ(V(kDWQB_I1), 8356);
  EXPECT_EQ(V(kDWQB_Iy), 8356);  // alpha and centroid 0: I_y = I_1 exactly
  EXPECT_EQ(V(kDWQB_Iy0), 8356);
  EXPECT_EQ(V(kDWQB_W1_Max), 557);
  EXPECT_EQ(V(kDWQB_IT), 20.1);
  Expect_Rel(Older_Path_Values.J, IT);  // the computed one stays beside it
  EXPECT_EQ(V(kDWQB_Iw), 2 * Iw);
  Expect_Rel(V(kDWQB_Omega_Max), std::sqrt(2.0) * w_max, 1e-12);
  EXPECT_EQ(V(kDWQB_Wpl_Y), 628);
  EXPECT_EQ(V(kDWQB_Wpl_Z), 125);
}

// Channel plastic axis parallel to z: the area left and right of y = x is balanced when
// the web (t = 1 on y = 0) spreads its thickness across the axis:
// D(x) = 20 (0.5 - x) + 2 (10 - x) - 20 (0.5 + x) - 2 x = 20 - 44 x = 0 -> x = 5/11.
TEST_F(DwqbTest, ChannelPlasticAxisBalancesTheArea) {
  Build({{1, 10, 10}, {2, 0, 10}, {3, 0, -10}, {4, 10, -10}},
        {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}});
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_NEAR(V(kDWQB_Ypl), 5.0 / 11, 1e-3);
  EXPECT_NEAR(V(kDWQB_Zpl), 0.0, 1e-9);
  // W_pl,y about z = 0: flanges 2 (10 1 10), web halves 2 (10 1 5) = 200 + 100.
  Expect_Rel(V(kDWQB_Wpl_Y), 300.0);
}

// 99 cells (a ladder of 100 rungs) are computed; the closed share of the torsion constant
// lies between that of the outer box and the sum of its cells.
TEST_F(DwqbTest, NinetyNineCellsAreComputed) {
  Build_Ladder(100);
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_EQ(DWQB_Cell_Count, 99);
  // Outer box 990 x 10: Bredt 4 (9900)² / (2 990 + 20) = 196020; inner rungs add stiffness.
  EXPECT_GT(V(kDWQB_IT), 4 * 9900.0 * 9900.0 / 2000);
  EXPECT_NEAR(V(kDWQB_ZM), 0.0, 1e-9);
}
