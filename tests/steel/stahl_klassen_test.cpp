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
#include "zelkextr/dwqb_plates.h"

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

// EN 1993-1-1 Table 5.2 takes alpha of the class-1 and class-2 limits from the plastic stress
// distribution and psi, k_sigma of the class-3 limit from the elastic one (S235, eps = 1).
// One outstand, free edge first, elastically -200 at its tip and +50 at its root: psi = -0.25,
// tip compressed, k_sigma = 0.57 + 0.21 x 0.25 + 0.07 x 0.0625 = 0.626875 (EN 1993-1-5 Table
// 4.2), class 3 21 sqrt(k_sigma) = 16.627; its elastic alpha 1 / 1.25 = 0.8 would give 11.25
// and 12.5. Plastic values (tension positive, only signs and ratio count):
//   both ends compressed: alpha = 1, 9 and 10;
//   tip -3, root +1: alpha = 3 / 4, tip compressed: 9 / 0.75 = 12, 10 / 0.75 = 13.333;
//   tip +1, root -3: alpha = 3 / 4, tip in tension: 9 / 0.75^1.5 = 13.856, 15.396.
// In elastic tension (+50, +20) with the root compressed plastically (+1, -1): alpha = 0.5,
// tip in tension, 9 / 0.5^1.5 = 25.456, and no class-3 limit. The other way round (elastically
// compressed, plastically in tension): no class-1 and class-2 limits.
// An internal part in bending (psi = -1, class 3 42 / 0.34 = 123.53) with plastic values -3,
// +2: alpha = 0.6 > 0.5, 396 / (13 x 0.6 - 1) = 58.235, 456 / 6.8 = 67.059.
TEST(PlateClass, AlphaOfClasses1And2FromThePlasticStressDistribution) {
  const auto Plastic = [](int kind, double s1, double s2, double p1, double p2, int code = 1) {
    Plate_Input in = {
        code, kClass_Plastic_Alpha, kind, 235.0, code == 2 ? 70000.0 : 210000.0, 235.0, s1, s2,
        1.0};
    in.plastic_1 = p1;
    in.plastic_2 = p2;
    Plate_Result r;
    EXPECT_EQ(Calc_Plate_Class(&in, &r), 1);
    return r;
  };
  const double ks = 0.57 + 0.21 * 0.25 + 0.07 * 0.0625;
  Plate_Result r = Plastic(kPlate_Free_First, -200.0, 50.0, -1.0, -1.0);
  EXPECT_DOUBLE_EQ(r.alpha, 1.0);
  EXPECT_NEAR(r.limit[0], 9.0, 1e-9);
  EXPECT_NEAR(r.limit[1], 10.0, 1e-9);
  EXPECT_NEAR(r.psi, -0.25, 1e-12);
  EXPECT_NEAR(r.limit[2], 21.0 * std::sqrt(ks), 1e-9);
  EXPECT_EQ(r.edge_12, kEdge_Uniform);
  EXPECT_EQ(r.edge_3, kEdge_Free);
  EXPECT_NEAR(Plate(kPlate_Free_First, -200.0, 50.0).limit[1], 12.5, 1e-9);  // elastic alpha
  r = Plastic(kPlate_Free_First, -200.0, 50.0, -3.0, 1.0);
  EXPECT_NEAR(r.alpha, 0.75, 1e-12);
  EXPECT_NEAR(r.limit[0], 12.0, 1e-9);
  EXPECT_NEAR(r.limit[1], 13.0 + 1.0 / 3.0, 1e-9);
  EXPECT_EQ(r.edge_12, kEdge_Free);
  r = Plastic(kPlate_Free_First, -200.0, 50.0, 1.0, -3.0);
  EXPECT_NEAR(r.limit[0], 9.0 / std::pow(0.75, 1.5), 1e-9);
  EXPECT_NEAR(r.limit[1], 10.0 / std::pow(0.75, 1.5), 1e-9);
  EXPECT_EQ(r.edge_12, kEdge_Supported);
  EXPECT_NEAR(r.limit[2], 21.0 * std::sqrt(ks), 1e-9);
  r = Plastic(kPlate_Free_First, 50.0, 20.0, 1.0, -1.0);
  EXPECT_NEAR(r.limit[0], 9.0 / std::pow(0.5, 1.5), 1e-9);
  EXPECT_EQ(r.limit[2], 0.0);
  EXPECT_EQ(r.limit_3_eps, 0.0);
  r = Plastic(kPlate_Free_First, -200.0, 50.0, 1.0, 2.0);
  EXPECT_EQ(r.limit[0], 0.0);
  EXPECT_EQ(r.limit[1], 0.0);
  EXPECT_NEAR(r.limit[2], 21.0 * std::sqrt(ks), 1e-9);
  r = Plastic(kPlate_Internal, -235.0, 235.0, -3.0, 2.0);
  EXPECT_NEAR(r.alpha, 0.6, 1e-12);
  EXPECT_NEAR(r.limit[0], 396.0 / 6.8, 1e-9);
  EXPECT_NEAR(r.limit[1], 456.0 / 6.8, 1e-9);
  EXPECT_NEAR(r.limit[2], 42.0 / 0.34, 1e-9);
  EXPECT_EQ(r.edge_12, kEdge_None);
  // DIN 18800 and EN 1999-1-1 keep their elastic alpha.
  for (int code : {0, 2}) {
    SCOPED_TRACE(code);
    const Plate_Result with = Plastic(kPlate_Free_First, -200.0, 50.0, -3.0, 1.0, code);
    const Plate_Result without = Plate(kPlate_Free_First, -200.0, 50.0, code);
    EXPECT_EQ(with.alpha, without.alpha);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(with.limit[j], without.limit[j]);
  }
}

// sigma_com,Ed of EN 1993-1-1 5.5.2(9) is the largest compressive stress in the plate: an
// internal part compressed by 58.75 N/mm² on its centre line (eps' = sqrt(235 / 58.75) = 2,
// 42 eps' = 84) but by 117.5 at a face takes eps' = sqrt(2), 42 sqrt(2) = 59.397.
TEST(PlateClass, StressOfTheClass3LimitIsTheLargestCompression) {
  Plate_Input in = {
      1, kClass_Stress_Dependent, kPlate_Internal, 235.0, 210000.0, 235.0, -58.75, -58.75, 1.0};
  Plate_Result r;
  Calc_Plate_Class(&in, &r);
  EXPECT_NEAR(r.limit[2], 84.0, 1e-9);
  in.sigma_com = 117.5;
  Calc_Plate_Class(&in, &r);
  EXPECT_NEAR(r.limit[2], 42.0 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(r.limit_3_eps, 42.0, 1e-9);
  in.sigma_com = 300.0;  // beyond f_yd: eps itself
  Calc_Plate_Class(&in, &r);
  EXPECT_NEAR(r.limit[2], 42.0, 1e-9);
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
  // Hollow section 100 x 5: the compressed wall governs, c/t = (100 - 3 x 5) / 5 = 17 < 42
  // (the width of the design tables for rolled tubes).
  ASSERT_EQ(Set_Stahl_Profile(0, "QR100X5"), 1);
  p = Check(50.0, 0.0);
  ASSERT_GT(p.r[kResult_Utilisation], 1.0);
  EXPECT_NEAR(p.r[kResult_Internal], 17.0 / 42.0, 1e-6);
  EXPECT_EQ(p.r[kResult_Outstand], 0.0);
  // Without the c/t switch no classification.
  Beam_Options(2, 0);
  EXPECT_FALSE(Check(50.0, 0.0).status & kStatus_Classes);
}

// The plates of whole sections under the design moment of a beam point, classified with alpha
// from the plastic stress distribution (EN 1993-1-1 Table 5.2): the ratios c/t over the limits
// of classes 1 and 2 and the plate that sets the class-2 ratio. S460 N (t <= 40 mm): f_y =
// 460, eps = sqrt(235 / 460) = 0.71475, 9 eps = 6.4328, 10 eps = 7.1475; S235: eps = 1. The
// plastic neutral axes are those of the exact outlines (/work derivation: polygon outlines
// with the root radii; z_pl measured from the outer face of the flange or horizontal leg).
//   T 140 (h = b = 140, t = 15, r1 = 15): z_pl = 14.48 mm, in the flange. The stem's c = h -
//     t_f - r1 = 110 mm from the tip to 30 mm below the flange's face, c/t = 7.333, wholly on
//     the far side of z_pl: under the hogging moment of the inner support (two spans of 4 m,
//     g 8, p 4: M_Ed = -16.8 x 4² / 8 = -33.6 kNm) its tip is compressed and alpha = 1:
//     7.333 / 6.4328 = 1.1400 and 7.333 / 7.1475 = 1.0260, class 3 (the elastic alpha of the
//     stem, 0.767, gave 0.787). The flange is in tension.
//     Under the sagging 21.217 kNm of the span the stem is in tension (no limit) and the flange
//     outstands, c/t_f = (140 - 15 - 30) / (2 x 15) = 3.167, compressed alike: 0.4923, 0.4430.
//   T 120 (t = 13, r1 = 13), two spans of 3.5 m, g 6, p 3: M_Ed = -12.6 x 3.5² / 8 =
//     -19.294 kNm; z_pl = 12.55 mm < t_f: c/t = 94 / 13 = 7.231, 1.1241 and 1.0117.
//   L 150 x 10 of the tables, horizontal leg at the bottom, bent about the axis along it (two
//     spans of 2.5 m, g 1.5, p 1.0: M_Ed = -3.525 x 2.5² / 8 = -2.7539 kNm at the support,
//     1.7766 kNm in the span): z_pl = 9.84 mm above the bottom face, in the horizontal leg. Each
//     leg is an outstand of sheet 2 with the c/t of the plate table, (150 - 5 - 10) / 10 = 13.5
//     (from the other leg's centre line less one thickness; EN's h - t - r = 124 mm would give
//     12.4). Hogging: the horizontal leg compressed alike, alpha = 1: 13.5 / 6.4328 = 2.0986,
//     13.5 / 7.1475 = 1.8888; the vertical leg in tension. Sagging: the vertical leg's c runs
//     from its tip down to 15 mm above the bottom face, wholly above z_pl: tip compressed,
//     alpha = 1, the same ratios (its elastic alpha (150 - 40.3) / 145 = 0.756 gave 1.43).
//   IPE 300 in S235 (EN 10365), M = 150 kNm: doubly symmetric, the plastic and the elastic
//     neutral axis at mid-depth, web alpha = 0.5 as before: c/t = (300 - 21.4 - 30) / 7.1 =
//     35.01, 35.01 / 72 = 0.4863 and 35.01 / 83 = 0.4218; flange c/t = 56.45 / 10.7 = 5.276,
//     5.276 / 9 = 0.5862 and 0.5276.
TEST_F(SectionClassTest, AlphaFromThePlasticStressDistribution) {
  const struct {
    const char* name;
    int grade;
    double fy, M;
    double internal[2], outstand[2];
    int edge;  // compressed fibre of the plate that sets the class-2 ratio
    bool upright;
  } kCases[] = {
      {"T140", 7, 460.0, -33.6, {0.0, 0.0}, {1.1400, 1.0260}, kEdge_Free, true},
      {"T140", 7, 460.0, 21.217, {0.0, 0.0}, {0.4923, 0.4430}, kEdge_Uniform, false},
      {"T120", 7, 460.0, -19.294, {0.0, 0.0}, {1.1241, 1.0117}, kEdge_Free, true},
      {"L150X10", 7, 460.0, -2.7539, {0.0, 0.0}, {2.0986, 1.8888}, kEdge_Uniform, false},
      {"L150X10", 7, 460.0, 1.7766, {0.0, 0.0}, {2.0986, 1.8888}, kEdge_Free, true},
      {"IPE300", 0, 235.0, 150.0, {0.4863, 0.4218}, {0.5862, 0.5276}, kEdge_Uniform, false},
  };
  Beam_Options(2, 1);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " M " + std::to_string(c.M));
    ASSERT_EQ(Set_Stahl_Profile(c.grade, c.name), 1);
    Check(c.M, 0.0);  // the stresses of the point
    Plate_Class_Result r;
    ASSERT_EQ(Classify_Stahl_Section(kCode_EC3, kClass_Plastic_Alpha, c.fy, 210000.0, c.fy, 1.0,
                                     true, &r),
              1);
    for (int j = 0; j < 2; ++j) {
      EXPECT_NEAR(r.internal[j], c.internal[j], 2e-3 * c.internal[j] + 1e-9) << j;
      EXPECT_NEAR(r.outstand[j], c.outstand[j], 2e-3 * c.outstand[j]) << j;
    }
    EXPECT_EQ(r.governing[1].edge, c.edge);
    EXPECT_EQ(Profil_Plate_Upright_Of(&Profil_Tables, r.governing[1].row), c.upright);
  }
}

// The plastic neutral axis of T 140 by three paths. The check's field (the centre-line model:
// the flange, 14 cm² per cm, spread over its 1.5 cm, the stem a line of 1.5 cm from the
// flange's centre line to the tip): 14 u + 1.5 (u - 0.75) = (21 + 13.25 x 1.5) / 2 gives
// u = 1.391 cm below the flange's face. The solver's own equal-area axis of the same model
// (Calc_DWQB_Plastic_Axes) agrees; the real section with its root radii has z_pl = 1.448 cm,
// plain rectangles 39.75 / (2 x 14) = 1.420 cm. All lie within the flange (t_f = 1.5 cm), far
// above the stem's c, which begins 3.0 cm below the face: alpha of the stem is 1 either way.
TEST_F(SectionClassTest, PlasticNeutralAxisOfATee) {
  Beam_Options(2, 1);
  ASSERT_EQ(Set_Stahl_Profile(7, "T140"), 1);
  for (const double M : {-33.6, 21.217}) {
    SCOPED_TRACE(M);
    Check(M, 0.0);
    Profil_Plastic_Field f;
    ASSERT_EQ(Get_Profil_Plastic_Field(&Profil_Tables, &f), 1);
    EXPECT_NEAR(f.gy, 0.0, 1e-9 * std::fabs(f.gz));
    // The model is centred on its box: the flange's face lies at z = -7.0 cm.
    const double z_pl = -f.s0 / f.gz;
    EXPECT_NEAR(z_pl + 7.0, 1.391, 0.001);
    EXPECT_NEAR(z_pl + 7.0, 1.448, 0.06);
    EXPECT_LT(z_pl + 7.0, 1.5);
    // The sign: negative (compressed) at the stem's tip under the hogging moment.
    EXPECT_EQ(f.s0 + f.gz * 7.0 < 0.0, M < 0.0);
    Calc_DWQB_Plastic_Axes(DWQB_Section_Values[kDWQB_A], 0.0, 0.0);
    EXPECT_NEAR(DWQB_Section_Values[kDWQB_Zpl], z_pl, 0.002);
  }
  // Without a moment the stresses have no gradient: no plastic field.
  Check(0.0, 10.0);
  Profil_Plastic_Field f;
  EXPECT_EQ(Get_Profil_Plastic_Field(&Profil_Tables, &f), 0);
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
