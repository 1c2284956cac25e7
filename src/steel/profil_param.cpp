#include "steel/profil_param.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

double Quotient(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// Moduli, ranges and centroid of a section symmetric about its vertical axis: total height
// H, largest width B, centroid z_s from the face that z counts from, lower distance e_u.
void Fill_Symmetric(double* r, double H, double B, double zs, double e_lower, double e_upper) {
  r[kParam_Wy_Lower] = Quotient(r[kParam_Iy], e_lower);
  r[kParam_Wy_Upper] = -Quotient(r[kParam_Iy], e_upper);
  r[kParam_Wz_Pos] = Quotient(r[kParam_Iz], B / 2.0);
  r[kParam_Wz_Neg] = -r[kParam_Wz_Pos];
  r[kParam_Ys] = 0.0;
  r[kParam_Zs] = zs;
  r[kParam_Y_Min] = -B / 2.0;
  r[kParam_Y_Max] = B / 2.0;
  r[kParam_Z_Min] = 0.0;
  r[kParam_Z_Max] = H;
}

// Rectangle b x h.
void Rectangle(double b, double h, double* r) {
  r[kParam_A] = b * h;
  r[kParam_Iy] = b * h * h * h / 12.0;
  r[kParam_Iz] = h * b * b * b / 12.0;
  r[kParam_Av_Z] = r[kParam_Av_Y] = 2.0 / 3.0 * r[kParam_A];
  r[kParam_WT] = Calc_Rect_Torsion(b, h, &r[kParam_IT]);
  Fill_Symmetric(r, h, b, h / 2.0, h / 2.0, h / 2.0);
}

// T section, z from the flange face down.
void T_Section(double bf, double hw, double tw, double tf, double* r) {
  const double Af = bf * tf, Aw = hw * tw, A = Af + Aw, H = tf + hw;
  const double zs = Quotient(Af * tf / 2.0 + Aw * (tf + hw / 2.0), A);
  const double df = zs - tf / 2.0, dw = tf + hw / 2.0 - zs;
  r[kParam_A] = A;
  r[kParam_Iy] = bf * tf * tf * tf / 12.0 + Af * df * df + tw * hw * hw * hw / 12.0 + Aw * dw * dw;
  r[kParam_Iz] = tf * bf * bf * bf / 12.0 + hw * tw * tw * tw / 12.0;
  // tau_max = V S / (I t_w) with S = t_w e² / 2 of the web part below the axis.
  const double e = H - zs;
  r[kParam_Av_Z] = Quotient(2.0 * r[kParam_Iy], e * e);
  r[kParam_Av_Y] = 2.0 / 3.0 * A;
  // Flange and web as two rectangles.
  double It_f, It_w;
  Calc_Rect_Torsion(bf, tf, &It_f);
  Calc_Rect_Torsion(hw, tw, &It_w);
  r[kParam_IT] = It_f + It_w;
  r[kParam_WT] = Quotient(r[kParam_IT], std::max(tf, tw));
  Fill_Symmetric(r, H, std::max(bf, tw), zs, e, zs);
}

// I section with unequal flanges, z from the lower face up.
void I_Section(double to, double bo, double hw, double tw, double tu, double bu, double* r) {
  const double Ao = to * bo, Aw = hw * tw, Au = tu * bu, A = Ao + Aw + Au;
  const double H = to + hw + tu;
  const double zo = tu + hw + to / 2.0, zw = tu + hw / 2.0, zu = tu / 2.0;
  const double zs = Quotient(Ao * zo + Aw * zw + Au * zu, A);
  r[kParam_A] = A;
  r[kParam_Iy] = bo * to * to * to / 12.0 + Ao * (zo - zs) * (zo - zs) + tw * hw * hw * hw / 12.0 +
                 Aw * (zw - zs) * (zw - zs) + bu * tu * tu * tu / 12.0 + Au * (zu - zs) * (zu - zs);
  r[kParam_Iz] = to * bo * bo * bo / 12.0 + hw * tw * tw * tw / 12.0 + tu * bu * bu * bu / 12.0;
  const double e = zs - tu;
  const double S = tw * e * e / 2.0 + Au * (e + tu / 2.0);
  r[kParam_Av_Z] = Quotient(r[kParam_Iy] * tw, S);
  r[kParam_Av_Y] = 2.0 / 3.0 * A;
  r[kParam_WT] = Calc_Rect_Torsion(tw, H, &r[kParam_IT]);
  Fill_Symmetric(r, H, std::max({bo, tw, bu}), zs, zs, H - zs);
}

// Circle of diameter D, or ring with the inner diameter d > 0.
void Circle(double D, double d, double* r) {
  const double R = D / 2.0, ri = d > 0.0 ? d / 2.0 : 0.0;
  r[kParam_A] = kPi * (R * R - ri * ri);
  const double I = kPi * (R * R * R * R - ri * ri * ri * ri) / 4.0;
  r[kParam_Iy] = r[kParam_Iz] = I;
  r[kParam_IT] = 2.0 * I;
  r[kParam_WT] = Quotient(r[kParam_IT], R);
  r[kParam_Av_Z] = r[kParam_Av_Y] = (d <= 0.0 ? 0.75 : 0.5) * r[kParam_A];
  Fill_Symmetric(r, D, D, R, R, R);
}

// Given values in m units: A, I_y, I_z, I_T, width, height, and the moduli d10-d13 that
// replace the computed ones when not 0.
void Given_Values(const float* d, double* r) {
  r[kParam_A] = d[0] * 1e4;
  r[kParam_Iy] = d[1] * 1e8;
  r[kParam_Iz] = d[2] * 1e8;
  r[kParam_IT] = d[3] * 1e8;
  const double b = d[4] * 100.0, h = d[5] * 100.0;
  r[kParam_WT] = 0.0;
  r[kParam_Av_Z] = r[kParam_Av_Y] = 2.0 / 3.0 * r[kParam_A];
  Fill_Symmetric(r, h, b, h / 2.0, h / 2.0, h / 2.0);
  for (int i = 0; i < 4; ++i) {
    const double W = d[9 + i];
    if (W != 0.0) r[kParam_Wy_Lower + i] = (i % 2 == 0 ? 1.0 : -1.0) * std::fabs(W) * 1e6;
  }
}

}  // namespace

int Calc_Param_Profil_Values(int form, const float* d, double* results, int count) {
  if (!results || count <= 0) return 0;
  double r[kParam_Count] = {};
  switch (form) {
    case 1: Rectangle(d[0], d[1], r); break;
    case 2: T_Section(d[0], d[1], d[2], d[3], r); break;
    case 3: I_Section(d[0], d[1], d[2], d[3], d[4], d[5], r); break;
    case 4: Circle(d[0], d[1], r); break;
    case 99: Given_Values(d, r); break;
    default:
      // Area and the two moduli of a section given in m units; written whatever the count.
      results[0] = d[0] * 1e4;
      results[1] = 0.0;
      results[2] = d[3] * 1e6;
      results[3] = d[2] * 1e6;
      for (int i = 4; i < count; ++i) results[i] = 0.0;
      return 0;
  }
  for (int i = 0; i < count; ++i) results[i] = i < kParam_Count ? r[i] : 0.0;
  return 0;
}

double Calc_Rect_Torsion(double a, double b, double* IT) {
  if (!(a > 0.0) || !(b > 0.0)) {
    if (IT) *IT = 0.0;
    return 0.0;
  }
  if (b > a) std::swap(a, b);  // a the longer side
  const double k = kPi * a / (2.0 * b);
  double S = 0.0, T = 0.0;
  for (int n = 1; n < 30; n += 2) {
    const double n2 = static_cast<double>(n) * n;
    const double s = std::tanh(n * k) / (n2 * n2 * n);
    // cosh overflows for slender rectangles: the term is then 0.
    const double c = std::cosh(n * k);
    const double t = std::isfinite(c) ? 1.0 / (n2 * c) : 0.0;
    S += s;
    T += t;
    if (std::fabs(s) < 1e-5 && std::fabs(t) < 1e-5) break;
  }
  const double pi5 = kPi * kPi * kPi * kPi * kPi;
  const double I = a * b * b * b / 3.0 * (1.0 - 192.0 * b * S / (pi5 * a));
  if (IT) *IT = I;
  return I / (b * (1.0 - 8.0 * T / (kPi * kPi)));
}
