// Shape codes of profile names and the outline generator: nodes, walls, plate kinds and
// the c/t ratios of EN 1993-1-1 Table 5.2 for shapes given by dimensions and rolled
// profiles.
#include "steel/profil_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "steel/duennwandig.h"
#include "steel/profil_punkte.h"
#include "steel/profil_typ.h"
#include "steel_fixture.h"
#include "zelkextr/dwqb.h"

namespace {

TEST(ProfilType, NamesWithoutTheTables) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"HE220B", 1},
               {"IPE300", 1},
               {"HEA200", 1},
               {"DIL30", 1},
               {"SHS", 1},
               {"W12x40", 1},
               {"UPE200", 3},
               {"C100", 3},
               {"TB50", 2},
               {"1/2IPE300", 2},
               {"\xAB"
                "HEB",
                2},
               {"RR100x5", 4},
               {"QR60", 4},
               {"MSH", 4},
               {"RO60", 7},
               {"L100x10", 5},
               {"Z140", 6},
               {"Q22", 13},
               {"Q23", 9},
               {"Q24", 10},
               {"Q31", 8},
               {"X", -1},
               {"he220b", -1},
               {"", -1},
               {"I-Querschnitt  ", 1},
               {"Q24", 10}};
  for (const Case& c : cases) EXPECT_EQ(Get_Profil_Type(0, c.name), c.code) << c.name;
  EXPECT_EQ(Get_Profil_Type(0, nullptr), -1);
}

TEST(ProfilType, TypeNamesAndDimensions) {
  const float in[8] = {30, 8, 1, 1.5, 5, 6, 7, 8};
  float out[8] = {};
  char name[16] = "keep";
  EXPECT_EQ(Get_Profil_Type_Name(6, out, in, name), 4);
  EXPECT_EQ(out[0], 30.0f);
  EXPECT_EQ(out[1], 15.0f);  // 2 x 8 - 1
  EXPECT_EQ(out[2], 1.0f);
  EXPECT_EQ(out[3], 1.5f);
  EXPECT_STREQ(name, "Z-Querschnitt  ");
  EXPECT_EQ(Get_Profil_Type(0, name), 6);
  EXPECT_EQ(Get_Profil_Type_Name(9, out, in, name), 8);
  EXPECT_STREQ(name, "Q23");
  EXPECT_EQ(Get_Profil_Type_Name(13, out, in, name), 6);
  EXPECT_STREQ(name, "Q22");
  std::strcpy(name, "keep");
  EXPECT_EQ(Get_Profil_Type_Name(11, out, in, name), 4);
  EXPECT_STREQ(name, "keep");
  EXPECT_EQ(Get_Profil_Type_Name(14, out, in, name), 4);
  EXPECT_STREQ(name, "I-Querschnitt  ");
}

// Generator output in the tables of the fixture.
class OutlineTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_DWQB(); }
  void TearDown() override { Reset_DWQB(); }

  int Generate(int table_code, const char* name, std::initializer_list<float> dims) {
    float d[36] = {};
    int i = 0;
    for (float v : dims) d[i++] = v;
    if (table_code > 0) d[25] = root;
    return Generate_Profil_Outline(table_code, name, d, Out());
  }
  Profil_Model_Out Out() { return {ct, kind, &filled, &nodes, y, z, &lines, start, end, t}; }

  double ct[100] = {};
  int32_t kind[100] = {};
  int filled = 0;
  int32_t nodes = 0, lines = 0;
  float y[100] = {}, z[100] = {}, t[100] = {};
  int32_t start[100] = {}, end[100] = {};
  float root = 0.0f;
};

TEST_F(OutlineTest, ISectionFromDimensionsAndFromTheTables) {
  Generate(0, "I-Querschnitt  ", {30, 15, 0.7f, 1.1f});
  EXPECT_EQ(filled, 1);
  ASSERT_EQ(nodes, 6);
  ASSERT_EQ(lines, 5);
  EXPECT_EQ(Count_DWQB_Nodes(), 6);
  EXPECT_EQ(Count_DWQB_Lines(), 5);
  const int kinds[5] = {0, 0, 2, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kind[i], kinds[i]);
  EXPECT_NEAR(ct[0], (7.5 - 0.35 - 0.7) / 1.1, 1e-6);
  EXPECT_NEAR(ct[2], (30 - 2.2 - 1.4) / 0.7, 1e-5);
  EXPECT_EQ(start[2], 1);  // web 2 -> 5
  EXPECT_EQ(end[2], 4);
  EXPECT_FLOAT_EQ(t[2], 0.7f);
  EXPECT_FLOAT_EQ(z[0], -(30 - 0.55f));
  Reset_DWQB();
  root = 2.4f;
  Generate(1, "IPE300", {30, 15, 0.7f, 1.1f});
  EXPECT_NEAR(ct[0], (7.5 - 0.35 - 2.4) / 1.1, 1e-6);
  EXPECT_NEAR(ct[2], (30 - 2.2 - 4.8) / 0.7, 1e-5);
}

// A rolled rectangular hollow section (EN 10210-2, outer corner radius 1.5 t) is classified
// with the width of the design tables, c = b - 3t and h - 3t (RHS 200 x 100 x 6.3: (100 -
// 18.9) / 6.3 = 12.873 for the 100 mm walls, (200 - 18.9) / 6.3 = 28.746 for the 200 mm
// walls); a box given by its dimensions keeps the clear width less the welds, b - 2s - 2m.
TEST_F(OutlineTest, RolledHollowSectionsTakeTheWidthOfTheDesignTables) {
  Generate(1, "RR200X100X6.3", {20, 10, 0.63f, 0.63f});
  ASSERT_EQ(lines, 4);
  const double flansch = (10.0 - 1.89) / 0.63, steg = (20.0 - 1.89) / 0.63;
  const double erwartet[4] = {flansch, steg, flansch, steg};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(kind[i], 2);
    EXPECT_NEAR(ct[i], erwartet[i], 1e-5) << i;
  }
  Reset_DWQB();
  Generate(0, "MSH", {20, 10, 0.63f, 0.63f});
  EXPECT_NEAR(ct[0], (10.0 - 4 * 0.63) / 0.63, 1e-5);
  EXPECT_NEAR(ct[1], (20.0 - 4 * 0.63) / 0.63, 1e-5);
}

TEST_F(OutlineTest, AnglesTubesTeesAndWeldedShapes) {
  Generate(0, "L-Querschnitt  ", {10, 8, 1, 0});  // d4 = 0: equal thicknesses
  ASSERT_EQ(lines, 2);
  EXPECT_FLOAT_EQ(t[1], 1.0f);
  EXPECT_NEAR(ct[0], (10 - 0.5 - 1) / 1.0, 1e-6);
  EXPECT_NEAR(ct[1], (8 - 0.5 - 1) / 1.0, 1e-6);

  Reset_DWQB();
  Generate(0, "R-Querschnitt  ", {20, 0, 0.5f, 0});
  ASSERT_EQ(lines, 16);
  ASSERT_EQ(nodes, 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(kind[i], -1);
    EXPECT_NEAR(ct[i], 40.0, 1e-9);
    // Every node on the centre circle of radius (D - t)/2 about (-10, -10).
    EXPECT_NEAR(std::hypot(y[i] + 10.0, z[i] + 10.0), 9.75, 1e-5);
  }

  Reset_DWQB();
  Generate(0, "T-Querschnitt  ", {10, 10, 1, 1});
  ASSERT_EQ(lines, 3);
  EXPECT_EQ(start[2], 3);  // the web starts at its free end
  EXPECT_EQ(z[3], 0.0f);
  EXPECT_EQ(kind[2], 0);

  // Welded box with projecting flanges and a projection of 0: webs 0.001 inside the edges.
  Reset_DWQB();
  Generate(0, "Q31", {0, 2, 0, 0, 40, 2, 2, 100});
  ASSERT_EQ(nodes, 10);
  ASSERT_EQ(lines, 10);
  EXPECT_NEAR(y[1], 20 - 0.001, 1e-5);
  const int kinds[10] = {0, 2, 2, 0, 2, 0, 2, 2, 0, 2};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(kind[i], kinds[i]) << i;
  EXPECT_NEAR(ct[2], (100 - 2 - 2 - 2 * 1) / 1.0, 1e-4);  // webs of 1 cm each

  // No outline for bars and unknown names.
  Reset_DWQB();
  Generate(0, "X", {10, 10, 1, 1});
  EXPECT_EQ(nodes, 0);
  EXPECT_EQ(lines, 0);
}

// A manager's model is mapped through its template: a channel whose third element is
// reversed by a T template, counts checked.
TEST_F(OutlineTest, ManagerModelThroughItsTemplate) {
  Thin_Walled_Node n[4] = {{1, 0, 0}, {2, 10, 0}, {2, 10, 20}, {1, 0, 20}};
  Thin_Walled_Element e[3] = {};
  const int ends[3][2] = {{0, 1}, {1, 2}, {3, 2}};
  for (int i = 0; i < 3; ++i) {
    e[i].start = ends[i][0];
    e[i].end = ends[i][1];
    e[i].t_start = 1.0;
    e[i].t_end = 2.0;
    e[i].cut_start = 90.0;
    e[i].r_start_1 = 0.5;
    e[i].rise = 0.0;
  }
  Thin_Walled_Node* np[4] = {&n[0], &n[1], &n[2], &n[3]};
  Thin_Walled_Element* ep[3] = {&e[0], &e[1], &e[2]};
  Thin_Walled_Model model = {};
  model.node_count = 4;
  model.element_count = 3;
  model.nodes = np;
  model.elements = ep;
  ASSERT_EQ(Map_Thin_Walled_Model(&model, Get_Thin_Walled_Template('T'), -1.0, -2.0, Out()), 1);
  EXPECT_EQ(filled, 0);
  EXPECT_EQ(nodes, 4);
  EXPECT_EQ(lines, 3);
  EXPECT_FLOAT_EQ(y[1], 9.0f);
  EXPECT_FLOAT_EQ(z[2], 18.0f);
  // The third element reversed: from node 2 to node 3, thicknesses and cuts exchanged.
  EXPECT_EQ(start[2], 2);
  EXPECT_EQ(end[2], 3);
  const DWQB_LINE* line = Find_DWQB_Line(3);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->t_start, 2.0);
  EXPECT_EQ(line->t_end, 1.0);
  EXPECT_NEAR(line->cut_end, std::atan(1.0) * 2.0, 1e-12);
  EXPECT_EQ(line->radius[2], 0.5);  // first face at the element's start, now the line's end
  EXPECT_FLOAT_EQ(t[2], 1.5f);
  // Counts that do not match the template, an element that names a node the model does not
  // have, a missing record: nothing is mapped.
  EXPECT_EQ(Map_Thin_Walled_Model(&model, Get_Thin_Walled_Template('D'), 0, 0, Out()), 0);
  Reset_DWQB();
  for (const int bad : {4, 7, -1}) {
    e[1].end = bad;
    EXPECT_EQ(Map_Thin_Walled_Model(&model, Get_Thin_Walled_Template('T'), 0, 0, Out()), 0);
  }
  e[1].end = 2;
  ep[2] = nullptr;
  EXPECT_EQ(Map_Thin_Walled_Model(&model, Get_Thin_Walled_Template('T'), 0, 0, Out()), 0);
  np[3] = nullptr;
  EXPECT_EQ(Map_Thin_Walled_Model(&model, Get_Thin_Walled_Template('T'), 0, 0, Out()), 0);
  EXPECT_EQ(Count_DWQB_Nodes(), 0);
  EXPECT_EQ(Count_DWQB_Lines(), 0);
  EXPECT_EQ(Get_Thin_Walled_Template('K'), nullptr);
  // The R template maps the nodes in their own order.
  EXPECT_EQ(Get_Thin_Walled_Template('R')->node_map[0], 2);
}

}  // namespace
