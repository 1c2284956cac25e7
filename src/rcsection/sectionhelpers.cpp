// Section helpers of the reinforced-concrete checks.
#include "rcsection/sectionhelpers.h"

#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

struct Teil {
  double area, inertia, z, inertiaZ;
};

}  // namespace

int Calc_Querschnittswerte(int shape, double d1, double d2, double d3, double d4, double d5,
                           double d6, double* A, double* I, double* zs, double* Iz, double* spare) {
  *A = *I = *zs = *Iz = *spare = 0.0;
  if (shape == 4) return 0;
  if (shape == 0) {
    *A = d1 * d2;
    *I = d2 * d1 * d1 * d1 / 12.0;
    *zs = d1 / 2.0;
    *Iz = d1 * d2 * d2 * d2 / 12.0;
    return 1;
  }
  if (shape == 3) {
    *A = kPi * (d1 * d1 - d3 * d3);
    *I = *Iz = kPi / 4.0 * (d1 * d1 * d1 * d1 - d3 * d3 * d3 * d3);
    *zs = d1;
    return 1;
  }
  if (shape != 1 && shape != 2) return 1;
  // A T is an I without a bottom flange.
  if (shape == 1) d5 = d6 = 0.0;
  const double hw = d1 - d3 - d5;
  const Teil parts[3] = {
      {d4 * d3, d4 * d3 * d3 * d3 / 12.0, d3 / 2.0, d4 * d4 * d4 * d3 / 12.0},
      {d2 * hw, d2 * hw * hw * hw / 12.0, d3 + hw / 2.0, d2 * d2 * d2 * hw / 12.0},
      {d6 * d5, d6 * d5 * d5 * d5 / 12.0, d3 + hw + d5 / 2.0, d6 * d6 * d6 * d5 / 12.0}};
  double area = 0.0, moment = 0.0;
  bool anyPositive = false;
  for (const Teil& p : parts) {
    area += p.area;
    moment += p.area * p.z;
    if (p.area > 0.0) anyPositive = true;
  }
  if (!anyPositive) return 1;
  const double z = moment / area;
  double inertia = 0.0, inertiaZ = 0.0;
  for (const Teil& p : parts) {
    const double a = z - p.z;
    inertia += p.inertia + p.area * a * a;
    inertiaZ += p.inertiaZ;
  }
  *A = area;
  *I = inertia;
  *zs = z;
  *Iz = inertiaZ;
  return 1;
}

double Calc_Statisches_Moment(double b, double t, double y) { return (y - t / 2.0) * t * b; }

int Calc_Hauptspannungen(int shape, double d1, double d2, double d3, double d4, double d5,
                         double d6, double N, double M, double V, double* maxSigma1,
                         double* minSigma2, double* maxTau, double* maxSum) {
  *maxSigma1 = *minSigma2 = *maxTau = *maxSum = 0.0;
  double A, I, zs, Iz, spare;
  if (!Calc_Querschnittswerte(shape, d1, d2, d3, d4, d5, d6, &A, &I, &zs, &Iz, &spare)) return 0;
  // A T is an I without a bottom flange.
  if (shape == 1) d5 = d6 = 0.0;
  // Without standard values (unknown shape code, empty parts) there are no stresses.
  if (A <= 0.0 || I <= 0.0) return 0;
  // The circle and the ring are walked over their whole diameter 2·d1; the shear stress
  // falls from 1.5·V/A (circle, parabolic) or 2·V/A (ring, circular, over the mean radius)
  // at the centroid to 0 at the faces.
  const double step = shape == 3 ? 2.0 * d1 / 10.0 : d1 / 10.0;
  double z = -zs, tau = 0.0;
  for (int i = 0; i <= 10; ++i, z += step) {
    const double t = zs + z;
    switch (shape) {
      case 0: tau = 10.0 * V * Calc_Statisches_Moment(d2, t, zs) / (I * d2); break;
      case 1:
      case 2: {
        double s = Calc_Statisches_Moment(d4, std::fmin(t, d3), zs), b = d4;
        if (t > d3 + 0.0001) {
          s += Calc_Statisches_Moment(d2, std::fmin(t, d1 - d5) - d3, zs - d3);
          b = d2;
        }
        if (t > d1 - d5 + 0.0001) {
          s += Calc_Statisches_Moment(d6, t - (d1 - d5), zs - (d1 - d5));
          b = d6;
        }
        tau = 10.0 * V * s / (I * b);
        break;
      }
      case 3: {
        const bool ring = d3 > 0.0001;
        const double r = ring ? 0.5 * (d1 + d3) : d1;
        const double u = std::fmin(std::fabs(z) / r, 1.0);
        tau =
            ring ? 2.0 * 10.0 * V / A * std::sqrt(1.0 - u * u) : 1.5 * 10.0 * V / A * (1.0 - u * u);
        break;
      }
      default: break;
    }
    const double sigma = 10.0 * N / A + 1000.0 * M * z / I;
    const double root = std::sqrt(sigma * sigma + 4.0 * tau * tau);
    const double s1 = (sigma + root) / 2.0, s2 = (sigma - root) / 2.0;
    if (s1 > *maxSigma1) *maxSigma1 = s1;
    if (s2 < *minSigma2) *minSigma2 = s2;
    if (tau > *maxTau) *maxTau = tau;
    if (std::fabs(s1) + std::fabs(s2) > *maxSum) *maxSum = std::fabs(s1) + std::fabs(s2);
  }
  return 1;
}

int Interpol_Linear(double x1, double y1, double x2, double y2, double x, double* y) {
  const double eps = 1e-6;
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) >= eps) {
    *y = y1 + (x - x1) / dx * dy;
  } else if (std::fabs(x - x1) < eps) {
    *y = (y1 + y2) / 2.0;
  } else if (std::fabs(dy) >= eps) {
    *y = 0.0;
    return 0;
  } else {
    // A point beside a table of one abscissa with one ordinate: that ordinate.
    *y = (y1 + y2) / 2.0;
  }
  return (x - x1) * (x2 - x) >= -0.0001 * std::fabs(*y) ? 1 : 0;
}

int Interpol_Bilinear(double u1, double xa1, double xa2, double ya1, double ya2, double u2,
                      double xb1, double xb2, double yb1, double yb2, double u, double* y,
                      double* x, int direction) {
  double a = 0.0, b = 0.0;
  if (direction == 1) {
    if (!Interpol_Linear(xa1, ya1, xa2, ya2, *x, &a)) return 0;
    if (!Interpol_Linear(xb1, yb1, xb2, yb2, *x, &b)) return 0;
    return Interpol_Linear(u1, a, u2, b, u, y);
  }
  if (!Interpol_Linear(ya1, xa1, ya2, xa2, *y, &a)) return 0;
  if (!Interpol_Linear(yb1, xb1, yb2, xb2, *y, &b)) return 0;
  return Interpol_Linear(u1, a, u2, b, u, x);
}

double Runde_Auf_Schritt(double x, double step) {
  const double r = step == 0.0 ? 1.0 : 1.0 / step;
  const double sign = x < 0.0 ? -1.0 : 1.0;
  return sign * std::trunc(std::fabs(x) * r + 5.0 / 9.0) / r;
}

double Quadrat(double x) { return x * x; }
