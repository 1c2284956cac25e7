// Section design iteration: the limit strain state and the areas of two reinforcement
// layers that carry the design forces gamma·N and gamma·M, with compression reinforcement
// by force couples when the smallest admissible steel strain is not enough. Serves the
// bending design of rcsection/design. Stateless; allocation-free.
//
// Units inside: strains in per mille (the laws get them times 0.001), depths in m down
// from the top edge, kN, kNm, kN/m², m². Tension positive; moments about the top edge
// unless stated otherwise.
#pragma once

#include "rcsection/qm.h"

// The section's strips, as the bending design copies them.
struct Qm_Streifenkopie {
  int nStrips;
  double h;
  double fc, fct;  // strengths of the concrete law (kN/m²), carried only
  double zTop[kQmMaxStrips], zBot[kQmMaxStrips];
  double zRef;
  double bTop[kQmMaxStrips], bBot[kQmMaxStrips], bSlope[kQmMaxStrips], b0[kQmMaxStrips];
};

// One reinforcement layer of up to 64 bars.
struct Qm_Lage {
  int nBars;
  double fy;       // yield stress used by the force couples (kN/m²)
  double eStrich;  // E/1000 (kN/m² per ‰), used by the force couples
  double k;
  double fyC, eStrichC, kC;      // compression branch, carried only
  int barLimit[kQmMaxLayers];    // kept with each bar by the bending design, not read here
  double barSize[kQmMaxLayers];  // kept with each bar by the bending design, not read here
  double barZ[kQmMaxLayers];     // depth of each bar (m)
  double barCap[kQmMaxLayers];   // largest area each bar may take (m²)
};

// Limit strains (per mille) and the exponent of the concrete law.
struct Qm_Dehnungsgrenzen {
  double eps_ct_u, eps_ct, eps_cu, eps_c2;
  double eps_su;   // largest steel strain of the tension side
  double eps_suC;  // compression limit of the compression-side steel
  double eps_lim;  // smallest steel strain without compression reinforcement
  double n;
};

struct Qm_Lagenergebnis {
  double epsEdge;                // strain at the compressed edge (‰)
  double epsLayer;               // strain at the tension layer (‰)
  double zResultant;             // depth of the concrete resultant |M_c/N_c| (m); 0 when N_c ~ 0
  double asLower[kQmMaxLayers];  // area of each bar of the lower layer (m²)
  double asUpper[kQmMaxLayers];  // area of each bar of the upper layer (m²)
  // 1 when the lower layer was the tension layer (compressed top edge), 0 when the upper
  // one was (compressed bottom edge): says how epsEdge and epsLayer are to be read.
  int lowerInTension;
};

// Designs the two layers for gamma·N (kN) and gamma·M (kNm about zRef). belowUpper: 1 when
// the axial force acts below the upper layer. nBars fixed single bars (areas m², depths m)
// take part with the tension layer's law. 1 done, -1 done with compression reinforcement,
// 0 no solution.
int Bemessung_Iteration(const Qm_Streifenkopie* strips, const Qm_Lage* upper, const Qm_Lage* lower,
                        const Qm_Dehnungsgrenzen* limits, const Qm_Betonlinie* concrete,
                        const Qm_Stahllinie* lawUpper, const Qm_Stahllinie* lawLower,
                        int belowUpper, double N, double M, double gamma, int nBars,
                        const double* barArea, const double* barZ, Qm_Lagenergebnis* result);

// Moment about the top edge of the fixed bars and of the tension layer that carries
// R = -F0 - (force of the fixed bars) on the plane through (z1, eps1) and (z2, eps2) (‰,
// m). Writes the layer's total area (negative for a negative R).
double Calc_Stahlmoment(const Qm_Lage* layer, const Qm_Dehnungsgrenzen* limits,
                        const Qm_Betonlinie* concrete, const Qm_Stahllinie* law, double F0,
                        double eps1, double z1, double eps2, double z2, double* area, int nBars,
                        const double* barArea, const double* barZ);

// Fills the bars of a layer in order up to their capacities with the area (lower layer when
// lowerFlag is 1, else upper) and writes the strains. 1 when it fits, else 0 (the rest on
// the last bar).
int Verteile_Lage(Qm_Lagenergebnis* result, const Qm_Lage* layer, int lowerFlag, double area,
                  double epsEdge, double epsLayer);

// Covers the moment dM by force couples between the tension bars (lower layer) and the
// compression bars (upper layer) on the plane through (z1, eps1), (z2, eps2). -1 when
// covered, 0 otherwise.
int Kraeftepaare_Zug_Unten(Qm_Lagenergebnis* result, const Qm_Lage* tension,
                           const Qm_Lage* compression, double dM, double eps1, double eps2,
                           double z1, double z2);
// The same with the tension bars in the upper layer; dM and the couple moments negative.
int Kraeftepaare_Zug_Oben(Qm_Lagenergebnis* result, const Qm_Lage* compression,
                          const Qm_Lage* tension, double dM, double eps1, double eps2, double z1,
                          double z2);

// Clears the area entries of both layers' bars, the strains and the resultant depth.
void Init_Lagenergebnis(Qm_Lagenergebnis* result, const Qm_Lage* upper, const Qm_Lage* lower);
