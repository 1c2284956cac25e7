#include "platform/sheets.h"

#include <gtest/gtest.h>

#include <string>

#include "host_fixture.h"
#include "platform/dialogs.h"
#include "sheet_scenario.h"

namespace {

class SheetsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Open_Screen(640, 480);
    Init_Prop_Sheets_();
  }
};

TEST_F(SheetsTest, ScriptedSheetReturnsItsIdsAndEditsTheValue) {
  Script(Probe_Script());
  Probe_Result r = Run_Probe_Sheet();
  Expect_Probe_Result(r);
  // The screen shots show the edited value and the ticked box.
  EXPECT_TRUE(File_Exists("sheet1.png"));
  EXPECT_TRUE(File_Exists("sheet2.png"));
  Keep_Shot("sheet1.png");
  Keep_Shot("sheet2.png");
  EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(SheetsTest, ScreenShowsTheSheetTheCellAndTheBox) {
  Script("click 131 171\nshot probe.png\nmove 300 200\n");
  Probe_Sheet p;
  Define_Probe_Sheet(&p);
  EXPECT_EQ(Dark(kBoxX + 2, kBoxY + 2, kBoxX + 10, kBoxY + 10), 0);  // empty box
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  while (_M_LEFT) Get_Mouse_Event_();
  p.check = 1;
  Activate_Scrollable_Area_PS_(p.area);
  Shot("probe.png");
  EXPECT_GT(Dark(kBoxX + 2, kBoxY + 2, kBoxX + 10, kBoxY + 10), 8);   // the tick
  EXPECT_EQ(Count(kBoxX, kBoxY, kBoxX + 12, kBoxY, 0x000000), 13);    // the box's top edge
  EXPECT_GT(Dark(kCellX, kCellY - 10, kCellX + 40, kCellY + 2), 15);  // "  1.25"
  EXPECT_EQ(Screen_Pixel(429, 150), 0xC8C8C8);                        // slider thumb
  EXPECT_EQ(Screen_Pixel(300, 250), 0xFFFFFF);                        // area background
  EXPECT_EQ(Screen_Pixel(103, 200), kDialogRgb);                      // sheet border
  EXPECT_GT(Dark(300, 340, 347, 363), 0);                             // OK button
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
}

TEST_F(SheetsTest, SliderArrowsTrackAndThumbScrollTheArea) {
  Script(
      "click 429 325\nclick 429 325\n"            // down arrow twice: 2 steps of 10
      "click 429 300\n"                           // track below the thumb: one view (234)
      "down 429 200\nmove 429 150\nup 429 150\n"  // drag the thumb up by 50 pixels
      "move 200 200\n");
  Probe_Sheet p;
  Define_Probe_Sheet(&p);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  int sy = -1;
  Inquire_Scrollable_Area_PS_(p.area, nullptr, &sy);
  // Arrows and track: 20 + 234 = 254. The thumb (78 of the 201 track pixels from y 113)
  // then stands at 113 + 123 * 254 / 366 = 198; dragged 50 up, its top is at 148, which
  // maps back to (148 - 113) * 366 / 123, rounded.
  EXPECT_EQ(sy, ((148 - 113) * 366 + 61) / 123);
  EXPECT_GT(p.draws, 4);
}

TEST_F(SheetsTest, ScrollOriginIsClampedAndGreyedSlidersIgnoreClicks) {
  Probe_Sheet p;
  Define_Probe_Sheet(&p);
  int sx, sy;
  Set_Scrollable_Area_PS_(p.area, 500, 1000);
  Inquire_Scrollable_Area_PS_(p.area, &sx, &sy);
  EXPECT_EQ(sx, 0);  // content narrower than the view
  EXPECT_EQ(sy, 600 - 234);
  Set_Scrollable_Area_PS_(p.area, -5, -5);
  Inquire_Scrollable_Area_PS_(p.area, &sx, &sy);
  EXPECT_EQ(sx + sy, 0);
  Resize_Origin_of_Scrollable_Area_PS_(p.area, 300, 100);
  Change_Activity_PS_(p.slider, -1);
  Script("click 429 325\nwheel -2\nmove 200 200\n");
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  Inquire_Scrollable_Area_PS_(p.area, &sx, &sy);
  EXPECT_EQ(sy, 0);
}

TEST_F(SheetsTest, NestedSheetsAreModalAndRestoreTheScreen) {
  Probe_Sheet p;
  Define_Probe_Sheet(&p);
  Screen_Write_Png("before.png");
  std::vector<int> before;
  for (int y = 0; y < 480; y += 3)
    for (int x = 0; x < 640; x += 3) before.push_back(Screen_Pixel(x, y));
  Script("click 200 150\nclick 250 200\n");
  Define_Prop_Sheet_(220, 160, 420, 300, 1, 0, "Hinweis", 9, 1);
  Add_Escape_Area_to_PS_(226, 196, 414, 294, 1, 0);
  Set_Windows_OK_Button_(3);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 0);  // the click on the sheet below did nothing
  EXPECT_EQ(Prop_Sheet_Depth(), 2);
  Undefine_Prop_Sheet_();
  std::vector<int> after;
  for (int y = 0; y < 480; y += 3)
    for (int x = 0; x < 640; x += 3) after.push_back(Screen_Pixel(x, y));
  EXPECT_EQ(before, after);
}

TEST_F(SheetsTest, RadioButtonsKeepTheSheetOpenUntilOkOrCancel) {
  // The chooser of the timber editions, centred at 320, 240.
  int x1 = 320 - 112, y1 = 240 - 77, x2 = 320 + 112, y2 = 240 + 76;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "Bitte w\x84hlen Sie", 9, 1);
  int choice = 1;
  const char* labels[3] = {"verst\x84rkter Holztr\x84ger", "zusammengesetzter Holztr\x84ger",
                           "Wohnraumdecke"};
  for (int k = 0; k < 3; ++k) {
    Add_Alternativ_Button_to_PS_(x1 + 15, y1 + 48 + 21 * k, k == 1 ? -1 : 1, 0, 1, k + 1, 0,
                                 _RADIO_BUTTON_LAYOUT, &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS_(x1 + 36, y1 + 57 + 21 * k, labels[k], 0x1000, 0,
                                                _BLACK_CI, Nearest_RGB_Color_(130, 130, 130), 0);
  }
  Add_Single_Button_to_PS_(x1 + 73, y1 + 125, 1, 2, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(x1 + 126, y1 + 125, 1, 1, 0, _SYMBOLIC_OK_RASTER, 0);
  msStCu_(x1 + 106, y1 + 112);
  EXPECT_EQ(_M_XPOS, x1 + 106);
  Activate_Prop_Sheet_();
  Shot("chooser.png");
  char script[200];
  std::snprintf(script, sizeof script, "click %d %d\nclick %d %d\nclick %d %d\n", x1 + 20,
                y1 + 74,              // the inactive radio button
                x1 + 60, y1 + 96,     // the third label
                x1 + 140, y1 + 135);  // OK
  Script(script);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(choice, 3);
  EXPECT_GT(Dark(x1 + 17, y1 + 92, x1 + 24, y1 + 99), 10);  // dot of the third button
  Undefine_Prop_Sheet_();
}

TEST_F(SheetsTest, FramesAreMovedOntoTheScreenBase) {
  struct Case {
    int in[4], out[4];
  };
  const Case cases[] = {{{600, 100, 699, 199}, {540, 100, 639, 199}},  // off the right edge
                        {{-30, -20, 69, 79}, {0, 0, 99, 99}},          // off the top left
                        {{100, 400, 199, 559}, {100, 320, 199, 479}},  // off the bottom
                        {{-50, 10, 800, 50}, {0, 10, 639, 50}},        // wider than the screen
                        {{10, 10, 60, 60}, {10, 10, 60, 60}}};         // inside
  for (const Case& c : cases) {
    int r[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
    Check_Prop_Sheet_Frames_(&r[0], &r[1], &r[2], &r[3]);
    EXPECT_EQ(std::vector<int>(r, r + 4), std::vector<int>(c.out, c.out + 4)) << c.in[0];
  }
  Set_Prop_Sheet_Screen_Base_(2, 2, 630, 470);
  int r[4] = {600, 450, 699, 499};
  EXPECT_EQ(Check_Prop_Sheet_Frames_(&r[0], &r[1], &r[2], &r[3]), 1);
  EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{531, 421, 630, 470}));
}

int g_resizes = 0;
int g_return_flag = 1;
int On_Size(int w, int h) {
  ++g_resizes;
  EXPECT_EQ(_NPIXEL_X, w);
  EXPECT_EQ(_NPIXEL_Y, h);
  Set_Prop_Sheet_ReturnFlag_(&g_return_flag);
  return 0;
}

TEST_F(SheetsTest, ResizeWaitsWhileTheSizeIsFrozen) {
  KRVSetSizeFct_(On_Size, "ZadoZara.HLP");
  g_resizes = 0;
  Set_NoFrameFlag_to_Next_PropSheet_();
  Define_Prop_Sheet_(0, 0, 639, 479, 0, 0, "", 20, -2);
  int esc = Add_Escape_Area_to_PS_(1, 1, 638, 134, 1, 10);
  Set_Escape_Area_to_MouseMoveEvent_(esc, 1);
  Activate_Prop_Sheet_();
  KRVSetMinMaxSize_(640, 480, 640, 480);  // frozen, as while an event is handled
  Script("resize 900 700\nmove 20 20\nmove 30 30\nresize 100 100\n");
  EXPECT_EQ(GetKRVMessage_(KRV_MSG_MOVE), KRV_MSG_MOVE);
  EXPECT_EQ(g_resizes, 0);
  EXPECT_EQ(_NPIXEL_X, 640);
  KRVSetMinMaxSize_(380, 320, 3000, 2000);
  EXPECT_EQ(Edit_Prop_Sheet_(), 0);  // the waiting size change applies now
  EXPECT_EQ(g_resizes, 1);
  EXPECT_EQ(_NPIXEL_X, 900);
  EXPECT_EQ(Edit_Prop_Sheet_(), 10);  // the flag returned 0 once only
  EXPECT_EQ(Edit_Prop_Sheet_(), 0);   // 100 x 100 is held at the minimum 380 x 320
  EXPECT_EQ(_NPIXEL_X * 10000 + _NPIXEL_Y, 380 * 10000 + 320);
  Undefine_Prop_Sheet_();
}

int On_Close_Test() {
  std::fprintf(stderr, "close callback\n");
  return 0x8000;
}

// The program's end runs in a child forked at each EXPECT_EXIT (GoogleTest's "fast" death
// tests): a child that ran the test again from its start would make a folder of its own
// and end before its TearDown removes it.
TEST_F(SheetsTest, ClosingOrTheEndOfTheScriptEndsTheProgramAfterTheCallback) {
  KRVSetCloseFct_(On_Close_Test);
  Probe_Sheet p;
  Define_Probe_Sheet(&p);
  Script("move 200 150\nclose\nmove 200 150\n");
  EXPECT_EXIT(
      {
        Edit_Prop_Sheet_();
        Edit_Prop_Sheet_();
        std::fprintf(stderr, "not reached\n");
      },
      testing::ExitedWithCode(0), "^close callback\n$");
  Script("");
  EXPECT_EXIT(GetKRVMessage_(0), testing::ExitedWithCode(0), "close callback");
  unsetenv("VARBX_EVENTS");
  Reset_Host_Events();
  EXPECT_EXIT(Short_Edit_Float_(10, 10, "%5.2f", &p.value), testing::ExitedWithCode(0),
              "close callback");
}

}  // namespace
