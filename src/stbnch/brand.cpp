// Concrete and steel at elevated temperature; fire resistance of columns and walls.
#include "stbnch/brand.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "rcsection/sectionhelpers.h"

const double kBrandDauer[kBrandKlassen] = {30.0, 60.0, 90.0, 120.0, 180.0, 240.0};

namespace {

constexpr int kN = 13;  // temperature points 20, 100, 200, ..., 1200 Â°C
constexpr double kT[kN] = {20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};

// EN 1992-1-2 Table 3.1, f_c,theta / f_ck.
constexpr double kKcEnSil[kN] = {1, 1, 0.95, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0};
constexpr double kKcEnCal[kN] = {1,    1,    0.97, 0.91, 0.85, 0.74, 0.6,
                                 0.43, 0.27, 0.15, 0.06, 0.02, 0};
// ENV 1992-1-2.
constexpr double kKcEnvSil[kN] = {1,   0.95, 0.9,  0.85, 0.75, 0.6, 0.45,
                                  0.3, 0.15, 0.08, 0.04, 0.01, 0};
constexpr double kKcEnvCal[kN] = {1,    0.97, 0.94, 0.91, 0.85, 0.74, 0.6,
                                  0.43, 0.27, 0.15, 0.06, 0.02, 0};

// EN 1992-1-2 Table 6.1N, high-strength concrete, with the 50 Â°C point (14 points). Class 2
// keeps 0.08, 0.04, 0.01 at 900 to 1100 Â°C, below the table's values (on the safe side).
constexpr int kNH = 14;
constexpr double kTH[kNH] = {20, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
constexpr double kKcHsc[3][kNH] = {
    {1, 1, 0.9, 0.9, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0},
    {1, 0.75, 0.75, 0.75, 0.75, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0},
    {1, 0.75, 0.75, 0.7, 0.65, 0.45, 0.3, 0.25, 0.2, 0.15, 0.08, 0.04, 0.01, 0}};

// EN 1992-1-2 Table 3.1 eps_c1,theta and eps_cu1,theta; ENV 1992-1-2.
constexpr double kEpsC1En[kN] = {0.0025, 0.004, 0.0055, 0.007, 0.01,  0.015, 0.025,
                                 0.025,  0.025, 0.025,  0.025, 0.025, 0};
constexpr double kEpsC1Env[kN] = {0.0025, 0.0035, 0.0045, 0.006, 0.0075, 0.0095, 0.0125,
                                  0.014,  0.0145, 0.015,  0.015, 0.015,  0};
constexpr double kEpsCu1[kN] = {0.02,   0.0225, 0.025,  0.0275, 0.03,   0.0325, 0.035,
                                0.0375, 0.04,   0.0425, 0.045,  0.0475, 0};

// EN 1992-1-2 Table 3.2a (hot rolled, cold worked) and 3.2b (class X).
constexpr double kFsyHot[kN] = {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
constexpr double kFsyCold[kN] = {1, 1, 1, 1, 0.94, 0.67, 0.4, 0.12, 0.11, 0.08, 0.05, 0.03, 0};
constexpr double kFspHot[kN] = {1,    1,    0.81, 0.61, 0.42, 0.36, 0.18,
                                0.07, 0.05, 0.04, 0.02, 0.01, 0};
constexpr double kFspCold[kN] = {1,    0.96, 0.92, 0.81, 0.63, 0.44, 0.26,
                                 0.08, 0.06, 0.05, 0.03, 0.02, 0};
constexpr double kEsHot[kN] = {1, 1, 0.9, 0.8, 0.7, 0.6, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};
constexpr double kEsCold[kN] = {1, 1, 0.87, 0.72, 0.56, 0.4, 0.24, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
constexpr double kFsyX[kN] = {1, 1, 1, 1, 0.9, 0.7, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
constexpr double kFspX[kN] = {1, 1, 0.87, 0.74, 0.7, 0.51, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0};
constexpr double kEsX[kN] = {1, 1, 0.95, 0.9, 0.75, 0.6, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};

}  // namespace

double Tab_Interpol(const double* v, const double* T, int n, double theta) {
  int i = 0;
  while (i < n && !(theta < T[i])) ++i;
  if (i == 0) return v[0];
  if (i == n) return v[n - 1];
  double y;
  return Interpol_Linear(T[i - 1], v[i - 1], T[i], v[i], theta, &y) ? y : 0.0;
}

double Tab_Interpol_Invers(const double* T, const double* v, int n, double value) {
  int i = 0;
  while (i < n && !(value > v[i])) ++i;
  if (i == 0) return T[0];
  if (i == n) return T[n - 1];
  double y;
  return Interpol_Linear(v[i - 1], T[i - 1], v[i], T[i], value, &y) ? y : 0.0;
}

double Round_Zellen(double x) { return Runde_Auf_Schritt(x, 1.0); }

double Get_Beton_kc(double theta, int aggregate, int hscClass, int envCode) {
  theta = std::fmin(theta, 1200.0);
  if (envCode == 2) {  // lightweight concrete
    if (theta <= 100.0) return 1.0;
    if (theta <= 400.0) return (1600.0 - theta) / 1500.0;
    if (theta <= 900.0) return (900.0 - theta) * 0.0016;
    return 0.0;
  }
  if (envCode > 0) return Tab_Interpol(aggregate == 1 ? kKcEnvCal : kKcEnvSil, kT, kN, theta);
  if (hscClass <= 0) return Tab_Interpol(aggregate == 1 ? kKcEnCal : kKcEnSil, kT, kN, theta);
  if (hscClass <= 3) return Tab_Interpol(kKcHsc[hscClass - 1], kTH, kNH, theta);
  return 0.0;
}

int Get_Beton_HSC_Klasse(double fck, int given) {
  if (given >= 1 && given <= 3) return given;
  if (fck <= 54.9) return 0;
  if (fck <= 60.001) return 1;
  if (fck <= 80.001) return 2;
  return 3;
}

double Get_Beton_kc_Temperatur(double ratio, int aggregate, int envCode) {
  if (envCode <= 0) return Tab_Interpol_Invers(kT, aggregate == 1 ? kKcEnCal : kKcEnSil, kN, ratio);
  if (envCode == 2) {
    if (ratio >= 1.0) return 20.0;
    if (ratio >= 0.8) return 1600.0 - 1500.0 * ratio;
    if (ratio >= 0.0) return 900.0 - 625.0 * ratio;
    return 20.0;
  }
  return Tab_Interpol_Invers(kT, aggregate == 1 ? kKcEnvCal : kKcEnvSil, kN, ratio);
}

double Get_Beton_fct_Faktor(double theta) {
  theta = std::fmin(theta, 1200.0);
  if (theta <= 100.0) return 1.0;
  return std::fmax(0.0, 1.0 - 0.002 * (theta - 100.0));  // EN 1992-1-2 (3.4)
}

double Get_Beton_eps_c1(double theta, int envCode) {
  return Tab_Interpol(envCode <= 0 ? kEpsC1En : kEpsC1Env, kT, kN, std::fmin(theta, 1200.0));
}

double Get_Beton_eps_cu1(double theta, int) {
  return Tab_Interpol(kEpsCu1, kT, kN, std::fmin(theta, 1200.0));
}

double Get_Beton_Waermedehnung(double theta, int aggregate) {
  theta = std::fmin(theta, 1200.0);
  if (theta < 20.0) return 0.0;
  switch (aggregate) {
    case 0:  // siliceous, EN 1992-1-2 (3.3)
      return theta < 700.0 ? -1.8e-4 + 9e-6 * theta + 2.3e-11 * theta * theta * theta : 14e-3;
    case 1:  // calcareous (3.4)
      return theta < 805.0 ? -1.2e-4 + 6e-6 * theta + 1.4e-11 * theta * theta * theta : 12e-3;
    case 2: return 8e-6 * (theta - 20.0);  // lightweight
    default: return 0.0;
  }
}

double Calc_Temperatur_aus_Dehnung(double* target, int aggregate) {
  const double s = *target;
  if (!(s > 0.0)) {
    // No expansion: the ambient temperature, not an extrapolation below it.
    *target = 0.0;
    return 20.0;
  }
  auto eps = [aggregate](double t) { return 1000.0 * Get_Beton_Waermedehnung(t, aggregate); };
  double theta = 0.0;
  while (eps(theta) < s && theta < 1500.0) theta += 100.0;
  const double steps[5] = {100.0, 10.0, 1.0, 0.1, 0.01};
  for (int p = 0; p < 4; ++p) {
    theta -= steps[p];
    while (eps(theta) < s && theta < 1500.0) theta += steps[p + 1];
  }
  theta -= 0.005;
  *target = eps(theta);
  return theta;
}

double Get_Stahl_fsy_Faktor(double theta, int coldWorked, int variant, int classX) {
  theta = std::fmin(theta, 1200.0);
  if (classX && variant <= 0) return Tab_Interpol(kFsyX, kT, kN, theta);
  return Tab_Interpol(coldWorked ? kFsyCold : kFsyHot, kT, kN, theta);
}

double Get_Stahl_fsp_Faktor(double theta, int coldWorked, int classX) {
  theta = std::fmin(theta, 1200.0);
  if (classX) return Tab_Interpol(kFspX, kT, kN, theta);
  return Tab_Interpol(coldWorked ? kFspCold : kFspHot, kT, kN, theta);
}

double Get_Stahl_E_Faktor(double theta, int coldWorked, int classX) {
  theta = std::fmin(theta, 1200.0);
  if (classX) return Tab_Interpol(kEsX, kT, kN, theta);
  return Tab_Interpol(coldWorked ? kEsCold : kEsHot, kT, kN, theta);
}

double Get_Spannstahl_Faktor(double theta, int variant) {
  theta = std::fmin(theta, 1200.0);
  if (theta <= 100.0) return 1.0;
  if (variant > 0) {
    if (theta <= 400.0) return (1100.0 - theta) / 1000.0;
    if (theta <= 650.0) return (8300.0 - 12.0 * theta) / 5000.0;
    if (theta <= 1200.0) return (1200.0 - theta) / 5500.0;
    return 0.0;
  }
  if (theta <= 400.0) return 0.7 - 0.001 * (theta - 400.0);
  if (theta <= 500.0) return 0.57 - 0.0013 * (theta - 500.0);
  if (theta <= 700.0) return 0.1 - 0.00235 * (theta - 700.0);
  if (theta <= 1200.0) return 0.0002 * (1200.0 - theta);
  return 0.0;
}

double Get_Stahl_Waermedehnung(double theta) {
  theta = std::fmin(theta, 1200.0);
  if (theta <= 20.0) return 0.0;
  if (theta <= 750.0) return -2.416e-4 + 1.2e-5 * theta + 0.4e-8 * theta * theta;
  if (theta <= 860.0) return 11e-3;
  return -6.2e-3 + 2e-5 * theta;
}

double Get_Spannstahl_Waermedehnung(double theta) {
  theta = std::fmin(theta, 1200.0);
  if (theta <= 20.0) return 0.0;
  return -2.016e-4 + 1e-5 * theta + 0.4e-8 * theta * theta;
}

void Get_Beton_Brandwerte(double theta, int aggregate, int hscClass, int envCode, double* kc,
                          double* kct, double* eps_c1, double* eps_cu1, double* eps_th) {
  if (kc) *kc = Get_Beton_kc(theta, aggregate, hscClass, envCode);
  if (kct) *kct = Get_Beton_fct_Faktor(theta);
  if (eps_c1) *eps_c1 = 1000.0 * Get_Beton_eps_c1(theta, envCode);
  if (eps_cu1) *eps_cu1 = 1000.0 * Get_Beton_eps_cu1(theta, envCode);
  if (eps_th) *eps_th = 1000.0 * Get_Beton_Waermedehnung(theta, aggregate);
}

int Get_Stahl_Brandwerte(double theta, int coldWorked, int variant, int prestressing, int classX,
                         double* fsy, double* fsp, double* Es, double* eps_th) {
  if (prestressing) {
    if (fsy && fsp) *fsy = *fsp = Get_Spannstahl_Faktor(theta, variant);
  } else {
    if (fsy) *fsy = Get_Stahl_fsy_Faktor(theta, coldWorked, variant, classX);
    if (fsp) *fsp = Get_Stahl_fsp_Faktor(theta, coldWorked, classX);
  }
  if (Es) *Es = Get_Stahl_E_Faktor(theta, coldWorked, classX);
  if (eps_th)
    *eps_th = 1000.0 *
              (prestressing ? Get_Spannstahl_Waermedehnung(theta) : Get_Stahl_Waermedehnung(theta));
  return 0;
}

// --- fire resistance of columns and walls -------------------------------------------------

namespace {

using Namen = const char (*)[8];
constexpr char kNamenF[6][8] = {"F 30-A ", "F 60-A ", "F 90-A ", "F 120-A", "F 180-A", "---"};
constexpr char kNamenR[6][8] = {" R 30  ", " R 60  ", " R 90  ", " R 120 ", " R 180 ", " R 240 "};
constexpr char kNamenREI[6][8] = {"REI 30 ", "REI 60 ", "REI 90 ", "REI 120", "REI 180", "REI 240"};

// Not reachable: a class that a row does not reach.
constexpr double kUnerreichbar = 1000.0;

// One fire table: load levels and per level the minimum widths and axis distances (mm) per
// class; tables over l0,fi hold a second set of rows for the longest length.
struct Brandtabelle {
  int code, variant;  // variant -1: any
  int nLevels;
  double level[3];
  int nClasses;
  Namen names;
  double bmin[3][6], a[3][6];
  bool overLength;
  double bminLong[3][6], aLong[3][6];
};

// DIN 4102-4 (F classes, codes 31 variant 1, 35, 36), EN 1992-1-2 Table 5.2a (columns, method
// A: 31 variant 0 over l0,fi; 521, 522) and Table 5.4 (walls exposed on one side 541, on two
// sides 542).
const Brandtabelle kTabellen[] = {
    {35,
     -1,
     3,
     {0.1, 0.5, 1.0},
     5,
     kNamenF,
     {{80, 90, 100, 120, 150}, {100, 110, 120, 150, 180}, {120, 130, 140, 160, 210}},
     {{10, 10, 10, 10, 35}, {10, 10, 20, 25, 45}, {10, 10, 25, 35, 55}},
     false,
     {},
     {}},
    {36,
     -1,
     3,
     {0.1, 0.5, 1.0},
     5,
     kNamenF,
     {{120, 120, 120, 140, 170}, {120, 120, 140, 160, 200}, {120, 140, 170, 220, 300}},
     {{10, 10, 10, 10, 35}, {10, 10, 20, 25, 45}, {10, 10, 25, 35, 55}},
     false,
     {},
     {}},
    {31,
     1,
     3,
     {0.3, 0.7, 1.0},
     5,
     kNamenF,
     {{150, 150, 180, 200, 240}, {150, 180, 210, 250, 320}, {150, 200, 240, 280, 360}},
     {{0, 0, 0, 40, 50}, {0, 0, 0, 40, 50}, {0, 0, 0, 40, 50}},
     false,
     {},
     {}},
    {31,
     0,
     3,
     {0.2, 0.5, 0.7},
     5,
     kNamenR,
     {{120, 120, 150, 180, 240}, {120, 160, 200, 260, 350}, {120, 190, 250, 320, 440}},
     {{34, 34, 34, 37, 37}, {34, 34, 34, 40, 40}, {34, 34, 37, 40, 46}},
     true,
     {{120, 120, 180, 240, 290}, {120, 180, 270, 300, 400}, {120, 250, 320, 360, 490}},
     {{34, 34, 37, 37, 40}, {34, 37, 37, 40, 46}, {34, 37, 40, 46, 46}}},
    {521,
     -1,
     3,
     {0.2, 0.5, 0.7},
     6,
     kNamenR,
     {{200, 200, 200, 250, 350, 350}, {200, 200, 300, 350, 350, 450}, {200, 250, 350, 350, 450, 0}},
     {{25, 25, 31, 40, 45, 61}, {25, 36, 45, 45, 63, 75}, {32, 46, 53, 57, 70, 0}},
     false,
     {},
     {}},
    {522,
     -1,
     3,
     {0.2, 0.5, 0.7},
     6,
     kNamenR,
     {{200, 200, 300, 350, 350, 350}, {200, 300, 400, 450, 350, 450}, {300, 350, 450, 450, 450, 0}},
     {{25, 25, 25, 35, 45, 61}, {25, 31, 38, 40, 63, 75}, {27, 40, 40, 51, 70, 0}},
     false,
     {},
     {}},
    {541,
     -1,
     2,
     {0.35, 0.7},
     6,
     kNamenREI,
     {{100, 110, 120, 150, 180, 230}, {120, 130, 140, 160, 210, 270}},
     {{10, 10, 20, 25, 40, 55}, {10, 10, 25, 35, 50, 60}},
     false,
     {},
     {}},
    {542,
     -1,
     2,
     {0.35, 0.7},
     6,
     kNamenREI,
     {{120, 120, 140, 160, 200, 250}, {120, 140, 170, 220, 270, 350}},
     {{10, 10, 10, 25, 45, 55}, {10, 10, 25, 35, 55, 60}},
     false,
     {},
     {}},
};

const Brandtabelle* Finde_Tabelle(int code, int variant) {
  for (const Brandtabelle& t : kTabellen)
    if (t.code == code && (t.variant < 0 || t.variant == (variant > 0 ? 1 : 0))) return &t;
  return nullptr;
}

// The highest class of a row of EN 1992-1-2 Table 5.2a that a column with fewer than 8 bars
// may take (the ** entries need at least 8 bars): code 521 R 120 at the first level, R 90
// above; code 522 R 120, R 90, R 60.
int Hoechste_Klasse_Wenige_Staebe(int code, int row) {
  if (code == 521) return row == 0 ? 3 : 2;
  if (code == 522) return row == 0 ? 3 : row == 1 ? 2 : 1;
  return kBrandKlassen;
}

}  // namespace

int Get_Brandtabelle_Werte(int variant, int code, double mu, int shapeKind, double l0fi, double As,
                           double Ac, int nBars, double* bmin, double* a, int count) {
  for (int k = 0; k < count; ++k) bmin[k] = a[k] = 0.0;
  if (mu < -0.001) return 1;
  const Brandtabelle* tab = Finde_Tabelle(code, variant);
  if (!tab) return 1;
  double t = 0.0;
  bool wall31 = false;
  if (tab->overLength) {
    const double low = shapeKind == kBrandStuetzeKreis ? 1.7 : 2.0;
    const double high = shapeKind == kBrandStuetzeKreis ? 5.0 : 6.0;
    if (shapeKind != kBrandWand && (l0fi < low - 0.001 || l0fi > high + 0.001)) return 1;
    if (As > 0.04 * Ac + 0.001) return 1;
    t = std::fmin(1.0, std::fmax(0.0, (l0fi - low) / (high - low)));
    wall31 = shapeKind == kBrandWand;
  } else if (code == 521 || code == 522) {
    if (l0fi > 3.001 || As > 0.04 * Ac + 0.001) return 1;
  }
  int j = 0;
  while (j < tab->nLevels && !(mu < tab->level[j] + 0.001)) ++j;
  if (j == tab->nLevels) return 1;
  const bool fewBars = (code == 521 || code == 522) && nBars < 8;
  // Row value of class k; a class the row does not reach is kUnerreichbar.
  auto row = [&](int r, int k, bool width) {
    if (wall31) return kUnerreichbar;
    if (fewBars && k > Hoechste_Klasse_Wenige_Staebe(code, r)) return kUnerreichbar;
    if (tab->bmin[r][k] <= 0.0) return kUnerreichbar;  // no value in the table
    const double s = width ? tab->bmin[r][k] : tab->a[r][k];
    if (!tab->overLength) return s;
    const double l = width ? tab->bminLong[r][k] : tab->aLong[r][k];
    return s + t * (l - s);
  };
  const int n = count < tab->nClasses ? count : tab->nClasses;
  for (int k = 0; k < n; ++k) {
    if (j == 0) {
      bmin[k] = row(0, k, true);
      a[k] = row(0, k, false);
      continue;
    }
    const double b0 = row(j - 1, k, true), b1 = row(j, k, true);
    const double a0 = row(j - 1, k, false), a1 = row(j, k, false);
    if (b1 >= kUnerreichbar) {
      // Towards a level the class does not reach there is nothing to interpolate: above the
      // last level with a value the class is not reached.
      bmin[k] = a[k] = kUnerreichbar;
      continue;
    }
    Interpol_Linear(tab->level[j - 1], b0, tab->level[j], b1, mu, &bmin[k]);
    Interpol_Linear(tab->level[j - 1], a0, tab->level[j], a1, mu, &a[k]);
  }
  return 0;
}

int Get_Feuerwiderstandsklasse_Abmessungen(int variant, int code, double mu, int shapeKind,
                                           double l0fi, double As, double Ac, int nBars, double b,
                                           double a, double* bminOut, double* aOut, char* name) {
  if (name) std::strcpy(name, "---");
  *bminOut = *aOut = 0.0;
  // A wall has no buckling length in the tables; its load level is scanned like a column's.
  if (shapeKind == kBrandWand) l0fi = 0.0;
  if (mu < -0.001) return -1;
  double bmin[kBrandKlassen], amin[kBrandKlassen];
  if (Get_Brandtabelle_Werte(variant, code, mu, shapeKind, l0fi, As, Ac, nBars, bmin, amin,
                             kBrandKlassen))
    return -1;
  const Brandtabelle* tab = Finde_Tabelle(code, variant);
  int i = 0;
  while (i < tab->nClasses && bmin[i] + 0.1 <= b) ++i;
  int j = i - 1;
  while (j >= 0 && !(a > amin[j] - 0.01)) --j;
  if (j < 0) {
    *bminOut = bmin[0];
    *aOut = amin[0];
    return -1;
  }
  *bminOut = Runde_Auf_Schritt(bmin[j], 1.0);
  *aOut = Runde_Auf_Schritt(amin[j], 1.0);
  if (name) std::strcpy(name, tab->names[j]);
  return j;
}

double Get_Feuerwiderstandsklasse_Tabelle(int variant, int code, int shapeKind, double l0fi,
                                          double As, double Ac, int nBars, double b, double a,
                                          int requiredClass) {
  const Brandtabelle* tab = Finde_Tabelle(code, variant);
  if (!tab) return 0.0;
  double best = -1.0;
  for (int m = 0; m + 1 < tab->nLevels; ++m) {
    const double start = tab->level[m], end = tab->level[m + 1];
    const double step = std::fmin((end - start) * 0.01, 0.01);
    if (step < 1e-6) return 0.0;
    for (int k = 0;; ++k) {
      const double x = start + k * step;
      if (!(x < end + 1e-8)) break;
      double bo, ao;
      const int cls = Get_Feuerwiderstandsklasse_Abmessungen(variant, code, x, shapeKind, l0fi, As,
                                                             Ac, nBars, b, a, &bo, &ao, nullptr);
      if (cls >= requiredClass && x - 1e-8 > best) best = x;
    }
  }
  return best;
}

namespace {

// The superscript point of the list font, the multiplication sign of the list lines.
const char kMal[] =
    "\xCE/.\xCE"
    "r";

void Zeile(std::FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Zeile(std::FILE* f, const char* format, ...) {
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
}

// Shares of the fire resistance of a column after EN 1992-1-2 5.3.2 (5.8a) to (5.8e), min:
// load level with the mechanical reinforcement ratio omega, axis distance, effective length,
// equivalent width b' and number of bars.
struct Gl57_Anteile {
  double omega, Reta, Ra, Rl, Rb, Rn;
};

// Caption, the inputs (mm, m, mm², mu_fi) and the conditions of equation (5.7).
void Gl57_Eingaben_Drucken(std::FILE* f, const char* p, bool circle, double b, double h, double d1,
                           double l0fi, double As, double muFi) {
  Zeile(f,
        "%s\xCE"
        "HFeuerwiderstandsdauer (EC 2-1-2, 5.3.2(4), Gl. (5.7)):\n",
        p);
  if (circle)
    Zeile(f,
          "%sKreis: \x8C = %.0lf mm, d\xCE\\1\xCE"
          "r = %.0lf mm",
          p, b, d1);
  else
    Zeile(f,
          "%sRechteck: b = %.0lf mm, h = %.0lf mm, d\xCE\\1\xCE"
          "r = %.0lf mm",
          p, b, h, d1);
  Zeile(f,
        ", l\xCE\\0,fi\xCE"
        "r = %.2lf m",
        l0fi);
  if (As > -0.1)
    Zeile(f,
          ", A\xCE\\s\xCE"
          "r = %.0lf mm\xFD",
          As);
  if (muFi > -0.1)
    Zeile(f,
          ", \xC6\xCE\\fi\xCE"
          "r = %.3lf",
          muFi);
  Zeile(f, "\n");
  Zeile(f, "%sVoraussetzungen:", p);
  Zeile(f,
        " d\xCE\\1\xCE"
        "r \xF2 25 mm");
  Zeile(f,
        ", l\xCE\\0,fi\xCE"
        "r \xF3 %.0lf m",
        6.0);
  Zeile(f, ", 200 mm \xF3 b' \xF3 450 mm");
  if (As > -0.1)
    Zeile(f,
          ", A\xCE\\s\xCE"
          "r \xF3 0.04%sA\xCE\\c\xCE"
          "r",
          kMal);
  if (muFi > -0.1)
    Zeile(f,
          ", \xC6\xCE\\fi\xCE"
          "r \xF3 1");
  Zeile(f, "\n");
}

// Axis distance a >= 25 mm (used up to 80 mm, (5.8b)) and effective length l0,fi <= 6 m (used
// from 2 m, (5.8c)). false, with the message, when one is out of range.
bool Gl57_Achsabstand_Knicklaenge(std::FILE* f, const char* p, double& d1, double& l0fi) {
  bool failed = false;
  if (d1 < 24.999) {
    Zeile(f,
          "%s\xCE"
          "HFehler:\xCE"
          "r d\xCE\\1\xCE"
          "r < 25 mm !!\n",
          p);
    failed = true;
  }
  d1 = std::fmin(d1, 80.0);    // EN 1992-1-2 (5.8b): 25 mm <= a <= 80 mm
  if (l0fi < 2.0) l0fi = 2.0;  // (5.8c): 2 m <= l0,fi <= 6 m
  if (l0fi > 6.001) {
    Zeile(f,
          "%s\xCE"
          "HFehler:\xCE"
          "r l\xCE\\0,fi\xCE"
          "r > %.0lf m !!\n",
          p, 6.0);
    failed = true;
  } else if (l0fi > 6.0) {
    l0fi = 6.0;
  }
  return !failed;
}

// Gross area A_c (mm²) and equivalent width b' (mm) of (5.8d): the diameter of a circle,
// 2 A_c / (b + h) of a rectangle with the longer side limited to 1.5 times the shorter.
double Gl57_Ersatzbreite(std::FILE* f, const char* p, bool circle, double b, double h,
                         double* AcOut) {
  double Ac, bs;
  if (circle) {
    Ac = M_PI / 4.0 * b * b;
    bs = b;
    Zeile(f,
          "%sA\xCE\\c\xCE"
          "r = %.0lf mm\xFD, b' = \x8C = %.0lf mm\n",
          p, Ac, b);
  } else {
    Ac = b * h;
    if (h > 1.5 * b)
      h = 1.5 * b;
    else if (b > 1.5 * h)
      b = 1.5 * h;
    // (5.8d): b' = 2 A_c / (b + h) for h <= 1.5 b, here with the area of the limited sides:
    // the gross area over the limited sides would make b' wider than the section's own
    // (a 250 x 450 column 360 mm instead of 321 mm, R 91.8 min instead of 83.3 min).
    bs = 2.0 * b * h / (b + h);
    Zeile(f,
          "%sA\xCE\\c\xCE"
          "r = %.0lf mm\xFD, b' = 2%sAc/(b+h) = %.0lf mm mit h \xF3 1.5%sb und "
          "b \xF3 1.5%sh\n",
          p, Ac, kMal, bs, kMal, kMal);
  }
  *AcOut = Ac;
  return bs;
}

// 200 mm <= b' <= 450 mm. false, with the message, outside.
bool Gl57_Ersatzbreite_Zulaessig(std::FILE* f, const char* p, double bs) {
  if (bs < 199.999) {
    Zeile(f,
          "%s\xCE"
          "HFehler:\xCE"
          "r b' < 200 mm !!\n",
          p);
    return false;
  }
  if (bs > 450.001) {
    Zeile(f,
          "%s\xCE"
          "HFehler:\xCE"
          "r b' > 450 mm !!\n",
          p);
    return false;
  }
  return true;
}

// A_s <= 0.04 A_c and mu_fi <= 1. false, with the message, beyond.
bool Gl57_Bewehrung_Auslastung_Zulaessig(std::FILE* f, const char* p, double As, double Ac,
                                         double muFi) {
  if (As > 0.04 * Ac + 0.001) {
    Zeile(f,
          "%s\xCE"
          "HFehler:\xCE"
          "r A\xCE\\s\xCE"
          "r = %.1lf mm\xFD > 0.04%sA\xCE\\c\xCE"
          "r = %.1lf mm\xFD !!\n",
          p, As, kMal, 0.04 * Ac);
    return false;
  }
  if (muFi > 1.001) {
    Zeile(f,
          "%s\xCE"
          "HFehler:\xCE"
          "r \xC6\xCE\\fi\xCE"
          "r > 1 !!\n",
          p);
    return false;
  }
  return true;
}

// The shares of (5.8a) to (5.8e) and their lines in the list.
Gl57_Anteile Gl57_Anteile_Berechnen(std::FILE* f, const char* p, double As, double Ac, double fyd,
                                    double fcd, double alphaCC, double muFi, double d1, double l0fi,
                                    double bs, int nBars) {
  // EN 1992-1-2 (5.8a-e)
  const double omega = As * fyd / (Ac * fcd);
  const double Reta = 83.0 * (1.0 - muFi * (1.0 + omega) / (0.85 / alphaCC + omega));
  const double Ra = 1.6 * (d1 - 30.0);
  const double Rl = 9.6 * (5.0 - l0fi);
  const double Rb = 0.09 * bs;
  const double Rn = nBars > 4 ? 12.0 : 0.0;
  Zeile(f,
        "%s\xD0 = (A\xCE\\s\xCE"
        "r%sf\xCE\\yd\xCE"
        "r)/(A\xCE\\c\xCE"
        "r%sf\xCE\\cd\xCE"
        "r) = %.3lf ",
        p, kMal, kMal, omega);
  Zeile(f,
        "mit f\xCE\\yd\xCE"
        "r = %.1lf N/mm\xFD, f\xCE\\cd\xCE"
        "r = %.2lf N/mm\xFD\n",
        fyd, fcd);
  Zeile(f,
        "%sR\xCE\\\xC1,fi\xCE"
        "r = 83%s(1-\xC6\xCE\\fi\xCE"
        "r",
        p, kMal);
  Zeile(f,
        "%s(1+\xD0)/((0.85/\xBA\xCE\\cc\xCE"
        "r)+\xD0)) = %.2lf",
        kMal, Reta);
  Zeile(f,
        ", \xBA\xCE\\cc\xCE"
        "r = %.2lf\n",
        alphaCC);
  Zeile(f,
        "%sR\xCE\\"
        "a\xCE"
        "r = 1.6%s(d\xCE\\1\xCE"
        "r-30) = %.2lf",
        p, kMal, Ra);
  Zeile(f,
        ", R\xCE\\l\xCE"
        "r = 9.6%s(5-l\xCE\\0,fi\xCE"
        "r) = %.2lf",
        kMal, Rl);
  Zeile(f,
        ", R\xCE\\"
        "b\xCE"
        "r = 0.09%sb' = %.2lf",
        kMal, Rb);
  Zeile(f,
        ", R\xCE\\n\xCE"
        "r = %.0lf f\x81r n %s 4 St\x84"
        "be\n",
        Rn, nBars > 4 ? ">" : "\xF3");
  return {omega, Reta, Ra, Rl, Rb, Rn};
}

// Fire resistance R = 120 ((R_eta,fi + R_a + R_l + R_b + R_n) / 120)^1.8 of (5.7), min; the
// sum itself when it is not above 0.
double Gl57_Dauer(std::FILE* f, const char* p, double S) {
  double R = S;
  if (S > 0.0) {
    R = 120.0 * std::pow(S / 120.0, 1.8);  // (5.7)
    Zeile(f,
          "%sFeuerwiderstandsdauer R = 120%s((R\xCE\\\xC1,fi\xCE"
          "r+R\xCE\\"
          "a\xCE"
          "r+R\xCE\\l\xCE"
          "r+R\xCE\\"
          "b\xCE"
          "r+R\xCE\\n\xCE"
          "r)/120)\xCE/1.8\xCE"
          "r = %.0lf min\n",
          p, kMal, R);
  }
  return R;
}

// The fire resistance class R 30 ... R 240 that the duration reaches (-1 none, with the
// message); the duration is raised to at least the class's.
double Feuerwiderstandsklasse_Waehlen(std::FILE* f, const char* p, double R, int* classIndex) {
  if (classIndex) {
    int i = kBrandKlassen - 1;
    while (i >= 0 && !(R > kBrandDauer[i] - 0.1)) --i;
    *classIndex = i;
    if (i < 0) {
      Zeile(f,
            "%s\xCE"
            "HFehler:\xCE"
            "r Feuerwiderstandsklasse nicht ermittelbar !!\n",
            p);
    } else {
      Zeile(f, "%s \x88  Feuerwiderstandsklasse %s\n", p, kNamenR[i]);
      R = std::fmax(R, kBrandDauer[i]);
    }
  }
  return R;
}

}  // namespace

double Calc_Feuerwiderstand_Gl57(int shapeKind, double b, double h, double d1, double l0fi,
                                 int nBars, double As, double fyd, double fcd, double alphaCC,
                                 double muFi, int* classIndex, std::FILE* f, const char* prefix) {
  if (classIndex) *classIndex = -1;
  if (shapeKind != kBrandStuetzeRechteck && shapeKind != kBrandStuetzeKreis) return -1.0;
  char p[100] = "";
  if (prefix) {
    std::strncpy(p, prefix, sizeof p - 1);
    p[sizeof p - 1] = 0;
  }
  b *= 10.0;
  h *= 10.0;
  d1 *= 10.0;
  As *= 100.0;
  const bool circle = shapeKind == kBrandStuetzeKreis;
  Gl57_Eingaben_Drucken(f, p, circle, b, h, d1, l0fi, As, muFi);
  const bool failed = !Gl57_Achsabstand_Knicklaenge(f, p, d1, l0fi);
  double Ac;
  double bs = Gl57_Ersatzbreite(f, p, circle, b, h, &Ac);
  if (!Gl57_Ersatzbreite_Zulaessig(f, p, bs)) return -1.0;
  bs = std::fmin(std::fmax(bs, 200.0), 450.0);
  if (failed) return -1.0;
  if (!Gl57_Bewehrung_Auslastung_Zulaessig(f, p, As, Ac, muFi)) return -1.0;
  As = std::fmin(As, 0.04 * Ac);
  muFi = std::fmin(muFi, 1.0);
  const Gl57_Anteile r =
      Gl57_Anteile_Berechnen(f, p, As, Ac, fyd, fcd, alphaCC, muFi, d1, l0fi, bs, nBars);
  const double S = r.Reta + r.Ra + r.Rl + r.Rb + r.Rn;
  // No design strength of the concrete (f_cd <= 0) leaves omega undefined: no duration.
  if (!std::isfinite(S)) return -1.0;
  const double R = Gl57_Dauer(f, p, S);
  if (R < 30.0 - 0.1) {
    Zeile(f,
          "%s\xCE"
          "HFehler:\xCE"
          "r R < %.0lf min !!\n",
          p, 30.0);
    return -1.0;
  }
  return Feuerwiderstandsklasse_Waehlen(f, p, R, classIndex);
}

double Calc_Lastniveau_Gl57(int shapeKind, double b, double h, double d1, double l0fi, int nBars,
                            double As, double fyd, double fcd, double alphaCC, int requiredClass) {
  if (requiredClass < 0 || requiredClass >= kBrandKlassen) return 0.7;
  const double target = kBrandDauer[requiredClass] - 0.001;
  for (int k = 1; k <= 1000; ++k) {
    const double x = 0.71 - 0.01 * k;
    const double R = Calc_Feuerwiderstand_Gl57(shapeKind, b, h, d1, l0fi, nBars, As, fyd, fcd,
                                               alphaCC, x, nullptr, nullptr, nullptr);
    if (R >= target) return x;
  }
  return -1.0;
}
