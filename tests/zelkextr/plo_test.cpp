// Plastic limit state of thin-walled steel sections by strain iteration against the plastic
// resistances of rolled sections and plates derived by hand.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>

#include "ui/dbgalloc.h"
#include "zelkextr/dwqb_btn.h"
#include "zelkextr/dwqb_plastic.h"
#include "zelkextr/plo_fixture.h"
#include "zelkextr/tsg.h"

namespace {

using std::numbers::pi;

// IPE 300 (h 30, b 15, tw 0.71, tf 1.07, r 1.5 cm), S235, f_y = 23.5 kN/cm²:
// A = 2 b tf + (h - 2 tf) tw + (4 - pi) r² = 32.1 + 19.7806 + 1.9314 = 53.812 cm² (EN 10365
// 53.81); W_pl,y = 628.36 cm³ -> M_pl,y = 628.36 x 23.5 = 14766 kNcm; W_pl,z = 125.2 cm³
// -> M_pl,z = 2942 kNcm; N_pl = 53.81 x 23.5 = 1264.6 kN.
// Interaction, web zone (neutral axis in the web): M = M_pl - N² / (4 tw f_y); n = 0.2:
// N = 252.92 kN, M = 14766 - 252.92² / (4 x 0.71 x 23.5) = 14766 - 958.5 = 13808 kNcm.
// Flange zone: the flanges keep (tf - s) each with s = (N / f_y - A + 2 b tf) / (2 b);
// M = f_y b (tf - s)(h - tf + s); n = 0.5: N = 632.3 kN, N / f_y = 26.906 cm²,
// s = (26.906 - 53.81 + 32.1) / 30 = 0.17320 cm, M = 23.5 x 15 x 0.89680 x 29.1032 = 9200 kNcm.
// EN 1993-1-1 (6.36) (a = 0.4035) would give 14766 (capped) at n 0.2 and 9249 at n 0.5:
// the code's rule lies above the plastic curve there, so it is not the reference.
// HEB 200 (20/20/0.9/1.5, r 1.8): A = 60 + 15.3 + 2.7806 = 78.08 cm², W_pl,y = 642.5 cm³
// -> 15099 kNcm; n 0.1: N = 183.49 kN, M = 15099 - 183.49² / (4 x 0.9 x 23.5) = 14701;
// n 0.5: N = 917.44 kN, s = (39.040 - 78.08 + 60) / 40 = 0.5240, M = 23.5 x 20 x 0.9760 x
// 19.0240 = 8727 kNcm (EN (6.36) 8539).
// Each case puts the forces on the plastic interaction curve: U = 1.
TEST_F(PloTest, RolledSectionsReachTheirPlasticResistances) {
  const struct {
    const char* name;
    void (*build)();
    Stahl_PLO_Forces F;
  } kCases[] = {
      {"IPE300 My", IPE300, {0, 0, 0, 0, 14766.0, 0, 0, 0}},
      {"IPE300 Mz", IPE300, {0, 0, 0, 0, 0, 2942.2, 0, 0}},
      {"IPE300 N", IPE300, {1264.6, 0, 0, 0, 0, 0, 0, 0}},
      {"IPE300 n 0.2", IPE300, {252.92, 0, 0, 0, 13808.0, 0, 0, 0}},
      {"IPE300 n 0.5", IPE300, {632.30, 0, 0, 0, 9200.0, 0, 0, 0}},
      {"HEB200 My", HEB200, {0, 0, 0, 0, 15099.0, 0, 0, 0}},
      {"HEB200 n 0.1", HEB200, {183.49, 0, 0, 0, 14701.0, 0, 0, 0}},
      {"HEB200 n 0.5", HEB200, {917.44, 0, 0, 0, 8727.0, 0, 0, 0}},
  };
  for (const auto& c : kCases) {
    Reset_DWQB();
    c.build();
    Stahl_PLO_Result r{};
    EXPECT_NEAR(U(c.F, &r), 1.0, 0.002) << c.name;
    // Normal forces only: the shear allows the cap 100 / t, mu is the plastic factor.
    EXPECT_EQ(r.flags & (kPLO_Ran | kPLO_Cap | kPLO_Succeeded | kPLO_Computed),
              kPLO_Ran | kPLO_Cap | kPLO_Succeeded | kPLO_Computed)
        << c.name;
    EXPECT_DOUBLE_EQ(r.lambda, 1e5) << c.name;
    // The forces at the limit are the given ones times mu.
    EXPECT_NEAR(r.N, c.F.N * r.mu, 1e-3 * (1.0 + std::fabs(c.F.N))) << c.name;
    EXPECT_NEAR(std::fabs(r.My), c.F.My * r.mu, 30.0) << c.name;  // 0.2 % of M_pl
  }
  Reset_DWQB();
  IPE300();
  EXPECT_NEAR(V(kDWQB_A), 53.81, 0.005);
  Reset_DWQB();
  HEB200();
  EXPECT_NEAR(V(kDWQB_A), 78.08, 0.005);
}

// The forces are given about the principal axes and turned by the principal angle into the
// model's axes: the IPE 300 turned by 30 degrees (alpha = 30 degrees) reaches M_pl,y =
// 14766 kNcm about its first principal axis, and its limit moments are reported about it.
TEST_F(PloTest, ForcesAboutThePrincipalAxesOfATurnedSection) {
  Build_Rolled_I(30.0, 15.0, 0.71, 1.07, 1.5);
  const DWQB_MOVE turn = {0.0, 0.0, std::numbers::pi / 6};
  Move_DWQB_Nodes(&turn);
  Compute();
  ASSERT_NEAR(std::fabs(V(kDWQB_Alpha)), std::numbers::pi / 6, 1e-6);
  Stahl_PLO_Result r{};
  EXPECT_NEAR(U({0, 0, 0, 0, 14766.0, 0, 0, 0}, &r), 1.0, 0.002);
  EXPECT_NEAR(r.My, 14766.0 * r.mu, 30.0);
  EXPECT_NEAR(r.Mz, 0.0, 30.0);
  EXPECT_NEAR(U({0, 0, 0, 0, 0, 2942.2, 0, 0}, &r), 1.0, 0.002);
}

// Plate 20 x 1 cm, one wall, A = 20 cm², f_y = 23.5:
// - V_z 100 kN: tau = V / A = 5, U = sqrt(3) tau / f_y = 8.660 / 23.5 = 0.3685;
// - M_y 1410 kNcm = 0.6 M_pl (M_pl = f_y t h² / 4 = 2350) with V_z 162.81 kN = 0.6 V_pl
//   (V_pl = A f_y / sqrt(3) = 271.35): the wall keeps f_y sqrt(1 - (0.6 lambda)²), so
//   lambda = sqrt(1 - 0.36 lambda²) / 0.6 gives lambda² = 1 / 0.72, U = sqrt(0.72) = 0.8485;
// - T_t 50 kNcm: W_T = t (2A - t²) / 4 = 39 / 4 = 9.75 cm³, tau = T / W_T = 5.128,
//   U = sqrt(3) x 5.128 / 23.5 = 0.3780.
TEST_F(PloTest, PlateUnderShearBendingAndTorsion) {
  Plate();
  const struct {
    const char* name;
    Stahl_PLO_Forces F;
    double U;
    int32_t normal_zero;
  } kCases[] = {
      {"Vz",
       {0, 0, 100.0, 0, 0, 0, 0, 0},
       std::sqrt(3.0) * 100.0 / (20.0 * 23.5),
       kPLO_Normal_Zero},
      {"My + Vz", {0, 0, 162.81, 0, 1410.0, 0, 0, 0}, std::sqrt(0.72), 0},
      {"Tt", {0, 0, 0, 50.0, 0, 0, 0, 0}, std::sqrt(3.0) * 50.0 / (9.75 * 23.5), kPLO_Normal_Zero},
  };
  for (const auto& c : kCases) {
    Stahl_PLO_Result r{};
    EXPECT_NEAR(U(c.F, &r), c.U, 0.002 * c.U) << c.name;
    EXPECT_EQ(r.flags & kPLO_Normal_Zero, c.normal_zero) << c.name;
    EXPECT_FALSE(r.flags & kPLO_Cap) << c.name;
    // The shear at the limit is lambda times the given one.
    EXPECT_NEAR(r.Vz, r.lambda * c.F.Vz, 1e-9) << c.name;
  }
}

// The plate under N alone, 47 kN of N_pl = A f_y = 20 x 23.5 = 470 kN: every fibre yields
// at the limit, so U = 47 / 470 = 0.1 in tension and compression, with no moment left at the
// limit (M_pl across the thickness is only f_y h t² / 4 = 117.5 kNcm, and a plane tilted
// across the thickness would carry less than N_pl and read high).
TEST_F(PloTest, PlateUnderPureNormalForceReachesItsSquashLoad) {
  Plate();
  for (double N : {47.0, -47.0}) {
    Stahl_PLO_Result r{};
    EXPECT_NEAR(U({N, 0, 0, 0, 0, 0, 0, 0}, &r), 0.1, 1e-4) << N;
    EXPECT_NEAR(r.N, N * r.mu, 1e-3) << N;
    EXPECT_NEAR(r.My, 0.0, 0.02) << N;
    EXPECT_NEAR(r.Mz, 0.0, 0.02) << N;
  }
}

// Shear-limit start (option 0x2): u1 = 1/lambda, u2 = 1/mu combine to
// sqrt(u1² + (1 - u1²) u2²) when both are below 1: 0.6, 0.6 -> sqrt(0.36 + 0.64 x 0.36) =
// sqrt(0.5904) = 0.76837; 0.9, 0.2 -> sqrt(0.81 + 0.19 x 0.04) = 0.90421; otherwise u2, and
// never below u1.
TEST(PloCombined, UtilisationOfTheShearLimitStart) {
  const struct {
    double u1, u2, U;
  } kCases[] = {
      {0.6, 0.6, 0.76837491}, {0.0, 0.5, 0.5},        {1.2, 0.5, 1.2},
      {0.3, 1.5, 1.5},        {0.9, 0.2, 0.90421236},
  };
  for (const auto& c : kCases) {
    EXPECT_NEAR(Combine_PLO_Utilisation(c.u1, c.u2), c.U, 1e-8) << c.u1 << " " << c.u2;
  }
}

// With option 0x2 the plate under M_y + V_z (eta_max = 0.6, lambda_s = 1.6667) is checked at
// lambda_t = 1 + (sqrt(1.6667) - 1) / 2 = 1.14550, where the wall keeps
// f_y sqrt(1 - 0.68730²) = 0.72638 f_y: mu = 0.72638 / 0.6 = 1.21063 >= 1, so
// u1 = 0.87298, u2 = 0.82602 and U = sqrt(0.76210 + 0.23790 x 0.68231) = 0.96147.
TEST_F(PloTest, ShearLimitStartReportsTheCombinedUtilisation) {
  Plate();
  const Stahl_PLO_Options o = Options(kPLO_Shear_Start);
  Stahl_PLO_Result r{};
  EXPECT_NEAR(U({0, 0, 162.81, 0, 1410.0, 0, 0, 0}, &r, &o), 0.96147, 0.002);
  EXPECT_TRUE(r.flags & kPLO_Combined);
  EXPECT_NEAR(r.lambda, 1.14550, 1e-4);
  EXPECT_NEAR(r.mu, 1.21063, 0.002);
}

// Zero forces: lambda is the cap 100 / t = 1e5, mu 1e6, U = 1e-5; shear alone: U = eta_max.
TEST_F(PloTest, ZeroForcesAndShearAlone) {
  Plate();
  Stahl_PLO_Result r{};
  EXPECT_NEAR(U({0, 0, 0, 0, 0, 0, 0, 0}, &r), 1e-5, 1e-12);
  EXPECT_EQ(r.flags & (kPLO_Normal_Zero | kPLO_Cap), kPLO_Normal_Zero | kPLO_Cap);
  EXPECT_DOUBLE_EQ(r.lambda, 1e5);
  EXPECT_DOUBLE_EQ(r.mu, 1e6);
}

// Plastic shear of tubes made of arcs: V_z alone, so U = eta_max of the walls and V_pl =
// V / U. S235, tau_R = 23.5 / sqrt3 = 13.5677 kN/cm²; A = pi t (D - t) of the outline.
//   CHS 168.3 x 5:  A = pi x 0.5 x 16.33 = 25.651 cm²;  CHS 273 x 10:  A = pi x 1.0 x 26.3 =
//   82.624 cm².
// EN 1993-1-1 6.2.6 (3) (g): A_v = 2 A / pi, V_pl,Rd = A_v tau_R = 221.6 and 713.7 kN: the
// fully plastic flow, tau_R along every piece of the wall, is the bound. The elastic flow q =
// V sin(theta) / (pi r) first yields at the tube's sides, tau = 2 V / A: V_el = A tau_R / 2 =
// 174.0 and 560.5 kN, the floor. Each straight piece of a split arc (pi / 8 of the opening)
// carries the flow along its own direction, the steepest piece's middle pi / 16 off the
// tube's side: tau = 2 V cos(pi / 16) / A, V_pl = A tau_R / (2 cos(pi / 16)) = 177.4 and
// 571.5 kN, whether the tube is made of two half arcs or of four quarter arcs, their ends on
// the axes or between them (the pieces take the same directions; a quarter arc's pieces
// sample its flow at their middles, within 2 %). One mean stress per whole arc gave V / A for
// the half arcs, 347.7 and 1119.9 kN (57 % above the code's resistance), and 944.7 and
// 684.3 kN for the quarter arcs.
TEST_F(PloTest, TubesOfArcsCarryShearAlongTheirWalls) {
  const struct {
    const char* name;
    double D, t;
    int arcs;
    double start;  // angle of the first node of the quarter arcs
  } kCases[] = {
      {"CHS 168.3 x 5, two arcs", 16.83, 0.5, 2, 0.0},
      {"CHS 273 x 10, two arcs", 27.3, 1.0, 2, 0.0},
      {"CHS 273 x 10, four arcs from the axes", 27.3, 1.0, 4, 0.0},
      {"CHS 273 x 10, four arcs between the axes", 27.3, 1.0, 4, pi / 4.0},
  };
  const double tau_R = 23.5 / std::sqrt(3.0);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Reset_DWQB();
    const double rm = 0.5 * (c.D - c.t);
    if (c.arcs == 2) {
      Build_Tube(c.D, c.t);
    } else {
      // Quarter arcs between four nodes on the centre circle, counter-clockwise, each of rise
      // rm (1 - cos(pi / 4)) outwards (a positive rise bulges to the left of the wall).
      for (int i = 0; i < 4; ++i) {
        const double angle = c.start + i * pi / 2.0;
        Add_DWQB_Node(i + 1, rm * std::cos(angle), rm * std::sin(angle));
      }
      for (int i = 0; i < 4; ++i) {
        Add_Wall(i + 1, i + 1, (i + 1) % 4 + 1, c.t, 0, 0, 0, 0, -rm * (1.0 - std::cos(pi / 4.0)));
      }
    }
    Compute();
    // The ring: A = pi t (D - t), I = pi (D^4 - (D - 2t)^4) / 64 (the outline draws its arcs
    // as polygons).
    const double A = pi * c.t * (c.D - c.t);
    const double I = pi * (std::pow(c.D, 4) - std::pow(c.D - 2.0 * c.t, 4)) / 64.0;
    ASSERT_NEAR(V(kDWQB_A), A, 0.002 * A);
    ASSERT_NEAR(V(kDWQB_Iy), I, 0.005 * I);
    const double V_code = 2.0 * A / pi * tau_R, V_el = 0.5 * A * tau_R;
    const double V_pieces = A * tau_R / (2.0 * std::cos(pi / 16.0));
    const double Vz = 100.0;
    Stahl_PLO_Result r{};
    const double u = U({0, 0, Vz, 0, 0, 0, 0, 0}, &r);
    ASSERT_GT(u, 0.0);
    const double V_pl = Vz / u;
    EXPECT_NEAR(V_pl, V_pieces, (c.arcs == 2 ? 0.005 : 0.02) * V_pieces);
    EXPECT_LE(V_pl, V_code);
    EXPECT_GE(V_pl, V_el);
    // Shear alone: lambda is the shear limit 1 / eta_max, the normal forces vanish.
    EXPECT_TRUE(r.flags & kPLO_Normal_Zero);
    EXPECT_NEAR(r.lambda, 1.0 / u, 1e-9 / u);
  }
}

// No wall carries shear (eta_max = 0): the limit follows from the normal forces alone and
// the shear limit 1 / eta_max, which does not exist, is never divided out (the run traps a
// division by zero). IPE 300, N = 126.46 kN = 0.1 N_pl -> U = 0.1, with and without the
// shear-limit start.
TEST_F(PloTest, NoShearAnywhereGivesThePlainPlasticUtilisation) {
  IPE300();
  const Stahl_PLO_Forces F = {126.46, 0, 0, 0, 0, 0, 0, 0};
  const Stahl_PLO_Options o = Options(kPLO_Shear_Start);
  Stahl_PLO_Result plain{}, start{};
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_DIVBYZERO);
  const double u_plain = U(F, &plain);
  const double u_start = U(F, &start, &o);
  fedisableexcept(FE_DIVBYZERO);
  EXPECT_NEAR(u_plain, 0.1, 2e-4);
  EXPECT_NEAR(u_start, 0.1, 2e-4);
  for (const Stahl_PLO_Result& r : {plain, start}) {
    EXPECT_TRUE(r.flags & kPLO_Cap);
    EXPECT_DOUBLE_EQ(r.lambda, 1e5);
  }
}

// IPE 300: warping is kept by the default criterion (I_T L² / 2.4e6 = 19.4 x 1e4 / 2.4e6 =
// 0.081 cm⁶ < I_w = 125.9e3 cm⁶); under M_y alone the fields carry nothing, so leaving
// warping out (option 0x1) gives the same U, and the result says so.
TEST_F(PloTest, WarpingCriterionAndTheOptionToLeaveItOut) {
  IPE300();
  ASSERT_GT(V(kDWQB_Iw), V(kDWQB_IT) * 1e4 / 2.4e6);
  const Stahl_PLO_Forces F = {0, 0, 0, 0, 10000.0, 0, 0, 0};
  Stahl_PLO_Result with{}, without{};
  const double u = U(F, &with);
  const Stahl_PLO_Options o = Options(kPLO_Never_Warping);
  EXPECT_NEAR(U(F, &without, &o), u, 1e-6);
  EXPECT_FALSE(with.flags & kPLO_No_Warping);
  EXPECT_TRUE(without.flags & kPLO_No_Warping);
  EXPECT_NEAR(u, 10000.0 / 14766.0, 0.002);
  // The criterion's length: I_T L² / 2.4e6 reaches I_w at L = sqrt(I_w 2.4e6 / I_T), about
  // 1.25e5 cm for the IPE 300; a shorter length keeps warping, a longer one leaves it out.
  const double L = std::sqrt(V(kDWQB_Iw) * 2.4e6 / V(kDWQB_IT));
  Stahl_PLO_Options by_length = Options(0);
  by_length.L = 0.99 * L;
  U(F, &with, &by_length);
  EXPECT_FALSE(with.flags & kPLO_No_Warping);
  by_length.L = 1.01 * L;
  U(F, &without, &by_length);
  EXPECT_TRUE(without.flags & kPLO_No_Warping);
  // A bimoment is carried by the flanges' fields when warping is kept and ignored without.
  const Stahl_PLO_Forces FB = {0, 0, 0, 0, 10000.0, 0, 0, 1e6};
  EXPECT_GT(U(FB), u + 0.01);
  EXPECT_NEAR(U(FB, nullptr, &o), u, 1e-6);
}

// The strengths of the walls at lambda: each wall's law gets f_y sqrt(1 - (lambda eta)²),
// lambda eta held below 1; a wall the section object does not know is passed over.
TEST_F(PloTest, WallStrengthsAreReducedForTheirShear) {
  IPE300();
  DWQB_PLASTIC_CONSTANTS* C = nullptr;
  DWQB_PLASTIC_TSG* P = nullptr;
  ASSERT_EQ(Get_DWQB_PLASTIC_CONSTANTS(&C, 0), 1);
  const Stahl_PLO_Forces F = {0, 20.0, 150.0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Get_DWQB_PLASTIC_TSG(&F, C, 23.5, &P, 0, 0), 1);
  const double material[5] = {23.5, 21000.0, 0.0, 0.0, 0.0};
  const double lambda = 0.8 / P->eta_max;  // the web at 0.8
  int web = 0;
  for (int i = 0; i < P->count; ++i) {
    if (P->items[i].eta == P->eta_max) web = i;
  }
  const int unknown = web == 0 ? 1 : 0;
  P->items[unknown].id = 77;  // a wall the object does not have
  BTN_Querschnitt* q = Get_DWQB_PLO_TSG_Querschnitt(material, P, lambda);
  ASSERT_NE(q, nullptr);
  for (int i = 0; i < P->count; ++i) {
    if (i == unknown) continue;
    const double eta = std::fmin(lambda * P->items[i].eta, 0.9999995);
    double hand[kBTN_AnzParameter];
    Calc_BTN_Stahlparameter(210000.0, 235.0 * std::sqrt(1.0 - eta * eta), 150.0, 0.0, hand);
    const BTN_Spannungsdehnungslinie* law = Find_BTN_Spannungsdehnungslinie(q, P->items[i].id);
    ASSERT_NE(law, nullptr);
    for (int k = 0; k < kBTN_AnzParameter; ++k) EXPECT_DOUBLE_EQ(law->par[k], hand[k]) << i;
  }
  // Past the shear limit the strength stays just above 0.
  q = Get_DWQB_PLO_TSG_Querschnitt(material, P, 2.0 / P->eta_max);
  double hand[kBTN_AnzParameter];
  Calc_BTN_Stahlparameter(210000.0, 235.0 * std::sqrt(1.0 - 0.9999995 * 0.9999995), 150.0, 0.0,
                          hand);
  const BTN_Spannungsdehnungslinie* law = Find_BTN_Spannungsdehnungslinie(q, P->items[web].id);
  EXPECT_DOUBLE_EQ(law->par[kBTN_betaD], hand[kBTN_betaD]);
  EXPECT_GT(law->par[kBTN_betaD], 0.0);
  Delete_DWQB_PLASTIC_TSG(P);
  Delete_DWQB_PLASTIC_CONSTANTS(C);
}

// The computation changes the integration mode, the force factors and the section options
// of the shared cross-section model only while it runs: after a success and after a
// failure (no memory for the partial forces) they are as before.
TEST_F(PloTest, SharedModelStateIsRestoredAfterSuccessAndFailure) {
  Plate();
  const Stahl_PLO_Section s = S235();
  const Stahl_PLO_Forces F = {0, 0, 162.81, 0, 1410.0, 0, 0, 0};
  Stahl_PLO_Result r{};
  ASSERT_EQ(Calc_Stahl_PLO_Result(&F, &s, nullptr, &r), 1);  // caches the section object
  BTN_Querschnitt* q = Get_DWQB_BTN_Querschnitt();
  ASSERT_NE(q, nullptr);
  const uint32_t mode = 0x1 | kBTN_Modus_Gruppenebenen;
  Set_BTN_Modus(mode);
  const double factors[4] = {2.0, 3.0, 4.0, 5.0};
  Set_BTN_Skalierung(factors);
  BTN_Querschnittsoptionen opt{kBTN_Opt_NichtBeton | kBTN_Opt_Gruppenebenen, 0.25};
  Set_BTN_Querschnittsoptionen(q, &opt);
  auto expect_unchanged = [&](const char* when) {
    EXPECT_EQ(Get_BTN_Modus(), mode) << when;
    double now[4];
    ASSERT_NE(Get_BTN_Skalierung(now), nullptr) << when;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(now[i], factors[i]) << when;
    BTN_Querschnittsoptionen o{};
    Get_BTN_Querschnittsoptionen(q, &o);
    EXPECT_EQ(o.flags, opt.flags) << when;
    EXPECT_EQ(o.wert, opt.wert) << when;
  };
  // The plate keeps no warping: the force factors are replaced while it runs.
  EXPECT_EQ(Calc_Stahl_PLO_Result(&F, &s, nullptr, &r), 1);
  EXPECT_TRUE(r.flags & kPLO_No_Warping);
  expect_unchanged("success");
  // Allocations of a run on the cached object: the constants, then the partial forces.
  Set_Dbg_Alloc_Fehler(1);
  EXPECT_EQ(Calc_Stahl_PLO_Result(&F, &s, nullptr, &r), 0);
  Set_Dbg_Alloc_Fehler(-1);
  EXPECT_EQ(r.U_pl, -1.0);
  EXPECT_EQ(r.flags, 0);
  expect_unchanged("failure");
}

// Failures leave the result at its template: null arguments, and a section computed on the
// older cell path (no result buffer, no section object).
TEST_F(PloTest, FailuresLeaveTheTemplate) {
  const Stahl_PLO_Section s = S235();
  const Stahl_PLO_Forces F = {0, 0, 10.0, 0, 100.0, 0, 0, 0};
  Stahl_PLO_Result r{};
  r.U_pl = 7.0;
  EXPECT_EQ(Calc_Stahl_PLO_Result(nullptr, &s, nullptr, &r), 0);
  EXPECT_EQ(r.U_pl, -1.0);
  EXPECT_EQ(Calc_Stahl_PLO_Result(&F, nullptr, nullptr, &r), 0);
  EXPECT_EQ(Calc_Stahl_PLO_Result(&F, &s, nullptr, nullptr), 0);
  ipe300::Build();
  ASSERT_EQ(Calc_DWQB_Section(), 0);  // older cell path
  r.U_pl = 7.0;
  Stahl_PLO_Lines_Result* lines = _Realloc_Stahl_PLO_Lines_Result(nullptr, 3);
  EXPECT_EQ(Calc_Stahl_PLO_Result(&F, &s, nullptr, &r, &lines), 0);
  EXPECT_EQ(lines, nullptr);  // the old lines result was released
  EXPECT_EQ(r.U_pl, -1.0);
  EXPECT_EQ(r.flags, 0);
}

// The lines result: one entry per wall in ascending id with its partial forces at lambda.
TEST_F(PloTest, LinesResultHoldsTheWallsAtTheLimit) {
  IPE300();
  Stahl_PLO_Lines_Result* lines = nullptr;
  Stahl_PLO_Result r{};
  ASSERT_GT(U({0, 0, 100.0, 0, 5000.0, 0, 0, 0}, &r, nullptr, &lines), 0.0);
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->count, 5);
  double Vz = 0.0, A = 0.0;
  for (int i = 0; i < lines->count; ++i) {
    EXPECT_EQ(lines->entries[i].id, i + 1);
    EXPECT_EQ(lines->entries[i].kind, 0);
    Vz += lines->entries[i].tsg.V2;
    A += lines->entries[i].area;
  }
  EXPECT_NEAR(Vz, 100.0, 1e-6);  // the partial forces of the given V_z (not yet times lambda)
  EXPECT_NEAR(A, V(kDWQB_A), 1e-6);
  EXPECT_EQ(Find_Stahl_PLO_Line(lines, 3), &lines->entries[2]);
  EXPECT_EQ(Find_Stahl_PLO_Line(lines, 9), nullptr);
  // A second run reuses the block.
  ASSERT_GT(U({0, 0, 50.0, 0, 0, 0, 0, 0}, &r, nullptr, &lines), 0.0);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->count, 5);
  EXPECT_EQ(Delete_Stahl_PLO_Lines_Result(lines), 1);
  EXPECT_EQ(Delete_Stahl_PLO_Lines_Result(nullptr), 0);
}

// Brent's method on x³ - 2x - 5 (root 2.0945514815) and the statuses of its failures.
TEST(PloBrent, FindsTheRootAndReportsItsStatus) {
  auto f = [](double x, void*, int*) { return x * x * x - 2.0 * x - 5.0; };
  double x = 0.0, fx = 0.0;
  EXPECT_GE(Find_Root_Brent(f, nullptr, 2.0, 3.0, f(2.0, nullptr, nullptr),
                            f(3.0, nullptr, nullptr), 1e-12, 1e-10, 30, &x, &fx),
            -1);
  EXPECT_NEAR(x, 2.0945514815, 1e-9);
  EXPECT_EQ(Find_Root_Brent(f, nullptr, 3.0, 4.0, f(3.0, nullptr, nullptr),
                            f(4.0, nullptr, nullptr), 1e-12, 1e-10, 30, &x, &fx),
            -3);
  EXPECT_EQ(Find_Root_Brent(f, nullptr, 2.0, 3.0, f(2.0, nullptr, nullptr),
                            f(3.0, nullptr, nullptr), 1e-15, 0.0, 2, &x, &fx),
            -2);
  auto broken = [](double, void*, int* failed) {
    *failed = 1;
    return 10.0;
  };
  EXPECT_EQ(Find_Root_Brent(broken, nullptr, 2.0, 3.0, -1.0, 1.0, 1e-12, 1e-10, 30, &x, &fx), -4);
}

}  // namespace
