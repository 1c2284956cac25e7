#include "ui/viewinput.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "ui/texteditor.h"
#include "ui/viewarea.h"

namespace {

constexpr int kRowHeight = 13;
constexpr int kScrollBarWidth = 15;
constexpr int kArrowRepeatMs = 100;
constexpr int kScrollSteps = 10;
constexpr int kScrollStepMs = 30;
constexpr unsigned kDotted = 0xAAAAAAAAu;

// Event masks of the hover loop (press, move, wheel, modifier; with the short keys also
// keys) and of the drop-down list (press, move, wheel, key).
constexpr int kHoverMask = 0x84022;
constexpr int kHoverKeyMask = 0x94022;
constexpr int kListMask = 0x14022;

struct Screen_Pos {
  int X, Y;
};

Screen_Pos Item_Screen(const Scrollable_View_Area& a, const View_Item& item) {
  int ox, oy;
  View_Area_Origin(a, &ox, &oy);
  return {ox + item.x1, oy + item.y1};
}

bool Inside(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) &&
         y <= std::max(y1, y2);
}

bool In_Area(const Scrollable_View_Area& a, int x, int y) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  return Inside(x, y, dx + a.x1, dy + a.y1, dx + a.x2, dy + a.y2);
}

void Sync_Scroll(Scrollable_View_Area& a) {
  Inquire_Scrollable_Area_PS_(a.host_id, &a.scroll_x, &a.scroll_y);
}

void Redraw(Scrollable_View_Area& a) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  Draw_View_Area(0, a.scroll_x, a.scroll_y, dx + a.x1, dy + a.y1, dx + a.x2, dy + a.y2, &a);
}

void Wait_Release() {
  while (_M_LEFT) Get_Mouse_Event_();
}

int Label_Width(const View_Item& item) {
  if (!item.has_label || item.text.empty()) return -9;
  return RFont_Text_Width(item.font, item.text.data(), static_cast<int>(item.text.size()));
}

// Width of the editable box of a value cell or choice list, for hits and scrolling.
int Cell_Width(const View_Item& item) {
  return item.type == VIEW_VALUE_FIELD ? View_Value_Width(item) : item.box_width + 18;
}

bool Short_Keys_On() {
  const View_Short_Keys& k = Get_View_Short_Keys();
  return k.sheet_break || k.sheet_ok || k.sheet_help || k.sheet_jump;
}

// --- tooltip ---------------------------------------------------------------------------

void Show_Tooltip(const std::string& text, int mx, int my) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  Pop_RFont_(0x1000);
  int widest = 0;
  for (const std::string& l : lines)
    widest = std::max(widest, RFont_Text_Width(0x1000, l.data(), static_cast<int>(l.size())));
  int w = widest + 10, h = static_cast<int>(lines.size()) * _RFONT_HEIGHT + 5;
  int x = mx, y = my + 20;
  if (x + w > _NPIXEL_X - 9) x = _NPIXEL_X - 9 - w;
  if (y + h > _NPIXEL_Y - 9) y = _NPIXEL_Y - 9 - h;
  Screen_Draw_State keep;
  pxFullVwPt_();
  Save_Screen_Rectangle_(x, y, x + w, y + h);
  pxFgc_(Nearest_RGB_Color_(255, 255, 0));
  pxRect_(x, y, x + w, y + h);
  pxFgc_(_BLACK_CI);
  Screen_Frame(x, y, x + w, y + h);
  for (size_t k = 0; k < lines.size(); ++k)
    pxText_(x + 5, y + static_cast<int>(k + 1) * _RFONT_HEIGHT, lines[k].data(),
            static_cast<int>(lines[k].size()));
  Push_RFont_();
}

// --- drop-down list -----------------------------------------------------------------

struct Drop_Down {
  const View_Item* item;
  int X, Y;
  int left, right, top, bottom;
  int rows, count;
  int first = 0;    // first shown entry
  int hilite = -1;  // highlighted entry, -1 none
  int thumb_h = 0;  // 0: no scroll bar
  bool Has_Bar() const { return thumb_h > 0; }
  int Track() const { return bottom - top + 1 - thumb_h - 32; }
  int Thumb_Offset() const {
    if (!Has_Bar() || count <= rows) return 0;
    return static_cast<int>(std::lround(static_cast<double>(first) * Track() / (count - rows)));
  }
};

void Clamp_First(Drop_Down& d) { d.first = std::clamp(d.first, 0, std::max(d.count - d.rows, 0)); }

void Show_Hilite(Drop_Down& d) {
  if (d.hilite < 0) return;
  if (d.hilite < d.first) d.first = d.hilite;
  if (d.hilite >= d.first + d.rows) d.first = d.hilite - d.rows + 1;
  Clamp_First(d);
}

void Draw_Drop_Down(const Drop_Down& d) {
  int bg = Nearest_RGB_Color_(235, 255, 255);
  pxFgc_(bg);
  pxRect_(d.left, d.top, d.right, d.bottom);
  pxFgc_(_BLACK_CI);
  unsigned old = pxLPat_(kDotted);
  Screen_Frame(d.left, d.top, d.right, d.bottom);
  pxLPat_(old);
  Pop_RFont_(d.item->font);
  int text_right = d.Has_Bar() ? d.right - kScrollBarWidth : d.right;
  for (int r = 0; r < d.rows && d.first + r < d.count; ++r) {
    int k = d.first + r;
    int base = d.top + (r + 1) * kRowHeight;
    const Choice_Entry& e = d.item->entries[k];
    const char* text = e.text ? e.text : "";
    int n = 0;
    while (text[n]) ++n;
    if (k == d.hilite) {
      pxFgc_(Nearest_RGB_Color_(0, 80, 150));
      pxRect_(d.left + 1, base - 11, text_right - 1, base + 3);
      pxFgc_(bg);
    } else {
      pxFgc_(e.farbe);
    }
    pxText_(d.X, base, text, n);
  }
  Push_RFont_();
  if (d.Has_Bar()) {
    int bx1 = d.right - kScrollBarWidth + 1, bx2 = d.right - 1;
    pxFgc_(Nearest_RGB_Color_(201, 237, 237));
    pxRect_(bx1, d.top + 16, bx2, d.bottom - 16);
    pxFgc_(_BLACK_CI);
    Draw_View_Glyph(GLYPH_UP, bx1 + 1, d.top + 2);
    Draw_View_Glyph(GLYPH_DOWN, bx1 + 1, d.bottom - 13);
    int ty = d.top + 16 + d.Thumb_Offset();
    pxFgc_(bg);
    pxRect_(bx1, ty, bx2, ty + d.thumb_h - 1);
    pxFgc_(_BLACK_CI);
    Screen_Frame(bx1, ty, bx2, ty + d.thumb_h - 1);
  }
  pxFlsh_();
}

int Row_At(const Drop_Down& d, int my) {
  return std::clamp(d.first + (my - d.top - 2) / kRowHeight, 0, d.count - 1);
}

// Runs the drop-down list of the choice list at screen X, Y; 1 for a choice with Enter.
int Run_Drop_Down(const Scrollable_View_Area& a, const View_Item& item, int X, int Y) {
  if (item.count <= 0 || !item.entries || !item.variable) return 0;
  Drop_Down d{&item, X, Y, 0, 0, 0, 0, 0, item.count};
  Drop_Down_Place place = Place_Drop_Down(item.count, Y, _NPIXEL_Y);
  int w = (item.box_width + (item.box_width & 1)) + 32;
  d.left = X - 7;
  d.right = d.left + w - 1;
  d.top = place.top;
  d.rows = place.rows;
  d.bottom = d.top + place.height - 1;
  int index = std::clamp(*item.variable, 0, item.count - 1);
  d.hilite = index;
  if (d.rows < d.count) {
    d.thumb_h = std::max(d.rows * (place.height - 32) / d.count, 6);
    d.first = index - d.rows / 2;
    Clamp_First(d);
  }

  Screen_Draw_State keep;
  int bw = item.box_width + (item.box_width & 1);
  {
    int vx1, vy1, vx2, vy2;
    pxQVwPt_(&vx1, &vy1, &vx2, &vy2);
    pxVwPt_(a.x1, a.y1, a.x2, a.y2);
    pxFgc_(Nearest_RGB_Color_(255, 0, 0));
    Draw_View_Glyph(GLYPH_DOWN, X + bw + 10, Y - 10);
    pxVwPt_(vx1, vy1, vx2, vy2);
  }
  pxVwPt_(d.left, d.top, d.right, d.bottom);
  Save_Screen_Rectangle_(d.left, d.top, d.right, d.bottom);
  Save_Mouse_Position_();
  Pop_Mouse_Move_Restriction_(d.left, d.top, d.right, d.bottom);
  msStCu_((d.left + d.right) / 2, d.top + (index - d.first) * kRowHeight + 8);
  Draw_Drop_Down(d);

  int result = 0, chosen = -1;
  InitKRVMessage_();
  for (bool open = true; open;) {
    int bit = GetKRVMessage_(kListMask);
    int mx = _M_XPOS, my = _M_YPOS;
    bool inside = Inside(mx, my, d.left, d.top, d.right, d.bottom);
    bool in_bar = inside && d.Has_Bar() && mx > d.right - kScrollBarWidth;
    if (bit == KRV_MSG_KEY) {
      while (open && hitkey_()) {
        int key = getkey_();
        if (key == KRV_KEY_ENTER) {
          if (d.hilite >= 0) chosen = d.hilite;
          result = 1;
          open = false;
        } else if (key == KRV_KEY_UP || key == KRV_KEY_DOWN) {
          int from = d.hilite >= 0 ? d.hilite : index;
          d.hilite = std::clamp(from + (key == KRV_KEY_UP ? -1 : 1), 0, d.count - 1);
          Show_Hilite(d);
        } else {
          open = false;  // any other key closes the list unchanged
        }
      }
    } else if (bit == KRV_MSG_WHEEL) {
      if (inside && d.Has_Bar()) {
        d.first += _M_SCROLL > 0 ? -1 : 1;
        Clamp_First(d);
      }
    } else if (bit == KRV_MSG_LEFT_DOWN && in_bar) {
      int ty = d.top + 16 + d.Thumb_Offset();
      if (my <= d.top + kScrollBarWidth || my >= d.bottom - kScrollBarWidth) {
        int step = my <= d.top + kScrollBarWidth ? -1 : 1;
        while (_M_LEFT) {
          d.first += step;
          Clamp_First(d);
          Draw_Drop_Down(d);
          Get_Mouse_Event_(kArrowRepeatMs);
        }
      } else if (my < ty) {
        d.first = 0;
      } else if (my >= ty + d.thumb_h) {
        d.first = d.count - d.rows;
      } else {
        int grab = my - ty;
        double ratio = static_cast<double>(d.Track()) / std::max(d.count - d.rows, 1);
        while (_M_LEFT) {
          Get_Mouse_Event_();
          int offset = _M_YPOS - grab - (d.top + 16);
          d.first = ratio > 0 ? static_cast<int>((offset - 0.5) / ratio) : 0;
          Clamp_First(d);
          Draw_Drop_Down(d);
        }
      }
      Clamp_First(d);
    } else if (bit == KRV_MSG_LEFT_DOWN) {
      if (inside) chosen = Row_At(d, my);
      Wait_Release();
      open = false;
    } else if (inside) {
      d.hilite = Row_At(d, my);
    } else {
      d.hilite = -1;
    }
    if (open) Draw_Drop_Down(d);
  }
  if (chosen >= 0) *item.variable = chosen;
  Restore_Screen_Rectangle_();
  Push_Mouse_Move_Restriction_();
  Restore_Mouse_Position_();
  return result;
}

// Edits a value cell or choice list at screen X, Y; the editor's "go on" answer.
int Edit_Cell(Scrollable_View_Area& a, View_Item& item, int X, int Y) {
  int next = 0;
  if (item.type == VIEW_VALUE_FIELD) {
    if (!item.number) return 0;
    double typed = *item.number;
    std::string unreadable;
    Pop_RFont_(item.font);
    next = Short_Edit_Float_(X - 8, Y - 14, item.text.c_str(), &typed,
                             item.check ? &unreadable : nullptr);
    Push_RFont_();
    // A number the check refuses leaves the variable as it was and ends the chain of cells
    // there, so that the user sees which cell kept its value; so does a text that is none.
    if (!unreadable.empty()) {
      item.check(item.number, nullptr, unreadable.c_str());
      next = 0;
    } else if (typed != *item.number) {
      if (!item.check || item.check(item.number, &typed, nullptr))
        *item.number = typed;
      else
        next = 0;
    }
  } else {
    next = Run_Drop_Down(a, item, X, Y);
  }
  msStCu_(X, Y - 8);
  Redraw(a);
  return next;
}

// Scrolls the area so that the cell is visible with its margins.
void Scroll_To_Cell(Scrollable_View_Area& a, const View_Item& item) {
  int w = item.type == VIEW_VALUE_FIELD ? View_Value_Width(item) + 2 : Cell_Width(item);
  if (item.type == VIEW_VALUE_FIELD) w += w & 1;
  int sx = a.scroll_x, sy = a.scroll_y;
  if (item.y1 - sy < 13) sy = item.y1 - 13;
  if (item.x1 - sx < 9) sx = item.x1 - 9;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  int X = dx + a.x1 + item.x1 - sx, Y = dy + a.y1 + item.y1 - sy;
  if (X + w + 6 > dx + a.x2) sx += X + w + 6 - (dx + a.x2);
  if (Y + 5 > dy + a.y2) sy += Y + 5 - (dy + a.y2);
  sx = std::max(sx, 0);
  sy = std::max(sy, 0);
  if (sx != a.scroll_x || sy != a.scroll_y) View_Area_Set_Scroll(a, sx, sy);
}

bool Cell_Hit(const Scrollable_View_Area& a, const View_Item& item, int mx, int my) {
  Screen_Pos p = Item_Screen(a, item);
  int w = Cell_Width(item);
  if (!Inside(mx, my, p.X - 6, p.Y - 13, p.X + w + 6, p.Y + 5)) return false;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  // Only a cell shown whole takes a click.
  return item.y1 - a.scroll_y >= 12 && p.Y + 3 <= dy + a.y2;
}

// In-place edit of the clicked cell and of the enabled cells behind it while the editor
// asks to go on; 1.
int Edit_In_Place(Scrollable_View_Area& a, size_t start) {
  Wait_Release();
  while (hitkey_()) getkey_();
  Screen_Pos p = Item_Screen(a, a.items[start]);
  int next = Edit_Cell(a, a.items[start], p.X, p.Y);
  if (!next) return 1;
  for (size_t k = start + 1; k < a.items.size(); ++k) {
    View_Item& item = a.items[k];
    if ((item.type != VIEW_VALUE_FIELD && item.type != VIEW_CHOICE_LIST) ||
        !View_Item_Enabled(item))
      continue;
    if (item.type == VIEW_CHOICE_LIST && item.count <= 0) continue;
    Scroll_To_Cell(a, item);
    Redraw(a);
    Screen_Pos q = Item_Screen(a, item);
    if (!Edit_Cell(a, item, q.X, q.Y)) break;
  }
  Redraw(a);
  return 1;
}

}  // namespace

Drop_Down_Place Place_Drop_Down(int count, int Y, int screen_height) {
  Drop_Down_Place p;
  int H = count * kRowHeight + 6;
  int R = screen_height - Y;
  if (H < R - 30) {
    p.top = Y + 5;
    p.rows = count;
  } else if (H < Y - 30) {
    p.top = Y - H - 13;
    p.rows = count;
  } else if (R < Y) {
    p.rows = (Y - 48) / kRowHeight;
    p.top = (Y - 48) % kRowHeight + 29;
  } else {
    p.rows = (R - 48) / kRowHeight;
    p.top = Y + 5;
  }
  // On a small window the room can hold no row at all: one row, kept on the screen.
  p.rows = std::clamp(p.rows, 1, std::max(count, 1));
  p.height = p.rows * kRowHeight + 6;
  if (p.top + p.height > screen_height) p.top = screen_height - p.height;
  p.top = std::max(p.top, 0);
  return p;
}

void Hover_View_Area(int index) {
  Scrollable_View_Area* a = Get_View_Area(index);
  if (!a) return;
  Sync_Scroll(*a);
  bool keys = Short_Keys_On();
  int mask = keys ? kHoverKeyMask : kHoverMask;
  auto stop = [&](int bit) {
    return _M_LEFT || !In_Area(*a, _M_XPOS, _M_YPOS) || bit == KRV_MSG_WHEEL ||
           getkeymask_() == 1 || (keys && hitkey_());
  };
  for (int bit = 0;;) {
    if (stop(bit)) return;
    for (View_Item& item : a->items) {
      if (item.type != VIEW_PICTURE_BUTTON || !View_Item_Enabled(item)) continue;
      Screen_Pos p = Item_Screen(*a, item);
      auto on_button = [&]() {
        return Inside(_M_XPOS, _M_YPOS, p.X, p.Y, p.X + item.x2 - item.x1 - 1,
                      p.Y + item.y2 - item.y1 - 1);
      };
      if (!on_button()) continue;
      Draw_Picture_Button_Frame(*a, item, 2);
      if (item.cursor) setMouseCursor_(item.cursor);
      bool tip = !item.tooltip.empty();
      if (tip) Show_Tooltip(item.tooltip, _M_XPOS, _M_YPOS);
      int b = 0;
      do {
        b = GetKRVMessage_(mask);
      } while (!stop(b) && on_button());
      if (tip) {
        Screen_Draw_State keep;
        pxFullVwPt_();
        Restore_Screen_Rectangle_();
      }
      Draw_Picture_Button_Frame(*a, item, 1);
      if (item.cursor) setMouseCursor_(0);
      if (b == KRV_MSG_WHEEL || getkeymask_() == 1) return;
      break;
    }
    if (stop(0)) return;
    bit = GetKRVMessage_(mask);
  }
}

int Edit_View_Area(int index) {
  Scrollable_View_Area* a = Get_View_Area(index);
  if (!a) return 0;
  if (!_M_LEFT) Hover_View_Area(index);
  if (getkeymask_() == 1) return 0;
  if (!_M_LEFT) return 0;
  Sync_Scroll(*a);
  int mx = _M_XPOS, my = _M_YPOS;
  if (!In_Area(*a, mx, my)) {
    // The hover loop ended on a press elsewhere on the sheet (a host button, the close
    // box): that press belongs to the sheet.
    Leave_Left_Press_For_Sheet(mx, my);
    return 0;
  }
  for (size_t k = 0; k < a->items.size(); ++k) {
    View_Item& item = a->items[k];
    Screen_Pos p = Item_Screen(*a, item);
    switch (item.type) {
      case VIEW_CHECK_BOX:
      case VIEW_RADIO_BUTTON:
        if (!View_Item_Enabled(item)) break;
        if (!Inside(mx, my, p.X - 20, p.Y - 10, p.X + Label_Width(item), p.Y + 2)) break;
        if (item.variable) {
          if (item.type == VIEW_CHECK_BOX)
            *item.variable = *item.variable == 0 ? 1 : 0;
          else
            *item.variable = item.value;
        }
        Redraw(*a);
        Wait_Release();
        return 1;
      case VIEW_PICTURE_BUTTON: {
        if (!View_Item_Enabled(item)) break;
        int w = item.x2 - item.x1, h = item.y2 - item.y1;
        if (!Inside(mx, my, p.X, p.Y, p.X + w - 1, p.Y + h - 1)) break;
        Draw_Picture_Button_Frame(*a, item, 3);
        pxFlsh_();
        Wait_Release();
        Draw_Picture_Button_Frame(*a, item, 1);
        if (item.variable) *item.variable = item.value;
        Redraw(*a);
        return 1;
      }
      case VIEW_CLICK_AREA:
        if (!Inside(mx, my, p.X, p.Y, p.X + item.x2 - item.x1, p.Y + item.y2 - item.y1)) break;
        if (item.variable) *item.variable = item.value;
        Redraw(*a);
        Wait_Release();
        return 1;
      case VIEW_TEXT_EDITOR:
        if (!Inside(mx, my, p.X, p.Y, p.X + item.x2 - item.x1, p.Y + item.y2 - item.y1)) break;
        Run_Text_Editor(*a, item);
        return 0;
      case VIEW_VALUE_FIELD:
      case VIEW_CHOICE_LIST:
        if (!View_Item_Enabled(item) || !Cell_Hit(*a, item, mx, my)) break;
        // A list without entries has nothing to choose from: it does not open.
        if (item.type == VIEW_CHOICE_LIST && item.count <= 0) break;
        return Edit_In_Place(*a, k);
      default: break;
    }
  }
  Wait_Release();
  return 0;
}

void Scroll_View_Area_To(int index, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area* a = Get_View_Area(index);
  if (!a) return;
  Sync_Scroll(*a);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, a->content_w);
  y2 = std::min(y2, a->content_h);
  int W = a->x2 - a->x1, H = a->y2 - a->y1;
  int sx = a->scroll_x, sy = a->scroll_y;
  if (x1 >= sx && x2 <= sx + W && y1 >= sy && y2 <= sy + H) return;
  auto target = [](int lo, int hi, int view, int origin, int content) {
    if (hi - lo < view && lo >= origin) lo = hi - view;
    lo = std::max(lo, 0);
    return std::min(lo, std::max(content - view, 0));
  };
  int tx = target(x1, x2, W, sx, a->content_w);
  int ty = target(y1, y2, H, sy, a->content_h);
  for (int k = 1; k <= kScrollSteps; ++k) {
    a->scroll_x = sx + k * (tx - sx) / kScrollSteps;
    a->scroll_y = sy + k * (ty - sy) / kScrollSteps;
    Update_View_Area(index);
    KRVSleep_(kScrollStepMs);
  }
}
