// Results of the continuous-beam analysis: the finite-element model (nodes, elements), the
// curves of every load column, the characteristic and factored envelopes, the check results
// of the chosen material and the failure flag. Owned by the beam analysis, which rebuilds
// them after every change of the job; read by the results pane, the diagrams, the output
// list and the export writers.
//
// Conventions: x from the left end of the beam in m, loads and deflections positive
// downwards, rotation phi = -dw/dx, sagging moments positive, Q = dM/dx; kN, kNm, m.
// Load column 0 holds all permanent loads, column c (1..span count) the live load of span c.
#pragma once

#include <string>
#include <vector>

#include "app/jobdata.h"

constexpr int kMaxLastspalten = kMaxFelder + 1;  // load columns
constexpr int kAnzBetonklassen = 9;              // C12/15 .. C50/60

// Failure flag of the last analysis.
enum Beam_Fehler {
  BEAM_OK = 0,
  BEAM_VERSCHIEBLICH = 1,          // singular or kinematic system (a movable beam)
  BEAM_QUERSCHNITT_UNBEKANNT = 2,  // no section: unknown profile or no profile table, timber
                                   // class or group outside its table, concrete class outside
                                   // 0..8, a dimension not above 0 or beyond its bounds, a
                                   // concrete axis distance not below the height
                                   // (Beam_Results.fehler_text says which)
  BEAM_SYSTEM_UNGUELTIG = 3,       // span count outside 1..6, a span length or a load beyond
                                   // its bounds (Check_Job_Bounds)
};

// Flags of one concrete design point.
enum Bemessung_Flag {
  BEM_BIEGUNG = 1,  // bending design failed in at least one combination
  BEM_SCHUB = 2,    // shear design failed
  BEM_GRAD = 4,     // reinforcement ratio above 8.001 %
  BEM_EINGABE = 8,  // section input rejected: no design at this point
  BEM_RISS = 0x10,  // crack minimum reinforcement could not be designed
  // With BEM_SCHUB: V_Ed lies above the struts' limit V_Rd,max ...
  BEM_STREBE = 0x20,
  // ... and V_Ed is the unreduced shear at the support's face, where the stirrups are designed
  // for the shear held near the support.
  BEM_STREBE_RAND = 0x40,
  // The bending design of a combination at the point puts bars into the layer on its
  // compressed side: compression reinforcement (top bars where the beam sags, bottom bars
  // where it hogs), whichever combination sets the layer's area.
  BEM_DRUCK_OBEN = 0x80,
  BEM_DRUCK_UNTEN = 0x100,
  // The struts of a combination at the point were made steeper than the strut-angle rule
  // gives, so that V_Rd,max reaches the shear they carry (bem_cot_steiler holds the angle).
  BEM_STEILER = 0x200,
};
// Point flags after which the longitudinal or the shear reinforcement of a point is not known.
constexpr int kBemLaengsOffen = BEM_EINGABE | BEM_BIEGUNG | BEM_RISS;
constexpr int kBemSchubOffen = BEM_EINGABE | BEM_SCHUB;

// A node of the beam model.
struct Beam_Node {
  int feld;      // span (1-based) of the node; an interior support belongs to the right span
  int w_fest;    // 1: deflection restrained (support)
  int phi_fest;  // 1: rotation restrained (fixed end)
  double x;      // m
  double G;      // permanent point load, kN
  double P;      // live point load, kN
  double w[kMaxLastspalten];            // deflection per load column, m
  double phi[kMaxLastspalten];          // rotation per load column
  double lagerkraft[kMaxLastspalten];   // residual at w, kN: an upward reaction is negative
  double lagermoment[kMaxLastspalten];  // residual at phi, kNm
};

// A beam element between two neighbouring nodes. Degrees of freedom in the order
// w_a, phi_a, w_b, phi_b.
struct Beam_Element {
  int feld;                      // span (1-based) of the element's middle
  int n_punkte;                  // result points along the element
  Beam_Node* knoten_a;           // left node
  Beam_Node* knoten_b;           // right node
  double L;                      // length, m
  double EI;                     // bending stiffness, kNm²
  double g;                      // permanent line load with the self-weight, kN/m
  double p;                      // live line load, kN/m
  double k[4][4];                // element stiffness matrix
  double f0[2][4];               // fixed-end forces: [0] permanent, [1] live load of its span
  double v[4][kMaxLastspalten];  // end displacements per load column
  double s[4][kMaxLastspalten];  // end forces per load column: Q(0), M(0), Q(L), M(L)
};

// Curves along the beam: one load column or one envelope.
struct Beam_Curve_Set {
  int n;                  // point count
  double M_min, M_max;    // kNm, never above 0 / below 0
  double Q_min, Q_max;    // kN
  double w_min, w_max;    // m; 0 in the factored envelopes
  std::vector<double> x;  // m from the left end
  std::vector<double> M;  // kNm
  std::vector<double> Q;  // kN
  std::vector<double> w;  // m downwards; empty in the factored envelopes
  // kN: where the shear force is held near a support (Querkraft_Abgemindert), the shear
  // force at the support's face, a/2 from its axis, that the struts must carry (EN 1992-1-1
  // 6.2.1 (8)); elsewhere Q. Empty without that reduction.
  std::vector<double> Q_rand;
};

// Steel: the width-to-thickness limit behind the c/t ratio of a point, for the combination
// that set its utilisation.
struct Stahl_Ct_Grenze {
  int klasse = 0;     // class of the limit (1-3); 0 not classified
  double eps = 0.0;   // eps of that limit (eps' of EN 1993-1-1 5.5.2(9) where strich)
  int strich = 0;     // 1: eps' above eps, the compression lies below f_yd
  int rand = 0;       // compressed fibre of the plate that set the ratio (kEdge_* of the check)
  int senkrecht = 0;  // 1: that plate runs upright in the section
  int rohr = 0;       // 1: that plate is the wall of a circular tube
  int klasse4 = 0;    // 1: class 4 in some combination, beyond class 3 even with eps'
  // 1: the plastic method was asked for and some combination, under which the section lies
  // beyond class 2, was checked elastically (EN 1993-1-1 6.2.1 (5))
  int elastisch = 0;
};

struct Beam_Results_Struct {
  Beam_Curve_Set kurven[kMaxLastspalten];  // per load column; beyond span count + 1 unused

  // Utilisation of the timber and steel checks, 1.0 = 100 %; -1.0 where a check could not
  // be made.
  int ausn_n;                  // point count
  double ausn_max;             // largest utilisation; -1.0 when any point could not be checked
  std::vector<double> ausn_x;  // m
  std::vector<double> ausn;    // per point
  int ausn_fehler;             // 1 when at least one point could not be checked
  std::vector<int> ausn_ct;    // steel: 1 where the c/t ratio and not the stresses set ausn
  int stahl_elastisch_statt_plastisch;  // steel: the plastic check was asked for, and the
                                        // elastic check gave the utilisation at some point
  int stahl_plastisch_grund;   // steel: why the plastic check could not run (Stahl_Plastic_Reason)
  int stahl_klasse3_spannung;  // steel: 1 when at some point a plate beyond its class-3 limit
                               // of EN 1993-1-1 Table 5.2 was held in class 3 by 5.5.2(9)
  int stahl_klasse4;           // steel: 1 when at some point the section is of class 4, beyond
                               // its class-3 limit even with the eps' of 5.5.2(9)
  int stahl_plastisch_gedrueckt;  // steel: 1 when some combination with a compressed plate
                                  // was checked plastically (the section is class 1 or 2
                                  // there); 0 where the section is beyond class 2 wherever
                                  // a plate is compressed
  int stahl_plastisch;            // steel: 1 when the plastic method gave the utilisation of some
                                  // combination (the section is taken as class 1 or 2 there)
  std::vector<Stahl_Ct_Grenze> ausn_ct_grenze;  // steel: per point

  // Reinforced-concrete design; -1.0 marks a value that could not be determined.
  int bem_n;                         // point count
  std::vector<int> bem_flags;        // per point, Bemessung_Flag bits
  double bem_as_min;                 // cm², crack minimum reinforcement of the section
  double bem_asw_min;                // cm²/m, minimum shear reinforcement of the section
  double bem_as_oben_max;            // cm²
  double bem_as_unten_max;           // cm²
  double bem_asw_max;                // cm²/m
  double bem_grad_max;               // %
  std::vector<double> bem_x;         // m
  std::vector<double> bem_as_oben;   // cm², upper layer
  std::vector<double> bem_as_unten;  // cm², lower layer
  std::vector<double> bem_asw;       // cm²/m
  double bem_s_max;                  // cm, largest stirrup spacing along the beam (DIN EN
                                     // 1992-1-1/NA Table NA.9.1, or 0.75 d); 0: not known
  // The design's material values as the designs took them: partial factors of concrete and
  // reinforcement, and the limit of x/d that held the compression zone (0: none); -1.0 when
  // no point was designed.
  double bem_gamma_c, bem_gamma_s, bem_xd_grenze;
  // The reinforcement's design line as the designs took it (EN 1992-1-1 3.2.7 (2)): f_yd and
  // the stress at its end eps_ud, N/mm², eps_ud a plain number; -1.0 when no point was
  // designed.
  double bem_f_yd, bem_f_tud, bem_eps_ud;
  // x/d at which the tension steel reaches its yield strain eps_yd = f_yd / E_s with eps_cu2
  // at the compressed edge: the bending design's bound of x/d where bem_xd_grenze sets none
  // (beyond it, compression bars); -1.0 when no point was designed.
  double bem_xd_fliessen;
  // Per point: the cot theta of the combination that sets the point's shear reinforcement
  // where its struts were made steeper (BEM_STEILER); 0 where they were not.
  std::vector<double> bem_cot_steiler;
  // The shear design's lever arm: the cover c_v,l of the compression-side bars (cm) and the
  // bound it gives z, max(d - 2 c_v,l; d - c_v,l - 3 cm) (cm, DIN EN 1992-1-1/NA 6.2.3 (1));
  // bem_z_grenze 0 where the annex sets no bound, both -1.0 without a shear design.
  double bem_c_vl, bem_z_grenze;
  // v_min of the shear resistance without shear reinforcement at d = h - r (EN 1992-1-1
  // (6.2b); N/mm²); -1.0 where no shear design took one.
  double bem_v_min;

  // Model and the work arrays of the stiffness analysis.
  int n_knoten;
  int n_elemente;
  int fehler;               // Beam_Fehler of the last analysis
  std::string fehler_text;  // the section's own reason with BEAM_QUERSCHNITT_UNBEKANNT (list
                            // text, code page 850), empty for the general one
  std::vector<Beam_Node> knoten;
  std::vector<Beam_Element> elemente;
  std::vector<int> fest;       // restraint flag per degree of freedom
  std::vector<double> band;    // stiffness band: 4 entries per degree of freedom
  std::vector<double> lasten;  // loads, N rows x load columns; after the solution displacements

  double Ecm[kAnzBetonklassen];        // N/mm² per concrete class
  double kh;                           // size factor of the last timber check; -1.0 when
                                       // it could not be made
  int schub_fehler;                    // concrete: 1 when any point has BEM_SCHUB
  int grad_fehler;                     // concrete: 1 when any point has BEM_GRAD
  double stab_d[kAnzStabDurchmesser];  // bar diameters, mm
  int bem_flags_alle;                  // concrete: all point flags together
};

// Envelopes over the live-load columns; the factored sets are EN 1990 (6.10) with 1.35 on
// the permanent loads (1.0 where they relieve the minimum or the maximum, Table A1.2(B)
// Note 3) and 1.5 on the live loads, and carry x, M and Q only.
struct Beam_Envelopes_Struct {
  Beam_Curve_Set k_min;  // characteristic minimum
  Beam_Curve_Set k_max;  // characteristic maximum
  Beam_Curve_Set d_min;  // factored minimum
  Beam_Curve_Set d_g;    // factored permanent
  Beam_Curve_Set d_max;  // factored maximum
};

extern Beam_Results_Struct Beam_Results;
extern Beam_Envelopes_Struct Beam_Envelopes;

// Back to the start: no model, no results, kh 1.0, failure flag 0.
void Reset_Beam_Results();

// Empties the curves, envelopes and check results (point counts 0, check maxima and kh
// -1.0) so that nothing of an earlier job can be shown as the current job's result.
void Clear_Beam_Curves_And_Checks();

// Sizes a curve set for n points (keeping its storage) and sets its extremes to 0; with_w
// false leaves the w array empty, and Q_rand is left empty for the caller to size.
void Resize_Curve_Set(Beam_Curve_Set& set, int n, bool with_w);

// Starts the utilisation record for the result points of load column 0: their x, values to
// be filled, maximum 0, no failure. The point count.
int Start_Ausnutzung();

// Takes every point of a curve set into its extremes, starting from the extremes it holds
// (w only when present).
void Update_Curve_Extrema(Beam_Curve_Set& set);
