// Integration of the general cross-section model (section/xmasque.h) over a strain plane:
// internal forces N = ∫σ dA, My = ∫σ z' dA, Mz = -∫σ y' dA (and X = ∫σ f dA of the groups'
// linear fields) with their tangent, the integrators over points, areas and circles, the
// segment evaluation of a law, strain and stress at a point, the neutral axis and the
// geometric section values.
//
// Module state: the force factors, a global switch that a caller who changes it restores; the
// mode word (bit 0x10000 lets the groups' linear fields take part) is kept with the section
// records (section/xmasque.h). Reset_BTN_Integration brings both back to the start values.
// Integration turns the section (transformation, working coordinates) and writes into its laws'
// working planes: not reentrant, and two integrations of one section must not overlap. Allocates
// nothing.
//
// Arc edges integrate as their chord (the rise does not enter). The circle integrator takes
// five Gauss points per angle interval, exact for constant stress; its second moments of a
// whole disc come out 0.7723 r^4 instead of pi r^4/4 (1.7 % low): the section values use
// them only for start planes and residual scaling.
#pragma once

#include <cstdint>

#include "section/xmasque.h"

struct BTN_Schnittgroessen {
  double N, My, Mz, X;
};

// Forces and their derivatives: block[i][j] = d force j / d plane variable i, with the
// Cartesian plane variables (eps0, ky, kz, t) and the forces (N, My, Mz, X).
struct BTN_Schnittgroessen_Tangente {
  BTN_Schnittgroessen kraefte;
  double block[4][4];
};

// Request bits of the integration.
constexpr uint32_t kBTN_Kraefte = 0x1;
constexpr uint32_t kBTN_Tangente = 0x2;

// Forces only into out; 1 when every group was integrated; 0 for NULL out, section or
// plane (out zeroed when given). scale multiplies the steel-kind groups with the variable
// flag (the factor of the variable reinforcement).
int Calc_BTN_Schnittgroessen(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, double scale,
                             BTN_Schnittgroessen* out);
// Forces and tangent.
int Calc_BTN_Tangentenmatrix(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, double scale,
                             BTN_Schnittgroessen_Tangente* out);
// What the request bits ask for; out is zeroed first.
int Calc_BTN_Schnittgroessen_Tangente(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene,
                                      double scale, BTN_Schnittgroessen_Tangente* out,
                                      uint32_t bits);

// Polar plane of a Cartesian one: kappa = |(ky, kz)|, angle atan2(kz, ky) in [0, 2 pi), 0 when
// kappa is 0.
BTN_Dehnungsebene Make_BTN_Polarebene(double eps0, double ky, double kz, double faktor);
// Plane conversions: Cartesian {eps0, ky, kz, t} <-> polar. 1, 0 for NULL.
int Convert_BTN_Dehnungsebene_Kartesisch(const BTN_Dehnungsebene* polar, double* out);
int Convert_BTN_Dehnungsebene_Polar(const double* kartesisch, BTN_Dehnungsebene* out);
// Sum of two planes (a NULL operand is the zero plane); the angle in (-pi, pi]. 0 for NULL out.
int Add_BTN_Dehnungsebene(const BTN_Dehnungsebene* a, const BTN_Dehnungsebene* b,
                          BTN_Dehnungsebene* out);
// Polar plane of -t f of a field: {angle in [0, 2 pi), -t c0, t |(c1, c2)|, 0}.
int Calc_BTN_Feldebene(const BTN_Gruppenebene* feld, double t, BTN_Dehnungsebene* out);
int Add_BTN_Schnittgroessen(const BTN_Schnittgroessen* a, const BTN_Schnittgroessen* b,
                            BTN_Schnittgroessen* out);
int Add_BTN_Schnittgroessen_Tangente(const BTN_Schnittgroessen_Tangente* a,
                                     const BTN_Schnittgroessen_Tangente* b,
                                     BTN_Schnittgroessen_Tangente* out);

// Force factors (s_N, s_My, s_Mz, s_X): given, stored and active; NULL, back to 1.0 and
// inactive. Returns 1.
int Set_BTN_Skalierung(const double* faktoren);
// out given: the stored factors into out; returns out while active, NULL otherwise. out NULL:
// the module's own factors while active, NULL otherwise.
const double* Get_BTN_Skalierung(double* out);
// Mode word and force factors back to their start values (0; 1.0 and inactive).
void Reset_BTN_Integration();

double Calc_BTN_Lineares_Feld(const BTN_Gruppenebene* feld, double y, double z);
int Check_BTN_Gruppenebenen_Aktiv(const BTN_Querschnitt* q);

// --- integrators: strain eps0 + kappa y' of the record's working plane (kappa >= 0) ----
// They only add to out, with the group factor w; a field (when accepted) adds X.

// Stress and slope of a law's segment table at eps: the first segment whose upper bound is
// not below eps; 0 and 0 beyond the last one or in a segment without stress. Returns 1.
int Calc_BTN_Abschnittsspannung(const BTN_Integrationssatz* satz, double eps, double* sigma,
                                double* Et);
int Integrate_BTN_Punkt(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                        const BTN_Querschnittspunkt* p, double w, BTN_Schnittgroessen_Tangente* out,
                        uint32_t bits);
int Integrate_BTN_Punktgruppe(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                              const BTN_Querschnittsgruppe* g, double w,
                              BTN_Schnittgroessen_Tangente* out, uint32_t bits);
// A negative radius integrates the disc of |radius| with w negated (a hole).
int Integrate_BTN_Kreis(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                        const BTN_Querschnittsgruppe* g, double w,
                        BTN_Schnittgroessen_Tangente* out, uint32_t bits);
// Counterclockwise boundaries (y' right, z' up) add, clockwise ones subtract.
int Integrate_BTN_Flaeche(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                          const BTN_Querschnittsgruppe* g, double w,
                          BTN_Schnittgroessen_Tangente* out, uint32_t bits);
int Integrate_BTN_Kante(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                        const BTN_Querschnittskante* e, double w, BTN_Schnittgroessen_Tangente* out,
                        uint32_t bits);

// --- point values ----------------------------------------------------------------------

// Strain (and the stress of the group's law) at (y, z) in the plane's axes: the plane, the
// law's pre-strain plane and -t times the group's stored field. A NULL plane is the zero
// plane; stress 0 for a group without a law. Returns 1. The law's segment table is read as
// it stands.
int Calc_BTN_Punkt_Dehnung_Spannung(const BTN_Querschnittsgruppe* g, const BTN_Dehnungsebene* ebene,
                                    double y, double z, double* eps, double* sigma);
// The same after preparing the section, so that tables of changed laws are current.
int Calc_BTN_Punkt_Dehnung_Spannung(BTN_Querschnitt* q, const BTN_Querschnittsgruppe* g,
                                    const BTN_Dehnungsebene* ebene, double y, double z, double* eps,
                                    double* sigma);
// Stress of a law at a strain from a copy with its own table under the default options;
// the law is not touched. 1 (0 when the table cannot be built; stress 0).
int Calc_BTN_Spannung(const BTN_Spannungsdehnungslinie* l, double eps, double* sigma);
// Neutral axis: out[0] its direction (angle + pi/2, in [0, ...)), out[1], out[2] the point
// of the axis nearest to the origin. Without a usable curvature the axis lies 1e10 away.
int Calc_BTN_Nulllinie(const BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, double* out);

// --- section values --------------------------------------------------------------------

struct BTN_Querschnittswerte {
  double A;
  double yc, zc;         // centroid
  double Szz, Syy, Syz;  // ∫z'^2, ∫y'^2, ∫y'z' dA about the working origin
  double I1, I2;         // principal second moments about the centroid
  double phi;            // principal angle in [-pi/4, pi/4]
  double Sff;            // ∫f^2 dA of the selected groups with an active field
};

// Material mask bits: concrete-kind groups, variable and fixed steel-kind groups, others.
constexpr uint32_t kBTN_Maske_Beton = 0x1;
constexpr uint32_t kBTN_Maske_Variabel = 0x2;
constexpr uint32_t kBTN_Maske_Fest = 0x4;
constexpr uint32_t kBTN_Maske_Andere = 0x10000;
constexpr uint32_t kBTN_Maske_Alle = 0x0FFFFFFF;

// Values of the selected groups, each weighted by its area factor. order < 1 means all;
// 1 area and centroid, 2 adds the second moments and principal axes, 3 adds Sff.
// 1 when every group was integrated; 0 for NULL out, and 0 with zeroed out for NULL q.
int Calc_BTN_Querschnittswerte(BTN_Querschnitt* q, uint32_t maske, int order,
                               BTN_Querschnittswerte* out);
int Calc_BTN_Gruppenwerte(BTN_Querschnitt* q, const BTN_Querschnittsgruppe* g, int order,
                          BTN_Querschnittswerte* werte);
