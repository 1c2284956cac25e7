// Crack control of one section: the single code rules (k_c, Table 7.2N both ways, the
// limiting diameters and crack widths of the national variants, the depth factor of the
// effective area) and the entry Rissnachweis that runs the check under load
// (riss_last.cpp) and the minimum reinforcement (riss_mindest.cpp) on the section values
// it forms. Tables and shared helpers: riss_intern.h.
#include "stbnch/riss.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "material/stbmat.h"
#include "rcsection/sectionhelpers.h"
#include "stbnch/riss_intern.h"

using namespace riss_intern;

namespace {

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

// --- entry -----------------------------------------------------------------------------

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
