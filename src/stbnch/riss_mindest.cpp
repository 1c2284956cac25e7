// Minimum reinforcement that limits restraint cracking, per layer of one direction: EN
// 1992-1-1 7.3.2 (with the German annex), DIN 1045-1 11.2.2, DIN 1045 (1988) 17.6.2, ÖNORM
// B 4700 and the crack-width formulas of methods 2 and 3; and the restraint step of the
// crack check that fills its Rissbreite_Data from the section values.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "material/matmode.h"
#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "stbnch/riss.h"
#include "stbnch/riss_intern.h"

using namespace riss_intern;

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

// What every method of the minimum reinforcement reads: the material, the restraint and
// the per-layer values of one direction.
struct Mindest_Eingang {
  const StahlBeton_Struct* mat;
  const Bewehrung_Struct* s0;  // reinforcement of the bottom layer, its E_s, f_yd, f_yk
  int family;
  bool german;
  double fctm;
  int method;
  bool zentrisch;  // centric restraint
  double kUser;    // k chosen by the user, 1.0 when not given
  double fck;      // f_ck of the rules with cube or nominal strength
  int row;         // class row of the DIN 1045 (1988) tables, -1 when none
  double Es, fyd;
  double b, h;
  double sigc;  // mean restraint stress, tension positive
  Lage L[2];
};

// The inputs of the minimum reinforcement from the record: f_ck raised to 35 N/mm² where
// the minimum effective tensile strength applies, the mean restraint stress N / A_c and the
// bar diameter, cover, axis distance and crack width per layer.
Mindest_Eingang Mindest_Eingang_Bilden(const Rissbreite_Data* d, int family, bool german) {
  const StahlBeton_Struct* mat = d->material;
  Mindest_Eingang e;
  e.mat = mat;
  e.s0 = &mat->bewehrung[0];
  e.family = family;
  e.german = german;
  e.fctm = mat->beton[0].f_ctm;
  e.method = d->method;
  e.zentrisch = d->restraint == 1;
  // k chosen by the user but not given: 1.0, never a zero minimum.
  e.kUser = d->kUser > 0.001 ? d->kUser : 1.0;
  e.fck = Riss_fck(mat, family);
  if (family != 3 && d->fctMin && d->fctFactor > 0.999 && e.fck < 35.0) e.fck = 35.0;
  e.row = Alte_Klassenzeile(family, e.method, d->oldDinClass);
  e.Es = e.s0->E_s, e.fyd = e.s0->f_yd;
  e.b = d->b, e.h = d->h;
  e.sigc = d->nRestraint / d->ac * 10.0;  // mean restraint stress, tension positive
  for (int i = 0; i < 2; ++i) {
    e.L[i].ds = d->diameters ? d->diameters[i] : 0.0;
    e.L[i].c = d->covers ? d->covers[i] : 0.0;
    e.L[i].d = i == 0 ? d->axisDistBottom : d->axisDistTop;
    e.L[i].w = i == 0 ? d->wkBottom : d->wkTop;
  }
  return e;
}

// k of ÖNORM B 4700 and of the crack-width equation (method 2): 0.8 up to 30 cm, 0.6 from
// 80 cm, linear between (hh the governing dimension in cm); 1.0 or the user value by choice.
double Mindest_k_08_06(int kSelect, double kUser, double hh) {
  return kSelect == 0   ? (hh <= 30.0   ? 0.8
                           : hh >= 80.0 ? 0.6
                                        : 0.8 - (hh - 30.0) * 0.004)
         : kSelect == 1 ? 1.0
                        : kUser;
}

// ÖNORM B 4700: minimum ratio by the diameter reduced with k_c (and raised for f_ck above
// 30), interpolated between the w 0.30 and 0.15 mm tables, scaled with sqrt(f_ct,eff /
// f_ctm), doubled for centric restraint.
void Mindest_Oenorm(const Mindest_Eingang& e, Rissbreite_Data* d, double* ratio, double* act) {
  const double b = e.b, h = e.h, sigc = e.sigc, fck = e.fck;
  const bool zentrisch = e.zentrisch;
  const Lage* L = e.L;
  const double f = d->fctFactor * e.fctm;
  const double k = Mindest_k_08_06(d->kSelect, e.kUser, h);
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
}

// Tensile zone of layer i before cracking, EN 1992-1-1 7.3.2 (2): its depth x, the stress
// at zMid that enters k_c, and the cracking moment (kNm).
struct Zugzone {
  double x, sigw, mcr;
};

Zugzone Zugzone_Mindest(const Rissbreite_Data* d, double sigc, double h, int i, double f) {
  Zugzone z;
  const double fs = f - sigc;
  if (i == 1) {
    z.x = sigc < f ? f / fs * d->zs : d->zBottom;
    z.sigw = f - fs * d->zMid / d->zs;
    z.mcr = -fs * d->inertia / d->zs * 0.001;
  } else {
    const double zu = d->zBottom - d->zs;
    z.x = sigc < f ? f / fs * zu : d->zBottom;
    z.sigw = f - fs * (d->zBottom - d->zMid) / zu;
    z.mcr = fs * d->inertia / zu * 0.001;
  }
  z.x = std::min(z.x, h);
  return z;
}

// f_ct,eff of EN 1992-1-1 7.3.2 (2) and DIN 1045-1 11.2.2 (5): the factor times f_ctm, at
// least the minimum effective tensile strength where it applies.
double Mindest_fct_eff(const Mindest_Eingang& e, const Rissbreite_Data* d) {
  double f = d->fctFactor * e.fctm;
  if (d->fctMin && d->fctFactor > 0.999) {
    f = std::max(f, Get_Beton_fct_eff_min(e.family, e.mat->beton[0].lightweight));
  }
  return f;
}

// k of EN 1992-1-1 7.3.2 (2) (German annex: 0.8 times it, on the smaller dimension) and of
// DIN 1045-1 11.2.2 (5) (0.8 up to 30 cm, 0.5 from 80 cm); 1.0 or the user value by choice.
double Mindest_k_EN(const Mindest_Eingang& e, const Rissbreite_Data* d, bool en) {
  const double b = e.b, h = e.h;
  const double hs = d->slab ? h : std::min(b, h);
  double k;
  if (d->kSelect == 1 && (e.german || !en)) {
    k = 1.0;
  } else if (d->kSelect >= 2) {
    k = e.kUser;
  } else if (!en) {
    k = hs <= 30.0 ? 0.8 : hs >= 80.0 ? 0.5 : 0.8 - (hs - 30.0) * 0.006;
  } else {
    k = e.german ? 0.8 * En_k_Hoehe(hs) : En_k_Hoehe(h);
  }
  return k;
}

// Effective tension area of layer i and the diameter the steel stress is read with.
struct Mindest_Wirkzone {
  double aceff;  // A_c,eff, cm²
  double ds;     // modified (and, EN without the German rules, reduced) diameter, mm
};

// EN 1992-1-1 7.3.2 (3) and 7.3.3 (2): h_c,ef = min(factor d1, h_cr) (at least x / 2 where
// h_cr stays within d1), A_c,eff at most half A_ct in bending; ds modified with f_ct,0 / f
// and, without the German rules, reduced by the larger of the ratio rule and (7.6N) /
// (7.7N), with them by the factor of (7.7.1DE). DIN 1045-1 11.2.2: h_eff = factor d1, at most
// x / 2.
Mindest_Wirkzone Mindest_Wirksame_Flaeche(const Mindest_Eingang& e, const Rissbreite_Data* d, int i,
                                          bool en, double f, double x, double kc, double k,
                                          double act) {
  const double b = e.b, h = e.h;
  const bool zentrisch = e.zentrisch, german = e.german;
  const Lage* L = e.L;
  double ds = L[i].ds * (en ? kFct0 : 3.0) / f;
  double aceff = 0.0;
  if (L[i].d * b > 0.001 && en) {
    const double hcr = zentrisch ? x / 2.0 : x / 3.0;
    const double Fd = german ? Get_Riss_Beiwert(h, L[i].d, e.method, d->restraint) : 2.5;
    double heff = Fd * L[i].d;
    if (hcr > 0.001 && hcr < heff) heff = hcr;
    if (hcr > 0.001 && hcr + 0.001 < L[i].d && heff < x / 2.0) heff = x / 2.0;
    aceff = heff * b;
    if (!zentrisch) aceff = std::min(aceff, 0.5 * act);
    if (!german) {
      // The reduced diameter of the effective area, and that of EN 1992-1-1 (7.6N) /
      // (7.7N) with the tension depth x before cracking: the larger (more steel) holds.
      const double q = std::max(kc * k * act / aceff * 0.4, 1.0);  // 0.4 = 1 - 0.6
      const double fe = En_Durchmesserfaktor(zentrisch, kc, x, L[i].d);
      ds = std::max(ds / q, fe > 0.0 ? ds / fe : 0.0);
    } else {
      // (7.7.1DE) solved for phi_s*: a deep tensile zone over a small axis distance allows
      // the larger diameter (its upper branch), else the lower bound phi_s f_ct,0 / f holds.
      ds /= DE_Durchmesserfaktor(kc, k, zentrisch ? x / 2.0 : x, L[i].d);
    }
  } else if (L[i].d * b > 0.001) {
    const double heff = Get_Riss_Beiwert(h, L[i].d, e.method, d->restraint) * L[i].d;
    aceff = heff * b;
    if (x / 2.0 > 0.001 && x / 2.0 < heff) aceff = x / 2.0 * b;
  }
  return {aceff, ds};
}

// Steel stress of the minimum reinforcement of layer i: method 4 the crack-width relation
// of 7.3.4 solved for the stress; DIN 1045-1 (131) solved for it; EN 1992-1-1 Table 7.2N;
// the German annex (7.7.1DE) solved for it, never above f_yk. Negative when out of range.
double Mindest_Spannung_EN(const Mindest_Eingang& e, int i, bool en, double f, double kc, double k,
                           double act, const Mindest_Wirkzone& wz) {
  const bool german = e.german, zentrisch = e.zentrisch;
  const Lage* L = e.L;
  const double Es = e.Es, ds = wz.ds, aceff = wz.aceff;
  double sigs;
  if (e.method == 4) {
    // The crack-width relation of 7.3.4 solved for the stress (German annex and
    // DIN 1045-1: k1 = k2 = 1, k3 0, s_r,max = ds / (3.6 rho_eff)).
    const bool g = german || !en;
    sigs = Spannung_Rissbreite(L[i].w, L[i].ds, g ? 0.0 : L[i].c * 10.0, Riss_kt(0, 0.0), Es,
                               e.mat->beton[0].E_cm, f, aceff / (kc * k * act), g ? 1.0 : 0.8,
                               g ? 1.0 : (zentrisch ? 1.0 : 0.5), g ? 0.0 : K3(e.mat),
                               g ? 1.0 / 3.6 : K4(e.mat));
  } else if (!en) {
    sigs = std::sqrt(L[i].w * 6.0 * Es * 3.0 / ds);  // DIN 1045-1 (131)
  } else if (!german) {
    sigs = Riss_Tabelle_Spannung(En_Breite(L[i].w), ds);
  } else {
    // Table 7.2DE at the modified diameter of (7.7.1DE); never above f_yk (7.3.2 (2)),
    // so a thin bar or a wide crack cannot lower A_s below k_c k f_ct,eff A_ct / f_yk.
    sigs = std::sqrt(L[i].w * 100.0 * 6.0 * 0.01 * Es * kFct0 / ds);
    sigs = std::min(sigs, e.s0->f_yk);
  }
  return sigs;
}

// Minimum ratio A_s / A_ct = k_c k f_ct,eff / sigma_s, EN 1992-1-1 (7.1); with the national
// rules for centric restraint (DIN EN 1992-1-1/NA (7.5.1DE): at least A_c,eff f / sigma_s
// and k f A_ct / f_yk, at most the general value) and 0.85 for slowly hardening concrete.
double Mindest_Grad_EN(const Mindest_Eingang& e, bool na, bool langsam, double f, double kc,
                       double k, double act, double aceff, double sigs) {
  double ratio = kc * k * f / sigs;
  if (na && e.zentrisch && act > 0.001) {
    // A_s >= A_c,eff f / sigma_s and k f A_ct / f_yk, at most the general minimum.
    double A = std::max(aceff * f / sigs, k * f * act / e.s0->f_yk);
    A = std::min(A, ratio * act);
    ratio = A / act;
  }
  if (langsam) ratio *= 0.85;
  if (ratio < kEps23) ratio = 0.0;
  return ratio;
}

// EN 1992-1-1 7.3.2 and 7.3.3 (with the German annex when its rules are selected),
// DIN 1045-1 11.2.2 and DIN-Fb 102.
void Mindest_EN_DIN(const Mindest_Eingang& e, Rissbreite_Data* d, double* ratio, double* act) {
  const bool en = e.family == 4;
  const bool zentrisch = e.zentrisch;
  const double h = e.h, sigc = e.sigc;
  double f = Mindest_fct_eff(e, d);
  const double k = Mindest_k_EN(e, d, en);
  // DIN EN 1992-1-1/NA (7.5.1DE) for centric restraint and the reduction for slowly
  // hardening concrete; in the DIN 1045-1 family only under the material mode 0.
  const bool na = en ? e.german : Get_StahlBeton_Modus() == 0;
  const bool langsam = d->slowHardening && (en || na);
  if (zentrisch && sigc < f) f = sigc;
  for (int i = 0; i < 2; ++i) {
    const Zugzone z = Zugzone_Mindest(d, sigc, h, i, f);
    const double kc = zentrisch ? 1.0 : Riss_kc_Biegung(z.sigw, h, f);
    if (e.L[i].ds < 0.001) continue;
    act[i] = e.b * z.x;
    if (sigc > f - 0.001) act[i] *= 0.5;
    const Mindest_Wirkzone wz = Mindest_Wirksame_Flaeche(e, d, i, en, f, z.x, kc, k, act[i]);
    const double sigs = Mindest_Spannung_EN(e, i, en, f, kc, k, act[i], wz);
    ratio[i] =
        sigs < 0.0 ? -6.0 : Mindest_Grad_EN(e, na, langsam, f, kc, k, act[i], wz.aceff, sigs);
    d->kc[i] = kc;
    d->acEff[i] = wz.aceff;
    if (en) d->mCr[i] = z.mcr;
    d->sigmaS[i] = sigs > 0.0 ? sigs : 0.0;
  }
  d->fctEff = f;
  d->k = k;
}

// DIN 1045 (1988) 17.6.2: steel stress of Table 14 at the diameter modified for f_ct below
// 2.1 and reduced with h / (10 d1); A_s = k_0 f_ct A_ct / sigma_s.
void Mindest_DIN1045_1988(const Mindest_Eingang& e, Rissbreite_Data* d, double* ratio,
                          double* act) {
  const double b = e.b, h = e.h, sigc = e.sigc;
  const bool zentrisch = e.zentrisch;
  const Lage* L = e.L;
  const int row = e.row;
  const double f = d->fctFactor * 0.25 * std::pow(e.fck, 2.0 / 3.0);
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
}

// Crack-width equation of DIN 1045-1 / ÖNORM at first cracking (method 2), solved for the
// ratio as a quadratic; in the DIN 1045 family the steel stress at most 0.8 f_yd / tau.
void Mindest_Gleichung(const Mindest_Eingang& e, Rissbreite_Data* d, double* ratio, double* act) {
  const double b = e.b, h = e.h, Es = e.Es;
  const bool zentrisch = e.zentrisch;
  const Lage* L = e.L;
  const double hs = std::min(b, h);
  const double k = Mindest_k_08_06(d->kSelect, e.kUser, hs);
  const double t = zentrisch ? 0.5 : 0.2;
  const double k2 = zentrisch ? 1.0 : 0.5;
  const double k1 = d->bond ? 1.6 : 0.8;
  const double F = d->fctFactor * k * 0.3 * std::pow(e.fck, 2.0 / 3.0);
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
      if (e.family == 0 && ratio[i] > kEps23 && F / ratio[i] > 0.8 * e.fyd / t) {
        ratio[i] = F / (0.8 * e.fyd / t);
      }
    }
    d->kc[i] = k2;
    d->acEff[i] = aceff;
  }
  d->fctEff = F;
  d->k = k;
}

// Power formula (method 3): ratio = tau F (( 4.65 · 0.44 / (w E_s))^c2 ds / P)^(1/(c1 + c2)).
void Mindest_Potenz(const Mindest_Eingang& e, Rissbreite_Data* d, double* ratio, double* act) {
  const double b = e.b, h = e.h, Es = e.Es;
  const bool zentrisch = e.zentrisch;
  const Lage* L = e.L;
  const double P = std::pow(e.fck + 5.0, 2.0 / 3.0);
  const double k = d->kSelect == 0   ? std::max(0.65, 0.85 - 0.2 * h * 0.01)
                   : d->kSelect == 1 ? 1.0
                                     : e.kUser;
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
  const int method = d->method;
  if (mat->bewehrung[0].type == kGlasfaser && (method == 1 || method == 4)) {
    d->asMin[0] = -1.0;
    return 0;
  }
  if ((d->restraint != 0 && d->restraint != 1) || method == 0) return 1;
  const Mindest_Eingang e = Mindest_Eingang_Bilden(d, family, german);
  double ratio[2] = {0.0, 0.0}, act[2] = {0.0, 0.0};
  if (method == 1 && family == 3) {
    Mindest_Oenorm(e, d, ratio, act);
  } else if ((method == 1 || method == 4) && family != 0) {
    Mindest_EN_DIN(e, d, ratio, act);
  } else if (method == 1 || method == 4) {
    Mindest_DIN1045_1988(e, d, ratio, act);
  } else if (method == 2) {
    Mindest_Gleichung(e, d, ratio, act);
  } else if (method == 3) {
    Mindest_Potenz(e, d, ratio, act);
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

namespace riss_intern {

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

}  // namespace riss_intern
