// Beam model: turns the job into nodes (supports, point loads, both ends) and beam elements
// with length, bending stiffness and line loads, kept in Beam_Results. Serves the stiffness
// analysis and the readers of the model (system sketch, output list).
#pragma once

#include "beam/results.h"

// Builds nodes and elements from JobData. 1 done; 0 when the job cannot be modelled, with
// the reason in Beam_Results.fehler (BEAM_QUERSCHNITT_UNBEKANNT, BEAM_SYSTEM_UNGUELTIG) and
// an empty model.
int Build_Beam_Model();

// True when the job's beam is statically indeterminate: more than one span between supports,
// or a clamped end that carries a span (one span between supports, with or without
// cantilevers, and a single clamped cantilever are determinate).
bool Statisch_Unbestimmt();

// The node nearest to x when it lies closer than 0.02 m, or null.
Beam_Node* Find_Beam_Node(double x);

// Span (1-based) in which x lies: the first span whose end lies beyond x; the last span
// when x is within 0.02 m of the beam's end; else 0.
int Find_Span_Number(double x);

// Bending stiffness EI in kNm² of the job's section and material; 0 with EI untouched when it
// cannot be determined (unknown profile, timber class or group outside its table, concrete
// class outside 0..8, another material).
int Get_Beam_Biegesteifigkeit(double* EI);

// Modulus of elasticity in N/mm² of that stiffness: E_0,mean of the timber class, 210000 for
// steel, E_cm of the concrete class (state I of the gross section); -1.0 where it cannot be
// determined (as Get_Beam_Biegesteifigkeit, the profile aside).
double Get_Beam_E_Modul();

// Position on the beam (m) of point-load row j (0-based) as the analysis applies it: 1 with
// *x set, 0 for a row the analysis leaves out (no such row, its span is not one of the
// job's spans, or its distance lies outside its own span: Point_Load_Position). The system sketch
// and the results pane draw and name the point loads through it, so they show what the analysis
// computed.
int Get_Einzellast_Position(int j, double* x);
