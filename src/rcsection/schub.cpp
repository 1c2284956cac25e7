// Shear and torsion design of one reinforced-concrete cross-section: the record, the
// dispatcher, the principal compressive stress check and the design after DIN 1045 (1988).
#include "rcsection/schub.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "rcsection/sectionhelpers.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

// DIN 1045 (1988) 17.2.2: global safety factor of the shear and torsion design.
constexpr double kGammaDIN1988 = 1.75;

// Shear stress limits of DIN 1045 (1988) table 13 (N/mm²) per old grade B 15 ... B 55:
// tau012, tau02, tau03 of beams, then tau011 line 1b, tau02 and tau011 line 1a of slabs.
struct Tau_Zeile {
  double tau012, tau02, tau03, tau011b, tau02Platte, tau011a;
};
constexpr Tau_Zeile Tau_Grenzwerte_DIN1045[5] = {{0.50, 1.2, 2.0, 0.35, 1.2, 0.25},
                                                 {0.75, 1.8, 3.0, 0.50, 1.8, 0.35},
                                                 {1.00, 2.4, 4.0, 0.60, 2.4, 0.40},
                                                 {1.10, 2.7, 4.5, 0.70, 2.7, 0.50},
                                                 {1.25, 3.0, 5.0, 0.80, 3.0, 0.55}};

// St. Venant coefficients of a rectangle over the side ratio d/b: alpha of the torsion
// constant, beta of the torsion modulus.
struct Torsion_Zeile {
  double ratio, alpha, beta;
};
constexpr Torsion_Zeile Torsion_Rechteck_Tabelle[8] = {
    {1.0, 0.140, 0.208}, {1.25, 0.171, 0.221}, {1.5, 0.196, 0.231}, {2.0, 0.229, 0.246},
    {3.0, 0.263, 0.267}, {4.0, 0.281, 0.282},  {6.0, 0.299, 0.299}, {10.0, 0.313, 0.313}};

// Yield strength of the stirrups by type index under DIN 1045 (1988): BSt 220, 420, 500 and
// the newer types as 500; 13 the design value of reinforcement item 0. -1.0 for any other
// index (no table row).
double Buegel_fy_DIN1988(const Schub_Data* s) {
  const int g = s->stirrupGrade;
  if (g == 0) return 220.0;
  if (g == 1) return 420.0;
  if (g >= 2 && g < kBewehrungFrei) return 500.0;
  if (g == kBewehrungFrei && s->material->n_bewehrung > 0) return s->material->bewehrung[0].f_yd;
  return -1.0;
}

bool Box(const Schub_Data* s) {
  return s->tWeb1 > 0.001 && s->tWeb2 > 0.001 && s->tSlabTop > 0.001 && s->tSlabBot > 0.001;
}

// Torsion values of one part: modulus W_T (cm³), constant I_T (cm⁴), core area and perimeter.
struct Torsion_Teil {
  double WT, IT, Ak, uk, T, tau;
  bool present;
};

Torsion_Teil Rechteck_Teil(double b, double h, double coreB, double coreH) {
  Torsion_Teil t{};
  Calc_Rechteck_Torsionswerte(std::fmin(b, h), std::fmax(b, h), &t.WT, &t.IT);
  t.Ak = coreB * coreH;
  t.uk = 2.0 * (coreB + coreH);
  t.present = true;
  return t;
}

// State of the shear design after DIN 1045 (1988) per part (web, top flange, bottom flange):
// the basic shear stress tau0 and the design shear stress tau (N/mm², -1 where the part is
// absent), the shear range of table 13, the reductions of the design stress still allowed
// (17.5.5) and the flags so far.
struct Schub_Zustand_1988 {
  double tau0[kSchubTeile] = {0.0, -1.0, -1.0};
  double tau[kSchubTeile] = {0.0, -1.0, -1.0};
  int range[kSchubTeile] = {1, 1, 1};
  bool red1 = false, red2 = false;  // reduction to 0.4 tau0 in range 1, to tau0²/tau02 in range 2
  int flags = 0;
};

// What the shear steps share: the design shear force Vs (kN), the ratio rV of the reduced
// support force, the compression depth x and lever arm z (cm), the flange overhangs vt, vb,
// the section kind and whether the whole section is in tension or in compression.
struct Schub_Lage_1988 {
  double Vs, rV, x, z, vt, vb, kappa;
  bool tee, eye, slab, tension, comp;
};

// Shear stress limits of the grade (DIN 1045 (1988) table 13); a precast element with
// in-situ topping lowers them (19.7.2). A copy: the table itself stays.
Tau_Zeile Schub_Grenzwerte_1988(const Schub_Data* s, int grade) {
  Tau_Zeile lim = Tau_Grenzwerte_DIN1045[grade];
  if (s->jointCheck) {
    const Tau_Zeile old = lim;
    lim.tau03 = old.tau02;
    lim.tau02 = 0.7 * old.tau012;
    lim.tau012 = 0.0;
    lim.tau02Platte = 0.7 * old.tau011b;
    lim.tau011a = 0.0;
    lim.tau011b = 0.0;
  }
  return lim;
}

// Factor kappa on the slab limits tau011 of DIN 1045 (1988) 17.5.5, table 13 line 1, by the
// slab depth h (cm); 1.0 for beams and jointed slabs.
double Platten_Kappa_1988(const Schub_Data* s, bool slab) {
  if (!slab || s->jointCheck) return 1.0;
  if (static_cast<int>(s->thetaDeg + 0.1) != 0) return std::clamp(0.6 + 12.0 / s->h, 0.7, 1.0);
  return std::clamp(0.33 + 20.0 / s->h, 0.5, 1.0);
}

// Lever arm of the internal forces (cm): 2/3 h (or the centroid distance of the compressed
// ring's half) in full compression, the distance of the layers in full tension, else the given
// ratio of d or 0.875 d.
double Hebelarm_1988(const Schub_Data* s, bool comp, bool tension) {
  const double ra = s->hfTop, ri = s->hfBot;
  if (comp) {
    return s->shape != 3 ? 2.0 * s->h / 3.0
           : ri < 0.001  ? 3.0 * kPi / 8.0 * ra
                         : 3.0 * kPi / 8.0 * (std::pow(ra, 4) - std::pow(ri, 4)) /
                              (std::pow(ra, 3) - std::pow(ri, 3));
  }
  if (tension) return s->shape == 3 ? ra : s->h - s->aTop - s->aBot;
  return s->zRatio >= 0.001 && s->zRatio <= 0.999 ? s->zRatio * s->d : 0.875 * s->d;
}

// Whole section in tension: the principal tensile stress of a slab designed with reduction,
// else the nominal shear stress without reduction; the flanges take their share.
void Schub_Zugglied_1988(Schub_Data* s, const Schub_Lage_1988& L, Schub_Zustand_1988& Z) {
  double s1, sum, tmax, s2;
  if (L.slab && s->shearOption != 0) {
    if (Get_Hauptspannungen(s->shape, s->h, s->bw, s->hfTop, s->bfTop, s->hfBot, s->sectA,
                            s->sectValue2, s->sectDepth, s->N, s->M, L.Vs, &s1, &sum, &tmax, &s2))
      Z.flags |= kSchubVersagen;  // no stresses, no design
    Z.tau0[0] = s1;
    Z.red2 = false;
  } else {
    Z.tau0[0] = L.Vs / (s->bw * L.z) * 10.0;
    Z.red1 = Z.red2 = false;
  }
  if (L.tee) Z.tau0[1] = Z.tau0[0] * s->bw / s->hfTop * s->flangeShareTop;
  if (L.eye) Z.tau0[2] = Z.tau0[0] * s->bw / s->hfBot * s->flangeShareBot;
}

// Compression strut of a section in full compression: by the strut inclination from the
// principal stresses (check mode 1, limit 0.25 f_ck) or by the principal compressive stress
// (limit 2 tau03). A stress within 0.01 above the limit counts as the limit.
void Druckstrebe_Volldruck_1988(Schub_Data* s, const Tau_Zeile& lim, double rV, double s1,
                                double sum, double tmax, Schub_Zustand_1988& Z) {
  const double tau0 = Z.tau0[0];
  double theta = 0.0;
  if (s->checkMode == 1) {
    double t = 0.4;
    if (tmax > 0.001) {
      const double q = std::fabs(s1) / tmax;
      t = (1.0 - 0.6 * lim.tau02 / tmax) * q;
      if (t < 0.4) t = q > 0.001 && q < 0.4 ? q : 0.4;
    }
    theta = std::atan(t);
    const double sc = std::sin(theta) * std::cos(theta);
    if (sc <= 0.001) {
      s->sigmaStrut = 0.0;
      Z.flags |= kSchubVersagen;
    } else {
      s->sigmaStrut = rV * tau0 / sc;
    }
    s->strutLimit = 0.25 * s->material->beton[0].f_ck;
  } else {
    s->sigmaStrut = rV * std::fmin(sum, 2.9 * tau0);
    s->strutLimit = 2.0 * lim.tau03;
  }
  s->thetaRes = theta * 180.0 / kPi;
  if (s->sigmaStrut > s->strutLimit) {
    if (s->sigmaStrut < s->strutLimit + 0.01)
      s->sigmaStrut = s->strutLimit;
    else
      Z.flags |= kSchubVersagen;
  }
}

// Whole section in compression: the design stress from the principal tensile stress (at
// least 0.4 tau0), none in a slab below kappa tau011; the flanges take the web's share; then
// the compression strut. Sets the ranges.
void Schub_Volldruck_1988(Schub_Data* s, const Schub_Lage_1988& L, const Tau_Zeile& lim,
                          Schub_Zustand_1988& Z) {
  double s1, sum, tmax, s2;
  Z.flags |= kSchubVollDruck;
  if (Get_Hauptspannungen(s->shape, s->h, s->bw, s->hfTop, s->bfTop, s->hfBot, s->sectA,
                          s->sectValue2, s->sectDepth, s->N, s->M, L.Vs, &s1, &sum, &tmax, &s2))
    Z.flags |= kSchubVersagen;
  double* tau0 = Z.tau0;
  double* tau = Z.tau;
  tau0[0] = L.Vs / (s->bw * L.z) * 10.0;
  tau[0] = L.rV * std::fmax(s1, 0.4 * tau0[0]);
  Z.range[0] = 0;
  if (L.slab && tau0[0] < L.kappa * (s->memberKind == 2 ? lim.tau011a : lim.tau011b)) tau[0] = 0.0;
  if (L.tee) {
    tau0[1] = tau0[0] * s->bw * L.vt / (s->bfTop * s->hfTop);
    tau[1] = s->bw * tau[0] * L.vt / (s->bfTop * s->hfTop);
    Z.range[1] = Z.range[0];
  }
  if (L.eye) {
    tau0[2] = tau0[0] * s->bw * L.vb / (s->bfBot * s->hfBot);
    tau[2] = L.vb * tau[0] * s->bw / (s->bfBot * s->hfBot);
    Z.range[2] = Z.range[0];
  }
  Druckstrebe_Volldruck_1988(s, lim, L.rV, s1, sum, tmax, Z);
}

// Bending with a compression zone: the nominal shear stress tau0 = V / (b z) of the web and
// the flanges' share, by whether the flange lies in the compression zone.
void Schub_Biegung_1988(const Schub_Data* s, const Schub_Lage_1988& L, Schub_Zustand_1988& Z) {
  double* tau0 = Z.tau0;
  const double x = L.x;
  tau0[0] = L.Vs / (s->bw * L.z) * 10.0;
  const double t0b = tau0[0] * s->bw;
  if (L.tee) {
    if (s->M < 0.0)
      tau0[1] = t0b / s->hfTop * s->flangeShareTop;
    else if (x >= s->hfTop)
      tau0[1] = t0b / s->hfTop * L.vt * s->hfTop / (s->bw * (x - s->hfTop) + s->hfTop * s->bfTop);
    else
      tau0[1] = t0b / s->hfTop * L.vt / s->bfTop;
  }
  if (L.eye) {
    if (s->M < 0.0) {
      if (x >= s->hfBot)
        tau0[2] = t0b / s->hfBot * L.vb * s->hfBot / (s->bw * (x - s->hfBot) + s->hfBot * s->bfBot);
      else
        tau0[2] = t0b / s->hfBot * L.vb / s->bfBot;
    } else {
      tau0[2] = t0b / s->hfBot * s->flangeShareBot;
    }
  }
}

// Shear ranges of beams, DIN 1045 (1988) 17.5.5, table 13 lines 2 to 4: range 1 below tau012
// (design stress 0.4 tau0 with reduction), range 2 below tau02, range 3 below tau03 (only for
// h >= 30 cm and not in tension); above, and a flange in range 2 or more, the design fails.
void Schubbereiche_Balken_1988(Schub_Data* s, const Schub_Lage_1988& L, const Tau_Zeile& lim,
                               int parts, Schub_Zustand_1988& Z) {
  double* tau0 = Z.tau0;
  double* tau = Z.tau;
  int* range = Z.range;
  for (int i = 0; i < parts; ++i) {
    if (!(tau0[i] > -1.19e-7)) continue;
    int k = 0;
    if (tau0[i] >= lim.tau012) {
      k = 1;
      if (tau0[i] >= lim.tau02) {
        k = 2;
        if (tau0[i] >= lim.tau03) k = 3;
      }
    }
    if (i > 0 && k >= 2) {
      Z.flags |= kSchubGurt;
      range[i] = 2;
      continue;
    }
    double web = lim.tau012;
    if (k == 0) {
      tau[i] = (Z.red1 ? 0.4 : 1.0) * L.rV * tau0[i];
      range[i] = 1;
    } else if (k == 1) {
      tau[i] =
          Z.red2 ? L.rV * std::fmax(0.4 * tau0[i], tau0[i] * tau0[i] / lim.tau02) : L.rV * tau0[i];
      range[i] = 2;
      web = lim.tau02;
    } else if (k == 2) {
      if (s->h < 30.0 || L.tension) {
        range[i] = 2;
        if (i == 0) Z.flags |= kSchubVersagen;
        web = lim.tau02;
      } else {
        tau[i] = L.rV * tau0[i];
        range[i] = 3;
        web = lim.tau03;
      }
    } else {
      if (i == 0) Z.flags |= kSchubVersagen;
      range[i] = 3;
      web = lim.tau03;
    }
    if (i == 0) {
      s->strutLimit = web;
      if (s->jointCheck) --range[0];
    }
  }
}

// Shear ranges of slabs, DIN 1045 (1988) 17.5.5, table 13 line 1: no shear reinforcement below
// kappa tau011 (with reduction), range 2 below tau02; above, only a jointed slab below tau03.
void Schubbereich_Platte_1988(Schub_Data* s, const Schub_Lage_1988& L, const Tau_Zeile& lim,
                              Schub_Zustand_1988& Z) {
  double* tau0 = Z.tau0;
  double* tau = Z.tau;
  const bool caseA = (s->memberKind == 2 && tau0[0] < L.kappa * lim.tau011a) ||
                     (s->memberKind == 1 && tau0[0] < L.kappa * lim.tau011b);
  double limit = s->memberKind == 2 ? lim.tau011a : lim.tau011b;
  if (!caseA) limit = lim.tau02Platte;
  const bool caseB = !caseA && tau0[0] < limit;
  s->strutLimit = limit;
  if (L.tension && s->shearOption != 0 && !caseA) tau0[0] = L.Vs / (s->bw * L.z) * 10.0;
  if (caseA) {
    tau[0] = s->shearOption != 0 ? 0.0 : L.rV * tau0[0];
    Z.range[0] = 1;
  } else if (caseB) {
    tau[0] = Z.red2 ? L.rV * std::fmax(0.4 * tau0[0], tau0[0] * tau0[0] / lim.tau02Platte)
                    : L.rV * tau0[0];
    Z.range[0] = 2;
  } else {
    if (s->jointCheck && tau0[0] < lim.tau03 + 0.001) {
      tau[0] = L.rV * tau0[0];
      s->strutLimit = lim.tau03;
    } else {
      Z.flags |= kSchubVersagen;
    }
    Z.range[0] = 2;
  }
  if (s->jointCheck) --Z.range[0];
}

// Stirrups A_sw/s = tau 1.75 b / f_y (cm²/m) of the web and the flanges, and the stresses and
// ranges of the design into the record.
void Buegel_Querkraft_1988(Schub_Data* s, double fy, const Schub_Lage_1988& L,
                           const Schub_Zustand_1988& Z) {
  const double* tau = Z.tau;
  if (!(Z.flags & kSchubVersagen)) {
    if (tau[0] > -0.001) s->asw[0] = tau[0] * kGammaDIN1988 * s->bw * 100.0 / fy;
    if (Z.flags & kSchubGurt) {
      s->asw[1] = s->asw[2] = -1.0;
    } else {
      if (L.tee && tau[1] > -0.001) s->asw[1] = tau[1] * kGammaDIN1988 * s->hfTop * 100.0 / fy;
      if (L.eye && tau[2] > -0.001) s->asw[2] = tau[2] * kGammaDIN1988 * s->hfBot * 100.0 / fy;
    }
  }
  for (int i = 0; i < kSchubTeile; ++i) {
    s->vRes[i] = Z.tau0[i] > -1.19e-7 ? Z.tau0[i] : 0.0;
    s->vAux[i] = tau[i] > -1.19e-7 ? tau[i] : 0.0;
    s->shearRange[i] = Z.range[i];
  }
}

// Shear design after DIN 1045 (1988) 17.5 for a design shear force Vs > 0: lever arm, shear
// stresses by the state of the section, shear ranges, stirrups.
void Querkraftbemessung_1988(Schub_Data* s, double f, double Vs, double fy, const Tau_Zeile& lim,
                             bool slab, double kappa, int parts, Schub_Zustand_1988& Z) {
  const double v0 = f * std::fabs(s->V0) / kGammaDIN1988;
  const double at = s->shape == 3 ? s->aBot : s->M < 0.0 ? s->aTop : s->aBot;
  Schub_Lage_1988 L{};
  L.Vs = Vs;
  L.rV = v0 > 0.001 ? v0 / Vs : 1.0;
  L.kappa = kappa;
  L.slab = slab;
  double x = s->xi * s->d;
  if (std::fabs(x) < 0.001) x = 0.0;
  const double xref = s->xRefIsD ? s->h - at : s->h;
  if (std::fabs(x - xref) < 0.001) x = xref;
  L.x = x;
  const bool ganz = x <= 0.0 || x >= xref;
  L.comp = ganz && s->N < -0.001;
  L.tension = ganz && s->N > 0.001;
  if (!L.comp && L.tension) Z.flags |= kSchubZug;
  L.z = Hebelarm_1988(s, L.comp, L.tension);
  s->z = L.z;
  s->asl = L.z;
  L.tee = s->shape == 1 || s->shape == 2;
  L.eye = s->shape == 2;
  L.vt = L.tee ? std::fmax(0.0, (s->bfTop - s->bw) / 2.0) : 0.0;
  L.vb = L.eye ? std::fmax(0.0, (s->bfBot - s->bw) / 2.0) : 0.0;
  if (L.tee && s->flangeShareTop < -1.19e-7) s->flangeShareTop = L.vt > 0.001 ? 0.3 : 0.0;
  if (L.eye && s->flangeShareBot < -1.19e-7) s->flangeShareBot = L.vb > 0.001 ? 0.3 : 0.0;
  Z.red1 = s->shearOption != 0;
  Z.red2 = s->shearOption == 1;
  if (L.comp) {
    Schub_Volldruck_1988(s, L, lim, Z);  // sets its ranges itself
  } else {
    if (L.tension)
      Schub_Zugglied_1988(s, L, Z);
    else
      Schub_Biegung_1988(s, L, Z);
    if (!slab)
      Schubbereiche_Balken_1988(s, L, lim, parts, Z);
    else
      Schubbereich_Platte_1988(s, L, lim, Z);
  }
  Buegel_Querkraft_1988(s, fy, L, Z);
}

// No shear force to design: no stirrups, stresses 0, range 1.
void Querkraft_Entfaellt_1988(Schub_Data* s) {
  for (int i = 0; i < kSchubTeile; ++i) {
    s->asw[i] = s->vAux[i] = s->vRes[i] = 0.0;
    s->shearRange[i] = 1;
  }
  s->thetaRes = s->strutLimit = 0.0;
}

// Torsion values of the parts with the torsion core (DIN 1045 (1988) 17.5.6): rectangles of
// web and flanges (the torque shared by their torsion constants), the ring, the box (thin-
// walled core) or the trapezoid's mean rectangle; p is the distance of the core lines.
void Torsionsteile_1988(const Schub_Data* s, double bm, double Ts, Torsion_Teil* tp) {
  const double p = s->tef >= 0.001 ? s->tef : 2.0 * std::fmin(s->aTop, s->aBot);
  const double hc = s->h - s->aTop - s->aBot;
  switch (s->shape) {
    case 0: tp[0] = Rechteck_Teil(s->bw, s->h, s->bw - p, hc); break;
    case 1:
    case 2: {
      const bool eye = s->shape == 2;
      const double hw = s->h - 0.5 * s->hfTop - (eye ? 0.5 * s->hfBot : 0.0);
      tp[0] = Rechteck_Teil(s->bw, hw, s->bw - p, hw - s->aTop - s->aBot);
      tp[1] = Rechteck_Teil(s->bfTop, s->hfTop, s->bfTop - p, s->hfTop - 2.0 * s->aTop);
      if (eye) tp[2] = Rechteck_Teil(s->bfBot, s->hfBot, s->bfBot - p, s->hfBot - 2.0 * s->aBot);
      const double Isum = tp[0].IT + tp[1].IT + tp[2].IT;
      tp[0].T = Isum > 0.0 ? Ts * tp[0].IT / Isum : 0.0;
      for (int i = 1; i < kSchubTeile; ++i)
        tp[i].T = tp[0].IT > 0.0 ? tp[0].T * tp[i].IT / tp[0].IT : 0.0;
      break;
    }
    case 3: {
      const double ra = s->hfTop, ri = s->hfBot, rk = ra - s->aBot;
      tp[0].IT = kPi / 2.0 * (std::pow(ra, 4) - (ri > 0.0 ? std::pow(ri, 4) : 0.0));
      tp[0].WT = tp[0].IT / ra;
      tp[0].Ak = kPi * rk * rk;
      tp[0].uk = 2.0 * kPi * rk;
      tp[0].present = true;
      break;
    }
    default: {
      const double coreB = bm - p;
      if (Box(s)) {
        const double wall =
            std::fmin(std::fmin(s->tWeb1, s->tWeb2), std::fmin(s->tSlabTop, s->tSlabBot));
        const double t = std::fmin(wall, 2.0 * std::fmin(std::fmin(s->aTop, s->aBot), p / 2.0));
        tp[0].Ak = coreB * hc;
        tp[0].WT = 2.0 * tp[0].Ak * t;
        tp[0].uk = 2.0 * (coreB + hc);
        tp[0].present = true;
      } else {
        tp[0] = Rechteck_Teil(bm, s->h, coreB, hc);
      }
      break;
    }
  }
  if (s->shape != 1 && s->shape != 2) tp[0].T = Ts;
  for (int i = 0; i < kSchubTeile; ++i) {
    Torsion_Teil& t = tp[i];
    t.tau = t.present && t.WT > 0.0 ? t.T / t.WT : 0.0;
  }
}

// Torsion reinforcement (DIN 1045 (1988) 17.5.6): none below 0.25 tau02, stirrups
// A_sw/s = 1.75 T / (2 A_k f_y) and longitudinal bars A_sl = A_sw/s u_k up to tau02, above the
// design fails. Returns the flags it raises.
int Torsionsbewehrung_1988(Schub_Data* s, const Torsion_Teil* tp, int parts, const Tau_Zeile& lim,
                           double fy) {
  int flags = 0;
  if (tp[0].Ak >= 0.001 && tp[0].uk >= 0.001 && tp[0].tau <= lim.tau02) {
    if (tp[0].tau >= 0.25 * lim.tau02 + 1.19e-7) {
      for (int i = 0; i < parts; ++i) {
        const Torsion_Teil& t = tp[i];
        if (!t.present || t.Ak <= 1.19e-7 || t.tau <= -0.001) continue;
        s->aswT[i] = kGammaDIN1988 * 0.5 * t.T / t.Ak / fy * 100.0;
        s->aslT[i] = s->aswT[i] * t.uk * 0.01;
      }
    } else {
      flags |= kSchubTorsionFrei;
    }
  } else {
    flags |= kSchubTorsionVersagen;
  }
  for (int i = 0; i < kSchubTeile; ++i) s->vTors[i] = tp[i].tau;
  return flags;
}

// Interaction of shear and torsion (DIN 1045 (1988) 17.5.7): tau0/tau03 + tau_T/tau02 (h at
// least 30 cm, else (tau0 + tau_T)/tau02) at most 1.3, a ratio within 0.01 above counting as
// 1.3. Returns the flags it raises.
int Interaktion_Schub_Torsion_1988(Schub_Data* s, const Schub_Zustand_1988& Z,
                                   const Torsion_Teil* tp, bool torsionDone, int parts,
                                   const Tau_Zeile& lim) {
  if (Z.flags & (kSchubVersagen | kSchubTorsionVersagen)) return kSchubInteraktion;
  if (!torsionDone) return 0;
  int flags = 0;
  for (int i = 0; i < parts; ++i) {
    const double t0 = std::fmax(0.0, Z.tau0[i]), tT = tp[i].tau;
    double r = s->h >= 30.0 ? t0 / lim.tau03 + tT / lim.tau02 : (t0 + tT) / lim.tau02;
    if (r > 1.3) {
      if (r >= 1.31)
        flags |= kSchubInteraktion;
      else
        r = 1.3;
    }
    s->ratioVT[i] = r;
  }
  return flags;
}

}  // namespace

void Init_Schub_Data(Schub_Data* data) {
  std::memset(data, 0, sizeof *data);
  data->alpha = 90.0;
  data->sigmaSl = 300.0;
  data->jointBeta = 1.0;
  data->circleFactor = 1.0;
  data->strutFactor = 1.0;
  data->vminOn = 1;
  data->jointRoughness = 2;
}

int Schubbemessung(int family, Schub_Data* s) {
  for (int i = 0; i < kSchubTeile; ++i) {
    s->asw[i] = s->aswT[i] = s->aslT[i] = s->ratioVT[i] = 0.0;
    s->shearRange[i] = 0;
    s->vRes[i] = s->vAux[i] = s->vTors[i] = -1.0;
  }
  s->asJoint = 0.0;
  s->jointRange = 0;
  s->sigmaStrut = s->strutLimit = s->thetaRes = s->TRdMax = s->TLimit = s->VLimit = -1.0;
  s->vEdi = s->vRdiC = s->jointThetaRes = s->vRdiMax = s->zJoint = -1.0;

  int flags = 0;
  const StahlBeton_Struct* mat = s->material;
  if (!mat || mat->n_beton < 1 || !mat->beton)
    flags |= kSchubFehler;
  else if (family == 0 && (mat->beton[0].grade >= kBetonAlt || mat->beton[0].grade < 0))
    flags |= kSchubFehler;
  // An inverted T (the wide part at the bottom) is designed upside down.
  if (s->shape == 1 && s->bfTop < s->bw) {
    std::swap(s->bw, s->bfTop);
    std::swap(s->aTop, s->aBot);
    std::swap(s->tWeb1, s->tWeb2);
    std::swap(s->tSlabTop, s->tSlabBot);
    s->hfTop = s->h - s->hfTop;
    s->sectDepth = s->h - s->sectDepth;
  }
  if (s->bw < 0.001 || s->h < 0.001 || s->aBot < 0.001 || s->d < 0.001 || s->sectA < 0.001 ||
      s->sectValue2 < 0.001 || (s->shape != 3 && s->aTop < 0.001))
    flags |= kSchubFehler;
  // A dimension, force or angle that is not a finite number designs nothing: its stirrups
  // would be NaN or infinite while the flags read as a successful design.
  for (const double x : {s->bw,   s->bfTop,  s->bfBot, s->h,     s->hfTop,      s->hfBot,
                         s->xi,   s->zRatio, s->d,     s->sectA, s->sectValue2, s->sectDepth,
                         s->aTop, s->aBot,   s->tWeb1, s->tWeb2, s->tSlabTop,   s->tSlabBot,
                         s->cvl,  s->alpha,  s->N,     s->M,     s->asl,        s->V,
                         s->V2,   s->V0,     s->T,     s->dx,    s->dM,         s->thetaDeg})
    if (!std::isfinite(x)) flags |= kSchubFehler;
  if (flags) {
    // A force that is not a number counts as acting.
    const bool v = !(std::fabs(s->V) <= 0.001) || !std::isfinite(s->V0),
               t = !(std::fabs(s->T) <= 0.001);
    if (v) flags |= kSchubVersagen;
    if (t) flags |= kSchubTorsionVersagen;
    if (v && t) flags |= kSchubInteraktion;
    return flags;
  }
  if (s->checkMode < 0) return Hauptdruckspannungsnachweis(s);
  if (family != 0) return Schubbemessung_Teilsicherheit(s);
  return Schubbemessung_Globalsicherheit(s);
}

int Get_Hauptspannungen(int shape, double h, double bw, double hfTop, double bfTop, double, double,
                        double, double, double N, double M, double V, double* maxSigma1,
                        double* maxSum, double* maxTau, double* minSigma2) {
  *maxSigma1 = *maxSum = *maxTau = *minSigma2 = 0.0;
  // The bottom flange is not handed on: an I is checked as the T of its top flange, whose
  // stresses are the higher ones.
  const int ok = Calc_Hauptspannungen(shape, h, bw, hfTop, bfTop, 0.0, 0.0, N, M, std::fabs(V),
                                      maxSigma1, minSigma2, maxTau, maxSum);
  return ok == 0 ? 1 : 0;
}

int Hauptdruckspannungsnachweis(Schub_Data* s) {
  double s1, sum, tau, s2;
  const int failed =
      Get_Hauptspannungen(s->shape, s->h, s->bw, s->hfTop, s->bfTop, s->hfBot, s->sectA,
                          s->sectValue2, s->sectDepth, s->N, s->M, s->V, &s1, &sum, &tau, &s2);
  const Beton_Struct& c = s->material->beton[0];
  // DIN 1045 (1988): beta_R / 2.1; the newer codes: eta_1 f_cd times the given factor.
  s->strutLimit = s->material->new_codes != 0 ? s->strutFactor * c.eta_1 * c.f_cd : c.f_cd / 2.1;
  // A section whose stresses cannot be evaluated is not shown to be safe.
  if (failed) return kSchubFehler | kSchubVersagen;
  s->sigmaStrut = -s2;
  if (s->sigmaStrut <= s->strutLimit) return 0;
  if (s->sigmaStrut < s->strutLimit + 0.01) {
    s->sigmaStrut = s->strutLimit;
    return 0;
  }
  return kSchubFehler | kSchubVersagen;
}

void Calc_Rechteck_Torsionswerte(double b, double d, double* WT, double* IT) {
  const double r = d / b;
  double alpha = 0.333, beta = 0.333;
  int i = 0;
  while (i < 8 && !(Torsion_Rechteck_Tabelle[i].ratio > r)) ++i;
  if (i == 0) {
    alpha = Torsion_Rechteck_Tabelle[0].alpha;
    beta = Torsion_Rechteck_Tabelle[0].beta;
  } else if (i < 8) {
    const Torsion_Zeile& a = Torsion_Rechteck_Tabelle[i - 1];
    const Torsion_Zeile& e = Torsion_Rechteck_Tabelle[i];
    const double u = (r - a.ratio) / (e.ratio - a.ratio);
    alpha = a.alpha + u * (e.alpha - a.alpha);
    beta = a.beta + u * (e.beta - a.beta);
  }
  *IT = alpha * b * b * b * d;
  *WT = beta * b * b * d;
}

int Schub_Trapezbreite(Schub_Data* s, double* bm) {
  *bm = (s->bfTop + s->bw) / 2.0;
  if (Box(s)) {
    s->bw = s->tWeb1 + s->tWeb2;
  } else {
    const double bx = s->bw + (s->bfTop - s->bw) * (1.0 - s->xi);
    if (bx > s->bfTop)
      s->bw = s->bfTop;
    else if (bx > s->bw)
      s->bw = bx;
    s->tWeb1 = s->tWeb2 = s->tSlabTop = s->tSlabBot = 0.0;
  }
  return s->bw >= 0.001 ? 1 : 0;
}

int Schubbemessung_Globalsicherheit(Schub_Data* s) {
  const double fy = Buegel_fy_DIN1988(s);
  const int g = s->material->beton[0].grade;
  if (fy <= 0.0 || g < 0 || g >= kBetonAlt) return kSchubFehler | kSchubVersagen;
  const double f = s->asl;
  const double Vs = std::fabs(s->V) * f / kGammaDIN1988;
  const double Ts = 1000.0 * std::fabs(s->T) * f / kGammaDIN1988;
  const Tau_Zeile lim = Schub_Grenzwerte_1988(s, g);
  const bool slab = s->shape == 0 && s->memberKind >= 1;
  const double kappa = Platten_Kappa_1988(s, slab);
  Schub_Zustand_1988 Z;
  double bm = s->bw;
  bool shearPossible = true;
  if (s->shape == 4 && !Schub_Trapezbreite(s, &bm)) {
    Z.flags |= kSchubVersagen;
    shearPossible = false;
  }
  const int parts = s->shape == 1 ? 2 : s->shape == 2 ? 3 : 1;
  if (shearPossible && Vs >= 0.001 && f >= 0.001)
    Querkraftbemessung_1988(s, f, Vs, fy, lim, slab, kappa, parts, Z);
  else
    Querkraft_Entfaellt_1988(s);

  Torsion_Teil tp[kSchubTeile] = {};
  bool torsionDone = false;
  if (!(Z.flags & kSchubTorsionVersagen) && Ts >= 0.001 && f >= 0.001) {
    Torsionsteile_1988(s, bm, Ts, tp);
    Z.flags |= Torsionsbewehrung_1988(s, tp, parts, lim, fy);
    torsionDone = true;
  } else if (!(Z.flags & kSchubTorsionVersagen)) {
    for (int i = 0; i < kSchubTeile; ++i) s->vTors[i] = s->aswT[i] = 0.0;
  }
  if (Vs > 0.001 && Ts > 0.001)
    Z.flags |= Interaktion_Schub_Torsion_1988(s, Z, tp, torsionDone, parts, lim);
  if (Z.flags & (kSchubVersagen | kSchubTorsionVersagen | kSchubInteraktion))
    Z.flags |= kSchubFehler;
  return Z.flags;
}
