// Strain plane of a reinforced-concrete section for given internal forces: the plane whose
// N and M (about zRef) equal the design forces, solved with Powell's hybrid method in the
// mean edge strain and the half difference, restarted on slow progress, with a bracketing
// search as the last resort; and the check of the plane against the limit strains. Serves
// the crack, fatigue, stress and water-tightness checks and the section design of the
// member design. Keeps the solver's problem data in module state: not reentrant.
// Allocation-free. Units and signs as in rcsection/qm.h.
#pragma once

#include "rcsection/qm.h"

// Plane (edge strains at z = 0 and z = h) under which the section with its single bars and
// n further layers (areas m², depths m, laws as for Calc_Qm_Schnittgroessen) carries N (kN)
// and M (kNm). 0 found within the limit strains; 1 no plane found; 2 the returned plane
// exceeds a limit strain. The strains are always written.
int Calc_Dehnungszustand(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                         double N, double M, int lawFlag, double* epsTop, double* epsBot);

// Bracketing search for the same plane in the mean strain and the half difference, with a
// polish of the last plane. 0 found; -1 not found, but the forces are the section's capacity
// within 0.5 % (the failure plane is returned); 1 evaluation limit reached; 2 a scan found no
// change of sign; 3 the found plane violates a limit strain. On 1, 2 and 3 the failure plane
// of the forces is returned (zero strains when there is none). Strains rounded to 10
// decimals.
int Search_Dehnungszustand(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                           double N, double M, int lawFlag, double* epsTop, double* epsBot);

// 1 when the plane lies beyond the limit strains (by more than 1 ‰ of the limit): the
// compressed edge beyond eps_cu, or, for a fully compressed plane, beyond the edge strain of
// the plane that rests on eps_c2 at the pivot depth; or the tension steel (the deepest
// layer, zLayerBot without layers; the shallowest, zLayerTop, when the bottom is compressed)
// beyond eps_u_t of the law of that layer. Else 0.
int Ueberschreitet_Grenzdehnung(const Qm_Struct* qm, const double* depths, int n, int lawFlag,
                                double epsTop, double epsBot);
