// Envelopes and support reactions of two equal spans (L = 4 m, g = 10, p = 5 kN/m) against
// the closed-form two-span beam: live load on one span gives the support moment -pL²/16 and
// the reactions 7pL/16, 10pL/16, -pL/16.
#include "beam/envelopes.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "beam/beam_fixture.h"

namespace {

constexpr double kTol = 1e-6;

class EnvelopeTest : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    Spans({4.0, 4.0});
    JobData.g = 10.0;
    JobData.p = 5.0;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  }
};

TEST_F(EnvelopeTest, CharacteristicEnvelopes) {
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  // Interior support: both live columns hog; the maximum keeps the permanent value.
  EXPECT_NEAR(At(e.k_min, e.k_min.M, 4.0), -20.0 - 2.0 * 5.0 * 16.0 / 16.0, kTol);
  EXPECT_NEAR(At(e.k_max, e.k_max.M, 4.0), -20.0, kTol);
  EXPECT_NEAR(e.k_min.M_min, -(10.0 + 5.0) * 16.0 / 8.0, kTol);
  // x = 1.5 m: M0 = 15x - 5x², live on span 1: 8.75x - 2.5x², live on span 2: -1.25x.
  EXPECT_NEAR(At(e.k_max, e.k_max.M, 1.5), 11.25 + 7.5, kTol);
  EXPECT_NEAR(At(e.k_min, e.k_min.M, 1.5), 11.25 - 1.875, kTol);
  EXPECT_NEAR(At(e.k_max, e.k_max.Q, 0.0), 15.0 + 8.75, kTol);
  EXPECT_NEAR(At(e.k_min, e.k_min.Q, 0.0), 15.0 - 1.25, kTol);
  ASSERT_EQ(e.k_max.w.size(), static_cast<size_t>(e.k_max.n));
  EXPECT_GT(e.k_max.w_max, Beam_Results.kurven[0].w_max);
}

// EN 1990 (6.10) with Table A1.2(B) Note 3: the whole permanent load at 1.35 where it raises
// the extreme, at 1.0 where it lowers it; the live loads at 1.5:
//   max = max(1.35 X0, 1.0 X0) + 1.5 (X+ - X0),  min = min(1.35 X0, 1.0 X0) + 1.5 (X- - X0)
// x = 1.5 m: M0 = 11.25 (sagging), X+ - X0 = 7.5, X- - X0 = -1.875
//   max = 1.35 * 11.25 + 1.5 * 7.5 = 26.4375;  min = 1.0 * 11.25 - 1.5 * 1.875 = 8.4375
// Interior support: M0 = -20, X- - X0 = -10: min = 1.35 * -20 - 15 = -42
// x = 0: Q0 = 15, X+ - X0 = 8.75: max = 1.35 * 15 + 1.5 * 8.75 = 33.375
TEST_F(EnvelopeTest, FactoredEnvelopesAfterEN1990) {
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  EXPECT_NEAR(At(e.d_g, e.d_g.M, 1.5), 1.35 * 11.25, kTol);
  EXPECT_NEAR(At(e.d_max, e.d_max.M, 1.5), 26.4375, kTol);
  EXPECT_NEAR(At(e.d_min, e.d_min.M, 1.5), 8.4375, kTol);
  EXPECT_NEAR(e.d_min.M_min, -42.0, kTol);
  EXPECT_NEAR(At(e.d_max, e.d_max.Q, 0.0), 33.375, kTol);
  for (const Beam_Curve_Set* set : {&e.d_min, &e.d_g, &e.d_max}) {
    EXPECT_TRUE(set->w.empty());
    EXPECT_EQ(set->w_max, 0.0);
    EXPECT_EQ(set->n, Beam_Results.kurven[0].n);
  }
}

// Without live load the permanent set is 1.35 X0 and the extremes are the two ends of the
// permanent load's range, 1.35 X0 and 1.0 X0: the maximum takes the larger, the minimum the
// smaller (a hogging moment's maximum is 1.0 X0, its minimum 1.35 X0).
TEST_F(EnvelopeTest, WithoutLiveLoadTheExtremesSpanGammaGInfToGammaGSup) {
  JobData.p = 0.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  for (int i = 0; i < c0.n; ++i) {
    for (auto [X0, g, mx, mn] : {std::tuple{c0.M[i], e.d_g.M[i], e.d_max.M[i], e.d_min.M[i]},
                                 std::tuple{c0.Q[i], e.d_g.Q[i], e.d_max.Q[i], e.d_min.Q[i]}}) {
      EXPECT_NEAR(g, 1.35 * X0, 1e-9);
      EXPECT_NEAR(mx, X0 > 0.0 ? 1.35 * X0 : X0, 1e-9);
      EXPECT_NEAR(mn, X0 > 0.0 ? X0 : 1.35 * X0, 1e-9);
    }
  }
  EXPECT_NEAR(At(e.d_max, e.d_max.M, 4.0), -20.0, kTol);  // -gL²/8 at gamma_G,inf
  EXPECT_NEAR(At(e.d_min, e.d_min.M, 4.0), -27.0, kTol);  // -gL²/8 at gamma_G,sup
}

// Two spans 6 m and 2 m, pinned, g = 10, p = 30 kN/m, no self-weight. Three-moment equation
// with M_A = M_C = 0: 2 M_B (L1 + L2) = -(w1 L1³ + w2 L2³) / 4, M_B = -(216 w1 + 8 w2) / 64.
//   column 0 (g on both):  M_B = -2240 / 64 = -35;   column 1 (p on span 1): -101.25;
//   column 2 (p on span 2): -3.75.
// Reactions (upward) from the spans as simple beams plus M_B / L:
//   R_A = w1 L1 / 2 + M_B / 6:   24.1667, 73.125, -0.625
//   R_C = w2 L2 / 2 + M_B / 2:   -7.5 (the permanent load lifts C), -50.625, 28.125
// Moments M(x) = R_A x - w1 x² / 2 in span 1, M(s) = R_C s - w2 s² / 2 in span 2 (s from C):
//   x = 3: 27.5, 84.375, -1.875;   x = 7 (s = 1): -12.5, -50.625, 13.125
// Shear V(0) = R_A, V(8) = -R_C: 7.5, 50.625, -28.125 at the end.
// Design values (the old rule, 1.35 X0 throughout, in brackets where it differs):
//   x = 0, V min = 1.0 * 24.1667 - 1.5 * 0.625 = 23.2292 (31.6875): the minimum reaction at A
//   x = 0, V max = 1.35 * 24.1667 + 1.5 * 73.125 = 142.3125
//   x = 3, M max = 1.35 * 27.5 + 1.5 * 84.375 = 163.6875
//   x = 3, M min = 1.0 * 27.5 - 1.5 * 1.875 = 24.6875 (34.3125)
//   x = 6, M max = 1.0 * -35 + 0 = -35 (-47.25)
//   x = 6, M min = 1.35 * -35 - 1.5 * 105 = -204.75
//   x = 7, M max = 1.0 * -12.5 + 1.5 * 13.125 = 7.1875 (2.8125)
//   x = 7, M min = 1.35 * -12.5 - 1.5 * 50.625 = -92.8125
//   x = 8, V max = 1.35 * 7.5 + 1.5 * 50.625 = 86.0625: -R_C, the uplift at C, 1.35 on g
//   x = 8, V min = 1.0 * 7.5 - 1.5 * 28.125 = -34.6875 (-32.0625): the largest R_C
TEST_F(EnvelopeTest, TwoSpansSixAndTwoMetresWithGammaGInf) {
  Spans({6.0, 2.0});
  JobData.g = 10.0;
  JobData.p = 30.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  struct Fall {
    const char* was;
    const Beam_Curve_Set& set;
    const std::vector<double>& werte;
    double x;
    bool letzter;
    double erwartet;
  };
  const Fall faelle[] = {
      {"V min at A", e.d_min, e.d_min.Q, 0.0, false, 23.229167},
      {"V max at A", e.d_max, e.d_max.Q, 0.0, false, 142.3125},
      {"M max x 3", e.d_max, e.d_max.M, 3.0, false, 163.6875},
      {"M min x 3", e.d_min, e.d_min.M, 3.0, false, 24.6875},
      {"M max at B", e.d_max, e.d_max.M, 6.0, false, -35.0},
      {"M min at B", e.d_min, e.d_min.M, 6.0, false, -204.75},
      {"M max x 7", e.d_max, e.d_max.M, 7.0, false, 7.1875},
      {"M min x 7", e.d_min, e.d_min.M, 7.0, false, -92.8125},
      {"V max at C", e.d_max, e.d_max.Q, 8.0, true, 86.0625},
      {"V min at C", e.d_min, e.d_min.Q, 8.0, true, -34.6875},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_NEAR(At(f.set, f.werte, f.x, f.letzter), f.erwartet, 1e-5);
  }
  // The characteristic reactions behind them: {minimum, permanent, maximum}.
  double rows[3 + 2][3];
  ASSERT_EQ(Get_Lagerreaktionen(rows), 3);
  const double erwartet[3][3] = {{23.541667, 24.166667, 97.291667},
                                 {63.333333, 63.333333, 253.333333},
                                 {-58.125, -7.5, 20.625}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(rows[i][j], erwartet[i][j], 1e-5) << i << "," << j;
  }
}

// Span 6 m with a 2 m cantilever on the right, g = 10, p = 30 kN/m. Statically determinate:
//   M_B = -w c² / 2: column 0 -20, column 1 (p on the span) 0, column 2 (p on the cantilever)
//   -60; R_A = w L / 2 + M_B / L: 26.6667, 90, -10; M(x) = R_A x - w x² / 2 in the span.
// x = 3: M = 35, 135, -30. The cantilever's live load relieves the span:
//   M min = 1.0 * 35 - 1.5 * 30 = -10, a hogging design moment (old 1.35 * 35 - 45 = 2.25)
//   M max = 1.35 * 35 + 1.5 * 135 = 249.75
// Support B: M max = 1.0 * -20 = -20 (-27), M min = 1.35 * -20 - 1.5 * 60 = -117
// Support A, the minimum reaction: V min = 1.0 * 26.6667 - 1.5 * 10 = 11.6667 (old 21.0);
//   V max = 1.35 * 26.6667 + 1.5 * 90 = 171
TEST_F(EnvelopeTest, CantileverRelievesItsSpanAtGammaGInf) {
  Spans({6.0, 2.0});
  Supports(LAGER_GELAGERT, LAGER_KRAGARM);
  JobData.g = 10.0;
  JobData.p = 30.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  EXPECT_NEAR(At(e.d_min, e.d_min.M, 3.0), -10.0, 1e-5);
  EXPECT_NEAR(At(e.d_max, e.d_max.M, 3.0), 249.75, 1e-5);
  EXPECT_NEAR(At(e.d_max, e.d_max.M, 6.0), -20.0, 1e-5);
  EXPECT_NEAR(At(e.d_min, e.d_min.M, 6.0), -117.0, 1e-5);
  EXPECT_NEAR(At(e.d_min, e.d_min.Q, 0.0), 11.666667, 1e-5);
  EXPECT_NEAR(At(e.d_max, e.d_max.Q, 0.0), 171.0, 1e-5);
  EXPECT_NEAR(At(e.d_g, e.d_g.M, 3.0), 1.35 * 35.0, 1e-5);
}

TEST_F(EnvelopeTest, SupportReactions) {
  double rows[3 + 2][3];
  ASSERT_EQ(Get_Lagerreaktionen(rows), 3);
  // {minimum, permanent, maximum}, upward positive
  const double erwartet[3][3] = {{13.75, 15.0, 23.75}, {50.0, 50.0, 75.0}, {13.75, 15.0, 23.75}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(rows[i][j], erwartet[i][j], kTol) << i << "," << j;
  }
}

TEST_F(EnvelopeTest, SupportReactionsWithClampingMoments) {
  // Fixed left, two spans: the clamping moment first, then the three forces.
  Supports(LAGER_EINGESPANNT, LAGER_GELAGERT);
  JobData.p = 0.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  double rows[3 + 2][3];
  EXPECT_EQ(Get_Lagerreaktionen(rows), 4);

  // One span fixed at both ends: left moment, left force, right force, right moment, both
  // moments the hogging end moments -gL²/12.
  Spans({4.0});
  Supports(LAGER_EINGESPANNT, LAGER_EINGESPANNT);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  ASSERT_EQ(Get_Lagerreaktionen(rows), 4);
  const double M = -10.0 * 16.0 / 12.0;
  EXPECT_NEAR(rows[0][1], M, kTol);
  EXPECT_NEAR(rows[1][1], 20.0, kTol);
  EXPECT_NEAR(rows[2][1], 20.0, kTol);
  EXPECT_NEAR(rows[3][1], M, kTol);
  EXPECT_NEAR(rows[3][0], M, kTol);
  EXPECT_NEAR(rows[3][2], M, kTol);
}

}  // namespace
