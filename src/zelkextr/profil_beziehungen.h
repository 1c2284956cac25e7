// Whether the section values of one record of a profile table fit each other and the
// record's own dimensions. A rolled section's values are not free numbers: the mass is
// 0.785 A, a radius of gyration is sqrt(I/A), an elastic modulus is I over the distance of
// the extreme fibre, the area and the shear areas of EN 1993-1-1 6.2.6 (3) follow from h, b,
// t_w, t_f and the radii, the plastic modulus lies between the elastic one and A h/2. The
// tables are written with six significant digits (tools/profilgen), so an exact relation
// holds within what that rounding can move it; a relation the sloped faces of IPN, UPN and T
// sections blur holds within a stated width.
// State: none; allocates nothing. Serves the profile lookup (profil.cpp), which refuses a
// record that fails, naming the value the failing relations share.
#pragma once

#include "zelkextr/profil.h"

// The values of one record in the order of "ProfilData.bin" (as read: lengths in cm, the
// radii of gyration in cm). A "PROFIL" record lacks some of them (da false).
struct Profil_Satzwerte {
  char form = 0;     // shape letter; D, U, T, L, R, K have relations of their shape
  int geneigt = -1;  // sloped inner flange or web faces: 1, none: 0, not known: -1
  double w[kProfilDataWerte] = {};
  bool da[kProfilDataWerte] = {};  // the table holds the value
  // The other table's record of the profile holds the value otherwise: where failing
  // relations cannot tell which of their values is off, it is one of these.
  bool anders[kProfilDataWerte] = {};
};

// The outcome: the value found at fault and what the relation it fails gives for it.
struct Profil_Befund {
  int wert = -1;                    // place in "ProfilData.bin"; -1: every relation holds
  double soll = 0.0;                // the value the relation gives (its bound), NaN: none
  const char* beziehung = nullptr;  // the relation, for example "Iy = I1"
  bool grenze = false;              // the relation is a bound
  double breite = 0.0;              // it holds within this share of soll; 0: within rounding
  // The first relation the record fails, with its left and right side as the record gives
  // them.
  const char* verfehlt = nullptr;
  double links = 0.0, rechts = 0.0;
  // The record carries a catalogue's digits (most of its values three or four) and every
  // failing relation holds within what rounding each value to the digits it carries explains
  // (half a unit of its last digit; the dimensions and the values its symmetry fixes from
  // them count as exact): its values were written with fewer digits than the tables' six,
  // and wert is no more at fault than the others.
  bool stellen = false;
  explicit operator bool() const { return wert >= 0; }
};

// Checks every relation that holds for the record's shape and the values the table holds.
// When some fail, the value at fault is one of theirs: one the other table holds otherwise
// (anders) if there is one; of those, the one most of the failing relations share; then the
// one that the fewest holding equations vouch for (a bound or a relation held within a
// width vouches for nothing); then the first in the record (a relation of two values alone
// cannot tell which of them is off). A relation counts for the values it moves with where
// the record stands (not for tw in max(tw, tf) when tf is larger). soll is what the first
// failing relation of the value gives for it. stellen tells a record of fewer digits, as a
// catalogue prints them, from a damaged one; in a record of a catalogue's digits the value
// at fault is one of the relations that miss by more than its digits explain (Iy typed 8901
// for 8091, not the G = 71.5 that rounds 0.785 A = 71.4664). A record of the tables' six
// digits is never excused by digits: a value its dimensions fix (zc = 11 cm, tan alpha = 0)
// is exact, and a value of it that shows fewer digits is named unless what each relation it
// misses gives for it, rounded to them, is the value (a catalogue's G typed in beside a typo).
Profil_Befund Pruefe_Profil_Beziehungen(const Profil_Satzwerte& s);

// How closely the record keeps the equations of the values marked in s.anders, that move
// with them: the largest miss of one of them over what it may miss (0 exact, up to 1 for a
// record that passes); NaN when no such equation holds for the record. Of two records of
// one profile that pass and disagree, the one that fits clearly worse is the damaged one.
double Profil_Passung(const Profil_Satzwerte& s);
