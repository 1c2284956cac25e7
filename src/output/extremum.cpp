#include "output/extremum.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/jobdata.h"
#include "beam/results.h"

namespace {

constexpr double kNullwert = 5e-6;  // values below this are zero and never labelled
constexpr int kFensterVor = 5;      // the window: five points before the point ...
constexpr int kFensterNach = 4;     // ... and four after it

// The values of a curve: the envelope of the diagram mode (1 characteristic, else factored).
const std::vector<double>* Kurve(int kind, int flag) {
  const Beam_Envelopes_Struct& env = Beam_Envelopes;
  const Beam_Results_Struct& r = Beam_Results;
  switch (kind) {
    case EXTR_MOMENTE: {
      const bool k = JobData.diagramm_momente == 1;
      return flag ? &(k ? env.k_max : env.d_max).M : &(k ? env.k_min : env.d_min).M;
    }
    case EXTR_QUERKRAEFTE: {
      const bool k = JobData.diagramm_querkraft == 1;
      return flag ? &(k ? env.k_max : env.d_max).Q : &(k ? env.k_min : env.d_min).Q;
    }
    case EXTR_VERFORMUNGEN: return flag ? &env.k_max.w : &env.k_min.w;
    case EXTR_AUSNUTZUNG: return &r.ausn;
    case EXTR_AS_OBEN: return &r.bem_as_oben;
    case EXTR_AS_UNTEN: return &r.bem_as_unten;
    case EXTR_ASW: return &r.bem_asw;
    default: return nullptr;
  }
}

}  // namespace

int Is_Extremum_Of(const double* v, const double* x, int n, int flag, int i) {
  if (!v || !x || i < 0 || i >= n) return 0;
  const double vi = v[i];
  // Zero values (and values that are not numbers) are never labelled.
  if (!(std::fabs(vi) >= kNullwert)) return 0;
  const bool peak = flag != 0;
  if (peak ? !(vi > 0.0) : !(vi < 0.0)) return 0;
  // a lies beyond b: above it on the maximum curve, below it on the minimum curve.
  auto beyond = [peak](double a, double b) { return peak ? a > b : a < b; };
  auto not_behind = [&](double a, double b) { return !beyond(b, a); };

  if (n == 1) return 1;  // a single point is its own extreme
  if (i == 0) return beyond(vi, v[1]);
  if (i == n - 1) return beyond(vi, v[i - 1]);

  bool candidate;
  if (i < n - 2 && Is_Joint(x, i)) {
    // Left point of a joint: judged against the point beyond the joint.
    candidate = beyond(vi, v[i - 1]) && not_behind(vi, v[i + 1]) && beyond(vi, v[i + 2]);
  } else if (i >= 3 && Is_Joint(x, i - 1)) {
    // Right point of a joint: judged against the point before the joint.
    candidate = beyond(vi, v[i - 2]) && not_behind(vi, v[i - 1]) && beyond(vi, v[i + 1]);
  } else if (peak) {
    // Of two equal neighbours the left one is the peak ...
    candidate = beyond(vi, v[i - 1]) && not_behind(vi, v[i + 1]);
  } else {
    // ... and the right one the trough.
    candidate = not_behind(vi, v[i - 1]) && beyond(vi, v[i + 1]);
  }
  if (!candidate) return 0;

  // The extreme of its neighbourhood; equal values do not reject it.
  for (int k = -kFensterVor; k <= kFensterNach; ++k) {
    const int j = i + k;
    if (j < 0) continue;
    if (j >= n) return 1;
    if (beyond(v[j], vi)) return 0;
  }
  return 1;
}

int Is_Extremum(int kind, int flag, int i) {
  const std::vector<double>* v = Kurve(kind, flag);
  if (!v) return 0;
  const Beam_Curve_Set& punkte = Beam_Results.kurven[0];
  const int n =
      std::min({punkte.n, static_cast<int>(v->size()), static_cast<int>(punkte.x.size())});
  return Is_Extremum_Of(v->data(), punkte.x.data(), n, flag, i);
}
