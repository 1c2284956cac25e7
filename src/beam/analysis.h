// Continuous-beam analysis by the displacement method: assembly of the band stiffness
// matrix and the load columns, band solution, element end forces and the curves of M, Q and
// w along the beam; the analysis driver that runs model, solution, envelopes and the check
// of the chosen material after every change of the job. Results in Beam_Results.
#pragma once

#include "beam/results.h"

// The analysis driver: model, solution, curves, envelopes and the check of the job's
// material. 1 done (failure flag 0); 0 when the beam cannot be analysed: the failure flag
// says why (Beam_Fehler) and the curves, envelopes and check results are emptied.
int Calc_Durchlauftraeger();

// How many times the driver has run in this process (the window repaints without a new
// analysis where only the display changes; tests count on it).
long Analysis_Count();

// Restraint flags, band matrix and load matrix of the current model. 1 done.
int Assemble_Beam_Stiffness();

// Gauss elimination on the band for all load columns at once: 1 solved, 0 singular (the
// arrays and the model's displacements then keep their earlier values).
int Solve_Beam_System();

// End forces of every element and the curve set of every load column.
void Calc_Element_Forces();

// True when the curves hold the shear force near the supports at its value in the design
// section (a concrete beam with shear design and the job's reduction switch on): the shear
// extremes shown are then not the extreme shear forces.
bool Querkraft_Abgemindert();

// Distance (m) of the design section of that shear force from a support's axis: half the
// support width plus the effective depth, a/2 + d (EN 1992-1-1 6.2.1 (8)).
double Querkraft_Schnittabstand();

// True when the moments over the interior supports of a concrete beam are rounded over the
// support width (more than one span and a support width above 0; EN 1992-1-1 5.3.2.2 (4)),
// in every load column and so in every moment curve.
bool Momente_Ausgerundet();

// Place of the entry (i, j) in the band matrix: 4 min(i, j) + |i - j|; -1 when |i - j| >= 4.
int Band_Index(int i, int j);
