// Envelopes and support reactions of two equal spans (L = 4 m, g = 10, p = 5 kN/m) against
// the closed-form two-span beam: live load on one span gives the support moment -pL²/16 and
// the reactions 7pL/16, 10pL/16, -pL/16.
#include "beam/envelopes.h"

#include <gtest/gtest.h>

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

TEST_F(EnvelopeTest, FactoredEnvelopesAfterEN1990) {
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  // 1.35 X0 + 1.5 (X+- - X0)
  EXPECT_NEAR(At(e.d_g, e.d_g.M, 1.5), 1.35 * 11.25, kTol);
  EXPECT_NEAR(At(e.d_max, e.d_max.M, 1.5), 1.35 * 11.25 + 1.5 * 7.5, kTol);
  EXPECT_NEAR(At(e.d_min, e.d_min.M, 1.5), 1.35 * 11.25 - 1.5 * 1.875, kTol);
  EXPECT_NEAR(e.d_min.M_min, 1.35 * -20.0 + 1.5 * -10.0, kTol);
  EXPECT_NEAR(At(e.d_max, e.d_max.Q, 0.0), 1.35 * 15.0 + 1.5 * 8.75, kTol);
  for (const Beam_Curve_Set* set : {&e.d_min, &e.d_g, &e.d_max}) {
    EXPECT_TRUE(set->w.empty());
    EXPECT_EQ(set->w_max, 0.0);
    EXPECT_EQ(set->n, Beam_Results.kurven[0].n);
  }
}

TEST_F(EnvelopeTest, WithoutLiveLoadAllFactoredSetsAre135TimesPermanent) {
  JobData.p = 0.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  for (const Beam_Curve_Set* set :
       {&Beam_Envelopes.d_min, &Beam_Envelopes.d_g, &Beam_Envelopes.d_max}) {
    for (int i = 0; i < c0.n; ++i) {
      EXPECT_NEAR(set->M[i], 1.35 * c0.M[i], 1e-9);
      EXPECT_NEAR(set->Q[i], 1.35 * c0.Q[i], 1e-9);
    }
  }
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
