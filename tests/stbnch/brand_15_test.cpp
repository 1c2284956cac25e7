// Fire stage of the section design core: the hot values from given temperatures, the
// centric design of the hot section at 20 °C against the plastic resistance, a beam exposed
// from below computed through the temperature field, rings, and the failures (10, 1, 4)
// with their markers; every row is designed afresh after a failed one.
#include "stbnch/brand_15.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kern_fixture.h"
#include "platform/events.h"
#include "stbem/dru_brand.h"
#include "stbnch/brand_speicher.h"
#include "stbnch/heat.h"
#include "stbnch/nwcalc_15.h"

namespace {

class BrandKern : public KernTest {
 protected:
  void SetUp() override {
    KernTest::SetUp();
    Reset_Calc_15_Brand();
    Reset_Brand_Profilspeicher();
  }
  void TearDown() override {
    Reset_Calc_15_Brand();
    Reset_Brand_Profilspeicher();
    KernTest::TearDown();
  }
  // Fills the work record for task 41 and switches the fire design on with given
  // temperatures: concrete theta, both layers theta, damaged zones bottom, top, side.
  int Gegeben(const std::vector<Kern_Last>& lasten, double theta, double zb, double zt, double zs,
              int hot) {
    if (int f = Fuellen(41, lasten); f != 0) return f;
    w_.fireSwitch = 1;
    w_.fireMethod = -1;
    w_.fireTempA = theta;
    w_.fireTempLayer[0] = w_.fireTempLayer[1] = theta;
    w_.fireValueB = zb;
    w_.fireValueC = zt;
    w_.fireValueD = zs;
    w_.fireHotSection = hot;
    w_.fireBarDist = 5.0;
    return 0;
  }
  // Temperature field: exposed sides, R minutes, 3 zones, zone method.
  void Feld(int sides, int duration) {
    w_.fireSwitch = 1;
    w_.fireMethod = 0;
    w_.fireSides = sides;
    w_.fireDuration = duration;
    w_.fireSteps = 3;
    w_.fireUnitWeight = 2300.0;
    w_.fireValueA = 25.0;
    w_.fireRatio = 0.7;
    w_.fireMoisture = 1.5;
    w_.fireBarDist = 5.0;
  }
  int Lauf_Brand() { return Run_Nachweis_15(&w_, nullptr, 0); }
};

}  // namespace

// 500 °C given, siliceous C30/37 and B500 hot rolled (EN 1992-1-2 Tables 3.1, 3.2a):
// k_c 0.60 -> f_c 30 0.6 = 18.0; E 32837 0.6² = 11821; k_ct (3.4) 1 - 400/500 = 0.2 ->
// 2.9 0.2 = 0.58; eps_c1 15 and eps_cu1 32.5 per mille; f_sy 500 0.78 = 390, f_sp 500 0.36 = 180,
// E_s 200000 0.6 = 120000. Zones given: 3 at the bottom, 2 at the sides -> 30 - 4 = 26 by 50 - 3
// = 47. Without the hot design no cold design runs either: the bending areas stay 0.
TEST_F(BrandKern, GegebeneTemperaturen) {
  ASSERT_EQ(Gegeben({{0.0, 0.0, 100.0}}, 500.0, 3.0, 0.0, 2.0, 0), 0);
  ASSERT_EQ(Lauf_Brand(), 0);
  EXPECT_NEAR(w_.fireFc, 18.0, 1e-9);
  EXPECT_NEAR(w_.fireEc, 32837.0 * 0.36, 0.5);
  EXPECT_NEAR(w_.fireFct, 0.58, 0.002);
  EXPECT_NEAR(w_.fireEpsC1, 15.0, 1e-9);
  EXPECT_NEAR(w_.fireEpsCu1, 32.5, 1e-9);
  EXPECT_NEAR(w_.fireKc, 0.6, 1e-12);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(w_.fireFsy[i], 390.0, 1e-9);
    EXPECT_NEAR(w_.fireFsp[i], 180.0, 1e-9);
    EXPECT_NEAR(w_.fireEs[i], 120000.0, 1e-6);
    EXPECT_NEAR(w_.fireBarTemp[i], 500.0, 1e-12);
  }
  EXPECT_NEAR(w_.fireWidthRed, 26.0, 1e-12);
  EXPECT_NEAR(w_.fireHeightRed, 47.0, 1e-12);
  EXPECT_EQ(w_.fireRes1, nullptr);
  EXPECT_TRUE(w_.fireRes2.empty());
  EXPECT_EQ(w_.asBending[0], 0.0);
}

// High-strength concrete at 200 °C given: the class of EN 1992-1-2 Table 6.1N follows f_ck
// (6.1 (5)) when the annex gives none: C60/75 class 1, 0.90 -> f_c 54.0; C70/85 class 2, 0.75
// -> 52.5; C90/105 class 3, 0.70 -> 63.0; a class given by the annex stands (class 3 for
// C60/75: 42.0). C50/60 keeps Table 3.1 (siliceous 0.95 -> 47.5).
TEST_F(BrandKern, HochfesteKlasseNachFestigkeit) {
  struct Fall {
    double fck;
    int klasse;  // of the annex, 0 none
    double fc;
  } const faelle[] = {{60, 0, 54.0}, {70, 0, 52.5}, {90, 0, 63.0}, {60, 3, 42.0}, {50, 0, 47.5}};
  for (const Fall& f : faelle) {
    ASSERT_EQ(Gegeben({{0.0, 0.0, 100.0}}, 200.0, 0.0, 0.0, 0.0, 0), 0);
    w_.material.beton[0].f_ck = f.fck;
    const int vorher = w_.material.ec2->fireHscClass;
    w_.material.ec2->fireHscClass = f.klasse;
    ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0);
    w_.material.ec2->fireHscClass = vorher;
    EXPECT_NEAR(w_.fireFc, f.fc, 1e-9) << f.fck << " class " << f.klasse;
  }
}

// At 20 °C without damaged zones a centric 30 x 30 under N = -3000 kN: the hot laws reach
// f_c = 30 and f_y = 500 N/mm² at 2.5 per mille (eps_c1 at 20 °C; 500/200000), so
// A_s = (3000 - 0.09 30000)/500000 m² = 6.0 cm², shared by the two bars (the single-bar
// designs need more, the centric load being off their bar).
TEST_F(BrandKern, ZentrischBei20Grad) {
  Querschnitt(30.0, 30.0, 5.0);
  ASSERT_EQ(Gegeben({{-3000.0, 0.0, 0.0}}, 20.0, 0.0, 0.0, 0.0, 1), 0);
  ASSERT_EQ(Lauf_Brand(), 0);
  const Result15& r = w_.results[0];
  EXPECT_NEAR(r.asFireRow[0] + r.asFireRow[1], 6.0, 0.06);
  EXPECT_NEAR(w_.asFire[0] + w_.asFire[1], 6.0, 0.06);
  EXPECT_NEAR(w_.asSum, w_.asTotal[0] + w_.asTotal[1], 1e-12);
  EXPECT_NEAR(w_.asSum, 6.0, 0.06);
}

// Failures. A load beyond every reinforcement (the factor of the bars is bounded by 100 % of
// A_c: 0.09 (30000 + 500000) = 47700 kN < 3e6 kN): the load factor stays below 0.995, the
// row and the stage fail with 4 (the run reports 1), flags 0x40, asFire -4, asTotal[0] -1,
// asSum -1. A later row that can be designed is still designed (its own areas), the stage
// stays failed.
TEST_F(BrandKern, ZeileVersagtUndFolgezeile) {
  Querschnitt(30.0, 30.0, 5.0);
  ASSERT_EQ(Gegeben({{-3.0e6, 0.0, 0.0}, {-3000.0, 0.0, 0.0}}, 20.0, 0.0, 0.0, 0.0, 1), 0);
  EXPECT_EQ(Lauf_Brand(), 1);
  EXPECT_EQ(w_.results[0].asFireRow[0], -4.0);
  EXPECT_TRUE(w_.results[0].flags & kZeileFehler);
  EXPECT_EQ(w_.asFire[0], -4.0);
  EXPECT_EQ(w_.asTotal[0], -1.0);
  EXPECT_EQ(w_.asSum, -1.0);
  EXPECT_NEAR(w_.results[1].asFireRow[0] + w_.results[1].asFireRow[1], 6.0, 0.06);
  EXPECT_FALSE(w_.results[1].flags & kZeileFehler);
}

// The temperature field cannot be made (a T section exposed at its sides only has neither
// face of its parts): 1, every row's fire areas -1, asFire -1, totals and sum -1.0. The
// user stopping the field (Esc, answered yes): 10 and the markers -10.
TEST_F(BrandKern, FeldFehlerUndAbbruch) {
  ASSERT_EQ(Fuellen(41, {{0.0, 0.0, 100.0}}), 0);
  Feld(3, 30);
  w_.elementType = 1;
  w_.dims[1] = 15.0;
  w_.dims[4] = 80.0;
  ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 1);
  EXPECT_EQ(w_.results[0].asFireRow[0], -1.0);
  EXPECT_EQ(w_.asFire[1], -1.0);
  EXPECT_EQ(w_.asTotal[0], -1.0);
  EXPECT_EQ(w_.asSum, -1.0);

  w_.elementType = 0;
  Feld(4, 30);
  Reset_Host_Events();
  Queue_Host_Key(27);
  ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 10);
  Reset_Host_Events();
  EXPECT_EQ(w_.results[0].asFireRow[1], -10.0);
  EXPECT_EQ(w_.asFire[0], -10.0);
  EXPECT_EQ(w_.asTotal[1], -1.0);
  EXPECT_EQ(w_.asSum, -1.0);
}

// Beam 30 x 50 exposed from below for 90 minutes, through the temperature field: the
// bottom bar (5 cm above the fired face) is hot, the top bar (45 cm away) stays near 20 °C;
// the damaged zone lies at the bottom only; the work record owns the field, ten temperature
// points per bar and the three zones. A second run reuses the stored field.
TEST_F(BrandKern, BalkenVonUnten) {
  ASSERT_EQ(Fuellen(41, {{0.0, 0.0, 100.0}}), 0);
  Feld(4, 90);
  w_.fireHotSection = 1;
  ASSERT_EQ(Lauf_Brand(), 0);
  EXPECT_GT(w_.fireBarTemp[0], 300.0);
  EXPECT_LT(w_.fireBarTemp[1], 50.0);
  EXPECT_GT(w_.fireAzBottom, 0.0);
  EXPECT_EQ(w_.fireAzTop, 0.0);
  EXPECT_EQ(w_.fireAzSide, 0.0);
  EXPECT_EQ(w_.fireAngle, 270);
  EXPECT_NE(w_.fireRes1, nullptr);
  EXPECT_GT(w_.fireNodeCount, 0);
  EXPECT_EQ(w_.firePointCount, 20);
  EXPECT_EQ(w_.fireRes2.front().number, 101);
  EXPECT_EQ(w_.fireZoneCount, 3);
  EXPECT_EQ(w_.fireSteps1.size(), 3u);
  EXPECT_NEAR(w_.fireHeightRed, 50.0 - w_.fireAzBottom, 1e-12);
  EXPECT_GT(w_.asFire[0], 0.0);  // sagging: the bottom bar carries the moment
  EXPECT_NEAR(w_.asSum, w_.asTotal[0] + w_.asTotal[1], 1e-12);
  EXPECT_EQ(Brand_Profilanzahl, 1);
  const double tb = w_.fireBarTemp[0];
  ASSERT_EQ(Lauf_Brand(), 0);
  EXPECT_EQ(Brand_Profilanzahl, 1);
  EXPECT_NEAR(w_.fireBarTemp[0], tb, 1e-12);
  // The record's fire arrays go with Init_Result_15.
  Init_Result_15(&w_);
  EXPECT_EQ(w_.fireRes1, nullptr);
  EXPECT_TRUE(w_.fireRes2.empty() && w_.fireSteps1.empty() && w_.fireSteps2.empty());
  EXPECT_EQ(w_.fireNodeCount + w_.firePointCount + w_.fireZoneCount, 0);
}

// A ring column (R 20, Ri 8) at 20 °C centric: 64 bars, the fire areas per layer the sums
// over the outer and the inner ring; with the normal design mode the inner ring is left out.
// Area: pi (0.2² - 0.08²) 30000 = 3166.7 kN of concrete (the 32-gon keeps the area) under
// N = -4000: (4000 - 3166.7)/500000 = 16.67 cm² in the outer ring.
TEST_F(BrandKern, RingStuetze) {
  ASSERT_EQ(Gegeben({{-4000.0, 0.0, 0.0}}, 20.0, 0.0, 0.0, 0.0, 1), 0);
  w_.elementType = 3;
  w_.dims[0] = 20.0;
  w_.dims[1] = 8.0;
  w_.dims[6] = w_.dims[7] = 4.0;
  ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0);
  const double As = (4000.0 - 3.14159265 * (0.04 - 0.0064) * 30000.0) / 500000.0 * 1e4;
  EXPECT_NEAR(w_.results[0].asFireRow[0], As, 0.02 * As);
  EXPECT_EQ(w_.results[0].asFireRow[1], 0.0);
}

// Field inputs of T and I sections: the field holds a T turned upside down (flange at its
// bottom), so a T whose flange (80) is wider than its web (30) is fired on the web's end and
// sides (11) when exposed from below, on the flange's face (4) when exposed from above, and
// all round when exposed from below and above (15); an I section whose flanges are not both
// as wide as the web is computed as a rectangle. (Exposed from below used to give 4: the
// field heated the flange while the damaged zone was cut off the web's bottom.)
TEST_F(BrandKern, TUndIFelder) {
  ASSERT_EQ(Fuellen(41, {{0.0, 0.0, 100.0}}), 0);
  w_.elementType = 1;
  w_.dims[1] = 15.0;
  w_.dims[4] = 80.0;
  const int faelle[][2] = {{4, 11}, {8, 4}, {12, 15}};
  for (const auto& f : faelle) {
    Feld(f[0], 30);
    ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0) << f[0];
    EXPECT_EQ(BetonHeat_Input.exposedSides, f[1]) << f[0];
    EXPECT_EQ(BetonHeat_Input.shape, 2);
  }
  w_.elementType = 2;
  w_.dims[2] = 15.0;
  w_.dims[5] = 20.0;  // bottom flange narrower than the web
  Feld(15, 30);
  ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0);
  EXPECT_EQ(BetonHeat_Input.shape, 0);
  EXPECT_DOUBLE_EQ(BetonHeat_Input.b1 * BetonHeat_Input.h1, 30.0 * 50.0);
}

// A T beam (web 30, flange 80 x 15, height 50) fired from below for 90 minutes heats its
// web: the bottom bar (5 cm above the fired end of the web) is hot and the top bar in the
// flange stays near 20 °C, and the damaged zone is cut off the web's bottom and sides, not
// the flange's top. Fired from above, the flange's face heats up: the top bar (5 cm below
// it) is hot, the bottom bar stays near 20 °C and the damaged zone lies at the top only.
// An I section fired from below likewise heats its bottom flange, not its top one.
TEST_F(BrandKern, TBalkenVonUntenUndOben) {
  // A fresh record for each run: the zones of faces not exposed keep what the record holds.
  auto lauf = [&](int typ, int sides) {
    Reset_Calc_15_Brand();
    ASSERT_EQ(Fuellen(41, {{0.0, 0.0, 100.0}}), 0);
    w_.fireAzBottom = w_.fireAzTop = w_.fireAzSide = 0.0;
    w_.fireBarTemp[0] = w_.fireBarTemp[1] = 0.0;
    w_.elementType = typ;
    w_.dims[1] = w_.dims[2] = 15.0;
    w_.dims[4] = 80.0;
    w_.dims[5] = 50.0;  // bottom flange of the I section
    Feld(sides, 90);
    ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0);
  };
  lauf(1, 4);
  EXPECT_GT(w_.fireBarTemp[0], 300.0);
  EXPECT_LT(w_.fireBarTemp[1], 100.0);  // 10 cm above the flange's heated underside
  EXPECT_GT(w_.fireAzBottom, 0.0);
  EXPECT_GT(w_.fireAzSide, 0.0);
  EXPECT_EQ(w_.fireAzTop, 0.0);

  lauf(1, 8);
  EXPECT_GT(w_.fireBarTemp[1], 300.0);
  EXPECT_LT(w_.fireBarTemp[0], 50.0);
  EXPECT_GT(w_.fireAzTop, 0.0);
  EXPECT_EQ(w_.fireAzBottom, 0.0);
  EXPECT_EQ(w_.fireAzSide, 0.0);

  lauf(2, 4);
  EXPECT_EQ(BetonHeat_Input.shape, 3);
  EXPECT_GT(w_.fireBarTemp[0], 300.0);
  EXPECT_LT(w_.fireBarTemp[1], 50.0);
  EXPECT_GT(w_.fireAzBottom, 0.0);
  EXPECT_EQ(w_.fireAzTop, 0.0);
}

// Thermal-strain plane of the field into the hot concrete law. Independent reference: a
// least-squares plane through the thermal strains of EN 1992-1-2 (3.3), siliceous
// (-1.8e-4 + 9e-6 theta + 2.3e-11 theta³ up to 700 °C, 14e-3 above), of the field's concrete
// nodes outside the damaged zone, each weighted with its share of the grid (half at a free
// edge). The law adds its pre-strain in per mille over y, z in m, so its curvature is the
// plane's slope in per mille per m, with the sign of minus the thermal strain (like the
// pre-strain itself): fired from below the pre-strain falls towards the bottom (z downwards).
namespace {
// Slopes of the thermal strain (per mille per m) along the field's y and z.
void Feldneigung(const BetonHeatZelle* c, int n, double* sy, double* sz) {
  double S = 0, Sy = 0, Sz = 0, Syy = 0, Szz = 0, Se = 0, Sey = 0, Sez = 0;
  for (int i = 0; i < n; ++i) {
    if (c[i].kind != 1) continue;
    const double a = ((c[i].flags & 3) ? 0.5 : 1.0) * ((c[i].flags & 12) ? 0.5 : 1.0);
    const double t = c[i].theta;
    const double e = t <= 700.0 ? -1.8e-4 + 9e-6 * t + 2.3e-11 * t * t * t : 14e-3;
    S += a, Sy += a * c[i].y, Sz += a * c[i].z, Syy += a * c[i].y * c[i].y;
    Szz += a * c[i].z * c[i].z, Se += a * e, Sey += a * e * c[i].y, Sez += a * e * c[i].z;
  }
  const double my = Sy / S, mz = Sz / S, me = Se / S;
  const double vy = Syy / S - my * my, vz = Szz / S - mz * mz;
  *sy = vy > 1e-9 ? (Sey / S - me * my) / vy * 1e5 : 0.0;  // per cm -> per mille per m
  *sz = vz > 1e-9 ? (Sez / S - me * mz) / vz * 1e5 : 0.0;
}
}  // namespace

TEST_F(BrandKern, VorkruemmungInPromilleJeMeter) {
  // Rectangle 30 x 50 fired from below for 90 minutes: the field lies turned by 270°, its y
  // running from the fired face (y 0, section z +25 cm) upwards, so the thermal strain's slope
  // along the section's z (downwards) is minus the field's slope along y, and the law's
  // pre-strain slope along z is the field's slope along y itself.
  ASSERT_EQ(Fuellen(41, {{0.0, 0.0, 100.0}}), 0);
  Feld(4, 90);
  ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0);
  ASSERT_EQ(w_.fireAngle, 270);
  double sy = 0, sz = 0, kappa = 0, angle = 0;
  Feldneigung(w_.fireRes1.get(), w_.fireNodeCount, &sy, &sz);
  ASSERT_LT(sy, -1.0);  // about -1.6 per mille per m
  Heiss_Vorkruemmung(w_, &kappa, &angle);
  EXPECT_NEAR(kappa * std::sin(angle), sy, 0.05 * std::fabs(sy));
  EXPECT_NEAR(kappa * std::cos(angle), 0.0, 0.01 * std::fabs(sy));

  // T beam (web 30, flange 80 x 15) fired from below: the field is the T upside down (section
  // z = 50 - field z), the web's end at the field's top; again the pre-strain falls towards
  // the fired bottom: its slope along z is the field's slope along z.
  Reset_Calc_15_Brand();
  ASSERT_EQ(Fuellen(41, {{0.0, 0.0, 100.0}}), 0);
  w_.elementType = 1;
  w_.dims[1] = 15.0;
  w_.dims[4] = 80.0;
  Feld(4, 90);
  ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0);
  ASSERT_EQ(w_.fireAngle, 0);
  Feldneigung(w_.fireRes1.get(), w_.fireNodeCount, &sy, &sz);
  ASSERT_LT(sz, -1.0);
  Heiss_Vorkruemmung(w_, &kappa, &angle);
  EXPECT_LT(kappa * std::sin(angle), 0.0);
  EXPECT_NEAR(kappa * std::sin(angle), sz, 0.15 * std::fabs(sz));

  // No curvature: nothing imposed.
  w_.fireStrainPlane[0] = w_.fireStrainPlane[1] = 0.0;
  Heiss_Vorkruemmung(w_, &kappa, &angle);
  EXPECT_EQ(kappa, 0.0);
  EXPECT_EQ(angle, 0.0);
}

// Given values on a circle of radius 20 with 2 cm off its face: the reduced width and
// height are both 20 - 2 = 18 (the radius of the hot section).
TEST_F(BrandKern, KreisReduziert) {
  ASSERT_EQ(Gegeben({{-100.0, 0.0, 0.0}}, 300.0, 0.0, 2.0, 0.0, 0), 0);
  w_.elementType = 3;
  w_.dims[0] = 20.0;
  w_.dims[1] = 0.0;
  ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0);
  EXPECT_DOUBLE_EQ(w_.fireWidthRed, 18.0);
  EXPECT_DOUBLE_EQ(w_.fireHeightRed, 18.0);
}

// High-strength concrete f_ck 60 with the option of point M (fireVariant 2), at 20 °C:
// k1 = 1 - 0.005 (60 - 50) = 0.95, k2 = 0.8 - 0.0025 10 = 0.775: f_c 0.95 60 = 57,
// eps_c1 0.775 2.5 = 1.9375 per mille.
TEST_F(BrandKern, HochfesterBeton) {
  ASSERT_EQ(Gegeben({{-3000.0, 0.0, 0.0}}, 20.0, 0.0, 0.0, 0.0, 1), 0);
  w_.material.beton[0].f_ck = 60.0;
  w_.fireVariant = 2;
  Calc_15_Brand(&w_, nullptr, 1, 2);
  EXPECT_NEAR(w_.fireFc, 57.0, 1e-9);
  EXPECT_NEAR(w_.fireEpsC1, 1.9375, 1e-9);
}

// The core runs the fire resistance check by load level on its own bar layout after the
// totals: a column 30 x 30 under N = -1000 kN gets a utilisation in fire per row and a
// safety value (not the -1.0 of a check that cannot be determined).
TEST_F(BrandKern, LastniveauImKern) {
  Querschnitt(30.0, 30.0, 4.0);
  ASSERT_EQ(Fuellen(41, {{-1000.0, 0.0, 0.0}}), 0);
  w_.colFireSwitch = 1;
  w_.colFireMethod = 0;
  w_.colFireClass = 2;
  w_.colFireTable = 57;
  w_.colFireEta = 1.0;
  w_.colFireLength = 3.0;
  ASSERT_EQ(Run_Nachweis_15(&w_, nullptr, 0), 0);
  EXPECT_GT(w_.results[0].fireUtil, 0.0);
  EXPECT_LT(w_.results[0].fireUtil, 1000.0 / (0.09 * 17000.0));  // at most N over the concrete
  EXPECT_GT(w_.safetyMin, 0.0);
}

// A T section whose flange is as wide as its web (30 x 30, flange 10) is a rectangle: the
// centric load acts at its centroid (15 cm down, taken from the section, since the fire road
// does not set the record's centroid), so it needs the 6.0 cm² of the rectangle.
TEST_F(BrandKern, TAlsRechteckZentrisch) {
  Querschnitt(30.0, 30.0, 5.0);
  ASSERT_EQ(Gegeben({{-3000.0, 0.0, 0.0}}, 20.0, 0.0, 0.0, 0.0, 1), 0);
  w_.elementType = 1;
  w_.dims[1] = 10.0;
  w_.dims[4] = 30.0;
  w_.zCentroid = 0.0;
  ASSERT_EQ(Calc_15_Brand(&w_, nullptr, 1, 2), 0);
  EXPECT_NEAR(w_.results[0].asFireRow[0] + w_.results[0].asFireRow[1], 6.0, 0.06);
}
