// Section design iteration: the table of the beam section (0.3 m x 0.5 m, layers at 0.04
// and 0.45 m, fc 17 N/mm², fy 435 N/mm², eps_su 25 ‰, eps_lim 3 ‰, zRef 0.25 m, gamma 1).
#include "rcsection/iteration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rcfixture.h"
#include "rcsection/laws.h"

namespace {

struct Records {
  Qm_Streifenkopie strips{};
  Qm_Lage upper{}, lower{};
  Qm_Dehnungsgrenzen limits{};
  Qm_Struct qm{};
};

Qm_Lage Layer(const Qm_Stahllinie& law, double z) {
  Qm_Lage layer{};
  layer.nBars = 1;
  layer.fy = law.fy_t;
  layer.eStrich = law.E_t * 0.001;
  layer.k = law.k_t;
  layer.fyC = law.fy_c;
  layer.eStrichC = law.E_c * 0.001;
  layer.kC = law.k_c;
  layer.barZ[0] = z;
  layer.barCap[0] = 7853980.0;
  return layer;
}

Records Beam() {
  Records r;
  r.qm = Balken();
  r.strips.nStrips = 1;
  r.strips.h = 0.5;
  r.strips.zTop[0] = 0.0;
  r.strips.zBot[0] = 0.5;
  r.strips.bTop[0] = r.strips.bBot[0] = r.strips.b0[0] = 0.3;
  r.strips.zRef = 0.25;
  r.upper = Layer(r.qm.steel[0], 0.04);
  r.lower = Layer(r.qm.steel[1], 0.45);
  r.limits = Qm_Dehnungsgrenzen{0.0, 0.0, -3.5, -2.0, 25.0, 25.0, 3.0, 2.0};
  return r;
}

int Iterate(const Records& r, double N, double M, Qm_Lagenergebnis* out, int nBars = 0,
            const double* area = nullptr, const double* z = nullptr) {
  const int belowUpper = N == 0.0 ? (M < 0 ? 0 : 1) : (M / N + 0.25 > 0.04 ? 1 : 0);
  return Bemessung_Iteration(&r.strips, &r.upper, &r.lower, &r.limits, &r.qm.concrete,
                             &r.qm.steel[0], &r.qm.steel[1], belowUpper, N, M, 1.0, nBars, area, z,
                             out);
}

}  // namespace

TEST(Bemessung_Iteration, TableOfTheBeamSection) {
  struct Case {
    double M;
    int result;
    double epsEdge, epsLayer, zResultant, asLowerCm2, asUpperCm2;
  };
  const Case cases[] = {
      {200.0, 1, -3.5, 9.491, 0.05043, 11.507, 0.0},
      {20.0, 1, -1.124, 25.0, -1, 1.037, 0.0},
      {400.0, -1, -3.5, 3.0, 0.10079, 25.838, 2.840},
      {-200.0, 1, -3.5, 10.159, 0.45097, 0.0, 11.187},
      {-400.0, -1, -3.5, 3.0, 0.39697, 1.960, 25.469},
  };
  const Records r = Beam();
  for (const Case& c : cases) {
    Qm_Lagenergebnis out{};
    EXPECT_EQ(Iterate(r, 0.0, c.M, &out), c.result) << c.M;
    EXPECT_NEAR(out.epsEdge, c.epsEdge, 0.0015) << c.M;
    EXPECT_NEAR(out.epsLayer, c.epsLayer, 0.0015) << c.M;
    if (c.zResultant > 0) {
      EXPECT_NEAR(out.zResultant, c.zResultant, 0.00002) << c.M;
    }
    EXPECT_NEAR(out.asLower[0] * 1e4, c.asLowerCm2, 0.0015) << c.M;
    EXPECT_NEAR(out.asUpper[0] * 1e4, c.asUpperCm2, 0.0015) << c.M;
    EXPECT_EQ(out.lowerInTension, c.M > 0 ? 1 : 0);
  }
}

// The 200 kNm case by hand: x = 3.5/(3.5 + eps_s)·d, alphaR·fc·b·x·(d - ka·x) = M and
// As = alphaR·fc·b·x/fy.
TEST(Bemessung_Iteration, AgreesWithTheParabolaRectangleBlock) {
  const Records r = Beam();
  Qm_Lagenergebnis out{};
  ASSERT_EQ(Iterate(r, 0.0, 200.0, &out), 1);
  const double x = 3.5 / (3.5 + out.epsLayer) * 0.45;
  const double Fc = kAlphaR * 17000.0 * 0.3 * x;
  EXPECT_NEAR(Fc * (0.45 - kKa * x), 200.0, 0.002);
  EXPECT_NEAR(out.asLower[0], Fc / 435000.0, 1e-9);
  EXPECT_NEAR(out.zResultant, kKa * x, 1e-9);
}

TEST(Bemessung_Iteration, NoLoadAndAxialForce) {
  const Records r = Beam();
  Qm_Lagenergebnis out{};
  out.asLower[0] = out.asUpper[0] = 1.0;
  EXPECT_EQ(Iterate(r, 0.0, 0.00005, &out), 1);
  EXPECT_EQ(out.asLower[0], 0.0);
  EXPECT_EQ(out.asUpper[0], 0.0);
  EXPECT_EQ(out.epsEdge, 0.0);
  // 100 kNm with 300 kN tension or compression: the plane and the areas are in equilibrium
  // with the load by the internal forces of the section.
  for (const double N : {300.0, -300.0}) {
    ASSERT_EQ(Iterate(r, N, 100.0, &out), 1) << N;
    const double top = out.epsEdge * 0.001;
    const double bot = top + (out.epsLayer * 0.001 - top) / 0.45 * 0.5;
    const double areas[2] = {out.asUpper[0], out.asLower[0]}, depths[2] = {0.04, 0.45};
    double NR, MR;
    Calc_Qm_Schnittgroessen(&r.qm, areas, depths, 2, top, bot, 0, &NR, &MR);
    EXPECT_NEAR(NR, N, 1e-6) << N;
    EXPECT_NEAR(MR, 100.0, 0.01) << N;  // the tolerance grows with the surplus at eps_su
    EXPECT_TRUE(out.epsEdge == -3.5 || out.epsLayer == 25.0) << N;
  }
}

// Fixed single bars carry their share: a bar of 5 cm² at the lower layer leaves 5 cm² less.
TEST(Bemessung_Iteration, FixedBarsTakeTheirShare) {
  const Records r = Beam();
  Qm_Lagenergebnis plain{}, with{};
  ASSERT_EQ(Iterate(r, 0.0, 200.0, &plain), 1);
  const double area = 5e-4, z = 0.45;
  ASSERT_EQ(Iterate(r, 0.0, 200.0, &with, 1, &area, &z), 1);
  EXPECT_NEAR(with.asLower[0], plain.asLower[0] - area, 1e-8);
}

TEST(Verteile_Lage, CapacitiesOfTheBars) {
  Qm_Lage layer{};
  layer.nBars = 2;
  layer.barCap[0] = 1.0;
  layer.barCap[1] = 2.0;
  Qm_Lagenergebnis out{};
  EXPECT_EQ(Verteile_Lage(&out, &layer, 1, 2.5, -3.5, 5.0), 1);
  EXPECT_EQ(out.asLower[0], 1.0);
  EXPECT_EQ(out.asLower[1], 1.5);
  EXPECT_EQ(out.epsEdge, -3.5);
  EXPECT_EQ(out.epsLayer, 5.0);
  EXPECT_EQ(Verteile_Lage(&out, &layer, 0, 4.0, -3.5, 5.0), 0);
  EXPECT_EQ(out.asUpper[0], 1.0);
  EXPECT_EQ(out.asUpper[1], 3.0);
}
