// Check chain of the section design core: the verifications after the design, the totals,
// the error gate, the degree of a plate, the compression zone, the verification modes with
// the given reinforcement and the fire resistance.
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

// --- check chain and totals ------------------------------------------------------------

bool Aktiv(double v) { return v > -0.001; }

int Nachweiskette(Kern& k) {
  Btn015_Struct& w = k.w;
  const int L = k.nLayers;
  for (int i = 0; i < L; ++i) {
    w.asBendingCopy[i] = w.asBending[i];
    if (w.asBending[i] > -kEps23) {
      w.asBending[i] = std::max(w.asBending[i], w.asBasis[i]);
      w.asSum += w.asBending[i];
    }
  }
  if (w.calcMode == 4 && k.family != 0 && w.fatigueSwitch && w.fatigueShearOn) {
    w.aswMax = w.aswTotalMax = w.aswLayer;
  }
  const bool tight = w.tightSwitch && w.tightMethod == 1;
  if (!(w.crackSwitch || w.fatigueSwitch || w.stressSwitch || tight)) return 0;
  const double b = k.b, h = k.h;
  double state1 = 0.0, state2 = 0.0;
  if (k.family != 0) Set_Nachweis_Niveau_Polynom(&k.m, 1.0, 1.0, 1);
  int ergebnis = 0;
  auto spaetere = [&](int ab) {  // marks the active checks after stage `ab` with -5.0
    if (ab < 1 && w.fatigueSwitch) w.asFatigue[0] = -5.0;
    if (ab < 2 && w.stressSwitch) w.asStress[0] = -5.0;
    if (ab < 3 && tight) w.asTightness[0] = -5.0;
  };
  bool gestoppt = false;
  if (w.crackSwitch) {
    for (auto& a : sp.crackArr) std::fill(std::begin(a), std::end(a), 0.0);
    for (int i = 0; i < L; ++i) sp.crackArr[0][i] = w.asBending[i];
    const int rc = Rissnachweis_15(&w, &w.crackSet, b, h, Kreis(k) ? w.dims[1] : 0.0, &state1,
                                   &state2, k.nDir, L, sp.crackArr[0], sp.crackArr[1],
                                   sp.crackArr[2], sp.crackArr[3], sp.forces, sp.param, sp.work);
    if (rc >= 1) {
      ergebnis = rc;
      gestoppt = true;
    } else {
      for (int i = 0; i < L; ++i) {
        const double out = sp.crackArr[0][i];
        if (out < 0.0) {
          w.asCrack[0] = out;
          spaetere(0);
          gestoppt = true;
          break;
        }
        w.asCrack[i] = out - w.asBending[i] < 0.001 ? 0.0 : out - w.asBending[i];
        w.asSum += w.asCrack[i];
      }
    }
  }
  // One further check of the chain: input = bending plus the earlier extra areas.
  auto stufe = [&](double* feld, int nr, auto aufruf) {
    double in[4] = {0, 0, 0, 0};
    double* frueher[3] = {w.asCrack, w.asFatigue, w.asStress};
    const bool an[3] = {w.crackSwitch != 0, w.fatigueSwitch != 0, w.stressSwitch != 0};
    for (int i = 0; i < L; ++i) {
      in[i] = w.asBending[i];
      for (int s = 0; s < nr; ++s)
        if (an[s] && Aktiv(frueher[s][0])) in[i] += frueher[s][i];
    }
    std::copy(in, in + 4, sp.fatigueArr);
    const int rc = aufruf(sp.fatigueArr);
    if (rc >= 1) {
      ergebnis = rc;
      gestoppt = true;
      return;
    }
    for (int i = 0; i < L; ++i) {
      const double out = sp.fatigueArr[i];
      if (out < 0.0) {
        feld[0] = out;
        spaetere(nr);
        gestoppt = true;
        return;
      }
      const double mehr = out - in[i];
      feld[i] = mehr < 0.001 ? 0.0 : mehr;
      w.asSum += feld[i];
    }
  };
  if (!gestoppt && w.fatigueSwitch)
    stufe(w.asFatigue, 1, [&](double* a) {
      return Schwingnachweis_15(&w, &w.fatigueSet, 0, 0, b, h, &state1, &state2, k.nDir, L, a,
                                sp.forces, sp.param, sp.work);
    });
  if (!gestoppt && w.stressSwitch)
    stufe(w.asStress, 2, [&](double* a) {
      return Spannungsnachweis_15(&w, &w.stressSet, 0, 0, b, h, &state1, &state2, 0, k.nDir, L, a,
                                  sp.forces, sp.param, sp.work);
    });
  if (!gestoppt && tight)
    stufe(w.asTightness, 3, [&](double* a) {
      return Dichtigkeit_15(&w, &w.tightSet, 0, 0, b, h, &state1, &state2, k.nDir, L, a, sp.forces,
                            sp.param, sp.work);
    });
  if (k.family != 0) Reset_Nachweis_Niveau_Polynom(&k.m);
  return ergebnis;
}

// Plates: the layers of the second direction at least the transverse ratio times those of
// the first, and the other way round.
void Querverhaeltnis(Btn015_Struct& w) {
  if (w.transverseRatio <= 0.001) return;
  for (int l = 0; l < 2; ++l) {
    if (w.transverseRatio * w.asBending[l] > w.asBending[l + 2])
      w.asBending[l + 2] = w.transverseRatio * w.asBending[l];
    else if (w.transverseRatio * w.asBending[l + 2] > w.asBending[l])
      w.asBending[l] = w.transverseRatio * w.asBending[l + 2];
  }
}

int Summen(Kern& k) {
  Btn015_Struct& w = k.w;
  int ergebnis = 0;
  for (int i = 0; i < k.nLayers; ++i) {
    const double teile[5] = {w.asBending[i], w.asCrack[i], w.asFatigue[i], w.asStress[i],
                             w.asTightness[i]};
    double s = 0.0;
    bool marke = false;
    for (double t : teile) {
      if (t <= -0.1) {
        marke = true;
        break;
      }
      s += t;
    }
    if (marke) {
      w.asTotal[i] = -1.0;
      ergebnis = 1;
    } else {
      w.asTotal[i] = s;
    }
  }
  return ergebnis;
}

// Failure gate: the first row whose bending design cannot be used fails the run.
bool Fehlertor(Kern& k) {
  Btn015_Struct& w = k.w;
  for (int i = 0; i < w.mainSet.rowCount; ++i) {
    const Result15& r = w.results[i];
    if (w.shearSwitch &&
        (r.flags & (kZeileSchubVersagen | kZeileTorsionVersagen | kZeileInteraktion))) {
      w.aswTotalMax = w.aswMax = w.aswTMax = w.asJointMax = -1.0;
      w.aswFlangeMax[0] = w.aswFlangeMax[1] = -1.0;
      for (double& a : w.aslTMax) a = -1.0;
    }
    if (!(r.flags & kZeileFehlerMaske)) continue;
    if (r.flags & kZeileFlaechenMaske)
      for (int l = 0; l < 4; ++l) w.asBending[l] = w.asBendingCopy[l] = -1.0;
    for (int l = 0; l < 4; ++l) {
      if (w.crackSwitch) w.asCrack[l] = -1.0;
      if (w.fatigueSwitch) w.asFatigue[l] = -1.0;
      if (w.stressSwitch) w.asStress[l] = -1.0;
      if (w.tightSwitch && w.tightMethod == 1) w.asTightness[l] = -1.0;
      if (w.fireSwitch) w.asFire[l] = -1.0;
      w.asTotal[l] = -1.0;
    }
    w.asSum = -1.0;
    return true;
  }
  return false;
}

// Plate elements: the sum of the two directions' largest layer areas against maxRatio.
void Platten_Grad(Kern& k) {
  Btn015_Struct& w = k.w;
  if (!Platte(w.elementType) || k.nDir < 2) return;
  const int ende = k.family != 0 ? k.crackStart : w.mainSet.rowCount;
  for (int e = 0; e + k.nDir <= ende; e += k.nDir) {
    double maxi[2] = {0, 0};
    bool ok = true;
    for (int j = e; j < e + k.nDir; ++j) {
      const Result15& r = w.results[j];
      if (r.flags & kZeileFehlerMaske) ok = false;
      const int dir = Richtung(k, j);
      maxi[dir] = std::max({maxi[dir], r.as[0], r.as[1]});
    }
    if (!ok || w.concreteArea <= 0.0) continue;
    const double rho = (maxi[0] + maxi[1]) / (w.concreteArea * 10000.0) * 100.0;
    if (rho > w.maxRatioUsed - 0.001)
      for (int j = e; j < e + k.nDir; ++j) w.results[j].flags |= kZeileGradMax;
  }
}

// Fire resistance check by load level over the bars of the module (EN 1992-1-2 5.3); its
// failure shows in the totals, not in the run's result.
// Depth (mm) of the concrete compression zone of the plane with the edge strains et, eb on
// a section of height h (m): 0 for a section in tension, the full height for a compressed
// or strain-free one.
double Druckzonenhoehe(double et, double eb, double h) {
  if (std::fabs(et - eb) < 2.0 * kEps23) et = eb = 0.5 * (et + eb);
  if (std::fabs(et) < kEps23 && std::fabs(eb) < kEps23) return 1000.0 * h;
  if (et > kEps23 && eb > kEps23) return 0.0;
  if (et < -kEps23 && eb < -kEps23) return 1000.0 * h;
  if (et > eb) return eb / (eb - et) * 1000.0 * h;  // compression at the bottom
  return et / (et - eb) * 1000.0 * h;
}

// Smallest and largest compression-zone depth (mm) over the rows of the main set for the
// section with its final reinforcement (asTotal), at the rows' own factor; the cracking-moment
// rows are not evaluated. Both -1.0 once a strain state fails, and when no row carries a load.
void Druckzone(Kern& k) {
  Btn015_Struct& w = k.w;
  double as[4] = {0, 0, 0, 0};
  for (int i = 0; i < k.nLayers && i < 4; ++i) as[i] = w.asTotal[i];
  w.tightXMin = 3.4028234663852886e38;
  w.tightXMax = 0.0;
  bool bewertet = false;
  double barA[64];
  for (int i = 0; i < w.mainSet.rowCount; ++i) {
    if (k.family != 0 && i >= k.crackStart) break;
    const Last15& row = w.mainSet.rows[i];
    const int dir = Richtung(k, i);
    const double NE = row.gamma * row.N, ME = row.gamma * row.M;
    if (std::fabs(NE) < 0.001 && std::fabs(ME) < 0.001) continue;
    Zentrisch_Druck(k, NE, ME);
    const int n = sp.nBars;
    if (Kreis(k)) {
      const int innen = n - 32;
      for (int j = 0; j < n; ++j) barA[j] = (j < innen ? as[1] / innen : as[0] / 32.0) * 1e-4;
    } else {
      barA[0] = as[2 * dir] * 1e-4;
      barA[1] = as[2 * dir + 1] * 1e-4;
    }
    bewertet = true;
    double et = 0.0, eb = 0.0;
    const int rc = Calc_Dehnungszustand(&k.qm, barA, sp.barZ, n, NE, ME, 0, &et, &eb);
    const double x = rc >= 1 ? -1.0 : Druckzonenhoehe(et, eb, k.qm.h);
    if (w.tightXMax > -0.1 && (x < -0.001 || x > w.tightXMax)) w.tightXMax = x;
    if (w.tightXMin > -0.1 && (x < -0.001 || x < w.tightXMin)) w.tightXMin = x;
  }
  k.qm.concrete.eps_c2 = k.epsC2Entry;
  if (!bewertet) w.tightXMin = w.tightXMax = -1.0;  // no depth, not a sentinel shown as one
}

// --- verification modes with the given reinforcement ------------------------------------

// Strains, depths and lever arm of the given strain plane (et top, eb bottom) of row i.
void Ebene_Uebernehmen(Kern& k, int i, const Zeile& z, double et, double eb) {
  Result15& r = k.w.results[i];
  const Qm_Struct& qm = k.qm;
  QmBemessungRes& q = k.res;
  Clear_QmBemessungRes(&q);
  q.epsTop = et;
  q.epsBot = eb;
  auto eps = [&](double zz) { return et + (eb - et) * zz / qm.h; };
  q.epsLayerTop = eps(qm.zLayerTop);
  q.epsLayerBot = eps(qm.zLayerBot);
  double Fc = 0.0, Mc = 0.0;
  Calc_Betonresultierende(&qm.concrete, qm.nStrips, qm.zTop, qm.zBot, qm.bSlope, qm.b0, et, eb, 0.0,
                          qm.h, &Fc, &Mc);
  q.zConcrete = Fc != 0.0 ? Mc / Fc : 0.0;
  const int laws[2] = {1, 0};
  Qm_Stahllinie gesetze[64];
  for (int j = 0; j < sp.nBars && j < 64; ++j) gesetze[j] = qm.steel[Kreis(k) ? 2 : laws[j % 2]];
  q.zTension = Calc_Zugschwerpunkt(sp.nBars, sp.barA, sp.barZ, &qm.concrete, gesetze, et, eb, qm.h,
                                   qm.circleOffset);
  Dehnungen_Uebernehmen(k, r, z);
  // Largest and smallest bar strain, smaller and larger edge strain.
  double emax = -1e100, emin = 1e100;
  for (int j = 0; j < sp.nBars; ++j) {
    emax = std::max(emax, eps(sp.barZ[j]));
    emin = std::min(emin, eps(sp.barZ[j]));
  }
  r.epsS1 = 1000.0 * emax;
  r.epsS2 = 1000.0 * emin;
  r.epsC = 1000.0 * std::min(et, eb);
  r.epsOther = 1000.0 * std::max(et, eb);
  r.naAngle = et > eb ? 270.0 : 90.0;
  k.w.stressEpsTopC = 1000.0 * et;
  k.w.stressEpsTopS = 1000.0 * (et > eb ? emax : emin);
  k.w.stressEpsBotS = 1000.0 * (et > eb ? emin : emax);
  k.w.stressEpsBotC = 1000.0 * eb;
  Zeile_Abschliessen_Dehnungen(k, i);
}

// calcMode 2: the strain state of the factored forces on the given bars; bars grow by
// 1e-5 m² (at most 100 times) while no state exists, and the grown areas become the given
// ones. False when none was found.
bool Zeile_Dehnungszustand(Kern& k, int i, const Zeile& z) {
  Btn015_Struct& w = k.w;
  Result15& r = w.results[i];
  const Last15& row = w.mainSet.rows[i];
  if (row.gamma <= 0.001) {
    r.gamma = 0.0;
    return true;
  }
  r.gamma = row.gamma;
  const double N = row.gamma * z.N + z.w * z.N2, M = row.gamma * z.M + z.w * z.M2;
  double et = 0.0, eb = 0.0;
  bool gewachsen = false;
  int versuch = 0;
  while (Calc_Dehnungszustand(&k.qm, sp.barA, sp.barZ, sp.nBars, N, M, 0, &et, &eb) >= 1) {
    if (++versuch > 100) {
      r.flags |= kZeileFehler;
      return false;
    }
    gewachsen = true;
    if (Kreis(k)) {
      const int innen = sp.nBars - 32;
      for (int j = innen; j < sp.nBars; ++j) sp.barA[j] += 1e-5 / 32.0;
    } else if (et < 0.001 && eb < 0.001) {
      sp.barA[0] += 1e-5, sp.barA[1] += 1e-5;
    } else {
      if (et > 0.001) sp.barA[1] += 1e-5;
      if (eb > 0.001) sp.barA[0] += 1e-5;
    }
  }
  if (gewachsen && !Kreis(k)) {
    const int dir = Richtung(k, i);
    w.asLayer[2 * dir] = sp.barA[0];
    w.asLayer[2 * dir + 1] = sp.barA[1];
    w.asGiven[0] = 10000.0 * sp.barA[1];
    w.asGiven[1] = 10000.0 * sp.barA[0];
  }
  Ebene_Uebernehmen(k, i, z, et, eb);
  return true;
}

// calcMode 1: the safety factor of the given reinforcement. False when the row failed.
bool Zeile_Sicherheit(Kern& k, int i, const Zeile& z) {
  Btn015_Struct& w = k.w;
  Result15& r = w.results[i];
  const Last15& row = w.mainSet.rows[i];
  const bool eigen = row.gamma > 0.001;
  double gamma = eigen ? row.gamma : 1.75;
  for (int pass = 0;; ++pass) {
    const double N = gamma * z.N + z.w * z.N2, M = gamma * z.M + z.w * z.M2;
    if (std::fabs(N) < kEps23 && std::fabs(M) < kEps23) return true;
    if (g_Unbewehrt) {
      // Plain concrete: no tension force, and the principal tensile stress within
      // alpha_ct,pl f_ctk;0.05 / gamma_c (EN 1992-1-1 (12.2)), 0.3 N/mm² otherwise.
      const double* d = w.dims;
      double s1 = 0.0, s2 = 0.0, t = 0.0, ss = 0.0;
      const int form = Platte(w.elementType) ? 0 : w.elementType;
      const bool ok = N <= 0.001 && Calc_Hauptspannungen(form, d[0], d[3], d[1], d[4], d[2], d[5],
                                                         N, M, 0.0, &s1, &s2, &t, &ss) == 1;
      double grenze = 0.3;
      if (k.eurocode && k.m.ec2 && k.m.gamma_c > 0.001)
        grenze = k.m.ec2->alpha_ct_pl * k.m.beton[0].f_ctk005 / k.m.gamma_c;
      if (!ok || s1 > grenze + 0.001) {
        r.safety = -1.0;
        r.flags |= kZeileFehler;
        return false;
      }
    }
    double lambda = 0.0, et = 0.0, eb = 0.0;
    if (Calc_Sicherheit(&k.qm, sp.barA, sp.barZ, sp.nBars, N, M, 0, &lambda, &et, &eb) >= 1) {
      r.safety = -1.0;
      r.flags |= kZeileFehler;
      return false;
    }
    r.safety = std::min(lambda, 1000.0);
    Ebene_Uebernehmen(k, i, z, et, eb);
    if (eigen || k.family != 0) {
      r.gamma = gamma;
      if (r.safety < 0.995) r.flags |= 0x200;
      return true;
    }
    const double neu = Gamma_DIN1045_Dehnung(r.epsS1);
    if (std::fabs(neu - gamma) < 0.009) {
      r.gamma = gamma;
      if (r.safety < 0.995) r.flags |= 0x200;
      return true;
    }
    if (pass >= 9) {
      r.gamma = gamma;
      r.flags |= kZeileUngenau;
      return true;
    }
    gamma = neu;
  }
}

// Verification modes 1 (safety factor), 2 (strain state) and 3 (internal forces of given
// edge strains) with the given reinforcement. Result code of the core.
int Nachweismodus(Kern& k) {
  Btn015_Struct& w = k.w;
  if (w.calcMode == 3) {
    double N = 0.0, M = 0.0;
    Calc_Qm_Schnittgroessen(&k.qm, sp.barA, sp.barZ, sp.nBars, 0.001 * w.stressEpsTopC,
                            0.001 * w.stressEpsBotC, 0, &N, &M);
    if (!std::isfinite(N) || !std::isfinite(M)) {
      if (!w.results.empty()) w.results[0].flags |= kZeileFehler;
      return 1;
    }
    w.nResult = N;
    w.mResult = M;
    return 0;
  }
  for (int i = 0; i < w.mainSet.rowCount; ++i) {
    Zeile z{};
    Zeile_Vorbereiten(k, i, z);
    Result15& r = w.results[i];
    r.compressedBottom = -1;
    r.safety = 0.0;
    const bool ok = w.calcMode == 1 ? Zeile_Sicherheit(k, i, z) : Zeile_Dehnungszustand(k, i, z);
    if (!ok) Zeile_Fehler(k, i);
  }
  k.qm.concrete.eps_c2 = k.epsC2Entry;
  if (w.calcMode == 1) {
    w.safetyMin = 1.0e6;
    for (int i = 0; i < w.mainSet.rowCount; ++i) {
      const double s = w.results[i].safety;
      if (s > 0.001) w.safetyMin = std::min(w.safetyMin, s);
    }
    if (w.safetyMin >= 1.0e6 || w.safetyMin < 0.999) return 1;
    if (w.safetyMin < 1.0) w.safetyMin = 1.0;
    return 0;
  }
  // calcMode 2: the given (possibly grown) reinforcement is the section's; totals.
  for (int l = 0; l < k.nLayers && l < 4; ++l) w.asBending[l] = 10000.0 * w.asLayer[l];
  Querverhaeltnis(w);
  return Summen(k);
}

void Feuerwiderstand(Kern& k) {
  Brand_Stablage bars{};
  bars.nBars = std::min(sp.nBars, kBrandStaebeMax);
  const int aussen = Kreis(k) ? 32 : 0;  // the circle's outer ring comes last
  for (int i = 0; i < bars.nBars; ++i) {
    bars.z[i] = sp.barZ[i];
    if (Kreis(k)) {
      const bool ring2 = i >= bars.nBars - aussen;
      const int n1 = bars.nBars - aussen;
      bars.layer[i] = ring2 ? 0 : 1;
      bars.share[i] = ring2 ? 1.0 / 32.0 : (n1 > 0 ? 1.0 / n1 : 0.0);
    } else {
      bars.layer[i] = i;
      bars.share[i] = 1.0;
    }
  }
  Calc_15_Feuerwiderstand_Lastniveau(&k.w, &k.qm, bars, k.crackStart, k.nLayers);
}

}  // namespace calc15
