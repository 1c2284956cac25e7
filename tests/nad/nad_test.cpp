#include "nad/nad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "material/matmode.h"
#include "nad/annex_text.h"
#include "nad/nadfile.h"
#include "support/testenv.h"

namespace {

using annex_text::Written;

// A fresh start of the annex module in a temporary folder.
class ActiveAnnexTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Reset_NAD_Module();
  }
  void TearDown() override {
    Reset_NAD_Module();
    TempDirTest::TearDown();
  }
  // Points DATA at a folder of this test holding the given annex files.
  void Use_Data_Folder(const std::map<std::string, std::string>& annex_files) {
    std::filesystem::create_directories(dir_ + "/data/NAD");
    for (const auto& [name, text] : annex_files) Write_File(dir_ + "/data/NAD/" + name, text);
    setenv("DATA", (dir_ + "/data").c_str(), 1);
  }
};

// The shipped German annex, started fresh: published values of the German national
// annexes that differ from the recommended ones.
TEST_F(ActiveAnnexTest, FreshStartWithTheShippedDataGivesTheGermanAnnex) {
  const NAD_EC5_Data* ec5 = Get_NAD_EC5();
  const NAD_Data* annex = Get_NAD_Active();
  EXPECT_STREQ(annex->name, "Deutschland");
  EXPECT_NE(annex->annex_code, 0);
  EXPECT_NE(annex->base_code, kNadStandardBaseCode);
  // The header's annex code selects the national rules in every block.
  EXPECT_EQ(ec5->annex_code, annex->annex_code);
  EXPECT_EQ(annex->ec2.annex_code, annex->annex_code);
  EXPECT_EQ(annex->ec3.annex_code, annex->annex_code);
  EXPECT_EQ(annex->ec6.annex_code, annex->annex_code);
  EXPECT_EQ(annex->ec9.annex_code, annex->annex_code);

  // DIN EN 1995-1-1/NA: gamma_M 1.3 for glued laminated timber (recommended 1.25) and for
  // every other timber product; f_v,k of glued laminated timber 3.5 N/mm^2.
  for (double g : ec5->gamma_m) EXPECT_DOUBLE_EQ(g, 1.3);
  EXPECT_EQ(ec5->shear_rule, 2);
  EXPECT_DOUBLE_EQ(ec5->k_mod[3][2], 0.7);  // EN 1995-1-1 Table 3.1 is kept
  EXPECT_DOUBLE_EQ(ec5->k_def[2], 2.0);

  const NAD_EC2_Data* ec2 = Get_NAD_EC2();
  EXPECT_EQ(ec2, &annex->ec2);
  // DIN EN 1992-1-1/NA 2.4.2.4: gamma_C 1.3 in accidental situations.
  EXPECT_DOUBLE_EQ(ec2->gamma_c[0], 1.5);
  EXPECT_DOUBLE_EQ(ec2->gamma_c[3], 1.3);
  EXPECT_DOUBLE_EQ(ec2->gamma_s[3], 1.0);
  // 3.1.6: alpha_cc = alpha_ct = 0.85; 11.3.5: 0.75 for lightweight concrete.
  EXPECT_DOUBLE_EQ(ec2->alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(ec2->alpha_ct, 0.85);
  EXPECT_DOUBLE_EQ(ec2->alpha_lcc, 0.75);
  // 5.8.6(3): gamma_cE = 1.5; 6.2.2: C_Rd,c = 0.15/gamma_c, k1 = 0.12; 6.2.3: cot theta
  // from 1.0 to 3.0, nu_1 = 0.75.
  EXPECT_DOUBLE_EQ(ec2->gamma_ce, 1.5);
  EXPECT_DOUBLE_EQ(ec2->crdc, 0.15);
  EXPECT_DOUBLE_EQ(ec2->k1_sigma, 0.12);
  EXPECT_DOUBLE_EQ(ec2->cot_theta_min, 1.0);
  EXPECT_DOUBLE_EQ(ec2->cot_theta_max, 3.0);
  EXPECT_DOUBLE_EQ(ec2->nu_3, 0.75);
  EXPECT_EQ(ec2->nu3_mode, 1);
  // NDP 6.2.2 (6): nu = 0.675 in V_Ed <= 0.5 b_w d nu f_cd; NDP 6.3.2 (4): nu = 0.525 nu_2 of
  // the torsion struts; both as they stand, not times (1 - f_ck/250). 9.2.2 (5): rho_w,min =
  // 0.16 f_ctm / f_yk.
  EXPECT_DOUBLE_EQ(ec2->nu_1, 0.675);
  EXPECT_DOUBLE_EQ(ec2->nu_2, 0.525);
  EXPECT_EQ(ec2->nu_mode, 1);
  EXPECT_DOUBLE_EQ(ec2->rho_w_min_factor, 0.16);
  // 5.5: moment redistribution 0.64 + 0.8 x_u/d, at least 0.7 / 0.85 by steel ductility.
  EXPECT_DOUBLE_EQ(ec2->redist_k1, 0.64);
  EXPECT_DOUBLE_EQ(ec2->redist_k2, 0.8);
  EXPECT_DOUBLE_EQ(ec2->redist_k6, 0.85);
  // 7.3.4(3): s_r,max = phi / (3.6 rho_p,eff): k3 = 0, k4 = 1/3.6.
  EXPECT_DOUBLE_EQ(ec2->k3_crack, 0.0);
  EXPECT_NEAR(ec2->k4_crack, 1.0 / 3.6, 1e-6);
  // 6.2.5(1): joints, nu = 0.70, 0.50, 0.20, 0 and c = 0 for very smooth joints.
  EXPECT_DOUBLE_EQ(ec2->joint_nu[0], 0.7);
  EXPECT_DOUBLE_EQ(ec2->joint_nu[3], 0.0);
  EXPECT_DOUBLE_EQ(ec2->joint_c[3], 0.0);
  // Table 4.4DE: c_min,dur XC1 10 mm, XC4 25 mm, XD/XS 40 mm (in cm).
  EXPECT_DOUBLE_EQ(ec2->c_min_dur[2], 1.0);
  EXPECT_DOUBLE_EQ(ec2->c_min_dur[5], 2.5);
  EXPECT_DOUBLE_EQ(ec2->c_min_dur[11], 4.0);
  EXPECT_EQ(ec2->version, kNadEC2Version);

  // DIN EN 1993-1-1/NA: gamma_M1 = 1.1.
  EXPECT_DOUBLE_EQ(annex->ec3.ec3_1.gamma_m[0][0], 1.0);
  EXPECT_DOUBLE_EQ(annex->ec3.ec3_1.gamma_m[0][1], 1.1);
  EXPECT_DOUBLE_EQ(annex->ec3.ec3_1.gamma_m[0][2], 1.25);
}

TEST_F(ActiveAnnexTest, WithoutDataSetTheShippedFolderServes) {
  unsetenv("DATA");
  EXPECT_EQ(Get_NAD_EC5()->shear_rule, 2);
  EXPECT_STREQ(Get_NAD_Active()->name, "Deutschland");
}

TEST_F(ActiveAnnexTest, SecondRequestReturnsTheSameBlockAndReadsNoFile) {
  Use_Data_Folder({{"Deutschland.NAD", Read_File(Source_Path("data/NAD/Deutschland.NAD"))}});
  const NAD_EC5_Data* first = Get_NAD_EC5();
  const NAD_EC2_Data* ec2 = Get_NAD_EC2();
  std::filesystem::remove(dir_ + "/data/NAD/Deutschland.NAD");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Get_NAD_EC5(), first);
  EXPECT_EQ(Get_NAD_EC2(), ec2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(first->shear_rule, 2);
}

// Values derived from the active annex are kept while its write count stands: reading
// leaves the count, every write of the annex (reset, load, back to the start) moves it.
TEST_F(ActiveAnnexTest, WriteCountMovesWithEveryWriteOnly) {
  Get_NAD_EC2();
  unsigned long long n = Get_NAD_Stand();
  Get_NAD_EC2();
  Get_NAD_Active();
  EXPECT_EQ(Get_NAD_Stand(), n);
  const std::pair<const char*, void (*)()> writes[] = {
      {"reset", [] { Reset_NAD(); }},
      {"load", [] { Activate_NAD(); }},
      {"start", [] { Reset_NAD_Module(); }},
  };
  for (const auto& [what, write] : writes) {
    SCOPED_TRACE(what);
    write();
    Get_NAD_EC2();
    EXPECT_NE(Get_NAD_Stand(), n);
    n = Get_NAD_Stand();
  }
}

TEST_F(ActiveAnnexTest, MissingAnnexFallsBackToTheStandardSetAndSaysSoOnce) {
  Use_Data_Folder({});
  testing::internal::CaptureStderr();
  const NAD_EC2_Data* ec2 = Get_NAD_EC2();
  const NAD_EC5_Data* ec5 = Get_NAD_EC5();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Deutschland"), std::string::npos);
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;  // one line

  NAD_EC2_Data standard{};
  Init_NAD_EC2(kNadFamilyEurocode, &standard);
  EXPECT_TRUE(*ec2 == standard);
  EXPECT_EQ(ec2->annex_code, 0);
  EXPECT_EQ(ec5->shear_rule, 1);
  EXPECT_EQ(Get_NAD_Active()->base_code, kNadStandardBaseCode);
  EXPECT_STREQ(Get_NAD_Active()->name, "EC-Standard");
  // EN 1992-1-1 recommended values of the standard set.
  EXPECT_DOUBLE_EQ(ec2->alpha_cc, 1.0);
  EXPECT_DOUBLE_EQ(ec2->gamma_c[3], 1.2);
  EXPECT_DOUBLE_EQ(ec2->lambda_lim_factor, 20 * 0.7 * 1.1 * 0.7);
}

TEST_F(ActiveAnnexTest, UnreadableOrNegativeAnnexesFallBack) {
  for (const char* text : {"garbage\n",
                           "NAD/Version 1\n -4 \xAE"
                           "Deutschland\xAF 3\n"}) {
    Reset_NAD_Module();
    Use_Data_Folder({{"Deutschland.NAD", text}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(Get_NAD_Active()->base_code, kNadStandardBaseCode) << text;
    EXPECT_EQ(Get_NAD_EC5()->annex_code, 0) << text;
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << text;
  }
}

TEST_F(ActiveAnnexTest, HeaderAnnexCodeReplacesTheSections) {
  NAD_Data annex;
  Init_NAD_Standard(&annex);
  annex.base_code = 30;
  annex.annex_code = 5;  // the EC5 section itself holds 0
  std::string text = Written([&](std::FILE* f) { Write_NAD(f, &annex); });
  // Without its EC0 section: that block keeps the standard values.
  const size_t ec0 = text.find("#EC0"), ec2 = text.find("#EC2");
  text.erase(ec0, ec2 - ec0);
  Use_Data_Folder({{"Deutschland.NAD", text}});
  EXPECT_EQ(Get_NAD_EC5()->annex_code, 5);
  EXPECT_EQ(Get_NAD_EC2()->annex_code, 5);
  EXPECT_EQ(Get_NAD_Active()->ec6.annex_code, 5);
  EXPECT_EQ(Get_NAD_Active()->base_code, 30);
  NAD_Data standard;
  Init_NAD_Standard(&standard);
  EXPECT_TRUE(Get_NAD_Active()->ec0 == standard.ec0);
}

TEST_F(ActiveAnnexTest, FirstRequestConvertsTheOldStoreOnce) {
  EXPECT_FALSE(File_Exists(dir_ + "/dram/NADS"));
  Get_NAD_EC2();
  EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/dram/NADS"));
}

TEST_F(ActiveAnnexTest, LoadNadReportsItsResult) {
  NAD_Data annex;
  Init_NAD_Standard(&annex);
  EXPECT_EQ(Load_NAD("Deutschland", &annex), 1);
  EXPECT_EQ(annex.ec5.annex_code, annex.annex_code);
  const NAD_Data loaded = annex;
  EXPECT_EQ(Load_NAD("Atlantis", &annex), 0);
  EXPECT_TRUE(annex == loaded);
}

// --- the standard set and the EC2 initial values -----------------------------------------

TEST(StandardSet, HeaderAndInitialValues) {
  NAD_Data a;
  Init_NAD_Standard(&a);
  EXPECT_EQ(a.base_code, 19);
  EXPECT_EQ(a.annex_code, 0);
  EXPECT_STREQ(a.name, "EC-Standard");
  EXPECT_EQ(a.ec5.shear_rule, 1);
  // EN 1995-1-1 Table 3.1: k_mod of service class 3, short-term loading; Table 3.2: k_def.
  EXPECT_DOUBLE_EQ(a.ec5.k_mod[3][2], 0.7);
  EXPECT_DOUBLE_EQ(a.ec5.k_def[2], 2.0);
  // EN 1990 Table A1.1: psi of imposed loads category A, wind, snow below 1000 m.
  EXPECT_DOUBLE_EQ(a.ec0.psi[0][0], 0.7);
  EXPECT_DOUBLE_EQ(a.ec0.psi[0][2], 0.3);
  EXPECT_DOUBLE_EQ(a.ec0.psi[8][1], 0.2);
  EXPECT_DOUBLE_EQ(a.ec0.psi[6][0], 0.5);
  // Table A1.2(B): gamma_G,sup 1.35, gamma_G,inf 1.0, gamma_Q 1.5.
  EXPECT_DOUBLE_EQ(a.ec0.building_factors[0][0][0], 1.35);
  EXPECT_DOUBLE_EQ(a.ec0.building_factors[0][0][1], 1.0);
  EXPECT_DOUBLE_EQ(a.ec0.building_factors[0][1][0], 1.5);
  // The further groups of both factor tables: 1.0 where the first group has a factor.
  EXPECT_EQ(a.ec0.building_factors[3][1][0], 1.0);
  EXPECT_EQ(a.ec0.building_factors[3][1][1], 0.0);
  EXPECT_EQ(a.ec0.bridge_factors[2][8][0], 1.0);
  EXPECT_EQ(a.ec0.bridge_factors[2][13][0], 0.0);
  // EN 1993-1-1 6.1: gamma_M0 1.0, gamma_M1 1.0, gamma_M2 1.25 (recommended).
  EXPECT_DOUBLE_EQ(a.ec3.ec3_1.gamma_m[0][1], 1.0);
  EXPECT_DOUBLE_EQ(a.ec3.ec3_1.gamma_m[0][2], 1.25);
  // No partial factor of 0 in the masonry and aluminium blocks.
  for (double f : a.ec6.factors) EXPECT_GT(f, 0.0);
  for (double f : a.ec9.partial_factors) EXPECT_GT(f, 0.0);
}

class InitEC2 : public ::testing::Test {
 protected:
  void TearDown() override { Set_StahlBeton_Modus(0); }
};

TEST_F(InitEC2, FamiliesAndTheModeWord) {
  NAD_EC2_Data eurocode{}, bridge{};
  Init_NAD_EC2(4, &eurocode);
  Init_NAD_EC2(21, &bridge);
  EXPECT_TRUE(eurocode == bridge);
  EXPECT_DOUBLE_EQ(eurocode.crdc, 0.18);  // EN 1992-1-1 6.2.2 recommended
  EXPECT_DOUBLE_EQ(eurocode.k1_sigma, 0.15);
  EXPECT_DOUBLE_EQ(eurocode.cot_theta_max, 2.5);
  EXPECT_DOUBLE_EQ(eurocode.redist_k1, 0.44);    // 5.5(4)
  EXPECT_DOUBLE_EQ(eurocode.c_min_dur[5], 3.0);  // Table 4.4N, XC4, S4
  EXPECT_STREQ(eurocode.exposure_names[1], "X0 ");
  EXPECT_STREQ(eurocode.situation_names[3],
               "au\xE1"
               "ergew\x94hnlich");
  EXPECT_STREQ(eurocode.joint_names[3], "sehr glatt");

  Set_StahlBeton_Modus(1);
  NAD_EC2_Data din1{};
  Init_NAD_EC2(1, &din1);
  for (int family : {0, 2, 3, 5, 22}) {
    NAD_EC2_Data other{};
    Init_NAD_EC2(family, &other);
    EXPECT_TRUE(other == din1) << family;
  }
  EXPECT_FALSE(din1 == eurocode);
  EXPECT_DOUBLE_EQ(din1.joint_c[0], 2.4);
  // The bridge set of the other families is their normal-concrete set.
  EXPECT_DOUBLE_EQ(din1.cot_theta_min_br, din1.cot_theta_min);
  EXPECT_EQ(din1.nu3_mode_br, din1.nu3_mode);

  Set_StahlBeton_Modus(0);
  NAD_EC2_Data din0{};
  Init_NAD_EC2(1, &din0);
  EXPECT_DOUBLE_EQ(din0.joint_c[3], 0.0);
  const double nu[4] = {0.7, 0.5, 0.2, 0.0};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(din0.joint_nu[i], nu[i]);

  Init_NAD_EC2(4, nullptr);  // ignored
}

TEST_F(InitEC2, UnsetCellsKeepTheBlocksValues) {
  NAD_EC2_Data b{};
  b.r_inf_2 = 0.93;
  b.stress_k1 = 0.55;
  b.r_sup_1 = 1.07;
  Init_NAD_EC2(4, &b);
  EXPECT_DOUBLE_EQ(b.r_inf_2, 0.93);
  EXPECT_DOUBLE_EQ(b.stress_k1, 0.6);
  b.stress_k1 = 0.55;
  Init_NAD_EC2(1, &b);
  EXPECT_DOUBLE_EQ(b.stress_k1, 0.55);
  EXPECT_DOUBLE_EQ(b.r_sup_1, 1.05);  // from the Eurocode fill before
  EXPECT_EQ(b.version, 1);
}

TEST(CopyEC2, KeepsVersionAndTheTwoUnnamedParameters) {
  NAD_EC2_Data source{}, target{};
  Init_NAD_EC2(4, &source);
  source.version = 18;
  source.par_112 = 3.0;
  source.par_113 = 4.0;
  source.alpha_cc = 0.85;
  std::snprintf(source.exposure_names[5], sizeof source.exposure_names[5], "X");
  Init_NAD_EC2(1, &target);
  target.version = 5;
  target.par_112 = 7.0;
  Copy_NAD_EC2(&target, &source);
  EXPECT_EQ(target.version, 5);
  EXPECT_DOUBLE_EQ(target.par_112, 7.0);
  EXPECT_DOUBLE_EQ(target.par_113, 0.0);
  EXPECT_DOUBLE_EQ(target.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(target.crdc, source.crdc);
  for (int i = 0; i < kNadExposureClasses; ++i)
    EXPECT_STREQ(target.exposure_names[i], source.exposure_names[i]);
  // Up to the terminating zero: the rest of the old "XC4" stays behind it.
  EXPECT_EQ(target.exposure_names[5][2], '4');
  Copy_NAD_EC2(nullptr, &source);
  Copy_NAD_EC2(&target, nullptr);
}

}  // namespace
