// Section design core: set-up, cracking-moment rows, bending design of a row, member minimum
// and the run of a call (the shear step is in calc_15_schub.cpp, the check chain in
// calc_15_nachweis.cpp).
#include "stbnch/calc_15.h"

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
#include "stbnch/calc_15_intern.h"
#include "stbnch/nachweis_15.h"
#include "stbnch/nwcalc_15.h"
#include "ui/dbgalloc.h"

namespace calc15 {

constexpr const char* kQuelle = "stbnch\\calc_15";

// Relative eccentricity e/h below which a compressed section counts as centrically loaded:
// 0.35 under the Eurocodes, 0.30 under the other codes.
constexpr double kExzGrenzeEN = 0.35;
constexpr double kExzGrenze = 0.30;

Speicher sp;
double exz_grenze = kExzGrenze;

// The last cracking-row designs: the same section with the same laws under the same forces
// gives the same design, so the rows of every point of a beam need it once. The key holds
// every value of the section that the design reads. A few are kept, as the points of a
// beam change between the cracking rows of the upper and the lower face.
constexpr int kRissSchluessel = 20 + 9 + 44 + 4 * kQmMaxStrips + 2 * kQmMaxBars;
struct Riss_Bemessung {
  bool gueltig;
  int n;
  double key[kRissSchluessel];
  int rc;
  QmBemessungRes res;
};
constexpr int kRissMerker = 4;
Riss_Bemessung riss_memo[kRissMerker];
int riss_naechster = 0;
bool riss_memo_an = true;

void Riss_Memo_Vergessen() {
  for (Riss_Bemessung& r : riss_memo) r.gueltig = false;
  riss_naechster = 0;
}

int Riss_Schluessel(const Qm_Struct& q, double N, double M, double gamma, int mode, double* k) {
  int n = 0;
  for (double v : {static_cast<double>(q.nStrips), q.h, q.zRef, q.zLayerTop, q.zLayerBot,
                   q.rBarsOuter, q.rBarsInner, q.designPar1, q.designPar2, q.circleMark,
                   q.designPar4, static_cast<double>(q.nBars), static_cast<double>(q.designFlags),
                   q.circleOffset, N, M, gamma, static_cast<double>(mode)})
    k[n++] = v;
  const Qm_Betonlinie& c = q.concrete;
  for (double v : {c.fc, c.eps_cu, c.eps_c2, c.n, c.fct, c.eps_ct_u, c.eps_ct, c.eps_0,
                   static_cast<double>(c.curveType)})
    k[n++] = v;
  for (const Qm_Stahllinie& s : q.steel)
    for (double v : {s.fy_t, s.k_t, s.eps_u_t, s.eps_lim, s.E_t, s.fy_c, s.k_c, s.eps_u_c, s.E_c,
                     static_cast<double>(s.subtractConcrete), static_cast<double>(s.reserved)})
      k[n++] = v;
  for (int i = 0; i < q.nStrips && i < kQmMaxStrips; ++i) {
    k[n++] = q.zTop[i], k[n++] = q.zBot[i], k[n++] = q.bTop[i], k[n++] = q.bBot[i];
  }
  for (int i = 0; i < q.nBars && i < kQmMaxBars; ++i) k[n++] = q.barArea[i], k[n++] = q.barZ[i];
  return n;
}

int Bemessung_Rissmoment(Qm_Struct* qm, double N, double M, double gamma, int mode,
                         QmBemessungRes* res) {
  if (!riss_memo_an) return Calc_Qm_Bemessung(qm, N, M, gamma, mode, res);
  double key[kRissSchluessel];
  const int n = Riss_Schluessel(*qm, N, M, gamma, mode, key);
  for (const Riss_Bemessung& r : riss_memo) {
    if (r.gueltig && r.n == n && std::memcmp(r.key, key, n * sizeof(double)) == 0) {
      *res = r.res;
      return r.rc;
    }
  }
  Riss_Bemessung& r = riss_memo[riss_naechster];
  riss_naechster = (riss_naechster + 1) % kRissMerker;
  r.rc = Calc_Qm_Bemessung(qm, N, M, gamma, mode, res);
  std::memcpy(r.key, key, n * sizeof(double));
  r.n = n;
  r.res = *res;
  r.gueltig = true;
  return r.rc;
}

// --- section set-up --------------------------------------------------------------------

void Bruttowerte(Kern& k) {
  Btn015_Struct& w = k.w;
  const double* d = w.dims;
  const double h = d[0];
  switch (w.elementType) {
    case 1: {
      const double hw = h - d[1], Aw = hw * d[3], zw = hw / 2.0;
      const double Af = d[1] * d[4], zf = hw + d[1] / 2.0;
      if (Aw <= 0.0 || Af <= 0.0) {
        w.zCentroid = w.inertiaGross = 0.0;
        break;
      }
      const double zs = (zw * Aw + zf * Af) / (Aw + Af);
      w.zCentroid = h - zs;
      w.inertiaGross = (Aw * (zs - zw) * (zs - zw) + d[3] * hw * hw * hw / 12.0 +
                        d[4] * d[1] * d[1] * d[1] / 12.0 + Af * (zs - zf) * (zs - zf)) *
                       0.0001;
      break;
    }
    case 2: {
      const double Ab = d[2] * d[5], zb = d[2] / 2.0;
      const double hw = h - d[1] - d[2], Aw = hw * d[3], zw = hw / 2.0 + d[2];
      const double At = d[1] * d[4], zt = hw + d[2] + d[1] / 2.0;
      if (Ab <= 0.0 || Aw <= 0.0 || At <= 0.0) {
        w.zCentroid = w.inertiaGross = 0.0;
        break;
      }
      const double zs = (Aw * zw + At * zt + Ab * zb) / (Ab + Aw + At);
      w.zCentroid = h - zs;
      w.inertiaGross = (Aw * (zs - zw) * (zs - zw) + At * (zs - zt) * (zs - zt) +
                        Ab * (zs - zb) * (zs - zb) + d[3] * hw * hw * hw / 12.0 +
                        d[4] * d[1] * d[1] * d[1] / 12.0 + d[5] * d[2] * d[2] * d[2] / 12.0) *
                       0.0001;
      break;
    }
    case 3: {
      const double r = d[0], ri = d[1];
      w.zCentroid = r;
      w.inertiaGross = ri > 0.001 ? (std::pow(2.0 * r, 4) - std::pow(2.0 * ri, 4)) *
                                        std::numbers::pi / 64.0 * 0.0001
                                  : std::pow(r, 4) * std::numbers::pi / 4.0 * 0.0001;
      return;  // the reference depth of the circle stays at its centre
    }
    case 4: return;
    default:  // rectangle and the plate strips
      w.zCentroid = 0.5 * h;
      w.inertiaGross = h * h * h * d[3] / 12.0 * 0.0001;
      break;
  }
  k.qm.zRef = 0.01 * w.zCentroid;
}

void Stablagen(Kern& k) {
  Btn015_Struct& w = k.w;
  Qm_Struct& qm = k.qm;
  if (!Kreis(k)) {
    sp.nBars = 2;
    sp.barZ[0] = qm.zLayerBot;
    sp.barA[0] = w.asLayer[0];
    sp.barZ[1] = qm.zLayerTop;
    sp.barA[1] = w.asLayer[1];
    return;
  }
  // Two rings around the centre: ring 1 (inner, n1 bars) first, then ring 2 (32 bars).
  const double a0 = w.asLayer[0], a1 = w.asLayer[1];
  int n1 = 0;
  if (w.dims[1] > 0.0 && a1 > 1e-5 && a1 - 0.001 < a0 && a0 > 0.0)
    n1 = std::min(32, static_cast<int>(32.0 * a1 / a0));
  int n = 0;
  for (int j = 0; j < n1; ++j, ++n) {
    sp.barZ[n] = qm.zRef + qm.rBarsInner * std::sin(2.0 * std::numbers::pi * j / n1);
    sp.barA[n] = a1 / n1;
  }
  for (int j = 0; j < 32; ++j, ++n) {
    sp.barZ[n] = qm.zRef + qm.rBarsOuter * std::sin(2.0 * std::numbers::pi * j / 32.0);
    sp.barA[n] = a0 / 32.0;
  }
  sp.nBars = n;
  qm.zLayerTop = qm.zRef - qm.rBarsOuter;
  qm.zLayerBot = qm.zRef + qm.rBarsOuter;
}

// Spiral-confined column after DIN 1045 (1988) 17.3.2: the terms of the spiral's share.
void Umschnuerung(Kern& k) {
  Btn015_Struct& w = k.w;
  if (!(Kreis(k) && w.spiralSwitch && w.calcMode == 0 && k.family == 0)) return;
  const double* d = w.dims;
  double lam = d[0] > 0.0 ? 200.0 * d[2] / d[0] : 0.0;
  lam = std::clamp(lam, 10.0, 20.0);
  k.spiralAk = 0.0001 * std::numbers::pi * d[3] * d[3];
  const int g = std::clamp(w.stirrupGrade, 0, 2);
  const double betaW[3] = {220.0, 420.0, 500.0}, C[3] = {220.0, 420.0, 420.0};
  const int kl = std::clamp(k.m.beton[0].grade, 0, 4);
  const double A[5] = {0, 1.6, 1.7, 1.8, 1.9}, B[5] = {1.9, 0.42, 0.39, 0.37, 0.36};
  const double fcd = k.m.beton[0].f_cd;
  w.spiralValues[0] = std::numbers::pi * (0.02 * d[3]) *
                      (0.01 * std::numbers::pi * d[4] * d[4] / 4.0 * 0.0001) / (0.01 * d[5]) *
                      betaW[g] * 1000.0;
  w.spiralValues[1] = 1000.0 * (2.3 * w.concreteArea - 1.4 * k.spiralAk) * B[kl] * fcd;
  w.spiralValues[2] = 1000.0 * B[kl] * C[g];
  k.spiralK = A[kl] * 0.5 * (30.0 - lam) * 0.1;
}

void Rissmomentzeilen(Kern& k) {
  Btn015_Struct& w = k.w;
  Last15_Struct& set = w.mainSet;
  k.crackStart = set.rowCount;
  const bool annex_regeln = !k.eurocode || (k.m.ec2 && k.m.ec2->annex_code != 0);
  if (!((k.rule == 1 || k.rule == 2) && annex_regeln && !k.m.oenorm)) return;
  const int n = set.rowCount;
  if (n < k.nLayers || w.inertiaGross <= 0.0) return;
  k.crackStart = n - k.nLayers;
  // Cracking moment M_cr = f_ctm W (kNm): f_ctm in N/mm², inertiaGross in cm⁴/10 000.
  const double fctm = k.m.beton[0].f_ctm;
  const double yu = k.h - w.zCentroid, yo = w.zCentroid;
  Last15& pos = set.rows[k.crackStart];
  Last15& neg = set.rows[k.crackStart + 1];
  pos.N = neg.N = 0.0;
  pos.M = yu > 0.0 ? fctm * w.inertiaGross / yu * 10.0 : 0.0;
  neg.M = yo > 0.0 ? -fctm * w.inertiaGross / yo * 10.0 : 0.0;
  if (w.elementType == 5 || w.elementType == 7) {
    pos.M2 = pos.M;
    neg.M2 = neg.M;
    pos.N2 = neg.N2 = 0.0;
  }
}

void Einrichten(Kern& k) {
  Bruttowerte(k);
  Stablagen(k);
  sp.param[0] = k.w.srScale[0];
  sp.param[1] = k.w.srScale[1];
  sp.param[2] = k.w.srScale[2];
  sp.param[3] = 2.0;
  sp.forces[2] = 0.0;
  Umschnuerung(k);
  Rissmomentzeilen(k);
}

// Drops the cracking-moment rows that no ordinary row needs (rules 1 and 2).
void Rissmomentzeilen_Kuerzen(Kern& k) {
  Btn015_Struct& w = k.w;
  bool pos = false, neg = false;
  for (int j = 0; j < k.crackStart; ++j) {
    const Result15& r = w.results[j];
    if (r.flags & kZeileBauteilMindest) continue;
    if (std::max(r.as[0], r.as[1]) <= 0.005) continue;
    if (k.rule == 1 && ((r.flags & (kZeileDruckKleinExz | kZeileZugKleinExz)) || r.epsS1 <= 0.001))
      continue;
    const double M = w.mainSet.rows[j].M;
    if (M > -0.001) pos = true;
    if (M < 0.001) neg = true;
  }
  Last15_Struct& set = w.mainSet;
  if (Platte(w.elementType)) {
    if (w.elementType == 5 || w.elementType == 7) {
      if (!pos) set.rows[k.crackStart].M = set.rows[k.crackStart].M2 = 0.0;
      if (!neg) set.rows[k.crackStart + 1].M = set.rows[k.crackStart + 1].M2 = 0.0;
    }
    return;
  }
  if (!pos) {
    set.rows[k.crackStart].M = set.rows[k.crackStart + 1].M;
    --set.rowCount;
  }
  if (!neg) --set.rowCount;
}

// --- bending design of a row -----------------------------------------------------------

// Steel laws at characteristic strength without hardening (cracking-moment rows), or back
// at the design values: law 0 (upper layer) from item 1, the others from item 0.
void Stahllinien(Kern& k, bool charakteristisch) {
  for (int l = 0; l < 4; ++l) {
    const Bewehrung_Struct& s = k.m.bewehrung[l == 0 ? 1 : 0];
    Qm_Stahllinie& L = k.qm.steel[l];
    const double fy = charakteristisch ? s.f_yd * k.m.gamma_s * 1000.0 : s.f_yd * 1000.0;
    const double kk = charakteristisch || s.f_yd <= 0.0 ? 1.0 : s.f_td / s.f_yd;
    L.fy_t = L.fy_c = fy;
    L.k_t = L.k_c = kk;
  }
}

// EN 1992-1-1 3.1.7 / DIN 1045-1 9.1.6: a centrically compressed row takes eps_c2 = -2.2
// per mille where the law holds -2.0; every other row the value at entry. True when the
// rule applied.
bool Zentrisch_Druck(Kern& k, double N, double M) {
  Qm_Betonlinie& c = k.qm.concrete;
  const bool regel = k.family != 0 && !(k.eurocode && k.m.ec2 && k.m.ec2->annex_code == 0) &&
                     !k.oenorm && !k.m.beton[0].lightweight;
  if (regel && N < -0.001 && std::fabs(M / N) / k.h < 0.001) {
    if (std::fabs(c.eps_c2 + 0.002) < 1e-6) c.eps_c2 = -0.0022;
    return true;
  }
  c.eps_c2 = k.epsC2Entry;
  return false;
}

void Zeile_Vorbereiten(Kern& k, int i, Zeile& z) {
  Btn015_Struct& w = k.w;
  Result15& r = w.results[i];
  const Last15& row = w.mainSet.rows[i];
  r.flags = r.flags2 = 0;
  if (w.calcMode == 0) k.qm.designPar1 = k.family == 0 ? w.minReinfFactor : 0.0;
  const int dir = Richtung(k, i);
  z.aTop = dir ? w.axisTop2 : w.dims[6];
  z.aBot = dir ? w.axisBottom2 : w.dims[7];
  if (Platte(w.elementType)) {
    k.qm.zLayerTop = 0.01 * z.aTop;
    k.qm.zLayerBot = 0.01 * (k.h - z.aBot);
    sp.barZ[0] = k.qm.zLayerBot;
    sp.barZ[1] = k.qm.zLayerTop;
  }
  if (!Kreis(k)) {
    sp.barA[0] = w.asLayer[2 * dir];
    sp.barA[1] = w.asLayer[2 * dir + 1];
  }
  z.N = row.N;
  z.M = row.M;
  z.w = 0.0;
  if (k.family == 0) {
    if (row.gamma > 0.001) r.flags |= kZeileEigenGamma;
    z.w = row.wFactor;
  }
  z.N2 = row.N2;
  z.M2 = row.M2;
  z.riss = k.family != 0 && i >= k.crackStart;
  if (Zentrisch_Druck(k, z.N, z.M)) r.flags |= 0x100000;
  // Spiral-confined column: the spiral's share of the axial force.
  z.dN = 0.0;
  if (k.spiralAk > 0.0) {
    const double Nt = z.w * z.N2 + 2.1 * z.N;
    if (Nt < -0.001) {
      const double e8 = 8.0 * std::fabs(z.w * z.M2 + 2.1 * z.M) / std::fabs(Nt);
      const double dk = 0.02 * w.dims[3];
      if (e8 < dk) {
        double dN = (k.spiralK * w.spiralValues[0] -
                     (w.concreteArea - k.spiralAk) * k.m.beton[0].f_cd * 1000.0) *
                    (1.0 - e8 / dk) / 2.1;
        z.dN = -std::max(dN, 0.0);  // larger in magnitude (compression negative)
      }
    }
  }
  // Minimum eccentricity e0 = max(h/30, 20 mm), EN 1992-1-1 6.1 (4).
  z.dM = 0.0;
  if (w.calcMode == 0 && k.eurocode && !Platte(w.elementType) && w.minEccSwitch && z.N < -0.001) {
    const double e0 = std::max(0.01 * k.h / 30.0, 0.02);
    if (100.0 * e0 - 0.001 > 100.0 * std::fabs(z.M / z.N)) {
      const double dM = -z.N * e0;
      z.dM = z.M < -0.001 ? -dM : dM;
    }
  }
}

// Strains, depths and lever arm of a design result into the row.
void Dehnungen_Uebernehmen(Kern& k, Result15& r, const Zeile& z) {
  const QmBemessungRes& q = k.res;
  const double h = k.h;
  const double et = q.epsTop, eb = q.epsBot, e1 = q.epsLayerTop, e2 = q.epsLayerBot;
  if (et == 0.0 && eb == 0.0) {
    r.epsC = r.epsOther = r.epsS1 = r.epsS2 = 0.0;
    r.naAngle = 0.0;
    r.compressedBottom = 0;
    r.d = Kreis(k) ? k.w.dims[0] : h - std::max(z.aTop, z.aBot);
    r.zCompression = 0.0;
    return;
  }
  if (et <= 0.0 || eb <= 0.0) {
    if (et > eb) {
      r.epsC = eb * 1000.0, r.epsOther = et * 1000.0;
      r.epsS1 = e1 * 1000.0, r.epsS2 = e2 * 1000.0;
      r.naAngle = 270.0;
      r.compressedBottom = 1;
      r.zCompression = h - 100.0 * q.zConcrete;
    } else {
      r.epsC = et * 1000.0, r.epsOther = eb * 1000.0;
      r.epsS1 = e2 * 1000.0, r.epsS2 = e1 * 1000.0;
      r.naAngle = 90.0;
      r.compressedBottom = 0;
      r.zCompression = 100.0 * q.zConcrete;
    }
    const bool oben = r.compressedBottom == 0;
    double d;
    if (q.zTension >= 0.0 && r.epsS1 >= kEps23)
      d = oben ? 100.0 * q.zTension : h - 100.0 * q.zTension;
    else if (r.epsS1 >= kEps23)
      d = oben ? h - z.aBot : h - z.aTop;
    else {
      const double delta = r.epsC - r.epsOther;
      d = delta < 0.0 ? r.epsC / delta * h : h;
    }
    d = std::min(d, h);
    if (d < 0.001) d = Kreis(k) ? h - k.w.dims[7] : h - 0.5 * (z.aTop + z.aBot);
    r.d = d;
    return;
  }
  // Both edges in tension.
  r.epsC = std::min(et, eb) * 1000.0, r.epsOther = std::max(et, eb) * 1000.0;
  r.epsS1 = std::max(e1, e2) * 1000.0, r.epsS2 = std::min(e1, e2) * 1000.0;
  r.naAngle = et > eb ? 270.0 : 90.0;
  r.compressedBottom = q.As1 > q.As2 ? 1 : 0;
  r.d = Kreis(k) ? k.w.dims[0] : h - z.aTop - z.aBot;
  r.zCompression = 0.0;
}

// Designs one row (calcMode 0). False when the row failed (flags 0x40 or 0x800).
bool Zeile_Bemessen(Kern& k, int i, Zeile& z, double* rho_out, bool nur_dehnungen) {
  Btn015_Struct& w = k.w;
  Result15& r = w.results[i];
  const Last15& row = w.mainSet.rows[i];
  QmBemessungRes& q = k.res;
  const double hm = 0.01 * k.h;
  if (!nur_dehnungen) {
    r.epsC = r.epsS1 = r.epsS2 = r.epsOther = 0.0;
    r.compressedBottom = -1;
    r.xi = 0.0;
    r.zRatio = 1.0;
  }
  double gamma = row.gamma > 0.001 ? row.gamma : 1.75;
  double Ns = 0.0, Ms = 0.0, rho = 0.0;
  for (int pass = 0;; ++pass) {
    if (k.family == 0 && row.gamma > 0.001) r.flags |= kZeileEigenGamma;
    if (z.riss) r.flags |= kZeileMindest;
    if (std::fabs(z.dM) > 0.001) r.flags2 |= 0x2000;
    if (gamma < kEps23) {
      r.flags |= kZeileFehler;
      return false;
    }
    Ns = (gamma * (z.N + z.dN) + z.w * z.N2) / gamma;
    Ms = (gamma * (z.M + z.dM) + z.w * z.M2) / gamma;
    sp.forces[0] = Ns;
    sp.forces[1] = Ms;
    const Bewehrung_Struct& s0 = k.m.bewehrung[0];
    sp.param[2] = w.designMode == 1 ? s0.eps_lim : s0.eps_uk;
    int mode = w.designMode;
    if ((w.designMode == 0 || w.designMode == 1) && !Kreis(k)) {
      const double eh = std::fabs(Ns) > 0.001 ? std::fabs(Ms / Ns) / hm : 10.0;
      if (Ns < -0.001 && eh < exz_grenze) {
        if (mode != 3) r.flags |= kZeileSymmetrisch;
        mode = 3;
        r.flags2 |= 0x800;
        r.flags |= kZeileDruckKleinExz;
      } else if (Ns < -0.001 && eh < 10.0 * exz_grenze) {
        r.flags2 |= 0x800;
      } else if (Ns > 0.001) {
        const double zN = 100.0 * Ms / Ns + w.zCentroid;
        if (zN > z.aTop + kEps23 && zN < k.h - z.aBot - kEps23 && w.designMode == 1)
          sp.param[2] = s0.eps_uk;
      }
    }
    const int qmode = mode == 3 ? 1 : 0;
    if (z.riss) Stahllinien(k, true);
    const bool gegeben = k.family != 0 && !z.riss && w.designMode == 2 && !Kreis(k);
    k.qm.nBars = 0;
    if (gegeben) {
      k.qm.nBars = 2;
      k.qm.barZ[0] = k.qm.zLayerBot;
      k.qm.barZ[1] = k.qm.zLayerTop;
      k.qm.barArea[0] = 0.0001 * w.asBasis[0];
      k.qm.barArea[1] = 0.0001 * w.asBasis[1];
    }
    const int rc = z.riss && !gegeben ? Bemessung_Rissmoment(&k.qm, Ns, Ms, gamma, qmode, &q)
                                      : Calc_Qm_Bemessung(&k.qm, Ns, Ms, gamma, qmode, &q);
    if (z.riss) Stahllinien(k, false);
    if (gegeben && q.nBars == 0) {
      r.flags |= 0x80000;
      sp.barA[0] = sp.barA[1] = 0.0;
    }
    if (q.nBars == 2) {
      q.As2 += q.barArea[0];
      q.As1 += q.barArea[1];
      q.AsTotal = q.As1 + q.As2;
    }
    k.qm.nBars = 0;
    // -2: the approximate equal-area state, usable when it reaches the factor.
    const bool ungenau_ok = rc == -2 && q.gamma >= gamma - 0.005;
    if (rc == -4 || rc >= 1 || (rc == -2 && !ungenau_ok) ||
        (rc == 0 && g_Unbewehrt && q.AsTotal > kEps23)) {
      r.flags |= kZeileFehler;
      return false;
    }
    if (rc == -1) {
      r.flags |= 0x400;
      const double a = std::max(q.As1, q.As2);
      q.As1 = q.As2 = a;
      q.AsTotal = 2.0 * a;
      sp.barA[0] = sp.barA[1] = a;
      if (Calc_Dehnungszustand(&k.qm, sp.barA, sp.barZ, 2, Ns, Ms, 0, &q.epsTop, &q.epsBot) >= 1) {
        r.flags |= kZeileFehler;
        return false;
      }
      Set_Lagendehnungen(&k.qm, &q);
    }
    const double summe = Kreis(k) ? q.AsTotal : q.As1 + q.As2;
    rho = w.concreteArea > 0.0 ? summe / w.concreteArea * 100.0 : 0.0;
    if (q.flags & 1) r.flags |= kZeileMindest;
    const double mmin = k.family == 0 ? k.qm.designPar1 : 0.0;
    if (rho > w.maxRatioUsed - 0.001 || rho < mmin + 0.001 || std::fabs(q.gamma - gamma) < 0.001 ||
        z.w < kEps23)
      break;
    gamma = q.gamma;
    if (pass + 1 > 9) {
      r.flags |= kZeileUngenau;
      return false;
    }
  }
  *rho_out = rho;
  if (!nur_dehnungen) {
    r.gamma = q.gamma;
    if (row.gamma > 0.001) {
      r.gamma = row.gamma;
      if (z.riss) r.flags |= kZeileMindest;
    }
    if (Kreis(k)) {
      const double A = q.AsTotal;
      if (A > kEps23) {
        r.as[0] = 10000.0 * A / (q.ringShare + 1.0);
        r.as[1] = q.ringShare * r.as[0];
      } else {
        r.as[0] = r.as[1] = A;
      }
    } else {
      r.as[1] = q.As1 > kEps23 ? 10000.0 * q.As1 : q.As1;
      r.as[0] = q.As2 > kEps23 ? 10000.0 * q.As2 : q.As2;
    }
  }
  Dehnungen_Uebernehmen(k, r, z);
  // Eccentricity flags of the final design forces.
  if (Ns < -0.001) {
    const double eh = std::fabs(Ms / Ns) / hm;
    if (eh < exz_grenze) {
      r.flags2 |= 0x800;
      r.flags |= kZeileDruckKleinExz;
    } else if (eh < 10.0 * exz_grenze) {
      r.flags2 |= 0x800;
    }
  } else if (Ns > 0.001 && std::fabs(Ms / Ns) / hm < 0.2) {
    r.flags |= kZeileZugKleinExz;
  }
  sp.forces[0] = Ns;
  sp.forces[1] = Ms;
  return true;
}

// --- member minimum reinforcement ------------------------------------------------------

// Column rule A: total minimum area (cm²) from the axial force, EN 1992-1-1 9.5.2 (2) and
// DIN 1045-1 13.5.2.
double Stuetze_A(const Kern& k, double N) {
  const StahlBeton_Struct& m = k.m;
  const NAD_EC2_Data* nad = m.ec2;
  const double Ac = k.w.concreteArea * 10000.0;
  if (k.eurocode && nad && nad->annex_code == 0 && nad->mode_95 == 1) return nad->par_26;
  if (m.oenorm) return 0.0028 * Ac;
  if (std::fabs(N) >= 0.3 * m.beton[0].f_cd * k.w.concreteArea * 1000.0) {
    const double Aa = 0.0015 * Ac, Ab = 0.003 * Ac;
    if (Get_StahlBeton_Modus() != 1) {
      const double fyd = m.bewehrung[0].f_yd;
      double A = fyd > 0.0 ? 0.15 * std::fabs(N) * 10.0 / fyd : 0.0;
      A = std::max(A, Aa);
      if (!k.eurocode) A = std::min(A, Ab);
      return A;
    }
    return !k.eurocode && !m.din_fb102 ? Aa : Ab;
  }
  return 0.0015 * Ac;
}

// Column rule B: minimum area of layer i (cm², before halving).
double Stuetze_B(const Kern& k, double N, int i) {
  const StahlBeton_Struct& m = k.m;
  const NAD_EC2_Data* nad = m.ec2;
  const double Ac = k.w.concreteArea * 10000.0;
  const double fyd = m.bewehrung[std::min(i, m.n_bewehrung - 1)].f_yd;
  const double aus_N = fyd > 0.0 ? std::fabs(N) * 10.0 / fyd : 0.0;
  if (m.en1992_1 && nad) {
    const double A = nad->col_as_min_mode == 1 ? nad->col_as_min_n : nad->col_as_min_n * aus_N;
    return std::max(A, nad->col_as_min_ac * Ac);
  }
  if (m.en1992_2 && nad) {
    const double A =
        nad->col_as_min_mode_br == 1 ? nad->col_as_min_n_br : nad->col_as_min_n_br * aus_N;
    return std::max(A, nad->col_as_min_ac_br * Ac);
  }
  if (m.oenorm) return std::max(0.15 * aus_N, 0.0028 * Ac);
  const double A = 0.15 * aus_N;
  return !m.din_fb102 && k.family != 0 ? std::max(A, 0.003 * Ac) : A;
}

// Beam rule: rho b_t d' (cm²). EN 1992-1-1 (9.1N): A_s,min = k f_ctm / f_yk b_t d, at least
// the lower bound b_t d of the annex.
double Balken_Mindest(const Kern& k, const Result15& r, double M) {
  const StahlBeton_Struct& m = k.m;
  const NAD_EC2_Data* nad = m.ec2;
  double d = r.d, bt = 0.0, rho = 0.0;
  const double b = k.w.elementType == 1 || k.w.elementType == 2 ? k.w.dims[3] : k.b;
  if (k.eurocode && nad && nad->annex_code == 0) {
    if (nad->mode_93 == 1) {
      rho = nad->as_min_factor, d = 1.0, bt = 1.0;
    } else {
      const double fyk = m.bewehrung[0].f_yk;
      rho = fyk > 0.0 ? nad->as_min_factor * m.beton[0].f_ctm / fyk : 0.0;
      rho = std::max(rho, nad->as_min_ratio);
      bt = b;
    }
  } else if (m.oenorm) {
    d = M > 0.001 ? k.h - k.w.zCentroid : k.w.zCentroid;
    const double fyd = m.bewehrung[0].f_yd;
    rho = std::max(fyd > 0.0 ? 1.22 / fyd : 0.0, 0.0028);
    bt = b;
    if (Get_Beton_fck_cube(m.beton[0].grade, 0) > 40.0) {
      // ÖNORM B 4700: the line through (40, 1.0) and (60, 1.3), extended.
      const double fck = m.beton[0].f_ck;
      rho *= 1.0 + (fck - 40.0) * 0.3 / 20.0;
    }
  }
  return rho * d * bt;
}

void Bauteil_Mindest(Kern& k, int i, const Zeile& z) {
  Btn015_Struct& w = k.w;
  Result15& r = w.results[i];
  const double N = z.N;
  const int dir = Richtung(k, i) + 1;
  const bool falsche_richtung = w.minReinfLayer != 0 && w.minReinfLayer != dir && k.nDir > 1;
  auto stuetze_A = [&] {
    const double Al = 0.5 * Stuetze_A(k, N);
    if (falsche_richtung) return;
    for (int j = 0; j < 2; ++j) {
      r.asMin[j] = Al;
      if (r.as[j] > -0.001 && r.as[j] < Al) {
        r.as[j] = Al;
        r.flags |= kZeileBauteilMindest;
      }
    }
  };
  auto stuetze_B = [&] {
    for (int j = 0; j < 2; ++j) {
      double Al = 0.5 * Stuetze_B(k, N, j);
      if (Kreis(k) && (w.dims[1] < 0.001 || std::fabs(r.as[1]) < 0.001)) {
        if (j == 1) break;
        Al = Stuetze_B(k, N, 0);
      }
      r.asMin[j] = Al;
      if (r.as[j] > -0.001 && r.as[j] < Al) {
        r.as[j] = Al;
        r.flags |= kZeileBauteilMindest;
      }
    }
  };
  auto balken = [&] {
    const double A = Balken_Mindest(k, r, z.M);
    if (falsche_richtung) return;
    for (int j = 0; j < 2; ++j) {
      r.asMin[j] = A;
      if (r.as[j] > 0.01 && r.as[j] < A) {
        r.as[j] = A;
        r.flags |= kZeileMindest;
      }
    }
  };
  if (k.rule != 0) {
    const bool beide_klein = r.as[0] < 0.005 && r.as[1] < 0.005;
    const int typ = w.elementType;
    if (w.memberKind == 3 || typ == 6) {
      stuetze_A();
    } else if (typ == 7 &&
               (k.rule == 3 ||
                (k.rule == 1 && ((r.flags2 & 0x800) || (r.flags & kZeileZugKleinExz))) ||
                (k.rule == 1 && std::fabs(N) > 0.001 && beide_klein))) {
      stuetze_A();
    } else if (w.memberKind == 2) {
      stuetze_B();
    } else if (!Platte(typ) && (k.rule == 3 || (k.rule == 1 && (r.flags2 & 0x800)) ||
                                (k.rule == 1 && N < -0.001 && beide_klein))) {
      stuetze_B();
    } else if (w.memberKind == 1 || ((k.rule == 1 || k.rule == 2) && !(r.flags2 & 0x800) &&
                                     !(r.flags & kZeileZugKleinExz))) {
      balken();
    }
  }
  // DIN 1045 (1988): the minimum area per layer of the input.
  if (k.family == 0 && w.minReinfOldFlag == 0 && k.qm.designPar1 > 0.001) {
    for (int j = 0; j < 2; ++j)
      if (r.as[j] < w.minReinfMode) {
        r.as[j] = w.minReinfMode;
        r.flags |= kZeileMindest;
      }
  }
}

// Ratio and compression-layer flags, x/d, lever arm and the shear width of a circle.
// x/d, the lever arm z/d and, for a circle, the shear width of row i from its strains.
void Zeile_Abschliessen_Dehnungen(Kern& k, int i) {
  Btn015_Struct& w = k.w;
  Result15& r = w.results[i];
  const double h = k.h;
  // x/d and the lever arm z/d.
  const bool dehnungen = r.epsC != 0.0 || r.epsOther != 0.0;
  if (dehnungen && r.d > 0.0) {
    const double delta = r.epsC - r.epsOther;
    if (delta != 0.0)
      r.xi = r.epsC / delta * h / r.d;
    else if (r.epsS1 < kEps23)
      r.xi = h / r.d;
    r.xi = std::clamp(r.xi, 0.0, 99.0);
    if (k.family != 0 && w.xdLimitInput > 0.001 && w.xdLimitInput < 1.0 &&
        std::fabs(r.xi - k.m.xi_limit) < 0.001)
      r.flags |= kZeileXiGrenze;
  } else {
    r.xi = 0.0;
  }
  if (r.d > 0.0) {
    r.zRatio = (r.d - r.zCompression) / r.d;
    if (r.epsC < 0.0 && r.epsS1 < kEps23) {
      r.zRatio = 2.0 * h / (3.0 * r.d);
      r.flags |= kZeileOhneZugLage;
    }
  }
  if (r.zRatio < 0.001) r.zRatio = 0.0;
  if (Kreis(k)) {
    // Shear width of a circle: the chord width 2 sqrt(y (D - y)) at depth y.
    const double D = h, a = w.dims[7];
    const double x = r.xi * r.d, zc = r.zCompression, zt = zc + r.zRatio * r.d;
    auto breite = [D](double y) {
      y = std::clamp(y, 0.0, D);
      return 2.0 * std::sqrt(y * (D - y));
    };
    if (x > D - a)
      r.bw = breite(zc);
    else if (x >= a)
      r.bw = k.family == 0 ? breite(x) : std::min(breite(zc), breite(zt));
    else if (zt >= a && zt <= D - a)
      r.bw = breite(zt);
    else {
      r.bw = breite(a);
      r.flags |= 0x40000000;
    }
    if (w.dims[1] > 0.001) r.bw = std::min(r.bw, D - 2.0 * w.dims[1]);
  }
}

void Zeile_Abschliessen(Kern& k, int i, double rho, double Ns, double Ms) {
  Btn015_Struct& w = k.w;
  Result15& r = w.results[i];
  const double h = k.h;
  if (rho > w.maxRatioUsed - 0.001) r.flags |= kZeileGradMax;
  if (Kreis(k)) {
    r.asMin[0] = r.as[0];
    r.asMin[1] = r.as[1];
  } else {
    const int t = r.compressedBottom == 1 ? 1 : 0, c = 1 - t;
    if (r.as[t] + 0.001 < r.as[c]) {
      r.flags |= kZeileDruckLage;
    } else if (k.family == 0 && r.as[c] > 0.01 * h * k.b + 0.001 && std::fabs(Ns) > 0.001 &&
               std::fabs(Ms / Ns) / h > 0.0035) {
      r.flags |= kZeileDruckLage;
    }
  }
  Zeile_Abschliessen_Dehnungen(k, i);
}

void Zeile_Fehler(Kern& k, int i) {
  Result15& r = k.w.results[i];
  r.epsC = r.epsS1 = r.epsS2 = r.epsOther = 0.0;
  r.naAngle = 0.0;
  for (int j = 0; j < 2; ++j) r.as[j] = r.asDesign[j] = r.asMin[j] = -1.0;
  r.xi = r.zRatio = -1.0;
}

void Lagenmaxima(Kern& k, int i) {
  const Result15& r = k.w.results[i];
  const int off = 2 * Richtung(k, i);
  for (int j = 0; j < 2; ++j) k.w.asBending[off + j] = std::max(k.w.asBending[off + j], r.as[j]);
}

}  // namespace calc15

using namespace calc15;

double Gamma_DIN1045_Dehnung(double epsS) {
  if (epsS > 3.0) return 1.75;
  if (epsS >= -0.001) return 2.1 - epsS * (1.0 / 3.0) * 0.35;
  return 2.1;
}

int Calc_15(Btn015_Struct* work, int, Qm_Struct** section, int nDir, int nLayers) {
  Btn015_Struct& w = *work;
  StahlBeton_Struct& m = w.material;
  const bool eurocode = m.en1992_1 || m.en1992_2;
  exz_grenze = eurocode ? kExzGrenzeEN : kExzGrenze;
  if (!sp.first_done) {
    std::memset(&sp, 0, sizeof sp);
    sp.first_done = true;
  }
  Qm_Struct& qm = **section;
  // Fire design of the reduced section instead of the cold design.
  if (w.calcMode == 0 && w.fireSwitch) {
    const int r = Calc_15_Brand(&w, &qm, nDir, nLayers);
    if (r != 0) return r;
    const bool feuer = w.colFireSwitch && w.colFireMethod != 2;
    const bool druckzone = w.tightSwitch && w.tightMethod == 0;
    if (feuer || druckzone) {
      QmBemessungRes leer{};
      Kern k{w,
             m,
             qm,
             leer,
             nDir,
             nLayers,
             m.new_codes,
             0,
             eurocode,
             m.oenorm != 0,
             w.dims[0],
             w.dims[3],
             w.mainSet.rowCount,
             qm.concrete.eps_c2};
      if (Kreis(k)) k.h = k.b = 2.0 * w.dims[0];
      Stablagen(k);
      if (feuer) Feuerwiderstand(k);
      if (druckzone) Druckzone(k);
    }
    return 0;
  }
  // Every row needs its result record: rows without one cannot be designed, and leaving
  // them out would report the other rows as the member's result.
  if (static_cast<int>(w.results.size()) < w.mainSet.rowCount ||
      static_cast<int>(w.mainSet.rows.size()) < w.mainSet.rowCount)
    return 1;
  auto* res =
      static_cast<QmBemessungRes*>(Dbg_Calloc(kQuelle, 0, "Calc_15", 1, sizeof(QmBemessungRes)));
  if (!res) return 2;
  Kern k{w,           m,
         qm,          *res,
         nDir,        nLayers,
         m.new_codes, 0,
         eurocode,    m.new_codes && m.oenorm != 0,
         w.dims[0],   w.dims[3],
         0,           qm.concrete.eps_c2};
  if (k.family != 0 && w.calcMode == 0 && !g_Unbewehrt && w.minReinfMode > 0.001)
    k.rule = static_cast<int>(w.minReinfMode);
  if (Kreis(k)) k.h = k.b = 2.0 * w.dims[0];
  Einrichten(k);
  int ergebnis = 0;
  const bool profil = w.elementType == 1 || w.elementType == 2;
  auto ende = [&](int r) {
    qm.concrete.eps_c2 = k.epsC2Entry;
    Dbg_Free(kQuelle, 0, "Calc_15", res);
    return r;
  };
  if (profil && w.inertiaGross <= 0.0) return ende(1);  // a part of the section has no area
  if (w.calcMode == 1 || w.calcMode == 2 || w.calcMode == 3) return ende(Nachweismodus(k));
  if (w.calcMode != 4) {
    // Row loop.
    for (int i = 0; i < w.mainSet.rowCount; ++i) {
      Zeile z{};
      if (i == k.crackStart && (k.rule == 1 || k.rule == 2)) {
        Rissmomentzeilen_Kuerzen(k);
        if (i >= w.mainSet.rowCount) break;
      }
      Zeile_Vorbereiten(k, i, z);
      Result15& r = w.results[i];
      double rho = 0.0;
      bool ok = Zeile_Bemessen(k, i, z, &rho, false);
      if (ok) {
        r.asDesign[0] = r.as[0];
        r.asDesign[1] = r.as[1];
        Bauteil_Mindest(k, i, z);
        Zeile_Abschliessen(k, i, rho, sp.forces[0], sp.forces[1]);
        // DIN 1045 (1988): a governing minimum is designed once more without it.
        if (k.family == 0 && (r.flags & kZeileMindest)) {
          k.qm.designPar1 = 0.0;
          if (r.epsC < 0.0) {
            if (w.shearSwitch) Zeile_Bemessen(k, i, z, &rho, true);
          } else {
            r.flags &= ~kZeileMindest;
            ok = Zeile_Bemessen(k, i, z, &rho, false);
            if (ok) {
              r.asDesign[0] = r.as[0];
              r.asDesign[1] = r.as[1];
              Zeile_Abschliessen(k, i, rho, sp.forces[0], sp.forces[1]);
            }
          }
        }
        if (ok && (k.family == 0 || i < k.crackStart)) Lagenmaxima(k, i);
      }
      if (r.flags & kZeileFehler) Zeile_Fehler(k, i);
    }
    // Cracking-moment rows into the layer maxima.
    if (k.family != 0)
      for (int j = k.crackStart; j < w.mainSet.rowCount; ++j) {
        const Result15& r = w.results[j];
        const int off = (j - k.crackStart) < 2 ? 0 : 2;
        for (int l = 0; l < 2; ++l) w.asBending[off + l] = std::max(w.asBending[off + l], r.as[l]);
      }
    Querverhaeltnis(w);
    if (w.shearSwitch) Schubschritt(k);
    Platten_Grad(k);
    if (Fehlertor(k)) return ende(1);
  }
  ergebnis = Nachweiskette(k);
  if (ergebnis >= 1) return ende(ergebnis);
  ergebnis = Summen(k);
  if (ergebnis == 0 && w.calcMode == 0) {
    if (w.colFireSwitch && w.colFireMethod != 2) Feuerwiderstand(k);
    if (w.tightSwitch && w.tightMethod == 0) Druckzone(k);
  }
  return ende(ergebnis);
}

void Reset_Calc_15() {
  std::memset(&sp, 0, sizeof sp);
  Riss_Memo_Vergessen();
  Set_Btn015_Werte_Cache(riss_memo_an);
}

void Set_Calc_15_Cache(bool an) {
  riss_memo_an = an;
  Riss_Memo_Vergessen();
  Set_Btn015_Werte_Cache(an);
}
