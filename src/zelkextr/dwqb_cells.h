// Topology of the thin-walled solver's older cell path: the connectivity test, the
// spanning tree of the section graph with one closed cell per chord, the cell polygons
// with an orientation sign per line, the iterations over the lines of a cell or over the
// lines two cells share, and the open-section traversal (leaf peeling with one cut per
// cell) along which the first-moment and sectorial passes integrate. Serves the older
// path's passes (dwqb_older.h) and the driver (dwqb.h).
//
// Fixed limits: at most 50 lines meet at a node and at most 99 cells; a larger section is
// refused with error 8, never written past an array.
#pragma once

#include "zelkextr/dwqb_model.h"

constexpr int kDWQB_Tree_Links = 50;  // parents and children of one tree record
constexpr int kDWQB_Max_Cells = 99;

// One node of the section in the spanning tree (breadth-first order, root = first node).
struct CellTreeNode {
  DWQB_NODE* node;                            // null = record not yet used
  CellTreeNode* parents[kDWQB_Tree_Links];    // [0] tree parent, then chord partners
  DWQB_LINE* parent_lines[kDWQB_Tree_Links];  // the line to each parent
  CellTreeNode* children[kDWQB_Tree_Links];
  int parent_count;
  int child_count;
  int cut_counter;  // parents still to cut in the open-section traversal
};

// 1 when every node is reachable from the first node; else 0 with DWQB_Error set (the
// pending error, 1 for an empty model, 4 for a node not connected).
int Check_Connectivity();

// Builds the tree and the cell polygons and sets DWQB_Cell_Count. Returns the number of
// cells, or a negative value with DWQB_Error set (8: a limit exceeded or the topology
// could not be formed; 9: no memory).
int Calc_Number_of_Cells();

// Iteration over the lines of cell i (1-based; j = 0) or over the lines that cells i and
// j share (j > 0, 1-based).
void Start_Cell_Iteration(int i, int j);

// The next line with its sign, null at the end. Single cell: +1 when the polygon runs
// along the line from its start node. Shared lines: +1 when both polygons run along it in
// the same direction.
DWQB_LINE* Next_Cell_Line(double* sign);

// 1 and the sign (+1 when the polygon runs from the line's start node) when the line is
// an edge of the cell (0-based), else 0.
int Find_Line_In_Cell(int cell, const DWQB_LINE* line, double* sign);

// Next node of the open-section traversal; *cut receives the chord that is cut there, or
// null for a free end.
DWQB_NODE* Next_Open_Node(DWQB_LINE** cut);

// Integration of one line from node `from` in the open-section traversal; `dir` is +1
// when `from` is the line's start node, else -1; `leaf` is 1 when the values accumulated
// at `from` continue into the line (0 at a cut).
using DWQB_Open_Integration = void (*)(DWQB_LINE* line, DWQB_NODE* from, int dir, int leaf);

// Runs the open-section traversal: every node's mark becomes its remaining-line counter,
// every line's mark its direction (+1 integrated from its start node, -1 from its end).
// 1 when every line was integrated; else 0 with DWQB_Error 8.
int Walk_Open_Section(DWQB_Open_Integration integrate);

// Returns all polygon elements to the pool and empties the tree.
void Free_Cell_Polygons();
