// Material records of the shear tests: a concrete of the newer codes under EN 1992-1-1 with
// the recommended values or the German annex, and an old grade of DIN 1045 (1988).
#pragma once

#include <cmath>

#include "material/stbmat.h"
#include "nad/nadec2.h"
#include "rcfixture.h"

// EN 1992-1-1, C f_ck (normal weight), gamma_c 1.5, gamma_s 1.15, f_ctm = 0.3 f_ck^(2/3);
// reinforcement B500 (type index 2). Recommended values: alpha_cc = alpha_ct = 1.0. German
// annex: C_Rd,c 0.15, kappa_1 rule, nu_1 = 0.75 of the web struts, nu = 0.675 of the bound
// (6.5) and 0.525 of the torsion struts, all unchanged by f_ck, cot theta 0.58..3.0,
// alpha_cc = alpha_ct = 0.85, rho_w,min 0.16 f_ctm / f_yk, joint values of the annex.
inline void Beton_Normal(StahlBeton_Struct* r, double fck, bool german) {
  r->new_codes = 1;
  r->en1992_1 = 1;
  r->gamma_c = 1.5;
  r->gamma_s = 1.15;
  NAD_EC2_Data* n = r->ec2;
  Init_NAD_EC2(kNadFamilyEurocode, n);
  if (german) {
    n->annex_code = 1;
    n->crdc = 0.15;
    n->vmin_factor = 0.0;
    n->k1_sigma = 0.12;
    n->nu_1 = 0.675;
    n->nu_2 = 0.525;
    n->nu_3 = 0.75;
    n->nu_mode = n->nu3_mode = 1;
    n->cot_theta_min = 0.5773503;
    n->cot_theta_max = 3.0;
    n->alpha_cc = n->alpha_ct = 0.85;
    n->rho_w_min_factor = 0.16;
    const double c[4] = {0.5, 0.4, 0.2, 0.0}, mu[4] = {0.9, 0.7, 0.6, 0.5},
                 nu[4] = {0.7, 0.5, 0.2, 0.0};
    for (int i = 0; i < 4; ++i) {
      n->joint_c[i] = c[i];
      n->joint_mu[i] = mu[i];
      n->joint_nu[i] = nu[i];
    }
  }
  Beton_Struct& b = r->beton[0];
  b.grade = 9;
  b.f_ck = fck;
  b.f_ctm = 0.3 * std::pow(fck, 2.0 / 3.0);
  b.f_cd = n->alpha_cc * fck / 1.5;
  b.eta_1 = 1.0;
  for (int i = 0; i < 2; ++i) {
    Bewehrung_Struct& s = r->bewehrung[i];
    s.type = 2;
    s.f_yk = 500.0;
    s.f_yd = 500.0 / 1.15;
  }
}

// DIN 1045 (1988), old grade `grade` (1 = B 25), BSt 420 in the longitudinal item.
inline void Beton_DIN1988(StahlBeton_Struct* r, int grade) {
  r->new_codes = 0;
  r->gamma_c = r->gamma_s = 1.0;
  Init_NAD_EC2(1, r->ec2);
  Beton_Struct& b = r->beton[0];
  b.grade = grade;
  b.f_ck = 25.0;
  b.f_cd = 17.5;
  b.eta_1 = 1.0;
  r->bewehrung[0].type = 1;
  r->bewehrung[0].f_yk = 420.0;
  r->bewehrung[0].f_yd = 420.0;
}
