// Wait box of the fire temperature field: a message with an hourglass and the progress text,
// and the question whether to abort on Esc.
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "stbnch/heat.h"
#include "ui/sanduhr.h"

namespace {

int g_cx, g_cy;  // centre of the screen while the wait box is shown

}  // namespace

// --- wait box -----------------------------------------------------------------------------

void Open_Wait_Box(const char* title) {
  g_cx = _NPIXEL_X / 2;
  g_cy = _NPIXEL_Y / 2;
  Init_Message_(title);
  Set_Message_Position_(g_cx - 165, g_cy - 50);
  Set_Message_Font_(4096, 1);
  Set_Message_Symbol_(4);
  Fill_Message_("  Bitte      ");
  Fill_Message_("  etwas      ");
  Fill_Message_("  Geduld ....");
  Show_Message_();
  Start_Sand_Clock(g_cx - 150, g_cy - 45, -1);
  Show_Wait_Progress(nullptr);
}

void Show_Wait_Progress(const char* text) {
  if (text) {
    const int old = pxFgc_(GetKRVColor_(-1));
    pxRect_(g_cx - 149, g_cy + 20, g_cx - 19, g_cy + 32);
    pxFgc_(_BLACK_CI);
    pxSFnt_(4098);
    pxBTxt_(g_cx - 22, g_cy + 28, text, 68);
    pxFgc_(old);
  }
  pxFlsh_();
  Step_Sand_Clock();
}

int Ask_Abort_Key(const char* question, int key) {
  int answer = -1;
  while (hitkey_()) {
    if (getkey_() != key) continue;
    Init_Message_();
    Fill_Message_(question);
    answer = Answer_is_Yes_() ? 1 : 0;
  }
  return answer;
}

void Close_Wait_Box() {
  Quit_Message_();
  pxFlsh_();
}
