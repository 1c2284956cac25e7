// One run of the section design core: check set-up, design section, result codes.
#include "stbnch/nachweis_15.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "material/kriech.h"
#include "material/matmode.h"
#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "nad/nadec2.h"
#include "rcsection/geometry.h"
#include "rcsection/qm.h"
#include "stbnch/btn015.h"
#include "stbnch/calc_15.h"
#include "stbnch/platte_15.h"
#include "ui/dbgalloc.h"

int g_Unbewehrt = 0;

namespace {

constexpr const char* kQuelle = "stbnch\\calc_15";
constexpr double kEps23 = 1.1920928955078125e-07;  // 2^-23, the single-precision epsilon

// Bar diameters of the bar table (mm) by diameter index.
constexpr double kStabDurchmesser[12] = {6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32};

// Cross-section area of a bar of the table (mm²); 0 outside the table.
double Stabflaeche(int index) {
  if (index < 0 || index >= 12) return 0.0;
  const double d = kStabDurchmesser[index];
  return std::numbers::pi * d * d / 4.0;
}

bool Platte(int type) { return type >= 5 && type <= 7; }

struct Meldung {
  std::FILE* stream;
  void operator()(const char* text) const {
    if (stream) std::fputs(text, stream);
  }
};

// Concrete perimeter exposed to drying (cm) by element type, for the notional size h0.
double Umfang(const Btn015_Struct& w) {
  const double* d = w.dims;
  switch (w.elementType) {
    case 3: return std::numbers::pi * (2.0 * d[0] + d[1]);  // radii: outer and inner circle
    case 5:
    case 6:
    case 7: return 2.0 * d[3];
    case 1: return 2.0 * (d[0] + d[4]);
    case 2: return 2.0 * (d[0] + d[1] + d[2] + d[4] + d[5] - 2.0 * d[3]);
    default: return 2.0 * (d[0] + d[3]);
  }
}

// Creep coefficient and shrinkage strain of the first concrete item (EN 1992-1-1 Annex B),
// for t = 25 550 days (70 years).
void Kriechen_Schwinden(Btn015_Struct& w, int code) {
  Beton_Struct& b = w.material.beton[0];
  if (!b.creep_flag && !b.shrink_flag) return;
  double h0 = b.h0;
  if (h0 < 0.001) {
    if (h0 > -0.001 || b.a_c < 0.001) b.a_c = w.concreteArea * 10000.0;
    if (h0 > -0.001 || b.u < 0.001) b.u = Umfang(w);
    h0 = b.u > 0.0 ? 2.0 * b.a_c / b.u : 0.0;
  }
  b.rh = std::clamp(b.rh, 40.0, 100.0);
  Set_Kriech_Norm(code);
  constexpr double kT = 25550.0;
  if (b.creep_flag) {
    const double t0 = std::min(b.t0, kT);
    b.phi = Calc_Kriechzahl(b.rh, b.cement_class, 10.0 * h0, t0, kT, b.f_cm) * b.phi_factor;
  }
  if (b.shrink_flag)
    b.eps_cs = Calc_Schwinddehnung(b.rh, b.cement_class, 10.0 * h0, 0.0, kT, b.f_cm, b.f_ck);
}

// Appends nLayers zero-load rows (room for max(nLayers, nDir)) for the cracking-moment rows
// of the minimum reinforcement; false (the set unchanged) when out of memory.
bool Mindestzeilen_Anhaengen(Btn015_Struct& w, int nLayers, int nDir) {
  Last15_Struct& set = w.mainSet;
  const int n = set.rowCount;
  const size_t k = static_cast<size_t>(n + std::max(nLayers, nDir));
  if (!Dbg_Alloc_Erlaubt() || !Dbg_Alloc_Erlaubt()) return false;
  try {
    // Both arrays first reserve their room, so a failure leaves the set as it was.
    set.rows.reserve(k);
    w.results.reserve(k);
  } catch (const std::bad_alloc&) {
    return false;
  }
  set.rows.resize(static_cast<size_t>(n));
  set.rows.resize(k, Last15{1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  w.results.resize(k);
  for (Result15& r : w.results) Init0_Result15(&r);
  set.rowCount = n + nLayers;
  return true;
}

// Plate load sets: the result of Fill_Last15_Satz as the check switch (below 0 off, 0 the
// main set, above 0 the set itself).
int Schalter_Aus_Satz(int r) { return r < 0 ? 0 : r == 0 ? 1 : 2; }

// How a set-up step ended: fine, with an input fault (the remaining steps still run, so that
// every fault is reported), or with a fault after which nothing further can be set up.
enum class Schritt { Gut, Fehler, Abbruch };

// Code-independent view of the work record that most set-up steps ask for.
struct Normlage {
  bool neu;       // EN 1992 / DIN 1045-1 generation (not DIN 1045 (1988))
  bool oenorm;    // Önorm B 4700 (only with neu)
  bool eurocode;  // EN 1992-1-1 or EN 1992-2
  int typ;        // element type
};

// Trailing rows of the main set without any load go (they stay allocated): the state after a
// failed set-up.
void Leere_Endzeilen_Entfernen(Btn015_Struct& w) {
  Last15_Struct& s = w.mainSet;
  while (s.rowCount > 0) {
    const Last15& r = s.rows[s.rowCount - 1];
    if (r.N != 0.0 || r.M != 0.0 || r.N2 != 0.0 || r.M2 != 0.0 || r.V != 0.0 || r.T != 0.0) break;
    --s.rowCount;
  }
}

// Checks that a code does not know are switched off with a message: DIN 1045 (1988) has no
// stress check and no water-tightness check, Önorm B 4700 neither these nor a fatigue check.
void Unbekannte_Nachweise_Abschalten(Btn015_Struct& w, const Normlage& n, const Meldung& melde) {
  if (w.calcMode != 0 && w.calcMode != 4) return;
  if (!n.neu) {
    if (w.stressSwitch) {
      melde(" DIN 1045: Spannungsnachweis nicht erforderlich !\n");
      w.stressSwitch = 0;
    }
    w.tightSwitch = 0;
  } else if (w.material.oenorm) {
    if (w.fatigueSwitch) {
      melde(" Önorm B 4700: Ermüdungsnachweis nicht implentiert !\n");
      w.fatigueSwitch = 0;
    }
    if (w.stressSwitch) {
      melde(" Önorm B 4700: Spannungsnachweis nicht erforderlich !\n");
      w.stressSwitch = 0;
    }
    w.tightSwitch = 0;
  }
}

// A serviceability run (calcMode 4) needs at least one serviceability check. false without.
bool Gebrauchsnachweis_Vorhanden(const Btn015_Struct& w, const Meldung& melde) {
  if (w.calcMode == 4 && !w.crackSwitch && !w.fatigueSwitch && !w.stressSwitch &&
      (!w.tightSwitch || w.tightMethod != 1)) {
    melde(" Kein Nachweis im Gebrauchszustand definiert !\n");
    return false;
  }
  return true;
}

// Design values of the material of the newer codes: partial factors, the limit of the
// compression-zone depth x/d (plates and walls, and members of an indeterminate linear-elastic
// analysis), strengths, creep and shrinkage.
void Bemessungswerte_Material(Btn015_Struct& w, const Normlage& n, int code) {
  StahlBeton_Struct& m = w.material;
  if (!n.neu) return;
  Get_Teilsicherheitsbeiwerte(code, m.beton[0].f_ck, m.situation, &m.gamma_c, &m.gamma_s, m.ec2);
  double xi = w.xdLimitInput;
  if (Platte(n.typ) && xi < 0.001) {
    const Beton_Struct& b = m.beton[0];
    if (n.typ == 6)
      xi = (b.f_ck >= 54.9 || b.lightweight) ? 0.35 : 0.45;
    else if (!n.eurocode)
      xi = Limit_Druckzonenhoehe(&m, xi);
  } else if (!Platte(n.typ) && w.xdCodeLimit && xi < 0.001) {
    // The derivation below takes the strain limit of the steel from m.xi.
    xi = Druckzonengrenze_Elastisch(&m);
    if (xi > 0.001) m.xi = xi;
  }
  m.xi_limit = xi;
  Calc_StahlBeton_Werte_15(&m, 0);
  Kriechen_Schwinden(w, code);
}

// Plain concrete: a design in mode 4, or a check whose given reinforcement is all below
// 0.001 cm². Sets g_Unbewehrt.
void Unbewehrt_Entscheiden(const Btn015_Struct& w) {
  if (w.calcMode == 0) g_Unbewehrt = w.designMode == 4;
  if (w.calcMode == 1) {
    g_Unbewehrt = 1;
    for (double a : w.asGiven)
      if (a >= 0.001) g_Unbewehrt = 0;
  }
}

// Design modes a circle or ring section allows: no unsymmetric design; two-layer modes need an
// inner radius and both axis distances. false when the axis distances are missing.
bool Kreis_Bemessungsmodus(Btn015_Struct& w, const Meldung& melde) {
  if (w.elementType != 3 || w.calcMode != 0) return true;
  if (w.designMode == 1) {
    melde(" Kreis(ring)-Querschnitt: unsymmetrischer Bemessungsmodus !\n");
    w.designMode = 0;
  } else if ((w.designMode == 2 || w.designMode == 3) && w.dims[1] < 0.001) {
    melde(" Kreis-Querschnitt: Bemessungsmodus überprüfen !\n");
    w.designMode = 0;
  } else if ((w.designMode == 2 || w.designMode == 3) && (w.dims[6] < 0.001 || w.dims[7] < 0.001)) {
    melde(
        " Kreisring-Querschnitt: Achsabstände für zweilagigen\n Berechnungsmodus überprüfen "
        "!\n");
    return false;
  }
  return true;
}

// A T or I section whose web or flange has no area has no centroid: no cracking moment,
// no design. false for such a section.
bool Steg_Und_Gurt_Vorhanden(const Btn015_Struct& w, const Meldung& melde) {
  const int typ = w.elementType;
  if (typ != 1 && typ != 2) return true;
  const double* d = w.dims;
  const double steg = (d[0] - d[1] - (typ == 2 ? d[2] : 0.0)) * d[3];
  const bool leer = steg <= 0.0 || d[1] * d[4] <= 0.0 || (typ == 2 && d[2] * d[5] <= 0.0);
  if (leer) {
    melde(" Bemessung: Eingabeparameter überprüfen !\n");
    return false;
  }
  return true;
}

// Spirally reinforced columns only after DIN 1045 (1988) 17.3.2: concrete at least B25 and a
// slenderness of at most 50; otherwise the spiral is switched off.
void Umschnuerung_Pruefen(Btn015_Struct& w, const Normlage& n, const Meldung& melde) {
  if (n.typ != 3 || !w.spiralSwitch) return;
  if (n.neu) {
    melde(" Umschnürte Druckglieder: z.Z. nur nach DIN 1045 (7.88) !\n");
    w.spiralSwitch = 0;
    return;
  }
  if (w.material.beton[0].grade < 1) {
    melde(" Umschnürte Druckglieder: Betonfestigkeitsklasse \xF2 B25 !\n");
    w.spiralSwitch = 0;
  }
  if (w.dims[0] > 0.0 && 200.0 * w.dims[2] / w.dims[0] > 50.0) {
    melde(" Umschnürte Druckglieder: Schlankheit \xF3 50 !\n");
    w.spiralSwitch = 0;
  }
}

// Plates, walls and shells: the transformation of the internal forces onto the reinforcement
// directions (Thürlimann for shells; the simple one only for an orthogonal net) and the load
// sets of the design and of each check in those directions. Abbruch when the net does not
// allow the transformation or the main set cannot be filled.
Schritt Platte_Lastsaetze(Btn015_Struct& w, int nLayers, int nDir, const Meldung& melde) {
  if (!Platte(w.elementType)) return Schritt::Gut;
  Schritt s = Schritt::Gut;
  if (w.calcMode == 3) {
    melde(" Mehrere Bewehrungsrichtungen: Spannungsresultierende nicht ermittelbar !\n");
    s = Schritt::Fehler;
  }
  if (w.elementType == 7 && w.transformMethod < 2) {
    melde(" Transformation der Schnittgrößen nur nach 'Thürlimann' möglich !\n");
    w.transformMethod = 2;
  } else if (w.transformMethod == 1) {
    constexpr const char* kOrtho =
        " Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n";
    if (w.dirNetKind == 0 && w.dirAngle2 != 90.0) {
      melde(kOrtho);
      w.dirAngle2 = 90.0;
    } else if (w.dirNetKind != 0 && w.dirNetKind != 1) {
      melde(kOrtho);
      return Schritt::Abbruch;
    }
  }
  if (std::fabs(w.dirAngle2) < 0.001) w.dirAngle2 = 0.001;
  const int lagen = nLayers / 2;
  if (Fill_Last15_Satz(&w, &w.mainSet, nDir, lagen, 0) < 0) return Schritt::Abbruch;
  if (w.crackSwitch)
    w.crackSwitch = Schalter_Aus_Satz(Fill_Last15_Satz(&w, &w.crackSet, nDir, lagen, 1));
  if (w.fatigueSwitch)
    w.fatigueSwitch = Schalter_Aus_Satz(Fill_Last15_Satz(&w, &w.fatigueSet, nDir, lagen, 2));
  if (w.stressSwitch)
    w.stressSwitch = Schalter_Aus_Satz(Fill_Last15_Satz(&w, &w.stressSet, nDir, lagen, 1));
  if (w.tightSwitch && w.tightMethod == 1)
    w.tightSwitch = Schalter_Aus_Satz(Fill_Last15_Satz(&w, &w.tightSet, nDir, lagen, 1));
  if (w.fireSwitch)
    w.fireSwitch = Schalter_Aus_Satz(Fill_Last15_Satz(&w, &w.fireSet, nDir, lagen, 1));
  return s;
}

// Factor of the minimum reinforcement of a design: the old code's factor as given; the newer
// codes 1.0 with the rule number in minReinfMode (plates 2.1, walls 3.1). Rules 1 and 2 of
// EN 1992-1-1 9.2.1.1 / 7.3.2 and DIN 1045-1 need zero-load rows for the cracking moments.
void Mindestbewehrung_Festlegen(Btn015_Struct& w, const Normlage& n, int nLayers, int nDir,
                                const Meldung& melde) {
  StahlBeton_Struct& m = w.material;
  w.minReinfFactor = 0.0;
  if (w.calcMode != 0 || g_Unbewehrt) return;
  if (!n.neu) {
    if (w.minReinfOldFlag == 1) w.minReinfFactor = w.minReinfMode;
    return;
  }
  if (w.minReinfMode <= 0.001) return;
  if (n.typ == 6) w.minReinfMode = 3.1;
  if (n.typ == 5) w.minReinfMode = 2.1;
  const int regel = static_cast<int>(w.minReinfMode);
  if ((regel == 1 || regel == 2) && !m.oenorm &&
      (!n.eurocode || (m.ec2 && m.ec2->annex_code != 0))) {
    if (!Mindestzeilen_Anhaengen(w, nLayers, nDir)) {
      melde(" Speicherfehler\n");
      w.minReinfMode = 0.0;
    }
  }
  w.minReinfFactor = 1.0;
}

// Design values of plain concrete: alpha_cc,pl of EN 1992-1-1 12.3.1 or the partial factor
// of plain concrete of the other newer codes. The old codes know no plain-concrete design:
// false for them.
bool Unbewehrter_Beton_Bemessen(Btn015_Struct& w, const Normlage& n, const Meldung& melde) {
  StahlBeton_Struct& m = w.material;
  if (w.calcMode != 0 || !g_Unbewehrt) return true;
  if (!n.neu || m.oenorm) {
    melde(" alte Norm: unbewehrter Beton nicht möglich !\n");
    return false;
  }
  if (n.eurocode && m.ec2) {
    // EN 1992-1-1 12.3.1: alpha_cc,pl of plain concrete.
    if (m.beton[0].alpha < 0.001) m.beton[0].alpha = m.ec2->alpha_cc_pl;
  } else {
    m.gamma_c = Get_Gamma_c_unbewehrt(m.situation, m.beton[0].f_ck, m.gamma_c);
  }
  Calc_StahlBeton_Werte_15(&m, 0);
  return true;
}

// Upper limit of the reinforcement ratio in percent (given in percent or as an area in cm²),
// at most 100 %, and the minimum-reinforcement factor kept below it.
void Hoechstbewehrung_Festlegen(Btn015_Struct& w) {
  w.maxRatioUsed =
      w.maxRatioInPercent
          ? w.maxRatio
          : (w.concreteArea > 0.0 ? w.maxRatio * 0.0001 / w.concreteArea * 100.0 : 100.0);
  w.maxRatioUsed = std::min(w.maxRatioUsed, 100.0);
  w.minReinfFactor = std::min(w.minReinfFactor, w.maxRatioUsed);
}

// Inputs of the crack check: a permitted strain (method 0) or a limiting diameter in every
// checked layer and a crack width; with DIN 1045 (1988) 17.6 the permitted width follows from
// the requirement class. false when an input is missing.
bool Rissnachweis_Vorbereiten(Btn015_Struct& w, const Normlage& n, int nLayers,
                              const Meldung& melde) {
  if (!w.crackSwitch) return true;
  if (n.oenorm && w.crackMethod == 4) w.crackMethod = 1;
  if (w.crackMethod == 0) {
    if (w.crackDiameter[0] < 0.001) {
      melde(" Rissnachweis: zul. Dehnung ?\n");
      return false;
    }
    return true;
  }
  if (w.crackMethod < 0) return true;
  bool ok = true;
  // The crack check needs a limiting diameter in every layer it checks.
  bool fehlt = false;
  for (int i = 0; i < nLayers && i < 4; ++i) fehlt |= w.crackDiameter[i] < 0.001;
  if (fehlt) {
    melde(" Rissnachweis: Grenzdurchmesser ?\n");
    ok = false;
  }
  if (n.neu && w.crackClass >= 0) w.crackClass = -1;
  if (!n.neu && (w.crackMethod == 1 || w.crackMethod == 4)) {
    if (w.crackClass < 0)
      ok = false;
    else  // DIN 1045 (1988) 17.6: permitted crack width by requirement class
      w.wkDefault = w.crackClass == 0   ? 0.4
                    : w.crackClass <= 3 ? 0.25
                    : w.crackClass == 4 ? 0.2
                                        : 0.15;
  }
  if (!n.neu || w.wkLimit < 0.001) w.wkLimit = w.wkDefault;
  if (w.wkLimit < 0.001 || w.wkDefault < 0.001) {
    melde(" Rissnachweis: Rissbreite ?\n");
    ok = false;
  }
  return ok;
}

// Inputs of the fatigue check: at least two load cases on the main set, the stress range of
// the steel (and of the shear reinforcement), the partial factors of the fatigue verification
// (EN 1992-1-1 2.4.2.3: gamma_S,fat, gamma_C,fat). false when an input is missing.
bool Ermuedung_Vorbereiten(Btn015_Struct& w, const Normlage& n, const Meldung& melde) {
  const StahlBeton_Struct& m = w.material;
  if (!w.fatigueSwitch) return true;
  bool ok = true;
  if (w.fatigueSwitch == 1 && w.mainSet.rowCount < 2) {
    melde(" Schwingnachweis: Anzahl Lastfälle \xF2 2 !\n");
    ok = false;
  }
  w.fatigueRange =
      !n.neu ? w.fatigueRangeOld : (w.fatigueKind == 0 ? w.fatigueRange0 : w.fatigueRange1);
  if ((!n.neu || w.fatigueSteel) && w.fatigueRange < 0.001) {
    melde(" Schwingnachweis: Schwingbreite ?\n");
    ok = false;
  }
  if (n.neu && w.fatigueShearOn) {
    w.fatigueShearRange = w.fatigueKind == 0 ? w.fatigueShearRange0 : w.fatigueShearRange1;
    if (w.fatigueSteel && w.fatigueShearRange < 0.001) {
      melde(" Ermüdungsnachweis: Schwingbreite für Querkraft ?\n");
      ok = false;
    }
  }
  if (!n.neu) {
    if (w.fatigueGammaS < 0.001) w.fatigueGammaS = 1.0;
    w.fatigueShearOn = 0;
  } else {
    if (w.fatigueKind == 1)
      w.fatigueGammaS = 1.0;
    else if (w.fatigueGammaS < 0.001)
      w.fatigueGammaS = m.gamma_s;
    if (w.fatigueGammaC < 0.001) w.fatigueGammaC = m.gamma_c;
  }
  return ok;
}

// Stress check: the limits (N/mm²) and their factors on f_ck and f_yk follow from each other,
// whichever of the two is given.
void Spannungsgrenzen_Festlegen(Btn015_Struct& w) {
  const StahlBeton_Struct& m = w.material;
  if (!w.stressSwitch) return;
  const double fck = m.beton[0].f_ck;
  const double fyk0 = m.bewehrung[0].f_yd * m.gamma_s;
  const double fyk1 = m.bewehrung[1].f_yd * m.gamma_s;
  if (w.stressLimitCMode == 1)
    w.stressFactorC = fck > 0.0 ? w.stressLimitC / fck : 0.0;
  else
    w.stressLimitC = w.stressFactorC * fck;
  if (w.stressLimitSMode == 1) {
    w.stressFactorS1 = fyk0 > 0.0 ? w.stressLimitS1 / fyk0 : 0.0;
    w.stressFactorS2 = fyk1 > 0.0 ? w.stressLimitS2 / fyk1 : 0.0;
  } else {
    w.stressLimitS1 = w.stressFactorS1 * fyk0;
    w.stressLimitS2 = w.stressFactorS2 * fyk1;
  }
}

// Water-tightness: only plates and walls of the newer codes but Önorm; the defaults of the
// crack-width method.
void Dichtigkeit_Vorbereiten(Btn015_Struct& w, const Normlage& n) {
  if (!w.tightSwitch) return;
  const int typ = n.typ;
  if (typ == 1 || typ == 2 || typ == 3 || typ == 6 || !n.neu || w.material.oenorm) {
    w.tightMethod = 0;
  } else if (w.tightMethod == 1) {
    if (w.tightSub == 1) {
      if (w.tightV3 < 0.001) w.tightV3 = 1.25;
      if (w.tightV1 < 0.001) w.tightV1 = 1.5;
      if (w.tightV2 < 0.001) w.tightV2 = 20.0;
    } else if (w.tightV2 < 0.001) {
      w.tightV2 = 30.0;
    }
  }
}

// Fire resistance by load level (EN 1992-1-2 5.3 tables, equation (5.7)): the table of the
// element type, the load level eta_fi and the limit of the utilisation.
void Feuerwiderstand_Lastniveau_Vorbereiten(Btn015_Struct& w, const Normlage& n) {
  const StahlBeton_Struct& m = w.material;
  if (!w.colFireSwitch) return;
  if (!n.neu || m.oenorm || m.en1992_2 || m.din_fb102) {
    w.colFireMethod = 0;
    return;
  }
  const int typ = n.typ;
  if (w.colFireMethod == 3 && Platte(typ)) w.colFireMethod = 1;
  if (w.colFireMethod != 1 && w.colFireMethod != 3) return;
  if (w.colFireEta < 0.001) w.colFireEta = 0.7;
  int tabelle;
  if (!m.en1992_1) {
    tabelle = typ == 5 ? 912 : (typ == 6 || typ == 7) ? 35 : 31;
    if ((typ == 6 || typ == 7) && w.colFireFactor < 0.001) w.colFireFactor = 1.0;
  } else {
    tabelle = typ == 5 ? 58 : (typ == 6 || typ == 7) ? 541 : (w.colFireMethod == 3 ? 57 : 521);
    if ((typ == 6 || typ == 7) && w.colFireFactor < 0.001) w.colFireFactor = 0.7;
  }
  if (w.colFireTable == 0) w.colFireTable = tabelle;
  const double standard = w.colFireFactor >= 0.001 ? 1.0 : 0.7;
  if (w.colFireClass < 0) {
    if (w.colFireLimit < 0.001) w.colFireLimit = standard;
  } else {
    w.colFireLimit = w.colFireTable == 57 ? 0.7 : standard;
  }
}

// Glass-fibre bars (GFK): the crack check with diameters 8 to 32 mm and without the rules of
// 7.3.2 and 7.3.3; no fatigue, water-tightness or fire design.
void GFK_Einschraenken(Btn015_Struct& w, const Meldung& melde) {
  const StahlBeton_Struct& m = w.material;
  bool gfk = false;
  for (int i = 0; i < m.n_bewehrung; ++i) gfk |= m.bewehrung[i].type == kBewehrungGFK;
  if (!gfk) return;
  if (w.crackSwitch) {
    for (int i = 0; i < 4; ++i) w.crackDiameter[i] = std::clamp(w.crackDiameter[i], 8.0, 32.0);
    if (w.crackMinMode < 2 && (w.crackMethod == 1 || w.crackMethod == 4)) {
      melde(
          " Rissnachweis - GFK-Stab: Bestimmung der Mindestbewehrung nach 7.3.2 nicht "
          "zulässig  \x88  deaktiviert !\n");
      w.crackMinMode = 2;
    }
    if (w.crackNoTable && w.crackMethod == 1) {
      melde(
          " Rissnachweis - GFK-Stab: Begrenzung der Rissbreite nach 7.3.3 nicht zulässig "
          " \x88  Wird geändert !\n");
      w.crackMethod = 4;
    }
  }
  if (w.fatigueSwitch) {
    melde(" Ermüdungsnachweis - GFK-Stab nicht zulässig  \x88  deaktiviert !\n");
    w.fatigueSwitch = 0;
  }
  if (w.tightSwitch) {
    melde(" Dichtigkeitsnachweis - GFK-Stab nicht zulässig  \x88  deaktiviert !\n");
    w.tightSwitch = 0;
  }
  if (w.fireSwitch) {
    melde(" Brandschutzsnachweis - GFK-Stab nicht implementiert  \x88  deaktiviert !\n");
    w.fireSwitch = 0;
  }
}

// Checks on the main set (switch 1) need load combinations of their own: in a design they are
// switched off.
void Hauptsatz_Nachweise_Abschalten(Btn015_Struct& w, const Meldung& melde) {
  if (w.crackSwitch == 1 && w.crackMinMode == 2) {
    melde(" Rissnachweis - Lastkombination ?\n Wird deaktiviert !\n");
    w.crackSwitch = 0;
  }
  if (w.fatigueSwitch == 1) {
    melde(" Ermüdungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
    w.fatigueSwitch = 0;
  }
  if (w.stressSwitch == 1) {
    melde(" Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
    w.stressSwitch = 0;
  }
  if (w.tightSwitch == 1 && w.tightMethod == 1) {
    melde(" Dichtigkeitsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
    w.tightSwitch = 0;
  }
}

// Fire design of the section (rectangle, T, I, circle): unit weight at least that of the
// concrete; given temperatures at least 20 °C or the inputs of the zone or isotherm method
// (EN 1992-1-2 Annex B; critical temperature 500 °C) and the exposed sides. false when no
// side is exposed.
bool Brandbemessung_Vorbereiten(Btn015_Struct& w, const Meldung& melde) {
  StahlBeton_Struct& m = w.material;
  const int typ = w.elementType;
  if (!w.fireSwitch) return true;
  m.fire_situation = 0;
  if (typ < 0 || typ > 3) {
    melde(
        " Brandschutzbemessung - Querschnittstyp ?\n Bemessung wird nicht durchgeführt "
        "!\n");
    w.fireSwitch = 0;
    return true;
  }
  w.fireUnitWeight = std::max(w.fireUnitWeight, m.beton[0].rho);
  if (w.fireMethod < 0) {
    w.fireTempA = std::max(w.fireTempA, 20.0);
    for (double& t : w.fireTempLayer) t = std::max(t, 20.0);
    w.fireValueB = std::max(w.fireValueB, 0.0);
    w.fireValueC = std::max(w.fireValueC, 0.0);
    w.fireValueD = std::max(w.fireValueD, 0.0);
    return true;
  }
  w.fireValueA = std::max(w.fireValueA, 0.0);
  w.fireRatio = std::clamp(w.fireRatio, 0.0, 1.0);
  w.fireValueD = std::max(w.fireValueD, 0.0);
  if (w.fireMethod == 1) {
    if (w.fireCritTemp < 0.001) w.fireCritTemp = 500.0;
  } else {
    w.fireSteps = std::max(w.fireSteps, 3);
    if (w.fireMethod == 2) w.fireZoneFlag = 1;
  }
  if (typ == 3 && w.fireSides) w.fireSides = 15;
  if (typ == 1) {
    const bool breit = w.dims[4] >= w.dims[3];
    if ((breit && (w.fireSides & 8)) || (!breit && (w.fireSides & 4))) w.fireSides |= 3;
  }
  if (w.fireSides == 0) {
    melde(
        " Brandschutzbemessung - Brandseite ?\n Temperaturprofil kann nicht ermittelt "
        "werden !\n");
    w.fireSwitch = 0;
    return false;
  }
  return true;
}

// Önorm B 4700 shear design: no reductions of the shear zone, a row set of the stress check
// for the shear forces per direction, strut factor 1.1. Switches the shear design off when the
// rows cannot be allocated.
void Oenorm_Schub_Vorbereiten(Btn015_Struct& w, int nDir, const Meldung& melde) {
  w.dx = w.dM = w.flangeShareBot = w.flangeShareTop = 0.0;
  if (w.stressSet.rowCount == 0) {
    bool ok = Dbg_Alloc_Erlaubt();
    if (ok) {
      try {
        w.stressSet.rows.assign(static_cast<size_t>(nDir), Last15{});
      } catch (const std::bad_alloc&) {
        ok = false;
      }
    }
    if (!ok) {
      melde(" Schubnachweis - Speicherfehler\n Wird deaktiviert !\n");
      w.shearSwitch = 0;
    }
  }
  w.strutFactor = 1.1;
}

// Shear joint (EN 1992-1-1 6.2.5): roughness, normal stress and beta of the joint, or their
// defaults with the joint width of the web or flange. No joint for circles and for the
// DIN-Fachbericht 102 bridge mode.
void Fuge_Vorbereiten(Btn015_Struct& w, int stahl) {
  const StahlBeton_Struct& m = w.material;
  const int typ = w.elementType;
  if ((m.din_fb102 && Get_StahlBeton_Modus() == 1) || typ == 3) {
    w.jointCheck = 0;
    return;
  }
  if (w.jointCheck && w.jointDefaults == 0) {
    if (m.oenorm) w.jointRoughness = std::min(w.jointRoughness, 2);
    if (stahl == kBewehrungGitter) {
      w.jointNormalForce = 0.0;
      w.jointTension = 0;
      w.jointBeta = 1.0;
    }
  }
  if (w.jointDefaults) {
    if (typ == 1 && w.dims[4] + 0.01 < w.dims[3]) {
      w.flangeSide = 2;
      w.jointWidth = w.dims[4];
    } else {
      w.flangeSide = 1;
      w.jointWidth = w.dims[3];
    }
    w.jointRoughness = 2;
    w.jointBeta = 1.0;
    w.jointNormalForce = 0.0;
    w.jointTension = 0;
    w.jointThetaDeg = w.thetaDeg;
  }
}

// Shear design of the newer codes: strut factor, the steel of the stirrups (lattice girders
// only in plates with a direction; beams take B500A), the joint, the stirrup angle (90°
// default) and the scale of the circle's stirrups.
void Schubbemessung_Vorbereiten(Btn015_Struct& w, const Normlage& n, int nDir,
                                const Meldung& melde) {
  const StahlBeton_Struct& m = w.material;
  const int typ = n.typ;
  if (!n.neu || !w.shearSwitch) return;
  if (!m.oenorm) {
    if (w.strutFactor < 0.001) w.strutFactor = 1.0;
  } else {
    Oenorm_Schub_Vorbereiten(w, nDir, melde);
  }
  int& g = w.stirrupGrade;
  if (g == 14) g = kBewehrungGitter;
  if (g > kBewehrungFrei) g = kBewehrungFrei;
  const bool platte_mit_richtung = typ == 5 || typ == 7 || (typ == 0 && w.shearMemberKind > 0);
  if (!platte_mit_richtung) {
    if (g == kBewehrungGitter || (g == kBewehrungFrei && m.bewehrung[0].type == kBewehrungGitter))
      g = 3;  // B500A
  } else if (!m.oenorm && (g == 11 || g == 12)) {
    g = kBewehrungFrei;
  }
  Fuge_Vorbereiten(w, g);
  if (w.alphaStirrup < 0.001) w.alphaStirrup = 90.0;
  if (!(typ == 3 && w.srScale[0] >= 10.0 && w.srScale[0] <= 100.0)) w.srScale[0] = 100.0;
  if (g_Unbewehrt) w.plateShearDir = 0;
}

// Design mode (calcMode 0): start areas of the layers, the transverse ratio of plates, the
// old code's shear design, the restrictions of the newer codes and the fire and shear design.
// false on a fault of the fire design.
bool Bemessung_Vorbereiten(Btn015_Struct& w, const Normlage& n, int nLayers, int nDir,
                           const Meldung& melde) {
  if (w.calcMode != 0) return true;
  for (int i = 0; i < nLayers && i < 4; ++i) w.asLayer[i] = 0.0001;
  w.transverseRatio = Platte(n.typ) ? std::clamp(w.transverseRatio, 0.0, 1.0) : 0.0;
  if (!n.neu && w.shearSwitch) {
    w.plateShearDir = 0;
    if (w.stirrupGrade >= 3 && w.stirrupGrade != kBewehrungFrei) w.stirrupGrade = 2;
  }
  if (n.neu) {
    if (w.material.oenorm) w.fireSwitch = 0;
    GFK_Einschraenken(w, melde);
    Hauptsatz_Nachweise_Abschalten(w, melde);
  }
  const bool ok = Brandbemessung_Vorbereiten(w, melde);
  Schubbemessung_Vorbereiten(w, n, nDir, melde);
  return ok;
}

// Design and serviceability runs (calcMode 0 and 4): minimum and maximum reinforcement, plain
// concrete, the inputs of each check and the design. false on an input fault.
bool Bemessung_Und_Nachweise_Vorbereiten(Btn015_Struct& w, const Normlage& n, int nLayers, int nDir,
                                         const Meldung& melde) {
  bool ok = true;
  Mindestbewehrung_Festlegen(w, n, nLayers, nDir, melde);
  if (!Unbewehrter_Beton_Bemessen(w, n, melde)) ok = false;
  Hoechstbewehrung_Festlegen(w);
  if (!n.neu) w.tightSwitch = w.colFireSwitch = w.fireSwitch = 0;
  if (!Rissnachweis_Vorbereiten(w, n, nLayers, melde)) ok = false;
  if (!Ermuedung_Vorbereiten(w, n, melde)) ok = false;
  Spannungsgrenzen_Festlegen(w);
  Dichtigkeit_Vorbereiten(w, n);
  Feuerwiderstand_Lastniveau_Vorbereiten(w, n);
  if (!Bemessung_Vorbereiten(w, n, nLayers, nDir, melde)) ok = false;
  if (!n.neu) w.oldCodeFlag = 1;
  return ok;
}

// Check of given reinforcement or strains (calcMode 1 to 3): no minimum reinforcement, no
// closing block; plain concrete of the newer codes with its design values.
void Nachweis_Vorbereiten(Btn015_Struct& w, const Normlage& n) {
  StahlBeton_Struct& m = w.material;
  w.minReinfFactor = 0.0;
  w.abschluss.block[0] = 0;
  if (w.calcMode == 1 && g_Unbewehrt && n.neu) {
    if (n.eurocode && m.ec2) {
      if (m.beton[0].alpha < 0.001) m.beton[0].alpha = m.ec2->alpha_cc_pl;
    } else {
      m.gamma_c = Get_Gamma_c_unbewehrt(m.situation, m.beton[0].f_ck, m.gamma_c);
    }
    Calc_StahlBeton_Werte_15(&m, 0);
  }
}

// Given reinforcement per layer in cm² (layer order bottom, top, bottom 2, top 2), from an
// area, a ratio of the concrete area in % or a count of bars of the bar table; the given
// stirrups in cm²/m from a spacing of two-legged stirrups or as an area.
void Gegebene_Bewehrung(Btn015_Struct& w) {
  constexpr int kEingabe[4] = {1, 0, 3, 2};  // input index of each layer
  for (int i = 0; i < 4; ++i) {
    const int e = kEingabe[i];
    const double v = w.asGiven[e];
    switch (w.asInputMode) {
      case 1: w.asBasis[i] = v * w.concreteArea * 100.0; break;
      case 2: w.asBasis[i] = v * Stabflaeche(w.barDiaIndex[e]) * 0.01; break;
      default: w.asBasis[i] = v; break;
    }
  }
  if (w.aswInputMode == 1)
    w.aswLayer = w.aswGiven >= 0.001 ? 2.0 * Stabflaeche(w.stirrupDiaIndex) / w.aswGiven : 0.0;
  else
    w.aswLayer = w.aswGiven;
}

// Layer areas of the section (m²): the given ones in a check (plates take the second layer
// where the first is empty); a layer without axis distance has none. A design needs a layer
// at the top or the bottom: false without.
bool Lagenflaechen(Btn015_Struct& w, int nLayers, const Meldung& melde) {
  if (w.calcMode != 0) {
    for (int i = 0; i < nLayers && i < 4; ++i) w.asLayer[i] = w.asBasis[i] * 0.0001;
    if (Platte(w.elementType)) {
      if (w.asLayer[0] < kEps23) w.asLayer[0] = w.asLayer[2];
      if (w.asLayer[1] < kEps23) w.asLayer[1] = w.asLayer[3];
    }
  }
  if (w.dims[6] < 0.001) w.asLayer[1] = 0.0;
  if (w.dims[7] < 0.001) w.asLayer[0] = 0.0;
  if (w.axisTop2 < 0.001) w.asLayer[3] = 0.0;
  if (w.axisBottom2 < 0.001) w.asLayer[2] = 0.0;
  if (w.calcMode == 0 && w.asLayer[0] < kEps23 && w.asLayer[1] < kEps23) {
    melde(" Bemessung: Eingabeparameter überprüfen !\n");
    return false;
  }
  return true;
}

// Given strains (calcMode 3): the linear distribution through two given values (concrete or
// steel edge at the top, concrete or steel edge at the bottom), as the strains of the four
// edges and as angle and extreme strains of the strain-state record.
void Vorgegebene_Dehnungen(Btn015_Struct& w) {
  if (w.calcMode != 3) return;
  const double H = w.dims[0];
  double at = w.dims[6], ab = w.dims[7];
  if (Platte(w.elementType)) {
    at = 0.5 * (w.dims[6] + w.axisTop2);
    ab = 0.5 * (w.dims[7] + w.axisBottom2);
  }
  double etc, ets, ebs, ebc;
  if (w.srMode1 == 1) {
    etc = w.srValue1;
    if (w.srMode2 == 1) {
      ebc = w.srValue2;
      ebs = (ebc - etc) * (H - ab) / H + etc;
    } else {
      ebs = w.srValue2;
      ebc = (ebs - etc) * H / (H - ab) + etc;
    }
    ets = ebc - (H - at) * (ebc - etc) / H;
  } else {
    ets = w.srValue1;
    const double D = H - at;
    if (w.srMode2 == 1) {
      ebc = w.srValue2;
      ebs = (ebc - ets) * (D - ab) / D + ets;
    } else {
      ebs = w.srValue2;
      ebc = (ebs - ets) * D / (D - ab) + ets;
    }
    etc = ebc - (ebc - ets) * H / (H - at);
  }
  if (etc <= ebc) {
    w.srScale[0] = 90.0, w.srScale[1] = etc, w.srScale[2] = ebs;
  } else {
    w.srScale[0] = -90.0, w.srScale[1] = ebc, w.srScale[2] = ets;
  }
  w.stressEpsTopC = etc;
  w.stressEpsTopS = ets;
  w.stressEpsBotS = ebs;
  w.stressEpsBotC = ebc;
}

}  // namespace

void Get_Lagen_Richtungen(int elementType, int* nLayers, int* nDir) {
  switch (elementType) {
    case 5: *nLayers = 4, *nDir = 4; break;
    case 6: *nLayers = 4, *nDir = 2; break;
    case 7: *nLayers = 4, *nDir = 8; break;
    default: *nLayers = 2, *nDir = 1; break;
  }
}

int Run_Nachweis_15(Btn015_Struct* w, std::FILE* report, int reserved) {
  int nLayers, nDir;
  Get_Lagen_Richtungen(w->elementType, &nLayers, &nDir);
  if (Init_Nachweis_15(w, report, nLayers, nDir) != 0) return 1;
  int code = 2;
  Qm_Struct* section = Create_Ixmo_Querschnitt(w);
  if (section) code = Calc_15(w, 0, &section, nDir, nLayers);
  Destroy_Ixmo_Querschnitt(section);
  return Print_Fehler_15(w, report, reserved, code);
}

int Print_Fehler_15(Btn015_Struct*, std::FILE* report, int, int code) {
  static const char* const kTexte[7] = {
      nullptr,
      " Allgemeiner Fehler !\n",
      " Fehler beim Querschnitterstellen !\n",
      " Fehler beim Sicherheitsnachweis !\n",
      " Fehler beim Dehnungszustand !\n",
      " Fehler bei der Berechnung der Spannungsresultierenden !\n",
      " Fehler bei der Bemessung !\n",
  };
  if (code >= 1 && code <= 6) {
    if (report) {
      std::fputs(kTexte[code], report);
      std::fputs(" !!! Programmabbruch !!!\n", report);
    }
    return 1;
  }
  if (code == 10) {
    if (report) std::fputs(" Programmabbruch durch den Anwender !\n", report);
    return -1;
  }
  return 0;
}

int Init_Nachweis_15(Btn015_Struct* wp, std::FILE* report, int nLayers, int nDir) {
  Btn015_Struct& w = *wp;
  const StahlBeton_Struct& m = w.material;
  const Meldung melde{report};
  // The one failure path: the empty trailing rows go, 1.
  auto fehler = [&w] {
    Leere_Endzeilen_Entfernen(w);
    return 1;
  };
  if (m.n_beton < 1 || m.n_bewehrung < 2) return fehler();
  const bool neu = m.new_codes != 0;
  const Normlage n{neu, neu && m.oenorm, m.en1992_1 || m.en1992_2, w.elementType};
  const int code = m.en1992_1 ? kNormEN : m.en1992_2 ? kNormEN2 : kNormDIN;
  bool ok = true;  // every step runs, so that each fault of the input is reported
  if (w.calcMode != 3) Init_Result_15(&w);
  Unbekannte_Nachweise_Abschalten(w, n, melde);
  if (!Gebrauchsnachweis_Vorhanden(w, melde)) ok = false;
  Bemessungswerte_Material(w, n, code);
  Unbewehrt_Entscheiden(w);
  if (!Kreis_Bemessungsmodus(w, melde)) ok = false;
  if (!Steg_Und_Gurt_Vorhanden(w, melde)) ok = false;
  Umschnuerung_Pruefen(w, n, melde);
  const Schritt platte = Platte_Lastsaetze(w, nLayers, nDir, melde);
  if (platte == Schritt::Abbruch) return fehler();
  if (platte == Schritt::Fehler) ok = false;
  if (w.calcMode == 0 || w.calcMode == 4) {
    if (!Bemessung_Und_Nachweise_Vorbereiten(w, n, nLayers, nDir, melde)) ok = false;
  } else {
    Nachweis_Vorbereiten(w, n);
  }
  Gegebene_Bewehrung(w);
  if (!Lagenflaechen(w, nLayers, melde)) ok = false;
  Vorgegebene_Dehnungen(w);
  return ok ? 0 : fehler();
}

Qm_Struct* Create_Ixmo_Querschnitt(Btn015_Struct* w) {
  int shape = w->elementType;
  if (Platte(shape)) shape = 0;
  auto* qm = static_cast<Qm_Struct*>(
      Dbg_Calloc(kQuelle, 0, "Create_Ixmo_Querschnitt", 1, sizeof(Qm_Struct)));
  if (!qm) return nullptr;
  Init_Qm(qm);
  const double* d = w->dims;
  if (Set_Qm_Geometrie(qm, shape, d[0], d[3], d[1], d[4], d[2], d[5], d[6], d[7], -1.0,
                       &w->material) == 0) {
    Dbg_Free(kQuelle, 0, "Create_Ixmo_Querschnitt", qm);
    return nullptr;
  }
  return qm;
}

void Destroy_Ixmo_Querschnitt(Qm_Struct* section) {
  if (section) Dbg_Free(kQuelle, 0, "Destroy_Ixmo_Querschnitt", section);
}
