#include "steel/profil_punkte.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "zelkextr/dwqb.h"
#include "zelkextr/dwqb_plates.h"

static_assert(kProfil_Stations == kProfil_Lines * kDWQB_Stations);

PROFIL_TABLES Profil_Tables;
PROFIL_STRESS_EXTREMES Profil_Stress_Extremes;

namespace {

// (a, b) turned by the angle with cosine c and sine s.
void Turn(double c, double s, double* a, double* b) {
  const double ra = *a * c + *b * s;
  *b = *b * c - *a * s;
  *a = ra;
}

// The resultant shear force along z, a positive torsional moment (modes 5 to 7).
void Shear_Resultant(double* Vy, double* Vz, double* T) {
  *Vz = std::sqrt(*Vy * *Vy + *Vz * *Vz);
  *Vy = 0.0;
  *T = std::fabs(*T);
}

// The combination of the stress modes with the angle's cosine and sine: 1 done, 0 when the
// mode sets every force to 0.
int Combine_Forces(double* f, double c, double s, int mode) {
  double &Vy = f[1], &Vz = f[2], &T = f[3], &My = f[4], &Mz = f[5];
  switch (mode) {
    case 1:
    case 3:
    case 4: return 1;
    case 2:
      Turn(c, s, &Vy, &Vz);
      Turn(c, s, &My, &Mz);
      return 1;
    case 5: Shear_Resultant(&Vy, &Vz, &T); return 1;
    case 6:
      Turn(c, s, &My, &Mz);
      Shear_Resultant(&Vy, &Vz, &T);
      return 1;
    case 7:
      My = std::sqrt(My * My + Mz * Mz);
      Mz = 0.0;
      Shear_Resultant(&Vy, &Vz, &T);
      return 1;
    default:
      for (int i = 0; i < 8; ++i) f[i] = 0.0;
      return 0;
  }
}

// Running extremes of one quantity over the points: the minimum or, failing that, the
// maximum takes the value; then the larger absolute value with its point.
void Extremes(const double* v, int n, double* vmin, double* vmax, double* vabs, int32_t* imin,
              int32_t* imax, int32_t* iabs) {
  *vmin = *vmax = v[0];
  *imin = *imax = 0;
  for (int p = 1; p < n; ++p) {
    if (*vmin > v[p]) {
      *vmin = v[p];
      *imin = p;
    } else if (*vmax < v[p]) {
      *vmax = v[p];
      *imax = p;
    }
  }
  if (std::fabs(*vmin) > std::fabs(*vmax)) {
    *vabs = std::fabs(*vmin);
    *iabs = *imin;
  } else {
    *vabs = std::fabs(*vmax);
    *iabs = *imax;
  }
}

}  // namespace

int Calc_Profil_Point_Stresses(double N, double Vy, double Vz, double T, double My, double Mz,
                               double Tw, double B) {
  PROFIL_TABLES& P = Profil_Tables;
  PROFIL_STRESS_EXTREMES& X = Profil_Stress_Extremes;
  X.i_sigma_min = X.i_sigma_max = X.i_tau_min = X.i_tau_max = 0;
  X.i_sigma_v_min = X.i_sigma_v_max = X.i_sigma_abs = X.i_tau_abs = X.i_sigma_v_abs = 0;
  const int n = P.point_count;
  if (n < 1) {
    X.sigma_min = X.sigma_max = X.tau_min = X.tau_max = 0.0;
    X.sigma_v_min = X.sigma_v_max = X.sigma_abs = X.tau_abs = X.sigma_v_abs = 0.0;
    return 0;
  }
  double f[8] = {N, Vy, Vz, T, My, Mz, Tw, B};
  if (P.mode == 4) {
    // Principal axes turned: the forces of the model axes act about both principal axes.
    if (std::fabs(P.reference[0]) > 0.001) {
      const double* V = DWQB_Section_Values;
      const double kappa = V[kDWQB_Iy] != 0.0 ? V[kDWQB_Iyz] / V[kDWQB_Iy] : 0.0;
      f[1] = kappa * f[2];
      f[5] = -kappa * f[4];
      Combine_Forces(f, P.cos_alpha, P.sin_alpha, 2);
    }
  } else {
    Combine_Forces(f, P.cos_alpha, P.sin_alpha, P.mode);
  }
  for (int p = 0; p < n; ++p) {
    const double s = f[0] * P.f_N[p] + f[4] * P.f_My[p] + f[5] * P.f_Mz[p] + f[7] * P.f_B[p];
    const double t = f[1] * P.f_Vy[p] + f[2] * P.f_Vz[p] + f[3] * P.f_T[p] + f[6] * P.f_Tw[p];
    P.sigma[p] = s;
    P.tau[p] = t;
    P.sigma_v[p] = std::sqrt(s * s + 3.0 * t * t);
  }
  Extremes(P.sigma, n, &X.sigma_min, &X.sigma_max, &X.sigma_abs, &X.i_sigma_min, &X.i_sigma_max,
           &X.i_sigma_abs);
  Extremes(P.tau, n, &X.tau_min, &X.tau_max, &X.tau_abs, &X.i_tau_min, &X.i_tau_max, &X.i_tau_abs);
  Extremes(P.sigma_v, n, &X.sigma_v_min, &X.sigma_v_max, &X.sigma_v_abs, &X.i_sigma_v_min,
           &X.i_sigma_v_max, &X.i_sigma_v_abs);
  return 0;
}

int Transform_Profil_Forces(double* N, double* Vy, double* Vz, double* T, double* My, double* Mz,
                            double* Tw, double* B, double angle, int mode) {
  double f[8] = {*N, *Vy, *Vz, *T, *My, *Mz, *Tw, *B};
  Combine_Forces(f, std::cos(angle), std::sin(angle), mode);
  *N = f[0], *Vy = f[1], *Vz = f[2], *T = f[3], *My = f[4], *Mz = f[5], *Tw = f[6], *B = f[7];
  return 1;
}

int Get_Profil_Plate_Stresses_Of(const PROFIL_TABLES* P, int row, double* ct, double* sigma_first,
                                 double* sigma_last) {
  double c = 0.0, s1 = 0.0, s2 = 0.0;
  int kind = kPlate_None;
  if (P && row >= 0 && row < P->line_count && row < kProfil_Lines &&
      P->plate_kind[row] != kPlate_None) {
    kind = P->plate_kind[row];
    c = P->plate_ct[row] < 1.0 ? 1.0 : P->plate_ct[row];
    const int pa = P->plate_points[row][0], pb = P->plate_points[row][1];
    const bool ok = pa >= 0 && pa < kProfil_Points && pb >= 0 && pb < kProfil_Points;
    const double a = ok ? 10.0 * P->sigma[pa] : 0.0, b = ok ? 10.0 * P->sigma[pb] : 0.0;
    const double r1 = P->plate_reduction[row][0], r2 = P->plate_reduction[row][1];
    s1 = a;
    s2 = b;
    if (r1 != 0.0 || r2 != 0.0) {
      s1 = (1.0 - r1) * a + r1 * b;
      s2 = (1.0 - r2) * b + r2 * a;
    }
  }
  if (ct) *ct = c;
  if (sigma_first) *sigma_first = s1;
  if (sigma_last) *sigma_last = s2;
  return kind;
}

int Get_Profil_Plate_Stresses(int row, double* ct, double* sigma_first, double* sigma_last) {
  return Get_Profil_Plate_Stresses_Of(&Profil_Tables, row, ct, sigma_first, sigma_last);
}

int Copy_DWQB_Plates() {
  PROFIL_TABLES& P = Profil_Tables;
  const DWQB_CONTROL& C = DWQB_Control;
  const int n = C.line_count < kProfil_Lines ? C.line_count : kProfil_Lines;
  for (int i = 0; i < n; ++i) {
    P.plate_ct[i] = 0.0;
    P.plate_kind[i] = kPlate_None;
    int kind, first, first_flag, last, last_flag;
    double r1, r2, c, t;
    if (!Get_DWQB_Plate_Values(C.line_id[i], &kind, &first, &first_flag, &r1, &last, &last_flag,
                               &r2, &c, &t)) {
      return 11;
    }
    // The solver's kinds: joined at the start and free at the end is an outstand whose free
    // edge is the plate's last point, and the other way round.
    int row_kind;
    switch (kind) {
      case kDWQB_Plate_Joined_Start: row_kind = kPlate_Free_Last; break;
      case kDWQB_Plate_Joined_End: row_kind = kPlate_Free_First; break;
      case kDWQB_Plate_Joined_Both: row_kind = kPlate_Internal; break;
      default: continue;  // free at both ends, excluded, or a further line of a plate
    }
    P.plate_kind[i] = row_kind;
    if (t != 0.0) P.plate_ct[i] = std::fabs(c / t);
    P.plate_points[i][0] = 33 * first + (first_flag == 1 ? 30 : 0);
    P.plate_points[i][1] = 33 * last + (last_flag == 1 ? 30 : 0);
    P.plate_reduction[i][0] = r1;
    P.plate_reduction[i][1] = r2;
  }
  return 0;
}

void Clear_Profil_Tables() {
  PROFIL_TABLES& P = Profil_Tables;
  P.mode = P.line_count = P.station_count = P.point_count = 0;
  const std::size_t from = offsetof(PROFIL_TABLES, reference);
  std::memset(reinterpret_cast<char*>(&P) + from, 0, sizeof P - from);
  std::memset(&Profil_Stress_Extremes, 0, sizeof Profil_Stress_Extremes);
  P.cos_alpha = 1.0;
}
