#include "output/drucksheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/jobdata.h"
#include "app/startup.h"
#include "beam/results.h"
#include "output/druckliste.h"
#include "output/kommentar_sheet.h"
#include "output/userblocks.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "platform/uxl_view.h"
#include "ui/textfile.h"
#include "ui/viewarea.h"
#include "ui/viewinput.h"

namespace {

// Button commands of the sheet.
constexpr int kAbbrechen = 1;
constexpr int kViewer = 2;
constexpr int kDruckmanager = 3;
// Ids of the sheet: its escape area and its close box.
constexpr int kEscape = 1;
constexpr int kCloseBox = 3;

constexpr int kZeile = 17;  // row pitch
constexpr int kErsteZeile = 25;

struct Druck_State {
  bool started = false;
  int cx = -1, cy = -1;
  int command = 0;
  int edit_request = 0;
  int enable_on = 1;
  int enable_result = 1;  // view and print: 0 after a failed analysis
  int button_colour = 0;
  bool comment_started = false;
  int dark_green = 0;
  int transparent = 0;
  int comment_box_enable = 0;
  char marker[2] = {0x06, 0};
};
Druck_State g;

// A check box of a list switch (1-based number) with its shadowed label when it is on. The
// shadow is drawn in the box's own font, so that it covers the label exactly.
void Switch_Row(int area, int x, int* y, const char* label, int nummer, int font = 0x1003) {
  int* s = &PROPTS_Switches[nummer - 1];
  Add_Check_Box(area, x, *y, label, font, _BLACK_CI, s, &g.enable_on);
  if (*s) Add_Text(area, x, *y, label, font | kFontShadow, _BLACK_CI, 0);
  *y += kZeile;
}

// A switch with its two sub-rows (characteristic, factored) while it is on.
void Switch_With_Subrows(int area, int* y, const char* label, int nummer, int char_nr,
                         int fakt_nr) {
  Switch_Row(area, 40, y, label, nummer);
  if (!PROPTS_Switches[nummer - 1]) return;
  Switch_Row(area, 60, y, "charakteristisch", char_nr);
  Switch_Row(area, 60, y, "faktorisiert", fakt_nr);
}

}  // namespace

void Add_Anmerkungen_to_Druckausgabe(int area, int* y, int mode, int* edit_request) {
  if (mode != 1) return;
  if (!g.comment_started) {
    g.comment_started = true;
    g.dark_green = Nearest_RGB_Color_(0, 100, 0);
    g.transparent = Get_View_Area_Colour(area);
  }
  const bool text = UserComment.text != nullptr;
  g.comment_box_enable = text ? 1 : 0;
  const char* const label = "benutzerdef. Anmerkungen";
  Add_Check_Box(area, 40, *y, label, 0x1003, _BLACK_CI, &UserComment.flag, &g.comment_box_enable);
  if (UserComment.flag && text) Add_Text(area, 40, *y, label, 0x21003, _BLACK_CI, 0);
  // The edit button and the marker stand right of the label and its shadow.
  const int x = std::max(200, 40 + Get_Text_Width_in_Font(label, 0x1003) + 2);
  Add_Picture_Button(area, x, *y - 9, 34, 12, "Layout.bmp", 487, g.transparent, 0,
                     "Anmerkungen bearbeiten", 1, edit_request, &UserComment.enable);
  if (text) Add_Text(area, x + 34, *y, g.marker, 0x21004, g.dark_green, 0);
  *y += kZeile;
}

void Run_Anmerkungen_Sheet(int mode) {
  if (mode != 1) return;
  char title[160];
  std::snprintf(title, sizeof title, "benutzerdefinierte Anmerkungen %s",
                UserComment.title_suffix ? UserComment.title_suffix : "");
  char* text = Edit_User_Comment(UserComment.text, title);
  // A text of blanks and line breaks says nothing: no comment. Any other text is the
  // comment, however short.
  if (text && text[std::strspn(text, " \r\n")] == '\0') {
    std::free(text);
    text = nullptr;
  }
  UserComment.text = text;
}

int Fill_Druckausgabe_Sheet(int area) {
  if (g.command >= kAbbrechen && g.command <= kDruckmanager) {
    const int c = g.command;
    g.command = 0;
    return c;
  }
  if (g.edit_request) {
    g.edit_request = 0;
    Run_Anmerkungen_Sheet(1);
  }
  Clear_View_Area(area);
  int w = 0;
  Get_View_Area_Size(area, &w, nullptr);
  g.enable_result = Beam_Results.fehler == BEAM_OK ? 1 : 0;
  Add_Picture_Button(area, w - 50, 40, 40, 40, "layout.bmp", 502, g.button_colour, 0, "abbrechen",
                     kAbbrechen, &g.command, &g.enable_on);
  Add_Picture_Button(area, w - 50, 83, 40, 40, "layout.bmp", 582, g.button_colour, 0,
                     "im Viewer einsehen", kViewer, &g.command, &g.enable_result);
  Add_Picture_Button(area, w - 50, 126, 40, 40, "layout.bmp", 542, g.button_colour, 0,
                     "Druckmanager aufrufen", kDruckmanager, &g.command, &g.enable_result);
  int y = kErsteZeile;
  Add_Anmerkungen_to_Druckausgabe(area, &y, 1, &g.edit_request);
  Switch_Row(area, 40, &y, "Systembeschreibung", 2);
  Switch_With_Subrows(area, &y, "extremale Momente", 3, 11, 12);
  Switch_With_Subrows(area, &y, "extremale Querkräfte", 4, 13, 14);
  Switch_Row(area, 40, &y, "extremale Verformungen", 5);
  if (JobData.material == MATERIAL_STAHLBETON) {
    Switch_Row(area, 40, &y, "erforderl. Längsbewehrung", 7);
    Switch_Row(area, 40, &y, "erforderl. Querbewehrung", 8);
    Switch_Row(area, 40, &y, "gewählte Bewehrung", 9);
  } else {
    Switch_Row(area, 40, &y, "Ausnutzungsgrade", 6, 0x1000);
  }
  Switch_Row(area, 40, &y, "extremale Lagerreaktionen", 10);
  Update_View_Area(area);
  return 0;
}

int Run_Druckausgabe_Sheet(const File_Stand& job) {
  if (!g.started) {
    g.started = true;
    g.cx = 600;
    g.cy = 170;
    g.button_colour = Nearest_RGB_Color_(203, 229, 255);
  }
  int x1 = g.cx - 135, y1 = g.cy - 145, x2 = g.cx + 134, y2 = g.cy + 144;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Druckausgabe", 9, 1);
  const int ax1 = x1 + 6, ay1 = y1 + 36, ax2 = x2 - 6, ay2 = y2 - 6;
  int escape = Add_Escape_Area_to_PS_(ax1, ay1, ax2, ay2, 1, kEscape);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  int area = Create_View_Area(ax1, ay1, ax2, ay2, 0, 0);
  Set_Windows_Break_Button_(kCloseBox);
  Activate_Prop_Sheet_();
  g.command = 0;
  g.edit_request = 0;
  Fill_Druckausgabe_Sheet(area);

  int result = 0;
  for (bool open = area >= 0; open;) {
    const int id = Edit_Prop_Sheet_();
    if (id == kCloseBox) break;
    if (id != kEscape || Edit_View_Area(area) != 1) continue;
    // A button command ends the sheet; a comment edit runs inside the fill.
    const int c = Fill_Druckausgabe_Sheet(area);
    if (c) {
      result = c;
      open = false;
    }
  }
  Destroy_View_Area(area);
  Undefine_Prop_Sheet_();
  if (result != kViewer && result != kDruckmanager) return result;
  if (!Write_Druckliste(job)) return 0;
  return result == kViewer ? Quick_UXL_View_(Job_Files.base_name, Job_Files.list_file_name)
                           : Quick_UXL_Print_(Job_Files.base_name, Job_Files.list_file_name);
}

void Reset_Druckausgabe_Sheet() { g = Druck_State(); }
