// Profile module of the steel check: turns the cross-section of a member section (a rolled
// profile named in the profile tables, a shape given by its dimensions, a section given by
// its values or an imported section) into a computed thin-walled section - model, given
// values, solver run, stress points and plates. A parameter record of everything that
// determines the section is compared with the record of the last computed section, so that
// an unchanged section is not computed again. Owns the section cache (Profil_Cache) and the
// value mode word; serves the section check and the three-plate model.
//
// Units: cm, cm², cm³, cm⁴, cm⁶, radians.
#pragma once

#include <cstdint>
#include <cstdio>

#include "zelkextr/dwqb.h"

struct Stahl_Section;

constexpr int kProfil_Dims = 36;

// Result codes of Calc_Profil_Section beyond those of the solver (1-9).
constexpr int kProfil_Failed = 1;          // no cache copy, or the cached section failed before
constexpr int kProfil_Points_Failed = 10;  // the point evaluation found an unknown line
constexpr int kProfil_Plates_Failed = 11;  // the plate copy found an unknown line
constexpr int kProfil_Unknown = 12;        // the profile tables do not know the profile's name
constexpr int kProfil_Import_Failed = 99;  // imported section not found or not readable

// Parameter record of a section (packed: fields 1-8 are compared byte by byte; the record
// itself aligned, so that its dimensions are aligned floats).
#pragma pack(push, 1)
struct alignas(8) RESULTS_DWQB_PARAM {
  int32_t type;        // shape code; 0 rolled profile, 99 imported, < 0 given by values,
                       // 99999 invalid
  int32_t table_code;  // profile table code (> 0 when looked up), else 0
  int32_t placed;      // 1 when a placement with a non-zero value was given
  float dims[kProfil_Dims];
  double placement[3];  // dy, dz, angle; zeros when not placed
  char name[36];        // trimmed, at most 35 characters, zero-filled
  char orientation;     // '-' for a profile turned by 90 degrees
  int32_t key_length;   // bytes of the key block taking part in the comparison (0 here)
  int32_t key_capacity;
  char* key;  // owned by the record
};
#pragma pack(pop)

// Bytes of the fields compared byte by byte (type ... key length).
constexpr int kParam_Compared = 221;

extern RESULTS_DWQB_PARAM Profil_Cache;

// The value mode word: which known values the solver receives in place of computed ones
// (0x2/0x4/0x8/0x10 table values of rolled profiles, 0x2000-0x10000 closed-form values of
// shapes). 30 at start; the steel-check options set 0x1e01e.
extern int32_t Profil_Given_Values_Mode;

// Computes the section of the member section (name and description blocks given apart) or
// finds it unchanged: 0 ready; otherwise a solver code (1-9) or one of the codes above.
// Fills Profil_Cache, the solver's model and section values and Profil_Tables; the stress
// mode (1-7) is stored in Profil_Tables.mode after a success, 0 after a failure. The import
// file and the message stream may be null.
int Calc_Profil_Section(const DWQB_MOVE* placement, const Stahl_Section* section, const char* name,
                        const float* d, int stress_mode, std::FILE* import, std::FILE* messages);

// The same without a placement.
int Calc_Stahl_Profil_Section(const Stahl_Section* section, const char* name, const float* d,
                              int stress_mode, std::FILE* import, std::FILE* messages);

// Makes the next call compute anew.
void Invalidate_Profil_Cache();

// Writes " text\n" to the stream when it is not null; returns the code.
int Print_Profil_Message(std::FILE* messages, int code, const char* text);

// 0 when the records are equal (fields 1-8, then the key block); -1/1 as the first differing
// byte of a is smaller/larger; null records order first.
int compare_RESULTS_DWQB_PARAM(const RESULTS_DWQB_PARAM* a, const RESULTS_DWQB_PARAM* b);

// Copies fields 1-8 and the key bytes (growing the destination's block): 1, 0 when either
// record is null or the block cannot be grown (key length then 0).
int copy_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* to, const RESULTS_DWQB_PARAM* from);

// Releases the record's key block; the record.
RESULTS_DWQB_PARAM* free_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* record);

// The closed-form values of a shape as given values of the solver, as the value mode word
// asks (nothing without its bits 0x1e000); 1 when values were stored.
int Apply_Standard_Shape_Values(int shape_code, const float* d);

// Back to the state at program start: cache invalid, value mode 30 (tests).
void Reset_Profil_Modul();
