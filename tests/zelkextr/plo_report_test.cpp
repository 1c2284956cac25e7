// Point results of the plastic limit state at triangulation nodes and its report in the
// output list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/uxl_view.h"
#include "support/testenv.h"
#include "zelkextr/dwqbtri.h"
#include "zelkextr/plo_fixture.h"

namespace {

class PloReportTest : public PloTest {
 protected:
  void TearDown() override {
    Delete_Stahl_PLO_Lines_Result(lines_);
    PloTest::TearDown();
  }
  // The limit state of the forces and its report with the prefix.
  std::string Report(const Stahl_PLO_Forces& F, const char* prefix, bool with_lines = true) {
    const Stahl_PLO_Section s = S235();
    EXPECT_EQ(Calc_Stahl_PLO_Result(&F, &s, nullptr, &r_, &lines_), 1);
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(Print_Stahl_PLO_Result(f, prefix, &F, &r_, with_lines ? lines_ : nullptr), 1);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
  }
  Stahl_PLO_Result r_{};
  Stahl_PLO_Lines_Result* lines_ = nullptr;
};

// Plate 20 x 1 at its plastic moment M_y = f_y t h² / 4 = 2350 kNcm: the neutral axis
// through the centroid across the plate (180 degrees: the strain grows along z), the limit
// strains +-150 per mille, the stresses +-23.5 kN/cm² = +-235 MN/m², no shear, sigma_v from
// 0 on the axis to 235. The plate keeps no warping (I_w = 0): the warping imbalance line and
// the parenthesis of the utilisation.
TEST_F(PloReportTest, PlateAtItsPlasticMoment) {
  Plate();
  const std::string text = Report({0, 0, 0, 0, 2350.0, 0, 0, 0}, "  ");
  EXPECT_EQ(text,
            "  Nulllinie der Grenzdehnungen (plast.):  y\xCE\\0\xCEr = 0.00 cm, z\xCE\\0\xCEr = "
            "0.00 cm, \xBA = 180.000 \xF8\n"
            "  Grenzdehnungen des Querschnitts (plast.):  \xBE\xCE\\min\xCEr = -150.00 \x89, "
            "\xBE\xCE\\max\xCEr = 150.00 \x89\n"
            "  Grenznormalspannungen des Querschnitts (plast.):  \xCC\xCE\\min\xCEr = -235.00 "
            "MN/m\xCE/2\xCEr, \xCC\xCE\\max\xCEr = 235.00 MN/m\xCE/2\xCEr\n"
            "  Grenzvergleichsspannungen des Querschnitts (plast.):  \xCC\xCE\\V,min\xCEr = 0.00 "
            "MN/m\xCE/2\xCEr, \xCC\xCE\\V,max\xCEr = 235.00 MN/m\xCE/2\xCEr\n"
            "  Grenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:\n"
            "    1:  \xCC\xCE\\min\xCEr = -235.00,  \xCC\xCE\\max\xCEr = 235.00,  \xD6 = 0.00,  "
            "\xCC\xCE\\V,min\xCEr = 0.00,  \xCC\xCE\\V,max\xCEr = 235.00\n"
            "  Keine Schubspannungen vorhanden.\n"
            "  max. Lastfaktor der Normalspannungen (plast.): f\xCE\\\xCC,pl\xCEr = 1.000\n"
            "  Verw\x94lbungsungleichgewicht:  \xA3"
            "B = 0.000 kNm\xCE/2\xCEr\n"
            "  Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\\xCC,pl\xCEr = 1.000\n");
}

// Zero forces on the IPE 300 (warping kept): no neutral axis, strain, normal- or shear-
// stress lines, the twist line with 0, the comparison stresses and the walls' lines (all
// 0), no shear, no normal stresses, U = 1 / 1e5 = 0.000.
TEST_F(PloReportTest, ZeroForces) {
  IPE300();
  const std::string text = Report({0, 0, 0, 0, 0, 0, 0, 0}, nullptr);
  std::string walls;
  for (int n = 1; n <= 5; ++n) {
    walls += "  " + std::to_string(n) +
             ":  \xCC\xCE\\min\xCEr = 0.00,  \xCC\xCE\\max\xCEr = 0.00,  \xD6 = 0.00,  "
             "\xCC\xCE\\V,min\xCEr = 0.00,  \xCC\xCE\\V,max\xCEr = 0.00\n";
  }
  EXPECT_EQ(text,
            "Verdrillungsableitung des Grenzzustands (plast.):  \xCA = 0.000 \x89/cm\xCE/2\xCEr\n"
            "Grenzvergleichsspannungen des Querschnitts (plast.):  \xCC\xCE\\V,min\xCEr = 0.00 "
            "MN/m\xCE/2\xCEr, \xCC\xCE\\V,max\xCEr = 0.00 MN/m\xCE/2\xCEr\n"
            "Grenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:\n" +
                walls +
                "Keine Schubspannungen vorhanden.\n"
                "Keine Normalspannungen vorhanden.\n"
                "Ausnutzung:  U\xCE\\\xCC,pl\xCEr = 0.000\n");
}

// Shear alone on the plate, V_z = 100 kN: lambda = 1 / eta_max = 23.5 / (sqrt(3) x 5) =
// 2.714, tau at the limit 2.714 x 5 = 13.568 kN/cm² = 135.68 MN/m², sigma 0 and
// sigma_v = sqrt(3) tau = 235.00; U = sqrt(3) x 5 / 23.5 = 0.36852.
TEST_F(PloReportTest, ShearAlone) {
  Plate();
  const std::string text = Report({0, 0, 100.0, 0, 0, 0, 0, 0}, "");
  EXPECT_EQ(text,
            "Grenzschubspannungen des Querschnitts (plast.):  \xD6\xCE\\min\xCEr = 135.68 "
            "MN/m\xCE/2\xCEr, \xD6\xCE\\max\xCEr = 135.68 MN/m\xCE/2\xCEr\n"
            "Grenzvergleichsspannungen des Querschnitts (plast.):  \xCC\xCE\\V,min\xCEr = 235.00 "
            "MN/m\xCE/2\xCEr, \xCC\xCE\\V,max\xCEr = 235.00 MN/m\xCE/2\xCEr\n"
            "Grenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:\n"
            "  1:  \xCC\xCE\\min\xCEr = 0.00,  \xCC\xCE\\max\xCEr = 0.00,  \xD6 = 135.68,  "
            "\xCC\xCE\\V,min\xCEr = 235.00,  \xCC\xCE\\V,max\xCEr = 235.00\n"
            "max. Lastfaktor der Schubspannungen (plast.): f\xCE\\\xD6,pl\xCEr = 2.714\n"
            "Keine Normalspannungen vorhanden.\n"
            "Verw\x94lbungsungleichgewicht:  \xA3"
            "B = 0.000 kNm\xCE/2\xCEr\n"
            "Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\\xCC,pl\xCEr = 0.369\n");
}

// Without a lines result the stress lines are left out; without stream or result nothing
// is written.
TEST_F(PloReportTest, WithoutLinesOrStream) {
  Plate();
  const std::string text = Report({0, 0, 0, 0, 2350.0, 0, 0, 0}, "", false);
  EXPECT_EQ(text.find("Grenzspannungen"), std::string::npos);
  EXPECT_EQ(text.find("Grenzdehnungen des"), std::string::npos);
  EXPECT_NE(text.find("Nulllinie"), std::string::npos);
  EXPECT_NE(text.find("Ausnutzung"), std::string::npos);
  EXPECT_EQ(Print_Stahl_PLO_Result(nullptr, "", nullptr, &r_, nullptr), 0);
  std::FILE* f = std::tmpfile();
  EXPECT_EQ(Print_Stahl_PLO_Result(f, "", nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
}

// Node results on a hand-filled triangulation of the plate at its plastic moment with a
// small shear: nodes of wall 1 at z = -10, 0, 10 and one of a wall 7 that the section
// object does not know.
TEST_F(PloReportTest, NodeResultsAndTheirExtremes) {
  Plate();
  Report({0, 0, 0, 0, 2350.0, 0, 0, 0}, "");
  DWQB_TRI_NODE nodes[4] = {};
  const double z[4] = {-10.0, 0.0, 10.0, 5.0};
  const int wall[4] = {1, 1, 1, 7};
  for (int i = 0; i < 4; ++i) {
    nodes[i].index = i;
    nodes[i].wall_id = wall[i];
    nodes[i].z = z[i];
  }
  DWQB_OUTLINE_TRIANGULATION tri{};
  tri.node_count = 3;
  tri.nodes = nodes;
  double e = 1.0, v[3] = {1, 1, 1};
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&nodes[2], &r_, lines_, &e, v), 1);
  EXPECT_NEAR(std::fabs(e), 150.0, 1e-6);
  EXPECT_NEAR(std::fabs(v[0]), 23.5, 1e-9);
  EXPECT_EQ(v[1], 0.0);  // lambda is a cap: no shear at the limit
  EXPECT_NEAR(v[2], 23.5, 1e-9);
  // The wall's shear stress does not count under a cap, even when the wall carries some.
  lines_->entries[0].tsg.tau = 1.0;
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&nodes[1], &r_, lines_, &e, v), 1);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_NEAR(v[2], std::fabs(v[0]), 1e-12);
  // Without the cap the node takes lambda tau of its wall: sigma_v = sqrt(sigma² + 3 tau²).
  Stahl_PLO_Result uncapped = r_;
  uncapped.flags &= ~kPLO_Cap;
  uncapped.lambda = 2.0;
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&nodes[2], &uncapped, lines_, &e, v),
            1);
  EXPECT_DOUBLE_EQ(v[1], 2.0);
  EXPECT_NEAR(v[2], std::sqrt(23.5 * 23.5 + 12.0), 1e-9);
  lines_->entries[0].tsg.tau = 0.0;
  // Extremes over the three nodes of wall 1.
  double emin, emax, lo[3], hi[3];
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(&tri, &r_, lines_, &emin, &emax,
                                                                   lo, hi),
            1);
  EXPECT_NEAR(emin, -150.0, 1e-6);
  EXPECT_NEAR(emax, 150.0, 1e-6);
  EXPECT_NEAR(lo[0], -23.5, 1e-9);
  EXPECT_NEAR(hi[0], 23.5, 1e-9);
  EXPECT_NEAR(lo[2], 0.0, 1e-9);
  EXPECT_NEAR(hi[2], 23.5, 1e-9);
  // A wall without nodes gives zeros and success; the unknown wall's node fails and is
  // skipped, the extremes of the others stay.
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(&tri, 5, &r_, lines_, &emin,
                                                                      &emax, lo, hi),
            1);
  EXPECT_EQ(emin, 0.0);
  EXPECT_EQ(hi[2], 0.0);
  tri.node_count = 4;
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(&tri, &r_, lines_, &emin, &emax,
                                                                   lo, hi),
            0);
  EXPECT_NEAR(hi[0], 23.5, 1e-9);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&nodes[3], &r_, lines_, &e, v), 0);
  EXPECT_EQ(e, 0.0);
  EXPECT_EQ(v[0], 0.0);
  // Missing inputs: all outputs 0.
  EXPECT_EQ(_Calc_PLO_Result_MinMax(nullptr, &r_, lines_, &emin, &emax, lo, hi, nullptr, nullptr),
            0);
  EXPECT_EQ(emax, 0.0);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&nodes[0], &r_, nullptr, &e, v), 0);
}

// A weld seam prints its shear stress alone: 10 lambda tau of its partial forces.
TEST_F(PloReportTest, WeldSeamLinePrintsItsShearStress) {
  DwqbTest::Build({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
  Add_DWQB_Node(4, 0, 3);
  Add_Wall(3, 1, 4, 0.3, 0, 0, 0, 0, 0.0, kDWQB_Weld_Seam);
  Compute();
  const std::string text = Report({0, 10.0, 10.0, 0, 0, 0, 0, 0}, "");
  const Stahl_PLO_Line* seam = Find_Stahl_PLO_Line(lines_, 3);
  ASSERT_NE(seam, nullptr);
  EXPECT_EQ(seam->kind, 1);
  char line[128];
  std::snprintf(line, sizeof line, "  3:  Schweissnaht:  \xD6 = %.2f\n",
                10.0 * r_.lambda * seam->tsg.tau);
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

// The report written into a list renders in the viewer: the PDF's text has it.
TEST_F(PloReportTest, ListWithTheReportRenders) {
  Plate();
  const std::string text = Report({0, 0, 162.81, 0, 1410.0, 0, 0, 0}, " ");
  const std::string list = "#SHOWPARA\n0x0\n4\n-1\n" + text + "#END_OF_TEXT\n0x0\n-1\n";
  // The PDF goes into a folder of the test's own, whatever TMPDIR or TEMP say.
  const std::string folder = Make_Temp_Folder();
  ASSERT_FALSE(folder.empty());
  const std::string pdf = folder + "/plo_report.pdf";
  Uxl_Render_Report report;
  const int rendered = Uxl_Render_Pdf(list, pdf, 0, &report);
  const std::string out = rendered == 1 ? Command_Output("pdftotext -raw '" + pdf + "' -") : "";
  std::filesystem::remove_all(folder);
  ASSERT_EQ(rendered, 1);
  EXPECT_NE(out.find("Ausnutzung"), std::string::npos) << out;
  EXPECT_NE(out.find("Lastfaktor der Schubspannungen"), std::string::npos) << out;
}

}  // namespace
