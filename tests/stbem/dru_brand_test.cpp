// List blocks of the fire design: the drawing frame of the hot section, the outline lines of
// a circle and of point openings, the point table, the plot of a law at temperature, and
// the whole block rendered to a PDF page with the program's own renderer.
#include "stbem/dru_brand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "material/stbmat.h"
#include "stbnch/btn015.h"
#include "stbnch/heiss_15.h"
#include "support/testenv.h"
#include "section/xmasque.h"

namespace {

// A stream's bytes.
template <class F>
std::string Geschrieben(F f) {
  std::FILE* s = std::tmpfile();
  f(s);
  std::fflush(s);
  std::string out;
  std::rewind(s);
  for (int c; (c = std::fgetc(s)) != EOF;) out += static_cast<char>(c);
  std::fclose(s);
  return out;
}

class DruBrand : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Init_StahlBeton_Struct(&w_.material);
    ASSERT_EQ(Make_StahlBeton_Struct(&w_.material, 1, 2), 0);
    w_.material.beton[0].grade = 9;
    for (int i = 0; i < 2; ++i) w_.material.bewehrung[i].type = 2;
    Brand_Punktnummern = 0;
  }
  void TearDown() override {
    Destroy_BTN_Querschnitt(q_);
    Free_StahlBeton_Struct(&w_.material);
    Brand_Punktnummern = 0;
    if (g_PlotHeiss) std::fclose(g_PlotHeiss);
    g_PlotHeiss = nullptr;
    TempDirTest::TearDown();
  }
  // Hot section of a rectangle h x b (cm), bars 5 cm in, axis distances 4.
  void Rechteck(double h, double b, int mode = 0) {
    w_.elementType = 0;
    w_.dims[0] = h;
    w_.dims[3] = b;
    w_.dims[6] = w_.dims[7] = 4.0;
    w_.fireBarDist = 5.0;
    int n = 0;
    double a[kHeissStaebeMax];
    q_ = Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 0, 0, 0, 0, &n, a, nullptr, mode);
    ASSERT_NE(q_, nullptr);
  }
  Btn015_Struct w_;
  BTN_Querschnitt* q_ = nullptr;
};

}  // namespace

// Rectangle 30 x 60 (its bars inside): 16 cm by 5 cm of picture gives scale max(30/16,
// 60/5) = 12; the picture is 30/12 + 1 = 3.5 by 60/12 + 1 = 6 cm, the frame 0 .. 42, 0 .. 72;
// one-bit bytes trunc(413.386 708.661 / 8) = trunc(36618.8) = 36618. The bottom bar (0.10, 0.26) is
// drawn at X = 15 + 6 - 10 = 11, Y = 30 + 6 - 26 = 10 as two half circles.
TEST_F(DruBrand, Rechteckbild) {
  Rechteck(60, 30);
  EXPECT_EQ(Calc_Brand_Bildgrenzen(q_, 0, 2, 0), 0);
  EXPECT_DOUBLE_EQ(Brand_Bildgrenzen.scale, 12.0);
  EXPECT_DOUBLE_EQ(Brand_Bildgrenzen.ymax, 15.0);
  EXPECT_DOUBLE_EQ(Brand_Bildgrenzen.zmin, -30.0);
  const std::string s =
      Geschrieben([&](std::FILE* f) { Print_Brand_Querschnittsbild(f, q_, 0, 2, 0, 0, 0.5); });
  EXPECT_NE(s.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n 36618\n 0.0 42.0 0.0 72.0\n 6 0.02\n 20 20\n 21 "
                   "1\n 18 4\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find(" 19 10.7 10.0 11.3 10.0 0.3\n 19 10.7 10.0 11.3 10.0 -0.3\n"),
            std::string::npos)
      << s;
  EXPECT_EQ(s.substr(s.size() - 3), "-1\n");
  EXPECT_EQ(s.find(" 9 "), std::string::npos);  // no labels with the numbers off

  // Nothing without a stream or a section; degenerate extents are reported.
  EXPECT_EQ(
      Geschrieben([&](std::FILE* f) { Print_Brand_Querschnitt(f, nullptr, 0, 2, 0, 0, "x"); }), "");
  EXPECT_EQ(Calc_Brand_Bildgrenzen(nullptr, 0, 0, 0), 1);
  EXPECT_EQ(Brand_Bildgrenzen.scale, 0.0);
}

// A circle's count line ends before its 32 vertices (like an area's), and a point opening
// is drawn as " 24 x1 y1 x2 y2" with nothing behind it. The point table lists the bar
// points with the separator in front of the first.
TEST_F(DruBrand, KreisOeffnungenUndTabelle) {
  w_.elementType = 3;
  w_.dims[0] = 20;
  w_.dims[1] = 0;
  w_.dims[6] = w_.dims[7] = 4.0;
  int n = 0;
  double a[kHeissStaebeMax];
  q_ = Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 0, 0, 0, 0, &n, a, nullptr, 0);
  ASSERT_NE(q_, nullptr);
  // One point opening behind the 32 bar groups.
  BTN_Querschnittsknoten* k = Create_BTN_Querschnittsknoten(99, 0.0, 0.05);
  ASSERT_TRUE(Insert_BTN_Querschnittsknoten(q_, k));
  BTN_Querschnittsgruppe* g =
      Create_BTN_Querschnittspunktgruppe(99, Get_BTN_Querschnittsgruppe(q_, 0)->linie);
  ASSERT_TRUE(Add_BTN_Querschnittspunkt(g, k, -0.0002));
  ASSERT_TRUE(Insert_BTN_Querschnittsgruppe(q_, g));
  Brand_Punktnummern = 1;
  const std::string s = Geschrieben(
      [&](std::FILE* f) { Print_Brand_Querschnitt(f, q_, 0, 32, 0, 1, "'heißer' Querschnitt:"); });
  EXPECT_NE(s.find(" 18 32\n "), std::string::npos);
  const size_t p = s.find(" 24 ");
  ASSERT_NE(p, std::string::npos);
  const std::string zeile = s.substr(p, s.find('\n', p) - p);
  EXPECT_EQ(zeile.find('\xAF'), std::string::npos) << zeile;
  EXPECT_NE(s.find("   1    0.0    5.0   2.0  P\n"), std::string::npos) << s;
  EXPECT_NE(s.find(" \xCE{\xCEL}  2   16.0    0.0    1   E\n"), std::string::npos);
  EXPECT_NE(s.find("  33   15.7   -3.1   32   E\n"), std::string::npos);  // 16 (cos, sin)(31 pi/16)
  EXPECT_NE(s.find("#SETLAYOUT"), std::string::npos);
}

// A law with eps_u = -3.5 and no pre-strain over -50 .. 50 per mille: lo -3.5, hi 3.5,
// step 7/100 = 0.07; the strain lines run from -50 on in that step (1429 samples, 1428
// intervals) and the stresses outside -3.57 .. 3.57 print as 0.
TEST_F(DruBrand, Spannungsdehnungslinie) {
  BTN_Spannungsdehnungslinie* l = Get_Beton_Linie(1, 30, 30, -2.0, -3.5, 0, 2, 0, 0, 0);
  ASSERT_NE(l, nullptr);
  const std::string s = Geschrieben([&](std::FILE* f) {
    Print_Brand_Spannungsdehnungslinie(f, 16.0, 3.0, 0.5, l, "Beton", -50.0, 50.0);
  });
  Destroy_BTN_Spannungsdehnungslinie(l);
  EXPECT_EQ(s.rfind("#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie Beton\n0 2.00 16.00 3.00\n1428 "
                    "-50.000000 50.000000\n-1 -50.000000 -1 -49.930000\n",
                    0),
            0u)
      << s.substr(0, 200);
  EXPECT_NE(s.find("min \xCC = -30.0\n max \xCC = 0.0\n"), std::string::npos);
  EXPECT_NE(s.find("61 1 -30.000000 0.000000\n0 0 0\n0\n0.000000 0.000000\n"), std::string::npos);
  // Sample 686 at -50 + 686 0.07 = -1.98 per mille lies on the parabola (n 2, eps_c2 -2):
  // -30 (1 - (1 - 0.99)²) = -29.997 MN/m².
  EXPECT_NE(s.find(" -29.997000\n"), std::string::npos);
}

// The hot-section builder prints into the open list stream and closes it; the block renders
// to a PDF whose text holds the caption. With VARBX_TEST_SHOTS set the list and its page
// are kept there.
TEST_F(DruBrand, HeisserQuerschnittGerendert) {
  std::FILE* f = std::fopen("heiss.uxl", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("#SETFLAGS\n 512\n\n", f);
  g_PlotHeiss = f;
  Rechteck(60, 30, 1);
  EXPECT_EQ(g_PlotHeiss, nullptr);  // consumed
  f = std::fopen("heiss.uxl", "ab");
  BTN_Spannungsdehnungslinie* l = Get_Beton_Linie(1, 30, 18.0, -15.0, -15.0, 0, 2, 0, 0, 2);
  Print_Brand_Spannungsdehnungslinie(f, 16.0, 3.0, 0.5, l, "Beton", -50.0, 50.0);
  Destroy_BTN_Spannungsdehnungslinie(l);
  std::fclose(f);
  std::string err;
  ASSERT_EQ(Run_Varbx({"--render", "heiss.uxl", "heiss.pdf"}, &err), 0) << err;
  const std::string text = Command_Output("pdftotext -raw heiss.pdf -");
  EXPECT_NE(text.find("'hei\xC3\x9F"
                      "er' Querschnitt:"),
            std::string::npos)
      << text;  // UTF-8
  EXPECT_NE(text.find("Spannungsdehnungslinie Beton"), std::string::npos) << text;
  if (const char* keep = std::getenv("VARBX_TEST_SHOTS")) {
    Write_File(std::string(keep) + "/heiss.uxl", Read_File("heiss.uxl"));
    Write_File(std::string(keep) + "/heiss.pdf", Read_File("heiss.pdf"));
    Write_File(std::string(keep) + "/heiss-1.png",
               Read_File(Command_Output("ls heiss*.png | head -1")
                             .substr(0, Command_Output("ls heiss*.png | head -1").find('\n'))));
  }
}
