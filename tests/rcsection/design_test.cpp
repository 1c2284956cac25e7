// Reinforcement design of a section: the beam table end to end, the lever rule, the scan
// of ultimate strain planes, negative layer areas, single bars, the minimum reinforcement
// after DIN 1045 (1988) and the failure values.
#include "rcsection/design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rcfixture.h"
#include "rcsection/safety.h"

namespace {

// Failure factor of the designed section with its two layers.
double Phi(const Qm_Struct& qm, double N, double M, const QmBemessungRes& r) {
  const double areas[2] = {r.As1, r.As2}, depths[2] = {qm.zLayerTop, qm.zLayerBot};
  double phi = 0, top, bot;
  EXPECT_EQ(Calc_Sicherheit(&qm, areas, depths, 2, N, M, 0, &phi, &top, &bot), 0);
  return phi;
}

}  // namespace

TEST(Gamma_DIN1045, Table) {
  EXPECT_EQ(Gamma_DIN1045(0.003), 1.75);
  EXPECT_EQ(Gamma_DIN1045(0.02), 1.75);
  EXPECT_NEAR(Gamma_DIN1045(0.0015), 1.925, 1e-12);
  EXPECT_NEAR(Gamma_DIN1045(0.0), 2.1, 1e-12);
  EXPECT_EQ(Gamma_DIN1045(-0.001), 2.1);
  EXPECT_FALSE(Gamma_Gegeben(0.000009));
  EXPECT_TRUE(Gamma_Gegeben(1.0));
}

// The table of the design iteration through the entry (mode 0, gamma 1).
TEST(Calc_Qm_Bemessung, BeamTableEndToEnd) {
  struct Case {
    double M;
    double epsTop, epsBot, zConcrete, As1, As2;  // ‰, m, cm²
  };
  const Case cases[] = {
      {200.0, -3.5, 0, 0.05043, 0.0, 11.507},    {20.0, -1.124, 0, 0, 0.0, 1.037},
      {400.0, -3.5, 0, 0.10079, 2.840, 25.838},  {-200.0, 0, -3.5, 0.45097, 11.187, 0.0},
      {-400.0, 0, -3.5, 0.39697, 25.469, 1.960},
  };
  for (const Case& c : cases) {
    Qm_Struct qm = Balken();
    QmBemessungRes r{};
    ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, c.M, 1.0, 0, &r), 0) << c.M;
    if (c.epsTop != 0) {
      EXPECT_NEAR(r.epsTop * 1000, c.epsTop, 0.0015) << c.M;
    }
    if (c.epsBot != 0) {
      EXPECT_NEAR(r.epsBot * 1000, c.epsBot, 0.0015) << c.M;
    }
    if (c.zConcrete != 0) {
      EXPECT_NEAR(r.zConcrete, c.zConcrete, 0.00002) << c.M;
    }
    EXPECT_NEAR(r.As1 * 1e4, c.As1, 0.0015) << c.M;
    EXPECT_NEAR(r.As2 * 1e4, c.As2, 0.0015) << c.M;
    EXPECT_NEAR(r.AsTotal, r.As1 + r.As2, 1e-15);
    EXPECT_EQ(r.gamma, 1.0);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.nBars, 0);
    // The layer strains lie on the plane of the edge strains.
    EXPECT_NEAR(r.epsLayerBot, r.epsTop + (r.epsBot - r.epsTop) * 0.45 / 0.5, 1e-12);
    // Tension resultant at the tension layer (both in tension: their weighted depth).
    EXPECT_NEAR(r.zTension, c.M > 0 ? 0.45 : 0.04, 1e-12) << c.M;
  }
  // The 200 kNm case reaches 9.491 ‰ at the lower layer.
  Qm_Struct qm = Balken();
  QmBemessungRes r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 0, &r), 0);
  EXPECT_NEAR(r.epsLayerBot * 1000, 9.491, 0.0015);
  // The designed section fails at the design moment.
  EXPECT_NEAR(Phi(qm, 0.0, 200.0, r), 1.0, 0.002);
  // Modes 4 and above design as mode 0.
  QmBemessungRes r4{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 7, &r4), 0);
  EXPECT_EQ(r4.As2, r.As2);
}

// Placeholder bars of area 0 (as the section builder sets them) change nothing and are
// reported back; bars with area carry their share.
TEST(Calc_Qm_Bemessung, SingleBars) {
  Qm_Struct qm = Balken();
  qm.nBars = 2;
  qm.barZ[0] = 0.45;
  qm.barZ[1] = 0.04;
  QmBemessungRes r{};
  r.barArea[0] = r.barArea[1] = 9.0;
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 0, &r), 0);
  EXPECT_NEAR(r.As2 * 1e4, 11.507, 0.0015);
  EXPECT_EQ(r.nBars, 2);
  EXPECT_EQ(r.barArea[0], 0.0);
  EXPECT_EQ(r.barZ[0], 0.45);
  EXPECT_EQ(r.barZ[1], 0.04);

  qm.barArea[0] = 5e-4;  // 5 cm² at the lower layer
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 0, &r), 0);
  EXPECT_NEAR(r.As2 * 1e4 + 5.0, 11.507, 0.002);
  EXPECT_EQ(r.barArea[0], 5e-4);
  EXPECT_NEAR(r.zTension, 0.45, 1e-12);
}

TEST(Calc_Qm_Bemessung, LeverRuleForTensionBetweenTheLayers) {
  Qm_Struct qm = Balken();
  qm.zRef = 0.245;  // halfway between the layers
  QmBemessungRes r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 100.0, 0.0, 0.0, 0, &r), 0);
  EXPECT_EQ(r.gamma, 1.75);
  EXPECT_NEAR(r.As1, 87.5 / 435000.0, 1e-12);
  EXPECT_NEAR(r.As2, 87.5 / 435000.0, 1e-12);
  EXPECT_EQ(r.epsTop, 0.025);
  EXPECT_EQ(r.zConcrete, 0.0);
  EXPECT_NEAR(r.zTension, 0.245, 1e-12);
  // Acting on the upper layer: all of it there.
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 100.0, 100.0 * (0.04 - 0.245), 1.0, 0, &r), 0);
  EXPECT_NEAR(r.As1, 100.0 / 435000.0, 1e-12);
  EXPECT_NEAR(r.As2, 0.0, 1e-15);
}

// A compressive force between the layers: the scan of ultimate strain planes.
TEST(Calc_Qm_Bemessung, CompressionBetweenTheLayers) {
  Qm_Struct qm = Rechteck(0.3, 0.5, 0.05, 0.45, 17000.0, 435000.0, 2.0e8, 0.025);
  QmBemessungRes r{};
  // Centric, beyond the concrete: both layers at -2 ‰ (400 N/mm²) share the rest.
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -3000.0, 0.0, 1.0, 0, &r), 0);
  EXPECT_NEAR(r.As1, (3000.0 - 2550.0) / 2 / 400000.0, 1e-12);
  EXPECT_NEAR(r.As2, r.As1, 1e-12);
  EXPECT_EQ(r.epsTop, -0.002);
  EXPECT_NEAR(r.zConcrete, 0.25, 1e-12);
  EXPECT_EQ(r.zTension, -1.0);
  // Centric, within the concrete's capacity with the DIN factor 2.1: no steel, and the
  // factor the concrete alone provides.
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -1000.0, 0.0, 0.0, 0, &r), 0);
  EXPECT_EQ(r.As1, 0.0);
  EXPECT_EQ(r.As2, 0.0);
  EXPECT_NEAR(r.gamma, 2.55, 1e-12);
  // Eccentric: a negative moment gives the mirrored design of the positive one.
  QmBemessungRes p{}, n{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -3000.0, 60.0, 0.0, 0, &p), 0);
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -3000.0, -60.0, 0.0, 0, &n), 0);
  EXPECT_GT(p.As1, p.As2);
  EXPECT_NEAR(n.As1, p.As2, 1e-9);
  EXPECT_NEAR(n.As2, p.As1, 1e-9);
  EXPECT_NEAR(n.epsTop, p.epsBot, 1e-12);
  EXPECT_GE(Phi(qm, -3000.0, 60.0, p), p.gamma - 0.005);
  EXPECT_NEAR(p.gamma, 2.1, 1e-12);
}

// The section without layers is taken only when it reaches the required factor: a plain
// section with the factor 1.74 under a compressive force needs steel (DIN: 2.1).
TEST(Calc_Qm_Bemessung, NoZeroSteelBelowTheRequiredFactor) {
  Qm_Struct qm = Balken();
  double plain, top, bot;
  ASSERT_EQ(Calc_Sicherheit(&qm, nullptr, nullptr, 0, -1000.0, 75.0, 0, &plain, &top, &bot), 0);
  ASSERT_LT(plain, 2.1);
  QmBemessungRes r{};
  Qm_Struct copy = qm;
  ASSERT_EQ(Calc_Bemessung_Biegung(&copy, -1000.0, 75.0, 0.0, &r), 0);
  EXPECT_FALSE(r.As1 == 0.0 && r.As2 == 0.0);
  const struct {
    double N, M;
  } loads[] = {{-1000.0, 75.0}, {-1000.0, -75.0}, {-2000.0, -275.0}, {-1250.0, 125.0}};
  for (const auto& l : loads) {
    const int code = Calc_Qm_Bemessung(&qm, l.N, l.M, 0.0, 0, &r);
    ASSERT_LE(code, 0) << l.N << " " << l.M;
    EXPECT_GT(r.AsTotal, 0.0);
    EXPECT_GE(r.As1, -1e-6);
    EXPECT_GE(r.As2, -1e-6);
    EXPECT_GE(Phi(qm, l.N, l.M, r), Gamma_DIN1045(-0.001) - 0.005) << l.N << " " << l.M;
  }
  // A plain section that does reach the factor: no steel, its own factor reported.
  ASSERT_EQ(Calc_Sicherheit(&qm, nullptr, nullptr, 0, -500.0, 30.0, 0, &plain, &top, &bot), 0);
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -500.0, 30.0, 0.0, 0, &r), 0);
  EXPECT_EQ(r.AsTotal, 0.0);
  EXPECT_NEAR(r.gamma, plain, 1e-12);
}

// DIN 1045 (1988) minimum of 0.8 % of the statically required concrete area of a 0.3 m
// square under a centric force that the concrete carries alone (N_R = 1530 kN):
// Amin = rho·gamma·Ac/phi with phi from the trial area rho·Ac.
TEST(Calc_Qm_Bemessung, MinimumReinforcement) {
  Qm_Struct qm = Rechteck(0.3, 0.3, 0.05, 0.25, 17000.0, 435000.0, 2.0e8, 0.025);
  qm.designPar1 = 0.8;
  QmBemessungRes r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -500.0, 0.0, 0.0, 0, &r), 0);
  const double Ac = 0.09, trial = 0.008 * Ac;
  const double phiTrial = (1530.0 + trial * 400000.0) / 500.0;
  const double Amin = 0.008 * 2.1 * Ac / phiTrial;
  EXPECT_NEAR(r.AsTotal, Amin, 1e-7);
  EXPECT_NEAR(r.As1, Amin / 2, 1e-7);
  EXPECT_EQ(r.flags & 1, 1);
  EXPECT_NEAR(r.gamma, (1530.0 + Amin * 400000.0) / 500.0, 1e-4);
  EXPECT_NEAR(r.epsTop, -0.002, 1e-10);
  // Switched off: no steel.
  qm.designPar1 = 0.0;
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -500.0, 0.0, 0.0, 0, &r), 0);
  EXPECT_EQ(r.AsTotal, 0.0);
  EXPECT_EQ(r.flags, 0);
  // No load: no minimum.
  qm.designPar1 = 0.8;
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 0.0, 0.0, 0, &r), 0);
  EXPECT_EQ(r.flags, 0);
}

TEST(Calc_Mindestbewehrung, SharesOfTheMinimum) {
  Qm_Struct qm = Rechteck(0.3, 0.3, 0.05, 0.25, 17000.0, 435000.0, 2.0e8, 0.025);
  qm.designPar1 = 0.8;
  const double depths[2] = {0.05, 0.25};
  QmBemessungRes r{};
  // Bending without designed steel: all of the minimum in the tension layer.
  double areas[2] = {0.0, 0.0};
  ASSERT_EQ(Calc_Mindestbewehrung(&qm, areas, depths, 0, 1, 2, -200.0, 20.0, 0, 0.0, &r), 0);
  EXPECT_EQ(areas[0], 0.0);
  EXPECT_GT(areas[1], 0.0);
  double hogging[2] = {0.0, 0.0};
  ASSERT_EQ(Calc_Mindestbewehrung(&qm, hogging, depths, 0, 1, 2, -200.0, -20.0, 0, 0.0, &r), 0);
  EXPECT_GT(hogging[0], 0.0);
  EXPECT_EQ(hogging[1], 0.0);
  // Single bars already above rho·Ac: nothing changes.
  qm.nBars = 1;
  qm.barArea[0] = 8e-4;
  qm.barZ[0] = 0.15;
  double none[2] = {0.0, 0.0};
  r.flags = 0;
  ASSERT_EQ(Calc_Mindestbewehrung(&qm, none, depths, 0, 1, 2, -200.0, 20.0, 0, 0.0, &r), 0);
  EXPECT_EQ(none[0] + none[1], 0.0);
  EXPECT_EQ(r.flags, 0);
}

TEST(Calc_Qm_Bemessung, FailureValues) {
  Qm_Struct qm = Balken();
  qm.zRef = 0.245;
  for (Qm_Stahllinie& law : qm.steel) law.fy_t = 0.0;  // steel without strength
  QmBemessungRes r{};
  EXPECT_GT(Calc_Qm_Bemessung(&qm, 100.0, 0.0, 0.0, 0, &r), 0);
  EXPECT_EQ(r.As1, -1.0);
  EXPECT_EQ(r.As2, -1.0);
  EXPECT_EQ(r.AsTotal, -1.0);
  EXPECT_EQ(r.zConcrete, -1.0);
  EXPECT_EQ(r.zTension, -1.0);
  EXPECT_EQ(r.gamma, 0.0);
  EXPECT_EQ(r.epsTop, 0.0);
}

// The offset of a circle belongs to that circle: a rectangle designed afterwards keeps its
// tension resultant at its layer.
TEST(Calc_Qm_Bemessung, CircleOffsetStaysWithItsSection) {
  Qm_Struct circle{};
  Init_Qm(&circle);
  Set_Qm_Kreis(&circle, 0.3, 0.0);
  EXPECT_GT(circle.circleOffset, 0.0);
  Qm_Struct qm = Balken();
  QmBemessungRes r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 0, &r), 0);
  EXPECT_EQ(r.zTension, 0.45);
}
