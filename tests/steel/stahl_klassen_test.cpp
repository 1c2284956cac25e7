// Cross-section classes against EN 1993-1-1 Table 5.2 (k_sigma of EN 1993-1-5 Table 4.2),
// the aluminium limits of EN 1999-1-1 Table 6.2, the alloys, and the check flags.
#include "steel/stahl_klassen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/jobdata.h"
#include "steel/stahl_flags.h"
#include "steel/tsv_plates.h"
#include "steel_fixture.h"
#include "zelkextr/alguete.h"

namespace {

// Limits of one plate under end stresses s1, s2 (N/mm², tension positive), S235 at f_yd.
Plate_Result Plate(int kind, double s1, double s2, int code = 1, int flags = 0, double fy = 235.0) {
  Plate_Input in = {code, flags, kind, fy, code == 2 ? 70000.0 : 210000.0, fy, s1, s2, 1.0};
  Plate_Result r;
  EXPECT_EQ(Calc_Plate_Class(&in, &r), 1);
  return r;
}

TEST(PlateClass, InternalPartsOfTable52) {
  // Bending (psi = -1): 72 eps, 83 eps, 124 eps (42 eps / 0.34).
  Plate_Result r = Plate(kPlate_Internal, -235.0, 235.0);
  EXPECT_DOUBLE_EQ(r.psi, -1.0);
  EXPECT_DOUBLE_EQ(r.alpha, 0.5);
  EXPECT_NEAR(r.limit[0], 72.0, 1e-9);
  EXPECT_NEAR(r.limit[1], 83.0, 1e-9);
  EXPECT_NEAR(r.limit[2], 42.0 / 0.34, 1e-9);
  // Compression (psi = 1): 33 eps, 38 eps, 42 eps.
  r = Plate(kPlate_Internal, -300.0, -300.0);
  EXPECT_NEAR(r.limit[0], 33.0, 1e-9);
  EXPECT_NEAR(r.limit[1], 38.0, 1e-9);
  EXPECT_NEAR(r.limit[2], 42.0, 1e-9);
  // S355: eps = 0.81.
  r = Plate(kPlate_Internal, -400.0, -400.0, 1, 0, 355.0);
  EXPECT_NEAR(r.limit[0], 33.0 * std::sqrt(235.0 / 355.0), 1e-9);
  // Stress ratios below -1 count as -1.
  r = Plate(kPlate_Internal, -235.0, 500.0);
  EXPECT_DOUBLE_EQ(r.psi, -1.0);
  // Tension: no limits.
  r = Plate(kPlate_Internal, 100.0, 100.0);
  EXPECT_EQ(r.psi, -1000.0);
  EXPECT_EQ(r.alpha, 0.0);
  EXPECT_EQ(r.limit[2], 0.0);
}

TEST(PlateClass, OutstandsAndTubesOfTable52) {
  // Outstand in compression: 9 eps, 10 eps, 21 eps sqrt(0.43) (k_sigma at psi = 1).
  Plate_Result r = Plate(kPlate_Free_First, -300.0, -300.0);
  EXPECT_NEAR(r.k_sigma, 0.43, 1e-12);
  EXPECT_NEAR(r.limit[0], 9.0, 1e-9);
  EXPECT_NEAR(r.limit[1], 10.0, 1e-9);
  EXPECT_NEAR(r.limit[2], 21.0 * std::sqrt(0.43), 1e-9);
  // Tip in tension, root in compression (psi = -1 after ordering): 9 eps / (alpha^1.5),
  // k_sigma = 1.7 + 5 + 17.1.
  r = Plate(kPlate_Free_First, 200.0, -200.0);
  EXPECT_NEAR(r.alpha, 0.5, 1e-12);
  EXPECT_NEAR(r.k_sigma, 23.8, 1e-9);
  EXPECT_NEAR(r.limit[0], 9.0 / std::pow(0.5, 1.5), 1e-9);
  // Tube: d/t <= 50 eps², 70 eps², 90 eps².
  r = Plate(kPlate_Tube, -300.0, -300.0, 1, 0, 355.0);
  EXPECT_NEAR(r.limit[0], 50.0 * 235.0 / 355.0, 1e-9);
  EXPECT_NEAR(r.limit[2], 90.0 * 235.0 / 355.0, 1e-9);
  // Below f_yd the class-3 limit grows with eps sqrt(f_yd / sigma) (EN 1993-1-1, 5.5.2(9)).
  r = Plate(kPlate_Internal, -58.75, -58.75, 1, kClass_Stress_Dependent);
  EXPECT_NEAR(r.limit[2], 84.0, 1e-9);
  EXPECT_NEAR(r.limit[0], 33.0, 1e-9);
}

TEST(PlateClass, AluminiumOfTable62) {
  // Class A, not welded, f0 = 250: eps = 1; internal part in compression 11, 16, 22.
  Plate_Result r = Plate(kPlate_Internal, -250.0, -250.0, 2, 0, 250.0);
  EXPECT_NEAR(r.limit[0], 11.0, 1e-9);
  EXPECT_NEAR(r.limit[2], 22.0, 1e-9);
  // Class B, welded outstand: 3, 3.5, 4.
  r = Plate(kPlate_Free_First, -250.0, -250.0, 2, kClass_Alu_B | kClass_Welded, 250.0);
  EXPECT_NEAR(r.limit[1], 3.5, 1e-9);
  // Internal part in bending: eta = 0.7 + 0.3 psi = 0.4.
  r = Plate(kPlate_Internal, -250.0, 250.0, 2, 0, 250.0);
  EXPECT_NEAR(r.limit[0], 11.0 / 0.4, 1e-9);
}

TEST(Alloys, TableRowsAndDefaults) {
  const AlGuete* a = Get_AlGuete(42);
  EXPECT_STREQ(a->name, "6082 T6/T651 \xF3 6");
  EXPECT_EQ(a->f0, 260.0);
  EXPECT_EQ(a->fu_haz, 185.0);
  EXPECT_EQ(Get_AlGuete_f0(12), 35.0);
  EXPECT_EQ(Is_AlGuete_Class_B(0), 1);
  EXPECT_EQ(Is_AlGuete_Class_B(96), 0);
  double G;
  EXPECT_EQ(Get_AlGuete_E_G(31, &G), 70000.0);
  EXPECT_EQ(G, 27000.0);
  EXPECT_STREQ(Get_AlGuete(59)->name, "6060 T6 \xF3 15");
  EXPECT_STREQ(Get_AlGuete(96)->name, "6082 T6 (T)");
  for (int32_t id : {97, 0x8005}) {
    EXPECT_STREQ(Get_AlGuete(id)->name, "?????");
    EXPECT_EQ(Is_AlGuete_Class_B(id), 0);
    EXPECT_EQ(Get_AlGuete_f0(id), 180.0);
  }
  EXPECT_EQ(Find_User_AlGuete(0x8005), -1);
}

class SectionClassTest : public SteelTest {};

// Whole sections at the design strength (eps' = eps): the largest c/t of each group against
// the class-3 limits of Table 5.2, with the c/t of the profile's plates.
TEST_F(SectionClassTest, IpeAndHollowSectionInBending) {
  Beam_Options(2, 1);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
  const Table ipe = Lookup("IPE300");
  Point p = Check(200.0, 0.0);
  ASSERT_GT(p.r[kResult_Utilisation], 1.0);
  ASSERT_TRUE(p.status & kStatus_Classes);
  const double web = (ipe.h() - 2 * ipe.tf() - 2 * ipe.r()) / ipe.tw();
  const double flange = (ipe.b() / 2 - ipe.tw() / 2 - ipe.r()) / ipe.tf();
  EXPECT_NEAR(p.r[kResult_Internal], web / (42.0 / 0.34), 1e-4);                // web in bending
  EXPECT_NEAR(p.r[kResult_Outstand], flange / (21.0 * std::sqrt(0.43)), 1e-4);  // flange
  // Hollow section 100 x 5: the compressed wall governs, c/t = (100 - 4 x 5) / 5 = 16 < 42.
  ASSERT_EQ(Set_Stahl_Profile(0, "QR100X5"), 1);
  p = Check(50.0, 0.0);
  ASSERT_GT(p.r[kResult_Utilisation], 1.0);
  EXPECT_NEAR(p.r[kResult_Internal], 16.0 / 42.0, 1e-6);
  EXPECT_EQ(p.r[kResult_Outstand], 0.0);
  // Without the c/t switch no classification.
  Beam_Options(2, 0);
  EXPECT_FALSE(Check(50.0, 0.0).status & kStatus_Classes);
}

// Check flags of EN 1993-1-1 from the options of the interface.
TEST_F(SectionClassTest, CheckFlagsOfTheInterfaceOptions) {
  const Stahl_Mode mode = {kCode_EC3, 0};
  Stahl_Section s{};
  Querschnitt_Def def;
  for (int ct : {1, 0}) {
    Beam_Options(2, ct);
    ASSERT_EQ(Set_Stahl_Profile(0, "IPE300"), 1);
    Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &s, 1);
    EXPECT_EQ(Make_Stahl_Check_Flags(&mode, &s, s.name, s.d, 0), ct ? 0x1010 : 0x10);
  }
  Beam_Options(1, 0);
  def = Stahl_Profile_Def;
  Make_Stahl_Section(&def, 0.0, &s, 1);  // IPE300: three plates, shear after EN 1993-1-1 6.2.8
  EXPECT_EQ(Get_TSV_Plate_Word(s.d), kTSV_Model_Valid | kTSV_EN_Shear | 0x10 | 3);
  EXPECT_EQ(Make_Stahl_Check_Flags(&mode, &s, s.name, s.d, 0), 0x300000);
  ASSERT_EQ(Set_Stahl_Profile(0, "L100X10"), 1);
  Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &s, 1);
  EXPECT_EQ(Make_Stahl_Check_Flags(&mode, &s, s.name, s.d, 0), 0x10);  // no three-plate model
  Set_TSV_Plate_Word(s.d, kTSV_Model_Valid | 0x10 | 5);  // a class the method does not cover
  EXPECT_EQ(Make_Stahl_Check_Flags(&mode, &s, s.name, s.d, 0), 0x10);
  // Material values without a mode pair.
  double G = 0.0;
  EXPECT_EQ(Get_Material_fy(nullptr, 0x10005, 10.0), 235.0);
  EXPECT_EQ(Get_Material_E_G(nullptr, 0x10005, &G), 210000.0);
  EXPECT_EQ(G, 81000.0);
  EXPECT_EQ(Get_Material_Id(nullptr, 7), 0x10007);
  EXPECT_EQ(Get_Material_fy(&mode, 0x10005, 50.0), 215.0);
  EXPECT_EQ(Get_Profil_Value_Mode(12, 1), 7);
  EXPECT_EQ(Get_Profil_Value_Mode(1, 0), 4);
}

}  // namespace
