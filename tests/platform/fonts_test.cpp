#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host_fixture.h"

namespace {

// Advance widths of DejaVu Sans and DejaVu Sans Bold in font units (2048 to the em), as
// published in the fonts' hmtx tables.
struct Advance {
  char c;
  int sans, bold;
};
constexpr Advance kAdvances[] = {{' ', 651, 713},   {'a', 1255, 1382}, {'W', 2025, 2259},
                                 {'0', 1303, 1425}, {'i', 569, 702},   {'M', 1767, 2038}};

int Published_Width(const char* text, int pixels, bool bold) {
  int width = 0;
  for (const char* p = text; *p; ++p)
    for (const Advance& a : kAdvances)
      if (a.c == *p)
        width += static_cast<int>(std::lround((bold ? a.bold : a.sans) * pixels / 2048.0));
  return width;
}

int Width(int font, const char* text) {
  Pop_RFont_(font);
  int left = -1, right = -1;
  pxQTxX_(text, static_cast<int>(std::strlen(text)), &left, &right);
  Push_RFont_();
  return right - left;
}

class FontsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    if (!RFont_Files_Found()) GTEST_SKIP() << "DejaVu fonts not installed";
  }
};

TEST_F(FontsTest, WidthsAreTheRoundedPublishedAdvancesOfEachFontCode) {
  struct Case {
    int font, pixels;
    bool bold;
  };
  const Case cases[] = {{0x1000, 11, false}, {0x1002, 11, true},  {0x1003, 12, false},
                        {0x1004, 15, true},  {0x1006, 10, false}, {0x1007, 12, true}};
  const char* text = "aWi0 M aa";
  for (const Case& c : cases)
    EXPECT_EQ(Width(c.font, text), Published_Width(text, c.pixels, c.bold)) << std::hex << c.font;
}

TEST_F(FontsTest, BareCodesAndStyleBitsNameTheSameFont) {
  const char* text = "Einzellasten 12,50 kN";
  for (int n = 0; n <= 7; ++n) EXPECT_EQ(Width(n, text), Width(0x1000 + n, text)) << n;
  EXPECT_EQ(Width(0x11003, text), Width(0x1003, text));
  EXPECT_EQ(Width(0x1063, text), Width(0x1000, text));  // unknown code: font 0
  EXPECT_EQ(Width(0x1003, ""), 0);
}

TEST_F(FontsTest, MeasuringNeedsNoWindowAndFollowsTheSelectionStack) {
  ASSERT_FALSE(Screen_Is_Open());
  EXPECT_EQ(Current_RFont(), 0x1000);
  Pop_RFont_(0x1004);
  Pop_RFont_(0x1006);
  EXPECT_EQ(Current_RFont(), 0x1006);
  Push_RFont_();
  EXPECT_EQ(Current_RFont(), 0x1004);
  pxSFnt_(0x1002);  // replaces the selection, does not stack
  Push_RFont_();
  EXPECT_EQ(Current_RFont(), 0x1000);
  Push_RFont_();  // one restore too many keeps the font
  EXPECT_EQ(Current_RFont(), 0x1000);
}

TEST_F(FontsTest, CellMetricsFollowTheSelectedFont) {
  Pop_RFont_(0x1000);
  EXPECT_EQ(_RFONT_WIDTH, Width(0x1000, "0"));
  EXPECT_EQ(_RFONT_SPACE, 1);
  EXPECT_EQ(_RFONT_HEIGHT, RFont_Ascent(0x1000) + RFont_Descent(0x1000));
  int small = _RFONT_HEIGHT;
  Pop_RFont_(0x1004);
  EXPECT_GT(_RFONT_HEIGHT, small);
  Push_RFont_();
  Push_RFont_();
  EXPECT_EQ(_RFONT_HEIGHT, small);
}

TEST_F(FontsTest, HostFontGlyphsAndUmlautsExist) {
  const unsigned char bytes[] = {0x05, 0x06, 0x8C, 0xCB, 0xFA, 0x84, 0x94, 0x81, 0xE1, 0x8E};
  for (int n = 0; n <= 7; ++n)
    for (unsigned char b : bytes) EXPECT_TRUE(RFont_Has_Glyph(0x1000 + n, b)) << n << " " << int(b);
  EXPECT_EQ(RFont_Code_Point(0x8C), U'\u2300');  // diameter
  EXPECT_EQ(RFont_Code_Point(0xCB), U'\u03C1');  // rho
  EXPECT_EQ(RFont_Code_Point(0xFA), U'\u00B3');  // kN/m³
  EXPECT_EQ(RFont_Code_Point(0x84), U'\u00E4');  // ä as code page 850
  // The marker before the section's h/b: an upright filled rectangle, not the PC club.
  EXPECT_EQ(RFont_Code_Point(0x05), U'\u25AE');
  EXPECT_EQ(Width(0x1003, "\n"), 0);
}

TEST_F(FontsTest, TextIsDrawnOnItsBaselineWithinItsMeasuredExtent) {
  Open_Screen(420, 200);
  pxFgc_(0xFFFFFF);
  pxRect_(0, 0, 419, 199);
  pxFgc_(0x000000);
  const char* text = "W\x84rme \x8C 12 kN/m\xFA \xCB";
  int n = static_cast<int>(std::strlen(text));
  for (int k = 0; k <= 7; ++k) {
    int y = 20 + 22 * k;
    Pop_RFont_(0x1000 + k);
    pxText_(10, y, text, n);
    int left, right;
    pxQTxX_(text, n, &left, &right);
    int ascent = RFont_Ascent(0x1000 + k), descent = RFont_Descent(0x1000 + k);
    Push_RFont_();
    EXPECT_GT(Dark(10, y - ascent, 10 + right, y + descent), 20) << k;
    // Nothing left of the start, right of the extent, or far from the baseline.
    EXPECT_EQ(Dark(0, y - ascent, 9, y + descent), 0) << k;
    EXPECT_EQ(Dark(12 + right, y - ascent, 419, y + descent), 0) << k;
  }
  Shot("fonts.png");
  // pxBTxt_ draws the same pixels as pxText_.
  Open_Screen(100, 30);
  pxFgc_(0xFFFFFF);
  pxRect_(0, 0, 99, 29);
  pxFgc_(0);
  Pop_RFont_(0x1002);
  pxText_(5, 20, "Abc", 3);
  int first = Dark(0, 0, 99, 29);
  pxFgc_(0xFFFFFF);
  pxRect_(0, 0, 99, 29);
  pxFgc_(0);
  pxBTxt_(5, 20, "Abc", 68);
  Push_RFont_();
  EXPECT_EQ(Dark(0, 0, 99, 29), first);
}

}  // namespace
