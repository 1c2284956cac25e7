// Internal parts of the shear, torsion, joint and flange design with partial safety factors
// (schubts.cpp and its steps in schubts_steg.cpp, schubts_torsion.cpp, schubts_fuge.cpp):
// the code expressions, the values one call carries from step to step and the steps.
#pragma once

#include <cmath>

#include "material/stbmat.h"
#include "nad/nadec2.h"
#include "rcsection/schub.h"

namespace schubts {

inline const double kPi = 4.0 * std::atan(1.0);
inline const double kGrad = kPi / 180.0;

// --- code expressions ---------------------------------------------------------------------

// Size factor k = 1 + sqrt(200 / d) <= 2.0, EN 1992-1-1 6.2.2 (6.2a); d in mm.
inline double Schub_k(double d) { return std::fmin(1.0 + std::sqrt(200.0 / d), 2.0); }

// Shear strength of the concrete v = C_Rd,c k (100 rho_l f_ck)^(1/3), EN 1992-1-1 (6.2a);
// f_ck in N/mm², result in N/mm².
inline double Schub_v(double CRdc, double k, double rho_l, double f_ck) {
  return CRdc * k * std::cbrt(100.0 * rho_l * f_ck);
}

// v_min = coefficient / gamma_c k^1.5 f_ck^0.5, EN 1992-1-1 (6.3N) (coefficient 0.0525 gives
// the recommended 0.035); N/mm².
inline double Schub_vmin(double coefficient, double gamma_c, double k, double f_ck) {
  return coefficient / gamma_c * std::pow(k, 1.5) * std::sqrt(f_ck);
}

// kappa_1 of v_min after the German annex, NA to EN 1992-1-1 6.2.2 (1) (6.3aDE): 0.0525 for
// d <= 600 mm, 0.0375 for d > 800 mm, linear between; d in mm.
inline double Schub_kappa1_DE(double d) {
  if (d < 600.0) return 0.0525;
  if (d > 800.0) return 0.0375;
  return 0.0525 - 0.015 * (d - 600.0) / 200.0;
}

// Concrete share of the truss V_Rd,cc = 0.24 eta_1 f_ck^(1/3) (1 + 1.2 sigma_cp / f_cd) b z,
// NA to EN 1992-1-1 (6.7bDE) with c = 0.5, DIN 1045-1 (73); sigma_cp tension positive; N.
inline double Schub_VRdcc_DE(double eta_1, double f_ck, double sigma_cp, double f_cd, double b,
                             double z) {
  return std::fmax(0.0, 0.24 * eta_1 * std::cbrt(f_ck) * (1.0 + 1.2 * sigma_cp / f_cd) * b * z);
}

// Upper limit of cot theta after the German annex, NA to EN 1992-1-1 (6.7aDE), DIN 1045-1
// (73): (1.2 - 1.4 sigma_cp / f_cd) / (1 - V_Rd,cc / V_Ed); sigma_cp tension positive.
inline double Schub_cotTheta_DE(double sigma_cp, double f_cd, double VRdcc, double VEd) {
  return (1.2 - 1.4 * sigma_cp / f_cd) / (1.0 - VRdcc / VEd);
}

// Strut resistance at k_s = 1: V_0 = alpha_cw b_w z nu_1 f_cd (eta_1 for lightweight concrete;
// alpha_cw in nu), EN 1992-1-1 (6.9), (6.14), divided by the biaxial factor k_b; N.
inline double Schub_V0(double f_cd, double eta_1, double b, double z, double nu, double kb) {
  return f_cd * eta_1 * b * z * nu / kb;
}

// Strut factor k_s of V_Rd,max = V_0 k_s: 1 / (cot theta + tan theta) for vertical stirrups,
// EN 1992-1-1 (6.9); (cot theta + cot alpha) / (1 + cot² theta) for inclined ones, (6.14).
inline double Schub_ks(double cotTheta, double cotAlpha, bool vertical) {
  return vertical ? 1.0 / (cotTheta + 1.0 / cotTheta)
                  : (cotTheta + cotAlpha) / (cotTheta * cotTheta + 1.0);
}

// Stirrups A_sw/s = V_Ed / (z f_ywd (cot theta + cot alpha) sin alpha), EN 1992-1-1 (6.8),
// (6.13); V in N, z in mm, f_ywd in N/mm²; result in cm²/m.
inline double Schub_asw(double VEd, double z, double f_ywd, double cotTheta, double cotAlpha,
                        double sinAlpha) {
  return VEd * 10.0 / (f_ywd * z * (cotTheta + cotAlpha) * sinAlpha);  // mm²/mm -> cm²/m
}

// Torsion resistance of the struts T_Rd,max = 2 nu f_cd eta_1 t A_k sin theta cos theta,
// EN 1992-1-1 (6.30) (alpha_cw in nu); sin theta cos theta = k_s. Nmm.
inline double Torsion_TRdmax0(double nu, double f_cd, double eta_1, double t, double A_k) {
  return 2.0 * nu * f_cd * eta_1 * t * A_k;
}

// Torsion stirrups A_sw/s = T_Ed / (2 A_k f_ywd cot theta), EN 1992-1-1 6.3.2 (3); cm²/m.
inline double Torsion_asw(double TEd, double A_k, double f_ywd, double cotTheta) {
  return TEd * 10.0 / (f_ywd * 2.0 * A_k * cotTheta);  // mm²/mm -> cm²/m
}

// Longitudinal torsion steel sum A_sl = T_Ed u_k cot theta / (2 A_k f_yd), EN 1992-1-1 (6.28),
// from the stirrups of the same strut angle: cot² theta (A_sw/s) u_k; cm²/m, mm -> cm².
inline double Torsion_asl(double aswT, double cotTheta, double u_k) {
  return cotTheta * cotTheta * aswT * u_k * 0.001;
}

// Shear at the interface v_Rdi = c f_ctd + mu sigma_n + rho f_yd (mu sin alpha + cos alpha),
// EN 1992-1-1 6.2.5 (6.25): the steel per length for the share v_Edi - v_Rdi,c (N/mm);
// cm²/m.
inline double Fuge_as(double vEdi, double vRdiC, double f_ywd, double mu, double sinAlpha,
                      double cosAlpha) {
  return (vEdi - vRdiC) * 10.0 / (f_ywd * (mu * sinAlpha + cosAlpha));
}

// Strut resistance of a flange v_Ed h_f <= nu f_cd sin theta_f cos theta_f h_f,
// EN 1992-1-1 6.2.4 (6.22), over the length dx: N.
inline double Gurt_VRdf(double f_cd, double eta_1, double nu, double hf, double dx, double cotf) {
  return f_cd * eta_1 * nu * hf * dx / (1.0 / cotf + cotf);
}

// Transverse steel of a flange A_sf/s_f = Delta F_d / (dx f_yd cot theta_f),
// EN 1992-1-1 6.2.4 (6.21); N, mm; cm²/m.
inline double Gurt_asf(double dF, double f_ywd, double dx, double cotf) {
  return dF * 10.0 / (f_ywd * dx * cotf);
}

inline double Cot(double deg) { return 1.0 / std::tan(deg * kGrad); }

// Where the steps continue after the web design.
enum Weiter { kZuMindest = 19, kZuFuge = 20, kZuTorsion = 21, kZuEnde = 22 };

struct Schub_Lokal {
  Schub_Data* s;
  const StahlBeton_Struct* mat;
  NAD_EC2_Data defaultBlock;
  const NAD_EC2_Data* nad;
  Schub_Familie fam;
  double fck, fctm, fcd, eta1, gc;
  int grade;
  double fywk, fywd;
  double cot0;
  // stirrup angle
  bool vertical;
  double sinA, cosA, cotA;
  int parts;
  double bm;  // mean width of a trapezoid or box, cm
  double Ac;  // cm²
  double b, Vres, VEd, VEdMax, TEd, d;
  double kb, ka;
  double sigcp, x, xref, hz;
  bool fullyComp, fullyTens, uncracked, aslCounts;
  double z;
  bool zCapped;
  // torsion
  double t, Ak, uk, zi, VEdT, Vw;
  double cot, lower, upper, ks, nu, V0, VRdMax, VRdc, kV;
  int pass;
  int flags;
};

// --- steps ---------------------------------------------------------------------------------

// Preparation (schubts.cpp).
bool Buegelstahl(Schub_Lokal& L);
bool Buegelwinkel(Schub_Data* s, bool* vertical, double* sinA, double* cosA, double* cotA);
void Schiefe_Querkraft(Schub_Lokal& L);
double Sigma_cp(const Schub_Lokal& L);
bool Hebelarm(Schub_Lokal& L);
int Ende(int flags);

// Web (schubts_steg.cpp).
void Druckstrebenwinkel(Schub_Lokal& L);
Weiter Steg(Schub_Lokal& L);
void Mindestbewehrung(Schub_Lokal& L);

// Torsion (schubts_torsion.cpp).
void Torsion_Querschnitt(Schub_Lokal& L);
bool Torsion(Schub_Lokal& L);

// Joint and flange (schubts_fuge.cpp).
void Fuge(Schub_Lokal& L);
void Gurtanschluss(Schub_Lokal& L);

}  // namespace schubts
