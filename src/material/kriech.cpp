// Creep, shrinkage and strength development of concrete after EN 1992-1-1 and DIN 1045-1.
#include "material/kriech.h"

#include <algorithm>
#include <cmath>

namespace {

// Code number of the rule set; 1 (DIN 1045-1) at start.
int kriech_norm = 1;
// Raised by a call that could not determine its value.
int kriech_fehler = 0;

// Coefficients of a cement group.
struct Zement_Werte {
  const char* letter;
  double s;             // beta_cc, EN 1992-1-1 3.1.2 (6)
  double alpha_t0;      // age at loading, EN 1992-1-1 (B.9)
  double alpha_ds1_en;  // drying shrinkage, EN 1992-1-1 (B.11)
  double alpha_ds2_en;
  double alpha_as_din;   // autogenous shrinkage, DIN 1045-1
  double alpha_ds1_din;  // drying shrinkage, DIN 1045-1
  double alpha_ds2_din;
};

constexpr Zement_Werte kZement[3] = {
    {"S", 0.38, -1.0, 3.0, 0.13, 800.0, 3.0, 0.13},
    {"N", 0.25, 0.0, 4.0, 0.12, 700.0, 4.0, 0.12},
    {"R", 0.20, 1.0, 6.0, 0.11, 600.0, 6.0, 0.12},
};

bool En_Regeln() { return kriech_norm == 4 || kriech_norm == 21; }

// The group of a class, or raises the error word; -1 then.
int Gruppe_Oder_Fehler(int cement_class) {
  int g = Get_Zement_Gruppe(cement_class);
  if (g < 0) kriech_fehler = 1;
  return g;
}

// Common start of the creep and shrinkage functions: clears the error word, finds the cement
// group, caps t at 70 years and the start age (t0 or t_s) at t. -1 with the error word
// raised for an unknown class or a negative age.
int Eingaben_Pruefen(int cement_class, double* start, double* t) {
  kriech_fehler = 0;
  int g = Gruppe_Oder_Fehler(cement_class);
  if (g < 0) return -1;
  if (*t < 0.0 || *start < 0.0) {
    kriech_fehler = 1;
    return -1;
  }
  *t = std::min(*t, kKriechZeitMax);
  *start = std::min(*start, *t);
  return g;
}

// Sum of the parts of the total shrinkage in per mille: the autogenous and the drying
// shortening (magnitudes) are subtracted, the swelling added, each only above 0.001.
double Schwinden_Summe(double eps_ca, double eps_cd, double swelling) {
  double eps_cs = 0.0;
  if (eps_ca > 0.001) eps_cs -= eps_ca;
  if (eps_cd > 0.001) eps_cs -= eps_cd;
  if (swelling > 0.001) eps_cs += swelling;
  return eps_cs;
}

// Autogenous shrinkage factor beta_as(t) = 1 - exp(-0.2 sqrt(t)), EN 1992-1-1 (3.13).
double Beta_as(double t) { return 1.0 - std::exp(-0.2 * std::sqrt(t)); }

// Humidity factor of the drying shrinkage 1.55 (1 - (RH/100)^3), EN 1992-1-1 (B.12).
double Beta_RH_Schwinden(double rh) {
  double r = rh / 100.0;
  return 1.55 * (1.0 - r * r * r);
}

// EN 1992-1-1 3.1.4 and B.2: shrinkage in per mille.
double Schwinden_EN(const Zement_Werte& z, double rh, double h0, double t_s, double t, double f_cm,
                    double f_ck) {
  // (3.12), (3.13): eps_ca(t) = beta_as(t) 2.5 (f_ck - 10) 10^-6
  double eps_ca = 1000.0 * Beta_as(t) * 2.5 * (f_ck - 10.0) * 1e-6;
  // (B.11): eps_cd,0 = 0.85 (220 + 110 alpha_ds1) exp(-alpha_ds2 f_cm / 10) 10^-6 beta_RH
  double eps_cd0 = 0.85 * (220.0 + 110.0 * z.alpha_ds1_en) *
                   std::exp(-z.alpha_ds2_en * f_cm / 10.0) * 1e-6 * Beta_RH_Schwinden(rh);
  // (3.10): beta_ds = (t - t_s) / ((t - t_s) + 0.04 sqrt(h0^3))
  double dt = t - t_s;
  double beta_ds = dt / (dt + 0.04 * std::pow(h0, 1.5));
  // (3.9): eps_cd(t) = beta_ds k_h eps_cd,0
  double eps_cd = 1000.0 * beta_ds * Calc_Schwinden_kh(h0) * eps_cd0;
  return Schwinden_Summe(eps_ca, eps_cd, 0.0);
}

// DIN 1045-1 9.1.4 and its annex: shrinkage in per mille. In air of RH >= 99 beta_s1 the
// drying part is the swelling beta_RH = +0.25, an extension.
double Schwinden_DIN(const Zement_Werte& z, double rh, double h0, double t_s, double t,
                     double f_cm) {
  // eps_cas,0 = alpha_as (f_cm / (60 + f_cm))^2.5 10^-6, eps_cas(t) = eps_cas,0 beta_as(t)
  double eps_ca0 = f_cm > 0.001 ? z.alpha_as_din * std::pow(f_cm / (60.0 + f_cm), 2.5) * 1e-6 : 0.0;
  double eps_ca = 1000.0 * eps_ca0 * Beta_as(t);
  // eps_cds,0 = (220 + 110 alpha_ds1) exp(-alpha_ds2 f_cm / 10) 10^-6
  double eps_cds0 =
      (220.0 + 110.0 * z.alpha_ds1_din) * std::exp(-z.alpha_ds2_din * f_cm / 10.0) * 1e-6;
  // beta_s1 = (35 / f_cm)^0.1 <= 1.0
  double beta_s1 = f_cm > 0.001 ? std::min(std::pow(35.0 / f_cm, 0.1), 1.0) : 0.0;
  // beta_ds = sqrt((t - t_s) / (350 (h0/100)^2 + (t - t_s)))
  double dt = t - t_s;
  double h = h0 / 100.0;
  double beta_ds = std::sqrt(dt / (350.0 * h * h + dt));
  if (rh < 99.0 * beta_s1) {
    double eps_cd = 1000.0 * eps_cds0 * Beta_RH_Schwinden(rh) * beta_ds;
    return Schwinden_Summe(eps_ca, eps_cd, 0.0);
  }
  double swelling = 1000.0 * eps_cds0 * 0.25 * beta_ds;
  return Schwinden_Summe(eps_ca, 0.0, swelling);
}

}  // namespace

void Set_Kriech_Norm(int code) { kriech_norm = code; }

int Get_Kriech_Norm() { return kriech_norm; }

int Get_Zement_Gruppe(int cement_class) {
  switch (cement_class) {
    case 0: return 0;
    case 1:
    case 2: return 1;
    case 3:
    case 4:
    case 5: return 2;
    default: return -1;
  }
}

const char* Get_Zement_Buchstabe(int cement_class) {
  int g = Get_Zement_Gruppe(cement_class);
  return g < 0 ? "?" : kZement[g].letter;
}

int Get_Kriech_Fehler() { return kriech_fehler; }

double Calc_Beta_cc(int cement_class, double t) {
  kriech_fehler = 0;
  int g = Gruppe_Oder_Fehler(cement_class);
  if (g < 0) return -1.0;
  if (!(t > 0.0)) {
    kriech_fehler = 1;
    return -1.0;
  }
  // EN 1992-1-1 (3.2)
  double s = En_Regeln() ? kZement[g].s : 0.2;
  return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Calc_Kriechzahl(double rh, int cement_class, double h0, double t0, double t, double f_cm) {
  int g = Eingaben_Pruefen(cement_class, &t0, &t);
  if (g < 0) return -1.0;
  if (h0 <= 0.001 || f_cm <= 0.001) return 0.0;

  // (B.8c): alpha_1 = (35/f_cm)^0.7, alpha_2 = (35/f_cm)^0.2, alpha_3 = (35/f_cm)^0.5; the
  // EN rules use them only above f_cm 35, DIN 1045-1 always.
  double a = 35.0 / f_cm;
  double alpha_1 = std::pow(a, 0.7), alpha_2 = std::pow(a, 0.2), alpha_3 = std::pow(a, 0.5);
  if (En_Regeln() && f_cm < 35.0) alpha_1 = alpha_2 = alpha_3 = 1.0;

  // (B.3a), (B.3b): phi_RH = [1 + (1 - RH/100) / (0.1 h0^(1/3)) alpha_1] alpha_2
  double phi_rh = (1.0 + (1.0 - rh / 100.0) / std::cbrt(h0 / 1000.0) * alpha_1) * alpha_2;
  // (B.4) in the MC 90 form: beta(f_cm) = 5.3 / sqrt(f_cm / 10) = 16.76 / sqrt(f_cm)
  double beta_fcm = 16.76 / std::sqrt(f_cm);
  // (B.9): t0 = t0,T (9 / (2 + t0,T^1.2) + 1)^alpha >= 0.5; (B.5): beta(t0)
  double t0_eff = t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, kZement[g].alpha_t0);
  t0_eff = std::max(t0_eff, 0.5);
  double beta_t0 = 1.0 / (0.1 + std::pow(t0_eff, 0.2));
  // (B.8a), (B.8b): beta_H = 1.5 [1 + (0.012 RH)^18] h0 + 250 alpha_3 <= 1500 alpha_3
  double beta_h =
      std::min(1.5 * (1.0 + std::pow(0.012 * rh, 18.0)) * h0 + 250.0 * alpha_3, 1500.0 * alpha_3);
  // (B.7): beta_c(t, t0) = ((t - t0) / (beta_H + t - t0))^0.3
  double dt = t - t0;
  double beta_c = std::pow(dt / (beta_h + dt), 0.3);
  // (B.1), (B.2): phi(t, t0) = phi_RH beta(f_cm) beta(t0) beta_c(t, t0)
  return phi_rh * beta_fcm * beta_t0 * beta_c;
}

double Calc_Schwinddehnung(double rh, int cement_class, double h0, double t_s, double t,
                           double f_cm, double f_ck) {
  int g = Eingaben_Pruefen(cement_class, &t_s, &t);
  if (g < 0) return -1.0;
  if (h0 <= 0.001) return 0.0;
  if (En_Regeln()) return Schwinden_EN(kZement[g], rh, h0, t_s, t, f_cm, f_ck);
  return Schwinden_DIN(kZement[g], rh, h0, t_s, t, f_cm);
}

double Calc_Schwinden_kh(double h0) {
  // EN 1992-1-1 Table 3.3, linear between its points
  struct Punkt {
    double h0, kh;
  };
  constexpr Punkt kPunkte[] = {{100.0, 1.0}, {200.0, 0.85}, {300.0, 0.75}, {500.0, 0.70}};
  if (h0 < 0.001) return 0.0;
  if (h0 <= kPunkte[0].h0) return kPunkte[0].kh;
  for (int i = 1; i < 4; ++i) {
    const Punkt& a = kPunkte[i - 1];
    const Punkt& b = kPunkte[i];
    if (h0 <= b.h0) return a.kh + (h0 - a.h0) / (b.h0 - a.h0) * (b.kh - a.kh);
  }
  return kPunkte[3].kh;
}
