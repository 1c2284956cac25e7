// Design of a reinforced-concrete section with layers of equal area.
#include "rcsection/gleich.h"

#include <cmath>

#include "rcsection/design.h"
#include "rcsection/laws.h"
#include "rcsection/numeric.h"
#include "rcsection/safety.h"

namespace {

Qm_Stahllinie sLagenlinien[kQmMaxLayers];  // every layer with steel law 3
double sFlaechen[kQmMaxLayers];            // trial areas of the concrete-alone design

inline bool Negativ(double x) { return x < 0.0; }  // a sign with 0 counting as positive

// The task of one design: section, layers and the unfactored load.
struct Aufgabe {
  Qm_Struct* s;
  const double* depths;
  int n;
  double N, M, gamma;
};

// A limit plane (pa at Za, pb at Zb of its side) with the common area of the layers.
struct Bewertung {
  double pa, pb;
  double gamma;
  double rN;   // force residual left by the common area
  double Mpl;  // moment of the section with the common area, about zRef
  double sumSigma, sumSigmaZ, sumAbsSigmaZ;
  double Nc, Mc;  // concrete force and its moment about zRef
  double A;       // common area of a layer
};

void Gesetze_Setzen(const Qm_Struct* s, int n) {
  for (int i = 0; i < n; ++i) sLagenlinien[i] = s->steel[2];
}

// Evaluates the plane with the factor gamma.
void Bewerten_Mit(const Aufgabe& a, const Qm_Seite& side, double pa, double pb, double gamma,
                  Bewertung* e) {
  e->pa = pa;
  e->pb = pb;
  e->gamma = gamma;
  double top, bot;
  Qm_Ebene(side, pa, pb, &top, &bot);
  e->rN = Calc_Gleiche_Lagen(a.s, sLagenlinien, a.depths, a.n, gamma * a.N, top, bot, &e->sumSigma,
                             &e->sumSigmaZ, &e->sumAbsSigmaZ, &e->Nc, &e->Mc, &e->Mpl, &e->A);
}

// The same with the given factor, or else the factor of the steel strain epsS.
void Bewerten(const Aufgabe& a, const Qm_Seite& side, double pa, double pb, double epsS,
              Bewertung* e) {
  Bewerten_Mit(a, side, pa, pb, Gamma_Erforderlich(a.gamma, epsS), e);
}

// The same with the steel strain of the plane at zs.
void Bewerten(const Aufgabe& a, const Qm_Seite& side, double pa, double pb, Bewertung* e) {
  Bewerten(a, side, pa, pb, Dehnung_Linear(side.Za, pa, side.Zb, pb, side.zs), e);
}

void Schreiben(const Aufgabe& a, const Qm_Seite& side, double pa, double pb, double gamma, double A,
               QmBemessungRes* res) {
  Qm_Ebene(side, pa, pb, &res->epsTop, &res->epsBot);
  Set_Lagendehnungen(a.s, res);
  res->gamma = gamma;
  res->As1 = res->As2 = A;
  res->AsTotal = a.n * A;
}

// Angle in degrees from the factored load (gN, gM) to the concrete resultant (Nc, Mc).
double Winkel_Grad(double gN, double gM, double Nc, double Mc) {
  const double pi = 4.0 * std::atan(1.0);
  return std::atan2(gN * Mc - gM * Nc, gN * Nc + gM * Mc) * 180.0 / pi;
}

// The force acts inside the section.
bool Innen(const Aufgabe& a) {
  const double e = a.N == 0.0 ? 1e100 : a.M / a.N + a.s->zRef;
  return 0.0 < e && e < a.s->h;
}

// --- design by the walk along the failure envelope -----------------------------------

// Evaluates the limit plane reached from (pa, pb) by the step t along the envelope; code
// is the result of the step.
Bewertung Verschoben(const Aufgabe& a, const Qm_Seite& side, double pa, double pb, double t,
                     int* code = nullptr) {
  const int r = Qm_Schritt(side, &pa, &pb, t);
  if (code != nullptr) *code = r;
  Bewertung e;
  Bewerten(a, side, pa, pb, &e);
  return e;
}

// Root search from a base plane: the moment residual of the plane moved by t.
struct Wurzelsuche {
  const Aufgabe* a;
  Qm_Seite side;
  double pa, pb;
};

double Bemessung_Nullstelle_cb(double t, void* data) {
  const Wurzelsuche& w = *static_cast<const Wurzelsuche*>(data);
  const Bewertung e = Verschoben(*w.a, w.side, w.pa, w.pb, t);
  return e.Mpl - e.gamma * w.a->M;
}

// The concrete nearly carries the load: the least common area, in steps of 0.5 mm² of the
// total, for which the section reaches the required factor.
bool Beton_Mit_Mindestflaeche(const Aufgabe& a, const Qm_Seite& side, QmBemessungRes* res) {
  for (int k = 0; k <= 100; ++k) {
    const double total = k * 0.0000005;
    for (int i = 0; i < a.n; ++i) sFlaechen[i] = total / a.n;
    double phi, top, bot;
    const int r =
        k == 0 ? Calc_Sicherheit(a.s, nullptr, nullptr, 0, a.N, a.M, 1, &phi, &top, &bot)
               : Calc_Sicherheit(a.s, sFlaechen, a.depths, a.n, a.N, a.M, 1, &phi, &top, &bot);
    if (r != 0) continue;
    const double epsS = Dehnung_Linear(0.0, top, a.s->h, bot, side.zs);
    const double required = Gamma_Erforderlich(a.gamma, epsS);
    if (RoundDigits(phi - required, 2) >= 0.0) {
      res->epsTop = top;
      res->epsBot = bot;
      Set_Lagendehnungen(a.s, res);
      res->gamma = phi;
      res->As1 = res->As2 = total / a.n;
      res->AsTotal = total;
      return true;
    }
  }
  return false;
}

// --- design by strain domains -------------------------------------------------------

// Start plane of a run by its code: strains at the compressed edge and at the other edge,
// and the domain.
void Startebene(int code, const Qm_Seite& s, double esu, double ey, double* ec, double* eo,
                int* domain) {
  switch (code) {
    case 0:  // pure tension
      *ec = *eo = esu;
      *domain = 1;
      break;
    case 1:
      *ec = 0.0;
      *eo = Dehnung_Linear(s.Za, 0.0, s.zs, esu, s.Zb);
      *domain = 1;
      break;
    case 2:
      *ec = 0.5 * s.eps_cu;
      *eo = Dehnung_Linear(s.Za, *ec, s.zs, esu, s.Zb);
      *domain = 2;
      break;
    case 3:
      *ec = s.eps_cu;
      *eo = 0.0;
      *domain = 4;
      break;
    case 4:
      *ec = s.eps_cu;
      *eo = Dehnung_Linear(s.Za, s.eps_cu, s.zs, ey, s.Zb);
      *domain = 4;
      break;
    default:  // uniform compression
      *ec = *eo = s.eps_c2;
      *domain = 5;
  }
}

}  // namespace

double Calc_Gleiche_Lagen(const Qm_Struct* s, const Qm_Stahllinie* laws, const double* depths,
                          int n, double N, double epsTop, double epsBot, double* sumSigma,
                          double* sumSigmaZ, double* sumAbsSigmaZ, double* Nc, double* Mc,
                          double* M, double* A) {
  const Qm_Betonlinie* c = &s->concrete;
  const double h = s->h, zRef = s->zRef;
  double Nb, Mb;
  Calc_Einzelstaebe(s, 0.0, epsTop, h, epsBot, zRef, &Nb, &Mb);
  *sumSigma = *sumSigmaZ = *sumAbsSigmaZ = 0.0;
  for (int i = 0; i < n; ++i) {
    const double eps = Dehnung_Linear(0.0, epsTop, h, epsBot, depths[i]);
    const double sigma = Get_Stahlspannung(&laws[i], c, eps);
    *sumSigma += sigma;
    *sumSigmaZ += sigma * (depths[i] - zRef);
    *sumAbsSigmaZ += std::fabs(sigma) * std::fabs(depths[i] - zRef);
  }
  Calc_Betonresultierende(c, s->nStrips, s->zTop, s->zBot, s->bSlope, s->b0, epsTop, epsBot, 0.0, h,
                          Nc, Mc);
  *A = *sumSigma == 0.0 ? 0.0 : (N - Nb - *Nc) / *sumSigma;
  const bool cut = !(*A > 0.0);
  if (cut) *A = 0.0;
  *Mc -= zRef * *Nc;
  *M = *A * *sumSigmaZ + *Mc + Mb;
  // The area satisfies N exactly unless it was cut to 0 (no rounding residue: the designs
  // test this residual for 0).
  return cut ? N - Nb - *Nc : 0.0;
}

int Calc_Bemessung_Gleich(Qm_Struct* section, const double* depths, int n, double N, double M,
                          double gamma, QmBemessungRes* res) {
  const double h = section->h;
  double tolN = std::fmin(0.001 * N, 0.005 * h);
  if (!(tolN > 0.003)) tolN = 0.003;
  double tolM = std::fmin(0.001 * M, 0.001 * 24.999999999999996 * h * h);
  if (!(tolM > 0.003)) tolM = 0.003;
  constexpr int kBudget = 5000;  // steps of one side pass
  Gesetze_Setzen(section, n);
  const Aufgabe a{section, depths, n, N, M, gamma};
  const bool top = M >= 0.0, inside = Innen(a);
  auto rM = [&](const Bewertung& e) { return e.Mpl - e.gamma * M; };
  Qm_Seite side = Get_Qm_Seite(section, nullptr, 0, 1, top);
  // A plane within both tolerances is the design.
  auto taken = [&](const Bewertung& e) {
    if (!(std::fabs(e.rN) < tolN && std::fabs(rM(e)) < tolM)) return false;
    Schreiben(a, side, e.pa, e.pb, e.gamma, e.A, res);
    return true;
  };
  bool concreteTried = false;  // the concrete-alone design, once per call
  // Concrete nearly carries the load in its direction.
  auto concreteCarries = [&](const Bewertung& e) {
    const double gN = e.gamma * N, gM = e.gamma * M;
    return inside && gN < 0.00001 && e.Nc < 0.00001 && std::fabs(e.Nc) >= 0.95 * std::fabs(gN) &&
           std::fabs(e.Mc) >= 0.95 * std::fabs(gM) &&
           std::fabs(Winkel_Grad(gN, gM, e.Nc, e.Mc)) < 15.0;
  };
  Bewertung last{};
  for (int pass = 0; pass < 3; ++pass) {
    // The other side once, then the first side again with finer walks; a section of one
    // strip has one side pass only.
    if (pass > 0 && section->nStrips <= 1) break;
    side = Get_Qm_Seite(section, nullptr, 0, 1, pass == 1 ? !top : top);
    int subdivisions = pass == 2 ? 100 : 5;
    const double far = Dehnung_Linear(side.Za, side.eps_cu, side.zs, side.eps_s, side.Zb);
    double walk = -1.1 * ((far - side.eps_cu) + (far - side.eps_c2));  // towards compression
    double basePa = side.eps_s, basePb = side.eps_s;                   // pure tension
    int steps = 0;
    for (bool budget = true; budget;) {
      Bewertung cur;
      Bewerten(a, side, basePa, basePb, &cur);
      last = cur;
      if (taken(cur)) return 0;
      const double step = walk / subdivisions;
      double walked = 0.0;
      bool bracketFound = false;
      double nextPa = basePa, nextPb = basePb;
      for (;;) {
        if (++steps > kBudget) {
          budget = false;
          break;
        }
        const Bewertung previous = cur;
        int r;
        cur = last = Verschoben(a, side, previous.pa, previous.pb, step, &r);
        walked += step;
        const bool flatN = Klein(previous.rN) || Klein(cur.rN);
        const bool bracket =
            (Negativ(rM(previous)) != Negativ(rM(cur)) && flatN) ||
            (Negativ(previous.rN) != Negativ(cur.rN) && !Klein(previous.rN) && !Klein(cur.rN));
        if (bracket) {
          bracketFound = true;
          nextPa = previous.pa;
          nextPb = previous.pb;
          if (taken(cur)) return 0;
          Wurzelsuche context{&a, side, previous.pa, previous.pb};
          int status = 0;
          const double t = ZeroBrentD(0.0, step, Bemessung_Nullstelle_cb, 1000, 1e-20, 0.1 * tolM,
                                      &context, &status);
          if (status >= 1) {
            last = Verschoben(a, side, previous.pa, previous.pb, t);
            if (taken(last)) return 0;
          }
        }
        if (!concreteTried && concreteCarries(last)) {
          concreteTried = true;
          if (Beton_Mit_Mindestflaeche(a, side, res)) return 0;
        }
        if (r == -2 || walked <= walk) break;
      }
      // The next walk: ten times finer, over the step of the last bracket.
      subdivisions *= 10;
      if (bracketFound) {
        basePa = nextPa;
        basePb = nextPb;
        walk = step;
      }
    }
  }
  Schreiben(a, side, last.pa, last.pb, last.gamma, last.A, res);
  return 1;
}

namespace {

// Almost no moment: the uniformly strained planes, at the steel limit in tension and at
// eps_c2 in compression, with the factors of DIN 1045 (1988) 17.2.2 unless one is given.
// True (with the code to return) when such a plane is the design.
bool Gleichmaessige_Ebene(const Aufgabe& a, const Qm_Seite& side, double esu, QmBemessungRes* res,
                          int* rc) {
  const double N = a.N, gamma = a.gamma;
  if (N == 0.0) {
    Schreiben(a, side, 0.0, 0.0, 1e100, 0.0, res);
    *rc = 0;
    return true;
  }
  const bool given = Gamma_Gegeben(gamma);
  Bewertung e;
  int code;
  if (N > 0.0) {
    Bewerten_Mit(a, side, esu, esu, given ? gamma : 1.75, &e);
    code = Klein(e.rN) ? 0 : 1;
  } else {
    Bewerten_Mit(a, side, side.eps_c2, side.eps_c2, given ? gamma : 2.1, &e);
    code = 1;
    if (Klein(e.rN)) {
      code = 0;
    } else if (e.Nc <= e.gamma * N) {
      e.A = 0.0;
      e.gamma = e.Nc / N;  // what the concrete alone provides
      code = 0;
    }
  }
  if (!Klein(e.Mpl)) return false;
  Schreiben(a, side, e.pa, e.pb, e.gamma, e.A, res);
  *rc = code;
  return true;
}

// The codes of the three start planes (see Startebene) in the order the runs try them: by
// the eccentricity of the load against the section and its layers.
struct Startfolge {
  int codes[3];
};

Startfolge Start_Reihenfolge(const Aufgabe& a, const Qm_Seite& side) {
  const Qm_Struct* section = a.s;
  const double N = a.N, M = a.M, gamma = a.gamma, h = section->h;
  const double e = N == 0.0 ? 1e100 : M / N + section->zRef;
  if (e < section->zTop[0] || e > section->zBot[section->nStrips - 1]) return {{3, 2, 4}};
  if (N > 0.0) {
    if (std::fabs(M / N) / h <= 0.01) return {{0, 1, 2}};
    const double de = std::fmin(std::fabs(e - side.Za), std::fabs(e - side.Zb));
    if (de / h > 0.3) return {{1, 0, 2}};
    return {{2, 1, 3}};
  }
  if (M == 0.0) return {{5, 4, 3}};
  if (std::fabs(M / N) < 0.05) return {{3, 5, 4}};
  Bewertung u;
  Bewerten_Mit(a, side, side.eps_c2, side.eps_c2, Gamma_Gegeben(gamma) ? gamma : 2.1, &u);
  if (u.rN == 0.0 && u.Mpl >= 0.00001) return {{3, 5, 4}};
  return {{4, 3, 5}};
}

// Direction g and length t of a move of the plane for the moment: by the curvature the
// moment ratio asks for, scaled by the moment factor f, within 0.1 sM and sM.
struct Momentenschritt {
  double g, t;
};

Momentenschritt Schritt_Moment(const Bewertung& cur, double M, double r, double h, double ec,
                               double eo, double f, double sM) {
  double g, t;
  if (M != 0.0 && !Klein(cur.Mpl)) {
    const double kappa = (eo - ec) / h;
    g = (cur.gamma * M / cur.Mpl * kappa - kappa) * f;
    t = std::fmin(std::fmax(std::fabs(g * h), 0.1 * sM), sM);
  } else if (M != 0.0) {
    g = Negativ(r) ? -1.0 : 1.0;
    t = sM;
  } else if (!Klein(cur.Mpl)) {
    g = Negativ(cur.Mpl) ? -1.0 : 1.0;
    t = sM;
  } else {
    g = 1.0;
    t = 0.0;
  }
  return {g, t};
}

// Domain of a moved plane (strain domains 1 to 5, EN 1992-1-1 Fig. 6.1): the steel strain
// within eps_su, the compressed edge within eps_cu, the pivot at eps_c2 once the whole
// section is compressed. Returns the steel strain at zs.
double Bereich_Nachfuehren(const Qm_Seite& side, double esu, double ey, double* pec, double* peo,
                           int* pdomain) {
  double &ec = *pec, &eo = *peo;
  int& domain = *pdomain;
  const double cu = side.eps_cu, c2 = side.eps_c2;
  if (domain <= 2) eo = Dehnung_Linear(side.Za, ec, side.zs, esu, side.Zb);
  const double eoP = std::fmax(eo, c2);
  const double ecLim =
      eo >= 0.0 ? cu : std::fmax(cu, Dehnung_Linear(side.zc, c2, side.Zb, eoP, side.Za));
  double es = Dehnung_Linear(side.Za, ec, side.Zb, eo, side.zs);
  if (domain <= 2) {
    if (ec > esu) {
      ec = esu;
      domain = 1;
    } else if (ec >= 0.0) {
    } else if (ec >= ecLim) {
      domain = 2;
    } else {
      ec = ecLim;
      domain = 3;
    }
  } else if (es > esu) {
    eo = Dehnung_Linear(side.Za, ec, side.zs, esu, side.Zb);
    es = esu;
    domain = 2;
  } else if (es >= ey) {
    domain = 3;
  } else if (eo >= 0.0) {
    domain = 4;
  } else {
    domain = 5;
    eo = eoP;
    ec = ecLim;
  }
  return es;
}

// The concrete alone carries the factored load in its direction: the same signs, at least
// the load and within 15 degrees of it.
bool Beton_In_Lastrichtung(const Bewertung& cur, double N, double M) {
  const double gN = cur.gamma * N, gM = cur.gamma * M;
  return gN < 0.00001 && Negativ(cur.Nc) == Negativ(gN) && std::fabs(cur.Nc) >= std::fabs(gN) &&
         Negativ(cur.Mc) == Negativ(gM) && std::fabs(cur.Mc) >= std::fabs(gM) &&
         std::fabs(Winkel_Grad(gN, gM, cur.Nc, cur.Mc)) < 15.0;
}

// The approximate state of the least force residual, taken when no run converges.
struct Bester {
  bool kept = false;
  double rN = 1e100, A = 0.0, ec = 0.0, eo = 0.0, gamma = 0.0;
  bool top = true;
  void Merken(const Bewertung& cur, double pec, double peo, bool ptop) {
    kept = true;
    rN = cur.rN;
    A = cur.A;
    ec = pec;
    eo = peo;
    gamma = cur.gamma;
    top = ptop;
  }
};

// Steps of the moment and of the force from adjustment 500 of a run on: at least 0.0001
// there, then shrinking linearly to 0 at the last adjustment.
void Schritte_Begrenzen(int i, int schritte, double* sM, double* sN) {
  if (i == 500) {
    *sM = std::fmax(*sM, 0.0001);
    *sN = std::fmax(*sN, 0.0001);
  }
  if (i >= 500) {
    const double cap = 0.0001 * (schritte - i) / schritte;
    *sM = std::fmin(*sM, cap);
    *sN = std::fmin(*sN, cap);
  }
}

// The check of the section without layers; true (with the code to return) when it fails or
// the concrete alone reaches the required factor, false when the design goes on.
bool Ohne_Lagen(const Aufgabe& a, const Qm_Seite& side, QmBemessungRes* res, int* rc) {
  double phi, ft, fb;
  const int c = Calc_Sicherheit(a.s, nullptr, nullptr, 0, a.N, a.M, 1, &phi, &ft, &fb);
  const double fa = side.top ? ft : fb, fo = side.top ? fb : ft;
  if (c > 0) {
    Schreiben(a, side, fa, fo, phi, 0.0, res);
    *rc = c;
    return true;
  }
  const double fs = Dehnung_Linear(side.Za, fa, side.Zb, fo, side.zs);
  const double required = Gamma_Erforderlich(a.gamma, fs);
  if (phi < required) return false;
  Schreiben(a, side, fa, fo, phi, 0.0, res);
  *rc = 0;
  return true;
}

}  // namespace

int Calc_Bemessung_Gleich_Suche(Qm_Struct* section, const double* depths, int n, double N, double M,
                                double gamma, QmBemessungRes* res) {
  Gesetze_Setzen(section, n);
  const Qm_Stahllinie& law3 = section->steel[2];
  const double esu = law3.eps_u_t, ey = law3.fy_t / law3.E_t;
  const double h = section->h;
  constexpr double kTol = 0.0025;  // of the relative moment residual and of the force residual
  constexpr int kSchritte = 1000;  // adjustments of one run
  double f = 0.1;                  // moment factor, kept over the runs of the call
  const bool top0 = M >= 0.0;
  Aufgabe a{section, depths, n, N, M, gamma};
  const bool inside = Innen(a);
  Qm_Seite side = Get_Qm_Seite(section, nullptr, 0, 1, top0);

  if (Klein(M)) {
    a.M = M = 0.0;
    int rc;
    if (Gleichmaessige_Ebene(a, side, esu, res, &rc)) return rc;
  }
  const Startfolge start = Start_Reihenfolge(a, side);

  Bester best;
  bool concreteChecked = false;
  const int runs = section->nStrips > 1 ? 6 : 3;
  for (int run = 0; run < runs; ++run) {
    const int code = start.codes[run % 3];
    side = Get_Qm_Seite(section, nullptr, 0, 1, run < 3 ? top0 : !top0);
    for (bool again = true; again;) {
      again = false;
      double ec, eo;
      int domain;
      Startebene(code, side, esu, ey, &ec, &eo, &domain);
      Bewertung cur;
      Bewerten(a, side, ec, eo, &cur);
      double r = cur.gamma * M - cur.Mpl;
      auto relative = [&](const Bewertung& b, double residual) {
        if (M == 0.0) return Klein(b.Mpl) ? 0.0 : 1e100;
        return std::fabs(residual) / std::fabs(b.gamma * M);
      };
      double rho = relative(cur, r);
      double sM = 0.0001, sN = 0.0001, d = 1.0;
      double rPrev = r, rNPrev = cur.rN;
      for (int i = 0;;) {
        if (rho <= kTol && std::fabs(cur.rN) <= kTol) {
          Schreiben(a, side, ec, eo, cur.gamma, cur.A, res);
          return 0;
        }
        if (cur.rN == 0.0) {
          // The common area satisfies N: move the plane for the moment.
          if (domain == 1 && n == 2 && i > 500 && Klein(r - rPrev)) {
            // Stuck at the steel limit: the free-area design with the larger area in
            // both layers.
            const int c = Calc_Qm_Bemessung(section, N, M, gamma, 0, res);
            if (c != 0) return c;
            const double A = std::fmax(res->As1, res->As2);
            res->As1 = res->As2 = A;
            res->AsTotal = 2.0 * A;
            return -1;
          }
          if (!(Negativ(r) == Negativ(rPrev) && Klein(rNPrev))) {
            f *= 0.5;
            sM *= 0.5;
          }
          Momentenschritt s = Schritt_Moment(cur, M, r, h, ec, eo, f, sM);
          if (M != 0.0 ? std::fabs(r) > std::fabs(rPrev) : std::fabs(r) >= std::fabs(rPrev)) {
            sM *= 0.75;
            d = -d;
          }
          s.g *= d;
          const bool up = s.g > 0.0 || (s.g == 0.0 && eo < 0.0);
          if (domain <= 2) {
            ec += up ? -s.t : s.t;
          } else {
            eo += up ? s.t : -s.t;
          }
        } else {
          // Move the plane for the axial force.
          if (Negativ(cur.rN) != Negativ(rNPrev) || Klein(rNPrev)) sN *= 0.5;
          const double s = cur.rN <= 0.0 ? -sN : sN;
          if (domain <= 2) {
            ec += s;
          } else {
            eo += s;
          }
        }
        const double es = Bereich_Nachfuehren(side, esu, ey, &ec, &eo, &domain);
        rPrev = r;
        rNPrev = cur.rN;
        Bewerten(a, side, ec, eo, es, &cur);
        r = cur.gamma * M - cur.Mpl;
        rho = relative(cur, r);
        // The layer stresses nearly cancel: the area follows from the moment.
        if (Klein(cur.A) && rho >= 0.00001 && std::fabs(cur.sumSigma) < 0.001 * law3.fy_t &&
            !Klein(cur.sumAbsSigmaZ)) {
          rPrev = std::fabs(r);
          cur.A = std::fabs(r) / cur.sumAbsSigmaZ;
          if (std::fabs(cur.rN) < 0.5) {
            cur.rN = 0.0;
            rho = 0.0;
          } else if (cur.rN < best.rN) {
            best.Merken(cur, ec, eo, side.top);
          }
        }
        // The concrete alone carries the load in its direction: a check without layers.
        if (!concreteChecked && inside && Beton_In_Lastrichtung(cur, N, M)) {
          concreteChecked = true;
          int rc;
          if (Ohne_Lagen(a, side, res, &rc)) return rc;
          again = true;  // the run starts again
          break;
        }
        ++i;
        Schritte_Begrenzen(i, kSchritte, &sM, &sN);
        if (i >= kSchritte) break;
      }
    }
  }
  if (!best.kept) return 1;
  side = Get_Qm_Seite(section, nullptr, 0, 1, best.top);
  Schreiben(a, side, best.ec, best.eo, best.gamma, best.A, res);
  return -2;
}
