#include "output/ergebnis_uxl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "beam/envelopes.h"
#include "list_support.h"
#include "output/uxlgraf.h"

namespace {

// Beam results for the list: spans, supports and loads set, then analysed.
class ResultList : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    JobData.eigengewicht_auto = 0;
    JobData.g = 4.0;
    JobData.p = 2.0;
  }
  static void Analyse() { ASSERT_EQ(Calc_Durchlauftraeger(), 1); }
};

// A value label with its baseline point (cm).
struct Label_At {
  double x, y, value;
};

// The labels with the unit (" kNm", " kN", " mm") in their order, with their places.
std::vector<Label_At> Labels_At(const std::string& list, const std::string& unit) {
  std::vector<Label_At> labels;
  for (const std::string& l : Lines(list)) {
    const size_t open = l.find('\xAE');
    if (l.rfind("2 ", 0) != 0 || open == std::string::npos) continue;
    if (!Contains(l, unit + "\xAF")) continue;
    Label_At a{};
    if (std::sscanf(l.c_str(), "2 %lf %lf", &a.x, &a.y) != 2) continue;
    a.value = std::atof(l.c_str() + open + 1);
    labels.push_back(a);
  }
  return labels;
}

// Their values alone.
std::vector<double> Labels(const std::string& list, const std::string& unit) {
  std::vector<double> values;
  for (const Label_At& a : Labels_At(list, unit)) values.push_back(a.value);
  return values;
}

TEST_F(ResultList, SingleSpanMomentsLabelOnlyTheSaggingPeak) {
  Spans({5.0});
  Analyse();
  const std::string s = Capture([](std::FILE* f) { Write_Momente_to_UXL(f, 1); });
  // (g + p) L² / 8 at midspan; the minimum curve has no hogging value to label.
  const std::vector<double> labels = Labels(s, " kNm");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_NEAR(labels[0], 6.0 * 25.0 / 8.0, 0.01);
  // Inner points lie on the blue branch; only the two end points (M = 0 up to rounding) can
  // take the mixed one.
  EXPECT_LE(Count_Line(s, "50 255 0 0"), 2);
  EXPECT_GE(Count_Line(s, "50 0 0 255"), Beam_Envelopes.k_min.n - 2);
  EXPECT_TRUE(Has_Line(s, " 0.000000 17.500000 3.000000 0.000000"));
  EXPECT_TRUE(Has_Line(s, "2 0.01 1.35 \xAEMomente\xAF"));
}

TEST_F(ResultList, SupportMomentIsLabelledOnTheMinimumCurve) {
  Spans({4.0, 4.0});
  Analyse();
  const std::string s = Capture([](std::FILE* f) { Write_Momente_to_UXL(f, 1); });
  // -(g + p) L² / 8 over B, the lowest value: drawn at the top edge 0.3, label 0.1 above.
  EXPECT_TRUE(Has_Line(s, "2 9.000000 0.200000 \xAE-12.00 kNm\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 0.01 1.6 \xAE(charakteristisch)\xAF"));
}

TEST_F(ResultList, FactoredMomentsUseTheFactoredEnvelope) {
  Spans({4.0, 4.0});
  Analyse();
  const std::string s = Capture([](std::FILE* f) { Write_Momente_to_UXL(f, 2); });
  // EN 1990 (6.10): 1.35 (-8) + 1.5 (-4) over B.
  EXPECT_TRUE(Has_Line(s, "2 9.000000 0.200000 \xAE-16.80 kNm\xAF"));
  EXPECT_TRUE(Has_Line(s, "2 0.01 1.6 \xAE(faktorisiert)\xAF"));
}

// Two pinned spans of 6 m and 2 m, g 10 and p 30 kN/m, EN 1990 (6.10) with gamma_G 1.35 (1.0
// where favourable) and gamma_Q 1.5. Three-moment equation, M_B = -q (L1� + L2�) / (8 (L1 +
// L2)) for a load on both spans, -q L� / (8 (L1 + L2)) on one: g -35, p on span 1 -101.25, p
// on span 2 -3.75 kNm. In span 2, s from B:
//   g:          M = -35 (1 - s/2) + 5 s (2 - s)   (negative everywhere: gamma 1.0)
//   p, span 2:  M = -3.75 (1 - s/2) + 15 s (2 - s) (positive near the peak; p on span 1 is not)
//   factored maximum 1.0 g + 1.5 p2 = -40.625 + 75.3125 s - 27.5 s�, peak 10.94 kNm at s =
//   1.369 m (x = 7.369 m); characteristic g + p2 = -38.75 + 59.375 s - 20 s�, peak 5.32 kNm at
//   s = 1.484 m, where the factored curve gives 10.47 kNm.
// Shear (V = dM/dx): at A 1.35 (30 - 35/6) + 1.5 (90 - 101.25/6) = 142.31 kN; left of B
// 1.35 (-30 - 35/6) + 1.5 (-90 - 101.25/6 - 3.75/6) = -209.63 kN; right of B 1.35 (10 + 17.5)
// + 1.5 (50.625 + 31.875) = 160.88 kN; at C the permanent shear +7.5 is favourable (1.0):
// 7.5 + 1.5 (31.875 - 60) = -34.69 kN.
TEST_F(ResultList, EachDiagramLabelsThePeaksOfItsOwnEnvelope) {
  Spans({6.0, 2.0});
  JobData.g = 10.0;
  JobData.p = 30.0;
  Analyse();
  const double scale = 14.2 / 8.0;  // cm per m
  // The factored diagrams label the factored peaks whatever the pane's switch shows.
  for (int schalter : {1, 2}) {
    SCOPED_TRACE(schalter);
    JobData.diagramm_momente = JobData.diagramm_querkraft = schalter;
    const std::string m = Capture([](std::FILE* f) { Write_Momente_to_UXL(f, 2); });
    bool spitze = false;
    for (const Label_At& l : Labels_At(m, " kNm")) {
      EXPECT_NE(l.value, 10.47);
      if (std::fabs(l.value - 10.94) > 0.05) continue;
      spitze = true;
      // At the result point nearest the peak: the label stands 0.4 cm left of its point.
      EXPECT_NEAR((l.x + 0.4 - 2.3) / scale, 7.369, 0.1);
    }
    EXPECT_TRUE(spitze) << m;
    std::vector<double> q =
        Labels(Capture([](std::FILE* f) { Write_Querkraefte_to_UXL(f, 2); }), " kN");
    std::sort(q.begin(), q.end());
    EXPECT_EQ(q, (std::vector<double>{-209.63, -34.69, 142.31, 160.88}));
    // And the characteristic diagram its own peak.
    const std::string k = Capture([](std::FILE* f) { Write_Momente_to_UXL(f, 1); });
    bool charakteristisch = false;
    for (const Label_At& l : Labels_At(k, " kNm"))
      if (std::fabs(l.value - 5.32) < 0.03) {
        charakteristisch = true;
        EXPECT_NEAR((l.x + 0.4 - 2.3) / scale, 7.484, 0.1);
      }
    EXPECT_TRUE(charakteristisch) << k;
  }
}

TEST_F(ResultList, ShearCurveIsClosedAtTheEndsAndAtJumps) {
  Spans({4.0, 4.0});
  Analyse();
  const std::string s = Capture([](std::FILE* f) { Write_Querkraefte_to_UXL(f, 1); });
  const Beam_Curve_Set &mn = Beam_Envelopes.k_min, &mx = Beam_Envelopes.k_max;
  const double ys = 2.4 / (mx.Q_max - mn.Q_min), y0 = 0.3 - ys * mn.Q_min;
  const int n = mn.n;
  char line[200];
  std::snprintf(line, sizeof line, "1 %f %f %f %f", 2.3, y0 + ys * mx.Q[0], 2.3, y0);
  EXPECT_TRUE(Has_Line(s, line)) << line;
  std::snprintf(line, sizeof line, "1 %f %f %f %f", 16.5, y0 + ys * mn.Q[n - 1], 16.5, y0);
  EXPECT_TRUE(Has_Line(s, line)) << line;
  // The jump over B: the minimum left of B to the maximum right of it.
  int b = 0;
  while (b + 1 < n && !(std::fabs(mn.x[b] - 4.0) < 1e-9 && std::fabs(mn.x[b + 1] - 4.0) < 1e-9))
    ++b;
  ASSERT_LT(b + 1, n);
  std::snprintf(line, sizeof line, "1 %f %f %f %f", 9.4, y0 + ys * mn.Q[b], 9.4,
                y0 + ys * mx.Q[b + 1]);
  EXPECT_GE(Count_Line(s, line), 2) << line;  // the joint outline and the closing line
  // Reactions of a two-span beam: 3/8 q L at A, 5/8 q L each side of B (all spans loaded).
  const std::vector<double> labels = Labels(s, " kN");
  EXPECT_NE(std::find(labels.begin(), labels.end(), 0.375 * 6.0 * 4.0 + 0.0625 * 2.0 * 4.0),
            labels.end());
}

// With the shear force reduced near the supports the diagram's extremes are those of the
// design sections, and the title says so; without the switch, or for another material,
// nothing is added. Two spans of 4 m, g + p = 6 kN/m: the support shear 5/8 q L = 15 kN
// at B, reduced to q (5/8 L - c) with c = a/2 + d = 0.12 + 0.23 = 0.35 m: 12.90 kN.
// The end supports are labelled like the interior one: at A the largest shear force takes p
// on the first span only, 3/8 g L + 7/16 p L = 6 + 3.5 = 9.5 kN, held at the design section
// at 9.5 - (g + p) c = 9.5 - 2.1 = 7.40 kN; at C the mirror, -7.40 kN.
TEST_F(ResultList, ReducedShearSaysSoBesideTheTitle) {
  Reduced_Shear_Beam();
  struct Fall {
    int material, reduktion;
    bool gesagt;
    double extrem;               // kN, the largest label
    std::vector<double> labels;  // kN, every label, ascending
  } faelle[] = {{MATERIAL_STAHLBETON, 1, true, 6.0 * (2.5 - 0.35), {-12.90, -7.40, 7.40, 12.90}},
                {MATERIAL_STAHLBETON, 0, false, 15.0, {-15.0, -9.5, 9.5, 15.0}},
                {MATERIAL_HOLZ, 1, false, 15.0, {-15.0, -9.5, 9.5, 15.0}}};
  for (const Fall& f : faelle) {
    JobData.material = f.material;
    JobData.schubreduktion = f.reduktion;
    Analyse();
    const std::string s = Capture([](std::FILE* out) { Write_Querkraefte_to_UXL(out, 1); });
    EXPECT_EQ(Has_Line(s, "2 0.01 1.85 \xAEim Auflagerbereich\xAF"), f.gesagt) << f.material;
    EXPECT_EQ(Has_Line(s,
                       "2 0.01 2.1 \xAE"
                       "abgemindert\xAF"),
              f.gesagt)
        << f.material;
    std::vector<double> labels = Labels(s, " kN");
    ASSERT_FALSE(labels.empty());
    double extrem = 0.0;
    for (double v : labels) extrem = std::max(extrem, std::fabs(v));
    EXPECT_NEAR(extrem, f.extrem, 0.01) << f.material << " " << f.reduktion;
    std::sort(labels.begin(), labels.end());
    ASSERT_EQ(labels.size(), f.labels.size()) << f.material << " " << f.reduktion;
    for (size_t k = 0; k < labels.size(); ++k)
      EXPECT_NEAR(labels[k], f.labels[k], 0.005) << f.material << " " << f.reduktion << " " << k;
  }
}

// The value labels of a diagram never cover one another: a four-span beam with point
// loads beside the supports has extremes close together; every label drawn keeps clear of
// the others, and the largest values of both curves are among them.
TEST_F(ResultList, LabelsOfAFourSpanBeamNeverCoverEachOther) {
  Spans({5.0, 1.2, 5.0, 4.0});
  Point(0, 0, 4.6, 30.0, 20.0);
  Point(1, 1, 0.6, 25.0, 15.0);
  Point(2, 2, 0.4, 30.0, 20.0);
  Point(3, 3, 3.8, 20.0, 10.0);
  Analyse();
  for (int art : {1, 2}) {
    for (auto write : {Write_Momente_to_UXL, Write_Querkraefte_to_UXL}) {
      const std::string s = Capture([&](std::FILE* out) { write(out, art); });
      std::vector<Uxl_Text_Box> boxes;
      double groesste = 0.0, kleinste = 0.0;
      for (const std::string& l : Lines(s)) {
        const size_t open = l.find('\xAE'), close = l.find('\xAF');
        if (l.rfind("2 ", 0) != 0 || open == std::string::npos || !Contains(l, " kN")) continue;
        double x = 0.0, y = 0.0;
        ASSERT_EQ(std::sscanf(l.c_str(), "2 %lf %lf", &x, &y), 2) << l;
        const std::string text = l.substr(open + 1, close - open - 1);
        const Uxl_Text_Box b = Uxl_Figure_Text_Box(x, y, 2, text.c_str());
        for (const Uxl_Text_Box& o : boxes) EXPECT_FALSE(Uxl_Boxes_Overlap(b, o)) << l;
        boxes.push_back(b);
        groesste = std::max(groesste, std::atof(text.c_str()));
        kleinste = std::min(kleinste, std::atof(text.c_str()));
      }
      EXPECT_GE(boxes.size(), 4u);
      const bool moment = write == Write_Momente_to_UXL;
      const Beam_Curve_Set& mn = art == 1 ? Beam_Envelopes.k_min : Beam_Envelopes.d_min;
      const Beam_Curve_Set& mx = art == 1 ? Beam_Envelopes.k_max : Beam_Envelopes.d_max;
      EXPECT_NEAR(groesste, moment ? mx.M_max : mx.Q_max, 0.006);
      EXPECT_NEAR(kleinste, moment ? mn.M_min : mn.Q_min, 0.006);
    }
  }
}

TEST_F(ResultList, DeflectionsLabelTheMaximumCurveOnly) {
  Spans({5.0});
  Analyse();
  const std::string s = Capture(Write_Verformungen_to_UXL);
  // 5 q L^4 / (384 EI), timber C24 18/26 cm: E = 11000 N/mm².
  const double EI = 11.0e6 * 0.18 * std::pow(0.26, 3) / 12.0;
  const std::vector<double> labels = Labels(s, " mm");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_NEAR(labels[0], 1000.0 * 5.0 * 6.0 * std::pow(5.0, 4) / (384.0 * EI), 0.02);
  EXPECT_TRUE(Has_Line(s, " 0.000000 17.500000 1.800000 0.000000"));
}

TEST_F(ResultList, ValueThatIsNotANumberMakesTheDiagramANote) {
  Spans({5.0});
  Analyse();
  Beam_Envelopes.k_max.M[3] = NAN;
  const std::string s = Capture([](std::FILE* f) { Write_Momente_to_UXL(f, 1); });
  EXPECT_TRUE(Contains(s,
                       " extremale Momente (charakteristisch): nicht bestimmbar, die "
                       "Schnittgr\x94\xE1"
                       "en enthalten Werte, die keine Zahlen sind"));
  EXPECT_FALSE(Has_Nan_Or_Inf(s));
  EXPECT_FALSE(Contains(s, "#SHOWGRAFIC"));
}

TEST_F(ResultList, EnvelopesOfDifferentPointCountsMakeTheDiagramANote) {
  Spans({5.0});
  Analyse();
  Beam_Envelopes.d_max.n = 3;
  const std::string s = Capture([](std::FILE* f) { Write_Querkraefte_to_UXL(f, 2); });
  EXPECT_TRUE(Contains(s,
                       " extremale Querkr\x84"
                       "fte (faktorisiert): nicht bestimmbar, die "
                       "Ergebnisse sind unvollst\x84ndig"));
}

// A section the list could not show whole is counted, so that the batch mode's exit status
// says "results not complete" whenever the list does.
TEST_F(ResultList, IncompleteSectionsAreCounted) {
  Spans({5.0});
  Analyse();
  Reset_Unvollstaendige_Ergebnisse();
  Capture([](std::FILE* f) {
    Write_Momente_to_UXL(f, 1);
    Write_Lagerreaktionen_to_UXL(f);
  });
  EXPECT_EQ(Unvollstaendige_Ergebnisse(), 0);
  Beam_Envelopes.d_max.n = 3;
  Capture([](std::FILE* f) { Write_Querkraefte_to_UXL(f, 2); });
  EXPECT_EQ(Unvollstaendige_Ergebnisse(), 1);
  Reset_Unvollstaendige_Ergebnisse();
  EXPECT_EQ(Unvollstaendige_Ergebnisse(), 0);
}

TEST_F(ResultList, FailedAnalysisMakesEverySectionANote) {
  Spans({5.0});
  JobData.lager_links = JobData.lager_rechts = LAGER_KRAGARM;
  EXPECT_EQ(Calc_Durchlauftraeger(), 0);
  const std::string s = Capture([](std::FILE* f) {
    Write_Momente_to_UXL(f, 1);
    Write_Querkraefte_to_UXL(f, 2);
    Write_Verformungen_to_UXL(f);
    Write_Lagerreaktionen_to_UXL(f);
  });
  for (const char* part : {" extremale Momente (charakteristisch): nicht bestimmbar, das System "
                           "ist verschieblich (kinematisch)",
                           " extremale Querkr\x84"
                           "fte (faktorisiert): nicht bestimmbar",
                           " extremale Verformungen (charakteristisch): nicht bestimmbar",
                           " Lagerreaktionen: nicht bestimmbar"})
    EXPECT_TRUE(Contains(s, part)) << part;
  EXPECT_FALSE(Contains(s, "#SHOWGRAFIC"));
  EXPECT_FALSE(Has_Empty_Section(s));
}

struct Reaction_Case {
  const char* name;
  std::vector<double> spans;
  int left, right;
  std::string header;  // the column part of the header row
  std::vector<double> staendig, maximal;
};

void PrintTo(const Reaction_Case& c, std::ostream* os) { *os << c.name; }

class ReactionTable : public ResultList, public ::testing::WithParamInterface<Reaction_Case> {};

TEST_P(ReactionTable, ColumnsAndValues) {
  const Reaction_Case& c = GetParam();
  JobData.n_felder_m1 = static_cast<int>(c.spans.size()) - 1;
  for (size_t k = 0; k < c.spans.size(); ++k) JobData.L[k] = c.spans[k];
  JobData.lager_links = c.left;
  JobData.lager_rechts = c.right;
  Analyse();
  const std::string s = Capture(Write_Lagerreaktionen_to_UXL);
  const std::vector<std::string> lines = Lines(s);
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[0], "#SHOWTABLE");
  EXPECT_EQ(lines[2], " Lagerreaktionen");
  EXPECT_EQ(lines[4], " 1 1 -1 -1 1");
  EXPECT_EQ(lines[5], "8.0");
  EXPECT_EQ(lines[6], "           " + c.header) << c.name;
  EXPECT_EQ(lines.back(), "#END_OF_TEXT");
  const std::vector<double> staendig = Table_Row(s, " st\x84ndig");
  const std::vector<double> maximal = Table_Row(s, " maximal");
  ASSERT_EQ(staendig.size(), c.staendig.size()) << c.name;
  for (size_t k = 0; k < staendig.size(); ++k) {
    EXPECT_NEAR(staendig[k], c.staendig[k], 0.0051) << c.name << " column " << k;
    EXPECT_NEAR(maximal[k], c.maximal[k], 0.0051) << c.name << " column " << k;
  }
}

// g = 4 kN/m, p = 2 kN/m; closed-form reactions.
INSTANTIATE_TEST_SUITE_P(
    Supports, ReactionTable,
    ::testing::Values(
        // q L / 2 at both ends.
        Reaction_Case{
            "single span", {5.0}, 1, 1, "    A         B     ", {10.0, 10.0}, {15.0, 15.0}},
        // Cantilever of 2 m fixed at A: A = q L, M_A = -q L² / 2.
        Reaction_Case{"cantilever",
                      {2.0},
                      2,
                      0,
                      "    M\xCE\\A\xCEr        A     ",
                      {-8.0, 8.0},
                      {-8.0, 12.0}},
        // Two spans, the right one a cantilever of 2 m: A = (q 4� / 2 - q 2� / 2) / 4; live
        // load on the first span only gives the largest A, on both spans the largest B.
        Reaction_Case{"two spans, right cantilever",
                      {4.0, 2.0},
                      1,
                      0,
                      "    A         B     ",
                      {6.0, 18.0},
                      {6.0 + 4.0, 18.0 + 4.0 + 5.0}},
        // Both ends fixed: M = -q L² / 12, forces q L / 2.
        Reaction_Case{"both ends fixed",
                      {6.0},
                      2,
                      2,
                      "    M\xCE\\A\xCEr        A         B         M\xCE\\"
                      "B\xCEr    ",
                      {-12.0, 12.0, 12.0, -12.0},
                      {-12.0, 18.0, 18.0, -12.0}}),
    Case_Name<Reaction_Case>);

}  // namespace

namespace {

// Each extreme is labelled once, plateaus included: a single span of 4 m (IPE 300, no
// self-weight, no line load) with one point load G/P = 20/15 kN at 2 m.
//   Moments: M = (G + P) L / 4 = 35 * 4 / 4 = 35.00 kNm under the load, the one label (the
//   two result points left and right of the load carry the same value); the minimum curve
//   (G alone, 20 kNm) is positive and has none.
//   Shear: the maximum curve is (G + P) / 2 = 17.5 kN from the support to the load, the
//   minimum curve -17.5 kN from the load to the other support: two plateaus, each labelled
//   once at its middle, x = 1 m (X = 2.3 + 14.2 / 4 * 1 = 5.85) and x = 3 m (X = 12.95),
//   the text 0.4 left of it.
//   ys = 2.4 / 35, y0 = 0.3 + 17.5 ys = 1.5: the maximum label at 1.5 + 1.2 + 0.27 = 2.97,
//   the minimum label 0.1 above the top of the curves, 0.2.
TEST_F(ResultList, PointLoadOnlyBeamLabelsEachPlateauOnce) {
  Spans({4.0});
  JobData.material = MATERIAL_STAHL;
  std::snprintf(JobData.profil, sizeof JobData.profil, "IPE300");
  JobData.g = JobData.p = 0.0;
  Point(0, 0, 2.0, 20.0, 15.0);
  Analyse();
  const std::string m = Capture([](std::FILE* f) { Write_Momente_to_UXL(f, 1); });
  const std::vector<double> momente = Labels(m, " kNm");
  ASSERT_EQ(momente.size(), 1u);
  EXPECT_NEAR(momente[0], 35.0, 0.005);

  const std::string q = Capture([](std::FILE* f) { Write_Querkraefte_to_UXL(f, 1); });
  EXPECT_EQ(Labels(q, " kN").size(), 2u) << q;
  EXPECT_TRUE(Has_Line(q,
                       "2 5.450000 2.970000 \xAE"
                       "17.50 kN\xAF"));
  EXPECT_TRUE(Has_Line(q, "2 12.550000 0.200000 \xAE-17.50 kN\xAF"));
}

// Deflections label the largest value of each sign. Two timber spans of 4 m (C24 18/26,
// E0,mean = 11000 N/mm², I = 0.18 * 0.26³ / 12 m⁴: EI = 2900.04 kNm²), no permanent load, a
// live load p = 2 kN/m on either span (one load column per span):
//   The unloaded span lifts under the support moment M_B = p L² / 16 of the loaded one: a
//   simple span with an end moment M deflects M x (L - x)(2L - x) / (6 EI L), largest at
//   x = L (1 - 1/sqrt 3) from that end: M L² / (9 sqrt 3 EI) = p L⁴ / (144 sqrt 3 EI)
//   = 2 * 256 / (144 * 1.7321 * 2900.04) = 0.000708 m: -0.71 mm in both spans.
//   The loaded span sags p x (L³ - 2 L x² + x³) / (24 EI) - M x (L² - x²) / (6 EI L), largest
//   1.62 mm at x = 1.890 m (found on a grid of 0.04 mm): 1.62 mm in both spans.
// Both curves are labelled, the uplift above its curve in room made for it: the frame grows
// from 1.8 to 2.1 cm and the curves start 0.3 cm below its top, the uplift labels 0.1 above
// that, at 0.2. Neither value is negligible (a fifteenth of the range is 0.15 mm).
TEST_F(ResultList, DeflectionsLabelTheUpliftToo) {
  Spans({4.0, 4.0});
  JobData.g = 0.0;
  JobData.p = 2.0;
  Analyse();
  const std::string s = Capture(Write_Verformungen_to_UXL);
  std::vector<Label_At> labels = Labels_At(s, " mm");
  std::sort(labels.begin(), labels.end(),
            [](const Label_At& a, const Label_At& b) { return a.value < b.value; });
  ASSERT_EQ(labels.size(), 4u) << s;
  for (int k : {0, 1}) {
    EXPECT_NEAR(labels[k].value, -0.71, 0.005);
    EXPECT_NEAR(labels[k].y, 0.2, 1e-6);
  }
  for (int k : {2, 3}) EXPECT_NEAR(labels[k].value, 1.62, 0.005);
  // The uplifts stand L (1 - 1/sqrt 3) = 1.690 m from B: x = 2.310 and 5.690 m, X = 2.3 +
  // 14.2 / 8 x = 6.40 and 12.40 (within the points' spacing).
  EXPECT_NEAR(labels[0].x + labels[1].x + 0.8, 6.40 + 12.40, 0.5);
  EXPECT_TRUE(Has_Line(s, " 0.000000 17.500000 2.100000 0.000000"));
  // A single span does not lift: the frame keeps its 1.8 cm.
  Spans({4.0});
  Analyse();
  EXPECT_TRUE(
      Has_Line(Capture(Write_Verformungen_to_UXL), " 0.000000 17.500000 1.800000 0.000000"));
}

}  // namespace
