#include "output/system_uxl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "list_support.h"
#include "nad/nad.h"
#include "output/uxlgraf.h"
#include "platform/uxl_layout.h"
#include "platform/uxl_reader.h"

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
  // All four loads stand in the text, the unloaded one too; the last without a comma.
  EXPECT_TRUE(Contains(s, " F\xCE\\4\xCEr:" + Fest(" G/P = 0.00 / 0.00 kN") + "\n"));
}

// A load outside its span is listed with the reason it does not act and is not drawn; the
// loads that act are drawn at their places.
TEST_F(SystemList, LoadOutsideItsSpanIsListedAsNotActing) {
  Spans({4.0, 4.0});
  Point(0, 0, 5.0, 3.0, 1.0);  // a beyond the 4 m of span 1: not moved into span 2
  Point(1, 1, 2.0, 2.0, 0.0);
  Point(2, 3, 1.0, 2.0, 0.0);  // span 4 of a two-span beam
  const std::string s = System();
  EXPECT_TRUE(Contains(s, " F\xCE\\1\xCEr:" + Fest(" G/P = 3.00 / 1.00 kN") +
                              " (wirkt nicht: au\xE1"
                              "erhalb des Feldes),      "));
  EXPECT_TRUE(Contains(s, "F\xCE\\2\xCEr:" + Fest(" G/P = 2.00 / 0.00 kN") + ",      "));
  EXPECT_TRUE(Contains(s, "F\xCE\\3\xCEr:" + Fest(" G/P = 2.00 / 0.00 kN") +
                              " (wirkt nicht: Feld nicht vorhanden)\n"));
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
  for (int k = 0; k < 4; ++k) {
    JobData.g_feld[k] = 2.0;
    Point(k, k, 1.0, 1.0, 1.0);
  }
  const std::vector<std::string> lines = Lines(System());
  auto line_with = [&](const std::string& part) {
    for (const std::string& l : lines)
      if (Contains(l, part)) return l;
    return std::string();
  };
  EXPECT_TRUE(Contains(line_with(Fest("Feld 3:")), Fest("Feld 1:")));
  EXPECT_EQ(line_with(Fest("Feld 4:")).rfind(" " + Fest("Feld 4:"), 0), 0u);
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
  std::snprintf(expected, sizeof expected,
                "Streckenlast(konstant): g/p\xFF=\xFF%.2f\xFF/\xFF"
                "2.00\xFFkN/m",
                4.0 + sw);
  EXPECT_TRUE(Contains(System(), expected));
}

TEST_F(SystemList, TimberWithoutChecksEndsAfterTheSection) {
  JobData.holz_biegung = JobData.holz_schub = 0;
  const std::string s = System();
  EXPECT_TRUE(Contains(s, " Material:           Nadelholz: C24,    Rechteckquerschnitt: " +
                              Fest("h/b = 26.0 / 18.0 cm") + "\n"));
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
  EXPECT_TRUE(Contains(
      s, "Stahlbeton: C25/30, B500A, Rechteckquerschnitt: " + Fest("h/b = 26.0 / 18.0 cm") + "\n"));
  // The shear force is held near every support, the end supports too: the width is theirs.
  EXPECT_TRUE(Contains(s, " Biegebemessung (Stahlrandabstand " + Fest("r=3.0 cm") +
                              ", Auflagerbreite aller Lager " + Fest("a=24.0 cm") +
                              ") inklusive Schubbemessung\n"));
  // The crack line names the tensile strength of the minimum reinforcement for restraint:
  // 0.65 f_ctm, the crack task's value for restraint cracking of young concrete (the beam's
  // crack minimum of 30/60, C30/37, takes f_ct,eff = 0.65 x 2.8965, see the beam's tests).
  EXPECT_TRUE(
      Contains(s, " Rissnachweis (" + Fest("Stahl-\x8C = 12 mm") + ", Rissbreite " +
                      Fest("w\xCE\\k\xCEr = 0.30 mm") + ", " +
                      Fest("f\xCE\\ct,eff\xCEr = 0.65 f\xCE\\ctm\xCEr") +
                      " (Zwang im jungen Beton)),  Querkraftabminderung im Auflagerbereich, "
                      "Druckstrebenwinkel " +
                      Fest("\xB0 = 40\xF8") + "\n"));
  // A crack bar outside the bar list has no diameter: never printed as 0 mm.
  JobData.stab_riss = kAnzStabDurchmesser;
  s = System();
  EXPECT_TRUE(Contains(s, " Rissnachweis (" + Fest("Stahl-\x8C = ??? mm") + ", Rissbreite"));
  EXPECT_FALSE(Contains(s, Fest("= 0 mm")));
  JobData.schubbemessung = 0;
  JobData.rissnachweis = 0;
  s = System();
  // The line feed that ends the crack-check line stands alone without it.
  EXPECT_TRUE(Contains(s, Fest("a=24.0 cm") + ") ohne Schubbemessung\n \n")) << s;
}

// The last design option of the concrete paragraph stands after the ones before it with
// its separator, and alone without one: ", Druckstrebenwinkel minimiert" never opens a line.
TEST_F(SystemList, DesignOptionsLineHasSeparatorsOnlyBetweenOptions) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.schubbemessung = 1;
  JobData.stab_riss = 5;  // 16 mm
  JobData.wk = 0.3;
  const std::string riss = "Rissnachweis (" + Fest("Stahl-\x8C = 16 mm") + ", Rissbreite " +
                           Fest("w\xCE\\k\xCEr = 0.30 mm") + ", " +
                           Fest("f\xCE\\ct,eff\xCEr = 0.65 f\xCE\\ctm\xCEr") +
                           " (Zwang im jungen Beton))";
  const std::string reduktion = "Querkraftabminderung im Auflagerbereich";
  struct Fall {
    int riss, reduktion, minimiert;
    std::string zeile;
  };
  const Fall faelle[] = {
      {0, 0, 1, " Druckstrebenwinkel minimiert\n"},
      {0, 0, 0, " Druckstrebenwinkel " + Fest("\xB0 = 40\xF8") + "\n"},
      {0, 1, 1, " " + reduktion + ", Druckstrebenwinkel minimiert\n"},
      {1, 0, 1, " " + riss + ", Druckstrebenwinkel minimiert\n"},
      {1, 1, 1, " " + riss + ",  " + reduktion + ", Druckstrebenwinkel minimiert\n"},
      {1, 1, 0,
       " " + riss + ",  " + reduktion + ", Druckstrebenwinkel " + Fest("\xB0 = 40\xF8") + "\n"},
  };
  for (const Fall& f : faelle) {
    JobData.rissnachweis = f.riss;
    JobData.schubreduktion = f.reduktion;
    JobData.strebenwinkel_min = f.minimiert;
    const std::string s = System();
    SCOPED_TRACE(f.zeile);
    EXPECT_TRUE(Contains(s, "Schubbemessung\n" + f.zeile)) << s;
    for (const std::string& l : Lines(s)) EXPECT_NE(l.rfind(" ,", 0), 0u) << l;
  }
}

// A list of loads separates its entries by a comma and ends without one, whatever the count
// (a line break follows the third of four).
TEST_F(SystemList, LoadListsEndWithoutAComma) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    Reset_JobData();
    JobData.eigengewicht_auto = 0;
    JobData.n_felder_m1 = n - 1;
    for (int k = 0; k < n; ++k) JobData.L[k] = 4.0;
    JobData.gleichlast = 0;
    JobData.n_einzellasten = 0;
    for (int k = 0; k < n; ++k) {
      JobData.g_feld[k] = 33.75;
      JobData.p_feld[k] = 15.0;
      Point(k, k, 2.0, 20.0, 15.0);
    }
    const std::string s = System();
    for (int k = 1; k <= n; ++k) {
      const std::string feld = Fest("Feld " + std::to_string(k) + ": g/p = 33.75 / 15.00 kN/m");
      const std::string last =
          "F\xCE\\" + std::to_string(k) + "\xCEr:" + Fest(" G/P = 20.00 / 15.00 kN");
      const std::string nach = k == n ? "\n" : k == 3 ? ",      \n" : ",      ";
      EXPECT_TRUE(Contains(s, feld + nach)) << k;
      EXPECT_TRUE(Contains(s, last + nach)) << k;
    }
  }
}

// A beam without line loads says so instead of printing a uniform load of 0.00 / 0.00; a
// span without load among loaded ones is listed with its zeros, that is what the job has.
TEST_F(SystemList, BeamWithoutLineLoadSaysSo) {
  struct Fall {
    const char* name;
    int gleichlast;
    double g, p, g2, p2;  // uniform loads, or span 1 and span 2
    int eigengewicht;
    std::vector<std::string> da, nicht_da;
  };
  const std::string keine = " Belastung:        keine Streckenlast\n";
  const Fall faelle[] = {
      {"uniform, none", 1, 0.0, 0.0, 0.0, 0.0, 0, {keine}, {"Streckenlast(", "0.00 / 0.00"}},
      {"per span, none", 0, 0.0, 0.0, 0.0, 0.0, 0, {keine}, {"Feld", Fest("0.00 / 0.00")}},
      {"uniform live load only",
       1,
       0.0,
       2.0,
       0.0,
       0.0,
       0,
       {"Streckenlast(konstant): " + Fest("g/p = 0.00 / 2.00 kN/m") + "\n"},
       {"keine"}},
      {"per span, one span unloaded",
       0,
       2.0,
       1.0,
       0.0,
       0.0,
       0,
       {Fest("Feld 1: g/p = 2.00 / 1.00 kN/m") + ",      " +
        Fest("Feld 2: g/p = 0.00 / 0.00 kN/m") + "\n"},
       {"keine"}},
      {"self-weight only", 1, 0.0, 0.0, 0.0, 0.0, 1, {"Streckenlast(konstant): "}, {"keine"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spans({4.0, 4.0});
    JobData.gleichlast = f.gleichlast;
    JobData.eigengewicht_auto = f.eigengewicht;
    JobData.g = f.gleichlast ? f.g : 0.0;
    JobData.p = f.gleichlast ? f.p : 0.0;
    JobData.g_feld[0] = f.gleichlast ? 0.0 : f.g;
    JobData.p_feld[0] = f.gleichlast ? 0.0 : f.p;
    JobData.g_feld[1] = f.g2;
    JobData.p_feld[1] = f.p2;
    Point(0, 0, 2.0, 20.0, 15.0);  // the point load still follows
    const std::string s = System();
    for (const std::string& t : f.da) EXPECT_TRUE(Contains(s, t)) << t << "\n" << s;
    for (const std::string& t : f.nicht_da) EXPECT_FALSE(Contains(s, t)) << t;
    EXPECT_TRUE(Contains(s, " Einzellasten:    \n"));
  }
}

// Running text wraps between words, never inside a value: on the printed page every value
// stands whole on one line with its name and unit, and every load entry too (four spans of
// 33.75 / 15.00 kN/m broke "Feld 3: g/p = 33.75 /" from its "15.00 kN/m").
TEST_F(SystemList, ValuesStayWholeWhenTheTextWraps) {
  Spans({4.5, 5.0, 5.0, 4.0});
  JobData.gleichlast = 0;
  for (int k = 0; k < 4; ++k) {
    JobData.g_feld[k] = 33.75;
    JobData.p_feld[k] = 15.0;
    Point(k, k, 2.0, 120.0, 115.0);
  }
  JobData.material = MATERIAL_STAHLBETON;
  JobData.h = 55.0;
  JobData.b = 30.0;
  JobData.r = 4.5;
  JobData.auflagerbreite = 25.0;
  JobData.schubbemessung = JobData.rissnachweis = JobData.schubreduktion = 1;
  JobData.strebenwinkel_min = 0;
  JobData.stab_riss = 5;
  JobData.wk = 0.3;
  const std::string list = System();
  // The printed lines, in UTF-8 with the no-break spaces (U+00A0) read as blanks.
  std::vector<std::string> zeilen;
  const Uxl_Layout layout = Uxl_Lay_Out(Uxl_Read(list));
  for (const Uxl_Page& page : layout.pages)
    for (const Uxl_Item& item : page.items) {
      if (item.kind != Uxl_Item_Kind::Text) continue;
      std::string zeile;
      for (const Uxl_Run& r : item.runs) zeile += r.utf8;
      for (size_t at; (at = zeile.find("\xC2\xA0")) != std::string::npos;)
        zeile.replace(at, 2, 1, ' ');
      zeilen.push_back(zeile);
    }
  std::vector<std::string> werte = {"h/b = 55.0 / 30.0 cm", "r=4.5 cm", "a=25.0 cm",
                                    "k = 0.30 mm",          "= 16 mm",  "= 40\xC2\xB0"};
  for (int k = 1; k <= 4; ++k) {
    werte.push_back("Feld " + std::to_string(k) + ": g/p = 33.75 / 15.00 kN/m");
    werte.push_back(std::to_string(k) + ": G/P = 120.00 / 115.00 kN");
  }
  ASSERT_GT(zeilen.size(), 8u);
  for (const std::string& w : werte) {
    int gefunden = 0;
    for (const std::string& z : zeilen) gefunden += Contains(z, w);
    EXPECT_EQ(gefunden, 1) << w;
  }
  // Nothing is left at a line's end that belongs to the next line's value.
  for (const std::string& z : zeilen) {
    const std::string t = z.substr(0, z.find_last_not_of(' ') + 1);
    EXPECT_FALSE(t.empty() ? false : t.back() == '/' || t.back() == '=') << z;
  }
}

TEST_F(SystemList, NoPositiveLengthWritesNothing) {
  Spans({0.0, 0.0});
  EXPECT_EQ(System(), "");
}

}  // namespace
