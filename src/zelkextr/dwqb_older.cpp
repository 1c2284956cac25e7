#include "zelkextr/dwqb_older.h"

#include <algorithm>
#include <cmath>

#include "zelkextr/dwqb.h"
#include "zelkextr/dwqb_geometry.h"

OLDER_PATH_VALUES Older_Path_Values;

namespace {

double* const V = DWQB_Section_Values;
OLDER_PATH_VALUES& O = Older_Path_Values;

// Simpson weights over the 11 stations.
constexpr double kSimpson[kDWQB_Stations] = {1, 4, 2, 4, 2, 4, 2, 4, 2, 4, 1};

int Keeps(int32_t bit) { return (DWQB_Active_Control & bit) != 0; }

// Station index of the g-th point counted from the node the integration starts at.
int Station(int g, int dir) { return dir > 0 ? g : kDWQB_Stations - 1 - g; }

// Unknown of a line value along the opened section: dir * (c + A_l (b s + (e - b) s^2 / 2))
// at the 11 stations, b and e the linear function's values at the start and far node.
void Integrate_Linear(const DWQB_LINE* line, int dir, double c, double b, double e,
                      double out[kDWQB_Stations]) {
  for (int g = 0; g < kDWQB_Stations; ++g) {
    const double s = 0.1 * g;
    out[Station(g, dir)] = dir * (c + line->area * (b * s + 0.5 * (e - b) * s * s));
  }
}

// Hands the open end's accumulated value on to the far node of the line.
void Pass_On(const double f[kDWQB_Stations], int dir, double* accumulator) {
  if (dir > 0) {
    *accumulator += f[kDWQB_Stations - 1];
  } else {
    *accumulator -= f[0];
  }
}

DWQB_NODE* Far_Node(const DWQB_LINE* line, const DWQB_NODE* from) {
  return line->start == from ? line->end : line->start;
}

// Twice the area of the triangle from the origin over the line, signed by its direction:
// summed round a cell, twice the area the cell encloses.
double Twice_Swept_Area(const DWQB_LINE* line) {
  return line->start->y * line->end->z - line->end->y * line->start->z;
}

void Integrate_Line_First_Moments(DWQB_LINE* line, DWQB_NODE* P, int dir, int leaf) {
  DWQB_NODE* Q = Far_Node(line, P);
  const double c_y = leaf ? P->work[2] : 0.0;
  const double c_z = leaf ? P->work[3] : 0.0;
  Integrate_Linear(line, dir, c_z, P->work[0], Q->work[0], line->S_z);
  Integrate_Linear(line, dir, c_y, P->work[1], Q->work[1], line->S_y);
  Pass_On(line->S_y, dir, &Q->work[2]);
  Pass_On(line->S_z, dir, &Q->work[3]);
}

void Integrate_Line_Sectorial_Moment(DWQB_LINE* line, DWQB_NODE* P, int dir, int leaf) {
  DWQB_NODE* Q = Far_Node(line, P);
  const double b = dir > 0 ? line->omega_start : line->omega_end;
  const double e = dir > 0 ? line->omega_end : line->omega_start;
  Integrate_Linear(line, dir, leaf ? P->work[4] : 0.0, b, e, line->S_omega);
  Pass_On(line->S_omega, dir, &Q->work[4]);
}

// Closed-cell correction of unit flows: the cell flows x solve sum over the cell of
// int (q - x) / t ds = 0 (one row per cell, coupled through the shared walls); then every
// wall of a cell loses sign * x. `count` flow arrays per line plus `extra` (0 or 1)
// right-hand sides of twice the cell's enclosed area, whose solution is the cell flow for
// a unit rate of twist; at most three in all. `solved` receives the solved vectors.
using Flow_Array = double (DWQB_LINE::*)[kDWQB_Stations];

int Correct_Cell_Flows(const Flow_Array* flows, int count, int extra, double** solved) {
  const int n = DWQB_Cell_Count;
  if (n <= 0) return 0;
  double* K = Make_GLS_KOEFF(n, count + extra);
  if (!K) {
    DWQB_Error = kDWQB_Error_Memory;
    return DWQB_Error;
  }
  double* b[4] = {};
  for (int r = 0; r < count + extra; ++r) b[r] = K + n * n + r * n;
  for (int i = 0; i < n; ++i) {
    double sign;
    double k_ii = 0.0;
    for (int r = 0; r < count + extra; ++r) b[r][i] = 0.0;
    Start_Cell_Iteration(i + 1, 0);
    while (DWQB_LINE* line = Next_Cell_Line(&sign)) {
      k_ii += line->length / line->t;
      for (int r = 0; r < count; ++r) {
        b[r][i] += sign * Integrate_Flow_By_Thickness(line, line->*flows[r]);
      }
      for (int r = count; r < count + extra; ++r) b[r][i] += sign * Twice_Swept_Area(line);
    }
    K[i * n + i] = k_ii;
    for (int j = i + 1; j < n; ++j) {
      double k_ij = 0.0;
      Start_Cell_Iteration(i + 1, j + 1);
      while (DWQB_LINE* line = Next_Cell_Line(&sign)) k_ij += sign * line->length / line->t;
      K[i * n + j] = K[j * n + i] = k_ij;
    }
  }
  Solve_GLS(K, b[0], count + extra > 1 ? b[1] : nullptr, count + extra > 2 ? b[2] : nullptr, n,
            std::min(count + extra, 3));
  for (int i = 0; i < n; ++i) {
    double sign;
    Start_Cell_Iteration(i + 1, 0);
    while (DWQB_LINE* line = Next_Cell_Line(&sign)) {
      for (int r = 0; r < count; ++r) {
        double* f = line->*flows[r];
        for (int k = 0; k < kDWQB_Stations; ++k) f[k] -= sign * b[r][i];
      }
    }
  }
  if (solved) {
    for (int r = 0; r < count + extra; ++r) solved[r] = b[r];
  }
  return 0;
}

}  // namespace

void Solve_GLS(double* K, double* b1, double* b2, double* b3, int n, int m) {
  if (m < 1 || m > 3) return;
  double* b[3] = {b1, b2, b3};
  auto k = [&](int i, int j) -> double& { return K[i * n + j]; };
  for (int i = 0; i < n; ++i) {
    if (k(i, i) == 0.0) continue;
    for (int j = i + 1; j < n; ++j) {
      if (k(j, j) == 0.0) continue;
      const double f = k(j, i) / k(i, i);
      for (int c = i + 1; c < n; ++c) {
        if (k(c, c) != 0.0) k(j, c) -= f * k(i, c);
      }
      for (int r = 0; r < m; ++r) b[r][j] -= f * b[r][i];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    for (int r = 0; r < m; ++r) {
      if (k(i, i) == 0.0) {
        b[r][i] = 0.0;
        continue;
      }
      double x = b[r][i];
      for (int j = i + 1; j < n; ++j) {
        if (k(j, j) != 0.0) x -= k(i, j) * b[r][j];
      }
      b[r][i] = x / k(i, i);
    }
  }
}

double Integrate_Flow_By_Thickness(const DWQB_LINE* line, const double f[kDWQB_Stations]) {
  double sum = 0.0;
  for (int k = 0; k < kDWQB_Stations; ++k) sum += kSimpson[k] * f[k];
  return line->length / (30.0 * line->t) * sum;
}

double Integrate_Square(const DWQB_LINE* line, const double f[kDWQB_Stations]) {
  double sum = 0.0;
  for (int k = 0; k < kDWQB_Stations; ++k) sum += kSimpson[k] * f[k] * f[k];
  return line->length / 30.0 * sum;
}

void Calc_Wall_Rectangle_Moments(double y_a, double y_b, double z_a, double z_b, double t,
                                 double out[3]) {
  out[0] = out[1] = out[2] = 0.0;
  const double L = std::sqrt((y_b - y_a) * (y_b - y_a) + (z_b - z_a) * (z_b - z_a));
  if (L == 0.0) return;
  const double h = t * 0.5;
  const double ny = -(z_b - z_a) / L * h, nz = (y_b - y_a) / L * h;
  const double py[5] = {y_a + ny, y_a - ny, y_b - ny, y_b + ny, y_a + ny};
  const double pz[5] = {z_a + nz, z_a - nz, z_b - nz, z_b + nz, z_a + nz};
  for (int i = 0; i < 4; ++i) {
    const double c = py[i] * pz[i + 1] - py[i + 1] * pz[i];
    out[0] += c * (pz[i] * pz[i] + pz[i] * pz[i + 1] + pz[i + 1] * pz[i + 1]);
    out[1] += c * (py[i] * py[i] + py[i] * py[i + 1] + py[i + 1] * py[i + 1]);
    out[2] +=
        c * (py[i] * pz[i] + py[i + 1] * pz[i + 1] + 0.5 * (py[i] * pz[i + 1] + py[i + 1] * pz[i]));
  }
}

void Update_Wall_Extremes(const DWQB_LINE* line, double* eta_max, double* eta_min, double* zeta_max,
                          double* zeta_min) {
  const double L = line->length;
  if (L <= 0.0) return;
  const double ea = line->start->work[0], za = line->start->work[1];
  const double eb = line->end->work[0], zb = line->end->work[1];
  const double h = line->t * 0.5;
  const double ne = -(zb - za) / L * h, nz = (eb - ea) / L * h;
  const double ce[4] = {ea + ne, ea - ne, eb - ne, eb + ne};
  const double cz[4] = {za + nz, za - nz, zb - nz, zb + nz};
  for (int i = 0; i < 4; ++i) {
    *eta_max = std::max(*eta_max, ce[i]);
    *eta_min = std::min(*eta_min, ce[i]);
    *zeta_max = std::max(*zeta_max, cz[i]);
    *zeta_min = std::min(*zeta_min, cz[i]);
  }
}

int Calc_Area_Centroid() {
  O = OLDER_PATH_VALUES{};
  double t_max = 0.0;
  double box[4] = {};
  // The validation of the model has stored every line's length.
  for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    const DWQB_NODE* a = line->start;
    const DWQB_NODE* b = line->end;
    const double L = line->length;
    line->area = L * line->t;
    O.A += line->area;
    O.Ay += line->area * (a->y + b->y) * 0.5;
    O.Az += line->area * (a->z + b->z) * 0.5;
    t_max = std::max(t_max, line->t);
    if (line == Get_DWQB_First_Line()) Start_DWQB_Box(line, box);
    Widen_DWQB_Box(line, L, box);
  }
  O.ys = O.A != 0.0 ? O.Ay / O.A : 0.0;
  O.zs = O.A != 0.0 ? O.Az / O.A : 0.0;
  if (Keeps(kDWQB_Control_Keep_Area)) {
    V[kDWQB_Sy0] = V[kDWQB_A] * V[kDWQB_Ys];
    V[kDWQB_Sz0] = V[kDWQB_A] * V[kDWQB_Zs];
  } else {
    // A centroid on an axis of symmetry through the origin is exactly 0.
    const bool y_zero = std::fabs(O.ys) < 1e-10, z_zero = std::fabs(O.zs) < 1e-10;
    V[kDWQB_A] = O.A;
    V[kDWQB_Ys] = y_zero ? 0.0 : O.ys;
    V[kDWQB_Zs] = z_zero ? 0.0 : O.zs;
    V[kDWQB_Sy0] = y_zero ? 0.0 : O.Ay;
    V[kDWQB_Sz0] = z_zero ? 0.0 : O.Az;
  }
  V[kDWQB_Y_Min] = box[0];
  V[kDWQB_Y_Max] = box[1];
  V[kDWQB_Z_Min] = box[2];
  V[kDWQB_Z_Max] = box[3];
  V[kDWQB_T_Max] = t_max;
  return 0;
}

int Calc_Second_Moments() {
  const bool keep = Keeps(kDWQB_Control_Keep_Area);
  const bool exact = DWQB_Flag1 && !keep;
  // [0] int z^2, [1] int y^2, [2] int yz: thin line and wall rectangles, about the origin
  // and about the centroid.
  double thin_0[3] = {}, thin_c[3] = {}, rect_0[3] = {}, rect_c[3] = {};
  for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    const double ya[2] = {line->start->y, line->start->y - O.ys};
    const double za[2] = {line->start->z, line->start->z - O.zs};
    const double yb[2] = {line->end->y, line->end->y - O.ys};
    const double zb[2] = {line->end->z, line->end->z - O.zs};
    double* thin[2] = {thin_0, thin_c};
    double* rect[2] = {rect_0, rect_c};
    for (int sys = 0; sys < 2; ++sys) {
      const double A = line->area;
      const double y0 = ya[sys], z0 = za[sys], y1 = yb[sys], z1 = zb[sys];
      thin[sys][0] += A * (z0 * z0 + z0 * z1 + z1 * z1);
      thin[sys][1] += A * (y0 * y0 + y0 * y1 + y1 * y1);
      thin[sys][2] += A * (2.0 * y0 * z0 + y0 * z1 + y1 * z0 + 2.0 * y1 * z1);
      if (exact) {
        double r[3];
        Calc_Wall_Rectangle_Moments(y0, y1, z0, z1, line->t, r);
        for (int i = 0; i < 3; ++i) rect[sys][i] += r[i];
      }
    }
  }
  for (double* thin : {thin_0, thin_c}) {
    thin[0] /= 3.0;
    thin[1] /= 3.0;
    thin[2] /= 6.0;
  }
  for (double* rect : {rect_0, rect_c}) {
    for (int i = 0; i < 3; ++i) rect[i] /= 12.0;
  }
  O.Iyy = thin_c[0];
  O.Izz = thin_c[1];
  O.Iyz = thin_c[2];
  if (!keep) {
    const double* m0 = exact ? rect_0 : thin_0;
    const double* mc = exact ? rect_c : thin_c;
    for (int i = 0; i < 3; ++i) {
      V[kDWQB_Iy0 + i] = m0[i];
      V[kDWQB_Iy + i] = mc[i];
    }
    Calc_DWQB_Principal_Axes(V[kDWQB_Iy], V[kDWQB_Iz], V[kDWQB_Iyz], &V[kDWQB_Alpha], &V[kDWQB_I1],
                             &V[kDWQB_I2]);
  } else {
    double mc[3], m0[3];
    Calc_DWQB_Axis_Moments(V[kDWQB_Alpha], V[kDWQB_I1], V[kDWQB_I2], V[kDWQB_A], V[kDWQB_Ys],
                           V[kDWQB_Zs], mc, m0);
    for (int i = 0; i < 3; ++i) {
      V[kDWQB_Iy0 + i] = m0[i];
      V[kDWQB_Iy + i] = mc[i];
    }
  }
  const double I1 = V[kDWQB_I1], I2 = V[kDWQB_I2];
  V[kDWQB_Ip] = I1 + I2;

  // Principal coordinates of the nodes about the block's centroid and their extremes.
  const double c = std::cos(V[kDWQB_Alpha]), s = std::sin(V[kDWQB_Alpha]);
  double eta_max = 0.0, eta_min = 0.0, zeta_max = 0.0, zeta_min = 0.0;
  for (DWQB_NODE* n = Get_DWQB_First_Node(); n; n = n->next) {
    const double dy = n->y - V[kDWQB_Ys], dz = n->z - V[kDWQB_Zs];
    n->work[0] = dy * c + dz * s;
    n->work[1] = dz * c - dy * s;
    if (n == Get_DWQB_First_Node()) {
      eta_max = eta_min = n->work[0];
      zeta_max = zeta_min = n->work[1];
    }
    eta_max = std::max(eta_max, n->work[0]);
    eta_min = std::min(eta_min, n->work[0]);
    zeta_max = std::max(zeta_max, n->work[1]);
    zeta_min = std::min(zeta_min, n->work[1]);
  }
  if (DWQB_Flag1) {
    for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
      Update_Wall_Extremes(line, &eta_max, &eta_min, &zeta_max, &zeta_min);
    }
  }
  if (!keep) {
    auto modulus = [](double I, double d) { return std::fabs(d) <= 0.001 ? 0.0 : I / d; };
    V[kDWQB_W1_Max] = modulus(I1, zeta_max);
    V[kDWQB_W1_Min] = modulus(I1, zeta_min);
    V[kDWQB_W2_Max] = modulus(I2, eta_max);
    V[kDWQB_W2_Min] = modulus(I2, eta_min);
  }

  // Asymmetry integrals int zeta (eta^2 + zeta^2) dA and int eta (eta^2 + zeta^2) dA.
  double W1 = 0.0, W2 = 0.0;
  for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    const double ea = line->start->work[0], za = line->start->work[1];
    const double eb = line->end->work[0], zb = line->end->work[1];
    W1 += line->area * (2.0 * (za * ea * ea + zb * eb * eb) +
                        ((ea + eb) * (ea + eb) + 3.0 * (za * za + zb * zb)) * (za + zb));
    W2 += line->area * (2.0 * (ea * za * za + eb * zb * zb) +
                        ((za + zb) * (za + zb) + 3.0 * (ea * ea + eb * eb)) * (ea + eb));
  }
  V[kDWQB_R1] = std::fabs(I1) > 0.001 ? W1 / (12.0 * I1) : 0.0;
  V[kDWQB_R2] = std::fabs(I2) > 0.001 ? W2 / (12.0 * I2) : 0.0;

  if (std::fabs(I1) < 1e-4 || std::fabs(I2) < 1e-4) {
    DWQB_Error = kDWQB_Error_Principal;
    return DWQB_Error;
  }
  return 0;
}

int Calc_First_Moments() {
  for (DWQB_NODE* n = Get_DWQB_First_Node(); n; n = n->next) {
    n->work[0] = n->y - O.ys;
    n->work[1] = n->z - O.zs;
    n->work[2] = n->work[3] = 0.0;
  }
  return Walk_Open_Section(Integrate_Line_First_Moments) ? 0 : DWQB_Error;
}

int Calc_Cell_Shear_Flows() {
  const bool keep = Keeps(kDWQB_Control_Keep_IT) && V[kDWQB_IT] > 0.0;
  double Iyy = O.Iyy, Izz = O.Izz, Iyz = O.Iyz, inv;
  _Regularise_2x2(&Iyy, &Izz, &Iyz, &inv);
  double J = 0.0;
  for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    for (int k = 0; k < kDWQB_Stations; ++k) {
      line->q_Vz[k] = inv * (Izz * line->S_y[k] - Iyz * line->S_z[k]);
      line->q_Vy[k] = inv * (Iyy * line->S_z[k] - Iyz * line->S_y[k]);
    }
    J += line->length * line->t * line->t * line->t / 3.0;  // open walls: L t^3 / 3
  }
  static const Flow_Array kShearFlows[2] = {&DWQB_LINE::q_Vz, &DWQB_LINE::q_Vy};
  double* solved[3] = {};
  if (Correct_Cell_Flows(kShearFlows, 2, 1, solved)) return DWQB_Error;
  // Bredt: a cell of twice the area 2 A_m carries q_c = 2 A_m / int ds/t for G theta' = 1
  // (coupled through shared walls) and adds 2 A_m q_c to the torsion constant.
  for (int i = 0; i < DWQB_Cell_Count; ++i) {
    double twice_area = 0.0, sign;
    Start_Cell_Iteration(i + 1, 0);
    while (const DWQB_LINE* line = Next_Cell_Line(&sign)) {
      twice_area += sign * Twice_Swept_Area(line);
    }
    O.q_cell[i] = solved[2][i];
    J += twice_area * O.q_cell[i];
  }
  O.J = J;
  if (!keep) V[kDWQB_IT] = J;
  return 0;
}

int Calc_Shear_Deformation() {
  double sum_z = 0.0, sum_y = 0.0;
  for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    sum_z += Integrate_Square(line, line->q_Vz) / line->t;
    sum_y += Integrate_Square(line, line->q_Vy) / line->t;
  }
  if (O.A != 0.0) {
    V[kDWQB_Shear_Def_Z] = O.A * sum_z;
    V[kDWQB_Shear_Def_Y] = O.A * sum_y;
  }
  return 0;
}

int Calc_Shear_Centre() {
  double Mz = 0.0, My = 0.0;
  double q_min = 0.0, q_max = 0.0, tau_min = 0.0, tau_max = 0.0;
  for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    const DWQB_NODE* a = line->start;
    const DWQB_NODE* b = line->end;
    // Signed distance of the centroid from the wall (positive on its left).
    const double r = ((b->y - a->y) * (O.zs - a->z) - (b->z - a->z) * (O.ys - a->y)) / line->length;
    Mz += r * line->t * Integrate_Flow_By_Thickness(line, line->q_Vz);
    My += r * line->t * Integrate_Flow_By_Thickness(line, line->q_Vy);
    for (const double* q : {line->q_Vz, line->q_Vy}) {
      for (int k = 0; k < kDWQB_Stations; ++k) {
        q_min = std::min(q_min, q[k]);
        q_max = std::max(q_max, q[k]);
        tau_min = std::min(tau_min, q[k] / line->t);
        tau_max = std::max(tau_max, q[k] / line->t);
      }
    }
  }
  // The flows of unit V_z and V_y have the moments of V_z and V_y acting at the shear
  // centre about the centroid (the flows are stored negated: q = +S/I).
  const double yM = O.ys - Mz, zM = O.zs + My;
  V[kDWQB_YM] = std::fabs(yM) < 1e-10 ? 0.0 : yM;
  V[kDWQB_ZM] = std::fabs(zM) < 1e-10 ? 0.0 : zM;
  V[kDWQB_Flow_Min] = q_min;
  V[kDWQB_Flow_Max] = q_max;
  V[kDWQB_Stress_Min] = tau_min;
  V[kDWQB_Stress_Max] = tau_max;
  return 0;
}

namespace {

// Mean of the line ordinates over the section, subtracted from every ordinate.
void Remove_Mean_Omega() {
  double sum = 0.0;
  for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    sum += 0.5 * (line->omega_start + line->omega_end) * line->length * line->t;
  }
  const double mean = O.A != 0.0 ? sum / O.A : 0.0;
  for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    line->omega_start -= mean;
    line->omega_end -= mean;
  }
}

void Omega_Extremes(double* lo, double* hi) {
  const DWQB_LINE* first = Get_DWQB_First_Line();
  *lo = *hi = first->omega_start;
  for (const DWQB_LINE* line = first; line; line = line->next) {
    *lo = std::min({*lo, line->omega_start, line->omega_end});
    *hi = std::max({*hi, line->omega_start, line->omega_end});
  }
}

// Walks from the node along the line: the ordinate at the far end is the one at the node
// plus twice the area the wall sweeps about the centroid, less the cells' flows times
// L/t (which keeps omega single-valued around a cell); the cells' flows per unit torque
// gather in the line's torsion flow.
void Sectorial_Step(DWQB_LINE* line, DWQB_NODE* from) {
  const int dir = line->start == from ? 1 : -1;
  DWQB_NODE* to = Far_Node(line, from);
  const double I_T = V[kDWQB_IT];
  double omega =
      from->work[3] + (to->y - from->y) * (O.zs - from->z) - (to->z - from->z) * (O.ys - from->y);
  for (int c = 0; c < DWQB_Cell_Count; ++c) {
    double sign;
    if (!Find_Line_In_Cell(c, line, &sign)) continue;
    omega -= dir * sign * O.q_cell[c] * line->length / line->t;
    if (I_T != 0.0) line->q_torsion += sign * O.q_cell[c] / I_T;
  }
  if (dir > 0) {
    line->omega_start = from->work[3];
    line->omega_end = omega;
  } else {
    line->omega_end = from->work[3];
    line->omega_start = omega;
  }
  to->mark = 1;
  to->work[3] = omega;
  ++line->mark;
}

}  // namespace

int Calc_Sectorial_Coordinates() {
  const bool keep = Keeps(kDWQB_Control_Keep_Iw) && V[kDWQB_Iw] > 0.0;
  const double given = V[kDWQB_Iw];
  for (DWQB_NODE* n = Get_DWQB_First_Node(); n; n = n->next) {
    n->work[3] = 0.0;
    n->mark = 0;
  }
  for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    line->q_torsion = 0.0;
    line->mark = 0;
  }
  Get_DWQB_First_Node()->mark = 1;
  for (bool again = true; again;) {
    again = false;
    for (DWQB_NODE* n = Get_DWQB_First_Node(); n; n = n->next) {
      if (n->mark != 1) continue;
      again = true;
      for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
        if (line->mark == 0 && (line->start == n || line->end == n)) Sectorial_Step(line, n);
      }
      ++n->mark;
    }
  }
  Remove_Mean_Omega();

  double lo, hi;
  Omega_Extremes(&lo, &hi);
  V[kDWQB_Omega_Min] = lo;
  V[kDWQB_Omega_Max] = hi;
  const DWQB_LINE* first = Get_DWQB_First_Line();
  double t_lo = first->q_torsion, t_hi = first->q_torsion;
  double P_ww = 0.0, P_zw = 0.0, P_yw = 0.0;
  for (const DWQB_LINE* line = first; line; line = line->next) {
    t_lo = std::min(t_lo, line->q_torsion);
    t_hi = std::max(t_hi, line->q_torsion);
    const double wa = line->omega_start, wb = line->omega_end;
    const double ya = line->start->work[0], za = line->start->work[1];
    const double yb = line->end->work[0], zb = line->end->work[1];
    P_ww += line->area * (wa * wa + wa * wb + wb * wb);
    P_zw += line->area * (za * wb + zb * wa + 2.0 * (za * wa + zb * wb));
    P_yw += line->area * (ya * wb + yb * wa + 2.0 * (ya * wa + yb * wb));
  }
  V[kDWQB_Torsion_Min] = t_lo;
  V[kDWQB_Torsion_Max] = t_hi;
  double Izw = P_zw / 6.0, Iyw = P_yw / 6.0;
  const double dy = V[kDWQB_YM] - O.ys, dz = V[kDWQB_ZM] - O.zs;
  // Warping constant about the shear centre from the one about the centroid.
  double Iw = P_ww / 3.0 - dy * Izw + dz * Iyw;
  if (std::fabs(Iw) < 1e-6) Iw = 0.0;
  V[kDWQB_Izw] = Izw;
  V[kDWQB_Iyw] = Iyw;
  V[kDWQB_Iw] = Iw;
  O.Iw = Iw;
  const double dy_s = V[kDWQB_YM] - V[kDWQB_Ys], dz_s = V[kDWQB_ZM] - V[kDWQB_Zs];
  V[kDWQB_Iw_S] = dy_s * Izw + Iw - dz_s * Iyw;

  // Pole to the shear centre, then normalised again.
  for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    line->omega_start += dz * (line->start->y - O.ys) - dy * (line->start->z - O.zs);
    line->omega_end += dz * (line->end->y - O.ys) - dy * (line->end->z - O.zs);
  }
  Remove_Mean_Omega();
  Omega_Extremes(&lo, &hi);
  V[kDWQB_Omega_Min] = lo;
  V[kDWQB_Omega_Max] = hi;
  double Ww = 0.0;  // Wagner integral of warping, times 12
  for (const DWQB_LINE* line = first; line; line = line->next) {
    const double wa = line->omega_start, wb = line->omega_end;
    const double ya = line->start->work[0], za = line->start->work[1];
    const double yb = line->end->work[0], zb = line->end->work[1];
    Ww += line->area * (2.0 * ((ya * ya + za * za) * wa + (yb * yb + zb * zb) * wb) +
                        (wa + wb) * ((ya + yb) * (ya + yb) + (za + zb) * (za + zb)));
  }
  if (keep && std::fabs(Iw) > 0.001) {
    // A given warping constant scales the ordinates so that they reproduce it.
    const double k = std::sqrt(std::fabs(given / Iw));
    for (int i : {kDWQB_Omega_Min, kDWQB_Omega_Max, kDWQB_Izw, kDWQB_Iyw}) V[i] *= k;
    Ww *= k;
    V[kDWQB_Iw_S] = dy_s * V[kDWQB_Izw] + given - dz_s * V[kDWQB_Iyw];
    V[kDWQB_Iw] = given;
    for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
      line->omega_start *= k;
      line->omega_end *= k;
    }
  }
  V[kDWQB_Wagner] = std::fabs(V[kDWQB_Iw]) > 0.001 ? Ww / (12.0 * V[kDWQB_Iw]) : 0.0;
  V[kDWQB_Ip_A] = std::fabs(V[kDWQB_A]) > 0.001 ? (V[kDWQB_I1] + V[kDWQB_I2]) / V[kDWQB_A] : 0.0;
  return 0;
}

int Calc_Sectorial_Static_Moments() {
  for (DWQB_NODE* n = Get_DWQB_First_Node(); n; n = n->next) n->work[4] = 0.0;
  return Walk_Open_Section(Integrate_Line_Sectorial_Moment) ? 0 : DWQB_Error;
}

int Calc_Warping_Shear_Flows() {
  const double f = O.Iw != 0.0 ? 1.0 / O.Iw : 0.0;
  for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    for (int k = 0; k < kDWQB_Stations; ++k) line->q_omega[k] = f * line->S_omega[k];
  }
  static const Flow_Array kWarpingFlow[1] = {&DWQB_LINE::q_omega};
  return Correct_Cell_Flows(kWarpingFlow, 1, 0, nullptr);
}
