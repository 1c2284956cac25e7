#include "platform/messages.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/backend.h"
#include "platform/bitmaps.h"
#include "platform/codepage.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/path.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "platform/window.h"

namespace {

struct Message {
  std::string title;
  std::vector<std::string> lines;
};

Message g_pending;
bool g_has_position = false;
int g_pos_x = 0, g_pos_y = 0;
int g_font = 0x1003;
int g_bold = 0;
int g_symbol = 0;
std::vector<std::string> g_recorded;
std::vector<std::string> g_help_topics;

// The box on the screen while Show_Message_ holds it.
bool g_shown = false;
Screen_Block g_shown_under;

constexpr int kButtonW = 70, kButtonH = 24, kMargin = 14, kSymbolField = 40;

struct Box {
  int x1, y1, x2, y2;
  int text_top;
  int line_height;
  int font;
  int buttons;     // 0 none, 1 OK, 2 Ja / Nein
  bool title_bar;  // modal boxes; a shown box has its title as a first, bold line
};

std::string Joined(const Message& m) {
  std::string text = m.title;
  for (const std::string& line : m.lines) {
    if (!text.empty()) text += " | ";
    text += line;
  }
  return text;
}

// Records the message (the answer of a question behind it); headless it goes to stderr, its
// title and each line on a line of their own, as the box shows them: a line of the box is one
// language (a German text, an English reason that names a file), and so is a line of stderr.
void Record(const Message& m, const char* answer = "") {
  g_recorded.push_back(Joined(m) + answer);
  if (Host_Is_Windowed()) return;
  std::vector<std::string> lines;
  if (!m.title.empty()) lines.push_back(m.title);
  for (const std::string& line : m.lines)
    if (!line.empty()) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  lines.back() += answer;
  for (const std::string& line : lines)
    std::fprintf(stderr, "varbx: %s\n", Cp850_To_Utf8(line).c_str());
}

int Line_Width(int font, const std::string& s) {
  return RFont_Text_Width(font, s.data(), static_cast<int>(s.size())) + (g_bold ? 1 : 0);
}

Box Layout(const Message& m, int buttons, bool at_position) {
  Box b;
  b.font = g_font;
  b.buttons = buttons;
  b.title_bar = buttons > 0;
  b.line_height = RFont_Ascent(g_font) + RFont_Descent(g_font) + 3;
  int text_w =
      m.title.empty()
          ? 0
          : RFont_Text_Width(0x1007, m.title.data(), static_cast<int>(m.title.size())) + 30;
  for (const std::string& line : m.lines) text_w = std::max(text_w, Line_Width(g_font, line));
  int field = g_symbol ? kSymbolField + 10 : 0;
  int lines = static_cast<int>(m.lines.size()) + (b.title_bar || m.title.empty() ? 0 : 1);
  int header = b.title_bar ? kSheetTitleHeight + 2 + kMargin : 8;
  int w = std::max({text_w + 2 * kMargin + field, buttons * (kButtonW + 12) + 2 * kMargin, 160});
  int h = header + std::max(lines * b.line_height, g_symbol ? 40 : 0) + kMargin +
          (buttons ? kButtonH + kMargin : 0);
  if (g_symbol == 4) {  // room for the program's animation and progress text
    w = std::max(w, 330);
    h = std::max(h, 100);
  }
  if (at_position && g_has_position) {
    b.x1 = g_pos_x;
    b.y1 = g_pos_y;
  } else {
    b.x1 = (_NPIXEL_X - w) / 2;
    b.y1 = (_NPIXEL_Y - h) / 2;
  }
  b.x2 = b.x1 + w - 1;
  b.y2 = b.y1 + h - 1;
  Check_Prop_Sheet_Frames_(&b.x1, &b.y1, &b.x2, &b.y2);
  b.text_top = b.y1 + header;
  return b;
}

// Text button k of the box: its rectangle.
void Button_Rect(const Box& b, int k, int* x1, int* y1, int* x2, int* y2) {
  int total = b.buttons * kButtonW + (b.buttons - 1) * 12;
  *x1 = (b.x1 + b.x2 - total) / 2 + k * (kButtonW + 12);
  *x2 = *x1 + kButtonW - 1;
  *y2 = b.y2 - kMargin;
  *y1 = *y2 - kButtonH + 1;
}

void Draw_Text_Button(int x1, int y1, int x2, int y2, const char* text, bool pressed) {
  pxFgc_(kDialogRgb);
  pxRect_(x1, y1, x2, y2);
  pxFgc_(0x404040);
  Screen_Frame(x1, y1, x2, y2);
  Screen_3D_Frame(x1 + 1, y1 + 1, x2 - 1, y2 - 1, !pressed, 1);
  int n = static_cast<int>(std::strlen(text));
  int w = RFont_Text_Width(0x1003, text, n);
  pxFgc_(0x000000);
  Pop_RFont_(0x1003);
  int d = pressed ? 1 : 0;
  pxText_((x1 + x2 - w) / 2 + d, (y1 + y2) / 2 + 4 + d, text, n);
  Push_RFont_();
}

void Draw_Symbol(const Box& b) {
  int x = b.x1 + kMargin, y = b.text_top;
  switch (g_symbol) {
    case 1:
      pxFgc_(0x0050A0);
      pxRect_(x + 8, y, x + 31, y + 23);
      pxFgc_(0xFFFFFF);
      pxRect_(x + 18, y + 4, x + 21, y + 6);
      pxRect_(x + 18, y + 9, x + 21, y + 19);
      break;
    case 2:
    case 3: {
      int xs[3] = {x + 20, x + 32, x + 8}, ys[3] = {y, y + 23, y + 23};
      pxFgc_(g_symbol == 2 ? 0xE0B000 : 0xC00000);
      pxFill_(3, xs, ys);
      pxFgc_(0x000000);
      pxRect_(x + 19, y + 7, x + 21, y + 16);
      pxRect_(x + 19, y + 19, x + 21, y + 21);
      break;
    }
    default: break;  // 4: the program draws its animation there
  }
}

void Draw_Box(const Box& b, const Message& m, int pressed) {
  Screen_Draw_State keep;
  Draw_Sheet_Frame(b.x1, b.y1, b.x2, b.y2, b.title_bar ? m.title.c_str() : nullptr);
  if (g_symbol) Draw_Symbol(b);
  int x = b.x1 + kMargin + (g_symbol ? kSymbolField + 10 : 0);
  pxFgc_(0x000000);
  int y = b.text_top + RFont_Ascent(g_font);
  if (!b.title_bar && !m.title.empty()) {
    Pop_RFont_(0x1007);
    pxText_(x, y, m.title.data(), static_cast<int>(m.title.size()));
    Push_RFont_();
    y += b.line_height;
  }
  Pop_RFont_(g_font);
  for (const std::string& line : m.lines) {
    pxText_(x, y, line.data(), static_cast<int>(line.size()));
    if (g_bold) pxText_(x + 1, y, line.data(), static_cast<int>(line.size()));
    y += b.line_height;
  }
  Push_RFont_();
  static const char* kLabels[2][2] = {{"OK", ""}, {"Ja", "Nein"}};
  for (int k = 0; k < b.buttons; ++k) {
    int x1, y1, x2, y2;
    Button_Rect(b, k, &x1, &y1, &x2, &y2);
    Draw_Text_Button(x1, y1, x2, y2, kLabels[b.buttons - 1][k], pressed == k);
  }
}

// Modal wait on a drawn box: the index of the button chosen (Enter 0, Esc the last).
int Run_Box(const Box& b, const Message& m) {
  Screen_Block under = Screen_Save_Block(b.x1, b.y1, b.x2, b.y2);
  Draw_Box(b, m, -1);
  InitKRVMessage_();
  while (hitkey_()) getkey_();
  int pressed = -1, result = -1;
  while (result < 0) {
    Host_Event e;
    Take_Host_Event(&e, -1);
    if (e.type == HOST_EV_KEY) {
      while (hitkey_() && result < 0) {
        int key = getkey_();
        if (key == KRV_KEY_ENTER) result = 0;
        if (key == KRV_KEY_ESC) result = b.buttons - 1;
      }
    } else if ((e.type == HOST_EV_DOWN || e.type == HOST_EV_UP) && e.button == 1) {
      int hit = -1;
      for (int k = 0; k < b.buttons; ++k) {
        int x1, y1, x2, y2;
        Button_Rect(b, k, &x1, &y1, &x2, &y2);
        if (e.x >= x1 && e.x <= x2 && e.y >= y1 && e.y <= y2) hit = k;
      }
      if (e.type == HOST_EV_DOWN) {
        pressed = hit;
        Draw_Box(b, m, pressed);
      } else {
        if (hit >= 0 && hit == pressed) result = hit;
        pressed = -1;
        Draw_Box(b, m, -1);
      }
    }
  }
  Screen_Restore_Block(&under);
  return result;
}

void Clear_Pending() { g_pending = Message(); }

// Greedy word wrap of one paragraph to the width.
void Wrap(const std::string& text, int font, int width, std::vector<std::string>* out) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string para =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string line;
    size_t k = 0;
    while (k < para.size()) {
      size_t next = para.find(' ', k);
      std::string word = para.substr(k, next == std::string::npos ? std::string::npos : next - k);
      std::string trial = line.empty() ? word : line + " " + word;
      if (!line.empty() &&
          RFont_Text_Width(font, trial.data(), static_cast<int>(trial.size())) > width) {
        out->push_back(line);
        line = word;
      } else {
        line = trial;
      }
      if (next == std::string::npos) break;
      k = next + 1;
    }
    out->push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void Show_Help_Panel(const std::string& topic, const std::string& text) {
  constexpr int kFont = 0x1003;
  int w = std::min(600, _NPIXEL_X - 20), h = std::min(480, _NPIXEL_Y - 20);
  int x1 = (_NPIXEL_X - w) / 2, y1 = (_NPIXEL_Y - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
  std::vector<std::string> lines;
  Wrap(text, kFont, w - 40, &lines);
  int line_h = RFont_Ascent(kFont) + RFont_Descent(kFont) + 2;
  int rows = std::max(1, (h - kSheetTitleHeight - 30) / line_h);
  int first = 0;
  Screen_Block under = Screen_Save_Block(x1, y1, x2, y2);
  std::string title = "Hilfe: " + topic;
  InitKRVMessage_();
  for (bool open = true; open;) {
    int bx1, by1, bx2, by2;
    {
      Screen_Draw_State keep;
      int top = Draw_Sheet_Frame(x1, y1, x2, y2, title.c_str());
      Title_Button(x1, y1, x2, 0, 0, 0, 1, &bx1, &by1, &bx2, &by2);
      pxFgc_(0xFFFFFF);
      pxRect_(x1 + 8, top + 6, x2 - 8, y2 - 8);
      pxFgc_(0x000000);
      Pop_RFont_(kFont);
      for (int r = 0; r < rows && first + r < static_cast<int>(lines.size()); ++r) {
        const std::string& line = lines[first + r];
        pxText_(x1 + 16, top + 10 + RFont_Ascent(kFont) + r * line_h, line.data(),
                static_cast<int>(line.size()));
      }
      Push_RFont_();
    }
    Host_Event e;
    Take_Host_Event(&e, -1);
    int last = std::max(0, static_cast<int>(lines.size()) - rows);
    if (e.type == HOST_EV_WHEEL) first = std::clamp(first - e.value * 3, 0, last);
    if (e.type == HOST_EV_DOWN && e.button == 1 && e.x >= bx1 && e.x <= bx2 && e.y >= by1 &&
        e.y <= by2)
      open = false;
    while (hitkey_()) {
      int key = getkey_();
      if (key == KRV_KEY_ESC || key == KRV_KEY_ENTER) open = false;
      if (key == KRV_KEY_DOWN) first = std::min(first + 1, last);
      if (key == KRV_KEY_UP) first = std::max(first - 1, 0);
      if (key == KRV_KEY_PGDN) first = std::min(first + rows, last);
      if (key == KRV_KEY_PGUP) first = std::max(first - rows, 0);
    }
  }
  Screen_Restore_Block(&under);
}

}  // namespace

int Init_Message_(const char* title) {
  Clear_Pending();
  g_pending.title = title ? title : "";
  return 1;
}

int Set_Message_Title_(const char* title) {
  g_pending.title = title ? title : "";
  return 1;
}

int Fill_Message_(const char* line) {
  g_pending.lines.push_back(line ? line : "");
  return 1;
}

int Draw_Message_() {
  Message m = g_pending;
  Clear_Pending();
  Record(m);
  if (Host_Is_Windowed() && Screen_Is_Open()) Run_Box(Layout(m, 1, false), m);
  return 1;
}

int Answer_is_Yes_() {
  Message m = g_pending;
  Clear_Pending();
  int yes = 1;
  if (Host_Is_Windowed() && Screen_Is_Open()) yes = Run_Box(Layout(m, 2, false), m) == 0;
  Record(m, yes ? " -> Ja" : " -> Nein");
  return yes;
}

int Set_Message_Position_(int x, int y) {
  g_has_position = true;
  g_pos_x = x;
  g_pos_y = y;
  return 1;
}

int Set_Message_Font_(int font_code, int style) {
  g_font = font_code;
  g_bold = style & 1;
  return 1;
}

int Set_Message_Symbol_(int symbol) {
  g_symbol = symbol;
  return 1;
}

int Show_Message_() {
  Quit_Message_();
  Message m = g_pending;
  Clear_Pending();
  Record(m);
  if (Screen_Is_Open()) {
    Box b = Layout(m, 0, true);
    g_shown_under = Screen_Save_Block(b.x1, b.y1, b.x2, b.y2);
    g_shown = true;
    Draw_Box(b, m, -1);
    Active_Backend()->present();
  }
  g_has_position = false;
  g_font = 0x1003;
  g_bold = 0;
  g_symbol = 0;
  return 1;
}

int Quit_Message_() {
  if (!g_shown) return 1;
  g_shown = false;
  Screen_Restore_Block(&g_shown_under);
  Active_Backend()->present();
  return 1;
}

bool Read_Help_Topic(const std::string& path, const std::string& topic, std::string* text,
                     std::string* refused) {
  if (refused) refused->clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  bool inside = false, found = false;
  text->clear();
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The file is text: a NUL byte or another control byte (a tab aside) would be drawn
    // into the help panel as it stands.
    if (const Control_Byte control = Find_Control_Byte_In_Line(line, "\t")) {
      if (refused) *refused = "line " + std::to_string(number) + ": " + control.what;
      text->clear();
      return false;
    }
    if (!line.empty() && line[0] == ';') continue;  // a comment
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      inside = strcasecmp(line.substr(1, line.size() - 2).c_str(), topic.c_str()) == 0;
      found = found || inside;
      continue;
    }
    if (inside) *text += line + "\n";
  }
  while (!text->empty() && text->back() == '\n') text->pop_back();
  return found;
}

int Helpview_(const char* topic) {
  std::string name = topic ? topic : "";
  g_help_topics.push_back(name);
  if (!Host_Is_Windowed() || !Screen_Is_Open()) return 1;
  std::string file = *Help_File_Name() ? Help_File_Name() : "ZadoZara.HLP";
  std::string path = Find_Host_Data_File(file.c_str());
  std::string text, refused;
  if (path.empty() || !Read_Help_Topic(path, name, &text, &refused))
    text = "Zu diesem Thema (" + name + ") gibt es keinen Hilfetext.";
  if (!refused.empty())
    std::fprintf(stderr, "varbx: help file %s %s; its help texts are not shown\n", path.c_str(),
                 refused.c_str());
  Show_Help_Panel(name, text);
  return 1;
}

const std::vector<std::string>& Recorded_Messages() { return g_recorded; }
const std::vector<std::string>& Recorded_Help_Topics() { return g_help_topics; }

void Reset_Recorded_Messages() {
  g_recorded.clear();
  g_help_topics.clear();
  Clear_Pending();
  g_has_position = false;
  g_font = 0x1003;
  g_bold = 0;
  g_symbol = 0;
  if (g_shown) Screen_Free_Block(&g_shown_under);
  g_shown = false;
}
