// Shear step of the section design core: the shear, torsion, joint and flange design of every
// row with its longitudinal reinforcement, and the maxima over the rows.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "material/matmode.h"
#include "material/niveau.h"
#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "nad/nadec2.h"
#include "rcsection/dehnung.h"
#include "rcsection/design.h"
#include "rcsection/laws.h"
#include "rcsection/qm.h"
#include "rcsection/safety.h"
#include "rcsection/schub.h"
#include "rcsection/sectionhelpers.h"
#include "stbnch/brand_lastniveau.h"
#include "stbnch/btn015.h"
#include "stbnch/calc_15.h"
#include "stbnch/calc_15_intern.h"
#include "stbnch/nachweis_15.h"
#include "stbnch/nwcalc_15.h"
#include "ui/dbgalloc.h"

namespace calc15 {

// --- shear and torsion -----------------------------------------------------------------

void Schub_Markieren(Result15& r) {
  for (int p = 0; p < 3; ++p) {
    r.vAux[p] = r.vRes[p] = r.asw[p] = r.vTors[p] = r.aswT[p] = r.aslT[p] = r.ratioVT[p] = -1.0;
    r.shearRange[p] = -1;
  }
  r.sigmaStrut = r.strutLimit = r.strutRatio = -1.0;
  r.asAddShear[0] = r.asAddShear[1] = -1.0;
  r.aswMin = r.aswCalc = r.vEdi = r.vRdiC = r.jointThetaRes = r.asJoint = r.vRdiMax = r.zJoint =
      r.vRd = -1.0;
  r.jointRange = -1;
}

void Maximum(double& feld, double wert) {
  if (feld != -1.0) feld = std::max(feld, wert);
}

// Largest areas of the cracking-moment rows per direction and layer: the shear design of a row
// counts with no less than the cracking-moment reinforcement.
void Rissflaechen(const Kern& k, double riss[2][2]) {
  const Btn015_Struct& w = k.w;
  for (int j = k.crackStart; j < w.mainSet.rowCount; ++j) {
    const int dir = (j - k.crackStart) >= 2 ? 1 : 0;
    for (int l = 0; l < 2; ++l) riss[dir][l] = std::max(riss[dir][l], w.results[j].as[l]);
  }
}

// Circular section: only the share of the ring outside the compression zone counts as
// tension reinforcement; with no edge in tension the whole ring is compressed.
void Kreis_Zuglagen(const Kern& k, const Result15& r, double A[2]) {
  const double D = k.h;
  if (!(r.epsC >= 0.001 || r.epsOther >= 0.001)) {
    // No edge in tension: the whole ring is compressed.
    A[0] = A[1] = 0.0;
  } else {
    const double x = r.xi * r.d;
    if (x > 0.001 && x < D - 0.001) {
      const double alpha = std::acos(1.0 - 2.0 * x / D);
      A[0] *= (std::numbers::pi - alpha) / std::numbers::pi;
      A[1] *= (std::numbers::pi - alpha) / std::numbers::pi;
    }
  }
}

// Longitudinal reinforcement of a row for the shear design.
struct Schub_Laengs {
  double Asl = 0.0;  // A_sl in the tension zone, cm²
  double Ac = 0.0;   // area of the compressed face (ÖNORM), cm²
  int t = -1;        // tension face (0 top, 1 bottom, -1 none)
};

// Longitudinal reinforcement of V_Rd,c (EN 1992-1-1 6.2.2 (1): A_sl in the tension zone).
// Sets the layer areas A to those the shear design counts with.
Schub_Laengs Laengsbewehrung_VRdc(const Kern& k, Result15& r, const Last15& row, int dir,
                                  double A[2]) {
  const Btn015_Struct& w = k.w;
  const StahlBeton_Struct& m = k.m;
  const bool neu = k.family != 0;
  const double N = row.N, M = row.M;
  Schub_Laengs L;
  double& Asl = L.Asl;
  double& Ac = L.Ac;
  int& t = L.t;
  if (std::fabs(row.V) >= 0.001 || std::fabs(row.T) >= 0.001 || w.elementType == 6) {
    if (w.asLongGiven > 0.001) {
      Asl = w.asLongGiven;
      if (M > 0.001) {
        A[0] = w.asLongGiven, A[1] = 0.0, t = 0;
      } else if (M < -0.001) {
        A[1] = w.asLongGiven, A[0] = 0.0, t = 1;
      } else {
        A[0] = A[1] = N > 0.001 ? 0.5 * w.asLongGiven : 0.0;
        Asl = A[0] + A[1];
      }
    } else if (neu && r.epsS1 >= -kEps23) {
      t = M > 0.001 ? 0 : M < -0.001 ? 1 : (A[0] > A[1] ? 0 : A[1] > A[0] ? 1 : -1);
      if (t >= 0) {
        const int c = 1 - t;
        double At = std::max(w.asBasis[2 * dir + t], A[t]);
        const bool zug = r.epsC > -kEps23;
        if (zug || m.oenorm) {
          Ac = std::max(w.asBasis[2 * dir + c], A[c]);
          if (zug) {
            At += Ac;
            Ac = 0.0;
          }
        }
        Asl = At;
      }
    } else if (m.oenorm) {
      for (int l = 0; l < 2; ++l) A[l] = std::max(A[l], w.asBasis[2 * dir + l]);
      Ac = A[0] + A[1];
    }
    if (Asl < 0.005) Asl = 0.0;
    if (Ac < 0.005) Ac = 0.0;
    if (Asl > 0.001) r.flags |= 0x8000000;
  }
  return L;
}

// Cross-section of the shear design: web, flanges and the axis distances of the two faces.
// An inverted T beam is turned over, so the moment changes sign.
void Schub_Querschnitt(const Kern& k, const Result15& r, int dir, double M, Schub_Data& sd) {
  const Btn015_Struct& w = k.w;
  const bool platte = Platte(w.elementType);
  const double aTop = dir ? w.axisTop2 : w.dims[6];
  const double aBot = dir ? w.axisBottom2 : w.dims[7];
  const double* d = w.dims;
  double Mv = M, aT = aTop, aB = aBot;
  if (Kreis(k)) {
    sd.bw = r.bw > 0.001 ? r.bw : k.h - 2.0 * d[1];
    sd.bfTop = 0.0;
    sd.bfBot = d[5];
    sd.h = k.h;
    sd.hfTop = d[0];
    sd.hfBot = d[1];
    aT = aB = aBot;
  } else if (w.elementType == 1 && d[3] > d[4]) {
    sd.bw = d[4];
    sd.bfTop = d[3];
    sd.hfTop = k.h - d[1];
    sd.bfBot = d[5];
    sd.hfBot = d[2];
    sd.h = k.h;
    Mv = -M;
    std::swap(aT, aB);
  } else {
    sd.bw = platte ? k.b : d[3];
    sd.bfTop = d[4];
    sd.bfBot = d[5];
    sd.h = k.h;
    sd.hfTop = d[1];
    sd.hfBot = d[2];
  }
  sd.aTop = aT;
  sd.aBot = aB;
  sd.M = Mv;
  if (w.coverRule < 1)
    sd.cvl = 0.0;
  else if (w.compressionCover > 0.001)
    sd.cvl = w.compressionCover;
  else if (std::fabs(M) >= 0.001)
    sd.cvl = std::min((M > 0.0 ? aTop : aBot) - 1.0, 3.0);
  else
    sd.cvl = 3.0;
}

// Input of the shear design of a row: section, bending results, longitudinal reinforcement
// and the shear settings of the member.
void Schub_Eingabe(const Kern& k, const Result15& r, const Last15& row, int dir,
                   const Schub_Laengs& L, Schub_Data& sd) {
  const Btn015_Struct& w = k.w;
  const bool neu = k.family != 0;
  const bool platte = Platte(w.elementType);
  const double N = row.N, M = row.M;
  // Bending results for the shear design.
  double xi = r.xi, zr = r.zRatio;
  if (w.coverRule == 1) {
    zr = r.xi >= 0.001 ? 0.0 : 1.0;
    xi = (r.flags & kZeileOhneZugLage) ? r.xi : 0.0;
  }
  Init_Schub_Data(&sd);
  Schub_Querschnitt(k, r, dir, M, sd);
  sd.N = N;
  sd.shape = platte ? 0 : w.elementType;
  sd.xi = xi;
  sd.zRatio = zr;
  sd.d = r.d;
  sd.sectA = 10000.0 * w.concreteArea;
  sd.sectValue2 = 10000.0 * w.inertiaGross;
  sd.sectDepth = w.zCentroid;
  sd.flangeShareTop = w.flangeShareTop;
  sd.flangeShareBot = w.flangeShareBot;
  sd.alpha = w.alphaStirrup;
  sd.tef = w.torsionCoreDist;
  sd.memberKind = neu && w.shearMemberKind >= 1 ? 2 : w.shearMemberKind;
  sd.stirrupGrade = w.stirrupGrade;
  sd.shearOption = w.shearMode;
  sd.vminOn = w.vminOn;
  sd.cotThetaSimplified = w.cotThetaSimplified;
  sd.thetaDeg = neu ? w.thetaDeg : static_cast<double>(w.shearFactorOld);
  sd.jointCheck = w.jointCheck;
  sd.checkMode = w.elementType == 6 ? -1 : neu ? w.checkModeNew : w.checkModeOld;
  sd.xRefIsD = neu ? 1 : w.newRuleOld;
  sd.asl = neu ? L.Asl : row.vFactor;
  // The stirrups take V; the struts the larger shear force at a support's face where given.
  sd.V0 = row.V;
  sd.V = std::fabs(row.VRand) > std::fabs(row.V) ? row.VRand : row.V;
  sd.T = row.T;
  sd.plainConcrete = g_Unbewehrt ? 1 : 0;
  sd.strutFactor = w.strutFactor;
  sd.dx = w.dx;
  sd.dM = w.dM;
  sd.jointRoughness = w.jointRoughness;
  sd.jointTension = w.jointTension;
  sd.jointOnly = w.jointOnly;
  sd.jointThetaDeg = w.jointThetaDeg;
  sd.jointBeta = w.jointBeta;
  sd.jointNormalForce = w.jointNormalForce;
  sd.jointWidth = w.jointWidth;
  sd.circleFactor = w.circleFactor;
  sd.aswProv = w.aswLayer;
  sd.material = &k.m;
  if (g_Unbewehrt) {
    sd.jointCheck = sd.shearOption = sd.vminOn = 0;
    sd.dx = 0.0;
  }
}

// ÖNORM B 1992-1-1: the shear design needs the stress of the tension steel and the area of the
// compressed face; without a steel stress the row has no shear design.
void Oenorm_Stahlspannung(Kern& k, Result15& r, const Last15& row, const double A[2],
                          const Schub_Laengs& L, Schub_Data& sd) {
  Btn015_Struct& w = k.w;
  const double N = row.N, M = row.M;
  const int t = L.t;
  double sc[2] = {0, 0}, ss[4] = {0, 0, 0, 0}, sc2[2] = {0, 0};
  const double lagen[4] = {A[0], A[1], 0.0, 0.0};
  if (Spannung_Zustand_15(N, M, 0, lagen, &w, k.b, k.h, k.nDir, k.nLayers, sp.forces, sp.param,
                          sp.work, sc, ss, sc2) != 0) {
    r.flags |= kZeileSchubVersagen;  // no steel stress, no shear design under ÖNORM
  }
  sd.sigmaSl = 0.001 * ss[t == 1 ? 1 : 0];
  sd.as2 = L.Ac;
}

// Results of the shear design into the row.
void Schub_Ergebnisse(const Kern& k, Result15& r, const Schub_Data& sd) {
  const bool neu = k.family != 0;
  r.bw = sd.bw;
  r.sigmaStrut = sd.sigmaStrut;
  r.strutLimit = sd.strutLimit;
  r.thetaRes = sd.thetaRes;
  r.z = sd.z;
  for (int p = 0; p < 3; ++p) {
    r.vAux[p] = sd.vAux[p];
    r.vRes[p] = sd.vRes[p];
    r.asw[p] = sd.asw[p];
    r.vTors[p] = sd.vTors[p];
    r.aswT[p] = sd.aswT[p];
    r.aslT[p] = sd.aslT[p];
    r.ratioVT[p] = sd.ratioVT[p];
    r.shearRange[p] = sd.shearRange[p];
  }
  r.aswMin = sd.aswMin;
  r.aswCalc = sd.aswCalc;
  r.TRdMax = sd.TRdMax;
  r.zWall = sd.zWall;
  r.fctd = sd.fctd;
  r.TLimit = sd.TLimit;
  r.VLimit = sd.VLimit;
  r.vEdi = sd.vEdi;
  r.vRdiC = sd.vRdiC;
  r.jointThetaRes = sd.jointThetaRes;
  r.asJoint = sd.asJoint;
  r.vRdiMax = sd.vRdiMax;
  r.zJoint = sd.zJoint;
  r.jointRange = sd.jointRange;
  r.tef = sd.tef;
  r.strutRatio = neu && sd.checkMode >= 0 && sd.sigmaStrut > 0.0 && std::fabs(sd.V0) > 0.0
                     ? sd.sigmaStrut * sd.z / std::fabs(sd.V0)
                     : 0.0;
}

// Flags of the shear design (status word s) into the row's flags.
void Schub_Flags(const Kern& k, Result15& r, int s) {
  const bool neu = k.family != 0;
  const bool platte = Platte(k.w.elementType);
  if (s & kSchubVersagen) {
    r.asw[2] = 0.0;  // the record's third part
    r.flags |= kZeileSchubVersagen;
  }
  if (s & 0x4) r.flags |= 0x8000;
  if (s & 0x2) r.flags |= 0x4000;
  if (s & 0x8000) r.flags2 |= 0x20;
  if (s & 0x2000) r.flags2 |= 0x8;
  if (s & 0x4000) r.flags2 |= 0x10;
  if (s & kSchubVmin) r.flags2 |= kZeile2Vmin;
  if (s & kSchubSteiler) r.flags2 |= kZeile2Steiler;
  if (s & 0x20000) r.flags2 |= 0x100;
  if ((s & 0x400) && !platte) r.flags |= 0x1000000;
  if ((s & 0x100) && neu) r.flags |= 0x10000000;
  if (s & 0x800) r.flags |= static_cast<int>(0x80000000u);
  if (s & 0x1000) r.flags2 |= 0x4;
  if (s & 0x40000) r.flags2 |= 0x200;
  if (s & 0x80000) r.flags2 |= 0x1000;
  if (s & (0x10 | 0x20)) {
    for (int p = 0; p < 3; ++p) r.aswT[p] = r.aslT[p] = 0.0;
    if (s & 0x10) r.flags |= 0x10000;
    if (s & 0x20) r.flags |= kZeileTorsionVersagen;
  }
  if (s & kSchubInteraktion) r.flags |= kZeileInteraktion;
}

// Longitudinal area demanded by the shear design (EN 1992-1-1 6.2.3 (7)): it raises the
// bending reinforcement of the tension face.
void Schub_Zusatzlaengs(Kern& k, Result15& r, int s, int t) {
  Btn015_Struct& w = k.w;
  const bool neu = k.family != 0;
  const bool platte = Platte(w.elementType);
  if ((s & 0x100) && neu) {
    const double Aadd = r.vAux[0] * r.d * r.bw * 0.01;
    if (t < 0) {
      r.asAddShearFree = Aadd;
    } else {
      r.asAddShear[t] = Aadd;
      if (!platte && Aadd > r.as[t]) {
        r.as[t] = Aadd;
        w.asBending[t] = std::max(w.asBending[t], Aadd);
        r.flags |= kZeileSchubLaengs;
      }
    }
  }
}

// Maxima of the stirrup, joint and torsion areas over the rows; a failed design voids them.
void Schub_Maxima(Kern& k, const Result15& r, int s) {
  Btn015_Struct& w = k.w;
  const bool neu = k.family != 0;
  const double a =
      (neu && w.jointCheck && w.flangeSide == 1 && r.asJoint >= -0.1) ? r.asJoint : 0.0;
  if (s & kSchubFehler) {
    w.aswTotalMax = -1.0;
    if (s & 0x80) w.aswFlangeMax[0] = w.aswFlangeMax[1] = -1.0;
  } else {
    Maximum(w.aswTotalMax,
            std::max({std::max(a, r.aswCalc) + 2.0 * r.aswT[0], r.aswMin, w.aswLayer}));
    if (s < 0) {
      w.aswFlangeMax[0] = w.aswFlangeMax[1] = -1.0;
    } else {
      for (int p = 0; p < 2; ++p) Maximum(w.aswFlangeMax[p], r.asw[p + 1] + 2.0 * r.aswT[p + 1]);
    }
  }
  if (r.asJoint >= -0.1)
    Maximum(w.asJointMax, r.asJoint);
  else
    w.asJointMax = w.aswMax = -1.0;
  if ((s & kSchubVersagen) || r.asJoint < -0.1)
    w.aswMax = w.asJointMax = -1.0;
  else
    Maximum(w.aswMax, std::max({r.asw[0], a, w.aswLayer}));
  if (s & kSchubTorsionVersagen)
    w.aswTMax = -1.0;
  else
    Maximum(w.aswTMax, r.aswT[0]);
  for (int p = 0; p < 3; ++p) {
    if (s & kSchubFehler)
      w.aslTMax[p] = -1.0;
    else
      Maximum(w.aslTMax[p], r.aslT[p]);
  }
}

// Shear and torsion design of one row that has a bending design.
void Schub_Zeile(Kern& k, int i, const double riss[2][2], Schub_Data& sd) {
  Result15& r = k.w.results[i];
  const Last15& row = k.w.mainSet.rows[i];
  const int dir = Richtung(k, i);
  double A[2] = {r.as[0], r.as[1]};
  for (int l = 0; l < 2; ++l)
    if (A[l] > 0.001) A[l] = std::max(A[l], riss[dir][l]);
  if (Kreis(k)) Kreis_Zuglagen(k, r, A);
  const Schub_Laengs L = Laengsbewehrung_VRdc(k, r, row, dir, A);
  Schub_Eingabe(k, r, row, dir, L, sd);
  if (k.m.oenorm) Oenorm_Stahlspannung(k, r, row, A, L, sd);
  const int s = Schubbemessung(k.family, &sd);
  Schub_Ergebnisse(k, r, sd);
  r.vRd = Calc_Schubtragfaehigkeit(&sd, r.asw[0], 0);
  Schub_Flags(k, r, s);
  Schub_Zusatzlaengs(k, r, s, L.t);
  Schub_Maxima(k, r, s);
}

void Schubschritt(Kern& k) {
  Btn015_Struct& w = k.w;
  const bool neu = k.family != 0;
  Schub_Data sd;
  Init_Schub_Data(&sd);
  double riss[2][2] = {{0, 0}, {0, 0}};
  if (neu) Rissflaechen(k, riss);
  const int ende = neu ? k.crackStart : w.mainSet.rowCount;
  for (int i = 0; i < ende; ++i) {
    Result15& r = w.results[i];
    const bool platte = Platte(w.elementType);
    if ((r.flags & kZeileFehler) || (!platte && (r.as[0] < -0.001 || r.as[1] < -0.001)))
      r.flags |= kZeileOhneSchub;
    else
      Schub_Zeile(k, i, riss, sd);
    if (r.flags & kZeileFehlerMaske) Schub_Markieren(r);
    if (r.flags & kZeileOhneZugLage) r.flags2 |= 0x400;
  }
}

}  // namespace calc15
