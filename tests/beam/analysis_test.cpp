// The stiffness analysis against closed-form beam results (Schneider, Bautabellen: single
// span, fixed-fixed, propped cantilever, cantilever, two equal spans).
#include "beam/analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam/beam_fixture.h"
#include "beam/envelopes.h"
#include "beam/model.h"

namespace {

constexpr double kTol = 1e-6;

using AnalysisTest = BeamTest;

TEST_F(AnalysisTest, SingleSpanPinnedUniformLoad) {
  Spans({4.0});
  JobData.g = 10.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  const double g = 10.0, L = 4.0, EI = EI_Default();
  EXPECT_NEAR(At(c0, c0.M, 2.0), g * L * L / 8.0, kTol);  // 20 kNm
  EXPECT_NEAR(At(c0, c0.Q, 0.0), g * L / 2.0, kTol);
  EXPECT_NEAR(At(c0, c0.Q, 4.0), -g * L / 2.0, kTol);
  EXPECT_NEAR(c0.w_max, 5.0 * g * std::pow(L, 4) / (384.0 * EI), 1e-9);
  EXPECT_NEAR(At(c0, c0.w, 2.0), c0.w_max, 1e-12);
  EXPECT_NEAR(c0.M_max, 20.0, kTol);
  EXPECT_NEAR(c0.M_min, 0.0, 1e-9);
  ASSERT_EQ(Beam_Results.n_knoten, 2);
  EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], -20.0, kTol);
  EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[0], -20.0, kTol);
  EXPECT_EQ(Beam_Results.fehler, BEAM_OK);
}

TEST_F(AnalysisTest, FixedFixedSpan) {
  Spans({4.0});
  Supports(LAGER_EINGESPANNT, LAGER_EINGESPANNT);
  JobData.g = 10.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  const double g = 10.0, L = 4.0;
  EXPECT_NEAR(At(c0, c0.M, 0.0), -g * L * L / 12.0, kTol);
  EXPECT_NEAR(At(c0, c0.M, 2.0), g * L * L / 24.0, kTol);
  EXPECT_NEAR(At(c0, c0.M, 4.0), -g * L * L / 12.0, kTol);
  EXPECT_NEAR(At(c0, c0.w, 2.0), g * std::pow(L, 4) / (384.0 * EI_Default()), 1e-12);
  EXPECT_NEAR(At(c0, c0.w, 0.0), 0.0, 1e-15);
}

TEST_F(AnalysisTest, ProppedCantilever) {
  Spans({4.0});
  Supports(LAGER_EINGESPANNT, LAGER_GELAGERT);
  JobData.g = 10.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  const double g = 10.0, L = 4.0;
  EXPECT_NEAR(At(c0, c0.M, 0.0), -g * L * L / 8.0, kTol);
  // Largest span moment 9 gL²/128 at 3L/8 from the pinned end.
  EXPECT_NEAR(At(c0, c0.M, 2.5), 9.0 * g * L * L / 128.0, kTol);
  EXPECT_NEAR(c0.M_max, 9.0 * g * L * L / 128.0, kTol);
  EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], -5.0 * g * L / 8.0, kTol);
  EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[0], -3.0 * g * L / 8.0, kTol);
}

TEST_F(AnalysisTest, CantileverWithTipLoad) {
  Spans({3.0});
  Supports(LAGER_EINGESPANNT, LAGER_KRAGARM);
  JobData.g = 0.0;
  Point(0, 0, 3.0, 10.0, 0.0);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  const double P = 10.0, L = 3.0;
  EXPECT_NEAR(At(c0, c0.M, 0.0), -P * L, kTol);
  EXPECT_NEAR(At(c0, c0.M, 1.0), -P * (L - 1.0), kTol);
  EXPECT_NEAR(At(c0, c0.Q, 1.5), P, kTol);
  EXPECT_NEAR(c0.w_max, P * L * L * L / (3.0 * EI_Default()), 1e-12);
  EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], -P, kTol);
}

TEST_F(AnalysisTest, CantileverEndOfContinuousBeam) {
  // Span 1 pinned-pinned, span 2 a cantilever of 2 m with P at its tip: M = -P a at the
  // support; the far support is pulled down by P a / L.
  Spans({4.0, 2.0});
  Supports(LAGER_GELAGERT, LAGER_KRAGARM);
  JobData.g = 0.0;
  Point(0, 1, 2.0, 10.0, 0.0);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  EXPECT_NEAR(At(c0, c0.M, 4.0), -20.0, kTol);
  EXPECT_NEAR(At(c0, c0.M, 4.0, true), -20.0, kTol);
  EXPECT_NEAR(At(c0, c0.M, 2.0), -10.0, kTol);
  EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], 5.0, kTol);
  EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[0], -15.0, kTol);
}

TEST_F(AnalysisTest, TwoEqualSpansUniformLoad) {
  Spans({4.0, 4.0});
  JobData.g = 10.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  const double g = 10.0, L = 4.0;
  // Q jumps at the interior support: end of the left element, start of the right one.
  EXPECT_NEAR(At(c0, c0.M, 4.0), -g * L * L / 8.0, kTol);
  EXPECT_NEAR(At(c0, c0.Q, 4.0), -5.0 * g * L / 8.0, kTol);
  EXPECT_NEAR(At(c0, c0.Q, 4.0, true), 5.0 * g * L / 8.0, kTol);
  ASSERT_EQ(Beam_Results.n_knoten, 3);
  EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], -3.0 * g * L / 8.0, kTol);
  EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[0], -10.0 * g * L / 8.0, kTol);
  EXPECT_NEAR(Beam_Results.knoten[2].lagerkraft[0], -3.0 * g * L / 8.0, kTol);
  EXPECT_NEAR(At(c0, c0.w, 4.0), 0.0, 1e-15);
}

TEST_F(AnalysisTest, MovableSystemsFailAndLeaveNoCurves) {
  struct Fall {
    int spans, left, right;
  };
  const Fall faelle[] = {
      {2, LAGER_KRAGARM, LAGER_KRAGARM},   // cantilevers at both ends
      {1, LAGER_KRAGARM, LAGER_GELAGERT},  // one span on one pin
      {1, LAGER_KRAGARM, LAGER_KRAGARM},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.spans << " spans, " << f.left << "/" << f.right);
    Reset_JobData();
    Spans({4.0, 4.0});
    JobData.n_felder_m1 = f.spans - 1;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    ASSERT_GT(Beam_Results.kurven[0].n, 0);

    Supports(f.left, f.right);
    EXPECT_EQ(Calc_Durchlauftraeger(), 0);
    EXPECT_EQ(Beam_Results.fehler, BEAM_VERSCHIEBLICH);
    // The earlier job's curves and checks are gone, not shown as this job's.
    for (const Beam_Curve_Set& set : Beam_Results.kurven) EXPECT_EQ(set.n, 0);
    EXPECT_EQ(Beam_Envelopes.k_max.n, 0);
    EXPECT_EQ(Beam_Envelopes.d_max.n, 0);
    EXPECT_EQ(Beam_Results.ausn_n, 0);
    EXPECT_DOUBLE_EQ(Beam_Results.ausn_max, -1.0);
    EXPECT_DOUBLE_EQ(Beam_Results.kh, -1.0);
  }
}

// Whether a system is movable depends on its supports, never on its section: the stiffness
// matrix is EI times a matrix of the geometry. Single span L = 4 m, g = 10 kN/m, timber
// C24 (E_0,mean 11 000 N/mm²) from a 1 x 1 mm thin to a 10 x 10 m section:
// A = B = gL/2 = 20 kN, w = 5 g L⁴ / (384 EI); on two cantilever ends it stays movable.
TEST_F(AnalysisTest, MovabilityDoesNotDependOnTheSection) {
  struct Fall {
    double h_cm, b_cm;
  } faelle[] = {{0.1, 0.1}, {0.1, 18.0}, {26.0, 18.0}, {1000.0, 1000.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "h/b " << f.h_cm << "/" << f.b_cm << " cm");
    Reset_JobData();
    Spans({4.0});
    JobData.g = 10.0;
    JobData.h = f.h_cm;
    JobData.b = f.b_cm;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1) << Beam_Results.fehler;
    const double EI = 11.0e6 * 0.01 * f.b_cm * std::pow(0.01 * f.h_cm, 3) / 12.0;
    EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], -20.0, kTol);
    EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[0], -20.0, kTol);
    const double w = 5.0 * 10.0 * std::pow(4.0, 4) / (384.0 * EI);
    EXPECT_NEAR(Beam_Results.kurven[0].w_max, w, 1e-9 * w);
    Spans({4.0, 4.0});
    Supports(LAGER_KRAGARM, LAGER_KRAGARM);
    EXPECT_EQ(Calc_Durchlauftraeger(), 0);
    EXPECT_EQ(Beam_Results.fehler, BEAM_VERSCHIEBLICH);
  }
}

TEST_F(AnalysisTest, SolverRejectsAssembledMovableSystem) {
  Spans({4.0, 4.0});
  Supports(LAGER_KRAGARM, LAGER_KRAGARM);
  ASSERT_EQ(Build_Beam_Model(), 1);
  ASSERT_EQ(Assemble_Beam_Stiffness(), 1);
  EXPECT_EQ(Solve_Beam_System(), 0);
}

TEST_F(AnalysisTest, BandIndex) {
  EXPECT_EQ(Band_Index(0, 0), 0);
  EXPECT_EQ(Band_Index(2, 5), 11);
  EXPECT_EQ(Band_Index(5, 2), 11);
  EXPECT_EQ(Band_Index(0, 4), -1);
}

// Every load column is in equilibrium: the support forces carry the column's whole load.
TEST_F(AnalysisTest, SixSpansInEquilibriumPerColumn) {
  Spans({3.0, 4.5, 2.0, 5.0, 3.5, 4.0});
  Supports(LAGER_EINGESPANNT, LAGER_GELAGERT);
  JobData.gleichlast = 0;
  const double g[] = {1, 2, 3, 4, 5, 6}, p[] = {6, 5, 4, 3, 2, 1};
  for (int i = 0; i < 6; ++i) {
    JobData.g_feld[i] = g[i];
    JobData.p_feld[i] = p[i];
  }
  Point(0, 0, 1.0, 3.0, 7.0);
  Point(1, 1, 2.0, 4.0, 8.0);
  Point(2, 2, 0.5, 5.0, 9.0);
  Point(3, 3, 4.0, 6.0, 10.0);
  Point(4, 4, 3.5, 7.0, 11.0);  // at the support between spans 5 and 6
  Point(5, 5, 2.0, 8.0, 12.0);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);

  double last[7] = {0};
  for (int i = 0; i < 6; ++i) {
    last[0] += g[i] * JobData.L[i] + JobData.last[i].G;
    last[i + 1] += p[i] * JobData.L[i];
  }
  // A live point load belongs to the span of its node: at an interior support the right one.
  last[1] += 7.0, last[2] += 8.0, last[3] += 9.0, last[4] += 10.0, last[6] += 11.0 + 12.0;
  for (int c = 0; c < 7; ++c) {
    double summe = 0.0;
    for (int k = 0; k < Beam_Results.n_knoten; ++k) summe += Beam_Results.knoten[k].lagerkraft[c];
    EXPECT_NEAR(summe, -last[c], 1e-8) << "column " << c;
  }
  // Pinned right end and every interior support: no moment, no deflection.
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  EXPECT_NEAR(c0.M[c0.n - 1], 0.0, 1e-8);
  for (double x : {3.0, 7.5, 9.5, 14.5, 18.0})
    EXPECT_NEAR(At(c0, c0.w, x, false, 1e-9), 0.0, 1e-12);
}

TEST_F(AnalysisTest, ConcreteMomentRoundedOverInteriorSupport) {
  Spans({4.0, 4.0});
  JobData.material = MATERIAL_STAHLBETON;
  JobData.g = 10.0;
  JobData.schubreduktion = 0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  // -gL²/8 + C a / 8 with C = 10gL/8 = 50 kN and a = 0.24 m.
  EXPECT_NEAR(At(c0, c0.M, 4.0), -20.0 + 50.0 * 0.24 / 8.0, kTol);
  EXPECT_NEAR(At(c0, c0.M, 4.0, true), -18.5, kTol);
  // 0.1 m from the axis, inside a/2: the parabola C/(2a) (a/2 - d)² comes off.
  EXPECT_NEAR(At(c0, c0.M, 3.9), 15.0 * 3.9 - 5.0 * 3.9 * 3.9 + 50.0 / 0.48 * 0.02 * 0.02, kTol);
  // Outside a/2 and at the end supports nothing changes.
  EXPECT_NEAR(At(c0, c0.M, 3.5), 15.0 * 3.5 - 5.0 * 3.5 * 3.5, kTol);
  EXPECT_NEAR(At(c0, c0.M, 0.0), 0.0, kTol);
}

TEST_F(AnalysisTest, ConcreteShearHeldInDesignSectionNearSupports) {
  Spans({4.0});
  JobData.material = MATERIAL_STAHLBETON;
  JobData.g = 10.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Curve_Set& c0 = Beam_Results.kurven[0];
  // c_s = a/2 + d = 0.12 + (0.26 - 0.05) = 0.33 m from the support axis.
  const double Q_cs = 20.0 - 10.0 * 0.33;
  EXPECT_NEAR(c0.x[0], 0.0001, 1e-12);
  EXPECT_NEAR(c0.Q[0], Q_cs, kTol);
  EXPECT_NEAR(At(c0, c0.Q, 0.3), Q_cs, kTol);
  EXPECT_NEAR(At(c0, c0.Q, 0.4), 20.0 - 4.0, kTol);
  EXPECT_NEAR(c0.x[c0.n - 1], 4.0 - 0.0001, 1e-12);
  EXPECT_NEAR(c0.Q[c0.n - 1], -Q_cs, kTol);
  // The struts carry the shear at the face, a/2 = 0.12 m from the axis: 20 - 10 0.12 = 18.8
  // kN, at every point where Q is held; elsewhere the shear force itself.
  const double Q_rand = 20.0 - 10.0 * 0.12;
  ASSERT_EQ(c0.Q_rand.size(), c0.Q.size());
  EXPECT_NEAR(c0.Q_rand[0], Q_rand, kTol);
  EXPECT_NEAR(At(c0, c0.Q_rand, 0.3), Q_rand, kTol);
  EXPECT_NEAR(At(c0, c0.Q_rand, 0.4), 20.0 - 4.0, kTol);
  EXPECT_NEAR(c0.Q_rand[c0.n - 1], -Q_rand, kTol);
  // Factored: permanent load only, 1.35 times; without the reduction there is none.
  EXPECT_NEAR(Beam_Envelopes.d_max.Q_rand[0], 1.35 * Q_rand, kTol);
  JobData.schubreduktion = 0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_TRUE(c0.Q_rand.empty());
  EXPECT_TRUE(Beam_Envelopes.d_max.Q_rand.empty());
}

}  // namespace
