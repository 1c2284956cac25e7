// Stress limitation of one section under one service state.
#include "stbnch/spann.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "material/stbmat.h"
#include "rcsection/dehnung.h"
#include "rcsection/laws.h"
#include "rcsection/qm.h"
#include "rcsection/sectionhelpers.h"
#include "stbnch/pruefquerschnitt.h"

namespace {

constexpr double kEpsT = 1.1920928955078125e-07;  // strains below count as 0
constexpr double kEpsS = 1.4210854715202004e-14;
constexpr double kGross = 3.4028234663852886e38;
constexpr double kUeber = 1.0000001192092896;  // a ratio above it exceeds the limit
constexpr int kGlasfaser = 5;

int Form(int elementType) {
  if (elementType == 0 || (elementType >= 5 && elementType <= 7)) return 0;
  if (elementType >= 1 && elementType <= 3) return elementType;
  return -1;
}

// How one step of the raising iteration ends: go on with the next step of this pass, start
// the next pass, or stop (with a result, or with a code in as[0]).
enum class Gang { Weiter, Naechster_Durchgang, Ende };

// The bars of the check: two layers (bottom, top) about the gross centroid, or the inner and
// the 32 outer bars on the rings of a circle. Depths in m from the top edge; the law of each
// bar (0 top, 1 bottom, 2 ring).
struct Spann_Staebe {
  double tiefe[64] = {};
  int gesetz[64] = {};
  int nInnen = 0, n = 2;
};

// Results of the check to 0, the limits to their signs (concrete compression negative).
void Spannungen_Loeschen(Spann_Data* d) {
  d->sigmaS[0] = d->sigmaS[1] = 0.0;
  d->epsBotS = d->epsTopS = d->epsBotC = d->epsTopC = 0.0;
  d->sigmaC = d->sigmaC2 = 0.0;
  d->limitC = -std::fabs(d->limitC);
  d->limitS[0] = std::fabs(d->limitS[0]);
  d->limitS[1] = std::fabs(d->limitS[1]);
}

// Linear-elastic concrete with E_cm in tension and compression up to |eps_cu|.
void Elastischer_Beton(Qm_Betonlinie& c, double Ecm) {
  const double e = std::fabs(c.eps_cu);
  c.n = 1.0;
  c.curveType = 0;
  c.eps_c2 = c.eps_cu;
  c.fc = c.fct = Ecm * e * 1000.0;
  c.eps_ct = c.eps_ct_u = e;
}

// Bars: two layers about the gross centroid (zs in cm), or the rings of a circle with as
// many inner bars as the inner area makes of 32.
Spann_Staebe Staebe_Anordnen(const Spann_Data* d, Qm_Struct* qm, bool kreis, double zs) {
  Spann_Staebe st;
  if (kreis) {
    st.nInnen = Innere_Ringstaebe(d->hf, d->as[0], d->as[1]);
    st.n = st.nInnen + 32;
    for (int k = 0; k < st.nInnen; ++k)
      st.tiefe[k] = std::sin(k * 2.0 * std::numbers::pi / st.nInnen) * qm->rBarsInner + qm->zRef;
    for (int k = 0; k < 32; ++k)
      st.tiefe[st.nInnen + k] =
          std::sin(k * 2.0 * std::numbers::pi / 32.0) * qm->rBarsOuter + qm->zRef;
    for (int k = 0; k < st.n; ++k) st.gesetz[k] = 2;
  } else {
    qm->zRef = 0.01 * zs;
    st.tiefe[0] = qm->zLayerBot, st.gesetz[0] = 1;
    st.tiefe[1] = qm->zLayerTop, st.gesetz[1] = 0;
  }
  return st;
}

// Bar areas of this pass (m²); with the elastic law transformed by n = E_cm / E_s: times
// (1 - n) or times -n by elasticMode, else no bars.
void Stabflaechen(const Spann_Data* d, const Spann_Staebe& st, bool kreis, const double* Es,
                  double Ecm, double* flaeche) {
  for (int k = 0; k < st.n; ++k) {
    const int lage = kreis ? (k < st.nInnen ? 1 : 0) : k;
    double a = kreis ? (k < st.nInnen ? d->as[1] / st.nInnen : d->as[0] / 32.0) : d->as[lage];
    a *= 1e-4;
    if (d->elastic == 1) {
      const double ratio = Ecm / Es[lage];
      a = d->elasticMode == 2 ? a * (1.0 - ratio) : d->elasticMode == 1 ? a * -ratio : 0.0;
    }
    flaeche[k] = a;
  }
}

// Steel stress per layer (N/mm², within ±f_td) from the strains at the top and bottom edge
// (the most stretched outer bar of a circle), and the edge strains in per mille.
void Stahlspannungen(Spann_Data* d, const Qm_Struct* qm, const Spann_Staebe& st, bool kreis,
                     const double* ftd, double& et, double& eb) {
  const double hm = qm->h;
  auto eps = [&](double z) { return et + (eb - et) * z / hm; };
  d->sigmaS[0] = d->sigmaS[1] = 0.0;
  if (kreis) {
    double emax = -1e100;
    for (int k = st.nInnen; k < st.n; ++k) emax = std::max(emax, eps(st.tiefe[k]));
    if (d->as[0] >= 0.001) d->sigmaS[0] = 0.001 * Get_Stahlspannung(&qm->steel[2], nullptr, emax);
  } else {
    for (int k = 0; k < 2; ++k)
      if (d->as[k] >= 0.001)
        d->sigmaS[k] =
            0.001 * Get_Stahlspannung(&qm->steel[st.gesetz[k]], nullptr, eps(st.tiefe[k]));
  }
  for (int k = 0; k < 2; ++k) d->sigmaS[k] = std::clamp(d->sigmaS[k], -ftd[k], ftd[k]);
  if (std::fabs(et) < kEpsT) et = 0.0;
  if (std::fabs(eb) < kEpsT) eb = 0.0;
  d->epsTopS = 1000.0 * et;
  d->epsBotS = 1000.0 * eb;
}

// Raise of each layer whose steel stress exceeds its limit, by the ratio sigma / limit
// (Stahllage_Erhoehen). The elastic law cannot raise: -6.0 in as[0]. true when every limit
// holds.
bool Stahllagen_Erhoehen(Spann_Data* d, bool kreis, double s0, double A, int it) {
  bool erfuellt = true;
  for (int k = 0; k < (kreis ? 1 : 2); ++k) {
    if (d->limitS[k] <= 0.001) continue;
    const double ratio = d->sigmaS[k] / d->limitS[k];
    if (ratio <= kUeber) continue;
    if (d->elastic == 1) {
      d->as[0] = -6.0;
      break;
    }
    erfuellt = false;
    Stahllage_Erhoehen(ratio, s0, A, it == 0, d->as[k]);
  }
  return erfuellt;
}

// Steel part of a pass: strain state under (N, M), raising the tension edge while no state is
// found; the steel stresses; glass-fibre bars refuse compression; the raise of the layers
// beyond their limits. et and eb keep the state for the concrete part.
Gang Stahl_Durchgang(Spann_Data* d, Qm_Struct* qm, const Spann_Staebe& st, double* flaeche,
                     bool kreis, bool vordehnung, double s0, double A, int it, const double* ftd,
                     double& et, double& eb) {
  const int rc = Calc_Dehnungszustand(qm, flaeche, st.tiefe, st.n, d->N, d->M, 0, &et, &eb);
  if (rc > 0) {
    if (d->increase == 0 || !Zugrand_Anheben(et, eb, kreis, vordehnung, s0, d->as)) {
      d->as[0] = -1.0;
      return Gang::Ende;
    }
    return Gang::Naechster_Durchgang;
  }
  if (d->as[0] + d->as[1] < 0.001 && vordehnung && Zugrand_Anheben(et, eb, kreis, false, s0, d->as))
    return Gang::Naechster_Durchgang;
  Stahlspannungen(d, qm, st, kreis, ftd, et, eb);
  if (d->sigmaS[0] < 0.001 && d->sigmaS[1] < 0.001) {
    const StahlBeton_Struct* m = d->material;
    for (int k = 0; k < 2; ++k)
      if (m->bewehrung[k].type == kGlasfaser && d->sigmaS[k] < -0.1) d->as[0] = -1.0;
    return d->as[0] < -0.1 ? Gang::Ende : Gang::Weiter;
  }
  if (d->increase == 0) return Gang::Weiter;
  const bool erfuellt = Stahllagen_Erhoehen(d, kreis, s0, A, it);
  if (d->as[0] < -0.1) return Gang::Ende;
  if (d->symmetric && !kreis) d->as[0] = d->as[1] = std::max(d->as[0], d->as[1]);
  if (!erfuellt && d->increase != 2) return Gang::Naechster_Durchgang;
  return Gang::Weiter;
}

// Raise for a concrete stress beyond its limit, by sigma / limit within 1.1 and 1.5 (an empty
// layer gets s0): the ring of a circle; both layers of a symmetric section or of a section
// without a neutral axis; else the layer at the tension edge unless the bar at the
// compressed edge is compressed beyond 1 per mille, and the layer at the compressed edge when
// its bar is compressed, or when that edge is compressed by less than 1 per mille.
void Betonlagen_Erhoehen(Spann_Data* d, const Qm_Struct* qm, const Spann_Staebe& st, bool kreis,
                         double s0, double et, double eb) {
  const double f = std::clamp(d->sigmaC / d->limitC, 1.1, 1.5);
  auto heben = [&](int k) { d->as[k] = d->as[k] < 0.001 ? s0 : d->as[k] * f; };
  if (kreis) {
    heben(0);
  } else if (d->symmetric) {
    heben(0), heben(1);
    d->as[0] = d->as[1] = std::max(d->as[0], d->as[1]);
  } else if (et * eb >= 0.0 || std::fabs(et - eb) < kEpsS) {
    heben(0), heben(1);
  } else {
    const bool obenDruck = et < eb;
    const int lc = obenDruck ? 1 : 0, lt = 1 - lc;
    const double ebar = et + (eb - et) * st.tiefe[lc] / qm->h;
    const double ec = obenDruck ? et : eb;
    if (ebar > -0.001) heben(lt);
    if (ebar < -kEpsS || ec > -0.001) heben(lc);
  }
}

// Concrete part of a pass: the strain state under (Nc, Mc) with the areas of this pass, the
// concrete stress at the more compressed edge (and, elastic, at the other), then the raise
// while the stress exceeds its limit.
Gang Beton_Durchgang(Spann_Data* d, Qm_Struct* qm, const Spann_Staebe& st, double* flaeche,
                     bool kreis, double s0, const double* Es, double Ecm, double& et, double& eb) {
  Qm_Betonlinie& c = qm->concrete;
  d->sigmaC = kGross;
  if (d->elastic == 1) d->sigmaC2 = -kGross;
  Stabflaechen(d, st, kreis, Es, Ecm, flaeche);
  if (Calc_Dehnungszustand(qm, flaeche, st.tiefe, st.n, d->Nc, d->Mc, 0, &et, &eb) > 0) {
    d->as[0] = -1.0;
    return Gang::Ende;
  }
  d->sigmaC = std::min(d->sigmaC, 0.001 * Get_Betonspannung(&c, std::min(et, eb) - c.eps_0));
  if (d->elastic == 1)
    d->sigmaC2 = std::max(d->sigmaC2, 0.001 * Get_Betonspannung(&c, std::max(et, eb) - c.eps_0));
  d->epsTopC = 1000.0 * et;
  d->epsBotC = 1000.0 * eb;
  if (d->increase == 0 || d->sigmaC / d->limitC <= kUeber) return Gang::Weiter;
  if (d->elastic == 1) {
    d->as[0] = -6.0;
    return Gang::Ende;
  }
  Betonlagen_Erhoehen(d, qm, st, kreis, s0, et, eb);
  return d->increase == 2 ? Gang::Weiter : Gang::Naechster_Durchgang;
}

}  // namespace

void Init_Spann_Data(Spann_Data* d) {
  const double c = d->limitC;
  std::memset(d, 0, sizeof(*d));
  d->increase = 1;
  d->limitC = c;
}

Qm_Struct* Create_Qm_Spann(Spann_Data* d) {
  const int s = Form(d->elementType);
  if (s < 0) return nullptr;
  return Create_Qm_Pruefung(s, d->h, d->b, d->hf, d->bfTop, d->hfBot, d->bfBot, d->aTop, d->aBot,
                            d->material);
}

int Spannungsnachweis(Spann_Data* d) {
  Spannungen_Loeschen(d);
  const StahlBeton_Struct* m = d->material;
  const double Es[2] = {m->bewehrung[0].E_s, m->bewehrung[1].E_s};
  const double ftd[2] = {m->bewehrung[0].f_td, m->bewehrung[1].f_td};
  const double Ecm = m->beton[0].E_cm;
  const bool stahl = d->limitS[0] >= 0.001 || d->limitS[1] >= 0.001;
  const bool beton = std::fabs(d->limitC) >= 0.001;
  if (!stahl && !beton) return 0;
  const int s = Form(d->elementType);
  const bool kreis = s == 3;
  const double s0 = kreis ? 1.0 : 0.1;
  auto fehlschlag = [&](double code) {
    d->as[0] = code;
    d->as[1] = -1.0;
    d->sigmaS[0] = d->sigmaS[1] = 0.0;
    d->sigmaC = d->sigmaC2 = 0.0;
    return 1;
  };
  if (s < 0) return fehlschlag(-1.0);
  const double ht = kreis ? 2.0 * d->h : d->h;
  double A = 0.0, I = 0.0, zs = 0.0, Iz = 0.0, spare = 0.0;
  Calc_Querschnittswerte(s, d->h, d->b, d->hf, d->bfTop, d->hfBot, d->bfBot, &A, &I, &zs, &Iz,
                         &spare);
  Qm_Struct* qm = Create_Qm_Spann(d);
  if (!qm) return fehlschlag(-1.0);
  const bool vordehnung = std::fabs(qm->concrete.eps_0) > kEpsT;
  if (!vordehnung && std::fabs(d->N) < 0.001 && std::fabs(d->M) < 0.001) {
    Free_Qm_Pruefung(qm);
    return 0;
  }
  if (d->elastic == 1) Elastischer_Beton(qm->concrete, Ecm);
  const Spann_Staebe st = Staebe_Anordnen(d, qm, kreis, zs);
  double flaeche[64] = {};
  bool fertig = false;  // a pass ended with a result
  for (int it = 0; it < 1000 && !fertig; ++it) {
    if (d->as[0] + d->as[1] >= A) {
      d->as[0] = -2.0;
      break;
    }
    if (d->as[0] + d->as[1] < 0.001 && !vordehnung)
      Zugrand_Startbewehrung(d->N, d->M, A, I, zs, ht, kreis, s0, d->as);
    Stabflaechen(d, st, kreis, Es, Ecm, flaeche);
    double et = 0.0, eb = 0.0;
    if (stahl) {
      const Gang g = Stahl_Durchgang(d, qm, st, flaeche, kreis, vordehnung, s0, A, it, ftd, et, eb);
      if (g == Gang::Ende) break;
      if (g == Gang::Naechster_Durchgang) continue;
    }
    if (!beton) {
      d->sigmaC = d->sigmaC2 = 0.0;
      fertig = true;
      break;
    }
    const Gang g = Beton_Durchgang(d, qm, st, flaeche, kreis, s0, Es, Ecm, et, eb);
    if (g == Gang::Ende) break;
    if (g == Gang::Weiter) fertig = true;
  }
  Free_Qm_Pruefung(qm);
  if (!fertig && d->as[0] >= -0.1) d->as[0] = -2.0;  // 1000 iterations
  if (d->as[0] < -0.1) return fehlschlag(d->as[0]);
  return 0;
}
