// Reinforced-concrete section record: a section symmetric about its vertical axis as a
// stack of up to 64 trapezoid strips, one concrete law, four steel laws (upper layer,
// lower layer, further layers, single bars) and up to 50 single bars; the design result
// record; their defaults and the circle and ring discretisation. Serves the section
// kernel (laws, internal forces, failure factor), the reinforcement design and the
// crack, fatigue, stress and fire checks of the member design.
//
// Units: depth z in m downwards from the top edge (z = 0 top, z = h bottom); lengths m,
// areas m², forces kN, moments kNm, stresses kN/m²; strains as plain numbers, compression
// negative. The records hold no pointers and are copied whole.
#pragma once

constexpr int kQmMaxStrips = 64;
constexpr int kQmMaxBars = 50;
constexpr int kQmMaxLayers = 64;

// Bits of Qm_Struct::designFlags: what the reinforcement design has derived from a section.
constexpr int kQmMirrorBuilt = 1;      // mirrored section built
constexpr int kQmIterationBuilt = 2;   // records of the design iteration built
constexpr int kQmRingLayersBuilt = 4;  // bar rings of a circular section set up

// Concrete law.
struct Qm_Betonlinie {
  double fc;        // compressive strength plateau, positive (kN/m²)
  double eps_cu;    // ultimate compressive strain, negative
  double eps_c2;    // strain at which the curve reaches fc, negative
  double n;         // exponent of the parabola, or k of curve type 1
  double fct;       // tensile strength (kN/m²); 0 = no tension
  double eps_ct_u;  // tensile strain above which the concrete carries nothing
  double eps_ct;    // tensile strain at fct
  double eps_0;     // initial strain added before the law is evaluated
  int curveType;    // 1 = EN 1992-1-1 (3.14); else the parabola 1 - (1 - x)^n
};

// Steel law with a tension branch (_t) and a compression branch (_c, magnitudes).
struct Qm_Stahllinie {
  double fy_t;           // yield strength in tension (kN/m²)
  double k_t;            // ratio of the strength at eps_u_t to fy_t
  double eps_u_t;        // strain at which the hardening line reaches k_t·fy_t
  double eps_lim;        // steel strain limit handed to the design iteration
  double E_t;            // modulus (kN/m²)
  double fy_c;           // yield strength in compression, positive
  double k_c;            // hardening ratio in compression
  double eps_u_c;        // strain magnitude at which the line reaches k_c·fy_c
  double E_c;            // modulus in compression
  int subtractConcrete;  // subtract the concrete stress at the same strain
  int reserved;          // always 0; nothing reads it
};

struct Qm_Struct {
  int nStrips;
  double h;
  double zTop[kQmMaxStrips];    // upper depth of each strip
  double zBot[kQmMaxStrips];    // lower depth of each strip
  double zRef;                  // reference depth of the moments
  double bTop[kQmMaxStrips];    // width at the upper strip edge
  double bBot[kQmMaxStrips];    // width at the lower strip edge
  double bSlope[kQmMaxStrips];  // width law b(z) = bSlope·z + b0
  double b0[kQmMaxStrips];
  double zLayerTop, zLayerBot;    // depths of the upper and lower reinforcement layer
  double rBarsOuter, rBarsInner;  // bar circles of a circular section, else 0
  Qm_Betonlinie concrete;
  Qm_Stahllinie steel[4];  // upper layer, lower layer, further layers, single bars
  double designPar1;       // minimum total reinforcement ratio in % of the gross area; 0 = off
  double designPar2;       // 100.0, carried only
  double circleMark;       // -1.0 for a circle or ring, else 0.0
  double designPar4;       // share of the inner bar ring in mode 3 (32 bars times this value)
  int nBars;
  double barArea[kQmMaxBars];
  double barZ[kQmMaxBars];
  int designFlags;  // kQm...Built bits; 0 forces the design to rebuild
  // Offset between the top of the polygon of a circle or ring and the top of the true
  // circle (m); 0 for every other shape. The depth of the tensile resultant is measured
  // from the top of the true circle.
  double circleOffset;
};

// One design result of Calc_Qm_Bemessung.
struct QmBemessungRes {
  double epsTop, epsBot;            // edge strains of the design state
  double epsLayerTop, epsLayerBot;  // strains at zLayerTop and zLayerBot
  double zConcrete;                 // depth of the concrete compression resultant (0 when none)
  double zTension;   // depth of the resultant of the tensile layer forces (-1 when none)
  double As1, As2;   // required areas of the upper and lower layer (m²)
  double AsTotal;    // total layer area (m²)
  double gamma;      // safety factor of the design state
  double ringShare;  // circular sections: inner-ring bar count / outer-ring count
  int nBars;         // single bars reported back
  double barArea[kQmMaxBars];
  double barZ[kQmMaxBars];
  int flags;  // bit 0 minimum reinforcement governs; bit 1 equal areas fell back
};

// Writes the defaults: one strip 1.0 m wide from 0 to 0.2 m (strips 1..63 keep what they
// held), layers at 0.03 and 0.16 m, zRef 0.1, fc 17500, eps_cu -0.0035, eps_c2 -0.002,
// n 2, steel fy_t 500000, k_t 1, eps_u_t 0.005, eps_lim 0.003, E_t 2.1e8 and the same in the
// compression branch, no bars. Returns qm.
Qm_Struct* Init_Qm(Qm_Struct* qm);

// Replaces the geometry by a circle of radius R (m) or, for r > 0, a ring with the inner
// radius r: 64 strips of a regular 128-gon of the circle's area. Sets nStrips, h, zRef
// (the centre), the strips and circleOffset. Returns 1.
int Set_Qm_Kreis(Qm_Struct* qm, double R, double r);

// Copies a concrete law; with withTension 0 the copy carries no tension.
void Copy_Qm_Betonlinie(Qm_Betonlinie* target, const Qm_Betonlinie* source, int withTension);

// Clears every field of a design result but the two bar arrays.
void Clear_QmBemessungRes(QmBemessungRes* res);

// Width law of a strip from its edges: bSlope and b0 of the line through (zTop, bTop) and
// (zBot, bBot); a strip of zero height gets b0 = bTop for equal widths, else 1e100.
void Set_Qm_Streifenbreite(double zTop, double zBot, double bTop, double bBot, double* bSlope,
                           double* b0);
