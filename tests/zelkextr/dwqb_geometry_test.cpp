// Line geometry and quadrature of the thin-walled solver, and the 2x2 conditioning.
#include "zelkextr/dwqb_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zelkextr/dwqb_model.h"

namespace {

const double kPi = 4 * std::atan(1.0);

DWQB_LINE_GEOMETRY Make(double ya, double za, double yb, double zb, double rise, double ta = 1,
                        double tb = 1) {
  DWQB_LINE_GEOMETRY g;
  _Set_Line_Geometry(ya, za, yb, zb, rise, ta, tb, 0.001, &g);
  return g;
}

struct Chord {
  double y0, z0, y1, z1, s0, s1;
};

int Collect(double y0, double z0, double y1, double z1, double s0, double s1, void* user) {
  static_cast<std::vector<Chord>*>(user)->push_back({y0, z0, y1, z1, s0, s1});
  return 1;
}

}  // namespace

TEST(DwqbGeometry, CoincidentNodesStayStraight) {
  const DWQB_LINE_GEOMETRY g = Make(2, 3, 2, 3, 5);
  EXPECT_EQ(g.segments, 0);
  EXPECT_EQ(g.length, 0.0);
  EXPECT_EQ(g.cos_phi, 1.0);
  EXPECT_EQ(g.sin_phi, 0.0);
}

TEST(DwqbGeometry, RiseUpToTheToleranceIsStraight) {
  // Chord 10: eps L = 0.01.
  EXPECT_EQ(Make(0, 0, 10, 0, 0.01).segments, 0);
  EXPECT_EQ(Make(0, 0, 10, 0, 0.01).half_chord, 5.0);
  EXPECT_GE(Make(0, 0, 10, 0, 0.0101).segments, 1);
}

// A semicircle over the chord L: rise L/2, half opening angle pi/2, radius L/2, arc length
// pi L/2; the straightness tolerance 0.001 draws it with 20 chords.
TEST(DwqbGeometry, SemicircleFollowsTheCircle) {
  const DWQB_LINE_GEOMETRY g = Make(-10, 0, 10, 0, 10);
  EXPECT_NEAR(g.alpha, kPi / 2, 1e-15);
  EXPECT_NEAR(g.radius, 10.0, 1e-15);
  EXPECT_NEAR(g.length, 10 * kPi, 1e-12);
  EXPECT_EQ(g.segments, 20);
  EXPECT_EQ(_Arc_Segment_Count(-10, 0, 10, 0, 10, 0.001), 20);
  EXPECT_EQ(_Arc_Segment_Count(-10, 0, 10, 0, 0, 0.001), 0);
  EXPECT_EQ(_Arc_Segment_Count(-10, 0, 10, 0, 0.5, 0.001), 20);  // at least 20
  double y, z;
  _Line_Geometry_Point(0, 0, &g, &y, &z);  // apex on the left of the chord direction (+y)
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, 10.0, 1e-12);
  for (double s : {-1.0, -0.3, 0.4, 1.0}) {
    _Line_Geometry_Point(s, 0, &g, &y, &z);
    EXPECT_NEAR(std::hypot(y, z), 10.0, 1e-12);
    _Line_Geometry_Point(s, 1, &g, &y, &z);  // outer face at radius + t/2
    EXPECT_NEAR(std::hypot(y, z), 10.5, 1e-12);
  }
  // The tangent is perpendicular to the radius and has the length d(arc)/ds = R alpha.
  double dy, dz;
  _Line_Geometry_Point(0.3, 0, &g, &y, &z);
  _Line_Geometry_Derivative(0.3, 0, &g, &dy, &dz);
  EXPECT_NEAR(y * dy + z * dz, 0.0, 1e-12);
  EXPECT_NEAR(std::hypot(dy, dz), 10 * kPi / 2, 1e-12);
}

// Points at (s, v) and their projections agree for straight and arc lines, also for an
// arc bulging to the right (negative rise: radius and angle negative).
TEST(DwqbGeometry, ProjectionInvertsThePoint) {
  const DWQB_LINE_GEOMETRY lines[] = {Make(1, 2, 7, -3, 0, 1, 3), Make(1, 2, 7, -3, 2.5, 1, 3),
                                      Make(1, 2, 7, -3, -2.5, 1, 3)};
  for (const DWQB_LINE_GEOMETRY& g : lines) {
    double y, z;
    _Line_Geometry_Point(-1, 0, &g, &y, &z);
    EXPECT_NEAR(y, 1.0, 1e-12);
    EXPECT_NEAR(z, 2.0, 1e-12);
    _Line_Geometry_Point(1, 0, &g, &y, &z);
    EXPECT_NEAR(y, 7.0, 1e-12);
    EXPECT_NEAR(z, -3.0, 1e-12);
    for (double s : {-1.0, -0.25, 0.5, 1.0}) {
      for (double v : {-1.0, 0.0, 0.6}) {
        double ps, pv;
        _Line_Geometry_Point(s, v, &g, &y, &z);
        _Line_Geometry_Project(y, z, &g, &ps, &pv);
        EXPECT_NEAR(ps, s, 1e-12);
        EXPECT_NEAR(pv, v, 1e-12);
      }
    }
  }
  EXPECT_LT(lines[2].radius, 0.0);
  EXPECT_LT(lines[2].alpha, 0.0);
}

// The thickness runs linearly from t_a to t_b: the faces of a straight wall of thickness
// 1 -> 3 lie 0.5 and 1.5 off the centre line at its ends.
TEST(DwqbGeometry, ThicknessVariesLinearly) {
  const DWQB_LINE_GEOMETRY g = Make(0, 0, 10, 0, 0, 1, 3);
  double y, z;
  _Line_Geometry_Point(-1, 1, &g, &y, &z);
  EXPECT_DOUBLE_EQ(z, 0.5);
  _Line_Geometry_Point(1, -1, &g, &y, &z);
  EXPECT_DOUBLE_EQ(z, -1.5);
  double dy, dz;
  _Line_Geometry_Derivative(0, 1, &g, &dy, &dz);
  EXPECT_DOUBLE_EQ(dy, 5.0);
  EXPECT_DOUBLE_EQ(dz, 0.5);
}

TEST(DwqbGeometry, WalksFollowTheChords) {
  std::vector<Chord> chords;
  const DWQB_LINE_GEOMETRY straight = Make(0, 0, 4, 3, 0);
  EXPECT_EQ(_Walk_Line_Segments(&straight, -1, Collect, &chords), 1);
  ASSERT_EQ(chords.size(), 1u);
  EXPECT_EQ(chords[0].s0, -1.0);
  EXPECT_EQ(chords[0].s1, 1.0);
  EXPECT_EQ(chords[0].y1, 4.0);
  chords.clear();
  const DWQB_LINE_GEOMETRY arc = Make(-10, 0, 10, 0, 10);
  EXPECT_EQ(_Walk_Line_Segments(&arc, -1, Collect, &chords), 1);
  ASSERT_EQ(chords.size(), 20u);
  EXPECT_EQ(chords.back().y1, 10.0);  // ends exactly on the end node
  EXPECT_EQ(chords.back().s1, 1.0);
  for (size_t i = 1; i < chords.size(); ++i) EXPECT_EQ(chords[i].y0, chords[i - 1].y1);
  EXPECT_EQ(_Walk_Line_Segments(nullptr, -1, Collect, &chords), 0);
  EXPECT_EQ(_Walk_Line_Segments(
                &arc, 3, [](double, double, double, double, double, double, void*) { return 0; },
                nullptr),
            0);
  // An outline segment: a straight piece maps u onto its stored line parameters.
  DWQB_OUTLINE_SEGMENT piece = {};
  piece.flags = kDWQB_Segment_Valid;
  piece.y1 = 0;
  piece.y2 = 6;
  piece.s1 = -0.5;
  piece.s2 = 0.5;
  chords.clear();
  EXPECT_EQ(_Walk_Outline_Segment(&piece, 3, Collect, &chords), 1);
  ASSERT_EQ(chords.size(), 3u);
  EXPECT_DOUBLE_EQ(chords[0].s0, -0.5);
  EXPECT_DOUBLE_EQ(chords[1].y0, 2.0);
  EXPECT_DOUBLE_EQ(chords[2].s1, 0.5);
}

// Green's theorem over a counter-clockwise unit square: area 1, first moment about z 1/2,
// second moment 1/3.
TEST(DwqbGeometry, EdgeAreaMomentsOfASquare) {
  const double p[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  auto sum = [&](int m, int n) {
    double s = 0;
    for (int i = 0; i < 4; ++i)
      s += _Edge_Area_Moment(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], m, n);
    return s;
  };
  EXPECT_NEAR(sum(0, 0), 1.0, 1e-15);
  EXPECT_NEAR(sum(1, 0), 0.5, 1e-15);
  EXPECT_NEAR(sum(2, 0), 1.0 / 3, 1e-15);
  EXPECT_NEAR(sum(1, 1), 0.25, 1e-15);
  EXPECT_NEAR(sum(3, 2), 1.0 / 12, 1e-15);  // int y³ z² = 1/4 1/3
  // A rectangle 10 x 1 centred on the origin: I about its long axis L t³/12.
  const double r[5][2] = {{-5, -0.5}, {5, -0.5}, {5, 0.5}, {-5, 0.5}, {-5, -0.5}};
  double Izz = 0;
  for (int i = 0; i < 4; ++i)
    Izz += _Edge_Area_Moment(r[i][0], r[i][1], r[i + 1][0], r[i + 1][1], 0, 2);
  EXPECT_NEAR(Izz, 10.0 / 12, 1e-14);
}

TEST(DwqbGeometry, GaussMeanIsExactUpToDegreeNine) {
  double sums[2], work[2];
  auto f = [](double s, double* v, int, void*) {
    v[0] = 1.0;
    v[1] = std::pow(s, 8) + std::pow(s, 9) + s;  // mean over [-1, 1]: 1/9
  };
  for (int intervals : {0, 1, 3, 4}) {
    _Gauss5_Mean(sums, 2, intervals, f, nullptr, work);
    EXPECT_NEAR(sums[0], 1.0, 1e-15);
    EXPECT_NEAR(sums[1], 1.0 / 9, 1e-14);
  }
}

TEST(DwqbGeometry, RegulariseRaisesANearlySingularMatrix) {
  double a = 1, b = 1, c = 0, out = 0;
  EXPECT_EQ(_Regularise_2x2(&a, &b, &c, &out), 1);
  EXPECT_EQ(out, 1.0);
  a = 1, b = 0, c = 0;
  EXPECT_EQ(_Regularise_2x2(&a, &b, &c, &out), 0);
  EXPECT_NEAR(out, 1e6, 1e-6);
  EXPECT_NEAR(a, 1.0, 1e-15);
  EXPECT_NEAR(b, 1e-6, 1e-18);
  EXPECT_NEAR(c, 0.0, 1e-18);
  // A rank-one matrix [[1, 1], [1, 1]] keeps its eigenvectors: the zero eigenvalue becomes
  // 2e-6 along (1, -1).
  a = 1, b = 1, c = 1;
  EXPECT_EQ(_Regularise_2x2(&a, &b, &c, &out), 0);
  EXPECT_NEAR(a - c, 2e-6, 1e-15);
  EXPECT_NEAR(a + c, 2.0, 1e-12);
  EXPECT_NEAR(out, 1 / 4e-6, 1e-3);
}

TEST(DwqbGeometry, PrincipalAxesOfATurnedMatrix) {
  // I_1 = 100 about the axis at 30 degrees, I_2 = 40.
  const double a = kPi / 6, c = std::cos(a), s = std::sin(a);
  const double Iy = c * c * 100 + s * s * 40, Iz = s * s * 100 + c * c * 40,
               Iyz = c * s * (40 - 100);
  double alpha, I1, I2;
  Calc_DWQB_Principal_Axes(Iy, Iz, Iyz, &alpha, &I1, &I2);
  EXPECT_NEAR(alpha, a, 1e-14);
  EXPECT_NEAR(I1, 100, 1e-12);
  EXPECT_NEAR(I2, 40, 1e-12);
  // At 60 degrees the axis of I_1 leaves [-pi/4, pi/4]: the other axis is taken.
  const double b = kPi / 3, cb = std::cos(b), sb = std::sin(b);
  Calc_DWQB_Principal_Axes(cb * cb * 100 + sb * sb * 40, sb * sb * 100 + cb * cb * 40,
                           cb * sb * (40 - 100), &alpha, &I1, &I2);
  EXPECT_NEAR(alpha, b - kPi / 2, 1e-14);
  EXPECT_NEAR(I1, 40, 1e-12);
  EXPECT_NEAR(I2, 100, 1e-12);
}
