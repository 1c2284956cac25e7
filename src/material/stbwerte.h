// Concrete and reinforcement values by design code: the grade and type tables of the
// concrete material library and the formulas per code family that derive strengths, moduli,
// strains and factors from a grade number, f_ck and the density. Serves the material record
// (material/stbmat.h), the check levels (material/niveau.h), the grade lists
// (btnwendo2/edbemop.h) and the checks of the member design, which ask for single values.
// The functions that read the national annex or a material record (partial factors,
// compression-zone limit) are in material/stbmat.h.
//
// Code families: 0 DIN 1045 (1988), 1 DIN 1045-1 and DIN-Fb 102, 3 ÖNORM B 4700,
// 4 EN 1992-1-1 and EN 1992-2; a negative family counts as 4, any other number is treated
// like family 1 unless a function says otherwise.
//
// Units: stresses in N/mm^2, densities in kg/m^3, strains in per mille, compression
// negative in the results unless a function says otherwise. A density below 2001 marks
// lightweight concrete, with the factor eta_1 = 0.4 + 0.6 rho / 2200 (EN 1992-1-1 (11.1)).
#pragma once

// Code families of the derivation.
constexpr int kFamilieDIN1988 = 0;
constexpr int kFamilieDIN = 1;
constexpr int kFamilieOENORM = 3;
constexpr int kFamilieEN = 4;

// Grade numbers of concrete: 0-4 the old grades B15 ... B55 (DIN 1045, 1988), 5-19 the
// strength classes C12/15 ... C100/115, 20-29 the Austrian grades, 30 and above free.
constexpr int kBetonAlt = 5;           // number of old grades
constexpr int kBetonTabelleErste = 5;  // first row of the table of newer grades
constexpr int kBetonTabelleLetzte = 29;
constexpr int kBetonCLetzte = 19;  // C100/115
constexpr int kBetonFrei = 30;     // first number of a user-defined concrete

// Type numbers of reinforcement: 0-12 built-in types, 13 and above user-defined.
constexpr int kBewehrungTypen = 13;
constexpr int kBewehrungFrei = 13;
constexpr int kBewehrungB500A = 3;
constexpr int kBewehrungB500B = 4;
constexpr int kBewehrungGFK = 5;     // glass-fibre bar " GFK-Stab"
constexpr int kBewehrungGitter = 6;  // lattice girder " Gitterträger"

// Length of the name fields of the material items, terminating zero included.
constexpr int kStbNameLaenge = 20;

// Density of normal-weight concrete and the largest density of lightweight concrete.
constexpr double kRhoNormal = 2200.0;
constexpr double kRhoLeichtMax = 2000.0;

// --- names -----------------------------------------------------------------------------

// Name of a concrete grade as the material items store it (" B15", " C30/37", " Ö-B40",
// " frei" from 30 on); null for a negative number. Lightweight concrete keeps its C name.
const char* Get_Beton_Name(int grade);

// Name of a reinforcement type (" BSt 220/340" ... " Ö-BSt 600", " frei" from 13 on); null
// for a negative number.
const char* Get_Bewehrung_Name(int type);

// --- concrete --------------------------------------------------------------------------

// f_ck of a grade: family 0 the nominal strength of the old grades 15 ... 55 (else 0);
// other families 12, 20, 28, 33, 36 for the old grades, the table value for 5-29, else 0.
double Get_Beton_fck(int family, int grade);

// Cube strength f_ck,cube of a table grade 5-29, EN 206-1 / EN 1992-1-1 Table 3.1; with the
// lightweight flag the LC cube strength of grades 5-17 (LC12/13 ... LC80/88, EN 1992-1-1
// Table 11.3.1); 0 for any other grade.
double Get_Beton_fck_cube(int grade, int lightweight);

// Design strength of the old grades under DIN 1045 (1988): beta_R 10.5, 17.5, 23, 27, 30;
// 0 for other grades.
double Get_Beton_betaR(int grade);

// Modulus of the old grades 26000, 30000, 34000, 37000, 39000; 0 for other grades.
double Get_Beton_E_alt(int grade);

// Lightweight factor eta_1 = 0.4 + 0.6 rho / 2200 for rho below 2001, else 1.0
// (EN 1992-1-1 (11.1), DIN 1045-1 9.1.7).
double Get_Beton_eta1(double rho);

// Mean compressive strength: f_ck below 12 - f_ck; family 0 - f_ck + 5; otherwise
// f_ck + 8 (EN 1992-1-1 Table 3.1 and, for lightweight concrete, Table 11.3.1).
double Get_Beton_fcm(int family, double f_ck, double rho);

// Ratio of the secant to the tangent modulus: family 1 0.8 + 0.2 f_cm / 88 within 0.8 and
// 1.0 (DIN 1045-1 9.1.3); family 4 1/1.05 (EN 1992-1-1 3.1.5); others 1.0.
double Get_Beton_alpha_i(int family, double f_cm);

// Secant modulus E_cm; the tangent modulus E_c0 goes to *E_c0 when given.
// Family 0 the old-grade modulus (0 for other grades); family 3 old grades and table
// grades from the tables, free grades 22000 (f_cm/10)^0.3; family 4 22000 (f_cm/10)^0.3
// (rho/2200)^2 with E_c0 = E_cm / alpha_i (EN 1992-1-1 Table 3.1, 11.3.2); other families
// E_c0 = 9500 f_cm^(1/3) (rho/2200)^2, E_cm = alpha_i E_c0 (DIN 1045-1 9.1.3, 9.1.7).
double Get_Beton_Ecm(int family, int grade, double f_ck, double rho, double* E_c0);

// Mean tensile strength f_ctm: family 0 0.25 beta_WN^(2/3) of the old grades, else
// default_value; family 3 the table for grades 5-29, the EN formula for free grades;
// families 1 and 4 0.3 f_ck^(2/3) below f_ck 54.9, else 2.12 ln(1 + f_cm/10) (EN 1992-1-1
// Table 3.1); times eta_1 for rho below 2001 (EN 1992-1-1 (11.3.1)).
double Get_Beton_fctm(int family, int grade, double f_ck, double rho, double default_value);

// Exponent n of the parabola: family 0 2.0; family 4 2.0 up to f_ck 50, else
// 1.4 + 23.4 ((90 - f_ck)/100)^4, at least 1.4 (EN 1992-1-1 Table 3.1); families 1 and 3
// 2.0 for the old grades, otherwise the table.
double Get_Beton_n(int family, int grade, double f_ck);

// Strains of the parabola-rectangle diagram: returns eps_c2, writes eps_cu2 (both
// negative). EN 1992-1-1 Table 3.1 and 11.3.5 under family 4, the DIN 1045-1 table with its
// lightweight limit -3.5 eta_1 under families 1 and 3, -2.0 and -3.5 under family 0.
double Get_Beton_eps_c2(int family, int grade, double f_ck, double rho, double* eps_cu2);

// Strains of the bilinear diagram: returns eps_c3, writes eps_cu3; the same scheme as
// Get_Beton_eps_c2 (family 0 -1.35 and -3.5).
double Get_Beton_eps_c3(int family, int grade, double f_ck, double rho, double* eps_cu3);

// Strains of the diagram for nonlinear analysis: returns eps_c1, writes eps_cu1. Family 0
// -2.0 and -3.5; lightweight concrete -f_cm / E_cm (both); family 4 0.7 f_cm^0.31 <= 2.8 and
// 3.5 or 2.8 + 27 ((98 - f_cm)/100)^4 (EN 1992-1-1 Table 3.1); families 1 and 3 the table.
// -1.0 (both) when E_cm of a lightweight concrete is 0.
double Get_Beton_eps_c1(int family, int grade, double f_ck, double rho, double* eps_cu1);

// Plasticity number k = E_c0 |eps_c1| / f_cm = -E_cm eps_c1 / (alpha_i f_cm 1000), at least
// 1 / alpha_i (EN 1992-1-1 (3.14), DIN 1045-1 (63)); -1.0 for f_cm not above 0.001.
double Get_Beton_k(int family, double f_cm, double E_cm, double eps_c1);

// Minimum effective tensile strength of the crack check: family 0 0.25 x 35^(2/3);
// otherwise 2.5 for lightweight, 3.0 for normal-weight concrete.
double Get_Beton_fct_eff_min(int family, int lightweight);

// Shear factor tau of ÖNORM B 4700: the Austrian table for grades 20-29, else
// 0.09 f_ck^(1/3).
double Get_Beton_Schubfaktor(int grade, double f_ck);

// Grade number (5-29) of the table row that serves a free grade of strength f_ck: the
// first row within 0.001 of f_ck, else the first row whose f_ck + 0.1 exceeds it, else the
// strongest class C100/115.
int Get_Beton_Index_fck(double f_ck);

// Factor w = 1 / gamma_c' = 1.1 - f_ck / 500, at most 1, by which DIN 1045-1 5.3.3 (8) divides
// the partial factors of high-strength concrete (below 1 from C55/67 on).
double Get_Beton_Hochfest_Faktor(double f_ck);

// Partial factor of plain concrete with w = 1.1 - 0.002 f_ck (at most 1): situation 0
// 1.8 / w, 1 and negative 1.55 / w, 2 1.2 x gamma_c, others 1.0; gamma_c unchanged when w
// is below 0.001 (DIN 1045-1 5.3.3).
double Get_Gamma_c_unbewehrt(int situation, double f_ck, double gamma_c);

// --- reinforcement ---------------------------------------------------------------------

// f_yk of a type; 0 for user-defined (13 and above) and negative types.
double Get_Bewehrung_fyk(int type);

// E_s of a type (210000 for the old types 0-2); 0 for user-defined and negative types.
double Get_Bewehrung_Es(int type);

// Tensile strength f_tk of a type for the yield strength f_yk, and its eps_uk into *eps_uk:
// types 0-2 f_yk and 5.0; types 3-12 f_yk x (f_t/f_y)_k and the type's eps_uk (the
// glass-fibre bar, whose eps_uk follows from f_yd, leaves *eps_uk untouched); other types
// f_yk with *eps_uk untouched.
double Get_Bewehrung_ftk(int type, double f_yk, double* eps_uk);

// 1.0 for the types of high ductility (B500B, B550B, B600B: class B of EN 1992-1-1
// Annex C), 0 for the others.
double Get_Bewehrung_Duktilitaet(int type);
