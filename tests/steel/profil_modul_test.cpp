// The profile module: parameter record, section cache, sections given by values, turned and
// unknown profiles, and the stress points and plates it leaves.
#include "steel/profil_modul.h"

#include <gtest/gtest.h>

#include <cstring>

#include "steel/profil_typ.h"
#include "steel_fixture.h"

namespace {

class ProfilModulTest : public SteelTest {
 protected:
  // A member section of a rolled profile by name (looked up like the steel check does).
  static Stahl_Section Rolled(const char* name, bool turned = false) {
    Stahl_Section s{};
    float w[kProfilWerte];
    char code[5];
    s.table_code = Get_Profil_Werte(name, w, code);
    s.shape = kForm_Rolled;
    std::memset(s.name, ' ', sizeof s.name - 1);
    s.name[sizeof s.name - 1] = '\0';
    std::memcpy(s.name + 4, name, std::strlen(name));
    if (turned) s.name[0] = '-';
    return s;
  }
  // A section given by values: area (m²), I (m⁴), lower and upper modulus (m³).
  static Stahl_Section Values(float A, float I, float W_lower, float W_upper) {
    Stahl_Section s{};
    s.shape = -1;
    std::memset(s.name, ' ', sizeof s.name - 1);
    s.d[kSlot_Dimensions] = A;
    s.d[kSlot_Dimensions + 1] = I;
    s.d[kSlot_Dimensions + 2] = W_lower;
    s.d[kSlot_Dimensions + 3] = W_upper;
    return s;
  }
  static int Calc(Stahl_Section& s, int mode = 4, const DWQB_MOVE* place = nullptr) {
    return Calc_Profil_Section(place, &s, s.name, s.d, mode, nullptr, nullptr);
  }
};

TEST_F(ProfilModulTest, UnchangedSectionIsNotComputedAgain) {
  Profil_Given_Values_Mode = 0x1e01e;
  Stahl_Section s = Rolled("IPE300");
  ASSERT_EQ(Calc(s), 0);
  EXPECT_EQ(Profil_Tables.mode, 4);
  EXPECT_EQ(Profil_Tables.line_count, 5);
  const DWQB_NODE* first = Get_DWQB_First_Node();
  DWQB_Control.name[0] = '#';
  EXPECT_EQ(Calc(s, 1), 0);  // another stress mode only changes the stored mode
  EXPECT_EQ(Profil_Tables.mode, 1);
  EXPECT_EQ(Get_DWQB_First_Node(), first);
  EXPECT_EQ(DWQB_Control.name[0], '#');
  Invalidate_Profil_Cache();
  EXPECT_EQ(Calc(s), 0);
  EXPECT_STREQ(DWQB_Control.name, "IPE300");
  // The table values reach the solver: A, I_1 and the moduli of the table.
  const Table t = Lookup("IPE300");
  EXPECT_FLOAT_EQ(DWQB_Section_Values[kDWQB_A], t.w[4]);
  EXPECT_FLOAT_EQ(DWQB_Section_Values[kDWQB_I1], t.I1());
  EXPECT_NEAR(DWQB_Section_Values[kDWQB_Ys], 0.0, 1e-6);
  EXPECT_NEAR(DWQB_Section_Values[kDWQB_Zs], 0.0, 1e-6);
}

TEST_F(ProfilModulTest, RecordsOfEqualAndDifferentSections) {
  Stahl_Section a = Rolled("IPE300");
  ASSERT_EQ(Calc(a), 0);
  // Blanks around the name give the same record.
  Stahl_Section b = a;
  std::memmove(b.name + 6, b.name + 4, 6);
  b.name[4] = b.name[5] = ' ';
  DWQB_Control.name[0] = '#';
  EXPECT_EQ(Calc(b), 0);
  EXPECT_EQ(DWQB_Control.name[0], '#');
  // A placement of zeros is no placement.
  const DWQB_MOVE zero = {0.0, 0.0, 0.0};
  EXPECT_EQ(Calc(a, 4, &zero), 0);
  EXPECT_EQ(DWQB_Control.name[0], '#');
  // The turned profile is another section: its strong axis is now the second one.
  Stahl_Section turned = Rolled("IPE300", true);
  ASSERT_EQ(Calc(turned), 0);
  EXPECT_EQ(Profil_Cache.orientation, '-');
  const Table t = Lookup("IPE300");
  EXPECT_FLOAT_EQ(DWQB_Section_Values[kDWQB_I2], t.I1());
  // The model is turned too: the web lies along y.
  EXPECT_NEAR(DWQB_Control.node_z[1], DWQB_Control.node_z[4], 1e-5);
}

TEST_F(ProfilModulTest, RecordComparisonAndKeyBlock) {
  RESULTS_DWQB_PARAM a, b;
  std::memset(&a, 0, sizeof a);
  std::memset(&b, 0, sizeof b);
  EXPECT_EQ(compare_RESULTS_DWQB_PARAM(nullptr, nullptr), 0);
  EXPECT_EQ(compare_RESULTS_DWQB_PARAM(nullptr, &b), -1);
  EXPECT_EQ(compare_RESULTS_DWQB_PARAM(&a, nullptr), 1);
  b.dims[3] = 1.0f;
  EXPECT_EQ(compare_RESULTS_DWQB_PARAM(&a, &b), -1);
  EXPECT_EQ(compare_RESULTS_DWQB_PARAM(&b, &a), 1);
  // Key blocks take part with a's length.
  char key_a[3] = {1, 2, 3}, key_b[3] = {1, 2, 4};
  b.dims[3] = 0.0f;
  a.key_length = b.key_length = 3;
  a.key = key_a;
  EXPECT_EQ(compare_RESULTS_DWQB_PARAM(&a, &b), 1);  // b without a block
  b.key = key_b;
  EXPECT_EQ(compare_RESULTS_DWQB_PARAM(&a, &b), -1);
  RESULTS_DWQB_PARAM c;
  std::memset(&c, 0, sizeof c);
  ASSERT_EQ(copy_RESULTS_DWQB_PARAM(&c, &a), 1);
  // Fields of the packed record are read into locals before they are compared.
  const int32_t capacity = c.key_capacity;
  const char* copied = c.key;
  EXPECT_EQ(capacity, 3);
  EXPECT_NE(copied, key_a);
  EXPECT_EQ(compare_RESULTS_DWQB_PARAM(&c, &a), 0);
  free_RESULTS_DWQB_PARAM(&c);
  copied = c.key;
  EXPECT_EQ(copied, nullptr);
  EXPECT_EQ(copy_RESULTS_DWQB_PARAM(nullptr, &a), 0);
}

// A failed section is not retried while it stays the same.
TEST_F(ProfilModulTest, FailedSectionsStayFailed) {
  Stahl_Section unknown = Rolled("XY999");
  EXPECT_LE(unknown.table_code, 0);
  EXPECT_EQ(Calc(unknown), kProfil_Unknown);
  EXPECT_EQ(Profil_Tables.mode, 0);
  EXPECT_EQ(Profil_Tables.point_count, 0);
  EXPECT_EQ(Get_DWQB_First_Node(), nullptr);  // no section of zeros
  EXPECT_EQ(Calc(unknown), kProfil_Failed);
  // An imported section without a file.
  Stahl_Section imported{};
  imported.shape = kForm_Import;
  std::snprintf(imported.name, sizeof imported.name, "    #Q000007");
  EXPECT_EQ(Calc(imported), kProfil_Import_Failed);
  EXPECT_EQ(Profil_Cache.type, kForm_Import);
  EXPECT_EQ(Calc(imported), kProfil_Failed);
  // Stresses after a failure are zero whatever the forces.
  Calc_Profil_Point_Stresses(10, 1, 2, 3, 400, 5, 6, 7);
  EXPECT_EQ(Profil_Stress_Extremes.sigma_v_abs, 0.0);
}

TEST_F(ProfilModulTest, SectionGivenByValues) {
  // A = 0.01 m², I = 1e-4 m⁴, moduli 1e-3 m³ lower and 2e-3 m³ upper.
  Stahl_Section s = Values(0.01f, 1e-4f, 1e-3f, 2e-3f);
  ASSERT_EQ(Calc(s), 0);
  EXPECT_EQ(Profil_Tables.point_count, 2);  // two points on the vertical axis
  EXPECT_EQ(Profil_Tables.y[0], 0.0);
  EXPECT_NEAR(Profil_Tables.f_N[0], 1.0 / 100.0, 1e-9);
  EXPECT_NEAR(Profil_Tables.f_My[0], 1.0 / 2000.0, 1e-9);
  EXPECT_NEAR(Profil_Tables.f_My[1], -1.0 / 1000.0, 1e-9);
  EXPECT_NEAR(DWQB_Section_Values[kDWQB_I1], 1e4, 1e-3);
  Calc_Profil_Point_Stresses(0, 0, 0, 0, 2000.0, 0, 0, 0);  // M = 20 kNm
  EXPECT_NEAR(Profil_Stress_Extremes.sigma_max, 1.0, 1e-6);
  EXPECT_NEAR(Profil_Stress_Extremes.sigma_min, -2.0, 1e-6);
  // Stress mode 1: four corner points.
  Stahl_Section s1 = Values(0.01f, 1e-4f, 1e-3f, 2e-3f);
  s1.name[0] = 'x';  // another record
  ASSERT_EQ(Calc(s1, 1), 0);
  EXPECT_EQ(Profil_Tables.point_count, 4);
  // Area 0: no division by zero.
  Stahl_Section zero = Values(0.0f, 1e-4f, 1e-3f, 2e-3f);
  ASSERT_EQ(Calc(zero), 0);
  EXPECT_EQ(Profil_Tables.f_N[0], 0.0);
  EXPECT_EQ(Profil_Tables.f_N[1], 0.0);
}

// The generator's plates of an IPE: flanges as outstands, the web as an internal part, each
// from the first to the last centre point of its line.
TEST_F(ProfilModulTest, PlatesOfTheGenerator) {
  Stahl_Section s = Rolled("IPE300");
  ASSERT_EQ(Calc(s), 0);
  const Table t = Lookup("IPE300");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Profil_Tables.plate_points[i][0], 33 * i);
    EXPECT_EQ(Profil_Tables.plate_points[i][1], 33 * i + 30);
  }
  double ct, s1, s2;
  EXPECT_EQ(Get_Profil_Plate_Stresses(2, &ct, &s1, &s2), 2);
  EXPECT_NEAR(ct, (t.h() - 2 * t.tf() - 2 * t.r()) / t.tw(), 1e-4);
  EXPECT_EQ(Get_Profil_Plate_Stresses(0, &ct, nullptr, nullptr), 0);
  EXPECT_NEAR(ct, (t.b() / 2 - t.tw() / 2 - t.r()) / t.tf(), 1e-4);
  EXPECT_EQ(Get_Profil_Plate_Stresses(5, &ct, &s1, &s2), -2);
  EXPECT_EQ(ct, 0.0);
}

}  // namespace
