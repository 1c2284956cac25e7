#include "platform/screen.h"

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace {

class ScreenTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Open_Screen(200, 100);
    pxFgc_(0xFFFFFF);
    pxRect_(0, 0, 199, 99);
  }
};

TEST_F(ScreenTest, ColourHandlesArePackedRgbAndMinusOneIsTheDialogColour) {
  EXPECT_EQ(Nearest_RGB_Color_(255, 251, 240), 0xFFFBF0);
  EXPECT_EQ(Nearest_Color_Index_(203, 229, 255), 0xCBE5FF);
  EXPECT_EQ(Nearest_RGB_Color_(300, -5, 128), 0xFF0080);  // clamped
  EXPECT_EQ(_BLACK_CI, Nearest_RGB_Color_(0, 0, 0));
  int r, g, b;
  KRVColor_RGB_(Nearest_RGB_Color_(130, 20, 7), &r, &g, &b);
  EXPECT_EQ(r * 65536 + g * 256 + b, 130 * 65536 + 20 * 256 + 7);
  KRVColor_RGB_(-1, &r, &g, &b);
  EXPECT_EQ((r << 16) | (g << 8) | b, kDialogRgb);
  EXPECT_EQ(GetKRVColor_(-1), kDialogRgb);
  pxFgc_(-1);
  pxDot_(5, 5);
  EXPECT_EQ(Screen_Pixel(5, 5), kDialogRgb);
  EXPECT_EQ(pxQFgc_(), -1);
}

TEST_F(ScreenTest, RectanglesLinesAndDotsIncludeBothCorners) {
  pxFgc_(0xFF0000);
  pxRect_(12, 11, 10, 10);  // corners in either order
  EXPECT_EQ(Count(0, 0, 199, 99, 0xFF0000), 3 * 2);
  EXPECT_EQ(Screen_Pixel(12, 11), 0xFF0000);
  pxFgc_(0x00FF00);
  pxLine_(20, 30, 29, 30);
  EXPECT_EQ(Count(0, 30, 199, 30, 0x00FF00), 10);
  pxLine_(40, 40, 40, 40);
  EXPECT_EQ(Screen_Pixel(40, 40), 0x00FF00);
  pxLine_(50, 50, 55, 55);  // diagonal: one pixel a row
  EXPECT_EQ(Count(50, 50, 55, 55, 0x00FF00), 6);
}

TEST_F(ScreenTest, LinePatternStartsWithItsHighBitAtTheFirstPixel) {
  pxFgc_(0x000000);
  EXPECT_EQ(pxLPat_(0xAAAAAAAAu), 0xFFFFFFFFu);
  pxLine_(10, 20, 19, 20);
  for (int x = 10; x <= 19; ++x) EXPECT_EQ(Screen_Pixel(x, 20), (x % 2 == 0) ? 0 : 0xFFFFFF);
  pxLine_(10, 22, 10, 25);  // restarts for every line
  EXPECT_EQ(Screen_Pixel(10, 22), 0);
  EXPECT_EQ(Screen_Pixel(10, 23), 0xFFFFFF);
  pxRect_(30, 30, 33, 31);  // filled rectangles ignore the pattern
  EXPECT_EQ(Count(30, 30, 33, 31, 0), 8);
  EXPECT_EQ(pxLPat_(0xFFFFFFFFu), 0xAAAAAAAAu);
}

TEST_F(ScreenTest, MaskRowsRunTopDownWithTheHighBitLeftmost) {
  // A 7 x 4 arrowhead with 8-bit rows: the eighth bit of each row lies outside.
  const unsigned char mask[4] = {0xFF, 0x7D, 0x39, 0x11};
  pxFgc_(0x0000FF);
  pxMask_(100, 50, 106, 53, mask, 1);
  EXPECT_EQ(Count(100, 50, 106, 50, 0x0000FF), 7);
  EXPECT_EQ(Screen_Pixel(107, 50), 0xFFFFFF);  // the 8th bit is not drawn
  EXPECT_EQ(Screen_Pixel(100, 51), 0xFFFFFF);
  EXPECT_EQ(Count(101, 51, 105, 51, 0x0000FF), 5);
  EXPECT_EQ(Screen_Pixel(103, 53), 0x0000FF);
  EXPECT_EQ(Count(100, 53, 106, 53, 0x0000FF), 1);
  // Two bytes a row, 13 pixels wide.
  const unsigned char wide[2] = {0x80, 0x08};
  pxMask_(10, 80, 22, 80, wide, 2);
  EXPECT_EQ(Screen_Pixel(10, 80), 0x0000FF);
  EXPECT_EQ(Screen_Pixel(22, 80), 0x0000FF);
  EXPECT_EQ(Count(10, 80, 22, 80, 0x0000FF), 2);
}

TEST_F(ScreenTest, PolygonsFillTheirInsideAndOutline) {
  pxFgc_(0x008000);
  int xs[4] = {10, 20, 20, 10}, ys[4] = {10, 10, 15, 15};
  pxFill_(4, xs, ys);
  EXPECT_EQ(Count(0, 0, 199, 99, 0x008000), 11 * 6);  // as pxRect_(10, 10, 20, 15)
  int tx[3] = {50, 60, 50}, ty[3] = {50, 50, 60};
  pxFill_(3, tx, ty);
  EXPECT_EQ(Screen_Pixel(52, 52), 0x008000);
  EXPECT_EQ(Screen_Pixel(59, 59), 0xFFFFFF);
  EXPECT_EQ(Screen_Pixel(60, 50), 0x008000);
}

TEST_F(ScreenTest, NothingIsDrawnOutsideTheViewport) {
  pxVwPt_(20, 20, 29, 29);
  int x1, y1, x2, y2;
  pxQVwPt_(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1 + y1 * 1000 + x2 * 1000000, 20 + 20 * 1000 + 29 * 1000000);
  pxFgc_(0);
  pxRect_(0, 0, 199, 99);
  pxLine_(0, 25, 199, 25);
  EXPECT_EQ(Count(0, 0, 199, 99, 0), 100);
  pxFullVwPt_();
  pxVwPt_(-50, -50, 5000, 5000);  // held inside the screen
  pxQVwPt_(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y2, 99);
}

TEST_F(ScreenTest, SavedRectanglesComeBackLastFirst) {
  pxFgc_(0xFF0000);
  pxRect_(10, 10, 20, 20);
  Save_Screen_Rectangle_(5, 5, 25, 25);
  pxFgc_(0x00FF00);
  pxRect_(0, 0, 199, 99);
  Save_Screen_Rectangle_(0, 0, 9, 9);
  pxFgc_(0x0000FF);
  pxRect_(0, 0, 199, 99);
  EXPECT_EQ(Restore_Screen_Rectangle_(), 1);
  EXPECT_EQ(Screen_Pixel(3, 3), 0x00FF00);
  EXPECT_EQ(Restore_Screen_Rectangle_(), 1);
  EXPECT_EQ(Screen_Pixel(15, 15), 0xFF0000);
  EXPECT_EQ(Screen_Pixel(6, 6), 0xFFFFFF);
  EXPECT_EQ(Screen_Pixel(50, 50), 0x0000FF);
  EXPECT_EQ(Restore_Screen_Rectangle_(), 0);
}

TEST_F(ScreenTest, ResizeKeepsThePixelsThatStillFit) {
  pxFgc_(0x123456);
  pxDot_(150, 80);
  pxDot_(10, 10);
  ASSERT_EQ(Screen_Resize(120, 90), 1);
  EXPECT_EQ(_NPIXEL_X, 120);
  EXPECT_EQ(Screen_Pixel(10, 10), 0x123456);
  EXPECT_EQ(Screen_Pixel(150, 80), -1);
  ASSERT_EQ(Screen_Resize(300, 200), 1);
  EXPECT_EQ(Screen_Pixel(10, 10), 0x123456);
  EXPECT_EQ(Screen_Pixel(250, 150), kDialogRgb);
  EXPECT_EQ(pxBuff_(-1), 0);
  EXPECT_EQ(pxBuff_(0), -1);
}

TEST_F(ScreenTest, ScreenShotIsAPngOfTheScreen) {
  ASSERT_EQ(Screen_Write_Png("shot.png"), 1);
  std::string png = Read_File("shot.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

}  // namespace
