// Crack control under one load state: the section model of the check and the raising
// loop on the cracked section of the section kernel (strain state, steel stresses, the
// criterion of riss_kriterium.cpp, the raising step).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "rcsection/dehnung.h"
#include "rcsection/geometry.h"
#include "rcsection/laws.h"
#include "rcsection/qm.h"
#include "stbnch/pruefquerschnitt.h"
#include "stbnch/riss.h"
#include "stbnch/riss_intern.h"

using namespace riss_intern;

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

namespace riss_intern {

namespace {

// Material and width values of the load pass: f_ck of the rules with cube or nominal
// strength, the class row of DIN 1045 (1988), E_s and f_yd per layer (plates: the top
// layer from the second reinforcement) and the width B per layer.
void Last_Werte_Bilden(const Riss_Data* r, Riss_Kontext& c, int method) {
  const StahlBeton_Struct* mat = r->material;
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
}

// Bars of the section model: two layers, or the inner and the outer bar circle of a circle
// or ring (32 bars outside, inside in proportion to the areas). Depths in m into tiefe.
struct Staebe {
  double tiefe[64] = {}, flaeche[64] = {};
  int nInnen = 0, nStab = 2;
};

void Staebe_Legen(const Riss_Data* r, Qm_Struct* qm, bool kreis, Staebe& s) {
  const double zc = qm->zRef;
  if (kreis) {
    if (r->hf > 0.0 && r->as[1] > 1e-5 && r->as[0] > r->as[1] - 0.001) {
      s.nInnen = std::min(32, static_cast<int>(32.0 * r->as[1] / r->as[0]));
    }
    s.nStab = s.nInnen + 32;
    for (int k = 0; k < s.nInnen; ++k)
      s.tiefe[k] = std::sin(k * 2.0 * std::numbers::pi / s.nInnen) * qm->rBarsInner + zc;
    for (int k = 0; k < 32; ++k)
      s.tiefe[s.nInnen + k] = std::sin(k * 2.0 * std::numbers::pi / 32.0) * qm->rBarsOuter + zc;
    qm->zLayerTop = zc - qm->rBarsOuter;
    qm->zLayerBot = zc + qm->rBarsOuter;
  } else {
    s.tiefe[0] = qm->zLayerBot;
    s.tiefe[1] = qm->zLayerTop;
  }
}

// The current layer areas onto the bars (m²).
void Staebe_Flaechen(const Riss_Data* r, bool kreis, Staebe& s) {
  if (kreis) {
    for (int k = 0; k < s.nInnen; ++k) s.flaeche[k] = r->as[1] / s.nInnen * 1e-4;
    for (int k = 0; k < 32; ++k) s.flaeche[s.nInnen + k] = r->as[0] / 32.0 * 1e-4;
  } else {
    s.flaeche[0] = r->as[0] * 1e-4;
    s.flaeche[1] = r->as[1] * 1e-4;
  }
}

// Largest steel stress the solver accepts (strain at eps_u): a state whose forces the
// bars cannot carry at that stress even with the concrete's help has no solution.
double Grenzspannung_Stahl(const Qm_Struct* qm, bool kreis) {
  const Qm_Stahllinie& gesetz = qm->steel[kreis ? 2 : 1];
  double sigU = 0.0;
  for (const Qm_Stahllinie* g : {&gesetz, static_cast<const Qm_Stahllinie*>(&qm->steel[0])}) {
    sigU = std::max({sigU, Get_Stahlspannung(g, nullptr, g->eps_u_t * 1.001),
                     std::fabs(Get_Stahlspannung(g, nullptr, -g->eps_u_c * 1.001))});
  }
  return sigU;
}

// Without concrete tension the concrete carries only compression, C = N - sum F_s, with
// its resultant at a depth z_c within the section; then M = sum F_s (z_s - z_c) +
// N (z_c - zRef) and |F_s| <= A_s sigma_u. A state is impossible when N exceeds the bars'
// capacity, or when no z_c in [0, h] satisfies |M - N (z_c - zRef)| <= sum A_s sigma_u
// |z_s - z_c| (both sides are piecewise linear in z_c: their breakpoints suffice).
// 0 possible, 1 impossible by N, 2 by M.
int Zustand_Unmoeglich(const Riss_Data* r, const Qm_Struct* qm, const Staebe& s, double sigU,
                       bool vordehnung) {
  const int n = s.nStab;
  const double hm = qm->h;
  if (vordehnung || (qm->concrete.fct > 0.0 && qm->concrete.eps_ct_u > 0.0)) return 0;
  double S = 0.0;
  for (int k = 0; k < n; ++k) S += s.flaeche[k];
  S *= sigU;
  if (r->n > S * 1.0001 + 1e-9) return 1;
  auto reserve = [&](double zc) {
    double R = 0.0;
    for (int k = 0; k < n; ++k) R += s.flaeche[k] * sigU * std::fabs(s.tiefe[k] - zc);
    return R * 1.0001 + 1e-9 - std::fabs(r->m - r->n * (zc - qm->zRef));
  };
  if (reserve(0.0) >= 0.0 || reserve(hm) >= 0.0) return 0;
  for (int k = 0; k < n; ++k)
    if (reserve(s.tiefe[k]) >= 0.0) return 0;
  if (std::fabs(r->n) > 1e-9) {
    const double z0 = qm->zRef + r->m / r->n;
    if (z0 > 0.0 && z0 < hm && reserve(z0) >= 0.0) return 0;
  }
  return 2;
}

// Steel stresses of the strain state (top et, bottom eb): per layer at its depth, for the
// circle at the mean strain of the tensioned outer bars (weighted by depth); epsB, epsT the
// layer strains. A layer without a bar diameter (criterion) carries none.
void Stahlspannungen(Riss_Data* r, const Riss_Kontext& c, const Qm_Struct* qm, const Staebe& s,
                     bool kreis, double et, double eb, double* epsB, double* epsT) {
  const double hm = qm->h;
  auto eps = [&](double z) { return et + (eb - et) * z / hm; };
  if (kreis) {
    double emax = -1e100, sw = 0.0, swe = 0.0;
    for (int k = 0; k < 32; ++k) {
      const double z = s.tiefe[s.nInnen + k], e = eps(z);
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
    *epsB = eps(s.tiefe[0]);
    *epsT = eps(s.tiefe[1]);
    if (r->as[0] > 0.001) r->sigmaS[0] = Get_Stahlspannung(&qm->steel[1], nullptr, *epsB) * 0.001;
    if (r->as[1] > 0.001) r->sigmaS[1] = Get_Stahlspannung(&qm->steel[0], nullptr, *epsT) * 0.001;
  }
  for (int i = 0; i < 2; ++i)
    if (c.critKeep[i] < 0.001) r->sigmaS[i] = 0.0;
}

enum Erhoehung { kErfuellt = 0, kErhoeht = 1, kFehlschlag = 2 };

// Raising step after the criterion: each layer whose criterion is not met grows by
// sqrt(q) (q the ratio of demand to limit), at least by a0 / A_s and 0.1 %, at most 10 %
// in the first pass and 50 % above aLim; a layer without steel starts at a0. A limit
// value below 1 mm fails with -1.0. Symmetric reinforcement keeps both layers equal.
Erhoehung Erhoehen_Nach_Kriterium(Riss_Data* r, const Riss_Kontext& c, int method, int p, double a0,
                                  double aLim, bool kreis) {
  bool erfuellt[2] = {true, true};
  for (int i = 0; i < (kreis ? 1 : 2); ++i) {
    if (r->crit[i] <= 0.001) continue;
    double q;
    if (method == 0) {
      q = r->crit[i] / c.critKeep[i];
    } else {
      if (r->crit[i] < 1.0) {
        r->as[0] = -1.0;
        return kFehlschlag;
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
  if (r->symmetric && !kreis && r->as[0] > -0.1) r->as[0] = r->as[1] = std::max(r->as[0], r->as[1]);
  return erfuellt[0] && erfuellt[1] ? kErfuellt : kErhoeht;
}

// Clears the results of the previous pass.
void Durchgang_Zuruecksetzen(Riss_Data* r, Riss_Kontext& c) {
  for (int i = 0; i < 2; ++i) {
    r->sigmaS[i] = r->sigmaSr[i] = r->crit[i] = 0.0;
    c.acEff[i] = c.kappa[i] = 0.0;
  }
  c.cCirc = 1.0;
  r->fctEffLoad = 0.0;
  r->epsTop = r->epsBottom = 0.0;
}

}  // namespace

// Crack control under the load state n, m: the raising loop. false when the check ended
// in a way that skips the minimum reinforcement (glass-fibre bars, no section model).
bool Riss_Unter_Last(Riss_Data* r, Riss_Kontext& c, int method) {
  StahlBeton_Struct* mat = r->material;
  if (mat->bewehrung[0].type == kGlasfaser && method == 1) {
    r->as[0] = -1.0;
    return false;
  }
  const bool kreis = c.shape == 3;
  Last_Werte_Bilden(r, c, method);
  const double aLim = c.Ac * 0.001;
  Qm_Struct* qm = Create_Qm_Riss(r);
  if (!qm) {
    r->as[0] = -1.0;
    return false;
  }
  if (!kreis) qm->zRef = c.zs * 0.01;
  const bool vordehnung = std::fabs(qm->concrete.eps_0) > kEps23;
  Staebe s;
  Staebe_Legen(r, qm, kreis, s);
  const double a0 = kreis ? 1.0 : 0.1;
  // Uncracked edge stresses and the zero line of the uncracked section.
  const double sTop = 10.0 * r->n / c.Ac - 1000.0 * r->m * c.zs / c.I;
  const double sBot = 10.0 * r->n / c.Ac + 1000.0 * r->m * (c.hw - c.zs) / c.I;
  c.x0 = std::fabs(sTop - sBot) <= kEps23 ? 0.25 * c.hw
                                          : std::clamp(sTop / (sTop - sBot) * c.hw, 0.0, c.hw);
  const double sigU = Grenzspannung_Stahl(qm, kreis);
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
    Durchgang_Zuruecksetzen(r, c);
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
    Staebe_Flaechen(r, kreis, s);
    double et = 0.0, eb = 0.0;
    int rc = 1;
    if (const int grund = Zustand_Unmoeglich(r, qm, s, sigU, vordehnung); grund != 0) {
      // The side that lacks tension steel: both for the axial force, else the one the
      // moment pulls.
      et = (grund == 1 || r->m < 0.0) ? 1.0 : 0.0;
      eb = (grund == 1 || r->m > 0.0) ? 1.0 : 0.0;
    } else {
      rc = Calc_Dehnungszustand(qm, s.flaeche, s.tiefe, s.nStab, r->n, r->m, 0, &et, &eb);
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
    double epsB = 0.0, epsT = 0.0;
    Stahlspannungen(r, c, qm, s, kreis, et, eb, &epsB, &epsT);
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
    const Erhoehung e = Erhoehen_Nach_Kriterium(r, c, method, p, a0, aLim, kreis);
    if (e == kFehlschlag) break;
    if (r->raiseMode == 2 || e == kErfuellt) break;
    if (++p > 999) {
      r->as[0] = -2.0;
      break;
    }
  }
  Free_Qm_Riss(qm);
  return true;
}

}  // namespace riss_intern
