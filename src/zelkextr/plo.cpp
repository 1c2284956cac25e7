#include "zelkextr/plo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "rcsection/numeric.h"
#include "section/integration.h"
#include "ui/dbgalloc.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/dwqb_btn.h"

namespace {

constexpr uint32_t kOpt_Fields = kBTN_Opt_Gruppenebenen;

Stahl_PLO_Result Result_Template() {
  Stahl_PLO_Result r{};
  r.U_pl = -1.0;
  return r;
}

// Reciprocal with the program's bound for a non-positive divisor.
double Reciprocal(double x) { return x > 0.0 ? 1.0 / x : 1e6; }

// Everything one computation shares between its evaluations.
struct PLO_Run {
  Stahl_PLO_Forces F;  // turned to the principal axes, moments about the origin
  double material[5];
  BTN_Iterationsoptionen solver;
  int G;  // warping taken into account
  DWQB_PLASTIC_TSG* P;
  double s;  // target utilisation
  uint32_t search;
};

// mu at lambda: the plastic load factor of the normal forces on the section whose wall
// strengths are reduced for lambda times their shear.
int Eval_PLO_Load_Factor(const PLO_Run& run, double lambda, BTN_Traglast_Ergebnis* R,
                         uint32_t search, int32_t* state) {
  BTN_Querschnitt* obj = Get_DWQB_PLO_TSG_Querschnitt(run.material, run.P, lambda);
  *state = 0;
  if (!obj) return 0;
  const BTN_Schnittgroessen S = {run.F.N, run.F.My / 100.0, run.F.Mz / 100.0,
                                 run.G ? run.F.B / 1e4 : 0.0};
  if (S.N * S.N + S.My * S.My + S.Mz * S.Mz + S.X * S.X < 1e-12) {
    R->ebene = BTN_Dehnungsebene{};
    R->kraefte = S;
    R->iterationen = 0;
    R->lastfaktor = 1e6;
    R->ausnutzung = 1.0;
    *state |= kPLO_Ran | kPLO_Normal_Zero | kPLO_Succeeded;
    return 1;
  }
  if (!Calc_BTN_Traglastfaktor(obj, &S, 1.0, &run.solver, R, search, run.s)) return 0;
  *state |= kPLO_Ran | kPLO_Succeeded;
  return 1;
}

// Bracket of the root search: the evaluations narrow it and keep their results.
struct PLO_Bracket {
  const PLO_Run* run;
  double lL, dL, lU, dU;
  BTN_Traglast_Ergebnis RL, RU;
  BTN_Traglast_Ergebnis last;
  int32_t state;
};

double PLO_Residual(double lambda, void* user, int* failed) {
  auto* b = static_cast<PLO_Bracket*>(user);
  const double h = b->lU - b->lL > 0.0 ? (lambda - b->lL) / (b->lU - b->lL) : 0.5;
  double cl[4], cu[4], c[4];
  Convert_BTN_Dehnungsebene_Kartesisch(&b->RL.ebene, cl);
  Convert_BTN_Dehnungsebene_Kartesisch(&b->RU.ebene, cu);
  for (int i = 0; i < 4; ++i) c[i] = (1.0 - h) * cl[i] + h * cu[i];
  BTN_Traglast_Ergebnis R{};
  Convert_BTN_Dehnungsebene_Polar(c, &R.ebene);
  int32_t state = 0;
  if (!Eval_PLO_Load_Factor(*b->run, lambda, &R, b->run->search | kBTN_Traglast_Startebene,
                            &state)) {
    R = BTN_Traglast_Ergebnis{};
    if (!Eval_PLO_Load_Factor(*b->run, lambda, &R, b->run->search, &state)) {
      *failed = 1;
      return 10.0;
    }
  }
  const double d = lambda - R.lastfaktor;
  b->last = R;
  b->state = state;
  if (b->lL < lambda && lambda < b->lU) {
    if (d <= 0.0) {
      b->lL = lambda, b->dL = d, b->RL = R;
    } else {
      b->lU = lambda, b->dU = d, b->RU = R;
    }
  }
  return d;
}

struct Saved_State {
  uint32_t mode;
  BTN_Querschnittsoptionen options;
  bool scaling_replaced;
  bool scaling_active;
  double scaling[4];
};

// Fills the result from the limit state at lambda.
int Fill_Stahl_PLO_Result(const Stahl_PLO_Forces& forces, const Stahl_PLO_Options& o,
                          const PLO_Run& run, double lambda, int32_t state,
                          const BTN_Traglast_Ergebnis& R, bool shear_start,
                          Stahl_PLO_Result* result) {
  const double le = (state & kPLO_Cap) ? 0.0 : lambda;
  BTN_Querschnitt* obj = Get_DWQB_PLO_TSG_Querschnitt(run.material, run.P, le);
  if (!obj) return 0;
  *result = Result_Template();
  result->flags = state | kPLO_Computed;
  result->lambda = lambda;
  result->mu = R.lastfaktor;
  result->lambda_min = std::min(result->mu, lambda);
  result->U_pl = Reciprocal(result->lambda_min);
  if (!run.G) result->flags |= kPLO_No_Warping;
  if (shear_start) {
    result->U_pl = Combine_PLO_Utilisation(Reciprocal(lambda), Reciprocal(result->mu));
    result->flags |= kPLO_Combined;
  }
  if (!(state & kPLO_Normal_Zero)) {
    result->plane[0] = R.ebene.winkel;
    result->plane[1] = R.ebene.eps0;
    result->plane[2] = R.ebene.kappa;
    result->plane[3] = R.ebene.faktor;
    double axis[3] = {0, 0, 0};
    Calc_BTN_Nulllinie(obj, &R.ebene, axis);
    result->axis[0] = axis[0];
    result->axis[1] = 100.0 * axis[1];
    result->axis[2] = 100.0 * axis[2];
    BTN_Schnittgroessen S = R.kraefte;
    if (!run.G) {
      // The forces of the limit plane with the warping fields, so that its bimoment shows.
      const uint32_t mode = Get_BTN_Modus();
      BTN_Querschnittsoptionen opt{};
      Get_BTN_Querschnittsoptionen(obj, &opt);
      double scaling[4];
      const bool active = Get_BTN_Skalierung(scaling) != nullptr;
      Set_BTN_Modus(mode | kBTN_Modus_Gruppenebenen);
      BTN_Querschnittsoptionen on = opt;
      on.flags |= kOpt_Fields;
      Set_BTN_Querschnittsoptionen(obj, &on);
      Set_BTN_Skalierung(nullptr);
      Calc_BTN_Schnittgroessen(obj, &R.ebene, 1.0, &S);
      Set_BTN_Skalierung(active ? scaling : nullptr);
      Set_BTN_Querschnittsoptionen(obj, &opt);
      Set_BTN_Modus(mode);
    }
    result->N = S.N;
    const double My = S.My * 100.0 - o.z_S * S.N;
    const double Mz = S.Mz * 100.0 + o.y_S * S.N;
    const double c = std::cos(o.alpha), s = std::sin(o.alpha);
    result->My = c * My + s * Mz;
    result->Mz = -s * My + c * Mz;
    result->B = S.X * 1e4;
  }
  if (!(state & kPLO_Cap)) {
    result->Vy = lambda * forces.Vy;
    result->Vz = lambda * forces.Vz;
    result->Tt = lambda * forces.Tt;
    result->Tw = lambda * forces.Tw;
  }
  return 1;
}

// Options of a run: as given, or the principal angle, the centroid and the shear centre of
// the section values with the tolerance 0.001 and the length 100 cm.
Stahl_PLO_Options Run_Options(const Stahl_PLO_Options* options, const double* V) {
  Stahl_PLO_Options o{};
  if (options) {
    o = *options;
  } else {
    o.alpha = V[kDWQB_Alpha];
    o.y_S = V[kDWQB_Ys];
    o.z_S = V[kDWQB_Zs];
    o.y_M = V[kDWQB_YM];
    o.z_M = V[kDWQB_ZM];
    o.tolerance = 0.001;
    o.L = 100.0;
  }
  return o;
}

// Whether warping enters the run (1) or is left out (0): as the options force it, else left
// out when the St. Venant stiffness over the length outweighs it, I_T L² / 2.4e6 >= I_w
// (cm units).
int Warping_Taken(const Stahl_PLO_Options& o, const double* V) {
  if (o.flags & kPLO_Never_Warping) return 0;
  if (o.flags & kPLO_Always_Warping) return 1;
  return V[kDWQB_IT] * o.L * o.L / 2.4e6 >= V[kDWQB_Iw] ? 0 : 1;
}

// The solver's mode and the section's options for the run: with warping the group planes and
// their fields (and the search without a range), without it a scaling that drops the bimoment.
// The scaling it replaces is kept in saved.
void Prepare_Solver(BTN_Querschnitt* obj, PLO_Run& run, Saved_State& saved) {
  uint32_t mode = saved.mode;
  BTN_Querschnittsoptionen opt = saved.options;
  if (run.G) {
    opt.flags |= kOpt_Fields;
    mode |= kBTN_Modus_Gruppenebenen;
    run.search |= kBTN_Traglast_OhneBereich;
  } else {
    opt.flags &= ~kOpt_Fields;
    mode &= ~kBTN_Modus_Gruppenebenen;
    saved.scaling_active = Get_BTN_Skalierung(saved.scaling) != nullptr;
    saved.scaling_replaced = true;
    const double no_bimoment[4] = {1.0, 1.0, 1.0, 0.0};
    Set_BTN_Skalierung(no_bimoment);
  }
  Set_BTN_Modus(mode);
  Set_BTN_Querschnittsoptionen(obj, &opt);
}

// Forces in the principal axes (turned by alpha), moments about the origin (N acting at
// y_S, z_S).
Stahl_PLO_Forces Principal_Forces(const Stahl_PLO_Forces& f, const Stahl_PLO_Options& o) {
  Stahl_PLO_Forces F = f;
  if (o.alpha != 0.0) {
    const double c = std::cos(o.alpha), s = std::sin(o.alpha);
    F.Vy = c * f.Vy - s * f.Vz;
    F.Vz = s * f.Vy + c * f.Vz;
    F.My = c * f.My - s * f.Mz;
    F.Mz = s * f.My + c * f.Mz;
  }
  F.My += o.z_S * F.N;
  F.Mz -= o.y_S * F.N;
  return F;
}

// Bounds of the search for lambda: the largest shear ratio of a wall, the shear limit
// 1 / eta_max, the tolerance t of the options (at least 1e-6), the shear ratio ts = t / 100
// below which shear counts as absent and the cap 100 / t of the load factors.
struct PLO_Search {
  double eta_max, ls;
  double t, ts, cap;
};

// The limit state the search found: lambda, the state bits, the solver's result at lambda
// and whether the shear start gave it.
struct PLO_Limit {
  double lambda = 0.0;
  int32_t state = 0;
  BTN_Traglast_Ergebnis R{};
  bool shear_start = false;
};

// Shear start: lambda from the shear alone, 1 + (sqrt(ls) - 1) / 2 above 1 (the shear limit
// itself below), accepted where the normal forces still carry mu >= 1 there; the cap where no
// wall carries shear. False when it gives no limit state (out unchanged).
bool Try_Shear_Start(const PLO_Run& run, const PLO_Search& p, PLO_Limit* out) {
  BTN_Traglast_Ergebnis RL{};
  int32_t st = 0;
  if (p.eta_max >= p.ts) {
    const double lt = p.ls <= 1.0 ? p.ls : 1.0 + (std::sqrt(p.ls) - 1.0) / 2.0;
    if (Eval_PLO_Load_Factor(run, lt, &RL, run.search, &st) && RL.lastfaktor >= 1.0) {
      out->lambda = (st & kPLO_Normal_Zero) ? p.ls : lt;
      out->state = st, out->R = RL, out->shear_start = true;
      return true;
    }
  } else if (Eval_PLO_Load_Factor(run, 0.0, &RL, run.search, &st)) {
    out->lambda = p.cap;
    out->state = st | kPLO_Cap, out->R = RL, out->shear_start = true;
    return true;
  }
  return false;
}

// The limit state without a search, from the normal forces alone (st0, R0 at lambda 0):
// where they vanish or allow more than the cap, lambda is the shear limit (the cap without
// shear); where no wall carries shear, the cap. False when lambda must be searched.
bool Limit_Without_Search(const PLO_Search& p, int32_t st0, const BTN_Traglast_Ergebnis& R0,
                          PLO_Limit* out) {
  const double mu0 = R0.lastfaktor;
  if ((st0 & kPLO_Normal_Zero) || mu0 > p.cap) {
    out->state = st0 | kPLO_Normal_Zero;
    out->R = R0;
    if (p.eta_max >= p.ts) {
      out->lambda = p.ls;
    } else {
      out->lambda = p.cap;
      out->state |= kPLO_Cap;
    }
    return true;
  }
  if (p.eta_max < p.ts) {
    out->lambda = p.cap;
    out->state = st0 | kPLO_Cap;
    out->R = R0;
    return true;
  }
  return false;
}

// Steps from min(0.9 ls, mu0) towards the shear limit (each 0.9 of the rest) until lambda
// passes mu(lambda), at most 30: -1 when an evaluation fails, 1 when a step meets the limit
// state within eps (out set), 0 with the bracket [br.lL, br.lU] set for the root search (its
// upper end the last step, with the lower end's result, when no step passed mu).
int Step_To_Bracket(const PLO_Run& run, const PLO_Search& p, double lU, double eps, PLO_Bracket& br,
                    PLO_Limit* out) {
  for (int step = 0; step < 30; ++step) {
    BTN_Traglast_Ergebnis RU{};
    int32_t stU = 0;
    if (!Eval_PLO_Load_Factor(run, lU, &RU, run.search, &stU)) return -1;
    const double dU = lU - RU.lastfaktor;
    if (std::fabs(dU) <= eps) {
      out->lambda = lU, out->R = RU, out->state = stU;
      return 1;
    } else if (dU < 0.0) {
      br.lL = lU, br.dL = dU, br.RL = RU;
      if (p.ls - lU <= eps) {
        out->lambda = br.lL, out->R = br.RL, out->state = stU;
        return 1;
      }
      lU += 0.9 * (p.ls - lU);
    } else {
      br.lU = lU, br.dU = dU, br.RU = RU;
      return 0;
    }
  }
  // No step passed mu: the bracket's upper end is the shear limit itself.
  br.lU = lU;
  br.RU = br.RL;
  br.dU = br.dL;
  return 0;
}

// The root of lambda - mu(lambda) in the bracket: Brent's method, accepted where it ends at
// one of the bracket's ends; else bisection down to eps. 0 when an evaluation fails.
int Refine_In_Bracket(const PLO_Run& run, const PLO_Search& p, double eps, PLO_Bracket& br,
                      PLO_Limit* out) {
  double root = 0.0, froot = 0.0;
  const int status =
      Find_Root_Brent(PLO_Residual, &br, br.lL, br.lU, br.dL, br.dU, p.ts, eps, 30, &root, &froot);
  if (status >= -1 && std::fabs(br.lL - root) <= p.ts) {
    out->lambda = br.lL, out->R = br.RL, out->state = kPLO_Ran | kPLO_Succeeded;
    return 1;
  }
  if (status >= -1 && std::fabs(br.lU - root) <= p.ts) {
    out->lambda = br.lU, out->R = br.RU, out->state = kPLO_Ran | kPLO_Succeeded;
    return 1;
  }
  // Bisection.
  while (br.lU - br.lL > eps) {
    const double lm = 0.5 * (br.lL + br.lU);
    BTN_Traglast_Ergebnis Rm{};
    int32_t stm = 0;
    if (!Eval_PLO_Load_Factor(run, lm, &Rm, run.search, &stm)) return 0;
    const double dm = lm - Rm.lastfaktor;
    if (std::fabs(dm) <= eps) {
      out->lambda = lm, out->R = Rm, out->state = stm;
      return 1;
    }
    if (dm <= 0.0) {
      br.lL = lm, br.RL = Rm;
    } else {
      br.lU = lm, br.RU = Rm;
    }
  }
  out->lambda = br.lL, out->R = br.RL, out->state = kPLO_Ran | kPLO_Succeeded;
  return 1;
}

// The limit state lambda = mu(lambda) of the shear factor lambda and the load factor mu of the
// normal forces on the walls reduced for lambda times their shear: from the normal forces
// alone where no search is needed, else bracketed and refined. 0 when an evaluation fails.
int Search_PLO_Limit(const PLO_Run& run, const PLO_Search& p, PLO_Limit* out) {
  BTN_Traglast_Ergebnis R0{};
  int32_t st0 = 0;
  if (!Eval_PLO_Load_Factor(run, 0.0, &R0, run.search, &st0)) return 0;
  if (Limit_Without_Search(p, st0, R0, out)) return 1;
  const double mu0 = R0.lastfaktor;
  PLO_Bracket br{};
  br.run = &run;
  br.lL = 0.0, br.dL = -mu0, br.RL = R0;
  const double lU = std::min(0.9 * p.ls, mu0);
  const double eps = lU <= 1.0 ? p.t : p.t * lU;
  const int stepped = Step_To_Bracket(run, p, lU, eps, br, out);
  if (stepped != 0) return stepped > 0;
  return Refine_In_Bracket(run, p, eps, br, out);
}

// The record of the run's lines (id, kind, shear and area of each plate), in old's memory
// where it suffices; null when it cannot grow (old is released then).
Stahl_PLO_Lines_Result* Make_PLO_Lines(Stahl_PLO_Lines_Result* old, const PLO_Run& run,
                                       const DWQB_PLASTIC_CONSTANTS* C) {
  Stahl_PLO_Lines_Result* L = _Realloc_Stahl_PLO_Lines_Result(old, run.P->count);
  if (!L) return nullptr;
  L->count = run.P->count;
  for (int i = 0; i < run.P->count; ++i) {
    Stahl_PLO_Line& e = L->entries[i];
    e.id = C->items[i].id;
    e.kind = C->items[i].kind;
    e.tsg = run.P->items[i];
    e.area = C->items[i].A;
  }
  return L;
}

}  // namespace

double Combine_PLO_Utilisation(double u1, double u2) {
  double s = u2;
  if (u1 < 1.0 && u2 < 1.0) s = std::sqrt(u1 * u1 + (1.0 - u1 * u1) * u2 * u2);
  return std::max(u1, s);
}

BTN_Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const double material[5], const DWQB_PLASTIC_TSG* tsg,
                                              double lambda) {
  BTN_Querschnitt* obj = Make_DWQB_BTN_Querschnitt(material);
  if (!obj || !material || !tsg) return obj;
  const double f = 10.0 * material[0], e = 10.0 * material[1];
  const double eu = material[2] > 0.0 ? material[2] : 150.0;
  const double h = f * 1000.0 * material[3] / eu;
  for (int i = 0; i < tsg->count; ++i) {
    BTN_Spannungsdehnungslinie* law = Find_BTN_Spannungsdehnungslinie(obj, tsg->items[i].id);
    if (!law) {
      std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n",
                   tsg->items[i].id);
      continue;
    }
    // von Mises: the normal-stress strength left beside the wall's shear.
    const double eta = std::clamp(lambda * tsg->items[i].eta, 0.0, 0.9999995);
    double par[kBTN_AnzParameter];
    if (!Calc_BTN_Stahlparameter(e, f * std::sqrt(1.0 - eta * eta), eu, h, par)) return obj;
    if (!Set_BTN_Spannungsdehnungslinie(obj, law, par)) return obj;
  }
  Set_DWQB_BTN_Options_Value(obj, material[4]);
  return obj;
}

int Find_Root_Brent(PLO_Function f, void* user, double a, double b, double fa, double fb,
                    double xtol, double ftol, int max_eval, double* x, double* fx) {
  *x = b;
  *fx = fb;
  if ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) return -3;
  double c = a, fc = fa, d = b - a, e = d;
  int evals = 0;
  for (;;) {
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    const double tol1 = 2.0 * 1e-12 * std::fabs(b) + 0.5 * xtol;
    const double xm = 0.5 * (c - b);
    *x = b;
    *fx = fb;
    if (std::fabs(fb) <= ftol) return evals;
    if (std::fabs(xm) <= tol1) return -1;
    if (evals >= max_eval) return -2;
    Brent_Step(a, b, c, fa, fb, fc, tol1, xm, &d, &e);
    a = b;
    fa = fb;
    b += std::fabs(d) > tol1 ? d : (xm > 0.0 ? tol1 : -tol1);
    int failed = 0;
    fb = f(b, user, &failed);
    ++evals;
    if (failed) {
      *x = b;
      *fx = fb;
      return -4;
    }
    if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
  }
}

Stahl_PLO_Lines_Result* _Realloc_Stahl_PLO_Lines_Result(Stahl_PLO_Lines_Result* lines, int n) {
  const int cap = std::max(n, lines ? lines->capacity : 0);
  const size_t bytes = sizeof(Stahl_PLO_Lines_Result) + cap * sizeof(Stahl_PLO_Line);
  auto* grown = static_cast<Stahl_PLO_Lines_Result*>(
      Dbg_Realloc(__FILE__, __LINE__, "_Realloc_Stahl_PLO_Lines_Result", lines, bytes));
  if (!grown) {
    if (lines) Dbg_Free(__FILE__, __LINE__, "_Realloc_Stahl_PLO_Lines_Result", lines);
    return nullptr;
  }
  if (!lines) grown->count = 0;
  grown->entries = reinterpret_cast<Stahl_PLO_Line*>(grown + 1);
  grown->capacity = cap;
  return grown;
}

int Delete_Stahl_PLO_Lines_Result(Stahl_PLO_Lines_Result* lines) {
  if (!lines) return 0;
  Dbg_Free(__FILE__, __LINE__, "Delete_Stahl_PLO_Lines_Result", lines);
  return 1;
}

Stahl_PLO_Line* Find_Stahl_PLO_Line(const Stahl_PLO_Lines_Result* lines, int id) {
  if (!lines) return nullptr;
  for (int i = 0; i < lines->count; ++i) {
    if (lines->entries[i].id == id) return &lines->entries[i];
  }
  return nullptr;
}

int Calc_Stahl_PLO_Result(const Stahl_PLO_Forces* forces, const Stahl_PLO_Section* section,
                          const Stahl_PLO_Options* options, Stahl_PLO_Result* result,
                          Stahl_PLO_Lines_Result** lines) {
  Stahl_PLO_Lines_Result* old = lines ? *lines : nullptr;
  if (lines) *lines = nullptr;
  if (result) *result = Result_Template();
  DWQB_PLASTIC_CONSTANTS* C = nullptr;
  PLO_Run run{};
  Saved_State saved{};
  bool adjusted = false;
  BTN_Querschnitt* obj = nullptr;
  auto finish = [&](int rc) {
    if (adjusted) {
      Set_BTN_Modus(saved.mode);
      Set_BTN_Querschnittsoptionen(obj, &saved.options);
      if (saved.scaling_replaced)
        Set_BTN_Skalierung(saved.scaling_active ? saved.scaling : nullptr);
    }
    Delete_DWQB_PLASTIC_CONSTANTS(C);
    Delete_DWQB_PLASTIC_TSG(run.P);
    Delete_Stahl_PLO_Lines_Result(old);
    if (!rc && result) *result = Result_Template();
    return rc;
  };
  if (!result || !forces || !section) return finish(0);
  const double material[5] = {section->fy, section->E, section->eps_u, section->k, section->value};
  std::memcpy(run.material, material, sizeof material);
  obj = Make_DWQB_BTN_Querschnitt(material);
  if (!obj) return finish(0);
  saved.mode = Get_BTN_Modus();
  if (!Get_DWQB_PLASTIC_CONSTANTS(&C, 0)) return finish(0);
  Sort_DWQB_PLASTIC_CONSTANTS(C);
  Get_BTN_Querschnittsoptionen(obj, &saved.options);
  result->flags |= kPLO_Computed;

  // The run: options, warping, solver state, forces, plates with their shear.
  const double* V = DWQB_Section_Values;
  const Stahl_PLO_Options o = Run_Options(options, V);
  PLO_Search p{};
  p.t = std::max(o.tolerance, 1e-6);
  p.ts = p.t / 100.0;
  p.cap = 100.0 / p.t;
  run.G = Warping_Taken(o, V);
  adjusted = true;
  Prepare_Solver(obj, run, saved);
  run.F = Principal_Forces(*forces, o);
  run.solver = {kPLO_Solver_Tolerance, kPLO_Solver_Limit};
  run.s = std::isfinite(section->scale) && section->scale > 0.0 ? section->scale : 1.0;
  if (!Get_DWQB_PLASTIC_TSG(&run.F, C, section->fy, &run.P, 0, 0)) return finish(0);
  p.eta_max = run.P->eta_max;
  // No wall carries shear: the shear allows any factor.
  p.ls = p.eta_max > 0.0 ? 1.0 / p.eta_max : 1e6;

  // The limit state.
  PLO_Limit limit;
  const bool from_shear = (o.flags & kPLO_Shear_Start) && Try_Shear_Start(run, p, &limit);
  if (!from_shear && !Search_PLO_Limit(run, p, &limit)) return finish(0);

  // The result and the lines.
  if (!Fill_Stahl_PLO_Result(*forces, o, run, limit.lambda, limit.state, limit.R, limit.shear_start,
                             result)) {
    return finish(0);
  }
  if (lines) {
    Stahl_PLO_Lines_Result* L = Make_PLO_Lines(old, run, C);
    old = nullptr;
    if (!L) return finish(0);
    *lines = L;
  }
  return finish(1);
}
