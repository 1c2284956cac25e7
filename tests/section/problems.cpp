#include "section/problems.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Column-major access to a Jacobian and its zeroing.
struct Jac {
  double* a;
  int ld;
  double& operator()(int i, int j) { return a[i + j * ld]; }
};
Jac Zeroed(int n, double* fjac, int ld) {
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) fjac[i + j * ld] = 0.0;
  }
  return Jac{fjac, ld};
}

// Rosenbrock: f1 = 1 - x1, f2 = 10 (x2 - x1^2); root (1, 1).
void Rosenbrock_Start(int, double* x) {
  x[0] = -1.2;
  x[1] = 1.0;
}
void Rosenbrock_F(int, const double* x, double* f) {
  f[0] = 1.0 - x[0];
  f[1] = 10.0 * (x[1] - x[0] * x[0]);
}
void Rosenbrock_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  J(0, 0) = -1.0;
  J(1, 0) = -20.0 * x[0];
  J(1, 1) = 10.0;
}

// Powell singular: root 0 with a singular Jacobian there.
void Powell_Singular_Start(int, double* x) {
  x[0] = 3.0;
  x[1] = -1.0;
  x[2] = 0.0;
  x[3] = 1.0;
}
void Powell_Singular_F(int, const double* x, double* f) {
  f[0] = x[0] + 10.0 * x[1];
  f[1] = std::sqrt(5.0) * (x[2] - x[3]);
  f[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
  f[3] = std::sqrt(10.0) * (x[0] - x[3]) * (x[0] - x[3]);
}
void Powell_Singular_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  J(0, 0) = 1.0;
  J(0, 1) = 10.0;
  J(1, 2) = std::sqrt(5.0);
  J(1, 3) = -std::sqrt(5.0);
  J(2, 1) = 2.0 * (x[1] - 2.0 * x[2]);
  J(2, 2) = -4.0 * (x[1] - 2.0 * x[2]);
  J(3, 0) = 2.0 * std::sqrt(10.0) * (x[0] - x[3]);
  J(3, 3) = -J(3, 0);
}

// Powell badly scaled: root near (1.098e-5, 9.106).
void Powell_Badly_Scaled_Start(int, double* x) {
  x[0] = 0.0;
  x[1] = 1.0;
}
void Powell_Badly_Scaled_F(int, const double* x, double* f) {
  f[0] = 1e4 * x[0] * x[1] - 1.0;
  f[1] = std::exp(-x[0]) + std::exp(-x[1]) - 1.0001;
}
void Powell_Badly_Scaled_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  J(0, 0) = 1e4 * x[1];
  J(0, 1) = 1e4 * x[0];
  J(1, 0) = -std::exp(-x[0]);
  J(1, 1) = -std::exp(-x[1]);
}

// Wood (the gradient equations of Wood's function): root (1, 1, 1, 1).
void Wood_Start(int, double* x) {
  x[0] = -3.0;
  x[1] = -1.0;
  x[2] = -3.0;
  x[3] = -1.0;
}
void Wood_F(int, const double* x, double* f) {
  const double t1 = x[1] - x[0] * x[0];
  const double t2 = x[3] - x[2] * x[2];
  f[0] = -200.0 * x[0] * t1 - (1.0 - x[0]);
  f[1] = 200.0 * t1 + 20.2 * (x[1] - 1.0) + 19.8 * (x[3] - 1.0);
  f[2] = -180.0 * x[2] * t2 - (1.0 - x[2]);
  f[3] = 180.0 * t2 + 20.2 * (x[3] - 1.0) + 19.8 * (x[1] - 1.0);
}
void Wood_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  J(0, 0) = -200.0 * x[1] + 600.0 * x[0] * x[0] + 1.0;
  J(0, 1) = -200.0 * x[0];
  J(1, 0) = -400.0 * x[0];
  J(1, 1) = 220.2;
  J(1, 3) = 19.8;
  J(2, 2) = -180.0 * x[3] + 540.0 * x[2] * x[2] + 1.0;
  J(2, 3) = -180.0 * x[2];
  J(3, 1) = 19.8;
  J(3, 2) = -360.0 * x[2];
  J(3, 3) = 200.2;
}

// Helical valley: root (1, 0, 0).
void Helical_Valley_Start(int, double* x) {
  x[0] = -1.0;
  x[1] = 0.0;
  x[2] = 0.0;
}
void Helical_Valley_F(int, const double* x, double* f) {
  const double tpi = 8.0 * std::atan(1.0);
  double theta = x[1] < 0.0 ? -0.25 : 0.25;
  if (x[0] > 0.0) theta = std::atan(x[1] / x[0]) / tpi;
  if (x[0] < 0.0) theta = std::atan(x[1] / x[0]) / tpi + 0.5;
  f[0] = 10.0 * (x[2] - 10.0 * theta);
  f[1] = 10.0 * (std::sqrt(x[0] * x[0] + x[1] * x[1]) - 1.0);
  f[2] = x[2];
}
void Helical_Valley_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  const double tpi = 8.0 * std::atan(1.0);
  const double r2 = x[0] * x[0] + x[1] * x[1];
  const double r = std::sqrt(r2);
  J(0, 0) = 100.0 * x[1] / (tpi * r2);
  J(0, 1) = -100.0 * x[0] / (tpi * r2);
  J(0, 2) = 10.0;
  J(1, 0) = 10.0 * x[0] / r;
  J(1, 1) = 10.0 * x[1] / r;
  J(2, 2) = 1.0;
}

// Chebyquad: the mean of the shifted Chebyshev polynomials T_i(2 x_j - 1) equals their
// integral over [0, 1].
void Chebyquad_Start(int n, double* x) {
  for (int j = 0; j < n; ++j) x[j] = (j + 1.0) / (n + 1.0);
}
void Chebyquad_F(int n, const double* x, double* f) {
  for (int i = 0; i < n; ++i) f[i] = 0.0;
  for (int j = 0; j < n; ++j) {
    const double y = 2.0 * x[j] - 1.0;
    double t0 = 1.0, t1 = y;
    for (int i = 0; i < n; ++i) {
      f[i] += t1;
      const double t2 = 2.0 * y * t1 - t0;
      t0 = t1;
      t1 = t2;
    }
  }
  for (int i = 0; i < n; ++i) {
    f[i] /= n;
    const int k = i + 1;
    if (k % 2 == 0) f[i] += 1.0 / (k * k - 1.0);
  }
}
void Chebyquad_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  for (int j = 0; j < n; ++j) {
    const double y = 2.0 * x[j] - 1.0;
    double t0 = 1.0, t1 = y, d0 = 0.0, d1 = 1.0;
    for (int i = 0; i < n; ++i) {
      J(i, j) = 2.0 * d1 / n;
      const double t2 = 2.0 * y * t1 - t0;
      const double d2 = 2.0 * t1 + 2.0 * y * d1 - d0;
      t0 = t1;
      t1 = t2;
      d0 = d1;
      d1 = d2;
    }
  }
}

// Brown almost-linear: f_k = x_k + sum x - (n + 1), the last one prod x - 1.
void Brown_Start(int n, double* x) {
  for (int j = 0; j < n; ++j) x[j] = 0.5;
}
void Brown_F(int n, const double* x, double* f) {
  double sum = 0.0, prod = 1.0;
  for (int j = 0; j < n; ++j) {
    sum += x[j];
    prod *= x[j];
  }
  for (int k = 0; k < n - 1; ++k) f[k] = x[k] + sum - (n + 1.0);
  f[n - 1] = prod - 1.0;
}
void Brown_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  for (int k = 0; k < n - 1; ++k) {
    for (int j = 0; j < n; ++j) J(k, j) = (j == k) ? 2.0 : 1.0;
  }
  for (int j = 0; j < n; ++j) {
    double prod = 1.0;
    for (int i = 0; i < n; ++i) {
      if (i != j) prod *= x[i];
    }
    J(n - 1, j) = prod;
  }
}

// Discrete boundary value problem: u'' = (u + t + 1)^3 / 2, u(0) = u(1) = 0.
void Boundary_Start(int n, double* x) {
  const double h = 1.0 / (n + 1);
  for (int j = 0; j < n; ++j) {
    const double t = (j + 1) * h;
    x[j] = t * (t - 1.0);
  }
}
void Boundary_F(int n, const double* x, double* f) {
  const double h = 1.0 / (n + 1);
  for (int k = 0; k < n; ++k) {
    const double t = (k + 1) * h;
    const double u = x[k] + t + 1.0;
    const double left = k > 0 ? x[k - 1] : 0.0;
    const double right = k < n - 1 ? x[k + 1] : 0.0;
    f[k] = 2.0 * x[k] - left - right + h * h * u * u * u / 2.0;
  }
}
void Boundary_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  const double h = 1.0 / (n + 1);
  for (int k = 0; k < n; ++k) {
    const double t = (k + 1) * h;
    const double u = x[k] + t + 1.0;
    J(k, k) = 2.0 + 1.5 * h * h * u * u;
    if (k > 0) J(k, k - 1) = -1.0;
    if (k < n - 1) J(k, k + 1) = -1.0;
  }
}

// Discrete integral equation of the same boundary value problem.
void Integral_F(int n, const double* x, double* f) {
  const double h = 1.0 / (n + 1);
  for (int k = 0; k < n; ++k) {
    const double tk = (k + 1) * h;
    double below = 0.0, above = 0.0;
    for (int j = 0; j < n; ++j) {
      const double tj = (j + 1) * h;
      const double u = x[j] + tj + 1.0;
      if (j <= k) {
        below += tj * u * u * u;
      } else {
        above += (1.0 - tj) * u * u * u;
      }
    }
    f[k] = x[k] + h * ((1.0 - tk) * below + tk * above) / 2.0;
  }
}
void Integral_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  const double h = 1.0 / (n + 1);
  for (int k = 0; k < n; ++k) {
    const double tk = (k + 1) * h;
    for (int j = 0; j < n; ++j) {
      const double tj = (j + 1) * h;
      const double u = x[j] + tj + 1.0;
      const double weight = j <= k ? (1.0 - tk) * tj : tk * (1.0 - tj);
      J(k, j) = 1.5 * h * weight * u * u + (j == k ? 1.0 : 0.0);
    }
  }
}

// Trigonometric: f_k = n - sum cos x_j + k (1 - cos x_k) - sin x_k.
void Trigonometric_Start(int n, double* x) {
  for (int j = 0; j < n; ++j) x[j] = 1.0 / n;
}
void Trigonometric_F(int n, const double* x, double* f) {
  double sum = 0.0;
  for (int j = 0; j < n; ++j) sum += std::cos(x[j]);
  for (int k = 0; k < n; ++k) {
    f[k] = n - sum + (k + 1) * (1.0 - std::cos(x[k])) - std::sin(x[k]);
  }
}
void Trigonometric_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < n; ++j) J(k, j) = std::sin(x[j]);
    J(k, k) += (k + 1) * std::sin(x[k]) - std::cos(x[k]);
  }
}

// Variably dimensioned: s = sum j (x_j - 1), f_k = x_k - 1 + k s (1 + 2 s^2).
void Variably_Start(int n, double* x) {
  for (int j = 0; j < n; ++j) x[j] = 1.0 - (j + 1.0) / n;
}
void Variably_F(int n, const double* x, double* f) {
  double s = 0.0;
  for (int j = 0; j < n; ++j) s += (j + 1) * (x[j] - 1.0);
  for (int k = 0; k < n; ++k) f[k] = x[k] - 1.0 + (k + 1) * s * (1.0 + 2.0 * s * s);
}
void Variably_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  double s = 0.0;
  for (int j = 0; j < n; ++j) s += (j + 1) * (x[j] - 1.0);
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < n; ++j) J(k, j) = (k + 1.0) * (j + 1.0) * (1.0 + 6.0 * s * s);
    J(k, k) += 1.0;
  }
}

// Broyden tridiagonal and banded.
void Minus_One_Start(int n, double* x) {
  for (int j = 0; j < n; ++j) x[j] = -1.0;
}
void Tridiagonal_F(int n, const double* x, double* f) {
  for (int k = 0; k < n; ++k) {
    const double left = k > 0 ? x[k - 1] : 0.0;
    const double right = k < n - 1 ? x[k + 1] : 0.0;
    f[k] = (3.0 - 2.0 * x[k]) * x[k] - left - 2.0 * right + 1.0;
  }
}
void Tridiagonal_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  for (int k = 0; k < n; ++k) {
    J(k, k) = 3.0 - 4.0 * x[k];
    if (k > 0) J(k, k - 1) = -1.0;
    if (k < n - 1) J(k, k + 1) = -2.0;
  }
}
void Banded_F(int n, const double* x, double* f) {
  for (int k = 0; k < n; ++k) {
    double sum = 0.0;
    for (int j = std::max(0, k - 5); j <= std::min(n - 1, k + 1); ++j) {
      if (j != k) sum += x[j] * (1.0 + x[j]);
    }
    f[k] = x[k] * (2.0 + 5.0 * x[k] * x[k]) + 1.0 - sum;
  }
}
void Banded_J(int n, const double* x, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  for (int k = 0; k < n; ++k) {
    for (int j = std::max(0, k - 5); j <= std::min(n - 1, k + 1); ++j) {
      J(k, j) = (j == k) ? 2.0 + 15.0 * x[k] * x[k] : -(1.0 + 2.0 * x[j]);
    }
  }
}

// Systems without a root: atan x = 2, and two parallel lines.
void One_Start(int n, double* x) {
  for (int j = 0; j < n; ++j) x[j] = 1.0;
}
void Atan_F(int, const double* x, double* f) { f[0] = std::atan(x[0]) - 2.0; }
void Atan_J(int, const double* x, double* fjac, int) { fjac[0] = 1.0 / (1.0 + x[0] * x[0]); }
void Parallel_F(int, const double* x, double* f) {
  f[0] = x[0] + x[1] - 1.0;
  f[1] = x[0] + x[1] + 1.0;
}
void Parallel_J(int n, const double*, double* fjac, int ld) {
  Jac J = Zeroed(n, fjac, ld);
  J(0, 0) = J(0, 1) = J(1, 0) = J(1, 1) = 1.0;
}

}  // namespace

const std::vector<Test_Problem>& Test_Problems() {
  static const std::vector<Test_Problem> problems = {
      {"Rosenbrock", 2, Rosenbrock_Start, Rosenbrock_F, Rosenbrock_J, true},
      {"PowellSingular", 4, Powell_Singular_Start, Powell_Singular_F, Powell_Singular_J, true},
      {"PowellBadlyScaled", 2, Powell_Badly_Scaled_Start, Powell_Badly_Scaled_F,
       Powell_Badly_Scaled_J, true},
      {"Wood", 4, Wood_Start, Wood_F, Wood_J, true},
      {"HelicalValley", 3, Helical_Valley_Start, Helical_Valley_F, Helical_Valley_J, true},
      {"Chebyquad5", 5, Chebyquad_Start, Chebyquad_F, Chebyquad_J, true},
      {"Chebyquad7", 7, Chebyquad_Start, Chebyquad_F, Chebyquad_J, true},
      {"BrownAlmostLinear10", 10, Brown_Start, Brown_F, Brown_J, true},
      {"DiscreteBoundary10", 10, Boundary_Start, Boundary_F, Boundary_J, true},
      {"DiscreteIntegral10", 10, Boundary_Start, Integral_F, Integral_J, true},
      {"Trigonometric10", 10, Trigonometric_Start, Trigonometric_F, Trigonometric_J, true},
      {"VariablyDimensioned10", 10, Variably_Start, Variably_F, Variably_J, true},
      {"BroydenTridiagonal10", 10, Minus_One_Start, Tridiagonal_F, Tridiagonal_J, true},
      {"BroydenBanded10", 10, Minus_One_Start, Banded_F, Banded_J, true},
      {"AtanNoRoot", 1, One_Start, Atan_F, Atan_J, false},
      {"ParallelNoRoot", 2, One_Start, Parallel_F, Parallel_J, false},
  };
  return problems;
}

const Test_Problem& Find_Test_Problem(const char* name) {
  for (const Test_Problem& p : Test_Problems()) {
    if (std::strcmp(p.name, name) == 0) return p;
  }
  std::fprintf(stderr, "no test problem %s\n", name);
  std::abort();
}
