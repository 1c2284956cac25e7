// The sand clock: one frame per 50 ms however often it is stepped, twelve frames in turn.
#include "ui/sanduhr.h"

#include <gtest/gtest.h>

#include "platform/bitmaps.h"
#include "platform/host_fixture.h"

namespace {

class SandClockTest : public HostTest {};

// 1 when the clock's rectangle on the screen shows frame k of the bitmap (pixels of the
// transparent grey show the background).
bool Shows_Frame(int x, int y, int k, int background) {
  const Bmp_Image* im = Load_Host_Bitmap("animsandclock.bmp");
  if (!im) return false;
  for (int j = 0; j < kSandClockHeight; ++j)
    for (int i = 0; i < kSandClockWidth; ++i) {
      int p =
          static_cast<int>(im->pixels[static_cast<size_t>(j) * im->width + 31 * k + i] & 0xFFFFFF);
      if (Screen_Pixel(x + i, y + j) != (p == 0xC0C0C0 ? background : p)) return false;
    }
  return true;
}

// On the test clock: the steps of one instant are within 50 ms whatever the machine does
// between them, and 55 ms later the next frame is due.
TEST_F(SandClockTest, StepsWithin50MsDrawOneFrameAndThe13thIsFrameZero) {
  Test_Clock_Scope clock;
  Open_Screen(200, 100);
  Start_Sand_Clock(20, 10, 0xFFFBF0);
  Step_Sand_Clock();  // frame 0, due at once
  Step_Sand_Clock();  // within 50 ms: nothing
  EXPECT_EQ(Sand_Clock_Frame(), 1);
  EXPECT_TRUE(Shows_Frame(20, 10, 0, 0xFFFBF0));
  Advance_Test_Clock(0.049);
  Step_Sand_Clock();  // 49 ms after frame 0: still nothing
  EXPECT_EQ(Sand_Clock_Frame(), 1);
  Advance_Test_Clock(0.006);
  for (int drawn = 2; drawn <= 13; ++drawn) {
    Step_Sand_Clock();
    Step_Sand_Clock();
    Advance_Test_Clock(0.055);
  }
  // Drawn: frames 0..11, then the 13th is frame 0 again.
  EXPECT_EQ(Sand_Clock_Frame(), 1);
  EXPECT_TRUE(Shows_Frame(20, 10, 0, 0xFFFBF0));
  Step_Sand_Clock();
  EXPECT_TRUE(Shows_Frame(20, 10, 1, 0xFFFBF0));
  Shot("sandclock.png");
}

}  // namespace
