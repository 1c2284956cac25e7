#include "output/extremum.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/jobdata.h"
#include "beam/results.h"

namespace {

constexpr double kNullwert = 5e-6;  // values below this are zero and never labelled
constexpr int kFensterVor = 5;      // the window: five points before the run ...
constexpr int kFensterNach = 4;     // ... and four after it
// Two values of a curve are one plateau when they differ by no more than this part of the
// larger: the rounding of the analysis (about 1e-14 of the value) lies far below it, and
// every printed digit (four significant ones at most) far above it.
constexpr double kGleich = 1e-9;
constexpr double kOrt = 1e-6;  // m: two distances to a plateau's middle this close are equal

bool Gleich(double a, double b) {
  return std::fabs(a - b) <= kGleich * std::fmax(std::fabs(a), std::fabs(b));
}

// True when the moment or shear curve of einhuellende is the characteristic one; the
// results pane's switch (1 characteristic, else factored) stands in for EXTR_ANZEIGE.
bool Charakteristisch(int einhuellende, int schalter) {
  return einhuellende == EXTR_ANZEIGE ? schalter == 1 : einhuellende == EXTR_CHARAKTERISTISCH;
}

// The values of a curve; moments and shear forces of the envelope einhuellende.
const std::vector<double>* Kurve(int kind, int flag, int einhuellende) {
  const Beam_Envelopes_Struct& env = Beam_Envelopes;
  const Beam_Results_Struct& r = Beam_Results;
  switch (kind) {
    case EXTR_MOMENTE: {
      const bool k = Charakteristisch(einhuellende, JobData.diagramm_momente);
      return flag ? &(k ? env.k_max : env.d_max).M : &(k ? env.k_min : env.d_min).M;
    }
    case EXTR_QUERKRAEFTE: {
      const bool k = Charakteristisch(einhuellende, JobData.diagramm_querkraft);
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

// Deflections are labelled where they show: an extreme that lies closer to the axis than a
// fifteenth of the diagram's range (1 mm of the list's 15 mm) is not labelled; the other
// curves label every extreme that is not zero.
double Vernachlaessigbar(int kind) {
  if (kind != EXTR_VERFORMUNGEN) return 0.0;
  const double bereich = Beam_Envelopes.k_max.w_max - Beam_Envelopes.k_min.w_min;
  return std::isfinite(bereich) ? bereich / 15.0 : 0.0;
}

// The points of a curve that Is_Extremum reads: the point count of the first load column,
// bounded by the array.
int Punktzahl(const std::vector<double>& v) {
  const Beam_Curve_Set& punkte = Beam_Results.kurven[0];
  return std::min({punkte.n, static_cast<int>(v.size()), static_cast<int>(punkte.x.size())});
}

// The run of equal values from a to b: the point that carries its label, or -1 when the run
// is no labelled extreme.
int Marke_Des_Laufs(const double* v, const double* x, int n, bool peak, int a, int b) {
  const double w = v[a];
  // Zero values (and values that are not numbers) are never labelled.
  if (!(std::fabs(w) >= kNullwert)) return -1;
  if (peak ? !(w > 0.0) : !(w < 0.0)) return -1;
  // c lies beyond w: above it on the maximum curve, below it on the minimum curve.
  auto beyond = [&](double c) { return !Gleich(c, w) && (peak ? c > w : c < w); };
  if (a > 0 && beyond(v[a - 1])) return -1;
  if (b < n - 1 && beyond(v[b + 1])) return -1;
  // The neighbouring runs lie behind it. A run inside the curve must also be the extreme of
  // its neighbourhood; equal values do not reject it.
  if (a > 0 && b < n - 1) {
    const int von = std::max(a - kFensterVor, 0), bis = std::min(b + kFensterNach, n - 1);
    for (int j = von; j <= bis; ++j)
      if (beyond(v[j])) return -1;
  }
  // The label at the middle of the plateau's length, where it is read as the plateau's. Of
  // two places equally near it the left one carries a peak and the right one a trough; the
  // two points of a joint are one place, and its first point carries the label.
  const double mitte = 0.5 * (x[a] + x[b]);
  int beste = a;
  for (int j = a + 1; j <= b; ++j) {
    const double d = std::fabs(x[j] - mitte), d_beste = std::fabs(x[beste] - mitte);
    const bool anderer_ort = !Is_Joint(x, j - 1);
    if (d < d_beste - kOrt || (!peak && anderer_ort && d <= d_beste + kOrt)) beste = j;
  }
  return beste;
}

// First and last point of the run of equal values around point i.
void Lauf_Um(const double* v, int n, int i, int* a, int* b) {
  *a = *b = i;
  while (*a > 0 && Gleich(v[*a - 1], v[*a])) --*a;
  while (*b < n - 1 && Gleich(v[*b + 1], v[*b])) ++*b;
}

}  // namespace

int Is_Extremum_Of(const double* v, const double* x, int n, int flag, int i) {
  if (!v || !x || i < 0 || i >= n) return 0;
  int a = 0, b = 0;
  Lauf_Um(v, n, i, &a, &b);
  return Marke_Des_Laufs(v, x, n, flag != 0, a, b) == i;
}

std::vector<int> Extremum_Stellen_Of(const double* v, const double* x, int n, int flag) {
  std::vector<int> stellen;
  if (!v || !x) return stellen;
  for (int a = 0; a < n;) {
    int b = a;
    while (b < n - 1 && Gleich(v[b + 1], v[b])) ++b;
    const int i = Marke_Des_Laufs(v, x, n, flag != 0, a, b);
    if (i >= 0) stellen.push_back(i);
    a = b + 1;
  }
  return stellen;
}

int Is_Extremum(int kind, int flag, int i) {
  const std::vector<double>* v = Kurve(kind, flag, EXTR_ANZEIGE);
  if (!v) return 0;
  const int n = Punktzahl(*v);
  return Is_Extremum_Of(v->data(), Beam_Results.kurven[0].x.data(), n, flag, i) &&
         !(std::fabs((*v)[i]) < Vernachlaessigbar(kind));
}

std::vector<int> Extremum_Stellen(int kind, int flag, int einhuellende) {
  const std::vector<double>* v = Kurve(kind, flag, einhuellende);
  if (!v) return {};
  std::vector<int> stellen =
      Extremum_Stellen_Of(v->data(), Beam_Results.kurven[0].x.data(), Punktzahl(*v), flag);
  const double klein = Vernachlaessigbar(kind);
  std::erase_if(stellen, [&](int i) { return std::fabs((*v)[i]) < klein; });
  return stellen;
}
