// Nonlinear solver drivers of the section analysis: Powell's hybrid method (MINPACK) behind
// one call for systems whose callback also delivers the Jacobian and one for systems whose
// Jacobian is formed by forward differences. They serve the ultimate-load and design
// iterations of the section model, the strain plane of a reinforced-concrete section for
// given forces and the corner intersections of the thin-walled section solver.
//
// Arguments go by address in the MINPACK manner; matrices are column-major. The drivers
// keep no state and allocate nothing: all work space comes from the caller's wa.
#pragma once

// Callback with Jacobian, by the value of *iflag on entry:
//   1  evaluate the n residuals at x into fvec (leave fjac alone);
//   2  evaluate the Jacobian at x into fjac, entry (i, j) = d fvec[i] / d x[j] at
//      fjac[i + j * ldfjac] (leave fvec alone);
//   3  fvec holds the trial step as the dogleg computation gives it; the trial point is
//      x - fvec. The callback may shorten the step in place; x is the current point.
// Setting *iflag negative stops the solve; the driver returns that value in info.
using Hybrid_Jacobian_Callback = void (*)(int* n, double* x, double* fvec, double* fjac,
                                          int* ldfjac, int* iflag);

// Callback without Jacobian: evaluate the n residuals at x into fvec. *iflag is 1 for the
// evaluations of the iteration and 2 for those inside the difference Jacobian. A negative
// *iflag stops the solve, except -1 set during the difference Jacobian, which is ignored.
using Hybrid_Differences_Callback = void (*)(int* n, double* x, double* fvec, int* iflag);

// Iteration limit used when the caller gives none (maxfev <= 0).
constexpr int kHybridIterationLimit = 200;

// Smallest work array of each driver: n(n+13)/2 and n(3n+13)/2 doubles.
int Hybrid_Jacobian_Work_Size(int n);
int Hybrid_Differences_Work_Size(int n);

// Solves fvec(x) = 0 with the callback's Jacobian, from the start point x.
//   fjac    ldfjac x n work matrix; on return the orthogonal factor of the last QR
//           factorisation
//   tol     relative step tolerance
//   maxfev  iteration limit; a value <= 0 is replaced by 200 in the caller's variable
//   info    0 improper input (n <= 0, ldfjac < n, tol < 0, lwa too small; nothing is
//           evaluated), 1 relative step below tol or residual exactly 0, 2 iteration limit
//           reached, 3 tol too small for further progress, 4 no progress, or the negative
//           flag the callback set to stop (x is then the current point, not the trial)
//   wa      lwa doubles, lwa >= n(n+13)/2
//   iter    iterations: 0 until the first residual evaluation has passed, then 1 and one
//           more per accepted step; may be null
void Solve_Hybrid_Jacobian(Hybrid_Jacobian_Callback callback, int* n, double* x, double* fvec,
                           double* fjac, int* ldfjac, double* tol, int* maxfev, int* info,
                           double* wa, int* lwa, int* iter = nullptr);

// Solves fvec(x) = 0 with a forward-difference Jacobian. epsfcn is the relative step of the
// differences (a negative value is replaced by 0.0 in the caller's variable: machine
// precision); lwa >= n(3n+13)/2. Everything else as Solve_Hybrid_Jacobian.
void Solve_Hybrid_Differences(Hybrid_Differences_Callback callback, int* n, double* x, double* fvec,
                              double* tol, int* maxfev, double* epsfcn, int* info, double* wa,
                              int* lwa, int* iter = nullptr);
