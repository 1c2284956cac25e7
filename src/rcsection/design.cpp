// Reinforcement design of a reinforced-concrete section for N and M.
#include "rcsection/design.h"

#include <cmath>

#include "rcsection/gleich.h"
#include "rcsection/iteration.h"
#include "rcsection/laws.h"
#include "rcsection/numeric.h"
#include "rcsection/safety.h"

namespace {

// Layers handed to the design methods.
struct Qm_Lagentabelle {
  int nLayers;
  double ringShare;
  double layerArea[kQmMaxLayers];
  double layerZ[kQmMaxLayers];
  Qm_Stahllinie layerLaw[kQmMaxLayers];
};

// Module storage, overwritten by every design.
Qm_Struct sArbeitskopie;     // working copy of the section
Qm_Lagentabelle sLagen;      // layer table
QmBemessungRes sOhneStaebe;  // comparison design without the single bars
Qm_Struct sSpiegel;          // working copy turned upside down
QmBemessungRes sSpiegelErgebnis;
Qm_Streifenkopie sStreifen;  // records of the design iteration
Qm_Lage sLageOben, sLageUnten;
Qm_Dehnungsgrenzen sGrenzen;
Qm_Lagenergebnis sIterationsErgebnis;
// Section whose bar rings the layer table holds; null once a design of two layers has
// overwritten the table.
const Qm_Struct* sRingeVon = nullptr;

// Depth of the concrete compression resultant of the plane (0 when there is none).
double Druckzonenschwerpunkt(const Qm_Struct* s, double epsTop, double epsBot) {
  Qm_Betonlinie law;
  Copy_Qm_Betonlinie(&law, &s->concrete, 0);
  double Nc, Mc;
  Calc_Betonresultierende(&law, s->nStrips, s->zTop, s->zBot, s->bSlope, s->b0, epsTop, epsBot, 0.0,
                          s->h, &Nc, &Mc);
  return Klein(Nc) ? 0.0 : Mc / Nc;
}

void Fehlschlag(QmBemessungRes* res) {
  res->epsTop = res->epsBot = res->epsLayerTop = res->epsLayerBot = res->gamma = 0.0;
  res->zConcrete = res->zTension = res->As1 = res->As2 = res->AsTotal = -1.0;
}

void Spiegel_Bilden(const Qm_Struct* s) {
  sSpiegel = *s;
  const double h = s->h;
  const int n = s->nStrips;
  sSpiegel.zRef = h - s->zRef;
  for (int i = 0; i < n; ++i) {
    const int j = n - 1 - i;
    sSpiegel.zTop[i] = h - s->zBot[j];
    sSpiegel.zBot[i] = h - s->zTop[j];
    sSpiegel.bTop[i] = s->bBot[j];
    sSpiegel.bBot[i] = s->bTop[j];
    Set_Qm_Streifenbreite(sSpiegel.zTop[i], sSpiegel.zBot[i], sSpiegel.bTop[i], sSpiegel.bBot[i],
                          &sSpiegel.bSlope[i], &sSpiegel.b0[i]);
  }
  sSpiegel.zLayerTop = h - s->zLayerBot;
  sSpiegel.zLayerBot = h - s->zLayerTop;
  sSpiegel.steel[0] = s->steel[1];
  sSpiegel.steel[1] = s->steel[0];
  for (int k = 0; k < s->nBars; ++k) sSpiegel.barZ[k] = h - s->barZ[k];
  sSpiegel.designFlags = 0;
}

void Lage_Bilden(Qm_Lage* layer, const Qm_Stahllinie& law, double z) {
  layer->nBars = 1;
  layer->fy = law.fy_t;
  layer->eStrich = law.E_t * 0.001;
  layer->k = law.k_t;
  layer->fyC = law.fy_c;
  layer->eStrichC = law.E_c * 0.001;
  layer->kC = law.k_c;
  layer->barLimit[0] = 1000000000;
  layer->barSize[0] = 0.1;
  layer->barZ[0] = z;
  layer->barCap[0] = 7853980.0;
}

// Records of the design iteration from the working copy; the strain limits of the tension
// side follow the sign of M.
void Iterationsdaten_Bilden(const Qm_Struct* s, double M) {
  Qm_Streifenkopie& k = sStreifen;
  k.nStrips = s->nStrips;
  k.h = s->h;
  k.fc = s->concrete.fc;
  k.fct = s->concrete.fct;
  k.zRef = s->zRef;
  for (int i = 0; i < s->nStrips; ++i) {
    k.zTop[i] = s->zTop[i];
    k.zBot[i] = s->zBot[i];
    k.bTop[i] = s->bTop[i];
    k.bBot[i] = s->bBot[i];
    k.bSlope[i] = s->bSlope[i];
    k.b0[i] = s->b0[i];
  }
  Lage_Bilden(&sLageOben, s->steel[0], s->zLayerTop);
  Lage_Bilden(&sLageUnten, s->steel[1], s->zLayerBot);
  const Qm_Betonlinie& c = s->concrete;
  const Qm_Stahllinie& tension = s->steel[M >= 0.0 ? 1 : 0];
  const Qm_Stahllinie& compression = s->steel[M >= 0.0 ? 0 : 1];
  sGrenzen = Qm_Dehnungsgrenzen{1000.0 * c.eps_ct_u,      1000.0 * c.eps_ct,
                                1000.0 * c.eps_cu,        1000.0 * c.eps_c2,
                                1000.0 * tension.eps_u_t, 1000.0 * compression.eps_u_c,
                                1000.0 * tension.eps_lim, c.n};
}

// Tensile force acting between the layers: both layers at their ultimate steel strain.
int Hebelgesetz(const Qm_Struct* s, double N, double M, double gamma, QmBemessungRes* res) {
  const double g = Gamma_Gegeben(gamma) ? gamma : 1.75;
  res->gamma = g;
  N *= g;
  M *= g;
  const Qm_Stahllinie& law1 = s->steel[0];
  const Qm_Stahllinie& law2 = s->steel[1];
  const Qm_Stahllinie& law4 = s->steel[3];
  res->epsTop = res->epsLayerTop = law1.eps_u_t;
  res->epsBot = res->epsLayerBot = law2.eps_u_t;
  const double s1 = Get_Stahlspannung(&law1, &s->concrete, law1.eps_u_t);
  const double s2 = Get_Stahlspannung(&law2, &s->concrete, law2.eps_u_t);
  // A steel without ultimate stress carries no tension: no lever-rule design.
  if (s1 == 0.0 || s2 == 0.0) return 1;
  double Nb = 0.0, Mb = 0.0;
  const double sb = Get_Stahlspannung(&law4, &s->concrete, law4.eps_u_t);
  for (int k = 0; k < s->nBars; ++k) {
    Nb += s->barArea[k] * sb;
    Mb += (s->barZ[k] - s->zRef) * s->barArea[k] * sb;
  }
  const double dN = N - Nb;
  const double e = dN == 0.0 ? 99999999.0 : (M - Mb) / dN + s->zRef;
  const double a = s->zLayerBot - s->zLayerTop;
  res->As1 = (s->zLayerBot - e) * (dN / s1) / a;
  res->As2 = (e - s->zLayerTop) * (dN / s2) / a;
  res->AsTotal = res->As1 + res->As2;
  return 0;
}

// Compressive force between the layers: the scan with the compressed edge at the top,
// on the mirrored section for negative moments.
int Ebenensuche_Seite(Qm_Struct* s, double N, double M, double gamma, QmBemessungRes* res) {
  if (M >= 0.0) return Calc_Bemessung_Ebenensuche(s, N, M, gamma, res);
  if (!(s->designFlags & kQmMirrorBuilt)) {
    Spiegel_Bilden(s);
    s->designFlags |= kQmMirrorBuilt;
  }
  Clear_QmBemessungRes(&sSpiegelErgebnis);
  const int code = Calc_Bemessung_Ebenensuche(&sSpiegel, N, -M, gamma, &sSpiegelErgebnis);
  if (code == 0) {
    const QmBemessungRes& m = sSpiegelErgebnis;
    res->gamma = m.gamma;
    res->epsTop = m.epsBot;
    res->epsBot = m.epsTop;
    res->epsLayerTop = m.epsLayerBot;
    res->epsLayerBot = m.epsLayerTop;
    res->As1 = m.As2;
    res->As2 = m.As1;
    res->AsTotal = m.AsTotal;
  }
  return code;
}

// A plane of the two scans: family 1 with the compressed edge at eps_cu and the bottom
// edge at p, family 2 about the pivot of the fully compressed section.
struct Scanebene {
  double top, bot, layerTop, layerBot, gamma;
};

Scanebene Scan_Ebene(const Qm_Struct* s, int family, double p, double gamma) {
  const Qm_Betonlinie& c = s->concrete;
  Scanebene e;
  e.bot = p;
  if (family == 1) {
    e.top = c.eps_cu;
  } else {
    const double zC = Qm_Drehpunkt_C(s, true);
    e.top = Dehnung_Linear(zC, c.eps_c2, s->h, p, 0.0);
    if (e.top <= c.eps_cu) e.top = c.eps_cu;
  }
  e.layerTop = Dehnung_Linear(0.0, e.top, s->h, e.bot, s->zLayerTop);
  e.layerBot = Dehnung_Linear(0.0, e.top, s->h, e.bot, s->zLayerBot);
  e.gamma = Gamma_Gegeben(gamma) ? gamma : (family == 1 ? Gamma_DIN1045(e.layerBot) : 2.1);
  return e;
}

constexpr int kSofortFehlschlag = 1000;  // the adjustment passes ran out of redesigns

// Mode 0 with a negative layer area: redesign with the failure factor of the net areas,
// then adjust the factor until one layer needs no steel; last the safety check.
int Negative_Flaeche(Qm_Struct* wc, double N, double M, double gamma, QmBemessungRes* res) {
  double areas[2];
  const double depths[2] = {wc->zLayerTop, wc->zLayerBot};
  if (res->As1 >= res->As2) {
    areas[0] = res->As1 - res->As2;
    areas[1] = 0.0;
  } else {
    areas[0] = 0.0;
    areas[1] = res->As2 - res->As1;
  }
  double phi = 0.0, e1, e2;
  Calc_Sicherheit(wc, areas, depths, 2, N, M, 0, &phi, &e1, &e2);
  int code = phi >= res->gamma ? Calc_Bemessung_Biegung(wc, N, M, phi, res) : 0;
  auto bothPositive = [res]() { return res->As1 > 0.000001 && res->As2 > 0.000001; };
  auto anyNegative = [res]() { return res->As1 < -0.000001 || res->As2 < -0.000001; };
  if ((bothPositive() || anyNegative()) && code <= 0) {
    double s = 0.1;
    int counter = 1;
    bool halfReached = false, wanted = false;
    for (int pass = 0; pass < 3 && !wanted && code <= 0; ++pass) {
      for (int k = 0; bothPositive();) {
        phi -= s;
        code = Calc_Bemessung_Biegung(wc, N, M, phi, res);
        ++counter;
        if (code > 0 || counter > 1000 || ++k > 101) break;
      }
      for (int k = 0; code <= 0 && counter <= 1000 && anyNegative();) {
        phi += s;
        code = Calc_Bemessung_Biegung(wc, N, M, phi, res);
        ++counter;
        if (code > 0 || counter > 1000 || ++k > 101) break;
      }
      if (++counter > 1000) return kSofortFehlschlag;
      // A pass that reached a design with one layer free of steel and no negative area
      // ends the adjustment.
      wanted = code <= 0 && !anyNegative() && !bothPositive();
      if (counter >= 500 && !halfReached) {
        s = 0.1;
        halfReached = true;
      }
      s *= counter < 500 ? 0.5 : 0.9;
    }
    // The design of a factor phi narrows down to one layer free of steel only where the
    // design is continuous in phi; after the passes any design without a negative area
    // goes on to the safety check, which compares phi with the required factor.
    if (code <= 0 && anyNegative()) return kSofortFehlschlag;
  }
  const double required = Gamma_Erforderlich(gamma, res->epsLayerBot);
  if (res->gamma < required - 0.005) code = 3;
  return code;
}

// Minimum reinforcement, depth of the tensile resultant and of the concrete resultant.
int Nachbearbeitung(const Qm_Struct* wc, double N, double M, double gamma, int mode, int code,
                    QmBemessungRes* res) {
  if (code > 0 && code != 3) {
    Fehlschlag(res);
    return code;
  }
  // Depth of the concrete resultant; the minimum-reinforcement step may move the plane.
  double x = Druckzonenschwerpunkt(wc, res->epsTop, res->epsBot);
  if (code <= 0) {
    const bool rings = mode == 2 || mode == 3;
    const int n = sLagen.nLayers;
    double* areas = sLagen.layerArea;
    // The layer areas of the result: the two layers, or the bars of the rings alike.
    auto fill = [&]() {
      if (rings) {
        for (int i = 0; i < n; ++i) areas[i] = res->AsTotal / n;
      } else {
        areas[0] = res->As1;
        areas[1] = res->As2;
      }
    };
    if (RoundDigits(x, 5) > 0.0 && RoundDigits(wc->designPar1, 6) > 0.0 &&
        !(Klein(N) && Klein(M))) {
      fill();
      const int r =
          Calc_Mindestbewehrung(wc, areas, sLagen.layerZ, 0, 1, n, N, M, mode, gamma, res);
      if (rings) {
        res->AsTotal = 0.0;
        for (int i = 0; i < n; ++i) res->AsTotal += areas[i];
      } else {
        res->As1 = areas[0];
        res->As2 = areas[1];
        res->AsTotal = res->As1 + res->As2;
      }
      if (r != 0) code = -4;
      x = Druckzonenschwerpunkt(wc, res->epsTop, res->epsBot);
    }
    fill();
    res->zTension = Calc_Zugschwerpunkt(n, areas, sLagen.layerZ, &wc->concrete, sLagen.layerLaw,
                                        res->epsTop, res->epsBot, wc->h, wc->circleOffset);
  }
  res->zConcrete = x;
  return code;
}

// Layer table of two layers at zLayerTop and zLayerBot with the given steel laws, and the
// working copy of the section.
Qm_Struct* Zwei_Lagen(const Qm_Struct* section, int lawUpper, int lawLower) {
  sLagen.nLayers = 2;
  sLagen.ringShare = 0.0;
  sLagen.layerZ[0] = section->zLayerTop;
  sLagen.layerZ[1] = section->zLayerBot;
  sLagen.layerArea[0] = sLagen.layerArea[1] = 0.0;
  sLagen.layerLaw[0] = section->steel[lawUpper];
  sLagen.layerLaw[1] = section->steel[lawLower];
  sRingeVon = nullptr;
  sArbeitskopie = *section;
  sArbeitskopie.designFlags &= ~(kQmMirrorBuilt | kQmIterationBuilt);
  return &sArbeitskopie;
}

// Two layers with free areas (mode 0), with and without the single bars.
int Freie_Flaechen(Qm_Struct* section, double N, double M, double gamma, QmBemessungRes* res) {
  Qm_Struct* wc = Zwei_Lagen(section, 0, 1);
  int code = Calc_Bemessung_Biegung(wc, N, M, gamma, res);
  if (code <= 0 && (res->As1 < -0.000001 || res->As2 < -0.000001)) {
    code = Negative_Flaeche(wc, N, M, gamma, res);
    if (code == kSofortFehlschlag) return code;
  }
  // Single bars: a design without them is kept when it needs less layer steel or the
  // design with them failed. Bars of area 0 change nothing and need no second design.
  const int nBars = wc->nBars;
  bool barsCount = false;
  for (int k = 0; k < nBars; ++k) barsCount = barsCount || section->barArea[k] != 0.0;
  bool withoutBars = false;
  if (barsCount) {
    wc->nBars = 0;
    wc->designFlags &= ~kQmMirrorBuilt;  // the mirrored section holds the bars
    Clear_QmBemessungRes(&sOhneStaebe);
    const int c2 = Calc_Bemessung_Biegung(wc, N, M, gamma, &sOhneStaebe);
    if (c2 <= 0 && (sOhneStaebe.AsTotal < res->AsTotal || code > 0)) {
      *res = sOhneStaebe;
      code = c2 == 0 && code > 0 ? -3 : c2;
      withoutBars = true;
    } else {
      wc->nBars = nBars;  // the design with the bars stands: they count from here on
      wc->designFlags &= ~kQmMirrorBuilt;
    }
  }
  res->nBars = nBars;
  for (int k = 0; k < nBars; ++k) {
    res->barArea[k] = withoutBars ? 0.0 : section->barArea[k];
    res->barZ[k] = section->barZ[k];
  }
  return code;
}

// Two layers of equal area with steel law 3 (mode 1): the walk along the failure envelope,
// for the load and for 0.99 and 1.01 times it, then the search by strain domains, and last
// the design with free areas.
int Gleiche_Flaechen(Qm_Struct* section, double N, double M, double gamma, QmBemessungRes* res) {
  Qm_Struct* wc = Zwei_Lagen(section, 2, 2);
  wc->nBars = 0;  // single bars take no part
  if (Calc_Bemessung_Gleich(wc, sLagen.layerZ, 2, N, M, gamma, res) == 0) return 0;
  QmBemessungRes lower, upper;
  Clear_QmBemessungRes(&lower);
  Clear_QmBemessungRes(&upper);
  if (Calc_Bemessung_Gleich(wc, sLagen.layerZ, 2, 0.99 * N, 0.99 * M, gamma, &lower) == 0 &&
      Calc_Bemessung_Gleich(wc, sLagen.layerZ, 2, 1.01 * N, 1.01 * M, gamma, &upper) == 0) {
    auto mean = [](double a, double b) { return 0.5 * (a + b); };
    res->epsTop = mean(lower.epsTop, upper.epsTop);
    res->epsBot = mean(lower.epsBot, upper.epsBot);
    res->epsLayerTop = mean(lower.epsLayerTop, upper.epsLayerTop);
    res->epsLayerBot = mean(lower.epsLayerBot, upper.epsLayerBot);
    res->zConcrete = mean(lower.zConcrete, upper.zConcrete);
    res->zTension = mean(lower.zTension, upper.zTension);
    res->As1 = mean(lower.As1, upper.As1);
    res->As2 = mean(lower.As2, upper.As2);
    res->AsTotal = mean(lower.AsTotal, upper.AsTotal);
    res->gamma = mean(lower.gamma, upper.gamma);
    return 0;
  }
  const int c = Calc_Bemessung_Gleich_Suche(wc, sLagen.layerZ, sLagen.nLayers, N, M, gamma, res);
  if (c == 0) return 0;
  // The design with free areas, without the minimum reinforcement; the search's own
  // result stays when it needs less steel.
  const QmBemessungRes kept = *res;
  Qm_Struct local = *wc;
  local.designPar1 = 0.0;
  const int r = Calc_Qm_Bemessung(&local, N, M, gamma, 0, res);
  res->AsTotal = res->As1 + res->As2;
  res->flags |= 2;
  if (c < 0 && kept.AsTotal < res->AsTotal) {
    *res = kept;
    return c;
  }
  return r > 0 ? r : -1;
}

// Bar rings of a circular section in the layer table: 32 bars on the outer circle with
// steel law 2 and, in mode 3, designPar4·32 bars (at most 32) on the inner circle with law 1.
void Ringlagen(Qm_Struct* section, int mode) {
  int inner = 0;
  if (mode == 3 && section->designPar4 > 0.0) {
    inner = static_cast<int>(section->designPar4 * 32.0);
    if (inner > 32) inner = 32;
  }
  sLagen.ringShare = inner / 32.0;
  sLagen.nLayers = inner + 32;
  if (section->rBarsInner > section->rBarsOuter) {
    const double t = section->rBarsInner;
    section->rBarsInner = section->rBarsOuter;
    section->rBarsOuter = t;
  }
  const double pi = 4.0 * std::atan(1.0);
  for (int i = 0; i < inner; ++i) {
    sLagen.layerZ[i] = section->zRef + section->rBarsInner * std::sin(i * 2.0 * pi / inner);
    sLagen.layerLaw[i] = section->steel[0];
    sLagen.layerArea[i] = 0.0;
  }
  for (int i = 0; i < 32; ++i) {
    sLagen.layerZ[inner + i] = section->zRef + section->rBarsOuter * std::sin(i * 2.0 * pi / 32.0);
    sLagen.layerLaw[inner + i] = section->steel[1];
    sLagen.layerArea[inner + i] = 0.0;
  }
  section->designFlags |= kQmRingLayersBuilt;
  section->zLayerBot = section->zRef + section->rBarsOuter;
  section->zLayerTop = section->zRef - section->rBarsOuter;
  sRingeVon = section;
}

// Bars of equal area on one or two circles (modes 2 and 3).
int Ringe(Qm_Struct* section, double N, double M, double gamma, int mode, QmBemessungRes* res) {
  // The rings stay in the table for the next call on the same section, unless a design of
  // two layers has overwritten it in between.
  if (!(section->designFlags & kQmRingLayersBuilt) || sRingeVon != section) {
    Ringlagen(section, mode);
  }
  res->ringShare = sLagen.ringShare;
  sArbeitskopie = *section;
  Qm_Struct* wc = &sArbeitskopie;
  wc->designFlags &= ~(kQmMirrorBuilt | kQmIterationBuilt);
  wc->nBars = 0;
  const int code = Calc_Bemessung_Gleich(wc, sLagen.layerZ, sLagen.nLayers, N, M, gamma, res);
  // Only AsTotal and ringShare describe the rings.
  res->As1 = res->As2 = 0.0;
  return code;
}

}  // namespace

void Set_Lagendehnungen(const Qm_Struct* s, QmBemessungRes* res) {
  res->epsLayerTop = Dehnung_Linear(0.0, res->epsTop, s->h, res->epsBot, s->zLayerTop);
  res->epsLayerBot = Dehnung_Linear(0.0, res->epsTop, s->h, res->epsBot, s->zLayerBot);
}

double Gamma_DIN1045(double eps) {
  if (eps >= 0.003) return 1.75;
  if (eps >= 0.0) return 1.75 + 0.35 * (0.003 - eps) * 333.3333333333333;
  return 2.1;
}

double Calc_Lagenflaechen(const Qm_Struct* s, double M, double N, double eps_a, double eps_b,
                          double* Nc, double* Mc, double* A1, double* A2) {
  const Qm_Betonlinie* c = &s->concrete;
  double Nb, Mb;
  Calc_Einzelstaebe(s, s->zLayerTop, eps_a, s->zLayerBot, eps_b, s->zRef, &Nb, &Mb);
  const double Nn = N - Nb, Mn = M - Mb;
  double s1 = Get_Stahlspannung(&s->steel[0], c, eps_a);
  double s2 = Get_Stahlspannung(&s->steel[1], c, eps_b);
  if (s1 == 0.0) s1 = 1e-10;
  if (s2 == 0.0) s2 = 1e-10;
  Calc_Betonresultierende(c, s->nStrips, s->zTop, s->zBot, s->bSlope, s->b0, eps_a, eps_b,
                          s->zLayerTop, s->zLayerBot, Nc, Mc);
  const double x = *Nc == 0.0 ? 0.0 : *Mc / *Nc;
  const double a1 = s->zLayerBot - s->zRef, a2 = s->zRef - s->zLayerTop, d = s->zRef - x;
  *A1 = ((d + a1) * *Nc - Nn * a1 + Mn) / (s1 * -(a1 + a2));
  *A2 = ((a2 - d) * *Nc - Nn * a2 - Mn) / (s2 * -(a1 + a2));
  *Mc -= s->zRef * *Nc;
  return *A2 == 0.0 ? 1e10 : *A1 / *A2;
}

int Calc_Bemessung_Ebenensuche(const Qm_Struct* s, double N, double M, double gamma,
                               QmBemessungRes* res) {
  const Qm_Betonlinie& c = s->concrete;
  const double e = N == 0.0 ? 1e100 : M / N + s->zRef;
  const bool inside = 0.0 < e && e < s->h;
  const double delta = 0.0001;
  double Nc, Mc, A1, A2;
  if (Klein(M)) {
    // Uniform compression at eps_c2.
    res->epsTop = res->epsBot = res->epsLayerTop = res->epsLayerBot = c.eps_c2;
    const double g = Gamma_Gegeben(gamma) ? gamma : 2.1;
    res->gamma = g;
    Calc_Lagenflaechen(s, g * M, g * N, c.eps_c2, c.eps_c2, &Nc, &Mc, &res->As1, &res->As2);
    if (res->As1 < 0.0 || res->As2 < 0.0) {
      res->As1 = res->As2 = 0.0;
      res->gamma = Nc / N;  // what the concrete alone provides
    }
    res->AsTotal = res->As1 + res->As2;
    return 0;
  }
  bool check = true;  // check of the section without layers, once
  for (;;) {
    double best = 1e10, bestP = 0.0;
    int bestFamily = 0;
    bool restart = false;
    // Evaluates one plane; true when the check without layers settled the design.
    auto consider = [&](int family, double p, int* code) {
      const Scanebene pl = Scan_Ebene(s, family, p, gamma);
      Calc_Lagenflaechen(s, pl.gamma * M, pl.gamma * N, pl.layerTop, pl.layerBot, &Nc, &Mc, &A1,
                         &A2);
      if (A1 > -0.000001 && A2 > -0.000001 && A1 + A2 < best) {
        best = A1 + A2;
        bestP = p;
        bestFamily = family;
      }
      if ((A1 <= -0.000001 || A2 <= -0.000001) && inside && Nc <= pl.gamma * N &&
          Mc >= pl.gamma * M && check) {
        // The concrete alone over-resists: does the plain section reach the safety?
        double phi, et, eb;
        *code = Calc_Sicherheit(s, nullptr, nullptr, 0, N, M, 0, &phi, &et, &eb) != 0 ? 1 : 0;
        res->gamma = phi;
        res->epsTop = et;
        res->epsBot = eb;
        Set_Lagendehnungen(s, res);
        const double required = Gamma_Erforderlich(gamma, res->epsLayerBot);
        if (res->gamma >= required) {
          res->As1 = res->As2 = res->AsTotal = 0.0;
          return true;
        }
        check = false;
        restart = true;
      }
      return false;
    };
    int code = 0;
    // Scan 1: compressed edge at eps_cu, the steel strain falling from its limit.
    const double epsU = s->steel[1].eps_u_t;
    const double bottomStart = Dehnung_Linear(0.0, c.eps_cu, s->zLayerBot, epsU, s->h);
    for (int i = 0; !restart; ++i) {
      const double epsS = epsU - i * delta;
      const double bottom = Dehnung_Linear(0.0, c.eps_cu, s->zLayerBot, epsS, s->h);
      if (!(bottom > 0.0)) break;
      if (consider(1, bottom, &code)) return code;
    }
    // Scan 2: about the pivot of the fully compressed section.
    for (int i = 0; !restart; ++i) {
      const double p = -i * delta;
      if (!(p > c.eps_c2 - delta / 2.0)) break;
      if (consider(2, p, &code)) return code;
    }
    if (restart) continue;
    if (bestFamily == 0) {
      res->AsTotal = res->As1 + res->As2;
      return 1;
    }
    // Refinement around the best plane with a tenth of the step, within the planes of its
    // scan: beyond them the steel passes eps_u, or the section passes pure compression.
    const double pMin = bestFamily == 1 ? 0.0 : c.eps_c2;
    const double pMax = bestFamily == 1 ? bottomStart : 0.0;
    auto total = [&](double p, double invalid) {
      if (p < pMin || p > pMax) return invalid;
      const Scanebene pl = Scan_Ebene(s, bestFamily, p, gamma);
      Calc_Lagenflaechen(s, pl.gamma * M, pl.gamma * N, pl.layerTop, pl.layerBot, &Nc, &Mc, &A1,
                         &A2);
      return A1 <= -0.000001 || A2 <= -0.000001 ? invalid : A1 + A2;
    };
    const double d = delta * 0.1;
    const double lo = total(bestP - d, best + 999.0), hi = total(bestP + d, best + 999.0);
    const double dir = lo <= hi ? -1.0 : 1.0;
    double previous = lo <= hi ? lo : hi;
    if (previous < best) {
      double p = bestP + dir * d;
      best = previous;
      bestP = p;
      for (int i = 0; i < 100; ++i) {
        p += dir * d;
        const double t = total(p, previous + 999.0);
        if (!(t < previous)) break;
        best = previous = t;
        bestP = p;
      }
    }
    const Scanebene pl = Scan_Ebene(s, bestFamily, bestP, gamma);
    res->epsTop = pl.top;
    res->epsBot = pl.bot;
    res->epsLayerTop = pl.layerTop;
    res->epsLayerBot = pl.layerBot;
    res->gamma = pl.gamma;
    Calc_Lagenflaechen(s, pl.gamma * M, pl.gamma * N, pl.layerTop, pl.layerBot, &Nc, &Mc, &res->As1,
                       &res->As2);
    res->AsTotal = res->As1 + res->As2;
    return 0;
  }
}

int Calc_Bemessung_Biegung(Qm_Struct* s, double N, double M, double gamma, QmBemessungRes* res) {
  const double e = N == 0.0 ? (M < 0.0 ? -1e100 : 1e100) : M / N + s->zRef;
  const bool between = s->zLayerTop <= e && e <= s->zLayerBot;
  if (between && N > 0.0) return Hebelgesetz(s, N, M, gamma, res);
  bool scan = between && N < 0.0;
  bool secondAttempt = false;
  for (;;) {
    if (scan) {
      const int code = Ebenensuche_Seite(s, N, M, gamma, res);
      if (code <= 0 || secondAttempt) return code;
      secondAttempt = true;  // the general iteration next, once
    }
    if (!(s->designFlags & kQmIterationBuilt)) {
      Iterationsdaten_Bilden(s, M);
      s->designFlags |= kQmIterationBuilt;
    }
    res->gamma = Gamma_Gegeben(gamma) ? gamma : 1.75;
    const int r =
        Bemessung_Iteration(&sStreifen, &sLageOben, &sLageUnten, &sGrenzen, &s->concrete,
                            &s->steel[0], &s->steel[1], e > s->zLayerTop ? 1 : 0, N, M, res->gamma,
                            s->nBars, s->barArea, s->barZ, &sIterationsErgebnis);
    if (r != 0) break;
    if (secondAttempt) return 1;
    secondAttempt = true;
    scan = true;
  }
  const Qm_Lagenergebnis& out = sIterationsErgebnis;
  double A1 = out.asUpper[0], A2 = out.asLower[0];
  if (A1 >= -0.000001 && A1 <= 0.0) A1 = 0.0;
  if (A2 >= -0.000001 && A2 <= 0.0) A2 = 0.0;
  if ((A1 < -0.000001 && -A1 > A2) || (A2 < -0.000001 && -A2 > A1)) {
    // One layer would need more negative steel than the other positive steel: perhaps
    // the section needs no layer steel at all.
    double phi, et, eb;
    int r = Calc_Sicherheit(s, nullptr, nullptr, 0, N, M, 0, &phi, &et, &eb);
    if (r > 0) {
      const double areas[2] = {std::fmax(A1, 0.000001), std::fmax(A2, 0.000001)};
      const double depths[2] = {s->zLayerTop, s->zLayerBot};
      r = Calc_Sicherheit(s, areas, depths, 2, N, M, 0, &phi, &et, &eb);
      if (r > 0) return 1;
    }
    const double layerTop = Dehnung_Linear(0.0, et, s->h, eb, s->zLayerTop);
    const double layerBot = Dehnung_Linear(0.0, et, s->h, eb, s->zLayerBot);
    const double required = Gamma_Erforderlich(gamma, M < 0.0 ? layerTop : layerBot);
    // Zero steel only when the plain section reaches the required safety; otherwise the
    // design with its negative area stands and the entry adjusts it.
    if (phi >= required) {
      res->epsTop = et;
      res->epsBot = eb;
      res->epsLayerTop = layerTop;
      res->epsLayerBot = layerBot;
      res->gamma = phi;
      res->As1 = res->As2 = res->AsTotal = 0.0;
      return 0;
    }
  }
  if (out.lowerInTension) {
    res->epsTop = out.epsEdge * 0.001;
    res->epsLayerBot = out.epsLayer * 0.001;
    res->epsLayerTop =
        Dehnung_Linear(0.0, res->epsTop, s->zLayerBot, res->epsLayerBot, s->zLayerTop);
    res->epsBot = Dehnung_Linear(0.0, res->epsTop, s->zLayerBot, res->epsLayerBot, s->h);
  } else {
    res->epsBot = out.epsEdge * 0.001;
    res->epsLayerTop = out.epsLayer * 0.001;
    res->epsLayerBot =
        Dehnung_Linear(s->zLayerTop, res->epsLayerTop, s->h, res->epsBot, s->zLayerBot);
    res->epsTop = Dehnung_Linear(s->zLayerTop, res->epsLayerTop, s->h, res->epsBot, 0.0);
  }
  res->As1 = A1;
  res->As2 = A2;
  res->AsTotal = A1 + A2;
  return 0;
}

int Calc_Mindestbewehrung(const Qm_Struct* s, double* areas, const double* depths, int upper,
                          int lower, int n, double N, double M, int mode, double gamma,
                          QmBemessungRes* res) {
  double Ac = 0.0, Al = 0.0, Ab = 0.0;
  for (int i = 0; i < s->nStrips; ++i)
    Ac += (s->zBot[i] - s->zTop[i]) * (s->bTop[i] + s->bBot[i]) * 0.5;
  for (int i = 0; i < n; ++i) Al += areas[i];
  for (int k = 0; k < s->nBars; ++k) Ab += s->barArea[k];
  const double rho = s->designPar1 * 0.01;
  if ((Ab + Al) / Ac >= rho) return 0;
  double Amin = rho * Ac - Ab;
  double w[kQmMaxLayers], trial[kQmMaxLayers];
  if (!Klein(Al)) {
    for (int i = 0; i < n; ++i) w[i] = areas[i] / Al;
  } else if ((mode == 0 || mode >= 4) && M != 0.0) {
    for (int i = 0; i < n; ++i) w[i] = 0.0;
    w[M > 0.0 ? lower : upper] = 1.0;
  } else {
    for (int i = 0; i < n; ++i) w[i] = 1.0 / n;
  }
  for (int i = 0; i < n; ++i) trial[i] = Amin * w[i];
  double phi, e1, e2;
  const int lawFlag = mode >= 4 ? 0 : mode;  // modes 4 and above design as mode 0
  const int r = Calc_Sicherheit(s, trial, depths, n, N, M, lawFlag, &phi, &e1, &e2);
  const double steel = Dehnung_Linear(0.0, e1, s->h, e2, M < 0.0 ? s->zLayerTop : s->zLayerBot);
  const double required = Gamma_Erforderlich(gamma, steel);
  int code = 0;
  double f = 0.0;
  if (r != 0 || Klein(phi)) {
    code = 1;
  } else {
    f = rho * required / phi;  // ratio of the statically required concrete area
  }
  Amin = f * Ac - Ab;
  if (Amin <= Al) return code;
  for (int i = 0; i < n; ++i) areas[i] = Amin * w[i];
  if (code == 0) {
    code = Calc_Sicherheit(s, areas, depths, n, N, M, lawFlag, &res->gamma, &res->epsTop,
                           &res->epsBot);
    Set_Lagendehnungen(s, res);
    res->flags |= 1;
  }
  return code;
}

int Calc_Qm_Bemessung(Qm_Struct* section, double N, double M, double gamma, int mode,
                      QmBemessungRes* res) {
  Clear_QmBemessungRes(res);
  if (mode < 0 || mode >= 4) mode = 0;
  int code;
  if (mode == 1) {
    code = Gleiche_Flaechen(section, N, M, gamma, res);
  } else if (mode == 2 || mode == 3) {
    code = Ringe(section, N, M, gamma, mode, res);
  } else {
    code = Freie_Flaechen(section, N, M, gamma, res);
    if (code == kSofortFehlschlag) {
      Fehlschlag(res);
      return 1;
    }
  }
  return Nachbearbeitung(&sArbeitskopie, N, M, gamma, mode, code, res);
}
