#include "steel/stahl_knicken.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "steel/stahl_flags.h"
#include "steel/stahl_nachweis.h"
#include "steel/stahl_section.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/profil.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const char* const kIndent = "   ";

// Second moments up to this [cm⁴] count as none: the axis is not checked.
constexpr double kI_None = 1e-8;
// Principal axes turned by more than this [rad] make both axes buckle about the weaker one.
constexpr double kAngle_Turned = 0.001;
// Limits of Table 6.2 with a tolerance for the rounding of table values.
constexpr double kH_B = 1.201;
constexpr double kT_40 = 40.001;
constexpr double kT_100 = 100.001;

bool Is_S460(int32_t material) {
  const int row = material & 0xffff;
  return row == 12 || row == 13;  // S460 N/NL, S460 M/ML
}

void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Report(const char* format, ...) {
  std::FILE* out = Get_Stahl_Report_Stream();
  if (!out) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
}

}  // namespace

double Get_Imperfection_Factor(int curve) {
  static constexpr double kAlpha[5] = {0.13, 0.21, 0.34, 0.49, 0.76};  // Table 6.1
  return curve >= 0 && curve < 5 ? kAlpha[curve] : 0.76;
}

const char* Get_Buckling_Curve_Name(int curve) {
  static const char* const kName[5] = {"a0", "a", "b", "c", "d"};
  return curve >= 0 && curve < 5 ? kName[curve] : "?";
}

double Calc_Buckling_Chi(double phi, double lambda) {
  if (lambda > phi) return 1.0;
  return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

int Select_Buckling_Curve(int about_weak, double h_b, double t, int hollow_1, int hollow_2,
                          int32_t material, int kind, int table_code) {
  const bool s460 = Is_S460(material);
  if (table_code > 0) {
    // Rolled sections.
    switch (kind) {
      case 1:
        if (h_b > kH_B) {
          if (t <= kT_40) return s460 ? kCurve_a0 : (about_weak ? kCurve_b : kCurve_a);
          if (t <= kT_100) return s460 ? kCurve_a : (about_weak ? kCurve_c : kCurve_b);
          return kCurve_None;
        }
        if (t <= kT_100) return s460 ? kCurve_a : (about_weak ? kCurve_c : kCurve_b);
        return s460 ? kCurve_c : kCurve_d;
      case 4:
      case 7:
        if (hollow_1) return s460 ? kCurve_a0 : kCurve_a;  // hot finished
        return kCurve_c;
      case 5: return kCurve_b;
      case 2:
      case 3:
      case 6:
      case 11:
      case 12: return kCurve_c;
      default: return kCurve_None;
    }
  }
  // Welded and other sections, by shape code.
  switch (kind) {
    case 1:
    case 2:
      if (t <= kT_40) return about_weak ? kCurve_c : kCurve_b;
      return about_weak ? kCurve_d : kCurve_c;
    case 4:
    case 7:
      if (hollow_2) return s460 ? kCurve_a0 : kCurve_a;
      return kCurve_c;
    case 5: return kCurve_b;
    case 3:
    case 11:
    case 12: return kCurve_c;
    default: return kCurve_None;
  }
}

int Calc_Stahl_Buckling(const Stahl_Mode* mode, int flags, double N, double gamma_M1,
                        const Stahl_Section* section, const char* name, const float* d,
                        double* utilisation, int full) {
  if (utilisation) *utilisation = 0.0;
  if (!section || !name || !d) return 0;
  const double* S = DWQB_Section_Values;
  // 1. Material and kind.
  const int32_t material = Get_Material_Id(mode, section->grade);
  const int table_code = section->shape == 99 ? 0 : section->table_code;
  int kind = section->shape;
  bool turned = false;
  if (section->shape == 0 && table_code > 0) {
    kind = Get_Profil_Art(name + 4);
    turned = name[0] == '-';
  }
  // 2. Strengths [kN/cm²].
  const double t = 10.0 * S[kDWQB_T_Max];  // mm
  double fy = Get_Material_fy(mode, material, t);
  double G = 0.0;
  double E = Get_Material_E_G(mode, material, &G);
  if (flags & kCheck_Reduced_fy) {
    fy *= d[kSlot_fy_Factor];
    E *= d[kSlot_E_Factor];
  }
  fy *= 0.1;
  E *= 0.1;
  // 3. lambda_1 = pi sqrt(E / f_y), EN 1993-1-1 6.3.1.3 (6.50); N_pl,d = A f_y / gamma_M1.
  const double A = S[kDWQB_A];
  const double lambda_1 = fy > 0.0 ? kPi * std::sqrt(E / fy) : 0.0;
  const double Npl_d = A * fy / gamma_M1;
  // 4. h/b of the bounding box.
  const double width = S[kDWQB_Y_Max] - S[kDWQB_Y_Min], height = S[kDWQB_Z_Max] - S[kDWQB_Z_Min];
  double h_b =
      turned ? (height != 0.0 ? width / height : 0.0) : (width != 0.0 ? height / width : 0.0);
  // 5. Turned principal axes: both axes buckle about the weaker one.
  const bool axes_turned = !full && std::fabs(S[kDWQB_Alpha]) > kAngle_Turned;
  int bits = 0;
  double u = 0.0;
  for (int k = 0; k < 2; ++k) {
    const int bit = k == 0 ? kCheck_Buckling_1 : kCheck_Buckling_2;
    if (!(flags & bit)) continue;
    double I;
    if (full) {
      I = k == 0 ? S[kDWQB_I1] : S[kDWQB_I2];
    } else if (axes_turned) {
      I = std::min(S[kDWQB_I1], S[kDWQB_I2]);
    } else {
      I = k == 0 ? S[kDWQB_Iy] : S[kDWQB_Iz];
    }
    // An axis without a second moment or a section without area is not checked.
    if (!(I > kI_None) || !(A > 0.0) || !(lambda_1 > 0.0) || !(Npl_d > 0.0)) continue;
    const double beta = d[kSlot_Buckling + 2 * k], L = d[kSlot_Buckling + 2 * k + 1];
    const double L_cr = beta * 100.0 * L;  // cm
    const double i = std::sqrt(I / A);
    const double lambda = L_cr / (i * lambda_1);  // EN 1993-1-1 (6.50)
    // In the plane the member buckles about the profile's strong axis, out of it about the
    // weak one; a profile turned in the beam the other way round (Table 6.2 by the profile's
    // own axis). Principal axes at an angle buckle about the weaker one.
    const int about_weak = axes_turned || (k == 0) == turned;
    const int curve = Select_Buckling_Curve(about_weak, h_b, t, 0, 0, material, kind, table_code);
    const double alpha = Get_Imperfection_Factor(curve);
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);  // (6.49)
    const double chi = Calc_Buckling_Chi(phi, lambda);
    const double Nb_Rd = chi * Npl_d;  // (6.47)
    const double u_k = -N / Nb_Rd;
    bits |= bit;
    u = std::max(u, u_k);
    if (full) {
      Report("%sKnicken um die %s-Achse", kIndent, k == 0 ? "y" : "z");
    } else {
      Report(k == 0 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", kIndent);
    }
    Report(":  L\xCE\\cr\xCEr = %.3f * %.2f cm = %.2f cm,  \xC5 = %.3f,  Kurve %s (\xBA = %.2f)\n",
           beta, 100.0 * L, L_cr, lambda, Get_Buckling_Curve_Name(curve), alpha);
    Report(
        "%s    %s = %.3f,  N\xCE\\b,Rd\xCEr = %s * N\xCE\\pl,d\xCEr = %.3f * %.2f kN = %.2f kN  %s "
        " "
        "U\xCE\\b,Rd\xCEr = %.3f\n",
        kIndent, "\xBF", phi, "\xBC", chi, Npl_d, Nb_Rd, u_k <= 1.0 ? "<" : ">", u_k);
  }
  if (utilisation) *utilisation = u;
  return bits;
}

int Check_Stahl_Buckling(const Stahl_Mode* mode, int flags, double N, double gamma_M1,
                         const Stahl_Section* section, const char* name, const float* d,
                         double* utilisation, int full) {
  if (N >= 0.0) {
    if (utilisation) *utilisation = 0.0;
    Report("%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", kIndent, N);
    return flags & kCheck_Buckling;
  }
  return Calc_Stahl_Buckling(mode, flags, N, gamma_M1, section, name, d, utilisation, full);
}
