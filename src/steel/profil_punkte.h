// Stress points and plates of the profile module: the unit stress factors of the current
// section at a fixed set of points (filled once per section by the thin-walled solver's
// point evaluation, or by the profile module for a section given only by its values), the
// stresses and their extremes for one set of internal forces, and the plates of the
// section with their end stresses for the width-to-thickness classification. Owns the
// records Profil_Tables and Profil_Stress_Extremes; serves the profile module, the solver's
// point evaluation (zelkextr/dwqb_points.h) and the steel check.
//
// Units: forces kN, moments kNcm, bimoments kNcm², lengths cm; the tables hold kN/cm² per
// unit force, the plate stresses are handed out in N/mm².
#pragma once

#include <cstdint>

constexpr int kProfil_Lines = 100;
constexpr int kProfil_Stations = kProfil_Lines * 11;  // 11 stations per line
constexpr int kProfil_Points = 3 * kProfil_Stations;  // 3 points per station

// Plate kinds of a plate row.
constexpr int kPlate_None = -2;
constexpr int kPlate_Tube = -1;       // wall of a circular tube (limits on D/t)
constexpr int kPlate_Free_First = 0;  // outstand, free edge at the plate's first point
constexpr int kPlate_Free_Last = 1;   // outstand, free edge at its last point
constexpr int kPlate_Internal = 2;

// Stress points of the profile module: point p = 33 i + 3 W + k of line i at station W
// (0 ... 10, position W/10 from the line's start) and position k across the wall (0 centre
// line, 1 the face on the left of the line's direction, 2 the right face).
struct PROFIL_TABLES {
  int32_t mode;           // stress mode of the last successful computation; 0 none/failed
  int32_t line_count;     // n (0 for a section given by values)
  int32_t station_count;  // 11 n (1 for a section given by values)
  int32_t point_count;    // 33 n (4 or 2 for a section given by values)
  int32_t plate_kind[kProfil_Lines];
  int32_t plate_points[kProfil_Lines][2];  // first and last stress point of the plate
  double reference[5];  // principal angle alpha, centroid y_s, z_s, shear centre y_M, z_M
  double plate_ct[kProfil_Lines];
  double plate_reduction[kProfil_Lines][2];  // share of the plate removed at each end
  double line_torsion[kProfil_Lines];        // closed-cell St. Venant flow per unit torque
  double line_omega_start[kProfil_Lines];    // warping ordinate at the line's start
  double line_omega_end[kProfil_Lines];      // and at its end
  double y[kProfil_Points];
  double z[kProfil_Points];
  double omega[kProfil_Points];
  double t[kProfil_Points];
  // Per line and station: flows for unit V_y and V_z (model axes) and the warping flow.
  double station_flow[3][kProfil_Stations];
  double f_N[kProfil_Points];   // normal stress per unit N
  double f_My[kProfil_Points];  // per unit M about the first principal axis
  double f_Mz[kProfil_Points];  // per unit M about the second principal axis
  double f_B[kProfil_Points];   // per unit bimoment
  double f_Vy[kProfil_Points];  // shear stress per unit V along the first principal axis
  double f_Vz[kProfil_Points];  // per unit V along the second principal axis
  double f_T[kProfil_Points];   // per unit St. Venant torsional moment
  double f_Tw[kProfil_Points];  // per unit warping torsional moment
  double cos_alpha, sin_alpha;
  double sigma[kProfil_Points];
  double tau[kProfil_Points];
  double sigma_v[kProfil_Points];
  // The equal-area axis last found for these lines (Get_Profil_Plastic_Field), kept for the
  // points that follow: the unit normal ny, nz and the level u = ny y + nz z of the axis; all 0
  // until one is found, cleared with the tables (lines that change are cleared first).
  mutable double plastic_axis[3];
};

extern PROFIL_TABLES Profil_Tables;

// Extremes of the last stress evaluation (kN/cm²) and the points where they occur.
struct PROFIL_STRESS_EXTREMES {
  double sigma_min, sigma_max;
  double tau_min, tau_max;
  double sigma_v_min, sigma_v_max;
  double sigma_abs, tau_abs, sigma_v_abs;
  int32_t i_sigma_min, i_sigma_max;
  int32_t i_tau_min, i_tau_max;
  int32_t i_sigma_v_min, i_sigma_v_max;
  int32_t i_sigma_abs, i_tau_abs, i_sigma_v_abs;
};

extern PROFIL_STRESS_EXTREMES Profil_Stress_Extremes;

// sigma, tau and the comparison stress sqrt(sigma² + 3 tau²) at every point for the forces
// (kN, kNcm, kNcm²), with the extremes; the forces are first combined by the stored stress
// mode (1-7; any other, 0 after a failure, makes every stress 0). 0.
int Calc_Profil_Point_Stresses(double N, double Vy, double Vz, double T, double My, double Mz,
                               double Tw, double B);

// The force combination of the stress modes, in place, with the angle given: modes 1, 3, 4
// unchanged, 2 turned by the angle, 5-7 resultants; any other mode sets all eight to 0. 1.
int Transform_Profil_Forces(double* N, double* Vy, double* Vz, double* T, double* My, double* Mz,
                            double* Tw, double* B, double angle, int mode);

// The plate of the row: its kind, c/t (at least 1.0) and the stresses (N/mm², tension
// positive) at its two ends, moved inward by the plate's end reductions; -2 and zeros for a
// row without a plate or outside the line count. Any output may be null.
int Get_Profil_Plate_Stresses(int row, double* ct, double* sigma_first, double* sigma_last);

// The same for the rows of a given table.
int Get_Profil_Plate_Stresses_Of(const PROFIL_TABLES* table, int row, double* ct,
                                 double* sigma_first, double* sigma_last);

// The stress field of the fully plastic state that belongs to the stresses of the last
// evaluation, as the class limits of EN 1993-1-1 Table 5.2 need it: the elastic field, taken
// as s0 + gy y + gz z over the ends of the lines, moved parallel until it vanishes on the
// equal-area axis (the plastic neutral axis without normal force). Where it is negative the
// plastic state is compressed; along a straight wall it is linear, so its values at two
// points give the compressed part between them. N/mm² (gy, gz per cm).
struct Profil_Plastic_Field {
  double s0, gy, gz;
};

// The plastic field of the table's section: 1; 0 when the stresses have no gradient (no
// bending moment) or the lines do not span a plane. The area of the section is that of the
// lines, each a straight wall from end to end with its mean thickness, spread across that
// thickness where the wall runs along the axis.
int Get_Profil_Plastic_Field(const PROFIL_TABLES* table, Profil_Plastic_Field* field);

// One plate of a table under the stresses of its last evaluation, as the classification
// reads it.
struct Profil_Plate {
  int kind = kPlate_None;
  double ct = 0.0;  // c/t, at least 1.0
  // The stresses (N/mm², tension positive) on the centre line at the plate's ends moved inward
  // by its end reductions, and the largest compression there on the centre line or a face
  // (positive, 0 when none): sigma_com,Ed of EN 1993-1-1 5.5.2(9), the largest design
  // compressive stress in the element.
  double sigma_first = 0.0, sigma_last = 0.0, sigma_com = 0.0;
  // With a plastic field: its values at the two ends of the plate's width c (c/t times the
  // thickness at its first point) laid into those ends: from the free edge of an outstand,
  // centred on an internal part or a tube's wall, the whole plate where it is not longer.
  double plastic_first = 0.0, plastic_last = 0.0;
};

// The plate of the row (field may be null): its kind, -2 and zeros without a plate.
int Get_Profil_Plate_Of(const PROFIL_TABLES* table, int row, const Profil_Plastic_Field* field,
                        Profil_Plate* plate);

// True when the plate of the row runs more along z than along y (upright in the section).
bool Profil_Plate_Upright_Of(const PROFIL_TABLES* table, int row);

// The plate rows from the thin-walled solver's plate grouping, one row per plate (the row
// of its first line): 0, or 11 when a line of the control block is not in the model.
int Copy_DWQB_Plates();

// Clears counts, mode, the tables from the reference values on and the extremes; cos alpha
// becomes 1. The plate kinds and plate points stay (every used row is rewritten).
void Clear_Profil_Tables();
