// Fire design of a section by the reduced section of EN 1992-1-2 Annex B: the zone method on
// a hand-built field (zone temperatures, (B.11), (B.12), the 4/3 power), the isotherm method,
// the damaged nodes, the exposure cases of a rectangle, two and three parts, and the field
// store (reuse, wrap after 100 fields).
#include "stbnch/brand_material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "stbem/dru_brand.h"
#include "stbnch/brand.h"
#include "stbnch/brand_speicher.h"
#include "ui/dbgalloc.h"

namespace {

// A rectangular grid of (ny + 1) x (nz + 1) concrete nodes, dy = dz = h, whose temperature
// depends on y only.
void Rasterfeld(BetonHeatProfil* p, int ny, int nz, double h, double (*theta)(double y)) {
  Init_BetonHeatProfil(p);
  const int n = (ny + 1) * (nz + 1);
  p->cells =
      static_cast<BetonHeatZelle*>(Dbg_Calloc("test", 0, "Rasterfeld", n, sizeof(BetonHeatZelle)));
  p->nCells = n;
  p->dy = p->dz = h;
  p->dt = 0.1;
  p->status = 2;
  Init_BetonHeatZellen(p->cells, n);
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= ny; ++i) {
      const int k = j * (ny + 1) + i;
      BetonHeatZelle& c = p->cells[k];
      c.number = k + 1;
      c.kind = 1;
      c.y = i * h;
      c.z = j * h;
      c.theta = theta(c.y);
      c.left = i > 0 ? k - 1 : -1;
      c.right = i < ny ? k + 1 : -1;
      c.above = j > 0 ? k - (ny + 1) : -1;
      c.below = j < nz ? k + ny + 1 : -1;
      c.flags = (i == 0 ? 1 : 0) | (i == ny ? 2 : 0) | (j == nz ? 4 : 0) | (j == 0 ? 8 : 0);
      if ((c.flags & 3) && (c.flags & 12)) c.flags |= 0x10;
    }
}

// 700, 500, 350, 250, 180, 140, 120 °C from each face of a 30 cm wide wall to its centre.
double Wandtemperatur(double y) {
  static const double t[7] = {700, 500, 350, 250, 180, 140, 120};
  const int i = static_cast<int>(std::lround(std::fmin(y, 30.0 - y) / 2.5));
  return t[std::min(i, 6)];
}

class BrandMaterial : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Brand_Profilspeicher();
    std::memset(&r_, 0, sizeof r_);
  }
  void TearDown() override {
    Init_BetonBrandRes(&r_);
    Reset_Brand_Profilspeicher();
  }
  // Inputs of the wall exposed left and right: width 30, height 10, 3 zones, siliceous.
  void Wand(BetonBrandRes* r) {
    r->shape = 0;
    r->exposedSides = 3;
    r->duration = 90;
    r->nZones = 3;
    r->aggregate = 0;
    r->width = 30.0;
    r->height = 10.0;
    r->density = 2300.0;
    r->alphaC = 25.0;
    r->emissivity = 0.7;
    r->moisture = 1.5;
  }
  // The hand-built field stored under the wall's inputs.
  void Wandfeld_Speichern() {
    BetonBrandRes s{};
    Wand(&s);
    Rasterfeld(&s.profile, 12, 4, 2.5, Wandtemperatur);
    ASSERT_EQ(Save_Brand_Beton(&s), 1);
    Init_BetonBrandRes(&s);
  }
  BetonBrandRes r_{};
};

}  // namespace

// Zone method, EN 1992-1-2 B.2, on the stored field (found, so no field is computed):
// w = 15, three zones of 5 cm, zone temperatures (700+500+350)/3 = 516.7, (350+250+180)/3 =
// 260.0, (180+140+120)/3 = 146.7 °C; Table 3.1 siliceous k_c = 0.575, 0.89, 0.9767.
// (B.11): k_c,m = (1 - 0.2/3)/3 (0.575 + 0.89 + 0.9767) = 0.9333 0.8139 = 0.7596, at
// 300 + (0.85 - 0.7596)/0.1 100 = 390.4 °C. Point M at the centre: 120 °C, k_c = 0.99.
// (B.12): a_z = 15 (1 - 0.7596/0.99) = 3.490 cm; with the power 4/3: 15 (1 - 0.76730^(4/3))
// = 15 (1 - 0.70240) = 4.464 cm. Nodes within a_z of an exposed face are damaged (kind 2).
TEST_F(BrandMaterial, ZonenverfahrenAmHandfeld) {
  Wandfeld_Speichern();
  Wand(&r_);
  r_.method = 0;
  r_.resultSwitch = -1;
  r_.profile.status = -1;
  ASSERT_EQ(Brand_Beton_Material(&r_), 1);
  EXPECT_EQ(r_.profile.nCells, 13 * 5);  // the stored field, not a computed one
  EXPECT_EQ(r_.profile.angle, 0);
  const double zt[3] = {516.667, 260.0, 146.667}, zk[3] = {0.575, 0.89, 0.97667};
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(r_.zoneTemps[j], zt[j], 1e-3) << j;
    EXPECT_NEAR(r_.zoneKc[j], zk[j], 1e-5) << j;
  }
  EXPECT_NEAR(r_.kcMean, 0.75963, 1e-4);
  EXPECT_NEAR(r_.thetaMean, 390.37, 0.02);
  EXPECT_NEAR(r_.wHalf, 15.0, 1e-9);
  EXPECT_NEAR(r_.zM, 5.0, 1e-9);
  EXPECT_NEAR(r_.thetaM, 120.0, 1e-9);
  EXPECT_NEAR(r_.kcM, 0.99, 1e-9);
  EXPECT_NEAR(r_.az, 3.4905, 1e-3);
  EXPECT_NEAR(r_.thetaResult, r_.thetaMean, 1e-9);
  EXPECT_NEAR(r_.kcResult, r_.kcMean, 1e-9);
  for (int i = 0; i < r_.profile.nCells; ++i) {
    const BetonHeatZelle& c = r_.profile.cells[i];
    const bool schaden = c.y <= 3.4905 || c.y >= 30.0 - 3.4905;
    EXPECT_EQ(c.kind, schaden ? 2 : 1) << c.y;
  }

  // The same with the power 4/3.
  Init_BetonBrandRes(&r_);
  Wand(&r_);
  r_.azPower = 1;
  r_.profile.status = -1;
  ASSERT_EQ(Brand_Beton_Material(&r_), 1);
  EXPECT_NEAR(r_.az, 4.464, 2e-3);
}

// Isotherm method, EN 1992-1-2 B.1: the 400 °C isotherm lies between y = 2.5 (500 °C) and
// y = 5 (350 °C): a_z = 2.5 + 2.5 (500 - 400)/(500 - 350) = 4.167 cm. Result by point M
// (resultSwitch 1): 120 °C, k_c 0.99.
TEST_F(BrandMaterial, IsothermenverfahrenAmHandfeld) {
  Wandfeld_Speichern();
  Wand(&r_);
  r_.method = 1;
  r_.isothermTemp = 400.0;
  r_.resultSwitch = 1;
  r_.profile.status = -1;
  ASSERT_EQ(Brand_Beton_Material(&r_), 1);
  EXPECT_NEAR(r_.az, 2.5 + 2.5 * 100.0 / 150.0, 1e-9);
  EXPECT_NEAR(r_.thetaResult, 120.0, 1e-9);
  EXPECT_NEAR(r_.kcResult, 0.99, 1e-9);
  int geschaedigt = 0;
  for (int i = 0; i < r_.profile.nCells; ++i) geschaedigt += r_.profile.cells[i].kind == 2;
  EXPECT_EQ(geschaedigt, 4 * 5);  // y = 0, 2.5, 27.5, 30 in each of the 5 rows

  // High-strength class 2 with the factor on a_z.
  Init_BetonBrandRes(&r_);
  Wand(&r_);
  r_.method = 1;
  r_.isothermTemp = 400.0;
  r_.hscClass = 2;
  r_.azFactor = 1.1;
  r_.profile.status = -1;
  BetonBrandRes s{};
  Wand(&s);
  s.hscClass = 2;
  Rasterfeld(&s.profile, 12, 4, 2.5, Wandtemperatur);
  ASSERT_EQ(Save_Brand_Beton(&s), 1);
  Init_BetonBrandRes(&s);
  ASSERT_EQ(Brand_Beton_Material(&r_), 1);
  EXPECT_NEAR(r_.az, 1.1 * (2.5 + 2.5 * 100.0 / 150.0), 1e-9);

  // An isotherm above every node (800 °C) leaves no damaged zone, whatever the record held.
  r_.isothermTemp = 800.0;
  r_.az = 5.0;
  r_.profile.status = -1;
  ASSERT_EQ(Brand_Beton_Material(&r_), 1);
  EXPECT_EQ(r_.az, 0.0);
}

// A field at 20 °C everywhere: every zone counts (above 19.999), no node reaches 100 °C, so
// theta_mean is 20 °C; k_c 1 and a_z 0. nZones 2 is raised to 3 in the caller's record.
TEST_F(BrandMaterial, KaltesFeldUndZonenzahl) {
  BetonBrandRes s{};
  Wand(&s);
  Rasterfeld(&s.profile, 12, 4, 2.5, [](double) { return 20.0; });
  ASSERT_EQ(Save_Brand_Beton(&s), 1);
  Init_BetonBrandRes(&s);
  Wand(&r_);
  r_.nZones = 2;
  r_.profile.status = -1;
  r_.resultSwitch = -1;
  ASSERT_EQ(Brand_Beton_Material(&r_), 1);
  EXPECT_EQ(r_.nZones, 3);
  EXPECT_DOUBLE_EQ(r_.thetaMean, 20.0);
  EXPECT_NEAR(r_.az, 0.0, 1e-9);

  // Below 20 °C no zone counts: no result, no zone arrays.
  Init_BetonBrandRes(&r_);
  Reset_Brand_Profilspeicher();
  Wand(&s);
  Rasterfeld(&s.profile, 12, 4, 2.5, [](double) { return 10.0; });
  ASSERT_EQ(Save_Brand_Beton(&s), 1);
  Init_BetonBrandRes(&s);
  Wand(&r_);
  r_.profile.status = -1;
  EXPECT_EQ(Brand_Beton_Material(&r_), 0);
  EXPECT_EQ(r_.zoneTemps, nullptr);
}

// Exposure cases of a rectangle, computed fields (3 zones, no refinement, 1 min of fire):
// the frame angle, the field's exposed sides e, its outline b1 x h1, the grid (cell =
// F/6, k = trunc(max half/cell + 0.9) raised to even, ny = 2k, nz = k v), wHalf (F or the
// largest half width) and zM = round(H/dz) dz.
TEST_F(BrandMaterial, RechteckFaelle) {
  struct Fall {
    int sides;
    double B, D;
    int angle, e;
    double b1, h1;
    int ny, nz;
    double wHalf, zM;
  };
  const Fall faelle[] = {
      // B = 20, D = 50: D >= B, D >= B/2, B < D/2.
      {15, 20, 50, 0, 15, 20, 50, 12, 12, 10, 25},   // F 10, v 2, H 25
      {3, 20, 50, 0, 3, 20, 50, 12, 6, 10, 25},      // left and right: v 1
      {7, 20, 50, 180, 11, 20, 50, 12, 12, 10, 50},  // + bottom: H = D
      {11, 20, 50, 0, 11, 20, 50, 12, 12, 10, 50},   // + top
      {12, 20, 50, 90, 3, 50, 20, 12, 6, 25, 10},    // top and bottom: F = D/2, H = B/2
      {14, 20, 50, 180, 13, 20, 50, 8, 8, 20, 25},   // + right, B < D/2: F = B
      {13, 20, 50, 0, 13, 20, 50, 8, 8, 20, 25},     // + left
      {9, 20, 50, 90, 5, 50, 20, 8, 8, 50, 0},       // top and left: e 5, H 0, F = D
      {5, 20, 50, 270, 9, 50, 20, 8, 8, 50, 20},     // bottom and left: e 9, H = B
      {10, 20, 50, 90, 9, 50, 20, 8, 8, 50, 20},     // top and right: e 9, H = B
      {6, 20, 50, 270, 5, 50, 20, 8, 8, 50, 0},      // bottom and right: e 5, H 0
      {1, 20, 50, 0, 1, 20, 50, 8, 4, 20, 25},       // left only: F = B
      {2, 20, 50, 180, 1, 20, 50, 8, 4, 20, 25},     // right only
      {8, 20, 50, 90, 1, 50, 20, 8, 4, 50, 10},      // top only: F = D
      {4, 20, 50, 270, 1, 50, 20, 8, 4, 50, 10},     // bottom only: turned 270, one face
      {0, 20, 50, 0, 0, 20, 50, 8, 4, 20, 25},       // none
      // B = 60, D = 20: D < B, D < B/2, B >= D/2.
      {15, 60, 20, 90, 15, 20, 60, 12, 12, 10, 30},  // turned: F = b1/2 = 10
      {7, 60, 20, 270, 13, 20, 60, 8, 8, 20, 30},    // sides + bottom, D < B/2: F = D
      {11, 60, 20, 90, 13, 20, 60, 8, 8, 20, 30},    // sides + top
      {14, 60, 20, 90, 11, 20, 60, 12, 12, 10, 60},  // top, bottom, right: H = B
      {13, 60, 20, 270, 11, 20, 60, 12, 12, 10, 60},
      {9, 60, 20, 0, 9, 60, 20, 8, 8, 60, 20},  // left and top, D < B: e 9, H = D
      {5, 60, 20, 0, 5, 60, 20, 8, 8, 60, 0},   // left and bottom: e 5, H 0
      {6, 60, 20, 180, 9, 60, 20, 8, 8, 60, 20},
      {10, 60, 20, 180, 5, 60, 20, 8, 8, 60, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "sides " << f.sides << " B " << f.B << " D " << f.D);
    Init_BetonBrandRes(&r_);
    Wand(&r_);
    r_.exposedSides = f.sides;
    r_.width = f.B;
    r_.height = f.D;
    r_.duration = 1;
    r_.conductivityMode = 1;
    r_.profile.status = -1;
    ASSERT_EQ(Brand_Beton_Material(&r_), 1);
    EXPECT_EQ(r_.profile.angle, f.angle);
    EXPECT_EQ(BetonHeat_Input.exposedSides, f.e);
    EXPECT_DOUBLE_EQ(BetonHeat_Input.b1, f.b1);
    EXPECT_DOUBLE_EQ(BetonHeat_Input.h1, f.h1);
    EXPECT_EQ(BetonHeat_Input.ny, f.ny);
    EXPECT_EQ(BetonHeat_Input.nz, f.nz);
    EXPECT_NEAR(r_.wHalf, f.wHalf, 1e-9);
    EXPECT_NEAR(r_.zM, f.zM, 1e-9);
  }
}

// Two parts: a wider lower part with both faces exposed (e 15, H = D - 0.8 hPart2), a
// narrower one turned by 180 degrees, equal widths as a rectangle (shape 0 written back);
// neither face exposed fails. Three parts: side and top (e 11, H = D), none fails.
TEST_F(BrandMaterial, ZweiUndDreiTeile) {
  struct Fall {
    int shape, sides;
    double b2, h2, b3, h3;
    int result, shapeAfter, angle, e;
    double zM;
  };
  // D = 60, B = 20, 3 zones, F = 10; wider lower part 40 x 12: halb 20, cell 1.667, k 12 ->
  // 24 x 24, dz = 60/24 = 2.5, H = 60 - 9.6 = 50.4 -> 20 dz = 50.0 (round(20.16)).
  const Fall faelle[] = {
      {2, 12, 40, 12, 0, 0, 1, 2, 0, 15, 50.0},
      {2, 4, 40, 12, 0, 0, 1, 2, 0, 4, 47.5},     // bottom only: H = D - hPart2 = 48 -> 19 dz
      {2, 8, 40, 12, 0, 0, 1, 2, 0, 11, 60.0},    // top only: H = D
      {2, 12, 10, 12, 0, 0, 1, 2, 180, 15, 0.0},  // narrower lower part: turned, see below
      {2, 12, 20, 12, 0, 0, 1, 0, 0, 15, 30.0},   // equal widths: rectangle, H = D/2
      {2, 3, 40, 12, 0, 0, 0, 2, 0, 0, 0.0},      // neither top nor bottom
      {3, 9, 40, 12, 30, 10, 1, 3, 0, 15, 60.0},  // e 11, widened by the field to 15
      {3, 0, 40, 12, 30, 10, 0, 3, 0, 0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message()
                 << "shape " << f.shape << " sides " << f.sides << " b2 " << f.b2);
    Init_BetonBrandRes(&r_);
    Wand(&r_);
    r_.shape = f.shape;
    r_.exposedSides = f.sides;
    r_.width = 20.0;
    r_.height = 60.0;
    r_.bPart2 = f.b2, r_.hPart2 = f.h2, r_.bPart3 = f.b3, r_.hPart3 = f.h3;
    r_.duration = 1;
    r_.conductivityMode = 1;
    r_.profile.status = -1;
    ASSERT_EQ(Brand_Beton_Material(&r_), f.result);
    EXPECT_EQ(r_.shape, f.shapeAfter);
    if (!f.result) continue;
    EXPECT_EQ(r_.profile.angle, f.angle);
    EXPECT_EQ(BetonHeat_Input.exposedSides, f.e);
    if (f.angle == 180) {
      // Narrower lower part 10 x 12 turned: field part 1 = 10 x 12 on top of 20 x 48;
      // H = D - 0.8 (D - hPart2) = 60 - 38.4 = 21.6; max half 10, F 5, cell 0.833,
      // k = trunc(12.9) = 12, nz 24, dz = 60/24 = 2.5 -> round(8.64) = 9 -> 22.5.
      EXPECT_DOUBLE_EQ(BetonHeat_Input.b1, 10.0);
      EXPECT_DOUBLE_EQ(BetonHeat_Input.h1, 12.0);
      EXPECT_DOUBLE_EQ(BetonHeat_Input.b2, 20.0);
      EXPECT_NEAR(r_.zM, 22.5, 1e-9);
    } else {
      EXPECT_NEAR(r_.zM, f.zM, 1e-9);
    }
  }
}

// The store: a second design with dimensions within 0.1 cm and thermal values within 0.001
// reuses the field; the 101st field goes to slot 0 and the count restarts at 1, so the next
// search sees slot 0 only; after the 102nd, slots 0 and 1.
TEST_F(BrandMaterial, Profilspeicher) {
  BetonBrandRes s{};
  Wand(&s);
  Rasterfeld(&s.profile, 12, 4, 2.5, Wandtemperatur);
  for (int i = 0; i < 100; ++i) {
    s.duration = 1000 + i;
    ASSERT_EQ(Save_Brand_Beton(&s), 1);
  }
  EXPECT_EQ(Brand_Profilanzahl, 100);
  BetonBrandRes q{};
  Wand(&q);
  q.duration = 1050;
  q.width = 30.09;        // within 0.1 cm
  q.density = 2300.0009;  // within 0.001
  q.profile.status = -1;
  EXPECT_EQ(Check_Brand_Beton(&q), 1);
  EXPECT_EQ(q.profile.nCells, 65);
  q.width = 30.2;
  EXPECT_EQ(Check_Brand_Beton(&q), 0);
  q.width = 30.0;
  q.profile.status = 7;  // a key other than the stored status
  EXPECT_EQ(Check_Brand_Beton(&q), 0);
  q.profile.status = 2;
  EXPECT_EQ(Check_Brand_Beton(&q), 1);

  s.duration = 2000;  // the 101st
  ASSERT_EQ(Save_Brand_Beton(&s), 1);
  EXPECT_EQ(Brand_Profilanzahl, 1);
  EXPECT_EQ(Brand_Profilspeicher[0].duration, 2000);
  EXPECT_EQ(Brand_Profilspeicher[1].duration, 1001);  // still there, but no longer searched
  q.duration = 1001;
  EXPECT_EQ(Check_Brand_Beton(&q), 0);
  q.duration = 2000;
  EXPECT_EQ(Check_Brand_Beton(&q), 1);
  s.duration = 2001;  // the 102nd
  ASSERT_EQ(Save_Brand_Beton(&s), 1);
  EXPECT_EQ(Brand_Profilanzahl, 2);
  q.duration = 2001;
  EXPECT_EQ(Check_Brand_Beton(&q), 1);

  BetonBrandRes leer{};
  EXPECT_EQ(Save_Brand_Beton(&leer), 0);  // no field
  Init_BetonBrandRes(&q);
  Init_BetonBrandRes(&s);
}
