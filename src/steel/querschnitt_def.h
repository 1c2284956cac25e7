// Cross-section definition of a steel or aluminium member: a rolled profile named in the
// profile tables, a shape of thirteen families given by its dimensions, or a section
// imported from the sibling cross-section program, with its grade and, for a haunched
// member, the dimensions at the member's end. Initialises a definition, completes a rolled
// profile from the profile table, interpolates a haunched one and describes it as the
// shape code, dimensions and name block of a member section (steel/stahl_section.h).
// Records and free functions; serves the steel-check interface.
#pragma once

#include <cstdint>

struct Stahl_Section;

constexpr int kQuerschnitt_Import = 999;  // kind of an imported section

struct Querschnitt_Def {
  int32_t kind;       // shape family 0-12, 999 imported section
  int32_t grade;      // steel grade id (bit 16: Eurocode table) or aluminium alloy id
  int32_t setting3;   // carried, not read
  int32_t explicit_;  // nonzero: the dimensions are given, not looked up
  int32_t setting5;
  int32_t setting6;
  int32_t haunch;  // nonzero: start and end blocks differ
  int32_t reserved8;
  int32_t table_code;  // profile-table lookup of the name, > 0 when found
  int32_t reserved10;
  int32_t rotated;  // nonzero: the profile is turned by 90 degrees
  int32_t reserved12;
  int32_t setting13;
  double settings14[10];
  double start[10];  // dimensions at the member's start (cm)
  double end[10];    // at its end
  char name[36];
  int32_t import_ref;  // reference of an imported section in the import list
};

// The initial values (kind 0, grade 5, profile "IPE300", table code 311, ...); 1, 0 for no
// record.
int Init_Querschnitt_Def(Querschnitt_Def* def);

// Completes a rolled profile from the profile table (table code and the start block, copied
// into the end block); a name the table does not know gives 20, 10, 1, 1 cm and a table code
// not greater than 0. Does nothing for given dimensions or an imported section. 1, 0 for no
// record.
int Load_Querschnitt_Def(Querschnitt_Def* def);

// A copy of the definition at the relative position c (0 start, 1 end) along a haunched
// member; the start block for any other. 1, 0 for a missing record.
int Interpolate_Querschnitt_Def(Querschnitt_Def* out, const Querschnitt_Def* def, double c);

// The shape code, table code, grade, dimension slots and name block of the member section
// for the definition at the position: 1, or 0 when a pointer is missing, the kind has no
// shape code or an imported section is not in the import list.
int Describe_Querschnitt_Def(const Querschnitt_Def* def, double c, Stahl_Section* section, float* d,
                             char* name);

// Name of a shape code ("I-Querschnitt", ...; "?????" for 0 and unknown codes).
const char* Get_Querschnitt_Name(int shape_code);
