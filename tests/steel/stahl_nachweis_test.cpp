// The section check under mode pairs and options that the beam's interface does not pass:
// plastic methods that cannot run (on the cell path, without an extension, or for the
// section's plate model), the extended method through an extension, and the
// aluminium alloys of EN 1999-1-1.
#include "steel/stahl_nachweis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "steel/stahl_flags.h"
#include "steel/tsv_plates.h"
#include "steel_fixture.h"
#include "tsv_ex_fixture.h"
#include "zelkextr/alguete.h"

namespace {

class StahlNachweisTest : public SteelTest {
 protected:
  // The member section of the current profile, plastic method m (both halves of option
  // word 1) with a valid three-plate model of plate class 3.
  static Stahl_Section Plastic_Section(int m) {
    Stahl_Section s{};
    Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &s, 1);
    s.d[kSlot_Options] = static_cast<float>(m | m << 16) + 0.1f;
    Set_TSV_Plate_Word(s.d, kTSV_Model_Valid | 3);
    return s;
  }

  // The check of the section with the mode pair: status, utilisation and the report lines.
  struct Run {
    int32_t status;
    double u;
    std::string report;
  };
  static Run Check_Section(const Stahl_Mode& mode, Stahl_Section* s, double M, double V) {
    Run run{};
    double r[kResult_Count] = {};
    double* results[kResult_Count];
    for (int i = 0; i < kResult_Count; ++i) results[i] = &r[i];
    const double forces[8] = {0.0, 0.0, V, 0.0, M, 0.0, 0.0, 0.0};
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    Set_Stahl_Report_Stream(f);
    run.status =
        Check_Stahl_Section(&mode, forces, s, s->name, s->d, 1.0, results, 0, 0, nullptr, nullptr);
    Set_Stahl_Report_Stream(nullptr);
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) run.report += static_cast<char>(c);
    std::fclose(f);
    run.u = r[kResult_Utilisation];
    return run;
  }
};

// A plastic method that cannot run hands the section to the elastic check and says so.
TEST_F(StahlNachweisTest, PlasticMethodThatCannotRunFallsBackToTheElasticCheck) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
  const double elastic = Get_Stahl_Utilization(0.0, 80.0, 60.0);
  ASSERT_GT(elastic, 0.0);
  Beam_Options(1, 0);
  // The partial-internal-forces method on a plate model without plates cannot verify the
  // section; the strain iteration needs the solver's outline path, the extended method an
  // extension of the solver, and neither is there.
  const struct {
    int method;
    const char* line;
  } kCases[] = {
      {3,
       "   \xCE"
       "bDer Querschnitt kann nicht nachgewiesen werden !!!\xCEr\n"
       "   \xCE"
       "bDer Nachweis wird elastisch gef\x81hrt !!!\n"},
      {4,
       "   \xCE"
       "bUnbekannter Fehler\xCEr im Verfahren der Dehnungsiteration !!!\n"},
      {5,
       "   \xCE"
       "bUnbekannter Fehler\xCEr im Teilschnittgr\x94\xE1"
       "en-Verfahren !!!\n"},
  };
  const Stahl_Mode mode = {kCode_EC3, 0};
  for (const auto& c : kCases) {
    Stahl_Section s = Plastic_Section(c.method);
    if (c.method == 3) {
      float* plates = Get_TSV_Plate_Values(s.d);
      for (int i = 0; i < kTSV_Plate_Values; ++i) plates[i] = 0.0f;
    }
    const Run run = Check_Section(mode, &s, 80.0, 60.0);
    EXPECT_EQ(run.status & kStatus_Plastic_Failed, kStatus_Plastic_Failed) << c.method;
    EXPECT_TRUE(run.status & kStatus_Utilisation) << c.method;
    EXPECT_FALSE(run.status & kStatus_Limit_Moment) << c.method;
    EXPECT_DOUBLE_EQ(run.u, elastic) << c.method;
    EXPECT_NE(run.report.find(c.line), std::string::npos) << c.method << "\n" << run.report;
  }
}

// The extended method through the section check (method 5) with an extension installed on
// the outline path: the section's own values reach it as options (warping kept for IPE 300,
// whose I_T 100² / 2.4e6 = 0.08 cm⁶ is far below its I_w of about 126e3 cm⁶; left out for the
// tube, I_w = 0), the forces in kN and kNcm, the key 0.1 f_yd = 23.5 kN/cm² (S235, gamma 1).
// Its plastic utilisation becomes the check's, its limit moment 18000 kNcm = 180 kNm the
// check's limit moment, and the report lists the result.
TEST_F(StahlNachweisTest, ExtendedMethodThroughAnExtension) {
  Beam_Options(1, 0);
  const Stahl_Mode mode = {kCode_EC3, 0};
  for (const char* name : {"IPE300", "RO168.3X5"}) {
    SCOPED_TRACE(name);
    DWQB_Outline_Switch = 1;
    ASSERT_EQ(Set_Stahl_Profile(0, name), 1);
    Test_Extension x;
    x.U_pl = 0.42;
    x.lines[0].id = 3;
    x.lines[0].sub = -1;
    x.lines[0].N = -12.5;
    Stahl_Section s = Plastic_Section(5);
    const Run run = Check_Section(mode, &s, 80.0, 60.0);
    DWQB_Outline_Switch = 0;
    ASSERT_EQ(x.calls, 1);
    EXPECT_EQ(x.key, 23.5);
    EXPECT_EQ(x.forces[4], 8000.0);
    EXPECT_EQ(x.forces[2], 60.0);
    EXPECT_EQ(x.options.flags, std::string(name) == "IPE300" ? 0 : kTSV_EX_No_Warping);
    EXPECT_EQ(x.options.d, 100.0);
    EXPECT_DOUBLE_EQ(x.options.y_M, DWQB_Section_Values[kDWQB_YM]);
    EXPECT_FALSE(run.status & kStatus_Plastic_Failed);
    EXPECT_TRUE(run.status & kStatus_Limit_Moment);
    EXPECT_DOUBLE_EQ(run.u, 0.42);
    EXPECT_NE(run.report.find("   max. Lastfaktor (plast.): f\xCE\\pl\xCEr = 1.250\n"
                              "   Ausnutzung:  U\xCE\\pl\xCEr = 0.420\n"),
              std::string::npos)
        << run.report;
    EXPECT_NE(run.report.find("     3:   N = -12.50,"), std::string::npos) << run.report;
  }
}

// EN 1999-1-1: the comparison stress against f_0 / gamma_M with the raise sqrt(1.2) of an
// aluminium check; the same stresses as the steel check of the profile.
TEST_F(StahlNachweisTest, AluminiumAlloyWithItsProofStrength) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
  const double steel = Get_Stahl_Utilization(0.0, 80.0, 60.0);  // S235: sigma_v / 235
  ASSERT_GT(steel, 0.0);
  Stahl_Section s{};
  Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &s, 1);
  s.grade = 42;  // 6082 T6/T651 up to 6 mm: f_0 = 260 N/mm²
  const Run run = Check_Section({kCode_EC9, 0}, &s, 80.0, 60.0);
  EXPECT_TRUE(run.status & kStatus_Utilisation);
  EXPECT_NEAR(run.u, steel * 235.0 / (260.0 * std::sqrt(1.2)), 1e-9);
}

// Every built-in alloy has its strengths: the check is determined for each id. The same
// stresses against f_0 / gamma_M give utilisations in the inverse ratio of the proof strengths:
// 3004 H24/H34 (EN 1999-1-1 Table 3.2a, t <= 3: f_0 = 170) against 6082 T6/T651 (f_0 = 260).
TEST_F(StahlNachweisTest, EveryBuiltInAlloyCanBeChecked) {
  Beam_Options(2, 1);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
  Stahl_Section s{};
  Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &s, 1);
  const Stahl_Mode mode = {kCode_EC9, 0};
  s.grade = 42;
  const Run reference = Check_Section(mode, &s, 80.0, 60.0);
  ASSERT_TRUE(reference.status & kStatus_Utilisation);
  s.grade = 1;
  const Run run = Check_Section(mode, &s, 80.0, 60.0);
  EXPECT_TRUE(run.status & kStatus_Utilisation);
  EXPECT_TRUE(run.status & kStatus_Classes);
  EXPECT_NEAR(run.u, reference.u * 260.0 / 170.0, 1e-9);
  for (int32_t id = 0; id < kAlGueteRows; ++id) {
    s.grade = id;
    const Run r = Check_Section(mode, &s, 80.0, 60.0);
    EXPECT_TRUE(r.status & kStatus_Utilisation) << "alloy " << id;
    EXPECT_NEAR(r.u, reference.u * 260.0 / Get_AlGuete_f0(id), 1e-9) << "alloy " << id;
  }
}

}  // namespace
