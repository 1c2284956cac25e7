// Reinforced-concrete design options of one bar: defaults, copies and the option check.
#include "btnwendo2/stbemop.h"

#include <initializer_list>

#include "btnwendo2/edbemop.h"
#include "material/stbmat.h"
#include "platform/host_env.h"
#include "ui/dbgalloc.h"

namespace {

constexpr const char* kQuelle = "btnwendo2\\stbemop";

Stab_BemeOps vorlage;
bool vorlage_gefuellt = false;

Stab_Norm_Gruppe Norm_Gruppe_Standard(double alpha) {
  Stab_Norm_Gruppe g{};
  g.concreteClass = 8;  // C20/25 in the lists of families 1, 2, 4, 8, 9
  g.steelGrade = 2;
  g.stirrupGrade = 2;
  g.shearDesign = 1;
  g.designMode = 1;
  g.presetConcrete = 1;
  g.jointRoughness = 2;
  g.crackCheck = g.fatigueCheck = g.stressCheck = 1;
  g.fatigueT0 = 28;
  g.crackMethod = 1;
  g.crackWidthCheck = 1;
  g.slenderness = 1;
  g.density = 2200.0;
  g.fck = 20.0;
  g.alpha = alpha;
  g.epsC2 = -2.0;
  g.epsCu2 = -3.5;
  g.n = 2.0;
  g.ecm = 24900.0;
  const double stahl[4] = {500.0, 525.0, 25.0, 200000.0};  // B500A: f_yk, f_tk, eps_uk, E_s
  for (int k = 0; k < 4; ++k) g.steel[k] = g.stirrupSteel[k] = stahl[k];
  g.stirrupAngle = 90.0;
  g.fatigueRange = 175.0;  // EN 1992-1-1 Table 6.3N, straight bars
  g.fatigueShearRange = 80.0;
  g.stressLimitConcrete = -12.0;
  g.stressLimitSteel = 400.0;
  g.crackWidth = 0.3;
  g.fctFactorMin = 0.65;
  g.phiEf = 2.5;
  g.momentRatio = 0.6;
  for (double& d : g.barDiameter) d = 16.0;
  g.circleFactor = 1.0;
  g.compressionCover = 3.0;
  g.fctFactorLoad = 1.0;
  return g;
}

Stab_D88_Gruppe D88_Gruppe_Standard() {
  Stab_D88_Gruppe g{};
  g.concreteClass = 1;
  g.steelGrade = g.stirrupGrade = 2;
  g.shearDesign = 1;
  g.slabKind = 1;
  g.staggeredSlab = 1;
  g.designMode = 1;
  g.crackCheck = g.fatigueCheck = 1;
  g.crackClass = 1;
  g.crackMethod = 2;
  g.crackWidthCheck = 1;
  for (double& d : g.barDiameter) d = 16.0;
  g.crackWidth = 0.25;
  g.fatigueRange = 180.0;
  g.fctFactorMin = 1.0;
  return g;
}

void Allgemein_Kopieren(const Stab_BemeOps& s, Stab_BemeOps& d) {
  d.designEnabled = s.designEnabled;
  d.asymmetricDesign = s.asymmetricDesign;
  d.circleParam = s.circleParam;
  d.maxRatio = s.maxRatio;
  d.xdCodeLimit = s.xdCodeLimit;
  d.taskSetting31 = s.taskSetting31;
  d.taskSetting31b = s.taskSetting31b;
  d.taskSetting41 = s.taskSetting41;
  d.taskSetting41b = s.taskSetting41b;
  d.taskSetting32 = s.taskSetting32;
  d.taskSetting42 = s.taskSetting42;
  d.crackSetDin = s.crackSetDin;
  d.crackSetEc = s.crackSetEc;
  d.crackWidthDin = s.crackWidthDin;
  d.crackWidthEc = s.crackWidthEc;
  for (int k = 0; k < 3; ++k) d.app56Value[k] = s.app56Value[k];
}

// Step 13 of the check for one group: the values of a listed class and grade from the
// material library (gamma 1.0, so the design values equal the characteristic ones).
void Materialwerte(Stab_Norm_Gruppe& g, int listFamily, bool en) {
  StahlBeton_Struct m{};
  Init_StahlBeton_Struct(&m);
  if (Make_StahlBeton_Struct(&m, 1, 2) != 0) {
    Free_StahlBeton_Struct(&m);
    return;  // out of memory: the step is skipped
  }
  Reset_StahlBeton_Struct(&m);
  m.new_codes = 1;
  m.en1992_1 = en ? 1 : 0;
  m.situation = 0;
  m.gamma_c = m.gamma_s = 1.0;
  Beton_Struct& b = m.beton[0];
  int lw = 0;
  b.grade = Get_Beton_Index(g.concreteClass, listFamily, &lw);
  b.lightweight = lw;
  b.rho = g.density;
  if (en) g.alpha = 0.0;
  b.alpha = g.alpha;
  if (g.userCreep) {
    b.phi = g.phiEf;
    b.eps_cs = g.creepValue2;
  }
  const int typ = Get_Bewehrung_Index(g.steelGrade, listFamily);
  m.bewehrung[0].type = m.bewehrung[1].type = typ;
  Calc_StahlBeton_Werte(&m, 0);
  if (b.grade >= 0 && b.grade < kBetonFrei) {
    g.fck = b.f_ck;
    g.epsC2 = b.eps_c2;
    g.epsCu2 = b.eps_cu2;
    g.n = b.n;
    g.ecm = b.E_cm;
    g.fctm = b.f_ctm;
  }
  if (typ >= 0 && typ < kBewehrungFrei) {
    const Bewehrung_Struct& w = m.bewehrung[0];
    const double werte[4] = {w.f_yd, w.f_td, w.eps_uk, w.E_s};
    for (int k = 0; k < 4; ++k) g.steel[k] = g.stirrupSteel[k] = werte[k];
  }
  Free_StahlBeton_Struct(&m);
}

}  // namespace

Stab_BemeOps* Make_Stab_BemeOps() {
  auto* ops = static_cast<Stab_BemeOps*>(
      Dbg_Calloc(kQuelle, 391, "Make_Stab_BemeOps", 1, sizeof(Stab_BemeOps)));
  if (ops) Init_Stab_BemeOps(ops);
  return ops;
}

void Free_Stab_BemeOps(Stab_BemeOps* ops) {
  if (ops) Dbg_Free(kQuelle, 403, "Free_Stab_BemeOps", ops);
}

void Init_Stab_BemeOps(Stab_BemeOps* ops) {
  if (!ops) return;
  if (!vorlage_gefuellt) {
    Default_Stab_BemeOps(&vorlage);
    vorlage_gefuellt = true;
  }
  Copy_Stab_BemeOps(&vorlage, ops, 0);
}

void Default_Stab_BemeOps(Stab_BemeOps* ops) {
  if (!ops) return;
  Stab_BemeOps& o = *ops;
  o = Stab_BemeOps{};
  o.designEnabled = 1;
  o.asymmetricDesign = 1;
  o.axisDistTop = o.axisDistTopY = o.axisDistBottom = o.axisDistBottomY = 5.0;
  o.maxRatio = 8.0;  // EN 1992-1-1 9.2.1.1 (3): A_s,max = 0.04 A_c per layer side
  o.taskSetting31b = o.taskSetting41b = 1;
  o.taskSetting32 = o.taskSetting42 = 1;
  o.crackSetDin = o.crackSetEc = 1;
  o.crackWidthDin = o.crackWidthEc = 0.3;
  o.app56Value[0] = 2.0;
  o.app56Value[1] = 0.7;
  o.app56Value[2] = 1.0;
  o.ec = Norm_Gruppe_Standard(0.0);
  o.din = Norm_Gruppe_Standard(0.85);
  o.d88 = D88_Gruppe_Standard();
  const int app = CurOb_Application_Number_();
  if (app == 114 || app == 115) {
    o.ec.crackWidth = o.din.crackWidth = o.crackWidthEc = o.crackWidthDin = 0.2;
    o.ec.fatigueRange = o.din.fatigueRange = o.d88.fatigueRange = 125.0;
  }
}

void Copy_Stab_BemeOps(Stab_BemeOps* src, Stab_BemeOps* dst, int keep) {
  if (!src || !dst) return;
  if (keep == 0) {
    src->copyMask = 0;
    Default_Stab_BemeOps(dst);
  } else if (src->copyMask == 0) {
    Default_Stab_BemeOps(dst);
  }
  dst->copyMask = 0;
  const int mask = src->copyMask;
  auto gewaehlt = [mask](int bits) { return mask == 0 || (mask & bits) != 0; };
  if (gewaehlt(kBemeOpsAllgemein)) Allgemein_Kopieren(*src, *dst);
  if (gewaehlt(kBemeOpsAchsen)) {
    dst->axisDistTop = src->axisDistTop;
    dst->axisDistTopY = src->axisDistTopY;
    dst->axisDistBottom = src->axisDistBottom;
    dst->axisDistBottomY = src->axisDistBottomY;
  }
  if (gewaehlt(kBemeOpsVorgabe)) {
    for (int k = 0; k < 4; ++k) dst->givenAs[k] = src->givenAs[k];
    dst->givenAsw = src->givenAsw;
  }
  if (gewaehlt(kBemeOpsD88)) dst->d88 = src->d88;
  if (gewaehlt(kBemeOpsDIN)) dst->din = src->din;
  if (gewaehlt(kBemeOpsEC)) dst->ec = src->ec;
}

int Check_Stab_BemeOps(Stab_BemeOps* ops, int listFamily) {
  if (!ops) return 0;
  Stab_BemeOps& o = *ops;
  const int app = CurOb_Application_Number_();
  // 1. Grade-list family of the host.
  if (listFamily < 0) listFamily = app == 56 ? 2 : app == 94 ? 7 : 1;
  // 2. Switches this program never offers.
  for (Stab_Norm_Gruppe* g : {&o.ec, &o.din}) {
    g->userCreep = g->jointCheck = g->loadDuration = g->plainConcrete = 0;
  }
  o.crackSetEc = o.crackSetDin = 0;
  // 3. A stirrup grade after "wie Längsbew." becomes B500 (position 2).
  const int wie = Get_Bewehrung_WieLaengs_Position(listFamily, 0);
  for (Stab_Norm_Gruppe* g : {&o.ec, &o.din})
    if (wie >= 0 && g->stirrupGrade > wie) g->stirrupGrade = 2;
  // 4. Crack width under load is always checked.
  o.ec.crackWidthCheck = o.din.crackWidthCheck = o.d88.crackWidthCheck = 1;
  // 5., 6.
  if (o.din.alpha < 0.001) o.din.alpha = 0.85;  // DIN 1045-1 9.1.6 (2): alpha 0.85
  for (Stab_Norm_Gruppe* g : {&o.ec, &o.din}) {
    if (g->n < 1.0) g->n = 1.0;
    g->stirrupAngle = 90.0;
  }
  // 7. Design mode by host.
  for (Stab_Norm_Gruppe* g : {&o.ec, &o.din}) {
    if (g->designMode > 0 && app == 58) g->designMode = 2;
    if (g->designMode > 0 && (app == 56 || app == 94)) g->designMode = 3;
  }
  // 8., 9., 10.
  if (app == 58) {
    o.asymmetricDesign = 1;
    o.maxRatio = 100.0;
  }
  if (app == 56 || app == 94) o.ec.slabStrip = o.din.slabStrip = 1;
  if (app == 94) {
    o.ec.shearDesign = o.din.shearDesign = 0;
    o.ec.slowHardening = o.din.slowHardening = 0;
  }
  if (app == 56 || app == 58 || app == 99) o.ec.slenderness = o.din.slenderness = 0;
  // 11. Crack widths handed to the crack check.
  if (app == 58 || app == 94 || app == 99) {
    o.crackWidthEc = o.ec.crackWidth;
    o.crackWidthDin = o.din.crackWidth;
  }
  // 12. The load factor of f_ct,eff is never below the factor of the minimum reinforcement.
  for (Stab_Norm_Gruppe* g : {&o.ec, &o.din})
    if (g->crackWidthCheck && g->crackMethod < 3 && g->fctFactorLoad < g->fctFactorMin)
      g->fctFactorLoad = g->fctFactorMin;
  // 13. Material values of listed grades, DIN 1045-1 then EN 1992-1-1.
  Materialwerte(o.din, listFamily, false);
  Materialwerte(o.ec, listFamily, true);
  return 0;
}

void Reset_Stab_BemeOps_Vorlage() { vorlage_gefuellt = false; }
