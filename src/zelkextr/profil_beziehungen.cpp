#include "zelkextr/profil_beziehungen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// Places of the section values in a "ProfilData.bin" record (tools/profilgen lists them).
enum : int { H, B, TW, TF, A, G, ZC, YC, TAN, AG, IY, IZ, I1R, I2R, I1, W1O, W1U, WPLY2, WPLY };
enum : int { I2 = 19, W2L, W2R, WPLZ2, WPLZ, IT, IW, R1, R2, R3, AVZ, AVY, WT, YM, ZM, S1 };
enum : int { TMAX = 35, AL, PF, PW };

constexpr double kPi = 3.14159265358979323846;

// Half a unit of the sixth significant digit the tables are written with, relative: the
// most that rounding moves a value. A relation holds within twice what the rounding of its
// values can move it, and within kModell of its size besides: the tables' generator traces
// fillets and corner radii by chords, which moves the area and the plastic moduli of a
// section by up to 2.4e-5 (QR 40x5) against the closed forms.
constexpr double kRundung = 5e-6;
constexpr double kModell = 3e-5;

enum Art {
  kGleich,
  kHoechstens,
  kMindestens,
  // Equal, and the value is what the dimensions alone make it (0, h/2 and b/2 by the
  // section's symmetry, h tw for an angle's shear area): exact as the dimensions, however
  // few digits it shows. A catalogue prints no rounding of it: no principal angle or shear
  // centre of a symmetric section, no shear area of an angle, the centroid at h/2 of h.
  kAbmessung,
};

// An equation, not a bound.
bool Gleichung(Art art) { return art == kGleich || art == kAbmessung; }

// Which records a relation holds for, by their sloped faces (IPN, UPN and T sections of the
// tables have sloped inner flange or web faces; PROFIL does not say which have).
enum Neigung {
  kJede,         // every record
  kGerade,       // faces known to be plane: an L, R or K section, or one the record says so of
  kSchraeg,      // a D, U or T section with sloped faces or not known to have none
  kOhneNeigung,  // the record says it has no sloped faces
};

using Seite = double (*)(const double* w);

struct Beziehung {
  const char* text;
  const char* formen;  // shape letters it holds for; nullptr: every shape
  Art art;
  double breite;  // 0: within the tables' rounding; else within this share of the right side
  Neigung neigung;
  std::array<int, 10> werte;  // the values it relates, -1 ends
  Seite links, rechts;
};

double Sq(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// Extreme fibre of an angle from its centroid in the direction (ny, nz). The heel lies at
// y = z = 0, leg a (h) reaches up to z = -h, leg b to y = -b, both tw thick; the centroid
// at (-yc, -zc). The outer corners are sharp; the inner corners of the tips are rounded with
// r2, their centres r2 inside both faces (the root fillet lies inside and is never extreme).
double Winkel_Reichweite(const double* w, double ny, double nz) {
  const double t = w[TW], r = w[R2];
  double m = std::max({0.0, -nz * w[H], -ny * w[B]});
  for (const std::array<double, 2> p : {std::array<double, 2>{-t, -w[H]}, {-w[B], -t}}) {
    if (ny <= 0.0 && nz <= 0.0)
      m = std::max(m, ny * (p[0] + r) + nz * (p[1] + r) + r);
    else
      m = std::max({m, ny * p[0] + nz * (p[1] + r), ny * (p[0] + r) + nz * p[1]});
  }
  return m + ny * w[YC] + nz * w[ZC];
}
double Winkel_Cos(const double* w) { return std::cos(std::atan(w[TAN])); }
double Winkel_Sin(const double* w) { return std::sin(std::atan(w[TAN])); }

// The plates' share of the St. Venant torsion constant of an open section, sum of b t^3/3.
double Platten_It_I(const double* w) {
  return (2.0 * w[B] * Cube(w[TF]) + (w[H] - 2.0 * w[TF]) * Cube(w[TW])) / 3.0;
}
double Platten_It_T(const double* w) {
  return (w[B] * Cube(w[TF]) + (w[H] - w[TF]) * Cube(w[TW])) / 3.0;
}
double Platten_It_L(const double* w) { return (w[H] + w[B] - w[TW]) * Cube(w[TW]) / 3.0; }

// Torsion of a rectangular hollow section after EN 10210-2, B.2, with the mean corner
// radius: I_t = t^3 h_p/3 + 2 K A_h, W_t = I_t/(t + K/t), K = 2 A_h t/h_p. cm.
struct Hohl_Torsion {
  double It, Wt_Nenner;
};
Hohl_Torsion Hohlprofil_Torsion(const double* w) {
  const double t = w[TW], rc = 0.5 * (w[R1] + w[R2]);
  const double hp = 2.0 * ((w[B] - t) + (w[H] - t)) - 2.0 * rc * (4.0 - kPi);
  const double ah = (w[B] - t) * (w[H] - t) - rc * rc * (4.0 - kPi);
  const double k = 2.0 * ah * t / hp;
  return {Cube(t) * hp / 3.0 + 2.0 * k * ah, t + k / t};
}

// A channel's centre lines (flanges b' = b - tw/2 wide, h' = h - tf apart): the distance of
// the shear centre from the web's centre line, e = 3 b'^2 tf/(6 b' tf + h' tw), and the
// warping constant I_w = tf b'^3 h'^2/12 (3 b' tf + 2 h' tw)/(6 b' tf + h' tw). cm, cm6.
double Rinne_Nenner(const double* w) {
  return 6.0 * (w[B] - 0.5 * w[TW]) * w[TF] + (w[H] - w[TF]) * w[TW];
}
double Rinne_e(const double* w) { return 3.0 * Sq(w[B] - 0.5 * w[TW]) * w[TF] / Rinne_Nenner(w); }
double Rinne_Iw(const double* w) {
  const double b = w[B] - 0.5 * w[TW], h = w[H] - w[TF];
  return w[TF] * Cube(b) * h * h / 12.0 * (3.0 * b * w[TF] + 2.0 * h * w[TW]) / Rinne_Nenner(w);
}

// Shear area of EN 1993-1-1 6.2.6 (3) (a) of a rolled I and (b) of a rolled channel, load
// parallel to the web, eta = 1: A - 2 b tf + (tw + k r) tf, at least h_w tw.
double Avz_I(const double* w, double k) {
  return std::max(w[A] - 2.0 * w[B] * w[TF] + (w[TW] + k * w[R1]) * w[TF],
                  (w[H] - 2.0 * w[TF]) * w[TW]);
}

// A fillet of radius r adds (1 - pi/4) r^2 at a re-entrant corner; a rounded outer corner
// takes as much away.
constexpr double kZwickel = 1.0 - kPi / 4.0;

// Area of an I (k = 4 fillets and toes) or a channel (k = 2) from its plates, fillets r1 and
// rounded flange toes r2; of a tee with the rounded toes r3 of its web besides. cm².
double Flaeche_I(const double* w, int k) {
  return 2 * w[B] * w[TF] + (w[H] - 2 * w[TF]) * w[TW] + k * kZwickel * (Sq(w[R1]) - Sq(w[R2]));
}
double Flaeche_T(const double* w) {
  return w[B] * w[TF] + (w[H] - w[TF]) * w[TW] + 2 * kZwickel * (Sq(w[R1]) - Sq(w[R2]) - Sq(w[R3]));
}

#define WERTE(...) \
  { __VA_ARGS__, -1 }
#define F(expr) []([[maybe_unused]] const double* w) { return static_cast<double>(expr); }

const Beziehung kBeziehungen[] = {
    // Principal angle 0: the sections symmetric about an axis.
    {"tan alpha = 0", "DUTRK", kAbmessung, 0, kJede, WERTE(TAN), F(w[TAN]), F(0.0)},
    {"Iy = I1", "DUTRK", kGleich, 0, kJede, WERTE(IY, I1), F(w[IY]), F(w[I1])},
    {"Iz = I2", "DUTRK", kGleich, 0, kJede, WERTE(IZ, I2), F(w[IZ]), F(w[I2])},
    {"W1 = I1/(h - zc)", "DUTRK", kGleich, 0, kJede, WERTE(W1O, I1, H, ZC), F(w[W1O]),
     F(w[I1] / (w[H] - w[ZC]))},
    {"W1 = I1/zc", "DUTRK", kGleich, 0, kJede, WERTE(W1U, I1, ZC), F(w[W1U]), F(w[I1] / w[ZC])},
    {"W2 = I2/(b - yc)", "DUTRK", kGleich, 0, kJede, WERTE(W2L, I2, B, YC), F(w[W2L]),
     F(w[I2] / (w[B] - w[YC]))},
    {"W2 = I2/yc", "DUTRK", kGleich, 0, kJede, WERTE(W2R, I2, YC), F(w[W2R]), F(w[I2] / w[YC])},
    {"zc = h/2", "DURK", kAbmessung, 0, kJede, WERTE(ZC, H), F(w[ZC]), F(0.5 * w[H])},
    {"yc = b/2", "DTRK", kAbmessung, 0, kJede, WERTE(YC, B), F(w[YC]), F(0.5 * w[B])},
    // Every shape: definitions of the columns.
    {"G = 0.785 A", nullptr, kGleich, 0, kJede, WERTE(G, A), F(w[G]), F(0.785 * w[A])},
    {"i1 = sqrt(I1/A)", nullptr, kGleich, 0, kJede, WERTE(I1R, I1, A), F(w[I1R]),
     F(std::sqrt(w[I1] / w[A]))},
    {"i2 = sqrt(I2/A)", nullptr, kGleich, 0, kJede, WERTE(I2R, I2, A), F(w[I2R]),
     F(std::sqrt(w[I2] / w[A]))},
    {"AG = 1000 AL/G", nullptr, kGleich, 0, kJede, WERTE(AG, AL, G), F(w[AG]),
     F(1000.0 * w[AL] / w[G])},
    {"tmax = max(tw, tf)", nullptr, kGleich, 0, kJede, WERTE(TMAX, TW, TF), F(w[TMAX]),
     F(std::max(w[TW], w[TF]))},
    {"Wpl,y = the other Wpl,y", nullptr, kGleich, 0, kJede, WERTE(WPLY, WPLY2), F(w[WPLY]),
     F(w[WPLY2])},
    {"Wpl,z = the other Wpl,z", nullptr, kGleich, 0, kJede, WERTE(WPLZ, WPLZ2), F(w[WPLZ]),
     F(w[WPLZ2])},
    // Angles: principal axes at alpha, extreme fibres at the corners of the outline.
    {"Iy + Iz = I1 + I2", "L", kGleich, 0, kJede, WERTE(IY, IZ, I1, I2), F(w[IY] + w[IZ]),
     F(w[I1] + w[I2])},
    {"|Iy - Iz| = (I1 - I2) cos 2 alpha", "L", kGleich, 0, kJede, WERTE(IY, IZ, I1, I2, TAN),
     F(std::fabs(w[IY] - w[IZ])), F((w[I1] - w[I2]) * (1.0 - Sq(w[TAN])) / (1.0 + Sq(w[TAN])))},
    {"W1 = I1 over the distance of the angle's top fibre", "L", kGleich, 0, kJede,
     WERTE(W1O, I1, H, B, TW, R2, ZC, YC, TAN), F(w[W1O]),
     F(w[I1] / Winkel_Reichweite(w, Winkel_Sin(w), -Winkel_Cos(w)))},
    {"W1 = I1 over the distance of the angle's bottom fibre", "L", kGleich, 0, kJede,
     WERTE(W1U, I1, H, B, TW, R2, ZC, YC, TAN), F(w[W1U]),
     F(w[I1] / Winkel_Reichweite(w, -Winkel_Sin(w), Winkel_Cos(w)))},
    {"W2 = I2 over the distance of the angle's left fibre", "L", kGleich, 0, kJede,
     WERTE(W2L, I2, H, B, TW, R2, ZC, YC, TAN), F(w[W2L]),
     F(w[I2] / Winkel_Reichweite(w, -Winkel_Cos(w), -Winkel_Sin(w)))},
    {"W2 = I2 over the distance of the angle's right fibre", "L", kGleich, 0, kJede,
     WERTE(W2R, I2, H, B, TW, R2, ZC, YC, TAN), F(w[W2R]),
     F(w[I2] / Winkel_Reichweite(w, Winkel_Cos(w), Winkel_Sin(w)))},
    {"tf = tw", "LRK", kGleich, 0, kJede, WERTE(TF, TW), F(w[TF]), F(w[TW])},
    {"h = b", "K", kGleich, 0, kJede, WERTE(H, B), F(w[H]), F(w[B])},
    // Bounds of every section: the area at the extreme fibres gives the most.
    {"Iy <= A h^2/4", "DUTLRK", kHoechstens, 0, kJede, WERTE(IY, A, H), F(w[IY]),
     F(w[A] * w[H] * w[H] / 4.0)},
    {"Iz <= A b^2/4", "DUTLRK", kHoechstens, 0, kJede, WERTE(IZ, A, B), F(w[IZ]),
     F(w[A] * w[B] * w[B] / 4.0)},
    {"Wpl,y <= A h/2", "DUTLRK", kHoechstens, 0, kJede, WERTE(WPLY, A, H), F(w[WPLY]),
     F(w[A] * w[H] / 2.0)},
    {"Wpl,z <= A b/2", "DUTLRK", kHoechstens, 0, kJede, WERTE(WPLZ, A, B), F(w[WPLZ]),
     F(w[A] * w[B] / 2.0)},
    {"Wpl,y >= Iy/max(zc, h - zc)", "DUTLRK", kMindestens, 0, kJede, WERTE(WPLY, IY, ZC, H),
     F(w[WPLY]), F(w[IY] / std::max(w[ZC], w[H] - w[ZC]))},
    {"Wpl,z >= Iz/max(yc, b - yc)", "DUTLRK", kMindestens, 0, kJede, WERTE(WPLZ, IZ, YC, B),
     F(w[WPLZ]), F(w[IZ] / std::max(w[YC], w[B] - w[YC]))},
    {"2 S1 >= min(W1)", "DUTLRK", kMindestens, 0, kJede, WERTE(S1, W1O, W1U), F(2.0 * w[S1]),
     F(std::min(w[W1O], w[W1U]))},
    {"2 S1 <= A I1/min(W1)", "DUTLRK", kHoechstens, 0, kJede, WERTE(S1, A, I1, W1O, W1U),
     F(2.0 * w[S1]), F(w[A] * w[I1] / std::min(w[W1O], w[W1U]))},
    {"Wpl,y = 2 S1", "DURK", kGleich, 0, kJede, WERTE(WPLY, S1), F(w[WPLY]), F(2.0 * w[S1])},
    {"Wpl,y <= 2 S1", "T", kHoechstens, 0, kJede, WERTE(WPLY, S1), F(w[WPLY]), F(2.0 * w[S1])},
    // The area of the dimensions: plates, fillets and rounded toes and corners.
    {"A = 2 b tf + (h - 2 tf) tw + 4 (1 - pi/4) (r1^2 - r2^2)", "D", kGleich, 0, kGerade,
     WERTE(A, H, B, TW, TF, R1, R2), F(w[A]), F(Flaeche_I(w, 4))},
    {"A = 2 b tf + (h - 2 tf) tw + 4 (1 - pi/4) (r1^2 - r2^2)", "D", kGleich, 0.05, kSchraeg,
     WERTE(A, H, B, TW, TF, R1, R2), F(w[A]), F(Flaeche_I(w, 4))},
    {"A = 2 b tf + (h - 2 tf) tw + 2 (1 - pi/4) (r1^2 - r2^2)", "U", kGleich, 0, kGerade,
     WERTE(A, H, B, TW, TF, R1, R2), F(w[A]), F(Flaeche_I(w, 2))},
    {"A = 2 b tf + (h - 2 tf) tw + 2 (1 - pi/4) (r1^2 - r2^2)", "U", kGleich, 0.05, kSchraeg,
     WERTE(A, H, B, TW, TF, R1, R2), F(w[A]), F(Flaeche_I(w, 2))},
    {"A = b tf + (h - tf) tw + 2 (1 - pi/4) (r1^2 - r2^2 - r3^2)", "T", kGleich, 0, kGerade,
     WERTE(A, H, B, TW, TF, R1, R2, R3), F(w[A]), F(Flaeche_T(w))},
    {"A = b tf + (h - tf) tw + 2 (1 - pi/4) (r1^2 - r2^2 - r3^2)", "T", kGleich, 0.05, kSchraeg,
     WERTE(A, H, B, TW, TF, R1, R2, R3), F(w[A]), F(Flaeche_T(w))},
    {"A = tw (h + b - tw) + (1 - pi/4) (r1^2 - 2 r2^2)", "L", kGleich, 0, kJede,
     WERTE(A, H, B, TW, R1, R2), F(w[A]),
     F(w[TW] * (w[H] + w[B] - w[TW]) + kZwickel * (Sq(w[R1]) - 2 * Sq(w[R2])))},
    {"A = b h - (b - 2 tw) (h - 2 tw) - 4 (1 - pi/4) (r1^2 - r2^2)", "R", kGleich, 0, kJede,
     WERTE(A, H, B, TW, R1, R2), F(w[A]),
     F(w[B] * w[H] - (w[B] - 2 * w[TW]) * (w[H] - 2 * w[TW]) -
       4 * kZwickel * (Sq(w[R1]) - Sq(w[R2])))},
    {"A = pi/4 (h^2 - (h - 2 tw)^2)", "K", kGleich, 0, kJede, WERTE(A, H, TW), F(w[A]),
     F(kPi / 4 * (Sq(w[H]) - Sq(w[H] - 2 * w[TW])))},
    // Shear areas of EN 1993-1-1 6.2.6 (3), eta = 1: (a) I, (b) channel, (d) T, (e) hollow,
    // (g) tube; angles take their legs.
    {"Avz = A - 2 b tf + (tw + 2 r1) tf (EN 1993-1-1 6.2.6 (3) a)", "D", kGleich, 0, kJede,
     WERTE(AVZ, A, B, TF, TW, R1, H), F(w[AVZ]), F(Avz_I(w, 2.0))},
    {"Avz = A - 2 b tf + (tw + r1) tf (EN 1993-1-1 6.2.6 (3) b)", "U", kGleich, 0, kJede,
     WERTE(AVZ, A, B, TF, TW, R1, H), F(w[AVZ]), F(Avz_I(w, 1.0))},
    {"Avy = A - (h - 2 tf) tw", "DU", kGleich, 0, kJede, WERTE(AVY, A, H, TF, TW), F(w[AVY]),
     F(w[A] - (w[H] - 2 * w[TF]) * w[TW])},
    {"Avz = A - b tf + (tw + 2 r1) tf/2 (EN 1993-1-1 6.2.6 (3) d)", "T", kGleich, 0, kJede,
     WERTE(AVZ, A, B, TF, TW, R1), F(w[AVZ]),
     F(w[A] - w[B] * w[TF] + (w[TW] + 2 * w[R1]) * w[TF] / 2)},
    {"Avy = A - (h - tf) tw", "T", kGleich, 0, kJede, WERTE(AVY, A, H, TF, TW), F(w[AVY]),
     F(w[A] - (w[H] - w[TF]) * w[TW])},
    {"Avz = h tw", "L", kAbmessung, 0, kJede, WERTE(AVZ, H, TW), F(w[AVZ]), F(w[H] * w[TW])},
    {"Avy = b tw", "L", kAbmessung, 0, kJede, WERTE(AVY, B, TW), F(w[AVY]), F(w[B] * w[TW])},
    {"Avz = A h/(b + h) (EN 1993-1-1 6.2.6 (3) e)", "R", kGleich, 0, kJede, WERTE(AVZ, A, H, B),
     F(w[AVZ]), F(w[A] * w[H] / (w[B] + w[H]))},
    {"Avy = A b/(b + h)", "R", kGleich, 0, kJede, WERTE(AVY, A, H, B), F(w[AVY]),
     F(w[A] * w[B] / (w[B] + w[H]))},
    {"Avz = 2 A/pi (EN 1993-1-1 6.2.6 (3) g)", "K", kGleich, 0, kJede, WERTE(AVZ, A), F(w[AVZ]),
     F(2 * w[A] / kPi)},
    {"Avy = 2 A/pi", "K", kGleich, 0, kJede, WERTE(AVY, A), F(w[AVY]), F(2 * w[A] / kPi)},
    // Torsion: open sections carry it in their plates (the fillets add up to 45 %), hollow
    // sections after EN 10210-2 B.2, tubes as a ring.
    {"Wt = It/max(tw, tf)", "DUTL", kGleich, 0, kJede, WERTE(WT, IT, TW, TF), F(w[WT]),
     F(w[IT] / std::max(w[TW], w[TF]))},
    {"It >= 0.9 of the plates' b t^3/3", "DU", kMindestens, 0, kJede, WERTE(IT, H, B, TW, TF),
     F(w[IT]), F(0.9 * Platten_It_I(w))},
    {"It <= 1.6 of the plates' b t^3/3", "DU", kHoechstens, 0, kJede, WERTE(IT, H, B, TW, TF),
     F(w[IT]), F(1.6 * Platten_It_I(w))},
    {"It >= 0.9 of the plates' b t^3/3", "T", kMindestens, 0, kJede, WERTE(IT, H, B, TW, TF),
     F(w[IT]), F(0.9 * Platten_It_T(w))},
    {"It <= 1.6 of the plates' b t^3/3", "T", kHoechstens, 0, kJede, WERTE(IT, H, B, TW, TF),
     F(w[IT]), F(1.6 * Platten_It_T(w))},
    {"It >= 0.9 of the legs' b t^3/3", "L", kMindestens, 0, kJede, WERTE(IT, H, B, TW), F(w[IT]),
     F(0.9 * Platten_It_L(w))},
    {"It <= 1.6 of the legs' b t^3/3", "L", kHoechstens, 0, kJede, WERTE(IT, H, B, TW), F(w[IT]),
     F(1.6 * Platten_It_L(w))},
    {"It of EN 10210-2 B.2", "R", kGleich, 0, kJede, WERTE(IT, H, B, TW, R1, R2), F(w[IT]),
     F(Hohlprofil_Torsion(w).It)},
    {"Wt = It/(t + K/t) (EN 10210-2 B.2)", "R", kGleich, 0, kJede, WERTE(WT, IT, H, B, TW, R1, R2),
     F(w[WT]), F(w[IT] / Hohlprofil_Torsion(w).Wt_Nenner)},
    {"It = 2 I1", "K", kGleich, 0, kJede, WERTE(IT, I1), F(w[IT]), F(2 * w[I1])},
    {"Wt = It/(h/2)", "K", kGleich, 0, kJede, WERTE(WT, IT, H), F(w[WT]), F(2 * w[IT] / w[H])},
    // Warping: the flanges of an I, a channel's centre lines; sections whose walls meet in
    // one point or close have little, their walls' thickness and a box's unequal sides.
    {"Iw = tf b^3 (h - tf)^2/24", "D", kGleich, 0, kJede, WERTE(IW, TF, B, H), F(w[IW]),
     F(w[TF] * Cube(w[B]) * Sq(w[H] - w[TF]) / 24)},
    {"Iw = the warping constant of a channel's centre lines", "U", kGleich, 0.15, kJede,
     WERTE(IW, B, TW, TF, H), F(w[IW]), F(Rinne_Iw(w))},
    {"Iw <= (I1 + I2) max(tw, tf)^2/3", "TL", kHoechstens, 0, kJede, WERTE(IW, I1, I2, TW, TF),
     F(w[IW]), F((w[I1] + w[I2]) * Sq(std::max(w[TW], w[TF])) / 3)},
    {"Iw <= t b'^2 h'^2 (b' - h')^2/(24 (b' + h')) + (I1 + I2) t^2/3", "RK", kHoechstens, 0, kJede,
     WERTE(IW, H, B, TW, I1, I2), F(w[IW]),
     F(w[TW] * Sq((w[B] - w[TW]) * (w[H] - w[TW]) * (w[B] - w[H])) /
           (24 * (w[B] + w[H] - 2 * w[TW])) +
       (w[I1] + w[I2]) * Sq(w[TW]) / 3)},
    // Shear centre from the centroid: on the axes of symmetry, at the junction of a T's
    // flange with its web, at the heel of an angle, behind a channel's web.
    {"yM = 0", "DTRK", kAbmessung, 0, kJede, WERTE(YM), F(w[YM]), F(0.0)},
    {"zM = 0", "DURK", kAbmessung, 0, kJede, WERTE(ZM), F(w[ZM]), F(0.0)},
    {"zM = h - zc - tf/2", "T", kGleich, 0, kJede, WERTE(ZM, H, ZC, TF), F(w[ZM]),
     F(w[H] - w[ZC] - w[TF] / 2)},
    {"yM = yc - tw/2", "L", kGleich, 0, kJede, WERTE(YM, YC, TW), F(w[YM]), F(w[YC] - w[TW] / 2)},
    {"zM = zc - tw/2", "L", kGleich, 0, kJede, WERTE(ZM, ZC, TW), F(w[ZM]), F(w[ZC] - w[TW] / 2)},
    {"yM = yc - tw/2 + the shear centre of a channel's centre lines", "U", kGleich, 0.1, kJede,
     WERTE(YM, YC, TW, B, TF, H), F(w[YM]), F(w[YC] - w[TW] / 2 + Rinne_e(w))},
    // The painted surface: the outline's length, m2/m.
    {"AL <= 2 (h + 2 b)/100", "DUTLRK", kHoechstens, 0, kJede, WERTE(AL, H, B), F(w[AL]),
     F(2 * (w[H] + 2 * w[B]) / 100)},
    {"AL >= 2 max(h, b)/100", "DUTLRK", kMindestens, 0, kJede, WERTE(AL, H, B), F(w[AL]),
     F(2 * std::max(w[H], w[B]) / 100)},
    // Slopes of a record without sloped faces.
    {"pf = 0 (no sloped faces)", nullptr, kGleich, 0, kOhneNeigung, WERTE(PF), F(w[PF]), F(0.0)},
    {"pw = 0 (no sloped faces)", nullptr, kGleich, 0, kOhneNeigung, WERTE(PW), F(w[PW]), F(0.0)},
};

#undef F
#undef WERTE

bool Bezieht(const Beziehung& b, int wert) {
  for (int v : b.werte) {
    if (v < 0) return false;
    if (v == wert) return true;
  }
  return false;
}

bool Gilt_Fuer(const Beziehung& b, const Profil_Satzwerte& s) {
  if (b.formen && !(s.form && std::strchr(b.formen, s.form))) return false;
  const bool kann_geneigt = s.form && std::strchr("DUT", s.form);
  switch (b.neigung) {
    case kGerade:
      if (kann_geneigt && s.geneigt != 0) return false;
      break;
    case kSchraeg:
      if (!kann_geneigt || s.geneigt == 0) return false;
      break;
    case kOhneNeigung:
      if (s.geneigt != 0) return false;
      break;
    case kJede: break;
  }
  for (int v : b.werte) {
    if (v < 0) break;
    if (!s.da[v]) return false;
  }
  return true;
}

// Left side less right side of the relation with value v taken as x.
double Abweichung(const Beziehung& b, const double* w, int v, double x) {
  double kopie[kProfilDataWerte];
  std::memcpy(kopie, w, sizeof kopie);
  kopie[v] = x;
  return b.links(kopie) - b.rechts(kopie);
}

// Whether a side of the relation moves with value v where the record stands (a value that
// a max() passes over does not take part); each side on its own scale and by a step of at
// least 1e-6 of the unit, so that a value off by its exponent still counts where it is
// tiny against the other side or the terms beside it.
bool Bewegt(const Beziehung& b, const double* w, int v) {
  double kopie[kProfilDataWerte];
  std::memcpy(kopie, w, sizeof kopie);
  kopie[v] += 1e-6 * std::max(std::fabs(w[v]), 1.0);
  return b.links(kopie) != b.links(w) || b.rechts(kopie) != b.rechts(w);
}

// How far the relation may miss: twice what the rounding of its values can move left less
// right (their sensitivities by a small step each), and kModell of its size. rundung: the
// most the rounding moves each value, relative (null: kRundung, the tables' six digits).
double Toleranz(const Beziehung& b, const double* w, const double* rundung = nullptr) {
  const double g = b.links(w) - b.rechts(w);
  double fehler = 0.0;
  for (int v : b.werte) {
    if (v < 0) break;
    if (w[v] == 0.0) continue;
    const double schritt = 1e-6;
    fehler += std::fabs(Abweichung(b, w, v, w[v] * (1.0 + schritt)) - g) / schritt *
              (rundung ? rundung[v] : kRundung);
  }
  return 2.0 * fehler + kModell * std::max(std::fabs(b.links(w)), std::fabs(b.rechts(w)));
}

// The value rounded to p significant digits.
double Gerundet(double x, int p) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*e", p - 1, x);
  return std::strtod(text, nullptr);
}

// The significant digits a value carries: 1 to 5, or 6 for the tables' six and more (and for
// 0 and a value that is not finite). A value is stored as a float: it carries p digits where
// the float of it rounded to p digits is the same float.
int Stellen(double x) {
  if (x == 0.0 || !std::isfinite(x)) return 6;
  for (int p = 1; p < 6; ++p)
    if (static_cast<float>(Gerundet(x, p)) == static_cast<float>(x)) return p;
  return 6;
}

// A catalogue prints a section value with three or four significant digits (HE 220 B of
// EN 10365: G 71.5 kg/m, i_z 5.59 cm, A 91.04 cm², I_y 8091 cm4), never fewer.
constexpr int kKatalogStellen = 3;

// The most that rounding moves a value to the digits it carries, relative: half a unit of its
// last significant digit (174.6 as a catalogue prints it: 0.05), at least kRundung. A value
// that shows fewer digits than a catalogue prints is not rounded to them (1 is 1.00).
double Stellen_Rundung(double x) {
  const int p = std::max(Stellen(x), kKatalogStellen);
  if (p >= 6) return kRundung;
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - (p - 1));
  return std::max(kRundung, 0.5 * unit / std::fabs(x));
}

bool Haelt(const Beziehung& b, const double* w, const double* rundung = nullptr) {
  const double l = b.links(w), r = b.rechts(w);
  if (!std::isfinite(l) || !std::isfinite(r)) return false;
  if (b.breite > 0.0) return std::fabs(l - r) <= b.breite * std::fabs(r);
  const double tol = Toleranz(b, w, rundung);
  if (!std::isfinite(tol)) return false;
  switch (b.art) {
    case kGleich:
    case kAbmessung: return std::fabs(l - r) <= tol;
    case kHoechstens: return l <= r + tol;
    case kMindestens: return l >= r - tol;
  }
  return false;
}

// The value of v that makes left and right side meet (the bound of a bound), nearest the
// value the record holds; NaN when none is found. Left less right is scanned over the
// values +-1e-12 .. 1e14 (four steps a decade) and bisected where its sign changes (to or
// from 0 too, where a relation holds over a stretch: the stretch's end is taken); a sign
// change at a pole (a divisor through 0) is passed over.
double Loese(const Beziehung& b, const double* w, int v) {
  double stellen[2 * 105 + 1];
  int n = 0;
  for (int k = 56; k >= -48; --k) stellen[n++] = -std::pow(10.0, k / 4.0);
  stellen[n++] = 0.0;
  for (int k = -48; k <= 56; ++k) stellen[n++] = std::pow(10.0, k / 4.0);
  auto vorzeichen = [&](double x) {
    const double g = Abweichung(b, w, v, x);
    return std::isfinite(g) ? (g > 0.0) - (g < 0.0) : 2;
  };
  double best = NAN;
  int s_vor = vorzeichen(stellen[0]);
  for (int i = 1; i < n; ++i) {
    const int s_hier = vorzeichen(stellen[i]);
    if (s_vor != s_hier && s_vor != 2 && s_hier != 2) {
      double lo = stellen[i - 1], hi = stellen[i];
      for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (mid == lo || mid == hi) break;
        (vorzeichen(mid) == s_vor ? lo : hi) = mid;
      }
      double x = s_vor == 0 ? lo : s_hier == 0 ? hi : 0.5 * (lo + hi);
      double kopie[kProfilDataWerte];
      std::memcpy(kopie, w, sizeof kopie);
      kopie[v] = x;
      const double l = b.links(kopie), r = b.rechts(kopie);
      const bool wurzel = std::fabs(l - r) <= 1e-6 * (std::fabs(l) + std::fabs(r)) + 1e-300;
      if (wurzel && (std::isnan(best) || std::fabs(x - w[v]) < std::fabs(best - w[v]))) best = x;
    }
    s_vor = s_hier;
  }
  return best;
}

// The relations a record fails when its values may each be off by rundung (relative; null:
// the tables' six digits), and for each value how many failing and how many holding
// equations count for it.
struct Pruefung {
  bool gescheitert[std::size(kBeziehungen)] = {};
  bool irgendeine = false;
  int fehlt[kProfilDataWerte] = {}, haelt[kProfilDataWerte] = {};
};

Pruefung Pruefe(const Profil_Satzwerte& s, const double* rundung) {
  Pruefung p;
  for (size_t i = 0; i < std::size(kBeziehungen); ++i) {
    const Beziehung& b = kBeziehungen[i];
    if (!Gilt_Fuer(b, s)) continue;
    p.gescheitert[i] = !Haelt(b, s.w, rundung);
    p.irgendeine |= p.gescheitert[i];
    // A bound, or a relation held within a width, does not vouch for a value within it.
    if (!p.gescheitert[i] && (b.breite > 0.0 || !Gleichung(b.art))) continue;
    for (int v : b.werte) {
      if (v < 0) break;
      if (Bewegt(b, s.w, v)) ++(p.gescheitert[i] ? p.fehlt : p.haelt)[v];
    }
  }
  return p;
}

// The value at fault among the failing relations (Pruefe_Profil_Beziehungen says which) and
// what the first failing relation of it gives for it.
void Wert_Am_Fehler(const Profil_Satzwerte& s, const Pruefung& p, Profil_Befund* befund) {
  for (int v = 0; v < kProfilDataWerte; ++v) {
    if (p.fehlt[v] == 0) continue;
    const int w = befund->wert;
    if (w < 0 || (s.anders[v] && !s.anders[w]) ||
        (s.anders[v] == s.anders[w] &&
         (p.fehlt[v] > p.fehlt[w] || (p.fehlt[v] == p.fehlt[w] && p.haelt[v] < p.haelt[w]))))
      befund->wert = v;
  }
  befund->soll = NAN;
  for (size_t i = 0; i < std::size(kBeziehungen); ++i) {
    const Beziehung& b = kBeziehungen[i];
    if (!p.gescheitert[i] || !Bezieht(b, befund->wert)) continue;
    const double soll = Loese(b, s.w, befund->wert);
    if (!befund->beziehung || (std::isnan(befund->soll) && !std::isnan(soll))) {
      befund->beziehung = b.text;
      befund->soll = soll;
      befund->grenze = !Gleichung(b.art);
      befund->breite = b.breite;
    }
    if (!std::isnan(befund->soll)) break;
  }
}

// The values of a record that its dimensions fix exactly: the dimensions themselves, the
// largest wall thickness and the slopes, the values of kAbmessung, and the principal angle
// of an angle of equal legs, whose principal axes lie at 45 degrees (tan alpha = 1).
void Feste_Werte(const Profil_Satzwerte& s, bool* fest) {
  for (int v : std::initializer_list<int>{H, B, TW, TF, R1, R2, R3, TMAX, PF, PW}) fest[v] = true;
  for (const Beziehung& b : kBeziehungen)
    if (b.art == kAbmessung && Gilt_Fuer(b, s)) fest[b.werte[0]] = true;
  if (s.form == 'L' && s.da[H] && s.da[B] && s.w[H] == s.w[B]) fest[TAN] = true;
}

// Whether the record carries a catalogue's digits: more than half of the values that its
// dimensions do not fix (and that are not 0) carry four significant digits or fewer. The
// tables' generator writes six; of a record of six digits a few values show fewer (one in a
// hundred ends in two zeros, a value repeats in its other column), and they are exact.
bool Katalog_Stellen(const Profil_Satzwerte& s, const bool* fest) {
  int werte = 0, kurz = 0;
  for (int v = 0; v < kProfilDataWerte; ++v) {
    if (!s.da[v] || fest[v] || s.w[v] == 0.0) continue;
    ++werte;
    if (Stellen(s.w[v]) <= 4) ++kurz;
  }
  return 2 * kurz > werte;
}

// The failing relations of a record of six digits less those that blame none of their
// values: a value or two of it may be typed in from a catalogue (A 91.04, G 71.5 beside an
// I_y typed 8901 for 8091). A value that shows fewer digits is right to them where what each
// relation it fails gives for it, rounded to those digits, is the value (G = 0.785 A =
// 71.4664, printed 71.5); the relations it fails then do not count against their other
// values either.
Pruefung Ohne_Eigene_Stellen(const Profil_Satzwerte& s, const Pruefung& sechs, const bool* fest) {
  Pruefung p = sechs;
  p.irgendeine = false;
  bool richtig[kProfilDataWerte] = {};
  for (int v = 0; v < kProfilDataWerte; ++v) {
    const int stellen = std::max(Stellen(s.w[v]), kKatalogStellen);
    if (!s.da[v] || fest[v] || s.w[v] == 0.0 || stellen >= 6) continue;
    bool verfehlt = false, erklaert = true;
    for (size_t i = 0; i < std::size(kBeziehungen); ++i) {
      const Beziehung& b = kBeziehungen[i];
      if (!sechs.gescheitert[i] || !Bezieht(b, v) || !Bewegt(b, s.w, v)) continue;
      verfehlt = true;
      const double soll = Loese(b, s.w, v);
      erklaert &= !std::isnan(soll) &&
                  static_cast<float>(Gerundet(soll, stellen)) == static_cast<float>(s.w[v]);
    }
    richtig[v] = verfehlt && erklaert;
  }
  for (size_t i = 0; i < std::size(kBeziehungen); ++i) {
    const Beziehung& b = kBeziehungen[i];
    if (!p.gescheitert[i]) continue;
    bool erklaert = false;
    for (int v : b.werte) {
      if (v < 0) break;
      erklaert |= richtig[v] && Bewegt(b, s.w, v);
    }
    if (!erklaert) {
      p.irgendeine = true;
      continue;
    }
    p.gescheitert[i] = false;
    for (int v : b.werte) {
      if (v < 0) break;
      if (Bewegt(b, s.w, v)) --p.fehlt[v];
    }
  }
  return p;
}

}  // namespace

Profil_Befund Pruefe_Profil_Beziehungen(const Profil_Satzwerte& s) {
  const Pruefung sechs = Pruefe(s, nullptr);
  Profil_Befund befund;
  if (!sechs.irgendeine) return befund;
  for (size_t i = 0; i < std::size(kBeziehungen); ++i) {
    if (!sechs.gescheitert[i]) continue;
    const Beziehung& b = kBeziehungen[i];
    befund.verfehlt = b.text;
    befund.links = b.links(s.w);
    befund.rechts = b.rechts(s.w);
    break;
  }
  bool fest[kProfilDataWerte] = {};
  Feste_Werte(s, fest);
  if (Katalog_Stellen(s, fest)) {
    // Each value may be off by half a unit of its last digit, but a value the dimensions fix
    // is exact. Where every relation holds within that, no value is at fault but the
    // digits; else the value at fault is one of the relations that miss by more.
    double rundung[kProfilDataWerte];
    for (int v = 0; v < kProfilDataWerte; ++v)
      rundung[v] = fest[v] ? kRundung : Stellen_Rundung(s.w[v]);
    const Pruefung stellen = Pruefe(s, rundung);
    befund.stellen = !stellen.irgendeine;
    Wert_Am_Fehler(s, befund.stellen ? sechs : stellen, &befund);
    return befund;
  }
  // A record of six digits is damaged, never excused by digits (735.549 rounded to 740 is
  // damage); the value named is one that its digits do not explain.
  const Pruefung ungeklaert = Ohne_Eigene_Stellen(s, sechs, fest);
  Wert_Am_Fehler(s, ungeklaert.irgendeine ? ungeklaert : sechs, &befund);
  return befund;
}

double Profil_Passung(const Profil_Satzwerte& s) {
  double passung = NAN;
  for (const Beziehung& b : kBeziehungen) {
    if (!Gleichung(b.art) || b.breite > 0.0 || !Gilt_Fuer(b, s)) continue;
    bool betroffen = false;
    for (int v : b.werte) {
      if (v < 0) break;
      betroffen |= s.anders[v] && Bewegt(b, s.w, v);
    }
    const double tol = Toleranz(b, s.w);
    if (!betroffen || !(tol > 0.0)) continue;
    const double miss = std::fabs(b.links(s.w) - b.rechts(s.w)) / tol;
    passung = std::isnan(passung) ? miss : std::max(passung, miss);
  }
  return passung;
}
