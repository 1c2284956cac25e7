// Design of the variable reinforcement of a general section and the current-section check
// (mode 4) that the concrete member design and the fire design call: the factor f of the
// areas of the variable steel groups at which the ultimate load factor reaches the required
// safety factor, found by regula falsi (Illinois) between f = 0 and f_max with a Newton-type
// solve of plane and factor together inside a window; the required factor given or after
// DIN 1045 (1988) 17.2.2 (2.1 at a steel strain of 0, 1.75 from 3 per mille).
//
// Module state: the current section (not owned) and the context of the design solve; not
// reentrant. Reset_BTN_Bemessung clears both. No allocation.
#pragma once

#include <cstdint>

#include "section/traglast.h"

struct BTN_Bemessungsparameter {
  double f_min, f_max;  // bounds of the factor of the variable reinforcement
  double A_var;         // area of the variable reinforcement (carried)
  double gamma;         // required safety factor; 0 or less: after DIN 1045 (1988)
};

// Flag word of a design.
constexpr uint32_t kBTN_Bem_Minimum = 0x1;         // the minimum factor governs
constexpr uint32_t kBTN_Bem_MaxZuKlein = 0x2;      // f_max does not reach the required safety
constexpr uint32_t kBTN_Bem_KeinZustand = 0x1000;  // no ultimate state was found

struct BTN_Bemessung_Ergebnis {
  BTN_Traglast_Ergebnis traglast;
  double faktor;   // reinforcement factor found
  uint32_t flags;  // kBTN_Bem_...
};

// Mode bits of the design: the plane in the result is the start plane; the factor in the
// result is the start factor (else f_min).
constexpr uint32_t kBTN_Bem_Startebene = 0x1;
constexpr uint32_t kBTN_Bem_Startfaktor = 0x100;

// DIN 1045 (1988) 17.2.2: 1.75 from a steel strain of 3 per mille, 2.1 at 0 and below,
// linear between; a positive given factor stands. Strain in per mille.
double Calc_BTN_Sicherheitsbeiwert(double gegeben, double eps_s);
// The required factor of a plane (given, or from its largest steel strain). 1, or the
// result of the strain extremes when they were computed; 0 for NULL section or plane (out
// then the given factor). X receives the extremes when given.
int Calc_BTN_Erf_Sicherheit(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, double gegeben,
                            double* out, BTN_Dehnungsextrema* X);
// Bounds of the factor and of its logarithm (ln 1e-10 for bounds below 1e-10).
void Set_BTN_Faktorgrenzen(double f_lo, double f_hi);
double BTN_Faktor_Zu_Log(double f);  // ln f, f clamped to the bounds first
double BTN_Log_Zu_Faktor(double x);  // exp x, x clamped to the log bounds first

// 1 when the last ultimate-state computation succeeded. forces about the origin.
int Calc_BTN_Bemessung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S,
                       const BTN_Bemessungsparameter* par, const BTN_Iterationsoptionen* opt,
                       BTN_Bemessung_Ergebnis* result, uint32_t mode);
// Plane and factor together; 1 when the callback's own convergence test ended the solve.
int Solve_BTN_Bemessung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S,
                        const BTN_Bemessungsparameter* par, const BTN_Iterationsoptionen* opt,
                        BTN_Bemessung_Ergebnis* result, uint32_t mode);
void Residual_BTN_Bemessung(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);

// --- current-section check -----------------------------------------------------------------

struct BTN_Nachweis_Eingabe {
  double N, My, Mz;     // design loads (tension positive; My = Σσz, Mz = -Σσy)
  double gamma;         // required safety factor; 0 or less: after DIN 1045 (1988)
  double rho_min;       // minimum variable reinforcement, % of the concrete area
  double f_max_pro_Ac;  // upper bound of the factor as f_max / (100 A_c)
};

constexpr int kBTN_Elemente = 256;

struct BTN_Nachweis_Ergebnis {
  double N, My, Mz;     // loads about the concrete centroid
  double NR, MyR, MzR;  // forces of the limit plane over the load factor
  double lastfaktor;    // ultimate load factor with the reported reinforcement
  double winkel_grad;   // angle of the limit plane, degrees
  double eps0;          // eps0 of the limit plane
  double eps_stahl_min, eps_beton_min, eps_beton_max, eps_stahl_max;
  double faktor;   // factor of the variable reinforcement
  double yc, zc;   // concrete centroid
  uint32_t flags;  // kBTN_Bem_Minimum, kBTN_Bem_MaxZuKlein of the design
  double spannung[kBTN_Elemente];
  double dehnung[kBTN_Elemente];
};

// The section the check works on: Set/Release/Get_BTN_Aktueller_Querschnitt in
// section/xmasque.h, next to the section records.
// Mode 4: design of the variable reinforcement. 1 with a result; 0 when the result was
// cleared (no current section, any other mode, no ultimate state, failed integration).
int Calc_BTN_Querschnittsnachweis(int modus, const BTN_Nachweis_Eingabe* in,
                                  BTN_Nachweis_Ergebnis* out);
int Calc_BTN_Modus_Bemessung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S,
                             const BTN_Bemessungsparameter* par, BTN_Nachweis_Ergebnis* out);
// The direct attempt at f_min: 1 when the minimum reinforcement already gives more than
// the required safety (the result then holds the state at f_min, flag bit 0).
int Check_BTN_Mindestbewehrung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S,
                               const BTN_Bemessungsparameter* par, const BTN_Querschnittswerte* V,
                               BTN_Nachweis_Ergebnis* out);
// Stress and strain at the element points of the groups (bars; start nodes of boundary
// edges; 32 corners of a circle's equal-area polygon). Slots beyond 255 are left out.
int Calc_BTN_Elementwerte(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene,
                          BTN_Nachweis_Ergebnis* out);
void Reset_BTN_Bemessung();
