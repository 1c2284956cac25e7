// National annexes (NAD): one set of nationally determined parameters of the Eurocodes,
// held as a short header and one block per Eurocode part: EN 1990 (EC0), EN 1992 (EC2,
// nad/nadec2.h), EN 1993-1-1 and -1-8 (EC3), EN 1995 (EC5), EN 1996 (EC6), EN 1999 (EC9).
//
// This module owns the active annex: the shipped annex "Deutschland"
// ("DATA\NAD\Deutschland.NAD") read over the Eurocode standard set on the first request and
// unchanged for the rest of the run. The concrete material record and the concrete design read its
// EC2 block (Get_NAD_EC2), the timber strength lookup its EC5 block (Get_NAD_EC5). The
// other blocks are read from and written to annex files whole (nad/nadfile.h).
#pragma once

#include "nad/nadec2.h"

// EN 1990: partial factors for actions and combination coefficients.
struct NAD_EC0_Data {
  int version;                       // EC0 section version last read; 0 initially
  double building_factors[4][7][2];  // four groups of seven (unfavourable, favourable)
  double psi[12][4];                 // psi_0, psi_1, psi_2 and a fourth coefficient, rows:
                                     // imposed loads A/B, C/D, E, F, G, H, snow up to
                                     // 1000 m, snow above, wind, temperature,
                                     // settlements, other actions
  double bridge_factors[4][15][2];   // four groups of fifteen (unfavourable, favourable)
  double psi_bridge_1[14][3];        // psi_0, psi_1, psi_2 of road bridges
  double psi_bridge_2[7][3];         // the same for footbridges
  double psi_bridge_3[31][3];        // the same for railway bridges
  double psi_last[3];                // one further row

  bool operator==(const NAD_EC0_Data&) const = default;
};

// EN 1993-1-1.
struct NAD_EC3_1_Data {
  int version;
  double gamma_m[2][3];  // two rows of gamma_M0, gamma_M1, gamma_M2
  int setting_1;
  double factor_1;
  double lambda_lt0;  // lateral-torsional buckling: plateau length, 6.3.2.3
  double beta_lt;     // lateral-torsional buckling: beta, 6.3.2.3
  int setting_2;
  double factor_2;
  int setting_3;
  double factor_3;

  bool operator==(const NAD_EC3_1_Data&) const = default;
};

// EN 1993-1-8 (joints) and EN 1993-1-9 (fatigue).
struct NAD_EC3_8_Data {
  int version;
  double joint_factors[6];  // partial factors of joints
  int setting;
  double eta;
  double fatigue_factors[4];  // gamma_Mf by assessment method and consequence class
  double gamma_m_ser;

  bool operator==(const NAD_EC3_8_Data&) const = default;
};

// EN 1993.
struct NAD_EC3_Data {
  int annex_code;  // copy of the header's annex code
  NAD_EC3_1_Data ec3_1;
  NAD_EC3_8_Data ec3_8;

  bool operator==(const NAD_EC3_Data&) const = default;
};

// EN 1995 (timber).
struct NAD_EC5_Data {
  int annex_code;  // copy of the header's annex code; nonzero selects the national rules
  int version;     // EC5 section version
  int setting_1;
  int setting_2;
  double gamma_m[10];  // partial factors for materials
  int setting_3, setting_4, setting_5, setting_6, setting_7, setting_8, setting_9;
  double factor_1, factor_2, factor_3;
  double factor_4;
  double k_mod[5][3];  // by load-duration class (permanent .. instantaneous) and service class
  double k_def[3];     // deformation factor for service classes 1 to 3
  double deflection_limits[3][2];  // span divisors (beams, cantilevers), three limits
  int shear_rule;  // 2: glued laminated timber of the DIN group takes f_v,k = 3.5 N/mm^2
  int setting_10;
  double k_cr[2];  // crack factors for shear
  int switch_1, switch_2, switch_3, switch_4;
  double value_1, value_2, value_3, value_4;

  bool operator==(const NAD_EC5_Data&) const = default;
};

// EN 1996 (masonry).
struct NAD_EC6_Data {
  int annex_code;
  double factors[4];

  bool operator==(const NAD_EC6_Data&) const = default;
};

// EN 1999 (aluminium).
struct NAD_EC9_Data {
  int annex_code;
  int version;
  double partial_factors[10];

  bool operator==(const NAD_EC9_Data&) const = default;
};

constexpr int kNadNameSize = 26;  // 25 characters and the terminating zero

// One national annex.
struct NAD_Data {
  int base_code;   // identification number; 19 for the standard set, negative: none loaded
  int annex_code;  // 0 for the standard set; copied into the blocks when an annex is loaded
  char name[kNadNameSize];
  NAD_EC0_Data ec0;
  NAD_EC2_Data ec2;
  NAD_EC3_Data ec3;
  NAD_EC5_Data ec5;
  NAD_EC6_Data ec6;
  NAD_EC9_Data ec9;

  bool operator==(const NAD_Data&) const = default;
};

constexpr int kNadStandardBaseCode = 19;
constexpr const char* kNadStandardName = "EC-Standard";
constexpr const char* kNadShippedName = "Deutschland";

// --- blocks at their initial values ----------------------------------------------------
void Init_NAD_EC0(NAD_EC0_Data* block);
void Init_NAD_EC3(NAD_EC3_Data* block);  // annex_code 0 and both records
void Init_NAD_EC3_1(NAD_EC3_1_Data* record);
void Init_NAD_EC3_8(NAD_EC3_8_Data* record);
void Init_NAD_EC5(NAD_EC5_Data* block);
void Init_NAD_EC6(NAD_EC6_Data* block);
void Init_NAD_EC9(NAD_EC9_Data* block);

// Fills a whole annex with the standard set: base code 19, annex code 0, "EC-Standard",
// every block at its initial values, the EC2 block of code family 4. Every field of the
// header and every block is overwritten.
void Init_NAD_Standard(NAD_Data* annex);

// Stores an annex name read from a file or store: its first 25 characters, control
// characters (line breaks) as blanks, so a name always stays on its header line.
void Set_NAD_Name(NAD_Data* annex, const char* text);

// --- the active annex -------------------------------------------------------------------
// Puts the standard set into the active annex.
void Reset_NAD();

// EC2 block of the active annex; the first request of any block loads the annex. Never
// null; the block lives until the program ends and callers only read it.
const NAD_EC2_Data* Get_NAD_EC2();

// A number that changes whenever the active annex is written (reset, loaded, back to the
// start), so that values derived from it can be kept until it changes. Ask after the block
// accessor: the first request loads the annex.
unsigned long long Get_NAD_Stand();

// EC5 block of the active annex; same terms as Get_NAD_EC2.
const NAD_EC5_Data* Get_NAD_EC5();

// The whole active annex (header and every block), loading it on first use like the two
// block accessors.
const NAD_Data* Get_NAD_Active();

// Makes "Deutschland" the current annex (converting an old annex store once) and
// activates it.
void Set_NAD();

// Resets the active annex to the standard set and loads the current annex over it; the
// result of Load_NAD. A failed load leaves the standard set and says so once on stderr.
int Activate_NAD();

// Loads the shipped annex "DATA\NAD\<name>.NAD" over the record and copies the header's
// annex code into the EC2, EC3, EC5, EC6 and EC9 blocks; 1 loaded, 0 not loaded (DATA
// not set, file missing, no "NAD/Version" header, or refused by the check of its numbers:
// the record is unchanged).
int Load_NAD(const char* name, NAD_Data* annex);

// The name of the annex that was asked for but could not be loaded (the Eurocode standard
// set stands in for it), or null when it is loaded. Loads the annex when nothing has asked
// for it yet.
const char* NAD_Not_Loaded();

// Where and why the current annex was refused ("<file> line 179: EC2 gamma_c[0] -1.5
// outside 1..3 (...)"): a number of it missing, not a number or outside the range of its
// field. Nothing may be designed then; the record holds the standard set. Null when it was
// not refused. Loads the annex when nothing has asked for it yet.
const char* NAD_Refused();

// Back to the state at program start (nothing loaded, no current annex, the fallback
// message not yet said), so tests can start fresh.
void Reset_NAD_Module();
