// Failure factor of a section under N and M: the bending resistance of a singly reinforced
// rectangle from the parabola-rectangle block, limit planes of known resistance, the walk
// over the pivots, and loads on the axes of the interaction diagram.
#include "rcsection/safety.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rcfixture.h"
#include "rcsection/laws.h"

namespace {

// b 30, h 50 cm, 4 Ø20 at d = 45 cm; C30/37 with alpha_cc 0.85 (fcd 17 N/mm²), B500
// (fyd 500/1.15 N/mm², horizontal top branch, eps_ud 25 ‰ so that the concrete governs).
constexpr double kFyd = 500000.0 / 1.15;
const double kAs = 4 * M_PI * 0.01 * 0.01;

Qm_Struct Einfach_Bewehrt(double barDepth) {
  Qm_Struct qm = Rechteck(0.3, 0.5, 0.05, 0.45, 17000.0, kFyd, 2.0e8, 0.025);
  qm.nBars = 1;
  qm.barArea[0] = kAs;
  qm.barZ[0] = barDepth;
  return qm;
}

// MRd of the rectangular stress block: x = As·fyd/(alphaR·fcd·b), z = d - ka·x.
double MRd_Block(double* x) {
  *x = kAs * kFyd / (kAlphaR * 17000.0 * 0.3);
  return kAs * kFyd * (0.45 - kKa * *x);
}

}  // namespace

TEST(Calc_Sicherheit, PureBendingGivesTheBlockResistance) {
  double x;
  const double MRd = MRd_Block(&x);
  ASSERT_NEAR(MRd, 215.8, 0.1);
  const Qm_Struct sagging = Einfach_Bewehrt(0.45);
  double lambda = 0, top = 0, bot = 0;
  ASSERT_EQ(Calc_Sicherheit(&sagging, nullptr, nullptr, 0, 0.0, 100.0, 0, &lambda, &top, &bot), 0);
  EXPECT_NEAR(lambda * 100.0, MRd, 0.005);  // lambda is rounded to 5 decimals
  EXPECT_NEAR(top, -0.0035, 1e-6);
  const double epsS = top + (bot - top) * 0.45 / 0.5;
  EXPECT_NEAR(epsS, 0.0035 * (0.45 - x) / x, 2e-5);

  // The same bars at the top, hogging: the same resistance with the bottom edge crushed.
  const Qm_Struct hogging = Einfach_Bewehrt(0.05);
  ASSERT_EQ(Calc_Sicherheit(&hogging, nullptr, nullptr, 0, 0.0, -100.0, 0, &lambda, &top, &bot), 0);
  EXPECT_NEAR(lambda * 100.0, MRd, 0.005);  // lambda is rounded to 5 decimals
  EXPECT_NEAR(bot, -0.0035, 1e-6);
}

TEST(Calc_Sicherheit, CentricForces) {
  Qm_Struct qm = Einfach_Bewehrt(0.45);
  qm.nBars = 2;
  qm.barArea[0] = qm.barArea[1] = kAs / 2;
  qm.barZ[1] = 0.05;
  double lambda, top, bot;
  // Symmetric section in compression: uniform -2 ‰, the steel elastic at 400 N/mm².
  ASSERT_EQ(Calc_Sicherheit(&qm, nullptr, nullptr, 0, -1000.0, 0.0, 0, &lambda, &top, &bot), 0);
  EXPECT_NEAR(lambda * 1000.0, 17000.0 * 0.15 + kAs * 400000.0, 0.01);  // 5 decimals of lambda
  EXPECT_NEAR(top, -0.002, 1e-12);
  EXPECT_NEAR(bot, -0.002, 1e-12);
  // In tension: both bars yield.
  ASSERT_EQ(Calc_Sicherheit(&qm, nullptr, nullptr, 0, 100.0, 0.0, 0, &lambda, &top, &bot), 0);
  EXPECT_NEAR(lambda * 100.0, kAs * kFyd, 1e-3);
  // Bars at one face only: the failure plane carries no moment and lambda = N_R/N.
  const Qm_Struct one = Einfach_Bewehrt(0.45);
  ASSERT_EQ(Calc_Sicherheit(&one, nullptr, nullptr, 0, -1000.0, 0.0, 0, &lambda, &top, &bot), 0);
  double NR, MR;
  Calc_Qm_Schnittgroessen(&one, nullptr, nullptr, 0, top, bot, 0, &NR, &MR);
  EXPECT_NEAR(MR, 0.0, 1e-3);
  EXPECT_NEAR(lambda, NR / -1000.0, 1e-4);
  EXPECT_LT(lambda * 1000.0, 17000.0 * 0.15 + kAs * 400000.0);
}

// Half the resistance of a limit plane fails at twice the load, on that plane.
TEST(Calc_Sicherheit, HalfTheResistanceOfALimitPlane) {
  Qm_Struct qm = Einfach_Bewehrt(0.45);
  qm.nBars = 2;
  qm.barArea[1] = kAs / 2;
  qm.barZ[1] = 0.05;
  struct Plane {
    double top, bot;
  };
  const double steelPivotBot = -0.001 + (0.025 + 0.001) / 0.45 * 0.5;
  const Plane planes[] = {
      {-0.0035, 0.001},           // compressed edge at eps_cu, bottom in tension
      {-0.0035, 0.012},           // the same, steel yielded
      {-0.001, steelPivotBot},    // steel at 25 ‰
      {-0.0030, -0.00066666667},  // fully compressed, about the pivot at 3/7 h
  };
  for (const Plane& p : planes) {
    double NR, MR;
    Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, p.top, p.bot, 0, &NR, &MR);
    double lambda, top, bot;
    ASSERT_EQ(Calc_Sicherheit(&qm, nullptr, nullptr, 0, 0.5 * NR, 0.5 * MR, 0, &lambda, &top, &bot),
              0)
        << p.top << " " << p.bot;
    EXPECT_NEAR(lambda, 2.0, 5e-3) << p.top << " " << p.bot;
    // Single bars are no further layers: the angle tolerance of a concrete section holds.
    double l;
    EXPECT_LT(std::fabs(Calc_Winkel_Sicherheit(&qm, nullptr, nullptr, 0, NR, MR, 0, top, bot, &l)),
              4e-4);
    EXPECT_NEAR(top, p.top, 5e-5) << p.top << " " << p.bot;
    EXPECT_NEAR(bot, p.bot, 5e-5) << p.top << " " << p.bot;
  }
}

// The further layers take part as for the internal forces (two layers: laws 1 and 2).
TEST(Calc_Sicherheit, WithFurtherLayers) {
  const Qm_Struct qm = Balken();
  const double areas[2] = {5e-4, 12e-4}, depths[2] = {0.04, 0.45};
  const double top0 = -0.0035, bot0 = 0.006;
  double NR, MR;
  Calc_Qm_Schnittgroessen(&qm, areas, depths, 2, top0, bot0, 0, &NR, &MR);
  double lambda, top, bot;
  ASSERT_EQ(Calc_Sicherheit(&qm, areas, depths, 2, NR / 3, MR / 3, 0, &lambda, &top, &bot), 0);
  EXPECT_NEAR(lambda, 3.0, 3e-3);
  EXPECT_NEAR(top, top0, 5e-5);
  EXPECT_NEAR(bot, bot0, 5e-5);
}

TEST(Calc_Sicherheit, NoLoadAndNoResistance) {
  const Qm_Struct qm = Balken();
  double lambda = -1, top = -1, bot = -1;
  EXPECT_EQ(Calc_Sicherheit(&qm, nullptr, nullptr, 0, 0.0, 0.0, 0, &lambda, &top, &bot), 0);
  EXPECT_EQ(lambda, 1e100);
  EXPECT_EQ(top, 0.0);
  EXPECT_EQ(bot, 0.0);
  // Plain concrete without tensile strength has no bending resistance: not found, never a
  // "found" factor of 0.
  EXPECT_NE(Calc_Sicherheit(&qm, nullptr, nullptr, 0, 0.0, 50.0, 0, &lambda, &top, &bot), 0);
  EXPECT_EQ(lambda, 0.0);
  EXPECT_NE(Calc_Sicherheit_Achse(&qm, nullptr, nullptr, 0, 0.0, -50.0, 0, &lambda, &top, &bot), 0);
  // Nor does it carry tension.
  EXPECT_NE(Calc_Sicherheit(&qm, nullptr, nullptr, 0, 50.0, 0.0, 0, &lambda, &top, &bot), 0);
}

// From pure compression the walk towards tension passes pivots C, B and A in this order and
// ends at pure tension; back from pure tension it ends at pure compression.
TEST(Naechste_Grenzdehnung, WalksTheEnvelope) {
  const double h = 0.5, zs = 0.45, cu = -0.0035, c2 = -0.002, es = 0.025;
  const double zc = (1 - c2 / cu) * h;
  double pa = c2, pb = c2;
  int last = Get_Dehnungsbereich(pa, pb, 0, zs, h, zc, es, c2, cu);
  EXPECT_EQ(last, 5);
  int order[3] = {5, 0, 0}, changes = 0, r = 0, steps = 0;
  while ((r = Naechste_Grenzdehnung(&pa, &pb, 0, zs, h, zc, es, c2, cu, 0.0005)) == 0) {
    ASSERT_LT(++steps, 1000);
    const int now = Get_Dehnungsbereich(pa, pb, 0, zs, h, zc, es, c2, cu);
    ASSERT_NE(now, 0) << pa << " " << pb;
    if (now != last && changes < 2) order[++changes] = now;
    last = now;
  }
  EXPECT_EQ(r, -1);
  EXPECT_EQ(order[1], 34);
  EXPECT_EQ(order[2], 12);
  EXPECT_EQ(pa, es);
  EXPECT_EQ(pb, es);
  steps = 0;
  while ((r = Naechste_Grenzdehnung(&pa, &pb, 0, zs, h, zc, es, c2, cu, -0.0005)) == 0) {
    ASSERT_LT(++steps, 1000);
  }
  EXPECT_EQ(r, -2);
  EXPECT_EQ(pa, c2);
  EXPECT_EQ(pb, c2);
  EXPECT_EQ(Naechste_Grenzdehnung(&pa, &(pb = 0.001), 0, zs, h, zc, es, c2, cu, 0.001), 1);
}

// A long step towards compression from pivot B or from pivot A ends at pure compression
// (result -2), never on a plane past it. From -3.5/+1 ‰ the step -10 ‰ would put the bottom
// edge at 3/7 x -9 ‰ = -3.86 ‰ about the pivot at 3/7 h, beyond eps_c2.
TEST(Naechste_Grenzdehnung, LongStepStopsAtPureCompression) {
  const double h = 0.5, zs = 0.45, cu = -0.0035, c2 = -0.002, es = 0.025;
  const double zc = (1 - c2 / cu) * h;
  for (bool top : {true, false}) {
    const double Za = top ? 0.0 : h, Zb = top ? h : 0.0, z = top ? zs : h - zs;
    const double zC = top ? zc : h - zc;
    double pa = cu, pb = 0.001;
    EXPECT_EQ(Get_Dehnungsbereich(pa, pb, Za, z, Zb, zC, es, c2, cu), 34);
    EXPECT_EQ(Naechste_Grenzdehnung(&pa, &pb, Za, z, Zb, zC, es, c2, cu, -0.01), -2) << top;
    EXPECT_EQ(pa, c2);
    EXPECT_EQ(pb, c2);
    // Pivot A with 0.5 ‰ at the compression-side edge: the step -50 ‰ passes pivots B and C.
    pa = 0.0005;
    pb = pa + (es - pa) * (h / zs);
    ASSERT_EQ(Get_Dehnungsbereich(pa, pb, Za, z, Zb, zC, es, c2, cu), 12);
    EXPECT_EQ(Naechste_Grenzdehnung(&pa, &pb, Za, z, Zb, zC, es, c2, cu, -0.05), -2) << top;
    EXPECT_EQ(pa, c2);
    EXPECT_EQ(pb, c2);
  }
}
