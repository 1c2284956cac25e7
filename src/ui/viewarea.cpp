#include "ui/viewarea.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "platform/bitmaps.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "platform/window.h"
#include "ui/texteditor.h"

View_Item::View_Item() = default;
View_Item::~View_Item() = default;
View_Item::View_Item(View_Item&&) noexcept = default;
View_Item& View_Item::operator=(View_Item&&) noexcept = default;

namespace {

std::array<Scrollable_View_Area, kViewAreaCount> g_areas;
bool g_started = false;
int g_background = 0;
int g_grey = 0;
View_Short_Keys g_keys;

// Slider strip of the host, taken off the area's rectangle.
constexpr int kSliderStrip = 17;

// Margins of the content extent around an item.
constexpr int kExtentMargin = 10;
constexpr int kEditorExtentMargin = 4;

// A text drawn below the area's bottom still shows its upper part down to this many pixels.
constexpr int kTextBelowBottom = 12;

// Dotted frames of cells and lists.
constexpr unsigned kDotted = 0xAAAAAAAAu;

// --- glyphs, 2 bytes a row, most significant bit leftmost --------------------------------

constexpr unsigned char kBox[13 * 2] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80,
                                        0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08,
                                        0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
constexpr unsigned char kTick[13 * 2] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x30, 0x00,
                                         0x70, 0x20, 0xE0, 0x31, 0xC0, 0x3B, 0x80, 0x1F, 0x00,
                                         0x0E, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kCircle[12 * 2] = {0x0F, 0x00, 0x30, 0xC0, 0x40, 0x20, 0x40, 0x20,
                                           0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10,
                                           0x40, 0x20, 0x40, 0x20, 0x30, 0xC0, 0x0F, 0x00};
constexpr unsigned char kDot[12 * 2] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00,
                                        0x0F, 0x00, 0x1F, 0x80, 0x1F, 0x80, 0x0F, 0x00,
                                        0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kDown[12 * 2] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0xE0,
                                         0x3F, 0xC0, 0x1F, 0x80, 0x0F, 0x00, 0x06, 0x00,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kUp[12 * 2] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0x06, 0x00, 0x0F, 0x00, 0x1F, 0x80, 0x3F, 0xC0,
                                       0x7F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

void Start_Layer() {
  if (g_started) return;
  g_started = true;
  g_background = Nearest_RGB_Color_(255, 251, 240);
  g_grey = Nearest_RGB_Color_(190, 190, 190);
  const char* names[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                          "UseSheetJumpShortKey"};
  int* fields[4] = {&g_keys.sheet_break, &g_keys.sheet_ok, &g_keys.sheet_help, &g_keys.sheet_jump};
  for (int k = 0; k < 4; ++k) {
    char buffer[64];
    *fields[k] = 0;
    if (KRVGetUserString_(names[k], buffer, sizeof buffer) &&
        std::sscanf(buffer, "%d", fields[k]) != 1)
      *fields[k] = 0;
  }
}

// The record of an area in use, null otherwise.
Scrollable_View_Area* Area(int index) {
  if (index < 0 || index >= kViewAreaCount) return nullptr;
  Scrollable_View_Area& a = g_areas[index];
  return a.host_id < 0 ? nullptr : &a;
}

int Width(int font, const std::string& text) {
  return RFont_Text_Width(font, text.data(), static_cast<int>(text.size()));
}

int Even(int w) { return w + (w & 1); }

void Grow(Scrollable_View_Area& a, int w, int h) {
  a.content_w = std::max(a.content_w, w);
  a.content_h = std::max(a.content_h, h);
}

// Extent of an item with a rectangle and the 10-pixel margin.
void Grow_Box(Scrollable_View_Area& a, int x1, int y1, int x2, int y2) {
  Grow(a, std::max(x1, x2) + kExtentMargin, std::max(y1, y2) + kExtentMargin);
}

View_Item& Append(Scrollable_View_Area& a, int type, int x1, int y1, int colour) {
  a.items.emplace_back();
  View_Item& item = a.items.back();
  item.type = type;
  item.x1 = x1;
  item.y1 = y1;
  item.colour = colour;
  return item;
}

// Font code without the style bits; bold (1) where the bit is set.
int Plain_Font(int font) { return font & 0xFFFF; }
int Bold_Style(int font) { return (font & kFontBold) ? 1 : 0; }

void Rgb(int handle, int* r, int* g, int* b) { KRVColor_RGB_(handle, r, g, b); }

// Colour mixed from the background (share) and the text colour, channel by channel.
int Mix(int background, int colour, double share) {
  int br, bg, bb, cr, cg, cb;
  Rgb(background, &br, &bg, &bb);
  Rgb(colour, &cr, &cg, &cb);
  return Nearest_RGB_Color_(static_cast<int>(share * br + (1.0 - share) * cr),
                            static_cast<int>(share * bg + (1.0 - share) * cg),
                            static_cast<int>(share * bb + (1.0 - share) * cb));
}

void Text(int font, int x, int y, const std::string& text) {
  Pop_RFont_(font);
  pxText_(x, y, text.data(), static_cast<int>(text.size()));
  Push_RFont_();
}

bool Overlaps(int x1, int y1, int x2, int y2, int ax1, int ay1, int ax2, int ay2) {
  return std::max(x1, x2) >= ax1 && std::min(x1, x2) <= ax2 && std::max(y1, y2) >= ay1 &&
         std::min(y1, y2) <= ay2;
}

void Draw_Label_Glyph(const View_Item& item, int X, int Y, int colour) {
  if (item.has_label && !item.text.empty()) {
    pxFgc_(colour);
    Text(item.font, X, Y, item.text);
    if (item.style == 1) Text(item.font, X + 1, Y, item.text);
  }
  pxFgc_(colour);
  if (item.type == VIEW_CHECK_BOX) {
    Draw_View_Glyph(GLYPH_BOX, X - 20, Y - 10);
    if (item.variable && *item.variable) Draw_View_Glyph(GLYPH_TICK, X - 20, Y - 10);
  } else {
    Draw_View_Glyph(GLYPH_CIRCLE, X - 20, Y - 10);
    if (item.variable && *item.variable == item.value) Draw_View_Glyph(GLYPH_DOT, X - 20, Y - 10);
  }
}

void Draw_Value_Cell(const View_Item& item, int X, int Y) {
  std::string text = View_Value_Text(item);
  int w = View_Value_Width(item);
  int enabled = View_Item_Enabled(item);
  if (enabled) {
    pxFgc_(0xFFFFFF);
    pxRect_(X - 6, Y - 13, X + w + 6, Y + 5);
  }
  // In the caller's colour also where it is wider than the format's field: the value is
  // shown as it is (red is the sheets' mark of what does not act).
  pxFgc_(item.colour);
  Text(item.font, X, Y, text);
  if (item.style == 1) Text(item.font, X + 1, Y, text);
  pxFgc_(enabled ? _BLACK_CI : g_grey);
  Draw_View_Dotted_Frame(X - 7, Y - 13, X + w + 7, Y + 5);
}

void Draw_Choice_List(const View_Item& item, int X, int Y) {
  int w = Even(item.box_width);
  int enabled = View_Item_Enabled(item);
  if (enabled) {
    pxFgc_(0xFFFFFF);
    pxRect_(X - 6, Y - 13, X + w + 24, Y + 5);
  }
  // A list without entries shows an empty box.
  if (item.count > 0 && item.variable && *item.variable >= 0 && *item.variable < item.count) {
    const Choice_Entry& e = item.entries[*item.variable];
    int vx1, vy1, vx2, vy2;
    pxQVwPt_(&vx1, &vy1, &vx2, &vy2);
    pxVwPt_(vx1, vy1, std::min(vx2, X + w + 6), vy2);
    pxFgc_(e.farbe);
    std::string text = e.text ? e.text : "";
    Text(item.font, X, Y, text);
    if (item.style == 1) Text(item.font, X + 1, Y, text);
    pxVwPt_(vx1, vy1, vx2, vy2);
  }
  pxFgc_(enabled ? _BLACK_CI : g_grey);
  Draw_View_Dotted_Frame(X - 7, Y - 13, X + w + 25, Y + 5);
  Draw_View_Glyph(GLYPH_DOWN, X + w + 10, Y - 10);
}

void Draw_Text_Item(const Scrollable_View_Area& a, const View_Item& item, int X, int Y) {
  if (Y < a.y1 || Y > a.y2 + kTextBelowBottom || X > a.x2) return;
  if (item.style == 2 || item.style == 3) {
    pxFgc_(Mix(a.background, item.colour, item.style == 2 ? 0.65 : 0.90));
    Text(item.font, X + 1, Y, item.text);
  }
  pxFgc_(item.colour);
  Text(item.font, X, Y, item.text);
  if (item.style == 1) Text(item.font, X + 1, Y, item.text);
}

}  // namespace

int View_Default_Background() {
  Start_Layer();
  return g_background;
}

int View_Grey() {
  Start_Layer();
  return g_grey;
}

Scrollable_View_Area* Get_View_Area(int index) { return Area(index); }

const View_Short_Keys& Get_View_Short_Keys() { return g_keys; }

void Draw_View_Dotted_Frame(int x1, int y1, int x2, int y2) {
  unsigned old = pxLPat_(kDotted);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x2, y2, x1, y2);
  pxLine_(x1, y2, x1, y1);
  pxLPat_(old);
}

void Draw_View_Glyph(int which, int x, int y) {
  switch (which) {
    case GLYPH_BOX: pxMask_(x, y, x + 12, y + 12, kBox, 2); break;
    case GLYPH_TICK: pxMask_(x, y, x + 12, y + 12, kTick, 2); break;
    case GLYPH_CIRCLE: pxMask_(x, y, x + 11, y + 11, kCircle, 2); break;
    case GLYPH_DOT: pxMask_(x, y, x + 11, y + 11, kDot, 2); break;
    case GLYPH_DOWN: pxMask_(x, y, x + 11, y + 11, kDown, 2); break;
    case GLYPH_UP: pxMask_(x, y, x + 11, y + 11, kUp, 2); break;
    default: break;
  }
}

int Create_View_Area(int x1, int y1, int x2, int y2, int h_slider, int v_slider) {
  Start_Layer();
  int index = -1;
  for (int k = 0; k < kViewAreaCount && index < 0; ++k)
    if (g_areas[k].host_id < 0) index = k;
  if (index < 0) {
    std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stderr);
    return -1;
  }
  if (v_slider) x2 -= kSliderStrip;
  if (h_slider) y2 -= kSliderStrip;
  Scrollable_View_Area& a = g_areas[index];
  a = Scrollable_View_Area();
  a.x1 = x1;
  a.y1 = y1;
  a.x2 = x2;
  a.y2 = y2;
  a.background = g_background;
  a.frame = 1;
  int id = Add_Scrollable_Area_to_PS_(x1, y1, x2, y2, 1, 0, 10, 10, Draw_View_Area, &a, 1);
  if (id < 0) return -1;
  a.host_id = id;
  if (v_slider) {
    a.vslider = Add_VSlider_to_Scrollable_Area_(id, 5, 10, -1, 0);
    Set_VSlider_Speed_(a.vslider, 0.1);
  }
  if (h_slider) {
    a.hslider = Add_HSlider_to_Scrollable_Area_(id, 5, 10, -1, 0);
    Set_HSlider_Speed_(a.hslider, 0.1);
  }
  return index;
}

void Clear_View_Area(int index) {
  Scrollable_View_Area* a = Area(index);
  if (!a) return;
  Inquire_Scrollable_Area_PS_(a->host_id, &a->scroll_x, &a->scroll_y);
  a->items.clear();
  a->content_w = 0;
  a->content_h = 0;
}

void Destroy_View_Area(int index) {
  Scrollable_View_Area* a = Area(index);
  if (!a) return;
  Clear_View_Area(index);
  a->host_id = -1;
}

void View_Area_Set_Scroll(Scrollable_View_Area& a, int sx, int sy) {
  Set_Scrollable_Area_PS_(a.host_id, sx, sy);
  Inquire_Scrollable_Area_PS_(a.host_id, &a.scroll_x, &a.scroll_y);
  if (a.vslider) Change_Activity_PS_(a.vslider, a.y2 - a.y1 < a.content_h ? 1 : -1);
  if (a.hslider) Change_Activity_PS_(a.hslider, a.x2 - a.x1 < a.content_w ? 1 : -1);
}

void Update_View_Area(int index) {
  Scrollable_View_Area* a = Area(index);
  if (!a) return;
  Resize_Origin_of_Scrollable_Area_PS_(a->host_id, a->content_w, a->content_h);
  View_Area_Set_Scroll(*a, a->scroll_x, a->scroll_y);
  Activate_Scrollable_Area_PS_(a->host_id);
}

void Get_View_Area_Size(int index, int* width, int* height) {
  Scrollable_View_Area* a = Area(index);
  if (!a) return;
  if (width) *width = a->x2 - a->x1;
  if (height) *height = a->y2 - a->y1;
}

int Get_View_Area_Colour(int index) {
  Scrollable_View_Area* a = Area(index);
  return a ? a->background : -1;
}

void Set_View_Area_Colour(int index, int colour) {
  if (Scrollable_View_Area* a = Area(index)) a->background = colour;
}

void Set_View_Area_Frame(int index, int flag) {
  Scrollable_View_Area* a = Area(index);
  if (!a) return;
  a->frame = flag;
  Set_Scrollable_Area_PS_Frameflag_(a->host_id, flag);
}

// --- adders ------------------------------------------------------------------------

void Add_Text(int area, int x, int y, const char* text, int font, int colour, int align) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  std::string copy = text ? text : "";
  int code = Plain_Font(font);
  int w = Width(code, copy);
  if (align == 1) x -= w;
  View_Item& item = Append(*a, VIEW_TEXT, x, y, colour);
  item.font = code;
  item.style = (font & kFontShadow) ? 2 : (font & kFontLightShadow) ? 3 : Bold_Style(font);
  item.text = std::move(copy);
  Grow(*a, x + w + kExtentMargin, y + kExtentMargin);
}

void Add_Line(int area, int x1, int y1, int x2, int y2, int colour) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  View_Item& item = Append(*a, VIEW_LINE, x1, y1, colour);
  item.x2 = x2;
  item.y2 = y2;
  Grow_Box(*a, x1, y1, x2, y2);
}

void Add_Picture(int area, const char* bitmap, int x1, int y1, int x2, int y2, int transparent) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  View_Item& item = Append(*a, VIEW_PICTURE, x1, y1, transparent);
  item.text = bitmap ? bitmap : "";
  item.x2 = x2;
  item.y2 = y2;
  item.transparent = transparent;
  Grow_Box(*a, x1, y1, x2, y2);
}

void Add_Draw_Area(int area, int x1, int y1, int x2, int y2, void* user, Draw_Area_Callback draw) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  View_Item& item = Append(*a, VIEW_DRAW_AREA, x1, y1, 0);
  item.x2 = x2;
  item.y2 = y2;
  item.user = user;
  item.draw = draw;
  Grow_Box(*a, x1, y1, x2, y2);
}

namespace {
View_Item* Add_Toggle(int area, int type, int x, int y, const char* label, int font, int colour,
                      int* variable, int* enable) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return nullptr;
  View_Item& item = Append(*a, type, x, y, colour);
  item.font = Plain_Font(font);
  item.style = Bold_Style(font);
  item.has_label = label != nullptr;
  item.text = label ? label : "";
  item.variable = variable;
  item.enable = enable;
  Grow(*a, x + Width(item.font, item.text) + kExtentMargin, y + kExtentMargin);
  return &item;
}
}  // namespace

void Add_Check_Box(int area, int x, int y, const char* label, int font, int colour, int* variable,
                   int* enable) {
  Add_Toggle(area, VIEW_CHECK_BOX, x, y, label, font, colour, variable, enable);
}

void Add_Radio_Button(int area, int x, int y, const char* label, int font, int colour, int value,
                      int* variable, int* enable) {
  if (View_Item* item =
          Add_Toggle(area, VIEW_RADIO_BUTTON, x, y, label, font, colour, variable, enable))
    item->value = value;
}

std::string View_Value_Text(const View_Item& item) {
  char buffer[128];
  double v = item.number ? *item.number : 0.0;
  // The format's field is the cell's width for most values; a value that needs more is
  // shown whole, never cut to a wrong number, and its cell is as wide as it.
  std::snprintf(buffer, sizeof buffer, item.text.c_str(), v);
  return buffer;
}

int View_Value_Width(const View_Item& item) {
  std::string text = View_Value_Text(item);
  return Even(Width(item.font, text));
}

int Value_Cell_End(int x, double value, const char* format, int font) {
  View_Item item;
  item.text = format;
  item.font = Plain_Font(font) & ~0x1000;
  item.number = &value;
  return x + View_Value_Width(item) + 8;
}

void Add_Value_Field(int area, int x, int y, double* variable, const char* format, int font,
                     int colour, int* enable, Value_Check check) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  View_Item& item = Append(*a, VIEW_VALUE_FIELD, x, y, colour);
  item.text = format ? format : "%g";
  item.font = Plain_Font(font) & ~0x1000;
  item.style = Bold_Style(font);
  item.number = variable;
  item.enable = enable;
  item.check = check;
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, item.text.c_str(), 0.0);
  item.width_chars = static_cast<int>(std::strlen(buffer));
  Grow(*a, x + Width(item.font, View_Value_Text(item)) + kExtentMargin, y + kExtentMargin);
}

void Add_Rectangle(int area, int x1, int y1, int x2, int y2, int colour) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  View_Item& item = Append(*a, VIEW_RECTANGLE, x1, y1, colour);
  item.x2 = x2;
  item.y2 = y2;
  Grow(*a, std::max(x1, x2), std::max(y1, y2));
}

void Add_Click_Area(int area, int x1, int y1, int x2, int y2, int code, int* target) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  View_Item& item = Append(*a, VIEW_CLICK_AREA, x1, y1, 0);
  item.x2 = x2;
  item.y2 = y2;
  item.value = code;
  item.variable = target;
  Grow_Box(*a, x1, y1, x2, y2);
}

void Add_Choice_List(int area, int x, int y, const Choice_Entry* entries, int font, int width_chars,
                     int count, int* index, int* enable) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  View_Item& item = Append(*a, VIEW_CHOICE_LIST, x, y, 0);
  item.font = Plain_Font(font);
  item.style = Bold_Style(font);
  item.entries = entries;
  item.count = entries ? std::max(count, 0) : 0;
  item.width_chars = width_chars;
  item.variable = index;
  item.enable = enable;
  Pop_RFont_(0x1000);
  item.box_width = (_RFONT_WIDTH + _RFONT_SPACE) * width_chars;
  Push_RFont_();
  // The box holds its longest entry whole: the shown text is cut 6 pixels right of the box.
  for (int k = 0; k < item.count; ++k) {
    const char* text = entries[k].text ? entries[k].text : "";
    const int w = RFont_Text_Width(item.font, text, static_cast<int>(std::strlen(text))) +
                  (item.style == 1 ? 1 : 0) - 4;
    item.box_width = std::max(item.box_width, w);
  }
  // A list without entries leaves the caller's index alone: there is no entry 0 to show.
  if (index && item.count > 0 && (*index < 0 || *index >= item.count)) *index = 0;
  Grow(*a, x + item.box_width + kExtentMargin, y + kExtentMargin);
}

void Add_Picture_Button(int area, int x, int y, int w, int h, const char* bitmap, int bitmap_row,
                        int transparent, int cursor, const char* tooltip, int code, int* command,
                        int* enable) {
  Scrollable_View_Area* a = Area(area);
  if (!a) return;
  View_Item& item = Append(*a, VIEW_PICTURE_BUTTON, x, y, 0);
  item.x2 = x + w;
  item.y2 = y + h;
  item.text = bitmap ? bitmap : "";
  item.bitmap_row = bitmap_row;
  item.transparent = transparent;
  item.cursor = cursor;
  item.tooltip = tooltip ? tooltip : "";
  item.value = code;
  item.variable = command;
  item.enable = enable;
  Grow(*a, std::max(x, item.x2), std::max(y, item.y2));
}

void Add_Text_Editor(int area, int x1, int y1, int x2, int y2, char* buffer, int capacity,
                     int text_colour, int background, int frame, int* enable) {
  Scrollable_View_Area* a = Area(area);
  if (!a || !buffer) return;
  View_Item& item = Append(*a, VIEW_TEXT_EDITOR, x1, y1, text_colour);
  item.x2 = x2;
  item.y2 = y2;
  item.background = background;
  item.frame = frame;
  item.enable = enable;
  item.editor.reset(Create_Text_Editor_State(buffer, capacity, text_colour, background, &item));
  Grow(*a, x2 + kEditorExtentMargin, y2 + kEditorExtentMargin);
}

// --- drawing --------------------------------------------------------------------------

void View_Area_Origin(const Scrollable_View_Area& a, int* ox, int* oy) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  *ox = dx + a.x1 - a.scroll_x;
  *oy = dy + a.y1 - a.scroll_y;
}

void Draw_Picture_Button_Frame(const Scrollable_View_Area& a, const View_Item& item, int frame) {
  int ox, oy;
  View_Area_Origin(a, &ox, &oy);
  int w = item.x2 - item.x1, h = item.y2 - item.y1;
  int X = ox + item.x1, Y = oy + item.y1;
  int r, g, b;
  Rgb(item.transparent, &r, &g, &b);
  Screen_Draw_State keep;
  pxVwPt_(a.x1, a.y1, a.x2, a.y2);
  pxDrawPartialTransparentDIB_(item.text.c_str(), frame * w, item.bitmap_row, frame * w + w - 1,
                               item.bitmap_row + h - 1, X, Y, X + w - 1, Y + h - 1, 0, 0, r, g, b);
}

int Draw_View_Area(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* record) {
  Scrollable_View_Area* a = static_cast<Scrollable_View_Area*>(record);
  if (!a) return 0;
  a->scroll_x = scroll_x;
  a->scroll_y = scroll_y;
  Screen_Draw_State keep;
  if (a->frame) Draw_Funny_Area_to_PS_(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
  pxVwPt_(x1, y1, x2, y2);
  int buffered = pxBuff_(-1);
  pxFgc_(a->background);
  pxRect_(x1, y1, x2, y2);
  int ox = x1 - scroll_x, oy = y1 - scroll_y;
  for (View_Item& item : a->items) {
    int X = ox + item.x1, Y = oy + item.y1;
    int X2 = ox + item.x2, Y2 = oy + item.y2;
    switch (item.type) {
      case VIEW_TEXT: Draw_Text_Item(*a, item, X, Y); break;
      case VIEW_LINE:
        if (Overlaps(X, Y, X2, Y2, x1, y1, x2, y2)) {
          pxFgc_(item.colour);
          pxLine_(X, Y, X2, Y2);
        }
        break;
      case VIEW_RECTANGLE:
        if (Overlaps(X, Y, X2, Y2, x1, y1, x2, y2)) {
          pxFgc_(item.colour);
          pxRect_(X, Y, X2, Y2);
        }
        break;
      case VIEW_PICTURE: {
        int r, g, b;
        Rgb(item.transparent, &r, &g, &b);
        pxDrawTransparentDIB_(item.text.c_str(), X, Y, X2, Y2, r, g, b);
        break;
      }
      case VIEW_DRAW_AREA:
        if (item.draw) {
          int vx1, vy1, vx2, vy2;
          pxQVwPt_(&vx1, &vy1, &vx2, &vy2);
          int colour = pxQFgc_();
          item.draw(X, Y, X2, Y2, item.user);
          pxFgc_(colour);
          pxVwPt_(vx1, vy1, vx2, vy2);
        }
        break;
      case VIEW_CHECK_BOX:
      case VIEW_RADIO_BUTTON:
        Draw_Label_Glyph(item, X, Y, View_Item_Enabled(item) ? item.colour : g_grey);
        break;
      case VIEW_VALUE_FIELD: Draw_Value_Cell(item, X, Y); break;
      case VIEW_CHOICE_LIST: Draw_Choice_List(item, X, Y); break;
      case VIEW_PICTURE_BUTTON: {
        int w = item.x2 - item.x1, h = item.y2 - item.y1;
        int frame = View_Item_Enabled(item) ? 1 : 0;
        int r, g, b;
        Rgb(item.transparent, &r, &g, &b);
        pxDrawPartialTransparentDIB_(item.text.c_str(), frame * w, item.bitmap_row,
                                     frame * w + w - 1, item.bitmap_row + h - 1, X, Y, X + w - 1,
                                     Y + h - 1, 0, 0, r, g, b);
        break;
      }
      case VIEW_TEXT_EDITOR:
        if (item.editor) {
          Draw_Text_Editor(*item.editor, X, Y, X2, Y2, item.frame, View_Item_Enabled(item));
          pxVwPt_(x1, y1, x2, y2);
        }
        break;
      default: break;
    }
  }
  pxBuff_(buffered);
  return 1;
}

void Redraw_View_Area(int index) {
  Scrollable_View_Area* a = Area(index);
  if (!a) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  Inquire_Scrollable_Area_PS_(a->host_id, &a->scroll_x, &a->scroll_y);
  Draw_View_Area(0, a->scroll_x, a->scroll_y, dx + a->x1, dy + a->y1, dx + a->x2, dy + a->y2, a);
}

void Reset_View_Areas() {
  for (Scrollable_View_Area& a : g_areas) a = Scrollable_View_Area();
  g_started = false;
  g_keys = View_Short_Keys();
}
