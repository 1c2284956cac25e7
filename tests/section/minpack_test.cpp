// The building blocks of the hybrid method against closed-form values and against Debian's
// cminpack (the published MINPACK in C), which the tests use as an oracle only.
#include "section/minpack.h"

#include <cminpack.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Vec = std::vector<double>;

Vec Random_Vector(std::mt19937& rng, int n, double lo = -1.0, double hi = 1.0) {
  std::uniform_real_distribution<double> d(lo, hi);
  Vec v(n);
  for (double& x : v) x = d(rng);
  return v;
}

// Product of the column-major n x n matrices a and b.
Vec Multiply(int n, const Vec& a, const Vec& b) {
  Vec c(n * n, 0.0);
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      for (int i = 0; i < n; ++i) c[i + j * n] += a[i + k * n] * b[k + j * n];
    }
  }
  return c;
}

// The upper triangle R (packed by rows) as a full column-major matrix.
Vec Unpack_R(int n, const Vec& r) {
  Vec full(n * n, 0.0);
  for (int i = 0, l = 0; i < n; ++i) {
    for (int j = i; j < n; ++j, ++l) full[i + j * n] = r[l];
  }
  return full;
}

// R packed by rows from the strict upper triangle of a and the diagonal rdiag.
Vec Pack_R(int n, const Vec& a, const Vec& rdiag) {
  Vec r;
  for (int i = 0; i < n; ++i) {
    r.push_back(rdiag[i]);
    for (int j = i + 1; j < n; ++j) r.push_back(a[i + j * n]);
  }
  return r;
}

void Expect_Near_All(const Vec& a, const Vec& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << "at " << i;
}

TEST(Enorm, ClosedFormAcrossTheWholeRange) {
  // 3-4-5 triangles whose squares would overflow or underflow in a plain sum.
  struct Case {
    Vec x;
    double norm;
  };
  const Case cases[] = {
      {{3.0, 4.0}, 5.0},       {{3e200, -4e200}, 5e200},    {{3e-200, 4e-200}, 5e-200},
      {{3e300, 4e300}, 5e300}, {{-3e-300, 4e-300}, 5e-300}, {{0.0, 0.0, 0.0}, 0.0},
      {{1e-30, 1.0}, 1.0},     {{1e30, 1.0}, 1e30},         {{2e-21, 0.0, 3e-21, 6e-21}, 7e-21},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.x.size());
    EXPECT_NEAR(minpack::enorm(n, c.x.data()), c.norm, 1e-15 * c.norm) << c.norm;
  }
}

TEST(Enorm, EqualsTheOracleBitForBit) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> exponent(-250.0, 250.0);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = 1 + trial % 9;
    Vec x = Random_Vector(rng, n);
    for (double& v : x) v *= std::pow(10.0, exponent(rng));
    if (trial % 5 == 0) x[0] = 0.0;
    EXPECT_EQ(minpack::enorm(n, x.data()), ::enorm(n, x.data())) << "trial " << trial;
  }
}

// QR factorisation, Q accumulated, R packed: Q R reproduces the matrix, and every step
// equals the oracle's.
TEST(QrfacQform, FactorsTheMatrixLikeTheOracle) {
  std::mt19937 rng(11);
  for (int n : {1, 2, 3, 5, 8}) {
    Vec a = Random_Vector(rng, n * n);
    if (n > 2) {
      for (int i = 0; i < n; ++i) a[i + 2 * n] = 2.0 * a[i];  // rank-deficient column
    }
    Vec ours = a, rdiag(n), wa(n);
    minpack::qrfac(n, n, ours.data(), n, rdiag.data());
    Vec theirs = a, rdiag2(n), acnorm(n), wa2(n);
    int ipvt = 0;
    ::qrfac(n, n, theirs.data(), n, 0, &ipvt, 1, rdiag2.data(), acnorm.data(), wa2.data());
    EXPECT_EQ(ours, theirs) << "n = " << n;
    EXPECT_EQ(rdiag, rdiag2) << "n = " << n;

    const Vec r = Pack_R(n, ours, rdiag);
    minpack::qform(n, ours.data(), n, wa.data());
    ::qform(n, n, theirs.data(), n, wa2.data());
    EXPECT_EQ(ours, theirs) << "n = " << n;
    Expect_Near_All(Multiply(n, ours, Unpack_R(n, r)), a, 1e-14);
  }
}

// The rank-one update of a factorisation Q R: after r1updt and r1mpyq, Q' R' equals
// Q (R + v u^T), as the hybrid method uses it for Broyden's update.
TEST(R1updtR1mpyq, UpdateTheFactorisationLikeTheOracle) {
  std::mt19937 rng(13);
  for (int n : {1, 2, 4, 7}) {
    Vec a = Random_Vector(rng, n * n), rdiag(n), wa(n);
    minpack::qrfac(n, n, a.data(), n, rdiag.data());
    Vec r = Pack_R(n, a, rdiag);
    Vec q = a;
    minpack::qform(n, q.data(), n, wa.data());
    const Vec u = Random_Vector(rng, n), v0 = Random_Vector(rng, n);
    Vec expected = Unpack_R(n, r);
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) expected[i + j * n] += v0[i] * u[j];
    }
    expected = Multiply(n, q, expected);

    Vec r2 = r, v = v0, w(n), q2 = q;
    const bool sing = minpack::r1updt(n, n, r.data(), u.data(), v.data(), w.data());
    Vec v2 = v0, w2(n);
    int sing2 = 0;
    ::r1updt(n, n, r2.data(), static_cast<int>(r2.size()), u.data(), v2.data(), w2.data(), &sing2);
    EXPECT_EQ(r, r2) << "n = " << n;
    EXPECT_EQ(v, v2) << "n = " << n;
    EXPECT_EQ(w, w2) << "n = " << n;
    EXPECT_EQ(sing, sing2 != 0);

    ::r1mpyq(n, n, q2.data(), n, v2.data(), w2.data());
    minpack::r1mpyq(n, n, q.data(), n, v.data(), w.data());
    EXPECT_EQ(q, q2) << "n = " << n;
    Expect_Near_All(Multiply(n, q, Unpack_R(n, r)), expected, 1e-13);
  }
}

// Dogleg steps for bounds that take the Gauss-Newton step, a point on the dogleg and a
// point on the gradient; a zero diagonal element of R included.
TEST(Dogleg, StepsLikeTheOracleWithinTheBound) {
  std::mt19937 rng(17);
  for (int n : {1, 3, 6}) {
    Vec a = Random_Vector(rng, n * n), rdiag(n);
    minpack::qrfac(n, n, a.data(), n, rdiag.data());
    const Vec diag = Random_Vector(rng, n, 0.5, 2.0), qtb = Random_Vector(rng, n);
    for (bool singular : {false, true}) {
      if (singular) rdiag[n - 1] = 0.0;
      const Vec r = Pack_R(n, a, rdiag);
      for (double delta : {1e3, 1.0, 0.3, 1e-3}) {
        Vec x(n), wa1(n), wa2(n), x2(n), wb1(n), wb2(n);
        minpack::dogleg(n, r.data(), diag.data(), qtb.data(), delta, x.data(), wa1.data(),
                        wa2.data());
        ::dogleg(n, r.data(), static_cast<int>(r.size()), diag.data(), qtb.data(), delta, x2.data(),
                 wb1.data(), wb2.data());
        EXPECT_EQ(x, x2) << "n = " << n << ", delta = " << delta;
        Vec scaled(n);
        for (int j = 0; j < n; ++j) scaled[j] = diag[j] * x[j];
        const double norm = minpack::enorm(n, scaled.data());
        if (!singular && delta == 1e3) {
          // The Gauss-Newton step solves R x = qtb.
          const Vec full = Unpack_R(n, r);
          for (int i = 0; i < n; ++i) {
            double sum = 0.0;
            for (int j = 0; j < n; ++j) sum += full[i + j * n] * x[j];
            EXPECT_NEAR(sum, qtb[i], 1e-10);
          }
        } else {
          EXPECT_LE(norm, delta * (1.0 + 1e-12)) << "n = " << n << ", delta = " << delta;
        }
      }
    }
  }
}

// Residuals for the difference Jacobian: a smooth coupled system.
void Smooth_Residuals(int* n, double* x, double* f, int*) {
  for (int i = 0; i < *n; ++i) {
    f[i] = std::sin(x[i]) * x[(i + 1) % *n] + std::exp(0.1 * x[i]) - 1.5 + x[i] * x[i] * x[i];
  }
}
int Oracle_Smooth(void*, int n, const double* x, double* f, int iflag) {
  Smooth_Residuals(&n, const_cast<double*>(x), f, &iflag);
  return 0;
}

TEST(Fdjac1, DifferencesLikeTheOracle) {
  std::mt19937 rng(19);
  for (int n : {1, 4}) {
    for (double epsfcn : {0.0, 1e-10}) {
      Vec x = Random_Vector(rng, n), fvec(n), wa(n), wb1(n), wb2(n);
      if (n > 1) x[1] = 0.0;  // a zero component takes the absolute step
      int flag = 1;
      Smooth_Residuals(&n, x.data(), fvec.data(), &flag);
      Vec fjac(n * n), fjac2(n * n), x2 = x;
      EXPECT_EQ(minpack::fdjac1(Smooth_Residuals, n, x.data(), fvec.data(), fjac.data(), n, epsfcn,
                                wa.data()),
                2);
      ::fdjac1(Oracle_Smooth, nullptr, n, x2.data(), fvec.data(), fjac2.data(), n, n - 1, n - 1,
               epsfcn, wb1.data(), wb2.data());
      EXPECT_EQ(fjac, fjac2);
      EXPECT_EQ(x, x2);
    }
  }
}

}  // namespace
