// The reinforced-concrete kernel near centric compression against two models written apart
// from it: the general section model (section/traglast.h) and a parabola-rectangle
// integration of the rectangle written here. A failure factor must come from a plane inside
// the ultimate strains and never exceed the true factor; a two-layer design must reach the
// factor it was designed for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "rcsection/design.h"
#include "rcsection/qm.h"
#include "rcsection/safety.h"
#include "section/btn_fixture.h"
#include "section/traglast.h"

namespace {

// The section of every case: rectangle b 0.30 x h 0.50 m, moments about its middle,
// f_cd 17000 kN/m² on the parabola-rectangle law (eps_c2 -2 ‰, eps_cu -3.5 ‰, n 2),
// B500 design law f_yd 434780 kN/m², E 2e8 kN/m², eps_ud 25 ‰, no hardening; layers at
// 0.05 and 0.45 m below the top.
constexpr double kZo = 0.05, kZu = 0.45;
constexpr double kFy = 434780.0, kE = 2e8, kEpsSu = 0.025;
constexpr double kEpsCu = -0.0035, kEpsC2 = -0.002;
// Depth of the pivot of the fully compressed section below the compressed edge:
// (1 - eps_c2/eps_cu) h = 3/7 h.
constexpr double kZc = (1.0 - kEpsC2 / kEpsCu) * kH;

struct Lage {
  double area, z;  // m², m below the top
};

// --- the rectangle integrated by hand ----------------------------------------------------
//
// Concrete: sigma(eps) = -f_cd (1 - (1 - eps/eps_c2)²) for eps_c2 <= eps <= 0, -f_cd below
// eps_c2, 0 in tension. With the strain linear in z, sigma(z) is a polynomial of degree at
// most 2 between the depths where the strain passes 0 and eps_c2, so Simpson's rule on each
// of those pieces is exact for the force b ∫ sigma dz and (degree 3) for the moment
// b ∫ sigma (z - h/2) dz. Steel: sigma = E eps within ±f_yd.
double Beton(double eps) {
  if (eps >= 0.0) return 0.0;
  if (eps <= kEpsC2) return -kFcd;
  const double u = 1.0 - eps / kEpsC2;
  return -kFcd * (1.0 - u * u);
}

void Widerstand(const std::vector<Lage>& lagen, double et, double eb, double* N, double* M) {
  auto eps = [&](double z) { return et + (eb - et) * z / kH; };
  std::vector<double> cuts = {0.0};
  for (double e : {0.0, kEpsC2}) {
    if (et == eb) break;
    const double z = (e - et) / (eb - et) * kH;
    if (z > 0.0 && z < kH) cuts.push_back(z);
  }
  cuts.push_back(kH);
  std::sort(cuts.begin(), cuts.end());
  *N = *M = 0.0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i], c = cuts[i + 1], m = (a + c) / 2.0, w = (c - a) / 6.0;
    for (auto [z, g] : {std::pair{a, 1.0}, {m, 4.0}, {c, 1.0}}) {
      const double f = kB * w * g * Beton(eps(z));
      *N += f;
      *M += f * (z - kH / 2.0);
    }
  }
  for (const Lage& l : lagen) {
    const double s = std::fmax(-kFy, std::fmin(kFy, kE * eps(l.z)));
    *N += l.area * s;
    *M += l.area * s * (l.z - kH / 2.0);
  }
}

// The limit planes through the pivot of the fully compressed section, one parameter
// s in -1 .. 1: s = 0 uniform eps_c2; s > 0 the strain eps_c2 at 3/7 h below the top and
// eps_c2 (1 - s) at the bottom edge (s = 1: eps_cu at the top, 0 at the bottom); s < 0 the
// mirror image with the compressed edge at the bottom.
void Ebene_C(double s, double* et, double* eb) {
  const double p = kEpsC2 * (1.0 - std::fabs(s));
  const double zc = s >= 0.0 ? kZc : kH - kZc;  // pivot depth from the top
  const double zp = s >= 0.0 ? kH : 0.0;        // the edge at p
  const double slope = (p - kEpsC2) / (zp - zc);
  *et = kEpsC2 + slope * (0.0 - zc);
  *eb = kEpsC2 + slope * (kH - zc);
}

// Failure factor on that family: the plane whose resistance points in the direction of
// (N, M), found by bisection of the angle between the two vectors; lambda = N_R / N along
// the direction. The root must lie inside the family (|s| < 1), which holds for a load
// whose line of action stays near the middle.
double Faktor_C(const std::vector<Lage>& lagen, double N, double M, double* sRoot = nullptr) {
  auto winkel = [&](double s) {
    double et, eb, NR, MR;
    Ebene_C(s, &et, &eb);
    Widerstand(lagen, et, eb, &NR, &MR);
    return std::atan2(N * MR - M * NR, N * NR + M * MR);
  };
  double lo = -1.0, hi = 1.0;
  const double fLo = winkel(lo);
  EXPECT_LT(fLo * winkel(hi), 0.0) << "the load leaves the pivot-C family";
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2.0;
    if ((winkel(mid) < 0.0) == (fLo < 0.0)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  double et, eb, NR, MR;
  Ebene_C((lo + hi) / 2.0, &et, &eb);
  Widerstand(lagen, et, eb, &NR, &MR);
  if (sRoot) *sRoot = (lo + hi) / 2.0;
  return (N * NR + M * MR) / (N * N + M * M);
}

// A plane (edge strains at the top and the bottom) inside the ultimate strains: no edge
// beyond eps_cu, eps_c2 not exceeded at 3/7 h from either edge (a fully compressed section),
// no layer stretched beyond eps_ud. Tolerance 1e-6 (0.001 ‰).
::testing::AssertionResult Innerhalb(double et, double eb) {
  auto eps = [&](double z) { return et + (eb - et) * z / kH; };
  const double tol = 1e-6;
  if (et < kEpsCu - tol || eb < kEpsCu - tol)
    return ::testing::AssertionFailure() << "edge beyond eps_cu: " << et << " " << eb;
  if (eps(kZc) < kEpsC2 - tol || eps(kH - kZc) < kEpsC2 - tol)
    return ::testing::AssertionFailure() << "beyond pivot C: " << et << " " << eb;
  if (eps(kZo) > kEpsSu + tol || eps(kZu) > kEpsSu + tol)
    return ::testing::AssertionFailure() << "steel beyond eps_ud: " << et << " " << eb;
  return ::testing::AssertionSuccess();
}

// --- the two section models ----------------------------------------------------------------

Qm_Struct Kern() {
  Qm_Struct qm;
  Qm_Referenz(&qm);
  qm.zLayerTop = kZo;
  qm.zLayerBot = kZu;
  return qm;
}

// Residual tolerance of the general model's solves. Its default 1e-4 leaves up to 0.12 % in
// the factor when the load points at the corner of the envelope at uniform compression,
// where a design with the least steel often lands; 1e-8 brings it within 0.001 %.
constexpr BTN_Iterationsoptionen kGenau = {1e-8, 100};

// The general section model of the same rectangle, one bar per layer on the vertical axis,
// z upwards from the middle.
struct Allgemein : BtnSection {
  explicit Allgemein(const std::vector<Lage>& lagen) {
    Rectangle(Standard("C30/37", kFcd), -kB / 2, -kH / 2, kB, kH);
    BTN_Spannungsdehnungslinie* stahl = Steel(kE / 1000.0, kFy / 1000.0, kEpsSu * 1000.0);
    std::vector<std::array<double, 3>> bars;
    for (const Lage& l : lagen)
      if (l.area > 0.0) bars.push_back({0.0, kH / 2 - l.z, l.area});
    if (!bars.empty()) Bars(stahl, bars);
  }
  // The kernel's M = Σ F (z - zRef) with z downwards is -My here.
  double Faktor(double N, double M) {
    BTN_Schnittgroessen S = {N, -M, 0.0, 0.0};
    BTN_Traglast_Ergebnis r{};
    EXPECT_EQ(Calc_BTN_Traglast(q(), &S, 1.0, &kGenau, &r, 0), 1) << N << " " << M;
    EXPECT_EQ(r.status, 0) << N << " " << M;
    return r.lastfaktor;
  }
};

double Kern_Faktor(const std::vector<Lage>& lagen, double N, double M, double* et, double* eb) {
  Qm_Struct qm = Kern();
  double areas[2], depths[2];
  for (int i = 0; i < 2; ++i) areas[i] = lagen[i].area, depths[i] = lagen[i].z;
  double lambda = 0.0;
  EXPECT_EQ(Calc_Sicherheit(&qm, areas, depths, 2, N, M, 0, &lambda, et, eb), 0) << N << " " << M;
  return lambda;
}

// A uniform number in [lo, hi) from the raw 32-bit output (the same on every library).
double Gleich(std::mt19937& g, double lo, double hi) {
  return lo + (hi - lo) * (static_cast<double>(g()) / 4294967296.0);
}

// --- failure factor ------------------------------------------------------------------------

// 16.21 cm² at the top and 2.41 cm² at the bottom under N -3000 kN, M 1.5 kNm. The line of
// action lies 0.5 mm above the middle, but the strong top layer pulls the resistance of
// uniform compression 0.2 m x f(-2 ‰) x 13.80 cm² = 110.4 kNm the other way: the failure
// plane has its compressed edge at the bottom, on pivot C (s < 0). The integration gives
// lambda = 0.9147 and the general model agrees; the walk of the limit planes must not settle
// on a plane past uniform compression (there: -3.90 ‰ at the edge, lambda 0.9208).
TEST(KernUnterDruck, FailureFactorOfTheStrongTopLayer) {
  const std::vector<Lage> lagen = {{16.21e-4, kZo}, {2.41e-4, kZu}};
  const double N = -3000.0, M = 1.5;
  double s;
  const double soll = Faktor_C(lagen, N, M, &s);
  EXPECT_NEAR(soll, 0.9147, 5e-5);
  EXPECT_LT(s, 0.0);
  Allgemein a(lagen);
  EXPECT_NEAR(a.Faktor(N, M), soll, 2e-4 * soll);
  double et, eb;
  const double lambda = Kern_Faktor(lagen, N, M, &et, &eb);
  EXPECT_NEAR(lambda, soll, 5e-4 * soll);
  EXPECT_TRUE(Innerhalb(et, eb));
  EXPECT_LT(eb, et);  // compressed edge at the bottom
}

// 400 near-centric loads (line of action within 2 cm of the middle) on layers of 0 to
// 20 cm² each: the kernel's factor lies within 0.05 % of the general model's and always
// comes with a plane inside the ultimate strains.
TEST(KernUnterDruck, RandomNearCentricLoadsAgainstTheGeneralModel) {
  std::mt19937 g(20261214u);
  for (int i = 0; i < 400; ++i) {
    const std::vector<Lage> lagen = {{Gleich(g, 0.0, 20e-4), kZo}, {Gleich(g, 0.0, 20e-4), kZu}};
    const double N = Gleich(g, -5000.0, -500.0);
    const double M = N * Gleich(g, -0.02, 0.02);
    Allgemein a(lagen);
    const double ref = a.Faktor(N, M);
    double et, eb;
    const double lambda = Kern_Faktor(lagen, N, M, &et, &eb);
    EXPECT_LE(lambda, ref * 1.0005)
        << i << ": N " << N << " M " << M << " A " << lagen[0].area << " " << lagen[1].area;
    EXPECT_GE(lambda, ref * 0.9995) << i;
    EXPECT_TRUE(Innerhalb(et, eb)) << i;
  }
}

// --- two-layer design ----------------------------------------------------------------------

// N -4034.2 kN, M 12.96 kNm, designed for 1.0 and with the DIN 1045 (1988) factor 2.1 of a
// compressed section: the areas, re-checked by the integration (the failure plane lies on
// pivot C) and by the general model, reach the factor designed for within 0.05 %. The least
// steel lies at uniform compression; a design on the planes past it (20.27 / 16.71 cm²)
// reaches 0.993 only.
TEST(KernUnterDruck, DesignNearCentricCompressionReachesItsFactor) {
  const double N = -4034.2, M = 12.96;
  for (double gamma : {1.0, 0.0}) {
    Qm_Struct qm = Kern();
    QmBemessungRes res;
    ASSERT_EQ(Calc_Qm_Bemessung(&qm, N, M, gamma, 0, &res), 0) << gamma;
    const double soll = gamma > 0.0 ? gamma : 2.1;
    EXPECT_DOUBLE_EQ(res.gamma, soll);
    EXPECT_TRUE(Innerhalb(res.epsTop, res.epsBot)) << gamma;
    const std::vector<Lage> lagen = {{res.As1, kZo}, {res.As2, kZu}};
    EXPECT_NEAR(Faktor_C(lagen, N, M), soll, 5e-4 * soll) << gamma;
    Allgemein a(lagen);
    EXPECT_NEAR(a.Faktor(N, M), soll, 5e-4 * soll) << gamma;
  }
}

// Random near-centric designs (mode 0, designed for 1.0 to 2.0 or with the DIN 1045 (1988)
// factors): every design found, re-checked by the general model, has the factor of its
// design state within 0.05 % (the areas are in equilibrium with that factor on a limit plane,
// or no steel is needed and the factor is the plain section's).
TEST(KernUnterDruck, RandomNearCentricDesignsReachTheirFactor) {
  std::mt19937 g(4034u);
  int entworfen = 0;
  for (int i = 0; i < 200; ++i) {
    const double N = Gleich(g, -5500.0, -1000.0);
    const double M = N * Gleich(g, -0.05, 0.05);
    const double gamma = i % 4 == 0 ? 0.0 : Gleich(g, 1.0, 2.0);
    Qm_Struct qm = Kern();
    QmBemessungRes res;
    const int code = Calc_Qm_Bemessung(&qm, N, M, gamma, 0, &res);
    if (code > 0) continue;
    ++entworfen;
    EXPECT_TRUE(Innerhalb(res.epsTop, res.epsBot)) << i;
    Allgemein a({{res.As1, kZo}, {res.As2, kZu}});
    EXPECT_NEAR(a.Faktor(N, M), res.gamma, 5e-4 * res.gamma)
        << i << ": N " << N << " M " << M << " gamma " << gamma << " As " << res.As1 * 1e4 << " "
        << res.As2 * 1e4;
  }
  EXPECT_GT(entworfen, 150);
}

}  // namespace
