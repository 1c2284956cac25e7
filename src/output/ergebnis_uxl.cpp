#include "output/ergebnis_uxl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/envelopes.h"
#include "beam/results.h"
#include "output/extremum.h"
#include "output/uxlgraf.h"
#include "output/wertmarken.h"
#include "output/zahlen.h"

namespace {

int g_unvollstaendig = 0;  // result sections shown as incomplete

using Werte = std::vector<double> Beam_Curve_Set::*;
using Extremwert = double Beam_Curve_Set::*;

// One kind of envelope diagram.
struct Diagramm {
  int kind;             // curve of Is_Extremum
  const char* titel;    // second title line and the name in notes
  const char* label;    // value label: "2 x y «value unit»"
  const char* einheit;  // unit of the notes
  double faktor;        // from the result unit to the printed unit
  double hoehe;         // H, cm
  double bereich;       // height taken by the curves, cm
  double rand;          // space above the curves, cm
  double rand_minimum;  // space added above them (and to H) for labels of the minimum curve
  bool sprung_linien;   // a joint joins the minimum to the next maximum
  Werte werte;
  Extremwert min, max;
};

// Moments, shear forces and deflections: frame 17.5 x H, the curves within 2.4 (1.5) cm.
const Diagramm kMomente = {.kind = EXTR_MOMENTE,
                           .titel = "Momente",
                           .label = "2 %f %f " UXL_TEXT("%s kNm") "\n",
                           .einheit = "kNm",
                           .faktor = 1.0,
                           .hoehe = 3.0,
                           .bereich = 2.4,
                           .rand = 0.3,
                           .rand_minimum = 0.0,
                           .sprung_linien = false,
                           .werte = &Beam_Curve_Set::M,
                           .min = &Beam_Curve_Set::M_min,
                           .max = &Beam_Curve_Set::M_max};
const Diagramm kQuerkraefte = {.kind = EXTR_QUERKRAEFTE,
                               .titel =
                                   "Querkr\x84"
                                   "fte",
                               .label = "2 %f %f " UXL_TEXT("%s kN") "\n",
                               .einheit = "kN",
                               .faktor = 1.0,
                               .hoehe = 3.0,
                               .bereich = 2.4,
                               .rand = 0.3,
                               .rand_minimum = 0.0,
                               .sprung_linien = true,
                               .werte = &Beam_Curve_Set::Q,
                               .min = &Beam_Curve_Set::Q_min,
                               .max = &Beam_Curve_Set::Q_max};
const Diagramm kVerformungen = {.kind = EXTR_VERFORMUNGEN,
                                .titel = "Verformungen",
                                .label = "2 %f %f " UXL_TEXT("%s mm") "\n",
                                .einheit = "mm",
                                .faktor = 1000.0,  // m to mm
                                .hoehe = 1.8,
                                .bereich = 1.5,
                                .rand = 0.0,
                                .rand_minimum = 0.3,  // an uplift's label above the curves
                                .sprung_linien = true,
                                .werte = &Beam_Curve_Set::w,
                                .min = &Beam_Curve_Set::w_min,
                                .max = &Beam_Curve_Set::w_max};

// The list names its envelopes as the label rule does.
static_assert(static_cast<int>(UXL_CHARAKTERISTISCH) == EXTR_CHARAKTERISTISCH &&
              static_cast<int>(UXL_FAKTORISIERT) == EXTR_FAKTORISIERT);

const char* Einhuellende_Text(int einhuellende) {
  return einhuellende == UXL_FAKTORISIERT ? "faktorisiert" : "charakteristisch";
}

// Both sets carry n finite points of the diagram's values.
bool Vollstaendig(const Diagramm& d, const Beam_Curve_Set& mn, const Beam_Curve_Set& mx, int n) {
  const std::vector<double>&vmin = mn.*d.werte, &vmax = mx.*d.werte;
  if (n < 2 || mx.n != n || static_cast<int>(mn.x.size()) < n ||
      static_cast<int>(vmin.size()) < n || static_cast<int>(vmax.size()) < n)
    return false;
  const double extreme[] = {mn.*d.min, mx.*d.max};
  return All_Finite(mn.x.data(), n) && All_Finite(vmin.data(), n) && All_Finite(vmax.data(), n) &&
         All_Finite(extreme, 2);
}

void Write_Kurvenpunkt(std::FILE* list, double X, double Ymin, double Ymax, double y0, double vmin,
                       double vmax) {
  if (vmin < 0.0 && vmax < 0.0) {
    Uxl_Colour_Group(list, 255, 0, 0);
    std::fprintf(list, "6 0.01\n");
    Uxl_Line(list, X, Ymin, X, y0);
    std::fprintf(list, "6 0.02\n");
    Uxl_Line(list, X, Ymin, X, Ymax);
  } else if (vmin > 0.0 && vmax > 0.0) {
    Uxl_Colour_Group(list, 0, 0, 255);
    std::fprintf(list, "6 0.01\n");
    Uxl_Line(list, X, Ymax, X, y0);
    std::fprintf(list, "6 0.02\n");
    Uxl_Line(list, X, Ymin, X, Ymax);
  } else {
    std::fprintf(list, "6 0.02\n");
    Uxl_Colour_Group(list, 255, 0, 0);
    Uxl_Line(list, X, Ymin, X, y0);
    Uxl_Colour_Group(list, 0, 0, 255);
    Uxl_Line(list, X, y0, X, Ymax);
  }
}

// A value label of a diagram: the point it marks and where its text stands.
struct Marke {
  int i;         // point
  bool minimum;  // label of the minimum curve
  double wert;   // printed value
  double x, y;   // baseline point of the text, cm
  bool zeigen;   // false: dropped, it would cover a larger label
};

// The labels of the extremes of both curves of the envelope einhuellende in point order (at
// one point the minimum's first), placed so that none covers another or a caption of belegt.
std::vector<Marke> Marken(const Diagramm& d, int einhuellende, const Uxl_Beam_Axis& a,
                          const std::vector<double>& x, const std::vector<double>& vmin,
                          const std::vector<double>& vmax, int n, double y0, double ys,
                          const std::vector<Uxl_Text_Box>& belegt) {
  std::vector<Marke> marken;
  for (int i : Extremum_Stellen(d.kind, 0, einhuellende)) {
    if (i < n)
      marken.push_back(
          {i, true, d.faktor * vmin[i], a.X(x[i]) - 0.4, y0 + ys * vmin[i] - 0.1, true});
  }
  for (int i : Extremum_Stellen(d.kind, 1, einhuellende)) {
    if (i < n)
      marken.push_back(
          {i, false, d.faktor * vmax[i], a.X(x[i]) - 0.4, y0 + ys * vmax[i] + 0.27, true});
  }
  std::stable_sort(marken.begin(), marken.end(), [](const Marke& m, const Marke& n) {
    return m.i < n.i || (m.i == n.i && m.minimum && !n.minimum);
  });
  std::vector<Wertmarke> platz;
  for (const Marke& m : marken) {
    const std::string text = Zahl(m.wert, 2) + " " + d.einheit;
    const Uxl_Text_Box box = Uxl_Figure_Text_Box(m.x, m.y, 2, text.c_str());
    const double h = box.y2 - box.y1;
    // Away from the curve: above the minimum, below the maximum.
    platz.push_back({box, m.x + 0.4, m.i, std::fabs(m.wert), m.minimum ? -h : h});
  }
  Wertmarken_Setzen(&platz, kUxlMarkenAbstand, belegt);
  for (size_t k = 0; k < marken.size(); ++k) {
    marken[k].x += platz[k].dx;
    marken[k].y += platz[k].dy;
    marken[k].zeigen = platz[k].zeigen;
  }
  return marken;
}

void Write_Einhuellende(std::FILE* list, const Diagramm& d, int einhuellende,
                        const Beam_Curve_Set& mn, const Beam_Curve_Set& mx) {
  Uxl_Diagram_Flags(list);
  const char* art = Einhuellende_Text(einhuellende);
  if (const char* grund = Beam_Result_Failure()) {
    Uxl_Note(list, "extremale %s (%s): nicht bestimmbar, %s", d.titel, art, grund);
    ++g_unvollstaendig;
    return;
  }
  Uxl_Beam_Axis a;
  if (!Get_Uxl_Beam_Axis(&a)) return;
  const int n = mn.n;
  if (!Vollstaendig(d, mn, mx, n)) {
    Uxl_Note(list, "extremale %s (%s): nicht bestimmbar, die Ergebnisse sind unvollständig",
             d.titel, art);
    ++g_unvollstaendig;
    return;
  }
  const double vmin_all = mn.*d.min, vmax_all = mx.*d.max;
  // Curves that print as zero everywhere have no scale: a note instead of a diagram.
  if (std::fmax(std::fabs(vmin_all), std::fabs(vmax_all)) * d.faktor < 0.005) {
    Uxl_Note(list, "extremale %s (%s): an allen Stellen 0.00 %s", d.titel, art, d.einheit);
    return;
  }
  const double ys = d.bereich / (vmax_all - vmin_all);
  // Room for the labels of the minimum curve where the diagram has none above its curves.
  const double rand =
      d.rand + (Extremum_Stellen(d.kind, 0, einhuellende).empty() ? 0.0 : d.rand_minimum);
  const double y0 = rand - ys * vmin_all;
  const std::vector<double>&x = mn.x, &vmin = mn.*d.werte, &vmax = mx.*d.werte;

  Uxl_Begin_Grafic(list, 17.5, d.hoehe + rand - d.rand);
  std::fprintf(list, "7 4\n2 0.01 1.0 " UXL_TEXT("extremale") "\n");
  std::fprintf(list, "2 0.01 1.35 " UXL_TEXT("%s") "\n", d.titel);
  const std::string klammer = std::string("(") + art + ")";
  std::fprintf(list, "7 2\n2 0.01 1.6 " UXL_TEXT("%s") "\n", klammer.c_str());
  // The captions at the left edge: no value label covers them.
  std::vector<Uxl_Text_Box> belegt = {Uxl_Caption_Box(1.0, 4, "extremale"),
                                      Uxl_Caption_Box(1.35, 4, d.titel),
                                      Uxl_Caption_Box(1.6, 2, klammer.c_str())};
  // Shear forces held at the design section near the supports are not the extremes: the
  // title says so.
  if (d.kind == EXTR_QUERKRAEFTE && Querkraft_Abgemindert()) {
    std::fprintf(list, "2 0.01 1.85 " UXL_TEXT("im Auflagerbereich") "\n2 0.01 2.1 " UXL_TEXT(
                           "abgemindert") "\n");
    belegt.push_back(Uxl_Caption_Box(1.85, 2, "im Auflagerbereich"));
    belegt.push_back(Uxl_Caption_Box(2.1, 2, "abgemindert"));
  }
  std::fprintf(list, "6 0.01\n");
  const std::vector<Marke> marken = Marken(d, einhuellende, a, x, vmin, vmax, n, y0, ys, belegt);
  std::vector<char> markiert(n, 0);
  for (const Marke& m : marken) markiert[m.i] = 1;
  // The labelled points and both points of every joint are drawn whatever the thinning.
  const std::vector<int> punkte = Uxl_Diagram_Points(a, x, n, {&vmin, &vmax}, [&](int i) {
    return markiert[i] || Is_Joint(x.data(), i) || Is_Joint(x.data(), i - 1);
  });
  size_t marke = 0;
  for (size_t k = 0; k < punkte.size(); ++k) {
    const int i = punkte[k];
    const double X = a.X(x[i]), Ymin = y0 + ys * vmin[i], Ymax = y0 + ys * vmax[i];
    Write_Kurvenpunkt(list, X, Ymin, Ymax, y0, vmin[i], vmax[i]);
    std::fprintf(list, "6 0.02\n50 0 0 0\n7 2\n");
    for (; marke < marken.size() && marken[marke].i == i; ++marke) {
      const Marke& m = marken[marke];
      if (m.zeigen) std::fprintf(list, d.label, m.x, m.y, Zahl(m.wert, 2).c_str());
    }
    if (k + 1 == punkte.size()) continue;
    const int j = punkte[k + 1];
    const double X1 = a.X(x[j]), Ymin1 = y0 + ys * vmin[j], Ymax1 = y0 + ys * vmax[j];
    Uxl_Line(list, X, Ymin, X1, Ymin1);
    Uxl_Line(list, X, Ymax, X1, Ymax1);
    if (d.sprung_linien && j == i + 1 && Is_Joint(x.data(), i)) Uxl_Line(list, X, Ymin, X1, Ymax1);
  }
  if (d.kind == EXTR_QUERKRAEFTE) {
    // Close the shear curve to the axis at both ends and at every jump.
    std::fprintf(list, "50 0 0 0\n6 0.02\n");
    Uxl_Line(list, a.X(x[0]), y0 + ys * vmax[0], a.X(x[0]), y0);
    Uxl_Line(list, a.X(x[n - 1]), y0 + ys * vmin[n - 1], a.X(x[n - 1]), y0);
    for (int i = 1; i < n - 1; ++i) {
      if (!Is_Joint(x.data(), i)) continue;
      Uxl_Line(list, a.X(x[i]), y0 + ys * vmin[i], a.X(x[i]), y0 + ys * vmax[i + 1]);
    }
  } else if (d.kind == EXTR_VERFORMUNGEN) {
    std::fprintf(list, "50 0 0 0\n6 0.02\n");
  }
  Uxl_Line(list, Druckliste_Options.links, y0, kUxlBeamRight, y0);
  Uxl_End_Grafic(list);
}

const Beam_Curve_Set& Minimum(int einhuellende) {
  return einhuellende == UXL_FAKTORISIERT ? Beam_Envelopes.d_min : Beam_Envelopes.k_min;
}
const Beam_Curve_Set& Maximum(int einhuellende) {
  return einhuellende == UXL_FAKTORISIERT ? Beam_Envelopes.d_max : Beam_Envelopes.k_max;
}

// Columns of the reaction table: header and unit of every restraint, left to right.
void Lager_Spalten(std::string* kopf, std::string* einheit, int* anzahl) {
  const int felder = Anz_Felder(JobData);
  const char rechts = static_cast<char>('A' + felder);
  auto spalte = [&](const std::string& k, const char* e) {
    *kopf += k;
    *einheit += e;
    ++*anzahl;
  };
  auto lager = [&](char c) { spalte(std::string("    ") + c + "     ", "    kN    "); };
  if (JobData.lager_links == LAGER_EINGESPANNT) spalte("    M\xCE\\A\xCEr    ", "   kNm    ");
  if (JobData.lager_links != LAGER_KRAGARM) lager('A');
  for (int k = 1; k < felder; ++k) lager(static_cast<char>('A' + k));
  if (JobData.lager_rechts != LAGER_KRAGARM) lager(rechts);
  if (JobData.lager_rechts == LAGER_EINGESPANNT)
    spalte(std::string("    M\xCE\\") + rechts + "\xCEr    ", "   kNm    ");
}

}  // namespace

int Unvollstaendige_Ergebnisse() { return g_unvollstaendig; }
void Reset_Unvollstaendige_Ergebnisse() { g_unvollstaendig = 0; }
void Count_Unvollstaendiges_Ergebnis() { ++g_unvollstaendig; }

void Write_Momente_to_UXL(std::FILE* list, int einhuellende) {
  Write_Einhuellende(list, kMomente, einhuellende, Minimum(einhuellende), Maximum(einhuellende));
}

void Write_Querkraefte_to_UXL(std::FILE* list, int einhuellende) {
  Write_Einhuellende(list, kQuerkraefte, einhuellende, Minimum(einhuellende),
                     Maximum(einhuellende));
}

void Write_Verformungen_to_UXL(std::FILE* list) {
  Write_Einhuellende(list, kVerformungen, UXL_CHARAKTERISTISCH, Beam_Envelopes.k_min,
                     Beam_Envelopes.k_max);
}

void Write_Lagerreaktionen_to_UXL(std::FILE* list) {
  if (const char* grund = Beam_Result_Failure()) {
    Uxl_Note(list, "Lagerreaktionen: nicht bestimmbar, %s", grund);
    ++g_unvollstaendig;
    return;
  }
  std::string kopf, einheit;
  int spalten = 0;
  Lager_Spalten(&kopf, &einheit, &spalten);
  // Room for every node and both clamping moments.
  const int platz = Beam_Results.n_knoten + 2;
  auto zeilen = std::make_unique<double[][3]>(platz);
  const int n = Get_Lagerreaktionen(zeilen.get());
  bool ok = n == spalten;
  for (int k = 0; ok && k < n; ++k) ok = All_Finite(zeilen[k], 3);
  if (!ok) {
    Uxl_Note(list, "Lagerreaktionen: nicht bestimmbar, die Ergebnisse sind unvollständig");
    ++g_unvollstaendig;
    return;
  }
  std::fprintf(list, "#SHOWTABLE\n0 1 1\n Lagerreaktionen\n (charakteristisch)\n");
  std::fprintf(list, " 1 1 -1 -1 1\n8.0\n");
  std::fprintf(list, "           %s\n", kopf.c_str());
  std::fprintf(list, "           %s\n", einheit.c_str());
  const char* namen[] = {" minimal", " ständig", " maximal"};
  for (int z = 0; z < 3; ++z) {
    std::fprintf(list, "%s", namen[z]);
    for (int k = 0; k < n; ++k) std::fprintf(list, "%10s", Zahl(zeilen[k][z], 2).c_str());
    std::fprintf(list, "\n");
  }
  std::fprintf(list, "#END_OF_TEXT\n");
}
