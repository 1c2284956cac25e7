// Stress-strain laws and internal forces of a strain plane.
#include "rcsection/laws.h"

#include <cmath>
#include <limits>

#include "rcsection/numeric.h"

double Betonkurve_EC2(double a, double k, double x) {
  return a * x * (k - x) / (1.0 + (k - 2.0) * x);
}

double Betonkurve_Parabel(double a, double n, double x) {
  return a * (1.0 - PowPositive(1.0 - x, n));
}

namespace {

inline double Betonkurve(int curveType, double a, double exponent, double x) {
  return curveType == 1 ? Betonkurve_EC2(a, exponent, x) : Betonkurve_Parabel(a, exponent, x);
}

// Gauss-Legendre rules on 0..1.
constexpr double kGauss3[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kWeight3[3] = {5.0 / 18.0, 4.0 / 9.0, 5.0 / 18.0};
constexpr double kGauss5[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                               0.9530899229693319};
constexpr double kWeight5[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                0.239314335249683, 0.1184634425280945};

// Constant stress s over z1..z2 of a strip of width bSlope·z + b0.
void Integrate_Beton_Konstant(double s, double bSlope, double b0, double z1, double z2, double* N,
                              double* M) {
  *N += s * (bSlope / 2.0 * (z2 * z2 - z1 * z1) + b0 * (z2 - z1));
  *M += s * (bSlope / 3.0 * (z2 * z2 * z2 - z1 * z1 * z1) + b0 / 2.0 * (z2 * z2 - z1 * z1));
}

// Curved stress over z1..z2: per-mille strain W + G·z, curve of the signed plateau stress
// sigmaP with the given reference strain and exponent.
void Integrate_Beton_Gauss(double b0, double bSlope, double z1, double z2, double W, double G,
                           int curveType, double sigmaP, double reference, double exponent,
                           double* N, double* M) {
  const bool five = curveType == 1 || exponent > 2.5 || std::fabs(bSlope) > 0.1 * b0;
  const int count = five ? 5 : 3;
  const double* t = five ? kGauss5 : kGauss3;
  const double* w = five ? kWeight5 : kWeight3;
  const double L = z2 - z1;
  for (int j = 0; j < count; ++j) {
    const double z = z1 + t[j] * L;
    const double x = std::fabs((W + G * z) / reference);
    const double F = Betonkurve(curveType, sigmaP, exponent, x) * w[j] * L * (bSlope * z + b0);
    *N += F;
    *M += F * z;
  }
}

}  // namespace

double Get_Betonspannung(const Qm_Betonlinie* law, double eps) {
  const double e = eps + law->eps_0;
  if (e > law->eps_ct_u) return 0.0;
  if (e < 0.0) {
    if (e <= law->eps_c2) return -law->fc;
    return Betonkurve(law->curveType, -law->fc, law->n, std::fabs(e / law->eps_c2));
  }
  if (e == 0.0 || law->eps_ct_u <= 0.0) return 0.0;
  if (e < law->eps_ct) return Betonkurve(law->curveType, law->fct, 1.0, std::fabs(e / law->eps_ct));
  return law->fct;
}

double Get_Stahlspannung(const Qm_Stahllinie* law, const Qm_Betonlinie* concrete, double eps) {
  const bool tension = eps > 0.0;
  const double fy = tension ? law->fy_t : law->fy_c;
  const double k = tension ? law->k_t : law->k_c;
  const double eu = tension ? law->eps_u_t : law->eps_u_c;
  const double E = tension ? law->E_t : law->E_c;
  const double s = eps * E;
  double sigma;
  if (RoundDigits(std::fabs(s) - fy, 2) <= 0.0) {
    sigma = s;
  } else {
    const double ey = fy / E, a = std::fabs(eu);
    double magnitude;
    if (a == ey) {
      magnitude = k * fy == fy ? fy : 1e100;
    } else {
      magnitude = fy + (k * fy - fy) / (a - ey) * (std::fabs(eps) - ey);
    }
    sigma = eps > 0.0 ? magnitude : -magnitude;
  }
  if (concrete != nullptr && law->subtractConcrete) sigma -= Get_Betonspannung(concrete, eps);
  return sigma;
}

double Dehnung_Linear(double z1, double e1, double z2, double e2, double z) {
  if (z2 == z1) {
    if (e1 == e2) return e1;
    return z < 0.0 ? -1e100 : 1e100;
  }
  return e1 + (e2 - e1) / (z2 - z1) * (z - z1);
}

void Calc_Betonresultierende(const Qm_Betonlinie* law, int nStrips, const double* zTop,
                             const double* zBot, const double* bSlope, const double* b0,
                             double eps_a, double eps_b, double z_a, double z_b, double* N,
                             double* M) {
  *N = *M = 0.0;
  if (z_b <= 0.0) return;
  // Per mille from here on.
  const double Ea = 1000.0 * (eps_a + law->eps_0);
  const double Eb = 1000.0 * (eps_b + law->eps_0);
  const double c2 = 1000.0 * law->eps_c2;
  const double ct = 1000.0 * law->eps_ct;
  const double ctu = 1000.0 * law->eps_ct_u;
  const double G = (Eb - Ea) / (z_b - z_a);
  if (G == 0.0) {
    const double s = Get_Betonspannung(law, eps_a);
    if (s == 0.0) return;
    for (int i = 0; i < nStrips; ++i)
      Integrate_Beton_Konstant(s, bSlope[i], b0[i], zTop[i], zBot[i], N, M);
    return;
  }
  const double W = Ea - G * z_a;
  const bool tension = ctu > 1e-5;
  const double inf = std::numeric_limits<double>::infinity();
  // Strain ranges (per mille) and the depths where the plane passes their bounds.
  auto depth = [&](double strain) { return (strain - W) / G; };
  struct Range {
    double lo, hi;  // strain bounds
    int kind;       // 0 constant, 1 curve
    double sigma, reference, exponent;
  };
  const Range ranges[4] = {
      {-inf, c2, 0, -law->fc, 0.0, 0.0},
      {c2, 0.0, 1, -law->fc, c2, law->n},
      {0.0, ct, 1, law->fct, ct, 1.0},
      {ct, ctu, 0, law->fct, 0.0, 0.0},
  };
  const int nRanges = tension ? 4 : 2;
  for (int r = 0; r < nRanges; ++r) {
    const Range& range = ranges[r];
    if (!(range.hi > range.lo)) continue;
    double za = range.lo == -inf ? (G > 0.0 ? -inf : inf) : depth(range.lo);
    double zb = depth(range.hi);
    if (za > zb) {
      const double t = za;
      za = zb;
      zb = t;
    }
    for (int i = 0; i < nStrips; ++i) {
      const double z1 = za > zTop[i] ? za : zTop[i];
      const double z2 = zb < zBot[i] ? zb : zBot[i];
      if (!(z2 > z1)) continue;
      if (range.kind == 0) {
        Integrate_Beton_Konstant(range.sigma, bSlope[i], b0[i], z1, z2, N, M);
      } else {
        Integrate_Beton_Gauss(b0[i], bSlope[i], z1, z2, W, G, law->curveType, range.sigma,
                              range.reference, range.exponent, N, M);
      }
    }
  }
}

int Qm_Lagengesetz(const double* depths, int n, int lawFlag, int i) {
  if (lawFlag != 0 || n != 2) return 2;
  const int shallower = depths[0] < depths[1] ? 0 : 1;
  return i == shallower ? 0 : 1;
}

int Calc_Qm_Schnittgroessen(const Qm_Struct* qm, const double* areas, const double* depths, int n,
                            double eps_top, double eps_bot, int lawFlag, double* N, double* M) {
  const Qm_Betonlinie* concrete = &qm->concrete;
  double Ns, Ms;
  Calc_Einzelstaebe(qm, 0.0, eps_top, qm->h, eps_bot, 0.0, &Ns, &Ms);
  double Nc, Mc;
  Calc_Betonresultierende(concrete, qm->nStrips, qm->zTop, qm->zBot, qm->bSlope, qm->b0, eps_top,
                          eps_bot, 0.0, qm->h, &Nc, &Mc);
  double Nl = 0.0, Ml = 0.0;
  if (n > 0) {
    const double kappa = (eps_bot - eps_top) / qm->h;
    for (int i = 0; i < n; ++i) {
      const int law = Qm_Lagengesetz(depths, n, lawFlag, i);
      const double eps = eps_top + kappa * depths[i];
      const double F = Get_Stahlspannung(&qm->steel[law], concrete, eps) * areas[i];
      Nl += F;
      Ml += F * depths[i];
    }
  }
  *N = Nc + Nl + Ns;
  *M = Mc + Ml + Ms - *N * qm->zRef;
  return 1;
}

double Calc_Zugschwerpunkt(int n, const double* areas, const double* depths,
                           const Qm_Betonlinie* concrete, const Qm_Stahllinie* laws, double eps_top,
                           double eps_bot, double h, double offset) {
  double sumF = 0.0, sumFz = 0.0;
  for (int i = 0; i < n && i < kQmMaxLayers; ++i) {
    const double eps = Dehnung_Linear(0.0, eps_top, h, eps_bot, depths[i]);
    const double F = Get_Stahlspannung(&laws[i], concrete, eps) * areas[i];
    if (F > 0.0) {
      sumF += F;
      sumFz += F * depths[i];
    }
  }
  if (sumF > -1e-10 && sumF < 1e-10) return -1.0;
  return sumFz / sumF - offset;
}
