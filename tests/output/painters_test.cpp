// The painters of the results pane on a headless screen: the system sketch, the envelopes
// (labels read from the recorded texts), utilisation and reinforcement pictures. Values
// are derived in the comments from closed forms.
#include "output/painters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "list_support.h"
#include "platform/bitmaps.h"
#include "platform/fonts.h"
#include "platform/host_fixture.h"
#include "platform/screen.h"

namespace {

constexpr int kBlack = 0x000000;

class PainterTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_Beam_Results();
    Reset_Host_Bitmaps();
    Open_Screen(800, 800);
    Clear_Screen();
  }
  static void Clear_Screen() {
    pxFgc_(0xFFFBF0);
    pxRect_(0, 0, 799, 799);
  }
  // Runs the painter on the rectangle with the texts recorded.
  static std::vector<Drawn_Text> Paint(int (*painter)(int, int, int, int, void*), int x1, int y1,
                                       int x2, int y2) {
    Record_Drawn_Texts(1);
    painter(x1, y1, x2, y2, nullptr);
    Record_Drawn_Texts(0);
    return Recorded_Drawn_Texts();
  }
  static bool Has(const std::vector<Drawn_Text>& texts, const std::string& text) {
    for (const Drawn_Text& t : texts)
      if (t.text == text) return true;
    return false;
  }
  // The recorded text's centre x (labels are centred on their point).
  static int Centre(const std::vector<Drawn_Text>& texts, const std::string& text) {
    for (const Drawn_Text& t : texts)
      if (t.text == text)
        return t.x + RFont_Text_Width(t.font, t.text.data(), static_cast<int>(t.text.size())) / 2;
    return -1;
  }
  static int Count(int x1, int y1, int x2, int y2, int rgb) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) == rgb;
    return n;
  }
  static void Analyse() { ASSERT_EQ(Calc_Durchlauftraeger(), 1); }
};

// --- system sketch: area x 100..700, y2 140, so the beam axis lies at yb = 140 - 45 = 95 ---

TEST_F(PainterTest, SketchSupportsAndSpanNumbersStandWhereTheSpansEnd) {
  JobData.n_felder_m1 = 1;
  JobData.L[0] = 4.0;
  JobData.L[1] = 6.0;
  auto texts = Paint(Draw_System, 100, 0, 700, 140);
  // Interior support X = trunc(100 + 600 / 10 x 4) = 340: the pinned mask in
  // (334, 97)-(346, 109): its apex (row 0, 0x0200) at (340, 97), its base line (row 9,
  // 0xfff8) at y 106 from x 334 to 346.
  EXPECT_EQ(Screen_Pixel(340, 97), kBlack);
  EXPECT_NE(Screen_Pixel(339, 97), kBlack);
  for (int x = 334; x <= 346; ++x) EXPECT_EQ(Screen_Pixel(x, 106), kBlack) << x;
  // Span numbers in the span middles X - 0.5 x 60 x l: 340 - 120 = 220, 700 - 180 = 520.
  EXPECT_EQ(Centre(texts, "(1)"), 220);
  EXPECT_EQ(Centre(texts, "(2)"), 520);
  EXPECT_TRUE(Has(texts, "4.00"));
  EXPECT_TRUE(Has(texts, "6.00"));
  // L1 = 5 moves the support to trunc(100 + 600 x 5 / 11) = 372.
  JobData.L[0] = 5.0;
  Clear_Screen();
  Paint(Draw_System, 100, 0, 700, 140);
  EXPECT_EQ(Screen_Pixel(372, 97), kBlack);
  EXPECT_NE(Screen_Pixel(340, 97), kBlack);
}

TEST_F(PainterTest, SketchOfAFixedFixedSpanShowsBothWallsAndNoTriangle) {
  JobData.n_felder_m1 = 0;
  JobData.lager_links = LAGER_EINGESPANNT;
  JobData.lager_rechts = LAGER_EINGESPANNT;
  Paint(Draw_System, 100, 0, 700, 140);
  // Left wall (x 93..100, y 87..104): row 0 0x09 sets x 97 and 100; right wall (x 700..706):
  // row 0 0xff.
  EXPECT_EQ(Screen_Pixel(100, 87), kBlack);
  EXPECT_EQ(Screen_Pixel(97, 87), kBlack);
  EXPECT_EQ(Screen_Pixel(703, 87), kBlack);
  // No triangle under either end (it would stand in (X - 6, 97)-(X + 6, 109)).
  EXPECT_EQ(Count(101, 99, 106, 109, kBlack), 0);
  EXPECT_EQ(Count(694, 99, 699, 109, kBlack), 0);
  // A cantilever end has no symbol at all.
  JobData.lager_rechts = LAGER_KRAGARM;
  Clear_Screen();
  Paint(Draw_System, 100, 0, 700, 140);
  EXPECT_EQ(Count(694, 98, 706, 109, kBlack) + Count(701, 87, 706, 97, kBlack), 0);
}

TEST_F(PainterTest, LoadBlockHeights) {
  struct Fall {
    double q, ref;
    int h;
    const char* formel;
  };
  const Fall faelle[] = {
      {4.0, 6.0, 18, "28 x 4 / 6 = 18.7"},
      {2.0, 6.0, 9, "28 x 2 / 6 = 9.3"},
      {0.1, 4.1, 3, "28 x 0.1 / 4.1 = 0.7, at least 3"},
      {0.0, 6.0, 0, "no load, no block"},
      {0.0, 0.0, 0, "an unloaded beam: no division by zero"},
      {-4.0, 6.0, 18, "|q|"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.formel);
    EXPECT_EQ(Lastblock_Hoehe(f.q, f.ref), f.h);
  }
  // On the screen: g 4 and p 2 stand on yb - 7 = 88: the permanent block from 70 to 88,
  // the live block 2 px higher from 59 to 68.
  Paint(Draw_System, 100, 0, 700, 140);
  const int pale_green = 0xC6ECDA, pale_blue = 0xDDEEFF;
  EXPECT_EQ(Screen_Pixel(105, 80), pale_green);
  EXPECT_EQ(Screen_Pixel(105, 62), pale_blue);
  EXPECT_NE(Screen_Pixel(105, 57), pale_blue);
  EXPECT_NE(Screen_Pixel(105, 69), pale_blue);
  // Unloaded: nothing above the beam.
  JobData.g = JobData.p = 0.0;
  Clear_Screen();
  Paint(Draw_System, 100, 0, 700, 140);
  EXPECT_EQ(Count(105, 40, 690, 88, pale_green) + Count(105, 40, 690, 88, pale_blue), 0);
}

TEST_F(PainterTest, PointLoadsShowTheirNonZeroValuesAndOnlyWhereTheAnalysisPutsThem) {
  JobData.n_einzellasten = 2;
  JobData.last[0] = {0, 2.0, 0.0, 10.0};  // G 0, P 10 in span 1
  JobData.last[1] = {4, 1.0, 5.0, 5.0};   // span 5 of a two-span beam: not applied
  auto texts = Paint(Draw_System, 100, 0, 700, 140);
  EXPECT_TRUE(Has(texts, "P=10.00 kN"));
  for (const Drawn_Text& t : texts) EXPECT_NE(t.text.rfind("G=", 0), 0u) << t.text;
  // The arrow at X = trunc(100 + 600 / 8 x 2) = 250, its shaft from yb - 90 = 5.
  EXPECT_EQ(Screen_Pixel(250, 10), 0x004080);
  int shafts = 0;
  for (int x = 100; x <= 700; ++x) shafts += Screen_Pixel(x, 10) == 0x004080;
  EXPECT_EQ(shafts, 1);  // the left-out load has no arrow
}

// A sketch to look at: three spans, fixed left, cantilever right, loads per span with the
// self-weight, two point loads.
TEST_F(PainterTest, SketchScreenshot) {
  JobData.n_felder_m1 = 2;
  JobData.L[0] = 5.0;
  JobData.L[1] = 3.5;
  JobData.L[2] = 1.5;
  JobData.lager_links = LAGER_EINGESPANNT;
  JobData.lager_rechts = LAGER_KRAGARM;
  JobData.gleichlast = 0;
  JobData.eigengewicht_auto = 1;
  JobData.g_feld[0] = 3.0;
  JobData.p_feld[0] = 2.0;
  JobData.g_feld[1] = 1.0;
  JobData.p_feld[1] = 4.0;
  JobData.g_feld[2] = 0.5;
  JobData.p_feld[2] = 0.0;
  JobData.n_einzellasten = 2;
  JobData.last[0] = {0, 2.0, 12.0, 8.0};
  JobData.last[1] = {2, 1.5, 5.0, 0.0};
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  auto texts = Paint(Draw_System, 100, 0, 700, 160);
  // g of span 1 with the self-weight 0.18 x 0.26 x 4.8 = 0.2246 kN/m.
  EXPECT_TRUE(Has(texts, "g=3.22 kN/m"));
  EXPECT_TRUE(Has(texts, "G=12.00 kN"));
  EXPECT_TRUE(Has(texts, "G=5.00 kN"));
  Shot("sketch.png");
}

TEST_F(PainterTest, NoSpanLengthDrawsNothing) {
  JobData.L[0] = JobData.L[1] = 0.0;
  for (auto painter : {Draw_System, Draw_Momente, Draw_Querkraefte, Draw_Verformungen,
                       Draw_Ausnutzung, Draw_Laengsbewehrung, Draw_Schubbewehrung}) {
    auto texts = Paint(painter, 100, 165, 700, 290);
    EXPECT_TRUE(texts.empty());
  }
  EXPECT_EQ(Count(0, 0, 799, 799, 0xFFFBF0), 800 * 800);
}

// --- envelopes: 2 x 4 m, g 4, p 2 (the default job, no self-weight) ---------------------

TEST_F(PainterTest, MomentAndShearEnvelopesLabelTheirClosedFormExtremes) {
  Analyse();
  struct Fall {
    const char* what;
    int (*painter)(int, int, int, int, void*);
    int mode;  // 1 characteristic, 2 factored
    std::vector<std::string> labels;
  };
  const Fall faelle[] = {
      // Support: -(g + p) L² / 8 = -6 x 16 / 8 = -12; span: g on both spans, p on span 1:
      // M_B = -(4 + 2 / 2) x 16 / 8 = -10, R_A = 6 x 2 - 10 / 4 = 9.5, max 9.5² / (2 x 6).
      {"characteristic moments", Draw_Momente, 1, {"-12.00 kNm", "7.52 kNm"}},
      // Factored support moment -(1.35 x 4 + 1.5 x 2) x 16 / 8 = -16.80.
      {"factored moments", Draw_Momente, 2, {"-16.80 kNm"}},
      // Shear at the interior support -5/8 (g + p) L = -15, +15 to its right; R_A = 9.5.
      {"characteristic shear", Draw_Querkraefte, 1, {"-15.00 kN", "15.00 kN", "9.50 kN"}},
      {"factored shear", Draw_Querkraefte, 2, {"-21.00 kN", "21.00 kN"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    JobData.diagramm_momente = JobData.diagramm_querkraft = f.mode;
    auto texts = Paint(f.painter, 120, 165, 700, 290);
    for (const std::string& l : f.labels) EXPECT_TRUE(Has(texts, l)) << l;
  }
}

TEST_F(PainterTest, TheAxisLiesWhereTheScaleHasZero) {
  Analyse();
  // vmin -12, vmax 9.5² / 12 = 7.5208; ys = 125 / 19.5208; y0 = trunc(165 + 12 ys) = 241.
  const double ys = 125.0 / (12.0 + 9.5 * 9.5 / 12.0);
  const int y0 = static_cast<int>(165.0 + ys * 12.0);
  ASSERT_EQ(y0, 241);
  Paint(Draw_Momente, 120, 165, 700, 290);
  EXPECT_GT(Count(120, y0, 700, y0, kBlack), 500);
  EXPECT_LT(Count(120, y0 - 1, 700, y0 - 1, kBlack), 100);
}

TEST_F(PainterTest, SingleSpanMomentAndDeflection) {
  // 4 m, g 10, C24 18/26: M = gL²/8 = 20; w = 5 g L⁴ / (384 E0,mean I) with E0,mean
  // 11000 N/mm² and I = 0.18 x 0.26³ / 12 m⁴: 5 x 10 x 256 / (384 x 1.1e7 x 2.6364e-4) =
  // 0.011494 m.
  JobData.n_felder_m1 = 0;
  JobData.g = 10.0;
  JobData.p = 0.0;
  Analyse();
  EXPECT_TRUE(Has(Paint(Draw_Momente, 120, 165, 700, 290), "20.00 kNm"));
  EXPECT_TRUE(Has(Paint(Draw_Verformungen, 120, 455, 700, 510), "11.49 mm"));
}

TEST_F(PainterTest, EqualExtremesDrawTheAxisAtMidHeightWithOneLabel) {
  JobData.g = JobData.p = 0.0;
  Analyse();
  auto texts = Paint(Draw_Momente, 120, 165, 700, 291);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "an allen Stellen 0.00 kNm");
  EXPECT_GT(Count(120, 228, 700, 228, kBlack), 500);  // (165 + 291) / 2
  EXPECT_EQ(Paint(Draw_Querkraefte, 120, 315, 700, 420)[0].text, "an allen Stellen 0.00 kN");
  EXPECT_EQ(Paint(Draw_Verformungen, 120, 455, 700, 510)[0].text, "an allen Stellen 0.00 mm");
}

// --- utilisation --------------------------------------------------------------------

TEST_F(PainterTest, UtilisationOfTheDefaultTimberBeam) {
  // 2 x 4 m, C24 18/26, service class 2, medium term: M = 16.8 kNm factored (above);
  // sigma = 16.8e-3 / (0.18 x 0.26² / 6) = 8.284 N/mm²; f_m,d = 0.8 x 24 / 1.3 = 14.77 N/mm²
  // (EN 1995-1-1 6.1.6, k_h 1 for h = 260 > 150 mm): 0.5609, "56 %".
  Analyse();
  ASSERT_NEAR(Beam_Results.ausn_max, 8.284 / 14.769, 0.002);
  auto texts = Paint(Draw_Ausnutzung, 120, 555, 700, 620);
  EXPECT_TRUE(Has(texts, "56 %"));
  // No pale red 100 % line below 0.9 (it would lie at trunc(620 - 65 / 0.5609) = 504,
  // outside; the row at the top stays free of it too).
  EXPECT_EQ(Count(120, 555, 700, 620, 0xFFC8C8), 0);
}

TEST_F(PainterTest, UtilisationFixturesAboveNinetyAndAboveOneHundredPercent) {
  Analyse();
  Beam_Results_Struct& r = Beam_Results;
  auto fill = [&](double peak) {
    // Points at 0, 2, 4, 6, 8 m, the peak at 4 m.
    r.ausn_n = 5;
    r.ausn_x = {0.0, 2.0, 4.0, 6.0, 8.0};
    r.ausn = {0.0, 0.5, peak, 0.5, 0.0};
    r.ausn_max = peak;
    r.ausn_fehler = 0;
  };
  // 0.95: ys = 190 / 0.95 = 200 px per 100 %, so the 100 % line lies at 690 - 200 = 490,
  // just above the curve's top; no point exceeds it, so nothing is filled red.
  fill(0.95);
  Paint(Draw_Ausnutzung, 120, 500, 700, 690);
  EXPECT_GT(Count(120, 490, 700, 490, 0xFFC8C8), 500);
  EXPECT_EQ(Count(120, 480, 700, 690, 0xFF0000), 0);
  // 1.2: the part above 100 % (y < 690 - 190 / 1.2 = 531.7) filled red; the label "120 %"
  // drawn twice, first in red one pixel to the right.
  fill(1.2);
  Clear_Screen();
  auto texts = Paint(Draw_Ausnutzung, 120, 500, 700, 690);
  std::vector<int> xs;
  for (const Drawn_Text& t : texts)
    if (t.text == "120 %") xs.push_back(t.x);
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_EQ(xs[0], xs[1] + 1);
  EXPECT_GT(Count(120, 500, 700, 690, 0xFF0000), 50);
}

TEST_F(PainterTest, UndeterminedUtilisationIsNeverDrawnNorScaled) {
  Analyse();
  Beam_Results_Struct& r = Beam_Results;
  r.ausn_n = 5;
  r.ausn_x = {0.0, 2.0, 4.0, 6.0, 8.0};
  r.ausn = {0.2, 0.4, -1.0, -1.0, 0.3};
  r.ausn_max = -1.0;
  r.ausn_fehler = 1;
  auto texts = Paint(Draw_Ausnutzung, 120, 500, 700, 690);
  // The scale comes from 0.4: the label "40 %" stands; nothing negative is labelled.
  EXPECT_TRUE(Has(texts, "40 %"));
  for (const Drawn_Text& t : texts) EXPECT_EQ(t.text.find('-'), std::string::npos) << t.text;
  // The run 4..6 m is marked from 2 m to 8 m: the fire picture's red in the middle.
  EXPECT_GT(Count(120 + 145, 500, 700, 690, 0xDC2814), 20);
}

// --- reinforcement -----------------------------------------------------------------

class ReinforcementPainterTest : public PainterTest {
 protected:
  void SetUp() override {
    PainterTest::SetUp();
    JobData.material = MATERIAL_STAHLBETON;
    Analyse();
    Beam_Results_Struct& r = Beam_Results;
    // Points at 0, 2, 4, 6, 8 m: top steel over the support, bottom steel in the spans.
    r.bem_n = 5;
    r.bem_x = {0.0, 2.0, 4.0, 6.0, 8.0};
    r.bem_as_oben = {0.0, 0.0, 3.0, 0.0, 0.0};
    r.bem_as_unten = {0.0, 2.0, 0.0, 2.0, 0.0};
    r.bem_asw = {2.0, 1.0, 4.0, 1.0, 2.0};
    r.bem_flags = {0, 0, 0, 0, 0};
    r.bem_as_oben_max = 3.0;
    r.bem_as_unten_max = 2.0;
    r.bem_asw_max = 4.0;
    r.bem_as_min = 0.5;
    r.bem_asw_min = 1.0;
    r.bem_flags_alle = 0;
  }
};

TEST_F(ReinforcementPainterTest, LongitudinalAxisMinimumBandAndLabels) {
  // ys = 100 / (3 + 2) = 20; the axis y0 = trunc(545 + 20 x 3) = 605.
  auto texts = Paint(Draw_Laengsbewehrung, 120, 545, 700, 645);
  // The axis, except where the minimum text's box covers its middle.
  EXPECT_GT(Count(120, 605, 700, 605, kBlack), 400);
  EXPECT_LT(Count(120, 604, 700, 604, kBlack), 100);
  EXPECT_TRUE(Has(texts, "3.0 cm²"));
  EXPECT_TRUE(Has(texts, "2.0 cm²"));
  EXPECT_TRUE(Has(texts, "Mindestbewehrung: 0.5 cm²"));
  EXPECT_TRUE(Has(texts, "oben"));
  EXPECT_GT(Count(120, 590, 700, 620, 0xE8F7E8), 100);  // the pale green band
}

TEST_F(ReinforcementPainterTest, ShearMinimumBandOnlyForABeam) {
  auto texts = Paint(Draw_Schubbewehrung, 120, 675, 700, 730);
  EXPECT_TRUE(Has(texts, "4.0 cm²/m"));
  EXPECT_TRUE(Has(texts, "Mindestbewehrung: 1.0 cm²/m"));
  JobData.plattenstreifen = 1;
  Clear_Screen();
  texts = Paint(Draw_Schubbewehrung, 120, 675, 700, 730);
  EXPECT_FALSE(Has(texts, "Mindestbewehrung: 1.0 cm²/m"));
  EXPECT_EQ(Count(120, 675, 700, 730, 0xE8F7E8), 0);
}

TEST_F(ReinforcementPainterTest, FailedRunsAreMarkedAlsoWhenTheyReachTheLastPoint) {
  Beam_Results.bem_flags = {0, 0, 0, BEM_BIEGUNG, BEM_BIEGUNG};
  Beam_Results.bem_flags_alle = BEM_BIEGUNG;
  Paint(Draw_Laengsbewehrung, 120, 545, 700, 645);
  // The run 6..8 m reaches the beam's end: marked from 4 m (X 410) to 8 m (X 700).
  EXPECT_GT(Count(411, 545, 699, 645, 0xDC2814), 20);
  EXPECT_EQ(Count(120, 545, 409, 645, 0xDC2814), 0);
  // Shear: the same in the shear picture with the picture's lower half on the bottom edge.
  Beam_Results.bem_flags = {BEM_SCHUB, 0, 0, 0, 0};
  Clear_Screen();
  Paint(Draw_Schubbewehrung, 120, 675, 700, 730);
  EXPECT_GT(Count(120, 675, 265, 730, 0xDC2814), 20);
}

TEST_F(ReinforcementPainterTest, UndeterminedValuesAreNotDrawn) {
  Beam_Results_Struct& r = Beam_Results;
  r.bem_as_oben = {0.0, 0.0, -1.0, 0.0, 0.0};
  r.bem_as_oben_max = -1.0;
  r.bem_asw = {-1.0, -1.0, -1.0, -1.0, -1.0};
  r.bem_asw_max = -1.0;
  auto texts = Paint(Draw_Laengsbewehrung, 120, 545, 700, 645);
  for (const Drawn_Text& t : texts) EXPECT_EQ(t.text.find('-'), std::string::npos) << t.text;
  // The scale from the bottom steel alone: the axis at the top edge, y0 = 545; the run of
  // the undetermined point (4 m) is marked from 2 to 6 m (X 265..555), which covers that
  // part of the axis: 580 - 290 px stay.
  EXPECT_GT(Count(120, 545, 700, 545, kBlack), 280);
  EXPECT_GT(Count(266, 545, 554, 645, 0xDC2814), 20);
  texts = Paint(Draw_Schubbewehrung, 120, 675, 700, 730);
  for (const Drawn_Text& t : texts) EXPECT_EQ(t.text.find('-'), std::string::npos) << t.text;
}

}  // namespace

namespace {

// The labels of the pane's pictures: each extreme once, plateaus and both signs included,
// none covering another (the list's rules; the values derived in tests/output's list tests).
class PaneLabels : public PainterTest {
 protected:
  static int Count_Of(const std::vector<Drawn_Text>& texts, const std::string& text) {
    int n = 0;
    for (const Drawn_Text& t : texts) n += t.text == text;
    return n;
  }
  // No two drawn texts share a pixel (a text's box: its width, ascent and descent).
  static void Expect_Apart(const std::vector<Drawn_Text>& texts) {
    auto box = [](const Drawn_Text& t, int* b) {
      b[0] = t.x;
      b[1] = t.y - RFont_Ascent(t.font);
      b[2] = t.x + RFont_Text_Width(t.font, t.text.data(), static_cast<int>(t.text.size()));
      b[3] = t.y + RFont_Descent(t.font);
    };
    for (size_t a = 0; a < texts.size(); ++a)
      for (size_t c = a + 1; c < texts.size(); ++c) {
        // A utilisation above 100 % is drawn twice, the red one a pixel to the right.
        if (texts[a].text == texts[c].text && std::abs(texts[a].x - texts[c].x) <= 1 &&
            texts[a].y == texts[c].y)
          continue;
        int p[4], q[4];
        box(texts[a], p);
        box(texts[c], q);
        EXPECT_FALSE(p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3])
            << texts[a].text << " at " << texts[a].x << "," << texts[a].y << " / " << texts[c].text
            << " at " << texts[c].x << "," << texts[c].y;
      }
  }
};

// IPE 300, 4 m, F 20/15 kN at 2 m only: 35.00 kNm once; the shear plateaus 17.50 and -17.50 kN.
TEST_F(PaneLabels, PointLoadOnlyBeam) {
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 4.0;
  JobData.material = MATERIAL_STAHL;
  std::snprintf(JobData.profil, sizeof JobData.profil, "IPE300");
  JobData.g = JobData.p = 0.0;
  JobData.eigengewicht_auto = 0;
  JobData.n_einzellasten = 1;
  JobData.last[0] = {0, 2.0, 20.0, 15.0};
  Analyse();
  const auto momente = Paint(Draw_Momente, 120, 165, 700, 290);
  EXPECT_EQ(Count_Of(momente, "35.00 kNm"), 1);
  EXPECT_EQ(momente.size(), 1u);
  const auto querkraft = Paint(Draw_Querkraefte, 120, 315, 700, 420);
  EXPECT_EQ(Count_Of(querkraft, "17.50 kN"), 1);
  EXPECT_EQ(Count_Of(querkraft, "-17.50 kN"), 1);
  EXPECT_EQ(querkraft.size(), 2u);
  // The plateau's label at its middle, x = 1 m: X = 120 + 580 / 4 = 265.
  EXPECT_EQ(Centre(querkraft, "17.50 kN"), 265);
}

// The captions of each picture stand in the column left of it: a label of the free end of a
// left cantilever (concrete 30/65, 2.5 m before spans of 7.5 and 6 m, g/p 25/20 kN/m) keeps
// right of the picture's left edge, in every picture.
TEST_F(PaneLabels, LabelsKeepClearOfTheCaptions) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.n_felder_m1 = 2;
  JobData.L[0] = 2.5;
  JobData.L[1] = 7.5;
  JobData.L[2] = 6.0;
  JobData.lager_links = LAGER_KRAGARM;
  JobData.h = 65.0;
  JobData.b = 30.0;
  JobData.g = 25.0;
  JobData.p = 20.0;
  JobData.eigengewicht_auto = 0;
  Analyse();
  for (auto painter : {Draw_Momente, Draw_Querkraefte, Draw_Verformungen, Draw_Laengsbewehrung,
                       Draw_Schubbewehrung}) {
    const auto texts = Paint(painter, 120, 455, 700, 510);
    ASSERT_FALSE(texts.empty());
    for (const Drawn_Text& t : texts) {
      if (t.text == "oben" || t.text == "unten") continue;  // the legend of the layers
      EXPECT_GE(t.x, 120) << t.text;
    }
  }
}

// Two timber spans of 4 m with p = 2 kN/m alone: each span sags 1.62 mm and lifts 0.71 mm.
TEST_F(PaneLabels, DeflectionsOfBothSigns) {
  JobData.g = 0.0;
  JobData.p = 2.0;
  Analyse();
  const auto texts = Paint(Draw_Verformungen, 120, 455, 700, 510);
  EXPECT_EQ(Count_Of(texts, "-0.71 mm"), 2);
  EXPECT_EQ(Count_Of(texts, "1.62 mm"), 2);
  Expect_Apart(texts);
}

// The shear force held near the supports: 7.40 kN at A, -7.40 kN at C, ±12.90 kN at B (the
// list's reduced-shear beam, derived in ergebnis_uxl_test.cpp).
TEST_F(PaneLabels, ReducedShearAtEverySupport) {
  Reduced_Shear_Beam();
  JobData.schubreduktion = 1;
  Analyse();
  const auto texts = Paint(Draw_Querkraefte, 120, 315, 700, 420);
  for (const char* t : {"7.40 kN", "-7.40 kN", "12.90 kN", "-12.90 kN"})
    EXPECT_EQ(Count_Of(texts, t), 1) << t;
}

// A left cantilever of 2 m before two spans of 6 m, 30/60, C30/37, crack check with Ø16 and
// w_k 0.3: the minimum texts of the section (tests/beam/rcbeam_test.cpp: 2.6345 cm² and
// 2.781 cm²/m) stand as on a beam without the cantilever.
TEST_F(PaneLabels, CantileverKeepsTheMinimumTexts) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.n_felder_m1 = 2;
  JobData.L[0] = 2.0;
  JobData.L[1] = JobData.L[2] = 6.0;
  JobData.lager_links = LAGER_KRAGARM;
  JobData.h = 60.0;
  JobData.b = 30.0;
  JobData.r = 5.0;
  JobData.beton_klasse = 4;
  JobData.g = JobData.p = 25.0;
  JobData.eigengewicht_auto = 0;
  JobData.schubbemessung = 1;
  JobData.rissnachweis = 1;
  JobData.wk = 0.3;
  JobData.stab_riss = 5;
  Analyse();
  const auto laengs = Paint(Draw_Laengsbewehrung, 120, 545, 700, 645);
  EXPECT_EQ(Count_Of(laengs, "Mindestbewehrung: 2.6 cm²"), 1);
  Expect_Apart(laengs);
  Clear_Screen();
  const auto schub = Paint(Draw_Schubbewehrung, 120, 675, 700, 730);
  EXPECT_EQ(Count_Of(schub, "Mindestbewehrung: 2.8 cm²/m"), 1);
  Expect_Apart(schub);
}

// Two hogging peaks of -10.00 and -9.90 kNm 0.6 m apart (six of 81 points 0.1 m apart, beyond
// each other's window) on a beam of 8 m in 580 pixels: 43 pixels apart, closer than a label
// is wide. The larger stands at its place, centred on X = 120 + 580 / 8 * 3.6 = 381, 5 pixels
// above its point (ys = 125 / 11, y0 = trunc(165 + 10 ys) = 278, the point at trunc(278 -
// 10 ys) = 164); the smaller moves beside it, to its own side.
TEST_F(PaneLabels, CloseExtremesMoveApart) {
  Analyse();
  const int n = 81;
  Beam_Curve_Set& g = Beam_Results.kurven[0];
  Resize_Curve_Set(g, n, true);
  Beam_Envelopes_Struct& e = Beam_Envelopes;
  Resize_Curve_Set(e.k_min, n, true);
  Resize_Curve_Set(e.k_max, n, true);
  for (int i = 0; i < n; ++i) {
    const double x = 0.1 * i;
    g.x[i] = e.k_min.x[i] = e.k_max.x[i] = x;
    e.k_min.M[i] = -10.0 * std::exp(-std::pow((x - 3.6) / 0.15, 2)) -
                   9.9 * std::exp(-std::pow((x - 4.2) / 0.15, 2));
    e.k_max.M[i] = 1.0;
  }
  e.k_min.M_min = -10.0;
  e.k_max.M_max = 1.0;
  JobData.diagramm_momente = 1;
  const auto texts = Paint(Draw_Momente, 120, 165, 700, 290);
  ASSERT_EQ(Count_Of(texts, "-10.00 kNm"), 1);
  ASSERT_EQ(Count_Of(texts, "-9.90 kNm"), 1);
  Expect_Apart(texts);
  EXPECT_EQ(Centre(texts, "-10.00 kNm"), 381);
  for (const Drawn_Text& t : texts) {
    if (t.text == "-10.00 kNm") {
      EXPECT_EQ(t.y, 159);
    }
  }
  EXPECT_GT(Centre(texts, "-9.90 kNm"), Centre(texts, "-10.00 kNm"));
}

// The pane's utilisation plateau from the support is labelled once (the list's example).
TEST_F(PaneLabels, UtilisationPlateauAtTheSupport) {
  Analyse();
  Beam_Results_Struct& r = Beam_Results;
  r.ausn_n = 5;
  r.ausn_x = {0.0, 2.0, 4.0, 6.0, 8.0};
  r.ausn = {0.6, 0.6, 0.6, 0.4, 0.2};
  r.ausn_max = 0.6;
  r.ausn_fehler = 0;
  Beam_Curve_Set& g = Beam_Results.kurven[0];
  g.x = r.ausn_x;
  g.n = 5;
  const auto texts = Paint(Draw_Ausnutzung, 120, 500, 700, 690);
  EXPECT_EQ(Count_Of(texts, "60 %"), 1);
  // At the plateau's middle, 2 m: X = 120 + 580 / 8 * 2 = 265.
  EXPECT_EQ(Centre(texts, "60 %"), 265);
}

}  // namespace
