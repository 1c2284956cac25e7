// Design of one reinforced-concrete beam point.
#include "bemess/stab_bemessung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <unordered_map>

#include "app/jobdata.h"
#include "bemess/bemdat.h"
#include "bemess/btn015bem.h"
#include "btnwendo2/edbemop.h"
#include "btnwendo2/stbemop.h"
#include "material/stbmat.h"
#include "nad/nad.h"
#include "platform/host_env.h"
#include "rcsection/schub.h"
#include "stbnch/btn015.h"
#include "stbnch/calc_15.h"

namespace {

Bem_Auftrag auftrag;
Bem_Last lasten[10];
Bem_Ergebnis ergebnis;

// The input part of a point, byte for byte, as the key of the cache.
struct Eingabe {
  int ints[7];
  double werte[9];
  bool operator==(const Eingabe& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};
struct Eingabe_Hash {
  size_t operator()(const Eingabe& e) const {
    uint64_t w[sizeof(Eingabe) / 8];
    std::memcpy(w, &e, sizeof w);
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (uint64_t v : w) {
      h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
      h *= 0xBF58476D1CE4E5B9ull;
    }
    return static_cast<size_t>(h ^ (h >> 31));
  }
};
struct Ausgabe {
  int flags;
  double as_oben, as_unten, asw, as_min, asw_min, grad, vrd_max;
  double gamma_c, gamma_s, xd_grenze;
  double f_yd, f_tud, eps_ud;
  double xd_fliessen, cot_theta, z_schub, v_min;
};
std::unordered_map<Eingabe, Ausgabe, Eingabe_Hash> cache;
bool cache_an = true;
constexpr size_t kCacheMax = 100000;

// The checked options of the last point: they depend on the point's switches and section
// only, not on M and V, so the points of one beam share them.
Stab_BemeOps* optionen = nullptr;
Eingabe optionen_fuer{};
bool optionen_gueltig = false;

// What every design depends on beyond the point: the host application (the options and the
// driver read it) and the active annex (its write count). When one of them changes, every
// remembered design and the options are forgotten. (The material mode word is set by the
// transfer from the task and the options at every design: no outside input.)
struct Umgebung {
  int app, host;
  unsigned long long annex;
};
Umgebung umgebung;
bool umgebung_gueltig = false;

// The crack task of the beam checks the minimum reinforcement for restraint only (no crack
// control under the load rows): its result then depends on the section, the material and
// the switches, not on M and V, and one design serves every point of the beam. Kept only
// when the driver's work record shows that the load rows were not checked (a request the
// driver refuses before it fills the record does not depend on M and V either).
struct Rissaufgabe {
  bool gueltig;
  Eingabe fuer;  // the point's input with M = V = 0
  int flags;
  double asTop, asBottom, asCrackTop, asCrackBottom;
};
Rissaufgabe riss{};

Eingabe Schluessel(const Stab_BemPunkt& p) {
  Eingabe e;
  std::memset(&e, 0, sizeof e);
  const int i[7] = {p.beton_klasse,    p.schubbemessung,    p.rissnachweis,       p.reserve,
                    p.plattenstreifen, p.strebenwinkel_min, p.statisch_unbestimmt};
  const double v[9] = {p.h, p.b, p.r, p.d_stab, p.wk, p.M, p.V, p.d_druck, p.V_rand};
  std::memcpy(e.ints, i, sizeof i);
  std::memcpy(e.werte, v, sizeof v);
  return e;
}

void Ausgabe_Setzen(Stab_BemPunkt& p, const Ausgabe& a) {
  p.flags = a.flags;
  p.as_oben = a.as_oben;
  p.as_unten = a.as_unten;
  p.asw = a.asw;
  p.as_min = a.as_min;
  p.asw_min = a.asw_min;
  p.grad = a.grad;
  p.vrd_max = a.vrd_max;
  p.gamma_c = a.gamma_c;
  p.gamma_s = a.gamma_s;
  p.xd_grenze = a.xd_grenze;
  p.f_yd = a.f_yd;
  p.f_tud = a.f_tud;
  p.eps_ud = a.eps_ud;
  p.xd_fliessen = a.xd_fliessen;
  p.cot_theta = a.cot_theta;
  p.z_schub = a.z_schub;
  p.v_min = a.v_min;
}

// EN 1992-1-1 9.2.1.1 (3) with the German annex: the program flags a total ratio above 8 %.
constexpr double kGradMax = 8.001;

// cm²: an area of a design row that counts as reinforcement (the design core takes a row as
// needing steel from this area on).
constexpr double kFlaecheNull = 0.005;

// Compression reinforcement of the bending design of the point's moment: the design of its
// load row (the work record's first row) put bars into the layer on the compressed side of
// its strain plane, the upper layer where the moment sags, the lower one where it hogs. Its
// areas before the member minimum, which only raises a layer that holds steel already. The
// flags STAB_BEM_DRUCK_OBEN and _UNTEN.
int Druckbewehrung_Flags(const Btn015_Struct& arbeit) {
  // A symmetric design (design mode 3) puts the same bars on both sides by its own rule.
  if (arbeit.designMode == 3 || arbeit.mainSet.rowCount < 1 || arbeit.results.empty()) return 0;
  const Result15& zeile = arbeit.results[0];
  if (zeile.compressedBottom == 0 && zeile.asDesign[1] > kFlaecheNull) return STAB_BEM_DRUCK_OBEN;
  if (zeile.compressedBottom == 1 && zeile.asDesign[0] > kFlaecheNull) return STAB_BEM_DRUCK_UNTEN;
  return 0;
}

// The point's input without M and V: the key of everything that holds for a whole beam.
Eingabe Schluessel_Ohne_Last(const Stab_BemPunkt& p) {
  Eingabe key = Schluessel(p);
  key.werte[5] = key.werte[6] = key.werte[8] = 0.0;
  return key;
}

void Umgebung_Pruefen() {
  const int app = CurOb_Application_Number_();
  const int host = Get_Btn015_Host();
  Get_NAD_EC2();  // the first request loads the annex
  const unsigned long long annex = Get_NAD_Stand();
  if (umgebung_gueltig && umgebung.app == app && umgebung.host == host && umgebung.annex == annex)
    return;
  Reset_Stab_Bemessung();
  umgebung = Umgebung{app, host, annex};
  umgebung_gueltig = true;
}

// Options of the point: made, filled and checked once per section and switches.
Stab_BemeOps* Optionen(const Stab_BemPunkt& p) {
  const Eingabe key = Schluessel_Ohne_Last(p);
  if (cache_an && optionen_gueltig && key == optionen_fuer) return optionen;
  if (!optionen) optionen = Make_Stab_BemeOps();
  if (!optionen) return nullptr;
  Init_Stab_BemeOps(optionen);
  Fill_Stab_BemeOps(&p, optionen);
  optionen_fuer = key;
  optionen_gueltig = true;
  return optionen;
}

// The crack task (42) on the request of the design task, or its remembered result.
const Rissaufgabe& Riss_Bemessen(const Stab_BemPunkt& p) {
  const Eingabe key = Schluessel_Ohne_Last(p);
  if (cache_an && riss.gueltig && key == riss.fuer) return riss;
  Calc_Btn015_Bemessung(0, 42, 0, &auftrag, 1, lasten, &ergebnis);
  riss.flags = ergebnis.flags;
  riss.asTop = ergebnis.asTop;
  riss.asBottom = ergebnis.asBottom;
  riss.asCrackTop = ergebnis.asCrackTop;
  riss.asCrackBottom = ergebnis.asCrackBottom;
  riss.fuer = key;
  riss.gueltig = Get_Btn015_Arbeitssatz().crackNoTable == 0;
  return riss;
}

// The strut angle, the lever arm and v_min of the shear design of the point's load row, and
// whether its struts were made steeper than the strut-angle rule gives.
void Schub_Werte(const Btn015_Struct& arbeit, Stab_BemPunkt& p) {
  if (arbeit.mainSet.rowCount < 1 || arbeit.results.empty()) return;
  const Result15& zeile = arbeit.results[0];
  if (zeile.thetaRes > 0.0 && zeile.thetaRes < 90.0)
    p.cot_theta = 1.0 / std::tan(zeile.thetaRes * std::numbers::pi / 180.0);
  if (zeile.z > 0.0) p.z_schub = zeile.z;
  if (zeile.flags2 & kZeile2Steiler) p.flags |= STAB_BEM_STEILER;
  if (arbeit.vminOn && zeile.d > 0.0)
    p.v_min = Calc_Schub_vmin(&arbeit.material, 10.0 * zeile.d);  // d: cm -> mm
}

// The shear force of the strut check where it exceeds the design shear force: the shear at a
// support's face (EN 1992-1-1 6.2.1 (8)) where the stirrups are designed for V held near the
// support; 0 where V serves both.
double Strebenquerkraft(const Stab_BemPunkt& p) {
  return std::fabs(p.V_rand) > std::fabs(p.V) ? p.V_rand : 0.0;
}

void Bemessen(Stab_BemPunkt& p, Stab_BemeOps* ops) {
  Init0_Bem_Auftrag(&auftrag);
  Init0_Bem_Last(lasten);
  auftrag.taskKind = 3;
  auftrag.sectionKind = 1;
  auftrag.dims[0] = p.h;
  auftrag.dims[1] = p.b;
  auftrag.options = ops;
  lasten[0].v[0] = 0.0;
  lasten[0].v[1] = std::fabs(p.V) < 0.01 ? 0.01 : p.V;  // a pure bending point: a tiny V
  lasten[0].v[2] = p.M;
  lasten[0].v[3] = Strebenquerkraft(p);
  Calc_Btn015_Bemessung(0, 41, 0, &auftrag, 1, lasten, &ergebnis);
  // The material values the design took, from the driver's work record.
  const Btn015_Struct& arbeit = Get_Btn015_Arbeitssatz();
  p.gamma_c = arbeit.material.gamma_c;
  p.gamma_s = arbeit.material.gamma_s;
  p.xd_grenze = arbeit.material.xi_limit;
  if (arbeit.material.n_bewehrung > 0) {
    const Bewehrung_Struct& w = arbeit.material.bewehrung[0];
    p.f_yd = w.f_yd;
    p.f_tud = Get_Bewehrung_ftud(w);
    p.eps_ud = 0.001 * w.eps_ud;  // per mille -> plain number
    if (arbeit.material.n_beton > 0 && w.E_s > 0.0)
      p.xd_fliessen = Druckzone_Bei_Dehnung(arbeit.material.beton[0].eps_cu2,
                                            1000.0 * w.f_yd / w.E_s);  // eps_yd in per mille
  }
  bool biegung_offen = false;
  if (ergebnis.asTop >= -0.1 && ergebnis.asBottom >= -0.1) {
    p.as_oben = ergebnis.asTop;
    p.as_unten = ergebnis.asBottom;
    p.flags |= Druckbewehrung_Flags(arbeit);
  } else {
    p.as_oben = p.as_unten = -1.0;
    p.flags |= STAB_BEM_BIEGUNG;
    biegung_offen = true;
  }
  if (p.schubbemessung) {
    if (ergebnis.aswShear >= -0.1 && ergebnis.aswMin >= -0.1) {
      p.asw = ergebnis.aswShear;
      p.asw_min = ergebnis.aswMin;
      p.vrd_max = std::max(ergebnis.shearValue3, 0.0);
      Schub_Werte(arbeit, p);
    } else {
      p.asw = p.asw_min = -1.0;
      p.flags |= STAB_BEM_SCHUB;
      // The struts could not carry the shear: the core reports their limit V_Rd,max at the
      // steepest strut (EN 1992-1-1 6.2.3 (3)) below the shear they were checked with.
      const double V_strebe = std::fabs(Strebenquerkraft(p) != 0.0 ? p.V_rand : p.V);
      if (ergebnis.shearValue3 > 0.0 && V_strebe > ergebnis.shearValue3) {
        p.flags |= STAB_BEM_STREBE;
        if (Strebenquerkraft(p) != 0.0) p.flags |= STAB_BEM_STREBE_RAND;
      }
    }
  }
  if (p.rissnachweis) {
    const Rissaufgabe& r = Riss_Bemessen(p);
    if ((r.flags & (kBemErgRiss | kBemErgOffen)) || r.asTop < -0.1 || r.asBottom < -0.1) {
      p.as_min = -1.0;
      p.grad = -1.0;
      p.flags |= STAB_BEM_RISS;
      return;
    }
    if (p.as_oben > -0.1 && r.asCrackTop > p.as_oben) p.as_oben = r.asCrackTop;
    if (p.as_unten > -0.1 && r.asCrackBottom > p.as_unten) p.as_unten = r.asCrackBottom;
    p.as_min = r.asCrackTop > r.asCrackBottom ? r.asCrackTop : r.asCrackBottom;
  }
  if (biegung_offen) {
    p.grad = -1.0;
    return;
  }
  double A = p.as_oben + p.as_unten;
  if (p.as_min > A) A = p.as_min;
  p.grad = A / (p.b * p.h) * 100.0;
  if (p.grad > kGradMax) p.flags |= STAB_BEM_GRAD;
}

}  // namespace

double Druckbewehrung_Deckung(const Stab_BemPunkt* p) {
  return std::max(p->r - 0.05 * p->d_druck, 1.0);
}

double Buegelabstand_Max(double h, double d, double V_Ed, double V_Rd_max, bool deutsch) {
  if (!deutsch) return 0.75 * d;  // EN 1992-1-1 (9.6N), vertical stirrups
  // DIN EN 1992-1-1/NA 9.2.2 (6), Table NA.9.1, up to C50/60; an unknown V_Rd,max takes the
  // row of the highest utilisation.
  const double u = V_Rd_max > 0.0 ? V_Ed / V_Rd_max : 1.0;
  if (u <= 0.3) return std::min(0.7 * h, 30.0);
  if (u <= 0.6) return std::min(0.5 * h, 30.0);
  return std::min(0.25 * h, 20.0);
}

double Riss_fct_Faktor() {
  Stab_BemeOps o{};
  Default_Stab_BemeOps(&o);
  return o.ec.fctFactorMin;
}

int Check_Stab_BemPunkt(const Stab_BemPunkt* p) {
  int f = 0;
  for (double v : {p->h, p->b, p->r, p->d_stab, p->wk, p->M, p->V, p->d_druck, p->V_rand})
    if (!std::isfinite(v)) f = 1;
  if (!(p->h >= 0.09) || !(p->b >= 0.09)) f = 1;
  if (!(p->r >= 0.09) || !(p->r <= 0.5 * p->h - 0.09)) f = 1;
  if (!(p->d_stab >= 0.09)) f = 1;
  if (p->rissnachweis && !(p->wk >= 0.009)) f = 1;
  // A class outside the job's list would be designed as another concrete.
  if (p->beton_klasse < 0 || p->beton_klasse >= kAnzBetonklassenJob) f = 1;
  return f;
}

int Fill_Stab_BemeOps(const Stab_BemPunkt* p, Stab_BemeOps* o) {
  Stab_Norm_Gruppe& g = o->ec;
  g.concreteClass = p->beton_klasse + 6;  // C12/15 is position 6 of the concrete list
  g.shearDesign = p->schubbemessung;
  g.designMode = 1;
  g.slabStrip = p->plattenstreifen;
  g.presetConcrete = 0;
  g.crackCheck = p->rissnachweis;
  g.fatigueCheck = g.stressCheck = 0;
  g.crackWidthCheck = 0;
  o->axisDistTop = o->axisDistBottom = p->r;
  o->axisDistTopY = o->axisDistBottomY = 0.0;
  o->maxRatio = 100.0;
  o->xdCodeLimit = p->statisch_unbestimmt ? 1 : 0;
  g.strutAngle = p->strebenwinkel_min ? 0.0 : 40.0;
  g.crackWidth = o->crackWidthEc = p->wk;
  // A beam's restraint bends it: k_c = 0.4 of a rectangle (EN 1992-1-1 7.3.2 (7.2)) on the
  // tension zone b h / 2, k from the height; centric restraint would take k_c = 1.0.
  g.crackMethod = 2;
  g.barDiameter[0] = g.barDiameter[2] = p->d_stab;
  g.barDiameter[1] = g.barDiameter[3] = 0.0;
  g.compressionCover = Druckbewehrung_Deckung(p);
  o->taskSetting41 = 2;
  o->taskSetting42 = 1;
  return Check_Stab_BemeOps(o, -1);
}

void Calc_Stab_Bemessung(Stab_BemPunkt* pt) {
  if (!pt) return;
  Stab_BemPunkt& p = *pt;
  Umgebung_Pruefen();
  const Eingabe key = Schluessel(p);
  if (auto it = cache.find(key); cache_an && it != cache.end()) {
    Ausgabe_Setzen(p, it->second);
    return;
  }
  p.flags = 0;
  p.as_oben = p.as_unten = p.asw = p.as_min = p.asw_min = p.grad = p.vrd_max = 0.0;
  p.gamma_c = p.gamma_s = p.xd_grenze = p.f_yd = p.f_tud = p.eps_ud = -1.0;
  p.xd_fliessen = p.cot_theta = p.z_schub = p.v_min = -1.0;
  if (Check_Stab_BemPunkt(&p)) {
    p.flags = STAB_BEM_EINGABE;
    return;
  }
  if (std::fabs(p.V) < 0.01 && std::fabs(p.M) < 0.01) return;
  Stab_BemeOps* ops = Optionen(p);
  if (!ops) {
    // Out of memory: nothing designed, and it says so.
    p.as_oben = p.as_unten = p.grad = -1.0;
    p.flags = STAB_BEM_BIEGUNG;
    if (p.schubbemessung) {
      p.asw = p.asw_min = -1.0;
      p.flags |= STAB_BEM_SCHUB;
    }
    return;
  }
  Bemessen(p, ops);
  if (!cache_an) return;
  if (cache.size() >= kCacheMax) cache.clear();
  if (cache.empty()) cache.reserve(4096);  // a beam of six spans: about 1,500 designs
  cache.emplace(key, Ausgabe{p.flags, p.as_oben, p.as_unten, p.asw, p.as_min, p.asw_min, p.grad,
                             p.vrd_max, p.gamma_c, p.gamma_s, p.xd_grenze, p.f_yd, p.f_tud,
                             p.eps_ud, p.xd_fliessen, p.cot_theta, p.z_schub, p.v_min});
}

void Reset_Stab_Bemessung() {
  cache.clear();
  Free_Stab_BemeOps(optionen);
  optionen = nullptr;
  optionen_gueltig = false;
  riss.gueltig = false;
}

void Set_Bemessung_Cache(bool an) {
  Reset_Stab_Bemessung();
  cache_an = an;
  Set_Calc_15_Cache(an);
}

void Reset_Stahlbeton_Bemessung() {
  Reset_Stab_Bemessung();
  Reset_Btn015_Bemessung();
  Reset_Bemdat_Modul();
  Reset_Aufgabe_Modul();
  Reset_Stab_BemeOps_Vorlage();
  Reset_Bewehrung_Listen();
  Reset_Calc_15();
}
