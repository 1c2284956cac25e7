// Fatigue check of one section and one row group: the bending part.
#include "stbnch/swing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "material/stbmat.h"
#include "nad/nadec2.h"
#include "rcsection/dehnung.h"
#include "rcsection/laws.h"
#include "rcsection/qm.h"
#include "rcsection/schub.h"
#include "rcsection/sectionhelpers.h"
#include "stbnch/pruefquerschnitt.h"

namespace {

constexpr double kEpsT = 1.1920928955078125e-07;
constexpr double kGross = 3.4028234663852886e38;
constexpr double kUeber = 1.0000001192092896;
constexpr int kGlasfaser = 5;
constexpr double kFaktor672 = 0.43;  // EN 1992-1-1 (6.72) as published

int Form(int elementType) {
  if (elementType == 0 || (elementType >= 5 && elementType <= 7)) return 0;
  if (elementType >= 1 && elementType <= 3) return elementType;
  return -1;
}

// Work arrays: bars and concrete points (top and bottom of every strip).
struct Arbeit {
  double barZ[64], barA[64], barMax[64], barMin[64];
  double punktZ[2 * kQmMaxStrips], punktMax[2 * kQmMaxStrips], punktMin[2 * kQmMaxStrips];
};
Arbeit ar;

}  // namespace

double Calc_fcd_fat(double k1, double betaCc, double alphaCc, double fck, double gammaC) {
  return k1 * betaCc * (alphaCc * fck / gammaC) * (1.0 - fck / 250.0);
}

double Schwing_Beton_672(double cMin, double cMax, double fcdFat) {
  const double E = cMax / fcdFat;
  const double R = cMax > 0.001 ? cMin / cMax : 1.0;
  return E + kFaktor672 * std::sqrt(std::max(0.0, 1.0 - R));
}

Schwing_677 Schwing_Beton_677(double cMin, double cMax, double fcdFat, double fck) {
  Schwing_677 r{};
  r.E = cMax / fcdFat;
  r.grenze = 0.5 + 0.45 * cMin / fcdFat;
  const double cap = fck >= 54.9 ? 0.8 : 0.9;
  r.ausnutzung = r.grenze <= cap + 0.001 ? r.E / r.grenze : -1.0;
  return r;
}

double Schwing_Buegelfaktor(double z, double thetaDeg, double alphaDeg) {
  const double alpha =
      alphaDeg < 0.001 ? 0.5 * std::numbers::pi : alphaDeg * std::numbers::pi / 180.0;
  double t = std::tan(thetaDeg * std::numbers::pi / 180.0);
  if (t < 1.0) t = std::sqrt(t);
  if (!(t > 0.001)) return 0.0;
  return z * (1.0 / t + std::cos(alpha) / std::sin(alpha)) * std::sin(alpha);
}

Schwing_Querkraft Schwing_Ohne_Querkraftbewehrung(double vMin, double rMin, double vMax,
                                                  double rMax, double fck) {
  Schwing_Querkraft q{};
  if (std::fabs(vMax - vMin) < 0.001 || (rMin < 0.001 && rMax < 0.001)) return q;
  if (rMin < 0.001) rMin = rMax;
  if (rMax < 0.001) rMax = rMin;
  if (std::fabs(vMax) < std::fabs(vMin) - 0.001) std::swap(vMin, vMax), std::swap(rMin, rMax);
  if (std::fabs(vMax) < 0.001) return q;
  q.vMin = vMin, q.vMax = vMax, q.rMin = rMin, q.rMax = rMax;
  const double r = vMin / vMax;
  if (r < 0.0) {
    q.grenze = 0.5 - std::fabs(vMin) / rMin;
    q.E = std::fabs(vMax) / rMax;
    q.ausnutzung = q.grenze >= 0.001 ? q.E / q.grenze : -1.0;
  } else if (r < 0.999) {
    q.grenze = 0.5 + 0.45 * std::fabs(vMin) / rMin;
    q.E = std::fabs(vMax) / rMax;
    const double cap = fck >= 54.9 ? 0.8 : 0.9;
    q.ausnutzung = q.grenze <= cap + 0.001 ? q.E / q.grenze : -1.0;
  }
  return q;
}

namespace {

// Extremes over the rows of the stirrup stress and of the strut compression, N/mm².
struct Schub_Spannweiten {
  double swMin, swMax, cdMin, cdMax;
};

// The shear design's record of the section: the shape's widths, flanges and axis distances
// (a T wider in its web turned over; a circle with the equivalent depth sqrt(pi) r and the
// ring's wall as its web), the gross values, the stirrups and the strut angle of the check.
Schub_Data Schub_Vorlage(const Swing_Data* d, double A, double I, double zs, double he,
                         StahlBeton_Struct* kopie) {
  Schub_Data s;
  Init_Schub_Data(&s);
  const int t = d->elementType;
  s.shape = (t == 3 || t >= 5) ? 0 : t;
  s.h = he;
  s.bfBot = d->bfBot;
  if (t <= 2) {
    s.bw = d->b, s.bfTop = d->bfTop, s.hfTop = d->hf, s.hfBot = d->hfBot;
    s.aTop = d->aTop, s.aBot = d->aBot;
    if (t == 1 && d->b > d->bfTop) {  // a T wider in its web: turned over
      s.bw = d->bfTop, s.bfTop = d->b, s.hfTop = d->h - d->hf;
      s.aTop = d->aBot, s.aBot = d->aTop;
    }
  } else if (t == 3) {
    s.aTop = s.aBot = std::sqrt(std::numbers::pi) * d->aBot;
    s.bw = (d->hf > 0.001 && 2.0 * (d->h - d->hf) < he) ? 2.0 * (d->h - d->hf) : he;
    s.bfBot = 0.0;
  } else {
    s.bw = d->b, s.aTop = d->aTop, s.aBot = d->aBot;
  }
  s.sectA = A, s.sectValue2 = I, s.sectDepth = zs;
  s.alpha = d->stirrupAngle;
  s.material = kopie;
  s.memberKind = (t == 5 || t == 7) ? 2 : d->memberKind;
  s.stirrupGrade = d->stirrupGrade;
  s.xRefIsD = 1;
  s.vminOn = 1;
  s.cotThetaSimplified = d->cotThetaSimplified;
  s.thetaDeg = d->thetaInt;
  s.cvl = d->cvl;
  return s;
}

// The shear design of every row under (N, M, V): the tension layer and d of the moment's sign
// (both layers and d = h - a_top - a_bot under tension alone), giving the stirrup factor f,
// V_Rd,c and V_Rd,max of the row. False when a design fails.
bool Schub_Zeilen_Bemessen(const Swing_Data* d, const Schub_Data& vorlage, double he, double* f,
                           double* vrdc, double* vrdmax) {
  for (int i = 0; i < d->rowCount; ++i) {
    Schub_Data s = vorlage;
    const double N = d->rowN ? d->rowN[i] : 0.0;
    double M = d->rowM ? d->rowM[i] : 0.0;
    if (M > 0.001) {
      s.asl = d->as[0], s.d = he - d->aBot;
    } else if (M < -0.001) {
      s.asl = d->as[1], s.d = he - d->aTop;
    } else if (N > 0.001) {
      M = 0.0;
      s.asl = d->as[0] + d->as[1], s.d = he - d->aTop - d->aBot;
    } else {
      s.asl = 0.0, s.d = he;
    }
    s.N = N, s.M = M, s.V = s.V0 = d->rowV[i];
    if (Schubbemessung(d->material->new_codes, &s) & kSchubFehler) return false;
    f[i] = Schwing_Buegelfaktor(s.z, s.thetaRes, d->stirrupAngle);
    vrdc[i] = s.vRes[0];
    vrdmax[i] = s.strutLimit;
  }
  return true;
}

// Strut strength factor nu eta_1 on f_cd (EN 1992-1-1 6.2.3 (6.6N), the German annex nu_1).
double Druckstrebe_nu_eta(const StahlBeton_Struct* m, const StahlBeton_Struct* kopie) {
  double nu = 0.75;
  const int code = Get_StahlBeton_Norm(m);
  if ((code == 4 || code == 21) && m->ec2) {
    const Schub_Familie fam = Schub_Familienwerte(kopie, kopie->ec2, false);
    nu = fam.german ? fam.nu1 : fam.nuShear;
  }
  return nu * (m->beton[0].eta_1 > 0.001 ? m->beton[0].eta_1 : 1.0);
}

// Stirrup stress 1000 V / (f a_sw) and strut compression |V| / V_Rd,max nu eta_1 f_cd of every
// row (0 without shear force), their extremes.
Schub_Spannweiten Buegel_Strebe_Spannungen(const Swing_Data* d, const double* f,
                                           const double* vrdmax, double nueta) {
  const StahlBeton_Struct* m = d->material;
  double swMin = 1e100, swMax = -1e100, cdMin = 1e100, cdMax = -1e100;
  for (int i = 0; i < d->rowCount; ++i) {
    const double V = d->rowV[i];
    double sw = 0.0, cd = 0.0;
    if (std::fabs(V) >= 0.001) {
      sw = f[i] > 0.0 ? 1000.0 * V / (f[i] * d->asw) : 0.0;
      cd = vrdmax[i] > 0.0 ? std::fabs(V) / vrdmax[i] * nueta * m->beton[0].f_cd : 0.0;
    }
    swMin = std::min(swMin, sw), swMax = std::max(swMax, sw);
    cdMin = std::min(cdMin, cd), cdMax = std::max(cdMax, cd);
  }
  return {swMin, swMax, cdMin, cdMax};
}

// Stirrup stresses times k_s; a range beyond Delta sigma_Rsd,sw (EN 1992-1-1 6.8.4 (6.71))
// raises the stirrups by the ratio and scales the stresses back.
void Buegel_Nachweisen(Swing_Data* d, const Schub_Spannweiten& w, double ks) {
  d->sigmaSwMax = ks * w.swMax;
  d->sigmaSwMin = ks * w.swMin;
  if (d->increase) {
    const double ratio = (d->sigmaSwMax - d->sigmaSwMin) / d->dSigmaRsdSw;
    if (ratio >= 0.001 && ratio > 1.0) {
      d->asw *= ratio;
      d->sigmaSwMax /= ratio;
      d->sigmaSwMin /= ratio;
    }
  }
}

// Concrete struts after (6.77) with nu eta_1 f_cd,fat.
void Druckstreben_Nachweisen(Swing_Data* d, const Schub_Spannweiten& w, double nueta, double fck) {
  const Schwing_677 r = Schwing_Beton_677(w.cdMin, w.cdMax, nueta * d->fcdFat, fck);
  d->shearUtil = r.ausnutzung;
  d->shearValue = r.E;
  d->shearLimit = r.grenze;
  d->strutMin = w.cdMin;
  d->strutMax = w.cdMax;
}

// Members without shear reinforcement, (6.78) and (6.79) at the rows of the smallest and the
// largest shear force; not verifiable (-1.0) in the damage-equivalent check.
void Ohne_Querkraftbewehrung_Nachweisen(Swing_Data* d, const double* vrdc, double fck) {
  if (d->kind == 0) {
    d->shearUtil = d->shearValue = d->shearLimit = -1.0;  // not verifiable
    return;
  }
  int iMin = 0, iMax = 0;
  for (int i = 1; i < d->rowCount; ++i) {
    if (d->rowV[i] < d->rowV[iMin]) iMin = i;
    if (d->rowV[i] > d->rowV[iMax]) iMax = i;
  }
  const Schwing_Querkraft q =
      Schwing_Ohne_Querkraftbewehrung(d->rowV[iMin], vrdc[iMin], d->rowV[iMax], vrdc[iMax], fck);
  d->shearUtil = q.ausnutzung, d->shearValue = q.E, d->shearLimit = q.grenze;
  d->strutMin = q.vMin, d->strutMax = q.vMax, d->vrdcMin = q.rMin, d->vrdcMax = q.rMax;
}

// The shear half of the check: stirrups, struts, members without shear reinforcement, on a
// private copy of the material for the shear design.
void Schwing_Schub(Swing_Data* d, double A, double I, double zs, double ks) {
  const int n = d->rowCount;
  if (d->elementType == 6 || d->as[0] < -0.001 || d->asw < -0.001 || !d->rowV || !d->shearOn)
    return;
  const StahlBeton_Struct* m = d->material;
  const double he = d->elementType == 3 ? std::sqrt(std::numbers::pi) * d->h : d->h;
  std::vector<double> f(n), vrdc(n), vrdmax(n);
  StahlBeton_Struct kopie{};
  Init_StahlBeton_Struct(&kopie);
  if (Make_StahlBeton_Struct(&kopie, 1, 2) != 0 || Copy_StahlBeton_Struct(m, &kopie) != 0) {
    Free_StahlBeton_Struct(&kopie);
    d->shearUtil = d->asw = -1.0;
    return;
  }
  const Schub_Data vorlage = Schub_Vorlage(d, A, I, zs, he, &kopie);
  const double fck = m->beton[0].f_ck;
  if (!Schub_Zeilen_Bemessen(d, vorlage, he, f.data(), vrdc.data(), vrdmax.data())) {
    d->asw = -1.0;
  } else if (d->asw > 0.001) {
    const double nueta = Druckstrebe_nu_eta(m, &kopie);
    const Schub_Spannweiten w = Buegel_Strebe_Spannungen(d, f.data(), vrdmax.data(), nueta);
    if (d->steelOn) Buegel_Nachweisen(d, w, ks);
    if (d->concreteOn) Druckstreben_Nachweisen(d, w, nueta, fck);
  } else if (d->concreteOn) {
    Ohne_Querkraftbewehrung_Nachweisen(d, vrdc.data(), fck);
  }
  Free_StahlBeton_Struct(&kopie);
  if (d->shearUtil > 1.0 && d->shearUtil < 1.001) d->shearUtil = 1.0;
}

// The section of the check: its model, its gross values (cm, cm², cm⁴) and its bars. The
// depths of the bars and of the concrete points sit in the work arrays.
struct Schwing_Querschnitt {
  Qm_Struct* qm = nullptr;
  bool kreis = false;       // circle or ring: the bars on rings
  bool vordehnung = false;  // the concrete carries an initial strain
  double s0 = 0.1;          // smallest raise step, cm²
  double A = 0.0, I = 0.0, zs = 0.0, ht = 0.0;
  int gesetz[64] = {};  // law of each bar: 0 top, 1 bottom, 2 ring
  int nInnen = 0;       // bars of the inner ring
  int nb = 2;           // bars
  int np = 0;           // concrete points
};

// Largest and smallest stress of the bottom and the top layer in a pass, N/mm².
struct Schwing_Lagen {
  double gr[2] = {0, 0}, kl[2] = {0, 0};
};

// Results of the check to 0.
void Schwing_Ergebnisse_Loeschen(Swing_Data* d) {
  for (int k = 0; k < 2; ++k)
    d->sigmaSMax[k] = d->sigmaSMin[k] = d->sigmaSMax0[k] = d->sigmaSMin0[k] = 0.0;
  d->cMin = d->cMax = d->cMin0 = d->cMax0 = d->concUtil = d->concValue = d->concLimit = 0.0;
  d->sigmaSwMax = d->sigmaSwMin = d->strutMin = d->strutMax = d->vrdcMin = d->vrdcMax = 0.0;
  d->shearUtil = d->shearValue = d->shearLimit = 0.0;
}

// The end of every path: a failed bending part leaves -1.0 in both layers and no steel
// stresses, a failed shear part no stirrup stresses. 1 when either failed.
int Schwing_Ende(Swing_Data* d) {
  if (d->as[0] < -0.1) {
    d->as[0] = d->as[1] = -1.0;
    for (int k = 0; k < 2; ++k) d->sigmaSMax[k] = d->sigmaSMin[k] = 0.0;
  }
  if (d->asw < -0.1) d->sigmaSwMax = d->sigmaSwMin = 0.0;
  return (d->as[0] < -0.1 || d->asw < -0.1) ? 1 : 0;
}

// True when a row differs from the next (the last from the first) in N, M or, with the shear
// part, V: only then do the stresses have a range.
bool Lastreihen_Schwanken(const Swing_Data* d, bool mitV) {
  const int n = d->rowCount;
  bool variiert = false;
  for (int r = 0; r < n; ++r) {
    const int s = (r + 1) % n;
    if (std::fabs(d->rowN[r] - d->rowN[s]) > 0.001 || std::fabs(d->rowM[r] - d->rowM[s]) > 0.001 ||
        (mitV && std::fabs(d->rowV[r] - d->rowV[s]) > 0.001))
      variiert = true;
  }
  return variiert;
}

// True when some row carries N, M or, with the shear part, V.
bool Lastreihen_Belastet(const Swing_Data* d, bool mitV) {
  bool last = false;
  for (int r = 0; r < d->rowCount; ++r)
    if (std::fabs(d->rowN[r]) > 0.001 || std::fabs(d->rowM[r]) > 0.001 ||
        (mitV && std::fabs(d->rowV[r]) > 0.001))
      last = true;
  return last;
}

// k_s on the steel stresses of the damage-equivalent check (gamma_F,fat, EN 1992-1-1
// 2.4.2.3) from the annex; 1.0 in the simplified checks and without an annex value.
double Schwing_ks(const Swing_Data* d, const StahlBeton_Struct* m) {
  double ks = 1.0;
  if (d->kind == 0 && m->ec2 && m->ec2->steel_fatigue_factor > 0.001)
    ks = m->ec2->steel_fatigue_factor;
  return ks;
}

// Bars: the bottom and the top layer about the gross centroid, or on the rings of a circle 32
// outer bars and as many inner bars as the inner area makes of 32 (the layer depths then at
// the outer ring). Concrete points at the top and the bottom of every strip.
void Staebe_Anordnen(const Swing_Data* d, Schwing_Querschnitt& q) {
  Qm_Struct* qm = q.qm;
  if (q.kreis) {
    q.nInnen = Innere_Ringstaebe(d->hf, d->as[0], d->as[1]);
    q.nb = q.nInnen + 32;
    for (int k = 0; k < q.nInnen; ++k)
      ar.barZ[k] = qm->zRef + qm->rBarsInner * std::sin(2.0 * std::numbers::pi * k / q.nInnen);
    for (int k = 0; k < 32; ++k)
      ar.barZ[q.nInnen + k] =
          qm->zRef + qm->rBarsOuter * std::sin(2.0 * std::numbers::pi * k / 32.0);
    for (int k = 0; k < q.nb; ++k) q.gesetz[k] = 2;
    qm->zLayerTop = qm->zRef - qm->rBarsOuter;
    qm->zLayerBot = qm->zRef + qm->rBarsOuter;
  } else {
    qm->zRef = 0.01 * q.zs;
    ar.barZ[0] = qm->zLayerBot, q.gesetz[0] = 1;
    ar.barZ[1] = qm->zLayerTop, q.gesetz[1] = 0;
  }
  q.np = 0;
  for (int i = 0; i < qm->nStrips; ++i)
    ar.punktZ[q.np++] = qm->zTop[i], ar.punktZ[q.np++] = qm->zBot[i];
}

// Bar areas of this pass (m²): the layers, or a circle's layers spread over their rings.
void Stabflaechen(const Swing_Data* d, const Schwing_Querschnitt& q) {
  for (int k = 0; k < q.nb; ++k)
    ar.barA[k] =
        1e-4 * (q.kreis ? (k < q.nInnen ? d->as[1] / q.nInnen : d->as[0] / 32.0) : d->as[k]);
}

// Strain state (edge strains et, eb) under (N, M) with the layers of this pass. While the
// solver finds none, the tension edge is raised (Zugrand_Anheben, counted in c); a section
// without reinforcement whose initial strain puts an edge in tension gets the start step.
// False with -1.0 (no state, no raise, or 1000 raises) or -2.0 (the layers fill the section)
// in as[0].
bool Dehnungszustand_Finden(Swing_Data* d, const Schwing_Querschnitt& q, double N, double M, int& c,
                            double& et, double& eb) {
  for (;;) {
    Stabflaechen(d, q);
    const int rc = Calc_Dehnungszustand(q.qm, ar.barA, ar.barZ, q.nb, N, M, 0, &et, &eb);
    if (rc > 0) {
      if (d->increase == 0 || ++c >= 1000 ||
          !Zugrand_Anheben(et, eb, q.kreis, q.vordehnung, q.s0, d->as)) {
        d->as[0] = -1.0;
        return false;
      }
      continue;
    }
    if (d->as[0] + d->as[1] < 0.001 && q.vordehnung && (et > kEpsT || eb > kEpsT) &&
        d->increase != 0) {
      Zugrand_Anheben(et, eb, q.kreis, false, q.s0, d->as);
      if (d->as[0] + d->as[1] >= q.A) {
        d->as[0] = -2.0;
        return false;
      }
      continue;
    }
    return true;
  }
}

// The stresses of the state (et, eb) into the extremes: every bar on its law, every concrete
// point on the concrete law less its initial strain (N/mm²).
void Spannungen_Aufnehmen(const Schwing_Querschnitt& q, double et, double eb) {
  const double hm = q.qm->h;
  const Qm_Betonlinie& law = q.qm->concrete;
  for (int k = 0; k < q.nb; ++k) {
    const double e = et + (eb - et) / hm * ar.barZ[k];
    const double sg = 0.001 * Get_Stahlspannung(&q.qm->steel[q.gesetz[k]], nullptr, e);
    ar.barMax[k] = std::max(ar.barMax[k], sg);
    ar.barMin[k] = std::min(ar.barMin[k], sg);
  }
  for (int p = 0; p < q.np; ++p) {
    const double e = et + (eb - et) / hm * ar.punktZ[p] - law.eps_0;
    const double sg = 0.001 * Get_Betonspannung(&law, e);
    ar.punktMax[p] = std::max(ar.punktMax[p], sg);
    ar.punktMin[p] = std::min(ar.punktMin[p], sg);
  }
}

// One pass over the rows: the largest and the smallest stress of every bar and concrete
// point; an unloaded row counts with 0, an edge in tension of a section without reinforcement
// gets the start area. False when a row finds no strain state (code in as[0]).
bool Extremwerte_Ermitteln(Swing_Data* d, const Schwing_Querschnitt& q, int& c) {
  for (int k = 0; k < q.nb; ++k) ar.barMax[k] = -kGross, ar.barMin[k] = kGross;
  for (int p = 0; p < q.np; ++p) ar.punktMax[p] = -kGross, ar.punktMin[p] = kGross;
  for (int r = 0; r < d->rowCount; ++r) {
    const double N = d->rowN[r], M = d->rowM[r];
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) {
      for (int k = 0; k < q.nb; ++k)
        ar.barMax[k] = std::max(ar.barMax[k], 0.0), ar.barMin[k] = std::min(ar.barMin[k], 0.0);
      for (int p = 0; p < q.np; ++p)
        ar.punktMax[p] = std::max(ar.punktMax[p], 0.0),
        ar.punktMin[p] = std::min(ar.punktMin[p], 0.0);
      continue;
    }
    if (d->as[0] + d->as[1] < 0.001 && !q.vordehnung)
      Zugrand_Startbewehrung(N, M, q.A, q.I, q.zs, q.ht, q.kreis, q.s0, d->as);
    double et = 0.0, eb = 0.0;
    if (!Dehnungszustand_Finden(d, q, N, M, c, et, eb)) return false;
    Spannungen_Aufnehmen(q, et, eb);
  }
  return true;
}

// Largest and smallest stress of each layer, within ±f_yd, both 0 when they cross: the bar of
// the layer, or the bar of a circle's outer (inner) ring with the largest range.
Schwing_Lagen Lagen_Spannungen(const Swing_Data* d, const Schwing_Querschnitt& q,
                               const double fyd[2]) {
  Schwing_Lagen l;
  double* gr = l.gr;
  double* kl = l.kl;
  if (q.kreis) {
    auto ring = [&](int von, int bis, double* a, double* b) {
      double best = -1.0;
      for (int k = von; k < bis; ++k)
        if (ar.barMax[k] - ar.barMin[k] > best)
          best = ar.barMax[k] - ar.barMin[k], *a = ar.barMax[k], *b = ar.barMin[k];
    };
    if (d->as[0] >= 0.001) ring(q.nInnen, q.nb, &gr[0], &kl[0]);
    if (d->as[1] >= 0.001 && q.nInnen > 0) ring(0, q.nInnen, &gr[1], &kl[1]);
  } else {
    for (int k = 0; k < 2; ++k) gr[k] = ar.barMax[k], kl[k] = ar.barMin[k];
  }
  for (int k = 0; k < 2; ++k) {
    gr[k] = std::clamp(gr[k], -fyd[k], fyd[k]);
    kl[k] = std::clamp(kl[k], -fyd[k], fyd[k]);
    if (kl[k] > gr[k]) gr[k] = kl[k] = 0.0;
  }
  return l;
}

// The results with the reinforcement handed in (first pass): the steel stresses times k_s of
// the layers present, the largest concrete compressions at any point.
void Ausgangswerte_Festhalten(Swing_Data* d, const Schwing_Querschnitt& q, const Schwing_Lagen& l,
                              double ks) {
  for (int k = 0; k < 2; ++k) {
    d->sigmaSMax0[k] = d->as[k] >= 0.001 ? ks * l.gr[k] : 0.0;
    d->sigmaSMin0[k] = d->as[k] >= 0.001 ? ks * l.kl[k] : 0.0;
  }
  for (int p = 0; p < q.np; ++p) {
    const double cmin = ar.punktMax[p] >= 0.0 ? 0.0 : -ar.punktMax[p];
    const double cmax = ar.punktMin[p] >= 0.0 ? 0.0 : -ar.punktMin[p];
    d->cMin0 = std::max(d->cMin0, cmin);
    d->cMax0 = std::max(d->cMax0, cmax);
  }
}

// Steel stress range of each layer, k_s (max - min), against Delta sigma_Rsd (EN 1992-1-1
// 6.8.4 (6.71)): the stresses of a layer with a range are kept, a layer beyond its limit is
// raised by the ratio (Stahllage_Erhoehen; c counts the passes). True when both hold.
bool Stahllagen_Erhoehen(Swing_Data* d, const Schwing_Querschnitt& q, const Schwing_Lagen& l,
                         double ks, int c) {
  bool erfuellt[2] = {true, true};
  for (int k = 0; k < 2; ++k) {
    const double ds = ks * (l.gr[k] - l.kl[k]);
    if (ds > 0.001) d->sigmaSMax[k] = ks * l.gr[k], d->sigmaSMin[k] = ks * l.kl[k];
    const double ratio = ds / d->dSigmaRsd;
    if (ratio <= kUeber) continue;
    erfuellt[k] = false;
    Stahllage_Erhoehen(ratio, q.s0, q.A, c == 0, d->as[k]);
  }
  return erfuellt[0] && erfuellt[1];
}

// The raising passes: the stress extremes of every row with the layers of this pass, the
// layers' stresses (the first pass's kept as those with the reinforcement handed in), and the
// raise of the layers beyond Delta sigma_Rsd (a symmetric section keeps both equal), until
// both hold, after one step (increase 2), or without a raise (increase 0, or a newer code
// without the steel check). -1.0 (no strain state) or -2.0 (1000 passes, or the layers fill
// the section) in as[0].
void Schwing_Durchgaenge(int family, Swing_Data* d, const Schwing_Querschnitt& q,
                         const double fyd[2], double ks) {
  if (d->as[0] + d->as[1] >= q.A) {
    d->as[0] = -2.0;
    return;
  }
  int c = 0;
  for (;;) {
    if (!Extremwerte_Ermitteln(d, q, c)) return;
    const Schwing_Lagen l = Lagen_Spannungen(d, q, fyd);
    if (c == 0) Ausgangswerte_Festhalten(d, q, l, ks);
    if (!(family == 0 || d->steelOn) || d->increase == 0) return;
    const bool erfuellt = Stahllagen_Erhoehen(d, q, l, ks, c);
    if (d->symmetric && !q.kreis && d->as[0] > -0.1)
      d->as[0] = d->as[1] = std::max(d->as[0], d->as[1]);
    if (d->increase == 2 || erfuellt) return;
    if (++c >= 1000 || d->as[0] + d->as[1] >= q.A) {
      d->as[0] = -2.0;
      return;
    }
  }
}

// Concrete of the last pass, the compressions at every point: the damage-equivalent criterion
// (6.72) for kind 0, else the simplified (6.77); the point of the largest utilisation stands,
// and a (6.77) limit beyond its cap stops the search with -1.0.
void Beton_Nachweisen(Swing_Data* d, int np, double fck) {
  for (int p = 0; p < np; ++p) {
    const double cmin = ar.punktMax[p] >= 0.0 ? 0.0 : -ar.punktMax[p];
    const double cmax = ar.punktMin[p] >= 0.0 ? 0.0 : -ar.punktMin[p];
    if (d->kind == 0) {
      const double v = Schwing_Beton_672(cmin, cmax, d->fcdFat);
      if (v > d->concUtil) {
        d->concUtil = d->concValue = v;
        d->concLimit = 1.0;
        d->cMin = cmin, d->cMax = cmax;
      }
    } else {
      const Schwing_677 r = Schwing_Beton_677(cmin, cmax, d->fcdFat, fck);
      if (r.ausnutzung < 0.0 || r.ausnutzung > d->concUtil) {
        d->concUtil = r.ausnutzung;
        d->concValue = r.E;
        d->concLimit = r.grenze;
        d->cMin = cmin, d->cMax = cmax;
        if (r.ausnutzung < 0.0) break;
      }
    }
  }
  if (d->concUtil > 1.0 && d->concUtil < 1.001) d->concUtil = 1.0;
}

}  // namespace

void Init_Swing_Data(Swing_Data* d) {
  std::memset(d, 0, sizeof(*d));
  d->stirrupAngle = 90.0;
  d->increase = 1;
}

Qm_Struct* Create_Qm_Swing(Swing_Data* d) {
  const int s = Form(d->elementType);
  if (s < 0) return nullptr;
  return Create_Qm_Pruefung(s, d->h, d->b, d->hf, d->bfTop, d->hfBot, d->bfBot, d->aTop, d->aBot,
                            d->material);
}

int Schwingnachweis(int family, Swing_Data* d) {
  Schwing_Ergebnisse_Loeschen(d);
  if (!d->rowN || !d->rowM || d->rowCount < 2) {
    d->as[0] = -3.0;
    return Schwing_Ende(d);
  }
  const bool mitV = d->shearOn && d->rowV;
  if (!Lastreihen_Schwanken(d, mitV)) return Schwing_Ende(d);
  if (family != 0 && !d->steelOn && !d->concreteOn) return Schwing_Ende(d);
  StahlBeton_Struct* m = d->material;
  if (m->bewehrung[0].type == kGlasfaser || m->bewehrung[1].type == kGlasfaser) {
    d->as[0] = -1.0;
    return Schwing_Ende(d);
  }
  const bool platte = d->elementType >= 5 && d->elementType <= 7;
  const double fyd[2] = {m->bewehrung[0].f_yd, m->bewehrung[platte ? 1 : 0].f_yd};
  const double fck = m->beton[0].f_ck;
  const double ks = Schwing_ks(d, m);
  const int s = Form(d->elementType);
  if (s < 0) {
    d->as[0] = -1.0;
    return Schwing_Ende(d);
  }
  Schwing_Querschnitt q;
  q.qm = Create_Qm_Swing(d);
  if (!q.qm) {
    d->as[0] = -1.0;
    return Schwing_Ende(d);
  }
  q.vordehnung = std::fabs(q.qm->concrete.eps_0) > kEpsT;
  if (!q.vordehnung && !Lastreihen_Belastet(d, mitV)) {
    Free_Qm_Pruefung(q.qm);
    return Schwing_Ende(d);
  }
  q.kreis = s == 3;
  q.s0 = q.kreis ? 1.0 : 0.1;
  double Iz = 0.0, spare = 0.0;
  Calc_Querschnittswerte(s, d->h, d->b, d->hf, d->bfTop, d->hfBot, d->bfBot, &q.A, &q.I, &q.zs, &Iz,
                         &spare);
  q.ht = q.kreis ? 2.0 * d->h : d->h;
  Staebe_Anordnen(d, q);
  Schwing_Durchgaenge(family, d, q, fyd, ks);
  if (d->as[0] >= -0.1 && family != 0 && d->concreteOn) Beton_Nachweisen(d, q.np, fck);
  Free_Qm_Pruefung(q.qm);
  if (family != 0 && d->as[0] >= -0.1) Schwing_Schub(d, q.A, q.I, q.zs, ks);
  return Schwing_Ende(d);
}
