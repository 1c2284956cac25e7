// Plate classes of the steel and aluminium section check: for every plate of the current
// section (steel/profil_punkte.h) the limits of c/t for the cross-section classes 1, 2 and
// 3 from its kind, its end stresses and the material (EN 1993-1-1 Table 5.2 with kσ of
// EN 1993-1-5 Tables 4.1 and 4.2, DIN 18800, EN 1999-1-1 Table 6.2), and the largest ratio
// c/t / limit per class, apart for outstands and internal parts. Stateless; serves the
// section check.
#pragma once

#include <cstdint>

struct PROFIL_TABLES;

// Classification flags.
constexpr int32_t kClass_Stress_Dependent = 0x1;  // class-3 limit with eps' (low stresses)
constexpr int32_t kClass_Keep_Alpha = 0x2;
constexpr int32_t kClass_Factor_k = 0x4;
// EN 1993-1-1: alpha of the class-1 and class-2 limits from the plastic stress distribution
// (Table 5.2), the plate input's plastic values; psi and k_sigma of the class-3 limit stay
// those of the elastic stresses.
constexpr int32_t kClass_Plastic_Alpha = 0x8;
constexpr int32_t kClass_Alu_B = 0x1000;   // aluminium alloy of buckling class B
constexpr int32_t kClass_Welded = 0x2000;  // welded aluminium section

struct Plate_Class_Input {
  int32_t code = 1;  // design code word (low 16 bits)
  int32_t flags = 0;
  double fy = 235.0, E = 210000.0, fyd = 235.0;  // N/mm^2
  double k = 1.0;
  const PROFIL_TABLES* table = nullptr;  // null: the current section of the profile module
};

struct Plate_Input {
  int32_t code;
  int32_t flags;
  int32_t kind;  // plate kind of the profile module
  double fy, E, fyd;
  double sigma_1, sigma_2;  // end stresses, N/mm^2, tension positive
  double k;
  // With kClass_Plastic_Alpha: the plastic stress distribution at the two ends of the plate's
  // width c, as values of a field linear along the plate that is negative where the plastic
  // state is compressed (tension positive, N/mm^2; only signs and ratio count).
  double plastic_1 = 0.0, plastic_2 = 0.0;
  // sigma_com,Ed of EN 1993-1-1 5.5.2(9), the largest compressive stress in the plate
  // (positive); the larger end compression counts where it is greater.
  double sigma_com = 0.0;
};

// The compressed fibre of a plate for one class limit.
constexpr int kEdge_None = 0;       // not compressed, or an internal part or a tube's wall
constexpr int kEdge_Uniform = 1;    // an outstand compressed alike at both ends
constexpr int kEdge_Free = 2;       // an outstand, the free edge (tip) the more compressed
constexpr int kEdge_Supported = 3;  // an outstand, the supported edge the more compressed

struct Plate_Result {
  double eps = 1.0, eps_3 = 1.0;  // eps, and eps' of the stress-dependent class-3 limit
  double alpha = 1.0;             // compressed fraction of the class-1 and class-2 limits
  double psi = 1.0;               // stress ratio
  double k_sigma = 0.0;
  double limit[3] = {0.0, 0.0, 0.0};  // c/t limits of classes 1, 2, 3
  // The class-3 limit with eps itself: limit[2] without the eps' of EN 1993-1-1 5.5.2(9).
  double limit_3_eps = 0.0;
  int edge_12 = kEdge_None, edge_3 = kEdge_None;  // compressed fibre for classes 1-2 and 3
};

// The plate that set the overall ratio of one class.
struct Plate_Class_Governing {
  int row = -1;           // plate row of the table; -1 none
  int kind = -2;          // its plate kind
  int edge = kEdge_None;  // its compressed fibre for that class
};

struct Plate_Class_Result {
  double outstand[3];  // largest c/t / limit of the outstands, classes 1-3
  double internal[3];  // of the internal parts
  double overall[3];
  double further[3];  // [2]: the largest square of a class-3 ratio beyond its eps-form
  double eps[3];      // eps of the plate that set the overall ratio (eps' for class 3)
  // Largest c/t over the class-3 limit with eps itself, of every plate: above 1 where a plate
  // lies beyond the class-3 limit of Table 5.2 and only the eps' of EN 1993-1-1 5.5.2(9)
  // (compression below f_yd) keeps it in class 3.
  double overall_3_eps;
  double eps_0;  // eps of the material (without 5.5.2(9)); 0 when no plate is compressed
  Plate_Class_Governing governing[3];
};

// The ratios of the section for the class demand V (0, 1, 2: required class 3 - V; V + 1000
// the same without the stress-dependent class-3 limit): internal parts, outstands and the eps
// of the required class, for EN 1993-1-1 with alpha from the plastic stress distribution; 1
// classified, 0 for another V (zeros).
int Check_Stahl_Classes(int32_t code, int32_t flags, int V, double fy, double E, double fyd,
                        double k, double* internal, double* outstand, double* eps);

// The ratios of the current section for all three classes at once, with the flags given and
// those Check_Stahl_Classes sets (the stress-dependent class-3 limit when asked for, the factor
// k where it is not 1): 1.
int Classify_Stahl_Section(int32_t code, int32_t flags, double fy, double E, double fyd, double k,
                           bool stress_dependent, Plate_Class_Result* out);

// Classifies every plate of the table under the stresses of its last evaluation: 1, 0 without
// records. For EN 1993-1-1 with kClass_Plastic_Alpha the plates take alpha from the plastic
// stress distribution of those stresses (where they bend the section) and sigma_com,Ed from
// their faces.
int Check_Plate_Classes(const Plate_Class_Input* in, Plate_Class_Result* out);

// The class limits of one plate: 1, 0 without input.
int Calc_Plate_Class(const Plate_Input* in, Plate_Result* out);
