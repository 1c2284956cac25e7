#include "output/extremum.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/jobdata.h"
#include "beam/results.h"
#include "support/testenv.h"

namespace {

// Positions 0, 1, 2, ... m; joints where a position repeats.
std::vector<double> Positions(int n) {
  std::vector<double> x(n);
  for (int i = 0; i < n; ++i) x[i] = i;
  return x;
}

struct Extremum_Case {
  const char* name;
  std::vector<double> v;
  std::vector<double> x;  // empty: 0, 1, 2, ...
  int flag;
  std::vector<int> labelled;  // the points that get a label
};

void PrintTo(const Extremum_Case& c, std::ostream* os) { *os << c.name; }

class ExtremumRule : public ::testing::TestWithParam<Extremum_Case> {};

TEST_P(ExtremumRule, LabelsExactlyTheseExtremes) {
  const Extremum_Case& c = GetParam();
  const int n = static_cast<int>(c.v.size());
  const std::vector<double> x = c.x.empty() ? Positions(n) : c.x;
  std::vector<int> got;
  for (int i = 0; i < n; ++i)
    if (Is_Extremum_Of(c.v.data(), x.data(), n, c.flag, i)) got.push_back(i);
  EXPECT_EQ(got, c.labelled) << c.name;
  // The whole curve at once gives the same points.
  EXPECT_EQ(Extremum_Stellen_Of(c.v.data(), x.data(), n, c.flag), c.labelled) << c.name;
}

// Window cases: a peak 5 at point 7 among ones, one larger value k points away.
std::vector<double> Peak_With_Rival(int rival_offset) {
  std::vector<double> v(15, 1.0);
  v[7] = 5.0;
  v[7 + rival_offset] = 9.0;
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremumRule,
    ::testing::Values(
        Extremum_Case{"zero curve", {0, 0, 0, 0, 0}, {}, 1, {}},
        Extremum_Case{"zero curve, minima", {0, 0, 0, 0, 0}, {}, 0, {}},
        Extremum_Case{"peak at the left end", {3, 2, 1, 0.5}, {}, 1, {0}},
        Extremum_Case{"positive left end is no trough", {3, 2, 1, 0.5}, {}, 0, {}},
        Extremum_Case{"peak at the right end", {0.5, 1, 2, 3}, {}, 1, {3}},
        Extremum_Case{"equal maxima: the left one", {0, 1, 3, 3, 1, 0}, {}, 1, {2}},
        Extremum_Case{"equal minima: the right one", {0, -1, -3, -3, -1, 0}, {}, 0, {3}},
        // A shear jump at a support (x = 2 twice): each side judged beyond the joint.
        Extremum_Case{"jump, left side", {-1, -3, -5, -6, 6, 4, 2}, {0, 1, 2, 3, 3, 4, 5}, 0, {3}},
        Extremum_Case{"jump, right side", {-1, -3, -5, -6, 6, 4, 2}, {0, 1, 2, 3, 3, 4, 5}, 1, {4}},
        Extremum_Case{"larger value six before", Peak_With_Rival(-6), {}, 1, {1, 7}},
        Extremum_Case{"larger value five before", Peak_With_Rival(-5), {}, 1, {2}},
        Extremum_Case{"larger value four after", Peak_With_Rival(4), {}, 1, {11}},
        Extremum_Case{"larger value five after", Peak_With_Rival(5), {}, 1, {7, 12}},
        Extremum_Case{"window past the last point", {0, 1, 2, 5, 1}, {}, 1, {3}},
        Extremum_Case{"single positive point", {2}, {}, 1, {0}},
        Extremum_Case{"single positive point, minima", {2}, {}, 0, {}},
        Extremum_Case{"single negative point, minima", {-2}, {}, 0, {0}},
        Extremum_Case{"two points", {1, 2}, {}, 1, {1}},
        // Plateaus: one label each, at the point nearest the middle of its length.
        Extremum_Case{"plateau from the left end", {5, 5, 5, 3, 1}, {}, 1, {1}},
        Extremum_Case{"plateau to the right end, minima", {-1, -3, -5, -5}, {}, 0, {3}},
        Extremum_Case{"constant curve", {2, 2, 2, 2, 2}, {}, 1, {2}},
        Extremum_Case{"constant curve, minima", {2, 2, 2, 2, 2}, {}, 0, {}},
        Extremum_Case{"plateau inside the curve", {1, 2, 4, 4, 4, 2, 1}, {}, 1, {3}},
        // A shear plateau from the support to a point load at 2 m, then the other sign.
        Extremum_Case{"plateau up to a jump",
                      {17.5, 17.5, 17.5, 17.5, -10, -10, -10},
                      {0, 1, 2, 2, 2, 3, 4},
                      1,
                      {1}},
        Extremum_Case{"plateau after a jump, minima",
                      {10, 10, 10, -17.5, -17.5, -17.5},
                      {0, 1, 2, 2, 3, 4},
                      0,
                      {4}},
        // Both sides of a joint alike (a support moment): one label, at the joint's first
        // point, for peaks and troughs.
        Extremum_Case{"equal sides of a joint", {1, 3, 5, 5, 3, 1}, {0, 1, 2, 2, 3, 4}, 1, {2}},
        Extremum_Case{
            "equal sides of a joint, minima", {-1, -3, -5, -5, -3, -1}, {0, 1, 2, 2, 3, 4}, 0, {2}},
        // Rounding of the analysis (1e-13 of the value) does not split a plateau; the middle
        // of 1..4 lies between 2 and 3, the left one carries the peak.
        Extremum_Case{"plateau with rounding",
                      {1, 45, 45 * (1 + 1e-13), 45 * (1 - 1e-13), 45, 1},
                      {},
                      1,
                      {2}},
        // A step up at a support is no extreme: only the higher side is labelled, at the middle
        // of its plateau (x 2..3: both equally near, the left one).
        Extremum_Case{"step up at a joint", {1, 3.7, 3.7, 3.9, 3.9, 1}, {0, 1, 2, 2, 3, 4}, 1, {3}},
        // Values that differ in the fourth digit are no plateau.
        Extremum_Case{"near but not equal", {1, 4.0, 4.001, 4.0, 1}, {}, 1, {2}}),
    Case_Name<Extremum_Case>);

TEST(ExtremumRuleBounds, PointsOutsideTheCurveAreNeverLabelled) {
  const double v[] = {1, 5, 1}, x[] = {0, 1, 2};
  EXPECT_EQ(Is_Extremum_Of(v, x, 3, 1, -1), 0);
  EXPECT_EQ(Is_Extremum_Of(v, x, 3, 1, 3), 0);
  EXPECT_EQ(Is_Extremum_Of(v, x, 0, 1, 0), 0);
  EXPECT_EQ(Is_Extremum_Of(nullptr, x, 3, 1, 1), 0);
}

class ExtremumCurves : public TempDirTest {
 protected:
  // Five result points; the characteristic maximum moment peaks at point 1, the factored one
  // at point 3.
  void SetUp() override {
    TempDirTest::SetUp();
    Beam_Curve_Set& g = Beam_Results.kurven[0];
    Resize_Curve_Set(g, 5, true);
    g.x = {0, 1, 2, 3, 4};
    Resize_Curve_Set(Beam_Envelopes.k_max, 5, true);
    Resize_Curve_Set(Beam_Envelopes.d_max, 5, false);
    Beam_Envelopes.k_max.M = {0, 4, 2, 1, 0};
    Beam_Envelopes.d_max.M = {0, 1, 2, 6, 0};
    Beam_Results.ausn = {0.1, 0.2, 0.9, 0.3, 0.1};
  }
};

TEST_F(ExtremumCurves, MomentLabelsFollowTheDiagramMode) {
  JobData.diagramm_momente = 1;
  EXPECT_EQ(Is_Extremum(EXTR_MOMENTE, 1, 1), 1);
  EXPECT_EQ(Is_Extremum(EXTR_MOMENTE, 1, 3), 0);
  JobData.diagramm_momente = 2;
  EXPECT_EQ(Is_Extremum(EXTR_MOMENTE, 1, 1), 0);
  EXPECT_EQ(Is_Extremum(EXTR_MOMENTE, 1, 3), 1);
}

TEST_F(ExtremumCurves, UtilisationAndUnknownKinds) {
  EXPECT_EQ(Is_Extremum(EXTR_AUSNUTZUNG, 1, 2), 1);
  EXPECT_EQ(Is_Extremum(EXTR_AUSNUTZUNG, 1, 1), 0);
  EXPECT_EQ(Is_Extremum(0, 1, 1), 0);
  EXPECT_EQ(Is_Extremum(8, 1, 1), 0);
  // An empty design record: nothing to label, nothing read past it.
  EXPECT_EQ(Is_Extremum(EXTR_ASW, 1, 2), 0);
}

// Deflections label the extremes of both curves that show in the diagram. Twelve points 1 m
// apart: a sag of 15 mm at 2 m and one of 0.8 mm at 9 m, uplifts of 0.5 mm at 2 m and 2 mm
// at 8 m (each beyond the other's window). The range of the curves is 15 + 2 = 17 mm, a
// fifteenth of it 1.13 mm: the 15 mm sag and the 2 mm uplift are labelled, the 0.8 mm sag
// and the 0.5 mm uplift are not.
TEST_F(ExtremumCurves, NegligibleDeflectionsAreNotLabelled) {
  Beam_Curve_Set& g = Beam_Results.kurven[0];
  Resize_Curve_Set(g, 12, true);
  for (int i = 0; i < 12; ++i) g.x[i] = i;
  Beam_Envelopes_Struct& e = Beam_Envelopes;
  Resize_Curve_Set(e.k_min, 12, true);
  Resize_Curve_Set(e.k_max, 12, true);
  e.k_max.w = {0, 0.01, 0.015, 0.01, 0, 0, 0, 0, 0.0004, 0.0008, 0.0004, 0};
  e.k_min.w = {0, -0.0003, -0.0005, -0.0003, 0, 0, 0, -0.001, -0.002, -0.001, 0, 0};
  e.k_max.w_max = 0.015;
  e.k_min.w_min = -0.002;
  EXPECT_EQ(Extremum_Stellen(EXTR_VERFORMUNGEN, 1), std::vector<int>{2});
  EXPECT_EQ(Extremum_Stellen(EXTR_VERFORMUNGEN, 0), std::vector<int>{8});
  EXPECT_EQ(Is_Extremum(EXTR_VERFORMUNGEN, 1, 9), 0);
  EXPECT_EQ(Is_Extremum(EXTR_VERFORMUNGEN, 0, 2), 0);
  EXPECT_EQ(Is_Extremum(EXTR_VERFORMUNGEN, 0, 8), 1);
  // The moment curves label every extreme that is not zero, however small.
  JobData.diagramm_momente = 1;
  e.k_max.M = e.k_max.w;
  EXPECT_EQ(Extremum_Stellen(EXTR_MOMENTE, 1), (std::vector<int>{2, 9}));
}

TEST_F(ExtremumCurves, ShorterArrayThanThePointCountIsNotReadPast) {
  Beam_Results.ausn = {0.1, 0.5};
  EXPECT_EQ(Is_Extremum(EXTR_AUSNUTZUNG, 1, 1), 1);
  EXPECT_EQ(Is_Extremum(EXTR_AUSNUTZUNG, 1, 3), 0);
}

}  // namespace
