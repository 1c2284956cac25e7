// Thin-walled model of the section solver: the one global model of the current
// cross-section, nodes (points of the section plane) and lines (straight or circular walls
// of given thickness, or weld seams, between two nodes). Owns the node and line records,
// their pools (records are reused for the whole run, never returned to the heap), the
// building operations, the look-ups of a line by its id, the export of the model into
// the tables of the control block, the solver's error word and the work pools of the
// older cell path (cell polygon elements, the buffer of the cell equation systems).
// Serves the profile module of the steel check (it builds the model) and every pass of
// the solver. Lengths in the unit of the coordinates (cm from the profile module).
#pragma once

#include <cstdint>

#include "zelkextr/dwqb_geometry.h"

// Error codes of the solver (DWQB_Error, result of Calc_DWQB_Section).
constexpr int kDWQB_Error_No_Model = 1;      // the model has no node or no line
constexpr int kDWQB_Error_Length = 2;        // a line has length <= 0
constexpr int kDWQB_Error_Thickness = 3;     // a line's thickness at an end <= 0
constexpr int kDWQB_Error_Connectivity = 4;  // the lines do not form one connected section
constexpr int kDWQB_Error_Principal = 5;     // a principal moment below the tolerance
constexpr int kDWQB_Error_Unknown_Node = 6;  // a line names an unknown node
// Codes beyond the six of the computation itself; all below 10, the first code callers add.
constexpr int kDWQB_Error_Not_Available = 7;  // a wall is an arc on the older cell path
                                              // (which knows straight centre lines only)
constexpr int kDWQB_Error_Limit = 8;          // a fixed limit exceeded (more than 50 lines
                                              // at a node on the older path, 100 on the
                                              // outline path, more than 99 cells, more than
                                              // 100 nodes or lines in the export) or the
                                              // cell topology, the faces, the outlines or
                                              // the shear order could not be formed
constexpr int kDWQB_Error_Memory = 9;         // memory for a record or work buffer refused

// The solver's error word: 0 or one of the codes above; model building sets 6 (and 9);
// cleared only by Reset_DWQB.
extern int DWQB_Error;

// Stations of the older path's line arrays: point k at s = k/10 from the start node.
constexpr int kDWQB_Stations = 11;

// Work values of a node for the outline path's shear pass.
struct DWQB_NODE_SHEAR_WORK {
  int32_t flags;
  double omega;    // warping ordinate of the node
  double flow[3];  // flow sums
};

struct DWQB_NODE {
  int32_t id;          // the caller's node number (not checked for uniqueness)
  int32_t line_count;  // line ends attached to the node
  int32_t mark;        // work index; Export_DWQB_Control: position in the node list
  double y, z;
  // Work values of the older path: [0], [1] principal coordinates, then y', z' of the
  // first-moment step; [2], [3] its accumulated first moments; [3] the sectorial
  // coordinate and [4] the sectorial accumulator of the warping steps.
  double work[5];
  DWQB_NODE* prev;
  DWQB_NODE* next;
  DWQB_NODE_SHEAR_WORK shear;
};

struct DWQB_LINE;
struct DWQB_RESULT_LINE;  // record of the outline path's result buffer

// Flag bits of an outline segment.
constexpr int32_t kDWQB_Segment_Unset = static_cast<int32_t>(0x80000000u);
constexpr int32_t kDWQB_Segment_Valid = 0x10000000;
constexpr int32_t kDWQB_Segment_Arc = 0x20000000;
constexpr int32_t kDWQB_Segment_Internal = 0x40000000;

// One of the ten pieces of a line's outline (first face start -> end, second face back).
struct DWQB_OUTLINE_SEGMENT {
  int32_t flags;        // bits above; low 4 bits the index 0-9
  int32_t point_count;  // polygon points of an arc piece
  double y1, z1;        // first point
  double y2, z2;        // second point
  double rise;          // arc rise, 0 for a straight piece
  double s1, s2;        // line parameter of the two points
  double v1, v2;        // relative offset of the two points
  DWQB_LINE* line;      // owning line (middle pieces only)
};

constexpr int kDWQB_Outline_Segments = 10;

// Line kinds.
constexpr int kDWQB_Wall = 0;
constexpr int kDWQB_Weld_Seam = 1;

struct DWQB_LINE {
  int32_t id;  // the caller's line number; every search returns the first match
  DWQB_NODE* start;
  DWQB_NODE* end;  // null when the id named no node
  int32_t kind;    // kDWQB_Wall or kDWQB_Weld_Seam
  double t_start, t_end;
  double cut_start, cut_end;  // cut rotation at the ends [rad]; 0 = square cut
  // Fillet radii: start/second face, start/first face, end/second face, end/first face.
  double radius[4];
  // Plates: plate number (older path: direction mark of the open traversal), the end
  // flags, list positions of the two lines that end the plate, the plate kind.
  int32_t mark;
  int32_t plate_start_flag, plate_end_flag;
  int32_t plate_first, plate_last;
  int32_t plate_kind;
  double t;  // mean thickness (t_start + t_end) / 2
  double plate_t, plate_c;
  double length;  // chord length, written by the validation
  // Older cell path: area L t, unit warping ordinates at the ends, closed-cell shear flow
  // for a unit torsional moment, and the station arrays (first moments S_y = int z' dA and
  // S_z = int y' dA of the opened section, sectorial static moment, unit shear flows for
  // V_z and V_y, unit warping shear flow).
  double area;
  double omega_start, omega_end;
  double q_torsion;
  double S_y[kDWQB_Stations];
  double S_z[kDWQB_Stations];
  double S_omega[kDWQB_Stations];
  double q_Vz[kDWQB_Stations];
  double q_Vy[kDWQB_Stations];
  double q_omega[kDWQB_Stations];
  DWQB_LINE* prev;
  DWQB_LINE* next;
  // Winged-edge topology of the outline path.
  int32_t left_flags, right_flags;
  DWQB_LINE* next_at_start;
  DWQB_LINE* prev_at_start;
  DWQB_LINE* prev_at_end;
  DWQB_LINE* next_at_end;
  DWQB_LINE* left_face;
  DWQB_LINE* right_face;
  DWQB_LINE* part;
  DWQB_LINE_GEOMETRY geometry;
  DWQB_OUTLINE_SEGMENT outline[kDWQB_Outline_Segments];
  DWQB_RESULT_LINE* result;   // null until the outline path's result buffer is built
  double plate_reduction[2];  // share of the plate length removed at each end
};

// Description of one wall for Add_DWQB_Line (null: all nine values 0).
struct DWQB_WALL_PARAM {
  double t_start, t_end;
  double rise;  // arc rise, 0 = straight
  double cut_start, cut_end;
  double radius[4];  // in the order of the line record
};

// One directed edge of a closed cell of the older path.
struct CellPoly {
  DWQB_NODE* from;
  DWQB_NODE* to;
  DWQB_LINE* line;
  CellPoly* prev;
  CellPoly* next;
};

// Lists of the model, in the order of creation.
DWQB_NODE* Get_DWQB_First_Node();
DWQB_LINE* Get_DWQB_First_Line();
int Count_DWQB_Nodes();
int Count_DWQB_Lines();

// Empties the model: clears DWQB_Error, moves all records onto the free lists, clears the
// line cache, frees the cached section objects and closes the extension handle.
void Release_DWQB_Model();

// Appends a node (id, y, z); null with DWQB_Error 9 when no memory could be had.
DWQB_NODE* Add_DWQB_Node(int id, double y, double z);

// Appends a line of the kind between the nodes with the given ids. A missing node leaves
// a null end and sets DWQB_Error 6; no memory sets 9 and adds nothing.
void Add_DWQB_Line(int id, int kind, int start_id, int end_id, const DWQB_WALL_PARAM* wall);

// A wall of constant thickness t.
void Add_DWQB_Straight_Line(int id, int start_id, int end_id, double t);

// The first line with the id (one-entry cache), or null.
DWQB_LINE* Find_DWQB_Line(int id);

// The ten outline segments of the line with the id, or null.
DWQB_OUTLINE_SEGMENT* Get_DWQB_Line_Outline(int id);

// The older path's results of the line with the id: omega at both ends, the closed-cell
// torsion flow and the station arrays of q_Vy, q_Vz and q_omega. 1 found; 0 for an unknown
// id or when the model holds no successful older-path computation.
int Get_DWQB_Line_Arrays(int id, double* omega_start, double* omega_end, double* q_torsion,
                         const double** q_Vy, const double** q_Vz, const double** q_omega);

// The buffer of the cell equation systems: at least n (n + m) doubles (content not
// cleared), or null when it cannot be grown (the old buffer stays).
double* Make_GLS_KOEFF(int n, int m);

// A cell polygon element from the pool (fields as left), or null without memory.
CellPoly* Make_CellPoly();
// Returns an element to the pool.
void Free_CellPoly(CellPoly* poly);

// Fills the node and line tables of DWQB_Control from the model: 0, or 1 (with
// DWQB_Error 8) when the model has more than 100 nodes or lines; the tables then hold the
// entries made so far.
int Export_DWQB_Control();

// Box of the centre-line model with wall thickness: box = {y_min, y_max, z_min, z_max}.
// Start_DWQB_Box puts it on the start node of the line; Widen_DWQB_Box widens it by the
// line's two end points offset by half the mean thickness across the chord of length L
// (both offsets t/2 for L <= 0). The line must have both end nodes.
void Start_DWQB_Box(const DWQB_LINE* line, double box[4]);
void Widen_DWQB_Box(const DWQB_LINE* line, double L, double box[4]);

// Takes the line out of the list (end nodes' counts decreased, a node left without lines
// unlinked too) and puts it on the free list; likewise a node.
void Unlink_DWQB_Line(DWQB_LINE* line);
void Unlink_DWQB_Node(DWQB_NODE* node);

// Set by a successful computation, cleared by every change of the model: the look-ups of
// results answer only while it is set.
extern int DWQB_Results_Valid;
