// A small sheet driven by an event script, shared by the headless test and the window
// test: a scrollable area with a value cell and a check box that the test draws itself,
// two host buttons and the window's break button.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "platform/window.h"

struct Probe_Sheet {
  double value = 1.25;
  int check = 0;
  int area = -1;
  int slider = 0;
  int draws = 0;
};

// Sheet (100, 60)-(459, 379); area (106, 96)-(420, 330) with a slider strip to x 437.
constexpr int kCellX = 166, kCellY = 136;  // value cell baseline point on the screen
constexpr int kBoxX = 126, kBoxY = 166;    // check box top-left on the screen

inline int Draw_Probe(int, int sx, int sy, int x1, int y1, int x2, int y2, void* record) {
  static const unsigned char kBox[13 * 2] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80,
                                             0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08,
                                             0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
  static const unsigned char kTick[13 * 2] = {0,    0,    0,    0,    0x00, 0x20, 0x00, 0x60, 0x00,
                                              0xC0, 0x41, 0x80, 0x63, 0x00, 0x36, 0x00, 0x1C, 0x00,
                                              0x08, 0x00, 0,    0,    0,    0,    0,    0};
  Probe_Sheet* p = static_cast<Probe_Sheet*>(record);
  ++p->draws;
  int vx1, vy1, vx2, vy2;
  pxQVwPt_(&vx1, &vy1, &vx2, &vy2);
  pxVwPt_(x1, y1, x2, y2);
  pxFgc_(0xFFFFFF);
  pxRect_(x1, y1, x2, y2);
  int X = x1 + 60 - sx, Y = y1 + 40 - sy;
  char text[32];
  std::snprintf(text, sizeof text, "%6.2f", p->value);
  Pop_RFont_(0x1003);
  int left, right;
  pxQTxX_(text, 6, &left, &right);
  pxFgc_(0x000000);
  pxText_(X, Y, text, 6);
  unsigned pattern = pxLPat_(0xAAAAAAAAu);
  int w = right - left;
  pxLine_(X - 7, Y - 13, X + w + 7, Y - 13);
  pxLine_(X - 7, Y + 5, X + w + 7, Y + 5);
  pxLPat_(pattern);
  int bx = x1 + 20 - sx, by = y1 + 70 - sy;
  pxMask_(bx, by, bx + 12, by + 12, kBox, 2);
  if (p->check) pxMask_(bx, by, bx + 12, by + 12, kTick, 2);
  pxText_(bx + 20, by + 10, "Ausnutzungsgrade", 16);
  Push_RFont_();
  pxFgc_(0x0000FF);
  pxRect_(x1 + 10 - sx, y1 + 250 - sy, x1 + 200 - sx, y1 + 260 - sy);
  pxVwPt_(vx1, vy1, vx2, vy2);
  return 1;
}

inline void Define_Probe_Sheet(Probe_Sheet* p) {
  Define_Prop_Sheet_(100, 60, 459, 379, 1, 0, "Probe", 9, 1);
  int esc = Add_Escape_Area_to_PS_(106, 96, 420, 330, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent_(esc, 1);
  p->area = Add_Scrollable_Area_to_PS_(106, 96, 420, 330, 1, 0, 10, 10, Draw_Probe, p, 1);
  p->slider = Add_VSlider_to_Scrollable_Area_(p->area, 5, 10, -1, 0);
  Set_VSlider_Speed_(p->slider, 0.1);
  Add_Single_Button_to_PS_(300, 340, 1, 5, 0, _SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS_(360, 340, 1, 6, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_Break_Button_(3);
  Activate_Prop_Sheet_();
  Resize_Origin_of_Scrollable_Area_PS_(p->area, 300, 600);
  Set_Scrollable_Area_PS_(p->area, 0, 0);
  Change_Activity_PS_(p->slider, 1);
  Activate_Scrollable_Area_PS_(p->area);
}

struct Probe_Result {
  std::vector<int> ids;
  double value = 0;
  int check = 0;
  int scroll_after_wheel = -1;
};

// What the probe script must give, in either backend.
inline void Expect_Probe_Result(const Probe_Result& r) {
  EXPECT_EQ(r.ids, (std::vector<int>{1, 1, 1, 1, 5, 6, 3, 0}));
  EXPECT_DOUBLE_EQ(r.value, 2.5);
  EXPECT_EQ(r.check, 1);
  // Three notches of 10 % of the 234-pixel view.
  EXPECT_EQ(r.scroll_after_wheel, 3 * 23);
}

inline const char* Probe_Script() {
  return "# a value, a check box, the wheel, the buttons, a resize\n"
         "move 200 150\n"
         "click 180 130\n"
         "type 2,5\n"
         "key Enter\n"
         "click 131 171\n"
         "shot sheet1.png\n"
         "wheel -3\n"
         "move 200 200\n"
         "shot sheet2.png\n"
         "key Esc\n"
         "click 320 350\n"
         "click 380 350\n"
         "down 320 350\n"
         "up 10 10\n"
         "click 444 73\n"
         "resize 800 600\n";
}

// Runs the sheet as a program would: ids of Edit_Prop_Sheet_, in-place edit of the cell,
// toggling of the check box. Checks key pixels on the way.
inline Probe_Result Run_Probe_Sheet() {
  Probe_Sheet p;
  Probe_Result r;
  Define_Probe_Sheet(&p);
  EXPECT_GE(p.area, 0);
  EXPECT_GT(p.slider, 0);
  EXPECT_EQ(Screen_Pixel(200, 70), 0x00508C);   // title bar
  EXPECT_EQ(Screen_Pixel(300, 282), 0xFFFFFF);  // the blue bar lies below the view
  for (int step = 0; step < 8; ++step) {
    int id = Edit_Prop_Sheet_();
    r.ids.push_back(id);
    if (id != 1) continue;
    if (!_M_LEFT) {
      if (step == 3) {
        Inquire_Scrollable_Area_PS_(p.area, nullptr, &r.scroll_after_wheel);
        EXPECT_EQ(Screen_Pixel(300, 96 + 255 - r.scroll_after_wheel), 0x0000FF);
      }
      continue;
    }
    int mx = _M_XPOS, my = _M_YPOS;
    while (_M_LEFT) Get_Mouse_Event_();
    if (mx >= kCellX - 6 && mx <= kCellX + 50 && my >= kCellY - 13 && my <= kCellY + 5) {
      Pop_RFont_(0x1003);
      int next = Short_Edit_Float_(kCellX - 8, kCellY - 14, "%6.2f", &p.value);
      Push_RFont_();
      EXPECT_EQ(next, 0);
    } else if (mx >= kBoxX && mx <= kBoxX + 12 && my >= kBoxY && my <= kBoxY + 12) {
      p.check = !p.check;
    }
    Activate_Scrollable_Area_PS_(p.area);
  }
  r.value = p.value;
  r.check = p.check;
  EXPECT_EQ(_NPIXEL_X, 800);
  EXPECT_EQ(_NPIXEL_Y, 600);
  Undefine_Prop_Sheet_();
  return r;
}
