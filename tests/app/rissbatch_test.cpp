// A concrete beam with the crack check, from its job file through the batch run to its list:
// one span of 5 m, 30/50 cm, axis distance 5 cm, C30/37, Ø16, w_k 0.3 mm, no self-weight,
// g 5 and p 3 kN/m. EN 1992-1-1 with the German annex, host 99.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "bemess/stab_bemessung.h"
#include "support/testenv.h"

namespace {

class RissBatchTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    unsetenv("VARBX_APP");
    Reset_Program_State();
    Reset_Stahlbeton_Bemessung();
  }
  void TearDown() override {
    Reset_Stahlbeton_Bemessung();
    TempDirTest::TearDown();
  }
};

// M_Ed = (1.35 · 5 + 1.5 · 3) · 5² / 8 = 35.16 kNm: the bending design needs less than the
// crack minimum. Crack minimum of a bent rectangle (German annex, EN 1992-1-1 (7.1)):
// k_c 0.4, k 0.8, f_ct,eff = 0.65 · 2.8965 = 1.8827, A_ct = 30 · 25 = 750, phi_s* = 16 · 2.9 /
// 1.8827 = 24.645, sigma_s = sqrt(0.3 · 3.48e6 / 24.645) = 205.82 (Table 7.2DE):
// 0.4 · 0.8 · 1.8827 · 750 / 205.82 = 2.1954 cm² per face (the centric restraint gave 4.1164),
// raising both layers at every point.
TEST_F(RissBatchTest, CrackMinimumReachesTheList) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.n_felder_m1 = 0;
  JobData.L[0] = 5.0;
  JobData.h = 50.0;
  JobData.b = 30.0;
  JobData.r = 5.0;
  JobData.beton_klasse = 4;  // C30/37
  JobData.stab_riss = 5;     // Ø16
  JobData.wk = 0.3;
  JobData.eigengewicht_auto = 0;
  JobData.g = 5.0;
  JobData.p = 3.0;
  JobData.rissnachweis = 1;
  JobData.schubbemessung = 1;
  ASSERT_EQ(Set_Job_Files("RISS", 1), 1);
  Write_File("RISS_01.TXT", "Risstr\x84ger\n");
  ASSERT_NE(Write_Job_File(0), 0);

  // The same job in this process: every point carries the minimum in both layers.
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const Beam_Results_Struct& r = Beam_Results;
  EXPECT_EQ(r.bem_flags_alle, 0);
  EXPECT_NEAR(r.bem_as_min, 2.1954, 2e-4);
  ASSERT_GT(r.bem_n, 2);
  for (int i = 0; i < r.bem_n; ++i) {
    EXPECT_GE(r.bem_as_oben[i], 2.1954 - 2e-4) << r.bem_x[i];
    EXPECT_GE(r.bem_as_unten[i], 2.1954 - 2e-4) << r.bem_x[i];
  }

  // The batch run rewrites the list: the minimum band, nothing undetermined.
  std::remove("RISS_01.UXL");
  std::string err;
  ASSERT_EQ(Run_Varbx({"RISS", "x", "1", "x", "-refresh"}, &err), 0) << err;
  const std::string list = Read_File("RISS_01.UXL");
  EXPECT_NE(list.find("Mindestbewehrung zur Rissbreitenbegrenzung (EN 1992-1-1 7.3.2): 2.2 cm\xFD"),
            std::string::npos);
  EXPECT_EQ(list.find("nicht bestimmbar"), std::string::npos);
}

}  // namespace
