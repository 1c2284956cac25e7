// Outline generator of the profile module: turns a profile name and its dimensions into the
// thin-walled solver's model (nodes on the walls' centre lines, straight walls between
// them) and classifies every wall as a plate for the width-to-thickness checks. A rolled
// profile that the external profile manager knows takes the manager's detailed model,
// mapped through a shape template; every other section is built from four to eight
// dimensions. Stateless; serves the profile module.
#pragma once

#include <cstdint>
#include <cstdio>

struct Thin_Walled_Model;

// Shape template of the profile manager's models: for every solver node the model node it
// comes from, for every solver line the model element and whether it is reversed.
struct Thin_Walled_Template {
  int32_t node_count;
  int32_t element_count;
  int32_t node_map[6];
  int32_t element_map[5][2];
};

// The template of a shape letter ('D', 'U', 'T', 'L', 'Z', 'R'), or null.
const Thin_Walled_Template* Get_Thin_Walled_Template(int letter);

// Output tables of the model builders (the profile module hands in the tables of the
// solver's control block and of its plate rows).
struct Profil_Model_Out {
  double* ct;          // per line: c/t of the plate
  int32_t* kind;       // per line: plate kind (steel/profil_punkte.h)
  int* plates_filled;  // 1 when the generator classified the plates itself
  int32_t* node_count;
  float* node_y;
  float* node_z;
  int32_t* line_count;
  int32_t* line_start;  // 0-based node index
  int32_t* line_end;
  float* line_t;
};

// The model of the profile: the profile manager's model when the table code is > 0, the
// manager is installed and its model maps (it asks the solver for its outline path, control
// bit kDWQB_Control_Outline), else Generate_Profil_Outline. d holds up to 36
// dimensions (cm): for rolled profiles the table values (d[25] the root radius). 0; a shape
// without an outline leaves the model empty.
int Build_Profil_Model(int table_code, const char* name, const float* d,
                       const Profil_Model_Out& out, std::FILE* messages);

// Width-to-thickness ratio of a wall of a rolled rectangular hollow section: c = b - 3t, b
// the outer width of the wall and t its thickness (cm), as the design tables classify the
// hot-finished tubes of EN 10210-2 after EN 1993-1-1 Table 5.2 (outer corner radius 1.5 t).
double Ct_Hollow_Rolled(double b, double t);

// The straight-wall model of the shape of the name (steel/profil_typ.h): nodes, lines, plate
// kinds and c/t; plates_filled := 1. 0.
int Generate_Profil_Outline(int table_code, const char* name, const float* d,
                            const Profil_Model_Out& out);

// Adds the manager's model through the template, shifted by (shift_y, shift_z): 1 mapped,
// 0 when its counts do not match the template or its records are missing or name nodes it
// does not have (nothing added).
int Map_Thin_Walled_Model(const Thin_Walled_Model* model, const Thin_Walled_Template* tmpl,
                          double shift_y, double shift_z, const Profil_Model_Out& out);

// Adds nodes 1 ... count with their coordinates.
void Add_Profil_Nodes(const double* y, const double* z, int count);

// Adds the straight line id between the nodes (ids) and records the 0-based node indices and
// the thickness at position id - 1.
void Add_Profil_Line(int32_t* start, int32_t* end, float* thickness, int id, int start_id,
                     int end_id, double t);
