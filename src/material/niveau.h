// Material values of a check level: the section design core of the member design checks a
// section at several levels (nonlinear check with mean values, reduced linear values, the
// factors of another design situation). Set_Nachweis_Niveau_Polynom saves the current
// values of a material record (material/stbmat.h) and rewrites them for the record's
// check level and the given partial factors; Reset_Nachweis_Niveau_Polynom restores them
// and derives the record again. The saved state is one module instance: one record at a
// time can be switched, and set and reset come in pairs around one check.
//
// Check levels (StahlBeton_Struct::check_level) of the first concrete item:
//   1      nonlinear check: f_cd = f_cm / gamma_c, E_cm and f_ctm / gamma_c, for a table
//          grade eps_c2, eps_cu2 = eps_c1, eps_cu1 and n = k (EN 1992-1-1 3.1.5), law 1;
//   2, 3   linear values with a plateau: f_cd = alpha f_ck / gamma_c and a linear branch of
//          slope E' up to f_cd (level 2 E' = E_cm / gamma_c, level 3 E' = E_s / modulus
//          ratio / gamma_c, else the bilinear diagram of EN 1992-1-1 3.1.7 (2)), n = 1, law 0;
//   4      the values stay; only the factors change;
//   others design values f_cd = alpha f_ck / gamma_c with E_cm and f_ctm / gamma_c, law 0.
// Every level but 4 also sets the reinforcement's f_yd, f_td and the yield strain as the
// strain limit with gamma_s. Levels other than 4 set the item's grade number to 30, so
// that a later derivation keeps the switched values. A creep coefficient phi scales the
// strains by 1 + phi and the modulus by 1 / (1 + phi); a shrinkage shortening is stored as
// the item's imposed strain.
#pragma once

struct StahlBeton_Struct;

// Saves the record's values and switches them to its check level with the partial factors
// gamma_c and gamma_s (a factor below 0.001 counts as 1.0); variant 1 takes the annex
// block's fatigue factors instead (1.0 and 1.0 without an EN code or block) and alpha = 1.0. A
// second call without a reset saves the values already switched. 1; 0 when the save arrays cannot
// be allocated (the record is then unchanged) or the record is null.
int Set_Nachweis_Niveau_Polynom(StahlBeton_Struct* record, double gamma_c, double gamma_s,
                                int variant);

// Writes the saved values back into the record, derives it again (Calc_StahlBeton_Werte
// without taking the annex) and releases the saved state. 1; 0 when nothing is saved (the
// record is then unchanged).
int Reset_Nachweis_Niveau_Polynom(StahlBeton_Struct* record);

// 1 while values are saved.
int Is_Nachweis_Niveau_Gesetzt();
