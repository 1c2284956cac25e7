#include "platform/dialogs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/sheets.h"

namespace {

bool Inside(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

std::string Trimmed(const std::string& text) {
  const size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

// A key that stands for itself in the text: every printable character, so that what the
// user types is seen (a word is shown red, and refused where it is taken).
bool Text_Char(int key) { return key >= 0x20 && key < 0x7F; }

bool Digits(const std::string& s, size_t* i) {
  const size_t from = *i;
  while (*i < s.size() && s[*i] >= '0' && s[*i] <= '9') ++*i;
  return *i > from;
}

// A decimal number as the user writes it: a sign, digits with at most one decimal point
// (before or after them), an exponent.
bool Decimal_Syntax(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = Digits(s, &i);
  if (i < s.size() && s[i] == '.') {
    ++i;
    digits = Digits(s, &i) || digits;
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!Digits(s, &i)) return false;
  }
  return i == s.size();
}

bool Infinity_Word(std::string s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.erase(0, 1);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s == "inf" || s == "infinity";
}

}  // namespace

int Read_User_Number(const char* text, double* value) {
  if (!text || !value) return USER_NUMBER_NONE;
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', '.');
  size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  if (a == std::string::npos) return USER_NUMBER_NONE;
  s = s.substr(a, b - a + 1);
  if (!Decimal_Syntax(s) && !Infinity_Word(s)) return USER_NUMBER_NONE;
  // A number too small for a double is its nearest one (0 or a subnormal), as a finer
  // number than the field keeps is rounded; one too large is as infinite as "inf".
  const double v = std::strtod(s.c_str(), nullptr);
  *value = v;
  return std::isfinite(v) ? USER_NUMBER_FINITE : USER_NUMBER_INFINITE;
}

int Parse_User_Number(const char* text, double* value) {
  double v = 0.0;
  if (Read_User_Number(text, &v) != USER_NUMBER_FINITE) return 0;
  *value = v;
  return 1;
}

int Short_Edit_Float_(int x, int y, const char* format, double* value, std::string* unreadable) {
  if (!format || !value) return 0;
  if (unreadable) unreadable->clear();
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, *value);
  std::string text(buffer);
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  while (!text.empty() && text.back() == ' ') text.pop_back();

  int font = Current_RFont();
  // As wide as the cell it edits, so that the fields beside it stay visible; a longer
  // text scrolls inside.
  int cell_w = RFont_Text_Width(font, buffer, static_cast<int>(std::strlen(buffer)));
  int x2 = x + cell_w + 16, y2 = y + 20;
  int baseline = y + 14, text_x = x + 8;
  Screen_Block under = Screen_Save_Block(x, y, x2, y2);
  size_t caret = text.size();
  bool all_selected = true;
  // The shown text is the value rounded to the format: only a text the user changed
  // replaces the value.
  bool edited = false;
  int result = -1;
  double parsed = *value;
  InitKRVMessage_();

  // x of the text's start: shifted left so that its end stays in view.
  auto text_left = [&]() {
    int width = RFont_Text_Width(font, text.data(), static_cast<int>(text.size()));
    return text_x - std::max(0, width - (x2 - text_x - 6));
  };
  auto draw = [&]() {
    Screen_Draw_State keep;
    bool valid = Parse_User_Number(text.c_str(), &parsed);
    pxFgc_(0xFFFFFF);
    pxRect_(x, y, x2, y2);
    pxFgc_(0x0050A0);
    Screen_Frame(x, y, x2, y2);
    pxVwPt_(x + 2, y + 2, x2 - 2, y2 - 2);
    Pop_RFont_(font);
    int width = RFont_Text_Width(font, text.data(), static_cast<int>(text.size()));
    int tx = text_left();
    if (all_selected && !text.empty()) {
      pxFgc_(0x99B4D1);
      pxRect_(tx, baseline - 11, tx + width, baseline + 3);
    }
    pxFgc_(valid || text.empty() ? 0x000000 : 0xC00000);
    pxText_(tx, baseline, text.data(), static_cast<int>(text.size()));
    int cx = tx + RFont_Text_Width(font, text.data(), static_cast<int>(caret));
    pxFgc_(0x0000FF);
    pxLine_(cx, baseline - 11, cx, baseline + 3);
    Push_RFont_();
  };

  while (result < 0) {
    draw();
    Host_Event e;
    Take_Host_Event(&e, -1);
    if (e.type == HOST_EV_DOWN) {
      if (Inside(e.x, e.y, x, y, x2, y2)) {
        // Caret to the nearest character boundary.
        int tx = text_left();
        size_t best = 0;
        int best_d = 1 << 30;
        for (size_t k = 0; k <= text.size(); ++k) {
          int d = std::abs(tx + RFont_Text_Width(font, text.data(), static_cast<int>(k)) - e.x);
          if (d < best_d) best_d = d, best = k;
        }
        caret = best;
        all_selected = false;
        continue;
      }
      double v;
      if (edited && Parse_User_Number(text.c_str(), &v))
        *value = v;
      else if (edited && unreadable)
        *unreadable = Trimmed(text);
      Leave_Event_For_Sheet(e);
      result = 0;
      break;
    }
    while (result < 0 && hitkey_()) {
      int key = getkey_();
      double v;
      switch (key) {
        case KRV_KEY_ESC: result = 0; break;
        case KRV_KEY_ENTER:
        case KRV_KEY_TAB:
        case KRV_KEY_DOWN:
          if (Parse_User_Number(text.c_str(), &v)) {
            if (edited) *value = v;
            result = key == KRV_KEY_ENTER ? 0 : 1;
          } else if (edited && unreadable && !Trimmed(text).empty()) {
            // Handed to the caller, who says why it is not taken.
            *unreadable = Trimmed(text);
            result = 0;
          }
          break;
        case KRV_KEY_BACKSPACE:
          if (all_selected) {
            text.clear(), caret = 0;
          } else if (caret > 0) {
            text.erase(--caret, 1);
          }
          all_selected = false;
          edited = true;
          break;
        case KRV_KEY_DELETE:
          if (all_selected) {
            text.clear(), caret = 0;
          } else if (caret < text.size()) {
            text.erase(caret, 1);
          }
          all_selected = false;
          edited = true;
          break;
        case KRV_KEY_LEFT:
          if (caret > 0 && !all_selected) --caret;
          if (all_selected) caret = 0;
          all_selected = false;
          break;
        case KRV_KEY_RIGHT:
          if (caret < text.size() && !all_selected) ++caret;
          all_selected = false;
          break;
        case KRV_KEY_HOME: caret = 0, all_selected = false; break;
        case KRV_KEY_END: caret = text.size(), all_selected = false; break;
        default:
          if (Text_Char(key) && text.size() < 30) {
            if (all_selected) text.clear(), caret = 0;
            text.insert(caret++, 1, static_cast<char>(key));
            all_selected = false;
            edited = true;
          }
          break;
      }
    }
  }
  Screen_Restore_Block(&under);
  Active_Backend()->present();
  return result;
}

const char* KRVContextMenu_(const KRV_Menu_Entry* entries, int count) {
  if (!entries || count <= 0) return nullptr;
  constexpr int kFont = 0x1003, kRow = 20;
  int w = 60;
  for (int k = 0; k < count; ++k) {
    const char* t = entries[k].text ? entries[k].text : "";
    w = std::max(w, RFont_Text_Width(kFont, t, static_cast<int>(std::strlen(t))) + 30);
  }
  int x1 = _M_XPOS, y1 = _M_YPOS, x2 = x1 + w - 1, y2 = y1 + count * kRow + 3;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Screen_Block under = Screen_Save_Block(x1, y1, x2, y2);
  int highlight = -1;
  const char* chosen = nullptr;
  InitKRVMessage_();
  for (bool open = true; open;) {
    {
      Screen_Draw_State keep;
      pxFgc_(0xFFFFFF);
      pxRect_(x1, y1, x2, y2);
      pxFgc_(0x404040);
      Screen_Frame(x1, y1, x2, y2);
      Pop_RFont_(kFont);
      for (int k = 0; k < count; ++k) {
        int top = y1 + 2 + k * kRow;
        if (k == highlight) {
          pxFgc_(0x00508C);
          pxRect_(x1 + 2, top, x2 - 2, top + kRow - 1);
        }
        pxFgc_(k == highlight ? 0xFFFFFF : 0x000000);
        const char* t = entries[k].text ? entries[k].text : "";
        pxText_(x1 + 12, top + 14, t, static_cast<int>(std::strlen(t)));
      }
      Push_RFont_();
    }
    Host_Event e;
    Take_Host_Event(&e, -1);
    int row = -1;
    if (e.type == HOST_EV_MOVE || e.type == HOST_EV_DOWN || e.type == HOST_EV_UP)
      if (Inside(e.x, e.y, x1, y1 + 2, x2, y1 + 2 + count * kRow - 1)) row = (e.y - y1 - 2) / kRow;
    if (e.type == HOST_EV_MOVE) highlight = row;
    if (e.type == HOST_EV_DOWN) {
      if (row >= 0) chosen = entries[row].key;
      open = false;
    }
    while (open && hitkey_()) {
      int key = getkey_();
      if (key == KRV_KEY_ESC) open = false;
      if (key == KRV_KEY_DOWN) highlight = std::min(highlight + 1, count - 1);
      if (key == KRV_KEY_UP) highlight = std::max(highlight - 1, 0);
      if (key == KRV_KEY_ENTER && highlight >= 0) {
        chosen = entries[highlight].key;
        open = false;
      }
    }
  }
  // The press that closed the menu is consumed; wait for nothing else.
  Screen_Restore_Block(&under);
  Active_Backend()->present();
  return chosen;
}

int Get_UserSelected_SpecialCharacter_() {
  constexpr int kFont = 0x1003, kCell = 22, kColumns = 16;
  // The characters of code page 850 beyond ASCII that the font draws as text: no control
  // byte, whose PC symbol the list would not print and the job file's comment refuses.
  std::vector<int> codes;
  for (int c = 128; c < 256; ++c) {
    char32_t cp = RFont_Code_Point(static_cast<unsigned char>(c));
    bool box_drawing = cp >= 0x2500 && cp <= 0x25FF;  // frames and shades: no text
    if (!box_drawing && RFont_Has_Glyph(kFont, static_cast<unsigned char>(c))) codes.push_back(c);
  }
  int rows = (static_cast<int>(codes.size()) + kColumns - 1) / kColumns;
  int w = kColumns * kCell + 16, h = kSheetTitleHeight + 2 + rows * kCell + 16;
  int x1 = (_NPIXEL_X - w) / 2, y1 = (_NPIXEL_Y - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Screen_Block under = Screen_Save_Block(x1, y1, x2, y2);
  int gx = x1 + 8, gy = y1 + kSheetTitleHeight + 10;
  int bx1, by1, bx2, by2;
  {
    Screen_Draw_State keep;
    Draw_Sheet_Frame(x1, y1, x2, y2, "Sonderzeichen");
    Title_Button(x1, y1, x2, 0, 0, 0, 1, &bx1, &by1, &bx2, &by2);
    Pop_RFont_(kFont);
    for (size_t k = 0; k < codes.size(); ++k) {
      int cx = gx + static_cast<int>(k % kColumns) * kCell;
      int cy = gy + static_cast<int>(k / kColumns) * kCell;
      pxFgc_(0xFFFFFF);
      pxRect_(cx, cy, cx + kCell - 2, cy + kCell - 2);
      pxFgc_(0x000000);
      char ch = static_cast<char>(codes[k]);
      int cw = RFont_Text_Width(kFont, &ch, 1);
      pxText_(cx + (kCell - 1 - cw) / 2, cy + 15, &ch, 1);
    }
    Push_RFont_();
  }
  int result = -1;
  InitKRVMessage_();
  for (bool open = true; open;) {
    Host_Event e;
    Take_Host_Event(&e, -1);
    if (e.type == HOST_EV_DOWN && e.button == 1) {
      open = false;
      int col = (e.x - gx) / kCell, row = (e.y - gy) / kCell;
      if (e.x >= gx && e.y >= gy && col < kColumns) {
        size_t k = static_cast<size_t>(row * kColumns + col);
        if (k < codes.size()) result = codes[k];
      }
    }
    while (open && hitkey_())
      if (getkey_() == KRV_KEY_ESC) open = false;
  }
  Screen_Restore_Block(&under);
  Active_Backend()->present();
  return result;
}
