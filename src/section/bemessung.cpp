// Design of the variable reinforcement and the current-section check (mode 4).
#include "section/bemessung.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "section/hybrid.h"
#include "section/traglast_kontext.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// DIN 1045 (1988) 17.2.2: safety factor 1.75 where the steel strain reaches 3 per mille
// (failure with warning), 2.1 at a steel strain of 0 and in compression, linear between.
constexpr double kGammaDIN_Zug = 1.75;
constexpr double kGammaDIN_Druck = 2.1;
constexpr double kEpsDIN_Zug = 3.0;  // per mille

// Relative tolerance of the design search and the start of its Newton window.
constexpr double kSuchtoleranz = 0.001;
constexpr double kFenster = 3.0;
// Rounds of the bracketing search: each either shrinks the bracket or ends the search.
constexpr int kSuchrunden = 100;

constexpr BTN_Iterationsoptionen kStandardOptionen = {1e-4, 100};
constexpr BTN_Iterationsoptionen kNachweisOptionen = {1e-6, 100};

// Design context: the given safety factor and the bounds of the factor and its logarithm.
struct Bemessungskontext {
  double gamma = 0.0;
  double f_lo = 0.0, f_hi = 1.0, ln_lo = std::log(1e-10), ln_hi = 0.0;
};
Bemessungskontext B;

void Aus(const BTN_Schnittgroessen& s, double* f) {
  f[0] = s.N;
  f[1] = s.My;
  f[2] = s.Mz;
  f[3] = s.X;
}

double Norm(const double* v, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

// Plane from the unknowns (angle atan2, not normalised) and the factor from x3.
BTN_Dehnungsebene Ebene_Aus(const double* x) {
  const double kappa = std::sqrt(x[1] * x[1] + x[2] * x[2]);
  return {kappa > 0.0 ? std::atan2(x[2], x[1]) : 0.0, -x[0], kappa, 0.0};
}

double Nutzung(const BTN_Dehnungsebene& p) {
  BTN_Ausnutzung u;
  return Calc_BTN_Ausnutzung(BTN_Kontext().q, &p, &u) ? u.wert : 1.0;
}

double Erf(const BTN_Dehnungsebene& p) {
  double lam = B.gamma;
  Calc_BTN_Erf_Sicherheit(BTN_Kontext().q, &p, B.gamma, &lam, nullptr);
  return lam;
}

// Transformed forces of the plane at the factor.
void Kraefte(const BTN_Dehnungsebene& p, double f, double* R) {
  BTN_Schnittgroessen F;
  Calc_BTN_Schnittgroessen(BTN_Kontext().q, &p, f, &F);
  Aus(F, R);
  Transform_BTN_Kraefte(R);
}

// A plane between the planes of two bracket ends (gradients and eps0 linear in t).
BTN_Dehnungsebene Zwischenebene(const BTN_Dehnungsebene& a, const BTN_Dehnungsebene& b, double t) {
  const double ky = (1 - t) * a.kappa * std::cos(a.winkel) + t * b.kappa * std::cos(b.winkel);
  const double kz = (1 - t) * a.kappa * std::sin(a.winkel) + t * b.kappa * std::sin(b.winkel);
  const double kappa = std::sqrt(ky * ky + kz * kz);
  return {kappa > 0.0 ? std::atan2(kz, ky) : 0.0, (1 - t) * a.eps0 + t * b.eps0, kappa, 0.0};
}

}  // namespace

double Calc_BTN_Sicherheitsbeiwert(double gegeben, double eps_s) {
  if (gegeben > 0.0) return gegeben;
  const double g = kGammaDIN_Druck - (kGammaDIN_Druck - kGammaDIN_Zug) * eps_s / kEpsDIN_Zug;
  return std::clamp(g, kGammaDIN_Zug, kGammaDIN_Druck);
}

int Calc_BTN_Erf_Sicherheit(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, double gegeben,
                            double* out, BTN_Dehnungsextrema* X) {
  if (out) *out = gegeben;
  if (!q || !ebene) return 0;
  int r = 1;
  if (X || !(gegeben > 0.0)) {
    BTN_Dehnungsextrema x{};
    r = Calc_BTN_Dehnungsextrema(q, ebene, &x);
    if (X) *X = x;
    if (out && !(gegeben > 0.0)) *out = Calc_BTN_Sicherheitsbeiwert(gegeben, x.stahl_max);
  }
  return r;
}

void Set_BTN_Faktorgrenzen(double f_lo, double f_hi) {
  B.f_lo = f_lo;
  B.f_hi = f_hi;
  B.ln_lo = std::log(f_lo > 1e-10 ? f_lo : 1e-10);
  B.ln_hi = std::log(f_hi > 1e-10 ? f_hi : 1e-10);
}

double BTN_Faktor_Zu_Log(double f) {
  return std::log(std::max(std::clamp(f, B.f_lo, B.f_hi), 1e-300));
}
double BTN_Log_Zu_Faktor(double x) { return std::exp(std::clamp(x, B.ln_lo, B.ln_hi)); }

// --- Newton-type solve of plane and factor -------------------------------------------------

void Residual_BTN_Bemessung(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                            int* iflag) {
  (void)n;
  if (*iflag != 1 && *iflag != 2) return;
  BTN_Loesungskontext& K = BTN_Kontext();
  const BTN_Dehnungsebene P = Ebene_Aus(x);
  const double f = BTN_Log_Zu_Faktor(x[3]);
  const double lam = Erf(P);
  const double u = Nutzung(P);
  double R[4], r[4];
  Kraefte(P, f, R);
  for (int i = 0; i < 3; ++i) r[i] = R[i] - lam * K.T[i];
  r[3] = 1.0 - u;
  if (*iflag == 1) {
    std::memcpy(fvec, r, sizeof r);
    BTN_Konvergenztest(iflag, x, fvec, 4);
    return;
  }
  const int ld = *ldfjac;
  BTN_Schnittgroessen_Tangente T;
  if (!BTN_Tangente_Oder_Stopp(P, f, &T, iflag)) return;
  for (int j = 0; j < 3; ++j) {
    double c[4];
    std::memcpy(c, T.block[j], sizeof c);
    Transform_BTN_Kraefte(c);
    for (int i = 0; i < 3; ++i) fjac[i + j * ld] = j == 0 ? -c[i] : c[i];
    double a[4], b[4];
    std::memcpy(a, x, sizeof a);
    std::memcpy(b, x, sizeof b);
    a[j] -= 0.001;
    b[j] += 0.001;
    fjac[3 + j * ld] = (Nutzung(Ebene_Aus(a)) - Nutzung(Ebene_Aus(b))) * 500.0;
  }
  double R1[4];
  Kraefte(P, 1.1 * f, R1);
  for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = (R1[i] - lam * K.T[i] - r[i]) / 0.1;
  fjac[3 + 3 * ld] = 0.0;
}

int Solve_BTN_Bemessung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S,
                        const BTN_Bemessungsparameter* par, const BTN_Iterationsoptionen* opt,
                        BTN_Bemessung_Ergebnis* result, uint32_t mode) {
  if (!result) return 0;
  result->traglast.status = 1;
  if (!q || !S || !par) return 0;
  if (!(mode & kBTN_Bem_Startfaktor)) result->faktor = par->f_min;
  const BTN_Iterationsoptionen o = opt ? *opt : kStandardOptionen;
  BTN_Loesungskontext& K = BTN_Kontext();
  B.gamma = par->gamma;
  BTN_Kontext_Gleichgewicht(q, S, o.toleranz);
  if (!(mode & kBTN_Bem_Startebene)) Calc_BTN_Startebene(q, S, &result->traglast.ebene);
  const BTN_Dehnungsebene& p0 = result->traglast.ebene;
  double x[4] = {-p0.eps0, p0.kappa * std::cos(p0.winkel), p0.kappa * std::sin(p0.winkel),
                 BTN_Faktor_Zu_Log(result->faktor)};
  double fvec[4] = {0, 0, 0, 0}, fjac[16], wa[34], tol = o.toleranz * 0.001;
  int n = 4, ld = 4, lwa = 34, info = 0, iter = 0, maxfev = o.limit;
  K.konvergiert = false;
  Solve_Hybrid_Jacobian(Residual_BTN_Bemessung, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa,
                        &lwa, &iter);
  BTN_Nimm_Konvergenz(info, x, fvec, 4);
  BTN_Traglast_Ergebnis& r = result->traglast;
  r.status = info + 1;
  result->faktor = BTN_Log_Zu_Faktor(x[3]);
  result->flags = 0;
  r.ebene = Make_BTN_Polarebene(-x[0], x[1], x[2], 0.0);
  r.residuum = Norm(fvec, 4);
  r.iterationen = iter;
  Calc_BTN_Schnittgroessen(q, &r.ebene, result->faktor, &r.kraefte);
  double f3[4], s3[4];
  Aus(r.kraefte, f3);
  Aus(*S, s3);
  const double ss = s3[0] * s3[0] + s3[1] * s3[1] + s3[2] * s3[2];
  r.lastfaktor = ss > 0.0 ? (f3[0] * s3[0] + f3[1] * s3[1] + f3[2] * s3[2]) / ss : 0.0;
  r.ausnutzung = 1.0;
  Reset_BTN_Traglast();
  return r.status == 0;
}

// --- regula falsi with the Illinois correction ---------------------------------------------

int Calc_BTN_Bemessung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S,
                       const BTN_Bemessungsparameter* par, const BTN_Iterationsoptionen* opt,
                       BTN_Bemessung_Ergebnis* result, uint32_t mode) {
  if (!result || !q || !S || !par) return 0;
  const double e = kSuchtoleranz;
  result->traglast.status = 1;
  const double f_min = std::max(par->f_min, 0.0);
  const double f_max = std::max(par->f_max, f_min);
  Set_BTN_Faktorgrenzen(f_min, f_max);
  int total = 0;
  uint32_t flags = 0;
  auto ende = [&](double faktor) {
    result->flags = flags;
    result->faktor = faktor;
    result->traglast.iterationen = total;
    return result->traglast.status == 0 ? 1 : 0;
  };
  auto erf = [&](const BTN_Traglast_Ergebnis& r) {
    double lam = par->gamma;
    Calc_BTN_Erf_Sicherheit(q, &r.ebene, par->gamma, &lam, nullptr);
    return lam;
  };

  if (!Calc_BTN_Traglast(q, S, f_max, opt, &result->traglast, 0)) {
    total += result->traglast.iterationen;
    flags |= kBTN_Bem_KeinZustand;
    return ende(f_max);
  }
  total += result->traglast.iterationen;
  const double lam_max = erf(result->traglast);
  const double ratio = lam_max > 0.0 ? result->traglast.lastfaktor / lam_max : 1.0;
  if (ratio < 1.0 - e) {
    flags |= kBTN_Bem_MaxZuKlein;
    return ende(f_max);
  }
  if (ratio <= 1.0 + e) return ende(f_max);

  struct Ende {
    double f, g;
    BTN_Traglast_Ergebnis r;
  };
  Ende A = {f_max, ratio - 1.0, result->traglast};
  Ende Bb = {0.0, -1.0, result->traglast};
  Bb.r.ebene.eps0 = 0.0;
  Bb.r.ebene.kappa = 0.0;
  double gBs = -1.0, fenster = kFenster;
  const uint32_t solve_mode = mode | kBTN_Bem_Startebene | kBTN_Bem_Startfaktor;

  for (int runde = 0; runde < kSuchrunden; ++runde) {
    const double lo = std::min(A.f, Bb.f), hi = std::max(A.f, Bb.f);
    const double tol = (1.0 + lo) * e;
    if (hi - lo <= tol) {
      const Ende& E = A.f >= Bb.f ? A : Bb;
      result->traglast = E.r;
      return ende(E.f);
    }
    if (hi <= f_min + tol) {
      // The bracket has shrunk onto the minimum.
      const Ende& E = A.f == hi ? A : Bb;
      flags |= kBTN_Bem_Minimum;
      if (hi >= f_min - tol) {
        result->traglast = E.r;
        return ende(hi);
      }
      result->traglast.ebene = E.r.ebene;
      int ok = Calc_BTN_Traglast(q, S, f_min, opt, &result->traglast, kBTN_Traglast_Startebene);
      total += result->traglast.iterationen;
      if (!ok) {
        ok = Calc_BTN_Traglast(q, S, f_min, opt, &result->traglast, 0);
        total += result->traglast.iterationen;
      }
      if (ok) return ende(f_min);
      result->traglast = E.r;
      return ende(hi);
    }
    const double t = A.g / (A.g - gBs);
    const double f = t * Bb.f + (1.0 - t) * A.f;
    const BTN_Dehnungsebene P = Zwischenebene(A.r.ebene, Bb.r.ebene, t);
    if (std::fabs(A.g - Bb.g) < fenster) {
      result->faktor = f;
      result->traglast.ebene = P;
      if (Solve_BTN_Bemessung(q, S, par, opt, result, solve_mode)) {
        result->traglast.iterationen += total;
        return 1;
      }
      fenster *= 0.5;
      total += result->traglast.iterationen;
      Set_BTN_Faktorgrenzen(f_min, f_max);
    }
    result->traglast.ebene = P;
    int ok = Calc_BTN_Traglast(q, S, f, opt, &result->traglast, kBTN_Traglast_Startebene);
    total += result->traglast.iterationen;
    if (!ok) {
      ok = Calc_BTN_Traglast(q, S, f, opt, &result->traglast, 0);
      total += result->traglast.iterationen;
    }
    if (!ok) {
      flags |= kBTN_Bem_KeinZustand;
      return ende(f);
    }
    const double lam = erf(result->traglast);
    const double g = lam > 0.0 ? result->traglast.lastfaktor / lam - 1.0 : 0.0;
    if (std::fabs(g) <= e) return ende(f);
    if (g * A.g < 0.0) {
      Bb = A;
      gBs = A.g;
    } else {
      double m = 1.0 - g / A.g;  // Illinois: the end that stays loses weight
      if (m <= 0.0) m = 0.5;
      gBs *= m;
    }
    A = {f, g, result->traglast};
  }
  result->traglast = A.r;
  return ende(A.f);
}

// --- current-section check ---------------------------------------------------------------------

void Reset_BTN_Bemessung() {
  Reset_BTN_Aktueller_Querschnitt();
  B = Bemessungskontext{};
  Reset_BTN_Traglast();
}

int Calc_BTN_Elementwerte(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene,
                          BTN_Nachweis_Ergebnis* out) {
  if (!q || !ebene || !out) return 0;
  const double ca = std::cos(ebene->winkel), sa = std::sin(ebene->winkel);
  int k = 0;
  auto element = [&](const BTN_Spannungsdehnungslinie* l, double y, double z) {
    const double eps = ebene->eps0 + ebene->kappa * (y * ca + z * sa);
    if (k < kBTN_Elemente) {  // further points are left out; the design stands
      out->dehnung[k] = eps;
      Calc_BTN_Spannung(l, eps, &out->spannung[k]);
    }
    ++k;
  };
  for (int32_t i = 0; i < q->gruppen.count; ++i) {
    const auto* g = static_cast<const BTN_Querschnittsgruppe*>(q->gruppen.items[i]);
    if (g->art == kBTN_Punktgruppe || g->art == kBTN_Flaeche) {
      const int32_t n = g->glieder ? g->glieder->count : 0;
      if (n <= 0) return 0;
      for (int32_t j = 0; j < n; ++j) {
        const BTN_Querschnittsknoten* kn = nullptr;
        if (g->art == kBTN_Punktgruppe) {
          const auto* p = static_cast<const BTN_Querschnittspunkt*>(g->glieder->items[j]);
          kn = p ? p->knoten : nullptr;
        } else {
          const auto* e = static_cast<const BTN_Querschnittskante*>(g->glieder->items[j]);
          kn = e ? e->anfang : nullptr;
        }
        if (!kn) return 0;
        element(g->linie, kn->y, kn->z);
      }
    } else if (g->art == kBTN_Kreis && g->zentrum) {
      // The corners of the 32-gon with the circle's area.
      const double t = (g->radius < 0.0 ? -2.0 : 2.0) * kPi / 32.0;
      const double R =
          std::fabs(g->radius) * std::sqrt(2.0 * kPi / 32.0 / std::sin(2.0 * kPi / 32.0));
      for (int j = 0; j < 32; ++j) {
        element(g->linie, g->zentrum->y + R * std::cos(j * t), g->zentrum->z + R * std::sin(j * t));
      }
    } else {
      return 0;
    }
  }
  return 1;
}

namespace {

// Result of a limit state at factor f: load factor, plane, resisting forces over the load
// factor about the concrete centroid, strain extremes, element values.
int Ergebnis(BTN_Querschnitt* q, const BTN_Schnittgroessen& S, const BTN_Querschnittswerte& V,
             const BTN_Traglast_Ergebnis& r, double f, uint32_t flags, BTN_Nachweis_Ergebnis* out) {
  out->lastfaktor = r.lastfaktor;
  out->winkel_grad = r.ebene.winkel * 45.0 / std::atan(1.0);
  out->eps0 = r.ebene.eps0;
  out->faktor = f;
  out->flags = flags;
  BTN_Schnittgroessen F;
  if (!Calc_BTN_Schnittgroessen(q, &r.ebene, f, &F)) return 0;
  const double k = r.lastfaktor == 0.0 ? 0.0 : 1.0 / r.lastfaktor;
  out->NR = k * F.N;
  out->MyR = k * (F.My - V.zc * F.N);
  out->MzR = k * (F.Mz + V.yc * F.N);
  (void)S;
  BTN_Dehnungsextrema X;
  if (!Calc_BTN_Dehnungsextrema(q, &r.ebene, &X)) return 0;
  out->eps_stahl_min = X.stahl_min;
  out->eps_beton_min = X.beton_min;
  out->eps_beton_max = X.beton_max;
  out->eps_stahl_max = X.stahl_max;
  return Calc_BTN_Elementwerte(q, &r.ebene, out);
}

}  // namespace

int Check_BTN_Mindestbewehrung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S,
                               const BTN_Bemessungsparameter* par, const BTN_Querschnittswerte* V,
                               BTN_Nachweis_Ergebnis* out) {
  if (!q || !S || !par || !V || !out) return 0;
  if (par->f_min < 1e-4 || par->A_var <= 0.0 || V->A < 1e-4) return 0;
  BTN_Traglast_Ergebnis r{};
  if (!Calc_BTN_Traglast(q, S, par->f_min, &kNachweisOptionen, &r, 0)) return 0;
  BTN_Dehnungsextrema X;
  if (!Calc_BTN_Dehnungsextrema(q, &r.ebene, &X)) return 0;
  const double gamma =
      par->gamma >= 1e-4 ? par->gamma : Calc_BTN_Sicherheitsbeiwert(0.0, X.stahl_max);
  if (r.lastfaktor / gamma <= 1.0) return 0;  // the minimum is not enough: the search decides
  // The minimum reinforcement governs: report it with its own state, as the search does.
  return Ergebnis(q, *S, *V, r, par->f_min, kBTN_Bem_Minimum, out);
}

int Calc_BTN_Modus_Bemessung(BTN_Querschnitt* q, const BTN_Schnittgroessen* S,
                             const BTN_Bemessungsparameter* par, BTN_Nachweis_Ergebnis* out) {
  if (!q || !S || !par || !out) return 0;
  BTN_Querschnittswerte V;
  Calc_BTN_Querschnittswerte(q, kBTN_Maske_Beton, 1, &V);
  out->yc = V.yc;
  out->zc = V.zc;
  // Moments back to the origin: the computation works about the origin.
  const BTN_Schnittgroessen S0 = {S->N, S->My + V.zc * S->N, S->Mz - V.yc * S->N, 0.0};
  if (Check_BTN_Mindestbewehrung(q, &S0, par, &V, out)) return 1;
  BTN_Bemessung_Ergebnis d{};
  if (!Calc_BTN_Bemessung(q, &S0, par, &kNachweisOptionen, &d, 0) ||
      (d.flags & kBTN_Bem_KeinZustand)) {
    return 0;
  }
  return Ergebnis(q, S0, V, d.traglast, d.faktor, d.flags, out);
}

int Calc_BTN_Querschnittsnachweis(int modus, const BTN_Nachweis_Eingabe* in,
                                  BTN_Nachweis_Ergebnis* out) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  BTN_Querschnitt* q = Get_BTN_Aktueller_Querschnitt();
  if (!in || !q) return 0;
  double N = in->N, My = in->My, Mz = in->Mz;
  Invalidate_BTN_Querschnitt(q, kBTN_Gueltig_Alle);
  if (!Get_BTN_Last_Im_Schwerpunkt()) {
    BTN_Querschnittswerte V;
    Calc_BTN_Querschnittswerte(q, kBTN_Maske_Beton, 1, &V);
    My -= N * V.zc;
    Mz += N * V.yc;
  }
  int ok = 0;
  if (modus == 4) {
    const BTN_Schnittgroessen S = {N, My, Mz, 0.0};
    out->N = N;
    out->My = My;
    out->Mz = Mz;
    BTN_Querschnittswerte Vv, Vc;
    Calc_BTN_Querschnittswerte(q, kBTN_Maske_Variabel, 0, &Vv);
    Calc_BTN_Querschnittswerte(q, kBTN_Maske_Beton, 0, &Vc);
    const BTN_Bemessungsparameter par = {Vv.A <= 0.0 ? 0.0 : in->rho_min * 0.01 * Vc.A / Vv.A,
                                         in->f_max_pro_Ac * Vc.A * 100.0, Vv.A, in->gamma};
    ok = Calc_BTN_Modus_Bemessung(q, &S, &par, out);
  }
  if (!ok) std::memset(out, 0, sizeof *out);  // a cleared record: no result
  return ok;
}
