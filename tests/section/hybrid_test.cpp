// The solver drivers: against Debian's cminpack (hybrj, hybrd, the published MINPACK in C,
// an oracle for these tests only) on the classic test problems, and the behaviours the
// section analysis relies on beyond the published routines: the iteration limit, the
// returned iteration count, the step hook and the stop flags.
#include "section/hybrid.h"

#include <cminpack.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "section/problems.h"

namespace {

using Vec = std::vector<double>;

// ---- callbacks over the test problems ----------------------------------------------
// The drivers' callbacks carry no user data: the problem and the probes of a test live
// here, as they do in the section analysis's own callbacks.

const Test_Problem* g_problem = nullptr;
int g_residual_calls = 0;  // iflag 1
int g_jacobian_calls = 0;  // iflag 2 (one per Jacobian, or per difference column)
// Optional probe called after every callback with the flag as it came in; it may change
// the data and the flag.
std::function<void(int flag_in, int n, double* x, double* fvec, int* iflag)> g_probe;

void Problem_Jacobian(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  const int flag_in = *iflag;
  if (flag_in == 1) {
    ++g_residual_calls;
    g_problem->residuals(*n, x, fvec);
  } else if (flag_in == 2) {
    ++g_jacobian_calls;
    g_problem->jacobian(*n, x, fjac, *ldfjac);
  }
  if (g_probe) g_probe(flag_in, *n, x, fvec, iflag);
}

void Problem_Differences(int* n, double* x, double* fvec, int* iflag) {
  const int flag_in = *iflag;
  if (flag_in == 1) ++g_residual_calls;
  if (flag_in == 2) ++g_jacobian_calls;
  g_problem->residuals(*n, x, fvec);
  if (g_probe) g_probe(flag_in, *n, x, fvec, iflag);
}

int Oracle_Jacobian(void*, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                    int iflag) {
  if (iflag == 1) {
    ++g_residual_calls;
    g_problem->residuals(n, x, fvec);
  } else if (iflag == 2) {
    ++g_jacobian_calls;
    g_problem->jacobian(n, x, fjac, ldfjac);
  }
  return 0;
}

int Oracle_Differences(void*, int n, const double* x, double* fvec, int iflag) {
  if (iflag == 1) ++g_residual_calls;
  if (iflag == 2) ++g_jacobian_calls;
  g_problem->residuals(n, x, fvec);
  return 0;
}

void Reset(const Test_Problem& p) {
  g_problem = &p;
  g_residual_calls = 0;
  g_jacobian_calls = 0;
  g_probe = nullptr;
}

Vec Start(const Test_Problem& p, double scale) {
  Vec x(p.n);
  p.start(p.n, x.data());
  for (double& v : x) v *= scale;
  return x;
}

// ---- one solve by each method -------------------------------------------------------

struct Outcome {
  int info = 0;
  int iter = -1;
  Vec x, fvec, fjac;
  int residual_calls = 0;
  int jacobian_calls = 0;
};

const double kTol = std::sqrt(std::numeric_limits<double>::epsilon());
constexpr int kLargeLimit = 100000;

Outcome Ours_Jacobian(const Test_Problem& p, Vec x, int maxfev = kLargeLimit, double tol = kTol) {
  Outcome o;
  int n = p.n, ld = p.n;
  int lwa = Hybrid_Jacobian_Work_Size(n);
  Vec wa(lwa);
  o.fvec.assign(n, 0.0);
  o.fjac.assign(n * n, 0.0);
  const int calls_before = g_residual_calls, jac_before = g_jacobian_calls;
  Solve_Hybrid_Jacobian(Problem_Jacobian, &n, x.data(), o.fvec.data(), o.fjac.data(), &ld, &tol,
                        &maxfev, &o.info, wa.data(), &lwa, &o.iter);
  o.x = x;
  o.residual_calls = g_residual_calls - calls_before;
  o.jacobian_calls = g_jacobian_calls - jac_before;
  return o;
}

Outcome Ours_Differences(const Test_Problem& p, Vec x, int maxfev = kLargeLimit,
                         double tol = kTol) {
  Outcome o;
  int n = p.n;
  int lwa = Hybrid_Differences_Work_Size(n);
  double epsfcn = 0.0;
  Vec wa(lwa);
  o.fvec.assign(n, 0.0);
  const int calls_before = g_residual_calls, jac_before = g_jacobian_calls;
  Solve_Hybrid_Differences(Problem_Differences, &n, x.data(), o.fvec.data(), &tol, &maxfev, &epsfcn,
                           &o.info, wa.data(), &lwa, &o.iter);
  o.x = x;
  o.residual_calls = g_residual_calls - calls_before;
  o.jacobian_calls = g_jacobian_calls - jac_before;
  return o;
}

// The published routines with the drivers' settings: scaling by 1, step factor 100, no
// printing, a limit of evaluations too large to be reached.
Outcome Oracle(const Test_Problem& p, Vec x, bool differences) {
  Outcome o;
  const int n = p.n, lr = n * (n + 1) / 2;
  Vec diag(n, 1.0), r(lr), qtf(n), wa1(n), wa2(n), wa3(n), wa4(n);
  o.fvec.assign(n, 0.0);
  o.fjac.assign(n * n, 0.0);
  int nfev = 0, njev = 0;
  Reset(p);
  if (differences) {
    o.info = hybrd(Oracle_Differences, nullptr, n, x.data(), o.fvec.data(), kTol, 50 * kLargeLimit,
                   n - 1, n - 1, 0.0, diag.data(), 2, 100.0, 0, &nfev, o.fjac.data(), n, r.data(),
                   lr, qtf.data(), wa1.data(), wa2.data(), wa3.data(), wa4.data());
  } else {
    o.info = hybrj(Oracle_Jacobian, nullptr, n, x.data(), o.fvec.data(), o.fjac.data(), n, kTol,
                   50 * kLargeLimit, diag.data(), 2, 100.0, 0, &nfev, &njev, r.data(), lr,
                   qtf.data(), wa1.data(), wa2.data(), wa3.data(), wa4.data());
  }
  o.x = x;
  o.residual_calls = g_residual_calls;
  o.jacobian_calls = g_jacobian_calls;
  return o;
}

// ---- the Jacobians of the test problems ---------------------------------------------

TEST(TestProblems, JacobiansMatchCentralDifferences) {
  for (const Test_Problem& p : Test_Problems()) {
    const int n = p.n;
    for (double scale : {1.0, 1.7}) {
      Vec x = Start(p, scale);
      for (int j = 0; j < n; ++j) x[j] += 0.01 * (j + 1);  // off symmetric points
      Vec fjac(n * n), fp(n), fm(n);
      p.jacobian(n, x.data(), fjac.data(), n);
      for (int j = 0; j < n; ++j) {
        const double h = 1e-6 * std::max(1.0, std::fabs(x[j]));
        Vec xp = x, xm = x;
        xp[j] += h;
        xm[j] -= h;
        p.residuals(n, xp.data(), fp.data());
        p.residuals(n, xm.data(), fm.data());
        for (int i = 0; i < n; ++i) {
          const double d = (fp[i] - fm[i]) / (2.0 * h);
          EXPECT_NEAR(fjac[i + j * n], d, 1e-5 * std::max(1.0, std::fabs(d)))
              << p.name << " (" << i << ", " << j << ")";
        }
      }
    }
  }
}

// ---- against the oracle ---------------------------------------------------------------

struct Oracle_Case {
  const char* problem;
  double scale;  // of the standard start point
};

void PrintTo(const Oracle_Case& c, std::ostream* os) {
  *os << c.problem << " from " << c.scale << " x the standard start";
}

std::string Case_Name(const testing::TestParamInfo<Oracle_Case>& info) {
  return std::string(info.param.problem) + "_x" + std::to_string(int(info.param.scale));
}

std::vector<Oracle_Case> Oracle_Cases() {
  std::vector<Oracle_Case> cases;
  for (const Test_Problem& p : Test_Problems()) {
    for (double scale : {1.0, 10.0, 100.0}) cases.push_back({p.name, scale});
  }
  return cases;
}

// Published code 5 (ten iterations without progress) is reported as 4.
int Reported(int published) { return published == 5 ? 4 : published; }

void Expect_Same_Solve(const Outcome& ours, const Outcome& oracle) {
  EXPECT_EQ(ours.info, Reported(oracle.info));
  EXPECT_EQ(ours.residual_calls, oracle.residual_calls);
  EXPECT_EQ(ours.jacobian_calls, oracle.jacobian_calls);
  for (size_t i = 0; i < ours.x.size(); ++i) {
    EXPECT_EQ(ours.x[i], oracle.x[i]) << "x[" << i << "]";
    EXPECT_EQ(ours.fvec[i], oracle.fvec[i]) << "fvec[" << i << "]";
  }
}

class AgainstOracle : public testing::TestWithParam<Oracle_Case> {};

TEST_P(AgainstOracle, JacobianDriverSolvesLikeHybrj) {
  const Test_Problem& p = Find_Test_Problem(GetParam().problem);
  const Outcome oracle = Oracle(p, Start(p, GetParam().scale), false);
  ASSERT_NE(oracle.info, 2) << "the oracle's limit was reached";
  Reset(p);
  const Outcome ours = Ours_Jacobian(p, Start(p, GetParam().scale));
  Expect_Same_Solve(ours, oracle);
  // The orthogonal factor of the last factorisation (NaN where the oracle has NaN).
  ASSERT_EQ(ours.fjac.size(), oracle.fjac.size());
  for (size_t k = 0; k < ours.fjac.size(); ++k) {
    if (std::isnan(oracle.fjac[k])) {
      EXPECT_TRUE(std::isnan(ours.fjac[k])) << "fjac[" << k << "]";
    } else {
      EXPECT_EQ(ours.fjac[k], oracle.fjac[k]) << "fjac[" << k << "]";
    }
  }
  if (p.has_root && ours.info == 1) {
    for (double f : ours.fvec) EXPECT_LT(std::fabs(f), 1e-6);
  }
}

TEST_P(AgainstOracle, DifferenceDriverSolvesLikeHybrd) {
  const Test_Problem& p = Find_Test_Problem(GetParam().problem);
  const Outcome oracle = Oracle(p, Start(p, GetParam().scale), true);
  ASSERT_NE(oracle.info, 2) << "the oracle's limit was reached";
  Reset(p);
  Expect_Same_Solve(Ours_Differences(p, Start(p, GetParam().scale)), oracle);
}

INSTANTIATE_TEST_SUITE_P(ClassicProblems, AgainstOracle, testing::ValuesIn(Oracle_Cases()),
                         Case_Name);

// Known roots reached from the standard start points (published solutions).
TEST(JacobianDriver, ReachesThePublishedRoots) {
  struct Root {
    const char* problem;
    Vec x;
  };
  const Root roots[] = {
      {"Rosenbrock", {1.0, 1.0}},
      {"HelicalValley", {1.0, 0.0, 0.0}},
      {"PowellBadlyScaled", {1.098159329699759e-5, 9.106146739866927}},
  };
  for (const Root& root : roots) {
    const Test_Problem& p = Find_Test_Problem(root.problem);
    Reset(p);
    const Outcome o = Ours_Jacobian(p, Start(p, 1.0));
    EXPECT_EQ(o.info, 1) << root.problem;
    for (int j = 0; j < p.n; ++j) {
      EXPECT_NEAR(o.x[j], root.x[j], 1e-7 * std::max(1.0, std::fabs(root.x[j]))) << root.problem;
    }
  }
}

// ---- the iteration limit and the returned count --------------------------------------

// exp(x) = 0 has no root; every step gains about as much as the last, so the method
// would go on for hundreds of iterations.
void Exponential(int*, double* x, double* fvec, double* fjac, int*, int* iflag) {
  if (*iflag == 1) fvec[0] = std::exp(x[0]);
  if (*iflag == 2) fjac[0] = std::exp(x[0]);
}

TEST(IterationLimit, CountsIterationsNotEvaluations) {
  // Helical valley from 10 times its start rejects steps on the way, so it evaluates the
  // residuals more often than it iterates.
  const Test_Problem& p = Find_Test_Problem("HelicalValley");
  for (int limit : {1, 4, 9}) {
    Reset(p);
    const Outcome o = Ours_Jacobian(p, Start(p, 10.0), limit);
    EXPECT_EQ(o.info, 2) << limit;
    EXPECT_EQ(o.iter, limit);
    if (limit == 9) {
      EXPECT_GT(o.residual_calls, limit);
    }
  }
}

TEST(IterationLimit, NotPositiveMeans200) {
  for (int given : {0, -5}) {
    int n = 1, ld = 1, maxfev = given, info = -99, iter = -1, lwa = Hybrid_Jacobian_Work_Size(1);
    double x = 0.0, fvec = 0.0, fjac = 0.0, tol = 1e-10;
    Vec wa(lwa);
    Solve_Hybrid_Jacobian(Exponential, &n, &x, &fvec, &fjac, &ld, &tol, &maxfev, &info, wa.data(),
                          &lwa, &iter);
    EXPECT_EQ(maxfev, kHybridIterationLimit);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(iter, 200);
  }
}

// The count is 1 after the first residual evaluation and one more per accepted step: the
// step hook sees the current point before every step, so the number of times that point
// moves (up to the final point) is the number of accepted steps.
TEST(IterationCount, IsOnePlusTheAcceptedSteps) {
  for (const char* name : {"Rosenbrock", "Wood", "HelicalValley", "BroydenBanded10"}) {
    const Test_Problem& p = Find_Test_Problem(name);
    Reset(p);
    std::vector<Vec> points;
    g_probe = [&](int flag, int n, double* x, double*, int*) {
      if (flag == 3) points.emplace_back(x, x + n);
    };
    const Outcome o = Ours_Jacobian(p, Start(p, 10.0));
    points.push_back(o.x);
    int moves = 0;
    for (size_t k = 1; k < points.size(); ++k) moves += points[k] != points[k - 1];
    EXPECT_EQ(o.iter, 1 + moves) << name;
    EXPECT_GT(moves, 3) << name;
  }
}

// ---- the step hook ---------------------------------------------------------------------

TEST(StepHook, TrialPointIsCurrentPointLessTheStep) {
  const Test_Problem& p = Find_Test_Problem("Wood");
  Reset(p);
  Vec current, step;
  int checked = 0;
  g_probe = [&](int flag, int n, double* x, double* fvec, int*) {
    if (flag == 3) {
      current.assign(x, x + n);
      step.assign(fvec, fvec + n);
      for (int j = 0; j < n; ++j) fvec[j] *= 0.5;  // halve every step
      for (double& s : step) s *= 0.5;
    } else if (flag == 1 && !current.empty()) {
      for (int j = 0; j < n; ++j) EXPECT_EQ(x[j], current[j] - step[j]);
      ++checked;
      current.clear();
    }
  };
  const Outcome o = Ours_Jacobian(p, Start(p, 1.0));
  EXPECT_GT(checked, 10);
  EXPECT_EQ(o.info, 1);
  for (double f : o.fvec) EXPECT_LT(std::fabs(f), 1e-8);
}

// A hook that bounds every component of the step keeps every trial point within that
// distance of the current point, and the solve still reaches the root.
TEST(StepHook, ShortenedStepsBoundTheTrialPoints) {
  const Test_Problem& p = Find_Test_Problem("Rosenbrock");
  Reset(p);
  constexpr double kBound = 0.25;
  Vec current;
  double largest = 0.0;
  g_probe = [&](int flag, int n, double* x, double* fvec, int*) {
    if (flag == 3) {
      current.assign(x, x + n);
      for (int j = 0; j < n; ++j) fvec[j] = std::clamp(fvec[j], -kBound, kBound);
    } else if (flag == 1 && !current.empty()) {
      for (int j = 0; j < n; ++j) largest = std::max(largest, std::fabs(x[j] - current[j]));
    }
  };
  const Outcome o = Ours_Jacobian(p, Start(p, 10.0));
  EXPECT_LE(largest, kBound);
  EXPECT_GT(largest, 0.2);
  EXPECT_EQ(o.info, 1);
  EXPECT_NEAR(o.x[0], 1.0, 1e-8);
  EXPECT_NEAR(o.x[1], 1.0, 1e-8);
}

// A step shortened to nothing after the first one must not spoil the factorisation: a
// rank-one update would divide by its zero length and hand the callback NaN points. (On
// the first iteration the step bound shrinks to the first step's length, so a zero first
// step ends the solve.)
TEST(StepHook, ZeroStepLeavesTheSolveSound) {
  const Test_Problem& p = Find_Test_Problem("HelicalValley");
  Reset(p);
  int hooks = 0, nonfinite = 0;
  g_probe = [&](int flag, int n, double* x, double* fvec, int*) {
    for (int j = 0; j < n; ++j) nonfinite += !std::isfinite(x[j]);
    if (flag == 3 && ++hooks == 2) {
      for (int j = 0; j < n; ++j) fvec[j] = 0.0;
    }
  };
  const Outcome o = Ours_Jacobian(p, Start(p, 1.0));
  EXPECT_EQ(nonfinite, 0);
  EXPECT_EQ(o.info, 1);
  EXPECT_NEAR(o.x[0], 1.0, 1e-8);
  EXPECT_NEAR(o.x[1], 0.0, 1e-8);
  EXPECT_NEAR(o.x[2], 0.0, 1e-8);
}

TEST(StepHook, StopReturnsTheCurrentPoint) {
  const Test_Problem& p = Find_Test_Problem("Rosenbrock");
  Reset(p);
  int hooks = 0;
  Vec at_stop, f_at_stop(2);
  g_probe = [&](int flag, int n, double* x, double*, int* iflag) {
    if (flag == 3 && ++hooks == 4) {
      at_stop.assign(x, x + n);
      *iflag = -7;
    }
  };
  const Outcome o = Ours_Jacobian(p, Start(p, 1.0));
  EXPECT_EQ(o.info, -7);
  EXPECT_EQ(o.x, at_stop);
  p.residuals(2, at_stop.data(), f_at_stop.data());
  EXPECT_EQ(o.fvec, f_at_stop);
  EXPECT_GE(o.iter, 1);
}

// ---- stop flags -----------------------------------------------------------------------

TEST(StopFlag, AtTheFirstEvaluationLeavesCountZero) {
  const Test_Problem& p = Find_Test_Problem("Wood");
  for (bool differences : {false, true}) {
    Reset(p);
    g_probe = [](int flag, int, double*, double*, int* iflag) {
      if (flag == 1) *iflag = -1;
    };
    const Vec x0 = Start(p, 1.0);
    const Outcome o = differences ? Ours_Differences(p, x0) : Ours_Jacobian(p, x0);
    EXPECT_EQ(o.info, -1);
    EXPECT_EQ(o.iter, 0);
    EXPECT_EQ(o.x, x0);
    EXPECT_EQ(o.residual_calls, 1);
  }
}

TEST(StopFlag, FromTheJacobianAfterTheFirstEvaluation) {
  const Test_Problem& p = Find_Test_Problem("Wood");
  Reset(p);
  g_probe = [](int flag, int, double*, double*, int* iflag) {
    if (flag == 2) *iflag = -3;
  };
  const Outcome o = Ours_Jacobian(p, Start(p, 1.0));
  EXPECT_EQ(o.info, -3);
  EXPECT_EQ(o.iter, 1);
}

// The section analysis's callbacks declare convergence themselves with -1 when their
// residual is small; the driver then returns the point before the trial point.
TEST(StopFlag, ConvergenceByTheCallbackKeepsTheCurrentPoint) {
  const Test_Problem& p = Find_Test_Problem("HelicalValley");
  for (bool differences : {false, true}) {
    Reset(p);
    Vec trial;
    g_probe = [&](int flag, int n, double* x, double* fvec, int* iflag) {
      if (flag == 1 && std::fabs(fvec[0]) + std::fabs(fvec[1]) + std::fabs(fvec[2]) < 1e-3) {
        trial.assign(x, x + n);
        *iflag = -1;
      }
    };
    const Outcome o =
        differences ? Ours_Differences(p, Start(p, 1.0)) : Ours_Jacobian(p, Start(p, 1.0));
    EXPECT_EQ(o.info, -1);
    ASSERT_EQ(trial.size(), 3u);
    EXPECT_NE(o.x, trial);
    Vec f(3);
    p.residuals(3, o.x.data(), f.data());
    EXPECT_EQ(o.fvec, f);
  }
}

// In the difference driver a -1 raised while a Jacobian column is differenced is no stop:
// the solve is the same as without it.
TEST(StopFlag, MinusOneWhileDifferencingDoesNotStop) {
  for (const char* name : {"Rosenbrock", "Wood", "Trigonometric10"}) {
    const Test_Problem& p = Find_Test_Problem(name);
    Reset(p);
    const Outcome plain = Ours_Differences(p, Start(p, 1.0));
    Reset(p);
    g_probe = [](int flag, int, double*, double*, int* iflag) {
      if (flag == 2) *iflag = -1;
    };
    const Outcome flagged = Ours_Differences(p, Start(p, 1.0));
    EXPECT_EQ(flagged.info, plain.info) << name;
    EXPECT_EQ(flagged.iter, plain.iter) << name;
    EXPECT_EQ(flagged.x, plain.x) << name;
    EXPECT_EQ(flagged.jacobian_calls, plain.jacobian_calls) << name;
    EXPECT_GT(flagged.jacobian_calls, p.n) << name;
  }
}

// A flag below -1 while differencing stops at once, and the returned point is the current
// one, not the one with a perturbed component.
TEST(StopFlag, BelowMinusOneWhileDifferencingStops) {
  const Test_Problem& p = Find_Test_Problem("Wood");
  Reset(p);
  int columns = 0;
  g_probe = [&](int flag, int, double*, double*, int* iflag) {
    if (flag == 2 && ++columns == 3) *iflag = -2;
  };
  const Vec x0 = Start(p, 1.0);
  const Outcome o = Ours_Differences(p, x0);
  EXPECT_EQ(o.info, -2);
  EXPECT_EQ(o.iter, 1);
  EXPECT_EQ(o.x, x0);
  EXPECT_EQ(columns, 3);
}

// ---- termination codes and input checks ------------------------------------------------

TEST(Termination, TenIterationsWithoutProgressReportedAsNoProgress) {
  // atan x = 2 has no root: hybrj ends with code 5.
  const Test_Problem& p = Find_Test_Problem("AtanNoRoot");
  ASSERT_EQ(Oracle(p, Start(p, 1.0), false).info, 5);
  ASSERT_EQ(Oracle(p, Start(p, 1.0), true).info, 5);
  Reset(p);
  EXPECT_EQ(Ours_Jacobian(p, Start(p, 1.0)).info, 4);
  EXPECT_EQ(Ours_Differences(p, Start(p, 1.0)).info, 4);
}

// Work arrays of exactly the minimum length are enough (nothing beyond them is touched);
// one double less is improper input.
TEST(InputCheck, MinimumWorkArrays) {
  constexpr double kGuard = -12345.0;
  for (const char* name : {"Rosenbrock", "HelicalValley", "Wood"}) {
    const Test_Problem& p = Find_Test_Problem(name);
    for (bool differences : {false, true}) {
      const int minimum =
          differences ? Hybrid_Differences_Work_Size(p.n) : Hybrid_Jacobian_Work_Size(p.n);
      if (!differences) {
        EXPECT_EQ(minimum, p.n * (p.n + 13) / 2);
      }
      for (int lwa : {minimum, minimum - 1}) {
        Reset(p);
        int n = p.n, ld = p.n, maxfev = 0, info = -99, iter = -1, lwa_arg = lwa;
        double tol = kTol, epsfcn = 0.0;
        Vec x = Start(p, 1.0), fvec(n, kGuard), fjac(n * n), wa(minimum + 8, kGuard);
        if (differences) {
          Solve_Hybrid_Differences(Problem_Differences, &n, x.data(), fvec.data(), &tol, &maxfev,
                                   &epsfcn, &info, wa.data(), &lwa_arg, &iter);
        } else {
          Solve_Hybrid_Jacobian(Problem_Jacobian, &n, x.data(), fvec.data(), fjac.data(), &ld, &tol,
                                &maxfev, &info, wa.data(), &lwa_arg, &iter);
        }
        for (int k = lwa; k < minimum + 8; ++k) EXPECT_EQ(wa[k], kGuard) << name << " " << k;
        if (lwa == minimum) {
          EXPECT_EQ(info, 1) << name;
        } else {
          EXPECT_EQ(info, 0) << name;
          EXPECT_EQ(iter, 0);
          EXPECT_EQ(g_residual_calls + g_jacobian_calls, 0);
          EXPECT_EQ(x, Start(p, 1.0));
          EXPECT_EQ(fvec, Vec(n, kGuard));
        }
      }
    }
  }
}

TEST(InputCheck, ImproperInputEvaluatesNothing) {
  const Test_Problem& p = Find_Test_Problem("Wood");
  struct Case {
    const char* what;
    int n, ldfjac;
    double tol;
    bool null_callback;
  };
  const Case cases[] = {
      {"n = 0", 0, 4, kTol, false},      {"n < 0", -1, 4, kTol, false},
      {"tol < 0", 4, 4, -1e-8, false},   {"ldfjac < n", 4, 3, kTol, false},
      {"no callback", 4, 4, kTol, true},
  };
  for (const Case& c : cases) {
    for (bool differences : {false, true}) {
      if (differences && c.ldfjac < c.n) continue;
      Reset(p);
      int n = c.n, ld = c.ldfjac, maxfev = 0, info = -99, iter = -1;
      int lwa = Hybrid_Differences_Work_Size(4);
      double tol = c.tol, epsfcn = -1.0;
      Vec x = Start(p, 1.0), fvec(4, 7.0), fjac(16), wa(lwa);
      if (differences) {
        Solve_Hybrid_Differences(c.null_callback ? nullptr : Problem_Differences, &n, x.data(),
                                 fvec.data(), &tol, &maxfev, &epsfcn, &info, wa.data(), &lwa,
                                 &iter);
      } else {
        Solve_Hybrid_Jacobian(c.null_callback ? nullptr : Problem_Jacobian, &n, x.data(),
                              fvec.data(), fjac.data(), &ld, &tol, &maxfev, &info, wa.data(), &lwa,
                              &iter);
      }
      EXPECT_EQ(info, 0) << c.what;
      EXPECT_EQ(iter, 0) << c.what;
      EXPECT_EQ(g_residual_calls + g_jacobian_calls, 0) << c.what;
      EXPECT_EQ(x, Start(p, 1.0)) << c.what;
      EXPECT_EQ(fvec, Vec(4, 7.0)) << c.what;
    }
  }
}

TEST(InputCheck, NegativeDifferenceStepBecomesZero) {
  const Test_Problem& p = Find_Test_Problem("Rosenbrock");
  Reset(p);
  int n = 2, maxfev = 50, info = 0, iter = 0, lwa = Hybrid_Differences_Work_Size(2);
  double tol = kTol, epsfcn = -1e-3;
  Vec x = Start(p, 1.0), fvec(2), wa(lwa);
  Solve_Hybrid_Differences(Problem_Differences, &n, x.data(), fvec.data(), &tol, &maxfev, &epsfcn,
                           &info, wa.data(), &lwa, &iter);
  EXPECT_EQ(epsfcn, 0.0);
  EXPECT_EQ(maxfev, 50);
  EXPECT_EQ(info, 1);
  Reset(p);
  EXPECT_EQ(x, Ours_Differences(p, Start(p, 1.0)).x);  // the same as with epsfcn = 0
}

}  // namespace
