// Relief rules of the elastic stress check of DIN 18800-1: whether the comparison stress is
// needed at all (El. 747), the raised limit 1.1 sigma_Rd at low edge stresses (El. 749) and
// when the ratios from the plastic moduli of I profiles take over (El. 750). No state,
// reentrant, no allocation. Serves the section check (steel/stahl_nachweis.h).
#pragma once

#include <cstdint>

// Limit of the comparison stress, N/mm², and the rule that set it.
struct Comparison_Limit {
  double sigma_v_Rd;  // 0.0 when El. 747 waives the comparison stress
  int32_t rule;       // kCheck_El747, kCheck_El749 or 0: the rule the report names
};

// Limit of the comparison stress of the elastic check, N/mm²: none needed where the rule is
// allowed (G & kCheck_El747) and sigma or tau stays within half its limit (DIN 18800-1,
// El. 747); 1.1 sigma_Rd where El. 749 is allowed and the edge stresses stay within
// 0.8 sigma_Rd (the caller decides edges_within_08); else sigma_Rd.
Comparison_Limit Comparison_Stress_Limit(int32_t G, double sigma_x, double tau, double sigma_Rd,
                                         double tau_Rd, bool edges_within_08);

// The ratios of DIN 18800-1, El. 750 (stresses from the plastic moduli): sigma / sigma_Rd and
// sigma_v / sigma_v,Rd.
struct El750_Ratios {
  double sigma, v;
};

// DIN 18800-1, El. 750: the ratios of the plastic moduli replace the elastic ones r_sigma,
// r_v where an elastic ratio exceeds 1 and its El. 750 counterpart is smaller.
bool El750_Governs(double r_sigma, double r_v, const El750_Ratios& r750);
