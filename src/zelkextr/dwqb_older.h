// Passes of the thin-walled solver's older cell path: the section as straight centre lines
// of constant (mean) thickness between nodes. Area and centroid, second moments and
// principal axes, section moduli and asymmetry integrals, first moments along the opened
// section, unit shear flows for V_z and V_y with their closed-cell corrections, the cell
// flows for a unit twist and the St. Venant torsion constant (Bredt plus the open walls),
// shear-deformation integrals, shear centre; then the sectorial coordinates about the
// shear centre, the warping constant, the sectorial static moments and the unit warping
// shear flows. Also the dense equation solver of the cell systems. Called in order by the
// driver (dwqb.h); each step returns 0 or an error code that it also puts in DWQB_Error.
#pragma once

#include "zelkextr/dwqb_cells.h"
#include "zelkextr/dwqb_model.h"

// Module values of the last older-path computation (always the computed ones).
struct OLDER_PATH_VALUES {
  double A, Ay, Az;                // area and first moments about the model axes
  double ys, zs;                   // centroid
  double Iyy, Izz, Iyz;            // thin-line second moments about the centroidal axes
  double J;                        // St. Venant torsion constant
  double Iw;                       // warping constant about the shear centre
  double q_cell[kDWQB_Max_Cells];  // cell shear flows for a unit rate of twist (G theta' = 1)
};

extern OLDER_PATH_VALUES Older_Path_Values;

// Solves K x = b in place for m = 1, 2 or 3 right-hand sides (b1, b2, b3) by Gauss
// elimination without pivot search; a row whose diagonal is zero is treated as absent
// (its unknown is 0). K (n x n, row by row) is destroyed.
void Solve_GLS(double* K, double* b1, double* b2, double* b3, int n, int m);

// Simpson's rule over the 11 stations: int f/t ds and int f^2 ds along the line.
double Integrate_Flow_By_Thickness(const DWQB_LINE* line, const double f[kDWQB_Stations]);
double Integrate_Square(const DWQB_LINE* line, const double f[kDWQB_Stations]);

// Twelve times I_y, I_z and I_yz (about the origin) of the wall rectangle of thickness t
// on the chord a -> b.
void Calc_Wall_Rectangle_Moments(double y_a, double y_b, double z_a, double z_b, double t,
                                 double out[3]);

// Widens the principal-coordinate extremes by the four corners of the wall rectangle.
void Update_Wall_Extremes(const DWQB_LINE* line, double* eta_max, double* eta_min, double* zeta_max,
                          double* zeta_min);

int Calc_Area_Centroid();
int Calc_Second_Moments();  // 5 when a principal moment is below 1e-4
int Calc_First_Moments();
int Calc_Cell_Shear_Flows();
int Calc_Shear_Deformation();
int Calc_Shear_Centre();
int Calc_Sectorial_Coordinates();
int Calc_Sectorial_Static_Moments();
int Calc_Warping_Shear_Flows();
