// The whole output list: the example member against its golden file, the section choice by
// switches and material, and complete lists for timber, steel and concrete beams, failed
// analyses and unloaded beams.
//
// The golden file tests/output/golden/TRAE_01.UXL is the list of the example member
// examples/TRAEGER. When the list changes on purpose, regenerate it with
//   VARBX_REGENERATE_GOLDEN=1 build/test_output --gtest_filter='*ExampleMember*'
// and read the diff (git diff tests/output/golden) before committing it.
#include "output/druckliste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>

#include "app/startup.h"
#include "bemess/stab_bemessung.h"
#include "list_support.h"
#include "output/userblocks.h"
#include "platform/files.h"
#include "platform/messages.h"

namespace {

class DrucklisteTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    ASSERT_EQ(Set_Job_Files("TEST", 1), 1);
    std::snprintf(Job_Files.position_title, sizeof Job_Files.position_title, "Testträger");
  }

  // Analyses the job and writes its list.
  std::string Analyse_And_Write() {
    Calc_Durchlauftraeger();
    return Write();
  }
  std::string Write() {
    EXPECT_EQ(Write_Druckliste(File_Stand()), 1);
    return Read_File("TEST_01.UXL");
  }

  // Runs the batch mode on the example member of examples/<folder> (job and title file
  // BASE_01) in the test folder; its list.
  static std::string Run_Example(const std::string& folder, const std::string& base) {
    for (const std::string& name : {base + "_01.INP", base + "_01.TXT"})
      Write_File(name, Read_File(Source_Path("examples/" + folder + "/" + name)));
    std::string err;
    EXPECT_EQ(Run_Varbx({base, "x", "1", "x", "-refresh"}, &err), 0) << err;
    return Read_File(base + "_01.UXL");
  }

  static void All_Switches(int value) {
    for (int& s : PROPTS_Switches) s = value;
  }
};

// A list that a reader can take whole: no number that is not one, no section that stops
// after its flags.
void Expect_Complete(const std::string& list) {
  EXPECT_FALSE(Has_Nan_Or_Inf(list));
  EXPECT_FALSE(Has_Empty_Section(list));
  EXPECT_FALSE(list.empty());
}

TEST_F(DrucklisteTest, ExampleMemberMatchesItsGoldenList) {
  const std::string list = Run_Example("TRAEGER", "TRAE");
  const std::string golden_path = Source_Path("tests/output/golden/TRAE_01.UXL");
  if (std::getenv("VARBX_REGENERATE_GOLDEN")) {
    std::ofstream(golden_path, std::ios::binary) << list;
    GTEST_SKIP() << "golden list rewritten: " << golden_path;
  }
  const std::string golden = Read_File(golden_path);
  ASSERT_FALSE(golden.empty()) << "missing " << golden_path;
  EXPECT_TRUE(list == golden) << "the list differs from " << golden_path
                              << " (see the head of this file to regenerate it)";

  Expect_Complete(list);
  for (const char* part : {"\xAESystem\xAF", "\xAEMomente\xAF",
                           "\xAEQuerkr\x84"
                           "fte\xAF",
                           "\xAEVerformungen\xAF",
                           "\xAE"
                           "Ausnutzungen\xAF",
                           " Lagerreaktionen", "UserCommentLogo.ocm",
                           " Deckenbalken \x81"
                           "ber zwei Felder"})
    EXPECT_TRUE(Contains(list, part)) << part;
  // Equilibrium of the permanent loads: (g + self-weight) over both spans plus G.
  // g = 3.2 kN/m, self-weight 0.30 m x 0.14 m x 4.8 kN/m³, spans 4.5 m and 3.8 m, G = 5 kN.
  const std::vector<double> staendig = Table_Row(list, " st\x84ndig");
  ASSERT_EQ(staendig.size(), 3u);
  const double last = (3.2 + 0.30 * 0.14 * 4.8) * (4.5 + 3.8) + 5.0;
  EXPECT_NEAR(std::accumulate(staendig.begin(), staendig.end(), 0.0), last, 0.02);
  const std::vector<double> minimal = Table_Row(list, " minimal");
  const std::vector<double> maximal = Table_Row(list, " maximal");
  ASSERT_EQ(minimal.size(), 3u);
  ASSERT_EQ(maximal.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_LE(minimal[k], staendig[k]);
    EXPECT_GE(maximal[k], staendig[k]);
  }
}

// The concrete example member: a two-span beam 30/60, C30/37, g = p = 25 kN/m, crack check
// off. Its list is a golden file (regenerate as above); every point is designed: the field
// 9.4 cm² at the bottom, the support 15.1 cm² at the top and 6.5 cm²/m of stirrups
// (tests/beam/rcbeam_test.cpp derives these numbers).
TEST_F(DrucklisteTest, ConcreteExampleMatchesItsGoldenList) {
  const std::string list = Run_Example("BETON", "BETN");
  const std::string golden_path = Source_Path("tests/output/golden/BETN_01.UXL");
  if (std::getenv("VARBX_REGENERATE_GOLDEN")) {
    std::ofstream(golden_path, std::ios::binary) << list;
    GTEST_SKIP() << "golden list rewritten: " << golden_path;
  }
  const std::string golden = Read_File(golden_path);
  ASSERT_FALSE(golden.empty()) << "missing " << golden_path;
  EXPECT_TRUE(list == golden) << "the list differs from " << golden_path;
  Expect_Complete(list);
  EXPECT_FALSE(Contains(list, "nicht bestimmbar"));
  for (const char* part : {"\xAE"
                           "9.4 cm\xFD\xAF",
                           "\xAE"
                           "15.1 cm\xFD\xAF",
                           "\xAE"
                           "6.5 cm\xFD/m\xAF"})
    EXPECT_TRUE(Contains(list, part)) << part;
}

// Two equal spans of 6 m under g = p = 25 kN/m (the concrete example): the end reactions
// are ties of the second decimal, 3/8 g L - 1/16 p L = 46.875 kN and 3/8 g L + 7/16 p L =
// 121.875 kN, and the end shears are +121.875 kN at A and -121.875 kN at C. Rounded half
// away from zero on the decimal value, both ends print alike, whatever binary neighbour the
// analysis leaves (C printed "-121.87" beside "121.88" at A).
TEST_F(DrucklisteTest, SymmetricBeamPrintsBothEndsAlike) {
  const std::string list = Run_Example("BETON", "BETN");
  EXPECT_TRUE(Contains(list,
                       "\xAE"
                       "121.88 kN\xAF"));
  EXPECT_TRUE(Contains(list, "\xAE-121.88 kN\xAF"));
  EXPECT_FALSE(Contains(list, "121.87"));
  // B: 10/8 g L = 187.5 kN, with live load 10/8 (g + p) L = 375 kN.
  EXPECT_EQ(Table_Row(list, " minimal"), (std::vector<double>{46.88, 187.5, 46.88}));
  EXPECT_EQ(Table_Row(list, " maximal"), (std::vector<double>{121.88, 375.0, 121.88}));
  EXPECT_TRUE(Has_Line(list, " maximal    121.88    375.00    121.88"));
}

// A title file an editor saved in UTF-8 gives the list its title in code page 850, and the
// printed page head reads it right (it read "Deckentrϕñger", the UTF-8 bytes as code page
// 850 letters).
TEST_F(DrucklisteTest, Utf8TitleStandsRightInThePageHead) {
  Write_File("TRAE_01.INP", Read_File(Source_Path("examples/TRAEGER/TRAE_01.INP")));
  Write_File("TRAE_01.TXT",
             "\xEF\xBB\xBF"
             "Deckentr\xC3\xA4ger \xC3\xBC"
             "ber dem Flur\r\n");
  std::string err;
  ASSERT_EQ(Run_Varbx({"TRAE", "x", "1", "x", "-refresh"}, &err), 0) << err;
  const std::string list = Read_File("TRAE_01.UXL");
  EXPECT_TRUE(Has_Line(list,
                       " Pos. Deckentr\x84ger \x81"
                       "ber dem Flur"));
  ASSERT_EQ(Run_Varbx({"--render", "TRAE_01.UXL", "TRAE_01.pdf"}, &err), 0) << err;
  const std::string text = Command_Output("pdftotext -layout TRAE_01.pdf -");
  // pdftotext writes UTF-8.
  EXPECT_TRUE(Contains(text,
                       "Deckentr\xC3\xA4ger \xC3\xBC"
                       "ber dem Flur"))
      << text;
}

TEST_F(DrucklisteTest, AllSwitchesOffWritesTheHeadOnly) {
  All_Switches(0);
  const std::string list = Analyse_And_Write();
  const std::vector<std::string> lines = Lines(list);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "#LIBMASK");
  EXPECT_EQ(lines[2], "%FONT%\\MASKEN.UXL");
  EXPECT_EQ(lines[6], "%EXEC%\\Q7-VARBX\\UXL-MCRO.LB");
  EXPECT_EQ(lines[12], " Pos. Testtr\x84ger");
  EXPECT_EQ(lines[16], " System, Belastung und Ergebnisse");
  EXPECT_EQ(lines[17], "");
}

TEST_F(DrucklisteTest, LongestPositionTitleStandsWhole) {
  All_Switches(0);
  const std::string title(kPositionTitleSize - 1, 'T');
  std::snprintf(Job_Files.position_title, sizeof Job_Files.position_title, "%s", title.c_str());
  EXPECT_TRUE(Has_Line(Write(), " Pos. " + title));
}

// Which material sections a job gets.
struct Material_Case {
  const char* name;
  int material;
  int holz_checks;     // timber bending and shear check switches
  int schubbemessung;  // concrete shear design
  std::vector<const char*> present;
  std::vector<const char*> absent;
  const char* app = nullptr;  // host application number (VARBX_APP); null: the default 99
};

void PrintTo(const Material_Case& c, std::ostream* os) { *os << c.name; }

class DrucklisteMaterial : public DrucklisteTest,
                           public ::testing::WithParamInterface<Material_Case> {};

TEST_P(DrucklisteMaterial, WritesTheSectionsOfItsMaterial) {
  const Material_Case& c = GetParam();
  if (c.app) setenv("VARBX_APP", c.app, 1);
  Reset_Stahlbeton_Bemessung();
  JobData.material = c.material;
  JobData.holz_biegung = JobData.holz_schub = c.holz_checks;
  JobData.schubbemessung = c.schubbemessung;
  const std::string list = Analyse_And_Write();
  for (const char* part : c.present) EXPECT_TRUE(Contains(list, part)) << c.name << ": " << part;
  for (const char* part : c.absent) EXPECT_FALSE(Contains(list, part)) << c.name << ": " << part;
  Expect_Complete(list);
  unsetenv("VARBX_APP");
  Reset_Stahlbeton_Bemessung();
}

INSTANTIATE_TEST_SUITE_P(
    Sections, DrucklisteMaterial,
    ::testing::Values(
        Material_Case{"timber",
                      MATERIAL_HOLZ,
                      1,
                      1,
                      {"\xAE"
                       "Ausnutzungen\xAF"},
                      {"Bewehrung"}},
        Material_Case{"timber without checks", MATERIAL_HOLZ, 0, 1, {}, {"Ausnutzungen"}},
        // A host application that does not design concrete (50): every
        // point reads "cannot be determined".
        Material_Case{"concrete, host without design",
                      MATERIAL_STAHLBETON,
                      1,
                      1,
                      {"erforderliche L\x84ngsbewehrung: nicht bestimmbar",
                       "erforderliche Schubbewehrung: nicht bestimmbar", "gew\x84hlt:",
                       "obere Lage:", "nicht bestimmbar", "B\x81gel (zweischnittig):"},
                      {"Ausnutzungen"},
                      "50"},
        Material_Case{
            "concrete without shear design",
            MATERIAL_STAHLBETON,
            1,
            0,
            {"L\x84ngsbewehrung", "Rissbreitenbegrenzung (EN 1992-1-1 7.3.2):", "gew\x84hlt:"},
            {"Schubbewehrung", "Ausnutzungen", "B\x81gel", "nicht bestimmbar"}},
        // The default host designs the stirrups and, with the crack check on,
        // draws the crack minimum reinforcement as a band.
        Material_Case{"concrete",
                      MATERIAL_STAHLBETON,
                      1,
                      1,
                      {"L\x84ngsbewehrung", "Rissbreitenbegrenzung (EN 1992-1-1 7.3.2):",
                       "Mindestbewehrung:", "Schub-", "B\x81gel (zweischnittig):"},
                      {"nicht bestimmbar", "Ausnutzungen"}}),
    Case_Name<Material_Case>);

TEST_F(DrucklisteTest, SteelBeamListIsComplete) {
  JobData.material = MATERIAL_STAHL;
  const std::string list = Analyse_And_Write();
  Expect_Complete(list);
  EXPECT_TRUE(Contains(list, "Stahl: S235"));
  // The default profile HE220B is checked at every point: a utilisation diagram, no notes.
  EXPECT_TRUE(Contains(list,
                       "\xAE"
                       "Ausnutzungen\xAF"));
  EXPECT_FALSE(Contains(list, "nicht bestimmbar"));
}

TEST_F(DrucklisteTest, UnknownProfileLeavesNoResults) {
  JobData.material = MATERIAL_STAHL;
  std::snprintf(JobData.profil, sizeof JobData.profil, "XY999");
  const std::string list = Analyse_And_Write();
  Expect_Complete(list);
  EXPECT_TRUE(Contains(
      list, " Keine Ergebnisse: das Profil XY999 ist in der Profiltabelle nicht vorhanden"));
  EXPECT_TRUE(Contains(list, "Standardprofil: XY999"));
}

TEST_F(DrucklisteTest, SteelCheckPointsThatCannotBeMadeAreCountedNotDrawn) {
  Calc_Durchlauftraeger();
  // Steel results: every point checked but one.
  JobData.material = MATERIAL_STAHL;
  Beam_Results_Struct& r = Beam_Results;
  ASSERT_GT(r.ausn_n, 10);
  r.ausn[4] = -1.0;
  r.ausn_fehler = 1;
  r.ausn_max = -1.0;
  const std::string list = Write();
  Expect_Complete(list);
  EXPECT_TRUE(Contains(list,
                       " Ausnutzungen: nicht bestimmbar, der Stahlquerschnittsnachweis war "
                       "an 1 von " +
                           std::to_string(r.ausn_n) + " Nachweisstellen"));
  EXPECT_FALSE(Contains(list,
                        "\xAE"
                        "Ausnutzungen\xAF"));
}

TEST_F(DrucklisteTest, MomentsWithoutEitherEnvelopeGetNoDiagram) {
  PROPTS_Switches[PROPTS_MOMENTE_CHAR] = 0;
  PROPTS_Switches[PROPTS_MOMENTE_BEM] = 0;
  EXPECT_FALSE(Contains(Analyse_And_Write(), "\xAEMomente\xAF"));
}

TEST_F(DrucklisteTest, FactoredEnvelopesWhenSwitchedOn) {
  PROPTS_Switches[PROPTS_MOMENTE_BEM] = 1;
  PROPTS_Switches[PROPTS_QUERKRAEFTE_BEM] = 1;
  const std::string list = Analyse_And_Write();
  EXPECT_EQ(Count_Line(list, "2 0.01 1.6 \xAE(faktorisiert)\xAF"), 2);
  EXPECT_EQ(Count_Line(list, "2 0.01 1.6 \xAE(charakteristisch)\xAF"), 3);
}

TEST_F(DrucklisteTest, FailedAnalysisSaysSoInsteadOfResults) {
  // A single span with two free ends cannot carry anything.
  Spans({4.0});
  JobData.lager_links = JobData.lager_rechts = LAGER_KRAGARM;
  const std::string list = Analyse_And_Write();
  ASSERT_NE(Beam_Results.fehler, BEAM_OK);
  EXPECT_TRUE(Contains(list, " Keine Ergebnisse: das System ist verschieblich (kinematisch)."));
  EXPECT_TRUE(Contains(list, "\xAESystem\xAF"));
  for (const char* absent : {"\xAEMomente\xAF", "#SHOWTABLE", "Ausnutzungen", "kNm\xAF"})
    EXPECT_FALSE(Contains(list, absent)) << absent;
  Expect_Complete(list);
}

TEST_F(DrucklisteTest, UnloadedBeamWritesZeroNotesWithoutDividingByZero) {
  JobData.g = JobData.p = 0.0;
  JobData.eigengewicht_auto = 0;
  JobData.n_einzellasten = 0;
  PROPTS_Switches[PROPTS_MOMENTE_BEM] = 1;
  const std::string list = Analyse_And_Write();
  ASSERT_EQ(Beam_Results.fehler, BEAM_OK);
  Expect_Complete(list);
  EXPECT_TRUE(Contains(list, " extremale Momente (charakteristisch): an allen Stellen 0.00 kNm"));
  EXPECT_TRUE(Contains(list, " extremale Momente (faktorisiert): an allen Stellen 0.00 kNm"));
  EXPECT_TRUE(Contains(list, " extremale Verformungen (charakteristisch): an allen Stellen 0.00"));
  EXPECT_TRUE(Contains(list, " Ausnutzungen: an allen Stellen 0 %"));
  // No load blocks in the sketch.
  EXPECT_FALSE(Contains(list, "\n24 "));
}

TEST_F(DrucklisteTest, UnloadedConcreteBeamHasNoDesignDiagramsButSaysWhy) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.g = JobData.p = 0.0;
  JobData.eigengewicht_auto = 0;
  JobData.rissnachweis = 0;
  const std::string list = Analyse_And_Write();
  Expect_Complete(list);
  EXPECT_TRUE(Contains(list, " erforderliche L\x84ngsbewehrung: rechnerisch keine"));
  EXPECT_TRUE(Contains(list, " rechnerisch ist keine Schubbewehrung erforderlich"));
}

TEST_F(DrucklisteTest, JobValuesThatAreNotNumbersNeverReachTheList) {
  JobData.g = NAN;
  Point(0, 0, 1.0, INFINITY, 1.0);
  PROPTS_Switches[PROPTS_MOMENTE_BEM] = PROPTS_Switches[PROPTS_QUERKRAEFTE_BEM] = 1;
  const std::string list = Analyse_And_Write();
  Expect_Complete(list);
  EXPECT_TRUE(Contains(list, " System und Belastung: nicht darstellbar"));
  // NaN and infinity lie beyond every bound of the job: the system is flagged, not computed.
  EXPECT_TRUE(
      Contains(list, " Keine Ergebnisse: Feldanzahl, Feldl\x84nge oder Belastung ung\x81ltig"));
  EXPECT_FALSE(Contains(list, "Ausnutzungen"));
}

// A full disk at any point of the list leaves the old list whole, or no list where there was
// none, and says which. Before, a member without a list was told its old list was kept.
TEST_F(DrucklisteTest, FullDiskIsReportedNotSuccess) {
  Calc_Durchlauftraeger();
  for (bool old_list : {true, false}) {
    SCOPED_TRACE(old_list ? "an old list" : "no list yet");
    std::remove("TEST_01.UXL");
    if (old_list) Write_File("TEST_01.UXL", "old list");
    for (long budget : {0L, 1L, 4096L, 20000L}) {
      Set_File_Fault(File_Fault::kWrite, 0, budget);
      EXPECT_EQ(Write_Druckliste(File_Stand()), 0) << budget;
      ASSERT_FALSE(Recorded_Messages().empty());
      const std::string& said = Recorded_Messages().back();
      EXPECT_TRUE(Contains(said, "kann nicht geschrieben werden"));
      EXPECT_TRUE(Contains(said, old_list ? "TEST_01.UXL: a write failed; the old list is kept"
                                          : "TEST_01.UXL: a write failed; no list was written, "
                                            "and there was none"))
          << said;
      EXPECT_EQ(File_Exists("TEST_01.UXL"), old_list);
      EXPECT_EQ(Read_File("TEST_01.UXL"), old_list ? "old list" : "");
    }
  }
}

// A device is never renamed over: /dev/full stays the device and the list is refused.
TEST_F(DrucklisteTest, DeviceAsListIsRefused) {
  std::snprintf(Job_Files.list_file_name, sizeof Job_Files.list_file_name, "/dev/full");
  Calc_Durchlauftraeger();
  EXPECT_EQ(Write_Druckliste(File_Stand()), 0);
  ASSERT_FALSE(Recorded_Messages().empty());
  EXPECT_TRUE(Contains(Recorded_Messages().back(), "it is a device, not a regular file"));
  struct stat st;
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(DrucklisteTest, ListThatCannotBeOpenedIsReported) {
  std::snprintf(Job_Files.list_file_name, sizeof Job_Files.list_file_name, "no/such/TEST_01.UXL");
  EXPECT_EQ(Write_Druckliste(File_Stand()), 0);
  ASSERT_FALSE(Recorded_Messages().empty());
  EXPECT_TRUE(Contains(Recorded_Messages().back(),
                       "kann nicht ge\x94"
                       "ffnet werden"));
}

TEST_F(DrucklisteTest, TextLeftOpenByAnAbandonedListDoesNotSpillIntoTheNext) {
  std::FILE* abandoned = std::tmpfile();
  UxlPrintf(abandoned, "half a line");
  std::fclose(abandoned);
  PROPTS_Switches[PROPTS_KOMMENTAR] = 0;
  const std::string list = Analyse_And_Write();
  const size_t para = list.find("#SHOWPARA");
  ASSERT_NE(para, std::string::npos);
  EXPECT_EQ(list.find("#END_OF_TEXT"), list.find("#END_OF_TEXT", para));
}

}  // namespace
