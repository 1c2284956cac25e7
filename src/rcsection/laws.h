// Stress-strain laws and internal forces of a strain plane of the reinforced-concrete
// section record: concrete and steel stresses, the concrete resultant over the trapezoid
// strips, N and M of the whole section with its single bars and further layers, and the
// depth of the tensile resultant. Allocation-free and reentrant; serves the failure
// factor, the strain plane for given forces, the reinforcement design and the checks of
// the member design. Units and signs as in rcsection/qm.h.
#pragma once

#include "rcsection/qm.h"

// Concrete stress at the plain strain eps (kN/m², compression negative). eps_cu is no
// cut-off: beyond eps_c2 the stress stays -fc.
double Get_Betonspannung(const Qm_Betonlinie* law, double eps);

// Steel stress at eps (kN/m², tension positive): elastic, then the hardening line to
// k·fy at eps_u and on beyond it. With a concrete law and subtractConcrete set, the
// concrete stress at eps is subtracted.
double Get_Stahlspannung(const Qm_Stahllinie* law, const Qm_Betonlinie* concrete, double eps);

// a·x·(k - x)/(1 + (k - 2)·x): EN 1992-1-1 (3.14) with eta = x.
double Betonkurve_EC2(double a, double k, double x);
// a·(1 - (1 - x)^n), a for x >= 1.
double Betonkurve_Parabel(double a, double n, double x);

// Strain at depth z of the plane through (z1, e1) and (z2, e2). For z1 == z2: e1 when
// e1 == e2, else 1e100 with the sign of z (a depth of 0 counts as positive).
double Dehnung_Linear(double z1, double e1, double z2, double e2, double z);

// Resultant of the concrete alone for the plane through (z_a, eps_a) and (z_b, eps_b),
// z_a != z_b: N (kN, compression negative) and M about z = 0 (kNm, Σ σ·b·z). Parts of
// constant stress in closed form, curved parts by 3 or 5 Gauss points. Nothing for
// z_b <= 0 (N = M = 0).
void Calc_Betonresultierende(const Qm_Betonlinie* law, int nStrips, const double* zTop,
                             const double* zBot, const double* bSlope, const double* b0,
                             double eps_a, double eps_b, double z_a, double z_b, double* N,
                             double* M);

// Index into Qm_Struct::steel of the law of further layer i of n: with lawFlag 0 and n == 2
// the shallower layer takes law 1 (index 0) and the other law 2 (equal depths: layer 0 law
// 2); otherwise every layer takes law 3.
int Qm_Lagengesetz(const double* depths, int n, int lawFlag, int i);

// Force N (kN) and moment M about the depth zMoment (kNm, Σ F·(z - zMoment)) of the
// section's single bars (law 4) on the plane through (z1, e1) and (z2, e2).
// Inline: the designs evaluate it for every trial plane, mostly for sections without bars.
inline void Calc_Einzelstaebe(const Qm_Struct* qm, double z1, double e1, double z2, double e2,
                              double zMoment, double* N, double* M) {
  double Nb = 0.0, Mb = 0.0;
  for (int i = 0; i < qm->nBars; ++i) {
    const double eps = Dehnung_Linear(z1, e1, z2, e2, qm->barZ[i]);
    const double F = Get_Stahlspannung(&qm->steel[3], &qm->concrete, eps) * qm->barArea[i];
    Nb += F;
    Mb += F * (qm->barZ[i] - zMoment);
  }
  *N = Nb;
  *M = Mb;
}

// N and M (about zRef) of the plane with eps_top at z = 0 and eps_bot at z = h: concrete,
// single bars (law 4) and n further layers (areas m², depths m, n <= 64). Layer laws: with
// lawFlag 0 and n == 2 the shallower layer takes law 1 and the other law 2 (equal depths:
// layer 0 law 2); otherwise every layer takes law 3. Returns 1.
int Calc_Qm_Schnittgroessen(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                            double eps_top, double eps_bot, int lawFlag, double* N, double* M);

// Depth of the resultant of the tensile forces of n layers (layer i with laws[i]) for the
// plane eps_top at 0 and eps_bot at h, measured from the top of the true circle (offset =
// the section's circleOffset); -1.0 when no layer is in tension.
double Calc_Zugschwerpunkt(int n, const double* areas, const double* depths,
                           const Qm_Betonlinie* concrete, const Qm_Stahllinie* laws, double eps_top,
                           double eps_bot, double h, double offset);
