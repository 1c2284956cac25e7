// Which result points of a curve get a value label: the local extremes of the curves drawn
// by the output list and the results pane, each labelled once. Reads the current analysis
// results and the diagram modes of the job; changes nothing.
#pragma once

#include <cmath>
#include <vector>

// Curves of Is_Extremum.
enum Extremum_Kurve {
  EXTR_MOMENTE = 1,       // moment envelope of the moment diagram mode
  EXTR_QUERKRAEFTE = 2,   // shear-force envelope of the shear diagram mode
  EXTR_VERFORMUNGEN = 3,  // characteristic deflection envelope
  EXTR_AUSNUTZUNG = 4,    // utilisation
  EXTR_AS_OBEN = 5,       // required top reinforcement
  EXTR_AS_UNTEN = 6,      // required bottom reinforcement
  EXTR_ASW = 7,           // required shear reinforcement
};

// The envelope of the moment and shear curves a diagram draws: the one the results pane's
// diagram switch chooses, or the characteristic or the factored one
// (UXL_CHARAKTERISTISCH, UXL_FAKTORISIERT of the list writer).
enum Extremum_Einhuellende {
  EXTR_ANZEIGE = 0,           // the switch of the results pane (1 characteristic, else factored)
  EXTR_CHARAKTERISTISCH = 1,  // characteristic envelope
  EXTR_FAKTORISIERT = 2,      // factored envelope, EN 1990 (6.10)
};

// 1 when result point i of the curve (maximum curve for a nonzero flag, minimum curve for
// 0) is a labelled local extreme, else 0; 0 for an unknown curve or a point outside it.
// Moments and shear forces: the envelope of the results pane's diagram switch.
int Is_Extremum(int kind, int flag, int i);

// The labelled points of the curve, ascending: the points for which Is_Extremum gives 1.
// einhuellende: which envelope of moments and shear forces the diagram draws, so that each
// diagram labels the extremes of its own curve (the other curves have one envelope only).
std::vector<int> Extremum_Stellen(int kind, int flag, int einhuellende = EXTR_ANZEIGE);

// The rule itself on an array of n values at the positions x (m): the same answer for
// point i as Is_Extremum gives for a curve with these values.
//
// The curve is read as runs of equal values (a plateau, the two sides of a joint without a
// jump, or a single point). A run is labelled when it is a peak (flag nonzero: positive
// and above both neighbouring runs) or a trough (flag 0: negative and below them), and,
// unless it touches an end of the curve, nothing five points before it or four points after
// it lies beyond it. Zero values are never labelled. The label stands at the point of the
// run nearest the middle of its length; of two equally near points the left one carries a
// peak and the right one a trough.
int Is_Extremum_Of(const double* v, const double* x, int n, int flag, int i);
// All labelled points of such an array, ascending.
std::vector<int> Extremum_Stellen_Of(const double* v, const double* x, int n, int flag);

// Result points i and i + 1 at the positions x (m) form one joint, a node of the beam model
// where the curves may jump: their x differ by less than 1e-5 m.
inline bool Is_Joint(const double* x, int i) { return std::fabs(x[i + 1] - x[i]) < 1e-5; }
