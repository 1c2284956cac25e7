#include "profilgen/profilgen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "platform/codepage.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------
// The columns of the two files. "ProfilData.bin" keeps 39 values, "PROFIL" 35; the reader
// of the program maps file values 0-8, 10-15, 16-27, 29, 30-34 to the table positions
// 0-8, 9-14, 15-26, 27, 29-33 (positions 28 and 34 stay 0) and multiplies file values 12
// and 13 by 0.1 on reading. Lengths in cm unless said otherwise. The section lies in the
// frame of the program's outline generator: y across, z downwards, the section inside
// -b <= y <= 0, -h <= z <= 0 with the web back of channels and the heel of angles at y = 0,
// the bottom face (web tip of T sections, back of the horizontal angle leg) at z = 0.
// Axis 1 is the principal axis at the angle alpha from y (positive from y towards z, within
// -45..45 degrees), zeta the coordinate across it, eta the coordinate across axis 2.
// ---------------------------------------------------------------------------------------
struct Spalte {
  int tabelle;            // position in "PROFIL", -1 when only "ProfilData.bin" keeps it
  double lese_faktor;     // factor of the reader
  const char* zeichen;    // symbol and unit
  const char* bedeutung;  // meaning
};

const Spalte kSpalten[kProfilGenWerte] = {
    {0, 1.0, "h cm", "height; angles leg a (along z); tubes outer diameter"},
    {1, 1.0, "b cm", "width; angles leg b (along y); tubes outer diameter"},
    {2, 1.0, "tw cm", "web thickness; angles and hollow sections wall thickness"},
    {3, 1.0, "tf cm", "flange thickness (sloped flanges: at the nominal position)"},
    {4, 1.0, "A cm2", "area"},
    {5, 1.0, "G kg/m", "mass per metre (7850 kg/m3)"},
    {6, 1.0, "zc cm", "distance of the centroid from the bottom face z = 0"},
    {7, 1.0, "yc cm", "distance of the centroid from the face y = 0 (web back, heel)"},
    {8, 1.0, "tan alpha", "tangent of the principal angle"},
    {-1, 1.0, "AG m2/t", "painted surface per tonne"},
    {9, 1.0, "Iy cm4", "second moment about the centroidal axis parallel to y"},
    {10, 1.0, "Iz cm4", "second moment about the centroidal axis parallel to z"},
    {11, 0.1, "i1 mm", "radius of gyration about axis 1 (stored in mm)"},
    {12, 0.1, "i2 mm", "radius of gyration about axis 2 (stored in mm)"},
    {13, 1.0, "I1 cm4", "principal second moment about axis 1 (strong axis)"},
    {14, 1.0, "W1 cm3", "I1 / |zeta| of the fibre with the least zeta (upper face)"},
    {15, 1.0, "W1 cm3", "I1 / zeta of the fibre with the greatest zeta (lower face)"},
    {16, 1.0, "Wpl,y cm3", "plastic modulus about y, as the equivalent-plate method reads it"},
    {17, 1.0, "Wpl,y cm3", "plastic modulus about the area-halving axis parallel to y"},
    {18, 1.0, "I2 cm4", "principal second moment about axis 2 (weak axis)"},
    {19, 1.0, "W2 cm3", "I2 / |eta| of the fibre with the least eta (flange tips at -y)"},
    {20, 1.0, "W2 cm3", "I2 / eta of the fibre with the greatest eta (face y = 0)"},
    {21, 1.0, "Wpl,z cm3", "plastic modulus about z, as the equivalent-plate method reads it"},
    {22, 1.0, "Wpl,z cm3", "plastic modulus about the area-halving axis parallel to z"},
    {23, 1.0, "It cm4", "St. Venant torsion constant"},
    {24, 1.0, "Iw cm6", "warping constant (0: not given, the solver forms it)"},
    {25, 1.0, "r1 cm", "root radius; hollow sections outer corner radius"},
    {26, 1.0, "r2 cm", "toe radius; hollow sections inner corner radius"},
    {-1, 1.0, "r3 cm", "toe radius of the web of T sections"},
    {27, 1.0, "Avz cm2", "shear area for shear parallel to z (EN 1993-1-1, 6.2.6(3))"},
    {29, 1.0, "Avy cm2", "shear area for shear parallel to y"},
    {30, 1.0, "Wt cm3", "torsion modulus"},
    {31, 1.0, "yM cm", "distance of the shear centre from the centroid along y"},
    {32, 1.0, "zM cm", "distance of the shear centre from the centroid along z"},
    {33, 1.0, "S1 cm3", "first moment of the area on one side of axis 1 through the centroid"},
    {-1, 1.0, "tmax cm", "largest wall thickness"},
    {-1, 1.0, "AL m2/m", "painted surface per metre (outer surface of hollow sections)"},
    {-1, 1.0, "pf %", "slope of the inner flange faces"},
    {-1, 1.0, "pw %", "slope of the web faces"},
};

enum Wert {
  W_H,
  W_B,
  W_TW,
  W_TF,
  W_A,
  W_G,
  W_ZC,
  W_YC,
  W_TAN,
  W_AG,
  W_IY,
  W_IZ,
  W_I1R,
  W_I2R,
  W_I1,
  W_W1O,
  W_W1U,
  W_WPLY_P,
  W_WPLY,
  W_I2,
  W_W2L,
  W_W2R,
  W_WPLZ_P,
  W_WPLZ,
  W_IT,
  W_IW,
  W_R1,
  W_R2,
  W_R3,
  W_AVZ,
  W_AVY,
  W_WT,
  W_YM,
  W_ZM,
  W_S1,
  W_TMAX,
  W_AL,
  W_PF,
  W_PW
};

// ---------------------------------------------------------------------------------------
// Series: shape letter, series code byte, flag byte, class code of "PROFIL".
// Flag byte: A (bit 7) closed hollow section; B (bit 6) sloped flange or web faces;
// C (bits 3-5) dimension standard 1 EN 10365, 2 EN 10056-1, 3 EN 10055, 4 EN 10210-2;
// D (bits 0-2) manufacture 1 hot rolled, 2 hot finished.
// Series code 15 marks the channels after DIN 1026-1, whose nominal flange thickness lies
// at b/2 up to a height of 300 mm and at (b - tw)/2 from the tip above it.
// ---------------------------------------------------------------------------------------
struct Reihe {
  const char* reihe;
  char form;
  int code;
  int a, b, c, d;
  const char* klasse;
};

const Reihe kReihen[] = {
    {"IPE", 'D', 1, 0, 0, 1, 1, "IPE "}, {"HEA", 'D', 2, 0, 0, 1, 1, "HEA "},
    {"HEB", 'D', 3, 0, 0, 1, 1, "HEB "}, {"HEM", 'D', 4, 0, 0, 1, 1, "HEM "},
    {"IPN", 'D', 5, 0, 1, 1, 1, "IPN "}, {"UPN", 'U', 15, 0, 1, 1, 1, "UPN "},
    {"LG", 'L', 30, 0, 0, 2, 1, "LG  "}, {"LU", 'L', 31, 0, 0, 2, 1, "LU  "},
    {"T", 'T', 40, 0, 1, 3, 1, "T   "},  {"QR", 'R', 50, 1, 0, 4, 2, "QR  "},
    {"RR", 'R', 51, 1, 0, 4, 2, "RR  "}, {"RO", 'K', 55, 1, 0, 4, 2, "RO  "},
};

const Reihe* Find_Reihe(const std::string& reihe) {
  for (const Reihe& r : kReihen)
    if (reihe == r.reihe) return &r;
  return nullptr;
}

// Shape letters in the order of the high four bits of a "ProfilData.bin" record.
const char kFormen[] = "DUTLRKZEFO";

// ---------------------------------------------------------------------------------------
// Geometry: the exact outline as polygons, fillets as arcs of fine chords.
// ---------------------------------------------------------------------------------------
struct Punkt {
  double y, z;
};
using Ring = std::vector<Punkt>;

struct Ecke {
  double y, z, r;  // corner of the sharp outline and the radius that rounds it (0: sharp)
};

constexpr int kSehnenJeViertel = 64;  // chords of a quarter circle

// The outline of the sharp corners with every corner of radius r > 0 replaced by the arc
// tangent to both edges. 1 done, 0 when a radius does not fit its edges.
int Runde_Ecken(const std::vector<Ecke>& ecken, Ring* ring) {
  const size_t n = ecken.size();
  ring->clear();
  std::vector<double> belegt(n, 0.0);  // tangent length used at each corner
  for (size_t i = 0; i < n; ++i) {
    const Ecke& p = ecken[(i + n - 1) % n];
    const Ecke& c = ecken[i];
    const Ecke& q = ecken[(i + 1) % n];
    if (c.r <= 0.0) {
      ring->push_back({c.y, c.z});
      continue;
    }
    double l1 = std::hypot(c.y - p.y, c.z - p.z), l2 = std::hypot(q.y - c.y, q.z - c.z);
    double d1y = (c.y - p.y) / l1, d1z = (c.z - p.z) / l1;
    double d2y = (q.y - c.y) / l2, d2z = (q.z - c.z) / l2;
    double cos_innen = std::clamp(-(d1y * d2y + d1z * d2z), -1.0, 1.0);
    double innen = std::acos(cos_innen);  // angle between the two edges at the corner
    double tangente = c.r / std::tan(innen / 2);
    belegt[i] = tangente;
    double by = -d1y + d2y, bz = -d1z + d2z, bl = std::hypot(by, bz);
    double my = c.y + by / bl * c.r / std::sin(innen / 2);
    double mz = c.z + bz / bl * c.r / std::sin(innen / 2);
    double t1y = c.y - d1y * tangente, t1z = c.z - d1z * tangente;
    double t2y = c.y + d2y * tangente, t2z = c.z + d2z * tangente;
    double a1 = std::atan2(t1z - mz, t1y - my), a2 = std::atan2(t2z - mz, t2y - my);
    double bogen = a2 - a1;
    while (bogen > kPi) bogen -= 2 * kPi;
    while (bogen <= -kPi) bogen += 2 * kPi;
    // the same count for mirrored corners: a quarter circle is exactly kSehnenJeViertel
    int sehnen = std::max(
        4, static_cast<int>(std::ceil(std::fabs(bogen) / (kPi / 2) * kSehnenJeViertel - 1e-6)));
    for (int k = 0; k <= sehnen; ++k) {
      double a = a1 + bogen * k / sehnen;
      ring->push_back({my + c.r * std::cos(a), mz + c.r * std::sin(a)});
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const Ecke& c = ecken[i];
    const Ecke& q = ecken[(i + 1) % n];
    if (belegt[i] + belegt[(i + 1) % n] > std::hypot(q.y - c.y, q.z - c.z) + 1e-9) return 0;
  }
  return 1;
}

// Area integrals of a set of rings (outer rings counter-clockwise in y, z, holes clockwise).
struct Integrale {
  double a = 0, y = 0, z = 0, yy = 0, zz = 0, yz = 0;
};

Integrale Integriere(const std::vector<Ring>& ringe) {
  Integrale s;
  for (const Ring& r : ringe) {
    const size_t n = r.size();
    for (size_t i = 0; i < n; ++i) {
      const Punkt& p = r[i];
      const Punkt& q = r[(i + 1) % n];
      double c = p.y * q.z - q.y * p.z;
      s.a += c / 2;
      s.y += (p.y + q.y) * c / 6;
      s.z += (p.z + q.z) * c / 6;
      s.yy += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12;
      s.zz += (p.z * p.z + p.z * q.z + q.z * q.z) * c / 12;
      s.yz += (p.y * q.z + 2 * p.y * p.z + 2 * q.y * q.z + q.y * p.z) * c / 24;
    }
  }
  return s;
}

// Orients a ring: outer rings with positive area, holes with negative area.
void Orientiere(Ring* r, bool loch) {
  double a = Integriere({*r}).a;
  if ((a < 0) != loch) std::reverse(r->begin(), r->end());
}

// The part of the rings where ny*y + nz*z >= c (Sutherland-Hodgman, ring by ring).
std::vector<Ring> Schneide(const std::vector<Ring>& ringe, double ny, double nz, double c) {
  std::vector<Ring> teile;
  for (const Ring& r : ringe) {
    Ring out;
    const size_t n = r.size();
    for (size_t i = 0; i < n; ++i) {
      const Punkt& p = r[i];
      const Punkt& q = r[(i + 1) % n];
      double fp = ny * p.y + nz * p.z - c, fq = ny * q.y + nz * q.z - c;
      if (fp >= 0) out.push_back(p);
      if ((fp >= 0) != (fq >= 0)) {
        double t = fp / (fp - fq);
        out.push_back({p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)});
      }
    }
    if (out.size() >= 3) teile.push_back(out);
  }
  return teile;
}

// First moment about the line ny*y + nz*z = c of the part on its positive side.
double Moment_Positiv(const std::vector<Ring>& ringe, double ny, double nz, double c,
                      double* flaeche) {
  Integrale s = Integriere(Schneide(ringe, ny, nz, c));
  if (flaeche) *flaeche = s.a;
  return ny * s.y + nz * s.z - c * s.a;
}

// Plastic modulus about the area-halving axis normal to (ny, nz): the sum of the first
// moments of both halves about that axis.
double Plastischer_Widerstand(const std::vector<Ring>& ringe, const Integrale& s, double ny,
                              double nz, double u_min, double u_max) {
  double lo = u_min, hi = u_max;
  for (int i = 0; i < 200; ++i) {
    double c = (lo + hi) / 2, a = 0;
    Moment_Positiv(ringe, ny, nz, c, &a);
    if (a > s.a / 2)
      lo = c;
    else
      hi = c;
  }
  double c = (lo + hi) / 2, a_plus = 0;
  double m_plus = Moment_Positiv(ringe, ny, nz, c, &a_plus);
  double m_gesamt = ny * s.y + nz * s.z - c * s.a;
  return m_plus - (m_gesamt - m_plus);
}

double Umfang(const Ring& r) {
  double u = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    const Punkt& p = r[i];
    const Punkt& q = r[(i + 1) % r.size()];
    u += std::hypot(q.y - p.y, q.z - p.z);
  }
  return u;
}

// ---------------------------------------------------------------------------------------
// Sharp outlines of the shapes (mm), in the frame of the profile manager's models: Y across
// from 0 to b, Z downwards from the top face 0 to h.
// ---------------------------------------------------------------------------------------

// I section with parallel or sloped inner flange faces (DIN 1025-1: slope 14 %, nominal
// thickness at b/4 from the flange tip).
std::vector<Ecke> Kontur_I(const Profil_Abmessung& m) {
  double p = m.neigung_flansch / 100, g = p > 0 ? m.b / 4 : 0;
  double t_spitze = m.tf - g * p, t_wurzel = t_spitze + (m.b - m.tw) / 2 * p;
  double yl = (m.b - m.tw) / 2, yr = (m.b + m.tw) / 2, h = m.h, b = m.b;
  return {{0, 0, 0},
          {b, 0, 0},
          {b, t_spitze, m.r2},
          {yr, t_wurzel, m.r1},
          {yr, h - t_wurzel, m.r1},
          {b, h - t_spitze, m.r2},
          {b, h, 0},
          {0, h, 0},
          {0, h - t_spitze, m.r2},
          {yl, h - t_wurzel, m.r1},
          {yl, t_wurzel, m.r1},
          {0, t_spitze, m.r2}};
}

// Channel with the web at Y = b (DIN 1026-1: slope 8 % up to h = 300 mm with the nominal
// thickness at b/2, 5 % above with the nominal thickness at (b - tw)/2 from the tip).
double Nenndicke_Abstand_U(const Profil_Abmessung& m) {
  if (m.neigung_flansch <= 0) return 0;
  return m.h > 300 ? (m.b - m.tw) / 2 : m.b / 2;
}

std::vector<Ecke> Kontur_U(const Profil_Abmessung& m) {
  double p = m.neigung_flansch / 100, g = Nenndicke_Abstand_U(m);
  double t_spitze = m.tf - g * p, t_wurzel = t_spitze + (m.b - m.tw) * p;
  double h = m.h, b = m.b, yi = m.b - m.tw;
  return {{0, 0, 0},
          {b, 0, 0},
          {b, h, 0},
          {0, h, 0},
          {0, h - t_spitze, m.r2},
          {yi, h - t_wurzel, m.r1},
          {yi, t_wurzel, m.r1},
          {0, t_spitze, m.r2}};
}

// T section, flange at the top (EN 10055: inner flange faces and web faces sloped 2 %, the
// nominal flange thickness at b/4 from the tip, the nominal web thickness half-way between
// the flange's centre line and the web tip).
std::vector<Ecke> Kontur_T(const Profil_Abmessung& m) {
  double pf = m.neigung_flansch / 100, pw = m.neigung_steg / 100;
  double t_spitze = m.tf - m.b / 4 * pf;
  double z_mitte = ((t_spitze + m.b / 2 * pf) / 2 + m.h) / 2;
  // web face Y = b/2 + tw/2 + pw (z_mitte - Z) meets the flange face Z = t_spitze + (b - Y) pf
  double z_w = (t_spitze + m.b * pf - pf * (m.b / 2 + m.tw / 2 + pw * z_mitte)) / (1 - pf * pw);
  double y_w = m.b / 2 + m.tw / 2 + pw * (z_mitte - z_w);
  double w_fuss = m.tw / 2 + pw * (z_mitte - m.h);
  double h = m.h, b = m.b;
  return {{0, 0, 0},
          {b, 0, 0},
          {b, t_spitze, m.r2},
          {y_w, z_w, m.r1},
          {b / 2 + w_fuss, h, m.r3},
          {b / 2 - w_fuss, h, m.r3},
          {b - y_w, z_w, m.r1},
          {0, t_spitze, m.r2}};
}

// Angle with the heel at (b, h): leg a vertical along Y = b, leg b horizontal along Z = h.
std::vector<Ecke> Kontur_L(const Profil_Abmessung& m) {
  double t = m.tw, a = m.h, b = m.b;
  return {{b - t, 0, m.r2}, {b, 0, 0},        {b, a, 0},
          {0, a, 0},        {0, a - t, m.r2}, {b - t, a - t, m.r1}};
}

// ---------------------------------------------------------------------------------------
// Torsion constants of rolled open sections (El Darwish and Johnston, as the SCI tables of
// section properties use them): the plates with the end correction of their free edges and
// the junctions with their root fillets.
// ---------------------------------------------------------------------------------------

// b t^3 (1/3 - k t/b (1 - t^4/(m b^4))); k = 0.21, m = 12 for two free edges, 0.105 and 192
// for one.
double Platte_It(double b, double t, int freie_raender) {
  double k = freie_raender == 2 ? 0.21 : 0.105, m = freie_raender == 2 ? 12.0 : 192.0;
  return b * t * t * t * (1.0 / 3 - k * t / b * (1 - std::pow(t / b, 4) / m));
}

// T junction of a web tw with a flange tf and root radius r: alpha D^4.
double T_Knoten_It(double tw, double tf, double r) {
  double alpha = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                 0.0725 * tw * tw / (tf * tf);
  double d = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
  return alpha * std::pow(d, 4);
}

// Rolled I and H sections, as the producers' catalogues give I_t (EN 10365 sections): the
// flanges with the end correction 0.63 tf, the web between the flanges and the two root
// fillets 2 alpha D^4 with alpha = tw/tf (0.145 + 0.1 r/tf) and
// D = ((r + tw/2)^2 + (r + tf)^2 - r^2) / (2 r + tf).
double I_Profil_It(double h, double b, double tw, double tf, double r) {
  double d = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
  double alpha = tw / tf * (0.145 + 0.1 * r / tf);
  return 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
         2 * alpha * std::pow(d, 4);
}

// L junction (channel, angle) of a web tw with a flange tf and root radius r: alpha D^4.
double L_Knoten_It(double tw, double tf, double r) {
  double alpha = -0.0908 + 0.2621 * tw / tf + 0.1231 * r / tf - 0.0752 * tw * r / (tf * tf) -
                 0.0945 * (tw / tf) * (tw / tf);
  double d = 2 * ((3 * r + tw + tf) - std::sqrt(2 * (2 * r + tw) * (2 * r + tf)));
  return alpha * std::pow(d, 4);
}

// Warping constant about the shear centre and the distance of the shear centre from the
// web centre line of a channel, after the thin-walled theory of open sections: the centre
// lines of the flanges (thickness t_spitze + x p at the distance x from the tip, constant from
// the web face on) and of the web, integrated in fine pieces with the sectorial coordinate of
// the web centre as pole; I_w = I_ww - I_zw^2 / I_y of the normalised coordinate.
void Rinne_Woelbwerte(const Profil_Abmessung& m, double t_spitze, double p, double* iw,
                      double* e_m) {
  const int n = 2000;
  const double bs = m.b - m.tw / 2, hs = m.h - m.tf;
  struct Stueck {
    double y0, z0, y1, z1, t;
  };
  std::vector<Stueck> kette;
  auto flansch_t = [&](double x) { return t_spitze + std::min(x, m.b - m.tw) * p; };
  for (int i = 0; i < n; ++i) {
    double x0 = bs * i / n, x1 = bs * (i + 1) / n;
    kette.push_back({-bs + x0, -hs / 2, -bs + x1, -hs / 2, flansch_t((x0 + x1) / 2)});
  }
  for (int i = 0; i < n; ++i)
    kette.push_back({0, -hs / 2 + hs * i / n, 0, -hs / 2 + hs * (i + 1) / n, m.tw});
  for (int i = 0; i < n; ++i) {
    double x0 = bs * i / n, x1 = bs * (i + 1) / n;
    kette.push_back({-x0, hs / 2, -x1, hs / 2, flansch_t(bs - (x0 + x1) / 2)});
  }
  double omega = 0, a = 0, s_w = 0, s_ww = 0, s_zw = 0, s_zz = 0;
  for (const Stueck& k : kette) {
    double w0 = omega, w1 = omega + (k.y0 * k.z1 - k.y1 * k.z0);
    double da = k.t * std::hypot(k.y1 - k.y0, k.z1 - k.z0);
    a += da;
    s_w += da * (w0 + w1) / 2;
    s_ww += da * (w0 * w0 + w0 * w1 + w1 * w1) / 3;
    s_zw += da * (2 * k.z0 * w0 + k.z0 * w1 + k.z1 * w0 + 2 * k.z1 * w1) / 6;
    s_zz += da * (k.z0 * k.z0 + k.z0 * k.z1 + k.z1 * k.z1) / 3;
    omega = w1;
  }
  *iw = s_ww - s_w * s_w / a - s_zw * s_zw / s_zz;
  *e_m = std::fabs(s_zw / s_zz);
}

// Rounds to six significant digits, so that the stored floats do not depend on the last
// bits of the arithmetic.
double Runde(double v) {
  if (v == 0 || !std::isfinite(v)) return 0;
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", v);
  return std::strtod(text, nullptr);
}

int Fehler(std::string* error, const std::string& text) {
  if (error) *error = text;
  return 0;
}

// A refusal of the row: where it stands (its line, or its name) and why.
int Fehler(std::string* error, const Profil_Abmessung& m, const std::string& why) {
  return Fehler(error, (m.zeile.empty() ? m.name : m.zeile) + ": " + why);
}

int Pruefe_Masse(const Profil_Abmessung& m, std::string* error) {
  const Reihe* r = Find_Reihe(m.reihe);
  if (!r) return Fehler(error, m, "unknown series " + m.reihe);
  if (m.name.empty() || m.name.size() > 16) return Fehler(error, m, "name length");
  // The lookup compares names without regard to the case of A to Z only, and the tables are
  // sorted as upper-case names.
  for (char c : m.name + m.alt_name)
    if (c >= 'a' && c <= 'z') return Fehler(error, m, "name not upper case");
  if (m.name.size() + m.alt_name.size() > 39 || m.alt_name.size() > 16)
    return Fehler(error, m, "names too long");
  if (!(m.h > 0 && m.b > 0 && m.tw > 0 && m.tf > 0))
    return Fehler(error, m, "dimensions must be positive");
  if (r->form != 'K' && (2 * m.tf >= m.h || m.tw >= m.b))
    return Fehler(error, m, "walls thicker than the section");
  if (m.r1 < 0 || m.r2 < 0 || m.r3 < 0) return Fehler(error, m, "negative radius");
  return 1;
}

// Why the program would refuse the profile's records or could not be asked for it; empty
// when it takes them (defined below, with the records' bytes).
std::string Abgelehnt(const Profil_Satz& s);

// Values of a circular hollow section in closed form (mm).
void Rohr_Werte(const Profil_Abmessung& m, double* w) {
  double d = m.h, di = m.h - 2 * m.tw;
  double a = kPi / 4 * (d * d - di * di);
  double i = kPi / 64 * (std::pow(d, 4) - std::pow(di, 4));
  double wel = i / (d / 2), wpl = (std::pow(d, 3) - std::pow(di, 3)) / 6;
  w[W_A] = a;
  w[W_ZC] = w[W_YC] = d / 2;
  w[W_TAN] = 0;
  w[W_IY] = w[W_IZ] = w[W_I1] = w[W_I2] = i;
  w[W_W1O] = w[W_W1U] = w[W_W2L] = w[W_W2R] = wel;
  w[W_WPLY] = w[W_WPLZ] = wpl;
  w[W_IT] = 2 * i;  // EN 10210-2, B.2
  w[W_WT] = 2 * wel;
  w[W_AVZ] = w[W_AVY] = 2 * a / kPi;  // EN 1993-1-1, 6.2.6(3)(g)
  w[W_S1] = wpl / 2;
  w[W_AL] = kPi * d / 1000;
}

}  // namespace

int Profil_Tabellen_Spalte(int datei_wert) {
  return datei_wert >= 0 && datei_wert < kProfilGenWerte ? kSpalten[datei_wert].tabelle : -1;
}

double Profil_Lese_Faktor(int datei_wert) {
  return datei_wert >= 0 && datei_wert < kProfilGenWerte ? kSpalten[datei_wert].lese_faktor : 1.0;
}

int Read_Profil_Abmessungen(const std::string& csv_path, std::vector<Profil_Abmessung>* rows,
                            std::string* error) {
  std::ifstream in(csv_path, std::ios::binary);
  if (!in) return Fehler(error, "cannot open " + csv_path);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string raw = whole.str();
  const std::string_view text = Without_Utf8_Bom(raw);
  const bool utf8 = Is_Utf8_Text(text);
  rows->clear();
  int nr = 0;
  for (const std::string_view zeile : Text_Lines(text)) {
    const std::string ort = csv_path + ":" + std::to_string(++nr);
    std::string line(zeile);
    size_t bad = 0;
    if (utf8 && !Utf8_To_Cp850_Exact(zeile, &line, &bad)) {
      char code_point[16];
      std::snprintf(code_point, sizeof code_point, "U+%04X",
                    static_cast<unsigned>(Utf8_Code_Point(zeile, bad)));
      return Fehler(error, ort + ": the character " + code_point +
                               " has no place in code page 850, the job file's character set");
    }
    if (line.empty() || line[0] == '#' || line.rfind("series,", 0) == 0) continue;
    std::vector<std::string> felder;
    std::stringstream ss(line);
    std::string feld;
    while (std::getline(ss, feld, ',')) felder.push_back(feld);
    if (felder.size() != 12) return Fehler(error, ort + ": 12 fields expected");
    Profil_Abmessung m;
    m.reihe = felder[0];
    m.name = felder[1];
    m.alt_name = felder[2];
    m.zeile = ort + ": \"" + Shown_Bytes(line) + "\"";
    double* zahlen[] = {&m.h,           &m.b, &m.tw, &m.tf, &m.r1, &m.r2, &m.r3, &m.neigung_flansch,
                        &m.neigung_steg};
    for (int k = 0; k < 9; ++k) {
      char* ende = nullptr;
      *zahlen[k] = std::strtod(felder[3 + k].c_str(), &ende);
      if (felder[3 + k].empty() || *ende != '\0') return Fehler(error, ort + ": not a number");
    }
    rows->push_back(m);
  }
  return 1;
}

int Compute_Profil_Satz(const Profil_Abmessung& m, Profil_Satz* satz, std::string* error) {
  if (!Pruefe_Masse(m, error)) return 0;
  const Reihe* reihe = Find_Reihe(m.reihe);
  *satz = Profil_Satz();
  satz->abm = m;
  satz->form = reihe->form;
  satz->code = reihe->code;
  satz->flags = reihe->a << 7 | reihe->b << 6 | reihe->c << 3 | reihe->d;
  std::memcpy(satz->klasse, reihe->klasse, 4);

  double w[kProfilGenWerte] = {0};  // mm, mm², mm⁴ ... until the conversion below
  const double t_max = std::max(m.tw, m.tf);
  if (reihe->form == 'K') {
    Rohr_Werte(m, w);
  } else {
    // Exact outline: rings in the generator frame (y = Y - b, z = Z - h).
    std::vector<Ring> ringe;
    std::vector<Ecke> aussen;
    switch (reihe->form) {
      case 'D': aussen = Kontur_I(m); break;
      case 'U': aussen = Kontur_U(m); break;
      case 'T': aussen = Kontur_T(m); break;
      case 'L': aussen = Kontur_L(m); break;
      default: aussen = {{0, 0, m.r1}, {m.b, 0, m.r1}, {m.b, m.h, m.r1}, {0, m.h, m.r1}}; break;
    }
    Ring ring;
    if (!Runde_Ecken(aussen, &ring)) return Fehler(error, m, "radius too large");
    ringe.push_back(ring);
    if (reihe->form == 'R') {
      double t = m.tw;
      std::vector<Ecke> innen = {
          {t, t, m.r2}, {m.b - t, t, m.r2}, {m.b - t, m.h - t, m.r2}, {t, m.h - t, m.r2}};
      if (!Runde_Ecken(innen, &ring)) return Fehler(error, m, "radius too large");
      ringe.push_back(ring);
    }
    for (Ring& r : ringe)
      for (Punkt& p : r) p = {p.y - m.b, p.z - m.h};
    for (size_t k = 0; k < ringe.size(); ++k) Orientiere(&ringe[k], k > 0);

    Integrale s = Integriere(ringe);
    double a = s.a, ys = s.y / a, zs = s.z / a;
    double iy = s.zz - zs * zs * a, iz = s.yy - ys * ys * a, iyz = s.yz - ys * zs * a;
    // Principal axes as the section solver forms them: alpha = 1/2 atan2(-2 Iyz, Iy - Iz),
    // brought into -45..45 degrees with I1 the moment about the axis at alpha.
    double alpha = 0, i1 = iy, i2 = iz;
    if (std::fabs(iyz) > 1e-9 * (std::fabs(iy) + std::fabs(iz))) {
      double d = iy - iz;
      if (std::fabs(d) <= 1e-9 * (iy + iz)) d = 0;  // equal angles: exactly 45 degrees
      double r = std::sqrt(d * d + 4 * iyz * iyz);
      alpha = 0.5 * std::atan2(-2 * iyz, d);
      i1 = (iy + iz + r) / 2;
      i2 = (iy + iz - r) / 2;
      if (alpha > kPi / 4) alpha -= kPi / 2, std::swap(i1, i2);
      if (alpha < -kPi / 4) alpha += kPi / 2, std::swap(i1, i2);
    }
    double ca = std::cos(alpha), sa = std::sin(alpha);
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    double y_min = 0, y_max = -1e300, z_min = 0, z_max = -1e300;
    for (const Ring& r : ringe)
      for (const Punkt& p : r) {
        double eta = ca * (p.y - ys) + sa * (p.z - zs);
        double zeta = -sa * (p.y - ys) + ca * (p.z - zs);
        eta_min = std::min(eta_min, eta), eta_max = std::max(eta_max, eta);
        zeta_min = std::min(zeta_min, zeta), zeta_max = std::max(zeta_max, zeta);
        y_min = std::min(y_min, p.y), y_max = std::max(y_max, p.y);
        z_min = std::min(z_min, p.z), z_max = std::max(z_max, p.z);
      }
    w[W_A] = a;
    w[W_ZC] = -zs;
    w[W_YC] = -ys;
    w[W_TAN] = std::tan(alpha);
    w[W_IY] = iy;
    w[W_IZ] = iz;
    w[W_I1] = i1;
    w[W_I2] = i2;
    w[W_W1O] = i1 / -zeta_min;
    w[W_W1U] = i1 / zeta_max;
    w[W_W2L] = i2 / -eta_min;
    w[W_W2R] = i2 / eta_max;
    w[W_WPLY] = Plastischer_Widerstand(ringe, s, 0, 1, z_min, z_max);
    w[W_WPLZ] = Plastischer_Widerstand(ringe, s, 1, 0, y_min, y_max);
    w[W_S1] = Moment_Positiv(ringe, -sa, ca, -sa * ys + ca * zs, nullptr);
    w[W_AL] = Umfang(ringe[0]) / 1000;

    // Torsion, warping, shear areas (EN 1993-1-1, 6.2.6(3)) and shear centre.
    const double h = m.h, b = m.b, tw = m.tw, tf = m.tf, r = m.r1;
    switch (reihe->form) {
      case 'D':
        w[W_IT] = I_Profil_It(h, b, tw, tf, r);
        w[W_IW] = tf * b * b * b * (h - tf) * (h - tf) / 24;
        w[W_AVZ] = std::max(a - 2 * b * tf + (tw + 2 * r) * tf, (h - 2 * tf) * tw);  // (a)
        w[W_AVY] = a - (h - 2 * tf) * tw;                                            // (f)
        break;
      case 'U': {
        // Channels as the catalogues treat them: both flanges at the nominal thickness with
        // the end correction 0.63 tf, the web between them, and the two root fillets of the
        // L junction (El Darwish and Johnston) with the flange's mean thickness over its
        // free width (tapered flanges of UPN); within 1 % of the published UPN 100, 200 and
        // 300, within 2.1 % over the whole series.
        double p = m.neigung_flansch / 100, e_m = 0;
        const double t_mittel = tf + p * ((m.b - m.tw) / 2 - Nenndicke_Abstand_U(m));
        w[W_IT] = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
                  2 * L_Knoten_It(tw, t_mittel, r);
        Rinne_Woelbwerte(m, tf - Nenndicke_Abstand_U(m) * p, p, &w[W_IW], &e_m);
        w[W_AVZ] = std::max(a - 2 * b * tf + (tw + r) * tf, (h - 2 * tf) * tw);  // (b)
        w[W_AVY] = a - (h - 2 * tf) * tw;
        w[W_YM] = (-ys - tw / 2) + e_m;  // the shear centre lies behind the web
        break;
      }
      case 'T':
        w[W_IT] = Platte_It(b, tf, 2) + Platte_It(h - tf, tw, 1) + T_Knoten_It(tw, tf, r);
        w[W_AVZ] = a - b * tf + (tw + 2 * r) * tf / 2;  // (d)
        w[W_AVY] = a - (h - tf) * tw;
        w[W_ZM] = (h + zs) - tf / 2;  // flange centre line
        break;
      case 'L':
        w[W_IT] = Platte_It(h, tw, 1) + Platte_It(b - tw, tw, 1) + L_Knoten_It(tw, tw, r);
        w[W_AVZ] = h * tw;
        w[W_AVY] = b * tw;
        w[W_YM] = -ys - tw / 2;  // heel: crossing of the leg centre lines
        w[W_ZM] = -zs - tw / 2;
        break;
      default: {
        // EN 10210-2, B.2: torsion of the hollow section with the mean corner radius
        double t = tw, rc = (m.r1 + m.r2) / 2;
        double hp = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - kPi);
        double ah = (b - t) * (h - t) - rc * rc * (4 - kPi);
        double k = 2 * ah * t / hp;
        w[W_IT] = t * t * t * hp / 3 + 2 * k * ah;
        w[W_WT] = w[W_IT] / (t + k / t);
        w[W_AVZ] = a * h / (b + h);  // (e)
        w[W_AVY] = a * b / (b + h);
        break;
      }
    }
    if (reihe->form != 'R') w[W_WT] = w[W_IT] / t_max;
  }

  // Conversion to the stored units.
  const double l = 0.1, f = 0.01, s3 = 0.001, s4 = 1e-4, s6 = 1e-6;
  w[W_H] = m.h;
  w[W_B] = m.b;
  w[W_TW] = m.tw;
  w[W_TF] = m.tf;
  w[W_R1] = m.r1;
  w[W_R2] = m.r2;
  w[W_R3] = m.r3;
  w[W_TMAX] = t_max;
  const double einheit[kProfilGenWerte] = {l, l,  l,  l,  f,  1,  l,  l,  1,  1,  s4, s4, 1,
                                           1, s4, s3, s3, s3, s3, s4, s3, s3, s3, s3, s4, s6,
                                           l, l,  l,  f,  f,  s3, l,  l,  s3, l,  1,  1,  1};
  double a_cm2 = w[W_A] * f;
  w[W_I1R] = std::sqrt(w[W_I1] / w[W_A]);  // mm, the reader scales by 0.1
  w[W_I2R] = std::sqrt(w[W_I2] / w[W_A]);
  w[W_WPLY_P] = w[W_WPLY];
  w[W_WPLZ_P] = w[W_WPLZ];
  w[W_PF] = m.neigung_flansch;
  w[W_PW] = m.neigung_steg;
  for (int k = 0; k < kProfilGenWerte; ++k) satz->werte[k] = w[k] * einheit[k];
  satz->werte[W_G] = a_cm2 * 0.785;  // kg/m
  satz->werte[W_AG] = satz->werte[W_AL] / (satz->werte[W_G] / 1000);
  if (reihe->form == 'K')  // as the reader forms it from the diameter
    satz->werte[W_AL] = static_cast<float>(satz->werte[W_H]) * 3.141592654 * 0.01;
  for (double& v : satz->werte) v = Runde(v);
  if (const std::string why = Abgelehnt(*satz); !why.empty()) return Fehler(error, m, why);
  return 1;
}

namespace {

void Schreibe_Float(std::string* out, double v) {
  float x = static_cast<float>(v);
  uint32_t bits;
  std::memcpy(&bits, &x, 4);
  for (int k = 0; k < 4; ++k) out->push_back(static_cast<char>((bits >> (8 * k)) & 0xff));
}

// One record of "ProfilData.bin": header, rotated name bytes, 39 floats.
std::string ProfilData_Satz(const Profil_Satz& s, int drehung) {
  std::string rec;
  int form = static_cast<int>(std::strchr(kFormen, s.form) - kFormen);
  rec.push_back(static_cast<char>(form << 4 | drehung));
  rec.push_back(static_cast<char>(s.abm.name.size()));
  rec.push_back(static_cast<char>(s.abm.alt_name.size()));
  rec.push_back(static_cast<char>(s.code));
  rec.push_back(static_cast<char>(s.flags));
  std::string namen = s.abm.name + s.abm.alt_name;
  namen.resize(39, '\0');
  for (char c : namen) {
    unsigned v = static_cast<unsigned char>(c);
    rec.push_back(static_cast<char>(((v << drehung) | (v >> (8 - drehung))) & 0xff));
  }
  for (double v : s.werte) Schreibe_Float(&rec, v);
  return rec;
}

// One record of "PROFIL": name padded with blanks, 35 floats, class code.
std::string PROFIL_Satz(const std::string& name, const Profil_Satz& s) {
  std::string rec = name;
  rec.resize(16, ' ');
  double tabelle[kProfilGenTabelle] = {0};
  for (int k = 0; k < kProfilGenWerte; ++k)
    if (kSpalten[k].tabelle >= 0)
      tabelle[kSpalten[k].tabelle] = s.werte[k] * kSpalten[k].lese_faktor;
  for (double v : tabelle) Schreibe_Float(&rec, v);
  rec.append(s.klasse, 4);
  return rec;
}

std::string Abgelehnt(const Profil_Satz& s) {
  for (const std::string& name : {s.abm.name, s.abm.alt_name}) {
    if (const std::string why = Profil_Name_Fehler(name); !why.empty())
      return "the name \"" + Shown_Bytes(name) + "\": " + why;
  }
  // Both records as the lookup reads their bytes; "PROFIL" holds a record for each name.
  if (const std::string why = Profil_Data_Satz_Fehler(ProfilData_Satz(s, 0)); !why.empty())
    return "the lookup would refuse its record of ProfilData.bin: " + why;
  for (const std::string& name : {s.abm.name, s.abm.alt_name}) {
    if (name.empty()) continue;
    if (const std::string why = PROFIL_Satz_Fehler(PROFIL_Satz(name, s)); !why.empty())
      return "the lookup would refuse its record " + name + " of PROFIL: " + why;
  }
  return std::string();
}

int Schreibe_Datei(const std::string& pfad, const std::string& inhalt, std::string* error) {
  std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
  out.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  out.close();
  if (!out) return Fehler(error, "cannot write " + pfad);
  return 1;
}

}  // namespace

int Generate_Profil_Files(const std::string& csv_path, const std::string& out_folder,
                          std::string* error) {
  std::vector<Profil_Abmessung> rows;
  if (!Read_Profil_Abmessungen(csv_path, &rows, error)) return 0;
  std::vector<Profil_Satz> saetze(rows.size());
  std::map<std::string, size_t> namen;  // every name of "PROFIL" with its profile
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!Compute_Profil_Satz(rows[k], &saetze[k], error)) return 0;
    for (const std::string& n : {rows[k].name, rows[k].alt_name}) {
      if (n.empty()) continue;
      if (!namen.emplace(n, k).second) return Fehler(error, rows[k], n + ": name given twice");
    }
  }
  // "ProfilData.bin": sorted by name (all names are upper case, so byte order is the
  // case-insensitive order the reader bisects).
  std::vector<size_t> folge(saetze.size());
  for (size_t k = 0; k < folge.size(); ++k) folge[k] = k;
  std::sort(folge.begin(), folge.end(),
            [&](size_t x, size_t y) { return saetze[x].abm.name < saetze[y].abm.name; });
  std::string data, tabelle;
  for (size_t i = 0; i < folge.size(); ++i)
    data += ProfilData_Satz(saetze[folge[i]], static_cast<int>(i * 5 + 3) % 8);
  for (const auto& [name, k] : namen) tabelle += PROFIL_Satz(name, saetze[k]);
  return Schreibe_Datei(out_folder + "/ProfilData.bin", data, error) &&
         Schreibe_Datei(out_folder + "/PROFIL", tabelle, error);
}
