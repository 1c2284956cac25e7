// Design request and design input transfer of the reinforced-concrete member design. The
// section and the bar options (btnwendo2/stbemop.h) of a request (Bem_Auftrag) are first
// turned into two flat parameter arrays (Btn015_Params: 100 ints, 250 floats) in which every
// design parameter has a fixed number, its parameter code; the fill of the work record of
// the section design core (stbnch/btn015.h) then asks for each value by code with
// Get_StParam_Real, which knows the slot of every code per code family.
//
// Fill_Btn015_stqs (section, axis distances, options) -> Fill_Btn015_stbem (geometry,
// material, switches, shear and check blocks) -> Fill_Btn015_stlast (partial factors, design
// rows): the design driver calls them in this order for every bar request.
// Integers travel in the float array as value + 0.1 (readers truncate); -1.1 = not given.
// Units: cm, cm², kN, kNm, N/mm² as in the work record.
//
// State: the two parameter arrays and the buffer callback (module statics for the run), the
// host application number (read once) and Lastfaktor_Gebrauch (bemess/lastfaktor.h).
// Reset_Bemdat_Modul gives them back their start values (tests). Not reentrant.
#pragma once

#include "bemess/aufgabe.h"

struct Btn015_Struct;
struct Stab_BemeOps;

// A design request.
struct Bem_Auftrag {
  int taskKind;           // kind of member; the bar design passes 3
  int sectionKind;        // 1 rectangle, 2 T, 3 I, 4 circle or ring, 5 no section
  double dims[6];         // cm, by sectionKind (see Fill_Btn015_stqs)
  double bucklingLength;  // m
  double plainLength;     // m
  double eccentricityA;   // m
  Stab_BemeOps* options;
  double givenAsTop, givenAsBottom;    // cm²
  double givenAsTop2, givenAsBottom2;  // cm², shell branch
  double givenAsw;                     // cm²/m
};

// A design load: [0] N (kN, compression negative), [1] V (kN), [2] M (kNm), [3] the shear
// force of the strut check where it exceeds V (kN; 0: V), [4]..[5] not read by the bar
// transfer.
struct Bem_Last {
  double v[6];
};

void Init0_Bem_Auftrag(Bem_Auftrag* request);
// Sets ten loads to 0 (the array of the driver).
void Init0_Bem_Last(Bem_Last* loads);

constexpr int kBtnParamInts = 100;
constexpr int kBtnParamFloats = 250;

using Btn_Buffer_Callback = int (*)(int kind, int** ints, float** floats, void* user);

// Stores the addresses of the two parameter arrays; 1.
int Get_Btn015_Params(int kind, int** ints, float** floats, void* user);

// Calls the installed buffer callback; 0 when none is installed.
int Call_Buffer_Callback(int kind, int** ints, float** floats, void* user);

// Installs a buffer callback (null: none); for tests that take the arrays away.
void Set_Buffer_Callback(Btn_Buffer_Callback callback);

// Fills the parameter arrays from a request: 0 done; 1 arrays missing, a section kind outside
// 1..5, or the option transfer refused (null options).
int Fill_Btn015_stqs(int kind, int taskCode, const Bem_Auftrag* request);

// Copies the options group of the family into the float array (family 0; 1 and 2; 4 and
// 21; others nothing). 0 done, 1 for a null array or record.
int Transfer_St_Params(float* floats, const Stab_BemeOps* ops, int family);

// The design parameter of a code for a family; 0.0 when the family has no slot for it.
float Get_StParam_Real(const float* floats, int family, int code);

// Results of the two fills.
constexpr int kFillOk = 0;
constexpr int kFillFehler = 1;
constexpr int kFillAbgelehnt = 2;  // request refused by a gate: nothing written

// Writes section, material, design switches, shear and check blocks of the work record.
// 0 done; 1 arrays missing, a plain-concrete member with reinforcement, or a check load set
// that cannot be allocated; 2 refused (no code family / task / section kind that the
// transfer serves): nothing written, the caller must not run the core.
// given[6]: [0], [1] bottom (cm²), [2], [3] top, [4] not read, [5] stirrups (cm²/m).
int Fill_Btn015_stbem(int taskCode, const Bem_Aufgabe& a, const BOP_Faktoren& factors,
                      const double given[6], int sectionKind, int rotated, Btn015_Struct* work,
                      std::FILE* report = nullptr);

// Completes the material's partial factors and writes the design rows into the main set.
// 0 done; 1 arrays missing; 2 refused (a further situation outside the design task); the
// non-zero result of Calc_StahlBeton_Werte for invalid material values.
int Fill_Btn015_stlast(int taskCode, const BOP_Faktoren& factors, int count, const Bem_Last* loads,
                       int situation, Btn015_Struct* work, std::FILE* report = nullptr);

// The parameter arrays, the callback and the host number back to their start values.
void Reset_Bemdat_Modul();
