// Internal to the crack check (stbnch/riss*.cpp): the code tables of limiting diameters,
// steel stresses and bar spacings, the small helpers that the single rules, the minimum
// reinforcement and the check under load all read, and the record that the check under
// load carries through its passes together with its steps. State: none (constant tables
// only). Not for use outside stbnch/riss*.cpp.
#pragma once

#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "nad/nadec2.h"
#include "stbnch/riss.h"

namespace riss_intern {

inline constexpr double kEps23 = 1.1920928955078125e-07;  // 2^-23: strains and ratios below are 0
inline constexpr double kFltMax = 3.4028234663852886e38;
inline constexpr int kGlasfaser = 5;  // reinforcement type of the glass-fibre bar

// Reference tensile strength of EN 1992-1-1 Table 7.2N and of the German annex, N/mm².
inline constexpr double kFct0 = 2.9;

// --- tables ------------------------------------------------------------------------------

// EN 1992-1-1 Table 7.2N, extended to 30 N/mm²: columns of steel stress, rows w_k 0.4 ...
// 0.1 mm, limiting diameters in mm.
inline constexpr double kEnSpannung[12] = {450, 400, 360, 320, 280, 240, 200, 160, 120, 90, 60, 30};
inline constexpr double kEnBreite[4] = {40, 30, 20, 10};  // w_k · 100
inline constexpr double kEnDurchmesser[4][12] = {
    {6, 8, 10, 12, 16, 20, 32, 40, 40, 40, 40, 40},
    {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40},
    {0, 4, 5, 6, 8, 12, 16, 25, 32, 40, 40, 40},
    {0, 0, 4, 5, 6, 8, 10, 12, 16, 25, 32, 40},
};

// DIN 1045 (1988) Table 14 and 15: steel stress columns, limiting diameters and bar spacings
// (cm) per requirement class row.
inline constexpr double kAltSpannung[8] = {500, 450, 400, 350, 280, 240, 200, 160};
inline constexpr double kAltDurchmesser[4][8] = {
    {6, 8, 10, 16, 25, 28, 36, 36.01},
    {0, 3, 5, 8, 12, 16, 20, 28},
    {0, 0, 4, 5, 8, 12, 16, 25},
    {0, 0, 0, 3, 5, 8, 12, 16},
};
inline constexpr double kAltAbstand[4][8] = {
    {0, 0, 0, 15, 20, 25, 25, 25.01},
    {0, 0, 0, 7, 10, 15, 20, 25},
    {0, 0, 0, 0, 5, 10, 15, 20},
    {0, 0, 0, 0, 0, 5, 10, 15},
};

// ÖNORM B 4700: limiting diameters by reinforcement ratio (rows) and steel stress (columns),
// for w 0.30 and 0.15 mm; minimum ratios (%) by reduced diameter.
inline constexpr double kOeSpannung[7] = {380, 340, 300, 260, 240, 220, 180};
inline constexpr double kOeRho[6] = {0.25, 0.5, 1.0, 1.5, 2.0, 2.5};
inline constexpr double kOeD30[6][7] = {
    {6, 7, 8, 10, 12, 14, 16},    {7, 8, 12, 16, 20, 26, 34},   {10, 12, 16, 20, 24, 28, 42},
    {14, 16, 22, 28, 32, 36, 50}, {18, 22, 28, 36, 40, 48, 64}, {22, 28, 36, 44, 50, 56, 64},
};
inline constexpr double kOeD15[6][7] = {
    {0, 0, 3, 4, 5, 6, 8},   {0, 0, 3, 5, 7, 9, 14},   {0, 0, 3, 5, 7, 9, 16},
    {0, 0, 3, 6, 8, 11, 18}, {0, 0, 4, 8, 10, 13, 22}, {0, 0, 5, 10, 13, 16, 26},
};
inline constexpr double kOeMinD30[10] = {3, 6, 8, 10, 12, 14, 16, 20, 24, 32};
inline constexpr double kOeMinR30[10] = {0.18, 0.24, 0.27, 0.30, 0.32,
                                         0.34, 0.36, 0.40, 0.44, 0.50};
inline constexpr double kOeMinD15[10] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 24};
inline constexpr double kOeMinR15[10] = {0.25, 0.31, 0.36, 0.40, 0.44,
                                         0.48, 0.51, 0.54, 0.59, 0.64};

// --- small helpers -----------------------------------------------------------------------

inline double Lin(double x1, double y1, double x2, double y2, double x) {
  if (x1 == x2) return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// W = w · 100 snapped to the table rows 15 and 30 of ÖNORM.
inline double Oe_Breite(double w) {
  double W = w * 100.0;
  if (std::fabs(W - 15.0) < 0.01) W = 15.0;
  if (std::fabs(W - 30.0) < 0.01) W = 30.0;
  return W;
}

// W = w · 100 limited to the rows of Table 7.2N and snapped to them.
inline double En_Breite(double w) {
  double W = std::clamp(w * 100.0, 10.0, 40.0);
  for (double z : kEnBreite)
    if (std::fabs(W - z) < 0.01) W = z;
  return W;
}

// Duration factor k_t of EN 1992-1-1 (7.9).
inline double Riss_kt(int select, double user) {
  return select == 0 ? 0.4 : select == 1 ? 0.6 : user;
}

// f_ck of the crack rules that work with the cube or nominal strength (old codes, ÖNORM,
// methods 2 and 3): free grades their own f_ck, table grades the cube strength, old grades
// the family's nominal strength.
inline double Riss_fck(const StahlBeton_Struct* m, int family) {
  const Beton_Struct& c = m->beton[0];
  if (c.grade >= 30) return c.f_ck;
  if (c.grade >= 5) return Get_Beton_fck_cube(c.grade, c.lightweight);
  return Get_Beton_fck(family, c.grade);
}

// Class row of the DIN 1045 (1988) tables; -1 when none.
inline int Alte_Klassenzeile(int family, int method, int cls) {
  if (family != 0 || method != 1 || cls < 0) return -1;
  if (cls == 0) return 0;
  if (cls <= 3) return 1;
  if (cls == 4) return 2;
  return 3;
}

inline bool German(const StahlBeton_Struct* m) {
  return m->ec2 != nullptr && m->ec2->annex_code != 0;
}
inline double K3(const StahlBeton_Struct* m) { return m->ec2 ? m->ec2->k3_crack : 3.4; }
inline double K4(const StahlBeton_Struct* m) { return m->ec2 ? m->ec2->k4_crack : 0.425; }

// Limiting-diameter factor of EN 1992-1-1 (7.6N) (bending, k_c h_cr / (2 (h - d))) and
// (7.7N) (tension, h_cr / (8 (h - d))); h_cr the tension depth before cracking, h - d the
// axis distance (cm). 0 when it cannot be formed.
inline double En_Durchmesserfaktor(bool zentrisch, double kc, double hcr, double d) {
  if (!(d > 0.001) || !(hcr > 0.001)) return 0.0;
  return zentrisch ? hcr / (8.0 * d) : kc * hcr / (2.0 * d);
}

// Limiting-diameter factor of the minimum reinforcement for restraint with the German annex,
// DIN EN 1992-1-1/NA (7.7.1DE): phi_s = phi_s* k_c k h_cr / (4 (h - d)) f_ct,eff / 2.9, at
// least phi_s* f_ct,eff / 2.9, so the factor k_c k h_cr / (4 (h - d)) is at least 1. h_cr the
// depth of the layer's tensile zone before cracking (cm; in centric tension half the height,
// the layer's part of the section), h - d the axis distance (cm). 1 when it cannot be formed.
inline double DE_Durchmesserfaktor(double kc, double k, double hcr, double d) {
  if (!(d > 0.001) || !(hcr > 0.001)) return 1.0;
  return std::max(kc * k * hcr / (4.0 * d), 1.0);
}

// Section values of one check (E.3) and what the load pass keeps for its passes.
struct Riss_Kontext {
  int family;
  bool german;
  int shape;  // 0..3 (plates as 0)
  double Ac, I, zs, hw, hr, b;
  double critKeep[2], coverKeep[2];
  // load pass
  double Es[2], fyd[2], B[2];
  double fck;
  int row;
  double acEff[2], kappa[2];
  double cCirc;
  double x0;  // depth of the zero line of the uncracked section (from the top)
};

enum Kriterium { kWeiter = 0, kNaechsterDurchgang = 1, kAbbruch = 2 };

// Effective tension areas A_c,eff and state factors kappa of the current state
// (riss_kriterium.cpp).
void Wirksame_Flaechen(Riss_Data* r, Riss_Kontext& c, int method, double et, double eb, double epsB,
                       double epsT);

// Criterion of the chosen method for every layer: crit[i] and the details
// (riss_kriterium.cpp).
Kriterium Kriterium_Berechnen(Riss_Data* r, Riss_Kontext& c, int method, double et, double eb);

// Crack control under the load state n, m: the raising loop. false when the check ended
// in a way that skips the minimum reinforcement (glass-fibre bars, no section model)
// (riss_last.cpp).
bool Riss_Unter_Last(Riss_Data* r, Riss_Kontext& c, int method);

// Minimum reinforcement of the restraint step (riss_mindest.cpp).
void Riss_Mindest(Riss_Data* r, const Riss_Kontext& c);

}  // namespace riss_intern
