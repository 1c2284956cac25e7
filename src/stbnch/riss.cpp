// Crack control of one section: minimum reinforcement, the cracked state under load, the
// raising loop and the criteria of the five methods.
#include "stbnch/riss.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "material/matmode.h"
#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "nad/nadec2.h"
#include "rcsection/dehnung.h"
#include "rcsection/geometry.h"
#include "rcsection/laws.h"
#include "rcsection/qm.h"
#include "rcsection/sectionhelpers.h"
#include "stbnch/pruefquerschnitt.h"

namespace {

constexpr double kEps23 = 1.1920928955078125e-07;  // 2^-23: strains and ratios below are 0
constexpr double kFltMax = 3.4028234663852886e38;
constexpr int kGlasfaser = 5;  // reinforcement type of the glass-fibre bar

// Reference tensile strength of EN 1992-1-1 Table 7.2N and of the German annex, N/mm².
constexpr double kFct0 = 2.9;

// --- tables ------------------------------------------------------------------------------

// EN 1992-1-1 Table 7.2N, extended to 30 N/mm²: columns of steel stress, rows w_k 0.4 ...
// 0.1 mm, limiting diameters in mm.
constexpr double kEnSpannung[12] = {450, 400, 360, 320, 280, 240, 200, 160, 120, 90, 60, 30};
constexpr double kEnBreite[4] = {40, 30, 20, 10};  // w_k · 100
constexpr double kEnDurchmesser[4][12] = {
    {6, 8, 10, 12, 16, 20, 32, 40, 40, 40, 40, 40},
    {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40},
    {0, 4, 5, 6, 8, 12, 16, 25, 32, 40, 40, 40},
    {0, 0, 4, 5, 6, 8, 10, 12, 16, 25, 32, 40},
};

// DIN 1045 (1988) Table 14 and 15: steel stress columns, limiting diameters and bar spacings
// (cm) per requirement class row.
constexpr double kAltSpannung[8] = {500, 450, 400, 350, 280, 240, 200, 160};
constexpr double kAltDurchmesser[4][8] = {
    {6, 8, 10, 16, 25, 28, 36, 36.01},
    {0, 3, 5, 8, 12, 16, 20, 28},
    {0, 0, 4, 5, 8, 12, 16, 25},
    {0, 0, 0, 3, 5, 8, 12, 16},
};
constexpr double kAltAbstand[4][8] = {
    {0, 0, 0, 15, 20, 25, 25, 25.01},
    {0, 0, 0, 7, 10, 15, 20, 25},
    {0, 0, 0, 0, 5, 10, 15, 20},
    {0, 0, 0, 0, 0, 5, 10, 15},
};

// ÖNORM B 4700: limiting diameters by reinforcement ratio (rows) and steel stress (columns),
// for w 0.30 and 0.15 mm; minimum ratios (%) by reduced diameter.
constexpr double kOeSpannung[7] = {380, 340, 300, 260, 240, 220, 180};
constexpr double kOeRho[6] = {0.25, 0.5, 1.0, 1.5, 2.0, 2.5};
constexpr double kOeD30[6][7] = {
    {6, 7, 8, 10, 12, 14, 16},    {7, 8, 12, 16, 20, 26, 34},   {10, 12, 16, 20, 24, 28, 42},
    {14, 16, 22, 28, 32, 36, 50}, {18, 22, 28, 36, 40, 48, 64}, {22, 28, 36, 44, 50, 56, 64},
};
constexpr double kOeD15[6][7] = {
    {0, 0, 3, 4, 5, 6, 8},   {0, 0, 3, 5, 7, 9, 14},   {0, 0, 3, 5, 7, 9, 16},
    {0, 0, 3, 6, 8, 11, 18}, {0, 0, 4, 8, 10, 13, 22}, {0, 0, 5, 10, 13, 16, 26},
};
constexpr double kOeMinD30[10] = {3, 6, 8, 10, 12, 14, 16, 20, 24, 32};
constexpr double kOeMinR30[10] = {0.18, 0.24, 0.27, 0.30, 0.32, 0.34, 0.36, 0.40, 0.44, 0.50};
constexpr double kOeMinD15[10] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 24};
constexpr double kOeMinR15[10] = {0.25, 0.31, 0.36, 0.40, 0.44, 0.48, 0.51, 0.54, 0.59, 0.64};

// --- small helpers -----------------------------------------------------------------------

double Lin(double x1, double y1, double x2, double y2, double x) {
  if (x1 == x2) return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// W = w · 100 snapped to the table rows 15 and 30 of ÖNORM.
double Oe_Breite(double w) {
  double W = w * 100.0;
  if (std::fabs(W - 15.0) < 0.01) W = 15.0;
  if (std::fabs(W - 30.0) < 0.01) W = 30.0;
  return W;
}

// W = w · 100 limited to the rows of Table 7.2N and snapped to them.
double En_Breite(double w) {
  double W = std::clamp(w * 100.0, 10.0, 40.0);
  for (double z : kEnBreite)
    if (std::fabs(W - z) < 0.01) W = z;
  return W;
}

// The two rows r' (upper, larger width) and r of Table 7.2N around W.
void En_Zeilen(double W, int* r1, int* r) {
  int i = 0;
  while (i < 3 && kEnBreite[i] > W) ++i;
  *r = i;
  *r1 = kEnBreite[i] == W ? i : i - 1;
}

// Stress of one row of Table 7.2N at the diameter ds; -6.0 beyond the row's largest diameter.
double En_Zeile_Spannung(int row, double ds) {
  const double* d = kEnDurchmesser[row];
  int j = 0;
  while (j < 12 && !(d[j] >= ds)) ++j;
  if (j == 12) return -6.0;
  int first = 0;
  while (d[first] < 0.001) ++first;
  if (j <= first) return kEnSpannung[first];
  return Lin(d[j - 1], kEnSpannung[j - 1], d[j], kEnSpannung[j], ds);
}

// Duration factor k_t of EN 1992-1-1 (7.9).
double Riss_kt(int select, double user) { return select == 0 ? 0.4 : select == 1 ? 0.6 : user; }

// f_ck of the crack rules that work with the cube or nominal strength (old codes, ÖNORM,
// methods 2 and 3): free grades their own f_ck, table grades the cube strength, old grades
// the family's nominal strength.
double Riss_fck(const StahlBeton_Struct* m, int family) {
  const Beton_Struct& c = m->beton[0];
  if (c.grade >= 30) return c.f_ck;
  if (c.grade >= 5) return Get_Beton_fck_cube(c.grade, c.lightweight);
  return Get_Beton_fck(family, c.grade);
}

// Class row of the DIN 1045 (1988) tables; -1 when none.
int Alte_Klassenzeile(int family, int method, int cls) {
  if (family != 0 || method != 1 || cls < 0) return -1;
  if (cls == 0) return 0;
  if (cls <= 3) return 1;
  if (cls == 4) return 2;
  return 3;
}

bool German(const StahlBeton_Struct* m) { return m->ec2 != nullptr && m->ec2->annex_code != 0; }
double K3(const StahlBeton_Struct* m) { return m->ec2 ? m->ec2->k3_crack : 3.4; }
double K4(const StahlBeton_Struct* m) { return m->ec2 ? m->ec2->k4_crack : 0.425; }

// Limiting-diameter factor of EN 1992-1-1 (7.6N) (bending, k_c h_cr / (2 (h - d))) and
// (7.7N) (tension, h_cr / (8 (h - d))); h_cr the tension depth before cracking, h - d the
// axis distance (cm). 0 when it cannot be formed.
double En_Durchmesserfaktor(bool zentrisch, double kc, double hcr, double d) {
  if (!(d > 0.001) || !(hcr > 0.001)) return 0.0;
  return zentrisch ? hcr / (8.0 * d) : kc * hcr / (2.0 * d);
}

}  // namespace

// --- single rules ------------------------------------------------------------------------

double Riss_kc_Biegung(double sigma, double h, double f) {
  const double k1h = sigma >= 0.0 ? 2.0 / 3.0 : 1.5 * h / std::min(h, 100.0);
  return std::min(1.0, 0.4 * (1.0 + sigma / (k1h * f)));
}

double Riss_Tabelle_Spannung(double W, double ds) {
  W = std::clamp(W, 10.0, 40.0);
  int r1, r;
  En_Zeilen(W, &r1, &r);
  const double s1 = En_Zeile_Spannung(r1, ds);
  const double s = En_Zeile_Spannung(r, ds);
  if (s1 < 0.0 || s < 0.0) return -6.0;
  return Lin(kEnBreite[r1], s1, kEnBreite[r], s, W);
}

double Riss_Tabelle_Durchmesser(double W, double sigma, double* raiseStress) {
  W = std::clamp(W, 10.0, 40.0);
  int r1, r;
  En_Zeilen(W, &r1, &r);
  int k = 0;
  while (k < 12 && !(kEnSpannung[k] < sigma)) ++k;
  if (k == 12)
    return Lin(kEnBreite[r1], kEnDurchmesser[r1][11], kEnBreite[r], kEnDurchmesser[r][11], W);
  if (k == 0 || kEnDurchmesser[r1][k - 1] < 0.001 || kEnDurchmesser[r1][k] < 0.001 ||
      kEnDurchmesser[r][k - 1] < 0.001 || kEnDurchmesser[r][k] < 0.001) {
    if (raiseStress) *raiseStress = kEnSpannung[k];
    return -1.0;
  }
  const double d1 = Lin(kEnSpannung[k - 1], kEnDurchmesser[r1][k - 1], kEnSpannung[k],
                        kEnDurchmesser[r1][k], sigma);
  const double d = Lin(kEnSpannung[k - 1], kEnDurchmesser[r][k - 1], kEnSpannung[k],
                       kEnDurchmesser[r][k], sigma);
  return Lin(kEnBreite[r1], d1, kEnBreite[r], d, W);
}

double Riss_ds_DE(double W, double Es, double sigma) {
  return W * 6.0 * 0.01 * Es * kFct0 / (sigma * sigma);
}

double Riss_ds_DIN(double w, double Es, double sigma) {
  return w * 6.0 * Es * 3.0 / (sigma * sigma);
}

double Riss_srmax(double k1, double k2, double k3, double k4, double c, double ds, double rhoEff) {
  return k3 * c + k1 * k2 * k4 * ds / rhoEff;
}

double Riss_Dehnungsdifferenz(double sigma, double kt, double Es, double Ecm, double rhoEff,
                              double f) {
  return std::max(sigma - kt * (Es / Ecm + 1.0 / rhoEff) * f, 0.6 * sigma);
}

double Riss_Durchmesser_EN(bool german, double W, double sigma, double f, double Es, double kt,
                           double as, double aceff, bool zug, double kc, double hcr, double d,
                           double* raiseStress) {
  double ds;
  if (!german) {
    ds = Riss_Tabelle_Durchmesser(En_Breite(W * 0.01), sigma, raiseStress);
    if (ds < 0.0) return -1.0;
  } else {
    ds = Riss_ds_DE(W, Es, sigma);
  }
  double crit = ds * f / kFct0;
  if (!german && aceff > 0.001) {
    // The diameter raised with the effective reinforcement ratio, and that of EN 1992-1-1
    // (7.6N) / (7.7N): the smaller one holds.
    const double X = std::max((1.0 - kt) * as / aceff * sigma, f);
    const double fe = En_Durchmesserfaktor(zug, kc, hcr, d);
    crit = fe > 0.0 ? std::min(crit * X / f, crit * fe) : crit * X / f;
  }
  return crit;
}

Riss_Breite Riss_Methode4(int family, bool german, bool glass, double sigma, double w, double ds,
                          double cMm, double as, double aceff, double Es, double Ecm, double f,
                          double kt, double k1, double k2, double k3, double k4) {
  Riss_Breite rb{};
  double rho = as / aceff;
  if (!(family == 4 && !german) && rho * sigma < f) rho = f / sigma;
  const double X = Riss_Dehnungsdifferenz(sigma, kt, Es, Ecm, rho, f);
  if (glass) {
    const double cg = ds >= 31.9 ? 2.1 : 2.8;
    rb.crit = w * Es * rho * cg / X;
    rb.srMax = ds / (cg * rho);
  } else if (family == 4) {
    if (german) k1 = k2 = 1.0;
    rb.crit = (w * Es / X - k3 * cMm) * rho / (k1 * k2 * k4);
    rb.srMax = german ? ds / (3.6 * rho) : Riss_srmax(k1, k2, k3, k4, cMm, ds, rho);
  } else {
    rb.crit = 3.6 * rho * w * Es / X;  // DIN 1045-1 (137): s_r,max = ds / (3.6 rho_eff)
    rb.srMax = ds / (3.6 * rho);
  }
  rb.epsDiff = X / Es * 1000.0;
  rb.sigmaSr = (sigma - X) * Ecm / Es;
  rb.wk = rb.srMax * rb.epsDiff * 0.001;
  return rb;
}

double Get_Riss_Beiwert(double a, double b, int32_t kind, int32_t flag) {
  if (!(flag == 0 || flag == 1) || !(kind == 1 || kind == 4) || !(b > 0.001)) return 2.5;
  double q = a / b;
  if (flag == 1) q *= 2.0;
  if (q <= 10.0) return 0.25 * q;
  if (q <= 60.0) return 2.5 + 0.05 * (q - 10.0);
  return 5.0;
}

void Init_Riss_Data(Riss_Data* r) {
  std::memset(r, 0, sizeof(*r));
  r->raiseMode = 1;
}

void Init_Rissbreite_Data(Rissbreite_Data* d) { std::memset(d, 0, sizeof(*d)); }

// --- minimum reinforcement ---------------------------------------------------------------

namespace {

// Per-layer values common to the methods.
struct Lage {
  double ds, c, d, w;
};

// k of EN 1992-1-1 7.3.2 (2): 1.0 up to h 30 cm, 0.65 from 80 cm, linear between.
double En_k_Hoehe(double h) {
  if (h <= 30.0) return 1.0;
  if (h >= 80.0) return 0.65;
  return 1.0 - (h - 30.0) * 0.007;
}

// ÖNORM: minimum ratio (%) of one row of the table at the reduced diameter; -6.0 beyond it.
double Oe_Mindestgrad(const double* d, const double* r, double ds) {
  int j = 0;
  while (j < 10 && !(ds < d[j])) ++j;
  if (j == 10) return -6.0;
  if (j == 0) return r[0];
  return Lin(d[j - 1], r[j - 1], d[j], r[j], ds);
}

// Steel stress at which the crack width of EN 1992-1-1 7.3.4 (k1 ... k4, (7.9), (7.11))
// reaches w for the minimum reinforcement of its own stress: rho_eff = k_c k f A_ct /
// (sigma A_c,eff). The width grows with sigma; bisection. -6.0 when no stress up to 1000 fits.
double Spannung_Rissbreite(double w, double ds, double c, double kt, double Es, double Ecm,
                           double f, double g, double k1, double k2, double k3, double k4) {
  auto breite = [&](double s) {
    const double rho = f / (s * g);  // rho_eff of the minimum area at stress s
    return Riss_srmax(k1, k2, k3, k4, c, ds, rho) * Riss_Dehnungsdifferenz(s, kt, Es, Ecm, rho, f) /
           Es;
  };
  double lo = 0.001, hi = 1000.0;
  if (breite(hi) < w) return -6.0;
  for (int i = 0; i < 100 && hi - lo > 1e-9; ++i) {
    const double s = 0.5 * (lo + hi);
    (breite(s) < w ? lo : hi) = s;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

int32_t Calc_Riss_Mindestbewehrung(Rissbreite_Data* d) {
  StahlBeton_Struct* mat = d->material;
  for (int i = 0; i < 2; ++i) {
    d->act[i] = d->asMin[i] = d->kc[i] = d->acEff[i] = d->mCr[i] = d->sigmaS[i] = 0.0;
  }
  d->fctEff = d->k = 0.0;
  const int family = Get_StahlBeton_Familie(mat);
  const bool german = German(mat);
  const double fctm = mat->beton[0].f_ctm;
  const Bewehrung_Struct& s0 = mat->bewehrung[0];
  int method = d->method;
  if (s0.type == kGlasfaser && (method == 1 || method == 4)) {
    d->asMin[0] = -1.0;
    return 0;
  }
  if ((d->restraint != 0 && d->restraint != 1) || method == 0) return 1;
  const bool zentrisch = d->restraint == 1;
  // k chosen by the user but not given: 1.0, never a zero minimum.
  const double kUser = d->kUser > 0.001 ? d->kUser : 1.0;
  double fck = Riss_fck(mat, family);
  if (family != 3 && d->fctMin && d->fctFactor > 0.999 && fck < 35.0) fck = 35.0;
  const int row = Alte_Klassenzeile(family, method, d->oldDinClass);
  const double Es = s0.E_s, fyd = s0.f_yd;
  const double b = d->b, h = d->h;
  const double sigc = d->nRestraint / d->ac * 10.0;  // mean restraint stress, tension positive
  Lage L[2];
  for (int i = 0; i < 2; ++i) {
    L[i].ds = d->diameters ? d->diameters[i] : 0.0;
    L[i].c = d->covers ? d->covers[i] : 0.0;
    L[i].d = i == 0 ? d->axisDistBottom : d->axisDistTop;
    L[i].w = i == 0 ? d->wkBottom : d->wkTop;
  }
  double ratio[2] = {0.0, 0.0}, act[2] = {0.0, 0.0};

  // Tensile zone depth and stress at zMid for layer i (EN 1992-1-1 7.3.2 (2)), and the
  // cracking moment.
  auto zugzone = [&](int i, double f, double* x, double* sigw, double* mcr) {
    const double fs = f - sigc;
    if (i == 1) {
      *x = sigc < f ? f / fs * d->zs : d->zBottom;
      *sigw = f - fs * d->zMid / d->zs;
      *mcr = -fs * d->inertia / d->zs * 0.001;
    } else {
      const double zu = d->zBottom - d->zs;
      *x = sigc < f ? f / fs * zu : d->zBottom;
      *sigw = f - fs * (d->zBottom - d->zMid) / zu;
      *mcr = fs * d->inertia / zu * 0.001;
    }
    *x = std::min(*x, h);
  };

  if (method == 1 && family == 3) {
    // ÖNORM B 4700.
    const double f = d->fctFactor * fctm;
    const double k = d->kSelect == 0   ? (h <= 30.0   ? 0.8
                                          : h >= 80.0 ? 0.6
                                                      : 0.8 - (h - 30.0) * 0.004)
                     : d->kSelect == 1 ? 1.0
                                       : kUser;
    for (int i = 0; i < 2; ++i) {
      if (L[i].ds < 0.001) continue;
      const double W = Oe_Breite(L[i].w);
      double x, kc;
      if (!zentrisch) {
        x = std::clamp(f / (f - sigc) * (i == 1 ? d->zs : d->zBottom - d->zs), 0.0, h);
        act[i] = b * x;
        kc = L[i].d > 0.001 ? std::max(1.0, x / (5.0 * L[i].d)) : 1.0;
      } else {
        act[i] = 0.5 * b * h;
        kc = L[i].d > 0.001 ? std::max(0.5, h / (10.0 * L[i].d)) : 1.0;
      }
      double dsr = L[i].ds / kc;
      if (fck > 30.0) dsr *= fck / 30.0;
      const double r30 = W != 15.0 ? Oe_Mindestgrad(kOeMinD30, kOeMinR30, dsr) : 0.0;
      const double r15 = W != 30.0 ? Oe_Mindestgrad(kOeMinD15, kOeMinR15, dsr) : 0.0;
      if (r30 < 0.0 || r15 < 0.0) {
        ratio[i] = -6.0;
      } else {
        double rho = W == 15.0 ? r15 : W == 30.0 ? r30 : Lin(30.0, r30, 15.0, r15, W);
        rho *= std::sqrt(d->fctFactor);
        if (zentrisch) rho *= 2.0;
        ratio[i] = k * rho * 0.01;
      }
      d->kc[i] = kc;
    }
    d->fctEff = f;
    d->k = k;
  } else if ((method == 1 || method == 4) && family != 0) {
    // EN 1992-1-1 7.3.2 and 7.3.3 (with the German annex when its rules are selected),
    // DIN 1045-1 11.2.2 and DIN-Fb 102.
    const bool en = family == 4;
    double f = d->fctFactor * fctm;
    if (d->fctMin && d->fctFactor > 0.999) {
      f = std::max(f, Get_Beton_fct_eff_min(family, mat->beton[0].lightweight));
    }
    const double hs = d->slab ? h : std::min(b, h);
    double k;
    if (d->kSelect == 1 && (german || !en)) {
      k = 1.0;
    } else if (d->kSelect >= 2) {
      k = kUser;
    } else if (!en) {
      k = hs <= 30.0 ? 0.8 : hs >= 80.0 ? 0.5 : 0.8 - (hs - 30.0) * 0.006;
    } else {
      k = german ? 0.8 * En_k_Hoehe(hs) : En_k_Hoehe(h);
    }
    // DIN EN 1992-1-1/NA (7.5.1DE) for centric restraint and the reduction for slowly
    // hardening concrete; in the DIN 1045-1 family only under the material mode 0.
    const bool na = en ? german : Get_StahlBeton_Modus() == 0;
    const bool langsam = d->slowHardening && (en || na);
    if (zentrisch && sigc < f) f = sigc;
    for (int i = 0; i < 2; ++i) {
      double x, sigw, mcr;
      zugzone(i, f, &x, &sigw, &mcr);
      const double kc = zentrisch ? 1.0 : Riss_kc_Biegung(sigw, h, f);
      if (L[i].ds < 0.001) continue;
      act[i] = b * x;
      if (sigc > f - 0.001) act[i] *= 0.5;
      double ds = L[i].ds * (en ? kFct0 : 3.0) / f;
      double aceff = 0.0;
      if (L[i].d * b > 0.001 && en) {
        const double hcr = zentrisch ? x / 2.0 : x / 3.0;
        const double Fd = german ? Get_Riss_Beiwert(h, L[i].d, method, d->restraint) : 2.5;
        double heff = Fd * L[i].d;
        if (hcr > 0.001 && hcr < heff) heff = hcr;
        if (hcr > 0.001 && hcr + 0.001 < L[i].d && heff < x / 2.0) heff = x / 2.0;
        aceff = heff * b;
        if (!zentrisch) aceff = std::min(aceff, 0.5 * act[i]);
        if (!german) {
          // The reduced diameter of the effective area, and that of EN 1992-1-1 (7.6N) /
          // (7.7N) with the tension depth x before cracking: the larger (more steel) holds.
          const double q = std::max(kc * k * act[i] / aceff * 0.4, 1.0);  // 0.4 = 1 - 0.6
          const double fe = En_Durchmesserfaktor(zentrisch, kc, x, L[i].d);
          ds = std::max(ds / q, fe > 0.0 ? ds / fe : 0.0);
        }
      } else if (L[i].d * b > 0.001) {
        const double heff = Get_Riss_Beiwert(h, L[i].d, method, d->restraint) * L[i].d;
        aceff = heff * b;
        if (x / 2.0 > 0.001 && x / 2.0 < heff) aceff = x / 2.0 * b;
      }
      double sigs;
      if (method == 4) {
        // The crack-width relation of 7.3.4 solved for the stress (German annex and
        // DIN 1045-1: k1 = k2 = 1, k3 0, s_r,max = ds / (3.6 rho_eff)).
        const bool g = german || !en;
        sigs = Spannung_Rissbreite(L[i].w, L[i].ds, g ? 0.0 : L[i].c * 10.0, Riss_kt(0, 0.0), Es,
                                   mat->beton[0].E_cm, f, aceff / (kc * k * act[i]), g ? 1.0 : 0.8,
                                   g ? 1.0 : (zentrisch ? 1.0 : 0.5), g ? 0.0 : K3(mat),
                                   g ? 1.0 / 3.6 : K4(mat));
      } else if (!en) {
        sigs = std::sqrt(L[i].w * 6.0 * Es * 3.0 / ds);  // DIN 1045-1 (131)
      } else if (!german) {
        sigs = Riss_Tabelle_Spannung(En_Breite(L[i].w), ds);
      } else {
        // Table 7.2DE at the modified diameter of (7.7.1DE); never above f_yk (7.3.2 (2)),
        // so a thin bar or a wide crack cannot lower A_s below k_c k f_ct,eff A_ct / f_yk.
        sigs = std::sqrt(L[i].w * 100.0 * 6.0 * 0.01 * Es * kFct0 / ds);
        sigs = std::min(sigs, s0.f_yk);
      }
      if (sigs < 0.0) {
        ratio[i] = -6.0;
      } else {
        ratio[i] = kc * k * f / sigs;
        if (na && zentrisch && act[i] > 0.001) {
          // A_s >= A_c,eff f / sigma_s and k f A_ct / f_yk, at most the general minimum.
          double A = std::max(aceff * f / sigs, k * f * act[i] / s0.f_yk);
          A = std::min(A, ratio[i] * act[i]);
          ratio[i] = A / act[i];
        }
        if (langsam) ratio[i] *= 0.85;
        if (ratio[i] < kEps23) ratio[i] = 0.0;
      }
      d->kc[i] = kc;
      d->acEff[i] = aceff;
      if (en) d->mCr[i] = mcr;
      d->sigmaS[i] = sigs > 0.0 ? sigs : 0.0;
    }
    d->fctEff = f;
    d->k = k;
  } else if (method == 1 || method == 4) {
    // DIN 1045 (1988) 17.6.2.
    const double f = d->fctFactor * 0.25 * std::pow(fck, 2.0 / 3.0);
    const double k0 = zentrisch ? 1.0 : 0.4;
    for (int i = 0; i < 2; ++i) {
      if (L[i].ds < 0.001) continue;
      if (!zentrisch) {
        const double x = std::clamp(f / (f - sigc) * (i == 1 ? d->zs : d->zBottom - d->zs), 0.0, h);
        act[i] = b * x;
      } else {
        act[i] = 0.5 * b * h;
      }
      double ds = L[i].ds;
      if (f < 2.1) ds = L[i].ds * 2.1 / f;
      if (L[i].d > 0.001) ds /= std::max(1.0, h / (10.0 * L[i].d));
      if (row < 0) {
        ratio[i] = -6.0;
      } else {
        const double* dz = kAltDurchmesser[row];
        int j = 0;
        while (j < 8 && !(dz[j] > ds)) ++j;
        const double sigs = j == 8 ? -6.0
                            : j == 0
                                ? 500.0
                                : Lin(dz[j - 1], kAltSpannung[j - 1], dz[j], kAltSpannung[j], ds);
        ratio[i] = sigs < 0.0 ? -6.0 : k0 * f / sigs;
        d->sigmaS[i] = sigs > 0.0 ? sigs : 0.0;
      }
      d->kc[i] = k0;
    }
    d->fctEff = f;
    d->k = 0.83;
  } else if (method == 2) {
    // Crack-width equation of DIN 1045-1 / ÖNORM (first cracking).
    const double hs = std::min(b, h);
    const double k = d->kSelect == 0   ? (hs <= 30.0   ? 0.8
                                          : hs >= 80.0 ? 0.6
                                                       : 0.8 - (hs - 30.0) * 0.004)
                     : d->kSelect == 1 ? 1.0
                                       : kUser;
    const double t = zentrisch ? 0.5 : 0.2;
    const double k2 = zentrisch ? 1.0 : 0.5;
    const double k1 = d->bond ? 1.6 : 0.8;
    const double F = d->fctFactor * k * 0.3 * std::pow(fck, 2.0 / 3.0);
    const double B = -25.0 * t * F;
    const double C = -0.125 * k * k1 * k2 * t * F;
    for (int i = 0; i < 2; ++i) {
      if (L[i].ds < 0.001) continue;
      const double heff = std::min(2.5 * L[i].d, h / 2.0);
      const double aceff = b * heff;
      act[i] = b * h;
      const double a = L[i].w * Es / 1.7;
      const double D = B * B - 4.0 * a * C * L[i].ds * aceff / (b * h);
      if (D >= 0.0) {
        ratio[i] = (std::sqrt(D) - B) * 0.5 / a;
        if (family == 0 && ratio[i] > kEps23 && F / ratio[i] > 0.8 * fyd / t) {
          ratio[i] = F / (0.8 * fyd / t);
        }
      }
      d->kc[i] = k2;
      d->acEff[i] = aceff;
    }
    d->fctEff = F;
    d->k = k;
  } else if (method == 3) {
    // Power formula.
    const double P = std::pow(fck + 5.0, 2.0 / 3.0);
    const double k = d->kSelect == 0   ? std::max(0.65, 0.85 - 0.2 * h * 0.01)
                     : d->kSelect == 1 ? 1.0
                                       : kUser;
    const double g = zentrisch ? 0.6 : (24.0 * h * 0.01 + 2.6) / (40.0 * h * 0.01 + 1.0);
    const double F3 = d->fctFactor * k * 0.46 * g * P;
    const double t3 = zentrisch ? 0.5 : 0.22;
    const double c1 = d->bond ? 0.98 : 0.88, c2 = d->bond ? 1.02 : 1.12;
    for (int i = 0; i < 2; ++i) {
      if (L[i].ds < 0.001 || !(L[i].w > 0.0)) continue;
      act[i] = b * h;
      ratio[i] = t3 * F3 *
                 std::pow(std::pow(4.65 * 0.44 / (L[i].w * Es), c2) * L[i].ds / P, 1.0 / (c1 + c2));
      d->kc[i] = t3;
    }
    d->fctEff = F3;
    d->k = k;
  } else {
    return 1;
  }
  for (int i = 0; i < 2; ++i) {
    if (ratio[i] < -kEps23) {
      d->asMin[0] = ratio[i];
      return 1;
    }
    d->asMin[i] = act[i] > 0.001 ? ratio[i] * act[i] : 0.0;
    d->act[i] = act[i];
  }
  return 1;
}

// --- the section under load --------------------------------------------------------------

Qm_Struct* Create_Qm_Riss(Riss_Data* r) {
  const int s = (r->shape >= 5 && r->shape <= 7) ? 0 : r->shape;
  if (s == 1 || s == 2) {
    if (r->bf > r->bw + 3.0 * r->axisDist[1]) {
      r->bf = r->bw + 3.0 * r->axisDist[1];
    } else if (r->bw > r->bf + 3.0 * r->axisDist[0]) {
      r->bw = r->bf + 3.0 * r->axisDist[0];
    }
    if (s == 2 && r->bf2 > r->bw + 3.0 * r->axisDist[0]) r->bf2 = r->bw + 3.0 * r->axisDist[0];
  }
  return Create_Qm_Pruefung(s, r->h, r->bw, r->hf, r->bf, r->hf2, r->bf2, r->axisDist[1],
                            r->axisDist[0], r->material);
}

void Free_Qm_Riss(Qm_Struct* qm) { Free_Qm_Pruefung(qm); }

namespace {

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

// Effective tension areas A_c,eff and state factors kappa of the current state.
void Wirksame_Flaechen(Riss_Data* r, Riss_Kontext& c, int method, double et, double eb, double epsB,
                       double epsT) {
  const bool kreis = c.shape == 3;
  if (kreis) epsB = epsT = 0.0;
  const double hw = c.hw;
  const double d0 = r->axisDist[0], d1 = r->axisDist[1];
  auto flaechen = [&](double ht, double divisor, bool zug) {
    switch (c.shape) {
      case 0:
        c.acEff[0] = r->bw * std::min(ht, 2.5 * d0);
        c.acEff[1] = r->bw * std::min(ht, 2.5 * d1);
        break;
      case 1:
        c.acEff[0] = r->bw * std::min({ht, r->h - r->hf, 2.5 * d0});
        c.acEff[1] = r->bf * std::min({ht, r->hf, 2.5 * d1});
        break;
      case 2:
        c.acEff[0] = r->bf2 * std::min({ht, r->hf2, 2.5 * d0});
        c.acEff[1] = r->bf * std::min({ht, r->hf, 2.5 * d1});
        break;
      default: {
        const double rr = r->h, q2 = (rr - d0) / rr;
        const double lambda = divisor > 0.0 ? divisor * ht / rr : 0.0;
        double psi = 1.0;
        if (method == 2) psi = zug ? 8.0 / 9.0 : (lambda + 4.0) * (2.0 - lambda) / 9.0;
        const double Ap = 2.5 * (1.0 - q2) * (2.0 - 2.5 * (1.0 - q2));
        c.acEff[0] = std::min(Ap, psi) * c.Ac;
        c.acEff[1] = 0.0;
        c.cCirc = zug ? 2.2 : 2.0;
        break;
      }
    }
  };
  auto kreis_kappa = [&]() {
    const double rr = r->h, q2 = (rr - d0) / rr;
    double k;
    if (std::fabs(r->m) < 0.001) {
      k = 1.0;
    } else if (r->n <= 0.001) {
      k = 0.5;
    } else {
      k = 1.0 - 2.5 * (1.0 - q2) / ((r->n * rr * 0.01 / r->m) * q2 * q2 + 2.0);
      if (k > 1.0) k = 1.0;
      if (k < 0.001) k = 0.5;
    }
    return k;
  };
  const bool biegung = (et < 0.0 && epsB >= 0.0) || (epsT >= 0.0 && eb < 0.0);
  const bool oe1 = method == 1 && c.family == 3;
  if (biegung) {
    if (oe1) {
      if (c.shape == 0) {
        c.acEff[0] = c.acEff[1] = 0.5 * r->h * r->bw;
      } else if (c.shape == 3) {
        c.acEff[0] = 0.5 * c.Ac;
      } else {
        c.acEff[0] = (hw - c.zs) * r->bw;
        c.acEff[1] = c.zs * r->bw;
      }
    } else if (method == 1 || method == 2 || method == 4) {
      double ht = hw, divisor = 0.0, kap = 0.5;
      // Tension depth of the uncracked section over the divisor of EN 1992-1-1 7.3.2 (3)
      // ((h - x) / 3; the German annex and DIN 1045-1 (h - x) / 2), for every shape.
      if (method == 2 || method == 4) {
        divisor = (method == 4 && (c.family == 1 || (c.family == 4 && c.german))) ? 2.0 : 3.0;
        const double zug = et > eb ? c.x0 : hw - c.x0;  // the tensioned side's depth
        ht = zug / divisor;
      }
      flaechen(ht, divisor, false);
      if (c.shape == 3) kap = kreis_kappa();
      c.kappa[0] = eb > 0.0 ? kap : 0.0;
      c.kappa[1] = et > 0.0 ? kap : 0.0;
    } else if (method == 3) {
      const double e = r->n * hw * 0.01;
      auto kap = [&](double eps) {
        if (!(eps > 0.0) || std::fabs(r->m) < 0.001) return 0.0;
        return std::fabs(e) <= kEps23 ? kFltMax : r->m / e;
      };
      c.kappa[1] = kap(et);
      c.kappa[0] = kap(eb);
      if (c.shape == 3) c.cCirc = 2.0;
    }
  } else if (std::min(et, eb) <= 0.0) {
    if (oe1) c.acEff[0] = c.acEff[1] = c.Ac;
  } else {
    if (oe1) {
      c.acEff[0] = c.acEff[1] = c.Ac;
    } else if (method == 1 || method == 2 || method == 4) {
      flaechen(0.5 * hw, 0.0, true);
      const double kap = c.shape == 3 ? kreis_kappa() : 1.0;
      c.kappa[0] = c.kappa[1] = kap;
    } else if (method == 3) {
      const double e = r->n * c.hr * 0.01;
      double kap = 0.0;
      if (std::fabs(r->m) >= 0.001) kap = std::fabs(e) <= kEps23 ? kFltMax : r->m / e;
      c.kappa[0] = c.kappa[1] = kap;
      if (c.shape == 3) c.cCirc = 2.2;
    } else {
      c.kappa[0] = c.kappa[1] = 1.0;
    }
  }
}

// Raises layer i by the factor max(sigma / stress, 1.001) (1.001 for a stress of 0).
void Erhoehen(Riss_Data* r, int i, double sigma, double stress) {
  const double f = stress > 0.0 ? std::max(sigma / stress, 1.001) : 1.001;
  r->as[i] = r->as[i] > 0.001 ? r->as[i] * f : 0.1;
}

// Criterion of the chosen method for every layer: crit[i] and the details.
Kriterium Kriterium_Berechnen(Riss_Data* r, Riss_Kontext& c, int method, double et, double eb) {
  const StahlBeton_Struct* mat = r->material;
  const double fctm = mat->beton[0].f_ctm;
  const double Ecm = mat->beton[0].E_cm;
  const double kt = Riss_kt(r->durationSelect, r->durationUser);
  const bool glas = mat->bewehrung[0].type == kGlasfaser;
  const int nl = c.shape == 3 ? 1 : 2;
  for (int i = 0; i < nl; ++i) {
    const double sig = r->sigmaS[i];
    const double w = r->wk[i];
    const double aceff = c.acEff[i];
    const double Es = c.Es[i];
    bool berechnet = false;
    if (method == 0) {
      r->crit[i] = sig >= 0.001 ? sig / Es * 1000.0 : 0.0;
      continue;
    }
    if ((method == 1 || method == 2 || method == 4) && (sig < 0.001 || aceff < 0.001)) {
      r->crit[i] = 0.0;
      continue;
    }
    if (method == 2 && c.kappa[i] < 0.001) {
      r->crit[i] = 0.0;
      continue;
    }
    if (method == 3 && sig < 0.001) {
      r->crit[i] = 0.0;
      continue;
    }
    if (method == 1 && c.family == 3) {
      const double W = Oe_Breite(w);
      int k = 0;
      while (k < 7 && !(kOeSpannung[k] < sig)) ++k;
      if (k == 0 || (W != 30.0 && k < 3)) {
        Erhoehen(r, i, sig, kOeSpannung[k == 7 ? 6 : k]);
        return kNaechsterDurchgang;
      }
      const double rho = r->as[i] / aceff * 100.0 / std::sqrt(r->fctFactorLoad);
      int j = 0;
      while (j < 6 && !(kOeRho[j] > rho)) ++j;
      j = std::max(j, 1);
      auto tafel = [&](const double(*t)[7]) {
        auto zeile = [&](int z) {
          z = std::min(z, 5);
          if (k == 7) return t[z][6];
          return Lin(kOeSpannung[k - 1], t[z][k - 1], kOeSpannung[k], t[z][k], sig);
        };
        const double a = zeile(j - 1), b = zeile(j);
        if (j >= 6) return a;
        return Lin(kOeRho[j - 1], a, kOeRho[j], b, rho);
      };
      const double d30 = W != 15.0 ? tafel(kOeD30) : 0.0;
      const double d15 = W != 30.0 ? tafel(kOeD15) : 0.0;
      r->crit[i] = W == 15.0 ? d15 : W == 30.0 ? d30 : Lin(30.0, d30, 15.0, d15, W);
      const double di = r->axisDist[i];
      if (di > 0.001) {
        const double F = aceff >= c.Ac - 0.001 ? std::max(c.Ac / (di * 10.0 * c.B[i]), 0.5)
                                               : std::max(aceff / (di * 5.0 * c.B[i]), 1.0);
        r->crit[i] *= F;
      }
      berechnet = true;
    } else if (method == 1 && c.family == 4) {
      const double f = r->fctFactorLoad * fctm;
      r->fctEffLoad = f;
      const bool zug = et > 0.0 && eb > 0.0;
      const double hcr = zug ? c.hw : (et > eb ? c.x0 : c.hw - c.x0);
      const double kc = Riss_kc_Biegung(10.0 * r->n / c.Ac, c.hw, f);
      double hoch = 0.0;
      r->crit[i] = Riss_Durchmesser_EN(c.german, w * 100.0, sig, f, Es, kt, r->as[i], aceff, zug,
                                       kc, hcr, r->axisDist[i], &hoch);
      if (r->crit[i] < 0.0) {
        Erhoehen(r, i, sig, hoch);
        return kNaechsterDurchgang;
      }
      berechnet = true;
    } else if (method == 1 && c.family != 0) {
      const double f = r->fctFactorLoad * fctm;
      r->fctEffLoad = f;
      const double ds = Riss_ds_DIN(w, Es, sig);
      if (aceff > 0.001) {
        const double X = std::max((1.0 - kt) * r->as[i] / aceff * sig, f);
        r->crit[i] = ds * X / 3.0;
      } else {
        r->crit[i] = ds;
      }
      berechnet = true;
    } else if (method == 1) {
      // DIN 1045 (1988) Table 14, 15.
      if (c.row < 0) {
        r->as[0] = -6.0;
        return kAbbruch;
      }
      double s = std::min(sig, 0.8 * c.fyd[i]);
      r->sigmaS[i] = s;
      int k = 0;
      while (k < 8 && !(kAltSpannung[k] < s)) ++k;
      if (k == 0) {
        Erhoehen(r, i, s, 500.0);
        return kNaechsterDurchgang;
      }
      const double* dz = kAltDurchmesser[c.row];
      double dia = k == 8 ? dz[7] : Lin(kAltSpannung[k - 1], dz[k - 1], kAltSpannung[k], dz[k], s);
      r->crit[i] = dia * std::sqrt(r->fctFactorLoad);
      const double di = r->axisDist[i];
      if (di > 0.001) {
        double F;
        if (c.shape == 3) {
          const double q = (r->h - r->axisDist[0]) / r->h;
          F = 1.0 / ((1.0 - q) * 10.0 * q);
        } else {
          F = c.hr / (10.0 * di);
        }
        r->crit[i] *= std::max(F, 1.0);
      }
      if (k == 8 && r->crit[i] < c.critKeep[i]) {
        r->as[0] = -6.0;
        return kAbbruch;
      }
      int j = 0;
      while (j < 8 && !(dz[j] > r->crit[i])) ++j;
      const double* sz = kAltAbstand[c.row];
      r->sMax[i] = j == 8   ? sz[7]
                   : j == 0 ? sz[0]
                            : Lin(dz[j - 1], sz[j - 1], dz[j], sz[j], r->crit[i]);
      berechnet = true;
    } else if (method == 2) {
      const double f = 0.8 * 0.3 * std::pow(c.fck, 2.0 / 3.0) * r->fctFactorLoad;
      r->fctEffLoad = f;
      const double t = c.kappa[i] > 0.99 ? 0.5 : 0.2;
      double rho = r->as[i] / c.Ac;
      double g = c.Ac / aceff;
      if (rho > kEps23) {
        double ssr = c.cCirc * t * f / rho;
        if (ssr > sig) {
          ssr = sig;
          rho = c.cCirc * t * f / sig;
        }
        if (ssr < 0.001) {
          ssr = sig;
          g = 1.0;
        }
        r->sigmaSr[i] = ssr;
        const double beta1 = r->bond ? 0.5 : 1.0;
        const double beta2 = r->durationSelect == 0   ? 0.5
                             : r->durationSelect == 1 ? 1.0
                                                      : r->durationUser;
        const double k1 = r->bond ? 1.6 : 0.8;
        const double beta = std::min(beta1 * beta2 * ssr * ssr / (sig * sig), 0.6);
        const double rr = rho * g;
        const double e = Es / ((1.0 - beta) * sig * 1.7);
        r->crit[i] = (w * e - 50.0) * rr / (k1 * 0.25 * c.kappa[i]);
        r->wkCalc[i] = (c.critKeep[i] * 0.25 * k1 * c.kappa[i] / rr + 50.0) / e;
        berechnet = true;
      }
    } else if (method == 3) {
      if (std::fabs(6.0 * c.kappa[i] + 1.0) <= 0.001) continue;
      const double hr = c.hr * 0.01;
      const double P = std::pow(c.fck + 5.0, 2.0 / 3.0);
      const double kh = std::max(0.65, 0.85 - 0.2 * hr);
      const double g = (24.0 * hr + 2.6) / (40.0 * hr + 1.0);
      const double F = (6.0 * g * c.kappa[i] + 0.6) / (6.0 * c.kappa[i] + 1.0) * 0.46 * P *
                       r->fctFactorLoad * kh;
      if (i == 0 || F < r->fctEffLoad) r->fctEffLoad = F;
      const double t = c.kappa[i] < 0.01 ? 0.5 : 0.22;
      const double rho = r->as[i] / c.Ac;
      if (rho > kEps23) {
        double ssr = c.cCirc * t * F / rho, beta = 0.75;
        if (ssr > sig) {
          ssr = sig;
          beta = 1.0;
        } else if (ssr < 0.001) {
          ssr = sig;
        }
        r->sigmaSr[i] = ssr;
        const double c1 = r->bond ? 0.98 : 0.88, c2 = r->bond ? 1.02 : 1.12;
        const double Ep = Es / (beta * 1.5 * 3.1);
        const double D = sig - beta * 0.56 * ssr;
        if (D > 0.001) {
          r->crit[i] = P / std::pow(ssr, c1) * std::pow(w * Ep / D, c2);
          r->wkCalc[i] = std::pow(std::pow(ssr, c1) * c.critKeep[i] / P, 1.0 / c2) * D / Ep;
          berechnet = true;
        }
      }
    } else if (method == 4) {
      const double f = r->fctFactorLoad * fctm;
      r->fctEffLoad = f;
      if (r->as[i] / c.Ac > kEps23 && aceff > 0.001) {
        double k1 = r->bond ? 1.6 : 0.8;
        double k2 = (et <= 0.0 || eb <= 0.0) ? 0.5 : (et + eb) / (2.0 * std::max(et, eb));
        const Riss_Breite rb =
            Riss_Methode4(c.family, c.german, glas, sig, w, c.critKeep[i], r->cover[i] * 10.0,
                          r->as[i], aceff, Es, Ecm, f, kt, k1, k2, K3(mat), K4(mat));
        r->crit[i] = rb.crit;
        r->srMax[i] = rb.srMax;
        r->epsDiff[i] = rb.epsDiff;
        r->sigmaSr[i] = rb.sigmaSr;
        r->wkCalc[i] = rb.wk;
        berechnet = true;
      }
    }
    if (berechnet) r->crit[i] = std::clamp(r->crit[i], 1.0, 60.0);
    if (method == 1 || method == 2 || method == 4) r->acEff[i] = aceff;
  }
  return kWeiter;
}

// Crack control under the load state n, m: the raising loop. false when the check ended
// in a way that skips the minimum reinforcement (glass-fibre bars, no section model).
bool Riss_Unter_Last(Riss_Data* r, Riss_Kontext& c, int method) {
  StahlBeton_Struct* mat = r->material;
  if (mat->bewehrung[0].type == kGlasfaser && method == 1) {
    r->as[0] = -1.0;
    return false;
  }
  const bool kreis = c.shape == 3;
  c.fck = (c.family == 0 || c.family == 3 || method == 2 || method == 3) ? Riss_fck(mat, c.family)
                                                                         : mat->beton[0].f_ck;
  c.row = Alte_Klassenzeile(c.family, method, r->oldDinClass);
  const bool platte = r->shape >= 5 && r->shape <= 7;
  for (int i = 0; i < 2; ++i) {
    const Bewehrung_Struct& s = mat->bewehrung[(platte && i == 1) ? 1 : 0];
    c.Es[i] = s.E_s;
    c.fyd[i] = s.f_yd;
  }
  switch (c.shape) {
    case 1: c.B[0] = r->bw, c.B[1] = r->bf; break;
    case 2: c.B[0] = r->bf2, c.B[1] = r->bf; break;
    case 3: c.B[0] = c.B[1] = std::sqrt(std::numbers::pi) * r->h; break;
    default: c.B[0] = c.B[1] = r->bw; break;
  }
  const double aLim = c.Ac * 0.001;
  Qm_Struct* qm = Create_Qm_Riss(r);
  if (!qm) {
    r->as[0] = -1.0;
    return false;
  }
  if (!kreis) qm->zRef = c.zs * 0.01;
  const bool vordehnung = std::fabs(qm->concrete.eps_0) > kEps23;
  // Bars: two layers, or the inner and the outer bar circle of a circle or ring.
  double tiefe[64] = {}, flaeche[64] = {};
  int nInnen = 0, nStab = 2;
  const double zc = qm->zRef;
  if (kreis) {
    if (r->hf > 0.0 && r->as[1] > 1e-5 && r->as[0] > r->as[1] - 0.001) {
      nInnen = std::min(32, static_cast<int>(32.0 * r->as[1] / r->as[0]));
    }
    nStab = nInnen + 32;
    for (int k = 0; k < nInnen; ++k)
      tiefe[k] = std::sin(k * 2.0 * std::numbers::pi / nInnen) * qm->rBarsInner + zc;
    for (int k = 0; k < 32; ++k)
      tiefe[nInnen + k] = std::sin(k * 2.0 * std::numbers::pi / 32.0) * qm->rBarsOuter + zc;
    qm->zLayerTop = zc - qm->rBarsOuter;
    qm->zLayerBot = zc + qm->rBarsOuter;
  } else {
    tiefe[0] = qm->zLayerBot;
    tiefe[1] = qm->zLayerTop;
  }
  const double a0 = kreis ? 1.0 : 0.1;
  const double hm = qm->h;
  // Uncracked edge stresses and the zero line of the uncracked section.
  const double sTop = 10.0 * r->n / c.Ac - 1000.0 * r->m * c.zs / c.I;
  const double sBot = 10.0 * r->n / c.Ac + 1000.0 * r->m * (c.hw - c.zs) / c.I;
  c.x0 = std::fabs(sTop - sBot) <= kEps23 ? 0.25 * c.hw
                                          : std::clamp(sTop / (sTop - sBot) * c.hw, 0.0, c.hw);
  // Largest steel stress the solver accepts (strain at eps_u): a state whose forces the
  // bars cannot carry at that stress even with the concrete's help has no solution.
  const Qm_Stahllinie& gesetz = qm->steel[kreis ? 2 : 1];
  double sigU = 0.0;
  for (const Qm_Stahllinie* g : {&gesetz, static_cast<const Qm_Stahllinie*>(&qm->steel[0])}) {
    sigU = std::max({sigU, Get_Stahlspannung(g, nullptr, g->eps_u_t * 1.001),
                     std::fabs(Get_Stahlspannung(g, nullptr, -g->eps_u_c * 1.001))});
  }
  // Without concrete tension the concrete carries only compression, C = N - sum F_s, with
  // its resultant at a depth z_c within the section; then M = sum F_s (z_s - z_c) +
  // N (z_c - zRef) and |F_s| <= A_s sigma_u. A state is impossible when N exceeds the bars'
  // capacity, or when no z_c in [0, h] satisfies |M - N (z_c - zRef)| <= sum A_s sigma_u
  // |z_s - z_c| (both sides are piecewise linear in z_c: their breakpoints suffice).
  // 0 possible, 1 impossible by N, 2 by M.
  auto unmoeglich = [&](int n) {
    if (vordehnung || (qm->concrete.fct > 0.0 && qm->concrete.eps_ct_u > 0.0)) return 0;
    double S = 0.0;
    for (int k = 0; k < n; ++k) S += flaeche[k];
    S *= sigU;
    if (r->n > S * 1.0001 + 1e-9) return 1;
    auto reserve = [&](double zc) {
      double R = 0.0;
      for (int k = 0; k < n; ++k) R += flaeche[k] * sigU * std::fabs(tiefe[k] - zc);
      return R * 1.0001 + 1e-9 - std::fabs(r->m - r->n * (zc - qm->zRef));
    };
    if (reserve(0.0) >= 0.0 || reserve(hm) >= 0.0) return 0;
    for (int k = 0; k < n; ++k)
      if (reserve(tiefe[k]) >= 0.0) return 0;
    if (std::fabs(r->n) > 1e-9) {
      const double z0 = qm->zRef + r->m / r->n;
      if (z0 > 0.0 && z0 < hm && reserve(z0) >= 0.0) return 0;
    }
    return 2;
  };
  auto anheben = [&](double et, double eb, bool beide) {
    if (kreis) {
      r->as[0] += a0;
      return;
    }
    if (beide || et > kEps23) r->as[1] += a0;
    if (beide || eb > kEps23) r->as[0] += a0;
  };
  int p = 0;
  for (;;) {
    for (int i = 0; i < 2; ++i) {
      r->sigmaS[i] = r->sigmaSr[i] = r->crit[i] = 0.0;
      c.acEff[i] = c.kappa[i] = 0.0;
    }
    c.cCirc = 1.0;
    r->fctEffLoad = 0.0;
    r->epsTop = r->epsBottom = 0.0;
    if (c.Ac <= r->as[0] + r->as[1]) {
      r->as[0] = -2.0;
      break;
    }
    if (r->as[0] + r->as[1] < 0.001 && !vordehnung && (sTop > 0.0 || sBot > 0.0)) {
      if (kreis) {
        r->as[0] = a0;
      } else {
        if (sTop > 0.0) r->as[1] = a0;
        if (sBot > 0.0) r->as[0] = a0;
      }
    }
    if (kreis) {
      for (int k = 0; k < nInnen; ++k) flaeche[k] = r->as[1] / nInnen * 1e-4;
      for (int k = 0; k < 32; ++k) flaeche[nInnen + k] = r->as[0] / 32.0 * 1e-4;
    } else {
      flaeche[0] = r->as[0] * 1e-4;
      flaeche[1] = r->as[1] * 1e-4;
    }
    double et = 0.0, eb = 0.0;
    int rc = 1;
    if (const int grund = unmoeglich(nStab); grund != 0) {
      // The side that lacks tension steel: both for the axial force, else the one the
      // moment pulls.
      et = (grund == 1 || r->m < 0.0) ? 1.0 : 0.0;
      eb = (grund == 1 || r->m > 0.0) ? 1.0 : 0.0;
    } else {
      rc = Calc_Dehnungszustand(qm, flaeche, tiefe, nStab, r->n, r->m, 0, &et, &eb);
    }
    if (rc > 0) {
      if (r->raiseMode != 0 && (et > kEps23 || eb > kEps23)) {
        anheben(et, eb, false);
      } else if (r->raiseMode != 0 && vordehnung && et == 0.0 && eb == 0.0) {
        anheben(et, eb, true);
      } else {
        r->as[0] = -1.0;
        break;
      }
      if (++p > 999) {
        r->as[0] = -2.0;
        break;
      }
      continue;
    }
    if (r->as[0] + r->as[1] < 0.001 && vordehnung && (et >= kEps23 || eb >= kEps23)) {
      anheben(et, eb, false);
      if (++p > 999) {
        r->as[0] = -2.0;
        break;
      }
      continue;
    }
    // Steel stresses.
    auto eps = [&](double z) { return et + (eb - et) * z / hm; };
    double epsB = 0.0, epsT = 0.0;
    if (kreis) {
      double emax = -1e100, sw = 0.0, swe = 0.0;
      for (int k = 0; k < 32; ++k) {
        const double z = tiefe[nInnen + k], e = eps(z);
        emax = std::max(emax, e);
        if (e > 0.0) {
          sw += z * 100.0;
          swe += z * 100.0 * e;
        }
      }
      if (emax > kEps23) {
        const double em = sw > 0.0 ? swe / sw : emax;
        r->sigmaS[0] = Get_Stahlspannung(&qm->steel[2], nullptr, std::min(em, emax)) * 0.001;
      }
    } else {
      epsB = eps(tiefe[0]);
      epsT = eps(tiefe[1]);
      if (r->as[0] > 0.001) r->sigmaS[0] = Get_Stahlspannung(&qm->steel[1], nullptr, epsB) * 0.001;
      if (r->as[1] > 0.001) r->sigmaS[1] = Get_Stahlspannung(&qm->steel[0], nullptr, epsT) * 0.001;
    }
    for (int i = 0; i < 2; ++i)
      if (c.critKeep[i] < 0.001) r->sigmaS[i] = 0.0;
    if (std::fabs(et) < kEps23) et = 0.0;
    if (std::fabs(eb) < kEps23) eb = 0.0;
    if (std::fabs(epsB) < kEps23) epsB = 0.0;
    if (std::fabs(epsT) < kEps23) epsT = 0.0;
    r->epsTop = et * 1000.0;
    r->epsBottom = eb * 1000.0;
    if (r->sigmaS[0] < 0.001 && r->sigmaS[1] < 0.001) break;
    Wirksame_Flaechen(r, c, method, et, eb, epsB, epsT);
    const Kriterium k = Kriterium_Berechnen(r, c, method, et, eb);
    if (k == kAbbruch) break;
    if (k == kNaechsterDurchgang) {
      ++p;
      continue;
    }
    if (r->raiseMode == 0) break;
    bool erfuellt[2] = {true, true};
    bool abbruch = false;
    for (int i = 0; i < (kreis ? 1 : 2); ++i) {
      if (r->crit[i] <= 0.001) continue;
      double q;
      if (method == 0) {
        q = r->crit[i] / c.critKeep[i];
      } else {
        if (r->crit[i] < 1.0) {
          r->as[0] = -1.0;
          abbruch = true;
          break;
        }
        q = c.critKeep[i] / r->crit[i];
      }
      if (q <= 1.0000001) continue;
      erfuellt[i] = false;
      if (r->as[i] < 0.001) {
        r->as[i] = a0;
        continue;
      }
      const double grenze = std::max(1.0 + a0 / r->as[i], 1.001);
      double f = std::max(std::sqrt(q), grenze);
      if (f > grenze) {
        if (p == 0) {
          f = std::min(f, 1.1);
        } else if (r->as[i] > aLim) {
          f = std::min(f, 1.5);
        }
        f = std::max(f, grenze);
      }
      r->as[i] *= f;
    }
    if (abbruch) break;
    if (r->symmetric && !kreis && r->as[0] > -0.1)
      r->as[0] = r->as[1] = std::max(r->as[0], r->as[1]);
    if (r->raiseMode == 2 || (erfuellt[0] && erfuellt[1])) break;
    if (++p > 999) {
      r->as[0] = -2.0;
      break;
    }
  }
  Free_Qm_Riss(qm);
  return true;
}

// Minimum reinforcement of the restraint step.
void Riss_Mindest(Riss_Data* r, const Riss_Kontext& c) {
  Rissbreite_Data d;
  Init_Rissbreite_Data(&d);
  const bool kreis = c.shape == 3;
  if (kreis) {
    d.shape = 0;
    d.b = d.h = std::sqrt(std::numbers::pi) * r->h;
    d.ac = d.b * d.h;
    d.inertia = d.b * d.h * d.h * d.h / 12.0;
    d.zs = d.h / 2.0;
    d.axisDistTop = d.axisDistTop2 = d.axisDistBottom = d.axisDistBottom2 = r->axisDist[0];
  } else {
    d.shape = c.shape;
    d.axisDistTop = d.axisDistTop2 = r->axisDist[1];
    d.axisDistBottom = d.axisDistBottom2 = r->axisDist[0];
    d.b = c.b;
    d.h = r->h;
    d.ac = c.Ac;
    d.inertia = c.I;
    d.zs = c.zs;
  }
  d.zBottom = d.h;
  d.zMid = d.h / 2.0;
  d.layerCount = 2;
  d.method = r->methodMin;
  d.oldDinClass = r->oldDinClass;
  d.kSelect = r->kSelect;
  d.restraint = r->restraint;
  d.bond = r->bond;
  d.slab = r->slab;
  d.fctMin = r->fctMin;
  d.slowHardening = r->slowHardening;
  d.nRestraint = r->nRestraint;
  d.wkBottom = r->wk[0];
  d.wkTop = r->wk[1];
  d.fctFactor = r->fctFactorMin;
  d.material = r->material;
  d.diameters = c.critKeep;
  d.covers = c.coverKeep;
  d.act = r->act;
  d.asMin = r->asMin;
  d.kc = r->kc;
  d.acEff = r->acEffMin;
  d.mCr = r->mCr;
  d.sigmaS = r->sigmaSMin;
  Calc_Riss_Mindestbewehrung(&d);
  if (kreis) {
    r->asMin[0] = (r->asMin[0] < -0.001 || r->asMin[1] < -0.001) ? -1.0 : r->asMin[0] + r->asMin[1];
    r->asMin[1] = 0.0;
  }
  r->fctEffMin = d.fctEff;
  r->k = d.k;
  if (r->symmetric && !kreis && r->asMin[0] > -0.1) {
    r->asMin[0] = r->asMin[1] = std::max(r->asMin[0], r->asMin[1]);
  }
}

}  // namespace

int32_t Rissnachweis(Riss_Data* r) {
  Riss_Kontext c{};
  for (int i = 0; i < 2; ++i) {
    c.critKeep[i] = r->crit[i];
    c.coverKeep[i] = r->cover[i];
    r->crit[i] = r->asMin[i] = r->sigmaS[i] = r->sigmaSr[i] = r->acEff[i] = 0.0;
  }
  r->epsBottom = r->epsTop = 0.0;
  c.family = Get_StahlBeton_Familie(r->material);
  c.german = German(r->material);
  int method = r->method;
  if ((c.family == 0 || c.family == 3) && method > 3) method = 1;
  bool weiter = true;
  if (r->shape < 0 || r->shape > 7 || r->shape == 4) {
    r->as[0] = -1.0;
    weiter = false;
  } else {
    c.shape = r->shape >= 5 ? 0 : r->shape;
    double Iz, spare;
    Calc_Querschnittswerte(c.shape, r->h, r->bw, r->hf, r->bf, r->hf2, r->bf2, &c.Ac, &c.I, &c.zs,
                           &Iz, &spare);
    switch (c.shape) {
      case 1: c.hw = c.hr = r->h, c.b = std::min(r->bw, r->bf); break;
      case 3: c.hw = 2.0 * r->h, c.hr = c.b = std::sqrt(std::numbers::pi) * r->h; break;
      default: c.hw = c.hr = r->h, c.b = r->bw; break;
    }
    if (!(c.Ac > 0.0) || !(c.I > 0.0)) {
      r->as[0] = -1.0;
      weiter = false;
    }
  }
  if (weiter && (std::fabs(r->n) >= 0.001 || std::fabs(r->m) >= 0.001)) {
    weiter = Riss_Unter_Last(r, c, method);
  }
  if (weiter && r->restraint < 2) Riss_Mindest(r, c);
  if (r->as[0] < -0.1) {
    for (int i = 0; i < 2; ++i)
      r->crit[i] = r->sMax[i] = r->sigmaS[i] = r->sigmaSr[i] = r->wkCalc[i] = 0.0;
  }
  if (r->asMin[0] < -0.1) {
    for (int i = 0; i < 2; ++i) r->act[i] = r->acEffMin[i] = r->kc[i] = 0.0;
    r->k = 0.0;
  }
  return r->as[0] < -0.1 ? 1 : 0;
}
