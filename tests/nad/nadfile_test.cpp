#include "nad/nadfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "nad/annex_text.h"

namespace {

using annex_text::EC0_Text;
using annex_text::EC2_Section;
using annex_text::EC2_Value;
using annex_text::EC5_Section;
using annex_text::EC5_Value;
using annex_text::Options;
using annex_text::Section;
using annex_text::Stream;
using annex_text::Written;

// Reads a section with one of the section readers; the reader's result.
template <class Block, class Reader>
int Read_Section(const std::string& text, Block* block, Reader read) {
  std::FILE* f = Stream(text);
  int result = read(f, block);
  std::fclose(f);
  return result;
}

// Every field of a layout as the case expects it: changed value, else the file's value
// (unless the read stopped before it), else the initial value.
template <class Block>
void Expect_Fields(const std::vector<annex_text::Line>& layout, const Block& read,
                   const Block& initial, const Section& s,
                   const std::map<std::string, double>& changed, const char* fail_at,
                   double (*value)(const Block&, const std::string&)) {
  bool failed = false;
  for (const auto& line : layout) {
    for (const auto& item : line.items) {
      if (!item.field) continue;
      const std::string name = item.name;
      if (fail_at && name == fail_at) failed = true;
      double expected = value(initial, name);
      auto from_file = s.expected.find(name);
      if (!failed && from_file != s.expected.end()) expected = from_file->second;
      auto c = changed.find(name);
      if (c != changed.end()) expected = c->second;
      EXPECT_DOUBLE_EQ(value(read, name), expected) << name;
    }
  }
}

// --- EC2 ---------------------------------------------------------------------------------

int Read_EC2(std::FILE* f, NAD_EC2_Data* b) { return Read_NAD_EC2(f, b); }

TEST(NadEC2Section, Version18FieldsComeFromTheirPlacesAndAreWrittenBackAlike) {
  Section s = EC2_Section({});
  NAD_EC2_Data b{};
  ASSERT_EQ(Read_Section(s.text, &b, Read_EC2), 1);
  for (const auto& [name, v] : s.expected) EXPECT_EQ(EC2_Value(b, name), v) << name;
  EXPECT_EQ(b.version, 18);
  EXPECT_EQ(Written([&](std::FILE* f) { Write_NAD_EC2(f, &b); }), s.text);
}

struct EC2_Case {
  const char* what;
  Options options;
  int result;
  int version;
  std::map<std::string, double> changed;
  const char* fail_at = nullptr;  // first field that keeps its initial value
};

// What a successful read of an older version does with annex code 0 (each adds to the
// newer ones).
std::map<std::string, double> Below17(std::map<std::string, double> more) {
  std::map<std::string, double> m = {
      {"gamma_c_2[0]", 1.5},  {"gamma_c_2[1]", 1.5},  {"gamma_c_2[2]", 1.5},  {"gamma_c_2[3]", 1.2},
      {"gamma_s_2[0]", 1.15}, {"gamma_s_2[1]", 1.15}, {"gamma_s_2[2]", 1.15}, {"gamma_s_2[3]", 1.0},
      {"r_sup_1", 1.0},       {"r_sup_2", 1.0},       {"r_inf_1", 1.0}};
  m.insert(more.begin(), more.end());
  return m;
}

std::map<std::string, double> Below14(std::map<std::string, double> more) {
  more.insert({{"fatigue_factor_1", 1.0}, {"fatigue_factor_2", 1.0}});
  return Below17(more);
}

constexpr double kNu1 = -999;  // marks "the value of nu_1 (or nu_1_lw) in the file"

std::map<std::string, double> Below7() {
  return Below14({{"nu_2", kNu1}, {"nu_2_lw", kNu1}, {"vmin_factor", 0.0525}});
}

void PrintTo(const EC2_Case& c, std::ostream* os) { *os << c.what; }

class NadEC2Versions : public ::testing::TestWithParam<EC2_Case> {};

TEST_P(NadEC2Versions, OlderAndDamagedSections) {
  const EC2_Case& c = GetParam();
  Section s = EC2_Section(c.options);
  NAD_EC2_Data b{};
  EXPECT_EQ(Read_Section(s.text, &b, Read_EC2), c.result);
  EXPECT_EQ(b.version, c.version);
  NAD_EC2_Data initial{};
  Init_NAD_EC2(kNadFamilyEurocode, &initial);
  std::map<std::string, double> changed = c.changed;
  // Values that the case derives from other values of the same file.
  for (auto& [name, v] : changed)
    if (v < -900) v = s.expected.at(name == "nu_2" ? "nu_1" : "nu_1_lw");
  Expect_Fields(annex_text::EC2_Layout(), b, initial, s, changed, c.fail_at, EC2_Value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NadEC2Versions,
    ::testing::Values(
        EC2_Case{
            "version 7: lines 1 to 19 from the file, fatigue factors 1.0", {7}, 1, 7, Below14({})},
        EC2_Case{"version 6: nu_2 from nu_1, v_min stored without the factor 1.5",
                 {6, 0, false, {{"vmin_factor", "0.035"}}},
                 1,
                 6,
                 Below7()},
        EC2_Case{"version 12 with words in the four skipped places",
                 {12, 0, true},
                 1,
                 12,
                 Below14({{"par_112", 0.0}, {"par_113", 0.0}})},
        EC2_Case{"version 12 drops par_112 and par_113 even when they are numbers",
                 {12},
                 1,
                 12,
                 Below14({{"par_112", 0.0}, {"par_113", 0.0}})},
        EC2_Case{"version 14 of a national annex: national bridge set and stress limits",
                 {14, 3},
                 1,
                 14,
                 {{"alpha_cc_br", 0.85},
                  {"alpha_ct_br", 1.0},
                  {"crdc_br", 0.15},
                  {"vmin_factor_br", 0.0525},
                  {"k1_sigma_br", 0.12},
                  {"cot_theta_min_br", 1.0},
                  {"cot_theta_max_br", 1.75},
                  {"alpha_cw_br", 1.0},
                  {"nu_3_br", 0.75},
                  {"k1_fatigue_br", 1.0},
                  {"col_as_min_n_br", 0.15},
                  {"col_as_min_ac_br", 0.003},
                  {"col_as_min_mode_br", 2},
                  {"vmin_mode_br", 2},
                  {"nu3_mode_br", 1},
                  {"stress_k1", 0.6},
                  {"stress_k2", 0.45},
                  {"stress_k3", 0.8},
                  {"stress_k4", 1.0},
                  {"stress_k5", 0.65},
                  {"gamma_c_2[0]", 1.5},
                  {"gamma_c_2[1]", 1.5},
                  {"gamma_c_2[2]", 1.5},
                  {"gamma_c_2[3]", 1.3},
                  {"gamma_s_2[0]", 1.15},
                  {"gamma_s_2[1]", 1.15},
                  {"gamma_s_2[2]", 1.15},
                  {"gamma_s_2[3]", 1.0},
                  {"r_sup_1", 1.05},
                  {"r_sup_2", 1.1},
                  {"r_inf_1", 0.95},
                  {"r_inf_2", 0.9},
                  {"par_69", 1.0},
                  {"par_70", 1.0}}},
        EC2_Case{
            "version 16 without annex code: r_inf_2 keeps its value", {16}, 1, 16, Below17({})},
        EC2_Case{"version 0: lines 1 to 8 only, the version stays 0",
                 {0, 0, false, {{"vmin_factor", "0.035"}}},
                 1,
                 0,
                 Below7()},
        EC2_Case{"a bad token on line 10 ends the read: version 0, no conversions",
                 {18, 0, false, {{"par_26", "x"}}},
                 0,
                 0,
                 {},
                 "par_26"},
        EC2_Case{"version 6 damaged on line 13: v_min stays as stored",
                 {6, 0, false, {{"alpha_ct_pl", "?"}, {"vmin_factor", "0.035"}}},
                 0,
                 0,
                 {},
                 "alpha_ct_pl"},
        EC2_Case{"a word for par_113 outside version 12 fails at the version",
                 {11, 0, false, {{"par_113", "abc"}}},
                 0,
                 0,
                 {{"par_113", 0.0}},
                 "nu3_mode_lw"}),
    [](const ::testing::TestParamInfo<EC2_Case>& info) {
      return "Case" + std::to_string(info.index);
    });

TEST(NadEC2Section, WriteRoundsToSixDecimals) {
  NAD_EC2_Data b{};
  Init_NAD_EC2(1, &b);
  ASSERT_DOUBLE_EQ(b.cot_theta_min, 0.5773503);
  NAD_EC2_Data back{};
  std::string text = Written([&](std::FILE* f) { Write_NAD_EC2(f, &b); });
  ASSERT_EQ(Read_Section(text, &back, Read_EC2), 1);
  EXPECT_DOUBLE_EQ(back.cot_theta_min, 0.57735);
  EXPECT_NEAR(back.k4_crack, 1.0 / 3.6, 5e-7);
}

// --- EC5 ---------------------------------------------------------------------------------

int Read_EC5(std::FILE* f, NAD_EC5_Data* b) { return Read_NAD_EC5(f, b, kNadFormFile); }

TEST(NadEC5Section, Version17FieldsComeFromTheirPlacesAndAreWrittenBackAlike) {
  Section s = EC5_Section({17});
  NAD_EC5_Data b{};
  ASSERT_EQ(Read_Section(s.text, &b, Read_EC5), 1);
  for (const auto& [name, v] : s.expected) EXPECT_EQ(EC5_Value(b, name), v) << name;
  EXPECT_EQ(b.version, 17);
  // k_mod lines are service classes, their items load-duration classes.
  EXPECT_EQ(b.k_mod[1][0], s.expected.at("k_mod[1][0]"));
  Options written{17};
  written.dropped_from = &b;
  EXPECT_EQ(Written([&](std::FILE* f) { Write_NAD_EC5(f, &b); }), EC5_Section(written).text);
}

struct EC5_Case {
  const char* what;
  Options options;
  int result;
  std::map<std::string, double> changed;
  const char* fail_at = nullptr;
};

void PrintTo(const EC5_Case& c, std::ostream* os) { *os << c.what; }

class NadEC5Versions : public ::testing::TestWithParam<EC5_Case> {};

TEST_P(NadEC5Versions, OlderAndDamagedSections) {
  const EC5_Case& c = GetParam();
  Section s = EC5_Section(c.options);
  NAD_EC5_Data b{};
  EXPECT_EQ(Read_Section(s.text, &b, Read_EC5), c.result);
  EXPECT_EQ(b.version, c.options.version);
  EXPECT_EQ(b.annex_code, c.options.annex_code);
  NAD_EC5_Data initial{};
  Init_NAD_EC5(&initial);
  Expect_Fields(annex_text::EC5_Layout(), b, initial, s, c.changed, c.fail_at, EC5_Value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NadEC5Versions,
    ::testing::Values(EC5_Case{"version 10 of annex 2: all switches 1, national values",
                               {10, 2},
                               1,
                               {{"switch_1", 1},
                                {"switch_2", 1},
                                {"switch_3", 1},
                                {"switch_4", 1},
                                {"value_1", 0.05},
                                {"value_2", 1.3}}},
                      EC5_Case{
                          "version 13 without annex code: the missing switch 0, Eurocode values",
                          {13, 0},
                          1,
                          {{"switch_4", 0}, {"value_1", 0.15}, {"value_2", 2.0}}},
                      EC5_Case{"version 7: no shear rule yet, the old copies are dropped",
                               {7, 0},
                               1,
                               {{"switch_1", 0},
                                {"switch_2", 0},
                                {"switch_3", 0},
                                {"switch_4", 0},
                                {"value_1", 0.15},
                                {"value_2", 2.0}}},
                      EC5_Case{"version 0: one number dropped, nothing else",
                               {0, 4},
                               1,
                               {{"switch_1", 1},
                                {"switch_2", 1},
                                {"switch_3", 1},
                                {"switch_4", 1},
                                {"value_1", 0.05},
                                {"value_2", 1.3}}},
                      EC5_Case{"a bad token in k_def ends the read",
                               {17, 0, false, {{"k_def[1]", "x"}}},
                               0,
                               {},
                               "k_def[1]"}),
    [](const ::testing::TestParamInfo<EC5_Case>& info) {
      return "Case" + std::to_string(info.index);
    });

// --- EC0, EC3, EC6, EC9 ------------------------------------------------------------------

TEST(NadEC0Section, Version3StoresFourteenPairsAGroupAndEntry8RepeatsEntry7) {
  NAD_EC0_Data b;
  Init_NAD_EC0(&b);
  const NAD_EC0_Data before = b;
  std::FILE* f = Stream(EC0_Text(3, 4, 1.0));
  EXPECT_EQ(Read_NAD_EC0(f, &b, kNadFormFile), 1);
  std::fclose(f);
  EXPECT_EQ(b.version, 3);
  // 28 building pairs and 12 psi rows: 92 values before the version; bridge group 1
  // starts with the 93rd value.
  const double first_bridge = 1.0 + 92 * 0.25;
  EXPECT_DOUBLE_EQ(b.bridge_factors[0][0][0], first_bridge);
  EXPECT_DOUBLE_EQ(b.bridge_factors[0][6][1], first_bridge + 13 * 0.25);
  EXPECT_DOUBLE_EQ(b.bridge_factors[0][7][0], b.bridge_factors[0][6][0]);
  EXPECT_DOUBLE_EQ(b.bridge_factors[0][7][1], b.bridge_factors[0][6][1]);
  EXPECT_DOUBLE_EQ(b.bridge_factors[0][8][0], first_bridge + 14 * 0.25);
  EXPECT_DOUBLE_EQ(b.bridge_factors[1][0][0], first_bridge + 28 * 0.25);
  // Without version 5 the fourth psi coefficients keep their values.
  for (int r = 0; r < 12; ++r) EXPECT_EQ(b.psi[r][3], before.psi[r][3]);
  EXPECT_DOUBLE_EQ(b.psi[0][0], 1.0 + 56 * 0.25);
}

TEST(NadEC0Section, AFailedVersionScanLeavesVersion2) {
  NAD_EC0_Data b;
  Init_NAD_EC0(&b);
  std::FILE* f = Stream(" 1.0 1.0\n x\n");
  EXPECT_EQ(Read_NAD_EC0(f, &b, kNadFormFile), 0);
  std::fclose(f);
  EXPECT_EQ(b.version, 2);
}

TEST(NadEC3Section, RecordVersionsAndTheLastLineAsFarAsItScans) {
  struct Case {
    std::string text;
    int result, v1, v8;
    double gamma_m1_row2, lambda_lt0, beta_lt, eta, gamma_m_ser;
  };
  const std::string ec3_8 =
      " EC3-8 Parameter\n 4 1.3 1.0 1.0 1.0 1.1 1.1\n 2 1.4\n 1 1.1 1.2 1.3\n 1.05\n";
  const std::vector<Case> cases = {
      // EC3-1 version 0: one row of gamma_M.
      {" EC3-1 Parameter\n 0 1.0 1.1 1.25\n" + ec3_8, 1, 0, 4, 1.0, 0.4, 0.75, 1.4, 1.05},
      // Version 4, last line cut after two numbers: accepted.
      {" EC3-1 Parameter\n 4 1 1.1 1.25 1 1.15 1.25 0 1\n 0.3 0.5 x\n" + ec3_8, 1, 4, 4, 1.15, 0.3,
       0.5, 1.4, 1.05},
      // Version 4 ending before its last line: failure, EC3-8 not read.
      {" EC3-1 Parameter\n 4 1 1.1 1.25 1 1.15 1.25 0 1\n", 0, 4, 0, 1.15, 0.4, 0.75, 1.2, 1.0},
      // EC3-8 version 2 stopped in its fatigue factors? It has none: complete.
      {" EC3-1 Parameter\n 1 1 1 1 1 1.2 1\n EC3-8 Parameter\n 2 1 1 1 1 1 1\n 5 1.7\n", 1, 1, 2,
       1.2, 0.4, 0.75, 1.7, 1.0},
      // EC3-8 version 4 cut in its fatigue factors: its version stays 0.
      {" EC3-1 Parameter\n 1 1 1 1 1 1.2 1\n EC3-8 Parameter\n 4 1 1 1 1 1 1\n 5 1.7\n 1.0\n", 0, 1,
       0, 1.2, 0.4, 0.75, 1.7, 1.0},
      // No EC3-1 line: nothing read.
      {" 4 1 1 1\n", 0, 0, 0, 1.0, 0.4, 0.75, 1.2, 1.0},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    NAD_EC3_Data b{};
    std::FILE* f = Stream(c.text);
    EXPECT_EQ(Read_NAD_EC3(f, &b, kNadFormFile), c.result) << i;
    std::fclose(f);
    EXPECT_EQ(b.ec3_1.version, c.v1) << i;
    EXPECT_EQ(b.ec3_8.version, c.v8) << i;
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m[1][1], c.gamma_m1_row2) << i;
    EXPECT_DOUBLE_EQ(b.ec3_1.lambda_lt0, c.lambda_lt0) << i;
    EXPECT_DOUBLE_EQ(b.ec3_1.beta_lt, c.beta_lt) << i;
    EXPECT_DOUBLE_EQ(b.ec3_8.eta, c.eta) << i;
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m_ser, c.gamma_m_ser) << i;
    EXPECT_EQ(b.annex_code, 0) << i;
  }
}

TEST(NadEC6EC9Sections, OlderVersions) {
  NAD_EC9_Data b9{};
  std::FILE* f = Stream(" 3\n 2\n 1.05 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0\n 2.1\n");
  EXPECT_EQ(Read_NAD_EC9(f, &b9), 1);
  std::fclose(f);
  const double v3[10] = {1.05, 1.05, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0};
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(b9.partial_factors[i], v3[i]) << i;
  EXPECT_EQ(b9.version, 3);
  EXPECT_EQ(b9.annex_code, 2);

  f = Stream(" 1\n 0\n 1.0 1.5 1.6\n");
  EXPECT_EQ(Read_NAD_EC9(f, &b9), 1);
  std::fclose(f);
  const double v1[10] = {1.0, 1.0, 1.5, 1.6, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(b9.partial_factors[i], v1[i]) << i;

  // A masonry section of version 0 holds no factors: the initial ones stay, never zeros.
  NAD_EC6_Data b6{};
  f = Stream(" 0\n 3\n");
  EXPECT_EQ(Read_NAD_EC6(f, &b6), 1);
  std::fclose(f);
  EXPECT_EQ(b6.annex_code, 3);
  EXPECT_DOUBLE_EQ(b6.factors[0], 1.5);
  EXPECT_DOUBLE_EQ(b6.factors[3], 1.0);
}

// --- whole files -------------------------------------------------------------------------

// An annex with a distinct value in every field, all exact in two decimals.
NAD_Data Distinct_Annex() {
  NAD_Data a;
  Init_NAD_Standard(&a);
  a.base_code = 7;
  a.annex_code = 3;
  Set_NAD_Name(&a, "Testland");
  double v = 0.25;
  auto next = [&v] { return v += 0.25; };
  for (auto& g : a.ec0.building_factors)
    for (auto& p : g) p[0] = next(), p[1] = next();
  for (auto& r : a.ec0.psi)
    for (double& x : r) x = next();
  for (auto& g : a.ec0.bridge_factors)
    for (auto& p : g) p[0] = next(), p[1] = next();
  for (auto& r : a.ec0.psi_bridge_1)
    for (double& x : r) x = next();
  for (auto& r : a.ec0.psi_bridge_2)
    for (double& x : r) x = next();
  for (auto& r : a.ec0.psi_bridge_3)
    for (double& x : r) x = next();
  for (double& x : a.ec0.psi_last) x = next();
  std::FILE* f = Stream(EC2_Section({18, 3}).text);
  Read_NAD_EC2(f, &a.ec2);
  std::fclose(f);
  a.ec2.par_69 = next();  // a national read sets both to 1.0; the writer keeps any value
  a.ec2.par_70 = next();
  f = Stream(EC5_Section({17, 3}).text);
  Read_NAD_EC5(f, &a.ec5, kNadFormFile);
  std::fclose(f);
  NAD_EC3_1_Data& r1 = a.ec3.ec3_1;
  for (auto& row : r1.gamma_m)
    for (double& g : row) g = next();
  r1.setting_1 = 5, r1.factor_1 = next(), r1.lambda_lt0 = next(), r1.beta_lt = next();
  r1.setting_2 = 6, r1.factor_2 = next(), r1.setting_3 = 7, r1.factor_3 = next();
  NAD_EC3_8_Data& r8 = a.ec3.ec3_8;
  for (double& j : r8.joint_factors) j = next();
  r8.setting = 8, r8.eta = next(), r8.gamma_m_ser = next();
  for (double& x : r8.fatigue_factors) x = next();
  a.ec3.annex_code = 3;
  for (double& x : a.ec6.factors) x = next();
  a.ec6.annex_code = 3;
  for (double& x : a.ec9.partial_factors) x = next();
  a.ec9.annex_code = 3;
  return a;
}

TEST(NadFile, WriteThenReadReproducesEveryFieldButVersionsAndTheSteelAnnexCode) {
  NAD_Data a = Distinct_Annex();
  a.ec0.version = 1, a.ec2.version = 2, a.ec5.version = 3, a.ec9.version = 1;
  a.ec3.ec3_1.version = 0, a.ec3.ec3_8.version = 1;
  std::string text = Written([&](std::FILE* f) { Write_NAD(f, &a); });
  NAD_Data back;
  Init_NAD_Standard(&back);
  std::FILE* f = Stream(text);
  ASSERT_EQ(Read_NAD(f, &back), 1);
  std::fclose(f);
  NAD_Data expected = a;
  expected.ec0.version = kNadEC0Version;
  expected.ec2.version = kNadEC2Version;
  expected.ec3.ec3_1.version = kNadEC3_1Version;
  expected.ec3.ec3_8.version = kNadEC3_8Version;
  expected.ec3.annex_code = 0;  // not written
  expected.ec5.version = kNadEC5Version;
  expected.ec9.version = kNadEC9Version;
  expected.ec2.par_69 = 1.0;  // a national EC2 section reads both as 1.0
  expected.ec2.par_70 = 1.0;
  EXPECT_TRUE(back.ec0 == expected.ec0);
  EXPECT_TRUE(back.ec2 == expected.ec2);
  EXPECT_TRUE(back.ec3 == expected.ec3);
  EXPECT_TRUE(back.ec5 == expected.ec5);
  EXPECT_TRUE(back.ec6 == expected.ec6);
  EXPECT_TRUE(back.ec9 == expected.ec9);
  EXPECT_TRUE(back == expected);

  // CRLF line ends read alike.
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  NAD_Data back_crlf;
  Init_NAD_Standard(&back_crlf);
  f = Stream(crlf);
  ASSERT_EQ(Read_NAD(f, &back_crlf), 1);
  std::fclose(f);
  EXPECT_TRUE(back_crlf == back);
}

TEST(NadFile, HeaderLayoutAndName) {
  NAD_Data a;
  Init_NAD_Standard(&a);
  std::string text = Written([&](std::FILE* f) { Write_NAD(f, &a); });
  EXPECT_EQ(text.rfind("NAD/Version 1\n\n 19 \xAE"
                       "EC-Standard\xAF 0\n\n\n#EC0\n",
                       0),
            0u);
  for (const char* keyword :
       {"\n\n#EC2\n", "\n\n\n#EC3\n", "\n\n\n#EC5\n", "\n\n\n#EC6\n", "\n\n\n#EC9\n"})
    EXPECT_NE(text.find(keyword), std::string::npos) << keyword;

  // A long name keeps 25 characters; a line break inside becomes a blank.
  std::FILE* f = Stream(
      "NAD/Version 1\n 5 \xAE"
      "Abcdefghij\nklmnopqrstuvwxyz0123\xAF 2\n");
  ASSERT_EQ(Read_NAD(f, &a), 1);
  std::fclose(f);
  EXPECT_STREQ(a.name, "Abcdefghij klmnopqrstuvwx");
  EXPECT_EQ(a.base_code, 5);
  EXPECT_EQ(a.annex_code, 2);
}

TEST(NadFile, RejectedHeadersLeaveTheRecordAlone) {
  for (const char* text :
       {"", "NAD/Versio 1\n", "NAD/Version x\n", " NAD/Version 1\n", "nad/version 1\n"}) {
    NAD_Data a = Distinct_Annex();
    const NAD_Data before = a;
    std::FILE* f = Stream(text);
    EXPECT_EQ(Read_NAD(f, &a), 0) << text;
    std::fclose(f);
    EXPECT_TRUE(a == before) << text;
  }
}

TEST(NadFile, MissingSectionsLeaveTheirBlocks) {
  // Only the header and an EC2 section of version 7 over the standard set.
  std::string text =
      "NAD/Version 1\n\n 20 \xAE"
      "X\xAF 0\n\n\n#EC2\n" +
      EC2_Section({7}).text;
  NAD_Data a;
  Init_NAD_Standard(&a);
  NAD_Data standard = a;
  std::FILE* f = Stream(text);
  ASSERT_EQ(Read_NAD(f, &a), 1);
  std::fclose(f);
  EXPECT_TRUE(a.ec0 == standard.ec0);
  EXPECT_TRUE(a.ec3 == standard.ec3);
  EXPECT_TRUE(a.ec5 == standard.ec5);
  EXPECT_TRUE(a.ec6 == standard.ec6);
  EXPECT_TRUE(a.ec9 == standard.ec9);
  EXPECT_EQ(a.ec2.version, 7);
  EXPECT_EQ(a.ec2.fatigue_factor_1, 1.0);
  EXPECT_EQ(a.ec2.alpha_ct, EC2_Section({7}).expected.at("alpha_ct"));
}

// --- line search -------------------------------------------------------------------------

TEST(FindSectionLine, FoundStoppedAndEndOfFile) {
  const std::string text = "abc\n Lastfaktoren 0\n Lastfaktoren\n#NAD 2\n EC5 Parameter\n" +
                           std::string(320, 'x') + " EC9 Parameter\n";
  std::FILE* f = Stream(text);
  int p = 1;
  EXPECT_EQ(Find_Section_Line(f, " Lastfaktoren", "#NAD", &p), 1);
  EXPECT_EQ(p, 0);
  p = 1;
  EXPECT_EQ(Find_Section_Line(f, " Lastfaktoren", "#NAD", &p), 1);
  EXPECT_EQ(p, 1);  // no number behind the keyword
  const long before = std::ftell(f);
  EXPECT_EQ(Find_Section_Line(f, " EC5 Parameter", "#NAD", nullptr), 2);
  EXPECT_EQ(std::ftell(f), before);
  EXPECT_EQ(Find_Section_Line(f, " EC5 Parameter", nullptr, nullptr), 1);
  EXPECT_EQ(std::ftell(f), static_cast<long>(text.find(std::string(320, 'x'))));
  // A keyword inside a line longer than 299 characters does not begin a line.
  EXPECT_EQ(Find_Section_Line(f, " EC9 Parameter", nullptr, nullptr), 0);
  EXPECT_EQ(std::ftell(f), static_cast<long>(text.find(std::string(320, 'x'))));
  EXPECT_NE(std::fgetc(f), EOF);  // put back, and readable again
  std::fclose(f);
}

}  // namespace
