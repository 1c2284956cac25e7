// Structural steel and bolt grades: the grade record StGuete (name, elastic constants,
// yield strength by thickness, tensile strength) in two constant tables of 44 rows, one
// with the values of the DIN code family and one with those of the Eurocode family. The
// steel checks, the thin-walled section solver and the steel option sheets find a grade by
// its 32-bit grade id.
//
// Grade id: bits 0-15 the row (0 .. 43), bits 16-31 the table (1: Eurocode, any other
// value: DIN); bit 15 marks a user grade. An id that names no row gives the table's
// default record (id 44, name "?????", the values of row 0).
#pragma once

#include <cstdint>

constexpr int kStGueteRows = 44;
constexpr std::int32_t kStGueteEurocode = 0x10000;  // table bits of the Eurocode table
constexpr std::int32_t kStGueteUser = 0x8000;       // user grade bit

struct StGuete {
  std::int32_t id;   // the row; 44 in the default records
  const char* name;  // grade name
  double E;          // modulus of elasticity [N/mm^2]
  double G;          // shear modulus [N/mm^2]
  double nu;         // Poisson's ratio
  double alpha_T;    // thermal expansion coefficient [1/K]
  double fy;         // yield strength for thicknesses up to t_limit [N/mm^2]
  double fy_thick;   // yield strength above t_limit [N/mm^2]
  double t_limit;    // thickness limit [mm]
  double t_limit_2;  // second thickness value [mm]
  double fu;         // tensile strength [N/mm^2]
  double factor;     // 0.95, 0.8 or 0.6
};

// The grade record of an id; never null.
const StGuete* Get_StGuete(std::int32_t id);

// The grade's name.
const char* Get_StGuete_Name(std::int32_t id);

// E [N/mm^2]; G [N/mm^2] into *G when G is not null.
double Get_StGuete_E_G(std::int32_t id, double* G);

// Yield strength [N/mm^2] for the thickness t [mm]: f_y up to t_limit, f_y thick above.
double Get_StGuete_fy(std::int32_t id, double t);
