// The list font's bytes and the inline markup of list texts.
#include "platform/uxl_font.h"

#include <gtest/gtest.h>

namespace {

TEST(UxlFont, ListFontBytesPrintTheirSigns) {
  // Every special byte the list writers use, with the sign the list shows for it.
  struct Case {
    unsigned char byte;
    char32_t sign;
  } cases[] = {
      {0x8C, U'Ø'}, {0xF8, U'°'}, {0xFD, U'²'}, {0xBE, U'ε'}, {0xC0, U'γ'}, {0xCC, U'σ'},
      {0xD6, U'τ'}, {0xC1, U'η'}, {0xCB, U'ρ'}, {0xF3, U'≤'}, {0xF2, U'≥'}, {0xA3, U'Δ'},
      {0xBA, U'α'}, {0xCA, U'θ'}, {0xC6, U'μ'}, {0xD0, U'ω'}, {0xD3, U'ζ'}, {0x89, U'‰'},
      {0x88, U'⇒'}, {0xB0, U'θ'}, {0x84, U'ä'}, {0x94, U'ö'}, {0x81, U'ü'}, {0xE1, U'ß'},
      {0x8E, U'Ä'}, {0x99, U'Ö'}, {0x9A, U'Ü'}, {0xAB, U'½'}, {'A', U'A'},  {'\t', U' '},
      {0x01, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Uxl_List_Char(c.byte), c.sign) << int(c.byte);
}

TEST(UxlFont, MarkupMakesStyledRuns) {
  bool rule = false;
  // M with subscript A, m with superscript 2, a highlighted letter, then plain text.
  std::vector<Uxl_Run> runs =
      Uxl_Text_Runs("M\xCE\\A\xCEr m\xCE/2\xCEr \xCEHB\xCEretonquerschnitt", &rule);
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0].utf8, "M");
  EXPECT_EQ(runs[1].utf8, "A");
  EXPECT_EQ(runs[1].style, UXL_STYLE_SUB);
  EXPECT_EQ(runs[2].utf8, " m");
  EXPECT_EQ(runs[3].style, UXL_STYLE_SUP);
  EXPECT_EQ(runs[4].utf8, " ");
  EXPECT_EQ(runs[5].utf8, "B");
  EXPECT_EQ(runs[5].style, UXL_STYLE_BOLD);
  EXPECT_EQ(runs[6].utf8, "etonquerschnitt");
  EXPECT_EQ(runs[6].style, 0);
  EXPECT_FALSE(rule);
}

TEST(UxlFont, LineControlPrintsNothingAndAsksForARule) {
  bool rule = false;
  EXPECT_EQ(Uxl_Plain_Text(" \xCE{\xCEL}  5    5.0"), "   5    5.0");
  std::vector<Uxl_Run> runs = Uxl_Text_Runs(" \xCE{\xCEL}  5", &rule);
  EXPECT_TRUE(rule);
  int chars = 0;
  for (const Uxl_Run& r : runs) chars += r.chars;
  EXPECT_EQ(chars, 4);  // one cell per printed character: the table columns stay aligned
}

// The markup byte doubled is the byte itself ("╬", U+256C, code page 850 0xCE), one
// character in the style around it; what follows it is text again.
TEST(UxlFont, DoubledMarkupPrintsTheByteItself) {
  EXPECT_EQ(Uxl_Plain_Text("A\xCE\xCErB \xCE\xCE\\C"),
            "A\xE2\x95\xAC"
            "rB \xE2\x95\xAC\\C");
  EXPECT_EQ(Uxl_Plain_Text("\xCE\xCE\xCE\xCE"), "\xE2\x95\xAC\xE2\x95\xAC");
  std::vector<Uxl_Run> runs = Uxl_Text_Runs("m\xCE/\xCE\xCE\xCEr");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].utf8, "\xE2\x95\xAC");
  EXPECT_EQ(runs[1].style, UXL_STYLE_SUP);
  EXPECT_EQ(runs[1].chars, 1);
  // Inside a line control it prints nothing, as everything there.
  EXPECT_EQ(Uxl_Plain_Text("\xCE{\xCE\xCE}x"), "x");
}

TEST(UxlFont, StrayMarkupAndUnknownCodesAreDropped) {
  EXPECT_EQ(Uxl_Plain_Text("a\xCEQb\xCE"), "ab");
  EXPECT_EQ(Uxl_Plain_Text("\xCE\\"), "");
  EXPECT_EQ(Uxl_Plain_Text("x \xAEy\xAF"),
            "x \xC2\xAB"
            "y\xC2\xBB");  // UTF-8 « »
  // A subscript of three characters (a table cell each) and the diameter of a bar text.
  std::vector<Uxl_Run> runs = Uxl_Text_Runs("\xCE\\xp,o\xCEr");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].chars, 4);
  EXPECT_EQ(Uxl_Plain_Text("3 \x8C"
                           "12 mm"),
            "3 \xC3\x98"
            "12 mm");  // UTF-8 Ø
}

TEST(UxlFont, FacesComeFromTheDejaVuFiles) {
  EXPECT_TRUE(Uxl_Fonts_From_Files());
  // DejaVu Sans Mono: every character advances 0.602 em; bold text is wider than regular.
  double size = 1.0;
  EXPECT_NEAR(Uxl_Text_Width(UXL_MONO, size, "0123456789"), 6.02, 0.01);
  EXPECT_GT(Uxl_Text_Width(UXL_SANS_BOLD, size, "Lagerreaktionen"),
            Uxl_Text_Width(UXL_SANS, size, "Lagerreaktionen"));
  Uxl_Run sub{"A", UXL_STYLE_SUB, 1};
  Uxl_Run_Font f = Uxl_Font_Of_Run(sub, UXL_SANS, size);
  EXPECT_LT(f.size, size);
  EXPECT_GT(f.dy, 0.0);
}

}  // namespace
