// The concrete block of a national annex (EN 1992): partial factors, strength
// coefficients, cover, minimum reinforcement, moment redistribution, shear and joint shear,
// crack width, fatigue, stress limits, prestress and the switches between the code's
// alternative rules, with the names of the exposure classes, joint roughness classes and
// design situations. One block sits in every national annex (nad/nad.h); the active
// annex's block is handed out by Get_NAD_EC2. The concrete material record keeps a block
// of its own, filled by Init_NAD_EC2 or copied from the active annex with Copy_NAD_EC2, and
// the concrete checks read their parameters from it.
//
// Conventions of the block:
// - Arrays per exposure class follow exposure_names ("---", "X0 ", "XC1" ... "XS3"), arrays
//   per design situation follow situation_names (persistent/transient, fatigue, earthquake,
//   accidental), arrays per joint roughness follow joint_names (indented, rough, smooth,
//   very smooth).
// - Three parallel shear sets: normal concrete (crdc, vmin_factor, k1_sigma, nu_1, nu_2,
//   nu_3, cot_theta_min, cot_theta_max, alpha_cw with the switches vmin_mode, nu_mode,
//   nu3_mode), lightweight concrete (the fields ending in _lw; the strut limits and
//   alpha_cw of the normal set apply) and bridges (the fields ending in _br, used for code
//   family 21). A switch value 1 applies the factor unchanged; with 2 the check applies it
//   in its strength-dependent form (the nu factors times 1 - f_ck/250, f_ck in N/mm^2).
// - A nonzero annex_code selects the national rules of the checks.
// - Fields named par_... and mode_... are stored, read, written and copied here; the
//   concrete checks that read them give them their meaning.
#pragma once

// Code families whose initial values are the Eurocode column of Init_NAD_EC2.
constexpr int kNadFamilyEurocode = 4;
constexpr int kNadFamilyEurocodeBridge = 21;

constexpr int kNadExposureClasses = 12;
constexpr int kNadJointClasses = 4;
constexpr int kNadSituations = 4;

struct NAD_EC2_Data {
  int annex_code;  // copy of the annex code; nonzero selects the national rules
  int version;     // EC2 section version of the last successful read; 0 after a failed read
  char exposure_names[kNadExposureClasses][5];  // exposure classes, index 0 "---"
  char joint_names[kNadJointClasses][11];       // joint roughness classes
  char situation_names[kNadSituations][21];     // design situations
  double c_min_dur[kNadExposureClasses];        // minimum cover for durability [cm]
  double delta_c_dur[kNadExposureClasses];      // addition to the minimum cover [cm]
  double gamma_c[kNadSituations];               // partial factor of concrete
  double gamma_s[kNadSituations];               // partial factor of reinforcing steel
  double gamma_c_2[kNadSituations];             // second set of concrete partial factors
  double gamma_s_2[kNadSituations];             // second set of steel partial factors
  double fatigue_factor_1;                      // first factor of the fatigue check
  double fatigue_factor_2;                      // second factor of the fatigue check
  double par_14;
  double par_15;
  double par_16;
  double alpha_cc;       // long-term coefficient on the compressive strength, EN 1992-1-1 3.1.6
  double alpha_ct;       // the same on the tensile strength
  double alpha_cc_pl;    // alpha_cc of plain concrete, EN 1992-1-1 12.3.1
  double alpha_ct_pl;    // alpha_ct of plain concrete
  double alpha_lcc;      // alpha_cc of lightweight concrete, EN 1992-1-1 11.3.5
  double alpha_lct;      // alpha_ct of lightweight concrete
  double gamma_ce;       // factor on the design modulus for second-order effects, 5.8.6
  double as_min_factor;  // beams: minimum reinforcement, coefficient of f_ctm/f_yk, 9.2.1.1
  double col_as_min_n;   // columns: minimum reinforcement, coefficient of N_Ed/f_yd, 9.5.2
  double par_26;         // further minimum reinforcement; ratio of A_c when mode_95 is 2
  double as_min_ratio;   // beams: minimum reinforcement, lower ratio of b_t d
  double col_as_min_ac;  // columns: minimum reinforcement, ratio of A_c
  double redist_k1;      // moment redistribution k1 .. k6, EN 1992-1-1 5.5
  double redist_k2;
  double redist_k3;
  double redist_k4;
  double redist_k5;
  double redist_k6;
  double par_35;
  double crdc;            // shear: numerator of C_Rd,c (divided by gamma_c), 6.2.2
  double vmin_factor;     // shear: factor of v_min (divided by gamma_c)
  double k1_sigma;        // shear: factor k1 of the axial stress
  double nu_1;            // strength reduction factor nu of V_Ed <= 0.5 b_w d nu f_cd, 6.2.2
  double nu_2;            // strength reduction factor nu of the torsion struts, 6.3.2
  double crdc_lw;         // lightweight concrete: crdc, 11.6.1
  double vmin_factor_lw;  // lightweight concrete: vmin_factor
  double k1_sigma_lw;     // lightweight concrete: k1_sigma
  double nu_1_lw;         // lightweight concrete: nu_1
  double nu_2_lw;         // lightweight concrete: nu_2
  double cot_theta_min;   // lower limit of the strut inclination cot(theta), 6.2.3
  double cot_theta_max;   // upper limit of cot(theta)
  double nu_3;            // strength reduction factor nu_1 of the web struts, 6.2.3
  double nu_3_lw;         // lightweight concrete: nu_3
  double alpha_cw;        // stress state in the compression chord, 6.2.3
  double k_flange;        // flange shear: factor of f_ctd without transverse steel, 6.2.4
  double joint_c[kNadJointClasses];   // joint shear: cohesion coefficient c, 6.2.5
  double joint_mu[kNadJointClasses];  // joint shear: friction coefficient mu
  double joint_nu[kNadJointClasses];  // joint shear: strength reduction factor nu
  double rho_w_min_factor;            // minimum shear reinforcement ratio: factor, 9.2.2
  double par_56;
  double par_57;
  double par_58;
  double k3_crack;    // maximum crack spacing k3, 7.3.4
  double k4_crack;    // maximum crack spacing k4
  double k1_fatigue;  // fatigue strength of concrete: factor k1, 6.8.7
  double par_62;
  double par_63[5];
  double par_64;
  double par_65;
  double par_66;
  double par_67;
  double par_68;
  double par_69;
  double par_70;
  double lambda_lim_factor;  // numerator of the slenderness limit (20 A B C), 5.8.3.1
  double alpha_cc_br;        // bridge set: alpha_cc
  double alpha_ct_br;        // bridge set: alpha_ct
  double crdc_br;            // bridge set: crdc
  double vmin_factor_br;     // bridge set: vmin_factor
  double k1_sigma_br;        // bridge set: k1_sigma
  double cot_theta_min_br;   // bridge set: cot_theta_min
  double cot_theta_max_br;   // bridge set: cot_theta_max
  double alpha_cw_br;        // bridge set: alpha_cw
  double nu_3_br;            // bridge set: nu_3
  double k1_fatigue_br;      // bridge set: k1_fatigue
  double stress_k1;          // stress limitation k1 .. k5, 7.2
  double stress_k2;
  double stress_k3;
  double stress_k4;
  double stress_k5;
  double col_as_min_n_br;   // bridge set: col_as_min_n
  double col_as_min_ac_br;  // bridge set: col_as_min_ac
  double r_sup_1;           // prestressing force, upper factor, first pair, 5.10.9
  double r_sup_2;           // upper factor, second pair
  double r_inf_1;           // lower factor, first pair
  double r_inf_2;           // lower factor, second pair
  int mode_93;              // switch 1, 2
  int col_as_min_mode;      // column minimum reinforcement: switch 1, 2
  int mode_95;              // switch of par_26: 1, 2
  int mode_96;              // switch 1, 2
  int mode_97;              // switch 1, 2
  int vmin_mode;            // v_min: 1, 2
  int nu_mode;              // nu_1 and nu_2: 1, 2
  int vmin_mode_lw;         // lightweight concrete: vmin_mode
  int nu_mode_lw;           // lightweight concrete: nu_mode
  int nu3_mode;             // nu_3: 1, 2
  int nu3_mode_lw;          // lightweight concrete: nu3_mode
  int mode_104;             // switch 1, 2
  int mode_105;             // switch
  int mode_106;             // switch 0, 1
  int mode_107;             // switch 1, 2, 3
  int lambda_mode;          // slenderness limit: 1, 2
  int col_as_min_mode_br;   // bridge set: col_as_min_mode
  int vmin_mode_br;         // bridge set: vmin_mode
  int nu3_mode_br;          // bridge set: nu3_mode
  double par_112;
  double par_113;
  int mode_114;  // switch 0, 1, 2
  // Fire design (EN 1992-1-2); not part of the annex file, set by Set_NAD_EC2_Brandwerte.
  double fireConductivityFactor;  // share of the upper conductivity limit, 3.3.3 (2)
  int fireConductivityMode;       // 1: the fire design chooses the upper or lower limit itself
  double fireAzFactor;            // factor on the damaged zone a_z of high-strength class 1, 6.4.2
  double fireFcFactor;            // factor on the hot concrete strength
  int fireSteelClass;             // 0 class N, else class X of Table 3.2b
  int fireHscClass;               // 0 the class of Table 6.1N by f_ck, 1..3 a given class
  // Fatigue check; not part of the annex file, set by Init_NAD_EC2.
  double steel_fatigue_factor;  // k_s on the steel stresses (gamma_F,fat, EN 1992-1-1 2.4.2.3)

  bool operator==(const NAD_EC2_Data&) const = default;
};

// Fills the block with the initial values of a code family: 4 and 21 (the Eurocode
// families) take the Eurocode values, every other code those of the other families, whose
// joint-shear values follow the material mode word (material/matmode.h). Fields without an
// initial value in a family keep what the block held: r_inf_2 for the Eurocode families,
// stress_k1 .. stress_k5 and the four prestress factors for the others. A null block is
// ignored.
void Init_NAD_EC2(int family, NAD_EC2_Data* block);

// The six fire values, which the annex file does not hold: the recommended set (the fire
// design chooses the conductivity limit, a_z x 1.1 for class 1, f_c x 1.0, steel class N,
// the high-strength class by f_ck, EN 1992-1-2 6.1 (5)); under the German annex
// (annex_code != 0) the upper limit of the conductivity (NA to 3.3.3 (2)).
void Set_NAD_EC2_Brandwerte(NAD_EC2_Data* block);

// Copies every field of source into target except version, par_112 and par_113, which keep
// the target's values; texts are copied up to their terminating zero. Nothing happens when
// either pointer is null.
void Copy_NAD_EC2(NAD_EC2_Data* target, const NAD_EC2_Data* source);
