// The raising rules that the stress limitation and the fatigue check share, on the rectangle
// b 30, h 50 cm: A = 1500 cm², I = 30 * 50³ / 12 = 312500 cm⁴, centroid at 25 cm.
#include "stbnch/pruefquerschnitt.h"

#include <gtest/gtest.h>

namespace {

// Uncracked edge stresses 10 N / A -+ 1000 M z / I (N/mm²): M = 10 kNm gives -+0.8, N = 100 kN
// tension +0.667 at both edges, N = -100 kN -0.667, N = -1000 kN -6.667.
TEST(Zugrand_Startbewehrung, TheEdgesInTensionGetTheStartArea) {
  struct Fall {
    double N, M;
    bool kreis;
    double unten, oben;
    const char* was;
  };
  const Fall faelle[] = {
      {0.0, 10.0, false, 0.1, 0.0, "sagging: bottom -0.8 top +0.8"},
      {0.0, -10.0, false, 0.0, 0.1, "hogging: top in tension"},
      {100.0, 0.0, false, 0.1, 0.1, "tension: both edges +0.667"},
      {-100.0, 10.0, false, 0.1, 0.0, "bottom -0.667 + 0.8 = +0.133"},
      {-1000.0, 10.0, false, 0.0, 0.0, "bottom -6.667 + 0.8 stays compressed"},
      {0.0, -10.0, true, 0.1, 0.0, "a circle's ring takes either edge"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    double as[2] = {0.0, 0.0};
    Zugrand_Startbewehrung(f.N, f.M, 1500.0, 312500.0, 25.0, 50.0, f.kreis, 0.1, as);
    EXPECT_DOUBLE_EQ(as[0], f.unten);
    EXPECT_DOUBLE_EQ(as[1], f.oben);
  }
}

// Raise factor max(sqrt(ratio), 1.001, 1 + s0 / as), capped in the first pass by
// max(1.1, 1 + s0 / as) and later, above 0.001 A = 1.5 cm², by max(1.5, 1 + s0 / as).
TEST(Stahllage_Erhoehen, FactorWithinItsBounds) {
  struct Fall {
    double ratio, s0, as;
    bool erster;
    double soll;
    const char* was;
  };
  const Fall faelle[] = {
      {3.0, 0.1, 0.0, false, 0.1, "an empty layer gets s0"},
      {1.44, 0.1, 10.0, false, 12.0, "sqrt(1.44) = 1.2"},
      {1.44, 0.1, 10.0, true, 11.0, "first pass: at most 1.1"},
      {4.0, 0.1, 10.0, false, 15.0, "later: at most 1.5 above 1.5 cm²"},
      {4.0, 0.1, 1.0, false, 2.0, "a small layer is not capped: 1 * 2"},
      {1.0000002, 0.1, 10.0, false, 10.1, "at least the step s0: 1 + 0.1 / 10"},
      {1.0000002, 0.1, 1000.0, false, 1001.0, "at least 0.1 %"},
      {4.0, 1.0, 2.0, true, 3.0, "a circle's step 1 + 1 / 2 beats the cap 1.1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    double as = f.as;
    Stahllage_Erhoehen(f.ratio, f.s0, 1500.0, f.erster, as);
    EXPECT_NEAR(as, f.soll, 1e-12 * f.soll);
  }
}

// The inner ring's bar count follows the ratio of the two layers: 0.5 → 16 bars, 0.99 →
// trunc(31.68) = 31, equal layers → 32; an outer layer of 0 or 1e-9 cm² under a real inner
// one is 32 (the ratio would not fit an int); no wall, no inner layer or an inner layer
// 0.001 cm² above the outer one → none.
TEST(Innere_Ringstaebe, CountFollowsTheRatioOfTheLayers) {
  struct Fall {
    double hf, aussen, innen;
    int soll;
    const char* was;
  };
  const Fall faelle[] = {
      {5.0, 10.0, 5.0, 16, "half the outer area"},  {5.0, 10.0, 9.9, 31, "ratio 0.99"},
      {5.0, 10.0, 10.0, 32, "equal layers"},        {5.0, 0.0, 0.0005, 32, "no outer layer"},
      {5.0, 1e-9, 0.5, 0, "inner above outer"},     {5.0, 1e-9, 0.0005, 32, "tiny outer layer"},
      {0.0, 10.0, 5.0, 0, "no wall"},               {5.0, 10.0, 1e-6, 0, "no inner layer"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(Innere_Ringstaebe(f.hf, f.aussen, f.innen), f.soll);
  }
}

}  // namespace
