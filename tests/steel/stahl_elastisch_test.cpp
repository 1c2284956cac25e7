// Relief rules of the elastic stress check of DIN 18800-1, El. 747, 749 and 750, as a table
// without a profile.
#include "steel/stahl_elastisch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "steel/stahl_flags.h"

namespace {

// S235 with gamma_M = 1.1: sigma_Rd = 235 / 1.1 = 213.636 N/mm², tau_Rd = sigma_Rd / sqrt(3)
// = 123.343 N/mm²; half of them 106.818 and 61.672; 1.1 sigma_Rd = 235.0.
TEST(StahlElastisch, ComparisonStressLimitByRule) {
  const double sigma_Rd = 235.0 / 1.1, tau_Rd = sigma_Rd / std::sqrt(3.0);
  const int32_t both = kCheck_El747 | kCheck_El749;
  struct Fall {
    int32_t G;
    double sigma_x, tau;
    bool edges_within_08;
    double sigma_v_Rd;
    int32_t rule;
    const char* why;
  };
  const Fall faelle[] = {
      {both, 100.0, 100.0, true, 0.0, kCheck_El747, "El. 747: sigma 100 <= 106.818"},
      {both, 0.5 * sigma_Rd, 100.0, false, 0.0, kCheck_El747, "El. 747: sigma at the bound"},
      {both, 200.0, 60.0, false, 0.0, kCheck_El747, "El. 747: tau 60 <= 61.672"},
      {both, 200.0, 70.0, true, 235.0, kCheck_El749, "El. 749: both stresses high, edges low"},
      {both, 200.0, 70.0, false, sigma_Rd, 0, "neither: edges above 0.8 sigma_Rd"},
      {kCheck_El749, 100.0, 10.0, true, 235.0, kCheck_El749, "El. 747 not allowed"},
      {0, 100.0, 10.0, true, sigma_Rd, 0, "no relief rule allowed"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.why);
    const Comparison_Limit l =
        Comparison_Stress_Limit(f.G, f.sigma_x, f.tau, sigma_Rd, tau_Rd, f.edges_within_08);
    EXPECT_NEAR(l.sigma_v_Rd, f.sigma_v_Rd, 1e-9);
    EXPECT_EQ(l.rule, f.rule);
  }
}

// El. 750 takes over only where an elastic ratio exceeds 1 and the plastic-modulus ratio is
// smaller.
TEST(StahlElastisch, El750GovernsOnlyWhereItRelieves) {
  struct Fall {
    double r_sigma, r_v;
    El750_Ratios r750;
    bool governs;
    const char* why;
  };
  const Fall faelle[] = {
      {1.05, 0.90, {0.95, 0.80}, true, "sigma above 1, plastic moduli relieve"},
      {1.05, 0.90, {1.10, 0.80}, false, "plastic-modulus ratio larger"},
      {0.90, 1.02, {0.85, 0.98}, true, "comparison stress above 1, relieved"},
      {0.99, 0.99, {0.50, 0.50}, false, "both within 1: the elastic ratios stand"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.why);
    EXPECT_EQ(El750_Governs(f.r_sigma, f.r_v, f.r750), f.governs);
  }
}

}  // namespace
