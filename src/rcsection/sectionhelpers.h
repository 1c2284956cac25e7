// Section helpers of the reinforced-concrete checks: gross section values of the standard
// shapes, elastic normal, shear and principal stresses over the height, linear and
// bilinear table interpolation, rounding to a step and the square. Stateless; they serve
// the shear, crack, fatigue, stress and fire checks.
//
// Shape codes: 0 rectangle, 1 T, 2 I, 3 circle or ring, 4 polygon (no standard values).
// Dimensions d1..d6 in cm: d1 height (T, I: total height; circle: outer radius), d2 width
// or web width, d3 top flange thickness (circle: inner radius), d4 top flange width, d5
// bottom flange thickness, d6 bottom flange width.
#pragma once

// Area A (cm²), second moment I about the horizontal centroidal axis (cm⁴), depth zs of the
// centroid below the top edge (cm), second moment Iz about the vertical axis (cm⁴) and a
// spare output (always 0). All outputs 0 first; 0 for the polygon, else 1.
int Calc_Querschnittswerte(int shape, double d1, double d2, double d3, double d4, double d5,
                           double d6, double* A, double* I, double* zs, double* Iz, double* spare);

// Largest principal tension, smallest principal compression, largest shear stress and
// largest |sigma1| + |sigma2| (N/mm²) over 11 levels of the height for N, V (kN) and M
// (kNm). 1, or 0 when the section has no standard values (outputs 0).
int Calc_Hauptspannungen(int shape, double d1, double d2, double d3, double d4, double d5,
                         double d6, double N, double M, double V, double* maxSigma1,
                         double* minSigma2, double* maxTau, double* maxSum);

// First moment (y - t/2)·t·b of a strip of width b and thickness t about an axis at y.
double Calc_Statisches_Moment(double b, double t, double y);

// y at x on the line through (x1, y1), (x2, y2); 1 when x lies in [x1, x2] (ends included,
// with a tolerance growing with |y|), else 0.
int Interpol_Linear(double x1, double y1, double x2, double y2, double x, double* y);

// Two-row table: row 1 at u1 with the points (xa1, ya1), (xa2, ya2), row 2 at u2 with
// (xb1, yb1), (xb2, yb2). Direction 1: y at (u, *x) into *y; any other direction: x at
// (u, *y) into *x. 1 when all three interpolations are in range; 0 and nothing written
// when a row interpolation is out of range.
int Interpol_Bilinear(double u1, double xa1, double xa2, double ya1, double ya2, double u2,
                      double xb1, double xb2, double yb1, double yb2, double u, double* y,
                      double* x, int direction);

// x rounded to a multiple of step (a whole number for step 0); a remainder of 4/9 of a
// step or more rounds away from zero.
double Runde_Auf_Schritt(double x, double step);

double Quadrat(double x);
