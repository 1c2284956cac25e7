// Aluminium alloys of EN 1999-1-1: the alloy record AlGuete (designation, thickness range,
// elastic constants, proof and tensile strengths, the values of the heat-affected zone,
// buckling class and the exponent of the stress-strain law) for the 97 built-in alloy ids
// (0-50 sheet, strip and plate, Table 3.2a; 51-91 extruded and drawn products, Table 3.2b;
// 92-96 forgings, Table 3.3) and the user alloy list (empty in this program). The steel
// check's material values and plate classes find an alloy by its id.
//
// Every built-in alloy carries the values of its table row; the forgings of Table 3.3 have
// 0 for the HAZ factors and the exponent, which that table does not give.
#pragma once

#include <cstdint>

constexpr int kAlGueteRows = 97;
constexpr int32_t kAlGueteUser = 0x8000;  // user alloy bit of an alloy id

struct AlGuete {
  int32_t id;
  const char* name;     // designation, for example "6082 T6/T651 \xF3 6" (0xF3: <=)
  const char* alloy;    // "6082"
  const char* temper;   // "T6/T651 \xF3 6"
  double t_min, t_max;  // thickness range [mm]
  double E, G;          // [N/mm^2]
  double nu;
  double alpha_T;         // [1/K]
  double f0;              // 0.2 % proof strength [N/mm^2]
  double fu;              // tensile strength [N/mm^2]
  double A;               // elongation [%]
  double f0_haz, fu_haz;  // strengths in the heat-affected zone [N/mm^2]
  double rho0_haz, rhou_haz;
  const char* buckling_class;  // "A" or "B"
  double n;                    // exponent of the stress-strain law
};

// The record of an alloy id: bit 0x8000 a user alloy, low 16 bits 0-96 a built-in alloy,
// otherwise the default record ("?????", class A). Never null.
const AlGuete* Get_AlGuete(int32_t id);

// E [N/mm^2]; G into *G when given.
double Get_AlGuete_E_G(int32_t id, double* G);
// f0 [N/mm^2].
double Get_AlGuete_f0(int32_t id);
// 1 when the buckling class of the alloy begins with 'B' or 'b'.
int Is_AlGuete_Class_B(int32_t id);

// User alloys: the record whose id is (id & 0x7fff) | 0x8000, or the default record; its
// index in the user list, or -1.
const AlGuete* Get_User_AlGuete(int32_t id);
int Find_User_AlGuete(int32_t id);
