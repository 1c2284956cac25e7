// Stand-in until the main window is built: a frameless full-window sheet filled with the
// host background, waiting for the user; a size change starts a new pass, closing the
// window ends the program without saving.
#include "app/mainsheet.h"

#include "app/startup.h"
#include "platform/events.h"
#include "platform/sheets.h"
#include "platform/window.h"

void Run_Main_Sheet() {
  Resize_Flag = 0;
  int w = _NPIXEL_X, h = _NPIXEL_Y;
  Init_Mouse_Move_Restriction_(0, 0, w - 1, h - 1);
  Set_Prop_Sheet_Screen_Base_(2, 2, w - 10, h - 10);
  Set_NoFrameFlag_to_Next_PropSheet_();
  Define_Prop_Sheet_(0, 0, w - 1, h - 1, 0, 0, "", 20, -2);
  pxFgc_(GetKRVColor_(-1));
  pxRect_(0, 0, w - 1, h - 1);
  Activate_Prop_Sheet_();
  for (;;) {
    KRVSetMinMaxSize_(380, 320, 3000, 2000);
    int e = Edit_Prop_Sheet_();
    KRVSetMinMaxSize_(_NPIXEL_X, _NPIXEL_Y, _NPIXEL_X, _NPIXEL_Y);
    if (e == 0 && Resize_Flag) break;
  }
  Undefine_Prop_Sheet_();
}

int On_Close() {
  Exit_Prop_Sheets_();
  Exit_Grafik_Mode_();
  return 0x8000;
}

int On_Resize(int width, int height) {
  _NPIXEL_X = width;
  _NPIXEL_Y = height;
  Resize_Flag = 1;
  Set_Prop_Sheet_ReturnFlag_(&Return_Flag);
  return 0;
}
