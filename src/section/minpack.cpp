#include "section/minpack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace minpack {

namespace {

// A Givens rotation and its encoding by one number tau (as r1mpyq decodes it).
struct Givens {
  double cos;
  double sin;
  double tau;
};

// Rotation that eliminates b against a: the rotated pair is (cos a + sin b, -sin a + cos b)
// with the second component zero.
Givens Eliminating_Rotation(double a, double b) {
  constexpr double giant = std::numeric_limits<double>::max();
  Givens g;
  if (std::fabs(a) < std::fabs(b)) {
    const double cotan = a / b;
    g.sin = 0.5 / std::sqrt(0.25 + 0.25 * cotan * cotan);
    g.cos = g.sin * cotan;
    g.tau = 1.0;
    if (std::fabs(g.cos) * giant > 1.0) g.tau = 1.0 / g.cos;
  } else {
    const double tan = b / a;
    g.cos = 0.5 / std::sqrt(0.25 + 0.25 * tan * tan);
    g.sin = g.cos * tan;
    g.tau = g.sin;
  }
  return g;
}

// Bounds of the unscaled middle range of enorm: the widest for which no square of a double
// underflows and no sum of n squares overflows, (10 sqrt(1.5 DBL_MIN), 0.1 sqrt(DBL_MAX) / n),
// as in MPFIT and cminpack. (The published routine's 3.834e-20 and 1.304e19 were chosen to
// hold in single precision as well.)
const double rdwarf = std::sqrt(std::numeric_limits<double>::min() * 1.5) * 10.0;
const double rgiant = std::sqrt(std::numeric_limits<double>::max()) * 0.1;

// Decodes a rotation stored as one number by Eliminating_Rotation.
void Decode_Rotation(double tau, double* cos, double* sin) {
  if (std::fabs(tau) > 1.0) {
    *cos = 1.0 / tau;
    *sin = std::sqrt(1.0 - *cos * *cos);
  } else {
    *sin = tau;
    *cos = std::sqrt(1.0 - *sin * *sin);
  }
}

}  // namespace

double Epsilon() { return std::numeric_limits<double>::epsilon(); }

double enorm(int n, const double* x) {
  // Squares are summed in three ranges: small components scaled by the largest small
  // one, large components scaled by the largest large one, the rest unscaled.
  double s1 = 0.0, s2 = 0.0, s3 = 0.0, x1max = 0.0, x3max = 0.0;
  const double agiant = rgiant / n;
  for (int i = 0; i < n; ++i) {
    const double xabs = std::fabs(x[i]);
    if (xabs > rdwarf && xabs < agiant) {
      s2 += xabs * xabs;
    } else if (xabs > rdwarf) {
      if (xabs > x1max) {
        const double q = x1max / xabs;
        s1 = 1.0 + s1 * (q * q);
        x1max = xabs;
      } else {
        const double q = xabs / x1max;
        s1 += q * q;
      }
    } else if (xabs > x3max) {
      const double q = x3max / xabs;
      s3 = 1.0 + s3 * (q * q);
      x3max = xabs;
    } else if (xabs != 0.0) {
      const double q = xabs / x3max;
      s3 += q * q;
    }
  }
  if (s1 != 0.0) return x1max * std::sqrt(s1 + (s2 / x1max) / x1max);
  if (s2 == 0.0) return x3max * std::sqrt(s3);
  if (s2 >= x3max) return std::sqrt(s2 * (1.0 + (x3max / s2) * (x3max * s3)));
  return std::sqrt(x3max * ((s2 / x3max) + (x3max * s3)));
}

void qrfac(int m, int n, double* a, int lda, double* rdiag) {
  const int minmn = std::min(m, n);
  for (int j = 0; j < minmn; ++j) {
    double* aj = a + j * lda;
    // Householder vector that reduces column j to a multiple of the j-th unit vector.
    double ajnorm = enorm(m - j, aj + j);
    if (ajnorm != 0.0) {
      if (aj[j] < 0.0) ajnorm = -ajnorm;
      for (int i = j; i < m; ++i) aj[i] /= ajnorm;
      aj[j] += 1.0;
      // Apply it to the remaining columns.
      for (int k = j + 1; k < n; ++k) {
        double* ak = a + k * lda;
        double sum = 0.0;
        for (int i = j; i < m; ++i) sum += aj[i] * ak[i];
        const double temp = sum / aj[j];
        for (int i = j; i < m; ++i) ak[i] -= temp * aj[i];
      }
    }
    rdiag[j] = -ajnorm;
  }
}

void qform(int n, double* q, int ldq, double* wa) {
  // Zero the upper triangle, then accumulate Q from the Householder vectors, last first.
  for (int j = 1; j < n; ++j) {
    for (int i = 0; i < j; ++i) q[i + j * ldq] = 0.0;
  }
  for (int k = n - 1; k >= 0; --k) {
    double* qk = q + k * ldq;
    for (int i = k; i < n; ++i) {
      wa[i] = qk[i];
      qk[i] = 0.0;
    }
    qk[k] = 1.0;
    if (wa[k] == 0.0) continue;
    for (int j = k; j < n; ++j) {
      double* qj = q + j * ldq;
      double sum = 0.0;
      for (int i = k; i < n; ++i) sum += qj[i] * wa[i];
      const double temp = sum / wa[k];
      for (int i = k; i < n; ++i) qj[i] -= temp * wa[i];
    }
  }
}

void r1mpyq(int m, int n, double* a, int lda, const double* v, const double* w) {
  double* an = a + (n - 1) * lda;
  double cos, sin;
  // First set: the rotations of v, from column n-2 down to 0, each against column n-1.
  for (int j = n - 2; j >= 0; --j) {
    Decode_Rotation(v[j], &cos, &sin);
    double* aj = a + j * lda;
    for (int i = 0; i < m; ++i) {
      const double temp = cos * aj[i] - sin * an[i];
      an[i] = sin * aj[i] + cos * an[i];
      aj[i] = temp;
    }
  }
  // Second set: the rotations of w, from column 0 up to n-2.
  for (int j = 0; j < n - 1; ++j) {
    Decode_Rotation(w[j], &cos, &sin);
    double* aj = a + j * lda;
    for (int i = 0; i < m; ++i) {
      const double temp = cos * aj[i] + sin * an[i];
      an[i] = -sin * aj[i] + cos * an[i];
      aj[i] = temp;
    }
  }
}

bool r1updt(int m, int n, double* s, const double* u, double* v, double* w) {
  // jj: position of the diagonal element of the last column in the packed s.
  int jj = (n * (2 * m - n + 1)) / 2 - (m - n) - 1;
  // Move the nontrivial part of the last column of s into w.
  for (int i = n - 1, l = jj; i < m; ++i, ++l) w[i] = s[l];

  // Rotate v into a multiple of the last unit vector; this puts a spike into w.
  for (int j = n - 2; j >= 0; --j) {
    jj -= m - j;
    w[j] = 0.0;
    if (v[j] == 0.0) continue;
    const Givens g = Eliminating_Rotation(v[n - 1], v[j]);
    v[n - 1] = g.sin * v[j] + g.cos * v[n - 1];
    v[j] = g.tau;
    for (int i = j, l = jj; i < m; ++i, ++l) {
      const double temp = g.cos * s[l] - g.sin * w[i];
      w[i] = g.sin * s[l] + g.cos * w[i];
      s[l] = temp;
    }
  }

  // Add the spike of the rank-one update, then eliminate it.
  for (int i = 0; i < m; ++i) w[i] += v[n - 1] * u[i];
  bool sing = false;
  for (int j = 0; j < n - 1; ++j) {
    if (w[j] != 0.0) {
      const Givens g = Eliminating_Rotation(s[jj], w[j]);
      for (int i = j, l = jj; i < m; ++i, ++l) {
        const double temp = g.cos * s[l] + g.sin * w[i];
        w[i] = -g.sin * s[l] + g.cos * w[i];
        s[l] = temp;
      }
      w[j] = g.tau;
    }
    if (s[jj] == 0.0) sing = true;
    jj += m - j;
  }

  // Move w back into the last column of s.
  for (int i = n - 1, l = jj; i < m; ++i, ++l) s[l] = w[i];
  if (s[jj] == 0.0) sing = true;
  return sing;
}

void dogleg(int n, const double* r, const double* diag, const double* qtb, double delta, double* x,
            double* wa1, double* wa2) {
  const double epsmch = Epsilon();

  // Gauss-Newton direction by back substitution; a zero diagonal element of R is replaced
  // by a small multiple of the largest element of its column.
  int jj = (n * (n + 1)) / 2;
  for (int k = 1; k <= n; ++k) {
    const int j = n - k;
    jj -= k;
    double sum = 0.0;
    for (int i = j + 1, l = jj + 1; i < n; ++i, ++l) sum += r[l] * x[i];
    double temp = r[jj];
    if (temp == 0.0) {
      for (int i = 0, l = j; i <= j; ++i) {
        temp = std::max(temp, std::fabs(r[l]));
        l += n - 1 - i;
      }
      temp = epsmch * temp;
      if (temp == 0.0) temp = epsmch;
    }
    x[j] = (qtb[j] - sum) / temp;
  }

  // Accept the Gauss-Newton direction when it lies within the step bound.
  for (int j = 0; j < n; ++j) {
    wa1[j] = 0.0;
    wa2[j] = diag[j] * x[j];
  }
  const double qnorm = enorm(n, wa2);
  if (qnorm <= delta) return;

  // Scaled gradient direction.
  for (int j = 0, l = 0; j < n; ++j) {
    const double temp = qtb[j];
    for (int i = j; i < n; ++i, ++l) wa1[i] += r[l] * temp;
    wa1[j] /= diag[j];
  }
  const double gnorm = enorm(n, wa1);
  double sgnorm = 0.0;
  double alpha = delta / qnorm;
  if (gnorm != 0.0) {
    // Point along the scaled gradient at which the quadratic is minimised.
    for (int j = 0; j < n; ++j) wa1[j] = (wa1[j] / gnorm) / diag[j];
    for (int j = 0, l = 0; j < n; ++j) {
      double sum = 0.0;
      for (int i = j; i < n; ++i, ++l) sum += r[l] * wa1[i];
      wa2[j] = sum;
    }
    const double temp = enorm(n, wa2);
    sgnorm = (gnorm / temp) / temp;
    alpha = 0.0;
    if (sgnorm < delta) {
      // The gradient step lies inside the bound: the point on the dogleg at the bound.
      const double bnorm = enorm(n, qtb);
      const double dq = delta / qnorm;
      const double sd = sgnorm / delta;
      double t = (bnorm / gnorm) * (bnorm / qnorm) * sd;
      t = t - dq * (sd * sd) + std::sqrt((t - dq) * (t - dq) + (1.0 - dq * dq) * (1.0 - sd * sd));
      alpha = (dq * (1.0 - sd * sd)) / t;
    }
  }

  // Convex combination of the Gauss-Newton and the scaled gradient direction.
  const double temp = (1.0 - alpha) * std::min(sgnorm, delta);
  for (int j = 0; j < n; ++j) x[j] = temp * wa1[j] + alpha * x[j];
}

int fdjac1(Hybrid_Differences_Callback fcn, int n, double* x, const double* fvec, double* fjac,
           int ldfjac, double epsfcn, double* wa1) {
  const double eps = std::sqrt(std::max(epsfcn, Epsilon()));
  for (int j = 0; j < n; ++j) {
    const double temp = x[j];
    double h = eps * std::fabs(temp);
    if (h == 0.0) h = eps;
    x[j] = temp + h;
    int iflag = 2;
    fcn(&n, x, wa1, &iflag);
    x[j] = temp;
    // -1 is the callbacks' own convergence mark: during differencing it does not stop.
    if (iflag < -1) return iflag;
    double* column = fjac + j * ldfjac;
    for (int i = 0; i < n; ++i) column[i] = (wa1[i] - fvec[i]) / h;
  }
  return 2;
}

int hybrid(const Hybrid_System& system, int n, double* x, double* fvec, double* fjac, int ldfjac,
           double xtol, int maxiter, double factor, const Hybrid_Work& work, int* iter) {
  double* const diag = work.diag;
  double* const qtf = work.qtf;
  double* const r = work.r;
  double* const wa1 = work.wa1;
  double* const wa2 = work.wa2;
  double* const wa3 = work.wa3;
  double* const wa4 = work.wa4;
  const double epsmch = Epsilon();
  *iter = 0;

  const bool have_callback = (system.fcnder != nullptr) != (system.fcn != nullptr);
  if (!have_callback || n <= 0 || ldfjac < n || xtol < 0.0 || maxiter <= 0 || factor <= 0.0) {
    return 0;
  }
  for (int j = 0; j < n; ++j) {
    if (diag[j] <= 0.0) return 0;
  }

  // Residuals at trial point p into f; the callback's flag (negative: stop).
  auto evaluate = [&](double* p, double* f) {
    int iflag = 1;
    if (system.fcnder != nullptr) {
      system.fcnder(&n, p, f, fjac, &ldfjac, &iflag);
    } else {
      system.fcn(&n, p, f, &iflag);
    }
    return iflag;
  };

  if (int iflag = evaluate(x, fvec); iflag < 0) return iflag;
  double fnorm = enorm(n, fvec);
  double xnorm = 0.0;
  double delta = 0.0;
  int count = 1;
  *iter = count;
  int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;

  for (;;) {  // outer loop: a new Jacobian
    bool jeval = true;
    int iflag = 2;
    if (system.fcnder != nullptr) {
      system.fcnder(&n, x, fvec, fjac, &ldfjac, &iflag);
      if (iflag < 0) return iflag;
    } else {
      iflag = fdjac1(system.fcn, n, x, fvec, fjac, ldfjac, system.epsfcn, wa1);
      if (iflag < -1) return iflag;
    }

    qrfac(n, n, fjac, ldfjac, wa1);

    // On the first iteration: the scaled norm of x and the initial step bound.
    if (count == 1) {
      for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
      xnorm = enorm(n, wa3);
      delta = factor * xnorm;
      if (delta == 0.0) delta = factor;
    }

    // qtf = Q^T fvec.
    for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
    for (int j = 0; j < n; ++j) {
      const double* fj = fjac + j * ldfjac;
      if (fj[j] == 0.0) continue;
      double sum = 0.0;
      for (int i = j; i < n; ++i) sum += fj[i] * qtf[i];
      const double temp = -sum / fj[j];
      for (int i = j; i < n; ++i) qtf[i] += fj[i] * temp;
    }

    // R packed by rows into r; then Q into fjac.
    for (int j = 0; j < n; ++j) {
      int l = j;
      for (int i = 0; i < j; ++i) {
        r[l] = fjac[i + j * ldfjac];
        l += n - 1 - i;
      }
      r[l] = wa1[j];
    }
    qform(n, fjac, ldfjac, wa1);

    for (;;) {  // inner loop: steps with rank-one updates of the Jacobian
      dogleg(n, r, diag, qtf, delta, wa1, wa2, wa3);

      // The callback with Jacobian sees the step (x - wa1 is the trial point) and may
      // shorten it.
      if (system.fcnder != nullptr) {
        iflag = 3;
        system.fcnder(&n, x, wa1, fjac, &ldfjac, &iflag);
        if (iflag < 0) return iflag;
      }

      // Direction p = -wa1, trial point x + p in wa2, scaled norm of p.
      for (int j = 0; j < n; ++j) {
        wa1[j] = -wa1[j];
        wa2[j] = x[j] + wa1[j];
        wa3[j] = diag[j] * wa1[j];
      }
      const double pnorm = enorm(n, wa3);
      if (count == 1) delta = std::min(delta, pnorm);

      if (iflag = evaluate(wa2, wa4); iflag < 0) return iflag;
      const double fnorm1 = enorm(n, wa4);

      // Scaled actual and predicted reduction and their ratio.
      double actred = -1.0;
      if (fnorm1 < fnorm) actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);
      for (int i = 0, l = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j, ++l) sum += r[l] * wa1[j];
        wa3[i] = qtf[i] + sum;
      }
      const double temp = enorm(n, wa3);
      double prered = 0.0;
      if (temp < fnorm) prered = 1.0 - (temp / fnorm) * (temp / fnorm);
      double ratio = 0.0;
      if (prered > 0.0) ratio = actred / prered;

      // Step bound.
      if (ratio < 0.1) {
        ncsuc = 0;
        ++ncfail;
        delta = 0.5 * delta;
      } else {
        ncfail = 0;
        ++ncsuc;
        if (ratio >= 0.5 || ncsuc > 1) delta = std::max(delta, pnorm / 0.5);
        if (std::fabs(ratio - 1.0) <= 0.1) delta = pnorm / 0.5;
      }

      // Accepted step: take over x, fvec and their norms.
      if (ratio >= 1e-4) {
        for (int j = 0; j < n; ++j) {
          x[j] = wa2[j];
          wa2[j] = diag[j] * x[j];
          fvec[j] = wa4[j];
        }
        xnorm = enorm(n, wa2);
        fnorm = fnorm1;
        *iter = ++count;
      }

      // Progress of the iteration.
      ++nslow1;
      if (actred >= 0.001) nslow1 = 0;
      if (jeval) ++nslow2;
      if (actred >= 0.1) nslow2 = 0;

      // Convergence, then the limit, stringent tolerance and slow progress.
      if (delta <= xtol * xnorm || fnorm == 0.0) return 1;
      int info = 0;
      if (count >= maxiter) info = 2;
      if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm) info = 3;
      if (nslow2 == 5) info = 4;
      if (nslow1 == 10) info = 5;
      if (info != 0) return info;

      // Two failures in a row: a new Jacobian.
      if (ncfail == 2) break;

      // A step shortened to nothing by the callback gives no information for the
      // rank-one update (it would divide by pnorm = 0): keep the factorisation.
      if (pnorm == 0.0) {
        jeval = false;
        continue;
      }

      // Rank-one update of the Jacobian (Broyden) and of qtf.
      for (int j = 0; j < n; ++j) {
        const double* fj = fjac + j * ldfjac;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += fj[i] * wa4[i];
        wa2[j] = (sum - wa3[j]) / pnorm;
        wa1[j] = diag[j] * ((diag[j] * wa1[j]) / pnorm);
        if (ratio >= 1e-4) qtf[j] = sum;
      }
      r1updt(n, n, r, wa1, wa2, wa3);
      r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
      r1mpyq(1, n, qtf, 1, wa2, wa3);
      jeval = false;
    }
  }
}

}  // namespace minpack
