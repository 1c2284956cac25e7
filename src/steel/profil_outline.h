// Outline generator of the profile module: turns a profile name and its dimensions into the
// thin-walled solver's model (nodes on the walls' centre lines, straight walls between
// them) and classifies every wall as a plate for the width-to-thickness checks. Rolled
// profiles of the tables and shapes given by their dimensions alike are built from four to
// eight dimensions, in the window as in the batch mode. Stateless; serves the profile
// module.
#pragma once

#include <cstdint>

// Output tables of the outline generator (the profile module hands in the tables of the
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

// The straight-wall model of the shape of the name (steel/profil_typ.h): nodes, lines, plate
// kinds and c/t; plates_filled := 1. d holds up to 36 dimensions (cm): for rolled profiles
// the table values (d[25] the root radius). 0; a shape without an outline (flat and round
// bars, unknown names) leaves the model empty.
int Generate_Profil_Outline(int table_code, const char* name, const float* d,
                            const Profil_Model_Out& out);

// Adds nodes 1 ... count with their coordinates.
void Add_Profil_Nodes(const double* y, const double* z, int count);

// Adds the straight line id between the nodes (ids) and records the 0-based node indices and
// the thickness at position id - 1.
void Add_Profil_Line(int32_t* start, int32_t* end, float* thickness, int id, int start_id,
                     int end_id, double t);
