// Ultimate limit state of a general section (section/xmasque.h) under N, My, Mz and the
// fourth force X of the groups' linear fields: strain extremes, the strain domains (a
// one-parameter family of limit planes per direction) and the utilisation of a plane; the
// ultimate load factor in three stages (force-direction iteration, domain iteration, load
// stepping with equilibrium planes); the equilibrium plane for given forces.
//
// Units as in section/integration.h: strains per mille (compression negative), forces and
// moments in the units the integration gives; loads about the origin of the section's working
// system unless a function says otherwise. The solves keep their problem in one module
// context (the solver callbacks are plain function pointers): not reentrant, and a solve
// must not start while another runs. Reset_BTN_Traglast clears the context for tests. No
// allocation.
#pragma once

#include <cstdint>

#include "section/integration.h"

// --- strain extremes, domains, utilisation -----------------------------------------------

// Angle of the plane; smallest and largest strain of the concrete-kind and the steel-kind
// groups; the working y' (along the plane's direction) of those four fibres.
struct BTN_Dehnungsextrema {
  double winkel;
  double beton_min, beton_max, stahl_min, stahl_max;
  double y_beton_min, y_beton_max, y_stahl_min, y_stahl_max;
};

// A member of the family of limit planes: direction and domain parameter t in 0 .. 33
// (0 uniform eps_c2, 5 eps_cu at the first and 0 at the last concrete fibre, 6 zero at the
// last steel fibre, 16 eps_cu with eps_su, 33 uniform eps_su).
struct BTN_Bereichsparameter {
  double winkel, t;
};

// Most negative strain ratio, largest positive ratio, and the largest once more (the value
// the iterations drive to their target).
struct BTN_Ausnutzung {
  double min, max, wert;
};

int Calc_BTN_Dehnungsextrema(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene,
                             BTN_Dehnungsextrema* out);
// Smallest and largest working y' of a group; 0 (outputs untouched) for an empty group or
// a circle of negative radius.
int Calc_BTN_Gruppenausdehnung(const BTN_Querschnittsgruppe* g, double* min, double* max);
int Calc_BTN_Dehnungsbereich(BTN_Querschnitt* q, const BTN_Bereichsparameter* b,
                             BTN_Dehnungsebene* out);
int Calc_BTN_Dehnungsebene(BTN_Querschnitt* q, const BTN_Bereichsparameter* b,
                           BTN_Dehnungsebene* out);
int Calc_BTN_Grenzschnittgroessen(BTN_Querschnitt* q, const BTN_Bereichsparameter* b, double scale,
                                  BTN_Schnittgroessen* out);
int Calc_BTN_Ausnutzung(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, BTN_Ausnutzung* out);

// --- records of the solves -----------------------------------------------------------------

struct BTN_Iterationsoptionen {
  double toleranz;  // residual tolerance (the solver's step tolerance is 0.001 of it)
  int32_t limit;    // iteration limit
};

struct BTN_Traglast_Ergebnis {
  BTN_Dehnungsebene ebene;      // limit plane
  BTN_Schnittgroessen kraefte;  // its forces (about the origin, variable steel scaled)
  double residuum;              // Euclidean norm of the last solve's residuals
  int32_t iterationen;          // solver iterations of all stages
  double lastfaktor;            // lambda; -1.0 until an attempt set it
  double ausnutzung;            // utilisation of the reported plane
  int32_t status;               // 0 success, else the last solver outcome + 1 (1 not computed)
};

struct BTN_Bereich_Ergebnis {
  double winkel, t;
  BTN_Schnittgroessen kraefte;
  double residuum;
  int32_t iterationen;
  double lastfaktor;
  int32_t status;
};

struct BTN_Gleichgewicht_Ergebnis {
  BTN_Dehnungsebene ebene;
  double residuum;
  int32_t iterationen;
  int32_t status;
};

// Reference magnitudes of N, My, Mz, X and the point of action of the axial limit resultant.
struct BTN_Bezugswerte {
  double betrag[4];
  double yc0, zc0;
};

// Mode bits of Calc_BTN_Traglastfaktor.
constexpr uint32_t kBTN_Traglast_Startebene = 0x1;   // the result's plane is the start plane
constexpr uint32_t kBTN_Traglast_NurRichtung = 0x2;  // force-direction iteration alone
constexpr uint32_t kBTN_Traglast_OhneBereich = 0x4;  // skip the domain iteration

// --- ultimate load factor ------------------------------------------------------------------

// lambda and the limit plane whose forces are lambda S and whose utilisation is w. 1 when a
// stage produced the result; 0 at once (result untouched) for a NULL section, loads or
// result. w <= 0, or loads or scale not finite: 0 with status 1 and load factor -1.
int Calc_BTN_Traglastfaktor(BTN_Querschnitt* q, const BTN_Schnittgroessen* S, double scale,
                            const BTN_Iterationsoptionen* opt, BTN_Traglast_Ergebnis* result,
                            uint32_t mode, double w);
// The same with w = 1.
int Calc_BTN_Traglast(BTN_Querschnitt* q, const BTN_Schnittgroessen* S, double scale,
                      const BTN_Iterationsoptionen* opt, BTN_Traglast_Ergebnis* result,
                      uint32_t mode);
int Calc_BTN_Bezugswerte(BTN_Querschnitt* q, const BTN_Schnittgroessen* S, double scale,
                         BTN_Bezugswerte* out);
// 1.0, or the factor that brings a load vector shorter than 0.001 of the reference up to it
// (1e6 for a vector 1e6 times shorter, a zero vector included).
double Calc_BTN_Lastskalierung(const BTN_Schnittgroessen* S, const BTN_Bezugswerte* ref);

// --- stages --------------------------------------------------------------------------------

int Solve_BTN_Traglast_Richtung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S, double scale,
                                const BTN_Iterationsoptionen* opt, const BTN_Bezugswerte* ref,
                                double yc0, double zc0, BTN_Traglast_Ergebnis* result,
                                uint32_t mode, double w);
int Solve_BTN_Traglast_Bereich(BTN_Querschnitt* q, const BTN_Schnittgroessen* S, double scale,
                               const BTN_Iterationsoptionen* opt, const BTN_Bezugswerte* ref,
                               double yc0, double zc0, BTN_Bereich_Ergebnis* result, uint32_t mode);
int Solve_BTN_Gleichgewicht(BTN_Querschnitt* q, const BTN_Schnittgroessen* T, double scale,
                            const BTN_Iterationsoptionen* opt, BTN_Gleichgewicht_Ergebnis* result,
                            uint32_t mode);
int Calc_BTN_Startrichtung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S, double scale,
                           double yc, double zc, BTN_Bereichsparameter* out);

// Callbacks of Solve_Hybrid_Jacobian. A tangent that cannot be computed during a Jacobian
// request sets *iflag to -2: a stop that the callers never count as success.
void Residual_BTN_Richtung(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Residual_BTN_Richtung_Feld(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                int* iflag);
// Also the step hook (iflag 3): t moves by at most 2 (less near 0 and 33), the angle by at
// most 0.35 rad.
void Residual_BTN_Bereich(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Residual_BTN_Gleichgewicht(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                int* iflag);
void Residual_BTN_Gleichgewicht_Feld(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                     int* iflag);

// --- helpers of the solves (module context) -------------------------------------------------

// Moments about the module reference point: My -= zc N, Mz += yc N (three forces in place).
void Move_BTN_Kraefte(double* F);
// Move_BTN_Kraefte, then the residual weights of the context: N, X and each moment by its
// own scale, the moments through the section's second moments (Mz' takes a part of My for a
// skew section), so that thin and thick directions of a section meet one tolerance.
void Transform_BTN_Kraefte(double* F);
// Load basis: unit vectors b1, b0, b2 orthogonal to the load direction and each other;
// from V, or from the context's target when V is NULL.
void Calc_BTN_Lastbasis(const double* V);
// Direction residuals of a resultant against the load basis: the resultant passed through
// Transform_BTN_Kraefte (inside the force-direction and the domain iteration the section's
// weights without normalisation; between solves the identity).
void Calc_BTN_Richtungsabweichung(const BTN_Bereichsparameter* b, const BTN_Schnittgroessen* F,
                                  double* out);
// Linear start plane for target forces about the origin.
int Calc_BTN_Startebene(BTN_Querschnitt* q, const BTN_Schnittgroessen* S, BTN_Dehnungsebene* out);
// Smallest and largest pre-strain eps0 of the concrete- and steel-kind laws of the groups.
int Calc_BTN_Vordehnung_Bereich(BTN_Querschnitt* q, double* out);
// Residual weights from the target forces about the origin: N / sqrt(A), X / sqrt(Sff), the
// moments by the inverse Cholesky factor of the second moments about the centroid, all
// scaled so that the weighted target about the centroid has length 1 (the identity for a
// zero target).
void Calc_BTN_Residuenskalierung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S);

// What the context holds, for tests.
struct BTN_Traglast_Kontext_Sicht {
  const BTN_Querschnitt* q;
  double yc, zc;
  double skalierung[4];
  double d[4], b1[4], b0[4], b2[4];
  double w;
};
BTN_Traglast_Kontext_Sicht Get_BTN_Traglast_Kontext();
// Sets the context's section, scale and reference point (tests of the callbacks).
void Set_BTN_Traglast_Kontext(BTN_Querschnitt* q, double scale, double yc, double zc);
// Clears the module context: no section, reference point (0, 0), scale factors 1, w 1.
void Reset_BTN_Traglast();
