// Design of a reinforced-concrete section whose reinforcement layers all get the same area
// (two layers of a symmetric reinforcement, or the bars of one or two circles): the walk
// along the failure envelope with a root search for the moment, and the search by strain
// domains that the reinforcement design tries when the walk fails. Every layer takes steel
// law 3. Serves the reinforcement design (rcsection/design.h) alone. Keeps the layer laws
// and the context of the root search in module state: not reentrant. Allocation-free.
#pragma once

#include "rcsection/qm.h"

// Common area A of the n layers (all with their laws[i]) that satisfies the axial force N
// (kN) on the plane epsTop at z = 0, epsBot at z = h, together with the section's single
// bars (law 4) and its concrete (tension branch included). Outputs: sums of the layer
// stresses, of stress times lever (z - zRef) and of their magnitudes; the concrete force
// and its moment about zRef; the moment M of the section about zRef with A; A (0 when the
// layers would need no or negative steel). Returns the force residual that remains when A
// was cut to 0 (0 otherwise).
double Calc_Gleiche_Lagen(const Qm_Struct* section, const Qm_Stahllinie* laws, const double* depths,
                          int n, double N, double epsTop, double epsBot, double* sumSigma,
                          double* sumSigmaZ, double* sumAbsSigmaZ, double* Nc, double* Mc,
                          double* M, double* A);

// Designs n layers of equal area (depths in m, n <= 64) for N and M (unfactored; gamma given
// or, within ±1e-5 of 0, the DIN 1045 (1988) factors) on a limit strain plane of the
// section. Writes the four strains, gamma, As1 = As2 = A and AsTotal = n·A. 0 designed;
// 1 no design (the result holds the last plane reached).
int Calc_Bemessung_Gleich(Qm_Struct* section, const double* depths, int n, double N, double M,
                          double gamma, QmBemessungRes* result);

// The same design by adjusting planes in chosen strain domains until the common area
// satisfies N and M. 0 designed; -1 designed by the two-layer design with free areas and the
// larger area put into both layers; -2 the best approximate state was taken; 1 no design;
// or the positive code of the failure-factor search or the non-zero code of the free-area
// design, passed on. section is the design's working copy, on which the free-area design
// may be run.
int Calc_Bemessung_Gleich_Suche(Qm_Struct* section, const double* depths, int n, double N, double M,
                                double gamma, QmBemessungRes* result);
