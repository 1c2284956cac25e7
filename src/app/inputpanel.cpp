#include "app/inputpanel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/jobwerte.h"
#include "app/optionsheets.h"
#include "app/startup.h"
#include "exchange/exportdialog.h"
#include "material/holz.h"
#include "output/drucksheet.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "steel/stahl_check.h"
#include "ui/textfile.h"
#include "ui/viewarea.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

namespace {

constexpr int kBold = 0x11003;
constexpr int kPlain = 0x21003;

struct Panel_State {
  bool colours = false;
  int background = 0;
  int button = 0;
  int command = 0;
  int enable = 1;
};
Panel_State g;

const Choice_Entry kLager[3] = {
    {_BLACK_CI, "Kragarm"}, {_BLACK_CI, "gelagert"}, {_BLACK_CI, "eingespannt"}};
const Choice_Entry kFelder[6] = {{_BLACK_CI, "1"}, {_BLACK_CI, "2"}, {_BLACK_CI, "3"},
                                 {_BLACK_CI, "4"}, {_BLACK_CI, "5"}, {_BLACK_CI, "6"}};
const Choice_Entry kEinzellasten[7] = {{_BLACK_CI, "0"}, {_BLACK_CI, "1"}, {_BLACK_CI, "2"},
                                       {_BLACK_CI, "3"}, {_BLACK_CI, "4"}, {_BLACK_CI, "5"},
                                       {_BLACK_CI, "6"}};
const Choice_Entry kMaterial[3] = {
    {_BLACK_CI, "Holz"}, {_BLACK_CI, "Stahl"}, {_BLACK_CI, "Stahlbeton"}};
const Choice_Entry kHolzGruppen[3] = {
    {_BLACK_CI, "Nadelholz"}, {_BLACK_CI, "Laubholz"}, {_BLACK_CI, "BSH"}};
const Choice_Entry kBetonklassen[kAnzBetonklassenJob] = {
    {_BLACK_CI, "C12/15"}, {_BLACK_CI, "C16/20"}, {_BLACK_CI, "C20/25"},
    {_BLACK_CI, "C25/30"}, {_BLACK_CI, "C30/37"}, {_BLACK_CI, "C35/45"},
    {_BLACK_CI, "C40/50"}, {_BLACK_CI, "C45/55"}, {_BLACK_CI, "C50/60"}};

void Text(int area, int x, int y, const char* text, int font = kPlain) {
  Add_Text(area, x, y, text, font, _BLACK_CI, 0);
}

void Button(int area, int x, int y, int w, int h, int row, const char* tooltip, int code,
            int* enable = &g.enable) {
  Add_Picture_Button(area, x, y, w, h, "layout.bmp", row, g.button, 0, tooltip, code, &g.command,
                     enable);
}

// Gap between the frame of a value cell and the text right of it.
constexpr int kNachZelle = 2;

// Height and width of the section, with the host font's marker glyph before the label.
// The cell stands 53 pixels right of the group, or further where the label needs it (its
// frame is 7 pixels left of its text, the label's shadow one pixel right of it). A value
// wider than its format's field (h 1000) moves what follows it to the right.
void Section_Group(int area, int e) {
  const char* const label = "\x05 h/b =";
  Text(area, e, 86, label);
  const int h = std::max(e + 53, e + Get_Text_Width_in_Font(label, kPlain) + 1 + 10);
  Add_Job_Value_Field(area, h, 86, &JobData.h, "%5.1f", _BLACK_CI, &g.enable);
  const int strich = std::max(e + 105, Job_Zelle_Ende(h, &JobData.h, "%5.1f") + kNachZelle);
  Text(area, strich, 86, "/");
  const int b = strich + 19;
  Add_Job_Value_Field(area, b, 86, &JobData.b, "%5.1f", _BLACK_CI, &g.enable);
  Text(area, std::max(e + 176, Job_Zelle_Ende(b, &JobData.b, "%5.1f") + kNachZelle), 86, "cm");
}

// g and p of the uniform loads; the x where the unit ends, as a value wider than its
// format's field (g -1234.56, 10000) moves what follows it to the right.
int Gleichlast_Gruppe(int area) {
  Text(area, 220, 119, "g/p =");
  Add_Job_Value_Field(area, 265, 119, &JobData.g, "%6.2f", _BLACK_CI, &g.enable);
  const int strich = std::max(324, Job_Zelle_Ende(265, &JobData.g, "%6.2f") + kNachZelle);
  Text(area, strich, 119, "/");
  const int p = strich + 19;
  Add_Job_Value_Field(area, p, 119, &JobData.p, "%6.2f", _BLACK_CI, &g.enable);
  const int einheit = std::max(403, Job_Zelle_Ende(p, &JobData.p, "%6.2f") + kNachZelle);
  Text(area, einheit, 119, "kN/m");
  return einheit + Get_Text_Width_in_Font("kN/m", kPlain);
}

// The position title as far as it fits into width pixels left of the command buttons; a
// longer title ends in "..." (its shadow one pixel wider).
std::string Fitted_Title(const char* title, int width) {
  constexpr int kTitleFont = 0x1004;
  std::string text = title;
  if (Get_Text_Width_in_Font(text.c_str(), kTitleFont) + 1 <= width) return text;
  while (!text.empty() && Get_Text_Width_in_Font((text + "...").c_str(), kTitleFont) + 1 > width)
    text.pop_back();
  return text.empty() ? std::string() : text + "...";
}

// The job file was replaced during the save by a file renamed onto its temporary file: the
// name holds that file now, the list beside it is the edited job's, and the job stays in the
// window to be saved again.
void Report_Replaced_Job() {
  const std::string job = Job_File_Name();
  const std::string zeile1 =
      "Die Eingabedatei " + job + " wurde während des Speicherns durch eine andere Datei ersetzt;";
  const std::string zeile3 = std::string("Die Druckliste ") + Job_Files.list_file_name +
                             " wurde für die bearbeitete Position geschrieben.";
  Init_Message_("Speichern");
  Fill_Message_(zeile1.c_str());
  Fill_Message_("unter ihrem Namen steht jetzt jene Datei, nicht die bearbeitete Position.");
  Fill_Message_(zeile3.c_str());
  Fill_Message_("Die bearbeitete Position bleibt im Fenster und kann erneut gespeichert werden.");
  Draw_Message_();
}

// Saves the job (and the list). A job that breaks a rule of the job file is not saved, and
// the message names the field to mend; a job file that cannot be written keeps the old file
// and says so; one replaced during the save says what stands at its name; 1 only when the job
// file was written.
int Save_Job(int report) {
  if (!Job_Speicherbar()) return 0;
  int written = JOB_NICHT_GESCHRIEBEN;
  Write_Job_File(report, &written);
  if (written == JOB_ERSETZT) {
    Report_Replaced_Job();
  } else if (written != JOB_GESCHRIEBEN) {
    char line[400];
    std::snprintf(line, sizeof line,
                  "Die Eingabedatei %s kann nicht geschrieben werden; die bisherige Datei "
                  "bleibt erhalten.",
                  Job_File_Name().c_str());
    Init_Message_("Speichern");
    Fill_Message_(line);
    Draw_Message_();
  }
  return written == JOB_GESCHRIEBEN;
}

// Carries out a command; 1 when the program ends.
int Dispatch(int code) {
  switch (code) {
    case PANEL_EXPORT: Run_Export_Dialog(Job_File_Source()); break;
    case PANEL_SPEICHERN: Save_Job(1); break;
    case PANEL_DRUCKEN: Run_Druckausgabe_Sheet(Job_File_Source()); break;
    case PANEL_ABBRECHEN: return 1;
    case PANEL_HILFE: Helpview_("Index"); break;
    // The edits must not be lost: the program ends only when the job file was written.
    case PANEL_SPEICHERN_ENDE: return Save_Job(0);
    case PANEL_FELDLAENGEN: Run_Feldlaengen_Sheet(); break;
    case PANEL_HOLZ_OPTIONEN: Run_Holz_Options(); break;
    case PANEL_ANDERES_PROFIL: Choose_Other_Profile(); break;
    case PANEL_STAHL_OPTIONEN: Run_Stahl_Options(); break;
    case PANEL_STAHLBETON_OPTIONEN: Run_Stahlbeton_Options(); break;
    case PANEL_PROFIL_DREHEN: JobData.profil_gedreht = !JobData.profil_gedreht; break;
    case PANEL_EINZELLASTEN: Run_Einzellasten_Sheet(); break;
    case PANEL_GLEICHLAST:
      JobData.gleichlast = !JobData.gleichlast;
      if (!JobData.gleichlast)
        for (int k = 0; k < kMaxFelder; ++k) {
          JobData.g_feld[k] = JobData.g;
          JobData.p_feld[k] = JobData.p;
        }
      break;
    case PANEL_FELDLASTEN: Run_Feldlasten_Sheet(); break;
    case PANEL_EIGENGEWICHT: Run_Eigengewicht_Sheet(); break;
    default: break;
  }
  return 0;
}

void Material_Row(int area) {
  Text(area, 10, 86, "Material", kBold);
  Add_Choice_List(area, 130, 86, kMaterial, 0x1003, 7, 3, &JobData.material, &g.enable);
  switch (JobData.material) {
    case MATERIAL_HOLZ: {
      Add_Choice_List(area, 230, 86, kHolzGruppen, 0x1003, 7, 3, &JobData.holz_gruppe, &g.enable);
      int breite = 0, anzahl = 0;
      const Choice_Entry* klassen =
          Get_Holz_Auswahlliste(Get_Holz_Tabelle(JobData.holz_gruppe), &breite, &anzahl);
      if (klassen)
        Add_Choice_List(area, 330, 86, klassen, 0x1003, breite, anzahl, &JobData.holz_klasse,
                        &g.enable);
      Section_Group(area, 430);
      Button(area, 635, 73, 115, 19, 381, "Nachweisoptionen\nbearbeiten", PANEL_HOLZ_OPTIONEN);
      break;
    }
    case MATERIAL_STAHL: {
      int anzahl = 0;
      const Choice_Entry* guete = Get_Stahl_Grade_List(&anzahl);
      Add_Choice_List(area, 230, 86, guete, 0x1003, 9, anzahl, &JobData.stahl_guete, &g.enable);
      Text(area, 350, 86, "Profil:");
      Text(area, 388, 86, JobData.profil, kBold);
      int w = Get_Text_Width_in_Font(JobData.profil, 0x1003);
      if (JobData.profil_klasse != 0) {
        Button(area, w + 408, 73, 20, 19,
               20 * JobData.profil_gedreht + 40 * JobData.profil_klasse + 588,
               "Profil um 90° drehen", PANEL_PROFIL_DREHEN);
        w += 30;
      }
      Button(area, w + 408, 73, 91, 19, 360, "anderes Profil wählen", PANEL_ANDERES_PROFIL);
      Button(area, w + 509, 73, 115, 19, 381, "Nachweisoptionen\nbearbeiten", PANEL_STAHL_OPTIONEN);
      break;
    }
    case MATERIAL_STAHLBETON:
      Add_Choice_List(area, 230, 86, kBetonklassen, 0x1003, 6, kAnzBetonklassenJob,
                      &JobData.beton_klasse, &g.enable);
      Section_Group(area, 330);
      Button(area, 545, 73, 135, 19, 402, "Bemessungsoptionen\nbearbeiten",
             PANEL_STAHLBETON_OPTIONEN);
      break;
    default: break;
  }
}

}  // namespace

int Do_Input_Panel(int area) {
  if (!g.colours) {
    g.colours = true;
    g.background = Nearest_RGB_Color_(255, 251, 240);
    g.button = Nearest_RGB_Color_(203, 229, 255);
  }
  int W = 0;
  Get_View_Area_Size(area, &W, nullptr);
  const int code = g.command;
  g.command = 0;
  if (Dispatch(code)) return 1;
  // The analysis that follows computes the job as the job file keeps it.
  Job_Werte_Gespeichert(JobData);

  Clear_View_Area(area);
  for (int k = 0; k * 500 < W; ++k)
    Add_Picture(area, "layout.bmp", k * 500, 0, k * 500 + 500, 133, g.background);
  const char* const tips[6] = {"exportieren", "speichern", "drucken",
                               "abbrechen",   "Hilfe",     "speichern\nund Ende"};
  for (int k = 0; k < 6; ++k)
    Button(area, W - 200 + 33 * k, 2, 29, 29, 138 + 29 * k, tips[k], PANEL_EXPORT + k);

  Text(area, 10, 20, "Position", kBold);
  Text(area, 120, 20, Fitted_Title(Job_Files.position_title, W - 200 - 8 - 120).c_str(), 0x21004);

  Text(area, 10, 53, "System", kBold);
  Text(area, 120, 53, "links");
  Add_Choice_List(area, 160, 53, kLager, 0x1003, 9, 3, &JobData.lager_links, &g.enable);
  Text(area, 300, 53, "Anzahl Felder");
  Add_Choice_List(area, 390, 53, kFelder, 0x1003, 1, 6, &JobData.n_felder_m1, &g.enable);
  if (Anz_Felder(JobData) == 1) {
    Text(area, 432, 53, "l =                         m");
    Add_Job_Value_Field(area, 456, 53, &JobData.L[0], "%6.2f", _BLACK_CI, &g.enable);
  } else {
    Button(area, 432, 40, 83, 19, 318, "Einzellängen\nbearbeiten", PANEL_FELDLAENGEN);
  }
  Text(area, 570, 53, "rechts");
  Add_Choice_List(area, 620, 53, kLager, 0x1003, 9, 3, &JobData.lager_rechts, &g.enable);

  Material_Row(area);

  Text(area, 10, 119, "Belastung", kBold);
  Button(area, 120, 106, 81, 19, JobData.gleichlast ? 423 : 444, "umschalten", PANEL_GLEICHLAST);
  // The rest of the row stands 10 pixels right of the unit of the loads, at least at 445.
  int x = 445;
  if (JobData.gleichlast)
    x = std::max(x, Gleichlast_Gruppe(area) + 10);
  else
    Button(area, 220, 106, 84, 19, 465, "Streckenlasten\nfeldweise\nbeschreiben", PANEL_FELDLASTEN);
  Button(area, x, 106, 31, 19, JobData.eigengewicht_auto ? 788 : 808, "Eigengewichtsautomatik",
         PANEL_EIGENGEWICHT);
  const int dx = x - 445;
  Text(area, dx + 490, 119, "Anzahl Einzellasten");
  Add_Choice_List(area, dx + 618, 119, kEinzellasten, 0x1003, 1, 7, &JobData.n_einzellasten,
                  &g.enable);
  Button(area, dx + 670, 106, 79, 19, 339, "Einzellasten\nbearbeiten", PANEL_EINZELLASTEN,
         &JobData.n_einzellasten);
  Update_View_Area(area);
  return 0;
}

void Choose_Other_Profile() {
  Enable_Profilmanager();
  Set_Profilmanager_Default(JobData.profil);
  Set_Profilmanager_Filter("DTRKU");
  if (const char* name = Call_Profilmanager(1)) {
    if (std::strlen(name) >= sizeof JobData.profil) {
      // Cut, the name could name another profile: the profile stays as it was.
      char line[200];
      std::snprintf(line, sizeof line, "Der Profilname \"%.100s\" ist länger als %d Zeichen;", name,
                    static_cast<int>(sizeof JobData.profil) - 1);
      Init_Message_("anderes Profil wählen");
      Fill_Message_(line);
      Fill_Message_("das bisherige Profil bleibt.");
      Draw_Message_();
    } else {
      std::snprintf(JobData.profil, sizeof JobData.profil, "%s", name);
    }
  }
  // A profile missing from the table has no shape to turn: class 0.
  const int klasse = Profil_Klasse_Von(JobData.profil);
  JobData.profil_klasse = klasse < 0 ? 0 : klasse;
}

void Set_Panel_Command(int code) { g.command = code; }

void Reset_Input_Panel() { g = Panel_State(); }
