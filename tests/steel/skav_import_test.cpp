// Sections of the sibling cross-section program: the reader of their text format (base block
// and extension block) and an imported box computed through the profile module.
#include "steel/skav_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "steel_fixture.h"
#include "zelkextr/qimport.h"

namespace {

class SkavImportTest : public SteelTest {
 protected:
  void TearDown() override {
    Set_SKAV_Switch(0);
    unsetenv("EXEC");
    SteelTest::TearDown();
  }
  static std::FILE* Open(const std::string& bytes) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
  }
  // Reads the bytes (standing after the name line): the result, the messages in *messages.
  static int Read(const std::string& bytes, std::string* messages = nullptr, int* kinds = nullptr,
                  DWQB_WALL_PARAM* walls = nullptr, int* flags = nullptr) {
    std::FILE* f = Open(bytes);
    std::FILE* m = std::tmpfile();
    const int rc = Read_SKAV_Profile(f, m, kinds, walls, flags);
    std::fclose(f);
    std::rewind(m);
    std::string text;
    for (int c; (c = std::fgetc(m)) != EOF;) text += static_cast<char>(c);
    std::fclose(m);
    if (messages) *messages = text;
    return rc;
  }
  // The sibling program switched on and installed: two empty program files in EXEC.
  void Install_Sibling() {
    const std::string exec = dir_ + "/exec";
    ASSERT_EQ(mkdir(exec.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((exec + "/Q7-SKAV").c_str(), 0755), 0);
    std::fclose(std::fopen((exec + "/Q7-SKAV/S.EXE").c_str(), "w"));
    std::fclose(std::fopen((exec + "/Q7-SKAV/SkavWin.exe").c_str(), "w"));
    setenv("EXEC", exec.c_str(), 1);
    Set_SKAV_Switch(1);
    ASSERT_EQ(Is_SKAV_Available(), 1);
  }
};

// A box of centre line 20 x 10 cm, walls 1 cm, as the sibling program writes it.
const std::string kBox =
    " 3\n"
    "'Kastenprofil mit Steifen und Schotten'\n"
    "4\n"
    "1 -10 -5\n"
    "2 10 -5\n"
    "3  10  5\n"
    "4 -10 5\n"
    "4\n"
    "1 1 2 1.0\n"
    "2 2 3 1.0\n"
    "3 3 4 1\n"
    "4 4 1 1.0\n";

TEST_F(SkavImportTest, BaseBlockIntoTheControlBlock) {
  int kinds[kDWQB_Table_Size];
  DWQB_WALL_PARAM walls[kDWQB_Table_Size];
  int flags = -1;
  ASSERT_EQ(Read(kBox, nullptr, kinds, walls, &flags), 0);
  const DWQB_CONTROL& C = DWQB_Control;
  EXPECT_EQ(flags, 0);
  EXPECT_STREQ(C.name, "Kastenprofil mit Steifen un");  // the first 27 characters
  EXPECT_EQ(C.ident[0], 3);
  EXPECT_EQ(C.ident[1], 0);
  EXPECT_EQ(C.node_count, 4);
  EXPECT_EQ(C.line_count, 4);
  EXPECT_EQ(C.node_y[2], 10.0f);
  EXPECT_EQ(C.node_z[2], 5.0f);
  EXPECT_EQ(C.line_start[3], 3);  // node ids 4 and 1 are the indices 3 and 0
  EXPECT_EQ(C.line_end[3], 0);
  EXPECT_EQ(kinds[2], 0);
  EXPECT_EQ(walls[2].t_start, 1.0);
  EXPECT_EQ(walls[2].t_end, 1.0);
  EXPECT_EQ(walls[2].rise, 0.0);
}

TEST_F(SkavImportTest, FormatsAndFailures) {
  std::string nodes_100 = "100\n", nodes_101 = "101\n";
  for (int i = 1; i <= 101; ++i) {
    const std::string line = std::to_string(i) + " " + std::to_string(i) + " 0\n";
    if (i <= 100) nodes_100 += line;
    nodes_101 += line;
  }
  const std::string long_line = "1" + std::string(150, ' ') + "-10 -5\n";
  const struct {
    const char* what;
    std::string file;
    int rc;
    const char* message;
    const char* name;
  } kCases[] = {
      {"kind only", " 3\n'T'\n0\n0\n", 0, "", "T"},
      {"hexadecimal kind and extension flag", "0x1f 1\n'T'\n0\n0\n", 0, "", "T"},
      {"no title quote", "3\nBox\n0\n0\n", 0, "", " ?????"},
      {"title up to the line end", "3\nx 'abc\n0\n0\n", 0, "", "abc"},
      {"no head", "", 1, "", " ?????"},
      {"head not a number", "x\n", 1, "", " ?????"},
      {"100 nodes", " 3\n'T'\n" + nodes_100 + "0\n", 0, "", "T"},
      {"101 nodes", " 3\n'T'\n" + nodes_101, 1,
       " Es sind zuviele Knoten im Q7-SKAV-Profil vorhanden.\n", "T"},
      {"negative count", " 3\n'T'\n-2\n", 1, "", "T"},
      {"node with two numbers", " 3\n'T'\n1\n1 2\n", 1, "", "T"},
      {"node not finite", " 3\n'T'\n1\n1 nan 0\n0\n", 1, "", "T"},
      {"node beyond a float", " 3\n'T'\n1\n1 1e300 0\n0\n", 1, "", "T"},
      {"count beyond an int", " 3\n'T'\n99999999999\n", 1, "", "T"},
      {"line of 150 blanks read whole", " 3\n'T'\n1\n" + long_line + "0\n", 0, "", "T"},
      {"edge with three numbers", " 3\n'T'\n2\n1 0 0\n2 1 0\n1\n1 1 2\n", 1, "", "T"},
      {"edge to an unknown node", " 3\n'T'\n2\n1 0 0\n2 1 0\n1\n1 1 3 1.0\n", 1, "", "T"},
      {"101 edges", " 3\n'T'\n0\n101\n", 1,
       " Es sind zuviele Kanten im Q7-SKAV-Profil vorhanden.\n", "T"},
      // Lines are text: a NUL byte cut the node's y 1.5 to 1 before; a tab is a blank.
      {"NUL inside a number",
       std::string(" 3\n'T'\n1\n1 1\0"
                   "5 0\n0\n",
                   19),
       1, " Das Q7-SKAV-Profil enth\x84lt in Zeile 4 ein NUL-Byte und wird nicht eingelesen.\n",
       "T"},
      {"escape byte in the title", " 3\n'T\x1B[2J'\n0\n0\n", 1,
       " Das Q7-SKAV-Profil enth\x84lt in Zeile 2 das Steuerzeichen \\x1B und wird nicht "
       "eingelesen.\n",
       " ?????"},
      {"tabs between numbers", " 3\n'T'\n1\n1\t2\t0\n0\n", 0, "", "T"},
  };
  for (const auto& c : kCases) {
    std::string messages;
    EXPECT_EQ(Read(c.file, &messages), c.rc) << c.what;
    EXPECT_EQ(messages, c.message) << c.what;
    EXPECT_STREQ(DWQB_Control.name, c.name) << c.what;
    if (c.rc) {
      EXPECT_EQ(DWQB_Control.node_count, 0) << c.what;
      EXPECT_EQ(DWQB_Control.line_count, 0) << c.what;
    }
  }
  EXPECT_EQ(Read_SKAV_Profile(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  // The long node line gave the node (1, -10, -5).
  ASSERT_EQ(Read(" 3\n'T'\n1\n" + long_line + "0\n"), 0);
  EXPECT_EQ(DWQB_Control.node_y[0], -10.0f);
  EXPECT_EQ(DWQB_Control.node_z[0], -5.0f);
}

// The extension block, read only with the sibling program switched on and installed: element
// lines (kind, three unused integers, t at start and end, rise, four radii, two cut rotations)
// and the given values (flag word, then I_T, I_w, the warping constant about the centroid, the
// shear centre and three further integrals).
TEST_F(SkavImportTest, ExtensionBlock) {
  const std::string file = " 3 1\n'Box'\n" + kBox.substr(kBox.find("4\n1 -10")) +
                           "2\n"
                           "0 0 0 0  1.0 1.2 0.0  0.5 0.6 0.7 0.8  0.1 -0.1\n"
                           "1 7 7 7  0.4 0.4 0.0  0 0 0 0  0 0\n"
                           "44 2700.5 5555.6 6000 0.25 -0.5 1 2 3\n";
  int kinds[kDWQB_Table_Size];
  DWQB_WALL_PARAM walls[kDWQB_Table_Size];
  int flags = -1;
  // Switched off: the block is not read.
  ASSERT_EQ(Read(file, nullptr, kinds, walls, &flags), 0);
  EXPECT_EQ(walls[0].t_end, 1.0);
  EXPECT_EQ(DWQB_Control.control, 0);
  Install_Sibling();
  Reset_DWQB();
  ASSERT_EQ(Read(file, nullptr, kinds, walls, &flags), 0);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(kinds[0], 0);
  EXPECT_EQ(kinds[1], 1);  // weld seam
  EXPECT_EQ(kinds[2], 0);  // no element line: a wall
  EXPECT_EQ(walls[0].t_start, 1.0);
  EXPECT_EQ(walls[0].t_end, 1.2);
  EXPECT_EQ(walls[0].radius[0], 0.5);
  EXPECT_EQ(walls[0].radius[3], 0.8);
  EXPECT_EQ(walls[0].cut_start, 0.1);
  EXPECT_EQ(walls[0].cut_end, -0.1);
  EXPECT_EQ(walls[1].t_start, 0.4);
  const double* S = DWQB_Section_Values;
  EXPECT_EQ(S[kDWQB_IT], 2700.5);    // flag 0x4
  EXPECT_EQ(S[kDWQB_Iw], 5555.6);    // 0x8
  EXPECT_EQ(S[kDWQB_Iw_S], 6000.0);  // 0x20
  EXPECT_EQ(S[kDWQB_YM], 0.25);
  EXPECT_EQ(S[kDWQB_ZM], -0.5);
  EXPECT_EQ(S[kDWQB_Iyw], 3.0);
  EXPECT_EQ(DWQB_Control.control, 0x4 | 0x8 | 0x20);
  // Too few given values for the shear centre: only the torsion constant.
  Reset_DWQB();
  const std::string fewer = file.substr(0, file.rfind("44")) + "36 10.0\n";
  ASSERT_EQ(Read(fewer, nullptr, kinds, walls, &flags), 0);
  EXPECT_EQ(DWQB_Control.control, 0x4);
  // An element line with twelve items ends the reading.
  const std::string short_element =
      file.substr(0, file.find("0 0 0 0  1.0")) + "0 0 0 0 1 1 0 0 0 0 0 0\n";
  EXPECT_EQ(Read(short_element, nullptr, kinds, walls, &flags), 1);
}

// Through the profile module: the open file is searched for the section's name as the
// definition writes it ("    #Q000007", four blanks first), then the box is computed:
// Bredt 4 x 200² / 60 plus the open-wall share 60 x 1³ / 3 = 2686.67 cm⁴, A = 60 cm².
TEST_F(SkavImportTest, ImportedBoxThroughTheProfileModule) {
  Stahl_Section s{};
  s.state = kStahl_Section_Ready;
  s.grade = 0x10005;
  s.shape = 99;
  std::snprintf(s.name, sizeof s.name, "    #Q%06d", 7);
  std::FILE* f = Open("    #Q000006\n 1\n'x'\n0\n0\n    #Q000007\n" + kBox);
  ASSERT_EQ(Calc_Stahl_Profil_Section(&s, s.name, s.d, 4, f, nullptr), 0);
  EXPECT_NEAR(DWQB_Section_Values[kDWQB_A], 60.0, 1e-9);
  EXPECT_NEAR(DWQB_Section_Values[kDWQB_IT], 4.0 * 200.0 * 200.0 / 60.0 + 20.0, 1e-6);
  // A name not in the file, an edge to an unknown node, no file: code 99.
  Invalidate_Profil_Cache();
  std::snprintf(s.name, sizeof s.name, "    #Q%06d", 8);
  EXPECT_EQ(Calc_Stahl_Profil_Section(&s, s.name, s.d, 4, f, nullptr), kProfil_Import_Failed);
  std::fclose(f);
  Invalidate_Profil_Cache();
  std::FILE* g = Open("    #Q000008\n 1\n'x'\n1\n1 0 0\n1\n1 1 2 1.0\n");
  EXPECT_EQ(Calc_Stahl_Profil_Section(&s, s.name, s.d, 4, g, nullptr), kProfil_Import_Failed);
  std::fclose(g);
  Invalidate_Profil_Cache();
  EXPECT_EQ(Calc_Stahl_Profil_Section(&s, s.name, s.d, 4, nullptr, nullptr), kProfil_Import_Failed);
}

// The extension gives each wall its thickness at both ends. A box whose bottom wall runs from
// 1.0 cm to -0.5 cm (mean 0.25 cm) is no section: the solver refuses it with its thickness
// code and clears the values, as it refuses a wall of mean thickness 0. With 1.0 to 0.5 cm
// the box is computed: A = 20 x 0.75 + 10 + 20 + 10 = 55 cm² on the centre lines.
TEST_F(SkavImportTest, ImportedWallWithANegativeEndThicknessIsRefused) {
  Install_Sibling();
  const std::string head = " 3 1\n'Box'\n" + kBox.substr(kBox.find("4\n1 -10"));
  const auto Box_With_Bottom = [&](const char* t_start, const char* t_end) {
    return "    #Q000007\n" + head + "1\n0 0 0 0  " + t_start + " " + t_end +
           " 0.0  0 0 0 0  0 0\n0\n";
  };
  Stahl_Section s{};
  s.state = kStahl_Section_Ready;
  s.grade = 0x10005;
  s.shape = 99;
  std::snprintf(s.name, sizeof s.name, "    #Q%06d", 7);
  const struct {
    const char *t_start, *t_end;
    int code;
    double A;
  } kCases[] = {
      {"1.0", "-0.5", kDWQB_Error_Thickness, 0.0},
      {"-0.5", "1.0", kDWQB_Error_Thickness, 0.0},
      {"1.0", "0.0", kDWQB_Error_Thickness, 0.0},
      {"1.0", "0.5", 0, 55.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.t_start) + " .. " + c.t_end);
    Invalidate_Profil_Cache();
    std::FILE* f = Open(Box_With_Bottom(c.t_start, c.t_end));
    EXPECT_EQ(Calc_Stahl_Profil_Section(&s, s.name, s.d, 4, f, nullptr), c.code);
    std::fclose(f);
    EXPECT_NEAR(DWQB_Section_Values[kDWQB_A], c.A, 1e-9);
    if (c.code) {
      EXPECT_EQ(DWQB_Section_Values[kDWQB_Iy], 0.0);
    }
  }
}

}  // namespace
