// Failure factor of a reinforced-concrete section under N and M.
#include "rcsection/safety.h"

#include <cmath>

#include "rcsection/laws.h"
#include "rcsection/numeric.h"

namespace {

// The section with its further layers and the load, as every evaluation needs them.
struct Last {
  const Qm_Struct* qm;
  const double* areas;
  const double* depths;
  int n;
  double N, M;
  int lawFlag;
};

double Winkel(const Last& l, double epsTop, double epsBot, double* lambda) {
  return Calc_Winkel_Sicherheit(l.qm, l.areas, l.depths, l.n, l.N, l.M, l.lawFlag, epsTop, epsBot,
                                lambda);
}

// Candidate planes of one call, sorted by |angle|.
struct Kandidat {
  double delta, lambda, epsTop, epsBot, theta;
};
constexpr int kKandidaten = 5;
Kandidat sKandidaten[kKandidaten];
int sKandidatenZahl = 0;

void Clear_Kandidaten() {
  for (Kandidat& k : sKandidaten) k = Kandidat{0.0, 0.0, 0.0, 0.0, 1e100};
  sKandidatenZahl = 0;
}

void Speichere_Kandidat(double theta, double epsTop, double epsBot, double lambda, double delta) {
  Kandidat all[kKandidaten + 1];
  double key[kKandidaten + 1];
  int order[kKandidaten + 1];
  for (int i = 0; i < kKandidaten; ++i) all[i] = sKandidaten[i];
  all[kKandidaten] = Kandidat{delta, lambda, epsTop, epsBot, theta};
  for (int i = 0; i <= kKandidaten; ++i) key[i] = std::fabs(all[i].theta);
  SortIndexD(key, order, kKandidaten + 1);
  for (int i = 0; i < kKandidaten; ++i) sKandidaten[i] = all[order[i]];
  ++sKandidatenZahl;
}

// Trace of the angle along a walk of limit planes.
struct WinkelVerlauf {
  bool first = true;
  double theta = 1e100, epsTop = 0.0, epsBot = 0.0, lambda = 0.0;
};
WinkelVerlauf sVerlauf;

double Verfolge_Winkel(const Last& l, double epsTop, double epsBot, double delta) {
  double lambda = 0.0;
  const double theta = Winkel(l, epsTop, epsBot, &lambda);
  if (!sVerlauf.first) {
    const bool signChange = (theta < 0.0) != (sVerlauf.theta < 0.0);
    const bool previousZero = sVerlauf.theta == 0.0 && sVerlauf.lambda == 0.0;
    const bool currentZero = theta == 0.0 && lambda == 0.0;
    // A change of sign with a negative factor is the opposite direction of the load.
    if (signChange && !previousZero && !currentZero && sVerlauf.lambda >= 0.0 && lambda >= 0.0) {
      Speichere_Kandidat(sVerlauf.theta, sVerlauf.epsTop, sVerlauf.epsBot, sVerlauf.lambda, delta);
    }
  }
  sVerlauf.theta = theta;
  sVerlauf.epsTop = epsTop;
  sVerlauf.epsBot = epsBot;
  sVerlauf.lambda = lambda;
  sVerlauf.first = false;
  return theta;
}

struct NullstelleKontext {
  const Last* last;
  Qm_Seite seite;
  double epsTop, epsBot;  // base plane
};

double Sicherheit_Nullstelle_cb(double t, void* data) {
  const NullstelleKontext& c = *static_cast<const NullstelleKontext*>(data);
  double pa = c.seite.top ? c.epsTop : c.epsBot;
  double pb = c.seite.top ? c.epsBot : c.epsTop;
  Qm_Schritt(c.seite, &pa, &pb, t);
  double epsTop, epsBot, lambda;
  Qm_Ebene(c.seite, pa, pb, &epsTop, &epsBot);
  return Winkel(*c.last, epsTop, epsBot, &lambda);
}

int Keine_Loesung(int code, double* lambda, double* epsTop, double* epsBot) {
  *lambda = *epsTop = *epsBot = 0.0;
  return code;
}

}  // namespace

Qm_Seite Get_Qm_Seite(const Qm_Struct* qm, const double* depths, int n, int lawFlag, bool top) {
  const Qm_Betonlinie& c = qm->concrete;
  Qm_Seite s;
  s.top = top;
  s.eps_c2 = c.eps_c2;
  s.eps_cu = c.eps_cu;
  s.zc = Qm_Drehpunkt_C(qm, top);
  if (top) {
    s.Za = 0.0;
    s.Zb = qm->h;
    s.zs = n > 0 ? depths[IndexMinMax(n, depths, 1)] : qm->zLayerBot;
    s.eps_s = qm->steel[lawFlag ? 2 : 1].eps_u_t;
  } else {
    s.Za = qm->h;
    s.Zb = 0.0;
    s.zs = n > 0 ? depths[IndexMinMax(n, depths, 0)] : qm->zLayerTop;
    s.eps_s = qm->steel[lawFlag ? 2 : 0].eps_u_t;
  }
  return s;
}

int Qm_Schritt(const Qm_Seite& s, double* pa, double* pb, double delta) {
  return Naechste_Grenzdehnung(pa, pb, s.Za, s.zs, s.Zb, s.zc, s.eps_s, s.eps_c2, s.eps_cu, delta);
}

int Get_Dehnungsbereich(double pa, double pb, double Za, double zs, double Zb, double zc,
                        double eps_s, double eps_c2, double eps_cu) {
  auto equal = [](double a, double b) { return RoundDigits(a - b, 8) == 0.0; };
  if (equal(Dehnung_Linear(Za, pa, Zb, pb, zs), eps_s)) return 12;
  if (equal(pa, eps_cu) && pb >= 0.0) return 34;
  if (equal(Dehnung_Linear(Za, pa, Zb, pb, zc), eps_c2)) return 5;
  return 0;
}

int Naechste_Grenzdehnung(double* pa, double* pb, double Za, double zs, double Zb, double zc,
                          double eps_s, double eps_c2, double eps_cu, double delta) {
  const double L = std::fabs(Za - Zb);
  // Onto pivot C from a plane whose far edge has gone into compression. A step that would
  // carry the far edge beyond eps_c2 ends at pure compression: the planes past it lie
  // outside the ultimate strains.
  auto toPivotC = [&]() {
    *pb = std::fabs(Zb - zc) * *pb / std::fabs(Zb - Za);
    if (*pb < eps_c2) {
      *pa = *pb = eps_c2;
      return -2;
    }
    *pa = Dehnung_Linear(Zb, *pb, zc, eps_c2, Za);
    return 0;
  };
  switch (Get_Dehnungsbereich(*pa, *pb, Za, zs, Zb, zc, eps_s, eps_c2, eps_cu)) {
    case 12: {
      *pa += delta * std::fabs(Za - zs) / L;
      const double decrement = delta * std::fabs(Zb - zs) / L;
      *pb -= decrement;
      if (*pa > eps_s) {
        *pa = *pb = eps_s;
        return -1;
      }
      if (*pa < eps_cu) {
        double d = *pa - eps_cu;
        if (d == decrement) d *= 1.01;
        *pb += d;
        *pa = eps_cu;
        if (*pb < 0.0) return toPivotC();
      }
      return 0;
    }
    case 34:
      *pb += delta;
      if (Dehnung_Linear(Za, *pa, Zb, *pb, zs) > eps_s) {
        // Past the steel limit: the overshoot goes to the compressed edge and the plane
        // rests on the steel pivot through the new edge strain.
        const double pbA = Dehnung_Linear(Za, *pa, zs, eps_s, Zb);
        *pa += *pb - pbA;
        *pb = Dehnung_Linear(Za, *pa, zs, eps_s, Zb);
      } else if (*pb < 0.0) {
        return toPivotC();
      }
      return 0;
    case 5:
      *pb += std::fabs(Zb - zc) * delta / std::fabs(Zb - Za);
      *pa = Dehnung_Linear(Zb, *pb, zc, eps_c2, Za);
      if (*pb > 0.0) {
        *pa = eps_cu;
      } else if (*pb < eps_c2) {
        *pa = *pb = eps_c2;
        return -2;
      }
      return 0;
    default: return 1;
  }
}

double Calc_Winkel_Sicherheit(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                              double N, double M, int lawFlag, double epsTop, double epsBot,
                              double* lambda) {
  double NR, MR;
  Calc_Qm_Schnittgroessen(qm, areas, depths, n, epsTop, epsBot, lawFlag, &NR, &MR);
  *lambda = (N * NR + M * MR) / (N * N + M * M);
  return std::atan2(N * MR - M * NR, N * NR + M * MR);
}

int Calc_Sicherheit(const Qm_Struct* qm, const double* areas, const double* depths, int n, double N,
                    double M, int lawFlag, double* lambda, double* epsTop, double* epsBot) {
  if (Klein(N) && Klein(M)) {
    *lambda = 1e100;
    *epsTop = *epsBot = 0.0;
    return 0;
  }
  double sumAreas = 0.0;
  for (int i = 0; i < n; ++i) sumAreas += areas[i];
  const bool concreteOnly = RoundDigits(sumAreas, 7) == 0.0;
  const double tolA = concreteOnly ? 0.0004 : 0.0001;
  const double tolB = concreteOnly ? 1e-7 : 1e-6;
  if (Klein(N) || Klein(M)) {
    return Calc_Sicherheit_Achse(qm, areas, depths, n, N, M, lawFlag, lambda, epsTop, epsBot);
  }
  const Last last{qm, areas, depths, n, N, M, lawFlag};
  Clear_Kandidaten();
  bool top = M >= 0.0;
  const Qm_Stahllinie* laws = qm->steel;
  const double epsS0 = lawFlag ? laws[2].eps_u_t : std::fmin(laws[0].eps_u_t, laws[1].eps_u_t);
  double delta = -(epsS0 - qm->concrete.eps_cu) / 2.0;
  double et, eb;
  for (int pass = 1;; ++pass) {
    const Qm_Seite s = Get_Qm_Seite(qm, depths, n, lawFlag, top);
    sVerlauf = WinkelVerlauf{};
    sKandidatenZahl = 0;
    double pa, pb;
    if (n > 0) {
      pa = pb = s.eps_s;  // walk from pure tension
    } else {
      // Start search: a plane on the steel pivot whose angle no longer changes much.
      double step = std::fmax(std::fabs(0.01 * delta), 1e-7);
      step = delta < 0.0 ? -step : step;
      pa = step;
      double previous = 1e100;
      for (int evaluations = 0;; ++evaluations) {
        if (evaluations >= 1001) return Keine_Loesung(1, lambda, epsTop, epsBot);
        pb = Dehnung_Linear(s.Za, pa, s.zs, s.eps_s, s.Zb);
        Qm_Ebene(s, pa, pb, &et, &eb);
        const double theta = Verfolge_Winkel(last, et, eb, step);
        if (evaluations == 0) continue;
        const double lo = 0.95 * previous, hi = 1.05 * previous;
        if (theta == previous || (theta >= std::fmin(lo, hi) && theta <= std::fmax(lo, hi))) break;
        step *= 0.5;
        pa -= step;
        previous = theta;
      }
    }
    // Scan of the limit planes towards pure compression.
    Qm_Ebene(s, pa, pb, &et, &eb);
    Verfolge_Winkel(last, et, eb, delta);
    for (;;) {
      const int r = Qm_Schritt(s, &pa, &pb, delta);
      Qm_Ebene(s, pa, pb, &et, &eb);
      Verfolge_Winkel(last, et, eb, delta);
      if (r == -2 || r == 1) break;
    }
    // Refinement of the candidates by Brent's method on the step from each. The root is
    // searched to a tenth of the angle tolerance that selects it: near centric compression
    // the envelope is so steep that an angle off by the whole tolerance moves the factor by
    // up to 0.06 %.
    const int count = sKandidatenZahl < kKandidaten ? sKandidatenZahl : kKandidaten;
    bool workTop = top;
    for (int i = 0; i < count; ++i) {
      Kandidat& k = sKandidaten[i];
      if (!(k.theta < 1e100) || !(std::fabs(k.theta) > tolA)) continue;
      workTop = !(k.epsTop >= k.epsBot);
      NullstelleKontext context{&last, Get_Qm_Seite(qm, depths, n, lawFlag, workTop), k.epsTop,
                                k.epsBot};
      int status = 0;
      const double t = ZeroBrentD(0.0, k.delta, Sicherheit_Nullstelle_cb, 1000, 1e-15, 0.1 * tolA,
                                  &context, &status);
      if (status >= 1) {
        const Qm_Seite& ws = context.seite;
        double qa = ws.top ? k.epsTop : k.epsBot;
        double qb = ws.top ? k.epsBot : k.epsTop;
        Qm_Schritt(ws, &qa, &qb, t);
        Qm_Ebene(ws, qa, qb, &k.epsTop, &k.epsBot);
        k.theta = Winkel(last, k.epsTop, k.epsBot, &k.lambda);
      } else {
        k.theta = 1e100;
      }
      if (Klein(k.lambda)) k.theta = 1e100;
    }
    // Selection: the smallest factor among the planes in the direction of the load.
    int best = -1;
    for (int i = 0; i < count; ++i) {
      if (std::fabs(sKandidaten[i].theta) < tolA &&
          (best < 0 || sKandidaten[i].lambda < sKandidaten[best].lambda)) {
        best = i;
      }
    }
    if (best >= 0) {
      *lambda = sKandidaten[best].lambda;
      *epsTop = sKandidaten[best].epsTop;
      *epsBot = sKandidaten[best].epsBot;
      return 0;
    }
    // Next pass on the other side, with a finer step every other pass (every pass for a
    // section of concrete only).
    sKandidatenZahl = 0;
    top = !workTop;
    if (concreteOnly || pass % 2 == 0) {
      delta *= 0.1;
      if (std::fabs(delta) < tolB) return Keine_Loesung(2, lambda, epsTop, epsBot);
    }
  }
}

namespace {

// Pivot geometry of one attempt of the axis search: the compressed edge Za and the other edge
// Zb, the tension layer zs, the other layer zo, the pivot zc of the compressed section, the
// ultimate strains of the tension and the other layer and the yield strain of the tension one.
struct Achse_Seite {
  double Za, Zb, zs, zo, zc;
  double epsA, epsB, epsY;
};

Achse_Seite Achse_Seite_Holen(const Qm_Struct* qm, bool top, int lawFlag) {
  const double h = qm->h;
  Achse_Seite p;
  p.Za = top ? 0.0 : h, p.Zb = top ? h : 0.0;
  p.zs = top ? qm->zLayerBot : qm->zLayerTop;
  p.zo = top ? qm->zLayerTop : qm->zLayerBot;
  p.zc = Qm_Drehpunkt_C(qm, top);
  const Qm_Stahllinie& tension = qm->steel[lawFlag ? 2 : (top ? 1 : 0)];
  const Qm_Stahllinie& other = qm->steel[lawFlag ? 2 : (top ? 0 : 1)];
  p.epsA = tension.eps_u_t, p.epsB = other.eps_u_t, p.epsY = tension.fy_t / tension.E_t;
  return p;
}

// A strain plane of the axis search: the strain Q at the compressed edge, S at the other
// edge and its state: 1, 2 rotation about the tension steel (Q moves), 3, 4 about the
// compressed edge, 5 about the pivot of the compressed section (S moves).
struct Achse_Ebene {
  double Q, S;
  int state;
};

// Start plane of an attempt: by the eccentricity of the load; the third attempt starts a
// tension force without moment and a small eccentricity elsewhere.
Achse_Ebene Achse_Startebene(const Achse_Seite& p, double cu, double c2, double N, double M,
                             int attempt, bool largeEccentricity) {
  double Q, S;
  int state;
  const double ratio = N != 0.0 ? std::fabs(M / N) : 1e100;
  if (largeEccentricity || (attempt == 3 && N > 0.0 && Klein(M))) {
    Q = 0.5 * cu;
    S = Dehnung_Linear(p.Za, Q, p.zs, p.epsA, p.Zb);
    state = 2;
  } else if (N > 0.0) {
    Q = Dehnung_Linear(p.zo, p.epsB, p.zs, p.epsA, p.Za);
    S = Dehnung_Linear(p.zo, p.epsB, p.zs, p.epsA, p.Zb);
    state = 1;
  } else if (M == 0.0) {
    Q = S = c2;
    state = 5;
  } else if (ratio < 0.001) {
    Q = attempt <= 2 ? c2 : cu;
    S = attempt <= 2 ? c2 : 0.0;
    state = 5;
  } else if (ratio < 1.0 && attempt != 3) {
    Q = cu;
    S = 0.0;
    state = 5;
  } else {
    Q = cu;
    S = Dehnung_Linear(p.Za, cu, p.zs, p.epsY, p.Zb);
    state = 4;
  }
  return {Q, S, state};
}

// Direction of the next move: first out of a negative force ratio X or moment ratio Y, then
// toward the smaller ratio. F1: a plane reached the ultimate strain of the other layer, F2:
// the limit of the concrete or of the tension steel.
int Achse_Richtung(double X, double Y, double NR, double N, int state, bool F1, bool F2) {
  if (X < -1e-5) return NR <= 0.0 ? 1 : -1;
  if (Y < -1e-5) return state <= 2 ? -1 : 1;
  if (X < Y) return F1 ? -1 : (N >= 0.0 ? 1 : -1);
  if (F2) return N >= 0.0 ? -1 : 1;
  return state <= 2 ? -1 : 1;
}

// Keeps a moved plane within the strain limits and sets its state: the compressed edge
// within eps_cu, with the pivot at eps_c2 once the whole section is compressed (EN 1992-1-1
// 6.1 (5), Fig. 6.1), the steel within its ultimate strain; sets F1, F2 at a limit.
void Achse_Zustand(const Achse_Seite& p, double cu, double c2, Achse_Ebene* e, bool* F1, bool* F2) {
  double &Q = e->Q, &S = e->S;
  int& state = e->state;
  // Compression limit of the edge and the steel strain.
  double Sp = S, lim = cu;
  if (S < 0.0) {
    Sp = std::fmax(S, c2);
    lim = std::fmax(Dehnung_Linear(p.Zb, Sp, p.zc, c2, p.Za), cu);
  }
  const double es = Dehnung_Linear(p.Za, Q, p.Zb, S, p.zs);
  if (state <= 2) {
    if (Q > p.epsB) {
      state = 1;
      Q = p.epsB;
      *F1 = true;
    } else if (Q < 0.0) {
      if (Q >= lim) {
        state = 2;
      } else {
        state = 3;
        Q = lim;
        *F2 = true;
      }
    }
  } else if (es > p.epsA) {
    state = 2;
    S = Dehnung_Linear(p.Za, Q, p.zs, p.epsA, p.Zb);
    *F2 = true;
  } else {
    state = es >= p.epsY ? 3 : 4;
    if (S < 0.0) {
      state = 5;
      S = Sp;
      Q = lim;
    }
  }
}

}  // namespace

int Calc_Sicherheit_Achse(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                          double N, double M, int lawFlag, double* lambda, double* epsTop,
                          double* epsBot) {
  const Qm_Betonlinie& c = qm->concrete;
  const double cu = c.eps_cu, c2 = c.eps_c2;
  const bool pureBending = Klein(N);  // otherwise a centric force
  const double tol = 0.0001;
  const double zN = N == 0.0 ? 1e100 : qm->zRef + M / N;
  const bool largeEccentricity = zN < qm->zTop[0] || zN > qm->zBot[qm->nStrips - 1];
  bool top = M >= 0.0;
  double step0 = 0.0001;
  int limit = 2000;
  bool endedAtLimit = false;

  for (int attempt = 1; attempt <= 4; ++attempt) {
    if (attempt == 2) {
      step0 *= 0.1;
      limit *= 10;
    }
    if (attempt > 1) top = !top;
    const Achse_Seite p = Achse_Seite_Holen(qm, top, lawFlag);
    Achse_Ebene e = Achse_Startebene(p, cu, c2, N, M, attempt, largeEccentricity);
    double &Q = e.Q, &S = e.S;
    int& state = e.state;

    double NR = 0.0, MR = 0.0, X = 0.0, Y = 0.0, r = 0.0;
    auto evaluate = [&](double q, double s, double* nr, double* mr) {
      Calc_Qm_Schnittgroessen(qm, areas, depths, n, top ? q : s, top ? s : q, lawFlag, nr, mr);
    };
    // Ratios of the resistance to the load and the residual of a plane.
    auto ratios = [&](double nr, double mr, double previousY, bool start, double* x, double* y,
                      double* res) {
      if (pureBending) {
        *x = start || Klein(nr) ? 1e100 : -1.0;
        *y = mr / M;
        *res = start ? 1e100 : previousY - *y;
      } else {
        *x = nr / N;
        if (Klein(mr)) {
          *y = *x;
          *res = 0.0;
        } else {
          *y = 1e100;
          *res = start ? 1e100 : mr;
        }
      }
    };
    evaluate(Q, S, &NR, &MR);
    ratios(NR, MR, 0.0, true, &X, &Y, &r);

    bool F1 = false, F2 = false;
    double step = step0;
    bool stored = false;
    double sQ = 0, sS = 0, sX = 0, sY = 0, sR = 0, sNR = 0;
    int sState = 0;
    int k = 0;
    auto converged = [&]() { return X >= -tol && Y >= -tol && std::fabs(r) < tol; };
    while (!converged() && k < limit) {
      // a. Move the plane.
      const int dir = Achse_Richtung(X, Y, NR, N, state, F1, F2);
      if (state <= 2) {
        Q += dir * step;
        S = Dehnung_Linear(p.Za, Q, p.zs, p.epsA, p.Zb);
      } else {
        S += dir * step;
      }
      // b., c. Strain limits and state change.
      const int oldState = state;
      Achse_Zustand(p, cu, c2, &e, &F1, &F2);
      // d. Evaluate the new plane.
      double nNR, nMR, nX, nY, nR;
      evaluate(Q, S, &nNR, &nMR);
      ratios(nNR, nMR, Y, false, &nX, &nY, &nR);
      // e. Step control.
      const bool signChange = (nR < 0.0) != (r < 0.0);
      if (pureBending) {
        if (signChange) step *= 0.5;
      } else {
        if (signChange) step *= -0.5;
        if (std::fabs(nR) >= std::fabs(r) && state == oldState) {
          if (k >= limit / 2) {
            step *= -1.0;
          } else if (!stored) {
            stored = true;
            sQ = Q, sS = S, sX = nX, sY = nY, sR = nR, sNR = nNR, sState = state;
          }
        }
      }
      NR = nNR, MR = nMR, X = nX, Y = nY, r = nR;
      if (!pureBending && k == limit / 2 && stored) {
        Q = sQ, S = sS, X = sX, Y = sY, r = sR, NR = sNR, state = sState;
        step = -step0;
      }
      ++k;
    }
    endedAtLimit = !converged();
    if (!endedAtLimit && !Klein(X) && !Klein(Y)) {
      *lambda = RoundDigits(pureBending ? Y : X, 5);
      *epsTop = RoundDigits(top ? Q : S, 10);
      *epsBot = RoundDigits(top ? S : Q, 10);
      return 0;
    }
  }
  // Not found: a factor of 0 with zero strains is no failure state.
  return Keine_Loesung(endedAtLimit ? 1 : 2, lambda, epsTop, epsBot);
}
