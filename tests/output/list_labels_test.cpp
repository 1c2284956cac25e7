// The value labels of whole lists of beams as users write them (a steel beam of four spans
// with a point load, a concrete beam with a cantilever at either end, a beam with a point
// load only, an IPN 200 whose utilisation is constant up to its load, a lightly loaded beam
// whose c/t ratio sets the utilisation): each extreme labelled once, no label covering
// another or a fixed text of its diagram, measured with the list viewer's own font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "list_support.h"
#include "platform/uxl_font.h"
#include "platform/uxl_layout.h"

namespace {

// The tail of every job file below: no comment, every list section switched on.
const char* const kJobTail =
    "\nGLOBALUSERTEXT 1\n1\nTXB0\n\n\nPROPTS\n 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0\n";

struct List_Case {
  const char* name;
  const char* base;                 // base name; the position is 1
  const char* job;                  // beam data of the job file (version 8), without the tail
  std::vector<std::string> once;    // texts that stand exactly once in the list
  std::vector<std::string> absent;  // texts that must not stand in the list
};

void PrintTo(const List_Case& c, std::ostream* os) { *os << c.name; }

class CaseList : public ListTest, public ::testing::WithParamInterface<List_Case> {
 protected:
  std::string Run(const List_Case& c) {
    const std::string base = std::string(c.base) + "_01";
    Write_File(base + ".TXT", std::string(c.name) + "\n");
    Write_File(base + ".INP", std::string(c.job) + kJobTail);
    std::string err;
    EXPECT_EQ(Run_Varbx({c.base, "x", "1", "x", "-refresh"}, &err), 0) << err;
    return Read_File(base + ".UXL");
  }
};

TEST_P(CaseList, EachExtremeOnceAndNoLabelCoversAnother) {
  const List_Case& c = GetParam();
  const std::string list = Run(c);
  ASSERT_TRUE(Contains(list, "#SHOWGRAFIC")) << c.name;
  for (const std::string& t : c.once) EXPECT_EQ(Count_Text(list, t), 1) << t;
  for (const std::string& t : c.absent) EXPECT_EQ(Count_Text(list, t), 0) << t;
  // The note that the c/t ratio sets a utilisation stands a blank or more after the
  // percentage it belongs to (the line before it).
  const double blank = Uxl_Text_Width(UXL_SANS, Uxl_Figure_Text_Size(2), " ");
  const std::vector<std::string> lines = Lines(list);
  for (size_t k = 1; k < lines.size(); ++k) {
    if (!Contains(lines[k], "ma\xE1gebend: c/t\xAF") || lines[k].rfind("2 ", 0) != 0) continue;
    const std::string& p = lines[k - 1];
    double xp = 0, yp = 0, xc = 0, yc = 0;
    ASSERT_EQ(std::sscanf(p.c_str(), "2 %lf %lf", &xp, &yp), 2) << p;
    ASSERT_EQ(std::sscanf(lines[k].c_str(), "2 %lf %lf", &xc, &yc), 2) << lines[k];
    const std::string prozent = p.substr(p.find('\xAE') + 1, p.find('\xAF') - p.find('\xAE') - 1);
    ASSERT_TRUE(Contains(prozent, "%")) << p;
    EXPECT_DOUBLE_EQ(yc, yp);
    EXPECT_GE(xc - xp - Uxl_Text_Width(UXL_SANS, Uxl_Figure_Text_Size(2), prozent), blank - 1e-9)
        << p << "\n"
        << lines[k];
  }
  for (const std::vector<Figure_Text>& figure : Figure_Texts(list)) {
    for (size_t a = 0; a < figure.size(); ++a)
      for (size_t b = a + 1; b < figure.size(); ++b) {
        const Figure_Text &p = figure[a], &q = figure[b];
        // A utilisation above 100 % is written twice, the red one 0.015 cm to the left.
        if (p.line.substr(p.line.find('\xAE')) == q.line.substr(q.line.find('\xAE')) &&
            std::abs(p.x1 - q.x1) < 0.02 && std::abs(p.y1 - q.y1) < 1e-9)
          continue;
        EXPECT_FALSE(Overlap(p, q)) << c.name << ":\n  " << p.line << "\n  " << q.line;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Beams, CaseList,
    ::testing::Values(
        // IPE 270 S235, spans 4.5/5/5/4 m, g/p 6.36/4.00 kN/m, F 15/12 kN in span 3: the
        // support moment at B, -23.64 kNm, stood twice.
        List_Case{"steel, four spans",
                  "ST",
                  "VARBX 8\n 1 3 1 1 0 5 1 0 1 1 1 1 2 1 1\n 30.000 18.000 6.000 4.000\n"
                  " 4.500 5.000 5.000 4.000\n 0.000 0.000 0.000 0.000\n 0.000 0.000 0.000 "
                  "0.000\n 2 2.000 15.000 12.000\n 4 1 1 0 3 5.000 0.300 1 24.000 0 1 1 0 "
                  "\xAEIPE270\xAF\n 1  1 78.500 1 25.000 1 4.800 1 7.000 1 4.200\n3 3 1\n",
                  {"-23.64 kNm"},
                  {}},
        // Concrete 30/55 C25/30, spans 5.5/6.5/5 m and a cantilever of 2 m with F 20/10 kN at
        // its end, g/p 25 (+ self-weight)/15 kN/m, shear reduced near the supports: the third
        // span lifts 1.12 mm; the stirrup labels 3.7 / 3.9 cmÂ²/m stood on top of each other.
        List_Case{"concrete, right cantilever",
                  "BE",
                  "VARBX 8\n 1 3 0 2 0 5 1 0 1 1 1 1 2 1 1\n 55.000 30.000 25.000 15.000\n"
                  " 5.500 6.500 5.000 2.000\n 0.000 0.000 0.000 0.000\n 0.000 0.000 0.000 "
                  "0.000\n 3 2.000 20.000 10.000\n 3 1 1 0 5 4.500 0.300 1 25.000 0 1 1 0 "
                  "\xAEHE220B\xAF\n 1  1 78.500 1 25.000 1 4.800 1 7.000 1 4.200\n6 5 1\n",
                  {"-1.12 mm", "3.9 cm\xFD/m"},
                  {"3.7 cm\xFD/m"}},
        // Concrete 30/50 C30/37, a cantilever of 2 m at the left end, spans 5/5 m: its first
        // design point is the free end. The minimum shear reinforcement after DIN EN
        // 1992-1-1/NA (9.5aDE), rho_w,min = 0.16 f_ctm / f_yk = 0.16 * 2.9 / 500 = 9.28e-4,
        // on b_w = 30 cm: 9.28e-4 * 30 * 100 = 2.78 cmÂ²/m.
        List_Case{"concrete, left cantilever",
                  "KR",
                  "VARBX 8\n 0 2 1 2 0 5 0 0 1 1 1 1 2 1 1\n 50.000 30.000 20.000 10.000\n"
                  " 2.000 5.000 5.000\n 0.000 0.000 0.000\n 0.000 0.000 0.000\n"
                  " 4 1 1 0 3 4.000 0.300 1 24.000 0 1 1 0 \xAEHE220B\xAF\n"
                  " 1  1 78.500 1 25.000 1 4.800 1 7.000 1 4.200\n4 3 1\n",
                  {"Mindestbewehrung: 2.8 cm\xFD/m"},
                  {}},
        // Concrete 30/65 C30/37, a cantilever of 2.5 m at the left end, spans 7.5/6 m, g/p
        // 25/20 kN/m: the free end's deflection label stood on the caption
        // "(charakteristisch)" at the left of the diagram.
        List_Case{"concrete, left cantilever by the caption",
                  "KC",
                  "VARBX 8\n 0 2 1 2 0 5 0 0 1 1 1 1 2 1 1\n 65.000 30.000 25.000 20.000\n"
                  " 2.500 7.500 6.000\n 0.000 0.000 0.000\n 0.000 0.000 0.000\n"
                  " 4 1 1 0 3 5.000 0.300 1 24.000 0 1 1 0 \xAEHE220B\xAF\n"
                  " 0  1 78.500 1 25.000 1 4.800 1 7.000 1 4.200\n3 3 1\n",
                  {},
                  {}},
        // IPE 300, 4 m, F 20/15 kN at 2 m and nothing else: M = (G + P) L / 4 = 35.00 kNm
        // under the load; the shear plateaus (G + P) / 2 = 17.50 kN up to the load and -17.50
        // kN after it, each labelled once.
        List_Case{"point load only",
                  "PL",
                  "VARBX 8\n 1 0 1 1 0 5 1 0 1 1 1 1 2 1 1\n 30.000 18.000 0.000 0.000\n 4.000\n"
                  " 0.000\n 0.000\n 0 2.000 20.000 15.000\n 4 1 1 0 3 5.000 0.300 1 24.000 0 1 "
                  "1 0 \xAEIPE300\xAF\n 0  1 78.500 1 25.000 1 4.800 1 7.000 1 4.200\n3 3 1\n",
                  {"35.00 kNm", "17.50 kN", "-17.50 kN"},
                  {}},
        // IPN 200, 2 m, F 60/40 kN at 0.2 m: the shear sets a constant utilisation from the
        // support to the load. V_Ed = 1.35 * 54 + 1.5 * 36 = 126.9 kN (reactions G 60 * 1.8 / 2,
        // P 40 * 1.8 / 2); A_v = A - 2 b t_f + (t_w + 2 r) t_f = 33.4 - 2 * 9 * 1.13 + (0.75 +
        // 1.5) * 1.13 = 15.60 cm² (EN 1993-1-1 6.2.6 (3) a, IPN 200 of EN 10365: h 200, b 90,
        // t_w 7.5, t_f 11.3, r 7.5 mm, A 33.4 cm²; not below eta h_w t_w with eta = 1.0);
        // V_pl,Rd = 15.60 * 23.5 / sqrt 3 = 211.7 kN (6.18): 126.9 / 211.7 = 0.599, "60 %",
        // labelled once.
        List_Case{"IPN 200, load near the support",
                  "IN",
                  "VARBX 8\n 1 0 1 1 0 5 1 0 1 1 1 1 2 1 1\n 30.000 18.000 0.000 0.000\n 2.000\n"
                  " 0.000\n 0.000\n 0 0.200 60.000 40.000\n 0 1 1 0 3 5.000 0.300 1 24.000 0 1 "
                  "1 0 \xAEIPN200\xAF\n 0  1 78.500 1 25.000 1 4.800 1 7.000 1 4.200\n3 3 1\n",
                  {"60 %"},
                  {}},
        // HE 300 A, elastic check, spans 4/6/3 m, g/p 2/1 kN/m: the c/t ratio sets every
        // labelled utilisation.
        List_Case{"c/t governs",
                  "CT",
                  "VARBX 8\n 1 2 1 1 0 5 0 0 1 1 1 1 2 2 1\n 30.000 18.000 2.000 1.000\n"
                  " 4.000 6.000 3.000\n 0.000 0.000 0.000\n 0.000 0.000 0.000\n"
                  " 0 1 1 0 3 5.000 0.300 1 24.000 0 1 1 0 \xAEHE300A\xAF\n"
                  " 0  1 78.500 1 25.000 1 4.800 1 7.000 1 4.200\n3 3 1\n",
                  {},
                  {}}),
    Case_Name<List_Case>);

}  // namespace
