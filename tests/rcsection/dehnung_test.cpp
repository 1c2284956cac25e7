// Strain plane for given internal forces: closed-form planes of a column and of a beam at
// its bending resistance, forces beyond the capacity, the bracketing search and the limit
// strains of a plane.
#include "rcsection/dehnung.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rcfixture.h"
#include "rcsection/laws.h"

namespace {

// 30 x 30 cm column, C30/37 (fc 17 N/mm²), two layers of 4.02 cm² (2 Ø 16) at 5 and 25 cm,
// steel 435 N/mm², E 200000 N/mm², elastic-plastic.
struct Stuetze : ::testing::Test {
  Qm_Struct qm = Rechteck(0.3, 0.3, 0.05, 0.25, 17000.0, 435000.0, 2.0e8, 0.025);
  double areas[2] = {4.02e-4, 4.02e-4};
  double depths[2] = {0.05, 0.25};
};

// Uniform strain eps = -0.002·x under N: parabola 1530·(2x - x²) plus elastic steel
// 2·4.02e-4·2e8·0.002·x = 321.6·x (the steel stays below its yield strain 2.175 ‰).
double Gleichmaessig(double N) {
  const double a = 1530.0, b = 2.0 * 1530.0 + 321.6;
  const double x = (b - std::sqrt(b * b - 4.0 * a * -N)) / (2.0 * a);
  return -0.002 * x;
}

}  // namespace

TEST_F(Stuetze, CentricForceGivesTheUniformStrain) {
  for (const double N : {-1000.0, -300.0, -1800.0}) {
    const double eps = Gleichmaessig(N);
    double top = 1, bot = 1;
    ASSERT_EQ(Calc_Dehnungszustand(&qm, areas, depths, 2, N, 0.0, 0, &top, &bot), 0) << N;
    EXPECT_NEAR(top, eps, 1e-8) << N;
    EXPECT_NEAR(bot, eps, 1e-8) << N;
    // The plane handed back is the one that met the tolerance, not the solver's last step.
    double Nr, Mr;
    Calc_Qm_Schnittgroessen(&qm, areas, depths, 2, top, bot, 0, &Nr, &Mr);
    EXPECT_LE(std::hypot(Nr - N, Mr), 0.0025) << N;
  }
  // -1000 kN: 0.703 ‰, within the elastic range of the steel.
  EXPECT_NEAR(Gleichmaessig(-1000.0), -0.00070335, 1e-8);
}

// Beyond the capacity of the column (1530 + 349.7 kN with yielding steel) there is no plane:
// the failure plane of the forces is returned, the uniform eps_c2.
TEST_F(Stuetze, BeyondTheCapacityNoPlane) {
  double top = 1, bot = 1;
  EXPECT_EQ(Calc_Dehnungszustand(&qm, areas, depths, 2, -2000.0, 0.0, 0, &top, &bot), 1);
  EXPECT_NEAR(top, -0.002, 1e-9);
  EXPECT_NEAR(bot, -0.002, 1e-9);
}

// The bracketing search alone finds the same planes, also for a section of concrete only.
TEST_F(Stuetze, SearchFindsTheSamePlanes) {
  double top, bot;
  ASSERT_EQ(Search_Dehnungszustand(&qm, areas, depths, 2, -1000.0, 0.0, 0, &top, &bot), 0);
  // 0.0025 kN of residual on a stiffness of 1.15e6 kN per unit strain.
  EXPECT_NEAR(top, Gleichmaessig(-1000.0), 3e-9);
  EXPECT_NEAR(bot, Gleichmaessig(-1000.0), 3e-9);
  // Concrete only: 1530·(2x - x²) = 1000.
  const double x = 1.0 - std::sqrt(1.0 - 1000.0 / 1530.0);
  ASSERT_EQ(Search_Dehnungszustand(&qm, nullptr, nullptr, 0, -1000.0, 0.0, 0, &top, &bot), 0);
  EXPECT_NEAR(top, -0.002 * x, 5e-9);
  EXPECT_NEAR(bot, -0.002 * x, 5e-9);
  // Beyond the capacity: no change of sign, and the failure plane.
  EXPECT_EQ(Search_Dehnungszustand(&qm, areas, depths, 2, -2000.0, 0.0, 0, &top, &bot), 2);
  EXPECT_NEAR(top, -0.002, 1e-9);
}

// A singly reinforced beam (30 x 50 cm, d = 45 cm, 10 cm²) at its bending resistance:
// x = As·fy / (alpha_R·b·fc), MRd = As·fy·(d - ka·x); the plane is the limit plane with
// eps_cu at the top and eps_cu·(d - x)/x at the steel.
TEST(Calc_Dehnungszustand, SinglyReinforcedBeamAtItsResistance) {
  Qm_Struct qm = Balken();
  const double As = 10e-4, d = 0.45, F = As * 435000.0;
  const double x = F / (kAlphaR * 0.3 * 17000.0);
  const double MRd = F * (d - kKa * x);
  const double areas[1] = {As}, depths[1] = {d};
  double top, bot;
  ASSERT_EQ(Calc_Dehnungszustand(&qm, areas, depths, 1, 0.0, MRd, 0, &top, &bot), 0);
  EXPECT_NEAR(top, -0.0035, 2e-6);
  const double steel = Dehnung_Linear(0.0, top, 0.5, bot, d);
  EXPECT_NEAR(steel, 0.0035 * (d - x) / x, 2e-5);
  double Nr, Mr;
  Calc_Qm_Schnittgroessen(&qm, areas, depths, 1, top, bot, 0, &Nr, &Mr);
  EXPECT_LE(std::hypot(Nr, Mr - MRd), 0.0025);
  // Slightly above the resistance a plane still exists (the plateau has no end), but it
  // lies beyond eps_cu.
  ASSERT_EQ(Calc_Dehnungszustand(&qm, areas, depths, 1, 0.0, 1.002 * MRd, 0, &top, &bot), 2);
  EXPECT_LT(top, -0.0035 * 1.001);
  // Hogging: the same beam turned over.
  const double flipped[1] = {0.5 - d};
  ASSERT_EQ(Calc_Dehnungszustand(&qm, areas, flipped, 1, 0.0, -MRd, 0, &top, &bot), 0);
  EXPECT_NEAR(bot, -0.0035, 2e-6);
}

// The limit strains of a plane: 1 ‰ of tolerance on every limit; fully compressed planes
// rest on eps_c2 at the pivot depth (3/7 h); the tension steel is held to the limit of its
// own law.
TEST(Ueberschreitet_Grenzdehnung, LimitsOfAPlane) {
  Qm_Struct qm{};
  Init_Qm(&qm);  // h 0.2, layers at 0.03 and 0.16, eps_u_t 5 ‰ in every law
  qm.steel[1].eps_u_t = 0.025;
  const double depths[2] = {0.03, 0.16};
  const double h = qm.h;
  // Bottom strain of the plane with epsTop at the top and epsZ at depth z, and top strain
  // of the plane with epsBot at the bottom and epsZ at z.
  auto through = [h](double epsTop, double z, double epsZ) {
    return epsTop + (epsZ - epsTop) * h / z;
  };
  auto over = [h](double epsBot, double z, double epsZ) {
    return (epsZ - epsBot * z / h) / (1.0 - z / h);
  };
  struct Case {
    double top, bot;
    int n, expected;
  } cases[] = {
      {-0.003503, 0.01, 2, 0},   // within eps_cu·1.001
      {-0.00351, 0.01, 2, 1},    // beyond
      {0.004, -0.003503, 2, 0},  // bottom compressed
      // Tension steel of the lower layer at 24 ‰ passes its 25 ‰ (law 2) ...
      {-0.001, through(-0.001, 0.16, 0.024), 2, 0},
      {-0.001, through(-0.001, 0.16, 0.024), 0, 0},
      // ... and fails beyond 25.025 ‰.
      {-0.001, through(-0.001, 0.16, 0.0251), 2, 1},
      // The upper layer in tension has law 1 with 5 ‰.
      {over(-0.001, 0.03, 0.005004), -0.001, 2, 0},
      {over(-0.001, 0.03, 0.00501), -0.001, 2, 1},
      {over(-0.001, 0.03, 0.00501), -0.001, 0, 1},
      // Fully compressed: -3.4 ‰ at the top, -1.5 ‰ at the bottom puts -2.59 ‰ at 3/7 h.
      {-0.0034, -0.0015, 2, 1},
      // On the pivot: -3.0 ‰ at the top and -2.0 ‰ at 3/7 h.
      {-0.003, -0.002 + (-0.002 + 0.003) * 4.0 / 3.0, 2, 0},
      {-0.002, -0.002, 2, 0},  // uniform eps_c2
      {-0.0021, -0.0021, 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ueberschreitet_Grenzdehnung(&qm, depths, c.n, 0, c.top, c.bot), c.expected)
        << c.top << " " << c.bot << " n " << c.n;
  }
}
