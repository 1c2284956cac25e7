// Cross-section classes against EN 1993-1-1 Table 5.2 (k_sigma of EN 1993-1-5 Table 4.2),
// the aluminium limits of EN 1999-1-1 Table 6.2, the alloys, and the check flags.
#include "steel/stahl_klassen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
  // sigma = 235 / 4: eps' = 2 eps, 42 eps' = 84; the class-3 limit with eps itself stays 42.
  r = Plate(kPlate_Internal, -58.75, -58.75, 1, kClass_Stress_Dependent);
  EXPECT_NEAR(r.limit[2], 84.0, 1e-9);
  EXPECT_NEAR(r.limit_3_eps, 42.0, 1e-9);
  EXPECT_NEAR(r.limit[0], 33.0, 1e-9);
  // A tube of S460 at 230 N/mm² (half f_yd): 90 eps'² = 90 (235 / 460) 2 = 91.96, with eps
  // itself 90 (235 / 460) = 45.98.
  r = Plate(kPlate_Tube, -230.0, -230.0, 1, kClass_Stress_Dependent, 460.0);
  EXPECT_NEAR(r.limit[2], 180.0 * 235.0 / 460.0, 1e-9);
  EXPECT_NEAR(r.limit_3_eps, 90.0 * 235.0 / 460.0, 1e-9);
  // Without the stress-dependent limit both are the same.
  r = Plate(kPlate_Tube, -230.0, -230.0, 1, 0, 460.0);
  EXPECT_NEAR(r.limit_3_eps, r.limit[2], 1e-12);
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

// Rows of the published tables of EN 1999-1-1:2007 (characteristic values, N/mm² and %).
TEST(Alloys, PublishedTableValues) {
  struct Row {
    int32_t id;
    const char* source;
    double t_min, t_max, f0, fu, A, f0_haz, fu_haz, rho0, rhou;
    const char* cls;
    double n;
  };
  const Row rows[] = {
      {3, "Table 3.2a, EN AW-3004 H26/H36, t <= 3", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, "B",
       20},
      {10, "Table 3.2a, EN AW-3103 H16, t <= 4", 0, 4, 145, 160, 1, 40, 90, 0.28, 0.56, "B", 48},
      {21, "Table 3.2a, EN AW-5049 O/H111, t <= 100", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6},
      {30, "Table 3.2a, EN AW-5083 O/H111, t <= 50", 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6},
      {34, "Table 3.2a, EN AW-5083 H14, t <= 25", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A",
       22},
      {37, "Table 3.2a, EN AW-6061 T6/T651, t <= 12.5", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.60,
       "A", 23},
      {43, "Table 3.2a, EN AW-6082 T6/T651, 6 < t <= 12.5", 6.001, 12.5, 255, 300, 9, 125, 185,
       0.49, 0.62, "A", 27},
      {46, "Table 3.2a, EN AW-7020 T651, t <= 40", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.80, "A",
       19},
      {52, "Table 3.2b, EN AW-5083 H12/22/32 DT, t <= 10", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96,
       "B", 14},
      {58, "Table 3.2b, EN AW-6060 T5 EP, 5 < t <= 25", 5.001, 25, 100, 140, 8, 50, 80, 0.50, 0.57,
       "B", 14},
      {66, "Table 3.2b, EN AW-6061 T6 EP/ET/ER/B, t <= 25", 0, 25, 240, 260, 8, 115, 175, 0.48,
       0.67, "A", 55},
      {71, "Table 3.2b, EN AW-6063 T6 DT, t <= 20", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.50, "A",
       31},
      {78, "Table 3.2b, EN AW-6005A T6 EP/H ET, t <= 5", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65,
       "A", 26},
      {83, "Table 3.2b, EN AW-6082 T6 EP/O, t <= 5", 0, 5, 250, 290, 8, 125, 185, 0.50, 0.64, "A",
       32},
      {86, "Table 3.2b, EN AW-6082 T6 ER/B, 20 < t <= 150", 20.001, 150, 260, 310, 8, 125, 185,
       0.48, 0.60, "A", 25},
      {90, "Table 3.2b, EN AW-7020 T6 EP/ET/ER/B, 15 < t <= 40", 15.001, 40, 275, 350, 10, 205, 280,
       0.75, 0.80, "A", 19},
      // Table 3.3 gives neither HAZ factors nor an exponent: 0.
      {92, "Table 3.3, EN AW-5754 H112 forging, L, t <= 150", 0, 150, 80, 180, 15, 80, 180, 0, 0,
       "B", 0},
      {94, "Table 3.3, EN AW-5083 H112 forging, T, t <= 150", 0, 150, 110, 260, 10, 110, 260, 0, 0,
       "B", 0},
      {95, "Table 3.3, EN AW-6082 T6 forging, L, t <= 100", 0, 100, 260, 310, 6, 125, 185, 0, 0,
       "A", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.source);
    const AlGuete* a = Get_AlGuete(r.id);
    EXPECT_EQ(a->id, r.id);
    EXPECT_DOUBLE_EQ(a->t_min, r.t_min);
    EXPECT_DOUBLE_EQ(a->t_max, r.t_max);
    EXPECT_EQ(a->f0, r.f0);
    EXPECT_EQ(a->fu, r.fu);
    EXPECT_EQ(a->A, r.A);
    EXPECT_EQ(a->f0_haz, r.f0_haz);
    EXPECT_EQ(a->fu_haz, r.fu_haz);
    EXPECT_DOUBLE_EQ(a->rho0_haz, r.rho0);
    EXPECT_DOUBLE_EQ(a->rhou_haz, r.rhou);
    EXPECT_STREQ(a->buckling_class, r.cls);
    EXPECT_EQ(a->n, r.n);
    EXPECT_EQ(a->E, 70000.0);
    EXPECT_EQ(a->G, 27000.0);
  }
}

// Every record against the rules its table follows: rho_o,haz and rho_u,haz are the strength
// ratios f_o,haz / f_o and f_u,haz / f_u rounded to two places (Tables 3.2a and 3.2b; 0 for the
// forgings of Table 3.3), f_o <= f_u, the HAZ strengths do not exceed the parent ones, a
// thickness range that continues the previous row of its alloy starts 0.001 mm above that
// row's end, and 41 of the 97 rows are of buckling class A.
TEST(Alloys, EveryRecordFollowsItsTable) {
  int class_a = 0;
  for (int32_t id = 0; id < kAlGueteRows; ++id) {
    SCOPED_TRACE(Get_AlGuete(id)->name);
    const AlGuete* a = Get_AlGuete(id);
    EXPECT_GT(a->f0, 0.0);
    EXPECT_LE(a->f0, a->fu);
    EXPECT_GT(a->A, 0.0);
    EXPECT_GT(a->f0_haz, 0.0);
    EXPECT_LE(a->f0_haz, a->f0);
    EXPECT_LE(a->fu_haz, a->fu);
    EXPECT_GE(a->t_min, 0.0);
    EXPECT_LT(a->t_min, a->t_max);
    if (id < 92) {
      EXPECT_NEAR(a->rho0_haz, a->f0_haz / a->f0, 0.005 + 1e-12);
      EXPECT_NEAR(a->rhou_haz, a->fu_haz / a->fu, 0.005 + 1e-12);
      EXPECT_GT(a->n, 0.0);
    } else {
      EXPECT_EQ(a->rho0_haz, 0.0);
      EXPECT_EQ(a->rhou_haz, 0.0);
      EXPECT_EQ(a->n, 0.0);
    }
    if (a->t_min > 0.0) {
      const AlGuete* previous = Get_AlGuete(id - 1);
      EXPECT_STREQ(previous->alloy, a->alloy);
      EXPECT_DOUBLE_EQ(a->t_min, previous->t_max + 0.001);
    }
    const bool is_a = std::string(a->buckling_class) == "A";
    EXPECT_TRUE(is_a || std::string(a->buckling_class) == "B");
    EXPECT_EQ(Is_AlGuete_Class_B(id), is_a ? 0 : 1);
    class_a += is_a;
  }
  EXPECT_EQ(class_a, 41);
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
