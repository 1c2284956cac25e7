// Cross-section definitions: completion from the profile table, haunches, and the member
// section they describe.
#include "steel/querschnitt_def.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/jobdata.h"
#include "steel_fixture.h"

namespace {

class QuerschnittDefTest : public SteelTest {
 protected:
  void SetUp() override {
    SteelTest::SetUp();
    ASSERT_EQ(Init_Querschnitt_Def(&def), 1);
  }
  Querschnitt_Def def;
  Stahl_Section section{};
};

TEST_F(QuerschnittDefTest, InitialValuesAndTableCompletion) {
  EXPECT_STREQ(def.name, "IPE300");
  EXPECT_EQ(def.grade, 5);
  EXPECT_EQ(def.table_code, 311);
  EXPECT_EQ(def.settings14[0], 180.0);
  EXPECT_EQ(Init_Querschnitt_Def(nullptr), 0);
  std::strcpy(def.name, "  HE220B ");
  ASSERT_EQ(Load_Querschnitt_Def(&def), 1);
  EXPECT_GT(def.table_code, 0);
  // h, b, web and flange thickness of EN 10365 into values 1, 2, 7, 6.
  EXPECT_FLOAT_EQ(def.start[0], 22.0f);
  EXPECT_FLOAT_EQ(def.start[1], 22.0f);
  EXPECT_FLOAT_EQ(def.start[6], 0.95f);
  EXPECT_FLOAT_EQ(def.start[5], 1.6f);
  EXPECT_EQ(std::memcmp(def.start, def.end, sizeof def.start), 0);
  std::strcpy(def.name, "XY999");
  ASSERT_EQ(Load_Querschnitt_Def(&def), 1);
  EXPECT_LE(def.table_code, 0);
  EXPECT_EQ(def.start[0], 20.0);
  EXPECT_EQ(def.start[1], 10.0);
  EXPECT_EQ(def.start[5], 1.0);
  EXPECT_EQ(def.start[6], 1.0);
  // Given dimensions are not looked up.
  def.explicit_ = 1;
  def.table_code = 17;
  ASSERT_EQ(Load_Querschnitt_Def(&def), 1);
  EXPECT_EQ(def.table_code, 17);
}

TEST_F(QuerschnittDefTest, HaunchInterpolation) {
  def.haunch = 1;
  for (int i = 0; i < 10; ++i) def.start[i] = i, def.end[i] = 10.0 + i;
  Querschnitt_Def at;
  for (double c : {0.0, 0.5, 1.0}) {
    ASSERT_EQ(Interpolate_Querschnitt_Def(&at, &def, c), 1);
    for (int i = 0; i < 10; ++i) {
      EXPECT_DOUBLE_EQ(at.start[i], i + 10.0 * c);
      EXPECT_DOUBLE_EQ(at.end[i], at.start[i]);
    }
  }
  def.haunch = 0;
  ASSERT_EQ(Interpolate_Querschnitt_Def(&at, &def, 0.7), 1);
  EXPECT_EQ(at.end[3], 3.0);
  EXPECT_EQ(Interpolate_Querschnitt_Def(&at, nullptr, 0.0), 0);
  // A haunched shape given by dimensions is described at the position.
  def.haunch = 1;
  def.explicit_ = 1;
  def.kind = 0;
  ASSERT_EQ(Describe_Querschnitt_Def(&def, 0.5, &section, section.d, section.name), 1);
  EXPECT_EQ(section.shape, 1);
  EXPECT_FLOAT_EQ(section.d[kSlot_Dimensions], 5.0f);       // b1 at the middle
  EXPECT_FLOAT_EQ(section.d[kSlot_Dimensions + 2], 11.0f);  // b7
}

TEST_F(QuerschnittDefTest, NameBlocksAndShapeCodes) {
  std::strcpy(def.name, "HE220B");
  def.rotated = 1;
  def.grade = 0x10005;
  ASSERT_EQ(Describe_Querschnitt_Def(&def, 0.0, &section, section.d, section.name), 1);
  EXPECT_EQ(std::string(section.name), "-   HE220B" + std::string(29, ' '));
  EXPECT_EQ(section.shape, 0);
  EXPECT_EQ(section.table_code, 311);
  EXPECT_EQ(section.grade, 0x10005);
  // An imported section that the (empty) import list does not hold fails.
  def.kind = kQuerschnitt_Import;
  def.import_ref = 7;
  EXPECT_EQ(Describe_Querschnitt_Def(&def, 0.0, &section, section.d, section.name), 0);
  // Welded box (kind 7, shape 8) from its dimensions; kind 13 has no shape code.
  def.kind = 7;
  def.explicit_ = 1;
  for (int i = 0; i < 10; ++i) def.start[i] = i + 1.0;
  ASSERT_EQ(Describe_Querschnitt_Def(&def, 0.0, &section, section.d, section.name), 1);
  EXPECT_EQ(section.shape, 8);
  const float slots[8] = {3, 1, 5, 0, 3, 1, 4, 4};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(section.d[kSlot_Dimensions + i], slots[i]) << i;
  def.kind = 13;
  EXPECT_EQ(Describe_Querschnitt_Def(&def, 0.0, &section, section.d, section.name), 0);
  EXPECT_EQ(Describe_Querschnitt_Def(nullptr, 0.0, &section, section.d, section.name), 0);
  EXPECT_STREQ(Get_Querschnitt_Name(8), "doppeltsymm. Kasten");
  EXPECT_STREQ(Get_Querschnitt_Name(0), "?????");
}

// The member section of the interface: state, options as words of both halves, the turned
// profile of the beam.
TEST_F(QuerschnittDefTest, MemberSectionOfTheInterface) {
  Set_Stahl_Check_Options(2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.0);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE220B"), 1);
  EXPECT_EQ(Stahl_Profile_Def.grade, 0x10005);
  ASSERT_NE(Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &section, 1), 0);
  EXPECT_EQ(section.state, 2);
  EXPECT_EQ(section.word, 3);
  const int32_t words[4] = {2 | 2 << 16, 1 | 1 << 16, 7 | 4 << 16, 7};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(static_cast<int32_t>(section.d[kSlot_Options + i]), words[i]) << i;
  }
  EXPECT_EQ(section.name[0], ' ');
  JobData.profil_klasse = 1;
  JobData.profil_gedreht = 1;
  Make_Stahl_Section(&Stahl_Profile_Def, 0.0, &section, 1);
  EXPECT_EQ(section.name[0], '-');
  // A description that fails leaves the section failed.
  Querschnitt_Def bad = Stahl_Profile_Def;
  bad.kind = kQuerschnitt_Import;
  EXPECT_EQ(Make_Stahl_Section(&bad, 0.0, &section, 1), 0);
  EXPECT_EQ(section.state, -1);
  const double forces[8] = {};
  EXPECT_EQ(Check_Stahl_Point(&bad, 0.0, forces, nullptr, 1.0, nullptr), 0);
}

}  // namespace
