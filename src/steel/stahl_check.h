// Steel-check interface of the beam analysis: the options of the section check, the current
// profile and grade (one cross-section definition), the utilisation of the profile under one
// set of internal forces, and the list of the twelve steel grades for the input panel and the
// output list. Owns the check options and the current definition, static for the run;
// allocates nothing. Serves the beam analysis, the input panel and the output list.
#pragma once

#include <cstdint>
#include <cstdio>

#include "material/holz.h"
#include "steel/querschnitt_def.h"
#include "steel/stahl_klassen.h"

struct Stahl_Section;

struct Stahl_Check_Options {
  int plastic;           // 1: plastic cross-section check (method option 1), 0 elastic
  int option[7];         // options 4 to 10, stored unchanged
  int option3_zero;      // 1 when option 3 is 0
  int ct;                // check of the width-to-thickness limits
  double gamma_M;        // partial factor of the section and the buckling check
  int32_t grades[12];    // grade rows of the grade list
  int first_use_done;    // 1 after the first call of Set_Stahl_Check_Options
  int fixed_result;      // nonzero: the utilisation is 999.0 without a check
  std::FILE* import;     // open file of imported sections for the profile module
  int32_t section_word;  // copied into every member section
  int report;            // full-output switch of the check
  int three_plate;       // option of the three-plate model
};

extern Stahl_Check_Options Stahl_Check_Options_Data;

// The current profile.
extern Querschnitt_Def Stahl_Profile_Def;

// Options of the following checks: plastic section check when methode is 1, elastic
// otherwise; the c/t limits of EN 1993-1-1 Table 5.2 when ct is nonzero; eight further
// switches and the partial factor gamma_M of the section check. The first call also sets the
// profile module's value mode, the solver's check switch and invalidates the section cache.
// 1.
int Set_Stahl_Check_Options(int methode, int ct, int o3, int o4, int o5, int o6, int o7, int o8,
                            int o9, int o10, double faktor);

// The current profile by name with the grade of the grade list (0..11): the result of
// completing it from the profile table (1).
int Set_Stahl_Profile(int guete, const char* profil);

// Utilisation of the current profile (1.0 = 100 %) under N (kN), M (kNm) and V (kN); with the
// c/t switch on, the larger of it and the plates' c/t ratios to the limits of the required
// class. -1.0 when the check cannot be made (the section cannot be described or computed).
double Get_Stahl_Utilization(double N, double M, double V);

// Why the plastic method did not give a utilisation (the elastic check then did).
enum Stahl_Plastic_Reason {
  kStahl_Plastic_Ran = 0,             // it ran (or the elastic method was asked for)
  kStahl_Plastic_Shape = 1,           // no three-plate model of the section's shape
  kStahl_Plastic_Section = 2,         // the plates cannot verify the section
  kStahl_Plastic_Shear = 3,           // the shear stresses exceed the plates' capacity
  kStahl_Plastic_Flange_Bending = 4,  // the flanges' bending moments (with shear)
  kStahl_Plastic_Bending = 5,         // the bending moments of a tube, bar or rectangle
  kStahl_Plastic_Normal_Force = 6,    // the normal force (with shear and flange bending)
  kStahl_Plastic_Moment = 7,          // the moment about y (with all the above)
  kStahl_Plastic_Unknown = 8,         // the method failed
  kStahl_Plastic_Class3 = 9,          // the section is of class 3 (or beyond): elastic check
};

// How one utilisation was found, for the output list.
struct Stahl_Utilization_Info {
  int status;          // status word of the check; 0 when the section could not be described
  int plastic_asked;   // 1 when the plastic method was asked for
  int plastic;         // 1 when the plastic method gave the utilisation
  int reason;          // Stahl_Plastic_Reason: why the plastic method asked for did not
  int ct_governs;      // 1 when the plates' c/t ratio is larger than the stress utilisation
  int required_class;  // cross-section class the c/t ratios refer to (1-3), 0 not classified
  // 1 when class 3 was required, a plate lies beyond its class-3 limit of EN 1993-1-1
  // Table 5.2 with eps, and eps' = eps sqrt(f_yd / sigma_com,Ed) of 5.5.2(9) holds the section
  // in class 3 (ct within 1)
  int class3_by_stress;
  double utilisation;   // as Get_Stahl_Utilization
  double stress;        // utilisation of the method that ran
  double ct;            // larger c/t ratio to the limit of the required class (0 without c/t)
  double limit_moment;  // limit moment of the plastic method [kNm], 0 without
  // 1 when class 3 was required and a plate lies beyond its class-3 limit even with eps'
  // (ct above 1): the section is of class 4 (no check with effective section values)
  int class4;
  double ct_eps;                   // eps of the limit ct refers to (eps' for class 3); 0 without
  int ct_eps_prime;                // 1 when that is eps' of 5.5.2(9), above eps
  Plate_Class_Governing ct_plate;  // the plate that set ct
  int ct_plate_upright;            // 1 when that plate runs upright in the section
};

// Get_Stahl_Utilization with the account of how it was found (info may be null).
double Get_Stahl_Utilization_Info(double N, double M, double V, Stahl_Utilization_Info* info);

// The account of the last utilisation found (all zero before the first).
const Stahl_Utilization_Info& Get_Stahl_Last_Utilization_Info();

// The reason as a list text in code page 850 ("" for kStahl_Plastic_Ran, null never).
const char* Get_Stahl_Plastic_Reason_Text(int reason);

// The check of one point of the definition at the relative position: forces N, Vy, Vz, T, My,
// Mz, Tw, Mw (kN, kNm, kNm²), nine result pointers (steel/stahl_nachweis.h); the check's
// status word, 0 when the member section could not be described.
int32_t Check_Stahl_Point(const Querschnitt_Def* def, double position, const double forces[8],
                          double* const results[9], double gamma_M, std::FILE* import);

// Builds the member section of the definition at the position (zeroed first with clear): 0
// when the description fails (state -1); else the three-plate model's result with the
// plastic method, nonzero otherwise.
int Make_Stahl_Section(const Querschnitt_Def* def, double position, Stahl_Section* section,
                       int clear);

// Grade id of the list index (outside 0..11 counts as 0), with the Eurocode table bit when
// eurocode is 1.
int32_t Get_Stahl_Grade_Id(int index, int eurocode);

// Name of the grade of the list index (0..11).
const char* Get_Stahl_Grade_Name(int index);

// The twelve steel grades in the order of the grade index; count 12.
const Choice_Entry* Get_Stahl_Grade_List(int* anzahl);

// Back to the state at program start (tests).
void Reset_Stahl_Check();
