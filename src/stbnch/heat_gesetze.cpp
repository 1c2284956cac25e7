// Thermal laws of the fire temperature field: gas temperature of the standard fire, convection
// and radiation at the exposed faces (EN 1991-1-2 3), conductivity, specific heat and density of
// concrete (EN 1992-1-2 3.3).
#include <algorithm>
#include <cmath>

#include "stbnch/heat.h"
#include "stbnch/heat_intern.h"

namespace {

using heat_intern::kKelvin;
using heat_intern::kSigma;
using heat_intern::kThetaMax;

}  // namespace

// --- thermal laws -------------------------------------------------------------------------

namespace {

// Point values of the fluxes at a surface temperature theta (capped at 1200 °C) in a gas of
// temperature gas: convection alphaC (theta - gas), EN 1991-1-2 (3.2), and radiation
// emissivity sigma (T⁴ - T_g⁴), (3.3).
double Konvektion_Punkt(double theta, double gas, double alphaC) {
  return alphaC * (std::fmin(theta, kThetaMax) - gas);
}
double Strahlung_Punkt(double theta, double gas, double emissivity) {
  const double T = std::fmin(theta, kThetaMax) + kKelvin, Tg = gas + kKelvin;
  return emissivity * kSigma * (T * T * T * T - Tg * Tg * Tg * Tg);
}

}  // namespace

double Calc_Gastemperatur(double theta0, double t) {
  return theta0 + 345.0 * std::log10(8.0 * t + 1.0);  // EN 1991-1-2 (3.4)
}

double Calc_Konvektion(double theta1, double theta2, double theta0, double t1, double t2,
                       double alphaC) {
  theta1 = std::fmin(theta1, kThetaMax);
  theta2 = std::fmin(theta2, kThetaMax);
  if (t1 < t2 && theta1 != theta2)
    return alphaC * 0.5 *
           ((theta1 - Calc_Gastemperatur(theta0, t1)) + (theta2 - Calc_Gastemperatur(theta0, t2)));
  return Konvektion_Punkt(theta1, Calc_Gastemperatur(theta0, t1), alphaC);
}

double Calc_Strahlung(double theta1, double theta2, double theta0, double t1, double t2,
                      double emissivity) {
  theta1 = std::fmin(theta1, kThetaMax);
  theta2 = std::fmin(theta2, kThetaMax);
  const double g1 = Calc_Gastemperatur(theta0, t1);
  if (t1 < t2 && theta1 != theta2) {
    const double g2 = Calc_Gastemperatur(theta0, t2);
    const double T1 = theta1 + kKelvin, Tg1 = g1 + kKelvin;
    const double T2 = theta2 + kKelvin, Tg2 = g2 + kKelvin;
    const double a = (std::pow(T2, 5) - std::pow(T1, 5)) / (5.0 * (theta2 - theta1));
    const double b = g2 != g1 ? (std::pow(Tg2, 5) - std::pow(Tg1, 5)) / (5.0 * (g2 - g1))
                              : Tg1 * Tg1 * Tg1 * Tg1;
    return emissivity * kSigma * (a - b);
  }
  return Strahlung_Punkt(theta1, g1, emissivity);
}

double Get_Waermeleitfaehigkeit(double theta, int aggregate, int upper, int envCode, int mode,
                                double factor) {
  theta = std::fmin(theta, kThetaMax);
  if (aggregate == 2) return theta > 800.0 ? 0.5 : 1.0 - theta / 1600.0;
  if (envCode > 0) {
    const double s = theta / 120.0;
    if (aggregate == 0) return 2.0 - 0.24 * s + 0.012 * s * s;
    if (aggregate == 1) return 1.6 - 0.16 * s + 0.008 * s * s;
    return 0.0;
  }
  if (aggregate != 0 && aggregate != 1) return 0.0;
  const double s = theta / 100.0;
  const double hi = 2.0 - 0.2451 * s + 0.0107 * s * s;  // EN 1992-1-2 (3.7)
  const double lo = 1.36 - 0.136 * s + 0.0057 * s * s;  // (3.8)
  if (mode == 1) return upper ? hi : lo;
  return lo + (hi - lo) * factor;
}

double Get_Waermeleitfaehigkeit_Mittel(double theta1, double theta2, double w, int aggregate,
                                       int upper, int envCode, int mode, double factor) {
  const double v1 = Get_Waermeleitfaehigkeit(theta1, aggregate, upper, envCode, mode, factor);
  if (theta1 == theta2 || w == 0.0) return v1;
  const double v2 = Get_Waermeleitfaehigkeit(theta2, aggregate, upper, envCode, mode, factor);
  if (w == 1.0) return v2;
  return v1 + (v2 - v1) * w;
}

double Get_Spez_Waerme(double theta, double u, int aggregate, int envCode) {
  theta = std::fmin(theta, kThetaMax);
  if (aggregate == 2) return 840.0;
  if (aggregate != 0 && aggregate != 1) return 0.0;
  if (envCode > 0) {
    if (theta <= 20.0) return 900.0;
    auto c = [](double th) {
      const double s = th / 120.0;
      return 900.0 + 80.0 * s - 4.0 * s * s;
    };
    if (theta > 100.0 && theta <= 200.0 && u > 0.001) {
      const double p = u < 2.0 ? 900.0 + 487.5 * u : 1875.0 + 437.5 * (u - 2.0);
      return p - (p - c(200.0)) * 0.01 * (theta - 100.0);
    }
    return c(theta);
  }
  // EN 1992-1-2 3.3.2 (1), and the peak c_p,peak of (2) for the moisture u (900 + 380 u up
  // to 1.5 %: 1470; 3 %: 2020) between 100 and 115 °C, falling to 1000 at 200 °C.
  if (theta <= 100.0) return 900.0;
  if (theta > 400.0) return 1100.0;
  if (theta > 200.0) return 1000.0 + (theta - 200.0) / 2.0;
  if (u < 0.001) return theta + 800.0;
  const double p = u < 1.5 ? 900.0 + 380.0 * u : 1470.0 + 366.667 * (u - 1.5);
  if (theta <= 115.0) return p;
  return p - (p - 1000.0) * (theta - 115.0) / 85.0;
}

double Get_Rohdichte(double theta, double rho, int envCode) {
  theta = std::fmin(theta, kThetaMax);
  if (envCode > 0) return rho;
  // EN 1992-1-2 3.3.2 (3)
  if (theta <= 115.0) return rho;
  if (theta <= 200.0) return rho * (1.0 - 0.02 * (theta - 115.0) / 85.0);
  if (theta <= 400.0) return rho * (0.98 - 0.03 * (theta - 200.0) / 200.0);
  return rho * (0.95 - 0.07 * (theta - 400.0) / 800.0);
}

double Get_Waermekapazitaet_Mittel(double theta1, double theta2, double w, double moisture,
                                   double density, int aggregate, int envCode) {
  auto cap = [&](double th) {
    return Get_Rohdichte(th, density, envCode) * Get_Spez_Waerme(th, moisture, aggregate, envCode);
  };
  const double v1 = cap(theta1);
  if (theta1 == theta2 || w == 0.0) return v1;
  const double v2 = cap(theta2);
  if (w == 1.0) return v2;
  return v1 + (v2 - v1) * w;
}
