#include "output/bemessung_uxl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "list_support.h"
#include "output/system_uxl.h"
#include "platform/uxl_font.h"
#include "platform/uxl_layout.h"

namespace {

// The x of the figure text at height y that begins with the text, or -1.
double Text_X(const std::string& list, double y, const std::string& anfang) {
  char kopf[40];
  for (const std::string& l : Lines(list)) {
    double x = 0.0, ly = 0.0;
    int n = 0;
    if (std::sscanf(l.c_str(), "2 %lf %lf %n", &x, &ly, &n) != 2 || std::fabs(ly - y) > 1e-9)
      continue;
    std::snprintf(kopf, sizeof kopf, "\xAE");
    if (l.compare(n, 1 + anfang.size(), kopf + anfang) == 0) return x;
  }
  return -1.0;
}

// Where the viewer prints a text of the proposal (size step 3) at x ends, with the blank
// that must follow it: the list font's own advance widths.
double Ende_Mit_Leerzeichen(double x, const std::string& cp850) {
  const double size = Uxl_Figure_Text_Size(3);
  return x + Uxl_Text_Width(UXL_SANS, size, Uxl_Plain_Text(cp850)) +
         Uxl_Text_Width(UXL_SANS, size, " ");
}

constexpr double kA12 = 1.130973;  // cm², one bar of 12 mm
constexpr double kA8 = 0.502655;   // cm², one bar of 8 mm

TEST(BarProposal, BarCountProvidesAtLeastTheRequiredArea) {
  EXPECT_EQ(Stabanzahl(4.6, kA12), 5);   // 4.067 bars
  EXPECT_EQ(Stabanzahl(4.53, kA12), 5);  // 4.005 bars: four would give 4.52 cm² only
  EXPECT_EQ(Stabanzahl(2.0 * kA12, kA12), 2);
  EXPECT_EQ(Stabanzahl(0.0, kA12), 0);
  EXPECT_EQ(Stabanzahl(-1.0, kA12), 0);
  for (double a : {0.282743, kA12, 6.157521})
    for (int i = 1; i <= 4000; ++i) {
      const double A = 0.01 * i;
      const int k = Stabanzahl(A, a);
      ASSERT_GE(k * a, A - 1e-9) << A;
      ASSERT_LT((k - 1) * a, A) << A;
    }
}

TEST(BarProposal, StirrupSpacing) {
  // Two legs of 8 mm for 5.0 cm²/m: s = 100 * 0.502655 / 2.5 = 20 cm.
  EXPECT_EQ(Buegelabstand(kA8, 5.0, 0.0), 20);
  EXPECT_NEAR(200.0 * kA8 / 20, 5.0, 0.03);
  EXPECT_EQ(Buegelabstand(kA8, 7.0, 0.0), 14);
  // More than a spacing of 1 cm can give: no spacing, never 0 cm.
  EXPECT_EQ(Buegelabstand(kA8, 150.0, 0.0), 0);
  EXPECT_EQ(Buegelabstand(kA8, 0.0, 0.0), 0);
  EXPECT_EQ(Buegelabstand(kA8, -1.0, 0.0), 0);
}

// Check and design results made by hand on a beam of 4 m with five result points.
class DesignList : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    Spans({4.0});
    Beam_Results.fehler = BEAM_OK;
    Beam_Curve_Set& g = Beam_Results.kurven[0];
    Resize_Curve_Set(g, 5, true);
    g.x = {0.0, 1.0, 2.0, 3.0, 4.0};
    Beam_Results_Struct& r = Beam_Results;
    r.bem_n = 5;
    r.bem_x = g.x;
    r.bem_flags.assign(5, 0);
    r.bem_flags_alle = 0;
    r.schub_fehler = 0;
    Design({0.0, 0.5, 1.0, 0.5, 0.0}, {2.0, 3.0, 4.6, 3.0, 2.0}, {0.0, 2.0, 5.0, 2.0, 0.0});
    r.bem_as_min = 1.0;
    r.bem_asw_min = 1.0;
    r.bem_grad_max = 1.2;
    JobData.material = MATERIAL_STAHLBETON;
    JobData.schubbemessung = 1;
    JobData.plattenstreifen = 0;
    JobData.stab_oben = JobData.stab_unten = 3;  // 12 mm
    JobData.stab_buegel = 1;                     // 8 mm
    JobData.b = 30.0;                            // a 30 cm web, axis distance 5 cm
    JobData.r = 5.0;
  }
  static void Design(std::vector<double> oben, std::vector<double> unten,
                     std::vector<double> schub) {
    Beam_Results_Struct& r = Beam_Results;
    r.bem_as_oben = oben;
    r.bem_as_unten = unten;
    r.bem_asw = schub;
    r.bem_as_oben_max = *std::max_element(oben.begin(), oben.end());
    r.bem_as_unten_max = *std::max_element(unten.begin(), unten.end());
    r.bem_asw_max = *std::max_element(schub.begin(), schub.end());
  }
  // A point whose design failed with the flag; its values become unknown.
  static void Failed(int i, int flag) {
    Beam_Results_Struct& r = Beam_Results;
    r.bem_flags[i] |= flag;
    r.bem_flags_alle |= flag;
    if (flag & kBemLaengsOffen) {
      r.bem_as_oben[i] = r.bem_as_unten[i] = -1.0;
      r.bem_as_oben_max = r.bem_as_unten_max = -1.0;
    }
    if (flag & kBemSchubOffen) {
      r.bem_asw[i] = -1.0;
      r.bem_asw_max = -1.0;
    }
    if (flag & BEM_SCHUB) r.schub_fehler = 1;
  }
  static void Utilisation(std::vector<double> u) {
    Beam_Results_Struct& r = Beam_Results;
    r.ausn_n = static_cast<int>(u.size());
    r.ausn_x = Beam_Results.kurven[0].x;
    r.ausn = u;
    r.ausn_max = *std::max_element(u.begin(), u.end());
    r.ausn_fehler = 0;
    JobData.material = MATERIAL_HOLZ;
  }
};

TEST_F(DesignList, LongitudinalReinforcementDiagram) {
  const std::string s = Capture(Write_Laengsbewehrung_to_UXL);
  // ys = 2.1 / (1.0 + 4.6) = 0.375, axis y0 = 0.2 + 0.375; the peaks at x = 2 m (X = 9.4).
  EXPECT_TRUE(Has_Line(s, " 0.000000 18.000000 2.500000 0.000000"));
  EXPECT_TRUE(Has_Line(s,
                       "2 9.100000 0.150000 \xAE"
                       "1.0 cm\xFD\xAF"));
  EXPECT_TRUE(Has_Line(s,
                       "2 9.100000 2.500000 \xAE"
                       "4.6 cm\xFD\xAF"));
  EXPECT_TRUE(Has_Line(s,
                       "9 2.300000 0.375000 16.500000 0.775000 210 \xAEMindestbewehrung zur "
                       "Rissbreitenbegrenzung (EN 1992-1-1 7.3.2): 1.0 cm\xFD\xAF"));
  EXPECT_TRUE(Has_Line(s, "1 2.300000 0.575000 16.500000 0.575000"));
  EXPECT_EQ(Count_Line(s, "50 228 255 248"), 2 * 4);  // both halves of four segments
  EXPECT_FALSE(Contains(s, "Achtung"));
}

// Bars on the compressed side (top bars where the beam sags, bottom bars where it hogs) are
// named after the diagram with the stretches they cover and the limit of x/d that calls for
// them. A run of points that need them reaches out to the neighbouring points that need none
// (the moment passes the limit somewhere between), or to the beam's end.
TEST_F(DesignList, CompressionBarsAreNamedWithTheirPlaces) {
  Beam_Results_Struct& r = Beam_Results;
  EXPECT_FALSE(Contains(Capture(Write_Laengsbewehrung_to_UXL), "Druckbewehrung"));
  r.bem_flags[1] |= BEM_DRUCK_OBEN;
  r.bem_flags[2] |= BEM_DRUCK_OBEN;
  r.bem_flags[4] |= BEM_DRUCK_UNTEN;
  r.bem_flags_alle |= BEM_DRUCK_OBEN | BEM_DRUCK_UNTEN;
  r.bem_xd_grenze = 0.45;
  const std::string je =
      " (je Bereich bis zu den benachbarten Bemessungsstellen ohne Druckbewehrung)";
  std::string s = Capture(Write_Laengsbewehrung_to_UXL);
  EXPECT_TRUE(Contains(s, "#SHOWGRAFIC"));
  EXPECT_TRUE(Has_Line(s,
                       " Druckbewehrung (Bewehrung auf der Druckseite, x/d \xF3 0.45): obere "
                       "Lage im Feld bei " +
                           Fest("x = 0.00 bis 3.00 m") + "; untere Lage über Lagern bei " +
                           Fest("x = 3.00 bis 4.00 m") + je))
      << s;
  // Without a limit of x/d (a determinate beam) the note names the yield limit of the steel
  // the design holds instead: x/d = 3.5 / (3.5 + 2.174) = 0.617.
  r.bem_flags[4] &= ~BEM_DRUCK_UNTEN;
  r.bem_flags_alle &= ~BEM_DRUCK_UNTEN;
  r.bem_xd_grenze = 0.0;
  r.bem_xd_fliessen = 3.5 / (3.5 + 500.0 / 1.15 / 200.0);
  s = Capture(Write_Laengsbewehrung_to_UXL);
  EXPECT_TRUE(Has_Line(s, " Druckbewehrung (Bewehrung auf der Druckseite, x/d \xF3 0.617 bei " +
                              Fest("\xBE\xCE\\s\xCEr = \xBE\xCE\\yd\xCEr") +
                              "): obere Lage im Feld bei " + Fest("x = 0.00 bis 3.00 m") + je))
      << s;
}

TEST_F(DesignList, ExcessiveReinforcementRatioIsReported) {
  Beam_Results.bem_flags[2] |= BEM_GRAD;
  Beam_Results.bem_flags_alle |= BEM_GRAD;
  Beam_Results.bem_grad_max = 9.5;
  const std::string s = Capture(Write_Laengsbewehrung_to_UXL);
  EXPECT_TRUE(Contains(s, "#SHOWGRAFIC"));
  EXPECT_TRUE(Contains(s,
                       " Achtung: der Bewehrungsgrad \x81"
                       "berschreitet an 1 von 5 "
                       "Bemessungsstellen den Grenzwert (gr\x94\xE1ter Wert " +
                           Fest("9.50 %") + ")"));
}

TEST_F(DesignList, FailedBendingDesignIsCountedNotDrawn) {
  Failed(1, BEM_BIEGUNG);
  Failed(2, BEM_BIEGUNG);
  const std::string s = Capture([](std::FILE* f) {
    Write_Laengsbewehrung_to_UXL(f);
    Write_Bewehrungswahl_to_UXL(f);
  });
  EXPECT_TRUE(Contains(s,
                       " erforderliche L\x84ngsbewehrung: nicht bestimmbar an 2 von 5 "
                       "Bemessungsstellen (Biegebemessung nicht m\x94glich)"));
  EXPECT_EQ(Count_Line(s, "#SHOWGRAFIC"), 1);  // the bar proposal only
  EXPECT_TRUE(Has_Line(s, "2 5.300000 0.350000 \xAEnicht bestimmbar\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 5.300000 0.650000 \xAEnicht bestimmbar\xAF"));
  // The stirrups are known.
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.950000 \xAE\x8C"
                       "8 mm alle 20 cm\xAF"));
  EXPECT_FALSE(Has_Nan_Or_Inf(s));
  EXPECT_FALSE(Contains(s, "-1.0"));
}

TEST_F(DesignList, BarProposal) {
  const std::string s = Capture(Write_Bewehrungswahl_to_UXL);
  EXPECT_TRUE(Has_Line(s, " 0.000000 17.500000 1.000000 0.000000"));
  EXPECT_TRUE(Has_Line(s, "2 0.01 0.350000 \xAEgew\x84hlt:\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 2.300000 0.650000 \xAEuntere Lage:\xAF"));
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.650000 \xAE"
                       "5 \x8C"
                       "12 mm\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 8.000000 0.650000 \xAEmit vorh. As = 5.7 cm\xFD\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 11.200000 0.650000 \xAE> 4.6 cm\xFD\xAF"));
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.350000 \xAE"
                       "1 \x8C"
                       "12 mm\xAF"));
  EXPECT_TRUE(Has_Line(s,
                       "2 2.300000 0.950000 \xAE"
                       "B\x81gel (zweischnittig):\xAF"));
  // Ø8 every 20 cm provide 200 x 0.502655 / 20 = 5.027 cm²/m for 5.0: two decimals show
  // the difference, and the comparison stands a blank right of the longer text.
  const std::string vorh = "mit vorh. As = 5.03 cm\xFD/m";
  EXPECT_TRUE(Has_Line(s, "2 8.000000 0.950000 \xAE" + vorh + "\xAF"));
  const double x = Text_X(s, 0.95, "> 5.00 cm\xFD/m\xAF");
  EXPECT_NEAR(x, std::max(11.2, Ende_Mit_Leerzeichen(8.0, vorh)), 1e-5);
}

// Two legs of 8 mm for the minimum 2.781 cm²/m of a 30 cm web would stand 100 0.502655 /
// 1.3905 = 36.1 cm apart; the largest spacing along the beam (here 30 cm, 0.7 h of a 60 cm
// beam capped at 30 cm by DIN EN 1992-1-1/NA Table NA.9.1) caps it, and the provided area
// follows: 200 0.502655 / 30 = 3.35 cm²/m. Without a cap the area's spacing stays.
TEST_F(DesignList, StirrupSpacingCappedByTheLargestSpacing) {
  Design({0.0, 0.5, 1.0, 0.5, 0.0}, {2.0, 3.0, 4.6, 3.0, 2.0}, {2.781, 2.781, 2.781, 2.781, 2.781});
  Beam_Results.bem_s_max = 30.0;
  std::string s = Capture(Write_Bewehrungswahl_to_UXL);
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.950000 \xAE\x8C"
                       "8 mm alle 30 cm\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 8.000000 0.950000 \xAEmit vorh. As = 3.4 cm\xFD/m\xAF"));
  EXPECT_GE(Text_X(s, 0.95, "> 2.8 cm\xFD/m\xAF"), 11.2);
  Beam_Results.bem_s_max = 0.0;
  s = Capture(Write_Bewehrungswahl_to_UXL);
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.950000 \xAE\x8C"
                       "8 mm alle 36 cm\xAF"));
}

// One layer of k bars of diameter d in a web of width b with the axis distance r as edge
// distance: k bars need (k - 1) (d + max(d, 20 mm)) between the outer axes, b - 2 r is there
// (EN 1992-1-1 8.2 (2)). 30 cm web, r 5: 20 cm; Ø12 at 32 mm: 7 bars (19.2 cm) fit, 8 (22.4)
// do not; Ø25 at 50 mm: 5 bars (20.0) fit, 6 do not. 14 Ø12 for 15.1 cm² (15.1 / 1.131 =
// 13.35) cannot be placed: the row says so in red instead of the provided area.
// A comparison of the proposal always compares: where one decimal prints the provided and
// the required value alike, they get the digits that tell them apart, and the comparison
// stands in its column at 11.2 cm or a blank right of a longer text before it.
TEST_F(DesignList, ProposalComparisonsShowTheDifference) {
  struct Fall {
    const char* name;
    double unten, schub;  // required bottom area, cm², and stirrups, cm²/m
    double b;             // web, cm
    std::string lage, lage_erf, buegel, buegel_erf;
  };
  const Fall faelle[] = {
      // 3.68 cm²/m: s = trunc(100 x 0.502655 / 1.84) = 27 cm, 200 x 0.502655 / 27 = 3.7234:
      // "3.7 > 3.7" at one decimal. 4.6 cm² take 5 Ø12 = 5.65 cm².
      {"3.72 > 3.68", 4.6, 3.68, 30.0, "5.7 cm\xFD", "> 4.6 cm\xFD", "3.72 cm\xFD/m",
       "> 3.68 cm\xFD/m"},
      // 15.79 cm²: 15.79 / 1.130973 = 13.96, 14 Ø12 = 15.8336 cm² ("15.8 > 15.8"); they fit
      // one layer of a 60 cm web: 13 x 3.2 = 41.6 cm <= 60 - 2 x 5. 2.0 cm²/m: s =
      // trunc(100 x 0.502655 / 1.0) = 50 cm, 200 x 0.502655 / 50 = 2.0106 ("2.0 > 2.0").
      {"15.83 > 15.79", 15.79, 2.0, 60.0, "15.83 cm\xFD", "> 15.79 cm\xFD", "2.01 cm\xFD/m",
       "> 2.00 cm\xFD/m"},
      // 10.7 cm²/m: s = trunc(100 x 0.502655 / 5.35) = 9 cm, 200 x 0.502655 / 9 = 11.17:
      // the longer provided text pushes the comparison right.
      {"11.2 > 10.7", 4.6, 10.7, 30.0, "5.7 cm\xFD", "> 4.6 cm\xFD", "11.2 cm\xFD/m",
       "> 10.7 cm\xFD/m"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    JobData.b = f.b;
    Design({0.0, 0.5, 1.0, 0.5, 0.0}, {2.0, 3.0, f.unten, 3.0, 2.0}, {0.0, 2.0, f.schub, 2.0, 0.0});
    const std::string s = Capture(Write_Bewehrungswahl_to_UXL);
    struct Zeile {
      double y;
      std::string vorh, erf;
    };
    const Zeile zeilen[] = {{0.65, "mit vorh. As = " + f.lage, f.lage_erf},
                            {0.95, "mit vorh. As = " + f.buegel, f.buegel_erf}};
    for (const Zeile& z : zeilen) {
      EXPECT_EQ(Text_X(s, z.y, z.vorh + "\xAF"), 8.0) << z.vorh << "\n" << s;
      const double x = Text_X(s, z.y, z.erf + "\xAF");
      EXPECT_GE(x, 11.2) << z.erf;
      EXPECT_GE(x, Ende_Mit_Leerzeichen(8.0, z.vorh) - 1e-6) << z.erf;
    }
  }
  // The stirrups of the third row need the room: their comparison moved right.
  const std::string s = Capture(Write_Bewehrungswahl_to_UXL);
  EXPECT_GT(Text_X(s, 0.95, "> 10.7"), 11.2);
}

TEST_F(DesignList, BarsThatDoNotFitInOneLayer) {
  EXPECT_TRUE(Passt_In_Eine_Lage(7, 12.0, 30.0, 5.0));
  EXPECT_FALSE(Passt_In_Eine_Lage(8, 12.0, 30.0, 5.0));
  EXPECT_TRUE(Passt_In_Eine_Lage(5, 25.0, 30.0, 5.0));
  EXPECT_FALSE(Passt_In_Eine_Lage(6, 25.0, 30.0, 5.0));
  EXPECT_TRUE(Passt_In_Eine_Lage(1, 28.0, 10.0, 5.0));
  EXPECT_TRUE(Passt_In_Eine_Lage(0, 28.0, 10.0, 5.0));
  JobData.b = 30.0;
  JobData.r = 5.0;
  Design({0.0, 0.5, 1.0, 0.5, 0.0}, {2.0, 3.0, 15.1, 3.0, 2.0}, {0.0, 2.0, 5.0, 2.0, 0.0});
  const std::string s = Capture(Write_Bewehrungswahl_to_UXL);
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.650000 \xAE"
                       "14 \x8C"
                       "12 mm\xAF"));
  EXPECT_TRUE(
      Contains(s, "50 255 0 0\n2 8.000000 0.650000 \xAEpasst nicht in eine Lage\xAF\n50 0 0 0"));
  EXPECT_TRUE(Has_Line(s, "2 11.200000 0.650000 \xAE> 15.1 cm\xFD\xAF"));
  // The upper layer (1 Ø12) stays as it was.
  EXPECT_TRUE(Has_Line(s, "2 8.000000 0.350000 \xAEmit vorh. As = 1.1 cm\xFD\xAF"));
}

TEST_F(DesignList, NoStirrupLinesWithoutShearReinforcement) {
  Design({0.0, 0.5, 1.0, 0.5, 0.0}, {2.0, 3.0, 4.53, 3.0, 2.0}, {0.0, 0.0, 0.0, 0.0, 0.0});
  const std::string s = Capture(Write_Bewehrungswahl_to_UXL);
  EXPECT_TRUE(Has_Line(s, " 0.000000 17.500000 0.700000 0.000000"));
  EXPECT_FALSE(Contains(s, "B\x81gel"));
  // 4.53 cm² takes five bars of 12 mm: four would provide 4.52 cm² only.
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.650000 \xAE"
                       "5 \x8C"
                       "12 mm\xAF"));
}

TEST_F(DesignList, StirrupAreaBeyondOneCentimetreSpacing) {
  Design({0.0, 0.5, 1.0, 0.5, 0.0}, {2.0, 3.0, 4.6, 3.0, 2.0}, {0.0, 2.0, 150.0, 2.0, 0.0});
  const std::string s = Capture(Write_Bewehrungswahl_to_UXL);
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.950000 \xAE\x8C"
                       "8 mm reichen nicht aus\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 11.200000 0.950000 \xAE> 150.0 cm\xFD/m\xAF"));
  EXPECT_FALSE(Contains(s, "alle 0 cm"));
  EXPECT_FALSE(Has_Nan_Or_Inf(s));
}

// A point whose shear design failed (for no reason the design names) is marked in the
// diagram of the points designed, and the note says what and where; no stirrups are proposed.
TEST_F(DesignList, FailedShearDesignIsMarkedInTheDiagramOfTheOthers) {
  Failed(2, BEM_SCHUB);
  const std::string s = Capture([](std::FILE* f) {
    Write_Schubbewehrung_to_UXL(f);
    Write_Bewehrungswahl_to_UXL(f);
  });
  EXPECT_TRUE(Contains(s,
                       " erforderliche Schubbewehrung: nicht bestimmbar an 1 von 5 "
                       "Bemessungsstellen (Schubbemessung nicht m\x94glich). Im Diagramm rot "
                       "schraffiert."));
  EXPECT_EQ(Count_Line(s, "#SHOWGRAFIC"), 2);
  // The run from the designed point before it (x 1 m, X 5.85) to the one after it (x 3 m, X
  // 12.95), as high as the curves; nothing drawn at the refused point itself (X 9.4).
  EXPECT_TRUE(Has_Line(s,
                       "18 4 5.850000 0.200000 12.950000 0.200000 12.950000 1.500000 5.850000 "
                       "1.500000"));
  EXPECT_FALSE(Contains(s, "1 9.400000 1.500000 9.400000"));
  // The largest designed value, 2.0 cm²/m at both neighbours, sets the scale 1.3 / 2.0.
  EXPECT_TRUE(Contains(s, "1 5.850000 1.500000 5.850000 0.200000"));
  EXPECT_TRUE(Has_Line(s, "2 5.300000 0.950000 \xAEnicht bestimmbar\xAF"));
  EXPECT_FALSE(Contains(s, "alle"));
  EXPECT_FALSE(Has_Nan_Or_Inf(s));
}

// A layer that needs no steel says so instead of "0 bars with 0.000 >= 0.000 cm²".
TEST_F(DesignList, LayerWithoutSteelSaysSo) {
  Design({0.0, 0.0, 0.0, 0.0, 0.0}, {2.0, 3.0, 4.6, 3.0, 2.0}, {0.0, 2.0, 5.0, 2.0, 0.0});
  const std::string s = Capture(Write_Bewehrungswahl_to_UXL);
  EXPECT_TRUE(Has_Line(s, "2 5.300000 0.350000 \xAEkeine Bewehrung erforderlich\xAF"));
  EXPECT_FALSE(Contains(s,
                        "\xAE"
                        "0 \x8C"));
  EXPECT_FALSE(Contains(s, "As = 0.0"));
  EXPECT_TRUE(Has_Line(s,
                       "2 5.300000 0.650000 \xAE"
                       "5 \x8C"
                       "12 mm\xAF"));
}

TEST_F(DesignList, ShearReinforcementDiagramWithItsMinimum) {
  const std::string s = Capture(Write_Schubbewehrung_to_UXL);
  // ys = 1.3 / 5.0; the peak at X = 9.4, y = 1.5 - 1.3.
  EXPECT_TRUE(Has_Line(s,
                       "2 9.100000 0.150000 \xAE"
                       "5.0 cm\xFD/m\xAF"));
  EXPECT_TRUE(Has_Line(s,
                       "9 2.300000 1.300000 16.500000 1.500000 210 \xAEMindestbewehrung: 1.0 "
                       "cm\xFD/m\xAF"));
  EXPECT_EQ(Count_Line(s, "50 228 255 248"), 4);
  JobData.plattenstreifen = 1;
  const std::string platte = Capture(Write_Schubbewehrung_to_UXL);
  EXPECT_FALSE(Contains(platte, "Mindestbewehrung"));
  EXPECT_FALSE(Contains(platte, "228 255 248"));
}

TEST_F(DesignList, NoShearReinforcementRequired) {
  Design({0.0, 0.5, 1.0, 0.5, 0.0}, {2.0, 3.0, 4.6, 3.0, 2.0}, {0.0, 0.0, 0.0, 0.0, 0.0});
  const std::string s = Capture(Write_Schubbewehrung_to_UXL);
  EXPECT_EQ(s,
            "#SETFLAGS\n 512\n\n\n#SHOWPARA\n0x0\n4\n-1\n rechnerisch ist keine Schubbewehrung "
            "erforderlich\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(DesignList, UtilisationAboveOneHundredPercentIsFilledRed) {
  Utilisation({1.2, 0.8, 0.5, 0.4, 0.3});
  const std::string s = Capture(Write_Ausnutzung_to_UXL);
  // ys = 1.8 / 1.2, the 100 % level at 0.5; the segment crosses it halfway to X = 4.075.
  EXPECT_TRUE(Has_Line(s, "18 3 2.300000 0.500000 4.075000 0.500000 2.300000 0.200000"));
  EXPECT_EQ(Count_Line(s, "50 255 0 0"), 2);  // the fill and the red label
  EXPECT_TRUE(Contains(s,
                       "50 255 0 0\n2 2.085000 0.100000 \xAE"
                       "120 %\xAF\n50 0 0 0\n2 "
                       "2.100000 0.100000 \xAE"
                       "120 %\xAF\n"));
  EXPECT_TRUE(Has_Line(s, " 0.000000 17.500000 2.000000 0.000000"));
}

TEST_F(DesignList, UtilisationOfExactlyOneHundredPercentFillsNothing) {
  Utilisation({1.0, 1.0, 0.5, 0.4, 0.3});
  const std::string s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_FALSE(Contains(s, "\n18 "));
  EXPECT_FALSE(Contains(s, "255 0 0"));
}

// A utilisation that is largest on a plateau from the support (a shear-governed stretch up to
// a point load) is labelled once, at the middle of the plateau: 60 % from 0 to 2 m, the label
// over x = 1 m (X = 2.3 + 14.2 / 4 = 5.85, the text 0.2 left of it); ys = 1.8 / 0.6, the
// point at 2.0 - 1.8 = 0.2, the text 0.1 above it.
TEST_F(DesignList, UtilisationPlateauAtTheSupportIsLabelledOnce) {
  Utilisation({0.6, 0.6, 0.6, 0.4, 0.2});
  const std::string s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Has_Line(s,
                       "2 5.650000 0.100000 \xAE"
                       "60 %\xAF"));
  EXPECT_EQ(Count_Text(s, "60 %"), 1);
}

// The value labels of the design diagrams keep clear of one another, of the minimum text and
// of the curve of the utilisation, measured with the list viewer's font; every extreme keeps
// its label.
class DesignLabels : public DesignList {
 protected:
  // Points at x (m) for the diagrams.
  static void Points(std::vector<double> x) {
    Beam_Curve_Set& g = Beam_Results.kurven[0];
    Resize_Curve_Set(g, static_cast<int>(x.size()), true);
    g.x = x;
    Beam_Results.bem_n = static_cast<int>(x.size());
    Beam_Results.bem_x = x;
    Beam_Results.bem_flags.assign(x.size(), 0);
  }
  static void Expect_Apart(const std::string& s) {
    const std::vector<std::vector<Figure_Text>> figures = Figure_Texts(s);
    ASSERT_EQ(figures.size(), 1u);
    const std::vector<Figure_Text>& t = figures[0];
    for (size_t a = 0; a < t.size(); ++a)
      for (size_t b = a + 1; b < t.size(); ++b)
        EXPECT_FALSE(Overlap(t[a], t[b])) << t[a].line << "\n" << t[b].line;
  }
};

// Stirrups of 3.9 and 3.7 cm²/m 0.12 m apart (six points of 0.02 m, beyond each other's
// window; 0.43 cm on paper) at 1.82 and 1.94 m: the labels, 1.5 cm wide, would cover each
// other; the smaller one moves beside the larger, to its own side (right).
TEST_F(DesignLabels, CloseShearReinforcementPeaks) {
  std::vector<double> x = {0.0, 1.0}, asw = {0.0, 1.0};
  const double dicht[] = {3.0, 3.9, 3.0, 2.5, 2.0, 2.5, 3.0, 3.7, 3.0, 2.5, 2.0};
  for (int k = 0; k <= 10; ++k) {
    x.push_back(1.8 + 0.02 * k);
    asw.push_back(dicht[k]);
  }
  x.insert(x.end(), {3.0, 4.0});
  asw.insert(asw.end(), {1.0, 0.0});
  Points(x);
  const std::vector<double> null(x.size(), 0.0), eins(x.size(), 1.0);
  Design(null, eins, asw);
  const std::string s = Capture(Write_Schubbewehrung_to_UXL);
  EXPECT_EQ(Count_Text(s, "3.9 cm\xFD/m"), 1);
  EXPECT_EQ(Count_Text(s, "3.7 cm\xFD/m"), 1);
  Expect_Apart(s);
  double x39 = 0, x37 = 0, y = 0;
  for (const std::string& l : Lines(s)) {
    if (Contains(l,
                 "\xAE"
                 "3.9 cm"))
      std::sscanf(l.c_str(), "2 %lf %lf", &x39, &y);
    if (Contains(l,
                 "\xAE"
                 "3.7 cm"))
      std::sscanf(l.c_str(), "2 %lf %lf", &x37, &y);
  }
  EXPECT_GT(x37, x39);
}

// A small top reinforcement under a large bottom one: ys = 2.1 / (0.1 + 4.6), the axis y0 =
// 0.2 + 0.045 = 0.245, the top peak at 0.2 and its label at 0.15 in the middle of the beam,
// where the minimum text (centred on the axis) stands: the label keeps clear of it.
TEST_F(DesignLabels, LongitudinalLabelClearOfTheMinimumText) {
  Design({0.0, 0.05, 0.1, 0.05, 0.0}, {2.0, 3.0, 4.6, 3.0, 2.0}, {0.0, 2.0, 5.0, 2.0, 0.0});
  const std::string s = Capture(Write_Laengsbewehrung_to_UXL);
  EXPECT_EQ(Count_Text(s, "0.1 cm\xFD"), 1);
  EXPECT_EQ(Count_Text(s, "4.6 cm\xFD"), 1);
  EXPECT_EQ(
      Count_Text(s, "Mindestbewehrung zur Rissbreitenbegrenzung (EN 1992-1-1 7.3.2): 1.0 cm\xFD"),
      1);
  Expect_Apart(s);
}

// Where the c/t ratio sets a utilisation, "maßgebend: c/t" follows its percentage after a
// blank, and the whole label stays above the curve, which rises steeply to the right of the
// point: 41 points 0.1 m apart (X = 2.3 + 3.55 x), a peak of 19 % set by the c/t ratio at
// 0.5 m, 15 to 17 % up to 0.9 m, then 30 % at 1.0 m rising to 45 % at 1.5 m, falling to
// 11 % at 4 m; ys = 1.8 / 0.45 = 4, a ratio u drawn at 2 - 4 u. At its usual place the
// label (about 2.1 cm long from 0.2 cm left of its point) would reach the 30 % at 1.0 m.
TEST_F(DesignLabels, CtNoteFollowsItsPercentageAboveTheCurve) {
  std::vector<double> x, u = {0.05, 0.08, 0.11, 0.14, 0.17, 0.19, 0.17, 0.15,
                              0.15, 0.17, 0.30, 0.33, 0.36, 0.39, 0.42, 0.45};
  for (int k = 16; k <= 40; ++k) u.push_back(0.45 - 0.0135 * (k - 15));
  for (int k = 0; k <= 40; ++k) x.push_back(0.1 * k);
  Points(x);
  Utilisation(u);
  JobData.material = MATERIAL_STAHL;
  Beam_Results.ausn_ct.assign(41, 0);
  Beam_Results.ausn_ct[5] = 1;
  const std::string s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_EQ(Count_Text(s, "19 %"), 1);
  EXPECT_EQ(Count_Text(s, "45 %"), 1);
  Expect_Apart(s);
  const double size = Uxl_Figure_Text_Size(2);
  double xp = 0, yp = 0, xc = 0, yc = 0;
  for (const std::string& l : Lines(s)) {
    if (Contains(l,
                 "\xAE"
                 "19 %\xAF"))
      std::sscanf(l.c_str(), "2 %lf %lf", &xp, &yp);
    if (Contains(l, "c/t\xAF")) std::sscanf(l.c_str(), "2 %lf %lf", &xc, &yc);
  }
  ASSERT_GT(xc, 0.0);
  EXPECT_DOUBLE_EQ(yc, yp);
  EXPECT_GE(xc - xp, Uxl_Text_Width(UXL_SANS, size, "19 % ") - 1e-9);
  // The label's bottom (baseline + 0.2 of the size) above the curve over its whole width.
  // (Uxl_Text_Width takes UTF-8; the literals of this file are code page 850.)
  const double x1 = xp, x2 = xc + Uxl_Text_Width(UXL_SANS, size, Cp850_To_Utf8("maßgebend: c/t"));
  const double unten = yp + 0.2 * size;
  for (double X = x1; X <= x2; X += 0.01) {
    const double xm = (X - 2.3) / 3.55;  // m
    if (xm < 0.0 || xm > 4.0) continue;
    const int k = std::min(static_cast<int>(xm / 0.1), 39);
    const double uu = u[k] + (u[k + 1] - u[k]) * (xm - 0.1 * k) / 0.1;
    EXPECT_LE(unten, 2.0 - 4.0 * uu + 1e-9) << "X " << X;
  }
}

// The label "maßgebend: c/t" explains itself wherever it is printed: on 13 points a third of
// a metre apart a peak of 30 % set by the c/t ratio at 2/3 m, the largest 50 % at 10/3 m set
// by the stresses (both labelled: nothing larger within five points before or four after);
// then the largest one by the c/t ratio as well.
TEST_F(DesignLabels, CtLabelIsExplainedWhereverItStands) {
  const std::string erklaerung =
      "ma\xE1gebend: c/t (Verh\x84ltnis c/t zum Grenzwert grenz (c/t) nach EC3-1-1 Tabelle 5.2, "
      "nicht aus Spannungen)";
  std::vector<double> x;
  for (int k = 0; k <= 12; ++k) x.push_back(k / 3.0);
  Points(x);
  Utilisation({0.1, 0.2, 0.3, 0.2, 0.1, 0.1, 0.1, 0.1, 0.2, 0.4, 0.5, 0.4, 0.1});
  JobData.material = MATERIAL_STAHL;
  Beam_Results.ausn_ct.assign(13, 0);
  std::string s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_EQ(Count_Text(s, "30 %"), 1);
  EXPECT_FALSE(Contains(s, "c/t"));
  Beam_Results.ausn_ct[2] = 1;
  s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_EQ(Count_Text(s, "ma\xE1gebend: c/t"), 1);
  EXPECT_TRUE(Has_Line(s, " " + erklaerung)) << s;
  EXPECT_FALSE(Contains(s, "Ausnutzung max."));
  Beam_Results.ausn_ct[10] = 1;
  s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_EQ(Count_Text(s, "ma\xE1gebend: c/t"), 2);
  EXPECT_TRUE(Has_Line(s, " Ausnutzung max. " + Fest("50 %") + ", " + erklaerung));
}

// The explanation names the limit of its governing point: the class and the eps of the
// limit, eps' of EN 1993-1-1 5.5.2(9) where that raised it, and the point. Three points, the
// largest 60 % at 1 m set by the c/t ratio over the class-2 limit with eps = 0.814 (S355,
// sqrt(235 / 355)); then the same over the class-3 limit with eps' = 1.251.
TEST_F(DesignLabels, CtExplanationNamesTheLimitOfItsPoint) {
  Points({0.0, 1.0, 2.0});
  Utilisation({0.2, 0.6, 0.2});
  JobData.material = MATERIAL_STAHL;
  std::snprintf(JobData.profil, sizeof JobData.profil, "HE300A");
  Beam_Results.ausn_ct.assign(3, 0);
  Beam_Results.ausn_ct[1] = 1;
  Beam_Results.ausn_ct_grenze.assign(3, Stahl_Ct_Grenze{});
  Beam_Results.ausn_ct_grenze[1].klasse = 2;
  Beam_Results.ausn_ct_grenze[1].eps = std::sqrt(235.0 / 355.0);
  std::string s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Has_Line(s, " Ausnutzung max. " + Fest("60 %") +
                              ", ma\xE1gebend: c/t (Verh\x84ltnis c/t zum Grenzwert grenz (c/t) "
                              "der Klasse 2 mit " +
                              Fest("\xBE = 0.814") + " nach EC3-1-1 Tabelle 5.2 bei " +
                              Fest("x = 1.00 m") + ", nicht aus Spannungen)"))
      << s;
  Beam_Results.ausn_ct_grenze[1] = {3, 1.2515, 1, 0, 0, 0, 0, 0};
  s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Contains(s, "der Klasse 3 mit " + Fest("\xBE' = 1.252") +
                              " nach EC3-1-1 Tabelle 5.2 und 5.5.2(9) bei " + Fest("x = 1.00 m") +
                              ", nicht aus Spannungen)"))
      << s;
}

TEST_F(DesignList, TimberWithoutChecksHasNoUtilisationSection) {
  Utilisation({0.5, 0.6, 0.5, 0.4, 0.3});
  JobData.holz_biegung = JobData.holz_schub = 0;
  EXPECT_EQ(Capture(Write_Ausnutzung_to_UXL), "");
  JobData.material = MATERIAL_STAHL;
  EXPECT_TRUE(Contains(Capture(Write_Ausnutzung_to_UXL), "#SHOWGRAFIC"));
}

}  // namespace

namespace {

// The struts of a short heavy beam fail near both supports: 30/60, C30/37, r 5, one span of
// 2 m on supports 20 cm wide, g/p 500/300 kN/m, the shear held near the supports.
//   q_d = 1.35 500 + 1.5 300 = 1125 kN/m; the shear is held within a/2 + d = 0.10 + 0.55 =
//   0.65 m of a support, where the struts carry the unreduced shear at the face,
//   q_d (L/2 - a/2) = 1125 0.9 = 1012.5 kN (EN 1992-1-1 6.2.1 (8)). V_Rd,max at 45° is at
//   most b_w z nu_1 f_cd / 2 = 0.30 0.495 0.75 17000 / 2 = 946.7 kN (z <= 0.9 d, DIN EN
//   1992-1-1/NA nu_1 = 0.75 nu_2): every point of those zones fails. Beyond them, at 0.7 m,
//   V = 1125 0.3 = 337.5 kN lies far below the least V_Rd,max, 0.30 0.47 0.75 17000 / 2 =
//   898.9 kN (z >= d - c_v,l - 30 mm = 470 mm): designed.
class StrutList : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    Spans({2.0});
    JobData.material = MATERIAL_STAHLBETON;
    JobData.h = 60.0;
    JobData.b = 30.0;
    JobData.r = 5.0;
    JobData.beton_klasse = 4;
    JobData.auflagerbreite = 20.0;
    JobData.g = 500.0;
    JobData.p = 300.0;
    JobData.eigengewicht_auto = 0;
    JobData.schubbemessung = 1;
    JobData.schubreduktion = 1;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  }
};

TEST_F(StrutList, RefusalNamesItsReasonAndPlacesAndTheRestIsDrawn) {
  const Beam_Results_Struct& r = Beam_Results;
  // The refused points: those within 0.65 m of a support.
  int refused = 0;
  double links = -1.0, rechts = 3.0;
  for (int i = 0; i < r.bem_n; ++i) {
    const double x = r.bem_x[i];
    const bool zone = x <= 0.65 || x >= 1.35;
    EXPECT_EQ((r.bem_flags[i] & BEM_SCHUB) != 0, zone) << x;
    if (!zone) continue;
    ++refused;
    EXPECT_TRUE(r.bem_flags[i] & BEM_STREBE_RAND) << x;
    if (x <= 0.65) links = std::max(links, x);
    if (x >= 1.35) rechts = std::min(rechts, x);
  }
  char erwartet[400];
  std::snprintf(erwartet, sizeof erwartet,
                " erforderliche Schubbewehrung: nicht bestimmbar an %d von %d Bemessungsstellen "
                "(Lager A, x\xFF=\xFF"
                "0.00\xFF"
                "bis\xFF%.2f\xFFm: V\xCE\\Ed\xCEr an der "
                "Auflagerkante > V\xCE\\Rd,max\xCEr (EN 1992-1-1 6.2.1 (8)); Lager B, "
                "x\xFF=\xFF%.2f\xFF"
                "bis\xFF"
                "2.00\xFFm: V\xCE\\Ed\xCEr an der "
                "Auflagerkante > V\xCE\\Rd,max\xCEr (EN 1992-1-1 6.2.1 (8))). Im Diagramm rot "
                "schraffiert.",
                refused, r.bem_n, links, rechts);
  const std::string s = Capture(Write_Schubbewehrung_to_UXL);
  EXPECT_TRUE(Contains(s, erwartet)) << erwartet << "\n" << s;
  // The points designed between the zones are drawn, the two zones marked.
  EXPECT_EQ(Count_Line(s, "#SHOWGRAFIC"), 1);
  EXPECT_EQ(Count_Line(s, "50 255 220 220"), 2);
  EXPECT_TRUE(Contains(s, "cm\xFD/m\xAF"));
  // The pane says the same in plain text.
  const std::string pane =
      Bemessung_Offen_Text("erforderliche Schubbewehrung", kBemSchubOffen, r.bem_asw, r.bem_asw_max,
                           r.bem_asw, r.bem_asw_max, false);
  EXPECT_TRUE(Contains(pane, "Lager A, x = 0.00 bis "));
  EXPECT_TRUE(Contains(pane, ": VEd an der Auflagerkante > VRd,max (EN 1992-1-1 6.2.1 (8))"));
}

// A steel beam: single span 4 m, HE 240 A (W_el,y = 675 cm³, EN 10365 / catalogue value),
// g = 1 kN/m, no live load, no self-weight.
class SteelList : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    Spans({4.0});
    JobData.material = MATERIAL_STAHL;
    std::snprintf(JobData.profil, sizeof JobData.profil, "HE240A");
    JobData.g = 1.0;
    JobData.p = 0.0;
    JobData.eigengewicht_auto = 0;
    JobData.stahl_guete = 0;  // S235
    JobData.stahl_ct = 1;
  }
};

// The heading names the check that ran. The plastic method by partial internal forces runs
// for a rolled I (HE240A); an angle has no three-plate model, so the elastic check stands in
// and the list says why instead of printing the plastic heading over elastic results.
TEST_F(SteelList, ElasticStandInNamesItself) {
  JobData.stahl_methode = 1;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  std::string s = Capture(Write_System_to_UXL);
  EXPECT_TRUE(Contains(s, "plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6)"));
  EXPECT_FALSE(Contains(s, "plastischer Nachweis nicht m\x94glich"));

  std::snprintf(JobData.profil, sizeof JobData.profil, "L100X10");
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  s = Capture(Write_System_to_UXL);
  EXPECT_TRUE(Contains(s,
                       "elastischer Nachweis (plastischer Nachweis nicht m\x94glich: "
                       "Querschnittsform im Teilschnittgr\x94\xE1"
                       "enverfahren nicht erfasst)"))
      << s;
  EXPECT_FALSE(Contains(s, "plastischer Querschnittsnachweis"));

  JobData.stahl_methode = 2;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  s = Capture(Write_System_to_UXL);
  EXPECT_TRUE(Contains(s, "elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5)"));
  EXPECT_FALSE(Contains(s, "plastischer Nachweis nicht m\x94glich"));
}

// Lightly loaded, the plates' c/t ratio and not the stresses sets the utilisation:
//   M_Ed = 1.35 g L² / 8 = 2.7 kNm at mid-span, sigma = M / W_el = 2.7e6 / 675e3 = 4.0 N/mm²,
//   stress utilisation 4.0 / 235 = 0.0170 (1.7 %).
// The utilisation printed is larger (the c/t ratio to its limit), so the point and the
// list say "maßgebend: c/t".
TEST_F(SteelList, CtGovernedPointIsMarked) {
  JobData.stahl_methode = 2;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  const int mitte = r.ausn_n / 2;
  ASSERT_NEAR(r.ausn_x[mitte], 2.0, 1e-9);
  EXPECT_GT(r.ausn[mitte], 0.0170 * 1.5);
  EXPECT_EQ(r.ausn_ct[mitte], 1);
  std::string s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Contains(s,
                       "\xAE"
                       "ma\xE1gebend: c/t\xAF"));
  EXPECT_TRUE(Contains(s, ", ma\xE1gebend: c/t (Verh\x84ltnis c/t zum Grenzwert"));
  // Without the c/t check the stresses set it: 1.7 % at mid-span, nothing marked.
  JobData.stahl_ct = 0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_NEAR(r.ausn[mitte], 0.0170, 0.0002);
  EXPECT_EQ(r.ausn_ct[mitte], 0);
  EXPECT_FALSE(Contains(Capture(Write_Ausnutzung_to_UXL), "ma\xE1gebend: c/t"));
}

// A checking engineer recomputes the c/t label from the explanation. HE 300 A in S355,
// checked elastically, one span of 6 m, g 20, p 10 kN/m, no self-weight: M_Ed = (1.35 x 20 +
// 1.5 x 10) 6² / 8 = 189.0 kNm, sigma_com,Ed = 189.0e6 / 1259.6e3 = 150.05 N/mm² at the
// flange's outer face (EN 10365: W_el,y = 1260 cm³), eps = sqrt(235 / 355) = 0.81362 and
// eps' = eps sqrt(355 / 150.05) = 1.2515 (5.5.2(9)). The flange's c/t = (300 - 8.5 - 54) /
// (2 x 14) = 8.482 lies beyond 10 eps (class 3); over its class-3 limit 21 eps' sqrt(0.43) =
// 17.23 it is 49.2 % (over 14 eps without eps' 74.5 %, the figure a reader got before).
TEST_F(SteelList, CtExplanationNamesTheClassAndEpsOfTheLimit) {
  JobData.stahl_methode = 2;
  JobData.stahl_guete = 2;  // S355
  JobData.g = 20.0;
  JobData.p = 10.0;
  Spans({6.0});
  std::snprintf(JobData.profil, sizeof JobData.profil, "HE300A");
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  EXPECT_NEAR(r.ausn_max, 0.492, 0.001);
  const int mitte = r.ausn_n / 2;
  ASSERT_NEAR(r.ausn_x[mitte], 3.0, 1e-9);
  EXPECT_EQ(r.ausn_ct[mitte], 1);
  EXPECT_NEAR(r.ausn_ct_grenze[mitte].eps, 1.2515, 0.0005);
  const std::string s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Has_Line(s, " Ausnutzung max. " + Fest("49 %") +
                              ", ma\xE1gebend: c/t (Verh\x84ltnis c/t zum Grenzwert grenz (c/t) "
                              "der Klasse 3 mit " +
                              Fest("\xBE' = 1.251") +
                              " nach EC3-1-1 Tabelle 5.2 und 5.5.2(9) bei " + Fest("x = 3.00 m") +
                              ", nicht aus Spannungen)"))
      << s;
}

// An angle names the leg and the fibre of it the limit was taken for. L 150 x 10 of the
// tables (horizontal leg at the bottom) in S460 N, two spans of 2.5 m, g 1.5, p 1.0 kN/m, no
// self-weight, elastic: the largest ratio at 1.0 m of a span with p on that span alone (q_1 =
// 3.525, q_2 = 2.025 kN/m, M_B = -(q_1 + q_2) 2.5² / 16 = -2.168 kNm, R_A = q_1 2.5 / 2 + M_B /
// 2.5 = 3.539 kN, M_Ed = 3.539 - 3.525 / 2 = 1.7766 kNm), the vertical leg's tip compressed:
// I_y = 624.0 cm⁴, e = 40.34 mm (EN 10056-1), sigma = 1.7766e6 x (150 - 40.34) / 624.0e4 =
// 31.22 N/mm², eps' = 0.71475 sqrt(460 / 31.22) = 2.7436 (5.5.2(9)). With the plate table's
// c/t = 13.5 and psi at the leg's ends, the tip and the other leg's centre line 5 mm above the
// bottom face, psi = (5 - 40.34) / (150 - 40.34) = -0.3223, k_sigma = 0.57 + 0.21 x 0.3223 +
// 0.07 x 0.1039 = 0.6450: 13.5 / (21 x 2.7436 x sqrt(0.6450)) = 29.2 %. The label at the
// inner support (M_Ed = -3.525 x 2.5² / 8 = -2.7539 kNm) is the horizontal leg's, compressed
// alike, 17.80 N/mm² at its outer face 40.34 mm below the axis: eps' = 0.71475 sqrt(460 /
// 17.80) = 3.6332; the note names it after the governing point.
TEST_F(SteelList, AngleNamesTheLegAndItsCompressedFibre) {
  JobData.stahl_methode = 2;
  JobData.stahl_guete = 7;  // S460 N/NL
  JobData.g = 1.5;
  JobData.p = 1.0;
  Spans({2.5, 2.5});
  std::snprintf(JobData.profil, sizeof JobData.profil, "L150X10");
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  EXPECT_NEAR(r.ausn_max, 0.292, 0.002);
  const std::string s = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Contains(s, "der Klasse 3 mit " + Fest("\xBE' = 2.744")));
  EXPECT_TRUE(Contains(s, " bei " + Fest("x = 1.00 m") +
                              ", senkrechter Schenkel am freien Rand gedrückt; bei " +
                              Fest("x = 2.50 m") + ": Klasse 3 mit " + Fest("\xBE' = 3.633") +
                              ", waagerechter Schenkel gleichmäßig gedrückt, nicht aus "
                              "Spannungen)"))
      << s;
}

}  // namespace
