// Reinforced-concrete material record: one concrete and reinforcement material set of a
// design request, StahlBeton_Struct, with its concrete items (Beton_Struct), reinforcement
// items (Bewehrung_Struct), partial factors, design code and a private copy of the
// concrete block of the national annex (NAD_EC2_Data, nad/nadec2.h). The module owns the
// record's life cycle (Make/Init/Reset/Free/Copy), its normalisation and the derivation of
// every value that was not given (Calc_StahlBeton_Werte, with the tables and formulas of
// material/stbwerte.h), and the two values by code that read a record or an annex block
// (Get_Teilsicherheitsbeiwerte, Limit_Druckzonenhoehe).
//
// Serves the member design (fills grade numbers, code flags and given values, then derives),
// the reinforced-concrete section kernel (reads the derived design values of the first
// concrete item and of the reinforcement items) and the check levels (material/niveau.h).
//
// Units: stresses in N/mm^2, strains in per mille (compression negative), E in N/mm^2,
// densities in kg/m^3. A stored value below 0.001 (a strain: of magnitude below 0.001)
// counts as not given and is derived from the grade or type number.
//
// What the section kernel reads after Calc_StahlBeton_Werte (first concrete item `beton[0]`,
// reinforcement items `bewehrung[0]` and `bewehrung[1]`):
//   concrete: f_cd = alpha f_ck / gamma_c (design strength of the plateau; under DIN 1045
//             (1988) beta_R), eps_c2 (strain at the end of the parabola), eps_cu2 (ultimate
//             strain), n (exponent of the parabola; with law 1 the k of EN 1992-1-1 (3.14)),
//             law (curve code: 0 parabola-rectangle, 1 the curve of the nonlinear check),
//             f_ctm (tensile strength of the law), eps_ctu and eps_ct (ultimate tensile
//             strain and strain at the tensile strength, per mille, 0 when not given),
//             eps_imposed (magnitude of an imposed shrinkage strain, set by a check level).
//   reinforcement: f_yd = f_yk / gamma_s, f_td = f_tk / gamma_s (stress at eps_uk), eps_uk
//             (characteristic), eps_ud (design ultimate strain: 25 per mille for every steel
//             under DIN 1045-1, DIN-Fb 102 and EN 1992 with the German annex, DIN EN
//             1992-1-1/NA NDP 3.2.7(2); 0.9 eps_uk under EN 1992 without an annex; eps_uk
//             otherwise; never above eps_uk; its stress Get_Bewehrung_ftud), eps_lim (strain
//             limit of the
//             design: the yield strain f_yd / E_s, or the strain that follows from a given
//             x/d, at most eps_ud), E_s.
//   record: net_section (the steel laws subtract the concrete stress when set), gamma_c,
//             gamma_s, xi (x/d of the strain limit; DIN 1045 (1988) 0).
// The kernel works in kN/m^2 and plain strains: stresses x 1000, strains x 0.001.
#pragma once

#include "material/stbwerte.h"

struct NAD_EC2_Data;

// Concrete item.
struct Beton_Struct {
  int grade;        // grade number: 0-4 old, 5-29 table, 30 and above free (stbwerte.h)
  int lightweight;  // 1 = lightweight concrete (a C grade of density at most 2000)
  double f_ck;      // characteristic cylinder strength
  double reserve_1;
  double eps_c2;       // strain at the end of the parabola (negative)
  double eps_cu2;      // ultimate compressive strain (negative)
  double n;            // exponent of the parabola; k of the nonlinear curve with law 1
  double E_cm;         // secant modulus
  double rho;          // density
  double f_ctm;        // mean tensile strength
  double f_cm;         // mean compressive strength
  double eps_imposed;  // magnitude of the shrinkage strain imposed by a check level
  double reserve_2;
  double reserve_3;
  double phi;       // creep coefficient (the member design stores phi_factor x phi(t, t0))
  double eps_cs;    // shrinkage strain (negative: shortening)
  int creep_flag;   // the member design computes phi (material/kriech.h)
  int shrink_flag;  // the member design computes eps_cs (material/kriech.h)
  // Inputs of the creep and shrinkage computation, set by the member design.
  int cement_class;           // 0 "32.5 N" ... 5 "52.5 R"
  double rh;                  // relative humidity, %
  double a_c;                 // concrete area, cm^2
  double u;                   // perimeter exposed to drying, cm
  double h0;                  // notional size 2 A_c / u, mm
  double t0;                  // age at loading, days
  double t_s;                 // age at the start of drying, days
  double t;                   // age considered, days
  double phi_factor;          // factor applied to phi(t, t0)
  double moment_ratio;        // quasi-permanent to design moment
  char name[kStbNameLaenge];  // grade name (" C30/37")
  double f_cd;                // design compressive strength alpha f_ck / gamma_c
  double eta_1;               // lightweight factor (1.0 for normal-weight concrete)
  double f_ctk005;            // 5 % fractile of the tensile strength, 0.7 f_ctm
  double eps_ctu;             // ultimate tensile strain, per mille
  double eps_ct;              // strain at the tensile strength, per mille
  double alpha;               // factor of f_ck in f_cd (alpha_cc)
  int law;                    // 0 parabola-rectangle values, 1 values of the nonlinear check
};

// Reinforcement item.
struct Bewehrung_Struct {
  int type;        // type number: 0-12 built-in, 13 and above user-defined (stbwerte.h)
  double f_y;      // yield strength used (at most f_yk)
  double f_yk;     // characteristic yield strength
  double f_tk;     // characteristic tensile strength
  double cleared;  // cleared by every derivation
  double eps_uk;   // characteristic strain at maximum force, per mille
  double eps_lim;  // strain limit of the design, per mille
  double E_s;      // modulus of elasticity
  double reserve;
  char name[kStbNameLaenge];  // type name (" B500B    ")
  double f_yd;                // design yield strength f_yk / gamma_s
  double f_td;                // design tensile strength f_tk / gamma_s
  double eps_ud;              // design ultimate strain, per mille (EN 1992-1-1 3.2.7(2))
  double ftk_cal;             // tensile strength of the design line at eps_ud (German rules,
                              // B500: f_tk,cal 525); 0: the steel's own line
};

// Design stress at eps_ud: f_tk,cal / gamma_s where the German rules give f_tk,cal, else on the
// rising branch from (f_yd / E_s, f_yd) to (eps_uk, f_td); f_td for a record whose eps_ud was
// never derived (below 0.001).
double Get_Bewehrung_ftud(const Bewehrung_Struct& w);

// Depth of the compression zone x/d of a strain plane with the ultimate strain eps_cu2 at the
// compressed edge (negative) and the strain eps_s in the tension steel (positive), both per
// mille: x/d = -eps_cu2 / (eps_s - eps_cu2), the compatibility of strains (EN 1992-1-1
// 6.1 (2)); -1.0 when eps_s - eps_cu2 is not positive.
double Druckzone_Bei_Dehnung(double eps_cu2, double eps_s);

// Material record of a design request.
struct StahlBeton_Struct {
  int new_codes;         // 0 = DIN 1045 (1988); 1 = a newer code (normalised to 0 or 1)
  int din_fb102;         // DIN-Fb 102
  int oenorm;            // ÖNORM B 4700
  int en1992_1;          // EN 1992-1-1
  int en1992_2;          // EN 1992-2
  int situation;         // design situation: 0 persistent and transient, 1 accidental, 2, 3 further
  int fire_situation;    // member-design setting (fire design), zeroed by the reset
  int net_section;       // member-design setting: steel laws subtract the concrete stress
  double gamma_c;        // partial factor of concrete
  double gamma_s;        // partial factor of reinforcement
  int check_level;       // value set of a check level (niveau.h): 1 nonlinear, 2, 3 reduced
                         // linear, 4 none, others design values
  double modulus_ratio;  // E_s / E_c of check level 3
  int n_beton;           // number of concrete items
  int n_bewehrung;       // number of reinforcement items
  Beton_Struct* beton;   // owned
  Bewehrung_Struct* bewehrung;  // owned
  NAD_EC2_Data* ec2;            // owned: the record's own concrete block of the annex
  int nonlinear;  // values of the nonlinear analysis wanted (Calc_StahlBeton_Werte step 7)
  double xi;      // x/d from which the strain limit follows; 0 = not given
  double xi_limit;  // limit of x/d written by the section design core's set-up; 0 = none
};

// Code numbers of the record (Get_StahlBeton_Norm).
constexpr int kNormDIN1988 = 0;
constexpr int kNormDIN = 1;  // DIN 1045-1
constexpr int kNormDINFb = 2;
constexpr int kNormOENORM = 3;
constexpr int kNormEN = 4;    // EN 1992-1-1
constexpr int kNormEN2 = 21;  // EN 1992-2

// Code number of the record's flags, taken in the order new-codes flag 0 (0), DIN-Fb 102 (2),
// EN 1992-1-1 (4), EN 1992-2 (21), ÖNORM (3), otherwise 1.
int Get_StahlBeton_Norm(const StahlBeton_Struct* record);

// Code family of the derivation (stbwerte.h): new-codes flag 0 - 0; an EN flag - 4; ÖNORM
// - 3; otherwise 1.
int Get_StahlBeton_Familie(const StahlBeton_Struct* record);

// Frees old arrays, allocates n_beton concrete items, n_bewehrung reinforcement items and
// the EC2 block (all zeroed), fills the block with Init_NAD_EC2 for family 1 and resets
// all values. 0 on success; 1 when an allocation failed (what was allocated stays attached
// for Free_StahlBeton_Struct) or the record is null.
int Make_StahlBeton_Struct(StahlBeton_Struct* record, int n_beton, int n_bewehrung);

// Sets counts and array pointers of a record in an undefined state to zero without freeing,
// then resets it.
void Init_StahlBeton_Struct(StahlBeton_Struct* record);

// Every flag, factor and value of the header and of every item 0, every name empty. The
// EC2 block is not touched.
void Reset_StahlBeton_Struct(StahlBeton_Struct* record);

// Frees the item arrays and the EC2 block, clears the pointers and the counts; null is
// accepted.
void Free_StahlBeton_Struct(StahlBeton_Struct* record);

// Copies one item; nothing when either pointer is null.
void Copy_Beton_Struct(const Beton_Struct* from, Beton_Struct* to);
void Copy_Bewehrung_Struct(const Bewehrung_Struct* from, Bewehrung_Struct* to);

// Makes `to` with the counts of `from` and copies the header, every item and the EC2 block
// (a deep copy). 0 on success; 1 when a pointer is null, both are the same record or an
// allocation failed.
int Copy_StahlBeton_Struct(const StahlBeton_Struct* from, StahlBeton_Struct* to);

// Writes given material values. Mode 0, the first concrete item: f_ck = v1,
// alpha = v2 / v1 (v2 is alpha f_ck), eps_c2 = v3, eps_cu2 = v4, n = v5, E_cm = v6,
// f_ctm = v7; f_cd and f_cm cleared. Mode 1, reinforcement item `item`: f_yk = f_y = v1,
// f_tk = v2, eps_uk = v4, E_s = v5 (v3, v6, v7 unused); the cleared value, f_yd and f_td 0.
// 1 when written, 0 for another mode or a missing item.
int Set_StahlBeton_Material(StahlBeton_Struct* record, int mode, int item, double v1, double v2,
                            double v3, double v4, double v5, double v6, double v7);

// Normalises flags, numbers, densities and factors of the record; 0.
int Check_StahlBeton_Struct(StahlBeton_Struct* record);

// Derives names and values of every item. With take_annex set, a record under EN 1992-1-1
// or EN 1992-2 takes the EC2 block of the active annex (Get_NAD_EC2); under the other codes
// its block gets the initial values of family 1. Result 1 when a reinforcement strain limit
// had to be cut to eps_uk by more than 0.001 or a user-defined reinforcement has no f_yk,
// else 0 (also for a null record).
int Calc_StahlBeton_Werte(StahlBeton_Struct* record, int take_annex);

// Partial factors gamma_c and gamma_s of a code number (not a family) for a design
// situation. Code 0: 1.0 and 1.0. Codes 4 and 21: situation 0 the annex block's factors of
// "ständig/veränderlich" (1.5, 1.15 without a block), 1 those of "außergewöhnlich" (1.2,
// 1.0), 2 the outputs stay, 3 and above and negative situations the block's fatigue factors
// (1.0, 1.0). Other codes (DIN 1045-1 5.3.3): w = 1.1 - 0.002 f_ck (at most 1), situation 0
// 1.5 / w and 1.15, 1 1.3 / w and 1.0, 2 the incoming gamma_c / w, others 1.0 and 1.0;
// both 1.0 when w is below 0.001. Null outputs are skipped.
void Get_Teilsicherheitsbeiwerte(int code, double f_ck, int situation, double* gamma_c,
                                 double* gamma_s, const NAD_EC2_Data* ec2);

// Limit of the relative depth of the compression zone x/d that keeps a section ductile
// (DIN 1045-1 8.2 (3), EN 1992-1-1 5.6.3 (2) with the German annex): from the first concrete
// item, EN 1992-2 0.23 for f_ck >= 54.9 or lightweight concrete, else 0.3; other newer
// codes 0.35 and 0.45. A value below 0.001 or above the limit becomes the limit; unchanged
// for DIN 1045 (1988) and a record without a concrete item.
double Limit_Druckzonenhoehe(const StahlBeton_Struct* record, double xd);

// Limit of x/d of a statically indeterminate member whose moments come from a linear-elastic
// analysis without redistribution. EN 1992-1-1 with the German annex (NCI 5.4 (NA.5)):
// 0.45 up to C50/60, 0.35 from C55/67 and for lightweight concrete (Limit_Druckzonenhoehe),
// compression reinforcement beyond. 0.0 (none: the steel's yield strain bounds x/d) for the
// recommended values, whose 5.4 sets no limit and whose 5.5 (4) limits x_u/d only where
// moments are redistributed, and for every other code.
double Druckzonengrenze_Elastisch(const StahlBeton_Struct* record);
