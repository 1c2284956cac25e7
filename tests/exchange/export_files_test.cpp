// The export files of the five writers, line by line against the formats the targets read
// (the expected lines are typed from the format, never taken from a writer), the values
// taken over from published tables, the point loads as the analysis places them, and the
// refusals and failed writes.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/jobfile.h"
#include "beam/analysis.h"
#include "exchange/export_luve2.h"
#include "exchange/export_text.h"
#include "exchange/export_tomk2.h"
#include "exchange/export_varbb.h"
#include "exchange/export_varbh.h"
#include "exchange/export_varbs.h"
#include "export_fixture.h"
#include "material/holz.h"
#include "platform/sheets.h"
#include "support/testenv.h"

namespace {

// Index of a class by its display text in a class table, -1 when missing.
int Holz_Klasse(int tabelle, const char* name) {
  for (int i = 0; i < Get_Holz_Klassen_Anzahl(tabelle); ++i)
    if (std::strstr(Get_Holz_Name(tabelle, i), name)) return i;
  return -1;
}

class ExportFileTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    Beam_4_5();
    Host();
  }
  // Runs a writer, expects the file written; its lines.
  std::vector<std::string> Run(int (*writer)(), const char* suffix) {
    Wait_Host_Idle();
    const int result = writer();
    EXPECT_EQ(result, 1) << Messages();
    return Lines(Export_File(suffix));
  }
  void Steel(const char* profil = "HE220B") {
    JobData.material = MATERIAL_STAHL;
    std::snprintf(JobData.profil, kProfilNameSize, "%s", profil);
  }
};

// --- the steel-beam edition ----------------------------------------------------------------

TEST_F(ExportFileTest, SteelBeamPointLoadsWhereTheAnalysisPlacesThem) {
  Install("Q7-VARBS/APP0034.DEF");
  Steel();
  JobData.gleichlast = 0;
  JobData.n_einzellasten = 3;
  JobData.last[0] = {1, 0.0, 10.0, 20.0};  // a = 0 of span 2: at x = 4 m
  JobData.last[1] = {0, 4.0, 11.0, 21.0};  // a = L of span 1: the same support, counted in span 2
  JobData.last[2] = {0, 6.0, 12.0, 22.0};  // beyond span 1: acts nowhere, not exported
  const auto l = Run(Export_VARBS, "-.INP");
  // Both loads as entries of span index 1 at a = 0, position x0 + a = 4 m, G then P.
  EXPECT_EQ(Count(l, "1 0.000000 10.000000 0.000000 4.000000 0 0 7 1"), 1);
  EXPECT_EQ(Count(l, "1 0.000000 11.000000 0.000000 4.000000 0 0 7 1"), 1);
  EXPECT_EQ(Count(l, "1 0.000000 20.000000 0.000000 4.000000 0 0 7 1"), 1);
  EXPECT_EQ(Count(l, "1 0.000000 21.000000 0.000000 4.000000 0 0 7 1"), 1);
  for (const auto& line : l) EXPECT_EQ(line.find("12.000000"), std::string::npos) << line;
  // Permanent entries announced: 2 spans of g + 2 point loads (the third is not counted);
  // the live case of span 2 announces its line load and its 2 point loads.
  const int eigen = Find(l, "0x1 1 «Eigengewicht» 1 0");
  ASSERT_GE(eigen, 0);
  EXPECT_EQ(l[eigen + 3], "4");
  const int feld2 = Find(l, "0x1 3 «Nutzlasten (Feld 2)» 3 0");
  ASSERT_GE(feld2, 0);
  EXPECT_EQ(l[feld2 + 3], "3");
  const int feld1 = Find(l, "0x1 2 «Nutzlasten (Feld 1)» 2 0");
  EXPECT_EQ(l[feld1 + 3], "1");
  // The note names the load that is not exported.
  EXPECT_EQ(Export_Last_Hinweis(),
            "Einzellast 3 nicht exportiert: wirkt nicht: außerhalb des Feldes");
}

TEST_F(ExportFileTest, SteelBeamSectionGradeOptionsAndSelfWeight) {
  Install("Q7-VARBS/APP0034.DEF");
  Steel();
  JobData.profil_gedreht = 1;
  JobData.stahl_guete = 3;  // S450: 0x10000 + row 32 of the Eurocode table = 65568
  JobData.stahl_methode = 1;
  JobData.stahl_ct = 1;
  JobData.eigengewicht_auto = 1;
  JobData.gleichlast = 1;
  const auto l = Run(Export_VARBS, "-.INP");
  EXPECT_EQ(Find(l, "1 1 1 1 0 1 1 0 1 1"), 33);  // plastic (1) and c/t (1), behind the head
  EXPECT_EQ(l[34], "3");                          // 2 spans: 3 nodes
  EXPECT_EQ(Count(l, "1.570796"), 3);             // pi/2 in every node block
  EXPECT_EQ(Count(l, "0 65568 100"), 3);          // HE220B is an I section: shape code 0
  // HE220B: h = b = 22.0 cm, t_w = 0.95 cm, t_f = 1.6 cm (EN 10365), as pv0 pv1 pv3 pv2.
  EXPECT_EQ(Count(l,
                  " 22.000000 22.000000 0.000000 0.000000 0.000000 1.600000 0.950000 "
                  "0.000000 0.000000 0.000000"),
            6);
  // Support lines: node 0 pinned, node 1 inner, node 2 fixed.
  EXPECT_EQ(Count(l, " -1.000000 -1.000000 -1.000000 -1.000000   0.000000 0.000000 -1.000000"), 1);
  EXPECT_EQ(Count(l, "  0.000000 -1.000000 -1.000000  0.000000  0.000000 0.000000  0.000000"), 1);
  EXPECT_EQ(Count(l, " -1.000000 -1.000000 -1.000000 -1.000000  -1.000000 0.000000 -1.000000"), 1);
  // Self-weight: steel 78.5 kN/m³ over the whole length of 9 m, then one uniform g; no point
  // loads: 1 + 0 + 1 entries.
  const int eigen = Find(l, "0x1 1 «Eigengewicht» 1 0");
  EXPECT_EQ(l[eigen + 3], "2");
  EXPECT_EQ(l[eigen + 4], "2");
  EXPECT_EQ(l[eigen + 5], "0 2 0.000000 0.000000 0.000000 0.000000 0.000000 9.000000 5 0 42");
  EXPECT_EQ(l[eigen + 6], " 78.500000 0.000000 0.000000 0.000000 0.000000 0.000000");
  EXPECT_EQ(l.back(), " 0.161905 1.022857 1.022857 0.542857 1.142857");
}

TEST_F(ExportFileTest, SteelBeamWithoutProfileRecordPostsNoJob) {
  Install("Q7-VARBS/APP0034.DEF");
  Install("Q7-TOMK2/APP0220.DEF");
  Install("Q7-LUVE2/APP0242.DEF");
  Steel("XQ999");
  for (auto writer : {Export_VARBS, Export_TOMK2, Export_LUVE2}) {
    EXPECT_EQ(writer(), kExportGemeldet);
    EXPECT_EQ(Krv_Host_Jobs(), 0);
  }
  EXPECT_NE(Messages().find("XQ999"), std::string::npos) << Messages();
}

TEST_F(ExportFileTest, TargetNotInstalledCreatesNothing) {
  for (auto writer : {Export_VARBS, Export_VARBB, Export_LUVE2, Export_TOMK2, Export_VARBH})
    EXPECT_EQ(writer(), -1);
  EXPECT_EQ(Krv_Host_Jobs(), 0);
}

// --- the timber editions -------------------------------------------------------------------

TEST_F(ExportFileTest, OnlyTheFloorBeamInstalledNeedsNoChooser) {
  Install("Q7-VARBH/APP0173.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.lager_links = LAGER_KRAGARM;
  const auto l = Run(Export_VARBH, "-.INP");
  EXPECT_EQ(Prop_Sheet_Depth(), 0);
  EXPECT_EQ(Export_VARBH_Choice(), 3);
  EXPECT_EQ(l[2], "56");
  // Node 0 at a cantilever end: free three times.
  const int node0 = Find(l, "«U100»") + 3;
  EXPECT_EQ(l[node0], "3 1 1 0.000000");
  EXPECT_EQ(l[node0 + 1], "3 1 1 0.000000");
  EXPECT_EQ(l[node0 + 2], "3 1 1 0.000000");
  // Node 2 at the fixed right end: deflection and rotation held.
  const int node2 = Find(l, "«U100»", Find(l, "«U100»", node0) + 1) + 3;
  EXPECT_EQ(l[node2], "1 1 1 0.000000");
  EXPECT_EQ(l[node2 + 1], "1 1 1 0.000000");
  EXPECT_EQ(l[node2 + 2], "3 1 1 0.000000");
}

TEST_F(ExportFileTest, CompositeTimberBeamCarriesTheClassValues) {
  Install("Q7-VARBH/APP0172.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_gruppe = HOLZ_NADEL;
  JobData.holz_klasse = Holz_Klasse(HOLZ_TAB_NADELHOLZ, "C24");
  ASSERT_GE(JobData.holz_klasse, 0);
  JobData.nutzungsklasse = 1;  // service class 2
  const auto l = Run(Export_VARBH, "-.INP");
  // C24 after EN 338:2009 Table 1: E_0,mean 11000, E_05 = 2/3 E_0,mean = 7333.33 (as the
  // class tables form it), G_mean 690, f_m,k 24, f_t,0,k 14, f_c,0,k 21, f_v,k 4.0 N/mm².
  EXPECT_EQ(Count(l, "11000.000000 7333.333333 690.000000 24.000000 14.000000 21.000000 4.000000"),
            1);
  // k_def = 0.8 for solid timber in service class 2 (EN 1995-1-1 Table 3.2).
  EXPECT_EQ(Count(l, " 6.000000 0.800000 0.800000 0.800000"), 1);
  EXPECT_EQ(Count(l, " 1 1 1 1 1.300 1.300 1.000 0.800 0.600 0.700 0.800 0.900 1.100"), 1);
  EXPECT_EQ(Count(l, " 0 11000.000000 12600.000000 12600.000000"), 1);
  EXPECT_EQ(l[2], "41");
  EXPECT_EQ(Count(l, "364 0 297 1 0 388"), 1);
  EXPECT_EQ(Find(l, "0x10001001 3 «EC 5 Brandschutz» 3 0"), -1);  // two checks only
}

TEST_F(ExportFileTest, RejectedTimberClassIsRefusedBeforeTheObjectIsCreated) {
  Install("Q7-VARBH/APP0172.DEF");
  Install("Q7-TOMK2/APP0220.DEF");
  Install("Q7-LUVE2/APP0242.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_klasse = 99;
  for (auto writer : {Export_VARBH, Export_TOMK2, Export_LUVE2})
    EXPECT_EQ(writer(), kExportGemeldet);
  EXPECT_EQ(Krv_Host_Jobs(), 0);
}

TEST_F(ExportFileTest, HeightFactorOfTheTimberCheck) {
  Install("Q7-VARBH/APP0173.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_gruppe = HOLZ_NADEL;
  JobData.b = 10.0;
  struct Case {
    double h;
    const char* line;
  } cases[] = {
      {12.0, "1 1.045640"},  // k_h = (150 / 120)^0.2 = 1.045640, EN 1995-1-1 3.2 (3.1)
      {20.0, "0 1.000000"},  // 200 mm >= 150 mm: k_h = 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    JobData.h = c.h;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    const auto l = Run(Export_VARBH, "-.INP");
    EXPECT_EQ(Count(l, c.line), 1);
  }
}

// --- the reinforced-concrete edition -------------------------------------------------------

TEST_F(ExportFileTest, ConcreteBeamClassSupportsBarsAndCrackCheck) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  JobData.beton_klasse = 4;  // C30/37: written as index + 5 = 9
  JobData.auflagerbreite = 24.0;
  JobData.stab_buegel = 0;  // 6 mm stirrups: c = 3.0 - 0.6 = 2.4 cm
  JobData.stab_riss = 5;    // 16 mm: bar code 7
  JobData.rissnachweis = 0;
  const auto l = Run(Export_VARBB, "-.INP");
  EXPECT_EQ(Count(l, "1 0.000000 9 3 3 1 1 0"), 1);
  // Half of the 24 cm support width in m at the pinned and fixed ends and the inner support.
  EXPECT_EQ(Count(l, "0.120000 0.120000 2 0 0 0 0"), 2);
  EXPECT_EQ(Count(l, "0.0 0.120000 2 0 0 0 0"), 1);
  EXPECT_EQ(Count(l,
                  "2.400000 2.400000 2.000000 7 7 0 0 100.000000 0.000000 0.000000 0.000000 "
                  "0 0 2 2 0 5.000000 0 0 0 0 0"),
            3);
  EXPECT_EQ(Count(l, "0x10001001 2 «EC 2 Rissnachweis» 2"), 1);
  EXPECT_EQ(Count(l, "1 0 0 0 0 1 0 1 1 1 0 1 1 1 0 0 0"), 1);
  EXPECT_EQ(Count(l, "0xa0001 1 «Standardkombination» 19"), 1);  // nineteen check blocks
  EXPECT_EQ(l.back(), " 1.000000 1.000000 1.000000 1.000000 1.000000");
}

// --- the frame programs --------------------------------------------------------------------

TEST_F(ExportFileTest, SpatialFrameNodesMembersAndChecks) {
  Install("Q7-LUVE2/APP0242.DEF");
  JobData.lager_links = LAGER_EINGESPANNT;
  JobData.material = MATERIAL_STAHLBETON;
  JobData.rissnachweis = 1;
  auto l = Run(Export_LUVE2, ".GRB");
  EXPECT_EQ(l[Find(l, "NODES 3") + 1], "1  0.0 0.0 0.0   0.0 0.0 0.0");
  EXPECT_EQ(l[Find(l, "NODES 3") + 2], "  -1.0 -1.0 -1.0   -1.0 -1.0 0.0");
  EXPECT_EQ(Count(l, "2 4.000000 0.0 0.0   0.0 0.0 0.0"), 1);
  EXPECT_EQ(Count(l, "3  9.000000 0.0 0.0   0.0 0.0 0.0"), 1);
  EXPECT_EQ(Count(l, "   0.0 -1.0 -1.0   0.0 -1.0 0.0"), 1);  // fixed right end
  EXPECT_EQ(Count(l, "    1 1 2 1 0.000000"), 1);
  EXPECT_EQ(Count(l, "    2 2 3 1 0.000000"), 1);
  EXPECT_EQ(Count(l, "  0 0 0 0  0 0 -0.5 -0.5 9.500000 1.5"), 1);
  EXPECT_EQ(Count(l, "NACHWEISE-2003 2"), 1);
  EXPECT_EQ(Count(l, "     7 0 1 1 1 0 0 0"), 1);
  EXPECT_EQ(Count(l, " 2 2 3 3 0 0 0 0"), 1);  // EINWIRK-2003: n + 1 load cases
  EXPECT_EQ(Count(l, " 3 3 1 1 1 0 «Nutzlasten Feld 2       »"), 1);

  Steel();
  JobData.profil_gedreht = 1;
  JobData.stahl_methode = 1;
  JobData.stahl_ct = 1;
  l = Run(Export_LUVE2, ".GRB");
  EXPECT_EQ(Count(l, "    1 1 2 1 90.000000"), 1);
  // Plastic method 2309 plus the c/t limits 1024.
  EXPECT_EQ(Count(l,
                  " 5 1 1 1 1 3333 15 3 115.00 115.00 70.00 150.00 130.00 130.00 80.00 "
                  "160.00 3 1.00 0"),
            2);
  EXPECT_EQ(Count(l, "NACHWEISE-2003 1"), 1);
  EXPECT_EQ(Count(l, "     3 0 0 0"), 1);
}

TEST_F(ExportFileTest, ConcreteModulusFollowsTheCodeTable) {
  // E_cm = 22000 ((f_ck + 8) / 10)^0.3 N/mm², EN 1992-1-1 Table 3.1, rounded.
  const double fck[9] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(Export_Ecm(k), std::round(22000.0 * std::pow((fck[k] + 8.0) / 10.0, 0.3))) << k;
  EXPECT_EQ(Export_Ecm(9), -1.0);
  Install("Q7-LUVE2/APP0242.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  JobData.beton_klasse = 8;  // C50/60: 22000 x 5.8^0.3 = 37278
  const auto l = Run(Export_LUVE2, ".GRB");
  EXPECT_EQ(Count(l, "      1 0 14 0 37278.000000 1.000000 1.200000"), 2);
}

TEST_F(ExportFileTest, PlaneFrameSectionValues) {
  Install("Q7-TOMK2/APP0220.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.h = 24.0;
  JobData.b = 12.0;
  auto l = Run(Export_TOMK2, ".GRB");
  // A = 12 x 24 = 288, I = 12 x 24³ / 12 = 13824, W = 12 x 24² / 6 = 1152, h / 2 = 12.
  EXPECT_EQ(Count(l,
                  "24.000 12.000 40.000 1.000 1.000 1.000 15.000 15.000 15.000 288.000000 "
                  "13824.000000 1152.000000 1152.000000 0.000 12.000"),
            4);
  EXPECT_EQ(Count(l, "POINT_LAG 3"), 1);
  EXPECT_EQ(Count(l, "2 2 0 4.000000 0.000000 0.000000 «                    »"), 1);

  // IPE 300 turned: the weak axis (EN 10365: h 300, b 150 mm, A 53.8 cm², I_z 604 cm⁴,
  // W_z 80.5 cm³), hd = b, bd = h.
  Steel("IPE300");
  JobData.profil_gedreht = 1;
  JobData.stahl_methode = 1;
  JobData.stahl_ct = 1;
  l = Run(Export_TOMK2, ".GRB");
  const int mat = Find(l, "TOMK_MAT 2");
  ASSERT_GE(mat, 0);
  double hd, bd, A, I, W;
  ASSERT_EQ(std::sscanf(l[mat + 3].c_str(),
                        "%lf %lf 40.000 1.000 1.000 1.000 15.000 15.000 15.000 %lf %lf %lf", &hd,
                        &bd, &A, &I, &W),
            5)
      << l[mat + 3];
  EXPECT_DOUBLE_EQ(hd, 15.0);
  EXPECT_DOUBLE_EQ(bd, 30.0);
  EXPECT_NEAR(A, 53.8, 0.01 * 53.8);
  EXPECT_NEAR(I, 604.0, 0.01 * 604.0);
  EXPECT_NEAR(W, 80.5, 0.01 * 80.5);
  // Plastic 12797 + c/t 32768 = 45565; elastic without c/t 20989.
  EXPECT_EQ(Count(l, "0 0 0 3 45565 1.000 0.000 0.000 0.000 15.000 15.000 0.000 1.000"), 2);
  JobData.stahl_methode = 2;
  JobData.stahl_ct = 0;
  l = Run(Export_TOMK2, ".GRB");
  EXPECT_EQ(Count(l, "0 0 0 3 20989 1.000 0.000 0.000 0.000 15.000 15.000 0.000 1.000"), 2);
}

TEST_F(ExportFileTest, PlaneFrameLoadsAnnounceThePointLoadsOfTheirSpan) {
  Install("Q7-TOMK2/APP0220.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.gleichlast = 0;
  JobData.g_feld[0] = 2.0;
  JobData.n_einzellasten = 2;
  JobData.last[0] = {0, 1.0, 5.0, 6.0};
  JobData.last[1] = {0, 3.0, 7.0, 8.0};
  const auto l = Run(Export_TOMK2, ".GRB");
  EXPECT_EQ(Count(l, "1 1 3 0 0 1 1 0.000000 0.000000 0.000000 1.000000 1.200000"), 1);
  EXPECT_EQ(Count(l, "1 2 3 0 0 1 1 0.000000 0.000000 0.000000 1.000000 1.200000"), 1);
  EXPECT_EQ(Count(l, "1 1 3 2.000000 2.000000 0.000000 4.000000 0.000000"), 1);
  EXPECT_EQ(Count(l, "11 1 3 5.000000 0.0 1.000000 0.0 3.000000"), 1);  // L - a = 3
  EXPECT_EQ(Count(l, "11 1 3 8.000000 0.0 3.000000 0.0 1.000000"), 1);
  EXPECT_EQ(l[l.size() - 2], "1 «Durchlaufträger» 2 0 0 0 0 0 0 0 0 0 0 1 2");
}

// --- writing ---------------------------------------------------------------------------------

TEST_F(ExportFileTest, FailedWriteLeavesTheOldFileAndALinkIsReplacedNotFollowed) {
  Krv_Host_Stop();
  Krv_Host_Options o;
  o.reply_id = "E000042";
  Host(o);
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  Write_File("E000042-.INP", "old export\n");
  Set_File_Fault(File_Fault::kWrite, 0, 100);
  Wait_Host_Idle();
  EXPECT_EQ(Export_VARBB(), kExportGemeldet);
  EXPECT_EQ(Read_File("E000042-.INP"), "old export\n");
  Set_File_Fault(File_Fault::kNone);
  // No file at all when there was none.
  std::filesystem::remove("E000042-.INP");
  Set_File_Fault(File_Fault::kRename);
  Wait_Host_Idle();
  EXPECT_EQ(Export_VARBB(), kExportGemeldet);
  EXPECT_FALSE(File_Exists("E000042-.INP"));
  Set_File_Fault(File_Fault::kNone);
  for (const auto& e : std::filesystem::directory_iterator("."))
    EXPECT_EQ(e.path().filename().string().find("E000042"), std::string::npos) << e.path();
  // A link planted at the export file: the link is replaced, its destination untouched.
  Write_File(dir_ + "/elsewhere", "keep me\n");
  std::filesystem::create_symlink(dir_ + "/elsewhere", "E000042-.INP");
  Wait_Host_Idle();
  EXPECT_EQ(Export_VARBB(), 1);
  EXPECT_EQ(Read_File(dir_ + "/elsewhere"), "keep me\n");
  EXPECT_FALSE(std::filesystem::is_symlink("E000042-.INP"));
  EXPECT_EQ(Lines("E000042-.INP")[0], "78 1");
}

// The export carries the job: it is made for the job file's readers. The owner's 0600 job;
// a neighbour's empty 0666 file at the export's name. Root's export is the job owner's and
// 0600. Before, it took the neighbour's 0666 and owner.
TEST_F(ExportFileTest, ExportIsMadeForTheJobsReaders) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  Krv_Host_Stop();
  Krv_Host_Options o;
  o.reply_id = "E000042";
  Host(o);
  Install("Q7-VARBB/APP0032.DEF");
  ASSERT_EQ(Set_Job_Files("M", 1), 1);
  Write_File("M_01.INP", Job_File_Text());
  ASSERT_EQ(chown("M_01.INP", kOwnerUid, kOwnerUid), 0);
  ASSERT_EQ(chmod("M_01.INP", 0600), 0);
  ASSERT_EQ(Read_Job_File(JOB_READ_WINDOW), 1);
  JobData.material = MATERIAL_STAHLBETON;
  Write_File("E000042-.INP", "");
  ASSERT_EQ(chown("E000042-.INP", kNeighbourUid, kNeighbourUid), 0);
  ASSERT_EQ(chmod("E000042-.INP", 0666), 0);
  Set_Export_Job(Job_File_Source());  // as the input panel hands it to the dialog
  Wait_Host_Idle();
  ASSERT_EQ(Export_VARBB(), 1) << Messages();
  struct stat st;
  ASSERT_EQ(lstat("E000042-.INP", &st), 0);
  EXPECT_EQ(st.st_uid, kOwnerUid);
  EXPECT_EQ(st.st_gid, kOwnerUid);  // the job's group, not the neighbour's
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(Lines("E000042-.INP")[0], "78 1");
}

}  // namespace

namespace {

// Whole files against golden files typed from the targets' formats (tests/exchange/golden).
class ExportGoldenTest : public ExportFileTest {
 protected:
  void Expect_Golden(int (*writer)(), const char* suffix, const char* golden) {
    Wait_Host_Idle();
    ASSERT_EQ(writer(), 1) << Messages();
    const auto got = Lines(Export_File(suffix));
    const auto want = Lines(Source_Path(std::string("tests/exchange/golden/") + golden));
    ASSERT_FALSE(want.empty());
    for (size_t i = 0; i < want.size() && i < got.size(); ++i)
      ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(Read_File(Export_File(suffix)),
              Read_File(Source_Path(std::string("tests/exchange/golden/") + golden)));
  }
};

TEST_F(ExportGoldenTest, SteelBeamOneSpan) {
  Install("Q7-VARBS/APP0034.DEF");
  Steel();
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 5.0;
  JobData.lager_links = JobData.lager_rechts = LAGER_GELAGERT;
  JobData.stahl_guete = 0;
  JobData.stahl_methode = 2;
  JobData.stahl_ct = 0;
  JobData.profil_gedreht = 0;
  JobData.gleichlast = 1;
  JobData.g = 2.0;
  JobData.p = 3.0;
  JobData.n_einzellasten = 1;
  JobData.last[0] = {0, 2.0, 10.0, 20.0};
  Expect_Golden(Export_VARBS, "-.INP", "varbs_1feld.INP");
}

TEST_F(ExportGoldenTest, PlaneFrameConcreteOneSpan) {
  Install("Q7-TOMK2/APP0220.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 6.0;
  JobData.lager_links = LAGER_GELAGERT;
  JobData.lager_rechts = LAGER_EINGESPANNT;
  JobData.beton_klasse = 2;
  JobData.h = 50.0;
  JobData.b = 30.0;
  JobData.r = 3.5;
  JobData.wk = 0.3;
  JobData.stab_riss = 5;
  JobData.schubbemessung = 1;
  JobData.plattenstreifen = 0;
  JobData.strebenwinkel_min = 0;
  JobData.rissnachweis = 1;
  JobData.nutzungsklasse = 1;
  JobData.kled = 2;
  JobData.gleichlast = 1;
  JobData.g = 5.0;
  JobData.p = 4.0;
  JobData.stahl_methode = 2;
  JobData.stahl_ct = 0;
  JobData.holz_gruppe = HOLZ_NADEL;
  JobData.holz_klasse = 0;
  JobData.stahl_guete = 0;
  JobData.profil_gedreht = 0;
  std::snprintf(JobData.profil, kProfilNameSize, "%s", "HE220B");
  Expect_Golden(Export_TOMK2, ".GRB", "tomk2_beton.GRB");
}

}  // namespace

namespace {

TEST_F(ExportGoldenTest, SpatialFrameTimberCantilever) {
  Install("Q7-LUVE2/APP0242.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_gruppe = HOLZ_NADEL;
  JobData.holz_klasse = Holz_Klasse(HOLZ_TAB_NADELHOLZ, "C24");
  ASSERT_EQ(JobData.holz_klasse, 5);
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 4.0;
  JobData.lager_links = LAGER_EINGESPANNT;
  JobData.lager_rechts = LAGER_KRAGARM;
  JobData.h = 24.0;
  JobData.b = 12.0;
  JobData.eigengewicht_auto = 1;
  JobData.gleichlast = 1;
  JobData.g = 1.5;
  JobData.p = 2.0;
  JobData.n_einzellasten = 1;
  JobData.last[0] = {0, 4.0, 3.0, 4.0};
  JobData.nutzungsklasse = 0;
  JobData.kled = 1;
  JobData.r = 3.0;
  JobData.wk = 0.2;
  JobData.schubbemessung = 0;
  JobData.rissnachweis = 0;
  JobData.strebenwinkel_min = 1;
  JobData.beton_klasse = 0;
  JobData.stahl_methode = 2;
  JobData.stahl_ct = 1;
  JobData.profil_gedreht = 0;
  std::snprintf(JobData.profil, kProfilNameSize, "%s", "HE220B");
  Expect_Golden(Export_LUVE2, ".GRB", "luve2_holz.GRB");
}

}  // namespace

namespace {

TEST_F(ExportGoldenTest, FloorBeamOfDwellingsOneSpan) {
  Install("Q7-VARBH/APP0173.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_gruppe = HOLZ_NADEL;
  JobData.holz_klasse = 5;
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 3.5;
  JobData.lager_links = JobData.lager_rechts = LAGER_GELAGERT;
  JobData.h = 20.0;
  JobData.b = 10.0;
  JobData.nutzungsklasse = 0;
  JobData.kled = 2;
  JobData.gleichlast = 0;
  JobData.g_feld[0] = 1.0;
  JobData.p_feld[0] = 2.0;
  JobData.n_einzellasten = 1;
  JobData.last[0] = {0, 1.0, 1.5, 2.5};
  Expect_Golden(Export_VARBH, "-.INP", "varbh_wohnraumdecke.INP");
}

}  // namespace

namespace {

TEST_F(ExportGoldenTest, ConcreteBeamOneSpan) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 5.0;
  JobData.lager_links = LAGER_GELAGERT;
  JobData.lager_rechts = LAGER_KRAGARM;
  JobData.beton_klasse = 3;
  JobData.h = 40.0;
  JobData.b = 25.0;
  JobData.r = 3.0;
  JobData.wk = 0.3;
  JobData.auflagerbreite = 30.0;
  JobData.plattenstreifen = 1;
  JobData.schubbemessung = 1;
  JobData.strebenwinkel_min = 0;
  JobData.rissnachweis = 1;
  JobData.stab_riss = 3;
  JobData.stab_buegel = 2;
  JobData.eigengewicht_auto = 1;
  JobData.gleichlast = 1;
  JobData.g = 10.0;
  JobData.p = 5.0;
  Expect_Golden(Export_VARBB, "-.INP", "varbb_1feld.INP");
}

}  // namespace

namespace {

// The reinforced beam writes the floor beam's template with the lines of its replacement
// table: the golden file of the floor beam, edited here line by line.
TEST_F(ExportGoldenTest, ReinforcedBeamIsTheFloorBeamWithItsReplacements) {
  Install("Q7-VARBH/APP0171.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_gruppe = HOLZ_NADEL;
  JobData.holz_klasse = 5;
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 3.5;
  JobData.lager_links = JobData.lager_rechts = LAGER_GELAGERT;
  JobData.h = 20.0;
  JobData.b = 10.0;
  JobData.nutzungsklasse = 0;
  JobData.kled = 2;
  JobData.gleichlast = 0;
  JobData.g_feld[0] = 1.0;
  JobData.p_feld[0] = 2.0;
  JobData.n_einzellasten = 1;
  JobData.last[0] = {0, 1.0, 1.5, 2.5};
  auto want = Lines(Source_Path("tests/exchange/golden/varbh_wohnraumdecke.INP"));
  auto replace = [&want](const std::string& from, const std::string& to) {
    const int i = Find(want, from);
    ASSERT_GE(i, 0) << from;
    want[i] = to;
  };
  auto erase = [&want](const std::string& first, int count) {
    const int i = Find(want, first);
    ASSERT_GE(i, 0) << first;
    want.erase(want.begin() + i, want.begin() + i + count);
  };
  want[2] = "41";
  replace("2 1 0.600000 0.000000", "0 1 0.600000 0.000000");
  replace(" 0.900000 0.800000 0.800000 0.800000", " 0.900000 0.600000 0.600000 0.600000");
  replace(" 0 11500.000000 11000.000000 11000.000000", " 0 11000.000000 11000.000000 11000.000000");
  erase("1 1 0 0 0.000000 0.000000 0.000000 0.000000", 13);  // step 5: the first three only
  const std::string c24 =
      "11000.000000 7333.333333 690.000000 24.000000 14.000000 21.000000 4.000000";
  replace("11500.000000 7666.666667 720.000000 27.000000 16.500000 22.000000 4.000000", c24);
  for (int k = 0; k < 2; ++k)
    replace("11000.000000 7333.333333 690.000000 24.000000 14.500000 21.000000 4.000000", c24);
  erase("-1 0 0 0 0", 4);
  replace(" 0 1 1 1 1.300 1.300 1.000 0.800 0.600 0.700 0.800 0.900 1.100",
          " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100");
  Wait_Host_Idle();
  ASSERT_EQ(Export_VARBH(), 1) << Messages();
  const auto got = Lines(Export_File("-.INP"));
  for (size_t i = 0; i < want.size() && i < got.size(); ++i)
    ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
  EXPECT_EQ(got.size(), want.size());
}

}  // namespace

namespace {

// The composite beam: the floor beam's golden file with the composite beam's replacement table,
// its class values of C24 (EN 338:2009 Table 1) and k_def 0.6 of service class 1
// (EN 1995-1-1 Table 3.2).
TEST_F(ExportGoldenTest, CompositeBeamIsTheFloorBeamWithItsReplacements) {
  Install("Q7-VARBH/APP0172.DEF");
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_gruppe = HOLZ_NADEL;
  JobData.holz_klasse = 5;
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 3.5;
  JobData.lager_links = JobData.lager_rechts = LAGER_GELAGERT;
  JobData.h = 20.0;
  JobData.b = 10.0;
  JobData.nutzungsklasse = 0;
  JobData.kled = 2;
  JobData.gleichlast = 0;
  JobData.g_feld[0] = 1.0;
  JobData.p_feld[0] = 2.0;
  JobData.n_einzellasten = 1;
  JobData.last[0] = {0, 1.0, 1.5, 2.5};
  auto want = Lines(Source_Path("tests/exchange/golden/varbh_wohnraumdecke.INP"));
  auto replace_all = [&want](const std::string& from, const std::string& to, int times) {
    for (int k = 0; k < times; ++k) {
      const int i = Find(want, from);
      ASSERT_GE(i, 0) << from;
      want[i] = to;
    }
  };
  auto replace = [&](const std::string& from, const std::string& to) { replace_all(from, to, 1); };
  auto erase_from = [&want](int i, int count) {
    want.erase(want.begin() + i, want.begin() + i + count);
  };
  want[2] = "41";
  want[4] = " 0";
  want[7] = " 6 6 6";
  want[8] = " 3 2 3 2";
  replace("2 1 0.600000 0.000000", "1 1 0.600000 0.000000");
  replace(" 10.000000 7.000000 0.050000 8.500000 2.000000",
          " 3.000000 20.000000 20.000000 20.000000 6.000000");
  replace(" 0.900000 0.800000 0.800000 0.800000", " 6.000000 0.600000 0.600000 0.600000");
  replace(" 0 11500.000000 11000.000000 11000.000000", " 0 11000.000000 12600.000000 12600.000000");
  replace(" 9.350000 0.900000 12.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000",
          " 10.000000 20.000000 20.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000");
  replace("0 5 1 20.000000 10.000000 0.000005 0.000012",
          "0 5 0 24.000000 14.000000 0.000005 0.000012");
  replace("0 0 1 1 1 0 0", "0 0 1 1 0 0 0");
  erase_from(Find(want, "1 1 0 0 0.000000 0.000000 0.000000 0.000000"), 13);
  const int rows =
      Find(want, "11500.000000 7666.666667 720.000000 27.000000 16.500000 22.000000 4.000000");
  ASSERT_GE(rows, 0);
  const char* const holz[] = {
      "11000.000000 7333.333333 690.000000 24.000000 14.000000 21.000000 4.000000",
      "0.700000 0 1.000000",
      "12600.000000 10500.000000 780.000000 28.000000 19.500000 26.500000 3.500000",
      "0.700000 0 1.000000",
      "12600.000000 10500.000000 780.000000 28.000000 19.500000 26.500000 3.500000"};
  for (int k = 0; k < 5; ++k) want[rows + k] = holz[k];
  erase_from(Find(want, "-1 0 0 0 0"), 4);
  replace_all("33 0 7875.000000 0.000000", "0 17 22.000000 0.000000", 2);
  const std::vector<std::string> knoten = {"0 100.000000",
                                           "0 ",
                                           "65536 65536",
                                           "3 23 0.000000",
                                           "0 0 0 0 0.000000",
                                           "1 1 0 2.500000 1.000000 0.000000 0.000000",
                                           "1 0 0 1",
                                           "0.035000 0.000000 0.000000 0.017500 0.017500",
                                           "0 24.000000",
                                           "0.000000 0.000000",
                                           "5.500000 140.000000 11.000000 140.000000 0 1 2",
                                           "1 1",
                                           "1",
                                           "0",
                                           "1 0.933887 1.000000",
                                           "1 0 0.000000 0.000000 0.000000",
                                           "0 0 0 0",
                                           "0 0 18 0      0"};
  for (int node = 0, from = 0; node < 2; ++node) {
    const int i = Find(want, "0 100.000000", from);
    ASSERT_GE(i, 0);
    erase_from(i, 24);  // the floor beam's lines up to "0 3 0 0      0"
    want.insert(want.begin() + i, knoten.begin(), knoten.end());
    from = i + static_cast<int>(knoten.size());
  }
  replace("3 100", "2 100");
  replace(" 0 1 1 1 1.300 1.300 1.000 0.800 0.600 0.700 0.800 0.900 1.100",
          " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100");  // k_def %.3f
  erase_from(Find(want, "0x10001001 3 «EC 5 Brandschutz» 3 0"), 20);
  replace("480 0 297 0 0 0", "364 0 297 1 0 388");
  Wait_Host_Idle();
  ASSERT_EQ(Export_VARBH(), 1) << Messages();
  const auto got = Lines(Export_File("-.INP"));
  for (size_t i = 0; i < want.size() && i < got.size(); ++i)
    ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
  EXPECT_EQ(got.size(), want.size());
}

}  // namespace

namespace {

// The beam editions announce the loads they write: a load that does not act is neither
// written nor counted, so the target reads the file in step.
TEST_F(ExportFileTest, BeamEditionsAnnounceOnlyTheLoadsTheyWrite) {
  Install("Q7-VARBH/APP0173.DEF");
  Install("Q7-VARBB/APP0032.DEF");
  JobData.gleichlast = 0;
  JobData.n_einzellasten = 2;
  JobData.last[0] = {1, 2.0, 3.0, 4.0};  // acts in span 2
  JobData.last[1] = {5, 1.0, 5.0, 6.0};  // span 6 of a beam of 2: acts nowhere
  struct Case {
    int material;
    int (*writer)();
    const char* eigengewicht;
    const char* punkt;
  } cases[] = {
      {MATERIAL_HOLZ, Export_VARBH, "0x1 1 «Eigengewicht» 1 0",
       "1 2.000000  3.000000 0.0 6.000000 0 257"},
      {MATERIAL_STAHLBETON, Export_VARBB, "0x1 1 «Eigengewicht» 1",
       "1 2.000000  3.000000 0.0 6.000000 0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eigengewicht);
    JobData.material = c.material;
    const auto l = Run(c.writer, "-.INP");
    const int eigen = Find(l, c.eigengewicht);
    ASSERT_GE(eigen, 0);
    EXPECT_EQ(l[eigen + 3], "3");     // 2 spans of g and 1 point load
    EXPECT_EQ(Count(l, c.punkt), 1);  // span index 1, a 2, G 3, x 4 + 2
    for (const auto& line : l) EXPECT_EQ(line.find(" 5.000000 0.0"), std::string::npos) << line;
  }
}

}  // namespace
