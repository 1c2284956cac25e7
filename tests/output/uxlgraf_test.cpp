#include "output/uxlgraf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/testenv.h"

namespace {

std::string Printf(const char* format, double a, double b, double c, double d) {
  char text[2048];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

// The drawing commands write their numbers as the C library's "%f" does (the list readers
// and the golden lists know that form), whatever the value: the library's printf is the
// reference for every row, including rounding ties, signed zeros, huge and non-finite values.
TEST(UxlGraf, CommandNumbersAreThoseOfPrintf) {
  const double inf = std::numeric_limits<double>::infinity();
  const double rows[][4] = {
      {0.0, -0.0, 1.0, -1.0},
      {2.3, 16.5, 0.01, 28.2},
      {0.0000005, 0.0000015, 0.0000025, -0.0000005},  // ties in decimal, not in binary
      {1234.5678905, -9.9999995, 0.1, 1.0 / 3.0},
      {-1e-9, 1e-7, 5e-7, 4.9999999e-7},
      {1e20, -1e300, 1.7976931348623157e308, 4.9e-324},
      {std::nan(""), inf, -inf, 123456789.123456789},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Capture_Stream([&](std::FILE* f) { Uxl_Line(f, r[0], r[1], r[2], r[3]); }),
              Printf("1 %f %f %f %f\n", r[0], r[1], r[2], r[3]));
    EXPECT_EQ(Capture_Stream([&](std::FILE* f) { Uxl_Dot(f, r[0], r[1]); }),
              Printf("34 %f %f ML_DOT\n", r[0], r[1], 0, 0));
    const double xy[8] = {r[0], r[1], r[2], r[3], r[3], r[2], r[1], r[0]};
    EXPECT_EQ(Capture_Stream([&](std::FILE* f) { Uxl_Polygon(f, 4, xy); }),
              Printf("18 4 %f %f %f %f", r[0], r[1], r[2], r[3]) +
                  Printf(" %f %f %f %f\n", r[3], r[2], r[1], r[0]));
  }
}

// The same over many coordinates of a list's range and of the half-way points between two
// six-decimal numbers, where a careless rounding would show.
TEST(UxlGraf, CommandNumbersAreThoseOfPrintfOverTheRange) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> coordinate(-2000.0, 2000.0);
  for (int chunk = 0; chunk < 200; ++chunk) {
    std::vector<double> xy;
    std::string want;
    for (int i = 0; i < 1000; ++i) {
      double x = coordinate(random);
      const double y = std::round(x * 1e6) / 1e6 + 5e-7;  // near a tie
      if (i % 3 == 0) x /= 1e5;                           // small values
      xy.insert(xy.end(), {x, y});
      want += Printf("34 %f %f ML_DOT\n", x, y, 0, 0);
    }
    const std::string got = Capture_Stream([&](std::FILE* f) {
      for (size_t k = 0; k < xy.size(); k += 2) Uxl_Dot(f, xy[k], xy[k + 1]);
    });
    ASSERT_EQ(got, want);
  }
}

// A beam of 100 m drawn over 14.2 cm: 1 m is 0.142 cm on paper.
constexpr Uxl_Beam_Axis kAxis100 = {1, 100.0, (kUxlBeamRight - 2.3) / 100.0};

// Result points far enough apart on paper are all drawn (the normal lists stay as they are),
// the two points of a joint included.
TEST(UxlGraf, DiagramPointsKeepEverySparsePoint) {
  const std::vector<double> x = {0.0, 1.0, 2.0, 2.0, 3.0, 100.0};
  const std::vector<double> v = {0.0, 5.0, 1.0, -1.0, 2.0, 0.0};
  const std::vector<int> all = {0, 1, 2, 3, 4, 5};
  EXPECT_EQ(Uxl_Diagram_Points(kAxis100, x, 6, {&v}, [](int) { return false; }), all);
}

// 100,000 points along 100 m crowd 0.000142 cm apart: at most a handful are kept per
// 0.01 cm of paper, and every extreme, every named point and both beam ends are among them.
TEST(UxlGraf, DiagramPointsThinCrowdedPointsButKeepTheExtremes) {
  const int n = 100001;
  std::vector<double> x(n), lo(n), hi(n);
  for (int i = 0; i < n; ++i) {
    x[i] = 100.0 * i / (n - 1);
    lo[i] = -std::fabs(std::sin(0.37 * i));  // a fast ripple no paper can show
    hi[i] = std::sin(x[i] / 7.0) + 1e-3 * std::cos(1.3 * i);
  }
  lo[54321] = -7.0;  // a spike between two kept neighbours
  hi[77777] = 9.0;
  const std::vector<int> kept =
      Uxl_Diagram_Points(kAxis100, x, n, {&lo, &hi}, [](int i) { return i == 12345; });
  // 14.2 cm in steps of 0.01 cm, at most six points a step (first, last, two curves' extremes).
  EXPECT_LE(kept.size(), 6u * 1421u);
  EXPECT_GE(kept.size(), 1420u);
  EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
  EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end());
  EXPECT_EQ(kept.front(), 0);
  EXPECT_EQ(kept.back(), n - 1);
  for (int must : {54321, 77777, 12345}) {
    EXPECT_TRUE(std::binary_search(kept.begin(), kept.end(), must)) << must;
  }
  // No two kept neighbours of different steps leave more than a step of paper between them
  // unless no point lies between them.
  for (size_t k = 0; k + 1 < kept.size(); ++k) {
    const double gap = kAxis100.X(x[kept[k + 1]]) - kAxis100.X(x[kept[k]]);
    if (kept[k + 1] > kept[k] + 1) {
      EXPECT_LT(gap, kUxlPointStep + 1e-9) << kept[k];
    }
  }
}

}  // namespace
