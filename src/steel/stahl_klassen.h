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
};

struct Plate_Result {
  double eps = 1.0, eps_3 = 1.0;  // eps, and eps' of the stress-dependent class-3 limit
  double alpha = 1.0;             // compressed fraction
  double psi = 1.0;               // stress ratio
  double k_sigma = 0.0;
  double limit[3] = {0.0, 0.0, 0.0};  // c/t limits of classes 1, 2, 3
  // The class-3 limit with eps itself: limit[2] without the eps' of EN 1993-1-1 5.5.2(9).
  double limit_3_eps = 0.0;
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
};

// The ratios of the section for the class demand V (0, 1, 2: required class 3 - V; V + 1000
// the same without the stress-dependent class-3 limit): internal parts, outstands and the eps
// of the required class; 1 classified, 0 for another V (zeros).
int Check_Stahl_Classes(int32_t code, int32_t flags, int V, double fy, double E, double fyd,
                        double k, double* internal, double* outstand, double* eps);

// The ratios of the current section for all three classes at once, with the flags as
// Check_Stahl_Classes sets them (the stress-dependent class-3 limit when asked for, the factor k
// where it is not 1): 1.
int Classify_Stahl_Section(int32_t code, int32_t flags, double fy, double E, double fyd, double k,
                           bool stress_dependent, Plate_Class_Result* out);

// Classifies every plate of the table: 1, 0 without records.
int Check_Plate_Classes(const Plate_Class_Input* in, Plate_Class_Result* out);

// The class limits of one plate: 1, 0 without input.
int Calc_Plate_Class(const Plate_Input* in, Plate_Result* out);
