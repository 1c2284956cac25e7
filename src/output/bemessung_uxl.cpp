#include "output/bemessung_uxl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "app/jobdata.h"
#include "beam/results.h"
#include "output/ergebnis_uxl.h"
#include "output/extremum.h"
#include "output/uxlgraf.h"
#include "output/wertmarken.h"
#include "output/zahlen.h"
#include "steel/profil_typ.h"
#include "steel/stahl_klassen.h"
#include "zelkextr/profil.h"

namespace {

constexpr double kBewehrungNull = 0.0001;  // cm², cm²/m: no reinforcement required

// The arrays of the design record hold n points.
bool Bemessung_Vollstaendig(int n) {
  const Beam_Results_Struct& r = Beam_Results;
  const auto voll = [n](const auto& v) { return static_cast<int>(v.size()) >= n; };
  return n >= 2 && voll(r.bem_x) && voll(r.bem_as_oben) && voll(r.bem_as_unten) &&
         voll(r.bem_asw) && voll(r.bem_flags) && All_Finite(r.bem_x.data(), n);
}

// A value of the design that is a determined number.
bool Bestimmt(double v) { return v >= 0.0 && std::isfinite(v); }

// The note of Bemessung_Offen_Text in the list; false (nothing written) when every point is
// known.
bool Bemessung_Offen(std::FILE* list, const char* titel, int maske, const std::vector<double>& a,
                     double a_max, const std::vector<double>& b, double b_max) {
  const std::string note = Bemessung_Offen_Text(titel, maske, a, a_max, b, b_max);
  if (note.empty()) return false;
  Uxl_Note(list, "%s", note.c_str());
  Count_Unvollstaendiges_Ergebnis();
  return true;
}

// The common start of a design section: "#SETFLAGS", then the note of a failed analysis or
// of a missing design record, and the beam axis when one is asked for. True when the
// section can follow.
bool Bemessung_Start(std::FILE* list, const char* titel, Uxl_Beam_Axis* a) {
  Uxl_Diagram_Flags(list);
  if (const char* grund = Beam_Result_Failure()) {
    Uxl_Note(list, "%s: nicht bestimmbar, %s", titel, grund);
    Count_Unvollstaendiges_Ergebnis();
    return false;
  }
  if (!Bemessung_Vollstaendig(Beam_Results.bem_n)) {
    Uxl_Note(list, "%s: nicht bestimmbar, es liegt keine Bemessung vor", titel);
    Count_Unvollstaendiges_Ergebnis();
    return false;
  }
  return !a || Get_Uxl_Beam_Axis(a);
}

// The minimum band of one side of a reinforcement diagram, from X0 to X1 between the axis
// y0 and ym.
void Write_Mindestband(std::FILE* list, double X0, double X1, double y0, double ym) {
  const double band[] = {X0, y0, X1, y0, X1, ym, X0, ym};
  std::fprintf(list, "61\n50 228 255 248\n");
  Uxl_Polygon(list, 4, band);
  std::fprintf(list, "60\n");
}

// A run of points that could not be designed, from X0 to X1 between the heights y1 and y2: a
// pale red area with red hatching and red edges.
void Write_Verworfene_Zone(std::FILE* list, double X0, double X1, double y1, double y2) {
  const double flaeche[] = {X0, y1, X1, y1, X1, y2, X0, y2};
  std::fprintf(list, "61\n50 255 220 220\n60\n");
  Uxl_Polygon(list, 4, flaeche);
  std::fprintf(list, "61\n50 255 0 0\n60\n6 0.01\n");
  // Hatch lines at 45 degrees every 0.15 cm, clipped to the area.
  constexpr double kSchraffur = 0.15;
  const double h = y2 - y1;
  for (double s = X0 - h + kSchraffur; s < X1; s += kSchraffur) {
    const double xa = std::max(s, X0), xb = std::min(s + h, X1);
    if (xb > xa) Uxl_Line(list, xa, y2 - (xa - s), xb, y2 - (xb - s));
  }
  std::fprintf(list, "6 0.02\n");
  Uxl_Line(list, X0, y1, X0, y2);
  Uxl_Line(list, X1, y1, X1, y2);
  std::fprintf(list, "61\n50 0 0 0\n60\n");
}

// The minimum band of the longitudinal reinforcement: the crack check's minimum
// reinforcement for restraint, the only minimum the design keeps apart (the robustness
// minimum of 9.2.1.1 is contained in the required areas).
constexpr const char* kRissMindest =
    "Mindestbewehrung zur Rissbreitenbegrenzung (EN 1992-1-1 7.3.2)";

// The minimum text of a reinforcement diagram: the minimum's name, its value and unit.
std::string Mindesttext(const char* einheit, double wert, const char* name = "Mindestbewehrung") {
  return std::string(name) + ": " + Zahl(wert, 1) + " " + einheit;
}

// The minimum text across the whole beam in the box from y1 to y2.
void Write_Mindesttext(std::FILE* list, double y1, double y2, const char* einheit, double wert,
                       const char* name = "Mindestbewehrung") {
  std::fprintf(list, "20 0\n23 1 15\n51 228 255 248\n");
  std::fprintf(list, "9 %f %f %f %f %d " UXL_TEXT("%s") "\n", Druckliste_Options.links, y1,
               kUxlBeamRight, y2, 210, Mindesttext(einheit, wert, name).c_str());
}

// Where that text stands (in the text size 2 of the labels).
Uxl_Text_Box Mindesttext_Box(double y1, double y2, const char* einheit, double wert,
                             const char* name = "Mindestbewehrung") {
  return Uxl_Centred_Text_Box(Druckliste_Options.links, y1, kUxlBeamRight, y2, 2,
                              Mindesttext(einheit, wert, name).c_str());
}

// The label of a utilisation with its baseline point at (x, y); where the c/t ratio and not
// the stresses set it, a second text one blank after it says so.
void Write_Ausnutzung_Label(std::FILE* list, double x, double y, double u, bool ct) {
  const std::string prozent = Zahl(100.0 * u, 0) + " %";
  std::fprintf(list, "2 %f %f " UXL_TEXT("%s") "\n", x, y, prozent.c_str());
  if (ct) {
    std::fprintf(list, "2 %f %f " UXL_TEXT("ma\xE1gebend: c/t") "\n",
                 x + Uxl_Figure_Text_Width(2, (prozent + " ").c_str()), y);
  }
}

// The box the label of Write_Ausnutzung_Label takes.
Uxl_Text_Box Ausnutzung_Label_Box(double x, double y, double u, bool ct) {
  const std::string text = Zahl(100.0 * u, 0) + (ct ? " % ma\xE1gebend: c/t" : " %");
  return Uxl_Figure_Text_Box(x, y, 2, text.c_str());
}

// A value label of a reinforcement diagram at its place.
struct Bewehrung_Marke {
  int i;            // point
  double x, y;      // baseline point, cm
  double wert;      // cm², cm²/m
  double richtung;  // away from its curve: -1 upwards, 1 downwards
  bool zeigen;      // false: left out, it would cover a larger label
};

// Places the labels of a reinforcement diagram (Wertmarken_Setzen), each printed as its value
// with einheit; the boxes of belegt (fixed texts) stay free.
void Bewehrung_Marken_Setzen(std::vector<Bewehrung_Marke>* marken, const char* einheit,
                             const std::vector<Uxl_Text_Box>& belegt, const Uxl_Beam_Axis& a) {
  std::vector<Wertmarke> platz;
  for (const Bewehrung_Marke& m : *marken) {
    const std::string text = Zahl(m.wert, 1) + " " + einheit;
    const Uxl_Text_Box box = Uxl_Figure_Text_Box(m.x, m.y, 2, text.c_str());
    platz.push_back(
        {box, a.X(Beam_Results.bem_x[m.i]), m.i, m.wert, m.richtung * (box.y2 - box.y1)});
  }
  Wertmarken_Setzen(&platz, kUxlMarkenAbstand, belegt);
  for (size_t k = 0; k < marken->size(); ++k) {
    (*marken)[k].x += platz[k].dx;
    (*marken)[k].y += platz[k].dy;
    (*marken)[k].zeigen = platz[k].zeigen;
  }
}

// A support of the beam: its letter (A at the left end, as in the system sketch) and where it
// stands, m.
struct Lager_Ort {
  char name;
  double x;
};

// The supports of the job's beam from left to right; the free end of a cantilever is none.
std::vector<Lager_Ort> Lager_Orte() {
  std::vector<Lager_Ort> orte;
  const int felder = std::clamp(Anz_Felder(JobData), 1, kMaxFelder);
  double x = 0.0;
  for (int k = 0; k <= felder; ++k) {
    if (k > 0) x += JobData.L[k - 1];
    const bool frei = (k == 0 && JobData.lager_links == LAGER_KRAGARM) ||
                      (k == felder && JobData.lager_rechts == LAGER_KRAGARM);
    if (!frei) orte.push_back({static_cast<char>('A' + k), x});
  }
  return orte;
}

// A stretch of the beam from von to bis (m): "x = a bis b m", or "x = a m" where both print
// alike.
std::string Stellen_Text(double von, double bis) {
  const std::string a = Zahl(von, 2), b = Zahl(bis, 2);
  return "x = " + (a == b ? a : a + " bis " + b) + " m";
}

// The limit behind the c/t ratio of a point: its class and its eps, "Klasse 3 mit eps' =
// 1.251" (the eps' of EN 1993-1-1 5.5.2(9) where the compression lay below f_yd and raised
// it); for an angle also the leg and the fibre of it that is compressed. Empty where the
// point holds no limit.
std::string Ct_Grenze_Text(const Stahl_Ct_Grenze& g) {
  if (g.klasse < 1 || g.klasse > 3 || !(g.eps > 0.0)) return "";
  const std::string eps = g.strich ? "\xBE'" : "\xBE";
  std::string text =
      "Klasse " + std::to_string(g.klasse) + " mit " + Untrennbar(eps + " = " + Zahl(g.eps, 3));
  if (Get_Profil_Art(JobData.profil) == kProfilArtWinkel) {
    const char* rand = g.rand == kEdge_Uniform     ? "gleichmäßig gedrückt"
                       : g.rand == kEdge_Free      ? "am freien Rand gedrückt"
                       : g.rand == kEdge_Supported ? "am Schenkelansatz gedrückt"
                                                   : "";
    text += std::string(", ") + (g.senkrecht ? "senkrechter" : "waagerechter") + " Schenkel";
    if (*rand) text += std::string(" ") + rand;
  }
  return text;
}

// The width of the tube's wall that set the c/t ratio: the wall along the profile's height h
// runs upright in the section of a tube bent about its strong axis (a web) and across it in a
// turned one (the compressed flange); the wall along b the other way round.
const char* Hohlprofil_Wandbreite(const Stahl_Ct_Grenze& g) {
  return (g.senkrecht != 0) != Profil_Gedreht(JobData) ? "h - 3t" : "b - 3t";
}

// The limits behind the c/t labels, first that of the governing point, then each further
// labelled point whose limit reads otherwise: "Verhältnis c/t zum Grenzwert grenz (c/t) der
// Klasse 3 mit eps' = 1.251 nach EC3-1-1 Tabelle 5.2 und 5.5.2(9) bei x = 3.00 m; bei x =
// 6.00 m: Klasse 3 mit eps' = 1.093".
std::string Ct_Grenzwert_Text(int massgebend, const std::vector<int>& weitere) {
  const Beam_Results_Struct& r = Beam_Results;
  const auto grenze = [&r](int i) {
    return static_cast<int>(r.ausn_ct_grenze.size()) > i ? r.ausn_ct_grenze[i] : Stahl_Ct_Grenze{};
  };
  const auto bei = [&r](int i) {
    return " bei " + Untrennbar(Stellen_Text(r.ausn_x[i], r.ausn_x[i]));
  };
  const std::string text = "Verh\x84ltnis c/t zum Grenzwert grenz (c/t)";
  const Stahl_Ct_Grenze g = grenze(massgebend);
  // The walls of a rolled rectangular tube are measured as the design tables measure them;
  // the note names the wall of the governing point.
  const std::string breite =
      Get_Profil_Type(1, JobData.profil) == kForm_Hollow
          ? "; Wandbreite c = " + Untrennbar(Hohlprofil_Wandbreite(g)) + " (Walzprofil)"
          : "";
  const std::string erste = Ct_Grenze_Text(g);
  if (erste.empty()) return text + " nach EC3-1-1 Tabelle 5.2" + breite;
  bool strich = g.strich != 0;
  std::vector<std::string> gesagt = {erste};
  std::string danach;
  for (int i : weitere) {
    const std::string t = Ct_Grenze_Text(grenze(i));
    if (t.empty() || std::find(gesagt.begin(), gesagt.end(), t) != gesagt.end()) continue;
    gesagt.push_back(t);
    strich |= grenze(i).strich != 0;
    danach += ";" + bei(i) + ": " + t;
  }
  // The class and eps, then the norm and the point, then an angle's leg.
  const size_t komma = erste.find(", ");
  const std::string klasse = erste.substr(0, komma);
  const std::string schenkel = komma == std::string::npos ? "" : erste.substr(komma);
  return text + " der " + klasse + " nach EC3-1-1 Tabelle 5.2" + (strich ? " und 5.5.2(9)" : "") +
         bei(massgebend) + schenkel + danach + breite;
}

// A value with its index, V_Ed: with the list's subscript markup, or plain for the screen.
std::string Mit_Index(const char* name, const char* index, bool markup) {
  return markup ? std::string(name) + "\xCE\\" + index + "\xCEr" : std::string(name) + index;
}

// The support of orte nearest to x; of two equally near ones the left one.
size_t Naechstes_Lager(const std::vector<Lager_Ort>& orte, double x) {
  size_t k = 0;
  for (size_t o = 1; o < orte.size(); ++o)
    if (std::fabs(orte[o].x - x) < std::fabs(orte[k].x - x)) k = o;
  return k;
}

// Why the shear design failed and where. Where the struts failed, per support (each such
// point counted at the support nearest to it) the first and the last of those points and the
// shear they could not carry: V_Ed at the support's face where the shear is held near the
// support (EN 1992-1-1 6.2.1 (8)), V_Ed at the point (6.2.3 (3)); a design that failed for
// another reason is named once.
std::string Schub_Offen_Gruende(bool markup) {
  const Beam_Results_Struct& r = Beam_Results;
  const std::vector<Lager_Ort> orte = Lager_Orte();
  const int n =
      std::min({r.bem_n, static_cast<int>(r.bem_flags.size()), static_cast<int>(r.bem_x.size())});
  // The refused points of each support.
  struct Gruppe {
    int anzahl = 0;
    double von = 0.0, bis = 0.0;
    bool rand = false, punkt = false;
  };
  std::vector<Gruppe> gruppen(orte.size());
  bool sonst = false;
  for (int i = 0; i < n; ++i) {
    const int f = r.bem_flags[i];
    if (!(f & BEM_SCHUB)) continue;
    if (!(f & BEM_STREBE)) {
      sonst = true;
      continue;
    }
    Gruppe& g = gruppen[Naechstes_Lager(orte, r.bem_x[i])];
    if (g.anzahl++ == 0) g.von = r.bem_x[i];
    g.bis = r.bem_x[i];
    ((f & BEM_STREBE_RAND) ? g.rand : g.punkt) = true;
  }
  const std::string V_Ed = Mit_Index("V", "Ed", markup), V_Rd = Mit_Index("V", "Rd,max", markup);
  std::string text;
  for (size_t k = 0; k < orte.size(); ++k) {
    const Gruppe& g = gruppen[k];
    if (g.anzahl == 0) continue;
    std::string grund;
    if (g.rand && g.punkt)
      grund = V_Ed + " > " + V_Rd + ", im Auflagerbereich " + V_Ed +
              " an der Auflagerkante (EN 1992-1-1 6.2.3 (3), 6.2.1 (8))";
    else if (g.rand)
      grund = V_Ed + " an der Auflagerkante > " + V_Rd + " (EN 1992-1-1 6.2.1 (8))";
    else
      grund = V_Ed + " > " + V_Rd + " (EN 1992-1-1 6.2.3 (3))";
    // The list keeps the place on one line (no-break spaces); the pane has no line breaks.
    const std::string wo = Stellen_Text(g.von, g.bis);
    text += (text.empty() ? "" : "; ") + std::string("Lager ") + orte[k].name + ", " +
            (markup ? Untrennbar(wo) : wo) + ": " + grund;
  }
  if (sonst || text.empty())
    text += std::string(text.empty() ? "" : "; ") + "Schubbemessung nicht möglich";
  return text;
}

// The runs of the first n points x (m) that are marked, as Stellen_Bereiche writes them; with
// nachbarn each run reaches out to the unmarked point on either side of it (to the beam's end
// where it has none), the whole stretch a run of design points stands for.
std::string Bereiche(const std::vector<double>& x, int n, const std::function<bool(int)>& markiert,
                     bool nachbarn) {
  n = std::min(n, static_cast<int>(x.size()));
  std::string text;
  for (int i = 0; i < n; ++i) {
    if (!markiert(i)) continue;
    int k = i;
    while (k + 1 < n && markiert(k + 1)) ++k;
    const int von = nachbarn && i > 0 ? i - 1 : i, bis = nachbarn && k + 1 < n ? k + 1 : k;
    text += (text.empty() ? "" : ", ") + Untrennbar(Stellen_Text(x[von], x[bis]));
    i = k;
  }
  return text;
}

// The stretches of compression bars of one layer (the point flag): the runs of points whose
// bending design relies on them, each out to the neighbouring points that need none, so that
// bars placed as printed cover every place between two design points where the moment passes
// the limit.
std::string Druckbewehrung_Bereiche(int flag) {
  const Beam_Results_Struct& r = Beam_Results;
  const int n = std::min(r.bem_n, static_cast<int>(r.bem_flags.size()));
  return Bereiche(
      r.bem_x, n, [&r, flag](int i) { return (r.bem_flags[i] & flag) != 0; }, true);
}

// Where the bending design put bars on the compressed side (top bars in a span, bottom bars
// over a support), a note says so after the diagram, with the limit of x/d that calls for
// them: the code's limit where the beam has one, else x/d at which the tension steel yields
// (eps_cu2 at the edge, eps_yd = f_yd / E_s).
void Write_Druckbewehrung(std::FILE* list) {
  const Beam_Results_Struct& r = Beam_Results;
  if (!(r.bem_flags_alle & (BEM_DRUCK_OBEN | BEM_DRUCK_UNTEN))) return;
  std::string grund = "Bewehrung auf der Druckseite";
  if (r.bem_xd_grenze > 0.0)
    grund += ", x/d \xF3 " + Zahl(r.bem_xd_grenze, 2);
  else if (r.bem_xd_fliessen > 0.0)
    grund += ", x/d \xF3 " + Zahl(r.bem_xd_fliessen, 3) + " bei " +
             Untrennbar("\xBE\xCE\\s\xCEr = \xBE\xCE\\yd\xCEr");
  std::string lagen;
  const std::string oben = Druckbewehrung_Bereiche(BEM_DRUCK_OBEN);
  const std::string unten = Druckbewehrung_Bereiche(BEM_DRUCK_UNTEN);
  if (!oben.empty()) lagen += "obere Lage im Feld bei " + oben;
  if (!unten.empty())
    lagen += (lagen.empty() ? "" : "; ") + ("untere Lage über Lagern bei " + unten);
  Uxl_Note(list,
           "Druckbewehrung (%s): %s (je Bereich bis zu den benachbarten Bemessungsstellen ohne "
           "Druckbewehrung)",
           grund.c_str(), lagen.c_str());
}

// The side of the support at xs on which point i lies: -1 left, 1 right. A point on the
// support's axis belongs to the side of the span it ends or starts: left where the next point
// stands on the axis too, right where the one before does, else the side the beam lies on.
int Lager_Seite(const std::vector<double>& x, int n, int i, double xs) {
  constexpr double kAchse = 1e-3;  // m: the points of a support's axis, 0.1 mm apart at most
  if (x[i] < xs - kAchse) return -1;
  if (x[i] > xs + kAchse) return 1;
  if (i + 1 < n && std::fabs(x[i + 1] - xs) <= kAchse) return -1;
  if (i > 0 && std::fabs(x[i - 1] - xs) <= kAchse) return 1;
  return i == 0 ? 1 : -1;
}

// Where the struts were made steeper than the strut-angle rule gives (V_Rd,max up to V_Ed), a
// note names the support and the steepest cot theta taken on each side of it, that of the
// point whose links the diagram shows there: "steilere Druckstreben an B: cot theta = 1.342",
// "an B: links cot theta = 1.217, rechts cot theta = 1.252" where the sides differ. A point
// whose shear design failed has no links and gives no angle; on a side that holds such a
// point the note names the point whose angle it states ("links cot theta = 1.217 bei x =
// 5.40 m"), which then is not the support's own.
void Write_Steilere_Druckstreben(std::FILE* list) {
  const Beam_Results_Struct& r = Beam_Results;
  if (!(r.bem_flags_alle & BEM_STEILER)) return;
  const std::vector<Lager_Ort> orte = Lager_Orte();
  if (orte.empty()) return;
  const int n =
      std::min({r.bem_n, static_cast<int>(r.bem_flags.size()), static_cast<int>(r.bem_x.size()),
                static_cast<int>(r.bem_cot_steiler.size())});
  struct Seite {
    double cot = 0.0;    // the steepest strut of the side's designed points; 0: none
    int punkt = -1;      // the point it belongs to
    bool offen = false;  // a point of the side has no shear design
  };
  std::vector<std::array<Seite, 2>> seiten(orte.size());  // left, right
  for (int i = 0; i < n; ++i) {
    const size_t k = Naechstes_Lager(orte, r.bem_x[i]);
    Seite& seite = seiten[k][Lager_Seite(r.bem_x, n, i, orte[k].x) < 0 ? 0 : 1];
    if (r.bem_flags[i] & kBemSchubOffen) {
      seite.offen = true;
      continue;
    }
    const double c = r.bem_cot_steiler[i];
    if (!(r.bem_flags[i] & BEM_STEILER) || !(c > 0.0)) continue;
    // Of equal angles the one nearest the support.
    const bool naeher = seite.punkt >= 0 && std::fabs(r.bem_x[i] - orte[k].x) <
                                                std::fabs(r.bem_x[seite.punkt] - orte[k].x);
    if (!(seite.cot > 0.0) || c < seite.cot || (c == seite.cot && naeher)) {
      seite.cot = c;
      seite.punkt = i;
    }
  }
  const auto wert = [&r](const char* wo, const Seite& s) {
    std::string text = Untrennbar(wo + std::string("cot \xB0 = ") + Zahl(s.cot, 3));
    if (s.offen) text += " bei " + Untrennbar(Stellen_Text(r.bem_x[s.punkt], r.bem_x[s.punkt]));
    return text;
  };
  std::string text;
  for (size_t k = 0; k < orte.size(); ++k) {
    const Seite &links = seiten[k][0], &rechts = seiten[k][1];
    const bool l = links.cot > 0.0, re = rechts.cot > 0.0;
    if (!l && !re) continue;
    std::string an;
    if (l && re && !links.offen && !rechts.offen && Zahl(links.cot, 3) == Zahl(rechts.cot, 3))
      an = wert("", links);
    else if (l && re)
      an = wert("links ", links) + ", " + wert("rechts ", rechts);
    else
      an = l ? wert("links ", links) : wert("rechts ", rechts);
    text += (text.empty() ? "an " : "; an ") + std::string(1, orte[k].name) + ": " + an;
  }
  if (!text.empty()) Uxl_Note(list, "steilere Druckstreben %s", text.c_str());
}

}  // namespace

std::string Stellen_Bereiche(const std::vector<double>& x, int n,
                             const std::function<bool(int)>& markiert) {
  return Bereiche(x, n, markiert, false);
}

double Stab_Flaeche(int stab) {
  if (stab < 0 || stab >= kAnzStabDurchmesser) return -1.0;
  const double d = Stab_Durchmesser[stab];
  return std::numbers::pi * d * d / 400.0;
}

std::string Bemessung_Offen_Text(const char* titel, int maske, const std::vector<double>& a,
                                 double a_max, const std::vector<double>& b, double b_max,
                                 bool markup) {
  const Beam_Results_Struct& r = Beam_Results;
  const int n = std::min({r.bem_n, static_cast<int>(r.bem_flags.size()), static_cast<int>(a.size()),
                          static_cast<int>(b.size())});
  int offen = 0, flags = 0;
  for (int i = 0; i < n; ++i) {
    offen += (r.bem_flags[i] & maske) || !Bestimmt(a[i]) || !Bestimmt(b[i]);
    flags |= r.bem_flags[i] & maske;
  }
  if (offen == 0 && !(r.bem_flags_alle & maske) && Bestimmt(a_max) && Bestimmt(b_max)) return "";
  std::string gruende;
  const auto grund = [&gruende](const std::string& text) {
    gruende += gruende.empty() ? "" : ", ";
    gruende += text;
  };
  if (flags & BEM_EINGABE) grund("Querschnittseingabe ungültig");
  if (flags & BEM_BIEGUNG) grund("Biegebemessung nicht möglich");
  if (flags & BEM_SCHUB) grund(Schub_Offen_Gruende(markup));
  if (flags & BEM_RISS) grund("Mindestbewehrung zur Rissbreitenbegrenzung nicht bestimmbar");
  if (gruende.empty()) grund("Ergebnis unvollständig");
  return std::string(titel) + ": nicht bestimmbar an " + std::to_string(offen) + " von " +
         std::to_string(n) + " Bemessungsstellen (" + gruende + ")";
}

std::string Ausnutzung_Offen_Text() {
  const Beam_Results_Struct& r = Beam_Results;
  const int n = std::min(r.ausn_n, static_cast<int>(r.ausn.size()));
  const char* nachweis =
      JobData.material == MATERIAL_STAHL ? "der Stahlquerschnittsnachweis" : "der Holznachweis";
  int offen = 0;
  for (int i = 0; i < n; ++i) offen += !Bestimmt(r.ausn[i]);
  char text[200];
  if (offen > 0) {
    std::snprintf(text, sizeof text,
                  "Ausnutzungen: nicht bestimmbar, %s war an %d von %d Nachweisstellen nicht "
                  "möglich",
                  nachweis, offen, n);
    return text;
  }
  if (r.ausn_fehler || !Bestimmt(r.ausn_max)) {
    std::snprintf(text, sizeof text,
                  "Ausnutzungen: nicht bestimmbar, %s war nicht an allen Nachweisstellen möglich",
                  nachweis);
    return text;
  }
  return "";
}

int Stabanzahl(double A, double a) {
  if (!(A > 0.0) || !(a > 0.0)) return 0;
  const double q = A / a;
  int k = static_cast<int>(q);
  // Round up, so that the bars provide at least the required area.
  if (q - k > 1e-9) ++k;
  return k;
}

int Buegelabstand(double a, double asw, double s_max) {
  if (!(asw > 0.0)) return 0;
  double s = 100.0 * a / (0.5 * asw);
  if (s_max > 0.0 && s > s_max) s = s_max;
  return s >= 1.0 ? static_cast<int>(s) : 0;
}

bool Passt_In_Eine_Lage(int k, double d, double b, double r) {
  if (k <= 1) return true;
  // EN 1992-1-1 8.2 (2): clear spacing max(k1 d, 20 mm) with k1 = 1 (the aggregate size is
  // not known); the axis distance is the distance of the outer bars' axes from the faces.
  const double abstand = (d + std::max(d, 20.0)) / 10.0;  // cm, axis to axis
  return (k - 1) * abstand <= b - 2.0 * r + 1e-9;
}

void Write_Ausnutzung_to_UXL(std::FILE* list) {
  // A timber beam with both checks switched off has no utilisation.
  if (JobData.material == MATERIAL_HOLZ && !JobData.holz_biegung && !JobData.holz_schub) return;
  Uxl_Diagram_Flags(list);
  if (const char* grund = Beam_Result_Failure()) {
    Uxl_Note(list, "Ausnutzungen: nicht bestimmbar, %s", grund);
    Count_Unvollstaendiges_Ergebnis();
    return;
  }
  Uxl_Beam_Axis a;
  if (!Get_Uxl_Beam_Axis(&a)) return;
  const Beam_Results_Struct& r = Beam_Results;
  const int n = r.ausn_n;
  if (n < 2 || static_cast<int>(r.ausn.size()) < n || static_cast<int>(r.ausn_x.size()) < n ||
      !All_Finite(r.ausn_x.data(), n)) {
    Uxl_Note(list, "Ausnutzungen: nicht bestimmbar, es liegt kein Nachweis vor");
    Count_Unvollstaendiges_Ergebnis();
    return;
  }
  const std::string offen = Ausnutzung_Offen_Text();
  if (!offen.empty()) {
    Uxl_Note(list, "%s", offen.c_str());
    Count_Unvollstaendiges_Ergebnis();
    return;
  }
  const double umax = r.ausn_max;
  if (umax < 0.0001) {
    Uxl_Note(list, "Ausnutzungen: an allen Stellen 0 %%");
    return;
  }
  const double H = 2.0, ys = 1.8 / umax, e = H - ys;  // e: the 100 percent level
  const std::vector<double>&x = r.ausn_x, &u = r.ausn;
  auto Y = [&](int i) { return H - ys * u[i]; };

  Uxl_Begin_Grafic(list, 17.5, H);
  std::fprintf(list, "7 4\n2 0.01 1.35 " UXL_TEXT("Ausnutzungen") "\n");
  std::fprintf(list, "7 2\n2 0.01 1.6 " UXL_TEXT("(prozentual)") "\n6 0.02\n");
  // The labels of the extremes, placed clear of one another and of the curve, never above
  // the place of the largest one's.
  struct Marke {
    int i;
    double x, y;
    bool ct, zeigen;
  };
  std::vector<Marke> marken;
  std::vector<Wertmarke> platz;
  for (int i : Extremum_Stellen(EXTR_AUSNUTZUNG, 1)) {
    if (i >= n) continue;
    const bool ct = static_cast<int>(r.ausn_ct.size()) > i && r.ausn_ct[i];
    const double X0 = a.X(x[i]), Y0 = Y(i);
    const Uxl_Text_Box box = Ausnutzung_Label_Box(X0 - 0.2, Y0 - 0.1, u[i], ct);
    marken.push_back({i, X0 - 0.2, Y0 - 0.1, ct, true});
    platz.push_back({box, X0, i, u[i], box.y1 - box.y2});
  }
  std::vector<double> Xs(n), Ys(n);
  for (int i = 0; i < n; ++i) {
    Xs[i] = a.X(x[i]);
    Ys[i] = Y(i);
  }
  const double oben = Uxl_Figure_Text_Box(0.0, H - 1.8 - 0.1, 2, "").y1;
  const std::vector<Uxl_Text_Box> titel = {Uxl_Caption_Box(1.35, 4, "Ausnutzungen"),
                                           Uxl_Caption_Box(1.6, 2, "(prozentual)")};
  Wertmarken_Setzen(&platz, kUxlMarkenAbstand, titel, [&](const Uxl_Text_Box& b) {
    return b.y1 >= oben - 1e-9 && Ueber_Kurve(b, Xs.data(), Ys.data(), n);
  });
  std::vector<char> markiert(n, 0);
  for (size_t k = 0; k < marken.size(); ++k) {
    marken[k].x += platz[k].dx;
    marken[k].y += platz[k].dy;
    marken[k].zeigen = platz[k].zeigen;
    markiert[marken[k].i] = 1;
  }
  const std::vector<int> punkte =
      Uxl_Diagram_Points(a, x, n, {&u}, [&](int i) { return markiert[i] != 0; });
  // Red where the utilisation exceeds 100 percent.
  for (size_t k = 0; k + 1 < punkte.size(); ++k) {
    const int i = punkte[k], i1 = punkte[k + 1];
    const double X0 = a.X(x[i]), X1 = a.X(x[i1]), Y0 = Y(i), Y1 = Y(i1);
    const bool links = u[i] > 1.0, rechts = u[i1] > 1.0;
    if (!links && !rechts) continue;
    std::fprintf(list, "50 255 0 0\n");
    if (links && rechts) {
      const double flaeche[] = {X0, e, X1, e, X1, Y1, X0, Y0};
      Uxl_Polygon(list, 4, flaeche);
    } else {
      // Where the segment crosses the 100 percent level.
      const double Xc = X1 - (e - Y1) / (Y0 - Y1) * (X1 - X0);
      const double links_ueber[] = {X0, e, Xc, e, X0, Y0};
      const double rechts_ueber[] = {Xc, e, X1, e, X1, Y1};
      Uxl_Polygon(list, 3, links ? links_ueber : rechts_ueber);
    }
    std::fprintf(list, "50 0 0 0\n");
  }
  size_t marke = 0;
  for (size_t k = 0; k < punkte.size(); ++k) {
    const int i = punkte[k];
    const double X0 = a.X(x[i]), Y0 = Y(i);
    Uxl_Colour_Group(list, 0, 128, 0);
    Uxl_Line(list, X0, H, X0, Y0);
    std::fprintf(list, "50 0 0 0\n7 2\n");
    for (; marke < marken.size() && marken[marke].i == i; ++marke) {
      const Marke& m = marken[marke];
      if (!m.zeigen) continue;
      if (u[i] > 1.0) {
        std::fprintf(list, "50 255 0 0\n");
        Write_Ausnutzung_Label(list, m.x - 0.015, m.y, u[i], m.ct);
        std::fprintf(list, "50 0 0 0\n");
      }
      Write_Ausnutzung_Label(list, m.x, m.y, u[i], m.ct);
    }
    if (k + 1 < punkte.size()) Uxl_Line(list, X0, Y0, a.X(x[punkte[k + 1]]), Y(punkte[k + 1]));
  }
  std::fprintf(list, "50 0 0 0\n6 0.02\n");
  Uxl_Line(list, Druckliste_Options.links, H, kUxlBeamRight, H);
  Uxl_End_Grafic(list);
  // Where the plates' c/t ratio and not the stresses sets a printed utilisation, the text
  // explains the label "maßgebend: c/t", so that the percentage is not read as a stress
  // utilisation, and names the limit of its governing point: the point of the largest
  // utilisation when the c/t ratio sets that one, else the largest c/t label printed.
  int massgebend = -1;
  for (int i = 0; i < n && massgebend < 0; ++i)
    if (u[i] == umax && static_cast<int>(r.ausn_ct.size()) > i && r.ausn_ct[i]) massgebend = i;
  const bool ct_max = massgebend >= 0;
  std::vector<int> gezeigt;  // the points of the c/t labels printed
  for (const Marke& m : marken) {
    if (!m.zeigen || !m.ct) continue;
    gezeigt.push_back(m.i);
    if (!ct_max && (massgebend < 0 || u[m.i] > u[massgebend])) massgebend = m.i;
  }
  if (massgebend >= 0) {
    const std::string max =
        ct_max ? "Ausnutzung max. " + Untrennbar(Zahl(100.0 * umax, 0) + " %") + ", " : "";
    Uxl_Note(list, "%sma\xE1gebend: c/t (%s, nicht aus Spannungen)", max.c_str(),
             Ct_Grenzwert_Text(massgebend, gezeigt).c_str());
  }
}

void Write_Laengsbewehrung_to_UXL(std::FILE* list) {
  const char* titel = "erforderliche Längsbewehrung";
  Uxl_Beam_Axis a;
  if (!Bemessung_Start(list, titel, &a)) return;
  const Beam_Results_Struct& r = Beam_Results;
  const int n = r.bem_n;
  if (Bemessung_Offen(list, titel, kBemLaengsOffen, r.bem_as_oben, r.bem_as_oben_max,
                      r.bem_as_unten, r.bem_as_unten_max))
    return;
  const double A1max = r.bem_as_oben_max, A2max = r.bem_as_unten_max;
  const double Amin = std::isfinite(r.bem_as_min) ? r.bem_as_min : 0.0;
  if (std::fabs(A1max + A2max) < kBewehrungNull) {
    if (Amin > 0.0)
      Uxl_Note(list, "%s: rechnerisch keine (%s: %s)", titel, kRissMindest,
               Untrennbar(Zahl(Amin, 1) + " cm²").c_str());
    else
      Uxl_Note(list, "%s: rechnerisch keine", titel);
    return;
  }
  const double ys = 2.1 / (A1max + A2max), y0 = 0.2 + ys * A1max;

  Uxl_Begin_Grafic(list, 18.0, 2.5);
  std::fprintf(list, "7 4\n2 0.01 %f " UXL_TEXT("erforderliche") "\n", 2.1);
  std::fprintf(list, "2 0.01 %f " UXL_TEXT("Längsbewehrung") "\n6 0.02\n7 2\n", 2.45);
  // The labels of both layers, clear of one another, of the minimum text and of the legend.
  std::vector<Bewehrung_Marke> marken;
  for (int seite = 0; seite < 2; ++seite) {
    const bool oben = seite == 0;
    const std::vector<double>& A = oben ? r.bem_as_oben : r.bem_as_unten;
    for (int i : Extremum_Stellen(oben ? EXTR_AS_OBEN : EXTR_AS_UNTEN, 1)) {
      if (i >= n) continue;
      const double X0 = a.X(r.bem_x[i]);
      if (oben)
        marken.push_back({i, X0 - 0.3, y0 - ys * A[i] - 0.05, A[i], -1.0, true});
      else
        marken.push_back({i, X0 - 0.3, y0 + ys * A[i] + 0.2, A[i], 1.0, true});
    }
  }
  std::vector<Uxl_Text_Box> belegt = {Uxl_Figure_Text_Box(17.0, y0 - 0.1, 2, "oben"),
                                      Uxl_Figure_Text_Box(17.0, y0 + 0.25, 2, "unten"),
                                      Uxl_Caption_Box(2.1, 4, "erforderliche"),
                                      Uxl_Caption_Box(2.45, 4, "Längsbewehrung")};
  if (Amin > 0.0) belegt.push_back(Mindesttext_Box(y0 - 0.2, y0 + 0.2, "cm²", Amin, kRissMindest));
  Bewehrung_Marken_Setzen(&marken, "cm²", belegt, a);
  std::vector<char> markiert(n, 0);
  for (const Bewehrung_Marke& m : marken) markiert[m.i] = 1;
  const std::vector<int> punkte = Uxl_Diagram_Points(
      a, r.bem_x, n, {&r.bem_as_oben, &r.bem_as_unten}, [&](int i) { return markiert[i] != 0; });
  for (size_t k = 0; k < punkte.size(); ++k) {
    const int i = punkte[k];
    const double X0 = a.X(r.bem_x[i]);
    const bool weiter = k + 1 < punkte.size();
    const int i1 = weiter ? punkte[k + 1] : i;
    const double X1 = a.X(r.bem_x[i1]);
    // Upper half (top reinforcement, drawn upwards), then the lower half.
    for (int seite = 0; seite < 2; ++seite) {
      const bool oben = seite == 0;
      const double richtung = oben ? -1.0 : 1.0;
      const std::vector<double>& A = oben ? r.bem_as_oben : r.bem_as_unten;
      const double Y = y0 + richtung * ys * A[i];
      if (Amin > 0.0 && weiter) {
        const double ym = y0 + richtung * ys * Amin;
        Write_Mindestband(list, X0, X1, y0, ym);
        if (!oben) std::fprintf(list, "6 0.01\n");
        std::fprintf(list, "50 61 182 182\n");
        Uxl_Line(list, X0, ym, X1, ym);
        std::fprintf(list, "6 0.02\n");
      }
      std::fprintf(list, "50 61 182 182\n");
      Uxl_Line(list, X0, y0, X0, Y);
      for (const Bewehrung_Marke& m : marken) {
        if (m.i != i || (m.richtung < 0.0) != oben || !m.zeigen) continue;
        std::fprintf(list, "50 0 0 0\n2 %f %f " UXL_TEXT("%s cm²") "\n", m.x, m.y,
                     Zahl(m.wert, 1).c_str());
      }
      if (weiter) {
        std::fprintf(list, "50 0 0 0\n");
        Uxl_Line(list, X0, Y, X1, y0 + richtung * ys * A[i1]);
      }
    }
  }
  std::fprintf(list, "50 0 0 0\n");
  Uxl_Line(list, Druckliste_Options.links, y0, kUxlBeamRight, y0);
  if (Amin > 0.0) Write_Mindesttext(list, y0 - 0.2, y0 + 0.2, "cm²", Amin, kRissMindest);
  std::fprintf(list, "50 0 0 0\n51 255 255 255\n7 2\n");
  std::fprintf(list, "2 %f %f " UXL_TEXT("oben") "\n", 17.0, y0 - 0.1);
  std::fprintf(list, "2 %f %f " UXL_TEXT("unten") "\n", 17.0, y0 + 0.25);
  std::fprintf(list, "6 0.01\n");
  Uxl_Line(list, 16.8, y0, 17.8, y0);
  Uxl_Line(list, 16.9, y0 - 0.6, 16.9, y0 + 0.6);
  Uxl_End_Grafic(list);
  if (r.bem_flags_alle & BEM_GRAD) {
    int zu_hoch = 0;
    for (int i = 0; i < n; ++i) zu_hoch += (r.bem_flags[i] & BEM_GRAD) != 0;
    Uxl_Note(list,
             "Achtung: der Bewehrungsgrad überschreitet an %d von %d Bemessungsstellen den "
             "Grenzwert (größter Wert %s)",
             zu_hoch, n, Untrennbar(Zahl(r.bem_grad_max, 2) + " %").c_str());
  }
  Write_Druckbewehrung(list);
}

void Write_Schubbewehrung_to_UXL(std::FILE* list) {
  const char* titel = "erforderliche Schubbewehrung";
  Uxl_Beam_Axis a;
  if (!Bemessung_Start(list, titel, &a)) return;
  const Beam_Results_Struct& r = Beam_Results;
  const int n = r.bem_n;
  const std::vector<double>& asw = r.bem_asw;
  // Points where the struts fail are marked in the diagram of the points designed; any other
  // unknown value (a refused input) leaves the note alone.
  const std::string offen =
      Bemessung_Offen_Text(titel, kBemSchubOffen, asw, r.bem_asw_max, asw, r.bem_asw_max);
  auto verworfen = [&](int i) { return (r.bem_flags[i] & BEM_SCHUB) != 0; };
  int bemessen = 0;
  bool nur_verworfen = true;
  double amax = 0.0;
  for (int i = 0; i < n; ++i) {
    if (Bestimmt(asw[i]) && !(r.bem_flags[i] & kBemSchubOffen)) {
      ++bemessen;
      amax = std::max(amax, asw[i]);
    } else if (!verworfen(i) || (r.bem_flags[i] & BEM_EINGABE)) {
      nur_verworfen = false;
    }
  }
  if (!offen.empty()) Count_Unvollstaendiges_Ergebnis();
  if (!offen.empty() && (!nur_verworfen || bemessen < 2 || amax < kBewehrungNull)) {
    Uxl_Note(list, "%s", offen.c_str());
    return;
  }
  if (amax < kBewehrungNull) {
    Uxl_Note(list, "rechnerisch ist keine Schubbewehrung erforderlich");
    return;
  }
  const double amin = std::isfinite(r.bem_asw_min) ? r.bem_asw_min : 0.0;
  const bool mindest = amin > 0.0 && !JobData.plattenstreifen;
  const double y0 = 1.5, ys = 1.3 / amax, ym = y0 - ys * amin;
  auto Y = [&](int i) { return y0 - ys * asw[i]; };

  Uxl_Begin_Grafic(list, 17.5, 1.5);
  std::fprintf(list, "7 4\n2 0.01 %f " UXL_TEXT("erforderliche") "\n", 0.75);
  std::fprintf(list, "2 0.01 %f " UXL_TEXT("Schub-") "\n", 1.1);
  std::fprintf(list, "2 0.01 %f " UXL_TEXT("bewehrung") "\n6 0.02\n7 2\n", 1.45);
  std::vector<Uxl_Text_Box> belegt = {Uxl_Caption_Box(0.75, 4, "erforderliche"),
                                      Uxl_Caption_Box(1.1, 4, "Schub-"),
                                      Uxl_Caption_Box(1.45, 4, "bewehrung")};
  if (mindest) belegt.push_back(Mindesttext_Box(1.3, 1.5, "cm²/m", amin));
  // The runs of refused points, from the designed point before each to the one after it.
  std::vector<std::pair<double, double>> zonen;
  for (int i = 0; i < n; ++i) {
    if (!verworfen(i)) continue;
    int j = i;
    while (j + 1 < n && verworfen(j + 1)) ++j;
    zonen.push_back({a.X(r.bem_x[i > 0 ? i - 1 : i]), a.X(r.bem_x[j + 1 < n ? j + 1 : j])});
    belegt.push_back({zonen.back().first, y0 - 1.3, zonen.back().second, y0});
    i = j;
  }
  // The labels of the designed points, clear of one another, the captions, the minimum text
  // and the refused runs.
  std::vector<Bewehrung_Marke> marken;
  for (int i : Extremum_Stellen(EXTR_ASW, 1)) {
    if (i >= n || !Bestimmt(asw[i])) continue;
    marken.push_back({i, a.X(r.bem_x[i]) - 0.3, Y(i) - 0.05, asw[i], -1.0, true});
  }
  Bewehrung_Marken_Setzen(&marken, "cm²/m", belegt, a);
  std::vector<char> markiert(n, 0);
  for (const Bewehrung_Marke& m : marken) markiert[m.i] = 1;
  // The points at the ends of every refused run are drawn whatever the thinning.
  const std::vector<int> punkte = Uxl_Diagram_Points(a, r.bem_x, n, {&asw}, [&](int i) {
    return markiert[i] || verworfen(i) || (i > 0 && verworfen(i - 1)) ||
           (i + 1 < n && verworfen(i + 1));
  });
  size_t marke = 0;
  for (size_t k = 0; k < punkte.size(); ++k) {
    const int i = punkte[k];
    if (verworfen(i)) continue;
    const double X0 = a.X(r.bem_x[i]);
    const bool weiter = k + 1 < punkte.size() && !verworfen(punkte[k + 1]);
    const int i1 = weiter ? punkte[k + 1] : i;
    const double X1 = a.X(r.bem_x[i1]);
    if (weiter && mindest) {
      Write_Mindestband(list, X0, X1, y0, ym);
      std::fprintf(list, "50 61 182 182\n");
      Uxl_Line(list, X0, ym, X1, ym);
      std::fprintf(list, "6 0.02\n");
    }
    std::fprintf(list, "50 61 182 182\n");
    Uxl_Line(list, X0, y0, X0, Y(i));
    for (; marke < marken.size() && marken[marke].i == i; ++marke) {
      const Bewehrung_Marke& m = marken[marke];
      if (m.zeigen)
        std::fprintf(list, "50 0 0 0\n2 %f %f " UXL_TEXT("%s cm²/m") "\n", m.x, m.y,
                     Zahl(m.wert, 1).c_str());
    }
    if (weiter) {
      std::fprintf(list, "50 0 0 0\n");
      Uxl_Line(list, X0, Y(i), X1, Y(i1));
    }
  }
  for (const auto& [Xa, Xb] : zonen) Write_Verworfene_Zone(list, Xa, Xb, y0 - 1.3, y0);
  std::fprintf(list, "50 0 0 0\n");
  Uxl_Line(list, Druckliste_Options.links, y0, kUxlBeamRight, y0);
  if (mindest) Write_Mindesttext(list, 1.3, 1.5, "cm²/m", amin);
  Uxl_End_Grafic(list);
  // Below the diagram: why the marked runs have no shear reinforcement.
  if (!offen.empty()) Uxl_Note(list, "%s. Im Diagramm rot schraffiert.", offen.c_str());
  Write_Steilere_Druckstreben(list);
}

namespace {

constexpr double kSpalteVorh = 8.0;  // cm: the provided area
constexpr double kSpalteErf = 11.2;  // cm: the comparison with the required area
constexpr int kWahlStufe = 3;        // text size step of the proposal

// A text of the proposal at (x, y).
void Write_Wahl_Text(std::FILE* list, double x, double y, const std::string& text) {
  std::fprintf(list, "2 %f %f " UXL_TEXT("%s") "\n", x, y, text.c_str());
}

// The comparison with the required area: in its column, or right of the text before it
// where that is longer.
void Write_Erforderlich(std::FILE* list, double y, const std::string& davor, const char* zeichen,
                        const std::string& erf, const char* einheit) {
  const double x = Uxl_Figure_Next_Column(kSpalteVorh, davor.c_str(), kWahlStufe, kSpalteErf);
  Write_Wahl_Text(list, x, y, std::string(zeichen) + " " + erf + " " + einheit);
}

// One layer of the bar proposal at the height y.
void Write_Lage(std::FILE* list, double y, const char* name, int stab, double A, bool bekannt) {
  Write_Wahl_Text(list, 2.3, y, name);
  if (!bekannt || stab < 0 || stab >= kAnzStabDurchmesser || !Bestimmt(A)) {
    Write_Wahl_Text(list, 5.3, y, "nicht bestimmbar");
    return;
  }
  // A layer that needs no steel gets no bars and no comparison of zeros.
  if (A < kBewehrungNull) {
    Write_Wahl_Text(list, 5.3, y, kKeineBewehrung);
    return;
  }
  const double a = Stab_Flaeche(stab);
  const int k = Stabanzahl(A, a);
  std::fprintf(list, "2 %f %f " UXL_TEXT("%d \x8C%d mm") "\n", 5.3, y, k, Stab_Durchmesser[stab]);
  // The bars provide at least the required area: printed with the digits that show it.
  const Zahl_Vergleich v = Vergleich(k * a, A, 1);
  std::string davor = "mit vorh. As = " + v.vorh + " cm²";
  if (Passt_In_Eine_Lage(k, Stab_Durchmesser[stab], JobData.b, JobData.r)) {
    Write_Wahl_Text(list, kSpalteVorh, y, davor);
  } else {
    davor = "passt nicht in eine Lage";
    std::fprintf(list, "50 255 0 0\n");
    Write_Wahl_Text(list, kSpalteVorh, y, davor);
    std::fprintf(list, "50 0 0 0\n");
  }
  Write_Erforderlich(list, y, davor, v.zeichen, v.erf, "cm²");
}

// The stirrup line at the height y.
void Write_Buegel(std::FILE* list, double y, int stab, double as, bool bekannt) {
  Write_Wahl_Text(list, 2.3, y, "Bügel (zweischnittig):");
  if (!bekannt || stab < 0 || stab >= kAnzStabDurchmesser) {
    Write_Wahl_Text(list, 5.3, y, "nicht bestimmbar");
    return;
  }
  const double a = Stab_Flaeche(stab);
  const int d = Stab_Durchmesser[stab];
  const int s = Buegelabstand(a, as, Beam_Results.bem_s_max);
  if (s == 0) {
    // Not even a spacing of 1 cm gives the required area with this bar.
    std::fprintf(list, "2 %f %f " UXL_TEXT("\x8C%d mm reichen nicht aus") "\n", 5.3, y, d);
    Write_Erforderlich(list, y, "", ">", Zahl(as, 1), "cm²/m");
    return;
  }
  std::fprintf(list, "2 %f %f " UXL_TEXT("\x8C%d mm alle %d cm") "\n", 5.3, y, d, s);
  const Zahl_Vergleich v = Vergleich(200.0 * a / s, as, 1);
  const std::string davor = "mit vorh. As = " + v.vorh + " cm²/m";
  Write_Wahl_Text(list, kSpalteVorh, y, davor);
  Write_Erforderlich(list, y, davor, v.zeichen, v.erf, "cm²/m");
}

}  // namespace

void Write_Bewehrungswahl_to_UXL(std::FILE* list) {
  const char* titel = "gewählte Bewehrung";
  if (!Bemessung_Start(list, titel, nullptr)) return;
  const Beam_Results_Struct& r = Beam_Results;
  const bool laengs = !(r.bem_flags_alle & kBemLaengsOffen);
  const bool schub =
      !(r.bem_flags_alle & kBemSchubOffen) && !r.schub_fehler && Bestimmt(r.bem_asw_max);
  // Stirrups with the shear design: their proposal, or why there is none.
  const bool buegel = JobData.schubbemessung && (!schub || std::fabs(r.bem_asw_max) > 0.001);

  Uxl_Begin_Grafic(list, 17.5, buegel ? 1.0 : 0.7);
  std::fprintf(list, "7 4\n2 0.01 %f " UXL_TEXT("gewählt:") "\n7 3\n", 0.35);
  Write_Lage(list, 0.35, "obere Lage:", JobData.stab_oben, r.bem_as_oben_max, laengs);
  Write_Lage(list, 0.65, "untere Lage:", JobData.stab_unten, r.bem_as_unten_max, laengs);
  if (buegel) Write_Buegel(list, 0.95, JobData.stab_buegel, r.bem_asw_max, schub);
  Uxl_End_Grafic(list);
}
