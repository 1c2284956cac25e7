// Design driver: one design task on the static work record of the section design core.
#include "bemess/btn015bem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bemess/aufgabe.h"
#include "bemess/bemdat.h"
#include "btnwendo2/stbemop.h"
#include "material/matmode.h"
#include "material/stbmat.h"
#include "nad/nad.h"
#include "nad/nadec2.h"
#include "platform/host_env.h"
#include "stbnch/btn015.h"
#include "stbnch/calc_15.h"
#include "stbnch/nachweis_15.h"

namespace {

Btn015_Struct arbeit;
bool eingerichtet = false;
int host = -1;
std::FILE* report = nullptr;

void Melde(const char* text) {
  if (report) std::fputs(text, report);
}

// A result that cannot be determined: never a cleared record that reads as 0 cm².
int Nicht_Bestimmbar(Bem_Ergebnis* e, int rc = 1) {
  e->asTop = e->asBottom = e->aswShear = e->aswMin = -1.0;
  e->flags |= kBemErgOffen;
  return rc;
}

bool Host_Bemisst(int h) { return h == 56 || h == 58 || h == 94 || h == 99; }

// EN 1992-1-1 12.6.1 (12.2) with the k of 12.6.5.2 / DIN 1045-1 10.2: reduction of the
// plain-concrete strength for high-strength classes.
double Faktor_Hochfest(double fck) {
  if (fck <= 54.0) return 1.0;
  if (fck <= 99.0) return 1.0 - 0.005 * (fck - 50.0);
  return 0.0;
}

// Governing row of a plain member: the smallest N (most compressive), on a tie the larger |M|.
void Massgebende_Zeile(const Btn015_Struct& w, double* nGov, double* mGov) {
  bool erste = true;
  for (int i = 0; i < w.mainSet.rowCount; ++i) {
    double N = w.mainSet.rows[i].N, M = w.mainSet.rows[i].M;
    if (std::fabs(N) < 0.001) N = 0.0;
    if (std::fabs(M) < 0.001) M = 0.0;
    if (erste || N < *nGov - 0.001 ||
        (std::fabs(N - *nGov) <= 0.001 && std::fabs(M) > std::fabs(*mGov) + 0.001)) {
      *nGov = N;
      *mGov = M;
      erste = false;
    }
  }
}

// Plain concrete member, EN 1992-1-1 12.6.5: slenderness lambda = l0 / i with i = h / sqrt(12)
// (12.6.5.1), N_Rd = -k h f_cd Phi per metre of width with Phi = 1 - 2 e / h (12.10) or, for
// slender members, Phi = 1.14 (1 - 2 e_tot / h) - 0.02 l0 / h <= 1 - 2 e_tot / h (12.11).
// 0 passes, 1 fails.
int Unbewehrt_Pruefen(Btn015_Struct& w, const Bem_Auftrag& req, bool schlankheit, Bem_Ergebnis* e) {
  e->flags |= kBemErgUnbewehrt;
  const StahlBeton_Struct& m = w.material;
  const double h = 0.01 * req.dims[0];  // m
  const double b = 0.01 * req.dims[1];  // m
  const double l0 = req.plainLength;    // m
  const bool en = m.en1992_1 != 0;
  bool schlank = false;
  if (schlankheit && h > 0.0) {
    e->lambda = l0 / (h / std::sqrt(12.0));
    // EN: the slender formula whenever l0 > 0 (limit 0), at most 86 (l0/h 25). DIN 1045-1
    // 10.3: l_col / h above 2.5, at most 85.
    e->lambdaLimit = en ? 0.0 : 2.5 * std::sqrt(12.0);
    e->lambdaMax = en ? 86.0 : 85.0;
    schlank = en ? l0 > 0.0 : e->lambda > e->lambdaLimit + 0.001;
    if (schlank) e->flags |= kBemErgSchlank;
    if (e->lambdaMax > 0.001 && e->lambda > e->lambdaMax + 0.001) e->flags |= kBemErgSchlankMax;
  }
  double nGov = 0.0, mGov = 0.0;
  Massgebende_Zeile(w, &nGov, &mGov);
  e->nGov = nGov;
  e->mGov = mGov;
  const double ex = nGov != 0.0 ? std::fabs(mGov / nGov) : 0.0;
  if (nGov >= -0.001 || h <= 0.0 || b <= 0.0) return 0;  // no compression
  double phi, k, etot;
  if (schlank) {
    etot = ex + req.eccentricityA;
    // (12.11) bounded by (12.10); an eccentricity beyond h/2 leaves nothing (the bound would be
    // negative, an empty range for std::clamp).
    phi = std::min(1.14 * (1.0 - 2.0 * etot / h) - 0.02 * l0 / h, 1.0 - 2.0 * etot / h);
    phi = std::max(phi, 0.0);
    k = 1.0;
  } else {
    etot = ex;
    phi = std::max(1.0 - 2.0 * ex / h, 0.0);
    k = Faktor_Hochfest(m.beton[0].f_ck);
  }
  e->eTot = 1000.0 * etot;
  e->nRd = -k * h * m.beton[0].f_cd * phi * 1000.0;  // kN per metre of width
  if (nGov / b >= e->nRd) return 0;
  e->asTop = e->asBottom = -1.0;
  for (int i = 0; i < w.mainSet.rowCount; ++i) {
    const Last15& r = w.mainSet.rows[i];
    if (std::fabs(r.N - nGov) <= 0.001 && std::fabs(r.M - mGov) <= 0.001) {
      e->rowFactor = e->rowValue1 = e->rowValue2 = 0.0;
      if (w.shearSwitch) {
        e->aswShear = e->shearValue3 = e->shearUtil = -1.0;
        e->shearValue1 = std::fabs(r.V);
      }
      break;
    }
  }
  e->flags |= kBemErgOffen;
  return 1;
}

// Slenderness of a reinforced member (EN 1992-1-1 5.8.3.1 with the annex's constant, or
// DIN 1045-1 8.6.3 (5): 16 / sqrt(n) >= 25) and the second-order moments of a re-run.
// Returns true when the core must run again.
bool Schlankheit(Btn015_Struct& w, const Bem_Auftrag& req, int taskCode, bool zweite_ordnung,
                 Bem_Ergebnis* e) {
  const StahlBeton_Struct& m = w.material;
  const double fcd = m.beton[0].f_cd;
  const double i_cm = w.elementType == 3 ? 0.5 * w.dims[0] : w.dims[0] / (2.0 * std::sqrt(3.0));
  if (i_cm <= 0.0) return false;
  e->lambda = req.bucklingLength * 100.0 / i_cm;
  double n = 0.0;
  for (int r = 0; r < w.mainSet.rowCount; ++r) {
    const double N = w.mainSet.rows[r].N;
    if (N < -0.001 && w.concreteArea > 0.0 && fcd > 0.0)
      n = std::max(n, -N / (w.concreteArea * fcd * 1000.0));
  }
  if (n <= 0.0) return false;  // no compression: no slenderness limit
  const NAD_EC2_Data* nad = m.ec2;
  double grenze;
  if (m.en1992_1 && nad && nad->annex_code == 0) {
    const double C = nad->lambda_mode == 2 ? 10.78 : nad->lambda_lim_factor;
    grenze = C / std::sqrt(n);
  } else {
    grenze = std::max(16.0 / std::sqrt(n), 25.0);
  }
  e->lambdaLimit = std::max(e->lambdaLimit, grenze);
  if (!(e->lambdaLimit > 0.001 && e->lambda > e->lambdaLimit + 0.001)) return false;
  e->flags |= kBemErgSchlank;
  if (!zweite_ordnung) return false;
  // Second-order moments by nominal curvature (EN 1992-1-1 5.8.8).
  const Beton_Struct& c = m.beton[0];
  const Bewehrung_Struct& s = m.bewehrung[0];
  const double epsYd = s.E_s > 0.0 && m.gamma_s > 0.0 ? s.f_yk / (m.gamma_s * s.E_s) : 0.0;
  const double phiEf = c.phi * c.moment_ratio;
  const double d = w.elementType == 3 ? 2.0 * (w.dims[0] - w.dims[7])
                                      : w.dims[0] - std::max(w.dims[6], w.dims[7]);
  const int fam = Get_Norm_Familie(taskCode);
  const int en = fam == kNormEN ? 1 : 0;
  const int reduce = en && nad && nad->annex_code != 0 ? 1 : 0;
  const double e2 =
      Calc_e2_Stuetze(en, reduce, e->lambda, req.bucklingLength, c.f_ck, phiEf, epsYd, 0.01 * d);
  if (req.eccentricityA + e2 <= 0.001) return false;
  const double h = 0.01 * w.dims[0];
  for (int r = 0; r < w.mainSet.rowCount; ++r) {
    Last15& row = w.mainSet.rows[r];
    if (row.N >= -0.001) continue;  // only compressed rows get second-order moments
    const double e0 = std::fabs(row.M / row.N);
    const double ee = std::max(e0 + req.eccentricityA + e2, 0.05 * h);
    row.M = (row.M < 0.0 ? -1.0 : 1.0) * std::fabs(row.N) * ee;
  }
  return true;
}

// Condenses the rows of the design task into the result (modern codes, task 1).
int Zeilen_Ergebnis(const Btn015_Struct& w, Bem_Ergebnis* e, int ergebnis) {
  const bool unbewehrt = w.designMode == 4;
  double util_max = -1.0;
  for (int k = 0; k < w.mainSet.rowCount; ++k) {
    const Result15& R = w.results[k];
    const Last15& L = w.mainSet.rows[k];
    if (e->asSum >= -0.1) {
      if (R.as[1] < -0.1 || R.as[0] < -0.1) {
        e->asTop = e->asBottom = e->asTop2 = e->asBottom2 = e->asTop3 = e->asBottom3 = e->asSum =
            -1.0;
        e->rowFactor = e->rowValue1 = e->rowValue2 = 0.0;
        e->nGov = L.N;
        e->mGov = L.M;
        e->flags |= kBemErgOffen;
        ergebnis = 1;
      } else {
        auto lage = [&](double wert, double zweit, double dritt, double& a, double& a2,
                        double& a3) {
          if (k == 0 || wert > a + 0.001) {
            a = wert, a2 = zweit, a3 = dritt;
          } else if (std::fabs(wert - a) <= 0.001) {
            a = std::max(a, wert);
            if (zweit > a2 + 0.001) a2 = zweit, a3 = dritt;
          }
        };
        lage(R.as[1], R.asDesign[1], R.asMin[1], e->asTop, e->asTop2, e->asTop3);
        lage(R.as[0], R.asDesign[0], R.asMin[0], e->asBottom, e->asBottom2, e->asBottom3);
        const double summe = R.asDesign[0] + R.asDesign[1];
        bool nehmen = k == 0 || summe > e->asSum + 0.001;
        if (!nehmen && std::fabs(summe - e->asSum) <= 0.001)
          nehmen = std::fabs(L.N) > std::fabs(e->nGov) + 0.001 ||
                   std::fabs(L.M) > std::fabs(e->mGov) + 0.001;
        if (nehmen) {
          e->asSum = std::max(summe, k == 0 ? summe : e->asSum);
          e->nGov = L.N;
          e->mGov = L.M;
          e->rowFactor = L.gamma;
          e->rowValue1 = L.gamma * R.as[0];
          e->rowValue2 = L.gamma * R.as[1];
        }
      }
    }
    if (R.flags & kZeileBauteilMindest) e->flags |= kBemErgMindest;
    if (R.flags & kZeileGradMax) e->flags |= kBemErgGrad;
    if (w.shearSwitch) {
      e->flags |= kBemErgSchubLauf;
      const double V = std::fabs(L.V);
      const double sv[4] = {V, R.vRes[0], R.strutLimit, R.vRd};
      const double util =
          unbewehrt ? (sv[2] > 0.001 ? sv[0] / sv[2] : 0.0) : (sv[3] > 0.001 ? sv[0] / sv[3] : 0.0);
      auto kopieren = [&] {
        e->aswShear = R.asw[0];
        e->aswShear2 = R.aswT[0];
        e->aswMin = R.aswMin;
        e->shearValue1 = sv[0], e->shearValue2 = sv[1], e->shearValue3 = sv[2],
        e->shearValue4 = sv[3];
        e->shearUtil = util;
      };
      if (e->aswShear >= -0.1) {
        if (R.asw[0] < -0.1) {
          e->aswShear = e->aswShear2 = e->aswMin = e->shearUtil = -1.0;
          e->shearValue1 = sv[0], e->shearValue2 = sv[1], e->shearValue3 = sv[2],
          e->shearValue4 = sv[3];
          e->flags |= kBemErgOffen;
          ergebnis = 1;
        } else if (unbewehrt) {
          if (k == 0 || util > util_max + 0.001) {
            util_max = util;
            kopieren();
          }
        } else if (k == 0 || R.asw[0] > e->aswShear + 0.001) {
          kopieren();
        } else if (std::fabs(R.asw[0] - e->aswShear) <= 0.001 &&
                   (R.aswT[0] > e->aswShear2 + 0.001 || sv[0] > e->shearValue1 + 0.001)) {
          kopieren();
        }
      }
      // A row whose shear, torsion or their interaction failed has no stirrup area.
      if (R.flags & (kZeileSchubVersagen | kZeileTorsionVersagen | kZeileInteraktion))
        e->aswShear = e->aswShear2 = -1.0;
    }
  }
  return ergebnis;
}

// An open result of a check: no area, and the flag that says why; the result code 1.
int Ergebnis_Offen(Bem_Ergebnis* e, int flag) {
  e->asTop = e->asBottom = e->asSum = -1.0;
  e->flags |= flag;
  return 1;
}

// The given reinforcement of the request plus the additional one of a check, per face
// (bottom [0], top [1]).
void Gegeben_Plus(const Bem_Auftrag& req, const double as[], Bem_Ergebnis* e) {
  e->asTop = req.givenAsTop + as[1];
  e->asBottom = req.givenAsBottom + as[0];
}

// Crack task: given reinforcement plus the crack reinforcement per layer.
int Riss_Ergebnis(const Btn015_Struct& w, const Bem_Auftrag& req, int core, Bem_Ergebnis* e,
                  int ergebnis) {
  e->flags |= kBemErgRissLauf;
  for (int l = 0; l < 2; ++l) {
    const int row = w.crackRow[l];
    if (row >= 0 && w.asCrack[l] > e->asSum + 0.001) {
      e->asSum = w.asCrack[l];
      if (row < w.mainSet.rowCount) {
        e->nCrack = w.mainSet.rows[row].N;
        e->mCrack = w.mainSet.rows[row].M;
      }
    }
  }
  if (w.asCrack[0] < -0.1 || core != 0)
    ergebnis = Ergebnis_Offen(e, kBemErgRiss);
  else if (w.asCrack[1] < -0.1)
    ergebnis = Ergebnis_Offen(e, kBemErgOffen);
  else
    Gegeben_Plus(req, w.asCrack, e);
  e->asCrackTop = w.crackAsMin[1];
  e->asCrackBottom = w.crackAsMin[0];
  e->crackValueTop = w.crackAsWidth[1];
  e->crackValueBottom = w.crackAsWidth[0];
  for (int l = 0; l < 2; ++l) {
    e->crackPair1[l] = w.crackSigmaS[l];
    e->crackPair2[l] = w.crackWkCalc[l];
    e->crackPair3[l] = w.crackSrMax[l];
  }
  return ergebnis;
}

bool Einrichten(Bem_Ergebnis* e, int* rc) {
  if (eingerichtet) return true;
  Init_StahlBeton_Struct(&arbeit.material);
  Init0_Last15_Struct(&arbeit.mainSet);
  Init0_Result15_Struct(&arbeit.results);
  Init0_Btn015_Struct(&arbeit);
  const int r = Make_StahlBeton_Struct(&arbeit.material, 1, 2);
  if (r != 0) {
    Melde(" Abbruch: Materialdaten - Speicherfehler\n");
    Free_StahlBeton_Struct(&arbeit.material);
    *rc = Nicht_Bestimmbar(e, r);
    return false;
  }
  eingerichtet = true;
  return true;
}

// True for a task the driver serves whose check is switched on in the options: the design
// tasks 31 and 41, the crack checks 32 and 42, the stress checks 34 and 44.
bool Aufgabe_Eingeschaltet(int taskCode, const Stab_BemeOps& ops) {
  switch (taskCode) {
    case 31:
    case 41: return true;
    case 32: return ops.din.crackCheck;
    case 42: return ops.ec.crackCheck;
    case 34: return ops.din.stressCheck;
    case 44: return ops.ec.stressCheck;
    default: return false;
  }
}

// Partial factors gamma_c, gamma_s of the active annex for the four design situations
// (EN 1992-1-1 2.4.2.4). An annex file "_EC2.NAD" of the folder is the user's and stays.
void Teilsicherheiten_Anhang(BOP_Faktoren* bop) {
  if (const NAD_EC2_Data* nad = Get_NAD_EC2()) {
    const int situation[4] = {0, 3, 1, 2};
    for (int p = 0; p < 4; ++p) {
      bop->gammaPairs[2 * p] = nad->gamma_c[situation[p]];
      bop->gammaPairs[2 * p + 1] = nad->gamma_s[situation[p]];
    }
  }
}

// Given reinforcement of the layers (cm²): the checks take the areas of the request, half in
// each bar of a face; the design task the areas of the options, a circle by its rings.
void Gegebene_Bewehrung(int T, const Bem_Auftrag& req, const Stab_BemeOps& ops, double g[6]) {
  if (T >= 2 && T <= 4) {
    g[0] = g[1] = 0.5 * req.givenAsBottom;
    g[2] = g[3] = 0.5 * req.givenAsTop;
    g[5] = req.givenAsw;
  } else if (T == 1 && req.sectionKind == 4) {
    g[0] = ops.givenAs[2];
    g[1] = req.dims[1] >= 0.001 ? ops.givenAs[0] : 0.0;  // a ring has an inner layer
    g[5] = ops.givenAsw;
  } else if (T == 1) {
    g[0] = g[1] = 0.5 * ops.givenAs[2];
    g[2] = g[3] = 0.5 * ops.givenAs[0];
    g[5] = ops.givenAsw;
  }
}

// What the host asks of the design task beyond the work record: the slenderness check of a
// column and the moments of second order.
struct Host_Auftrag {
  bool schlankheit = false, zweite_ordnung = false;
};

// Settings of the host application in the work record: member kind, shear member kind, the
// column fire check of the column host (EN 1992-1-2 5.3.3), the limit of the crack width and
// the crack set-up.
Host_Auftrag Host_Einstellungen(bool en_task, const Stab_BemeOps& ops, Btn015_Struct* w) {
  const Stab_Norm_Gruppe& grp = en_task ? ops.ec : ops.din;
  Host_Auftrag h;
  switch (host) {
    case 56:
      w->memberKind = 3;
      w->shearMemberKind = 2;
      w->colFireSwitch = en_task ? ops.din.colFireCheck : 0;
      w->colFireMethod = 1;
      w->colFireClass = -1;
      w->colFireTable = 35;
      w->colFireFactor = ops.app56Value[0];
      w->colFireEta = ops.app56Value[1];
      w->colFireLimit = ops.app56Value[2];
      w->minReinfLayer = 0;
      h.schlankheit = true;
      break;
    case 58:
      w->memberKind = 1;
      w->shearMemberKind = 2;
      break;
    case 94:
      w->memberKind = 2;
      w->designMode = 3;
      w->material.beton[0].moment_ratio = grp.momentRatio;
      h.schlankheit = grp.slenderness != 0;
      h.zweite_ordnung = true;
      break;
    default:  // 99
      w->memberKind = 1;
      w->shearMemberKind = grp.slabStrip ? 2 : 0;
      w->crackNoTable = 0;
      break;
  }
  w->wkLimit = en_task ? ops.crackWidthEc : ops.crackWidthDin;
  if (w->wkLimit < 0.001) w->wkLimit = w->wkDefault;
  w->crackFctMin = en_task ? ops.crackSetEc : ops.crackSetDin;
  return h;
}

// Result of the column fire check: the total reinforcement of both faces governs where it
// exceeds the design; an open design leaves it open.
void Brand_Ergebnis(const Btn015_Struct& w, Bem_Ergebnis* e) {
  e->asTotalTop = w.asTotal[1];
  e->asTotalBottom = w.asTotal[0];
  if (e->asTop >= -0.1 && e->asBottom >= -0.1) {
    e->asTop = std::max(e->asTop, e->asTotalTop);
    e->asBottom = std::max(e->asBottom, e->asTotalBottom);
    e->safetyMin = w.safetyMin;
  } else {
    e->asTotalTop = e->asTotalBottom = e->safetyMin = -1.0;
  }
}

// Result of the stress check (EN 1992-1-1 7.2): the additional reinforcement of the governing
// row of either face added to the given one; 1 when a face found none.
int Spannung_Ergebnis(const Btn015_Struct& w, const Bem_Auftrag& req, int ergebnis,
                      Bem_Ergebnis* e) {
  for (int l = 0; l < 2; ++l) {
    const int row = w.stressRow[l];
    if (row >= 0 && row < w.mainSet.rowCount && w.asStress[l] > e->asSum + 0.001) {
      e->asSum = w.asStress[l];
      e->nStress = w.mainSet.rows[row].N;
      e->mStress = w.mainSet.rows[row].M;
    }
  }
  if (w.asStress[0] < -0.1 || w.asStress[1] < -0.1)
    ergebnis = Ergebnis_Offen(e, kBemErgOffen);
  else
    Gegeben_Plus(req, w.asStress, e);
  e->stressValue1 = w.stressSigmaS[0];
  e->stressValue2 = w.stressSigmaC[0];
  return ergebnis;
}
}  // namespace

void Init0_Bem_Ergebnis(Bem_Ergebnis* e) {
  if (e) *e = Bem_Ergebnis{};
}

int Calc_Btn015_Bemessung(int mode, int taskCode, int flag, Bem_Auftrag* req, int loadCount,
                          Bem_Last* loads, Bem_Ergebnis* e) {
  if (!e) return 1;
  Init0_Bem_Ergebnis(e);
  // The shell branch (mode 1) and its options are not built.
  if (mode != 0 || !req || !req->options) return Nicht_Bestimmbar(e);
  Stab_BemeOps* ops = req->options;
  if (!Host_Bemisst(Get_Btn015_Host())) return Nicht_Bestimmbar(e);
  // A check that is not switched on is nothing to do.
  if (!Aufgabe_Eingeschaltet(taskCode, *ops)) return 0;
  // Task settings and factors.
  Bem_Aufgabe a;
  Set_Aufgabe_stbem(taskCode, &a);
  Set_Aufgabe_Optionen_stbem(taskCode, host, Get_StahlBeton_Modus(), ops, &a);
  BOP_Faktoren bop;
  Lies_BOP_Faktoren(taskCode, &bop);
  int T = taskCode, fb, en1, oe, en2;
  Split_Norm_Aufgabe(&T, &fb, &en1, &oe, &en2);
  const bool en_task = en1 != 0;
  // The work record, once per run.
  int rc = 0;
  if (!Einrichten(e, &rc)) return rc;
  Btn015_Struct& w = arbeit;
  if ((en1 || en2) && T == 1) Teilsicherheiten_Anhang(&bop);
  // Section, options and given reinforcement into the parameter arrays and the work record.
  if (Fill_Btn015_stqs(0, taskCode, req) != 0) return Nicht_Bestimmbar(e);
  double g[6] = {0, 0, 0, 0, 0, 0};
  Gegebene_Bewehrung(T, *req, *ops, g);
  if (Fill_Btn015_stbem(taskCode, a, bop, g, req->sectionKind, 0, &w, report) != 0)
    return Nicht_Bestimmbar(e);
  const Host_Auftrag h = Host_Einstellungen(en_task, *ops, &w);
  // Loads.
  if (Alloc_Last15_Speicher(&w.mainSet.rows, loadCount) != -1 ||
      Alloc_Result15_Speicher(&w.results, loadCount) != -1) {
    Melde(" Abbruch: Speicherfehler bei den Lasten !\n");
    w.mainSet.rowCount = 0;
    return Nicht_Bestimmbar(e);
  }
  if (const int r = Fill_Btn015_stlast(taskCode, bop, loadCount, loads, flag, &w, report); r != 0)
    return Nicht_Bestimmbar(e, r);
  if (w.mainSet.rowCount == 0) return 0;
  if (T == 3 && w.mainSet.rowCount < 2) return 0;
  const int zeilen = w.mainSet.rowCount;
  if (static_cast<int>(w.results.size()) < zeilen &&
      Alloc_Result15_Speicher(&w.results, zeilen) != -1)
    return Nicht_Bestimmbar(e);
  // The core.
  int ergebnis = Run_Nachweis_15(&w, report, 0);
  if (w.material.new_codes != 0 && T == 1) {
    // Design task of the codes with partial factors: a plain member, or the slenderness
    // check that reruns the core with the moments of second order.
    if (w.designMode == 4) {
      if (Unbewehrt_Pruefen(w, *req, h.schlankheit, e) != 0) return 1;
    } else if (h.schlankheit) {
      if (Schlankheit(w, *req, taskCode, h.zweite_ordnung, e)) {
        w.mainSet.rowCount = zeilen;  // the rows of the loads, with their new moments
        ergebnis = Run_Nachweis_15(&w, report, 0);
      }
    }
    ergebnis = Zeilen_Ergebnis(w, e, ergebnis);
    if (w.colFireSwitch) Brand_Ergebnis(w, e);
  } else if (T == 1) {
    // DIN 1045 (1988).
    e->asTop = w.asBending[1];
    e->asBottom = w.asBending[0];
    e->aswShear = w.aswMax;
  } else if (T == 2) {
    ergebnis = Riss_Ergebnis(w, *req, ergebnis, e, ergebnis);
  } else if (T == 4) {
    ergebnis = Spannung_Ergebnis(w, *req, ergebnis, e);
  }
  // A result with an open area is open.
  if (e->asTop >= -0.1 && e->asBottom >= -0.1 && e->plateTop >= -0.1 && e->plateBottom >= -0.1 &&
      e->aswShear >= -0.1)
    return ergebnis;
  e->flags |= kBemErgOffen;
  return 1;
}

double Calc_e2_Stuetze(int en, int reduceK1, double lambda, double l0, double fck, double phiEf,
                       double epsYd, double d) {
  if (d <= 0.0) return 0.0;
  // K1 = lambda / 10 - 2.5 between lambda 25 and 35 (DIN 1045-1 8.6.5 (4), NA to EN 1992-1-1
  // 5.8.8.3 (4)); below 25 no second-order share, never a negative one that lowers M.
  double K1 = std::clamp(lambda / 10.0 - 2.5, 0.0, 1.0);
  if (en == 1 && reduceK1 == 0) K1 = 1.0;
  // K_r = (n_u - n) / (n_u - n_bal) with n_u 1, n 0, n_bal 0.4, at most 1 (5.8.8.3 (3)).
  const double Kr = std::min((1.0 - 0.0) / (1.0 - 0.4), 1.0);
  const double r0 = 2.0 * Kr * epsYd / (0.9 * d);  // 1/r0 = eps_yd / (0.45 d)
  const double beta = std::max(0.35 + fck / 200.0 - lambda / 150.0, 0.0);
  const double Kphi = std::max(1.0 + beta * phiEf, 1.0);  // (5.37)
  const double c = en == 1 ? 1.0 / (std::numbers::pi * std::numbers::pi) : 1.0 / 9.6;
  return Kphi * K1 * r0 * l0 * l0 * c;
}

void Calc_Bewehrung_Schief(double a1, double a2, double angle1, double angle2, double angle3,
                           double* out, int mode) {
  const double g = std::numbers::pi / 180.0;
  const double s12 = std::sin((angle2 - angle1) * g);
  const double s13 = std::sin((angle3 - angle1) * g), s23 = std::sin((angle2 - angle3) * g);
  double v1 = a1, v2 = a2;
  if (std::fabs(s12) >= 1e-8) {
    v1 = std::fabs(s23) < 1e-8 ? a2 : a1 * std::fabs(s12 / s23);
    v2 = std::fabs(s13) < 1e-8 ? a1 : a2 * std::fabs(s12 / s13);
  }
  *out = mode == 0 ? 0.5 * (v1 + v2) : mode > 0 ? std::max(v1, v2) : std::min(v1, v2);
}

const Btn015_Struct& Get_Btn015_Arbeitssatz() { return arbeit; }

int Get_Btn015_Host() {
  if (host < 0) host = CurOb_Application_Number_();
  return host;
}

void Set_Bemessung_Report(std::FILE* r) { report = r; }

void Reset_Btn015_Bemessung() {
  if (eingerichtet) Free_StahlBeton_Struct(&arbeit.material);
  Init0_Last15_Struct(&arbeit.mainSet);
  Init0_Result15_Struct(&arbeit.results);
  Init0_Btn015_Struct(&arbeit);
  arbeit.material = StahlBeton_Struct{};
  eingerichtet = false;
  host = -1;
  report = nullptr;
}
