// Section check of steel (EN 1993-1-1, DIN 18800) and aluminium (EN 1999-1-1) members for
// one set of internal forces: the profile module computes the section and the stresses at
// its points; then the plastic methods the flags select (each falling back to the elastic
// checks when it fails or does not apply), the elastic stress ratios with their relief
// rules, the width-to-thickness classification and flexural buckling. Returns a status
// word and nine results, optionally a full result record. State: the report stream (none
// unless set). Serves the steel-check interface.
#pragma once

#include <cstdint>
#include <cstdio>

#include "steel/stahl_klassen.h"
#include "steel/tsv_ex.h"
#include "steel/tsv_records.h"
#include "zelkextr/plo.h"

struct Stahl_Mode;
struct Stahl_Section;

// Status word.
constexpr int32_t kStatus_Edge = 0x100;        // edge stresses set
constexpr int32_t kStatus_Shear = 0x200;       // shear stress set
constexpr int32_t kStatus_Comparison = 0x400;  // comparison stress set
constexpr int32_t kStatus_Utilisation = 0x800;
constexpr int32_t kStatus_Classes = 0x1000;
constexpr int32_t kStatus_Design_Stress = 0x2000;
constexpr int32_t kStatus_Limit_Moment = 0x4000;
constexpr int32_t kStatus_Profile_Failed = 0x1f008000;
constexpr int32_t kStatus_Plastic_Failed = 0x11008000;

// Places of the nine results.
enum Stahl_Result_Index {
  kResult_Upper = 0,     // stress at the upper edge [N/mm^2]
  kResult_Lower = 1,     // at the lower edge
  kResult_Tau = 2,       // largest shear stress
  kResult_Sigma_v = 3,   // largest comparison stress
  kResult_Design = 4,    // design stress: utilisation x f_yd
  kResult_M_Limit = 5,   // limit moment of the plastic method [kNm]
  kResult_Internal = 6,  // largest c/t ratio of internal parts / limit of the required class
  kResult_Outstand = 7,  // of outstands
  kResult_Utilisation = 8,
  kResult_Count = 9
};

// One extreme point of the last stress computation: position relative to the centroid,
// normal and shear stress [kN/cm^2], point and line of the point table.
struct Stahl_Extreme_Point {
  double y, z;
  double sigma, tau;
  int32_t point, line;
};

// Full result of one check.
struct Stahl_Check_Result {
  int32_t flags_start, flags_end;
  int32_t status;
  int32_t class_code;  // 2 - class demand (2, 1, 0); -1 not classified
  int32_t mode[2];
  TSV_Result tsv;
  TSV_EX_Result tsv_ex;
  Stahl_Extreme_Point extremes[7];  // sigma min, max; tau min, max; sigma_v min, max, |.|max
  double resistance[3];             // 0.1 sigma_Rd, tau_Rd, sigma_v,Rd [kN/cm^2]
  double ratio[4];                  // sigma, tau, sigma_v, largest
  Stahl_PLO_Result plo;
  double class_ratio[2];  // internal parts, outstands
  double utilisation;
  double class_ratio_max;
  double buckling;
  double overall;  // largest of utilisation, class ratio and buckling utilisation
  // Class the plastic methods found (EN 1993-1-1, 5.5.2): 0 not classified, 2 class 1 or 2,
  // 3 class 3 or beyond, checked elastically in their place.
  int32_t plastic_class;
  // Where class 3 was demanded: the largest c/t over the class-3 limit with eps itself,
  // without the eps' of EN 1993-1-1 5.5.2(9) that class_ratio takes (above 1: a plate beyond
  // the class-3 limit of Table 5.2, held in class 3 by its stresses below f_yd); else 0.
  double class_ratio_3_eps;
  // Where classified: the eps of the limit the class ratios refer to (eps' of 5.5.2(9) for
  // class 3), the eps of the material, and the plate that set the larger ratio, with 1 where
  // that plate runs upright in the section (more along z than along y).
  double class_eps, class_eps_0;
  Plate_Class_Governing class_governing;
  int32_t class_upright;
};

// The check with one partial factor for the section and the buckling check. Forces: N, Vy,
// Vz [kN], Tt, My, Mz, Tw [kNm], Mw [kNm²]. results: nine pointers, each may be null. The
// import file and the message stream go to the profile module.
int32_t Check_Stahl_Section(const Stahl_Mode* mode, const double forces[8], Stahl_Section* section,
                            const char* name, float* d, double gamma_M,
                            double* const results[kResult_Count], int class_bits, int full_output,
                            std::FILE* import, std::FILE* messages);

// The same with gamma_M0 and gamma_M1, the buckling utilisation and the result record (each
// may be null).
int32_t _Check_Stahl_Section(const Stahl_Mode* mode, const double forces[8], Stahl_Section* section,
                             const char* name, float* d, double gamma_M0, double gamma_M1,
                             double* const results[kResult_Count], double* buckling,
                             Stahl_Check_Result* record, int class_bits, int full_output,
                             std::FILE* import, std::FILE* messages);

// The seven extreme points of the last stress computation into the record.
void Copy_Extreme_Points(Stahl_Check_Result* record);

// Where the report lines of the check go (null: none, as at start).
void Set_Stahl_Report_Stream(std::FILE* stream);
std::FILE* Get_Stahl_Report_Stream();
