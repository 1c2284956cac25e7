// Plate road of the design load rows and the direction routines.
#include "stbnch/platte_15.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "rcsection/schief.h"
#include "stbnch/btn015.h"
#include "ui/dbgalloc.h"

namespace {

constexpr double kPi = 3.14159265358979323846;  // 4 atan(1)
constexpr double kGrad = kPi / 180.0;
constexpr double kFltEps = 1.1920928955078125e-07;
constexpr double kFltMax = 3.4028234663852886e+38;

// Root of a sum of squares; the larger magnitude when the sum is negative or beyond the
// single-precision range.
double Wurzel(double sq, double a, double b) {
  if (sq < 0.0 || !(sq < kFltMax)) return std::max(std::fabs(a), std::fabs(b));
  return std::sqrt(sq);
}

double Winkel_Grad(double y, double x) {
  return (y == 0.0 && x == 0.0) ? 0.0 : std::atan2(y, x) / kGrad;
}

// Principal values of a force triple and the angle of the first (degrees).
void Hauptwerte(const double t[3], double* I, double* II, double* a) {
  const double s = 0.5 * (t[0] + t[1]), d = 0.5 * (t[0] - t[1]);
  const double r = Wurzel(d * d + t[2] * t[2], d, t[2]);
  *I = s + r;
  *II = s - r;
  *a = (t[2] == 0.0 && d == 0.0) ? 0.0 : 0.5 * std::atan2(t[2], d) / kGrad;
}

// Components of a triple given by its principal values and the angle of the first.
void Komponenten(double I, double II, double a_grad, double t[3]) {
  const double a = a_grad * kGrad, c = std::cos(a), s = std::sin(a);
  t[0] = I * c * c + II * s * s;
  t[1] = I * s * s + II * c * c;
  t[2] = 0.5 * (I - II) * std::sin(2.0 * a);
}

double Null_Unter(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

// Internal forces of one input row in the reinforcement directions of the net, per face
// (p the face of positive, m of negative bending): bending B, membrane forces N of the four
// strut cases, and the concrete values of the membrane (Cn) and of the bending part (Cm).
struct Richtungswerte {
  double Bp[2] = {0, 0}, Bm[2] = {0, 0};
  double Npp[2] = {0, 0}, Nmp[2] = {0, 0}, Npm[2] = {0, 0}, Nmm[2] = {0, 0};
  double Cnp = 0, Cnm = 0, Cmp = 0, Cmm = 0;
};

// Membrane and bending tensors of an input row (nt, mt) and its principal values, and the
// resultant shear force q with its angle qa (degrees; none for the crack sets, kind 1). The
// input gives either the components or the principal values with their angle.
void Eingangszeile_Auswerten(const Btn015_Struct* w, Last26& in, int kind, double nt[3],
                             double mt[3], double* q, double* qa) {
  *q = 0.0;
  *qa = 0.0;
  if (!w->principalInput) {
    for (int j = 0; j < 3; ++j) nt[j] = in.nForces[j], mt[j] = in.mForces[j];
    Hauptwerte(nt, &in.nPrincipal[0], &in.nPrincipal[1], &in.nPrincipal[2]);
    Hauptwerte(mt, &in.mPrincipal[0], &in.mPrincipal[1], &in.mPrincipal[2]);
    if (kind != 1) {
      const double qx = in.qForces[0], qy = in.qForces[1];
      *q = Wurzel(qx * qx + qy * qy, qx, qy);
      *qa = Winkel_Grad(qy, qx);
    }
  } else {
    Komponenten(in.nForces[0], in.nForces[1], in.nForces[2], nt);
    Komponenten(in.mForces[0], in.mForces[1], in.mForces[2], mt);
    for (int j = 0; j < 3; ++j) in.nPrincipal[j] = in.nForces[j], in.mPrincipal[j] = in.mForces[j];
    *q = in.qForces[0];
    *qa = in.qForces[1];
  }
  in.qResultant[0] = *q;
  in.qResultant[1] = *qa;
}

// Transformation onto the directions a1 and a1 + da by the chosen method: Baumann or
// EN 1992-1-1 Annex F (bending only), Thürlimann (membrane and bending; a wall takes its
// moments as membrane forces), the components as they stand (an orthogonal net along the
// axes), or the magnitude of the tensors in every direction.
Richtungswerte Richtungswerte_Transformieren(const Btn015_Struct* w, const double nt[3],
                                             const double mt[3], double a1, double da) {
  const int typ = w->elementType;
  const bool zwei_seiten = typ == 5 || typ == 7;
  Richtungswerte R;
  switch (w->transformMethod) {
    case 0:
    case 1: {
      double r[6];
      auto* t = w->transformMethod == 0 ? Transform_Baumann : Transform_EC2;
      t(mt[0], mt[1], mt[2], a1, da, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], zwei_seiten);
      R.Bp[0] = r[0], R.Bp[1] = r[1], R.Bm[0] = r[2], R.Bm[1] = r[3], R.Cmp = r[4], R.Cmm = r[5];
      break;
    }
    case 2: {
      double o[16];
      double f1[3], f2[3];
      for (int j = 0; j < 3; ++j) {
        f1[j] = typ == 6 ? mt[j] : nt[j];
        f2[j] = typ == 6 ? 0.0 : mt[j];
      }
      double* po[16];
      for (int j = 0; j < 16; ++j) po[j] = &o[j];
      Transform_Thuerlimann(f1[0], f1[1], f1[2], f2[0], f2[1], f2[2], a1, da, po);
      R.Npp[0] = o[0], R.Nmp[0] = o[1], R.Bp[0] = o[2], R.Npp[1] = o[3], R.Nmp[1] = o[4],
      R.Bp[1] = o[5];
      R.Npm[0] = o[6], R.Nmm[0] = o[7], R.Bm[0] = o[8], R.Npm[1] = o[9], R.Nmm[1] = o[10],
      R.Bm[1] = o[11];
      R.Cnp = o[12], R.Cmp = o[13], R.Cnm = o[14], R.Cmm = o[15];
      if (typ == 6) {
        R.Bp[0] = o[0] < 0.0 ? o[1] : o[0];
        R.Bp[1] = o[3] < 0.0 ? o[4] : o[3];
        R.Cmp = o[12];
      }
      break;
    }
    case 3:
      R.Bp[0] = mt[0], R.Bp[1] = mt[1];
      R.Npp[0] = R.Nmp[0] = nt[0];
      R.Npp[1] = R.Nmp[1] = nt[1];
      R.Cnp = std::min(nt[0], nt[1]);
      R.Cmp = std::min(mt[0], mt[1]);
      break;
    default: {
      const double bm = Wurzel(mt[0] * mt[0] + mt[1] * mt[1] + mt[2] * mt[2], 0.0, 0.0);
      const double nn = Wurzel(nt[0] * nt[0] + nt[1] * nt[1] + nt[2] * nt[2], 0.0, 0.0);
      for (int j = 0; j < 2; ++j) {
        R.Bp[j] = R.Bm[j] = bm;
        R.Npp[j] = R.Nmp[j] = R.Npm[j] = R.Nmm[j] = nn;
      }
      break;
    }
  }
  return R;
}

// Values below 0.001 become 0; membrane forces count only in a shell (type 7), where the two
// strut cases of a face merge when they differ by less than 0.001. 1 when a bending or (shell)
// membrane force remains.
int Richtungswerte_Bereinigen(Richtungswerte& R, int typ) {
  int flag = 0;
  for (double* b : {&R.Bp[0], &R.Bp[1], &R.Bm[0], &R.Bm[1]}) {
    if (std::fabs(*b) < 0.001)
      *b = 0.0;
    else
      flag = 1;
  }
  double* const N[8] = {&R.Npp[0], &R.Npp[1], &R.Nmp[0], &R.Nmp[1],
                        &R.Npm[0], &R.Npm[1], &R.Nmm[0], &R.Nmm[1]};
  if (typ == 7) {
    for (int j = 0; j < 2; ++j) {
      if (std::fabs(R.Nmp[j] - R.Npp[j]) < 0.001) R.Nmp[j] = R.Npp[j];
      if (std::fabs(R.Nmm[j] - R.Npm[j]) < 0.001) R.Nmm[j] = R.Npm[j];
    }
    for (double* v : N) {
      if (std::fabs(*v) < 0.001)
        *v = 0.0;
      else
        flag = 1;
    }
  } else {
    for (double* v : N) *v = 0.0;
  }
  R.Cnp = Null_Unter(R.Cnp), R.Cnm = Null_Unter(R.Cnm);
  R.Cmp = Null_Unter(R.Cmp), R.Cmm = Null_Unter(R.Cmm);
  return flag;
}

// Concrete values of the input row for the compression check: the bending part of a plate,
// the smallest principal moment of a wall (as membrane force), the membrane and bending parts
// of a shell (a strut case without compression takes the smaller membrane force).
void Betonwerte_Eintragen(Last26& in, Richtungswerte& R, int typ) {
  if (typ == 5) {
    in.concreteN = 0.0;
    in.concreteM = std::min(R.Cmp, R.Cmm);
  } else if (typ == 6) {
    in.concreteN = std::min({R.Cmp, in.mPrincipal[0], in.mPrincipal[1]});
    in.concreteM = 0.0;
  } else {
    if (R.Cnp >= 0.0) R.Cnp = std::min(R.Npp[0], R.Npp[1]);
    if (R.Cnm >= 0.0) R.Cnm = std::min(R.Npm[0], R.Npm[1]);
    in.concreteN = std::min(R.Cnp, R.Cnm);
    in.concreteM = std::min(R.Cmp, R.Cmm);
  }
}

// 1 when a principal membrane force or moment of the row reaches 0.001.
bool Zeile_Belastet(const Last26& in) {
  return !(std::fabs(in.nPrincipal[0]) < 0.001 && std::fabs(in.nPrincipal[1]) < 0.001 &&
           std::fabs(in.mPrincipal[0]) < 0.001 && std::fabs(in.mPrincipal[1]) < 0.001);
}

// 1 when a principal membrane force or moment of the row exceeds 0.001.
bool Kraft_Ueber_Grenze(const Last26& in) {
  return std::fabs(in.nPrincipal[0]) > 0.001 || std::fabs(in.nPrincipal[1]) > 0.001 ||
         std::fabs(in.mPrincipal[0]) > 0.001 || std::fabs(in.mPrincipal[1]) > 0.001;
}

}  // namespace

double Norm_Winkel(double a) {
  while (a < 0.0) a += 360.0;
  return a;
}

void Calc_n_Richtung(double nx, double ny, double nxy, double* out, double a) {
  const double r = Norm_Winkel(a) * kGrad, c = std::cos(r), s = std::sin(r);
  *out = nx * c * c + ny * s * s + nxy * std::sin(2.0 * r);
}

void Calc_n_Winkel(double n, double a1, double* out, double a2) {
  const double c = std::cos(Norm_Winkel(a2 - a1) * kGrad);
  *out = n * c * c;
}

void Calc_Mittel_Richtung(double p, double a1, double q, double a2, double* out, double a) {
  const double w1 = Norm_Winkel(a - a1), w2 = Norm_Winkel(a2 - a);
  *out = std::fabs(w1 + w2) <= kFltEps ? 0.0 : (p * w2 + q * w1) / (w1 + w2);
}

void Split_Richtung_cos4(double n, double a, double a1, double a2, double* out1, double* out2) {
  const double c1 = std::cos(Norm_Winkel(a - a1) * kGrad),
               c2 = std::cos(Norm_Winkel(a2 - a) * kGrad);
  const double nenner = std::pow(c1, 4) + std::pow(c2, 4);
  if (std::fabs(nenner) <= kFltEps) {
    *out1 = *out2 = n;
    return;
  }
  *out1 = n * c1 * c1 / nenner;
  *out2 = n * c2 * c2 / nenner;
}

void Split_Richtung_sin(double n, double a, double a1, double a2, double* out1, double* out2) {
  const double s1 = Norm_Winkel(a - a1) * kGrad, s2 = Norm_Winkel(a2 - a) * kGrad;
  const double nenner = std::sin(s1 + s2);
  if (std::fabs(nenner) <= kFltEps) {
    *out1 = *out2 = n;
    return;
  }
  *out1 = n * std::sin(s2) / nenner;
  *out2 = n * std::sin(s1) / nenner;
}

int Fill_Last15_Satz(Btn015_Struct* w, Last15_Struct* set, int nDir, int, int kind) {
  if (set->inCount < 1) return 0;
  const int typ = w->elementType;
  const int n = set->inCount * nDir;
  std::vector<Last15> rows;
  if (!Dbg_Alloc_Erlaubt()) return -1;
  try {
    rows.assign(static_cast<size_t>(n), Last15{});
  } catch (const std::bad_alloc&) {
    return -1;
  }
  // The results first: a failure then leaves the set as it was.
  if (kind == 0 && Alloc_Result15_Speicher(&w->results, n) != -1) return -1;
  int flag = 0;
  double a1 = w->dirAngle1, da = w->dirAngle2;
  if (w->transformMethod == 1) da = 90.0;
  const double vx = w->dirPoints[2] - w->dirPoints[0], vy = w->dirPoints[3] - w->dirPoints[1];
  if (w->dirNetKind == 1) {
    a1 = Winkel_Grad(vy, vx);
    da = 90.0;
  } else if (w->dirNetKind == 2) {
    da = Winkel_Grad(vy, vx) - a1;
  }
  const bool mit_schub = kind == 0 || kind == 2;
  int out = 0;
  for (int e = 0; e < set->inCount && e < static_cast<int>(set->inRows.size()); ++e) {
    Last26& in = set->inRows[e];
    double nt[3], mt[3], q, qa;
    Eingangszeile_Auswerten(w, in, kind, nt, mt, &q, &qa);
    auto zeile = [&](double N, double M, double V) {
      Last15& r = rows[out++];
      r = Last15{};
      r.gamma = in.gamma, r.N = N, r.M = M, r.N2 = a1, r.M2 = da;
      if (mit_schub) r.vFactor = in.vFactor, r.V = V;
    };
    double q1 = 0.0, q2 = 0.0;
    if (!Zeile_Belastet(in)) {  // shear alone, shared onto the two directions
      Split_Richtung_sin(q, qa, a1, a1 + da, &q1, &q2);
      for (int j = 0; j < nDir; ++j) zeile(0.0, 0.0, j < nDir / 2 ? q1 : q2);
      continue;
    }
    if (w->dirNetKind == 3) {  // the net follows the principal moments of each row
      a1 = in.mPrincipal[2];
      da = 90.0;
    }
    Richtungswerte R = Richtungswerte_Transformieren(w, nt, mt, a1, da);
    if (Richtungswerte_Bereinigen(R, typ)) flag = 1;
    Betonwerte_Eintragen(in, R, typ);
    // Design rows per direction and face; the shear force shared by the directions.
    Split_Richtung_sin(q, qa, a1, a1 + da, &q1, &q2);
    const int erste = out;
    if (typ == 5) {
      zeile(0.0, R.Bp[0], q1), zeile(0.0, -R.Bm[0], q1);
      zeile(0.0, R.Bp[1], q2), zeile(0.0, -R.Bm[1], q2);
    } else if (typ == 6) {
      zeile(R.Bp[0], 0.0, q1), zeile(R.Bp[1], 0.0, q1);
    } else {
      for (int j = 0; j < 2; ++j) {
        const double qj = j == 0 ? q1 : q2;
        zeile(R.Npp[j], R.Bp[j], qj), zeile(R.Nmp[j], R.Bp[j], qj);
        zeile(R.Npm[j], -R.Bm[j], qj), zeile(R.Nmm[j], -R.Bm[j], qj);
        for (int s : {1, 3}) {
          Last15& r = rows[erste + 4 * j + s];
          if (std::fabs(r.N) < 0.001 && std::fabs(r.M) < 0.001) r.V = 0.0;
        }
      }
    }
    // Shear without bending stays with the rows that carry a force.
    if (Kraft_Ueber_Grenze(in))
      for (int j = erste; j < out; ++j)
        if (std::fabs(rows[j].N) < 0.001 && std::fabs(rows[j].M) < 0.001) rows[j].V = 0.0;
  }
  set->rows.swap(rows);
  set->rowCount = out;
  return flag;
}
