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

// The shear half of the check: stirrups, struts, members without shear reinforcement.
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
  s.material = &kopie;
  s.memberKind = (t == 5 || t == 7) ? 2 : d->memberKind;
  s.stirrupGrade = d->stirrupGrade;
  s.xRefIsD = 1;
  s.vminOn = 1;
  s.cotThetaSimplified = d->cotThetaSimplified;
  s.thetaDeg = d->thetaInt;
  s.cvl = d->cvl;
  const Schub_Data vorlage = s;
  bool fehler = false;
  for (int i = 0; i < n && !fehler; ++i) {
    s = vorlage;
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
    if (Schubbemessung(m->new_codes, &s) & kSchubFehler) {
      fehler = true;
      break;
    }
    f[i] = Schwing_Buegelfaktor(s.z, s.thetaRes, d->stirrupAngle);
    vrdc[i] = s.vRes[0];
    vrdmax[i] = s.strutLimit;
  }
  const double fck = m->beton[0].f_ck;
  if (fehler) {
    d->asw = -1.0;
  } else if (d->asw > 0.001) {
    // Strut strength nu eta_1 f_cd (EN 1992-1-1 6.2.3 (6.6N), the German annex nu_1).
    double nu = 0.75;
    const int code = Get_StahlBeton_Norm(m);
    if ((code == 4 || code == 21) && m->ec2) {
      const Schub_Familie fam = Schub_Familienwerte(&kopie, kopie.ec2, false);
      nu = fam.german ? fam.nu1 : fam.nuShear;
    }
    const double nueta = nu * (m->beton[0].eta_1 > 0.001 ? m->beton[0].eta_1 : 1.0);
    double swMin = 1e100, swMax = -1e100, cdMin = 1e100, cdMax = -1e100;
    for (int i = 0; i < n; ++i) {
      const double V = d->rowV[i];
      double sw = 0.0, cd = 0.0;
      if (std::fabs(V) >= 0.001) {
        sw = f[i] > 0.0 ? 1000.0 * V / (f[i] * d->asw) : 0.0;
        cd = vrdmax[i] > 0.0 ? std::fabs(V) / vrdmax[i] * nueta * m->beton[0].f_cd : 0.0;
      }
      swMin = std::min(swMin, sw), swMax = std::max(swMax, sw);
      cdMin = std::min(cdMin, cd), cdMax = std::max(cdMax, cd);
    }
    if (d->steelOn) {
      d->sigmaSwMax = ks * swMax;
      d->sigmaSwMin = ks * swMin;
      if (d->increase) {
        const double ratio = (d->sigmaSwMax - d->sigmaSwMin) / d->dSigmaRsdSw;
        if (ratio >= 0.001 && ratio > 1.0) {
          d->asw *= ratio;
          d->sigmaSwMax /= ratio;
          d->sigmaSwMin /= ratio;
        }
      }
    }
    if (d->concreteOn) {
      const Schwing_677 r = Schwing_Beton_677(cdMin, cdMax, nueta * d->fcdFat, fck);
      d->shearUtil = r.ausnutzung;
      d->shearValue = r.E;
      d->shearLimit = r.grenze;
      d->strutMin = cdMin;
      d->strutMax = cdMax;
    }
  } else if (d->concreteOn) {
    if (d->kind == 0) {
      d->shearUtil = d->shearValue = d->shearLimit = -1.0;  // not verifiable
    } else {
      int iMin = 0, iMax = 0;
      for (int i = 1; i < n; ++i) {
        if (d->rowV[i] < d->rowV[iMin]) iMin = i;
        if (d->rowV[i] > d->rowV[iMax]) iMax = i;
      }
      const Schwing_Querkraft q = Schwing_Ohne_Querkraftbewehrung(d->rowV[iMin], vrdc[iMin],
                                                                  d->rowV[iMax], vrdc[iMax], fck);
      d->shearUtil = q.ausnutzung, d->shearValue = q.E, d->shearLimit = q.grenze;
      d->strutMin = q.vMin, d->strutMax = q.vMax, d->vrdcMin = q.rMin, d->vrdcMax = q.rMax;
    }
  }
  Free_StahlBeton_Struct(&kopie);
  if (d->shearUtil > 1.0 && d->shearUtil < 1.001) d->shearUtil = 1.0;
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
  for (int k = 0; k < 2; ++k)
    d->sigmaSMax[k] = d->sigmaSMin[k] = d->sigmaSMax0[k] = d->sigmaSMin0[k] = 0.0;
  d->cMin = d->cMax = d->cMin0 = d->cMax0 = d->concUtil = d->concValue = d->concLimit = 0.0;
  d->sigmaSwMax = d->sigmaSwMin = d->strutMin = d->strutMax = d->vrdcMin = d->vrdcMax = 0.0;
  d->shearUtil = d->shearValue = d->shearLimit = 0.0;
  auto ende = [&]() {
    if (d->as[0] < -0.1) {
      d->as[0] = d->as[1] = -1.0;
      for (int k = 0; k < 2; ++k) d->sigmaSMax[k] = d->sigmaSMin[k] = 0.0;
    }
    if (d->asw < -0.1) d->sigmaSwMax = d->sigmaSwMin = 0.0;
    return (d->as[0] < -0.1 || d->asw < -0.1) ? 1 : 0;
  };
  if (!d->rowN || !d->rowM || d->rowCount < 2) {
    d->as[0] = -3.0;
    return ende();
  }
  const int n = d->rowCount;
  const bool mitV = d->shearOn && d->rowV;
  bool variiert = false;
  for (int r = 0; r < n; ++r) {
    const int s = (r + 1) % n;
    if (std::fabs(d->rowN[r] - d->rowN[s]) > 0.001 || std::fabs(d->rowM[r] - d->rowM[s]) > 0.001 ||
        (mitV && std::fabs(d->rowV[r] - d->rowV[s]) > 0.001))
      variiert = true;
  }
  if (!variiert) return ende();
  if (family != 0 && !d->steelOn && !d->concreteOn) return ende();
  StahlBeton_Struct* m = d->material;
  if (m->bewehrung[0].type == kGlasfaser || m->bewehrung[1].type == kGlasfaser) {
    d->as[0] = -1.0;
    return ende();
  }
  const bool platte = d->elementType >= 5 && d->elementType <= 7;
  const double fyd[2] = {m->bewehrung[0].f_yd, m->bewehrung[platte ? 1 : 0].f_yd};
  const double fck = m->beton[0].f_ck;
  double ks = 1.0;
  if (d->kind == 0 && m->ec2 && m->ec2->steel_fatigue_factor > 0.001)
    ks = m->ec2->steel_fatigue_factor;
  const int s = Form(d->elementType);
  if (s < 0) {
    d->as[0] = -1.0;
    return ende();
  }
  Qm_Struct* qm = Create_Qm_Swing(d);
  if (!qm) {
    d->as[0] = -1.0;
    return ende();
  }
  const Qm_Betonlinie& law = qm->concrete;
  const bool vordehnung = std::fabs(law.eps_0) > kEpsT;
  if (!vordehnung) {
    bool last = false;
    for (int r = 0; r < n; ++r)
      if (std::fabs(d->rowN[r]) > 0.001 || std::fabs(d->rowM[r]) > 0.001 ||
          (mitV && std::fabs(d->rowV[r]) > 0.001))
        last = true;
    if (!last) {
      Free_Qm_Pruefung(qm);
      return ende();
    }
  }
  const bool kreis = s == 3;
  const double s0 = kreis ? 1.0 : 0.1;
  double A = 0.0, I = 0.0, zs = 0.0, Iz = 0.0, spare = 0.0;
  Calc_Querschnittswerte(s, d->h, d->b, d->hf, d->bfTop, d->hfBot, d->bfBot, &A, &I, &zs, &Iz,
                         &spare);
  const double ht = kreis ? 2.0 * d->h : d->h;
  // Bars.
  int nInnen = 0, nb = 2;
  int gesetz[64] = {};
  if (kreis) {
    if (d->hf > 0.0 && d->as[1] > 1e-5 && d->as[1] < d->as[0] + 0.001)
      nInnen = std::min(32, static_cast<int>(32.0 * d->as[1] / std::max(d->as[0], 1e-12)));
    nb = nInnen + 32;
    for (int k = 0; k < nInnen; ++k)
      ar.barZ[k] = qm->zRef + qm->rBarsInner * std::sin(2.0 * std::numbers::pi * k / nInnen);
    for (int k = 0; k < 32; ++k)
      ar.barZ[nInnen + k] = qm->zRef + qm->rBarsOuter * std::sin(2.0 * std::numbers::pi * k / 32.0);
    for (int k = 0; k < nb; ++k) gesetz[k] = 2;
    qm->zLayerTop = qm->zRef - qm->rBarsOuter;
    qm->zLayerBot = qm->zRef + qm->rBarsOuter;
  } else {
    qm->zRef = 0.01 * zs;
    ar.barZ[0] = qm->zLayerBot, gesetz[0] = 1;
    ar.barZ[1] = qm->zLayerTop, gesetz[1] = 0;
  }
  int np = 0;
  for (int i = 0; i < qm->nStrips; ++i)
    ar.punktZ[np++] = qm->zTop[i], ar.punktZ[np++] = qm->zBot[i];
  const double hm = qm->h;
  auto flaechen = [&]() {
    for (int k = 0; k < nb; ++k)
      ar.barA[k] = 1e-4 * (kreis ? (k < nInnen ? d->as[1] / nInnen : d->as[0] / 32.0) : d->as[k]);
  };
  int c = 0;
  bool fertig = false;
  if (d->as[0] + d->as[1] >= A) {
    d->as[0] = -2.0;
    fertig = true;
  }
  while (!fertig) {
    for (int k = 0; k < nb; ++k) ar.barMax[k] = -kGross, ar.barMin[k] = kGross;
    for (int p = 0; p < np; ++p) ar.punktMax[p] = -kGross, ar.punktMin[p] = kGross;
    bool abbruch = false;
    for (int r = 0; r < n && !abbruch; ++r) {
      const double N = d->rowN[r], M = d->rowM[r];
      if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) {
        for (int k = 0; k < nb; ++k)
          ar.barMax[k] = std::max(ar.barMax[k], 0.0), ar.barMin[k] = std::min(ar.barMin[k], 0.0);
        for (int p = 0; p < np; ++p)
          ar.punktMax[p] = std::max(ar.punktMax[p], 0.0),
          ar.punktMin[p] = std::min(ar.punktMin[p], 0.0);
        continue;
      }
      if (d->as[0] + d->as[1] < 0.001 && !vordehnung)
        Zugrand_Startbewehrung(N, M, A, I, zs, ht, kreis, s0, d->as);
      double et = 0.0, eb = 0.0;
      for (;;) {
        flaechen();
        const int rc = Calc_Dehnungszustand(qm, ar.barA, ar.barZ, nb, N, M, 0, &et, &eb);
        if (rc > 0) {
          if (d->increase == 0 || ++c >= 1000) {
            d->as[0] = -1.0;
            abbruch = true;
            break;
          }
          if (!Zugrand_Anheben(et, eb, kreis, vordehnung, s0, d->as)) {
            d->as[0] = -1.0;
            abbruch = true;
            break;
          }
          continue;
        }
        if (d->as[0] + d->as[1] < 0.001 && vordehnung && (et > kEpsT || eb > kEpsT) &&
            d->increase != 0) {
          Zugrand_Anheben(et, eb, kreis, false, s0, d->as);
          if (d->as[0] + d->as[1] >= A) {
            d->as[0] = -2.0;
            abbruch = true;
            break;
          }
          continue;
        }
        break;
      }
      if (abbruch) break;
      for (int k = 0; k < nb; ++k) {
        const double e = et + (eb - et) / hm * ar.barZ[k];
        const double sg = 0.001 * Get_Stahlspannung(&qm->steel[gesetz[k]], nullptr, e);
        ar.barMax[k] = std::max(ar.barMax[k], sg);
        ar.barMin[k] = std::min(ar.barMin[k], sg);
      }
      for (int p = 0; p < np; ++p) {
        const double e = et + (eb - et) / hm * ar.punktZ[p] - law.eps_0;
        const double sg = 0.001 * Get_Betonspannung(&law, e);
        ar.punktMax[p] = std::max(ar.punktMax[p], sg);
        ar.punktMin[p] = std::min(ar.punktMin[p], sg);
      }
    }
    if (abbruch) break;
    // Pairs of the layers.
    double gr[2] = {0, 0}, kl[2] = {0, 0};
    if (kreis) {
      auto ring = [&](int von, int bis, double* a, double* b) {
        double best = -1.0;
        for (int k = von; k < bis; ++k)
          if (ar.barMax[k] - ar.barMin[k] > best)
            best = ar.barMax[k] - ar.barMin[k], *a = ar.barMax[k], *b = ar.barMin[k];
      };
      if (d->as[0] >= 0.001) ring(nInnen, nb, &gr[0], &kl[0]);
      if (d->as[1] >= 0.001 && nInnen > 0) ring(0, nInnen, &gr[1], &kl[1]);
    } else {
      for (int k = 0; k < 2; ++k) gr[k] = ar.barMax[k], kl[k] = ar.barMin[k];
    }
    for (int k = 0; k < 2; ++k) {
      gr[k] = std::clamp(gr[k], -fyd[k], fyd[k]);
      kl[k] = std::clamp(kl[k], -fyd[k], fyd[k]);
      if (kl[k] > gr[k]) gr[k] = kl[k] = 0.0;
    }
    if (c == 0) {
      for (int k = 0; k < 2; ++k) {
        d->sigmaSMax0[k] = d->as[k] >= 0.001 ? ks * gr[k] : 0.0;
        d->sigmaSMin0[k] = d->as[k] >= 0.001 ? ks * kl[k] : 0.0;
      }
      for (int p = 0; p < np; ++p) {
        const double cmin = ar.punktMax[p] >= 0.0 ? 0.0 : -ar.punktMax[p];
        const double cmax = ar.punktMin[p] >= 0.0 ? 0.0 : -ar.punktMin[p];
        d->cMin0 = std::max(d->cMin0, cmin);
        d->cMax0 = std::max(d->cMax0, cmax);
      }
    }
    if (!(family == 0 || d->steelOn) || d->increase == 0) break;
    bool erfuellt[2] = {true, true};
    for (int k = 0; k < 2; ++k) {
      const double ds = ks * (gr[k] - kl[k]);
      if (ds > 0.001) d->sigmaSMax[k] = ks * gr[k], d->sigmaSMin[k] = ks * kl[k];
      const double ratio = ds / d->dSigmaRsd;
      if (ratio <= kUeber) continue;
      erfuellt[k] = false;
      Stahllage_Erhoehen(ratio, s0, A, c == 0, d->as[k]);
    }
    if (d->symmetric && !kreis && d->as[0] > -0.1)
      d->as[0] = d->as[1] = std::max(d->as[0], d->as[1]);
    if (d->increase == 2 || (erfuellt[0] && erfuellt[1])) break;
    if (++c >= 1000) {
      d->as[0] = -2.0;
      break;
    }
    if (d->as[0] + d->as[1] >= A) {
      d->as[0] = -2.0;
      break;
    }
  }
  // Concrete of the last pass.
  if (d->as[0] >= -0.1 && family != 0 && d->concreteOn) {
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
  Free_Qm_Pruefung(qm);
  if (family != 0 && d->as[0] >= -0.1) Schwing_Schub(d, A, I, zs, ks);
  return ende();
}
