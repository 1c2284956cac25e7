#include "beam/analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "beam/checks.h"
#include "beam/envelopes.h"
#include "beam/model.h"

namespace {

// Smallest pivot of the elimination for a bending stiffness of kBezugsSteifigkeit. Every
// element shares one EI, so the stiffness matrix is EI times a matrix of the geometry alone:
// the bound scales with EI, so that a thin or soft section is never taken for a movable
// system.
constexpr double kMinDiagonale = 0.0001;
constexpr double kBezugsSteifigkeit = 1000.0;  // kNm²

// Copies of the band and load matrix as assembled, for the residuals; kept between analyses
// so that a re-analysis of the same model allocates nothing.
std::vector<double> band_0;
std::vector<double> lasten_0;

int Anz_Spalten() { return Anz_Felder(JobData) + 1; }

// Element stiffness matrix, EI/L³ times the matrix of the beam element with the degrees of
// freedom w_a, phi_a, w_b, phi_b (phi = -dw/dx).
void Element_Steifigkeit(Beam_Element& el) {
  const double L = el.L, f = el.EI / (L * L * L);
  const double k[4][4] = {{12, -6 * L, -12, -6 * L},
                          {-6 * L, 4 * L * L, 6 * L, 2 * L * L},
                          {-12, 6 * L, 12, 6 * L},
                          {-6 * L, 2 * L * L, 6 * L, 4 * L * L}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) el.k[i][j] = f * k[i][j];
  }
}

// Fixed-end forces of a uniform line load q (kN/m) on an element of length L (m).
void Festeinspannkraefte(double q, double L, double f0[4]) {
  f0[0] = q * L / 2.0;
  f0[1] = -q * L * L / 12.0;
  f0[2] = q * L / 2.0;
  f0[3] = q * L * L / 12.0;
}

// Entry (i, j) of a symmetric band matrix.
double Band(const std::vector<double>& band, int i, int j) {
  int idx = Band_Index(i, j);
  return idx < 0 ? 0.0 : band[idx];
}

// Line load of an element in load column c: g in column 0, p in its span's column.
double Linienlast(const Beam_Element& el, int c) {
  if (c == 0) return el.g;
  return c == el.feld ? el.p : 0.0;
}

// Moment rounding over an interior support of width a_m (m) at the distance d (m) from the
// support axis, with the support force C (kN, an upward reaction negative): the parabola of
// a reaction spread over the support width.
double Momentenausrundung(double C, double a_m, double d) {
  double t = a_m / 2.0 - d;
  return C / (2.0 * a_m) * t * t;
}

// Result points of an element of length L: one every 0.1 m, both ends included, at least 5.
int Anz_Punkte(double L) {
  int n = static_cast<int>(10.0 * L + 1.0);
  return n < 5 ? 5 : n;
}

}  // namespace

int Band_Index(int i, int j) {
  int d = std::abs(i - j);
  if (d >= 4) return -1;
  return 4 * (i < j ? i : j) + d;
}

int Assemble_Beam_Stiffness() {
  Beam_Results_Struct& r = Beam_Results;
  const int N = 2 * r.n_knoten, m = Anz_Spalten(), n_felder = m - 1;
  r.fest.assign(N, 0);
  r.band.assign(4 * N, 0.0);
  r.lasten.assign(static_cast<size_t>(N) * m, 0.0);

  for (int e = 0; e < r.n_elemente; ++e) {
    Beam_Element& el = r.elemente[e];
    const int z = 2 * e;  // first row of the element's node a
    Element_Steifigkeit(el);
    for (int i = 0; i < 4; ++i) {
      for (int j = i; j < 4; ++j) r.band[Band_Index(z + i, z + j)] += el.k[i][j];
    }
    Festeinspannkraefte(el.g, el.L, el.f0[0]);
    Festeinspannkraefte(el.p, el.L, el.f0[1]);
    for (int i = 0; i < 4; ++i) {
      r.lasten[(z + i) * m] += el.f0[0][i];
      if (el.feld >= 1 && el.feld <= n_felder) r.lasten[(z + i) * m + el.feld] += el.f0[1][i];
    }
  }
  for (int i = 0; i < r.n_knoten; ++i) {
    const Beam_Node& kn = r.knoten[i];
    r.lasten[2 * i * m] += kn.G;
    if (kn.feld >= 1 && kn.feld <= n_felder) r.lasten[2 * i * m + kn.feld] += kn.P;
    r.fest[2 * i] = kn.w_fest;
    r.fest[2 * i + 1] = kn.phi_fest;
  }
  return 1;
}

int Solve_Beam_System() {
  Beam_Results_Struct& r = Beam_Results;
  const int N = 2 * r.n_knoten, m = Anz_Spalten();
  band_0 = r.band;
  lasten_0 = r.lasten;
  std::vector<double>& K = band_0;
  std::vector<double>& F = lasten_0;
  const std::vector<int>& fest = r.fest;

  // Forward elimination of the free rows; restrained rows keep a displacement of 0. The
  // work happens on the copies, so that a singular system leaves the arrays as they were.
  const double ei = r.n_elemente > 0 ? r.elemente[0].EI : 0.0;
  const double min_pivot = kMinDiagonale * ei / kBezugsSteifigkeit;
  for (int i = 0; i < N; ++i) {
    if (fest[i]) continue;
    const double kii = K[Band_Index(i, i)];
    if (!(kii >= min_pivot) || !(kii > 0.0)) return 0;
    for (int j = i + 1; j < N && j <= i + 3; ++j) {
      if (fest[j]) continue;
      if (K[Band_Index(j, j)] == 0.0) return 0;
      const double kij = K[Band_Index(i, j)];
      if (kij == 0.0) continue;
      const double f = kij / kii;
      for (int k = j; k < N && k <= i + 3; ++k) {
        if (fest[k]) continue;
        K[Band_Index(j, k)] -= f * K[Band_Index(i, k)];
      }
      for (int c = 0; c < m; ++c) F[j * m + c] -= f * F[i * m + c];
    }
  }
  // Back substitution.
  for (int j = N - 1; j >= 0; --j) {
    if (fest[j]) {
      for (int c = 0; c < m; ++c) F[j * m + c] = 0.0;
      continue;
    }
    const double kjj = K[Band_Index(j, j)];
    if (kjj == 0.0) return 0;
    for (int c = 0; c < m; ++c) {
      double v = F[j * m + c];
      for (int k = j + 1; k < N && k <= j + 3; ++k) {
        if (!fest[k]) v -= K[Band_Index(j, k)] * F[k * m + c];
      }
      F[j * m + c] = v / kjj;
    }
  }

  // Solved: the displacements go into the load matrix, the copies become the matrices as
  // assembled again, and the residuals K v - F at the restrained rows are the reactions.
  r.lasten.swap(lasten_0);  // r.lasten: displacements, lasten_0: loads as assembled
  const std::vector<double>& v = r.lasten;
  const std::vector<double>& K0 = r.band;
  for (int i = 0; i < r.n_knoten; ++i) {
    Beam_Node& kn = r.knoten[i];
    for (int c = 0; c < m; ++c) {
      double R[2];
      for (int q = 0; q < 2; ++q) {
        const int k = 2 * i + q;
        double summe = -lasten_0[k * m + c];
        for (int l = (k > 3 ? k - 3 : 0); l < N && l <= k + 3; ++l) {
          summe += Band(K0, k, l) * v[l * m + c];
        }
        R[q] = summe;
      }
      kn.w[c] = v[2 * i * m + c];
      kn.phi[c] = v[(2 * i + 1) * m + c];
      kn.lagerkraft[c] = R[0];
      kn.lagermoment[c] = R[1];
    }
  }
  for (int e = 0; e < r.n_elemente; ++e) {
    Beam_Element& el = r.elemente[e];
    for (int c = 0; c < m; ++c) {
      el.v[0][c] = el.knoten_a->w[c];
      el.v[1][c] = el.knoten_a->phi[c];
      el.v[2][c] = el.knoten_b->w[c];
      el.v[3][c] = el.knoten_b->phi[c];
    }
  }
  return 1;
}

bool Querkraft_Abgemindert() {
  return JobData.material == MATERIAL_STAHLBETON && JobData.schubbemessung &&
         JobData.schubreduktion;
}

double Querkraft_Schnittabstand() {
  return 0.005 * JobData.auflagerbreite + 0.01 * (JobData.h - JobData.r);
}

bool Momente_Ausgerundet() {
  return JobData.material == MATERIAL_STAHLBETON && Anz_Felder(JobData) > 1 &&
         JobData.auflagerbreite > 0.0;
}

void Calc_Element_Forces() {
  Beam_Results_Struct& r = Beam_Results;
  const int m = Anz_Spalten();
  const bool ausrunden = Momente_Ausgerundet();
  const bool schub_reduziert = Querkraft_Abgemindert();
  const double a_m = 0.01 * JobData.auflagerbreite;
  // Distance of the design section from the support axis, m.
  const double c_s = Querkraft_Schnittabstand();

  // End forces: f = K_e d - f0, the internal forces at the element's ends.
  int n_gesamt = 0;
  for (int e = 0; e < r.n_elemente; ++e) {
    Beam_Element& el = r.elemente[e];
    el.n_punkte = Anz_Punkte(el.L);
    n_gesamt += el.n_punkte;
    for (int c = 0; c < m; ++c) {
      const double* f0 = c == 0 ? el.f0[0] : (c == el.feld ? el.f0[1] : nullptr);
      double f[4];
      for (int i = 0; i < 4; ++i) {
        double summe = f0 ? -f0[i] : 0.0;
        for (int j = 0; j < 4; ++j) summe += el.k[i][j] * el.v[j][c];
        f[i] = summe;
      }
      el.s[0][c] = -f[0];
      el.s[1][c] = -f[1];
      el.s[2][c] = f[2];
      el.s[3][c] = f[3];
    }
  }

  for (int c = 0; c < m; ++c) {
    Beam_Curve_Set& set = r.kurven[c];
    Resize_Curve_Set(set, n_gesamt, true);
    set.Q_rand.resize(schub_reduziert ? n_gesamt : 0);
    int p = 0;
    double x_start = 0.0;
    for (int e = 0; e < r.n_elemente; ++e) {
      const Beam_Element& el = r.elemente[e];
      const double L = el.L, EI = el.EI, q = Linienlast(el, c);
      const double Q0 = el.s[0][c], M0 = el.s[1][c], w0 = el.v[0][c], phi0 = el.v[1][c];
      const bool a_fest = el.knoten_a->w_fest, b_fest = el.knoten_b->w_fest;
      const double C_a = a_fest && e > 0 ? el.knoten_a->lagerkraft[c] : 0.0;
      const double C_b = b_fest && e + 1 < r.n_elemente ? el.knoten_b->lagerkraft[c] : 0.0;
      // w = w0 - phi0 x - M0 x²/(2 EI) - Q0 x³/(6 EI) + q x⁴/(24 EI)
      const double w2 = -M0 / (2.0 * EI), w3 = -Q0 / (6.0 * EI), w4 = q / (24.0 * EI);
      const double schritt = L / (el.n_punkte - 1);
      double xl = 0.0;
      for (int k = 0; k < el.n_punkte; ++k, ++p, xl += schritt) {
        double x = x_start + xl;
        double M = M0 + Q0 * xl - q * xl * xl / 2.0;
        double Q = Q0 - q * xl;
        double w = w0 + xl * (-phi0 + xl * (w2 + xl * (w3 + xl * w4)));
        if (ausrunden) {
          if (xl < a_m / 2.0) {
            M -= Momentenausrundung(C_a, a_m, xl);
          } else if (xl > L - a_m / 2.0) {
            M -= Momentenausrundung(C_b, a_m, L - xl);
          }
        }
        if (schub_reduziert) {
          // The shear force is held at its value in the design section near a support; the
          // element's end points move 0.1 mm into the element. The struts there carry the
          // shear force at the support's face.
          double Q_rand = Q;
          if (xl < c_s && a_fest) {
            Q = Q0 - q * c_s;
            Q_rand = Q0 - q * std::min(0.5 * a_m, L);
            if (k == 0) x += 0.0001;
          } else if (xl > L - c_s && b_fest) {
            Q = Q0 - q * (L - c_s);
            Q_rand = Q0 - q * std::max(L - 0.5 * a_m, 0.0);
            if (k == el.n_punkte - 1) x -= 0.0001;
          }
          set.Q_rand[p] = Q_rand;
        }
        set.x[p] = x;
        set.M[p] = M;
        set.Q[p] = Q;
        set.w[p] = w;
      }
      x_start += L;
    }
    Update_Curve_Extrema(set);
  }
}

namespace {
long g_analysis_count = 0;
}

long Analysis_Count() { return g_analysis_count; }

int Calc_Durchlauftraeger() {
  ++g_analysis_count;
  Beam_Results_Struct& r = Beam_Results;
  if (!Build_Beam_Model()) {
    Clear_Beam_Curves_And_Checks();
    return 0;
  }
  Assemble_Beam_Stiffness();
  if (!Solve_Beam_System()) {
    // A movable beam: no curve of an earlier job may stand as this job's result.
    Clear_Beam_Curves_And_Checks();
    r.fehler = BEAM_VERSCHIEBLICH;
    return 0;
  }
  Calc_Element_Forces();
  Calc_Envelopes();
  switch (JobData.material) {
    case MATERIAL_HOLZ: Check_Holz(); break;
    case MATERIAL_STAHL: Check_Stahl(); break;
    case MATERIAL_STAHLBETON: Check_Stahlbeton(); break;
    default: break;
  }
  r.fehler = BEAM_OK;
  return 1;
}
