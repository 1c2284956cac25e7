// Powell's hybrid method for n nonlinear equations in n unknowns, written after the
// published MINPACK routines (hybrj, hybrd and their helpers enorm, qrfac, qform, r1updt,
// r1mpyq, dogleg, fdjac1), with the changes the section analysis relies on: the limit
// counts iterations, the iteration count is returned, a callback with Jacobian sees every
// trial step and may shorten it, and a flag of -1 raised while the difference Jacobian is
// formed does not stop. Indices are 0-based; matrices are column-major with a leading
// dimension; the triangular factor R is packed by rows as in MINPACK. Serves the solver
// drivers of section/hybrid.h; nothing here allocates.
#pragma once

#include "section/hybrid.h"

namespace minpack {

// Machine precision (MINPACK's dpmpar(1)).
double Epsilon();

// Euclidean norm of x[0..n-1], safe against overflow and underflow of the squares.
double enorm(int n, const double* x);

// Householder QR factorisation of the m x n matrix a (m >= n) without column pivoting,
// the only form the hybrid method uses: on return the lower trapezoid of a holds the
// Householder vectors, the strict upper triangle the off-diagonal part of R, and
// rdiag[0..n-1] the diagonal of R.
void qrfac(int m, int n, double* a, int lda, double* rdiag);

// Accumulates the n x n orthogonal factor Q in q from the factored form qrfac left there.
// wa: n doubles.
void qform(int n, double* q, int ldq, double* wa);

// Applies to the m x n matrix a the two sets of Givens rotations that r1updt stored in v
// and w (a := a * Q), in MINPACK's encoding of a rotation by one number.
void r1mpyq(int m, int n, double* a, int lda, const double* v, const double* w);

// Updates the lower trapezoidal m x n matrix s, packed by columns in ls doubles, to the
// factor of s + u v^T by Givens rotations; v and w return the rotations for r1mpyq.
// Returns true when the updated factor has a zero diagonal element.
bool r1updt(int m, int n, double* s, const double* u, double* v, double* w);

// Dogleg step: the convex combination of the Gauss-Newton and the scaled gradient
// direction for the packed upper triangle r, the scaling diag and Q^T b in qtb that
// minimises ||R x - qtb|| within the scaled step bound ||diag x|| <= delta.
// wa1, wa2: n doubles.
void dogleg(int n, const double* r, const double* diag, const double* qtb, double delta, double* x,
            double* wa1, double* wa2);

// Forward-difference Jacobian (full band) of the residuals fcn at x into fjac; fvec holds
// the residuals at x, wa1 n doubles. Each column is evaluated with iflag 2; a flag of -1
// set during it does not stop (the column is still taken), a flag below -1 stops: it is
// returned with x restored. Returns 2 when all columns were formed.
int fdjac1(Hybrid_Differences_Callback fcn, int n, double* x, const double* fvec, double* fjac,
           int ldfjac, double epsfcn, double* wa1);

// The system the method solves: exactly one of the two callbacks is set.
struct Hybrid_System {
  Hybrid_Jacobian_Callback fcnder = nullptr;  // residuals and Jacobian; sees each trial step
  Hybrid_Differences_Callback fcn = nullptr;  // residuals only; Jacobian by differences
  double epsfcn = 0.0;                        // relative step of the differences
};

// Work vectors of the method: diag (the scaling, given), qtf, wa1..wa4 of n doubles each,
// r of n(n+1)/2 doubles.
struct Hybrid_Work {
  double* diag;
  double* qtf;
  double* wa1;
  double* wa2;
  double* wa3;
  double* wa4;
  double* r;
};

// The hybrid method with scaling by the caller's diag (MINPACK mode 2) and no printing.
// maxiter limits the iteration counter, which starts at 1 after the first residual
// evaluation and rises with each accepted step; it is written to *iter. Returns the
// published codes: 0 improper input, 1 step below xtol or zero residual, 2 iteration limit,
// 3 xtol too small, 4 five Jacobians without progress, 5 ten iterations without progress;
// or the negative flag of a callback that stopped the solve (x is then the current point).
int hybrid(const Hybrid_System& system, int n, double* x, double* fvec, double* fjac, int ldfjac,
           double xtol, int maxiter, double factor, const Hybrid_Work& work, int* iter);

}  // namespace minpack
