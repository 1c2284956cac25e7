// Task codes, task settings and the factor file of the run.
#include "bemess/aufgabe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "btnwendo2/stbemop.h"
#include "support/testenv.h"

namespace {

// Every row of the code table: family flags, task number and result.
TEST(Aufgabe, SplitEveryRowOfTheCodeTable) {
  struct Zeile {
    int first, last, skip;  // codes first..last without `skip`
    int offset;             // task = code - offset (0: unchanged)
    int fb, en, en2, result;
  };
  const Zeile zeilen[] = {
      {1, 3, -1, 0, 0, 0, 0, 0},    {7, 9, -1, 0, 0, 0, 0, 0},    {31, 39, 36, 30, 0, 0, 0, 1},
      {41, 49, 46, 40, 0, 1, 0, 1}, {61, 64, -1, 60, 1, 0, 0, 1}, {67, 69, -1, 60, 1, 0, 0, 1},
      {91, 94, -1, 90, 0, 0, 1, 1}, {97, 99, -1, 90, 0, 0, 1, 1},
  };
  for (const Zeile& z : zeilen) {
    for (int c = z.first; c <= z.last; ++c) {
      if (c == z.skip) continue;
      SCOPED_TRACE(c);
      int t = c, fb = 9, en = 9, oe = 9, en2 = 9;
      EXPECT_EQ(Split_Norm_Aufgabe(&t, &fb, &en, &oe, &en2), z.result);
      EXPECT_EQ(t, c - z.offset);
      EXPECT_EQ(fb, z.fb);
      EXPECT_EQ(en, z.en);
      EXPECT_EQ(en2, z.en2);
      EXPECT_EQ(oe, 0);  // no code sets the ÖNORM flag
    }
  }
  struct Sonder {
    int code, task, en, result;
  };
  const Sonder sonder[] = {{71, 11, 0, 1}, {72, 17, 0, 1}, {81, 11, 1, 1}, {82, 17, 1, 1},
                           {36, 0, 0, 0},  {40, 0, 0, 0},  {46, 0, 0, 0},  {50, 0, 0, 0},
                           {65, 0, 0, 0},  {95, 0, 0, 0},  {0, 0, 0, 0},   {4, 0, 0, 0}};
  for (const Sonder& s : sonder) {
    SCOPED_TRACE(s.code);
    int t = s.code, fb, en, oe, en2;
    EXPECT_EQ(Split_Norm_Aufgabe(&t, &fb, &en, &oe, &en2), s.result);
    EXPECT_EQ(t, s.task);
    EXPECT_EQ(en, s.en);
    EXPECT_EQ(Get_Norm_Aufgabe(s.code), s.task);
  }
  EXPECT_EQ(Get_Norm_Familie(94), 21);  // EN 1992-2
  EXPECT_EQ(Get_Norm_Familie(41), 4);
  EXPECT_EQ(Get_Norm_Familie(62), 2);
  EXPECT_EQ(Get_Norm_Familie(31), 1);
  EXPECT_EQ(Get_Norm_Familie(9), 0);
}

TEST(Aufgabe, SettingsAndTheDriversOverrides) {
  struct Fall {
    int code, host, mode;
    int s[6];
  };
  Stab_BemeOps ops{};
  ops.taskSetting31 = 5;
  ops.taskSetting31b = 0;
  ops.taskSetting41 = 2;
  ops.taskSetting41b = 0;
  ops.taskSetting32 = 3;
  ops.taskSetting42 = 7;
  const Fall faelle[] = {
      {1, 99, 1, {1, 0, 0, 0, 0, 0}},
      {41, 99, 1, {1, 1, 2, 1, 0, 2}},  // [2] taskSetting41, [3] 1 for taskSetting41b 0
      {41, 56, 1, {1, 1, 2, 0, 1, 2}},  // host 56: [4] instead of [3]
      {31, 99, 0, {1, 1, 5, 1, 2, 2}},  // [4] = mode or 2
      {31, 94, 1, {1, 1, 5, 0, 1, 1}},  // [4] from taskSetting31b, [5] = mode
      {32, 58, 0, {3, 0, 1, 1, 1, 2}},
      {42, 99, 0, {7, 0, 1, 1, 1, 2}},
      {43, 99, 0, {0, 1, 1, 1, 0, 2}},
      {44, 99, 0, {1, 1, 0, 1, 0, 0}},
      {47, 99, 0, {0, 1, 0, 0, 0, 0}},
      {45, 99, 0, {0, 0, 0, 0, 0, 0}},  // an unknown code: all 0
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code * 1000 + f.host);
    Bem_Aufgabe a;
    std::memset(&a, 0x55, sizeof a);
    EXPECT_EQ(Set_Aufgabe_stbem(f.code, &a), 1);
    Set_Aufgabe_Optionen_stbem(f.code, f.host, f.mode, &ops, &a);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(a.settings[k], f.s[k]) << k;
    for (int k = 6; k < 10; ++k) EXPECT_EQ(a.settings[k], 0);
  }
  EXPECT_EQ(Set_Aufgabe_stbem(41, nullptr), 0);
  Bem_Aufgabe a;
  Set_Aufgabe_fwbem(41, &a);
  EXPECT_EQ(a.settings[4], 2);
  EXPECT_EQ(a.settings[5], 0);
  Set_Aufgabe_fwbem(47, &a);
  EXPECT_EQ(a.settings[1], 0);
}

class BopTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Reset_Aufgabe_Modul();
  }
  void TearDown() override {
    Reset_Aufgabe_Modul();
    TempDirTest::TearDown();
  }
  static void Paare(double p0, double p1, double p2, double p3, double p4, double p5, double p6,
                    double p7) {
    BOP_Faktoren f;
    Lies_BOP_Faktoren(42, &f);
    const double soll[8] = {p0, p1, p2, p3, p4, p5, p6, p7};
    for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(f.gammaPairs[k], soll[k]) << k;
    EXPECT_DOUBLE_EQ(f.loadFactor, 1.0);
    EXPECT_DOUBLE_EQ(f.globalFactor, 1.0);
  }
};

TEST_F(BopTest, VersionOneReadsThreePairs) {
  Write_File("_BOP.EIN", "V1\n 1.4 1.1\n 1.2 1.05\n 1.6 1.2\n 1.7 1.3\n");
  Paare(1.4, 1.1, 1.2, 1.05, 1.6, 1.2, 1.5, 1.15);
  // Read once per run: a change of the file has no effect.
  Write_File("_BOP.EIN", "V2\n 2 2\n 2 2\n 2 2\n 2 2\n");
  Paare(1.4, 1.1, 1.2, 1.05, 1.6, 1.2, 1.5, 1.15);
}

TEST_F(BopTest, VersionTwoReadsFourPairs) {
  Write_File("_BOP.EIN", "V2\n1.4 1.1\n1.2 1.05\n1.6 1.2\n1.7 1.3");
  Paare(1.4, 1.1, 1.2, 1.05, 1.6, 1.2, 1.7, 1.3);
}

// The file is read line by line, one pair a line (LF, CRLF and CR-only lines alike, lines of
// blanks passed over): a line of more or fewer values would shift every later pair ("1.<TAB>65
// 1.25" read as 1., 65 and 1.25 made pair 1 1.0/65 and pair 2 begin with 1.25). Such a line,
// and values that are no numbers, keep the built-in pairs from there on; a pair refused by
// its values keeps its own. One stderr line names the file and the line, counted for CR-only
// files as for the others (they were told as line 1 before).
TEST_F(BopTest, ALineOfOtherThanOnePairKeepsTheBuiltInPairsFromThere) {
  struct Case {
    const char* name;
    const char* text;
    double pairs[8];
    const char* says;
  } const cases[] = {
      {"three values on line 2",
       "V2\n1.\t65 1.25\n1.2 1.05\n1.6 1.2\n1.7 1.3\n",
       {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
       "varbx: _BOP.EIN line 2: \"1.\\x0965 1.25\" holds 3 values where a line holds one pair "
       "(pair 1: gamma_c and gamma_s); the built-in pairs from here on are kept\n"},
      {"CR-only, one value on line 3",
       "V2\r1.4 1.1\r1.2\r1.6 1.2\r1.7 1.3\r",
       {1.4, 1.1, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
       "varbx: _BOP.EIN line 3: \"1.2\" holds 1 value where a line holds one pair (pair 2: "
       "gamma_c and gamma_s); the built-in pairs from here on are kept\n"},
      {"CR-only, no number on line 3",
       "V2\r1.4 1.1\r1.2 x\r1.6 1.2\r1.7 1.3\r",
       {1.4, 1.1, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
       "varbx: _BOP.EIN line 3: partial factors \"1.2 x\" (pair 2) are not numbers; the "
       "built-in pairs from here on are kept\n"},
      {"CRLF, a refused pair on line 4",
       "V2\r\n1.4 1.1\r\n1.2 1.05\r\n0.5 1.2\r\n1.7 1.3\r\n",
       {1.4, 1.1, 1.2, 1.05, 1.5, 1.15, 1.7, 1.3},
       "varbx: _BOP.EIN line 4: partial factors 0.5 1.2 (pair 3) refused: below 1.0 or not "
       "finite; the built-in pair is kept\n"},
      // The pairs written on the version line, as scanf took them.
      {"pairs on the version line",
       "V2 1.4 1.1 1.2 1.05\n1.6 1.2 1.7 1.3",
       {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
       "varbx: _BOP.EIN line 1: \"V2 1.4 1.1 1.2 1.05\": the version line holds \"V\" and the "
       "version alone; the built-in partial factors are used\n"},
      {"lines of blanks between the pairs",
       "V1\n\n 1.4 1.1\n \t \n 1.2 1.05\r\n 1.6 1.2\n\n",
       {1.4, 1.1, 1.2, 1.05, 1.6, 1.2, 1.5, 1.15},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Aufgabe_Modul();
    Write_File("_BOP.EIN", c.text);
    testing::internal::CaptureStderr();
    const double* p = c.pairs;
    Paare(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.says);
  }
}

TEST_F(BopTest, BadFirstLineOrMissingFileKeepsTheBuiltInTable) {
  Write_File("_BOP.EIN", "X1\n 1.4 1.1\n 1.2 1.05\n 1.6 1.2\n");
  Paare(1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15);
}

TEST_F(BopTest, AFactorBelowOneIsRefusedWithOneMessage) {
  Write_File("_BOP.EIN", "V1\n 0 1.15\n 1.2 nan\n 1.6 1.2\n");
  testing::internal::CaptureStderr();
  BOP_Faktoren f;
  Lies_BOP_Faktoren(41, &f);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_DOUBLE_EQ(f.gammaPairs[0], 1.5);  // γ_c = 0 would divide by zero
  EXPECT_DOUBLE_EQ(f.gammaPairs[1], 1.15);
  EXPECT_DOUBLE_EQ(f.gammaPairs[2], 1.3);
  EXPECT_DOUBLE_EQ(f.gammaPairs[3], 1.0);
  EXPECT_DOUBLE_EQ(f.gammaPairs[4], 1.6);
  size_t lines = 0;
  for (char c : err) lines += c == '\n';
  EXPECT_EQ(lines, 2u);  // one line per refused pair
}

// The factor file is text: a NUL byte (which cut gamma_c "1." NUL "6" to 1.0 before) or
// another control byte refuses the whole file with its line and the value it stands in (the
// pair and which of its factors); the built-in pairs apply. Before, the line named neither
// the pair nor the factor.
TEST_F(BopTest, ANulOrControlByteRefusesTheFile) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    const char* says;
  } const cases[] = {
      {"V1\n 1.4 1.1\n 1.\0"
       "6 1.2\n"s,
       "varbx: _BOP.EIN line 3: gamma_c of pair 2 \"1.\\x006\": a NUL byte is not text; the "
       "built-in partial factors are used\n"},
      {"V1\r\n 1.4 1.1\x1A\r\n"s,
       "varbx: _BOP.EIN line 2: gamma_s of pair 1 \"1.1\\x1A\": the control byte \\x1A is not "
       "text; the built-in partial factors are used\n"},
      {"V\x1B"
       "2\r 1.4 1.1\r"s,
       "varbx: _BOP.EIN line 1: the version line \"V\\x1B2\": the control byte \\x1B is not "
       "text; the built-in partial factors are used\n"},
      {"V2\n\n1.4 1.1\n1.2 1.05\n1.6 1.2\n1.7 1.3 \x01\n"s,
       "varbx: _BOP.EIN line 6: value 3 of the line of pair 4 \"\\x01\": the control byte "
       "\\x01 is not text; the built-in partial factors are used\n"},
      {"V2\n1.4 1.1\n1.2 1.05\n1.6 1.2\n1.7 1.3\n\x7F\n"s,
       "varbx: _BOP.EIN line 6: text after the last pair \"\\x7F\": the control byte \\x7F is "
       "not text; the built-in partial factors are used\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Reset_Aufgabe_Modul();
    Write_File("_BOP.EIN", c.text);
    testing::internal::CaptureStderr();
    Paare(1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.says);
  }
  // Tabs and form feeds are blanks of the file.
  Reset_Aufgabe_Modul();
  Write_File("_BOP.EIN", "V1\n\t1.4\t1.1\f\n 1.2 1.05\n 1.6 1.2\n");
  Paare(1.4, 1.1, 1.2, 1.05, 1.6, 1.2, 1.5, 1.15);
}

TEST_F(BopTest, FactorsOfTheOldCode) {
  BOP_Faktoren f;
  Lies_BOP_Faktoren(1, &f);
  EXPECT_DOUBLE_EQ(f.loadFactor, 0.0);
  EXPECT_DOUBLE_EQ(f.globalFactor, 1.75);
  for (double g : f.gammaPairs) EXPECT_DOUBLE_EQ(g, 1.0);
  Lies_BOP_Faktoren(7, &f);
  EXPECT_DOUBLE_EQ(f.loadFactor, 1.0);
  EXPECT_DOUBLE_EQ(f.globalFactor, 1.0);
  Lies_BOP_Faktoren(41, nullptr);  // nothing to fill
}

TEST_F(BopTest, PrefixedPaths) {
  char buf[8];
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(Build_Prefixed_Path(buf, "a.txt", 0), nullptr);  // size 0 writes nothing
  EXPECT_EQ(buf[0], 'x');
  EXPECT_EQ(Build_Prefixed_Path(nullptr, "a.txt", 8), nullptr);
  Set_Prefix_Pfad("ab/");
  EXPECT_STREQ(Build_Prefixed_Path(buf, "c.e", 8), "ab/c.e");
  EXPECT_EQ(Build_Prefixed_Path(buf, "cdefg", 8), nullptr);  // 8 characters need 9
  EXPECT_EQ(buf[7], '\0');
  Set_Prefix_Pfad(nullptr);
  EXPECT_EQ(Get_Prefixed_Path(std::string(259, 'n').c_str()) != nullptr, true);
  EXPECT_EQ(Get_Prefixed_Path(std::string(260, 'n').c_str()), nullptr);
  Write_File("weg.txt", "1");
  EXPECT_EQ(Delete_Prefixed_File(Get_Prefixed_Path("weg.txt")), 0);
  EXPECT_FALSE(File_Exists("weg.txt"));
  EXPECT_EQ(Open_Prefixed_File("weg.txt", "r"), nullptr);
}

}  // namespace
