// The hot section of the fire design: a general section (section/xmasque.h) built from the
// work record (stbnch/btn015.h) with the concrete reduced by the damaged zones at the
// exposed faces, the bars as point groups and stress-strain laws carrying the values at
// temperature; the design of its variable reinforcement for one load row; the predefined or
// user-valued laws.
//
// Frame: y across, z down, m. Rectangle: origin at the centre of the gross outline (top face
// z = -h/2). T and I: z = 0 at the top face, y = 0 on the axis of symmetry. Circle and ring:
// origin at the centre. Bar areas handed back in cm²; strengths into the laws in kN/m².
//
// State: none but the list stream g_PlotHeiss (stbem/dru_brand.h), consumed by the first
// print. The section and its laws belong to the caller (Destroy_BTN_Querschnitt).
#pragma once

struct Btn015_Struct;
struct StahlBeton_Struct;
struct BTN_Querschnitt;
struct BTN_Spannungsdehnungslinie;
struct BTN_Nachweis_Eingabe;
struct BTN_Nachweis_Ergebnis;
struct Brand_Punkt;

// Bars per ring of a circular hot section; the callers' bar arrays hold 128 entries.
constexpr int kHeissRing = 32;
constexpr int kHeissStaebeMax = 128;

// Builds the hot section: zoneTop reduces the top face, zoneBottom the bottom face (for a
// circle the outer radius), zoneSide the side faces (cm). barCount and barAreas (cm²)
// receive the bars' starting areas. With mode != 0 and an open g_PlotHeiss the section is
// printed and the stream closed. Null when the material has not exactly one concrete item,
// the element type is not 0..3, or a law or an object cannot be made (a partly built
// section is destroyed).
BTN_Querschnitt* Create_Heiss_Querschnitt(Btn015_Struct* w, const void* options,
                                          const StahlBeton_Struct* m, double zoneTop,
                                          double zoneBottom, double zoneSide, int concreteVariant,
                                          int steelVariant, int* barCount, double* barAreas,
                                          const double* barTemps, int mode);

// Writes the hot material values into the laws of the section's groups. Number of groups.
int Set_Heiss_Material(const StahlBeton_Struct* m, BTN_Querschnitt* q, int concreteVariant,
                       int steelVariant);

// Spreads the areas (cm², one per steel group) over the points of each steel group as the
// variable reinforcement; an area below 0.0001 cm² leaves the group without steel. Number of
// groups.
int Set_Heiss_Bewehrung(const double* areas, BTN_Querschnitt* q);

// Designs the variable reinforcement of the current section for the forces and scales the
// areas: 0 designed, 3 load factor below 1e-08, 5 no load, 6 the section check failed,
// 7 load factor below 0.995.
int Calc_Heiss_Dehnung(double* areas, BTN_Querschnitt* q, const BTN_Nachweis_Eingabe* forces,
                       BTN_Nachweis_Ergebnis* result);

// Steel law: built-in by type index (0 "BSt 220/340" .. 4 "BSt 500 SB"; 5 and above "BSt 500 S"
// with the given values) from d0 f_yd, d1 f_td (N/mm²), d2 eps_uk (per mille), d3 pre-strain,
// d4 E_s. Null when it cannot be made.
BTN_Spannungsdehnungslinie* Get_Stahl_Linie(int family, int index, double d0, double d1, double d2,
                                            double d3, double d4, int variant);
// Concrete law: built-in by grade index (0 "B15" .. 19 "C100/115"; 20 and above "B35" with
// the given values) from d0 f_cd, d1 eps_c2, d2 eps_cu2, d3 pre-strain, d4 exponent, d5, d6
// the pre-curvature and its angle.
BTN_Spannungsdehnungslinie* Get_Beton_Linie(int family, int index, double d0, double d1, double d2,
                                            double d3, double d4, double d5, double d6,
                                            int variant);

// Clears count temperature points.
void Init0_Brand_Elemente(int count, Brand_Punkt* points);
