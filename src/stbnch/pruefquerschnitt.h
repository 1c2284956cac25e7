// Section model of the serviceability checks (crack, stress, water-tightness): the shape of
// the check with its two layers and the material's laws, built with the net-section switch
// of the steel laws off (the bars do not displace concrete in a service state). The layers
// go to the strain solver as further layers, so the model keeps no single bars.
// Allocated through the tracked allocator (ui/dbgalloc.h); reference depth -0.01 m until the
// check sets its own.
#pragma once

struct Qm_Struct;
struct StahlBeton_Struct;

// shape 0 rectangle, 1 T, 2 I, 3 circle or ring (h outer radius, hf inner radius); cm. Null
// when out of memory or for a shape or material without laws.
Qm_Struct* Create_Qm_Pruefung(int shape, double h, double b, double hf, double bf, double hf2,
                              double bf2, double aTop, double aBot, StahlBeton_Struct* material);
void Free_Qm_Pruefung(Qm_Struct* qm);

// The raise of a section for which the strain solver found no state: the smallest step s0
// (cm²) on the layer at every edge in tension (strain above 2^-23; circles: as[0], else as[1]
// for the top and as[0] for the bottom), or on both layers (circle: as[0]) when the concrete
// carries an initial strain and both edge strains are exactly 0. False when neither applies
// (no raise can help).
bool Zugrand_Anheben(double epsTop, double epsBot, bool kreis, bool vordehnung, double s0,
                     double as[2]);

// A section without reinforcement gets the start area s0 (cm²) at each edge the uncracked
// state puts in tension: N/A -+ M z/I (N/mm²; N kN, M kNm, A cm², I cm⁴, zs the centroid's
// depth and ht the height in cm); circles: as[0] for either edge, else as[1] for the top and
// as[0] for the bottom.
void Zugrand_Startbewehrung(double N, double M, double A, double I, double zs, double ht,
                            bool kreis, double s0, double as[2]);

// Bars of the inner ring of a circular ring section with a wall (hf > 0, cm): 32 times the
// ratio of the inner to the outer layer (cm²), at most 32; none without an inner layer
// (above 1e-5 cm²) or where it exceeds the outer layer by 0.001 cm² or more. An empty outer
// layer gives 32.
int Innere_Ringstaebe(double hf, double asAussen, double asInnen);

// The raise of one layer whose steel stress (or stress range) exceeds its limit by ratio:
// times sqrt(ratio), at least by the start area s0 (cm²) and by 0.1 %, at most by 1.1 in the
// first pass and by 1.5 once the layer holds more than 0.1 % of the section area A (cm²),
// neither cap below the s0 step; an empty layer (below 0.001 cm²) gets s0.
void Stahllage_Erhoehen(double ratio, double s0, double A, bool ersterDurchgang, double& as);
