// Section-object export of the thin-walled solver and the extension hooks of the steel
// check. After an outline-path computation the walls become a general cross-section
// (section/xmasque.h): one area per wall, bounded by the wall's outline, each with its own
// bilinear steel law "DWQB" and a linear strain field standing for the warping of the wall,
// so that the plastic limit state can take up a bimoment. Two objects are cached: slot 0
// with a default steel (S235, gamma 1.1, for the thickest wall) and slot 1 with the
// material of the strain iteration (zelkextr/plo.h), which rewrites the strengths of its laws
// for every evaluation. Both live until the model reset or, for slot 1, a new material.
//
// Object coordinates are those of the model times 0.01 (cm -> m): outline points x 0.01,
// field constants x 1e-4, field slopes x 0.01.
//
// The extension hooks let an outside module take part in the steel check through a table
// of callbacks; nothing in this program installs one, so every hook answers 0.
#pragma once

#include <cstdint>

#include "section/xmasque.h"

// Material description of the strain iteration: f_y (kN/cm²), E (kN/cm²), limit strain
// (per mille, <= 0 means 150), hardening factor k, options value v (v > 0: the section's
// residual-stiffness flag with that value).
constexpr int kDWQB_BTN_Material = 5;

// Working record of one build.
struct DWQB_BTN_BUILD {
  BTN_Querschnitt* section;
  BTN_Querschnittsgruppe* area;
  BTN_Querschnittsknoten* first_node;
  BTN_Querschnittsknoten* last_node;
  double parameters[kBTN_AnzParameter];
  int32_t section_count;
  int32_t line_count;
  int32_t node_count;
  int32_t edge_count;
  double pole_y, pole_z;  // reference pole: the shear centre
  // Sums over the walls: int w'^2 of the true sectorial coordinate (centre line), int wf^2,
  // int wf, int wf y, int wf z of the fitted planes (exact outlines).
  double sum_ww;
  double sum_ff;
  double sum_f;
  double sum_fy;
  double sum_fz;
};

// Table of an outside calculation extension.
struct DWQB_EXTENSION_TABLE {
  void* (*open)(const double* key, void* user);
  int (*calc)(void* handle, const void* options, const double* forces, const double* material,
              void* result, void* lines, void* user);
  void (*close)(void* handle, void* user);
  void* user;
};

// The installed table; null (nothing in this program sets it).
extern DWQB_EXTENSION_TABLE* DWQB_Extension;

// Slot 1's object for the material (rebuilt when the material changed by more than 1e-8
// in a value), or null: not on the outline path, or the build failed (no rebuild until
// the slot is freed).
BTN_Querschnitt* Make_DWQB_BTN_Querschnitt(const double material[kDWQB_BTN_Material]);
// The section's residual-stiffness flag from the options value of the material: set with
// the value when it is positive, else cleared.
void Set_DWQB_BTN_Options_Value(BTN_Querschnitt* section, double value);
// Slot 1's object without building it, or null.
BTN_Querschnitt* Get_DWQB_BTN_Querschnitt();
// The object's area of the wall with the line id, or null.
BTN_Querschnittsgruppe* Get_DWQB_BTN_Line_Group(const BTN_Querschnitt* section, int line_id);
// Builds slot 1 with the law parameters, or slot 0 with the default steel (null). 1 done,
// 0 failed (the slot's failure flag is set).
int Build_DWQB_BTN_Querschnitt(const double* parameters);
// Destroys the slot's object (0 or 1) and clears its failure flag.
void Free_DWQB_BTN_Querschnitt(int slot);
// Law parameters of a steel grade: E of the grade, f_y of the grade for the thickness t
// (cm) divided by gamma (when > 0), limit strain (<= 0: 150), hardening f_y 1000 k / eps_u.
// 1, or 0 with zero parameters for an unknown grade.
int Make_DWQB_Steel_Parameters(int32_t grade, double gamma, double t, double eps_u, double k,
                               double out[kBTN_AnzParameter]);

// The sums of the last build (tests: the warping fields against the solver's I_w).
const DWQB_BTN_BUILD* Get_DWQB_BTN_Build();

// Extension hooks: the calc slot's result, 0 without a table; a handle for the key (one
// double: the design yield strength), null without a table; closing the cached handle.
int Calc_DWQB_Extension(void* handle, const void* options, const double* forces,
                        const double* material, void* result, void* lines);
void* Open_DWQB_Extension(const double* key);
void Close_DWQB_Extension();
