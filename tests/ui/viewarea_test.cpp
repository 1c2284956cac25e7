// The view areas on a scripted test sheet (widget_sheet.h): clicks, chained in-place edits,
// drop-down lists, picture buttons, hover and tooltips, scrolling, the area table.
#include "ui/viewarea.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bitmaps.h"
#include "platform/fonts.h"
#include "platform/host_fixture.h"
#include "ui/texteditor.h"
#include "ui/viewinput.h"
#include "widget_sheet.h"

namespace {

class ViewAreaTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    Reset_Host_Bitmaps();
  }
  void TearDown() override {
    Reset_View_Areas();
    HostTest::TearDown();
  }
  // Runs the widget sheet on the script (the close box is clicked at its end).
  void Run(Widget_Sheet& s, const std::string& script, int scroll_y = 0) {
    Script(script + "click 764 53\n");
    Open_Screen(1280, 800);
    Init_Prop_Sheets_();
    Define_Widget_Sheet(s);
    if (scroll_y) {
      Scrollable_View_Area* a = Get_View_Area(s.area);
      a->scroll_y = scroll_y;
      Update_View_Area(s.area);
    }
    Run_Widget_Sheet(s);
  }
};

TEST_F(ViewAreaTest, ClicksOnTheItemsOfTheSheet) {
  // Screen positions: content (x, y) lies at (106 + x, 76 + y). The check box's label
  // starts at (146, 136), the radio "rechts" at (246, 166), the disabled cell B at
  // (266, 206), the click area spans (326, 236)-(366, 256).
  struct Fall {
    const char* what;
    const char* script;
    int check, radio, click, result;
  };
  const Fall faelle[] = {
      {"a click on the check box's label toggles it", "click 160 132\n", 1, 0, 0, 1},
      {"25 px left of the label does nothing", "click 121 132\n", 0, 0, 0, 0},
      {"the radio button switches", "click 250 162\n", 0, 1, 0, 1},
      {"a disabled cell returns 0", "click 270 202\n", 0, 0, 0, 0},
      {"a click area stores its code", "click 340 245\n", 0, 0, 7, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    Widget_Sheet s;
    Run(s, f.script);
    EXPECT_EQ(s.check, f.check);
    EXPECT_EQ(s.radio, f.radio);
    EXPECT_EQ(s.click, f.click);
    EXPECT_DOUBLE_EQ(s.b, 2.0);
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_EQ(s.results[0], f.result);
    Reset_View_Areas();
  }
}

TEST_F(ViewAreaTest, TabAndEnterChainThroughTheEnabledCellsAndScrollTheLastIntoView) {
  Widget_Sheet s;
  Run(s, Widget_Chain_Script());
  EXPECT_DOUBLE_EQ(s.a, 3.0);
  EXPECT_DOUBLE_EQ(s.b, 2.0);  // disabled: skipped
  EXPECT_EQ(s.c, 4);           // Down, Enter
  EXPECT_EQ(s.e, 0);           // Enter on the unchanged entry
  EXPECT_DOUBLE_EQ(s.d, 9.0);  // reached at content y 1000, far below the view
  EXPECT_STREQ(s.editor, "xabc\n");
  EXPECT_EQ(s.z, 5);  // the list without entries keeps the caller's index
  // The list E (cell at screen y 716, 40 rows = 526 px, 84 px below) opened above:
  // top = 716 - 526 - 13 = 177, so its background fills the view's middle.
  Keep_Shot("chain_e.png");
  EXPECT_EQ(Png_Pixel("chain_e.png", 450, 400), 0xEBFFFF);
  EXPECT_NE(Png_Pixel("chain_e.png", 450, 740), 0xEBFFFF);
}

TEST_F(ViewAreaTest, ACellWithin12PixelsOfTheAreaTopTakesNoClick) {
  // Scrolled by 120: cell A (content y 130) has its baseline 10 px below the area top
  // (screen y 86); its box (73..91) is under the click but it is not shown whole.
  Widget_Sheet s;
  Run(s, "click 170 80\nkey Esc\n", 120);
  ASSERT_FALSE(s.results.empty());
  EXPECT_EQ(s.results[0], 0);
  EXPECT_DOUBLE_EQ(s.a, 1.0);
}

TEST_F(ViewAreaTest, AChoiceWithTheMouseEndsTheChain) {
  // List C opens below its cell (screen y 206, top 211); row k has its baseline at
  // 211 + 13 (k + 1): the press at y 250 lands in row (250 - 211 - 2) / 13 = 2.
  Widget_Sheet s;
  Run(s, "click 370 202\nmove 380 250\nclick 380 250\ntype 7\nkey Enter\n");
  EXPECT_EQ(s.c, 2);
  EXPECT_DOUBLE_EQ(s.d, 4.0);  // the chain ended: D was not edited
  EXPECT_EQ(s.e, 0);
}

// A value cell's check sees the number typed before the variable does: it may change it
// (here to a whole number) or refuse it (above 10), and a refused number leaves the variable
// as it was and ends the chain of cells there. The cells' texts stand at content (60, 40)
// and (160, 40), on the screen at (166, 116) and (266, 116).
// The texts the check was handed that are no finite number.
std::string g_keine_zahl;

int Whole_Up_To_Ten(const double*, double* value, const char* typed) {
  if (!value) {
    g_keine_zahl += std::string(typed) + "|";
    return 0;
  }
  if (*value > 10.0) return 0;
  *value = static_cast<int>(*value);
  return 1;
}

TEST_F(ViewAreaTest, AValueCheckAdjustsOrRefusesTheNumberTyped) {
  struct Fall {
    const char* script;
    double checked, next;
    const char* keine_zahl;  // handed to the check as text
  };
  const Fall faelle[] = {
      {"type 3.7\nkey Tab\ntype 5\nkey Enter\n", 3.0, 5.0, ""},  // taken as 3, on to the next
      {"type 50\nkey Tab\ntype 5\nkey Enter\n", 1.0, 2.0, ""},   // refused: the chain ends
      {"key Enter\n", 1.0, 2.0, ""},                             // nothing typed
      // No finite number: handed over as typed and refused, by a key or a press elsewhere.
      {"type nan\nkey Tab\ntype 5\nkey Enter\n", 1.0, 2.0, "nan|"},
      {"type 1,000.5\nkey Enter\n", 1.0, 2.0, "1,000.5|"},
      {"type 1e400\nclick 600 500\n", 1.0, 2.0, "1e400|"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.script);
    g_keine_zahl.clear();
    Reset_View_Areas();
    Script(std::string("click 170 112\n") + f.script + "click 764 53\n");
    Open_Screen(1280, 800);
    Init_Prop_Sheets_();
    Define_Prop_Sheet_(100, 40, 779, 779, 1, 0, "Werte", 9, 1);
    Set_Escape_Area_to_MouseMoveEvent_(Add_Escape_Area_to_PS_(106, 76, 760, 760, 1, 1), 1);
    const int area = Create_View_Area(106, 76, 760, 760, 0, 0);
    Set_Windows_Break_Button_(2);
    Activate_Prop_Sheet_();
    double checked = 1.0, next = 2.0;
    int on = 1;
    Add_Value_Field(area, 60, 40, &checked, "%6.2f", 0x1003, _BLACK_CI, &on, Whole_Up_To_Ten);
    Add_Value_Field(area, 160, 40, &next, "%6.2f", 0x1003, _BLACK_CI, &on);
    Update_View_Area(area);
    for (int id; (id = Edit_Prop_Sheet_()) != 2;)
      if (id == 1) Edit_View_Area(area);
    Destroy_View_Area(area);
    Undefine_Prop_Sheet_();
    EXPECT_DOUBLE_EQ(checked, f.checked);
    EXPECT_DOUBLE_EQ(next, f.next);
    EXPECT_EQ(g_keine_zahl, f.keine_zahl);
  }
}

TEST_F(ViewAreaTest, DropDownPlacement) {
  struct Fall {
    const char* what;
    int count, Y, screen_h;
    int top, rows;
  };
  const Fall faelle[] = {
      // H = 40 x 13 + 6 = 526; room below 800 - 200 = 600 > 526 + 30: below, top Y + 5.
      {"room below", 40, 200, 800, 205, 40},
      // room below 84, above 716 > 556: above, top = 716 - 526 - 13.
      {"near the bottom of 1280 x 800", 40, 716, 800, 177, 40},
      // 380 x 320, Y 250: neither fits; R = 70 < Y: rows (250 - 48) / 13 = 15,
      // top (250 - 48) mod 13 + 29 = 7 + 29.
      {"a small window shrinks the list", 40, 250, 320, 36, 15},
      // R = 200 >= Y 40: rows (200 - 48) / 13 = 11 below the cell.
      {"shrinks below", 40, 40, 240, 45, 11},
      // 60 px high window, Y 40, R 20 < Y: rows (40 - 48) / 13 = 0 would divide the thumb
      // by zero: one row; top (40 - 48) % 13 + 29 = 21, the list (19 px) on the screen.
      {"no room at all", 40, 40, 60, 21, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    Drop_Down_Place p = Place_Drop_Down(f.count, f.Y, f.screen_h);
    EXPECT_EQ(p.top, f.top);
    EXPECT_EQ(p.rows, f.rows);
    EXPECT_EQ(p.height, p.rows * 13 + 6);
    EXPECT_LE(p.top + p.height, f.screen_h);
    EXPECT_GE(p.top, 0);
  }
}

// A 380 x 320 screen: the 40-entry list shrinks to 15 rows with a scroll bar.
class SmallDropDownTest : public ViewAreaTest {
 protected:
  struct Small {
    int area = -1, index = 20;
    std::vector<std::string> names;
    std::vector<Choice_Entry> entries;
  };
  // Sheet (0, 0)-(379, 319), area (6, 36)-(373, 313); the list's cell at content (40, 214)
  // lies at screen (46, 250). The list: left 39, top 36, 15 rows, height 201 (bottom 236),
  // box 64 + 32 = 96 wide (right 134); the bar is x 120..134 with its arrows in the upper
  // and lower 15 px; the thumb is 15 x 169 / 40 = 63 high; the index 20 shows rows 13..27.
  int Run_Small(const std::string& script) {
    Script(script + "click 364 13\n");
    Open_Screen(380, 320);
    Init_Prop_Sheets_();
    Small s;
    for (int k = 0; k < 40; ++k) {
      s.names.emplace_back("E");
      s.names.back() += std::to_string(k);
    }
    for (const std::string& n : s.names) s.entries.push_back({_BLACK_CI, n.c_str()});
    Define_Prop_Sheet_(0, 0, 379, 319, 1, 0, "Klein", 9, 1);
    Add_Escape_Area_to_PS_(6, 36, 373, 313, 1, 1);
    s.area = Create_View_Area(6, 36, 373, 313, 0, 0);
    Set_Windows_Break_Button_(2);
    Activate_Prop_Sheet_();
    Add_Choice_List(s.area, 40, 214, s.entries.data(), 0x1003, 8, 40, &s.index, nullptr);
    Update_View_Area(s.area);
    for (int id; (id = Edit_Prop_Sheet_()) != 2;)
      if (id == 1) Edit_View_Area(s.area);
    Destroy_View_Area(s.area);
    Undefine_Prop_Sheet_();
    return s.index;
  }
};

TEST_F(SmallDropDownTest, TheShrunkListScrollsByWheelArrowsAndThumb) {
  ASSERT_EQ(Place_Drop_Down(40, 250, 320).rows, 15);
  struct Fall {
    const char* what;
    const char* script;
    int index;
  };
  // Every case ends with a press on the first shown row (y 40: row (40 - 36 - 2) / 13 = 0).
  const Fall faelle[] = {
      // first shown row 20 - 15 / 2 = 13
      {"opened around the index", "click 60 250\nshot small_list.png\nclick 60 40\n", 13},
      {"the wheel scrolls by one", "click 60 250\nmove 60 100\nwheel -1\nclick 60 40\n", 14},
      {"the up arrow scrolls while held", "click 60 250\ndown 127 40\nup 127 40\nclick 60 40\n",
       12},
      // The thumb spans 107..169 (below); the track below it ends at the arrow (221).
      {"the track below the thumb shows the last rows",
       "click 60 250\nclick 127 200\nclick 60 40\n", 25},
      // Thumb at 36 + 16 + round(13 x 106 / 25) = 107 .. 169 (track 201 - 63 - 32 = 106
      // px for 25 rows); dragged to the bottom it shows the last rows: first row 25.
      {"the thumb drags", "click 60 250\ndown 127 120\nmove 127 236\nup 127 236\nclick 60 40\n",
       25},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(Run_Small(f.script), f.index);
    Reset_View_Areas();
  }
  Keep_Shot("small_list.png");
}

TEST_F(ViewAreaTest, PictureButtonsPressAndHover) {
  // Button P1 at screen (406, 226), 29 x 29, row 225 of layout.bmp; P2 (disabled) at
  // (446, 226).
  Widget_Sheet s;
  Run(s,
      "move 420 240\nshot hover.png\n"
      "down 420 240\nshot pressed.png\nup 420 240\n"
      "click 460 240\n");
  const Bmp_Image* layout = Load_Host_Bitmap("layout.bmp");
  ASSERT_NE(layout, nullptr);
  auto frame_pixel = [&](int frame, int dx, int dy) {
    return static_cast<int>(
        layout->pixels[static_cast<size_t>(225 + dy) * layout->width + frame * 29 + dx] & 0xFFFFFF);
  };
  // The middle pixel of the button on screen against the frame's own pixel.
  EXPECT_EQ(Png_Pixel("hover.png", 406 + 14, 226 + 2), frame_pixel(2, 14, 2));
  EXPECT_EQ(Png_Pixel("pressed.png", 406 + 14, 226 + 2), frame_pixel(3, 14, 2));
  // The tooltip: yellow, 20 px below the pointer (420, 240).
  EXPECT_EQ(Png_Pixel("hover.png", 423, 263), 0xFFFF00);
  EXPECT_NE(Png_Pixel("hover.png", 423, 255), 0xFFFF00);
  EXPECT_EQ(s.command, 1);  // the disabled P2 stored nothing
  Keep_Shot("hover.png");
  Keep_Shot("pressed.png");
}

TEST_F(ViewAreaTest, ADisabledPictureButtonShowsFrameZero) {
  Open_Screen(1280, 800);
  Init_Prop_Sheets_();
  Widget_Sheet s;
  Define_Widget_Sheet(s);
  const Bmp_Image* layout = Load_Host_Bitmap("layout.bmp");
  ASSERT_NE(layout, nullptr);
  int px = static_cast<int>(layout->pixels[static_cast<size_t>(254 + 2) * layout->width + 14] &
                            0xFFFFFF);
  EXPECT_EQ(Screen_Pixel(446 + 14, 226 + 2), px);
  Shot("widgets.png");
  Destroy_View_Area(s.area);
  Undefine_Prop_Sheet_();
}

TEST_F(ViewAreaTest, TheTooltipIsPushedLeftAtTheScreenEdge) {
  Script("move 625 60\nshot edge.png\nclick 628 13\n");
  Open_Screen(640, 480);
  Init_Prop_Sheets_();
  Define_Prop_Sheet_(0, 0, 639, 479, 1, 0, "Rand", 9, 1);
  int esc = Add_Escape_Area_to_PS_(6, 36, 633, 473, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent_(esc, 1);
  int area = Create_View_Area(6, 36, 633, 473, 0, 0);
  Set_Windows_Break_Button_(2);
  Activate_Prop_Sheet_();
  int command = 0;
  Add_Picture_Button(area, 600, 10, 29, 29, "layout.bmp", 283, 0xCBE5FF, 0, "speichern\nund Ende",
                     6, &command, nullptr);
  Update_View_Area(area);
  for (int id; (id = Edit_Prop_Sheet_()) != 2;)
    if (id == 1) Edit_View_Area(area);
  Destroy_View_Area(area);
  Undefine_Prop_Sheet_();
  // The box (widest line + 10 wide) would reach past 640 - 9: it ends at x 631 instead.
  Pop_RFont_(0x1000);
  int w = RFont_Text_Width(0x1000, "speichern", 9) + 10;
  Push_RFont_();
  EXPECT_EQ(Png_Pixel("edge.png", 631 - w + 2, 85), 0xFFFF00);
  EXPECT_EQ(Png_Pixel("edge.png", 630, 85), 0xFFFF00);
  EXPECT_NE(Png_Pixel("edge.png", 633, 85), 0xFFFF00);
  Keep_Shot("edge.png");
}

// On the test clock, which only the pauses of the scrolling move: a visible rectangle
// takes no pause at all, one below takes the 10 steps of 30 ms.
TEST_F(ViewAreaTest, ScrollToAVisibleRectangleReturnsAtOnce) {
  Test_Clock_Scope clock;
  Open_Screen(1280, 800);
  Init_Prop_Sheets_();
  Widget_Sheet s;
  Define_Widget_Sheet(s);
  Scroll_View_Area_To(s.area, 10, 10, 200, 200);
  EXPECT_EQ(Host_Seconds(), 0.0);  // not one step of 30 ms
  EXPECT_EQ(Get_View_Area(s.area)->scroll_y, 0);
  // A rectangle below: its far edge meets the view's far edge: 1010 - 684 = 326 at most.
  Scroll_View_Area_To(s.area, 0, 900, 100, 1005);
  EXPECT_EQ(Get_View_Area(s.area)->scroll_y, 1005 - 684);
  EXPECT_NEAR(Host_Seconds(), 10 * 0.030, 1e-9);
  Destroy_View_Area(s.area);
  Undefine_Prop_Sheet_();
}

TEST_F(ViewAreaTest, TheAreaTableHasTwentySlots) {
  Open_Screen(640, 480);
  Init_Prop_Sheets_();
  Define_Prop_Sheet_(0, 0, 639, 479, 1, 0, "Tabelle", 9, 1);
  std::vector<int> ids;
  for (int k = 0; k < 20; ++k) ids.push_back(Create_View_Area(10, 40, 100, 100, 0, 0));
  for (int k = 0; k < 20; ++k) EXPECT_EQ(ids[k], k);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Create_View_Area(10, 40, 100, 100, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "maximale Anzahl Scrollable_View_Areas erreicht\n");
  // Every operation ignores -1 and free slots.
  Add_Text(-1, 0, 0, "x", 0x1000, 0, 0);
  int w = 77;
  Get_View_Area_Size(-1, &w, nullptr);
  EXPECT_EQ(w, 77);
  EXPECT_EQ(Get_View_Area_Colour(-1), -1);
  Destroy_View_Area(7);
  EXPECT_EQ(Get_View_Area_Colour(7), -1);
  EXPECT_EQ(Create_View_Area(10, 40, 100, 100, 0, 0), 7);  // the freed slot again
  Undefine_Prop_Sheet_();
}

TEST_F(ViewAreaTest, ScrollSurvivesARebuildClampedAndTheSliderGreysWhenTheContentFits) {
  Open_Screen(1280, 800);
  Init_Prop_Sheets_();
  Widget_Sheet s;
  Define_Widget_Sheet(s);
  Scrollable_View_Area* a = Get_View_Area(s.area);
  EXPECT_EQ(Inquire_Slider_Activity(a->vslider), 1);  // 1010 > 684
  EXPECT_EQ(a->content_h, 1010);                      // D's baseline 1000 + 10
  a->scroll_y = 300;
  Update_View_Area(s.area);
  Paint_Widget_Sheet(s);  // rebuild: the scroll position stays
  EXPECT_EQ(Get_View_Area(s.area)->scroll_y, 300);
  // Rebuilt without D the content is 730 high (E at 640 + 10 ... the editor's 304 is less):
  // the host clamps the origin to 730 - 684 = 46.
  Clear_View_Area(s.area);
  Add_Choice_List(s.area, 260, 640, s.entries.data(), 0x1003, 8, 40, &s.e, &s.on);
  Add_Text(s.area, 10, 720, "Ende", 0x1003, 0, 0);
  Update_View_Area(s.area);
  EXPECT_EQ(a->content_h, 730);
  EXPECT_EQ(a->scroll_y, 46);
  // Content that fits greys the slider.
  Clear_View_Area(s.area);
  Add_Text(s.area, 10, 20, "kurz", 0x1003, 0, 0);
  Update_View_Area(s.area);
  EXPECT_EQ(a->scroll_y, 0);
  EXPECT_EQ(Inquire_Slider_Activity(a->vslider), -1);
  Destroy_View_Area(s.area);
  Undefine_Prop_Sheet_();
}

TEST_F(ViewAreaTest, ContentExtentOfTheAdders) {
  Open_Screen(640, 480);
  Init_Prop_Sheets_();
  Define_Prop_Sheet_(0, 0, 639, 479, 1, 0, "Ausmass", 9, 1);
  int area = Create_View_Area(10, 40, 600, 400, 0, 0);
  Scrollable_View_Area* a = Get_View_Area(area);
  // A right-aligned text ends at x: width to x + 10.
  Add_Text(area, 300, 50, "rechts", 0x1003, 0, 1);
  EXPECT_EQ(a->content_w, 310);
  EXPECT_EQ(a->content_h, 60);
  // Rectangle and picture button: no margin.
  Add_Rectangle(area, 100, 100, 320, 120, 0);
  EXPECT_EQ(a->content_w, 320);
  EXPECT_EQ(a->content_h, 120);
  Add_Picture_Button(area, 300, 200, 29, 29, "layout.bmp", 225, 0, 0, nullptr, 1, nullptr, nullptr);
  EXPECT_EQ(a->content_w, 329);
  EXPECT_EQ(a->content_h, 229);
  // Text editor: 4 px.
  Add_Text_Editor(area, 5, 250, 400, 300, nullptr, 0, 0, 0, 1, nullptr);  // no buffer: none
  EXPECT_EQ(a->content_w, 329);
  static char buffer[16] = "x\n";
  Add_Text_Editor(area, 5, 250, 400, 300, buffer, 15, 0, 0xFFFFFF, 1, nullptr);
  EXPECT_EQ(a->content_w, 404);
  EXPECT_EQ(a->content_h, 304);
  // Value cell: x + width of the shown value + 10; the width comes from the format.
  double v = 0.0;
  Add_Value_Field(area, 500, 320, &v, "%6.2f", 0x1003, 0, nullptr);
  EXPECT_EQ(a->items.back().width_chars, 6);
  EXPECT_EQ(a->content_w, 500 + RFont_Text_Width(0x1003, "  0.00", 6) + 10);
  EXPECT_EQ(a->content_h, 330);
  Clear_View_Area(area);
  EXPECT_EQ(a->content_w, 0);
  EXPECT_TRUE(a->items.empty());
  Destroy_View_Area(area);
  Undefine_Prop_Sheet_();
}

TEST_F(ViewAreaTest, AValueTooWideForItsFormatIsShownWholeInItsColour) {
  // "%6.2f" of 1234567.0 is "1234567.00": never cut to "123456", shown whole in the cell's
  // colour (black) with the box widened to its width. Red marks what a sheet takes as not
  // acting; a value wider than its format is none of that.
  Open_Screen(1280, 800);
  Init_Prop_Sheets_();
  Widget_Sheet s;
  Record_Drawn_Texts(1);
  Define_Widget_Sheet(s);
  Record_Drawn_Texts(0);
  bool shown = false;
  for (const Drawn_Text& t : Recorded_Drawn_Texts())
    if (t.x == kWidgetOx + 60 && t.y == kWidgetOy + 340) {
      EXPECT_EQ(t.text, "1234567.00");
      shown = true;
    }
  EXPECT_TRUE(shown);
  int w = RFont_Text_Width(0x1003, "1234567.00", 10);
  w += w & 1;
  // The white box reaches x + w + 6; the text's pixels are black, none red.
  EXPECT_EQ(Screen_Pixel(kWidgetOx + 60 + w + 5, kWidgetOy + 340 - 12), 0xFFFFFF);
  int red = 0, black = 0;
  for (int x = kWidgetOx + 60; x < kWidgetOx + 60 + w; ++x)
    for (int y = kWidgetOy + 330; y <= kWidgetOy + 340; ++y) {
      red += Screen_Pixel(x, y) == 0xFF0000;
      black += Screen_Pixel(x, y) == 0x000000;
    }
  EXPECT_EQ(red, 0);
  EXPECT_GT(black, 10);
  Destroy_View_Area(s.area);
  Undefine_Prop_Sheet_();
}

}  // namespace
