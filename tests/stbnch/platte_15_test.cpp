// Plate road of the design rows: direction routines, the rows of Fill_Last15_Satz and a plate
// strip designed by the core against the beam road.
#include "stbnch/platte_15.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kern_fixture.h"

namespace {

TEST(Richtungen, ClosedForms) {
  EXPECT_DOUBLE_EQ(Norm_Winkel(-30.0), 330.0);
  EXPECT_DOUBLE_EQ(Norm_Winkel(-750.0), 330.0);
  double v;
  // n(45°) of (10, 4, 3): (10 + 4)/2 + 3 sin 90° = 10.
  Calc_n_Richtung(10.0, 4.0, 3.0, &v, 45.0);
  EXPECT_NEAR(v, 10.0, 1e-12);
  Calc_n_Winkel(8.0, 10.0, &v, 70.0);  // 8 cos² 60° = 2
  EXPECT_NEAR(v, 2.0, 1e-12);
  Calc_Mittel_Richtung(10.0, 0.0, 20.0, 90.0, &v, 30.0);  // a third of the way: 13.33
  EXPECT_NEAR(v, 10.0 + 10.0 / 3.0, 1e-12);
  Calc_Mittel_Richtung(10.0, 30.0, 20.0, 30.0, &v, 30.0);
  EXPECT_DOUBLE_EQ(v, 0.0);
  double a, b;
  // A force along 45° between 0° and 90°: the triangle of forces gives n/√2 each.
  Split_Richtung_sin(4.0, 45.0, 0.0, 90.0, &a, &b);
  EXPECT_NEAR(a, 4.0 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(b, 4.0 / std::sqrt(2.0), 1e-12);
  Split_Richtung_sin(4.0, 0.0, 0.0, 90.0, &a, &b);
  EXPECT_NEAR(a, 4.0, 1e-12);
  EXPECT_NEAR(b, 0.0, 1e-12);
  Split_Richtung_sin(4.0, 0.0, 0.0, 0.0, &a, &b);  // parallel directions
  EXPECT_DOUBLE_EQ(a, 4.0);
  EXPECT_DOUBLE_EQ(b, 4.0);
  // cos⁴ split of 45° between 0° and 90°: c² / (2 c⁴) = 1 with c² = 1/2.
  Split_Richtung_cos4(3.0, 45.0, 0.0, 90.0, &a, &b);
  EXPECT_NEAR(a, 3.0, 1e-12);
  EXPECT_NEAR(b, 3.0, 1e-12);
}

class PlattenSatz : public ::testing::Test {
 protected:
  void SetUp() override {
    w_.elementType = 5;
    w_.transformMethod = 3;
    w_.dirAngle2 = 90.0;
  }
  void Zeile(double mx, double my, double mxy, double qx = 0.0) {
    Last26 r{};
    r.gamma = 1.0;
    r.mForces[0] = mx, r.mForces[1] = my, r.mForces[2] = mxy;
    r.qForces[0] = qx;
    r.vFactor = 1.0;
    set_.inRows.push_back(r);
    set_.inCount = static_cast<int>(set_.inRows.size());
  }
  Btn015_Struct w_;
  Last15_Struct set_;
};

// Plate, no transform: rows (0, m_x), (0, -0), (0, m_y), (0, -0); bending concrete min(Cm+,
// Cm-) = min(5, 0) = 0.
TEST_F(PlattenSatz, PlateWithoutTransform) {
  Zeile(10.0, 5.0, 0.0);
  ASSERT_EQ(Fill_Last15_Satz(&w_, &set_, 4, 2, 0), 1);
  ASSERT_EQ(set_.rowCount, 4);
  const double M[4] = {10.0, 0.0, 5.0, 0.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(set_.rows[i].N, 0.0);
    EXPECT_DOUBLE_EQ(std::fabs(set_.rows[i].M), M[i]);
    EXPECT_DOUBLE_EQ(set_.rows[i].N2, 0.0);   // alpha1
    EXPECT_DOUBLE_EQ(set_.rows[i].M2, 90.0);  // delta alpha
  }
  EXPECT_DOUBLE_EQ(set_.inRows[0].concreteM, 0.0);
  EXPECT_DOUBLE_EQ(set_.inRows[0].mPrincipal[0], 10.0);
  EXPECT_DOUBLE_EQ(set_.inRows[0].mPrincipal[1], 5.0);
  EXPECT_EQ(w_.results.size(), 4u);
}

TEST_F(PlattenSatz, ShearOnlyRow) {
  Zeile(0.0, 0.0, 0.0, 4.0);
  EXPECT_EQ(Fill_Last15_Satz(&w_, &set_, 4, 2, 0), 0);  // no force: the flag stays 0
  ASSERT_EQ(set_.rowCount, 4);
  const double V[4] = {4.0, 4.0, 0.0, 0.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(set_.rows[i].M, 0.0);
    EXPECT_NEAR(set_.rows[i].V, V[i], 1e-12);
  }
  // A crack set carries no shear.
  EXPECT_EQ(Fill_Last15_Satz(&w_, &set_, 4, 2, 1), 0);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(set_.rows[i].V, 0.0);
  Last15_Struct leer;
  EXPECT_EQ(Fill_Last15_Satz(&w_, &leer, 4, 2, 0), 0);
  EXPECT_EQ(leer.rowCount, 0);
}

TEST_F(PlattenSatz, DirectionFromCoincidentPoints) {
  w_.dirNetKind = 1;
  w_.dirAngle1 = 30.0;
  w_.dirAngle2 = 60.0;
  Zeile(10.0, 5.0, 0.0);
  ASSERT_EQ(Fill_Last15_Satz(&w_, &set_, 4, 2, 0), 1);
  EXPECT_DOUBLE_EQ(set_.rows[0].N2, 0.0);
  EXPECT_DOUBLE_EQ(set_.rows[0].M2, 90.0);
}

TEST_F(PlattenSatz, FailedResultAllocationLeavesTheSet) {
  Zeile(10.0, 5.0, 0.0);
  set_.rows.assign(1, Last15{2.0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  set_.rowCount = 1;
  Set_Dbg_Alloc_Fehler(1);  // the rows are granted, the results not
  EXPECT_EQ(Fill_Last15_Satz(&w_, &set_, 4, 2, 0), -1);
  Set_Dbg_Alloc_Fehler(-1);
  EXPECT_EQ(set_.rowCount, 1);
  EXPECT_DOUBLE_EQ(set_.rows[0].gamma, 2.0);
}

// A plate 100 × 20 cm under m_x 30, m_y 10, m_xy 5 kNm/m with the EC 2 transform (EN 1992-1-1
// Annex F with the directions 0° and 90°): m_1 = m_x + |m_xy| = 35 and m_2 = m_y + |m_xy| =
// 15 kNm/m. The core designs the two directions as strips of 1 m width: the same areas as a
// 100 × 20 beam under 35 and 15 kNm.
TEST_F(KernTest, PlateStripsEqualBeamStrips) {
  Querschnitt(20.0, 100.0, 4.0);
  double strip[2];
  const double M[2] = {35.0, 15.0};
  for (int j = 0; j < 2; ++j) {
    ASSERT_EQ(Fuellen(41, {{0.0, 0.0, M[j]}}), 0);
    w_.minReinfMode = 0.0;
    w_.shearSwitch = 0;
    ASSERT_EQ(Run_Nachweis_15(&w_, nullptr, 0), 0);
    strip[j] = w_.results[0].as[0];
  }
  ASSERT_GT(strip[0], strip[1]);
  ASSERT_EQ(Fuellen(41, {{0.0, 0.0, 1.0}}), 0);
  w_.elementType = 5;
  w_.minReinfMode = 0.0;
  w_.shearSwitch = 0;
  w_.transformMethod = 1;
  w_.dirAngle2 = 90.0;
  w_.axisTop2 = w_.axisBottom2 = 4.0;
  Last26 in{};
  in.gamma = 1.0;
  in.mForces[0] = 30.0, in.mForces[1] = 10.0, in.mForces[2] = 5.0;
  w_.mainSet.inRows.assign(1, in);
  w_.mainSet.inCount = 1;
  ASSERT_EQ(Run_Nachweis_15(&w_, nullptr, 0), 0);
  ASSERT_EQ(w_.mainSet.rowCount, 4);
  EXPECT_NEAR(w_.mainSet.rows[0].M, 35.0, 1e-12);
  EXPECT_NEAR(w_.mainSet.rows[2].M, 15.0, 1e-12);
  EXPECT_NEAR(w_.results[0].as[0], strip[0], 1e-9);
  EXPECT_NEAR(w_.results[2].as[0], strip[1], 1e-9);
  EXPECT_NEAR(w_.asBending[0], strip[0], 1e-9);
  EXPECT_NEAR(w_.asBending[2], strip[1], 1e-9);
  EXPECT_NEAR(w_.asTotal[2], strip[1], 1e-9);
}

}  // namespace
