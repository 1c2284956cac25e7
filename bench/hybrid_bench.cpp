// The solver drivers on small systems of the size the section analysis solves (two to four
// unknowns): one solve per iteration of the benchmark, from the same start point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "section/hybrid.h"

namespace {

// A sphere, a hyperbolic cylinder and an exponential surface meeting at (1, 1, 1).
void Residuals(const double* x, double* f) {
  f[0] = x[0] * x[0] + x[1] * x[1] + x[2] * x[2] - 3.0;
  f[1] = x[0] * x[1] - 1.0;
  f[2] = std::exp(x[2] - 1.0) - x[0];
}

void With_Jacobian(int*, double* x, double* fvec, double* fjac, int* ld, int* iflag) {
  if (*iflag == 1) Residuals(x, fvec);
  if (*iflag != 2) return;
  const int l = *ld;
  fjac[0] = 2.0 * x[0];
  fjac[1] = x[1];
  fjac[2] = -1.0;
  fjac[l] = 2.0 * x[1];
  fjac[1 + l] = x[0];
  fjac[2 + l] = 0.0;
  fjac[2 * l] = 2.0 * x[2];
  fjac[1 + 2 * l] = 0.0;
  fjac[2 + 2 * l] = std::exp(x[2] - 1.0);
}

void Without_Jacobian(int*, double* x, double* fvec, int*) { Residuals(x, fvec); }

void BM_SolveHybridJacobian(benchmark::State& state) {
  int n = 3, ld = 3, lwa = Hybrid_Jacobian_Work_Size(3);
  std::vector<double> wa(lwa), fjac(9);
  int info = 0, iter = 0;
  for (auto _ : state) {
    double x[3] = {3.0, 0.5, 2.0}, fvec[3], tol = 1e-10;
    int maxfev = 0;
    Solve_Hybrid_Jacobian(With_Jacobian, &n, x, fvec, fjac.data(), &ld, &tol, &maxfev, &info,
                          wa.data(), &lwa, &iter);
    benchmark::DoNotOptimize(x);
  }
  state.counters["info"] = info;
  state.counters["iterations"] = iter;
}
BENCHMARK(BM_SolveHybridJacobian);

void BM_SolveHybridDifferences(benchmark::State& state) {
  int n = 3, lwa = Hybrid_Differences_Work_Size(3);
  std::vector<double> wa(lwa);
  int info = 0, iter = 0;
  for (auto _ : state) {
    double x[3] = {3.0, 0.5, 2.0}, fvec[3], tol = 1e-10, epsfcn = 0.0;
    int maxfev = 0;
    Solve_Hybrid_Differences(Without_Jacobian, &n, x, fvec, &tol, &maxfev, &epsfcn, &info,
                             wa.data(), &lwa, &iter);
    benchmark::DoNotOptimize(x);
  }
  state.counters["info"] = info;
  state.counters["iterations"] = iter;
}
BENCHMARK(BM_SolveHybridDifferences);

}  // namespace
