#include "output/system_uxl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/checks.h"
#include "beam/envelopes.h"
#include "beam/model.h"
#include "beam/results.h"
#include "bemess/stab_bemessung.h"
#include "material/holz.h"
#include "nad/nad.h"
#include "output/bemessung_uxl.h"
#include "output/uxlgraf.h"
#include "output/zahlen.h"
#include "steel/profil_typ.h"
#include "steel/stahl_check.h"
#include "ui/uxltext.h"
#include "zelkextr/profil.h"

namespace {

constexpr double kSketchW = 17.5, kSketchH = 2.8;
constexpr double kAchseY = 1.8;        // beam axis of the sketch
constexpr double kLastUnten = 1.6;     // bottom edge of the line-load blocks
constexpr double kLastHoehe = 0.7;     // height of all line-load blocks together
constexpr double kMindestHoehe = 0.1;  // height of the smallest visible block

static_assert(kAnzBetonklassen == kAnzBetonklassenJob, "one list of concrete classes");

// Support symbol of the macro library at the drawing position X of the axis.
void Write_Lager(std::FILE* list, double X, const char* symbol) {
  std::fprintf(list, "35 %f %f %f %f %s\n", X, kAchseY, 0.5, 0.0, symbol);
}

constexpr double kBuchstabeY = 2.2;  // baseline of the support letters
constexpr int kBuchstabeStufe = 4;   // their text size step (that of the title)
constexpr double kFeldnummerY = 2.05;

void Write_Lager_Buchstabe(std::FILE* list, double X, char letter) {
  std::fprintf(list, "2 %f %f " UXL_TEXT("%c") "\n", X, kBuchstabeY, letter);
}

// True when the text at (x, y) of step 2 would cover a support letter (every support has
// its letter 0.3 cm right of its axis).
bool Deckt_Lagerbuchstaben(const Uxl_Beam_Axis& a, const double* x_ende, double x, double y,
                           const char* text) {
  const Uxl_Text_Box box = Uxl_Figure_Text_Box(x, y, 2, text);
  for (int k = 0; k <= a.felder; ++k) {
    const char letter[2] = {static_cast<char>('A' + k), '\0'};
    const Uxl_Text_Box b =
        Uxl_Figure_Text_Box(a.X(x_ende[k]) + 0.3, kBuchstabeY, kBuchstabeStufe, letter);
    if (Uxl_Boxes_Overlap(box, b)) return true;
  }
  return false;
}

void Write_Lager_Symbole(std::FILE* list, const Uxl_Beam_Axis& a, const double* x_ende) {
  for (int k = 1; k < a.felder; ++k) {
    Write_Lager(list, a.X(x_ende[k]), "P-Fest");
    Write_Lager_Buchstabe(list, a.X(x_ende[k]) + 0.3, static_cast<char>('A' + k));
  }
  const double X_rechts = a.X(x_ende[a.felder]);
  if (JobData.lager_rechts == LAGER_GELAGERT) Write_Lager(list, X_rechts, "P-Fest");
  if (JobData.lager_rechts == LAGER_EINGESPANNT) Write_Lager(list, X_rechts, "Rechts-Fest");
  Write_Lager_Buchstabe(list, X_rechts + 0.3, static_cast<char>('A' + a.felder));
  const double X_links = Druckliste_Options.links;
  if (JobData.lager_links == LAGER_GELAGERT) Write_Lager(list, X_links, "P-Fest");
  if (JobData.lager_links == LAGER_EINGESPANNT) Write_Lager(list, X_links, "Links-Fest");
  Write_Lager_Buchstabe(list, X_links + 0.3, 'A');
}

void Write_Feld_Bemassung(std::FILE* list, const Uxl_Beam_Axis& a, const double* x_ende) {
  const double X0 = Druckliste_Options.links;
  std::fprintf(list, "6 0.01\n");
  Uxl_Line(list, X0 - 0.2, 2.6, kUxlBeamRight + 0.2, 2.6);
  Uxl_Line(list, X0, 2.3, X0, 2.8);
  Uxl_Dot(list, X0, 2.6);
  for (int k = 1; k <= a.felder; ++k) {
    const double l = JobData.L[k - 1];
    const double Xe = a.X(x_ende[k]), Xm = Xe - a.scale * 0.5 * l;
    Uxl_Line(list, Xe, 2.3, Xe, 2.8);
    Uxl_Dot(list, Xe, 2.6);
    std::fprintf(list, "20 0\n7 3\n23 1 15\n");
    Uxl_Box_Value(list, Xm - 0.4, 2.4, Xm + 0.4, 2.8, l);
    // A short span's number would cover a support letter: the letter stays, the span is
    // known by its place between two letters.
    char nummer[8];
    std::snprintf(nummer, sizeof nummer, "(%d)", k);
    if (!Deckt_Lagerbuchstaben(a, x_ende, Xm - 0.15, kFeldnummerY, nummer))
      std::fprintf(list, "7 2\n2 %f %f " UXL_TEXT("%s") "\n", Xm - 0.15, kFeldnummerY, nummer);
  }
}

// One line-load block from x1 to x2 standing on yb, h high: fill, outline and hatch.
void Write_Lastblock(std::FILE* list, double x1, double x2, double yb, double h, int r, int g,
                     int b) {
  const double yt = yb - h;
  std::fprintf(list, "61\n51 %d %d %d\n", r, g, b);
  std::fprintf(list, "24 %f %f %f %f\n", x1, yt, x2, yb);
  std::fprintf(list, "50 118 164 209\n60\n6 0.02\n");
  Uxl_Line(list, x1, yt, x2, yt);
  Uxl_Line(list, x1, yb, x2, yb);
  std::fprintf(list, "6 0.01\n");
  for (int j = 0;; ++j) {
    const double x = x1 + 0.2 * j;
    if (!(x < x2 - 0.05)) break;
    Uxl_Line(list, x, yb, x, yt);
  }
  Uxl_Line(list, x2, yb, x2, yt);
}

// Height of the block of a load: its share of the whole height, at least the smallest
// visible height when the load is not zero.
double Block_Hoehe(double last, double bezug) {
  if (last == 0.0 || !(bezug > 0.0) || !std::isfinite(bezug)) return 0.0;
  return std::max(kLastHoehe * std::fabs(last) / bezug, kMindestHoehe);
}

// Permanent block below, live block above it.
void Write_Streckenlasten(std::FILE* list, double x1, double x2, double gt, double p,
                          double bezug) {
  double yb = kLastUnten;
  const double hg = Block_Hoehe(gt, bezug), hp = Block_Hoehe(p, bezug);
  if (hg > 0.0) {
    Write_Lastblock(list, x1, x2, yb, hg, 208, 246, 228);
    yb -= hg + 0.1;
  }
  if (hp > 0.0) Write_Lastblock(list, x1, x2, yb, hp, 231, 248, 255);
}

void Write_Linienlasten(std::FILE* list, const Uxl_Beam_Axis& a, const double* x_ende) {
  const double sw = Get_Eigengewicht();
  if (JobData.gleichlast) {
    const double gt = JobData.g + sw, p = JobData.p;
    Write_Streckenlasten(list, 2.35, 16.45, gt, p, std::fabs(gt) + std::fabs(p));
    return;
  }
  double m = 0.0;
  for (int k = 0; k < a.felder; ++k)
    m = std::max(m, sw + std::fabs(JobData.g_feld[k]) + std::fabs(JobData.p_feld[k]));
  for (int k = 1; k <= a.felder; ++k) {
    Write_Streckenlasten(list, a.X(x_ende[k - 1]) + 0.05, a.X(x_ende[k]) - 0.05,
                         sw + JobData.g_feld[k - 1], JobData.p_feld[k - 1], m);
  }
}

// Draws the point loads; their positions (m) in load order. The count.
int Write_Einzellasten(std::FILE* list, const Uxl_Beam_Axis& a, double* positionen) {
  int n = 0;
  std::fprintf(list, "23 1 15\n");
  const int anzahl = Anz_Einzellasten(JobData);
  for (int j = 1; j <= anzahl; ++j) {
    const Point_Load& last = JobData.last[j - 1];
    double x;
    if ((last.G == 0.0 && last.P == 0.0) || Point_Load_Position(JobData, j - 1, &x) != LAST_WIRKT)
      continue;
    const double X = a.X(x);
    // A white arrow first clears the line-load blocks under it.
    std::fprintf(list, "61\n50 255 255 255\n6 0.06\n");
    Uxl_Line(list, X, 1.7, X, 0.1);
    Uxl_Line(list, X, 1.7, X - 0.1, 1.5);
    Uxl_Line(list, X - 0.1, 1.5, X + 0.1, 1.5);
    Uxl_Line(list, X, 1.7, X + 0.1, 1.5);
    std::fprintf(list, "50 0 0 200\n60\n20 55\n6 0.02\n");
    const double spitze[] = {X, 1.7, X - 0.1, 1.5, X + 0.1, 1.5};
    Uxl_Polygon(list, 3, spitze);
    Uxl_Line(list, X, 1.6, X, 0.1);
    std::fprintf(list, "20 0\n50 0 0 0\n51 255 255 255\n7 3\n");
    std::fprintf(list, "2 %f %f " UXL_TEXT("F") "\n", X + 0.1, 0.65);
    std::fprintf(list, "7 2\n2 %f %f " UXL_TEXT("%d") "\n", X + 0.25, 0.7, j);
    positionen[n++] = x;
  }
  return n;
}

// Dimension chains of the point loads, span by span from the span's start.
void Write_Lastbemassung(std::FILE* list, const Uxl_Beam_Axis& a, const double* x_ende,
                         double* positionen, int n) {
  // At most six positions: sorted by insertion.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && positionen[j] < positionen[j - 1]; --j)
      std::swap(positionen[j], positionen[j - 1]);
  std::fprintf(list, "50 0 0 0\n51 255 255 255\n6 0.01\n20 0\n7 3\n23 1 15\n");
  for (int k = 1; k <= a.felder; ++k) {
    const double xs0 = x_ende[k - 1], xs1 = x_ende[k - 1] + JobData.L[k - 1];
    double prev = xs0;
    for (int j = 0; j < n; ++j) {
      const double xj = positionen[j];
      if (xj <= xs0) continue;
      if (xj >= xs1) break;
      const double Xp = a.X(prev), Xj = a.X(xj);
      Uxl_Line(list, Xp - 0.2, 0.3, Xj + 0.2, 0.3);
      Uxl_Line(list, Xp, 0.1, Xp, 0.7);
      Uxl_Line(list, Xj, 0.1, Xj, 0.7);
      Uxl_Dot(list, Xp, 0.3);
      Uxl_Dot(list, Xj, 0.3);
      Uxl_Box_Value(list, Xp, 0.2, Xj, 0.4, xj - prev);
      prev = xj;
    }
  }
}

void Write_Skizze(std::FILE* list, const Uxl_Beam_Axis& a) {
  // x_ende[k]: position of the end of span k (m), x_ende[0] = 0.
  double x_ende[kMaxFelder + 1] = {0.0};
  for (int k = 1; k <= a.felder; ++k) x_ende[k] = x_ende[k - 1] + JobData.L[k - 1];

  Uxl_Begin_Grafic(list, kSketchW, kSketchH);
  std::fprintf(list, "7 4\n2 0.01 1.0 " UXL_TEXT("System") "\n6 0.05\n");
  Uxl_Line(list, Druckliste_Options.links, kAchseY, kUxlBeamRight, kAchseY);
  Write_Lager_Symbole(list, a, x_ende);
  Write_Feld_Bemassung(list, a, x_ende);
  Write_Linienlasten(list, a, x_ende);
  double positionen[kMaxEinzellasten];
  const int n = Write_Einzellasten(list, a, positionen);
  Write_Lastbemassung(list, a, x_ende, positionen, n);
  Uxl_End_Grafic(list);
}

// Entries of a list of loads: a comma between two entries, and a line break after the third
// of more than three.
void Eintrag_Ende(std::FILE* list, int k, int anzahl) {
  if (k < anzahl) UxlPrintf(list, ",      ");
  if (k == 3 && anzahl > 3) UxlPrintf(list, "\n");
}

// True when a span carries a line load (the self-weight included).
bool Hat_Streckenlast(int felder, double sw) {
  if (JobData.gleichlast) return JobData.g + sw != 0.0 || JobData.p != 0.0;
  for (int k = 0; k < felder; ++k)
    if (sw + JobData.g_feld[k] != 0.0 || JobData.p_feld[k] != 0.0) return true;
  return false;
}

// A value with its name and unit on one line: "r=4.5 cm", "w_k = 0.30 mm".
std::string Groesse(const std::string& name, const std::string& wert, const char* einheit) {
  return Untrennbar(name + wert + " " + einheit);
}

// Two values of one name on one line: "g/p = 6.36 / 4.00 kN/m", "h/b = 26.0 / 18.0 cm".
std::string Wertepaar(const char* name, double a, double b, int stellen, const char* einheit) {
  return Groesse(std::string(name) + " = ", Zahl(a, stellen) + " / " + Zahl(b, stellen), einheit);
}

void Write_Belastung(std::FILE* list, const Uxl_Beam_Axis& a) {
  const double sw = Get_Eigengewicht();
  UxlNewParagraph();
  UxlSetParaFormat(4);
  UxlPrintf(list, "Belastung:        ");
  if (!Hat_Streckenlast(a.felder, sw)) {
    UxlPrintf(list, "keine Streckenlast\n");
  } else if (JobData.gleichlast) {
    UxlPrintf(list, "Streckenlast(konstant): %s\n",
              Wertepaar("g/p", JobData.g + sw, JobData.p, 2, "kN/m").c_str());
  } else {
    const int felder = a.felder;
    UxlPrintf(list, "Streckenlast(feldweise konstant):\n");
    UxlSetIndent(Druckliste_Options.links);
    UxlSetParaFormat(3);
    for (int k = 1; k <= felder; ++k) {
      // The whole entry stays on one line.
      const std::string paar =
          Wertepaar("g/p", sw + JobData.g_feld[k - 1], JobData.p_feld[k - 1], 2, "kN/m");
      UxlPrintf(list, "%s", Untrennbar("Feld " + std::to_string(k) + ": " + paar).c_str());
      Eintrag_Ende(list, k, felder);
    }
    UxlPrintf(list, "\n");
  }
  const int anzahl = Anz_Einzellasten(JobData);
  if (anzahl > 0) {
    UxlSetIndent(Druckliste_Options.links);
    UxlAddVSpace(0.1);
    UxlSetParaFormat(4);
    UxlPrintf(list, "Einzellasten:    \n");
    UxlSetParaFormat(3);
    for (int j = 1; j <= anzahl; ++j) {
      const Point_Load& last = JobData.last[j - 1];
      UxlPrintf(list, "F\xCE\\%d\xCEr:%c%s", j, kFestesLeerzeichen,
                Wertepaar("G/P", last.G, last.P, 2, "kN").c_str());
      // A load outside its span is listed with the reason it does not act.
      if (const char* note = Point_Load_Note(JobData, j - 1)) UxlPrintf(list, " (%s)", note);
      Eintrag_Ende(list, j, anzahl);
    }
    UxlPrintf(list, "\n");
  }
}

const char* Stahl_Grade_Name(int guete) {
  int anzahl = 0;
  const Choice_Entry* liste = Get_Stahl_Grade_List(&anzahl);
  return guete >= 0 && guete < anzahl ? liste[guete].text : "???";
}

void Write_Material_Holz(std::FILE* list) {
  const JobData_Struct& j = JobData;
  UxlPrintf(list, "%s,    ", Get_Holz_Name(Get_Holz_Tabelle(j.holz_gruppe), j.holz_klasse));
  UxlPrintf(list, "Rechteckquerschnitt: %s\n", Wertepaar("h/b", j.h, j.b, 1, "cm").c_str());
  if (!j.holz_biegung && !j.holz_schub) return;
  UxlSetIndent(Druckliste_Options.links);
  UxlSetParaFormat(3);
  UxlPrintf(list, "Nutzungsklasse: %d,  ", j.nutzungsklasse + 1);
  UxlPrintf(list, "Lasteinwirkungsdauer der Nutzlasten: ");
  UxlPrintf(list, "%s,", j.kled >= 0 && j.kled < kAnzLastdauern ? Lastdauer_Namen[j.kled] : "???");
  UxlPrintf(list, "  Ausnutzung aus ");
  if (j.holz_biegung && j.holz_schub)
    UxlPrintf(list, "Biege- und Schubspannungen nach EC5\n");
  else if (j.holz_biegung)
    UxlPrintf(list, "Biegenormalspannungen nach EC5\n");
  else
    UxlPrintf(list, "Schubspannungen nach EC5\n");
}

void Write_Material_Stahl(std::FILE* list) {
  const JobData_Struct& j = JobData;
  UxlPrintf(list, "Stahl: %s,    ", Stahl_Grade_Name(j.stahl_guete));
  UxlPrintf(list, "Standardprofil: %s", j.profil);
  if (Profil_Gedreht(j))
    UxlPrintf(list,
              std::strncmp(j.profil, "TB", 2) == 0 ? "   (starke Achse)" : "   (schwache Achse)");
  UxlPrintf(list, "\n");
  UxlSetIndent(Druckliste_Options.links);
  UxlSetParaFormat(3);
  // The heading names the check that ran: where the plastic method could not run, the
  // elastic check stood in and says so; a section of class 3 is checked elastically by the
  // code (EN 1993-1-1, 5.5.2, 6.2.1 (5)); one held in class 3 by its stresses only
  // (5.5.2(9)) is not called class 3 here, a rule line below says how it was classified.
  const Beam_Results_Struct& r = Beam_Results;
  const bool klasse3 = r.stahl_plastisch_grund == kStahl_Plastic_Class3;
  const bool jenseits = r.stahl_klasse3_spannung || r.stahl_klasse4;
  if (j.stahl_methode == 1 && r.stahl_elastisch_statt_plastisch && klasse3 &&
      r.stahl_plastisch_gedrueckt) {
    // Beyond class 2 under some moments only (a tee whose stem tip is compressed over the
    // supports): the plastic check stands, and the page names the points where the moments
    // that leave the section beyond class 2 were checked elastically.
    const int n = std::min(r.ausn_n, static_cast<int>(r.ausn_ct_grenze.size()));
    const std::string stellen =
        Stellen_Bereiche(r.ausn_x, n, [&r](int i) { return r.ausn_ct_grenze[i].elastisch != 0; });
    UxlPrintf(list,
              "plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6), bei %s f\x81r die Momente "
              "%s elastisch nach 6.2.1(5)",
              stellen.c_str(),
              jenseits ? "jenseits der Querschnittsklasse 2" : "der Querschnittsklasse 3");
  } else if (j.stahl_methode == 1 && r.stahl_elastisch_statt_plastisch && klasse3) {
    UxlPrintf(list,
              "%selastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5) "
              "(plastischer Nachweis nur f\x81r Klasse 1 und 2)",
              jenseits ? "" : "Querschnittsklasse 3: ");
  } else if (j.stahl_methode == 1 && r.stahl_elastisch_statt_plastisch) {
    const char* grund = Get_Stahl_Plastic_Reason_Text(r.stahl_plastisch_grund);
    if (!grund || !*grund)
      grund = "kein plastisches Verfahren f\x81r diesen Querschnitt verf\x81gbar";
    UxlPrintf(list, "elastischer Nachweis (plastischer Nachweis nicht m\x94glich: %s)", grund);
  } else if (j.stahl_methode == 1)
    UxlPrintf(list, "plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6)");
  else
    UxlPrintf(list, "elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5)");
  UxlPrintf(list, j.stahl_ct ? ",  Grenzwerte grenz (c/t) nach EC3-1-1 Tabelle 5.2\n" : "\n");
}

void Write_Material_Stahlbeton(std::FILE* list) {
  const JobData_Struct& j = JobData;
  const bool klasse_ok = j.beton_klasse >= 0 && j.beton_klasse < kAnzBetonklassen;
  UxlPrintf(list, "Stahlbeton: %s, B500A, Rechteckquerschnitt: %s\n",
            klasse_ok ? Betonklassen_Namen[j.beton_klasse] : "???",
            Wertepaar("h/b", j.h, j.b, 1, "cm").c_str());
  UxlSetIndent(Druckliste_Options.links);
  UxlSetParaFormat(3);
  // The support width rounds the moments over the interior supports; where the shear force is
  // held near the supports, it places the design sections of every support, the end ones too.
  UxlPrintf(list, "Biegebemessung (Stahlrandabstand %s, Auflagerbreite %s %s) ",
            Groesse("r=", Zahl(j.r, 1), "cm").c_str(),
            Querkraft_Abgemindert() ? "aller Lager" : "der Innenlager",
            Groesse("a=", Zahl(j.auflagerbreite, 1), "cm").c_str());
  if (j.schubbemessung)
    UxlPrintf(list, "inklusive Schubbemessung%s", j.plattenstreifen ? "(als Platte)\n" : "\n");
  else
    UxlPrintf(list, "ohne Schubbemessung\n");
  // The design options of the last line: a separator only between two of them.
  bool davor = j.rissnachweis != 0;
  if (j.rissnachweis) {
    // A bar choice outside the list has no diameter.
    std::string d = "???";
    if (j.stab_riss >= 0 && j.stab_riss < kAnzStabDurchmesser)
      d = std::to_string(Stab_Durchmesser[j.stab_riss]);
    // The list states the tensile strength the minimum reinforcement for restraint assumes.
    UxlPrintf(
        list, "Rissnachweis (%s, Rissbreite %s, %s (Zwang im jungen Beton))",
        Groesse("Stahl-\x8C = ", d, "mm").c_str(),
        Groesse("w\xCE\\k\xCEr = ", Zahl(j.wk, 2), "mm").c_str(),
        Groesse("f\xCE\\ct,eff\xCEr = ", Zahl(Riss_fct_Faktor(), 2), "f\xCE\\ctm\xCEr").c_str());
  }
  if (!j.schubbemessung) {
    UxlPrintf(list, "\n");
    return;
  }
  if (j.schubreduktion) {
    UxlPrintf(list, "%sQuerkraftabminderung im Auflagerbereich", davor ? ",  " : "");
    davor = true;
  }
  UxlPrintf(list, "%sDruckstrebenwinkel %s\n", davor ? ", " : "",
            j.strebenwinkel_min ? "minimiert" : Untrennbar("\xB0 = 40\xF8").c_str());
}

}  // namespace

std::string Bemessungsgrundlage(int material) {
  const char* norm = material == MATERIAL_HOLZ    ? "EN 1995-1-1"
                     : material == MATERIAL_STAHL ? "EN 1993-1-1"
                                                  : "EN 1992-1-1";
  // The design values come from the national annex; where it could not be loaded the
  // recommended values of the Eurocode stand in, and the list says so.
  if (NAD_Not_Loaded())
    return std::string("Bemessung nach ") + norm +
           ": Eurocode-Standardwerte (kein Nationaler Anhang geladen)";
  const NAD_Data* nad = Get_NAD_Active();
  const std::string anhang = nad->name;
  // An annex code of 0 leaves the national rules off: the checks apply the Eurocode's
  // rules with the annex's parameter values, and the list names what was applied.
  if (nad->annex_code == 0)
    return std::string("Bemessung nach ") + norm + ": Eurocode-Regeln mit Beiwerten des NA " +
           anhang;
  // The German annex comes with the DIN edition of the Eurocode.
  const char* ausgabe = anhang == kNadShippedName ? "DIN " : "";
  return std::string("Bemessung nach ") + ausgabe + norm + " mit NA " + anhang;
}

namespace {

// Letters and signs of the list font (code page 850 with its Greek letters from 0xBA on).
constexpr const char* kGamma = "\xC0";
constexpr const char* kEpsilon = "\xBE";
constexpr const char* kSigma = "\xCC";
constexpr const char* kDelta = "\xA3";
constexpr const char* kKleinerGleich = "\xF3";
constexpr const char* kAlpha = "\xBA";
constexpr const char* kBeta = "\xBB";
constexpr const char* kPsi = "\xD2";
constexpr const char* kTheta = "\xB0";
constexpr const char* kRho = "\xCB";
constexpr const char* kPromille = "\x89";

// The name with a subscript index: "γ_G", "E_cm".
std::string Index(const std::string& name, const char* index) {
  return name + "\xCE\\" + index + "\xCEr";
}

// "name = value unit" (or "name = value") on one line of running text.
std::string Gleich(const std::string& name, double wert, int stellen, const char* einheit = "") {
  if (*einheit) return Groesse(name + " = ", Zahl(wert, stellen), einheit);
  return Untrennbar(name + " = " + Zahl(wert, stellen));
}

// The combination of the factored envelopes (beam/envelopes.h) and the pattern of the live
// loads: every span's live load is taken where it raises the value.
void Write_Regel_Kombination(std::FILE* list) {
  UxlPrintf(list, "Kombination EN 1990 (6.10): %s (günstig %s), %s, Nutzlast feldweise ungünstig\n",
            Gleich(Index(kGamma, "G"), kGammaG_sup, 2).c_str(), Zahl(kGammaG_inf, 2).c_str(),
            Gleich(Index(kGamma, "Q"), kGammaQ, 2).c_str());
}

// The self-weight the automatic adds to g, with the unit weight it takes.
void Write_Regel_Eigengewicht(std::FILE* list) {
  const double sw = Get_Eigengewicht();
  if (!JobData.eigengewicht_auto || sw == 0.0) return;
  const std::string wichte = Untrennbar("Wichte " + Zahl(Get_Wichte(), 1) + " kN/m³");
  std::string flaeche = "b · h";
  if (JobData.material == MATERIAL_STAHL) {
    const ProfilData_Struct* profil = Find_Profil(JobData.profil);
    if (!profil) return;
    flaeche = "A, " + Gleich("A", profil->werte[kProfilA], 1, "cm²");
  }
  UxlPrintf(list, "g enthält das Eigengewicht %s (%s · %s)\n",
            Untrennbar(Zahl(sw, 2) + " kN/m").c_str(), wichte.c_str(), flaeche.c_str());
}

// Timber: the factors of the strengths as the check takes them, and what it does not check
// (lateral-torsional stability, compression perpendicular to the grain at the supports).
void Write_Regeln_Holz(std::FILE* list) {
  const JobData_Struct& j = JobData;
  Holz_Beiwerte k;
  if ((!j.holz_biegung && !j.holz_schub) || !Get_Holz_Beiwerte(&k)) return;
  UxlPrintf(list, "%s (%s) mit Nutzlast, %s (%s) für g allein (EN 1995-1-1 Tabelle 3.1)\n",
            Gleich(Index("k", "mod"), k.kmod_q, 2).c_str(), Lastdauer_Namen[j.kled],
            Zahl(k.kmod_g, 2).c_str(), Lastdauer_Namen[0]);
  UxlPrintf(list, "%s (EN 1995-1-1 2.4.1, Wert des deutschen NA)\n",
            Gleich(Index(kGamma, "M"), k.gamma_M, 2).c_str());
  if (j.holz_biegung)
    UxlPrintf(list, "%s (EN 1995-1-1 %s) auf %s\n", Gleich(Index("k", "h"), k.kh, 2).c_str(),
              j.holz_gruppe == HOLZ_BSH ? "3.3(3)" : "3.2(3)", Index("f", "m,k").c_str());
  if (j.holz_schub)
    UxlPrintf(list, "%s (EN 1995-1-1 6.1.7(2), Wert des deutschen NA): %s = %s · b\n",
              Gleich(Index("k", "cr"), k.kcr, 2).c_str(), Index("b", "ef").c_str(),
              Index("k", "cr").c_str());
  // The bending check takes the full bending strength, as a beam whose compressed edge
  // cannot buckle sideways (EN 1995-1-1 6.3.3 (6.33) with k_crit = 1).
  if (j.holz_biegung)
    UxlPrintf(list,
              "kein Kippnachweis (EN 1995-1-1 6.3.3): Druckrand als seitlich gehalten "
              "angenommen, %s\n",
              Gleich(Index("k", "crit"), 1.0, 0).c_str());
  // The support reactions press across the grain (compression perpendicular to the grain);
  // their bearing areas are not checked.
  UxlPrintf(list,
            "kein Nachweis der Auflagerpressung (EN 1995-1-1 6.1.5): Auflagerlängen als "
            "ausreichend angenommen\n");
}

// Steel: the partial factor of the section check, what is not checked (lateral-torsional
// buckling, the c/t limits where switched off, the torsion of a channel), how the legs of an
// angle are classified, and a section beyond class 3 with eps: held in class 3 by its
// stresses (EN 1993-1-1 5.5.2(9)) where that holds it at every point, else the points where it
// is of class 4, which the check does not cover.
void Write_Regeln_Stahl(std::FILE* list) {
  const Beam_Results_Struct& r = Beam_Results;
  UxlPrintf(list, "%s (EN 1993-1-1 6.1)\n", Gleich(Index(kGamma, "M0"), kGammaM0_Stahl, 2).c_str());
  UxlPrintf(list,
            "kein Biegedrillknicknachweis (EN 1993-1-1 6.3.2): Druckgurt als seitlich gehalten "
            "angenommen\n");
  // Without the c/t limits the section's class is not determined, and the verdict rests on
  // the class its check needs: class 1 or 2 for the plastic resistance (EN 1993-1-1
  // 6.2.1 (6)), at most class 3 for the elastic one (class 4 needs effective section values).
  // Where no point was checked (a kinematic beam) the class is that of the method asked for.
  const bool plastisch =
      r.stahl_plastisch || (JobData.stahl_methode == 1 && !r.stahl_elastisch_statt_plastisch);
  if (!JobData.stahl_ct)
    UxlPrintf(list,
              "Grenzwerte grenz (c/t) nach EC3-1-1 Tabelle 5.2 nicht nachgewiesen: Querschnitt "
              "als %s angenommen\n",
              plastisch ? "Klasse 1 oder 2" : "Klasse 1, 2 oder 3");
  // A channel bent about its strong axis carries the load in the plane of its web, off its
  // shear centre, which lies outside the web: the load twists it, and the check takes
  // bending and shear only. Bent about its weak axis the load runs along its axis of
  // symmetry, through the shear centre.
  if (Get_Profil_Type(1, JobData.profil) == kForm_U && !Profil_Gedreht(JobData))
    UxlPrintf(list,
              "U-Profil in der Stegebene belastet, außerhalb des Schubmittelpunkts: Torsion "
              "(EN 1993-1-1 6.2.7) nicht nachgewiesen, als gegen Verdrehen gehalten "
              "angenommen\n");
  // An angle's principal axes are inclined to its legs; the beam bends it about the
  // geometric axis along a leg, which holds only where the angle cannot twist or move
  // sideways.
  const bool winkel = Get_Profil_Art(JobData.profil) == kProfilArtWinkel;
  if (winkel)
    UxlPrintf(list,
              "Winkel um die geometrische Achse parallel zum Schenkel gebogen (nicht um die "
              "Hauptachsen): als gegen Verdrehen und seitliches Ausweichen gehalten "
              "angenommen\n");
  // Table 5.2 gives an angle a row of its own only for a section in compression (sheet 3);
  // in bending each leg is an outstand flange of sheet 2.
  if (JobData.stahl_ct && winkel)
    UxlPrintf(list,
              "Winkelschenkel als einseitig gestützte Flansche nach EC3-1-1 Tabelle 5.2 "
              "Blatt 2 (die Winkelzeile des Blatts 3 gilt nur für Druck): %s der Klassen 1 "
              "und 2 aus der plastischen, %s und %s der Klasse 3 aus der elastischen "
              "Spannungsverteilung\n",
              kAlpha, kPsi, Index("k", kSigma).c_str());
  const std::string eps = kEpsilon;
  const std::string eps_strich = eps + "' = " + eps + " · (" + Index("f", "yd") + "/" +
                                 Index(kSigma, "com,Ed") + ")\xCE/0.5\xCEr";
  if (r.stahl_klasse4) {
    const int n = std::min(r.ausn_n, static_cast<int>(r.ausn_ct_grenze.size()));
    bool rohr = false;
    const std::string stellen = Stellen_Bereiche(r.ausn_x, n, [&r, &rohr](int i) {
      if (r.ausn_ct_grenze[i].klasse4 && r.ausn_ct_grenze[i].rohr) rohr = true;
      return r.ausn_ct_grenze[i].klasse4 != 0;
    });
    // EN 1993-1-1 6.2.2.5 (3): effective widths of plane parts after EN 1993-1-5; (5):
    // circular hollow sections of class 4 after EN 1993-1-6.
    UxlPrintf(list,
              "Querschnitt Klasse 4 bei %s: c/t über dem Grenzwert der Klasse 3 auch mit %s "
              "(EC3-1-1 5.5.2(9)); kein Nachweis mit wirksamen Querschnittswerten (%s)\n",
              stellen.c_str(), eps_strich.c_str(),
              Untrennbar(rohr ? "EN 1993-1-6" : "EN 1993-1-5").c_str());
  } else if (r.stahl_klasse3_spannung) {
    UxlPrintf(list,
              "Querschnitt jenseits Klasse 3 mit %s, als Klasse 3 mit %s (EC3-1-1 5.5.2(9))\n",
              eps.c_str(), eps_strich.c_str());
  }
}

// The letters of the interior supports as one text: "B", "B und C", "B bis E".
std::string Innenlager(int felder) {
  const auto buchstabe = [](int k) { return std::string(1, static_cast<char>('A' + k)); };
  if (felder == 2) return buchstabe(1);
  if (felder == 3) return buchstabe(1) + " und " + buchstabe(2);
  return buchstabe(1) + " bis " + buchstabe(felder - 1);
}

// The reinforcement's design line as the designs took it: the inclined top branch up to
// eps_ud with the annex's values (EN 1992-1-1 3.2.7 (2) a)); a design with the horizontal
// branch at f_yd gives areas up to some per cent larger.
void Write_Regel_Betonstahl(std::FILE* list) {
  const Beam_Results_Struct& r = Beam_Results;
  if (!(r.bem_f_yd > 0.0) || !(r.bem_f_tud > 0.0) || !(r.bem_eps_ud > 0.0)) return;
  const std::string f_yd = Gleich(Index("f", "yd"), r.bem_f_yd, 1, "N/mm²");
  const std::string eps_ud =
      Groesse(Index(kEpsilon, "ud") + " = ", Zahl(1000.0 * r.bem_eps_ud, 1), kPromille);
  if (r.bem_f_tud > r.bem_f_yd)
    UxlPrintf(list, "Betonstahl mit ansteigendem Ast: %s bis %s bei %s (EN 1992-1-1 3.2.7(2) a))\n",
              f_yd.c_str(), Untrennbar(Zahl(r.bem_f_tud, 1) + " N/mm²").c_str(), eps_ud.c_str());
  else
    UxlPrintf(list, "Betonstahl mit horizontalem Ast: %s bis %s (EN 1992-1-1 3.2.7(2) b))\n",
              f_yd.c_str(), eps_ud.c_str());
}

// The strut angle of the minimised shear design: the upper limit of cot theta (the German
// annex's (6.7aDE) with V_Ed of the stirrups, else the annex's value). Where the shear force is
// held near the supports, V_Ed is that a/2 + d from a support's axis and the same angle serves
// the check of V_Rd,max with V_Ed at the support's face; without that reduction V_Ed is the
// point's own, at a support the value at its axis. Where V_Rd,max falls short, the struts are
// made steeper until it reaches V_Ed, at most to 45 degrees (EN 1992-1-1 6.2.3 (2)).
void Write_Regel_Strebenwinkel(std::FILE* list, bool abgemindert) {
  const NAD_EC2_Data* nad = Get_NAD_EC2();
  const bool deutsch = nad->annex_code != 0;
  const std::string cot = "cot " + std::string(kTheta);
  const std::string V = Index("V", "Ed"), V_max = Index("V", "Rd,max");
  std::string grenze, rest;
  if (abgemindert) {
    grenze = deutsch ? cot + " nach DIN EN 1992-1-1/NA (6.7aDE) mit " + V + " im Abstand a/2 + d"
                     : Gleich(cot, nad->cot_theta_max, 2) + " (EN 1992-1-1 6.2.3(2))";
    rest = ", derselbe Winkel für " + V_max + " am Lagerrand; reicht " + V_max + " dort nicht";
  } else {
    const std::string stelle = V + " der Stelle (am Lager in der Lagerachse)";
    grenze = deutsch ? cot + " nach DIN EN 1992-1-1/NA (6.7aDE) mit " + stelle
                     : Gleich(cot, nad->cot_theta_max, 2) + " (EN 1992-1-1 6.2.3(2))";
    rest = deutsch ? "; reicht " + V_max + " nicht"
                   : "; reicht " + V_max + " für " + stelle + " nicht";
  }
  UxlPrintf(list, "%s%s, steilere Druckstreben bis %s (%s)\n", grenze.c_str(), rest.c_str(),
            Untrennbar(V_max + " = " + V).c_str(),
            Untrennbar(std::string(kTheta) + " " + kKleinerGleich + " 45\xF8").c_str());
}

// The lever arm of the shear design: that of the bending design at the point, under the German
// rules at most the bound of DIN EN 1992-1-1/NA 6.2.3 (1) from the cover of the compression-side
// bars.
void Write_Regel_Hebelarm(std::FILE* list) {
  const Beam_Results_Struct& r = Beam_Results;
  if (!(r.bem_z_grenze >= 0.0)) return;
  const std::string c = Index("c", "v,l");
  if (r.bem_z_grenze > 0.0)
    UxlPrintf(list,
              "Querkraftbemessung mit z = Hebelarm der Biegebemessung, höchstens max(%s; %s) = %s "
              "mit %s (DIN EN 1992-1-1/NA 6.2.3(1))\n",
              Untrennbar("d - 2" + c).c_str(), Untrennbar("d - " + c + " - 30 mm").c_str(),
              Untrennbar(Zahl(r.bem_z_grenze, 1) + " cm").c_str(),
              Gleich(c, r.bem_c_vl, 1, "cm").c_str());
  else
    UxlPrintf(list,
              "Querkraftbemessung mit z = Hebelarm der Biegebemessung (EN 1992-1-1 6.2.3(1))\n");
}

// A slab strip takes no shear reinforcement while V_Ed stays within V_Rd,c of EN 1992-1-1
// 6.2.2 (1), whose rho_l is that of the tension bars the design requires at the point; v_min
// b d is its least value.
void Write_Regel_Platte(std::FILE* list) {
  const Beam_Results_Struct& r = Beam_Results;
  const JobData_Struct& j = JobData;
  if (!j.plattenstreifen || !(r.bem_v_min > 0.0)) return;
  const double V = r.bem_v_min * (10.0 * j.b) * (10.0 * (j.h - j.r)) / 1000.0;  // N -> kN
  const std::string vmin = Index("v", "min");
  const char* regel = Get_NAD_EC2()->annex_code != 0 ? "DIN EN 1992-1-1/NA (6.3aDE)"
                                                     : "dem NA zu EN 1992-1-1 6.2.2(1)";
  UxlPrintf(list,
            "Platte ohne Schubbewehrung, solange %s %s %s (EN 1992-1-1 6.2.2(1)) mit %s der an der "
            "Stelle erforderlichen Zugbewehrung, mindestens %s · b · d = %s (%s nach %s)\n",
            Index("V", "Ed").c_str(), kKleinerGleich, Index("V", "Rd,c").c_str(),
            Index(kRho, "l").c_str(), vmin.c_str(), Untrennbar(Zahl(V, 1) + " kN").c_str(),
            Gleich(vmin, r.bem_v_min, 3, "N/mm²").c_str(), regel);
}

// A point load whose share of V_Ed 6.2.3 (8) of EN 1992-1-1 would reduce by beta = a_v / 2d:
// one that acts within 2d of a supported span end's face (a_v from the face, a/2 from the
// support's axis, d = h - r). The design takes every load in full.
bool Einzellast_Nahe_Lager() {
  const JobData_Struct& j = JobData;
  const double d = 0.01 * (j.h - j.r), halb = 0.005 * j.auflagerbreite;
  const int felder = Anz_Felder(j);
  for (int k = 0; k < Anz_Einzellasten(j); ++k) {
    double x;
    const Point_Load& last = j.last[k];
    if (Point_Load_Position(j, k, &x) != LAST_WIRKT || (last.G == 0.0 && last.P == 0.0)) continue;
    const double L = j.L[last.feld];
    const bool links = last.feld > 0 || j.lager_links != LAGER_KRAGARM;
    const bool rechts = last.feld < felder - 1 || j.lager_rechts != LAGER_KRAGARM;
    if ((links && last.a - halb <= 2.0 * d) || (rechts && L - last.a - halb <= 2.0 * d))
      return true;
  }
  return false;
}

// Concrete: partial factors, the reinforcement's design line, the rounding of the support
// moments, the shear force near the supports, the strut angle, point loads near the
// supports, the lever arm of the shear design, a slab strip's resistance without shear
// reinforcement, the limit of x/d and the minimum reinforcement the design contains.
void Write_Regeln_Stahlbeton(std::FILE* list) {
  const JobData_Struct& j = JobData;
  const Beam_Results_Struct& r = Beam_Results;
  if (r.bem_gamma_c > 0.0 && r.bem_gamma_s > 0.0)
    UxlPrintf(list, "%s, %s (EN 1992-1-1 2.4.2.4), Betonstahl B500A\n",
              Gleich(Index(kGamma, "c"), r.bem_gamma_c, 2).c_str(),
              Gleich(Index(kGamma, "s"), r.bem_gamma_s, 2).c_str());
  Write_Regel_Betonstahl(list);
  // Every span end between two spans is an interior support, a cantilever's too.
  if (Momente_Ausgerundet())
    UxlPrintf(
        list, "Momente an %s ausgerundet (EN 1992-1-1 5.3.2.2(4)): %s, beide Momentenlinien\n",
        Innenlager(Anz_Felder(j)).c_str(), Untrennbar(std::string(kDelta) + "M = F · a/8").c_str());
  if (j.schubbemessung) {
    const std::string V = Index("V", "Ed"), V_max = Index("V", "Rd,max");
    if (Querkraft_Abgemindert()) {
      UxlPrintf(list,
                "Bügel für %s im Abstand %s von der Achse jedes Lagers (EN 1992-1-1 6.2.1(8))\n",
                V.c_str(), Gleich("a/2 + d", 100.0 * Querkraft_Schnittabstand(), 1, "cm").c_str());
      UxlPrintf(
          list,
          "%s nachgewiesen mit %s am Lagerrand, a/2 von der Lagerachse (EN 1992-1-1 6.2.1(8))\n",
          V_max.c_str(), V.c_str());
      if (j.strebenwinkel_min) Write_Regel_Strebenwinkel(list, true);
      if (Einzellast_Nahe_Lager())
        UxlPrintf(list,
                  "Einzellasten nahe den Lagern voll in %s (keine Abminderung mit %s nach "
                  "EN 1992-1-1 6.2.3(8))\n",
                  V.c_str(),
                  Untrennbar(std::string(kBeta) + " = " + Index("a", "v") + "/2d").c_str());
    } else {
      UxlPrintf(list, "Bügel und %s für %s bis zur Lagerachse (ohne Querkraftabminderung)\n",
                V_max.c_str(), V.c_str());
      if (j.strebenwinkel_min) Write_Regel_Strebenwinkel(list, false);
    }
    Write_Regel_Hebelarm(list);
    Write_Regel_Platte(list);
  }
  if (r.bem_xd_grenze > 0.0)
    UxlPrintf(
        list,
        "x/d %s %s (statisch unbestimmt, DIN EN 1992-1-1/NA 5.4 (NA.5)), darüber Druckbewehrung\n",
        kKleinerGleich, Zahl(r.bem_xd_grenze, 2).c_str());
  // The robustness minimum is designed into the required areas (the cracking-moment rows of
  // the German rules, the (9.1N) rule of the recommended ones).
  const std::string A = Index("A", "s,min");
  if (Get_NAD_EC2()->annex_code != 0)
    UxlPrintf(list,
              "Längsbewehrung mindestens %s = %s / (%s · z) (Robustheit, DIN EN 1992-1-1/NA "
              "9.2.1.1(1))\n",
              A.c_str(), Index("M", "cr").c_str(), Index("f", "yk").c_str());
  else
    UxlPrintf(list, "Längsbewehrung mindestens %s nach EN 1992-1-1 9.2.1.1(1) (9.1N)\n", A.c_str());
}

// The deflections: elastic values of the characteristic loads, no limit checked.
void Write_Regel_Verformungen(std::FILE* list) {
  const double E = Get_Beam_E_Modul();
  if (!(E > 0.0)) return;
  std::string modul;
  switch (JobData.material) {
    case MATERIAL_HOLZ:
      modul = Gleich(Index("E", "0,mean"), E, 0, "N/mm²") + ", ohne Kriechen";
      break;
    case MATERIAL_STAHL: modul = Gleich("E", E, 0, "N/mm²"); break;
    default:
      modul = "Zustand I, " + Gleich(Index("E", "cm"), E, 0, "N/mm²") + ", ohne Kriechen";
      break;
  }
  UxlPrintf(list, "Verformungen elastisch (%s); kein Grenzwertnachweis\n", modul.c_str());
}

// One line for every rule behind a printed number that plain statics or the textbook
// formula would not give.
void Write_Regeln(std::FILE* list) {
  Write_Regel_Kombination(list);
  Write_Regel_Eigengewicht(list);
  switch (JobData.material) {
    case MATERIAL_HOLZ: Write_Regeln_Holz(list); break;
    case MATERIAL_STAHL: Write_Regeln_Stahl(list); break;
    case MATERIAL_STAHLBETON: Write_Regeln_Stahlbeton(list); break;
    default: break;
  }
  Write_Regel_Verformungen(list);
}

void Write_Material(std::FILE* list) {
  UxlAddVSpace(0.1);
  UxlSetIndent(0.0);
  UxlSetParaFormat(4);
  UxlPrintf(list, "Material:           ");
  switch (JobData.material) {
    case MATERIAL_HOLZ: Write_Material_Holz(list); break;
    case MATERIAL_STAHL: Write_Material_Stahl(list); break;
    case MATERIAL_STAHLBETON: Write_Material_Stahlbeton(list); break;
    default: UxlPrintf(list, "???\n"); break;
  }
  UxlSetIndent(Druckliste_Options.links);
  UxlSetParaFormat(3);
  UxlPrintf(list, "%s\n", Bemessungsgrundlage(JobData.material).c_str());
  Write_Regeln(list);
}

// Every number of the job that the section prints or draws is a finite number.
bool Eingabe_Endlich(const Uxl_Beam_Axis& a) {
  const JobData_Struct& j = JobData;
  const double werte[] = {j.g, j.p, j.h, j.b, j.r, j.wk, j.auflagerbreite, Get_Eigengewicht()};
  bool ok = All_Finite(werte, 8) && All_Finite(j.L, a.felder) && All_Finite(j.g_feld, a.felder) &&
            All_Finite(j.p_feld, a.felder);
  const int anzahl = Anz_Einzellasten(j);
  for (int k = 0; ok && k < anzahl; ++k) {
    const double last[] = {j.last[k].a, j.last[k].G, j.last[k].P};
    ok = All_Finite(last, 3);
  }
  return ok;
}

}  // namespace

void Write_System_to_UXL(std::FILE* list) {
  Uxl_Beam_Axis a;
  if (!Get_Uxl_Beam_Axis(&a)) return;
  if (!Eingabe_Endlich(a)) {
    Uxl_Note(list,
             "System und Belastung: nicht darstellbar, die Eingabe enth\x84lt Werte, die "
             "keine Zahlen sind");
    return;
  }
  Write_Skizze(list, a);
  Write_Belastung(list, a);
  Write_Material(list);
  UxlAddVSpace(0.3);
  UxlEndText(list);
}
