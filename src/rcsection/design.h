// Reinforcement design of a reinforced-concrete section for N and M: the entry with its
// result record and return codes (free areas, equal areas, bars on circles), the two-layer
// design with free areas (lever rule, scan of ultimate strain planes, general design
// iteration), and the minimum reinforcement after DIN 1045 (1988). Serves the bending design of the
// member design core. Keeps a working copy of the section, the layer table, the mirrored section
// and the records of the design iteration in module storage that every call overwrites: not
// reentrant, and a result must be read before the next call. Allocation-free.
#pragma once

#include "rcsection/numeric.h"
#include "rcsection/qm.h"

// DIN 1045 (1988) safety factor of a steel strain (plain number): 1.75 from 3 ‰ on,
// rising linearly to 2.1 at 0, 2.1 in compression.
double Gamma_DIN1045(double epsSteel);

// A safety factor within ±1e-5 of 0 is not given (the DIN 1045 (1988) factors apply).
inline bool Gamma_Gegeben(double gamma) { return !Klein(gamma); }

// The factor a design state needs: gamma when given, else the DIN 1045 (1988) factor of the
// steel strain (plain number).
inline double Gamma_Erforderlich(double gamma, double epsSteel) {
  return Gamma_Gegeben(gamma) ? gamma : Gamma_DIN1045(epsSteel);
}

// Strains of the result's plane (epsTop at z = 0, epsBot at z = h) at zLayerTop and
// zLayerBot of the section.
void Set_Lagendehnungen(const Qm_Struct* section, QmBemessungRes* result);

// Designs the reinforcement of the section for gamma·N (kN, tension positive) and gamma·M
// (kNm about zRef, positive stretching the bottom). Mode 0 (and 4 and above): two layers
// with free areas (upper layer law 1, lower layer law 2), with and without the single bars.
// Mode 1: two layers of equal area (law 3); when no such design is found, the design with
// free areas. Modes 2 and 3: bars of equal area on circles (zRef ± rBarsOuter, 32 bars with
// law 2; in mode 3 also designPar4·32 bars on the inner circle with law 1), reported as
// AsTotal and ringShare; these modes write designFlags bit 4, zLayerTop and zLayerBot (and
// order the ring radii) of the section, and keep the rings for the next call on it.
// Codes: 0 designed; -1 mode 1 rests on the design with free areas (flags bit 1, or its
// larger area in both layers); -2 mode 1 kept the approximate equal-area state that needs
// less steel; -3 designed only without the single bars; -4 designed, the state of the
// minimum reinforcement not found; 1 no design; 3 the safety factor falls short of the
// required one by more than 0.005. On a positive code other than 3 the result holds 0
// strains and factor and -1 for the areas and both resultant depths.
int Calc_Qm_Bemessung(Qm_Struct* section, double N, double M, double gamma, int mode,
                      QmBemessungRes* result);

// Two-layer design with free areas of a working copy (its designFlags 1 and 2 mark the
// mirrored section and the iteration records as built). 0 designed, 1 no design.
int Calc_Bemessung_Biegung(Qm_Struct* section, double N, double M, double gamma,
                           QmBemessungRes* result);

// Two-layer design for a compressive force acting between the layers by a scan of the
// ultimate strain planes with the compressed edge at the top. 0 designed, 1 no plane with
// non-negative areas found.
int Calc_Bemessung_Ebenensuche(const Qm_Struct* section, double N, double M, double gamma,
                               QmBemessungRes* result);

// Layer areas A1 (upper) and A2 (lower) in equilibrium with the factored M, N on the plane
// with eps_a at zLayerTop and eps_b at zLayerBot; Nc and Mc (about zRef) of the concrete.
// Returns A1/A2, or 1e10 when A2 is 0.
double Calc_Lagenflaechen(const Qm_Struct* section, double M, double N, double eps_a, double eps_b,
                          double* Nc, double* Mc, double* A1, double* A2);

// Raises n layer areas to the minimum total reinforcement ratio designPar1 of the section
// for the statically required concrete area, and writes the new failure state into the
// result. 0 when the minimum does not govern or was applied; 1 when the trial state has no
// failure factor; else the code of the failed failure-factor search.
int Calc_Mindestbewehrung(const Qm_Struct* section, double* areas, const double* depths, int upper,
                          int lower, int n, double N, double M, int mode, double gamma,
                          QmBemessungRes* result);
