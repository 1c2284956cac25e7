// Strain plane of a reinforced-concrete section for given internal forces.
#include "rcsection/dehnung.h"

#include <cmath>

#include "rcsection/laws.h"
#include "rcsection/numeric.h"
#include "rcsection/safety.h"
#include "section/hybrid.h"

namespace {

constexpr int kIterationen = 1000;    // iteration limit of one solver run
constexpr double kToleranz = 0.0025;  // residual norm of N (kN) and M (kNm) together
constexpr int kArbeitsfeld = 19;      // work array of the difference driver for 2 unknowns
constexpr int kLangsam = 5;           // solver status of slow progress (info 4 + 1)

// Problem of the residual callback, set before each solver run.
struct Kontext {
  const Qm_Struct* qm;
  const double* areas;
  const double* depths;
  int n;
  int lawFlag;
  double N, M;  // target forces
  double tol2;  // squared residual tolerance
  // The point at which the residual met the tolerance: the solver stops there, but hands
  // back the point of its last accepted step.
  bool stopped;
  double x[2], fvec[2];
};
Kontext sKontext;

void Qm_NM_Residuum(int*, double* x, double* fvec, int* iflag) {
  Kontext& c = sKontext;
  double N, M;
  Calc_Qm_Schnittgroessen(c.qm, c.areas, c.depths, c.n, x[0] - x[1], x[0] + x[1], c.lawFlag, &N,
                          &M);
  fvec[0] = N - c.N;
  fvec[1] = M - c.M;
  if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.tol2) {
    // Inside the difference Jacobian (iflag 2) the solver ignores the stop request.
    if (*iflag == 1) {
      c.stopped = true;
      c.x[0] = x[0];
      c.x[1] = x[1];
      c.fvec[0] = fvec[0];
      c.fvec[1] = fvec[1];
    }
    *iflag = -1;
  }
}

// One solver run from (x0, x1). 1 when the residual met tol; status is the solver's info
// plus 1.
int Solve_Dehnungszustand(double N, double M, double x0, double x1, int limit, double tol,
                          double scale, double* y0, double* y1, int* iterations, double* norm,
                          int* status) {
  sKontext.N = N;
  sKontext.M = M;
  sKontext.tol2 = tol * tol;
  sKontext.stopped = false;
  int n = 2, maxfev = limit, info = 0, lwa = kArbeitsfeld;
  double x[2] = {x0, x1}, fvec[2] = {0.0, 0.0}, wa[kArbeitsfeld];
  double xtol = 0.001 * tol, epsfcn = 0.0001 * scale;
  Solve_Hybrid_Differences(Qm_NM_Residuum, &n, x, fvec, &xtol, &maxfev, &epsfcn, &info, wa, &lwa,
                           iterations);
  if (info == -1 && sKontext.stopped) {
    for (int i = 0; i < 2; ++i) {
      x[i] = sKontext.x[i];
      fvec[i] = sKontext.fvec[i];
    }
  }
  *y0 = x[0];
  *y1 = x[1];
  *norm = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1]);
  *status = info + 1;
  return info == -1 ? 1 : 0;
}

// x·target/obtained; for nothing obtained 0 from 0, else 1e100 with the sign of the target.
double Skaliert(double x, double target, double obtained) {
  if (obtained == 0.0) return x == 0.0 ? 0.0 : std::copysign(1e100, target);
  return x * target / obtained;
}

inline bool Unter(double a, double b) { return RoundDigits(a - b, 8) < 0.0; }

// Planes of the search: mean strain X and half difference S with top = X + S, bot = X - S.
struct Suche {
  const Qm_Struct* qm;
  const double* areas;
  const double* depths;
  int n, lawFlag;
  double N, M;
  int evaluations = 0;
  double top = 0.0, bot = 0.0, rN = 0.0, rM = 0.0, Nq = 0.0, Mq = 0.0;

  // Evaluates the plane; false once the evaluation limit is passed.
  bool Plane(double t, double b) {
    if (++evaluations > 100000) return false;
    top = t;
    bot = b;
    Calc_Qm_Schnittgroessen(qm, areas, depths, n, top, bot, lawFlag, &Nq, &Mq);
    rN = Nq - N;
    rM = Mq - M;
    return true;
  }
  bool At(double X, double S) { return Plane(X + S, X - S); }
  bool Nothing() const { return RoundDigits(Nq, 5) == 0.0 && RoundDigits(Mq, 5) == 0.0; }
};

constexpr int kGefunden = 0, kGrenze = 1, kKeinVorzeichenwechsel = 2, kVerletzt = 3;
constexpr int kWeiter = -10;  // a phase ended without convergence

// One phase of the search: scans v over [a, b] (X with S fixed for the axial force, S with X
// fixed for the moment) for a change of sign of its residual, and narrows the range to the
// bracket until the residual is within its tolerance.
int Phase(Suche& s, bool axial, double a, double b, double fixed, bool concreteOnly) {
  int steps = 10;
  auto eval = [&](double v) { return axial ? s.At(v, fixed) : s.At(fixed, v); };
  auto residual = [&]() { return axial ? s.rN : s.rM; };
  for (;;) {
    if (!eval(a)) return kGrenze;
    double previous = residual(), vPrevious = a;
    bool bracket = false;
    double lo = a, hi = b;
    for (int k = 1; k <= steps; ++k) {
      const double v = a + k * (b - a) / steps;
      if (!eval(v)) return kGrenze;
      if (concreteOnly && s.Nothing()) {
        // Concrete in tension carries nothing: a flat stretch, looked at more finely.
        steps *= 10;
        bracket = true;
      } else {
        bracket = (residual() < 0.0) != (previous < 0.0);
      }
      if (bracket) {
        lo = vPrevious;
        hi = v;
        break;
      }
      previous = residual();
      vPrevious = v;
    }
    if (!bracket) return kKeinVorzeichenwechsel;
    const double other = axial ? s.rM : s.rN;
    const double tol = std::fmax(kToleranz, 2.0 * kToleranz * std::fabs(other));
    if (std::fabs(residual()) < tol) {
      if (std::fabs(s.rN) < kToleranz && std::fabs(s.rM) < kToleranz) return kGefunden;
      return kWeiter;
    }
    a = lo;
    b = hi;
  }
}

// Moves the plane until both residuals are within the tolerance: parallel shifts for N,
// rotations about zRef for M, each step cut back after a change of sign.
bool Polieren(Suche& s) {
  const double cap = 0.0015, scale = 15000.0 * kToleranz;
  const double h = s.qm->h, zRef = s.qm->zRef;
  auto reduce = [](double step, double before, double after) {
    if ((after < 0.0) == (before < 0.0)) return step;
    return step * std::fabs(after) / (std::fabs(after) + std::fabs(before));
  };
  while (std::fabs(s.rN) > kToleranz || std::fabs(s.rM) > kToleranz) {
    double step = std::fmin(cap, cap * std::fabs(s.rN) / scale);
    while (std::fabs(s.rN) > kToleranz) {
      const double before = s.rN;
      const double d = s.rN <= 0.0 ? step : -step;
      if (!s.Plane(s.top + d, s.bot + d)) return false;
      step = reduce(step, before, s.rN);
    }
    step = std::fmin(cap, cap * std::fabs(s.rM) / scale);
    while (std::fabs(s.rM) > kToleranz) {
      const double before = s.rM;
      const double d = s.rM <= 0.0 ? step : -step;
      if (!s.Plane(s.top - d * zRef / h, s.bot + d * (h - zRef) / h)) return false;
      step = reduce(step, before, s.rM);
    }
  }
  return true;
}

// Limit strains of the found plane: layers within eps_u_t, the compressed edge within
// eps_cu, the pivot depth and the other edge within eps_c2.
bool Innerhalb(const Qm_Struct* qm, int lawFlag, double top, double bot) {
  const Qm_Betonlinie& c = qm->concrete;
  const double h = qm->h;
  auto strain = [&](double z) { return Dehnung_Linear(0.0, top, h, bot, z); };
  const double upper = strain(qm->zLayerTop), lower = strain(qm->zLayerBot);
  const double limitUpper = qm->steel[lawFlag ? 2 : 0].eps_u_t;
  const double limitLower = qm->steel[lawFlag ? 2 : 1].eps_u_t;
  if (Unter(limitUpper, upper) || Unter(limitLower, lower)) return false;
  const bool compressedTop = lower > upper;
  const double edge = compressedTop ? top : bot, other = compressedTop ? bot : top;
  const double zc = Qm_Drehpunkt_C(qm, compressedTop);
  return !Unter(edge, c.eps_cu) && !Unter(strain(zc), c.eps_c2) && !Unter(other, c.eps_c2);
}

}  // namespace

int Search_Dehnungszustand(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                           double N, double M, int lawFlag, double* epsTop, double* epsBot) {
  const Qm_Betonlinie& c = qm->concrete;
  const double h = qm->h;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += areas[i];
  const bool concreteOnly = RoundDigits(sum, 7) == 0.0;
  const double epsS =
      lawFlag ? qm->steel[2].eps_u_t : std::fmax(qm->steel[0].eps_u_t, qm->steel[1].eps_u_t);
  // Strain of the far edge when the compressed edge is at eps_cu and the deeper layer at
  // eps_s: the range of the mean strain is ten times that of the limit planes.
  const double d = std::fmax(h - qm->zLayerTop, h - qm->zLayerBot);
  const double rise = epsS - c.eps_cu;
  const double slope = d == 0.0 ? (rise == 0.0 ? 0.0 : std::copysign(1e100, rise)) : rise / d;
  const double lo = 10.0 * c.eps_cu, hi = 10.0 * (c.eps_cu + slope * h);

  Suche s{qm, areas, depths, n, lawFlag, N, M};
  double X = lo, S = 0.0;
  int result = kWeiter;
  for (int pass = 0; result == kWeiter; ++pass) {
    if (concreteOnly ? s.evaluations >= 50000 : pass >= 2) break;
    result = Phase(s, true, lo + S, hi - S, S, concreteOnly);
    X = 0.5 * (s.top + s.bot);
    if (result != kWeiter) break;
    const double m = std::fmin(X - lo, hi - X);
    result =
        M < 0.0 ? Phase(s, false, m, -m, X, concreteOnly) : Phase(s, false, -m, m, X, concreteOnly);
    S = 0.5 * (s.top - s.bot);
  }
  if (result == kWeiter) result = Polieren(s) ? kGefunden : kGrenze;
  double top = s.top, bot = s.bot;
  if (result == kGefunden && !Innerhalb(qm, lawFlag, top, bot)) result = kVerletzt;
  if (result != kGefunden) {
    // The failure plane of the forces instead; forces at the capacity count as found.
    double lambda;
    const int r = Calc_Sicherheit(qm, areas, depths, n, N, M, lawFlag, &lambda, &top, &bot);
    if (r == 0 && lambda > 0.995 && lambda < 1.005) result = -1;
  }
  *epsTop = RoundDigits(top, 10);
  *epsBot = RoundDigits(bot, 10);
  return result;
}

int Ueberschreitet_Grenzdehnung(const Qm_Struct* qm, const double* depths, int n, int lawFlag,
                                double epsTop, double epsBot) {
  const Qm_Betonlinie& c = qm->concrete;
  const double h = qm->h;
  const bool compressedTop = epsTop < epsBot;
  const double edge = compressedTop ? epsTop : epsBot;  // compressed edge
  const double far = compressedTop ? epsBot : epsTop;   // tension edge
  const double zEdge = compressedTop ? 0.0 : h, zFar = compressedTop ? h : 0.0;
  const double zc = Qm_Drehpunkt_C(qm, compressedTop);
  // Concrete: eps_cu while the far edge is stretched; a fully compressed plane rests on
  // eps_c2 at the pivot depth zc.
  double limit = c.eps_cu;
  if (far < 0.0) {
    const double pivotPlane = Dehnung_Linear(zc, c.eps_c2, zFar, std::fmax(far, c.eps_c2), zEdge);
    limit = std::fmax(c.eps_cu, pivotPlane);
  }
  if (edge < 1.001 * limit) return 1;
  // Tension steel: the layer on the tension side with its own law.
  double zs;
  int law;
  if (n > 0) {
    const int i = IndexMinMax(n, depths, compressedTop ? 1 : 0);
    zs = depths[i];
    law = Qm_Lagengesetz(depths, n, lawFlag, i);
  } else {
    zs = compressedTop ? qm->zLayerBot : qm->zLayerTop;
    law = lawFlag ? 2 : (compressedTop ? 1 : 0);
  }
  const double steel = Dehnung_Linear(0.0, epsTop, h, epsBot, zs);
  return steel > 1.001 * qm->steel[law].eps_u_t ? 1 : 0;
}

int Calc_Dehnungszustand(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                         double N, double M, int lawFlag, double* epsTop, double* epsBot) {
  const Qm_Betonlinie& c = qm->concrete;
  const Qm_Stahllinie* steel = qm->steel;
  double x0 = 0.01 * c.eps_cu;
  if (N > 0.0 && M == 0.0) {
    x0 = 0.01 * (lawFlag ? steel[2].eps_u_t : std::fmax(steel[0].eps_u_t, steel[1].eps_u_t));
  }
  // A positive moment starts with the bottom more stretched than the top.
  double x1 = M == 0.0 ? 0.0 : std::copysign(0.01 * 2.0 * std::fabs(c.eps_cu), M);
  double scale = 1.0;
  sKontext = Kontext{qm, areas, depths, n, lawFlag, N, M, 0.0, false, {0.0, 0.0}, {0.0, 0.0}};

  int result = 0;
  double top = 0.0, bot = 0.0;
  bool search = false;
  for (int attempt = 0;; ++attempt) {
    double y0, y1, norm;
    int iterations, status;
    if (Solve_Dehnungszustand(N, M, x0, x1, kIterationen, kToleranz, scale, &y0, &y1, &iterations,
                              &norm, &status)) {
      top = y0 - y1;
      bot = y0 + y1;
      break;
    }
    // Only slow progress earns a new start; five of them at most.
    if (status != kLangsam || attempt >= 5) {
      search = true;
      break;
    }
    if (attempt == 0) {
      // Start values scaled by the ratio of the wanted to the obtained forces.
      double N0, M0;
      Calc_Qm_Schnittgroessen(qm, areas, depths, n, x0 - x1, x0 + x1, lawFlag, &N0, &M0);
      x0 = Skaliert(x0, N, N0);
      x1 = Skaliert(x1, M, M0);
    } else if (attempt == 1) {
      // The failure plane scaled down by the failure factor.
      double lambda, ft, fb;
      Calc_Sicherheit(qm, areas, depths, n, N, M, lawFlag, &lambda, &ft, &fb);
      if (lambda <= 0.0) {
        search = true;
        break;
      }
      x0 = (ft + fb) / (2.0 * lambda);
      x1 = (fb - ft) / (2.0 * lambda);
    } else {
      scale *= 10.0;  // coarser difference steps
    }
  }
  if (search) {
    result = Search_Dehnungszustand(qm, areas, depths, n, N, M, lawFlag, &top, &bot) > 0 ? 1 : 0;
  }
  if (Ueberschreitet_Grenzdehnung(qm, depths, n, lawFlag, top, bot)) result = 2;
  *epsTop = top;
  *epsBot = bot;
  return result;
}
