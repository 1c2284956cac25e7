#include "zelkextr/stguete.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// EN 1993-1-1 Table 3.1: f_y for t <= 40 mm and 40 mm < t <= 80 mm.
TEST(StGuete, YieldStrengthByThicknessAfterEN1993Table31) {
  struct Case {
    std::int32_t id;
    double fy_thin, fy_thick;
  };
  for (const Case& c : {Case{kStGueteEurocode | 5, 235, 215}, Case{kStGueteEurocode | 0, 235, 215},
                        Case{kStGueteEurocode | 7, 355, 335}, Case{kStGueteEurocode | 10, 355, 335},
                        Case{kStGueteEurocode | 6, 275, 255}, Case{kStGueteEurocode | 12, 460, 430},
                        Case{kStGueteEurocode | 13, 460, 430}}) {
    EXPECT_EQ(Get_StGuete_fy(c.id, 10.0), c.fy_thin) << c.id;
    EXPECT_EQ(Get_StGuete_fy(c.id, 40.0), c.fy_thin) << c.id;
    EXPECT_EQ(Get_StGuete_fy(c.id, 40.5), c.fy_thick) << c.id;
    EXPECT_EQ(Get_StGuete_fy(c.id, 80.0), c.fy_thick) << c.id;
  }
  // The DIN table: 240 and 360 N/mm^2 up to 40 mm.
  EXPECT_EQ(Get_StGuete_fy(7, 40.0), 360);
  EXPECT_EQ(Get_StGuete_fy(7, 40.5), 335);
  EXPECT_EQ(Get_StGuete_fy(0, 12.0), 240);
}

TEST(StGuete, TablesNamesAndDefaults) {
  EXPECT_STREQ(Get_StGuete_Name(0x10000), "S235JR (St37-2)");
  EXPECT_EQ(Get_StGuete(0x10000)->fy, 235);
  EXPECT_STREQ(Get_StGuete_Name(0), "S235JR (St37-2)");
  EXPECT_EQ(Get_StGuete(0)->fy, 240);
  EXPECT_STREQ(Get_StGuete_Name(0x10005), "S235");
  EXPECT_STREQ(Get_StGuete_Name(5), "S235 (St37)");
  EXPECT_STREQ(Get_StGuete_Name(0x10043 - 0x43 + 43), "S550GD");
  EXPECT_EQ(Get_StGuete(43)->fu, 560);
  // Any other table number selects the DIN table.
  EXPECT_EQ(Get_StGuete(0x20000), Get_StGuete(0));

  // Rows outside 0..43 and user grades give the table's default record.
  for (std::int32_t id : {44, 0x2002C, 0x8003, 0xFFFF, -1}) {
    const StGuete* g = Get_StGuete(id);
    EXPECT_STREQ(g->name, "?????") << id;
    EXPECT_EQ(g->id, 44) << id;
    EXPECT_EQ(g->fy, 240) << id;
    EXPECT_EQ(g->fu, 360) << id;
  }
  const StGuete* ec_default = Get_StGuete(kStGueteEurocode | kStGueteUser | 3);
  EXPECT_STREQ(ec_default->name, "?????");
  EXPECT_EQ(ec_default->fy, 235);
  EXPECT_EQ(Get_StGuete(kStGueteEurocode | 44), ec_default);
}

TEST(StGuete, ElasticConstants) {
  double G = -1.0;
  EXPECT_EQ(Get_StGuete_E_G(27, &G), 210000.0);
  EXPECT_EQ(G, 81000.0);
  EXPECT_EQ(Get_StGuete_E_G(0x10000, nullptr), 210000.0);
  for (std::int32_t row = 0; row <= 44; ++row) {
    const StGuete* g = Get_StGuete(kStGueteEurocode | row);
    EXPECT_EQ(g->nu, 0.3);
    EXPECT_EQ(g->alpha_T, 1.2e-5);
    EXPECT_GE(g->fy, g->fy_thick) << row;
    EXPECT_GT(g->fu, g->fy_thick) << row;
    EXPECT_EQ(g->id, row);
  }
}

// Bolts after EN ISO 898-1: f_yb = the product of the two digits of the class x 100.
TEST(StGuete, BoltPropertyClasses) {
  struct Bolt {
    std::int32_t row;
    const char* name;
    double fy, fu;
  };
  for (const Bolt& b : {Bolt{23, "FK 4.6", 240, 400}, Bolt{27, "FK 8.8", 640, 800},
                        Bolt{28, "FK 10.9", 900, 1000}}) {
    const StGuete* g = Get_StGuete(kStGueteEurocode | b.row);
    EXPECT_STREQ(g->name, b.name);
    EXPECT_EQ(g->fy, b.fy);
    EXPECT_EQ(g->fu, b.fu);
  }
}

}  // namespace
