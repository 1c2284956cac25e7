// Failure factor of a reinforced-concrete section under N and M: the factor by which the
// forces may grow until the section reaches a limit strain plane (steel at its ultimate
// strain, concrete edge at eps_cu, or the pivot of the fully compressed section at
// eps_c2), with that plane. Serves the strain plane for given forces, the reinforcement
// design and the checks of the member design. Keeps its candidate table and angle trace
// in module state: not reentrant.
#pragma once

#include "rcsection/qm.h"

// Geometry of the limit planes on one side: compression at the top (Za = 0, Zb = h) or at
// the bottom (Za = h, Zb = 0); zs the depth of the tension steel with its limit strain
// eps_s (positive), zc the pivot depth of the fully compressed section with eps_c2.
struct Qm_Seite {
  bool top;  // compression at the top edge
  double Za, Zb, zs, zc, eps_s, eps_c2, eps_cu;
};

// Depth of the pivot of the fully compressed section (EN 1992-1-1 Figure 6.1, point C at
// (1 - eps_c2/eps_cu) h from the compressed edge) for the compressed edge at the top or at
// the bottom (m from the top edge).
inline double Qm_Drehpunkt_C(const Qm_Struct* qm, bool top) {
  const Qm_Betonlinie& c = qm->concrete;
  return top ? (1.0 - c.eps_c2 / c.eps_cu) * qm->h : c.eps_c2 / c.eps_cu * qm->h;
}

// Side geometry of a section: zs is zLayerBot (zLayerTop) without further layers, else the
// deepest (shallowest) of the n layer depths; eps_s is eps_u_t of law 2 (law 1), or of law 3
// with lawFlag set.
Qm_Seite Get_Qm_Seite(const Qm_Struct* qm, const double* depths, int n, int lawFlag, bool top);

// Edge strains (top, bottom) of a plane given on a side by (pa, pb).
inline void Qm_Ebene(const Qm_Seite& s, double pa, double pb, double* epsTop, double* epsBot) {
  *epsTop = s.top ? pa : pb;
  *epsBot = s.top ? pb : pa;
}

// Naechste_Grenzdehnung on the side's geometry.
int Qm_Schritt(const Qm_Seite& s, double* pa, double* pb, double delta);

// Failure factor lambda and failure plane (edge strains at z = 0 and z = h) in the
// direction of (N, M) (kN, kNm about zRef). areas, depths, n and lawFlag describe further
// layers as for Calc_Qm_Schnittgroessen. 0 found (N = M = 0: lambda 1e100, strains 0);
// 1 step limit of a search reached; 2 no solution. On 1 and 2 the outputs are 0.
int Calc_Sicherheit(const Qm_Struct* qm, const double* areas, const double* depths, int n, double N,
                    double M, int lawFlag, double* lambda, double* epsTop, double* epsBot);

// The same for a load on an axis of the interaction diagram (N or M within 1e-5 of 0).
int Calc_Sicherheit_Achse(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                          double N, double M, int lawFlag, double* lambda, double* epsTop,
                          double* epsBot);

// Pivot on which the limit plane through (Za, pa) and (Zb, pb) rests: 12 the steel at zs
// at eps_s, 34 the edge Za at eps_cu, 5 the depth zc at eps_c2, 0 none.
int Get_Dehnungsbereich(double pa, double pb, double Za, double zs, double Zb, double zc,
                        double eps_s, double eps_c2, double eps_cu);

// Moves a limit plane by delta along the envelope (delta > 0 towards pure tension, < 0
// towards pure compression). 0 moved, 1 on no pivot (unchanged), -1 pure tension reached
// (pa = pb = eps_s), -2 pure compression reached (pa = pb = eps_c2).
int Naechste_Grenzdehnung(double* pa, double* pb, double Za, double zs, double Zb, double zc,
                          double eps_s, double eps_c2, double eps_cu, double delta);

// Signed angle from the load vector (N, M) to the resistance (N_R, M_R) of the plane, and
// lambda = (N·N_R + M·M_R)/(N² + M²).
double Calc_Winkel_Sicherheit(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                              double N, double M, int lawFlag, double epsTop, double epsBot,
                              double* lambda);
