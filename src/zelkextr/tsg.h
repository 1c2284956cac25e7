// Plastic partial internal forces of the walls of a thin-walled section: the line plastic
// constants (zelkextr/dwqb_plastic.h) applied to one set of section forces give every wall
// (or every sub-line of a split arc) its y- and z-force and its own torsion moment, its
// shear stress and the utilisation against the shear yield stress, and the residuals of
// the force and moment balance. Serves the strain iteration and its report (zelkextr/plo.h).
#pragma once

#include <cstdint>

#include "zelkextr/dwqb_plastic.h"

struct Stahl_PLO_Forces;

#pragma pack(push, 4)
struct DWQB_LINE_PLASTIC_TSG {
  int32_t id;
  double y, z, phi;
  double V1, V2;  // force in y and in z [kN]
  double T;       // own torsion moment [kNcm]
  double tau;     // shear stress [kN/cm²]
  double eta;     // sqrt(3) tau / f_y (0 when f_y is 0)
};
#pragma pack(pop)
static_assert(sizeof(DWQB_LINE_PLASTIC_TSG) == 68);

struct DWQB_PLASTIC_TSG {
  DWQB_LINE_PLASTIC_TSG* items;
  int32_t count;
  int32_t capacity;
  int32_t cells;
  double eta_max;
  double Ry, Rz;  // sum V1 - V_y, sum V2 - V_z
  double unused;
  double RT;  // torsion residual about the shear centre
};

// Partial forces of one wall: 1, 0 for a null pointer. A wall split into sub-lines (an arc)
// gets the sum of its sub-lines' forces and the shear stress and utilisation of the most
// stressed one, so that every sub-line carries shear along its own direction also where the
// walls are taken whole (the strain iteration).
int Calc_DWQB_LINE_PLASTIC_TSG(const Stahl_PLO_Forces* forces, const DWQB_LINE_PLASTIC_CONSTANTS* c,
                               double fy, DWQB_LINE_PLASTIC_TSG* out);
// Partial forces of all walls (leaves != 0: every sub-line of a split arc instead of the
// arc): 1, or 0 for a null argument, a wall not found, or no memory (*array null).
int Get_DWQB_PLASTIC_TSG(const Stahl_PLO_Forces* forces, const DWQB_PLASTIC_CONSTANTS* constants,
                         double fy, DWQB_PLASTIC_TSG** array, int minimum, int leaves);
void Delete_DWQB_PLASTIC_TSG(DWQB_PLASTIC_TSG* array);
// 1 without sub-lines or with at most one, else the sum over the sub-lines.
int Count_DWQB_Leaf_Lines(const DWQB_LINE_PLASTIC_CONSTANTS* record);
int Count_DWQB_PLASTIC_TSG_Lines(const DWQB_PLASTIC_CONSTANTS* constants, int leaves);
// The record (leaves 0) or leaf with the running number; the index of the record holding it
// and the leaf's offset in it (-1 without sub-lines) into the outputs when given.
const DWQB_LINE_PLASTIC_CONSTANTS* Find_DWQB_PLASTIC_TSG_Line(
    const DWQB_PLASTIC_CONSTANTS* constants, int index, int leaves, int* line_index,
    int* sub_index);
