#include "ui/sanduhr.h"

#include "platform/bitmaps.h"
#include "platform/clock.h"
#include "platform/screen.h"

namespace {

constexpr double kFrameSeconds = 0.05;

int g_x = 0, g_y = 0, g_background = 0;
int g_frame = 0;
double g_due = 0.0;

}  // namespace

void Start_Sand_Clock(int x, int y, int background) {
  g_x = x;
  g_y = y;
  g_background = background;
  g_frame = 0;
  g_due = Host_Seconds();
}

void Step_Sand_Clock() {
  double now = Host_Seconds();
  if (now < g_due) return;
  Screen_Draw_State keep;
  pxFgc_(g_background);
  pxRect_(g_x, g_y, g_x + kSandClockWidth, g_y + kSandClockHeight);
  int sx = kSandClockWidth * g_frame;
  pxDrawPartialTransparentDIB_("animsandclock.bmp", sx, 0, sx + kSandClockWidth - 1,
                               kSandClockHeight - 1, g_x, g_y, g_x + kSandClockWidth - 1,
                               g_y + kSandClockHeight - 1, 0, 0, 192, 192, 192);
  pxFlsh_();
  g_frame = (g_frame + 1) % kSandClockFrames;
  g_due = now + kFrameSeconds;
}

int Sand_Clock_Frame() { return g_frame; }
