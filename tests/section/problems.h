// The classic test problems for systems of nonlinear equations (Moré, Garbow, Hillstrom,
// "Testing unconstrained optimization software", ACM TOMS 7 (1981), as MINPACK's test
// driver for hybrj and hybrd poses them), with their standard start points, and a few
// systems without a root. Jacobians are column-major with a leading dimension.
#pragma once

#include <vector>

struct Test_Problem {
  const char* name;
  int n;
  void (*start)(int n, double* x);  // standard start point (before scaling)
  void (*residuals)(int n, const double* x, double* f);
  void (*jacobian)(int n, const double* x, double* fjac, int ldfjac);
  bool has_root;
};

// All problems of the table.
const std::vector<Test_Problem>& Test_Problems();

// The problem with that name (aborts the test run when there is none).
const Test_Problem& Find_Test_Problem(const char* name);
