// Stand-in for the concrete and reinforcement material record (StahlBeton_Struct of
// material/) until that record is available: only the fields the section builder reads,
// under the record's own field names, so that the builder moves to the real record by
// changing the type names. Serves Set_Qm_Geometrie alone.
#pragma once

// The first concrete item (design values, strains in per mille).
struct Qm_Beton_Auszug {
  double f_cd;         // design compressive strength (N/mm²)
  double eps_c2;       // strain at the end of the parabola (negative)
  double eps_cu2;      // ultimate compressive strain (negative)
  double n;            // exponent of the parabola; k of the curve with law 1
  double eps_imposed;  // initial (imposed) strain
  double f_ctm;        // tensile strength (N/mm²); 0.001 and below: no tension
  double eps_ctu;      // ultimate tensile strain
  double eps_ct;       // strain at the tensile strength
  int law;             // 1 = the curve of EN 1992-1-1 (3.14), else the parabola
};

// A reinforcement item (design values, strains in per mille).
struct Qm_Bewehrung_Auszug {
  double f_yd, f_td;  // design yield and tensile strength (N/mm²)
  double eps_uk;      // strain at the tensile strength
  double eps_lim;     // strain limit of the design
  double E_s;         // modulus (N/mm²)
};

struct Qm_Material_Auszug {
  int net_section;                   // the steel laws subtract the concrete stress
  Qm_Beton_Auszug beton[1];          // item 0
  Qm_Bewehrung_Auszug bewehrung[2];  // item 0 lower layer and bars, item 1 upper layer
};
