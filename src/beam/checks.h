// Checks of the beam at every result point, run by the analysis driver for the job's
// material: timber after EN 1995-1-1 here, steel through the steel-check interface and
// reinforced concrete through the design of a beam point. Results in Beam_Results.
#pragma once

// Timber: utilisation in bending and shear per point, and kh.
void Check_Holz();

// The factors and strengths of the timber check of the job (EN 1995-1-1 with the German annex), as
// Check_Holz takes them; the output list names them beside the design basis.
struct Holz_Beiwerte {
  double kmod_g;   // k_mod of the permanent combination (load-duration class permanent)
  double kmod_q;   // k_mod of the combinations with live load (the job's load-duration class)
  double gamma_M;  // partial factor of the material
  double kh;       // size factor of the bending strength
  double kcr;      // crack factor of the shear width
  double f_m_k;    // characteristic bending strength, kN/m²
  double f_v_k;    // characteristic shear strength, kN/m²
};

// The factors of the job's timber; false (nothing written) when the class, the service
// class, the load-duration class or the section is not one the check can take.
bool Get_Holz_Beiwerte(Holz_Beiwerte* b);

// Steel: utilisation per point from the steel-check interface.
void Check_Stahl();
// The partial factor gamma_M0 of the steel section check, EN 1993-1-1 6.1 (1) (1.00, the
// recommended value and the German annex's).
inline constexpr double kGammaM0_Stahl = 1.0;

// Reinforced concrete: required reinforcement per point, its maxima and the flags.
void Check_Stahlbeton();
