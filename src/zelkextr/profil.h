// Rolled steel profiles found by name in the two profile files of the DATA folder: the
// profile manager's data file "ProfilData.bin" (records of 200 bytes, `Find_Profil`) and the
// older profile table "PROFIL" (records of 160 bytes, `Get_Profil_Werte` when the profile
// manager is not installed). State: the list of profiles loaded from "ProfilData.bin" and the
// last answer of `Get_Profil_Werte`, both for the whole run. Serves the job reader (shape
// class), the beam model (stiffness, self-weight), the steel check, the thin-walled model
// builder and the exports. The columns of both files are listed in tools/profilgen.
// A table is used only whole: whole records, names of text that only padding follows (in
// "PROFIL" blanks or NUL bytes), in the order the search bisects, class codes of text.
// A record found is used only when every section value is one a rolled section can have:
// finite, above 0 where a section needs it (dimensions, areas, moduli, second moments; wall
// thicknesses of shapes with walls; the root radius of rolled I, U, T and L sections), from
// 0 for the other radii, distances and slopes, within a section of 10 m; when the values
// fit each other and the record's dimensions (profil_beziehungen.h); and when the other
// table's record of the name, if it has one, holds the same values within the tables'
// rounding (if not, the record that fails on its own values is the damaged one). Otherwise
// the profile is refused with one stderr line naming table, profile, value, what it should
// be and record, as if the table did not hold it (Profil_Verworfen tells it apart). Each
// record is checked once per run for each name it is found by.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "zelkextr/profilmanager.h"

constexpr int kProfilDataWerte = 39;         // section values of a "ProfilData.bin" record
constexpr int kProfilWerte = 35;             // section values of a "PROFIL" record
constexpr int kProfilDataSatz = 200;         // bytes of a "ProfilData.bin" record
constexpr int kProfilSatz = 160;             // bytes of a "PROFIL" record
constexpr int kProfilDataNamen = 39;         // bytes of the name field of a "ProfilData.bin" record
constexpr int kProfilManagerCode = 0x10000;  // result of a lookup through "ProfilData.bin"

// Positions of the section values of "ProfilData.bin" that the beam reads.
constexpr int kProfilA = 4;    // cross-section area, cm²
constexpr int kProfilIy = 14;  // second moment about the strong axis, cm⁴
constexpr int kProfilIz = 19;  // second moment about the weak axis, cm⁴

// Trace switch of the profile lookup and of the profile manager's model builder: when
// non-zero they write trace lines to stderr. Nothing in the program sets it.
extern int Profil_Trace_Switch;

// A profile read from "ProfilData.bin".
struct ProfilData_Struct {
  char* name;                     // owned, null when the record has none
  char* alt_name;                 // owned alternative name, or null
  int form;                       // shape letter: 'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'
  int code;                       // series code
  int flag_a;                     // flag A: closed hollow section
  int flag_b;                     // flag B: sloped flange or web faces
  int wert_c;                     // value C: dimension standard
  int wert_d;                     // value D: manufacture
  float werte[kProfilDataWerte];  // 0 h, 1 b, 2 tw, 3 tf (cm), 4 A cm², 14 Iy cm⁴, 15 Wy cm³,
                                  // 19 Iz, 20 Wz, 26 r1, 27 r2, 28 r3 (cm), 37, 38 slopes %
  ProfilData_Struct* next;        // list of loaded profiles
};

// The profile with that name or alternative name (case-insensitive), read from
// "ProfilData.bin" on first use and kept for the run; null when not found or the file cannot
// be read.
const ProfilData_Struct* Find_Profil(const char* name);

// Names of the profiles of "ProfilData.bin" whose shape letter is one of formen, in the
// file's order; empty when the file cannot be read.
std::vector<std::string> Profil_Namen(const char* formen);

// 1 when the profile table DATA\ProfilData.bin is there (a regular file), 0 when DATA is
// not set or the table is missing: then no profile can be found at all.
int Profil_Table_Exists();

// A new profile searched in "ProfilData.bin" (owned by the caller, free it with
// Free_ProfilData), or null.
ProfilData_Struct* Read_ProfilData(const char* name);
void Free_ProfilData(ProfilData_Struct* profil);

// Reads the next record into profil (names of an earlier read are released): 1, 0 at the end
// of the file, -1 for a record whose name lengths exceed the name field or whose names hold
// a NUL byte or another control byte.
int Read_ProfilData_Record(std::FILE* file, ProfilData_Struct* profil);

// The byte rotated right by n bits (n = 0 leaves it).
int Rotate_Byte(int n, int byte);

// Profile kind: 1 I, 2 T, 3 U, 4 rectangular hollow, 5 L, 6 Z, 7 tube, 11 flat, 12 round bar,
// 0 unknown.
int Get_Profil_Art(const char* name);
constexpr int kProfilArtWinkel = 5;  // the kind of an angle

// The 35 section values and the class code (4 characters and a zero) of the trimmed name:
// 0x10000 when found through "ProfilData.bin", the record number when found in "PROFIL", 0
// (zero values, code "ERR") when not found. The last successful answer is kept.
int Get_Profil_Werte(const char* name, float* werte, char* code);

// Opens "PROFIL" of the DATA folder and searches it: record number, or 0.
int Read_PROFIL(const char* name, float* werte, char* code);

// Searches the open table of count records: record number, or 0.
int Search_PROFIL(const char* name, std::FILE* file, int count, float* werte, char* code);

// The name of record number (1..) cut at its first blank or zero (name holds 17 bytes).
void Read_PROFIL_Name(std::FILE* file, int record, char* name);

// 1 when the upper-cased name sorts before the record name or is a prefix of it, else 0.
int Compare_PROFIL_Name(const char* name, const char* record_name);

// kProfilBeschaedigt when a profile of that name (case-insensitive) was found in a profile
// table and refused because a section value is one no rolled section can have (not finite,
// not above 0 where a section needs it, a negative radius, beyond a section of 10 m, not
// fitting the record's other values and dimensions or the other table's value);
// kProfilStellen when it was refused because its values carry fewer digits than the tables
// need (they miss their relations only by what a catalogue's rounding explains); the refusal
// was reported on stderr with table, profile and record. 0 otherwise.
constexpr int kProfilBeschaedigt = 1;
constexpr int kProfilStellen = 2;
int Profil_Verworfen(const char* name);

// Why the lookup refuses one record on its own, as its bytes stand (the rules above, but the
// other table's record and the table's order): its names are no text, or a section value
// is one no rolled section of its shape can have, in the words of the refusal ("section
// value 26 (r1 cm) = 0, not above 0: a rolled I, U, T or L section has a root radius");
// empty when the lookup takes it. A record of "ProfilData.bin" (200 bytes) has the shape of
// its first byte; one of "PROFIL" (160 bytes) the shape its name gives, as the lookup of
// "PROFIL" takes it. Serves the tables' generator, which writes no record the
// program refuses.
std::string Profil_Data_Satz_Fehler(std::string_view record);
std::string PROFIL_Satz_Fehler(std::string_view record);

// Forgets the loaded profiles, the verdicts on records, the refused ones and the kept answer
// (tests).
void Reset_Profil_State();
