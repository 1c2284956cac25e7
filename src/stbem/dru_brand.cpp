// List blocks of the fire design.
#include "stbem/dru_brand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/uxl_calls.h"
#include "section/integration.h"
#include "section/xmasque.h"

// --- list blocks ----------------------------------------------------------------------------

Brand_Bildgrenzen_T Brand_Bildgrenzen{};
int Brand_Punktnummern = 0;
std::FILE* g_PlotHeiss = nullptr;

namespace {

constexpr int kKreisEcken = 32;
const double kAlpha = 2.0 * std::numbers::pi / kKreisEcken;

// Radius of the 32-gon with the circle's area.
double Ersatzradius(double r) { return r * std::sqrt(kAlpha / std::sin(kAlpha)); }

struct Bild {
  double margin, scale, ymax, zmax;
  double X(double y) const { return ymax + margin * scale - 100.0 * y; }
  double Y(double z) const { return zmax + margin * scale - 100.0 * z; }
};

void Umriss(std::FILE* s, const BTN_Querschnittsgruppe* g, const Bild& b) {
  if (g->art == kBTN_Flaeche) {
    const int n = Count_BTN_Flaechenkanten(g);
    std::fprintf(s, " 18 %d\n", n);
    for (int e = 0; e < n; ++e) {
      const BTN_Querschnittsknoten* k = Get_BTN_Flaechenkante(g, e)->anfang;
      std::fprintf(s, " %.1f %.1f\n", b.X(k->y), b.Y(k->z));
    }
  } else if (g->art == kBTN_Kreis) {
    // The count line ends before the vertices, so that both outlines read alike.
    std::fprintf(s, " 18 %d\n", kKreisEcken);
    const double R = 100.0 * Ersatzradius(std::fabs(g->radius));
    const double richtung = g->radius < 0.0 ? -1.0 : 1.0;  // a hole runs the other way
    const double X0 = b.X(g->zentrum->y), Y0 = b.Y(g->zentrum->z);
    for (int i = 0; i < kKreisEcken; ++i)
      std::fprintf(s, " %.1f %.1f\n", X0 - R * std::cos(richtung * i * kAlpha),
                   Y0 - R * std::sin(richtung * i * kAlpha));
  }
}

// Every point of the point groups first .. first + count - 1.
template <class F>
void Punkte(BTN_Querschnitt* q, int first, int count, F f) {
  for (int g = first; g < first + count; ++g) {
    const BTN_Querschnittsgruppe* grp = Get_BTN_Querschnittsgruppe(q, g);
    if (!grp) continue;
    for (int p = 0; p < Count_BTN_Querschnittspunkte(grp); ++p)
      f(g - first, Get_BTN_Querschnittspunkt(grp, p));
  }
}

// Corner nodes of an outline or opening group (none for a circle).
template <class F>
void Ecken(const BTN_Querschnittsgruppe* g, F f) {
  if (!g || g->art != kBTN_Flaeche) return;
  for (int e = 0; e < Count_BTN_Flaechenkanten(g); ++e) f(Get_BTN_Flaechenkante(g, e)->anfang);
}

}  // namespace

int Calc_Brand_Bildgrenzen(BTN_Querschnitt* q, int nAreas, int nBars, int) {
  Brand_Bildgrenzen_T& G = Brand_Bildgrenzen;
  const BTN_Querschnittsgruppe* u = q ? Get_BTN_Querschnittsgruppe(q, 0) : nullptr;
  if (!u || (u->art != kBTN_Flaeche && u->art != kBTN_Kreis)) {
    G = {};
    return 1;
  }
  bool erst = true;
  double y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  auto dazu = [&](double y, double z) {
    if (erst) {
      y0 = y1 = y, z0 = z1 = z, erst = false;
      return;
    }
    y0 = std::min(y0, y), y1 = std::max(y1, y), z0 = std::min(z0, z), z1 = std::max(z1, z);
  };
  if (u->art == kBTN_Flaeche) {
    Ecken(u, [&](const BTN_Querschnittsknoten* k) { dazu(k->y, k->z); });
  } else {
    const double R = Ersatzradius(std::fabs(u->radius));
    dazu(u->zentrum->y - R, u->zentrum->z - R);
    dazu(u->zentrum->y + R, u->zentrum->z + R);
  }
  Punkte(q, nAreas + 1, nBars,
         [&](int, const BTN_Querschnittspunkt* p) { dazu(p->knoten->y, p->knoten->z); });
  G.ymax = 100.0 * y1, G.ymin = 100.0 * y0, G.zmax = 100.0 * z1, G.zmin = 100.0 * z0;
  const double sy = (G.ymax - G.ymin) / 16.0, sz = (G.zmax - G.zmin) / 5.0;
  G.scale = std::max(sy, sz);
  return sy == 0.0 || sz == 0.0 ? 1 : 0;
}

void Print_Brand_Querschnittsbild(std::FILE* s, BTN_Querschnitt* q, int nAreas, int nBars, int,
                                  int pointOpenings, double margin) {
  if (!s || !q) return;
  const Brand_Bildgrenzen_T& G = Brand_Bildgrenzen;
  if (!(G.scale > 0.0)) return;  // degenerate extents: no drawing
  const Bild b{margin, G.scale, G.ymax, G.zmax};
  const double w = (G.ymax - G.ymin) / G.scale + 2.0 * margin;
  const double h = (G.zmax - G.zmin) / G.scale + 2.0 * margin;
  const int size = static_cast<int>(w / 2.54 * 300.0 * h / 2.54 * 300.0 * 0.125);
  std::fprintf(s, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n %d\n %.1f %.1f %.1f %.1f\n", size, 0.0,
               w * G.scale, 0.0, h * G.scale);
  std::fprintf(s, " 6 0.02\n 20 20\n 21 1\n");
  Umriss(s, Get_BTN_Querschnittsgruppe(q, 0), b);
  if (nAreas > 0) {
    std::fprintf(s, " 6 0.03\n 20 0\n 21 1\n");
    for (int j = 1; j <= nAreas; ++j)
      if (const BTN_Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, j)) Umriss(s, g, b);
  }
  const int gOeff = nAreas + nBars + 1;  // group of the point openings (no line groups)
  if (pointOpenings) {
    std::fprintf(s, " 4 1\n 20 0\n");
    Punkte(q, gOeff, 1, [&](int, const BTN_Querschnittspunkt* p) {
      const double X = b.X(p->knoten->y), Y = b.Y(p->knoten->z);
      std::fprintf(s, " 24 %.1f %.1f %.1f %.1f\n", X - 1.0, Y - 1.0, X + 1.0, Y + 1.0);
    });
  }
  Punkte(q, nAreas + 1, nBars, [&](int, const BTN_Querschnittspunkt* p) {
    const double X = b.X(p->knoten->y), Y = b.Y(p->knoten->z);
    std::fprintf(s, " 19 %.1f %.1f %.1f %.1f %.1f\n", X - 0.3, Y, X + 0.3, Y, 0.3);
    std::fprintf(s, " 19 %.1f %.1f %.1f %.1f %.1f\n", X - 0.3, Y, X + 0.3, Y, -0.3);
  });
  if (Brand_Punktnummern) {
    std::fprintf(s, " 7 2\n4 1\n20 0\n21 1\n23 1 20\n");
    int nr = 0;
    auto label = [&](const BTN_Querschnittsknoten* k, int style) {
      const double X = b.X(k->y), Y = b.Y(k->z);
      std::fprintf(s, " 9 %.1f %.1f %.1f %.1f %d \xAE%d\xAF\n", X, Y, X, Y, style, ++nr);
    };
    for (int j = 0; j <= nAreas; ++j)
      Ecken(Get_BTN_Querschnittsgruppe(q, j),
            [&](const BTN_Querschnittsknoten* k) { label(k, 210); });
    if (pointOpenings) {
      std::fprintf(s, " 4 2\n");
      Punkte(q, gOeff, 1, [&](int, const BTN_Querschnittspunkt* p) { label(p->knoten, 65746); });
    }
    std::fprintf(s, " 4 2\n");
    Punkte(q, nAreas + 1, nBars,
           [&](int, const BTN_Querschnittspunkt* p) { label(p->knoten, 65746); });
  }
  std::fprintf(s, "-1\n");
}

void Print_Brand_Punkttabelle(std::FILE* s, BTN_Querschnitt* q, int nAreas, int nBars, int nLines,
                              int pointOpenings, double margin) {
  if (!s || !q || !Brand_Punktnummern) return;
  UXL_setMarginsCM_(s, 1, margin);
  UXL_reserveSpaceCM_(s, 2.5);
  std::fprintf(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(s, " ╬HPunktkoordinaten und Gruppenzuordnung╬r\n");
  std::fprintf(s, "#END_OF_TEXT\n");
  UXL_setYPositionCM_(s, 1, -0.5);
  UXL_setMarginsCM_(s, 1, margin + 0.3);
  UXL_setFlags_(s, 640);
  UXL_setLayout_(s, 4114);
  std::fprintf(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 24.5\n");
  std::fprintf(s, " Pkt     y      z   A╬\\p╬r/Nr\n");
  std::fprintf(s, "        cm     cm   cm╬/2╬r/-\n");
  int nr = 0;
  Ecken(Get_BTN_Querschnittsgruppe(q, 0), [&](const BTN_Querschnittsknoten* k) {
    std::fprintf(s, " %3d %6.1f %6.1f   ---- B\n", ++nr, 100.0 * k->y, 100.0 * k->z);
  });
  for (int j = 0; j < nAreas; ++j)
    Ecken(Get_BTN_Querschnittsgruppe(q, j + 1), [&](const BTN_Querschnittsknoten* k) {
      std::fprintf(s, " %3d %6.1f %6.1f   ---- A╬\\%c╬r\n", ++nr, 100.0 * k->y, 100.0 * k->z,
                   'a' + j);
    });
  if (pointOpenings)
    Punkte(q, nAreas + nBars + nLines + 1, 1, [&](int, const BTN_Querschnittspunkt* p) {
      std::fprintf(s, " %3d %6.1f %6.1f %5.1f  P\n", ++nr, 100.0 * p->knoten->y,
                   100.0 * p->knoten->z, -10000.0 * p->flaeche);
    });
  bool erste = true;
  Punkte(q, nAreas + 1, nBars, [&](int k, const BTN_Querschnittspunkt* p) {
    std::fprintf(s, erste ? " ╬{╬L}%3d %6.1f %6.1f %4d   E\n" : " %3d %6.1f %6.1f %4d   E\n", ++nr,
                 100.0 * p->knoten->y, 100.0 * p->knoten->z, k + 1);
    erste = false;
  });
  std::fprintf(s, "#END_OF_TEXT\n");
  UXL_setYPositionCM_(s, 1, -0.5);
  std::fprintf(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(s,
               " A╬\\p╬r: Querschnittsfläche einer punktförmigen Aussparung,  Nr: Nummer der "
               "zugehörigen Bewehrungsgruppe (Betonstahl)\n");
  std::fprintf(s,
               " B: ╬HB╬retonquerschnitt,  A╬\\c╬r: ╬HA╬russparung c,  P: ╬Hp╬runktförmige "
               "Aussparung,  E: ╬HE╬rinzelbewehrung,  L: ╬Hl╬rinienverteilte Bewehrung\n");
  std::fprintf(s, "#END_OF_TEXT\n");
  UXL_setFlags_(s, 896);
  UXL_setLayout_(s, 4113);
  UXL_setMarginsCM_(s, 1, margin);
}

void Print_Brand_Querschnitt(std::FILE* s, BTN_Querschnitt* q, int nAreas, int nBars, int nLines,
                             int pointOpenings, const char* caption) {
  if (!s || !q) return;
  std::fprintf(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(s, " %s\n", caption ? caption : "");
  std::fprintf(s, "#END_OF_TEXT\n");
  UXL_setYPositionCM_(s, 1, -0.8);
  Calc_Brand_Bildgrenzen(q, nAreas, nBars, nLines);
  Print_Brand_Querschnittsbild(s, q, nAreas, nBars, nLines, pointOpenings, 0.5);
  Print_Brand_Punkttabelle(s, q, nAreas, nBars, nLines, pointOpenings, 0.4);
}

void Print_Brand_Spannungsdehnungslinie(std::FILE* s, double width, double height, double,
                                        const BTN_Spannungsdehnungslinie* law, const char* title,
                                        double from, double to) {
  if (!s || !law) return;
  const double epsu = law->par[kBTN_epsu], epsV = law->par[kBTN_epsV];
  const double lo = std::max(-std::fabs(epsu) - epsV, from);
  const double hi = std::min(std::fabs(epsu) - epsV, to);
  const double step = std::clamp((hi - lo) / 100.0, 0.001, 0.5);
  std::vector<double> x;
  for (int k = 0;; ++k) {
    const double xk = from + k * step;
    if (!(xk < to)) break;
    x.push_back(xk);
  }
  const int n = static_cast<int>(x.size()) - 1;
  auto sigma = [&](double e) {
    double sg = 0.0;
    Calc_BTN_Spannung(law, e + epsV, &sg);
    return 0.001 * sg;  // kN/m² -> MN/m²
  };
  double mn = 0.0, mx = 0.0;
  bool erst = true;
  for (double xk : x) {
    if (xk < lo || xk > hi) continue;
    const double sg = sigma(xk);
    if (erst && xk < lo + step) {
      mn = mx = sg;
    } else {
      mn = std::min(mn, sg);
      mx = std::max(mx, sg);
    }
    erst = false;
  }
  std::fprintf(s, "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie %s\n", title ? title : "");
  std::fprintf(s, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, width, height, n, from, to);
  for (int k = 0; k < n; ++k) std::fprintf(s, "-1 %lf -1 %lf\n", x[k], x[k + 1]);
  std::fprintf(s, "%d %d\n", 64, 1);
  std::fprintf(s, "0 2 2\n ╠ in MN/m╬/2╬r\n ¥ in ë\n min ╠ = %.1lf\n max ╠ = %.1lf\n", mn, mx);
  std::fprintf(s, "%d %d %lf %lf\n", 61, 1, mn, mx);
  std::fprintf(s, "0 0 0\n0\n");
  auto wert = [&](double xk) { return xk < lo - step || xk > hi + step ? 0.0 : sigma(xk); };
  for (int k = 0; k < n; ++k) std::fprintf(s, "%lf %lf\n", wert(x[k]), wert(x[k + 1]));
}
