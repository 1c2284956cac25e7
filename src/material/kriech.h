// Creep, shrinkage and strength development of concrete. Serves the reinforced-concrete
// member design, which stores phi(t, t0) and eps_cs(t) in a concrete item of the material
// record (material/stbmat.h) when the item's creep or shrinkage flag is set, and the
// fatigue check (beta_cc).
//
// Two rule sets, chosen by one module-wide code number (Set_Kriech_Norm, 1 at start):
// - 4 (EN 1992-1-1) and 21 (EN 1992-2): EN 1992-1-1, 3.1.2 (beta_cc), 3.1.4 and Annex B;
// - every other number: DIN 1045-1, 9.1.4 and its annex on creep and shrinkage.
// The member design sets the code number of its material record before it computes.
//
// Units: times in days, strengths in N/mm^2, the notional size h0 = 2 A_c / u in mm, the
// relative humidity RH in per cent. Shrinkage strains are in per mille, negative for
// shortening and positive for swelling (DIN 1045-1 in air of RH >= 99 beta_s1).
//
// Cement classes are given by index: 0 "32.5 N", 1 "32.5 R", 2 "42.5 N", 3 "42.5 R",
// 4 "52.5 N", 5 "52.5 R". A class outside 0 to 5 cannot be evaluated: the functions then
// return -1.0 and raise the module's error word (Get_Kriech_Fehler), which the caller must
// read after Calc_Schwinddehnung, whose -1.0 is also a possible strain.
#pragma once

// Number of cement classes (index 0 to 5).
constexpr int kZementKlassen = 6;

// Longest time of the creep and shrinkage functions: 70 years.
constexpr double kKriechZeitMax = 25550.0;

// Sets the code number of the module (4 and 21 the EN rules, every other the DIN rules).
void Set_Kriech_Norm(int code);
int Get_Kriech_Norm();

// Cement group of a class index: 0 slow ("S", 32.5 N), 1 normal ("N", 32.5 R, 42.5 N),
// 2 rapid ("R", 42.5 R, 52.5 N, 52.5 R); -1 for an index outside 0 to 5.
int Get_Zement_Gruppe(int cement_class);

// Letter of the cement group of a class ("S", "N", "R"); "?" for an unknown class.
const char* Get_Zement_Buchstabe(int cement_class);

// Nonzero when the last call of Calc_Beta_cc, Calc_Kriechzahl or Calc_Schwinddehnung could
// not determine its value (unknown cement class, t not above 0); every call clears it first.
int Get_Kriech_Fehler();

// Strength-development factor beta_cc(t) = exp(s (1 - sqrt(28 / t))), EN 1992-1-1 (3.2);
// s by cement group under the EN rules, 0.2 under the DIN rules. t in days, above 0;
// -1.0 when t is not above 0 or the class is unknown.
double Calc_Beta_cc(int cement_class, double t);

// Creep coefficient phi(t, t0) of concrete loaded at the age t0 (days), at the age t (days),
// in air of relative humidity rh (%), for the notional size h0 (mm) and the mean strength
// f_cm (N/mm^2). t is capped at 70 years, t0 at t; 0 for h0 or f_cm not above 0.001;
// -1.0 with the error word raised for an unknown cement class or a negative age.
// EN 1992-1-1 Annex B (B.1) to (B.9) and DIN 1045-1, both with beta(f_cm) in the MC 90 form
// 16.76 / sqrt(f_cm).
double Calc_Kriechzahl(double rh, int cement_class, double h0, double t0, double t, double f_cm);

// Total shrinkage strain eps_cs(t) = eps_cd + eps_ca in per mille (negative: shortening) at
// the age t (days) of concrete that dries from the age t_s (days), for rh (%), h0 (mm),
// f_cm and f_ck (N/mm^2; f_ck is read by the EN rules only). t is capped at 70 years, t_s
// at t; 0 for h0 not above 0.001. Each part counts only when its magnitude exceeds 0.001.
// EN 1992-1-1 3.1.4 (3.8) to (3.12) and Annex B.2; DIN 1045-1 9.1.4 and its annex.
// -1.0 with the error word raised for an unknown cement class or a negative age.
double Calc_Schwinddehnung(double rh, int cement_class, double h0, double t_s, double t,
                           double f_cm, double f_ck);

// Size coefficient k_h of the drying shrinkage, EN 1992-1-1 Table 3.3, linear between
// h0 = 100, 200, 300, 500 mm (1.0, 0.85, 0.75, 0.70); 0 for h0 below 0.001.
double Calc_Schwinden_kh(double h0);
