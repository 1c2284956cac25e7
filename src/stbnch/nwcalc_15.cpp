// Check wrappers of the section design core: the crack, fatigue, stress and water-tightness
// checks with the record's options, load rows and layer areas (the fire stage is in
// stbnch/brand_15.cpp).
#include "stbnch/nwcalc_15.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bemess/lastfaktor.h"
#include "material/kriech.h"
#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "nad/nadec2.h"
#include "stbnch/btn015.h"
#include "stbnch/dicht.h"
#include "stbnch/riss.h"
#include "stbnch/spann.h"
#include "stbnch/swing.h"

namespace {

bool Platte(int t) { return t >= 5 && t <= 7; }

// Direction dir of the check: axis distances and criterion values of its two layers.
void Richtung(const Btn015_Struct& w, int dir, Riss_Data* r) {
  r->axisDist[0] = dir == 0 ? w.dims[7] : w.axisBottom2;
  r->axisDist[1] = dir == 0 ? w.dims[6] : w.axisTop2;
  r->crit[0] = w.crackDiameter[2 * dir];
  r->crit[1] = w.crackDiameter[2 * dir + 1];
  // Concrete cover: axis distance less half the bar diameter (for the strain method the
  // criterion is no diameter; the cover then enters no rule).
  for (int i = 0; i < 2; ++i) r->cover[i] = r->axisDist[i] - 0.05 * r->crit[i];
}

// Clears every crack result of the record before a check.
void Riss_Ergebnisse_Loeschen(Btn015_Struct& w) {
  for (int i = 0; i < 4; ++i) {
    w.crackKc[i] = w.crackAct[i] = w.crackAcEffMin[i] = w.crackSigmaS[i] = w.crackSigmaSr[i] = 0.0;
    w.crackWkCalc[i] = w.crackAcEff[i] = w.crackMcr[i] = w.crackSigmaSMin[i] = 0.0;
  }
  w.crackNRestraint = w.crackFctEffLoad = w.crackFctEffMin = w.crackK = 0.0;
}

// The section and the options of the crack check from the work record; slab-like for
// plates and for rectangles marked so or wider than four times their height.
void Riss_Daten_Fuellen(Btn015_Struct& w, Riss_Data* r) {
  const bool plate = Platte(w.elementType);
  Init_Riss_Data(r);
  r->bw = w.dims[3];
  r->h = w.dims[0];
  r->bf = w.dims[4];
  r->hf = w.dims[1];
  r->bf2 = w.dims[5];
  r->hf2 = w.dims[2];
  r->material = &w.material;
  r->raiseMode = w.crackDesign;
  r->method = w.crackMethod;
  r->methodMin = w.crackMethod == 4 ? 1 : w.crackMethod;
  r->fctFactorMin = w.crackFctFactor;
  r->fctMin = w.crackFctMin;
  r->slowHardening = w.crackSlowHardening;
  r->fctFactorLoad = w.crackFctFactorLoad;
  r->wk[0] = w.wkDefault;
  r->wk[1] = w.wkLimit;
  r->kSelect = w.crackSub;
  r->restraint = w.crackMinMode;
  r->durationSelect = w.crackDurationSelect;
  r->oldDinClass = w.crackClass;
  r->bond = w.crackBond;
  r->spare = w.crackSpare;
  r->durationUser = w.crackDurationUser;
  r->symmetric = w.designMode == 3 ? 1 : 0;
  r->slab = plate || (w.elementType == 0 && (w.crackSlab || r->bw > 4.0 * r->h)) ? 1 : 0;
}

// Restraint force of the minimum reinforcement, kN: the user's value, for centric
// restraint N_cr = f_ct,eff A_c (EN 1992-1-1 7.3.2 (2), with the minimum f_ct,eff where it
// applies), at most the user's value when given.
double Zwangkraft(const Btn015_Struct& w) {
  double Ncr = w.crackNcrUser;
  if (w.crackMinMode == 1) {
    const double x = w.crackFctFactor >= 0.001 ? w.crackFctFactor : 1.0;
    double f = x * w.material.beton[0].f_ctm;
    if (w.material.new_codes && !w.material.oenorm && w.crackFctMin && x > 0.999) {
      const double fmin = Get_Beton_fct_eff_min(Get_StahlBeton_Familie(&w.material),
                                                w.material.beton[0].lightweight);
      f = std::max(f, fmin);
    }
    Ncr = f * w.concreteArea * 1000.0;
    if (w.crackNcrUser > 0.001 && w.crackNcrUser < Ncr) Ncr = w.crackNcrUser;
  }
  return Ncr;
}

// Minimum reinforcement for restraint per direction into layerAsMin (the larger per
// layer, a code at once) and its details into the record.
void Riss_Mindest_Lauf(Btn015_Struct& w, Riss_Data& r, int nDir, int L, double* layerAsMin) {
  const double Ncr = Zwangkraft(w);
  for (int dir = 0; dir < nDir; ++dir) {
    r.nRestraint = Ncr;
    r.n = r.m = 0.0;
    r.shape = w.elementType;
    Richtung(w, dir, &r);
    for (int i = 0; i < 2; ++i) r.as[i] = r.sMax[i] = r.sigmaS[i] = r.asMin[i] = 0.0;
    Rissnachweis(&r);
    if (r.fctEffMin > 0.001) {
      w.crackK = r.k;
      w.crackFctEffMin = r.fctEffMin;
      w.crackNRestraint = Ncr;
      for (int i = 0; i < 2; ++i) {
        const int l = 2 * dir + i;
        w.crackAct[l] = r.act[i];
        w.crackKc[l] = r.kc[i];
        w.crackAcEffMin[l] = r.acEffMin[i];
        w.crackMcr[l] = r.mCr[i];
        w.crackSigmaSMin[l] = r.sigmaSMin[i];
      }
    }
    for (int i = 0; i < 2 && 2 * dir + i < L; ++i) {
      double& z = layerAsMin[2 * dir + i];
      if (r.asMin[i] < -0.1 || (z > -0.1 && r.asMin[i] > z)) z = r.asMin[i];
    }
  }
}

// Details of the governing row per layer: sigmaS, sigmaSr, epsDiff, srMax, acEff, sMax,
// wkCalc, and whether a row has been kept.
struct Riss_Lastspeicher {
  double held[4][7] = {};
  bool gespeichert[4] = {false, false, false, false};
};

// The check's result of row j for layer l (index k of the direction): the larger area
// stands; the details follow the larger area, or at equal area the larger steel stress.
void Lage_Uebernehmen(Btn015_Struct& w, const Riss_Data& r, int j, int k, int l, double* layerAs,
                      double* layerLimit, Riss_Lastspeicher& sp) {
  const double vals[7] = {r.sigmaS[k], r.sigmaSr[k], r.epsDiff[k], r.srMax[k],
                          r.acEff[k],  r.sMax[k],    r.wkCalc[k]};
  bool details = false, flaeche = false;
  if (!sp.gespeichert[l]) {
    details = flaeche = true;
  } else if (std::fabs(r.sigmaS[k]) > 0.001) {
    if (std::fabs(r.as[k] - layerAs[l]) < 0.001) {
      details = r.sigmaS[k] > sp.held[l][0];
    } else if (r.sigmaS[k] > 0.001 && r.as[k] > layerAs[l]) {
      details = flaeche = true;
    }
  }
  if (flaeche) layerAs[l] = r.as[k];
  if (details) {
    sp.gespeichert[l] = true;
    layerLimit[l] = r.crit[k];
    std::copy(vals, vals + 7, sp.held[l]);
    w.crackRow[l] = j;
  }
}

// A load criterion that cannot be met: the check fails with its code; the minimum area
// stays reported, the failing layer's crack-width slot carries the code.
void Last_Fehlschlag(Btn015_Struct& w, double code, int j, int l, double* layerAs,
                     const double* layerAsMin, double* layerAsWidth) {
  if (layerAsMin[0] < -5.1) {
    layerAs[0] = layerAsMin[0];
  } else if (layerAsMin[0] < -0.1) {
    layerAs[0] = -3.0;
  } else {
    layerAs[0] = code;
  }
  layerAsWidth[l] = code;
  w.crackRow[0] = j;
}

// N and M of row z: the rows of `set` as they stand; the main set times the service-load
// factor (with the second part of the row where the calculation mode adds it); a circle
// with |M|.
void Zeilen_Last(const Btn015_Struct& w, const Last15& z, double faktor, double* N, double* M) {
  *N = z.N, *M = z.M;
  if (w.crackSwitch != 2) {
    const double y = (w.calcMode == 4 && z.wFactor > 0.001) ? 1.0 : 0.0;
    *N = (z.N + y * z.N2) * faktor;
    *M = (z.M + y * z.M2) * faktor;
  }
  if (w.elementType == 3) *M = std::fabs(*M);
}

// Crack control under every row of the set: per layer the largest area and the details of
// the governing row into the record. true when a row's criterion cannot be met.
bool Riss_Last_Lauf(Btn015_Struct& w, Riss_Data& r, const Last15_Struct& rows, double faktor,
                    int rowsPerInput, int L, const double* provided, double* layerAs,
                    double* layerLimit, const double* layerAsMin, double* layerAsWidth,
                    double* rowLoad) {
  const bool plate = Platte(w.elementType);
  Riss_Lastspeicher sp;
  bool fehler = false;
  const int half = std::max(1, rowsPerInput / std::max(1, L / 2));
  for (int j = 0; j < rows.rowCount && !fehler; ++j) {
    const Last15& z = rows.rows[j];
    const int dir = (plate && rowsPerInput > 0 && (j % rowsPerInput) >= half) ? 1 : 0;
    r.shape = w.elementType;
    double N, M;
    Zeilen_Last(w, z, faktor, &N, &M);
    if (rowLoad) rowLoad[0] = N, rowLoad[1] = M;
    r.nRestraint = r.n = N;
    r.m = M;
    Richtung(w, dir, &r);
    const int d = 2 * dir;
    for (int i = 0; i < 2; ++i) {
      r.as[i] = d + i < L ? provided[d + i] : 0.0;
      r.wkCalc[i] = r.sMax[i] = r.sigmaSr[i] = r.sigmaS[i] = r.asMin[i] = 0.0;
      r.epsDiff[i] = r.srMax[i] = 0.0;
    }
    if (!(r.crit[0] >= 0.001 || r.crit[1] >= 0.001)) continue;
    Rissnachweis(&r);
    for (int k = 0; k < 2 && d + k < L; ++k) {
      const int l = d + k;
      if (r.as[0] < -0.1) {
        Last_Fehlschlag(w, r.as[0], j, l, layerAs, layerAsMin, layerAsWidth);
        fehler = true;
        break;
      }
      Lage_Uebernehmen(w, r, j, k, l, layerAs, layerLimit, sp);
    }
    if (r.fctEffLoad > 0.001) w.crackFctEffLoad = r.fctEffLoad;
  }
  for (int l = 0; l < L; ++l) {
    w.crackSigmaS[l] = sp.held[l][0];
    w.crackSigmaSr[l] = sp.held[l][1];
    w.crackEpsDiff[l] = sp.held[l][2];
    w.crackSrMax[l] = sp.held[l][3];
    w.crackAcEff[l] = sp.held[l][4];
    w.crackSMax[l] = sp.held[l][5];
    w.crackWkCalc[l] = sp.held[l][6];
  }
  return fehler;
}

// The larger of the minimum and the load area per layer; a failed minimum fails the check
// with -3.0 (or its own -6.0).
void Mindest_Und_Last(Btn015_Struct& w, int L, double* layerAs, const double* layerAsMin) {
  for (int i = 0; i < L; ++i) {
    if (layerAsMin[i] >= -0.1 && layerAs[i] > -0.1 && layerAsMin[i] > layerAs[i]) {
      layerAs[i] = layerAsMin[i];
      w.crackRow[i] = 0;
    }
    if (layerAsMin[i] < -5.1) {
      layerAs[i] = layerAsMin[i];
      break;
    }
    if (layerAsMin[i] < -0.1) {
      layerAs[i] = -3.0;
      break;
    }
  }
}

}  // namespace

int Rissnachweis_15(Btn015_Struct* rec, Last15_Struct* set, double, double, double, double*,
                    double*, int rowsPerInput, int layerCount, double* layerAs, double* layerLimit,
                    double* layerAsMin, double* layerAsWidth, double* rowLoad, double*, double*) {
  Btn015_Struct& w = *rec;
  const int L = std::clamp(layerCount, 0, 4);
  Riss_Ergebnisse_Loeschen(w);
  const Last15_Struct& rows = w.crackSwitch == 2 ? *set : w.mainSet;
  const double faktor = w.crackSwitch == 2 ? 1.0 : Lastfaktor_Gebrauch;
  const int nDir = Platte(w.elementType) ? 2 : 1;
  const bool plate = Platte(w.elementType);
  Riss_Data r;
  Riss_Daten_Fuellen(w, &r);
  double provided[4] = {0, 0, 0, 0};
  for (int i = 0; i < L; ++i) provided[i] = layerAs[i];

  // Minimum reinforcement for restraint.
  const bool minPass = w.crackMinMode < 2 && w.crackMethod > 0;
  if (minPass) Riss_Mindest_Lauf(w, r, nDir, L, layerAsMin);

  // Crack control under the load rows.
  bool fehler = false;
  if (w.crackNoTable) {
    fehler = Riss_Last_Lauf(w, r, rows, faktor, rowsPerInput, L, provided, layerAs, layerLimit,
                            layerAsMin, layerAsWidth, rowLoad);
  }

  // Merging of the minimum and the load areas.
  if (!fehler) {
    for (int i = 0; i < L; ++i) {
      if (w.crackNoTable) layerAsWidth[i] = layerAs[i];
    }
    if (minPass) Mindest_Und_Last(w, L, layerAs, layerAsMin);
  }
  for (int i = 0; i < L; ++i) {
    w.crackLimit[i] = std::min(layerLimit[i], 99.0);
    w.crackAsMin[i] = layerAsMin[i];
    w.crackAsWidth[i] = layerAsWidth[i];
    if (plate && rowsPerInput > 0 && w.crackRow[i] > 0) w.crackRow[i] /= rowsPerInput;
    if (layerAs[i] > -0.1 && provided[i] + 0.001 > layerAs[i]) w.crackRow[i] = -1;
  }
  return layerAs[0] < -0.1 ? 1 : 0;
}

namespace {

// The fatigue's partial factors gamma_c, gamma_s (1.0 when not given) and alpha_cc of the
// code (ÖNORM 1.0, EN 1992-1-1 / EN 1992-2 from the annex, else 0.85) into the material.
void Ermuedung_Faktoren_Setzen(const Btn015_Struct& w, StahlBeton_Struct& m) {
  m.gamma_c = w.fatigueGammaC > 0.001 ? w.fatigueGammaC : 1.0;
  m.gamma_s = w.fatigueGammaS > 0.001 ? w.fatigueGammaS : 1.0;
  const NAD_EC2_Data* nad = m.ec2;
  if (m.new_codes && m.check_level) {
    double a = 0.85;
    if (m.oenorm)
      a = 1.0;
    else if (m.en1992_1 && nad)
      a = m.beton[0].lightweight ? nad->alpha_lcc : nad->alpha_cc;
    else if (m.en1992_2 && nad)
      a = nad->alpha_cc_br;
    m.beton[0].alpha = a;
  }
}

// f_cd,fat, EN 1992-1-1 (6.76), with beta_cc(t0) of the concrete's own cement class under
// the rules of the material's code; 1.0 for the old codes, -1.0 without beta_cc.
double Ermuedung_fcd_fat(const Btn015_Struct& w, const StahlBeton_Struct& m) {
  if (!m.new_codes) return 1.0;
  const NAD_EC2_Data* nad = m.ec2;
  const double t0 = w.fatigueT0 >= 1 ? w.fatigueT0 : 28.0;
  Set_Kriech_Norm(Get_StahlBeton_Norm(&m));
  const double beta = Calc_Beta_cc(m.beton[0].cement_class, t0);
  const double k1 = nad ? (m.en1992_2 ? nad->k1_fatigue_br : nad->k1_fatigue) : 1.0;
  const double alpha = m.beton[0].alpha > 0.001 ? m.beton[0].alpha : 0.85;
  return beta < 0.0 ? -1.0 : Calc_fcd_fat(k1, beta, alpha, m.beton[0].f_ck, m.gamma_c);
}

// Clears every fatigue result of the record (L layers, u directions).
void Ermuedung_Ergebnisse_Loeschen(Btn015_Struct& w, int L, int u) {
  for (int j = 0; j < L; ++j)
    w.fatSigmaSMax[j] = w.fatSigmaSMin[j] = w.fatSigmaSMax0[j] = w.fatSigmaSMin0[j] = 0.0;
  for (int r = 0; r < u; ++r) {
    w.fatCMin[r] = w.fatCMax[r] = w.fatCMin0[r] = w.fatCMax0[r] = 0.0;
    w.fatConcUtil[r] = w.fatConcValue[r] = w.fatConcLimit[r] = 0.0;
    w.fatSigmaSwMax[r] = w.fatSigmaSwMin[r] = w.fatStrutMin[r] = w.fatStrutMax[r] = 0.0;
    w.fatVrdcMin[r] = w.fatVrdcMax[r] = w.fatShearUtil[r] = w.fatShearValue[r] = 0.0;
    w.fatShearLimit[r] = 0.0;
  }
}

// The fatigue record of the work record's section, material and options: the steel range
// Delta sigma_Rsk / gamma_s of the bars and the stirrups, f_cd,fat.
void Swing_Daten_Fuellen(const Btn015_Struct& w, StahlBeton_Struct& m, Swing_Data* d) {
  Init_Swing_Data(d);
  d->elementType = w.elementType;
  d->symmetric = w.designMode == 3 ? 1 : 0;
  d->b = w.dims[3], d->h = w.dims[0], d->bfTop = w.dims[4], d->hf = w.dims[1];
  d->bfBot = w.dims[5], d->hfBot = w.dims[2];
  d->material = &m;
  d->dSigmaRsd = w.fatigueRange / m.gamma_s;
  d->fcdFat = w.fcdFat;
  d->dSigmaRsdSw = w.fatigueShearRange / m.gamma_s;
  d->kind = w.fatigueKind;
  d->steelOn = w.fatigueSteel;
  d->concreteOn = w.fatigueConcrete;
  d->increase = w.fatigueIncrease;
}

// The rows of one group (every per-th row from g: one load position of a plate, or all
// rows) into the fatigue record, with the axis distances of its direction. The direction.
struct Ermuedung_Gruppen {
  const Btn015_Struct& w;
  const Last15_Struct* rows;
  int per, u;
  bool plate;
  std::vector<double> N, M, V;

  int Fuellen(int g, Swing_Data& d) {
    N.clear(), M.clear(), V.clear();
    for (int i = g; i < rows->rowCount; i += per) {
      const Last15& z = rows->rows[i];
      double n = z.N, mm = z.M;
      if (w.fatigueSwitch == 1 && w.calcMode == 4 && z.wFactor > 0.001) n += z.N2, mm += z.M2;
      N.push_back(n), M.push_back(mm), V.push_back(z.V);
    }
    d.rowCount = static_cast<int>(N.size());
    d.rowN = N.data(), d.rowM = M.data(), d.rowV = V.data();
    const int dir = (plate && g >= per / u) ? 1 : 0;
    d.aTop = dir ? w.axisTop2 : w.dims[6];
    d.aBot = dir ? w.axisBottom2 : w.dims[7];
    return dir;
  }
  // The first group of a direction.
  bool Erste(int g) const { return g == 0 || g == per / u; }
};

// Steel pass: per group the layers raised until the steel range holds; per layer the
// largest area with its stresses (at equal area the larger range). true on failure (the
// code in asLayer[0]).
bool Ermuedung_Stahl_Lauf(Btn015_Struct& w, Ermuedung_Gruppen& gr, int gruppen, Swing_Data& d,
                          const double* kopie, double* asLayer) {
  const int u = gr.u;
  bool fehler = false;
  for (int g = 0; g < gruppen && !fehler; ++g) {
    const int dir = gr.Fuellen(g, d);
    if (d.rowCount < 2) continue;
    const bool erste = gr.Erste(g);
    d.shearOn = 0;
    for (int k = 0; k < 2; ++k) d.as[k] = kopie[dir * u + k];
    Schwingnachweis(w.material.new_codes, &d);
    for (int k = 0; k < 2 && !fehler; ++k) {
      const int j = dir * u + k;
      auto speichern = [&]() {
        w.fatSigmaSMax[j] = 1000.0 * d.sigmaSMax[k], w.fatSigmaSMin[j] = 1000.0 * d.sigmaSMin[k];
        w.fatSigmaSMax0[j] = 1000.0 * d.sigmaSMax0[k],
        w.fatSigmaSMin0[j] = 1000.0 * d.sigmaSMin0[k];
      };
      if (d.as[k] < -0.1) {
        asLayer[0] = d.as[k];
        w.fatSigmaSMax0[j] = 1000.0 * d.sigmaSMax0[k],
        w.fatSigmaSMin0[j] = 1000.0 * d.sigmaSMin0[k];
        fehler = true;
      } else if (erste) {
        asLayer[j] = d.as[k];
        speichern();
      } else if (std::fabs(d.as[k] - asLayer[j]) < 0.001) {
        if (1000.0 * (d.sigmaSMax[k] - d.sigmaSMin[k]) > w.fatSigmaSMax[j] - w.fatSigmaSMin[j])
          speichern();
      } else if (d.as[k] > asLayer[j]) {
        asLayer[j] = d.as[k];
        speichern();
      }
    }
  }
  return fehler;
}

// Shear options of the fatigue record: the stirrup area (plates: a nominal 0.01 where
// stirrups exist), member kind, stirrup grade and angle, strut angle and the cover rule.
void Swing_Schub_Fuellen(const Btn015_Struct& w, Swing_Data& d) {
  d.shearOn = w.aswMax > -0.001 ? w.fatigueShearOn : 0;
  if (w.elementType == 6)
    d.asw = 0.01;
  else if (w.elementType == 5 || w.elementType == 7)
    d.asw = std::max(w.aswMax >= 0.001 ? 0.01 : w.aswMax, 0.0);
  else
    d.asw = std::max(w.aswMax, 0.0);
  d.memberKind = w.shearMemberKind > 0 ? 2 : w.shearMemberKind;
  d.stirrupGrade = w.stirrupGrade;
  d.stirrupAngle = w.alphaStirrup;
  d.cotThetaSimplified = w.cotThetaSimplified;
  d.thetaInt = static_cast<int>(w.thetaDeg);
  d.cvl = w.coverRule < 1 ? 0.0 : (w.compressionCover > 0.001 ? w.compressionCover : 3.0);
}

// Concrete criterion of one group: the largest utilisation per direction with its stress
// range (at equal utilisation the wider range).
void Beton_Uebernehmen(Btn015_Struct& w, const Swing_Data& d, int dir, bool erste) {
  if (d.concUtil < -0.1 || erste) {
    w.fatConcUtil[dir] = d.concUtil, w.fatConcValue[dir] = d.concValue;
    w.fatConcLimit[dir] = d.concLimit;
    w.fatCMin[dir] = 1000.0 * d.cMin, w.fatCMax[dir] = 1000.0 * d.cMax;
    w.fatCMin0[dir] = 1000.0 * d.cMin0, w.fatCMax0[dir] = 1000.0 * d.cMax0;
  } else if (std::fabs(d.concUtil - w.fatConcUtil[dir]) < 0.001) {
    if (1000.0 * d.cMin <= w.fatCMin[dir] && 1000.0 * d.cMax >= w.fatCMax[dir])
      w.fatCMin[dir] = 1000.0 * d.cMin, w.fatCMax[dir] = 1000.0 * d.cMax;
  } else if (d.concUtil > w.fatConcUtil[dir]) {
    w.fatConcUtil[dir] = d.concUtil, w.fatConcValue[dir] = d.concValue;
    w.fatConcLimit[dir] = d.concLimit;
    w.fatCMin[dir] = 1000.0 * d.cMin, w.fatCMax[dir] = 1000.0 * d.cMax;
  }
}

// Stirrups: the largest area, with its stress range.
void Buegel_Uebernehmen(Btn015_Struct& w, const Swing_Data& d, int dir, bool erste) {
  if (d.asw < -0.1 || erste || d.asw > w.fatAsw[dir] + 0.001) {
    w.fatAsw[dir] = d.asw;
    w.fatSigmaSwMax[dir] = d.sigmaSwMax, w.fatSigmaSwMin[dir] = d.sigmaSwMin;
  } else if (std::fabs(d.asw - w.fatAsw[dir]) < 0.001 &&
             std::fabs(d.sigmaSwMax - d.sigmaSwMin) >
                 std::fabs(w.fatSigmaSwMax[dir] - w.fatSigmaSwMin[dir])) {
    w.fatSigmaSwMax[dir] = d.sigmaSwMax, w.fatSigmaSwMin[dir] = d.sigmaSwMin;
  }
}

// Struts and members without shear reinforcement: the largest utilisation.
void Schub_Uebernehmen(Btn015_Struct& w, const Swing_Data& d, int dir, bool erste) {
  auto alle = [&]() {
    w.fatShearUtil[dir] = d.shearUtil, w.fatShearValue[dir] = d.shearValue;
    w.fatShearLimit[dir] = d.shearLimit;
    w.fatStrutMin[dir] = d.strutMin, w.fatStrutMax[dir] = d.strutMax;
    w.fatVrdcMin[dir] = d.vrdcMin, w.fatVrdcMax[dir] = d.vrdcMax;
  };
  if (d.shearUtil < -0.1 || erste) {
    alle();
  } else if (std::fabs(d.shearUtil - w.fatShearUtil[dir]) < 0.001) {
    if (d.strutMin > w.fatStrutMin[dir] - 0.001 && d.strutMax < w.fatStrutMax[dir] + 0.001) {
      w.fatStrutMin[dir] = d.strutMin, w.fatStrutMax[dir] = d.strutMax;
      w.fatVrdcMin[dir] = d.vrdcMin, w.fatVrdcMax[dir] = d.vrdcMax;
    }
  } else if (d.shearUtil > w.fatShearUtil[dir]) {
    alle();
  }
}

// Concrete (and, when asked, the stirrups and struts) with the areas of the bending pass;
// the areas stand, this pass reports.
void Ermuedung_Beton_Lauf(Btn015_Struct& w, Ermuedung_Gruppen& gr, int gruppen, Swing_Data& d,
                          const double* asLayer) {
  const int u = gr.u;
  for (int g = 0; g < gruppen; ++g) {
    const int dir = gr.Fuellen(g, d);
    if (d.rowCount < 2) continue;
    const bool erste = gr.Erste(g);
    for (int k = 0; k < 2; ++k) d.as[k] = asLayer[dir * u + k];
    Swing_Schub_Fuellen(w, d);
    d.increase = 0;  // the areas stand; this pass reports
    Schwingnachweis(w.material.new_codes, &d);
    d.increase = w.fatigueIncrease;
    if (w.fatConcUtil[dir] > -0.1) Beton_Uebernehmen(w, d, dir, erste);
    if (w.fatigueShearOn && w.fatAsw[dir] > -0.1) Buegel_Uebernehmen(w, d, dir, erste);
    if (w.fatigueShearOn && w.fatShearUtil[dir] > -0.1) Schub_Uebernehmen(w, d, dir, erste);
  }
}

}  // namespace

int Schwingnachweis_15(Btn015_Struct* rec, Last15_Struct* set, int, int, double, double, double*,
                       double*, int rowsPerInput, int nLayers, double* asLayer, double*, double*,
                       double*) {
  Btn015_Struct& w = *rec;
  StahlBeton_Struct& m = w.material;
  // The fatigue factors of the material, for this call only.
  const double gc = m.gamma_c, gs = m.gamma_s, ac = m.beton[0].alpha;
  const int kriechNorm = Get_Kriech_Norm();
  auto zurueck = [&](int r) {
    m.gamma_c = gc, m.gamma_s = gs, m.beton[0].alpha = ac;
    Set_Kriech_Norm(kriechNorm);
    return r;
  };
  Ermuedung_Faktoren_Setzen(w, m);
  w.fcdFat = Ermuedung_fcd_fat(w, m);
  const int L = std::clamp(nLayers, 2, 4);
  const int u = std::max(1, L / 2);
  Ermuedung_Ergebnisse_Loeschen(w, L, u);
  if (m.new_codes && !w.fatigueSteel && !w.fatigueConcrete) return zurueck(0);
  const Last15_Struct* rows = w.fatigueSwitch == 2   ? set
                              : w.fatigueSwitch == 1 ? &w.mainSet
                                                     : nullptr;
  const bool plate = Platte(w.elementType);
  const int per = std::max(1, rowsPerInput);
  if (!rows || rows->rowCount < (plate ? 2 * per : 2) ||
      static_cast<int>(rows->rows.size()) < rows->rowCount) {
    asLayer[0] = -3.0;
    return zurueck(0);
  }
  if (w.fcdFat < 0.0) {  // no beta_cc for the cement class: nothing can be determined
    asLayer[0] = -1.0;
    return zurueck(1);
  }
  constexpr double kGross = 3.4028234663852886e38;
  for (int j = 0; j < L; ++j) w.fatSigmaSMax0[j] = -kGross, w.fatSigmaSMin0[j] = kGross;
  double kopie[4] = {0, 0, 0, 0};
  std::copy(asLayer, asLayer + L, kopie);
  Swing_Data d;
  Swing_Daten_Fuellen(w, m, &d);
  const int gruppen = plate ? per : 1;
  Ermuedung_Gruppen gr{w, rows, per, u, plate, {}, {}, {}};
  const bool fehler = Ermuedung_Stahl_Lauf(w, gr, gruppen, d, kopie, asLayer);
  // Concrete (and, when asked, the stirrups and struts) with the areas of the bending pass.
  if (!fehler && m.new_codes) Ermuedung_Beton_Lauf(w, gr, gruppen, d, asLayer);
  for (int j = 0; j < L; ++j) {
    if (w.fatSigmaSMax0[j] <= -kGross) w.fatSigmaSMax0[j] = 0.0;
    if (w.fatSigmaSMin0[j] >= kGross) w.fatSigmaSMin0[j] = 0.0;
  }
  return zurueck((asLayer[0] < -0.1 || w.fatAsw[0] < -0.1) ? 1 : 0);
}

namespace {

// The stress record of the work record's section and material.
void Spann_Grund(const Btn015_Struct& w, Spann_Data* d) {
  d->limitC = 0.0;
  Init_Spann_Data(d);
  d->elementType = w.elementType;
  d->symmetric = w.designMode == 3 ? 1 : 0;
  d->b = w.dims[3];
  d->h = w.dims[0];
  d->bfTop = w.dims[4];
  d->hf = w.dims[1];
  d->bfBot = w.dims[5];
  d->hfBot = w.dims[2];
  d->aTop = w.dims[6];
  d->aBot = w.dims[7];
  d->material = const_cast<StahlBeton_Struct*>(&w.material);
}

// N and M of row i: with the second part of the row where the main set's calculation mode
// adds it.
void Zeilen_Last_Spannung(const Btn015_Struct& w, const Last15_Struct& rows, int i, double* N,
                          double* M) {
  const Last15& z = rows.rows[i];
  *N = z.N, *M = z.M;
  if (w.stressSwitch == 1 && w.calcMode == 4 && z.wFactor > 0.001) *N += z.N2, *M += z.M2;
}

// One given state (the first row) with the reinforcement handed in, against the limits,
// without raising: stresses and strains into the record. 0 done, 1 failed (the code in
// asLayer[0]).
int Spannung_Gegebener_Zustand(Btn015_Struct& w, const Last15_Struct& rows, Spann_Data& d,
                               double* asLayer) {
  d.limitS[0] = w.stressLimitS1;
  d.limitS[1] = w.stressLimitS2;
  d.limitC = w.stressLimitC;
  d.elastic = w.stressElastic;
  d.elasticMode = w.stressElasticMode;
  d.increase = 0;
  Zeilen_Last_Spannung(w, rows, 0, &d.N, &d.M);
  d.Nc = d.N, d.Mc = d.M;
  d.as[0] = asLayer[0];
  d.as[1] = asLayer[1];
  Spannungsnachweis(&d);
  if (d.as[0] >= -0.1) {
    asLayer[0] = d.as[0];
    asLayer[1] = d.as[1];
    for (int k = 0; k < 2; ++k) w.stressSigmaS[k] = 1000.0 * d.sigmaS[k];
    w.stressSigmaC[0] = 1000.0 * d.sigmaC;
    w.stressSigmaC2[0] = 1000.0 * d.sigmaC2;
    w.stressEpsTopS = d.epsTopS, w.stressEpsBotS = d.epsBotS;
    w.stressEpsTopC = d.epsTopC, w.stressEpsBotC = d.epsBotC;
  } else {
    asLayer[0] = d.as[0];
  }
  return asLayer[0] < -0.1 ? 1 : 0;
}

}  // namespace

int Spannungsnachweis_15(Btn015_Struct* rec, Last15_Struct* set, int, int, double b, double h,
                         double*, double*, int, int rowsPerInput, int nLayers, double* asLayer,
                         double* rowBuffer, double* param, double* work) {
  Btn015_Struct& w = *rec;
  for (int i = 0; i < 4; ++i) w.stressSigmaS[i] = w.stressSigmaSMin[i] = 0.0;
  for (int i = 0; i < 2; ++i) w.stressSigmaC[i] = w.stressSigmaC2[i] = 0.0;
  const Last15_Struct* rows = nullptr;
  if (w.stressSwitch == 2 || w.stressSwitch == 3) rows = set;
  if (w.stressSwitch == 1) rows = &w.mainSet;
  if (!rows || rows->rowCount < 1 || static_cast<int>(rows->rows.size()) < rows->rowCount) return 0;
  auto last = [&](int i, double* N, double* M) { Zeilen_Last_Spannung(w, *rows, i, N, M); };
  Spann_Data d;
  Spann_Grund(w, &d);
  if (w.stressSwitch == 3) return Spannung_Gegebener_Zustand(w, *rows, d, asLayer);
  // Load-set check.
  const double limS[2] = {w.stressSteelOn ? w.stressLimitS1 : 0.0,
                          w.stressSteelOn ? w.stressLimitS2 : 0.0};
  const double limC = w.stressConcOn ? w.stressLimitC : 0.0;
  const int L = std::clamp(nLayers, 2, 4);
  const int u = std::max(1, L / 2);
  const int per = std::max(1, rowsPerInput);
  const bool plate = Platte(w.elementType);
  auto richtung = [&](int i) { return (plate && (i % per) >= per / u) ? 1 : 0; };
  auto erste = [&](int i) { return i == 0 || (richtung(i) == 1 && i == per / u); };
  double anfang[4] = {0, 0, 0, 0};
  for (int j = 0; j < L; ++j) anfang[j] = asLayer[j];
  double sMax[4] = {}, sMin[4] = {}, cMin[2] = {}, c2Max[2] = {};
  // Check pass over every row with the areas `as`: the envelopes; false when a row has no
  // stresses; *ueber when a limit is exceeded (steel in tension, concrete in compression).
  auto pruefen = [&](const double* as, bool* ueber) {
    *ueber = false;
    bool ok = true;
    for (int i = 0; i < rows->rowCount; ++i) {
      double N, M;
      last(i, &N, &M);
      const int dir = richtung(i), off = dir * u;
      double sc[4] = {0, 0, 0, 0}, c1[2] = {0, 0}, c2[2] = {0, 0};
      if (Spannung_Zustand_15(N, M, off, as, &w, b, h, rowsPerInput, L, rowBuffer, param, work, c1,
                              sc, c2) != 0) {
        ok = false;
        sMax[off] = sMax[off + 1] = sMin[off] = sMin[off + 1] = cMin[dir] = c2Max[dir] = 0.0;
        continue;
      }
      for (int k = 0; k < 2; ++k) {
        const double v = sc[off + k];
        sMax[off + k] = erste(i) ? v : std::max(sMax[off + k], v);
        sMin[off + k] = erste(i) ? v : std::min(sMin[off + k], v);
        if (limS[k] > 0.001 && 0.001 * v > limS[k] * 1.0000001192092896) *ueber = true;
      }
      cMin[dir] = erste(i) ? c1[dir] : std::min(cMin[dir], c1[dir]);
      c2Max[dir] = erste(i) ? c2[dir] : std::max(c2Max[dir], c2[dir]);
      if (limC > 0.001 && 0.001 * c1[dir] < -limC * 1.0000001192092896) *ueber = true;
    }
    return ok;
  };
  auto ergebnisse = [&]() {
    for (int j = 0; j < L; ++j) w.stressSigmaS[j] = sMax[j], w.stressSigmaSMin[j] = sMin[j];
    for (int r = 0; r < u; ++r) w.stressSigmaC[r] = cMin[r], w.stressSigmaC2[r] = c2Max[r];
  };
  bool ueber = false;
  if (pruefen(asLayer, &ueber)) {
    for (int r = 0; r < u; ++r) w.stressSigmaC2[r] = c2Max[r];
    if (!ueber) {
      ergebnisse();
      return 0;
    }
  }
  // Design pass, then the re-check; up to ten design passes.
  double aktuell[4] = {0, 0, 0, 0};
  std::copy(asLayer, asLayer + L, aktuell);
  for (int wiederholung = 0;; ++wiederholung) {
    for (int i = 0; i < rows->rowCount; ++i) {
      const int dir = richtung(i), off = dir * u;
      last(i, &d.N, &d.M);
      if (rowBuffer) rowBuffer[0] = d.N, rowBuffer[1] = d.M;
      d.Nc = d.N, d.Mc = d.M;
      d.aTop = dir ? w.axisTop2 : w.dims[6];
      d.aBot = dir ? w.axisBottom2 : w.dims[7];
      d.limitS[0] = limS[0], d.limitS[1] = limS[1];
      d.limitC = limC;
      d.elastic = w.stressElastic;
      d.elasticMode = w.stressElasticMode;
      d.increase = w.stressIncrease;
      d.as[0] = aktuell[off];
      d.as[1] = aktuell[off + 1];
      Spannungsnachweis(&d);
      if (d.as[0] < -0.1) {
        asLayer[0] = d.as[0];
        w.stressRow[0] = i;
        return 1;
      }
      for (int k = 0; k < 2; ++k) {
        const int j = off + k;
        if (erste(i) || d.as[k] > asLayer[j]) {
          asLayer[j] = d.as[k];
          w.stressRow[j] = i;
        } else if (std::fabs(d.as[k] - asLayer[j]) < 0.001) {
          w.stressRow[j] = i;
        }
      }
    }
    std::copy(asLayer, asLayer + L, aktuell);
    if (!pruefen(aktuell, &ueber)) {
      asLayer[0] = -1.0;
      return 1;
    }
    if (!ueber) break;
    if (wiederholung >= 9) {
      // Ten design passes and a limit still exceeded: the check fails; the envelopes of the
      // last reinforcement stay for the report.
      ergebnisse();
      asLayer[0] = -2.0;
      return 1;
    }
  }
  ergebnisse();
  for (int j = 0; j < L; ++j) {
    if (plate && w.stressRow[j] > 0) w.stressRow[j] /= per;
    if (asLayer[j] < anfang[j] + 0.001) w.stressRow[j] = -1;
  }
  return 0;
}

int Spannung_Zustand_15(double N, double M, int layerOffset, const double* asLayer,
                        Btn015_Struct* rec, double, double, int, int nLayers, double*, double*,
                        double*, double* outSigmaC, double* outSigmaS, double* outSigmaC2) {
  // The stresses come from the section alone: no limits, no raising, no load set borrowed.
  if (layerOffset < 0 || layerOffset + 1 >= std::max(nLayers, 2)) return 1;
  const Btn015_Struct& w = *rec;
  const int dir = layerOffset == 0 ? 0 : 1;
  Spann_Data d;
  Spann_Grund(w, &d);
  if (dir == 1) d.aTop = w.axisTop2, d.aBot = w.axisBottom2;
  constexpr double kKeineGrenze = 3.4028234663852886e35;
  d.limitS[0] = d.limitS[1] = d.limitC = kKeineGrenze;
  d.elastic = w.stressElastic;
  d.elasticMode = w.stressElasticMode;
  d.increase = 0;
  d.N = d.Nc = N;
  d.M = d.Mc = M;
  d.as[0] = asLayer[layerOffset];
  d.as[1] = asLayer[layerOffset + 1];
  if (Spannungsnachweis(&d) != 0 || d.as[0] < -0.1) return 1;
  outSigmaC[dir] = 1000.0 * d.sigmaC;
  outSigmaC2[dir] = 1000.0 * d.sigmaC2;
  outSigmaS[layerOffset] = 1000.0 * d.sigmaS[0];
  outSigmaS[layerOffset + 1] = 1000.0 * d.sigmaS[1];
  return 0;
}

int Dichtigkeit_15(Btn015_Struct* rec, Last15_Struct* set, int, int, double, double, double*,
                   double*, int rowsPerInput, int nLayers, double* asLayer, double*, double*,
                   double*) {
  Btn015_Struct& w = *rec;
  const StahlBeton_Struct& m = w.material;
  if (m.new_codes == 0 || m.oenorm || (w.elementType >= 1 && w.elementType <= 3)) return 0;
  constexpr double kGross = 3.4028234663852886e38;
  for (int i = 0; i < 4; ++i) w.tightX0[i] = w.tightX[i] = w.tightRatio[i] = 0.0;
  w.tightXMax = 0.0;
  w.tightXMin = kGross;
  if (w.tightSwitch != 1 && w.tightSwitch != 2) return 0;
  const Last15_Struct& rows = w.tightSwitch == 2 ? *set : w.mainSet;
  const bool plate = Platte(w.elementType);
  const int per = std::max(1, rowsPerInput);
  if (rows.rowCount < (plate ? per : 1)) {
    asLayer[0] = -3.0;
    return 0;
  }
  const int L = std::clamp(nLayers, 2, 4);
  const int u = std::max(1, L / 2);
  Dicht_Data d{};
  d.uncracked = w.tightUncracked;
  Init_Dicht_Data(&d);
  d.b = w.dims[3];
  d.h = w.dims[0];
  d.material = &w.material;
  d.increase = w.tightIncrease;
  d.method = w.tightMethod;
  d.sub = w.tightSub;
  d.xMin = w.tightSub == 1 ? w.tightV2 * w.tightV1 : w.tightV2;
  d.gammaT = w.tightSub == 1 ? w.tightV3 : 1.0;
  d.symmetric = w.designMode == 3 ? 1 : 0;
  d.zeroXOk = w.tightZeroX;
  const double xMin = d.xMin;
  auto zeile = [&](int i, int* dir) {
    const Last15& z = rows.rows[i];
    *dir = (plate && (i % per) >= per / u) ? 1 : 0;
    d.aTop = *dir ? w.axisTop2 : w.dims[6];
    d.aBot = *dir ? w.axisBottom2 : w.dims[7];
    d.N = z.N;
    d.M = z.M;
    if (w.tightSwitch == 1 && w.calcMode == 4 && z.wFactor > 0.001) d.N += z.N2, d.M += z.M2;
    d.xMin = xMin;
  };
  double kopie[4] = {0, 0, 0, 0};
  for (int j = 0; j < L; ++j) kopie[j] = asLayer[j];
  bool fehler = false;
  if (w.tightMethod == 1) {
    for (int i = 0; i < rows.rowCount && !fehler; ++i) {
      int dir;
      zeile(i, &dir);
      d.as[0] = kopie[dir * u];
      d.as[1] = kopie[dir * u + 1];
      Dichtigkeit(m.new_codes, &d);
      if (d.as[0] < -0.1) {
        asLayer[0] = d.as[0];
        w.tightRow[0] = i / per;
        fehler = true;
        break;
      }
      const bool erste = i == 0 || (dir == 1 && i == per / u);
      for (int k = 0; k < 2; ++k) {
        const int j = dir * u + k;
        if (erste || d.as[k] > asLayer[j]) {
          asLayer[j] = d.as[k];
          w.tightRow[j] = i / per;
          w.tightX[j] = d.x;
          w.tightRatio[j] = d.ratio;
        }
      }
      w.tightX0[dir * u] = d.M > -0.001 ? d.x0 : 0.0;
      w.tightX0[dir * u + 1] = d.M < 0.001 ? d.x0 : 0.0;
    }
  }
  if (!fehler) {
    // The depths that the final reinforcement gives, per layer the smallest on its side.
    for (int j = 0; j < L; ++j) {
      w.tightRatio[j] = 0.0;
      w.tightX[j] = kGross;
    }
    for (int i = 0; i < rows.rowCount; ++i) {
      int dir;
      zeile(i, &dir);
      d.as[0] = asLayer[dir * u];
      d.as[1] = asLayer[dir * u + 1];
      Dichtigkeit(m.new_codes, &d);
      if (!(d.x >= -0.1 && (w.tightZeroX == 0 || d.x >= 0.001))) continue;
      const int unten = dir * u, oben = dir * u + 1;
      if (d.M > -0.001 && d.x < w.tightX[unten])
        w.tightX[unten] = d.x, w.tightRatio[unten] = d.ratio;
      if (d.M < 0.001 && d.x < w.tightX[oben]) w.tightX[oben] = d.x, w.tightRatio[oben] = d.ratio;
    }
  }
  for (int j = 0; j < L; ++j) {
    if (w.tightX[j] >= kGross) {
      w.tightX[j] = -1.0;
    } else if (w.tightX[j] > -0.1) {
      w.tightXMin = std::min(w.tightXMin, w.tightX[j]);
      w.tightXMax = std::max(w.tightXMax, w.tightX[j]);
    }
    if (asLayer[j] > -0.1 && asLayer[j] < kopie[j] + 0.001) w.tightRow[j] = -1;
  }
  if (w.tightXMin >= kGross) w.tightXMin = -1.0;
  return asLayer[0] < -0.1 ? 1 : 0;
}

