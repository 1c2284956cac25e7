// Evaluation of a temperature field: point temperatures (interpolated, on the last row and
// column, mirrored beyond), the equivalent temperature of the mean thermal strain, the
// thermal-strain plane and its turn into the section frame, the turn of coordinates, the bar
// temperatures of a general section and the shift of a section.
#include "stbnch/brand_auswertung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "stbnch/brand.h"
#include "stbnch/heat.h"
#include "section/xmasque.h"

namespace {

// (ny + 1) x (nz + 1) concrete nodes at spacing h; theta(y, z).
std::vector<BetonHeatZelle> Raster(int ny, int nz, double h, double (*theta)(double, double)) {
  std::vector<BetonHeatZelle> c((ny + 1) * (nz + 1));
  Init_BetonHeatZellen(c.data(), static_cast<int>(c.size()));
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= ny; ++i) {
      const int k = j * (ny + 1) + i;
      BetonHeatZelle& z = c[k];
      z.number = k + 1;
      z.kind = 1;
      z.y = i * h;
      z.z = j * h;
      z.theta = theta(z.y, z.z);
      z.left = i > 0 ? k - 1 : -1;
      z.right = i < ny ? k + 1 : -1;
      z.above = j > 0 ? k - (ny + 1) : -1;
      z.below = j < nz ? k + ny + 1 : -1;
      z.flags = (i == 0 ? 1 : 0) | (i == ny ? 2 : 0) | (j == nz ? 4 : 0) | (j == 0 ? 8 : 0);
      if ((z.flags & 3) && (z.flags & 12)) z.flags |= 0x10;
    }
  return c;
}

double Ebene(double y, double z) { return 100.0 + 10.0 * y + 2.0 * z; }

}  // namespace

// A field linear in y and z is reproduced exactly between nodes; a point on the last
// column or row is read there, a point beyond is mirrored back (y = 32 -> 28); before the
// first node the temperature cannot be determined (0).
TEST(BrandAuswertung, Punkttemperatur) {
  auto c = Raster(12, 4, 2.5, Ebene);
  const int n = static_cast<int>(c.size());
  const double punkte[][3] = {
      {3.7, 1.2, Ebene(3.7, 1.2)},
      {30.0, 10.0, Ebene(30.0, 10.0)},
      {30.0, 4.0, Ebene(30.0, 4.0)},
      {32.0, 5.0, Ebene(28.0, 5.0)},
      {0.0, 0.0, 100.0},
      {-0.1, 5.0, 0.0},
  };
  for (const auto& p : punkte)
    EXPECT_NEAR(Get_Brand_Punkttemperatur(p[0], p[1], n, c.data()), p[2], 1e-9)
        << p[0] << " " << p[1];
  EXPECT_EQ(Get_Brand_Punkttemperatur(1, 1, 0, nullptr), 0.0);
  EXPECT_NEAR(Get_Brand_Maxtemperatur(n, c.data()), Ebene(30, 10), 1e-9);
  // Region mean: the nodes of the first column, 100 + 2 z over z = 0 .. 10.
  EXPECT_NEAR(Calc_Brand_Bereichstemperatur(-0.01, -0.01, 0.01, 10.01, n, c.data(), 0), 110.0,
              1e-9);
  c[0].kind = 2;
  EXPECT_NEAR(Calc_Brand_Bereichstemperatur(-0.01, -0.01, 0.01, 10.01, n, c.data(), 1),
              (105.0 + 110.0 + 115.0 + 120.0) / 4.0, 1e-9);
}

// At 20 °C the siliceous strain (3.3) is -1.8e-4 + 9e-6 20 + 2.3e-11 8000 = 1.84e-7: a tiny
// positive mean strain (1.84e-4 per mille) and an equivalent temperature of 20 °C. The strain
// handed back is that of the temperature found to 0.01 °C (9e-6 0.01 = 9e-5 per mille). With
// the cell filter on, damaged nodes drop out of the mean.
TEST(BrandAuswertung, DehnungstemperaturUndFilter) {
  auto c = Raster(4, 4, 2.5, [](double, double) { return 20.0; });
  const int n = static_cast<int>(c.size());
  Reset_Brand_Zellfilter();
  double eps = -1.0;
  EXPECT_NEAR(Calc_Brand_Dehnungstemperatur(-1, -1, 11, 11, n, c.data(), 0, &eps), 20.0, 0.01);
  EXPECT_NEAR(eps, 1.84e-4, 1e-4);
  EXPECT_NEAR(Calc_Brand_Mitteldehnung(n, c.data(), 0, 0, 0), 1.84e-4, 1e-4);

  // Lightweight (8e-6 (theta - 20)): one node at 520 °C among 25 gives 4/25 per mille.
  c[0].theta = 520.0;
  EXPECT_NEAR(Calc_Brand_Mitteldehnung(n, c.data(), 0, 2, 0), 4.0 / 25.0, 1e-4);
  c[0].kind = 2;
  Set_Brand_Zellfilter(1);
  EXPECT_NEAR(Calc_Brand_Mitteldehnung(n, c.data(), 0, 2, 0), 0.0, 1e-12);
  Reset_Brand_Zellfilter();
  EXPECT_EQ(Calc_Brand_Mitteldehnung(n, c.data(), 45, 2, 1), 0.0);  // band of no direction
}

// Thermal-strain plane. Uniform heating: no curvature, direction 0. A field linear in y
// (lightweight: eps = 8e-6 10 y per cm) bends about z with k = 100 8e-5 = 8e-3 1/m; the
// control areas of the edge nodes put the node values 0.35 % off the exact integral. The
// turn back into the section frame by the field angle: 0 (-ky, -kz), 90 (kz, -ky),
// 180 (ky, kz), 270 (-kz, ky), any other angle (0, 0).
TEST(BrandAuswertung, Dehnungsebene) {
  auto u = Raster(12, 4, 2.5, [](double, double) { return 300.0; });
  double eps, kappa, dir;
  Calc_Brand_Dehnungsebene(static_cast<int>(u.size()), u.data(), 0, 0, &eps, &kappa, &dir);
  EXPECT_NEAR(eps, 1000.0 * Get_Beton_Waermedehnung(300.0, 0), 1e-9);
  EXPECT_EQ(kappa, 0.0);
  EXPECT_EQ(dir, 0.0);

  auto c = Raster(12, 4, 2.5, [](double y, double) { return 20.0 + 10.0 * y; });
  const int n = static_cast<int>(c.size());
  const double ky = 8e-3 * 1.00347;
  const struct {
    int angle;
    double c1, c2;
  } faelle[] = {{0, -ky, 0}, {90, 0, -ky}, {180, ky, 0}, {270, 0, ky}, {45, 0, 0}};
  for (const auto& f : faelle) {
    double m, c1, c2;
    Calc_Brand_Dehnungsebene_Zellen(n, c.data(), f.angle, 2, 0, &m, &c1, &c2);
    EXPECT_NEAR(c1, f.c1, 2e-5) << f.angle;
    EXPECT_NEAR(c2, f.c2, 2e-5) << f.angle;
    EXPECT_NEAR(m, 8e-6 * 150.0, 1e-9);  // mean of the linear field at y = 15
  }
  Calc_Brand_Dehnungsebene(n, c.data(), 180, 2, &eps, &kappa, &dir);
  EXPECT_NEAR(kappa, ky, 2e-5);
  EXPECT_NEAR(dir, 0.0, 1e-9);
}

// Section coordinates into the field frame (B 30, H 50): the table of the four angles,
// centred and from the edge, and 45 degrees leaving the point alone.
TEST(BrandAuswertung, TransformKoordinaten) {
  const struct {
    int angle, centred;
    double y, z;
  } faelle[] = {
      {0, 1, 15 - 4, 25 - 7},   {0, 0, 15 - 4, 50 - 7},   {90, 1, 25 - 7, 15 + 4},
      {90, 0, 50 - 7, 15 + 4},  {180, 1, 4 + 15, 7 + 25}, {180, 0, 4 + 15, 7},
      {270, 1, 7 + 25, 15 - 4}, {270, 0, 7, 15 - 4},      {45, 1, 4, 7},
  };
  for (const auto& f : faelle) {
    double y = 4.0, z = 7.0;
    Transform_Brand_Koordinaten(&y, &z, f.angle, f.centred, 30.0, 50.0);
    EXPECT_DOUBLE_EQ(y, f.y) << f.angle << " " << f.centred;
    EXPECT_DOUBLE_EQ(z, f.z) << f.angle << " " << f.centred;
  }
  EXPECT_EQ(Calc_Druckspannung_2Promille(200000.0, 0.0), -400.0);
  EXPECT_EQ(Calc_Druckspannung_2Promille(-1.0, 0.0), 0.0);
}

// A ring (two circles on one centre node) with a steel point group: the shift moves every
// node once, the shared centre included; the bar temperatures follow the turned points.
TEST(BrandAuswertung, StabtemperaturenUndVerschieben) {
  BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
  ASSERT_NE(q, nullptr);
  BTN_Spannungsdehnungslinie* beton =
      Copy_BTN_Spannungsdehnungslinie(Get_BTN_Standardlinie("C30/37"));
  BTN_Spannungsdehnungslinie* stahl =
      Copy_BTN_Spannungsdehnungslinie(Get_BTN_Standardlinie("BSt 500 S"));
  beton->header.interne_nummer = stahl->header.interne_nummer = 0;
  ASSERT_TRUE(Insert_BTN_Spannungsdehnungslinie(q, beton) &&
              Insert_BTN_Spannungsdehnungslinie(q, stahl));
  BTN_Querschnittsknoten* m = Create_BTN_Querschnittsknoten(1, 0.0, 0.0);
  BTN_Querschnittsknoten* b1 = Create_BTN_Querschnittsknoten(2, 0.05, 0.10);
  BTN_Querschnittsknoten* b2 = Create_BTN_Querschnittsknoten(3, -0.05, -0.10);
  for (auto* k : {m, b1, b2}) ASSERT_TRUE(Insert_BTN_Querschnittsknoten(q, k));
  BTN_Querschnittsgruppe* aussen = Create_BTN_Querschnittskreis(1, beton, m, 0.15);
  BTN_Querschnittsgruppe* innen = Create_BTN_Querschnittskreis(2, beton, m, -0.05);
  BTN_Querschnittsgruppe* staebe = Create_BTN_Querschnittspunktgruppe(3, stahl);
  ASSERT_TRUE(Add_BTN_Querschnittspunkt(staebe, b1, 0.0001) &&
              Add_BTN_Querschnittspunkt(staebe, b2, 0.0001));
  for (auto* g : {aussen, innen, staebe}) ASSERT_TRUE(Insert_BTN_Querschnittsgruppe(q, g));

  // Field 30 x 30 linear in y and z; centred, angle 180: (y, z) cm -> (y + 15, z + 15).
  auto c = Raster(12, 12, 2.5, Ebene);
  double t[4] = {0, 0, 0, 0};
  EXPECT_EQ(
      Get_Brand_Stabtemperaturen(30, 30, q, static_cast<int>(c.size()), c.data(), 180, 1, 4, t), 2);
  EXPECT_NEAR(t[0], Ebene(20, 25), 1e-9);
  EXPECT_NEAR(t[1], Ebene(10, 5), 1e-9);
  EXPECT_EQ(
      Get_Brand_Stabtemperaturen(30, 30, q, static_cast<int>(c.size()), c.data(), 180, 1, 1, t), 1);

  EXPECT_EQ(Move_BTN_Querschnitt(q, 2.0, -3.0), 1);
  EXPECT_NEAR(m->y, 0.02, 1e-12);  // once, though both circles hold it
  EXPECT_NEAR(m->z, -0.03, 1e-12);
  EXPECT_NEAR(b1->y, 0.07, 1e-12);
  EXPECT_NEAR(b2->z, -0.13, 1e-12);
  Destroy_BTN_Querschnitt(q);
  EXPECT_EQ(Move_BTN_Querschnitt(nullptr, 1, 1), 0);
}
