#include "steel/profil_punkte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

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

namespace {

// The row holds a plate.
bool Has_Plate(const PROFIL_TABLES* P, int row) {
  return P && row >= 0 && row < P->line_count && row < kProfil_Lines &&
         P->plate_kind[row] != kPlate_None;
}

// The first and last stress point of the plate of the row; false without a plate or with a
// point outside the tables.
bool Plate_Points(const PROFIL_TABLES* P, int row, int* pa, int* pb) {
  if (!Has_Plate(P, row)) return false;
  *pa = P->plate_points[row][0];
  *pb = P->plate_points[row][1];
  return *pa >= 0 && *pa < kProfil_Points && *pb >= 0 && *pb < kProfil_Points;
}

// A quantity given at the plate's two end points, at its ends moved inward by the plate's end
// reductions.
void Moved_Inward(const PROFIL_TABLES* P, int row, double a, double b, double* first,
                  double* last) {
  const double r1 = P->plate_reduction[row][0], r2 = P->plate_reduction[row][1];
  *first = (1.0 - r1) * a + r1 * b;
  *last = (1.0 - r2) * b + r2 * a;
}

// The stress (N/mm²) at the plate's moved ends, on its centre line (k = 0) or a face (1, 2).
void Plate_End_Stresses(const PROFIL_TABLES* P, int row, int pa, int pb, int k, double* first,
                        double* last) {
  Moved_Inward(P, row, 10.0 * P->sigma[pa + k], 10.0 * P->sigma[pb + k], first, last);
}

// The level u = ny y + nz z of the equal-area axis across the unit normal (ny, nz) of the
// first n lines: each wall spread evenly over its extent in u (its length, and its thickness
// where it runs across the normal); NaN without area.
double Equal_Area_Level(const PROFIL_TABLES* P, int n, double ny, double nz) {
  struct Step {
    double u, density;
  };
  std::array<Step, 2 * kProfil_Lines> steps;
  int count = 0;
  double total = 0.0;
  for (int i = 0; i < n; ++i) {
    const int a = 33 * i, b = 33 * i + 30;
    const double dy = P->y[b] - P->y[a], dz = P->z[b] - P->z[a];
    const double L = std::sqrt(dy * dy + dz * dz), t = 0.5 * (P->t[a] + P->t[b]);
    const double A = t * L;
    if (!(A > 0.0)) continue;
    const double ua = ny * P->y[a] + nz * P->z[a], ub = ny * P->y[b] + nz * P->z[b];
    const double spread = 0.5 * t * std::fabs(ny * dz - nz * dy) / L;
    const double lo = std::min(ua, ub) - spread, hi = std::max(ua, ub) + spread;
    if (!(hi > lo)) continue;
    steps[count++] = {lo, A / (hi - lo)};
    steps[count++] = {hi, -A / (hi - lo)};
    total += A;
  }
  if (count == 0) return std::numeric_limits<double>::quiet_NaN();
  std::sort(steps.begin(), steps.begin() + count,
            [](const Step& x, const Step& y) { return x.u < y.u; });
  // The area grows piecewise linearly from the lowest level: the level where it reaches half.
  const double half = 0.5 * total;
  double area = 0.0, density = 0.0;
  for (int k = 0; k < count; ++k) {
    const double grown = area + density * (steps[k].u - (k > 0 ? steps[k - 1].u : steps[0].u));
    if (density > 0.0 && grown >= half) return steps[k - 1].u + (half - area) / density;
    area = grown;
    density += steps[k].density;
  }
  return steps[count - 1].u;
}

}  // namespace

int Get_Profil_Plate_Stresses_Of(const PROFIL_TABLES* P, int row, double* ct, double* sigma_first,
                                 double* sigma_last) {
  Profil_Plate plate;
  Get_Profil_Plate_Of(P, row, nullptr, &plate);
  if (ct) *ct = plate.ct;
  if (sigma_first) *sigma_first = plate.sigma_first;
  if (sigma_last) *sigma_last = plate.sigma_last;
  return plate.kind;
}

int Get_Profil_Plate_Of(const PROFIL_TABLES* P, int row, const Profil_Plastic_Field* field,
                        Profil_Plate* plate) {
  *plate = Profil_Plate{};
  if (!Has_Plate(P, row)) return kPlate_None;
  plate->kind = P->plate_kind[row];
  plate->ct = P->plate_ct[row] < 1.0 ? 1.0 : P->plate_ct[row];
  int pa, pb;
  if (!Plate_Points(P, row, &pa, &pb)) return plate->kind;
  Plate_End_Stresses(P, row, pa, pb, 0, &plate->sigma_first, &plate->sigma_last);
  double least = std::min(plate->sigma_first, plate->sigma_last);
  // Both faces: the two points after the centre line's.
  if (std::max(pa, pb) + 2 < kProfil_Points) {
    for (int k = 1; k <= 2; ++k) {
      double s1, s2;
      Plate_End_Stresses(P, row, pa, pb, k, &s1, &s2);
      least = std::min(least, std::min(s1, s2));
    }
  }
  plate->sigma_com = least < 0.0 ? -least : 0.0;
  if (!field) return plate->kind;
  double y1, y2, z1, z2;
  Moved_Inward(P, row, P->y[pa], P->y[pb], &y1, &y2);
  Moved_Inward(P, row, P->z[pa], P->z[pb], &z1, &z2);
  const double L = std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
  const double c = std::max(P->plate_ct[row], 0.0) * P->t[pa];
  if (c > 0.0 && c < L) {
    const double ey = (y2 - y1) / L, ez = (z2 - z1) / L;
    if (plate->kind == kPlate_Free_First) {
      y2 = y1 + c * ey, z2 = z1 + c * ez;
    } else if (plate->kind == kPlate_Free_Last) {
      y1 = y2 - c * ey, z1 = z2 - c * ez;
    } else {
      const double r = 0.5 * (L - c);
      y1 += r * ey, z1 += r * ez, y2 -= r * ey, z2 -= r * ez;
    }
  }
  plate->plastic_first = field->s0 + field->gy * y1 + field->gz * z1;
  plate->plastic_last = field->s0 + field->gy * y2 + field->gz * z2;
  return plate->kind;
}

int Get_Profil_Plastic_Field(const PROFIL_TABLES* P, Profil_Plastic_Field* field) {
  if (!field) return 0;
  *field = Profil_Plastic_Field{};
  if (!P) return 0;
  const int n = std::min(P->line_count, kProfil_Lines);
  // The elastic field over the ends of the lines by least squares (exact where it is linear,
  // as under N and bending moments): gy, gz about the mean point.
  double m = 0.0, ym = 0.0, zm = 0.0, sm = 0.0, s_max = 0.0;
  double Syy = 0.0, Syz = 0.0, Szz = 0.0, Sys = 0.0, Szs = 0.0;
  for (int i = 0; i < n; ++i) {
    for (const int p : {33 * i, 33 * i + 30}) {
      const double y = P->y[p], z = P->z[p], s = 10.0 * P->sigma[p];
      m += 1.0, ym += y, zm += z, sm += s;
      Syy += y * y, Syz += y * z, Szz += z * z, Sys += y * s, Szs += z * s;
      s_max = std::max(s_max, std::fabs(s));
    }
  }
  if (m < 3.0) return 0;
  ym /= m, zm /= m, sm /= m;
  Syy -= m * ym * ym, Syz -= m * ym * zm, Szz -= m * zm * zm;
  Sys -= m * ym * sm, Szs -= m * zm * sm;
  const double det = Syy * Szz - Syz * Syz;
  if (!(det > 1e-12 * (Syy + Szz) * (Syy + Szz))) return 0;
  const double gy = (Sys * Szz - Szs * Syz) / det, gz = (Szs * Syy - Sys * Syz) / det;
  const double g = std::sqrt(gy * gy + gz * gz);
  if (!(g * std::sqrt((Syy + Szz) / m) > 1e-9 * s_max)) return 0;
  const double ny = gy / g, nz = gz / g;
  // The axis depends on the direction alone, not on the size or the sign of the moment.
  double* known = P->plastic_axis;
  if (std::fabs(known[0] - ny) < 1e-9 && std::fabs(known[1] - nz) < 1e-9) {
    *field = {-g * known[2], gy, gz};
    return 1;
  }
  if (std::fabs(known[0] + ny) < 1e-9 && std::fabs(known[1] + nz) < 1e-9) {
    *field = {g * known[2], gy, gz};
    return 1;
  }
  const double u_pl = Equal_Area_Level(P, n, ny, nz);
  if (std::isnan(u_pl)) return 0;
  known[0] = ny, known[1] = nz, known[2] = u_pl;
  *field = {-g * u_pl, gy, gz};
  return 1;
}

bool Profil_Plate_Upright_Of(const PROFIL_TABLES* P, int row) {
  int pa, pb;
  if (!Plate_Points(P, row, &pa, &pb)) return false;
  return std::fabs(P->z[pb] - P->z[pa]) > std::fabs(P->y[pb] - P->y[pa]);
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
