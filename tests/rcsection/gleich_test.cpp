// Designs with layers of equal area: the common area of a plane, symmetric reinforcement
// (mode 1) against the design with free areas and against the failure factor, the search
// by strain domains, and bars on circles (modes 2 and 3).
#include "rcsection/gleich.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rcfixture.h"
#include "rcsection/design.h"
#include "rcsection/geometry.h"
#include "rcsection/laws.h"
#include "rcsection/safety.h"

namespace {

// 30 x 50 cm with layers at 5 and 45 cm: symmetric about its middle.
Qm_Struct Symmetrisch() { return Rechteck(0.3, 0.5, 0.05, 0.45, 17000.0, 435000.0, 2.0e8, 0.025); }

// Failure factor of a section with n layers of area A each, all with steel law 3.
double Phi(const Qm_Struct& qm, const double* depths, int n, double A, double N, double M) {
  double areas[kQmMaxLayers];
  for (int i = 0; i < n; ++i) areas[i] = A;
  double phi = 0.0, top, bot;
  EXPECT_EQ(Calc_Sicherheit(&qm, areas, depths, n, N, M, 1, &phi, &top, &bot), 0);
  return phi;
}

// Circle of radius R cm with C30/37 and B500, the bar circle 5 cm inside the face.
Qm_Struct Kreis(double R, double innerShare) {
  Werkstoff w;
  Beton_Struct& c = w.r.beton[0];
  c.f_cd = 17.0;
  c.eps_c2 = -2.0;
  c.eps_cu2 = -3.5;
  c.n = 2.0;
  for (int i = 0; i < 2; ++i) {
    Bewehrung_Struct& b = w.r.bewehrung[i];
    b.f_yd = b.f_td = 435.0;
    b.eps_uk = 25.0;
    b.eps_lim = 3.0;
    b.E_s = 200000.0;
  }
  Qm_Struct qm{};
  Init_Qm(&qm);
  Set_Qm_Geometrie(&qm, 3, R, 0, 0, 0, 0, 0, 5.0, 5.0, -1.0, &w.r);
  qm.designPar4 = innerShare;
  return qm;
}

// Depths of the bars of the rings: 32 on the outer circle, inner·32 on the inner one.
int Ringtiefen(const Qm_Struct& qm, int inner, double* depths) {
  const double pi = 4.0 * std::atan(1.0);
  for (int i = 0; i < inner; ++i)
    depths[i] = qm.zRef + qm.rBarsInner * std::sin(i * 2 * pi / inner);
  for (int i = 0; i < 32; ++i)
    depths[inner + i] = qm.zRef + qm.rBarsOuter * std::sin(i * 2 * pi / 32);
  return inner + 32;
}

}  // namespace

// Uniform -2 ‰ on 30 x 50 cm: the concrete carries 2550 kN, each layer 400 N/mm².
TEST(Calc_Gleiche_Lagen, CommonAreaOfAPlane) {
  const Qm_Struct qm = Symmetrisch();
  const Qm_Stahllinie laws[2] = {qm.steel[2], qm.steel[2]};
  const double depths[2] = {0.05, 0.45};
  double s, sz, saz, Nc, Mc, M, A;
  EXPECT_EQ(Calc_Gleiche_Lagen(&qm, laws, depths, 2, -3000.0, -0.002, -0.002, &s, &sz, &saz, &Nc,
                               &Mc, &M, &A),
            0.0);
  EXPECT_NEAR(A, 450.0 / 800000.0, 1e-15);
  EXPECT_DOUBLE_EQ(Nc, -2550.0);
  EXPECT_DOUBLE_EQ(s, -800000.0);
  EXPECT_NEAR(M, 0.0, 1e-9);
  EXPECT_NEAR(saz, 2 * 400000.0 * 0.2, 1e-6);
  // Less than the concrete carries: no steel, and the force that is left over.
  EXPECT_DOUBLE_EQ(Calc_Gleiche_Lagen(&qm, laws, depths, 2, -2000.0, -0.002, -0.002, &s, &sz, &saz,
                                      &Nc, &Mc, &M, &A),
                   550.0);
  EXPECT_EQ(A, 0.0);
}

// Under a centric force the design with free areas is symmetric, and the equal-area design
// is the same design.
TEST(Calc_Qm_Bemessung, EqualAreasUnderASymmetricLoad) {
  struct Load {
    double N, gamma;
  } loads[] = {{-3000.0, 1.0}, {-3000.0, 0.0}, {300.0, 0.0}, {-4500.0, 1.5}};
  for (const Load& l : loads) {
    SCOPED_TRACE(l.N);
    Qm_Struct qm = Symmetrisch();
    QmBemessungRes free{}, equal{};
    ASSERT_EQ(Calc_Qm_Bemessung(&qm, l.N, 0.0, l.gamma, 0, &free), 0);
    ASSERT_EQ(Calc_Qm_Bemessung(&qm, l.N, 0.0, l.gamma, 1, &equal), 0);
    EXPECT_NEAR(free.As1, free.As2, 1e-12);
    EXPECT_NEAR(equal.As1, free.As1, 1e-9);
    EXPECT_NEAR(equal.As2, free.As2, 1e-9);
    EXPECT_NEAR(equal.AsTotal, free.AsTotal, 2e-9);
    EXPECT_NEAR(equal.gamma, free.gamma, 1e-12);
    EXPECT_NEAR(equal.epsTop, free.epsTop, 1e-9);
    EXPECT_NEAR(equal.epsBot, free.epsBot, 1e-9);
    EXPECT_EQ(equal.flags, 0);
    EXPECT_EQ(equal.nBars, 0);
  }
  // The closed form of the compression: (3000 - 2550) kN on two layers at 400 N/mm².
  Qm_Struct qm = Symmetrisch();
  QmBemessungRes r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -3000.0, 0.0, 1.0, 1, &r), 0);
  EXPECT_NEAR(r.As1, 450.0 / 800000.0, 1e-9);
}

// Symmetric reinforcement under eccentric loads: equal areas whose failure factor is the
// factor of the design, and whose plane carries gamma·N and gamma·M.
TEST(Calc_Qm_Bemessung, EqualAreasReachTheirFactor) {
  struct Load {
    double N, M, gamma;
  } loads[] = {{0.0, 200.0, 1.0},     {0.0, -200.0, 1.0}, {-1000.0, 150.0, 0.0},
               {-1500.0, 400.0, 1.0}, {200.0, 50.0, 0.0}, {-3000.0, 60.0, 0.0}};
  const double depths[2] = {0.05, 0.45};
  for (const Load& l : loads) {
    SCOPED_TRACE(::testing::Message() << l.N << " " << l.M);
    Qm_Struct qm = Symmetrisch();
    QmBemessungRes r{};
    ASSERT_EQ(Calc_Qm_Bemessung(&qm, l.N, l.M, l.gamma, 1, &r), 0);
    EXPECT_EQ(r.As1, r.As2);
    EXPECT_GT(r.As1, 0.0);
    EXPECT_NEAR(r.AsTotal, 2 * r.As1, 1e-15);
    if (l.gamma != 0.0) {
      EXPECT_EQ(r.gamma, l.gamma);
    }
    EXPECT_NEAR(Phi(qm, depths, 2, r.As1, l.N, l.M), r.gamma, 0.002 * r.gamma);
    const double areas[2] = {r.As1, r.As2};
    double N, M;
    Calc_Qm_Schnittgroessen(&qm, areas, depths, 2, r.epsTop, r.epsBot, 1, &N, &M);
    EXPECT_NEAR(N, r.gamma * l.N, 0.003);
    EXPECT_NEAR(M, r.gamma * l.M, 0.00625);
  }
  // Bending: a compression layer of the same area helps, so the total lies below twice
  // the free design's tension layer.
  Qm_Struct qm = Symmetrisch();
  QmBemessungRes free{}, equal{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 0, &free), 0);
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 1, &equal), 0);
  EXPECT_LT(equal.As2, free.As2);
  EXPECT_GT(equal.AsTotal, free.AsTotal);
}

// Steel law 3 without strength: no design with equal areas exists, and mode 1 falls back to
// the design with free areas (laws 1 and 2), without the minimum reinforcement.
TEST(Calc_Qm_Bemessung, EqualAreasFallBackToFreeAreas) {
  Qm_Struct qm = Symmetrisch();
  qm.steel[2].fy_t = qm.steel[2].fy_c = 0.0;
  qm.designPar1 = 5.0;
  QmBemessungRes free{}, r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 1, &r), -1);
  EXPECT_EQ(r.flags, 2);
  qm.designPar1 = 0.0;
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, 0.0, 200.0, 1.0, 0, &free), 0);
  EXPECT_EQ(r.As1, free.As1);
  EXPECT_EQ(r.As2, free.As2);
  EXPECT_EQ(r.AsTotal, free.As1 + free.As2);
  EXPECT_EQ(r.epsTop, free.epsTop);
  EXPECT_EQ(r.zTension, 0.45);
  EXPECT_EQ(r.nBars, 0);
}

// The search by strain domains on its own reaches the same designs within its tolerance of
// 0.25 % of the moment.
TEST(Calc_Bemessung_Gleich_Suche, SameDesignsAsTheWalk) {
  const double depths[2] = {0.05, 0.45};
  struct Load {
    double N, M, gamma;
  } loads[] = {{0.0, 200.0, 1.0}, {-1000.0, 150.0, 0.0}, {200.0, 50.0, 0.0}, {-3000.0, 60.0, 0.0}};
  for (const Load& l : loads) {
    SCOPED_TRACE(::testing::Message() << l.N << " " << l.M);
    Qm_Struct qm = Symmetrisch();
    QmBemessungRes walk{}, search{};
    ASSERT_EQ(Calc_Bemessung_Gleich(&qm, depths, 2, l.N, l.M, l.gamma, &walk), 0);
    ASSERT_EQ(Calc_Bemessung_Gleich_Suche(&qm, depths, 2, l.N, l.M, l.gamma, &search), 0);
    EXPECT_NEAR(search.As1, walk.As1, 0.005 * walk.As1);
    EXPECT_NEAR(search.gamma, walk.gamma, 0.001);
    EXPECT_EQ(search.AsTotal, 2 * search.As1);
  }
  Qm_Struct qm = Symmetrisch();
  QmBemessungRes r{};
  // No load: the plane 0/0 without steel.
  ASSERT_EQ(Calc_Bemessung_Gleich_Suche(&qm, depths, 2, 0.0, 0.0, 0.0, &r), 0);
  EXPECT_EQ(r.As1, 0.0);
  EXPECT_EQ(r.gamma, 1e100);
  EXPECT_EQ(r.epsTop, 0.0);
  // A centric force that the concrete carries with more than 2.1: no steel, the concrete's
  // own factor 2550 / 1000.
  ASSERT_EQ(Calc_Bemessung_Gleich_Suche(&qm, depths, 2, -1000.0, 0.0, 0.0, &r), 0);
  EXPECT_EQ(r.As1, 0.0);
  EXPECT_NEAR(r.gamma, 2.55, 1e-12);
  EXPECT_EQ(r.epsTop, -0.002);
}

// Without moment the search takes the uniform plane: eps_su = 25 ‰ in tension with the factor
// 1.75, eps_c2 = 2 ‰ in compression with 2.1 (DIN 1045 (1988) 17.2.2), or the given factor.
// Closed forms on 30 x 50 cm with two layers (concrete 0.15 m² x 17000 kN/m² = 2550 kN):
//   tension:     A = gamma N / (2 x 435000 kN/m²)
//   compression: A = (gamma |N| - 2550) / (2 x 400000 kN/m²), E_s x 2 ‰ = 400 N/mm².
TEST(Calc_Bemessung_Gleich_Suche, UniformPlaneWithoutMoment) {
  const double depths[2] = {0.05, 0.45};
  struct Fall {
    double N, gamma, gammaUsed, A, eps;
    const char* form;
  } faelle[] = {
      {500.0, 0.0, 1.75, 1.75 * 500.0 / 870000.0, 0.025, "tension, 1.75 N / 2 f_y"},
      {500.0, 1.2, 1.2, 1.2 * 500.0 / 870000.0, 0.025, "tension, given factor"},
      {-2000.0, 0.0, 2.1, (2.1 * 2000.0 - 2550.0) / 800000.0, -0.002, "compression, 2.1"},
      {-3000.0, 1.5, 1.5, (1.5 * 3000.0 - 2550.0) / 800000.0, -0.002, "compression, given"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.form);
    Qm_Struct qm = Symmetrisch();
    QmBemessungRes r{};
    ASSERT_EQ(Calc_Bemessung_Gleich_Suche(&qm, depths, 2, f.N, 0.0, f.gamma, &r), 0);
    EXPECT_NEAR(r.As1, f.A, 1e-12);
    EXPECT_EQ(r.As2, r.As1);
    EXPECT_NEAR(r.gamma, f.gammaUsed, 1e-12);
    EXPECT_NEAR(r.epsTop, f.eps, 1e-12);
    EXPECT_NEAR(r.epsBot, f.eps, 1e-12);
  }
}

// A circular column of radius 30 cm with 32 bars 5 cm inside its face, designed in mode 3:
// the failure factor of the bars equals the factor of the design.
TEST(Calc_Qm_Bemessung, CircleWith32Bars) {
  struct Load {
    double N, M, gamma;
  } loads[] = {
      {0.0, 200.0, 1.0}, {-2000.0, 150.0, 0.0}, {500.0, 50.0, 0.0}, {-3000.0, -250.0, 1.5}};
  for (const Load& l : loads) {
    SCOPED_TRACE(::testing::Message() << l.N << " " << l.M);
    Qm_Struct qm = Kreis(30.0, 0.0);
    QmBemessungRes r{};
    ASSERT_EQ(Calc_Qm_Bemessung(&qm, l.N, l.M, l.gamma, 3, &r), 0);
    EXPECT_EQ(r.ringShare, 0.0);
    EXPECT_EQ(r.As1, 0.0);
    EXPECT_EQ(r.As2, 0.0);
    EXPECT_GT(r.AsTotal, 0.0);
    EXPECT_EQ(qm.designFlags & 4, 4);
    EXPECT_DOUBLE_EQ(qm.zLayerBot, qm.zRef + 0.25);
    EXPECT_DOUBLE_EQ(qm.zLayerTop, qm.zRef - 0.25);
    double depths[64];
    const int n = Ringtiefen(qm, 0, depths);
    ASSERT_EQ(n, 32);
    EXPECT_NEAR(Phi(qm, depths, n, r.AsTotal / n, l.N, l.M), r.gamma, 0.002 * r.gamma);
    EXPECT_GT(r.zTension, 0.0);
  }
  // Centric: (6000 - 17000·pi·0.3²) kN at 400 N/mm² on the 32 bars.
  Qm_Struct qm = Kreis(30.0, 0.0);
  QmBemessungRes r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -6000.0, 0.0, 1.0, 3, &r), 0);
  EXPECT_NEAR(r.AsTotal, (6000.0 - 17000.0 * M_PI * 0.09) / 400000.0, 1e-8);
  EXPECT_NEAR(r.epsTop, -0.002, 1e-9);
  EXPECT_EQ(r.zTension, -1.0);
}

// designPar4 = 1: 32 more bars on the inner circle (5 cm from the centre of the full
// circle), ringShare 1 and the same area on every bar of both rings.
TEST(Calc_Qm_Bemessung, TwoRings) {
  Qm_Struct qm = Kreis(30.0, 1.0);
  QmBemessungRes r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -2000.0, 400.0, 1.0, 3, &r), 0);
  EXPECT_EQ(r.ringShare, 1.0);
  EXPECT_GT(r.AsTotal, 0.0);
  double depths[64];
  const int n = Ringtiefen(qm, 32, depths);
  ASSERT_EQ(n, 64);
  EXPECT_NEAR(Phi(qm, depths, n, r.AsTotal / n, -2000.0, 400.0), 1.0, 0.002);
  // Mode 2 knows no inner ring; a fresh section gets 32 bars.
  Qm_Struct outer = Kreis(30.0, 1.0);
  ASSERT_EQ(Calc_Qm_Bemessung(&outer, -2000.0, 400.0, 1.0, 2, &r), 0);
  EXPECT_EQ(r.ringShare, 0.0);
  const int m = Ringtiefen(outer, 0, depths);
  EXPECT_NEAR(Phi(outer, depths, m, r.AsTotal / m, -2000.0, 400.0), 1.0, 0.002);
}

// The rings stay in the layer table for the next call on the same section, but a design of
// another section in between must not leave its layers there.
TEST(Calc_Qm_Bemessung, RingsAfterAnotherDesign) {
  Qm_Struct circle = Kreis(30.0, 1.0);
  Qm_Struct other = Kreis(40.0, 0.0);
  Qm_Struct beam = Symmetrisch();
  QmBemessungRes first{}, r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&circle, -2000.0, 400.0, 1.0, 3, &first), 0);
  for (int mode : {0, 1, 3}) {
    SCOPED_TRACE(mode);
    Qm_Struct& between = mode == 3 ? other : beam;
    ASSERT_LE(Calc_Qm_Bemessung(&between, -500.0, 100.0, 1.0, mode, &r), 0);
    ASSERT_EQ(Calc_Qm_Bemessung(&circle, -2000.0, 400.0, 1.0, 3, &r), 0);
    EXPECT_EQ(r.AsTotal, first.AsTotal);
    EXPECT_EQ(r.ringShare, 1.0);
    EXPECT_EQ(r.epsTop, first.epsTop);
  }
}

// Minimum reinforcement of a circular column: all bars alike, and the failure state of the
// minimum written back.
TEST(Calc_Qm_Bemessung, RingsWithTheMinimumReinforcement) {
  Qm_Struct qm = Kreis(30.0, 0.0);
  qm.designPar1 = 0.8;
  QmBemessungRes r{};
  ASSERT_EQ(Calc_Qm_Bemessung(&qm, -500.0, 20.0, 0.0, 3, &r), 0);
  EXPECT_EQ(r.flags & 1, 1);
  double depths[64];
  const int n = Ringtiefen(qm, 0, depths);
  const double Ac = M_PI * 0.09;
  EXPECT_GT(r.AsTotal, 0.0);
  EXPECT_LT(r.AsTotal, 0.008 * Ac);
  EXPECT_NEAR(Phi(qm, depths, n, r.AsTotal / n, -500.0, 20.0), r.gamma, 0.002 * r.gamma);
}
