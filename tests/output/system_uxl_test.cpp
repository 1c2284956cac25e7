#include "output/system_uxl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "list_support.h"
#include "nad/nad.h"
#include "output/uxlgraf.h"

namespace {

class SystemList : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    JobData.eigengewicht_auto = 0;
  }
  static std::string System() { return Capture(Write_System_to_UXL); }
};

TEST_F(SystemList, SingleSpanPinnedAtBothEnds) {
  Spans({5.0});
  JobData.lager_links = JobData.lager_rechts = LAGER_GELAGERT;
  const std::string s = System();
  EXPECT_EQ(Count_Line(s, "35 2.300000 1.800000 0.500000 0.000000 P-Fest"), 1);
  EXPECT_EQ(Count_Line(s, "35 16.500000 1.800000 0.500000 0.000000 P-Fest"), 1);
  EXPECT_TRUE(Has_Line(s,
                       "2 2.600000 2.200000 \xAE"
                       "A\xAF"));
  EXPECT_TRUE(Has_Line(s,
                       "2 16.800000 2.200000 \xAE"
                       "B\xAF"));
  EXPECT_TRUE(Has_Line(s,
                       "9 9.000000 2.400000 9.800000 2.800000 210 \xAE"
                       "5.00\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 9.250000 2.050000 \xAE(1)\xAF"));
  EXPECT_EQ(Count_Line(s, "34 2.300000 2.600000 ML_DOT"), 1);
  EXPECT_EQ(Count_Line(s, "34 16.500000 2.600000 ML_DOT"), 1);
}

// A span number never covers a support letter: in a four-span beam with a short second
// span the number "(2)" would stand on the letter B and is left out; the other numbers and
// every letter stay.
TEST_F(SystemList, SpanNumbersNeverCoverASupportLetter) {
  for (double kurz : {1.2, 0.6, 4.0}) {
    Spans({5.0, kurz, 5.0, 4.0});
    const std::string s = System();
    std::vector<Uxl_Text_Box> buchstaben, nummern;
    for (const std::string& l : Lines(s)) {
      double x = 0.0, y = 0.0;
      char text[16] = "";
      if (std::sscanf(l.c_str(), "2 %lf %lf \xAE%15[^\xAF]", &x, &y, text) != 3) continue;
      if (y == 2.2) buchstaben.push_back(Uxl_Figure_Text_Box(x, y, 4, text));
      if (y == 2.05) nummern.push_back(Uxl_Figure_Text_Box(x, y, 2, text));
    }
    EXPECT_EQ(buchstaben.size(), 5u) << kurz;
    for (const Uxl_Text_Box& n : nummern)
      for (const Uxl_Text_Box& b : buchstaben) EXPECT_FALSE(Uxl_Boxes_Overlap(n, b)) << kurz;
    EXPECT_EQ(nummern.size(), kurz == 4.0 ? 4u : 3u) << kurz;
    EXPECT_EQ(Contains(s, "\xAE(2)\xAF"), kurz == 4.0) << kurz;
  }
}

TEST_F(SystemList, CantileverEndHasNoSymbolButItsLetter) {
  Spans({4.0, 2.0});
  JobData.lager_links = LAGER_EINGESPANNT;
  JobData.lager_rechts = LAGER_KRAGARM;
  const std::string s = System();
  EXPECT_TRUE(Has_Line(s, "35 2.300000 1.800000 0.500000 0.000000 Links-Fest"));
  // Interior support B at 4 m of 6 m.
  EXPECT_TRUE(Has_Line(s, "35 11.766667 1.800000 0.500000 0.000000 P-Fest"));
  EXPECT_TRUE(Has_Line(s,
                       "2 12.066667 2.200000 \xAE"
                       "B\xAF"));
  EXPECT_FALSE(Contains(s, "16.500000 1.800000 0.500000 0.000000"));
  EXPECT_TRUE(Has_Line(s,
                       "2 16.800000 2.200000 \xAE"
                       "C\xAF"));
}

struct Block_Case {
  double g, p;
  std::vector<std::string> blocks;  // the filled rectangles, permanent first
};

// "g 4 p 2": the loads of the case, kN/m.
std::string Block_Name(const Block_Case& c) {
  char text[64];
  std::snprintf(text, sizeof text, "g %g p %g", c.g, c.p);
  return text;
}
void PrintTo(const Block_Case& c, std::ostream* os) { *os << Block_Name(c); }

class SystemLoadBlocks : public SystemList, public ::testing::WithParamInterface<Block_Case> {};

TEST_P(SystemLoadBlocks, HeightsShareTheLoad) {
  const Block_Case& c = GetParam();
  JobData.gleichlast = 1;
  JobData.g = c.g;
  JobData.p = c.p;
  std::vector<std::string> blocks;
  for (const std::string& l : Lines(System()))
    if (l.rfind("24 ", 0) == 0) blocks.push_back(l);
  EXPECT_EQ(blocks, c.blocks);
}

INSTANTIATE_TEST_SUITE_P(Uniform, SystemLoadBlocks,
                         ::testing::Values(
                             // hg = 0.7 * 4 / 6, hp = 0.7 * 2 / 6.
                             Block_Case{4.0,
                                        2.0,
                                        {"24 2.350000 1.133333 16.450000 1.600000",
                                         "24 2.350000 0.800000 16.450000 1.033333"}},
                             // hp = 0.7 * 0.1 / 4.1 rises to the smallest height 0.1.
                             Block_Case{4.0,
                                        0.1,
                                        {"24 2.350000 0.917073 16.450000 1.600000",
                                         "24 2.350000 0.717073 16.450000 0.817073"}},
                             Block_Case{0.0, 2.0, {"24 2.350000 0.900000 16.450000 1.600000"}},
                             Block_Case{0.0, 0.0, {}}),
                         [](const ::testing::TestParamInfo<Block_Case>& info) {
                           return Readable_Name(Block_Name(info.param));
                         });

TEST_F(SystemList, PerSpanLoadsSkipTheUnloadedSpan) {
  Spans({4.0, 4.0, 4.0});
  JobData.gleichlast = 0;
  const double g[] = {2.0, 0.0, 2.0}, p[] = {1.0, 0.0, 1.0};
  for (int k = 0; k < 3; ++k) JobData.g_feld[k] = g[k], JobData.p_feld[k] = p[k];
  const std::string s = System();
  EXPECT_EQ(Count_Line(s, "51 208 246 228"), 2);
  EXPECT_EQ(Count_Line(s, "51 231 248 255"), 2);
  // m = 3: hg = 0.7 * 2 / 3 in the first span, from X(0) + 0.05 to X(1) - 0.05.
  EXPECT_TRUE(Has_Line(s, "24 2.350000 1.133333 6.983333 1.600000"));
}

TEST_F(SystemList, PerSpanLoadsAllZeroDrawNoBlocks) {
  JobData.gleichlast = 0;
  for (int k = 0; k < kMaxFelder; ++k) JobData.g_feld[k] = JobData.p_feld[k] = 0.0;
  const std::string s = System();
  EXPECT_FALSE(Contains(s, "\n24 "));
  EXPECT_FALSE(Has_Nan_Or_Inf(s));
}

TEST_F(SystemList, PointLoadDimensionsRunFromTheSpanStart) {
  Spans({4.0, 4.0});
  Point(0, 0, 3.0, 1.0, 0.0);
  Point(1, 0, 1.0, 0.0, 2.0);
  Point(2, 1, 0.0, 5.0, 5.0);  // exactly at the start of span 2: no dimension
  Point(3, 1, 2.0, 0.0, 0.0);  // no load: not drawn
  const std::string s = System();
  std::vector<std::string> boxes;
  for (const std::string& l : Lines(s))
    if (l.rfind("9 ", 0) == 0 && Contains(l, " 0.200000 ")) boxes.push_back(l);
  // X = 2.3 + 14.2 / 8 x: 1 m at 4.075, 3 m at 7.625.
  EXPECT_EQ(boxes, (std::vector<std::string>{"9 2.300000 0.200000 4.075000 0.400000 210 \xAE"
                                             "1.00\xAF",
                                             "9 4.075000 0.200000 7.625000 0.400000 210 \xAE"
                                             "2.00\xAF"}));
  EXPECT_EQ(Count_Line(s,
                       "2 4.175000 0.650000 \xAE"
                       "F\xAF"),
            1);
  EXPECT_EQ(Count_Line(s, "18 3 9.400000 1.700000 9.300000 1.500000 9.500000 1.500000"), 1);
  EXPECT_EQ(Count_Line(s, "7 2"), 2 + 3);  // span numbers and load numbers
  // All four loads stand in the text, the unloaded one too.
  EXPECT_TRUE(Contains(s, " F\xCE\\4\xCEr: G/P = 0.00 / 0.00 kN,      "));
}

// A load outside its span is listed with the reason it does not act and is not drawn; the
// loads that act are drawn at their places.
TEST_F(SystemList, LoadOutsideItsSpanIsListedAsNotActing) {
  Spans({4.0, 4.0});
  Point(0, 0, 5.0, 3.0, 1.0);  // a beyond the 4 m of span 1: not moved into span 2
  Point(1, 1, 2.0, 2.0, 0.0);
  Point(2, 3, 1.0, 2.0, 0.0);  // span 4 of a two-span beam
  const std::string s = System();
  EXPECT_TRUE(Contains(s,
                       " F\xCE\\1\xCEr: G/P = 3.00 / 1.00 kN (wirkt nicht: au\xE1"
                       "erhalb des Feldes),      "));
  EXPECT_TRUE(Contains(s, "F\xCE\\2\xCEr: G/P = 2.00 / 0.00 kN,      "));
  EXPECT_TRUE(
      Contains(s, "F\xCE\\3\xCEr: G/P = 2.00 / 0.00 kN (wirkt nicht: Feld nicht vorhanden)"));
  // Only the load at 6 m is drawn: X = 2.3 + 14.2 / 8 * 6 = 12.95.
  EXPECT_EQ(Count_Line(s, "18 3 12.950000 1.700000 12.850000 1.500000 13.050000 1.500000"), 1);
  EXPECT_EQ(Count_Line(s, "7 2"), 2 + 1);  // span numbers and the one load number
}

// The material paragraph names the code basis of every material: the material's Eurocode
// part in its DIN edition with the German annex, the Eurocode's rules with the annex's
// values where the annex's code is 0 (the national rules off: the checks apply the
// Eurocode's, e.g. its minimum stirrups), or the recommended values where the annex could
// not be loaded (stderr names the annex).
TEST_F(SystemList, MaterialParagraphNamesTheCodeBasis) {
  struct Fall {
    int material;
    const char* mit_anhang;
    const char* ohne_anhang;
    const char* anhang_kennung_0;
  } faelle[] = {
      {MATERIAL_HOLZ, "Bemessung nach DIN EN 1995-1-1 mit NA Deutschland\n",
       "Bemessung nach EN 1995-1-1: Eurocode-Standardwerte (kein Nationaler Anhang geladen)\n",
       "Bemessung nach EN 1995-1-1: Eurocode-Regeln mit Beiwerten des NA Deutschland\n"},
      {MATERIAL_STAHL, "Bemessung nach DIN EN 1993-1-1 mit NA Deutschland\n",
       "Bemessung nach EN 1993-1-1: Eurocode-Standardwerte (kein Nationaler Anhang geladen)\n",
       "Bemessung nach EN 1993-1-1: Eurocode-Regeln mit Beiwerten des NA Deutschland\n"},
      {MATERIAL_STAHLBETON, "Bemessung nach DIN EN 1992-1-1 mit NA Deutschland\n",
       "Bemessung nach EN 1992-1-1: Eurocode-Standardwerte (kein Nationaler Anhang geladen)\n",
       "Bemessung nach EN 1992-1-1: Eurocode-Regeln mit Beiwerten des NA Deutschland\n"},
  };
  // The shipped annex with the header's annex code 0.
  std::string annex = Read_File(Source_Path("data/NAD/Deutschland.NAD"));
  annex.replace(annex.find("\xAF 1\n"), 4, "\xAF 0\n");
  std::filesystem::create_directories(dir_ + "/code0/NAD");
  Write_File(dir_ + "/code0/NAD/Deutschland.NAD", annex);
  for (const Fall& f : faelle) {
    JobData.material = f.material;
    for (int biegung : {1, 0}) {  // with and without the timber checks' line
      JobData.holz_biegung = JobData.holz_schub = biegung;
      Reset_NAD_Module();
      std::string s = System();
      EXPECT_TRUE(Contains(s, f.mit_anhang)) << f.material << s;
      EXPECT_FALSE(Contains(s, "Eurocode-Standardwerte")) << f.material;
      Reset_NAD_Module();
      setenv("DATA", dir_.c_str(), 1);  // a folder without the annex files
      testing::internal::CaptureStderr();
      s = System();
      EXPECT_TRUE(Contains(s, f.ohne_anhang)) << f.material << s;
      EXPECT_FALSE(Contains(s, "NA Deutschland")) << f.material;
      EXPECT_NE(testing::internal::GetCapturedStderr().find("national annex \"Deutschland\""),
                std::string::npos);
      Reset_NAD_Module();
      setenv("DATA", (dir_ + "/code0").c_str(), 1);
      s = System();
      EXPECT_TRUE(Contains(s, f.anhang_kennung_0)) << f.material << s;
      EXPECT_FALSE(Contains(s, "mit NA")) << f.material;
      setenv("DATA", Source_Path("data").c_str(), 1);
    }
  }
  Reset_NAD_Module();
}

TEST_F(SystemList, FourEntriesBreakTheLineAfterTheThird) {
  Spans({3.0, 3.0, 3.0, 3.0});
  JobData.gleichlast = 0;
  for (int k = 0; k < 4; ++k) Point(k, k, 1.0, 1.0, 1.0);
  const std::vector<std::string> lines = Lines(System());
  auto line_with = [&](const std::string& part) {
    for (const std::string& l : lines)
      if (Contains(l, part)) return l;
    return std::string();
  };
  EXPECT_TRUE(Contains(line_with("Feld 3:"), "Feld 1:"));
  EXPECT_EQ(line_with("Feld 4:").rfind(" Feld 4:", 0), 0u);
  EXPECT_TRUE(Contains(line_with("\xCE\\3\xCEr"), "\xCE\\1\xCEr"));
  EXPECT_EQ(line_with("\xCE\\4\xCEr").rfind(" F\xCE\\4", 0), 0u);
}

TEST_F(SystemList, UniformLoadIncludesTheSelfWeight) {
  JobData.eigengewicht_auto = 1;
  JobData.g = 4.0;
  JobData.p = 2.0;
  const double sw = Get_Eigengewicht();
  ASSERT_GT(sw, 0.0);
  char expected[100];
  std::snprintf(expected, sizeof expected, "Streckenlast(konstant): g/p = %.2f / 2.00 kN/m",
                4.0 + sw);
  EXPECT_TRUE(Contains(System(), expected));
}

TEST_F(SystemList, TimberWithoutChecksEndsAfterTheSection) {
  JobData.holz_biegung = JobData.holz_schub = 0;
  const std::string s = System();
  EXPECT_TRUE(Contains(s,
                       " Material:           Nadelholz: C24,    Rechteckquerschnitt: h/b = "
                       "26.0 / 18.0 cm\n"));
  EXPECT_FALSE(Contains(s, "Nutzungsklasse"));
  JobData.holz_schub = 1;
  EXPECT_TRUE(Contains(System(), "Ausnutzung aus Schubspannungen nach EC5"));
}

TEST_F(SystemList, SteelTexts) {
  JobData.material = MATERIAL_STAHL;
  JobData.stahl_guete = 2;
  JobData.profil_klasse = 1;
  JobData.profil_gedreht = 1;
  JobData.stahl_methode = 2;
  JobData.stahl_ct = 0;
  std::string s = System();
  EXPECT_TRUE(Contains(s, "Stahl: S355 (St52),    Standardprofil: HE220B   (schwache Achse)\n"));
  EXPECT_TRUE(Contains(s, " elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5)\n"));
  std::snprintf(JobData.profil, sizeof JobData.profil, "TB200");
  JobData.stahl_methode = 1;
  JobData.stahl_ct = 1;
  s = System();
  EXPECT_TRUE(Contains(s, "Standardprofil: TB200   (starke Achse)\n"));
  EXPECT_TRUE(Contains(s,
                       " plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6),  Grenzwerte "
                       "grenz (c/t) nach EC3-1-1 Tabelle 5.2\n"));
}

TEST_F(SystemList, ConcreteTexts) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.beton_klasse = 3;
  JobData.r = 3.0;
  JobData.auflagerbreite = 24.0;
  JobData.schubbemessung = 1;
  JobData.rissnachweis = 1;
  JobData.stab_riss = 3;
  JobData.wk = 0.3;
  JobData.schubreduktion = 1;
  JobData.strebenwinkel_min = 0;
  JobData.plattenstreifen = 0;
  std::string s = System();
  EXPECT_TRUE(
      Contains(s, "Stahlbeton: C25/30, B500A, Rechteckquerschnitt: h/b = 26.0 / 18.0 cm\n"));
  EXPECT_TRUE(Contains(s,
                       " Biegebemessung (Stahlrandabstand r=3.0 cm, Auflagerbreite der "
                       "Innenlager a=24.0 cm) inklusive Schubbemessung\n"));
  EXPECT_TRUE(Contains(s,
                       " Rissnachweis (Stahl-\x8C = 12 mm, Rissbreite w\xCE\\k\xCEr = 0.30 mm),"
                       "  Querkraftabminderung im Auflagerbereich, Druckstrebenwinkel \xB0 = "
                       "40\xF8\n"));
  // A crack bar outside the bar list has no diameter: never printed as 0 mm.
  JobData.stab_riss = kAnzStabDurchmesser;
  s = System();
  EXPECT_TRUE(Contains(s, " Rissnachweis (Stahl-\x8C = ??? mm, Rissbreite"));
  EXPECT_FALSE(Contains(s, "= 0 mm"));
  JobData.schubbemessung = 0;
  JobData.rissnachweis = 0;
  s = System();
  // The line feed that ends the crack-check line stands alone without it.
  EXPECT_TRUE(Contains(s, "a=24.0 cm) ohne Schubbemessung\n \n")) << s;
}

TEST_F(SystemList, NoPositiveLengthWritesNothing) {
  Spans({0.0, 0.0});
  EXPECT_EQ(System(), "");
}

}  // namespace
