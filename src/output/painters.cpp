#include "output/painters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "beam/envelopes.h"
#include "beam/model.h"
#include "beam/results.h"
#include "output/extremum.h"
#include "output/uxlgraf.h"
#include "output/wertmarken.h"
#include "output/zahlen.h"
#include "platform/bitmaps.h"
#include "platform/fonts.h"
#include "platform/screen.h"

namespace {

constexpr int kLabelFont = 0x1006;
constexpr int kLegendFont = 0x1003;
constexpr double kNullwert = 0.0001;  // utilisation and reinforcement: nothing to draw
constexpr double kMindestSichtbar = 0.05;
constexpr double kJointTol = 1e-5;  // m: two points of one joint

// Beam geometry of a painter's rectangle.
struct Achse {
  int x1, x2;
  double L;
  int X(double x) const { return static_cast<int>(x1 + (x2 - x1) / L * x); }
};

// The beam's total length; false when there is nothing to draw.
bool Get_Achse(int x1, int x2, Achse* a) {
  const int n = Anz_Felder(JobData);
  if (n < 1 || n > kMaxFelder) return false;
  double L = 0.0;
  for (int k = 0; k < n; ++k) L += JobData.L[k];
  if (!(L > 0.0) || !std::isfinite(L)) return false;
  *a = {x1, x2, L};
  return true;
}

int Rgb(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

int Text_Width(int font, const char* text) {
  return RFont_Text_Width(font, text, static_cast<int>(std::strlen(text)));
}

void Text_At(int x, int y, const char* text, int font, int colour) {
  Pop_RFont_(font);
  pxFgc_(colour);
  pxText_(x, y, text, static_cast<int>(std::strlen(text)));
  Push_RFont_();
}

// A label centred on X with its baseline at y.
void Label(int X, int y, const char* text, int font = kLabelFont, int colour = _BLACK_CI) {
  Text_At(X - Text_Width(font, text) / 2, y, text, font, colour);
}

// A value label of a picture: centred on X with its baseline at y, its point i, its value's
// size and the direction away from its curve (-1 up, 1 down); red: drawn first in red one
// pixel to the right (a utilisation above 100 percent).
struct Bildmarke {
  int X, y;
  int i;
  double rang;
  int richtung;
  std::string text;
  bool rot = false;
};

constexpr int kMarkenAbstand = 3;  // px beside another label

// The box a label takes on the screen.
Uxl_Text_Box Bildmarke_Box(const Bildmarke& m) {
  const int w = Text_Width(kLabelFont, m.text.c_str());
  const int x = m.X - w / 2;
  return {static_cast<double>(x), static_cast<double>(m.y - RFont_Ascent(kLabelFont)),
          static_cast<double>(x + w), static_cast<double>(m.y + RFont_Descent(kLabelFont))};
}

// Draws the labels of a picture where Wertmarken_Setzen places them: clear of one another,
// of the boxes of belegt, of the captions left of the picture's left edge x1 and, when
// given, of what frei refuses.
void Marken_Zeichnen(const std::vector<Bildmarke>& marken, int x1,
                     std::vector<Uxl_Text_Box> belegt = {},
                     const std::function<bool(const Uxl_Text_Box&)>& frei = nullptr) {
  // The pane writes each picture's captions in the column left of it.
  constexpr double kWeit = 1e9;
  belegt.push_back({-kWeit, -kWeit, static_cast<double>(x1), kWeit});
  std::vector<Wertmarke> platz;
  for (const Bildmarke& m : marken) {
    const Uxl_Text_Box box = Bildmarke_Box(m);
    platz.push_back({box, static_cast<double>(m.X), m.i, m.rang, m.richtung * (box.y2 - box.y1)});
  }
  Wertmarken_Setzen(&platz, kMarkenAbstand, belegt, frei);
  const int red = Rgb(255, 0, 0);
  for (size_t k = 0; k < marken.size(); ++k) {
    if (!platz[k].zeigen) continue;
    const Bildmarke& m = marken[k];
    const int X = m.X + static_cast<int>(platz[k].dx), y = m.y + static_cast<int>(platz[k].dy);
    if (m.rot) Label(X + 1, y, m.text.c_str(), kLabelFont, red);
    Label(X, y, m.text.c_str());
  }
}

void Quad(int xa, int ya, int xb, int yb, int xc, int yc, int xd, int yd) {
  const int xs[] = {xa, xb, xc, xd}, ys[] = {ya, yb, yc, yd};
  pxFill_(4, xs, ys);
}

void Triangle(int xa, int ya, int xb, int yb, int xc, int yc) {
  const int xs[] = {xa, xb, xc}, ys[] = {ya, yb, yc};
  pxFill_(3, xs, ys);
}

// A value that was determined: not below 0, a number.
bool Bestimmt(double v) { return v >= 0.0 && std::isfinite(v); }

bool Punkt_Offen(const std::vector<double>& v, const std::vector<int>* flags, int mask, int i) {
  return !Bestimmt(v[i]) || (flags && mask && ((*flags)[i] & mask));
}

// Largest determined value among the first n.
double Max_Bestimmt(const std::vector<double>& v, const std::vector<int>* flags, int mask, int n) {
  double m = 0.0;
  for (int i = 0; i < n; ++i)
    if (!Punkt_Offen(v, flags, mask, i)) m = std::max(m, v[i]);
  return m;
}

// Marks the runs of points i with offen(i): from the point before a run (the run's first
// point at the beam start) to the point after it (its last point at the beam end) a white
// rectangle over the full height, the fire picture and black lines at both ends. bottom:
// the picture's lower half stands on the bottom edge, else it is centred on y_mitte.
// Returns the rectangles it covered.
template <typename Offen>
std::vector<Uxl_Text_Box> Markiere_Laeufe(const Achse& a, const std::vector<double>& x, int n,
                                          Offen offen, int y1, int y2, int y_mitte, bool bottom) {
  std::vector<Uxl_Text_Box> laeufe;
  for (int i = 0; i < n;) {
    if (!offen(i)) {
      ++i;
      continue;
    }
    int j = i;
    while (j + 1 < n && offen(j + 1)) ++j;
    // A run reaching the last point is marked up to it.
    const int von = i > 0 ? i - 1 : i, bis = j + 1 < n ? j + 1 : j;
    const int Xa = a.X(x[von]), Xb = a.X(x[bis]);
    pxFgc_(Rgb(255, 255, 255));
    pxRect_(Xa, y1, Xb, y2);
    const int Xm = (Xa + Xb) / 2;
    if (bottom) {
      pxDrawPartialTransparentDIB_("fire.bmp", 0, 60, 39, 119, Xm - 20, y2 - 59, Xm + 19, y2, 0, 0,
                                   255, 255, 255);
    } else {
      pxDrawPartialTransparentDIB_("fire.bmp", 0, 0, 39, 119, Xm - 20, y_mitte - 60, Xm + 19,
                                   y_mitte + 59, 0, 0, 255, 255, 255);
    }
    pxFgc_(_BLACK_CI);
    pxLine_(Xa, y1, Xa, y2);
    pxLine_(Xb, y1, Xb, y2);
    laeufe.push_back({static_cast<double>(Xa), static_cast<double>(y1), static_cast<double>(Xb),
                      static_cast<double>(y2)});
    i = j + 1;
  }
  return laeufe;
}

// --- envelopes ---------------------------------------------------------------------------

struct Kurven {
  const Beam_Curve_Set* min;
  const Beam_Curve_Set* max;
  const Beam_Curve_Set* staendig;
  const std::vector<double>* vmin;
  const std::vector<double>* vmax;
  const std::vector<double>* vg;
  double faktor;        // value shown = value x faktor
  const char* einheit;  // of the labels
  int kind;
  int einhuellende;  // moments and shear forces: the envelope drawn (EXTR_CHARAKTERISTISCH ...)
  bool querkraft;
};

int Draw_Envelope(const Kurven& k, int x1, int y1, int x2, int y2) {
  Achse a;
  if (!Get_Achse(x1, x2, &a) || Beam_Result_Failure()) return 0;
  const int n = k.min->n;
  if (n < 1 || k.max->n != n || static_cast<int>(k.vmin->size()) < n ||
      static_cast<int>(k.vmax->size()) < n || static_cast<int>(k.min->x.size()) < n)
    return 0;
  const std::vector<double>& x = k.min->x;
  const std::vector<double>& lo = *k.vmin;
  const std::vector<double>& hi = *k.vmax;
  const bool mit_g = k.vg && static_cast<int>(k.vg->size()) >= n;
  double vmin = lo[0], vmax = hi[0];
  for (int i = 0; i < n; ++i) {
    vmin = std::min(vmin, lo[i]);
    vmax = std::max(vmax, hi[i]);
  }
  Screen_Pen_State keep;
  const int black = _BLACK_CI;
  if (!(vmax - vmin > 0.0)) {
    // Equal extremes everywhere: the axis at mid-height and one label for the whole beam.
    const int y0 = (y1 + y2) / 2;
    pxFgc_(black);
    pxLine_(x1, y0, x2, y0);
    char text[80];
    std::snprintf(text, sizeof text, "an allen Stellen %s %s", Zahl(vmin * k.faktor, 2).c_str(),
                  k.einheit);
    Label((x1 + x2) / 2, y0 - 5, text);
    return 0;
  }
  const double ys = (y2 - y1) / (vmax - vmin);
  const int y0 = static_cast<int>(y1 - ys * vmin);
  auto Y = [&](double v) { return static_cast<int>(y0 + ys * v); };
  const int red = Rgb(255, 0, 0), blue = Rgb(0, 0, 255);
  const int light_red = Rgb(255, 196, 196), light_blue = Rgb(196, 196, 255);
  const int white = Rgb(255, 255, 255), green = Rgb(0, 128, 0);
  char text[64];
  for (int i = 0; i < n; ++i) {
    const bool weiter = i + 1 < n;
    const int X0 = a.X(x[i]), Ymin0 = Y(lo[i]), Ymax0 = Y(hi[i]);
    if (weiter) {
      const int X1 = a.X(x[i + 1]);
      pxFgc_(white);
      Quad(X0, Ymin0, X1, Y(lo[i + 1]), X1, Y(hi[i + 1]), X0, Ymax0);
    }
    if (lo[i] < 0.0 && hi[i] < 0.0) {
      pxFgc_(light_red);
      pxLine_(X0, Ymin0, X0, y0);
      pxFgc_(red);
      pxLine_(X0, Ymin0, X0, Ymax0);
    } else if (lo[i] > 0.0 && hi[i] > 0.0) {
      pxFgc_(light_blue);
      pxLine_(X0, y0, X0, Ymax0);
      pxFgc_(blue);
      pxLine_(X0, Ymin0, X0, Ymax0);
    } else {
      pxFgc_(red);
      pxLine_(X0, Ymin0, X0, y0);
      pxFgc_(blue);
      pxLine_(X0, y0, X0, Ymax0);
    }
    if (weiter) {
      const int X1 = a.X(x[i + 1]);
      pxFgc_(black);
      pxLine_(X0, Ymin0, X1, Y(lo[i + 1]));
      pxLine_(X0, Ymax0, X1, Y(hi[i + 1]));
      if (mit_g) {
        pxFgc_(green);
        pxLine_(X0, Y((*k.vg)[i]), X1, Y((*k.vg)[i + 1]));
      }
      if (k.querkraft && X0 == X1) {
        pxFgc_(black);
        pxLine_(X0, Ymin0, X1, Y(hi[i + 1]));
      }
    }
  }
  if (k.querkraft) {
    pxFgc_(black);
    pxLine_(a.X(x[0]), Y(hi[0]), a.X(x[0]), y0);
    pxLine_(a.X(x[n - 1]), Y(lo[n - 1]), a.X(x[n - 1]), y0);
    for (int i = 1; i + 1 < n - 1; ++i)
      if (std::fabs(x[i + 1] - x[i]) < kJointTol)
        pxLine_(a.X(x[i]), Y(lo[i]), a.X(x[i + 1]), Y(hi[i + 1]));
  }
  pxFgc_(black);
  pxLine_(x1, y0, x2, y0);
  // The labels of the extremes of both curves: a minimum above its point, a maximum below.
  std::vector<Bildmarke> marken;
  for (int i : Extremum_Stellen(k.kind, 0, k.einhuellende)) {
    if (i >= n) continue;
    std::snprintf(text, sizeof text, "%s %s", Zahl(lo[i] * k.faktor, 2).c_str(), k.einheit);
    marken.push_back({a.X(x[i]), Y(lo[i]) - 5, i, std::fabs(lo[i]), -1, text});
  }
  for (int i : Extremum_Stellen(k.kind, 1, k.einhuellende)) {
    if (i >= n) continue;
    std::snprintf(text, sizeof text, "%s %s", Zahl(hi[i] * k.faktor, 2).c_str(), k.einheit);
    marken.push_back({a.X(x[i]), Y(hi[i]) + 13, i, std::fabs(hi[i]), 1, text});
  }
  Marken_Zeichnen(marken, x1);
  return 0;
}

Kurven Schnittgroessen_Kurven(bool querkraft) {
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  const bool k = (querkraft ? JobData.diagramm_querkraft : JobData.diagramm_momente) == 1;
  const Beam_Curve_Set* lo = k ? &e.k_min : &e.d_min;
  const Beam_Curve_Set* hi = k ? &e.k_max : &e.d_max;
  const Beam_Curve_Set* g = k ? &Beam_Results.kurven[0] : &e.d_g;
  Kurven c{};
  c.min = lo;
  c.max = hi;
  c.staendig = g;
  c.vmin = querkraft ? &lo->Q : &lo->M;
  c.vmax = querkraft ? &hi->Q : &hi->M;
  c.vg = querkraft ? &g->Q : &g->M;
  c.faktor = 1.0;
  c.einheit = querkraft ? "kN" : "kNm";
  c.kind = querkraft ? EXTR_QUERKRAEFTE : EXTR_MOMENTE;
  c.einhuellende = k ? EXTR_CHARAKTERISTISCH : EXTR_FAKTORISIERT;
  c.querkraft = querkraft;
  return c;
}

// --- system sketch ---------------------------------------------------------------------

// Masks of the sketch, rows top to bottom, most significant bit leftmost.
constexpr unsigned char kGelenk[13 * 2] = {0x02, 0x00, 0x05, 0x00, 0x08, 0x80, 0x08, 0x80, 0x10,
                                           0x40, 0x20, 0x20, 0x20, 0x20, 0x40, 0x10, 0x80, 0x08,
                                           0xff, 0xf8, 0x00, 0x00, 0x00, 0x00, 0xff, 0xf8};
constexpr unsigned char kEinspannungRechts[18] = {0xff, 0xf8, 0x88, 0x90, 0xa0, 0xc4,
                                                  0x88, 0x90, 0xa0, 0xc4, 0x88, 0x90,
                                                  0xa0, 0xc4, 0x88, 0x90, 0xa0, 0xc4};
constexpr unsigned char kEinspannungLinks[18] = {0x09, 0x11, 0x23, 0x05, 0x09, 0x11,
                                                 0x23, 0x05, 0x09, 0x11, 0x23, 0x05,
                                                 0x09, 0x11, 0x23, 0x05, 0x09, 0x11};
constexpr unsigned char kRing[3] = {0x07, 0x05, 0x07};
constexpr unsigned char kPfeil[6] = {0xfe, 0xfe, 0x7c, 0x7c, 0x38, 0x38};

struct Farben {
  int black, grey, white, cream, pale_blue, pale_green, steel_blue, dark_blue, green;
};

Farben Sketch_Farben() {
  return {_BLACK_CI,          Rgb(150, 150, 150), Rgb(255, 255, 255),
          Rgb(255, 251, 240), Rgb(221, 238, 255), Rgb(198, 236, 218),
          Rgb(118, 164, 209), Rgb(0, 64, 128),    Rgb(0, 128, 64)};
}

// One load block from xa to xb standing on y_unten, h pixels high.
void Lastblock(const Farben& f, int xa, int xb, int y_unten, int h, int fill) {
  if (h <= 0 || xb <= xa) return;
  const int top = y_unten - h;
  pxFgc_(fill);
  pxRect_(xa, top, xb, y_unten);
  pxFgc_(f.steel_blue);
  for (int x = xa; x <= xb; x += 6) pxLine_(x, top, x, y_unten);
  pxLine_(xa, top, xb, top);
  pxLine_(xa, y_unten, xb, y_unten);
  pxLine_(xb, top, xb, y_unten);
}

void Lastwerte(const Farben& f, int X, int y, double g, double p, int hg, int hp) {
  char text[48];
  int yy = y;
  if (hg > 0) {
    std::snprintf(text, sizeof text, "g=%s kN/m", Zahl(g, 2).c_str());
    Label(X, yy, text, kLabelFont, f.green);
    yy -= 12;
  }
  if (hp > 0) {
    std::snprintf(text, sizeof text, "p=%s kN/m", Zahl(p, 2).c_str());
    Label(X, yy, text, kLabelFont, f.dark_blue);
  }
}

void Linienlasten(const Achse& a, const Farben& f, int yb, const double* x_ende, int felder) {
  const double sw = Get_Eigengewicht();
  const int boden = yb - 7;
  if (JobData.gleichlast) {
    const double g = JobData.g + sw, p = JobData.p;
    const double ref = std::fabs(g) + std::fabs(p);
    const int hg = Lastblock_Hoehe(g, ref), hp = Lastblock_Hoehe(p, ref);
    Lastblock(f, a.x1 + 2, a.x2 - 2, boden, hg, f.pale_green);
    Lastblock(f, a.x1 + 2, a.x2 - 2, boden - hg - 2, hp, f.pale_blue);
    Lastwerte(f, a.X(Get_Longest_Element_Mid(0)), boden - hg - 2 - hp - 4, g, p, hg, hp);
    return;
  }
  double m = 0.0;
  for (int k = 0; k < felder; ++k)
    m = std::max(m, std::fabs(JobData.g_feld[k] + sw) + std::fabs(JobData.p_feld[k]));
  for (int k = 0; k < felder; ++k) {
    const double g = JobData.g_feld[k] + sw, p = JobData.p_feld[k];
    const int hg = Lastblock_Hoehe(g, m), hp = Lastblock_Hoehe(p, m);
    const int xa = a.X(x_ende[k]) + 2, xb = a.X(x_ende[k + 1]) - 2;
    Lastblock(f, xa, xb, boden, hg, f.pale_green);
    Lastblock(f, xa, xb, boden - hg - 2, hp, f.pale_blue);
    Lastwerte(f, a.X(Get_Longest_Element_Mid(k + 1)), boden - hg - 2 - hp - 4, g, p, hg, hp);
  }
}

void Einzellasten(const Achse& a, const Farben& f, int yb) {
  const int anzahl = Anz_Einzellasten(JobData);
  char text[48];
  for (int j = 0; j < anzahl; ++j) {
    const Point_Load& last = JobData.last[j];
    double x = 0.0;
    // A load the analysis leaves out is not drawn anywhere: the pane's warnings name it.
    if ((last.G == 0.0 && last.P == 0.0) || !Get_Einzellast_Position(j, &x)) continue;
    const int X = a.X(x);
    pxFgc_(f.cream);
    pxLine_(X - 1, yb - 50, X - 1, yb - 6);
    pxLine_(X + 1, yb - 50, X + 1, yb - 6);
    for (int dx : {-2, 2})
      for (int dy : {-2, 2}) pxMask_(X - 3 + dx, yb - 13 + dy, X + 4 + dx, yb - 8 + dy, kPfeil, 1);
    pxFgc_(f.dark_blue);
    pxMask_(X - 3, yb - 13, X + 4, yb - 8, kPfeil, 1);
    pxLine_(X, yb - 90, X, yb - 6);
    if (last.G != 0.0) {
      std::snprintf(text, sizeof text, "G=%s kN", Zahl(last.G, 2).c_str());
      Text_At(X - 5 - Text_Width(kLabelFont, text), yb - 68, text, kLabelFont, f.green);
    }
    if (last.P != 0.0) {
      std::snprintf(text, sizeof text, "P=%s kN", Zahl(last.P, 2).c_str());
      Text_At(X - 5 - Text_Width(kLabelFont, text), yb - 80, text, kLabelFont, f.dark_blue);
    }
  }
}

}  // namespace

int Lastblock_Hoehe(double q, double referenz) {
  if (!(referenz > 0.0) || !std::isfinite(referenz) || !std::isfinite(q) || q == 0.0) return 0;
  const int h = static_cast<int>(28.0 * std::fabs(q) / referenz);
  return std::max(h, 3);
}

int Anzahl_Unbestimmt(const double* v, const int* flags, int mask, int n) {
  int offen = 0;
  for (int i = 0; i < n; ++i) offen += !Bestimmt(v[i]) || (flags && (flags[i] & mask));
  return offen;
}

int Draw_System(int x1, int, int x2, int y2, void*) {
  Achse a;
  if (!Get_Achse(x1, x2, &a)) return 0;
  const int felder = Anz_Felder(JobData);
  double x_ende[kMaxFelder + 1] = {0.0};
  for (int k = 1; k <= felder; ++k) x_ende[k] = x_ende[k - 1] + JobData.L[k - 1];
  const int yb = y2 - 45;
  const Farben f = Sketch_Farben();
  Screen_Pen_State keep;

  Linienlasten(a, f, yb, x_ende, felder);
  pxFgc_(f.black);
  for (int d = -1; d <= 1; ++d) pxLine_(x1, yb + d, x2, yb + d);
  // Supports.
  for (int k = 0; k <= felder; ++k) {
    const int X = a.X(x_ende[k]);
    const bool ende = k == 0 || k == felder;
    const int lager = k == 0 ? JobData.lager_links : k == felder ? JobData.lager_rechts : -1;
    if (!ende || lager == LAGER_GELAGERT) {
      pxMask_(X - 6, yb + 2, X + 6, yb + 14, kGelenk, 2);
    } else if (lager == LAGER_EINGESPANNT && k == felder) {
      pxMask_(X, yb - 8, X + 6, yb + 9, kEinspannungRechts, 1);
    } else if (lager == LAGER_EINGESPANNT) {
      pxMask_(x1 - 7, yb - 8, x1, yb + 9, kEinspannungLinks, 1);
    }
  }
  // Dimensions.
  pxFgc_(f.grey);
  pxLine_(x1 - 7, yb + 36, x2 + 7, yb + 36);
  pxLine_(x1, yb + 20, x1, yb + 43);
  pxMask_(x1 - 6, yb + 35, x1 + 1, yb + 37, kRing, 1);
  pxFgc_(f.white);
  pxDot_(x1, yb + 36);
  char text[32];
  for (int k = 1; k <= felder; ++k) {
    const int X = a.X(x_ende[k]);
    const double l = JobData.L[k - 1];
    pxFgc_(f.grey);
    pxLine_(X, yb + 19, X, yb + 45);
    pxMask_(X - 6, yb + 35, X + 1, yb + 37, kRing, 1);
    pxFgc_(f.white);
    pxDot_(X, yb + 36);
    const int Xm = static_cast<int>(X - 0.5 * (x2 - x1) / a.L * l);
    std::snprintf(text, sizeof text, "%s", Zahl(l, 2).c_str());
    const int w = Text_Width(kLegendFont, text);
    pxFgc_(f.cream);
    pxRect_(Xm - w / 2 - 5, yb + 30, Xm - w / 2 + w + 5, yb + 42);
    Label(Xm, yb + 40, text, kLegendFont, f.black);
    std::snprintf(text, sizeof text, "(%d)", k);
    Label(Xm, yb + 12, text, kLabelFont, f.steel_blue);
  }
  Einzellasten(a, f, yb);
  return 0;
}

int Draw_Momente(int x1, int y1, int x2, int y2, void*) {
  return Draw_Envelope(Schnittgroessen_Kurven(false), x1, y1, x2, y2);
}

int Draw_Querkraefte(int x1, int y1, int x2, int y2, void*) {
  return Draw_Envelope(Schnittgroessen_Kurven(true), x1, y1, x2, y2);
}

int Draw_Verformungen(int x1, int y1, int x2, int y2, void*) {
  const Beam_Envelopes_Struct& e = Beam_Envelopes;
  Kurven c{};
  c.min = &e.k_min;
  c.max = &e.k_max;
  c.staendig = &Beam_Results.kurven[0];
  c.vmin = &e.k_min.w;
  c.vmax = &e.k_max.w;
  c.vg = &Beam_Results.kurven[0].w;
  c.faktor = 1000.0;  // m -> mm
  c.einheit = "mm";
  c.kind = EXTR_VERFORMUNGEN;
  // The deflections are shown in mm: the scale works on the values in m, the labels
  // multiply.
  return Draw_Envelope(c, x1, y1, x2, y2);
}

int Draw_Ausnutzung(int x1, int y1, int x2, int y2, void*) {
  Achse a;
  if (!Get_Achse(x1, x2, &a) || Beam_Result_Failure()) return 0;
  const Beam_Results_Struct& r = Beam_Results;
  const int n = r.ausn_n;
  if (n < 1 || static_cast<int>(r.ausn.size()) < n || static_cast<int>(r.ausn_x.size()) < n)
    return 0;
  const std::vector<double>& u = r.ausn;
  const std::vector<double>& x = r.ausn_x;
  auto offen = [&](int i) { return !Bestimmt(u[i]); };
  // The scale from the points that were checked only: a -1.0 never turns it over.
  const double umax = Max_Bestimmt(u, nullptr, 0, n);
  Screen_Pen_State keep;
  if (umax >= kNullwert) {
    const double ys = (y2 - y1) / umax;
    auto Y = [&](double v) { return static_cast<int>(y2 - ys * v); };
    const int y100 = static_cast<int>(y2 - ys);
    const int white = Rgb(255, 255, 255), red = Rgb(255, 0, 0), green = Rgb(0, 128, 0);
    if (umax > 0.9) {
      pxFgc_(Rgb(255, 200, 200));
      pxLine_(x1, y100, x2, y100);
    }
    std::vector<double> Xs, Ys;  // the curve through the points that were checked
    for (int i = 0; i < n; ++i) {
      if (offen(i)) continue;
      const bool weiter = i + 1 < n && !offen(i + 1);
      const int X0 = a.X(x[i]), Y0 = Y(u[i]);
      Xs.push_back(X0);
      Ys.push_back(Y0);
      if (weiter) {
        const int X1 = a.X(x[i + 1]), Y1 = Y(u[i + 1]);
        pxFgc_(white);
        Quad(X0, y2, X1, y2, X1, Y1, X0, Y0);
        const bool links = Y0 < y100, rechts = Y1 < y100;
        pxFgc_(red);
        if (links && rechts) {
          Quad(X0, y100, X1, y100, X1, Y1, X0, Y0);
        } else if (links || rechts) {
          // Where the segment crosses the 100 percent level.
          const int Xc = static_cast<int>(X0 + (X1 - X0) * (1.0 - u[i]) / (u[i + 1] - u[i]));
          if (links)
            Triangle(X0, y100, Xc, y100, X0, Y0);
          else
            Triangle(Xc, y100, X1, y100, X1, Y1);
        }
      }
      pxFgc_(green);
      pxLine_(X0, Y0, X0, y2);
      if (weiter) {
        pxFgc_(_BLACK_CI);
        pxLine_(X0, Y0, a.X(x[i + 1]), Y(u[i + 1]));
      }
    }
    // The labels 5 pixels above their points, clear of one another and of the curve, never
    // above the place of the largest one's.
    std::vector<Bildmarke> marken;
    char text[32];
    for (int i : Extremum_Stellen(EXTR_AUSNUTZUNG, 1)) {
      if (i >= n || offen(i)) continue;
      std::snprintf(text, sizeof text, "%s %%", Zahl(100.0 * u[i], 0).c_str());
      marken.push_back({a.X(x[i]), Y(u[i]) - 5, i, u[i], -1, text, u[i] > 1.005});
    }
    const int oben = Y(umax) - 5 - RFont_Ascent(kLabelFont);
    Marken_Zeichnen(marken, x1, {}, [&](const Uxl_Text_Box& b) {
      return b.y1 >= oben && Ueber_Kurve(b, Xs.data(), Ys.data(), static_cast<int>(Xs.size()));
    });
  }
  Markiere_Laeufe(a, x, n, offen, y1, y2, (y1 + y2) / 2, false);
  pxFgc_(_BLACK_CI);
  pxLine_(x1, y2, x2, y2);
  return 0;
}

int Draw_Laengsbewehrung(int x1, int y1, int x2, int y2, void*) {
  Achse a;
  if (!Get_Achse(x1, x2, &a) || Beam_Result_Failure()) return 0;
  const Beam_Results_Struct& r = Beam_Results;
  const int n = r.bem_n;
  if (n < 1 || static_cast<int>(r.bem_x.size()) < n || static_cast<int>(r.bem_as_oben.size()) < n ||
      static_cast<int>(r.bem_as_unten.size()) < n || static_cast<int>(r.bem_flags.size()) < n)
    return 0;
  const std::vector<double>& x = r.bem_x;
  auto offen = [&](int i) {
    return Punkt_Offen(r.bem_as_oben, &r.bem_flags, kBemLaengsOffen, i) ||
           !Bestimmt(r.bem_as_unten[i]);
  };
  double A1max = 0.0, A2max = 0.0;
  for (int i = 0; i < n; ++i)
    if (!offen(i)) {
      A1max = std::max(A1max, r.bem_as_oben[i]);
      A2max = std::max(A2max, r.bem_as_unten[i]);
    }
  Screen_Pen_State keep;
  const int y_mitte = (y1 + y2) / 2;
  if (std::fabs(A1max + A2max) < kNullwert) {
    Markiere_Laeufe(a, x, n, offen, y1, y2, y_mitte, false);
    return 0;
  }
  const double ys = (y2 - y1) / (A1max + A2max);
  const int y0 = static_cast<int>(y1 + ys * A1max);
  const double Amin = Bestimmt(r.bem_as_min) ? r.bem_as_min : 0.0;
  const int white = Rgb(255, 255, 255), pale_red = Rgb(255, 170, 170);
  const int pale_green = Rgb(232, 247, 232), mid_green = Rgb(104, 204, 104);
  const int navy = Rgb(0, 0, 128);
  char text[48];
  for (int seite = 0; seite < 2; ++seite) {
    const bool oben = seite == 0;
    const std::vector<double>& A = oben ? r.bem_as_oben : r.bem_as_unten;
    auto Y = [&](double v) { return static_cast<int>(oben ? y0 - ys * v : y0 + ys * v); };
    for (int i = 0; i < n; ++i) {
      if (offen(i)) continue;
      const bool weiter = i + 1 < n && !offen(i + 1);
      const int X0 = a.X(x[i]), Yv = Y(A[i]);
      if (weiter) {
        const int X1 = a.X(x[i + 1]);
        pxFgc_((r.bem_flags[i + 1] & BEM_GRAD) ? pale_red : white);
        Quad(X0, y0, X1, y0, X1, Y(A[i + 1]), X0, Yv);
        if (Amin > 0.0) {
          const int ym = Y(Amin);
          pxFgc_(pale_green);
          Quad(X0, y0, X1, y0, X1, ym, X0, ym);
          pxFgc_(mid_green);
          pxLine_(X0, ym, X1, ym);
        }
      }
      pxFgc_(navy);
      pxLine_(X0, y0, X0, Yv);
      if (weiter) {
        pxFgc_(_BLACK_CI);
        pxLine_(X0, Yv, a.X(x[i + 1]), Y(A[i + 1]));
      }
    }
  }
  pxFgc_(_BLACK_CI);
  pxLine_(x1, y0, x2, y0);
  std::vector<Uxl_Text_Box> belegt;
  if (Amin > kMindestSichtbar) {
    std::snprintf(text, sizeof text, "Mindestbewehrung: %s cm²", Zahl(Amin, 1).c_str());
    const int w = Text_Width(kLabelFont, text), Xm = (x1 + x2) / 2;
    pxFgc_(pale_green);
    pxRect_(Xm - w / 2 - 5, y0 - 6, Xm - w / 2 + w + 5, y0 + 6);
    Label(Xm, y0 + 3, text, kLabelFont, Rgb(0, 128, 0));
    belegt.push_back({static_cast<double>(Xm - w / 2 - 5), static_cast<double>(y0 - 6),
                      static_cast<double>(Xm - w / 2 + w + 5), static_cast<double>(y0 + 6)});
  }
  // The labels of the larger values, the top ones above their points, the bottom ones below.
  std::vector<Bildmarke> marken;
  for (int seite = 0; seite < 2; ++seite) {
    const bool oben = seite == 0;
    const std::vector<double>& A = oben ? r.bem_as_oben : r.bem_as_unten;
    const double amax = oben ? A1max : A2max;
    for (int i : Extremum_Stellen(oben ? EXTR_AS_OBEN : EXTR_AS_UNTEN, 1)) {
      if (i >= n || offen(i) || !(A[i] > 0.2 * amax)) continue;
      std::snprintf(text, sizeof text, "%s cm²", Zahl(A[i], 1).c_str());
      const int Yv = static_cast<int>(oben ? y0 - ys * A[i] : y0 + ys * A[i]);
      marken.push_back({a.X(x[i]), oben ? Yv - 5 : Yv + 12, i, A[i], oben ? -1 : 1, text});
    }
  }
  Marken_Zeichnen(marken, x1, belegt);
  Markiere_Laeufe(
      a, x, n, [&](int i) { return offen(i) || (r.bem_flags[i] & BEM_BIEGUNG); }, y1, y2, y0,
      false);
  pxFgc_(_BLACK_CI);
  pxLine_(x1 - 10, y0, x1 - 60, y0);
  pxLine_(x1 - 20, y0 - 20, x1 - 20, y0 + 20);
  Text_At(x1 - 55, y0 - 4, "oben", kLegendFont, _BLACK_CI);
  Text_At(x1 - 60, y0 + 11, "unten", kLegendFont, _BLACK_CI);
  return 0;
}

int Draw_Schubbewehrung(int x1, int y1, int x2, int y2, void*) {
  Achse a;
  if (!Get_Achse(x1, x2, &a) || Beam_Result_Failure()) return 0;
  const Beam_Results_Struct& r = Beam_Results;
  const int n = r.bem_n;
  if (n < 1 || static_cast<int>(r.bem_x.size()) < n || static_cast<int>(r.bem_asw.size()) < n ||
      static_cast<int>(r.bem_flags.size()) < n)
    return 0;
  const std::vector<double>& x = r.bem_x;
  const std::vector<double>& asw = r.bem_asw;
  auto offen = [&](int i) { return Punkt_Offen(asw, &r.bem_flags, kBemSchubOffen, i); };
  const double amax = Max_Bestimmt(asw, &r.bem_flags, kBemSchubOffen, n);
  Screen_Pen_State keep;
  auto marken = [&]() {
    return Markiere_Laeufe(
        a, x, n, [&](int i) { return offen(i) || (r.bem_flags[i] & BEM_SCHUB); }, y1, y2, y2, true);
  };
  if (std::fabs(amax) < kNullwert) {
    marken();
    return 0;
  }
  const double ys = (y2 - y1) / amax;
  auto Y = [&](double v) { return static_cast<int>(y2 - ys * v); };
  const double amin = Bestimmt(r.bem_asw_min) ? r.bem_asw_min : 0.0;
  const bool mindest = amin > kMindestSichtbar && !JobData.plattenstreifen;
  const int pale_green = Rgb(232, 247, 232), mid_green = Rgb(104, 204, 104);
  char text[48];
  for (int i = 0; i < n; ++i) {
    if (offen(i)) continue;
    const bool weiter = i + 1 < n && !offen(i + 1);
    const int X0 = a.X(x[i]), Yv = Y(asw[i]);
    if (weiter) {
      const int X1 = a.X(x[i + 1]);
      pxFgc_(Rgb(255, 255, 255));
      Quad(X0, y2, X1, y2, X1, Y(asw[i + 1]), X0, Yv);
      if (mindest) {
        const int ym = Y(amin);
        pxFgc_(pale_green);
        Quad(X0, y2, X1, y2, X1, ym, X0, ym);
        pxFgc_(mid_green);
        pxLine_(X0, ym, X1, ym);
      }
    }
    pxFgc_(Rgb(0, 0, 128));
    pxLine_(X0, Yv, X0, y2);
    if (weiter) {
      pxFgc_(_BLACK_CI);
      pxLine_(X0, Yv, a.X(x[i + 1]), Y(asw[i + 1]));
    }
  }
  pxFgc_(_BLACK_CI);
  pxLine_(x1, y2, x2, y2);
  // The runs that could not be designed first: the minimum text stays readable over them and
  // the labels keep clear of them.
  std::vector<Uxl_Text_Box> belegt = marken();
  if (mindest) {
    std::snprintf(text, sizeof text, "Mindestbewehrung: %s cm²/m", Zahl(amin, 1).c_str());
    const int w = Text_Width(kLabelFont, text), Xm = (x1 + x2) / 2;
    pxFgc_(pale_green);
    pxRect_(Xm - w / 2 - 5, y2 - 7, Xm - w / 2 + w + 5, y2);
    Label(Xm, y2 + 2, text, kLabelFont, Rgb(0, 128, 0));
    belegt.push_back({static_cast<double>(Xm - w / 2 - 5), static_cast<double>(y2 - 7),
                      static_cast<double>(Xm - w / 2 + w + 5),
                      static_cast<double>(y2 + 2 + RFont_Descent(kLabelFont))});
  }
  // The labels 5 pixels above their points.
  std::vector<Bildmarke> beschriftung;
  for (int i : Extremum_Stellen(EXTR_ASW, 1)) {
    if (i >= n || offen(i)) continue;
    std::snprintf(text, sizeof text, "%s cm²/m", Zahl(asw[i], 1).c_str());
    beschriftung.push_back({a.X(x[i]), Y(asw[i]) - 5, i, asw[i], -1, text});
  }
  Marken_Zeichnen(beschriftung, x1, belegt);
  return 0;
}
