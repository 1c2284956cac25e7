// Stand-in until the main window is built: a pass ends at once, as if the user closed
// the window without saving.
#include "app/mainsheet.h"

#include "app/startup.h"
#include "platform/window.h"

void Run_Main_Sheet() { Resize_Flag = 0; }

int On_Close() {
  Exit_Prop_Sheets_();
  Exit_Grafik_Mode_();
  return 0x8000;
}

int On_Resize(int width, int height) {
  _NPIXEL_X = width;
  _NPIXEL_Y = height;
  Resize_Flag = 1;
  return 0;
}
