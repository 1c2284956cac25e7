// Three-plate model of the partial-internal-forces method and its entry: turns a member
// section into at most three rectangular plates (upper flange, lower flange, web; or the
// dimensions of a tube, round bar or solid rectangle), stored in the section's description
// block, or rejects the shapes the method does not cover; runs the profile module for the
// section and gives the two plastic shape factors found with the method itself. Calc_TSV
// runs the method for a set of design forces. State: the shape factors of the last section
// and grade, kept so that an unchanged section does not cost two iterations at every point
// (not reentrant). Serves the steel-check interface and the section check.
//
// Plate model: slot 41 of the description block holds the flag word (bits 0-3 the plate
// class, bits 4-23 the model number, bit 24 valid), slots 42-57 the 16 values: 0, 1 reference
// point (the web centre); 2, 3 upper flange centre; 4, 5 web centre; 6, 7 lower flange centre;
// 8, 9 width and thickness of the upper flange; 10, 11 height and thickness of the web (tube
// and round bar: D and wall, solid rectangle: the two sides); 12, 13 width and thickness of
// the lower flange; 14, 15 plastic shape factors about y and z (0 when not determined).
#pragma once

#include <cstdint>

#include "steel/tsv_records.h"

struct Stahl_Section;

constexpr int kTSV_Plate_Slot = 41;         // flag word of the plate model
constexpr int kTSV_Plate_Values_Slot = 42;  // its 16 values
constexpr int kTSV_Plate_Values = 16;
constexpr int kTSV_Shape_Factor_Y = 14;  // index of alpha_pl,y among the 16 values
constexpr int kTSV_Shape_Factor_Z = 15;
constexpr int32_t kTSV_Model_Valid = 0x1000000;
constexpr int32_t kTSV_EN_Shear = 0x2000000;   // flag word: shear reduces f_y after EN 1993-1-1
                                               // 6.2.8 instead of von Mises
constexpr int kTSV_Shear_Area_Slot = 58;       // shear area of the web, cm² (0: h_w t_w)
constexpr int kTSV_Strength_Factor_Slot = 59;  // factor of f_y bounding the plates by the
                                               // section's own resistances (0 or 1: none)

// Option bits of Make_TSV_Plates.
constexpr int kTSV_Option_Strict = 1;      // reject L and Z; take U only turned, T only
                                           // unturned; take hollow rectangles
constexpr int kTSV_Option_Equivalent = 2;  // the resistances of EN 1993-1-1 6.2: rolled I as
                                           // equivalent plates holding the table's A, W_pl
                                           // and A_v; other rolled profiles never above the
                                           // table's W_pl and A_v; shear after 6.2.8

// Results of Make_TSV_Plates.
constexpr int kTSV_Not_Covered = 2;
constexpr int kTSV_Plates_Built = 3;

// Builds the plate model of the member section into the description block: 3 when built
// (also when the profile module failed afterwards: then without shape factors), 2 when the
// shape is not covered or an argument is missing (flag word and values 0).
int Make_TSV_Plates(int model, Stahl_Section* section, float* d, const char* name, int options);

// The method for the forces with the plate model of the description block and the section
// values of the thin-walled solver (which must hold the same section): nonzero when the core
// could run. The member section and the name block are not read.
int Calc_TSV(const TSV_Forces* forces, const TSV_Material* material, const Stahl_Section* section,
             const float* d, const char* name, TSV_Result* result);

// The plate model inside the description block.
float* Get_TSV_Plate_Values(float* d);
int32_t Get_TSV_Plate_Word(const float* d);
void Set_TSV_Plate_Word(float* d, int32_t word);

// Forgets the kept shape factors (tests).
void Reset_TSV_Plates();
