#include "platform/bitmaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

void Put16(std::string& s, unsigned v) {
  s.push_back(static_cast<char>(v & 255));
  s.push_back(static_cast<char>((v >> 8) & 255));
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A BMP file of the pixels (0xRRGGBB, top row first): 24 bits, or 8 bits with a palette
// of the distinct colours; bottom-up unless top_down.
std::string Bmp(int w, int h, const std::vector<std::uint32_t>& px, int bits,
                bool top_down = false) {
  std::vector<std::uint32_t> palette;
  if (bits == 8)
    for (std::uint32_t p : px)
      if (std::find(palette.begin(), palette.end(), p) == palette.end()) palette.push_back(p);
  int row = ((w * bits + 31) / 32) * 4;
  std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  std::string s = "BM";
  Put32(s, offset + row * h);
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, 40);
  Put32(s, static_cast<std::uint32_t>(w));
  Put32(s, static_cast<std::uint32_t>(top_down ? -h : h));
  Put16(s, 1);
  Put16(s, static_cast<unsigned>(bits));
  Put32(s, 0);
  Put32(s, static_cast<std::uint32_t>(row * h));
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, static_cast<std::uint32_t>(palette.size()));
  Put32(s, 0);
  for (std::uint32_t p : palette) Put32(s, p);
  for (int r = 0; r < h; ++r) {
    int y = top_down ? r : h - 1 - r;
    std::string line;
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = px[y * w + x];
      if (bits == 8) {
        line.push_back(
            static_cast<char>(std::find(palette.begin(), palette.end(), p) - palette.begin()));
      } else {
        line.push_back(static_cast<char>(p & 255));
        line.push_back(static_cast<char>((p >> 8) & 255));
        line.push_back(static_cast<char>((p >> 16) & 255));
      }
    }
    line.resize(row, '\0');
    s += line;
  }
  return s;
}

// 4 x 3: a red row, a green row with a white (transparent) pixel, a blue row.
const std::vector<std::uint32_t> kPicture = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
                                             0x00FF00, 0xFFFFFF, 0x00FF00, 0x00FF00,
                                             0x0000FF, 0x0000FF, 0x0000FF, 0x123456};

class BitmapsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    std::filesystem::create_directories("data");
    Init_Helpview_((dir_ + "/data").c_str());
    Open_Screen(200, 120);
    pxFgc_(0x808080);
    pxRect_(0, 0, 199, 119);
  }
};

TEST_F(BitmapsTest, TwentyFourAndEightBitPicturesDrawOneToOneWithTheTransparentColour) {
  Write_File("data/Pic24.bmp", Bmp(4, 3, kPicture, 24));
  Write_File("data/pic8.bmp", Bmp(4, 3, kPicture, 8, true));
  for (const char* name : {"pic24.bmp", "PIC8.BMP"}) {  // any case finds the file
    pxFgc_(0x808080);
    pxRect_(0, 0, 199, 119);
    EXPECT_EQ(pxDrawTransparentDIB_(name, 10, 20, 60, 60, 255, 255, 255), 1) << name;
    EXPECT_EQ(Screen_Pixel(10, 20), 0xFF0000) << name;
    EXPECT_EQ(Screen_Pixel(12, 21), 0x00FF00) << name;
    EXPECT_EQ(Screen_Pixel(11, 21), 0x808080) << name;  // white skipped
    EXPECT_EQ(Screen_Pixel(13, 22), 0x123456) << name;
    EXPECT_EQ(Screen_Pixel(14, 20), 0x808080) << name;  // never scaled
  }
}

TEST_F(BitmapsTest, AFileSpelledInTwoWaysIsReadOnce) {
  Write_File("data/Layout.bmp", Bmp(4, 3, kPicture, 24));
  const Bmp_Image* first = Load_Host_Bitmap("layout.bmp");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Load_Host_Bitmap("Layout.bmp"), first);
  EXPECT_EQ(Load_Host_Bitmap("LAYOUT.BMP"), first);
}

TEST_F(BitmapsTest, PicturesAreClippedToTheTargetAndPartialCopiesTakeTheirSource) {
  Write_File("data/pic.bmp", Bmp(4, 3, kPicture, 24));
  pxDrawTransparentDIB_("pic.bmp", 50, 50, 51, 50, -1, 0, 0);  // 2 x 1 target
  EXPECT_EQ(Count(45, 45, 60, 60, 0xFF0000), 2);
  EXPECT_EQ(
      pxDrawPartialTransparentDIB_("pic.bmp", 2, 1, 3, 2, 100, 100, 120, 120, 201, -1, 0, 0, 255),
      1);
  EXPECT_EQ(Screen_Pixel(100, 100), 0x00FF00);
  EXPECT_EQ(Screen_Pixel(101, 100), 0x00FF00);
  EXPECT_EQ(Screen_Pixel(100, 101), 0x808080);  // blue was the transparent colour
  EXPECT_EQ(Screen_Pixel(101, 101), 0x123456);
  EXPECT_EQ(Screen_Pixel(102, 100), 0x808080);
  // The source rectangle reaching outside the picture copies only what exists.
  pxDrawPartialTransparentDIB_("pic.bmp", 3, 0, 9, 0, 150, 10, 190, 10, 0, 0, -1, 0, 0);
  EXPECT_EQ(Count(150, 10, 190, 10, 0xFF0000), 1);
}

TEST_F(BitmapsTest, MissingOrDamagedBitmapsShowAPlaceholderAndAreReportedOnce) {
  std::string good = Bmp(4, 3, kPicture, 24);
  Write_File("data/short.bmp", good.substr(0, good.size() - 5));
  Write_File("data/magic.bmp", "XM" + good.substr(2));
  std::string wide = good;
  wide[18] = '\xFF', wide[19] = '\xFF', wide[20] = '\xFF', wide[21] = '\x7F';
  Write_File("data/wide.bmp", wide);
  std::string rle = good;
  rle[30] = 1;
  Write_File("data/rle.bmp", rle);
  testing::internal::CaptureStderr();
  for (const char* name : {"nothere.bmp", "short.bmp", "magic.bmp", "wide.bmp", "rle.bmp"}) {
    pxFgc_(0x808080);
    pxRect_(0, 0, 199, 119);
    EXPECT_EQ(pxDrawTransparentDIB_(name, 20, 20, 59, 49, 255, 255, 255), 0) << name;
    EXPECT_EQ(Screen_Pixel(20, 20), 0xFF0000) << name;  // red frame
    EXPECT_EQ(Screen_Pixel(40, 22), 0xFFFFFF) << name;  // white inside
    EXPECT_EQ(Screen_Pixel(61, 20), 0x808080) << name;
  }
  pxDrawPartialTransparentDIB_("nothere.bmp", 0, 0, 5, 5, 0, 0, 5, 5, 0, 0, 0, 0, 0);
  std::string err = testing::internal::GetCapturedStderr();
  size_t first = err.find("nothere.bmp");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(err.find("nothere.bmp", first + 1), std::string::npos);
  EXPECT_NE(err.find("rle.bmp"), std::string::npos);
}

TEST_F(BitmapsTest, TheHelpFolderComesBeforeData) {
  std::filesystem::create_directories("other");
  Write_File("other/pic.bmp", Bmp(1, 1, {0x0000FF}, 24));
  Write_File("data/pic.bmp", Bmp(1, 1, {0xFF0000}, 24));
  setenv("DATA", (dir_ + "/other").c_str(), 1);
  pxDrawTransparentDIB_("pic.bmp", 0, 0, 0, 0, -1, 0, 0);
  EXPECT_EQ(Screen_Pixel(0, 0), 0xFF0000);
  Reset_Host_Bitmaps();
  Init_Helpview_(nullptr);
  pxDrawTransparentDIB_("pic.bmp", 0, 0, 0, 0, -1, 0, 0);
  EXPECT_EQ(Screen_Pixel(0, 0), 0x0000FF);
}

}  // namespace

namespace {

// Everything the painters use, in one screen shot: texts in each font code, solid and
// dotted lines, a mask, a polygon, a bitmap with its transparent colour, a placeholder.
TEST_F(BitmapsTest, GalleryShowsEveryKindOfDrawing) {
  Open_Screen(480, 260);
  pxFgc_(0xFFFFFF);
  pxRect_(0, 0, 479, 259);
  std::vector<std::uint32_t> px(40 * 30, 0xFFFFFF);
  for (int y = 5; y < 25; ++y)
    for (int x = 5; x < 35; ++x) px[y * 40 + x] = (x + y) % 2 ? 0x2060C0 : 0xE0A000;
  Write_File("data/Gallery.bmp", Bmp(40, 30, px, 8));
  pxFgc_(0x000000);
  for (int k = 0; k <= 7; ++k) {
    char text[40];
    int n = std::snprintf(text, sizeof text,
                          "0x%X: Gr\x94\xE1"
                          "e \x8C 20",
                          0x1000 + k);
    Pop_RFont_(0x1000 + k);
    pxText_(10, 20 + 24 * k, text, n);
    Push_RFont_();
  }
  pxFgc_(0xC00000);
  pxLine_(250, 10, 470, 10);
  pxLine_(250, 10, 470, 60);
  pxLPat_(0xAAAAAAAAu);
  pxLine_(250, 70, 470, 70);
  pxLPat_(0xFFFFFFFFu);
  const unsigned char arrow[7] = {0x10, 0x38, 0x7C, 0xFE, 0x38, 0x38, 0x38};
  pxFgc_(0x008000);
  pxMask_(260, 80, 266, 86, arrow, 1);
  int xs[4] = {300, 340, 330, 290}, ys[4] = {80, 80, 120, 110};
  pxFgc_(0x0050A0);
  pxFill_(4, xs, ys);
  pxDrawTransparentDIB_("gallery.bmp", 360, 80, 399, 109, 255, 255, 255);
  testing::internal::CaptureStderr();
  pxDrawTransparentDIB_("fehlt.bmp", 410, 80, 469, 119, 255, 255, 255);
  testing::internal::GetCapturedStderr();
  Shot("gallery.png");
  EXPECT_EQ(Screen_Pixel(263, 83), 0x008000);         // mask row 3, middle
  EXPECT_EQ(Screen_Pixel(315, 95), 0x0050A0);         // inside the polygon
  EXPECT_EQ(Screen_Pixel(365, 85), 0xE0A000);         // the bitmap
  EXPECT_EQ(Screen_Pixel(361, 81), 0xFFFFFF);         // its white border skipped...
  EXPECT_EQ(Screen_Pixel(410, 80), 0xFF0000);         // ...the placeholder's frame
  EXPECT_EQ(Count(250, 70, 470, 70, 0xC00000), 111);  // every second pixel
  for (int k = 0; k <= 7; ++k) EXPECT_GT(Dark(10, 8 + 24 * k, 240, 24 + 24 * k), 30) << k;
}

}  // namespace
