#include "output/kommentar_sheet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "ui/dbgalloc.h"
#include "ui/viewarea.h"
#include "ui/viewinput.h"

namespace {

constexpr int kMinCapacity = 5000;
constexpr int kSheetHeight = 400;
constexpr int kSheetMaxWidth = 600;

// Button codes of the sheet.
constexpr int kAbbrechen = 1;
constexpr int kHilfe = 2;
constexpr int kBestaetigen = 3;
// Id of the close box.
constexpr int kCloseBox = 2;

bool g_started = false;
int g_cx = 0, g_cy = 0;
int g_background = 0, g_editor_background = 0;

struct Comment_Sheet {
  int area = -1;
  int command = 0;
  char* buffer = nullptr;
  int capacity = 0;
};

void Paint(Comment_Sheet& s) {
  int W = 0, H = 0;
  Get_View_Area_Size(s.area, &W, &H);
  Clear_View_Area(s.area);
  Add_Picture(s.area, "UComment.bmp", 14, 5, 75, 70, g_background);
  const int font = 0x1003 | kFontLightShadow;
  Add_Text(s.area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", font, _BLACK_CI, 0);
  Add_Text(s.area, 85, 35, "Diese werden an geeigneter Stelle", font, _BLACK_CI, 0);
  Add_Text(s.area, 85, 50, "in der Druckliste ausgegeben.", font, _BLACK_CI, 0);
  Add_Picture_Button(s.area, W - 120, 15, 36, 36, "Glory3.bmp", 0, g_background, 0, "abbrechen",
                     kAbbrechen, &s.command, nullptr);
  Add_Picture_Button(s.area, W - 80, 15, 36, 36, "Glory3.bmp", 36, g_background, 0, "Hilfe", kHilfe,
                     &s.command, nullptr);
  Add_Picture_Button(s.area, W - 40, 15, 36, 36, "Glory3.bmp", 72, g_background, 0, "bestätigen",
                     kBestaetigen, &s.command, nullptr);
  Add_Text_Editor(s.area, 5, 60, W - 5, H - 5, s.buffer, s.capacity, _BLACK_CI, g_editor_background,
                  1, nullptr);
  Update_View_Area(s.area);
}

char* Copy(const char* text) { return Dbg_Strdup(__FILE__, __LINE__, "Edit_User_Comment", text); }

}  // namespace

char* Edit_User_Comment(char* text, const char* title) {
  if (!g_started) {
    g_started = true;
    g_cx = _NPIXEL_X / 2;
    g_cy = _NPIXEL_Y / 2;
    g_background = Nearest_RGB_Color_(255, 251, 240);
    g_editor_background = Nearest_RGB_Color_(255, 255, 255);
  }
  int w = std::min({kSheetMaxWidth, _NPIXEL_X - 50, _NPIXEL_Y - 50});
  int x1 = g_cx - w / 2, y1 = g_cy - kSheetHeight / 2;
  int x2 = x1 + w - 1, y2 = y1 + kSheetHeight - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  g_cx = (x1 + x2 + 1) / 2;
  g_cy = (y1 + y2 + 1) / 2;

  Comment_Sheet s;
  int length = text ? static_cast<int>(std::strlen(text)) : 0;
  s.capacity = std::max(4 * length, kMinCapacity);
  s.buffer = static_cast<char*>(
      Dbg_Calloc(__FILE__, __LINE__, "Edit_User_Comment", static_cast<size_t>(s.capacity) + 1, 1));
  if (!s.buffer) return text;  // without a buffer the sheet cannot run: nothing changes
  // The editor keeps a last character that no key removes; a comment that does not end
  // with a line feed gets one for the editor (so the caret can stand behind its last word),
  // and the confirmed text leaves it out again: the comment stays as the user wrote it.
  bool zeilenende_dazu = true;
  if (length > 0) {
    std::memcpy(s.buffer, text, static_cast<size_t>(std::min(length, s.capacity)));
    int n = static_cast<int>(std::strlen(s.buffer));
    zeilenende_dazu = s.buffer[n - 1] != '\n' && n < s.capacity;
    if (zeilenende_dazu) s.buffer[n] = '\n';
  } else {
    s.buffer[0] = '\n';
  }

  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, title ? title : "", 9, 1);
  int escape = Add_Escape_Area_to_PS_(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  s.area = Create_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
  Set_Windows_Break_Button_(kCloseBox);
  Activate_Prop_Sheet_();
  Paint(s);

  char* result = text;
  for (bool open = s.area >= 0; open;) {
    int id = Edit_Prop_Sheet_();
    if (id == kCloseBox) break;
    if (id != 1 || Edit_View_Area(s.area) != 1) continue;
    int code = s.command;
    s.command = 0;
    if (code == kAbbrechen) {
      open = false;
    } else if (code == kHilfe) {
      Helpview_("USER_COMMENT");
    } else if (code == kBestaetigen) {
      const size_t n = std::strlen(s.buffer);
      if (zeilenende_dazu && n > 0 && s.buffer[n - 1] == '\n') s.buffer[n - 1] = '\0';
      char* copy = Copy(s.buffer);
      if (copy) {
        std::free(text);
        result = copy;
      }
      open = false;
    }
  }
  Dbg_Free(__FILE__, __LINE__, "Edit_User_Comment", s.buffer);
  Destroy_View_Area(s.area);
  Undefine_Prop_Sheet_();
  return result;
}

void Reset_Comment_Sheet() { g_started = false; }
