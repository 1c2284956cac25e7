#include "app/resultspane.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/model.h"
#include "beam/results.h"
#include "output/bemessung_uxl.h"
#include "output/kommentar.h"
#include "output/painters.h"
#include "output/uxlgraf.h"
#include "output/zahlen.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "ui/textfile.h"
#include "ui/viewarea.h"

namespace {

constexpr int kBold = 0x11003;
constexpr int kLight = 0x41006;
constexpr int kPlain = 0x21003;
constexpr int kNote = 0x1003;
constexpr double kBewehrungNull = 0.0001;  // cm², cm²/m: no reinforcement required
constexpr double kBuegelZeile = 0.05;      // cm²/m: below this no stirrup row

int g_enable = 1;

// Choice list of the bar diameters, mm.
const Choice_Entry kStabListe[kAnzStabDurchmesser] = {
    {_BLACK_CI, " 6"}, {_BLACK_CI, " 8"}, {_BLACK_CI, "10"}, {_BLACK_CI, "12"}, {_BLACK_CI, "14"},
    {_BLACK_CI, "16"}, {_BLACK_CI, "20"}, {_BLACK_CI, "25"}, {_BLACK_CI, "28"}};

bool Bestimmt(double v) { return v >= 0.0 && std::isfinite(v); }

void Label(int area, int x, int y, const char* text, int font = kPlain, int colour = _BLACK_CI,
           int align = 0) {
  Add_Text(area, x, y, text, font, colour, align);
}

// Point-load rows that the analysis leaves out, named as warnings.
std::vector<std::string> Einzellast_Warnungen() {
  std::vector<std::string> out;
  const int anzahl = Anz_Einzellasten(JobData);
  for (int j = 0; j < anzahl; ++j) {
    const Point_Load& last = JobData.last[j];
    if (last.G == 0.0 && last.P == 0.0) continue;
    if (Get_Einzellast_Position(j, nullptr)) continue;
    char text[160];
    const char* note = Point_Load_Note(JobData, j);
    std::snprintf(text, sizeof text, "Einzellast %d (Feld %d, a = %s m) %s.", j + 1, last.feld + 1,
                  Zahl(last.a, 2).c_str(), note ? note : "wirkt nicht");
    out.push_back(text);
  }
  return out;
}

// A warning at (120, y) in red, broken after blanks into lines of the width the pane has right
// of its captions (A its visible width); the row after its last line.
int Hinweis(int area, int y, int A, const std::string& text, int red) {
  const int breite = std::max(A - 35 - 120, 100);
  Pop_RFont_(kNote);
  std::vector<std::string> zeilen;
  for (const char* p = text.c_str(); *p;) {
    const char* naechste = p;
    const int len = Next_Comment_Line(p, breite, &naechste);
    zeilen.emplace_back(p, static_cast<size_t>(len));
    p = naechste;
  }
  Push_RFont_();
  for (const std::string& z : zeilen) {
    Label(area, 120, y, z.c_str(), kNote, red);
    y += 15;
  }
  return y + 5;
}

void Diagramm_Radios(int area, int y, int* mode) {
  Add_Radio_Button(area, 30, y, "             ", 0x1003, _BLACK_CI, 1, mode, &g_enable);
  Add_Radio_Button(area, 30, y + 15, "             ", 0x1003, _BLACK_CI, 2, mode, &g_enable);
  Label(area, 28, y, "charakteristisch", kLight);
  Label(area, 28, y + 15, "faktorisiert", kLight);
}

// Longitudinal bars of one layer at the row y.
// Where the comparison of a row goes: at 590, or a blank's width right of the text before
// it where that text is longer (its shadow one pixel wider).
int Nach(int x, const char* text) {
  return std::max(590, x + Get_Text_Width_in_Font(text, kPlain) + 1 + 4);
}

void Lage_Zeile(int area, int y, const char* name, int* stab, double A, bool bekannt, int red) {
  char text[80];
  Label(area, 120, y, name);
  Label(area, 265, y, "\x8C");
  Add_Choice_List(area, 287, y, kStabListe, 0x1003, 2, kAnzStabDurchmesser, stab, &g_enable);
  Label(area, 335, y, "mm");
  const double a = Stab_Flaeche(*stab);
  if (!bekannt || !Bestimmt(A) || !(a > 0.0)) {
    Label(area, 435, y, "nicht bestimmbar", kNote, red);
    return;
  }
  if (A < kBewehrungNull) {
    Label(area, 435, y, kKeineBewehrung);
    return;
  }
  // Rounded up as in the list: the bars provide at least the required area.
  const int n = Stabanzahl(A, a);
  std::snprintf(text, sizeof text, "%d", n);
  Label(area, 258, y, text, kPlain, _BLACK_CI, 1);
  // The digits that show the comparison, as in the list.
  const Zahl_Vergleich v = Vergleich(n * a, A, 1);
  std::string davor = "mit vorh. As = " + v.vorh + " cm²";
  if (Passt_In_Eine_Lage(n, Stab_Durchmesser[*stab], JobData.b, JobData.r)) {
    Label(area, 435, y, davor.c_str());
  } else {
    // As the list: the bars cannot stand side by side, so no provided area is shown.
    davor = "passt nicht in eine Lage";
    Label(area, 435, y, davor.c_str(), kNote, red);
  }
  Label(area, Nach(435, davor.c_str()), y, (std::string(v.zeichen) + " " + v.erf + " cm²").c_str());
}

void Buegel_Zeile(int area, int y, double asw, bool bekannt, int red) {
  char text[80];
  Label(area, 120, y, "Bügel (zweischnittig):");
  Label(area, 265, y, "\x8C");
  Add_Choice_List(area, 287, y, kStabListe, 0x1003, 2, kAnzStabDurchmesser, &JobData.stab_buegel,
                  &g_enable);
  Label(area, 335, y, "mm");
  const double a = Stab_Flaeche(JobData.stab_buegel);
  if (!bekannt || !Bestimmt(asw) || !(a > 0.0)) {
    Label(area, 435, y, "nicht bestimmbar", kNote, red);
    return;
  }
  const int s = Buegelabstand(a, asw, Beam_Results.bem_s_max);
  if (s == 0) {
    // Not even a spacing of 1 cm provides the area with this bar.
    const int d = Stab_Durchmesser[JobData.stab_buegel];
    std::snprintf(text, sizeof text, "\x8C%d mm reichen nicht aus", d);
    Label(area, 365, y, text, kNote, red);
    Label(area, Nach(365, text), y, ("> " + Zahl(asw, 1) + " cm²/m").c_str());
    return;
  }
  std::snprintf(text, sizeof text, "alle %d cm", s);
  Label(area, 365, y, text);
  const Zahl_Vergleich v = Vergleich(200.0 * a / s, asw, 1);
  const std::string vorh = "mit vorh. As = " + v.vorh + " cm²/m";
  Label(area, 435, y, vorh.c_str());
  Label(area, Nach(435, vorh.c_str()), y,
        (std::string(v.zeichen) + " " + v.erf + " cm²/m").c_str());
}

// The concrete part of the pane below the moment, shear and deflection pictures.
void Paint_Stahlbeton(int area, int A, const std::vector<std::string>& hinweise) {
  const Beam_Results_Struct& r = Beam_Results;
  const int red = Results_Pane_Red();
  const bool mehrfeldrig = Anz_Felder(JobData) > 1 || JobData.lager_links == LAGER_EINGESPANNT ||
                           JobData.lager_rechts == LAGER_EINGESPANNT;
  const int yl = mehrfeldrig ? 540 : 610;
  Label(area, 10, yl, "erforderliche", kBold);
  Label(area, 10, yl + 15, "Längsbewehrung", kBold);
  Add_Draw_Area(area, 120, 545, A - 35, 645, nullptr, Draw_Laengsbewehrung);

  // Not determinable points count as shear reinforcement to show: their runs are marked.
  const int n = std::min(r.bem_n, static_cast<int>(r.bem_asw.size()));
  const int schub_offen = Anzahl_Unbestimmt(r.bem_asw.data(), nullptr, 0, n);
  double asw_max = 0.0;
  for (int i = 0; i < n; ++i)
    if (Bestimmt(r.bem_asw[i])) asw_max = std::max(asw_max, r.bem_asw[i]);
  int b = 565;
  if (JobData.schubbemessung) {
    if (asw_max >= kBewehrungNull || schub_offen > 0) {
      Label(area, 10, 710, "erforderliche", kBold);
      Label(area, 10, 725, "Schubbewehrung", kBold);
      Add_Draw_Area(area, 120, 675, A - 35, 730, nullptr, Draw_Schubbewehrung);
      b = 650;
    } else {
      Label(area, 10, 675, "rechnerisch ist keine Schubbewehrung erforderlich", kBold);
      b = 585;
    }
  }

  // Warnings.
  int d = b;
  const bool schub = r.schub_fehler != 0, grad = r.grad_fehler != 0;
  if (schub || grad || !hinweise.empty()) {
    Label(area, 10, b + 110, "Warnungen:", kBold, red);
    int y = b + 110;
    if (schub) {
      Label(area, 120, y, "Materialversagen beim Schubnachweis an den gekennzeichneten Stellen!",
            kNote, red);
      y += 20;
    }
    if (grad) {
      Label(area, 120, y,
            "In den hellrot hinterlegten Bereichen ist der zulässige Bewehrungsgrad von 8% "
            "überschritten.",
            kNote, red);
      char text[80];
      std::snprintf(text, sizeof text, "(max. statisch erforderlich \xCB = %s%%)",
                    Zahl(r.bem_grad_max, 2).c_str());
      Label(area, 120, y + 15, text, kLight, Nearest_RGB_Color_(255, 120, 120));
      y += 35;
    }
    for (const std::string& h : hinweise) y = Hinweis(area, y, A, h, red);
    d = b + (y - (b + 110));
  }

  // Chosen bars: the list's rule (round up) and its reasons for a value not known.
  const bool laengs = !(r.bem_flags_alle & kBemLaengsOffen) &&
                      Bemessung_Offen_Text("", kBemLaengsOffen, r.bem_as_oben, r.bem_as_oben_max,
                                           r.bem_as_unten, r.bem_as_unten_max, false)
                          .empty();
  int y = d + 120;
  Label(area, 10, y, "gewählt:", kBold);
  Lage_Zeile(area, y, "obere Lage:", &JobData.stab_oben, r.bem_as_oben_max, laengs, red);
  Lage_Zeile(area, y + 22, "untere Lage:", &JobData.stab_unten, r.bem_as_unten_max, laengs, red);
  const bool schub_bekannt =
      schub_offen == 0 && !(r.bem_flags_alle & kBemSchubOffen) && Bestimmt(r.bem_asw_max);
  if (JobData.schubbemessung && !schub &&
      (!schub_bekannt || std::fabs(r.bem_asw_max) > kBuegelZeile))
    Buegel_Zeile(area, y + 44, r.bem_asw_max, schub_bekannt, red);
}

}  // namespace

int Results_Pane_Background() { return Nearest_RGB_Color_(255, 251, 240); }
int Results_Pane_Red() { return Nearest_RGB_Color_(200, 0, 0); }

int Paint_Results_Pane(int area) {
  int A = 0, H = 0;
  Get_View_Area_Size(area, &A, &H);
  Clear_View_Area(area);
  const int red = Results_Pane_Red();
  Label(area, 10, 60, "grafische", kBold);
  Label(area, 10, 75, "Darstellung", kBold);
  Add_Draw_Area(area, 120, 20, A - 35, 140, nullptr, Draw_System);

  if (const char* grund = Beam_Result_Failure()) {
    // Only a movable system gets its picture; every failure states its own reason.
    int y = 180;
    if (Beam_Results.fehler == BEAM_VERSCHIEBLICH) {
      Add_Picture(area, "Verschieblich.bmp", 120, 160, 720, 258, Nearest_RGB_Color_(255, 255, 255));
      y = 280;
    }
    std::string text = std::string("Keine Ergebnisse: ") + grund + ".";
    Label(area, 120, y, text.c_str(), kNote, red);
    Update_View_Area(area);
    return 0;
  }

  Label(area, 10, 220, "extremale", kBold);
  Label(area, 10, 235, "Momente", kBold);
  Diagramm_Radios(area, 252, &JobData.diagramm_momente);
  Add_Draw_Area(area, 120, 165, A - 35, 290, nullptr, Draw_Momente);

  Label(area, 10, 340, "extremale", kBold);
  Label(area, 10, 355, "Querkräfte", kBold);
  Diagramm_Radios(area, 372, &JobData.diagramm_querkraft);
  // Shear forces held at the design section near the supports are not the extremes: the
  // title says so, as in the list.
  if (Querkraft_Abgemindert()) {
    Label(area, 10, 404, "im Auflagerbereich", kLight);
    Label(area, 10, 417, "abgemindert", kLight);
  }
  Add_Draw_Area(area, 120, 315, A - 35, 420, nullptr, Draw_Querkraefte);

  Label(area, 10, 460, "extremale", kBold);
  Label(area, 10, 475, "Verformungen", kBold);
  Label(area, 10, 488, "(charakteristisch)", kLight);
  Add_Draw_Area(area, 120, 455, A - 35, 510, nullptr, Draw_Verformungen);

  std::vector<std::string> hinweise = Einzellast_Warnungen();
  if (JobData.material == MATERIAL_STAHLBETON) {
    const Beam_Results_Struct& r = Beam_Results;
    const std::string laengs =
        Bemessung_Offen_Text("erforderliche Längsbewehrung", kBemLaengsOffen, r.bem_as_oben,
                             r.bem_as_oben_max, r.bem_as_unten, r.bem_as_unten_max, false);
    if (!laengs.empty()) hinweise.insert(hinweise.begin(), laengs);
    if (JobData.schubbemessung) {
      const std::string schub =
          Bemessung_Offen_Text("erforderliche Schubbewehrung", kBemSchubOffen, r.bem_asw,
                               r.bem_asw_max, r.bem_asw, r.bem_asw_max, false);
      if (!schub.empty()) hinweise.insert(hinweise.begin() + (laengs.empty() ? 0 : 1), schub);
    }
    Paint_Stahlbeton(area, A, hinweise);
  } else {
    Label(area, 10, 600, "Ausnutzung", kBold);
    Label(area, 10, 613, "(prozentual)", kLight);
    Add_Draw_Area(area, 120, 555, A - 35, 620, nullptr, Draw_Ausnutzung);
    const std::string offen = Ausnutzung_Offen_Text();
    if (!offen.empty()) hinweise.insert(hinweise.begin(), offen);
    int y = 650;
    for (const std::string& h : hinweise) y = Hinweis(area, y, A, h, red);
  }
  Update_View_Area(area);
  return 0;
}
