#include "section/hybrid.h"

#include "section/minpack.h"

namespace {

// Settings both drivers fix: scaling by unit factors and an initial step bound of 100
// times the scaled start point.
constexpr double kStepFactor = 100.0;

// Packed triangle of the factor R.
int Triangle_Size(int n) { return (n * (n + 1)) / 2; }

// Splits the caller's work array: diag (set to 1), qtf, wa1..wa4, then R.
minpack::Hybrid_Work Partition_Work(int n, double* wa) {
  minpack::Hybrid_Work work;
  work.diag = wa;
  work.qtf = wa + n;
  work.wa1 = wa + 2 * n;
  work.wa2 = wa + 3 * n;
  work.wa3 = wa + 4 * n;
  work.wa4 = wa + 5 * n;
  work.r = wa + 6 * n;
  for (int j = 0; j < n; ++j) work.diag[j] = 1.0;
  return work;
}

// The common frame of both drivers: input checks, the default limit and difference step,
// the method, and slow progress reported by one code. The difference driver passes no
// fjac (its Jacobian lives in wa behind R) and its epsfcn.
void Run_Hybrid(minpack::Hybrid_System system, int n, double* x, double* fvec, double* fjac,
                int ldfjac, double tol, int* maxfev, double* epsfcn, int* info, double* wa, int lwa,
                int min_lwa, int* iter) {
  int count = 0;
  *info = 0;
  if (iter != nullptr) *iter = 0;
  const bool differences = system.fcn != nullptr;
  const bool have_callback = differences || system.fcnder != nullptr;
  if (!have_callback || n <= 0 || tol < 0.0 || lwa < min_lwa || ldfjac < n ||
      (!differences && fjac == nullptr)) {
    return;
  }
  if (*maxfev <= 0) *maxfev = kHybridIterationLimit;
  if (differences) {
    if (*epsfcn < 0.0) *epsfcn = 0.0;
    system.epsfcn = *epsfcn;
  }

  const minpack::Hybrid_Work work = Partition_Work(n, wa);
  if (differences) fjac = work.r + Triangle_Size(n);
  *info =
      minpack::hybrid(system, n, x, fvec, fjac, ldfjac, tol, *maxfev, kStepFactor, work, &count);
  // Ten iterations without progress count as no progress, like five Jacobians.
  if (*info == 5) *info = 4;
  if (iter != nullptr) *iter = count;
}

}  // namespace

int Hybrid_Jacobian_Work_Size(int n) { return (n * (n + 13)) / 2; }

int Hybrid_Differences_Work_Size(int n) { return (n * (3 * n + 13)) / 2; }

void Solve_Hybrid_Jacobian(Hybrid_Jacobian_Callback callback, int* n, double* x, double* fvec,
                           double* fjac, int* ldfjac, double* tol, int* maxfev, int* info,
                           double* wa, int* lwa, int* iter) {
  minpack::Hybrid_System system;
  system.fcnder = callback;
  Run_Hybrid(system, *n, x, fvec, fjac, *ldfjac, *tol, maxfev, nullptr, info, wa, *lwa,
             Hybrid_Jacobian_Work_Size(*n), iter);
}

void Solve_Hybrid_Differences(Hybrid_Differences_Callback callback, int* n, double* x, double* fvec,
                              double* tol, int* maxfev, double* epsfcn, int* info, double* wa,
                              int* lwa, int* iter) {
  // The forward differences use the full band (ml = mu = n - 1): a dense Jacobian.
  minpack::Hybrid_System system;
  system.fcn = callback;
  Run_Hybrid(system, *n, x, fvec, nullptr, *n, *tol, maxfev, epsfcn, info, wa, *lwa,
             Hybrid_Differences_Work_Size(*n), iter);
}
