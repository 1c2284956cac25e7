// Numeric helpers of the section kernels: guarded power, rounding, extreme index, index
// sort and Brent's root finder and minimiser.
#include "rcsection/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(PowPositive, GuardsTheBaseAndSquaresExactly) {
  EXPECT_EQ(PowPositive(0.0, 0.0), 0.0);
  EXPECT_EQ(PowPositive(-1.0, 2.0), 0.0);
  EXPECT_EQ(PowPositive(3.0, 2.0), 9.0);
  EXPECT_DOUBLE_EQ(PowPositive(2.0, 0.5), std::sqrt(2.0));
}

TEST(RoundDigits, HalvesGoTowardsPlusInfinity) {
  struct Case {
    double x;
    int n;
    double expected;
  };
  const Case cases[] = {{-2.5, 0, -2.0},
                        {0.125, 2, 0.13},
                        {-0.125, 2, -0.12},
                        {0.0049999, 2, 0.0},
                        {1.0, 13, 1.0},
                        {2.5, 0, 3.0},
                        {0.123456789012345678, 15, 0.123456789012346}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RoundDigits(c.x, c.n), c.expected) << c.x << " " << c.n;
  }
  EXPECT_TRUE(std::signbit(FloorD(-0.0)));
  EXPECT_EQ(FloorD(-1.5), -2.0);
  EXPECT_EQ(FloorD(1.5), 1.0);
}

// The floor is the whole part of modf, less one for a negative fraction, for every double.
TEST(FloorD, AgreesWithTheWholePartOfModf) {
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {
      0.0,   -0.0,  0.3,    -0.3, -1e-320, 2.0, -2.0, -2.5, 1e15, -1e15 - 0.5, 4503599627370497.0,
      -9e18, 1e300, -1e300, inf,  -inf};
  for (double x : values) {
    double whole = 0.0;
    const double fraction = std::modf(x, &whole);
    const double expected = fraction < 0.0 ? whole - 1.0 : whole;
    EXPECT_EQ(FloorD(x), expected) << x;
    EXPECT_EQ(std::signbit(FloorD(x)), std::signbit(expected)) << x;
  }
  EXPECT_TRUE(std::isnan(FloorD(std::numeric_limits<double>::quiet_NaN())));
}

TEST(IndexMinMax, FirstExtremeWins) {
  const double v[] = {3, 1, 1, 5};
  EXPECT_EQ(IndexMinMax(4, v, 0), 1);
  EXPECT_EQ(IndexMinMax(4, v, 1), 3);
  const double w[] = {2, 2};
  EXPECT_EQ(IndexMinMax(2, w, 1), 0);
  EXPECT_EQ(IndexMinMax(1, v, 1), 0);
  EXPECT_EQ(IndexMinMax(0, v, 1), 0);
}

TEST(SortIndexD, AscendingOrder) {
  const double v[] = {0.3, 0.1, 0.2};
  int index[3];
  SortIndexD(v, index, 3);
  EXPECT_EQ(index[0], 1);
  EXPECT_EQ(index[1], 2);
  EXPECT_EQ(index[2], 0);
}

// Values that a tolerance would call equal in a non-transitive chain (a ~ b, b ~ c, a < c),
// infinities and NaN: the result is still a permutation in ascending order.
TEST(SortIndexD, DefinedForChainsWithinTheToleranceAndNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> v;
  for (int i = 0; i < 200; ++i) v.push_back(((i * 37) % 200) * 6e-6);
  v.push_back(nan);
  v.push_back(1e100);
  v.push_back(-inf);
  v.push_back(nan);
  std::vector<int> index(v.size(), -1);
  SortIndexD(v.data(), index.data(), static_cast<int>(v.size()));
  std::vector<int> seen(v.size(), 0);
  for (int i : index) {
    ASSERT_GE(i, 0);
    ASSERT_LT(i, static_cast<int>(v.size()));
    ++seen[i];
  }
  for (int s : seen) EXPECT_EQ(s, 1);
  EXPECT_EQ(v[index[0]], -inf);
  for (size_t i = 1; i + 2 < index.size(); ++i) EXPECT_LE(v[index[i - 1]], v[index[i]]);
  EXPECT_TRUE(std::isnan(v[index[index.size() - 1]]));
  EXPECT_TRUE(std::isnan(v[index[index.size() - 2]]));
}

namespace {
double Linear(double x, void* data) { return x - *static_cast<double*>(data); }
double Positive(double x, void*) { return 1.0 + x * x; }
double Cubic(double x, void*) { return x * x * x - 2.0 * x - 5.0; }
double Parabola(double x, void*) { return (x - 0.7) * (x - 0.7) + 1.0; }
}  // namespace

TEST(ZeroBrentD, StatusWords) {
  int status = 0;
  double root = 0.3;
  EXPECT_EQ(ZeroBrentD(0.0, 1.0, Positive, 100, 1e-15, 1e-12, nullptr, &status), 0.0);
  EXPECT_EQ(status, -3);

  double zeroAtA = 0.25;
  EXPECT_EQ(ZeroBrentD(0.25, 1.0, Linear, 100, 1e-15, 1e-12, &zeroAtA, &status), 0.25);
  EXPECT_EQ(status, 1);

  EXPECT_EQ(ZeroBrentD(0.0, 1.0, Linear, 0, 1e-15, 1e-12, &root, &status), 0.0);
  EXPECT_EQ(status, -2);

  const double x = ZeroBrentD(0.0, 1.0, Linear, 100, 1e-15, 1e-12, &root, &status);
  EXPECT_GT(status, 0);
  EXPECT_NEAR(x, 0.3, 1e-12);
}

// Wijngaarden's cubic x^3 - 2x - 5 has its root at 2.0945514815423265.
TEST(ZeroBrentD, CubicAndTooTightFunctionTolerance) {
  int status = 0;
  const double x = ZeroBrentD(2.0, 3.0, Cubic, 100, 1e-15, 1e-13, nullptr, &status);
  EXPECT_GT(status, 1);
  EXPECT_NEAR(x, 2.0945514815423265, 1e-13);
  // With ftol 0 the bracket shrinks below a coarse x tolerance first.
  const double y = ZeroBrentD(2.0, 3.0, Cubic, 100, 1e-3, 0.0, nullptr, &status);
  EXPECT_EQ(status, -1);
  EXPECT_NEAR(y, 2.0945514815423265, 1e-3);
  ZeroBrentD(2.0, 3.0, Cubic, 2, 1e-15, 0.0, nullptr, &status);
  EXPECT_EQ(status, -2);
}

TEST(MinBrentD, FindsTheMinimumOrReportsTheStepLimit) {
  double x = 0, f = 0, width = 0;
  int count = 0, status = -1;
  EXPECT_EQ(MinBrentD(Parabola, nullptr, 0.0, 2.0, 1e-8, 100, &x, &f, &width, &count, &status), 1);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(x, 0.7, 1e-6);
  EXPECT_NEAR(f, 1.0, 1e-12);
  EXPECT_GT(count, 0);
  EXPECT_EQ(MinBrentD(Parabola, nullptr, 0.0, 2.0, 1e-12, 2, &x, &f, nullptr, &count, &status), 0);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(count, 2);
}
