// Concrete and reinforcement values by design code: grade tables and per-code formulas.
#include "material/stbwerte.h"

#include <algorithm>
#include <cmath>

namespace {

// Old grades B15 ... B55 of DIN 1045 (1988).
struct Beton_Alt {
  const char* name;
  double beta_wn;  // nominal strength
  double f_ck;     // f_ck under the newer codes
  double E;
  double beta_r;
};

constexpr Beton_Alt kAlt[kBetonAlt] = {
    {" B15", 15.0, 12.0, 26000.0, 10.5}, {" B25", 25.0, 20.0, 30000.0, 17.5},
    {" B35", 35.0, 28.0, 34000.0, 23.0}, {" B45", 45.0, 33.0, 37000.0, 27.0},
    {" B55", 55.0, 36.0, 39000.0, 30.0},
};

// The 25 newer grades, numbers 5-29: DIN 1045-1 Table 9 for the strength classes,
// ÖNORM B 4700 for the Austrian grades.
struct Beton_Zeile {
  const char* name;
  double f_ck, f_ctm, E_cm;
  double eps_c2, eps_cu2, n;
  double eps_c1, eps_cu1;
  double eps_c3, eps_cu3;
  double f_ck_cube;
};

constexpr Beton_Zeile kTabelle[kBetonTabelleLetzte - kBetonTabelleErste + 1] = {
    {" C12/15", 12, 1.6, 21800, -2, -3.5, 2, -1.8, -3.5, -1.35, -3.5, 15},
    {" C16/20", 16, 1.9, 23400, -2, -3.5, 2, -1.9, -3.5, -1.35, -3.5, 20},
    {" C20/25", 20, 2.2, 24900, -2, -3.5, 2, -2.1, -3.5, -1.35, -3.5, 25},
    {" C25/30", 25, 2.6, 26700, -2, -3.5, 2, -2.2, -3.5, -1.35, -3.5, 30},
    {" C30/37", 30, 2.9, 28300, -2, -3.5, 2, -2.3, -3.5, -1.35, -3.5, 37},
    {" C35/45", 35, 3.2, 29900, -2, -3.5, 2, -2.4, -3.5, -1.35, -3.5, 45},
    {" C40/50", 40, 3.5, 31400, -2, -3.5, 2, -2.5, -3.5, -1.35, -3.5, 50},
    {" C45/55", 45, 3.8, 32800, -2, -3.5, 2, -2.55, -3.5, -1.35, -3.5, 55},
    {" C50/60", 50, 4.1, 34300, -2, -3.5, 2, -2.6, -3.5, -1.35, -3.5, 60},
    {" C55/67", 55, 4.2, 35700, -2.03, -3.1, 2, -2.65, -3.4, -1.35, -3.1, 67},
    {" C60/75", 60, 4.4, 37000, -2.06, -2.7, 1.9, -2.7, -3.3, -1.4, -2.7, 75},
    {" C70/85", 70, 4.6, 39700, -2.1, -2.5, 1.8, -2.8, -3.2, -1.5, -2.5, 85},
    {" C80/95", 80, 4.8, 42300, -2.14, -2.4, 1.7, -2.9, -3.1, -1.6, -2.4, 95},
    {" C90/105", 90, 5, 43800, -2.17, -2.3, 1.6, -2.95, -3, -1.65, -2.3, 105},
    {" C100/115", 100, 5.2, 45200, -2.2, -2.2, 1.55, -3, -3, -1.7, -2.2, 115},
    {" Ö-B15", 11.3, 1.6, 26000, -2, -3.5, 2, -2, -3.5, -2, -3.5, 15},
    {" Ö-B20", 15, 1.9, 27500, -2, -3.5, 2, -2, -3.5, -2, -3.5, 20},
    {" Ö-B25", 18.8, 2.2, 29000, -2, -3.5, 2, -2, -3.5, -2, -3.5, 25},
    {" Ö-B30", 22.5, 2.6, 30500, -2, -3.5, 2, -2, -3.5, -2, -3.5, 30},
    {" Ö-C30/37", 27.8, 2.9, 32000, -2, -3.5, 2, -2, -3.5, -2, -3.5, 37},
    {" Ö-B40", 30, 3, 32500, -2, -3.5, 2, -2, -3.5, -2, -3.5, 40},
    {" Ö-C35/45", 33.8, 3.3, 34000, -2, -3.5, 2, -2, -3.5, -2, -3.5, 45},
    {" Ö-B50", 37.5, 3.5, 35000, -2, -3.5, 2, -2, -3.5, -2, -3.5, 50},
    {" Ö-C45/55", 41.3, 3.8, 36000, -2, -3.5, 2, -2, -3.5, -2, -3.5, 55},
    {" Ö-B60", 45, 4.1, 37000, -2, -3.5, 2, -2, -3.5, -2, -3.5, 60},
};

// Cube strengths of lightweight concrete LC12/13 ... LC80/88, EN 1992-1-1 Table 11.3.1.
constexpr double kLCWuerfel[] = {13, 18, 22, 28, 33, 38, 44, 50, 55, 60, 66, 77, 88};
constexpr int kLCWuerfelAnzahl = sizeof(kLCWuerfel) / sizeof(kLCWuerfel[0]);

// Shear factor tau of the Austrian grades 20-29.
constexpr double kOeSchub[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.3, 0.31, 0.32, 0.33};

// Reinforcement types 0-12.
struct Bewehrung_Typ {
  const char* name;
  double f_yk;
  double E_s;
  double ratio;   // (f_t / f_y)_k
  double eps_uk;  // per mille; 0 for the glass-fibre bar (f_yd / E_s)
  bool ductile;
};

constexpr Bewehrung_Typ kTypen[kBewehrungTypen] = {
    {" BSt 220/340", 220, 210000, 1.0, 5.0, false},
    {" BSt 420", 420, 210000, 1.0, 5.0, false},
    {" BSt 500", 500, 210000, 1.0, 5.0, false},
    {" B500A    ", 500, 200000, 1.05, 25.0, false},
    {" B500B    ", 500, 200000, 1.08, 50.0, true},
    {" GFK-Stab", 580, 60000, 1.0, 0.0, false},
    {" Gitterträger", 420, 200000, 1.0, 25.0, false},
    {" B550A    ", 550, 200000, 1.05, 25.0, false},
    {" B550B    ", 550, 200000, 1.08, 50.0, true},
    {" B600A    ", 600, 200000, 1.05, 25.0, false},
    {" B600B    ", 600, 200000, 1.08, 50.0, true},
    {" Ö-BSt 550", 550, 200000, 1.0, 20.0, false},
    {" Ö-BSt 600", 600, 200000, 1.0, 20.0, false},
};

constexpr const char* kFrei = " frei";

int Familie(int family) { return family < 0 ? kFamilieEN : family; }

bool Alt(int grade) { return grade >= 0 && grade < kBetonAlt; }
bool Tabelle(int grade) { return grade >= kBetonTabelleErste && grade <= kBetonTabelleLetzte; }
bool Leicht(double rho) { return rho < 2001.0; }

// The table row of a grade from 5 on: its own row, for a free grade the row of its f_ck.
const Beton_Zeile& Zeile(int grade, double f_ck) {
  int g = Tabelle(grade) ? grade : Get_Beton_Index_fck(f_ck);
  return kTabelle[g - kBetonTabelleErste];
}

// ((a - f) / 100)^4 of the high-strength formulas of EN 1992-1-1 Table 3.1.
double Viertel(double a, double f) {
  double x = (a - f) / 100.0;
  return x * x * x * x;
}

// A pair of strains (magnitudes) turned into results: the ultimate strain at least the
// strain at the peak, both negative.
double Negativ_Paar(double eps_c, double eps_cu, double* out_cu) {
  eps_cu = std::max(eps_cu, eps_c);
  if (out_cu) *out_cu = -eps_cu;
  return -eps_c;
}

// DIN 1045-1 table strains with the lightweight limit: the ultimate strain not beyond
// -3.5 eta_1 (DIN 1045-1 9.1.7).
double Tabelle_Paar(double eps_c, double eps_cu, double rho, double* out_cu) {
  if (Leicht(rho)) eps_cu = std::max(eps_cu, -3.5 * Get_Beton_eta1(rho));
  if (out_cu) *out_cu = eps_cu;
  return eps_c;
}

// One of the two design diagrams of concrete: parabola-rectangle (eps_c2, eps_cu2) or
// bilinear (eps_c3, eps_cu3).
struct Diagramm {
  double alt_c;                 // peak strain (magnitude) of family 0 and the old grades
  double en_c;                  // peak strain (magnitude) of EN 1992-1-1 up to C50/60
  double (*en_c_hoch)(double);  // peak strain (magnitude) of EN 1992-1-1 above C50/60
  double Beton_Zeile::*c;       // the DIN 1045-1 table columns
  double Beton_Zeile::*cu;
};

// EN 1992-1-1 Table 3.1 above C50/60: eps_c2 = 2.0 + 0.085 (f_ck - 50)^0.53 <= 2.6 and
// eps_c3 = 1.75 + 0.55 (f_ck - 50) / 40 <= 2.4.
double Eps_c2_Hoch(double f_ck) { return std::min(2.0 + 0.085 * std::pow(f_ck - 50.0, 0.53), 2.6); }
double Eps_c3_Hoch(double f_ck) { return std::min(1.75 + 0.55 * (f_ck - 50.0) / 40.0, 2.4); }

constexpr Diagramm kParabel = {2.0, 2.0, Eps_c2_Hoch, &Beton_Zeile::eps_c2, &Beton_Zeile::eps_cu2};
constexpr Diagramm kBilinear = {1.35, 1.75, Eps_c3_Hoch, &Beton_Zeile::eps_c3,
                                &Beton_Zeile::eps_cu3};

// Peak and ultimate strain of a diagram (both negative; the ultimate into *out_cu).
double Dehnungen(const Diagramm& d, int family, int grade, double f_ck, double rho,
                 double* out_cu) {
  int fam = Familie(family);
  if (fam == kFamilieDIN1988) return Negativ_Paar(d.alt_c, 3.5, out_cu);
  if (fam == kFamilieEN) {
    // EN 1992-1-1 Table 3.1: eps_cu = 2.6 + 35 ((90 - f_ck)/100)^4 above C50/60;
    // 11.3.5: eps_lcu = eps_cu eta_1
    double c = d.en_c, cu = 3.5;
    if (f_ck > 50.0) {
      c = d.en_c_hoch(f_ck);
      cu = 2.6 + 35.0 * Viertel(90.0, f_ck);
    }
    if (Leicht(rho)) cu *= Get_Beton_eta1(rho);
    return Negativ_Paar(c, cu, out_cu);
  }
  if (Alt(grade)) return Tabelle_Paar(-d.alt_c, -3.5, rho, out_cu);
  const Beton_Zeile& z = Zeile(grade, f_ck);
  return Tabelle_Paar(z.*d.c, z.*d.cu, rho, out_cu);
}

}  // namespace

const char* Get_Beton_Name(int grade) {
  if (grade < 0) return nullptr;
  if (Alt(grade)) return kAlt[grade].name;
  if (Tabelle(grade)) return kTabelle[grade - kBetonTabelleErste].name;
  return kFrei;
}

const char* Get_Bewehrung_Name(int type) {
  if (type < 0) return nullptr;
  return type < kBewehrungTypen ? kTypen[type].name : kFrei;
}

double Get_Beton_fck(int family, int grade) {
  if (Familie(family) == kFamilieDIN1988) return Alt(grade) ? kAlt[grade].beta_wn : 0.0;
  if (Alt(grade)) return kAlt[grade].f_ck;
  if (Tabelle(grade)) return kTabelle[grade - kBetonTabelleErste].f_ck;
  return 0.0;
}

double Get_Beton_fck_cube(int grade, int lightweight) {
  if (!Tabelle(grade)) return 0.0;
  if (lightweight)
    return grade - kBetonTabelleErste < kLCWuerfelAnzahl ? kLCWuerfel[grade - kBetonTabelleErste]
                                                         : 0.0;
  return kTabelle[grade - kBetonTabelleErste].f_ck_cube;
}

double Get_Beton_betaR(int grade) { return Alt(grade) ? kAlt[grade].beta_r : 0.0; }

double Get_Beton_E_alt(int grade) { return Alt(grade) ? kAlt[grade].E : 0.0; }

double Get_Beton_eta1(double rho) {
  // EN 1992-1-1 (11.1): eta_1 = 0.40 + 0.60 rho / 2200
  return Leicht(rho) ? 0.4 + 0.6 * rho / kRhoNormal : 1.0;
}

double Get_Beton_fcm(int family, double f_ck, double) {
  if (f_ck < 12.0) return f_ck;
  // DIN 1045 (1988): beta_WN + 5; EN 1992-1-1 Table 3.1 and 11.3.1: f_ck + 8
  return Familie(family) == kFamilieDIN1988 ? f_ck + 5.0 : f_ck + 8.0;
}

double Get_Beton_alpha_i(int family, double f_cm) {
  switch (Familie(family)) {
    case kFamilieDIN: return std::clamp(0.8 + 0.2 * f_cm / 88.0, 0.8, 1.0);  // DIN 1045-1 (62)
    case kFamilieEN: return 1.0 / 1.05;  // EN 1992-1-1 3.1.5: E_c = 1.05 E_cm
    default: return 1.0;
  }
}

double Get_Beton_Ecm(int family, int grade, double f_ck, double rho, double* E_c0) {
  int fam = Familie(family);
  double f_cm = Get_Beton_fcm(fam, f_ck, rho);
  double E_cm = 0.0, E0 = 0.0;
  double eta_E = (rho / kRhoNormal) * (rho / kRhoNormal);  // EN 1992-1-1 (11.2)
  if (fam == kFamilieDIN1988) {
    E_cm = E0 = Get_Beton_E_alt(grade);
  } else if (fam == kFamilieOENORM) {
    if (Alt(grade))
      E_cm = E0 = kAlt[grade].E;
    else if (Tabelle(grade))
      E_cm = E0 = kTabelle[grade - kBetonTabelleErste].E_cm;
    else
      E_cm = E0 = 22000.0 * std::pow(f_cm / 10.0, 0.3);
  } else if (fam == kFamilieEN) {
    // EN 1992-1-1 Table 3.1: E_cm = 22 (f_cm / 10)^0.3 GPa
    E_cm = 22000.0 * std::pow(f_cm / 10.0, 0.3) * eta_E;
    E0 = E_cm / Get_Beton_alpha_i(fam, f_cm);
  } else {
    // DIN 1045-1 (61): E_c0m = 9500 (f_ck + 8)^(1/3)
    E0 = 9500.0 * std::cbrt(f_cm) * eta_E;
    E_cm = Get_Beton_alpha_i(fam, f_cm) * E0;
  }
  if (E_c0) *E_c0 = E0;
  return E_cm;
}

double Get_Beton_fctm(int family, int grade, double f_ck, double rho, double default_value) {
  int fam = Familie(family);
  double f_ctm;
  if ((fam == kFamilieDIN1988 || fam == kFamilieOENORM) && Alt(grade)) {
    f_ctm = 0.25 * std::pow(kAlt[grade].beta_wn, 2.0 / 3.0);
  } else if (fam == kFamilieDIN1988) {
    f_ctm = default_value;
  } else if (fam == kFamilieOENORM && Tabelle(grade)) {
    f_ctm = kTabelle[grade - kBetonTabelleErste].f_ctm;
  } else if (f_ck < 54.9) {
    f_ctm = 0.3 * std::pow(f_ck, 2.0 / 3.0);  // EN 1992-1-1 Table 3.1, <= C50/60
  } else {
    f_ctm = 2.12 * std::log(1.0 + Get_Beton_fcm(fam, f_ck, rho) / 10.0);  // > C50/60
  }
  return f_ctm * Get_Beton_eta1(rho);  // EN 1992-1-1 (11.3.1): f_lctm = f_ctm eta_1
}

double Get_Beton_n(int family, int grade, double f_ck) {
  int fam = Familie(family);
  if (fam == kFamilieDIN1988) return 2.0;
  if (fam == kFamilieEN) {
    if (f_ck <= 50.0) return 2.0;
    return std::max(1.4 + 23.4 * Viertel(90.0, f_ck), 1.4);  // EN 1992-1-1 Table 3.1
  }
  return Alt(grade) ? 2.0 : Zeile(grade, f_ck).n;
}

double Get_Beton_eps_c2(int family, int grade, double f_ck, double rho, double* eps_cu2) {
  return Dehnungen(kParabel, family, grade, f_ck, rho, eps_cu2);
}

double Get_Beton_eps_c3(int family, int grade, double f_ck, double rho, double* eps_cu3) {
  return Dehnungen(kBilinear, family, grade, f_ck, rho, eps_cu3);
}

double Get_Beton_eps_c1(int family, int grade, double f_ck, double rho, double* eps_cu1) {
  int fam = Familie(family);
  if (fam == kFamilieDIN1988) return Negativ_Paar(2.0, 3.5, eps_cu1);
  if (Leicht(rho)) {
    // Lightweight concrete: the strain at the peak of the secant line, f_lcm / E_lcm.
    double E_cm = Get_Beton_Ecm(fam, grade, f_ck, rho, nullptr);
    double eps = E_cm < 0.001 ? -1.0 : -Get_Beton_fcm(fam, f_ck, rho) / E_cm * 1000.0;
    if (eps_cu1) *eps_cu1 = eps;
    return eps;
  }
  if (fam == kFamilieEN) {
    // EN 1992-1-1 Table 3.1: eps_c1 = 0.7 f_cm^0.31 <= 2.8; eps_cu1 = 2.8 + 27 ((98 - f_cm)/100)^4
    double f_cm = Get_Beton_fcm(fam, f_ck, rho);
    double c1 = std::min(0.7 * std::pow(f_cm, 0.31), 2.8);
    double cu1 = f_ck <= 50.0 ? 3.5 : 2.8 + 27.0 * Viertel(98.0, f_cm);
    return Negativ_Paar(c1, cu1, eps_cu1);
  }
  double c1 = -2.0, cu1 = -3.5;
  if (!Alt(grade)) {
    const Beton_Zeile& z = Zeile(grade, f_ck);
    c1 = z.eps_c1;
    cu1 = z.eps_cu1;
  }
  if (eps_cu1) *eps_cu1 = cu1;
  return c1;
}

double Get_Beton_k(int family, double f_cm, double E_cm, double eps_c1) {
  if (f_cm <= 0.001) return -1.0;
  // EN 1992-1-1 (3.14): k = 1.05 E_cm |eps_c1| / f_cm; DIN 1045-1 (63): k = E_c0m |eps_c1| / f_c
  double alpha_i = Get_Beton_alpha_i(family, f_cm);
  double k = -E_cm * eps_c1 / (alpha_i * f_cm * 1000.0);
  return std::max(k, 1.0 / alpha_i);
}

double Get_Beton_fct_eff_min(int family, int lightweight) {
  if (Familie(family) == kFamilieDIN1988) return 0.25 * std::pow(35.0, 2.0 / 3.0);
  return lightweight ? 2.5 : 3.0;
}

double Get_Beton_Schubfaktor(int grade, double f_ck) {
  if (grade >= 20 && grade <= 29) return kOeSchub[grade - 20];
  return 0.09 * std::cbrt(f_ck);
}

int Get_Beton_Index_fck(double f_ck) {
  constexpr int n = kBetonTabelleLetzte - kBetonTabelleErste + 1;
  for (int i = 0; i < n; ++i)
    if (std::fabs(kTabelle[i].f_ck - f_ck) <= 0.001) return kBetonTabelleErste + i;
  for (int i = 0; i < n; ++i)
    if (kTabelle[i].f_ck + 0.1 > f_ck) return kBetonTabelleErste + i;
  return kBetonCLetzte;
}

double Get_Beton_Hochfest_Faktor(double f_ck) {
  // DIN 1045-1 5.3.3 (8): gamma_c' = 1 / (1.1 - f_ck / 500) for high strength
  return std::min(1.1 - 0.002 * f_ck, 1.0);
}

double Get_Gamma_c_unbewehrt(int situation, double f_ck, double gamma_c) {
  const double w = Get_Beton_Hochfest_Faktor(f_ck);
  if (w < 0.001) return gamma_c;
  if (situation == 0) return 1.8 / w;
  if (situation == 1 || situation < 0) return 1.55 / w;
  if (situation == 2) return 1.2 * gamma_c;
  return 1.0;
}

double Get_Bewehrung_fyk(int type) {
  return type >= 0 && type < kBewehrungTypen ? kTypen[type].f_yk : 0.0;
}

double Get_Bewehrung_Es(int type) {
  return type >= 0 && type < kBewehrungTypen ? kTypen[type].E_s : 0.0;
}

double Get_Bewehrung_ftk(int type, double f_yk, double* eps_uk) {
  if (type < 0 || type >= kBewehrungTypen) return f_yk;
  const Bewehrung_Typ& t = kTypen[type];
  if (eps_uk && t.eps_uk > 0.0) *eps_uk = t.eps_uk;
  return f_yk * t.ratio;
}

double Get_Bewehrung_Duktilitaet(int type) {
  return type >= 0 && type < kBewehrungTypen && kTypen[type].ductile ? 1.0 : 0.0;
}
