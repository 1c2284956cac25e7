// Internal parts of the section design core (calc_15.cpp with its shear step in
// calc_15_schub.cpp and its check chain in calc_15_nachweis.cpp): the module storage, the
// values one call works with and the steps the parts share.
#pragma once

#include "material/stbmat.h"
#include "rcsection/qm.h"
#include "stbnch/btn015.h"

namespace calc15 {

inline constexpr double kEps23 = 1.1920928955078125e-07;  // 2^-23

// Module storage of the core (kept for the run).
struct Speicher {
  double barZ[64];  // depth of every bar or layer, m
  double barA[64];  // area of every bar or layer, m²
  int nBars;
  double forces[10];  // N, M handed to the section analysis
  double param[10];   // design parameter block
  double work[534];
  double crackArr[4][4];
  double fatigueArr[4];
  bool first_done;
};
extern Speicher sp;

// Everything one call of the core works with.
struct Kern {
  Btn015_Struct& w;
  StahlBeton_Struct& m;
  Qm_Struct& qm;
  QmBemessungRes& res;
  int nDir, nLayers;
  int family;  // 0 DIN 1045 (1988), else a code with partial factors
  int rule;    // minimum-reinforcement rule
  bool eurocode, oenorm;
  double h, b;           // cm
  int crackStart;        // first cracking-moment row (the row count when there are none)
  double epsC2Entry;     // eps_c2 of the concrete law at entry
  double spiralK = 0.0;  // eccentricity factor of the spiral column
  double spiralAk = 0.0;
};

inline bool Platte(int t) { return t >= 5 && t <= 7; }
inline bool Kreis(const Kern& k) { return k.w.elementType == 3; }

// Direction (0 first, 1 second) of a design row of a plate element.
inline int Richtung(const Kern& k, int row) {
  if (k.nDir <= 1) return 0;
  return (row % k.nDir) >= k.nDir / 2 ? 1 : 0;
}

struct Zeile {
  double N, M, w, N2, M2, dM, dN;
  double aTop, aBot;
  bool riss;  // cracking-moment row
};

// Bending design of a row (calc_15.cpp).
bool Zentrisch_Druck(Kern& k, double N, double M);
void Zeile_Vorbereiten(Kern& k, int i, Zeile& z);
void Dehnungen_Uebernehmen(Kern& k, Result15& r, const Zeile& z);
void Zeile_Abschliessen_Dehnungen(Kern& k, int i);
void Zeile_Fehler(Kern& k, int i);

// Shear and torsion (calc_15_schub.cpp).
void Schubschritt(Kern& k);

// Check chain, totals and the verification modes (calc_15_nachweis.cpp).
int Nachweiskette(Kern& k);
void Querverhaeltnis(Btn015_Struct& w);
int Summen(Kern& k);
bool Fehlertor(Kern& k);
void Platten_Grad(Kern& k);
void Druckzone(Kern& k);
int Nachweismodus(Kern& k);
void Feuerwiderstand(Kern& k);

}  // namespace calc15
