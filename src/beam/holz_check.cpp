// Timber check of the beam after EN 1995-1-1: bending 6.1.6 and shear 6.1.7 of the
// rectangular section at every result point, for the permanent and the two factored
// envelope combinations.
#include <algorithm>
#include <cmath>

#include "beam/checks.h"
#include "beam/results.h"
#include "material/holz.h"

namespace {

constexpr double kGammaM = 1.3;       // EN 1995-1-1 2.4.1, German annex
constexpr double kSchubfaktor = 1.5;  // maximum over mean shear stress of a rectangle
constexpr int kAnzNutzungsklassen = 3;
constexpr int kAnzKled = 5;

// kmod, EN 1995-1-1 Table 3.1 for solid and glued laminated timber: service class 1..3 by
// load-duration class permanent, long-term, medium-term, short-term, instantaneous.
constexpr double kKmod[kAnzNutzungsklassen][kAnzKled] = {
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.5, 0.55, 0.65, 0.7, 0.9},
};

// Size factor kh, h in mm: glued laminated timber below 600 mm, EN 1995-1-1 3.3(3) (3.2);
// solid timber below 150 mm, 3.2(3) (3.1), which holds only for a characteristic density
// rho_k of at most 700 kg/m³: denser hardwood (D70) keeps kh = 1.0.
double Holz_kh(int holz_gruppe, double rho_k, double h_mm) {
  if (holz_gruppe == HOLZ_BSH)
    return h_mm < 600.0 ? std::fmin(std::pow(600.0 / h_mm, 0.1), 1.1) : 1.0;
  if (!(rho_k <= 700.0)) return 1.0;
  return h_mm < 150.0 ? std::fmin(std::pow(150.0 / h_mm, 0.2), 1.3) : 1.0;
}

// Crack factor kcr of the shear width, EN 1995-1-1 6.1.7 (6.13a) with the German annex:
// 2.0 / f_v,k for solid softwood, 2.5 / f_v,k for glued laminated timber (f_v,k in N/mm²),
// 0.67 for hardwood. f_v,k in kN/m².
double Holz_kcr(int holz_gruppe, double f_v_k) {
  switch (holz_gruppe) {
    case HOLZ_NADEL: return 2000.0 / f_v_k;
    case HOLZ_LAUB: return 0.67;
    default: return 2500.0 / f_v_k;
  }
}

// Marks every point as not checkable; no size factor of an earlier check stays behind.
void Nicht_Pruefbar(Beam_Results_Struct& r) {
  for (int i = 0; i < r.ausn_n; ++i) r.ausn[i] = -1.0;
  r.ausn_max = -1.0;
  r.ausn_fehler = 1;
  r.kh = -1.0;
}

}  // namespace

bool Get_Holz_Beiwerte(Holz_Beiwerte* b) {
  const int gruppe = JobData.holz_gruppe, nkl = JobData.nutzungsklasse, kled = JobData.kled;
  const int tabelle = Get_Holz_Tabelle(gruppe);
  double f_m_k, f_t_0_k, f_c_0_k, f_v_k;
  if (!Get_Holz_Festigkeiten(tabelle, JobData.holz_klasse, &f_m_k, &f_t_0_k, &f_c_0_k, &f_v_k) ||
      nkl < 0 || nkl >= kAnzNutzungsklassen || kled < 0 || kled >= kAnzKled || !(JobData.h > 0.0) ||
      !(JobData.b > 0.0))
    return false;
  b->kmod_g = kKmod[nkl][0];
  b->kmod_q = kKmod[nkl][kled];
  b->gamma_M = kGammaM;
  b->kh = Holz_kh(gruppe, Get_Holz_Rohdichte(tabelle, JobData.holz_klasse), 10.0 * JobData.h);
  b->kcr = Holz_kcr(gruppe, f_v_k);
  b->f_m_k = f_m_k;
  b->f_v_k = f_v_k;
  return true;
}

void Check_Holz() {
  Beam_Results_Struct& r = Beam_Results;
  const Beam_Envelopes_Struct& env = Beam_Envelopes;
  const int n = Start_Ausnutzung();

  Holz_Beiwerte k;
  if (!Get_Holz_Beiwerte(&k)) {
    Nicht_Pruefbar(r);
    return;
  }
  r.kh = k.kh;
  const double f_m = k.kh * k.f_m_k, f_v_k = k.f_v_k;
  const double W = JobData.h * JobData.h * JobData.b / 6.0 * 1e-6;  // m³
  const double A_ef = k.kcr * JobData.h * JobData.b * 1e-4;         // m²
  // Design strengths k_mod f_k / gamma_M for the permanent and the live-load combinations,
  // as the factors that turn a design moment or shear force into a utilisation.
  const double kmod_g = k.kmod_g, kmod_q = k.kmod_q, gamma_M = k.gamma_M;
  const bool biegung = JobData.holz_biegung, schub = JobData.holz_schub;
  // sigma_m,d / f_m,d, EN 1995-1-1 6.1.6 (6.11), sigma_m,d = M_d / W
  const double um_g = gamma_M / (W * kmod_g * f_m), um_q = gamma_M / (W * kmod_q * f_m);
  // tau_d / f_v,d, EN 1995-1-1 6.1.7 (6.13), tau_d = 1.5 V_d / (kcr b h)
  const double uv_g = kSchubfaktor * gamma_M / (A_ef * kmod_g * f_v_k);
  const double uv_q = kSchubfaktor * gamma_M / (A_ef * kmod_q * f_v_k);

  for (int i = 0; i < n; ++i) {
    double u = 0.0;
    if (biegung) {
      u = std::max(u, std::fabs(env.d_g.M[i]) * um_g);
      u = std::max(u, std::fabs(env.d_max.M[i]) * um_q);
      u = std::max(u, std::fabs(env.d_min.M[i]) * um_q);
    }
    if (schub) {
      u = std::max(u, std::fabs(env.d_g.Q[i]) * uv_g);
      u = std::max(u, std::fabs(env.d_max.Q[i]) * uv_q);
      u = std::max(u, std::fabs(env.d_min.Q[i]) * uv_q);
    }
    r.ausn[i] = u;
    if (u > r.ausn_max) r.ausn_max = u;
  }
}
