// Temperature field under the standard fire: the thermal laws of EN 1991-1-2 and EN 1992-1-2
// 3.3, the field of a slab heated on one face against an independent fine solution, and the
// grid, abort and failure behaviour.
#include "stbnch/heat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/events.h"
#include "platform/messages.h"
#include "ui/dbgalloc.h"

namespace {

// A fresh input with the given outline; lower conductivity limit, siliceous, u 1.5 %,
// rho 2300, alpha_c 25, emissivity 0.7.
BetonHeatInput& Eingabe(int shape, double b1, double h1, int ny, int nz, int exposed,
                        double duration) {
  BetonHeatInput& in = BetonHeat_Input;
  Init_BetonHeatInput(&in);
  in.shape = shape;
  in.b1 = b1;
  in.h1 = h1;
  in.ny = ny;
  in.nz = nz;
  in.exposedSides = exposed;
  in.aggregate = 0;
  in.envCode = 0;
  in.conductivityMode = 1;
  in.conductivityUpper = 0;
  in.duration = duration;
  return in;
}

// Temperature of the first node of the row z at y.
double Theta(const BetonHeatProfil& p, double y, double z) {
  for (int i = 0; i < p.nCells; ++i)
    if (std::fabs(p.cells[i].y - y) < 1e-6 && std::fabs(p.cells[i].z - z) < 1e-6)
      return p.cells[i].theta;
  return -999.0;
}

}  // namespace

// Standard fire theta_g = 20 + 345 log10(8 t + 1) (EN 1991-1-2 (3.4)): 841.8, 945.3, 1006.0,
// 1049.0 °C at 30, 60, 90, 120 min. Conductivity (3.7), (3.8) at 20 °C: 2 - 0.2451 0.2 +
// 0.0107 0.04 = 1.9514 and 1.36 - 0.0272 + 0.000228 = 1.3330; at 500 °C 1.0420 and 0.8225.
// Specific heat peak (3.3.2 (2)): 900 + 380 1.5 = 1470 at u 1.5 %, 2020 at 3 %; density
// 2300 (0.98 - 0.03 100/200) = 2219.5 at 300 °C.
TEST(Heat, ThermalLaws) {
  const double gas[][2] = {{30, 841.8}, {60, 945.3}, {90, 1006.0}, {120, 1049.0}};
  for (const auto& g : gas) EXPECT_NEAR(Calc_Gastemperatur(20, g[0]), g[1], 0.05) << g[0];
  EXPECT_NEAR(Get_Waermeleitfaehigkeit(20, 0, 1, 0, 1, 0), 1.9514, 1e-4);
  EXPECT_NEAR(Get_Waermeleitfaehigkeit(20, 0, 0, 0, 1, 0), 1.3330, 1e-4);
  EXPECT_NEAR(Get_Waermeleitfaehigkeit(500, 0, 1, 0, 1, 0), 1.0420, 1e-4);
  EXPECT_NEAR(Get_Waermeleitfaehigkeit(500, 0, 0, 0, 1, 0), 0.8225, 1e-4);
  // Interpolated halfway between the limits (mode 0, factor 0.5).
  EXPECT_NEAR(Get_Waermeleitfaehigkeit(500, 0, 0, 0, 0, 0.5), (1.0420 + 0.8225) / 2, 1e-4);
  EXPECT_NEAR(Get_Spez_Waerme(110, 1.5, 0, 0), 1470.0, 1e-9);
  EXPECT_NEAR(Get_Spez_Waerme(110, 3.0, 0, 0), 2020.0, 0.001);
  EXPECT_NEAR(Get_Spez_Waerme(300, 1.5, 0, 0), 1050.0, 1e-9);
  EXPECT_NEAR(Get_Spez_Waerme(500, 1.5, 0, 0), 1100.0, 1e-9);
  EXPECT_NEAR(Get_Spez_Waerme(150, 0.0, 0, 0), 950.0, 1e-9);
  EXPECT_NEAR(Get_Rohdichte(300, 2300, 0), 2219.5, 1e-9);
  // Fluxes at 20 °C surface in the gas of 30 min: 25 (20 - 841.8) and 0.7 sigma (293.15⁴ -
  // 1114.95⁴).
  const double g = Calc_Gastemperatur(20, 30);
  EXPECT_NEAR(Calc_Konvektion(20, 20, 20, 30, 30, 25), 25 * (20 - g), 1e-9);
  EXPECT_NEAR(Calc_Strahlung(20, 20, 20, 30, 30, 0.7),
              0.7 * 5.6704e-8 * (std::pow(293.15, 4) - std::pow(g + 273.15, 4)), 1e-6);
}

// Slab 20 cm heated on one face (the other adiabatic), grid 0.5 cm across: against
// an own implicit finite-volume solution (0.25 mm, 0.5 s, converged to 0.1 °C; close to
// EN 1992-1-2 Fig. A.2): 60 min 896.1, 681.1, 517.3, 393.4, 299.3, 227.0 °C and 30 min
// 753.0, 507.7, 343.2, 231.5, 154.9, 106.0 °C at 0, 10, ..., 50 mm; within 3 °C. The field is
// computed on three rows and fills the full height.
TEST(Heat, SlabHeatedOnOneFace) {
  const double ref[2][6] = {{753.0, 507.7, 343.2, 231.5, 154.9, 106.0},
                            {896.1, 681.1, 517.3, 393.4, 299.3, 227.0}};
  for (int k = 0; k < 2; ++k) {
    BetonHeatInput& in = Eingabe(0, 20, 100, 40, 4, 1, k ? 60 : 30);
    ASSERT_EQ(BetonHeatTransport(&in), 1);
    const BetonHeatProfil& p = in.profile;
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.nCells, 41 * 5);
    for (int m = 0; m < 6; ++m) {
      for (double z : {0.0, 50.0, 100.0})
        EXPECT_NEAR(Theta(p, m * 1.0, z), ref[k][m], 3.0) << k << " " << m << " " << z;
    }
    // Every node is concrete again; the last row is the bottom edge.
    for (int i = 0; i < p.nCells; ++i) EXPECT_EQ(p.cells[i].kind, 1);
    EXPECT_TRUE(p.cells[p.nCells - 1].flags & 4);
    EXPECT_FALSE(p.cells[2 * 41].flags & 4);
    Init_BetonHeatProfil(&in.profile);
    EXPECT_EQ(in.profile.cells, nullptr);
  }
}

// Without convection and radiation the exposed faces follow the gas exactly; the last step is
// shortened, so a 30.5-min field on a coarse grid (1-min steps) ends at 30.5 min, not 31.
TEST(Heat, FixedSurfaceEndsAtTheDuration) {
  BetonHeatInput& in = Eingabe(0, 100, 100, 20, 20, 15, 30.5);
  in.alphaC = 0.0;
  in.emissivity = 0.0;
  ASSERT_EQ(BetonHeatTransport(&in), 1);
  EXPECT_EQ(in.profile.dt, 1.0);
  EXPECT_DOUBLE_EQ(Theta(in.profile, 0, 50), Calc_Gastemperatur(20, 30.5));
  EXPECT_DOUBLE_EQ(Theta(in.profile, 50, 0), Calc_Gastemperatur(20, 30.5));
  EXPECT_LT(Theta(in.profile, 50, 50), 25.0);
  Init_BetonHeatProfil(&in.profile);
}

// Every concrete node of the odd outlines (ring, three parts) warms between the ambient and
// the gas temperature: no node without a needed neighbour falls to -1 °C and cools the rest.
// A full circle has no inner face (0x40), a ring has one.
TEST(Heat, OutlinesStayBetweenAmbientAndGas) {
  struct Fall {
    int shape;
    double b1, h1, b2, h2, b3, h3;
    int ny, nz, exposed;
  } const cases[] = {
      {1, 40, 0, 0, 0, 0, 0, 16, 16, 15},
      {1, 40, 20, 0, 0, 0, 0, 16, 16, 15},
      {2, 60, 20, 20, 40, 0, 0, 12, 12, 15},
      {3, 30, 30, 60, 15, 80, 15, 16, 12, 15},
      {3, 30, 30, 60, 15, 80, 15, 16, 12, 4},
      // A web one node wide between two flanges: its nodes have no neighbour across at all.
      {3, 0.5, 30, 20, 10, 20, 10, 20, 25, 15},
  };
  const double gas = Calc_Gastemperatur(20, 20);
  for (const Fall& c : cases) {
    BetonHeatInput& in = Eingabe(c.shape, c.b1, c.h1, c.ny, c.nz, c.exposed, 20);
    in.b2 = c.b2;
    in.h2 = c.h2;
    in.b3 = c.b3;
    in.h3 = c.h3;
    ASSERT_EQ(BetonHeatTransport(&in), 1) << c.shape;
    int inner = 0, concrete = 0;
    for (int i = 0; i < in.profile.nCells; ++i) {
      const BetonHeatZelle& z = in.profile.cells[i];
      if (z.kind != 1) continue;
      ++concrete;
      EXPECT_GE(z.theta, 20.0 - 1e-6) << c.shape << " node " << i;
      EXPECT_LE(z.theta, gas) << c.shape << " node " << i;
      if (z.flags & 0x40) ++inner;
    }
    EXPECT_GT(concrete, 0);
    if (c.shape == 1) {
      EXPECT_EQ(inner > 0, c.h1 > 0) << c.h1;
    }
    Init_BetonHeatProfil(&in.profile);
  }
}

// Two parts of equal width: part 2 is widened by a spacing on each side (b1 + 2 dy).
TEST(Heat, EqualPartsAreWidened) {
  BetonHeatInput& in = Eingabe(2, 30, 20, 30, 10, 12, 1);
  in.b2 = 30;
  in.h2 = 20;
  in.nz = 10;
  in.duration = 1;
  ASSERT_EQ(BetonHeatTransport(&in), 1);
  EXPECT_DOUBLE_EQ(in.b2, 32.0);
  Init_BetonHeatProfil(&in.profile);
}

// Failures give 0 and no field: no divisions, an unknown outline, a spacing below 0.01 cm.
TEST(Heat, Failures) {
  for (int k = 0; k < 3; ++k) {
    BetonHeatInput& in = Eingabe(0, 20, 20, 10, 10, 15, 5);
    if (k == 0) in.ny = 0;
    if (k == 1) in.shape = 7;
    if (k == 2) in.b1 = 0.05;
    EXPECT_EQ(BetonHeatTransport(&in), 0) << k;
    EXPECT_EQ(in.profile.status, 0);
    EXPECT_EQ(in.profile.cells, nullptr);
  }
}

// A grid that does not fit is refused like the other input faults, before anything is
// allocated: a square of 655.36 cm with 65536 divisions each way (0.01 cm) has 65537² =
// 4.3e9 nodes, beyond an int; 460 cm with 46000 divisions has 2.1e9 nodes, within an int, but
// at more than 56 bytes a node (the node record alone) needs more than 118 GB. The tracked
// allocation set to fail its next call shows that no allocation was made: the next field,
// a small one, meets the failure.
TEST(Heat, GridsThatDoNotFitAreRefusedBeforeAllocating) {
  for (auto [b, n] : {std::pair{655.36, 65536}, {460.0, 46000}}) {
    BetonHeatInput& in = Eingabe(0, b, b, n, n, 15, 30);
    Set_Dbg_Alloc_Fehler(0);
    EXPECT_EQ(BetonHeatTransport(&in), 0) << b;
    EXPECT_EQ(in.profile.status, 0);
    EXPECT_EQ(in.profile.cells, nullptr);
    BetonHeatInput& klein = Eingabe(0, 20, 20, 10, 10, 15, 5);
    EXPECT_EQ(BetonHeatTransport(&klein), 0) << "an allocation was made for " << b;
    Set_Dbg_Alloc_Fehler(-1);
    EXPECT_EQ(BetonHeatTransport(&klein), 1);
    Init_BetonHeatProfil(&klein.profile);
  }
}

// Esc during the computation asks whether to stop; yes (the headless answer) ends it with -1
// and no field.
TEST(Heat, EscAbortsWithoutAField) {
  Reset_Host_Events();
  Reset_Recorded_Messages();
  Queue_Host_Key(27);
  BetonHeatInput& in = Eingabe(0, 20, 20, 10, 10, 15, 10);
  EXPECT_EQ(BetonHeatTransport(&in), -1);
  EXPECT_EQ(in.profile.cells, nullptr);
  bool asked = false;
  for (const std::string& m : Recorded_Messages())
    if (m.find("Soll die Temperaturermittlung abgebrochen werden?") != std::string::npos)
      asked = true;
  EXPECT_TRUE(asked);
  Reset_Host_Events();
}

// The middle of a section heated alike on both sides is a line of no heat flow: the 30 x 50
// column heated on four faces (40 divisions across: 0.75 cm, 41 columns) has, in its left
// half, the field of a 15 x 50 section heated on its left face, top and bottom with an
// adiabatic right face (20 divisions: 0.75 cm). At the middle column an interior node's
// balance 2 lambda (theta - theta_left) / (dy dz) equals that of the adiabatic edge node,
// lambda (theta - theta_left) / (dy dz / 2); likewise at the corners. The whole field agrees to
// rounding, however the wide section is computed.
TEST(Heat, MiddleOfASymmetricSectionIsAnAdiabaticEdge) {
  BetonHeatInput& in = Eingabe(0, 30, 50, 40, 40, 15, 30);
  ASSERT_EQ(BetonHeatTransport(&in), 1);
  BetonHeatProfil ganz = in.profile;
  in.profile.cells = nullptr;
  BetonHeatInput& halb = Eingabe(0, 15, 50, 20, 40, 1 | 4 | 8, 30);
  ASSERT_EQ(BetonHeatTransport(&halb), 1);
  ASSERT_EQ(ganz.nCells, 41 * 41);
  ASSERT_EQ(halb.profile.nCells, 21 * 41);
  EXPECT_DOUBLE_EQ(ganz.dt, halb.profile.dt);
  for (int i = 0; i < 41; ++i)
    for (int j = 0; j < 41; ++j) {
      const double th = ganz.cells[i * 41 + j].theta;
      // Heated faces alike: mirror images across the middle are equal.
      EXPECT_NEAR(th, ganz.cells[i * 41 + 40 - j].theta, 1e-9) << i << " " << j;
      EXPECT_NEAR(th, ganz.cells[(40 - i) * 41 + j].theta, 1e-9) << i << " " << j;
      if (j <= 20) {
        EXPECT_NEAR(th, halb.profile.cells[i * 21 + j].theta, 1e-9) << i << " " << j;
      }
    }
  // The corner heats from two faces, the middle of the section stays near ambient.
  EXPECT_GT(ganz.cells[0].theta, ganz.cells[20].theta);
  EXPECT_LT(ganz.cells[20 * 41 + 20].theta, 30.0);
  Init_BetonHeatProfil(&halb.profile);
  Init_BetonHeatProfil(&ganz);
}

// The explicit step is the stability limit of the coldest node, 2 min(dy², dz²) rho c /
// (9.6e6 lambda) min: the 30 x 50 column on 80 x 80 divisions (dy 0.375, dz 0.625 cm) at
// 20 °C, rho c = 2300 900 = 2.07e6 J/(m³ K), lambda (lower limit, EN 1992-1-2 (3.8)) = 1.36 -
// 0.0272 + 0.000228 = 1.333028 W/(m K): dt = 2 0.140625 2.07e6 / (9.6e6 1.333028) = 0.045494
// min; the first step of 1 min is cut to it at once and kept.
TEST(Heat, StepIsTheStabilityLimitOfTheColdConcrete) {
  BetonHeatInput& in = Eingabe(0, 30, 50, 80, 80, 15, 2);
  ASSERT_EQ(BetonHeatTransport(&in), 1);
  EXPECT_NEAR(in.profile.dt, 2 * 0.140625 * 2.07e6 / (9.6e6 * 1.333028), 1e-6);
  Init_BetonHeatProfil(&in.profile);
}
