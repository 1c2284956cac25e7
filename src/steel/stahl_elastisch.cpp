// Relief rules of the elastic stress check of DIN 18800-1, El. 747, 749 and 750.
#include "steel/stahl_elastisch.h"

#include "steel/stahl_flags.h"

Comparison_Limit Comparison_Stress_Limit(int32_t G, double sigma_x, double tau, double sigma_Rd,
                                         double tau_Rd, bool edges_within_08) {
  if ((G & kCheck_El747) && (0.5 * sigma_Rd >= sigma_x || 0.5 * tau_Rd >= tau)) {
    return {0.0, kCheck_El747};
  }
  if ((G & kCheck_El749) && edges_within_08) return {sigma_Rd * 1.1, kCheck_El749};
  return {sigma_Rd, 0};
}

bool El750_Governs(double r_sigma, double r_v, const El750_Ratios& r750) {
  return (r_sigma > 1.0 && r_sigma > r750.sigma) || (r_v > 1.0 && r_v > r750.v);
}
