#include "exchange/exportdialog.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/jobdata.h"
#include "app/startup.h"
#include "exchange/export_luve2.h"
#include "exchange/export_text.h"
#include "exchange/export_tomk2.h"
#include "exchange/export_varbb.h"
#include "exchange/export_varbh.h"
#include "exchange/export_varbs.h"
#include "exchange/hostjob.h"
#include "platform/bitmaps.h"
#include "platform/files.h"
#include "platform/host_env.h"
#include "platform/messages.h"
#include "platform/path.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "ui/viewarea.h"
#include "ui/viewinput.h"

char Export_Bauteil_Id[kExportIdSize];

namespace {

// Entries of the sheet and the codes of its picture buttons.
enum { EINTRAG_KEINER = 0, EINTRAG_TOMK2 = 1, EINTRAG_LUVE2 = 2, EINTRAG_VARBX = 3 };
enum { KNOPF_ABBRECHEN = 1, KNOPF_HILFE = 2, KNOPF_BESTAETIGEN = 3 };
constexpr int kSchliessen = 3;  // id of the window's close button

int g_cx = -1, g_cy = -1;  // remembered sheet centre
int g_eintrag = EINTRAG_KEINER;
int g_kommando = 0;
int g_klick = 0;
int g_an = 1;              // enable word of the buttons that are always on
int g_bestaetigen_an = 0;  // enable word of "bestätigen": on while an entry is chosen
int g_bild_material = 1, g_bild_marke = 2;
int g_weiss = -1, g_hellblau = -1;
int g_cursor = 0;  // point-load cursor
File_Stand g_job;  // the job file the export files are made from

// Where row k is exported: its span and its distance from the span's start; 0 when it does
// not act. A load at the end of a span that is not the last stands on the support and is
// counted as a = 0 of the next span.
int Export_Ort(int k, int* span, double* a) {
  double x;
  if (Point_Load_Position(JobData, k, &x) != LAST_WIRKT) return 0;
  const Point_Load& last = JobData.last[k];
  const double L = JobData.L[last.feld];
  double ak = last.a < 0.0 ? 0.0 : (last.a > L ? L : last.a);
  int j = last.feld;
  if (ak >= L && j + 1 < Anz_Felder(JobData)) {
    ++j;
    ak = 0.0;
  }
  *span = j;
  *a = ak;
  return 1;
}

void Message(const char* title, const char* line1, const char* line2) {
  Init_Message_();
  if (title) Set_Message_Title_(title);
  Fill_Message_(line1);
  Fill_Message_(line2);
  Draw_Message_();
}

void Show_Hinweis_Sheet() {
  const int cx = _NPIXEL_X / 2;
  int x1 = cx - 210, y1 = 125, x2 = cx + 209, y2 = 274;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Hinweis", 9, 1);
  Add_Escape_Area_to_PS_(x1 + 6, y1 + 36, x1 + 397, y1 + 143, 1, 0);
  const int area = Create_View_Area(x1 + 6, y1 + 36, x1 + 414, y1 + 143, 0, 0);
  Set_Windows_OK_Button_(3);
  Activate_Prop_Sheet_();
  Add_Picture(area, "ExportMessage.bmp", 0, 0, 407, 109, Nearest_RGB_Color_(255, 255, 255));
  Update_View_Area(area);
  Edit_Prop_Sheet_();
  Destroy_View_Area(area);
  Undefine_Prop_Sheet_();
}

}  // namespace

// --- point loads -------------------------------------------------------------------------

int Count_Einzellasten_in_Feld(int span) {
  int n = 0;
  for (int k = 0; k < Anz_Einzellasten(JobData); ++k) {
    int j;
    double a;
    if (Export_Ort(k, &j, &a) && j == span) ++n;
  }
  return n;
}

int Next_Einzellast_in_Feld(int span) {
  for (int k = g_cursor; k < Anz_Einzellasten(JobData); ++k) {
    int j;
    double a;
    if (Export_Ort(k, &j, &a) && j == span) {
      g_cursor = k + 1;
      return k;
    }
  }
  return 0;
}

void Reset_Einzellast_Cursor() { g_cursor = 0; }

double Export_Last_a(int span, int k) {
  int j;
  double a;
  if (k < 0 || k >= Anz_Einzellasten(JobData) || !Export_Ort(k, &j, &a) || j != span) return 0.0;
  return a;
}

int Count_Einzellasten_Export() {
  int n = 0;
  for (int j = 0; j < Anz_Felder(JobData); ++j) n += Count_Einzellasten_in_Feld(j);
  return n;
}

std::string Export_Last_Hinweis() {
  std::string text;
  for (int k = 0; k < Anz_Einzellasten(JobData); ++k) {
    const char* note = Point_Load_Note(JobData, k);
    if (!note) continue;
    char line[160];
    std::snprintf(line, sizeof line, "Einzellast %d nicht exportiert: %s", k + 1, note);
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// --- the frame of the writers -----------------------------------------------------------

void Export_Text::Line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char buffer[1024];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (n >= static_cast<int>(sizeof buffer)) {
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, copy);
    bytes.append(big.data(), static_cast<std::size_t>(n));
  } else if (n > 0) {
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  va_end(copy);
  va_end(args);
  bytes += '\n';
}

void Export_Text::Put(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char buffer[1024];
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n < 1023 ? n : 1023));
}

int Export_Installed(const char* registry_format) {
  char path[2 * kFolderSize];
  std::snprintf(path, sizeof path, registry_format, Host_Folders.program_folder);
  return Host_Path_Exists(Host_Path(path));
}

int Export_Write_File(const char* file_format, const Export_Text& text) {
  char name[64];
  std::snprintf(name, sizeof name, file_format, Export_Bauteil_Id);
  Replace_File rf;
  // The export carries the job: it is made for the job file's readers and no one else.
  rf.source = g_job;
  if (Replace_File_Bytes(&rf, Host_Path(name), text.bytes)) return kExportGeschrieben;
  std::fprintf(stderr, "varbx: %s: %s\n", name, rf.error.c_str());
  // The box names the file and why; the object the host made for it stays.
  const std::string datei = std::string("Die Exportdatei ") + name;
  if (rf.replaced)
    Message("Datenexport",
            (datei + " wurde während des Exports durch eine andere Datei ersetzt;").c_str(),
            "unter ihrem Namen steht jetzt jene Datei, nicht der Export.");
  else
    Message("Datenexport", (datei + " kann nicht geschrieben werden:").c_str(), rf.error.c_str());
  return kExportGemeldet;
}

namespace {
// A name of the host's project trees: "ROOT", alone or followed by the tree's number.
bool Is_Project_Tree(const char* name, std::size_t n) {
  if (n < 4 || std::strncmp(name, "ROOT", 4) != 0) return false;
  for (std::size_t i = 4; i < n; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}
}  // namespace

int Export_Folder_Allowed(const char* current_folder, const char* home) {
  if (!current_folder || !home || !*home) return 0;
  // A HOME given with a final separator ("/h/user/") names the same folder.
  std::size_t n = std::strlen(home);
  while (n > 0 && (home[n - 1] == '/' || home[n - 1] == '\\')) --n;
  if (std::strncmp(current_folder, home, n) != 0) return 0;
  const char* p = current_folder + n;
  if (*p != '/' && *p != '\\') return 0;
  // The project tree, then folders below it, none of which leads back out of it.
  for (bool tree = true; *p; tree = false) {
    const char* name = p + 1;
    const std::size_t len = std::strcspn(name, "/\\");
    if (tree ? !Is_Project_Tree(name, len)
             : (len == 1 && name[0] == '.') || (len == 2 && std::strncmp(name, "..", 2) == 0))
      return 0;
    p = name + len;
  }
  return 1;
}

int Create_Export_Bauteil(int application_number) {
  // The host takes the path of a member's folder with at most kExportOrdnerMax characters;
  // a longer one cannot be handed over, and the user learns so.
  char folder[4096];
  const bool known = getcwd(folder, sizeof folder) != nullptr;
  if (!known && errno != ERANGE && errno != ENAMETOOLONG) {
    Message(nullptr, "Der Ordner des Bauteils kann nicht bestimmt werden:", std::strerror(errno));
    return 0;
  }
  if (!known || std::strlen(folder) > kExportOrdnerMax) {
    char zeile[96];
    std::snprintf(zeile, sizeof zeile, "KRV fasst höchstens %zu Zeichen.", kExportOrdnerMax);
    Message(nullptr, "Der Pfad des Bauteil-Ordners ist zu lang;", zeile);
    return 0;
  }
  const char* home = KRVGetEnv_("HOME");
  if (!home) {
    Message(nullptr, "Für den Export muss HOME gesetzt sein:", "der Ordner der KRV-Projekte.");
    return 0;
  }
  // The current folder is the real path; HOME may reach the same folder through a link, so
  // its real path is compared as well.
  char home_real[4096];
  const bool resolved = realpath(Host_Path(home).c_str(), home_real) != nullptr;
  if (!Export_Folder_Allowed(folder, home) &&
      !(resolved && Export_Folder_Allowed(folder, home_real))) {
    Message(nullptr, "Bei externen Bauteilen ist die", "Export-Funktion deaktiviert!");
    return 0;
  }
  char mask[2 * kFolderSize];
  std::snprintf(mask, sizeof mask, "%s\\Q7-VARBX\\DATA\\XMaske.msk", Host_Folders.program_folder);
  const char* id = XJob_CreateObject(application_number, "von Q7-VARBx", mask,
                                     "von Q7-VARBx automatisch erzeugt");
  // The identification becomes a file name of the current folder: the protocol answers only
  // one that stays in it (XJob_Id_Valid).
  if (!id) return 0;
  std::snprintf(Export_Bauteil_Id, kExportIdSize, "%s", id);
  return 1;
}

// --- the sheet ---------------------------------------------------------------------------

int Draw_Export_Picture(int x1, int y1, int /*x2*/, int /*y2*/, void* data) {
  const int which = data ? *static_cast<int*>(data) : 0;
  const char* bitmap = "ExportMenue.bmp";
  int sx = 0, sy = 0, w = 0, h = 0;
  switch (which) {
    case 1:
      sx = JobData.material == MATERIAL_HOLZ ? 19 : (JobData.material == MATERIAL_STAHL ? 42 : 31);
      sy = 139, w = 10, h = 9;
      break;
    case 2: sx = 0, sy = 136, w = 15, h = 15; break;
    case 3: bitmap = "Layout.bmp", sx = 132, sy = 790, w = 16, h = 13; break;
    default: return 1;
  }
  pxDrawPartialTransparentDIB_(bitmap, sx, sy, sx + w, sy + h, x1, y1, x1 + w, y1 + h, 201, -1, 255,
                               255, 255);
  return 1;
}

int Paint_Export_Menu(int area) {
  if (g_weiss == -1) {
    g_weiss = Nearest_RGB_Color_(255, 255, 255);
    g_hellblau = Nearest_RGB_Color_(203, 229, 255);
  }
  if (g_kommando == KNOPF_ABBRECHEN) {
    g_kommando = 0;
    return 1;
  }
  if (g_kommando == KNOPF_BESTAETIGEN) {
    g_kommando = 0;
    return 3;
  }
  if (g_kommando == KNOPF_HILFE) {
    g_kommando = 0;
    Helpview_("EXPORT");
  }
  if (g_klick) {
    g_eintrag = g_klick;
    g_klick = 0;
  }
  Clear_View_Area(area);
  Add_Picture(area, "ExportMenue.bmp", 0, 0, 198, 155, g_weiss);
  g_bestaetigen_an = g_eintrag != EINTRAG_KEINER;
  Add_Picture_Button(area, 138, 35, 29, 29, "layout.bmp", 225, g_hellblau, 0, "abbrechen",
                     KNOPF_ABBRECHEN, &g_kommando, &g_an);
  Add_Picture_Button(area, 138, 68, 29, 29, "layout.bmp", 254, g_hellblau, 0, "Hilfe", KNOPF_HILFE,
                     &g_kommando, &g_an);
  Add_Picture_Button(area, 138, 102, 29, 29, "layout.bmp", 283, g_hellblau, 0, "bestätigen",
                     KNOPF_BESTAETIGEN, &g_kommando, &g_bestaetigen_an);
  Add_Draw_Area(area, 95, 105, 106, 115, &g_bild_material, Draw_Export_Picture);
  Add_Click_Area(area, 5, 37, 118, 63, EINTRAG_TOMK2, &g_klick);
  Add_Click_Area(area, 5, 69, 118, 96, EINTRAG_LUVE2, &g_klick);
  Add_Click_Area(area, 5, 103, 118, 131, EINTRAG_VARBX, &g_klick);
  static const int marke[4][4] = {
      {0, 0, 0, 0}, {12, 42, 27, 59}, {12, 76, 27, 91}, {12, 109, 27, 124}};
  if (g_eintrag >= 1 && g_eintrag <= 3) {
    const int* m = marke[g_eintrag];
    Add_Draw_Area(area, m[0], m[1], m[2], m[3], &g_bild_marke, Draw_Export_Picture);
  }
  Update_View_Area(area);
  return 0;
}

void Show_Export_Result(int result) {
  if (result == kExportNichtInstalliert) {
    Message("Sorry", "Das gewählte Zielprogramm ist", "nicht unter KRV installiert.");
  } else if (result == kExportAbgebrochen || result == kExportGemeldet) {
    return;
  } else if (result > 0) {
    Show_Hinweis_Sheet();
    // The loads the analysis leaves out are not in the file either: the user learns which.
    const std::string lasten = Export_Last_Hinweis();
    if (!lasten.empty()) {
      Init_Message_();
      Set_Message_Title_("Hinweis");
      std::size_t from = 0;
      while (from <= lasten.size()) {
        const std::size_t to = lasten.find('\n', from);
        Fill_Message_(lasten.substr(from, to - from).c_str());
        if (to == std::string::npos) break;
        from = to + 1;
      }
      Draw_Message_();
    }
  } else {
    Message("Unbekannter Fehler", "Das Export-Bauteil konnte", "nicht erzeugt werden.");
  }
}

void Set_Export_Job(const File_Stand& job) { g_job = job; }

int Run_Export_Dialog(const File_Stand& job) {
  Set_Export_Job(job);
  g_eintrag = EINTRAG_KEINER;
  g_kommando = 0;
  g_klick = 0;
  if (g_cx < 0) {
    g_cx = 600;
    g_cy = 120;
  }
  int x1 = g_cx - 92, y1 = g_cy - 87, x2 = g_cx + 92, y2 = g_cy + 86;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Datenexport", 9, 1);
  const int escape = Add_Escape_Area_to_PS_(x1 + 6, y1 + 36, x1 + 162, y1 + 167, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  const int area = Create_View_Area(x1 + 6, y1 + 36, x1 + 179, y1 + 167, 0, 0);
  Set_Windows_Break_Button_(kSchliessen);
  Activate_Prop_Sheet_();
  Paint_Export_Menu(area);
  int ende = 0;
  while (!ende) {
    const int id = Edit_Prop_Sheet_();
    if (id == 1) {
      if (Edit_View_Area(area)) ende = Paint_Export_Menu(area);
    } else if (id == kSchliessen) {
      ende = 1;
    }
  }
  Destroy_View_Area(area);
  Undefine_Prop_Sheet_();
  if (ende != 3) return 0;

  int result = kExportFehler;
  switch (g_eintrag) {
    case EINTRAG_TOMK2: result = Export_TOMK2(); break;
    case EINTRAG_LUVE2: result = Export_LUVE2(); break;
    case EINTRAG_VARBX:
      switch (JobData.material) {
        case MATERIAL_HOLZ: result = Export_VARBH(); break;
        case MATERIAL_STAHL: result = Export_VARBS(); break;
        case MATERIAL_STAHLBETON: result = Export_VARBB(); break;
        default: result = kExportFehler; break;
      }
      break;
    default: break;
  }
  Show_Export_Result(result);
  return result;
}

void Reset_Export_Dialog() {
  g_cx = g_cy = -1;
  g_eintrag = EINTRAG_KEINER;
  g_kommando = 0;
  g_klick = 0;
  g_weiss = g_hellblau = -1;
  g_cursor = 0;
  g_job = File_Stand();
  Export_Bauteil_Id[0] = 0;
}

const char* const kExport_Staendige_Lasten[8] = {"2",
                                                 "0x0 1 «ständige Lasten» 1 0",
                                                 "0 1 1 65537 16777216",
                                                 "0",
                                                 "1",
                                                 "0x1 1 «Eigengewicht» 1 0",
                                                 "-1",
                                                 "0"};

double Export_Feld_Start(int span) {
  double x0 = 0.0;
  for (int i = 0; i < span && i < kMaxFelder; ++i) x0 += JobData.L[i];
  return x0;
}

double Export_Gesamtlaenge() { return Export_Feld_Start(Anz_Felder(JobData)); }

void Export_Refuse(const char* line1, const char* line2) { Message("Datenexport", line1, line2); }

int Export_Lasten_im_Feld(int span, int* rows) {
  const int k = Count_Einzellasten_in_Feld(span);
  Reset_Einzellast_Cursor();
  for (int i = 0; i < k; ++i) rows[i] = Next_Einzellast_in_Feld(span);
  return k;
}

void Export_Lastfall(Export_Text& t, bool live, double gs, const char* linie_ende,
                     const char* punkt_ende) {
  const int n = Anz_Felder(JobData);
  const int K = Count_Einzellasten_Export();
  t.Line("%d", JobData.gleichlast ? K + 1 : n + K);
  if (JobData.gleichlast) {
    const double q = live ? JobData.p : JobData.g + gs;
    t.Line("2");
    t.Line("0 0 %d 0.000000 0.000000 %f %f 0.000000 %f %s", n, q, q, Export_Gesamtlaenge(),
           linie_ende);
  } else {
    for (int j = 0; j < n; ++j) {
      const double q = live ? JobData.p_feld[j] : JobData.g_feld[j] + gs;
      t.Line("2");
      t.Line("0 %d %d 0.0 0.0 %f %f %f %f %s", j, j + 1, q, q, Export_Feld_Start(j), JobData.L[j],
             linie_ende);
    }
  }
  for (int j = 0; j < n; ++j) {
    int rows[kMaxEinzellasten];
    const int k = Export_Lasten_im_Feld(j, rows);
    for (int i = 0; i < k; ++i) {
      const Point_Load& last = JobData.last[rows[i]];
      const double a = Export_Last_a(j, rows[i]);
      t.Line("1");
      t.Line("%d %f  %f 0.0 %f %s", j, a, live ? last.P : last.G, Export_Feld_Start(j) + a,
             punkt_ende);
    }
  }
}
