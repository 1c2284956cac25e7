#include "app/optionsheets.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "app/jobwerte.h"
#include "exchange/exportdialog.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "ui/textfile.h"
#include "ui/viewarea.h"
#include "ui/viewinput.h"

const char* const kEinzellastenNote = "Einzellasten in roten Feldern wirken nicht";

namespace {

constexpr int kPlain = 0x21003;
constexpr int kBold = 0x11003;
constexpr int kNoteFont = 0x41003;
constexpr int kSmall = 0x41006;

// Button codes of every sheet.
constexpr int kAbbrechen = 1;
constexpr int kBestaetigen = 2;
// Ids of every sheet: its escape area and the window's close box.
constexpr int kEscape = 1;
constexpr int kCloseBox = 3;

constexpr int kZeile = 23;              // row pitch of the span and point-load tables
constexpr double kMinSpanLength = 0.2;  // m: what a length of 0 or less becomes
constexpr int kNoteRoom = 18;           // the point-load sheet's row for its red note
// From the end of a value cell (its frame) to the text of the next one: that cell's frame
// and a gap of 6 pixels.
constexpr int kZellenAbstand = 7 + 6;
constexpr int kRandRechts = 5;  // room right of a sheet's last column

// What one sheet keeps for the run.
struct Sheet_State {
  int cx = -1, cy = -1;  // default centre, fixed at first use
  int code = 0;          // pending button code
};

struct Colours {
  bool made = false;
  int button = 0;
  int blue = 0;
  int red = 0;
};

struct Sheets {
  Sheet_State eigengewicht, stahlbeton, stahl, holz, feldlasten, feldlaengen, einzellasten;
  Colours colours;
  int enable = 1;
  // Enable flags of the unit-weight cells (editable while the row's switch is off), of the
  // support width (more than one span).
  int wichte_enable[kAnzWichten] = {};
  int breite_enable = 0;
  // Per point-load row its span list (entries beyond the job's spans in red).
  Choice_Entry felder[kMaxEinzellasten][kMaxEinzellasten] = {};
};
Sheets g;

const char* const kFeldNamen[kMaxEinzellasten] = {"1", "2", "3", "4", "5", "6"};

const Colours& Sheet_Colours() {
  if (!g.colours.made) {
    g.colours.made = true;
    g.colours.button = Nearest_RGB_Color_(203, 229, 255);
    g.colours.blue = Nearest_RGB_Color_(0, 80, 160);
    g.colours.red = Nearest_RGB_Color_(200, 0, 0);
  }
  return g.colours;
}

void Text(int area, int x, int y, const char* text, int font = kPlain, int colour = _BLACK_CI) {
  Add_Text(area, x, y, text, font, colour, 0);
}
void Note(int area, int x, int y, const char* text, int font = kNoteFont) {
  Add_Text(area, x, y, text, font, Sheet_Colours().blue, 0);
}

// A row label of the concrete options: the name at 40, the symbol (with its subscript) ending
// a gap left of the value cell's frame, whatever the font's widths.
constexpr int kZelle = 175;  // text of the row's value cell; its frame starts 7 pixels left
void Symbol_Label(int area, int y, const char* name, const char* symbol,
                  const char* index = nullptr) {
  constexpr int kIndexFont = 0x21006;
  Text(area, 40, y, name);
  int x = kZelle - 10;
  if (index) {
    x -= Get_Text_Width_in_Font(index, kIndexFont);
    Text(area, x, y + 2, index, kIndexFont);
  }
  Add_Text(area, x, y, symbol, kPlain, _BLACK_CI, 1);
}

// The common start of every painter: a pending button code is handed back; otherwise the
// area is cleared and gets its two buttons. -1 when the painter goes on with its items.
int Begin_Paint(int area, Sheet_State& s) {
  if (s.code == kAbbrechen || s.code == kBestaetigen) {
    const int c = s.code;
    s.code = 0;
    return c;
  }
  const Colours& c = Sheet_Colours();
  int w = 0;
  Get_View_Area_Size(area, &w, nullptr);
  Clear_View_Area(area);
  Add_Picture_Button(area, w - 68, 5, 29, 29, "layout.bmp", 225, c.button, 0, "abbrechen",
                     kAbbrechen, &s.code, &g.enable);
  Add_Picture_Button(area, w - 35, 5, 29, 29, "layout.bmp", 283, c.button, 0, "bestätigen",
                     kBestaetigen, &s.code, &g.enable);
  return -1;
}

int End_Paint(int area) {
  Update_View_Area(area);
  return 0;
}

// One sheet: its title, place, size, painter and the JobData fields it puts back on
// "abbrechen".
struct Sheet_Spec {
  Sheet_State* state;
  const char* title;
  int cx, cy;  // cx < 0: 200 pixels left of the window's right edge at first use
  int width;
  int height;
  int (*paint)(int area);
  void (*restore)(const JobData_Struct& saved);
};

Sheet_Rect Rect_Of(const Sheet_Spec& s) {
  Sheet_State& st = *s.state;
  if (st.cx < 0) {
    st.cx = s.cx < 0 ? _NPIXEL_X - 200 : s.cx;
    st.cy = s.cy;
  }
  return Option_Sheet_Rect(st.cx, st.cy, s.width, s.height);
}

// The runner frame of all seven sheets.
int Run_Sheet(const Sheet_Spec& s) {
  Sheet_Rect r = Rect_Of(s);
  // The copy is taken before the first paint, which may already correct values.
  const JobData_Struct saved = JobData;
  Check_Prop_Sheet_Frames_(&r.x1, &r.y1, &r.x2, &r.y2);
  Define_Prop_Sheet_(r.x1, r.y1, r.x2, r.y2, 1, 0, s.title, 9, 1);
  const int yb = r.y1 + s.height - 7;
  const int escape =
      Add_Escape_Area_to_PS_(r.x1 + 6, r.y1 + 36, r.x1 + s.width - 23, yb, 1, kEscape);
  const int area = Create_View_Area(r.x1 + 6, r.y1 + 36, r.x1 + s.width - 6, yb, 0, 0);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  Set_Windows_Break_Button_(kCloseBox);
  Activate_Prop_Sheet_();
  s.state->code = 0;
  int result = area >= 0 ? s.paint(area) : 0;
  while (result == 0 && area >= 0) {
    const int id = Edit_Prop_Sheet_();
    if (id == kCloseBox) break;
    if (id == kEscape && Edit_View_Area(area)) result = s.paint(area);
  }
  if (result == kAbbrechen) s.restore(saved);
  Destroy_View_Area(area);
  return Undefine_Prop_Sheet_();
}

// --- saved fields ------------------------------------------------------------------------

void Restore_Eigengewicht(const JobData_Struct& s) {
  JobData.eigengewicht_auto = s.eigengewicht_auto;
  for (int k = 0; k < kAnzWichten; ++k) {
    JobData.wichten[k].use_standard = s.wichten[k].use_standard;
    JobData.wichten[k].wichte = s.wichten[k].wichte;
  }
}

void Restore_Stahlbeton(const JobData_Struct& s) {
  JobData.schubbemessung = s.schubbemessung;
  JobData.rissnachweis = s.rissnachweis;
  JobData.reserve = s.reserve;
  JobData.stab_riss = s.stab_riss;
  JobData.schubreduktion = s.schubreduktion;
  JobData.plattenstreifen = s.plattenstreifen;
  JobData.strebenwinkel_min = s.strebenwinkel_min;
  JobData.r = s.r;
  JobData.wk = s.wk;
  JobData.auflagerbreite = s.auflagerbreite;
}

void Restore_Stahl(const JobData_Struct& s) {
  JobData.stahl_methode = s.stahl_methode;
  JobData.stahl_ct = s.stahl_ct;
}

void Restore_Holz(const JobData_Struct& s) {
  JobData.holz_biegung = s.holz_biegung;
  JobData.holz_schub = s.holz_schub;
  JobData.nutzungsklasse = s.nutzungsklasse;
  JobData.kled = s.kled;
}

void Restore_Feldlasten(const JobData_Struct& s) {
  std::copy(std::begin(s.g_feld), std::end(s.g_feld), std::begin(JobData.g_feld));
  std::copy(std::begin(s.p_feld), std::end(s.p_feld), std::begin(JobData.p_feld));
}

void Restore_Feldlaengen(const JobData_Struct& s) {
  std::copy(std::begin(s.L), std::end(s.L), std::begin(JobData.L));
}

void Restore_Einzellasten(const JobData_Struct& s) {
  const int n = Anz_Einzellasten(s);
  std::copy(s.last, s.last + n, JobData.last);
}

// Entry of the export pictures that shows the self-weight symbol.
int g_wichte_bild = 3;

const Choice_Entry kStabListe[kAnzStabDurchmesser] = {
    {_BLACK_CI, " 6"}, {_BLACK_CI, " 8"}, {_BLACK_CI, "10"}, {_BLACK_CI, "12"}, {_BLACK_CI, "14"},
    {_BLACK_CI, "16"}, {_BLACK_CI, "20"}, {_BLACK_CI, "25"}, {_BLACK_CI, "28"}};
const Choice_Entry kLastdauern[kAnzLastdauern] = {{_BLACK_CI, "ständig"},
                                                  {_BLACK_CI, "lange"},
                                                  {_BLACK_CI, "mittel"},
                                                  {_BLACK_CI, "kurz"},
                                                  {_BLACK_CI, "sehr kurz"}};
const Choice_Entry kNutzungsklassen[3] = {{_BLACK_CI, "1"}, {_BLACK_CI, "2"}, {_BLACK_CI, "3"}};

}  // namespace

Sheet_Rect Option_Sheet_Rect(int cx, int cy, int width, int height) {
  return {cx - width / 2, cy - height / 2, cx + width / 2 - 1, cy + height - height / 2 - 1};
}

// --- painters ----------------------------------------------------------------------------

namespace {
const char* const kEigengewichtText[4] = {"Das Programm ermittelt das Eigengewicht",
                                          "des Trägers und addiert den Betrag vor der",
                                          "Berechnung automatisch zu g in der Belastungszeile.",
                                          "Hierbei werden folgende Wichten verwendet:"};
const char* const kEigengewichtNote[3] = {"Ist dieser Haken nicht gesetzt, so geht das Programm",
                                          "davon aus, dass das Eigengewicht des Trägers bereits",
                                          "im eingetragenen Wert von g enthalten ist."};
}  // namespace

// The self-weight sheet is at least 370 pixels wide, and as wide as its texts need: the first
// line ends left of the two buttons (68 pixels from the area's right edge), the other lines
// inside the area (6 pixels margin each side of the area, 35 before the texts).
int Eigengewicht_Sheet_Width() {
  int need = 35 + Get_Text_Width_in_Font(kEigengewichtText[0], kPlain) + 4 + 68;
  for (int k = 1; k < 4; ++k)
    need = std::max(need, 35 + Get_Text_Width_in_Font(kEigengewichtText[k], kPlain) + 6);
  for (const char* line : kEigengewichtNote)
    need = std::max(need, 35 + Get_Text_Width_in_Font(line, kNoteFont) + 6);
  return std::max(370, need + 12);
}

int Paint_Eigengewicht_Sheet(int area) {
  if (int c = Begin_Paint(area, g.eigengewicht); c >= 0) return c;
  Add_Check_Box(area, 35, 30, "                                ", 0x1000, _BLACK_CI,
                &JobData.eigengewicht_auto, &g.enable);
  for (int k = 0; k < 3; ++k) Text(area, 35, 30 + 16 * k, kEigengewichtText[k]);
  if (JobData.eigengewicht_auto) {
    Text(area, 35, 84, kEigengewichtText[3]);
    for (int k = 0; k < kAnzWichten; ++k) {
      Wichten_Row& row = JobData.wichten[k];
      const int y = 108 + 22 * k;
      if (row.use_standard) row.wichte = row.standard;
      g.wichte_enable[k] = row.use_standard ? 0 : 1;
      Text(area, 35, y, row.name);
      Add_Check_Box(area, 175, y, "  ", 0x1000, _BLACK_CI, &row.use_standard, &g.enable);
      Add_Draw_Area(area, 173, y - 10, 212, y + 3, &g_wichte_bild, Draw_Export_Picture);
      Add_Job_Value_Field(area, 205, y, &row.wichte, "%5.1f", _BLACK_CI, &g.wichte_enable[k]);
      Text(area, 260, y, "kN/m\xFA");
    }
  } else {
    for (int k = 0; k < 3; ++k) Note(area, 35, 84 + 16 * k, kEigengewichtNote[k]);
  }
  return End_Paint(area);
}

namespace {

// Sets a value of the concrete sheet to what its limits allow; the line that says so, empty
// when the value stays.
std::string Setze(double& value, double neu, const char* regel) {
  if (neu == value) return std::string();
  int row = 0;
  const Job_Wert* w = Find_Job_Wert(JobData, &value, &row);
  assert(w);  // a field of the job
  char line[200];
  std::snprintf(line, sizeof line, "%s = %g %s wird auf %g %s gesetzt (%s).",
                Job_Wert_Name(*w, row, JobData).c_str(), value, w->unit, neu, w->unit, regel);
  value = neu;
  return line;
}

// The concrete sheet's own limits, tighter than the job file's: the axis distance at least
// 0.5 cm and at most half the height less 0.5 cm (as the job file keeps it, and not below 0
// for a section thinner than 1 cm), the crack width at least 0.01 mm, the support width not
// negative. The lines that name each value changed.
std::vector<std::string> Stahlbeton_Grenzen(JobData_Struct& j) {
  constexpr double kMinR = 0.5;                                               // cm
  constexpr double kMinWk = 0.01;                                             // mm
  const double r_max = std::max(0.0, Job_Wert_Gespeichert(0.5 * j.h - 0.5));  // cm
  std::vector<std::string> lines;
  const double r = std::min(std::max(j.r, kMinR), r_max);
  lines.push_back(Setze(j.r, r, r < j.r ? "höchstens h/2 - 0.5 cm" : "mindestens 0.5 cm"));
  lines.push_back(Setze(j.wk, std::max(j.wk, kMinWk), "mindestens 0.01 mm"));
  lines.push_back(Setze(j.auflagerbreite, std::max(j.auflagerbreite, 0.0), "mindestens 0 cm"));
  std::erase(lines, std::string());
  return lines;
}

}  // namespace

int Paint_Stahlbeton_Options(int area) {
  if (int c = Begin_Paint(area, g.stahlbeton); c >= 0) return c;
  JobData_Struct& j = JobData;
  const std::vector<std::string> changed = Stahlbeton_Grenzen(j);
  g.breite_enable = Anz_Felder(j) > 1 ? 1 : 0;

  Text(area, 20, 30, "Biegebemessung", kBold);
  // The units stand right of the widest value of the cells (a support width of 1000.0 cm).
  const int einheit = std::max({225, Job_Zelle_Ende_Max(kZelle, &j.r, "%4.1f") + 2,
                                Job_Zelle_Ende_Max(kZelle, &j.auflagerbreite, "%4.1f") + 2,
                                Job_Zelle_Ende_Max(kZelle, &j.wk, "%4.2f") + 2});
  Symbol_Label(area, 52, "Stahlrandabstand:", "r");
  Add_Job_Value_Field(area, kZelle, 52, &j.r, "%4.1f", _BLACK_CI, &g.enable);
  Text(area, einheit, 52, "cm");
  Note(area, einheit + 30, 52, "(oben wie unten)");
  Symbol_Label(area, 74, "Auflagerbreite:", "a");
  Add_Job_Value_Field(area, kZelle, 74, &j.auflagerbreite, "%4.1f", _BLACK_CI, &g.breite_enable);
  Text(area, einheit, 74, "cm");
  Note(area, einheit + 30, 74, "(für alle Innenlager)");
  Text(area, 40, 96, "Stahlgüte:");
  Text(area, 150, 96, "hier nur B500A");

  Add_Check_Box(area, 40, 121, "Schubbemessung", kBold, _BLACK_CI, &j.schubbemessung, &g.enable);
  int f = 146;
  if (j.schubbemessung) {
    Add_Check_Box(area, 60, 143, "Querkraft im Auflagerbereich abmindern", 0x1003, _BLACK_CI,
                  &j.schubreduktion, &g.enable);
    Add_Check_Box(area, 60, 163, "Druckstrebenwinkel minimiert", 0x1003, _BLACK_CI,
                  &j.strebenwinkel_min, &g.enable);
    Add_Check_Box(area, 60, 183, "Bemessung als Plattenstreifen", 0x1003, _BLACK_CI,
                  &j.plattenstreifen, &g.enable);
    f = 208;
  }
  Add_Check_Box(area, 40, f, "Rissnachweis", kBold, _BLACK_CI, &j.rissnachweis, &g.enable);
  if (j.rissnachweis) {
    Symbol_Label(area, f + 22, "Rissbreite:", "w", "k");
    Add_Job_Value_Field(area, kZelle, f + 22, &j.wk, "%4.2f", _BLACK_CI, &g.enable);
    Text(area, einheit, f + 22, "mm");
    Symbol_Label(area, f + 44, "Stahldurchmesser:", "\x8C");
    Add_Choice_List(area, kZelle, f + 44, kStabListe, 0x1003, 2, kAnzStabDurchmesser, &j.stab_riss,
                    &g.enable);
    Text(area, einheit, f + 44, "mm");
    Note(area, einheit + 30, f + 44, "(für Längsbewehrung)");
  }
  End_Paint(area);
  // Said over the sheet that shows the values as they now are.
  if (!changed.empty()) {
    Init_Message_("Bemessungsoptionen (Stahlbeton)");
    for (const std::string& line : changed) Fill_Message_(line.c_str());
    Draw_Message_();
  }
  return 0;
}

int Paint_Stahl_Options(int area) {
  if (int c = Begin_Paint(area, g.stahl); c >= 0) return c;
  Add_Radio_Button(area, 40, 25, "plastischer Querschnittsnachweis", 0x1003, _BLACK_CI, 1,
                   &JobData.stahl_methode, &g.enable);
  Note(area, 40, 40, "nach EC3-1-1 6.2.1(6)");
  Note(area, 40, 54, "Teilschnittgrößenverfahren mit Umlagerung nach Kindmann", kSmall);
  Add_Radio_Button(area, 40, 76, "elastischer Querschnittsnachweis", 0x1003, _BLACK_CI, 2,
                   &JobData.stahl_methode, &g.enable);
  Note(area, 40, 91, "nach EC3-1-1 6.2.1(5)");
  Add_Check_Box(area, 40, 113, "Grenzwerte grenz (c/t)", 0x1003, _BLACK_CI, &JobData.stahl_ct,
                &g.enable);
  Note(area, 40, 128, "nach EC3-1-1 Tabelle 5.2");
  return End_Paint(area);
}

int Paint_Holz_Options(int area) {
  if (int c = Begin_Paint(area, g.holz); c >= 0) return c;
  Text(area, 20, 25, "Ausnutzungsgrad infolge");
  Add_Check_Box(area, 40, 45, "Biegenormalspannungen", 0x1003, _BLACK_CI, &JobData.holz_biegung,
                &g.enable);
  Add_Check_Box(area, 40, 63, "Schubspannungen", 0x1003, _BLACK_CI, &JobData.holz_schub, &g.enable);
  Text(area, 20, 93, "Lasteinwirkungsdauer");
  Text(area, 20, 108, "der Nutzlasten");
  Add_Choice_List(area, 163, 100, kLastdauern, 0x1003, 6, kAnzLastdauern, &JobData.kled, &g.enable);
  Text(area, 20, 138, "Nutzungsklasse");
  Add_Choice_List(area, 130, 138, kNutzungsklassen, 0x1003, 1, 3, &JobData.nutzungsklasse,
                  &g.enable);
  return End_Paint(area);
}

Zellen_Spalten Feldlasten_Spalten() {
  Zellen_Spalten s;
  s.x[0] = 80;
  s.x[1] = std::max(145, Job_Zelle_Ende_Max(s.x[0], &JobData.g_feld[0], "%6.2f") + kZellenAbstand);
  s.x[2] = std::max(210, Job_Zelle_Ende_Max(s.x[1], &JobData.p_feld[0], "%6.2f") + 2);  // the unit
  s.width = std::max(280, s.x[2] + Get_Text_Width_in_Font("kN/m", kPlain) + kRandRechts + 12);
  return s;
}

int Paint_Feldlasten_Sheet(int area) {
  if (int c = Begin_Paint(area, g.feldlasten); c >= 0) return c;
  const Zellen_Spalten s = Feldlasten_Spalten();
  Text(area, s.x[0] + 30, 50, "g");
  Text(area, s.x[1] + 30, 50, "p");
  const int n = std::clamp(Anz_Felder(JobData), 1, kMaxFelder);
  for (int k = 0; k < n; ++k) {
    const int y = 70 + kZeile * k;
    char name[16];
    std::snprintf(name, sizeof name, "Feld %d", k + 1);
    Text(area, 30, y, name);
    Add_Job_Value_Field(area, s.x[0], y, &JobData.g_feld[k], "%6.2f", _BLACK_CI, &g.enable);
    Add_Job_Value_Field(area, s.x[1], y, &JobData.p_feld[k], "%6.2f", _BLACK_CI, &g.enable);
    Text(area, s.x[2], y, "kN/m");
  }
  return End_Paint(area);
}

int Paint_Feldlaengen_Sheet(int area) {
  if (int c = Begin_Paint(area, g.feldlaengen); c >= 0) return c;
  Text(area, 10, 16, "Felder werden von", kSmall);
  Text(area, 10, 28, "links nach rechts", kSmall);
  Text(area, 10, 40, "durchnummeriert.", kSmall);
  const int n = std::clamp(Anz_Felder(JobData), 1, kMaxFelder);
  for (int k = 0; k < n; ++k) {
    const int y = 67 + kZeile * k;
    if (!(JobData.L[k] > 0.0)) JobData.L[k] = kMinSpanLength;
    char name[16];
    std::snprintf(name, sizeof name, "Feld %d", k + 1);
    Text(area, 30, y, name);
    Add_Job_Value_Field(area, 80, y, &JobData.L[k], "%6.2f", _BLACK_CI, &g.enable);
    Text(area, 145, y, "m");
  }
  return End_Paint(area);
}

// A row whose span is not one of the job's spans keeps its index: its list runs up to that
// span, the spans beyond the beam in red, so that the choice list does not move the load
// into the first span where it would silently start to act. Such a row, and one whose
// distance lies outside its span, shows its values in red with a note: it takes no part in
// the analysis until the user places it.
Zellen_Spalten Einzellasten_Spalten() {
  const Point_Load& l = JobData.last[0];
  Zellen_Spalten s;
  s.x[0] = 66;
  s.x[1] = std::max(135, Job_Zelle_Ende_Max(s.x[0], &l.a, "%6.2f") + kZellenAbstand);
  s.x[2] = std::max(204, Job_Zelle_Ende_Max(s.x[1], &l.G, "%6.2f") + kZellenAbstand);
  s.width = std::max(290, Job_Zelle_Ende_Max(s.x[2], &l.P, "%6.2f") + kRandRechts + 12);
  return s;
}

int Paint_Einzellasten_Sheet(int area) {
  if (int c = Begin_Paint(area, g.einzellasten); c >= 0) return c;
  const Colours& c = Sheet_Colours();
  const Zellen_Spalten s = Einzellasten_Spalten();
  Add_Picture(area, "Skizze1.bmp", 10, 10, 184, 87, 0xFFFFFF);
  Text(area, 30, 105, "Feld");
  Text(area, s.x[0] + 10, 105, "a [m]");
  Text(area, s.x[1] + 9, 105, "G [kN]");
  Text(area, s.x[2] + 12, 105, "P [kN]");
  Add_Line(area, 15, 111, s.x[2] + 56, 111, _BLACK_CI);
  const int spans = std::clamp(Anz_Felder(JobData), 1, kMaxFelder);
  const int n = Anz_Einzellasten(JobData);
  bool red_rows = false;
  for (int k = 0; k < n; ++k) {
    Point_Load& last = JobData.last[k];
    const int y = 133 + kZeile * k;
    const bool in_range = last.feld >= 0 && last.feld < kMaxFelder;
    const int entries = in_range ? std::max(spans, last.feld + 1) : spans;
    for (int e = 0; e < entries; ++e)
      g.felder[k][e] = {e < spans ? _BLACK_CI : c.red, kFeldNamen[e]};
    double x = 0.0;
    const bool acts = Point_Load_Position(JobData, k, &x) == LAST_WIRKT;
    red_rows = red_rows || !acts;
    const int colour = acts ? _BLACK_CI : c.red;
    Add_Choice_List(area, 20, y, g.felder[k], 0x1003, 1, entries, &last.feld, &g.enable);
    Add_Job_Value_Field(area, s.x[0], y, &last.a, "%6.2f", colour, &g.enable);
    Add_Job_Value_Field(area, s.x[1], y, &last.G, "%6.2f", colour, &g.enable);
    Add_Job_Value_Field(area, s.x[2], y, &last.P, "%6.2f", colour, &g.enable);
  }
  if (red_rows) Text(area, 15, 133 + kZeile * n, kEinzellastenNote, 0x1003, c.red);
  return End_Paint(area);
}

// --- runners -----------------------------------------------------------------------------

int Run_Eigengewicht_Sheet() {
  return Run_Sheet({&g.eigengewicht, "Eigengewichtsautomatik", 400, 280, Eigengewicht_Sheet_Width(),
                    260, Paint_Eigengewicht_Sheet, Restore_Eigengewicht});
}

int Run_Stahlbeton_Options() {
  return Run_Sheet({&g.stahlbeton, "Bemessungsoptionen (Stahlbeton)", 600, 230, 420, 310,
                    Paint_Stahlbeton_Options, Restore_Stahlbeton});
}

int Run_Stahl_Options() {
  return Run_Sheet({&g.stahl, "Nachweisoptionen (Stahl)", 600, 230, 350, 190, Paint_Stahl_Options,
                    Restore_Stahl});
}

int Run_Holz_Options() {
  return Run_Sheet(
      {&g.holz, "Nachweisoptionen (Holz)", 600, 230, 290, 220, Paint_Holz_Options, Restore_Holz});
}

int Run_Feldlasten_Sheet() {
  const int spans = std::clamp(Anz_Felder(JobData), 1, kMaxFelder);
  return Run_Sheet({&g.feldlasten, "feldweise Streckenlasten", 350, 250, Feldlasten_Spalten().width,
                    kZeile * (spans - 1) + 135, Paint_Feldlasten_Sheet, Restore_Feldlasten});
}

int Run_Feldlaengen_Sheet() {
  const int spans = std::clamp(Anz_Felder(JobData), 1, kMaxFelder);
  return Run_Sheet({&g.feldlaengen, "Einzellängen", -1, 250, 200, kZeile * (spans - 1) + 125,
                    Paint_Feldlaengen_Sheet, Restore_Feldlaengen});
}

int Run_Einzellasten_Sheet() {
  return Run_Sheet({&g.einzellasten, "Einzellasten", -1, 250, Einzellasten_Spalten().width,
                    kZeile * Anz_Einzellasten(JobData) + 170 + kNoteRoom, Paint_Einzellasten_Sheet,
                    Restore_Einzellasten});
}

void Reset_Option_Sheets() { g = Sheets(); }
