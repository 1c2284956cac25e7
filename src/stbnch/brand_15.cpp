// Fire stage of the section design core.
#include "stbnch/brand_15.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "nad/nadec2.h"
#include "section/bemessung.h"
#include "section/integration.h"
#include "stbem/dru_brand.h"
#include "stbnch/brand.h"
#include "stbnch/brand_auswertung.h"
#include "stbnch/brand_material.h"
#include "stbnch/btn015.h"
#include "stbnch/heiss_15.h"
#include "stbnch/nwcalc_15.h"
#include "ui/dbgalloc.h"
#include "section/xmasque.h"

namespace {

constexpr const char* kQuelle = "stbnch\\brand_15";
constexpr int kZeileFehler = 0x40;

struct Speicher {
  BetonBrandRes res{};
  StahlBeton_Struct heiss{};
  double barA[kHeissStaebeMax];
  double barT[kHeissStaebeMax];
  BTN_Nachweis_Ergebnis ergebnis{};
};
Speicher sp;

// Values common to every path of the stage.
struct Rahmen {
  int et;           // element type 0..3
  double h, b, ri;  // cm
  double B, H;      // field frame
  int centred;      // 1 rectangle and circle
  int env, aggregate, hsc;
  double kf;
};

// Mirror of a centred rectangle's depths: the hot section counts z downwards, the field
// frame's turn counts the section's z upwards (the bottom face must meet the field's
// exposed face).
bool Spiegeln(int et) { return et == 0; }

// T and I sections: the section has its flange of dims[4] x dims[1] on top and counts z
// downwards, while the field is built with that part at its bottom (the frame not centred
// turns z into H - z). Their exposed top and bottom swap on the way into the field and back,
// so that a T fired from below heats its web's end and sides, not the flange's face.
bool Kopfueber(const Rahmen& r) { return r.et == 1 || r.et == 2; }
int Oben_Unten_Getauscht(int s) { return (s & ~12) | ((s & 4) << 1) | ((s & 8) >> 1); }

void Feldpunkt(const Btn015_Struct& w, const Rahmen& r, double* y, double* z) {
  if (Spiegeln(r.et)) *z = -*z;
  Transform_Brand_Koordinaten(y, z, w.fireAngle, r.centred, r.B, r.H);
}

}  // namespace

void Heiss_Vorkruemmung(const Btn015_Struct& w, double* kappa, double* angle) {
  *kappa = *angle = 0.0;
  const double k = w.fireStrainPlane[0], d = w.fireStrainPlane[1];
  if (!(std::fabs(k) >= 1e-8)) return;
  // The field turns its curvature back into a frame whose z runs upwards for the mirrored
  // rectangle and downwards for the other shapes; the law needs minus the thermal plane with
  // z downwards.
  const double y = -k * std::cos(d);
  const double z = Spiegeln(w.elementType) ? k * std::sin(d) : -k * std::sin(d);
  *kappa = 1000.0 * std::hypot(y, z);
  *angle = std::atan2(z, y);
}

namespace {

// Fire areas of every row and the totals marked with a failure code (the field could not
// be evaluated).
void Alles_Markieren(Btn015_Struct& w, int code) {
  for (Result15& row : w.results) row.asFireRow[0] = row.asFireRow[1] = -code;
  w.asFire[0] = w.asFire[1] = -code;
  w.asTotal[0] = w.asTotal[1] = -1.0;
  w.asSum = -1.0;
}

// Temperature points of the output and the bar temperatures, on the unreduced section.
void Punktquerschnitt(Btn015_Struct& w, const Rahmen& r, int* nBars) {
  const BetonHeatProfil& p = sp.res.profile;
  int n = 0;
  BTN_Querschnitt* q = Create_Heiss_Querschnitt(&w, nullptr, &w.material, 0.0, 0.0, 0.0, 0, 0, &n,
                                                sp.barA, sp.barT, 0);
  if (!q) return;
  *nBars = n;
  // Ten points across the width at the depth of every bar (the circle: the bar itself).
  w.fireRes2.clear();
  int nummer = 101;
  const int ng = Count_BTN_Querschnittsgruppen(q);
  for (int g = 0; g < ng; ++g) {
    const BTN_Querschnittsgruppe* grp = Get_BTN_Querschnittsgruppe(q, g);
    if (!grp || grp->art != kBTN_Punktgruppe || !grp->linie ||
        (grp->linie->typ & 0x3FFF) != kBTN_Stahl)
      continue;
    for (int k = 0; k < Count_BTN_Querschnittspunkte(grp); ++k) {
      const BTN_Querschnittsknoten* kn = Get_BTN_Querschnittspunkt(grp, k)->knoten;
      const int anzahl = r.et == 3 ? 1 : 10;
      for (int j = 0; j < anzahl; ++j) {
        double y = r.et == 3 ? 100.0 * kn->y
                             : r.b / 2 - w.fireBarDist - j * (r.b - 2.0 * w.fireBarDist) / 9.0;
        double z = 100.0 * kn->z;
        Feldpunkt(w, r, &y, &z);
        w.fireRes2.push_back({nummer++, y, z, 0.0});
      }
    }
  }
  w.firePointCount = static_cast<int>(w.fireRes2.size());
  if (Spiegeln(r.et))
    for (int i = 0; i < Count_BTN_Querschnittsknoten(q); ++i) {
      BTN_Querschnittsknoten* k = Get_BTN_Querschnittsknoten(q, i);
      Set_BTN_Querschnittsknoten(k, k->y, -k->z);
    }
  Get_Brand_Stabtemperaturen(r.B, r.H, q, p.nCells, p.cells, w.fireAngle, r.centred, n, sp.barT);
  if (r.et == 3) {
    for (int i = 0; i < std::min(n, kHeissRing); ++i)
      w.fireBarTemp[0] = std::max(w.fireBarTemp[0], sp.barT[i]);
    for (int i = kHeissRing; i < n; ++i) w.fireBarTemp[1] = std::max(w.fireBarTemp[1], sp.barT[i]);
  } else {
    w.fireBarTemp[0] = sp.barT[0];
    w.fireBarTemp[1] = sp.barT[1];
  }
  Destroy_BTN_Querschnitt(q);
}

// The temperature field (fireMethod >= 0). 0 done, else the stage's failure code.
int Feld(Btn015_Struct& w, const Rahmen& r, double* kct, double* ec1, double* ecu1, double* eth,
         int* nBars) {
  const StahlBeton_Struct& m = w.material;
  const NAD_EC2_Data* nad = m.ec2;
  BetonBrandRes& b = sp.res;
  Clear_BetonBrandRes(&b);
  const double* d = w.dims;
  static const int kForm[4] = {0, 2, 3, 1};
  b.shape = kForm[r.et];
  b.width = r.et == 3 ? d[1] : d[3];
  b.height = d[0];
  if (r.et == 1 || r.et == 2) b.bPart2 = d[4], b.hPart2 = d[1];
  if (r.et == 2) b.bPart3 = d[5], b.hPart3 = d[2];
  const int seiten = Kopfueber(r) ? Oben_Unten_Getauscht(w.fireSides) : w.fireSides;
  b.exposedSides = seiten;
  if (r.et == 1) {
    if (b.bPart2 >= b.width) {
      b.exposedSides = (seiten & 8) ? 11 : 0;
      if (seiten & 4) b.exposedSides |= 4;
    } else {
      b.exposedSides = (seiten & 4) ? 7 : 0;
      if (seiten & 8) b.exposedSides |= 8;
    }
  } else if (r.et == 2 && !(b.bPart3 >= b.width && b.bPart2 >= b.width)) {
    b.bPart2 = b.hPart2 = b.bPart3 = b.hPart3 = 0.0;
    b.shape = 0;
  }
  b.duration = w.fireDuration;
  b.nZones = w.fireSteps;
  b.azPower = w.fireZoneFlag;
  b.aggregate = r.aggregate;
  b.fireOption = w.fireColdWorked;
  b.conductivityUpper = w.fireConductUpper;
  b.envCode = r.env;
  b.gridRefinement = w.fireGridRefine;
  b.method = w.fireForceZone ? 0 : w.fireMethod;
  b.resultSwitch = w.fireResultSwitch;
  b.density = w.fireUnitWeight;
  b.alphaC = w.fireValueA;
  b.emissivity = w.fireRatio;
  b.moisture = w.fireMoisture;
  b.isothermTemp = w.fireCritTemp;
  b.heatOption = nad ? nad->fireSteelClass : 0;
  b.conductivityMode = nad ? nad->fireConductivityMode : 0;
  b.conductivityFactor = nad ? nad->fireConductivityFactor : 0.0;
  b.hscClass = r.hsc;
  b.azFactor = (w.fireZoneFlag && w.fireMethod == 1 && nad) ? nad->fireAzFactor : 1.0;
  b.profile.status = -1;
  if (b.method != 0 || b.azPower != 0) {
    Reset_Brand_Zellfilter();
  } else {
    Set_Brand_Zellfilter(1);
  }
  const int e = Brand_Beton_Material(&b);
  if (e < 1) {
    const int code = e == -1 ? 10 : 1;
    Alles_Markieren(w, code);
    return code;
  }
  w.fireKcMean = b.kcMean;
  w.fireThetaMean = b.thetaMean;
  w.fireThetaC = b.thetaResult;
  w.fireKc = b.kcResult;
  if (w.fireMethod == 2) {
    w.fireVariant = 0;
    w.fireNoThermal = 1;
  } else if (w.fireMethod == 3) {
    w.fireVariant = 0;
    w.fireNoThermal = 0;
  } else if (w.fireVariant == 2) {
    w.fireThetaC = b.thetaM;
    w.fireKc = b.kcM;
    w.fireNoThermal = 1;
  }
  double kc = 0.0;
  if (w.fireTempGiven > 0.001) w.fireThetaC = w.fireTempGiven;
  Get_Beton_Brandwerte(w.fireThetaC, r.aggregate, r.hsc, r.env, &kc, kct, ec1, ecu1, eth);
  if (w.fireTempGiven > 0.001) w.fireKc = kc;
  const BetonHeatProfil& p = b.profile;
  w.fireAngle = p.angle;
  if (p.nCells > 0) {
    double mean = 0.0, kappa = 0.0, dir = 0.0;
    Calc_Brand_Dehnungsebene(p.nCells, p.cells, p.angle, r.aggregate, &mean, &kappa, &dir);
    w.fireStrainPlane[0] = kappa;
    w.fireStrainPlane[1] = dir;
    *eth = Calc_Brand_Mitteldehnung(p.nCells, p.cells, p.angle, r.aggregate, 0);
  }
  if (w.fireNoThermal) {
    w.fireStrainPlane[0] = w.fireStrainPlane[1] = 0.0;
    *eth = 0.0;
  }
  if (w.fireMethod == 3 && p.nCells > 0)
    *eth = Calc_Brand_Mitteldehnung(p.nCells, p.cells, p.angle, r.aggregate, 0);
  Punktquerschnitt(w, r, nBars);
  const double a = (w.fireHotSection && w.fireValueD > 0.001) ? w.fireValueD : b.az;
  const int beflammt = Kopfueber(r) ? Oben_Unten_Getauscht(b.exposedSides) : b.exposedSides;
  if (beflammt & 4) w.fireAzBottom = a;
  if (beflammt & 8) w.fireAzTop = a;
  if (beflammt & 3) w.fireAzSide = a;
  if (w.fireMethod == 0 || w.fireMethod == 2) {
    w.fireThetaM = b.thetaM;
    w.fireKcM = b.kcM;
  }
  if (p.nCells > 0) {
    auto* kopie = static_cast<BetonHeatZelle*>(
        Dbg_Calloc(kQuelle, 0, "Calc_15_Brand", p.nCells, sizeof(BetonHeatZelle)));
    if (kopie) {
      std::memcpy(kopie, p.cells, sizeof(BetonHeatZelle) * p.nCells);
      w.fireRes1.reset(kopie, [](BetonHeatZelle* c) { Dbg_Free(kQuelle, 0, "Calc_15_Brand", c); });
      w.fireNodeCount = p.nCells;
    }
    w.fireDy = p.dy;
    w.fireDz = p.dz;
    w.fireDt = p.dt;
    if (b.zoneTemps && b.zoneKc) {
      w.fireSteps1.assign(b.zoneTemps, b.zoneTemps + b.nZones);
      w.fireSteps2.assign(b.zoneKc, b.zoneKc + b.nZones);
      w.fireZoneCount = b.nZones;
    }
  }
  w.fireWHalf = b.wHalf;
  w.fireZM = b.zM;
  return 0;
}

// One design of the hot section from the areas (scaled in place). 0, or failure code 1 / 4.
int Entwurf(double* a, BTN_Querschnitt* q, const BTN_Nachweis_Eingabe& S) {
  switch (Calc_Heiss_Dehnung(a, q, &S, &sp.ergebnis)) {
    case 3:
    case 6: return 1;
    case 7: return 4;
    default: return 0;
  }
}

double Summe(const double* a, int von, int bis) {
  double s = 0.0;
  for (int i = von; i < bis; ++i) s += a[i];
  return s;
}

// The design of one row; asFireRow receives the areas per layer. 0 or the failure code.
int Zeile(const Btn015_Struct& w, const Rahmen& r, BTN_Querschnitt* q, int n,
          const BTN_Nachweis_Eingabe& S, double* layer) {
  double a[kHeissStaebeMax];
  std::copy(sp.barA, sp.barA + n, a);
  int code = 0;
  if (r.et != 3 && w.designMode != 3) {
    double e1[2] = {0.0, a[1]}, e2[2] = {a[0], 0.0}, e3[2] = {a[0], a[1]};
    const int c1 = Entwurf(e1, q, S), c2 = Entwurf(e2, q, S), c3 = Entwurf(e3, q, S);
    const double* wahl = nullptr;
    if (c2 != 0) {
      if (c1 == 0)
        wahl = e1;
      else if (c3 == 0)
        wahl = e3;
      else
        code = c3;
    } else if (c1 != 0 || c3 != 0) {
      wahl = e2;
    } else {
      const double S3 = e3[0] + e3[1], S1 = e1[0] + e1[1], S2 = e2[0] + e2[1];
      if (S2 < S3 && S2 < S1)
        wahl = e2;
      else if (S1 < S3 && S1 < S2)
        wahl = e1;
      else
        wahl = e3;
    }
    if (wahl) layer[0] = wahl[0], layer[1] = wahl[1];
    return code;
  }
  if (r.et == 3 && (w.designMode != 3 || r.ri < 0.1))
    for (int i = kHeissRing; i < n; ++i) a[i] = 0.0;
  code = Entwurf(a, q, S);
  if (code == 0) {
    if (r.et == 3) {
      layer[0] = Summe(a, 0, std::min(n, kHeissRing));
      layer[1] = Summe(a, kHeissRing, n);
    } else {
      layer[0] = a[0], layer[1] = a[1];
    }
  }
  return code;
}

// The hot material copy: items at temperature, partial factors 1.0 (accidental situation).
bool Heisses_Material(Btn015_Struct& w, const Rahmen& r, int n) {
  StahlBeton_Struct& h = sp.heiss;
  if (Copy_StahlBeton_Struct(&w.material, &h) != 0) return false;
  if (r.et == 3 && n != h.n_bewehrung && h.n_bewehrung >= 1) {
    auto* neu = static_cast<Bewehrung_Struct*>(
        Dbg_Calloc(kQuelle, 0, "Calc_15_Brand", n, sizeof(Bewehrung_Struct)));
    if (neu) {
      for (int j = 0; j < n; ++j)
        Copy_Bewehrung_Struct(&h.bewehrung[j < kHeissRing ? 0 : std::min(1, h.n_bewehrung - 1)],
                              &neu[j]);
      Dbg_Free(kQuelle, 0, "Calc_15_Brand", h.bewehrung);
      h.bewehrung = neu;
      h.n_bewehrung = n;
    }
  }
  h.situation = 4;
  h.gamma_c = h.gamma_s = 1.0;
  Beton_Struct& c = h.beton[0];
  if (w.fireVariant == 2) {
    // High-strength concrete: the rectangular block with k1 f_c and k2 eps_c1.
    double k1 = 1.0, k2 = 0.8;
    if (c.f_ck > 50.1) {
      k1 = 1.0 - 0.005 * (c.f_ck - 50.0);
      k2 = 0.8 - 0.0025 * (c.f_ck - 50.0);
    }
    c.n = 10000.0;
    w.fireFc *= k1;
    w.fireEpsC1 *= k2;
  }
  c.grade = kBetonFrei;
  c.f_ck = c.f_cd = w.fireFc;
  c.alpha = 0.0;
  c.eps_c2 = c.eps_cu2 = -w.fireEpsC1;
  c.E_cm = w.fireEc;
  c.f_ctm = w.fireFct;
  c.eps_imposed = w.fireEpsThC;
  Heiss_Vorkruemmung(w, &c.reserve_2, &c.reserve_3);
  for (int j = 0; j < h.n_bewehrung; ++j) {
    Bewehrung_Struct& s = h.bewehrung[j];
    if (w.dirNetKind != 2) {
      const int idx = r.et == 3 ? (j < kHeissRing ? 0 : 1) : std::min(j, 3);
      s.f_y = w.fireFsp[idx];
      s.f_yk = s.f_tk = w.fireFsy[idx];
      s.E_s = w.fireEs[idx];
      s.reserve = w.fireEpsThS[idx];
      s.cleared = w.fireMethod == 2 ? Calc_Druckspannung_2Promille(s.E_s, 0.0) : 0.0;
    }
    s.eps_uk = s.eps_lim = Get_Bewehrung_Duktilitaet(s.type) != 0.0 ? 150.0 : 50.0;
    s.f_yd = s.f_yk;
    s.f_td = s.f_tk;
    s.type = kBewehrungFrei;
  }
  return true;
}

// Depth (cm below the top face) of the centroid of the gross concrete of a T or I section,
// where the rows' loads act; taken from the section itself, since the fire road does not
// run the core's set-up of the gross values. The record's value when it cannot be formed.
double Schwerpunkt(Btn015_Struct& w) {
  int n = 0;
  double a[kHeissStaebeMax];
  BTN_Querschnitt* q =
      Create_Heiss_Querschnitt(&w, nullptr, &w.material, 0.0, 0.0, 0.0, 0, 0, &n, a, nullptr, 0);
  if (!q) return w.zCentroid;
  BTN_Querschnittswerte v{};
  const bool ok = Prepare_BTN_Querschnitt(q, kBTN_Gueltig_Alle) &&
                  Calc_BTN_Querschnittswerte(q, kBTN_Maske_Beton, 1, &v) && v.A > 0.0;
  Destroy_BTN_Querschnitt(q);
  return ok ? 100.0 * v.zc : w.zCentroid;
}

// Hot-section design of every row. Result of the stage (0, or the failure code).
int Heissbemessung(Btn015_Struct& w, const Rahmen& r, int n, int nLayers) {
  int ergebnis = 1;
  int variant = 2, kind = 5;
  if (w.fireVariant == 1)
    variant = 1, kind = 0;
  else if (w.fireVariant == 2)
    variant = 0, kind = 0;
  if (!Heisses_Material(w, r, n)) {
    w.asSum = -1.0;
    return 1;
  }
  const double zs = (r.et == 1 || r.et == 2) ? Schwerpunkt(w) : 0.0;
  int barCount = 0;
  // The top damaged zone reduces the top face, the bottom one the bottom face.
  BTN_Querschnitt* q =
      Create_Heiss_Querschnitt(&w, nullptr, &sp.heiss, w.fireAzTop, w.fireAzBottom, w.fireAzSide,
                               variant, kind, &barCount, sp.barA, sp.barT, 1);
  // T and I sections carry the loads about the centroid of the gross section.
  if (q && (r.et == 1 || r.et == 2)) Move_BTN_Querschnitt(q, 0.0, -zs);
  if (q && Set_BTN_Aktueller_Querschnitt(q, 3, 1)) {
    ergebnis = 0;
    Set_Heiss_Material(&sp.heiss, q, variant, kind);
    const Last15_Struct& set = w.fireSwitch == 2 ? w.fireSet : w.mainSet;
    const int zeilen = std::min<int>(set.rowCount, static_cast<int>(set.rows.size()));
    for (int i = 0; i < zeilen; ++i) {
      const Last15& l = set.rows[i];
      const double N = l.gamma * l.N, M = l.gamma * l.M;
      if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) continue;
      Result15* row = i < static_cast<int>(w.results.size()) ? &w.results[i] : nullptr;
      const BTN_Nachweis_Eingabe S{N, M, 0.0, l.gamma, 0.0, 100.0};
      double layer[2] = {0.0, 0.0};
      // Every row is designed afresh; a failed row keeps the stage failed.
      const int code = Zeile(w, r, q, barCount, S, layer);
      if (code == 0) {
        if (row) row->asFireRow[0] = layer[0], row->asFireRow[1] = layer[1];
        if (w.asFire[0] > -0.1) {
          for (int k = 0; k < 2; ++k) {
            w.asFire[k] = std::max(w.asFire[k], layer[k]);
            w.asTotal[k] = std::max(w.asTotal[k], w.asFire[k]);
          }
        } else {
          w.asTotal[0] = -1.0;
          if (ergebnis == 0) ergebnis = 1;
        }
      } else {
        if (row) {
          row->asFireRow[0] = row->asFireRow[1] = -code;
          row->flags |= kZeileFehler;
        }
        w.asFire[0] = -code;
        w.asTotal[0] = -1.0;
        ergebnis = code;
      }
    }
    if (g_PlotHeiss) {
      for (int g = 0; g < Count_BTN_Querschnittsgruppen(q); ++g) {
        const BTN_Querschnittsgruppe* grp = Get_BTN_Querschnittsgruppe(q, g);
        const bool stahl = (grp->linie->typ & 0x3FFF) == kBTN_Stahl;
        Print_Brand_Spannungsdehnungslinie(g_PlotHeiss, 16.0, 3.0, 0.5, grp->linie,
                                           stahl ? "Stahl" : "Beton", -50.0, 50.0);
        if (stahl) break;
      }
    }
  }
  Free_StahlBeton_Struct(&sp.heiss);
  Destroy_BTN_Querschnitt(q);
  if (ergebnis >= 1) {
    w.asSum = -1.0;
    return ergebnis;
  }
  w.asSum = 0.0;
  for (int k = 0; k < std::clamp(nLayers, 0, 4); ++k) w.asSum += w.asTotal[k];
  return 0;
}

}  // namespace

void Reset_Calc_15_Brand() {
  Init_BetonBrandRes(&sp.res);
  Free_StahlBeton_Struct(&sp.heiss);
  std::fill(std::begin(sp.barA), std::end(sp.barA), 0.0);
  std::fill(std::begin(sp.barT), std::end(sp.barT), 0.0);
}

int Calc_15_Brand(Btn015_Struct* wp, Qm_Struct*, int, int nLayers) {
  Btn015_Struct& w = *wp;
  const StahlBeton_Struct& m = w.material;
  if (w.elementType < 0 || w.elementType > 3) return 0;  // no fire design of other elements
  if (m.n_beton < 1) return 1;
  const double* d = w.dims;
  const NAD_EC2_Data* nad = m.ec2;
  const Beton_Struct& c = m.beton[0];
  Rahmen r{};
  r.et = w.elementType;
  r.h = d[0];
  r.b = (r.et == 1 && d[4] < d[3]) ? d[4] : d[3];
  if (r.et == 3) r.h = r.b = 2.0 * d[0], r.ri = d[1];
  r.B = r.et == 1 ? std::max(d[3], d[4]) : r.et == 2 ? std::max(d[4], d[5]) : r.b;
  r.H = r.h;
  r.centred = (r.et == 0 || r.et == 3) ? 1 : 0;
  r.env = w.fireEnvLaws ? 1 : 0;
  r.aggregate = c.lightweight ? 2 : w.fireAggregate;
  // High-strength class of EN 1992-1-2 Table 6.1N: the annex's class, or by f_ck (6.1 (5))
  // where it gives none (0).
  r.hsc = c.f_ck > 54.9 ? Get_Beton_HSC_Klasse(c.f_ck, nad ? nad->fireHscClass : 0) : 0;
  // Factor on the hot strength of the isotherm method; values below 0.001 are not given.
  r.kf = (!w.fireZoneFlag && w.fireMethod == 1 && nad && nad->fireFcFactor > 0.001)
             ? nad->fireFcFactor
             : 1.0;
  const int keinThermisch = w.fireNoThermal;
  std::fill(std::begin(sp.barA), std::end(sp.barA), 0.0);
  std::fill(std::begin(sp.barT), std::end(sp.barT), 0.0);

  double kc = 0.0, kct = 0.0, ec1 = 0.0, ecu1 = 0.0, eth = 0.0;
  int n = m.n_bewehrung;
  if (r.et == 3) n = d[1] > 0.001 ? 2 * kHeissRing : kHeissRing;
  if (w.fireMethod < 0) {
    w.fireThetaC = w.fireTempA;
    Get_Beton_Brandwerte(w.fireThetaC, r.aggregate, r.hsc, r.env, &kc, &kct, &ec1, &ecu1, &eth);
    w.fireKc = kc;
    if (w.fireNoThermal) eth = 0.0;
    w.fireStrainPlane[0] = w.fireStrainPlane[1] = 0.0;
    for (int i = 0; i < 2; ++i) w.fireBarTemp[i] = sp.barT[i] = w.fireTempLayer[i];
    w.fireAzBottom = w.fireValueB;
    w.fireAzTop = w.fireValueC;
    w.fireAzSide = w.fireValueD;
  } else {
    if (const int code = Feld(w, r, &kct, &ec1, &ecu1, &eth, &n); code != 0) return code;
  }

  // Reduced section and hot values.
  if (r.et == 3) {
    w.fireWidthRed = w.fireHeightRed = d[0] - w.fireAzTop;
  } else {
    const double breite = (r.et == 1 && d[4] < d[3]) ? d[4] : d[3];
    w.fireWidthRed = breite - 2.0 * w.fireAzSide;
    w.fireHeightRed = d[0] - w.fireAzBottom - w.fireAzTop;
  }
  w.fireFc = c.f_ck * w.fireKc * r.kf;
  w.fireEc = c.E_cm * w.fireKc * w.fireKc;
  w.fireFct = c.f_ctm * kct;
  w.fireEpsC1 = ec1;
  w.fireEpsCu1 = ecu1;
  w.fireEpsThC = -eth;
  for (int i = 0; i < std::min(m.n_bewehrung, 4); ++i) {
    const Bewehrung_Struct& s = m.bewehrung[i];
    double ks = 0.0, kp = 0.0, kE = 0.0, eths = 0.0;
    Get_Stahl_Brandwerte(w.fireBarTemp[i], w.fireColdWorked, r.env, w.fireVariant == 1 ? 1 : 0,
                         nad ? nad->fireSteelClass : 0, &ks, &kp, &kE, &eths);
    if (w.fireNoThermal) eths = 0.0;
    w.fireFsy[i] = s.f_yk * ks;
    w.fireFsp[i] = s.f_yk * kp;
    w.fireEs[i] = s.E_s * kE;
    w.fireEpsThS[i] = -eths;
  }
  if (w.fireHotSection) {
    const int e = Heissbemessung(w, r, n, nLayers);
    if (e != 0) return e;
  }
  w.fireNoThermal = keinThermisch;
  return 0;
}
