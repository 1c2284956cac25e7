// Section design iteration: limit strain state and layer areas for N and M.
#include "rcsection/iteration.h"

#include <cmath>

#include "rcsection/laws.h"
#include "rcsection/numeric.h"

void Init_Lagenergebnis(Qm_Lagenergebnis* result, const Qm_Lage* upper, const Qm_Lage* lower) {
  for (int i = 0; i < upper->nBars; ++i) result->asUpper[i] = 0.0;
  for (int i = 0; i < lower->nBars; ++i) result->asLower[i] = 0.0;
  result->epsEdge = result->epsLayer = result->zResultant = 0.0;
}

double Calc_Stahlmoment(const Qm_Lage* layer, const Qm_Dehnungsgrenzen*,
                        const Qm_Betonlinie* concrete, const Qm_Stahllinie* law, double F0,
                        double eps1, double z1, double eps2, double z2, double* area, int nBars,
                        const double* barArea, const double* barZ) {
  const double e = (eps1 - eps2) / (z1 - z2);
  auto strain = [&](double z) { return eps1 - z1 * e + e * z; };
  double SF = 0.0, SM = 0.0;
  for (int i = 0; i < nBars; ++i) {
    const double F = Get_Stahlspannung(law, concrete, 0.001 * strain(barZ[i])) * barArea[i];
    SF += F;
    SM += F * barZ[i];
  }
  double R = -F0 - SF;  // force the tension layer must carry
  double total = 0.0, moment = 0.0, sigma = 0.0;
  bool placed = false;
  for (int j = 0; j < layer->nBars; ++j) {
    const double z = layer->barZ[j];
    sigma = Get_Stahlspannung(law, concrete, 0.001 * strain(z));
    const double w = sigma * layer->barCap[j];
    if (R <= w) {
      total += std::fabs(sigma) < 1e-5 ? 0.0 : R / sigma;
      moment += R * z;
      placed = true;
      break;
    }
    total += layer->barCap[j];
    moment += w * z;
    R -= w;
  }
  if (!placed && layer->nBars > 0) {  // the rest at the last bar
    total += std::fabs(sigma) < 1e-5 ? 0.0 : R / sigma;
    moment += R * layer->barZ[layer->nBars - 1];
  }
  *area = total;
  return SM + moment;
}

int Verteile_Lage(Qm_Lagenergebnis* result, const Qm_Lage* layer, int lowerFlag, double area,
                  double epsEdge, double epsLayer) {
  double* as = lowerFlag ? result->asLower : result->asUpper;
  double rest = area;
  for (int j = 0; j < layer->nBars; ++j) {
    const double share = rest < layer->barCap[j] ? rest : layer->barCap[j];
    as[j] = share;
    rest -= share;
  }
  result->epsEdge = epsEdge;
  result->epsLayer = epsLayer;
  if (rest > 0.0 && layer->nBars > 0) {
    as[layer->nBars - 1] += rest;
    return 0;
  }
  return 1;
}

namespace {

// Force couples between tension bars and compression bars; sign +1 with the tension bars
// below (positive moments), -1 with them above (negative moments).
int Kraeftepaare(double* asTension, double* asCompression, const Qm_Lage* tension,
                 const Qm_Lage* compression, double dM, double eps1, double eps2, double z1,
                 double z2, double sign) {
  const double e = (eps1 - eps2) / (z1 - z2);
  auto strain = [&](double z) { return eps1 - z1 * e + e * z; };
  for (int couples = 0;;) {
    bool added = false;
    for (int j = 0; j < tension->nBars && !added; ++j) {
      const double rt = tension->barCap[j] - asTension[j];
      if (!(rt > 0.0)) continue;
      const double st = std::fmin(tension->fy, tension->eStrich * strain(tension->barZ[j]));
      if (!(st > 0.0)) continue;  // this bar is not in tension on the plane
      int k = -1;
      double sc = 0.0;
      for (int i = 0; i < compression->nBars; ++i) {
        sc = std::fmin(compression->fy, -compression->eStrich * strain(compression->barZ[i]));
        if (compression->barCap[i] - asCompression[i] > 0.0 && sc > 0.0) {
          k = i;
          break;
        }
      }
      if (k < 0) continue;
      const double rc = compression->barCap[k] - asCompression[k];
      double g = std::fmin(sc * rc, st * rt);
      const double m = g * (tension->barZ[j] - compression->barZ[k]);
      if (sign * dM <= sign * m) {
        g *= dM / m;
        asTension[j] += g / st;
        asCompression[k] += g / sc;
        return -1;
      }
      asTension[j] += g / st;
      asCompression[k] += g / sc;
      dM -= m;
      added = true;
    }
    if (!added || couples++ > 10000) return 0;
  }
}

// One branch of the iteration: the compressed edge at the top (positive) or at the bottom.
struct Zweig {
  const Qm_Streifenkopie* strips;
  const Qm_Lage* tension;
  const Qm_Lage* compression;
  const Qm_Dehnungsgrenzen* limits;
  const Qm_Betonlinie* concrete;
  const Qm_Stahllinie* law;  // law of the tension layer
  bool positive;
  double Nt, F;  // target normal force and moment about the top edge
  int nBars;
  const double* barArea;
  const double* barZ;

  // Internal moment about the top edge of the plane with the compressed edge at epsEdge
  // and the tension layer at epsS (‰).
  double K(double epsEdge, double epsS, double* Nc, double* Mc, double* area,
           double* steelMoment) const {
    const double zt = tension->barZ[0];
    const Qm_Streifenkopie& s = *strips;
    double e1, z1, e2, z2;
    if (positive) {
      e1 = epsEdge, z1 = 0.0, e2 = epsS, z2 = zt;
    } else {
      e1 = epsS, z1 = zt, e2 = epsEdge, z2 = s.h;
    }
    Calc_Betonresultierende(concrete, s.nStrips, s.zTop, s.zBot, s.bSlope, s.b0, 0.001 * e1,
                            0.001 * e2, z1, z2, Nc, Mc);
    *steelMoment = Calc_Stahlmoment(tension, limits, concrete, law, *Nc - Nt, e1, z1, e2, z2, area,
                                    nBars, barArea, barZ);
    return *Mc + *steelMoment;
  }

  int Run(Qm_Lagenergebnis* result, double* tol) const {
    const double sg = positive ? 1.0 : -1.0;
    const int lowerFlag = positive ? 1 : 0;
    result->lowerInTension = lowerFlag;
    const double cu = limits->eps_cu, su = limits->eps_su, lim = limits->eps_lim;
    double Nc, Mc, area, steel;
    const double K1 = K(cu, su, &Nc, &Mc, &area, &steel);
    // Regula falsi on the free strain between a = (ea, Ka) and b = (eb, Kb).
    bool edgeFree;  // the compressed edge's strain is the unknown, else the steel's
    double ea, Ka, eb, Kb;
    if (sg * K1 > sg * F) {
      // Stronger than needed even at the largest steel strain: less concrete strain.
      const double o = std::fabs(F - K1) * 0.0001;
      if (o > *tol) *tol = std::fmin(o, 1000.0 * *tol);
      edgeFree = true;
      ea = 0.0, Ka = sg * steel < sg * K1 ? steel : 0.0;
      eb = cu, Kb = K1;
    } else {
      const double K2 = K(cu, lim, &Nc, &Mc, &area, &steel);
      if (sg * K2 <= sg * F) {
        // Compression reinforcement: the plane stays at eps_cu / eps_lim, force couples
        // take the rest of the moment.
        result->zResultant = std::fabs(Nc) < 1e-5 ? 0.0 : std::fabs(Mc / Nc);
        if (!Verteile_Lage(result, tension, lowerFlag, area, cu, lim)) return 0;
        const double zt = tension->barZ[0];
        if (positive) {
          return Kraeftepaare_Zug_Unten(result, tension, compression, F - K2, cu, lim, 0.0, zt);
        }
        return Kraeftepaare_Zug_Oben(result, compression, tension, F - K2, lim, cu, zt, strips->h);
      }
      edgeFree = false;
      ea = su, Ka = K1;
      eb = lim, Kb = K2;
    }
    for (int step = 0; step < 10000; ++step) {
      if (std::fabs(Kb - Ka) < 1e-15) return 0;
      const double e = ea + (F - Ka) * (eb - ea) / (Kb - Ka);
      if (e > 5e99) return 0;
      const double epsEdge = edgeFree ? e : cu, epsS = edgeFree ? su : e;
      const double k = K(epsEdge, epsS, &Nc, &Mc, &area, &steel);
      if (std::fabs(F - k) < *tol) {
        result->zResultant = std::fabs(Nc) < 1e-5 ? 0.0 : std::fabs(Mc / Nc);
        return Verteile_Lage(result, tension, lowerFlag, area, epsEdge, epsS);
      }
      if (sg * F > sg * k) {
        ea = e, Ka = k;
      } else {
        eb = e, Kb = k;
      }
    }
    return 0;
  }
};

}  // namespace

int Kraeftepaare_Zug_Unten(Qm_Lagenergebnis* result, const Qm_Lage* tension,
                           const Qm_Lage* compression, double dM, double eps1, double eps2,
                           double z1, double z2) {
  return Kraeftepaare(result->asLower, result->asUpper, tension, compression, dM, eps1, eps2, z1,
                      z2, 1.0);
}

int Kraeftepaare_Zug_Oben(Qm_Lagenergebnis* result, const Qm_Lage* compression,
                          const Qm_Lage* tension, double dM, double eps1, double eps2, double z1,
                          double z2) {
  return Kraeftepaare(result->asUpper, result->asLower, tension, compression, dM, eps1, eps2, z1,
                      z2, -1.0);
}

int Bemessung_Iteration(const Qm_Streifenkopie* strips, const Qm_Lage* upper, const Qm_Lage* lower,
                        const Qm_Dehnungsgrenzen* limits, const Qm_Betonlinie* concrete,
                        const Qm_Stahllinie* lawUpper, const Qm_Stahllinie* lawLower,
                        int belowUpper, double N, double M, double gamma, int nBars,
                        const double* barArea, const double* barZ, Qm_Lagenergebnis* result) {
  if (std::fabs(M) < 0.0001) M = 0.0;
  const double Nt = gamma * N;
  const double F = gamma * (N * strips->zRef + M);
  double tol = 0.001;
  const Zweig positive{strips, lower, upper, limits, concrete, lawLower,
                       true,   Nt,    F,     nBars,  barArea,  barZ};
  const Zweig negative{strips, upper, lower, limits, concrete, lawUpper,
                       false,  Nt,    F,     nBars,  barArea,  barZ};
  Init_Lagenergebnis(result, upper, lower);
  result->lowerInTension = M >= 0.0 ? 1 : 0;
  if (M == 0.0 && RoundDigits(std::fabs(N), 3) == 0.0) return 1;
  if (M != 0.0) {
    const int r = (M > 0.0 ? positive : negative).Run(result, &tol);
    if (r != 0) return r;
    // A failed attempt may have written part of a layer: start the second one clean.
    Init_Lagenergebnis(result, upper, lower);
  }
  return (belowUpper ? positive : negative).Run(result, &tol);
}
