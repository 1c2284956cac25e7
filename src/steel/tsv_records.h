// Records of the partial-internal-forces method (Teilschnittgrößenverfahren, TSV) of the
// plastic cross-section check: the design forces, the material, the three-plate input and the
// result. Records only; read and written by the plate model (steel/tsv_plates.h), the core
// solver (steel/tsv_core.h), the load-increase iteration (steel/tsv_iteration.h) and the
// section check, which keeps a copy of the result in its full result record.
//
// Units: cm, kN, kNcm, kNcm² (bimoment), kN/cm². Plate coordinates y across and z down (the
// upper flange has negative z), origin at the centre of the section's bounding box.
#pragma once

#include <cstdint>

// Design internal forces at the centroid in the principal axes; tension positive.
struct TSV_Forces {
  double N, Vy, Vz;
  double Mxp;  // St. Venant torsion
  double My, Mz;
  double Mxs;  // secondary (warping) torsion
  double Mw;   // bimoment
};

// A value carried for the caller, and the design yield strength f_y [kN/cm²].
struct TSV_Material {
  double carried;
  double fy;
};

// The plate model as the core reads it.
struct TSV_Input {
  int32_t model;          // model number given by the caller (carried, not read)
  int32_t plate_class;    // 3 two flanges and a web, 2 one flange and a web, 1 tube, 14 round,
                          // 15 solid rectangle
  double alpha;           // principal angle [rad]
  double ys, zs;          // centroid
  double yM, zM;          // shear centre
  double yr, zr;          // reference point (the web centre)
  double yo, zo, bo, to;  // upper flange: centre, width, thickness
  double yu, zu, bu, tu;  // lower flange
  double yw, zw, hw, tw;  // web: centre, height, thickness (classes 1, 14, 15: the section's
                          // two dimensions, see steel/tsv_plates.h)
  double Av;              // shear area of the web (rolled I: A_v with the fillets); 0: h_w t_w
  int32_t en_shear;       // nonzero: shear reduces the yield strength by (1 - rho) of
                          // EN 1993-1-1 6.2.8 (3) instead of von Mises
};

// Result of the core for one set of forces, with the utilisation of the iteration.
struct TSV_Result {
  int32_t flags;  // kTSV_* below
  double V_o, V_u, V_s;
  double Mxp_o, Mxp_u, Mxp_s;
  double MSa_o, MSa_u;  // in-plane bending of the flanges (rectangle: M_z)
  double N;
  double My;    // about y at the reference point, N at the plate model's centroid
  double My_s;  // about y at the centroid
  double No_min, No_max, Nu_min, Nu_max, Ns_min, Ns_max, N_min, N_max;
  double M_min, M_max;        // limit moments at the reference point
  double My_s_min, My_s_max;  // at the centroid
  double fy, tau_R;
  double rho_o, rho_u, rho_s;  // reduction factors of f_y for shear
  double U_tau, U_tau_o, U_tau_u, U_tau_s;
  double U_MS, U_MS_o, U_MS_u;  // flange bending (rectangle: U_Myz)
  double U_N, U_My;
  double U;  // utilisation of the section
};

// Flags of TSV_Result.
constexpr int32_t kTSV_Shear = 0x1;           // shear step passed, reduction factors set
constexpr int32_t kTSV_Flange_Bending = 0x2;  // flange-bending step passed, N limits set
constexpr int32_t kTSV_Normal = 0x4;          // normal-force step passed, M limits set
constexpr int32_t kTSV_Moment = 0x8;          // U_My set
constexpr int32_t kTSV_Steps = 0xf;           // all four steps passed: the result is complete
constexpr int32_t kTSV_Valid = 0x10;          // partial internal forces set
constexpr int32_t kTSV_Rectangle = 0x80000;
constexpr int32_t kTSV_Upper = 0x100000;  // upper flange present
constexpr int32_t kTSV_Lower = 0x200000;  // lower flange present
constexpr int32_t kTSV_Web = 0x400000;    // web present
constexpr int32_t kTSV_Round = 0x800000;
constexpr int32_t kTSV_U_Set = 0x1000000;  // U set

// Plate classes.
constexpr int32_t kTSV_Class_Tube = 1;
constexpr int32_t kTSV_Class_One_Flange = 2;
constexpr int32_t kTSV_Class_Two_Flanges = 3;
constexpr int32_t kTSV_Class_Round = 14;
constexpr int32_t kTSV_Class_Rectangle = 15;
