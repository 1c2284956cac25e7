// Shared set-up of the beam tests: a clean job and clean results, and lookups of curve
// values by position.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "support/testenv.h"

class BeamTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Reset_Beam_Results();
    JobData.p = 0.0;
  }

  static void Spans(std::initializer_list<double> lengths) {
    JobData.n_felder_m1 = static_cast<int>(lengths.size()) - 1;
    int i = 0;
    for (double L : lengths) JobData.L[i++] = L;
  }
  static void Supports(int left, int right) {
    JobData.lager_links = left;
    JobData.lager_rechts = right;
  }
  static void Point(int row, int span, double a, double G, double P) {
    JobData.last[row] = {span, a, G, P};
    if (JobData.n_einzellasten < row + 1) JobData.n_einzellasten = row + 1;
  }
  // Bending stiffness of the default timber section, C24 18/26 cm: E_0,mean b h³ / 12, kNm².
  static double EI_Default() { return 11.0e6 * 0.18 * std::pow(0.26, 3) / 12.0; }
};

// Span 6 m with a 2 m cantilever on the right, per-span loads g = 10 kN/m on both and p = 30
// kN/m on the cantilever only, no self-weight: the cantilever's live load relieves the span
// (R_A = 26.6667 kN from g, -10 kN from p; at x = 5 m M0 = 8.3333 and M_p = -50 kNm).
inline void Feld_Mit_Belastetem_Kragarm() {
  JobData.n_felder_m1 = 1;
  JobData.L[0] = 6.0;
  JobData.L[1] = 2.0;
  JobData.lager_links = LAGER_GELAGERT;
  JobData.lager_rechts = LAGER_KRAGARM;
  JobData.gleichlast = 0;
  JobData.g_feld[0] = JobData.g_feld[1] = 10.0;
  JobData.p_feld[0] = 0.0;
  JobData.p_feld[1] = 30.0;
  JobData.eigengewicht_auto = 0;
}

// Index of the first (or, with last, the final) point of the set within tol of x; -1 if none.
inline int Point_At(const Beam_Curve_Set& set, double x, bool last = false, double tol = 1e-6) {
  int found = -1;
  for (int i = 0; i < set.n; ++i) {
    if (std::fabs(set.x[i] - x) > tol) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

// Value of an array of the set at x (first point there, or the last with last).
inline double At(const Beam_Curve_Set& set, const std::vector<double>& values, double x,
                 bool last = false, double tol = 1e-6) {
  int i = Point_At(set, x, last, tol);
  EXPECT_GE(i, 0) << "no result point at x = " << x;
  return i < 0 ? NAN : values[i];
}
