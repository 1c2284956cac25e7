// Section geometry by shape: fills a reinforced-concrete section record (set to its
// defaults by Init_Qm) from a standard shape, the two layer depths and the material record
// of the design, and writes the stress-strain line of a law as a plot block into the
// output list. Serves the design section and the crack, fatigue, stress and water-tightness
// sections of the member design.
#pragma once

#include <cstdio>

#include "material/stbmat.h"
#include "rcsection/qm.h"

// Shapes: 0 rectangle (d1 height, d2 width), 1 T (d1 total height, d2 web width, d3 flange
// thickness, d4 flange width), 2 I (as T with d5, d6 the bottom flange's thickness and
// width), 3 circle or ring (d1 outer radius, d3 inner radius, d7 and d8 the axis distances
// of the inner and outer bar circle from the inner and outer face). Shapes 0 to 2: d7 depth
// of the upper layer below the top edge, d8 distance of the lower layer above the bottom
// edge. Lengths in cm; zRefCm the reference depth of the moments (shapes 0 to 2). The laws
// come from the derived design values of the first concrete item and the first two
// reinforcement items of the material record (item 1 for the upper layer) and its
// net-section switch; the concrete carries tension (f_ctm, eps_ctu, eps_ct) only when its
// f_ctm is above 0.001. 1; 0 without any change for another shape code, or for a material
// record without a concrete item or without two reinforcement items.
int Set_Qm_Geometrie(Qm_Struct* qm, int shape, double d1, double d2, double d3, double d4,
                     double d5, double d6, double d7, double d8, double zRefCm,
                     const StahlBeton_Struct* material);

// Writes the stress-strain line of the concrete law (when given) or else the steel law over
// the strains epsFrom..epsTo as a "#SHOWXYPLOT" block; stresses in MN/m², strains in per
// mille. Nothing for a null stream or an empty strain range. plotExtra is not read.
void Print_Qm_Spannungsdehnungslinie(std::FILE* stream, double plotWidth, double plotHeight,
                                     double plotExtra, const Qm_Betonlinie* concreteLaw,
                                     const Qm_Stahllinie* steelLaw, const char* title,
                                     double epsFrom, double epsTo);
