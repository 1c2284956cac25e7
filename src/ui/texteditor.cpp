#include "ui/texteditor.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "ui/viewarea.h"

namespace {

// The editor that is running; the special-character handler inserts into it.
Text_Editor_State* g_running = nullptr;

constexpr int kClipboardSize = 5000;
// Pointer moves up to this many pixels after the press are not yet a drag.
constexpr int kDragSlack = 5;
constexpr int kDragScrollPauseMs = 50;
// Events the editor waits for: left and right press, wheel, key.
constexpr int kEditorMask = 0x1400a;

int Width(const Text_Editor_State& st, int from, int n) {
  return n > 0 ? RFont_Text_Width(st.font, st.text + from, n) : 0;
}

int Line_Count(const Text_Editor_State& st) { return static_cast<int>(st.lines.size()) - 1; }

// Index of the laid-out line holding position p (the last line for the end).
int Line_Of(const Text_Editor_State& st, int p) {
  int L = Line_Count(st);
  for (int i = 0; i < L; ++i)
    if (p < st.lines[i + 1]) return i;
  return std::max(L - 1, 0);
}

int Last_Char(const Text_Editor_State& st) { return std::max(st.length - 1, 0); }

void Clamp_Cursor(Text_Editor_State& st) { st.cursor = std::clamp(st.cursor, 0, Last_Char(st)); }

bool Has_Selection(const Text_Editor_State& st) {
  return st.sel_start >= 0 && st.sel_end > st.sel_start;
}

void Clear_Selection(Text_Editor_State& st) { st.sel_start = st.sel_end = -1; }

int Box_Width(const Text_Editor_State& st) { return st.x2 - st.x1 - 20; }

// Clip to the box shrunk by one pixel, inside the viewport the caller set.
void Clip_Box(const Text_Editor_State& st, int vx1, int vy1, int vx2, int vy2) {
  pxVwPt_(std::max(vx1, st.x1 + 1), std::max(vy1, st.y1 + 1), std::min(vx2, st.x2 - 1),
          std::min(vy2, st.y2 - 1));
}

void Draw_Lines(Text_Editor_State& st) {
  pxFgc_(st.background);
  pxRect_(st.x1 + 1, st.y1 + 1, st.x2 - 1, st.y2 - 1);
  st.visible_lines = (st.y2 - st.y1 - 22) / kEditorLineHeight;
  Layout_Text_Editor(st, Box_Width(st));
  int L = Line_Count(st);
  Pop_RFont_(st.font);
  int x = st.x1 + kEditorTextIndent;
  for (int i = st.first_line; i < L && i <= st.first_line + st.visible_lines; ++i) {
    int p = st.lines[i], n = st.lines[i + 1] - p;
    int base = st.y1 + kEditorFirstBaseline + (i - st.first_line) * kEditorLineHeight;
    if (Has_Selection(st) && st.sel_start < p + n && st.sel_end > p) {
      int a = std::max(st.sel_start, p), b = std::min(st.sel_end, p + n);
      pxFgc_(Nearest_RGB_Color_(153, 180, 209));
      pxRect_(x + Width(st, p, a - p) + 1, base - 10, x + Width(st, p, b - p) + 1, base + 2);
    }
    int shown = n;
    if (shown > 0 && st.text[p + shown - 1] == '\n') --shown;
    pxFgc_(st.text_colour);
    pxText_(x, base, st.text + p, shown);
  }
  Push_RFont_();
}

void Caret(Text_Editor_State& st, int on) {
  if (!on) {
    if (st.caret_x) {
      pxFgc_(st.background);
      pxLine_(st.caret_x, st.caret_y - 10, st.caret_x, st.caret_y + 4);
    }
    st.caret_x = 0;
    return;
  }
  int i = Line_Of(st, st.cursor);
  if (i < st.first_line || i > st.first_line + st.visible_lines) {
    st.caret_x = 0;
    return;
  }
  int p = st.lines.empty() ? 0 : st.lines[i];
  int x = st.x1 + kEditorTextIndent;
  if (st.cursor > p) x += Width(st, p, st.cursor - p) + 2;
  int base = st.y1 + kEditorFirstBaseline + (i - st.first_line) * kEditorLineHeight;
  pxFgc_(Nearest_RGB_Color_(0, 0, 255));
  pxLine_(x, base - 10, x, base + 4);
  st.caret_x = x;
  st.caret_y = base;
}

void Indicators(Text_Editor_State& st) {
  if (st.capacity > 0) {
    int n = static_cast<int>(static_cast<long long>(st.x2 - st.x1 - 7) * st.length / st.capacity);
    if (n > 0) {
      pxFgc_(Nearest_RGB_Color_(255, 140, 140));
      pxRect_(st.x1 + 2, st.y2 - 3, st.x1 + 2 + n - 1, st.y2 - 2);
    }
  }
  int L = Line_Count(st);
  if (L > 0 && L >= st.visible_lines) {
    int span = st.y2 - st.y1 - 4;
    int a = st.first_line * span / L;
    int b = (st.first_line + st.visible_lines + 1) * span / L;
    pxFgc_(Nearest_RGB_Color_(88, 199, 143));
    pxRect_(st.x2 - 3, st.y1 + 2 + a, st.x2 - 2, st.y1 + 2 + std::min(b, span));
  }
}

// Redraws text, caret and indicators of the running editor.
void Redraw(Text_Editor_State& st) {
  st.caret_x = 0;
  Draw_Lines(st);
  Caret(st, 1);
  Indicators(st);
}

void Cursor_From_Mouse(Text_Editor_State& st, int mx, int my) {
  int L = Line_Count(st);
  if (L <= 0) {
    st.cursor = 0;
    return;
  }
  int i = (my - st.y1 - 7) / kEditorLineHeight + st.first_line;
  if (my - st.y1 - 7 < 0) i = st.first_line - 1;
  if (i >= L) {
    st.cursor = Last_Char(st);
    return;
  }
  i = std::clamp(i, 0, L - 1);
  int p = st.lines[i], end = st.lines[i + 1];
  int last = end - 1;  // the line's last character
  int x0 = st.x1 + kEditorTextIndent;
  int c = p;
  for (int k = p; k < last && st.text[k] != '\n'; ++k) {
    int here = x0 + Width(st, p, k - p) + 2;
    int next = x0 + Width(st, p, k + 1 - p) + 2;
    if (mx <= here) break;
    c = (mx - here < next - mx) ? k : k + 1;
    if (mx < next) break;
  }
  st.cursor = std::min(c, last);
  Clamp_Cursor(st);
}

void Keep_Cursor_Visible(Text_Editor_State& st) {
  int i = Line_Of(st, st.cursor);
  if (i < st.first_line) st.first_line = i;
  if (i - st.first_line > st.visible_lines) st.first_line = i - st.visible_lines;
}

void Move_Lines(Text_Editor_State& st, int d) {
  int L = Line_Count(st);
  int i = Line_Of(st, st.cursor);
  if ((d < 0 && i == 0) || (d > 0 && i >= L - 1)) return;
  int j = std::clamp(i + d, 0, L - 1);
  int old_w = Width(st, st.lines[i], st.cursor - st.lines[i]);
  int p = st.lines[j], end = st.lines[j + 1];
  int c = p;
  while (c < end && st.text[c] != '\n' && Width(st, p, c - p) + 3 <= old_w) ++c;
  st.cursor = c;
}

void Delete_Selection(Text_Editor_State& st) {
  int s = st.sel_start, e = st.sel_end;
  std::memmove(st.text + s, st.text + e, static_cast<size_t>(st.length - e));
  std::memset(st.text + st.length - (e - s), 0, static_cast<size_t>(e - s));
  st.cursor = s;
  Clear_Selection(st);
  st.length = static_cast<int>(std::strlen(st.text));
}

// Inserts one character at the cursor. The text holds no control byte but its line feeds:
// a carriage return is a line end, a tab a blank, and any other control byte (pasted from
// the clipboard) is dropped; the comment's job file refuses them, and the list prints them
// as nothing.
void Insert_Char(Text_Editor_State& st, int c) {
  if (c == '\r') c = '\n';
  if (c == '\t') c = ' ';
  if ((c < 0x20 && c != '\n') || c == 0x7F) return;
  if (Has_Selection(st)) Delete_Selection(st);
  if (st.length >= st.capacity) return;
  std::memmove(st.text + st.cursor + 1, st.text + st.cursor,
               static_cast<size_t>(st.length - st.cursor));
  st.text[st.cursor] = static_cast<char>(c);
  ++st.cursor;
  ++st.length;
  st.text[st.length] = '\0';
}

void Backspace(Text_Editor_State& st) {
  if (Has_Selection(st)) return Delete_Selection(st);
  if (st.cursor <= 0) return;
  std::memmove(st.text + st.cursor - 1, st.text + st.cursor,
               static_cast<size_t>(st.length - st.cursor));
  --st.length;
  st.text[st.length] = '\0';
  --st.cursor;
}

void Delete(Text_Editor_State& st) {
  if (Has_Selection(st)) return Delete_Selection(st);
  if (st.cursor >= st.length - 1) return;  // the final character stays
  std::memmove(st.text + st.cursor, st.text + st.cursor + 1,
               static_cast<size_t>(st.length - st.cursor - 1));
  --st.length;
  st.text[st.length] = '\0';
}

void Copy_Selection(const Text_Editor_State& st) {
  if (!Has_Selection(st)) return;
  std::string copy(st.text + st.sel_start, static_cast<size_t>(st.sel_end - st.sel_start));
  KRVSetClipboardText_(copy.c_str());
}

void Paste(Text_Editor_State& st) {
  if (Has_Selection(st)) Delete_Selection(st);
  static char buffer[kClipboardSize];
  int n = KRVGetClipboardText_(buffer, kClipboardSize);
  for (int k = 0; k < n && st.length < st.capacity; ++k)
    if (buffer[k] != '\n' || k == 0 || buffer[k - 1] != '\r')  // CRLF: one line end
      Insert_Char(st, static_cast<unsigned char>(buffer[k]));
}

// One key of the editor; 1 when the text changed.
int Key(Text_Editor_State& st, int key) {
  int L = Line_Count(st);
  int i = Line_Of(st, st.cursor);
  switch (key) {
    case 1:  // Ctrl+A: all but the final character
      st.sel_start = 0;
      st.sel_end = Last_Char(st);
      st.cursor = st.sel_end;
      return 0;
    case 3: Copy_Selection(st); return 0;
    case 24:
      Copy_Selection(st);
      if (Has_Selection(st)) Delete_Selection(st);
      return 1;
    case 22: Paste(st); return 1;
    case KRV_KEY_BACKSPACE: Backspace(st); return 1;
    case KRV_KEY_DELETE: Delete(st); return 1;
    default: break;
  }
  if (key == KRV_KEY_ENTER || (key >= 32 && key <= 255)) {
    Insert_Char(st, key == KRV_KEY_ENTER ? '\n' : key);
    return 1;
  }
  bool moved = true;
  switch (key) {
    case KRV_KEY_LEFT: --st.cursor; break;
    case KRV_KEY_RIGHT: ++st.cursor; break;
    case KRV_KEY_UP: Move_Lines(st, -1); break;
    case KRV_KEY_DOWN: Move_Lines(st, 1); break;
    case KRV_KEY_PGUP: Move_Lines(st, -std::max(st.visible_lines, 1)); break;
    case KRV_KEY_PGDN: Move_Lines(st, std::max(st.visible_lines, 1)); break;
    case KRV_KEY_HOME:
      if (L > 0) st.cursor = st.lines[i];
      break;
    case KRV_KEY_END:
      if (L > 0) st.cursor = st.lines[i + 1] - 1;
      break;
    case KRV_KEY_CTRL_HOME: st.cursor = 0; break;
    case KRV_KEY_CTRL_END: st.cursor = Last_Char(st); break;
    default: moved = false; break;
  }
  if (moved) Clear_Selection(st);
  Clamp_Cursor(st);
  return 0;
}

bool Inside(const Text_Editor_State& st, int x, int y) {
  return x >= st.x1 && x <= st.x2 && y >= st.y1 && y <= st.y2;
}

void Drag(Text_Editor_State& st) {
  int anchor = st.cursor;
  int px = _M_XPOS, py = _M_YPOS;
  bool dragging = false;
  while (_M_LEFT) {
    int L = Line_Count(st);
    bool below = _M_YPOS >= st.y2, above = _M_YPOS <= st.y1;
    int bit = Get_Mouse_Event_((dragging && (below || above)) ? kDragScrollPauseMs : -1);
    if (!_M_LEFT) break;
    if (!dragging && std::abs(_M_XPOS - px) <= kDragSlack && std::abs(_M_YPOS - py) <= kDragSlack)
      continue;
    dragging = true;
    if (_M_YPOS >= st.y2 && st.first_line + st.visible_lines < L - 1) {
      ++st.first_line;
      KRVSleep_(kDragScrollPauseMs);
    } else if (_M_YPOS <= st.y1 && st.first_line > 0) {
      --st.first_line;
      KRVSleep_(kDragScrollPauseMs);
    }
    (void)bit;
    Cursor_From_Mouse(st, _M_XPOS, _M_YPOS);
    st.sel_start = std::min(anchor, st.cursor);
    st.sel_end = std::max(anchor, st.cursor);
    Redraw(st);
  }
  if (!dragging || !Has_Selection(st)) Clear_Selection(st);
}

}  // namespace

int Editor_Line_Length(const char* text, int p, int end, int width, int font) {
  if (p >= end) return 0;
  if (text[p] == '\n') return 1;
  int q = p + 1;
  int w = RFont_Text_Width(font, text + p, 1);
  while (q < end && text[q] != '\n' && w <= width) {
    w += RFont_Text_Width(font, text + q, 1);
    ++q;
  }
  if (w > width) {
    for (int k = q - 1; k > p; --k)
      if (text[k] == ' ') return k + 1 - p;
    return q - p;
  }
  if (q < end && text[q] == '\n') return q + 1 - p;
  return q - p;
}

void Layout_Text_Editor(Text_Editor_State& st, int width) {
  st.lines.clear();
  int p = 0;
  while (p < st.length) {
    st.lines.push_back(p);
    p += std::max(Editor_Line_Length(st.text, p, st.length, width, st.font), 1);
  }
  st.lines.push_back(st.length);
}

Text_Editor_State* Create_Text_Editor_State(char* buffer, int capacity, int text_colour,
                                            int background, View_Item* item) {
  Text_Editor_State* st = new Text_Editor_State;
  st->lines.reserve(50);
  st->text = buffer;
  st->capacity = capacity;
  st->length = static_cast<int>(std::strlen(buffer));
  st->text_colour = text_colour;
  st->background = background;
  st->item = item;
  return st;
}

void Draw_Text_Editor(Text_Editor_State& st, int x1, int y1, int x2, int y2, int frame,
                      int enabled) {
  st.x1 = x1;
  st.y1 = y1;
  st.x2 = x2;
  st.y2 = y2;
  st.length = static_cast<int>(std::strlen(st.text));
  int vx1, vy1, vx2, vy2;
  pxQVwPt_(&vx1, &vy1, &vx2, &vy2);
  if (frame) {
    pxFgc_(enabled ? _BLACK_CI : View_Grey());
    Draw_View_Dotted_Frame(x1, y1, x2, y2);
  }
  Clip_Box(st, vx1, vy1, vx2, vy2);
  Draw_Lines(st);
  if (g_running == &st) {
    Caret(st, 1);
    Indicators(st);
  }
  pxVwPt_(vx1, vy1, vx2, vy2);
}

void Run_Text_Editor(Scrollable_View_Area& area, View_Item& item) {
  if (!item.editor) return;
  Text_Editor_State& st = *item.editor;
  st.length = static_cast<int>(std::strlen(st.text));
  // The caret needs a final character to stand on.
  if (st.length == 0 && st.capacity >= 1) {
    st.text[0] = '\n';
    st.length = 1;
  }
  int ox, oy;
  View_Area_Origin(area, &ox, &oy);
  st.x1 = ox + item.x1;
  st.y1 = oy + item.y1;
  st.x2 = ox + item.x2;
  st.y2 = oy + item.y2;
  Screen_Draw_State keep;
  pxVwPt_(area.x1, area.y1, area.x2, area.y2);
  int vx1, vy1, vx2, vy2;
  pxQVwPt_(&vx1, &vy1, &vx2, &vy2);
  Clip_Box(st, vx1, vy1, vx2, vy2);
  g_running = &st;
  Clear_Selection(st);
  Draw_Lines(st);
  Cursor_From_Mouse(st, _M_XPOS, _M_YPOS);
  Caret(st, 1);
  Indicators(st);
  while (_M_LEFT) Get_Mouse_Event_();
  InitKRVMessage_();
  for (;;) {
    int bit = GetKRVMessage_(kEditorMask);
    int L = Line_Count(st);
    if (bit == KRV_MSG_WHEEL) {
      if (_M_SCROLL > 0 && st.first_line > 0) {
        --st.first_line;
        Move_Lines(st, -1);
      } else if (_M_SCROLL < 0 && st.first_line + st.visible_lines < L - 1) {
        ++st.first_line;
        Move_Lines(st, 1);
      }
      Clamp_Cursor(st);
    } else if (bit == KRV_MSG_LEFT_DOWN) {
      if (!Inside(st, _M_XPOS, _M_YPOS)) {
        // The press that ends the edit also counts for the sheet (a button beside the box).
        Leave_Left_Press_For_Sheet(_M_XPOS, _M_YPOS);
        break;
      }
      Clear_Selection(st);
      Cursor_From_Mouse(st, _M_XPOS, _M_YPOS);
      Redraw(st);
      Drag(st);
    } else if (bit == KRV_MSG_RIGHT_DOWN) {
      static const KRV_Menu_Entry kMenu[] = {{"Sonderzeichen", "_SPEC"}};
      const char* key = KRVContextMenu_(kMenu, 1);
      if (key && std::strcmp(key, "_SPEC") == 0 && g_running) {
        int c = Get_UserSelected_SpecialCharacter_();
        if (c > 0) Insert_Char(*g_running, c);
      }
      Clip_Box(st, vx1, vy1, vx2, vy2);
      Layout_Text_Editor(st, Box_Width(st));
      Keep_Cursor_Visible(st);
    } else if (bit == KRV_MSG_KEY) {
      while (hitkey_()) {
        int changed = Key(st, getkey_());
        if (changed) {
          Layout_Text_Editor(st, Box_Width(st));
          Clamp_Cursor(st);
        }
        Keep_Cursor_Visible(st);
      }
    }
    Redraw(st);
  }
  Caret(st, 0);
  st.first_line = 0;
  Clear_Selection(st);
  g_running = nullptr;
  Draw_Lines(st);
}
