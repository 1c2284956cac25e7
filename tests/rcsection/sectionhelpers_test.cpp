// Section helpers: gross section values, principal stresses, interpolation, rounding.
#include "rcsection/sectionhelpers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Calc_Querschnittswerte, StandardShapes) {
  double A, I, zs, Iz, spare;
  ASSERT_EQ(Calc_Querschnittswerte(0, 50, 30, 0, 0, 0, 0, &A, &I, &zs, &Iz, &spare), 1);
  EXPECT_DOUBLE_EQ(A, 1500);
  EXPECT_DOUBLE_EQ(I, 312500);
  EXPECT_DOUBLE_EQ(zs, 25);
  EXPECT_DOUBLE_EQ(Iz, 112500);
  EXPECT_EQ(spare, 0.0);

  // T 60/25 with a flange 100 x 15: A = 1500 + 1125, zs = (1500·7.5 + 1125·37.5)/2625.
  ASSERT_EQ(Calc_Querschnittswerte(1, 60, 25, 15, 100, 0, 0, &A, &I, &zs, &Iz, &spare), 1);
  EXPECT_DOUBLE_EQ(A, 2625);
  const double z = (1500 * 7.5 + 1125 * 37.5) / 2625;
  EXPECT_DOUBLE_EQ(zs, z);
  EXPECT_NEAR(I,
              100 * 15 * 15 * 15 / 12.0 + 1500 * (z - 7.5) * (z - 7.5) +
                  25 * 45.0 * 45 * 45 / 12.0 + 1125 * (37.5 - z) * (37.5 - z),
              1e-6);
  EXPECT_NEAR(Iz, 100.0 * 100 * 100 * 15 / 12 + 25.0 * 25 * 25 * 45 / 12, 1e-6);

  // A symmetric I section has its centroid at half height.
  ASSERT_EQ(Calc_Querschnittswerte(2, 60, 20, 10, 40, 10, 40, &A, &I, &zs, &Iz, &spare), 1);
  EXPECT_DOUBLE_EQ(zs, 30);
  EXPECT_DOUBLE_EQ(A, 40 * 10 * 2 + 20 * 40);

  ASSERT_EQ(Calc_Querschnittswerte(3, 10, 0, 4, 0, 0, 0, &A, &I, &zs, &Iz, &spare), 1);
  EXPECT_NEAR(A, M_PI * 84, 1e-9);
  EXPECT_NEAR(I, M_PI / 4 * (10000 - 256), 1e-9);
  EXPECT_EQ(zs, 10);

  EXPECT_EQ(Calc_Querschnittswerte(4, 50, 30, 0, 0, 0, 0, &A, &I, &zs, &Iz, &spare), 0);
  EXPECT_EQ(A, 0.0);
  EXPECT_EQ(Calc_Querschnittswerte(7, 50, 30, 0, 0, 0, 0, &A, &I, &zs, &Iz, &spare), 1);
  EXPECT_EQ(A, 0.0);
}

TEST(Calc_Hauptspannungen, ShearOfARectangleAtItsCentroid) {
  double s1, s2, tau, sum;
  ASSERT_EQ(Calc_Hauptspannungen(0, 50, 30, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum), 1);
  EXPECT_NEAR(s1, 1.0, 1e-12);
  EXPECT_NEAR(s2, -1.0, 1e-12);
  EXPECT_NEAR(tau, 1.0, 1e-12);
  EXPECT_NEAR(sum, 2.0, 1e-12);
  // Pure bending: the edge stresses M/W = 100 kNm / (30·50²/6 cm³) = 8 N/mm².
  ASSERT_EQ(Calc_Hauptspannungen(0, 50, 30, 0, 0, 0, 0, 0, 100, 0, &s1, &s2, &tau, &sum), 1);
  EXPECT_NEAR(s1, 8.0, 1e-9);
  EXPECT_NEAR(s2, -8.0, 1e-9);
  EXPECT_EQ(tau, 0.0);
  // No section values: no stresses.
  EXPECT_EQ(Calc_Hauptspannungen(4, 50, 30, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum), 0);
  EXPECT_EQ(Calc_Hauptspannungen(9, 50, 30, 0, 0, 0, 0, 10, 0, 100, &s1, &s2, &tau, &sum), 0);
}

TEST(Interpol_Linear, Cases) {
  struct Case {
    double x1, y1, x2, y2, x, y;
    int result;
  };
  const Case cases[] = {{1, 2, 3, 6, 2, 4, 1},
                        {1, 2, 3, 6, 4, 8, 0},
                        {1, 2, 1, 2, 1, 2, 1},
                        {1, 2, 1, 7, 5, 0, 0},
                        {3, 6, 1, 2, 1, 2, 1}};
  for (const Case& c : cases) {
    double y = -99;
    EXPECT_EQ(Interpol_Linear(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.result);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

TEST(Interpol_Bilinear, ForwardAndInverse) {
  // Rows y = x (u = 0) and y = 3x (u = 2) over x in 0..10.
  double y = 0, x = 4;
  EXPECT_EQ(Interpol_Bilinear(0, 0, 10, 0, 10, 2, 0, 10, 0, 30, 1, &y, &x, 1), 1);
  EXPECT_DOUBLE_EQ(y, 8.0);
  y = 8.0;
  x = -1;
  EXPECT_EQ(Interpol_Bilinear(0, 0, 10, 0, 10, 2, 0, 10, 0, 30, 0, &y, &x, 0), 1);
  EXPECT_DOUBLE_EQ(x, 8.0);
  x = 20;
  y = -5;
  EXPECT_EQ(Interpol_Bilinear(0, 0, 10, 0, 10, 2, 0, 10, 0, 30, 1, &y, &x, 1), 0);
  EXPECT_EQ(y, -5);
}

TEST(Runde_Auf_Schritt, Cases) {
  EXPECT_DOUBLE_EQ(Runde_Auf_Schritt(1.0, 0.5), 1.0);
  EXPECT_DOUBLE_EQ(Runde_Auf_Schritt(1.2, 0.5), 1.0);
  EXPECT_DOUBLE_EQ(Runde_Auf_Schritt(-1.25, 0.5), -1.5);
  EXPECT_DOUBLE_EQ(Runde_Auf_Schritt(2.45, 1.0), 3.0);
  EXPECT_DOUBLE_EQ(Runde_Auf_Schritt(2.44, 1.0), 2.0);
  EXPECT_DOUBLE_EQ(Runde_Auf_Schritt(3.3, 0.0), 3.0);
  EXPECT_DOUBLE_EQ(Quadrat(-3.0), 9.0);
}
