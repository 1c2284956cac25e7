// Line plastic constants and the plastic partial internal forces of the walls.
#include "zelkextr/dwqb_plastic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "zelkextr/plo_fixture.h"
#include "zelkextr/tsg.h"

namespace {

using std::numbers::pi;

class DwqbPlasticTest : public PloTest {
 protected:
  void TearDown() override {
    Delete_DWQB_PLASTIC_CONSTANTS(C);
    Delete_DWQB_PLASTIC_TSG(P);
    PloTest::TearDown();
  }
  const DWQB_PLASTIC_CONSTANTS* Constants() {
    EXPECT_EQ(Get_DWQB_PLASTIC_CONSTANTS(&C, 0), 1);
    return C;
  }
  const DWQB_LINE_PLASTIC_CONSTANTS* Line(int id) {
    for (int i = 0; C && i < C->count; ++i) {
      if (C->items[i].id == id) return &C->items[i];
    }
    return nullptr;
  }
  DWQB_PLASTIC_CONSTANTS* C = nullptr;
  DWQB_PLASTIC_TSG* P = nullptr;
};

// A doubly symmetric I section: after the correction the unit shear forces are carried
// exactly (sum F_y(V_y) = sum F_z(V_z) = 1, cross sums 0), each flange takes about half of
// V_y (each flange half a quarter) and the web nearly all of V_z.
TEST_F(DwqbPlasticTest, ShearSharesOfAnISection) {
  IPE300();
  const DWQB_PLASTIC_CONSTANTS* c = Constants();
  ASSERT_EQ(c->count, 5);
  EXPECT_NEAR(c->check[0][0], 1.0, 1e-12);
  EXPECT_NEAR(c->check[1][1], 1.0, 1e-12);
  EXPECT_NEAR(c->check[0][1], 0.0, 1e-12);
  EXPECT_NEAR(c->check[1][0], 0.0, 1e-12);
  for (int id : {1, 2, 4, 5}) EXPECT_NEAR(Line(id)->Fy_Vy, 0.25, 0.02) << id;
  EXPECT_GT(std::fabs(Line(3)->Fz_Vz), 0.9);
  // Each wall: its exact area and its length; the areas add up to the section's.
  double A = 0.0;
  for (int i = 0; i < c->count; ++i) A += c->items[i].A;
  EXPECT_NEAR(A, V(kDWQB_A), 1e-9);
  EXPECT_NEAR(Line(3)->L, 30.0 - 1.07, 1e-9);
  // Open section: the own torsion of the walls carries the whole St. Venant torque.
  EXPECT_NEAR(c->check[3][3], 1.0, 1e-9);
  // Shear centre at the origin; a flange tip's mean warping ordinate is +-b h_s / 8.
  EXPECT_NEAR(c->yM, 0.0, 1e-9);
  EXPECT_NEAR(c->zM, 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(Line(1)->omega), 15.0 * 28.93 / 8.0, 0.5);
  EXPECT_NEAR(Line(1)->omega, -Line(2)->omega, 1e-9);
}

// Arcs are split into one sub-line per pi/8 of their opening, rounded: a half circle into
// 8, a quarter circle into 4; an arc of pi/16 and a straight wall stay whole.
TEST_F(DwqbPlasticTest, ArcsAreSplitByTheirOpening) {
  const double R = 10.0;
  const struct {
    const char* name;
    double alpha;  // half opening angle
    int sub;       // 0: not split
  } kCases[] = {
      {"half circle", pi / 2, 8},
      {"quarter circle", pi / 4, 4},
      {"pi/16", pi / 32, 0},
      {"straight", 0.0, 0},
  };
  for (const auto& k : kCases) {
    Reset_DWQB();
    const double chord = 2.0 * R * std::sin(k.alpha == 0.0 ? pi / 4 : k.alpha);
    Add_DWQB_Node(1, 0.0, 0.0);
    Add_DWQB_Node(2, chord, 0.0);
    Add_Wall(1, 1, 2, 0.5, 0, 0, 0, 0, R * (1.0 - std::cos(k.alpha)));
    Compute();
    const DWQB_PLASTIC_CONSTANTS* c = Constants();
    ASSERT_EQ(c->count, 1) << k.name;
    const DWQB_LINE_PLASTIC_CONSTANTS& r = c->items[0];
    if (k.sub == 0) {
      EXPECT_EQ(r.sub, nullptr) << k.name;
      EXPECT_EQ(Count_DWQB_PLASTIC_TSG_Lines(c, 1), 1) << k.name;
      continue;
    }
    ASSERT_NE(r.sub, nullptr) << k.name;
    EXPECT_EQ(r.sub->count, k.sub) << k.name;
    EXPECT_EQ(Count_DWQB_PLASTIC_TSG_Lines(c, 1), k.sub) << k.name;
    double A = 0.0, Fy = 0.0;
    for (int i = 0; i < r.sub->count; ++i) {
      A += r.sub->items[i].A;
      Fy += r.sub->items[i].Fy_Vy;
      EXPECT_EQ(r.sub->items[i].id, 1);
      EXPECT_NEAR(r.sub->items[i].inv_A_y, k.sub / r.A, 1e-12);
    }
    EXPECT_NEAR(A, r.A, 1e-9) << k.name;
    EXPECT_NEAR(Fy, r.Fy_Vy, 1e-9) << k.name;
    // The resultant check sums the leaves: still exactly the unit force.
    EXPECT_NEAR(c->check[0][0], 1.0, 1e-12) << k.name;
  }
}

// The closed-cell flow of a tube (two half circles, each split into 8): every sub-line runs
// in the direction of its piece's chord, taken at the piece's middle. Then the flow's
// resultant over a half circle is along the half circle's chord, of the size of the chord
// sums: sum of cos((2k - 1) pi / 16), k = 1..4, over 4 = 0.640728 of the unsplit line's
// q L. Directions taken at the pieces' ends would turn it by pi/16 and leave a stray force
// of 0.39 q R across the chord. The torque of the flow is the unit torque.
TEST_F(DwqbPlasticTest, ClosedCellFlowOfSplitArcsRunsAlongTheirChords) {
  Build_Tube(20.0, 0.5);
  Compute();
  const DWQB_PLASTIC_CONSTANTS* c = Constants();
  ASSERT_EQ(c->count, 2);
  ASSERT_EQ(c->cells, 1);
  for (int i = 0; i < 2; ++i) {
    const DWQB_LINE_PLASTIC_CONSTANTS& r = c->items[i];
    ASSERT_NE(r.sub, nullptr);
    ASSERT_EQ(r.sub->count, 8);
    double Fy = 0.0, Fz = 0.0;
    for (int k = 0; k < 8; ++k) {
      Fy += r.sub->items[k].Fy_Tt;
      Fz += r.sub->items[k].Fz_Tt;
    }
    const double line = std::hypot(r.Fy_Tt, r.Fz_Tt);
    ASSERT_GT(line, 0.0);
    // The chord of either half is along y.
    EXPECT_NEAR(Fz, 0.0, 1e-9 * line) << i;
    EXPECT_NEAR(std::fabs(Fy), 0.640728 * line, 1e-5 * line) << i;
  }
  EXPECT_NEAR(c->check[3][3], 1.0, 0.01);
}

// Plastic shear of curved walls: CHS 168.3 x 5 of two half circles under V_z. A straight
// piece carries shear only along its own direction, so the pieces of a split arc take the
// flow q = V sin(theta) / (pi r): over 8 pieces per half circle the steepest piece (middle at
// 7 pi / 16) has tau = 2 V sin(7 pi / 16) / A = 1.96157 V / A, with A = pi (8.415² - 7.915²)
// = 25.651 cm²: V_pl = 25.651 x 13.568 / 1.96157 = 177.4 kN (one mean stress per whole arc
// gave V / A, 348 kN). The same tube of 16 straight walls agrees, and both stay below
// EN 1993-1-1 6.2.6 (3) (g): A_v = 2 A / pi = 16.33 cm², V_pl,Rd = 221.6 kN. Taken whole (the
// strain iteration's walls), each arc carries the sum of its pieces and the stress of its
// most stressed piece: the same limit.
TEST_F(DwqbPlasticTest, CurvedWallsCarryShearAlongTheirDirection) {
  const double D = 16.83, t = 0.5, fy = 23.5, tau_R = fy / std::sqrt(3.0);
  const Stahl_PLO_Forces F = {0, 0, 100.0, 0, 0, 0, 0, 0};
  const auto V_pl = [&]() {
    Delete_DWQB_PLASTIC_CONSTANTS(C);
    C = nullptr;
    Constants();
    EXPECT_EQ(Get_DWQB_PLASTIC_TSG(&F, C, fy, &P, 0, 0), 1);
    const double whole = P->eta_max;
    EXPECT_NEAR(P->Rz, 0.0, 1e-9);
    EXPECT_EQ(Get_DWQB_PLASTIC_TSG(&F, C, fy, &P, 0, 1), 1);
    EXPECT_NEAR(P->Rz, 0.0, 1e-9);
    EXPECT_NEAR(whole, P->eta_max, 1e-12);
    return P->eta_max > 0.0 ? 100.0 / P->eta_max : 0.0;
  };
  Build_Tube(D, t);
  Compute();
  const double arcs = V_pl();
  const double A = pi * (0.25 * D * D - (0.5 * D - t) * (0.5 * D - t));
  EXPECT_NEAR(arcs, A * tau_R / (2.0 * std::sin(7.0 * pi / 16.0)), 0.005 * arcs);
  EXPECT_LT(arcs, 2.0 * A / pi * tau_R);
  Reset_DWQB();
  const double rm = 0.5 * (D - t);
  for (int i = 0; i < 16; ++i) {
    Add_DWQB_Node(i + 1, rm * std::cos(i * pi / 8.0), rm * std::sin(i * pi / 8.0));
  }
  for (int i = 0; i < 16; ++i) Add_Wall(i + 1, i + 1, (i + 1) % 16 + 1, t);
  Compute();
  const double walls = V_pl();
  EXPECT_NEAR(arcs, walls, 0.02 * walls);
}

// Sorting by line id; a single record or a null array do nothing.
TEST_F(DwqbPlasticTest, SortingByLineId) {
  EXPECT_EQ(Sort_DWQB_PLASTIC_CONSTANTS(nullptr), 0);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 10, 10);
  Add_DWQB_Node(4, 20, 10);
  Add_DWQB_Straight_Line(9, 1, 2, 1.0);
  Add_DWQB_Straight_Line(4, 2, 3, 1.0);
  Add_DWQB_Straight_Line(7, 3, 4, 1.0);
  Compute();
  Constants();
  EXPECT_EQ(Sort_DWQB_PLASTIC_CONSTANTS(C), 3);
  EXPECT_EQ(C->items[0].id, 4);
  EXPECT_EQ(C->items[1].id, 7);
  EXPECT_EQ(C->items[2].id, 9);
  C->count = 1;
  C->items[0].id = 99;
  EXPECT_EQ(Sort_DWQB_PLASTIC_CONSTANTS(C), 1);
  EXPECT_EQ(C->items[0].id, 99);
}

// The older cell path builds no result buffer: no constants. A wall of zero thickness is
// refused before; the capacity grows when asked and is reused.
TEST_F(DwqbPlasticTest, OlderPathAndReuse) {
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_EQ(Get_DWQB_PLASTIC_CONSTANTS(&C, 0), 0);
  EXPECT_EQ(Get_DWQB_PLASTIC_CONSTANTS(nullptr, 0), 0);
  Reset_DWQB();
  IPE300();
  ASSERT_EQ(Get_DWQB_PLASTIC_CONSTANTS(&C, 12), 1);
  EXPECT_EQ(C->capacity, 12);
  EXPECT_EQ(C->count, 5);
  DWQB_PLASTIC_CONSTANTS* before = C;
  ASSERT_EQ(Get_DWQB_PLASTIC_CONSTANTS(&C, 0), 1);
  EXPECT_EQ(C, before);
  EXPECT_EQ(Delete_DWQB_PLASTIC_CONSTANTS(nullptr), 0);
  EXPECT_EQ(Alloc_DWQB_LINE_PLASTIC_CONSTANTS(nullptr, 3), 0);
  Free_DWQB_LINE_PLASTIC_CONSTANTS(nullptr);
}

// Partial forces: zero forces give nothing anywhere; a pure V_y or V_z is carried without
// residual; f_y = 0 leaves every utilisation at 0; torsion alone gives tau = |T| / W_T
// (plate 20 x 1: W_T = 9.75 cm³, T = 50 kNcm -> 5.1282 kN/cm²).
TEST_F(DwqbPlasticTest, PartialForcesAndTheirResiduals) {
  IPE300();
  Constants();
  const struct {
    const char* name;
    Stahl_PLO_Forces F;
    double fy;
  } kCases[] = {
      {"zero", {0, 0, 0, 0, 0, 0, 0, 0}, 23.5},
      {"Vy", {0, 80.0, 0, 0, 0, 0, 0, 0}, 23.5},
      {"Vz", {0, 0, -120.0, 0, 0, 0, 0, 0}, 23.5},
      {"Vy Vz Tt, f_y 0", {0, 30.0, 60.0, 5.0, 0, 0, 0, 0}, 0.0},
  };
  for (const auto& k : kCases) {
    ASSERT_EQ(Get_DWQB_PLASTIC_TSG(&k.F, C, k.fy, &P, 0, 0), 1) << k.name;
    ASSERT_EQ(P->count, 5);
    EXPECT_NEAR(P->Ry, 0.0, 1e-9) << k.name;
    EXPECT_NEAR(P->Rz, 0.0, 1e-9) << k.name;
    if (k.fy == 0.0) {
      EXPECT_EQ(P->eta_max, 0.0);
      for (int i = 0; i < P->count; ++i) EXPECT_EQ(double{P->items[i].eta}, 0.0);
    }
    if (k.F.Vy == 0.0 && k.F.Vz == 0.0) {
      EXPECT_EQ(P->eta_max, 0.0);
      EXPECT_EQ(P->RT, 0.0);
      for (int i = 0; i < P->count; ++i) EXPECT_EQ(double{P->items[i].tau}, 0.0);
    }
  }
  Reset_DWQB();
  Plate();
  Constants();
  const Stahl_PLO_Forces T = {0, 0, 0, 50.0, 0, 0, 0, 0};
  ASSERT_EQ(Get_DWQB_PLASTIC_TSG(&T, C, 23.5, &P, 0, 0), 1);
  EXPECT_NEAR(P->items[0].T, 50.0, 1e-9);
  EXPECT_NEAR(P->items[0].tau, 50.0 / 9.75, 1e-9);
  EXPECT_NEAR(P->eta_max, std::sqrt(3.0) * 50.0 / 9.75 / 23.5, 1e-9);
  EXPECT_NEAR(P->RT, 0.0, 1e-9);
  EXPECT_EQ(Get_DWQB_PLASTIC_TSG(nullptr, C, 23.5, &P, 0, 0), 0);
  EXPECT_EQ(Get_DWQB_PLASTIC_TSG(&T, nullptr, 23.5, &P, 0, 0), 0);
  EXPECT_EQ(Calc_DWQB_LINE_PLASTIC_TSG(&T, nullptr, 23.5, &P->items[0]), 0);
}

// The leaves of a tube: 16 sub-lines instead of 2 lines; the running number finds the line
// and the offset within it.
TEST_F(DwqbPlasticTest, LeavesOfSplitArcs) {
  Build_Tube(20.0, 0.5);
  Compute();
  Constants();
  const Stahl_PLO_Forces F = {0, 10.0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Get_DWQB_PLASTIC_TSG(&F, C, 23.5, &P, 0, 0), 1);
  EXPECT_EQ(P->count, 2);
  ASSERT_EQ(Get_DWQB_PLASTIC_TSG(&F, C, 23.5, &P, 0, 1), 1);
  EXPECT_EQ(P->count, 16);
  EXPECT_NEAR(P->Ry, 0.0, 1e-9);
  int line = -2, sub = -2;
  EXPECT_EQ(Find_DWQB_PLASTIC_TSG_Line(C, 9, 1, &line, &sub), &C->items[1].sub->items[1]);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(sub, 1);
  EXPECT_EQ(Find_DWQB_PLASTIC_TSG_Line(C, 1, 0, &line, &sub), &C->items[1]);
  EXPECT_EQ(sub, -1);
  EXPECT_EQ(Find_DWQB_PLASTIC_TSG_Line(C, 16, 1, nullptr, nullptr), nullptr);
  EXPECT_EQ(Find_DWQB_PLASTIC_TSG_Line(C, 2, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(Count_DWQB_Leaf_Lines(&C->items[0].sub->items[0]), 1);
  EXPECT_EQ(Count_DWQB_PLASTIC_TSG_Lines(nullptr, 1), 0);
}

}  // namespace
