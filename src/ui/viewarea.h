// View areas: the program's own widget layer inside the host's property sheets. A table of
// 20 scrollable areas, each holding a list of items that the program draws itself through
// one host callback (texts, lines, pictures, owner-drawn areas, check boxes, radio buttons,
// value cells, rectangles, click areas, choice lists, picture buttons, the text editor).
// Serves every sheet of the program: input panel, results pane, option, print, export and
// comment sheets. Input handling is in ui/viewinput.h, the text editor in ui/texteditor.h.
//
// State: the area table and the layer's colours and short-key settings (fixed at the first
// Create_View_Area of the run). Not reentrant. Items own copies of their texts, labels,
// formats, file names and tooltips; variables, enable flags, choice entries and editor
// buffers belong to the caller and must outlive the area's content.
//
// Positions are content pixels (x right, y down); texts, check boxes, radio buttons, value
// cells and choice lists are placed by the baseline point of their text. Colours are host
// colour handles.
#pragma once

#include <memory>
#include <string>
#include <vector>

// One entry of a choice list: the host's colour index and the text.
struct Choice_Entry {
  int farbe;
  const char* text;
};

// Painter of an owner-drawn area: its scrolled screen rectangle and the caller's data.
using Draw_Area_Callback = int (*)(int x1, int y1, int x2, int y2, void* user);

// Check of what is typed into a value cell, before the cell's variable takes it: the
// variable and the number typed, which it may change (to the form the caller keeps); 1 takes
// *value into the variable, 0 refuses it (the variable keeps its value; the check has told
// the user why). A text that is no finite number ("nan", "1,000.5", 1e400) comes as the text
// typed, with value null: the check tells the user and returns 0.
using Value_Check = int (*)(const double* variable, double* value, const char* typed);

// Style bits in the font argument of the text-like adders.
constexpr int kFontBold = 0x10000;
constexpr int kFontShadow = 0x20000;       // strong shadow (65 % background)
constexpr int kFontLightShadow = 0x40000;  // light shadow (90 % background)

enum View_Item_Type {
  VIEW_TEXT = 1,
  VIEW_LINE = 2,
  VIEW_PICTURE = 3,
  VIEW_DRAW_AREA = 4,
  VIEW_CHECK_BOX = 7,
  VIEW_RADIO_BUTTON = 8,
  VIEW_VALUE_FIELD = 10,
  VIEW_RECTANGLE = 11,
  VIEW_CLICK_AREA = 12,
  VIEW_CHOICE_LIST = 16,
  VIEW_PICTURE_BUTTON = 18,
  VIEW_TEXT_EDITOR = 19
};

struct Text_Editor_State;  // ui/texteditor.h

// One item of an area; which fields count depends on the type.
struct View_Item {
  int type = 0;
  int colour = 0;
  int font = 0x1000;  // raster font code, style bits removed
  int style = 0;      // text: 0 plain, 1 bold, 2 strong shadow, 3 light shadow
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;     // text, label, printf format or bitmap file name
  std::string tooltip;  // picture button
  bool has_label = false;
  int transparent = 0;  // picture, picture button: colour whose pixels are skipped
  int bitmap_row = 0;   // picture button: the row of its frames in the bitmap
  int cursor = 0;       // picture button: hover cursor, 0 none
  int value = 0;        // radio button: the value that selects it; click area and button: code
  int width_chars = 0;  // value cell: display width; choice list: width in characters
  int box_width = 0;    // choice list: box width in pixels
  const Choice_Entry* entries = nullptr;
  int count = 0;  // choice list entries
  int* variable = nullptr;
  double* number = nullptr;
  int* enable = nullptr;  // active while *enable != 0; no flag: always active
  Draw_Area_Callback draw = nullptr;
  void* user = nullptr;
  Value_Check check = nullptr;  // value cell: null takes every number typed
  int background = 0;           // text editor
  int frame = 0;                // text editor
  std::unique_ptr<Text_Editor_State> editor;

  View_Item();
  ~View_Item();
  View_Item(View_Item&&) noexcept;
  View_Item& operator=(View_Item&&) noexcept;
};

// 1 when the item is active (no enable flag, or the flag non-zero).
inline int View_Item_Enabled(const View_Item& item) { return !item.enable || *item.enable; }

struct Scrollable_View_Area {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle, sliders taken off
  int background = 0;
  int frame = 1;
  int content_w = 0, content_h = 0;
  int scroll_x = 0, scroll_y = 0;
  int host_id = -1;  // < 0: free slot
  int vslider = 0, hslider = 0;
  std::vector<View_Item> items;  // in the order of adding
};

constexpr int kViewAreaCount = 20;

// Colours of the layer: default background, grey of disabled items, black, white.
int View_Default_Background();
int View_Grey();

// The record of an area in use; null for an index outside 0..19 or a free slot.
Scrollable_View_Area* Get_View_Area(int index);

// The short-key user settings read at the first Create_View_Area: Esc breaks, Enter
// confirms, F1 asks for help, the jump key; 0 off.
struct View_Short_Keys {
  int sheet_break = 0, sheet_ok = 0, sheet_help = 0, sheet_jump = 0;
};
const View_Short_Keys& Get_View_Short_Keys();

// --- area operations (an index outside 0..19 or a free slot is ignored) ---------------

// A new area on the current sheet with the sliders asked for; its index, or -1 when all
// 20 slots are taken ("maximale Anzahl Scrollable_View_Areas erreicht" on the console).
int Create_View_Area(int x1, int y1, int x2, int y2, int h_slider, int v_slider);
// Removes all items, keeps the scroll position.
void Clear_View_Area(int index);
// Clears the area and frees its slot (the sheet itself goes with Undefine_Prop_Sheet_).
void Destroy_View_Area(int index);
// Hands extent and scroll position to the host, sets the sliders' activity, draws.
void Update_View_Area(int index);
// The visible size; outputs untouched for an invalid or free slot.
void Get_View_Area_Size(int index, int* width, int* height);
// Background colour, -1 for an invalid or free slot.
int Get_View_Area_Colour(int index);
void Set_View_Area_Colour(int index, int colour);
void Set_View_Area_Frame(int index, int flag);

// --- adders (nothing for an invalid or free area) --------------------------------------

// align 1: the text's right end at x.
void Add_Text(int area, int x, int y, const char* text, int font, int colour, int align);
void Add_Line(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Picture(int area, const char* bitmap, int x1, int y1, int x2, int y2, int transparent);
void Add_Draw_Area(int area, int x1, int y1, int x2, int y2, void* user, Draw_Area_Callback draw);
void Add_Check_Box(int area, int x, int y, const char* label, int font, int colour, int* variable,
                   int* enable);
void Add_Radio_Button(int area, int x, int y, const char* label, int font, int colour, int value,
                      int* variable, int* enable);
// A number typed into the cell passes check first, when one is given; without a check a
// text that is no finite number is not taken.
void Add_Value_Field(int area, int x, int y, double* variable, const char* format, int font,
                     int colour, int* enable, Value_Check check = nullptr);
void Add_Rectangle(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Click_Area(int area, int x1, int y1, int x2, int y2, int code, int* target);
void Add_Choice_List(int area, int x, int y, const Choice_Entry* entries, int font, int width_chars,
                     int count, int* index, int* enable);
// Frames w x h side by side from row bitmap_row: 0 disabled, 1 normal, 2 hover, 3 pressed.
void Add_Picture_Button(int area, int x, int y, int w, int h, const char* bitmap, int bitmap_row,
                        int transparent, int cursor, const char* tooltip, int code, int* command,
                        int* enable);
// Multi-line editor on the caller's buffer (capacity + 1 bytes, zero behind the text).
void Add_Text_Editor(int area, int x1, int y1, int x2, int y2, char* buffer, int capacity,
                     int text_colour, int background, int frame, int* enable);

// The host's draw callback of every area (the record is the Scrollable_View_Area).
int Draw_View_Area(int unused, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                   void* record);
// Draws the area now with its current scroll origin.
void Redraw_View_Area(int index);

// --- what drawing and input share ---------------------------------------------------

// The text a value cell shows: the value in its format, whole also where it is wider than
// the format's field (the cell then is as wide as the text).
std::string View_Value_Text(const View_Item& item);
// Pixel width of a value cell's shown text, rounded up to even.
int View_Value_Width(const View_Item& item);
// Where a value cell at content x that shows value in the format and font ends: the first
// pixel right of its frame, where the next item may begin.
int Value_Cell_End(int x, double value, const char* format, int font);
// Screen origin of the area's content: area corner minus scroll origin.
void View_Area_Origin(const Scrollable_View_Area& a, int* ox, int* oy);
// Copies the area's scroll origin to the host and sets the sliders' activity.
void View_Area_Set_Scroll(Scrollable_View_Area& a, int sx, int sy);
// Draws frame k of a picture button at its place, clipped to the area.
void Draw_Picture_Button_Frame(const Scrollable_View_Area& a, const View_Item& item, int frame);

// Dotted frame (pattern 0xAAAAAAAA) of cells, lists and the editor, in the current colour.
void Draw_View_Dotted_Frame(int x1, int y1, int x2, int y2);

// Glyphs of the layer (1-bit masks, 2 bytes a row): check box 13 x 13, its tick, radio
// circle 12 x 12, its dot, down arrow 12 x 12, up arrow 12 x 12.
void Draw_View_Glyph(int which, int x, int y);
enum View_Glyph { GLYPH_BOX, GLYPH_TICK, GLYPH_CIRCLE, GLYPH_DOT, GLYPH_DOWN, GLYPH_UP };

// Back to the start of the run: every slot free, settings read again (tests).
void Reset_View_Areas();
