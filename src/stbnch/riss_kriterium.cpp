// Criteria of the crack check under load for the current strain state: the effective
// tension areas A_c,eff and state factors, and per layer the limit value of the chosen
// method (permissible strain, limiting bar diameter after EN 1992-1-1 7.3.3, DIN 1045-1,
// DIN 1045 (1988) and ÖNORM B 4700, crack-width formulas of methods 2 to 4).
#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "stbnch/riss.h"
#include "stbnch/riss_intern.h"

namespace riss_intern {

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

namespace {

// Raises layer i by the factor max(sigma / stress, 1.001) (1.001 for a stress of 0).
void Erhoehen(Riss_Data* r, int i, double sigma, double stress) {
  const double f = stress > 0.0 ? std::max(sigma / stress, 1.001) : 1.001;
  r->as[i] = r->as[i] > 0.001 ? r->as[i] * f : 0.1;
}

// One layer of the criterion step: its stress, permitted width, effective area and E_s,
// and the values every method reads.
struct Kriterium_Lage {
  int i;
  double sig, w, aceff, Es;
  const StahlBeton_Struct* mat;
  double fctm, Ecm, kt;
  bool glas;
  double et, eb;  // edge strains of the current state
};

// f_ct,eff under load, EN 1992-1-1 7.3.2 (2) and 7.3.4 (2): the user's factor times f_ctm;
// reported in fctEffLoad.
double Fct_eff_Last(Riss_Data* r, const Kriterium_Lage& l) {
  const double f = r->fctFactorLoad * l.fctm;
  r->fctEffLoad = f;
  return f;
}

// ÖNORM B 4700: limiting diameter of the w 0.30 and 0.15 mm tables by steel stress and
// reinforcement ratio (scaled with sqrt(f_ct,eff / f_ctm)), interpolated in w, times the
// factor of the effective area. A stress beyond the table raises the layer.
Kriterium Grenze_Oenorm(Riss_Data* r, const Riss_Kontext& c, const Kriterium_Lage& l) {
  const int i = l.i;
  const double sig = l.sig, w = l.w, aceff = l.aceff;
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
  return kWeiter;
}

// EN 1992-1-1 7.3.3: limiting diameter of Table 7.2N (or the German annex (7.7.1DE)) with
// k_c of (7.2) at the mean stress N / A_c and h_cr the tension depth before cracking. A
// stress the table does not list raises the layer.
Kriterium Grenze_EN(Riss_Data* r, const Riss_Kontext& c, const Kriterium_Lage& l) {
  const int i = l.i;
  const double et = l.et, eb = l.eb;
  const double f = Fct_eff_Last(r, l);
  const bool zug = et > 0.0 && eb > 0.0;
  const double hcr = zug ? c.hw : (et > eb ? c.x0 : c.hw - c.x0);
  const double kc = Riss_kc_Biegung(10.0 * r->n / c.Ac, c.hw, f);
  double hoch = 0.0;
  r->crit[i] = Riss_Durchmesser_EN(c.german, l.w * 100.0, l.sig, f, l.Es, l.kt, r->as[i], l.aceff,
                                   zug, kc, hcr, r->axisDist[i], &hoch);
  if (r->crit[i] < 0.0) {
    Erhoehen(r, i, l.sig, hoch);
    return kNaechsterDurchgang;
  }
  return kWeiter;
}

// DIN 1045-1 11.2.3: limiting diameter of (131), raised with the reinforcement ratio
// max((1 - k_t) A_s / A_c,eff sigma_s, f_ct,eff) / 3.0.
void Grenze_DIN1045_1(Riss_Data* r, const Kriterium_Lage& l) {
  const int i = l.i;
  const double f = Fct_eff_Last(r, l);
  const double ds = Riss_ds_DIN(l.w, l.Es, l.sig);
  if (l.aceff > 0.001) {
    const double X = std::max((1.0 - l.kt) * r->as[i] / l.aceff * l.sig, f);
    r->crit[i] = ds * X / 3.0;
  } else {
    r->crit[i] = ds;
  }
}

// DIN 1045 (1988) 17.6.3, Tables 14 and 15: limiting diameter at the steel stress (at most
// 0.8 f_yd) of the class row, times sqrt(f_ct factor) and h / (10 d1) >= 1, and the bar
// spacing of that diameter. Fails with -6.0 without a class row or when the largest
// diameter of the table does not reach the bar.
Kriterium Grenze_DIN1045_1988(Riss_Data* r, const Riss_Kontext& c, const Kriterium_Lage& l) {
  const int i = l.i;
  if (c.row < 0) {
    r->as[0] = -6.0;
    return kAbbruch;
  }
  double s = std::min(l.sig, 0.8 * c.fyd[i]);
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
  return kWeiter;
}

// Crack-width equation of DIN 1045-1 / ÖNORM (method 2): the diameter at which the width
// reaches w, and the width of the given bar. false when the layer has no steel.
bool Grenze_Gleichung(Riss_Data* r, const Riss_Kontext& c, const Kriterium_Lage& l) {
  const int i = l.i;
  const double sig = l.sig, w = l.w;
  const double f = 0.8 * 0.3 * std::pow(c.fck, 2.0 / 3.0) * r->fctFactorLoad;
  r->fctEffLoad = f;
  const double t = c.kappa[i] > 0.99 ? 0.5 : 0.2;
  double rho = r->as[i] / c.Ac;
  double g = c.Ac / l.aceff;
  if (!(rho > kEps23)) return false;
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
  const double e = l.Es / ((1.0 - beta) * sig * 1.7);
  r->crit[i] = (w * e - 50.0) * rr / (k1 * 0.25 * c.kappa[i]);
  r->wkCalc[i] = (c.critKeep[i] * 0.25 * k1 * c.kappa[i] / rr + 50.0) / e;
  return true;
}

// Power formula (method 3): f_ct,eff of the state factor, the diameter at which the width
// reaches w, and the width of the given bar. false when it cannot be formed.
bool Grenze_Potenz(Riss_Data* r, const Riss_Kontext& c, const Kriterium_Lage& l) {
  const int i = l.i;
  const double sig = l.sig, w = l.w;
  if (std::fabs(6.0 * c.kappa[i] + 1.0) <= 0.001) return false;
  const double hr = c.hr * 0.01;
  const double P = std::pow(c.fck + 5.0, 2.0 / 3.0);
  const double kh = std::max(0.65, 0.85 - 0.2 * hr);
  const double g = (24.0 * hr + 2.6) / (40.0 * hr + 1.0);
  const double F =
      (6.0 * g * c.kappa[i] + 0.6) / (6.0 * c.kappa[i] + 1.0) * 0.46 * P * r->fctFactorLoad * kh;
  if (i == 0 || F < r->fctEffLoad) r->fctEffLoad = F;
  const double t = c.kappa[i] < 0.01 ? 0.5 : 0.22;
  const double rho = r->as[i] / c.Ac;
  if (!(rho > kEps23)) return false;
  double ssr = c.cCirc * t * F / rho, beta = 0.75;
  if (ssr > sig) {
    ssr = sig;
    beta = 1.0;
  } else if (ssr < 0.001) {
    ssr = sig;
  }
  r->sigmaSr[i] = ssr;
  const double c1 = r->bond ? 0.98 : 0.88, c2 = r->bond ? 1.02 : 1.12;
  const double Ep = l.Es / (beta * 1.5 * 3.1);
  const double D = sig - beta * 0.56 * ssr;
  if (!(D > 0.001)) return false;
  r->crit[i] = P / std::pow(ssr, c1) * std::pow(w * Ep / D, c2);
  r->wkCalc[i] = std::pow(std::pow(ssr, c1) * c.critKeep[i] / P, 1.0 / c2) * D / Ep;
  return true;
}

// Crack width after EN 1992-1-1 7.3.4 (method 4) with k2 of (7.13) from the edge strains:
// the diameter at which w_k reaches w and the details of the given bar. false when the
// layer has no steel or no effective area.
bool Grenze_Rissbreite(Riss_Data* r, const Riss_Kontext& c, const Kriterium_Lage& l) {
  const int i = l.i;
  const double et = l.et, eb = l.eb;
  const double f = Fct_eff_Last(r, l);
  if (!(r->as[i] / c.Ac > kEps23 && l.aceff > 0.001)) return false;
  double k1 = r->bond ? 1.6 : 0.8;
  double k2 = (et <= 0.0 || eb <= 0.0) ? 0.5 : (et + eb) / (2.0 * std::max(et, eb));
  const Riss_Breite rb =
      Riss_Methode4(c.family, c.german, l.glas, l.sig, l.w, c.critKeep[i], r->cover[i] * 10.0,
                    r->as[i], l.aceff, l.Es, l.Ecm, f, l.kt, k1, k2, K3(l.mat), K4(l.mat));
  r->crit[i] = rb.crit;
  r->srMax[i] = rb.srMax;
  r->epsDiff[i] = rb.epsDiff;
  r->sigmaSr[i] = rb.sigmaSr;
  r->wkCalc[i] = rb.wk;
  return true;
}

// true when the layer carries no criterion in this state (no tensile stress, no effective
// area, no state factor): its limit value is 0.
bool Ohne_Kriterium(int method, const Riss_Kontext& c, const Kriterium_Lage& l) {
  if ((method == 1 || method == 2 || method == 4) && (l.sig < 0.001 || l.aceff < 0.001))
    return true;
  if (method == 2 && c.kappa[l.i] < 0.001) return true;
  return method == 3 && l.sig < 0.001;
}

}  // namespace

// Criterion of the chosen method for every layer: crit[i] and the details.
Kriterium Kriterium_Berechnen(Riss_Data* r, Riss_Kontext& c, int method, double et, double eb) {
  const StahlBeton_Struct* mat = r->material;
  Kriterium_Lage l;
  l.mat = mat;
  l.fctm = mat->beton[0].f_ctm;
  l.Ecm = mat->beton[0].E_cm;
  l.kt = Riss_kt(r->durationSelect, r->durationUser);
  l.glas = mat->bewehrung[0].type == kGlasfaser;
  l.et = et, l.eb = eb;
  const int nl = c.shape == 3 ? 1 : 2;
  for (int i = 0; i < nl; ++i) {
    l.i = i;
    l.sig = r->sigmaS[i];
    l.w = r->wk[i];
    l.aceff = c.acEff[i];
    l.Es = c.Es[i];
    if (method == 0) {
      r->crit[i] = l.sig >= 0.001 ? l.sig / l.Es * 1000.0 : 0.0;
      continue;
    }
    if (Ohne_Kriterium(method, c, l)) {
      r->crit[i] = 0.0;
      continue;
    }
    bool berechnet = false;
    Kriterium k = kWeiter;
    if (method == 1 && c.family == 3) {
      k = Grenze_Oenorm(r, c, l);
      berechnet = true;
    } else if (method == 1 && c.family == 4) {
      k = Grenze_EN(r, c, l);
      berechnet = true;
    } else if (method == 1 && c.family != 0) {
      Grenze_DIN1045_1(r, l);
      berechnet = true;
    } else if (method == 1) {
      k = Grenze_DIN1045_1988(r, c, l);
      berechnet = true;
    } else if (method == 2) {
      berechnet = Grenze_Gleichung(r, c, l);
    } else if (method == 3) {
      berechnet = Grenze_Potenz(r, c, l);
    } else if (method == 4) {
      berechnet = Grenze_Rissbreite(r, c, l);
    }
    if (k != kWeiter) return k;
    if (berechnet) r->crit[i] = std::clamp(r->crit[i], 1.0, 60.0);
    if (method == 1 || method == 2 || method == 4) r->acEff[i] = l.aceff;
  }
  return kWeiter;
}

}  // namespace riss_intern
