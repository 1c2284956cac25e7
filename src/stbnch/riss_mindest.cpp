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
