// Section design core: designs the longitudinal reinforcement of one section for every row
// of the main design load set of the work record (stbnch/btn015.h), applies the member
// minimum reinforcement, designs the shear and torsion reinforcement of the same rows
// (rcsection/schub.h), runs the serviceability checks that are switched on (crack ->
// fatigue -> stress -> water-tightness, stbnch/nwcalc_15.h) and forms the per-layer totals.
// Every result stays in the work record: one Result15 per row and per-layer arrays (cm²).
//
// Stages: section set-up (gross values, bar layers, cracking-moment rows of the minimum
// reinforcement, EN 1992-1-1 9.2.1.1 with the German annex: A_s = M_cr / (f_yk z)), bending
// design per row (Calc_Qm_Bemessung), member minimum and layer maxima, shear step, failure
// gate, check chain, totals.
//
// State: one static module storage for the run (bar arrays, design forces, parameter block,
// work and check arrays), zeroed on the first call; not reentrant. The row loop allocates
// nothing; one QmBemessungRes per call comes from the tracked allocator.
#pragma once

struct Btn015_Struct;
struct Qm_Struct;

// Result flag bits of a Result15 row (flags).
constexpr int kZeileXiGrenze = 0x1;
constexpr int kZeileSymmetrisch = 0x2;
constexpr int kZeileMindest = 0x4;
constexpr int kZeileGradMax = 0x8;
constexpr int kZeileEigenGamma = 0x10;
constexpr int kZeileDruckLage = 0x20;
constexpr int kZeileFehler = 0x40;
constexpr int kZeileUngenau = 0x800;
constexpr int kZeileSchubVersagen = 0x1000;
constexpr int kZeileTorsionVersagen = 0x2000;
constexpr int kZeileInteraktion = 0x20000;
constexpr int kZeileBauteilMindest = 0x200000;
constexpr int kZeileOhneZugLage = 0x400000;
constexpr int kZeileSchubLaengs = 0x800000;
constexpr int kZeileOhneSchub = 0x2000000;
constexpr int kZeileDruckKleinExz = 0x4000000;
constexpr int kZeileZugKleinExz = 0x20000000;
// Rows whose bending design cannot be used, and rows whose bending areas are reset.
constexpr int kZeileFehlerMaske = 0x0A48;
constexpr int kZeileFlaechenMaske = 0x0B40;
// Bits of a row's second flag word (flags2) that the member design reads.
constexpr int kZeile2Vmin = 0x40;     // v_min set V_Rd,c (EN 1992-1-1 (6.2b))
constexpr int kZeile2Steiler = 0x80;  // struts made steeper so that V_Rd,max reaches V_Ed

// Global safety factor of DIN 1045 (1988) 17.2.2 at the steel strain epsS (per mille) of
// the failure state: 1.75 beyond 3 per mille, 2.1 at 0 and in compression, linear between
// (the verification of given reinforcement, calcMode 1).
double Gamma_DIN1045_Dehnung(double epsS);

// Runs the core. section: the design section of the work record (valid); nDir rows per
// input row (1 for beams); nLayers 2 for beams. Result: 0 success; 1 a row failed, a total
// could not be formed or a stage failed; 2 out of memory (nothing computed); a check's own
// result >= 1 unchanged.
int Calc_15(Btn015_Struct* work, int reserved, Qm_Struct** section, int nDir, int nLayers);

// The module storage back to its start (tests), the kept cracking-row design included.
void Reset_Calc_15();

// Reuse of the cracking-row design of the previous run when the section, its laws and the
// row are the same (on at the start).
void Set_Calc_15_Cache(bool an);
