// Which result points of a curve get a value label: the local extremes of the curves drawn
// by the output list and the results pane. Reads the current analysis results and the
// diagram modes of the job; changes nothing.
#pragma once

#include <cmath>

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

// 1 when result point i of the curve (maximum curve for a nonzero flag, minimum curve for
// 0) is a labelled local extreme, else 0; 0 for an unknown curve or a point outside it.
int Is_Extremum(int kind, int flag, int i);

// The rule itself on an array of n values at the positions x (m): the same answer for
// point i as Is_Extremum gives for a curve with these values.
int Is_Extremum_Of(const double* v, const double* x, int n, int flag, int i);

// Result points i and i + 1 at the positions x (m) form one joint, a node of the beam model
// where the curves may jump: their x differ by less than 1e-5 m.
inline bool Is_Joint(const double* x, int i) { return std::fabs(x[i + 1] - x[i]) < 1e-5; }
