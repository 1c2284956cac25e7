// Design of one reinforced-concrete beam point (bending, shear and crack minimum
// reinforcement) for the beam's concrete check: translates the point (beam/stab_bempunkt.h)
// into bar options, a design request and one design load, runs the design driver
// (bemess/btn015bem.h) for task 41 (bending and shear, EN 1992-1-1) and, with the crack
// check, task 42, and writes reinforcement, ratio and flags back.
//
// State: one request, ten loads and one result record for the run (reused at every call),
// the checked options of the last section and switches (they do not depend on M and V),
// the result of the last crack task that checked the minimum reinforcement only (it does
// not depend on M and V either), and a cache of the designs of this run keyed by the
// point's complete input, so that the five combinations of every point and the points of a
// beam that repeat a pair (M, V) are designed once. All of it is forgotten by itself when
// the host application or the active annex's concrete values change, and by
// Reset_Stab_Bemessung.
#pragma once

#include "beam/stab_bempunkt.h"

struct Stab_BemeOps;

// Designs the point: clears the outputs and flags, tests the input, designs for M and V and
// fills the reinforcement, the ratio and the flags of the record. Null does nothing.
void Calc_Stab_Bemessung(Stab_BemPunkt* punkt);

// 1 when the input is implausible (h, b >= 0.09 cm; 0.09 <= r <= h/2 - 0.09; d_stab >= 0.09;
// with the crack check wk >= 0.009 mm; every value finite; a concrete class of the job's
// list C12/15 .. C50/60), else 0.
int Check_Stab_BemPunkt(const Stab_BemPunkt* punkt);

// Writes the point's switches into the EN group of a fresh options record and checks it;
// the result of Check_Stab_BemeOps.
int Fill_Stab_BemeOps(const Stab_BemPunkt* punkt, Stab_BemeOps* ops);

// Concrete cover of the compression-side bars (cm) that bounds the shear design's lever arm
// (DIN EN 1992-1-1/NA 6.2.3 (1): z <= max(d - c_v,l - 30 mm, d - 2 c_v,l)): the axis
// distance less half the bar diameter, never below 1 cm.
double Druckbewehrung_Deckung(const Stab_BemPunkt* punkt);

// Largest longitudinal spacing of the stirrups (cm) for the section height h and the
// effective depth d (cm) at the shear force V_Ed with its V_Rd,max (kN): with the German
// annex by DIN EN 1992-1-1/NA Table NA.9.1 (0.7 h <= 30 cm up to 0.3 V_Rd,max, 0.5 h <= 30 cm
// up to 0.6 V_Rd,max, 0.25 h <= 20 cm above), otherwise 0.75 d (EN 1992-1-1 (9.6N)).
double Buegelabstand_Max(double h, double d, double V_Ed, double V_Rd_max, bool deutsch);

// Ratio f_ct,eff / f_ctm of the crack task's minimum reinforcement: the options' value for
// restraint cracking of young concrete (EN 1992-1-1 7.3.2 (2), DIN EN 1992-1-1/NA: below
// f_ctm where the cracks form early), which the beam's points leave as it is.
double Riss_fct_Faktor();

// Forgets the cached designs, the options and the crack task's result.
void Reset_Stab_Bemessung();

// Switches the reuse of designs on (the start) or off: the point cache, the options of the
// last section and the core's cracking-row designs. The results are the same either way.
void Set_Bemessung_Cache(bool an);

// Every module of the member design back to its start: the cache, the driver's work record
// and host number, the parameter arrays, the factor file, the options template, the grade
// lists and the core's storage (tests; a new host application or annex).
void Reset_Stahlbeton_Bemessung();
