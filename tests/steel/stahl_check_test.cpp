// The steel-check interface of the beam analysis against the elastic section formulas of
// EN 1993-1-1 6.2.1 with the section values of the shipped profile tables (EN 10365).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <string>

#include "app/jobdata.h"
#include "steel/stahl_klassen.h"
#include "steel_fixture.h"
#include "support/alloc_count.h"
#include "zelkextr/dwqb_model.h"
#include "zelkextr/dwqb_switch.h"
#include "zelkextr/profilmanager.h"
#include "zelkextr/qimport.h"

namespace {

constexpr double kFy235 = 23.5;  // kN/cm²

class StahlCheckTest : public SteelTest {};

// HE220B, S235, elastic, M = 100 kNm: U = M / (W_el,y f_y) with the table's W_el,y.
TEST_F(StahlCheckTest, BendingUtilisationIsMomentOverElasticModulusTimesYieldStrength) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  const Table t = Lookup("HE220B");
  EXPECT_NEAR(t.W1(), 736.0, 1.0);  // EN 10365: W_el,y = 736 cm³
  const double expected = 100.0 * 100.0 / (t.W1() * kFy235);
  EXPECT_NEAR(expected, 0.578, 0.001);
  EXPECT_NEAR(Get_Stahl_Utilization(0.0, 100.0, 0.0), expected, 1e-4 * expected);
  // The sign of the moment does not matter for a doubly symmetric section.
  EXPECT_NEAR(Get_Stahl_Utilization(0.0, -100.0, 0.0), expected, 1e-4 * expected);
  // Edge stresses: the upper edge is compressed under a positive moment.
  const Point p = Check(100.0, 0.0);
  EXPECT_NEAR(p.r[kResult_Upper], -10.0 * expected * kFy235, 0.01);
  EXPECT_NEAR(p.r[kResult_Lower], 10.0 * expected * kFy235, 0.01);
  EXPECT_NEAR(p.r[kResult_Design], 10.0 * expected * kFy235, 0.01);
}

// EN 1993-1-1 6.2.1 (6.1): (sigma / f_y)² + 3 (tau / f_y)² <= 1, its square root the
// utilisation. tau = V S / (I t_w) of the elastic shear flow.
TEST_F(StahlCheckTest, ShearEntersThroughTheComparisonStress) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  const Table t = Lookup("HE220B");
  const double V = 100.0, M = 100.0;
  // Pure shear: the largest shear stress at the neutral axis of the web.
  const double tau_max = V * t.S1() / (t.I1() * t.tw());
  EXPECT_NEAR(Get_Stahl_Utilization(0.0, 0.0, V), std::sqrt(3.0) * tau_max / kFy235,
              0.005 * std::sqrt(3.0) * tau_max / kFy235);
  // Moment and shear: the web's top at the flange centre line governs.
  const double zf = (t.h() - t.tf()) / 2.0;
  const double sigma = 100.0 * M * zf / t.I1();
  const double tau = V * t.b() * t.tf() * zf / (t.I1() * t.tw());
  const double expected = std::sqrt(sigma * sigma + 3.0 * tau * tau) / kFy235;
  const double u = Get_Stahl_Utilization(0.0, M, V);
  EXPECT_NEAR(u, expected, 0.01 * expected);
  EXPECT_GT(u, Get_Stahl_Utilization(0.0, M, 0.0));
  EXPECT_GT(u, Get_Stahl_Utilization(0.0, 0.0, V));
}

TEST_F(StahlCheckTest, ZeroForcesGiveZeroWithEveryResultSet) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  EXPECT_EQ(Get_Stahl_Utilization(0.0, 0.0, 0.0), 0.0);
  const Point p = Check(0.0, 0.0);
  EXPECT_EQ(p.status, 0x2f00);
  for (double r : p.r) EXPECT_EQ(r, 0.0);
}

// The profile that cannot be computed never reads as 0 %.
TEST_F(StahlCheckTest, UnknownProfileCannotBeDetermined) {
  Beam_Options(2, 1);
  EXPECT_EQ(Set_Stahl_Profile(0, "XY999"), 1);
  EXPECT_LE(Stahl_Profile_Def.table_code, 0);
  for (int k = 0; k < 2; ++k) {  // computed, then the cached failure
    EXPECT_EQ(Get_Stahl_Utilization(0.0, 100.0, 10.0), -1.0);
    EXPECT_EQ(Get_Stahl_Utilization(0.0, 0.0, 0.0), -1.0);
  }
  const Point p = Check(100.0, 0.0);
  EXPECT_EQ(p.status, kStatus_Profile_Failed);
  // A known profile afterwards is computed again.
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  EXPECT_NEAR(Get_Stahl_Utilization(0.0, 100.0, 0.0), 0.578, 0.001);
}

// A section that the thin-walled solver itself refuses: -1, not 0, on either path. The
// imported section (read whole: nodes and walls reach the solver) is two plates that do not
// touch, the first entered twice. The cell path refuses walls that do not form one
// connected section (code 4); on the outline path the faces of two walls over the same two
// nodes do not close (nodes + cells - walls - parts = 1, not 0: code 8). HE220B given with a
// web of thickness 0 is refused before either path, by the solver's check of the model
// (code 3). Afterwards a rolled profile is computed again.
TEST_F(StahlCheckTest, SolverFailureCannotBeDetermined) {
  Beam_Options(2, 0);
  const int reference = 41;
  Set_QImport_List(&reference, 1);
  std::FILE* import = std::tmpfile();
  std::fputs(
      "    #Q000001\n 1\n'Bleche'\n4\n1 0 0\n2 20 0\n3 0 10\n4 20 10\n3\n"
      "1 1 2 1.0\n2 1 2 1.0\n3 3 4 1.0\n",
      import);
  Stahl_Check_Options_Data.import = import;
  for (int outline : {0, 1}) {
    SCOPED_TRACE(outline);
    DWQB_Outline_Switch = outline;
    Stahl_Profile_Def.explicit_ = 0;
    Stahl_Profile_Def.kind = kQuerschnitt_Import;
    Stahl_Profile_Def.import_ref = reference;
    Invalidate_Profil_Cache();
    EXPECT_EQ(Get_Stahl_Utilization(0.0, 100.0, 0.0), -1.0);
    EXPECT_EQ(DWQB_Error, outline ? kDWQB_Error_Limit : kDWQB_Error_Connectivity);
    EXPECT_EQ(Count_DWQB_Lines(), 3);  // the section was read and handed to the solver
    EXPECT_EQ(Check(100.0, 0.0).status, kStatus_Profile_Failed);

    ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
    Stahl_Profile_Def.explicit_ = 1;
    Stahl_Profile_Def.start[6] = Stahl_Profile_Def.end[6] = 0.0;  // t_w
    Invalidate_Profil_Cache();
    EXPECT_EQ(Get_Stahl_Utilization(0.0, 100.0, 0.0), -1.0);
    EXPECT_EQ(DWQB_Error, kDWQB_Error_Thickness);
    EXPECT_EQ(Check(100.0, 0.0).status, kStatus_Profile_Failed);
  }
  Stahl_Check_Options_Data.import = nullptr;
  std::fclose(import);
  Set_QImport_List(nullptr, 0);
  DWQB_Outline_Switch = 0;
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  Invalidate_Profil_Cache();
  EXPECT_NEAR(Get_Stahl_Utilization(0.0, 100.0, 0.0), 0.578, 0.001);
}

// A tube whose wall is thicker than its radius (D 10 cm, t 6 cm) is no section: -1 on both
// paths, never a utilisation from the closed-form area pi/4 (10² - (10 - 12)²) of walls that
// overlap across the centre (with t = 30 that area was even negative and still gave a
// utilisation). The solid bar (t = D/2) is still a section and is checked.
TEST_F(StahlCheckTest, TubeWallBeyondItsRadiusCannotBeDetermined) {
  Beam_Options(2, 0);
  for (int outline : {0, 1}) {
    SCOPED_TRACE(outline);
    DWQB_Outline_Switch = outline;
    for (const double t : {6.0, 5.0}) {
      ASSERT_EQ(Set_Stahl_Profile(0, "RO168.3X5"), 1);
      Stahl_Profile_Def.explicit_ = 1;
      Stahl_Profile_Def.kind = 6;  // tube: D in the first slot, t in the sixth
      Stahl_Profile_Def.start[0] = Stahl_Profile_Def.end[0] = 10.0;
      Stahl_Profile_Def.start[5] = Stahl_Profile_Def.end[5] = t;
      Invalidate_Profil_Cache();
      const double u = Get_Stahl_Utilization(0.0, 10.0, 0.0);
      if (t > 5.0) {
        EXPECT_EQ(u, -1.0);
      } else {
        EXPECT_GT(u, 0.0);
      }
    }
  }
  DWQB_Outline_Switch = 0;
}

// A channel under bending and shear, elastic, EN 1993-1-1 6.2.1 (6.1) on the thin-walled
// section: UPN300 (EN 10365: h 300, b 100, t_w 10, t_f 16 mm, I_y 8030 cm⁴), S355, M = 63.5
// kNm, V = 63.5 kN. The flange's outer face at the web carries the extreme bending stress and
// the flange's shear flow:
//   sigma = M (h/2) / I_y = 6350 x 15 / 8030 = 11.862 kN/cm²
//   tau = V S / (I_y t_f), S = (b - t_w/2) t_f (h - t_f)/2 = 9.5 x 1.6 x 14.2 = 215.84 cm³
//       = 63.5 x 215.84 / (8030 x 1.6) = 1.0667 kN/cm²
//   sigma_v = sqrt(11.862² + 3 x 1.0667²) = 12.005 kN/cm² = 120.05 N/mm², U = 120.05 / 355.
// (The web's shear stress at the junction, 1.71 kN/cm², acts with the bending stress of the
// flange's centre line, 11.23 kN/cm²: 11.61 kN/cm², less.)
TEST_F(StahlCheckTest, ChannelComparisonStressIsTheFlangesAtTheWeb) {
  const Table t = Lookup("UPN300");
  EXPECT_NEAR(t.I1(), 8030.0, 5.0);
  const double M = 63.5, V = 63.5;
  const double sigma = 100.0 * M * (t.h() / 2.0) / t.I1();
  const double S = (t.b() - t.tw() / 2.0) * t.tf() * (t.h() - t.tf()) / 2.0;
  const double tau = V * S / (t.I1() * t.tf());
  const double sigma_v = 10.0 * std::sqrt(sigma * sigma + 3.0 * tau * tau);  // N/mm²
  EXPECT_NEAR(sigma_v, 120.05, 0.05);
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(5, "UPN300"), 1);  // S355 N/NL
  const Point p = Check(-M, V);
  EXPECT_NEAR(p.r[kResult_Sigma_v], sigma_v, 0.002 * sigma_v);
  EXPECT_NEAR(p.r[kResult_Utilisation], sigma_v / 355.0, 0.002 * sigma_v / 355.0);
}

// The window enables the host's profile manager. Not installed (EXEC without "Seltrix.exe")
// it changes nothing in the check: the section values and the kind of the profile come from
// "PROFIL" and the section is computed on the centre-line model, every result of a point
// bit for bit as in the batch mode. Plastic with the c/t limits, at the middle support of
// two spans of 5 m (M = -q L²/8, V = 5 q L/8), elastic comparison stress at the flange's
// outer face at the web (ChannelComparisonStressIsTheFlangesAtTheWeb):
//   UPN300, S355, q 20.1: M = V = 62.81, sigma_v 118.75 N/mm², U = 0.3345.
//   QR200X6.3 (EN 10210-2, I 3011 cm⁴, class 3: c/t 28.75 > 38 eps = 28.42), S420, q 45.3:
//   M = V = 141.56, sigma = 14156 x 10 / 3011 = 47.01, tau = 141.56 x (9.685 x 0.63 x 9.685)
//   / (3011 x 0.63) = 4.410 kN/cm², sigma_v 476.3 N/mm², U = 1.134.
// IPN200 (sloped flanges) and HE220B (root radii) under 50 kNm and 50 kN besides.
// Installed, the lookups answer from "ProfilData.bin" (the manager's code 0x10000, class
// code "0   ", the same values) and the section is the manager's model of the record: its
// walls carry the record's radii and, on the sloped flanges, the thicknesses of the flange's
// centre line, and the solver integrates their exact outlines. Its first wall is a flange
// from the tip to the web, of thickness t_a at the tip:
//   UPN300 (DIN 1026-1: b 100, t_w 10, t 16 mm, slope 8 %, series 15 at h 300: t at b/2):
//   e = b - t_w/2 = 9.5 cm, alpha = atan(0.08)/2 = 0.0399150, k = e tan(alpha) = 0.379394,
//   F = 5/9.5; h_a = 0.8 - k F = 0.600319, t_a = 2 h_a / cos(alpha) = 1.201595 cm; root
//   radius r1 = 1.6 at the web, toe radius r2 = 0.8 at the tip.
//   IPN200 (DIN 1025-1: b 90, t 11.3 mm, slope 14 %, t at b/4 from the tip): e = 4.5,
//   alpha = atan(0.14)/2 = 0.0695480, k = 0.313471, F = 0.5: h_a = 0.408264, t_a = 0.818507;
//   r1 0.75, r2 0.45.
//   HE220B (parallel flanges): t_a = t = 1.6, r1 = 1.8 at the web, no toe radius.
//   QR200X6.3: walls of 0.63 with the outer radius 1.5 t = 0.945 and the inner t = 0.63.
// The exact outline moves the utilisation by a percent or two from the centre-line value.
TEST_F(StahlCheckTest, TheProfileManagerModelServesOnlyWhereTheManagerIsInstalled) {
  const int s420 = Stahl_Guete_Index("S420 N");
  ASSERT_GE(s420, 0);
  const double a_u = std::atan(0.08) / 2, a_i = std::atan(0.14) / 2;
  const struct {
    const char* name;
    int guete;  // list index: 5 S355 N/NL, 0 S235
    double M, V;
    double U;                    // by hand, or -1
    double t_tip, r_web, r_tip;  // the manager's first wall
  } faelle[] = {{"UPN300", 5, -62.8125, 62.8125, 118.75 / 355.0,
                 2 * (0.8 - 9.5 * std::tan(a_u) * 5 / 9.5) / std::cos(a_u), 1.6, 0.8},
                {"QR200X6.3", s420, -141.5625, 141.5625, 476.3 / 420.0, 0.63, 0.945, 0.63},
                {"IPN200", 0, 50.0, 50.0, -1.0,
                 2 * (0.565 - 4.5 * std::tan(a_i) * 0.5) / std::cos(a_i), 0.75, 0.45},
                {"HE220B", 0, 50.0, 50.0, -1.0, 1.6, 1.8, 0.0}};
  EXPECT_NEAR(faelle[0].t_tip, 1.201595, 1e-6);
  EXPECT_NEAR(faelle[2].t_tip, 0.818507, 1e-6);
  const std::string exec = dir_ + "/exec";
  std::filesystem::create_directories(exec);
  enum { kBatch, kWindow, kManager };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Point p[3];
    float werte[3][kProfilWerte];
    char code[3][5];
    int satz[3], art[3];
    bool outline[3];
    for (const int lauf : {kBatch, kWindow, kManager}) {
      SCOPED_TRACE(lauf);
      Clean();
      Reset_Profil_State();
      Reset_Profilmanager();
      std::filesystem::remove(exec + "/Seltrix.exe");
      if (lauf == kManager) Write_File(exec + "/Seltrix.exe", "");
      if (lauf != kBatch) {
        setenv("EXEC", exec.c_str(), 1);
        Enable_Profilmanager();
        ASSERT_EQ(Is_Profilmanager_Installed(), lauf == kManager ? 1 : 0);
      }
      satz[lauf] = Get_Profil_Werte(f.name, werte[lauf], code[lauf]);
      art[lauf] = Get_Profil_Art(f.name);
      Reset_Profil_State();  // the check looks the profile up itself
      Beam_Options(1, 1);
      ASSERT_EQ(Set_Stahl_Profile(f.guete, f.name), 1);
      p[lauf] = Check(f.M, f.V);
      outline[lauf] = (DWQB_Control.control & kDWQB_Control_Outline) != 0;
      if (lauf == kManager) {
        const DWQB_LINE* wall = Find_DWQB_Line(1);
        ASSERT_NE(wall, nullptr);
        EXPECT_NEAR(wall->t_start, f.t_tip, 1e-6);
        // radii: start/second face, start/first face, end/second face, end/first face
        const double r_max = *std::max_element(wall->radius, wall->radius + 4);
        EXPECT_NEAR(r_max, f.r_web, 1e-6);
        if (f.r_tip > 0.0) {
          EXPECT_NE(std::find_if(wall->radius, wall->radius + 4,
                                 [&](double r) { return std::fabs(r - f.r_tip) < 1e-6; }),
                    wall->radius + 4);
        }
      }
      unsetenv("EXEC");
      Reset_Profilmanager();
    }
    EXPECT_GT(satz[kBatch], 0);
    EXPECT_EQ(satz[kWindow], satz[kBatch]);
    EXPECT_EQ(satz[kManager], kProfilManagerCode);
    EXPECT_EQ(std::memcmp(werte[kWindow], werte[kBatch], sizeof werte[0]), 0);
    for (int i = 0; i < kProfilWerte; ++i)
      EXPECT_NEAR(werte[kManager][i], werte[kBatch][i], 1e-6 * std::fabs(werte[kBatch][i]))
          << "value " << i;
    EXPECT_STREQ(code[kWindow], code[kBatch]);
    EXPECT_STREQ(code[kManager], "0   ");
    EXPECT_EQ(art[kWindow], art[kBatch]);
    EXPECT_EQ(art[kManager], art[kBatch]);
    EXPECT_FALSE(outline[kBatch]);
    EXPECT_FALSE(outline[kWindow]);
    EXPECT_TRUE(outline[kManager]);
    EXPECT_EQ(p[kWindow].status, p[kBatch].status);
    for (int i = 0; i < kResult_Count; ++i)
      EXPECT_EQ(p[kWindow].r[i], p[kBatch].r[i]) << "result " << i;
    const double u = p[kBatch].r[kResult_Utilisation], u_m = p[kManager].r[kResult_Utilisation];
    if (f.U > 0.0) {
      EXPECT_NEAR(u, f.U, 0.002 * f.U);
    }
    EXPECT_NEAR(u_m, u, 0.02 * u);
  }
}

// The solver's outline path (exact outlines with the root radius) checks a rolled I like its
// cell path: HE220B, S235, M = 100 kNm gives M / (W_el,y f_y)
// = 10000 / (735.5 x 23.5) = 0.5785 on both; with V = 50 kN the comparison stress takes
// the shear stress at points on the exact faces, within 2 % of the cell path's.
TEST_F(StahlCheckTest, OutlinePathChecksLikeTheCellPath) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  const double cell_M = Get_Stahl_Utilization(0.0, 100.0, 0.0);
  const double cell_MV = Get_Stahl_Utilization(0.0, 100.0, 50.0);
  DWQB_Outline_Switch = 1;
  Invalidate_Profil_Cache();
  const double outline_M = Get_Stahl_Utilization(0.0, 100.0, 0.0);
  const double outline_MV = Get_Stahl_Utilization(0.0, 100.0, 50.0);
  DWQB_Outline_Switch = 0;
  Invalidate_Profil_Cache();
  EXPECT_NEAR(cell_M, 10000.0 / (735.5 * kFy235), 5e-4);
  EXPECT_NEAR(outline_M, 10000.0 / (735.5 * kFy235), 5e-4);
  EXPECT_NEAR(outline_MV, cell_MV, 0.02 * cell_MV);
  EXPECT_GT(outline_MV, outline_M);
}

// An angle has no three-plate model under the beam's option word 1.
TEST_F(StahlCheckTest, PlasticMethodWithoutThreePlateModelIsTheElasticCheck) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "L100X10"), 1);
  const double elastic = Get_Stahl_Utilization(0.0, 80.0, 60.0);
  Beam_Options(1, 0);
  const Point p = Check(80.0, 60.0);
  EXPECT_DOUBLE_EQ(p.r[kResult_Utilisation], elastic);
  // The elastic check ran in place of the plastic method: no limit moment, a design stress.
  EXPECT_FALSE(p.status & kStatus_Limit_Moment);
  EXPECT_TRUE(p.status & kStatus_Design_Stress);
  EXPECT_DOUBLE_EQ(Get_Stahl_Utilization(0.0, 80.0, 60.0), elastic);
}

// A comparison stress of 1.2 f_yd gives 1.2.
TEST_F(StahlCheckTest, OverloadedSectionIsReportedAsIs) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
  const Table t = Lookup("IPE300");
  const double M = 1.2 * t.W1() * kFy235 / 100.0;
  EXPECT_NEAR(Get_Stahl_Utilization(0.0, M, 0.0), 1.2, 1e-4);
}

TEST_F(StahlCheckTest, PartialFactorAndGrade) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(2, "IPE300"), 1);  // S355
  const Table t = Lookup("IPE300");
  const double M = 100.0;
  EXPECT_NEAR(Get_Stahl_Utilization(0.0, M, 0.0), 100.0 * M / (t.W1() * 35.5), 1e-4);
  Set_Stahl_Check_Options(2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1.1);
  EXPECT_NEAR(Get_Stahl_Utilization(0.0, M, 0.0), 1.1 * 100.0 * M / (t.W1() * 35.5), 1e-4);
  EXPECT_EQ(Stahl_Check_Options_Data.gamma_M, 1.1);
  Reset_Stahl_Check();
  EXPECT_EQ(Stahl_Check_Options_Data.gamma_M, 1.1);  // the initial factor
}

TEST_F(StahlCheckTest, GradeListAndIds) {
  int n = 0;
  const Choice_Entry* list = Get_Stahl_Grade_List(&n);
  ASSERT_EQ(n, 12);
  EXPECT_EQ(Get_Stahl_Grade_List(&n), list);
  const char* names[12] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "S450",
                           "S275 N/NL",   "S355 N/NL",   "S420 N/NL",   "S460 N/NL",
                           "S275 M/ML",   "S355 M/ML",   "S420 M/ML",   "S460 M/ML"};
  for (int i = 0; i < 12; ++i) EXPECT_STREQ(list[i].text, names[i]);
  EXPECT_EQ(Get_Stahl_Grade_Id(0, 1), 5 | 0x10000);
  EXPECT_EQ(Get_Stahl_Grade_Id(12, 1), Get_Stahl_Grade_Id(0, 1));
  EXPECT_EQ(Get_Stahl_Grade_Id(-1, 0), 5);
  EXPECT_EQ(Get_Stahl_Grade_Id(7, 0), 12);
}

TEST_F(StahlCheckTest, FixedResultSwitch) {
  Beam_Options(2, 0);
  Set_Stahl_Profile(0, "XY999");
  Stahl_Check_Options_Data.fixed_result = 1;
  EXPECT_EQ(Get_Stahl_Utilization(0.0, 1.0, 1.0), 999.0);
}

// With the c/t switch on, plates beyond the limits of their class fail the section even
// where the stresses do not: RR 400x200x10 turned by 90 degrees in S460, its 400 mm wall in
// compression (c/t = (400 - 3 x 10) / 10 = 37 > 42 eps = 30.0 at the design strength, EN
// 1993-1-1 Table 5.2, with the width of the design tables for rolled tubes).
TEST_F(StahlCheckTest, SlenderPlatesEnterTheUtilisationWhenTheLimitsAreChecked) {
  JobData.profil_klasse = 4;
  JobData.profil_gedreht = 1;
  Beam_Options(2, 1);
  ASSERT_EQ(Set_Stahl_Profile(7, "RR400X200X10"), 1);  // S460 N/NL
  const double M = 300.0;
  const Point p = Check(M, 0.0);
  ASSERT_TRUE(p.status & kStatus_Classes);
  const double stress = p.r[kResult_Utilisation];
  const double plates = p.r[kResult_Internal];
  EXPECT_LT(stress, 1.0);
  EXPECT_GT(plates, 1.0);
  EXPECT_DOUBLE_EQ(Get_Stahl_Utilization(0.0, M, 0.0), plates);
  // The same wall at the design strength: 37 / (42 eps).
  const Point full = Check(600.0, 0.0);
  EXPECT_GT(full.r[kResult_Utilisation], 1.0);
  EXPECT_NEAR(full.r[kResult_Internal], 37.0 / (42.0 * std::sqrt(235.0 / 460.0)), 1e-3);
  // Without the switch only the stresses count.
  Beam_Options(2, 0);
  EXPECT_DOUBLE_EQ(Get_Stahl_Utilization(0.0, M, 0.0), stress);
}

// The beam asks five times per result point for the same section: the cached section
// answers without a new model and without allocation.
TEST_F(StahlCheckTest, CachedSectionIsNotRebuiltAndAllocatesNothing) {
  Beam_Options(2, 1);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  ASSERT_GT(Get_Stahl_Utilization(0.0, 10.0, 5.0), 0.0);
  const DWQB_NODE* first = Get_DWQB_First_Node();
  DWQB_Control.name[0] = '#';  // a mark that a new model would overwrite
  const long before = New_Count();
  double sum = 0.0;
  for (int i = 0; i < 50; ++i) sum += Get_Stahl_Utilization(0.0, i * 2.0, 100.0 - i);
  EXPECT_EQ(New_Count(), before);
  EXPECT_GT(sum, 0.0);
  EXPECT_EQ(Get_DWQB_First_Node(), first);
  EXPECT_EQ(DWQB_Control.name[0], '#');
}

// The report lines of the check, written only where a stream is set.
TEST_F(StahlCheckTest, ReportLinesWhenAStreamIsSet) {
  Beam_Options(2, 1);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Set_Stahl_Report_Stream(f);
  Check(100.0, 0.0);
  Set_Stahl_Report_Stream(nullptr);
  Check(50.0, 0.0);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  EXPECT_NE(text.find("   Schnittgr\x94\xE1"
                      "en:  N = 0.00 kN,  V = 0.00 kN,  M = 100.00 kNm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\xCC\xCE\\v\xCEr/\xCC\xCE\\vR,d\xCEr = "), std::string::npos) << text;
  EXPECT_NE(text.find("/235.0 = 0.579\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   Ausnutzung c/t (EN 1993-1-1, Tab. 5.2, cl3, \xBE = "), std::string::npos)
      << text;
  EXPECT_EQ(text.find("M = 50.00"), std::string::npos);
}

}  // namespace

namespace {

// Shapes given by their dimensions whose walls do not fit into the outline are no sections:
// an I, channel or Z whose two flanges are thicker than the height (2 t_f > h), a tee or an
// angle whose flange is thicker than the height (t_f > h), a hollow section whose side walls
// meet (2 t_w > b), a web thicker than the section's width, a welded I whose flanges overlap
// (t_o + t_u > h). Each answers "cannot be determined" on both solver paths; the same shape
// with walls that fit (h 30, b 15, t_w 1, t_f 2) is checked, by the elastic and the plastic
// method.
TEST_F(StahlCheckTest, ShapeWhoseWallsDoNotFitCannotBeDetermined) {
  // kind: 0 I, 1 hollow, 2 channel, 3 tee, 4 angle, 5 Z; start[0] h, [1] b, [6] t_w, [5] t_f.
  const struct {
    int kind;
    double h, b, tw, tf;
  } kCases[] = {
      {0, 30.0, 15.0, 1.0, 16.0}, {0, 30.0, 15.0, 16.0, 2.0}, {1, 30.0, 15.0, 8.0, 2.0},
      {1, 30.0, 15.0, 1.0, 16.0}, {2, 30.0, 15.0, 1.0, 16.0}, {2, 30.0, 15.0, 16.0, 2.0},
      {3, 30.0, 15.0, 1.0, 31.0}, {3, 30.0, 15.0, 16.0, 2.0}, {4, 30.0, 15.0, 1.0, 31.0},
      {4, 30.0, 15.0, 16.0, 2.0}, {5, 30.0, 15.0, 1.0, 16.0}, {5, 30.0, 15.0, 16.0, 2.0},
  };
  for (const int method : {2, 1})  // elastic and plastic
    for (int outline : {0, 1}) {
      Beam_Options(method, 0);
      DWQB_Outline_Switch = outline;
      for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "method " << method << " outline " << outline << " kind " << c.kind << " h "
                     << c.h << " b " << c.b << " tw " << c.tw << " tf " << c.tf);
        for (const bool fits : {false, true}) {
          ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
          Stahl_Profile_Def.explicit_ = 1;
          Stahl_Profile_Def.kind = c.kind;
          const double dims[4] = {c.h, c.b, fits ? 1.0 : c.tw, fits ? 2.0 : c.tf};
          for (int i = 0; i < 2; ++i)
            Stahl_Profile_Def.start[i] = Stahl_Profile_Def.end[i] = dims[i];
          Stahl_Profile_Def.start[6] = Stahl_Profile_Def.end[6] = dims[2];
          Stahl_Profile_Def.start[5] = Stahl_Profile_Def.end[5] = dims[3];
          Invalidate_Profil_Cache();
          const double u = Get_Stahl_Utilization(0.0, 10.0, 10.0);
          if (fits) {
            EXPECT_GT(u, 0.0);
          } else {
            EXPECT_EQ(u, -1.0);
          }
        }
      }
    }
  DWQB_Outline_Switch = 0;
}

}  // namespace

namespace {

// Internal forces that are not numbers (a beam analysis gone wrong) give no utilisation:
// "cannot be determined" (-1), never 0 (a NaN moment compared as no stress at all and passed
// the section) nor a NaN or infinite ratio. Finite forces on the same section still check:
// M 10 kNm on an IPE 300, elastic 1000 / (557 x 23.5) = 0.0764.
TEST_F(StahlCheckTest, ForcesThatAreNotNumbersCannotBeDetermined) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
  const struct {
    double N, M, V;
  } kCases[] = {{0.0, nan, 0.0},   {0.0, inf, 0.0},  {0.0, -inf, 0.0}, {nan, 10.0, 0.0},
                {-inf, 10.0, 0.0}, {0.0, 10.0, nan}, {0.0, 10.0, inf}};
  for (const int method : {2, 1}) {
    Beam_Options(method, 0);
    ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
    for (const auto& c : kCases) {
      SCOPED_TRACE(testing::Message()
                   << "method " << method << " N " << c.N << " M " << c.M << " V " << c.V);
      EXPECT_EQ(Get_Stahl_Utilization(c.N, c.M, c.V), -1.0);
    }
    const double u = Get_Stahl_Utilization(0.0, 10.0, 0.0);
    EXPECT_GT(u, 0.06);
    EXPECT_LT(u, 0.08);
  }
}

// Bars given by their sizes: a flat bar h 10 x t 2 cm (kind 10) under M 10 kNm has
// W = t h² / 6 = 33.33 cm³, sigma = 1000 / 33.33 = 30.0 kN/cm², f_y 23.5 (t 20 mm <= 40) and
// U = 1.2766; a round bar D 10 cm (kind 11) W = pi D³ / 32 = 98.17 cm³, sigma 10.186 kN/cm²,
// and f_y 21.5 for its 100 mm (EN 1993-1-1 Table 3.1, S235, 40 < t <= 80 mm) gives 0.4738.
// A side or diameter that is zero or negative is no bar: "cannot be determined" (a negative
// diameter gave 0.4336, the same stresses with f_y 23.5 as if the bar were thin).
TEST_F(StahlCheckTest, BarsNeedPositiveSizes) {
  Beam_Options(2, 0);
  const struct {
    int kind;
    double b1, b2, U;
  } kCases[] = {{10, 10.0, 2.0, 1000.0 / (2.0 * 100.0 / 6.0) / 23.5},
                {11, 10.0, 0.0, 1000.0 / (3.14159265 * 1000.0 / 32.0) / 21.5},
                {10, -10.0, 2.0, -1.0},
                {10, 10.0, -2.0, -1.0},
                {10, 10.0, 0.0, -1.0},
                {11, -10.0, 0.0, -1.0},
                {11, 0.0, 0.0, -1.0}};
  for (int outline : {0, 1}) {
    DWQB_Outline_Switch = outline;
    for (const auto& c : kCases) {
      SCOPED_TRACE(testing::Message() << "outline " << outline << " kind " << c.kind << " b1 "
                                      << c.b1 << " b2 " << c.b2);
      ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
      Stahl_Profile_Def.explicit_ = 1;
      Stahl_Profile_Def.kind = c.kind;
      Stahl_Profile_Def.start[0] = Stahl_Profile_Def.end[0] = c.b1;
      Stahl_Profile_Def.start[1] = Stahl_Profile_Def.end[1] = c.b2;
      Invalidate_Profil_Cache();
      EXPECT_NEAR(Get_Stahl_Utilization(0.0, 10.0, 0.0), c.U, 1e-3 * std::fabs(c.U));
    }
  }
  DWQB_Outline_Switch = 0;
}

// Girders with two webs whose walls overlap are no sections either. Welded box (kind 7; b1
// flange thickness, b2 web thickness, b3 width, b4 height, b5 flange outstand): flanges
// 2 x 2 in 40 cm with webs 1 cm, 20 cm apart, is a box; flanges of 25 cm (50 > 40) or webs
// of 12 cm whose centres lie 30 - 2 x 10 = 10 cm apart overlap.
TEST_F(StahlCheckTest, GirderWithTwoWebsWhoseWallsOverlapCannotBeDetermined) {
  Beam_Options(2, 0);
  const struct {
    double b[5];
    bool fits;
  } kCases[] = {
      {{2, 1, 30, 40, 5}, true}, {{25, 1, 30, 40, 5}, false}, {{2, 12, 30, 40, 10}, false}};
  for (int outline : {0, 1}) {
    DWQB_Outline_Switch = outline;
    for (const auto& c : kCases) {
      SCOPED_TRACE(testing::Message() << "outline " << outline << " b1 " << c.b[0] << " b2 "
                                      << c.b[1] << " b5 " << c.b[4]);
      ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
      Stahl_Profile_Def.explicit_ = 1;
      Stahl_Profile_Def.kind = 7;
      for (int i = 0; i < 5; ++i) Stahl_Profile_Def.start[i] = Stahl_Profile_Def.end[i] = c.b[i];
      Invalidate_Profil_Cache();
      const double u = Get_Stahl_Utilization(0.0, 100.0, 10.0);
      if (c.fits) {
        EXPECT_GT(u, 0.0);
      } else {
        EXPECT_EQ(u, -1.0);
      }
    }
  }
  DWQB_Outline_Switch = 0;
}

}  // namespace
