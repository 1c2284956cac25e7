// Design request, parameter arrays and the design input transfer into the work record.
#include "bemess/bemdat.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <numbers>
#include <utility>

#include "bemess/lastfaktor.h"
#include "btnwendo2/edbemop.h"
#include "btnwendo2/stbemop.h"
#include "material/matmode.h"
#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "nad/nad.h"
#include "nad/nadec2.h"
#include "platform/host_env.h"
#include "stbnch/btn015.h"
#include "ui/dbgalloc.h"

double Lastfaktor_Gebrauch = 0.7;

namespace {

int param_ints[kBtnParamInts];
float param_floats[kBtnParamFloats];
Btn_Buffer_Callback buffer_callback = nullptr;
int host_nummer = -1;  // -1: not read yet

constexpr float kNichtGegeben = -1.1f;

// Parameter code -> float slot of the EN group (families 4 and 21).
constexpr std::pair<int, int> kSlotsEN[] = {
    {20, 122},  {21, 125},  {22, 126},  {23, 127},  {35, 119},  {36, 120},  {37, 121},  {38, 123},
    {40, 128},  {55, 152},  {56, 153},  {57, 154},  {58, 155},  {59, 156},  {60, 157},  {61, 158},
    {62, 159},  {63, 160},  {86, 161},  {87, 162},  {88, 163},  {89, 164},  {90, 165},  {91, 166},
    {92, 167},  {93, 168},  {94, 169},  {95, 170},  {96, 171},  {97, 172},  {98, 173},  {100, 129},
    {101, 130}, {103, 174}, {104, 175}, {106, 176}, {107, 131}, {113, 132}, {114, 133}, {115, 177},
    {117, 146}, {134, 135}, {136, 137}, {138, 139}, {148, 149}, {150, 151}, {178, 179}, {199, 200},
    {203, 204}, {206, 207}, {209, 202}, {210, 211}, {212, 214}, {213, 215}, {216, 217},
};

// Parameter code -> float slot of DIN 1045 (1988).
constexpr std::pair<int, int> kSlotsD88[] = {
    {20, 17}, {21, 18}, {22, 19}, {35, 25}, {36, 26}, {37, 27}, {38, 32},  {39, 33},   {40, 34},
    {60, 49}, {61, 50}, {62, 51}, {63, 52}, {59, 53}, {56, 54}, {100, 99}, {103, 102}, {117, 116},
};

// Slot of every code (-1: none) of a table, built once.
struct Slot_Tabelle {
  int slot[kBtnParamFloats];
  template <size_t N>
  constexpr explicit Slot_Tabelle(const std::pair<int, int> (&table)[N]) : slot{} {
    for (int& v : slot) v = -1;
    for (const auto& [c, s] : table) slot[c] = s;
  }
  int operator()(int code) const { return code >= 0 && code < kBtnParamFloats ? slot[code] : -1; }
};
constexpr Slot_Tabelle kSlotEN(kSlotsEN);
constexpr Slot_Tabelle kSlotD88(kSlotsD88);

// Slot of a code in the layout of a family; -1 when it has none.
int Slot_Familie(int family, int code) {
  if (family == kNormDIN || family == kNormDINFb)
    return code >= 0 && code < kBtnParamFloats ? code : -1;
  if (family == kNormEN || family == kNormEN2) return kSlotEN(code);
  if (family == kNormDIN1988) return kSlotD88(code);
  return -1;
}

float I_Wert(int v) { return static_cast<float>(v) + 0.1f; }

// The value of a code of the EN and DIN 1045-1 groups; false for a code the group lacks.
bool Gruppen_Wert(const Stab_Norm_Gruppe& g, bool din, int code, float* v) {
  switch (code) {
    case 20: *v = g.shearDesign ? static_cast<float>(g.slabStrip) + 1.1f : 0.1f; return true;
    case 21: *v = I_Wert(g.crackCheck); return true;
    case 22: *v = I_Wert(g.fatigueCheck); return true;
    case 23: *v = I_Wert(g.stressCheck); return true;
    case 35: *v = I_Wert(g.concreteClass); return true;
    case 36: *v = I_Wert(g.steelGrade); return true;
    case 37: *v = I_Wert(g.stirrupGrade); return true;
    case 38: *v = g.plainConcrete ? kNichtGegeben : I_Wert(g.designMode); return true;
    case 39: *v = kNichtGegeben; return true;
    case 40: *v = I_Wert(g.crackBond); return true;
    case 55: *v = static_cast<float>(g.density); return true;
    case 56: *v = static_cast<float>(g.fatigueRange); return true;
    case 57: *v = static_cast<float>(g.stressLimitConcrete); return true;
    case 58: *v = static_cast<float>(g.stressLimitSteel); return true;
    case 59: *v = static_cast<float>(g.crackWidth); return true;
    case 86: *v = static_cast<float>(g.fck); return true;
    case 87: *v = static_cast<float>(g.alpha); return true;
    case 88: *v = static_cast<float>(g.epsC2); return true;
    case 89: *v = static_cast<float>(g.epsCu2); return true;
    case 90: *v = static_cast<float>(g.n); return true;
    case 100: *v = I_Wert(g.crackMethod); return true;
    case 101: *v = I_Wert(g.fatigueT0); return true;
    case 103: *v = static_cast<float>(g.fctFactorMin); return true;
    case 104: *v = static_cast<float>(g.strutAngle); return true;
    case 106: *v = static_cast<float>(g.ecm); return true;
    case 107: *v = I_Wert(g.shearAvoid); return true;
    case 113: *v = I_Wert(g.jointCheck); return true;
    case 114: *v = I_Wert(g.jointRoughness); return true;
    case 115: *v = static_cast<float>(g.stirrupAngle); return true;
    case 117: *v = I_Wert(g.crackWidthCheck); return true;
    case 118:
      if (!din) return false;
      *v = I_Wert(g.colFireCheck);
      return true;
    case 134: *v = static_cast<float>(g.cotThetaSimplified); return true;
    case 138: *v = static_cast<float>(g.loadDuration); return true;
    case 148: *v = I_Wert(g.userCreep); return true;
    case 150: *v = I_Wert(g.slowHardening); return true;
    case 178: *v = static_cast<float>(g.fctFactorLoad); return true;
    case 199: *v = static_cast<float>(g.webWidth); return true;
    case 203: *v = static_cast<float>(g.torsionCoreDist); return true;
    case 206: *v = static_cast<float>(g.circleFactor); return true;
    case 209: *v = static_cast<float>(g.compressionCover); return true;
    case 210: *v = static_cast<float>(g.fatigueShearRange); return true;
    case 212: *v = static_cast<float>(g.phiEf); return true;
    case 213: *v = static_cast<float>(g.creepValue2); return true;
    case 216: *v = static_cast<float>(g.fctm); return true;
    default: break;
  }
  if (code >= 60 && code <= 63) {
    *v = static_cast<float>(g.barDiameter[code - 60]);
    return true;
  }
  if (code >= 91 && code <= 94) {
    *v = static_cast<float>(g.steel[code - 91]);
    return true;
  }
  if (code >= 95 && code <= 98) {
    *v = static_cast<float>(g.stirrupSteel[code - 95]);
    return true;
  }
  return false;
}

// The value of a code of the DIN 1045 (1988) group.
bool D88_Wert(const Stab_D88_Gruppe& g, int code, float* v) {
  switch (code) {
    case 20: *v = g.shearDesign ? static_cast<float>(g.slabStrip) + 1.1f : 0.1f; return true;
    case 21: *v = I_Wert(g.crackCheck); return true;
    case 22: *v = I_Wert(g.fatigueCheck); return true;
    case 35: *v = I_Wert(g.concreteClass); return true;
    case 36: *v = I_Wert(g.steelGrade); return true;
    case 37: *v = I_Wert(g.stirrupGrade); return true;
    case 38: *v = I_Wert(g.designMode); return true;
    case 39: *v = I_Wert(g.crackClass); return true;
    case 40: *v = I_Wert(g.crackBond); return true;
    case 62: *v = static_cast<float>(g.barDiameter[0]); return true;
    case 61: *v = static_cast<float>(g.barDiameter[1]); return true;
    case 63: *v = static_cast<float>(g.barDiameter[2]); return true;
    case 60: *v = static_cast<float>(g.barDiameter[3]); return true;
    case 59: *v = static_cast<float>(g.crackWidth); return true;
    case 56: *v = static_cast<float>(g.fatigueRange); return true;
    case 100: *v = I_Wert(g.crackMethod); return true;
    case 103: *v = static_cast<float>(g.fctFactorMin); return true;
    case 117: *v = I_Wert(g.crackWidthCheck); return true;
    default: return false;
  }
}

void Melde(std::FILE* report, const char* text) {
  if (report) std::fputs(text, report);
}

bool Arrays_Holen(int** ints, float** floats) {
  Set_Buffer_Callback(Get_Btn015_Params);
  *ints = nullptr;
  *floats = nullptr;
  Call_Buffer_Callback(0, ints, floats, nullptr);
  return *ints && *floats;
}

int Host() {
  if (host_nummer < 0) host_nummer = CurOb_Application_Number_();
  return host_nummer;
}

// Replaces the rows of a check set by n rows of factor 1.0 with `counted` counted rows;
// false (the set unchanged) when the allocation fails.
bool Pruefsatz(Last15_Struct* set, int n, int counted) {
  if (!Dbg_Alloc_Erlaubt()) return false;
  std::vector<Last15> neu;
  try {
    neu.assign(static_cast<size_t>(n), Last15{});
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (Last15& r : neu) r.gamma = 1.0;
  set->rows.swap(neu);
  set->rowCount = counted;
  return true;
}

constexpr const char* kSpeicherfehler = " Abbruch: Speicherfehler bei den Lasten !\n";

}  // namespace

void Init0_Bem_Auftrag(Bem_Auftrag* r) {
  if (r) *r = Bem_Auftrag{};
}

void Init0_Bem_Last(Bem_Last* loads) {
  if (!loads) return;
  for (int i = 0; i < 10; ++i) loads[i] = Bem_Last{};
}

int Get_Btn015_Params(int, int** ints, float** floats, void*) {
  if (ints) *ints = param_ints;
  if (floats) *floats = param_floats;
  return 1;
}

int Call_Buffer_Callback(int kind, int** ints, float** floats, void* user) {
  return buffer_callback ? buffer_callback(kind, ints, floats, user) : 0;
}

void Set_Buffer_Callback(Btn_Buffer_Callback callback) { buffer_callback = callback; }

int Fill_Btn015_stqs(int kind, int taskCode, const Bem_Auftrag* req) {
  int* ints;
  float* fl;
  if (!Arrays_Holen(&ints, &fl) || !req) return 1;
  (void)kind;
  for (int i = 0; i < kBtnParamInts; ++i) ints[i] = 0;
  for (int i = 0; i < kBtnParamFloats; ++i) fl[i] = 0.0f;
  ints[0] = 3;
  ints[7] = req->taskKind;
  ints[5] = req->sectionKind;
  const double* d = req->dims;
  auto f = [](double v) { return static_cast<float>(v); };
  switch (req->sectionKind) {
    case 1:
      fl[1] = f(d[0]);
      fl[0] = f(d[1]);
      break;
    case 2:
      fl[1] = f(d[0]);
      fl[3] = f(d[2]);
      fl[2] = f(d[1]);
      fl[0] = f(d[3]);
      break;
    case 3:
      fl[2] = f(d[0] - d[2] - d[4]);
      fl[0] = f(d[2]);
      fl[4] = f(d[4]);
      fl[3] = f(d[1]);
      fl[1] = f(d[3]);
      fl[5] = f(d[5]);
      break;
    case 4:
      fl[0] = f(0.5 * d[0]);
      fl[1] = f(0.5 * d[1]);
      break;
    case 5: break;
    default: return 1;
  }
  const Stab_BemeOps* o = req->options;
  if (!o) return 1;
  if (req->sectionKind == 4) {
    fl[42] = f(o->axisDistTop);
    if (d[1] > 0.01) {
      fl[41] = f(o->axisDistBottom);
    } else {
      // A full circle: the bar-ring values of the options; this record has none.
      fl[1] = 0.0f;
      fl[9] = fl[11] = fl[13] = fl[14] = 0.0f;
    }
    fl[46] = f(o->givenAs[1]);
    fl[48] = fl[47] = 0.0f;
  } else {
    fl[41] = f(o->axisDistTop);
    fl[42] = f(o->axisDistBottom);
    fl[43] = f(o->axisDistTopY);
    fl[44] = f(o->axisDistBottomY);
    fl[48] = f(o->givenAs[2]);
    fl[47] = f(o->givenAs[3]);
    fl[46] = f(o->givenAs[0]);
    fl[45] = f(o->givenAs[1]);
  }
  fl[15] = I_Wert(o->circleParam);
  fl[16] = I_Wert(o->designEnabled);
  fl[24] = I_Wert(o->asymmetricDesign);
  fl[105] = f(o->maxRatio);
  for (int i = 108; i <= 112; ++i) fl[i] = 0.0f;
  fl[108] = I_Wert(o->xdCodeLimit);
  return Transfer_St_Params(fl, o, Get_Norm_Familie(taskCode));
}

int Transfer_St_Params(float* fl, const Stab_BemeOps* ops, int family) {
  if (!fl || !ops) return 1;
  const int codes[] = {20,  21,  22,  23,  35,  36,  37,  38,  39,  40,  55,  56,  57,  58,
                       59,  60,  61,  62,  63,  86,  87,  88,  89,  90,  91,  92,  93,  94,
                       95,  96,  97,  98,  100, 101, 103, 104, 106, 107, 113, 114, 115, 117,
                       118, 134, 138, 148, 150, 178, 199, 203, 206, 209, 210, 212, 213, 216};
  if (family == kNormDIN1988) {
    for (int code : codes) {
      float v;
      const int s = kSlotD88(code);
      if (s >= 0 && D88_Wert(ops->d88, code, &v)) fl[s] = v;
    }
    fl[28] = I_Wert(ops->d88.slabKind);
    fl[29] = I_Wert(ops->d88.shearCoverage);
    fl[30] = I_Wert(ops->d88.staggeredSlab);
    fl[31] = I_Wert(ops->d88.precastTopping);
    return 0;
  }
  const bool din = family == kNormDIN || family == kNormDINFb;
  const bool en = family == kNormEN || family == kNormEN2;
  if (!din && !en) return 0;
  const Stab_Norm_Gruppe& g = din ? ops->din : ops->ec;
  for (int code : codes) {
    float v;
    const int s = Slot_Familie(family, code);
    if (s >= 0 && Gruppen_Wert(g, din, code, &v)) fl[s] = v;
  }
  if (en) fl[124] = I_Wert(g.slabStrip);
  return 0;
}

float Get_StParam_Real(const float* fl, int family, int code) {
  if (!fl) return 0.0f;
  if ((family == kNormEN || family == kNormEN2) && code == 39) return kNichtGegeben;
  if (family == kNormDIN1988) {
    if (code == 55) return 2200.0f;  // DIN 1045 (1988) knows normal-weight concrete only
    if (code == 87) return 1.0f;
  }
  const int s = Slot_Familie(family, code);
  return s >= 0 ? fl[s] : 0.0f;
}

namespace {

// One transfer into the work record: the code family with the readers of the parameter
// arrays in its layout, the grade-list family, the task of the core and the task settings.
struct Stbem_Auftrag {
  const float* S;
  const int* a;  // task settings
  int fam = 0;   // code family of the parameter layout
  int lf = 0;    // family of the grade lists
  bool modern = false;
  int fb = 0, en1 = 0, oe = 0, en2 = 0;
  int T = 0, W = 0;  // task number and variant of the core
  int taskKind = 0;
  double P(int code) const { return static_cast<double>(Get_StParam_Real(S, fam, code)); }
  int I(int code) const { return static_cast<int>(Get_StParam_Real(S, fam, code)); }
  int SI(int slot) const { return static_cast<int>(S[slot]); }
};

// Switches of the task settings: moment mode M of the material law, minimum shear
// reinforcement V, check level J and the fatigue check of the stirrups F.
struct Stbem_Schalter {
  int M = 1, V = 1, J = 0, F = 0;
};

// Code family and grade-list family of a task code (the host picks the grade list of the
// DIN group); returns the task of the code.
int Norm_Familie(int taskCode, Stbem_Auftrag* k) {
  const int host = Host();
  const int list_standard = host == 56 ? 2 : 1;
  int task = taskCode;
  k->modern = Split_Norm_Aufgabe(&task, &k->fb, &k->en1, &k->oe, &k->en2) != 0;
  k->fam = !k->modern ? kNormDIN1988
           : k->fb    ? kNormDINFb
           : k->en1   ? kNormEN
           : k->en2   ? kNormEN2
           : k->oe    ? kNormOENORM
                      : kNormDIN;
  k->lf = !k->modern ? 0 : (k->fb || k->en2) ? 4 : k->oe ? 3 : list_standard;
  return task;
}

// Task number and variant of the core for the task of the code; false for a task the
// transfer does not serve (DIN 1045 (1988) knows the tasks 7, 8, 9, 11 and 17 only).
bool Aufgabe_Variante(int task, Stbem_Auftrag* k) {
  k->T = task;
  k->W = 0;
  if (task == 9) {
    k->T = 1;
  } else if (task == 11) {
    k->T = 1;
    k->W = 1;
  } else if (task == 17) {
    k->T = 7;
    k->W = 1;
  } else if (task != 7 && task != 8 && !k->modern) {
    return false;
  }
  return true;
}

// True when the transfer serves the request: the section kind, the task kind, the switched-on
// check and the rotation.
bool Auftrag_Bedient(const Stbem_Auftrag& k, int sectionKind, int rotated) {
  const int T = k.T, taskKind = k.taskKind;
  if (sectionKind < 1 || sectionKind > 4) return false;
  if (taskKind == 6 && sectionKind != 4) return false;
  if ((taskKind == 2 || taskKind == 4 || taskKind == 6) && sectionKind != 4 && T >= 2 && T <= 4)
    return false;
  if (!(taskKind == 3 && (T == 7 || T == 8))) {
    // The design switch is a general slot of every family (slot 16), not a coded parameter.
    if (T < 1 || T > 4 || k.SI(16) == 0) return false;
    if ((T == 2 && k.I(21) == 0) || (T == 3 && k.I(22) == 0) || (T == 4 && k.I(23) == 0))
      return false;
  }
  return !(rotated != 0 && (rotated != 1 || sectionKind != 1));
}

// The switches of the task settings; their place in the settings depends on task and task kind.
Stbem_Schalter Aufgaben_Schalter(const Stbem_Auftrag& k) {
  Stbem_Schalter s;
  if (!k.modern) return s;
  const int* a = k.a;
  const int T = k.T, taskKind = k.taskKind;
  if (T == 7 || T == 8) {
    s.J = a[1];
  } else if (T == 1 && k.W == 0) {
    if (taskKind == 0 || taskKind == 4 || taskKind == 6) {
      s.M = a[5];
      s.V = a[4] == 0;
    } else if (taskKind == 1 || taskKind == 3 || taskKind == 7 || taskKind == 8) {
      s.M = a[4];
      s.V = a[3] == 0;
    } else if (taskKind == 2) {
      s.M = a[6];
      s.V = a[5] == 0;
    }
  } else if (T == 2) {
    s.M = a[5];
    s.J = a[4];
  } else if (T == 3) {
    s.J = a[3];
    if (taskKind == 4) {
      s.M = a[4];
      s.F = k.en1 ? a[4] : a[5];
    } else if (taskKind == 3 || taskKind == 7) {
      s.M = a[4];
    } else {
      s.M = a[5];
      s.F = a[4];
    }
  } else if (T == 4) {
    s.J = a[3];
  }
  if (s.M == 0)
    s.M = 1;
  else if (s.M == 2)
    s.M = 0;
  return s;
}

// Header of the material record: the code flags and the moment mode of the material law.
void Material_Kopf(const Stbem_Auftrag& k, int M, StahlBeton_Struct* m) {
  m->new_codes = k.modern ? 1 : 0;
  m->din_fb102 = k.fb;
  m->oenorm = k.oe;
  m->en1992_1 = k.en1;
  m->en1992_2 = k.en2;
  m->check_level = 0;
  m->xi_limit = 0.0;
  m->nonlinear = 0;
  m->xi = 0.0;
  Set_StahlBeton_Modus(M);
}

// Concrete grade (lightweight concrete below the normal density), creep and shrinkage, and
// the grade of both reinforcement layers.
void Material_Werte(const Stbem_Auftrag& k, StahlBeton_Struct* m) {
  Beton_Struct& b = m->beton[0];
  int lw = 0;
  b.grade = k.modern ? Get_Beton_Index(k.I(35), k.lf, &lw) : k.SI(25);
  if (b.grade == kBetonFrei) lw = k.P(55) < kRhoNormal;
  b.lightweight = lw;
  b.rho = lw ? k.P(55) : kRhoNormal;
  b.alpha = k.P(87);
  if (k.I(148) != 0) {
    b.phi = k.P(212);
    b.eps_cs = k.P(213);
  } else {
    b.phi = b.eps_cs = 0.0;
  }
  b.eps_imposed = b.reserve_2 = b.reserve_3 = 0.0;
  b.creep_flag = b.shrink_flag = 0;
  for (int j = 0; j < 2; ++j) {
    m->bewehrung[j].type = k.modern ? Get_Bewehrung_Index(k.I(36), k.lf) : k.SI(26);
    m->bewehrung[j].reserve = 0.0;
  }
}

// Element type, dimensions, axis distances and concrete area of the section; clears the
// fields of skew bending. Returns the layout switch of the options (slot 24), 1 for a circle
// without an axis distance of its own (it takes a tenth of the wall).
int Geometrie_Setzen(const Stbem_Auftrag& k, int sectionKind, int rotated, Btn015_Struct* w) {
  const float* S = k.S;
  for (double& d : w->dims) d = 0.0;
  double* d = w->dims;
  int A = k.SI(24);
  switch (sectionKind) {
    case 1:
      w->elementType = 0;
      if (rotated) {
        d[0] = S[0];
        d[3] = S[1];
        d[6] = S[43];
        d[7] = S[44];
      } else {
        d[0] = S[1];
        d[3] = S[0];
        d[6] = S[41];
        d[7] = S[42];
      }
      w->concreteArea = d[0] * d[3] * 1e-4;
      break;
    case 2:
      w->elementType = 1;
      d[0] = S[1];
      d[1] = S[3];
      d[3] = S[2];
      d[4] = S[0];
      d[6] = S[41];
      d[7] = S[42];
      w->concreteArea = ((d[0] - d[1]) * d[3] + d[1] * d[4]) * 1e-4;
      break;
    case 3:
      w->elementType = 2;
      d[0] = S[0] + S[2] + S[4];
      d[1] = S[0];
      d[2] = S[4];
      d[3] = S[3];
      d[4] = S[1];
      d[5] = S[5];
      d[6] = S[41];
      d[7] = S[42];
      w->concreteArea = (d[1] * d[4] + d[2] * d[5] + (d[0] - d[1] - d[2]) * d[3]) * 1e-4;
      break;
    default:  // 4: circle or ring
      w->elementType = 3;
      d[0] = S[0];
      d[1] = S[1];
      d[7] = S[42];
      d[6] = d[1] >= 0.001 ? S[41] : 0.0;
      w->concreteArea = std::numbers::pi * (d[0] * d[0] - d[1] * d[1]) * 1e-4;
      if (d[6] < 0.001) {
        d[6] = 0.1 * (d[0] - d[7] - d[1]);
        A = 1;
      }
      break;
  }
  w->spiralSwitch = 0;
  w->axisTop2 = w->axisBottom2 = 0.0;
  w->dirNetKind = 0;
  w->dirAngle1 = w->dirAngle2 = 0.0;
  for (double& p : w->dirPoints) p = 0.0;
  w->principalInput = 0;
  w->transformMethod = 0;
  w->inertiaGross = w->zCentroid = 0.0;
  return A;
}

// General fields: minimum reinforcement, member kind, the largest reinforcement ratio in
// percent and the given reinforcement of both faces (a rotated section has none).
void Allgemeine_Felder(const Stbem_Auftrag& k, const double given[6], int rotated,
                       Btn015_Struct* w) {
  double g[6] = {0, 0, 0, 0, 0, 0};
  if (rotated == 0)
    for (int j = 0; j < 6; ++j) g[j] = given[j];
  const int T = k.T, W = k.W, taskKind = k.taskKind;
  w->asInputMode = w->aswInputMode = w->inputWord = 0;
  w->xdLimitInput = 0.0;
  w->material.xi = w->xdLimitInput;
  w->xdCodeLimit = k.modern && k.SI(108) == 1 ? 1 : 0;
  w->minReinfOldFlag = 1;
  w->maxRatioInPercent = 1;
  for (int& j : w->barDiaIndex) j = 0;
  w->stirrupDiaIndex = 0;
  if (k.modern)
    w->minReinfMode = (T == 1 && W == 0 && k.a[1] != 0 && k.I(38) > 0) ? k.P(38) : 0.0;
  else
    w->minReinfMode = (T == 1 && W == 0 && k.SI(32) == 2) ? 0.8 : 0.0;
  if (taskKind == 6) w->memberKind = 2;
  if (taskKind == 0) w->memberKind = 1;
  if (k.S[105] > 0.1f)
    w->maxRatio = k.S[105];
  else
    w->maxRatio = k.modern ? 8.0 : (w->material.beton[0].grade == 0 ? 5.0 : 9.0);
  w->asGiven[2] = w->asGiven[3] = 0.0;
  if (w->elementType == 3) {
    w->asGiven[0] = g[1];
    w->asGiven[1] = g[0];
  } else {
    w->asGiven[0] = g[2] + g[3];
    w->asGiven[1] = g[0] + g[1];
  }
  w->aswGiven = g[5];
}

// Design mode of the core from the layout switch A of the options: 3 where it is 0, else 1
// for rectangle, T and I sections and 0 for a circle; a rectangle takes the switch 2 as 1.
int Bemessungsart(int A, int sectionKind, int elementType) {
  if (sectionKind == 1 && A == 2) A = 1;
  return A == 0 ? 3 : (elementType <= 2 ? 1 : 0);
}

// Clears the fields the core computes.
void Werte_Loeschen(Btn015_Struct* w) {
  w->srValue1 = w->srValue2 = 0.0;
  w->minReinfFactor = w->maxRatioUsed = 0.0;
  for (double& v : w->asLayer) v = 0.0;
  for (double& v : w->srScale) v = 0.0;
  w->stressEpsTopC = w->stressEpsTopS = w->stressEpsBotS = w->stressEpsBotC = 0.0;
  w->oldCodeFlag = 0;
  w->minReinfLayer = 2;
  w->transverseRatio = 0.0;
}

// Shear settings of the codes with partial factors: member kind, strut angle (EN 1992-1-1
// 6.2.3), the joint between concrete cast at different times (6.2.5), stirrup angle and the
// core distance of torsion (6.3.2).
void Schub_Neu(const Stbem_Auftrag& k, int V, Btn015_Struct* w) {
  const int* a = k.a;
  const bool kreis = w->elementType == 3;
  int& smk = w->shearMemberKind;
  const bool ein = w->shearSwitch != 0;
  if (k.en1 || k.en2)
    smk = k.SI(124) != 0 ? (ein ? 2 : 0) : (ein ? 1 : 0);
  else if (k.oe)
    smk = ein ? 1 : 0;
  else
    smk = k.I(20);
  if (smk > 0) smk -= 1;
  if (k.taskKind == 7) {
    w->shearMode = smk <= 0;
    smk = 2;
  } else if (k.taskKind == 3 && w->elementType == 0) {
    w->shearMode = 1;
    if (smk > 0) smk = 2;
  } else {
    w->shearMode = smk <= 0;
    smk = 0;
  }
  if (a[1] == 0) w->shearMode = 0;
  w->stirrupGrade = Get_Bewehrung_Index(k.I(37), k.lf);
  w->compressionCover = k.P(209);
  w->shearFactorOld = 0;
  w->thetaDeg = k.P(104);
  w->jointCheck = kreis ? 0 : k.I(113);
  w->jointRoughness = k.I(114);
  w->jointWidth = k.P(199);
  if (w->jointWidth < 0.001 || w->jointWidth > w->dims[3]) w->jointWidth = w->dims[3];
  w->jointBeta = 1.0;
  w->jointDefaults = 0;
  w->flangeSide = 1;
  w->jointNormalForce = 0.0;
  w->jointThetaDeg = w->thetaDeg;
  w->vminOn = V;
  w->newRuleOld = 0;
  w->checkModeNew = smk != 0 ? k.I(107) : 0;
  w->coverRule = a[2];
  w->alphaStirrup = k.P(115);
  w->circleFactor = kreis ? k.P(206) : 1.0;
  w->torsionCoreDist = k.P(203);
  w->strutFactor = 1.0;
  w->cotThetaSimplified = k.I(134);
}

// Shear settings of DIN 1045 (1988): member kind by slab kind and shear coverage (17.5).
void Schub_Alt(const Stbem_Auftrag& k, Btn015_Struct* w) {
  int& smk = w->shearMemberKind;
  smk = k.SI(17) - 1;
  if (smk != 0 && k.SI(28) != 0) smk += 1;
  w->stirrupGrade = k.SI(27);
  const int sm = k.SI(29);
  w->shearMode = sm == 0 ? 1 : sm == 1 ? 0 : sm;
  if (smk > 0 && w->shearMode == 0) w->shearMode = 2;
  w->compressionCover = 0.0;
  w->thetaDeg = 0.0;
  w->shearFactorOld = k.SI(30) - 1;
  w->jointCheck = k.SI(31);
  w->coverRule = k.a[2];
  w->newRuleOld = k.a[3];
  w->jointRoughness = w->jointDefaults = w->flangeSide = 0;
  w->jointWidth = w->jointBeta = w->jointNormalForce = w->jointThetaDeg = 0.0;
  w->vminOn = w->checkModeNew = 0;
  w->torsionCoreDist = 0.0;
  w->alphaStirrup = 90.0;
  w->circleFactor = 1.0;
}

// Shear block: the design task alone designs stirrups; the fatigue check of the codes with
// partial factors needs the shear settings as well.
void Schub_Block(const Stbem_Auftrag& k, int V, Btn015_Struct* w) {
  const int* a = k.a;
  w->shearSwitch = (k.T == 1 && a[0] != 0 && k.I(20) != 0) ? a[0] : 0;
  if (!(w->shearSwitch != 0 || (k.T == 3 && k.modern && a[4] != 0))) return;
  w->checkModeOld = a[1];
  if (k.modern)
    Schub_Neu(k, V, w);
  else
    Schub_Alt(k, w);
  w->dM = w->dx = 0.0;
  w->flangeShareTop = w->flangeShareBot = -1.0;
  w->asLongGiven = 0.0;
  w->plateShearDir = 0;
}

// Fire resistance check of a column by load level (EN 1992-1-2 5.3.3 tables; the driver
// overrides the defaults).
void Brand_Block(const Stbem_Auftrag& k, Btn015_Struct* w) {
  if (k.modern && k.W == 0 && k.taskKind == 6 && k.T == 1) {
    w->colFireSwitch = k.I(118);
    w->colFireMethod = 1;
    w->colFireTable = 35;
    w->colFireFactor = 2.0;
    w->colFireEta = 0.7;
    w->colFireLimit = 1.0;
  } else {
    w->colFireSwitch = w->colFireMethod = w->colFireTable = w->colFireClass = 0;
    w->colFireFactor = w->colFireEta = w->colFireLimit = 0.0;
  }
}

// Switches the check of task T on where its option `code` asks for it, with a fresh check
// set of n rows, `counted` of them counted (the switch stays 0 otherwise). 0: not asked for,
// 1: on, -1: the check set cannot be allocated.
int Pruefung_Einrichten(const Stbem_Auftrag& k, int T, int code, Last15_Struct* set, int n,
                        int counted, int* sw) {
  *sw = 0;
  if (!(k.T == T && k.I(code) != 0)) return 0;
  *sw = 1;
  return Pruefsatz(set, n, counted) ? 1 : -1;
}

// Crack block of the crack task: method (EN 1992-1-1 7.3.2 minimum reinforcement, 7.3.3
// without direct calculation, 7.3.4 crack width), bar diameters of both layers, limit of the
// crack width and the factors of f_ct,eff. False when the check set cannot be allocated.
bool Riss_Block(const Stbem_Auftrag& k, Btn015_Struct* w) {
  const int* a = k.a;
  if (const int r = Pruefung_Einrichten(k, 2, 21, &w->crackSet, 1, 1, &w->crackSwitch); r <= 0)
    return r == 0;
  w->crackDesign = 1;
  w->crackMethod = a[0];
  auto tausch = [](int v) { return v == 1 ? 0 : v == 0 ? 1 : v; };
  if (k.modern) {
    const int mth = k.I(100);
    int r;
    if (mth <= 3) {
      w->crackSub = 0;
      r = mth - 1;
    } else {
      w->crackSub = 1;
      r = mth - 11;
    }
    w->crackMinMode = tausch(a[2] != 0 ? r : 2);
    if (k.taskKind == 7 || k.fb)
      w->crackNoTable = (k.fb && k.taskKind == 4) ? 1 : a[3];
    else
      w->crackNoTable = a[3] != 0 ? k.I(117) : 0;
  } else {
    w->crackSub = 0;
    w->crackMinMode = tausch(k.SI(99) - 1);
    w->crackNoTable = k.taskKind == 7 ? 1 : k.SI(116);
  }
  w->crackDurationSelect = k.I(138);
  w->crackClass = k.I(39);
  w->crackBond = k.I(40);
  if (w->elementType == 3) {
    w->crackDiameter[0] = w->crackDiameter[1] = k.P(60);
  } else if (k.modern) {
    // Bottom layer: the lower bar diameter, top layer: the upper one.
    w->crackDiameter[0] = k.P(60);
    w->crackDiameter[1] = k.P(62);
  } else {
    w->crackDiameter[0] = k.P(62);
    w->crackDiameter[1] = k.P(60);
  }
  w->wkDefault = w->wkLimit = k.P(59);
  w->crackFctFactor = k.P(103);
  if (w->crackFctFactor < 0.001) w->crackFctFactor = 1.0;
  w->crackFctFactorLoad = k.P(178);
  if (w->crackFctFactorLoad < w->crackFctFactor) w->crackFctFactorLoad = w->crackFctFactor;
  w->crackNcrUser = 0.0;
  w->crackFctMin = 0;
  w->crackSlowHardening = k.I(150);
  return true;
}

// Fatigue block of the fatigue task: steel, concrete (EN 1992-1-1 6.8.7) and, with the
// stirrups, shear; the partial factors of the fatigue pair (2.4.2.4), else those of the
// material record, else 1.0. False when the check set cannot be allocated.
bool Ermuedung_Block(const Stbem_Auftrag& k, const BOP_Faktoren& factors, int F, Btn015_Struct* w) {
  const int* a = k.a;
  const StahlBeton_Struct& m = w->material;
  if (const int r = Pruefung_Einrichten(k, 3, 22, &w->fatigueSet, 2, 2, &w->fatigueSwitch); r <= 0)
    return r == 0;
  w->fatigueIncrease = 1;
  w->fatigueSteel = a[1];
  w->fatigueKind = 0;
  w->fatigueConcrete = k.modern && a[2] != 0;
  w->fatigueT0 = k.I(101);
  w->fatigueRangeOld = w->fatigueRange0 = w->fatigueRange1 = w->fatigueRange = 0.0;
  if (k.modern)
    w->fatigueRange0 = k.P(56);
  else
    w->fatigueRangeOld = k.S[54];
  auto faktor = [](double v, double header) {
    if (v < 0.001) v = header;
    return v < 0.001 ? 1.0 : v;
  };
  w->fatigueGammaS = faktor(factors.gammaPairs[5], m.gamma_s);
  w->fatigueGammaC = faktor(factors.gammaPairs[4], m.gamma_c);
  w->fatigueShearOn = k.modern && w->fatigueSteel != 0 && F != 0;
  w->fatigueShearRange1 = 0.0;
  w->fatigueShearRange0 = w->fatigueShearOn ? k.P(210) : 0.0;
  return true;
}

// Stress block of the stress task: the limits of the concrete and steel stresses (EN 1992-1-1
// 7.2). False when the check set cannot be allocated.
bool Spannung_Block(const Stbem_Auftrag& k, Btn015_Struct* w) {
  const int* a = k.a;
  if (const int r = Pruefung_Einrichten(k, 4, 23, &w->stressSet, 2, 1, &w->stressSwitch); r <= 0)
    return r == 0;
  w->stressElastic = w->stressElasticMode = 0;
  w->stressIncrease = 1;
  w->stressSteelOn = a[1];
  w->stressConcOn = a[0];
  w->stressLimitC = a[0] != 0 ? std::fabs(k.P(57)) : 0.0;
  w->stressLimitS1 = a[1] != 0 ? std::fabs(k.P(58)) : 0.0;
  w->stressFactorC = w->stressFactorS1 = 0.0;
  w->stressLimitCMode = w->stressLimitSMode = 1;
  return true;
}

}  // namespace

int Fill_Btn015_stbem(int taskCode, const Bem_Aufgabe& aufgabe, const BOP_Faktoren& factors,
                      const double given[6], int sectionKind, int rotated, Btn015_Struct* w,
                      std::FILE* report) {
  int* ints;
  float* S;
  if (!Arrays_Holen(&ints, &S) || !w) return kFillFehler;
  Stbem_Auftrag k{S, aufgabe.settings};
  // Host, code family, grade-list family, task number and variant; the gates: nothing is
  // written for a request the transfer does not serve.
  if (!Aufgabe_Variante(Norm_Familie(taskCode, &k), &k)) return kFillAbgelehnt;
  k.taskKind = ints[7];
  if (!Auftrag_Bedient(k, sectionKind, rotated)) return kFillAbgelehnt;
  StahlBeton_Struct& m = w->material;
  if (m.n_beton < 1 || m.n_bewehrung < 2) return kFillFehler;
  const Stbem_Schalter s = Aufgaben_Schalter(k);
  Material_Kopf(k, s.M, &m);
  Material_Werte(k, &m);
  const int A = Geometrie_Setzen(k, sectionKind, rotated, w);
  Allgemeine_Felder(k, given, rotated, w);
  w->designMode = Bemessungsart(A, sectionKind, w->elementType);
  Werte_Loeschen(w);
  Schub_Block(k, s.V, w);
  Brand_Block(k, w);
  // The design task; a plain concrete member (EN 1992-1-1 12) has no reinforcement.
  if (k.T == 1) {
    w->stressSwitch = w->fatigueSwitch = w->crackSwitch = 0;
    w->calcMode = 0;
    const bool unbewehrt = k.modern && k.P(38) < -0.1;
    if (!unbewehrt) return kFillOk;
    if (w->asGiven[0] > 0.001 || w->asGiven[1] > 0.001) {
      Melde(report, " Abbruch: unbewehrter Querschnitt mit Bewehrung ?\n");
      return kFillFehler;
    }
    w->minReinfMode = 0.0;
    w->designMode = 4;
    return kFillOk;
  }
  if (k.T == 7 || k.T == 8) return kFillOk;
  // Checks with given reinforcement.
  w->calcMode = 4;
  m.check_level = s.J;
  if (!Riss_Block(k, w) || !Ermuedung_Block(k, factors, s.F, w) || !Spannung_Block(k, w)) {
    Melde(report, kSpeicherfehler);
    return kFillFehler;
  }
  return kFillOk;
}

int Fill_Btn015_stlast(int taskCode, const BOP_Faktoren& factors, int count, const Bem_Last* loads,
                       int situation, Btn015_Struct* w, std::FILE* report) {
  int* ints;
  float* S;
  if (!Arrays_Holen(&ints, &S) || !w) return kFillFehler;
  StahlBeton_Struct& m = w->material;
  if (m.n_beton < 1 || m.n_bewehrung < 2) return kFillFehler;
  const int T = Get_Norm_Aufgabe(taskCode);
  const int fam = Get_StahlBeton_Norm(&m);
  const bool modern = fam != kNormDIN1988;
  // 3. Gate.
  if (!(modern && T == 1) && situation > 1) return kFillAbgelehnt;
  // 4. Row factors.
  const double zeilenfaktor = modern ? 1.0 : factors.loadFactor;
  const double globalfaktor = modern ? 1.0 : factors.globalFactor;
  Lastfaktor_Gebrauch = 1.0;
  // 5. Partial factors.
  Beton_Struct& b = m.beton[0];
  const bool en = m.en1992_1 || m.en1992_2;
  if (!modern) {
    m.gamma_s = m.gamma_c = 1.0;
    m.situation = situation;
    b.alpha = 1.0;
  } else {
    m.situation = 2;
    if (T == 1) {
      double fck;
      if (b.grade < kBetonTabelleErste)
        fck = Get_Beton_fck(kFamilieEN, kBetonTabelleErste);
      else if (b.grade <= kBetonTabelleLetzte)
        fck = Get_Beton_fck(kFamilieEN, b.grade);
      else
        fck = Get_StParam_Real(S, fam, 86);
      const int paar = situation == 1 ? 1 : situation == 2 ? 3 : 0;
      double gc = factors.gammaPairs[2 * paar], gs = factors.gammaPairs[2 * paar + 1];
      Get_Teilsicherheitsbeiwerte(fam, fck, 2, &gc, &gs, m.ec2);
      // A plain member keeps the gamma_c of reinforced concrete here: the check set-up raises it
      // once to the plain value (design situation 2: 1.2 gamma_c, DIN 1045-1 5.3.3 (8): 1.8).
      // Raising it here as well gave 1.2 x 1.8 = 2.16.
      m.gamma_c = gc;
      m.gamma_s = gs;
      // alpha_cc from the annex; a plain concrete member takes alpha_cc,pl (EN 1992-1-1 12.3.1),
      // which the check set-up could no longer tell from alpha_cc once the values below are
      // derived. The active annex: the block that step 7 copies into the record.
      if (en && m.ec2) {
        const NAD_EC2_Data* annex = Get_NAD_EC2();
        b.alpha = w->designMode == 4 ? (annex ? annex->alpha_cc_pl : m.ec2->alpha_cc_pl) : 0.0;
      }
    } else {
      const NAD_EC2_Data* annex = Get_NAD_EC2();
      if (!annex) annex = m.ec2;
      if (en && annex) {
        m.gamma_c = annex->fatigue_factor_1;
        m.gamma_s = annex->fatigue_factor_2;
      } else {
        m.gamma_c = m.gamma_s = 1.0;
      }
      b.alpha = 1.0;
    }
    // 6. Free grades.
    auto P = [&](int code) { return static_cast<double>(Get_StParam_Real(S, fam, code)); };
    if (b.grade == kBetonFrei)
      Set_StahlBeton_Material(&m, 0, 0, P(86), P(87) * P(86), P(88), P(89), P(90), P(106), P(216));
    for (int k = 0; k < 2; ++k)
      if (m.bewehrung[k].type == kBewehrungFrei)
        Set_StahlBeton_Material(&m, 1, k, P(91), P(92), 0.0, P(93), P(94), 0.0, 0.0);
  }
  // 7. Design values.
  if (const int r = Calc_StahlBeton_Werte_15(&m, 1); r != 0) {
    if (report) std::fputs(" Abbruch: Fehler bei den Materialdaten !\n", report);
    return r;
  }
  // 8., 9. Design rows.
  Last15_Struct& set = w->mainSet;
  const size_t noetig = static_cast<size_t>(count > 1 ? count : 1);
  if (set.rows.size() < noetig) {
    if (Alloc_Last15_Speicher(&set.rows, static_cast<int>(noetig)) != -1) {
      set.rowCount = 0;
      return kFillFehler;
    }
  }
  const double gf = globalfaktor >= 0.001 ? globalfaktor : 1.75;
  auto null_unter = [](double v) { return std::fabs(v) < 0.002 ? 0.0 : v; };
  int n = 0;
  for (int i = 0; i < count && loads; ++i) {
    const double N = null_unter(Lastfaktor_Gebrauch * loads[i].v[0]);
    const double V = null_unter(loads[i].v[1]);
    const double M = null_unter(Lastfaktor_Gebrauch * loads[i].v[2]);
    const double V_rand = null_unter(loads[i].v[3]);
    if (T == 1 && N == 0.0 && V == 0.0 && M == 0.0) continue;
    if (T == 4 && N == 0.0 && M == 0.0) continue;
    set.rows[n++] = Last15{zeilenfaktor, N, M, 0.0, 0.0, 0.0, gf, V, 0.0, V_rand};
  }
  if (n == 0) set.rows[n++] = Last15{zeilenfaktor, 0.0, 0.0, 0.0, 0.0, 0.0, gf, 0.0, 0.0, 0.0};
  set.rowCount = n;
  return kFillOk;
}

void Reset_Bemdat_Modul() {
  for (int& v : param_ints) v = 0;
  for (float& v : param_floats) v = 0.0f;
  buffer_callback = nullptr;
  host_nummer = -1;
  Lastfaktor_Gebrauch = 0.7;
}
